// Image Effects: the relabelling per effect, the slots, the code of the four applets, the
// warnings and messages, and what the preview names.
#include "orvanta/tests/effects_fixture.h"

namespace orvanta::testing {
namespace {

// Runs the Image Effects dialog through its four effects and checks the controls it shows, the
// applet code it builds and what it leaves in the hand-off state. Choosing an effect relabels the
// shared boxes and empties them together with the file slots, so the tests choose first and fill
// in afterwards. Done stops when the size is missing, but for a missing image it only warns and
// still builds the code. The helpers choose and size cover the common steps, and pressDone, from
// the shared fixture, presses Done and collects the prompts that the tests compare.
const char* const SizeMessage = "Please input values for applet width and height.";

class ImageEffectsTest : public EffectTest {
protected:
    ui::ImageEffects& open() {
        ui::ImageEffects& d = app->ImageEffects();
        d.Show();
        return d;
    }
    // Finds the entry by its text, so the tests do not depend on the order of the list. It then
    // selects it the way a user does, which makes the dialog react. An unknown name fails here,
    // but the calling test goes on, because FAIL leaves only this helper.
    void choose(ui::ImageEffects& d, const char* effect) {
        for (int i = 0; i < d.Combo1.listCount(); ++i)
            if (d.Combo1.list(i) == effect) {
                driver.select(d.Combo1, i);
                return;
            }
        FAIL() << effect;
    }
    // Typing adds to what the boxes hold, so this needs them empty, as they are just after an
    // effect is chosen.
    void size(ui::ImageEffects& d, const char* w, const char* h) {
        driver.type(d.Text5, w);
        driver.type(d.Text6, h);
    }
};

TEST_F(ImageEffectsTest, LoadShowsOnlyTheEffectBoxAndDoneAsksForTheSize) {
    ui::ImageEffects& d = open();
    EXPECT_EQ(d.caption(), "Image Effects");
    EXPECT_EQ(d.Combo1.items(), (std::vector<std::string>{"Image Fade", "Image Cube", "Image Ripple", "Lake Reflection"}));
    EXPECT_EQ(d.Combo1.style(), 2);
    EXPECT_EQ(d.Combo2.items(), (std::vector<std::string>{"_blank", "_parent", "_self", "_top"}));
    EXPECT_FALSE(d.Picture1.visible());
    EXPECT_FALSE(d.Picture2.visible());
    EXPECT_EQ(d.Label2.caption(), "Select an image effect from the pull-down box above.");
    EXPECT_TRUE(d.Command1.enabled());
    // No effect has been chosen yet, so both sizes are empty. The size message is the single
    // prompt, and the dialog stays open because no preview follows.
    pressDone(d.Command1, 1, false);
    EXPECT_EQ(prompts, (std::vector<std::string>{SizeMessage}));
    EXPECT_TRUE(d.visible());
}

// What the dialog must look like for one effect. A null label means that the control, and those
// that go with it, must be hidden; the values that belong to a hidden control are not compared, so
// they can be anything.
struct Relabel {
    const char* effect;
    const char* widthLabel;
    const char* heightLabel;
    const char* fileLabel;
    const char* secondLabel;   // nullptr: hidden with Text2
    bool browse2, select;
    const char* thirdLabel;    // nullptr: hidden
    bool text4, combo2;
    const char* unit;
    const char* sliderLabel;   // nullptr: hidden
    const char* left;
    const char* right;
    int min, max, value, tick;
    bool rotation;
    const char* description;
};

// Joins the dialog helpers with the parameter, so the test below runs once for each row of the
// table.
class Relabels : public ImageEffectsTest, public ::testing::WithParamInterface<Relabel> {};

TEST_P(Relabels, ChoosingAnEffectShowsItsFields) {
    const Relabel& r = GetParam();
    ui::ImageEffects& d = open();
    // Start from another effect with every box filled, so the change has something to reset.
    choose(d, std::string(r.effect) == "Image Cube" ? "Image Fade" : "Image Cube");
    for (forms::TextBox* t : {&d.Text1, &d.Text2, &d.Text4, &d.Text5, &d.Text6}) t->setText("9");
    // Differs from the starting value of 10, so a reset by the change of effect would be noticed.
    d.Slider1(1).setValue(33);
    // The slots are filled directly, one of each kind, so that the checks at the end can tell that
    // choosing an effect really cleared them.
    app->handoff.UserFilePaths[1] = "/pictures/b.gif";
    app->handoff.UserFileNames[0] = "a.gif";
    app->handoff.ClassFiles[0] = "AnFade.class";

    choose(d, r.effect);
    EXPECT_TRUE(d.Picture2.visible());
    EXPECT_EQ(d.Label2.caption(), r.description);
    EXPECT_EQ(d.Label7.caption(), r.widthLabel);
    EXPECT_EQ(d.Label9.caption(), r.heightLabel);
    EXPECT_EQ(d.Label3.caption(), r.fileLabel);
    EXPECT_TRUE(d.Command12.visible());
    EXPECT_EQ(d.Label4.visible(), r.secondLabel != nullptr);
    EXPECT_EQ(d.Text2.visible(), r.secondLabel != nullptr);
    if (r.secondLabel) { EXPECT_EQ(d.Label4.caption(), r.secondLabel); }
    EXPECT_EQ(d.Command3.visible(), r.browse2);
    EXPECT_EQ(d.Label8.visible(), r.select);
    EXPECT_EQ(d.Label5.visible(), r.thirdLabel != nullptr);
    if (r.thirdLabel) { EXPECT_EQ(d.Label5.caption(), r.thirdLabel); }
    EXPECT_EQ(d.Text4.visible(), r.text4);
    EXPECT_EQ(d.Label10.visible(), r.text4);
    if (r.text4) { EXPECT_EQ(d.Label10.caption(), r.unit); }
    EXPECT_EQ(d.Combo2.visible(), r.combo2);
    // The list type is spelled out because labels and a slider have different pointer types, from
    // which no common type would be deduced.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&d.Label15, &d.Label13, &d.Slider2, &d.Label14})
        EXPECT_EQ(c->visible(), r.sliderLabel != nullptr) << c->name();
    if (r.sliderLabel) {
        EXPECT_EQ(d.Label15.caption(), r.sliderLabel);
        EXPECT_EQ(d.Label13.caption(), r.left);
        EXPECT_EQ(d.Label14.caption(), r.right);
        EXPECT_EQ(d.Slider2.min(), r.min);
        EXPECT_EQ(d.Slider2.max(), r.max);
        EXPECT_EQ(d.Slider2.value(), r.value);
        EXPECT_EQ(d.Slider2.tickFrequency(), r.tick);
    }
    // The group with the three rotation sliders is shown for the cube alone.
    EXPECT_EQ(d.Picture1.visible(), r.rotation);
    // The boxes and the slots are emptied; the rotation sliders keep their places.
    for (forms::TextBox* t : {&d.Text1, &d.Text2, &d.Text4, &d.Text5, &d.Text6}) EXPECT_EQ(t->text(), "") << t->name();
    EXPECT_EQ(app->handoff.UserFilePaths[1], "");
    EXPECT_EQ(app->handoff.UserFileNames[0], "");
    EXPECT_EQ(app->handoff.ClassFiles[0], "");
    EXPECT_EQ(d.Slider1(1).value(), 33);
    EXPECT_TRUE(d.Text5.hasFocus());
}

// The Lake row has no slider, so its zeros and empty slider texts are never compared. The Ripple
// row has no second label, which also means that its second box must be hidden.
INSTANTIATE_TEST_SUITE_P(FourEffects, Relabels, ::testing::Values(
    Relabel{"Image Fade", "Applet Width:", "Applet Height:", "Image #1 filename:", "Image #2 filename:", true, false,
            "Pause between fade:", true, false, "seconds", "Speed of Fade:", "Slow", "Fast", 1, 255, 125, 15, false,
            "This applet fades from one image to a second image, pauses, and then fades back to the first.  Then it repeats."},
    Relabel{"Image Cube", "Applet Width:", "Applet Height:", "Image filename:", "Background Color:", false, true,
            nullptr, false, false, "", "Size of cube:", "Large", "Small", 70, 250, 70, 10, true,
            "This applet places a 256 x 256 pixel image on each face of a cube and rotates it.  You must use a 256 x 256 pixel image."},
    Relabel{"Lake Reflection", "Image Width:", "Image Height:", "Image filename:", "URL to link to:", false, false,
            "Name of Frame to target:", false, true, "", nullptr, "", "", 0, 0, 0, 0, false,
            "This applet reflects the given image and animates it as if it were being reflected by a shimmering lake."},
    Relabel{"Image Ripple", "Image Width:", "Image Height:", "Image filename:", nullptr, false, false,
            "Number of frames (speed):", true, false, "Large number (25) makes slow animation",
            "Size of Ripples (waves):", "Small", "Large", 1, 50, 20, 2, false,
            "This applet ripples the given image (GIFs only) producing waves on the image."}));

TEST_F(ImageEffectsTest, RotationSlidersAndCubeColourSurviveAChangeOfEffect) {
    ui::ImageEffects& d = open();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d.Slider1(i).min(), 1);
        EXPECT_EQ(d.Slider1(i).max(), 75);
        EXPECT_EQ(d.Slider1(i).value(), 10);
        EXPECT_EQ(d.Slider1(i).tickFrequency(), 5);
        EXPECT_EQ(d.Slider1(i).smallChange(), 1);
        EXPECT_EQ(d.Slider1(i).largeChange(), 5);
        EXPECT_EQ(d.Label11(i).caption(), "Slow");
        EXPECT_EQ(d.Label12(i).caption(), "Fast");
    }
    EXPECT_EQ(d.Label6(0).caption(), "X-axis Rotation speed :");
    EXPECT_EQ(d.Label6(2).caption(), "Z-axis Rotation speed:");
    choose(d, "Image Cube");
    // The answer has to be waiting before the click, since the colour dialog opens while the click
    // is handled.
    driver.answerDialog(DialogAnswer::pickColor(rgb(255, 0, 0)));
    driver.click(d.Label8);
    d.Slider1(2).setValue(75);
    // Leaving the cube and coming back empties the text box, but the picked colour and the
    // rotation speeds remain. Slider 2 is at 75, its maximum, so it cannot be mistaken for the
    // default 10.
    choose(d, "Image Ripple");
    choose(d, "Image Cube");
    EXPECT_EQ(d.Text2.text(), "");
    EXPECT_EQ(d.Label8.caption(), "");   // still a swatch
    EXPECT_EQ(d.Label8.backColor(), rgb(255, 0, 0));
    EXPECT_EQ(d.Slider1(2).value(), 75);
    size(d, "256", "256");
    // A colour is typed as well, to show which one wins: the code gets red, 255 0 0, from the pick
    // and not the typed blue.
    driver.type(d.Text2, "0,0,255");
    driver.type(d.Text1, "box.gif");
    pressDone(d.Command1, 1);
    const auto lines = codeLines();
    // Guards the indexes below: the applet, image and res lines come first, so the three colour
    // lines are at 3 to 5.
    ASSERT_GE(lines.size(), 6u);
    // The colour kept from the pick, not the typed text.
    EXPECT_EQ(lines[3], "<param name=backr value=\"255\">");
    EXPECT_EQ(lines[4], "<param name=backg value=\"0\">");
    EXPECT_EQ(lines[5], "<param name=backb value=\"0\">");
}

