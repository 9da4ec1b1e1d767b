// Document windows and the file commands: slots and captions, placement, the status pane, the
// changed flag, closing, keys to the bar, open, save, save all, the file boxes and printing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <filesystem>
#include "base/strings.h"
#include "tessaly/core/modmain.h"
#include "tessaly/documents/printing.h"
#include "tessaly/menus/modmenus.h"
#include "tessaly/tests/documents_fixture.h"

namespace tessaly {
namespace {

using testing::DocumentsTest;
using testing::readFile;
using testing::writeFile;
using forms::testing::DialogAnswer;
namespace mb = forms::mb;
namespace fs = std::filesystem;

// The list of editors ends at size 3: index 0, slot 1 emptied by the close, and slot 2. A closed
// document's slot becomes null and is not handed out again here, so the next caption is
// "Tessaly:2" although only one window is open.
TEST_F(DocumentsTest, NewDocumentsTakeGrowingSlotsAndCaptions) {
    ui::frmEditor& first = newDocument();
    EXPECT_EQ(first.caption(), "Tessaly:1");
    EXPECT_EQ(first.tag(), "1");
    EXPECT_TRUE(first.IsNew);
    EXPECT_FALSE(first.IsDirty);
    EXPECT_EQ(first.txtEditor.font().name, "Courier New");
    EXPECT_DOUBLE_EQ(first.txtEditor.font().size, 8.5);
    user().close(first);
    ui::frmEditor& second = newDocument();
    EXPECT_EQ(second.caption(), "Tessaly:2");
    // Asserted, not just expected, because the next two lines index up to 2.
    ASSERT_EQ(app->modFileManagement.gEditors.size(), 3u);
    EXPECT_EQ(app->modFileManagement.gEditors[1], nullptr);
    EXPECT_EQ(app->modFileManagement.gEditors[2], &second);
    // The document tools follow the window.
    EXPECT_TRUE(bar().tool("miSave").enabled());
    EXPECT_TRUE(bar().tool("miAniIcons").enabled());
}

// The template is written after the program has started, since SetUp already ran, so a new
// document has to pick it up at the time it is made. In RTF \f2 selects the third entry of the
// font table, Lucida Console, and \fs counts half points: \fs20 is 10 points.
TEST_F(DocumentsTest, TheEditorFontTemplateGivesEveryDocumentBoxItsFont) {
    writeFile(app->modMain.gsRtfFontFile,
              "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f1\\froman\\fcharset2 "
              "Symbol;}{\\f2\\fmodern Lucida Console;}}\r\n{\\colortbl\\red0\\green0\\blue0;}\r\n"
              "\\deflang1033\\pard\\plain\\f2\\fs20 \r\n}");
    ui::frmEditor& fresh = newDocument();
    EXPECT_EQ(fresh.txtEditor.font().name, "Lucida Console");
    EXPECT_DOUBLE_EQ(fresh.txtEditor.font().size, 10);
    ui::frmEditor& opened = openDocument(file("t.htm", "<P>"));
    // An opened file is checked through the format of its first character, because loading text
    // could set a font of its own whatever the box's default is.
    EXPECT_EQ(opened.txtEditor.model().formatAt(0).fontName, "Lucida Console");
    EXPECT_FALSE(opened.IsDirty);
}

// Window k stands at k * step and shrinks by the same amount, so its right and bottom edges stay
// on the edge of the client area. With step 312, window 3 stands at 936 and is w - 936 wide.
TEST_F(DocumentsTest, CascadeOffsetsOneStepPerShownWindowAndWrapAtTheCorner) {
    const int step = CascadeStep(*app);
    ASSERT_EQ(step, 312);
    const int w = main->clientWidth(), h = main->clientHeight();
    for (int k = 0; k < 4; ++k) {
        ui::frmEditor& doc = newDocument();
        SCOPED_TRACE(k);
        EXPECT_EQ(doc.left(), k * step);
        EXPECT_EQ(doc.top(), k * step);
        EXPECT_EQ(doc.width(), w - k * step);
        EXPECT_EQ(doc.height(), h - k * step);
    }
    // A main window with room for three steps: the fourth window starts at the corner again.
    for (ui::frmEditor* d : DocumentWindows(*app)) user().close(*d);
    // The window goes back to its normal state before it is given a size.
    main->setWindowState(0);
    // The move takes outer sizes while the cascade is measured in the client area, so the width of
    // the frame is added back. That leaves a client width of 3 * 312 - 50 = 886.
    const int frameW = main->width() - main->clientWidth();
    main->move(0, 0, 3 * step - 50 + frameW, main->height());
    // The two asserts pin down the range in which the expected list holds: an offset of 624 still
    // fits and 936 does not. If the smaller side fell outside it, the wrap would come at another
    // window.
    const int small = std::min(main->clientWidth(), main->clientHeight());
    ASSERT_GT(small, 2 * step);
    ASSERT_LE(small, 3 * step);
    std::vector<int> lefts;
    for (int k = 0; k < 4; ++k) lefts.push_back(newDocument().left());
    EXPECT_EQ(lefts, (std::vector<int>{0, step, 2 * step, 0}));
}

// Opens ten lines, moves the caret with the arrow keys and reads the pane, whose line and column
// both count from 1.
TEST_F(DocumentsTest, StatusPaneShowsLineColumnAndTotalAndWordWrapSetsTheMargin) {
    std::string text;
    for (int i = 1; i <= 10; ++i) text += "line " + std::to_string(i) + "\r\n";
    // Drops the last CR LF. A line end there would start an empty eleventh line and the total
    // would no longer be 10.
    text.resize(text.size() - 2);
    ui::frmEditor& doc = openDocument(file("ten.htm", text));
    user().selectText(doc.txtEditor, text.find("line 3"), 0);
    user().key(doc.txtEditor, forms::key::Right);
    user().key(doc.txtEditor, forms::key::Left);
    EXPECT_EQ(main->lblStatus(1).caption(), "LINE: 3  COL: 1 Total Lines: 10");
    user().selectText(doc.txtEditor, text.find("line 10") + 2, 0);
    user().key(doc.txtEditor, forms::key::Right);
    EXPECT_EQ(main->lblStatus(1).caption(), "LINE: 10  COL: 4 Total Lines: 10");

    // Word wrap off: the margin lies far right, past two screens; on: 360 twips inside the box.
    EXPECT_EQ(doc.txtEditor.rightMargin(), 2L * app->runtime->screen().width);
    // The setting is changed directly in memory, so ResizeEditor is called by hand to apply it to
    // the open box.
    app->modMain.giWordWrap = 1;
    doc.ResizeEditor();
    EXPECT_EQ(doc.txtEditor.rightMargin(), doc.txtEditor.width() - 360);
    EXPECT_EQ(doc.txtEditor.width(), doc.scaleWidth());
}

TEST_F(DocumentsTest, ChangedFlagFollowsTypingOpeningAndSaving) {
    ui::frmEditor& doc = newDocument();
    EXPECT_FALSE(doc.IsDirty);
    user().type(doc.txtEditor, "<P>");
    EXPECT_TRUE(doc.IsDirty);
    const std::string p = path("page.htm");
    // Answers are queued before the command that needs them, because the dialog is answered while
    // the command is still running.
    user().answerDialog(DialogAnswer::save(p));
    main->ProcessCommand("miSave");
    EXPECT_FALSE(doc.IsDirty);
    EXPECT_FALSE(doc.IsNew);
    EXPECT_EQ(doc.caption(), p);
    EXPECT_EQ(readFile(p), "<P>");
    // A later save writes without a dialog.
    user().type(doc.txtEditor, "x");
    main->ProcessCommand("miSave");
    EXPECT_EQ(readFile(p), "<P>x");
    ui::frmEditor& opened = openDocument(p);
    EXPECT_FALSE(opened.IsDirty);
    // Text loaded from a file leaves the caret at the start, which other tests rely on when they
    // type in front of the content.
    EXPECT_EQ(opened.txtEditor.selStart(), 0u);
}

// Each road of the close question.
struct CloseCase {
    // Shown as the trace when a case fails.
    const char* name;
    int answer;                 // 0: the document is unchanged, no question
    bool saveDialogCancelled;   // for a new document answered Yes
    // Expected state after the close: true when the user backed out, either at the question or at
    // the save dialog.
    bool stillOpen;
    // Whether the target file exists afterwards.
    bool written;
};

// Runs one new document through each answer. A cancelled save dialog has to count as a cancelled
// close: otherwise the window would go and the typed text with it.
TEST_F(DocumentsTest, TheCloseQuestionOnEveryRoad) {
    const CloseCase cases[] = {
        {"unchanged", 0, false, false, false},
        {"yes", mb::Yes, false, false, true},
        {"yes, save dialog cancelled", mb::Yes, true, true, false},
        {"no", mb::No, false, false, false},
        {"cancel", mb::Cancel, false, true, false},
    };
    // Gives every case a file name of its own, so a file written by an earlier case cannot satisfy
    // or spoil the check for existence.
    int n = 0;
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        ui::frmEditor& doc = newDocument();
        const std::string target = path("close" + std::to_string(++n) + ".htm");
        if (c.answer != 0) {
            user().type(doc.txtEditor, "text");
            // The question comes first and the save dialog second. The dialog is queued for Yes
            // alone, since the other answers never reach it.
            user().answerMsgBox(c.answer);
            if (c.answer == mb::Yes)
                user().answerDialog(c.saveDialogCancelled ? DialogAnswer::cancelled(forms::DialogKind::Save)
                                                          : DialogAnswer::save(target));
        }
        const std::size_t before = user().messages().size();
        // Taken before the close, because saving changes the caption to the file's path while the
        // question still names the old one.
        const std::string caption = doc.caption();
        user().close(doc);
        EXPECT_EQ(doc.loaded(), c.stillOpen);
        EXPECT_EQ(fs::exists(target), c.written);
        // An unchanged document must close without a question, so the message checks apply to the
        // other cases. The count is compared first so that back() is known to be the box of this
        // case.
        if (c.answer != 0) {
            ASSERT_EQ(user().messages().size(), before + 1);
            EXPECT_EQ(user().messages().back().prompt, "Save changes to '" + caption + "' ?");
            EXPECT_EQ(user().messages().back().title, "Hey you!");
        }
        if (doc.loaded()) {
            // Windows kept open by a cancel are cleared of their changed flag, so this second
            // close asks nothing and the next case starts without leftovers.
            doc.IsDirty = false;
            user().close(doc);
        }
    }
}

// Saving on close must use the window being closed, not the active one. If it went by the active
// document, b.htm would become "2B" and a.htm would stay "A".
TEST_F(DocumentsTest, ClosingAWindowThatIsNotActiveSavesItsOwnDocument) {
    const std::string a = file("a.htm", "A"), b = file("b.htm", "B");
    ui::frmEditor& first = openDocument(a);
    ui::frmEditor& second = openDocument(b);
    // The caret stands at the start after opening, so the typed character lands in front: "1A".
    user().type(first.txtEditor, "1");
    user().type(second.txtEditor, "2");
    ASSERT_EQ(ActiveDocument(*app), &second);
    // The first window closes while the second is active.
    user().answerMsgBox(mb::Yes);
    // Unload is called on the form itself, right after the assert that the second window is the
    // active one.
    first.Unload();
    EXPECT_FALSE(first.loaded());
    EXPECT_EQ(readFile(a), "1A");
    EXPECT_EQ(readFile(b), "B");
    // The second document keeps its own unsaved change; the other window's save must not clear its
    // flag.
    EXPECT_TRUE(second.IsDirty);
}

TEST_F(DocumentsTest, TheLastCloseEmptiesThePaneAndDisablesTheDocumentTools) {
    ui::frmEditor& one = newDocument();
    ui::frmEditor& two = newDocument();
    // A key press fills the status pane, so the check after the first close has a caption to find.
    user().key(two.txtEditor, forms::key::Right);
    user().close(two);
    // One document is still open, so the tools have to stay enabled; the pane is emptied and the
    // tools are disabled on the last close.
    EXPECT_TRUE(bar().tool("miSave").enabled());
    EXPECT_NE(main->lblStatus(1).caption(), "");
    user().close(one);
    EXPECT_EQ(main->lblStatus(1).caption(), "");
    EXPECT_FALSE(bar().tool("miSave").enabled());
    EXPECT_FALSE(bar().tool("miAniIcons").enabled());
    EXPECT_FALSE(bar().tool("miClose").enabled());
}

TEST_F(DocumentsTest, FunctionAndAltKeysGoToTheBarWhileCtrlAndDeleteStayInTheBox) {
    ui::frmEditor& doc = newDocument();
    user().type(doc.txtEditor, "abc");
    // F5 clicks the tool that has it; a disabled one takes nothing and the box keeps the key.
    bar().tool("miNew").setShortcut("F5");
    // The shortcut now belongs to miNew, so the key makes a second document and the count of
    // windows goes from 1 to 2.
    user().key(doc.txtEditor, forms::key::F5);
    EXPECT_EQ(DocumentWindows(*app).size(), 2u);
    // The new document is the active one, so Alt+F is sent to its box and has to open the File
    // menu from there.
    user().key(ActiveDocument(*app)->txtEditor, 'F', forms::shift::Alt);
    ASSERT_FALSE(bar().menusOpened().empty());
    EXPECT_EQ(bar().menusOpened().back(), "mnuFile");
    // Ctrl+C copies in the box; Delete deletes there.
    user().close(*ActiveDocument(*app));
    user().selectText(doc.txtEditor, 0, 2);
    // Remembered so that the last check can show that neither Ctrl+C nor Delete opened a menu.
    const std::size_t opened = bar().menusOpened().size();
    user().key(doc.txtEditor, 'C', forms::shift::Ctrl);
    EXPECT_EQ(user().clipboard(), "ab");
    // Copying leaves "ab" selected, so Delete removes both characters and "c" remains.
    user().key(doc.txtEditor, forms::key::Delete);
    EXPECT_EQ(doc.txtEditor.text(), "c");
    EXPECT_EQ(bar().menusOpened().size(), opened);
}

TEST_F(DocumentsTest, RightClickPopsUpTheEditMenuWithLinksFirst) {
    ui::frmEditor& doc = newDocument();
    // An empty optional stands for a menu closed without a choice, so no command runs after the
    // popup.
    bar().answerPopup(std::nullopt);
    // Calls the mouse handler directly; button 2 is the right one.
    doc.txtEditor.onMouseDown(2, 0, 100, 100);
    EXPECT_TRUE(app->modMenus.gbEditPopup);
    ASSERT_FALSE(bar().popupsShown().empty());
    EXPECT_EQ(bar().popupsShown().back(), "mnuEdit");
    // The tools are looked up by index because their order is what matters: links come before undo
    // in the popup.
    EXPECT_EQ(bar().band("mnuEdit").tool(0).name(), "miLinks");
    EXPECT_EQ(bar().band("mnuEdit").tool(1).name(), "miUndo");
}

// ---------------------------------------------------------------- opening

TEST_F(DocumentsTest, OpeningKeepsBytesEncodingAndLineEnds) {
    // The bytes on disk and the text in the box are listed apart because the box holds UTF-8
    // whatever the file used. In windows-1252 E9 is an accented e and 80 the euro sign, which
    // become C3 A9 and E2 82 AC in the box.
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;   // what the box holds
    } cases[] = {
        {"utf-8 with LF", "<P>caf\xC3\xA9\n<BR>\n", "<P>caf\xC3\xA9\n<BR>\n"},
        {"windows-1252 with CR LF", "<P>caf\xE9 \x80\r\n", "<P>caf\xC3\xA9 \xE2\x82\xAC\r\n"},
        {"CR alone", "a\rb\r", "a\rb\r"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string p = file("enc" + std::to_string(++n) + ".htm", c.bytes);
        ui::frmEditor& doc = openDocument(p);
        EXPECT_EQ(doc.txtEditor.text(), c.text);
        EXPECT_EQ(doc.caption(), p);
        // Saved unchanged, the file keeps its bytes; a change is written in the same encoding.
        main->ProcessCommand("miSave");
        // The round trip must give back the very bytes, including a lone LF or CR; turning line
        // ends into CR LF on the way would fail here.
        EXPECT_EQ(readFile(p), c.bytes);
        user().selectText(doc.txtEditor, 0, 0);
        // The letter x is the same single byte in both encodings, so the expected file is simply
        // the old bytes with x in front.
        user().type(doc.txtEditor, "x");
        main->ProcessCommand("miSave");
        EXPECT_EQ(readFile(p), "x" + c.bytes);
        user().close(doc);
    }
}

TEST_F(DocumentsTest, OpenBoxesLeaveNoHalfFilledWindow) {
    const std::string missing = path("gone.htm");
    // The length 9 is given because the literal holds NUL bytes: six characters, two NULs and an
    // x. Built from the bare literal the string would end after "GIF89a" and the case would test
    // nothing.
    const std::string binary = file("pic.htm", std::string("GIF89a\0\0x", 9));
    struct Case {
        const char* name;
        std::string path;
        // OpenFile reports a failure both ways, through its return value and through the message
        // box.
        int result;
        std::string prompt, title;
        int icon;
    } cases[] = {
        {"missing", missing, 53, "The file '" + missing + "' cannot be found.", "File not Found", mb::Exclamation},
        {"NUL bytes", binary, 62, "The file '" + binary + "' is an incorrect file type.", "Incorrect File Type",
         mb::Exclamation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user().answerMsgBox(mb::OK);
        EXPECT_EQ(OpenFile(*app, c.path), c.result);
        ASSERT_FALSE(user().messages().empty());
        const auto& box = user().messages().back();
        EXPECT_EQ(box.prompt, c.prompt);
        EXPECT_EQ(box.title, c.title);
        EXPECT_EQ(box.icon, c.icon);
        // A file that fails to open must leave neither an empty window nor an entry among the
        // recent files.
        EXPECT_TRUE(DocumentWindows(*app).empty());
        EXPECT_TRUE(recentFiles().empty());
    }
}

TEST_F(DocumentsTest, AReadErrorAnsweredAbortLeavesNoWindowAndRetryReads) {
    // A folder with a page's name exists, so it is not reported as missing, but reading it as a
    // file fails.
    const std::string folder = path("afolder.htm");
    fs::create_directories(folder);
    user().answerMsgBox(mb::Abort);
    // Abort ends the attempt and the number of the error is returned, the same 75 that the box
    // shows.
    EXPECT_EQ(OpenFile(*app, folder), 75);
    ASSERT_EQ(user().messages().size(), 1u);
    EXPECT_EQ(user().messages()[0].prompt, "Error 75: Path/File access error");
    EXPECT_EQ(user().messages()[0].title, "Tessaly Error");
    EXPECT_EQ(user().messages()[0].icon, mb::Exclamation);
    EXPECT_EQ(user().messages()[0].buttons, mb::AbortRetryIgnore);
    EXPECT_TRUE(DocumentWindows(*app).empty());
    EXPECT_TRUE(recentFiles().empty());
}

// Read-only is a notice on opening and a refusal on saving: the text still loads and can be
// edited, but FileSave returns false and the file keeps its bytes.
TEST_F(DocumentsTest, AReadOnlyFileOpensAfterItsBoxAndCannotBeSaved) {
    const std::string p = file("ro.htm", "<P>");
    ::chmod(p.c_str(), 0444);
    user().answerMsgBox(mb::OK);
    ui::frmEditor& doc = openDocument(p);
    ASSERT_EQ(user().messages().size(), 1u);
    EXPECT_EQ(user().messages()[0].prompt, "The file '" + p + "' is marked Read-Only");
    EXPECT_EQ(user().messages()[0].title, "Path/File access error");
    EXPECT_EQ(user().messages()[0].icon, mb::Information);
    EXPECT_EQ(doc.txtEditor.text(), "<P>");

    user().type(doc.txtEditor, "x");
    user().answerMsgBox(mb::OK);
    EXPECT_FALSE(FileSave(*app));
    EXPECT_EQ(user().messages().back().prompt, "The file '" + p + "' is marked Read-Only and cannot be saved.");
    EXPECT_EQ(user().messages().back().title, "Tessaly");
    EXPECT_EQ(user().messages().back().buttons, mb::OKOnly);
    // The change has not reached the disk, so the flag must stay set; otherwise closing would drop
    // the text without asking.
    EXPECT_TRUE(doc.IsDirty);
    EXPECT_EQ(readFile(p), "<P>");
}

TEST_F(DocumentsTest, AFailedWriteAnsweredIgnoreLeavesTheDocumentChanged) {
    ui::frmEditor& doc = newDocument();
    user().type(doc.txtEditor, "keep me");
    // The folders in this path do not exist, so the write fails.
    const std::string nowhere = path("no/such/folder/page.htm");
    user().answerMsgBox(mb::OK);       // the warning before the error box
    user().answerMsgBox(mb::Ignore);   // the error box
    EXPECT_FALSE(gSaveAsFile(*app, nowhere));
    ASSERT_EQ(user().messages().size(), 2u);
    EXPECT_EQ(user().messages()[0].prompt,
              "An error has occured while saving your file.If you select 'Abort' in the next message, you may lose "
              "changes");
    EXPECT_EQ(user().messages()[0].title, "Critical");
    EXPECT_EQ(user().messages()[0].icon, mb::Critical);
    // This box holds more than the two parts looked for, so they are searched for instead of
    // comparing the whole prompt.
    EXPECT_NE(user().messages()[1].prompt.find("Procedure:   modFileManagement.gSaveAsFile"), std::string::npos);
    EXPECT_NE(user().messages()[1].prompt.find("psFileName:   " + nowhere), std::string::npos);
    // Caption and flags may change only once the file is written. If the caption took the new path
    // here, the document would appear saved under a name that does not exist.
    EXPECT_EQ(doc.caption(), "Tessaly:1");
    EXPECT_TRUE(doc.IsDirty);
    EXPECT_TRUE(doc.IsNew);
    EXPECT_TRUE(recentFiles().empty());
    EXPECT_FALSE(fs::exists(nowhere));
}

TEST_F(DocumentsTest, TheFileDialogsTitlesFilterAndProposedNames) {
    // The filter alternates a description and its patterns, separated by bars, so an odd number of
    // parts would shift every later pair.
    EXPECT_EQ(FileFilter(),
              "Html Files (*.html; *.htm)|*.html; *.htm|Server HTML (*.asp; *.css; *.shtml; *.phtml)|*.asp; *.css; "
              "*.shtml; *.phtml|Text Files (*.txt; *.pl; *.cgi)|*.txt; *.pl; *.cgi|All Files (*.*)|*.*");
    // Two documents are made so that the proposed name has to come from slot 2, the active one.
    newDocument();
    newDocument();
    // Save As of a new document proposes "Tessaly" + slot + ".html"; of an opened one its path.
    user().answerDialog(DialogAnswer::cancelled(forms::DialogKind::Save));
    main->ProcessCommand("miSaveAs");
    const std::string p = file("x.htm", "x");
    openDocument(p);
    user().answerDialog(DialogAnswer::cancelled(forms::DialogKind::Save));
    main->ProcessCommand("miSaveAs");
    const auto& shown = user().dialogRecords();
    // Three dialogs in order: Save As for the new document, Open from openDocument, Save As for
    // the opened file. The cancelled ones are recorded too.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].title, "Save File As");
    EXPECT_EQ(shown[0].fileName, "Tessaly2.html");
    EXPECT_EQ(shown[0].filter, FileFilter());
    EXPECT_EQ(shown[0].flags, 2);
    EXPECT_EQ(shown[0].defaultExt, "html");
    EXPECT_EQ(shown[1].title, "Open Web Page");
    EXPECT_EQ(shown[1].filter, FileFilter());
    EXPECT_EQ(shown[2].fileName, p);
    // Each use leaves the dialog empty for the next caller; cancelling shows no message.
    EXPECT_EQ(main->dlgCommon.FileName, "");
    EXPECT_EQ(main->dlgCommon.Filter, "");
    EXPECT_EQ(main->dlgCommon.DialogTitle, "");
    EXPECT_TRUE(user().messages().empty());
}

TEST_F(DocumentsTest, SaveAllAsksForEachNewDocumentAndRewritesTheOpenedOne) {
    const std::string p = file("old.htm", "old");
    ui::frmEditor& opened = openDocument(p);
    ui::frmEditor& n1 = newDocument();
    ui::frmEditor& n2 = newDocument();
    user().type(n1.txtEditor, "one");
    user().focus(opened.txtEditor);
    ASSERT_EQ(ActiveDocument(*app), &opened);
    // With the file deleted, finding "old" again proves that Save All writes an opened document
    // even when it has no changes.
    fs::remove(p);
    // Two answers for three documents: the opened one has a path and needs no dialog. The new ones
    // are asked in the order they were made, and n2 is asked although it is empty.
    user().answerDialog(DialogAnswer::save(path("one.htm")));
    user().answerDialog(DialogAnswer::save(path("two.htm")));
    EXPECT_TRUE(FileSaveAll(*app));
    EXPECT_EQ(readFile(p), "old");
    EXPECT_EQ(readFile(path("one.htm")), "one");
    EXPECT_EQ(readFile(path("two.htm")), "");
    EXPECT_EQ(n2.caption(), path("two.htm"));
    // Save All has to give the active place back to the window that had it.
    EXPECT_EQ(ActiveDocument(*app), &opened);
    // One cancelled dialog makes the whole result false.
    newDocument();
    // The other three have paths by now, so the one dialog belongs to the document just made.
    user().answerDialog(DialogAnswer::cancelled(forms::DialogKind::Save));
    EXPECT_FALSE(FileSaveAll(*app));
}

// Paths keep their case: a lower-cased path would name no file here.
TEST_F(DocumentsTest, RecentFilesGetEveryOpenAndEverySave) {
    const std::string p = file("Mixed.HTM", "m");
    openDocument(p);
    ui::frmEditor& doc = newDocument();
    (void)doc;
    user().answerDialog(DialogAnswer::save(path("Saved.htm")));
    main->ProcessCommand("miSave");
    // The list runs in the order of use, the opened file first. Making the new document adds
    // nothing until it is saved.
    EXPECT_EQ(recentFiles(), (std::vector<std::string>{p, path("Saved.htm")}));
    // The same path in another case is taken as the one already there.
    AddRecentFile(*app, base::UCase(p));
    EXPECT_EQ(recentFiles().size(), 2u);
}

TEST_F(DocumentsTest, CancelAtShutDownKeepsEveryWindowAndWritesNoSettings) {
    ui::frmEditor& doc = newDocument();
    user().type(doc.txtEditor, "unsaved");
    const std::string ini = settingsFile();
    // The settings file may not exist yet; an empty string then takes its place, so the later
    // comparison covers both a changed file and a newly created one.
    const std::string before = fs::exists(ini) ? readFile(ini) : std::string();
    // Cancel at one document's question has to stop the whole shutdown before the main window
    // unloads or the settings are written.
    user().answerMsgBox(mb::Cancel);
    main->ProcessCommand("miExit");
    EXPECT_TRUE(main->loaded());
    EXPECT_TRUE(doc.loaded());
    EXPECT_EQ(fs::exists(ini) ? readFile(ini) : std::string(), before);
    // No and the program ends, writing its settings.
    user().answerMsgBox(mb::No);
    main->ProcessCommand("miExit");
    EXPECT_FALSE(main->loaded());
    EXPECT_EQ(setting("General", "MaxRecentFiles"), "20");
}

// ---------------------------------------------------------------- printing

TEST_F(DocumentsTest, PrintingBreaksLinesWiderThanThePage) {
    platform::RecordingPrinter& printer = *app->services->recordingPrinter();
    printer.page = {12000, 15840, 0, 0};   // 120 characters of the recording font
    const std::string w120(120, 'a'), w119(119, 'b'), w250(250, 'c'), w300(300, 'd');
    struct Case {
        const char* name;
        std::string text;
        // One "\n" for every printed line. Text that ends in a line end prints an empty line after
        // it, and an empty document still prints one.
        std::string printed;
    } cases[] = {
        {"narrower", w119, w119 + "\n"},
        {"exactly as wide", w120, "a\n" + std::string(119, 'a') + "\n"},
        {"two over-wide lines", w250 + "\r\n" + w300,
         std::string(120, 'c') + "\n" + std::string(11, 'c') + "\n" + std::string(119, 'c') + "\n" +
             std::string(120, 'd') + "\n" + std::string(61, 'd') + "\n" + std::string(119, 'd') + "\n"},
        {"empty", "", "\n"},
        {"LF and CR end lines too", "a\nb\rc\r\n", "a\nb\nc\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::frmEditor& doc = newDocument();
        // The text is set directly, so the line ends reach the box exactly as written in the
        // table.
        doc.txtEditor.setText(c.text);
        main->ProcessCommand("miPrint");
        ASSERT_FALSE(printer.documents.empty());
        const auto& job = printer.documents.back();
        EXPECT_TRUE(job.ended);
        ASSERT_EQ(job.pages.size(), 1u);
        EXPECT_EQ(job.pages[0].text(), c.printed);
        // Keeps the close from asking about changes, which would also break the check at the end
        // that no message appeared.
        doc.IsDirty = false;
        user().close(doc);
    }
    EXPECT_TRUE(user().messages().empty());
}

TEST_F(DocumentsTest, PrintingGoesOnToANewPageAndAnOfflinePrinterGetsTheErrorBox) {
    platform::RecordingPrinter& printer = *app->services->recordingPrinter();
    std::string text;
    // Seventy line ends leave an empty last line, hence 71. The first page takes 66 * 240 = 15840
    // twips and five lines go to the second.
    for (int i = 0; i < 70; ++i) text += "row\r\n";   // 71 lines of 240 twips: 66 fit on a page
    ui::frmEditor& doc = newDocument();
    doc.txtEditor.setText(text);
    main->ProcessCommand("miPrint");
    ASSERT_EQ(printer.documents.back().pages.size(), 2u);
    // From here the printer fails, so the same command has to end in the error box; the single
    // message shows that the first print raised none.
    printer.offline = true;
    user().answerMsgBox(mb::Ignore);
    main->ProcessCommand("miPrint");
    ASSERT_EQ(user().messages().size(), 1u);
    EXPECT_NE(user().messages()[0].prompt.find("Procedure:   PrintControlText Routine"), std::string::npos);
    EXPECT_NE(user().messages()[0].prompt.find("Number:   482"), std::string::npos);
}

} // namespace
} // namespace tessaly
