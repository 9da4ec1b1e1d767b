// Document files: open, save and their exact bytes, the Mac and UNIX line ends, Insert File,
// page templates, the failure messages, the recent files and the favourite URLs.
#include "fixture.h"

#include <sys/stat.h>
#include <unistd.h>
#include <chrono>
#include "ardentine/editor/templates.h"
#include "../../base/tests/faultchild.h"

namespace ardentine::testing {
namespace {

class FilesTest : public ArdentineTest {
protected:
    // The text of the active window after choosing a menu item of window 1 with a file answer.
    void chooseWithFile(const std::string& item, DialogAnswer answer) {
        // The answer has to be queued before the item is chosen, because the dialog is opened and
        // answered within that call.
        driver.answerDialog(std::move(answer));
        choose(*active(), item);
    }
    void chooseRecent(int n) {
        active()->Activate();
        driver.chooseMenu(*active(), "mnuRecentFile", n);
    }
    // Only visible items 1 to 4 are collected, so the list is shorter when fewer files are known.
    // Item 0 holds no file and is left out.
    std::vector<std::string> recentMenu(std::array<forms::Menu*, 5>& items) {
        std::vector<std::string> out;
        for (int n = 1; n <= 4; ++n)
            if (items[n]->visible()) out.push_back(items[n]->caption());
        return out;
    }
    // The result has four entries in any case, since a key that was not written reads as the
    // fallback Not Used.
    std::vector<std::string> storedRecent() {
        std::vector<std::string> out;
        for (int n = 1; n <= 4; ++n) out.push_back(stored("Startup", "RecentFile" + std::to_string(n), "Not Used"));
        return out;
    }
    std::vector<std::string> prompts() {
        std::vector<std::string> out;
        for (auto& m : driver.messages()) out.push_back(m.prompt);
        return out;
    }
};

// --- the bytes written and read

TEST_F(FilesTest, SaveAndTheTwoExportsWriteTheirLineEndsExactly) {
    // Here bytes is the exact content of the file. Each of the three items adds CR LF after the
    // text. The exports convert only the line ends inside the text, so the UNIX export of a, CR
    // LF, b is a, LF, b and still a final CR LF.
    struct Case { const char* item; const char* title; const char* bytes; };
    const Case cases[] = {
        {"FileSaveAs", "Save As", "a\r\nb\r\n"},
        {"mnuUNIXsave", "Save UNIX File As...", "a\nb\r\n"},
        {"mnuMacSave", "Save Mac File As...", "a\rb\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Each case gets its own session, so the recent file stored by Save As cannot show up in
        // the two export cases, which expect none.
        Session s;
        s.startQuiet();
        ui::Form2& window = s.doc(1);
        window.RichTextBox1.setText("a\r\nb");
        const std::string path = s.docs + "/out.htm";
        s.driver.answerDialog(DialogAnswer::save(path));
        s.choose(window, c.item);
        EXPECT_EQ(read(path), c.bytes);
        const forms::CommonDialog& cd = s.mdi().CommonDialog1;
        EXPECT_EQ(cd.DialogTitle, c.title);
        EXPECT_TRUE(cd.Flags & forms::cdl::OverwritePrompt);
        const bool export_ = std::string(c.item) != "FileSaveAs";
        // An export renames nothing, clears nothing and lists nothing.
        EXPECT_EQ(window.caption(), export_ ? "Untitled:1" : path);
        EXPECT_EQ(s.modified(1), export_ ? True : 0);
        EXPECT_EQ(s.stored("Startup", "RecentFile1", "Not Used"), export_ ? "Not Used" : path);
        if (export_) {
            EXPECT_EQ(cd.Filter, "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Files (*.htm, *.html)|*.htm;*.html");
            // FilterIndex counts from one, so 3 is the third pair of description and pattern, the
            // HTML files.
            EXPECT_EQ(cd.FilterIndex, 3);
        }
    }
}

TEST_F(FilesTest, OpeningConvertsLineEndsOnlyThroughTheMacAndUnixItems) {
    // The UNIX item puts a CR before each LF and the Mac item an LF after each CR, without looking
    // whether the pair is already complete. A file with CR LF therefore gets CR CR LF from the one
    // and CR LF LF from the other. Plain Open converts nothing, so a lone LF stays alone.
    struct Case { const char* stored; const char* item; const char* shown; };
    const Case cases[] = {
        {"a\r\nb", "FileOpen", "a\r\nb"},          {"a\r\nb", "mnuOpenUNIX", "a\r\r\nb"},
        {"a\r\nb", "mnuOpenMac", "a\r\n\nb"},      {"a\nb", "FileOpen", "a\nb"},
        {"a\nb", "mnuOpenUNIX", "a\r\nb"},         {"a\rb", "mnuOpenMac", "a\r\nb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " of " + c.stored);
        Session s;
        const std::string path = s.file("page.htm", c.stored);
        s.startQuiet();
        s.driver.answerDialog(DialogAnswer::open(path));
        s.choose(s.doc(1), c.item);
        // Window 1 is the untitled document of the start, so the opened file is window 2.
        ASSERT_EQ(s.openWindows(), 2);
        ui::Form2& opened = *s.active();
        EXPECT_EQ(opened.RichTextBox1.text(), c.shown);
        EXPECT_EQ(opened.caption(), path);
        EXPECT_EQ(s.modified(2), 0);
        EXPECT_EQ(opened.windowState(), 2);
        EXPECT_EQ(s.app->settings.WorkingFolder, s.docs + "/");
        EXPECT_EQ(s.stored("Startup", "RecentFile1"), path);
    }
}

TEST_F(FilesTest, SavingATextThatEndsInALineEndAddsAnotherAndKeepsTheOldFileUntilDone) {
    const std::string page = file("page.htm", "<P>one</P>\r\n");
    // A page given at the start opens as window 2. Its caret is at the beginning, which is why the
    // typed x lands before the text.
    startQuiet({page});
    ui::Form2& w = doc(2);
    driver.type(w.RichTextBox1, "x");
    choose(w, "FileSave");
    // The first CR LF belongs to the text and the second is added by the save, which does not look
    // whether the text already ends in one.
    EXPECT_EQ(read(page), "x<P>one</P>\r\n\r\n");
    EXPECT_EQ(modified(2), 0);
    // No temporary file is left beside it.
    int files = 0;
    // Counting the regular files in the folder finds a leftover under whatever name it was
    // written.
    for (auto& e : std::filesystem::directory_iterator(docs)) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);
}

TEST_F(FilesTest, AWindows1252FileShowsItsLettersAndSavesBackInItsOwnBytes) {
    // The bytes are Windows-1252, while the text box holds UTF-8. The byte 80 is the euro sign and
    // takes three bytes there. The byte 81 has no letter in the code page, but it is kept as the
    // control character U+0081, so that it too can be written back.
    const std::string page = file("latin.htm", "<P>caf\xe9 na\xefve \x80 \x81</P>");
    startQuiet({page});
    ui::Form2& w = doc(2);
    EXPECT_EQ(w.RichTextBox1.text(), "<P>caf\xc3\xa9 na\xc3\xafve \xe2\x82\xac \xc2\x81</P>");
    choose(w, "FileSave");
    EXPECT_EQ(read(page), "<P>caf\xe9 na\xefve \x80 \x81</P>\r\n");
    // A letter the old code page cannot hold: the file becomes UTF-8 rather than lose it.
    w.RichTextBox1.setSelStart(0);
    // This is a capital omega in UTF-8. One such letter changes the encoding of the whole file, so
    // the letters that were single bytes before are now written as two or three.
    w.RichTextBox1.setSelText("\xce\xa9");
    choose(w, "FileSave");
    EXPECT_EQ(read(page), "\xce\xa9<P>caf\xc3\xa9 na\xc3\xafve \xe2\x82\xac \xc2\x81</P>\r\n");
    // The window remembers the new encoding.
    EXPECT_EQ(w.fileEncoding, base::Encoding::Utf8);
}

TEST_F(FilesTest, ABinaryFileAndAFiftyMegabyteFileOpenWithoutHarm) {
    // The length is given because the data holds zero bytes, and a string built from the bare
    // literal would end at the first of them.
    std::string binary("GIF89a\x01\x00\x00\xff\xfe<", 12);
    const std::string pic = file("pic.gif", binary);
    std::string big;
    const std::string line = "<TR><TD>cell</TD><TD><A HREF=\"x.htm\">link</A></TD></TR>\r\n";
    big.reserve(50u << 20);
    while (big.size() < (50u << 20)) big += line;
    const std::string huge = file("huge.htm", big);
    startQuiet();
    OpenDocument(*app, pic);
    ASSERT_EQ(openWindows(), 2);
    // The text box holds UTF-8, in which the bytes ff and fe take two bytes each, so the 12 bytes
    // of the file become 14.
    EXPECT_EQ(doc(2).RichTextBox1.text().size(), base::cp1252ToUtf8(binary).size());
    choose(doc(2), "FileSave");
    EXPECT_EQ(read(pic), binary + "\r\n");   // every byte comes back

    const auto start = std::chrono::steady_clock::now();
    OpenDocument(*app, huge);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(openWindows(), 3);
    // The page is plain ASCII with CR LF line ends, so its size in the text box equals its size on
    // disk.
    EXPECT_EQ(doc(3).RichTextBox1.text().size(), big.size());
    EXPECT_LT(seconds, 60.0);   // no hang, even in a sanitizer build
    EXPECT_TRUE(driver.messages().empty());
}

// --- failures

TEST_F(FilesTest, FilesThatCannotBeOpenedAreReportedWithTheirNumberAndNoWindow) {
    std::filesystem::create_directories(docs + "/folder");
    startQuiet();
    struct Case { std::function<void()> open; std::string prompt; };
    const std::string missing = docs + "/missing.htm";
    const std::string folder = docs + "/folder";
    // OpenDocument puts the error number before its message, 53 for a missing file and 75 for a
    // folder. The Mac and UNIX items give the same message without a number.
    const Case cases[] = {
        {[&] { OpenDocument(*app, missing); }, " 53 Can't open file: " + missing},
        {[&] { OpenDocument(*app, folder); }, " 75 Can't open file: " + folder},
        {[&] { OpenMacFile(*app, missing); }, "Can't open file: " + missing},
        {[&] { OpenUnixFile(*app, folder); }, "Can't open file: " + folder},
    };
    // The driver keeps the messages of all cases, so n grows with them and each failure must add
    // exactly one.
    std::size_t n = 0;
    for (const Case& c : cases) {
        driver.answerMsgBox(mb::OK);
        c.open();
        ASSERT_EQ(driver.messages().size(), ++n);
        EXPECT_EQ(driver.messages().back().prompt, c.prompt);
        EXPECT_EQ(driver.messages().back().title, "Ardentine 97");
        EXPECT_EQ(openWindows(), 1);
    }
}

TEST_F(FilesTest, AFolderThatCannotBeReadIsReportedAsPermissionDenied) {
    // Permission bits do not stop the administrator, so for that user the page would simply open
    // and there would be no message to check.
    if (::geteuid() == 0) GTEST_SKIP() << "the administrator reads every folder";
    std::filesystem::create_directories(docs + "/closed");
    const std::string page = file("closed/page.htm", "x");
    ::chmod((docs + "/closed").c_str(), 0);
    startQuiet();
    driver.answerMsgBox(mb::OK);
    // The folder gets its permissions back directly after this call and before the first
    // assertion, because a failed ASSERT leaves the function at once and would leave the folder
    // closed.
    OpenDocument(*app, page);
    ::chmod((docs + "/closed").c_str(), 0755);
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].prompt, " 70 Can't open file: " + page);
}

TEST_F(FilesTest, SavingOverAReadOnlyFileChangesNothingAndSaysWhy) {
    const std::string page = file("page.htm", "old");
    const std::string locked = file("locked.htm", "locked text");
    ::chmod(locked.c_str(), 0444);
    startQuiet({page});
    ui::Form2& w = doc(2);
    driver.type(w.RichTextBox1, "new ");
    // A read-only target has its own wording after the error line, different from the text for a
    // folder or a full disk further down.
    const std::string readOnly = "Error#  75: Path/File access error\r\nRead-only file.  File not saved.";

    // Save As onto the read-only file: the window keeps its name and stays modified.
    driver.answerDialog(DialogAnswer::save(locked));
    driver.answerMsgBox(mb::OK);
    choose(w, "FileSaveAs");
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].prompt, readOnly);
    EXPECT_EQ(driver.messages()[0].icon, mb::Exclamation);
    EXPECT_EQ(driver.messages()[0].title, "Ardentine 97");
    EXPECT_EQ(w.caption(), page);
    EXPECT_EQ(modified(2), True);
    EXPECT_EQ(read(locked), "locked text");
    // Without a fallback, stored returns <missing> for a key that is not there. Neither the page
    // opened at the start nor the failed save has written one.
    EXPECT_EQ(stored("Startup", "RecentFile1"), "<missing>");   // nothing listed
}

