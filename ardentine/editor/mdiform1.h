#pragma once
// The main window: the multiple-document frame with its two-row tool bar, the six tab pages of
// tag buttons, the file panel on the right and the status bar. Start-up and shut-down run in its
// Load and Unload.
#include <array>
#include "forms/runtime.h"

namespace ardentine {
class App;
namespace ui {

class MDIForm1 : public forms::MDIForm {
public:
    explicit MDIForm1(App& app);
    App& app;

    // --- the tool bar
    forms::PictureBox Picture1{this, "Picture1"};
    // Row 1.
    forms::SSCommand SSCommand13{this, "SSCommand13"};   // New
    forms::SSCommand SSCommand14{this, "SSCommand14"};   // Open
    forms::SSCommand SSCommand16{this, "SSCommand16"};   // Save
    forms::SSCommand SSCommand15{this, "SSCommand15"};   // Print
    forms::SSCommand SSCommand11{this, "SSCommand11"};   // Cut
    forms::SSCommand SSCommand10{this, "SSCommand10"};   // Copy
    forms::SSCommand SSCommand12{this, "SSCommand12"};   // Paste
    forms::SSCommand SSCommand28{this, "SSCommand28"};   // hidden: focus back to the editor
    forms::SSCommand SSCommand40{this, "SSCommand40"};   // FTP client
    forms::SSCommand SSCommand41{this, "SSCommand41"};   // graphics program
    forms::SSCommand SSCommand42{this, "SSCommand42"};   // colour picker
    // Row 2.
    forms::SSCommand SSCommand32{this, "SSCommand32"};   // Page Properties
    forms::SSCommand SSCommand18{this, "SSCommand18"};   // HyperLink
    forms::SSCommand SSCommand19{this, "SSCommand19"};   // Image
    forms::SSCommand SSCommand20{this, "SSCommand20"};   // Anchor
    forms::SSCommand SSCommand39{this, "SSCommand39"};   // Frame Maker
    forms::SSCommand SSCommand24{this, "SSCommand24"};   // first browser
    forms::SSCommand SSCommand27{this, "SSCommand27"};   // second browser
    forms::SSCommand SSCommand38{this, "SSCommand38"};   // Refresh Tag Colors

    forms::TabStrip TabStrip1{this, "TabStrip1"};
    // The six tab pages, index = tab number - 1.
    forms::ControlArray<forms::PictureBox> Picture4{this, "Picture4"};
    // Page "Character".
    forms::SSCommand SSCommand7{this, "SSCommand7"};
    forms::SSCommand SSCommand8{this, "SSCommand8"};
    forms::SSCommand SSCommand9{this, "SSCommand9"};
    forms::SSCommand SSCommand37{this, "SSCommand37"};
    forms::SSCommand SSCommand1{this, "SSCommand1"};
    forms::SSCommand SSCommand2{this, "SSCommand2"};
    forms::SSCommand SSCommand3{this, "SSCommand3"};
    forms::SSCommand SSCommand4{this, "SSCommand4"};
    forms::SSCommand SSCommand5{this, "SSCommand5"};
    forms::SSCommand SSCommand6{this, "SSCommand6"};
    // Page "Paragraph".
    forms::SSCommand SSCommand29{this, "SSCommand29"};
    forms::SSCommand SSCommand30{this, "SSCommand30"};
    forms::SSCommand SSCommand23{this, "SSCommand23"};
    forms::SSCommand SSCommand33{this, "SSCommand33"};
    forms::SSCommand SSCommand34{this, "SSCommand34"};
    forms::SSCommand SSCommand35{this, "SSCommand35"};
    forms::SSCommand SSCommand36{this, "SSCommand36"};
    forms::SSCommand SSCommand31{this, "SSCommand31"};
    // Page "Tables", "Forms", "Lists".
    forms::ControlArray<forms::SSCommand> SSCommand25{this, "SSCommand25"};
    forms::ControlArray<forms::SSCommand> SSCommand26{this, "SSCommand26"};
    forms::SSCommand SSCommand17{this, "SSCommand17"};
    forms::SSCommand SSCommand21{this, "SSCommand21"};
    forms::ControlArray<forms::SSCommand> SSCommand22{this, "SSCommand22"};
    // Page "Custom": the five user-defined buttons.
    forms::ControlArray<forms::CommandButton> Command1{this, "Command1"};
    // The design-time elements of the arrays above, made here so that the tip box below is
    // created after the pages and drawn over them.
    bool designArraysLoaded_ = loadDesignArrays();

