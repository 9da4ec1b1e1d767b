/*
 * Runs forms through a driver that plays the user and owns the clock, and compares what the
 * handlers logged with the expected events. The groups cover loading and unloading, MDI frames and
 * their children, focus and keys, timers, control arrays and menus. A typical test makes a form,
 * shows it, clears the log of the start-up events, acts, and then checks both log and state. Order
 * matters in most of them, since one list collects the events of several controls or forms. The
 * last test replaces the driver with a small backend to see when an unloaded form is destroyed.
 */
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>
#include "forms/testing/driver.h"
#include "testform.h"

namespace forms::test {
namespace {

using forms::testing::Driver;
using Log = std::vector<std::string>;

// A form that exists once, reached through its loading accessor, with a designed value.
struct FindForm : Form {
    explicit FindForm(Runtime& rt) : Form(rt, "frmFind") {
        // Set in the constructor, so a newly made form shows this text again, whatever was typed
        // into the one before.
        txtFind.setText("designed");
        cmdClose.onClick = [this] { Unload(); };
        cmdHide.onClick = [this] { Hide(); };
        // The count belongs to the object. A value of 1 after an unload therefore means that a new
        // form was made, not that the old one was loaded again.
        onLoad = [this] { ++loads; };
    }
    TextBox txtFind{this, "txtFind"};
    CommandButton cmdClose{this, "cmdClose"};
    CommandButton cmdHide{this, "cmdHide"};
    int loads = 0;
};

// Holds the form as a program would: calling frmFind() makes and loads it on demand, while
// loaded() and ifLoaded() just look. The factory keeps this App's address, so an App must not be
// copied or moved away while the reference is in use.
struct App {
    explicit App(Runtime& rt) : rt(rt) {}
    Runtime& rt;
    FormRef<FindForm> frmFind{[this] { return std::make_unique<FindForm>(rt); }};
};

TEST(FormLifeCycle, ReferenceLoadsButLoadedNeverDoes) {
    Driver d;
    App app(d.runtime());
    EXPECT_FALSE(app.frmFind.loaded());
    EXPECT_EQ(app.frmFind.ifLoaded(), nullptr);
    EXPECT_FALSE(app.frmFind.loaded()) << "asking does not load";
    FindForm& f = app.frmFind();
    EXPECT_TRUE(f.loaded());
    // A reference loads the form without showing it.
    EXPECT_FALSE(f.visible());
    EXPECT_EQ(f.loads, 1);
    EXPECT_EQ(&app.frmFind(), &f);
    EXPECT_EQ(f.loads, 1) << "a second reference does not load again";
    EXPECT_EQ(app.frmFind.ifLoaded(), &f);
}

TEST(FormLifeCycle, AfterUnloadTheNextReferenceLoadsAfresh) {
    Driver d;
    App app(d.runtime());
    app.frmFind().txtFind.setText("changed");
    // The first reference made and changed the form, and this one finds the same object. The
    // reference after the unload has to build another.
    EXPECT_TRUE(app.frmFind().Unload());
    EXPECT_FALSE(app.frmFind.loaded());
    EXPECT_EQ(app.frmFind.ifLoaded(), nullptr);
    EXPECT_EQ(app.frmFind().txtFind.text(), "designed");
    EXPECT_EQ(app.frmFind().loads, 1);
    // Just the new form is listed, as the unloaded one has left the runtime.
    EXPECT_EQ(d.runtime().forms().size(), 1u);
}

TEST(FormLifeCycle, UnloadingAFormNotLoadedDoesNothing) {
    Driver d;
    TestForm& f = d.runtime().newForm<TestForm>(d.runtime());
    // newForm makes the form without loading it, so there is nothing to unload. The call still
    // counts as a success and raises no events.
    EXPECT_TRUE(f.Unload());
    EXPECT_TRUE(f.log.empty());
    EXPECT_FALSE(f.loaded());
}

TEST(FormLifeCycle, QueryUnloadAndUnloadMayCancel) {
    // The query comes first and can stop the unload before Form_Unload runs, as in the second
    // case. In the third both events run and the later one refuses. The 1 in the log says that the
    // unload came from code.
    struct Case { int cancelQuery, cancelUnload; bool unloaded; Log log; };
    const Case cases[] = {
        {0, 0, true, {"Form_QueryUnload 1", "Form_Unload"}},
        {1, 0, false, {"Form_QueryUnload 1"}},
        {0, 1, false, {"Form_QueryUnload 1", "Form_Unload"}},
    };
    for (const Case& c : cases) {
        Driver d;
        TestForm& f = d.runtime().newForm<TestForm>(d.runtime());
        f.Show();
        // Drops the events of loading and showing, so the log holds those of the unload alone.
        f.log.clear();
        f.cancelQueryUnload = c.cancelQuery;
        f.cancelUnload = c.cancelUnload;
        EXPECT_EQ(f.Unload(), c.unloaded);
        EXPECT_EQ(f.log, c.log);
        // A refused unload leaves the form as it was, loaded and on screen.
        EXPECT_EQ(f.loaded(), !c.unloaded);
        if (!c.unloaded) {
            EXPECT_TRUE(f.visible());
        }
    }
}

TEST(FormLifeCycle, CloseBoxSaysControlMenu) {
    Driver d;
    TestForm& f = d.runtime().newForm<TestForm>(d.runtime());
    f.Show();
    f.log.clear();
    // Refusing the close ends the sequence at the query, whose mode is 0 here and not the 1 of an
    // Unload call.
    f.cancelQueryUnload = 1;
    d.close(f);
    EXPECT_EQ(f.log, (Log{"Form_QueryUnload 0"}));
}

TEST(FormLifeCycle, FormUnloadingItselfInItsHandlerSurvivesTheHandler) {
    Driver d;
    App app(d.runtime());
    FindForm& f = app.frmFind();
    f.Show();
    bool after = false;
    // Replaces the handler from the constructor with one that goes on using the form after
    // unloading it.
    f.cmdClose.onClick = [&f, &after] {
        f.Unload();
        f.txtFind.setText("still here");   // the object lives until the event ends
        after = true;
    };
    d.click(f.cmdClose);
    EXPECT_TRUE(after);
    EXPECT_FALSE(app.frmFind.loaded());
    // Once the click has ended, the form is gone from the runtime's list as well.
    EXPECT_TRUE(d.runtime().forms().empty());
}

TEST(FormLifeCycle, ModalShowReturnsWhenTheFormHidesOrUnloads) {
    for (const char* how : {"hide", "unload"}) {
        Driver d;
        App app(d.runtime());
        std::string seen;
        // Must be registered before Show(true), which does not return until the form is hidden or
        // unloaded. The driver runs this handler in the meantime.
        d.onModal<FindForm>([&](FindForm& f) {
            seen = f.txtFind.text();
            d.type(f.txtFind, "!");
            d.click(std::string(how) == "hide" ? f.cmdHide : f.cmdClose);
        });
        app.frmFind().Show(true);
        EXPECT_EQ(seen, "designed") << how;
        // Hiding ends the modal state but keeps the form and its values, while unloading drops
        // them.
        EXPECT_EQ(app.frmFind.loaded(), std::string(how) == "hide") << how;
        // The guard is needed because after an unload frmFind() would load a new form with the
        // designed text.
        if (app.frmFind.loaded()) {
            // The caret of a text box nobody has touched stands before the text, so "!" comes
            // first.
            EXPECT_EQ(app.frmFind().txtFind.text(), "!designed") << "typing goes in at the caret";
            EXPECT_FALSE(app.frmFind().visible());
            EXPECT_FALSE(app.frmFind().isModal());
        }
        EXPECT_EQ(d.modalsShown(), (std::vector<std::string>{"frmFind"}));
    }
}

TEST(FormLifeCycle, CenterOnScreen) {
    Driver d;
    TestForm& f = d.runtime().newForm<TestForm>(d.runtime());
    f.move(0, 0, 6000, 4000);
    f.CenterOnScreen();
    // The screen is 15360 by 11520, which puts the form at left 4680 and top 3760.
    EXPECT_EQ(f.left(), (15360 - 6000) / 2);
    EXPECT_EQ(f.top(), (11520 - 4000) / 2);
}

// ---------------------------------------------------------------------------------------------
// MDI

struct Frame : MDIForm {
    explicit Frame(Runtime& rt) : MDIForm(rt, "MDIForm1") {
        // The frame has an item that no child has, so a test can tell whose menu bar is in use.
        addMenu("mnuFile", "&File").add("mnuFileNew", "&New");
    }
};

// A child document that reports when it is activated or asked to close, and refuses to close while
// refuse is not 0.
struct Doc : Form {
    Doc(Runtime& rt, std::string name, Log& log) : Form(rt, std::move(name)), log(log) {
        setMDIChild(true);
        // this-> is needed because the constructor's parameters log and name hide the members of
        // the same names.
        onActivate = [this] { this->log.push_back(this->name() + "_Activate"); };
        onQueryUnload = [this](int& cancel, int mode) {
            this->log.push_back(this->name() + "_QueryUnload " + std::to_string(mode));
            cancel = refuse;
        };
    }
    // One list belongs to the test and is shared by its documents, which keeps the order of events
    // across forms.
    Log& log;
    int refuse = 0;
};

TEST(MDI, ActiveFormIsTheLastActivatedChildStillLoaded) {
    Driver d;
    Log log;
    Frame& frame = d.runtime().newForm<Frame>(d.runtime());
    Doc& a = d.runtime().newForm<Doc>(d.runtime(), "DocA", log);
    Doc& b = d.runtime().newForm<Doc>(d.runtime(), "DocB", log);
    Doc& c = d.runtime().newForm<Doc>(d.runtime(), "DocC", log);
    // The children exist but none has been shown, so there is no active one yet.
    EXPECT_EQ(frame.ActiveForm(), nullptr);
    a.Show();
    EXPECT_TRUE(frame.loaded() && frame.visible()) << "a child brings up its frame";
    b.Show();
    c.Show();
    EXPECT_EQ(frame.ActiveForm(), &c);
    // The order of activation is now A, C, B, the latest first. When A goes, C takes over,
    // although B comes right after A in the order of showing.
    a.Activate();
    EXPECT_EQ(frame.ActiveForm(), &a);
    log.clear();
    a.Unload();
    EXPECT_EQ(frame.ActiveForm(), &c) << "the child active before takes over";
    // Mode 1 again means an unload from code. C hears that it became active just as if it had been
    // activated directly.
    EXPECT_EQ(log, (Log{"DocA_QueryUnload 1", "DocC_Activate"}));
    EXPECT_EQ(frame.children().size(), 2u);
}

TEST(MDI, UnloadingTheFrameUnloadsChildrenFirstAndACancelStopsIt) {
    Driver d;
    Log log;
    Frame& frame = d.runtime().newForm<Frame>(d.runtime());
    Doc& a = d.runtime().newForm<Doc>(d.runtime(), "DocA", log);
    Doc& b = d.runtime().newForm<Doc>(d.runtime(), "DocB", log);
    Doc& c = d.runtime().newForm<Doc>(d.runtime(), "DocC", log);
    a.Show();
    b.Show();
    c.Show();
    // B stands in the middle, so the test sees what happens to a child before the refusal and to
    // one after it.
    b.refuse = 1;
    log.clear();
    EXPECT_FALSE(frame.Unload());
    // Mode 4 says that the frame is closing. Each child is asked and unloaded before the next one
    // is asked, so A is gone by the time B refuses, and C is not asked at all.
    EXPECT_EQ(log, (Log{"DocA_QueryUnload 4", "DocB_QueryUnload 4"}));
    EXPECT_FALSE(a.loaded()) << "a window closed before the cancel stays closed";
    EXPECT_TRUE(b.loaded());
    EXPECT_TRUE(c.loaded());
    EXPECT_TRUE(frame.loaded());
    b.refuse = 0;
    // Nobody refuses now, so the remaining children go and the frame after them.
    EXPECT_TRUE(frame.Unload());
    EXPECT_FALSE(b.loaded());
    EXPECT_FALSE(c.loaded());
}

TEST(MDI, ArrangeTilesAndCascades) {
    Driver d;
    Log log;
    Frame& frame = d.runtime().newForm<Frame>(d.runtime());
    Doc& a = d.runtime().newForm<Doc>(d.runtime(), "DocA", log);
    Doc& b = d.runtime().newForm<Doc>(d.runtime(), "DocB", log);
    a.Show();
    b.Show();
    frame.Arrange(1);   // tile horizontally: one above the other, full width
    EXPECT_EQ(b.top(), 0) << "the active child comes first";
    // B was shown last and is active, so it takes the upper place and A starts where B ends.
    EXPECT_EQ(a.top(), b.height());
    EXPECT_EQ(a.width(), frame.scaleWidth());
    // Tiles side by side: B on the left, A beginning at B's right edge, both at full height.
    frame.Arrange(2);
    EXPECT_EQ(a.left(), b.width());
    EXPECT_EQ(a.height(), frame.scaleHeight());
    frame.Arrange(0);
    EXPECT_LT(a.left(), b.left()) << "the active child is in front, last in the cascade";
}

TEST(MDI, ChildMenusReplaceTheFramesBar) {
    Driver d;
    Log log;
    Frame& frame = d.runtime().newForm<Frame>(d.runtime());
    Doc& a = d.runtime().newForm<Doc>(d.runtime(), "DocA", log);
    a.Show();
    // A child without menus leaves the frame's own bar in place.
    EXPECT_EQ(frame.menuOwner(), &frame);
    int saves = 0;
    // Adding a menu to a child already on screen switches the bar at once, with no new activation.
    a.addMenu("mnuFile", "&File").add("mnuFileSave", "&Save").onClick = [&] { ++saves; };
    EXPECT_EQ(frame.menuOwner(), &a);
    // The item is looked up in the bar the frame shows now, which is the child's. For the same
    // reason the frame's own mnuFileNew is not found below, although both have a mnuFile.
    d.chooseMenu(frame, "mnuFileSave");
    EXPECT_EQ(saves, 1);
    EXPECT_NONFATAL_FAILURE(d.chooseMenu(frame, "mnuFileNew"), "No menu item mnuFileNew");
}

// ---------------------------------------------------------------------------------------------
// focus, keys, help

TEST(Focus, GotAndLostFocusAndActiveControl) {
    Driver d;
    TestForm& f = d.runtime().newForm<TestForm>(d.runtime());
    f.Show();
    EXPECT_EQ(f.activeControl(), &f.Text1) << "the first tab stop takes the focus";
    f.log.clear();
    f.Memo.SetFocus();
    // Text1 reports its loss, and Memo's gain adds no entry.
    EXPECT_EQ(f.log, (Log{"Text1_LostFocus"}));
    EXPECT_EQ(f.activeControl(), &f.Memo);
    EXPECT_TRUE(f.Memo.hasFocus());
    f.Text1.SetFocus();
    EXPECT_EQ(f.log.back(), "Text1_GotFocus");
    f.Text1.setEnabled(false);
    // A disabled control cannot take the focus, and asking for it raises an error.
    EXPECT_THROW(f.Text1.SetFocus(), RuntimeError);
}

TEST(Keys, KeyPreviewSendsKeysToTheFormFirst) {
    Driver d;
    TestForm& f = d.runtime().newForm<TestForm>(d.runtime());
    f.Show();
    f.setKeyPreview(true);
    f.onKeyDown = [&f](int& k, int) {
        f.log.push_back("Form_KeyDown " + std::to_string(k));
        // Setting the key to 0 takes it away from the control.
        if (k == key::F3) k = 0;
    };
    f.onKeyPress = [&f](int& k) { f.log.push_back("Form_KeyPress " + std::to_string(k)); };
    d.focus(f.Rich);
    f.log.clear();
    d.key(f.Rich, key::F3);
    // The taken F3, code 114, skips the control's KeyDown, but its release still reaches the
    // control.
    EXPECT_EQ(f.log, (Log{"Form_KeyDown 114", "Rich_KeyUp 114"}));
    f.log.clear();
    d.type(f.Rich, "a");
    // KeyDown and KeyUp carry the key code, 65 for the A key, while KeyPress carries the
    // character, 97 for "a". The form comes before the control in each pair, and the text changes
    // after both KeyPress handlers have had their say.
    EXPECT_EQ(f.log, (Log{"Form_KeyDown 65", "Rich_KeyDown 65", "Form_KeyPress 97", "Rich_KeyPress 97", "Rich_Change", "Rich_KeyUp 65"}));
}

TEST(Keys, F1AsksForHelpWithTheControlsTopicOrTheForms) {
    Driver d;
    TestForm& f = d.runtime().newForm<TestForm>(d.runtime());
    f.setHelpContextID(100);
    f.Memo.setHelpContextID(7);
    f.Show();
    std::vector<int> topics;
    // Collects the topic of each help request in order. Memo gives its own 7, and Text1, which has
    // none, falls back to the form's 100.
    d.runtime().onHelp = [&](Form& form, int topic) {
        EXPECT_EQ(&form, &f);
        topics.push_back(topic);
    };
    d.key(f.Memo, key::F1);
    d.key(f.Text1, key::F1);
    // Setting the key to 0 takes F1 before it can ask for help, so Rich adds no topic.
    f.Rich.onKeyDown = [](int& k, int) { if (k == key::F1) k = 0; };
    d.key(f.Rich, key::F1);
    // SendKeys names no control, so the focus decides: Memo's topic 7 comes up a second time.
    d.focus(f.Memo);
    d.runtime().SendKeys("{F1}");
    EXPECT_EQ(topics, (std::vector<int>{7, 100, 7})) << "a key taken by KeyDown asks nothing; SendKeys goes to the focus";
}

TEST(Keys, EnterPressesTheDefaultButtonAndMenuShortcutsWin) {
    Driver d;
    TestForm& f = d.runtime().newForm<TestForm>(d.runtime());
    f.Command1.setDefault(true);
    int finds = 0;
    f.addMenu("mnuEdit", "&Edit").add("mnuFind", "&Find...").setShortcut("Ctrl+F");
    f.findMenu("mnuFind")->onClick = [&] { ++finds; };
    f.Show();
    f.log.clear();
    d.type(f.Text1, "a\r");
    // The return presses Command1 without adding a line or moving the focus, so no LostFocus
    // appears between the two entries.
    EXPECT_EQ(f.log, (Log{"Text1_Change", "Command1_Click"})) << "the focus stays in the box";
    d.type(f.Memo, "\r");
    // Memo keeps the return although the form has a default button, and stores the single "\r" as
    // a line break of two characters.
    EXPECT_EQ(f.Memo.text(), "\r\n") << "a multi-line box keeps its Enter";
    // The shortcut is handled before the control sees the key, so the item runs once and Rich
    // stays empty.
    d.key(f.Rich, 'F', shift::Ctrl);
    EXPECT_EQ(finds, 1);
    EXPECT_EQ(f.Rich.text(), "");
}

// ---------------------------------------------------------------------------------------------
// timers

struct TimerForm : Form {
    explicit TimerForm(Runtime& rt) : Form(rt, "frmTimer") {
        Timer1.setInterval(100);
        // Reads the screen through the form's runtime on each tick, and count goes up when the
        // screen has a width.
        Timer1.onTimer = [this] { ticks.push_back(runtime().screen().width > 0 ? ++count : 0); };
    }
    Timer Timer1{this, "Timer1"};
    int count = 0;
    std::vector<int> ticks;
};

TEST(Timers, RunOnTheVirtualClockWhileEnabledAndLoaded) {
    Driver d;
    TimerForm& f = d.runtime().newForm<TimerForm>(d.runtime());
    // These 500 units pass before the form is loaded and are not made up for afterwards.
    d.advance(500);
    EXPECT_EQ(f.count, 0) << "a form not loaded has no running timers";
    f.Load();
    d.advance(250);
    // Loading starts the count at 500, so ticks fall at 600 and 700 and the clock stops at 750.
    // The next 50 units reach the third tick at 800.
    EXPECT_EQ(f.count, 2);
    d.advance(50);
    EXPECT_EQ(f.count, 3);
    f.Timer1.setEnabled(true);   // the value it has: no restart
    // Had the line above restarted the timer, the tick would still come within these 100 units.
    // They end exactly at the fourth tick, at 900.
    d.advance(100);
    EXPECT_EQ(f.count, 4);
    // Goes halfway into the next interval, so that the restart below makes a difference: without
    // it the fifth tick would come after 50 units and not after 100.
    d.advance(50);
    f.Timer1.setEnabled(false);
    f.Timer1.setEnabled(true);   // a real restart counts from now
    d.advance(99);
    EXPECT_EQ(f.count, 4);
    d.advance(1);
    EXPECT_EQ(f.count, 5);
    // An interval of 0 stops the timer although it is still enabled.
    f.Timer1.setInterval(0);
    d.advance(1000);
    EXPECT_EQ(f.count, 5);
    // The timer runs again at this point, so the silence after the unload is due to the unload and
    // not to the interval.
    f.Timer1.setInterval(10);
    f.Unload();
    d.advance(1000);
    EXPECT_EQ(f.count, 5) << "an unloaded form's timer is gone";
}

// ---------------------------------------------------------------------------------------------
// control arrays and menus

struct ArrayForm : Form {
    explicit ArrayForm(Runtime& rt) : Form(rt, "frmArray") {
        for (int i = 0; i < 3; ++i) SSCommand22.load(i);
        // The function is applied to the three elements already loaded and to any loaded later, as
        // the test with element 5 shows. Each handler keeps its own index.
        SSCommand22.wire([this](CommandButton& b, int index) { b.onClick = [this, index] { clicked.push_back(index); }; });
        Menu& file = addMenu("mnuFile", "&File");
        file.add("mnuOpen", "&Open...").setShortcut("Ctrl+O");
        // A hidden separator with index 0 begins a menu array. Further elements can be loaded from
        // it at run time.
        file.add("mnuRecent", "-", 0).setVisible(false);
        file.add("mnuExit", "E&xit");
        // Logs 100, which keeps this item apart from the button indexes in the same list.
        file.find("mnuOpen")->onClick = [this] { clicked.push_back(100); };
        // Runs each time the File menu opens, before an item is chosen. A change to openAllowed
        // therefore takes effect at the next opening.
        file.onClick = [this] { opened++; findMenu("mnuOpen")->setEnabled(openAllowed); };
    }
    ControlArray<CommandButton> SSCommand22{this, "SSCommand22"};
    std::vector<int> clicked;
    int opened = 0;
    bool openAllowed = true;
};

TEST(ControlArrays, EventsGetTheIndexAndRunTimeElementsAreWiredToo) {
    Driver d;
    ArrayForm& f = d.runtime().newForm<ArrayForm>(d.runtime());
    f.Show();
    d.click(f.SSCommand22(2));
    // Leaves a gap: 3 and 4 are not there, so asking for 4 raises an error, and uBound() is the
    // highest index, not the number of elements.
    CommandButton& extra = f.SSCommand22.load(5);
    EXPECT_FALSE(extra.visible()) << "a loaded element starts hidden";
    extra.setVisible(true);
    // No handler is set for this button here, so the click is logged by the wiring done in the
    // form's constructor.
    d.click(extra);
    EXPECT_EQ(f.clicked, (std::vector<int>{2, 5}));
    EXPECT_EQ(f.SSCommand22.uBound(), 5);
    EXPECT_EQ(f.SSCommand22(5).fullName(), "SSCommand22(5)");
    EXPECT_THROW(f.SSCommand22(4), RuntimeError);
    f.SSCommand22.unload(5);
    EXPECT_EQ(f.findControl("SSCommand22", 5), nullptr);
    // The element is already gone, and unloading it twice is an error.
    EXPECT_THROW(f.SSCommand22.unload(5), RuntimeError);
}

TEST(Menus, ChooseOpensParentsFirstAndFailsOnDisabledOrMissing) {
    Driver d;
    ArrayForm& f = d.runtime().newForm<ArrayForm>(d.runtime());
    f.Show();
    d.chooseMenu(f, "mnuOpen");
    // The File menu's own click ran first, as it does when a user opens the menu.
    EXPECT_EQ(f.opened, 1);
    EXPECT_EQ(f.clicked, (std::vector<int>{100}));
    // The item itself is still enabled here. Opening File on the way to it disables it, which is
    // why the choice fails.
    f.openAllowed = false;
    EXPECT_NONFATAL_FAILURE(d.chooseMenu(f, "mnuOpen"), "disabled");
    EXPECT_NONFATAL_FAILURE(d.chooseMenu(f, "mnuRecent", 0), "not visible");
    EXPECT_NONFATAL_FAILURE(d.chooseMenu(f, "mnuNothing"), "No menu item mnuNothing");
    // None of the failed choices ran a click handler.
    EXPECT_EQ(f.clicked, (std::vector<int>{100}));
}

TEST(Menus, RunTimeElementsAndCaptions) {
    Driver d;
    ArrayForm& f = d.runtime().newForm<ArrayForm>(d.runtime());
    f.Show();
    Menu& first = *f.findMenu("mnuRecent", 0);
    // Element 0 is there from the constructor and is the one that new elements are loaded from.
    Menu& r1 = first.loadElement(1);
    Menu& r2 = first.loadElement(2);
    r1.setCaption("&1 index.htm");
    r2.setCaption("&2 a && b.htm");
    // A single ampersand marks the access key and is dropped, while a double one stands for the
    // character itself.
    EXPECT_EQ(r2.plainCaption(), "2 a & b.htm");
    int chosen = -1;
    r2.onClick = [&] { chosen = 2; };
    // Nothing calls setVisible on this element although element 0 is hidden, so unlike a loaded
    // button it can be used at once.
    d.chooseMenu(f, "mnuRecent", 2);
    EXPECT_EQ(chosen, 2);
    auto& items = f.findMenu("mnuFile")->items();
    // The five are Open, the hidden separator, the two loaded elements and Exit.
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[2]->fullName(), "mnuRecent(1)");
    EXPECT_EQ(items[3]->fullName(), "mnuRecent(2)");
    EXPECT_EQ(items[4]->name(), "mnuExit") << "run-time elements follow the last element";
    // An index already in use cannot be loaded again.
    EXPECT_THROW(first.loadElement(2), RuntimeError);
    first.unloadElement(2);
    EXPECT_EQ(f.findMenu("mnuRecent", 2), nullptr);
    // Both start without a value and are filled by parseShortcut. The asserts stop the test before
    // they are read if a text is not understood.
    int k, s;
    ASSERT_TRUE(Menu::parseShortcut("Ctrl+Shift+B", k, s));
    EXPECT_EQ(k, 'B');
    EXPECT_EQ(s, shift::Ctrl | shift::Shift);
    ASSERT_TRUE(Menu::parseShortcut("Shift+F3", k, s));
    EXPECT_EQ(k, key::F3);
    ASSERT_TRUE(Menu::parseShortcut("Del", k, s));
    EXPECT_EQ(k, key::Delete);
}

TEST(Menus, PopupAnswersComeFromTheDriver) {
    Driver d;
    ArrayForm& f = d.runtime().newForm<ArrayForm>(d.runtime());
    f.Show();
    // Queued before the call because PopupMenu needs the user's choice before it returns.
    d.answerPopup("mnuOpen");
    f.PopupMenu(*f.findMenu("mnuFile"));
    EXPECT_EQ(f.clicked, (std::vector<int>{100}));
    // An empty answer closes the popup with nothing chosen. That is not a failure, and the click
    // list keeps its one entry.
    d.answerPopup(std::nullopt);
    f.PopupMenu(*f.findMenu("mnuFile"));
    EXPECT_EQ(f.clicked.size(), 1u);
    EXPECT_NONFATAL_FAILURE(f.PopupMenu(*f.findMenu("mnuFile")), "Unexpected popup menu");
}

} // namespace
} // namespace forms::test

