// The frames chooser, the Frame Maker and Frame Properties as a user works them: "Frame Ma&ker..."
// writes the frames skeleton into a new window, the chooser opens, the dividers are moved with the
// scroll bars, each cell gets its FRAME tag, and the exact FRAMESET lands at the caret.
#include "frames_fixture.h"

namespace ardentine::testing {
namespace {

using forms::testing::Driver;

// The text that closes each expected frameset. It opens with a line break of its own, so a blank
// line follows the last FRAME or inner closing tag, and it carries the outer closing tag, which is
// why the cases below never end their outer FRAMESET themselves.
const std::string NoFrames = "\r\n<NOFRAMES>\r\n<BODY>\r\n     Enter HTML code and text here to be read by browsers that "
                             "can't display frames\r\n</BODY>\r\n</NOFRAMES>\r\n\r\n</FRAMESET>";

// The dialogs here are nested modals: chooser, then Frame Maker, then Frame Properties. A click
// that opens one does not return until that dialog is done, so its handler has to be registered
// before the click.
class FramesTest : public FramesFixture {
protected:
    // The result is what was inserted at the skeleton's caret, or a marker string if the document
    // changed anywhere else; an empty string means nothing was written.
    std::string run(const std::function<void(ui::Frames&)>& chooser) { return throughChooser(chooser); }
    // "Do-it-yourself", then `maker` in the Frame Maker.
    std::string doItYourself(const std::function<void(ui::FrameMaker&)>& maker) {
        // Registered before the chooser opens, because the click on Command1 leads straight into
        // the maker.
        driver.onModal<ui::FrameMaker>([maker](ui::FrameMaker& m) { maker(m); });
        return run([this](ui::Frames& f) { driver.click(f.Command1); });
    }
    // Frame Properties, cell by cell: each entry is the URL and the name of one cell.
    void cells(const std::vector<std::pair<std::string, std::string>>& entries) {
        // This only registers the handler; it runs later, when the maker's Command2 opens Frame
        // Properties. The entries are captured by value so that they outlive this call even if a
        // caller passes a temporary list.
        driver.onModal<ui::FrameProps>([this, entries](ui::FrameProps& p) {
            for (std::size_t i = 0; i < entries.size(); ++i) {
                EXPECT_EQ(p.Label4.caption(), "Frame " + std::to_string(i + 1));
                // An empty string leaves the box untouched, and the expected text then has a FRAME
                // without SRC or NAME.
                if (!entries[i].first.empty()) driver.type(p.Combo1, entries[i].first);
                if (!entries[i].second.empty()) driver.type(p.Text1, entries[i].second);
                // Command1 stores the cell and moves on to the next, so the caption check at the
                // top of the loop also proves that the previous click advanced by one.
                driver.click(p.Command1);
            }
            // This ties the number of entries to the number of cells: with one entry too few, the
            // dialog would still be loaded here.
            EXPECT_FALSE(app->FrameProps.loaded()) << "the last cell closes Frame Properties";
        });
    }
};

TEST(FrameDivisionTest, TwoScrollBarsMakeOneDirectionsPercentList) {
    struct Case { int a, b, dividers; const char* list; };
    // The two positions may come in either order: 70 and 20 are sorted to 20 and 70, giving 20%,
    // then the difference of 50%, then * for the rest. A position of 0 is no divider, and two
    // equal positions such as 40 and 40 give no division at all. 100 still counts as a divider, so
    // 100 and 0 make "100%,*".
    const Case cases[] = {{0, 0, 0, ""},          {40, 40, 0, ""},          {25, 0, 1, "25%,*"},
                          {0, 25, 1, "25%,*"},    {70, 20, 2, "20%,50%,*"}, {20, 70, 2, "20%,50%,*"},
                          {100, 0, 1, "100%,*"},  {100, 50, 2, "50%,50%,*"}};
    for (const Case& c : cases) {
        const builders::Division d = builders::DivideAt(c.a, c.b);
        EXPECT_EQ(d.dividers, c.dividers) << c.a << "/" << c.b;
        EXPECT_EQ(d.list, c.list) << c.a << "/" << c.b;
    }
}

// v1 and v2 are the vertical scroll bars and decide ROWS; h1 and h2 are the horizontal ones and
// decide COLS. The entries run row by row and need one pair per cell. An empty spacing means that
// nothing is typed.
struct LayoutCase {
    const char* what;
    int v1, v2, h1, h2;
    bool border;
    const char* spacing;
    std::vector<std::pair<std::string, std::string>> entries;
    std::string text;
};

TEST_F(FramesTest, DrawnLayoutsWriteTheirFramesets) {
    // Dividers in one direction give a single flat FRAMESET; dividers in both give an outer ROWS
    // set with one COLS set per row. For 30, 60 and 100, the rows are 30%, 30% and *, the columns
    // 100% and *, so there are 3 x 2 = 6 cells. A typed spacing of "0" still writes FRAMESPACING=0
    // BORDER=0, whereas an empty one writes neither attribute.
    const LayoutCase cases[] = {
        {"one row divider: 2 cells", 25, 0, 0, 0, false, "", {{"top.htm", "top"}, {"", ""}},
         "<FRAMESET ROWS=\"25%,*\" FRAMEBORDER=0>\r\n     <FRAME SRC=\"top.htm\" NAME=top>\r\n     <FRAME>\r\n" + NoFrames},
        {"two column dividers: 3 cells, border, spacing 0", 0, 0, 70, 20, true, "0", {{"a", ""}, {"b", ""}, {"c", ""}},
         "<FRAMESET COLS=\"20%,50%,*\" FRAMEBORDER=1 FRAMESPACING=0 BORDER=0>\r\n     <FRAME SRC=\"a\">\r\n"
         "     <FRAME SRC=\"b\">\r\n     <FRAME SRC=\"c\">\r\n" + NoFrames},
        {"a row and a column: 4 cells in two nested framesets", 0, 50, 30, 0, false, "", {{"1", ""}, {"2", ""}, {"3", ""}, {"4", ""}},
         "<FRAMESET ROWS=\"50%,*\" FRAMEBORDER=0>\r\n"
         "     <FRAMESET COLS=\"30%,*\">\r\n          <FRAME SRC=\"1\">\r\n          <FRAME SRC=\"2\">\r\n     </FRAMESET>\r\n"
         "     <FRAMESET COLS=\"30%,*\">\r\n          <FRAME SRC=\"3\">\r\n          <FRAME SRC=\"4\">\r\n     </FRAMESET>\r\n" +
             NoFrames},
        {"two rows and a column: 6 cells numbered by row", 30, 60, 100, 0, false, "4",
         {{"1", ""}, {"2", ""}, {"3", ""}, {"4", ""}, {"5", ""}, {"6", ""}},
         "<FRAMESET ROWS=\"30%,30%,*\" FRAMEBORDER=0 FRAMESPACING=4 BORDER=4>\r\n"
         "     <FRAMESET COLS=\"100%,*\">\r\n          <FRAME SRC=\"1\">\r\n          <FRAME SRC=\"2\">\r\n     </FRAMESET>\r\n"
         "     <FRAMESET COLS=\"100%,*\">\r\n          <FRAME SRC=\"3\">\r\n          <FRAME SRC=\"4\">\r\n     </FRAMESET>\r\n"
         "     <FRAMESET COLS=\"100%,*\">\r\n          <FRAME SRC=\"5\">\r\n          <FRAME SRC=\"6\">\r\n     </FRAMESET>\r\n" +
             NoFrames},
        {"nine cells", 33, 66, 66, 33, false, "",
         {{"1", ""}, {"2", ""}, {"3", ""}, {"4", ""}, {"5", ""}, {"6", ""}, {"7", ""}, {"8", ""}, {"9", ""}},
         "<FRAMESET ROWS=\"33%,33%,*\" FRAMEBORDER=0>\r\n"
         "     <FRAMESET COLS=\"33%,33%,*\">\r\n          <FRAME SRC=\"1\">\r\n          <FRAME SRC=\"2\">\r\n"
         "          <FRAME SRC=\"3\">\r\n     </FRAMESET>\r\n"
         "     <FRAMESET COLS=\"33%,33%,*\">\r\n          <FRAME SRC=\"4\">\r\n          <FRAME SRC=\"5\">\r\n"
         "          <FRAME SRC=\"6\">\r\n     </FRAMESET>\r\n"
         "     <FRAMESET COLS=\"33%,33%,*\">\r\n          <FRAME SRC=\"7\">\r\n          <FRAME SRC=\"8\">\r\n"
         "          <FRAME SRC=\"9\">\r\n     </FRAMESET>\r\n" +
             NoFrames},
    };
    startIn("lower");   // the frame maker writes upper case whatever the tag case
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = doItYourself([&](ui::FrameMaker& m) {
            m.VScroll1.setValue(c.v1);
            m.VScroll2.setValue(c.v2);
            m.HScroll1.setValue(c.h1);
            m.HScroll2.setValue(c.h2);
            // The click toggles the box, so it relies on the maker opening unticked. The third
            // case expects FRAMEBORDER=0 right after the second has ticked it, which shows that
            // the setting must not survive from one opening to the next.
            if (c.border) driver.click(m.Check1);
            if (*c.spacing) driver.type(m.Text1, c.spacing);
            // This has to precede the click on Command2, which runs Frame Properties through to
            // its last cell before it returns.
            cells(c.entries);
            driver.click(m.Command2);
            // Read while the maker is still in its handler; the count must match the product of
            // rows and columns that the entries were written for. The cast matches the counter's
            // 16-bit type and avoids comparing signed with unsigned.
            EXPECT_EQ(app->frameCells.FrameCellCount, static_cast<std::int16_t>(c.entries.size()));
        });
        EXPECT_EQ(text, c.text);
        EXPECT_FALSE(app->FrameMaker.loaded());
        // The fixture sets UndoText to "older" just before the chooser is used, so finding the
        // skeleton here proves that a copy was really taken.
        EXPECT_EQ(app->tagCommands.UndoText, before) << "the undo copy is the skeleton";
        EXPECT_TRUE(ActiveEditor(*app)->hasFocus());
    }
}

TEST_F(FramesTest, ScrollBarsMoveTheDividersAndNoDivisionRefuses) {
    startIn("upper");
    const std::string text = doItYourself([&](ui::FrameMaker& m) {
        EXPECT_EQ(m.VScroll1.max(), 100);
        EXPECT_EQ(m.HScroll2.largeChange(), 10);
        // The drawing area is 4500 wide and 3500 high, so a value of 25 puts the line at 3500 x 25
        // / 100 = 875. Both ends must move together to keep the divider level.
        m.VScroll1.setValue(25);
        EXPECT_EQ(m.Line4.y1(), 875);
        EXPECT_EQ(m.Line4.y2(), 875);
        EXPECT_EQ(m.Line4.x2(), 4500);
        m.HScroll2.setValue(100);
        EXPECT_EQ(m.Line2.x1(), 4500) << "100 puts the divider on the far edge";
        EXPECT_EQ(m.Line2.y2(), 3500);
        // With the vertical bars at 0 and both horizontal bars at 40, the two dividers coincide,
        // which counts as no division, although neither horizontal bar is at zero.
        m.VScroll1.setValue(0);
        m.HScroll2.setValue(40);
        m.HScroll1.setValue(40);
        // The answer is queued first because the message box is modal and would otherwise have no
        // reply during the click.
        driver.answerMsgBox(mb::OK);
        // Reset to a known value, so that the check after the click can tell a fresh undo copy
        // from an earlier one.
        app->tagCommands.UndoText = "older";
        driver.click(m.Command2);
        EXPECT_EQ(driver.messages().back().prompt,
                  "No Frames have been created.  Use the Scrollbars to create frame boundaries.");
        EXPECT_EQ(app->tagCommands.UndoText, before) << "the undo copy is taken before the check";
        // The second way to have no division: the four bars all stand at zero. It must give a
        // second message, hence the count of two below.
        m.HScroll1.setValue(0);
        m.HScroll2.setValue(0);
        driver.answerMsgBox(mb::OK);
        driver.click(m.Command2);
        EXPECT_EQ(driver.messages().size(), 2u);
        EXPECT_TRUE(app->FrameMaker.loaded());
        // A refusal leaves the maker open, so the test has to close it with Command1 before the
        // chooser call can return.
        driver.click(m.Command1);
    });
    EXPECT_EQ(text, "");
}

TEST_F(FramesTest, CellSettingsCarryOverAndFavouritesAreListed) {
    startIn("upper");
    app->settings.FavoriteUrls[1] = "new.htm";
    app->settings.FavoriteUrls[3] = "old.htm";
    const std::string text = doItYourself([&](ui::FrameMaker& m) {
        // One divider from the first bar of a pair and one from the second of the other: either
        // bar of a pair works alone, and the two make 2 x 2 = 4 cells.
        m.HScroll1.setValue(50);
        m.VScroll2.setValue(50);
        driver.onModal<ui::FrameProps>([&](ui::FrameProps& p) {
            // The settings are numbered from 1 but the list from 0, so favourite 1 appears as item
            // 0 and favourite 3 as item 2. The gaps stay in the list and keep these positions
            // aligned.
            std::vector<std::string> favourites(15);
            favourites[0] = "new.htm";
            favourites[2] = "old.htm";
            EXPECT_EQ(p.Combo1.items(), favourites) << "the fifteen favourites, empty ones included";
            EXPECT_EQ(p.Combo2.items(), (std::vector<std::string>{"Auto", "No", "Yes"}));
            EXPECT_EQ(p.Label4.caption(), "Frame 1");
            driver.select(p.Combo1, 0);
            driver.type(p.Text1, "one");
            driver.select(p.Combo2, 1);
            driver.click(p.SSCheck1);
            // Text4 ends up as MARGINHEIGHT and Text3 as MARGINWIDTH. The different values 5 and 7
            // would reveal a swap.
            driver.type(p.Text4, "5");
            driver.type(p.Text3, "7");
            driver.click(p.Command1);
            // Address and name belong to one cell and are cleared for the next, while scrolling,
            // resizing and margins are kept. The second cell is accepted untouched to show this in
            // the output: it has no SRC or NAME but repeats the other attributes.
            EXPECT_EQ(p.Combo1.text(), "");
            EXPECT_EQ(p.Text1.text(), "");
            EXPECT_EQ(p.Combo2.text(), "No");
            EXPECT_TRUE(p.Combo1.hasFocus());
            EXPECT_EQ(p.Label4.caption(), "Frame 2");
            driver.click(p.Command1);
            // Emptied by hand, they stay empty for the last cells.
            p.Text4.setText("");
            p.Text3.setText("");
            // The tick has carried over from the first cell, so this click removes it.
            driver.click(p.SSCheck1);
            p.Combo2.setText("");
            driver.click(p.Command1);
            driver.click(p.Command1);
        });
        driver.click(m.Command2);
    });
    EXPECT_EQ(text, "<FRAMESET ROWS=\"50%,*\" FRAMEBORDER=0>\r\n"
                    "     <FRAMESET COLS=\"50%,*\">\r\n"
                    "          <FRAME SRC=\"new.htm\" NAME=one SCROLLING=No NORESIZE MARGINHEIGHT=5 MARGINWIDTH=7>\r\n"
                    "          <FRAME SCROLLING=No NORESIZE MARGINHEIGHT=5 MARGINWIDTH=7>\r\n     </FRAMESET>\r\n"
                    "     <FRAMESET COLS=\"50%,*\">\r\n          <FRAME>\r\n          <FRAME>\r\n     </FRAMESET>\r\n" +
                        NoFrames);
}

TEST_F(FramesTest, CancelOrTheCloseBoxOfFramePropertiesWritesNothingAndKeepsTheMakerOpen) {
    startIn("upper");
    // Both ways out must behave alike, so the same steps run once with the Cancel button and once
    // with the close box.
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        const std::string text = doItYourself([&](ui::FrameMaker& m) {
            m.VScroll1.setValue(50);
            driver.onModal<ui::FrameProps>([&](ui::FrameProps& p) {
                driver.type(p.Combo1, "first.htm");
                // One cell is already accepted when the dialog is abandoned on the second. The
                // empty result at the end therefore proves that finished cells are discarded too,
                // not just the current one.
                driver.click(p.Command1);
                if (closeBox) driver.close(p);
                else driver.click(p.Command2);
            });
            driver.click(m.Command2);
            EXPECT_TRUE(app->FrameMaker.loaded()) << "the maker stays open with its settings";
            EXPECT_EQ(m.VScroll1.value(), 50);
            EXPECT_EQ(app->frameCells.FramePropsCancelled, 1);
            EXPECT_EQ(app->tagCommands.UndoText, before) << "the undo copy taken by OK stays";
            driver.click(m.Command1);
        });
        EXPECT_EQ(text, "");
    }
}

