#pragma once
// The form designer: the user lists the fields of an HTML form (type, name, label) and gets back
// the FORM element, its ACTION naming the CGI script when one was given.
#include <string>
#include <vector>
#include "forms/runtime.h"

namespace tessaly {
class App;

// One field of the form being designed.
struct FormField {
    int type = 0;   // an index of FormFieldTypes()
    std::string name, label;
};
// "Text box", "Password", "Check box", "Radio button", "List", "Text area", "Submit button",
// "Reset button".
const std::vector<std::string>& FormFieldTypes();
// The FORM element, lines ended by CR LF; names and labels keep their text, a double quote in
// them written as "&quot;".
std::string BuildFormHtml(const std::string& action, const std::vector<FormField>& fields);
// The ACTION for a script of the CGI list ("" when none).
std::string ScriptAction(const std::string& script);

namespace ui {

class frmFormDesigner : public forms::Form {
public:
    explicit frmFormDesigner(App& app);
    App& app;

    forms::Label lblType{this, "lblType"};
    forms::ComboBox cboType{this, "cboType"};
    forms::Label lblName{this, "lblName"};
    forms::TextBox txtName{this, "txtName"};
    forms::Label lblLabel{this, "lblLabel"};
    forms::TextBox txtLabel{this, "txtLabel"};
    forms::CommandButton cmdAdd{this, "cmdAdd"};
    forms::Label lblFields{this, "lblFields"};
    forms::ListBox lstFields{this, "lstFields"};
    forms::CommandButton cmdRemove{this, "cmdRemove"};
    forms::Label lblAction{this, "lblAction"};
    forms::TextBox txtAction{this, "txtAction"};
    forms::ControlArray<forms::CommandButton> cmdAction{this, "cmdAction"};

    // The one call of the designer: shows it modally for the script (a file name or ""); true
    // with the FORM element in `html` when the user accepted.
    bool Design(const std::string& script, std::string& html);

    const std::vector<FormField>& fields() const { return fields_; }

    void Form_Load();
    void Form_Unload(int& cancel);
    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdAction_Click(int index);
    void lstFields_KeyDown(int& keyCode, int shift);

private:
    std::vector<FormField> fields_;
    bool accepted_ = false;
};

} // namespace ui
} // namespace tessaly
