// The Table Maker as a user works in it after Table Properties: the grid and its cell text box,
// properties stored for one cell or a selected block, swatches, the size boxes and the row and
// column sizes, Insert Image, the background double-click, Cancel and the close box; then Done
// into the document and Preview Table into its file and the browser.
#include "tagdialog_fixture.h"

#include <filesystem>
#include "../../base/tests/faultchild.h"
#include "ardentine/builders/tablemaker.h"
#include "ardentine/builders/tableproperties.h"
#include "ardentine/tagdialogs/tagkit.h"
#include "base/strings.h"

namespace ardentine::testing {
namespace {

using ui::HTMLTable;
using ui::TableSizeForm;
using Argv = std::vector<std::string>;

// 12632256 is 0xC0C0C0, the colour a swatch shows while its box is empty.
constexpr forms::Color Grey = 12632256;
// Colours keep red in the lowest byte, so the text "FF0000" becomes 255 and not 0xFF0000.
constexpr forms::Color Red = 255;
// Compared with the whole prompt, so the line break between the two sentences counts.
constexpr const char* NoBrowser =
    "Browser statement not found in Windows Registry.\r\nSelect the file/path of the browser you wish to use.";

class TableMakerTest : public TagDialogTest {
protected:
    // The setting is stored before any test calls begin. With it off, the menu item opens the
    // single TableSizeForm page that build fills in.
    void SetUp() override {
        TagDialogTest::SetUp();
        store("Miscellaneous", "BeginnerTableWizard", "off");
    }
    // "&Table Maker...", the one page filled with `rows` and `columns` (and Border when
    // `border`), "Co&ntinue..." and then the user's work in the Table Maker.
    void build(const char* rows, const char* columns, bool border, std::function<void(HTMLTable&)> user) {
        // Both handlers are registered before the menu is chosen, because the dialogs are modal
        // and run inside that call.
        driver.onModal<TableSizeForm>([this, rows, columns, border](TableSizeForm& d) {
            driver.type(d.Text12, rows);
            driver.type(d.Text11, columns);
            if (border) driver.click(d.Check2);
            driver.click(d.Command9);
        });
        // The handler keeps its own copy of user. Cancel is clicked only if the form is still
        // loaded, so user may end the form itself by Done, Escape or the close box.
        driver.onModal<HTMLTable>([this, user](HTMLTable& t) {
            user(t);
            if (t.loaded()) driver.click(t.Command2);
        });
        // Returns once both dialogs are gone, so code after build sees the state they left behind.
        menu("mnuTableMaker");
    }
    // The application's own arrays, not a copy. Like preview, it needs begin to have been called
    // first, as app_ is null until then.
    builders::TableCellProperties& cells() { return app_->tables.cells; }
    std::string preview() { return read(app_->path() + "/ardntabl.htm"); }
    // Starts the application and keeps its address for the helpers; it must be the first call in a
    // test.
    App& begin(const char* tagCase = "upper") { return *(app_ = &startIn(tagCase)); }
    App* app_ = nullptr;
};

TEST_F(TableMakerTest, ThreeByTwoOpensWithNumberedHeadersSizedCellsAndTheFirstCellCurrent) {
    begin();
    build("3", "2", false, [&](HTMLTable& t) {
        EXPECT_EQ(t.caption(), "Table Maker");
        // Three data rows and the header row make 4, and two data columns with the header column
        // make 3. Data cells are therefore numbered from 1.
        EXPECT_EQ(t.Grid1.rows(), 4);
        EXPECT_EQ(t.Grid1.cols(), 3);
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(t.Grid1.textMatrix(r, 0), std::to_string(r));
            // 600 is set for the data rows, against the default of 240 that row 0 keeps below.
            EXPECT_EQ(t.Grid1.rowHeight(r), 600);
        }
        for (int c = 1; c <= 2; ++c) {
            EXPECT_EQ(t.Grid1.textMatrix(0, c), std::to_string(c));
            EXPECT_EQ(t.Grid1.colWidth(c), 2500);
        }
        EXPECT_EQ(t.Grid1.rowHeight(0), 240) << "the header row keeps the grid's default";
        EXPECT_EQ(t.Grid1.colWidth(0), 960);
        EXPECT_EQ(t.Grid1.row(), 1);
        EXPECT_EQ(t.Grid1.col(), 1);
        EXPECT_EQ(t.Text7.text(), "");
        // The counts stored for the writer leave out the header row and column.
        EXPECT_EQ(app_->tables.table.TableRowCount, 3);
        EXPECT_EQ(app_->tables.table.TableColCount, 2);
        EXPECT_EQ(t.Combo1.list(0) + t.Combo1.list(1) + t.Combo1.list(2), "TopBottomMiddle");
        EXPECT_EQ(t.Combo2.list(0) + t.Combo2.list(1) + t.Combo2.list(2), "LeftRightCenter");
        EXPECT_EQ(t.Text9.text(), "") << "the size boxes never show the counts";
        EXPECT_FALSE(t.Text2.enabled()) << "no border colours without Border";
        EXPECT_FALSE(t.Label5.enabled());
        EXPECT_FALSE(t.Text8.enabled());
        EXPECT_TRUE(t.Text1.enabled());
    });
    // A second table in the same session, this time with Border checked; the first one was ended
    // by build's Cancel.
    build("1", "1", true, [&](HTMLTable& t) {
        EXPECT_TRUE(t.Text2.enabled());
        EXPECT_TRUE(t.Label4.enabled());
        EXPECT_TRUE(t.Text8.enabled());
    });
}

TEST_F(TableMakerTest, ABlockStoresListChoicesWhileTypingSomeBoxesStoresTheCurrentCellOnly) {
    begin();
    build("3", "3", false, [&](HTMLTable& t) {
        // The arguments are start row, start column, end row and end column. The start cell, (1,
        // 1), remains the current one.
        driver.selectCells(t.Grid1, 1, 1, 2, 2);
        EXPECT_EQ(t.Grid1.selStartRow(), 1);
        EXPECT_EQ(t.Grid1.selEndCol(), 2);
        driver.select(t.Combo2, 2);   // Center
        driver.type(t.Combo3, "Arial");
        driver.type(t.Combo6, "3");
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c) {
                SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
                // The block covers rows 1 and 2 of columns 1 and 2, which leaves five of the nine
                // cells that must stay untouched.
                const bool inBlock = r <= 2 && c <= 2;
                // Center was chosen from the list and so reached the whole block.
                EXPECT_EQ(cells().CellAlign[r][c], inBlock ? "Center" : "");
                EXPECT_EQ(cells().CellRowSpan[r][c], inBlock ? "3" : "") << "row span typed: the block";
                EXPECT_EQ(cells().CellFontFace[r][c], r == 1 && c == 1 ? "Arial" : "") << "typed: current cell";
            }
        // Typing Justify over the same block reaches only the current cell.
        t.Combo2.userReplace(0, t.Combo2.text().size(), "");
        // Justify is not one of the three list entries, so the box also takes free text.
        driver.type(t.Combo2, "Justify");
        EXPECT_EQ(cells().CellAlign[1][1], "Justify");
        EXPECT_EQ(cells().CellAlign[2][2], "Center");
        // The rest of the block keeps the Center from the earlier list choice.
        EXPECT_EQ(cells().CellAlign[1][2], "Center");
        // The block's background: stored everywhere, the swatch left alone; one cell repaints.
        driver.type(t.Text1, "FF0000");
        EXPECT_EQ(cells().CellBgColor[2][1], "FF0000");
        EXPECT_EQ(cells().CellBgColor[3][3], "");
        EXPECT_EQ(t.Label6.backColor(), Grey);
        // Selecting a single cell ends the block, so the next colour goes to (3, 3) alone and its
        // neighbour (3, 2) stays empty.
        driver.selectCell(t.Grid1, 3, 3);
        driver.type(t.Text1, "FF0000");
        EXPECT_EQ(t.Label6.backColor(), Red);
        EXPECT_EQ(cells().CellBgColor[3][3], "FF0000");
        EXPECT_EQ(cells().CellBgColor[3][2], "");
    });
}

