// The splash and the main window with its command bar in real Qt windows (offscreen), written
// out as PNG files to look at: <build>/tessaly/screens/.
#include <gtest/gtest.h>
#include <filesystem>
#include "forms/qt/backend.h"
#include "forms/qt/commandbar_view.h"
#include "tessaly/app.h"
#include "tessaly/commandbar/customize.h"
#include "tessaly/core/modmain.h"
#include "tessaly/tests/fixture.h"
#include "tessaly/ui/frmmain.h"
#include "tessaly/ui/frmsplash.h"

namespace tessaly::testing {
namespace {

class Screens : public ::testing::Test {
protected:
    TempFolder tmp;
    std::unique_ptr<App> app;

    void SetUp() override {
        static int argc = 1;
        static char name[] = "tessaly_qt_tests";
        static char* argv[] = {name, nullptr};
        auto runtime = std::make_unique<forms::Runtime>(forms::qt::makeBackend(argc, argv));
        app = std::make_unique<App>(std::move(runtime), platform::Services::forTesting(tmp.path, TESSALY_DATA_DIR));
        // No tip of the day over the window.
        app->services->settings->SaveSetting(AppName, "TipOfTheDay", "ShowTips", "0");
        std::filesystem::create_directories(TESSALY_SCREENS_DIR);
    }
    void TearDown() override { app.reset(); }

    std::string path(const std::string& file) { return std::string(TESSALY_SCREENS_DIR) + "/" + file; }
    void check(const std::string& p) {
        ASSERT_TRUE(std::filesystem::exists(p)) << p;
        EXPECT_GT(std::filesystem::file_size(p), 1000u) << p;
    }
    void shoot(forms::Form& form, const std::string& file) {
        forms::qt::processEvents();
        ASSERT_TRUE(forms::qt::grab(form, path(file))) << file;
        check(path(file));
    }
};

TEST_F(Screens, Splash) {
    app->modMain.gsAppPath = app->services->programFolder + "/";
    ui::frmSplash& splash = app->frmSplash();
    splash.Show();
    shoot(splash, "tessaly-splash.png");
}

TEST_F(Screens, MainWindowWithItsCommandBar) {
    app->start();
    ui::frmMain& main = app->frmMain();
    ASSERT_TRUE(main.visible());
    main.move(0, 0, 12000, 7500);
    forms::qt::processEvents();
    // The bar has told the model the height it needs: the menu bar and at least one row of tools.
    EXPECT_GT(main.ActiveBar1.height(), 40 * 15);
    main.ActiveBar1.userEnterItem(main.ActiveBar1.tool("miBold"));
    shoot(main, "tessaly-main.png");
    EXPECT_EQ(main.lblStatus(0).caption(), "Inserts Bold Tag");

    ASSERT_TRUE(forms::qt::grabWithMenuOpen(main.ActiveBar1, "mnuFile", path("tessaly-menu-file.png")));
    check(path("tessaly-menu-file.png"));
    ASSERT_TRUE(forms::qt::grabWithMenuOpen(main.ActiveBar1, "mnuTags", path("tessaly-menu-tags.png")));
    check(path("tessaly-menu-tags.png"));

    // A change of the model shows at once in the view (a tool bar hidden, a caption changed).
    main.ActiveBar1.band("tbHotStuff").setVisible(false);
    main.ActiveBar1.tool("miNew").setCaption("&Brand New");
    forms::qt::processEvents();
    shoot(main, "tessaly-main-changed.png");

    // The bar's customising dialog, on the Tools tool bar with the Misc commands.
    auto& dialog = app->runtime->newForm<bar::CustomizeDialog>(*app->runtime, main.ActiveBar1);
    dialog.Show();
    dialog.cboBand.setListIndex(2);
    dialog.cboCategory.setListIndex(dialog.cboCategory.listCount() - 1);
    dialog.lstCommands.setListIndex(0);
    shoot(dialog, "tessaly-customize.png");
    dialog.Unload();
}

} // namespace
} // namespace tessaly::testing
