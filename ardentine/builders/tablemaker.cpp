/*
 * Runs the Table Maker window: a grid of cell texts, with boxes for the properties of the current
 * cell or selected block. Texts live in the grid; properties and counts live in app.tables, which
 * the table writer reads. Moving to another cell runs CellLoad, which fills the boxes, and a
 * change in a property box stores back through storeCurrent or storeSelected. Form_Load must run
 * before the counts are used, because it turns grid sizes into data counts. Done writes the table
 * and closes the window, while Preview leaves it open.
 */
#include "ardentine/builders/tablemaker.h"

#include <algorithm>
#include <cmath>
#include "ardentine/app.h"
#include "ardentine/builders/tablestate.h"
#include "ardentine/tagdialogs/tagkit.h"
#include "base/error.h"
#include "base/strings.h"

namespace ardentine {

using base::tryStep;
using namespace tagkit;

namespace {
constexpr int TableMakerHelp = 81;
constexpr int DataRowHeight = 600, DataColWidth = 2500;
constexpr std::size_t MaxCellChars = 255;

// A colour row of the "Cell Colors" frame.
void colourRow(forms::Label& caption, const char* text, forms::TextBox& box, forms::Label& swatch, int top) {
    SwatchRow(caption, text, box, swatch, top, {120, 1440, 1620, 780, 2520, 420});
}

void comboRow(forms::Label& caption, const char* text, forms::ComboBox& box, int top) {
    PlaceLabel(caption, text, 120, top + 45, 1260);
    box.move(1380, top, 960, 315);
}
} // namespace

namespace ui {

// Gives the FormRef a function that makes the window, not a finished window. The function holds
// `app` by reference, so the App must still exist whenever it is called.
forms::FormRef<HTMLTable> HTMLTableRef(App& app) {
    return forms::FormRef<HTMLTable>([&app] { return std::make_unique<HTMLTable>(app); });
}

// Builds the window in three stages: place the controls, set the scroll bar ranges and starting
// values, then attach the handlers. Filling from the document's table settings waits for
// Form_Load.
HTMLTable::HTMLTable(App& a) : forms::Form(*a.runtime, "HTMLTable"), app(a) {
    DialogLook(*this, "Table Maker", 8790, 6975);
    builders::TableCellProperties& p = app.tables.cells;

    PlaceLabel(Label7, "Change size of Table:", 120, 165, 1800);
    PlaceLabel(Label8, "Rows:", 2040, 165, 540);
    Text9.move(2640, 120, 615, 315);
    PlaceLabel(Label9, "Columns:", 3480, 165, 780);
    Text10.move(4320, 120, 615, 315);
    PlaceLabel(Label10, "Cell Text:", 120, 585, 900);
    Text7.move(1080, 540, 7560, 315);

    // The two bars touch the grid's edges: 120 + 8160 = 8280 is the left of VScroll1 and 960 +
    // 2700 = 3660 the top of HScroll1. They change row height and column width and do not scroll,
    // so resizing the grid means moving both.
    Grid1.move(120, 960, 8160, 2700);
    VScroll1.move(8280, 960, 255, 2700);
    VScroll1.setToolTipText("Row height");
    PlaceLabel(Label25, "Column width:", 3120, 3705, 1140);
    HScroll1.move(4320, 3660, 3960, 255);
    HScroll1.setToolTipText("Column width");

    Label11.setCaption("Cell Properties");
    Label11.setFont({"MS Sans Serif", 8.25, true, false, true});
    Label11.move(120, 3720, 1800, 255);

    Frame1.move(120, 3960, 2460, 1020);
    // Positions of controls put into a frame count from the frame's own corner: the rows at 240
    // and 600 lie within its height of 1020.
    PutInto(Frame1, {&Label12, &Combo5, &Label13, &Combo6});
    comboRow(Label12, "Column Span:", Combo5, 240);
    comboRow(Label13, "Row Span:", Combo6, 600);
    Frame2.move(120, 5040, 2460, 1020);
    PutInto(Frame2, {&Label14, &Combo2, &Label15, &Combo1});
    comboRow(Label14, "Horizontal Align:", Combo2, 240);
    comboRow(Label15, "Vertical Align:", Combo1, 600);

    Frame3.setCaption("Cell Colors");
    Frame3.move(2700, 3960, 3060, 1920);
    PutInto(Frame3, {&Label16, &Label17, &Text1, &Label6, &Label18, &Text2, &Label5, &Label19, &Text3, &Label4,
                     &Label20, &Text8, &Label3});
    PlaceLabel(Label16, "Pick", 2520, 180, 420);
    colourRow(Label17, "Background Color:", Text1, Label6, 420);
    colourRow(Label18, "Border Color:", Text2, Label5, 780);
    colourRow(Label19, "BorderColorLight:", Text3, Label4, 1140);
    colourRow(Label20, "BorderColorDark:", Text8, Label3, 1500);
    Check2.setCaption("Table Header");
    Check2.move(120, 6120, 1440, 255);
    Command4.setCaption("&Insert Image...");
    Command4.move(2700, 6000, 1500, 375);

    Frame4.setCaption("Font");
    Frame4.move(5880, 3960, 2760, 1380);
    PutInto(Frame4, {&Label22, &Combo3, &Label23, &Combo4, &Label24, &Text6, &Label21});
    PlaceLabel(Label22, "Name:", 120, 285, 600);
    Combo3.move(780, 240, 1860, 315);
    PlaceLabel(Label23, "Size:", 120, 645, 600);
    Combo4.move(780, 600, 780, 315);
    PlaceLabel(Label24, "Color:", 120, 1005, 600);
    Text6.move(780, 960, 1140, 315);
    Label21.setBorderStyle(1);
    Label21.setBackColor(SwatchGrey);
    Label21.move(2040, 960, 420, 315);

    Command3.setCaption("&Preview Table");
    Command3.move(5880, 5460, 1380, 375);
    Command1.setCaption("&Done");
    Command1.move(7260, 5460, 1380, 375);
    Command2.setCaption("&Cancel");
    Command2.setCancel(true);
    Command2.move(5880, 5940, 1380, 375);
    // The help button is its picture alone; its tip names it.
    HelpButton(SSCommand1, 7320, 5940);
    SSCommand1.setCaption("");
    SSCommand1.setPicture(app.picture("help.png"));

    VScroll1.setMin(100);
    VScroll1.setMax(1000);
    VScroll1.setSmallChange(10);
    VScroll1.setLargeChange(50);
    HScroll1.setMin(350);
    HScroll1.setMax(2500);
    HScroll1.setSmallChange(50);
    HScroll1.setLargeChange(200);
    // Both values are set before the scroll handlers are attached further down, so these two lines
    // resize no rows or columns.
    tryStep([&] { VScroll1.setValue(100); });
    tryStep([&] { HScroll1.setValue(350); });
    // The border colour controls start disabled; Form_Load enables the same nine once the table
    // has a border attribute. Keep the two lists alike.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Text2, &Label5, &Label18, &Text3, &Label4,
                                                                   &Label19, &Text8, &Label3, &Label20})
        c->setEnabled(false);

