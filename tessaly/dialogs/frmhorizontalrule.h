#pragma once
// "Insert Horizontal Rule": alignment, width in percent or pixels, thickness and shading of one
// HR tag, with a drawn example of the rule.
#include <string>
#include "forms/runtime.h"

namespace tessaly {
class App;
namespace ui {

class frmHorizontalRule : public forms::Form {
public:
    explicit frmHorizontalRule(App& app);
    App& app;

    forms::Frame fraExample{this, "fraExample"};
    forms::PictureBox picHR{this, "picHR"};
    forms::Frame fraAttributes{this, "fraAttributes"};
    // Each box follows its label, so a screen reader names it by the label; the pixel box,
    // which takes the percent list's place, has a label of its own shown with it.
    forms::Label lblAlignment{this, "lblAlignment"};
    forms::ComboBox cboAlignment{this, "cboAlignment"};
    forms::Label lblWidth{this, "lblWidth"};
    forms::ComboBox cboWidth{this, "cboWidth"};
    forms::Label lblWidthPixels{this, "lblWidthPixels"};
    forms::TextBox txtWidth{this, "txtWidth"};
    forms::Frame fraWidthUnit{this, "fraWidthUnit"};
    forms::ControlArray<forms::OptionButton> optAlign{this, "optAlign"};
    forms::Label lblShading{this, "lblShading"};
    forms::Frame fraShading{this, "fraShading"};
    forms::ControlArray<forms::OptionButton> optShading{this, "optShading"};
    forms::Label lblThickness{this, "lblThickness"};
    forms::ComboBox cboThickness{this, "cboThickness"};
    forms::ControlArray<forms::CommandButton> cmdAction{this, "cmdAction"};

    // The tag the choices make, kept until it is inserted.
    std::string sRuleTag;
    void BuildRuleTag();
    // Sizes and places the example rule by the choices, then draws it.
    void UpdateRulePreview();
    // Draws the example rule: solid black without shading, else a raised bar.
    void PaintRule();

    void Form_Load();
    void Form_Unload(int& cancel);
    void cmdAction_Click(int index);
    void optAlign_Click(int index);
};

} // namespace ui
} // namespace tessaly
