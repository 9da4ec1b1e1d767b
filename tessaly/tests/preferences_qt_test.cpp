// The Preferences dialog in a real Qt window (offscreen), each page written out as a PNG to look
// at (<build>/tessaly/screens/), with the names a screen reader speaks and the keyboard alone.
#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <filesystem>
#include "forms/qt/backend.h"
#include "tessaly/app.h"
#include "tessaly/dialogs/frmpreference.h"
#include "tessaly/tests/fixture.h"
#include "tessaly/tests/qt_fixture.h"
#include "tessaly/ui/frmmain.h"

namespace tessaly::testing {
namespace {

// Gives the program sample settings, opens the dialog straight from the runtime and goes through
// its four pages, taking pictures and comparing accessible names, then works it by key events. The
// tests act either on the form object or on the Qt widget found by object name, and pump events so
// that a change on one side reaches the other before it is checked. Escape and Return unload the
// form, so after them the tests ask the runtime by name and leave the form reference alone.
class PreferenceScreens : public QtTessalyTest {
protected:
    void SetUp() override {
        QtTessalyTest::SetUp();
        app->start();
        ModMain& m = app->modMain;
        // Written straight into the running program after start(), so that values read at start-up
        // do not replace them. The dialog picks them up when it loads, and the pictures show
        // filled boxes.
        m.gsBrowserPath = "/usr/bin/firefox";
        m.giAutoSave = 1;
        m.giMaxRecentFiles = 6;
        m.gsStartUpFolder = "/home/writer/site";
        m.gsBackgroundImage = "/home/writer/paper.bmp";
        m.glBackColor = 0xC0E0FF;
        m.gsMapperExe = "/opt/sorvel/sorvel";
        bar::Tool& t = app->frmMain().ActiveBar1.tool("miApplication1");
        t.setDescription("/usr/bin/gimp");
        t.setCaption("Pictures");
    }
    static QWidget* widget(const QString& name) {
        // Searches only below the Preferences window, so a control of the same name in another
        // window is not taken by mistake. An empty name gives the dialog itself, and null means
        // that the dialog or the control is not there.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() != "frmPreference") continue;
            if (name.isEmpty()) return top;
            for (QWidget* w : top->findChildren<QWidget*>(name)) return w;
        }
        return nullptr;
    }
    static void press(QWidget* w, int key) {
        // Press and release are both sent, because some widgets act on the one and some on the
        // other. sendEvent delivers at once to `w`, which must not be null, and the events pumped
        // afterwards carry out what the key has queued.
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(w, &up);
        forms::qt::processEvents();
    }
    void shoot(forms::Form& form, const std::string& file) {
        // Handling one batch of events can queue another, such as a repaint after a layout, so a
        // few rounds pass before the picture.
        for (int i = 0; i < 3; ++i) forms::qt::processEvents();
        EXPECT_EQ(forms::qt::clippedCaptions(form), std::vector<std::string>{}) << file;
        EXPECT_EQ(forms::qt::lowContrastCaptions(form), std::vector<std::string>{}) << file;
        const std::string p = path(file);
        ASSERT_TRUE(forms::qt::grab(form, p)) << file;
        EXPECT_GT(std::filesystem::file_size(p), 1000u) << file;
    }
    // The form is gone once unloaded: asked by name.
    bool dialogLoaded() {
        for (forms::Form* f : app->runtime->forms())
            if (f->name() == "frmPreference" && f->loaded()) return true;
        return false;
    }
    void expectNames(const std::vector<std::pair<QString, QString>>& names) {
        for (const auto& [control, spoken] : names) {
            QWidget* w = widget(control);
            // Stops here when a control is not found, since the next line reads through the
            // pointer.
            ASSERT_NE(w, nullptr) << control.toStdString();
            EXPECT_EQ(w->accessibleName().toStdString(), spoken.toStdString()) << control.toStdString();
        }
    }
};

TEST_F(PreferenceScreens, EachPage) {
    auto& f = app->runtime->newForm<ui::frmPreference>(*app);
    f.Load();
    f.Show();
    // In the order of the tabs: the page number is also the index of the file name.
    const char* files[] = {"tessaly-preferences-general.png", "tessaly-preferences-testing.png",
                           "tessaly-preferences-appearance.png", "tessaly-preferences-applications.png"};
    for (int page = 0; page < 4; ++page) {
        f.SSTab1.setTab(page);
        shoot(f, files[page]);
    }
    f.SSTab1.setTab(0);
    forms::qt::processEvents();
    expectNames({{"chkWordWrap", "Word Wrap"},
                 {"txtSpin", "Maximum # of Recent Documents"},
                 {"txtStartUpDirectory", "Start up directory"},
                 {"cmdDlgReset", "Reset Dialog Positions"}});
    f.SSTab1.setTab(1);
    forms::qt::processEvents();
    expectNames({{"txtWebBrowser", "Web Browser for testing externally"}, {"cmdWebBrowser", "Browse For Browser Exe"}});
    f.SSTab1.setTab(2);
    forms::qt::processEvents();
    expectNames({{"txtImage", "Choose a background Image for the Editor"}, {"cmdColor", "Browse For Color"}});
    f.SSTab1.setTab(3);
    forms::qt::processEvents();
    expectNames({{"txtMapper", "Sorvel Location:"}, {"txtStyle", "Pennick Location:"}});
    QWidget* row = nullptr;
    // The rows of the Applications page are looked up by the name a screen reader speaks, across
    // all widgets of the dialog.
    for (QWidget* w : widget("")->findChildren<QWidget*>())
        if (w->accessibleName() == "Description 1") row = w;
    ASSERT_NE(row, nullptr);

    // The keyboard: Tab walks the page in order; the tab bar's arrows change the page; Escape
    // is No Way!.
    f.SSTab1.setTab(0);
    forms::qt::processEvents();
    // Gives the walk a known start; Tab is then sent to whichever widget holds the focus.
    widget("chkWordWrap")->setFocus();
    forms::qt::processEvents();
    press(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), "chkHighlightTags");
    auto* tabs = qobject_cast<QTabWidget*>(widget("SSTab1"));
    ASSERT_NE(tabs, nullptr);
    press(tabs->tabBar(), Qt::Key_Right);
    // The key went to the Qt tab bar but the page is read from the form, so this shows that the
    // change was passed back.
    EXPECT_EQ(f.SSTab1.tab(), 1);
    press(widget("chkWordWrap"), Qt::Key_Escape);
    EXPECT_FALSE(dialogLoaded());
}

TEST_F(PreferenceScreens, EnterIsCool) {
    auto& f = app->runtime->newForm<ui::frmPreference>(*app);
    f.Load();
    f.Show();
    forms::qt::processEvents();
    // Changed through the form, while Return below goes to the widget; the flag checked at the end
    // shows that both are the same control.
    f.chkQuickStart.setValue(1);
    press(widget("chkQuickStart"), Qt::Key_Return);
    EXPECT_FALSE(dialogLoaded());
    EXPECT_TRUE(app->modMain.gbQuickStartOnNew);
}

} // namespace
} // namespace tessaly::testing
