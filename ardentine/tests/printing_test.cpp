// Printing: the question, the print dialog, the layout of pages on the recording printer (whose
// characters are 100 twips wide and lines 240 twips high at 10 points), fonts and colours, the
// window afterwards, and the printer's failures.
#include "fixture.h"

#include "ardentine/editor/printing.h"

namespace ardentine::testing {
namespace {

using forms::DialogKind;

constexpr const char* Question = "Do you want to print this entire HTML document?";

// A fromPage above 0 is what sets printRange, so the default arguments ask for the whole document,
// while printTo(2, 2) asks for page 2 alone.
DialogAnswer printTo(int fromPage = 0, int toPage = 0, int copies = 1, std::string file = {}) {
    DialogAnswer a;
    a.kind = DialogKind::Printer;
    a.fromPage = fromPage;
    a.toPage = toPage;
    a.printRange = fromPage > 0;
    a.copies = copies;
    a.printToFile = std::move(file);
    return a;
}

class PrintingTest : public ArdentineTest {
protected:
    // The tests call startQuiet themselves, after these values are stored, so a test can still
    // override one in between. With tag colouring off, a plain line is drawn in one format, and
    // size 10 gives the 100 by 240 twip characters that the expected positions are worked out
    // from.
    void SetUp() override {
        store("ColoredTags", "ColorTags", "off");
        store("Font", "FontSize", "10");
    }
    // Reaches through app, so the application must have been started first.
    platform::RecordingPrinter& printer() { return *app->services->recordingPrinter(); }
    // Opens a page with the text and prints it through the menu, answering Yes and the dialog.
    ui::Form2& openAndPrint(const std::string& text, DialogAnswer answer = printTo()) {
        OpenDocument(*app, file("page.htm", text));
        ui::Form2& w = *active();
        // Both answers are queued before the menu command, because the question and then the
        // dialog come up while choose is still running.
        driver.answerMsgBox(mb::Yes);
        driver.answerDialog(std::move(answer));
        choose(w, "FilePrint");
        return w;
    }
    // Builds the text expected back from a recorded page, where every drawn line ends in a single
    // \n. The document built below separates its lines with \r\n and puts none after the last, so
    // no extra empty line reaches the printer.
    static std::string lines(int from, int to) {
        std::string s;
        for (int n = from; n <= to; ++n) s += "Line " + std::to_string(n) + "\n";
        return s;
    }
    static std::string document(int count) {
        std::string s;
        for (int n = 1; n <= count; ++n) s += "Line " + std::to_string(n) + (n < count ? "\r\n" : "");
        return s;
    }
};

TEST_F(PrintingTest, NoToTheQuestionPrintsNothingAndLeavesTheWindowAsItWas) {
    startQuiet();
    OpenDocument(*app, file("page.htm", "<P>text</P>"));
    ui::Form2& w = *active();
    // A normal window is the state in which a finished print job changes the width, so an
    // unchanged width here shows that the resizing was not reached.
    w.setWindowState(0);
    const int width = w.width();
    const long margin = w.RichTextBox1.rightMargin();
    driver.answerMsgBox(mb::No);
    choose(w, "FilePrint");
    ASSERT_EQ(driver.messages().size(), 1u);
    const auto& m = driver.messages()[0];
    EXPECT_EQ(m.prompt, Question);
    EXPECT_EQ(m.buttons, mb::YesNo);
    EXPECT_EQ(m.icon, 0);
    EXPECT_EQ(m.title, "Ardentine 97");
    EXPECT_TRUE(driver.dialogsShown().empty());
    EXPECT_TRUE(printer().documents.empty());
    EXPECT_EQ(w.width(), width);
    EXPECT_EQ(w.RichTextBox1.rightMargin(), margin);
    // Cancel in the print dialog prints nothing either.
    driver.answerMsgBox(mb::Yes);
    driver.answerDialog(DialogAnswer::cancelled(DialogKind::Printer));
    choose(w, "FilePrint");
    EXPECT_TRUE(printer().documents.empty());
    EXPECT_EQ(w.width(), width);
}

TEST_F(PrintingTest, AManyPageTextIsCutIntoPagesOfWholeLinesWithinOneInchMargins) {
    // left and top are where the text area starts in the printer's own coordinates, so an
    // unprintable edge is subtracted from the 1440 twip margin: 1440 - 360 = 1080 and 1440 - 240 =
    // 1200. The A4 page leaves 16838 - 2880 = 13958 twips of height, and 13958 / 240 gives 58
    // whole lines.
    struct Case { platform::PageGeometry page; int perPage; int left, top; };
    // Letter: 9360 twips of line, 12960 of page = 54 lines; an A4 printer with an unprintable
    // edge draws from its printable corner.
    const Case cases[] = {{{12240, 15840, 0, 0}, 54, 1440, 1440}, {{11906, 16838, 360, 240}, 58, 1080, 1200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page.width);
        // Each case runs in a session of its own instead of the fixture's, so the colour setting
        // is stored again before starting.
        Session s;
        s.store("ColoredTags", "ColorTags", "off");
        s.startQuiet();
        auto& rec = *s.app->services->recordingPrinter();
        rec.page = c.page;
        OpenDocument(*s.app, s.file("long.htm", document(130)));
        s.driver.answerMsgBox(mb::Yes);
        s.driver.answerDialog(printTo());
        s.choose(*s.active(), "FilePrint");
        ASSERT_EQ(rec.documents.size(), 1u);
        const auto& d = rec.documents[0];
        EXPECT_TRUE(d.ended);
        // Both papers need three pages for 130 lines: 54 + 54 + 22 on Letter and 58 + 58 + 14 on
        // A4.
        ASSERT_EQ(d.pages.size(), 3u);
        EXPECT_EQ(d.pages[0].text(), lines(1, c.perPage));
        EXPECT_EQ(d.pages[1].text(), lines(c.perPage + 1, 2 * c.perPage));
        EXPECT_EQ(d.pages[2].text(), lines(2 * c.perPage + 1, 130));
        // Taken from the second page, to show that the layout starts again at the top margin after
        // a page break.
        const auto& first = d.pages[1].runs.front();
        EXPECT_EQ(first.x, c.left);
        EXPECT_EQ(first.y, c.top + 190);                          // the first baseline
        EXPECT_EQ(d.pages[1].runs[1].y, c.top + 190 + 240);
        EXPECT_EQ(first.font.name, "MS Sans Serif");
        EXPECT_EQ(first.font.size, 10);
        EXPECT_FALSE(first.font.bold);
    }
}

TEST_F(PrintingTest, LongLinesWrapAtWordsAndAWordLongerThanALineIsCut) {
    startQuiet();
    // 93 characters fit a line of 9360 twips.
    std::string words;
    // Fifteen words take 90 of the 93 characters. The sixteenth would end at character 95, so it
    // moves to the next line with the remaining four, and the blank at the break is not printed.
    for (int n = 0; n < 20; ++n) words += "word" + std::to_string(n % 10) + " ";   // 6 characters each
    // Without a blank to break at, 200 characters are cut into 93 + 93 + 14.
    const std::string longWord(200, 'x');
    ui::Form2& w = openAndPrint(words + "\r\n" + longWord + "\r\n\r\nend");
    (void)w;
    ASSERT_EQ(printer().documents.size(), 1u);
    const std::string expected = "word0 word1 word2 word3 word4 word5 word6 word7 word8 word9 word0 word1 word2 word3 word4\n"
                                 "word5 word6 word7 word8 word9\n" +
                                 std::string(93, 'x') + "\n" + std::string(93, 'x') + "\n" + std::string(14, 'x') +
                                 "\nend\n";
    EXPECT_EQ(printer().documents[0].pages[0].text(), expected);
    // The empty line still takes its height: "end" sits six lines down.
    const auto& runs = printer().documents[0].pages[0].runs;
    // Two lines of words, three of x and the empty one come before "end". The empty line draws no
    // run, so it is missing from the page's text and shows up in this position alone.
    EXPECT_EQ(runs.back().y, 1440 + 190 + 6 * 240);
}

TEST_F(PrintingTest, TheTagColoursAndFontsOfTheEditorArePrinted) {
    store("ColoredTags", "ColorTags", "on");
    startQuiet();
    const forms::Color tag = app->settings.TagColor;
    // Untagged text is expected in colour 0, so a tag colour of 0 would let the colour checks
    // below pass without telling the two apart.
    ASSERT_NE(tag, 0);
    openAndPrint("<B>bold</B> plain");
    ASSERT_EQ(printer().documents.size(), 1u);
    const auto& runs = printer().documents[0].pages[0].runs;
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "<B>");
    EXPECT_EQ(runs[0].color, tag);
    EXPECT_EQ(runs[1].text, "bold");
    EXPECT_EQ(runs[1].color, 0);
    // Three characters of "<B>" at 100 twips each.
    EXPECT_EQ(runs[1].x, 1440 + 300);
    EXPECT_EQ(runs[2].text, "</B>");
    EXPECT_EQ(runs[2].color, tag);
    EXPECT_EQ(runs[3].text, "plain");   // a leading blank moves the run rather than being drawn
    // "<B>bold</B>" is 11 characters and the blank makes 12, hence 1200 twips.
    EXPECT_EQ(runs[3].x, 1440 + 1200);
    // A bigger bold font for a word: its own metrics, and the line as high as its biggest font.
    ui::Form2& w = *active();
    // Selects "bold", which starts after the three characters of "<B>".
    w.RichTextBox1.setSelStart(3);
    w.RichTextBox1.setSelLength(4);
    w.RichTextBox1.setSelFontSize(20);
    w.RichTextBox1.setSelBold(true);
    w.RichTextBox1.setSelFontName("DejaVu Serif");
    driver.answerMsgBox(mb::Yes);
    driver.answerDialog(printTo());
    choose(w, "FilePrint");
    ASSERT_EQ(printer().documents.size(), 2u);
    const auto& big = printer().documents[1].pages[0].runs;
    ASSERT_EQ(big.size(), 4u);
    EXPECT_EQ(big[1].font, (platform::PrintFont{"DejaVu Serif", 20, true, false, false}));
    EXPECT_EQ(big[0].y, 1440 + 380);   // the 20-point ascent sets the baseline of the line
    // At 20 points a character is 200 twips wide, so the four letters of "bold" take 800 after the
    // 300 of "<B>".
    EXPECT_EQ(big[2].x, 1440 + 300 + 800);
}

TEST_F(PrintingTest, TheDialogChoosesPagesCopiesAndAFile) {
    startQuiet();
    const std::string pdf = docs + "/out.pdf";
    openAndPrint(document(130), printTo(2, 2, 3, pdf));
    ASSERT_EQ(printer().documents.size(), 1u);
    const auto& d = printer().documents[0];
    EXPECT_EQ(d.target.pdfFile, pdf);
    EXPECT_EQ(d.target.copies, 3);
    EXPECT_EQ(d.target.documentName, docs + "/page.htm");
    ASSERT_EQ(d.pages.size(), 1u);
    EXPECT_EQ(d.pages[0].text(), lines(55, 108));
    EXPECT_EQ(printer().geometryAsked.front().pdfFile, pdf);   // the layout asked the same target
    // The printer chosen in the dialog (the dialog keeps it from its last use) gets the next job.
    mdi().CommonDialog1.PrinterName = "Office laser";
    driver.answerMsgBox(mb::Yes);
    driver.answerDialog(printTo());
    choose(*active(), "FilePrint");
    ASSERT_EQ(printer().documents.size(), 2u);
    EXPECT_EQ(printer().documents[1].target.printerName, "Office laser");
    EXPECT_EQ(printer().documents[1].target.pdfFile, "");
    EXPECT_EQ(printer().documents[1].pages.size(), 3u);
}

TEST_F(PrintingTest, AfterPrintingTheWindowFitsThePrintedLineAndWordWrapComesBack) {
    struct Case { const char* wordWrap; bool maximized; };
    const Case cases[] = {{"off", false}, {"on", false}, {"on", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.wordWrap) + (c.maximized ? " maximized" : " normal"));
        Session s;
        s.store("ColoredTags", "ColorTags", "off");
        s.store("Miscellaneous", "WordWrap", c.wordWrap);
        s.startQuiet();
        ui::Form2& w = s.doc(1);
        w.RichTextBox1.setText("<P>text</P>");
        w.setWindowState(c.maximized ? 2 : 0);
        const int before = w.width();
        s.driver.answerMsgBox(mb::Yes);
        s.driver.answerDialog(printTo());
        s.driver.click(s.mdi().SSCommand15);   // the tool-bar button prints the active window
        ASSERT_EQ(s.app->services->recordingPrinter()->documents.size(), 1u);
        // A normal window becomes the printed line of 9360 twips plus 200; a maximised one keeps
        // its width.
        EXPECT_EQ(w.width(), c.maximized ? before : 9360 + 200);
        if (std::string(c.wordWrap) == "on") {
            // With word wrap on, the margin follows the window again instead of staying at the
            // printer's 9360.
            EXPECT_EQ(w.RichTextBox1.rightMargin(), w.scaleWidth() - 250);
            EXPECT_TRUE(w.mnuWordWrap.checked());
        } else {
            EXPECT_EQ(w.RichTextBox1.rightMargin(), 9360);   // wrapping at the printer's line
        }
        EXPECT_EQ(w.RichTextBox1.width(), w.scaleWidth());
        EXPECT_TRUE(s.driver.messages().size() == 1u);
    }
}

