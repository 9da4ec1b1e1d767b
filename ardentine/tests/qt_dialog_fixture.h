#pragma once
// The program in real Qt windows (offscreen) for pictures of its dialogs: a temporary program and
// settings folder, no launch pad or tip, and a folder for the pictures ($ARDENTINE_SCREENSHOTS,
// else "screenshots" in the folder the test starts in).
#include <gtest/gtest.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>
#include "ardentine/app.h"
#include "ardentine/editor/mdiform1.h"
#include "forms/qt/backend.h"
#include "qt_helpers.h"

namespace ardentine::testing {

class QtDialogPictures {
public:
    explicit QtDialogPictures(const std::string& name) {
        namespace fs = std::filesystem;
        shots = screenshotFolder();
        tmp = fs::temp_directory_path() / ("ardentine-qt-" + name + "-" + std::to_string(::getpid()));
        fs::remove_all(tmp);
        fs::create_directories(tmp / "site");
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        services = platform::Services::forTesting(tmp.string(), ARDENTINE_DATA_DIR);
        for (const char* key : {"MainMenuBox", "TipOfTheDay"})
            services->settings->SaveSetting("Ardentine", "Miscellaneous", key, "off");
    }
    ~QtDialogPictures() {
        if (app) {
            app->MDIForm1().mnuFileExit.userChoose();
            forms::qt::processEvents();
        }
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(tmp, ec);
    }
    App& start() {
        static int argc = 1;
        static char arg0[] = "ardentine_qt_tests";
        static char* argv[] = {arg0, nullptr};
        app = std::make_unique<App>(std::make_unique<forms::Runtime>(forms::qt::makeBackend(argc, argv)),
                                    std::move(services));
        app->start();
        forms::qt::processEvents();
        return *app;
    }
    // Shows the form modeless and grabs it.
    void shot(forms::Form& f, const std::string& name) {
        f.Show();
        forms::qt::processEvents();
        // Each caption fits the box it was designed for in the desktop's font.
        EXPECT_EQ(forms::qt::clippedCaptions(f), std::vector<std::string>{}) << name;
        const std::string path = (shots / name).string();
        ASSERT_TRUE(forms::qt::grab(f, path)) << name;
        EXPECT_GT(std::filesystem::file_size(path), 1000u) << name;
    }

    std::filesystem::path shots, tmp;
    std::unique_ptr<platform::Services> services;
    std::unique_ptr<App> app;
};

} // namespace ardentine::testing
