#pragma once
// The form builders: Form Maker (FormElement), which writes the FORM start tag on its first page
// and any number of form elements on its second, and Form Elements (FormStuff), the second page
// alone for the one element type the forms tool page chose. Each piece is written into the
// active document the moment its button is pressed; neither takes an undo copy.
#include <string>
#include "forms/runtime.h"

namespace ardentine {
class App;

namespace ui {

// The element page both dialogs share: the attribute rows with their markers, the form text, the
// samples of "Preview/Example", the writer and the SELECT option buttons.
class FormElementPage : public forms::Form {
public:
    // `elementsOnly`: the Form Elements flavour (its own differences in writing and checking).
    FormElementPage(App& app, const char* formName, bool elementsOnly, const char* checkedName);
    App& app;
    const bool elementsOnly;

    forms::Panel Picture2{this, "Picture2"};            // the element page
    forms::Label Label2{this, "Label2"};                // caption of the form text
    forms::TextBox Text1{this, "Text1"};
    forms::Frame Frame1{this, "Frame1"};                // "Attributes:"
    // Each box after its row caption, so the caption names it.
    forms::Label Label17{this, "Label17"};              // "Name:"
    forms::TextBox Nametxt{this, "Nametxt"};
    forms::Label Label18{this, "Label18"};              // "Value:"
    forms::TextBox Value{this, "Value"};
    forms::CheckBox Check3{this, "Check3"};             // "Multiple:", in the Value row
    forms::Label Label19{this, "Label19"};              // "Size:"
    forms::TextBox Size{this, "Size"};
    forms::Label Label20{this, "Label20"};              // "Maxlength:" / "Option:"
    forms::TextBox Maxlength{this, "Maxlength"};        // also the text of an option
    forms::Label Label21{this, "Label21"};              // "Checked:" / "Selected:"
    forms::CheckBox checkBox;                           // CHECKED, also SELECTED
    forms::Label Label22{this, "Label22"};              // "Src:" / "Value:"
    forms::TextBox Src{this, "Src"};                    // also the VALUE of an option
    forms::Label Label14{this, "Label14"};              // "Rows:"
    forms::TextBox Text4{this, "Text4"};
    forms::Label Label15{this, "Label15"};              // "Columns:"
    forms::TextBox Text5{this, "Text5"};
    forms::Line Line1{this, "Line1"};                   // divides a SELECT from its options
    forms::ControlArray<forms::Label> Label9{this, "Label9"};     // "Required" markers
    forms::ControlArray<forms::Label> Label10{this, "Label10"};   // "Optional" markers
    forms::Frame Frame2{this, "Frame2"};                // "Preview/Example"
    forms::Label Label3{this, "Label3"};
    forms::TextBox Text3{this, "Text3"};
    forms::Label Label16{this, "Label16"};
    forms::TextBox Text6{this, "Text6"};
    forms::Label Label12{this, "Label12"};
    forms::ComboBox Combo2{this, "Combo2"};
    forms::CheckBox Check1{this, "Check1"};
    forms::CheckBox Check2{this, "Check2"};
    forms::OptionButton Option1{this, "Option1"};
    forms::OptionButton Option2{this, "Option2"};
    forms::CommandButton Command5{this, "Command5"};
    forms::Label Label13{this, "Label13"};
    forms::CommandButton Command3{this, "Command3"};    // the element writer
    forms::CommandButton Command6{this, "Command6"};    // "Insert &Option"
    forms::CommandButton Command7{this, "Command7"};    // "Done with &Select"
    forms::CommandButton Command2{this, "Command2"};    // "&Done with Form" / "&Done"
    forms::CommandButton Command1{this, "Command1"};    // "&Cancel"
    forms::SSCommand SSCommand1{this, "SSCommand1"};    // help

    // Hides every field and sample, then shows those of the type ("" shows none).
    void ChooseType(const std::string& type);
    // The element writer, the option writer and the end of a SELECT.
    void WriteElement();
    void WriteOption();
    void EndSelect();
    // The type being written: the list's choice or the preset.
    virtual std::string chosenType() const = 0;

protected:
    // Lays out the element page at `top` inside the form, `typeRow` pixels of room above the form text.
    void layOutPage(int top, int typeRowHeight);
    void clearBoxes();

private:
    bool checkRequired(const std::string& type);
};

class FormElement : public FormElementPage {
public:
    explicit FormElement(App& app);
    forms::CheckBox& CheckedVal = checkBox;
    // Page 1.
    forms::Panel Picture1{this, "Picture1"};
    forms::Frame Frame3{this, "Frame3"};                // "Form Method:"
    forms::OptionButton Option3{this, "Option3"};       // GET
    forms::OptionButton Option4{this, "Option4"};       // POST
    forms::Label Label5{this, "Label5"};
    forms::TextBox Text2{this, "Text2"};                // the action
    forms::CheckBox Check4{this, "Check4"};             // the ready-made mail script
    forms::Label Label6{this, "Label6"};
    forms::TextBox Text7{this, "Text7"};                // the e-mail address
    forms::CommandButton Command4{this, "Command4"};    // "&Next >>"
    // Page 2's type list.
    forms::Label Label4{this, "Label4"};
    forms::ComboBox Combo1{this, "Combo1"};

    void Form_Load();
    void Next();
    void DoneWithForm();
    void Form_DblClick();
    std::string chosenType() const override;
};

class FormStuff : public FormElementPage {
public:
    explicit FormStuff(App& app);
    forms::CheckBox& checked = checkBox;
    void Form_Load();
    std::string chosenType() const override;
};

forms::FormRef<FormElement> FormElementRef(App& app);
forms::FormRef<FormStuff> FormStuffRef(App& app);

} // namespace ui
} // namespace ardentine
