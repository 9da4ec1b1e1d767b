/*
 * Lets the user put together a font and shows the result on a sample label, without touching the
 * document. A click in a list copies the entry to the box above it; ShowFontPreview then reads the
 * boxes, the check boxes and the colour swatch, restyles the sample and stores the results. The
 * boxes and the swatch, not the lists, are therefore the state that counts. OK hides the form so
 * that its caller can read the results, while Cancel sets bCancel and unloads it.
 */
#include "tessaly/dialogs/frmfont.h"

#include <cmath>
#include <initializer_list>
#include <utility>
#include "base/error.h"
#include "tessaly/app.h"
#include "tessaly/core/modforms.h"
#include "tessaly/core/modmain.h"
#include "tessaly/dialogs/dialogkit.h"
#include "tessaly/menus/modmenus.h"
#include "tessaly/ui/frmmain.h"

namespace tessaly::ui {

namespace {

constexpr const char* NoChoice = "(None)";

// The size entries and the points each stands for.
const std::pair<const char*, int> SizeEntries[] = {{"1 (8 pt)", 8},   {"2 (10 pt)", 10}, {"3 (12 pt)", 12},
                                                    {"4 (14 pt)", 14}, {"5 (18 pt)", 18}, {"6 (24 pt)", 24},
                                                    {"7 (36 pt)", 36}};

// A label's height for one line of text at this size, in whole pixels.
int lineHeight(double points) { return static_cast<int>(std::ceil(points * 20.0 * 1.25 / 15.0)) * 15; }

} // namespace

frmFont::frmFont(App& a) : forms::Form(*a.runtime, "frmFont"), app(a) {
    SetUpFixedDialog(*this, "Insert Font Tag", 7170, 5160);

    const char* captions[] = {"Font:", "Font style:", "Size:"};
    forms::Label* labels[] = {&lblFont, &lblFontStyle, &lblFontSize};
    forms::TextBox* boxes[] = {&txtFont, &txtFontStyle, &txtFontSize};
    forms::ListBox* lists[] = {&lstFont, &lstFontStyle, &lstFontSize};
    const int lefts[] = {120, 2640, 4560}, widths[] = {2400, 1800, 1200};
    int tab = 0;
    for (int i = 0; i < 3; ++i) {
        labels[i]->setCaption(captions[i]);
        labels[i]->move(lefts[i], 120, widths[i], 240);
        boxes[i]->move(lefts[i], 360, widths[i], 300);
        boxes[i]->setLocked(true);
        boxes[i]->setTabStop(false);
        lists[i]->move(lefts[i], 660, widths[i], 1665);
        lists[i]->setTabIndex(tab++);
        // The handlers outlive the loop, so they capture this copy of the pointer and not
        // boxes[i], which belongs to a local array.
        forms::TextBox* box = boxes[i];
        box->onKeyDown = [this, box](int& keyCode, int) { box_KeyDown(*box, keyCode); };
        box->onKeyPress = [](int& keyAscii) { keyAscii = 0; };
        box->onChange = [this] { ShowFontPreview(); };
    }
    // The spelling matters: ShowFontPreview compares the box with "Bold", "Italic" and "Bold
    // Italic", and other text, such as "Regular", gives neither.
    for (const char* s : {"Regular", "Italic", "Bold", "Bold Italic"}) lstFontStyle.AddItem(s);
    lstFontSize.AddItem(NoChoice);
    for (const auto& [entry, points] : SizeEntries) lstFontSize.AddItem(entry);
    lstFont.onClick = [this] { lstFont_Click(); };
    lstFontStyle.onClick = [this] { lstFontStyle_Click(); };
    lstFontSize.onClick = [this] { lstFontSize_Click(); };

    fraEffects.setCaption("Effects");
    fraEffects.move(120, 2430, 2400, 1035);
    chkStrikeThru.setCaption("Strikeout");
    chkStrikeThru.setContainer(&fraEffects);
    chkStrikeThru.move(120, 300, 2100, 255);
    chkStrikeThru.setTabIndex(tab++);
    chkUnderline.setCaption("Underline");
    chkUnderline.setContainer(&fraEffects);
    chkUnderline.move(120, 630, 2100, 255);
    chkUnderline.setTabIndex(tab++);
    chkStrikeThru.onClick = [this] { ShowFontPreview(); };
    chkUnderline.onClick = [this] { ShowFontPreview(); };

    fraColor.setCaption("Color");
    fraColor.move(120, 3555, 2400, 855);
    lblColor.setContainer(&fraColor);
    lblColor.move(120, 330, 495, 375);
    lblColor.setBorderStyle(1);
    // A swatch in the form's own back colour stands for no colour chosen; ShowFontPreview tests
    // for exactly that.
    lblColor.setBackColor(backColor());

    fraSample.setCaption("Sample");
    fraSample.move(2640, 2430, 3120, 1980);
    picSample.setContainer(&fraSample);
    picSample.move(120, 300, 2880, 1530);
    picSample.setBackColor(forms::syscolor::WindowBackground);
    lblSample.setContainer(&picSample);
    lblSample.setCaption("AaBbCcDdEe");
    lblSample.setAlignment(2);
    lblSample.setBackStyleTransparent(true);
    forms::Font sample;
    sample.size = 9.75;
    lblSample.setFont(sample);
    // 9.75 points at 20 twips, times 1.25, is 243.75 twips or 16.25 pixels of 15 twips; rounded up
    // to 17 pixels the label is 255 high.
    lblSample.move(0, 0, 2850, lineHeight(sample.size));

    // The pair is made at 0, 0 only for its captions, its default and cancel roles and its
    // handlers; the next two lines stack it at the right edge.
    MakeActionButtons(cmdAction, 0, 0, [this](int i) { cmdAction_Click(i); }, "OK", "Cancel");
    cmdAction(0).move(5880, 360, 1095, 375);
    cmdAction(1).move(5880, 840, 1095, 375);
    forms::CommandButton& browse = cmdAction.load(2);
    browse.setCaption("Browse");
    browse.setContainer(&fraColor);
    browse.move(735, 330, 735, 375);
    forms::CommandButton& none = cmdAction.load(3);
    none.setCaption("None");
    none.setContainer(&fraColor);
    none.move(1545, 330, 735, 375);
    // MakeActionButtons wires only 0 and 1, so the two colour buttons get the same handler here,
    // with i captured by value.
    for (int i = 2; i <= 3; ++i) cmdAction(i).onClick = [this, i] { cmdAction_Click(i); };
    cmdAction(0).setTabIndex(tab++);
    cmdAction(1).setTabIndex(tab++);
    browse.setTabIndex(tab++);
    none.setTabIndex(tab++);

    onLoad = [this] { Form_Load(); };
    onUnload = [this](int& c) { Form_Unload(c); };
}

void frmFont::Form_Load() {
    base::tryStep([&] { RestoreFormPlacement(app, *this, "Center"); });
    base::tryStep([&] { app.frmMain().bComboChanging = true; });
    base::tryStep([&] { FillFontList(app, lstFont); });
    base::tryStep([&] { lstFont.AddItem(NoChoice, 0); });
    pFontColor = -1;
    ShowFontPreview();
}

void frmFont::Form_Unload(int&) { SaveFormPlacement(app, *this); }

void frmFont::UseForEditorFont() {
    setCaption("Choose Editor Text Font");
    // The handlers stay wired, so a chosen face and size still reach pFontName and pFontSize.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&lblFontStyle, &txtFontStyle, &lstFontStyle,
                                                                     &fraEffects, &fraColor})
        c->setEnabled(false);
}

