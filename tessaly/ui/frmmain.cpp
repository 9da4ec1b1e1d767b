/*
 * Builds the main window and turns what happens on it into calls to the rest of the program. The
 * constructor places the docked controls and connects their events to the handlers below; the load
 * then restores the saved placement, fills lists and menus and shows the window. Clicks, combo
 * choices and keys on the bar mostly end in ProcessCommand with a command key, while opening a
 * band first refreshes its tools. Two flags carry state between events: bComboChanging from a key
 * press to the next selection change, and activated_ from the first activation on. Most steps run
 * in their own tryStep, so one failure does not stop the next step.
 */
#include "tessaly/ui/frmmain.h"

#include <algorithm>
#include <filesystem>
#include "base/error.h"
#include "base/strings.h"
#include "tessaly/app.h"
#include "tessaly/browser/browser.h"
#include "tessaly/commandbar/startlayout.h"
#include "tessaly/core/modforms.h"
#include "tessaly/core/modmain.h"
#include "tessaly/core/utilities.h"
#include "tessaly/dispatcher/pending.h"
#include "tessaly/info/frmvernotify.h"
#include "tessaly/documents/filemanagement.h"
#include "tessaly/documents/frmeditor.h"
#include "tessaly/menus/modmenus.h"
#include "tessaly/scripts/scriptlists.h"
#include "tessaly/sidepanel/filebrowser.h"
#include "tessaly/ui/frmsplash.h"

