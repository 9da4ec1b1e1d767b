// The billboard wizard: its pages, one visit per image on page 2 with the tables by position,
// the direction arrows, the 21-image limit and the tag its Done writes.
#include "orvanta/tests/wizard_fixture.h"

namespace orvanta::testing {
namespace {

// Page 2 of this wizard shows one image at a time. Command6 and Command5 step through the images
// there, and change the page only from the last image forward or from the first one back. A test
// with ten images therefore needs ten clicks on Command6 to get from the first image to page 3.
class BBWizardTest : public WizardTest {
protected:
    ui::BBWizard& wizard() { return showWizard(app->BBWizard); }
    void setUrl(ui::BBWizard& w, const std::string& text) {
        // Selects the old address so that typing replaces it. For an empty text a backspace is
        // sent, since typing nothing would leave the selected text standing.
        driver.selectText(w.Text2, 0, w.Text2.text().size());
        driver.type(w.Text2, text.empty() ? std::string("\b") : text);
    }
    void setCombo(forms::ComboBox& box, const std::string& text) {
        // Clears the box from its end, one backspace per character, and types the new text. Unlike
        // pick this also gets texts in that aren't in the list, and an empty text just leaves the
        // box cleared.
        driver.key(box, forms::key::End);
        driver.type(box, std::string(box.text().size(), '\b') + text);
    }
    // Size 100 by 50 on page 3, then Done; the tag's lines after the four head lines.
    std::vector<std::string> doneLines(ui::BBWizard& w, const std::string& pause = {}) {
        driver.type(w.Text20, "100");
        driver.type(w.Text21, "50");
        // An empty pause types nothing, so the box stays as it opened. The Empty case of the
        // pauses relies on this.
        if (!pause.empty()) driver.type(w.Text1, pause);
        pressDone(w.Command2, 1);
        EXPECT_EQ(prompts, (std::vector<std::string>{Information}));
        std::vector<std::string> lines = codeLines();
        // An ASSERT can't be used in a function that returns a value. The size is therefore tested
        // again below, because erasing four lines from a shorter list would be undefined.
        EXPECT_GE(lines.size(), 4u);
        if (lines.size() >= 4) lines.erase(lines.begin(), lines.begin() + 4);
        return lines;
    }
    // Being a member of this class, this text is found before any Information from further out, so
    // the billboard's own wording is what the prompts are compared with.
    static constexpr const char* Information =
        "You will need to include the ZoderarEDER28.class file with your Web page in order for this applet to run.\r\n\r\n"
        "All images, the HTML file with the animation applet HTML code and the ZoderarEDER28.class file MUST reside in "
        "the same directory!";
};

constexpr const char* Guide2 =
    "Set the following URLs and transition directions for each billboard image.  These aren't required settings, "
    "but they will allow the user to link to the specified URL when they click on the image.";

TEST_F(BBWizardTest, PagingShowsEachPageWithItsTexts) {
    ui::BBWizard& w = wizard();
    EXPECT_EQ(w.caption(), "Billboard Wizard");
    EXPECT_EQ(w.Dir1.path(), pics);
    EXPECT_EQ(w.Label11.caption(), "Choose Billboard Images");
    EXPECT_EQ(w.Label1.caption(), "Billboard Image List:");
    EXPECT_EQ(w.Combo1.items(), (std::vector<std::string>{"From left to right", "From right to left",
                                                          "From top to bottom", "From bottom to top"}));
    EXPECT_TRUE(w.Combo4.items().empty());
    // One image makes page 2 a single step, so each click in the route below changes the page.
    add(w, "a.gif");
    struct Step { forms::CommandButton* button; int page; const char* heading; };
    // The headings must be copied exactly: page 2 has two blanks before "Properties" when reached
    // from page 1 and a single one when reached from page 3.
    const std::vector<Step> steps{
        {&w.Command7, 2, "Set Billboard  Properties"}, {&w.Command5, 1, "Choose Billboard Images"},
        {&w.Command7, 2, "Set Billboard  Properties"}, {&w.Command6, 3, "Set Applet Properties"},
        {&w.Command4, 2, "Set Billboard Properties"},  {&w.Command6, 3, "Set Applet Properties"},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        driver.click(*steps[i].button);
        std::vector<int> expected{0, 0, 0};
        expected[steps[i].page - 1] = 1;
        EXPECT_EQ(shown(w), expected) << i;
        EXPECT_EQ(w.Label11.caption(), steps[i].heading) << i;
        if (steps[i].page == 2) EXPECT_EQ(w.Label5.caption(), Guide2) << i;
        // Step 3 is the first arrival on page 3. The route then goes back to page 2 and returns,
        // so the three checks at the end show that the values outlast a page change.
        if (i == 3) {
            driver.type(w.Text20, "120");
            driver.type(w.Text1, "2");
            pick(w.Combo2, "Left");
        }
    }
    EXPECT_EQ(w.Text20.text(), "120");
    EXPECT_EQ(w.Text1.text(), "2");
    EXPECT_EQ(w.Combo2.text(), "Left");
}

// What is typed for one image. An empty {} sets all three to nullptr, an image passed without a
// touch, while "" empties the box, which is a different input.
struct Visit {
    const char* url;         // typed over the URL box; nullptr leaves it
    const char* direction;   // typed over the direction box; nullptr leaves it
    const char* target;      // typed over the target box; nullptr leaves it
};
// The three expected strings hold one entry per image, in list order and joined with bars. For two
// images without targets that is a single bar.
struct VisitCase {
    const char* name;
    std::vector<Visit> visits;   // one per image, each left with Next
    std::string urls, directions, targets;
};

class Visits : public BBWizardTest, public ::testing::WithParamInterface<VisitCase> {};

TEST_P(Visits, LeavingAnImageStoresItsBoxes) {
    const VisitCase& c = GetParam();
    ui::BBWizard& w = wizard();
    // Makes as many images as there are visits, from two names in turn: three visits give a.gif,
    // b.gif, a.gif. Repeated names do no harm, since the values belong to positions.
    for (std::size_t i = 0; i < c.visits.size(); ++i) add(w, i % 2 ? "b.gif" : "a.gif");
    driver.click(w.Command7);
    for (const Visit& v : c.visits) {
        if (v.url) setUrl(w, v.url);
        if (v.direction) setCombo(w.Combo1, v.direction);
        if (v.target) setCombo(w.Combo3, v.target);
        // Leaving the image is what stores its boxes. The click for the last image stores too and
        // goes on to page 3, which the next check confirms.
        driver.click(w.Command6);
    }
    EXPECT_EQ(w.page(), 3);
    std::vector<std::string> lines = doneLines(w);
    ASSERT_GE(lines.size(), 5u);
    // Behind the four head lines the order is TARGETS, FRAMES, PAUSES, TRANSITIONS, URLS, so the
    // indices 0, 3 and 4 are the three values the visits decide.
    EXPECT_EQ(lines[0], animParam("TARGETS", c.targets));
    EXPECT_EQ(lines[3], animParam("TRANSITIONS", c.directions));
    EXPECT_EQ(lines[4], animParam("URLS", c.urls));
}

INSTANTIATE_TEST_SUITE_P(BBWizard, Visits, ::testing::Values(
    VisitCase{"TwoUntouched", {{}, {}}, "null|null", "scroll(2)|scroll(2)", "|"},
    VisitCase{"LeftToRightThenBottomToTop", {{nullptr, "From left to right"}, {nullptr, "From bottom to top"}},
              "null|null", "scroll(8)|scroll(6)", "|"},
    VisitCase{"EachDirection",
              {{nullptr, "From right to left"}, {nullptr, "From top to bottom"}, {nullptr, ""}, {nullptr, "sideways"}},
              "null|null|null|null", "scroll(4)|scroll(2)|scroll(2)|", "|||"},
    VisitCase{"UrlsAndTargets", {{"http://", nullptr, "_top"}, {"", nullptr, ""}, {"www.x.com", nullptr, "main"}},
              "null|null|www.x.com", "scroll(2)|scroll(2)|scroll(2)", "_top||main"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BBWizardTest, VisitingAgainShowsTheStoredValues) {
    ui::BBWizard& w = wizard();
    // Ten images bring the label to two digits. Names repeat on purpose, so values looked up by
    // name would land on the wrong image.
    for (const char* n : {"a.gif", "b.gif", "c.gif", "d.jpg", "e.gif", "x.gif", "a.gif", "b.gif", "c.gif", "d.jpg"})
        add(w, n);
    driver.click(w.Command7);
    EXPECT_EQ(w.Label6.caption(), "Image  1:");
    EXPECT_EQ(w.Label12.caption(), "a.gif");
    setUrl(w, "one.html");
    setCombo(w.Combo1, "From left to right");
    setCombo(w.Combo3, "_self");
    driver.click(w.Command6);
    EXPECT_EQ(w.Label6.caption(), "Image  2:");
    // The boxes show the stored values of image 2, here none: the starting URL.
    EXPECT_EQ(w.Text2.text(), "http://");
    EXPECT_EQ(w.Combo1.text(), "");
    // Each step puts the focus back into the URL box, ready for the next image's address.
    EXPECT_EQ(app->runtime->focused(), &w.Text2);
    // Eight clicks, from image 2 to image 10. The images between are left untouched and store
    // their defaults.
    for (int i = 2; i < 10; ++i) driver.click(w.Command6);
    EXPECT_EQ(w.Label6.caption(), "Image  10:");
    EXPECT_EQ(w.Label12.caption(), "d.jpg");
    setUrl(w, "ten.html");
    setCombo(w.Combo1, "From bottom to top");
    setCombo(w.Combo3, "main");
    driver.click(w.Command6);
    EXPECT_EQ(w.page(), 3);
    // Back from page 3: the last image's stored values, the labels as they were.
    driver.click(w.Command4);
    EXPECT_EQ(w.Text2.text(), "ten.html");
    // The box shows the stored code and not the words picked earlier, so the wizard must
    // understand both forms whenever it reads this box.
    EXPECT_EQ(w.Combo1.text(), "scroll(6)");
    EXPECT_EQ(w.Combo3.text(), "main");
    EXPECT_EQ(w.Label6.caption(), "Image  10:");
    EXPECT_EQ(w.Picture3.picture(), App::picture("arrow-up.png"));
    // The code shown keeps the stored direction when the image is left again.
    for (int i = 9; i > 0; --i) driver.click(w.Command5);
    EXPECT_EQ(w.Label6.caption(), "Image  1:");
    EXPECT_EQ(w.Text2.text(), "one.html");
    EXPECT_EQ(w.Combo1.text(), "scroll(8)");
    EXPECT_EQ(w.Combo3.text(), "_self");
    // Image 2 stored "null": it shows as "http://" and stores back as "null".
    driver.click(w.Command6);
    EXPECT_EQ(w.Text2.text(), "http://");
    // Index 1 is image 2. The stored word differs from what the box shows: null stands for no
    // address and must not appear in the box.
    EXPECT_EQ(w.ImageUrls[1], "null");
    // The first click leaves image 2 for image 1, the second leaves image 1 for page 1.
    driver.click(w.Command5);
    driver.click(w.Command5);
    EXPECT_EQ(w.page(), 1);
    EXPECT_EQ(w.CurrentImage, 0);
    // The tables keep their entries when page 1 is shown again, so a later pass over page 2 starts
    // from them. The index is the image number less one: image 10 is at 9.
    EXPECT_EQ(w.ImageUrls[0], "one.html");
    EXPECT_EQ(w.ImageDirections[0], "scroll(8)");
    EXPECT_EQ(w.ImageUrls[9], "ten.html");
}

// The arrow has to follow the stored codes as well as the list's words, because an image visited
// again shows its code in the box.
TEST_F(BBWizardTest, ArrowFollowsTheDirectionTextOrCode) {
    ui::BBWizard& w = wizard();
    add(w, "a.gif");
    driver.click(w.Command7);
    struct Arrow { const char* text; const char* picture; };
    // Up to the last pair, each text wants another arrow than the one before, so a picture that
    // didn't change is noticed. "upwards" is neither a list text nor a code; it comes after an up
    // arrow and expects that arrow still.
    for (const Arrow& a : {Arrow{"From top to bottom", "arrow-down.png"}, Arrow{"scroll(4)", "arrow-left.png"},
                           Arrow{"From left to right", "arrow-right.png"}, Arrow{"scroll(6)", "arrow-up.png"},
                           Arrow{"scroll(2)", "arrow-down.png"}, Arrow{"From right to left", "arrow-left.png"},
                           Arrow{"scroll(8)", "arrow-right.png"}, Arrow{"From bottom to top", "arrow-up.png"},
                           Arrow{"upwards", "arrow-up.png"}}) {
        setCombo(w.Combo1, a.text);
        EXPECT_EQ(w.Picture3.picture(), App::picture(a.picture)) << a.text;
    }
    // A choice from the list must move the arrow just as typing does. It starts from the up arrow
    // left by the loop.
    pick(w.Combo1, "From right to left");
    EXPECT_EQ(w.Picture3.picture(), App::picture("arrow-left.png"));
}

struct PauseCase { const char* name; const char* typed; const char* written; };
class Pauses : public BBWizardTest, public ::testing::WithParamInterface<PauseCase> {};

// Compares all lines behind the head at once, so the order of the parameters and the closing tag
// are fixed along with the pause. The two images get different directions to show that each keeps
// its own.
TEST_P(Pauses, SecondsBecomeMilliseconds) {
    ui::BBWizard& w = wizard();
    add(w, "a.gif");
    add(w, "b.gif");
    driver.click(w.Command7);
    setCombo(w.Combo1, "From left to right");
    driver.click(w.Command6);
    setCombo(w.Combo1, "From bottom to top");
    driver.click(w.Command6);
    pick(w.Combo2, "Middle");
    EXPECT_EQ(doneLines(w, GetParam().typed),
              (std::vector<std::string>{animParam("TARGETS", "|"), animParam("FRAMES", "a.gif|b.gif"),
                                        animParam("PAUSES", GetParam().written),
                                        animParam("TRANSITIONS", "scroll(8)|scroll(6)"), animParam("URLS", "null|null"),
                                        animParam("CYCLES", "0"), "</APPLET>"}));
    // doneLines has cut the head off, so the tag is read again for its first line, where the
    // alignment chosen in Combo2 stands.
    EXPECT_EQ(codeLines()[0], "<APPLET CODE=ZoderarEDER28 WIDTH=100 HEIGHT=50 ALIGN=Middle>");
    EXPECT_EQ(app->handoff.AppletKind, kind::BBWizard);
    EXPECT_EQ(app->handoff.ClassFiles[0], "ZoderarEDER28.class");
    EXPECT_EQ(w.Hiddentxt.text(), app->handoff.AppletCode);
}

// The typed seconds are multiplied by 1000, fractions included: 0.5 gives 500. A box left as it
// opened gives one second, and text without a number counts as 0, not as the default.
INSTANTIATE_TEST_SUITE_P(BBWizard, Pauses, ::testing::Values(
    PauseCase{"Two", "2", "2000"}, PauseCase{"Half", "0.5", "500"}, PauseCase{"Empty", "", "1000"},
    PauseCase{"NoNumber", "x", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BBWizardTest, ColourFromTheDialogIsWrittenLast) {
    ui::BBWizard& w = wizard();
    add(w, "a.gif");
    driver.click(w.Command7);
    driver.click(w.Command6);
    driver.answerDialog(forms::testing::DialogAnswer::pickColor(0x0080FF));
    driver.click(w.Label16);
    EXPECT_EQ(w.Combo4.text(), "255,128,0");
    std::vector<std::string> lines = doneLines(w);
    ASSERT_GE(lines.size(), 2u);
    // Counted from the end, as the closing tag is the last line: the colour is second to last and
    // CYCLES stands just before it.
    EXPECT_EQ(lines[lines.size() - 2], animParam("BGCOLORS", "255,128,0"));
    EXPECT_EQ(lines[lines.size() - 3], animParam("CYCLES", "0"));
}

TEST_F(BBWizardTest, EmptyListShowsANamelessImageThenDoneGoesBack) {
    ui::BBWizard& w = wizard();
    driver.click(w.Command7);
    EXPECT_EQ(w.Label6.caption(), "Image  1:");
    EXPECT_EQ(w.Label12.caption(), "");
    // An empty list still counts as one image, so page 2 has a step to show and a single click on
    // Command6 leads on to page 3. The missing image is noticed only by Done.
    EXPECT_EQ(w.ImageCount, 1);
    driver.click(w.Command6);
    EXPECT_EQ(w.page(), 3);
    driver.type(w.Text20, "100");
    driver.type(w.Text21, "50");
    pressDone(w.Command2, 1, false);
    EXPECT_EQ(prompts, (std::vector<std::string>{"You must enter an image into the Billboard Image List."}));
    EXPECT_EQ(shown(w), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(w.Label11.caption(), "Choose Billboard Images");
    EXPECT_EQ(app->handoff.AppletCode, "");

    // Second half: with an image in the list, the same wizard must now get past the first check
    // and stop at the size.
    add(w, "a.gif");
    driver.click(w.Command7);
    driver.click(w.Command6);
    // The width still holds the "100" typed before Done sent the user back. Its three characters
    // are selected and deleted, which leaves the height as the only size given.
    driver.selectText(w.Text20, 0, 3);
    driver.type(w.Text20, "\b");
    pressDone(w.Command2, 1, false);
    EXPECT_EQ(prompts, (std::vector<std::string>{"Applet width and height properties are required.  Please enter them."}));
    EXPECT_EQ(app->runtime->focused(), &w.Text20);
}

TEST_F(BBWizardTest, TheTwentySecondImageIsRefused) {
    ui::BBWizard& w = wizard();
    for (int i = 0; i < 21; ++i) add(w, "a.gif");
    EXPECT_EQ(w.List1.listCount(), 21);
    EXPECT_EQ(app->handoff.UserFileCount, 21);
    // Queued before the add, because the message box opens within it. The refused image must
    // change neither the list nor the number of recorded files.
    driver.answerMsgBox(forms::mb::OK);
    add(w, "b.gif");
    ASSERT_FALSE(driver.messages().empty());
    EXPECT_EQ(driver.messages().back().prompt, "The billboard can hold 21 images at most.");
    EXPECT_EQ(w.List1.listCount(), 21);
    EXPECT_EQ(app->handoff.UserFileCount, 21);
    // Pasting is the second way into the list and has to keep the same limit. The second message
    // proves that it was refused and not just ignored.
    driver.setClipboard("p.gif");
    driver.answerMsgBox(forms::mb::OK);
    driver.click(w.SSCommand3);
    EXPECT_EQ(driver.messages().size(), 2u);
    EXPECT_EQ(w.List1.listCount(), 21);
    // All 21 visited and written.
    driver.click(w.Command7);
    // Twenty clicks lead from image 1 to image 21 and the last one on to page 3, so every entry of
    // the tables has been stored.
    for (int i = 0; i < 21; ++i) driver.click(w.Command6);
    EXPECT_EQ(w.page(), 3);
    std::vector<std::string> lines = doneLines(w);
    ASSERT_GE(lines.size(), 4u);
    // Untouched directions are written as scroll(2), so 21 images give 21 equal entries with 20
    // bars between them.
    std::string twentyOne = "scroll(2)";
    for (int i = 1; i < 21; ++i) twentyOne += "|scroll(2)";
    EXPECT_EQ(lines[3], animParam("TRANSITIONS", twentyOne));
}

TEST_F(BBWizardTest, TablesBelongToPositions) {
    ui::BBWizard& w = wizard();
    add(w, "a.gif");
    add(w, "b.gif");
    driver.click(w.Command7);
    setUrl(w, "for-a.html");
    driver.click(w.Command6);
    driver.click(w.Command6);
    // Back through both images: Command4 shows image 2 again, then Command5 goes to image 1 and
    // once more to page 1.
    driver.click(w.Command4);
    driver.click(w.Command5);
    driver.click(w.Command5);
    EXPECT_EQ(w.page(), 1);
    driver.select(w.List1, 0);
    driver.click(w.SSCommand1);   // cut a.gif
    driver.click(w.SSCommand3);   // paste it at the end
    driver.click(w.Command7);
    // Passes both positions again. Each shows its stored values and stores them back unchanged.
    driver.click(w.Command6);
    driver.click(w.Command6);
    std::vector<std::string> lines = doneLines(w);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[1], animParam("FRAMES", "b.gif|a.gif"));
    // The address typed for a.gif was stored for position 1. After the cut and paste b.gif stands
    // there and gets it, while a.gif in position 2 has null.
    EXPECT_EQ(lines[4], animParam("URLS", "for-a.html|null"));
}

} // namespace
} // namespace orvanta::testing
