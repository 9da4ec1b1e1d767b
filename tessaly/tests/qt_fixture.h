#pragma once
// tessaly in real Qt windows (offscreen) for the picture tests: a fresh program on its own
// temporary folders, without the tip of the day, and the folder the pictures go to.
#include <filesystem>
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "forms/qt/backend.h"
#include "tessaly/tests/fixture.h"
#include "tessaly/ui/frmmain.h"

namespace tessaly::testing {

inline std::unique_ptr<App> QtProgram(const TempFolder& tmp) {
    static int argc = 1;
    static char name[] = "tessaly_qt_tests";
    static char* argv[] = {name, nullptr};
    auto runtime = std::make_unique<forms::Runtime>(forms::qt::makeBackend(argc, argv));
    auto app = std::make_unique<App>(std::move(runtime), platform::Services::forTesting(tmp.path, TESSALY_DATA_DIR));
    // No tip of the day over the window.
    app->services->settings->SaveSetting(AppName, "TipOfTheDay", "ShowTips", "0");
    std::filesystem::create_directories(TESSALY_SCREENS_DIR);
    return app;
}

// The same as a fixture: `app` made afresh for each test, `path` of a picture.
class QtTessalyTest : public ::testing::Test {
protected:
    TempFolder tmp;
    std::unique_ptr<App> app;

    void SetUp() override { app = QtProgram(tmp); }
    void TearDown() override { app.reset(); }
    std::string path(const std::string& file) { return std::string(TESSALY_SCREENS_DIR) + "/" + file; }
    // The bar relays itself out after tools change; a window placed meanwhile would be given the
    // bar's passing height.
    void settle() {
        for (int i = 0; i < 5; ++i) forms::qt::processEvents();
    }
    // Started without the quick start, the main window in its normal state at a fixed size.
    ui::frmMain& startInAWindow() {
        app->services->settings->SaveSetting(AppName, "General", "QuickStartOnNew", "False");
        app->start();
        ui::frmMain& main = app->frmMain();
        main.setWindowState(0);
        main.move(0, 0, 12000, 9000);
        // The bar tells the window its height before the documents take the room under it.
        settle();
        return main;
    }
};

} // namespace tessaly::testing