TEST_F(TableMakerTest, MovingToAnEmptyCellEmptiesTheBoxesClearsHeaderAndGreysTheSwatches) {
    begin();
    build("2", "2", true, [&](HTMLTable& t) {
        // Fills several properties of cell (1, 1), the current cell when the form opens.
        driver.type(t.Text1, "00FF00");
        driver.type(t.Text6, "0000FF");
        driver.type(t.Text2, "FF0000");
        driver.click(t.Check2);
        driver.select(t.Combo1, 1);
        // With red in the lowest byte, the typed 0000FF turns into 0xFF0000.
        EXPECT_EQ(t.Label21.backColor(), 0xFF0000) << "blue";
        // The move loads the boxes from (2, 2), whose properties are still empty.
        driver.selectCell(t.Grid1, 2, 2);
        EXPECT_EQ(t.Text1.text(), "");
        EXPECT_EQ(t.Text6.text(), "");
        EXPECT_EQ(t.Combo1.text(), "");
        EXPECT_EQ(t.Check2.value(), 0);
        // Two of these swatches were never coloured here; they must be grey as well after the
        // move.
        for (forms::Label* swatch : {&t.Label6, &t.Label5, &t.Label4, &t.Label3, &t.Label21})
            EXPECT_EQ(swatch->backColor(), Grey) << swatch->name();
        // The move leaves "0" and not an empty string in the new cell. The writer treats both as a
        // data cell.
        EXPECT_EQ(cells().CellIsHeader[2][2], "0");
        // Back on the first cell everything shows again, and loading stored nothing new.
        driver.selectCell(t.Grid1, 1, 1);
        EXPECT_EQ(t.Text1.text(), "00FF00");
        EXPECT_EQ(t.Combo1.text(), "Bottom");
        EXPECT_EQ(t.Check2.value(), 1);
        EXPECT_EQ(t.Label6.backColor(), 0x00FF00);
        // Loading changes the boxes, and a change in a box is what stores a property. These two
        // lines check that loading (2, 2) neither wiped the first cell nor carried its colour
        // along.
        EXPECT_EQ(cells().CellBorderColor[1][1], "FF0000");
        EXPECT_EQ(cells().CellBorderColor[2][2], "");
    });
}

