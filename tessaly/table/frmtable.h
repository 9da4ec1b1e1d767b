#pragma once
// The table builder: rows and columns from two spinners, the table's attributes, and for any
// block of cells chosen in a grid their attributes and content; the second tab shows the HTML,
// rebuilt by a timer while the user works; "Cool!" puts it into the active document.
#include <string>
#include <vector>
#include "forms/runtime.h"
#include "tessaly/controls/usercontrols.h"

namespace tessaly {
class App;
namespace ui {

class frmTable : public forms::Form {
public:
    explicit frmTable(App& app);
    App& app;

    // One cell's record; rows 0..200 and columns 0..50 are kept while the dialog is open.
    struct Cell { std::string alignment, background, border, attributes, content; };
    enum Field { Alignment = 0, Background = 1, Border = 2, Attributes = 3, Content = 4 };
    static constexpr int StoreRows = 201, StoreCols = 51;
    Cell& cell(int row, int col) { return cells_[static_cast<std::size_t>(row) * StoreCols + col]; }

    forms::Label lblRows{this, "lblRows"};
    forms::Label lblCols{this, "lblCols"};
    forms::ControlArray<controls::Spin> spnSpin{this, "spnSpin"};
    forms::SSTab SSTab1{this, "SSTab1"};
    forms::Label lblGrid{this, "lblGrid"};
    forms::Grid grdTable{this, "grdTable"};
    forms::CheckBox chkRefresh{this, "chkRefresh"};
    forms::Label lblPreview{this, "lblPreview"};
    forms::RichTextBox txtHTMLPreview{this, "txtHTMLPreview"};
    controls::BevelContainer bvcTable{this, "bvcTable"};
    forms::Label lblTable{this, "lblTable"};
    controls::BevelContainer bvcCell{this, "bvcCell"};
    forms::Label lblCell{this, "lblCell"};
    forms::ControlArray<forms::Label> lblCaption{this, "lblCaption"};
    forms::ComboBox cboAlign{this, "cboAlign"};
    forms::ControlArray<forms::TextBox> txtColor{this, "txtColor"};
    forms::ControlArray<forms::PictureBox> picColor{this, "picColor"};
    forms::ControlArray<forms::CommandButton> cmdColor{this, "cmdColor"};
    forms::Label lblAttribute{this, "lblAttribute"};
    forms::TextBox txtAttribute{this, "txtAttribute"};
    forms::Label lblText{this, "lblText"};
    forms::TextBox txtText{this, "txtText"};
    forms::CommandButton cmdImage{this, "cmdImage"};
    forms::Label lblHint{this, "lblHint"};
    forms::ControlArray<forms::CommandButton> cmdAction{this, "cmdAction"};
    forms::Timer Timer1{this, "Timer1"};

    bool dirty = false;

    // Shows the dialog modally; its spinners' show-time changes size the grid.
    void ShowModal();
    void BuildTableHtml();
    std::string BuildCellAttributes(int row, int col);
    void ApplyCellField(int field);

    void Form_Load();
    void Form_Unload(int& cancel);
    void spnSpin_Change(int index);
    void grdTable_SelChange();
    void cmdColor_Click(int index);
    void cmdAction_Click(int index);
    void cmdImage_Click();
    void SSTab1_Click();
    void Timer1_Timer();

private:
    std::vector<Cell> cells_;
};

} // namespace ui

// "miTable" and the moniker "table": the table builder on the active document.
void ShowTableBuilder(App& app);

} // namespace tessaly