    TabOrder({&Text9, &Text10, &Text7, &Grid1, &VScroll1, &HScroll1, &Combo5, &Combo6, &Combo2, &Combo1, &Text1, &Text2,
              &Text3, &Text8, &Check2, &Command4, &Combo3, &Combo4, &Text6, &Command3, &Command1, &Command2,
              &SSCommand1});

    onLoad = [this] { Form_Load(); };
    // Emptying the properties here covers Cancel as well as Done, so the next table does not start
    // with this one's cell settings.
    onUnload = [this](int&) { app.tables.cells.clear(); };
    onDblClick = [this] { backgroundDblClick(); };
    Grid1.onRowColChange = [this] { CellLoad(); };
    Grid1.onKeyPress = [this](int& key) { gridKey(key); };
    Grid1.onClick = [this] {
        tryStep([&] { Text7.SetFocus(); });
        tryStep([&] { Text7.setSelStart(static_cast<long long>(Text7.text().size())); });
    };
    Grid1.onDblClick = [this] { tryStep([&] { Text7.SetFocus(); }); };
    Text7.onChange = [this] {
        // Counted in characters and not in bytes: 255 pass without a word, 256 bring the message.
        if (base::utf8Length(Text7.text()) > MaxCellChars)
            app.MsgBox("The maximum number of characters in each cell is 255.");
        tryStep([&] { Grid1.setText(Text7.text()); });
    };
    Text7.onKeyPress = [this](int& key) { cellTextKey(key); };
    Text9.onChange = [this] { sizeBoxChanged(true); };
    Text10.onChange = [this] { sizeBoxChanged(false); };
    // Starts at 1 to leave the heading row's height alone, and stops at whichever ends first, the
    // data count or the grid itself. The column version below works the same way.
    auto rowHeight = [this] {
        for (int r = 1; r <= app.tables.table.TableRowCount && r < Grid1.rows(); ++r)
            tryStep([&] { Grid1.setRowHeight(r, VScroll1.value()); });
    };
    auto colWidth = [this] {
        for (int c = 1; c <= app.tables.table.TableColCount && c < Grid1.cols(); ++c)
            tryStep([&] { Grid1.setColWidth(c, HScroll1.value()); });
    };
    VScroll1.onChange = rowHeight;
    VScroll1.onScroll = rowHeight;
    HScroll1.onChange = colWidth;
    HScroll1.onScroll = colWidth;