TEST_F(TableMakerTest, TypingInTheCellBoxShrinksABlockAndAKeyOnTheGridStartsTheTextAnew) {
    begin();
    build("3", "2", false, [&](HTMLTable& t) {
        driver.type(t.Text7, "old");
        EXPECT_EQ(t.Grid1.textMatrix(1, 1), "old");
        // Spans the whole grid, while (1, 1) stays current and its text "old" stays in the box.
        driver.selectCells(t.Grid1, 1, 1, 3, 2);
        EXPECT_FALSE(t.Grid1.singleCellSelected());
        // The key goes to the end of the current cell's text, and the block shrinks to that one
        // cell.
        driver.type(t.Text7, "!");
        EXPECT_TRUE(t.Grid1.singleCellSelected());
        EXPECT_EQ(t.Grid1.selStartRow(), 1);
        EXPECT_EQ(t.Grid1.selEndCol(), 1);
        EXPECT_EQ(t.Grid1.textMatrix(1, 1), "old!");

        // A letter on the grid replaces the cell's text and typing goes on in the text box.
        driver.focus(t.Grid1);
        // The box held "old!" before; the key on the grid throws that away and starts again with
        // "X".
        driver.key(t.Grid1, 'X', forms::shift::Shift);
        EXPECT_TRUE(t.Text7.hasFocus());
        EXPECT_EQ(t.Text7.text(), "X");
        // The caret must stand behind the X. At 0 the next keys would go in front of it and give
        // "yzX".
        EXPECT_EQ(t.Text7.selStart(), 1u);
        driver.type(t.Text7, "yz");
        EXPECT_EQ(t.Grid1.textMatrix(1, 1), "Xyz");

        // Enter moves down a row, from the box and from the grid; on the last row it stays.
        driver.type(t.Text7, "\r");
        // Enter is taken as a move and is not added to the text.
        EXPECT_EQ(t.Grid1.row(), 2);
        driver.focus(t.Grid1);
        driver.key(t.Grid1, forms::key::Return);
        // Row 3 is the last one, so the second Return below has nowhere to go.
        EXPECT_EQ(t.Grid1.row(), 3);
        driver.key(t.Grid1, forms::key::Return);
        EXPECT_EQ(t.Grid1.row(), 3);
        EXPECT_TRUE(t.loaded()) << "Enter on the grid is not the default button";
        // The text must be stored although Enter cannot move on from the last row.
        driver.type(t.Text7, "c\r");
        EXPECT_EQ(t.Grid1.row(), 3);
        EXPECT_EQ(t.Grid1.textMatrix(3, 1), "c");

        // Arrows move the cell; Shift+arrows stretch a block from it.
        driver.focus(t.Grid1);
        driver.key(t.Grid1, forms::key::Up);
        // Up from row 3 in column 1, where row 2 has no text yet.
        EXPECT_EQ(t.Grid1.row(), 2);
        EXPECT_EQ(t.Text7.text(), "") << "RowColChange loaded the cell";
        driver.key(t.Grid1, forms::key::Right, forms::shift::Shift);
        driver.key(t.Grid1, forms::key::Down, forms::shift::Shift);
        // The current cell stays at (2, 1) while the end of the selection moves right and then
        // down to (3, 2).
        EXPECT_EQ(t.Grid1.row(), 2);
        EXPECT_EQ(t.Grid1.selEndRow(), 3);
        EXPECT_EQ(t.Grid1.selEndCol(), 2);

        // A click on the grid puts the caret at the end of the cell's text.
        driver.selectCell(t.Grid1, 1, 1);
        driver.click(t.Grid1);
        EXPECT_TRUE(t.Text7.hasFocus());
        // 3 is the length of "Xyz", the text of cell (1, 1).
        EXPECT_EQ(t.Text7.selStart(), 3u);
        driver.focus(t.Grid1);
        driver.dblClick(t.Grid1);
        EXPECT_TRUE(t.Text7.hasFocus());
    });
}

TEST_F(TableMakerTest, TheCellTextLimitIsToldAtEveryChangePastIt) {
    begin();
    build("1", "1", false, [&](HTMLTable& t) {
        // Exactly 255 characters are still within the limit, so no message may appear.
        driver.type(t.Text7, std::string(255, 'a'));
        EXPECT_TRUE(driver.messages().empty());
        // The answer is queued before the key that brings up the box, and one answer serves one
        // message.
        driver.answerMsgBox(mb::OK);
        driver.type(t.Text7, "b");
        driver.answerMsgBox(mb::OK);
        driver.type(t.Text7, "c");
        // The 256th and the 257th character each give a message of their own.
        ASSERT_EQ(driver.messages().size(), 2u);
        EXPECT_EQ(driver.messages().back().prompt, "The maximum number of characters in each cell is 255.");
        EXPECT_EQ(t.Grid1.textMatrix(1, 1).size(), 257u) << "the text is still copied";
    });
}

