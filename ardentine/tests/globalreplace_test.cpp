// Global Find and Replace over a temporary folder, driven through its modal dialog with the clock
// fixed: the report file's exact bytes, the rows of the Report tab, the files written back (and
// those left alone, date included), every message, and bad input among the selected files.
#include "fixture.h"

#include <sys/stat.h>
#include "ardentine/editor/findreplace.h"
#include "ardentine/editor/globalreplace.h"

namespace ardentine::testing {
namespace {

namespace fs = std::filesystem;
// Eighty-two characters: the report is compared byte for byte, so the length of this rule counts
// as much as the text around it.
const std::string Stars(82, '*');
// Expected as the last prompt of a find run. A replace run ends without it, which is why the
// replace tests queue one answer fewer.
constexpr const char* FindComplete =
    "Search for text in all files is complete.\r\n\r\nYou can view the Find results by clicking on the 'Report' tab.";

class GlobalReplaceTest : public ArdentineTest {
protected:
    // The setting is stored before the program starts. Starting is left to each test or to a
    // derived SetUp, so that files can be laid down in the folder first.
    void SetUp() override { store("Miscellaneous", "BlankNewDoc", "1"); }

    struct Row { std::string count, path; };
    // Tests fill this by position: replace, find, with, matchCase, select, removeAfterListing. A
    // new member in the middle would shift the meaning of every call.
    struct Run {
        bool replace = true;
        std::string find, with;
        bool matchCase = false;
        // A name that is not in the list selects nothing, so {"none-such"} stands for an empty
        // selection, which {} cannot express.
        std::vector<std::string> select;    // file names; empty: every file listed
        // Deleted between selecting and running: the dialog still lists the file but can no longer
        // open it.
        std::vector<std::string> removeAfterListing;
    };

    // Opens the dialog from the document window's menu, fills it in, runs it and reads the rows
    // from its Report tab before pressing "&Done".
    std::vector<Row> runGlobal(const Run& run) {
        // Filled by reference inside the modal handler. choose() comes back after the dialog has
        // closed, so the rows are complete when they are returned; header and headerWidth are set
        // on the way.
        std::vector<Row> rows;
        driver.onModal<ui::GlobalReplace>([&](ui::GlobalReplace& g) {
            EXPECT_EQ(g.caption(), "Global Find and Replace");
            EXPECT_EQ(g.Dir1.path(), docs);
            EXPECT_EQ(g.File1.pattern(), "*.html;*.htm");
            EXPECT_EQ(g.Command2.caption(), "&Cancel");
            driver.type(g.Text1, run.find);
            driver.type(g.Text2, run.with);
            // One click, so the box is expected to be clear when the dialog opens.
            if (run.matchCase) driver.click(g.chkCase);
            // The file list counts from 0, while the report rows further down count from 1.
            for (int i = 0; i < g.File1.listCount(); ++i) {
                const std::string name = g.File1.list(i);
                bool wanted = run.select.empty() ||
                              std::find(run.select.begin(), run.select.end(), name) != run.select.end();
                if (wanted) g.File1.userSelect(i, true);   // Ctrl+click
            }
            for (const std::string& name : run.removeAfterListing) fs::remove(docs + "/" + name);
            // Command1 replaces and Command3 only counts. The whole run takes place inside this
            // click, so message box answers must be queued before runGlobal is called.
            driver.click(run.replace ? g.Command1 : g.Command3);
            EXPECT_EQ(g.Command2.caption(), "&Done");
            EXPECT_TRUE(g.Picture1(0).visible());
            // Tabs count from 1 and the picture pages from 0: tab 2 shows Picture1(1) and hides
            // Picture1(0).
            driver.selectTab(g.TabStrip1, 2);
            EXPECT_TRUE(g.Picture1(1).visible());
            EXPECT_FALSE(g.Picture1(0).visible());
            header = g.ListView1.columns().at(0).text;
            headerWidth = g.ListView1.columns().at(0).width;
            // The first column holds the count or the reason a file was skipped, and sub-item 1
            // the full path. They must be read before the dialog unloads.
            for (int i = 1; i <= g.ListView1.itemCount(); ++i) rows.push_back({g.ListView1.item(i).text, g.ListView1.subItem(i, 1)});
            driver.click(g.Command4);
        });
        // The handler has to be registered first, because the dialog opens and runs inside this
        // call.
        choose(*active(), "mnuGlobalReplace");
        EXPECT_FALSE(app->GlobalReplace.loaded());
        return rows;
    }