TEST_F(FilesTest, ASaveThatCannotBeWrittenKeepsTheOldFileCaptionAndModifiedFlag) {
    const std::string page = file("page.htm", "old");
    startQuiet({page});
    ui::Form2& w = doc(2);
    // The page is made read-only only after it has been opened and edited, so the failure comes
    // from a plain Save to the window's own file.
    driver.type(w.RichTextBox1, "new ");
    ::chmod(page.c_str(), 0444);
    driver.answerMsgBox(mb::OK);
    choose(w, "FileSave");
    ::chmod(page.c_str(), 0644);
    EXPECT_EQ(read(page), "old");
    EXPECT_EQ(w.caption(), page);
    EXPECT_EQ(modified(2), True);

    // A folder that is gone: the message of the error, caption and flag kept.
    const std::string lost = docs + "/gone/page.htm";
    // Here the folder itself is missing, which is error 76 and not the read-only message. The
    // window must not take the new name, or the next Save would go to a place that does not exist.
    driver.answerDialog(DialogAnswer::save(lost));
    driver.answerMsgBox(mb::OK);
    choose(w, "FileSaveAs");
    ASSERT_EQ(driver.messages().size(), 2u);
    EXPECT_EQ(driver.messages()[1].prompt, "Error#  76: Path not found");
    EXPECT_EQ(driver.messages()[1].icon, mb::Exclamation);
    EXPECT_EQ(w.caption(), page);
    EXPECT_EQ(modified(2), True);
}

