// The kit the effect dialogs stand on: pick lists, value rules, line shapes, the colour picker,
// the file browser and the load that frees the hand-off slots.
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
    // This layout holds red in the highest byte: Red is 255 * 65536 = 16711680, Blue is 255 and
    // Magenta is their sum, 16711935. A forms::Color is the other way round, with red in the
    // lowest byte.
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

// Eleven is the length of the longest colour, 255,255,255, so the cut drops the name and dash of a
// list entry and leaves at most some blanks to trim. Nothing checks that the rest is a colour: a
// shorter text passes whole, and free text comes through cut.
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

// Two characters are enough for the last entry, "10 times". For "1 time" the cut takes the digit
// and a blank, and the trim leaves 1. Free text is not rejected, so "forever" gives fo.
TEST(EffectRules, LoopValueIsTheFirstTwoCharactersTrimmed) {
    const RuleCase cases[] = {{"0 - Infinite", "0"}, {"1 time", "1"}, {"10 times", "10"}, {"forever", "fo"}, {"", ""}};
    for (const RuleCase& c : cases) EXPECT_EQ(loopValue(c.text), c.value) << c.text;
}

// The number at the front counts and what follows it is ignored, so "3 s" gives 3000. A text
// without a number gives 0, not an empty value. Whole results carry no decimal point: "1.5" gives
// 1500.
TEST(EffectRules, SecondsBecomeMillisecondsInFifteenDigits) {
    const RuleCase cases[] = {{"2", "2000"}, {"1.5", "1500"}, {"1.1", "1100"}, {"abc", "0"}, {"3 s", "3000"}, {"0.001", "1"}};
    for (const RuleCase& c : cases) EXPECT_EQ(thousandths(c.text), c.value) << c.text;
}

TEST(EffectRules, LineShapesAndQuotesInsideValues) {
    // The shapes differ in little more than letter case, quotes round the name and the blank
    // before VALUE, so the whole line is compared exactly.
    EXPECT_EQ(param(Shape::Upper, "TEXT", "Hello"), "<PARAM NAME=TEXT VALUE=\"Hello\">");
    EXPECT_EQ(param(Shape::UpperLowerValue, "COPYRIGHT", "c"), "<PARAM NAME=COPYRIGHT value=\"c\">");
    EXPECT_EQ(param(Shape::QuotedName, "font", "Arial"), "<PARAM NAME=\"font\" VALUE=\"Arial\">");
    EXPECT_EQ(param(Shape::QuotedNameNoBlank, "count", "3"), "<PARAM NAME=\"count\"VALUE=\"3\">");
    EXPECT_EQ(param(Shape::Lower, "res", "1"), "<param name=res value=\"1\">");
    // A double quote inside a value would end it early: it is written as &quot;.
    EXPECT_EQ(param(Shape::Upper, "TEXT", "say \"hi\""), "<PARAM NAME=TEXT VALUE=\"say &quot;hi&quot;\">");
    // An ampersand is written as typed, unlike a double quote. A link with several query values
    // therefore reaches the code unchanged.
    EXPECT_EQ(param(Shape::Lower, "href", "a.htm?x=1&y=2"), "<param name=href value=\"a.htm?x=1&y=2\">");
    // The start-tag helpers take the sizes in the order they write them, height first here and
    // width first below. Swapped arguments would still compile, since both are plain texts.
    EXPECT_EQ(startTagHeightFirst("Clock1.class", "60", "200"), "<APPLET CODE=Clock1.class HEIGHT=60 WIDTH=200>");
    EXPECT_EQ(startTagWidthFirst("FadeText.class", "300", "50", "Bottom(Default)"),
              "<APPLET CODE=FadeText.class WIDTH=300 HEIGHT=50 ALIGN=Bottom(Default)>");
    EXPECT_EQ(startTagWidthFirst("FadeText.class", "300", "50"), "<APPLET CODE=FadeText.class WIDTH=300 HEIGHT=50>");
    EXPECT_EQ(startTagQuotedSize("Lake.class", "1\"0", "80"), "<APPLET CODE=Lake.class WIDTH=\"1&quot;0\" HEIGHT=\"80\">");
}