TEST_F(TableMakerTest, SizeBoxesShrinkAndGrowKeepingPropertiesAndRefuseMoreThanFifty) {
    begin();
    build("10", "2", false, [&](HTMLTable& t) {
        // Gives text and a colour to rows 6 to 10 of column 2, the rows that are about to be
        // removed.
        for (int r = 6; r <= 10; ++r) {
            driver.selectCell(t.Grid1, r, 2);
            driver.type(t.Text7, "text");
            driver.type(t.Text1, "ABCDEF");
        }
        driver.type(t.Text9, "5");
        // Five data rows and the header row.
        EXPECT_EQ(t.Grid1.rows(), 6);
        EXPECT_EQ(app_->tables.table.TableRowCount, 5);
        // Row 10 was current and no longer exists, so the current cell goes back to the first row.
        EXPECT_EQ(t.Grid1.row(), 1);
        // Emptied first, or the typed 10 would join the 5 already in the box. The empty box by
        // itself must not be taken as a size.
        t.Text9.setText("");
        driver.type(t.Text9, "10");
        EXPECT_EQ(t.Grid1.rows(), 11);
        EXPECT_EQ(t.Grid1.textMatrix(10, 0), "10");
        EXPECT_EQ(t.Grid1.textMatrix(8, 2), "") << "removed rows lose their texts";
        EXPECT_EQ(t.Grid1.rowHeight(8), 240) << "rows added take the default height";
        EXPECT_EQ(cells().CellBgColor[8][2], "ABCDEF") << "but keep their properties";
        driver.selectCell(t.Grid1, 8, 2);
        // The property arrays are not cut with the grid, so the colour typed for row 8 before the
        // shrink shows again.
        EXPECT_EQ(t.Text1.text(), "ABCDEF");

        struct Case {
            const char* typed;
            int rows;            // grid rows after it, 0: refused with the message
        };
        // The cases run in order on the same grid, so a size that is ignored shows the 51 rows
        // left by "50". Zero, negative numbers, 0.4 and text that is no number are ignored without
        // a message. 50.5 counts as more than 50 and is refused, while 2.5 gives three data rows,
        // 4 with the header.
        const Case cases[] = {{"51", 0}, {"50.5", 0}, {"50", 51}, {"0", 51}, {"-2", 51}, {"0.4", 51},
                              {"abc", 51}, {"5x", 51}, {"2.5", 4}, {"3", 4}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            const std::size_t before = driver.messages().size();
            // A refused size must leave the grid at the rows it had before, which depends on the
            // cases already run.
            const int rowsBefore = t.Grid1.rows();
            if (c.rows == 0) driver.answerMsgBox(mb::OK);
            t.Text9.setText(c.typed);   // pasted in one change
            if (c.rows == 0) {
                ASSERT_EQ(driver.messages().size(), before + 1);
                EXPECT_EQ(driver.messages().back().prompt, "The maximum number of table rows is 50.");
                EXPECT_EQ(t.Grid1.rows(), rowsBefore);
            } else {
                EXPECT_EQ(t.Grid1.rows(), c.rows);
            }
        }
        driver.answerMsgBox(mb::OK);
        driver.type(t.Text10, "99");
        // The column box has the same bound as the row box but its own wording.
        EXPECT_EQ(driver.messages().back().prompt, "The maximum number of table columns is 50.");
        // Cleared so that the 4 is not read together with the 99 that was refused.
        t.Text10.setText("");
        driver.type(t.Text10, "4");
        EXPECT_EQ(t.Grid1.cols(), 5);
        // The added column gets its number in the header row, and the count of 4 leaves the header
        // column out.
        EXPECT_EQ(t.Grid1.textMatrix(0, 4), "4");
        EXPECT_EQ(app_->tables.table.TableColCount, 4);
    });
}

TEST_F(TableMakerTest, ScrollBarsSizeEveryDataRowAndColumnOnly) {
    begin();
    build("2", "3", false, [&](HTMLTable& t) {
        // The bars start at 100 and 350 although the cells open at 600 and 2500, so their first
        // values say nothing about the sizes shown.
        EXPECT_EQ(t.VScroll1.value(), 100);
        EXPECT_EQ(t.HScroll1.value(), 350);
        t.VScroll1.setValue(450);
        t.HScroll1.setValue(1200);
        // One value goes to each data row at once; the header row and column keep 240 and 960.
        EXPECT_EQ(t.Grid1.rowHeight(1), 450);
        EXPECT_EQ(t.Grid1.rowHeight(2), 450);
        EXPECT_EQ(t.Grid1.rowHeight(0), 240);
        EXPECT_EQ(t.Grid1.colWidth(3), 1200);
        EXPECT_EQ(t.Grid1.colWidth(0), 960);
    });
}

TEST_F(TableMakerTest, SwatchesPickAColourIntoTheBoxAndCancelChangesNothing) {
    begin();
    build("2", "2", true, [&](HTMLTable& t) {
        // The picked number holds blue 33, green 66 and red 99 from high to low. The box wants red
        // first, hence "996633".
        driver.answerDialog(DialogAnswer::pickColor(0x336699));
        driver.click(t.Label5);
        EXPECT_EQ(t.Text2.text(), "996633");
        // The picked colour is stored through the box, just like a typed one.
        EXPECT_EQ(cells().CellBorderColor[1][1], "996633");
        EXPECT_TRUE(t.Text2.hasFocus());
        EXPECT_EQ(t.Label5.backColor(), 0x336699);
        // A cancelled colour dialog must leave the box empty and the swatch grey.
        driver.answerDialog(DialogAnswer::cancelled(forms::DialogKind::Color));
        driver.click(t.Label21);
        EXPECT_EQ(t.Text6.text(), "");
        EXPECT_EQ(t.Label21.backColor(), Grey);
    });
}

TEST_F(TableMakerTest, InsertImagePutsARelativeTagAtTheCaretAndACancelChangesNothing) {
    begin();
    // The open document's folder is what the picture's path is made relative to.
    const std::string page = file("page.htm", "");
    std::filesystem::create_directories(docs + "/pics");
    // The name has mixed case on purpose: the tag is expected with photo.gif in lower case.
    const std::string picture = file("pics/Photo.GIF", "GIF89a");
    OpenDocument(*app_, page);
    ui::Form2& w = *active();
    // This test registers its own handlers because it picks the menu item in the window of the
    // opened page. No counts are typed, so the size page goes on with its defaults.
    driver.onModal<TableSizeForm>([this](TableSizeForm& d) { driver.click(d.Command9); });
    driver.onModal<HTMLTable>([&](HTMLTable& t) {
        driver.type(t.Text7, "ab");
        // A selection of length 0 at offset 1 puts the caret between a and b, where the tag must
        // land.
        driver.selectText(t.Text7, 1, 0);
        driver.answerDialog(DialogAnswer::open(picture));
        driver.click(t.Command4);
        EXPECT_EQ(t.Text7.text(), "a<IMG SRC=\"pics/photo.gif\">b");
        EXPECT_EQ(t.Grid1.textMatrix(1, 1), t.Text7.text());
        // The chosen picture's folder is remembered, with a slash at its end.
        EXPECT_EQ(app_->settings.ImageFolder, docs + "/pics/");
        const auto& shown = driver.dialogRecords().back();
        EXPECT_EQ(shown.filter, tagkit::GraphicsFilter);
        driver.answerDialog(DialogAnswer::cancelled(forms::DialogKind::Open));
        driver.click(t.Command4);
        // After the cancel the text is the same as before, with no second tag.
        EXPECT_EQ(t.Text7.text(), "a<IMG SRC=\"pics/photo.gif\">b");
        driver.click(t.Command2);
    });
    choose(w, "mnuTableMaker");
}

