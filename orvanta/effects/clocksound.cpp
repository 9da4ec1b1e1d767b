/*
 * Two dialogs that turn their boxes into an APPLET tag, one for a clock and one for page sounds.
 * Each constructor lays out the controls and connects the events, and Form_Load prepares the
 * fields. On Done, each fills a DoneSpec with checks, tag lines, a message and the class files
 * needed, and leaves the rest to runDone. Many of the lines hold functions that read the controls
 * later, so the dialog must still exist when they are evaluated.
 */
#include "orvanta/effects/clocksound.h"
#include "orvanta/app.h"
#include "orvanta/core/look.h"
#include "orvanta/effects/credits.h"
#include "orvanta/effects/layout.h"

namespace orvanta::ui {

using namespace effects;

// --- Clock

Clock::Clock(App& a) : EffectDialog(a, "Clock", "Clock Applet", kind::Clock) {
    move(0, 0, 6675, 6690);
    setOwnDialog(CommonDialog1);
    captioned(Label5, nullptr, 120, 105, 2400, 465, "CLOCK");
    Label5.setFont(font("MS Sans Serif", 18, true));
    place(Image1, nullptr, 5700, 30, 720, 600);
    Image1.setPicture(App::picture("clock.png"));

    place(Frame1, nullptr, 120, 660, 6300, 1140);
    Frame1.setCaption("Applet Properties");
    labelled(Label1, "Applet Width:", Text1, &Frame1, 120, 285, 1215, 735);
    labelled(Label2, "Applet Height:", Text2, &Frame1, 2400, 285, 1215, 735);
    labelled(Label3, "Background Color:", Combo4, &Frame1, 120, 705, 1665, 3000);
    place(Label4, &Frame1, 4950, 705, 735, 315);
    makeSelectLabel(Label4);

    place(Frame2, nullptr, 120, 1890, 6300, 1140);
    Frame2.setCaption("Text Properties");
    labelled(Label7, "Font:", Combo1, &Frame2, 120, 285, 555, 1935);
    labelled(Label8, "Font Size(pt):", Text19, &Frame2, 2880, 285, 1215, 735);
    labelled(Label9, "Text to follow the clock:", Text3, &Frame2, 120, 705, 1995, 3975);

    place(Frame3, nullptr, 120, 3120, 6300, 1005);
    Frame3.setCaption("Clock type");
    captioned(Option1, &Frame3, 120, 285, 1935, 300, "24 hour clock");
    captioned(Option2, &Frame3, 120, 615, 1935, 300, "12 hour clock");
    captioned(Check1, &Frame3, 2280, 285, 1815, 300, "Show seconds");
    captioned(Check2, &Frame3, 2280, 615, 1815, 300, "Show am/pm");
    captioned(Check3, &Frame3, 4320, 285, 1815, 300, "Show date");

    place(Frame4, nullptr, 120, 4215, 6300, 1410);
    Frame4.setCaption("Timezone");
    captioned(Option3, &Frame4, 120, 285, 6000, 300, "Time is displayed in your Timezone to all users viewing your page");
    captioned(Option4, &Frame4, 120, 615, 6000, 300, "Time is displayed in the user's Timezone");
    labelled(Label6, "Your Timezone (for example, enter -5 for GMT-5):", Text4, &Frame4, 120, 960, 4215, 735);
    // The offset box starts hidden and appears when Option3 is chosen, the one case in which its
    // value is required and written.
    Label6.setVisible(false);
    Text4.setVisible(false);

    makeButtonRow(SSCommand1, Command2, Command1, 5775);
    Hiddentxt.setMultiLine(true);
    Hiddentxt.setVisible(false);

    onLoad = [this] { Form_Load(); };
    Option3.onClick = [this] { Option3_Click(); };
    Option4.onClick = [this] { Option4_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    wire(ColourPicker{Label4, Box(Combo4), Dialog::Own, ColourText::Rgb});
    // The heading takes the colour too, and keeps it to itself.
    wire(ColourPicker{Label5, std::nullopt, Dialog::Own, ColourText::Rgb});
}

void Clock::Form_Load() {
    placeAndReset();
    fillColours(Combo4, ColourLayout::Dashed);
    fill(Combo1, Fonts);
}

void Clock::Option3_Click() {
    Label6.setVisible(true);
    Text4.setVisible(true);
}

// Hiding keeps an offset already typed. It does not reach the tag, because the TIMEZONE line
// depends on Option3 rather than on the text.
void Clock::Option4_Click() {
    Label6.setVisible(false);
    Text4.setVisible(false);
}

void Clock::Command1_Click() {
    DoneSpec spec;
    // Width and height are required in every case, the offset only with Option3. With neither
    // timezone option chosen, no offset is asked for and no TIMEZONE line is written.
    spec.checks = {
        needAll({Text1, Text2}, "Applet width and height properties are required.  Please enter them.", &Text1),
        Check{[this] { return Option3.value() && Text4.text().empty(); },
              "Enter a value for the Timezone.  For example, enter -5 for GMT -5."},
    };
    // Builds the pattern in display order from the check boxes. Date and seconds ticked, with the
    // text GMT, give "%month;/%date;/%year;    %hour;:%minute;:%second;  GMT". The two spaces
    // before the text are added even when Text3 is empty.
    const auto display = [this] {
        std::string pattern;
        if (Check3.value() == 1) pattern += "%month;/%date;/%year;    ";
        pattern += "%hour;:%minute;";
        if (Check1.value() == 1) pattern += ":%second;";
        if (Check2.value() == 1) pattern += "%AMPM;";
        return pattern + "  " + Text3.text();
    };
    // The start tag takes the height first, so Text2 comes before Text1. 24HOUR is written only to
    // say no, whenever the 24 hour option is off, which includes the case where neither clock type
    // was picked.
    spec.lines = {
        raw([this] { return startTagHeightFirst("Clock1.class", Text2.text(), Text1.text()); }),
        paramLine(Shape::UpperLowerValue, "COPYRIGHT", fixed(ClockCopyright)),
        paramLine(Shape::UpperLowerValue, "DOCUMENTATION", fixed(ClockDocumentation)),
        upper("TIMEZONE", valueOf(Text4), [this] { return Option3.value(); }),
        upper("24HOUR", fixed("no"), [this] { return !Option1.value(); }),
        upper("TIME.DISPLAY", display),
        upper("FONTNAME", valueOf(Combo1), ifSet(Combo1)),
        upper("FONTSIZE", valueOf(Text19), ifSet(Text19)),
        upper("BGCOLOR", valueOf(Combo4, colourValue), ifSet(Combo4)),
        raw(fixed(EndTag)),
    };
    spec.message = "You will need to include the AppletSettings.class, Clock1.class, and DetachFrame.class files "
                   "with your HTML document in order for this applet to run.";
    // These names repeat the ones in the message above, so a change to one needs the same change
    // to the other.
    spec.classFiles = {"AppletSettings.class", "Clock1.class", "DetachFrame.class"};
    // Only the clock hands over a hidden text box; Sound has none and leaves this field at its
    // default.
    spec.hidden = &Hiddentxt;
    runDone(spec);
}

// --- Sound

Sound::Sound(App& a) : EffectDialog(a, "Sound", "Sound Applet", kind::Sound) {
    move(0, 0, 6675, 3480);
    setOwnDialog(CommonDialog1);
    place(Frame1, nullptr, 120, 120, 6300, 2280);
    Frame1.setCaption("Sound Settings");
    captioned(Label1, &Frame1, 120, 330, 6000, 255, "Play this sound file when the Web page loads:");
    place(Text1, &Frame1, 120, 600, 4815, 315);
    captioned(Command14, &Frame1, 5040, 570, 1095, 375, "&Browse...");
    captioned(Label2, &Frame1, 120, 1080, 6000, 255, "Play this sound file when the user exits the Web page:");
    place(Text2, &Frame1, 120, 1350, 4815, 315);
    captioned(Command1, &Frame1, 5040, 1320, 1095, 375, "&Browse...");
    captioned(Check1, &Frame1, 120, 1815, 3000, 300, "Loop the sound");

    makeButtonRow(SSCommand1, Command3, Command2, 2550);

    onLoad = [this] { Form_Load(); };
    Command2.onClick = [this] { Command2_Click(); };
    // The numbers 0 and 1 are file slots. Command2_Click uses the same pair in spec.files, so each
    // box has to keep its number in both places.
    wire(FileBrowser{Command14, Box(Text1), SoundFilter, 0, Dialog::Own, false, true});
    wire(FileBrowser{Command1, Box(Text2), SoundFilter, 1, Dialog::Own, false, true});
}

void Sound::Form_Load() { placeAndReset(); }

void Sound::Command2_Click() {
    DoneSpec spec;
    // One sound is enough: a page may have only an entry sound or only an exit sound.
    spec.checks = {needOne({Text1, Text2}, "You must enter a sound file.", &Text1)};
    // Neither sound line has a condition, so both are listed even if one box is empty. ENTERLOOP
    // has none either and says yes or no. The applet's size is fixed at 1 by 1, so there is no
    // width or height to check.
    spec.lines = {
        raw(fixed("<APPLET CODE=SimpleSound1.class WIDTH=1 HEIGHT=1>")),
        upper("COPYRIGHT", fixed(SoundCopyright)),
        upper("DOCUMENTATION", fixed(SoundDocumentation)),
        upper("ENTERSOUND", valueOf(Text1, trimmed)),
        upper("ENTERLOOP", [this] { return std::string(Check1.value() == 1 ? "yes" : "no"); }),
        upper("EXITSOUND", valueOf(Text2, trimmed)),
        raw(fixed(EndTag)),
    };
    spec.message = "You will need to include the SimpleSound1.class file with your HTML document in order for this applet to run.";
    spec.classFiles = {"SimpleSound1.class"};
    // Publishing copies the files under the names the tag uses. A path stays when its box was
    // emptied by hand; the empty name frees the slot for the copies anyway.
    spec.files = {{Box(Text1), 0, false, trimmed}, {Box(Text2), 1, false, trimmed}};
    runDone(spec);
}

} // namespace orvanta::ui
