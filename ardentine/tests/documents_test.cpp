// Document windows: slots, the modified flag, the save question and its roads, the status panels,
// the document buttons, Undo, word wrap, the clipboard and the file panel.
#include "fixture.h"

#include "ardentine/editor/tagcolouring.h"
#include "ardentine/editor/tagcommands.h"

namespace ardentine::testing {
namespace {

// Every test here stores its settings and creates its files before it calls startQuiet, so a
// test's own store call replaces the value SetUp wrote. Window numbers depend on the start: by
// default window 1 is an untitled document and a page given to startQuiet becomes window 2, while
// with StartNewDoc set to "0" the page itself is window 1.
class DocumentsTest : public ArdentineTest {
protected:
    // Blank new documents keep these tests about windows, not skeletons.
    void SetUp() override { store("Miscellaneous", "BlankNewDoc", "1"); }
    void newDoc() { driver.click(mdi().SSCommand13); }
};

TEST_F(DocumentsTest, AClosedSlotIsTakenByTheNextNewWindow) {
    startQuiet();
    newDoc();
    newDoc();
    // One window comes from the start and two from newDoc. Closing the middle one leaves a gap
    // between slots 1 and 3, which is what the reuse needs.
    ASSERT_EQ(openWindows(), 3);
    choose(doc(2), "FileClose");
    EXPECT_EQ(openWindows(), 2);
    EXPECT_EQ(app->documentWindows.state(2).IsFree, True);
    newDoc();
    EXPECT_EQ(active()->caption(), "Untitled:2");
    EXPECT_EQ(active()->tag(), "2");
    // The count stays at 3 because the new window took slot 2. Appending a slot would have given 4
    // and the caption "Untitled:4".
    EXPECT_EQ(app->documentWindows.slotCount(), 3);
    EXPECT_EQ(app->documentWindows.state(2).IsFree, 0);
}

TEST_F(DocumentsTest, TypingMarksTheDocumentModifiedWhileOpeningSkeletonsAndColouringDoNot) {
    // SetUp asked for blank documents. This test needs the skeleton text, because inserting it is
    // one of the changes that must not set the modified flag.
    store("Miscellaneous", "BlankNewDoc", "0");
    store("Miscellaneous", "ShowPageProps", "0");
    const std::string page = file("page.htm", "<HTML><BODY>text</BODY></HTML>");
    startQuiet({page});
    EXPECT_EQ(modified(1), 0);
    EXPECT_EQ(modified(2), 0);                     // opened
    ColorizeTags(*app);
    EXPECT_EQ(modified(2), 0);                     // coloured
    driver.click(mdi().SSCommand13);
    EXPECT_EQ(modified(3), 0);                     // skeleton
    driver.type(doc(2).RichTextBox1, "x");
    EXPECT_EQ(modified(2), True);
    // Only the typed window asks when the program closes.
    driver.answerMsgBox(mb::No);
    // Three windows are open but one answer is queued. The single message, which names the page,
    // shows that windows 1 and 3 closed without a question.
    choose(doc(2), "FileExit");
    EXPECT_TRUE(app->runtime->ended());
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].prompt, savePrompt(page));
    // No leaves the file as it was: neither the typed "x" nor the line end that a save adds is in
    // it.
    EXPECT_EQ(read(page), "<HTML><BODY>text</BODY></HTML>");
}

TEST_F(DocumentsTest, TheSaveQuestionHasItsExactTextTitleIconAndButtons) {
    startQuiet();
    driver.type(doc(1).RichTextBox1, "a");
    driver.answerMsgBox(mb::Cancel);
    choose(doc(1), "FileClose");
    ASSERT_EQ(driver.messages().size(), 1u);
    const auto& m = driver.messages()[0];
    // The line break in the prompt is "\n\r", line feed first, and the comparison is exact, so
    // turning it into "\r\n" fails here.
    EXPECT_EQ(m.prompt, "The text in [Untitled:1] has changed.\n\rDo you want to save the changes?");
    EXPECT_EQ(m.title, "Untitled:1");
    EXPECT_EQ(m.buttons, mb::YesNoCancel);
    EXPECT_EQ(m.icon, mb::Exclamation);
    // Cancel keeps the window, modified.
    EXPECT_TRUE(isOpen(1));
    EXPECT_EQ(modified(1), True);
}

