// The preferences dialog: the browser and HTML editor paths in the settings store.
#include "orvanta/tests/fixture.h"
#include "orvanta/core/options.h"

namespace orvanta::testing {
namespace {

using forms::testing::DialogAnswer;

// Opens the preferences dialog from the main window's menu, edits its two path boxes and checks
// what the settings store holds afterwards. Text4 with Command2 is the browser, Text1 with
// Command4 the HTML editor; Command1 stores both boxes and Command3 leaves the store alone. The
// dialog is modal, so a test acts inside the callback given to withPreferences, and that callback
// has to end with one of the two closing buttons. The store outlives the dialog, which lets a test
// open it again and see what was kept.
class PreferencesTest : public OrvantaTest {
protected:
    // Opens the preferences from the main window's menu; `user` acts in the dialog.
    void withPreferences(std::function<void(ui::Options&)> user) {
        // Without this flag a dialog that never opened would skip the callback, and with it every
        // check inside, unnoticed.
        bool shown = false;
        driver.onModal<ui::Options>([&](ui::Options& o) {
            shown = true;
            user(o);
        });
        driver.chooseMenu(main(), "mnuPreferences");
        EXPECT_TRUE(shown);
        // Either closing button must unload the dialog, so that the next opening fills its boxes
        // from the store again.
        EXPECT_FALSE(app->Options.loaded());
    }
    ui::OVMain& main() {
        // Starts the program on first use only, so several openings in one test share one main
        // window.
        if (!app->OVMain.loaded()) startToMainWindow();
        return app->OVMain();
    }
    // The marker default keeps a key that was never written apart from one stored as an empty
    // string.
    std::string stored(const char* key) {
        return app->services->settings->GetSetting("Orvanta", "Apps", key, "<missing>");
    }
};

TEST_F(PreferencesTest, FreshStoreShowsNoProgramSetAndCancelStoresNothing) {
    withPreferences([&](ui::Options& o) {
        EXPECT_EQ(o.caption(), "Preferences");
        EXPECT_EQ(o.Text4.text(), "");
        EXPECT_EQ(o.Text1.text(), "");
        driver.type(o.Text4, "/usr/bin/firefox");
        driver.click(o.Command3);
    });
    EXPECT_EQ(stored("Browser"), "<missing>");
    EXPECT_EQ(stored("HTMLEditor"), "<missing>");
}

TEST_F(PreferencesTest, NoProgramChosenShowsAnEmptyBoxWhateverEarlierRunsStored) {
    struct Case { const char* stored; const char* shown; };
    // A bare "c:\" or "/" counts as no program and shows as an empty box, while a real path is
    // shown unchanged. Cancel must leave even those bare values in the store as they were.
    for (const Case& c : {Case{"c:\\", ""}, Case{"/", ""}, Case{"", ""}, Case{"/usr/bin/web", "/usr/bin/web"}}) {
        SCOPED_TRACE(c.stored);
        app->services->settings->SaveSetting("Orvanta", "Apps", "Browser", c.stored);
        withPreferences([&](ui::Options& o) {
            EXPECT_EQ(o.Text4.text(), c.shown);
            driver.click(o.Command3);
        });
        EXPECT_EQ(stored("Browser"), c.stored);
    }
}

TEST_F(PreferencesTest, OkStoresExactlyWhatWasTyped) {
    withPreferences([&](ui::Options& o) {
        o.Text4.setText("");
        driver.type(o.Text4, "  /opt/my browser/run  ");
        o.Text1.setText("");
        driver.click(o.Command1);
    });
    EXPECT_EQ(stored("Browser"), "  /opt/my browser/run  ");
    EXPECT_EQ(stored("HTMLEditor"), "");   // an empty box is stored empty, not as the default

    withPreferences([&](ui::Options& o) {
        EXPECT_EQ(o.Text4.text(), "  /opt/my browser/run  ");
        EXPECT_EQ(o.Text1.text(), "");
        driver.click(o.Command3);
    });
}

TEST_F(PreferencesTest, BrowseThenCancelEmptiesTheBoxAndOkStoresIt) {
    app->services->settings->SaveSetting("Orvanta", "Apps", "Browser", "/usr/bin/old");
    withPreferences([&](ui::Options& o) {
        EXPECT_EQ(o.Text4.text(), "/usr/bin/old");
        driver.answerDialog(DialogAnswer::cancelled(forms::DialogKind::Open));
        driver.click(o.Command2);
        // A cancelled browse clears the box instead of keeping /usr/bin/old, so the OK below
        // overwrites the stored path with an empty one.
        EXPECT_EQ(o.Text4.text(), "");
        const forms::CommonDialog& cd = app->OVMain().CommonDialog1;
        EXPECT_EQ(cd.Filter, "All Files (*.*)|*.*|EXE Files (*.exe)|*.exe|BAT Files (*.bat)|*.bat");
        // The index counts from 1, so 2 preselects the EXE entry of the three filters.
        EXPECT_EQ(cd.FilterIndex, 2);
        EXPECT_EQ(cd.DialogTitle, "Browse For Browser...");
        driver.click(o.Command1);
    });
    EXPECT_EQ(stored("Browser"), "");
    EXPECT_EQ(stored("HTMLEditor"), "");
    EXPECT_TRUE(driver.messages().empty());
}

TEST_F(PreferencesTest, BrowseForTheEditorPutsThePickedPathInItsBox) {
    withPreferences([&](ui::Options& o) {
        driver.answerDialog(DialogAnswer::open("/usr/local/bin/html editor"));
        driver.click(o.Command4);
        EXPECT_EQ(o.Text1.text(), "/usr/local/bin/html editor");
        EXPECT_EQ(o.Text4.text(), "");
        EXPECT_EQ(app->OVMain().CommonDialog1.DialogTitle, "Browse For HTML Editor...");
        EXPECT_EQ(app->handoff.PickedProgramFile, "/usr/local/bin/html editor");

        // A later cancelled browse does not bring back the path picked before.
        driver.answerDialog(DialogAnswer::cancelled(forms::DialogKind::Open));
        driver.click(o.Command2);
        EXPECT_EQ(o.Text4.text(), "");
        EXPECT_EQ(app->handoff.PickedProgramFile, "");
        driver.click(o.Command1);
    });
    // The cancelled browse for the browser touched only its own box; the editor path picked
    // earlier is still stored.
    EXPECT_EQ(stored("HTMLEditor"), "/usr/local/bin/html editor");
    EXPECT_EQ(stored("Browser"), "");
}

} // namespace
} // namespace orvanta::testing
