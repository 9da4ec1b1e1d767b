// The animation wizard: its three pages, the image list, the sound browse, and the animation
// applet tag its Done writes.
#include <functional>
#include "orvanta/tests/wizard_fixture.h"

namespace orvanta::testing {
namespace {

// Opens the wizard and fills it through the simulated driver. The pages hang together by four
// buttons: Command7 goes from page 1 to 2 and Command6 from 2 to 3, while Command5 goes from 2
// back to 1 and Command4 from 3 back to 2. Command2 is Done.
class AnimWizardTest : public WizardTest {
protected:
    ui::AnimWizard& wizard() { return showWizard(app->AnimWizard); }
    // The three images a.gif, b.gif, c.gif and a size of 100 by 50, left on page 3.
    void threeImagesSized(ui::AnimWizard& w) {
        for (const char* n : {"a.gif", "b.gif", "c.gif"}) add(w, n);
        // Two steps forward are needed before typing, since the size boxes belong to page 3.
        // Text20 takes the width and Text21 the height, the order in which the tag's first line
        // shows them.
        driver.click(w.Command7);
        driver.click(w.Command6);
        driver.type(w.Text20, "100");
        driver.type(w.Text21, "50");
    }
};

constexpr const char* Guide1 =
    "Using the File/Directory boxes below, add the images to the Animation Image list on the left in the order you "
    "want them to appear in your animation.  You can move images in the list using the cut/copy/paste buttons below.";
constexpr const char* Guide2 =
    "Set the following properties for your animation.  These aren't required settings, but they will help to enhance "
    "the animation.";
constexpr const char* Guide3 =
    "Set these applet settings for your animation.  The applet width and height properties are required in order for "
    "your animation to display correctly.";

TEST_F(AnimWizardTest, LoadsOnTheProgramFolderWithItsPickLists) {
    // Leftovers of an earlier applet, put in before the form is opened. Without them the two
    // handoff checks below would hold even if loading cleared nothing.
    app->handoff.UserFileCount = 4;
    app->handoff.ClassFiles[0] = "Old.class";
    // Opened directly and not through wizard(), because the starting folder itself is checked
    // here. After showWizard the directory box can stand on the pictures folder instead, as the
    // billboard paging test sees.
    ui::AnimWizard& w = app->AnimWizard();
    w.Show();
    EXPECT_EQ(w.caption(), "Animation Wizard");
    EXPECT_EQ(w.Dir1.path(), app->path());
    EXPECT_EQ(w.File1.path(), app->path());
    EXPECT_EQ(w.File1.pattern(), "*.jpg;*.gif");
    EXPECT_EQ(app->handoff.UserFileCount, 0);
    EXPECT_EQ(app->handoff.ClassFiles[0], "");
    // The box opens with this prefix of seven characters, which is why other tests put the caret
    // at position 7 before typing an address.
    EXPECT_EQ(w.Text2.text(), "http://");
    EXPECT_EQ(w.Combo3.text(), "0 - Infinite");
    EXPECT_EQ(w.Combo1.text(), "");
    // Eleven entries with "10 times" as the last. The box starts on "0 - Infinite", so a wizard
    // left as it opened writes CYCLES 0.
    EXPECT_EQ(w.Combo3.items().size(), 11u);
    EXPECT_EQ(w.Combo3.items().back(), "10 times");
    EXPECT_EQ(w.Combo2.items(), (std::vector<std::string>{"_blank", "_parent", "_self", "_top"}));
    ASSERT_EQ(w.Combo4.items().size(), 8u);
    // The run of blanks is part of the item's text. Tests that pick a colour must repeat it
    // exactly, and only the three numbers behind it reach the tag.
    EXPECT_EQ(w.Combo4.items()[0], "Black  -               0,0,0");
    EXPECT_EQ(w.Combo4.items()[4], "Cyan  -                0,255,255");
    EXPECT_EQ(w.Combo1.items()[2], "Bottom(Default)");
    EXPECT_EQ(w.Label11.caption(), "Choose Animation Images");
    EXPECT_EQ(w.Label5.caption(), Guide1);
    // One number per page, 1 for the visible one, so this also proves that pages 2 and 3 are
    // hidden.
    EXPECT_EQ(shown(w), (std::vector<int>{1, 0, 0}));
}

// One click of the paging route and what must be on view after it. The button is a key the test
// turns into a control: next1 is Command7, prev2 Command5, next2 Command6, and what remains,
// prev3, falls through to Command4.
struct PageStep {
    const char* button;   // "next1", "prev2", "next2", "prev3"
    int page;
    const char* heading;
    const char* guide;
};

// The route runs over pages 1, 2, 1, 2, 3, 2, 3, 2, 1, so each crossing is made twice. The boxes
// are read only after the last step, when both later pages have been left and entered again since
// they were filled.
TEST_F(AnimWizardTest, PagingShowsEachPageWithItsTextsAndKeepsEveryInput) {
    ui::AnimWizard& w = wizard();
    add(w, "a.gif");
    const std::vector<PageStep> steps{
        {"next1", 2, "Set Animation Properties", Guide2}, {"prev2", 1, "Choose Animation Images", Guide1},
        {"next1", 2, "Set Animation Properties", Guide2}, {"next2", 3, "Set Applet Properties", Guide3},
        {"prev3", 2, "Set Animation Properties", Guide2}, {"next2", 3, "Set Applet Properties", Guide3},
        {"prev3", 2, "Set Animation Properties", Guide2}, {"prev2", 1, "Choose Animation Images", Guide1},
    };
    // Each page is filled on its first visit only. Filling it again on a later visit would hide a
    // page change that had lost the text.
    bool typed2 = false, typed3 = false;
    for (const PageStep& s : steps) {
        const std::string b = s.button;
        driver.click(b == "next1" ? w.Command7 : b == "prev2" ? w.Command5 : b == "next2" ? w.Command6 : w.Command4);
        EXPECT_EQ(w.page(), s.page) << b;
        std::vector<int> expected{0, 0, 0};
        // Pages count from 1 and the vector from 0: for page 2 the expected value is 0, 1, 0.
        expected[s.page - 1] = 1;
        EXPECT_EQ(shown(w), expected) << b;
        EXPECT_EQ(w.Label11.caption(), s.heading) << b;
        EXPECT_EQ(w.Label5.caption(), s.guide) << b;
        if (s.page == 2 && !typed2) {
            driver.type(w.Text1, "250");
            driver.selectText(w.Text2, 7, 0);
            driver.type(w.Text2, "x.com");
            driver.type(w.Combo2, "main");
            driver.type(w.Text3, "s.au");
            typed2 = true;
        }
        if (s.page == 3 && !typed3) {
            driver.type(w.Text20, "120");
            driver.type(w.Text21, "60");
            pick(w.Combo1, "Left");
            pick(w.Combo3, "3 times");
            pick(w.Combo4, "Red  -                 255,0,0");
            typed3 = true;
        }
    }
    EXPECT_EQ(w.List1.items(), (std::vector<std::string>{"a.gif"}));
    EXPECT_EQ(w.Text1.text(), "250");
    EXPECT_EQ(w.Text2.text(), "http://x.com");
    EXPECT_EQ(w.Combo2.text(), "main");
    EXPECT_EQ(w.Text3.text(), "s.au");
    EXPECT_EQ(w.Text20.text(), "120");
    EXPECT_EQ(w.Text21.text(), "60");
    EXPECT_EQ(w.Combo1.text(), "Left");
    EXPECT_EQ(w.Combo3.text(), "3 times");
    EXPECT_EQ(w.Combo4.text(), "Red  -                 255,0,0");
}

// One variation of the finished tag. The set function runs when the images and the size are in,
// and must leave the wizard on page 3. The lines in after have to stand in the order in which the
// tag carries them, as the whole list is compared.
struct WizardTagCase {
    const char* name;
    std::function<void(AnimWizardTest&, ui::AnimWizard&, forms::testing::Driver&)> set;   // on page 3
    const char* headTail;             // after HEIGHT=50
    std::vector<std::string> after;   // the lines after FRAMES, "</APPLET>" left out
};

// The lambdas in the case table are no members of the fixture, so pick is made public here for
// them. They are handed the base type and cast it down, which is valid because the class gtest
// generates for TEST_P derives from WizardTags.
class WizardTags : public AnimWizardTest, public ::testing::WithParamInterface<WizardTagCase> {
public:
    using AnimWizardTest::pick;
};

// Lets a case that starts on page 3 fill boxes of page 2: one page back, the given steps, one page
// forward. The return matters, since the test presses Done right after the case has run.
void onPage2(ui::AnimWizard& w, forms::testing::Driver& d, const std::function<void()>& fn) {
    d.click(w.Command4);
    fn();
    d.click(w.Command6);
}

// Builds the expected tag from the shared head, the frames and the case's own lines, then compares
// it whole. A missing, doubled or misplaced line therefore fails as surely as a wrong value.
TEST_P(WizardTags, EachBoxWritesItsLine) {
    const WizardTagCase& c = GetParam();
    ui::AnimWizard& w = wizard();
    threeImagesSized(w);
    // An empty std::function throws when called. NoOptions passes one to leave the boxes as they
    // opened.
    if (c.set) c.set(*this, w, driver);
    pressDone(w.Command2, 1);
    EXPECT_EQ(prompts, (std::vector<std::string>{Information}));
    std::vector<std::string> expected = head("100", "50");
    // Only the first head line varies between cases, so it is built anew with the case's tail.
    // With the tail " ALIGN=Absmiddle" it ends in "HEIGHT=50 ALIGN=Absmiddle>".
    expected[0] = std::string("<APPLET CODE=ZoderarEDER28 WIDTH=100 HEIGHT=50") + c.headTail + ">";
    expected.push_back(animParam("FRAMES", "a.gif|b.gif|c.gif"));
    for (const std::string& l : c.after) expected.push_back(l);
    expected.push_back("</APPLET>");
    EXPECT_EQ(codeLines(), expected);
    EXPECT_EQ(w.Hiddentxt.text(), app->handoff.AppletCode);
    EXPECT_EQ(app->handoff.ClassFiles[0], "ZoderarEDER28.class");
    EXPECT_EQ(app->handoff.AppletKind, kind::AnimWizard);
    // A Done that succeeds closes the wizard; a refused one leaves it open, as the test without
    // images checks.
    EXPECT_FALSE(w.visible());
}

// The lines that boxes left as they opened produce. Most cases replace or drop one of them, so a
// changed default is changed here and not in the whole table.
const std::string P100 = animParam("PAUSES", "100"), Over = animParam("TRANSITIONS", "overwrite"),
                  UrlNull = animParam("URLS", "null"), Cycles0 = animParam("CYCLES", "0");

// The cases fix the place of the optional lines too: SOUNDS stands between PAUSES and TRANSITIONS,
// TARGETS between URLS and CYCLES, and BGCOLORS behind CYCLES. An option left empty adds no line,
// except that an empty URL is still written as null.
INSTANTIATE_TEST_SUITE_P(AnimWizard, WizardTags, ::testing::Values(
    WizardTagCase{"NoOptions", {}, "", {P100, Over, UrlNull, Cycles0}},
    WizardTagCase{"PauseWrittenOnce",
                  [](AnimWizardTest&, ui::AnimWizard& w, forms::testing::Driver& d) {
                      // The one typed value replaces the 100 and stands alone, although there are
                      // three frames. It isn't repeated with bars as the sounds are.
                      onPage2(w, d, [&] { d.type(w.Text1, "250"); });
                  },
                  "", {animParam("PAUSES", "250"), Over, UrlNull, Cycles0}},
    WizardTagCase{"EmptyUrlIsNull",
                  [](AnimWizardTest&, ui::AnimWizard& w, forms::testing::Driver& d) {
                      onPage2(w, d, [&] {
                          d.selectText(w.Text2, 0, w.Text2.text().size());
                          d.type(w.Text2, "\b");
                      });
                  },
                  "", {P100, Over, UrlNull, Cycles0}},
    WizardTagCase{"TypedUrlAndTargetKept",
                  [](AnimWizardTest&, ui::AnimWizard& w, forms::testing::Driver& d) {
                      onPage2(w, d, [&] {
                          d.selectText(w.Text2, 7, 0);
                          // The blank in the address must come through unencoded, and the target
                          // keeps its typed capital although the list offers "_blank".
                          d.type(w.Text2, "www.x.com/a b.html");
                          d.type(w.Combo2, "_Blank");
                      });
                  },
                  "",
                  {P100, Over, animParam("URLS", "http://www.x.com/a b.html"), animParam("TARGETS", "_Blank"), Cycles0}},
    WizardTagCase{"SoundOnTheFirstFrameOnly",
                  [](AnimWizardTest&, ui::AnimWizard& w, forms::testing::Driver& d) {
                      // SOUNDS has a place for each frame. With three images the typed sound takes
                      // the first and the others are filled up: s.au|null|null.
                      onPage2(w, d, [&] { d.type(w.Text3, "s.au"); });
                  },
                  "", {P100, animParam("SOUNDS", "s.au|null|null"), Over, UrlNull, Cycles0}},
    WizardTagCase{"CyanFromTheList",
                  [](AnimWizardTest& t, ui::AnimWizard& w, forms::testing::Driver&) {
                      static_cast<WizardTags&>(t).pick(w.Combo4, "Cyan  -                0,255,255");
                  },
                  "", {P100, Over, UrlNull, Cycles0, animParam("BGCOLORS", "0,255,255")}},
    WizardTagCase{"ColourFromTheDialog",
                  [](AnimWizardTest&, ui::AnimWizard& w, forms::testing::Driver& d) {
                      // The colour value holds red in its lowest byte: 0xFF is red 255, 0x80 green
                      // 128 and 0x00 blue 0, hence "255,128,0". Read the other way round it would
                      // give 0,128,255.
                      d.answerDialog(forms::testing::DialogAnswer::pickColor(0x0080FF));
                      d.click(w.Label13);
                      EXPECT_EQ(w.Combo4.text(), "255,128,0");
                      EXPECT_EQ(w.Label13.caption(), "");
                  },
                  "", {P100, Over, UrlNull, Cycles0, animParam("BGCOLORS", "255,128,0")}},
    WizardTagCase{"TenTimes",
                  [](AnimWizardTest& t, ui::AnimWizard& w, forms::testing::Driver&) {
                      // A number of two digits, so taking only the first character of the item
                      // would write 1 and fail.
                      static_cast<WizardTags&>(t).pick(w.Combo3, "10 times");
                  },
                  "", {P100, Over, UrlNull, animParam("CYCLES", "10")}},
    WizardTagCase{"NoLoopNoCycles",
                  [](AnimWizardTest&, ui::AnimWizard& w, forms::testing::Driver& d) {
                      d.key(w.Combo3, forms::key::End);
                      // One backspace per character, counted before the first is typed: "0 -
                      // Infinite" needs twelve. With the box empty the CYCLES line is left out
                      // altogether and no 0 is written.
                      d.type(w.Combo3, std::string(w.Combo3.text().size(), '\b'));
                  },
                  "", {P100, Over, UrlNull}},
    WizardTagCase{"BottomDefaultWrittenAsItStands",
                  [](AnimWizardTest& t, ui::AnimWizard& w, forms::testing::Driver&) {
                      // The item's text goes into ALIGN with its bracketed word. A box nobody
                      // touched writes no ALIGN at all, so the two aren't the same.
                      static_cast<WizardTags&>(t).pick(w.Combo1, "Bottom(Default)");
                  },
                  " ALIGN=Bottom(Default)", {P100, Over, UrlNull, Cycles0}},
    WizardTagCase{"Absmiddle",
                  [](AnimWizardTest& t, ui::AnimWizard& w, forms::testing::Driver&) {
                      static_cast<WizardTags&>(t).pick(w.Combo1, "Absmiddle");
                  },
                  " ALIGN=Absmiddle", {P100, Over, UrlNull, Cycles0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimWizardTest, DoneWithoutImagesGoesBackToThePicturesPage) {
    ui::AnimWizard& w = wizard();
    driver.click(w.Command7);
    driver.click(w.Command6);
    // The size is given, so the empty image list is the only reason left for Done to refuse.
    driver.type(w.Text20, "100");
    driver.type(w.Text21, "50");
    pressDone(w.Command2, 1, false);
    EXPECT_EQ(prompts, (std::vector<std::string>{"You must enter an image into the Animation Image List."}));
    EXPECT_EQ(shown(w), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(w.Label11.caption(), "Choose Animation Images");
    EXPECT_EQ(w.Label5.caption(), Guide1);
    EXPECT_EQ(app->handoff.AppletCode, "");
    EXPECT_TRUE(w.visible());
    // The refusal only changes the page. What was typed on page 3 has to be there when the user
    // comes back to it.
    EXPECT_EQ(w.Text20.text(), "100");
}

// Leaves out the width, the height or both. The focus goes to the width box each time, even when
// only the height is missing.
TEST_F(AnimWizardTest, DoneWithoutASizePutsTheFocusInTheWidth) {
    for (const char* which : {"width", "height", "both"}) {
        ui::AnimWizard& w = wizard();
        for (const char* n : {"a.gif", "b.gif"}) add(w, n);
        driver.click(w.Command7);
        driver.click(w.Command6);
        // The name says what is missing, so the other box is the one filled. For "both" neither
        // line types anything.
        if (std::string(which) == "width") driver.type(w.Text21, "50");
        if (std::string(which) == "height") driver.type(w.Text20, "100");
        // Typing may have left the focus in Text20 already. Moving it away first makes the check
        // below prove that Done put it there.
        driver.focus(w.Combo3);
        pressDone(w.Command2, 1, false);
        EXPECT_EQ(prompts, (std::vector<std::string>{"Applet width and height properties are required.  Please enter them."}))
            << which;
        EXPECT_EQ(app->runtime->focused(), &w.Text20) << which;
        EXPECT_EQ(shown(w), (std::vector<int>{0, 0, 1})) << which;
        EXPECT_EQ(app->handoff.AppletCode, "") << which;
        // Each round needs a new form: a page or a size kept from the round before would change
        // what is missing.
        w.Unload();
    }
}

TEST_F(AnimWizardTest, ImageListOperationsAndTheRecordedFiles) {
    ui::AnimWizard& w = wizard();
    for (const char* n : {"a.gif", "b.gif", "c.gif"}) add(w, n);
    // With b.gif selected at index 1 the next image is put in at that place and b.gif moves down.
    // Without a selection it would be added at the end, as the three before it were.
    driver.select(w.List1, 1);
    add(w, "d.jpg");   // before the selected image
    EXPECT_EQ(w.List1.items(), (std::vector<std::string>{"a.gif", "d.jpg", "b.gif", "c.gif"}));
    driver.dblClick(w.File1);   // d.jpg still chosen in the file list
    EXPECT_EQ(w.List1.items(), (std::vector<std::string>{"a.gif", "d.jpg", "d.jpg", "b.gif", "c.gif"}));
    // The same file may be listed twice, and each add takes a slot of its own: five adds, five
    // slots.
    EXPECT_EQ(app->handoff.UserFileCount, 5);
    // Slots follow the order of adding and not the order of the list. d.jpg was the fourth file
    // added, so it has slot 3 although it stands second in the list.
    EXPECT_EQ(app->handoff.UserFileNames[3], "d.jpg");
    EXPECT_EQ(app->handoff.UserFilePaths[3], pics + "/d.jpg");

    driver.select(w.List1, 0);
    driver.click(w.SSCommand1);   // cut a.gif
    EXPECT_EQ(driver.clipboard(), "a.gif");
    EXPECT_EQ(w.List1.items(), (std::vector<std::string>{"d.jpg", "d.jpg", "b.gif", "c.gif"}));
    driver.click(w.SSCommand4);   // nothing selected: nothing deleted
    // Without a selection this leaves the clipboard alone, so the paste that follows still finds
    // a.gif there.
    driver.click(w.SSCommand2);
    EXPECT_EQ(driver.clipboard(), "a.gif");
    EXPECT_EQ(w.List1.listCount(), 4);
    driver.click(w.SSCommand3);   // pasted at the end, not recorded
    EXPECT_EQ(w.List1.items(), (std::vector<std::string>{"d.jpg", "d.jpg", "b.gif", "c.gif", "a.gif"}));
    EXPECT_EQ(app->handoff.UserFileCount, 5);
    driver.select(w.List1, 1);
    // Takes away the selected one of the two equal entries and keeps the other, so deleting goes
    // by position and not by name.
    driver.click(w.SSCommand4);
    EXPECT_EQ(w.List1.items(), (std::vector<std::string>{"d.jpg", "b.gif", "c.gif", "a.gif"}));
}

TEST_F(AnimWizardTest, BrowsedSoundIsRecordedOnceAndTheSlotsStopAtFiftyOne) {
    write(pics + "/ding.au", "snd");
    ui::AnimWizard& w = wizard();
    add(w, "a.gif");
    driver.click(w.Command7);
    // The answer has to be queued before the click, because the dialog opens and returns within
    // it. After a cancel the box stays empty and only the image is recorded.
    driver.answerDialog(forms::testing::DialogAnswer::cancelled(forms::DialogKind::Open));
    driver.click(w.Command3);
    EXPECT_EQ(w.Text3.text(), "");
    EXPECT_EQ(app->handoff.UserFileCount, 1);
    driver.answerDialog(forms::testing::DialogAnswer::open(pics + "/ding.au"));
    driver.click(w.Command3);
    // The box gets the bare file name, as the tag needs it. The full path is kept in the handoff,
    // in slot 1 behind the image.
    EXPECT_EQ(w.Text3.text(), "ding.au");
    EXPECT_EQ(app->handoff.UserFileCount, 2);
    EXPECT_EQ(app->handoff.UserFileNames[1], "ding.au");
    EXPECT_EQ(app->handoff.UserFilePaths[1], pics + "/ding.au");
    driver.click(w.Command6);
    driver.type(w.Text20, "10");
    driver.type(w.Text21, "10");
    pressDone(w.Command2, 1);
    EXPECT_EQ(app->handoff.UserFileCount, 2);   // Done records nothing more

    // Past the 51st file the image is listed but not recorded.
    ui::AnimWizard& again = wizard();
    // The wizard comes back on page 3, where Done left it, so two steps back are needed to reach
    // the image list.
    driver.click(again.Command4);
    driver.click(again.Command5);
    // Sets the count straight to its limit instead of adding 51 files. Slots 0 to 50 then count as
    // used, and neither the image nor the sound may raise the count.
    app->handoff.UserFileCount = 51;
    add(again, "b.gif");
    EXPECT_EQ(again.List1.items().back(), "b.gif");
    EXPECT_EQ(app->handoff.UserFileCount, 51);
    driver.click(again.Command7);
    driver.answerDialog(forms::testing::DialogAnswer::open(pics + "/ding.au"));
    driver.click(again.Command3);
    EXPECT_EQ(again.Text3.text(), "ding.au");
    EXPECT_EQ(app->handoff.UserFileCount, 51);
}

} // namespace
} // namespace orvanta::testing
