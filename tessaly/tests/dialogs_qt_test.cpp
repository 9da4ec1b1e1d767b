// The link, quick-start, special-character, WebTV, form-designer and notice windows in real Qt
// windows (offscreen), written out as PNG files to look at (<build>/tessaly/screens/), with the
// names a screen reader speaks and the keyboard alone.
#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <filesystem>
#include "forms/qt/backend.h"
#include "tessaly/app.h"
#include "tessaly/browser/formdesigner.h"
#include "tessaly/browser/frmvisitwww.h"
#include "tessaly/dialogs/frmlink.h"
#include "tessaly/dialogs/frmquickstart.h"
#include "tessaly/dialogs/frmspecchar.h"
#include "tessaly/documents/frmeditor.h"
#include "tessaly/tests/fixture.h"
#include "tessaly/tests/qt_fixture.h"
#include "tessaly/ui/frmmain.h"

namespace tessaly::testing {
namespace {

// These tests open each dialog over a document with a known selection, take its picture, then work
// it from the keyboard and check what reached the document. SetUp starts the program and prepares
// the text, and each test makes its form through the runtime and loads it before filling it in.
// The shoot helper shows the form and scans its captions, so it has to run before the helpers that
// find widgets by object name and send keys to them. Closing is checked through the runtime's list
// of forms, and inserted text through the active editor.
class DialogScreens : public QtTessalyTest {
protected:
    // The setting is saved before start() and miNew, so it is already in place when the new
    // document is made. Offset 9 is just past "Read the " and length 5 covers "guide", so the
    // tests can tell replaced text from text left alone.
    void SetUp() override {
        QtTessalyTest::SetUp();
        app->services->settings->SaveSetting(AppName, "General", "QuickStartOnNew", "False");
        app->start();
        app->frmMain().ProcessCommand("miNew");
        forms::RichTextBox* box = ActiveEditor(*app);
        ASSERT_NE(box, nullptr);
        box->setText("Read the guide");
        box->setSelStart(9);
        box->setSelLength(5);
    }
    // The document has been edited by now, so its dirty flag is cleared before the program is
    // destroyed. A test may end with no active document, hence the check.
    void TearDown() override {
        if (ui::frmEditor* doc = ActiveDocument(*app)) doc->IsDirty = false;
        app.reset();
    }

    // Handling one event can queue another, so three rounds let layout and painting settle. A
    // failed grab leaves this helper before file_size, which throws on a missing file, but the
    // calling test carries on. The 1000-byte floor catches a picture file with next to nothing in
    // it. A form may be shot again after it has been changed or resized.
    void shoot(forms::Form& form, const std::string& file) {
        form.Show();
        for (int i = 0; i < 3; ++i) forms::qt::processEvents();
        EXPECT_EQ(forms::qt::clippedCaptions(form), std::vector<std::string>{}) << file;
        EXPECT_EQ(forms::qt::lowContrastCaptions(form), std::vector<std::string>{}) << file;
        const std::string p = path(file);
        ASSERT_TRUE(forms::qt::grab(form, p)) << file;
        EXPECT_GT(std::filesystem::file_size(p), 1000u) << file;
    }
    // An empty name asks for the window itself. Otherwise the first descendant with that object
    // name is returned, at any depth, or null when no open window matches.
    static QWidget* widget(const QString& window, const QString& name) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() != window) continue;
            if (name.isEmpty()) return top;
            for (QWidget* w : top->findChildren<QWidget*>(name)) return w;
        }
        return nullptr;
    }
    // sendEvent delivers straight to the widget before returning, so the events can live on the
    // stack and the widget need not have focus. Whatever the key queued is then processed, so the
    // caller can check the result at once. The widget must not be null.
    static void press(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent down(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(w, &down);
        QKeyEvent up(QEvent::KeyRelease, key, mods);
        QApplication::sendEvent(w, &up);
        forms::qt::processEvents();
    }
    // Asking by name lets a test check that a form has closed without touching the reference it
    // got when the form was made.
    bool isLoaded(const std::string& name) {
        for (forms::Form* f : app->runtime->forms())
            if (f->name() == name && f->loaded()) return true;
        return false;
    }
    // A missing control ends the helper, since there is nothing to read a name from, while a wrong
    // name is only recorded and the remaining pairs are still checked.
    void expectNames(const QString& window, const std::vector<std::pair<QString, QString>>& names) {
        for (const auto& [control, spoken] : names) {
            QWidget* w = widget(window, control);
            ASSERT_NE(w, nullptr) << control.toStdString();
            EXPECT_EQ(w->accessibleName().toStdString(), spoken.toStdString()) << control.toStdString();
        }
    }
};

TEST_F(DialogScreens, Links) {
    auto& f = app->runtime->newForm<ui::frmLink>(*app);
    f.Load();
    f.cboLink.AddItem("http://www.example.org/");
    f.cboLink.setText("guide.html");
    shoot(f, "tessaly-link.png");
    // The link text comes from the five characters selected in SetUp, not from the URL typed
    // above.
    EXPECT_EQ(f.txtLinkText.text(), "guide");
    expectNames("frmLink", {{"txtLinkText", "Link Text:"},
                            {"cboLink", "URL:"},
                            {"txtStatus", "Status Window Message"},
                            {"chkNewWindow", "Link will Open in New Browser Window"},
                            {"cmdCool", "Cool!"}});
    // Tab walks the dialog in its order: from the URL box to the new-window switch, on to Cool!.
    QWidget* url = widget("frmLink", "cboLink");
    // The form is already on screen from shoot, so it can take focus. Each Tab then goes to
    // whichever widget holds focus at that moment, which follows the real chain from control to
    // control.
    url->setFocus();
    forms::qt::processEvents();
    press(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), "chkNewWindow");
    press(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), "cmdCool");
    // Escape is No Way!: nothing is inserted.
    press(widget("frmLink", "txtLinkText"), Qt::Key_Escape);
    EXPECT_FALSE(isLoaded("frmLink"));
    // The whole sentence is still there, so cancelling also left the selected word in place.
    EXPECT_EQ(ActiveEditor(*app)->text(), "Read the guide");
}

