/*
 * Collects the look, text, sound and link of a three-state applet button and writes its HTML. The
 * size and text settings come from a second dialog, whose OK stores three ready-made pieces of tag
 * text in app.handoff; Done then splices them into the code. The main dialog empties the two size
 * pieces when it loads, so OK must have been pressed before Done gets past its first check. File
 * paths are stored in numbered slots while browsing, and Done adds the names under the same
 * numbers.
 */
#include "orvanta/effects/dynamicbutton.h"
#include "base/error.h"
#include "orvanta/app.h"
#include "orvanta/core/look.h"
#include "orvanta/core/ovmain.h"
#include "orvanta/effects/credits.h"
#include "orvanta/effects/layout.h"

namespace orvanta::ui {

using namespace effects;

// --- Applet Properties

AppletProps::AppletProps(App& a) : forms::Form(*a.runtime, "AppletProps"), app(a) {
    setCaption("Applet Properties");
    setBorderStyle(3);
    minButton = false;
    maxButton = false;
    showInTaskbar = false;
    setHelpContextID(kind::DynaBut);
    move(0, 0, 6600, 4515);

    place(Frame1, nullptr, 120, 60, 6360, 660);
    Frame1.setCaption("Applet");
    labelled(Label1, "Applet Width:", Text26, &Frame1, 120, 240, 1215, 855);
    labelled(Label2, "Applet Height:", Text25, &Frame1, 3300, 240, 1215, 855);

    place(Frame2, nullptr, 120, 780, 6360, 1410);
    Frame2.setCaption("Text");
    labelled(Label4, "Font:", Combo5, &Frame2, 120, 240, 555, 1935);
    labelled(Label6, "Font Size:", Text3, &Frame2, 3300, 240, 1035, 735);
    labelled(Label7, "Text Color:", Combo2, &Frame2, 120, 630, 975, 3135);
    place(Label3, &Frame2, 4380, 630, 735, 315);
    // This form is not an EffectDialog, so it borrows only the label styling and wires its own
    // colour pickers and help below.
    EffectDialog::makeSelectLabel(Label3);
    labelled(Label8, "Horizontal Alignment:", Combo3, &Frame2, 120, 1020, 1935, 1095);
    labelled(Label9, "Vertical Alignment:", Combo4, &Frame2, 3300, 1020, 1695, 1095);
    Combo3.setStyle(2);
    Combo4.setStyle(2);

    place(Frame3, nullptr, 120, 2250, 6360, 1020);
    Frame3.setCaption("Button");
    labelled(Label10, "Background Color:", Combo1, &Frame3, 120, 240, 1815, 2295);
    place(Label5, &Frame3, 4380, 240, 735, 315);
    EffectDialog::makeSelectLabel(Label5);
    labelled(Label11, "3D Highlight:", Text30, &Frame3, 120, 630, 1815, 735);

    SSCommand1.move(120, 3390, 360, 360);
    SSCommand1.setPicture(App::picture("help.png"));
    SSCommand1.setToolTipText("Help");
    Command2.move(4080, 3390, 1095, 375);
    Command2.setCaption("&Cancel");
    Command2.setCancel(true);
    Command1.move(5385, 3390, 1095, 375);
    Command1.setCaption("&OK");
    Command1.setDefault(true);

    onLoad = [this] { Form_Load(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Unload(); };
    SSCommand1.onClick = [this] { runtime().requestHelp(*this, nullptr); };
    Label5.onClick = [this] { pickColour(app.OVMain().CommonDialog1, Label5, Box(Combo1)); };
    Label3.onClick = [this] { pickColour(app.OVMain().CommonDialog1, Label3, Box(Combo2)); };
}

void AppletProps::Form_Load() {
    base::tryStep([&] { CenterOnScreen(); });
    // colourValue later keeps the last 11 characters of the entry, so the layout used here has to
    // end in the colour numbers.
    fillColours(Combo1, ColourLayout::Dashed);
    fillColours(Combo2, ColourLayout::Dashed);
    // These words go into TEXTALIGN and VTEXTALIGN exactly as listed, so changing one changes the
    // generated code.
    for (const char* e : {"left", "center", "right"}) Combo3.AddItem(e);
    for (const char* e : {"top", "center", "bottom"}) Combo4.AddItem(e);
    fill(Combo5, Fonts);
}

void AppletProps::Command1_Click() {
    HandOffState& h = app.handoff;
    // Each piece begins with a blank because Done appends it straight after the class name. With
    // width 200 and the height left empty, the tag becomes "<APPLET CODE=RizivoZIZI3.class
    // HEIGHT=100 WIDTH=200>". The default of 100 also means that neither piece is empty after OK,
    // which is what Done's first check relies on.
    h.ButtonHeightAttr = " HEIGHT=" + (Text25.text().empty() ? std::string("100") : Text25.text());
    h.ButtonWidthAttr = " WIDTH=" + (Text26.text().empty() ? std::string("100") : Text26.text());
    // The lines are built to plain text here, before Unload, so Done does not need this form's
    // boxes any more. Each written line carries its own line end; with all seven boxes empty the
    // result is an empty text.
    h.ButtonParamLines = buildCode({
        upper("FONTNAME", valueOf(Combo5), ifSet(Combo5)),
        upper("FONTSIZE", valueOf(Text3), ifSet(Text3)),
        upper("BGCOLOR", valueOf(Combo1, colourValue), ifSet(Combo1)),
        upper("TEXTCOLOR", valueOf(Combo2, colourValue), ifSet(Combo2)),
        upper("TEXTALIGN", valueOf(Combo3), ifSet(Combo3)),
        upper("VTEXTALIGN", valueOf(Combo4), ifSet(Combo4)),
        upper("HIGHLIGHT", valueOf(Text30), ifSet(Text30)),
    });
    Unload();
}

// --- Dynamic Button

DynaBut::DynaBut(App& a)
    : EffectDialog(a, "DynaBut", "Dynamic Button", kind::DynaBut),
      Props([&a] { return std::make_unique<AppletProps>(a); }) {
    // The three states one under another: their long frame captions need the whole width.
    move(0, 0, 9375, 6840);
    // dialogFor falls back to the main window's CommonDialog1 for Dialog::Own as long as no own
    // dialog is set.
    setOwnDialog(CommonDialog1);
    Label6.setWordWrap(true);
    captioned(Label6, nullptr, 120, 60, 9135, 450,
              "The Dynamic Button applet allows you to create buttons for your Web page which change and make "
              "sounds when the user moves the mouse pointer over them or clicks on them.");
    Label6.setFont(font("Arial", 8.25));

    // BoxLeft comes to 1680 + 3225 + 45 = 4950. A text row's box is then 8925 - 4950 = 3975 wide,
    // and a file row's is 1095 less, 2880, which makes room for the 1035 wide Browse button and a
    // gap of 60.
    constexpr int Row = 420, Field = 1680, LabelWidth = 3225, BoxLeft = Field + LabelWidth + 45, BoxEnd = 8925;
    const auto fileRow = [&](forms::Frame& f, int row, forms::Label& label, const char* text, forms::TextBox& box,
                             forms::CommandButton& browse) {
        labelled(label, text, box, &f, Field, 240 + row * Row, LabelWidth, BoxEnd - 1095 - BoxLeft);
        captioned(browse, &f, BoxEnd - 1035, 240 + row * Row - 30, 1035, 375, "&Browse...");
    };
    const auto textRow = [&](forms::Frame& f, int row, forms::Label& label, const char* text, forms::TextBox& box) {
        labelled(label, text, box, &f, Field, 240 + row * Row, LabelWidth, BoxEnd - BoxLeft);
    };
    struct State {
        forms::Frame& frame;
        const char* caption;
        int top, rows;
        forms::Image& image;
        const char* picture;
    };
    // The tops follow from the row counts: a frame is 300 + rows * 420 high, so the first ends at
    // 540 + 1140 = 1680, the second at 1740 + 1560 = 3300 and the third at 3360 + 2400 = 5760.
    // Adding a row to one frame means moving the frames below it, the button row at 5880 and the
    // form's height.
    for (const State& st : {State{Frame1, "Button properties when mouse pointer is not interacting with the button:",
                                  540, 2, Image1, "button-normal.png"},
                            State{Frame7, "Button properties when mouse pointer is moved over the button:", 1740, 3,
                                  Image2, "button-over.png"},
                            State{Frame8, "Button properties when mouse pointer is clicked on the button:", 3360, 5,
                                  Image3, "button-clicked.png"}}) {
        place(st.frame, nullptr, 120, st.top, 9135, 300 + st.rows * Row);
        st.frame.setCaption(st.caption);
        st.frame.setFont(font("MS Sans Serif", 8.25, true));
        place(st.image, &st.frame, 120, 270, 1440, 480);
        st.image.setPicture(App::picture(st.picture));
    }
    fileRow(Frame1, 0, Label1, "Button Image:", Text2, Command5);
    textRow(Frame1, 1, Label2, "Text you wish to be on the button:", Text5);
    fileRow(Frame7, 0, Label3, "Button Image:", Text6, Command9);
    textRow(Frame7, 1, Label4, "Text you wish to be on the button:", Text22);
    fileRow(Frame7, 2, Label5, "Play this sound:", Text28, Command16);
    fileRow(Frame8, 0, Label7, "Button Image:", Text23, Command14);
    textRow(Frame8, 1, Label8, "Text you wish to be on the button:", Text24);
    textRow(Frame8, 2, Label9, "Go to this URL when button is clicked:", Text27);
    labelled(Label10, "Name of Frame to target:", Combo1, &Frame8, Field, 240 + 3 * Row, LabelWidth, 1935);
    fileRow(Frame8, 4, Label11, "Play this sound:", Text29, Command15);

    constexpr int Buttons = 5880;
    SSCommand1.move(120, Buttons, 360, 360);
    makeHelpButton(SSCommand1);
    captioned(Command6, nullptr, 600, Buttons, 2295, 375, "Applet/Text Properties");
    Command1.move(6840, Buttons, 1095, 375);
    makeCancelButton(Command1);
    Command18.move(8160, Buttons, 1095, 375);
    Command18.setCaption("&Done");
    Hiddentxt.setMultiLine(true);
    Hiddentxt.setVisible(false);

    onLoad = [this] { Form_Load(); };
    Command6.onClick = [this] { Command6_Click(); };
    Command18.onClick = [this] { Command18_Click(); };
    // The slot numbers must match those in spec.files in Command18_Click: browsing stores the path
    // under the number and Done stores the name there. They run by state, image before sound, and
    // the normal state has no sound.
    wire(FileBrowser{Command5, Box(Text2), ImageFilter, 0, Dialog::Own, true});
    wire(FileBrowser{Command9, Box(Text6), ImageFilter, 1, Dialog::Own, true});
    wire(FileBrowser{Command16, Box(Text28), SoundFilter, 2, Dialog::Own, true});
    wire(FileBrowser{Command14, Box(Text23), ImageFilter, 3, Dialog::Own, true});
    wire(FileBrowser{Command15, Box(Text29), SoundFilter, 4, Dialog::Own, true});
}

void DynaBut::Form_Load() {
    placeAndReset();
    // ButtonParamLines is left alone. Done's first check stops while the size pieces are empty,
    // and OK writes all three pieces together.
    app.handoff.ButtonHeightAttr.clear();
    app.handoff.ButtonWidthAttr.clear();
    fill(Combo1, Targets);
}

void DynaBut::Command6_Click() { Props().Show(true); }

void DynaBut::Command18_Click() {
    // The closures below refer to the shared hand-off state and to this form's boxes; runDone
    // calls them before this method returns.
    const HandOffState& h = app.handoff;
    DoneSpec spec;
    // The checks run in this order and the first failure ends Done. Only the normal state must
    // have an image or a text; the other two states may stay empty.
    spec.checks = {
        Check{[&h] { return h.ButtonHeightAttr.empty() || h.ButtonWidthAttr.empty(); },
              "Be sure to set the applet height and width in the applet properties."},
        Check{[this] { return Text2.text().empty() && Text5.text().empty(); },
              "You must enter a button image and/or button text."},
    };
    // Empty boxes keep their place, so the position tells which state a part belongs to: "Buy",
    // nothing and "Sold" give "Buy||Sold".
    const auto joined = [](std::vector<const forms::TextBox*> boxes) {
        return [boxes] {
            std::string out;
            for (std::size_t i = 0; i < boxes.size(); ++i) out += (i ? "|" : "") + boxes[i]->text();
            return out;
        };
    };
    // Guards the joined lines: with all the boxes empty, joined would still give bare bars such as
    // "||", so the value alone can't show that nothing was entered.
    const auto anySet = [](std::vector<const forms::TextBox*> boxes) {
        return [boxes] {
            for (const forms::TextBox* b : boxes)
                if (!b->text().empty()) return true;
            return false;
        };
    };
    // Goes between the start and end tags, where a browser that does not run the applet shows it
    // in place of the button. It uses the normal state's image.
    const auto link = [this] {
        std::string line = "<A HREF=" + quoted(Text27.text()) + " ";
        if (!Combo1.text().empty()) line += " TARGET=" + quoted(Combo1.text());
        return line + "><IMG SRC=" + quoted(Text2.text()) + " border=0></A>";
    };
    Line props = raw([&h] { return h.ButtonParamLines; });
    // The stored lines already end with a line end; a second one would put a blank line into the
    // code.
    props.lineEnd = false;
    spec.lines = {
        raw([&h] { return "<APPLET CODE=RizivoZIZI3.class" + h.ButtonHeightAttr + h.ButtonWidthAttr + ">"; }),
        upper("TEXT", joined({&Text5, &Text22, &Text24})),
        upper("URL", [this] { return Text27.text().empty() ? std::string(ButtonDefaultUrl) : Text27.text(); }),
        upper("TARGET", valueOf(Combo1), ifSet(Combo1)),
        upper("IMAGE", joined({&Text2, &Text6, &Text23}), anySet({&Text2, &Text6, &Text23})),
        upper("SOUND", joined({&Text28, &Text29}), anySet({&Text28, &Text29})),
        props,
        raw(link),
        raw(fixed(EndTag)),
    };
    spec.message = paragraphs("You will need to include the RizivoZIZI3.class file with your HTML document in order "
                              "for this applet to run.",
                              "All images, sound files, the HTML file with the dynamic button applet HTML code and "
                              "the RizivoZIZI3.class file MUST reside in the same directory!");
    spec.classFiles = {"RizivoZIZI3.class"};
    // A box emptied by hand after browsing also clears its slot's path, since clearPathWhenEmpty
    // keeps its default of true.
    spec.files = {{Box(Text2), 0}, {Box(Text6), 1}, {Box(Text28), 2}, {Box(Text23), 3}, {Box(Text29), 4}};
    spec.hidden = &Hiddentxt;
    runDone(spec);
}

} // namespace orvanta::ui
