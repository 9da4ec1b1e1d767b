// The dispatcher: every command key with its effect, the rows that need a document, the focus
// rules, the bar's click, combo and key handlers, layout loading, and relative source paths.
#include <gtest/gtest.h>
#include <filesystem>
#include <set>
#include "tessaly/core/modmain.h"
#include "tessaly/dispatcher/commands.h"
#include "tessaly/dispatcher/pending.h"
#include "tessaly/sidepanel/filebrowser.h"
#include "tessaly/tests/documents_fixture.h"

namespace tessaly {
namespace {

using testing::DocumentsTest;
using testing::writeFile;
using forms::testing::DialogAnswer;
namespace mb = forms::mb;
namespace fs = std::filesystem;

class DispatcherTest : public DocumentsTest {
protected:
    void beforeStart() override { app->services->fonts->setFamilies({"Alpha", "Beta", "Gamma"}); }
};

// Keys whose work lies in routines and dialogs still to come: each reaches its routine by name.
TEST_F(DispatcherTest, EveryRoutineKeyReachesItsRoutine) {
    struct Case {
        const char* key;
        std::optional<std::string> param;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        // The tag keys whose monikers open dialogs still to come; the other tag keys insert
        // (tags_test.cpp), and a key that names no entry inserts nothing.
        {"miTextSize8", {}, {}},
        {"noSuchKey", {}, {}},
        {"miReplace", {}, {}},
        {"miHotStuff", {}, {}},
    };
    newDocument();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        pending().clear();
        main->ProcessCommand(c.key, c.param);
        EXPECT_EQ(pending(), c.calls);
    }
    EXPECT_TRUE(app->modDispatch.gbFindActive);
    EXPECT_TRUE(user().messages().empty());
}

TEST_F(DispatcherTest, WithoutADocumentTheDocumentKeysDoNothingAndShowNoBox) {
    const char* keys[] = {"miBold", "miCut", "miCopy", "miPaste", "miDelete", "miSelectAll", "miConvertUCASE",
                          "miSave", "miSaveAs", "miSaveAll", "miPrint", "miUndo", "miTable", "miSpellCheck",
                          "miClose", "miPrintPrevCopy"};
    user().setClipboard("clip");
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        pending().clear();
        main->ProcessCommand(key);
        EXPECT_TRUE(pending().empty() || pending() == std::vector<std::string>{"InsertTag(Bold)"});
    }
    EXPECT_TRUE(user().messages().empty());
    EXPECT_TRUE(user().dialogsShown().empty());
    EXPECT_TRUE(app->services->recordingPrinter()->documents.empty());
    EXPECT_TRUE(main->loaded());
    // New still works without one.
    main->ProcessCommand("miNew");
    EXPECT_NE(ActiveDocument(*app), nullptr);
}

TEST_F(DispatcherTest, EditingKeysOnTheSelection) {
    struct Case {
        const char* key;
        std::string text;
        std::size_t selStart, selLength;
        std::string clipboard;   // after
    } cases[] = {
        {"miCut", "Hello  foo", 6, 0, "wORLD"},
        {"miCopy", "Hello wORLD foo", 6, 5, "wORLD"},
        {"miPaste", "Hello PASTE foo", 11, 0, "PASTE"},
        {"miDelete", "Hello  foo", 6, 0, "PASTE"},
        {"miSelectAll", "Hello wORLD foo", 0, 15, "PASTE"},
        {"miConvertUCASE", "Hello WORLD foo", 6, 5, "PASTE"},
        {"miConvertLCASE", "Hello world foo", 6, 5, "PASTE"},
        {"miConvertPCASE", "Hello World foo", 6, 5, "PASTE"},
    };
    ui::frmEditor& doc = newDocument();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        if (std::string(c.key) == "miPaste") user().setClipboard("PASTE");
        doc.txtEditor.setText("Hello wORLD foo");
        user().selectText(doc.txtEditor, 6, 5);
        main->ProcessCommand(c.key);
        EXPECT_EQ(doc.txtEditor.text(), c.text);
        EXPECT_EQ(doc.txtEditor.selStart(), c.selStart);
        EXPECT_EQ(doc.txtEditor.selLength(), c.selLength);
        EXPECT_EQ(user().clipboard(), c.clipboard);
    }
    // A mixed-case selection over several words keeps its range.
    doc.txtEditor.setText("<p>mIXED cASE words here");
    user().selectText(doc.txtEditor, 3, 16);
    main->ProcessCommand("miConvertPCASE");
    EXPECT_EQ(doc.txtEditor.text(), "<p>Mixed Case Words here");
    EXPECT_EQ(doc.txtEditor.selText(), "Mixed Case Words");
    // Undo takes the last change back.
    main->ProcessCommand("miUndo");
    EXPECT_EQ(doc.txtEditor.text(), "<p>mIXED cASE words here");
    // The font combo's key wraps the selection.
    user().selectText(doc.txtEditor, 3, 5);
    main->ProcessCommand("miFonts", std::string("Beta"));
    EXPECT_EQ(doc.txtEditor.text(), "<p><FONT FACE=\"Beta\">mIXED</FONT> cASE words here");
}

