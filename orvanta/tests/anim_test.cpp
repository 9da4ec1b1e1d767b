// The animation editor: frame rows and the clipboard, the recorded user files, the size
// warnings and the animation applet tag written by Done.
#include "orvanta/tests/anim_fixture.h"

namespace orvanta::testing {
namespace {

// Five rows whose cells tell which row they belong to.
constexpr const char* FiveRows =
    "\"100\",\"50\",\"\",\"0 - Infinite\",\"a.gif|b.gif|c.gif|d.jpg|e.gif\",\"p1|p2|p3|p4|p5\","
    "\"s1|s2|s3|s4|s5\",\"t1|t2|t3|t4|t5\",\"u1|u2|u3|u4|u5\"\r\n";

// One editor operation on a known starting list, with the rows, the selection and the clipboard
// text it must leave. The op strings differ from each other, so a case runs exactly one operation.
struct RowCase {
    const char* name;
    bool fiveRows;          // start from the five rows, else from none
    int select;             // row clicked first; -1 none
    const char* op;         // "add", "paste", "cut", "delete", "deselect", "copy"
    std::vector<std::string> rows;
    // Expected row index after the operation, -1 when no row is selected.
    int selected;
    const char* clipboard;  // after the operation
};

class Rows : public AnimTest, public ::testing::WithParamInterface<RowCase> {};

// Starts from no rows or from the five, clicks a row if the case names one, runs the operation and
// compares the result. rows() and selection() also check that the five lists agree in length and
// index, so a list left behind fails here even if its text looks right.
TEST_P(Rows, EveryOperationKeepsTheFiveListsInStep) {
    const RowCase& c = GetParam();
    ui::Anim& d = editor();
    // Marked as saved so that opening the document raises no save question, for which no answer is
    // queued.
    d.AnimationSaved = "yes";
    if (c.fiveRows) open(d, document("five.ovx", FiveRows));
    if (c.select >= 0) driver.select(d.List4, c.select);   // a click in any column selects the row
    // Set just before the operation. Cut and copy must replace this text with the name of their
    // row; the other operations must leave it.
    driver.setClipboard("p.gif");
    const std::string op = c.op;
    if (op == "add") add(d, "x.gif");
    if (op == "paste") driver.click(d.SSCommand3);
    if (op == "cut") driver.click(d.SSCommand1);
    if (op == "copy") driver.click(d.SSCommand2);
    if (op == "delete") driver.click(d.SSCommand4);
    if (op == "deselect") driver.click(d.Command3);
    EXPECT_EQ(rows(d), c.rows);
    EXPECT_EQ(selection(d), c.selected);
    EXPECT_EQ(driver.clipboard(), c.clipboard);
}

// The cells follow the order of rows(), name/pause/transition/URL/sound. The document stores
// sounds before transitions and URLs, so a mixed-up column shows as a wrong letter.
const std::vector<std::string> Five{"a.gif/p1/t1/u1/s1", "b.gif/p2/t2/u2/s2", "c.gif/p3/t3/u3/s3", "d.jpg/p4/t4/u4/s4",
                                    "e.gif/p5/t5/u5/s5"};
// Takes the list by value, so Five stays unchanged. An index equal to the size appends: with(Five,
// 5, row) gives six rows with the new one last.
std::vector<std::string> with(std::vector<std::string> rows, int at, const std::string& row) {
    rows.insert(rows.begin() + at, row);
    return rows;
}
// Works on a copy too, but here the index must be below the size, as erasing at end() is
// undefined.
std::vector<std::string> without(std::vector<std::string> rows, int at) {
    rows.erase(rows.begin() + at);
    return rows;
}

// Add and paste treat the last row differently. With row 4 selected, add appends at 5 and the
// selection stays 4, while paste inserts at 4 and pushes the selection to 5. With inner row 1
// selected, add inserts at 1 and the selection moves to 2, still on b.gif. Paste with nothing
// selected appends and then selects row 0, where add leaves nothing selected.
INSTANTIATE_TEST_SUITE_P(Anim, Rows, ::testing::Values(
    RowCase{"AddToNone", false, -1, "add", {"x.gif////"}, -1, "p.gif"},
    RowCase{"AddNoneSelected", true, -1, "add", with(Five, 5, "x.gif////"), -1, "p.gif"},
    RowCase{"AddLastSelected", true, 4, "add", with(Five, 5, "x.gif////"), 4, "p.gif"},
    RowCase{"AddInnerSelected", true, 1, "add", with(Five, 1, "x.gif////"), 2, "p.gif"},
    RowCase{"PasteRowThreeOfFive", true, 2, "paste", with(Five, 2, "p.gif////"), 3, "p.gif"},
    RowCase{"PasteLastSelected", true, 4, "paste", with(Five, 4, "p.gif////"), 5, "p.gif"},
    RowCase{"PasteNoneSelected", true, -1, "paste", with(Five, 5, "p.gif////"), 0, "p.gif"},
    RowCase{"CutSelected", true, 3, "cut", without(Five, 3), -1, "d.jpg"},
    RowCase{"CutNone", true, -1, "cut", Five, -1, "p.gif"},
    RowCase{"CopySelected", true, 1, "copy", Five, 1, "b.gif"},
    RowCase{"DeleteSelected", true, 0, "delete", without(Five, 0), -1, "p.gif"},
    RowCase{"DeleteNone", true, -1, "delete", Five, -1, "p.gif"},
    RowCase{"DeselectSelected", true, 2, "deselect", Five, -1, "p.gif"},
    RowCase{"DeselectNone", true, -1, "deselect", Five, -1, "p.gif"}),
    [](const auto& info) { return std::string(info.param.name); });

// Calls Show directly instead of using editor(), which would move the folder list to the test
// pictures and hide the starting folder.
TEST_F(AnimTest, LoadStartsEmptyOnTheFolderItWasStartedIn) {
    // Leftovers of an earlier hand-off, put in before the form loads, so the checks below prove
    // that loading clears both the count and the old names.
    app->handoff.UserFileCount = 7;
    app->handoff.UserFileNames[3] = "old.gif";
    ui::Anim& d = app->Anim();
    d.Show();
    EXPECT_EQ(d.caption(), "Animations/Billboards/Slideshows");
    EXPECT_EQ(d.Dir1.path(), std::filesystem::current_path().string());
    EXPECT_EQ(d.File1.path(), d.Dir1.path());
    EXPECT_EQ(d.Combo3.text(), "0 - Infinite");
    // Entry 0 is the infinite loop and entry 10 the last of the eleven.
    ASSERT_EQ(d.Combo3.listCount(), 11);
    EXPECT_EQ(d.Combo3.list(10), "10 times");
    EXPECT_EQ(d.AnimationSaved, "no");
    EXPECT_EQ(app->handoff.UserFileCount, 0);
    EXPECT_EQ(app->handoff.UserFileNames[3], "");
    EXPECT_FALSE(d.SetPropsButton.enabled());
    d.Dir1.setPath(pics);
    // The folder also holds notes.txt; its absence shows that the file list lets picture types
    // through and leaves text files out.
    EXPECT_EQ(d.File1.items(), (std::vector<std::string>{"a.gif", "b.gif", "c.gif", "d.jpg", "e.gif", "x.gif"}));
    // A click on a row enables Set Properties; Deselect leaves it enabled.
    add(d, "a.gif");
    driver.select(d.List6, 0);
    EXPECT_TRUE(d.SetPropsButton.enabled());
    driver.click(d.Command3);
    EXPECT_TRUE(d.SetPropsButton.enabled());
    // Nothing chosen in the file list: nothing to add.
    d.File1.setListIndex(-1);
    driver.click(d.Command1);
    EXPECT_EQ(rows(d), (std::vector<std::string>{"a.gif////"}));
}

// The record of user files grows with each add and does not follow the rows: pasting adds a row
// without a record, and deleting or clearing rows takes no record away.
TEST_F(AnimTest, EachAddRecordsAUserFileButPasteDoesNot) {
    ui::Anim& d = editor();
    add(d, "a.gif");
    driver.dblClick(d.File1);   // the double-click adds the same file again
    EXPECT_EQ(rows(d), (std::vector<std::string>{"a.gif////", "a.gif////"}));
    EXPECT_EQ(app->handoff.UserFileCount, 2);
    // The same file added twice gives two records, so duplicates are not merged.
    for (int i : {0, 1}) {
        EXPECT_EQ(app->handoff.UserFileNames[i], "a.gif");
        EXPECT_EQ(app->handoff.UserFilePaths[i], pics + "/a.gif");
    }
    driver.setClipboard("b.gif");
    driver.click(d.SSCommand3);
    driver.select(d.List1, 0);
    // Three rows at this point: one is deleted here and the next click empties the rest, yet the
    // count below is still 2.
    driver.click(d.SSCommand4);
    driver.click(d.Command7);
    EXPECT_EQ(rows(d), std::vector<std::string>{});
    EXPECT_EQ(app->handoff.UserFileCount, 2);
    // Slot 2 is where the pasted b.gif would have gone had paste recorded it.
    EXPECT_EQ(app->handoff.UserFileNames[2], "");
    // Past the 51st file the rows are still added, nothing more is recorded.
    for (int i = 0; i < 50; ++i) add(d, "c.gif");
    // The list was emptied before the loop, so it holds just the 50 new rows. The record already
    // had 2 entries and would reach 52, but stops at 51, which makes index 50 the last one used.
    EXPECT_EQ(d.List1.listCount(), 50);
    EXPECT_EQ(app->handoff.UserFileCount, 51);
    EXPECT_EQ(app->handoff.UserFileNames[50], "c.gif");
    // A drive root joins without a doubled slash.
    EXPECT_EQ(base::joinPath("/", "c.gif"), "/c.gif");
}

// Texts typed into the width and height boxes, with the warnings expected in the order of typing,
// width first.
struct SizeCase {
    const char* width;
    const char* height;
    std::vector<std::string> warnings;
};

class SizeWarnings : public AnimTest, public ::testing::WithParamInterface<SizeCase> {};

// The size is checked after each character typed, so one text can warn more than once, and a
// warning does not alter what was typed.
TEST_P(SizeWarnings, WarnWhileTypingAndWriteAsTyped) {
    const SizeCase& c = GetParam();
    ui::Anim& d = editor();
    add(d, "a.gif");
    // One OK is queued for each expected warning before the typing starts, because the message
    // boxes come up during it.
    for (std::size_t i = 0; i < c.warnings.size(); ++i) driver.answerMsgBox(mb::OK);
    // Messages are compared from this count on, so earlier ones do not matter.
    const std::size_t before = driver.messages().size();
    driver.type(d.Text20, c.width);
    driver.type(d.Text21, c.height);
    std::vector<std::string> shown;
    for (std::size_t i = before; i < driver.messages().size(); ++i) shown.push_back(driver.messages()[i].prompt);
    EXPECT_EQ(shown, c.warnings);
    EXPECT_EQ(d.Text20.text(), c.width);
    done(d, mb::No, true);
    // The tag carries the text itself and not a parsed number: "12px" is written as WIDTH=12px.
    EXPECT_EQ(codeLines().front(), std::string("<APPLET CODE=ZoderarEDER28 WIDTH=") + c.width + " HEIGHT=" + c.height + ">");
}

const std::string W = "Enter a positive number for Applet Width.", H = "Enter a positive number for Applet Height.";
// A text that begins with a positive number raises no warning, so "12px" passes at every step from
// "1" to "12px", while "x" and "0" warn at once.
INSTANTIATE_TEST_SUITE_P(Anim, SizeWarnings, ::testing::Values(
    SizeCase{"0", "50", {W}},
    SizeCase{"100", "-5", {H, H}},      // "-" and "-5" are both not positive
    SizeCase{"12px", "7", {}},
    SizeCase{"x", "1", {W}}));

// The whole path of Done for plain rows: save question, information message, tag, hand-off to the
// preview and the editor hidden afterwards.
TEST_F(AnimTest, ThreeRowsGiveTheTagWithOneCellPerRow) {
    ui::Anim& d = editor();
    for (const char* n : {"a.gif", "b.gif", "c.gif"}) add(d, n);
    driver.type(d.Text20, "100");
    driver.type(d.Text21, "50");
    done(d, mb::No, true);
    EXPECT_EQ(prompts, (std::vector<std::string>{SaveQuestion, Information}));
    // The save question comes before the information message, so it is the last but one, and the
    // two carry different titles.
    EXPECT_EQ(driver.messages()[driver.messages().size() - 2].title, "Animations/Billboards/Slideshows");
    EXPECT_EQ(driver.messages().back().title, "Orvanta 4.0");
    std::vector<std::string> expected = head("100", "50");
    // Empty cells get defaults in the tag: 100 for a pause and null for a sound, transition or
    // URL. "0 - Infinite" becomes CYCLES 0. There is no colour line and no transition list, since
    // neither was asked for.
    for (const std::string& l : {animParam("FRAMES", "a.gif|b.gif|c.gif"), animParam("PAUSES", "100|100|100"),
                                 animParam("SOUNDS", "null|null|null"), animParam("TRANSITIONS", "null|null|null"),
                                 animParam("URLS", "null|null|null"), animParam("CYCLES", "0"), std::string("</APPLET>")})
        expected.push_back(l);
    EXPECT_EQ(codeLines(), expected);
    EXPECT_EQ(d.Hiddentxt.text(), app->handoff.AppletCode);
    EXPECT_EQ(app->handoff.ClassFiles[0], "ZoderarEDER28.class");
    EXPECT_EQ(app->handoff.ClassFiles[1], "");
    EXPECT_EQ(app->handoff.AppletKind, kind::Anim);
    EXPECT_FALSE(d.visible());
    // Counts as saved after Done even though the question was answered with No and no file was
    // written.
    EXPECT_EQ(d.AnimationSaved, "yes");
    EXPECT_EQ(app->handoff.UserFileCount, 3);
}

// A document, a loop choice and perhaps a colour, with the tag lines these must produce.
struct TagCase {
    const char* name;
    const char* document;   // opened first
    const char* loop;       // picked from the list; nullptr: emptied by hand
    bool colour;            // a colour picked
    std::vector<std::string> after;   // the lines after FRAMES
};

class TagLines : public AnimTest, public ::testing::WithParamInterface<TagCase> {};

TEST_P(TagLines, OptionalLinesFollowTheirBoxes) {
    const TagCase& c = GetParam();
    ui::Anim& d = editor();
    d.AnimationSaved = "yes";
    open(d, document("tag.ovx", c.document));
    if (c.loop) {
        const auto& items = d.Combo3.items();
        // The loop text must be in the list: if it were not found, the computed index would be one
        // past the last entry.
        driver.select(d.Combo3, static_cast<int>(std::find(items.begin(), items.end(), std::string(c.loop)) - items.begin()));
    } else {
        // Replaces the whole text as a user's edit would. An empty loop box leaves the CYCLES line
        // out of the tag.
        d.Combo3.userReplace(0, d.Combo3.text().size(), "");
    }
    if (c.colour) {
        // The low byte of the colour is red: 0x0080FF has FF in red, 80 in green and 00 in blue,
        // which the box shows as 255,128,0.
        driver.answerDialog(forms::testing::DialogAnswer::pickColor(0x0080FF));
        driver.click(d.Label16);
        EXPECT_EQ(d.Text1.text(), "255,128,0");
        EXPECT_EQ(d.Label16.caption(), "");
    }
    done(d, mb::No, true);
    std::vector<std::string> lines = codeLines();
    // Stops the test here when the tag is too short, as the range below would otherwise start past
    // the end. The five lines skipped are the four of head() and FRAMES.
    ASSERT_GT(lines.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 5, lines.end()), c.after);
}

// In the Random case the first row has no row before it and gives null, and the third repeats
// slidein(3) from the second. The pauses -1 and x pass through as they stand; just the empty
// fourth one becomes 100.
INSTANTIATE_TEST_SUITE_P(Anim, TagLines, ::testing::Values(
    TagCase{"TenTimes", "\"10\",\"10\",\"\",\"0 - Infinite\",\"a.gif\",\"\",\"\",\"\",\"\"", "10 times", false,
            {animParam("PAUSES", "100"), animParam("SOUNDS", "null"), animParam("TRANSITIONS", "null"),
             animParam("URLS", "null"), animParam("CYCLES", "10"), "</APPLET>"}},
    TagCase{"LoopEmptied", "\"10\",\"10\",\"\",\"0 - Infinite\",\"a.gif\",\"\",\"\",\"\",\"\"", nullptr, false,
            {animParam("PAUSES", "100"), animParam("SOUNDS", "null"), animParam("TRANSITIONS", "null"),
             animParam("URLS", "null"), "</APPLET>"}},
    TagCase{"Colour", "\"10\",\"10\",\"\",\"0 - Infinite\",\"a.gif\",\"\",\"\",\"\",\"\"", "1 time", true,
            {animParam("PAUSES", "100"), animParam("SOUNDS", "null"), animParam("TRANSITIONS", "null"),
             animParam("URLS", "null"), animParam("CYCLES", "1"), animParam("BGCOLORS", "255,128,0"),
             "</APPLET>"}},
    // "Random" repeats the cell before ("null" for a first row); the list of transitions comes
    // once.
    TagCase{"Random", "\"10\",\"10\",\"\",\"\",\"a.gif|b.gif|c.gif|d.gif\",\"-1|5|x|\",\"null|s.au|null|null\","
                      "\"Random|slidein(3)|Random|shutter\",\"null|null|null|http://e.example.org/\"", "0 - Infinite", false,
            {animParam("PAUSES", "-1|5|x|100"), animParam("SOUNDS", "null|s.au|null|null"),
             animParam("TRANSITIONLIST", effects::AnimationTransitionList),
             animParam("TRANSITIONS", "null|slidein(3)|slidein(3)|shutter"),
             animParam("URLS", "null|null|null|http://e.example.org/"), animParam("CYCLES", "0"), "</APPLET>"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Done checks for frames before it checks the size. Both refusals show one message, ask no save
// question, write no tag and keep the editor open.
TEST_F(AnimTest, DoneStopsWithoutFramesOrSize) {
    ui::Anim& d = editor();
    driver.type(d.Text20, "10");
    driver.type(d.Text21, "10");
    driver.answerMsgBox(mb::OK);
    done(d, 0, false);
    EXPECT_EQ(prompts, (std::vector<std::string>{"You must enter an image into the Animation Image List."}));
    add(d, "a.gif");
    // Selects both digits of the height and deletes them with a backspace, which leaves the box
    // empty.
    driver.selectText(d.Text21, 0, 2);
    driver.type(d.Text21, "\b");
    // Puts the focus on the height box first, so finding it on the width box afterwards proves
    // that Done moved it, even though the height is the missing value.
    driver.focus(d.Text21);
    driver.answerMsgBox(mb::OK);
    done(d, 0, false);
    EXPECT_EQ(prompts, (std::vector<std::string>{"Applet width and height properties are required.  Please enter them."}));
    EXPECT_EQ(app->runtime->focused(), &d.Text20);
    EXPECT_EQ(app->handoff.AppletCode, "");
    EXPECT_TRUE(d.visible());
    EXPECT_EQ(rows(d), (std::vector<std::string>{"a.gif////"}));
}

} // namespace
} // namespace orvanta::testing