    // Typing and choosing store by the selection rule; the horizontal alignment, font name and
    // size store a typed value into the current cell only.
    auto both = [this](forms::ComboBox& box, Array& a) {
        // `box` and `a` are references to a member of this window and an array in app.tables, so
        // the handlers can go on using them after this helper has returned.
        box.onChange = [this, &box, &a] { storeSelected(a, box.text()); };
        box.onClick = [this, &box, &a] { storeSelected(a, box.text()); };
    };
    auto chosen = [this](forms::ComboBox& box, Array& a) {
        box.onChange = [this, &box, &a] { storeCurrent(a, box.text()); };
        box.onClick = [this, &box, &a] { storeSelected(a, box.text()); };
    };
    both(Combo6, p.CellRowSpan);
    both(Combo5, p.CellColSpan);
    both(Combo1, p.CellVAlign);
    chosen(Combo2, p.CellAlign);
    chosen(Combo3, p.CellFontFace);
    chosen(Combo4, p.CellFontSize);
    // `p` refers to app.tables.cells, which belongs to the App, so capturing it by reference stays
    // valid after the constructor ends.
    Text1.onChange = [this, &p] { colourChanged(Text1, Label6, p.CellBgColor); };
    Text2.onChange = [this, &p] { colourChanged(Text2, Label5, p.CellBorderColor); };
    Text3.onChange = [this, &p] { colourChanged(Text3, Label4, p.CellBorderColorLight); };
    Text8.onChange = [this, &p] { colourChanged(Text8, Label3, p.CellBorderColorDark); };
    Text6.onChange = [this, &p] { colourChanged(Text6, Label21, p.CellFontColor); };
    Label6.onClick = [this] { swatchClick(Text1, Label6); };
    Label5.onClick = [this] { swatchClick(Text2, Label5); };
    Label4.onClick = [this] { swatchClick(Text3, Label4); };
    Label3.onClick = [this] { swatchClick(Text8, Label3); };
    Label21.onClick = [this] { swatchClick(Text6, Label21); };
    // The writer makes a TH cell for "1" alone; "0" and an empty entry both give TD.
    Check2.onClick = [this, &p] { storeSelected(p.CellIsHeader, Check2.value() == 1 ? "1" : "0"); };
    Command4.onClick = [this] { insertImage(); };
    Command1.onClick = [this] { Done(); };
    Command2.onClick = [this] { tryStep([&] { Unload(); }); };
    Command3.onClick = [this] { Preview(); };
}