TEST_F(ImageEffectsTest, ImageFadeExampleAndItsHandOff) {
    ui::ImageEffects& d = open();
    choose(d, "Image Fade");
    size(d, "100", "80");
    // Picking a file puts only its name in the box and the code, while the full path goes to the
    // slot with the same number. Command12 fills slot 0 and Command3 slot 1.
    driver.answerDialog(DialogAnswer::open("/pictures/a.gif"));
    driver.click(d.Command12);
    driver.answerDialog(DialogAnswer::open("/pictures/b.gif"));
    driver.click(d.Command3);
    pressDone(d.Command1, 1);
    // The pause box was left empty, which gives 1500, and 125 is the starting place of the speed
    // slider. The IMG line names the first image only.
    EXPECT_EQ(app->handoff.AppletCode,
              "<APPLET CODE=AnFade.class WIDTH=\"100\" HEIGHT=\"80\">\r\n"
              "<param name=image1 value=\"a.gif\">\r\n"
              "<param name=image2 value=\"b.gif\">\r\n"
              "<param name=res value=\"1\">\r\n"
              "<param name=pause value=\"1500\">\r\n"
              "<param name=speed value=\"125\">\r\n"
              "<IMG SRC=\"a.gif\">\r\n"
              "</APPLET>\r\n");
    EXPECT_EQ(prompts, (std::vector<std::string>{
        "You will need to include the AnFade.class and AnFadeb.class files with your HTML document in order for this applet to run."}));
    EXPECT_EQ(codeBox, app->handoff.AppletCode);
    EXPECT_EQ(banner, " Required Java class files:  AnFade.class and AnFadeb.class");
    EXPECT_EQ(app->handoff.AppletKind, kind::ImageEffects);
    EXPECT_EQ(app->handoff.ClassFiles, (std::array<std::string, 3>{"AnFade.class", "AnFadeb.class", ""}));
    EXPECT_EQ(app->handoff.UserFileNames[0], "a.gif");
    EXPECT_EQ(app->handoff.UserFilePaths[0], "/pictures/a.gif");
    EXPECT_EQ(app->handoff.UserFileNames[1], "b.gif");
    EXPECT_EQ(app->handoff.UserFilePaths[1], "/pictures/b.gif");
    EXPECT_FALSE(d.visible());
    // Done hides the dialog but keeps it loaded, so that opening it again finds the inputs as they
    // were.
    EXPECT_TRUE(app->ImageEffects.loaded());
    EXPECT_EQ(d.Hiddentxt.text(), app->handoff.AppletCode);
}