TEST_F(FilesTest, AFileChangedByAnotherProgramIsNotOverwrittenWithoutAsking) {
    const std::string page = file("page.htm", "old");
    startQuiet({page});
    ui::Form2& w = doc(2);
    driver.type(w.RichTextBox1, "mine ");
    // This writes to the same path behind the editor's back, after the window has read the old
    // text.
    file("page.htm", "theirs, a longer text");   // another program writes the file meanwhile
    const std::string question = page + "\r\n\r\nThis file has been changed by another program since it was "
                                        "opened or saved.  Replace it with this document?";
    // The answer No must leave both sides alone: the other program's text stays in the file, and
    // the document stays modified so that the user's edit still counts as unsaved.
    driver.answerMsgBox(mb::No);
    choose(w, "FileSave");
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].prompt, question);
    EXPECT_EQ(driver.messages()[0].buttons, mb::YesNo);
    EXPECT_EQ(driver.messages()[0].icon, mb::Exclamation);
    EXPECT_EQ(read(page), "theirs, a longer text");
    EXPECT_EQ(modified(2), True);

    driver.answerMsgBox(mb::Yes);
    choose(w, "FileSave");
    // Yes replaces the whole file with the window's text. Nothing of the other program's version
    // is merged in.
    EXPECT_EQ(read(page), "mine old\r\n");
    EXPECT_EQ(modified(2), 0);
    // The document's own save is no change by another program.
    driver.type(w.RichTextBox1, "x");
    choose(w, "FileSave");
    // No answer is queued for this save, and the count stays at the two questions asked before.
    // This shows that a save also renews what the editor knows about the file.
    EXPECT_EQ(driver.messages().size(), 2u);
    // The caret is still behind the typed word, so x lands before old. There is only one CR LF at
    // the end because the save adds it to the file and not to the text in the window.
    EXPECT_EQ(read(page), "mine xold\r\n");
}