namespace forms::test {
namespace {

// A window-system backend frees unloaded forms, but never while one of their events runs.
struct FreeingBackend : Backend {
    // The test below opens no box, dialog or popup, so these functions just return an empty or
    // neutral answer.
    void runModal(Form&) override {}
    int messageBox(const MessageBoxRequest&) override { return mb::OK; }
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override { return std::nullopt; }
    bool commonDialog(CommonDialog&, DialogKind) override { return false; }
    Menu* popupMenu(Form&, Menu&) override { return nullptr; }
    std::string clipboardText() override { return {}; }
    void setClipboardText(const std::string&) override {}
};

// Closes itself from its own button and reports through the test's variables whether the object
// still exists.
struct SelfClosing : Form {
    SelfClosing(Runtime& rt, bool& alive, bool& aliveAfterUnload) : Form(rt, "frmSelf"), alive(alive) {
        alive = true;
        // The capture by reference binds to the test's variable and not to the constructor's
        // parameter, so it can still be used when the click comes later.
        cmdClose.onClick = [this, &aliveAfterUnload] {
            Unload();
            cmdClose.setCaption("closed");            // still a living object
            // Copied while the handler runs, because the destructor changes alive afterwards.
            aliveAfterUnload = this->alive;
        };
    }
    // alive refers to a variable outside the form, so the test can read it after the form is gone.
    ~SelfClosing() override { alive = false; }
    CommandButton cmdClose{this, "cmdClose"};
    bool& alive;
};

TEST(FormLifeCycle, UnloadedFormDiesWhenItsEventEnds) {
    Runtime rt(std::make_unique<FreeingBackend>());
    bool alive = false, aliveAfterUnload = false;
    SelfClosing& f = rt.newForm<SelfClosing>(rt, alive, aliveAfterUnload);
    f.Show();
    // The form is destroyed before this call returns, so f must not be used after it. The checks
    // below read the test's own variables and the runtime.
    f.cmdClose.userClick();
    EXPECT_TRUE(aliveAfterUnload);
    EXPECT_FALSE(alive) << "collected once no event runs";
    EXPECT_TRUE(rt.forms().empty());
}

} // namespace
} // namespace forms::test
