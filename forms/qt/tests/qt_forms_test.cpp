// Forms and controls in real (offscreen) Qt windows: placed and named as designed, the model's
// changes shown, the user's clicks, keys and edits reported back as the model's events.
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QFileDialog>
#include <fstream>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <filesystem>
#include "forms/qt/tests/qtfixture.h"

namespace forms::qt::testing {
namespace {

namespace fs = std::filesystem;

// Draws a blue square crossed by two white diagonals and returns the path of the PNG. Row i gets
// white at columns i and 23 - i, so row 0 has them at 0 and 23, the two ends of the 24 pixel
// width.
std::string writeIcon(const fs::path& dir) {
    QImage img(24, 24, QImage::Format_ARGB32);
    img.fill(QColor(30, 90, 200));
    for (int i = 0; i < 24; ++i) { img.setPixelColor(i, i, Qt::white); img.setPixelColor(23 - i, i, Qt::white); }
    std::string path = (dir / "icon.png").string();
    img.save(QString::fromStdString(path));
    return path;
}

// A form with one of every control kind, laid out as a designer would.
class EveryControl : public Form {
public:
    // The controls are members with initializers, so they all exist before this body runs and can
    // be set up in any order that respects containers. Positions are in model units, 15 to a
    // pixel: `Text1` at 1080, 120 with size 2400 by 315 becomes 72, 8 and 160 by 21 pixels.
    explicit EveryControl(Runtime& rt, const std::string& picture) : Form(rt, "frmEvery") {
        setCaption("Every control");
        move(600, 600, 9000, 7000);
        Label1.setCaption("&Name:");
        Label1.move(120, 150, 900, 255);
        Text1.setText("first");
        Text1.move(1080, 120, 2400, 315);
        Text1.setToolTipText("Your name");
        Command1.setCaption("&OK");
        Command1.move(3600, 120, 1215, 375);
        Command1.setDefault(true);
        Picture1.setPicture(picture);
        // This button gets a picture but no caption, so its tip is the only text by which it can
        // be described.
        Picture1.setToolTipText("Open a file");
        Picture1.move(4920, 120, 495, 375);
        Check1.setCaption("&Wrap lines");
        Check1.move(120, 600, 1800, 255);
        Frame1.setCaption("Align");
        Frame1.move(120, 960, 2400, 1200);
        // Both options go into the same frame, which makes them one group: choosing one clears the
        // other. Their positions then count from the frame, not from the form.
        Option1.setContainer(&Frame1);
        Option1.setCaption("&Left");
        Option1.move(120, 300, 1800, 255);
        Option1.setValue(true);
        Option2.setContainer(&Frame1);
        Option2.setCaption("&Right");
        Option2.move(120, 660, 1800, 255);
        Panel1.setCaption("Ready");
        Panel1.setBevelOuter(1);
        Panel1.move(2640, 960, 2400, 375);
        PictureBox1.move(2640, 1440, 1200, 720);
        PictureBox1.Print("Preview");
        Image1.setPicture(picture);
        Image1.move(3960, 1440, 360, 360);
        Combo1.move(120, 2280, 2400, 315);
        for (auto s : {"Arial", "Courier New", "Times New Roman"}) Combo1.AddItem(s);
        Combo2.setStyle(2);
        Combo2.move(2640, 2280, 2400, 315);
        for (auto s : {"Small", "Medium", "Large"}) Combo2.AddItem(s);
        // Combo indexes count from 0, so 1 selects "Medium".
        Combo2.setListIndex(1);
        List1.move(120, 2700, 2400, 1200);
        for (auto s : {"<b>", "<i>", "<u>", "<p>"}) List1.AddItem(s);
        List1.setMultiSelect(2);
        HScroll1.move(120, 4020, 2400, 255);
        HScroll1.setMax(100);
        HScroll1.setValue(40);
        VScroll1.move(2640, 2700, 255, 1200);
        Slider1.move(3000, 2700, 2040, 450);
        Slider1.setValue(3);
        Tabs1.move(5520, 120, 3240, 1800);
        Tabs1.addTab("General");
        Tabs1.addTab("Advanced");
        SSTab1.move(5520, 2040, 3240, 1920);
        SSTab1.setTabs(2);
        SSTab1.setTabCaption(0, "Page &1");
        SSTab1.setTabCaption(1, "Page &2");
        OnPage0.setContainer(&SSTab1);
        // Tab pages count from 0 as well. Each of the two labels is bound to one page, at the same
        // spot, so switching the page swaps which of them is visible.
        OnPage0.setTabPage(0);
        OnPage0.setCaption("On the first page");
        OnPage0.move(240, 600, 2400, 255);
        OnPage1.setContainer(&SSTab1);
        OnPage1.setTabPage(1);
        OnPage1.setCaption("On the second page");
        OnPage1.move(240, 600, 2400, 255);
        ListView1.move(120, 4440, 4200, 1500);
        ListView1.addColumn("Name", 1800);
        ListView1.addColumn("Size", 1200, 1);
        // `addItem` returns the index that `setSubItem` expects, so the size lands on the row just
        // added.
        ListView1.setSubItem(ListView1.addItem("index.htm"), 1, "2 KB");
        ListView1.setSubItem(ListView1.addItem("about.htm"), 1, "1 KB");
        Grid1.move(4440, 4440, 4320, 1500);
        Grid1.setRows(4);
        Grid1.setCols(3);
        // Row 0 and column 0 are part of the counts set above: with 4 rows and 3 columns the last
        // cell is (3, 2). The headings go into row 0.
        Grid1.setTextMatrix(0, 1, "Tag");
        Grid1.setTextMatrix(0, 2, "Count");
        Grid1.setTextMatrix(1, 1, "<p>");
        Grid1.setTextMatrix(1, 2, "12");
        Rich1.move(5520, 4020, 3240, 375);
        Rich1.setText("<b>bold</b>");
        Drive1.move(120, 6000, 2400, 315);
        Dir1.move(2640, 6000, 2400, 600);
        File1.move(5160, 6000, 2400, 600);
        Timer1.setInterval(0);
        // The counters are attached last, so none of the setup calls above can move them.
        Command1.onClick = [this] { ++okClicks; };
        Check1.onClick = [this] { ++checkClicks; };
        List1.onClick = [this] { ++listClicks; };
    }
    Label Label1{this, "Label1"};
    TextBox Text1{this, "Text1"};
    CommandButton Command1{this, "Command1"};
    // Widgets are looked up by the name given here, not by the C++ field. The two differ for
    // several controls: this one is found as "cmdOpen", `PictureBox1` as "Picture2" and `Tabs1` as
    // "TabStrip1".
    CommandButton Picture1{this, "cmdOpen"};
    CheckBox Check1{this, "Check1"};
    Frame Frame1{this, "Frame1"};
    OptionButton Option1{this, "Option1"};
    OptionButton Option2{this, "Option2"};
    Panel Panel1{this, "Panel1"};
    PictureBox PictureBox1{this, "Picture2"};
    Image Image1{this, "Image1"};
    ComboBox Combo1{this, "Combo1"};
    ComboBox Combo2{this, "Combo2"};
    ListBox List1{this, "List1"};
    ScrollBar HScroll1{this, "HScroll1", false};
    ScrollBar VScroll1{this, "VScroll1", true};
    Slider Slider1{this, "Slider1"};
    TabStrip Tabs1{this, "TabStrip1"};
    SSTab SSTab1{this, "SSTab1"};
    Label OnPage0{this, "lblPage0"};
    Label OnPage1{this, "lblPage1"};
    ListView ListView1{this, "ListView1"};
    Grid Grid1{this, "Grid1"};
    RichTextBox Rich1{this, "RichTextBox1"};
    DriveListBox Drive1{this, "Drive1"};
    DirListBox Dir1{this, "Dir1"};
    FileListBox File1{this, "File1"};
    Timer Timer1{this, "Timer1"};
    ImageList ImageList1{this, "ImageList1"};
    CommonDialog CommonDialog1{this, "CommonDialog1"};
    // Elements are created one at a time with `load(index)`, and the indexes may have gaps.
    ControlArray<CommandButton> Tool{this, "cmdTool"};
    int okClicks = 0, checkClicks = 0, listClicks = 0;
};

class QtForms : public QtTest {
protected:
    // The base runs first because it prepares the fixture that the tests build on. The process id
    // in the folder name keeps test processes that run side by side out of each other's files.
    void SetUp() override {
        QtTest::SetUp();
        dir = fs::temp_directory_path() / ("forms_qt_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        icon = writeIcon(dir);
    }
    // With an `error_code`, `remove_all` reports trouble there instead of throwing, so a folder
    // that can't be deleted doesn't fail the test.
    void TearDown() override {
        QtTest::TearDown();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
    std::string icon;
};

// Walks the table of names and widget classes, then checks containers, tab pages, shown values and
// a control array, and at the end takes a picture of the whole window.
TEST_F(QtForms, EveryControlHasAWidgetNamedAndPlacedAsDesigned) {
    auto& f = rt->newForm<EveryControl>(*rt, icon);
    f.Show();
    processEvents();
    auto* win = find<QMainWindow>("frmEvery");
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->windowTitle(), "Every control");
    EXPECT_TRUE(win->isVisible());

    struct Expect { const char* name; const char* type; };
    // The class is checked with `inherits`, which also accepts subclasses. A "QFrame" row
    // therefore holds for any widget derived from `QFrame`.
    const Expect all[] = {
        {"Label1", "QLabel"}, {"Text1", "QLineEdit"}, {"Command1", "QPushButton"}, {"cmdOpen", "QPushButton"},
        {"Check1", "QCheckBox"}, {"Frame1", "QGroupBox"}, {"Option1", "QRadioButton"}, {"Panel1", "QFrame"},
        {"Picture2", "QFrame"}, {"Image1", "QLabel"}, {"Combo1", "QComboBox"}, {"Combo2", "QComboBox"},
        {"List1", "QListWidget"}, {"HScroll1", "QScrollBar"}, {"VScroll1", "QScrollBar"}, {"Slider1", "QSlider"},
        {"TabStrip1", "QTabWidget"}, {"SSTab1", "QTabWidget"}, {"ListView1", "QTreeWidget"}, {"Grid1", "QTableWidget"},
        {"RichTextBox1", "QPlainTextEdit"}, {"Drive1", "QComboBox"}, {"Dir1", "QListWidget"}, {"File1", "QListWidget"},
    };
    for (const Expect& e : all) {
        QWidget* w = find(e.name);
        // Fatal, because the lines below dereference `w`.
        ASSERT_NE(w, nullptr) << e.name;
        EXPECT_TRUE(w->inherits(e.type)) << e.name << " is a " << w->metaObject()->className();
        Control* c = f.findControl(e.name);
        ASSERT_NE(c, nullptr);
        // Both sides are relative to the parent, so controls inside a container need no special
        // case. `Option1` at 120, 300 with size 1800 by 255 must sit at 8, 20 in its frame, 120 by
        // 17 pixels.
        EXPECT_EQ(w->geometry(), QRect(c->left() / 15, c->top() / 15, c->width() / 15, c->height() / 15)) << e.name;
    }
    // Controls without a window of their own have no widget.
    EXPECT_EQ(find("Timer1"), nullptr);
    // These are known to the model, but `find` looks for widgets and must come back empty.
    EXPECT_EQ(find("ImageList1"), nullptr);
    EXPECT_EQ(find("CommonDialog1"), nullptr);

    // Containers hold their children; a tab page's control shows with its page only.
    EXPECT_EQ(find("Option1")->parentWidget(), find("Frame1"));
    EXPECT_TRUE(find("lblPage0")->isVisible());
    EXPECT_FALSE(find("lblPage1")->isVisible());
    f.SSTab1.setTab(1);
    // No events are processed after `setTab`, so the page and its controls have to switch within
    // the call.
    EXPECT_FALSE(find("lblPage0")->isVisible());
    EXPECT_TRUE(find("lblPage1")->isVisible());
    EXPECT_EQ(find<QTabWidget>("SSTab1")->currentIndex(), 1);

    // What the widgets show is the model's.
    EXPECT_EQ(find<QLabel>("Label1")->text(), "Name:");
    EXPECT_EQ(find<QLineEdit>("Text1")->text(), "first");
    EXPECT_EQ(find("Text1")->toolTip(), "Your name");
    // The button keeps its "&", which Qt itself turns into the access key. The label above must
    // show its caption without one.
    EXPECT_EQ(find<QPushButton>("Command1")->text(), "&OK");
    EXPECT_TRUE(find<QRadioButton>("Option1")->isChecked());
    EXPECT_EQ(find<QComboBox>("Combo2")->currentText(), "Medium");
    EXPECT_EQ(find<QListWidget>("List1")->count(), 4);
    EXPECT_EQ(find<QScrollBar>("HScroll1")->value(), 40);
    // Qt counts rows from 0, so item 1 is "about.htm", the second one added.
    EXPECT_EQ(find<QTreeWidget>("ListView1")->topLevelItem(1)->text(1), "1 KB");
    EXPECT_EQ(find<QTableWidget>("Grid1")->item(1, 2)->text(), "12");
    EXPECT_EQ(find<QPlainTextEdit>("RichTextBox1")->toPlainText(), "<b>bold</b>");
    // A picture button without text is found by its tip.
    EXPECT_EQ(find("cmdOpen")->accessibleDescription(), "Open a file");
    EXPECT_FALSE(find<QPushButton>("cmdOpen")->icon().isNull());

    // A control array element loaded at run time gets its widget, named with its index.
    CommandButton& zero = f.Tool.load(0);
    zero.setCaption("Zero");
    zero.move(5520, 6600, 1200, 375);
    // Indexes 1 and 2 are never loaded; the widget's name must carry the index 3, not the position
    // in the array.
    CommandButton& three = f.Tool.load(3);
    three.setCaption("Three");
    three.move(6840, 6600, 1200, 375);
    three.setVisible(true);
    QPushButton* b = find<QPushButton>("cmdTool(3)");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->accessibleName(), "Three");
    EXPECT_EQ(b->text(), "Three");
    EXPECT_TRUE(b->isVisible());