TEST_F(FilesTest, FailuresThatAreNotAReadOnlyFileSayWhatHappened) {
    startQuiet();
    doc(1).RichTextBox1.setText("text");
    const std::string folder = docs + "/page.htm";
    // A folder takes the name that the document is to be saved under, so the path exists but
    // cannot be replaced by a file. The message has an extra line with that reason.
    std::filesystem::create_directories(folder);
    driver.answerDialog(DialogAnswer::save(folder));
    driver.answerMsgBox(mb::OK);
    choose(doc(1), "FileSaveAs");
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].prompt,
              "Error#  75: Path/File access error\r\na folder of that name stands in place of the file.\r\nFile not saved.");

    // A full disk during an export is no failure to open the file.
    const std::string disk = docs + "/disk";
    std::filesystem::create_directories(disk);
    // The text of 64 KB cannot fit on the disk of 16 KB, so the export can create its file but
    // fails while writing. If such a disk cannot be mounted, the result is empty and the rest is
    // skipped.
    auto out = testutil::runInChild({.smallDiskAt = disk, .smallDiskBytes = 16 * 1024}, [&] {
        doc(1).RichTextBox1.setText(std::string(64 * 1024, 'x'));
        driver.answerDialog(DialogAnswer::save(disk + "/out.htm"));
        driver.answerMsgBox(mb::OK);
        choose(doc(1), "mnuUNIXsave");
        const auto& m = driver.messages().back();
        // The prompt, the title and whether the file exists travel back as one string, which is
        // compared outside the child. The final 0 means that no partly written file stays behind.
        return m.prompt + "|" + m.title + "|" + std::to_string(std::filesystem::exists(disk + "/out.htm"));
    });
    if (!out) GTEST_SKIP() << "cannot mount a small disk here";
    EXPECT_EQ(*out, "Error#  61: Disk full\r\nNo space left on device.\r\nFile not saved.|Ardentine 97|0");
}

