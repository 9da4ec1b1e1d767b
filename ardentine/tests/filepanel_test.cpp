// The file panel's pop-up menu as a user works it: a file chosen in the panel, the right button,
// an item; the Copy, Move and Rename dialog filled in and confirmed; the files on disk afterwards.
#include "fixture.h"

#include <cstdlib>
#include "ardentine/editor/filefunct.h"
#include "base/paths.h"

namespace ardentine::testing {
namespace {

namespace fs = std::filesystem;

// Each test writes files into the panel's folder, works the pop-up menu and checks the disk, the
// panel's list and the messages shown. A dialog runs inside panelPopup(), so its handler, or the
// answer to a message box, must be queued before that call; afterwards the dialog is already
// closed. Handlers therefore copy captions and visibility into locals of the test, which are
// compared once panelPopup() has returned. copyOrMove() and rename() wrap this sequence for tests
// that look only at the outcome.
class FilePanelTest : public ArdentineTest {
protected:
    void SetUp() override {
        startQuiet();
        // An empty "dest" exists in every test, so it also turns up in each full listing of the
        // documents folder.
        fs::create_directory(docs + "/dest");
    }
    // Names in a folder, sorted, hidden ones too (a temporary file left behind would show).
    std::vector<std::string> names(const std::string& folder) {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
        // directory_iterator gives no fixed order; sorting allows comparison with literal vectors.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Goes into a sub-folder of the dialog's folder list, as a double-click does.
    void enterFolder(ui::FileFunct& f, const std::string& name) {
        // The list holds paths, so only the last component is compared with the wanted name.
        for (int i = 0; i < f.Dir1.listCount(); ++i)
            if (base::fileName(f.Dir1.list(i)) == name) {
                driver.select(f.Dir1, i);
                driver.dblClick(f.Dir1);
                return;
            }
        // This failure does not end the test: the handler goes on to click its button, so the
        // modal dialog still gets closed.
        ADD_FAILURE() << "no folder " << name << " in " << f.Dir1.path();
    }
    // Copy or Move of a panel file into a sub-folder of the panel's folder ("" for the panel's own).
    void copyOrMove(const std::string& name, const char* item, const std::string& into) {
        driver.onModal<ui::FileFunct>([this, into](ui::FileFunct& f) {
            if (!into.empty()) enterFolder(f, into);
            driver.click(f.Command1);
        });
        panelPopup(name, item);
        // Holds for refused operations too: confirming closes the dialog whether or not a file was
        // written.
        EXPECT_FALSE(app->FileFunct.loaded());
    }
    void rename(const std::string& name, const std::string& to, bool byEnter = false) {
        driver.onModal<ui::FileFunct>([this, to, byEnter](ui::FileFunct& f) {
            driver.type(f.Text1, to);
            if (byEnter)
                driver.key(f.Text1, forms::key::Return);
            else
                driver.click(f.Command1);
        });
        panelPopup(name, "mnuRename");
        EXPECT_FALSE(app->FileFunct.loaded());
    }
    // Read without a refresh. panelPopup() refreshes before the item is chosen, so a change made
    // by the item shows here only if the program updated the list itself.
    std::vector<std::string> listed() { return mdi().File1.items(); }
};

TEST_F(FilePanelTest, OpenFilesOpensOnlyPagesWhoseEndingIsInSmallLetters) {
    file("a.htm", "A");
    file("B.HTM", "B");
    file("c.html", "C");
    file("pic.gif", "GIF89a");
    struct Case { const char* name; bool opens; };
    const Case cases[] = {{"a.htm", true}, {"B.HTM", false}, {"c.html", true}, {"pic.gif", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Windows opened by earlier cases stay open, so each case compares with the count just
        // before it.
        const int before = openWindows();
        panelPopup(c.name, "mnuRightFileOpen");
        EXPECT_EQ(openWindows(), before + (c.opens ? 1 : 0));
        if (c.opens) {
            EXPECT_EQ(active()->caption(), docs + "/" + c.name);
            // The latest page takes the first place: after c.html the entry no longer names a.htm.
            EXPECT_EQ(stored("Startup", "RecentFile1"), docs + "/" + c.name);
        }
    }
}

TEST_F(FilePanelTest, TheShowItemsSetTheListsPattern) {
    file("a.htm", "A");
    file("b.gif", "GIF89a");
    struct Case { const char* item; const char* pattern; };
    const Case cases[] = {{"mnuHTMLview", "*.html;*.htm"}, {"mnuImageview", "*.jpg;*.gif"},
                          {"mnuAllFileview", "*.*"}, {"mnuBothview", "*.jpg;*.html;*.htm;*.gif "}};
    for (const Case& c : cases) {
        mdi().File1.refresh();
        // The pattern set by the previous case still applies, and panelPopup() fails on a name
        // that is not listed. After the image pattern only b.gif is left, so a fixed "a.htm" would
        // not do; the first entry does.
        panelPopup(mdi().File1.list(0), c.item);
        EXPECT_EQ(mdi().File1.pattern(), c.pattern) << c.item;
    }
}

TEST_F(FilePanelTest, CopyWritesTheFileIntoTheChosenFolderReplacingOneOfThatName) {
    file("a.htm", "new text");
    file("dest/a.htm", "old text");
    std::string caption, label1, label2, label3;
    // Both flags start opposite to what is expected, so a handler that never ran fails the test.
    bool textShown = true, listsShown = false;
    driver.onModal<ui::FileFunct>([&](ui::FileFunct& f) {
        caption = f.caption();
        label1 = f.Label1.caption();
        label2 = f.Label2.caption();
        label3 = f.Label3.caption();
        textShown = f.Text1.visible();
        listsShown = f.Dir1.visible() && f.Drive1.visible() && f.Label3.visible();
        enterFolder(f, "dest");
        driver.click(f.Command1);
    });
    panelPopup("a.htm", "mnuFileCopy");
    EXPECT_EQ(caption, "Copy File");
    EXPECT_EQ(label1, "Copy File to the specified directory below:");
    EXPECT_EQ(label2, "Drive:");
    EXPECT_EQ(label3, "Directory:");
    EXPECT_FALSE(textShown);
    EXPECT_TRUE(listsShown);
    EXPECT_EQ(read(docs + "/dest/a.htm"), "new text");
    EXPECT_EQ(read(docs + "/a.htm"), "new text");
    // A temporary file left beside the copy would appear here as a second name.
    EXPECT_EQ(names(docs + "/dest"), std::vector<std::string>{"a.htm"});
}

TEST_F(FilePanelTest, CopyAndMoveIntoThePanelFolderItselfLeaveTheFileAlone) {
    file("a.htm", "keep me");
    // Through the link the target is docs/alias/a.htm, a different path to the very same file.
    // Comparing path texts would miss that, and overwriting the target or removing the source
    // would then destroy the only copy.
    fs::create_directory_symlink(docs, docs + "/alias");
    for (const char* item : {"mnuFileCopy", "mnuFileMove"}) {
        // With "" no folder is entered and the dialog is confirmed where it opened.
        for (const char* into : {"", "alias"}) {
            SCOPED_TRACE(std::string(item) + " into '" + into + "'");
            copyOrMove("a.htm", item, into);
            EXPECT_EQ(read(docs + "/a.htm"), "keep me");
            EXPECT_EQ(names(docs), (std::vector<std::string>{"a.htm", "alias", "dest"}));
        }
    }
}

TEST_F(FilePanelTest, MoveTakesTheFileAwayAndAFailedCopyLeavesNoHalfFile) {
    file("a.htm", "moving");
    file("dest/a.htm", "replaced");
    std::string caption;
    driver.onModal<ui::FileFunct>([&](ui::FileFunct& f) {
        caption = f.caption();
        EXPECT_EQ(f.Label1.caption(), "Move File to the specified directory below:");
        enterFolder(f, "dest");
        driver.click(f.Command1);
    });
    panelPopup("a.htm", "mnuFileMove");
    EXPECT_EQ(caption, "Move File");
    EXPECT_FALSE(fs::exists(docs + "/a.htm"));
    EXPECT_EQ(read(docs + "/dest/a.htm"), "moving");
    EXPECT_EQ(listed(), std::vector<std::string>{});
    // A folder of the file's name in the way: nothing is written, nothing is lost, no message.
    file("b.htm", "stays");
    fs::create_directory(docs + "/dest/b.htm");
    // Copy runs first and must leave b.htm in place, since Move then starts from the same file.
    for (const char* item : {"mnuFileCopy", "mnuFileMove"}) {
        copyOrMove("b.htm", item, "dest");
        EXPECT_EQ(read(docs + "/b.htm"), "stays") << item;
        EXPECT_EQ(names(docs + "/dest"), (std::vector<std::string>{"a.htm", "b.htm"})) << item;
        // The file must not land inside the folder that bears its name either.
        EXPECT_TRUE(fs::is_empty(docs + "/dest/b.htm"));
    }
    EXPECT_TRUE(driver.messages().empty());
}

TEST_F(FilePanelTest, RenameWithinThePanelFolderNeverReplacesAFile) {
    file("a.htm", "A");
    file("taken.htm", "T");
    std::string caption, label1, label2;
    bool listsShown = true;
    driver.onModal<ui::FileFunct>([&](ui::FileFunct& f) {
        caption = f.caption();
        label1 = f.Label1.caption();
        label2 = f.Label2.caption();
        // Joined with "or", so a single control left visible is enough to fail.
        listsShown = f.Dir1.visible() || f.Drive1.visible() || f.Label3.visible();
        driver.type(f.Text1, "renamed");
        driver.click(f.Command1);
    });
    panelPopup("a.htm", "mnuRename");
    EXPECT_EQ(caption, "Rename File");
    EXPECT_EQ(label1, "Rename:   a.htm");
    EXPECT_EQ(label2, "To:");
    EXPECT_FALSE(listsShown);
    // The new name is taken as typed, without an extension added.
    EXPECT_EQ(read(docs + "/renamed"), "A");
    EXPECT_FALSE(fs::exists(docs + "/a.htm"));
    struct Case { const char* to; const char* after; };
    // In turn: a name already in use, a path down into a sub-folder, a path up out of the panel's
    // folder, and no name at all.
    const Case refused[] = {{"taken.htm", "taken.htm"}, {"dest/x.htm", "dest"}, {"../x.htm", ".."}, {"", ""}};
    file("b.htm", "B");
    for (const Case& c : refused) {
        SCOPED_TRACE(c.to);
        rename("b.htm", c.to);
        EXPECT_EQ(read(docs + "/b.htm"), "B");
        EXPECT_EQ(read(docs + "/taken.htm"), "T");
    }
    EXPECT_EQ(names(docs + "/dest"), std::vector<std::string>{});
    EXPECT_TRUE(driver.messages().empty());
    // Enter in the name box renames and closes the dialog.
    rename("b.htm", "entered.htm", true);
    EXPECT_EQ(read(docs + "/entered.htm"), "B");
    // The file "renamed" is still on disk, yet the list is expected to leave out this name without
    // an extension.
    EXPECT_EQ(listed(), (std::vector<std::string>{"entered.htm", "taken.htm"}));
}

TEST_F(FilePanelTest, DeleteAsksWithTheStopIconAndNoAsTheDefault) {
    file("a.htm", "A");
    driver.answerMsgBox(mb::No);
    panelPopup("a.htm", "mnuFileDelete");
    EXPECT_TRUE(fs::exists(docs + "/a.htm"));
    driver.answerMsgBox(mb::Yes);
    panelPopup("a.htm", "mnuFileDelete");
    EXPECT_FALSE(fs::exists(docs + "/a.htm"));
    EXPECT_EQ(listed(), std::vector<std::string>{});
    // Fatal on purpose: the first message is read right after it.
    ASSERT_EQ(driver.messages().size(), 2u);
    const auto& asked = driver.messages()[0];
    EXPECT_EQ(asked.prompt, "Are you sure you want to delete " + docs + "/a.htm");
    EXPECT_EQ(asked.title, "Delete File");
    EXPECT_EQ(asked.buttons, mb::YesNo);
    EXPECT_EQ(asked.icon, mb::Critical);
    // The second button of a Yes/No box is No, so confirming without a choice deletes nothing.
    EXPECT_EQ(asked.defaultButton, mb::DefaultButton2);
}

TEST_F(FilePanelTest, ADriveThatCannotBeReadIsReportedAndTheFolderListStays) {
    // A drive that goes away while the dialog is open: the home folder, made for the test.
    const std::string home = (tmp / "home").string();
    fs::create_directory(home);
    const char* oldHome = std::getenv("HOME");
    // Copied because setenv() may invalidate the pointer that getenv() returned.
    const std::string savedHome = oldHome ? oldHome : "";
    ::setenv("HOME", home.c_str(), 1);
    file("a.htm", "A");
    std::string folderAfter, folderBefore;
    driver.onModal<ui::FileFunct>([&](ui::FileFunct& f) {
        folderBefore = f.Dir1.path();
        // The folder has to exist until the dialog has filled its drive list; removed only now, it
        // is still listed but can no longer be read.
        fs::remove(home);
        // Queued before the selection, which is what raises the message.
        driver.answerMsgBox(mb::OK);
        for (int i = 0; i < f.Drive1.listCount(); ++i)
            if (f.Drive1.list(i) == home) driver.select(f.Drive1, i);
        folderAfter = f.Dir1.path();
        driver.click(f.Command2);
    });
    panelPopup("a.htm", "mnuFileCopy");
    // Restored ahead of the ASSERT below, which would leave the function and let later tests run
    // with the removed folder as HOME. A variable that was not set is unset again, not left empty.
    if (oldHome) ::setenv("HOME", savedHome.c_str(), 1); else ::unsetenv("HOME");
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].prompt, "Drive not ready.");
    // Both strings would also match if the handler had never run; the message count above rules
    // that out.
    EXPECT_EQ(folderAfter, folderBefore);
    EXPECT_EQ(names(docs + "/dest"), std::vector<std::string>{});
}

} // namespace
} // namespace ardentine::testing
