// The main window and the preview in real Qt windows (offscreen), written out as PNG files to
// look at: <build>/orvanta/screens/.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include "forms/qt/backend.h"
#include "orvanta/app.h"
#include "orvanta/core/about.h"
#include "orvanta/core/intro.h"
#include "orvanta/core/options.h"
#include "orvanta/core/ovmain.h"
#include "orvanta/core/preview.h"
#include "orvanta/effects/animation.h"
#include "orvanta/effects/wizards.h"
#include "orvanta/tests/fixture.h"

namespace orvanta::testing {
namespace {

// Each test gets its own program on the Qt backend, with services that work in a temporary folder.
// The tests set controls or call handlers directly and then hand the form to shoot(), which writes
// the picture. Apart from the publishing messages they check only that a picture was written; how
// it looks is for a person to judge.
class Screens : public ::testing::Test {
protected:
    TempFolder tmp;
    std::unique_ptr<App> app;

    void SetUp() override {
        // Static because Qt's application object keeps referring to argc and argv after it is
        // built, so both must outlive this function. The count is 1; the null at the end of argv
        // is not counted.
        static int argc = 1;
        static char name[] = "orvanta_qt_tests";
        static char* argv[] = {name, nullptr};
        auto runtime = std::make_unique<forms::Runtime>(forms::qt::makeBackend(argc, argv));
        app = std::make_unique<App>(std::move(runtime), platform::Services::forTesting(tmp.path, ORVANTA_DATA_DIR));
        std::filesystem::create_directories(ORVANTA_SCREENS_DIR);
    }
    // Takes the program down while the temporary folder its services use still exists.
    void TearDown() override { app.reset(); }

