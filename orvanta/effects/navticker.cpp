/*
 * Collects the settings of a scrolling ticker and up to a fixed number of messages, and turns them
 * into the applet's HTML. The settings page is read straight from its boxes when Done is clicked,
 * whereas the message page shows one message at a time and leaves the storing to items. Form_Load
 * must reset items before the first move between pages. Done stores the message on screen, writes
 * the tag and its parameters in order, and passes them to runDone.
 */
#include "orvanta/effects/navticker.h"
#include "orvanta/app.h"
#include "orvanta/effects/credits.h"
#include "orvanta/effects/layout.h"

namespace orvanta::ui {

using namespace effects;

namespace {
// Used for the URL and the target, so that neither place in a message is blank. The message "Sale"
// with both boxes empty ends up as Sale, four blanks, then \\NULL\\NULL\\.
std::string orNull(const std::string& text) { return text.empty() ? std::string("NULL") : text; }
// The fallback is already in red, green, blue form and skips colourValue, which is applied only to
// text the user picked or typed.
std::string colourOr(const forms::ComboBox& box, const char* fallback) {
    return box.text().empty() ? std::string(fallback) : colourValue(box.text());
}
} // namespace

// The fields are given to items in the order of the enum Field, message, URL, target, because Done
// reads them back by those numbers. A new field has to be added at the same position in both.
NavTicker::NavTicker(App& a)
    : EffectDialog(a, "NavTicker", "Navigator Ticker", kind::NavTicker),
      items({&Picture1, &Picture2, &Label6, "Message  ", &Command6,
             {{Box(Text1), asTyped}, {Box(Text2), orNull}, {Box(Combo1), orNull}},
             {needAll({Text1}, MessageRequired, &Text1)},
             {needAll({Text1}, MessageRequired, &Text1)},
             false,
             {Box(Text1), Box(Text2)}}) {
    move(0, 0, 6660, 4575);
    setOwnDialog(CommonDialog1);

    // Settings page
    place(Picture1, nullptr, 0, 0, 6660, 4185);
    captioned(Label18, &Picture1, 120, 120, 6300, "Enter the applet properties in the boxes below.  ");
    place(Frame2, &Picture1, 120, 480, 6420, 3000);
    Frame2.setCaption("Applet Properties");
    labelled(Label3, "Applet Width (pixels):", Text5, &Frame2, 120, 300, 1800, 735);
    labelled(Label4, "Applet Height (pixels):", Text4, &Frame2, 3360, 300, 1800, 735);
    labelled(Label5, "Set the applet's Alignment to neighboring text:", Combo2, &Frame2, 120, 720, 3800, 2000);
    labelled(Label7, "Background Color:", Combo5, &Frame2, 120, 1140, 2000, 3000);
    place(Label17, &Frame2, 5300, 1140, 735, 315);
    makeSelectLabel(Label17);
    labelled(Label8, "Text Color:", Combo3, &Frame2, 120, 1560, 2000, 3000);
    place(Label14, &Frame2, 5300, 1560, 735, 315);
    makeSelectLabel(Label14);
    Label9.setWordWrap(true);
    // This caption needs two lines and labelled makes only one, so label and box are placed by
    // hand. The box's left edge, 2165, is what labelled works out for the rows above: 120 + 2000 +
    // 45.
    captioned(Label9, &Frame2, 120, 1950, 2000, 420, "Link Color (when user passes mouse over text):");
    place(Combo4, &Frame2, 2165, 1980, 3000, 315);
    place(Label1, &Frame2, 5300, 1980, 735, 315);
    makeSelectLabel(Label1);
    captioned(Label10, &Frame2, 120, 2490, 2000, "3D Border around Ticker?");
    place(Check1, &Frame2, 2165, 2460, 300, 315);
    Check1.setValue(0);
    captioned(Label11, &Frame2, 2760, 2490, 1300, "Scrolling speed:");
    captioned(Label12, &Frame2, 4020, 2490, 400, "Slow");
    place(Slider1, &Frame2, 4400, 2400, 1450, 450);
    captioned(Label13, &Frame2, 5880, 2490, 400, "Fast");
    // The slider's number goes unchanged into the speed parameter, so 1 is the slow end and 10 the
    // fast one.
    Slider1.setMin(1);
    Slider1.setMax(10);
    Slider1.setValue(3);
    Slider1.setTickFrequency(1);
    Slider1.setLargeChange(4);
    place(SSCommand1, &Picture1, 120, 3630, 360, 360);
    makeHelpButton(SSCommand1);
    captioned(Command2, &Picture1, 5445, 3630, 1095, 375, "&Next >>");

    // Item page
    place(Picture2, nullptr, 0, 0, 6660, 4185);
    captioned(Label15, &Picture2, 120, 120, 1000, "Example:");
    place(Picture3, &Picture2, 120, 390, 5700, 450);
    Picture3.setBorderStyle(0);
    Picture3.setPicture(App::picture("ticker-example.png"));
    place(Frame1, &Picture2, 120, 960, 6420, 2520);
    Frame1.setCaption("Ticker Text and Link Settings");
    captioned(Label16, &Frame1, 120, 300, 6000, "Type text message to scroll in ticker:");
    place(Text1, &Frame1, 120, 570, 6180, 315);
    captioned(Label19, &Frame1, 120, 1000, 6000, "When user clicks on ticker text load this Web page (URL):");
    place(Text2, &Frame1, 120, 1270, 6180, 315);
    labelled(Label20, "Frame to Target (optional):", Combo1, &Frame1, 120, 1800, 2200, 2400);
    makeItemButtonRow(Picture2, Label6, SSCommand2, Command5, Command6, Command1, 3630, 6540);

    Hiddentxt.setVisible(false);
    Hiddentxt.setMultiLine(true);

    onLoad = [this] { Form_Load(); };
    // Moves on only when width and height are both filled in; otherwise the settings page stays
    // and the message page remains hidden.
    Command2.onClick = [this] { items.leaveSettings(Text5, Text4); };
    Command6.onClick = [this] { items.next(); };
    Command5.onClick = [this] { items.previous(); };
    Command1.onClick = [this] { Command1_Click(); };
    // The caption is a label of its own to the left of the box, so its clicks are passed on by
    // hand, and only while the box is enabled.
    Label10.onClick = [this] { if (Check1.enabled()) Check1.userClick(); };
    // Each "Select" label is tied to the colour box on its own row.
    wire(ColourPicker{Label17, Box(Combo5)});
    wire(ColourPicker{Label14, Box(Combo3)});
    wire(ColourPicker{Label1, Box(Combo4)});
}

void NavTicker::Form_Load() {
    placeAndReset();
    // Leaves one empty message and brings the settings page to the front, so that a dialog opened
    // again starts from the beginning.
    items.reset();
    fill(Combo1, Targets);
    fill(Combo2, Alignments);
    for (forms::ComboBox* c : {&Combo3, &Combo4, &Combo5}) fillColours(*c, ColourLayout::Plain);
}

void NavTicker::Command1_Click() {
    // The message on screen has not been stored yet unless the user moved away from it, so it is
    // checked and stored before anything is read. A failed check ends Done with nothing written.
    if (!items.storeForDone()) return;
    const int n = items.count();
    // Builds one parameter line with a quoted name; the border and count lines below use another
    // shape and so call paramLine themselves.
    const auto named = [](const char* name, std::string value) {
        return paramLine(Shape::QuotedName, name, fixed(std::move(value)));
    };
    // The order of the lines is the order in the page: the opening tag, the parameters, the
    // messages, the end tag. Messages are numbered from 0, so a count of 3 goes with msg0, msg1
    // and msg2.
    DoneSpec spec;
    spec.lines = {
        raw(fixed(startTagWidthFirst("NavigatorTicker20.class", Text5.text(), Text4.text(), Combo2.text()))),
        named("Courtesy", TickerCourtesy),
        named("speed", std::to_string(Slider1.value())),
        named("bgco", colourOr(Combo5, "255,255,255")),
        named("txtco", colourOr(Combo3, "0,0,0")),
        named("linkco", colourOr(Combo4, "0,0,255")),
        paramLine(Shape::QuotedNameNoBlank, "border", fixed(Check1.value() == 1 ? "yes" : "no")),
        paramLine(Shape::QuotedNameNoBlank, "count", fixed(std::to_string(n))),
    };
    // The applet reads each message as text, four blanks, then URL and target between double
    // backslashes, ending in a full stop.
    for (int k = 0; k < n; ++k)
        spec.lines.push_back(named(("msg" + std::to_string(k)).c_str(),
                                   items.value(Message, k) + "    \\\\" + items.value(Url, k) + "\\\\" +
                                       items.value(Target, k) + "\\\\."));
    spec.lines.push_back(raw(fixed(EndTag)));
    spec.hidden = &Hiddentxt;
    spec.message = paragraphs(
        "You will need to include the NavigatorTicker20.class file with your Web page in order for this applet to run.",
        "The HTML file with the NavigatorTicker HTML code and the NavigatorTicker20.class file MUST reside in the same directory!");
    // The same file name stands in the opening tag and in the message above; all of them have to
    // change together.
    spec.classFiles = {"NavigatorTicker20.class"};
    runDone(spec);
}

} // namespace orvanta::ui
