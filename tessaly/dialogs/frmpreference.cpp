#include "tessaly/dialogs/frmpreference.h"

#include "base/error.h"
#include "base/strings.h"
#include "tessaly/app.h"
#include "tessaly/browser/browser.h"
#include "tessaly/core/modforms.h"
#include "tessaly/core/modmain.h"
#include "tessaly/core/modregistry.h"
#include "tessaly/core/utilities.h"
#include "tessaly/dialogs/dialogkit.h"
#include "tessaly/documents/filemanagement.h"
#include "tessaly/documents/frmeditor.h"
#include "tessaly/menus/modmenus.h"
#include "tessaly/tags/modrtfmanipulate.h"
#include "tessaly/ui/frmmain.h"

namespace tessaly {

void ShowPreferences(App& app) {
    unloadSpecChar(app);
    app.runtime->newForm<ui::frmPreference>(app).Show(true);
}

namespace ui {

namespace {
constexpr const char* BrowseForExecutable = "Browse For Executable (Exe)";
// The page a control sits on, placed from the tab control's top-left corner.
enum Page { General, Testing, Appearance, Applications };
} // namespace

frmPreference::frmPreference(App& a) : forms::Form(*a.runtime, "frmPreference"), app(a) {
    SetUpFixedDialog(*this, "Preferences", 6600, 4905);
    build();
    onLoad = [this] { Form_Load(); };
    onUnload = [this](int& c) { Form_Unload(c); };
}

forms::Label& frmPreference::rowNumber(int row) {
    forms::Label* labels[] = {&Label5, &Label6, &Label7, &Label8, &Label9};
    return *labels[row];
}

void frmPreference::build() {
    TabOrder place;
    place(SSTab1, nullptr, 120, 120, 6255, 3795);
    SSTab1.setTabs(4);
    const char* pages[] = {"General", "Testing", "Appearance", "Applications"};
    for (int i = 0; i < 4; ++i) SSTab1.setTabCaption(i, pages[i]);
    auto onPage = [&](forms::Control& c, int page, int left, int top, int width, int height) {
        place(c, &SSTab1, left, top, width, height);
        c.setTabPage(page);
    };

    // General
    Frame1.setCaption("Editor");
    onPage(Frame1, General, 120, 450, 6015, 1875);
    chkWordWrap.setCaption("&Word Wrap");
    place(chkWordWrap, &Frame1, 120, 300, 2700, 285);
    chkHighlightTags.setCaption("&Highlight Tags");
    place(chkHighlightTags, &Frame1, 3000, 300, 2850, 285);
    chkSaveToolbar.setCaption("Save Toolbar and Menu Configuration on exit");
    place(chkSaveToolbar, &Frame1, 120, 660, 5730, 285);
    chkQuickStart.setCaption("Show Quick Start for each new document");
    place(chkQuickStart, &Frame1, 120, 1020, 5730, 285);
    Label1.setCaption("Maximum # of Recent Documents");
    place(Label1, &Frame1, 120, 1425, 3000, 255);
    Spin1.setMax(20);
    place(Spin1, &Frame1, 3180, 1380, 900, 288);
    cmdDlgReset.setCaption("Reset Dialog Positions");
    onPage(cmdDlgReset, General, 120, 2445, 2400, 375);
    Frame3.setCaption("Start up directory");
    onPage(Frame3, General, 120, 2940, 6015, 735);
    lblStartUpDirectory.setCaption("Start up directory");
    lblStartUpDirectory.setVisible(false);
    place(lblStartUpDirectory, &Frame3, 120, 300, 100, 255);
    place(txtStartUpDirectory, &Frame3, 120, 300, 5775, 315);

    // Testing
    Label0.setCaption("&Web Browser for testing externally");
    onPage(Label0, Testing, 120, 480, 5400, 255);
    onPage(txtWebBrowser, Testing, 120, 780, 5460, 315);
    cmdWebBrowser.setCaption("...");
    cmdWebBrowser.setToolTipText("Browse For Browser Exe");
    onPage(cmdWebBrowser, Testing, 5640, 780, 495, 315);
    const char* saves[] = {"Do not save when testing", "Save current page when testing", "Save all pages when testing"};
    for (int i = 2; i >= 0; --i) {
        forms::OptionButton& o = optAutoSave.load(i);
        o.setCaption(saves[i]);
        onPage(o, Testing, 120, 1320 + (2 - i) * 390, 5400, 315);
    }

    // Appearance
    Label1_.setCaption("Choose a background &Image for the Editor");
    onPage(Label1_, Appearance, 120, 480, 5400, 255);
    onPage(txtImage, Appearance, 120, 780, 5460, 315);
    cmdBackground.setCaption("...");
    cmdBackground.setToolTipText("Browse For Image");
    onPage(cmdBackground, Appearance, 5640, 780, 495, 315);
    Label2_.setCaption("Choose a background &color for the Editor");
    onPage(Label2_, Appearance, 120, 1260, 5400, 255);
    txtColor.setEnabled(false);
    onPage(txtColor, Appearance, 120, 1560, 5460, 315);
    cmdColor.setCaption("...");
    cmdColor.setToolTipText("Browse For Color");
    onPage(cmdColor, Appearance, 5640, 1560, 495, 315);
    chkShowColorOnly.setCaption("Show the &Editor color only");
    onPage(chkShowColorOnly, Appearance, 120, 2100, 5400, 285);
    chkDefaultImage.setCaption("&Show Brumble");
    onPage(chkDefaultImage, Appearance, 120, 2460, 5400, 285);

    // Applications
    Label3.setCaption("Custom Application Exe:");
    onPage(Label3, Applications, 480, 450, 2880, 255);
    Label4.setCaption("Description:");
    onPage(Label4, Applications, 3480, 450, 2160, 255);
    constexpr int rowTop = 735, rowStep = 390;
    for (int i = 0; i < ApplicationRows; ++i) {
        forms::Label& n = rowNumber(i);
        n.setCaption(std::to_string(i + 1));
        onPage(n, Applications, 120, rowTop + i * rowStep + 30, 300, 255);
    }
    Label2_0.setCaption("Sorvel Location:");
    onPage(Label2_0, Applications, 120, rowTop + ApplicationRows * rowStep + 150, 1560, 255);
    onPage(txtMapper, Applications, 1740, rowTop + ApplicationRows * rowStep + 120, 3840, 315);
    Label2_1.setCaption("Pennick Location:");
    onPage(Label2_1, Applications, 120, rowTop + ApplicationRows * rowStep + 540, 1560, 255);
    onPage(txtStyle, Applications, 1740, rowTop + ApplicationRows * rowStep + 510, 3840, 315);
    for (int i = 0; i < 2; ++i) {
        forms::CommandButton& b = cmdExtras.load(i);
        b.setCaption("...");
        b.setToolTipText(BrowseForExecutable);
        onPage(b, Applications, 5640, rowTop + ApplicationRows * rowStep + 120 + i * 390, 495, 315);
        b.onClick = [this, i] { cmdExtras_Click(i); };
    }
    for (int i = 0; i < ApplicationRows; ++i) {
        const int top = rowTop + i * rowStep;
        const std::string row = std::to_string(i + 1);
        forms::Label& name = lblSpoken.load(2 * i);
        name.setCaption("Custom Application Exe " + row);
        name.setVisible(false);
        onPage(name, Applications, 480, top, 100, 255);
        onPage(txtApplication.load(i), Applications, 480, top, 2940, 315);
        forms::Label& caption = lblSpoken.load(2 * i + 1);
        caption.setCaption("Description " + row);
        caption.setVisible(false);
        onPage(caption, Applications, 3480, top, 100, 255);
        onPage(txtDescription.load(i), Applications, 3480, top, 2100, 315);
        forms::CommandButton& b = cmdApplication.load(i);
        b.setCaption("...");
        b.setToolTipText(BrowseForExecutable);
        onPage(b, Applications, 5640, top, 495, 315);
        b.onClick = [this, i] { cmdApplication_Click(i); };
    }

    const char* actions[] = {"Cool!", "No Way!"};
    for (int i = 0; i < 2; ++i) {
        forms::CommandButton& b = cmdAction.load(i);
        b.setCaption(actions[i]);
        place(b, nullptr, 3720 + i * 1380, 4035, 1275, 375);
        b.onClick = [this, i] { cmdAction_Click(i); };
    }
    cmdAction(0).setDefault(true);
    cmdAction(1).setCancel(true);

    // The maximum takes digits only; what cannot be read as one keeps the maximum in use.
    Spin1.txtSpin.onKeyPress = [](int& k) {
        if (k >= ' ' && (k < '0' || k > '9')) k = 0;
    };
    cmdWebBrowser.onClick = [this] { cmdWebBrowser_Click(); };
    cmdBackground.onClick = [this] { cmdBackground_Click(); };
    cmdColor.onClick = [this] { cmdColor_Click(); };
    cmdDlgReset.onClick = [this] { cmdDlgReset_Click(); };
}

void frmPreference::Form_Load() {
    ModMain& m = app.modMain;
    auto check = [](forms::CheckBox& box, int value) { base::tryStep([&] { box.setValue(value); }); };
    check(chkWordWrap, m.giWordWrap);
    check(chkHighlightTags, m.gbHighlightTags ? 1 : 0);
    check(chkSaveToolbar, m.gbSaveToolBarOnExit ? 1 : 0);
    check(chkQuickStart, m.gbQuickStartOnNew ? 1 : 0);
    check(chkShowColorOnly, m.giShowBackground);
    check(chkDefaultImage, m.giDefaultImage);
    base::tryStep([&] { Spin1.setValue(std::to_string(m.giMaxRecentFiles)); });
    base::tryStep([&] { Spin1.Show(); });
    txtStartUpDirectory.setText(m.gsStartUpFolder);
    txtWebBrowser.setText(m.gsBrowserPath);
    base::tryStep([&] { optAutoSave(m.giAutoSave).setValue(true); });
    txtImage.setText(m.gsBackgroundImage);
    txtColor.setBackColor(static_cast<forms::Color>(m.glBackColor));
    txtMapper.setText(m.gsMapperExe);
    txtStyle.setText(m.gsStyleExe);
    for (int i = 0; i < ApplicationRows; ++i)
        base::tryStep([&] {
            const bar::Tool& t = app.frmMain().ActiveBar1.tool("miApplication" + std::to_string(i + 1));
            txtApplication(i).setText(t.description());
            txtDescription(i).setText(t.caption());
        });
    base::tryStep([&] { RestoreFormPlacement(app, *this, "Center"); });
}

void frmPreference::Form_Unload(int&) { SaveFormPlacement(app, *this); }

void frmPreference::cmdWebBrowser_Click() {
    base::tryStep([&] {
        const std::string path = gsOpen(app, "Select Your Favorite Web Browser", BrowserFilter, GetWindowsDir());
        if (!path.empty()) txtWebBrowser.setText(path);
    });
    base::tryStep([&] { txtWebBrowser.SetFocus(); });
}

void frmPreference::cmdBackground_Click() {
    base::tryStep([&] {
        const std::string path = gsOpen(app, "Select a cool background for The Editor", "Bitmap (*.bmp)|*.bmp");
        if (!path.empty()) txtImage.setText(path);
    });
    base::tryStep([&] { txtImage.SetFocus(); });
}

void frmPreference::cmdColor_Click() {
    base::tryStep([&] {
        const long color = BrowseForColor(app, static_cast<long>(txtColor.backColor()));
        if (color >= 0) txtColor.setBackColor(static_cast<forms::Color>(color));
    });
}

bool frmPreference::takeProgram(forms::TextBox& box, const std::string& title) {
    bool taken = false;
    base::tryStep([&] {
        const std::string path = gsOpen(app, title, ApplicationFilter, GetWindowsDir());
        if (path.empty() || path == box.text()) return;
        box.setText(path);
        taken = true;
    });
    return taken;
}

void frmPreference::cmdApplication_Click(int index) {
    if (takeProgram(txtApplication(index), "Select a stand alone Web Authoring Tool"))
        txtDescription(index).setText(txtApplication(index).text());
}

void frmPreference::cmdExtras_Click(int index) {
    if (index == 0) takeProgram(txtMapper, "Locate the Sorvel");
    else takeProgram(txtStyle, "Locate the Pennick");
}

void frmPreference::cmdDlgReset_Click() {
    base::tryStep([&] {
        const int answer = app.runtime->MsgBox("Do you wish to set all the dialog positions and sizes to their default?",
                                               forms::mb::YesNo | forms::mb::Question, "Tessaly");
        if (answer == forms::mb::Yes) ClearRegistryKey(app, SettingsKeyPath("Forms"));
    });
}

void frmPreference::cmdAction_Click(int index) {
    if (index == 0) ApplyPreferences();
    if (app.aborted) return;
    Unload();
}

void frmPreference::ApplyPreferences() {
    ModMain& m = app.modMain;
    ui::frmMain* main = app.frmMain.ifLoaded();
    // Each step stands alone: one that fails leaves the others to be done.
    base::tryStep([&] { m.gsBrowserPath = txtWebBrowser.text(); });
    base::tryStep([&] {
        m.giAutoSave = 3;
        for (int i = 0; i <= 2; ++i)
            if (optAutoSave(i).value()) {
                m.giAutoSave = i;
                break;
            }
    });
    base::tryStep([&] {
        m.giWordWrap = chkWordWrap.value();
        m.gbHighlightTags = chkHighlightTags.value() == 1;
    });
    // Turning colouring off leaves the open documents as they are until they are rebuilt.
    base::tryStep([&] { HighlightAllEditors(app); });
    base::tryStep([&] {
        if (ui::frmEditor* doc = ActiveDocument(app)) doc->ResizeEditor();
    });
    base::tryStep([&] {
        m.gbSaveToolBarOnExit = chkSaveToolbar.value() == 1;
        m.gbQuickStartOnNew = chkQuickStart.value() == 1;
        m.giDefaultImage = chkDefaultImage.value();
    });
    // The picture named in txtImage is taken only at the next start.
    base::tryStep([&] {
        if (main) main->setPicture(chkDefaultImage.value() == 1 ? BuiltInPicture(app) : std::string());
    });
    base::tryStep([&] {
        m.giShowBackground = chkShowColorOnly.value();
        m.glBackColor = static_cast<long>(txtColor.backColor());
        if (main) main->setBackColor(txtColor.backColor());
    });
    base::tryStep([&] {
        m.gsBackgroundImage = txtImage.text();
        m.gsStartUpFolder = txtStartUpDirectory.text();
    });
    // An emptied or unreadable maximum keeps the one in use: read as 0 it would wipe the list.
    base::tryStep([&] {
        if (!Spin1.HoldsNumber()) return;
        m.giMaxRecentFiles = static_cast<int>(base::Val(Spin1.Value()));
        SetMaxRecentFiles(app, m.giMaxRecentFiles);
    });
    if (main) {
        for (int i = 0; i < ApplicationRows; ++i)
            base::tryStep([&] {
                bar::Tool& t = main->ActiveBar1.tool("miApplication" + std::to_string(i + 1));
                t.setDescription(txtApplication(i).text());
                t.setCaption(txtDescription(i).text());
                t.setToolTipText(txtDescription(i).text());
            });
        base::tryStep([&] { main->ActiveBar1.RecalcLayout(); });
    }
    base::tryStep([&] {
        m.gsStyleExe = txtStyle.text();
        m.gsMapperExe = txtMapper.text();
    });
}

} // namespace ui
} // namespace tessaly
