// The editor in real Qt windows (offscreen) as a desktop user meets it: the editor fills a
// maximised and a resized document window, the file list follows the maximised main window,
// the launch pad speaks its captions, the tool-bar tip comes up on a hover with no button down.
// Pictures go to $ARDENTINE_SCREENSHOTS when it names a folder.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include "ardentine/app.h"
#include "ardentine/editor/findforms.h"
#include "ardentine/editor/form2.h"
#include "ardentine/editor/globalreplace.h"
#include "ardentine/editor/templates.h"
#include "ardentine/editor/mdiform1.h"
#include "ardentine/editor/startwindows.h"
#include "forms/qt/backend.h"
#include "qt_helpers.h"
#include "scripted_backend.h"

namespace ardentine::testing {
namespace {

namespace fs = std::filesystem;

void settle() {
    for (int i = 0; i < 5; ++i) forms::qt::processEvents();
}

// One program run in real windows, under the light or a dark palette.
struct QtDesktopSession {
    explicit QtDesktopSession(bool dark = false) {
        tmp = fs::temp_directory_path() / ("ardentine-qt-desktop-" + std::to_string(::getpid()));
        fs::remove_all(tmp);
        fs::create_directories(tmp / "site");
        std::ofstream(tmp / "site" / "index.htm") << "<HTML>\r\n<BODY>\r\n<P>Welcome</P>\r\n</BODY>\r\n</HTML>";
        const char* where = std::getenv("ARDENTINE_SCREENSHOTS");
        if (where && *where) shots = where;
        static int argc = 1;
        static char name[] = "ardentine_qt_tests";
        static char* argv[] = {name, nullptr};
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        auto scripted = std::make_unique<ScriptedBackend>(forms::qt::makeBackend(argc, argv));
        user = scripted.get();
        forms::qt::setDarkPalette(dark);   // before any window is made
        auto services = platform::Services::forTesting(tmp.string(), ARDENTINE_DATA_DIR);
        services->settings->SaveSetting("Ardentine", "Miscellaneous", "MainMenuBox", "off");
        services->settings->SaveSetting("Ardentine", "Miscellaneous", "TipOfTheDay", "off");
        services->settings->SaveSetting("Ardentine", "Directory", "WorkingDirectory", (tmp / "site").string());
        app = std::make_unique<App>(std::make_unique<forms::Runtime>(std::move(scripted)), std::move(services),
                                    std::vector<std::string>{(tmp / "site" / "index.htm").string()});
        app->start();
        settle();
    }
    ~QtDesktopSession() {
        app.reset();
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        forms::qt::setDarkPalette(false);
        std::error_code ec;
        fs::current_path(fs::temp_directory_path(), ec);
        fs::remove_all(tmp, ec);
    }
    void shoot(forms::Form& f, const char* name) {
        if (shots.empty()) return;
        fs::create_directories(shots);
        ASSERT_TRUE(forms::qt::grab(f, (shots / name).string()));
    }
    // Every document window is named Form2: the workspace knows the active one.
    static QMdiSubWindow* activeWindow() {
        auto* area = findWidget<QMdiArea>("MDIForm1", "MDIForm1.Workspace");
        return area ? area->activeSubWindow() : nullptr;
    }
    // The editor of the active document window covers the window's inner area.
    void editorFills(const char* how) {
        SCOPED_TRACE(how);
        QMdiSubWindow* sub = activeWindow();
        ASSERT_NE(sub, nullptr);
        QWidget* inner = sub->widget();
        QWidget* editor = inner ? inner->findChild<QWidget*>("RichTextBox1") : nullptr;
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->pos(), QPoint(0, 0));
        EXPECT_GE(editor->width(), inner->width() - 4);
        EXPECT_GE(editor->height(), inner->height() - 12);
        EXPECT_LE(editor->width(), inner->width());
        EXPECT_LE(editor->height(), inner->height());
    }

    fs::path tmp, shots;
    ScriptedBackend* user = nullptr;
    std::unique_ptr<App> app;
};

class QtDesktop : public ::testing::Test, public QtDesktopSession {};

TEST_F(QtDesktop, TheEditorFillsAMaximisedAndAResizedDocumentWindow) {
    ui::MDIForm1& main = app->MDIForm1();
    QWidget* inner = findWidget("MDIForm1", "MDIForm1.Client");
    ASSERT_NE(inner, nullptr);
    auto* window = qobject_cast<QMainWindow*>(inner->window());
    ASSERT_NE(window, nullptr);
    ui::Form2* doc = ActiveDocument(*app);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->windowState(), 2);
    editorFills("the document opened maximised");

    // The user maximises the main window: the workspace, the editor and the file list follow.
    window->showMaximized();
    settle();
    EXPECT_EQ(main.windowState(), 2);
    editorFills("in the maximised main window");
    QWidget* files = findWidget("MDIForm1", "File1");
    QWidget* client = findWidget("MDIForm1", "MDIForm1.Client");
    ASSERT_TRUE(files && client);
    const QPoint bottom = files->mapTo(client, QPoint(0, files->height()));
    EXPECT_GT(bottom.y(), client->height() - 120);   // down to the status bar
    EXPECT_GT(files->mapTo(client, QPoint(0, 0)).x(), client->width() / 2);
    shoot(main, "ardentine-maximised.png");