void HTMLTable::Form_Load() {
    StartTagDialog(app, *this, &SSCommand1, TableMakerHelp, true);
    fillAlignmentLists(false);
    Combo3.setSorted(true);
    for (const std::string& font : app.runtime->screenFonts()) Combo3.AddItem(font);
    for (int s = 1; s <= 7; ++s) Combo4.AddItem(std::to_string(s));
    // Spans are offered from 2, since a span of 1 is what HTML assumes when the attribute is
    // absent.
    for (int s = 2; s <= 10; ++s) {
        Combo5.AddItem(std::to_string(s));
        Combo6.AddItem(std::to_string(s));
    }

    // The counts arrive as grid sizes (with the header row and column) and stay data counts.
    builders::TableAttributes& t = app.tables.table;
    // A grid size includes the heading row or column, so it runs from 1 to 51. A count of 11
    // arriving here gives an 11-row grid and is stored back as 10 data rows; 0 is raised to 1 and
    // leaves no data rows.
    const int rows = std::clamp(t.TableRowCount, 1, builders::MaxTableCells + 1);
    const int cols = std::clamp(t.TableColCount, 1, builders::MaxTableCells + 1);
    Grid1.setRows(rows);
    Grid1.setCols(cols);
    t.TableRowCount = rows - 1;
    t.TableColCount = cols - 1;
    for (int r = 1; r <= t.TableRowCount; ++r) {
        Grid1.setTextMatrix(r, 0, std::to_string(r));
        Grid1.setRowHeight(r, DataRowHeight);
    }
    for (int c = 1; c <= t.TableColCount; ++c) {
        Grid1.setTextMatrix(0, c, std::to_string(c));
        Grid1.setColWidth(c, DataColWidth);
    }
    // Cell (1, 1) exists only with at least one data row and one data column. CellLoad is called
    // outright, so the boxes are filled even if setting the row and column changed nothing.
    if (rows > 1 && cols > 1) {
        tryStep([&] { Grid1.setRow(1); });
        tryStep([&] { Grid1.setCol(1); });
        CellLoad();
    }
    if (!t.TableBorderAttribute.empty())
        for (forms::Control* c : std::initializer_list<forms::Control*>{&Text2, &Label5, &Label18, &Text3, &Label4,
                                                                       &Label19, &Text8, &Label3, &Label20})
            c->setEnabled(true);
}

// The two orders differ only in where Middle stands. Handlers store the chosen text, not its
// position in the list, so either order yields the same attribute.
void HTMLTable::fillAlignmentLists(bool middleSecond) {
    Combo1.Clear();
    if (middleSecond)
        FillList(Combo1, {"Top", "Middle", "Bottom"});
    else
        FillList(Combo1, {"Top", "Bottom", "Middle"});
    Combo2.Clear();
    FillList(Combo2, {"Left", "Right", "Center"});
}

void HTMLTable::CellLoad() {
    const int r = Grid1.row(), c = Grid1.col();
    tryStep([&] { Text7.setText(Grid1.text()); });
    // With several cells selected the property boxes must stay untouched: their change handlers
    // store through storeSelected, so loading one cell's values would copy them over the whole
    // block.
    if (!Grid1.singleCellSelected()) return;
    if (r < 1 || c < 1 || r > builders::MaxTableCells || c > builders::MaxTableCells) return;
    const builders::TableCellProperties& p = app.tables.cells;
    // Each filled control stores what it shows, which is what the cell holds already.
    tryStep([&] { Combo6.setText(p.CellRowSpan[r][c]); });
    tryStep([&] { Combo5.setText(p.CellColSpan[r][c]); });
    tryStep([&] { Text1.setText(p.CellBgColor[r][c]); });
    tryStep([&] { Text2.setText(p.CellBorderColor[r][c]); });
    tryStep([&] { Text3.setText(p.CellBorderColorLight[r][c]); });
    tryStep([&] { Text8.setText(p.CellBorderColorDark[r][c]); });
    tryStep([&] { Combo1.setText(p.CellVAlign[r][c]); });
    tryStep([&] { Combo2.setText(p.CellAlign[r][c]); });
    tryStep([&] { Combo3.setText(p.CellFontFace[r][c]); });
    tryStep([&] { Combo4.setText(p.CellFontSize[r][c]); });
    tryStep([&] { Text6.setText(p.CellFontColor[r][c]); });
    // Every colour box repaints its swatch, also when its text did not change.
    for (auto [box, swatch] : {std::pair{&Text1, &Label6}, std::pair{&Text2, &Label5}, std::pair{&Text3, &Label4},
                               std::pair{&Text8, &Label3}, std::pair{&Text6, &Label21}})
        swatch->setBackColor(HexToColor(app, box->text()));
    // An empty entry and "0" both show as unticked.
    tryStep([&] { Check2.setValue(p.CellIsHeader[r][c] == "1" ? 1 : 0); });
}