void frmFont::ShowFontPreview() {
    base::tryStep([&] {
        // The font steps take a copy of the label's font, change their own part and set it back,
        // so what earlier steps set is kept. Empty text previews in the default face while
        // pFontName stays empty.
        forms::Font f = lblSample.font();
        const std::string& face = txtFont.text();
        f.name = face.empty() || face == NoChoice ? forms::Font().name : face;
        lblSample.setFont(f);
        pFontName = face;
    });
    base::tryStep([&] {
        const std::string& style = txtFontStyle.text();
        forms::Font f = lblSample.font();
        f.bold = style == "Bold" || style == "Bold Italic";
        f.italic = style == "Italic" || style == "Bold Italic";
        lblSample.setFont(f);
        pFontBold = f.bold;
        pFontItalic = f.italic;
    });
    base::tryStep([&] {
        int points = 0;
        for (const auto& [entry, size] : SizeEntries)
            if (txtFontSize.text() == entry) points = size;
        forms::Font f = lblSample.font();
        if (points > 0) {
            f.size = points;
            lblSample.setFont(f);
            // This result is in points, not the HTML size number: "3 (12 pt)" gives 12.
            pFontSize = static_cast<int>(std::lround(lblSample.font().size));
        } else {
            // Text that matches no entry, "(None)" included, is cleared; the sample falls back to
            // 10 points while pFontSize is 0, meaning no size.
            txtFontSize.setText("");
            f.size = 10;
            lblSample.setFont(f);
            pFontSize = 0;
        }
    });
    base::tryStep([&] {
        // pFontColor is only reset in this step; a picked colour is stored by cmdAction_Click and
        // merely shown here.
        if (lblColor.backColor() == backColor()) {
            lblSample.setForeColor(0);
            pFontColor = -1;
        } else {
            lblSample.setForeColor(lblColor.backColor());
        }
    });
    base::tryStep([&] {
        forms::Font f = lblSample.font();
        f.strikethrough = chkStrikeThru.value() == 1;
        f.underline = chkUnderline.value() == 1;
        lblSample.setFont(f);
        pFontStrikeThru = f.strikethrough;
        pFontUnderLine = f.underline;
    });
    base::tryStep([&] {
        // Comes last because it needs the final size: at 36 points the label is 900 high and its
        // top becomes (1530 - 900) / 2 = 315.
        lblSample.setHeight(lineHeight(lblSample.font().size));
        lblSample.setTop((picSample.height() - lblSample.height()) / 2);
    });
}

