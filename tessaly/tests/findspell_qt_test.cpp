// Find and Replace over a document and the spelling dialog with suggestions, in real Qt windows
// (offscreen): pictures in <build>/tessaly/screens/, every caption within its control and
// readable, and what a screen reader announces for each control.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include "forms/qt/backend.h"
#include "tessaly/app.h"
#include "tessaly/documents/frmeditor.h"
#include "tessaly/find/frmfindreplace.h"
#include "tessaly/spell/frmspellpop.h"
#include "tessaly/spell/spellengine.h"
#include "tessaly/spell/vsspell.h"
#include "tessaly/tests/qt_fixture.h"
#include "tessaly/ui/frmmain.h"

namespace tessaly::testing {
namespace {

// Drives two dialogs as a user would, then checks what Qt paints and what its accessibility layer
// reports. Each test brings the program to a known state, lets Qt handle pending events, saves
// pictures, and compares captions, contrast and spoken names with expected values. Controls are
// driven through the form model, while the Qt side is reached by looking up widgets under the
// form's and control's object names. The find dialog is still open when its command returns, so it
// is checked in sequence; the spelling dialog is checked from a timer callback while the call that
// shows it is still running.
class FindSpellScreens : public QtTessalyTest {
protected:
    void SetUp() override {
        QtTessalyTest::SetUp();
        app->services->settings->SaveSetting(AppName, "General", "QuickStartOnNew", "False");
    }
    void TearDown() override {
        // The find test leaves unsaved text in its document, so the changed flags are cleared
        // first, while app still exists to list the windows.
        for (ui::frmEditor* w : DocumentWindows(*app)) w->IsDirty = false;
        app.reset();
        forms::qt::processEvents();
    }
    void settle() {
        // Handling one round of events can post more, such as a repaint after a layout. Five
        // rounds is a fixed count, not a wait until Qt is idle.
        for (int i = 0; i < 5; ++i) forms::qt::processEvents();
    }
    void shoot(forms::Form& form, const std::string& file) {
        settle();
        // A failed assertion returns from this helper only, and the calling test carries on. It
        // also keeps file_size, which throws for a missing file, from running.
        ASSERT_TRUE(forms::qt::grab(form, path(file))) << file;
        EXPECT_GT(std::filesystem::file_size(path(file)), 1000u);
    }
    static QWidget* widget(const forms::Form& form, const char* control) {
        // The search goes on to the next window when a form of that name lacks the control.
        // Callers must expect null.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QString::fromStdString(form.name()))
                if (auto* w = top->findChild<QWidget*>(control)) return w;
        return nullptr;
    }
    // The name a screen reader announces, and the label the control is labelled by ("" for none).
    static std::pair<QString, QString> spoken(const forms::Form& form, const char* control) {
        QWidget* w = widget(form, control);
        QAccessibleInterface* a = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
        // A missing control gives a name that matches no table row, so the comparison fails with a
        // readable value instead of a crash.
        if (!a) return {"<none>", ""};
        QString label;
        for (const auto& rel : a->relations(QAccessible::Label))
            if (auto* o = qobject_cast<QWidget*>(rel.first->object())) label = o->objectName();
        return {a->text(QAccessible::Name), label};
    }
};

TEST_F(FindSpellScreens, FindAndReplaceOverADocument) {
    app->start();
    ui::frmMain& main = app->frmMain();
    main.setWindowState(0);
    // Positions and sizes are in units of 15 to a pixel, the factor used for the combined picture
    // below, so this is 800 by 600 pixels.
    main.move(0, 0, 12000, 9000);
    settle();
    main.ProcessCommand("miNew");
    ui::frmEditor* doc = ActiveDocument(*app);
    ASSERT_NE(doc, nullptr);
    doc->txtEditor.setSelText("<HTML>\r\n<BODY>\r\n<P>Find the cat, and the other cat.</P>\r\n</BODY>\r\n</HTML>\r\n");
    // With the caret at the start, both occurrences of the word lie ahead of the search.
    doc->txtEditor.setSelStart(0);
    main.ProcessCommand("miReplace");
    ui::frmFindReplace* dialog = app->frmFindReplace.ifLoaded();
    ASSERT_NE(dialog, nullptr);
    dialog->cboFind.setText("cat");
    dialog->cboReplace.setText("dog");
    dialog->cmdFind.userClick();
    settle();
    EXPECT_EQ(doc->txtEditor.selText(), "cat");
    shoot(main, "tessaly-find-document.png");
    shoot(*dialog, "tessaly-find.png");
    {
        // The two windows in one picture, the dialog where it stands over the main window.
        QImage scene(QString::fromStdString(path("tessaly-find-document.png")));
        const QImage over(QString::fromStdString(path("tessaly-find.png")));
        ASSERT_FALSE(scene.isNull() || over.isNull());
        QPainter painter(&scene);
        // The offset is taken relative to the main window and turned into pixels: a dialog 3000
        // units to its right is drawn 200 pixels in.
        painter.drawImage((dialog->left() - main.left()) / 15, (dialog->top() - main.top()) / 15, over);
        painter.end();
        ASSERT_TRUE(scene.save(QString::fromStdString(path("tessaly-find-over-document.png"))));
    }
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // offending captions.
    EXPECT_EQ(forms::qt::clippedCaptions(*dialog), std::vector<std::string>{});
    EXPECT_EQ(forms::qt::lowContrastCaptions(*dialog), std::vector<std::string>{});
    struct Case { const char* control; QString name; QString label; };
    const Case cases[] = {
        {"cboFind", "cat", "lblFind"},     // a combo is announced by its value and its label
        {"cboReplace", "dog", "lblReplace"},
        {"optCurrent", "Current Page", ""},
        {"optSelected", "Selected Text", ""},
        {"cmdFind", "Find", ""},
        {"cmdReplace", "Replace", ""},
        {"cmdReplaceAll", "Replace All", ""},
        {"cmdClose", "Close", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        auto [name, label] = spoken(*dialog, c.control);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(label, c.label);
    }
    // The default button shown is the model's: "Find" while there is text to find, else "Close".
    auto shownDefault = [&](const char* control) {
        // A missing widget also counts as not default, so a false result alone proves little. Each
        // button is expected to be the default once, which shows that both exist.
        auto* b = qobject_cast<QPushButton*>(widget(*dialog, control));
        return b && b->isDefault();
    };
    EXPECT_TRUE(shownDefault("cmdFind"));
    EXPECT_FALSE(shownDefault("cmdClose"));
    dialog->cboFind.setText("");
    settle();
    EXPECT_FALSE(shownDefault("cmdFind"));
    EXPECT_TRUE(shownDefault("cmdClose"));
    QWidget* all = widget(*dialog, "optAll");
    // The option may have no widget at all or a hidden one; either is accepted.
    EXPECT_TRUE(!all || !all->isVisible());
    dialog->cmdClose.userClick();
    settle();
    EXPECT_FALSE(app->frmFindReplace.loaded());
}

TEST_F(FindSpellScreens, SpellingDialogWithSuggestions) {
    if (!app->services->spell->available()) GTEST_SKIP() << "no en_US dictionary installed";
    app->modMain.gsAppPath = app->services->programFolder + "/";
    // The engine is declared before the checker that points to it, so it is destroyed after it.
    spell::HunspellEngine engine(*app->services->spell);
    spell::VSSpell vs;
    vs.setEngine(&engine);
    vs.setUserDictionary(app->modMain.gsAppPath + "custom.vtc", true);
    vs.CheckText("We recieve mail");
    ASSERT_EQ(vs.MisspelledWord(), "recieve");
    app->modSpellCheck.gSpeller = &vs;
    // Loaded first: its placement lets window events run, and the timer must wait for the show.
    app->frmSpellPop();
    settle();
    bool grabbed = false;
    // A zero timer fires once events are next handled, which happens inside ShowSpellPopup below.
    // The captured locals are still alive then, because that call has not returned.
    QTimer::singleShot(0, [&] {
        ui::frmSpellPop& d = app->frmSpellPop();
        shoot(d, "tessaly-spelling.png");
        EXPECT_EQ(forms::qt::clippedCaptions(d), std::vector<std::string>{});
        EXPECT_EQ(forms::qt::lowContrastCaptions(d), std::vector<std::string>{});
        EXPECT_EQ(d.ReplaceWith.text(), "receive");
        EXPECT_TRUE(d.AddTo.enabled());
        struct Case { const char* control; QString name; QString label; };
        const Case cases[] = {
            {"Misspell", "Not in Dictionary:", "lblMisspell"},
            {"ReplaceWith", "Change to:", "lblReplaceWith"},
            {"SuggestList", "Suggestions:", ""},
            {"Replace", "Change", ""},
            {"ReplaceAll", "Change All", ""},
            {"Ignore", "Ignore", ""},
            {"IgnoreAll", "Ignore All", ""},
            {"Confirm", "Replace Prompt", ""},
            {"Suggestions", "Suggestions", ""},
            {"RepSuggestions", "Suggestions", ""},
            {"AddTo", "Add", ""},
            {"Cancel", "Cancel", ""},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.control);
            auto [name, label] = spoken(d, c.control);
            EXPECT_EQ(name, c.name);
            EXPECT_EQ(label, c.label);
        }
        // Set before Cancel closes the dialog; without this flag, a callback that never ran would
        // let its checks be skipped unnoticed.
        grabbed = true;
        d.Cancel.userClick();
    });
    ShowSpellPopup(*app);
    EXPECT_TRUE(grabbed);
    EXPECT_EQ(vs.ResultCode(), spell::code::Cancelled);
    // The checker lives on this function's stack while app lasts until TearDown, so the pointer
    // must not outlive the test body.
    app->modSpellCheck.gSpeller = nullptr;
}

} // namespace
} // namespace tessaly::testing