// Writes to the current cell only, whatever the selection. Heading row and column 0, and positions
// past 50, are ignored, which keeps the index inside the arrays.
void HTMLTable::storeCurrent(Array& a, const std::string& value) {
    const int r = Grid1.row(), c = Grid1.col();
    if (r >= 1 && c >= 1 && r <= builders::MaxTableCells && c <= builders::MaxTableCells) a[r][c] = value;
}

// A single cell goes through storeCurrent. A block is clipped to the data cells first: rows 0 to 3
// of column 2 store into (1,2), (2,2) and (3,2), never into the heading row.
void HTMLTable::storeSelected(Array& a, const std::string& value) {
    if (Grid1.singleCellSelected()) {
        storeCurrent(a, value);
        return;
    }
    const int lastRow = std::min(Grid1.selEndRow(), builders::MaxTableCells);
    const int lastCol = std::min(Grid1.selEndCol(), builders::MaxTableCells);
    for (int r = std::max(1, Grid1.selStartRow()); r <= lastRow; ++r)
        for (int c = std::max(1, Grid1.selStartCol()); c <= lastCol; ++c) a[r][c] = value;
}

// The value goes to the whole selection, but the swatch is repainted only when one cell is
// selected.
void HTMLTable::colourChanged(forms::TextBox& box, forms::Label& swatch, Array& a) {
    storeSelected(a, box.text());
    if (Grid1.singleCellSelected()) swatch.setBackColor(HexToColor(app, box.text()));
}

void HTMLTable::swatchClick(forms::TextBox& box, forms::Label& swatch) { PickIntoSwatch(app, box, swatch); }

// Rows count from 0, so the last one is rows() - 1: in a grid of 4 rows, row 3 stays where it is.
// A real move brings up the new cell through the grid's RowColChange handler.
void HTMLTable::moveDown() {
    if (Grid1.row() + 1 < Grid1.rows()) tryStep([&] { Grid1.setRow(Grid1.row() + 1); });
}

// Reduces a block to the current cell, so that later property changes reach that cell alone. Row
// and column are read before the selection is altered, and nothing is set when the selection is
// already that one cell.
void HTMLTable::shrinkSelection() {
    if (Grid1.singleCellSelected() && Grid1.selStartRow() == Grid1.row() && Grid1.selStartCol() == Grid1.col()) return;
    const int r = Grid1.row(), c = Grid1.col();
    tryStep([&] {
        Grid1.setSelStartRow(r);
        Grid1.setSelEndRow(r);
        Grid1.setSelStartCol(c);
        Grid1.setSelEndCol(c);
    });
}

// Return moves to the cell below and is swallowed by setting the key to 0. The selection shrinks
// after the move, so it closes around the new cell; other keys shrink it as well and then reach
// the box.
void HTMLTable::cellTextKey(int& key) {
    if (key == forms::key::Return) {
        moveDown();
        key = 0;
    }
    shrinkSelection();
}

// Typing on the grid starts the cell's text afresh: with "old" in the cell, pressing "a" leaves
// "a". The character goes into Text7, whose change handler copies it to the grid, and the focus
// follows with the caret behind it, so further typing appends.
void HTMLTable::gridKey(int& key) {
    if (key == forms::key::Return) {
        moveDown();
        key = 0;
        return;
    }
    // Control characters (Backspace, Escape) start no text.
    if (key < 32) return;
    std::string typed;
    base::utf8Append(typed, static_cast<char32_t>(key));
    key = 0;
    tryStep([&] { Text7.setText(typed); });
    tryStep([&] { Text7.SetFocus(); });
    tryStep([&] { Text7.setSelStart(static_cast<long long>(typed.size())); });
}

