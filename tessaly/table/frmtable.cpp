/*
 * Builds an HTML table from a grid of cells and inserts it into the active editor. Table
 * attributes are read from their controls when the HTML is built, while alignment, colours, free
 * attributes and content are kept per cell in cells_. Selecting in the grid loads the anchor cell
 * into the boxes through grdTable_SelChange; an edit in a box goes back to the whole selection
 * through ApplyCellField. Edits set dirty, which lets Timer1_Timer rebuild the preview, and the
 * preview's text is what gets inserted. Cell indexes count from 0 and must stay inside StoreRows
 * by StoreCols.
 */
#include "tessaly/table/frmtable.h"

#include "base/error.h"
#include "base/strings.h"
#include "tessaly/app.h"
#include "tessaly/core/modforms.h"
#include "tessaly/core/modmain.h"
#include "tessaly/core/utilities.h"
#include "tessaly/dialogs/dialogkit.h"
#include "tessaly/documents/filemanagement.h"
#include "tessaly/documents/frmeditor.h"
#include "tessaly/gallery/frmgallery.h"
#include "tessaly/ui/frmmain.h"

namespace tessaly {
namespace ui {

namespace {
constexpr const char* CRLF = "\r\n";
constexpr int kHourglass = 11;
constexpr forms::Color CaptionColour = static_cast<forms::Color>(0x80000002);
constexpr forms::Color CaptionText = static_cast<forms::Color>(0x80000009);

// prefix, value and suffix when the value is not blank; the value itself untrimmed.
void AppendAttribute(std::string& out, const char* prefix, const std::string& value, const char* suffix = "") {
    // A blank value drops the attribute altogether, prefix and suffix included, so an unset field
    // leaves no empty attribute behind.
    if (base::Trim(value).empty()) return;
    out += prefix;
    out += value;
    out += suffix;
}

// The hourglass while a step runs, the pointer given back after it.
struct Hourglass {
    // The old pointer is read before the hourglass is set, and the destructor restores it on early
    // returns too.
    explicit Hourglass(forms::Runtime& rt) : rt_(rt), kept_(rt.mousePointer()) { rt_.setMousePointer(kHourglass); }
    ~Hourglass() { rt_.setMousePointer(kept_); }
    forms::Runtime& rt_;
    int kept_;
};
} // namespace

frmTable::frmTable(App& a) : forms::Form(*a.runtime, "frmTable"), app(a), cells_(StoreRows * StoreCols) {
    SetUpFixedDialog(*this, "Tables", 9360, 6795);

    lblRows.setCaption("Rows");
    lblRows.move(120, 150, 600, 255);
    controls::Spin& rows = spnSpin.load(0);
    rows.move(720, 120, 900, 315);
    rows.setMax(200);
    rows.setValue("4");
    lblCols.setCaption("Columns");
    lblCols.move(1800, 150, 840, 255);
    controls::Spin& cols = spnSpin.load(1);
    cols.move(2640, 120, 900, 315);
    cols.setMax(20);
    cols.setValue("4");

    SSTab1.setTabs(2);
    SSTab1.setTabCaption(0, "Table View");
    SSTab1.setTabCaption(1, "HTML Preview");
    SSTab1.move(120, 540, 4560, 5595);
    lblGrid.setContainer(&SSTab1);
    lblGrid.setTabPage(0);
    lblGrid.setCaption("Cells");
    lblGrid.setVisible(false);
    grdTable.setContainer(&SSTab1);
    grdTable.setTabPage(0);
    grdTable.move(120, 480, 4320, 4980);
    grdTable.setFixedRows(0);
    grdTable.setFixedCols(0);
    // Sized directly to match the spinners' starting 4 by 4, because spnSpin_Change is not
    // connected until the end of the constructor.
    grdTable.setRows(4);
    grdTable.setCols(4);
    grdTable.setRow(0);
    grdTable.setCol(0);
    chkRefresh.setContainer(&SSTab1);
    chkRefresh.setTabPage(1);
    chkRefresh.setCaption("Auto Refresh");
    chkRefresh.move(120, 480, 1800, 255);
    chkRefresh.setValue(1);
    lblPreview.setContainer(&SSTab1);
    lblPreview.setTabPage(1);
    lblPreview.setCaption("HTML");
    lblPreview.setVisible(false);
    txtHTMLPreview.setContainer(&SSTab1);
    txtHTMLPreview.setTabPage(1);
    txtHTMLPreview.move(120, 840, 4320, 4620);
    forms::Font courier;
    courier.name = "Courier New";
    courier.size = 8.5;
    txtHTMLPreview.setFont(courier);

    // The two boxes, each with a title in the caption colours.
    auto titled = [](controls::BevelContainer& box, forms::Label& title, const char* caption, int top, int height) {
        box.move(4800, top, 4320, height);
        title.setContainer(&box);
        title.move(15, 15, 4290, 255);
        title.setCaption(caption);
        title.setBackColor(CaptionColour);
        title.setForeColor(CaptionText);
    };
    titled(bvcTable, lblTable, " Table Attributes", 540, 2370);
    titled(bvcCell, lblCell, " Cell Attributes:  Row 1, Col 1", 3000, 2730);

    int label = 0;
    // Captions take consecutive indexes in lblCaption in the order they are made, so inserting one
    // renumbers those after it. The extra 30 lowers the text against its box.
    auto caption = [&](forms::Control& box, const char* text, int left, int top, int width) -> forms::Label& {
        forms::Label& l = lblCaption.load(label++);
        l.setContainer(&box);
        l.setCaption(text);
        l.move(left, top + 30, width, 255);
        return l;
    };
    // Width, height, spacing, padding, border: spinners 2, 3, 5, 6, 4 in two columns.
    struct SpinPlace { int index; const char* text; int left, top; };
    for (const SpinPlace& p : {SpinPlace{2, "Width", 120, 360}, SpinPlace{3, "Height", 2280, 360},
                               SpinPlace{5, "Cell Spacing", 120, 750}, SpinPlace{6, "Cell Padding", 2280, 750},
                               SpinPlace{4, "Border Width", 120, 1140}}) {
        caption(bvcTable, p.text, p.left, p.top, 1020);
        controls::Spin& s = spnSpin.load(p.index);
        s.setContainer(&bvcTable);
        s.move(p.left + 1050, p.top, 750, 315);
        s.setMax(100);
    }
    // The colour rows: box, swatch and button; 1 and 0 for the table, 2 and 3 for the cells.
    auto colourRow = [&](int i, forms::Control& box, const char* text, int top) {
        // Box, swatch and button share index i across their three arrays; cmdColor_Click relies on
        // that to find the box and swatch belonging to a button.
        caption(box, text, 120, top, 1380);
        forms::TextBox& t = txtColor.load(i);
        t.setContainer(&box);
        t.move(1560, top, 1800, 315);
        forms::PictureBox& swatch = picColor.load(i);
        swatch.setContainer(&box);
        swatch.move(3420, top, 315, 315);
        swatch.setBackColor(0xFFFFFF);
        forms::CommandButton& b = cmdColor.load(i);
        b.setContainer(&box);
        b.setCaption("...");
        b.setToolTipText(std::string("Choose the ") + text);
        b.move(3780, top, 420, 315);
    };
    colourRow(1, bvcTable, "Border Color", 1530);
    colourRow(0, bvcTable, "Background Color", 1920);

    caption(bvcCell, "Align", 120, 360, 1380);
    cboAlign.setContainer(&bvcCell);
    cboAlign.move(1560, 360, 2640, 315);
    // The single space is the way back to no alignment: AppendAttribute treats it as blank and
    // leaves ALIGN out.
    for (const char* e : {"left", "middle", "right", " "}) cboAlign.AddItem(e);
    colourRow(2, bvcCell, "Border Color", 750);
    colourRow(3, bvcCell, "Background Color", 1140);
    lblAttribute.setContainer(&bvcCell);
    lblAttribute.setCaption("Free form Attributes ");
    lblAttribute.move(120, 1560, 1440, 255);
    txtAttribute.setContainer(&bvcCell);
    txtAttribute.move(1560, 1530, 2640, 315);
    lblText.setContainer(&bvcCell);
    lblText.setCaption("Content");
    lblText.move(120, 1950, 1380, 255);
    txtText.setContainer(&bvcCell);
    txtText.move(1560, 1920, 2160, 315);
    cmdImage.setContainer(&bvcCell);
    cmdImage.setCaption("...");
    cmdImage.setToolTipText("Choose an image from the gallery");
    cmdImage.move(3780, 1920, 420, 315);
    lblHint.setContainer(&bvcCell);
    lblHint.setCaption("Place images and text here");
    lblHint.move(1560, 2280, 2640, 255);

    const char* buttons[] = {"Cool!", "No Way!"};
    for (int i = 0; i < 2; ++i) {
        forms::CommandButton& b = cmdAction.load(i);
        b.setCaption(buttons[i]);
        b.move(6600 + i * 1320, 5880, 1200, 375);
        b.onClick = [this, i] { cmdAction_Click(i); };
    }
    cmdAction(1).setCancel(true);
    // Edits only set dirty, and the timer rebuilds the preview at its next tick, so several quick
    // changes share one rebuild.
    Timer1.setInterval(400);
    Timer1.setEnabled(true);

    // Connected after the controls have their starting values, so nothing set during construction
    // can reach a handler that resizes the grid or writes to cells.
    spnSpin.wire([this](controls::Spin& s, int i) { s.onChange = [this, i] { spnSpin_Change(i); }; });
    grdTable.onSelChange = [this] { grdTable_SelChange(); };
    cboAlign.onClick = [this] {
        dirty = true;
        ApplyCellField(Alignment);
    };
    cboAlign.onChange = [this] { dirty = true; };
    txtColor.wire([this](forms::TextBox& t, int i) {
        t.onChange = [this, i] {
            dirty = true;
            // Rows 2 and 3 belong to the cells and are stored at once; 0 and 1 belong to the
            // table, and BuildTableHtml reads them directly.
            if (i == 2) ApplyCellField(Border);
            if (i == 3) ApplyCellField(Background);
        };
    });
    cmdColor.wire([this](forms::CommandButton& b, int i) { b.onClick = [this, i] { cmdColor_Click(i); }; });
    txtAttribute.onChange = [this] {
        dirty = true;
        ApplyCellField(Attributes);
    };
    txtText.onChange = [this] {
        dirty = true;
        ApplyCellField(Content);
    };
    cmdImage.onClick = [this] { cmdImage_Click(); };
    SSTab1.onTabClick = [this](int) { SSTab1_Click(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    onLoad = [this] { Form_Load(); };
    onUnload = [this](int& c) { Form_Unload(c); };
}

void frmTable::Form_Load() { base::tryStep([&] { RestoreFormPlacement(app, *this, "Center"); }); }

void frmTable::ShowModal() {
    for (controls::Spin* s : spnSpin.elements()) base::tryStep([&] { s->Show(); });
    Show(true);
}

void frmTable::Form_Unload(int&) {
    // Stopped first, so no tick rebuilds the preview while the form is going away.
    Timer1.setEnabled(false);
    base::tryStep([&] { SaveFormPlacement(app, *this); });
}

void frmTable::spnSpin_Change(int index) {
    dirty = true;
    const std::string& value = spnSpin(index).Value();
    // A spinner left blank, as while a number is being retyped, keeps the grid at its last size.
    if (base::Trim(value).empty()) return;
    base::tryStep([&] {
        // Only spinners 0 and 1 resize the grid; the others just mark the preview as out of date.
        // BuildTableHtml takes its row and column counts from the grid, so a size the grid refuses
        // never reaches the HTML.
        if (index == 0) grdTable.setRows(static_cast<int>(base::CLng(base::Val(value))));
        if (index == 1) grdTable.setCols(static_cast<int>(base::CLng(base::Val(value))));
    });
}

void frmTable::grdTable_SelChange() {
    const int row = grdTable.row(), col = grdTable.col();
    base::tryStep([&] {
        std::string title = " Cell Attributes:  Row " + std::to_string(row + 1) + ", Col " + std::to_string(col + 1);
        // The second corner is named only for a selection of more than one cell: from 0,0 to 2,1
        // the title reads Row 1, Col 1 to Row 3, Col 2.
        if (grdTable.rowSel() != row || grdTable.colSel() != col)
            title += "  to  Row " + std::to_string(grdTable.rowSel() + 1) + ", Col " + std::to_string(grdTable.colSel() + 1);
        lblCell.setCaption(title);
    });
    // The grid may be larger than the store; a cell outside it has nothing to load, and the boxes
    // keep their contents.
    if (row < 0 || row >= StoreRows || col < 0 || col >= StoreCols) return;
    // A copy rather than a reference: should a setText below fire a change handler, ApplyCellField
    // could write into this same cell while it is being loaded.
    const Cell c = cell(row, col);
    base::tryStep([&] { cboAlign.setText(c.alignment); });
    base::tryStep([&] { txtColor(3).setText(c.background); });
    base::tryStep([&] { txtColor(2).setText(c.border); });
    base::tryStep([&] { txtAttribute.setText(c.attributes); });
    base::tryStep([&] { txtText.setText(c.content); });
}

void frmTable::ApplyCellField(int field) {
    Hourglass busy(*app.runtime);
    auto zero = [](const std::string& v) { return base::Trim(v).empty() || base::Val(v) == 0; };
    // With a blank or zero row or column count there is no table to apply the value to.
    if (zero(spnSpin(0).Value()) || zero(spnSpin(1).Value())) return;
    // While the grid has the focus, a change in a box comes from grdTable_SelChange loading it,
    // not from typing. Without this test, selecting three cells would copy the first one's values
    // over the other two.
    if (app.runtime->focused() == &grdTable) return;
    std::string value;
    switch (field) {
    case Alignment: value = cboAlign.text(); break;
    case Background: value = txtColor(3).text(); break;
    case Border: value = txtColor(2).text(); break;
    case Attributes: value = txtAttribute.text(); break;
    default: value = txtText.text(); break;
    }
    const int r0 = grdTable.row(), r1 = grdTable.rowSel(), c0 = grdTable.col(), c1 = grdTable.colSel();
    // The anchor may lie below or to the right of the other corner, so each direction gets its own
    // step: from row 3 to row 1 the step is -1 and rows 3, 2, 1 are visited.
    const int dr = r1 < r0 ? -1 : 1, dc = c1 < c0 ? -1 : 1;
    for (int r = r0;; r += dr) {
        for (int c = c0;; c += dc) {
            // Selected cells outside the store are passed over, while the rest of the selection
            // still gets the value.
            if (r >= 0 && r < StoreRows && c >= 0 && c < StoreCols) {
                Cell& x = cell(r, c);
                // field doubles as the index into this array, so its order must match the values
                // of the field constants.
                std::string* target[] = {&x.alignment, &x.background, &x.border, &x.attributes, &x.content};
                *target[field] = value;
            }
            // Tested after the body, so both ends are included and a single-cell selection runs
            // exactly once.
            if (c == c1) break;
        }
        if (r == r1) break;
    }
}

std::string frmTable::BuildCellAttributes(int row, int col) {
    // Row and column must already lie inside the store; BuildTableHtml sees to that with its
    // limits.
    const Cell& c = cell(row, col);
    std::string out;
    AppendAttribute(out, " ALIGN=", c.alignment);
    AppendAttribute(out, " BGCOLOR=", c.background);
    AppendAttribute(out, " BORDERCOLOR=", c.border);
    // Free-form text goes in as typed, with only a space before it. Alignment left plus free text
    // NOWRAP gives ALIGN=left NOWRAP after the tag name.
    AppendAttribute(out, " ", c.attributes);
    return out;
}

void frmTable::BuildTableHtml() {
    Hourglass busy(*app.runtime);
    // Cleared before the build rather than after, so a change raised meanwhile marks the preview
    // again instead of being lost.
    dirty = false;
    std::string html = "<TABLE";
    base::tryStep([&] {
        // With 50 in the width spinner, 1 in the border spinner and the other fields blank, the
        // opening tag carries WIDTH=50% BORDER=1 and nothing else.
        AppendAttribute(html, " WIDTH=", spnSpin(2).Value(), "%");
        AppendAttribute(html, " HEIGHT=", spnSpin(3).Value(), "%");
        AppendAttribute(html, " BORDER=", spnSpin(4).Value());
        AppendAttribute(html, " BGCOLOR=", txtColor(0).text());
        AppendAttribute(html, " BORDERCOLOR=", txtColor(1).text());
        AppendAttribute(html, " CELLSPACING=", spnSpin(5).Value(), "%");
        AppendAttribute(html, " CELLPADDING=", spnSpin(6).Value(), "%");
        html += ">";
        html += CRLF;
    });
    base::tryStep([&] {
        // Capped at the store, since the spinners and the store have separate limits and cell() is
        // to be called only for stored cells.
        const int rows = std::min(grdTable.rows(), StoreRows), cols = std::min(grdTable.cols(), StoreCols);
        for (int r = 0; r < rows; ++r) {
            html += "    <TR>";
            html += CRLF;
            for (int c = 0; c < cols; ++c) {
                // Content is written as it stands, so markup entered in a cell becomes part of the
                // table.
                html += "      <TD" + BuildCellAttributes(r, c) + ">" + cell(r, c).content + "</TD>";
                html += CRLF;
            }
            html += "    </TR>";
            html += CRLF;
        }
    });
    html += "</TABLE>";
    html += CRLF;
    base::tryStep([&] { txtHTMLPreview.setText(html); });
}

void frmTable::cmdColor_Click(int index) {
    // Focus moves to the colour box before its text changes; if the grid still had it,
    // ApplyCellField would ignore the new colour.
    base::tryStep([&] { txtColor(index).SetFocus(); });
    const long colour = BrowseForColor(app, picColor(index).backColor());
    // -1 means no colour was chosen; box and swatch stay as they were.
    if (colour == -1) return;
    base::tryStep([&] { picColor(index).setBackColor(static_cast<forms::Color>(colour)); });
    // The HTML is built from this text, in the form ConvertColor gives it; the swatch only
    // displays the colour and supplies the value passed to the next browse.
    base::tryStep([&] { txtColor(index).setText(ConvertColor(colour)); });
    base::tryStep([&] { txtColor(index).SetFocus(); });
}

void frmTable::cmdAction_Click(int index) {
    if (index == 0 && IsEditorActive(app)) {
        // Built afresh even if the preview was never opened or Auto Refresh is off, so the
        // inserted text carries the latest edits.
        BuildTableHtml();
        base::tryStep([&] {
            // Replaces whatever is selected in the editor.
            if (forms::RichTextBox* box = ActiveEditor(app)) box->setSelText(txtHTMLPreview.text());
        });
    }
    // Both buttons close the form, and with no active editor the first one inserts nothing.
    Unload();
}

void frmTable::cmdImage_Click() {
    base::tryStep([&] { app.frmMain().tmrEvent.setEnabled(false); });
    // The gallery gets the content box itself, so text placed there can pass through
    // txtText.onChange into the selected cells as typed text does.
    ShowImageGallery(app, frmGallery::TableTarget, &txtText);
}

void frmTable::SSTab1_Click() {
    // Opening the preview page rebuilds whether or not anything changed, so the page is current on
    // arrival even with Auto Refresh off.
    if (SSTab1.tab() == 1) BuildTableHtml();
}

void frmTable::Timer1_Timer() {
    // While the preview is hidden dirty stays set and no work is done.
    if (chkRefresh.value() == 1 && dirty && txtHTMLPreview.visible()) BuildTableHtml();
}

} // namespace ui

// Each call makes a new form, so the builder starts from the constructor's 4 by 4 and not from the
// previous table.
void ShowTableBuilder(App& app) { app.runtime->newForm<ui::frmTable>(app).ShowModal(); }

} // namespace tessaly
