// The About, tip, contact and notice windows in real Qt windows (offscreen), written out as PNG
// files to look at: <build>/tessaly/screens/.
#include <chrono>
#include <thread>
#include "tessaly/info/frmabout.h"
#include "tessaly/info/frmcontact.h"
#include "tessaly/info/frmtips.h"
#include "tessaly/info/frmvernotify.h"
#include "tessaly/tests/qt_fixture.h"

namespace tessaly::testing {
namespace {

// Creates each information window through the runtime, shows it, saves its picture and unloads it
// before the next is made. The fixture starts the application with the quick start switched off,
// and one helper pumps the events, grabs the form and checks its captions for clipping and weak
// contrast.
class InfoScreens : public QtTessalyTest {
protected:
    void SetUp() override {
        QtTessalyTest::SetUp();
        app->services->settings->SaveSetting(AppName, "General", "QuickStartOnNew", "False");
        app->start();
    }
    void shoot(forms::Form& form, const std::string& name) {
        forms::qt::processEvents();
        // file_size throws for a file that does not exist, so a failed grab has to return first.
        // ASSERT leaves only this helper; the test still goes on to unload the form.
        ASSERT_TRUE(forms::qt::grab(form, path(name))) << name;
        EXPECT_GT(std::filesystem::file_size(path(name)), 1000u) << name;
        EXPECT_TRUE(forms::qt::clippedCaptions(form).empty())
            << name << ": " << ::testing::PrintToString(forms::qt::clippedCaptions(form));
        EXPECT_TRUE(forms::qt::lowContrastCaptions(form).empty())
            << name << ": " << ::testing::PrintToString(forms::qt::lowContrastCaptions(form));
    }
};

TEST_F(InfoScreens, TheFourWindows) {
    auto& about = app->runtime->newForm<ui::frmAbout>(*app);
    about.Show();
    // Let the credits come up a while.
    for (int i = 0; i < 150; ++i) {
        // 150 rounds of 10 ms give the credits at least 1.5 seconds of real time.
        forms::qt::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(about.ScrollingCreditBox1.printed().empty());
    shoot(about, "tessaly-about.png");
    about.Unload();

    auto& tips = app->runtime->newForm<ui::frmTips>(*app);
    tips.Show();
    shoot(tips, "tessaly-tips.png");
    tips.Unload();

    auto& contact = app->runtime->newForm<ui::frmContact>(*app);
    contact.Show();
    shoot(contact, "tessaly-contact.png");
    contact.Unload();

    auto& notice = app->runtime->newForm<ui::frmVerNotify>(*app);
    // Loaded by hand, so the caption and text below stand in for a downloaded notice.
    notice.Load();
    notice.setCaption("News from the Tessaly Team");
    notice.txtNotifiy.setText("Tessaly 5.0 is out, with a new tag library.\r\n\r\nThe download page has the details.");
    notice.Show();
    shoot(notice, "tessaly-notice.png");
    notice.Unload();
}

} // namespace
} // namespace tessaly::testing
