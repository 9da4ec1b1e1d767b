#pragma once
// A fresh orvanta on the headless runtime, with its own program, settings and registry folders.
#include <gtest/gtest.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include "forms/testing/driver.h"
#include "forms/testing/tempfolder.h"
#include "orvanta/app.h"
#include "orvanta/core/effectstubs.h"
#include "orvanta/core/ovmain.h"
#include "orvanta/core/preview.h"
#include "platform/services.h"

namespace orvanta::testing {

// A temporary folder of its own for each test.
struct TempFolder : forms::testing::TempFolder {
    TempFolder() : forms::testing::TempFolder("orvanta-test") {}
};

class OrvantaTest : public ::testing::Test {
protected:
    forms::testing::Driver driver;
    TempFolder tmp;
    std::unique_ptr<App> app;

    void SetUp() override {
        ASSERT_FALSE(tmp.path.empty());
        app = std::make_unique<App>(driver.takeRuntime(),
                                    platform::Services::forTesting(tmp.path, ORVANTA_DATA_DIR));
    }
    void TearDown() override { app.reset(); }

    // Start-up to the main window: the splash and its first tick.
    ui::OVMain& startToMainWindow() {
        app->start();
        driver.advance(2000);
        return app->OVMain();
    }

    platform::RecordingLauncher& launcher() { return *app->services->recordingLauncher(); }

    // As an effect dialog's Done does: the code and effect number handed over, the dialog
    // hidden with its inputs, the preview shown modally; `user` acts in the preview.
    void done(forms::Form& dialog, int appletKind, const std::string& code,
              std::function<void(ui::Preview&)> user) {
        app->handoff.AppletCode = code;
        app->handoff.AppletKind = static_cast<std::int16_t>(appletKind);
        driver.onModal<ui::Preview>(std::move(user));
        dialog.Hide();
        app->Preview().Show(true);
    }
};

} // namespace orvanta::testing
