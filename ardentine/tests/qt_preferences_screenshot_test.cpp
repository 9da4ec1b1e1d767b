// The preferences dialog, its custom-menu dialog and its folder chooser in real Qt windows
// (offscreen): a picture of each page for a person to look at, a widget for every control, and
// Escape and Enter on the keyboard alone.
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include "ardentine/app.h"
#include "ardentine/editor/mdiform1.h"
#include "ardentine/editor/optionsform.h"
#include "forms/qt/backend.h"
#include "qt_helpers.h"
#include "scripted_backend.h"

namespace ardentine::testing {
namespace {

// Runs the whole App on the Qt backend, with a ScriptedBackend wrapped around it to stand for the
// user and with settings kept in a temporary folder. The settings are written first, then the App
// starts, and three forms are shown in turn, grabbed to pictures and closed by a key. After each
// step that changes a window, processEvents lets Qt catch up before anything is checked or
// grabbed. The folder chooser's result is read back from app.preferences.
TEST(QtPreferencesScreenshotTest, TheFivePagesTheCustomMenuAndTheFolderChooser) {
    const std::filesystem::path shots = screenshotFolder();
    // The process id keeps runs going on at the same time apart; a folder left by an earlier
    // process with the same id is cleared next.
    const auto tmp = std::filesystem::temp_directory_path() / ("ardentine-qt-prefs-" + std::to_string(::getpid()));
    std::filesystem::remove_all(tmp);
    std::filesystem::create_directories(tmp / "site");

    // Qt goes on using argc and argv for as long as its application object lives, so they are
    // static and outlast this test body.
    static int argc = 1;
    static char name[] = "ardentine_qt_tests";
    static char* argv[] = {name, nullptr};
    auto scripted = std::make_unique<ScriptedBackend>(forms::qt::makeBackend(argc, argv));
    // Taken before the pointer is moved into the Runtime: the object itself stays where it is, so
    // user remains usable until the App is gone.
    ScriptedBackend& user = *scripted;
    auto services = platform::Services::forTesting(tmp.string(), ARDENTINE_DATA_DIR);
    auto& store = *services->settings;
    store.SaveSetting("Ardentine", "Miscellaneous", "MainMenuBox", "off");
    store.SaveSetting("Ardentine", "Miscellaneous", "TipOfTheDay", "off");
    store.SaveSetting("Ardentine", "Directory", "WorkingDirectory", (tmp / "site").string());
    store.SaveSetting("Ardentine", "Directory", "ImageDirectory", (tmp / "site").string());
    store.SaveSetting("Ardentine", "Apps", "Browser", "/usr/bin/example-browser");
    store.SaveSetting("Ardentine", "Favorite URLs", "URL1", "http://example.org/");
    // The shared suffix 4 ties the three entries to one button: its caption, the text before and
    // the text after.
    store.SaveSetting("Ardentine", "Toolbox", "ButtonText4", "Blink");
    store.SaveSetting("Ardentine", "Toolbox", "ButtonInsText4", "<BLINK>");
    store.SaveSetting("Ardentine", "Toolbox", "ButtonIns2Text4", "</BLINK>");
    {
        App app(std::make_unique<forms::Runtime>(std::move(scripted)), std::move(services));
        app.start();
        forms::qt::processEvents();
        ui::OptionsFrm& f = app.OptionsFrm();
        f.Show();
        forms::qt::processEvents();
        const char* pages[] = {"general", "apps", "buttons", "favorites", "menus"};
        // Tabs count from 1, but Picture2 and pages count from 0: tab 5 goes with Picture2(4) and
        // "menus".
        for (int tab = 1; tab <= 5; ++tab) {
            f.TabStrip1.setSelectedIndex(tab);
            forms::qt::processEvents();
            EXPECT_TRUE(f.Picture2(tab - 1).visible());
            ASSERT_TRUE(forms::qt::grab(f, (shots / (std::string("ardentine-options-") + pages[tab - 1] + ".png")).string()));
        }
        // Every control of the pages has a widget of its own, named as the control; the page in
        // front (Menu System) shows its own.
        for (const char* control : {"Text1", "Text4", "Text7", "Text17(4)", "List1", "Command11", "SSCommand1", "Label27(3)"})
            EXPECT_NE(findWidget("OptionsFrm", control), nullptr) << control;
        for (const char* control : {"Option4", "Command18", "Check3", "Command15", "Command14"}) {
            QWidget* w = findWidget("OptionsFrm", control);
            // Stops the test on a null pointer, because the next line uses w.
            ASSERT_NE(w, nullptr) << control;
            EXPECT_TRUE(w->isVisible()) << control;
        }
        EXPECT_FALSE(findWidget("OptionsFrm", "Text1")->isVisible());
        // Escape cancels whichever page is in front.
        f.Text3.userKey(forms::key::Escape, 0, 27);
        forms::qt::processEvents();
        // The question goes to app.OptionsFrm itself, without the call that fetched the form, and
        // f is not used again once the form has closed.
        EXPECT_FALSE(app.OptionsFrm.loaded());

        ui::CustomMenufrm& m = app.CustomMenufrm();
        m.Show();
        forms::qt::processEvents();
        ASSERT_TRUE(forms::qt::grab(m, (shots / "ardentine-custom-menu.png").string()));
        m.SSCheck2.userKey(forms::key::Escape, 0, 27);
        forms::qt::processEvents();
        EXPECT_FALSE(app.CustomMenufrm.loaded());

        ui::DirForm& d = app.DirForm();
        d.Show();
        d.Dir1.setPath((tmp / "site").string());
        forms::qt::processEvents();
        // Nothing here writes to Text1, so a match shows that the text follows the path set on
        // Dir1.
        EXPECT_EQ(d.Text1.text(), (tmp / "site").string());
        ASSERT_TRUE(forms::qt::grab(d, (shots / "ardentine-choose-directory.png").string()));
        d.Text1.userKey(forms::key::Return, 0, 13);
        forms::qt::processEvents();
        EXPECT_FALSE(app.DirForm.loaded());
        // Return in the text box closed the chooser and left the path here, where it can still be
        // read after the form has gone.
        EXPECT_EQ(app.preferences.ChosenFolder, (tmp / "site").string());
        EXPECT_EQ(user.unexpected, 0);
    }
    std::filesystem::remove_all(tmp);
}

} // namespace
} // namespace ardentine::testing
