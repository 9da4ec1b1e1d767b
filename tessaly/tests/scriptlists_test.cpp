// The script lists: titles in id order, each row inserting its own sample, the CGI scripts of
// "CGI-BIN" with their readme previews, the row under the mouse, "Open in New Window" on the
// timer and the preview box's commands.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <filesystem>
#include "base/tests/faultchild.h"
#include "tessaly/browser/formdesigner.h"
#include "tessaly/dialogs/frmquickstart.h"
#include "tessaly/scripts/resources.h"
#include "tessaly/scripts/scriptlists.h"
#include "tessaly/tests/scripts_fixture.h"

namespace tessaly {
namespace {

using testing::DocumentsTest;
using testing::storedText;
using testing::writeFile;
namespace fs = std::filesystem;

// The tests reach the lists by name through ScriptList, so they run alike whether the main window
// brings the lists itself or SetUp has to make them. Samples have ids, 101 onwards for JavaView
// and 201 onwards for VBView, while CGI rows go by their entry in gsCGIScriptPaths.
class ScriptListsTest : public DocumentsTest {
protected:
    // The pointer is used unchecked here and in the two methods below. SetUp asserts that all
    // three lists exist, and a failed assertion there keeps the test body from running.
    forms::ListBox& javaView() { return *ScriptList(*app, "JavaView"); }
    forms::ListBox& vbView() { return *ScriptList(*app, "VBView"); }
    forms::ListBox& cgiView() { return *ScriptList(*app, "CGIView"); }
    std::string cgiBin() { return programFolder() + "CGI-BIN/"; }
    // The user chooses the list's tab of the side panel (where there is one).
    forms::ListBox& shown(forms::ListBox& list) {
        // The cast gives null when the control is absent or of another type, and then the list is
        // returned with no tab changed. A list with neither of the two names counts as the CGI
        // list, tab 3.
        if (auto* tabs = dynamic_cast<forms::SSTab*>(main->findControl("SSTabBrowser")))
            tabs->setTab(list.name() == "JavaView" ? 1 : list.name() == "VBView" ? 2 : 3);
        return list;
    }
    // Until the side panel carries them: the lists on the main window, as the panel will have them.
    std::unique_ptr<forms::ListBox> java_, vb_, cgi_;
    // Its font is what TheRowUnderTheMouse measures a row's height with.
    std::unique_ptr<forms::PictureBox> icon_;
    // They go before the main window does.
    void TearDown() override {
        // When SetUp found the lists already there, these pointers are null and the resets do
        // nothing.
        java_.reset();
        vb_.reset();
        cgi_.reset();
        icon_.reset();
        DocumentsTest::TearDown();
    }
    void SetUp() override {
        DocumentsTest::SetUp();
        // Looking for one list decides for all of them. The controls must exist before they are
        // filled and wired, and the assertions below hold in both cases.
        if (!ScriptList(*app, "JavaView")) {
            java_ = std::make_unique<forms::ListBox>(main, "JavaView");
            vb_ = std::make_unique<forms::ListBox>(main, "VBView");
            cgi_ = std::make_unique<forms::ListBox>(main, "CGIView");
            icon_ = std::make_unique<forms::PictureBox>(main, "picIcon");
            LoadScriptLists(*app, *java_, *vb_);
            LoadCGIScripts(*app, *cgi_);
            WireScriptLists(*app, *java_, *vb_, *cgi_, *icon_);
        }
        ASSERT_NE(ScriptList(*app, "JavaView"), nullptr);
        ASSERT_NE(ScriptList(*app, "VBView"), nullptr);
        ASSERT_NE(ScriptList(*app, "CGIView"), nullptr);
    }
    // A CGI folder of the test's own in place of the shipped one.
    void makeCgiBin(const std::vector<std::pair<std::string, std::string>>& files) {
        // Emptied first, so that shipped scripts cannot add rows to an exact comparison. A folder
        // that is not there is no error.
        fs::remove_all(cgiBin());
        fs::create_directories(cgiBin());
        for (const auto& [name, text] : files) {
            // A trailing slash asks for a folder instead of a file, which lets a test make a
            // folder named like a script. The name must not be empty, since back() needs a
            // character.
            if (name.back() == '/') {
                fs::create_directories(cgiBin() + name);
            } else {
                // Writing a file does not make its folders. For "top.pl" the parent is CGI-BIN
                // itself.
                fs::create_directories(fs::path(cgiBin() + name).parent_path());
                writeFile(cgiBin() + name, text);
            }
        }
    }
};

TEST_F(ScriptListsTest, TheListsHoldTheTitlesInIdOrder) {
    // Fatal checks, because the loops below read exactly this many rows.
    ASSERT_EQ(javaView().listCount(), 40);
    ASSERT_EQ(vbView().listCount(), 10);
    for (int row = 0; row < 40; ++row) {
        EXPECT_EQ(javaView().list(row), GetScriptTitle(101 + row));
        EXPECT_EQ(ScriptIdOfRow(*app, javaView(), row), 101 + row);
    }
    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(vbView().list(row), GetScriptTitle(201 + row));
        EXPECT_EQ(ScriptIdOfRow(*app, vbView(), row), 201 + row);
    }
    // A title written out here, as the loop only compares the list with GetScriptTitle. Row 37 is
    // id 138.
    EXPECT_EQ(javaView().list(37), "Password");
    // Rows run from 0 to 39, so 40 is one past the end and has no id. A CGI row has none either,
    // and both answer 0.
    EXPECT_EQ(ScriptIdOfRow(*app, javaView(), 40), 0);
    EXPECT_EQ(ScriptIdOfRow(*app, cgiView(), 0), 0);
    // The shipped CGI samples, each in its folder.
    EXPECT_EQ(cgiView().items(), (std::vector<std::string>{"counter.pl - counter", "guestbook.pl - guestbook"}));
}

// Each of the 50 rows, chosen and inserted with "Insert Script", puts exactly its own sample at
// the caret of the active document.
TEST_F(ScriptListsTest, EachRowInsertsItsOwnSample) {
    ui::frmEditor& doc = newDocument();
    for (forms::ListBox* list : {&javaView(), &vbView()}) {
        for (int row = 0; row < list->listCount(); ++row) {
            // Row 3 of JavaView is id 104, and row 9 of VBView is id 210.
            const int id = (list == &javaView() ? 101 : 201) + row;
            SCOPED_TRACE(id);
            // Set afresh for each row, so that the result holds one sample only, behind the six
            // characters of "<HTML>".
            doc.txtEditor.setText("<HTML></HTML>");
            user().selectText(doc.txtEditor, 6, 0);
            user().focus(shown(*list));
            user().select(shown(*list), row);
            main->ProcessCommand("miScriptInsert");
            EXPECT_EQ(doc.txtEditor.text(), "<HTML>" + storedText(id) + "</HTML>");
        }
    }
    // Not from the CGI list.
    doc.txtEditor.setText("x");
    user().focus(shown(cgiView()));
    // A row is chosen here too, so it is the kind of list and not a missing row that leaves the
    // text alone.
    user().select(shown(cgiView()), 0);
    main->ProcessCommand("miScriptInsert");
    EXPECT_EQ(doc.txtEditor.text(), "x");
    EXPECT_TRUE(user().messages().empty());
}

TEST_F(ScriptListsTest, TheCGIListTakesThePerlFilesOfEachSubFolder) {
    // Nine entries of which three count. The ending is matched in either case, "old.pl.bak" does
    // not end in it, "folder.pl" is a folder, and "top.pl" is in no sub-folder.
    makeCgiBin({{"alpha/b.pl", "#!/usr/bin/perl\n"},
                {"alpha/a.PL", "#!/usr/bin/perl\n"},
                {"alpha/notes.txt", "not a script"},
                {"alpha/old.pl.bak", "not a script"},
                {"alpha/folder.pl/", ""},
                {"alpha/readme.txt", "Alpha scripts\r\nline two\r\n"},
                {"beta/c.pl", "#!/usr/bin/perl\n"},
                {"empty/", ""},
                {"top.pl", "lies directly in CGI-BIN"}});
    LoadCGIScripts(*app, cgiView());
    // Sorted within the folder, although b.pl was written first. The paths below must follow the
    // same order: row 1 is alpha/b.pl in both.
    EXPECT_EQ(cgiView().items(), (std::vector<std::string>{"a.PL - alpha", "b.pl - alpha", "c.pl - beta"}));
    EXPECT_EQ(app->modResources.gsCGIScriptPaths,
              (std::vector<std::string>{cgiBin() + "alpha/a.PL", cgiBin() + "alpha/b.pl", cgiBin() + "beta/c.pl"}));

    // A click previews the folder's readme with the caret at its start.
    forms::TextBox& preview = main->txtPreview;
    // Some other text first, so that the preview is seen to be replaced.
    preview.setText("old");
    user().select(shown(cgiView()), 1);
    EXPECT_EQ(preview.text(), "Alpha scripts\r\nline two\r\n");
    EXPECT_EQ(preview.selStart(), 0u);
    // Row 2 is beta/c.pl, whose folder has no readme, so a message takes the place of Alpha's
    // text.
    user().select(shown(cgiView()), 2);
    EXPECT_EQ(preview.text(), "No 'readme.txt' file available for this script.");

    // "New Form for this CGI Script" hands the form designer the file name alone.
    newDocument();
    user().focus(shown(cgiView()));
    bool designed = false;
    // Set before the command, since the dialog is answered while the command runs. The flag is
    // needed because checks in a handler that is never called would pass unnoticed. Row 2 is still
    // chosen, hence c.pl.
    user().onModal<ui::frmFormDesigner>([&](ui::frmFormDesigner& f) {
        designed = true;
        EXPECT_EQ(f.txtAction.text(), "/cgi-bin/c.pl");
        user().click(f.cmdAction(1));
    });
    main->ProcessCommand("miNewCGIForm");
    EXPECT_TRUE(designed);

    // Without "CGI-BIN" the list is empty.
    fs::remove_all(cgiBin());
    // Rows and paths must be emptied together, or a path would be left without its row.
    LoadCGIScripts(*app, cgiView());
    EXPECT_EQ(cgiView().listCount(), 0);
    EXPECT_TRUE(app->modResources.gsCGIScriptPaths.empty());
}

TEST_F(ScriptListsTest, AFolderThatCannotBeReadEndsTheCGIList) {
    // The unreadable folder sits between two readable ones, which tells stopping from skipping.
    // The temporary folder is opened to other users so that the child can get in.
    makeCgiBin({{"a/one.pl", "1"}, {"b/two.pl", "2"}, {"c/three.pl", "3"}});
    ::chmod(tmp.path.c_str(), 0755);
    ::chmod((cgiBin() + "b").c_str(), 0);
    // Run as an ordinary user because root is not held back by mode bits. The rows and the number
    // of paths come back as one string, as changes to the lists in a child process do not reach
    // this one.
    auto out = testutil::runInChild({.asOrdinaryUser = true}, [&] {
        LoadCGIScripts(*app, cgiView());
        std::string r;
        for (const std::string& row : cgiView().items()) r += row + "|";
        return r + std::to_string(app->modResources.gsCGIScriptPaths.size());
    });
    ::chmod((cgiBin() + "b").c_str(), 0755);
    // The folder's mode is restored before this point, so it can be removed whether the test is
    // skipped or not.
    if (!out) GTEST_SKIP() << "cannot run as an ordinary user here";
    // Had the folder been skipped instead, this would read "one.pl - a|three.pl - c|2".
    EXPECT_EQ(*out, "one.pl - a|1");
}

TEST_F(ScriptListsTest, AClickPreviewsTheSampleAndLeavesTheTemporaryFile) {
    user().select(shown(vbView()), 6);
    EXPECT_EQ(main->txtPreview.text(), storedText(207));
    EXPECT_TRUE(fs::exists(programFolder() + "~tmp.tmp"));
    // The second preview has to work with the temporary file of the first still lying there.
    user().select(shown(javaView()), 0);
    EXPECT_EQ(main->txtPreview.text(), storedText(101));
}

TEST_F(ScriptListsTest, TheRowUnderTheMouse) {
    const forms::Control& measure = *main->findControl("picIcon");
    // The expected positions are built from the measured height, so they hold for whatever font is
    // in use. A height of 0 would put every position on the same row.
    const int row = app->runtime->textHeight(measure.font(), "A ");
    ASSERT_GT(row, 0);
    shown(javaView());
    javaView().setTopIndex(5);
    // Two and a half rows down from the first visible row, 5, lies in row 5 + 2 = 7, whose id is
    // 108.
    SelectListItemAtY(*app, javaView(), 2 * row + row / 2, measure);
    EXPECT_EQ(javaView().listIndex(), 7);
    EXPECT_EQ(main->txtPreview.text(), storedText(108));
    EXPECT_EQ(main->activeControl(), &javaView());
    SelectListItemAtY(*app, javaView(), 0, measure);
    EXPECT_EQ(javaView().listIndex(), 5);
    // Below the last row: nothing changes.
    SelectListItemAtY(*app, javaView(), 35 * row, measure);
    EXPECT_EQ(javaView().listIndex(), 5);
    // Ten rows down is one past the last row, 9, so a list without a choice stays without one.
    SelectListItemAtY(*app, vbView(), 10 * row, measure);
    EXPECT_EQ(vbView().listIndex(), -1);
}

TEST_F(ScriptListsTest, OpenInNewWindowWaitsForTheTimerThenOpensTheSample) {
    // Both rounds share one program, and the window of the first is still open in the second. The
    // window count is therefore taken anew in each round.
    for (bool quickStart : {false, true}) {
        SCOPED_TRACE(quickStart);
        app->modMain.gbQuickStartOnNew = quickStart;
        int asked = 0;
        if (quickStart)
            user().onModal<ui::frmQuickStart>([&](ui::frmQuickStart& q) {
                // The new document is still empty when the quick start shows.
                ++asked;
                // A fatal check inside the lambda leaves only the lambda, not the test.
                ASSERT_NE(ActiveDocument(*app), nullptr);
                EXPECT_EQ(ActiveDocument(*app)->txtEditor.text(), "");
                user().click(q.cmdAction(1));
            });
        user().focus(shown(javaView()));
        user().select(shown(javaView()), 3);
        const std::size_t windows = app->modFileManagement.gEditors.size();
        main->ProcessCommand("miScriptOpen");
        EXPECT_TRUE(main->tmrEvent.enabled());
        // The limit is tested from both sides: nothing at 1199, the window at 1200.
        user().advance(1199);
        EXPECT_EQ(app->modFileManagement.gEditors.size(), windows);
        user().advance(1);
        EXPECT_FALSE(main->tmrEvent.enabled());
        ASSERT_EQ(app->modFileManagement.gEditors.size(), windows + 1);
        ui::frmEditor* doc = ActiveDocument(*app);
        ASSERT_NE(doc, nullptr);
        // Row 3 is id 104. The sample arrives in both rounds, also after the quick start was
        // answered.
        EXPECT_EQ(doc->txtEditor.text(), storedText(104));
        EXPECT_EQ(asked, quickStart ? 1 : 0);
        // One tick only.
        user().advance(5000);
        // The 5000 would cover four more spans of 1200, so a timer left running would have opened
        // further windows.
        EXPECT_EQ(app->modFileManagement.gEditors.size(), windows + 1);
    }
}

TEST_F(ScriptListsTest, OpenInNewWindowOnACGIRowOpensTheScript) {
    makeCgiBin({{"guest/sign.pl", "#!/usr/bin/perl\nprint \"hello\";\n"}});
    LoadCGIScripts(*app, cgiView());
    user().focus(shown(cgiView()));
    user().select(shown(cgiView()), 0);
    main->ProcessCommand("miScriptOpen");
    user().advance(1200);
    ui::frmEditor* doc = ActiveDocument(*app);
    ASSERT_NE(doc, nullptr);
    // The caption is the script's full path: the file itself is opened, unlike a sample, which
    // only supplies text.
    EXPECT_EQ(doc->caption(), cgiBin() + "guest/sign.pl");
    EXPECT_EQ(doc->txtEditor.text(), "#!/usr/bin/perl\nprint \"hello\";\n");
}

TEST_F(ScriptListsTest, ThePreviewBoxPopUpAndItsCommands) {
    ui::frmEditor& doc = newDocument();
    forms::TextBox& preview = main->txtPreview;
    preview.setText("line one\r\nline two");
    // Copy with nothing selected copies the whole text; the editor gets the focus back.
    preview.setSelStart(3);
    preview.setSelLength(0);
    // The answer is laid ready before the mouse event, because the pop-up is shown and answered
    // within the handler.
    bar().answerPopup("miPrintPrevCopy");
    preview.onMouseDown(forms::mouse::Right, 0, 100, 100);
    EXPECT_EQ(bar().popupsShown().back(), "mnuPrintPrevWinPopup");
    EXPECT_EQ(user().clipboard(), "line one\r\nline two");
    EXPECT_EQ(app->runtime->focused(), &doc.txtEditor);
    // A selection is copied alone.
    preview.setSelStart(5);
    // Counting from 0, characters 5 to 7 of "line one" are "one".
    preview.setSelLength(3);
    main->ProcessCommand("miPrintPrevCopy");
    EXPECT_EQ(user().clipboard(), "one");
    // Select All.
    bar().answerPopup("miPrintPrevSelectAll");
    preview.onMouseDown(forms::mouse::Right, 0, 10, 10);
    EXPECT_EQ(preview.selStart(), 0u);
    EXPECT_EQ(preview.selLength(), preview.text().size());
    // The left button shows nothing.
    const std::size_t shown = bar().popupsShown().size();
    preview.onMouseDown(forms::mouse::Left, 0, 10, 10);
    EXPECT_EQ(bar().popupsShown().size(), shown);
}

} // namespace
} // namespace tessaly