TEST_F(TableMakerTest, TheBackgroundDoubleClickMakesTheBlockDataCellsAndReordersTheLists) {
    begin();
    build("2", "2", false, [&](HTMLTable& t) {
        // Column 1 in both rows; the current cell is (1, 1).
        driver.selectCells(t.Grid1, 1, 1, 2, 1);
        driver.click(t.Check2);
        EXPECT_EQ(cells().CellIsHeader[2][1], "1");
        driver.select(t.Combo2, 1);
        // A double-click on the form itself, not on one of its controls.
        driver.dblClick(t);
        EXPECT_EQ(t.Check2.value(), 0);
        // The block's header marks go from "1" to "0"; they are not emptied.
        EXPECT_EQ(cells().CellIsHeader[1][1], "0");
        EXPECT_EQ(cells().CellIsHeader[2][1], "0");
        // The list opened as Top, Bottom, Middle. From now on index 1 means Middle, so a choice by
        // index depends on whether this double-click came first.
        EXPECT_EQ(t.Combo1.list(0) + t.Combo1.list(1) + t.Combo1.list(2), "TopMiddleBottom");
        EXPECT_EQ(t.Combo2.list(0) + t.Combo2.list(1) + t.Combo2.list(2), "LeftRightCenter");
        EXPECT_EQ(t.Combo2.text(), "Right") << "the box keeps its text";
        EXPECT_EQ(cells().CellAlign[2][1], "Right");
    });
}

TEST_F(TableMakerTest, CancelAndTheCloseBoxClearTheCellPropertiesAndWriteNothing) {
    begin();
    give("keep");
    // Both ways out run in the same session, so the second pass also starts from what the first
    // one left behind.
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        build("2", "2", false, [&](HTMLTable& t) {
            driver.type(t.Text1, "123456");
            driver.type(t.Text7, "x");
            // Closing here unloads the form, and build then leaves out its Cancel click. In the
            // other pass that click is the Cancel under test.
            if (closeBox) driver.close(t);
        });
        EXPECT_EQ(cells().CellBgColor[1][1], "");
        EXPECT_EQ(editor().text(), "keep");
        // Opens another table to show that neither the colour nor the cell text came through.
        build("2", "2", false, [&](HTMLTable& t) {
            EXPECT_EQ(t.Text1.text(), "") << "the next table starts with fresh properties";
            EXPECT_EQ(t.Text7.text(), "");
        });
    }
}

TEST_F(TableMakerTest, EscapeCancelsAndTabWalksTheControls) {
    begin();
    build("2", "2", false, [&](HTMLTable& t) {
        // The walk goes from the row count to the column count, then to the cell text and on to
        // the grid.
        driver.focus(t.Text9);
        driver.key(t.Text9, forms::key::Tab);
        EXPECT_TRUE(t.Text10.hasFocus());
        driver.key(t.Text10, forms::key::Tab);
        EXPECT_TRUE(t.Text7.hasFocus());
        driver.key(t.Text7, forms::key::Tab);
        EXPECT_TRUE(t.Grid1.hasFocus());
        driver.type(t.Text1, "ABCDEF");
        // Escape works from within a box and unloads the form, so build has nothing left to
        // cancel.
        driver.key(t.Text1, forms::key::Escape);
        EXPECT_FALSE(t.loaded());
    });
    // Escape drops the typed colour just as the Cancel button does.
    EXPECT_EQ(cells().CellBgColor[1][1], "");
}

// --- Done