    std::string path(const std::string& name) { return docs + "/" + name; }
    std::string report() { return read(path(GlobalReportFileName)); }
    // Every line ends in CR LF. The two leading line ends belong to the header itself, so a report
    // appended to an older one is set apart from it. The date and time are those of the fixed
    // clock.
    std::string reportHeader(const std::string& find, const std::string& with) {
        return "\r\n\r\n" + Stars + "\r\n" + "GLOBAL REPLACE REPORT FOR Friday, Dec 25 1998 at 07:05:09 PM\r\n" + Stars +
               "\r\n" + "REPLACE THIS TEXT: " + find + "\r\n" + "WITH THIS TEXT: " + with + "\r\n\r\n";
    }
    // Puts the file 24 * 400 = 9600 hours back, so that any later write shows as a newer date. The
    // time is read back because the file system may store it more coarsely than it was given, and
    // the tests compare for equality.
    static fs::file_time_type oldDate(const std::string& p) {
        const auto when = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
        fs::last_write_time(p, when);
        return fs::last_write_time(p);
    }
    // The texts in the order shown, which lets one comparison check their number, wording and
    // sequence.
    std::vector<std::string> prompts() {
        std::vector<std::string> out;
        for (const auto& m : driver.messages()) out.push_back(m.prompt);
        return out;
    }

    // Column heading and width of the latest runGlobal call; they differ between finding and
    // replacing.
    std::string header;
    int headerWidth = 0;
};

// The folder of the brief: a normal file, one of 64001 bytes, an empty one, one that cannot be
// opened any more, and one without the find text.
class GlobalFolderTest : public GlobalReplaceTest {
protected:
    // Dates are set after the contents are written, since writing would renew them, and the
    // program starts last, when the folder is complete.
    void SetUp() override {
        GlobalReplaceTest::SetUp();
        file("a.htm", "<B>one</B> and <b>two</b>\r\n");
        // 63998 filler bytes plus the 3 of the find text make 64001. The match at the very end
        // would show in the contents if the file were processed after all.
        bigText = std::string(64001 - 3, 'x') + "<b>";
        file("big.htm", bigText);
        file("empty.htm", "");
        file("gone.htm", "<b>lost</b>");
        file("plain.html", "<P>nothing to see</P>");
        // Contains the find text but does not fit the pattern *.html;*.htm, so it must stay out of
        // the list and unchanged.
        file("notes.txt", "<b>not html</b>");
        plainDate = oldDate(path("plain.html"));
        bigDate = oldDate(path("big.htm"));
        startQuiet();
    }
    std::string bigText;
    fs::file_time_type plainDate, bigDate;
};

TEST_F(GlobalFolderTest, ReplaceWritesBackOnlyChangedFilesAndReportsEveryFile) {
    // One answer for the file that is too large and one for the file that is gone.
    for (int i = 0; i < 2; ++i) driver.answerMsgBox(mb::OK);
    const auto rows = runGlobal({true, "<b>", "<STRONG>", false, {}, {"gone.htm"}});

    EXPECT_EQ(prompts(), (std::vector<std::string>{"Ardentine cannot open documents larger than 64K.",
                                                   "Can't open file: " + path("gone.htm")}));
    for (const auto& m : driver.messages()) {
        EXPECT_EQ(m.buttons, mb::OKOnly);
        EXPECT_EQ(m.title, "Ardentine 97");
    }
    ASSERT_EQ(rows.size(), 5u);
    // In list order, which is by name. Counts carry a leading blank. a.htm gives 2 because case is
    // ignored: <B> and <b> both match, but </b> does not.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {" 2", "a.htm"}, {"File too large", "big.htm"}, {" 0", "empty.htm"}, {"Can't open file", "gone.htm"},
        {" 0", "plain.html"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].count, expected[i].first);
        EXPECT_EQ(rows[i].path, path(expected[i].second));
    }
    EXPECT_EQ(header, "# of Instances Replaced");
    EXPECT_EQ(headerWidth, 1800);

