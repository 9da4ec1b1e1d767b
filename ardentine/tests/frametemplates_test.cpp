// Custom-Made Frames (the ten ready-made layouts in three steps) and Floating Frame, as a user
// fills them in: the exact text of every layout, the preview and the URL rows of each, the steps,
// the colouring afterwards; the IFRAME in both tag cases with its two refusals.
#include "frames_fixture.h"

namespace ardentine::testing {
namespace {

using forms::testing::Driver;

// The indents for frames in the outer set and in a nested set. These strings must stay above the
// constants that use them, because globals in one source file are initialised from top to bottom.
const std::string I8(8, ' '), I16(16, ' ');
// The addresses match Urls further down, which is what the test types into the rows. Each is
// distinct, so an address put into the wrong frame shows up in the text.
const std::string T = "<FRAME SRC=\"t.htm\" NAME=top>", M = "<FRAME SRC=\"m.htm\" NAME=main>",
                  B = "<FRAME SRC=\"b.htm\" NAME=bottom>", S = "<FRAME SRC=\"s.htm\" NAME=sidemenu>";
// Not interchangeable with the Frame Maker's closing text: the indent here is eight spaces rather
// than five, and no blank line stands before the last closing tag.
const std::string NoFrames = "\r\n<NOFRAMES>\r\n<BODY>\r\n" + I8 +
                             "Enter HTML code and text here to be read by browsers that can't display frames\r\n"
                             "</BODY>\r\n</NOFRAMES>\r\n</FRAMESET>";

// Every line gets a line break, the last one included: "a" and "b" become "a\r\nb\r\n". Followed
// by NoFrames, which starts with another break, this yields the blank line before the NOFRAMES
// tag.
std::string lines(std::initializer_list<std::string> ls) {
    std::string out;
    for (const std::string& l : ls) out += l + "\r\n";
    return out;
}

// Each layout: the URL rows it shows (t, m, b, s) and its text with four distinct URLs.
struct LayoutCase {
    // One letter per visible row, in the order of RowLetters and not in the order the frames are
    // written: "ms" is the layout whose text has the side menu first.
    const char* rows;
    std::string text;
};

// The position in this array is the position in the wizard's list, so entries cannot be reordered
// on their own. White space is part of the comparison: in layout 7 the bottom frame is expected at
// the left margin, whereas the other outer frames are indented by eight.
const LayoutCase Layouts[10] = {
    {"tm", lines({"<FRAMESET ROWS=\"20%,*\">", I8 + T, I8 + M}) + NoFrames},
    {"mb", lines({"<FRAMESET ROWS=\"80%,*\">", I8 + M, I8 + B}) + NoFrames},
    {"tmb", lines({"<FRAMESET ROWS=\"20%,60%,*\">", I8 + T, I8 + M, I8 + B}) + NoFrames},
    {"ms", lines({"<FRAMESET COLS=\"20%,*\">", I8 + S, I8 + M}) + NoFrames},
    {"tms", lines({"<FRAMESET COLS=\"20%,*\">", I8 + S, I8 + "<FRAMESET ROWS=\"20%,*\">", I16 + T, I16 + M,
                   I8 + "</FRAMESET>"}) + NoFrames},
    {"tms", lines({"<FRAMESET ROWS=\"20%,*\">", I8 + T, I8 + "<FRAMESET COLS=\"20%,*\">", I16 + S, I16 + M,
                   I8 + "</FRAMESET>"}) + NoFrames},
    {"mbs", lines({"<FRAMESET COLS=\"20%,*\">", I8 + S, I8 + "<FRAMESET ROWS=\"80%,*\">", I16 + M, I16 + B,
                   I8 + "</FRAMESET>"}) + NoFrames},
    {"mbs", lines({"<FRAMESET ROWS=\"80%,*\">", I8 + "<FRAMESET COLS=\"20%,*\">", I16 + S, I16 + M, I8 + "</FRAMESET>",
                   B}) + NoFrames},
    {"tmbs", lines({"<FRAMESET COLS=\"20%,*\">", I8 + S, I8 + "<FRAMESET ROWS=\"20%,60%,*\">", I16 + T, I16 + M,
                    I16 + B, I8 + "</FRAMESET>"}) + NoFrames},
    {"tmbs", lines({"<FRAMESET ROWS=\"20%,60%,*\">", I8 + T, I8 + "<FRAMESET COLS=\"20%,*\">", I16 + S, I16 + M,
                    I8 + "</FRAMESET>", I8 + B}) + NoFrames},
};

// RowLetters and Urls share one index with the wizard's rows: 0 is top, 1 main, 2 bottom and 3 the
// side menu. Changing the order of one requires the same change in the other.
const char RowLetters[] = "tmbs";
const char* const Urls[] = {"t.htm", "m.htm", "b.htm", "s.htm"};

class TemplatesTest : public FramesFixture {
protected:
    // "Custom-made Frames templates" in the chooser, then `user` in the wizard.
    std::string run(const std::function<void(ui::CstmFrame&)>& user) {
        // The wizard's handler has to be waiting before the chooser's Command2 is clicked, since
        // that click opens the wizard.
        driver.onModal<ui::CstmFrame>([user](ui::CstmFrame& c) { user(c); });
        return throughChooser([this](ui::Frames& f) { driver.click(f.Command2); });
    }
    // The rows shown on step 1, as letters.
    static std::string shownRows(ui::CstmFrame& c) {
        // Also checks that the label, address box and browse button of a row appear and disappear
        // together. With rows 0, 1 and 3 visible, the result is "tms".
        std::string rows;
        for (int r = 0; r < 4; ++r) {
            const bool shown = c.Combo1(r).visible();
            EXPECT_EQ(c.Label7(r).visible(), shown);
            EXPECT_EQ(c.browseButton(r).visible(), shown);
            if (shown) rows += RowLetters[r];
        }
        return rows;
    }
};

TEST_F(TemplatesTest, EachLayoutWritesItsFramesetWithTheUrlsOfItsRows) {
    startIn("lower");   // the layouts are written in upper case whatever the tag case
    for (int index = 0; index < 10; ++index) {
        SCOPED_TRACE(index);
        const std::string text = run([&](ui::CstmFrame& c) {
            // The full path through the wizard: the first click on Command1 leaves the layout list
            // for the addresses, the second goes to the closing step and the third writes the
            // text.
            driver.select(c.List1, index);
            driver.click(c.Command1);
            EXPECT_EQ(shownRows(c), Layouts[index].rows);
            // Only visible rows are filled, as a user could do no more; the check just above has
            // made sure that they are the right ones.
            for (int r = 0; r < 4; ++r)
                if (c.Combo1(r).visible()) driver.type(c.Combo1(r), Urls[r]);
            driver.click(c.Command1);
            driver.click(c.Command1);
        });
        EXPECT_EQ(text, Layouts[index].text);
        // The fixture's "older" must still be there, the reverse of what the Frame Maker tests
        // expect.
        EXPECT_EQ(app->tagCommands.UndoText, "older") << "the layouts take no undo copy";
        EXPECT_FALSE(app->CstmFrame.loaded());
    }
}

TEST_F(TemplatesTest, PreviewBoxesAndDescriptionsFollowTheLayout) {
    startIn("upper");
    // The four numbers of a box are left, top, width and height, and the boxes stand in the order
    // top, main, bottom, side menu. An empty entry marks a hidden box, whose position is not
    // compared.
    struct Place { int index; const char* shown; std::array<std::array<int, 4>, 4> boxes; };
    // A selection of six layouts. In layout 0 the top box ends at 360 + 435 = 795 and the main box
    // starts at 840, a gap of 45; the side menu in layout 3 ends at 120 + 615 = 735 and the main
    // box starts at 780, the same gap.
    const Place places[] = {
        {0, "tm", {{{120, 360, 3560, 435}, {120, 840, 3560, 2550}, {}, {}}}},
        {3, "ms", {{{}, {780, 360, 2895, 3000}, {}, {120, 360, 615, 3015}}}},
        {5, "tms", {{{120, 360, 3560, 435}, {780, 840, 2895, 2550}, {}, {120, 840, 615, 2550}}}},
        {7, "mbs", {{{}, {780, 360, 2895, 2550}, {120, 2940, 3560, 420}, {120, 360, 615, 2550}}}},
        {8, "tmbs", {{{780, 360, 2895, 435}, {780, 840, 2895, 2055}, {780, 2940, 2895, 420}, {120, 360, 615, 3015}}}},
        {9, "tmbs", {{{120, 360, 3560, 435}, {780, 840, 2895, 2055}, {120, 2940, 3560, 420}, {120, 840, 615, 2060}}}},
    };
    run([&](ui::CstmFrame& c) {
        EXPECT_EQ(c.caption(), "Custom-Made Frames");
        EXPECT_EQ(c.List1.listIndex(), 0) << "the first layout is chosen at load";
        EXPECT_EQ(c.List1.list(9), "Full Top and Bottom banners w/ Side Menu bar");
        EXPECT_FALSE(c.Command2.enabled());
        // The order must follow RowLetters, because one index picks the box, its letter and its
        // expected place.
        forms::Label* boxes[] = {&c.Label1, &c.Label2, &c.Label3, &c.Label4};
        for (const Place& p : places) {
            SCOPED_TRACE(p.index);
            driver.select(c.List1, p.index);
            std::string shown;
            for (int b = 0; b < 4; ++b) {
                // Hidden boxes are skipped here but not forgotten: a box wrongly hidden or shown
                // changes the collected letters, which are compared after the loop.
                if (!boxes[b]->visible()) continue;
                shown += RowLetters[b];
                const auto& want = p.boxes[static_cast<std::size_t>(b)];
                EXPECT_EQ((std::array<int, 4>{boxes[b]->left(), boxes[b]->top(), boxes[b]->width(), boxes[b]->height()}),
                          want);
            }
            EXPECT_EQ(shown, p.shown);
        }
        driver.select(c.List1, 5);
        EXPECT_EQ(c.Label5.caption(), "Useful for putting a logo in the top frame,  menu items in the Side Menu bar and "
                                      "having the content display in the Main frame.");
        // Going back to the first layout shows that the description follows every selection rather
        // than only the first change.
        driver.select(c.List1, 0);
        EXPECT_EQ(c.Label5.caption(), "Useful for putting a logo, advertisement or menu items in the top frame and "
                                      "having the content display in the Main frame.");
        driver.click(c.Command3);
    });
}

TEST_F(TemplatesTest, StepsForwardAndBackKeepTheUrlsAndAnEmptyUrlIsWrittenEmpty) {
    startIn("upper");
    const std::string text = run([&](ui::CstmFrame& c) {
        // Layout 8 shows all four rows, so each can be given an address before the test goes back
        // and picks a smaller layout.
        driver.select(c.List1, 8);
        driver.click(c.Command1);
        EXPECT_EQ(c.step, 1);
        EXPECT_TRUE(c.Command2.enabled());
        EXPECT_FALSE(c.List1.visible());
        EXPECT_FALSE(c.Label6.visible());
        EXPECT_TRUE(c.Frame3.visible());
        EXPECT_EQ(c.Frame3.left(), 4000);
        EXPECT_EQ(c.Label5.caption(), "Enter the appropriate URLs (Web page addresses) for each specific frame in the "
                                      "layout.  Then press the 'Next' button.");
        for (int r = 0; r < 4; ++r) driver.type(c.Combo1(r), Urls[r]);
        driver.click(c.Command1);
        // On the last step the same button finishes the wizard, so its caption changes; stepping
        // back has to restore the "Next" caption.
        EXPECT_EQ(c.step, 2);
        EXPECT_EQ(c.Command1.caption(), "Done");
        EXPECT_TRUE(c.Label8.visible());
        EXPECT_EQ(c.Label8.left(), 4100);
        EXPECT_FALSE(c.Frame3.visible());
        EXPECT_FALSE(c.Frame2.visible());
        driver.click(c.Command2);
        EXPECT_EQ(c.step, 1);
        EXPECT_EQ(c.Command1.caption(), "&Next >");
        EXPECT_TRUE(c.Frame3.visible());
        EXPECT_TRUE(c.Frame2.visible());
        EXPECT_FALSE(c.Label8.visible());
        // The second step back returns to the list. There is nothing before it, so the back button
        // must be disabled again.
        driver.click(c.Command2);
        EXPECT_EQ(c.step, 0);
        EXPECT_TRUE(c.List1.visible());
        EXPECT_FALSE(c.Frame3.visible());
        EXPECT_FALSE(c.Command2.enabled());
        // Layout 0 uses the top and main rows of what was typed; the top one is emptied.
        driver.select(c.List1, 0);
        driver.click(c.Command1);
        // The address typed under layout 8 is still in the main row. Those for the bottom and side
        // menu remain from before as well, but layout 0 has no such frames and the final text must
        // not contain them.
        EXPECT_EQ(c.Combo1(1).text(), "m.htm");
        // An emptied address is written as SRC="", unlike in the Frame Maker, where an empty
        // address leaves the attribute out.
        c.Combo1(0).setText("");
        driver.click(c.Command1);
        driver.click(c.Command1);
    });
    EXPECT_EQ(text, lines({"<FRAMESET ROWS=\"20%,*\">", I8 + "<FRAME SRC=\"\" NAME=top>", I8 + M}) + NoFrames);
}

TEST_F(TemplatesTest, TheLayoutIsColouredAfterwardsAndCancelWritesNothing) {
    startIn("upper");
    app->settings.FavoriteUrls[2] = "fav.htm";
    app->settings.ColorTagsOn = 1;
    app->settings.TagColor = 0x008000;
    std::string text = run([&](ui::CstmFrame& c) {
        // Favourite 2 in the settings, which count from 1, becomes item 1 in the list. The four
        // address boxes all offer the same fifteen entries, empty ones included.
        std::vector<std::string> favourites(15);
        favourites[1] = "fav.htm";
        for (int r = 0; r < 4; ++r) EXPECT_EQ(c.Combo1(r).items(), favourites);
        // Three clicks without touching anything take the preselected first layout with empty
        // addresses through to the end.
        driver.click(c.Command1);
        driver.click(c.Command1);
        driver.click(c.Command1);
    });
    forms::RichTextBox* ed = ActiveEditor(*app);
    // Fatal on purpose: the colour check below selects nine characters at the caret position and
    // would mean nothing if they were not "<FRAMESET".
    ASSERT_EQ(text.substr(0, 9), "<FRAMESET");
    EXPECT_EQ(ed->selStart(), caret + text.size()) << "the caret stands after the layout";
    EXPECT_EQ(ed->selLength(), 0u);
    EXPECT_TRUE(ed->hasFocus());
    // The colour is read from the selection, so the tag name has to be selected first. This comes
    // after the caret checks because it destroys the state they look at.
    ed->setSelStart(static_cast<long long>(caret));
    ed->setSelLength(9);
    EXPECT_EQ(ed->selColor(), 0x008000);

    // Colouring off: still nothing selected afterwards.
    app->settings.ColorTagsOn = 0;
    // The fixture records a new caret position for this run, so the check below uses the position
    // in the new document and not that of the first run.
    text = run([&](ui::CstmFrame& c) {
        for (int i = 0; i < 3; ++i) driver.click(c.Command1);
    });
    EXPECT_EQ(ActiveEditor(*app)->selLength(), 0u);
    EXPECT_EQ(ActiveEditor(*app)->selStart(), caret + text.size());

    text = run([&](ui::CstmFrame& c) {
        // Cancelling after one step forward shows that having moved on in the wizard leaves no
        // trace in the document.
        driver.click(c.Command1);
        driver.click(c.Command3);
    });
    EXPECT_EQ(text, "");
}

// --- Floating Frame
struct FloatCase {
    const char* what;
    std::function<void(Driver&, ui::Float&)> fill;
    std::string upper, lower;
};

// Fills the three boxes without which the dialog refuses to write. Width is given before height
// here, although the tag has HEIGHT first.
void required(Driver& d, ui::Float& f, const char* url, const char* width, const char* height) {
    d.type(f.Combo1, url);
    d.type(f.Text1, width);
    d.type(f.Text2, height);
}

TEST_F(TagDialogTest, FloatingFrameWritesOneIframe) {
    // Lower case applies to the tag, its attributes and fixed values such as no and left, but not
    // to what the user enters: Page.htm and the sentence between the tags keep their capitals.
    // "None" leaves ALIGN out however it is capitalised, while an emptied box still writes ALIGN=
    // with nothing after it.
    const FloatCase cases[] = {
        {"alignment Left, width in percent",
         [](Driver& d, ui::Float& f) {
             required(d, f, "Page.htm", "50%", "200");
             f.Combo2.setText("Left");
             d.click(f.Command2);
         },
         "<IFRAME SRC=\"Page.htm\" HEIGHT=200 WIDTH=50% FRAMEBORDER=0 SCROLLING=NO ALIGN=Left>\r\n\r\n</IFRAME>",
         "<iframe src=\"Page.htm\" height=200 width=50% frameborder=0 scrolling=no align=left>\r\n\r\n</iframe>"},
        {"every box, None", [](Driver& d, ui::Float& f) {
             EXPECT_EQ(f.Combo2.text(), "None");
             required(d, f, "F.htm", "100", "80");
             // Text3 becomes HSPACE and Text4 VSPACE; the values 5 and 6 differ so that a mix-up
             // would be noticed.
             d.type(f.Text3, "5");
             d.type(f.Text4, "6");
             d.type(f.Text6, "Your browser shows no Frames");
             d.click(f.Check1);
             d.click(f.Check2);
             d.click(f.Command2);
         },
         "<IFRAME SRC=\"F.htm\" HEIGHT=80 WIDTH=100 VSPACE=6 HSPACE=5 FRAMEBORDER=1 SCROLLING=YES>\r\n"
         "Your browser shows no Frames\r\n</IFRAME>",
         "<iframe src=\"F.htm\" height=80 width=100 vspace=6 hspace=5 frameborder=1 scrolling=yes>\r\n"
         "Your browser shows no Frames\r\n</iframe>"},
        {"NONE typed", [](Driver& d, ui::Float& f) {
             required(d, f, "a", "1", "2");
             // The box opens with "None" in it, so it is emptied first to make the typed word its
             // whole content.
             f.Combo2.setText("");
             d.type(f.Combo2, "NONE");
             d.click(f.Command2);
         },
         "<IFRAME SRC=\"a\" HEIGHT=2 WIDTH=1 FRAMEBORDER=0 SCROLLING=NO>\r\n\r\n</IFRAME>",
         "<iframe src=\"a\" height=2 width=1 frameborder=0 scrolling=no>\r\n\r\n</iframe>"},
        {"none typed", [](Driver& d, ui::Float& f) {
             required(d, f, "a", "1", "2");
             f.Combo2.setText("");
             d.type(f.Combo2, "none");
             d.click(f.Command2);
         },
         "<IFRAME SRC=\"a\" HEIGHT=2 WIDTH=1 FRAMEBORDER=0 SCROLLING=NO>\r\n\r\n</IFRAME>",
         "<iframe src=\"a\" height=2 width=1 frameborder=0 scrolling=no>\r\n\r\n</iframe>"},
        {"alignment emptied", [](Driver& d, ui::Float& f) {
             required(d, f, "a", "1", "2");
             f.Combo2.setText("");
             d.click(f.Command2);
         },
         "<IFRAME SRC=\"a\" HEIGHT=2 WIDTH=1 FRAMEBORDER=0 SCROLLING=NO ALIGN=>\r\n\r\n</IFRAME>",
         "<iframe src=\"a\" height=2 width=1 frameborder=0 scrolling=no align=>\r\n\r\n</iframe>"},
    };
    for (const FloatCase& c : cases) {
        for (const char* tagCase : {"upper", "lower"}) {
            SCOPED_TRACE(std::string(c.what) + " " + tagCase);
            // A fresh session per case and tag case keeps the text, undo copy and settings of one
            // run out of the next. The checks below therefore go through s and not through the
            // fixture's own driver and application.
            Session s;
            // The caret stands between the two brackets, so the comparison also catches text that
            // is inserted in the wrong place or replaces its surroundings.
            auto& ed = startWithText(s, tagCase, "[]", 1);
            s.driver.onModal<ui::Float>([&](ui::Float& f) { c.fill(s.driver, f); });
            s.doc(1).Activate();
            s.driver.chooseMenu(s.doc(1), "mnuFloatFrame");
            EXPECT_EQ(ed.text(), "[" + (std::string(tagCase) == "upper" ? c.upper : c.lower) + "]");
            EXPECT_FALSE(s.app->Float.loaded());
            EXPECT_EQ(s.app->tagCommands.UndoText, "[]");
            EXPECT_TRUE(ed.hasFocus());
        }
    }
}

TEST_F(TagDialogTest, FloatingFrameRefusesInOrderAndEnterInEveryBoxWrites) {
    startIn("upper");
    give("<P>", 3);
    driver.onModal<ui::Float>([&](ui::Float& f) {
        EXPECT_EQ(f.caption(), "Floating Frame");
        EXPECT_FALSE(f.maxButton);
        EXPECT_FALSE(f.showInTaskbar);
        // Only the height is given, so both the address and the width are missing; the address
        // must be the one complained about first.
        driver.type(f.Text2, "9");
        driver.answerMsgBox(mb::OK);
        driver.click(f.Command2);
        EXPECT_EQ(driver.messages().back().prompt, "Please enter Source URL in the box below.");
        EXPECT_TRUE(f.Combo1.hasFocus());
        EXPECT_EQ(app->tagCommands.UndoText, "<P>") << "the undo copy is taken before the checks";
        driver.type(f.Combo1, "x.htm");
        driver.answerMsgBox(mb::OK);
        driver.click(f.Command2);
        EXPECT_EQ(driver.messages().back().prompt, "Please enter Frame width and height in the appropriate box below.");
        EXPECT_TRUE(f.Text1.hasFocus());
        // Now the width is present and the height is missing. The message is the same as for a
        // missing width, and the focus goes to the width box in this case too.
        driver.type(f.Text1, "8");
        f.Text2.setText("");
        driver.answerMsgBox(mb::OK);
        driver.click(f.Command2);
        EXPECT_EQ(driver.messages().back().prompt, "Please enter Frame width and height in the appropriate box below.");
        EXPECT_TRUE(f.Text1.hasFocus());
        EXPECT_TRUE(app->Float.loaded());
        // The dialog stays open after the three refusals and is left through Command1; the
        // document must then still be just "<P>".
        driver.click(f.Command1);
    });
    menu("mnuFloatFrame");
    EXPECT_EQ(editor().text(), "<P>");
    EXPECT_EQ(driver.messages().size(), 3u);

    for (int box = 0; box < 7; ++box) {
        SCOPED_TRACE(box);
        // Empties the document before each round, so that the comparison below sees one IFRAME and
        // not those of earlier rounds.
        give("");
        driver.onModal<ui::Float>([&](ui::Float& f) {
            required(driver, f, "e.htm", "1", "2");
            forms::Control* boxes[] = {&f.Combo1, &f.Text1, &f.Text2, &f.Text6, &f.Text3, &f.Text4, &f.Combo2};
            // Return takes the place of the click on Command2. The required boxes are already
            // filled, so a round can fail only if the box under test does not pass the key on to
            // the same action.
            driver.key(*boxes[box], forms::key::Return);
        });
        menu("mnuFloatFrame");
        EXPECT_EQ(editor().text(), "<IFRAME SRC=\"e.htm\" HEIGHT=2 WIDTH=1 FRAMEBORDER=0 SCROLLING=NO>\r\n\r\n</IFRAME>");
    }
}

} // namespace
} // namespace ardentine::testing
