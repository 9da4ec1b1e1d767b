// The table writer: each cell's line in both tag cases and in the preview's form, the whole table
// as Done leaves it in the document (selection replaced, caret, undo copy, properties cleared),
// and the preview file's text.
#include "tagdialog_fixture.h"

#include "ardentine/builders/tablehtml.h"
#include "ardentine/editor/tagcommands.h"

namespace ardentine::testing {
namespace {

using builders::CellColours;
using builders::TableAttributes;
using builders::TableCellProperties;

// One cell's properties by name, set on cell (1, 1).
struct CellCase {
    // Ends up in the failure message, because the parameterised tests are otherwise told apart by
    // a number alone.
    const char* what;
    // Each pair is a name that arrayNamed knows and the value as stored, a plain string with no #
    // before a colour.
    std::vector<std::pair<const char*, const char*>> set;
    bool upper;
    CellColours colours;
    const char* line;
};

// Returns a reference, so the caller's assignment lands in p itself. The names are the members'
// names without the Cell prefix. An unknown name throws, which fails the test instead of leaving a
// property silently unset.
TableCellProperties::Array& arrayNamed(TableCellProperties& p, const std::string& name) {
    if (name == "RowSpan") return p.CellRowSpan;
    if (name == "ColSpan") return p.CellColSpan;
    if (name == "Align") return p.CellAlign;
    if (name == "VAlign") return p.CellVAlign;
    if (name == "BgColor") return p.CellBgColor;
    if (name == "BorderColor") return p.CellBorderColor;
    if (name == "BorderColorLight") return p.CellBorderColorLight;
    if (name == "BorderColorDark") return p.CellBorderColorDark;
    if (name == "IsHeader") return p.CellIsHeader;
    if (name == "FontFace") return p.CellFontFace;
    if (name == "FontSize") return p.CellFontSize;
    if (name == "FontColor") return p.CellFontColor;
    throw std::invalid_argument(name);
}

// Three cases share this list, so their expected lines can differ only through the tag case and
// the colour form.
const std::vector<std::pair<const char*, const char*>> TotalHeader = {
    {"IsHeader", "1"}, {"ColSpan", "2"}, {"Align", "Center"}, {"BgColor", "FFFF00"}, {"FontFace", "Arial"},
    {"FontSize", "3"}};

// A property left empty adds nothing to the line, and the FONT pair appears once a face, size or
// colour is set. The last case sets its values in exactly the reverse of the expected order, so
// the order must come from the writer. Upper case applies to tags and attribute names: Center
// stays Center there, while lower case turns it into center.
const CellCase CellCases[] = {
    {"nothing set", {}, true, CellColours::Quoted, "\t\t<TD>Total</TD>\r\n"},
    {"nothing set, lower", {}, false, CellColours::Quoted, "\t\t<td>Total</td>\r\n"},
    {"header cell", TotalHeader, true, CellColours::Quoted,
     "\t\t<TH COLSPAN=2 ALIGN=Center BGCOLOR=\"#FFFF00\"><FONT FACE=\"Arial\" SIZE=3>Total</FONT></TH>\r\n"},
    {"header cell, lower: values lowered, text kept", TotalHeader, false, CellColours::Quoted,
     "\t\t<th colspan=2 align=center bgcolor=\"#ffff00\"><font face=\"arial\" size=3>Total</font></th>\r\n"},
    {"header cell, preview: colours bare", TotalHeader, true, CellColours::Bare,
     "\t\t<TH COLSPAN=2 ALIGN=Center BGCOLOR=FFFF00><FONT FACE=\"Arial\" SIZE=3>Total</FONT></TH>\r\n"},
    {"header 0 is a data cell", {{"IsHeader", "0"}}, true, CellColours::Quoted, "\t\t<TD>Total</TD>\r\n"},
    {"light border alone", {{"BorderColorLight", "C0C0C0"}}, true, CellColours::Quoted,
     "\t\t<TD BORDERCOLORLIGHT=\"#C0C0C0\">Total</TD>\r\n"},
    {"dark border alone", {{"BorderColorDark", "404040"}}, true, CellColours::Quoted,
     "\t\t<TD BORDERCOLORDARK=\"#404040\">Total</TD>\r\n"},
    {"font colour alone", {{"FontColor", "FF0000"}}, true, CellColours::Quoted,
     "\t\t<TD><FONT COLOR=\"#FF0000\">Total</FONT></TD>\r\n"},
    {"font colour alone, preview", {{"FontColor", "FF0000"}}, true, CellColours::Bare,
     "\t\t<TD><FONT COLOR=FF0000>Total</FONT></TD>\r\n"},
    {"every piece in its order",
     {{"FontColor", "000080"}, {"FontSize", "7"}, {"FontFace", "Courier"}, {"BorderColorDark", "4"},
      {"BorderColorLight", "3"}, {"BorderColor", "2"}, {"BgColor", "1"}, {"VAlign", "Top"}, {"Align", "Left"},
      {"RowSpan", "5"}, {"ColSpan", "6"}},
     true, CellColours::Quoted,
     "\t\t<TD COLSPAN=6 ROWSPAN=5 ALIGN=Left VALIGN=Top BGCOLOR=\"#1\" BORDERCOLOR=\"#2\" BORDERCOLORLIGHT=\"#3\" "
     "BORDERCOLORDARK=\"#4\"><FONT FACE=\"Courier\" SIZE=7 COLOR=\"#000080\">Total</FONT></TD>\r\n"},
};

class TableCellLineTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(TableCellLineTest, WritesTheCellsPieces) {
    const CellCase& c = GetParam();
    TableCellProperties p;
    // Fills the same cell (1, 1) that the line is asked for below; the properties not named in the
    // case stay empty.
    for (const auto& [name, value] : c.set) arrayNamed(p, name)[1][1] = value;
    EXPECT_EQ(builders::TableCellLine(p, 1, 1, "Total", c.upper, c.colours), c.line) << c.what;
}
INSTANTIATE_TEST_SUITE_P(Cells, TableCellLineTest, ::testing::ValuesIn(CellCases));

TEST(TableCellLine, TheCellTextKeepsItsTagsAndCaseInLowerCase) {
    TableCellProperties p;
    // Row and column differ here, so swapped indices would read the empty [3][2] and the font tag
    // would be lost.
    p.CellFontFace[2][3] = "Times New Roman";
    EXPECT_EQ(builders::TableCellLine(p, 2, 3, "<B>Big</B>", false),
              "\t\t<td><font face=\"times new roman\"><B>Big</B></font></td>\r\n");
}

// Everything but the two counts stays at its default, which gives a bare <TABLE> start tag.
TableAttributes counts(int rows, int cols) {
    TableAttributes t;
    t.TableRowCount = rows;
    t.TableColCount = cols;
    return t;
}

// Numbers the cells row by row for two columns: (1, 1) is 'a', (1, 2) is 'b', (2, 1) is 'a' + 2 =
// 'c' and (2, 2) is 'd'. With a third column the letters would repeat, as (1, 3) is 'c' too.
builders::CellTextReader letters() {
    return [](int r, int c) { return std::string(1, static_cast<char>('a' + (r - 1) * 2 + (c - 1))); };
}

class TableWriterTest : public TagDialogTest {
protected:
    // Fresh for each test, as GoogleTest builds a new fixture object every time.
    TableCellProperties cells;
};

TEST_F(TableWriterTest, DoneIntoAnEmptyDocumentLeavesOneBreakPerRowBehindTheTable) {
    App& app = startIn("upper");
    give("");
    builders::WriteTableHtml(app, counts(2, 2), cells, letters());
    // Two rows, so two line breaks follow </TABLE>. The last cell of a row shares its line with
    // </TR>.
    EXPECT_EQ(editor().text(),
              "<TABLE>\r\n\t<TR>\r\n\t\t<TD>a</TD>\r\n\t\t<TD>b</TD></TR>\r\n\t<TR>\r\n\t\t<TD>c</TD>\r\n"
              "\t\t<TD>d</TD></TR>\r\n</TABLE>\r\n\r\n");
    // 8 is the length of "</TABLE>": the caret stands right behind the end tag, in front of the
    // trailing breaks.
    EXPECT_EQ(editor().text().substr(editor().selStart() - 8, 8), "</TABLE>");
    EXPECT_EQ(editor().selLength(), 0u);
}

TEST_F(TableWriterTest, DoneReplacesTheSelectionInLowerCaseKeepsTheCaptionAndTakesTheUndoCopy) {
    App& app = startIn("lower");
    // OLD starts at offset 7 and is 3 characters long; the spaces around it must survive.
    give("before OLD after", 7, 3);
    TableAttributes t = counts(1, 1);
    t.TableBorderAttribute = " BORDER=2";
    t.TableBgColorAttribute = " BGCOLOR=00FF00";  // the one page's bare colour
    // The block brings its own leading line break and stays in its stored case, while the
    // attributes above are lowered with the tags.
    t.TableCaptionBlock = "\r\n<CAPTION ALIGN=Top>My Table</CAPTION>";
    cells.CellBgColor[1][1] = "FF0000";
    builders::WriteTableHtml(app, t, cells, [](int, int) { return "X"; });
    EXPECT_EQ(editor().text(),
              "before <table border=2 bgcolor=00ff00>\r\n<CAPTION ALIGN=Top>My Table</CAPTION>\r\n\t<tr>\r\n"
              "\t\t<td bgcolor=\"#ff0000\">X</td></tr>\r\n</table>\r\n after");
    // From the caret on there is the single row's break and then the text that followed the
    // selection.
    EXPECT_EQ(editor().text().substr(editor().selStart()), "\r\n after");
    // The undo copy is the whole document as it stood before the write, together with the old
    // selection start.
    EXPECT_EQ(app.tagCommands.UndoText, "before OLD after");
    EXPECT_EQ(app.tagCommands.UndoSelStart, 7);
    EXPECT_TRUE(cells.CellBgColor[1][1].empty()) << "Done clears the cell properties";
}

TEST_F(TableWriterTest, NoRowsGivesTheStartTagAndTheEndTagOnly) {
    App& app = startIn("upper");
    give("");
    // With no rows the column count of 3 has no effect.
    builders::WriteTableHtml(app, counts(0, 3), cells, letters());
    EXPECT_EQ(editor().text(), "<TABLE>\r\n</TABLE>");
    // No rows also means no trailing breaks, so the caret behind the end tag is at the very end of
    // the text.
    EXPECT_EQ(editor().selStart(), editor().text().size());
}

TEST_F(TableWriterTest, FiftyByFiftyWithEveryPropertyStaysInsideTheArrays) {
    App& app = startIn("upper");
    give("");
    // Runs from 0 to MaxTableCells inclusive, so the arrays must hold one element more than the
    // largest cell number; cells count from 1.
    for (int r = 0; r <= builders::MaxTableCells; ++r)
        for (int c = 0; c <= builders::MaxTableCells; ++c) cells.CellAlign[r][c] = "Right";
    // Counts past the bound are never indexed past it.
    builders::WriteTableHtml(app, counts(60, 60), cells, [](int, int) { return ""; });
    const std::string text = editor().text();
    std::size_t rows = 0, cellsWritten = 0;
    // Searching on from at + 1 steps past the hit just counted; starting at the same place again
    // would never end.
    for (std::size_t at = text.find("<TR>"); at != std::string::npos; at = text.find("<TR>", at + 1)) ++rows;
    for (std::size_t at = text.find("<TD ALIGN=Right>"); at != std::string::npos;
         at = text.find("<TD ALIGN=Right>", at + 1))
        ++cellsWritten;
    // Both counts of 60 are cut to 50, which leaves 50 * 50 = 2500 cells.
    EXPECT_EQ(rows, 50u);
    EXPECT_EQ(cellsWritten, 2500u);
}

TEST(TablePreviewText, UpperCaseBareColoursRowEndAloneAndOneFinalBreak) {
    TableCellProperties cells;
    // Lower case on purpose: the upper case preview must leave the digits as stored.
    cells.CellBgColor[1][2] = "ff0000";
    TableAttributes t = counts(2, 2);
    t.TableBgColorAttribute = " BGCOLOR=\"#00FF00\"";  // the wizard's quoted colour stays as stored
    // Unlike the text written by Done, </TR> stands on a line of its own, and one break ends the
    // file whatever the number of rows.
    EXPECT_EQ(builders::TablePreviewText(t, cells, letters()),
              "<TABLE BGCOLOR=\"#00FF00\">\r\n\t<TR>\r\n\t\t<TD>a</TD>\r\n\t\t<TD BGCOLOR=ff0000>b</TD>\r\n</TR>\r\n"
              "\t<TR>\r\n\t\t<TD>c</TD>\r\n\t\t<TD>d</TD>\r\n</TR>\r\n</TABLE>\r\n");
}

} // namespace
} // namespace ardentine::testing
