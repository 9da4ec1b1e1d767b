// The kit the effect dialogs stand on: pick lists, value rules and line shapes.
#include "orvanta/effects/code.h"
#include "orvanta/effects/picklists.h"
#include "orvanta/tests/effects_fixture.h"

namespace orvanta::testing {
namespace {

using namespace effects;

TEST(EffectLists, TheEightColoursInTheirThreeLayouts) {
    const std::vector<std::string> dashed = {
        "Black  -               0,0,0", "Blue  -                0,0,255", "Red  -                 255,0,0",
        "Green  -               0,255,0", "Cyan  -                0,255,255", "Magenta  -             255,0,255",
        "Yellow  -              255,255,0", "White  -               255,255,255"};
    const std::vector<std::string> plain = {
        "Black                 0,0,0", "Blue                  0,0,255", "Red                   255,0,0",
        "Green                 0,255,0", "Cyan                  0,255,255", "Magenta               255,0,255",
        "Yellow                255,255,0", "White                 255,255,255"};
    const std::vector<std::string> decimal = {
        "Black  -               0", "Blue  -                255", "Red  -                 16711680",
        "Green  -               65280", "Cyan  -                65535", "Magenta  -             16711935",
        "Yellow  -              16776960", "White  -               16777215"};
    EXPECT_EQ(colourList(ColourLayout::Dashed), dashed);
    EXPECT_EQ(colourList(ColourLayout::Plain), plain);
    EXPECT_EQ(colourList(ColourLayout::Decimal), decimal);
}

TEST(EffectLists, FontsAlignmentsTargetsAndLoops) {
    EXPECT_EQ(std::vector<std::string>(Fonts.begin(), Fonts.end()),
              (std::vector<std::string>{"Arial", "Courier", "Dialog", "Helvetica", "TimesRoman"}));
    EXPECT_STREQ(Alignments[2], "Bottom(Default)");
    EXPECT_EQ(Alignments.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(Targets.begin(), Targets.end()),
              (std::vector<std::string>{"_blank", "_parent", "_self", "_top"}));
    EXPECT_STREQ(Loops.front(), "0 - Infinite");
    EXPECT_STREQ(Loops.back(), "10 times");
}

struct RuleCase { const char* text; const char* value; };

TEST(EffectRules, ColourValueIsTheLastElevenCharactersTrimmed) {
    const RuleCase cases[] = {
        {"Black  -               0,0,0", "0,0,0"},
        {"White                 255,255,255", "255,255,255"},
        {"Magenta  -             16711935", "16711935"},
        {"10,20,30", "10,20,30"},
        {"  255,128,0  ", "255,128,0"},         // cut to eleven, then trimmed
        {"my own colour!", "own colour!"},      // fourteen typed
        {"", ""},
    };
    for (const RuleCase& c : cases) EXPECT_EQ(colourValue(c.text), c.value) << c.text;
}

TEST(EffectRules, LoopValueIsTheFirstTwoCharactersTrimmed) {
    const RuleCase cases[] = {{"0 - Infinite", "0"}, {"1 time", "1"}, {"10 times", "10"}, {"forever", "fo"}, {"", ""}};
    for (const RuleCase& c : cases) EXPECT_EQ(loopValue(c.text), c.value) << c.text;
}

TEST(EffectRules, SecondsBecomeMillisecondsInFifteenDigits) {
    const RuleCase cases[] = {{"2", "2000"}, {"1.5", "1500"}, {"1.1", "1100"}, {"abc", "0"}, {"3 s", "3000"}, {"0.001", "1"}};
    for (const RuleCase& c : cases) EXPECT_EQ(thousandths(c.text), c.value) << c.text;
}

TEST(EffectRules, LineShapesAndQuotesInsideValues) {
    EXPECT_EQ(param(Shape::Upper, "TEXT", "Hello"), "<PARAM NAME=TEXT VALUE=\"Hello\">");
    EXPECT_EQ(param(Shape::UpperLowerValue, "COPYRIGHT", "c"), "<PARAM NAME=COPYRIGHT value=\"c\">");
    EXPECT_EQ(param(Shape::QuotedName, "font", "Arial"), "<PARAM NAME=\"font\" VALUE=\"Arial\">");
    EXPECT_EQ(param(Shape::QuotedNameNoBlank, "count", "3"), "<PARAM NAME=\"count\"VALUE=\"3\">");
    EXPECT_EQ(param(Shape::Lower, "res", "1"), "<param name=res value=\"1\">");
    // A double quote inside a value would end it early: it is written as &quot;.
    EXPECT_EQ(param(Shape::Upper, "TEXT", "say \"hi\""), "<PARAM NAME=TEXT VALUE=\"say &quot;hi&quot;\">");
    EXPECT_EQ(param(Shape::Lower, "href", "a.htm?x=1&y=2"), "<param name=href value=\"a.htm?x=1&y=2\">");
    EXPECT_EQ(startTagHeightFirst("Clock1.class", "60", "200"), "<APPLET CODE=Clock1.class HEIGHT=60 WIDTH=200>");
    EXPECT_EQ(startTagWidthFirst("FadeText.class", "300", "50", "Bottom(Default)"),
              "<APPLET CODE=FadeText.class WIDTH=300 HEIGHT=50 ALIGN=Bottom(Default)>");
    EXPECT_EQ(startTagWidthFirst("FadeText.class", "300", "50"), "<APPLET CODE=FadeText.class WIDTH=300 HEIGHT=50>");
    EXPECT_EQ(startTagQuotedSize("Lake.class", "1\"0", "80"), "<APPLET CODE=Lake.class WIDTH=\"1&quot;0\" HEIGHT=\"80\">");
}

} // namespace
} // namespace orvanta::testing