TEST(EffectRules, LinesAreWrittenWhenTheirConditionHoldsEachWithItsLineEnd) {
    std::string typed = "  ";
    // Both lambdas read typed by reference and run when buildCode is called, not when the lines
    // are made. That is why the same vector gives a shorter text after typed.clear() below.
    const auto value = [&] { return typed; };
    const auto set = [&] { return !typed.empty(); };
    const std::vector<Line> lines = {raw(fixed("<APPLET CODE=X.class>")),
                                     paramLine(Shape::Upper, "A", value, set),
                                     paramLine(Shape::QuotedName, "b", fixed("2"), [] { return false; }),
                                     raw(fixed(EndTag))};
    // A box holding only blanks is set: its line is written with the blanks.
    EXPECT_EQ(buildCode(lines), "<APPLET CODE=X.class>\r\n<PARAM NAME=A VALUE=\"  \">\r\n</APPLET>\r\n");
    typed.clear();
    EXPECT_EQ(buildCode(lines), "<APPLET CODE=X.class>\r\n</APPLET>\r\n");
    // Unlike the other lines, lastLine adds no CR LF after itself. In the same way paragraphs puts
    // a blank line between its two texts and nothing after the second.
    EXPECT_EQ(buildCode({raw(fixed("<HTML>")), lastLine("</HTML>")}), "<HTML>\r\n</HTML>");
    EXPECT_EQ(paragraphs("One.", "Two."), "One.\r\n\r\nTwo.");
}

// --- the colour picker and the file browser, through the dialogs that use them

TEST_F(EffectTest, PickedColourIsWrittenAsThreeNumbersOrOneAndTheLabelBecomesASwatch) {
    ui::Swirly& swirly = app->Swirly();
    swirly.Show();
    driver.answerDialog(DialogAnswer::pickColor(rgb(255, 128, 0)));
    driver.click(swirly.Label5);
    EXPECT_EQ(swirly.Text1.text(), "255,128,0");
    EXPECT_EQ(swirly.Label5.caption(), "");
    EXPECT_EQ(swirly.Label5.backColor(), rgb(255, 128, 0));
    swirly.Unload();

    ui::SmoothScroll& scroll = app->SmoothScroll();
    scroll.Show();
    EXPECT_EQ(scroll.Label1.caption(), "Select");
    EXPECT_EQ(scroll.Label1.borderStyle(), 1);
    EXPECT_EQ(scroll.Label1.alignment(), 2);
    driver.answerDialog(DialogAnswer::pickColor(rgb(255, 128, 0)));
    driver.click(scroll.Label1);
    // This dialog writes one number with red highest: 255 * 65536 + 128 * 256 = 16744448. Swirly
    // wrote the same colour as 255,128,0.
    EXPECT_EQ(scroll.Combo6.text(), "16744448");
    EXPECT_EQ(scroll.Label1.caption(), "");
    EXPECT_EQ(scroll.Label1.backColor(), rgb(255, 128, 0));
}

