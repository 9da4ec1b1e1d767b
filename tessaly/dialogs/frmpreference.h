#pragma once
// "Preferences": the settings of the program on four pages. The browse buttons only fill their
// boxes; "Cool!" copies everything back and applies it at once, "No Way!" changes nothing. Only
// the reset of the dialog positions takes effect as soon as it is answered.
#include "forms/runtime.h"
#include "tessaly/controls/usercontrols.h"

namespace tessaly {
class App;

// "miPreferences": the dialog, modally.
void ShowPreferences(App& app);

namespace ui {

class frmPreference : public forms::Form {
public:
    explicit frmPreference(App& app);
    App& app;

    static constexpr int ApplicationRows = 5;

    forms::SSTab SSTab1{this, "SSTab1"};

    // "General"
    forms::Frame Frame1{this, "Frame1"};
    forms::CheckBox chkWordWrap{this, "chkWordWrap"};
    forms::CheckBox chkHighlightTags{this, "chkHighlightTags"};
    forms::CheckBox chkSaveToolbar{this, "chkSaveToolbar"};
    forms::CheckBox chkQuickStart{this, "chkQuickStart"};
    forms::Label Label1{this, "Label1"};
    controls::Spin Spin1{this, "Spin1"};
    forms::CommandButton cmdDlgReset{this, "cmdDlgReset"};
    forms::Frame Frame3{this, "Frame3"};
    // A screen reader names a box by the label in front of it; this one is not shown (the
    // frame's caption says it on screen).
    forms::Label lblStartUpDirectory{this, "lblStartUpDirectory"};
    forms::TextBox txtStartUpDirectory{this, "txtStartUpDirectory"};

    // "Testing" and "Appearance". The labels Label(0) to Label(9) are declared one by one so
    // that each stands in front of the box it names.
    forms::Label Label0{this, "Label", 0};
    forms::TextBox txtWebBrowser{this, "txtWebBrowser"};
    forms::CommandButton cmdWebBrowser{this, "cmdWebBrowser"};
    forms::ControlArray<forms::OptionButton> optAutoSave{this, "optAutoSave"};
    forms::Label Label1_{this, "Label", 1};
    forms::TextBox txtImage{this, "txtImage"};
    forms::CommandButton cmdBackground{this, "cmdBackground"};
    forms::Label Label2_{this, "Label", 2};
    forms::TextBox txtColor{this, "txtColor"};
    forms::CommandButton cmdColor{this, "cmdColor"};
    forms::CheckBox chkShowColorOnly{this, "chkShowColorOnly"};
    forms::CheckBox chkDefaultImage{this, "chkDefaultImage"};

    // "Applications": the headings, the row numbers, the two companion programs, then one row
    // per application tool, each box after a label not shown that names it for a screen reader
    // (on screen the headings above the column do).
    forms::Label Label3{this, "Label", 3};
    forms::Label Label4{this, "Label", 4};
    forms::Label Label5{this, "Label", 5};
    forms::Label Label6{this, "Label", 6};
    forms::Label Label7{this, "Label", 7};
    forms::Label Label8{this, "Label", 8};
    forms::Label Label9{this, "Label", 9};
    forms::Label Label2_0{this, "Label2", 0};
    forms::TextBox txtMapper{this, "txtMapper"};
    forms::Label Label2_1{this, "Label2", 1};
    forms::TextBox txtStyle{this, "txtStyle"};
    forms::ControlArray<forms::CommandButton> cmdExtras{this, "cmdExtras"};
    forms::ControlArray<forms::Label> lblSpoken{this, "lblSpoken"};
    forms::ControlArray<forms::TextBox> txtApplication{this, "txtApplication"};
    forms::ControlArray<forms::TextBox> txtDescription{this, "txtDescription"};
    forms::ControlArray<forms::CommandButton> cmdApplication{this, "cmdApplication"};

    forms::ControlArray<forms::CommandButton> cmdAction{this, "cmdAction"};

    void Form_Load();
    void Form_Unload(int& cancel);
    void cmdWebBrowser_Click();
    void cmdBackground_Click();
    void cmdColor_Click();
    void cmdApplication_Click(int index);
    void cmdExtras_Click(int index);
    void cmdDlgReset_Click();
    void cmdAction_Click(int index);

    // "Cool!": the dialog back into the settings variables, applied to the running program.
    void ApplyPreferences();

private:
    void build();
    forms::Label& rowNumber(int row);
    // A program picked for a box: it goes in only when it is a new one. True when it did.
    bool takeProgram(forms::TextBox& box, const std::string& title);
};

} // namespace ui
} // namespace tessaly