    std::string png = (dir / "every.png").string();
    ASSERT_TRUE(grab(f, png));
    // The picture is read back from disk, so the width check also proves that a readable file was
    // written.
    QImage shot(QString::fromStdString(png));
    EXPECT_EQ(shot.width(), win->width());
    // `TearDown` deletes the test's folder. Setting FORMS_QT_SHOTS to another folder keeps a copy
    // to look at.
    if (const char* keep = std::getenv("FORMS_QT_SHOTS")) grab(f, std::string(keep) + "/every.png");
}

// Goes both ways over one form: first setters on the model with checks on the widgets, then input
// to the widgets with checks on the model and its event counters.
TEST_F(QtForms, ModelChangesShowAndUserActionsComeBackAsEvents) {
    auto& f = rt->newForm<EveryControl>(*rt, icon);
    f.Show();
    processEvents();
    // From code to the widgets.
    f.Text1.setText("second");
    f.Command1.setCaption("&Apply");
    f.Command1.move(3600, 240, 1500, 375);
    f.List1.AddItem("<hr>");
    f.Frame1.setVisible(false);
    // There is no `processEvents()` between the setters and these checks: each change must reach
    // its widget before the setter returns.
    EXPECT_EQ(find<QLineEdit>("Text1")->text(), "second");
    EXPECT_EQ(find<QPushButton>("Command1")->text(), "&Apply");
    // 3600, 240, 1500 and 375 divided by 15 give 240, 16, 100 and 25.
    EXPECT_EQ(find("Command1")->geometry(), QRect(240, 16, 100, 25));
    EXPECT_EQ(find<QListWidget>("List1")->count(), 5);
    // `Option1` was not hidden itself. It disappears because its parent widget, the frame, is
    // hidden.
    EXPECT_FALSE(find("Option1")->isVisible());
    f.Frame1.setVisible(true);
    f.Check1.setEnabled(false);
    EXPECT_FALSE(find("Check1")->isEnabled());
    // Must be undone before the clicks below, since Qt gives a disabled widget no mouse clicks.
    f.Check1.setEnabled(true);

    // From the user to the model, firing the same events a test fires.
    QTest::mouseClick(find("Command1"), Qt::LeftButton);
    EXPECT_EQ(f.okClicks, 1);
    // A check box takes clicks on its mark and caption, not on its whole area. This one is 120
    // pixels wide, so the default middle could miss; the point (6, 8) lies on the mark. The option
    // buttons below are clicked the same way.
    QTest::mouseClick(find("Check1"), Qt::LeftButton, Qt::NoModifier, QPoint(6, 8));
    EXPECT_EQ(f.Check1.value(), 1);
    EXPECT_EQ(f.checkClicks, 1);
    QTest::mouseClick(find("Option2"), Qt::LeftButton, Qt::NoModifier, QPoint(6, 8));
    EXPECT_TRUE(f.Option2.value());
    EXPECT_FALSE(f.Option1.value());
    EXPECT_FALSE(find<QRadioButton>("Option1")->isChecked());
    // Clicking the chosen option again leaves it chosen (the model keeps one per group).
    QTest::mouseClick(find("Option2"), Qt::LeftButton, Qt::NoModifier, QPoint(6, 8));
    EXPECT_TRUE(find<QRadioButton>("Option2")->isChecked());

    auto* list = find<QListWidget>("List1");
    // `visualItemRect` is in the viewport's coordinates, so the click has to go to `viewport()`
    // and not to the list widget.
    QRect r1 = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r1.center());
    EXPECT_TRUE(f.List1.selected(1));
    EXPECT_EQ(f.List1.listIndex(), 1);
    // At least one, not exactly one: the test doesn't fix how many Click events a selection
    // raises.
    EXPECT_GE(f.listClicks, 1);
    QRect r3 = list->visualItemRect(list->item(3));
    // With Ctrl held, the click adds row 3 and must leave row 1 selected, which makes two.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, r3.center());
    EXPECT_TRUE(f.List1.selected(1));
    EXPECT_TRUE(f.List1.selected(3));
    EXPECT_EQ(f.List1.selCount(), 2);

