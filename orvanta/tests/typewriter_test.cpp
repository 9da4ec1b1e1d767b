// The typewriter applet: its help strip, the number test as the user types, the line-break mark,
// the optional lines and the background-image slot.
#include "orvanta/effects/credits.h"
#include "orvanta/tests/effects_fixture.h"

namespace orvanta::testing {
namespace {

// These tests drive the typewriter dialog from loading through typing to Done, and compare the
// code lines it hands off with lists built here. TyperTest opens the form, fills the required
// boxes and supplies the leading lines; each test then appends its optional lines and the closing
// tag in the order the dialog writes them. The parameterised fixtures derive from it to run one
// body over a table of cases. The helper below quotes values but escapes nothing, so expected
// values must be given already escaped.
std::string upperParam(const std::string& name, const std::string& value) {
    return "<PARAM NAME=" + name + " VALUE=\"" + value + "\">";
}

class TyperTest : public EffectTest {
protected:
    ui::Typer& open() {
        ui::Typer& d = app->Typer();
        d.Show();
        return d;
    }
    // Fills just enough for Done to be accepted. The text is set in one go rather than typed, so a
    // case can hand over exact line-break characters, including a lone CR or LF.
    void fillRequired(ui::Typer& d, const std::string& text = "Hi") {
        driver.type(d.Text13, "300");
        driver.type(d.Text12, "50");
        d.Text16.setText(text);
    }
    // The lines every applet of the dialog carries around the TEXT line.
    static std::vector<std::string> head(const std::string& text) {
        // The 50 and 300 repeat what fillRequired types, so change both together. The closing tag
        // is left out because the optional lines go between TEXT and it.
        return {"<APPLET CODE=Typewriter4.class HEIGHT=50 WIDTH=300>",
                upperParam("COPYRIGHT", effects::TyperCopyright),
                upperParam("DOCUMENTATION", effects::TyperDocumentation), upperParam("TEXT", text)};
    }
};

TEST_F(TyperTest, LoadListsAndTheExampleOfTwoLines) {
    ui::Typer& d = open();
    EXPECT_EQ(d.caption(), "Typewriter Text");
    EXPECT_EQ(d.Combo1.listCount(), 5);
    EXPECT_EQ(d.Combo4.listCount(), 8);
    EXPECT_EQ(d.Combo6.list(7), "White  -               255,255,255");
    // Eleven entries, 0 to 10, so the index equals the loop count. Left at "0 - Infinite", the
    // dialog writes no CYCLES line, as the tests that never touch this list show.
    EXPECT_EQ(d.Combo7.listCount(), 11);
    EXPECT_EQ(d.Combo7.text(), "0 - Infinite");
    EXPECT_EQ(d.Label34.caption(), "");
    EXPECT_EQ(d.Check1.value(), 0);
    fillRequired(d, "Hi\r\nthere");
    driver.select(d.Combo1, 1);
    driver.click(d.Check1);
    driver.select(d.Combo7, 2);
    pressDone(d.Command1, 1);
    EXPECT_EQ(prompts, std::vector<std::string>{"You will need to include the Typewriter4.class and AppletSettings.class "
                                                "files with your HTML document in order for this applet to run."});
    // In the source "\\" is one backslash: the line break in the typed text is replaced by a blank
    // and a backslash.
    std::vector<std::string> expected = head("Hi \\there");
    for (const std::string& l : {upperParam("FONTNAME", "Courier"), upperParam("FONTSTYLE", "bold"),
                                 upperParam("URL", effects::TyperUrl), upperParam("CYCLES", "2"), std::string("</APPLET>")})
        expected.push_back(l);
    EXPECT_EQ(codeLines(), expected);
    EXPECT_EQ(banner, " Required Java class files:  Typewriter4.class and AppletSettings.class");
    EXPECT_EQ(app->handoff.ClassFiles[0], "Typewriter4.class");
    EXPECT_EQ(app->handoff.ClassFiles[1], "AppletSettings.class");
    EXPECT_EQ(app->handoff.AppletKind, kind::Typer);
}

TEST_F(TyperTest, HoverStripExplainsTheFieldUnderTheMouse) {
    ui::Typer& d = open();
    const std::pair<forms::Control*, const char*> cases[] = {
        {&d.Text16, "This is the text that will be typewritten in the applet."},
        {&d.Text19, "This sets the size of the typewritten text in the applet."},
        {&d.Label31, "This sets the color of the typewritten text."},
        {&d.Label28, "This sets the color of the applet background behind the typewritten text."},
        {&d.Text17, "This sets the background image of the applet.  The typewriter text will type over this image."},
        {&d.Text13, "This sets the width of the applet in pixels."},
        {&d.Text12, "This sets the height of the applet in pixels."},
        {&d.Text18, "This sets the speed of the of typing.  A low number (like 20) is a faster speed, while a higher "
                    "number (like 2000) is slower.  The default speed is 100."},
        {&d.Label33, "This controls how many times the applet will loop.  A value of zero will loop the applet "
                     "indefinitely."},
    };
    for (const auto& [control, text] : cases) {
        driver.hover(*control);
        EXPECT_EQ(d.Label34.caption(), text) << control->name();
    }
    driver.hover(d.Combo1);   // no text of its own: the last one stays
    // Index 8 is the last row of the table and so the last control hovered before Combo1. A row
    // added at the end needs this index moved with it.
    EXPECT_EQ(d.Label34.caption(), cases[8].second);
}

// One typing run: the box, the keys, how many message boxes they raise and what remains in the
// box. The box is given by name because the form does not exist yet when the table of cases is
// built.
struct NumberCase {
    const char* box;      // Text13, Text12, Text18 or Text19
    const char* typed;
    int refusals;
    const char* left;
};

class TyperNumbers : public TyperTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(TyperNumbers, RefusedAsTyped) {
    const NumberCase& c = GetParam();
    ui::Typer& d = open();
    // A name that matches none of the first three selects Text19, so a misspelt one would quietly
    // test the font size box.
    forms::TextBox* box = std::string(c.box) == "Text13" ? &d.Text13
                          : std::string(c.box) == "Text12" ? &d.Text12
                          : std::string(c.box) == "Text18" ? &d.Text18 : &d.Text19;
    // One OK is queued for each expected refusal before typing starts, since the message appears
    // in the middle of the keystrokes.
    for (int i = 0; i < c.refusals; ++i) driver.answerMsgBox(forms::mb::OK);
    // The test runs after each key, not once at the end. A refusal empties the box and the
    // remaining keys go into the empty box, which is why "-20" raises one message and still leaves
    // "0".
    driver.type(*box, c.typed);
    EXPECT_EQ(driver.messages().size(), static_cast<std::size_t>(c.refusals));
    for (const auto& m : driver.messages()) EXPECT_EQ(m.prompt, "This must be a positive value.");
    EXPECT_EQ(box->text(), c.left);
}

// The limits differ by box: the speed accepts 0, while the font size refuses it. Letters raise no
// message, so "abc" stays in the width box as typed.
INSTANTIATE_TEST_SUITE_P(Typer, TyperNumbers, ::testing::Values(
    NumberCase{"Text13", "-5", 1, ""},     // "-" reads as 0; "-5" is refused
    NumberCase{"Text12", "-1", 1, ""},
    NumberCase{"Text18", "0", 0, "0"},     // a speed of 0 is accepted
    NumberCase{"Text18", "-20", 1, "0"},   // "-2" refused, then "0" typed into the empty box
    NumberCase{"Text19", "0", 1, ""},
    NumberCase{"Text19", "12", 0, "12"},
    NumberCase{"Text13", "abc", 0, "abc"}));

TEST_F(TyperTest, DeletingTheWholeFontSizeSaysNothing) {
    ui::Typer& d = open();
    driver.type(d.Text19, "12");
    // An empty box must not be treated as 0, which this box refuses; otherwise clearing the size
    // would bring up the message.
    d.Text19.setText("");
    EXPECT_TRUE(driver.messages().empty());
}

struct BreakCase {
    const char* text;
    const char* value;
};

class TyperBreaks : public TyperTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(TyperBreaks, LineBreaksBecomeTheAppletsMark) {
    ui::Typer& d = open();
    fillRequired(d, GetParam().text);
    pressDone(d.Command1, 1);
    std::vector<std::string> expected = head(GetParam().value);
    expected.push_back(upperParam("URL", effects::TyperUrl));
    expected.push_back("</APPLET>");
    EXPECT_EQ(codeLines(), expected);
}

// Only the CR LF pair becomes the mark, a blank and a backslash; a lone CR or LF passes through
// unchanged. A break at the very end still leaves its mark, and quotes become &quot; as they would
// otherwise close the VALUE.
INSTANTIATE_TEST_SUITE_P(Typer, TyperBreaks, ::testing::Values(
    BreakCase{"Hi\r\nthere\r\nyou", "Hi \\there \\you"},
    BreakCase{"a\rb", "a\rb"},
    BreakCase{"a\nb", "a\nb"},
    BreakCase{"end\r\n", "end \\"},
    BreakCase{"say \"so\"", "say &quot;so&quot;"}));

struct StyleCase {
    bool bold, italic;
    const char* style;   // nullptr: no FONTSTYLE line
};

class TyperStyles : public TyperTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(TyperStyles, FontStyleForEachPair) {
    const StyleCase& c = GetParam();
    ui::Typer& d = open();
    fillRequired(d);
    if (c.bold) driver.click(d.Check1);
    if (c.italic) driver.click(d.Check2);
    pressDone(d.Command1, 1);
    std::vector<std::string> expected = head("Hi");
    // With neither box ticked the line is missing altogether rather than written with an empty
    // value. When present it comes before URL, and with both ticked bold is named first.
    if (c.style) expected.push_back(upperParam("FONTSTYLE", c.style));
    expected.push_back(upperParam("URL", effects::TyperUrl));
    expected.push_back("</APPLET>");
    EXPECT_EQ(codeLines(), expected);
}

INSTANTIATE_TEST_SUITE_P(Typer, TyperStyles, ::testing::Values(
    StyleCase{false, false, nullptr}, StyleCase{true, false, "bold"}, StyleCase{false, true, "italic"},
    StyleCase{true, true, "bold, italic"}));

TEST_F(TyperTest, EveryOptionalLineInOrderAndTenLoops) {
    ui::Typer& d = open();
    fillRequired(d);
    driver.select(d.Combo1, 0);
    driver.type(d.Text19, "14");
    // A typed 0 must still produce a SPEED line. The line is left out when the box is empty, not
    // when its value is zero.
    driver.type(d.Text18, "0");
    driver.select(d.Combo7, 10);
    driver.select(d.Combo4, 1);
    // This colour value holds red in its lowest byte, then green, then blue: 255 + 128 * 256
    // splits into 255, 128 and 0, written as "255,128,0" in TEXTCOLOR.
    driver.answerDialog(DialogAnswer::pickColor(forms::Color(255 + 128 * 256)));
    driver.click(d.Label1);
    driver.answerDialog(DialogAnswer::open("/pictures/paper.gif"));
    driver.click(d.Command12);
    // The box and the BACKGROUND line carry the bare file name, while the full path travels
    // separately in slot 0 of UserFilePaths.
    EXPECT_EQ(d.Text17.text(), "paper.gif");
    pressDone(d.Command1, 1);
    std::vector<std::string> expected = head("Hi");
    for (const std::string& l :
         {upperParam("FONTNAME", "Arial"), upperParam("FONTSIZE", "14"), upperParam("URL", effects::TyperUrl),
          upperParam("SPEED", "0"), upperParam("CYCLES", "10"), upperParam("BGCOLOR", "0,0,255"),
          upperParam("TEXTCOLOR", "255,128,0"), upperParam("BACKGROUND", "paper.gif"), std::string("</APPLET>")})
        expected.push_back(l);
    EXPECT_EQ(codeLines(), expected);
    EXPECT_EQ(app->handoff.UserFileNames[0], "paper.gif");
    EXPECT_EQ(app->handoff.UserFilePaths[0], "/pictures/paper.gif");
}

TEST_F(TyperTest, BrowsedImageRemovedFromTheBoxEmptiesSlotZero) {
    ui::Typer& d = open();
    fillRequired(d);
    driver.answerDialog(DialogAnswer::open("/pictures/paper.gif"));
    driver.click(d.Command12);
    // The box decides at Done. Once its name is removed, the path picked earlier must go too, so
    // that name and path in slot 0 stay a pair.
    d.Text17.setText("");
    pressDone(d.Command1, 1);
    EXPECT_EQ(app->handoff.UserFileNames[0], "");
    EXPECT_EQ(app->handoff.UserFilePaths[0], "");
}

TEST_F(TyperTest, MissingSizeOrTextStopsDone) {
    ui::Typer& d = open();
    driver.type(d.Text12, "50");
    d.Text16.setText("Hi");
    // Focus is put on the text box first, so finding it on the width box afterwards shows that the
    // size check moved it.
    driver.focus(d.Text16);
    pressDone(d.Command1, 1, false);
    EXPECT_EQ(prompts, std::vector<std::string>{"Applet width and height properties are required.  Please enter them."});
    EXPECT_EQ(app->runtime->focused(), &d.Text13);
    driver.type(d.Text13, "300");
    // The width is now filled in, so the size check passes and the emptied text is the one thing
    // left to refuse.
    d.Text16.setText("");
    pressDone(d.Command1, 1, false);
    EXPECT_EQ(prompts, std::vector<std::string>{"You must type something in the text box."});
    EXPECT_EQ(app->runtime->focused(), &d.Command1);   // where the click left it
    // Neither refused press may leave code in the hand-off, and the form stays open for the user
    // to correct the entry.
    EXPECT_EQ(app->handoff.AppletCode, "");
    EXPECT_TRUE(d.visible());
}

} // namespace
} // namespace orvanta::testing
