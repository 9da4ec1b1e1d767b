#include "tessaly/ui/frmmain.h"

#include <filesystem>
#include "base/error.h"
#include "base/strings.h"
#include "tessaly/app.h"
#include "tessaly/commandbar/startlayout.h"
#include "tessaly/core/modforms.h"
#include "tessaly/core/modmain.h"
#include "tessaly/core/utilities.h"
#include "tessaly/menus/modmenus.h"
#include "tessaly/ui/frmsplash.h"

namespace tessaly::ui {

frmMain::frmMain(App& a) : forms::MDIForm(*a.runtime, "frmMain"), app(a) {
    move(0, 0, 7620, 6720);
    setBackColor(0);

    // The bar, with its starting layout, docks along the top; the etched line under it.
    ActiveBar1.move(0, 0, 7620, 1200);
    bar::loadStartingLayout(ActiveBar1);
    controls::Bevel& bevel = bvlBevel.load(0);
    bevel.setAlign(1);
    bevel.move(0, 1200, 7620, 45);

    // The side panel and its splitter come with the file browser; until then they stay hidden.
    bvcFileControl.setAlign(3);
    bvcFileControl.move(0, 1245, 3165, 5160);
    bvcFileControl.setVisible(false);
    bvcSize.setAlign(3);
    bvcSize.move(3165, 1245, 75, 5160);
    bvcSize.setMousePointer(9);
    bvcSize.setVisible(false);

    picStatus.setAlign(2);
    picStatus.setBorderStyle(0);
    picStatus.move(0, 6090, 7620, 315);
    for (int i = 0; i < 2; ++i) {
        forms::Label& pane = lblStatus.load(i);
        pane.setContainer(&picStatus);
        pane.setBorderStyle(1);
    }
    picStatus_Resize();

    tmrEvent.setInterval(1200);
    tmrEvent.setEnabled(false);

    onLoad = [this] { Form_Load(); };
    onActivate = [this] { Form_Activate(); };
    onResize = [this] { Form_Resize(); };
    onUnload = [this](int& cancel) { Form_Unload(cancel); };
    ActiveBar1.onToolClick = [this](bar::Tool& t) { ActiveBar1_Click(t); };
    ActiveBar1.onComboSelChange = [this](bar::Tool& t) { ActiveBar1_ComboSelChange(t); };
    ActiveBar1.onKeyDown = [this](int& k, int s) { ActiveBar1_KeyDown(k, s); };
    ActiveBar1.onBandOpen = [this](bar::Band& b) { ActiveBar1_BandOpen(b); };
    ActiveBar1.onMenuItemEnter = [this](bar::Tool& t) { ActiveBar1_MenuItemEnter(t); };
    ActiveBar1.onMenuItemExit = [this](bar::Tool& t) { ActiveBar1_MenuItemExit(t); };
}

// Every step goes on past a failure.
void frmMain::Form_Load() {
    ModMain& m = app.modMain;
    base::tryStep([&] { RestoreFormPlacement(app, *this, "MaxIfNotSet"); });
    // The side panel's width comes back with the file browser.
    LoadTheForm();
    base::tryStep([&] { app.runtime->DoEvents(); });
    base::tryStep([&] { LoadToolbarLayout(app, m.gsAppPath + m.gsLastToolBarConfig + ".tb"); });
    base::tryStep([&] {
        EnableFileTools(app, false);
        UpdateEditTools(app, false, false);
        EnableTagTools(app, false);
        EnableToolsMenu(app, false);
        EnableHotStuffTools(app, false);
    });
    base::tryStep([&] { LoadApplicationTools(app); });
    base::tryStep([&] { setCaption(ProductName); });
    base::tryStep([&] {
        bar::Tool& font = ActiveBar1.tool("miEditorFont");
        font.setEnabled(true);
        font.setVisible(true);
    });
    base::tryStep([&] { ActiveBar1.tool("miTestWithBrowser").setToolTipText("Test with Favorite Browser"); });
    base::tryStep([&] { ActiveBar1.RecalcLayout(); });
}

void frmMain::LoadTheForm() {
    ErrorRule rule(app, "LoadTheForm");
    rule([&] {
        std::error_code ec;
        std::filesystem::current_path(app.services->programFolder, ec);
    });
    rule([&] { Show(); });
    rule([&] {
        lblStatus(0).setCaption("");
        lblStatus(1).setCaption(MakerNotice);
    });
    rule([&] {
        if (auto* splash = app.frmSplash.ifLoaded()) splash->Unload();
    });
}

void frmMain::Form_Activate() {
    if (activated_) return;
    activated_ = true;
}

// The docked controls run across the whole inner width.
void frmMain::Form_Resize() {
    base::tryStep([&] {
        ActiveBar1.setWidth(scaleWidth());
        picStatus.setWidth(scaleWidth());
        picStatus_Resize();
    });
}

void frmMain::picStatus_Resize() {
    const int half = picStatus.width() / 2;
    lblStatus(0).move(0, 0, half, picStatus.height());
    lblStatus(1).move(half, 0, half, picStatus.height());
}

void frmMain::Form_Unload(int& /*cancel*/) {
    // The document windows are gone by now; the rest of the program's windows follow, then
    // the settings are written and the window's own place.
    base::tryStep([&] {
        for (forms::Form* f : app.runtime->forms())
            if (f != this && f->loaded()) base::tryStep([&] { f->Unload(); });
    });
    base::tryStep([&] { SaveRegistry(app); });
    if (!app.aborted) base::tryStep([&] { SaveFormPlacement(app, *this); });
}

// ---------------------------------------------------------------- the bar's events

void frmMain::ActiveBar1_Click(bar::Tool& tool) {
    const std::string& name = tool.name();
    base::tryStep([&] {
        if (base::startsWith(name, "miWList")) {
            // "&3 caption": the caption follows the first blank.
            const std::string& c = tool.caption();
            auto blank = c.find(' ');
            const std::string caption = blank == std::string::npos ? std::string() : c.substr(blank + 1);
            for (forms::Form* f : app.runtime->forms()) {
                if (f->name() != "frmEditor" || f->caption() != caption) continue;
                if (auto* editor = f->findControl("txtEditor")) editor->SetFocus();
            }
        } else if (base::startsWith(name, "miRecentFiles")) {
            // Opening a document comes with the file commands.
        } else if (base::startsWith(name, "miApplication")) {
            // Starting a program comes with the external programs.
        } else if (base::startsWith(name, "miToolbarConfig")) {
            ProcessCommand("miToolbarConfig", tool.caption());
        } else if (base::startsWith(name, "miHotStuff")) {
            ProcessCommand("miHotStuff", std::to_string(300 + static_cast<int>(base::Val(name.substr(10)))));
        } else {
            ProcessCommand(name);
        }
    });
}

void frmMain::ActiveBar1_ComboSelChange(bar::Tool& tool) {
    if (bComboChanging) {
        bComboChanging = false;
        return;
    }
    base::tryStep([&] {
        if (tool.name() == "miFonts") ProcessCommand("miFonts", tool.text());
    });
    base::tryStep([&] { ActiveBar1.ReleaseFocus(); });
}

void frmMain::ActiveBar1_KeyDown(int& keyCode, int /*shift*/) {
    if (keyCode == forms::key::Up || keyCode == forms::key::Down) bComboChanging = true;
}

void frmMain::ActiveBar1_BandOpen(bar::Band& band) {
    const bool document = IsEditorActive(app);
    base::tryStep([&] {
        const std::string& n = band.name();
        if (n == "mnuFile") EnableFileTools(app, document);
        else if (n == "mnuEdit") UpdateEditTools(app, document, true);
        else if (n == "mnuTags") EnableTagTools(app, document);
        else if (n == "mnuTools") EnableToolsMenu(app, document);
    });
}

void frmMain::ActiveBar1_MenuItemEnter(bar::Tool& tool) {
    base::tryStep([&] { lblStatus(0).setCaption(tool.description()); });
}

void frmMain::ActiveBar1_MenuItemExit(bar::Tool&) {
    base::tryStep([&] { lblStatus(0).setCaption(""); });
}

// ---------------------------------------------------------------- the dispatcher

void frmMain::ProcessCommand(const std::string& sCommand, const std::optional<std::string>& vOptionalParam) {
    ModMain& m = app.modMain;
    // Every statement goes on past a failure without a report.
    if (sCommand == "miExit") {
        base::tryStep([&] { ActiveBar1.ReleaseFocus(); });
        base::tryStep([&] { Unload(); });
        return;
    }
    if (sCommand == "miCustomize") {
        base::tryStep([&] { ActiveBar1.Customize(); });
    } else if (sCommand == "miCascade" || sCommand == "miTileH" || sCommand == "miTileV") {
        base::tryStep([&] { Arrange(sCommand == "miCascade" ? 0 : sCommand == "miTileH" ? 1 : 2); });
    } else if (sCommand == "miToolbarConfig" && vOptionalParam) {
        base::tryStep([&] {
            if (LoadToolbarLayout(app, m.gsAppPath + *vOptionalParam + ".tb")) m.gsLastToolBarConfig = *vOptionalParam;
        });
    }
    // The other commands come with the dispatcher's own work: documents, tags and dialogs.
}

} // namespace tessaly::ui