    // The report file words things differently from the tab: big.htm has a plain 0 here but "File
    // too large" there, and gone.htm has a 0 with the reason in brackets after the path.
    EXPECT_EQ(report(), reportHeader("<b>", "<STRONG>") +
                            " 2   " + path("a.htm") + "\r\n" +
                            " 0   " + path("big.htm") + "\r\n" +
                            " 0   " + path("empty.htm") + "\r\n" +
                            " 0   " + path("gone.htm") + "   (can't open file)\r\n" +
                            " 0   " + path("plain.html") + "\r\n");
    // Replaced, and nothing added at the end.
    EXPECT_EQ(read(path("a.htm")), "<STRONG>one</B> and <STRONG>two</b>\r\n");
    // The others keep their bytes and their date.
    EXPECT_EQ(read(path("plain.html")), "<P>nothing to see</P>");
    // Equal bytes alone would not show that the file was left alone, since rewriting the same text
    // gives them too. The old date does.
    EXPECT_EQ(fs::last_write_time(path("plain.html")), plainDate);
    EXPECT_EQ(read(path("big.htm")), bigText);
    EXPECT_EQ(fs::last_write_time(path("big.htm")), bigDate);
    EXPECT_EQ(read(path("empty.htm")), "");
    EXPECT_EQ(read(path("notes.txt")), "<b>not html</b>");
    EXPECT_FALSE(fs::exists(path("gone.htm")));
    // What the run leaves in the shared find state: the folder with a closing slash, and both
    // counters back at 0 for the next search.
    EXPECT_EQ(app->findReplace.CurrentFolder, docs + "/");
    EXPECT_EQ(app->findReplace.ReplaceCount, 0);
    EXPECT_EQ(app->findReplace.SearchNotFound, 0);
}

TEST_F(GlobalFolderTest, FindCountsAndWritesNothing) {
    // The same two refusals as when replacing, plus the closing message.
    for (int i = 0; i < 3; ++i) driver.answerMsgBox(mb::OK);
    // The replacement text is filled in on purpose: a find run has to ignore it.
    const auto rows = runGlobal({false, "<b>", "<STRONG>", false, {}, {"gone.htm"}});
    EXPECT_EQ(prompts(), (std::vector<std::string>{"Ardentine cannot open documents larger than 64K.",
                                                   "Can't open file: " + path("gone.htm"), FindComplete}));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].count, " 2");
    EXPECT_EQ(rows[1].count, "File too large");
    EXPECT_EQ(rows[2].count, " 0");
    EXPECT_EQ(rows[3].count, "Can't open file");
    EXPECT_EQ(rows[4].count, " 0");
    EXPECT_EQ(header, "# of Instances Found");
    EXPECT_EQ(headerWidth, 1440);
    EXPECT_FALSE(fs::exists(path(GlobalReportFileName)));
    EXPECT_EQ(read(path("a.htm")), "<B>one</B> and <b>two</b>\r\n");
    EXPECT_EQ(fs::last_write_time(path("plain.html")), plainDate);
}

TEST_F(GlobalFolderTest, MatchCaseCountsOnlyTheSameLetterCaseAndEachRunAppendsItsReport) {
    // With case matched, <B> no longer counts, so one instance is replaced instead of two.
    runGlobal({true, "<b>", "<i>", true, {"a.htm"}, {}});
    EXPECT_EQ(read(path("a.htm")), "<B>one</B> and <i>two</b>\r\n");
    EXPECT_EQ(app->findReplace.MatchCase, 1);
    // Works on the result of the first run. a.htm has one "one" and plain.html none, so the second
    // report lists 1 and 0 below the first report, which stays in the file.
    runGlobal({true, "one", "1", false, {"a.htm", "plain.html"}, {}});
    EXPECT_EQ(read(path("a.htm")), "<B>1</B> and <i>two</b>\r\n");
    EXPECT_EQ(report(), reportHeader("<b>", "<i>") + " 1   " + path("a.htm") + "\r\n" +
                            reportHeader("one", "1") + " 1   " + path("a.htm") + "\r\n" + " 0   " +
                            path("plain.html") + "\r\n");
}