TEST_F(EffectTest, CancelledColourPickChangesNothingAndTheSharedDialogKeepsItsColour) {
    ui::Swirly& swirly = app->Swirly();
    swirly.Show();
    driver.answerDialog(DialogAnswer::pickColor(rgb(255, 128, 0)));
    driver.click(swirly.Label5);
    swirly.Hide();

    // The cube's picker opens the same dialog of the main window, on the colour chosen in Swirly.
    ui::ImageEffects& effects = app->ImageEffects();
    effects.Show();
    driver.select(effects.Combo1, 1);   // Image Cube
    // The shared dialog already holds 255,128,0 at this point, yet after a cancel the box, the
    // caption and CubeRed must keep their starting values. The colour may be taken over on OK
    // alone.
    driver.answerDialog(DialogAnswer::cancelled(forms::DialogKind::Color));
    driver.click(effects.Label8);
    EXPECT_EQ(effects.Text2.text(), "");
    EXPECT_EQ(effects.Label8.caption(), "Select");
    EXPECT_EQ(effects.CubeRed, 0);
    // This answer brings no colour of its own, so the dialog returns the one it opened with.
    // Getting 255,128,0 here shows that the cube's picker and Swirly's use the same dialog.
    driver.answerDialog(DialogAnswer::acceptColor());   // OK without choosing
    driver.click(effects.Label8);
    EXPECT_EQ(effects.Text2.text(), "255,128,0");
    EXPECT_EQ(effects.Label8.caption(), "");
    EXPECT_EQ(effects.Label8.backColor(), rgb(255, 128, 0));
    // The picker leaves the shared dialog's cancel setting as it found it.
    EXPECT_FALSE(app->OVMain().CommonDialog1.CancelError);

    // A dialog with its own common dialog does not see that colour.
    ui::Clock& clock = app->Clock();
    clock.Show();
    driver.answerDialog(DialogAnswer::acceptColor());
    driver.click(clock.Label4);
    EXPECT_EQ(clock.Combo4.text(), "0,0,0");
}

TEST_F(EffectTest, BrowseSetsFilterIndexAndTitleAndCancelChangesNothing) {
    ui::ImageEffects& effects = app->ImageEffects();
    effects.Show();
    driver.select(effects.Combo1, 0);   // Image Fade
    driver.answerDialog(DialogAnswer::open("/pictures/sun.gif"));
    driver.click(effects.Command12);
    const forms::CommonDialog& dialog = app->OVMain().CommonDialog1;
    EXPECT_EQ(dialog.Filter, "All Files (*.*)|*.*|GIF Files (*.gif)|*.gif|JPG Files (*.jpg)|*.jpg");
    // Filter entries count from 1, so 2 preselects the GIF files, with All Files as entry 1. For
    // the Sound dialog below the same index means the AU files.
    EXPECT_EQ(dialog.FilterIndex, 2);
    EXPECT_EQ(dialog.DialogTitle, "Browse...");
    EXPECT_EQ(effects.Text1.text(), "sun.gif");
    EXPECT_EQ(app->handoff.UserFilePaths[0], "/pictures/sun.gif");

    driver.answerDialog(DialogAnswer::cancelled(forms::DialogKind::Open));
    driver.click(effects.Command12);
    EXPECT_EQ(effects.Text1.text(), "sun.gif");
    EXPECT_EQ(app->handoff.UserFilePaths[0], "/pictures/sun.gif");

    ui::Sound& sound = app->Sound();
    sound.Show();
    driver.answerDialog(DialogAnswer::open("/sounds/in.au"));
    driver.click(sound.Command14);
    // Sound brings its own common dialog, so the settings are read from there and not from the
    // main window.
    EXPECT_EQ(sound.CommonDialog1.Filter, "All Files (*.*)|*.*|AU Files (*.au)|*.au");
    EXPECT_EQ(sound.CommonDialog1.FilterIndex, 2);
    EXPECT_EQ(sound.CommonDialog1.DialogTitle, "Browse...");
}

struct SlotCase {
    const char* typed;         // what the user leaves in the box after browsing /pictures/sun.gif
    const char* name;          // slot 0 after Done
    const char* path;
};

class BrowsedThenEdited : public EffectTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(BrowsedThenEdited, DoneRecordsTheBoxTextWithTheBrowsedPath) {
    const SlotCase& c = GetParam();
    ui::ImageEffects& effects = app->ImageEffects();
    effects.Show();
    driver.select(effects.Combo1, 2);   // Image Ripple
    driver.answerDialog(DialogAnswer::open("/pictures/sun.gif"));
    driver.click(effects.Command12);
    // The browsed name is cleared first so that the box ends up holding exactly the typed text, or
    // nothing when that text is empty.
    effects.Text1.setText("");
    driver.type(effects.Text1, c.typed);
    driver.type(effects.Text5, "100");
    driver.type(effects.Text6, "80");
    // The first character of an empty string is its terminator, so the test picks 2 for an emptied
    // box. That case brings one more message, yet the preview still opens.
    pressDone(effects.Command1, *c.typed ? 1 : 2);
    EXPECT_EQ(app->handoff.UserFileNames[0], c.name);
    EXPECT_EQ(app->handoff.UserFilePaths[0], c.path);
}

