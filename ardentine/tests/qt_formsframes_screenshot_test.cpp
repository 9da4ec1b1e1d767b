// The form and frame builders in real Qt windows (offscreen), shown modeless here for their
// pictures: Form Maker's two pages (Select chosen on the second), Form Elements, Frame Maker with
// one row and one column divider, Frame Properties, Custom-Made Frames on its first two steps and
// Floating Frame. The pictures go to $ARDENTINE_SCREENSHOTS, else "screenshots" in the folder the
// test starts in.
#include "qt_dialog_fixture.h"

#include "ardentine/builders/formmaker.h"
#include "ardentine/builders/framemaker.h"
#include "ardentine/builders/frametemplates.h"

namespace ardentine::testing {
namespace {

TEST(QtFormsFramesScreenshot, FormBuilders) {
    QtDialogPictures pictures("formsframes");
    App& app = pictures.start();
    ui::FormElement& maker = app.FormElement();
    maker.Option4.setValue(true);
    maker.Check4.setValue(1);
    maker.Text7.setText("me@example.org");
    pictures.shot(maker, "ardentine-form-maker-1.png");
    // The second page as "&Next >>" shows it (without writing into the document).
    maker.Picture1.setVisible(false);
    maker.Picture2.setVisible(true);
    maker.Combo1.setText("Select");
    maker.Text1.setText("Your favourite dessert:");
    maker.Nametxt.setText("dessert");
    pictures.shot(maker, "ardentine-form-maker-2.png");
    maker.Unload();

    app.tagCommands.FormElementPreset = "Textarea";
    ui::FormStuff& elements = app.FormStuff();
    elements.Text1.setText("Your address:");
    pictures.shot(elements, "ardentine-form-elements.png");
    elements.Unload();
}

TEST(QtFormsFramesScreenshot, FrameBuilders) {
    QtDialogPictures pictures("framebuilders");
    App& app = pictures.start();
    ui::FrameMaker& maker = app.FrameMaker();
    maker.VScroll1.setValue(30);
    maker.HScroll1.setValue(60);
    maker.Check1.setValue(1);
    pictures.shot(maker, "ardentine-frame-maker.png");
    maker.Unload();

    app.frameCells.FrameCellCount = 4;
    ui::FrameProps& props = app.FrameProps();
    props.Combo1.setText("menu.htm");
    props.Text1.setText("menu");
    props.Combo2.setText("Auto");
    pictures.shot(props, "ardentine-frame-properties.png");
    props.Unload();

    ui::CstmFrame& custom = app.CstmFrame();
    pictures.shot(custom, "ardentine-custom-frames-0.png");
    custom.List1.setListIndex(9);
    pictures.shot(custom, "ardentine-custom-frames-9.png");
    custom.Next();
    custom.Combo1(0).setText("banner.htm");
    pictures.shot(custom, "ardentine-custom-frames-step1.png");
    custom.Next();
    pictures.shot(custom, "ardentine-custom-frames-step2.png");
    custom.Unload();

    ui::Float& floating = app.Float();
    floating.Combo1.setText("news.htm");
    floating.Text1.setText("50%");
    floating.Text2.setText("200");
    pictures.shot(floating, "ardentine-floating-frame.png");
    floating.Unload();
}

} // namespace
} // namespace ardentine::testing