// What is typed as the pause in seconds, and the milliseconds expected in the code.
struct PauseCase { const char* typed; const char* value; };

TEST_F(ImageEffectsTest, ALetterTypedInTheEffectListDoesNotChangeWhatDoneBuilds) {
    ui::ImageEffects& d = open();
    choose(d, "Image Fade");
    size(d, "100", "80");
    driver.type(d.Text1, "a.gif");
    driver.type(d.Text2, "b.gif");
    driver.type(d.Combo1, "L");   // moves the list to "Lake Reflection" without a choice
    pressDone(d.Command1, 1);
    EXPECT_EQ(codeLines().front(), "<APPLET CODE=AnFade.class WIDTH=\"100\" HEIGHT=\"80\">");
    // The list is also put back to the effect that was really chosen, so it agrees again with the
    // fields on screen and with the code.
    EXPECT_EQ(d.Combo1.text(), "Image Fade");
    EXPECT_EQ(banner, " Required Java class files:  AnFade.class and AnFadeb.class");
    EXPECT_EQ(d.Text2.text(), "b.gif");
}

TEST_F(ImageEffectsTest, PauseIsSecondsTimesAThousand) {
    // Fractions count, so 1.5 becomes 1500, and 1.1 must give exactly 1100 with no stray digits.
    // Text that is not a number gives 0, but an empty box gives the default of 1500.
    const PauseCase cases[] = {{"2", "2000"}, {"1.5", "1500"}, {"1.1", "1100"}, {"abc", "0"}, {"", "1500"}};
    ui::ImageEffects& d = open();
    for (const PauseCase& c : cases) {
        // Choosing the same effect again empties the boxes. Without that, the second round would
        // add 1.5 to the 2 of the first and read 21.5.
        choose(d, "Image Fade");
        size(d, "100", "80");
        driver.type(d.Text1, "a.gif");
        driver.type(d.Text2, "b.gif");
        driver.type(d.Text4, c.typed);
        pressDone(d.Command1, 1);
        ASSERT_GE(codeLines().size(), 5u);
        EXPECT_EQ(codeLines()[4], std::string("<param name=pause value=\"") + c.value + "\">") << c.typed;
        // Done left the dialog hidden, so it is shown again before the next round types into it.
        d.Show();
    }
}