INSTANTIATE_TEST_SUITE_P(ImageEffects, BrowsedThenEdited, ::testing::Values(
    SlotCase{"sun.gif", "sun.gif", "/pictures/sun.gif"},
    SlotCase{"moon.gif", "moon.gif", "/pictures/sun.gif"},   // typed over: the path stays
    SlotCase{"", "", ""}));                                   // emptied: name and path go

TEST_F(EffectTest, AnEmptiedSoundBoxKeepsItsPathButFreesTheSlot) {
    ui::Sound& sound = app->Sound();
    sound.Show();
    driver.answerDialog(DialogAnswer::open("/sounds/in.au"));
    driver.click(sound.Command14);
    driver.answerDialog(DialogAnswer::open("/sounds/out.au"));
    driver.click(sound.Command1);
    // Here an empty box clears the slot's name but leaves its path, while the image effects clear
    // both. To tell whether a slot is in use, look at the name, not the path.
    sound.Text1.setText("");
    pressDone(sound.Command2, 1);
    EXPECT_EQ(app->handoff.UserFileNames[0], "");
    EXPECT_EQ(app->handoff.UserFilePaths[0], "/sounds/in.au");
    EXPECT_EQ(app->handoff.UserFileNames[1], "out.au");
    EXPECT_EQ(app->handoff.UserFilePaths[1], "/sounds/out.au");
}

TEST_F(EffectTest, ASecondDialogsLoadFreesTheSlotsButEditAppletDoesNot) {
    ui::Sound& sound = app->Sound();
    sound.Show();
    driver.answerDialog(DialogAnswer::open("/sounds/in.au"));
    driver.click(sound.Command14);
    pressDone(sound.Command2, 1);
    // If the slots had not been filled, the checks for empty slots at the end would pass without
    // proving anything, so the test stops here.
    ASSERT_EQ(app->handoff.UserFileNames[0], "in.au");
    ASSERT_EQ(app->handoff.ClassFiles[0], "SimpleSound1.class");

    // Edit Applet shows the hidden dialog again: nothing is reset.
    driver.onModal<ui::Preview>([&](ui::Preview& p) { driver.click(p.SSCommand5); });
    // The preview is shown modally, so this call returns after the handler has clicked SSCommand5.
    // By then the Sound dialog must be visible again with its text.
    app->Preview().Show(true);
    EXPECT_TRUE(sound.visible());
    EXPECT_EQ(sound.Text1.text(), "in.au");
    EXPECT_EQ(app->handoff.UserFileNames[0], "in.au");
    EXPECT_EQ(app->handoff.UserFilePaths[0], "/sounds/in.au");
    EXPECT_EQ(app->handoff.ClassFiles[0], "SimpleSound1.class");
    // Sound is hidden, not unloaded, so the slots are cleared by the Clock's load and not by Sound
    // going away.
    sound.Hide();

    // Another effect's load frees every slot.
    app->Clock().Show();
    EXPECT_EQ(app->handoff.UserFileNames[0], "");
    EXPECT_EQ(app->handoff.UserFilePaths[0], "");
    EXPECT_EQ(app->handoff.ClassFiles[0], "");
}

