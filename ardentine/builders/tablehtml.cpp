/*
 * Turns table attributes, per-cell properties and a reader for the cell texts into the HTML of one
 * table. TableStartLine and TableCellLine make the pieces both outputs share; TableText arranges
 * them for the document and TablePreviewText for the preview. writeRows works through an insert
 * and a step-back callback, so the line breaks it steps over pile up behind the end tag, and
 * TableTrailingBreaks must count exactly those. WriteTableHtml places the caret by that count and
 * empties the cell properties last, once the text has been built from them.
 */
#include "ardentine/builders/tablehtml.h"

#include <algorithm>
#include <cctype>
#include "ardentine/app.h"
#include "ardentine/editor/documentwindows.h"
#include "ardentine/editor/tagcommands.h"
#include "ardentine/tagdialogs/tagkit.h"

namespace ardentine::builders {
namespace {

// The unsigned char parameter matters: std::tolower is undefined for negative values, which bytes
// above 127 would give where char is signed.
std::string lowered(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
// Nothing is ever raised to upper case here. With `upper` set the text passes through as it
// stands, so tag words must be typed in capitals, and a value such as Center keeps its mixed case.
std::string inCase(std::string s, bool upper) { return upper ? s : lowered(std::move(s)); }

// Index 0 and index 50 both pass, since the arrays hold 51 entries each way.
bool inBounds(int row, int col) { return row >= 0 && col >= 0 && row <= MaxTableCells && col <= MaxTableCells; }

} // namespace

void TableCellProperties::clear() {
    for (Array* a : {&CellRowSpan, &CellColSpan, &CellAlign, &CellVAlign, &CellBgColor, &CellBorderColor,
                     &CellBorderColorLight, &CellBorderColorDark, &CellIsHeader, &CellFontFace, &CellFontSize,
                     &CellFontColor})
        for (auto& row : *a) row.fill(std::string());
}

std::string TableStartLine(const TableAttributes& t, bool upper) {
    const std::string attributes = t.TableBorderAttribute + t.TableCellSpacingAttribute + t.TableCellPaddingAttribute +
                                   t.TableWidthAttribute + t.TableHeightAttribute + t.TableBgColorAttribute +
                                   t.TableBorderColorAttribute + t.TableBorderColorLightAttribute +
                                   t.TableBorderColorDarkAttribute;
    // The caption block keeps its case: its own text is the user's.
    return inCase("<TABLE" + attributes + ">", upper) + t.TableCaptionBlock + "\r\n";
}

std::string TableCellLine(const TableCellProperties& p, int row, int col, const std::string& text, bool upper,
                          CellColours colours) {
    std::string tag = "TD", attributes, fontStart, fontEnd;
    // A cell outside the arrays still gets its line, as a plain TD around its text with no
    // attributes.
    if (inBounds(row, col)) {
        auto bare = [&](const TableCellProperties::Array& a, const char* name) {
            const std::string& v = a[row][col];
            if (!v.empty()) attributes += std::string(name) + v;
        };
        auto colour = [&](const TableCellProperties::Array& a, const char* name, std::string& into) {
            const std::string& v = a[row][col];
            if (v.empty()) return;
            into += std::string(name) + (colours == CellColours::Quoted ? "\"#" + v + "\"" : v);
        };
        if (p.CellIsHeader[row][col] == "1") tag = "TH";
        bare(p.CellColSpan, " COLSPAN=");
        bare(p.CellRowSpan, " ROWSPAN=");
        bare(p.CellAlign, " ALIGN=");
        bare(p.CellVAlign, " VALIGN=");
        colour(p.CellBgColor, " BGCOLOR=", attributes);
        colour(p.CellBorderColor, " BORDERCOLOR=", attributes);
        colour(p.CellBorderColorLight, " BORDERCOLORLIGHT=", attributes);
        colour(p.CellBorderColorDark, " BORDERCOLORDARK=", attributes);
        std::string font;
        if (!p.CellFontFace[row][col].empty()) font += " FACE=\"" + p.CellFontFace[row][col] + "\"";
        if (!p.CellFontSize[row][col].empty()) font += " SIZE=" + p.CellFontSize[row][col];
        // The font colour is collected with the face and size, not with the cell's attributes, so
        // it ends up in the FONT tag inside the cell.
        colour(p.CellFontColor, " COLOR=", font);
        if (!font.empty()) {
            fontStart = "<FONT" + font + ">";
            fontEnd = "</FONT>";
        }
    }
    // Only the tags go through inCase; the cell's text stays outside it and keeps the user's case.
    return "\t\t" + inCase("<" + tag + attributes + ">" + fontStart, upper) + text +
           inCase(fontEnd + "</" + tag, upper) + ">\r\n";
}

// Must use the same upper limit as writeRows: 3 rows leave 6 characters, 60 rows are written as 50
// and leave 100, and a negative count leaves none.
std::size_t TableTrailingBreaks(const TableAttributes& t) {
    return 2 * static_cast<std::size_t>(std::clamp(t.TableRowCount, 0, MaxTableCells));
}

namespace {
// The rows as Done inserts them, with the caret stepping back over each row's last line break.
// `insert` puts a text at the caret; `back` moves the caret back by two characters.
template <class Insert, class Back>
void writeRows(const TableAttributes& t, const TableCellProperties& cells, const CellTextReader& text, bool upper,
               Insert insert, Back back) {
    const int rows = std::min(t.TableRowCount, MaxTableCells);
    const int cols = std::min(t.TableColCount, MaxTableCells);
    for (int r = 1; r <= rows; ++r) {
        insert(inCase("\t<TR>\r\n", upper));
        std::string line;
        for (int c = 1; c <= cols; ++c) line += TableCellLine(cells, r, c, text ? text(r, c) : std::string(), upper);
        insert(line);
        // The caret now stands before the line break of the last cell line, so the row's end tag
        // joins that line and the break is pushed along behind it. With no columns it is the row
        // start tag's break that is stepped over, so each row still leaves two characters.
        back();
        insert(inCase("</TR>", upper) + "\r\n");
    }
    insert(inCase("</TABLE>", upper));
}
} // namespace

std::string TableText(const TableAttributes& t, const TableCellProperties& cells, const CellTextReader& text,
                      bool upper) {
    std::string out = TableStartLine(t, upper);
    std::size_t caret = out.size();
    writeRows(
        t, cells, text, upper,
        [&](const std::string& s) {
            out.insert(caret, s);
            caret += s.size();
        },
        [&] { caret = caret >= 2 ? caret - 2 : 0; });
    return out;
}

void WriteTableHtml(App& app, const TableAttributes& t, TableCellProperties& cells, const CellTextReader& text) {
    if (forms::RichTextBox* editor = ActiveEditor(app)) {
        const bool upper = !tagkit::LowerCaseMode(app);
        SaveUndoSnapshot(app);
        // One replacement of the selection: the same text the step-by-step insertions leave, the
        // caret behind "</TABLE>".
        const std::string table = TableText(t, cells, text, upper);
        // Read before the replacement, because the caret position is worked out from where the old
        // selection began.
        const std::size_t start = editor->model().selStart();
        editor->model().replaceSelection(table);
        editor->setSelStart(static_cast<long long>(start + table.size() - TableTrailingBreaks(t)));
    }
    // Runs without an active editor too, so the properties are emptied even when no table was
    // written.
    cells.clear();
}

std::string TablePreviewText(const TableAttributes& t, const TableCellProperties& cells, const CellTextReader& text) {
    std::string out = TableStartLine(t, true);
    const int rows = std::min(t.TableRowCount, MaxTableCells);
    const int cols = std::min(t.TableColCount, MaxTableCells);
    for (int r = 1; r <= rows; ++r) {
        out += "\t<TR>\r\n";
        for (int c = 1; c <= cols; ++c)
            out += TableCellLine(cells, r, c, text ? text(r, c) : std::string(), true, CellColours::Bare);
        out += "</TR>\r\n";
    }
    // The end tag with its own line break, then the one the file is closed with.
    return out + "</TABLE>\r\n";
}

} // namespace ardentine::builders
