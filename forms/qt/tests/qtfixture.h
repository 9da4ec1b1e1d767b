#pragma once
// A real Qt runtime (offscreen) for the backend's tests, and ways to find its widgets the way
// GUI automation finds them: by object name.
#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <memory>
#include "forms/qt/backend.h"
#include "forms/runtime.h"

namespace forms::qt::testing {

inline std::unique_ptr<Backend> offscreenBackend() {
    static int argc = 1;
    static char arg0[] = "forms_qt_tests";
    static char* argv[] = {arg0, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return makeBackend(argc, argv);
}

class QtTest : public ::testing::Test {
protected:
    void SetUp() override { rt = std::make_unique<Runtime>(offscreenBackend()); }
    void TearDown() override {
        rt.reset();
        processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The widget named so in any window (the first found).
    template <class W = QWidget>
    W* find(const QString& name) const {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == name) if (auto* w = qobject_cast<W*>(top)) return w;
            for (W* w : top->findChildren<W*>(name)) return w;
        }
        return nullptr;
    }
    // Types text as key presses carrying each character (any character, not only ASCII).
    static void typeText(QWidget* w, const QString& text) {
        for (QChar ch : text) {
            if (ch.unicode() < 0x80 && ch.isPrint()) { QTest::keyClick(w, ch.toLatin1()); continue; }
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &release);
        }
    }
    // Runs `fn` as soon as the program's next modal box is up (to answer it).
    static void whenModal(std::function<void(QWidget*)> fn) {
        auto* t = new QTimer;
        t->setInterval(5);
        QObject::connect(t, &QTimer::timeout, [t, fn] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                t->stop();
                t->deleteLater();
                fn(m);
            }
        });
        t->start();
    }

    std::unique_ptr<Runtime> rt;
};

} // namespace forms::qt::testing