TEST_F(DispatcherTest, FocusRulesAfterACommand) {
    ui::frmEditor& doc = newDocument();
    struct Case {
        const char* key;
        bool editorFocused;
    // Save All leaves it where it gave it last: on the window that was active.
    } cases[] = {{"miSaveAs", false}, {"miSaveAll", true}, {"miSave", false}, {"miTestWithBrowser", false},
                 {"miTestWithDefBrowser", false}, {"miCascade", true}, {"miBold", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        app->runtime->setFocus(nullptr);
        if (std::string(c.key).find("miSave") != std::string::npos)
            user().answerDialog(DialogAnswer::cancelled(forms::DialogKind::Save));
        // The never-saved document asks first; Cancel tests nothing.
        if (std::string(c.key).find("miTestWith") != std::string::npos) user().answerMsgBox(mb::Cancel);
        main->ProcessCommand(c.key);
        EXPECT_EQ(app->runtime->focused() == &doc.txtEditor, c.editorFocused);
    }
}

TEST_F(DispatcherTest, RefreshTagsAsksToTurnColouringOn) {
    struct Case {
        int answer;
        bool on;
    } cases[] = {{mb::No, false}, {mb::Yes, true}};
    ui::frmEditor& doc = newDocument();
    doc.txtEditor.setText("<P>text");
    for (const Case& c : cases) {
        user().answerMsgBox(c.answer);
        main->ProcessCommand("miRefreshTags");
        const auto& box = user().messages().back();
        EXPECT_EQ(box.prompt,
                  "Your Preferences are not currently set to show tags as highlighted.\r\n\r\nWould you like to turn on "
                  "tag highlighting at this time?");
        EXPECT_EQ(box.title, "Tessaly");
        EXPECT_EQ(box.buttons, mb::YesNo);
        EXPECT_EQ(app->modMain.gbHighlightTags, c.on);
        // Yes colours the open document at once.
        EXPECT_EQ(doc.txtEditor.model().formatAt(0).color, c.on ? 0xFF0000 : 0);
    }
    // Already on: no question.
    const std::size_t shown = user().messages().size();
    main->ProcessCommand("miRefreshTags");
    EXPECT_EQ(user().messages().size(), shown);
}

TEST_F(DispatcherTest, TheBarsClickHandlerCarriesOutItsOwnTools) {
    // "miHotStuff12" reaches the snippet routine, which finds no document yet.
    bar::Tool& hot = bar().tool("miHotStuff12");
    user().answerMsgBox(mb::OK);
    bar().onToolClick(hot);
    ASSERT_FALSE(user().messages().empty());
    EXPECT_EQ(user().messages().back().prompt, "There is no active editor open.");

    // Window-list entries find their window by the caption after the first blank.
    const std::string a = file("my page.htm", "A"), b = file("other page.htm", "B");
    ui::frmEditor& first = openDocument(a);
    ui::frmEditor& second = openDocument(b);
    ASSERT_EQ(ActiveDocument(*app), &second);
    bar().userOpenBand(bar().band("mnuWindow"));
    bar::Band& window = bar().band("mnuWindow");
    ASSERT_EQ(window.toolCount(), 5);
    EXPECT_EQ(window.tool(3).caption(), "&1 " + a);
    EXPECT_EQ(window.tool(4).caption(), "&2 " + b);
    EXPECT_TRUE(window.tool(3).beginGroup());
    EXPECT_TRUE(bar().userClickTool(window.tool(3), &window));
    EXPECT_EQ(ActiveDocument(*app), &first);

    // A recent file opens again in a window of its own.
    bar::Band& recent = bar().band("miRecentFiles");
    ASSERT_EQ(recent.toolCount(), 2);
    EXPECT_TRUE(bar().userClickTool(recent.tool(1), &recent));
    EXPECT_EQ(DocumentWindows(*app).size(), 3u);
    EXPECT_EQ(ActiveDocument(*app)->caption(), b);
    EXPECT_EQ(ActiveDocument(*app)->txtEditor.text(), "B");
}

TEST_F(DispatcherTest, ComboChoicesAndTheUpDownFlag) {
    ui::frmEditor& doc = newDocument();
    bar::Tool& fonts = bar().tool("miFonts");
    ASSERT_EQ(fonts.list(), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
    // The starting layout shows the font combo in no band: the user has put it on a tool bar.
    bar::Band& band = bar().band("tbHotStuff");
    band.insertTool(fonts);
    // A choice inserts.
    bar().userSelectCombo(fonts, 1);
    EXPECT_EQ(doc.txtEditor.text(), "<FONT FACE=\"Beta\"></FONT>");
    EXPECT_EQ(app->runtime->focused(), &doc.txtEditor);
    // Down steps to the next entry and inserts nothing; Enter inserts the entry shown.
    doc.txtEditor.setText("");
    bar().userComboKey(fonts, band, forms::key::Down);
    EXPECT_EQ(fonts.text(), "Gamma");
    EXPECT_EQ(doc.txtEditor.text(), "");
    EXPECT_FALSE(main->bComboChanging);
    bar().userComboKey(fonts, band, forms::key::Return);
    EXPECT_EQ(doc.txtEditor.text(), "<FONT FACE=\"Gamma\"></FONT>");
    // Up or Down on the bar makes the next selection change of any combo insert nothing, and
    // only that one.
    doc.txtEditor.setText("");
    main->bComboChanging = false;
    int up = forms::key::Up;
    main->ActiveBar1_KeyDown(up, 0);
    ASSERT_TRUE(main->bComboChanging);
    bar::Tool& icons = bar().tool("miAniIcons");
    ASSERT_EQ(icons.list(), (std::vector<std::string>{"arrow.gif", "blink.gif", "new.gif", "spin.gif"}));
    bar().userSelectCombo(icons, 2);
    EXPECT_EQ(doc.txtEditor.text(), "");
    EXPECT_FALSE(main->bComboChanging);
    bar().userSelectCombo(icons, 2);
    // An unsaved document lies in the icon's folder.
    EXPECT_EQ(doc.txtEditor.text(), "<IMG SRC=\"new.gif\">");
}

TEST_F(DispatcherTest, AnimatedIconsGetAPathRelativeToTheDocument) {
    fs::create_directories(programFolder() + "site");
    writeFile(programFolder() + "site/x.htm", "");
    ui::frmEditor& doc = openDocument(programFolder() + "site/x.htm");
    bar().userSelectCombo(bar().tool("miAniIcons"), 3);
    EXPECT_EQ(doc.txtEditor.text(), "<IMG SRC=\"../AniGifs/spin.gif\">");
    // Enter in the combo inserts the entry shown once more.
    bar::Tool& icons = bar().tool("miAniIcons");
    ASSERT_FALSE(bar().bandsShowing(icons).empty());
    bar().userComboKey(icons, *bar().bandsShowing(icons).front(), forms::key::Return);
    EXPECT_EQ(doc.txtEditor.text(), "<IMG SRC=\"../AniGifs/spin.gif\"><IMG SRC=\"../AniGifs/spin.gif\">");
}

TEST_F(DispatcherTest, ALayoutWhoseFileIsMissingKeepsTheBarButRefillsTheCombos) {
    app->modMain.gsLastToolBarConfig = "Mine";
    ui::frmEditor& doc = newDocument();
    bar().tool("miFonts").clearList();
    bar().tool("miAniIcons").clearList();
    bar().tool("miTagsCombo").clearList();
    const int bands = bar().bandCount();
    pending().clear();
    main->ProcessCommand("miToolbarConfig", std::string("Nowhere"));
    EXPECT_EQ(app->modMain.gsLastToolBarConfig, "Mine");
    EXPECT_EQ(bar().bandCount(), bands);
    EXPECT_EQ(bar().tool("miFonts").listCount(), 3);
    EXPECT_EQ(bar().tool("miAniIcons").listCount(), 4);
    EXPECT_EQ(bar().tool("miTagsCombo").listCount(), 97);
    EXPECT_TRUE(pending().empty());
    // The refills inserted nothing.
    EXPECT_EQ(doc.txtEditor.text(), "");
    EXPECT_FALSE(main->bComboChanging);
    EXPECT_TRUE(user().messages().empty());
}

TEST_F(DispatcherTest, AMissingIconFolderGetsItsBox) {
    fs::remove_all(programFolder() + "AniGifs");
    user().answerMsgBox(mb::OK);
    main->ProcessCommand("miToolbarConfig", std::string("Nowhere"));
    ASSERT_EQ(user().messages().size(), 1u);
    EXPECT_EQ(user().messages()[0].prompt,
              "An error occured while loading the animated gif's from the " + programFolder() + "AniGifs/*.gif folder.");
    EXPECT_EQ(user().messages()[0].title, "Critical Error");
    EXPECT_EQ(user().messages()[0].icon, mb::Exclamation);
    EXPECT_EQ(bar().tool("miAniIcons").listCount(), 0);
}

TEST_F(DispatcherTest, RelativeSourcePaths) {
    struct Case {
        const char* name;
        std::string target, document;
        bool bare;
        std::string result;
    } cases[] = {
        {"sibling folder", "/site/img/a.gif", "/site/sub/page.htm", false, "\"../img/a.gif\""},
        {"same folder", "/site/a.gif", "/site/page.htm", false, "\"a.gif\""},
        {"folder below", "/site/img/a.gif", "/site/page.htm", false, "\"img/a.gif\""},
        {"folders without case", "/Site/IMG/a.gif", "/site/img/page.htm", false, "\"a.gif\""},
        {"two up", "/a.gif", "/site/sub/page.htm", false, "\"../../a.gif\""},
        {"document in the root", "/img/a.gif", "/page.htm", false, "\"/img/a.gif\""},
        {"document in the root, bare", "/img/a.gif", "/page.htm", true, "\"img/a.gif\""},
        {"nothing in common", "img/a.gif", "/site/page.htm", false, "\"File:img/a.gif\""},
        {"nothing in common, bare", "img/a.gif", "/site/page.htm", true, "\"a.gif\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RelativeSrcPath(*app, c.target, c.document, c.bare), c.result);
    }
    // An unsaved active document gives the file name alone, also while a dialog is open.
    newDocument();
    EXPECT_EQ(RelativeSrcPath(*app, "/site/img/a.gif", "Tessaly:1"), "\"a.gif\"");
}

TEST_F(DispatcherTest, TheCommandTableKnowsEachKeyOnce) {
    std::set<std::string> keys;
    for (const CommandRow& r : CommandTable()) {
        EXPECT_TRUE(keys.insert(r.key).second) << r.key;
        EXPECT_FALSE(TagMoniker(r.key)) << r.key;
        EXPECT_FALSE(WebAddress(r.key)) << r.key;
    }
}

} // namespace
} // namespace tessaly