TEST_F(FramesTest, BrowseInFramePropertiesPutsTheRelativePageAndACancelChangesNothing) {
    startIn("upper");
    std::filesystem::create_directories(docs + "/pages");
    const std::string page = file("pages/Menu.HTM", "<P>");
    // The folder starts one level above the page, so a successful pick visibly changes it and a
    // cancelled one visibly does not.
    app->settings.ImageFolder = docs + "/";
    doItYourself([&](ui::FrameMaker& m) {
        m.VScroll1.setValue(50);
        driver.onModal<ui::FrameProps>([&](ui::FrameProps& p) {
            driver.type(p.Combo1, "kept.htm");
            // The first pass cancels the file dialog: the typed address and the remembered folder
            // must both survive. The recorded dialog also shows that the remembered folder is
            // where browsing starts.
            driver.answerDialog(DialogAnswer::cancelled(forms::DialogKind::Open));
            driver.click(p.SSCommand2);
            EXPECT_EQ(p.Combo1.text(), "kept.htm");
            EXPECT_EQ(app->settings.ImageFolder, docs + "/");
            const auto& shown = driver.dialogRecords().back();
            EXPECT_EQ(shown.filter, "All Files (*.*)|*.*|HTML Files (*.htm, *.html)|*.htm;*.html");
            EXPECT_EQ(shown.initDir, docs + "/");
            driver.answerDialog(DialogAnswer::open(page));
            driver.click(p.SSCommand2);
            // The file is named Menu.HTM, so the lower-case ending shows that the name is
            // converted on its way into the box. Only the ending is compared; the full text is
            // printed if that fails.
            EXPECT_TRUE(p.Combo1.text().ends_with("menu.htm")) << p.Combo1.text();
            // After a successful pick, the remembered folder becomes the one holding the page,
            // with its trailing slash.
            EXPECT_EQ(app->settings.ImageFolder, docs + "/pages/");
            EXPECT_TRUE(p.Combo1.hasFocus());
            driver.click(p.Command2);
        });
        // Cancelling Frame Properties returns to the open maker, so Command1 is still needed to
        // leave it.
        driver.click(m.Command2);
        driver.click(m.Command1);
    });
}