TEST_F(ImageEffectsTest, OnlyTheFirstImageWarnsAndLeavesBothImageLinesOut) {
    ui::ImageEffects& d = open();
    choose(d, "Image Fade");
    size(d, "100", "80");
    driver.type(d.Text1, "a.gif");
    // Two prompts this time, and the warning comes first. Unlike a missing size, a missing image
    // does not stop Done.
    pressDone(d.Command1, 2);
    EXPECT_EQ(prompts[0], "Please input values for image #1 and image #2.");
    // With one of the two images missing neither param line is written, so res moves up to index
    // 1. The IMG line still names the first image, and its slot is still filled.
    EXPECT_EQ(codeLines(), (std::vector<std::string>{
        "<APPLET CODE=AnFade.class WIDTH=\"100\" HEIGHT=\"80\">", "<param name=res value=\"1\">",
        "<param name=pause value=\"1500\">", "<param name=speed value=\"125\">", "<IMG SRC=\"a.gif\">", "</APPLET>"}));
    EXPECT_EQ(app->handoff.UserFileNames[0], "a.gif");
    EXPECT_EQ(app->handoff.UserFileNames[1], "");
}

TEST_F(ImageEffectsTest, CubeWithAnEmptyColourBoxAndBothParagraphs) {
    ui::ImageEffects& d = open();
    choose(d, "Image Cube");
    size(d, "256", "256");
    driver.type(d.Text1, "box.gif");
    pressDone(d.Command1, 1);
    // With no colour picked or typed, each part of the background is 192. The distance of 70 and
    // the three speeds of 10 are the starting places of the sliders. The blank after the clearback
    // tag belongs to the expected text.
    EXPECT_EQ(codeLines(), (std::vector<std::string>{
        "<APPLET CODE=TmapCube.class WIDTH=\"256\" HEIGHT=\"256\">",
        "<param name=image value=\"box.gif\">",
        "<param name=res value=\"1\">",
        "<param name=backr value=\"192\">",
        "<param name=backg value=\"192\">",
        "<param name=backb value=\"192\">",
        "<param name=distance value=\"70\">",
        "<param name=rotx value=\"10\">",
        "<param name=roty value=\"10\">",
        "<param name=rotz value=\"10\">",
        "<param name=clearback value=\"YES\"> ",
        "<IMG SRC=\"box.gif\">",
        "</APPLET>"}));
    EXPECT_EQ(prompts, (std::vector<std::string>{
        "You will need to include the TmapCube.class and TmapCubeb.class files with your HTML document in order for "
        "this applet to run.\r\n\r\nAlso, your image MUST be 256 x 256 pixels in size."}));
    EXPECT_EQ(banner, " Required Java class files:  TmapCube.class and TmapCubeb.class");
    EXPECT_EQ(app->handoff.ClassFiles, (std::array<std::string, 3>{"TmapCube.class", "TmapCubeb.class", ""}));
}