    forms::TextBox txtToolTip{this, "txtToolTip"};
    forms::Timer Timer1{this, "Timer1"};
    forms::TextBox Text1{this, "Text1"};                  // the DDE client of the browser preview
    forms::CommonDialog CommonDialog1{this, "CommonDialog1"};

    // --- the file panel
    forms::PictureBox Picture3{this, "Picture3"};
    forms::DriveListBox Drive1{this, "Drive1"};
    forms::DirListBox Dir1{this, "Dir1"};
    forms::FileListBox File1{this, "File1"};
    forms::Label Label1{this, "Label1"};                  // the drag token of a dragged file

    // --- the status bar
    forms::PictureBox Picture2{this, "Picture2"};
    forms::SSPanel Panel3D2{this, "Panel3D2"};            // help and hints
    forms::SSPanel Panel3D3{this, "Panel3D3"};            // clock
    forms::SSPanel Panel3D6{this, "Panel3D6"};            // length of the document
    forms::SSPanel SSPanel1{this, "SSPanel1"};            // line of the caret

    // --- menus (shown while no document window is active)
    forms::Menu& mnuFile = addMenu("mnuFile", "&File");
    forms::Menu& mnuNewFile = mnuFile.add("mnuNewFile", "&New...");
    forms::Menu& FileOpen = mnuFile.add("FileOpen", "&Open...");
    std::array<forms::Menu*, 5> mnuRecentFile = recentFileItems(mnuFile);
    forms::Menu& sepFile1 = mnuFile.add("sepFile1", "-");
    forms::Menu& mnuFileExit = mnuFile.add("mnuFileExit", "E&xit");
    forms::Menu& mnuView = addMenu("mnuView", "&View");
    forms::Menu& mnuPrefs = mnuView.add("mnuPrefs", "&Preferences...");
    forms::Menu& mnuHelp = addMenu("mnuHelp", "&Help");
    forms::Menu& Help = mnuHelp.add("Help", "&Contents...");
    forms::Menu& sepHelp1 = mnuHelp.add("sepHelp1", "-");
    forms::Menu& mnuWebWiz = mnuHelp.add("mnuWebWiz", "&Web Wizard...");
    forms::Menu& mnuTutorial = mnuHelp.add("mnuTutorial", "&Tutorial...");
    forms::Menu& sepHelp2 = mnuHelp.add("sepHelp2", "-");
    forms::Menu& About = mnuHelp.add("About", "&About...");

    // The button last moved over (tip code 1 to 59); 0 at start, never reset.
    int HoverCode = 0;

    // --- handlers
    void MDIForm_Load();
    void MDIForm_Unload(int& cancel);
    void MDIForm_Resize();
    void mnuFileExit_Click();
    void Help_Click();
    void mnuWebWiz_Click();
    void mnuTutorial_Click();
    void About_Click();
    void SSCommand13_Click();       // New
    void SSCommand39_Click();       // Frame Maker
    void SSCommand28_Click();
    void ClipboardButton_Click(int which);   // 0 cut, 1 copy, 2 paste
    void TabStrip1_Click();
    void Drive1_Change();
    void Dir1_Change();
    void File1_DblClick();
    void File1_MouseDown(int button, int shift, int x, int y);
    void Picture3_Resize();
    void Timer1_Timer();
    // Tool-bar tips.
    void ShowToolbarTip();
    void HideToolbarTip();
    void HoverButton(int code);

    // The normal (not minimized or maximized) bounds, stored at shut-down.
    struct Bounds { int left = 0, top = 0, width = 0, height = 0; };
    Bounds normalBounds() const { return normal_; }
    // The focus to the tool bar and back to the active editor, as the buttons do after a command.
    void focusBackToEditor();

private:
    bool loadDesignArrays();
    void layOutDesign();
    void layOutBars();
    void wireTips();
    void rememberNormalBounds();
    int barsWidth() const;   // what the tool bar and status bar need (twips)
    static std::array<forms::Menu*, 5> recentFileItems(forms::Menu& file);
    Bounds normal_;
};

} // namespace ui
} // namespace ardentine
