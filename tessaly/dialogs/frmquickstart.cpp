#include "tessaly/dialogs/frmquickstart.h"

#include "base/error.h"
#include "base/strings.h"
#include "tessaly/app.h"
#include "tessaly/core/modforms.h"
#include "tessaly/core/modmain.h"
#include "tessaly/core/utilities.h"
#include "tessaly/dialogs/dialogkit.h"
#include "tessaly/documents/filemanagement.h"
#include "tessaly/documents/frmeditor.h"
#include "tessaly/sidepanel/filebrowser.h"

namespace tessaly::ui {

namespace {

constexpr int Hourglass = 11;

struct ColourButton {
    const char* label;
    forms::Color colour;   // red in the low byte
};
constexpr ColourButton Colours[4] = {
    {"Background", 0xFFFFFF}, {"Text", 0x000000}, {"Link", 0xFF0000}, {"Visited Link", 0x800080}};

} // namespace

frmQuickStart::frmQuickStart(App& a) : forms::Form(*a.runtime, "frmQuickStart"), app(a) {
    SetUpFixedDialog(*this, "Quick Start", 6585, 6000);
    controlBox = false;
    TabOrder place;
    place(bvcMain, nullptr, 60, 60, 6345, 4710);
    lblTitle.setCaption("&Title:");
    place(lblTitle, &bvcMain, 120, 165, 1815, 255);
    place(txtTitle, &bvcMain, 1980, 120, 4215, 315);
    lblBackground.setCaption("&Background Image");
    place(lblBackground, &bvcMain, 120, 570, 1815, 255);
    place(txtBackgroundImage, &bvcMain, 1980, 525, 3795, 315);
    cmdOpen.setCaption("...");
    cmdOpen.setToolTipText("Browse for a background image");
    place(cmdOpen, &bvcMain, 5835, 525, 360, 315);

    fraMeta.setCaption("Meta Options for Search Engines: (Optional)");
    place(fraMeta, &bvcMain, 120, 960, 6075, 1335);
    lblMetaDesc.setCaption("Meta Description:");
    place(lblMetaDesc, &fraMeta, 120, 315, 1695, 255);
    place(txtMetaDesc, &fraMeta, 1860, 270, 4095, 315);
    lblMetaDescHint.setCaption("(A short description of the page)");
    place(lblMetaDescHint, &fraMeta, 1860, 585, 4095, 225);
    lblMetaKeywords.setCaption("Meta Keywords:");
    place(lblMetaKeywords, &fraMeta, 120, 855, 1695, 255);
    place(txtMetaKeywords, &fraMeta, 1860, 810, 4095, 315);
    lblMetaKeywordsHint.setCaption("(keywords for the page separated by commas)");
    place(lblMetaKeywordsHint, &fraMeta, 1860, 1110, 4095, 225);
    fraMeta.setHeight(1425);

    fraColors.setCaption("Colors");
    place(fraColors, &bvcMain, 120, 2490, 2535, 2100);
    for (int i = 0; i < 4; ++i) {
        forms::Label& label = lblColor.load(i);
        label.setCaption(Colours[i].label);
        place(label, &fraColors, 120, 330 + i * 420, 1455, 255);
        forms::CommandButton& button = cmdColor.load(i);
        button.setBackColor(Colours[i].colour);
        button.setTag(ConvertColor(static_cast<long>(Colours[i].colour)));
        button.setToolTipText(std::string(Colours[i].label) + " colour");
        place(button, &fraColors, 1620, 285 + i * 420, 735, 345);
        button.onClick = [this, i] { cmdColor_Click(i); };
    }
    picBackground.setBackColor(Colours[0].colour);
    place(picBackground, &bvcMain, 2790, 2565, 3405, 2025);
    lblText.setCaption("This is what your text will look like!");
    lblText.setWordWrap(true);
    lblText.setBackStyleTransparent(true);
    lblText.setForeColor(Colours[1].colour);
    place(lblText, &picBackground, 180, 345, 3000, 480);
    lblLink.setCaption("This is what your links will look like!");
    lblLink.setWordWrap(true);
    lblLink.setBackStyleTransparent(true);
    lblLink.setForeColor(Colours[2].colour);
    forms::Font underlined = lblLink.font();
    underlined.underline = true;
    lblLink.setFont(underlined);
    place(lblLink, &picBackground, 180, 1035, 3000, 480);

    Timer1.setInterval(500);
    Timer1.onTimer = [this] { Timer1_Timer(); };

    place(bvcButtons, nullptr, 60, 4860, 6345, 675);
    forms::CommandButton& ok = cmdAction.load(0);
    ok.setCaption("Cool!");
    place(ok, &bvcButtons, 3585, 150, 1275, 375);
    ok.setDefault(true);
    forms::CommandButton& cancel = cmdAction.load(1);
    cancel.setCaption("No Way!");
    cancel.setCancel(true);
    place(cancel, &bvcButtons, 4950, 150, 1275, 375);
    for (int i = 0; i <= 1; ++i) cmdAction(i).onClick = [this, i] { cmdAction_Click(i); };
    cmdOpen.onClick = [this] { cmdOpen_Click(); };
    onLoad = [this] { Form_Load(); };
    onUnload = [this](int& c) { Form_Unload(c); };
}

void frmQuickStart::Form_Load() {
    // The new-document command left the hourglass up.
    base::tryStep([&] { app.runtime->setMousePointer(0); });
    base::tryStep([&] { RestoreFormPlacement(app, *this, "Center"); });
}

void frmQuickStart::Form_Unload(int&) {
    Timer1.setEnabled(false);
    SaveFormPlacement(app, *this);
}

void frmQuickStart::Timer1_Timer() {
    blink_ = (blink_ + 1) % 5;
    lblLink.setForeColor(cmdColor(blink_ == 0 ? 3 : 2).backColor());
}

void frmQuickStart::cmdColor_Click(int index) {
    forms::CommandButton& button = cmdColor(index);
    const long colour = BrowseForColor(app, static_cast<long>(button.backColor()));
    if (colour == -1) return;
    const forms::Color c = static_cast<forms::Color>(colour);
    button.setBackColor(c);
    button.setTag(ConvertColor(colour));
    if (index == 0) picBackground.setBackColor(c);
    else if (index == 1) lblText.setForeColor(c);
    else if (index == 2) lblLink.setForeColor(c);
}

void frmQuickStart::cmdOpen_Click() {
    forms::Runtime& rt = *app.runtime;
    const int pointer = rt.mousePointer();
    base::tryStep([&] { rt.setMousePointer(Hourglass); });
    std::string file;
    base::tryStep([&] {
        file = gsOpen(app, "Select a Background Image",
                      "Image Files (*.gif;*.jpg)|*.gif;*.jpg|All Files (*.*)|*.*",
                      app.modMain.gsAppPath + "BackGrnd/");
    });
    if (!file.empty()) {
        base::tryStep([&] {
            const ui::frmEditor* doc = ActiveDocument(app);
            txtBackgroundImage.setText(RelativeSrcPath(app, file, doc ? doc->caption() : std::string()));
        });
        base::tryStep([&] { picBackground.setPicture(file); });
    }
    base::tryStep([&] { rt.setMousePointer(pointer); });
}

void frmQuickStart::cmdAction_Click(int index) {
    if (index == 0) QuickStart();
    if (app.aborted) return;
    Unload();
}

void frmQuickStart::QuickStart() {
    ErrorRule rule(app, "QuickStart");
    const std::string& q = app.modMain.gsQuote;
    rule([&] {
        if (base::Trim(txtTitle.text()).empty()) return;
        // A saved document's caption is its path, which the next save writes to: only a document
        // that was never saved takes the title as its name.
        ui::frmEditor* doc = ActiveDocument(app);
        if (doc && doc->IsNew) doc->setCaption(txtTitle.text() + ".html");
    });
    std::string body;
    rule([&] {
        const char* names[4] = {" BGCOLOR=", " TEXT=", " LINK=", " VLINK="};
        for (int i = 0; i < 4; ++i)
            if (!cmdColor(i).tag().empty()) body += names[i] + cmdColor(i).tag();
        if (!txtBackgroundImage.text().empty()) body += " BACKGROUND=" + txtBackgroundImage.text();
    });
    const std::string crlf = "\r\n";
    rule([&] {
        DocumentBox(app).setSelText(
            "<HTML>" + crlf + "<!-- Created with the Tessaly --> " + crlf + "<!--     " + ProductPage +
            "      --> " + crlf + "<HEAD>" + crlf + "<TITLE>" + txtTitle.text() + "</TITLE>" + crlf +
            "<META name=" + q + "description" + q + " content=" + q + txtMetaDesc.text() + q + ">" + crlf +
            "<META name=" + q + "keywords" + q + " content=" + q + txtMetaKeywords.text() + q + ">" + crlf +
            "</HEAD>" + crlf + "<BODY" + body + ">" + crlf + crlf + crlf);
    });
    // The caret stays on the third of the five empty lines of the body.
    std::size_t caret = 0;
    rule([&] { caret = DocumentBox(app).selStart(); });
    rule([&] { DocumentBox(app).setSelText(crlf + crlf + crlf + "</BODY> " + crlf + "</HTML>"); });
    rule([&] { DocumentBox(app).setSelStart(static_cast<long long>(caret)); });
}

} // namespace tessaly::ui
