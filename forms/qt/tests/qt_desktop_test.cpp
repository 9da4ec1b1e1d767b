// The forms on a Linux desktop: what a screen reader hears and what it may change, mouse moves
// without a button, Escape in dialogs, and the size a maximised window reports.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QRadioButton>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QToolTip>
#include "forms/qt/tests/qtfixture.h"

namespace forms::qt::testing {
namespace {

// One control of each kind a screen reader must name, laid out as a designer would: each box
// after the label that names it, in control order.
class Speaking : public Form {
public:
    // Coordinates here run 15 to a pixel, the factor the hover and maximise tests rely on, so this
    // form is 7200 / 15 = 480 pixels wide and 400 high.
    explicit Speaking(Runtime& rt) : Form(rt, "frmSpeaking") {
        setCaption("Speaking");
        move(600, 600, 7200, 6000);
        lblName.setCaption("&Name:");
        lblName.move(120, 150, 900, 255);
        txtName.move(1080, 120, 2400, 315);
        txtName.setToolTipText("Your full name");
        lblSize.setCaption("Size:");
        lblSize.move(120, 570, 900, 255);
        cboSize.move(1080, 540, 2400, 315);
        // The items go in before setListIndex, which counts from 0. Index 1 is therefore "Large",
        // the name the first test expects to be read for the combo box.
        for (auto s : {"Small", "Large"}) cboSize.AddItem(s);
        cboSize.setListIndex(1);
        lblFiles.setCaption("Files:");
        lblFiles.move(120, 990, 900, 255);
        lstFiles.move(1080, 960, 2400, 900);
        cmdOK.setCaption("&OK");
        cmdOK.move(3600, 120, 1215, 375);
        // For "B" and "<P>" the tests expect the tool tip as the spoken name instead of the
        // caption.
        cmdBold.setCaption("B");
        cmdBold.setToolTipText("Bold");
        cmdBold.move(3600, 600, 375, 375);
        cmdPara.setCaption("<P>");
        cmdPara.setToolTipText("Paragraph");
        cmdPara.move(4080, 600, 615, 375);
        // With neither caption nor tool tip, this button is expected to be read by its control
        // name, and so is txtAlone below, which has no label just before it.
        cmdBare.move(4800, 600, 375, 375);
        txtAlone.move(3600, 1080, 1800, 315);
        chkWrap.setCaption("&Wrap lines");
        chkWrap.move(120, 1980, 1800, 255);
        fraAlign.setCaption("Align");
        fraAlign.move(120, 2340, 2400, 1200);
        // An option is put in its frame before it is placed, because its position counts from the
        // frame's corner: 120, 300 is just under the frame's title, not near the top of the form.
        optLeft.setContainer(&fraAlign);
        optLeft.setCaption("&Left");
        optLeft.move(120, 300, 1800, 255);
        optLeft.setValue(true);
        optRight.setContainer(&fraAlign);
        optRight.setCaption("&Right");
        optRight.move(120, 660, 1800, 255);
        pnlStatus.setCaption("Line: 12");
        pnlStatus.move(2640, 2340, 2400, 375);
        // The handlers are attached last, after setValue has chosen optLeft, so building the form
        // leaves nothing in the log.
        txtName.onChange = [this] { log.push_back("txtName_Change " + txtName.text()); };
        chkWrap.onClick = [this] { log.push_back("chkWrap_Click " + std::to_string(chkWrap.value())); };
        optLeft.onClick = [this] { log.push_back("optLeft_Click"); };
        optRight.onClick = [this] { log.push_back("optRight_Click"); };
    }
    // Members are constructed in the order of their declaration, and that order pairs a label with
    // its box. Moving a label away from the box after it would change the names and relations the
    // first test expects.
    Label lblName{this, "lblName"};
    TextBox txtName{this, "txtName"};
    Label lblSize{this, "lblSize"};
    ComboBox cboSize{this, "cboSize"};
    Label lblFiles{this, "lblFiles"};
    ListBox lstFiles{this, "lstFiles"};
    CommandButton cmdOK{this, "cmdOK"};
    CommandButton cmdBold{this, "cmdBold"};
    CommandButton cmdPara{this, "cmdPara"};
    CommandButton cmdBare{this, "cmdBare"};
    TextBox txtAlone{this, "txtAlone"};
    CheckBox chkWrap{this, "chkWrap"};
    Frame fraAlign{this, "fraAlign"};
    OptionButton optLeft{this, "optLeft"};
    OptionButton optRight{this, "optRight"};
    Panel pnlStatus{this, "pnlStatus"};
    // One entry for each event in order of arrival. The tests compare the whole list, so an extra,
    // missing or repeated event fails.
    std::vector<std::string> log;
};

using QtDesktop = QtTest;

// The interface belongs to Qt's accessibility cache, so callers must not delete it. A null widget
// gives null, which lets a failed find show up as a failed check.
QAccessibleInterface* accessible(QWidget* w) { return w ? QAccessible::queryAccessibleInterface(w) : nullptr; }

TEST_F(QtDesktop, AScreenReaderHearsWhatASightedUserReads) {
    auto& f = rt->newForm<Speaking>(*rt);
    f.Show();
    processEvents();
    struct Case {
        const char* control;
        QString name;
        // NoRole means that the role is not compared; only the status panel uses it.
        QAccessible::Role role;
        const char* labelledBy;   // "" for none
        QString description;
    };
    const Case cases[] = {
        {"lblName", "Name:", QAccessible::StaticText, "", ""},
        {"txtName", "Name:", QAccessible::EditableText, "lblName", "Your full name"},
        // On Linux a combo box is announced by its value, and by the label it is labelled by.
        {"cboSize", "Large", QAccessible::ComboBox, "lblSize", ""},
        // Qt's item views carry no relations: the name says what the list is.
        {"lstFiles", "Files:", QAccessible::List, "", ""},
        {"cmdOK", "OK", QAccessible::Button, "", ""},
        {"cmdBold", "Bold", QAccessible::Button, "", "Bold"},
        {"cmdPara", "Paragraph", QAccessible::Button, "", "Paragraph"},
        {"cmdBare", "cmdBare", QAccessible::Button, "", ""},
        {"txtAlone", "txtAlone", QAccessible::EditableText, "", ""},
        {"chkWrap", "Wrap lines", QAccessible::CheckBox, "", ""},
        {"fraAlign", "Align", QAccessible::Grouping, "", ""},
        // An option is labelled by its frame.
        {"optLeft", "Left", QAccessible::RadioButton, "fraAlign", ""},
        {"pnlStatus", "Line: 12", QAccessible::NoRole, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        QWidget* w = find(c.control);
        QAccessibleInterface* a = accessible(w);
        // This has to stop the test, since the lines below use the interface without another
        // check.
        ASSERT_NE(a, nullptr);
        // Automation still finds the control by its name.
        EXPECT_EQ(w->objectName(), QString(c.control));
        EXPECT_EQ(a->text(QAccessible::Name), c.name);
        if (c.role != QAccessible::NoRole) EXPECT_EQ(a->role(), c.role);
        EXPECT_EQ(a->text(QAccessible::Description), c.description);
        // Each relation pairs an interface with the kind of relation. The interface must lead back
        // to the very widget that does the labelling, so a label with the same text elsewhere
        // would not pass.
        const auto labels = a->relations(QAccessible::Label);
        if (*c.labelledBy) {
            ASSERT_EQ(labels.size(), 1);
            EXPECT_EQ(labels.first().first->object(), find(c.labelledBy));
        } else {
            EXPECT_TRUE(labels.isEmpty());
        }
    }
    // A label offers its text.
    EXPECT_EQ(accessible(find("lblName"))->text(QAccessible::Name), "Name:");
    // The names follow the program's changes: a status panel is read as its text now, and a
    // label's new caption names its box.
    f.pnlStatus.setCaption("Line: 13");
    f.lblName.setCaption("&Full name:");
    f.cmdBold.setToolTipText("Bold text");
    // No events are processed between the setters and these reads, so a new name must be in place
    // as soon as its setter returns.
    EXPECT_EQ(accessible(find("pnlStatus"))->text(QAccessible::Name), "Line: 13");
    EXPECT_EQ(accessible(find("txtName"))->text(QAccessible::Name), "Full name:");
    EXPECT_EQ(accessible(find("cmdBold"))->text(QAccessible::Name), "Bold text");
}

TEST_F(QtDesktop, ChangesThroughAssistiveTechnologyReachTheProgram) {
    auto& f = rt->newForm<Speaking>(*rt);
    f.Show();
    processEvents();
    // A case acts through the accessibility interface alone, then checks both sides: the events
    // the program saw and the values it reads afterwards.
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> log;
        std::function<bool()> model;
    };
    // The cases share one form and build on each other, so their order matters. "Ada" is set
    // first, inserting " L." at position 3 then makes "Ada L.", and the check box goes from 0 to 1
    // and back to 0.
    const Case cases[] = {
        {"a text set as the box's value",
         [&] { accessible(find("txtName"))->setText(QAccessible::Value, "Ada"); },
         {"txtName_Change Ada"}, [&] { return f.txtName.text() == "Ada"; }},
        {"a text put in through the editable text",
         [&] { accessible(find("txtName"))->editableTextInterface()->insertText(3, " L."); },
         {"txtName_Change Ada L."}, [&] { return f.txtName.text() == "Ada L."; }},
        {"a check box toggled",
         [&] { accessible(find("chkWrap"))->actionInterface()->doAction(QAccessibleActionInterface::toggleAction()); },
         {"chkWrap_Click 1"}, [&] { return f.chkWrap.value() == 1 && find<QCheckBox>("chkWrap")->isChecked(); }},
        {"the check box toggled back",
         [&] { accessible(find("chkWrap"))->actionInterface()->doAction(QAccessibleActionInterface::toggleAction()); },
         {"chkWrap_Click 0"}, [&] { return f.chkWrap.value() == 0 && !find<QCheckBox>("chkWrap")->isChecked(); }},
        {"another option chosen",
         [&] { accessible(find("optRight"))->actionInterface()->doAction(QAccessibleActionInterface::toggleAction()); },
         {"optRight_Click"},
         [&] { return f.optRight.value() && !f.optLeft.value() && !find<QRadioButton>("optLeft")->isChecked(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.log.clear();
        c.act();
        processEvents();
        // Choosing optRight also switches optLeft off, yet only optRight_Click may be logged.
        // Comparing the whole list catches a click reported for the option that lost its mark.
        EXPECT_EQ(f.log, c.log);
        EXPECT_TRUE(c.model());
    }
    // A click with the mouse is still one click.
    f.log.clear();
    // The point is near the left edge, at the box itself, where a click counts whatever the width
    // of the caption. The toggles above left the value at 0, so one click must give 1.
    QTest::mouseClick(find("chkWrap"), Qt::LeftButton, {}, QPoint(8, 8));
    processEvents();
    EXPECT_EQ(f.log, (std::vector<std::string>{"chkWrap_Click 1"}));
}

// A hover text as the programs draw it: the form clears it, a button sets it.
class Hovering : public Form {
public:
    explicit Hovering(Runtime& rt) : Form(rt, "frmHover") {
        setCaption("Hover");
        move(600, 600, 6000, 3000);
        cmdTip.setCaption("Tip");
        cmdTip.setToolTipText("Shown by the program");
        cmdTip.setDrawsOwnTip(true);
        cmdTip.move(120, 120, 1215, 375);
        cmdPlain.setCaption("Plain");
        cmdPlain.setToolTipText("Shown by the desktop");
        cmdPlain.move(1440, 120, 1215, 375);
        lblHover.move(120, 1200, 4000, 255);
        // The text carries button and position, so a wrong unit or a button wrongly reported as
        // held shows in the caption.
        cmdTip.onMouseMove = [this](int b, int, int x, int y) {
            lblHover.setCaption("over Tip " + std::to_string(b) + " at " + std::to_string(x) + "," + std::to_string(y));
        };
        onMouseMove = [this](int b, int, int, int) { lblHover.setCaption("form " + std::to_string(b)); };
    }
    CommandButton cmdTip{this, "cmdTip"};
    CommandButton cmdPlain{this, "cmdPlain"};
    Label lblHover{this, "lblHover"};
};

// The event goes straight to the widget, wherever the real pointer is, and has been handled when
// this returns, so callers need not process events. sendEvent does not take ownership, which is
// why the event can live on the stack.
void moveMouse(QWidget* w, QPoint at) {
    QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST_F(QtDesktop, MovesWithoutAButtonReachTheHoverTexts) {
    auto& f = rt->newForm<Hovering>(*rt);
    f.Show();
    processEvents();
    // The handler gets form units: 10 pixels * 15 = 150 and 6 * 15 = 90, with 0 for no button.
    moveMouse(find("cmdTip"), QPoint(10, 6));
    EXPECT_EQ(f.lblHover.caption(), "over Tip 0 at 150,90");
    // Over the bare form: the form's own move; over a control without a handler: nothing.
    moveMouse(find("frmHover.Client"), QPoint(300, 150));
    EXPECT_EQ(f.lblHover.caption(), "form 0");
    // Emptied first, so that a text left from the move before cannot be mistaken for the result of
    // the next one.
    f.lblHover.setCaption("");
    moveMouse(find("cmdPlain"), QPoint(10, 6));
    EXPECT_EQ(f.lblHover.caption(), "");

    // The desktop's tip shows unless the program draws its own.
    struct Case { const char* control; bool desktopTip; };
    for (const Case& c : {Case{"cmdTip", false}, Case{"cmdPlain", true}}) {
        SCOPED_TRACE(c.control);
        // The application has a single tool tip, so its state carries over from one case to the
        // next. The case that expects no tip comes first, before this loop has shown one.
        QToolTip::hideText();
        QWidget* w = find(c.control);
        // This is the event Qt sends once the pointer has rested on a widget. Sending it directly
        // avoids waiting for that delay.
        QHelpEvent help(QEvent::ToolTip, QPoint(10, 6), w->mapToGlobal(QPoint(10, 6)));
        QApplication::sendEvent(w, &help);
        EXPECT_EQ(QToolTip::isVisible(), c.desktopTip);
        if (c.desktopTip) EXPECT_EQ(QToolTip::text(), "Shown by the desktop");
    }
    QToolTip::hideText();
}

// Dialogs with and without a cancel button.
class Dialog : public Form {
public:
    // cancelIndex is the position of the button to mark as the cancel button; -1 matches none and
    // leaves all of them unmarked.
    Dialog(Runtime& rt, std::vector<std::string> captions, int border, int cancelIndex = -1)
        : Form(rt, "frmDialog") {
        setCaption("Dialog");
        setBorderStyle(border);
        move(600, 600, 4800, 2400);
        txtAny.move(120, 120, 2400, 315);
        for (std::size_t i = 0; i < captions.size(); ++i) {
            CommandButton& b = buttons.load(static_cast<int>(i));
            b.setCaption(captions[i]);
            // A step of 1300 for buttons 1215 wide leaves a gap of 85. Three buttons start at 120,
            // 1420 and 2720 and end at 3935, inside the form's 4800.
            b.move(120 + static_cast<int>(i) * 1300, 1200, 1215, 375);
            b.setVisible(true);
            if (static_cast<int>(i) == cancelIndex) b.setCancel(true);
        }
        // Each handler keeps a reference to its button, so the button must stay at the same
        // address as long as it can be clicked. The caption is logged as set, ampersand included,
        // which is why the cases expect "&OK".
        buttons.wire([this](CommandButton& b, int) { b.onClick = [this, &b] { clicked.push_back(b.caption()); }; });
    }
    TextBox txtAny{this, "txtAny"};
    ControlArray<CommandButton> buttons{this, "cmdButton"};
    std::vector<std::string> clicked;
};

TEST_F(QtDesktop, EscapeCancelsADialogOrClosesOneWhoseOnlyButtonIsOK) {
    struct Case {
        const char* what;
        std::vector<std::string> captions;
        int border;
        int cancelIndex;
        std::vector<std::string> clicked;
    };
    // In the first case the marked button is captioned "Close", so only the mark can make Escape
    // find it. An empty list means that Escape must click nothing.
    const Case cases[] = {
        {"the cancel button", {"&Find", "Close"}, 3, 1, {"Close"}},
        {"a button captioned Cancel", {"&Find", "&Replace", "&Cancel"}, 3, -1, {"&Cancel"}},
        {"the only button, OK", {"&OK"}, 3, -1, {"&OK"}},
        {"two buttons, neither Cancel", {"&OK", "&Next Tip"}, 3, -1, {}},
        {"a sizable window is no dialog", {"&OK"}, 2, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& f = rt->newForm<Dialog>(*rt, c.captions, c.border, c.cancelIndex);
        f.Show();
        processEvents();
        // From the form itself (nothing has the focus), then from a text box.
        for (const char* target : {"frmDialog", "txtAny"}) {
            // The handlers only log and leave the dialog open, so the same form serves both
            // targets once the list is emptied.
            f.clicked.clear();
            QWidget* w = find(target);
            ASSERT_NE(w, nullptr);
            if (QString(target) == "txtAny") w->setFocus();
            else if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
            QTest::keyClick(w, Qt::Key_Escape);
            processEvents();
            EXPECT_EQ(f.clicked, c.clicked) << target;
        }
        // Every pass uses the same names, so the old dialog must be gone before the next find, or
        // it could be found in place of the new one.
        f.Unload();
        processEvents();
        // processEvents alone can leave objects waiting under deleteLater; this delivers their
        // deletion now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A document window whose editor fills its inner area on every Resize, as the editors do.
class Workspace : public MDIForm {
public:
    explicit Workspace(Runtime& rt) : MDIForm(rt, "frmFrame") {
        setCaption("Frame");
        move(0, 0, 9000, 6750);
    }
};
class Document : public Form {
public:
    Document(Runtime& rt, std::string name) : Form(rt, std::move(name)) {
        setMDIChild(true);
        // The parameter was moved from in the initialiser and also hides the method of the same
        // name, so the name is read back through this.
        setCaption(this->name());
        move(0, 0, 4500, 3000);
        // Attached after move, so the editor gets its size only from a Resize that comes later. It
        // uses the size the model reports, so a stale size shows as an editor that does not fill
        // the window.
        onResize = [this] { Editor.move(0, 0, scaleWidth(), scaleHeight()); };
    }
    RichTextBox Editor{this, "Editor"};
};

TEST_F(QtDesktop, AMaximisedWindowReportsTheSizeItHasOnScreen) {
    auto& frame = rt->newForm<Workspace>(*rt);
    // The frame is shown first, so that the document has a workspace to open in.
    frame.Show();
    auto& doc = rt->newForm<Document>(*rt, "frmDoc1");
    doc.Show();
    processEvents();
    auto* main = find<QMainWindow>("frmFrame");
    auto* sub = find<QMdiSubWindow>("frmDoc1");
    auto* area = find<QMdiArea>("frmFrame.Workspace");
    ASSERT_TRUE(main && sub && area);
    // The editor fills the inner area to within the frame the model counts (its border).
    auto fills = [&](const char* how) {
        SCOPED_TRACE(how);
        // Every document names its editor "Editor", so this lookup is clear only while frmDoc1 is
        // the only one. Use fills before the other documents are made.
        QWidget* editor = find("Editor");
        QWidget* inner = find("frmDoc1.Client");
        // A failure here leaves only the lambda; the test itself goes on.
        ASSERT_TRUE(editor && inner);
        EXPECT_EQ(editor->geometry().topLeft(), QPoint(0, 0));
        EXPECT_GE(editor->width(), inner->width() - 4);
        EXPECT_GE(editor->height(), inner->height() - 12);
        // The upper limits matter as much as the lower ones: an editor larger than the inner area
        // would have its right or bottom edge cut off.
        EXPECT_LE(editor->width(), inner->width());
        EXPECT_LE(editor->height(), inner->height());
    };
    fills("as shown");

    // Maximised by the user, in a maximised frame.
    main->showMaximized();
    // The Qt windows are maximised directly, not through the forms, so the model has to learn the
    // new state and size from the desktop.
    sub->showMaximized();
    processEvents();
    EXPECT_EQ(doc.windowState(), 2);
    EXPECT_EQ(frame.windowState(), 2);
    // The frame starts 9000 / 15 = 600 pixels wide, so an editor wider than that shows that the
    // frame grew too.
    EXPECT_GT(find("Editor")->width(), 600);
    fills("maximised");
    EXPECT_EQ(frame.scaleWidth() / 15, find("frmFrame.Client")->width());

    // Resized by the user after restoring.
    sub->showNormal();
    // The restore is handled before the resize, so that the new size is given to a window already
    // back to normal.
    processEvents();
    sub->resize(500, 320);
    processEvents();
    EXPECT_EQ(doc.windowState(), 0);
    fills("resized");
    // This is the outer width, border included. The division drops any remainder, so 7500 to 7514
    // all count as 500 pixels.
    EXPECT_EQ(doc.width() / 15, 500);

    // Cascade in the maximised frame: each window a good share of the big workspace, not the
    // small size of its first show.
    auto& doc2 = rt->newForm<Document>(*rt, "frmDoc2");
    auto& doc3 = rt->newForm<Document>(*rt, "frmDoc3");
    doc2.Show();
    doc3.Show();
    processEvents();
    frame.Arrange(0);
    processEvents();
    for (const char* name : {"frmDoc1", "frmDoc2", "frmDoc3"}) {
        SCOPED_TRACE(name);
        auto* w = find<QMdiSubWindow>(name);
        ASSERT_NE(w, nullptr);
        // At least three fifths of the workspace, less 2 pixels of tolerance: an area 1000 wide
        // asks for 598. Multiplying before dividing keeps the integer result from becoming 0.
        EXPECT_GE(w->width(), area->width() * 3 / 5 - 2);
        EXPECT_GE(w->height(), area->height() * 3 / 5 - 2);
        // QRect::right() is left + width - 1, so a window flush with the edge gives one less than
        // the area's width.
        EXPECT_LE(w->geometry().right(), area->width());
    }
}

} // namespace
} // namespace forms::qt::testing