namespace tessaly::ui {

frmMain::frmMain(App& a) : forms::MDIForm(*a.runtime, "frmMain"), app(a) {
    move(0, 0, 7620, 6720);
    setBackColor(0);

    // The bar, with its starting layout, docks along the top; the etched line under it.
    ActiveBar1.move(0, 0, 7620, 1200);
    // The layout is loaded before the bar's handlers are connected further down, so no event it
    // raises reaches them.
    bar::loadStartingLayout(ActiveBar1);
    controls::Bevel& bevel = bvlBevel.load(0);
    bevel.setAlign(1);
    bevel.move(0, 1200, 7620, 45);

    // The side panel and its splitter stay hidden until the load restores the panel's width.
    bvcFileControl.setAlign(3);
    bvcFileControl.setBorderStyle(0);
    // The top edge is the bar plus the etched line: 1200 + 45 = 1245.
    bvcFileControl.move(0, 1245, 3165, 5160);
    bvcFileControl.setVisible(false);
    bvcSize.setAlign(3);
    bvcSize.move(3165, 1245, 75, 5160);
    bvcSize.setMousePointer(9);
    bvcSize.setVisible(false);

    picStatus.setAlign(2);
    picStatus.setBorderStyle(0);
    picStatus.move(0, 6090, 7620, 315);
    // Both panes must be loaded before picStatus_Resize runs, because it addresses index 0 and 1
    // directly.
    for (int i = 0; i < 2; ++i) {
        forms::Label& pane = lblStatus.load(i);
        pane.setContainer(&picStatus);
        pane.setBorderStyle(1);
    }
    picStatus_Resize();

    txtPreview.setContainer(&bvcFileControl);
    txtPreview.setMultiLine(true);
    txtPreview.setLocked(true);
    lstFonts.setContainer(&bvcFileControl);
    lstFonts.setVisible(false);
    txtPreview.setVisible(false);
    bvcSize.onMouseUp = [this](int, int, int x, int) { MoveSeperator(x); };
    onOLEDragOver = [this](const forms::DataObject&, int& effect, int, int) { panel.MainDragOver(effect); };
    onOLEDataDrop = [this](const forms::DataObject& data, int& effect, int, int) { panel.MainDrop(data, effect); };

    // The timer stays off until a script is to be opened in a new window; tmrEvent_Timer switches
    // it off again after one tick.
    tmrEvent.setInterval(1200);
    tmrEvent.setEnabled(false);
    tmrEvent.onTimer = [this] { tmrEvent_Timer(); };
    txtPreview.setBuiltInContextMenu(false);
    txtPreview.onMouseDown = [this](int button, int, int, int) { txtPreview_MouseDown(button); };
    WireScriptLists(app, panel.JavaView, panel.VBView, panel.CGIView, panel.picIcon);
    WireScriptDrags(app, panel.JavaView, panel.VBView, panel.CGIView, panel.bScriptDragging);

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
    // The side panel runs from under the bar, whose height follows its rows of tools.
    ActiveBar1.onHeightChange = [this] { panel.LayoutPanel(); };
}

// Every step goes on past a failure.
void frmMain::Form_Load() {
    ModMain& m = app.modMain;
    base::tryStep([&] { RestoreFormPlacement(app, *this, "MaxIfNotSet"); });
    // A minimised window (state 1) has no useful inner size, so the panel's width is left alone
    // then.
    if (windowState() != 1) base::tryStep([&] { panel.RestoreFileBrowserWidth(); });
    // This shows the window, so the steps after it run with the window already on screen.
    LoadTheForm();
    base::tryStep([&] { LoadScriptLists(app, panel.JavaView, panel.VBView); });
    base::tryStep([&] { LoadCGIScripts(app, panel.CGIView); });
    base::tryStep([&] { app.runtime->DoEvents(); });
    // The steps below that fetch tools by name or fill combos act on the bar as this layout leaves
    // it, so they have to stay after it.
    base::tryStep([&] { LoadToolbarLayout(app, m.gsAppPath + m.gsLastToolBarConfig + ".tb"); });
    // No document is open yet, hence false throughout. The five calls share one step, so a failure
    // in one skips those after it.
    base::tryStep([&] {
        EnableFileTools(app, false);
        UpdateEditTools(app, false, false);
        EnableTagTools(app, false);
        EnableToolsMenu(app, false);
        EnableHotStuffTools(app, false);
    });
    base::tryStep([&] { LoadApplicationTools(app); });
    base::tryStep([&] { FillFontList(app, lstFonts); });
    base::tryStep([&] { gDirFill(app, "miAniIcons", m.gsAppPath + "AniGifs/*.gif"); });
    base::tryStep([&] { ReadScript(app); });
    base::tryStep([&] { setCaption(ProductName); });
    base::tryStep([&] {
        bar::Tool& font = ActiveBar1.tool("miEditorFont");
        font.setEnabled(true);
        font.setVisible(true);
    });
    base::tryStep([&] { ActiveBar1.tool("miTestWithBrowser").setToolTipText("Test with Favorite Browser"); });
    base::tryStep([&] { ActiveBar1.RecalcLayout(); });
    base::tryStep([&] { StartUpdateCheck(app); });
}

// Each part runs under the same ErrorRule, separately from the others. The order matters at the
// end: the window is shown and laid out before the splash is unloaded.
void frmMain::LoadTheForm() {
    ErrorRule rule(app, "LoadTheForm");
    rule([&] {
        // With an error code passed in, a folder that cannot be entered throws nothing and the
        // load goes on in the current one.
        std::error_code ec;
        std::filesystem::current_path(app.services->programFolder, ec);
    });
    rule([&] { panel.GoToStartUpFolder(); });
    rule([&] { panel.cboFileMask.setListIndex(1); });
    rule([&] { Show(); });
    rule([&] {
        lblStatus(0).setCaption("");
        lblStatus(1).setCaption(MakerNotice);
    });
    // Whatever the list held is dropped; one null entry remains, so index 0 exists but stands for
    // no editor.
    rule([&] { app.modFileManagement.gEditors.assign(1, nullptr); });
    // Adding 0 to the width changes nothing but lays the panel out.
    rule([&] { MoveSeperator(0); });
    rule([&] {
        if (auto* splash = app.frmSplash.ifLoaded()) splash->Unload();
    });
}

void frmMain::Form_Activate() {
    if (activated_) return;
    // Set before the tab is chosen, so a further activation returns at once and the user's later
    // choice of tab is kept.
    activated_ = true;
    base::tryStep([&] { panel.SSTabBrowser.setTab(0); });
}

// The docked controls run across the whole inner width.
void frmMain::Form_Resize() {
    base::tryStep([&] {
        ActiveBar1.setWidth(scaleWidth());
        picStatus.setWidth(scaleWidth());
        picStatus_Resize();
    });
    // Only in the normal state (0) is the panel's width restored; minimised or maximised, the
    // panel is just laid out again.
    if (windowState() == 0) base::tryStep([&] { panel.RestoreFileBrowserWidth(); });
    else panel.LayoutPanel();
}

// Hidden controls take no room. With an inner width of 7620, a visible panel of 3165 and a
// splitter of 75, the result is 4380; with both hidden it is 7620.
int frmMain::clientWidth() const {
    int w = scaleWidth();
    if (bvcFileControl.visible()) w -= bvcFileControl.width();
    if (bvcSize.visible()) w -= bvcSize.width();
    // A window narrower than its docked controls gives 0, not a negative width.
    return std::max(0, w);
}

int frmMain::clientHeight() const {
    int h = scaleHeight();
    if (ActiveBar1.visible()) h -= ActiveBar1.height();
    // exists(0) is asked first so that the element is not touched when it has not been loaded.
    if (bvlBevel.exists(0) && bvlBevel(0).visible()) h -= bvlBevel(0).height();
    if (picStatus.visible()) h -= picStatus.height();
    // With an inner height of 6720 and the starting sizes, 6720 - 1200 - 45 - 315 leaves 5160.
    return std::max(0, h);
}

void frmMain::picStatus_Resize() {
    // Integer division: a width of 7620 gives two panes of 3810, and an odd width leaves one twip
    // free at the right.
    const int half = picStatus.width() / 2;
    lblStatus(0).move(0, 0, half, picStatus.height());
    lblStatus(1).move(half, 0, half, picStatus.height());
}

// The document windows are gone by now (each asked about its changes; a Cancel there stopped
// the shut-down before this runs).
void frmMain::Form_Unload(int& /*cancel*/) {
    // FileExit comes first because app.aborted is read after it; when that is set, neither the
    // panel's width nor the window's placement is saved.
    base::tryStep([&] { FileExit(app); });
    if (!app.aborted) base::tryStep([&] { panel.SaveFileBrowserWidth(); });
    if (!app.aborted) base::tryStep([&] { SaveFormPlacement(app, *this); });
}

// ---------------------------------------------------------------- the bar's events

void frmMain::ActiveBar1_Click(bar::Tool& tool) {
    // Tools that come in numbered families are recognised by the start of their name, and the rest
    // of the name or another property tells which one was clicked. A name outside these families
    // is itself the command key.
    const std::string& name = tool.name();
    base::tryStep([&] {
        if (name.compare(0, 7, "miWList") == 0) {
            // "&3 caption": the caption follows the first blank.
            const std::string& c = tool.caption();
            // "&3 My page" gives "My page": only the first blank cuts, so blanks within the
            // caption survive. Without a blank the caption is empty.
            auto blank = c.find(' ');
            const std::string caption = blank == std::string::npos ? std::string() : c.substr(blank + 1);
            for (ui::frmEditor* w : DocumentWindows(app))
                if (w->caption() == caption) base::tryStep([&] { w->txtEditor.SetFocus(); });
        } else if (name.compare(0, 13, "miRecentFiles") == 0) {
            OpenFile(app, tool.caption());
        } else if (name.compare(0, 13, "miApplication") == 0) {
            // A path that comes back is stored as the tool's description, which is what the next
            // click passes in. An empty result leaves the tool as it was.
            const std::string path = gsRunApplication(app, tool.description(), "");
            if (!path.empty()) {
                tool.setDescription(path);
                tool.setToolTipText(path);
                tool.setCaption(path);
            }
        } else if (name.compare(0, 15, "miToolbarConfig") == 0) {
            ProcessCommand("miToolbarConfig", LayoutNameOf(tool));
        } else if (name.compare(0, 10, "miHotStuff") == 0) {
            // The number in the name is moved up by 300: "miHotStuff7" sends "307".
            ProcessCommand("miHotStuff", std::to_string(300 + static_cast<int>(base::Val(name.substr(10)))));
        } else {
            ProcessCommand(name);
        }
    });
}

void frmMain::InsertAnimatedIcon(bar::Tool& combo) {
    forms::RichTextBox* box = ActiveEditor(app);
    ui::frmEditor* doc = ActiveDocument(app);
    // Both are needed: the box receives the tag, and the document's caption is the base from which
    // the picture's relative path is worked out.
    if (!box || !doc) return;
    box->setSelText("<IMG SRC=" +
                    RelativeSrcPath(app, app.modMain.gsAppPath + "AniGifs/" + combo.text(), doc->caption()) + ">");
    if (app.modMain.gbHighlightTags) ProcessCommand("miRefreshTags");
}

void frmMain::ActiveBar1_ComboSelChange(bar::Tool& tool) {
    // Up and Down set this flag in ActiveBar1_KeyDown, so stepping through a list inserts nothing.
    // One change uses the flag up; the next one acts normally.
    if (bComboChanging) {
        bComboChanging = false;
        return;
    }
    const std::string& name = tool.name();
    base::tryStep([&] {
        if (name == "miFonts") {
            ProcessCommand("miFonts", tool.text());
        } else if (name == "miTagsCombo") {
            if (IsEditorActive(app)) InsertTag(app, tool.text());
        } else if (name == "miAniIcons") {
            InsertAnimatedIcon(tool);
        }
    });
    // Only these three combos hand the focus back to the editor. The bar has to let go of it
    // before the box can take it, and this happens even when the insertion failed.
    if (name != "miFonts" && name != "miTagsCombo" && name != "miAniIcons") return;
    base::tryStep([&] { ActiveBar1.ReleaseFocus(); });
    base::tryStep([&] {
        if (forms::RichTextBox* box = ActiveEditor(app)) box->SetFocus();
    });
}

void frmMain::ActiveBar1_KeyDown(int& keyCode, int /*shift*/) {
    // Set before the selection change that the key causes, which ActiveBar1_ComboSelChange then
    // swallows.
    if (keyCode == forms::key::Up || keyCode == forms::key::Down) bComboChanging = true;
    bar::Tool* tool = ActiveBar1.focusedTool();
    // Return carries out what the arrow keys passed over, using the text now in the focused combo.
    if (!tool || keyCode != forms::key::Return) return;
    base::tryStep([&] {
        const std::string& name = tool->name();
        if (name == "miTagsCombo") {
            if (!IsEditorActive(app)) return;
            InsertLibraryTag(app, tool->text());
            if (app.modMain.gbHighlightTags) ProcessCommand("miRefreshTags");
        } else if (name == "miAniIcons") {
            InsertAnimatedIcon(*tool);
        } else if (name == "miFonts") {
            ProcessCommand("miFonts", tool->text());
        }
    });
}

void frmMain::ActiveBar1_BandOpen(bar::Band& band) {
    // Asked once per opening, so the tools of the band are enabled by the state at that moment.
    const bool document = IsEditorActive(app);
    base::tryStep([&] {
        const std::string& n = band.name();
        if (n == "mnuFile") {
            EnableFileTools(app, document);
        } else if (n == "mnuEdit") {
            // With the focus in the preview box the edit tools are set as if no document were
            // active, even when one is open.
            if (activeControl() == &txtPreview) UpdateEditTools(app, false, false);
            else UpdateEditTools(app, document, true);
        } else if (n == "mnuTags") {
            EnableTagTools(app, document);
        } else if (n == "mnuTools") {
            EnableToolsMenu(app, document);
        } else if (n == "mnuWindow") {
            BuildWindowMenu(app);
        } else if (n == "mnuHelp") {
            EnableHelpTools(app, document);
        } else if (n == "mnuScripts") {
            EnableScriptTools(app, document);
        } else if (n == "mnuToolbars") {
            BuildToolbarsMenu(app);
        }
    });
}

void frmMain::ActiveBar1_MenuItemEnter(bar::Tool& tool) {
    // For an application tool that has been run, the description is the path stored by
    // ActiveBar1_Click.
    base::tryStep([&] { lblStatus(0).setCaption(tool.description()); });
}

void frmMain::ActiveBar1_MenuItemExit(bar::Tool&) {
    base::tryStep([&] { lblStatus(0).setCaption(""); });
}

// One tick after "Open in New Window": the timer stops and the chosen script opens.
void frmMain::tmrEvent_Timer() {
    // Stopped first, so the script opens once even if opening it takes longer than the interval or
    // fails.
    tmrEvent.setEnabled(false);
    OpenScriptInNewWindow(app);
}

// The preview box's own pop-up of the bar in place of the box's built-in menu.
void frmMain::txtPreview_MouseDown(int button) {
    if (button != forms::mouse::Right) return;
    base::tryStep([&] {
        txtPreview.setEnabled(false);
        txtPreview.setEnabled(true);
        // The focus comes last, since a disabled box cannot take it; ActiveBar1_BandOpen also goes
        // by this focus when the Edit menu opens.
        txtPreview.SetFocus();
    });
    // A step of its own, so the pop-up still appears when the focus could not be set.
    base::tryStep([&] { ActiveBar1.band("mnuPrintPrevWinPopup").PopupMenu(); });
}

} // namespace tessaly::ui
