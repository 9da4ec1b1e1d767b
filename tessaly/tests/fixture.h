#pragma once
// A fresh tessaly on the headless runtime, with its own program, settings and registry folders.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include "forms/testing/driver.h"
#include "forms/testing/tempfolder.h"
#include "platform/services.h"
#include "tessaly/app.h"
#include "tessaly/ui/frmmain.h"

namespace tessaly::testing {

// A temporary folder of its own for each test.
struct TempFolder : forms::testing::TempFolder {
    TempFolder() : forms::testing::TempFolder("tessaly-test") {}
};

using forms::testing::readFile;
using forms::testing::writeFile;

class TessalyTest : public ::testing::Test {
protected:
    forms::testing::Driver driver;
    TempFolder tmp;
    std::unique_ptr<App> app;

    void SetUp() override {
        ASSERT_FALSE(tmp.path.empty());
        app = std::make_unique<App>(driver.takeRuntime(),
                                    platform::Services::forTesting(tmp.path, TESSALY_DATA_DIR));
        // A start on an empty store shows the tip of the day; only the tests of that window
        // (which put the program's own back) meet it.
        programsTipOfTheDay = app->showTipOfTheDay;
        app->showTipOfTheDay = [this] { ++tipsOfTheDayShown; };
    }
    std::function<void()> programsTipOfTheDay;
    int tipsOfTheDayShown = 0;
    void TearDown() override { app.reset(); }

    platform::SettingsStore& store() { return *app->services->settings; }
    std::string setting(const std::string& section, const std::string& key, const std::string& def = "<missing>") {
        return store().GetSetting(AppName, section, key, def);
    }
    void put(const std::string& section, const std::string& key, const std::string& value) {
        store().SaveSetting(AppName, section, key, value);
    }
    std::string programFolder() const { return app->services->programFolder + "/"; }
    std::string settingsFile() { return store().fileFor(AppName); }

    // Start-up to the main window.
    ui::frmMain& start() {
        app->start();
        return app->frmMain();
    }
    // The user closes the main window: the settings are written.
    void closeMainWindow() { driver.close(app->frmMain()); }
};

} // namespace tessaly::testing
