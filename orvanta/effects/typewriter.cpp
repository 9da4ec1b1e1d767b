/*
 * Builds the typewriter applet dialog and turns its fields into an applet tag. The constructor
 * lays out the controls, ties a help text to the mouse passing over certain fields, and refuses
 * unwanted numbers while they are being typed; the load handler fills the lists and sets the
 * opening state. Done gathers the checks, tag lines, class files and background image in a
 * DoneSpec and leaves the work to runDone. The typed text passes through convertLineBreaks on its
 * way into the tag.
 */
#include "orvanta/effects/typewriter.h"
#include "base/strings.h"
#include "orvanta/app.h"
#include "orvanta/core/look.h"
#include "orvanta/effects/credits.h"
#include "orvanta/effects/layout.h"

namespace orvanta::ui {

using namespace effects;

namespace {
constexpr const char* Positive = "This must be a positive value.";

} // namespace

std::string Typer::convertLineBreaks(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The length test comes before the look at the next character, so a CR at the very end is
        // not read past; it falls to the else branch and is copied.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // The literal is two characters, a space and one backslash. The text "one", CR LF,
            // "two" becomes "one \two", and two breaks in a row give the mark twice.
            out += " \\";
            // Steps over the LF as well, which would otherwise be copied after the mark on the
            // next round.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

Typer::Typer(App& a) : EffectDialog(a, "Typer", "Typewriter Text", kind::Typer) {
    move(0, 0, 9015, 5685);
    // Both colour pickers and the image browser below are wired with Dialog::Own, so all three
    // share this one dialog.
    setOwnDialog(CommonDialog1);
    Label7.setWordWrap(true);
    captioned(Label7, nullptr, 120, 90, 7200, 450,
              "The Typewriter Text applet allows you to scroll text as if it were being typed by a typewriter - "
              "one letter at a time.");
    Label7.setFont(font("Arial", 8.25));
    place(Image1, nullptr, 7860, 60, 720, 630);
    Image1.setPicture(App::picture("eff-typer.png"));

    place(Frame4, nullptr, 120, 600, 4335, 3315);
    Frame4.setCaption("Text Properties");
    captioned(Label29, &Frame4, 120, 270, 4000, "Input the text you wish to scroll:");
    place(Text16, &Frame4, 120, 525, 4095, 1035);
    Text16.setMultiLine(true);
    Text16.setScrollBars(2);
    labelled(Label30, "Font:", Combo1, &Frame4, 120, 1680, 555, 1935);
    labelled(Label32, "Font Size (points):", Text19, &Frame4, 120, 2100, 1575, 735);
    labelled(Label31, "Text Color:", Combo6, &Frame4, 120, 2520, 975, 2400);
    place(Label1, &Frame4, 3600, 2520, 615, 315);
    makeSelectLabel(Label1);
    captioned(Check1, &Frame4, 120, 2925, 1000, 300, "Bold");
    captioned(Check2, &Frame4, 1320, 2925, 1000, 300, "Italic");

    place(Frame5, nullptr, 4560, 600, 4335, 3315);
    Frame5.setCaption("Applet Properties");
    captioned(Label27, &Frame5, 120, 270, 4000, "Background Image:");
    place(Text17, &Frame5, 120, 525, 2895, 315);
    captioned(Command12, &Frame5, 3120, 495, 1095, 375, "&Browse...");
    labelled(Label28, "Background Color:", Combo4, &Frame5, 120, 1000, 1815, 1380);
    place(Label2, &Frame5, 3450, 1000, 765, 315);
    makeSelectLabel(Label2);
    labelled(Label33, "Loop the animation:", Combo7, &Frame5, 120, 1420, 1815, 1935);
    labelled(Label25, "Applet Width (pixels):", Text13, &Frame5, 120, 1840, 2700, 735);
    labelled(Label26, "Applet Height (pixels):", Text12, &Frame5, 120, 2260, 2700, 735);
    labelled(Label35, "Speed of Typing (1 to 2500):", Text18, &Frame5, 120, 2680, 2700, 735);

    place(Frame6, nullptr, 120, 3960, 8775, 735);
    Frame6.setCaption("Help");
    place(Label34, &Frame6, 120, 240, 8535, 450);
    Label34.setWordWrap(true);

    SSCommand1.move(120, 4800, 360, 360);
    makeHelpButton(SSCommand1);
    Command2.move(6480, 4800, 1095, 375);
    makeCancelButton(Command2);
    Command1.move(7800, 4800, 1095, 375);
    Command1.setCaption("&Done");
    // This box is not for the user: it stays invisible and is handed to runDone through
    // spec.hidden.
    Hiddentxt.setMultiLine(true);
    Hiddentxt.setVisible(false);

    onLoad = [this] { Form_Load(); };
    Command1.onClick = [this] { Command1_Click(); };
    wire(ColourPicker{Label1, Box(Combo6), Dialog::Own});
    wire(ColourPicker{Label2, Box(Combo4), Dialog::Own});
    // The 0 is the slot of the background image. Command1_Click names the same box and slot in
    // spec.files, so the two must change together.
    wire(FileBrowser{Command12, Box(Text17), ImageFilter, 0, Dialog::Own});

    // Pairs each control with its help text. For the colours and the loop count the label is the
    // control that reacts, not the list beside it. The table ends with the constructor, but the
    // handlers keep only pointers to string literals, which live as long as the program.
    const std::pair<forms::Control*, const char*> hovers[] = {
        {&Text16, "This is the text that will be typewritten in the applet."},
        {&Text19, "This sets the size of the typewritten text in the applet."},
        {&Label31, "This sets the color of the typewritten text."},
        {&Label28, "This sets the color of the applet background behind the typewritten text."},
        {&Text17, "This sets the background image of the applet.  The typewriter text will type over this image."},
        {&Text13, "This sets the width of the applet in pixels."},
        {&Text12, "This sets the height of the applet in pixels."},
        {&Text18, "This sets the speed of the of typing.  A low number (like 20) is a faster speed, while a higher "
                  "number (like 2000) is slower.  The default speed is 100."},
        {&Label33, "This controls how many times the applet will loop.  A value of zero will loop the applet "
                   "indefinitely."},
    };
    for (const auto& [control, text] : hovers)
        control->onMouseMove = [this, text = text](int, int, int, int) { Label34.setCaption(text); };

    // Refused numbers empty their box; that emptying is a Change of its own, which passes the
    // test, so no second message follows.
    for (forms::TextBox* box : {&Text13, &Text12, &Text18})
        box->onChange = [this, box] {
            // One handler serves width, height and speed, with the box pointer captured by value
            // because the loop variable is gone when a change arrives. Only numbers below zero are
            // refused: -5 is cleared, 0 and an empty box pass.
            if (base::Val(box->text()) < 0) {
                runtime().MsgBox(Positive);
                box->setText("");
            }
        };
    Text19.onChange = [this] {
        // The font size refuses zero too, so the empty test is needed: an empty box counts as 0,
        // and clearing it would otherwise set off the message again and again.
        if (!Text19.text().empty() && base::Val(Text19.text()) <= 0) {
            runtime().MsgBox(Positive);
            Text19.setText("");
        }
    };
}

void Typer::Form_Load() {
    placeAndReset();
    fill(Combo1, Fonts);
    fillColours(Combo4, ColourLayout::Dashed);
    fillColours(Combo6, ColourLayout::Dashed);
    fill(Combo7, Loops);
    // Set after the list is filled, so the dialog opens on endless looping. Command1_Click leaves
    // CYCLES out when loopValue turns the choice into "0".
    Combo7.setText("0 - Infinite");
    Label34.setCaption("");
}

void Typer::Command1_Click() {
    DoneSpec spec;
    spec.checks = {
        needAll({Text12, Text13}, "Applet width and height properties are required.  Please enter them.", &Text13),
        needAll({Text16}, "You must type something in the text box.", nullptr),
    };
    // The last line answers "italic" whenever bold is off, even with neither box ticked. That is
    // right only because the FONTSTYLE line below carries a condition that at least one is ticked;
    // keep the two together.
    const auto style = [this] {
        if (Check1.value() == 1 && Check2.value() == 1) return std::string("bold, italic");
        return std::string(Check1.value() == 1 ? "bold" : "italic");
    };
    // The start tag takes the height first, so Text12 comes before Text13. Font, size, speed,
    // colours and background image depend on their box being filled. CYCLES asks for more: the
    // choice must be neither empty nor zero.
    spec.lines = {
        raw([this] { return startTagHeightFirst("Typewriter4.class", Text12.text(), Text13.text()); }),
        upper("COPYRIGHT", fixed(TyperCopyright)),
        upper("DOCUMENTATION", fixed(TyperDocumentation)),
        upper("TEXT", [this] { return convertLineBreaks(Text16.text()); }),
        upper("FONTNAME", valueOf(Combo1), ifSet(Combo1)),
        upper("FONTSIZE", valueOf(Text19), ifSet(Text19)),
        upper("FONTSTYLE", style, [this] { return Check1.value() == 1 || Check2.value() == 1; }),
        upper("URL", fixed(TyperUrl)),
        upper("SPEED", valueOf(Text18), ifSet(Text18)),
        upper("CYCLES", valueOf(Combo7, loopValue),
              [this] { return !Combo7.text().empty() && loopValue(Combo7.text()) != "0"; }),
        upper("BGCOLOR", valueOf(Combo4, colourValue), ifSet(Combo4)),
        upper("TEXTCOLOR", valueOf(Combo6, colourValue), ifSet(Combo6)),
        upper("BACKGROUND", valueOf(Text17), ifSet(Text17)),
        raw(fixed(EndTag)),
    };
    spec.message = "You will need to include the Typewriter4.class and AppletSettings.class files with your HTML "
                   "document in order for this applet to run.";
    // The applet needs both class files, and the message above names the same two, so a change to
    // one list belongs in the other.
    spec.classFiles = {"Typewriter4.class", "AppletSettings.class"};
    spec.files = {{Box(Text17), 0}};
    spec.hidden = &Hiddentxt;
    runDone(spec);
}

} // namespace orvanta::ui
