/*
 * Builds the two text applet dialogs and turns what the user typed into an applet tag. Each
 * constructor lays out the controls and hooks up the load, Done and colour-picker handlers; the
 * load handler then fills the lists. Done does no checking or writing of its own: it describes the
 * job in a DoneSpec (checks, tag lines, closing message, class files) and hands that to runDone.
 * The lambdas in the tag lines hold the dialog's this pointer and read the controls when called,
 * so the dialog must outlive them.
 */
#include "orvanta/effects/textapplets.h"
#include "base/strings.h"
#include "orvanta/app.h"
#include "orvanta/effects/credits.h"
#include "orvanta/effects/layout.h"

namespace orvanta::ui {

using namespace effects;

namespace {
// Both dialogs use this text for their width and height check, so a change here shows in each.
constexpr const char* SizesRequired = "Applet width and height properties are required.  Please enter them.";
constexpr const char* TextRequired = "You must type something in the text box.";

} // namespace

// --- Smooth Scrolling Text

SmoothScroll::SmoothScroll(App& a)
    : EffectDialog(a, "SmoothScroll", "Smooth Scrolling Text", kind::SmoothScroll) {
    move(0, 0, 6675, 6045);
    // The two colour pickers below are wired with Dialog::Own and so depend on this dialog; Swirly
    // has none and wires its picker with Dialog::Main.
    setOwnDialog(CommonDialog1);
    place(Picture1, nullptr, 120, 90, 6300, 555);
    Picture1.setBorderStyle(0);
    Picture1.setPicture(App::picture("smoothscroll-banner.png"));
    Label3.setWordWrap(true);
    captioned(Label3, nullptr, 120, 700, 6300, 450,
            "Enter the text you wish to scroll (text should not be longer than the applet width):");
    place(Text1, nullptr, 120, 1170, 6300, 315);

    place(Frame1, nullptr, 120, 1590, 6300, 1140);
    Frame1.setCaption("Font Properties");
    // Positions given with &Frame1 count from the frame's corner, those given with nullptr from
    // the form's. Moving a frame therefore carries its controls along without changing their
    // numbers.
    labelled(Label4, "Font:", Combo1, &Frame1, 120, 285, 555, 1935);
    labelled(Label5, "Font Size (points):", Text19, &Frame1, 2880, 285, 1575, 735);
    labelled(Label6, "Text Color:", Combo6, &Frame1, 120, 705, 975, 3135);
    place(Label1, &Frame1, 4380, 705, 735, 315);
    makeSelectLabel(Label1);

    place(Frame2, nullptr, 120, 2820, 2535, 1005);
    Frame2.setCaption("Scroll Direction");
    place(Option1, &Frame2, 120, 285, 2200, 300);
    Option1.setCaption("Right to Left");
    place(Option2, &Frame2, 120, 615, 2200, 300);
    Option2.setCaption("Left to Right");
    captioned(Label7, nullptr, 2820, 2910, 1575, "Scrolling speed:");
    captioned(Label8, nullptr, 2820, 3285, 450, "Slow");
    place(Slider1, nullptr, 3270, 3210, 2655, 405);
    captioned(Label9, nullptr, 5970, 3285, 450, "Fast");
    // The range is tied to the 41 in Command1_Click, which turns the position into the speed
    // value. If the maximum changes, that number must become the new maximum plus one.
    Slider1.setMin(1);
    Slider1.setMax(40);
    Slider1.setValue(10);
    Slider1.setTickFrequency(1);

    place(Frame3, nullptr, 120, 3915, 6300, 1140);
    Frame3.setCaption("Applet Properties");
    labelled(Label10, "Applet Width (pixels):", Text2, &Frame3, 120, 285, 1950, 735);
    labelled(Label11, "Applet Height (pixels):", Text3, &Frame3, 3120, 285, 1950, 735);
    labelled(Label12, "Background Color:", Combo4, &Frame3, 120, 705, 1665, 3000);
    place(Label2, &Frame3, 4950, 705, 735, 315);
    makeSelectLabel(Label2);

    makeButtonRow(SSCommand1, Command2, Command1, 5175);

    onLoad = [this] { Form_Load(); };
    Command1.onClick = [this] { Command1_Click(); };
    // The pickers use the decimal colour form because Form_Load fills both lists in the decimal
    // layout, and Done passes either kind of entry through the same colourValue.
    wire(ColourPicker{Label1, Box(Combo6), Dialog::Own, ColourText::Decimal});
    wire(ColourPicker{Label2, Box(Combo4), Dialog::Own, ColourText::Decimal});
}

void SmoothScroll::Form_Load() {
    placeAndReset();
    fill(Combo1, Fonts);
    fillColours(Combo4, ColourLayout::Decimal);
    fillColours(Combo6, ColourLayout::Decimal);
}

// Only Option1 is asked, so the left-to-right class is also the answer when neither button is set.
std::string SmoothScroll::classFile() const { return Option1.value() ? "RTLScroll.class" : "LTRScroll.class"; }

void SmoothScroll::Command1_Click() {
    // The name is taken once and copied into the tag line, so the tag, the message and the class
    // file list agree on one direction.
    const std::string cls = classFile();
    // Shortens the lines below by fixing the shape to QuotedName. A line given without a test
    // passes an empty function as its condition.
    const auto quotedName = [](std::string name, std::function<std::string()> value, std::function<bool()> when = {}) {
        return paramLine(Shape::QuotedName, std::move(name), std::move(value), std::move(when));
    };
    DoneSpec spec;
    spec.checks = {needAll({Text2, Text3}, SizesRequired, &Text2), needAll({Text1}, TextRequired, &Text1)};
    // The start tag takes the height before the width, hence Text3 before Text2; both are plain
    // text, so the compiler would not notice a swap. Font, size and the two colours carry an ifSet
    // condition, while message, speed and jump have none. The speed is 41 minus the slider: the
    // slowest position 1 gives 40, the starting position 10 gives 31 and the fastest position 40
    // gives 1, so the delay stays above zero.
    spec.lines = {
        raw([this, cls] { return startTagHeightFirst(cls, Text3.text(), Text2.text()); }),
        paramLine(Shape::Upper, "Notice", fixed(ScrollNotice)),
        quotedName("message", valueOf(Text1)),
        quotedName("font", valueOf(Combo1), ifSet(Combo1)),
        quotedName("size", valueOf(Text19), ifSet(Text19)),
        // The slider runs from slow to fast; the applet wants a delay.
        quotedName("speed", [this] { return std::to_string(41 - Slider1.value()); }),
        quotedName("jump", fixed("1")),
        quotedName("bgcolor", valueOf(Combo4, colourValue), ifSet(Combo4)),
        quotedName("textcolor", valueOf(Combo6, colourValue), ifSet(Combo6)),
        raw(fixed(EndTag)),
    };
    spec.message = "You will need to include the " + cls + " file with your HTML document in order for this applet to run.";
    spec.classFiles = {cls};
    runDone(spec);
}

// --- Swirly Text

Swirly::Swirly(App& a) : EffectDialog(a, "Swirly", "Swirly Text", kind::Swirly) {
    move(0, 0, 6675, 5790);
    Label6.setWordWrap(true);
    place(Label6, nullptr, 120, 120, 6300, 450);
    Label6.setCaption("This Java applet creates a swirling color effect on the text that you specify in the box below.");
    captioned(Label7, nullptr, 120, 660, 6300, "Input the text you wish to color swirl:");
    place(Text7, nullptr, 120, 930, 6300, 900);
    Text7.setMultiLine(true);
    Text7.setScrollBars(2);

    place(Frame1, nullptr, 120, 1950, 6300, 1560);
    Frame1.setCaption("Applet Properties");
    labelled(Label8, "Applet Width (pixels):", Text10, &Frame1, 120, 285, 1950, 735);
    labelled(Label9, "Applet Height (pixels):", Text11, &Frame1, 3120, 285, 1950, 735);
    labelled(Label10, "Font:", Combo1, &Frame1, 120, 705, 555, 1935);
    labelled(Label11, "Font Size (points):", Text9, &Frame1, 2880, 705, 1575, 735);
    labelled(Label12, "Background Color:", Text1, &Frame1, 120, 1125, 1665, 2400);
    place(Label5, &Frame1, 4350, 1125, 735, 315);
    makeSelectLabel(Label5);

    place(Frame2, nullptr, 120, 3600, 6300, 1140);
    Frame2.setCaption("Text Location");
    labelled(Label13, "Vertical location of text (in pixels from top of applet):", Text2, &Frame2, 120, 285, 5115, 735);
    labelled(Label14, "Horizontal location of text (in pixels from left side of applet):", Text3, &Frame2, 120, 705, 5115, 735);

    makeButtonRow(SSCommand1, Command2, Command1, 4875);

    onLoad = [this] { Form_Load(); };
    Command1.onClick = [this] { Command1_Click(); };
    // This picker fills a plain text box in the Rgb form, and Done writes that text as it stands,
    // without the colourValue step that SmoothScroll uses for its lists.
    wire(ColourPicker{Label5, Box(Text1), Dialog::Main, ColourText::Rgb});
}

// The font is the one list here; the background colour is a text box and needs no filling.
void Swirly::Form_Load() {
    placeAndReset();
    fill(Combo1, Fonts);
}

void Swirly::Command1_Click() {
    DoneSpec spec;
    spec.checks = {needAll({Text10, Text11}, SizesRequired, &Text10), needAll({Text7}, TextRequired, nullptr)};
    const auto upper = [](std::string name, std::function<std::string()> value, std::function<bool()> when = {}) {
        return paramLine(Shape::Upper, std::move(name), std::move(value), std::move(when));
    };
    // The two positions have no condition, because an empty box gets a computed value instead of
    // dropping the line. With both boxes empty and a height of 120, XLOC is 5 and YLOC is half the
    // height, 60. The height can be relied on for this since Text11 is among the required boxes.
    // As above, the height goes into the start tag first.
    spec.lines = {
        raw([this] { return startTagHeightFirst("ColorSwirl.class", Text11.text(), Text10.text()); }),
        upper("TEXT", valueOf(Text7)),
        upper("FONT", valueOf(Combo1), ifSet(Combo1)),
        upper("SIZE", valueOf(Text9), ifSet(Text9)),
        upper("BGCOLOR", valueOf(Text1), ifSet(Text1)),
        upper("XLOC", [this] { return Text3.text().empty() ? std::string("5") : Text3.text(); }),
        // Half the height, in the runtime's Str form (" 50", " 37.5").
        upper("YLOC", [this] { return Text2.text().empty() ? base::Str(base::Val(Text11.text()) / 2) : Text2.text(); }),
        raw(fixed(EndTag)),
    };
    spec.message = "You will need to include the ColorSwirl.class file with your HTML document in order for this applet to run.";
    spec.classFiles = {"ColorSwirl.class"};
    runDone(spec);
}

} // namespace orvanta::ui