TEST_F(FilesTest, AnExportThatCannotBeCreatedSaysSo) {
    startQuiet();
    doc(1).RichTextBox1.setText("a\r\nb");
    // When an export cannot create its file, it shows a general message titled Open Error, not the
    // numbered error that Save As gives for a missing folder.
    for (const char* item : {"mnuMacSave", "mnuUNIXsave"}) {
        SCOPED_TRACE(item);
        driver.answerDialog(DialogAnswer::save(docs + "/no such folder/out.htm"));
        driver.answerMsgBox(mb::OK);
        choose(doc(1), item);
        ASSERT_FALSE(driver.messages().empty());
        const auto& m = driver.messages().back();
        EXPECT_EQ(m.prompt, "Error encountered while trying to open file.");
        EXPECT_EQ(m.title, "Open Error");
        EXPECT_EQ(m.icon, mb::Exclamation);
    }
    // Cancel is silent.
    driver.answerDialog(DialogAnswer::cancelled(forms::DialogKind::Save));
    choose(doc(1), "mnuMacSave");
    // The two messages are those of the loop above, so the cancelled dialog has added none.
    EXPECT_EQ(driver.messages().size(), 2u);
}

// --- Insert File

TEST_F(FilesTest, InsertFilePutsTheFileAtTheCaretAndRefusesWhatIsNoText) {
    const std::string part = file("part.htm", "<B>bold</B>");
    const std::string latin = file("latin.txt", "\xe9t\xe9");
    // The length of 6 keeps the zero bytes in the data. Insert File refuses binary data, whereas
    // Open shows a binary file in a window.
    const std::string pic = file("pic.gif", std::string("GIF\0\0\x01", 6));
    const std::string big = docs + "/big.txt";
    { std::ofstream(big) << "x"; }
    std::filesystem::resize_file(big, base::kDefaultMaxFileSize + 1);   // sparse: no real 64 MB written
    startQuiet();
    ui::Form2& w = doc(1);
    w.RichTextBox1.setText("<P></P>");
    // Setting the text marks the document as modified. The flag is cleared by hand, so that the
    // check further down proves that the insertion itself sets it.
    app->documentWindows.state(1).IsModified = 0;
    w.RichTextBox1.setSelStart(3);
    chooseWithFile("FileInsert", DialogAnswer::open(part));
    EXPECT_EQ(w.RichTextBox1.text(), "<P><B>bold</B></P>");
    // The caret moves behind the inserted text: it stood at 3 and the part is 11 characters long,
    // which gives 14. The next file is inserted there.
    EXPECT_EQ(w.RichTextBox1.selStart(), 14u);
    EXPECT_EQ(modified(1), True);
    EXPECT_EQ(mdi().CommonDialog1.DialogTitle, "Insert File...");
    chooseWithFile("FileInsert", DialogAnswer::open(latin));
    // The inserted file is converted as an opened one is: its single Windows-1252 bytes arrive as
    // two-byte UTF-8 letters.
    EXPECT_EQ(w.RichTextBox1.text(), "<P><B>bold</B>\xc3\xa9t\xc3\xa9</P>");

    // A missing file and Cancel: nothing, silently.
    chooseWithFile("FileInsert", DialogAnswer::open(docs + "/missing.htm"));
    chooseWithFile("FileInsert", DialogAnswer::cancelled(forms::DialogKind::Open));
    EXPECT_TRUE(driver.messages().empty());
    // A binary file and one too large to read: the message, and the text stays.
    for (const std::string& bad : {pic, big}) {
        driver.answerMsgBox(mb::OK);
        chooseWithFile("FileInsert", DialogAnswer::open(bad));
    }
    // The list holds all messages since the start, so two equal entries also prove that the
    // missing file and the cancelled dialog stayed silent.
    EXPECT_EQ(prompts(), std::vector<std::string>(2, "Error encountered while trying to open file.  File could be "
                                                     "too large or not a text file."));
    EXPECT_EQ(driver.messages()[0].title, "Open Error");
    EXPECT_EQ(w.RichTextBox1.text(), "<P><B>bold</B>\xc3\xa9t\xc3\xa9</P>");
}

