// The effect dialogs in real Qt windows (offscreen), written out as PNG files to look at:
// <build>/orvanta/screens/.
#include <gtest/gtest.h>
#include <filesystem>
#include "forms/qt/backend.h"
#include "orvanta/app.h"
#include "orvanta/tests/fixture.h"

namespace orvanta::testing {
namespace {

// Opens the effect dialogs on the Qt backend and saves a picture of each state it sets up. SetUp
// builds an application around that backend with a temporary folder of its own; the tests then
// show a dialog, set some inputs and hand it to shoot. The checks only prove that a picture of
// some size was written, so how it looks is left to a person.
class EffectScreens : public ::testing::Test {
protected:
    TempFolder tmp;
    std::unique_ptr<App> app;

    void SetUp() override {
        // Static because Qt refers to argc and argv for as long as the application object lives,
        // which is longer than this call.
        static int argc = 1;
        static char name[] = "orvanta_qt_tests";
        static char* argv[] = {name, nullptr};
        auto runtime = std::make_unique<forms::Runtime>(forms::qt::makeBackend(argc, argv));
        app = std::make_unique<App>(std::move(runtime), platform::Services::forTesting(tmp.path, ORVANTA_DATA_DIR));
        std::filesystem::create_directories(ORVANTA_SCREENS_DIR);
    }
    void TearDown() override { app.reset(); }

    // Pending events run first so that the picture shows the latest inputs. A failed grab ends
    // this helper, not the calling test.
    void shoot(forms::Form& form, const std::string& file) {
        forms::qt::processEvents();
        const std::string path = std::string(ORVANTA_SCREENS_DIR) + "/" + file;
        ASSERT_TRUE(forms::qt::grab(form, path)) << path;
        EXPECT_GT(std::filesystem::file_size(path), 1000u) << path;
    }

};

TEST_F(EffectScreens, ImageEffectsForEachEffect) {
    ui::ImageEffects& d = app->ImageEffects();
    d.Show();
    shoot(d, "orvanta-imageeffects.png");
    const char* files[] = {"orvanta-imagefade.png", "orvanta-imagecube.png", "orvanta-imageripple.png",
                           "orvanta-lakereflection.png"};
    // The file names follow the order of the effect list. The boxes are filled after the choice,
    // since choosing an effect empties them.
    for (int i = 0; i < 4; ++i) {
        d.Combo1.setListIndex(i);
        d.Text5.setText("256");
        d.Text6.setText("256");
        d.Text1.setText("picture.gif");
        shoot(d, files[i]);
    }
}

TEST_F(EffectScreens, TextClockAndSoundDialogs) {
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

} // namespace
} // namespace orvanta::testing