TEST_F(ImageEffectsTest, CubeWithoutAnImageWarnsAndKeepsTheImgLine) {
    ui::ImageEffects& d = open();
    choose(d, "Image Cube");
    size(d, "256", "256");
    pressDone(d.Command1, 2);
    EXPECT_EQ(prompts[0], "Please input image name.");
    const auto lines = codeLines();
    // One line fewer than the 13 of a full cube, since the image param is left out. That puts res
    // at index 1 and the IMG line, now with an empty name, at index 10 instead of 11.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[1], "<param name=res value=\"1\">");
    EXPECT_EQ(lines[10], "<IMG SRC=\"\">");
}

TEST_F(ImageEffectsTest, RippleFramesAndLakeHeight) {
    ui::ImageEffects& d = open();
    // Pairs of typed and expected frame counts: an empty box gives 15, and a typed number is used
    // as it is.
    const char* frames[][2] = {{"", "15"}, {"25", "25"}};
    for (auto& f : frames) {
        // Choosing the effect anew in each round empties the boxes; otherwise the second width
        // would read 120120.
        choose(d, "Image Ripple");
        size(d, "120", "90");
        driver.type(d.Text1, "pond.gif");
        driver.type(d.Text4, f[0]);
        pressDone(d.Command1, 1);
        EXPECT_EQ(codeLines(), (std::vector<std::string>{
            "<APPLET CODE=ripple.class WIDTH=\"120\" HEIGHT=\"90\">", "<param name=image value=\"pond.gif\">",
            "<param name=period value=\"20\">", std::string("<param name=frames value=\"") + f[1] + "\">",
            "<IMG SRC=\"pond.gif\">", "</APPLET>"}));
        EXPECT_EQ(banner, " Required Java class files:  ripple.class");
        d.Show();
    }

    choose(d, "Lake Reflection");
    size(d, "100", "100");
    driver.type(d.Text1, "tree.gif");
    // The link has both an ampersand and quotes. Only the quotes are changed in the code, to
    // &quot;, and the ampersand stays as typed.
    driver.type(d.Text2, "http://orvanta.example.org/?a=1&b=\"2\"");
    driver.select(d.Combo2, 0);
    pressDone(d.Command1, 1);
    // The applet is made taller than the image to hold the reflection: the height written is twice
    // the one typed, less 10. So 100 gives 190 here, and 60 gives 110 further down.
    EXPECT_EQ(codeLines(), (std::vector<std::string>{
        "<APPLET CODE=Lake.class WIDTH=\"100\" HEIGHT=\"190\">", "<param name=image value=\"tree.gif\">",
        "<param name=href value=\"http://orvanta.example.org/?a=1&b=&quot;2&quot;\">",
        "<param name=target value=\"_blank\">", "<IMG SRC=\"tree.gif\">", "</APPLET>"}));
    EXPECT_EQ(prompts, (std::vector<std::string>{
        "You will need to include the Lake.class file with your HTML document in order for this applet to run."}));
    EXPECT_EQ(banner, " Required Java class files:  Lake.class");
    // The lake's URL is no file: only slot 0 is recorded.
    EXPECT_EQ(app->handoff.UserFileNames[0], "tree.gif");
    EXPECT_EQ(app->handoff.UserFileNames[1], "");
    EXPECT_EQ(app->handoff.ClassFiles, (std::array<std::string, 3>{"Lake.class", "", ""}));

    d.Show();
    // The dialog came back with its old inputs, so the height is emptied before 60 is typed;
    // otherwise the box would hold 10060. The width is not touched and is still 100.
    d.Text6.setText("");
    driver.type(d.Text6, "60");
    d.Text2.setText("");
    d.Combo2.setText("");
    pressDone(d.Command1, 1);
    // With the link and the frame name both empty, their lines are left out altogether and not
    // written with empty values.
    EXPECT_EQ(codeLines(), (std::vector<std::string>{"<APPLET CODE=Lake.class WIDTH=\"100\" HEIGHT=\"110\">",
        "<param name=image value=\"tree.gif\">", "<IMG SRC=\"tree.gif\">", "</APPLET>"}));
}