// --- templates

TEST_F(FilesTest, ATemplateOpensAsANewUntitledDocumentThatAsksForANameOnSave) {
    startQuiet();
    const std::string folder = app->path();
    bool listed = false;
    // The handler must be set before the menu item is chosen, because the dialog is modal and runs
    // inside that call. What it finds is kept in listed and checked after the dialog has closed.
    driver.onModal<ui::Templates>([&](ui::Templates& t) {
        EXPECT_EQ(t.caption(), "Templates");
        EXPECT_EQ(t.File1.path(), folder);
        listed = t.File1.findString("Basic Page.adt") >= 0 && t.File1.findString("Contact Form.adt") >= 0;
        driver.select(t.File1, t.File1.findString("Basic Page.adt"));
        driver.click(t.Command1);
    });
    choose(doc(1), "mnuNewFile");
    EXPECT_TRUE(listed);
    ASSERT_EQ(openWindows(), 2);
    ui::Form2& w = doc(2);
    EXPECT_EQ(w.caption(), "Untitled:2");
    // The expected text is read from the template itself, so a change to the template's wording
    // does not break this check.
    EXPECT_EQ(w.RichTextBox1.text(), base::readTextFile(folder + "/Basic Page.adt").text);
    EXPECT_EQ(modified(2), 0);
    // The file panel does remember the template's path, though the window's caption and the recent
    // files do not show it.
    EXPECT_EQ(app->filePanel.SelectedFilePath, folder + "/Basic Page.adt");
    EXPECT_EQ(stored("Startup", "RecentFile1", "Not Used"), "Not Used");
    EXPECT_FALSE(app->Templates.loaded());
    // Save asks for a name.
    const std::string saved = docs + "/mine.htm";
    // For an untitled document the plain Save item opens the Save dialog, so an answer has to be
    // waiting. Afterwards the window carries the chosen path.
    driver.answerDialog(DialogAnswer::save(saved));
    choose(w, "FileSave");
    EXPECT_EQ(w.caption(), saved);
}

TEST_F(FilesTest, TheTemplateTestLooksAtTheLastThreeLettersWhateverTheirCase) {
    struct Case { const char* name; bool untitled; };
    // No dot is needed: cadt counts as a template because its last three letters are adt. The name
    // d.adt.htm ends in htm, and the last three characters of e.ad are .ad, so both open under
    // their own path.
    const Case cases[] = {{"a.ADT", true}, {"b.Adt", true}, {"cadt", true}, {"d.adt.htm", false}, {"e.ad", false}};
    startQuiet();
    int slot = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = file(c.name, "t");
        OpenDocument(*app, path);
        // Window 1 is already open, so the first file takes number 2. The third file, cadt, is
        // therefore expected as Untitled:4.
        ++slot;
        EXPECT_EQ(active()->caption(), c.untitled ? "Untitled:" + std::to_string(slot) : path);
    }
}

