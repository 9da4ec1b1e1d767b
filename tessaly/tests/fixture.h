#pragma once
// A fresh tessaly on the headless runtime, with its own program, settings and registry folders.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include "forms/testing/driver.h"
#include "platform/services.h"
#include "tessaly/app.h"
#include "tessaly/ui/frmmain.h"

namespace tessaly::testing {

struct TempFolder {
    std::string path;
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessaly-test-XXXXXX").string();
        path = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

class TessalyTest : public ::testing::Test {
protected:
    forms::testing::Driver driver;
    TempFolder tmp;
    std::unique_ptr<App> app;

    void SetUp() override {
        ASSERT_FALSE(tmp.path.empty());
        app = std::make_unique<App>(driver.takeRuntime(),
                                    platform::Services::forTesting(tmp.path, TESSALY_DATA_DIR));
    }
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