    // Restored and resized by hand.
    QMdiSubWindow* sub = activeWindow();
    ASSERT_NE(sub, nullptr);
    sub->showNormal();
    settle();
    sub->resize(420, 260);
    settle();
    EXPECT_EQ(doc->windowState(), 0);
    editorFills("resized by hand");
    shoot(main, "ardentine-resized-document.png");
    EXPECT_EQ(user->unexpected, 0);
}

TEST_F(QtDesktop, TheLaunchPadSpeaksItsCaptions) {
    app->mainmenu().Show();
    settle();
    struct Case { const char* control; const char* name; };
    for (const Case& c : {Case{"SSCommand2", "Start Ardentine Editor"}, Case{"SSCommand3", "For Beginners"},
                          Case{"SSCommand1", "HTML Tutorial"}, Case{"SSCommand4", "How to Use Ardentine"},
                          Case{"Check1", "Don't show this screen again"}}) {
        SCOPED_TRACE(c.control);
        QWidget* w = findWidget("mainmenu", c.control);
        ASSERT_NE(w, nullptr);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), QString(c.name));
    }
    shoot(app->mainmenu(), "ardentine-launch-pad.png");
    app->mainmenu().Unload();
}

TEST_F(QtDesktop, TheToolBarTipComesUpWhenTheMouseRestsOnAButton) {
    ui::MDIForm1& main = app->MDIForm1();
    // The first button of the tool bar with a tip of its own.
    QWidget* button = findWidget("MDIForm1", "SSCommand13");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(main.txtToolTip.visible());
    QMouseEvent move(QEvent::MouseMove, QPointF(8, 8), button->mapToGlobal(QPointF(8, 8)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &move);
    for (int i = 0; i < 40 && !main.txtToolTip.visible(); ++i) {
        QTest::qWait(25);
        settle();
    }
    EXPECT_TRUE(main.txtToolTip.visible());
    EXPECT_FALSE(main.txtToolTip.text().empty());
    shoot(main, "ardentine-tool-bar-tip.png");
}

// Every form's captions in the desktop's font, each within the box it was designed for.
TEST_F(QtDesktop, EveryCaptionFitsItsControl) {
    struct Case { const char* form; std::function<forms::Form&()> show; };
    const Case cases[] = {
        {"MDIForm1", [&]() -> forms::Form& { return app->MDIForm1(); }},
        {"Form2", [&]() -> forms::Form& { return *ActiveDocument(*app); }},
        {"mainmenu", [&]() -> forms::Form& { app->mainmenu().Show(); return app->mainmenu(); }},
        {"DailyTip", [&]() -> forms::Form& { app->DailyTip().Show(); return app->DailyTip(); }},
        {"AboutFrm", [&]() -> forms::Form& { app->AboutFrm().Show(); return app->AboutFrm(); }},
        {"frmFind", [&]() -> forms::Form& { app->frmFind().Show(); return app->frmFind(); }},
        {"Replace", [&]() -> forms::Form& { app->Replace().Show(); return app->Replace(); }},
        {"GlobalReplace", [&]() -> forms::Form& { app->GlobalReplace().Show(); return app->GlobalReplace(); }},
        {"Templates", [&]() -> forms::Form& { app->Templates().Show(); return app->Templates(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        forms::Form& f = c.show();
        settle();
        EXPECT_EQ(forms::qt::clippedCaptions(f), std::vector<std::string>{});
        if (!shots.empty()) shoot(f, (std::string("ardentine-fit-") + c.form + ".png").c_str());
    }
}

// Under the desktop's light palette and under a dark one, every caption of the main window and
// its first dialogs reads against what is behind it.
TEST(QtDesktopPalette, EveryCaptionReadsUnderALightAndADarkPalette) {
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        QtDesktopSession s(dark);
        App& app = *s.app;
        std::vector<forms::Form*> forms = {&app.MDIForm1()};
        app.mainmenu().Show();
        app.DailyTip().Show();
        app.AboutFrm().Show();
        app.frmFind().Show();
        for (forms::Form* f : {static_cast<forms::Form*>(&app.mainmenu()), static_cast<forms::Form*>(&app.DailyTip()),
                               static_cast<forms::Form*>(&app.AboutFrm()), static_cast<forms::Form*>(&app.frmFind())})
            forms.push_back(f);
        settle();
        for (forms::Form* f : forms) {
            SCOPED_TRACE(f->name());
            EXPECT_EQ(forms::qt::lowContrastCaptions(*f), std::vector<std::string>{});
        }
        if (const char* where = std::getenv("ARDENTINE_SCREENSHOTS"); where && *where && dark) {
            ASSERT_TRUE(forms::qt::grab(app.MDIForm1(), std::string(where) + "/ardentine-dark.png"));
            ASSERT_TRUE(forms::qt::grab(app.mainmenu(), std::string(where) + "/ardentine-dark-launch-pad.png"));
            ASSERT_TRUE(forms::qt::grab(app.AboutFrm(), std::string(where) + "/ardentine-dark-about.png"));
        }
    }
}

} // namespace
} // namespace ardentine::testing