TEST_F(GlobalReplaceTest, TheHeaderIsWrittenAlsoWhenNoFileIsSelectedWithTheBoxesAsTyped) {
    startQuiet();
    // The find text holds a line break, which must reach the report as it stands, without being
    // cut or escaped.
    runGlobal({true, "two\r\nlines", "x", false, {"none-such"}, {}});
    EXPECT_EQ(report(), reportHeader("two\r\nlines", "x"));
}

TEST_F(GlobalReplaceTest, AnEmptyFindTextIsRefused) {
    file("a.htm", "abc");
    startQuiet();
    // Handled here rather than by runGlobal, which would press a run button that this test expects
    // to be disabled.
    driver.onModal<ui::GlobalReplace>([&](ui::GlobalReplace& g) {
        EXPECT_EQ(g.Text1.text(), "");
        EXPECT_FALSE(g.Command3.enabled());
        EXPECT_FALSE(g.Command1.enabled());
        driver.type(g.Text1, "b");
        EXPECT_TRUE(g.Command1.enabled());
        // Set from code instead of typed: the buttons must follow the text however it changes.
        g.Text1.setText("");
        EXPECT_FALSE(g.Command1.enabled());
        driver.click(g.Command2);
    });
    choose(*active(), "mnuGlobalReplace");
    EXPECT_EQ(read(path("a.htm")), "abc");
    EXPECT_FALSE(fs::exists(path(GlobalReportFileName)));
}

TEST_F(GlobalReplaceTest, TheFindBoxTakesTheEditorsSelection) {
    startQuiet();
    active()->RichTextBox1.setText("pick <HR> here");
    // Start 5, length 4: "pick " takes positions 0 to 4, so the selection is exactly <HR>.
    driver.selectText(active()->RichTextBox1, 5, 4);
    driver.onModal<ui::GlobalReplace>([&](ui::GlobalReplace& g) {
        EXPECT_EQ(g.Text1.text(), "<HR>");
        EXPECT_TRUE(g.Command1.enabled());
        driver.click(g.Command2);
    });
    choose(*active(), "mnuGlobalReplace");
}

// A binary file and a Windows-1252 file among the selected files: nothing outside the replaced
// text changes, and a text that the file's encoding cannot hold is not forced into it.
TEST_F(GlobalReplaceTest, BadInputIsNeverCorrupted) {
    // The length 9 is needed: built from the literal alone, the string would stop at the zero byte
    // after the first 3 characters.
    const std::string binary = std::string("<b>\0\x01\xff<b>", 9);
    file("bin.htm", binary);
    // The byte 0x81 has no character assigned in Windows-1252, yet it must come back unchanged
    // when the file is written.
    file("latin.htm", "caf\xe9 <b>x</b> \x80 \x81\r\n");
    // Left out of the first run, so it still has its find text for the second.
    file("latin2.htm", "na\xefve <b>y</b>");
    file("utf8.htm", "\xc3\xa9t\xc3\xa9 <b>z</b>");
    startQuiet();
    const auto rows = runGlobal({true, "<b>", "<strong>", false, {"bin.htm", "latin.htm", "utf8.htm"}, {}});
    ASSERT_EQ(rows.size(), 3u);
    // The binary file holds the find text twice and is still refused as a whole; the files after
    // it are processed.
    EXPECT_EQ(rows[0].count, "Binary file");
    EXPECT_EQ(rows[1].count, " 1");
    EXPECT_EQ(rows[2].count, " 1");
    EXPECT_EQ(read(path("bin.htm")), binary);
    EXPECT_EQ(read(path("latin.htm")), "caf\xe9 <strong>x</b> \x80 \x81\r\n");
    EXPECT_EQ(read(path("utf8.htm")), "\xc3\xa9t\xc3\xa9 <strong>z</b>");
    EXPECT_NE(report().find(" 0   " + path("bin.htm") + "   (binary file, not changed)\r\n"), std::string::npos);

    // A replacement with a character Windows-1252 has no place for.
    driver.answerMsgBox(mb::OK);
    // The replacement is an arrow in UTF-8. The byte 0xEF followed by "v" is not valid UTF-8, so
    // latin2.htm counts as Windows-1252, which has no arrow.
    const auto rows2 = runGlobal({true, "<b>", "\xe2\x86\x92", false, {"latin2.htm"}, {}});
    ASSERT_EQ(rows2.size(), 1u);
    EXPECT_EQ(rows2[0].count, globalrow::NotSaved);
    EXPECT_EQ(read(path("latin2.htm")), "na\xefve <b>y</b>");
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].icon, mb::Exclamation);
    EXPECT_NE(driver.messages()[0].prompt.find(path("latin2.htm")), std::string::npos);
    // The report keeps the number of instances found, 1, although nothing was saved; the reason
    // follows the path.
    EXPECT_NE(report().find(" 1   " + path("latin2.htm") + "   (not saved: "), std::string::npos);
}