TEST_F(DocumentsTest, YesOnAnUntitledDocumentAsksForANameAndCancelThereKeepsTheWindow) {
    startQuiet();
    driver.type(doc(1).RichTextBox1, "first page");
    driver.answerMsgBox(mb::Yes);
    // The answers are queued before the command because the question and the save dialog come up
    // while FileClose is running. Yes leads to the dialog, and cancelling the dialog cancels the
    // close too.
    driver.answerDialog(DialogAnswer::cancelled(forms::DialogKind::Save));
    choose(doc(1), "FileClose");
    EXPECT_TRUE(isOpen(1));
    EXPECT_EQ(doc(1).RichTextBox1.text(), "first page");
    EXPECT_EQ(modified(1), True);

    const std::string path = docs + "/first.htm";
    // The second round works from the state the first one left. The text is still there and still
    // modified, so the question comes again and this time a path is given.
    driver.answerMsgBox(mb::Yes);
    driver.answerDialog(DialogAnswer::save(path));
    choose(doc(1), "FileClose");
    EXPECT_EQ(openWindows(), 0);
    EXPECT_EQ(read(path), "first page\r\n");   // a save ends the file with a line end
    EXPECT_EQ(stored("Startup", "RecentFile1"), path);
}

TEST_F(DocumentsTest, YesOnATitledDocumentSavesToItsPathAndNoLeavesTheFile) {
    const std::string a = file("a.htm", "old a");
    const std::string b = file("b.htm", "old b");
    startQuiet({a});
    OpenDocument(*app, b);
    // Window 1 is the untitled one from the start, so a.htm is window 2 and b.htm is window 3.
    // Typing goes in at the start of the text, which is why "new " ends up in front of "old a".
    driver.type(doc(2).RichTextBox1, "new ");
    driver.type(doc(3).RichTextBox1, "new ");
    driver.answerMsgBox(mb::Yes);       // no dialog: the caption is the path
    choose(doc(2), "FileClose");
    driver.answerMsgBox(mb::No);
    choose(doc(3), "FileClose");
    EXPECT_EQ(read(a), "new old a\r\n");
    EXPECT_EQ(read(b), "old b");
    // The window that remains is the untitled one from the start.
    EXPECT_EQ(openWindows(), 1);
}

TEST_F(DocumentsTest, ClosingTheProgramSavesEachWindowsOwnText) {
    const std::string a = file("a.htm", "A");
    const std::string b = file("b.htm", "B");
    store("Miscellaneous", "StartNewDoc", "0");
    startQuiet({a});
    OpenDocument(*app, b);
    driver.type(doc(1).RichTextBox1, "1");
    driver.type(doc(2).RichTextBox1, "2");
    // This fixes the premise of the test: window 2 is active, so a save that took its text from
    // the active window would write "2B" into a.htm and fail the checks below.
    ASSERT_EQ(active(), &doc(2));
    // Window 1 is not the active one when the frame closes it.
    driver.answerMsgBox(mb::Yes);
    driver.answerMsgBox(mb::Yes);
    driver.close(mdi());
    EXPECT_TRUE(app->runtime->ended());
    EXPECT_EQ(read(a), "1A\r\n");
    EXPECT_EQ(read(b), "2B\r\n");
}

