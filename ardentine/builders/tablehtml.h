#pragma once
// The table writer: what Done puts into the document and what Preview Table writes into its file.
#include <array>
#include <functional>
#include <string>

namespace ardentine {
class App;

namespace builders {

// The bound of the cell arrays: rows and columns 0 to 50 (0 is never used).
constexpr int MaxTableCells = 50;

// The twelve per-cell properties, one text per grid cell; empty means "not written". They outlive
// the Table Maker window and are cleared by Done.
struct TableCellProperties {
    using Array = std::array<std::array<std::string, MaxTableCells + 1>, MaxTableCells + 1>;
    Array CellRowSpan, CellColSpan, CellAlign, CellVAlign, CellBgColor, CellBorderColor,
        CellBorderColorLight, CellBorderColorDark, CellIsHeader, CellFontFace, CellFontSize, CellFontColor;
    void clear();
};

// The attribute texts Table Properties made (each with its own leading blank, or empty), and the
// data counts.
struct TableAttributes {
    std::string TableBorderAttribute, TableCellSpacingAttribute, TableCellPaddingAttribute, TableWidthAttribute,
        TableHeightAttribute, TableBgColorAttribute, TableBorderColorAttribute, TableBorderColorLightAttribute,
        TableBorderColorDarkAttribute, TableCaptionBlock;
    int TableRowCount = 0;
    int TableColCount = 0;
};

// The text of grid cell (row, column), both from 1.
using CellTextReader = std::function<std::string(int row, int col)>;

// The start-tag line, with its line break.
std::string TableStartLine(const TableAttributes& table, bool upper);
// Cell colours as the document gets them (" BGCOLOR=\"#FF0000\"") or as the preview file does
// (" BGCOLOR=FF0000").
enum class CellColours { Quoted, Bare };
// One cell's line: two tabs, the cell's tags around its text, a line break.
std::string TableCellLine(const TableCellProperties& cells, int row, int col, const std::string& text, bool upper,
                          CellColours colours = CellColours::Quoted);
// The whole table as it stands in the document after Done: each row's "</TR>" closing its last
// cell line, then "</TABLE>" followed by one line break per row. The caret of the document ends
// `TableTrailingBreaks` characters before the end of this text.
std::string TableText(const TableAttributes& table, const TableCellProperties& cells, const CellTextReader& text,
                      bool upper);
std::size_t TableTrailingBreaks(const TableAttributes& table);

// The preview file's text: always upper case, bare cell colours, "</TR>" on a line of its own and
// "</TABLE>" followed by exactly one line break.
std::string TablePreviewText(const TableAttributes& table, const TableCellProperties& cells, const CellTextReader& text);

// Done: the table over the active document's selection in the document's tag case, the undo copy
// taken first, the caret behind "</TABLE>"; the cell properties cleared afterwards.
void WriteTableHtml(App& app, const TableAttributes& table, TableCellProperties& cells, const CellTextReader& text);

} // namespace builders
} // namespace ardentine