TEST_F(ImageEffectsTest, MissingSizeStopsDoneStraightAfterChoosingAndKeepsTheInputs) {
    ui::ImageEffects& d = open();
    choose(d, "Image Fade");
    driver.type(d.Text1, "a.gif");
    pressDone(d.Command1, 1, false);
    EXPECT_EQ(prompts, (std::vector<std::string>{SizeMessage}));
    EXPECT_TRUE(d.Text5.hasFocus());
    // Now only the height is missing, and that alone must stop Done with the same message.
    driver.type(d.Text5, "100");
    pressDone(d.Command1, 1, false);
    EXPECT_EQ(prompts, (std::vector<std::string>{SizeMessage}));
    EXPECT_EQ(d.Text1.text(), "a.gif");
    EXPECT_TRUE(d.visible());
    // Still zero: neither of the two stopped attempts handed anything over.
    EXPECT_EQ(app->handoff.AppletKind, 0);
}

TEST_F(ImageEffectsTest, SwitchingFromFadeToLakeEmptiesBothSlots) {
    ui::ImageEffects& d = open();
    choose(d, "Image Fade");
    // Both images are picked through the file dialog, not typed, so that the path slots are filled
    // too and there is something to empty.
    driver.answerDialog(DialogAnswer::open("/pictures/a.gif"));
    driver.click(d.Command12);
    driver.answerDialog(DialogAnswer::open("/pictures/b.gif"));
    driver.click(d.Command3);
    choose(d, "Lake Reflection");
    EXPECT_EQ(app->handoff.UserFilePaths[0], "");
    EXPECT_EQ(app->handoff.UserFilePaths[1], "");
    size(d, "100", "100");
    driver.type(d.Text1, "lake.gif");
    // The image name was typed, so slot 0 gets a name but no path. A path left over from the fade
    // would pair lake.gif with the file of a.gif.
    pressDone(d.Command1, 1);
    EXPECT_EQ(app->handoff.UserFileNames[0], "lake.gif");
    EXPECT_EQ(app->handoff.UserFilePaths[0], "");
    EXPECT_EQ(app->handoff.UserFileNames[1], "");
    EXPECT_EQ(app->handoff.UserFilePaths[1], "");
}

} // namespace
} // namespace orvanta::testing
