#pragma once
// "Insert Font Tag": a face, a style, one of the seven HTML sizes, effects and a colour. The
// dialog only chooses; its caller reads the results and builds the FONT tag or the editor font.
#include <string>
#include "forms/runtime.h"

namespace tessaly {
class App;
namespace ui {

class frmFont : public forms::Form {
public:
    explicit frmFont(App& app);
    App& app;

    // Each list follows its label, so a screen reader names the list by it; the box above the
    // list only echoes the choice and is left out of the tab order.
    forms::Label lblFont{this, "lblFont"};
    forms::ListBox lstFont{this, "lstFont"};
    forms::TextBox txtFont{this, "txtFont"};
    forms::Label lblFontStyle{this, "lblFontStyle"};
    forms::ListBox lstFontStyle{this, "lstFontStyle"};
    forms::TextBox txtFontStyle{this, "txtFontStyle"};
    forms::Label lblFontSize{this, "lblFontSize"};
    forms::ListBox lstFontSize{this, "lstFontSize"};
    forms::TextBox txtFontSize{this, "txtFontSize"};
    forms::Frame fraEffects{this, "fraEffects"};
    forms::CheckBox chkStrikeThru{this, "chkStrikeThru"};
    forms::CheckBox chkUnderline{this, "chkUnderline"};
    forms::Frame fraColor{this, "fraColor"};
    forms::Label lblColor{this, "lblColor"};
    forms::Frame fraSample{this, "fraSample"};
    forms::PictureBox picSample{this, "picSample"};
    forms::Label lblSample{this, "lblSample"};
    forms::ControlArray<forms::CommandButton> cmdAction{this, "cmdAction"};

    // The results, read by the caller once the dialog returns.
    std::string pFontName;
    bool pFontBold = false;
    bool pFontItalic = false;
    bool pFontStrikeThru = false;
    bool pFontUnderLine = false;
    int pFontSize = 0;
    long pFontColor = -1;
    bool bCancel = false;

    // Applies the current choices to the sample and refreshes the results.
    void ShowFontPreview();
    // The editor-font command's variant: its own caption; only face and size can be chosen.
    void UseForEditorFont();

    void Form_Load();
    void Form_Unload(int& cancel);
    void cmdAction_Click(int index);
    void lstFont_Click();
    void lstFontStyle_Click();
    void lstFontSize_Click();
    // Backspace and Delete empty a box; nothing can be typed into one.
    void box_KeyDown(forms::TextBox& box, int& keyCode);
};

} // namespace ui
} // namespace tessaly
