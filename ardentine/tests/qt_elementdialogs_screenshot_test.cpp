// The hyperlink, image map, element, applet and parameter dialogs in real Qt windows (offscreen),
// shown modeless here for their pictures: the map with each shape's boxes and the applet preview
// for Middle and Right. The pictures go to $ARDENTINE_SCREENSHOTS, else "screenshots" in the folder
// the test starts in.
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include "ardentine/app.h"
#include "ardentine/editor/form2.h"
#include "ardentine/editor/mdiform1.h"
#include "ardentine/tagdialogs/applet.h"
#include "ardentine/tagdialogs/elements.h"
#include "ardentine/tagdialogs/hyperlink.h"
#include "forms/qt/backend.h"

namespace ardentine {
namespace {

namespace fs = std::filesystem;

TEST(QtElementDialogsScreenshot, TenDialogs) {
    const char* where = std::getenv("ARDENTINE_SCREENSHOTS");
    std::error_code ec;
    fs::path here = fs::current_path(ec);
    if (ec) here = fs::temp_directory_path();
    const fs::path shots = where && *where ? fs::path(where) : here / "screenshots";
    fs::create_directories(shots);
    const fs::path tmp = fs::temp_directory_path() / ("ardentine-qt-elements-" + std::to_string(::getpid()));
    fs::remove_all(tmp);
    fs::create_directories(tmp);

    static int argc = 1;
    static char arg0[] = "ardentine_qt_tests";
    static char* argv[] = {arg0, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    auto services = platform::Services::forTesting(tmp.string(), ARDENTINE_DATA_DIR);
    for (const char* key : {"MainMenuBox", "TipOfTheDay"})
        services->settings->SaveSetting("Ardentine", "Miscellaneous", key, "off");
    {
        App app(std::make_unique<forms::Runtime>(forms::qt::makeBackend(argc, argv)), std::move(services));
        app.start();
        forms::qt::processEvents();
        auto shot = [&](forms::Form& f, const std::string& name) {
            f.Show();
            forms::qt::processEvents();
            const std::string path = (shots / name).string();
            ASSERT_TRUE(forms::qt::grab(f, path)) << name;
            EXPECT_GT(fs::file_size(path), 1000u) << name;
        };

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

        app.MDIForm1().mnuFileExit.userChoose();
        forms::qt::processEvents();
    }
    fs::remove_all(tmp);
}

} // namespace
} // namespace ardentine