    // Typing in a text box: the model's text and Change follow.
    int changes = 0;
    // Attached after the earlier `setText`, so only typing is counted: two keys, two changes.
    f.Text1.onChange = [&] { ++changes; };
    auto* edit = find<QLineEdit>("Text1");
    edit->setFocus();
    // Puts the caret at the end without selecting, because a selection would be replaced by the
    // first key. "second" has 6 characters, so two more leave the caret at 8.
    edit->end(false);
    QTest::keyClicks(edit, "ly");
    EXPECT_EQ(f.Text1.text(), "secondly");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(f.Text1.selStart(), 8u);

    // Choosing in a list-only combo, a scroll bar, a tab, a list view item, a grid cell.
    auto* combo = find<QComboBox>("Combo2");
    combo->setCurrentIndex(2);
    // Setting the index from code doesn't make a `QComboBox` emit `activated`, which stands for a
    // choice by the user. The test emits it by hand.
    emit combo->activated(2);
    EXPECT_EQ(f.Combo2.listIndex(), 2);
    EXPECT_EQ(f.Combo2.text(), "Large");
    // Unlike the combo, a scroll bar signals its new value whoever sets it, so nothing is emitted
    // by hand here.
    find<QScrollBar>("HScroll1")->setValue(55);
    EXPECT_EQ(f.HScroll1.value(), 55);
    find<QTabWidget>("TabStrip1")->setCurrentIndex(1);
    // The model counts tabs from 1 and Qt from 0: tab 1 in the widget is 2 in the model. List view
    // items below follow the same rule.
    EXPECT_EQ(f.Tabs1.selectedIndex(), 2);
    int itemClicks = 0;
    f.ListView1.onItemClick = [&](int i) { itemClicks = i; };
    auto* lv = find<QTreeWidget>("ListView1");
    QTest::mouseClick(lv->viewport(), Qt::LeftButton, Qt::NoModifier, lv->visualItemRect(lv->topLevelItem(1)).center());
    EXPECT_EQ(itemClicks, 2);
    EXPECT_EQ(f.ListView1.selectedItem(), 2);
    auto* grid = find<QTableWidget>("Grid1");
    // Grid cells count from 0 on both sides, heading row included, so (2, 2) stays (2, 2).
    grid->setCurrentCell(2, 2);
    EXPECT_EQ(f.Grid1.row(), 2);
    EXPECT_EQ(f.Grid1.col(), 2);
}

// An accessibility toggle doesn't go through the mouse, so it must be shown separately to change
// the value and raise Click exactly once. The second half moves a slider's limits past its value.
TEST_F(QtForms, AssistiveToggleAndSliderStepsReachTheModel) {
    auto& f = rt->newForm<EveryControl>(*rt, icon);
    f.Show();
    processEvents();
    // A failed `ASSERT` returns from this lambda only. The test goes on, and the value checks
    // after the call fail too.
    auto toggle = [](QWidget* w) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(a->actionInterface(), nullptr);
        a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    };
    // The Toggle action of a screen reader acts as a click: model value and Click follow, once.
    toggle(find("Check1"));
    EXPECT_EQ(f.Check1.value(), 1);
    EXPECT_EQ(f.checkClicks, 1);
    EXPECT_EQ(find<QCheckBox>("Check1")->checkState(), Qt::Checked);
    // A second toggle clears the box again: the value returns to 0 while the click count goes on
    // to 2.
    toggle(find("Check1"));
    EXPECT_EQ(f.Check1.value(), 0);
    EXPECT_EQ(f.checkClicks, 2);
    toggle(find("Option2"));
    EXPECT_TRUE(f.Option2.value());
    EXPECT_FALSE(f.Option1.value());
    EXPECT_FALSE(find<QRadioButton>("Option1")->isChecked());
    // Toggling the chosen option leaves it chosen, in the widget too.
    toggle(find("Option2"));
    EXPECT_TRUE(f.Option2.value());
    EXPECT_TRUE(find<QRadioButton>("Option2")->isChecked());
    // A mouse click still counts once.
    QTest::mouseClick(find("Check1"), Qt::LeftButton, Qt::NoModifier, QPoint(6, 8));
    EXPECT_EQ(f.Check1.value(), 1);
    EXPECT_EQ(f.checkClicks, 3);

    // A range set at run time takes the value into it; the steps reach the widget.
    f.Slider1.setMin(1);
    f.Slider1.setMax(255);
    f.Slider1.setValue(125);
    f.Slider1.setSmallChange(1);
    f.Slider1.setLargeChange(5);
    // The value 125 lies above the new maximum, so it must drop to 50 in the model and in the
    // widget.
    f.Slider1.setMax(50);
    EXPECT_EQ(f.Slider1.value(), 50);
    auto* slider = find<QSlider>("Slider1");
    EXPECT_EQ(slider->maximum(), 50);
    EXPECT_EQ(slider->value(), 50);
    EXPECT_EQ(slider->singleStep(), 1);
    EXPECT_EQ(slider->pageStep(), 5);
    f.Slider1.setMax(250);
    // The same at the lower end. Raising the maximum to 250 left the value at 50, and the new
    // minimum of 70 lifts it.
    f.Slider1.setMin(70);
    EXPECT_EQ(f.Slider1.value(), 70);
    EXPECT_EQ(slider->value(), 70);
}

