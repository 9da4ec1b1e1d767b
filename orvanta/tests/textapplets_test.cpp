// Smooth Scrolling Text and Swirly Text: their lists, checks, code and hand-off.
#include "orvanta/effects/credits.h"
#include "orvanta/tests/effects_fixture.h"

namespace orvanta::testing {
namespace {

// These tests drive the Smooth Scrolling Text and Swirly Text dialogs as a user would: show the
// form, fill its boxes, press Done, then compare what came out. An accepted press is checked
// through the applet code in app->handoff, the class files listed there, the prompts and the
// banner. A refused press is checked through its prompt, the focus and, for the scroller, the
// still empty hand-off. Both dialogs test the size before the text, so the two messages here are
// shared by the refusal tests.
const char* const SizeMessage = "Applet width and height properties are required.  Please enter them.";
const char* const TextMessage = "You must type something in the text box.";

TEST_F(EffectTest, SmoothScrollAtSlowAndFastRightToLeft) {
    ui::SmoothScroll& d = app->SmoothScroll();
    d.Show();
    EXPECT_EQ(d.caption(), "Smooth Scrolling Text");
    // The order matters as well as the names, because later steps pick fonts by index: 0 gives
    // Arial here, and 4 gives TimesRoman in the Swirly test.
    EXPECT_EQ(d.Combo1.items(), (std::vector<std::string>{"Arial", "Courier", "Dialog", "Helvetica", "TimesRoman"}));
    ASSERT_EQ(d.Combo4.listCount(), 8);
    EXPECT_EQ(d.Combo4.list(2), "Red  -                 16711680");
    EXPECT_EQ(d.Combo6.items(), d.Combo4.items());
    // Neither direction is chosen on load. The left-to-right test below relies on this for its
    // pass with direction 0.
    EXPECT_FALSE(d.Option1.value());
    EXPECT_FALSE(d.Option2.value());
    EXPECT_EQ(d.Slider1.min(), 1);
    EXPECT_EQ(d.Slider1.max(), 40);
    EXPECT_EQ(d.Slider1.value(), 10);

    driver.type(d.Text1, "Big \"news\" today");
    driver.type(d.Text2, "400");
    driver.type(d.Text3, "30");
    driver.select(d.Combo1, 0);
    driver.type(d.Text19, "14");
    driver.select(d.Combo4, 2);          // Red
    // The colour answer is queued before the click, because the dialog opens and needs its answer
    // while the click is being handled.
    driver.answerDialog(DialogAnswer::pickColor(rgb(255, 128, 0)));
    driver.click(d.Label1);              // text colour
    driver.click(d.Option1);             // Right to Left
    // The slider runs opposite to the speed parameter, which comes out as 41 minus the position: 1
    // gives 40, the initial 10 gives 31, and 40 gives 1.
    d.Slider1.setValue(1);               // Slow
    pressDone(d.Command1, 1);
    // Both colours are single numbers with red in the high byte. The list entry "Red" gives only
    // its number, 255 * 65536 = 16711680, and the picked 255, 128, 0 gives 16711680 + 128 * 256 =
    // 16744448. The quotes typed in the message must arrive as &quot;, or they would end the VALUE
    // early.
    EXPECT_EQ(app->handoff.AppletCode,
              std::string("<APPLET CODE=RTLScroll.class HEIGHT=30 WIDTH=400>\r\n") +
              "<PARAM NAME=Notice VALUE=\"" + effects::ScrollNotice + "\">\r\n"
              "<PARAM NAME=\"message\" VALUE=\"Big &quot;news&quot; today\">\r\n"
              "<PARAM NAME=\"font\" VALUE=\"Arial\">\r\n"
              "<PARAM NAME=\"size\" VALUE=\"14\">\r\n"
              "<PARAM NAME=\"speed\" VALUE=\"40\">\r\n"
              "<PARAM NAME=\"jump\" VALUE=\"1\">\r\n"
              "<PARAM NAME=\"bgcolor\" VALUE=\"16711680\">\r\n"
              "<PARAM NAME=\"textcolor\" VALUE=\"16744448\">\r\n"
              "</APPLET>\r\n");
    EXPECT_EQ(prompts, (std::vector<std::string>{
        "You will need to include the RTLScroll.class file with your HTML document in order for this applet to run."}));
    EXPECT_EQ(app->handoff.ClassFiles, (std::array<std::string, 3>{"RTLScroll.class", "", ""}));
    EXPECT_EQ(banner, " Required Java class files:  RTLScroll.class");
    EXPECT_EQ(app->handoff.AppletKind, kind::SmoothScroll);
    for (const auto& name : app->handoff.UserFileNames) EXPECT_EQ(name, "");

    // The form was not unloaded, so the earlier entries are still there and only the slider
    // changes before the second press.
    d.Show();
    d.Slider1.setValue(40);              // Fast
    pressDone(d.Command1, 1);
    // Index 5 is the speed line only while the font and size lines come before it. Without those
    // two it would be index 3.
    EXPECT_EQ(codeLines()[5], "<PARAM NAME=\"speed\" VALUE=\"1\">");
}

TEST_F(EffectTest, SmoothScrollLeftToRightWithoutOptionalLines) {
    // Direction 0 touches no option button and 2 clicks Option2. Both must give the same
    // left-to-right applet, with no font, size or colour lines because those were left blank.
    for (int direction : {0, 2}) {
        ui::SmoothScroll& d = app->SmoothScroll();
        d.Show();
        if (direction == 2) driver.click(d.Option2);
        driver.type(d.Text1, "Hello");
        driver.type(d.Text2, "300");
        driver.type(d.Text3, "25");
        pressDone(d.Command1, 1);
        EXPECT_EQ(codeLines(), (std::vector<std::string>{
            "<APPLET CODE=LTRScroll.class HEIGHT=25 WIDTH=300>",
            std::string("<PARAM NAME=Notice VALUE=\"") + effects::ScrollNotice + "\">",
            "<PARAM NAME=\"message\" VALUE=\"Hello\">",
            "<PARAM NAME=\"speed\" VALUE=\"31\">",
            "<PARAM NAME=\"jump\" VALUE=\"1\">",
            "</APPLET>"})) << direction;
        EXPECT_EQ(prompts, (std::vector<std::string>{
            "You will need to include the LTRScroll.class file with your HTML document in order for this applet to run."}));
        EXPECT_EQ(app->handoff.ClassFiles[0], "LTRScroll.class");
        EXPECT_EQ(banner, " Required Java class files:  LTRScroll.class");
        // Unloading discards the entries, so the next pass starts from a fresh form, and the
        // reference is fetched again at the top of the loop.
        d.Unload();
    }
}

TEST_F(EffectTest, SmoothScrollChecksSizeFirstThenText) {
    ui::SmoothScroll& d = app->SmoothScroll();
    d.Show();
    driver.type(d.Text2, "300");
    // Height and message are both missing here, yet just the size message is expected: the first
    // failed check ends the press. Focus goes to the width box even though the width is filled in.
    pressDone(d.Command1, 1, false);
    EXPECT_EQ(prompts, (std::vector<std::string>{SizeMessage}));
    EXPECT_TRUE(d.Text2.hasFocus());
    driver.type(d.Text3, "25");
    pressDone(d.Command1, 1, false);
    EXPECT_EQ(prompts, (std::vector<std::string>{TextMessage}));
    EXPECT_TRUE(d.Text1.hasFocus());
    EXPECT_TRUE(d.visible());
    EXPECT_EQ(app->handoff.AppletCode, "");
}

// One set of typed positions and the values expected for them. An empty position means the dialog
// works it out: XLOC becomes 5 and YLOC half the height, so 75 gives 37.5. A worked-out YLOC
// starts with a blank, while a typed position is copied as it stands.
struct SwirlyCase {
    const char* height;
    const char* vertical;
    const char* horizontal;
    const char* yloc;
    const char* xloc;
};

TEST_F(EffectTest, SwirlyPositionsFromTheHeightOrAsTyped) {
    const SwirlyCase cases[] = {
        {"100", "", "", " 50", "5"},
        {"75", "", "", " 37.5", "5"},
        {"100", "10", "10", "10", "10"},
    };
    for (const SwirlyCase& c : cases) {
        ui::Swirly& d = app->Swirly();
        d.Show();
        driver.type(d.Text7, "Swirl");
        driver.type(d.Text10, "200");
        driver.type(d.Text11, c.height);
        driver.type(d.Text2, c.vertical);
        driver.type(d.Text3, c.horizontal);
        pressDone(d.Command1, 1);
        EXPECT_EQ(codeLines(), (std::vector<std::string>{
            std::string("<APPLET CODE=ColorSwirl.class HEIGHT=") + c.height + " WIDTH=200>",
            "<PARAM NAME=TEXT VALUE=\"Swirl\">",
            std::string("<PARAM NAME=XLOC VALUE=\"") + c.xloc + "\">",
            std::string("<PARAM NAME=YLOC VALUE=\"") + c.yloc + "\">",
            "</APPLET>"})) << c.height << c.vertical;
        // Typing adds to what a box already holds, so without this the second pass would find
        // "SwirlSwirl" in the text.
        d.Unload();
    }
}

TEST_F(EffectTest, SwirlyKeepsTwoLinesAndATypedColourWhole) {
    ui::Swirly& d = app->Swirly();
    d.Show();
    EXPECT_EQ(d.caption(), "Swirly Text");
    driver.type(d.Text7, "first");
    // Return puts a carriage return and line feed into the box, and the pair goes unchanged into
    // the TEXT value. Comparing the whole code string below covers that break inside the quotes.
    driver.key(d.Text7, forms::key::Return);
    driver.type(d.Text7, "second");
    driver.type(d.Text10, "200");
    driver.type(d.Text11, "100");
    driver.select(d.Combo1, 4);
    driver.type(d.Text9, "18");
    // Unlike the scroller, which keeps only the number of a colour entry, this dialog passes the
    // entry on with its name and spacing.
    driver.type(d.Text1, "White  -   255,255,255");
    pressDone(d.Command1, 1);
    EXPECT_EQ(app->handoff.AppletCode,
              "<APPLET CODE=ColorSwirl.class HEIGHT=100 WIDTH=200>\r\n"
              "<PARAM NAME=TEXT VALUE=\"first\r\nsecond\">\r\n"
              "<PARAM NAME=FONT VALUE=\"TimesRoman\">\r\n"
              "<PARAM NAME=SIZE VALUE=\"18\">\r\n"
              "<PARAM NAME=BGCOLOR VALUE=\"White  -   255,255,255\">\r\n"
              "<PARAM NAME=XLOC VALUE=\"5\">\r\n"
              "<PARAM NAME=YLOC VALUE=\" 50\">\r\n"
              "</APPLET>\r\n");
    EXPECT_EQ(prompts, (std::vector<std::string>{
        "You will need to include the ColorSwirl.class file with your HTML document in order for this applet to run."}));
    EXPECT_EQ(app->handoff.ClassFiles, (std::array<std::string, 3>{"ColorSwirl.class", "", ""}));
    EXPECT_EQ(app->handoff.AppletKind, kind::Swirly);
    EXPECT_EQ(banner, " Required Java class files:  ColorSwirl.Class");
}

TEST_F(EffectTest, SwirlyReportsTheSizeBeforeTheText) {
    ui::Swirly& d = app->Swirly();
    d.Show();
    pressDone(d.Command1, 1, false);
    EXPECT_EQ(prompts, (std::vector<std::string>{SizeMessage}));
    EXPECT_TRUE(d.Text10.hasFocus());
    driver.type(d.Text10, "200");
    driver.type(d.Text11, "100");
    // Focus is parked on a box that is neither the size nor the text, so the last check can't pass
    // or fail because of where the size message left it.
    driver.focus(d.Text3);
    pressDone(d.Command1, 1, false);
    EXPECT_EQ(prompts, (std::vector<std::string>{TextMessage}));
    EXPECT_FALSE(d.Text7.hasFocus());   // this check moves no focus
}

} // namespace
} // namespace orvanta::testing
