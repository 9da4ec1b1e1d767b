// The image properties of one frame: the transition table, loading a row's cells, the cells OK
// writes, the pause check box and warning, the sound browse.
#include "orvanta/tests/anim_fixture.h"

namespace orvanta::testing {
namespace {

using forms::testing::DialogAnswer;

// The digit or r before the dash is the part that reaches a row's cell: "7-Southwest corner"
// picked for slideout ends as slideout(7). The tests compare whole lists, so order and wording
// count too.
const std::vector<std::string> Compass{"1-Northwest corner", "2-North edge", "3-Northeast corner", "4-East edge",
                                       "5-Southeast corner", "6-South edge", "7-Southwest corner", "8-West edge",
                                       "r-Random location"};

class ImgPropsTest : public AnimTest {
protected:
    // An editor with one row per transition cell, the row `row` selected.
    ui::Anim& editorWithCells(const std::vector<std::string>& transitions, int row) {
        ui::Anim& d = editor();
        d.AnimationSaved = "yes";
        std::string frames, pauses, cells, nulls;
        // Builds the bar-separated lists, one entry per cell. For {"slidein(2)", "wipe"} the
        // frames become f0.gif|f1.gif, the pauses 100|100 and the cells slidein(2)|wipe. The first
        // entry gets no bar; an empty cell after it still does, so the lists keep the same number
        // of entries.
        for (std::size_t i = 0; i < transitions.size(); ++i) {
            const char* bar = i ? "|" : "";
            frames += bar + std::string("f") + std::to_string(i) + ".gif";
            pauses += bar + std::string("100");
            cells += bar + transitions[i];
            nulls += bar + std::string("null");
        }
        // Field order matters: the transitions sit between two lists of "null", not right after
        // the pauses as they do in rows().
        open(d, document("cells.ovx", "\"1\",\"1\",\"\",\"\",\"" + frames + "\",\"" + pauses + "\",\"" + nulls +
                                          "\",\"" + cells + "\",\"" + nulls + "\""));
        driver.select(d.List1, row);
        return d;
    }
    // Opens the dialog on the selected row by a double-click and lets `user` act in it.
    void properties(ui::Anim& d, std::function<void(ui::ImgProps&)> user) {
        // The handler holds references to this call's locals, so it has to run before the method
        // returns. The check after the double-click shows that it did; without it a dialog that
        // did not open would skip the test's checks unnoticed.
        bool shown = false;
        driver.onModal<ui::ImgProps>([&](ui::ImgProps& p) {
            shown = true;
            user(p);
            // Tests that press OK have already unloaded the dialog, so Cancel is clicked here just
            // for those that left it open.
            if (p.loaded()) driver.click(p.Command2);
        });
        driver.dblClick(d.List1);
        EXPECT_TRUE(shown);
    }
};

// One pick in Combo3 and what it should leave behind: items is the full content of Combo1,
// description goes to Label5, caption to Label6.
struct PickCase {
    const char* transition;
    std::vector<std::string> items;
    const char* description;
    const char* caption;
    bool enabled;
};

class TransitionTable : public ImgPropsTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(TransitionTable, PickingATransitionSetsTheDirectionBox) {
    const PickCase& c = GetParam();
    ui::Anim& d = editor();
    add(d, "a.gif");
    driver.select(d.List1, 0);
    properties(d, [&](ui::ImgProps& p) {
        // A compass list first, so "left as they were" shows.
        driver.select(p.Combo3, 1);
        // Nine is the number of PickCase rows below, so a transition added to the list fails here
        // until the table covers it. A failed ASSERT leaves just this lambda, and properties still
        // closes the dialog.
        ASSERT_EQ(p.Combo3.listCount(), 9);
        const auto& names = p.Combo3.items();
        driver.select(p.Combo3, static_cast<int>(std::find(names.begin(), names.end(), std::string(c.transition)) - names.begin()));
        EXPECT_EQ(p.Combo1.items(), c.items);
        EXPECT_EQ(p.Label5.caption(), c.description);
        EXPECT_EQ(p.Label6.caption(), c.caption);
        EXPECT_EQ(p.Combo1.enabled(), c.enabled);
    });
}

// shutter and random empty the direction list, while overwrite keeps the compass list of the
// earlier pick and just disables the box. These three share the neutral caption "Direction:"; the
// others word it to suit the effect.
INSTANTIATE_TEST_SUITE_P(ImgProps, TransitionTable, ::testing::Values(
    PickCase{"slidein", Compass, "Causes the new image to slide in slowly from a particular direction and cover the existing image.",
             "Slide In from:", true},
    PickCase{"slideout", Compass, "Causes the existing image to slide out slowly in a particular direction uncovering the new image.",
             "Slide Out to:", true},
    PickCase{"scroll", {"2-North edge", "4-East edge", "6-South edge", "8-West edge", "r-Random location"},
             "Causes the new image to slide in slowly from a particular direction pushing the existing picture out of the frame.",
             "Scroll In from:", true},
    PickCase{"expand", Compass, "Causes the new image to start at a point and slowly 'grow' so that it covers the old frame.",
             "Expand from:", true},
    PickCase{"shrink", Compass, "Causes the existing image to collapse to a point, revealing the new image.", "Shrink down to:", true},
    PickCase{"squish", {"2-North edge", "6-South edge"}, "Causes the new image to 'squish' out the old image.", "Squish to:", true},
    PickCase{"shutter", {}, "Causes the border of the image frame to close over the old image completely then open up, revealing the next image.",
             "Direction:", false},
    PickCase{"random", {}, "This causes the applet to randomly pick a transition.", "Direction:", false},
    PickCase{"overwrite", Compass, "This is the default transition which simply writes the new image right overtop the old image.",
             "Direction:", false}));

// What a stored cell should look like in the dialog; described tells whether Label5 has a text at
// all.
struct LoadCase {
    const char* cell;
    const char* transition;
    const char* direction;
    const char* caption;
    bool enabled;
    bool described;
};

class LoadingARow : public ImgPropsTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadingARow, TheCellShowsAsTransitionAndDirection) {
    const LoadCase& c = GetParam();
    // Row 0 holds slidein(2) and the case goes to row 1, so a dialog that read the first row would
    // show slidein and fail.
    ui::Anim& d = editorWithCells({"slidein(2)", c.cell}, 1);
    properties(d, [&](ui::ImgProps& p) {
        EXPECT_EQ(p.Combo3.text(), c.transition);
        EXPECT_EQ(p.Combo1.text(), c.direction);
        EXPECT_EQ(p.Label6.caption(), c.caption);
        EXPECT_EQ(p.Combo1.enabled(), c.enabled);
        EXPECT_EQ(p.Label5.caption().empty(), !c.described);
        EXPECT_EQ(p.Text1.text(), "100");
        EXPECT_EQ(p.Text2.text(), "null");
        EXPECT_EQ(p.Check1.value(), 0);
    });
}

// A cell splits at its bracket: slideout(7) gives slideout and a bare 7, not the list's long text.
// Names without a PickCase, fade and wipe, are still shown, with an empty description. Loading
// overwrite leaves the direction box enabled, though picking it in the list disables it.
INSTANTIATE_TEST_SUITE_P(ImgProps, LoadingARow, ::testing::Values(
    LoadCase{"slideout(7)", "slideout", "7", "Slide Out to:", true, true},
    LoadCase{"shutter", "shutter", "", "Direction:", false, true},
    LoadCase{"overwrite", "overwrite", "", "Direction:", true, true},
    LoadCase{"fade(2)", "fade", "2", "Direction:", true, false},
    LoadCase{"wipe", "wipe", "", "Direction:", true, false},
    LoadCase{"", "", "", "Direction:", true, false}));

struct OkCase {
    const char* transition;   // picked from the list; "" none
    const char* direction;    // picked when it is an item, else typed; "" none
    const char* pause;        // typed; "" none
    const char* cell;
    const char* pauseCell;
};

class OkCells : public ImgPropsTest, public ::testing::WithParamInterface<OkCase> {};

TEST_P(OkCells, OkWritesTheRowsCells) {
    const OkCase& c = GetParam();
    ui::Anim& d = editor();
    // Three rows with the middle one selected, so a write to a neighbour on either side shows up
    // in rows().
    for (const char* n : {"a.gif", "b.gif", "c.gif"}) add(d, n);
    driver.select(d.List1, 1);
    properties(d, [&](ui::ImgProps& p) {
        EXPECT_EQ(p.Text1.text(), "");
        EXPECT_EQ(p.Text2.text(), "");
        if (*c.transition) {
            const auto& names = p.Combo3.items();
            driver.select(p.Combo3, static_cast<int>(std::find(names.begin(), names.end(), std::string(c.transition)) - names.begin()));
        }
        // Read after the transition is picked, since the pick decides the list. An empty direction
        // matches no item and is not typed, so Combo1 stays as the pick left it.
        const auto& dirs = p.Combo1.items();
        const auto it = std::find(dirs.begin(), dirs.end(), std::string(c.direction));
        if (it != dirs.end()) driver.select(p.Combo1, static_cast<int>(it - dirs.begin()));
        else if (*c.direction) driver.type(p.Combo1, c.direction);
        driver.type(p.Text1, c.pause);
        driver.type(p.Text2, "http://e.example.org/?a=\"b\"");
        driver.click(p.Command1);
        EXPECT_FALSE(p.loaded());
    });
    // rows() joins frame, pause, transition, URL and a last cell with slashes: the first case
    // gives b.gif/250/slideout(7)/ and then the URL. The quotes stay raw here; they are escaped in
    // the tags.
    EXPECT_EQ(rows(d), (std::vector<std::string>{"a.gif////", std::string("b.gif/") + c.pauseCell + "/" + c.cell +
                                                 "/http://e.example.org/?a=\"b\"/", "c.gif////"}));
    EXPECT_EQ(selection(d), 1);
}

// OK fills the gaps: an empty pause becomes 100, and scroll or random without a direction gets r.
// A typed 8 is kept for expand, but q for squish turns into r. overwrite and shutter are written
// without brackets. With no transition picked the cell stays empty, yet the pause is still 100.
INSTANTIATE_TEST_SUITE_P(ImgProps, OkCells, ::testing::Values(
    OkCase{"slideout", "7-Southwest corner", "250", "slideout(7)", "250"},
    OkCase{"slidein", "3-Northeast corner", "", "slidein(3)", "100"},
    OkCase{"scroll", "", "-2", "scroll(r)", "-2"},
    OkCase{"random", "", "", "random(r)", "100"},
    OkCase{"overwrite", "", "", "overwrite", "100"},
    OkCase{"shutter", "", "", "shutter", "100"},
    OkCase{"expand", "8", "", "expand(8)", "100"},
    OkCase{"squish", "q", "", "squish(r)", "100"},
    OkCase{"", "", "", "", "100"}));

TEST_F(ImgPropsTest, OkWritesTheTagsQuotesEscapedAndTheDocumentsAsTyped) {
    ui::Anim& d = editor();
    add(d, "a.gif");
    driver.select(d.List1, 0);
    properties(d, [&](ui::ImgProps& p) {
        driver.type(p.Text2, "say\"hi\"");
        driver.click(p.Command1);
    });
    driver.type(d.Text20, "1");
    driver.type(d.Text21, "1");
    done(d, mb::No, true);
    // Index 8 is the ninth line of the produced code, so a line added or dropped before the URLS
    // parameter breaks this check.
    EXPECT_EQ(codeLines()[8], animParam("URLS", "say&quot;hi&quot;"));
}

TEST_F(ImgPropsTest, PauseCheckBoxAndWarning) {
    ui::Anim& d = editor();
    add(d, "a.gif");
    driver.select(d.List1, 0);
    properties(d, [&](ui::ImgProps& p) {
        driver.click(p.Check1);
        EXPECT_EQ(p.Text1.text(), "-1");
        EXPECT_FALSE(p.Text1.enabled());
        driver.click(p.Check1);
        EXPECT_EQ(p.Text1.text(), "");
        EXPECT_TRUE(p.Text1.enabled());
        // The answer is set up first because the warning appears while the text is being typed.
        driver.answerMsgBox(mb::OK);
        driver.type(p.Text1, "-3");
        EXPECT_EQ(driver.messages().back().prompt,
                  "Enter a number greater than -3 for Pauses.\r\n"
                  "Use -1 to pause until user clicks mouse on animation.\r\n"
                  "Use -2 to pause until user moves mouse over animation.");
        driver.click(p.Command1);
    });
    // The warning does not block: OK stores -3 as it stands.
    EXPECT_EQ(rows(d), (std::vector<std::string>{"a.gif/-3///"}));
    // Reopened, -3 warns again as it is loaded; a -1 row opens with the box clear.
    driver.select(d.List1, 0);
    driver.answerMsgBox(mb::OK);
    properties(d, [&](ui::ImgProps& p) {
        EXPECT_EQ(p.Text1.text(), "-3");
        driver.selectText(p.Text1, 0, 2);
        driver.type(p.Text1, "-1");
        driver.click(p.Command1);
    });
    driver.select(d.List1, 0);
    properties(d, [&](ui::ImgProps& p) {
        EXPECT_EQ(p.Text1.text(), "-1");
        EXPECT_EQ(p.Check1.value(), 0);
        EXPECT_TRUE(p.Text1.enabled());
    });
}

TEST_F(ImgPropsTest, SoundBrowseRecordsTheFileEvenAfterCancel) {
    ui::Anim& d = editor();
    add(d, "a.gif");
    driver.select(d.List1, 0);
    properties(d, [&](ui::ImgProps& p) {
        // A cancelled browse leaves Text3 empty but still raises UserFileCount to 1. The next
        // browse therefore files ding.au at index 1 and brings the count to 2.
        driver.answerDialog(DialogAnswer::cancelled(forms::DialogKind::Open));
        driver.click(p.Command3);
        EXPECT_EQ(p.Text3.text(), "");
        EXPECT_EQ(app->handoff.UserFileCount, 1);
        driver.answerDialog(DialogAnswer::open(pics + "/ding.au"));
        driver.click(p.Command3);
        EXPECT_EQ(p.CommonDialog1.Filter, "All Files (*.*)|*.*|AU Files (*.au)|*.au");
        EXPECT_EQ(p.CommonDialog1.FilterIndex, 2);
        EXPECT_EQ(p.CommonDialog1.DialogTitle, "Browse...");
        EXPECT_EQ(p.Text3.text(), "ding.au");
        driver.click(p.Command2);
    });
    // Cancelling the dialog leaves the row alone, but the names and paths recorded in handoff
    // stay.
    EXPECT_EQ(rows(d), (std::vector<std::string>{"a.gif////"}));
    EXPECT_EQ(app->handoff.UserFileCount, 2);
    EXPECT_EQ(app->handoff.UserFileNames[1], "ding.au");
    EXPECT_EQ(app->handoff.UserFilePaths[1], pics + "/ding.au");
}

TEST_F(ImgPropsTest, NoSelectedRowOpensNothing) {
    ui::Anim& d = editor();
    add(d, "a.gif");
    driver.dblClick(d.List3);
    EXPECT_FALSE(d.SetPropsButton.enabled());   // no row was clicked yet
    EXPECT_FALSE(app->ImgProps.loaded());
    // Shown with no row selected (only the program could), it reads and writes no row.
    driver.onModal<ui::ImgProps>([&](ui::ImgProps& p) {
        EXPECT_EQ(p.Text1.text(), "");
        // The 5 must not reach a.gif, the one row there is: OK without a selection writes nothing.
        driver.type(p.Text1, "5");
        driver.click(p.Command1);
    });
    app->ImgProps().Show(true);
    EXPECT_EQ(rows(d), (std::vector<std::string>{"a.gif////"}));
}

} // namespace
} // namespace orvanta::testing
