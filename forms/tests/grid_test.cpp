// The grid's current cell and selected block: which events a move fires, how a block is made by
// dragging or Shift+arrows, that moving the cell (also from code) shrinks the block, that Enter
// stays the grid's own, and what rows taken away and given back keep.
#include <gtest/gtest.h>
#include "forms/testing/driver.h"

namespace forms::test {
namespace {

using forms::testing::Driver;

struct GridForm : Form {
    explicit GridForm(Runtime& rt) : Form(rt, "frmGrid") {
        Grid1.setRows(5);
        Grid1.setCols(4);
        OK.setCaption("OK");
        OK.setDefault(true);
        OK.onClick = [this] { log.push_back("OK"); };
        Grid1.onRowColChange = [this] { log.push_back("RowColChange " + cell()); };
        Grid1.onSelChange = [this] { log.push_back("SelChange " + block()); };
        Grid1.onKeyPress = [this](int& k) { log.push_back("KeyPress " + std::to_string(k)); };
    }
    std::string cell() const { return std::to_string(Grid1.row()) + "," + std::to_string(Grid1.col()); }
    std::string block() const {
        return std::to_string(Grid1.selStartRow()) + "," + std::to_string(Grid1.selStartCol()) + "-" +
               std::to_string(Grid1.selEndRow()) + "," + std::to_string(Grid1.selEndCol());
    }
    Grid Grid1{this, "Grid1"};
    CommandButton OK{this, "OK"};
    std::vector<std::string> log;
};

class GridTest : public ::testing::Test {
protected:
    Driver driver;
    GridForm& form = driver.runtime().newForm<GridForm>(driver.runtime());
    Grid& grid = form.Grid1;
    void SetUp() override {
        form.Show();
        form.log.clear();
    }
};

TEST_F(GridTest, MovingTheCellByCodeOrByTheUserFiresRowColChangeAndShrinksTheBlock) {
    driver.selectCells(grid, 2, 1, 4, 3);
    EXPECT_EQ(form.cell(), "2,1");
    EXPECT_EQ(form.block(), "2,1-4,3");
    EXPECT_EQ(form.log, (std::vector<std::string>{"RowColChange 2,1", "SelChange 2,1-2,1", "SelChange 2,1-4,3"}));
    form.log.clear();
    grid.setCol(2);
    EXPECT_EQ(form.log, (std::vector<std::string>{"RowColChange 2,2", "SelChange 2,2-2,2"}));
    EXPECT_TRUE(grid.singleCellSelected());
    // A block dragged the other way round is held with start before end.
    driver.selectCells(grid, 4, 3, 1, 1);
    EXPECT_EQ(form.cell(), "4,3");
    EXPECT_EQ(form.block(), "1,1-4,3");
    // Setting one side of the block.
    form.log.clear();
    grid.setSelEndRow(2);
    EXPECT_EQ(form.block(), "1,1-2,3");
    EXPECT_EQ(form.log, (std::vector<std::string>{"SelChange 1,1-2,3"}));
    EXPECT_THROW(grid.setSelStartCol(9), base::RuntimeError);
    // A click on the current cell of a block leaves it alone selected, without RowColChange.
    form.log.clear();
    driver.selectCell(grid, 4, 3);
    EXPECT_EQ(form.log, (std::vector<std::string>{"SelChange 4,3-4,3"}));
}

TEST_F(GridTest, ArrowsMoveInsideTheScrollingCellsShiftArrowsStretchAndEnterIsTheGrids) {
    driver.focus(grid);
    driver.key(grid, key::Up);
    EXPECT_EQ(form.cell(), "1,1") << "the fixed row is not reached";
    driver.key(grid, key::Down);
    driver.key(grid, key::Right, shift::Shift);
    driver.key(grid, key::Down, shift::Shift);
    EXPECT_EQ(form.cell(), "2,1");
    EXPECT_EQ(form.block(), "2,1-3,2");
    driver.key(grid, key::Left, shift::Shift);
    driver.key(grid, key::Left, shift::Shift);
    EXPECT_EQ(form.block(), "2,1-3,1") << "the stretch stops at the fixed column";
    form.log.clear();
    driver.key(grid, key::Return);
    EXPECT_EQ(form.log, (std::vector<std::string>{"KeyPress 13"})) << "Enter does not press the default button";
}

TEST_F(GridTest, RowsTakenAwayLoseTheirTextsAndSizesAndTheCellTextRedrawsOneCell) {
    grid.setTextMatrix(4, 2, "gone");
    grid.setRowHeight(4, 600);
    grid.setColWidth(3, 2500);
    grid.setRows(3);
    grid.setCols(3);
    grid.setRows(5);
    grid.setCols(4);
    EXPECT_EQ(grid.textMatrix(4, 2), "");
    EXPECT_EQ(grid.rowHeight(4), 240);
    EXPECT_EQ(grid.colWidth(3), 960);
    grid.setTextMatrix(2, 3, "x");
    EXPECT_EQ(grid.changedCell(), (std::pair<int, int>{2, 3}));
}

// A grid without fixed rows or columns: the far corner of a block and what moves it.
struct FixedlessGridForm : Form {
    explicit FixedlessGridForm(Runtime& rt) : Form(rt, "frmGrid") {
        Grid1.setFixedRows(0);
        Grid1.setFixedCols(0);
        Grid1.setRows(4);
        Grid1.setCols(4);
        Grid1.onSelChange = [this] { log.push_back("SelChange"); };
        Grid1.onRowColChange = [this] { log.push_back("RowColChange"); };
    }
    Grid Grid1{this, "Grid1"};
    std::vector<std::string> log;
};

TEST(GridBlocks, TheFarCornerMayLieBeforeTheCurrentCellAndGoesWhenTheCellMoves) {
    Driver user;
    auto& f = user.runtime().newForm<FixedlessGridForm>(user.runtime());
    f.Show();
    user.selectCells(f.Grid1, 3, 2, 0, 1);
    EXPECT_EQ(f.Grid1.row(), 3);
    EXPECT_EQ(f.Grid1.col(), 2);
    EXPECT_EQ(f.Grid1.rowSel(), 0);
    EXPECT_EQ(f.Grid1.colSel(), 1);
    // The current cell moves first, then the block is chosen.
    ASSERT_FALSE(f.log.empty());
    EXPECT_EQ(f.log.front(), "RowColChange");
    EXPECT_EQ(f.log.back(), "SelChange");
    // A new block from the same cell: no RowColChange.
    f.log.clear();
    user.selectCells(f.Grid1, 3, 2, 3, 3);
    EXPECT_EQ(f.log, std::vector<std::string>{"SelChange"});
    EXPECT_EQ(f.Grid1.colSel(), 3);
    // The table shrinks under the block: the corner stays inside it.
    f.Grid1.setCols(2);
    EXPECT_EQ(f.Grid1.colSel(), 1);
    // Moving the current cell leaves that cell alone chosen.
    f.Grid1.setRow(1);
    EXPECT_EQ(f.Grid1.rowSel(), 1);
    EXPECT_EQ(f.Grid1.colSel(), f.Grid1.col());
    // Outside the grid: nothing.
    f.log.clear();
    user.selectCells(f.Grid1, 0, 0, 9, 0);
    EXPECT_TRUE(f.log.empty());
}

} // namespace
} // namespace forms::test