TEST_F(EffectTest, HelpButtonOpensTheDialogsOwnPage) {
    startToMainWindow();
    struct HelpCase { forms::Form* dialog; forms::CommandButton* button; int topic; };
    // The pointers are taken once for the whole loop, which is why a dialog is hidden and not
    // unloaded at the end of its round.
    const HelpCase cases[] = {{&app->SmoothScroll(), &app->SmoothScroll().SSCommand1, 12},
                              {&app->Swirly(), &app->Swirly().SSCommand1, 10},
                              {&app->Clock(), &app->Clock().SSCommand1, 4},
                              {&app->Sound(), &app->Sound().SSCommand1, 16},
                              {&app->StatusBar(), &app->StatusBar().SSCommand1, 9},
                              {&app->Fade(), &app->Fade().SSCommand1, 6},
                              {&app->Password(), &app->Password().SSCommand1, 8},
                              {&app->Typer(), &app->Typer().SSCommand1, 11},
                              {&app->DynaBut(), &app->DynaBut().SSCommand1, 5}};
    for (const HelpCase& c : cases) {
        c.dialog->Show();
        driver.click(*c.button);
        // Calling back() on an empty list is undefined, so the test must stop here if no help call
        // was recorded.
        ASSERT_FALSE(app->services->help->calls().empty());
        EXPECT_EQ(app->services->help->calls().back().topic, c.topic);
        EXPECT_EQ(app->services->help->calls().back().result, platform::HelpResult::Shown) << c.topic;
        // The page name comes from the topic number: topic 12 is orvanta-12.html in the folder
        // given by app->path().
        EXPECT_EQ(platform::Help::installedPage(app->HelpFile, c.topic),
                  app->path() + "/orvanta-" + std::to_string(c.topic) + ".html");
        c.dialog->Hide();
    }
}

TEST_F(EffectTest, FromTheAppletsMenuThroughThePreviewAndBackToAFreshDialog) {
    ui::OVMain& main = startToMainWindow();
    // The handlers nest: this one runs inside chooseMenu and prepares the message answer and the
    // preview handler before it clicks Done, because both come up during that click.
    driver.onModal<ui::Sound>([&](ui::Sound& d) {
        EXPECT_TRUE(d.isModal());
        driver.type(d.Text1, "in.au");
        driver.answerMsgBox(forms::mb::OK);
        // In the preview the user goes back to the main menu: every effect dialog unloads.
        driver.onModal<ui::Preview>([&](ui::Preview& p) { driver.click(p.SSCommand8); });
        driver.click(d.Command2);
    });
    driver.chooseMenu(main, "mnuSound");
    EXPECT_EQ(app->handoff.AppletKind, kind::Sound);
    EXPECT_FALSE(app->Sound.loaded());
    EXPECT_TRUE(main.visible());
    // The empty box shows that this is a new dialog and not the one that held in.au. Hide() ends
    // the modal dialog so that the click on SSCommand16 can return.
    driver.onModal<ui::Sound>([&](ui::Sound& d) {
        EXPECT_EQ(d.Text1.text(), "");
        d.Hide();
    });
    driver.selectTab(main.TabStrip1, 3);   // "Other Special Effects"
    driver.click(main.SSCommand16);
}

TEST_F(EffectTest, KeyboardAloneFillsADialogAndEscapeCancelsIt) {
    ui::Swirly& d = app->Swirly();
    d.Show();
    driver.focus(d.Text7);
    driver.type(d.Text7, "Hi");
    // The list begins with the control after Text7, where the focus starts, and ends with Text7
    // itself, so it covers a full round including the wrap. A control added to the dialog's tab
    // order needs its place here.
    const forms::Control* order[] = {&d.Text10, &d.Text11, &d.Combo1, &d.Text9, &d.Text1, &d.Text2, &d.Text3,
                                     &d.SSCommand1, &d.Command2, &d.Command1, &d.Text7};
    for (const forms::Control* next : order) {
        driver.key(*app->runtime->focused(), forms::key::Tab);
        EXPECT_EQ(app->runtime->focused(), next) << next->name();
    }
    driver.key(d.Text7, forms::key::Escape);
    EXPECT_FALSE(app->Swirly.loaded());
}

TEST_F(EffectTest, CancelUnloadsTheDialogAndItsInputs) {
    ui::Swirly& swirly = app->Swirly();
    swirly.Show();
    driver.type(swirly.Text7, "Hello");
    driver.key(swirly.Text10, forms::key::Escape);
    EXPECT_FALSE(app->Swirly.loaded());
    // The dialog was unloaded, so the check asks app->Swirly() for a new one instead of using the
    // old reference.
    EXPECT_EQ(app->Swirly().Text7.text(), "");
}

} // namespace
} // namespace orvanta::testing