void frmFont::cmdAction_Click(int index) {
    switch (index) {
    case 0:
        bCancel = false;
        Hide();   // stays loaded so the caller can read the results
        break;
    case 1:
        bCancel = true;
        Unload();
        break;
    case 2: {
        const long color = BrowseForColor(app, 0);
        // On -1 the earlier swatch, sample and result stay as they are.
        if (color == -1) return;
        // The swatch must change before ShowFontPreview, which takes the sample's colour from it.
        lblColor.setBackColor(static_cast<forms::Color>(color));
        pFontColor = color;
        ShowFontPreview();
        break;
    }
    case 3:
        pFontColor = -1;
        // Back at the form's colour, the swatch makes later previews keep pFontColor at -1.
        lblColor.setBackColor(backColor());
        lblSample.setForeColor(forms::syscolor::WindowText);
        break;
    default: break;
    }
}

void frmFont::lstFont_Click() {
    const std::string entry = lstFont.text();
    txtFont.setText(entry == NoChoice ? "" : entry);
    ShowFontPreview();
}

void frmFont::lstFontStyle_Click() {
    txtFontStyle.setText(lstFontStyle.text());
    ShowFontPreview();
}

void frmFont::lstFontSize_Click() {
    txtFontSize.setText(lstFontSize.text());
    ShowFontPreview();
}

void frmFont::box_KeyDown(forms::TextBox& box, int& keyCode) {
    if (keyCode == forms::key::Back || keyCode == forms::key::Delete) {
        // The list is not touched, but the emptied box decides the result. Zeroing the key leaves
        // nothing for the box itself to handle.
        box.setText("");
        keyCode = 0;
    }
}

} // namespace tessaly::ui
