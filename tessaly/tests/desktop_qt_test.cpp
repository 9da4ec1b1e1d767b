// Tessaly's forms in real Qt windows (offscreen): every caption within the box it was designed
// for, in the desktop's font. Pictures go to <build>/tessaly/screens/.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <filesystem>
#include "forms/qt/backend.h"
#include "tessaly/app.h"
#include "tessaly/core/modmain.h"
#include "tessaly/tests/fixture.h"
#include "tessaly/tests/qt_fixture.h"
#include "tessaly/ui/frmmain.h"
#include "tessaly/ui/frmsplash.h"

namespace tessaly::testing {
namespace {

// Two tests open the splash and the main window in real Qt windows and pass when the backend's
// scan of the captions returns an empty list: one scan looks for clipped text, the other for low
// contrast. Both show the splash before start(), unload it, then start the program and scan the
// main window. Events are processed before each scan so that it sees the windows as they stand
// once queued work is done. The second test builds its own runtime and services for each palette,
// so nothing carries over from the light pass to the dark one.
TEST(TessalyDesktop, EveryCaptionFitsItsControl) {
    TempFolder tmp;
    auto app = QtProgram(tmp);
    // The splash is shown before start() here, so the folder is set by hand. It ends in a slash
    // because file names are appended to it directly.
    app->modMain.gsAppPath = app->services->programFolder + "/";
    ui::frmSplash& splash = app->frmSplash();
    splash.Show();
    forms::qt::processEvents();
    EXPECT_EQ(forms::qt::clippedCaptions(splash), std::vector<std::string>{});
    splash.Unload();
    app->start();
    ui::frmMain& main = app->frmMain();
    forms::qt::processEvents();
    EXPECT_EQ(forms::qt::clippedCaptions(main), std::vector<std::string>{});
    ASSERT_TRUE(forms::qt::grab(main, std::string(TESSALY_SCREENS_DIR) + "/tessaly-fit-main.png"));
    app.reset();
    forms::qt::processEvents();
}

// Under the light palette and a dark one, every caption of the main window and the splash reads
// against what is behind it.
TEST(TessalyDesktop, EveryCaptionReadsUnderALightAndADarkPalette) {
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        TempFolder tmp;
        // Qt keeps using argc and argv for as long as its application object lives, so they are
        // static and outlast the loop body.
        static int argc = 1;
        static char name[] = "tessaly_qt_tests";
        static char* argv[] = {name, nullptr};
        auto runtime = std::make_unique<forms::Runtime>(forms::qt::makeBackend(argc, argv));
        // Set once the backend exists but before any form is made, so both windows are created
        // under this palette.
        forms::qt::setDarkPalette(dark);
        auto app = std::make_unique<App>(std::move(runtime), platform::Services::forTesting(tmp.path, TESSALY_DATA_DIR));
        app->services->settings->SaveSetting(AppName, "TipOfTheDay", "ShowTips", "0");
        app->modMain.gsAppPath = app->services->programFolder + "/";
        ui::frmSplash& splash = app->frmSplash();
        splash.Show();
        forms::qt::processEvents();
        EXPECT_EQ(forms::qt::lowContrastCaptions(splash), std::vector<std::string>{});
        if (dark) ASSERT_TRUE(forms::qt::grab(splash, std::string(TESSALY_SCREENS_DIR) + "/tessaly-dark-splash.png"));
        splash.Unload();
        app->start();
        forms::qt::processEvents();
        EXPECT_EQ(forms::qt::lowContrastCaptions(app->frmMain()), std::vector<std::string>{});
        if (dark) ASSERT_TRUE(forms::qt::grab(app->frmMain(), std::string(TESSALY_SCREENS_DIR) + "/tessaly-dark-main.png"));
        app.reset();
        forms::qt::processEvents();
        // Qt's ordinary event processing can leave deleteLater() objects waiting, so they are
        // flushed here, before the next pass builds another program.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        forms::qt::setDarkPalette(false);
    }
}

} // namespace
} // namespace tessaly::testing