TEST_F(GlobalReplaceTest, AReadOnlyFileIsNotReplacedAndTheReportSaysSo) {
    // The locked file comes first by name, so the second one shows that a refused save does not
    // end the run.
    file("locked.htm", "<b>keep</b>");
    file("open.htm", "<b>change</b>");
    ::chmod(path("locked.htm").c_str(), 0444);
    startQuiet();
    driver.answerMsgBox(mb::OK);
    const auto rows = runGlobal({true, "<b>", "<i>", false, {}, {}});
    EXPECT_EQ(prompts(), std::vector<std::string>{"Read only file.  Use Save As to save the file."});
    ASSERT_EQ(rows.size(), 2u);
    // The tab gives the refusal in place of the count, while the report file gives both.
    EXPECT_EQ(rows[0].count, globalrow::NotSaved);
    EXPECT_EQ(rows[1].count, " 1");
    EXPECT_EQ(read(path("locked.htm")), "<b>keep</b>");
    EXPECT_EQ(read(path("open.htm")), "<i>change</b>");
    EXPECT_EQ(report(), reportHeader("<b>", "<i>") + " 1   " + path("locked.htm") +
                            "   (not saved: Read only file)\r\n" + " 1   " + path("open.htm") + "\r\n");
    ::chmod(path("locked.htm").c_str(), 0644);
}

TEST_F(GlobalReplaceTest, AFileThatStartsWithTheFindTextAndAnEmptyReplacement) {
    // A match at the very start and two matches side by side. With an empty replacement the search
    // must go on at the place of the removed text; a step further would miss the second <b>.
    file("a.htm", "<b><b>x<b>");
    startQuiet();
    const auto rows = runGlobal({true, "<B>", "", false, {}, {}});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].count, " 3");
    EXPECT_EQ(read(path("a.htm")), "x");
}

TEST_F(GlobalReplaceTest, MoreThan501SelectedFilesAreAllHandled) {
    // Numbers from 1000 keep four digits, so order by name equals order by number and the last of
    // the 520 files is p1519.htm.
    for (int i = 0; i < 520; ++i) file("p" + std::to_string(1000 + i) + ".htm", "<b>" + std::to_string(i));
    startQuiet();
    // One answer, for the closing message: none of these files may raise a message of its own.
    driver.answerMsgBox(mb::OK);
    const auto rows = runGlobal({false, "<b>", "", false, {}, {}});
    ASSERT_EQ(rows.size(), 520u);
    EXPECT_EQ(rows.back().path, path("p1519.htm"));
    EXPECT_EQ(rows.back().count, " 1");
}

TEST_F(GlobalReplaceTest, ANewFolderListsItsHtmlFiles) {
    fs::create_directories(docs + "/sub");
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the program starts.
    std::ofstream(docs + "/sub/in.html") << "x";
    std::ofstream(docs + "/sub/skip.gif") << "x";
    startQuiet();
    driver.onModal<ui::GlobalReplace>([&](ui::GlobalReplace& g) {
        // Changing the folder in Dir1 must refresh File1 by itself, with the pattern still
        // applied: skip.gif stays out.
        g.Dir1.setPath(docs + "/sub");
        EXPECT_EQ(g.File1.path(), docs + "/sub");
        ASSERT_EQ(g.File1.listCount(), 1);
        EXPECT_EQ(g.File1.list(0), "in.html");
        driver.click(g.Command2);
    });
    choose(*active(), "mnuGlobalReplace");
}

} // namespace
} // namespace ardentine::testing
