// The table builder in a real Qt window (offscreen), on both tabs, written out as PNG files to
// look at (<build>/tessaly/screens/).
#include <gtest/gtest.h>
#include <filesystem>
#include "tessaly/table/frmtable.h"
#include "tessaly/tests/qt_fixture.h"

namespace tessaly::testing {
namespace {

class TableScreens : public QtTessalyTest {};

TEST_F(TableScreens, BothTabs) {
    auto& t = app->runtime->newForm<ui::frmTable>(*app);
    t.Show();
    for (controls::Spin* s : t.spnSpin.elements()) s->Show();
    settle();
    EXPECT_EQ(t.grdTable.rows(), 4);
    t.spnSpin(4).setValue("1");
    t.spnSpin(2).setValue("80");
    t.grdTable.userSelectBlock(0, 0, 1, 2);
    t.txtText.SetFocus();
    t.txtText.setText("Cell");
    t.cboAlign.setText("middle");
    settle();
    ASSERT_TRUE(forms::qt::grab(t, path("tessaly-table.png")));
    EXPECT_EQ(t.lblCell.caption(), " Cell Attributes:  Row 1, Col 1  to  Row 2, Col 3");
    EXPECT_TRUE(forms::qt::clippedCaptions(t).empty());
    t.SSTab1.setTab(1);
    settle();
    ASSERT_TRUE(forms::qt::grab(t, path("tessaly-table-html.png")));
    EXPECT_EQ(t.txtHTMLPreview.text().substr(0, 26), "<TABLE WIDTH=80% BORDER=1>");
    // Wider: the dialog keeps its fixed size.
    t.move(t.left(), t.top(), 12000, 8000);
    settle();
    t.Unload();
}

} // namespace
} // namespace tessaly::testing
