// The three list dialogs in real Qt windows (offscreen), shown modeless here for their pictures:
// each ready with an item typed, and the bulleted one again in the new-list state. The pictures go
// to $ARDENTINE_SCREENSHOTS, else "screenshots" in the folder the test starts in.
#include "qt_dialog_fixture.h"

#include "ardentine/tagdialogs/lists.h"

namespace ardentine::testing {
namespace {

TEST(QtListDialogsScreenshot, ThreeDialogs) {
    QtDialogPictures pictures("lists");
    App& app = pictures.start();
    ui::Bulleted& bulleted = app.Bulleted();
    bulleted.Text1.setText("Fresh bread every morning");
    bulleted.Option1.setValue(true);
    pictures.shot(bulleted, "ardentine-bulleted-list.png");
    bulleted.Command1.setVisible(false);
    bulleted.Command2.setCaption("&Add a List Item");
    bulleted.Command4.setCaption("&Done");
    pictures.shot(bulleted, "ardentine-bulleted-list-new.png");
    bulleted.Unload();

    ui::Numbered& numbered = app.Numbered();
    numbered.Text1.setText("Preheat the oven");
    numbered.Option3.setValue(true);
    numbered.Text2.setText("3");
    pictures.shot(numbered, "ardentine-numbered-list.png");
    numbered.Unload();

    ui::Descriptive& descriptive = app.Descriptive();
    descriptive.Text1.setText("<B>Sourdough</B>");
    descriptive.Text2.setText("A bread raised with a starter of wild yeast.");
    pictures.shot(descriptive, "ardentine-descriptive-list.png");
    EXPECT_EQ(descriptive.SSCommand7.toolTipText(), "Bold");
    descriptive.Unload();
}

} // namespace
} // namespace ardentine::testing