TEST_F(DocumentsTest, ASaveThatFailsAfterYesKeepsTheWindowAndStopsTheShutDown) {
    const std::string a = file("a.htm", "A");
    store("Miscellaneous", "StartNewDoc", "0");
    startQuiet({a});
    driver.type(doc(1).RichTextBox1, "typed ");
    std::filesystem::remove_all(docs);            // the folder is gone: the save cannot be written
    driver.answerMsgBox(mb::Yes);
    driver.answerMsgBox(mb::OK);                  // the save's own message
    driver.close(mdi());
    // The first message is the save question and the second reports the failed write.
    ASSERT_EQ(driver.messages().size(), 2u);
    // rfind with position 0 tests only whether the prompt starts with "Error# ", so the error
    // number and its text are left open.
    EXPECT_EQ(driver.messages()[1].prompt.rfind("Error# ", 0), 0u);
    EXPECT_EQ(driver.messages()[1].icon, mb::Exclamation);
    EXPECT_EQ(driver.messages()[1].title, "Ardentine 97");
    EXPECT_FALSE(app->runtime->ended());
    EXPECT_TRUE(isOpen(1));
    EXPECT_EQ(doc(1).RichTextBox1.text(), "typed A");
    EXPECT_EQ(modified(1), True);
    // The window position is still missing from the stored settings, so the stopped shut-down has
    // not written it.
    EXPECT_EQ(stored("Window", "LeftXCoord"), "<missing>");
}

TEST_F(DocumentsTest, CloseAllAsksAgainAfterCancel) {
    startQuiet();
    newDoc();
    driver.type(doc(1).RichTextBox1, "one");
    driver.type(doc(2).RichTextBox1, "two");
    driver.answerMsgBox(mb::Cancel);
    driver.answerMsgBox(mb::Cancel);
    driver.answerMsgBox(mb::No);
    driver.answerMsgBox(mb::No);
    // Cancel does not end Close All here. Window 2 is asked about until the answer lets it close,
    // and then window 1 gets its turn, so the four answers are used as 2: Cancel, 2: Cancel, 2:
    // No, 1: No.
    choose(doc(2), "mnuCloseAll");
    ASSERT_EQ(driver.messages().size(), 4u);
    EXPECT_EQ(driver.messages()[0].prompt, savePrompt("Untitled:2"));
    EXPECT_EQ(driver.messages()[1].prompt, savePrompt("Untitled:2"));
    EXPECT_EQ(driver.messages()[2].prompt, savePrompt("Untitled:2"));
    EXPECT_EQ(driver.messages()[3].prompt, savePrompt("Untitled:1"));
    EXPECT_EQ(openWindows(), 0);
    EXPECT_FALSE(app->runtime->ended());
}

TEST_F(DocumentsTest, StatusPanelsShowTheLineAndTheSize) {
    startQuiet();
    EXPECT_EQ(mdi().Panel3D6.caption(), " 0 bytes");
    auto& editor = doc(1).RichTextBox1;
    driver.type(editor, "ab");
    EXPECT_EQ(mdi().SSPanel1.caption(), "Line: 1");
    EXPECT_EQ(mdi().Panel3D6.caption(), " 2 bytes");
    driver.click(editor);
    // The spacing tells two updates apart: typing and Return write one blank after the colon,
    // while a click and an arrow key write two. Both forms are compared exactly.
    EXPECT_EQ(mdi().SSPanel1.caption(), "Line:  1");
    driver.key(editor, forms::key::Return);
    EXPECT_EQ(mdi().SSPanel1.caption(), "Line: 2");
    // Return adds two bytes, a carriage return and a line feed, so the size goes from 2 to 4.
    EXPECT_EQ(mdi().Panel3D6.caption(), " 4 bytes");
    driver.key(editor, forms::key::Left);
    EXPECT_EQ(mdi().SSPanel1.caption(), "Line:  1");
    driver.hover(editor);
    EXPECT_EQ(mdi().Panel3D3.caption(), "7:05 PM");
}

