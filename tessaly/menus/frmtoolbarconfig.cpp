/*
 * Runs a small dialog that asks for a name and saves the command bar's current layout under it.
 * Loading puts the window in place and proposes a name, the two buttons share one handler that
 * tells them apart by index, and unloading stores the placement. The name last saved is kept in
 * app.modMain, where the Toolbars menu also looks.
 */
#include "tessaly/menus/frmtoolbarconfig.h"

#include "base/error.h"
#include "base/strings.h"
#include "tessaly/app.h"
#include "tessaly/core/modforms.h"
#include "tessaly/ui/frmmain.h"

namespace tessaly::ui {

frmToolbarConfig::frmToolbarConfig(App& a) : forms::Form(*a.runtime, "frmToolbarConfig"), app(a) {
    setCaption("Toolbar and Menu Configuration");
    move(0, 0, 4845, 2250);
    setBorderStyle(3);
    minButton = false;
    maxButton = false;
    showInTaskbar = false;
    lblPrompt.setCaption(
        "Specify a name to save the configuration as. This name will also be the name of the configuration in "
        "the menu.");
    lblPrompt.move(120, 105, 4515, 645);
    txtToolFile.move(120, 795, 4515, 315);
    txtToolFile.setTabIndex(0);
    forms::CommandButton& ok = cmdAction.load(0);
    ok.setCaption("OK");
    ok.move(2160, 1275, 1155, 375);
    ok.setDefault(true);
    ok.setTabIndex(1);
    forms::CommandButton& cancel = cmdAction.load(1);
    cancel.setCaption("Cancel");
    cancel.move(3480, 1275, 1155, 375);
    cancel.setCancel(true);
    cancel.setTabIndex(2);
    // Both buttons must be loaded by now; i is captured by value, so each handler keeps its own
    // index.
    for (int i = 0; i <= 1; ++i) cmdAction(i).onClick = [this, i] { cmdAction_Click(i); };
    onLoad = [this] { Form_Load(); };
    onUnload = [this](int& c) { Form_Unload(c); };
}

void frmToolbarConfig::Form_Load() {
    base::tryStep([&] { RestoreFormPlacement(app, *this, "Center"); });
    const std::string& last = app.modMain.gsLastToolBarConfig;
    txtToolFile.setText(last.empty() ? "Default" : last);
}

void frmToolbarConfig::cmdAction_Click(int index) {
    if (index == 0) {
        const std::string name = base::Trim(txtToolFile.text());
        base::RuntimeError failure(0, std::string());
        // "mine" is written as "mine.tb" in the program folder. The remembered name changes only
        // after a successful save, so a failed one leaves the former choice in force.
        if (base::tryStep([&] { app.frmMain().ActiveBar1.SaveLayout(app.modMain.gsAppPath + name + ".tb", ""); },
                          failure))
            app.modMain.gsLastToolBarConfig = name;
        else
            app.runtime->MsgBox("Error saving toolbar", forms::mb::OKOnly, app.runtime->appTitle);
    }
    // Reached from OK and Cancel alike, and also after a failed save.
    Unload();
}

void frmToolbarConfig::Form_Unload(int&) { SaveFormPlacement(app, *this); }

} // namespace tessaly::ui