TEST_F(PrintingTest, APageWithNoRoomBetweenItsMarginsEndsTheJobInsteadOfLoopingForEver) {
    startQuiet();
    // The margins take 2880 twips each way, leaving 2000 - 2880 = -880, so no character can be
    // placed and the position in the text never advances.
    printer().page = {2000, 2000, 0, 0};   // smaller than two inches of margins
    openAndPrint(document(10));
    ASSERT_EQ(printer().documents.size(), 1u);
    EXPECT_TRUE(printer().documents[0].ended);
    EXPECT_EQ(printer().documents[0].pages.size(), 1u);
    EXPECT_TRUE(printer().documents[0].pages[0].runs.empty());
}

TEST_F(PrintingTest, AnOfflinePrinterIsReportedAndNothingIsResized) {
    startQuiet();
    printer().offline = true;
    ui::Form2& w = doc(1);
    w.setWindowState(0);
    const int width = w.width();
    w.RichTextBox1.setText("text");
    driver.answerMsgBox(mb::Yes);
    driver.answerDialog(printTo());
    // The error is reported twice for one attempt, so two OK answers are needed after the Yes.
    driver.answerMsgBox(mb::OK);
    driver.answerMsgBox(mb::OK);
    choose(w, "FilePrint");
    ASSERT_EQ(driver.messages().size(), 3u);
    // Message 0 is the question; the two error reports follow it.
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(driver.messages()[i].prompt,
                  "Printer Error: Printer driver is incorrect, Printer is offline or paper is jammed.");
        EXPECT_EQ(driver.messages()[i].title, "Ardentine 97");
    }
    EXPECT_TRUE(printer().documents.empty());
    EXPECT_EQ(w.width(), width);
}

