// Orvanta in real Qt windows (offscreen) under a moving mouse: the hover title and description
// of the main window and the preview's side-bar tip come from mouse moves with no button down,
// and the desktop's own tip stays away where the program draws one. Pictures go to
// <build>/orvanta/screens/.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>
#include <filesystem>
#include "forms/qt/backend.h"
#include "orvanta/app.h"
#include "orvanta/core/about.h"
#include "orvanta/core/intro.h"
#include "orvanta/core/options.h"
#include "orvanta/core/ovmain.h"
#include "orvanta/core/preview.h"
#include "orvanta/tests/fixture.h"

namespace orvanta::testing {
namespace {

QWidget* widget(const QString& form, const QString& name) {
    // Windows of earlier tests may still wait for their deletion: only the shown ones count.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == form && top->isVisible())
            if (QWidget* w = top->findChild<QWidget*>(name)) return w;
    return nullptr;
}

void moveOver(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    forms::qt::processEvents();
}

class Hover : public ::testing::Test {
protected:
    TempFolder tmp;
    std::unique_ptr<App> app;
    void SetUp() override {
        static int argc = 1;
        static char name[] = "orvanta_qt_tests";
        static char* argv[] = {name, nullptr};
        auto runtime = std::make_unique<forms::Runtime>(forms::qt::makeBackend(argc, argv));
        app = std::make_unique<App>(std::move(runtime), platform::Services::forTesting(tmp.path, ORVANTA_DATA_DIR));
        std::filesystem::create_directories(ORVANTA_SCREENS_DIR);
    }
    void TearDown() override {
        app.reset();
        forms::qt::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void shoot(forms::Form& form, const std::string& file) {
        forms::qt::processEvents();
        ASSERT_TRUE(forms::qt::grab(form, std::string(ORVANTA_SCREENS_DIR) + "/" + file));
    }
};

TEST_F(Hover, TheMainWindowNamesTheEffectUnderTheMouse) {
    ui::OVMain& main = app->OVMain();
    main.Show();
    forms::qt::processEvents();
    QWidget* button = widget("OVMain", "SSCommand11");
    ASSERT_NE(button, nullptr);
    moveOver(button);
    EXPECT_EQ(main.Label3.caption(), "Image Effects");
    EXPECT_EQ(main.Label2.caption().rfind("Make your images go wild", 0), 0u);
    // A screen reader hears the effect's name, not "SSCommand11".
    EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), "Image Effects");
    shoot(main, "orvanta-main-hover-by-mouse.png");
    // Off the buttons, over the bare window: the texts go.
    QWidget* bare = widget("OVMain", "OVMain.Client");
    ASSERT_NE(bare, nullptr);
    // The left margin, beside the tab strip: no control there.
    const QPointF margin(3, bare->height() / 2.0);
    ASSERT_EQ(bare->childAt(margin.toPoint()), nullptr);
    QMouseEvent move(QEvent::MouseMove, margin, bare->mapToGlobal(margin), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bare, &move);
    EXPECT_EQ(main.Label3.caption(), "");
    EXPECT_EQ(main.Label2.caption(), "");
}

TEST_F(Hover, ThePreviewSideBarShowsItsOwnTipOnly) {
    app->handoff.AppletKind = kind::Clock;
    app->handoff.AppletCode = "<APPLET CODE=Clock1.class HEIGHT=60 WIDTH=220>\r\n</APPLET>\r\n";
    ui::Preview& preview = app->Preview();
    preview.Show();
    forms::qt::processEvents();
    QWidget* button = widget("Preview", "SSCommand5");
    ASSERT_NE(button, nullptr);
    moveOver(button);
    for (int i = 0; i < 40 && !preview.txtToolTip.visible(); ++i) {
        QTest::qWait(25);
        forms::qt::processEvents();
    }
    EXPECT_TRUE(preview.txtToolTip.visible());
    EXPECT_FALSE(preview.txtToolTip.text().empty());
    // The desktop's tip would cover the program's: it does not show.
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), button->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(button, &help);
    EXPECT_FALSE(QToolTip::isVisible());
    shoot(preview, "orvanta-preview-tip-by-mouse.png");
}

// Every form's captions in the desktop's font, each within the box it was designed for.
TEST_F(Hover, EveryCaptionFitsItsControl) {
    std::vector<forms::Form*> forms = {&app->Intro(), &app->OVMain(), &app->About(), &app->Options()};
    app->handoff.AppletKind = kind::Clock;
    forms.push_back(&app->Preview());
    for (int k = 1; k <= 16; ++k)
        if (forms::Form* f = app->effectForm(k)) forms.push_back(f);
    for (forms::Form* f : forms) {
        SCOPED_TRACE(f->name());
        f->Show();
        forms::qt::processEvents();
        EXPECT_EQ(forms::qt::clippedCaptions(*f), std::vector<std::string>{});
        shoot(*f, "orvanta-fit-" + f->name() + ".png");
        f->Hide();
    }
}

// Under the light palette and a dark one, every caption of the main window and its first dialogs
// reads against what is behind it.
TEST(HoverPalette, EveryCaptionReadsUnderALightAndADarkPalette) {
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        TempFolder tmp;
        static int argc = 1;
        static char name[] = "orvanta_qt_tests";
        static char* argv[] = {name, nullptr};
        auto runtime = std::make_unique<forms::Runtime>(forms::qt::makeBackend(argc, argv));
        forms::qt::setDarkPalette(dark);
        auto app = std::make_unique<App>(std::move(runtime), platform::Services::forTesting(tmp.path, ORVANTA_DATA_DIR));
        std::vector<forms::Form*> forms = {&app->OVMain(), &app->Intro(), &app->About(), &app->Options()};
        app->handoff.AppletKind = kind::Clock;
        forms.push_back(&app->Preview());
        for (forms::Form* f : forms) {
            SCOPED_TRACE(f->name());
            f->Show();
            forms::qt::processEvents();
            EXPECT_EQ(forms::qt::lowContrastCaptions(*f), std::vector<std::string>{});
            if (dark) ASSERT_TRUE(forms::qt::grab(*f, std::string(ORVANTA_SCREENS_DIR) + "/orvanta-dark-" + f->name() + ".png"));
            f->Hide();
        }
        app.reset();
        forms::qt::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        forms::qt::setDarkPalette(false);
    }
}

} // namespace
} // namespace orvanta::testing
