// The hyperlink, image map, element, applet and parameter dialogs in real Qt windows (offscreen),
// shown modeless here for their pictures: the map with each shape's boxes and the applet preview
// for Middle and Right. The pictures go to $ARDENTINE_SCREENSHOTS, else "screenshots" in the folder
// the test starts in.
#include "qt_dialog_fixture.h"

#include "ardentine/tagdialogs/applet.h"
#include "ardentine/tagdialogs/elements.h"
#include "ardentine/tagdialogs/hyperlink.h"

namespace ardentine::testing {
namespace {

// Fills in ten tag dialogs with sample values and has one picture or more taken of each. Each
// dialog is fetched from the App that the QtDialogPictures object starts, set through its
// controls, handed to the shot helper and unloaded before the next is fetched. The values serve
// the pictures; the one thing checked here is that the map dialog shows Text2 for each shape.
TEST(QtElementDialogsScreenshot, TenDialogs) {
    QtDialogPictures pictures("elements");
    App& app = pictures.start();
    // Taking forms::Form& lets one helper serve ten different dialog types. It holds pictures by
    // reference, so it can be used only while that object lives.
    auto shot = [&](forms::Form& f, const std::string& name) { pictures.shot(f, name); };
    ui::LINKTEXT& link = app.LINKTEXT();
    link.LText1.setText("Our products");
    link.httpsite.setText("products.htm");
    link.Check1.setValue(1);
    link.Text1.setText("prices");
    shot(link, "ardentine-hyperlink.png");
    link.Unload();

    ui::UseMap& map = app.UseMap();
    map.Text1.setText("navbar");
    map.Combo1.setText("index.htm");
    const std::pair<forms::SSOption*, const char*> shapes[] = {
        {&map.SSOption1, "circle"}, {&map.SSOption2, "rect"}, {&map.SSOption3, "poly"}};
    for (auto [option, name] : shapes) {
        option->setValue(true);
        // A failed expectation does not end the test, so the picture of that shape is still taken
        // and can show what went wrong.
        EXPECT_TRUE(map.Text2.visible());
        shot(map, std::string("ardentine-image-map-") + name + ".png");
    }
    map.Unload();

    ui::Anchor1& anchor = app.Anchor1();
    anchor.Source.setText("Chapter one");
    anchor.Target.setText("chapter1");
    shot(anchor, "ardentine-anchor.png");
    anchor.Unload();
    ui::MailToForm& mail = app.MailToForm();
    mail.Email.setText("info@example.org");
    mail.MailToText.setText("Write to us");
    shot(mail, "ardentine-mailto.png");
    mail.Unload();
    ui::HRForm& rule = app.HRForm();
    rule.Text1.setText("2");
    rule.Text2.setText("80%");
    rule.Option3.setValue(true);
    shot(rule, "ardentine-horizontal-rule.png");
    rule.Unload();
    ui::BGSound& sound = app.BGSound();
    sound.Text1.setText("sounds/chime.wav");
    sound.Combo1.setListIndex(10);
    shot(sound, "ardentine-background-sound.png");
    sound.Unload();
    ui::Marquee& marquee = app.Marquee();
    marquee.Text1.setText("Welcome to our site");
    marquee.Combo2.setListIndex(1);
    marquee.SSOption1.setValue(true);
    marquee.Text4.setText("FFFF00");
    // The number holds red in its lowest byte while the text holds it first, so 0x00FFFF and
    // FFFF00 are the same yellow: red FF, green FF, blue 00.
    marquee.Text5.setBackColor(0x00FFFF);
    shot(marquee, "ardentine-marquee.png");
    marquee.Unload();
    ui::EMBEDITEM& embed = app.EMBEDITEM();
    embed.Text1.setText("music/intro.mid");
    embed.Combo1.setListIndex(1);
    embed.Check1.setValue(1);
    shot(embed, "ardentine-embedded-object.png");
    embed.Unload();

    ui::Applet& applet = app.Applet();
    applet.Text1.setText("Clock.class");
    applet.Text3.setText("200");
    applet.Text2.setText("100");
    // The first element spells out std::pair so that the list's type can be deduced; the second
    // can then be bare braces.
    for (auto [index, name] : {std::pair{2, "middle"}, {5, "right"}}) {
        applet.Combo1.setListIndex(index);
        shot(applet, std::string("ardentine-applet-") + name + ".png");
    }
    applet.Unload();
    ui::Parametr& param = app.Parametr();
    param.Text1.setText("speed");
    param.Text2.setText("5");
    shot(param, "ardentine-applet-parameter.png");
    param.Unload();
}

} // namespace
} // namespace ardentine::testing