TEST_F(FilesTest, TemplatesOkWithNothingChosenReportsTheFolderAndCancelDoesNothing) {
    store("Miscellaneous", "StartNewDoc", "0");   // the main window's own "&New..."
    startQuiet();
    driver.onModal<ui::Templates>([&](ui::Templates& t) { driver.click(t.Command2); });
    driver.chooseMenu(mdi(), "mnuNewFile");
    EXPECT_EQ(openWindows(), 0);
    // With nothing selected, the name after the folder and its slash is empty. The path is then
    // the folder itself, which fails with error 75 like any folder given to OpenDocument.
    driver.onModal<ui::Templates>([&](ui::Templates& t) { driver.click(t.Command1); });
    driver.answerMsgBox(mb::OK);
    driver.chooseMenu(mdi(), "mnuNewFile");
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].prompt, " 75 Can't open file: " + app->path() + "/");
    EXPECT_FALSE(app->Templates.loaded());
    EXPECT_EQ(openWindows(), 0);
}

// --- the Open dialog

TEST_F(FilesTest, TheOpenDialogOffersItsFiltersAndOpensSeveralPagesAtOnce) {
    const std::string a = file("a.htm", "A");
    const std::string b = file("b.htm", "B");
    startQuiet();
    // One answer with two paths stands for a multiple selection. Each path gets a window of its
    // own, in the order of the selection.
    driver.answerDialog(DialogAnswer::openMany({a, b}));
    choose(doc(1), "FileOpen");
    const forms::CommonDialog& cd = mdi().CommonDialog1;
    EXPECT_EQ(cd.DialogTitle, "Open");
    EXPECT_EQ(cd.Filter,
              "All Files (*.*)|*.*|HTML Files (*.htm, *.html, *.shtml)|*.htm;*.html;*.shtml|CGI Files (*.cgi, *.pl)|"
              "*.cgi;*.pl|Cold Fusion Files (*.cfm)|*.cfm|Text Files (*.txt)|*.txt|Ardentine Template (*.adt)|*.adt");
    EXPECT_EQ(cd.FilterIndex, 2);
    EXPECT_EQ(cd.InitDir, docs);
    EXPECT_EQ(cd.Flags & forms::cdl::AllowMultiselect, 0);   // given back to the next user
    ASSERT_EQ(openWindows(), 3);
    EXPECT_EQ(doc(2).caption(), a);
    EXPECT_EQ(doc(3).caption(), b);
    // The files enter the list one after the other, each at the top, so b, which was opened last,
    // comes first.
    EXPECT_EQ(storedRecent(), (std::vector<std::string>{b, a, "Not Used", "Not Used"}));
    EXPECT_EQ(app->settings.WorkingFolder, docs + "/");
    // Cancel opens nothing.
    driver.answerDialog(DialogAnswer::cancelled(forms::DialogKind::Open));
    choose(doc(3), "FileOpen");
    EXPECT_EQ(openWindows(), 3);
}

// --- recent files

TEST_F(FilesTest, RecentFilesKeepTheLastFourNewestFirstInEveryFileMenu) {
    std::vector<std::string> pages;
    for (const char* name : {"1.htm", "2.htm", "3.htm", "4.htm", "5.htm"}) pages.push_back(file(name, name));
    startQuiet();
    // Five files go through a list of four places, so the first one, 1.htm, drops out.
    for (const std::string& p : pages) chooseWithFile("FileOpen", DialogAnswer::open(p));
    const std::vector<std::string> newest{pages[4], pages[3], pages[2], pages[1]};
    EXPECT_EQ(storedRecent(), newest);
    EXPECT_EQ(recentMenu(mdi().mnuRecentFile), newest);
    EXPECT_TRUE(mdi().mnuRecentFile[0]->visible());
    EXPECT_EQ(recentMenu(active()->mnuRecentFile), newest);
    // Opening a listed file again, by the dialog or by its menu item, moves nothing.
    chooseWithFile("FileOpen", DialogAnswer::open(pages[2]));
    // The pages were opened as windows 2 to 6, so the third page is window 4. Opening it again
    // makes another window and leaves this one as it was.
    EXPECT_EQ(doc(4).caption(), pages[2]);   // the same file twice: two windows
    EXPECT_EQ(active()->caption(), pages[2]);
    EXPECT_NE(active(), &doc(4));
    // Item 4 is the oldest file still listed, 2.htm. Choosing it must not bring it to the top.
    chooseRecent(4);
    EXPECT_EQ(active()->caption(), pages[1]);
    EXPECT_EQ(storedRecent(), newest);
    EXPECT_EQ(app->settings.WorkingFolder, docs + "/");
}