TEST_F(DialogScreens, QuickStartWithItsSampleInItsColours) {
    auto& f = app->runtime->newForm<ui::frmQuickStart>(*app);
    f.Load();
    f.txtTitle.setText("My Page");
    // Each colour button is paired with the part of the sample it stands for: 0 with the
    // background, 1 with the text, 2 with the links. Both halves are set directly, so the picture
    // shows them in agreement.
    f.cmdColor(0).setBackColor(0xE0FFFF);
    f.picBackground.setBackColor(0xE0FFFF);
    f.cmdColor(1).setBackColor(0x400000);
    f.lblText.setForeColor(0x400000);
    f.cmdColor(2).setBackColor(0x0000C0);
    f.lblLink.setForeColor(0x0000C0);
    shoot(f, "tessaly-quickstart.png");
    expectNames("frmQuickStart", {{"txtTitle", "Title:"},
                                  {"txtBackgroundImage", "Background Image"},
                                  {"txtMetaDesc", "Meta Description:"},
                                  {"txtMetaKeywords", "Meta Keywords:"}});
    // The sample loads its picture by full path, while the text box holds the quoted path relative
    // to the program folder. The second shot repeats the contrast scan with the picture in place.
    f.picBackground.setPicture(app->modMain.gsAppPath + "BackGrnd/parchment.gif");
    f.txtBackgroundImage.setText("\"BackGrnd/parchment.gif\"");
    shoot(f, "tessaly-quickstart-background.png");
    // Enter on the title is Cool!: the skeleton goes in.
    press(widget("frmQuickStart", "txtTitle"), Qt::Key_Return);
    EXPECT_FALSE(isLoaded("frmQuickStart"));
    // Nine characters of "Read the ", six of "<HTML>", two for the line break and one "<" make 18.
    // The selected "guide" is gone, replaced by the skeleton.
    EXPECT_EQ(ActiveEditor(*app)->text().substr(0, 18), "Read the <HTML>\r\n<");
}

TEST_F(DialogScreens, SpecialCharactersAndWebTV) {
    auto& spec = app->runtime->newForm<ui::frmSpecChar>(*app);
    spec.Load();
    // Row 3 is the one that gives "&gt;" when Enter is pressed below.
    spec.lvwSpecChar.setListIndex(3);
    shoot(spec, "tessaly-specchar.png");
    // Only the size changes. The second shot checks that captions still fit and read after the
    // form has been resized.
    spec.move(spec.left(), spec.top(), 7500, 4000);
    shoot(spec, "tessaly-specchar-wide.png");
    expectNames("frmSpecChar", {{"lvwSpecChar", "Double-Click the tag for the special character to insert it in your web page"}});
    // Enter on the chosen row inserts it, as a double-click does.
    press(widget("frmSpecChar", "lvwSpecChar"), Qt::Key_Return);
    // The entity takes the place of the selected "guide". The window stays open after inserting,
    // so Escape is needed to close it.
    EXPECT_EQ(ActiveEditor(*app)->text(), "Read the &gt;");
    press(widget("frmSpecChar", "lvwSpecChar"), Qt::Key_Escape);
    EXPECT_FALSE(isLoaded("frmSpecChar"));

    auto& tv = app->runtime->newForm<ui::frmWebTV>(*app);
    tv.Load();
    // Stops the test here if loading did not leave the form loaded, before anything is shown or
    // looked up.
    ASSERT_TRUE(tv.loaded());
    shoot(tv, "tessaly-webtv.png");
    tv.move(tv.left(), tv.top(), 9000, 4500);
    shoot(tv, "tessaly-webtv-wide.png");
    expectNames("frmWebTV", {{"lstTags", "Tags"}, {"lstAttributes", "Attributes"}});
    press(widget("frmWebTV", "lstAttributes"), Qt::Key_Escape);
    EXPECT_FALSE(isLoaded("frmWebTV"));
}

TEST_F(DialogScreens, FormDesignerAndTheNotice) {
    auto& d = app->runtime->newForm<ui::frmFormDesigner>(*app);
    d.Load();
    d.txtAction.setText(ScriptAction("guest.pl"));
    // Three fields go in through the Add button's own handler, which runs after the type, name and
    // label are set. The last has an empty name, so the picture covers an unnamed entry too.
    for (const auto& [type, name, label] : {std::tuple{0, "who", "Your name"}, std::tuple{2, "news", "Send news"},
                                            std::tuple{6, "", "Send"}}) {
        d.cboType.setListIndex(type);
        d.txtName.setText(name);
        d.txtLabel.setText(label);
        d.cmdAdd_Click();
    }
    shoot(d, "tessaly-formdesigner.png");
    expectNames("frmFormDesigner", {{"cboType", "Field type:"}, {"txtName", "Field name:"}, {"lstFields", "Fields:"}});
    // Closed directly, without a key press, before the notice is opened.
    d.Unload();

    // Escape is sent to the notice window itself, not to a control in it, by passing widget() an
    // empty name.
    auto& n = app->runtime->newForm<ui::frmVisitWWW>(*app);
    n.Load();
    shoot(n, "tessaly-visitwww.png");
    // The keyboard closes it as a click does.
    press(widget("frmVisitWWW", ""), Qt::Key_Escape);
    EXPECT_FALSE(isLoaded("frmVisitWWW"));
}

} // namespace
} // namespace tessaly::testing