// Covers three keys with a meaning in the model: characters that `onKeyPress` may rewrite or
// swallow, Enter for the default button, and Tab for the focus order.
TEST_F(QtForms, KeysGoThroughTheModelWhenTheProgramWatchesThem) {
    auto& f = rt->newForm<EveryControl>(*rt, icon);
    // KeyPress may change the character typed: the box shows what the model took.
    f.Text1.onKeyPress = [](int& ch) { if (ch >= 'a' && ch <= 'z') ch -= 32; if (ch == '!') ch = 0; };
    f.Show();
    processEvents();
    f.Text1.setText("");
    auto* edit = find<QLineEdit>("Text1");
    // 'a' is 97, less 32 is 65, 'A'. The '!' is set to 0, which drops it, so four keys leave
    // "ABC". A box that handled the keys itself would show "ab!c".
    QTest::keyClicks(edit, "ab!c");
    EXPECT_EQ(f.Text1.text(), "ABC");
    EXPECT_EQ(edit->text(), "ABC");
    // Enter in a single-line box presses the default button.
    QTest::keyClick(edit, Qt::Key_Return);
    // `Command1` is the default button because the form's constructor called `setDefault(true)`.
    // The focus stays in the text box.
    EXPECT_EQ(f.okClicks, 1);
    // Tab moves the focus in the model's tab order.
    int next = 10;
    // Numbering every control from 10 upward first frees 0 and 1, so the text box and the button
    // come first and next to each other.
    for (Control* c : f.controls()) c->setTabIndex(next++);
    f.Text1.setTabIndex(0);
    f.Command1.setTabIndex(1);
    rt->setFocus(&f.Text1);
    QTest::keyClick(edit, Qt::Key_Tab);
    // Checked on both sides: the model's focused control and Qt's own focus must agree.
    EXPECT_EQ(rt->focused(), &f.Command1);
    EXPECT_TRUE(find("Command1")->hasFocus());
}

// A form with one File menu holding plain, separator, checkable and hidden items. Counters record
// each choice and each opening of the menu.
class WithMenus : public Form {
public:
    explicit WithMenus(Runtime& rt) : Form(rt, "frmMenus") {
        setCaption("Menus");
        Menu& file = addMenu("mnuFile", "&File");
        file.add("mnuOpen", "&Open...").setShortcut("Ctrl+O");
        file.add("mnuSep", "-");
        Menu& wrap = file.add("mnuWrap", "&Word wrap");
        wrap.setShortcut("F9");
        file.add("mnuGone", "Hidden").setVisible(false);
        Text1.move(120, 120, 2400, 315);
        // Reaches the File menu through the bar instead of the `file` reference. The item still
        // goes to the end of that menu, after the hidden one.
        Menu& f2 = menuBar().items()[0]->add("mnuExit", "E&xit");
        f2.onClick = [this] { ++exits; };
        findMenu("mnuOpen")->onClick = [this] { ++opens; };
        // An item doesn't check itself. This handler flips the model's flag, and the action in the
        // window has to follow it.
        findMenu("mnuWrap")->onClick = [this] { Menu* w = findMenu("mnuWrap"); w->setChecked(!w->checked()); };
        findMenu("mnuFile")->onOpen = [this] { ++fileOpened; };
    }
    TextBox Text1{this, "Text1"};
    int opens = 0, exits = 0, fileOpened = 0;
};