    // Writes one form as a picture. A failed assertion returns from shoot() alone, so the calling
    // test goes on with its next picture.
    void shoot(forms::Form& form, const std::string& file) {
        // Lets Qt handle waiting events first, so changes just made to the form are drawn before
        // the picture is taken.
        forms::qt::processEvents();
        const std::string path = std::string(ORVANTA_SCREENS_DIR) + "/" + file;
        ASSERT_TRUE(forms::qt::grab(form, path)) << path;
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        // Only a rough guard against a nearly empty file; the size is asked after the existence
        // check because file_size throws when the file is missing.
        EXPECT_GT(std::filesystem::file_size(path), 1000u) << path;
    }
};

TEST_F(Screens, MainWindowPagesAndHoverTexts) {
    ui::OVMain& main = app->OVMain();
    main.Show();
    shoot(main, "orvanta-main.png");
    main.Effect_MouseMove(kind::ImageEffects);
    shoot(main, "orvanta-main-hover.png");
    main.TabStrip1.setSelectedIndex(2);
    main.Effect_MouseMove(kind::Typer);
    shoot(main, "orvanta-main-text.png");
    main.TabStrip1.setSelectedIndex(3);
    main.Form_MouseMove(0, 0, 0, 0);
    shoot(main, "orvanta-main-other.png");
}

TEST_F(Screens, SplashAboutAndPreferences) {
    ui::Intro& intro = app->Intro();
    intro.Show();
    shoot(intro, "orvanta-splash.png");
    intro.Unload();
    ui::About& about = app->About();
    about.Show();
    shoot(about, "orvanta-about.png");
    about.Unload();
    ui::Options& options = app->Options();
    options.Show();
    shoot(options, "orvanta-preferences.png");
    options.Unload();
}

TEST_F(Screens, PreviewWithBannerTipAndManualCopy) {
    // No effect dialog runs here, so the test itself fills the handoff that a dialog's Done button
    // would fill; it has to happen before the preview is shown.
    app->handoff.AppletKind = kind::Clock;
    app->handoff.AppletCode =
        "<APPLET CODE=Clock1.class HEIGHT=60 WIDTH=220>\r\n"
        "<PARAM NAME=bgcolor VALUE=\"255,255,255\">\r\n"
        "<PARAM NAME=font VALUE=\"Arial\">\r\n"
        "</APPLET>\r\n";
    ui::Preview& preview = app->Preview();
    preview.Show();
    shoot(preview, "orvanta-preview.png");
    preview.SideButton_MouseMove(5);
    // Runs the timer's handler by hand after the mouse move, so the tip appears without waiting.
    preview.Timer1_Timer();
    shoot(preview, "orvanta-preview-tip.png");
    preview.HideToolTip();
    preview.SSCommand6_Click();
    shoot(preview, "orvanta-preview-manual.png");
}

// Presses the default button of every message box the program shows, as a user pressing Enter
// would, and keeps their texts.
struct PressEnterOnMessages {
    QTimer timer;
    std::vector<std::string> texts;
    PressEnterOnMessages() {
        // A message box shown modally holds the test inside Qt's own event loop. The timer still
        // fires in that loop, which is how the box gets pressed while the test code is waiting.
        QObject::connect(&timer, &QTimer::timeout, [this] {
            // The cast gives null when no modal window is open or when it is not a message box;
            // the tick then does nothing and the next one looks again.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box->buttons().isEmpty()) return;
            texts.push_back(box->text().toStdString());
            QAbstractButton* button = box->defaultButton();
            if (!button) button = box->buttons().first();
            button->click();
        });
        // Keeps repeating every 20 ms, so boxes that follow one another are each pressed on a
        // later tick.
        timer.start(20);
    }
};

TEST_F(Screens, PreviewFailurePanelAndThePublishingPanelInEachState) {
    namespace fs = std::filesystem;
    const std::string pick = tmp.path + "/my images", site = tmp.path + "/my site";
    fs::create_directories(pick);
    fs::create_directories(site);
    // Each file holds its own name as content. In name order banner.gif is 0 and click.au is 2,
    // the two positions selected below.
    for (const char* name : {"banner.gif", "button.gif", "click.au", "logo.jpg"})
        forms::testing::writeFile(pick + "/" + name, name);
    app->handoff.AppletKind = kind::Clock;
    app->handoff.AppletCode = "<APPLET CODE=Clock1.class HEIGHT=60 WIDTH=220>\r\n</APPLET>\r\n";
    app->handoff.ClassFiles = {"AppletSettings.class", "Clock1.class", "DetachFrame.class"};
    app->handoff.UserFileNames[0] = "banner.gif";    // typed, so it cannot be copied
    app->handoff.UserFileNames[1] = "click.au";
    // Has to exist before the first call that may open a message box, or that call would wait for
    // a key press that never comes.
    PressEnterOnMessages user;
    ui::Preview& preview = app->Preview();
    preview.Show();

    preview.SSCommand4_Click();
    preview.Dir2.setPath(pick);
    preview.File2.userSelect(0);
    preview.File2.userSelect(2, true);
    shoot(preview, "orvanta-preview-failure.png");

    preview.SSCommand7_Click();
    preview.Dir1.setPath(site);
    preview.Text3.setText("index");
    shoot(preview, "orvanta-publish-choose.png");
    preview.Command6_Click();
    preview.Dir2.setPath(pick);
    shoot(preview, "orvanta-publish-missing.png");
    preview.File2.userSelect(0);
    // The true keeps the first choice and adds this one; the last message below names both files.
    preview.File2.userSelect(2, true);
    preview.Command7_Click();
    shoot(preview, "orvanta-publish-copied.png");
    // The texts stand in the order the boxes appeared: two failed copies, then one success. The
    // success text puts a comma and a space after each name, the last one included.
    EXPECT_EQ(user.texts, (std::vector<std::string>{ui::CopyFailedMessage, ui::CopyFailedMessage,
                                                    "Files successfully copied:  banner.gif, click.au, "}));
    preview.Unload();
}

// --- the effect dialogs

TEST_F(Screens, ImageEffectsForEachEffect) {
    ui::ImageEffects& d = app->ImageEffects();
    d.Show();
    shoot(d, "orvanta-imageeffects.png");
    const char* files[] = {"orvanta-imagefade.png", "orvanta-imagecube.png", "orvanta-imageripple.png",
                           "orvanta-lakereflection.png"};
    // Position i in the list and files[i] belong together, so the order of the names must follow
    // the order of the effects.
    for (int i = 0; i < 4; ++i) {
        d.Combo1.setListIndex(i);
        d.Text5.setText("256");
        d.Text6.setText("256");
        d.Text1.setText("picture.gif");
        shoot(d, files[i]);
    }
}

TEST_F(Screens, TextClockAndSoundDialogs) {
    ui::SmoothScroll& scroll = app->SmoothScroll();
    scroll.Show();
    scroll.Combo4.setListIndex(7);
    shoot(scroll, "orvanta-smoothscroll.png");
    scroll.Hide();

    ui::Swirly& swirly = app->Swirly();
    swirly.Show();
    shoot(swirly, "orvanta-swirly.png");
    swirly.Hide();

    ui::Clock& clock = app->Clock();
    clock.Show();
    clock.Option3.setValue(true);
    shoot(clock, "orvanta-clock.png");
    clock.Hide();

    ui::Sound& sound = app->Sound();
    sound.Show();
    shoot(sound, "orvanta-sound.png");
}

TEST_F(Screens, AnimationEditorWithRowsAndImageProperties) {
    ui::Anim& anim = app->Anim();
    anim.Show();
    anim.rows.append({"intro.gif", "100", "slidein(3)", "http://orvanta.example.org/", "ding.au"});
    anim.rows.append({"second.jpg", "-1", "shutter", "", ""});
    anim.rows.append({"third-frame-with-a-long-name.gif", "2500", "", "", ""});
    anim.rows.select(1);
    anim.SetPropsButton.setEnabled(true);
    anim.Text20.setText("320");
    anim.Text21.setText("200");
    anim.Text1.setText("255,128,0");
    // The colour keeps red in the lowest byte: 0x0080FF is red 0xFF, green 0x80 and blue 0, the
    // same 255,128,0 as the text set above.
    anim.Label16.setBackColor(0x0080FF);
    anim.Label16.setCaption("");
    shoot(anim, "orvanta-anim.png");

    // The properties dialog shows the selected row, so the row is chosen before the dialog opens:
    // row 0 has slidein(3), row 1 has shutter.
    anim.rows.select(0);
    ui::ImgProps& props = app->ImgProps();
    props.Show();
    shoot(props, "orvanta-imgprops-slidein.png");
    props.Unload();
    anim.rows.select(1);
    ui::ImgProps& shutter = app->ImgProps();
    shutter.Show();
    shoot(shutter, "orvanta-imgprops-shutter.png");
    shutter.Unload();
}

TEST_F(Screens, ScriptPageDialogs) {
    ui::StatusBar& status = app->StatusBar();
    status.Show();
    status.Text1.setText("Welcome to my page");
    shoot(status, "orvanta-statusbar.png");
    status.Hide();

    ui::Fade& fade = app->Fade();
    fade.Show();
    fade.Text1.setText("255,128,0");
    // Red plus 256 times green: 255 + 128 * 256 = 33023, the value for 255,128,0.
    fade.Label5.setBackColor(forms::Color(255 + 128 * 256));
    fade.Label5.setCaption("");
    shoot(fade, "orvanta-fade.png");
    fade.Hide();

    ui::Password& password = app->Password();
    password.Show();
    shoot(password, "orvanta-password.png");
    password.Option1.setValue(true);
    // The handler is called as well as the value being set, since it brings up the boxes and
    // captions that belong to this choice.
    password.Option1_Click();
    shoot(password, "orvanta-password-one.png");
    password.Option2.setValue(true);
    password.Option2_Click();
    shoot(password, "orvanta-password-many.png");
}

TEST_F(Screens, TypewriterWithAHoverText) {
    ui::Typer& d = app->Typer();
    d.Show();
    d.Text16.setText("Hi\r\nthere");
    // Sets the hover text directly, without a mouse move; a long one shows how the label wraps it.
    d.Label34.setCaption("This sets the speed of the of typing.  A low number (like 20) is a faster speed, while a "
                         "higher number (like 2000) is slower.  The default speed is 100.");
    shoot(d, "orvanta-typer.png");
}

TEST_F(Screens, DynamicButtonAndItsProperties) {
    ui::DynaBut& d = app->DynaBut();
    d.Show();
    d.Text5.setText("Home");
    d.Text27.setText("index.html");
    shoot(d, "orvanta-dynabut.png");
    ui::AppletProps& props = d.Props();
    props.Show();
    props.Combo5.setText("Arial");
    shoot(props, "orvanta-appletprops.png");
}

TEST_F(Screens, AnimationWizardPages) {
    ui::AnimWizard& w = app->AnimWizard();
    w.Show();
    for (const char* n : {"intro.gif", "second.jpg", "third-frame-with-a-long-name.gif"}) w.rows.add(n);
    shoot(w, "orvanta-animwizard-1.png");
    w.showPage(2);
    w.Text1.setText("250");
    w.Combo2.setText("_blank");
    w.Text3.setText("ding.au");
    shoot(w, "orvanta-animwizard-2.png");
    w.showPage(3);
    w.Text20.setText("320");
    w.Text21.setText("200");
    w.Combo4.setText("Cyan  -                0,255,255");
    w.Combo1.setText("Absmiddle");
    shoot(w, "orvanta-animwizard-3.png");
}

TEST_F(Screens, BillboardWizardPages) {
    ui::BBWizard& w = app->BBWizard();
    w.Show();
    for (const char* n : {"sale.gif", "new-range.jpg", "contact.gif"}) w.rows.add(n);
    shoot(w, "orvanta-bbwizard-1.png");
    // Goes on to page 2 through the button's handler, unlike the showPage(3) further down.
    w.Command7_Click();
    w.Text2.setText("http://orvanta.example.org/sale.html");
    w.Combo3.setText("_blank");
    w.Combo1.setText("From left to right");
    w.Combo1_Change();
    shoot(w, "orvanta-bbwizard-2.png");
    w.showPage(3);
    w.Text20.setText("468");
    w.Text21.setText("60");
    w.Text1.setText("2");
    w.Label16.setBackColor(0x0080FF);
    w.Label16.setCaption("");
    w.Combo4.setText("255,128,0");
    shoot(w, "orvanta-bbwizard-3.png");
}

TEST_F(Screens, FadingMessageBothPages) {
    ui::FadeMsg& fade = app->FadeMsg();
    fade.Show();
    fade.Text2.setText("300");
    fade.Text3.setText("40");
    shoot(fade, "orvanta-fademsg-settings.png");
    // Command7 leads from the settings to the message page, so the two numbers are filled in
    // before it.
    fade.Command7_Click();
    fade.Text5.setText("Welcome to my page");
    fade.Text6.setText("welcome.html");
    shoot(fade, "orvanta-fademsg-item.png");
    fade.Unload();
}

TEST_F(Screens, NavigatorTickerBothPages) {
    ui::NavTicker& ticker = app->NavTicker();
    ticker.Show();
    ticker.Text5.setText("400");
    ticker.Text4.setText("24");
    shoot(ticker, "orvanta-navticker-settings.png");
    ticker.Command2.onClick();
    ticker.Text1.setText("Hot news from our shop");
    ticker.Text2.setText("news.html");
    shoot(ticker, "orvanta-navticker-item.png");
    ticker.Unload();
}

TEST_F(Screens, PulldownMenu) {
    ui::Pulldown& menu = app->Pulldown();
    menu.Show();
    menu.Text1.setText("Our products");
    menu.Text2.setText("products.html");
    shoot(menu, "orvanta-pulldown.png");
    menu.Unload();
}

} // namespace
} // namespace orvanta::testing
