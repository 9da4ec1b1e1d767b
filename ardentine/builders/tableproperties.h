/*
 * Declares the dialog that gathers a table's size and table-wide attributes before its cells are
 * edited. One form object holds the controls of both presentations, and the wizard flag, set at
 * load, decides which of them Finish reads through the private Fields view. The handlers that take
 * a wizardForm argument work on either set of controls, so a change to one presentation usually
 * needs its counterpart in the other.
 */
#pragma once
// Table Properties (TableSizeForm): the table's size and its table-wide attributes, asked in a
// four-step wizard or on one page, handed on to the Table Maker as finished attribute texts.
#include "forms/runtime.h"

namespace ardentine {
class App;

namespace ui {

// The form keeps no results of its own: the finished texts go into app.tables, which the Table
// Maker uses after this form is gone.
class TableSizeForm : public forms::Form {
public:
    // Builds and wires both presentations; the choice between them waits for Form_Load.
    explicit TableSizeForm(App& app);
    // Held by reference, so the App must outlive the form.
    App& app;
    // True while the wizard is shown, false for the one page (chosen at every load).
    bool wizard = true;
    // The wizard step last shown, 1 to 4, written by showStep. The one page does not touch it.
    int step = 1;

    // --- the wizard
    forms::Label Label24{this, "Label24"};   // step title
    forms::Label Label25{this, "Label25"};   // note under the title
    forms::Panel Picture1{this, "Picture1"};
    forms::Label Label1{this, "Label1"};
    forms::Frame Frame1{this, "Frame1"};     // "Example"
    forms::PictureBox Picture6{this, "Picture6"}; // the example picture
    forms::Label Label2{this, "Label2"};
    // Rows; Finish refuses a count that TableCountFromBox does not accept.
    forms::TextBox Text9{this, "Text9"};
    forms::Label Label3{this, "Label3"};
    forms::TextBox Text10{this, "Text10"};
    forms::Panel Picture2{this, "Picture2"};
    forms::Frame Frame2{this, "Frame2"};
    forms::Label Label4{this, "Label4"};
    // Caption text; while it is empty, Option1 and Option2 are disabled.
    forms::TextBox Text1{this, "Text1"};
    forms::OptionButton Option1{this, "Option1"};
    forms::OptionButton Option2{this, "Option2"};
    forms::Label Label5{this, "Label5"};
    forms::CheckBox Check1{this, "Check1"};
    forms::Label Label6{this, "Label6"};
    // Border size, usable only while Check1 is ticked; left empty, it gives a BORDER without a
    // number.
    forms::ComboBox Combo1{this, "Combo1"};
    forms::Panel Picture3{this, "Picture3"};
    forms::Frame Frame3{this, "Frame3"};
    forms::Label Label7{this, "Label7"};
    // Table width, with Combo4 below for the height; an empty text omits the attribute.
    forms::ComboBox Combo3{this, "Combo3"};
    forms::Label Label8{this, "Label8"};
    forms::ComboBox Combo4{this, "Combo4"};
    forms::Label Label9{this, "Label9"};
    forms::TextBox Text2{this, "Text2"};
    forms::Label Label10{this, "Label10"};
    forms::TextBox Text3{this, "Text3"};
    forms::Panel Picture4{this, "Picture4"};
    forms::Label Label11{this, "Label11"};
    forms::Frame Frame4{this, "Frame4"};
    forms::Label Label12{this, "Label12"};   // "Pick"
    forms::Label Label13{this, "Label13"};
    // Background colour, the one colour that does not depend on the border box. Finish adds the
    // "#" and the quotes itself.
    forms::TextBox Text4{this, "Text4"};
    forms::Label Label15{this, "Label15"};
    forms::Label Label14{this, "Label14"};
    forms::TextBox Text5{this, "Text5"};
    forms::Label Label16{this, "Label16"};
    forms::Label Label19{this, "Label19"};
    forms::TextBox Text7{this, "Text7"};
    forms::Label Label17{this, "Label17"};
    forms::Label Label20{this, "Label20"};
    forms::TextBox Text8{this, "Text8"};
    forms::Label Label18{this, "Label18"};
    forms::Label Label21{this, "Label21"};   // "* Only supported by Internet Explorer"
    // Previous and Next of steps 1 to 4; Command1 is step 4's Next (Finish).
    forms::CommandButton Command3{this, "Command3"}, Command4{this, "Command4"};
    forms::CommandButton Command5{this, "Command5"}, Command6{this, "Command6"};
    forms::CommandButton Command7{this, "Command7"}, Command8{this, "Command8"};
    // Command2 goes back to step 3, while Command1 ends the wizard through Finish.
    forms::CommandButton Command2{this, "Command2"}, Command1{this, "Command1"};

    // --- the one page
    forms::Panel Picture5{this, "Picture5"};
    forms::Label Label26{this, "Label26"};
    forms::Label Label27{this, "Label27"};
    // Rows; the columns are in Text11, so the numbers run against the screen order.
    forms::TextBox Text12{this, "Text12"};
    forms::Label Label28{this, "Label28"};
    forms::TextBox Text11{this, "Text11"};
    forms::Frame Frame5{this, "Frame5"};
    forms::TextBox Text16{this, "Text16"};
    forms::OptionButton Option3{this, "Option3"};
    forms::OptionButton Option4{this, "Option4"};
    forms::CheckBox Check2{this, "Check2"};
    forms::Label Label29{this, "Label29"};
    // Border size as free text, where the wizard offers a list from 1 to 10.
    forms::TextBox Text13{this, "Text13"};
    forms::Label Label30{this, "Label30"};
    forms::TextBox Text14{this, "Text14"};
    forms::Label Label31{this, "Label31"};
    forms::TextBox Text15{this, "Text15"};
    forms::Label Label32{this, "Label32"};
    forms::ComboBox Combo5{this, "Combo5"};
    forms::Label Label33{this, "Label33"};
    forms::ComboBox Combo2{this, "Combo2"};
    forms::Frame Frame6{this, "Frame6"};
    forms::Label Label34{this, "Label34"};   // "Pick"
    forms::Label Label39{this, "Label39"};
    // Background colour, written bare by Finish, without quotes or "#".
    forms::TextBox Text17{this, "Text17"};
    forms::Label Label35{this, "Label35"};
    forms::Label Label40{this, "Label40"};
    forms::TextBox Text18{this, "Text18"};
    forms::Label Label36{this, "Label36"};
    forms::Label Label41{this, "Label41"};
    forms::TextBox Text19{this, "Text19"};
    forms::Label Label37{this, "Label37"};
    forms::Label Label42{this, "Label42"};
    forms::TextBox Text20{this, "Text20"};
    forms::Label Label38{this, "Label38"};
    // Runs the same Finish as the wizard's last button.
    forms::CommandButton Command9{this, "Command9"};
    forms::CommandButton Command10{this, "Command10"};

    void Form_Load();
    // n must be 1 to 4; the step's first input gets the focus once the form is visible.
    void showStep(int n);
    // Leaves the form open when a count is refused; otherwise stores the attributes, unloads and
    // opens the Table Maker.
    void Finish();

private:
    // Defined in the source file; it holds references to this form's controls, so it must not
    // outlive the form.
    struct Fields;
    Fields fields();
    // True selects the wizard's controls and false the one page's; Form_Load calls it for both.
    void borderClick(bool wizardForm);
    void captionChange(bool wizardForm);
    // The box and the swatch must belong to the same colour row.
    void swatchClick(forms::TextBox& box, forms::Label& swatch);
};

forms::FormRef<TableSizeForm> TableSizeFormRef(App& app);

} // namespace ui
} // namespace ardentine