// Drives the `QAction`s directly, without opening a menu on screen, and compares them with the
// model after each change.
TEST_F(QtForms, MenuActionsShowCaptionsAndCallTheModel) {
    auto& f = rt->newForm<WithMenus>(*rt);
    f.Show();
    processEvents();
    auto* win = find<QMainWindow>("frmMenus");
    ASSERT_NE(win, nullptr);
    QList<QAction*> top = win->menuBar()->actions();
    ASSERT_EQ(top.size(), 1);
    EXPECT_EQ(top[0]->text(), "&File");
    QMenu* file = top[0]->menu();
    ASSERT_NE(file, nullptr);
    QStringList texts;
    // Hidden items are skipped, so "mnuGone" must not turn up in the list. Separators are written
    // as "-" to check their place.
    for (QAction* a : file->actions()) if (a->isVisible()) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(texts, (QStringList{"&Open...", "-", "&Word wrap", "E&xit"}));

    auto* open = win->findChild<QAction*>("mnuOpen");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(win->findChild<QAction*>("mnuWrap")->shortcut(), QKeySequence(Qt::Key_F9));
    // `trigger()` never shows the menu, so a count in `fileOpened` can only come from the model
    // raising `onOpen` on the parent menu.
    open->trigger();
    EXPECT_EQ(f.opens, 1);
    EXPECT_EQ(f.fileOpened, 1);   // choosing opens the menu above first

    // The model says whether an item is checked.
    auto* wrap = win->findChild<QAction*>("mnuWrap");
    wrap->trigger();
    EXPECT_TRUE(f.findMenu("mnuWrap")->checked());
    // The action must show the flag that the handler set. A further flip by the action itself
    // would leave the two apart.
    EXPECT_TRUE(wrap->isChecked());
    f.findMenu("mnuWrap")->setChecked(false);
    EXPECT_FALSE(wrap->isChecked());
    f.findMenu("mnuOpen")->setEnabled(false);
    EXPECT_FALSE(open->isEnabled());
    f.findMenu("mnuOpen")->setCaption("&Open file...");
    EXPECT_EQ(open->text(), "&Open file...");

    // Shortcut keys are the model's, whoever has the focus.
    f.findMenu("mnuOpen")->setEnabled(true);
    QTest::keyClick(find("Text1"), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(f.opens, 2);
    QTest::keyClick(find("Text1"), Qt::Key_F9);
    // The flag was set back to false above, so true here means that F9 ran the handler once more.
    EXPECT_TRUE(f.findMenu("mnuWrap")->checked());

    // Items added at run time (a recent-files list) appear in place.
    f.findMenu("mnuFile")->add("mnuRecent", "&1 index.htm");
    texts.clear();
    // Reads the same `QMenu` pointer as before. The new item must be added to the live menu, not
    // to a fresh one put in its place.
    for (QAction* a : file->actions()) if (a->isVisible() && !a->isSeparator()) texts << a->text();
    EXPECT_EQ(texts.back(), "&1 index.htm");
}

// Its Window menu holds "&Cascade" where a child's holds "&Tile", so a test can tell which of the
// two it is looking at.
class MdiFrame : public MDIForm {
public:
    explicit MdiFrame(Runtime& rt) : MDIForm(rt, "MDIForm1") {
        setCaption("Editor");
        addMenu("mnuFile", "&File").add("mnuNew", "&New");
        Menu& w = addMenu("mnuWindow", "&Window");
        w.setWindowList(true);
        w.add("mnuCascade", "&Cascade");
    }
};

// An empty `menu` leaves the child without a menu bar. Otherwise it gets three menus, with the
// given caption in the middle as its mark.
class Child : public Form {
public:
    Child(Runtime& rt, std::string name, std::string caption, std::string menu) : Form(rt, std::move(name)) {
        setMDIChild(true);
        setCaption(std::move(caption));
        if (!menu.empty()) {
            addMenu("mnuFile", "&File");
            addMenu("mnuChild", menu);
            Menu& w = addMenu("mnuWindow", "&Window");
            w.setWindowList(true);
            w.add("mnuTile", "&Tile");
        }
        Rich.move(0, 0, 3000, 2000);
        onActivate = [this] { ++activations; };
    }
    RichTextBox Rich{this, "RichTextBox1"};
    int activations = 0;
};

// Whether a form is still loaded, without touching it (an unloaded form is gone after its event).
bool isLoaded(Runtime& rt, const Form* f) {
    // Compares addresses only, so `f` may point to a form that is already gone.
    for (Form* g : rt.forms()) if (g == f) return true;
    return false;
}

// Leaves out hidden entries, so the result is what a user would read on the bar.
QStringList barTitles(QMainWindow* w) {
    QStringList out;
    for (QAction* a : w->menuBar()->actions()) if (a->isVisible()) out << a->text();
    return out;
}

// Follows the active child through a pick in the window, a call from code, a child without menus
// and an unload. After each step the model's `ActiveForm()` and the titles on the bar must match.
TEST_F(QtForms, MdiFrameShowsTheActiveChildsMenuBar) {
    auto& frame = rt->newForm<MdiFrame>(*rt);
    frame.Show();
    auto& a = rt->newForm<Child>(*rt, "frmDocA", "Document A", "&Edit");
    auto& b = rt->newForm<Child>(*rt, "frmDocB", "Document B", "F&ormat");
    auto& plain = rt->newForm<Child>(*rt, "frmPlain", "Notes", "");
    a.Show();
    b.Show();
    processEvents();
    auto* win = find<QMainWindow>("MDIForm1");
    ASSERT_NE(win, nullptr);
    auto* area = win->findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);
    // Three children exist, but `plain` has not been shown yet, so the area holds two windows.
    EXPECT_EQ(area->subWindowList().size(), 2);
    EXPECT_EQ(frame.ActiveForm(), &b);
    // File and Window are in every bar here. Only the middle title tells whose bar is showing.
    EXPECT_EQ(barTitles(win), (QStringList{"&File", "F&ormat", "&Window"}));
    a.Rich.setText("<html>\r\n<body>Document A</body>\r\n</html>");
    b.Rich.setText("<p>Document B</p>");
    if (const char* keep = std::getenv("FORMS_QT_SHOTS")) grab(frame, std::string(keep) + "/mdi.png");

    // The user picks the other child: the model's active form and the bar follow.
    auto* subA = find<QMdiSubWindow>("frmDocA");
    ASSERT_NE(subA, nullptr);
    // Activates through Qt, past the model, as a click on the child's window would.
    area->setActiveSubWindow(subA);
    processEvents();
    EXPECT_EQ(frame.ActiveForm(), &a);
    EXPECT_GE(a.activations, 1);
    EXPECT_EQ(barTitles(win), (QStringList{"&File", "&Edit", "&Window"}));

    // From code: Activate brings the child up.
    b.Activate();
    processEvents();
    EXPECT_EQ(area->activeSubWindow(), find<QMdiSubWindow>("frmDocB"));
    EXPECT_EQ(barTitles(win), (QStringList{"&File", "F&ormat", "&Window"}));

    // A child without menus leaves the frame's own bar.
    plain.Show();
    processEvents();
    EXPECT_EQ(frame.ActiveForm(), &plain);
    EXPECT_EQ(barTitles(win), (QStringList{"&File", "&Window"}));

    // The window list names the children.
    QMenu* wmenu = win->menuBar()->actions().back()->menu();
    ASSERT_NE(wmenu, nullptr);
    // The list of windows is filled in when the menu is about to open. Nothing opens it here, so
    // the signal is sent by hand before the entries are read.
    emit wmenu->aboutToShow();
    QStringList names;
    for (QAction* x : wmenu->actions()) if (!x->isSeparator()) names << x->text();
    // The order is that of creation, not of last use: B was active after A, yet A comes first.
    // "&Cascade" shows that this is the frame's own Window menu.
    EXPECT_EQ(names, (QStringList{"&Cascade", "&1 Document A", "&2 Document B", "&3 Notes"}));

    // Closing the active child gives the bar to the next one.
    plain.Unload();
    processEvents();
    // B was the active child before "Notes", so it takes over again.
    EXPECT_EQ(frame.ActiveForm(), &b);
    EXPECT_EQ(barTitles(win), (QStringList{"&File", "F&ormat", "&Window"}));
}

// Grabs the frame to a file and samples pixels inside and outside the picture's expected place.
TEST_F(QtForms, AnMdiFramesWorkspaceShowsItsBackColourAndItsPictureCentred) {
    // With 60 by 40 pixels, a centred picture reaches 30 pixels to each side of the middle and 20
    // up and down. The sample points below depend on this size.
    QImage pic(60, 40, QImage::Format_RGB32);
    pic.fill(QColor(220, 0, 0));
    const std::string picture = (dir / "backdrop.png").string();
    ASSERT_TRUE(pic.save(QString::fromStdString(picture)));
    auto& frame = rt->newForm<MdiFrame>(*rt);
    frame.setBackColor(0x00C000);      // green, as 0xBBGGRR
    frame.setPicture(picture);
    frame.Show();
    processEvents();
    auto* area = find<QMainWindow>("MDIForm1")->findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);
    const std::string png = (dir / "workspace.png").string();
    ASSERT_TRUE(grab(frame, png));
    if (const char* keep = std::getenv("FORMS_QT_SHOTS")) grab(frame, std::string(keep) + "/workspace.png");
    const QImage shot(QString::fromStdString(png));
    // The grab covers the whole window, menu bar included, so the workspace has to be mapped into
    // the window's coordinates first.
    const QRect ws(area->viewport()->mapTo(find<QMainWindow>("MDIForm1"), QPoint(0, 0)), area->viewport()->size());
    EXPECT_EQ(shot.pixelColor(ws.center()), QColor(220, 0, 0));
    // (25, 15) is within the half size of 30 by 20, so it is still red. The next point, at 35, is
    // beyond the edge and must show the background: 0xC0 in the green byte is 192.
    EXPECT_EQ(shot.pixelColor(ws.center() + QPoint(25, 15)), QColor(220, 0, 0));
    EXPECT_EQ(shot.pixelColor(ws.center() + QPoint(35, 0)), QColor(0, 192, 0));
    EXPECT_EQ(shot.pixelColor(ws.topLeft() + QPoint(4, 4)), QColor(0, 192, 0));
    EXPECT_EQ(shot.pixelColor(ws.bottomRight() - QPoint(4, 4)), QColor(0, 192, 0));
    // Without a picture the workspace is its colour all over.
    frame.setPicture("");
    // Overwrites the first grab, which `shot` has already loaded.
    ASSERT_TRUE(grab(frame, png));
    EXPECT_EQ(QImage(QString::fromStdString(png)).pixelColor(ws.center()), QColor(0, 192, 0));
}

// Takes its place in `onLoad`: 1500 and 900 are 100 and 60 pixels, which is where the test expects
// the window.
class PlacedChild : public Child {
public:
    PlacedChild(Runtime& rt) : Child(rt, "frmPlaced", "Placed", "") {
        onLoad = [this] { move(1500, 900, 4500, 3000); };
    }
};

