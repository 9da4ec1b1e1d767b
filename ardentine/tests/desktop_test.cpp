// The editor as a new user meets it on a Linux desktop: the first window size, sizes stored by
// hand, a relative path typed in a terminal, the home folder as the starting folder, and Escape
// in the small dialogs.
#include "fixture.h"

#include <cstdlib>
#include "ardentine/editor/globalreplace.h"
#include "base/paths.h"

namespace ardentine::testing {
namespace {

class DesktopTest : public ArdentineTest {};

TEST_F(DesktopTest, TheMainWindowOpensUsablySizedWhateverIsStored) {
    struct Case {
        const char* what;
        int screenW, screenH;
        const char* width;    // stored, or nullptr for nothing stored
        const char* height;
        bool centred;         // the first-start place
        int expectW, expectH; // twips; 0 = wide enough for the bars, -1 = three quarters high
    };
    const Case cases[] = {
        {"first start on a laptop", 1280, 800, nullptr, nullptr, true, 0, -1},
        {"first start on a large screen", 1920, 1080, nullptr, nullptr, true, 0, -1},
        {"a stored size stays as stored", 1280, 800, " 9000", " 7000", false, 9000, 7000},
        {"a hand-edited -5 width", 1280, 800, "-5", " 7000", false, 0, 7000},
        {"a hand-edited -5 height", 1920, 1080, " 9000", "-5", false, 9000, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        s.driver.setScreen(c.screenW, c.screenH);
        if (c.width) s.store("Window", "WindowXSize", c.width);
        if (c.height) s.store("Window", "WindowYSize", c.height);
        s.store("Miscellaneous", "StartNewDoc", "0");
        s.startQuiet();
        ui::MDIForm1& m = s.mdi();
        const int screenW = c.screenW * 15, screenH = c.screenH * 15;
        if (c.expectH == -1) EXPECT_EQ(m.height(), screenH * 3 / 4);
        else EXPECT_EQ(m.height(), c.expectH);
        if (c.expectW == 0) {
            // The tab strip shows whole, and so do the status panels beside the file panel.
            EXPECT_GE(m.scaleWidth(), m.TabStrip1.left() + m.TabStrip1.width() + 120);
            EXPECT_GE(m.scaleWidth(), m.SSPanel1.left() + m.SSPanel1.width() + m.Picture3.width() + 120);
            EXPECT_LE(m.width(), screenW);
        } else {
            EXPECT_EQ(m.width(), c.expectW);
        }
        if (c.centred) {
            EXPECT_EQ(m.left(), (screenW - m.width()) / 2);
            EXPECT_EQ(m.top(), (screenH - m.height()) / 2);
        } else {
            EXPECT_EQ(m.left(), 0);
            EXPECT_EQ(m.top(), 0);
        }
    }
}

TEST_F(DesktopTest, ARelativePathOnTheCommandLineMeansTheFolderItWasTypedIn) {
    file("index.htm", "<HTML>\r\n</HTML>");
    // `cd <tmp> && ardentine docs/index.htm`, while the working folder is elsewhere.
    std::filesystem::create_directories(tmp / "elsewhere");
    store("Directory", "WorkingDirectory", (tmp / "elsewhere").string());
    store("Miscellaneous", "MainMenuBox", "off");
    store("Miscellaneous", "TipOfTheDay", "off");
    std::filesystem::current_path(tmp);
    start({"docs/./index.htm"});
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->caption(), docs + "/index.htm");
    EXPECT_EQ(active()->RichTextBox1.text(), "<HTML>\r\n</HTML>");
    EXPECT_TRUE(driver.messages().empty());
}

TEST_F(DesktopTest, WithNoFolderStoredTheFilePanelAndTheOpenDialogStartAtHome) {
    const std::string home = (tmp / "home").string();
    std::filesystem::create_directories(home);
    const char* old = std::getenv("HOME");
    const std::string saved = old ? old : "";
    ::setenv("HOME", home.c_str(), 1);
    store("Miscellaneous", "MainMenuBox", "off");
    store("Miscellaneous", "TipOfTheDay", "off");
    start();
    EXPECT_EQ(app->settings.WorkingFolder, home + "/");
    EXPECT_EQ(mdi().Dir1.path(), home);
    driver.answerDialog(DialogAnswer::cancelled(forms::DialogKind::Open));
    driver.chooseMenu(mdi(), "FileOpen");
    EXPECT_EQ(mdi().CommonDialog1.InitDir, home + "/");
    // No message about missing folders: home is a folder.
    EXPECT_TRUE(driver.messages().empty());
    ::setenv("HOME", saved.c_str(), 1);
}

TEST_F(DesktopTest, EscapeClosesTheSmallDialogs) {
    startQuiet();
    struct Case { const char* what; std::function<forms::Form&()> show; std::function<forms::Control&()> focus; };
    const Case cases[] = {
        {"Tip of the Day (OK only)", [&]() -> forms::Form& { app->DailyTip().Show(); return app->DailyTip(); },
         [&]() -> forms::Control& { return app->DailyTip().Command1; }},
        {"About (OK only)", [&]() -> forms::Form& { app->AboutFrm().Show(); return app->AboutFrm(); },
         [&]() -> forms::Control& { return app->AboutFrm().Command1; }},
        {"Global Find and Replace (its Cancel)", [&]() -> forms::Form& { app->GlobalReplace().Show(); return app->GlobalReplace(); },
         [&]() -> forms::Control& { return app->GlobalReplace().Text1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forms::Form& f = c.show();
        ASSERT_TRUE(f.visible());
        driver.key(c.focus(), forms::key::Escape);
        EXPECT_FALSE(f.loaded());
    }
}

} // namespace
} // namespace ardentine::testing
