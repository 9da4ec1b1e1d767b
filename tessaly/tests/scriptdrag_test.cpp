// Dragging out of the script lists: a sample's text onto a document, refused by the main window,
// and a CGI script's path.
#include <gtest/gtest.h>
#include "tessaly/scripts/scriptlists.h"
#include "tessaly/tests/scripts_fixture.h"

namespace tessaly {
namespace {

using testing::DocumentsTest;
using testing::storedText;
namespace de = forms::dropeffect;

// Each test picks a page with show() before it drags: page 1 holds JavaView, 2 holds VBView and 3
// holds CGIView.
class ScriptDragTest : public DocumentsTest {
protected:
    sidepanel::SidePanel& panel() { return main->panel; }
    void show(int page) { user().selectTab(panel().SSTabBrowser, page); }
};

TEST_F(ScriptDragTest, ASampleDraggedOntoADocumentIsInsertedAndTheFlagClears) {
    ui::frmEditor& doc = newDocument();
    doc.txtEditor.setText("<BODY></BODY>");
    // Position 6 is just behind "<BODY>", so the dropped sample is expected between the two tags.
    user().selectText(doc.txtEditor, 6, 0);
    show(2);
    forms::ListBox& vb = panel().VBView;
    // The first row drags like every other.
    user().select(vb, 0);
    // The flag has to be read inside the drop, as it is false again once oleDrag returns. Starting
    // from false also makes the test fail if no drop arrives.
    bool flagDuringDrop = false;
    forms::DataObject carried;
    // The handler already in place is kept and called from the wrapper; without that call nothing
    // would be inserted. The wrapper refers to locals of this test, so it must not run after the
    // test body ends.
    auto drop = doc.txtEditor.onOLEDataDrop;
    doc.txtEditor.onOLEDataDrop = [&](const forms::DataObject& d, int& effect, int x, int y) {
        flagDuringDrop = panel().bScriptDragging;
        carried = d;
        drop(d, effect, x, y);
    };
    EXPECT_EQ(user().oleDrag(vb, doc.txtEditor), de::Copy);
    EXPECT_TRUE(flagDuringDrop);
    ASSERT_TRUE(carried.hasText());
    EXPECT_EQ(*carried.text, storedText(201));
    EXPECT_FALSE(carried.hasFiles());
    EXPECT_FALSE(panel().bScriptDragging);
    EXPECT_EQ(doc.txtEditor.text(), "<BODY>" + storedText(201) + "</BODY>");
    EXPECT_EQ(app->runtime->focused(), &doc.txtEditor);
}

TEST_F(ScriptDragTest, TheMainWindowRefusesADraggedSample) {
    newDocument();
    show(2);
    forms::ListBox& vb = panel().VBView;
    user().select(vb, 4);
    // Counted before the drag, so that a refused drop which still opened a window would show.
    const std::size_t windows = app->modFileManagement.gEditors.size();
    EXPECT_EQ(user().oleDrag(vb, *main), de::None);
    EXPECT_FALSE(panel().bScriptDragging);
    EXPECT_EQ(app->modFileManagement.gEditors.size(), windows);
    EXPECT_TRUE(user().messages().empty());
}

TEST_F(ScriptDragTest, NoDragWithoutARowOrWithoutADocument) {
    show(1);
    forms::ListBox& java = panel().JavaView;
    user().select(java, 2);
    // No document: the drag does not start.
    EXPECT_EQ(user().oleDrag(java, *main), de::None);
    EXPECT_FALSE(panel().bScriptDragging);
    ui::frmEditor& doc = newDocument();
    doc.txtEditor.setText("x");
    // The reverse case: now there is a document but no chosen row, and its text must stay "x".
    java.setListIndex(-1);
    EXPECT_EQ(user().oleDrag(java, doc.txtEditor), de::None);
    EXPECT_EQ(doc.txtEditor.text(), "x");
}

TEST_F(ScriptDragTest, ACGIScriptDragsItsPathAndOpensWhereItIsDropped) {
    show(3);
    forms::ListBox& cgi = panel().CGIView;
    ASSERT_GT(cgi.listCount(), 0);
    user().select(cgi, 0);
    // Paths and rows share their order, so entry 0 belongs to row 0.
    const std::string script = app->modResources.gsCGIScriptPaths.at(0);
    // Onto the main window: it opens in a new window.
    EXPECT_EQ(user().oleDrag(cgi, *main), de::Copy);
    ui::frmEditor* doc = ActiveDocument(*app);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->caption(), script);
}

} // namespace
} // namespace tessaly