TEST_F(QtForms, NewMdiChildrenCascadeUnlessTheProgramPlacedThem) {
    auto& frame = rt->newForm<MdiFrame>(*rt);
    frame.Show();
    auto& a = rt->newForm<Child>(*rt, "frmDocA", "Document A", "");
    auto& b = rt->newForm<Child>(*rt, "frmDocB", "Document B", "");
    auto& placed = rt->newForm<PlacedChild>(*rt);
    auto& d = rt->newForm<Child>(*rt, "frmDocD", "Document D", "");
    // All four are moved to 0, 0 before `Show()`, and the unplaced ones must cascade all the same.
    // For `placed` to end at (100, 60), its `onLoad` has to run after this move, inside `Show()`.
    for (Form* f : std::vector<Form*>{&a, &b, &placed, &d}) {
        f->move(0, 0, 4500, 3000);
        f->Show();
    }
    processEvents();
    const int step = b.left() / 15;
    // The step is measured on the second child, not fixed. This lower bound matters: with a step
    // of 0 the cascade checks below would pass with all windows in one heap.
    EXPECT_GT(step, 10);
    struct Case { Form* form; QPoint at; };
    // `d` is expected at three steps, not two, so the placed child uses up a turn in the cascade
    // although it stands elsewhere.
    for (const Case& c : std::vector<Case>{{&a, {0, 0}}, {&b, {step, step}}, {&placed, {100, 60}}, {&d, {3 * step, 3 * step}}}) {
        auto* sub = find<QMdiSubWindow>(QString::fromStdString(c.form->name()));
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(sub->pos(), c.at) << c.form->name();
        // The model knows where the window is.
        EXPECT_EQ(QPoint(c.form->left(), c.form->top()), c.at * 15) << c.form->name();
        // 4500 by 3000 is 300 by 200 pixels; the cascade may change the place but not the size.
        EXPECT_EQ(sub->size(), QSize(300, 200)) << c.form->name();
    }
    // Shown again after hiding, a child stays where it was.
    b.Hide();
    b.Show();
    processEvents();
    EXPECT_EQ(find<QMdiSubWindow>("frmDocB")->pos(), QPoint(step, step));
}

// `refuse` decides whether a request to unload is cancelled. `lastMode` starts at -1, so any other
// value shows that the form was asked.
class Closable : public Form {
public:
    explicit Closable(Runtime& rt) : Form(rt, "frmClose") {
        setCaption("Close me");
        onQueryUnload = [this](int& cancel, int mode) { lastMode = mode; if (refuse) cancel = 1; };
        Command1.setCaption("Done");
        Command1.onClick = [this] { Hide(); };
    }
    CommandButton Command1{this, "Command1"};
    bool refuse = true;
    int lastMode = -1;
};

TEST_F(QtForms, TheCloseBoxAsksTheModelAndModalFormsReturnWhenHidden) {
    auto& f = rt->newForm<Closable>(*rt);
    f.Show();
    processEvents();
    auto* win = find<QMainWindow>("frmClose");
    ASSERT_NE(win, nullptr);
    // `refuse` is still true: the form must be asked, with the mode for the close box, and then
    // stay loaded and visible.
    win->close();
    EXPECT_EQ(f.lastMode, unloadmode::ControlMenu);
    EXPECT_TRUE(f.loaded());
    EXPECT_TRUE(win->isVisible());
    f.refuse = false;
    win->close();
    // Uses `isLoaded` because the form may be gone after closing, so calling `f.loaded()` is no
    // longer allowed. The same goes for every later use of `f`.
    EXPECT_FALSE(isLoaded(*rt, &f));
    processEvents();
    EXPECT_EQ(find("frmClose"), nullptr);

    auto& d = rt->newForm<Closable>(*rt);
    d.refuse = false;
    // Has to be set up first, since `Show(true)` returns only when the form is hidden. The click
    // reaches `Command1`, whose handler calls `Hide()`.
    whenModal([this](QWidget*) { QTest::mouseClick(find("Command1"), Qt::LeftButton); });
    d.Show(true);
    EXPECT_FALSE(d.visible());
    // Hiding ends the modal call without unloading, so the caller can still read the form
    // afterwards.
    EXPECT_TRUE(d.loaded());
}

// Each box blocks its caller, so the answer is prepared with `whenModal` before the call. The
// lambdas may capture locals by reference because those outlive the call.
TEST_F(QtForms, MessageAndInputBoxesAnswerAsTheOriginalDid) {
    rt->appTitle = "Editor";
    QString title, text;
    whenModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        // `DefaultButton2` means the second of Yes, No and Cancel, so No.
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
        // Clicks a button other than the default, so an answer of Yes can only come from this
        // click.
        box->button(QMessageBox::Yes)->click();
    });
    int answer = rt->MsgBox("Save changes?\r\nThe file was changed.", mb::YesNoCancel | mb::Question | mb::DefaultButton2);
    EXPECT_EQ(answer, mb::Yes);
    // No title was passed to `MsgBox`, so the one in `appTitle` must appear.
    EXPECT_EQ(title, "Editor");
    EXPECT_EQ(text, "Save changes?\nThe file was changed.");

    whenModal([](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        // Escape has to count as the Cancel button, not as an unanswered box.
        QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_EQ(rt->MsgBox("Go on?", mb::OKCancel, "Check"), mb::Cancel);

    whenModal([](QWidget* w) {
        auto* edit = w->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), "10");
        edit->setText("25");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    // Starts as true, so the check for false proves that `InputBox` wrote the flag.
    bool cancelled = true;
    EXPECT_EQ(rt->InputBox("How many rows?", "", "10", &cancelled), "25");
    EXPECT_FALSE(cancelled);
}

// Unloads itself from inside its own timer event on the third tick. `ticks` belongs to the test,
// so it can be read after the form is gone.
class Ticking : public Form {
public:
    Ticking(Runtime& rt, int& ticks) : Form(rt, "frmTick") {
        Timer1.setInterval(10);
        Timer1.onTimer = [this, &ticks] { if (++ticks == 3) Unload(); };
    }
    Timer Timer1{this, "Timer1"};
};

TEST_F(QtForms, TimersCountAndExecEndsWithTheLastForm) {
    int ticks = 0;
    rt->newForm<Ticking>(*rt, ticks).Show();
    // Returns only once no form is left, which here takes the third tick. A timer that never fired
    // would leave the test waiting.
    int code = exec(*rt);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ticks, 3);     // the unloaded form's timer stopped with it
}

class Dropper : public Form {
public:
    explicit Dropper(Runtime& rt) : Form(rt, "frmDrop") {
        List1.move(0, 0, 3000, 2000);
        List1.onOLEDragDrop = [this](const std::vector<std::string>& files) { dropped = files; };
    }
    ListBox List1{this, "List1"};
    std::vector<std::string> dropped;
};

TEST_F(QtForms, FilesDroppedOnAControlReachItsHandler) {
    auto& f = rt->newForm<Dropper>(*rt);
    f.Show();
    processEvents();
    auto* list = find<QListWidget>("List1");
    ASSERT_NE(list, nullptr);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile("/tmp/a page.htm")});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Qt delivers drags over a list to its viewport, not to the list widget itself, so the test
    // sends both events there.
    QApplication::sendEvent(list->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &drop);
    EXPECT_EQ(f.dropped, (std::vector<std::string>{"/tmp/a page.htm"}));
}

} // namespace
} // namespace forms::qt::testing