TEST_F(TableMakerTest, DoneWritesTheHeaderCellInEitherTagCaseOverTheSelectionWithUndo) {
    struct Case {
        const char* tagCase;
        const char* expected;
    };
    // The table's own colour comes from the size page and stays bare, while cell colours are
    // quoted with a #. The two rows give two breaks behind the end tag, and then the " y" that
    // followed the selection.
    const Case cases[] = {
        {"upper",
         "x <TABLE BORDER BGCOLOR=00FF00>\r\n\t<TR>\r\n"
         "\t\t<TH COLSPAN=2 ALIGN=Center BGCOLOR=\"#FFFF00\"><FONT FACE=\"Arial\" SIZE=3>Total</FONT></TH>\r\n"
         "\t\t<TD BORDERCOLORLIGHT=\"#112233\">b</TD></TR>\r\n\t<TR>\r\n"
         "\t\t<TD BORDERCOLORDARK=\"#445566\"></TD>\r\n"
         "\t\t<TD><FONT COLOR=\"#0000FF\">d</FONT></TD></TR>\r\n</TABLE>\r\n\r\n y"},
        {"lower",
         "x <table border bgcolor=00ff00>\r\n\t<tr>\r\n"
         "\t\t<th colspan=2 align=center bgcolor=\"#ffff00\"><font face=\"arial\" size=3>Total</font></th>\r\n"
         "\t\t<td bordercolorlight=\"#112233\">b</td></tr>\r\n\t<tr>\r\n"
         "\t\t<td bordercolordark=\"#445566\"></td>\r\n"
         "\t\t<td><font color=\"#0000ff\">d</font></td></tr>\r\n</table>\r\n\r\n y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tagCase);
        // A new session for each tag case keeps the settings, the undo copy and the cell
        // properties apart.
        Session s;
        // Selects OLD, 3 characters from offset 2.
        forms::RichTextBox& ed = startWithText(s, c.tagCase, "x OLD y", 2, 3);
        s.store("Miscellaneous", "BeginnerTableWizard", "off");
        s.driver.onModal<TableSizeForm>([&](TableSizeForm& d) {
            s.driver.type(d.Text12, "2");
            s.driver.type(d.Text11, "2");
            s.driver.click(d.Check2);
            s.driver.type(d.Text17, "00FF00");
            s.driver.click(d.Command9);
        });
        s.driver.onModal<HTMLTable>([&](HTMLTable& t) {
            auto& dr = s.driver;
            dr.type(t.Text7, "Total");
            // Index 0 of this list is already 2, as the expected COLSPAN=2 shows.
            dr.select(t.Combo5, 0);   // 2
            dr.select(t.Combo2, 2);   // Center
            dr.type(t.Text1, "FFFF00");
            dr.type(t.Combo3, "Arial");
            dr.select(t.Combo4, 2);   // 3
            dr.click(t.Check2);
            dr.selectCell(t.Grid1, 1, 2);
            dr.type(t.Text7, "b");
            dr.type(t.Text3, "112233");
            // This cell gets a border colour but no text, so it is written as an empty cell with
            // its attribute.
            dr.selectCell(t.Grid1, 2, 1);
            dr.type(t.Text8, "445566");
            dr.selectCell(t.Grid1, 2, 2);
            dr.type(t.Text7, "d");
            dr.type(t.Text6, "0000FF");
            // Done writes the table and unloads the form by itself.
            dr.click(t.Command1);
            EXPECT_FALSE(t.loaded());
        });
        s.choose(s.doc(1), "mnuTableMaker");
        EXPECT_EQ(ed.text(), c.expected);
        // Takes the 8 characters in front of the caret, which must be the end tag in the session's
        // case.
        EXPECT_EQ(ed.text().substr(0, ed.selStart()).substr(ed.selStart() - 8), std::string(c.tagCase) == "upper" ? "</TABLE>" : "</table>");
        EXPECT_EQ(s.app->tagCommands.UndoText, "x OLD y");
        // Done has to clear the properties, or the next table would open with this one's colours.
        EXPECT_EQ(s.app->tables.cells.CellBgColor[1][1], "");
        // Undo gives the document back as it was.
        s.choose(s.doc(1), "mnuUndo");
        EXPECT_EQ(ed.text(), "x OLD y");
    }
}

TEST_F(TableMakerTest, DoneClearsThePropertiesForTheNextTable) {
    begin();
    give("");
    build("1", "2", false, [&](HTMLTable& t) {
        driver.type(t.Text1, "ABCDEF");
        driver.select(t.Combo1, 0);
        driver.click(t.Command1);
    });
    // One row, so a single break follows the end tag. The second cell was never visited and has no
    // attributes.
    EXPECT_EQ(editor().text(),
              "<TABLE>\r\n\t<TR>\r\n\t\t<TD VALIGN=Top BGCOLOR=\"#ABCDEF\"></TD>\r\n\t\t<TD></TD></TR>\r\n</TABLE>\r\n");
    // The second table has the same size, so any property left over would show in its first cell.
    build("1", "2", false, [&](HTMLTable& t) {
        EXPECT_EQ(t.Text1.text(), "");
        EXPECT_EQ(t.Combo1.text(), "");
    });
}

// --- Preview Table

class TablePreviewTest : public TableMakerTest {
protected:
    // The launcher records program starts instead of running them; dde does the same for
    // conversations. Both hang on the application's services, so begin must come first.
    platform::RecordingLauncher& launcher() { return *app_->services->recordingLauncher(); }
    platform::RecordingDde& dde() { return *app_->services->recordingDde(); }
};

TEST_F(TablePreviewTest, TheFileIsUpperCaseWithBareCellColoursAndTheSecondReplacesTheFirst) {
    // The session writes lower case tags, so the upper case in the file cannot come from the
    // setting.
    begin("lower");
    store("Apps", "Browser", "/opt/web/browser");
    give("doc");
    build("2", "1", false, [&](HTMLTable& t) {
        driver.type(t.Text7, "a");
        driver.type(t.Text1, "FF0000");
        driver.click(t.Command3);
        // The colour is bare here, while Done below writes the same colour quoted and lowered.
        EXPECT_EQ(preview(),
                  "<TABLE>\r\n\t<TR>\r\n\t\t<TD BGCOLOR=FF0000>a</TD>\r\n</TR>\r\n\t<TR>\r\n\t\t<TD></TD>\r\n</TR>\r\n"
                  "</TABLE>\r\n");
        driver.selectText(t.Text7, 0, 1);
        // Deletes the selected "a", so that the new text replaces it instead of following it.
        t.Text7.setSelText("");
        driver.type(t.Text7, "second");
        driver.click(t.Command3);
        // Had the second preview been appended to the file, the first cell's text would still be
        // found.
        EXPECT_EQ(preview().find("a</TD>"), std::string::npos);
        EXPECT_NE(preview().find("<TD BGCOLOR=FF0000>second</TD>"), std::string::npos);
        EXPECT_TRUE(t.loaded()) << "the Table Maker stays open";
        EXPECT_EQ(cells().CellBgColor[1][1], "FF0000") << "and keeps its properties";
        // Preview, then Done: the document gets its own case and quoted colours.
        driver.click(t.Command1);
    });
    const std::string file = app_->path() + "/ardntabl.htm";
    // Two previews start the browser twice, each time with the same file name.
    EXPECT_EQ(launcher().started, (std::vector<Argv>{{"/opt/web/browser", file}, {"/opt/web/browser", file}}));
    // rfind with position 0 matches at the start of the text or not at all, so this checks the
    // beginning of the document.
    EXPECT_EQ(editor().text().rfind("<table>\r\n\t<tr>\r\n\t\t<td bgcolor=\"#ff0000\">second</td>", 0), 0u)
        << editor().text();
    EXPECT_TRUE(driver.messages().empty());
}

TEST_F(TablePreviewTest, AnUnsetBrowserIsAskedForStoredAndACancelStoresNothing) {
    struct Case {
        const char* stored;   // nullptr: never stored
        bool asked;
    };
    // The comparison with "c:\" is case-sensitive: the lower case form counts as unset, but "C:\"
    // is used as it stands.
    const Case cases[] = {{nullptr, true}, {"", true}, {"c:\\", true}, {"/", true}, {"C:\\", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::string("\"") + c.stored + "\"" : "missing");
        Session s;
        s.quiet();
        s.store("Miscellaneous", "BlankNewDoc", "1");
        s.store("Miscellaneous", "ShowPageProps", "0");
        s.store("Miscellaneous", "BeginnerTableWizard", "off");
        // A null pointer leaves the entry out altogether, which is a different case from storing
        // an empty string.
        if (c.stored) s.store("Apps", "Browser", c.stored);
        s.start();
        const std::string file = s.app->path() + "/ardntabl.htm";
        auto& started = s.app->services->recordingLauncher()->started;
        s.driver.onModal<TableSizeForm>([&](TableSizeForm& d) { s.driver.click(d.Command9); });
        s.driver.onModal<HTMLTable>([&](HTMLTable& t) {
            if (c.asked) {
                // Cancel first: the file is written, no browser starts, nothing is stored.
                s.driver.answerMsgBox(mb::OK);
                s.driver.answerDialog(DialogAnswer::cancelled(forms::DialogKind::Open));
                s.driver.focus(t.Text7);
                s.driver.click(t.Command3);
                // The file is written before the browser is looked up, so it exists even though
                // the choice was cancelled.
                EXPECT_TRUE(std::filesystem::exists(file));
                EXPECT_TRUE(started.empty());
                // The entry must be just as it was, and a missing one must still be missing.
                EXPECT_EQ(s.stored("Apps", "Browser"), c.stored ? c.stored : "<missing>");
                ASSERT_EQ(s.driver.messages().size(), 1u);
                EXPECT_EQ(s.driver.messages().back().prompt, NoBrowser);
                const auto& shown = s.driver.dialogRecords().back();
                EXPECT_EQ(shown.title, "Select Browser...");
                EXPECT_EQ(shown.filter, "All Files (*.*)|*.*|EXE Files (*.exe)|*.exe|BAT Files (*.bat)|*.bat");
                // Then a choice: stored, used, and the next preview goes straight to it.
                s.driver.answerMsgBox(mb::OK);
                // The second preview asks again because the cancel stored nothing.
                s.driver.answerDialog(DialogAnswer::open("/opt/web/chosen"));
                s.driver.click(t.Command3);
                EXPECT_EQ(s.stored("Apps", "Browser"), "/opt/web/chosen");
                s.driver.click(t.Command3);
                EXPECT_EQ(started, (std::vector<Argv>{{"/opt/web/chosen", file}, {"/opt/web/chosen", file}}));
                // Still two messages after three previews: the last one found the stored browser
                // and did not ask.
                EXPECT_EQ(s.driver.messages().size(), 2u);
            } else {
                s.driver.click(t.Command3);
                // Goes straight to the launcher with no question, since the stored value is taken
                // as the program to start.
                EXPECT_EQ(started, (std::vector<Argv>{{"C:\\", file}})) << "\"C:\\\" is a path";
            }
            s.driver.click(t.Command2);
        });
        s.choose(s.doc(1), "mnuTableMaker");
    }
}

TEST_F(TablePreviewTest, InternetExplorerGetsBlanksAsPercentTwentyAndNetscapeItsItem) {
    struct Case {
        const char* browser;
        bool serverUp;
        std::vector<std::string> transcript;   // <P> for the escaped path, <F> for the bare one
        bool started;
        const char* argument;                  // "<P>" or "<F>"
    };
    // With a server up, the address goes over DDE and no program is started. With none, the first
    // open is repeated and the browser is started once with the file as its argument. iexplore is
    // asked for the escaped path alone; netscape gets the bare path with ",,0xFFFFFFFF" behind it.
    const Case cases[] = {
        {"C:\\Plorer\\IEXPLORE.EXE", true,
         {"open iexplore|WWW_OpenURL", "request <P>", "close", "open iexplore|WWW_Activate", "request 0xFFFFFFFF",
          "close"}, false, ""},
        {"C:\\Plorer\\IEXPLORE.EXE", false,
         {"open iexplore|WWW_OpenURL", "open iexplore|WWW_OpenURL", "request <P>", "close",
          "open iexplore|WWW_Activate", "request 0xFFFFFFFF", "close"}, true, "<P>"},
        {"c:\\nav\\netscape.exe", false,
         {"open netscape|WWW_OpenURL", "open netscape|WWW_OpenURL", "request <F>,,0xFFFFFFFF", "close",
          "open netscape|WWW_Activate", "request 0xFFFFFFFF", "close"}, true, "<F>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.browser) + (c.serverUp ? ", up" : ", down"));
        Session s;
        s.quiet();
        s.store("Miscellaneous", "BlankNewDoc", "1");
        s.store("Miscellaneous", "ShowPageProps", "0");
        s.store("Miscellaneous", "BeginnerTableWizard", "off");
        s.store("Apps", "Browser", c.browser);
        // A program folder with blanks in its path.
        const std::string folder = (s.tmp / "my program folder").string();
        std::filesystem::create_directories(folder);
        // Must be set before start, as the application's path and with it the preview file's name
        // come from this folder.
        s.services->programFolder = folder;
        s.start();
        const std::string service = std::string(c.browser).find("IEXPLORE") != std::string::npos ? "iexplore" : "netscape";
        auto& dde = *s.app->services->recordingDde();
        // Both topics are served: one takes the address and the other brings the window up.
        if (c.serverUp) {
            dde.serve(service, "WWW_OpenURL");
            dde.serve(service, "WWW_Activate");
        }
        const std::string file = s.app->path() + "/ardntabl.htm";
        // The folder part becomes my%20program%20folder; the rest of the path changes only where
        // it holds blanks.
        const std::string escaped = base::Replace(file, " ", "%20");
        ASSERT_NE(file.find(' '), std::string::npos) << "the test's program folder has a blank";
        s.driver.onModal<TableSizeForm>([&](TableSizeForm& d) { s.driver.click(d.Command9); });
        s.driver.onModal<HTMLTable>([&](HTMLTable& t) {
            s.driver.click(t.Command3);
            s.driver.click(t.Command2);
        });
        s.choose(s.doc(1), "mnuTableMaker");
        std::vector<std::string> got, expected;
        // Turns the recorded calls into lines like those in the table. Kinds other than open and
        // request keep just their name.
        for (const auto& call : dde.calls) {
            if (call.kind == "open") got.push_back("open " + call.application + "|" + call.topic);
            else if (call.kind == "request") got.push_back("request " + call.item);
            else got.push_back(call.kind);
        }
        // Works on a copy of each line, because the placeholder is overwritten with a path known
        // only at run time.
        for (std::string line : c.transcript) {
            // 3 is the length of the placeholder "<P>".
            if (auto at = line.find("<P>"); at != std::string::npos) line.replace(at, 3, escaped);
            if (auto at = line.find("<F>"); at != std::string::npos) line.replace(at, 3, file);
            expected.push_back(line);
        }
        EXPECT_EQ(got, expected);
        const auto& started = s.app->services->recordingLauncher()->started;
        if (c.started) {
            // The command line follows the same rule as the request: escaped for iexplore, bare
            // for netscape.
            EXPECT_EQ(started, (std::vector<Argv>{{c.browser, std::string(c.argument) == "<P>" ? escaped : file}}));
        } else {
            EXPECT_TRUE(started.empty());
        }
    }
}

TEST_F(TablePreviewTest, APreviewFileThatCannotBeWrittenIsReportedAndNoBrowserStarts) {
    begin();
    store("Apps", "Browser", "/opt/web/browser");
    // A folder standing where the file would go: no user may replace it.
    std::filesystem::create_directories(app_->path() + "/ardntabl.htm");
    build("1", "1", false, [&](HTMLTable& t) {
        driver.answerMsgBox(mb::OK);
        driver.click(t.Command3);
        ASSERT_EQ(driver.messages().size(), 1u);
        // Checks only the start of the prompt, because the reason behind it depends on the system.
        EXPECT_EQ(driver.messages().back().prompt.rfind("Can't write file: " + app_->path() + "/ardntabl.htm\r\n", 0), 0u)
            << driver.messages().back().prompt;
        EXPECT_GT(driver.messages().back().prompt.size(), ("Can't write file: " + app_->path() + "/ardntabl.htm\r\n").size())
            << "the reason follows";
        EXPECT_TRUE(t.loaded());
    });
    // A browser is set, so nothing but the failed write can have kept it from starting.
    EXPECT_TRUE(launcher().started.empty());

    // A program folder the user may not write into.
    std::filesystem::remove(app_->path() + "/ardntabl.htm");
    // The superuser may write into any folder, so this part runs in a child process as an ordinary
    // user. Changes made in the child do not reach this process, so what matters comes back as a
    // string.
    auto out = testutil::runInChild({.asOrdinaryUser = true}, [&] {
        std::string result;
        build("1", "1", false, [&](HTMLTable& t) {
            driver.answerMsgBox(mb::OK);
            driver.click(t.Command3);
            result = driver.messages().empty() ? "no message" : driver.messages().back().prompt;
        });
        // Joins the prompt and the number of browser starts, for example "...|0" when none was
        // started.
        return result + "|" + std::to_string(launcher().started.size());
    });
    // No result means that the child could not run as such a user, which is a matter of the
    // machine and not a failure.
    if (!out) GTEST_SKIP() << "cannot run as an ordinary user here";
    EXPECT_EQ(out->rfind("Can't write file: " + app_->path() + "/ardntabl.htm\r\n", 0), 0u) << *out;
    // The last two characters are the separator and the count of 0.
    EXPECT_EQ(out->substr(out->size() - 2), "|0");
}

} // namespace
} // namespace ardentine::testing
