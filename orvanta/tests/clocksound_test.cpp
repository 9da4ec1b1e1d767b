// The clock and sound applets: their displays, time zones, sounds and hand-off.
#include <filesystem>
#include "orvanta/effects/credits.h"
#include "orvanta/tests/effects_fixture.h"

namespace orvanta::testing {
namespace {

std::string upperParam(const std::string& name, const std::string& value) {
    return "<PARAM NAME=" + name + " VALUE=\"" + value + "\">";
}

struct DisplayCase {
    int type;              // 1: 24 hour, 2: 12 hour, 0: neither
    bool seconds, ampm, date;
    // Typed into Text3. It ends up behind two blanks at the end of the display string, and those
    // blanks stay when the text is empty.
    const char* text;
    const char* display;
};

class ClockDisplays : public EffectTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(ClockDisplays, TimeDisplayAndTheTwentyFourHourLine) {
    const DisplayCase& c = GetParam();
    ui::Clock& d = app->Clock();
    d.Show();
    if (c.type == 1) driver.click(d.Option1);
    if (c.type == 2) driver.click(d.Option2);
    if (c.seconds) driver.click(d.Check1);
    if (c.ampm) driver.click(d.Check2);
    if (c.date) driver.click(d.Check3);
    driver.type(d.Text3, c.text);
    driver.type(d.Text1, "200");
    driver.type(d.Text2, "40");
    pressDone(d.Command1, 1);
    // The whole list is compared, so a stray TIMEZONE, FONTNAME or BGCOLOR line fails the test as
    // surely as a missing one. Width is typed first, yet the tag names HEIGHT first: 200 and 40
    // give HEIGHT=40 WIDTH=200.
    std::vector<std::string> expected = {
        "<APPLET CODE=Clock1.class HEIGHT=40 WIDTH=200>",
        std::string("<PARAM NAME=COPYRIGHT value=\"") + effects::ClockCopyright + "\">",
        std::string("<PARAM NAME=DOCUMENTATION value=\"") + effects::ClockDocumentation + "\">"};
    // The 24 hour clock is expressed by leaving the line out. Type 0, with neither option clicked,
    // expects the same "no" as the 12 hour choice.
    if (c.type != 1) expected.push_back(upperParam("24HOUR", "no"));
    expected.push_back(upperParam("TIME.DISPLAY", c.display));
    expected.push_back("</APPLET>");
    EXPECT_EQ(codeLines(), expected);
}

// The third case reads: date, four blanks, hour and minute, seconds, two blanks, then "local".
// With type 1 it expects no 24HOUR line. Blanks count, since the strings must match exactly.
INSTANTIATE_TEST_SUITE_P(Clock, ClockDisplays, ::testing::Values(
    DisplayCase{2, false, true, false, "here", "%hour;:%minute;%AMPM;  here"},
    DisplayCase{0, false, false, false, "", "%hour;:%minute;  "},
    DisplayCase{1, true, false, true, "local", "%month;/%date;/%year;    %hour;:%minute;:%second;  local"},
    DisplayCase{1, false, false, true, "", "%month;/%date;/%year;    %hour;:%minute;  "}));

TEST_F(EffectTest, ClockTimeZoneOptionsAndTheOptionalLines) {
    ui::Clock& d = app->Clock();
    d.Show();
    EXPECT_EQ(d.caption(), "Clock Applet");
    // An assertion, because the next check reads an entry of this list.
    ASSERT_EQ(d.Combo4.listCount(), 8);
    // An entry holds a colour name and its numbers, but just the numbers reach the tag: choosing
    // index 7 below gives BGCOLOR "255,255,255".
    EXPECT_EQ(d.Combo4.list(0), "Black  -               0,0,0");
    EXPECT_EQ(d.Combo1.listCount(), 5);
    EXPECT_FALSE(d.Text4.visible());
    EXPECT_FALSE(d.Label6.visible());
    driver.type(d.Text1, "200");
    driver.type(d.Text2, "40");
    driver.click(d.Option3);
    EXPECT_TRUE(d.Text4.visible());
    EXPECT_EQ(d.Label6.caption(), "Your Timezone (for example, enter -5 for GMT-5):");
    // The zone box is still empty, so the press is refused: nothing is handed off and the form
    // stays open.
    pressDone(d.Command1, 1, false);
    EXPECT_EQ(prompts, (std::vector<std::string>{"Enter a value for the Timezone.  For example, enter -5 for GMT -5."}));
    EXPECT_EQ(app->handoff.AppletCode, "");
    EXPECT_TRUE(d.visible());

    // The width and height typed before the refusal are still in the form, so the second attempt
    // adds just the zone and the optional settings.
    driver.type(d.Text4, "-5");
    driver.select(d.Combo1, 1);
    driver.type(d.Text19, "12");
    driver.select(d.Combo4, 7);
    pressDone(d.Command1, 1);
    // Compared as raw text to pin the CR LF after every line, the last included. It also fixes the
    // order: the zone comes before 24HOUR, while font and background follow TIME.DISPLAY.
    EXPECT_EQ(app->handoff.AppletCode,
              std::string("<APPLET CODE=Clock1.class HEIGHT=40 WIDTH=200>\r\n") +
              "<PARAM NAME=COPYRIGHT value=\"" + effects::ClockCopyright + "\">\r\n" +
              "<PARAM NAME=DOCUMENTATION value=\"" + effects::ClockDocumentation + "\">\r\n" +
              "<PARAM NAME=TIMEZONE VALUE=\"-5\">\r\n"
              "<PARAM NAME=24HOUR VALUE=\"no\">\r\n"
              "<PARAM NAME=TIME.DISPLAY VALUE=\"%hour;:%minute;  \">\r\n"
              "<PARAM NAME=FONTNAME VALUE=\"Courier\">\r\n"
              "<PARAM NAME=FONTSIZE VALUE=\"12\">\r\n"
              "<PARAM NAME=BGCOLOR VALUE=\"255,255,255\">\r\n"
              "</APPLET>\r\n");
    // The refusal's message is no longer in the list, so prompts covers just the latest press.
    EXPECT_EQ(prompts, (std::vector<std::string>{
        "You will need to include the AppletSettings.class, Clock1.class, and DetachFrame.class files with your HTML "
        "document in order for this applet to run."}));
    EXPECT_EQ(app->handoff.ClassFiles,
              (std::array<std::string, 3>{"AppletSettings.class", "Clock1.class", "DetachFrame.class"}));
    EXPECT_EQ(app->handoff.AppletKind, kind::Clock);
    EXPECT_EQ(banner, " Required Java class files:  AppletSettings.class, Clock1.class, and DetachFrame.class");
    EXPECT_EQ(d.Hiddentxt.text(), app->handoff.AppletCode);

    // The visitor's own time zone hides the box again and writes no line.
    d.Show();
    driver.click(d.Option4);
    EXPECT_FALSE(d.Text4.visible());
    EXPECT_FALSE(d.Label6.visible());
    pressDone(d.Command1, 1);
    for (const std::string& line : codeLines()) EXPECT_EQ(line.find("TIMEZONE"), std::string::npos) << line;
}

TEST_F(EffectTest, ClockNeedsWidthAndHeightAndItsHeadingTakesAColourOfItsOwn) {
    ui::Clock& d = app->Clock();
    d.Show();
    driver.type(d.Text2, "40");
    // The height is filled in and the width is not, so the focus must land on Text1, the width
    // box.
    pressDone(d.Command1, 1, false);
    EXPECT_EQ(prompts, (std::vector<std::string>{"Applet width and height properties are required.  Please enter them."}));
    EXPECT_TRUE(d.Text1.hasFocus());
    // The answer has to be waiting before the click, because the click is what opens the colour
    // dialog.
    driver.answerDialog(DialogAnswer::pickColor(rgb(0, 0, 255)));
    driver.click(d.Label5);
    EXPECT_EQ(d.Label5.caption(), "");
    EXPECT_EQ(d.Label5.backColor(), rgb(0, 0, 255));
    // The heading's colour must not leak into the applet's background, which comes from Combo4.
    EXPECT_EQ(d.Combo4.text(), "");
    // This answer names no colour. The dialog still holds the blue picked for the heading, so
    // accepting it gives "0,0,255".
    driver.answerDialog(DialogAnswer::acceptColor());
    driver.click(d.Label4);
    EXPECT_EQ(d.Combo4.text(), "0,0,255");
}

TEST_F(EffectTest, SoundWithALoopingEntrySound) {
    ui::Sound& d = app->Sound();
    d.Show();
    EXPECT_EQ(d.caption(), "Sound Applet");
    driver.answerDialog(DialogAnswer::open("/sounds/in.au"));
    driver.click(d.Command14);
    EXPECT_EQ(d.Text1.text(), "in.au");
    // The dialog forgets the name, so the next browse opens without one.
    EXPECT_EQ(d.CommonDialog1.FileName, "");
    driver.click(d.Check1);
    pressDone(d.Command2, 1);
    // Unlike the clock's optional lines, EXITSOUND is written even when there is no exit sound.
    EXPECT_EQ(app->handoff.AppletCode,
              std::string("<APPLET CODE=SimpleSound1.class WIDTH=1 HEIGHT=1>\r\n") +
              "<PARAM NAME=COPYRIGHT VALUE=\"" + effects::SoundCopyright + "\">\r\n" +
              "<PARAM NAME=DOCUMENTATION VALUE=\"" + effects::SoundDocumentation + "\">\r\n" +
              "<PARAM NAME=ENTERSOUND VALUE=\"in.au\">\r\n"
              "<PARAM NAME=ENTERLOOP VALUE=\"yes\">\r\n"
              "<PARAM NAME=EXITSOUND VALUE=\"\">\r\n"
              "</APPLET>\r\n");
    EXPECT_EQ(prompts, (std::vector<std::string>{
        "You will need to include the SimpleSound1.class file with your HTML document in order for this applet to run."}));
    // Slot 0 belongs to the entry sound and slot 1 to the exit sound. The tag uses the bare name;
    // the full path is kept apart for finding the file.
    EXPECT_EQ(app->handoff.UserFileNames[0], "in.au");
    EXPECT_EQ(app->handoff.UserFilePaths[0], "/sounds/in.au");
    EXPECT_EQ(app->handoff.ClassFiles, (std::array<std::string, 3>{"SimpleSound1.class", "", ""}));
    EXPECT_EQ(app->handoff.AppletKind, kind::Sound);
    EXPECT_EQ(banner, " Required Java class files:  SimpleSound1.class");
}

TEST_F(EffectTest, SoundWithOnlyTheExitSoundAndWithTrimmedNames) {
    ui::Sound& d = app->Sound();
    d.Show();
    driver.type(d.Text2, "  bye.au ");
    pressDone(d.Command2, 1);
    const auto lines = codeLines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[3], upperParam("ENTERSOUND", ""));
    EXPECT_EQ(lines[4], upperParam("ENTERLOOP", "no"));
    EXPECT_EQ(lines[5], upperParam("EXITSOUND", "bye.au"));
    EXPECT_EQ(app->handoff.UserFileNames[0], "");
    EXPECT_EQ(app->handoff.UserFilePaths[0], "");
    // Publishing copies the file under the name the tag uses.
    EXPECT_EQ(app->handoff.UserFileNames[1], "bye.au");
}

TEST_F(EffectTest, SoundIsPublishedUnderTheNamesItsTagUses) {
    namespace fs = std::filesystem;
    // Source and target are separate folders, so a sound found in the site folder must have been
    // copied there.
    const std::string folder = tmp.path + "/sounds", site = tmp.path + "/site";
    fs::create_directories(folder);
    fs::create_directories(site);
    forms::testing::writeFile(folder + "/in.au", "entry sound");
    forms::testing::writeFile(app->path() + "/SimpleSound1.class", "class");
    ui::Sound& d = app->Sound();
    d.Show();
    driver.answerDialog(DialogAnswer::open(folder + "/in.au"));
    driver.click(d.Command14);
    d.Text1.setText(" in.au ");   // blanks typed around the browsed name
    driver.answerMsgBox(forms::mb::OK);   // the information message
    driver.answerMsgBox(forms::mb::OK);   // all files copied
    // Registered before the click on Command2 because it runs while that click is still in
    // progress, with the preview open.
    driver.onModal<ui::Preview>([&](ui::Preview& p) {
        driver.click(p.SSCommand7);
        p.Dir1.setPath(site);
        // Selecting the old name first makes the typing replace it, so the page is saved as
        // sound.html.
        driver.selectText(p.Text3, 0, p.Text3.text().size());
        driver.type(p.Text3, "sound");
        driver.click(p.Command6);
        driver.close(p);
    });
    driver.click(d.Command2);
    EXPECT_EQ(forms::testing::readFile(site + "/in.au"), "entry sound");
    // A copy that kept the blanks would not match the name in the page's tag.
    EXPECT_FALSE(fs::exists(site + "/ in.au "));
    EXPECT_NE(forms::testing::readFile(site + "/sound.html").find(upperParam("ENTERSOUND", "in.au")), std::string::npos);
    EXPECT_EQ(forms::testing::readFile(site + "/SimpleSound1.class"), "class");
}

TEST_F(EffectTest, SoundWithNeitherFileAsksForOne) {
    ui::Sound& d = app->Sound();
    d.Show();
    // The focus starts elsewhere, so finding it on Text1 afterwards proves that the refusal moved
    // it.
    driver.focus(d.Check1);
    pressDone(d.Command2, 1, false);
    EXPECT_EQ(prompts, (std::vector<std::string>{"You must enter a sound file."}));
    EXPECT_TRUE(d.Text1.hasFocus());
    EXPECT_TRUE(d.visible());
}

} // namespace
} // namespace orvanta::testing
