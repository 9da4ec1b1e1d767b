#pragma once
// The Table Maker (HTMLTable): the table as a grid of cells, the cell text box, the per-cell
// properties stored for one cell or a selected block, the size boxes and the view-only row height
// and column width; Done writes the table into the document, Preview Table shows it in the browser.
#include <string>
#include "ardentine/builders/tablehtml.h"
#include "forms/runtime.h"

namespace ardentine {
class App;

namespace ui {

class HTMLTable : public forms::Form {
public:
    explicit HTMLTable(App& app);
    App& app;

    forms::Label Label7{this, "Label7"};     // "Change size of Table:"
    forms::Label Label8{this, "Label8"};
    forms::TextBox Text9{this, "Text9"};     // rows
    forms::Label Label9{this, "Label9"};
    forms::TextBox Text10{this, "Text10"};   // columns
    forms::Label Label10{this, "Label10"};
    forms::TextBox Text7{this, "Text7"};     // the current cell's text
    forms::Grid Grid1{this, "Grid1"};
    forms::ScrollBar VScroll1{this, "VScroll1", true};    // row height
    forms::Label Label25{this, "Label25"};
    forms::ScrollBar HScroll1{this, "HScroll1", false};   // column width

    forms::Label Label11{this, "Label11"};   // "Cell Properties"
    forms::Frame Frame1{this, "Frame1"};
    forms::Label Label12{this, "Label12"};
    forms::ComboBox Combo5{this, "Combo5"};  // column span
    forms::Label Label13{this, "Label13"};
    forms::ComboBox Combo6{this, "Combo6"};  // row span
    forms::Frame Frame2{this, "Frame2"};
    forms::Label Label14{this, "Label14"};
    forms::ComboBox Combo2{this, "Combo2"};  // horizontal alignment
    forms::Label Label15{this, "Label15"};
    forms::ComboBox Combo1{this, "Combo1"};  // vertical alignment

    forms::Frame Frame3{this, "Frame3"};     // "Cell Colors"
    forms::Label Label16{this, "Label16"};   // "Pick"
    forms::Label Label17{this, "Label17"};
    forms::TextBox Text1{this, "Text1"};     // background
    forms::Label Label6{this, "Label6"};
    forms::Label Label18{this, "Label18"};
    forms::TextBox Text2{this, "Text2"};     // border
    forms::Label Label5{this, "Label5"};
    forms::Label Label19{this, "Label19"};
    forms::TextBox Text3{this, "Text3"};     // light border
    forms::Label Label4{this, "Label4"};
    forms::Label Label20{this, "Label20"};
    forms::TextBox Text8{this, "Text8"};     // dark border
    forms::Label Label3{this, "Label3"};

    forms::CheckBox Check2{this, "Check2"};  // "Table Header"
    forms::CommandButton Command4{this, "Command4"};   // "&Insert Image..."

    forms::Frame Frame4{this, "Frame4"};     // "Font"
    forms::Label Label22{this, "Label22"};
    forms::ComboBox Combo3{this, "Combo3"};  // font name
    forms::Label Label23{this, "Label23"};
    forms::ComboBox Combo4{this, "Combo4"};  // font size
    forms::Label Label24{this, "Label24"};
    forms::TextBox Text6{this, "Text6"};     // font colour
    forms::Label Label21{this, "Label21"};

    forms::CommandButton Command3{this, "Command3"};   // "&Preview Table"
    forms::CommandButton Command1{this, "Command1"};   // "&Done"
    forms::CommandButton Command2{this, "Command2"};   // "&Cancel"
    forms::CommandButton SSCommand1{this, "SSCommand1"};

    void Form_Load();
    // The current cell's text and (for a single cell) its properties into the controls.
    void CellLoad();
    // Done and Preview Table.
    void Done();
    void Preview();

private:
    using Array = builders::TableCellProperties::Array;
    // The store rule: the value into the current cell, or into every cell of a selected block.
    void storeSelected(Array& a, const std::string& value);
    void storeCurrent(Array& a, const std::string& value);
    void colourChanged(forms::TextBox& box, forms::Label& swatch, Array& a);
    void swatchClick(forms::TextBox& box, forms::Label& swatch);
    void sizeBoxChanged(bool rows);
    void cellTextKey(int& key);
    void gridKey(int& key);
    void moveDown();
    void shrinkSelection();
    void insertImage();
    void backgroundDblClick();
    void fillAlignmentLists(bool middleSecond);
    builders::CellTextReader cellText();
};

forms::FormRef<HTMLTable> HTMLTableRef(App& app);

} // namespace ui

namespace builders {
// Preview Table: the table as it stands written to "ardntabl.htm" in the program folder and shown
// in the browser of Apps/Browser (asked for when none is set). A file that cannot be written is
// reported and shows nothing.
void WriteTablePreview(App& app, const TableAttributes& table, const TableCellProperties& cells,
                       const CellTextReader& text);
// The preview file's name in the program folder.
inline constexpr const char* TablePreviewName = "ardntabl.htm";
} // namespace builders
} // namespace ardentine