TEST_F(DocumentsTest, DocumentButtonsFollowTheLastWindowClosingAndAFirstOpening) {
    startQuiet();
    auto& m = mdi();
    EXPECT_TRUE(m.SSCommand16.enabled());
    EXPECT_TRUE(m.SSCommand11.enabled());
    m.SSCommand27.setEnabled(true);   // never touched by either routine
    choose(doc(1), "FileClose");
    EXPECT_FALSE(m.SSCommand16.enabled());
    EXPECT_FALSE(m.SSCommand11.enabled());
    // These two stay usable without a document because they are the ways to get one: SSCommand13
    // makes a new window and SSCommand14 opens a file.
    EXPECT_TRUE(m.SSCommand13.enabled());
    EXPECT_TRUE(m.SSCommand14.enabled());
    EXPECT_TRUE(m.SSCommand27.enabled());
    newDoc();
    EXPECT_TRUE(m.SSCommand16.enabled());
    EXPECT_TRUE(m.SSCommand11.enabled());
    EXPECT_TRUE(m.SSCommand27.enabled());
}

TEST_F(DocumentsTest, UndoRestoresTheUndoCopyOnlyInTheWindowItWasTakenIn) {
    startQuiet();
    newDoc();
    auto& one = doc(1).RichTextBox1;
    auto& two = doc(2).RichTextBox1;
    one.setText("before");
    one.setSelStart(3);
    // SaveUndoSnapshot is given the program and not a window, so window 1 has to be active for the
    // copy to be taken from it.
    doc(1).Activate();
    SaveUndoSnapshot(*app);
    one.setText("after");          // code's Text leaves the editor nothing of its own to undo
    two.setText("other");
    // The flag is cleared so that the check for True further down can be met only by what happens
    // after this line, which is the Undo.
    app->documentWindows.state(1).IsModified = 0;
    // The copy belongs to window 1, so Undo in window 2 finds nothing to restore and "other"
    // stays.
    choose(doc(2), "mnuUndo");
    EXPECT_EQ(two.text(), "other");
    choose(doc(1), "mnuUndo");
    EXPECT_EQ(one.text(), "before");
    EXPECT_EQ(one.selStart(), 3u);
    EXPECT_EQ(modified(1), True);
    // The editor's own undo comes first.
    driver.type(two, "!");
    choose(doc(2), "mnuUndo");
    EXPECT_EQ(two.text(), "other");
}

TEST_F(DocumentsTest, WordWrapFollowsTheWindowUntilSwitchedOff) {
    startQuiet();
    ui::Form2& w = doc(1);
    EXPECT_TRUE(w.mnuWordWrap.checked());
    w.setWindowState(0);
    w.move(0, 0, 6000, 4000);
    // While wrap is on, the right margin follows the window's inner width less 250. Once it is off
    // the margin is fixed at 20000, and the wider window below must not change it.
    EXPECT_EQ(w.RichTextBox1.rightMargin(), w.scaleWidth() - 250);
    choose(w, "mnuWordWrap");
    EXPECT_FALSE(w.mnuWordWrap.checked());
    EXPECT_EQ(w.RichTextBox1.rightMargin(), 20000);
    w.move(0, 0, 7000, 4000);
    EXPECT_EQ(w.RichTextBox1.rightMargin(), 20000);
}

TEST_F(DocumentsTest, ClipboardCommandsWorkOnTheActiveEditor) {
    startQuiet();
    auto& editor = doc(1).RichTextBox1;
    driver.type(editor, "hello world");
    driver.selectText(editor, 0, 5);
    driver.click(mdi().SSCommand11);
    EXPECT_EQ(driver.clipboard(), "hello");
    EXPECT_EQ(editor.text(), " world");
    // The cut left " world", six characters, so position 6 with length 0 puts the caret at the end
    // and the paste appends "hello".
    driver.selectText(editor, 6, 0);
    choose(doc(1), "paste");
    EXPECT_EQ(editor.text(), " worldhello");
    driver.selectText(editor, 1, 5);
    choose(doc(1), "copy");
    EXPECT_EQ(driver.clipboard(), "world");
    // "world" is still selected after the copy, so the date and time replace it, between the
    // leading blank and "hello".
    choose(doc(1), "mnuDate");
    EXPECT_EQ(editor.text(), " December 25, 1998   7:05 PMhello");
}

