// Lists shown by the Qt backend: a multi-select list's selection and a report list's rows must
// show exactly what the model holds after every change, from code and from the user, although
// the peers only touch the rows that changed.
#include <QListWidget>
#include <QTreeWidget>
#include <functional>
#include "forms/qt/tests/qtfixture.h"

namespace forms::qt::testing {
namespace {

// The form both tests drive. Its list is filled and its report gets two columns in the
// constructor, so the first step of each test meets six unselected entries and a report without
// rows.
class ListsForm : public Form {
public:
    explicit ListsForm(Runtime& rt) : Form(rt, "frmLists") {
        setCaption("Lists");
        move(0, 0, 9000, 6000);
        // The click steps rely on this mode: a plain click leaves one row selected, and Ctrl+click
        // adds another.
        List1.setMultiSelect(2);
        List1.move(120, 120, 3000, 2400);
        // Six entries, so the expected selection strings have six characters until a step adds a
        // seventh.
        for (const char* s : {"a.htm", "b.htm", "c.htm", "d.htm", "e.htm", "f.htm"}) List1.AddItem(s);
        ListView1.move(3300, 120, 5400, 4000);
        ListView1.addColumn("# of Instances", 1440);
        ListView1.addColumn("FileName", 3000);
    }
    ListBox List1{this, "List1"};
    ListView ListView1{this, "ListView1"};
};

class Lists : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        form = &rt->newForm<ListsForm>(*rt);
        form->Show();
        processEvents();
        // The lookup goes by the names given to the controls in ListsForm, so both must change
        // together.
        list = find<QListWidget>("List1");
        report = find<QTreeWidget>("ListView1");
        // A fatal failure in SetUp keeps the test body from running, so the helpers can use both
        // pointers unchecked.
        ASSERT_NE(list, nullptr);
        ASSERT_NE(report, nullptr);
    }
    // "x.." for every row: selected in the widget, "." not; the model's the same way.
    std::string shownSelection() const {
        // One character per row, so a missing or extra row makes the strings differ as well as a
        // wrong selection.
        std::string s;
        for (int i = 0; i < list->count(); ++i) s += list->item(i)->isSelected() ? 'x' : '.';
        return s;
    }
    std::string modelSelection() const {
        std::string s;
        for (int i = 0; i < form->List1.listCount(); ++i) s += form->List1.selected(i) ? 'x' : '.';
        return s;
    }
    std::string shownRows() const {
        std::string s;
        for (int i = 0; i < report->topLevelItemCount(); ++i)
            s += report->topLevelItem(i)->text(0).toStdString() + "|" + report->topLevelItem(i)->text(1).toStdString() + ";";
        return s;
    }
    ListsForm* form = nullptr;
    QListWidget* list = nullptr;
    QTreeWidget* report = nullptr;
};

TEST_F(Lists, AMultiSelectListShowsTheModelsSelectionAfterEachChange) {
    ListBox& l = form->List1;
    auto click = [&](int row, Qt::KeyboardModifiers mods) {
        // visualItemRect is in viewport coordinates, so the click has to go to the viewport, not
        // to the list widget itself.
        const QRect r = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, mods, r.center());
    };
    struct Step { const char* name; std::function<void()> act; const char* want; };
    const std::vector<Step> steps = {
        {"code selects two", [&] { l.setSelected(1, true); l.setSelected(4, true); }, ".x..x."},
        {"code takes one back", [&] { l.setSelected(1, false); }, "....x."},
        {"the user clicks one alone", [&] { click(2, Qt::NoModifier); }, "..x..."},
        {"the user adds one with Ctrl", [&] { click(5, Qt::ControlModifier); }, "..x..x"},
        {"code after the user's choice", [&] { l.setSelected(0, true); l.setSelected(5, false); }, "x.x..."},
        {"a new entry clears the widget's rows", [&] { l.AddItem("g.htm"); }, ""},
        {"code selects on the new list", [&] { l.setSelected(6, true); l.setSelected(3, true); }, ""},
        {"an entry taken away", [&] { l.RemoveItem(0); }, ""},
    };
    // Steps build on each other: Ctrl+click leaves "..x..x", then code selects row 0 and drops row
    // 5, giving "x.x...". Reordering them breaks the expected strings.
    for (const Step& s : steps) {
        s.act();
        processEvents();
        // An empty string means no fixed selection is expected; such a step checks only that
        // widget and model agree.
        if (*s.want) EXPECT_EQ(modelSelection(), s.want) << s.name;
        EXPECT_EQ(shownSelection(), modelSelection()) << s.name;
    }
}

TEST_F(Lists, AReportFilledRowByRowShowsEveryRowAsTheModelHoldsIt) {
    ListView& v = form->ListView1;
    // The row addItem returns is the one setSubItem fills, so the count lands in column 0 and the
    // file in column 1.
    auto add = [&](const std::string& count, const std::string& file) { v.setSubItem(v.addItem(count), 1, file); };
    struct Step { const char* name; std::function<void()> act; const char* want; };
    // Model rows count from 1: setSubItem(2, 1, ...) changes the "0" row, and removeItem(1) drops
    // the "2" row.
    const std::vector<Step> steps = {
        {"rows appended", [&] { add("2", "/w/a.htm"); add("0", "/w/b.htm"); add("Binary", "/w/c.gif"); },
         "2|/w/a.htm;0|/w/b.htm;Binary|/w/c.gif;"},
        {"a row in the middle changed", [&] { v.setSubItem(2, 1, "/w/B.htm"); }, "2|/w/a.htm;0|/w/B.htm;Binary|/w/c.gif;"},
        {"a row taken away from the middle", [&] { v.removeItem(1); }, "0|/w/B.htm;Binary|/w/c.gif;"},
        {"a sub-item emptied", [&] { v.setSubItem(1, 1, ""); }, "0|;Binary|/w/c.gif;"},
        {"cleared", [&] { v.clearItems(); }, ""},
        {"filled again", [&] { add("7", "/w/z.htm"); }, "7|/w/z.htm;"},
    };
    for (const Step& s : steps) {
        s.act();
        processEvents();
        // Here an empty string is a real expectation: after clearItems the widget must have no
        // rows.
        EXPECT_EQ(shownRows(), s.want) << s.name;
    }
}

} // namespace
} // namespace forms::qt::testing