namespace forms::qt::testing {
namespace {

// The top menu is hidden, so it doesn't show on the bar; its items are there to be opened with
// `PopupMenu`.
class WithDialogs : public Form {
public:
    explicit WithDialogs(Runtime& rt) : Form(rt, "frmDialogs") {
        Menu& pop = addMenu("mnuPopup", "Popup");
        pop.setVisible(false);
        pop.add("mnuCut", "Cu&t");
        pop.add("mnuSep", "-");
        pop.add("mnuPaste", "&Paste").onClick = [this] { ++pastes; };
    }
    CommonDialog CommonDialog1{this, "CommonDialog1"};
    int pastes = 0;
};

class QtDialogs : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        dir = std::filesystem::temp_directory_path() / ("forms_qt_dlg_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        // Two pages and one text file, so that the dialogs have real names to select.
        for (auto n : {"a.htm", "b.htm", "c.txt"}) std::ofstream(dir / n) << "x";
    }
    void TearDown() override {
        QtTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // Answers a popup menu, which isn't a modal dialog, by checking every 5 ms whether one is
    // open. Call it before the menu is opened, as that call blocks. `fn` is copied into the
    // timer's lambda, so the argument need not outlive this call.
    static void whenPopup(std::function<void(QMenu*)> fn) {
        auto* t = new QTimer;
        t->setInterval(5);
        QObject::connect(t, &QTimer::timeout, [t, fn] {
            if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                // Stopped before `fn` runs, because `fn` may process events and would otherwise be
                // entered again. `deleteLater` is used since the timer is still in the middle of
                // its own signal.
                t->stop();
                t->deleteLater();
                fn(m);
            }
        });
        t->start();
    }
    std::filesystem::path dir;
};

TEST_F(QtDialogs, PopupMenuShowsTheHiddenMenusItemsAndClicksTheChoice) {
    auto& f = rt->newForm<WithDialogs>(*rt);
    f.Show();
    processEvents();
    QStringList seen;
    whenPopup([&](QMenu* m) {
        for (QAction* a : m->actions()) seen << (a->isSeparator() ? QStringLiteral("-") : a->text());
        // Makes "&Paste" the current item so that Return chooses it. "mnuCut" has no handler, so a
        // wrong choice would leave `pastes` at 0.
        for (QAction* a : m->actions()) if (a->text() == "&Paste") m->setActiveAction(a);
        QTest::keyClick(m, Qt::Key_Return);
    });
    f.PopupMenu(*f.findMenu("mnuPopup"));
    EXPECT_EQ(seen, (QStringList{"Cu&t", "-", "&Paste"}));
    EXPECT_EQ(f.pastes, 1);
}

TEST_F(QtDialogs, FileDialogsTakeTheFilterAndWriteBackTheChoice) {
    auto& f = rt->newForm<WithDialogs>(*rt);
    f.Show();
    processEvents();
    auto& cd = f.CommonDialog1;
    // Descriptions and patterns alternate between the bars, giving three pairs. `FilterIndex`
    // counts pairs from 1, so 2 is "Text".
    cd.Filter = "HTML files (*.htm;*.html)|*.htm;*.html|Text|*.txt|All files|*.*";
    cd.FilterIndex = 2;
    cd.InitDir = dir.string();
    cd.DialogTitle = "Open page";
    QStringList filters;
    QString selected, title;
    whenModal([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        filters = d->nameFilters();
        selected = d->selectedNameFilter();
        title = d->windowTitle();
        // Switches from the second filter to the first, so that `FilterIndex` must change from 2
        // to 1 on the way back.
        d->selectNameFilter(d->nameFilters()[0]);
        d->selectFile("b.htm");
        // `QFileDialog::accept` is protected but `QDialog::accept` is public and virtual, so the
        // cast reaches the same function.
        static_cast<QDialog*>(d)->accept();   // as the Open button does
    });
    cd.ShowOpen();
    EXPECT_EQ(title, "Open page");
    // Patterns are joined by spaces instead of semicolons, and "*.*" becomes "*". The first
    // description already names its patterns and must not get them twice.
    EXPECT_EQ(filters, (QStringList{"HTML files (*.htm *.html)", "Text (*.txt)", "All files (*)"}));
    EXPECT_EQ(selected, "Text (*.txt)");
    EXPECT_EQ(cd.FileName, (dir / "b.htm").string());
    EXPECT_EQ(cd.FileTitle, "b.htm");
    EXPECT_EQ(cd.FilterIndex, 1);

    // Several files: the folder, then the names, NUL-separated.
    cd.Flags = cdl::AllowMultiselect | cdl::Explorer;
    whenModal([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        // Several names are given in quotes, as a user would type them into the name box.
        d->selectFile("\"a.htm\" \"b.htm\"");
        static_cast<QDialog*>(d)->accept();   // as the Open button does
    });
    cd.ShowOpen();
    // `chosenFiles()` puts the folder back in front of each name, so callers get full paths.
    EXPECT_EQ(cd.chosenFiles(), (std::vector<std::string>{(dir / "a.htm").string(), (dir / "b.htm").string()}));

    // Cancel with CancelError: error 32755, the properties as they were.
    cd.CancelError = true;
    whenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    try {
        cd.ShowSave();
        // Reached only if the cancelled dialog returned normally. Without this line, a missing
        // error would go unnoticed.
        ADD_FAILURE() << "no error on cancel";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number, err::Cancelled);
    }
    // Still the two files of the previous dialog: cancelling must not clear the earlier choice.
    EXPECT_EQ(cd.chosenFiles().size(), 2u);
}

TEST_F(QtForms, ClosingAnMdiChildsWindowUnloadsItAndTheBarFollows) {
    auto& frame = rt->newForm<MdiFrame>(*rt);
    frame.Show();
    auto& a = rt->newForm<Child>(*rt, "frmDocA", "Document A", "&Edit");
    auto& b = rt->newForm<Child>(*rt, "frmDocB", "Document B", "F&ormat");
    a.Show();
    b.Show();
    processEvents();
    auto* win = find<QMainWindow>("MDIForm1");
    // Closes through Qt's window, not through `Unload()`, so the model has to learn of it from the
    // window.
    find<QMdiSubWindow>("frmDocB")->close();
    processEvents();
    EXPECT_FALSE(isLoaded(*rt, &b));
    EXPECT_EQ(frame.ActiveForm(), &a);
    EXPECT_EQ(barTitles(win), (QStringList{"&File", "&Edit", "&Window"}));
    EXPECT_EQ(win->findChild<QMdiArea*>()->subWindowList().size(), 1);
    // Closing the frame closes its children first.
    win->close();
    // `a` was never closed on its own, so closing the frame must have unloaded it.
    EXPECT_FALSE(isLoaded(*rt, &a));
    EXPECT_FALSE(isLoaded(*rt, &frame));
}

} // namespace
} // namespace forms::qt::testing