TEST_F(DocumentsTest, FilePanelOpensPagesWhateverTheirCaseAndInsertsImages) {
    store("Miscellaneous", "StartNewDoc", "0");
    const std::string page = file("INDEX.HTM", "<P>index</P>");
    file("logo.gif", "GIF89a");
    startQuiet();
    auto& panel = mdi().File1;
    ASSERT_EQ(panel.path(), docs);
    driver.select(panel, panel.findString("INDEX.HTM"));
    driver.dblClick(panel);
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->caption(), page);
    EXPECT_EQ(stored("Startup", "RecentFile1"), page);
    driver.select(panel, panel.findString("logo.gif"));
    driver.dblClick(panel);
    // The image tag goes in at the caret, which is at the start of the page just opened. It holds
    // the bare file name, not the full path.
    EXPECT_EQ(active()->RichTextBox1.text(), "<IMG SRC=\"logo.gif\"><P>index</P>");
}

TEST_F(DocumentsTest, DropFromTheFilePanelInsertsALinkOrAnImage) {
    const std::string page = file("page.htm", "");
    file("other.html", "");
    file("SHOUT.HTML", "");
    file("pic.jpg", "");
    store("Miscellaneous", "StartNewDoc", "0");
    startQuiet({page});
    auto& editor = active()->RichTextBox1;
    auto& panel = mdi().File1;
    driver.select(panel, panel.findString("other.html"));
    driver.drag(panel, editor);
    EXPECT_EQ(editor.text(), "<A HREF=\"other.html\"></A>");
    // The caret stands four characters from the end, just before "</A>", ready for the link text
    // to be typed.
    EXPECT_EQ(editor.selStart(), editor.text().size() - 4);
    driver.select(panel, panel.findString("SHOUT.HTML"));
    driver.drag(panel, editor);
    // The extension in capitals inserts nothing when dropped, although a double click opens
    // INDEX.HTM in the test above.
    EXPECT_EQ(editor.text(), "<A HREF=\"other.html\"></A>");
    // Without this the caret would still be inside the link, and the image would land between the
    // two A tags.
    driver.selectText(editor, 0, 0);
    driver.select(panel, panel.findString("pic.jpg"));
    driver.drag(panel, editor);
    EXPECT_EQ(editor.text(), "<IMG SRC=\"pic.jpg\"><A HREF=\"other.html\"></A>");
}

TEST_F(DocumentsTest, TheOpenAndSaveButtonsWorkOnTheActiveDocument) {
    const std::string page = file("page.htm", "<P>page</P>");
    startQuiet();
    driver.answerDialog(DialogAnswer::open(page));
    driver.click(mdi().SSCommand14);
    ASSERT_EQ(active(), &doc(2));
    EXPECT_EQ(active()->caption(), page);
    EXPECT_EQ(app->settings.WorkingFolder, docs + "/");
    EXPECT_TRUE(mdi().mnuRecentFile[1]->visible());
    EXPECT_EQ(mdi().mnuRecentFile[1]->caption(), page);
    // Save of an untitled window asks for its name and renames the window.
    doc(1).Activate();
    driver.type(doc(1).RichTextBox1, "new");
    const std::string saved = docs + "/new.htm";
    driver.answerDialog(DialogAnswer::save(saved));
    driver.click(mdi().SSCommand16);
    EXPECT_EQ(read(saved), "new\r\n");
    EXPECT_EQ(doc(1).caption(), saved);
    EXPECT_EQ(modified(1), 0);
}

TEST_F(DocumentsTest, AFileThatCannotBeOpenedIsReported) {
    // The answer is queued before the start because the message comes up while the program is
    // starting.
    driver.answerMsgBox(mb::OK);
    startQuiet({docs + "/missing page.htm"});
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].prompt, " 53 Can't open file: " + docs + "/missing page.htm");
    // The failed file leaves no window behind; the one counted is the untitled document.
    EXPECT_EQ(openWindows(), 1);
}

} // namespace
} // namespace ardentine::testing
