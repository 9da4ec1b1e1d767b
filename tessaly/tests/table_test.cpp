// The table builder: the HTML it builds from the table's and the cells' attributes, blocks of
// cells chosen either way, the store kept beyond the grid, the dirty flag and its timer, the
// colour buttons and "Cool!".
#include <gtest/gtest.h>
#include <chrono>
#include <cstdio>
#include <functional>
#include "tessaly/table/frmtable.h"
#include "tessaly/tests/documents_fixture.h"

namespace tessaly {
namespace {

using testing::DocumentsTest;
using forms::testing::DialogAnswer;

// Drives the table dialog as a user would. A test makes a document, then open() queues a script
// for the modal form and sends the command that shows it. The script changes spinners, grid
// selection and cell boxes, and reads the HTML preview, the stored cells through cell() or the
// document's text. The preview is rebuilt by a timer tick, by the switch to tab 1 or by a direct
// BuildTableHtml call, so a test must cause one of these before it expects new HTML there.
class TableTest : public DocumentsTest {
protected:
    // Opens the builder with "miTable"; `act` plays the user while it is shown.
    void open(const std::function<void(ui::frmTable&)>& act) {
        // Guards against a silent pass: if the command opened no form, none of the expectations
        // inside act would run.
        bool shown = false;
        // Registered before the command is sent, because the script runs inside ProcessCommand.
        // That is also why capturing the locals by reference works.
        user().onModal<ui::frmTable>([&](ui::frmTable& t) {
            shown = true;
            act(t);
            // A script may end the dialog itself, as the "Cool!" test does with cmdAction(0). The
            // rest are closed here, so that ProcessCommand can return.
            if (t.loaded() && t.visible()) user().click(t.cmdAction(1));
        });
        main->ProcessCommand("miTable");
        EXPECT_TRUE(shown);
    }
    // Puts a line end after each entry, the last included, because the preview also ends with one
    // after </TABLE>.
    static std::string lines(std::initializer_list<std::string> ls) {
        std::string s;
        for (const std::string& l : ls) s += l + "\r\n";
        return s;
    }
    // Takes the focus first, then replaces the whole content: "B" typed after "A" leaves "B", not
    // "AB".
    void typeInto(forms::TextBox& box, const std::string& text) {
        user().focus(box);
        box.setText(text);
    }
};

// The script is registered by hand here because open() sends "miTable", and this test is about the
// other command name.
TEST_F(TableTest, TheTableMonikerOpensItToo) {
    newDocument();
    bool shown = false;
    user().onModal<ui::frmTable>([&](ui::frmTable& t) {
        shown = true;
        user().click(t.cmdAction(1));
    });
    main->ProcessCommand("table");
    EXPECT_TRUE(shown);
    EXPECT_TRUE(pending().empty());
}

// Follows the dirty flag through its life: set on opening, cleared by the tick that builds the
// preview, set again by an edit.
TEST_F(TableTest, ItOpensWithAFourByFourGridAndTheFirstTickBuildsThePreview) {
    newDocument();
    open([&](ui::frmTable& t) {
        EXPECT_EQ(t.caption(), "Tables");
        EXPECT_EQ(t.grdTable.rows(), 4);
        EXPECT_EQ(t.grdTable.cols(), 4);
        EXPECT_EQ(t.grdTable.fixedRows(), 0);
        EXPECT_EQ(t.lblCell.caption(), " Cell Attributes:  Row 1, Col 1");
        // The flag is set although nothing was edited, which gives the first tick a reason to fill
        // the empty preview.
        EXPECT_TRUE(t.dirty);
        EXPECT_EQ(t.txtHTMLPreview.text(), "");
        user().advance(400);
        EXPECT_FALSE(t.dirty);
        const std::string row = lines({"    <TR>", "      <TD></TD>", "      <TD></TD>", "      <TD></TD>",
                                       "      <TD></TD>", "    </TR>"});
        // A blank cell still writes its TD pair, so sixteen blank cells give four identical rows.
        EXPECT_EQ(t.txtHTMLPreview.text(), "<TABLE>\r\n" + row + row + row + row + "</TABLE>\r\n");
        // Nothing changed: the next ticks leave the preview alone.
        t.txtHTMLPreview.setText("kept");
        user().advance(1200);
        // A rebuild would have overwritten this marker text, so finding it shows that ticks with a
        // clear flag write nothing.
        EXPECT_EQ(t.txtHTMLPreview.text(), "kept");
        // A change and the next tick; with Auto Refresh off only the tab switch builds.
        typeInto(t.txtText, "A");
        user().advance(400);
        EXPECT_NE(t.txtHTMLPreview.text().find("<TD>A</TD>"), std::string::npos);
        user().selectTab(t.SSTab1, 1);
        // The box starts checked, so one click turns Auto Refresh off. Going back to tab 0
        // afterwards makes the next switch to tab 1 the event that builds.
        user().click(t.chkRefresh);
        user().selectTab(t.SSTab1, 0);
        typeInto(t.txtText, "B");
        user().advance(800);
        // The edit to "B" is waiting, yet the ticks in this span leave the old "A" in place.
        EXPECT_NE(t.txtHTMLPreview.text().find("<TD>A</TD>"), std::string::npos);
        user().selectTab(t.SSTab1, 1);
        EXPECT_NE(t.txtHTMLPreview.text().find("<TD>B</TD>"), std::string::npos);
    });
}

// The cases share one open dialog and build on each other: the colour case empties the spinners
// set before it, and the last two reuse the "A" and the C0C0C0 of earlier ones. Moving or removing
// a case changes the text the later ones must expect.
TEST_F(TableTest, BuildTableHtmlWritesEachAttributeOnlyWhenItIsNotBlank) {
    newDocument();
    open([&](ui::frmTable& t) {
        struct Case {
            const char* what;
            // Kept as a function so that each change happens only after the previous case has been
            // built and checked.
            std::function<void()> set;
            std::string expected;
        };
        const Case cases[] = {
            {"no rows: only the two TABLE lines", [&] { t.spnSpin(0).setValue("0"); }, "<TABLE>\r\n</TABLE>\r\n"},
            {"width, height, spacing and padding in %",
             [&] {
                 // With no rows the output is just the TABLE lines, so the expected text shows the
                 // table attributes alone.
                 t.spnSpin(0).setValue("0");
                 t.spnSpin(2).setValue("80");
                 t.spnSpin(3).setValue("50");
                 t.spnSpin(4).setValue("2");
                 t.spnSpin(5).setValue("3");
                 t.spnSpin(6).setValue("4");
             },
             "<TABLE WIDTH=80% HEIGHT=50% BORDER=2 CELLSPACING=3% CELLPADDING=4%>\r\n</TABLE>\r\n"},
            {"colours without #",
             [&] {
                 t.spnSpin(0).setValue("0");
                 // An emptied spinner drops its attribute altogether; it does not write one
                 // without a value.
                 for (int i : {2, 3, 4, 5, 6}) t.spnSpin(i).setValue("");
                 t.txtColor(0).setText("FFCC00");
                 t.txtColor(1).setText("000080");
             },
             "<TABLE BGCOLOR=FFCC00 BORDERCOLOR=000080>\r\n</TABLE>\r\n"},
            {"the example: one row, two columns",
             [&] {
                 t.txtColor(0).setText("");
                 // Blanks alone count as no colour: BORDERCOLOR disappears just as BGCOLOR does
                 // for the empty box.
                 t.txtColor(1).setText("  ");
                 t.spnSpin(4).setValue("1");
                 t.spnSpin(0).setValue("1");
                 t.spnSpin(1).setValue("2");
                 user().selectCells(t.grdTable, 0, 0, 0, 0);
                 user().focus(t.cboAlign);
                 user().select(t.cboAlign, 0);
                 typeInto(t.txtText, "A");
             },
             lines({"<TABLE BORDER=1>", "    <TR>", "      <TD ALIGN=left>A</TD>", "      <TD></TD>", "    </TR>",
                    "</TABLE>"})},
            {"cell attributes: blanks left out, free attributes keep their leading blanks",
             [&] {
                 user().selectCells(t.grdTable, 0, 1, 0, 1);
                 typeInto(t.txtColor(3), "C0C0C0");
                 typeInto(t.txtColor(2), "   ");
                 // The expected text has three blanks before NOWRAP: the separator the builder
                 // adds and the two typed here.
                 typeInto(t.txtAttribute, "  NOWRAP");
                 user().focus(t.cboAlign);
                 user().select(t.cboAlign, 2);
             },
             lines({"<TABLE BORDER=1>", "    <TR>", "      <TD ALIGN=left>A</TD>",
                    "      <TD ALIGN=right BGCOLOR=C0C0C0   NOWRAP></TD>", "    </TR>", "</TABLE>"})},
            {"the blank align entry removes ALIGN",
             [&] {
                 // The block covers a left-aligned and a right-aligned cell, so one choice has to
                 // clear ALIGN in both while text, colour and free attribute stay.
                 user().selectCells(t.grdTable, 0, 0, 0, 1);
                 user().focus(t.cboAlign);
                 user().select(t.cboAlign, 3);
             },
             lines({"<TABLE BORDER=1>", "    <TR>", "      <TD>A</TD>", "      <TD BGCOLOR=C0C0C0   NOWRAP></TD>",
                    "    </TR>", "</TABLE>"})},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            c.set();
            t.BuildTableHtml();
            EXPECT_EQ(t.txtHTMLPreview.text(), c.expected);
        }
    });
}

// The title keeps the direction of the drag, while a write covers the rectangle between the two
// corners: 3,3 to 2,1 fills rows 2 to 3 and columns 1 to 3.
TEST_F(TableTest, ABlockTakesTheFieldWhicheverWayItWasDraggedAndTheTitleSaysSo) {
    newDocument();
    open([&](ui::frmTable& t) {
        user().selectCells(t.grdTable, 0, 0, 1, 2);
        EXPECT_EQ(t.lblCell.caption(), " Cell Attributes:  Row 1, Col 1  to  Row 2, Col 3");
        typeInto(t.txtText, "x");
        user().selectCells(t.grdTable, 3, 3, 2, 1);   // bottom-right to top-left
        EXPECT_EQ(t.lblCell.caption(), " Cell Attributes:  Row 4, Col 4  to  Row 3, Col 2");
        typeInto(t.txtText, "y");
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
                // Each block holds six cells and they do not overlap, so four must stay blank: 0,3
                // and 1,3 right of the first, 2,0 and 3,0 left of the second.
                const bool first = r <= 1 && c <= 2, second = r >= 2 && c >= 1;
                EXPECT_EQ(t.cell(r, c).content, first ? "x" : second ? "y" : "");
            }
        // Choosing a cell fills the boxes from it and writes nothing back.
        user().selectCells(t.grdTable, 1, 1, 1, 1);
        EXPECT_EQ(t.txtText.text(), "x");
        EXPECT_EQ(t.lblCell.caption(), " Cell Attributes:  Row 2, Col 2");
        // This cell was in the block chosen before. Had filling the box with "x" counted as an
        // edit of that block, the cell would now hold "x".
        EXPECT_EQ(t.cell(2, 2).content, "y");
    });
}

TEST_F(TableTest, ShrinkingTheTableKeepsTheCellsAndAnEmptySpinnerStopsWrites) {
    newDocument();
    open([&](ui::frmTable& t) {
        user().selectCells(t.grdTable, 3, 0, 3, 3);
        typeInto(t.txtText, "last row");
        t.spnSpin(0).setValue("2");
        t.BuildTableHtml();
        EXPECT_EQ(t.txtHTMLPreview.text().find("last row"), std::string::npos);
        t.spnSpin(0).setValue("4");
        t.BuildTableHtml();
        // The pattern runs to the end of the table, which pins the text to the last cell of the
        // last row: it came back in its old place.
        EXPECT_NE(t.txtHTMLPreview.text().find("      <TD>last row</TD>\r\n    </TR>\r\n</TABLE>"), std::string::npos);

        // Emptied: the grid stays and no field is written until a number comes back.
        user().selectCells(t.grdTable, 0, 0, 0, 0);
        t.spnSpin(0).setValue("");
        EXPECT_EQ(t.grdTable.rows(), 4);
        typeInto(t.txtText, "lost");
        EXPECT_EQ(t.cell(0, 0).content, "");
        // Any number ends the pause, not just the old one. The cell is not chosen again, so the
        // next text still goes to 0,0.
        t.spnSpin(0).setValue("3");
        EXPECT_EQ(t.grdTable.rows(), 3);
        typeInto(t.txtText, "kept");
        EXPECT_EQ(t.cell(0, 0).content, "kept");
    });
}

TEST_F(TableTest, ColourButtonsPaintTheSwatchAndWriteTheCellsAndACancelChangesNothing) {
    newDocument();
    open([&](ui::frmTable& t) {
        user().selectCells(t.grdTable, 0, 0, 1, 0);
        user().answerDialog(DialogAnswer::pickColor(0x3366FF));   // red FF, green 66, blue 33
        user().click(t.cmdColor(3));
        // The picked value holds red in its lowest byte, while the text puts red first: 0x3366FF
        // is written as FF, 66, 33. The swatch takes the value unchanged.
        EXPECT_EQ(t.txtColor(3).text(), "FF6633");
        EXPECT_EQ(t.picColor(3).backColor(), 0x3366FFu);
        // Row 1 is the second cell of the block, so the button writes to the whole selection and
        // not only to its first cell.
        EXPECT_EQ(t.cell(1, 0).background, "FF6633");
        EXPECT_TRUE(t.txtColor(3).hasFocus());
        user().answerDialog(DialogAnswer::cancelled(forms::DialogKind::Color));
        user().click(t.cmdColor(3));
        EXPECT_EQ(t.txtColor(3).text(), "FF6633");
        EXPECT_EQ(t.picColor(3).backColor(), 0x3366FFu);
    });
}

TEST_F(TableTest, CoolPutsTheTableInPlaceOfTheSelectionAndNeedsADocument) {
    ui::frmEditor& doc = newDocument();
    doc.txtEditor.setText("<P>old</P>");
    // Start 3 and length 3 select "old", leaving the P tags on either side of the table.
    user().selectText(doc.txtEditor, 3, 3);
    open([&](ui::frmTable& t) {
        t.spnSpin(0).setValue("1");
        t.spnSpin(1).setValue("1");
        user().click(t.cmdAction(0));
        EXPECT_FALSE(t.loaded());
    });
    // The builder's last line end is inserted too, hence the break before </P>.
    EXPECT_EQ(doc.txtEditor.text(), "<P><TABLE>\r\n    <TR>\r\n      <TD></TD>\r\n    </TR>\r\n</TABLE>\r\n</P>");

    // With the document gone before "Cool!": nothing goes anywhere and the dialog closes.
    open([&](ui::frmTable& t) {
        doc.IsDirty = false;
        doc.Unload();
        user().click(t.cmdAction(0));
        EXPECT_FALSE(t.loaded());
    });
}

TEST_F(TableTest, BuildingTwoHundredRowsOfTwentyCells) {
    newDocument();
    open([&](ui::frmTable& t) {
        t.spnSpin(0).setValue("200");
        t.spnSpin(1).setValue("20");
        // The block spans the whole grid, so a single edit fills all 4000 cells.
        user().selectCells(t.grdTable, 0, 0, 199, 19);
        typeInto(t.txtText, "cell text");
        // The clock starts after the cells are filled, so the figure covers the build and the
        // preview only. It is printed and not checked, so a slow machine cannot fail the test.
        const auto start = std::chrono::steady_clock::now();
        t.BuildTableHtml();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("[ figure ] BuildTableHtml of 200 x 20 cells with the preview written: %.2f ms\n", ms);
        // A filled cell's line takes 26 characters with its indent and line end, so 25 for each
        // cell is passed only if the text is there. Without it a line would take 17.
        EXPECT_GT(t.txtHTMLPreview.text().size(), 200u * 20u * 25u);
    });
}

} // namespace
} // namespace tessaly