void HTMLTable::sizeBoxChanged(bool rows) {
    const std::string text = (rows ? Text9 : Text10).text();
    // Empty, non-numeric or zero input leaves the table as it is, so clearing the box to type a
    // new size does not collapse the grid.
    if (text.empty() || !base::IsNumeric(text)) return;
    const double n = base::Val(text);
    if (n == 0) return;
    // Rounded as the count is stored (a half to the even neighbour); more than 50 would pass the
    // cell arrays' bound, fewer than one row is no table.
    const double count = std::nearbyint(n + 1.0);
    // Worked through: "4" gives a grid of 5 and 4 data rows; "2.5" gives 3.5, rounded to 4, so 3
    // data rows; "1.5" gives 2.5, rounded to 2, so 1. "50.5" becomes 52 and is refused with the
    // message, while "-3" becomes -2 and is dropped silently below.
    if (count - 1.0 > builders::MaxTableCells) {
        app.MsgBox(rows ? "The maximum number of table rows is 50." : "The maximum number of table columns is 50.");
        return;
    }
    if (count < 2.0) return;
    builders::TableAttributes& t = app.tables.table;
    const int grid = static_cast<int>(count);
    if (rows) {
        tryStep([&] { Grid1.setRows(grid); });
        t.TableRowCount = grid - 1;
        // Headings are written again for the full range, because rows added by a larger size have
        // no number yet.
        for (int r = 1; r <= t.TableRowCount; ++r) tryStep([&] { Grid1.setTextMatrix(r, 0, std::to_string(r)); });
    } else {
        tryStep([&] { Grid1.setCols(grid); });
        t.TableColCount = grid - 1;
        for (int c = 1; c <= t.TableColCount; ++c) tryStep([&] { Grid1.setTextMatrix(0, c, std::to_string(c)); });
    }
    // Taken after the resize, so the comparison is with the cell the resized grid reports as
    // current.
    const std::pair<int, int> before{Grid1.row(), Grid1.col()};
    tryStep([&] { Grid1.setRow(1); });
    tryStep([&] { Grid1.setCol(1); });
    // When cell (1, 1) was current already no RowColChange ran: show it afresh all the same.
    if (std::pair{Grid1.row(), Grid1.col()} == before) CellLoad();
}

// The tag replaces the selection in Text7, or goes in at the caret, and becomes part of the cell's
// text. The writer leaves cell text in its own case, so the tag stays in capitals in a lower-case
// document too.
void HTMLTable::insertImage() {
    const BrowseRule rule{GraphicsFilter, 2, StartFolder::ImageFolder, BoxGets::RelativePathAndTitle,
                          FolderAfter::ImageFolderBecomesBrowsed};
    // The tag words stay upper case whatever the tag case.
    BrowseIntoBox(app, rule, [this](const std::string& file) { Text7.setSelText("<IMG SRC=\"" + file + "\">"); });
}

void HTMLTable::backgroundDblClick() {
    tryStep([&] { Check2.setValue(0); });
    // The lists are refilled; the boxes keep their text, so no cell loses its alignment.
    fillAlignmentLists(true);
}

// The reader looks into the grid each time it is called and holds no copy, so it may be used only
// while this window exists. Grid positions serve unchanged as cell numbers, because row 0 and
// column 0 hold the headings.
builders::CellTextReader HTMLTable::cellText() {
    return [this](int r, int c) {
        std::string t;
        tryStep([&] { t = Grid1.textMatrix(r, c); });
        return t;
    };
}

// Writing must come before unloading: the unload handler empties the cell properties, and the
// reader still needs the grid.
void HTMLTable::Done() {
    builders::WriteTableHtml(app, app.tables.table, app.tables.cells, cellText());
    tryStep([&] { Unload(); });
}

void HTMLTable::Preview() { builders::WriteTablePreview(app, app.tables.table, app.tables.cells, cellText()); }

} // namespace ui
} // namespace ardentine
