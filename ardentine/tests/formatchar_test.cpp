// Format Characters as a user fills it in: a table of inputs to the opening and closing runs it
// hands to the wrap, then the wrap itself (empty selection, selection, lower-case mode, an edited
// FONT tag), Cancel keeping the tags, the colour box, and Repeat after OK.
#include "tagdialog_fixture.h"

#include "ardentine/tagdialogs/formatchar.h"

namespace ardentine::testing {
namespace {

using forms::testing::Driver;
using forms::testing::DialogAnswer;

// Trailing members may be left out of a braced row, so {"", "00ff80"} ticks nothing and leaves
// size and position alone. For those two, null and "" differ: null skips the box, while "" still
// clears it.
struct Input {
    const char* face = "";
    const char* color = "";
    const char* size = nullptr;      // typed over "Default"; null keeps it
    std::vector<int> styles = {};    // SSCheck numbers ticked
    const char* position = nullptr;  // typed over "Normal"; null keeps it
};

// Plays one Input into the open dialog without pressing a button, so the caller decides between
// Command3 (OK) and Command2 (Cancel).
void fill(Driver& d, ui::FormatChar& f, const Input& in) {
    d.type(f.Combo3, in.face);
    d.type(f.Text1, in.color);
    if (in.size) {
        // The box opens holding "Default". Emptying it first makes "+2" the whole text, and gives
        // a row with an empty size a truly empty box.
        f.Combo1.setText("");
        d.type(f.Combo1, in.size);
    }
    // Style number n sits at index n - 1, so the numbers in a row must stay within 1 to 15;
    // nothing checks the range. SSCheck16 is no style and is clicked by itself in the colour box
    // test.
    forms::SSCheck* boxes[] = {&f.SSCheck1,  &f.SSCheck2,  &f.SSCheck3,  &f.SSCheck4,  &f.SSCheck5,
                               &f.SSCheck6,  &f.SSCheck7,  &f.SSCheck8,  &f.SSCheck9,  &f.SSCheck10,
                               &f.SSCheck11, &f.SSCheck12, &f.SSCheck13, &f.SSCheck14, &f.SSCheck15};
    // Boxes are clicked in the order listed. The row running from 15 down to 1 still expects B
    // first and BLINK last, which shows that the tag order comes from the dialog and not from the
    // clicks.
    for (int n : in.styles) d.click(*boxes[n - 1]);
    if (in.position) {
        f.Combo2.setText("");
        d.type(f.Combo2, in.position);
    }
}

// Both runs are compared whole. Styles {1, 9} with Superscript open as B, EM, SUP after FONT, and
// the closing run mirrors that order and ends with FONT. A colour gains its # but keeps its typed
// case, and "1 - small" shortens to 1.
const struct TagCase {
    const char* what;
    Input input;
    const char* open;
    const char* close;
} TagCases[] = {
    {"the example", {"Arial", "FF0000", "3", {1, 9}, "Superscript"},
     "<FONT FACE=\"Arial\" COLOR=\"#FF0000\" SIZE=3><B><EM><SUP>", "</SUP></EM></B></FONT>"},
    {"nothing filled in", {}, "", ""},
    {"Default size alone writes no FONT", {"", "", "Default"}, "", ""},
    {"an empty size box", {"Verdana", "", ""}, "<FONT FACE=\"Verdana\">", "</FONT>"},
    {"1 - small", {"", "", "1 - small"}, "<FONT SIZE=1>", "</FONT>"},
    {"7 - large", {"", "", "7 - large"}, "<FONT SIZE=7>", "</FONT>"},
    {"a typed +2", {"", "", "+2"}, "<FONT SIZE=+2>", "</FONT>"},
    {"colour alone", {"", "00ff80"}, "<FONT COLOR=\"#00ff80\">", "</FONT>"},
    {"a face with blanks as typed", {"Times New Roman", "", "5"}, "<FONT FACE=\"Times New Roman\" SIZE=5>", "</FONT>"},
    {"Bold, Italic and Subscript", {"", "", nullptr, {1, 2}, "Subscript"}, "<B><I><SUB>", "</SUB></I></B>"},
    {"every style in its order, no FONT",
     {"", "", nullptr, {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
     "<B><I><U><S><TT><CITE><CODE><DFN><EM><KBD><PERSON><SAMP><STRONG><VAR><BLINK>",
     "</BLINK></VAR></STRONG></SAMP></PERSON></KBD></EM></DFN></CODE></CITE></TT></S></U></I></B>"},
    {"a typed position is no position", {"", "", nullptr, {3}, "Middle"}, "<U>", "</U>"},
    {"Normal", {"", "", nullptr, {}, "Normal"}, "", ""},
    {"superscript alone", {"", "", nullptr, {}, "Superscript"}, "<SUP>", "</SUP>"},
};

class FormatCharTest : public TagDialogTest {
protected:
    // The handler is set before the menu item is chosen, because the dialog opens and closes
    // inside that call. The user function must close the dialog itself, and its captured
    // references stay valid because menu returns afterwards.
    void format(const std::function<void(ui::FormatChar&)>& user) {
        driver.onModal<ui::FormatChar>([&](ui::FormatChar& f) {
            EXPECT_EQ(f.caption(), "Format Characters");
            user(f);
        });
        menu("mnuFormatChar");
    }
};

TEST_F(FormatCharTest, TheInputsGiveTheOpeningAndClosingRuns) {
    for (const TagCase& c : TagCases) {
        // A new session for each row keeps the tags, the undo copy and the messages of one row out
        // of the next.
        Session s;
        // The caret stands between the brackets, so any text written in the wrong place shows up
        // outside them.
        auto& ed = startWithText(s, "upper", "[]", 1);
        s.driver.onModal<ui::FormatChar>([&](ui::FormatChar& f) {
            // These are the starting texts that a null size or position relies on.
            EXPECT_EQ(f.Combo1.text(), "Default");
            EXPECT_EQ(f.Combo2.text(), "Normal");
            fill(s.driver, f, c.input);
            s.driver.click(f.Command3);
        });
        s.doc(1).Activate();
        s.driver.chooseMenu(s.doc(1), "mnuFormatChar");
        EXPECT_EQ(s.app->tagCommands.OpenTag, c.open) << c.what;
        EXPECT_EQ(s.app->tagCommands.CloseTag, c.close) << c.what;
        // Where both runs are empty this expects "[]" again, so OK with nothing filled in leaves
        // the text as it was.
        EXPECT_EQ(ed.text(), std::string("[") + c.open + c.close + "]") << c.what;
        // One for the bracket plus the length of the opening run: with "<U>" the caret lands at 1
        // + 3 = 4.
        EXPECT_EQ(ed.selStart(), 1 + std::string(c.open).size()) << c.what << ": the caret between the tags";
        EXPECT_TRUE(s.driver.messages().empty()) << c.what;
    }
}

TEST_F(FormatCharTest, TheWrapInEachMode) {
    // The start and length select what the wrap acts on. For the edited tags, 1 and 13 cover
    // exactly "<FONT SIZE=2>", so the closing tag already in the text stays and no second one is
    // expected.
    const struct {
        const char* what;
        const char* tagCase;
        std::string text;
        std::size_t start, length;
        std::int16_t editTagMode;
        Input input;
        std::string expected, selected;
    } cases[] = {
        {"a selection is wrapped and selected again", "upper", "[word]", 1, 4, 0, {"Arial", "", nullptr, {1}},
         "[<FONT FACE=\"Arial\"><B>word</B></FONT>]", "word"},
        {"lower-case mode lowers the whole tag text", "lower", "[word]", 1, 4, 0, {"Arial", "FF0000", nullptr, {2}},
         "[<font face=\"arial\" color=\"#ff0000\"><i>word</i></font>]", "word"},
        {"an edited FONT tag is replaced by the opening run alone", "upper", "[<FONT SIZE=2>]x</FONT>", 1, 13, 1,
         {"", "", "5"}, "[<FONT SIZE=5>]x</FONT>", ""},
        {"an edited tag keeps the typed case in lower-case mode", "lower", "[<font size=2>]x</font>", 1, 13, 1,
         {"Arial", "", "5"}, "[<FONT FACE=\"Arial\" SIZE=5>]x</font>", ""},
    };
    for (const auto& c : cases) {
        Session s;
        auto& ed = startWithText(s, c.tagCase, c.text, c.start, c.length);
        // Set by hand before the dialog opens, in place of the steps by which a user starts
        // editing a tag.
        s.app->tagCommands.EditTagMode = c.editTagMode;
        s.driver.onModal<ui::FormatChar>([&](ui::FormatChar& f) {
            fill(s.driver, f, c.input);
            s.driver.click(f.Command3);
        });
        s.doc(1).Activate();
        s.driver.chooseMenu(s.doc(1), "mnuFormatChar");
        EXPECT_EQ(ed.text(), c.expected) << c.what;
        EXPECT_EQ(ed.selText(), c.selected) << c.what;
        // The mode must fall back to 0 after either kind of wrap, or the next dialog would replace
        // a selection instead of wrapping it.
        EXPECT_EQ(s.app->tagCommands.EditTagMode, 0) << c.what;
        EXPECT_EQ(s.app->tagCommands.UndoText, c.text) << c.what << ": the wrap took the undo copy";
    }
}

TEST_F(FormatCharTest, CancelKeepsTheTagsAndRepeatWrapsAgainAfterOK) {
    startIn("upper");
    give("one two", 0, 3);
    auto& tc = app->tagCommands;
    // Marker tags that differ from what the filled boxes would give, so a Cancel that stored its
    // runs would be noticed.
    tc.OpenTag = "<Q>";
    tc.CloseTag = "</Q>";
    // Starting from 1 makes the reset visible: Cancel ends the editing mode although it leaves the
    // tags alone.
    tc.EditTagMode = 1;
    format([&](ui::FormatChar& f) {
        fill(driver, f, {"Arial", "", nullptr, {1}});
        driver.click(f.Command2);
    });
    EXPECT_EQ(tc.OpenTag, "<Q>");
    EXPECT_EQ(tc.CloseTag, "</Q>");
    EXPECT_EQ(tc.EditTagMode, 0);
    EXPECT_EQ(editor().text(), "one two");

    // The selection of "one" from the start is still in force, as the cancelled dialog wrote
    // nothing. The result has neither Arial nor bold, so the cancelled entries do not come back.
    format([&](ui::FormatChar& f) {
        fill(driver, f, {"", "", "+1", {13}});
        driver.click(f.Command3);
    });
    EXPECT_EQ(editor().text(), "<FONT SIZE=+1><STRONG>one</STRONG></FONT> two");
    // The new tags have moved "two", so its position is counted back from the end of the text.
    const std::size_t two = editor().text().size() - 3;
    driver.selectText(editor(), two, 3);
    // No dialog handler is waiting here: Repeat has to work from the runs that the last OK stored.
    menu("mnuRepeat");
    EXPECT_EQ(editor().text(),
              "<FONT SIZE=+1><STRONG>one</STRONG></FONT> <FONT SIZE=+1><STRONG>two</STRONG></FONT>");
}

TEST_F(FormatCharTest, TheColourBoxAndTheFontList) {
    startIn("upper");
    give("[]", 1);
    // The two answers are used in order, one for each click on Label3 below.
    driver.answerDialog(DialogAnswer::pickColor(0x0080FF));
    driver.answerDialog(DialogAnswer::cancelled(forms::DialogKind::Color));
    format([&](ui::FormatChar& f) {
        EXPECT_EQ(f.Combo3.listCount(), 14);
        EXPECT_EQ(f.Combo3.list(0), "Arial");
        EXPECT_EQ(f.Combo3.text(), "");
        EXPECT_EQ(f.Combo1.listCount(), 8);
        EXPECT_EQ(f.Combo1.list(7), "7 - large");
        driver.click(f.Label3);
        // The colour number holds red in its low byte, so 0x0080FF is red FF, green 80 and blue
        // 00. The text puts red first and reads FF8000, while the label keeps the number
        // unchanged.
        EXPECT_EQ(f.Text1.text(), "FF8000");
        EXPECT_TRUE(f.Text1.hasFocus());
        EXPECT_EQ(f.Label3.backColor(), 0x0080FFu);
        driver.click(f.Label3);   // cancelled: nothing changes
        EXPECT_EQ(f.Text1.text(), "FF8000");
        EXPECT_EQ(f.Label3.backColor(), 0x0080FFu);
        driver.click(f.SSCheck16);   // the BaseFont box is read by nothing
        driver.click(f.Command3);
    });
    EXPECT_EQ(editor().text(), "[<FONT COLOR=\"#FF8000\"></FONT>]");
}

} // namespace
} // namespace ardentine::testing
