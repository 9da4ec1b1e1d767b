// Format Characters in a real Qt window (offscreen), shown modeless here for its picture with a
// face, colour, size, styles and a position filled in.
#include "qt_dialog_fixture.h"

#include "ardentine/tagdialogs/formatchar.h"

namespace ardentine::testing {
namespace {

TEST(QtFormatCharScreenshot, FilledIn) {
    QtDialogPictures pictures("formatchar");
    App& app = pictures.start();
    ui::FormatChar& f = app.FormatChar();
    f.Show();
    f.Combo3.setText("Georgia");
    f.Text1.setText("800000");
    f.Label3.setBackColor(0x000080);
    f.Combo1.setText("4");
    f.Combo2.setText("Superscript");
    f.SSCheck1.setValue(1);
    f.SSCheck9.setValue(1);
    pictures.shot(f, "ardentine-format-characters.png");
    f.Unload();
}

} // namespace
} // namespace ardentine::testing
