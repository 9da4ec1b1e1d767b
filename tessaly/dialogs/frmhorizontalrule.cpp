/*
 * Builds one HR tag from the user's choices and draws an example of it as they change. A change in
 * a list or the pixel box runs UpdateRulePreview, which sets the picture's width, height and left
 * edge in that order and ends in PaintRule; the shading options need only PaintRule. The tag
 * itself is not built until the accept button is clicked, when BuildRuleTag reads the same
 * controls and the text replaces the document's selection.
 */
#include "tessaly/dialogs/frmhorizontalrule.h"

#include <string>
#include <vector>
#include "base/error.h"
#include "base/strings.h"
#include "tessaly/app.h"
#include "tessaly/core/modforms.h"
#include "tessaly/dialogs/dialogkit.h"

namespace tessaly::ui {

namespace {

constexpr const char* Default = "(Default)";
constexpr int EdgeGap = 150;            // twips between the example rule and the frame's edge
constexpr int TwipsPerPercent = 52;     // 100 % is 5200 twips wide
constexpr int DefaultThickness = 10;    // pixels

// The list's entry when one other than "(Default)" is chosen, else "".
std::string chosen(const forms::ComboBox& list) {
    // Index 0 is "(Default)" and -1 means no row is chosen; both give empty text, which callers
    // take as leaving the attribute out or drawing the default.
    return list.listIndex() > 0 ? list.list(list.listIndex()) : std::string();
}

} // namespace

frmHorizontalRule::frmHorizontalRule(App& a) : forms::Form(*a.runtime, "frmHorizontalRule"), app(a) {
    SetUpFixedDialog(*this, "Insert Horizontal Rule", 5940, 4905);
    int tab = 0;

    fraExample.setCaption("Example");
    fraExample.move(120, 120, 5595, 675);
    picHR.setContainer(&fraExample);
    picHR.move(EdgeGap, 330, 5295, 135);
    picHR.setBorderStyle(0);

    fraAttributes.setCaption("Attributes");
    fraAttributes.move(120, 900, 5595, 2955);
    const char* captions[] = {"Alignment:", "Width:", "Width:", "Shading:", "Thickness:"};
    forms::Label* labels[] = {&lblAlignment, &lblWidth, &lblWidthPixels, &lblShading, &lblThickness};
    const int tops[] = {330, 810, 810, 1710, 2430};
    for (int i = 0; i < 5; ++i) {
        labels[i]->setCaption(captions[i]);
        labels[i]->setContainer(&fraAttributes);
        labels[i]->move(150, tops[i] + 45, 1215, 255);
    }
    // Percent is the starting unit, so the pixel label and box stay hidden until optAlign_Click
    // swaps them in.
    lblWidthPixels.setVisible(false);
    // The three lists take no typing and start with nothing chosen.
    auto list = [&](forms::ComboBox& combo, int top, const std::vector<std::string>& entries) {
        combo.setContainer(&fraAttributes);
        combo.move(1440, top, 1935, 315);
        combo.setStyle(2);
        combo.setTabIndex(tab++);
        combo.AddItem(Default);
        for (const std::string& e : entries) combo.AddItem(e);
    };
    list(cboAlignment, 330, {"Left", "Center", "Right"});
    std::vector<std::string> percents, thicknesses;
    // The percent sign is part of the entry: BuildRuleTag copies it into WIDTH, while base::Val in
    // the preview reads just the number before it.
    for (int p = 10; p <= 100; p += 10) percents.push_back(std::to_string(p) + "%");
    for (int t = 1; t <= 10; ++t) thicknesses.push_back(std::to_string(t));
    list(cboWidth, 810, percents);
    txtWidth.setContainer(&fraAttributes);
    txtWidth.move(1440, 810, 1935, 315);
    txtWidth.setMaxLength(4);
    txtWidth.setVisible(false);
    txtWidth.setTabIndex(tab++);
    // A pair of options in a frame of their own, the first one set before the handlers are wired
    // (the example keeps its designed size until the user changes something).
    auto optionPair = [&](forms::Frame& frame, forms::ControlArray<forms::OptionButton>& options, int left, int top,
                          int width, const char* first, const char* second) {
        frame.setContainer(&fraAttributes);
        frame.move(left, top, width, 690);
        for (int i = 0; i < 2; ++i) {
            forms::OptionButton& o = options.load(i);
            o.setCaption(i == 0 ? first : second);
            o.setContainer(&frame);
            o.move(120, 120 + i * 285, width - 240, 255);
            o.setTabIndex(tab++);
            o.setValue(i == 0);
        }
    };
    optionPair(fraWidthUnit, optAlign, 3495, 720, 1935, "Percent", "Pixels");
    for (int i = 0; i < 2; ++i) optAlign(i).onClick = [this, i] { optAlign_Click(i); };
    optionPair(fraShading, optShading, 1440, 1590, 2775, "3D (Normal)", "None");
    for (int i = 0; i < 2; ++i) optShading(i).onClick = [this] { PaintRule(); };
    // Made after the option pairs so that its tab stop follows theirs: the stops run alignment 0,
    // width 1 and 2, unit 3 and 4, shading 5 and 6, thickness 7.
    list(cboThickness, 2430, thicknesses);

    cboAlignment.onClick = [this] { UpdateRulePreview(); };
    cboWidth.onClick = [this] { UpdateRulePreview(); };
    cboThickness.onClick = [this] { UpdateRulePreview(); };
    txtWidth.onChange = [this] { UpdateRulePreview(); };

    MakeActionButtons(cmdAction, 5715, 3975, [this](int i) { cmdAction_Click(i); });
    cmdAction(0).setTabIndex(tab++);
    cmdAction(1).setTabIndex(tab++);
    onLoad = [this] { Form_Load(); };
    onUnload = [this](int& c) { Form_Unload(c); };
}

void frmHorizontalRule::Form_Load() {
    base::tryStep([&] { RestoreFormPlacement(app, *this, "Center"); });
    PaintRule();
}

void frmHorizontalRule::Form_Unload(int&) { SaveFormPlacement(app, *this); }

void frmHorizontalRule::optAlign_Click(int index) {
    const bool pixels = index == 1;
    txtWidth.setVisible(pixels);
    lblWidthPixels.setVisible(pixels);
    cboWidth.setVisible(!pixels);
    lblWidth.setVisible(!pixels);
    // The control now hidden keeps its value, so the preview must be redone from the one that took
    // its place.
    UpdateRulePreview();
}

void frmHorizontalRule::BuildRuleTag() {
    // Starting afresh keeps a second call from adding attributes twice. Center, 50%, thickness 3
    // and no shading give ALIGN=CENTER WIDTH=50% SIZE=3 NOSHADE; with everything left at its
    // default the tag is a bare HR.
    base::tryStep([&] { sRuleTag = "<HR"; });
    base::tryStep([&] {
        const std::string align = chosen(cboAlignment);
        if (!align.empty()) sRuleTag += " ALIGN=" + base::UCase(align);
    });
    base::tryStep([&] {
        // The unit decides which control counts; a value left in the hidden one is ignored. Pixel
        // text goes in trimmed but otherwise as typed.
        if (optAlign(0).value()) {
            const std::string width = chosen(cboWidth);
            if (!width.empty()) sRuleTag += " WIDTH=" + width;
        } else {
            const std::string width = base::Trim(txtWidth.text());
            if (!width.empty()) sRuleTag += " WIDTH=" + width;
        }
    });
    base::tryStep([&] {
        const std::string thickness = chosen(cboThickness);
        if (!thickness.empty()) sRuleTag += " SIZE=" + thickness;
    });
    base::tryStep([&] {
        if (optShading(1).value()) sRuleTag += " NOSHADE";
    });
    base::tryStep([&] { sRuleTag += ">"; });
}

void frmHorizontalRule::UpdateRulePreview() {
    const forms::ScreenInfo screen = runtime().screen();
    base::tryStep([&] {
        int width = 0;
        if (optAlign(0).value()) {
            const std::string percent = chosen(cboWidth);
            // No choice counts as 100 %, which is 5200 twips; "50%" gives 50 * 52 = 2600.
            width = (percent.empty() ? 100 : static_cast<int>(base::Val(percent))) * TwipsPerPercent;
        } else if (base::Trim(txtWidth.text()).empty()) {
            width = picHR.width() + 1;
        } else {
            width = static_cast<int>(base::Val(txtWidth.text())) * screen.twipsPerPixelX;
        }
        // Thrown before setWidth, so a negative entry leaves the picture at its old width.
        if (width < 0) throw base::RuntimeError(380, "Invalid property value");
        picHR.setWidth(width);
    });
    base::tryStep([&] {
        const std::string thickness = chosen(cboThickness);
        const int pixels = thickness.empty() ? DefaultThickness : static_cast<int>(base::Val(thickness));
        picHR.setHeight(pixels * screen.twipsPerPixelY);
    });
    base::tryStep([&] {
        // Must follow the width step, whose result it uses: a rule 2600 wide is centred at (5595 -
        // 2600) / 2 = 1497 and right-aligned at 5595 - 2600 - 150 = 2845.
        const std::string align = chosen(cboAlignment);
        if (align == "Center")
            picHR.setLeft((fraExample.width() - picHR.width()) / 2);
        else if (align == "Right")
            picHR.setLeft(fraExample.width() - picHR.width() - EdgeGap);
        else
            picHR.setLeft(EdgeGap);
    });
    // Comes after the sizing because PaintRule measures the picture to place its lines.
    PaintRule();
}

void frmHorizontalRule::PaintRule() {
    base::tryStep([&] {
        const forms::ScreenInfo screen = runtime().screen();
        const int width = picHR.width() / screen.twipsPerPixelX;
        const int height = picHR.height() / screen.twipsPerPixelY;
        if (optShading(1).value()) {
            picHR.setBackColor(0);
            picHR.Cls();
            // The flat rule has no edge lines, so the step ends before they are drawn.
            return;
        }
        picHR.setBackColor(forms::syscolor::ButtonFace);
        picHR.Cls();
        picHR.DrawLine(1, 1, width, 1, forms::syscolor::ButtonShadow);
        picHR.DrawLine(1, 1, 1, height, forms::syscolor::ButtonShadow);
        picHR.DrawLine(width - 1, 1, width - 1, height, forms::syscolor::Highlight3D);
        // Subtracting 1 keeps the line inside the picture: 135 twips at 15 per pixel make 9
        // pixels, numbered 0 to 8, so the bottom line is at 8.
        picHR.DrawLine(1, height - 1, width - 1, height - 1, forms::syscolor::Highlight3D);
    });
}

void frmHorizontalRule::cmdAction_Click(int index) {
    if (index == 0) {
        // The tag must be built first, as the insertion only copies sRuleTag.
        BuildRuleTag();
        base::tryStep([&] { ReplaceDocumentSelection(app, sRuleTag); });
    }
    Unload();
}

} // namespace tessaly::ui
