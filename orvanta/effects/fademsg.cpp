/*
 * Builds a two-page dialog and turns its input into applet code for FadeText.class. The settings
 * page holds the size, font, margin and defaults; Command7 leaves it for the message page, where
 * items keeps one set of values per message. Done has items store its input, reads the messages
 * back by Field and number, and hands the finished lines to runDone in a DoneSpec. margin_ is the
 * one setting copied on leaving the first page; the size, alignment and font are read from their
 * boxes at Done.
 */
#include "orvanta/effects/fademsg.h"
#include "orvanta/app.h"
#include "orvanta/effects/credits.h"
#include "orvanta/effects/layout.h"

namespace orvanta::ui {

using namespace effects;

namespace {

// Only an empty text falls back; a text of blanks counts as filled in, which is why defaultFont
// trims first. Calls can be nested into a chain, as for the font size below.
std::string orDefault(const std::string& text, const std::string& fallback) { return text.empty() ? fallback : text; }
} // namespace

// The field list follows the order of the Field enum, because Command1_Click reads the values back
// by it; moving an entry here without the enum would put values under the wrong parameter. The
// lambdas read the default boxes of the settings page each time they run, not when the dialog is
// built. items can take the controls' addresses because the class declares it after them.
FadeMsg::FadeMsg(App& a)
    : EffectDialog(a, "FadeMsg", "Fading Message", kind::FadeMsg),
      items({&Picture1, &Picture2, &Label6, "Message  ", &Command6,
             {
                 {Box(Text5), asTyped},
                 {Box(Combo4), [this](const std::string& t) {
                      // The message's own colour wins, then the default in Combo5, then
                      // "255,255,255" (white) when both boxes are empty.
                      if (!t.empty()) return colourValue(t);
                      return Combo5.text().empty() ? std::string("255,255,255") : colourValue(Combo5.text());
                  }},
                 {Box(Combo6), [this](const std::string& t) {
                      // The same chain with Combo3 as the default and black at the end, so a
                      // message with no colour given anywhere comes out black on white.
                      if (!t.empty()) return colourValue(t);
                      return Combo3.text().empty() ? std::string("0,0,0") : colourValue(Combo3.text());
                  }},
                 {Box(Text19), [this](const std::string& t) { return orDefault(t, orDefault(Text7.text(), "12")); }},
                 {Box(Text4), [](const std::string& t) { return orDefault(t, "2000"); }},
                 {Box(Text6), asTyped},
             },
             {needAll({Text5}, MessageRequired, &Text5)},
             {needAll({Text5}, MessageRequired, &Text5)},
             false,
             {Box(Text5)}}) {
    move(0, 0, 6990, 4950);
    // The pickers wired below leave their dialog at Dialog::Own; without this call dialogFor would
    // give them the main window's.
    setOwnDialog(CommonDialog1);

    // Settings page
    place(Picture1, nullptr, 0, 0, 6990, 4560);
    Label18.setWordWrap(true);
    captioned(Label18, &Picture1, 120, 120, 6660, 660,
              "Enter the applet properties and default values in the boxes below.  You can specify applet values "
              "for each fading message later, but the values below will be used as defaults if you choose not to "
              "specify values for each fading message.");
    place(Frame2, &Picture1, 120, 840, 6660, 2880);
    Frame2.setCaption("Applet Properties and Default Values");
    labelled(Label3, "Applet Width (pixels):", Text2, &Frame2, 120, 300, 1800, 735);
    labelled(Label4, "Applet Height (pixels):", Text3, &Frame2, 3360, 300, 1800, 735);
    labelled(Label5, "Set the applet's Alignment to neighboring text:", Combo2, &Frame2, 120, 720, 3800, 2000);
    labelled(Label7, "Default Font:", Combo1, &Frame2, 120, 1140, 1100, 2000);
    labelled(Label8, "Default Font Size (points):", Text7, &Frame2, 3360, 1140, 2200, 735);
    labelled(Label10, "Default Background Color:", Combo5, &Frame2, 120, 1560, 2200, 3000);
    place(Label17, &Frame2, 5520, 1560, 735, 315);
    makeSelectLabel(Label17);
    labelled(Label12, "Default Text Color:", Combo3, &Frame2, 120, 1980, 2200, 3000);
    place(Label14, &Frame2, 5520, 1980, 735, 315);
    makeSelectLabel(Label14);
    labelled(Label13, "Margins (pixels):", Text1, &Frame2, 120, 2400, 2200, 735);
    place(SSCommand1, &Picture1, 120, 3900, 360, 360);
    makeHelpButton(SSCommand1);
    captioned(Command7, &Picture1, 5685, 3900, 1095, 375, "&Next >>");

    // Item page
    place(Picture2, nullptr, 0, 0, 6990, 4560);
    captioned(Label11, &Picture2, 120, 120, 6660, "Type the text for this message into the box below:");
    place(Text5, &Picture2, 120, 390, 6660, 315);
    place(Frame3, &Picture2, 120, 810, 6660, 2970);
    Frame3.setCaption("Fading Message Properties");
    Label9.setWordWrap(true);
    captioned(Label9, &Frame3, 120, 270, 6420, 450,
              "Set these properties for each message that you create.  If you leave the input boxes blank then "
              "the default values will be used.");
    labelled(Label15, "Background Color:", Combo4, &Frame3, 120, 780, 1700, 3000);
    place(Label2, &Frame3, 5020, 780, 735, 315);
    makeSelectLabel(Label2);
    labelled(Label16, "Font Size (points):", Text19, &Frame3, 120, 1200, 1700, 735);
    labelled(Label19, "Text Color:", Combo6, &Frame3, 120, 1620, 1700, 3000);
    place(Label1, &Frame3, 5020, 1620, 735, 315);
    makeSelectLabel(Label1);
    labelled(Label20, "Pause (milliseconds):", Text4, &Frame3, 120, 2040, 1700, 735);
    captioned(Label21, &Frame3, 2720, 2085, 2800, "Default is 2000 (2 seconds)");
    labelled(Label22, "URL to link to:", Text6, &Frame3, 120, 2460, 1700, 4580);
    makeItemButtonRow(Picture2, Label6, SSCommand2, Command5, Command6, Command1, 3900, 6780);

    // Never shown to the user: Done hands this box on as spec.hidden.
    Hiddentxt.setVisible(false);
    Hiddentxt.setMultiLine(true);

    onLoad = [this] { Form_Load(); };
    Command7.onClick = [this] { Command7_Click(); };
    Command6.onClick = [this] { items.next(); };
    Command5.onClick = [this] { items.previous(); };
    Command1.onClick = [this] { Command1_Click(); };
    // Each "Select" label must be paired with the box on its own row: Combo5 and Combo3 hold the
    // defaults, Combo4 and Combo6 the colours of one message.
    wire(ColourPicker{Label17, Box(Combo5)});
    wire(ColourPicker{Label14, Box(Combo3)});
    wire(ColourPicker{Label2, Box(Combo4)});
    wire(ColourPicker{Label1, Box(Combo6)});
}

void FadeMsg::Form_Load() {
    placeAndReset();
    items.reset();
    fill(Combo2, Alignments);
    fill(Combo1, Fonts);
    for (forms::ComboBox* c : {&Combo3, &Combo4, &Combo5, &Combo6}) fillColours(*c, ColourLayout::Plain);
}

std::string FadeMsg::defaultFont() const { return orDefault(trimmed(Combo1.text()), "Arial"); }

// When leaveSettings refuses the size boxes, margin_ keeps its earlier value. Text1 is read only
// here, so a blank margin turns into "10" at this point and Done works from the copy.
void FadeMsg::Command7_Click() {
    if (!items.leaveSettings(Text2, Text3)) return;
    margin_ = orDefault(Text1.text(), "10");
}

// Builds nothing when storeForDone refuses. After it the input no longer changes, so the lines
// carry finished strings through fixed().
void FadeMsg::Command1_Click() {
    if (!items.storeForDone()) return;
    const int n = items.count();
    // Writes one parameter for all messages, numbered from 0: with two messages, "desc" gives
    // desc0 and desc1. The code is therefore grouped by parameter, not by message.
    const auto each = [&](std::vector<Line>& lines, const char* name, Field field) {
        for (int k = 0; k < n; ++k)
            lines.push_back(paramLine(Shape::QuotedName, name + std::to_string(k), fixed(items.value(field, k))));
    };
    DoneSpec spec;
    spec.lines.push_back(raw(fixed(startTagWidthFirst("FadeText.class", Text2.text(), Text3.text(), Combo2.text()))));
    spec.lines.push_back(paramLine(Shape::QuotedName, "Notice", fixed(FadeNotice)));
    each(spec.lines, "desc", Desc);
    spec.lines.push_back(paramLine(Shape::QuotedName, "font", fixed(defaultFont())));
    each(spec.lines, "size", Size);
    spec.lines.push_back(paramLine(Shape::QuotedNameNoBlank, "xoffset", fixed(margin_)));
    each(spec.lines, "bgcolor", BgColor);
    each(spec.lines, "textcolor", TextColor);
    each(spec.lines, "delay", Delay);
    each(spec.lines, "desturl", DestUrl);
    spec.lines.push_back(raw(fixed(EndTag)));
    spec.hidden = &Hiddentxt;
    spec.message = paragraphs("You will need to include the FadeText.class file with your Web page in order for this applet to run.",
                              "The HTML file with the FadeText HTML code and the FadeText.class file MUST reside in the same directory!");
    spec.classFiles = {"FadeText.class"};
    runDone(spec);
}

} // namespace orvanta::ui