namespace forms::qt::testing {
namespace {

// The border style is the only thing that varies; `resizes` counts every `onResize`, whether the
// user or code caused it.
class Sized : public Form {
public:
    Sized(Runtime& rt, int border) : Form(rt, "frmSized") {
        setCaption("Sized");
        setBorderStyle(border);
        move(1500, 1200, 6000, 4500);
        onResize = [this] { ++resizes; };
    }
    int resizes = 0;
};

// Every form of this type has a box called "Text1", so a lookup by that name must start from one
// window.
class Tool : public Form {
public:
    Tool(Runtime& rt, std::string name, int left) : Form(rt, std::move(name)) {
        setCaption("Tool " + std::to_string(left));
        move(left, 600, 4500, 3000);
        Text1.move(120, 120, 3000, 300);
    }
    TextBox Text1{this, "Text1"};
};

TEST_F(QtForms, ActivatingAShownFormFromCodeBringsItsWindowUp) {
    auto& a = rt->newForm<Tool>(*rt, "frmA", 300);
    auto& b = rt->newForm<Tool>(*rt, "frmB", 6000);
    a.Show();
    b.Show();
    processEvents();
    QWidget* winA = find<QMainWindow>("frmA");
    QWidget* winB = find<QMainWindow>("frmB");
    // The first case activates `a`, which proves something only if `b` is in front to begin with.
    ASSERT_EQ(QApplication::activeWindow(), winB);
    struct Case { const char* how; Form* form; QWidget* window; std::function<void()> act; };
    // The cases go a, b, a, so each one has to change the active window and can't pass on the
    // result of the one before.
    const std::vector<Case> cases = {
        {"Activate", &a, winA, [&] { a.Activate(); }},
        {"ZOrder", &b, winB, [&] { b.ZOrder(0); }},
        {"setActiveForm", &a, winA, [&] { rt->setActiveForm(&a); }},
    };
    for (const Case& c : cases) {
        c.act();
        processEvents();
        EXPECT_EQ(rt->activeForm(), c.form) << c.how;
        EXPECT_EQ(QApplication::activeWindow(), c.window) << c.how;
    }

    // A program that brings a tool window up when the user goes into another window's box (as an
    // editor does with its Find box): it comes up, and the focus stays where the user put it.
    b.Text1.onGotFocus = [&] { a.ZOrder(0); };
    // Searched within `winB`, since both windows have a box of this name.
    auto* boxB = winB->findChild<QLineEdit*>("Text1");
    ASSERT_NE(boxB, nullptr);
    // The last case left `winA` in front. Entering this box now runs `onGotFocus`, which raises
    // `a` while Qt is still moving the focus to `b`.
    winB->activateWindow();
    boxB->setFocus(Qt::MouseFocusReason);
    processEvents();
    EXPECT_EQ(QApplication::activeWindow(), winB);
    EXPECT_TRUE(boxB->hasFocus());
    // Here the two sides differ: `a` is the model's active form while the window with the focus is
    // still `winB`.
    EXPECT_EQ(rt->activeForm(), &a);
    // The model has that window as its active form already; activating it from code still
    // brings its window up.
    a.Activate();
    processEvents();
    EXPECT_EQ(QApplication::activeWindow(), winA);
}

// `onResize` must come once for each change of size, whether it starts in the window or in the
// model.
TEST_F(QtForms, WindowsTakeTheDesignedSizeAndReportTheUsersResize) {
    auto& f = rt->newForm<Sized>(*rt, 2);
    f.Show();
    processEvents();
    auto* win = find<QMainWindow>("frmSized");
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->pos(), QPoint(100, 80));
    // Compared with the scale size, the inner area, because Qt's `size()` leaves out the window
    // frame. The designed 6000 by 4500 includes it.
    EXPECT_EQ(win->size(), QSize(f.scaleWidth() / 15, f.scaleHeight() / 15));
    // Showing the form may already have raised the event, so the count is taken relative to this
    // point.
    const int before = f.resizes;
    win->resize(500, 400);
    processEvents();
    // In this direction pixels are multiplied: 500 by 400 becomes 7500 by 6000.
    EXPECT_EQ(f.scaleWidth(), 500 * 15);
    EXPECT_EQ(f.scaleHeight(), 400 * 15);
    EXPECT_EQ(f.resizes, before + 1);
    // From code: the window follows, and that is no resize by the user.
    f.move(0, 0, 9000, 6000);
    processEvents();
    EXPECT_EQ(win->size(), QSize(f.scaleWidth() / 15, f.scaleHeight() / 15));
    // One more than after the user's resize. The window's own report of its new size must not
    // raise the event a second time.
    EXPECT_EQ(f.resizes, before + 2);
}

TEST_F(QtForms, AFixedDialogHasAFixedSizeAndNoMinimizeOrMaximize) {
    auto& f = rt->newForm<Sized>(*rt, 3);
    f.Show();
    processEvents();
    auto* win = find<QMainWindow>("frmSized");
    ASSERT_NE(win, nullptr);
    // Equal limits are how a Qt window is kept from being resized.
    EXPECT_EQ(win->minimumSize(), win->maximumSize());
    EXPECT_FALSE(win->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(win->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(win->windowFlags() & Qt::WindowCloseButtonHint);
}

// Colours and fonts must survive the trip to Qt's dialogs and back.
TEST_F(QtDialogs, ColourAndFontDialogsSpeakTheModelsValues) {
    auto& f = rt->newForm<WithDialogs>(*rt);
    f.Show();
    processEvents();
    auto& cd = f.CommonDialog1;
    cd.color = 0x00FF00;     // green as 0xBBGGRR
    QColor shown;
    whenModal([&](QWidget* w) {
        auto* d = qobject_cast<QColorDialog*>(w);
        ASSERT_NE(d, nullptr);
        shown = d->currentColor();
        // In 0xBBGGRR order red 255 is the low byte FF, green is 00 and blue 128 is the high byte
        // 80, which gives 0x8000FF. Swapped bytes would give 0xFF0080.
        d->setCurrentColor(QColor(255, 0, 128));
        d->accept();
    });
    cd.ShowColor();
    EXPECT_EQ(shown, QColor(0, 255, 0));
    EXPECT_EQ(cd.color, 0x8000FF);

    cd.FontName = "Courier New";
    cd.FontSize = 12;
    whenModal([&](QWidget* w) {
        auto* d = qobject_cast<QFontDialog*>(w);
        ASSERT_NE(d, nullptr);
        // Starts from the font the dialog was given and changes only underline and size, so the
        // family goes back as it came.
        QFont q = d->currentFont();
        q.setUnderline(true);
        q.setPointSize(14);
        d->setCurrentFont(q);
        d->accept();
    });
    cd.ShowFont();
    EXPECT_TRUE(cd.FontUnderline);
    EXPECT_EQ(cd.FontSize, 14);
    // Only checked for not being empty, because the font actually found depends on the machine.
    EXPECT_FALSE(cd.FontName.empty());
}

TEST_F(QtDialogs, TheClipboardHoldsLfAndTheProgramSeesCrLf) {
    rt->setClipboardText("one\r\ntwo");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "one\ntwo");
    // Mixed line ends: the lone LF must gain a CR, while the CRLF that is already there must not
    // become CR CR LF.
    QGuiApplication::clipboard()->setText("a\nb\r\nc");
    EXPECT_EQ(rt->clipboardText(), "a\r\nb\r\nc");
    EXPECT_GT(rt->screen().width, 0);
    EXPECT_FALSE(rt->screenFonts().empty());
}

} // namespace
} // namespace forms::qt::testing

namespace forms::qt::testing {
namespace {

// A splash screen that gives way to the main window in one event.
class MainAfterSplash : public Form {
public:
    MainAfterSplash(Runtime& rt, int& mainTicks) : Form(rt, "frmMain") {
        Timer1.setInterval(10);
        // Unloads on its first tick, so `mainTicks` ends at 1 and the loop has no form left.
        Timer1.onTimer = [this, &mainTicks] { ++mainTicks; Unload(); };
    }
    Timer Timer1{this, "Timer1"};
};

class Splash : public Form {
public:
    Splash(Runtime& rt, int& mainTicks) : Form(rt, "frmSplash") {
        Timer1.setInterval(10);
        Timer1.onTimer = [this, &rt, &mainTicks] {
            // The timer is switched off first, so the handler can't start again while the other
            // form is being created and shown.
            Timer1.setEnabled(false);
            Hide();
            // The new form is loaded before this one unloads, so the runtime is never without a
            // form. Between `Hide()` and this line, though, none is visible, and that must not end
            // `exec`.
            rt.newForm<MainAfterSplash>(rt, mainTicks).Show();
            // Comes last, as the form may be gone once its event ends.
            Unload();
        };
    }
    Timer Timer1{this, "Timer1"};
};

TEST_F(QtForms, ExecGoesOnWhenOneFormGivesWayToAnother) {
    int mainTicks = 0;
    rt->newForm<Splash>(*rt, mainTicks).Show();
    EXPECT_EQ(exec(*rt), 0);
    // Only the second form raises this count, so 1 proves that `exec` kept running after the
    // splash was unloaded.
    EXPECT_EQ(mainTicks, 1);
    EXPECT_TRUE(rt->forms().empty());
}

} // namespace
} // namespace forms::qt::testing