TEST_F(FramesTest, TheChooserClosesBeforeTheMakerButAfterTheTemplates) {
    startIn("upper");
    // Starts as true so that the later false can only come from the maker's handler having run.
    // The templates half works the other way round: the variable is then false and its handler
    // must turn it true.
    bool chooserLoaded = true;
    driver.onModal<ui::FrameMaker>([&](ui::FrameMaker& m) {
        chooserLoaded = app->Frames.loaded();
        driver.click(m.Command1);
    });
    run([&](ui::Frames& f) {
        EXPECT_EQ(f.caption(), "Frames");
        EXPECT_EQ(f.Frame1.caption(), "How do you want to make your Frames?");
        driver.click(f.Command1);
    });
    EXPECT_FALSE(chooserLoaded);
    driver.onModal<ui::CstmFrame>([&](ui::CstmFrame& c) {
        chooserLoaded = app->Frames.loaded();
        driver.click(c.Command3);
    });
    run([&](ui::Frames& f) { driver.click(f.Command2); });
    EXPECT_TRUE(chooserLoaded);
    EXPECT_FALSE(app->Frames.loaded());
    // The tool-bar button opens the same road.
    driver.onModal<ui::Frames>([&](ui::Frames& f) { driver.close(f); });
    driver.click(mdi().SSCommand39);
    // The two runs and the tool-bar button add a skeleton window each, and closing the chooser
    // does not take the window away; with the one from the start, that makes four.
    EXPECT_EQ(openWindows(), 4);
}

} // namespace
} // namespace ardentine::testing