TEST_F(FilesTest, RecentFilesCountLetterCaseAndKeepAFileThatIsGone) {
    // The two names differ only in case and must be two files, so the folder has to lie on a file
    // system that tells case apart.
    const std::string lower = file("page.htm", "l");
    const std::string upper = file("PAGE.htm", "u");
    startQuiet();
    chooseWithFile("FileOpen", DialogAnswer::open(lower));
    chooseWithFile("FileOpen", DialogAnswer::open(upper));
    EXPECT_EQ(storedRecent(), (std::vector<std::string>{upper, lower, "Not Used", "Not Used"}));
    std::filesystem::remove(lower);
    driver.answerMsgBox(mb::OK);
    chooseRecent(2);
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].prompt, " 53 Can't open file: " + lower);
    // The failed open leaves the list as it was, so the entry works again if the file comes back.
    EXPECT_EQ(storedRecent(), (std::vector<std::string>{upper, lower, "Not Used", "Not Used"}));
}

// --- favourite URLs

TEST_F(FilesTest, TheSixteenthFavouriteUrlPushesOutTheOldest) {
    startQuiet();
    for (int n = 1; n <= 16; ++n) AddToFavoriteUrls(*app, "http://example.org/" + std::to_string(n));
    for (int n = 1; n <= 15; ++n) {
        // The newest URL is first, so place n holds number 17 - n: place 1 has 16, place 15 has 2,
        // and number 1 is gone.
        const std::string expected = "http://example.org/" + std::to_string(17 - n);
        EXPECT_EQ(stored("Favorite URLs", "URL" + std::to_string(n)), expected);
        // The list in memory is indexed from 1 like the stored keys, and both must hold the same
        // order.
        EXPECT_EQ(app->settings.FavoriteUrls[static_cast<std::size_t>(n)], expected);
    }
    EXPECT_EQ(stored("Favorite URLs", "URL16"), "<missing>");
    // A stored URL keeps its place; letter case makes another.
    AddToFavoriteUrls(*app, "http://example.org/10");
    EXPECT_EQ(stored("Favorite URLs", "URL1"), "http://example.org/16");
    // The comparison is exact, so the same address with HTTP in capitals is a new entry. It goes
    // to the top and moves number 16 to the second place.
    AddToFavoriteUrls(*app, "HTTP://example.org/10");
    EXPECT_EQ(stored("Favorite URLs", "URL1"), "HTTP://example.org/10");
    EXPECT_EQ(stored("Favorite URLs", "URL2"), "http://example.org/16");
}

TEST_F(FilesTest, AnEmptyUrlOrABareHttpIsNeverAFavourite) {
    startQuiet();
    // The list is filled to its last place on purpose. An entry added by mistake would then show
    // at both ends: URL1 would change, and number 1 would be pushed out of URL15.
    for (int n = 1; n <= 15; ++n) AddToFavoriteUrls(*app, "http://example.org/" + std::to_string(n));
    AddToFavoriteUrls(*app, "");
    AddToFavoriteUrls(*app, "http://");
    EXPECT_EQ(stored("Favorite URLs", "URL1"), "http://example.org/15");
    EXPECT_EQ(stored("Favorite URLs", "URL15"), "http://example.org/1");
    EXPECT_TRUE(IsFavoriteUrl(*app, "http://example.org/1"));
    EXPECT_FALSE(IsFavoriteUrl(*app, "http://example.org/16"));
}

} // namespace
} // namespace ardentine::testing