TEST_F(PrintingTest, TheSystemPrinterWithoutAWindowSystemFailsAsAPrinterError) {
    auto system = platform::makeSystemPrinter();   // no GUI application object in this test
    for (const std::function<void()>& step : std::vector<std::function<void()>>{
             [&] { system->pageGeometry({}); }, [&] { system->beginDocument({}); },
             [&] { system->metrics({}); }, [&] { system->newPage(); }, [&] { system->endDocument(); }}) {
        // Each step has its own try, so the remaining steps are still checked after one throws.
        try {
            step();
            ADD_FAILURE() << "a step without a window system succeeded";
        } catch (const base::RuntimeError& e) {
            EXPECT_EQ(e.number, 482);
        }
    }
    // The failed beginDocument must not leave a job marked as running.
    EXPECT_FALSE(system->printing());
    system->abortDocument();   // nothing begun: nothing to do
}

TEST_F(PrintingTest, FormatRangeGivesTheFirstPositionLeftAndNothingBeyondTheRange) {
    platform::RecordingPrinter rec;
    forms::RichText text;
    // The positions count \r and \n separately: "ab" starts at 0, "cd" at 4, "ef" at 8, and the
    // text ends at 10.
    text.setText("ab\r\ncd\r\nef");
    forms::CharFormat f;
    f.fontSize = 10;
    text.setDefaultFormat(f);
    FormatRangeRecord r;
    r.rc = {0, 0, 1000, 480};   // two lines
    EXPECT_EQ(FormatRange(rec, text, r, false), 8);   // "ef" starts the next page
    // Continuing from the returned position is how one page follows another; a result of 10, the
    // text length, means nothing is left.
    r.cpMin = 8;
    EXPECT_EQ(FormatRange(rec, text, r, false), 10);
    r.cpMin = 0;
    // The limit falls right after the first line break, so the layout stops there although the
    // rectangle has room for a second line.
    r.cpMax = 4;
    EXPECT_EQ(FormatRange(rec, text, r, false), 4);
    r.rc = {0, 0, 0, 480};
    // -1 lifts the limit, so the zero width alone accounts for the result. Getting cpMin back
    // unchanged is the sign that a caller looping over pages has to stop.
    r.cpMax = -1;
    EXPECT_EQ(FormatRange(rec, text, r, false), 0);   // no room at all: no progress
    EXPECT_TRUE(rec.documents.empty());               // laying out draws nothing
}

} // namespace
} // namespace ardentine::testing
