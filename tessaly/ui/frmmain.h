#pragma once
// The main window: the command bar across the top, the status bar at the bottom and the document
// windows in between. Every command of the bar arrives here.
#include <optional>
#include <string>
#include "forms/runtime.h"
#include "tessaly/commandbar/commandbar.h"
#include "tessaly/controls/usercontrols.h"
#include "tessaly/sidepanel/sidepanel.h"

namespace tessaly {
class App;
namespace ui {

class frmMain : public forms::MDIForm {
public:
    explicit frmMain(App& app);
    App& app;

    bar::CommandBar ActiveBar1{this, "ActiveBar1"};
    forms::ControlArray<controls::Bevel> bvlBevel{this, "bvlBevel"};
    forms::PictureBox bvcFileControl{this, "bvcFileControl"};
    controls::BevelContainer bvcSize{this, "bvcSize"};
    // The side panel's tab control, file browser and script lists.
    sidepanel::SidePanel panel{*this};
    forms::PictureBox picStatus{this, "picStatus"};
    forms::ControlArray<forms::Label> lblStatus{this, "lblStatus"};
    forms::CommonDialog dlgCommon{this, "dlgCommon"};
    forms::Timer tmrEvent{this, "tmrEvent"};
    // The side panel's preview box and its hidden font list.
    forms::TextBox txtPreview{this, "txtPreview"};
    forms::ListBox lstFonts{this, "lstFonts"};

    // The area the document windows share: the inner area without the bar, the etched line, the
    // status bar and the side panel with its splitter (what the window's ScaleWidth and
    // ScaleHeight give where docked controls take their room).
    int clientWidth() const;
    int clientHeight() const;

    // While set, a selection change in a combo tool inserts nothing; the next one clears it.
    bool bComboChanging = false;

    // Carries out one command key; the parameter carries a layout name ("miToolbarConfig"), a
    // snippet number ("miHotStuff") or a font name ("miFonts").
    void ProcessCommand(const std::string& sCommand, const std::optional<std::string>& vOptionalParam = {});
    // "miToolbarConfig": loads the layout of that name, then refills the combos and rereads the
    // tag library.
    void LoadLayout(const std::string& name);
    // Twips added to the side panel's width (the splitter's drag); 0 lays the panel out.
    void MoveSeperator(double nWidth) { panel.MoveSeperator(nWidth); }

    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void Form_Unload(int& cancel);
    void picStatus_Resize();
    void ActiveBar1_Click(bar::Tool& tool);
    void ActiveBar1_ComboSelChange(bar::Tool& tool);
    void ActiveBar1_KeyDown(int& keyCode, int shift);
    void ActiveBar1_BandOpen(bar::Band& band);
    void ActiveBar1_MenuItemEnter(bar::Tool& tool);
    void ActiveBar1_MenuItemExit(bar::Tool& tool);
    void tmrEvent_Timer();
    void txtPreview_MouseDown(int button);

private:
    void LoadTheForm();
    // The animated-icon combo's IMG tag into the active document.
    void InsertAnimatedIcon(bar::Tool& combo);
    bool activated_ = false;
};

// What status pane 1 says until the first line-and-column update.
inline constexpr const char* MakerNotice = "Tessaly 98 from the Tessaly Team";

} // namespace ui
} // namespace tessaly
