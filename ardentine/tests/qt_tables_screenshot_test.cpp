// The table builder in real Qt windows (offscreen): pictures of Table Properties (wizard steps 1
// and 4, the one page) and of the Table Maker with a 3 by 2 table, a selected block and coloured
// swatches; then the grid as a mouse and keyboard user works it: a dragged block, Shift+arrows,
// a letter typed on the grid, and one cell's text redrawn without rebuilding the others.
#include "qt_dialog_fixture.h"

#include <QKeyEvent>
#include <QTableWidget>
#include <QTest>
#include "ardentine/builders/tablemaker.h"
#include "ardentine/builders/tableproperties.h"

namespace ardentine::testing {
namespace {

TEST(QtTablesScreenshot, TablePropertiesWizardAndOnePage) {
    QtDialogPictures pictures("tableproperties");
    App& app = pictures.start();
    app.SaveSetting("Miscellaneous", "BeginnerTableWizard", "on");
    ui::TableSizeForm& w = app.TableSizeForm();
    w.Show();
    w.Text9.setText("3");
    w.Text10.setText("2");
    pictures.shot(w, "ardentine-table-properties-step1.png");
    for (forms::CommandButton* next : {&w.Command4, &w.Command6, &w.Command8}) next->userClick();
    w.Text4.setText("FFFFCC");
    w.Label15.setBackColor(0xCCFFFF);
    pictures.shot(w, "ardentine-table-properties-step4.png");
    w.Unload();

    app.SaveSetting("Miscellaneous", "BeginnerTableWizard", "off");
    ui::TableSizeForm& p = app.TableSizeForm();
    p.Show();
    p.Text12.setText("3");
    p.Text11.setText("2");
    p.Text16.setText("Prices");
    p.Check2.setValue(1);
    p.Text13.setText("1");
    pictures.shot(p, "ardentine-table-properties-one-page.png");
    p.Unload();
}

// A Table Maker of 3 rows and 2 columns with Border, shown modeless.
ui::HTMLTable& tableMaker(App& app) {
    app.tables.table.TableRowCount = 4;
    app.tables.table.TableColCount = 3;
    app.tables.table.TableBorderAttribute = " BORDER";
    ui::HTMLTable& t = app.HTMLTable();
    t.Show();
    forms::qt::processEvents();
    return t;
}

TEST(QtTablesScreenshot, TableMakerWithABlockAndColouredSwatches) {
    QtDialogPictures pictures("tablemaker");
    App& app = pictures.start();
    ui::HTMLTable& t = tableMaker(app);
    const char* texts[3][2] = {{"Item", "Price"}, {"Tea", "2.50"}, {"Cake", "3.10"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 2; ++c) {
            t.Grid1.userSelectCell(r, c);
            t.Text7.setText(texts[r - 1][c - 1]);
        }
    t.Grid1.userSelectCell(1, 1);
    t.Text1.setText("FFFF99");
    t.Text2.setText("336699");
    t.Text6.setText("800000");
    t.Check2.setValue(1);
    t.Combo2.setText("Center");
    // The block from the first cell keeps showing that cell's swatches.
    t.Grid1.userSelectBlock(1, 1, 2, 2);
    forms::qt::processEvents();
    auto* grid = findWidget<QTableWidget>("HTMLTable", "Grid1");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->selectedItems().size(), 4);
    EXPECT_EQ(grid->item(2, 2)->text(), "2.50");
    pictures.shot(t, "ardentine-table-maker.png");

    // A fixed dialog: the window keeps its designed size.
    QWidget* window = grid->window();
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    t.Unload();
}

TEST(QtTablesGrid, MouseDragKeysAndOneCellRedraw) {
    QtDialogPictures pictures("tablegrid");
    App& app = pictures.start();
    ui::HTMLTable& t = tableMaker(app);
    auto* grid = findWidget<QTableWidget>("HTMLTable", "Grid1");
    ASSERT_NE(grid, nullptr);
    QWidget* view = grid->viewport();
    auto centre = [&](int r, int c) { return grid->visualItemRect(grid->item(r, c)).center(); };

    // A drag from (1, 1) to (2, 2) selects the block in the model and in the view.
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, centre(1, 1));
    QMouseEvent move(QEvent::MouseMove, QPointF(centre(2, 2)), view->mapToGlobal(QPointF(centre(2, 2))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, centre(2, 2));
    forms::qt::processEvents();
    EXPECT_EQ(t.Grid1.row(), 1);
    EXPECT_EQ(t.Grid1.selEndRow(), 2);
    EXPECT_EQ(t.Grid1.selEndCol(), 2);
    EXPECT_EQ(grid->selectedItems().size(), 4);
    // The click that ends the drag puts the caret into the cell text box.
    EXPECT_TRUE(t.Text7.hasFocus());

    // The store rule reaches the whole block dragged.
    t.Text1.setText("ABCDEF");
    EXPECT_EQ(app.tables.cells.CellBgColor[2][2], "ABCDEF");

    // The keyboard alone: Shift+Down on the grid stretches a block, a letter starts the text anew.
    grid->setFocus();
    forms::qt::processEvents();
    t.Grid1.userSelectCell(2, 1);
    QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
    forms::qt::processEvents();
    EXPECT_EQ(t.Grid1.selEndRow(), 3);
    EXPECT_EQ(grid->selectedItems().size(), 2);
    QTableWidgetItem* other = grid->item(1, 2);
    QTest::keyClick(grid, Qt::Key_Q);
    forms::qt::processEvents();
    EXPECT_EQ(t.Text7.text(), "q");
    QTest::keyClicks(QApplication::focusWidget(), "rs");
    forms::qt::processEvents();
    EXPECT_EQ(t.Grid1.textMatrix(2, 1), "qrs");
    EXPECT_EQ(grid->item(2, 1)->text(), "qrs");
    EXPECT_EQ(grid->item(1, 2), other) << "typing redraws one cell, the others stay as they were";
    // Escape is Cancel.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    forms::qt::processEvents();
    // The window is gone (and its form freed): ask the program, not the form.
    EXPECT_FALSE(app.HTMLTable.loaded());
}

} // namespace
} // namespace ardentine::testing
