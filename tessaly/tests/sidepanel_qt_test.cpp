// The main window with its side panel in a real Qt window (offscreen): the "File" tab with the
// start-up folder, a script tab, and the panel after the window is made smaller. PNG files to
// look at in <build>/tessaly/screens/.
#include <gtest/gtest.h>
#include <QApplication>
#include <QWidget>
#include <filesystem>
#include "forms/qt/backend.h"
#include "tessaly/app.h"
#include "tessaly/documents/filemanagement.h"
#include "tessaly/documents/frmeditor.h"
#include "tessaly/tests/qt_fixture.h"
#include "tessaly/ui/frmmain.h"

namespace tessaly::testing {
namespace {

class SidePanelScreens : public QtTessalyTest {
protected:
    void SetUp() override {
        QtTessalyTest::SetUp();
        app->services->settings->SaveSetting(AppName, "General", "QuickStartOnNew", "False");
    }
    void TearDown() override {
        for (ui::frmEditor* w : DocumentWindows(*app)) {
            w->IsDirty = false;
            w->Unload();
        }
        QtTessalyTest::TearDown();
    }
    // The name a screen reader speaks for the widget of that control.
    static std::string spoken(const char* control) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* w = top->findChild<QWidget*>(control)) return w->accessibleName().toStdString();
        return "<none>";
    }
    void shoot(forms::Form& form, const std::string& file) {
        settle();
        ASSERT_TRUE(forms::qt::grab(form, path(file))) << file;
        EXPECT_GT(std::filesystem::file_size(path(file)), 1000u);
    }
};

TEST_F(SidePanelScreens, TheFileTabAScriptTabAndASmallerWindow) {
    app->start();
    ui::frmMain& main = app->frmMain();
    main.setWindowState(0);
    main.move(0, 0, 12000, 9000);
    settle();
    sidepanel::SidePanel& panel = main.panel;
    ASSERT_TRUE(main.bvcFileControl.visible());
    EXPECT_EQ(panel.filFile.items(), std::vector<std::string>{"welcome.htm"});
    ASSERT_EQ(OpenFile(*app, panel.filFile.path() + "/welcome.htm"), 0);
    settle();
    shoot(main, "tessaly-sidepanel-file.png");
    // The panel runs from under the bar down the window; its lists fill the tab.
    EXPECT_EQ(panel.SSTabBrowser.height(), main.bvcFileControl.height());
    EXPECT_GT(panel.filFile.height(), 1000);
    EXPECT_LE(panel.filFile.top() + panel.filFile.height(), panel.SSTabBrowser.height());

    // Lists without a caption of their own are named all the same.
    EXPECT_EQ(spoken("drvDrive"), "Drive");
    EXPECT_EQ(spoken("dirDirectory"), "Folder");
    EXPECT_EQ(spoken("cboFileMask"), "File type");
    EXPECT_EQ(spoken("filFile"), "Files");
    EXPECT_EQ(spoken("JavaView"), "JavaScript samples");

    panel.SSTabBrowser.setTab(sidepanel::JavaScriptPage);
    shoot(main, "tessaly-sidepanel-script.png");
    EXPECT_TRUE(main.txtPreview.visible());
    panel.SSTabBrowser.setTab(sidepanel::FilePage);

    // The picture filter shows the preview box under the file list.
    panel.cboFileMask.setListIndex(2);
    main.move(0, 0, 9000, 7500);
    settle();
    shoot(main, "tessaly-sidepanel-small.png");
    EXPECT_TRUE(panel.bvcPreview.visible());
    EXPECT_GT(panel.filFile.height(), 450);
    EXPECT_LE(panel.filFile.top() + panel.filFile.height(), panel.bvcPreview.top());
    EXPECT_LE(panel.bvcPreview.top() + panel.bvcPreview.height(), panel.SSTabBrowser.height());
    // Smaller still: the folder list gives up room first and the preview box goes.
    main.move(0, 0, 9000, 6000);
    settle();
    EXPECT_FALSE(panel.bvcPreview.visible());
    EXPECT_LE(panel.filFile.top() + panel.filFile.height(), panel.SSTabBrowser.height());
}

} // namespace
} // namespace tessaly::testing
