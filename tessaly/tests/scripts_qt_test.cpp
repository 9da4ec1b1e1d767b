// The script tabs of the side panel in real Qt windows (offscreen): each tab with a preview, the
// lists' pop-up and the preview box's pop-up, written out as PNG files to look at.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <filesystem>
#include <memory>
#include "forms/qt/backend.h"
#include "tessaly/app.h"
#include "tessaly/documents/filemanagement.h"
#include "tessaly/scripts/scriptlists.h"
#include "tessaly/tests/qt_fixture.h"
#include "tessaly/ui/frmmain.h"

namespace tessaly::testing {
namespace {

QWidget* widgetNamed(const QString& window, const QString& name) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() != window) continue;
        if (name.isEmpty()) return top;
        for (QWidget* w : top->findChildren<QWidget*>(name)) return w;
    }
    return nullptr;
}

class ScriptScreens : public QtTessalyTest {
protected:
    void shoot(forms::Form& form, const std::string& file) {
        settle();
        ASSERT_TRUE(forms::qt::grab(form, path(file))) << file;
        EXPECT_GT(std::filesystem::file_size(path(file)), 1000u) << file;
    }
    // Runs `open`, which shows a pop-up menu and waits for it; the window is taken with the
    // pop-up drawn over it, then the pop-up closes. The menu's entries, as shown.
    QStringList shootWithPopup(const std::string& file, const std::function<void()>& open) {
        auto entries = std::make_shared<QStringList>();
        auto saved = std::make_shared<bool>(false);
        const QString target = QString::fromStdString(path(file));
        QTimer::singleShot(400, [target, entries, saved] {
            // Looked up when the pop-up shows: the window's widget may have been made anew.
            QWidget* window = widgetNamed("frmMain", "");
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup || !window) return;
            for (QAction* a : popup->actions())
                if (!a->isSeparator()) entries->push_back(a->text() + (a->isEnabled() ? "" : " (off)"));
            QPixmap shot = window->grab();
            QPainter p(&shot);
            p.drawPixmap(window->mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->grab());
            p.end();
            *saved = shot.save(target, "PNG");
            popup->close();
        });
        open();
        settle();
        EXPECT_TRUE(*saved) << file;
        return *entries;
    }
};

TEST_F(ScriptScreens, EachScriptTabWithAPreviewAndBothPopUps) {
    ui::frmMain& main = startInAWindow();
    auto* tabs = dynamic_cast<forms::SSTab*>(main.findControl("SSTabBrowser"));
    if (!tabs) GTEST_SKIP() << "the side panel is not there";
    FileNew(*app);
    settle();
    struct Tab { int page; const char* list; int row; const char* file; } pages[] = {
        {1, "JavaView", 3, "tessaly-scripts-java.png"},
        {2, "VBView", 0, "tessaly-scripts-vb.png"},
        {3, "CGIView", 1, "tessaly-scripts-cgi.png"},
    };
    for (const Tab& t : pages) {
        SCOPED_TRACE(t.list);
        tabs->setTab(t.page);
        forms::ListBox* list = ScriptList(*app, t.list);
        ASSERT_NE(list, nullptr);
        ASSERT_GT(list->listCount(), t.row);
        list->setListIndex(t.row);
        EXPECT_FALSE(main.txtPreview.text().empty());
        EXPECT_TRUE(main.txtPreview.visible());
        shoot(main, t.file);
    }

    // The lists' pop-up over the JavaScript list, at the mouse.
    tabs->setTab(1);
    forms::ListBox& java = *ScriptList(*app, "JavaView");
    java.setListIndex(4);
    QWidget* javaWidget = widgetNamed("frmMain", "JavaView");
    ASSERT_NE(javaWidget, nullptr);
    QCursor::setPos(javaWidget->mapToGlobal(QPoint(40, 50)));
    const QStringList scripts = shootWithPopup("tessaly-scripts-popup.png", [&] {
        java.SetFocus();
        java.onMouseDown(forms::mouse::Right, 0, 40 * 15, 50 * 15);
    });
    EXPECT_EQ(scripts, (QStringList{"Insert Script", "New Form for this CGI Script (off)", "Open in New Window"}));

    // The preview box's own pop-up.
    QWidget* previewWidget = widgetNamed("frmMain", "txtPreview");
    ASSERT_NE(previewWidget, nullptr);
    QCursor::setPos(previewWidget->mapToGlobal(QPoint(30, 20)));
    const QStringList preview = shootWithPopup("tessaly-scripts-preview-popup.png", [&] {
        main.txtPreview.onMouseDown(forms::mouse::Right, 0, 30 * 15, 20 * 15);
    });
    EXPECT_EQ(preview, (QStringList{"Select &All", "C&opy", "Print..."}));
}

} // namespace
} // namespace tessaly::testing
