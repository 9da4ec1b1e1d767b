/*
 * Checks how the form controls behave when code sets them and when a user works them, mostly by
 * comparing the form's event log with the exact list expected. The control tests share a fixture
 * that shows a TestForm and empties its log, so a log holds just what the test caused. The
 * statement rules run from a table, with a new driver and form for each case. The later tests
 * build file, folder and drive lists on a plain form and read real folders, made in the temporary
 * directory for the file and folder lists.
 */
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include "forms/testing/driver.h"
#include "testform.h"

namespace forms::test {
namespace {

using forms::testing::Driver;
using Log = std::vector<std::string>;

// Gives each test its own driver and a shown form.
class ControlsTest : public ::testing::Test {
protected:
    // Must stay above form: members are initialised in order of declaration, and form is created
    // on this driver's runtime.
    Driver driver;
    TestForm& form = driver.runtime().newForm<TestForm>(driver.runtime());
    void SetUp() override {
        form.Show();
        // Showing the form may log events of its own; they are dropped so that tests can compare
        // whole logs.
        form.log.clear();
    }
};

// Which events a statement fires, and which it must not.
TEST_F(ControlsTest, EventRules) {
    // One statement and the events it should log. prepare may be left empty, and the loop tests
    // for that, since calling an empty std::function throws.
    struct Case {
        const char* name;
        std::function<void(TestForm&)> prepare;   // untraced
        std::function<void(TestForm&)> act;
        Log expected;
    };
    // Several cases come in pairs: a first assignment logs its event, and the same value assigned
    // again logs nothing. Order within a log counts too: the combo case expects Change before
    // Click.
    const Case cases[] = {
        {"Text fires Change", {}, [](TestForm& f) { f.Text1.setText("abc"); }, {"Text1_Change"}},
        {"same Text fires nothing", [](TestForm& f) { f.Text1.setText("abc"); }, [](TestForm& f) { f.Text1.setText("abc"); }, {}},
        {"SelText fires Change", [](TestForm& f) { f.Text1.setText("abc"); }, [](TestForm& f) { f.Text1.setSelText("x"); }, {"Text1_Change"}},
        {"empty SelText on no selection fires nothing", {}, [](TestForm& f) { f.Text1.setSelText(""); }, {}},
        {"rich Text fires Change", {}, [](TestForm& f) { f.Rich.setText("<p>"); }, {"Rich_Change"}},
        {"same rich Text fires nothing", [](TestForm& f) { f.Rich.setText("<p>"); }, [](TestForm& f) { f.Rich.setText("<p>"); }, {}},
        {"rich SelText fires Change once", [](TestForm& f) { f.Rich.setText("ab"); },
         [](TestForm& f) { f.Rich.setSelStart(1); f.Rich.setSelText("\r\n"); }, {"Rich_Change"}},
        {"rich SelText equal to the selection fires nothing", [](TestForm& f) { f.Rich.setText("abc"); f.Rich.setSelLength(2); },
         [](TestForm& f) { f.Rich.setSelText("ab"); }, {}},
        {"colour never fires Change", [](TestForm& f) { f.Rich.setText("abc"); f.Rich.setSelLength(2); },
         [](TestForm& f) { f.Rich.setSelColor(255); f.Rich.setSelBold(true); f.Rich.model().setColor(0, 3, 99); }, {}},
        {"Caption fires Label Change", {}, [](TestForm& f) { f.Label1.setCaption("x"); }, {"Label1_Change"}},
        {"ListIndex fires Click", {}, [](TestForm& f) { f.List1.setListIndex(1); }, {"List1_Click"}},
        {"same ListIndex fires nothing", [](TestForm& f) { f.List1.setListIndex(1); }, [](TestForm& f) { f.List1.setListIndex(1); }, {}},
        {"check Value fires Click", {}, [](TestForm& f) { f.Check1.setValue(1); }, {"Check1_Click"}},
        {"same check Value fires nothing", [](TestForm& f) { f.Check1.setValue(1); }, [](TestForm& f) { f.Check1.setValue(1); }, {}},
        {"option Value fires Click", {}, [](TestForm& f) { f.Option2.setValue(true); }, {"Option2_Click"}},
        {"option already chosen fires nothing", {}, [](TestForm& f) { f.Option1.setValue(true); }, {}},
        {"option False fires nothing", {}, [](TestForm& f) { f.Option1.setValue(false); }, {}},
        {"combo Text of an entry selects it", {}, [](TestForm& f) { f.Combo1.setText("beta"); }, {"Combo1_Change", "Combo1_Click"}},
        {"combo other Text selects none", [](TestForm& f) { f.Combo1.setListIndex(0); },
         [](TestForm& f) { f.Combo1.setText("delta"); }, {"Combo1_Change"}},
        {"combo ListIndex fires Click only", {}, [](TestForm& f) { f.Combo1.setListIndex(2); }, {"Combo1_Click"}},
        {"list-only combo Text of an entry", {}, [](TestForm& f) { f.ComboList.setText("gamma"); }, {"ComboList_Click"}},
        {"scroll Value fires Change", {}, [](TestForm& f) { f.VScroll1.setValue(5); }, {"VScroll1_Change"}},
        {"same scroll Value fires nothing", [](TestForm& f) { f.VScroll1.setValue(5); }, [](TestForm& f) { f.VScroll1.setValue(5); }, {}},
    };
    for (const Case& c : cases) {
        // A new driver and form for each case, so that text, choices or focus left by one cannot
        // alter the next.
        Driver d;
        d.failOnUnexpected = true;
        TestForm& f = d.runtime().newForm<TestForm>(d.runtime());
        f.Load();
        if (c.prepare) c.prepare(f);
        // Drops what prepare logged; only the events of act are compared.
        f.log.clear();
        c.act(f);
        EXPECT_EQ(f.log, c.expected) << c.name;
    }
}

// Option1 starts chosen. Choosing Option2 in code clears it, and the log shows no event for the
// option that was cleared.
TEST_F(ControlsTest, OptionValueClearsOnlyItsOwnGroup) {
    form.Option2.setValue(true);
    EXPECT_FALSE(form.Option1.value());
    EXPECT_TRUE(form.Option2.value());
    EXPECT_TRUE(form.OptionElsewhere.value()) << "an option in another container is another group";
    // Setting the value in code left the focus on Text1; a user's click takes it away, hence the
    // LostFocus in the log below.
    driver.click(form.Option3);
    EXPECT_FALSE(form.Option2.value());
    EXPECT_TRUE(form.Option3.value());
    // The click moves the focus first, as the mouse does.
    EXPECT_EQ(form.log, (Log{"Option2_Click", "Text1_LostFocus", "Option3_Click"}));
}

TEST_F(ControlsTest, ComboTextRules) {
    form.Combo1.setText("BETA");
    EXPECT_EQ(form.Combo1.listIndex(), 1) << "entries match without case";
    // Text that matches no entry is kept as typed text, and the choice drops to -1.
    form.Combo1.setText("delta");
    EXPECT_EQ(form.Combo1.listIndex(), -1);
    EXPECT_EQ(form.Combo1.text(), "delta");

    // Chooses an entry first, so the checks after the failed assignment can show that choice, text
    // and log were left untouched.
    form.ComboList.setListIndex(0);
    form.log.clear();
    try {
        form.ComboList.setText("delta");
        // Reached only when no error was thrown. FAIL records the failure and returns from the
        // test, so the handler below is not involved.
        FAIL() << "a list-only combo takes only its entries";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number, 383);
        EXPECT_EQ(e.description, "'Text' property is read-only");
    }
    EXPECT_EQ(form.ComboList.listIndex(), 0);
    EXPECT_EQ(form.ComboList.text(), "alpha");
    EXPECT_TRUE(form.log.empty());
}

// Typing differs from assigning Text: the finished word "beta" is an entry, and setText("beta")
// would log a Click as well, but typing it logs Change alone.
TEST_F(ControlsTest, TypingFiresChangeNeverClick) {
    driver.type(form.Combo1, "be");
    EXPECT_EQ(form.Combo1.text(), "be");
    // The second call carries on after "be" instead of replacing it.
    driver.type(form.Combo1, "ta");
    EXPECT_EQ(form.Combo1.text(), "beta");
    for (auto& e : form.log) EXPECT_NE(e, "Combo1_Click");
    // One Change for each of the four characters, over both calls.
    EXPECT_EQ(std::count(form.log.begin(), form.log.end(), "Combo1_Change"), 4);
    // A choice from the list is a click.
    form.log.clear();
    driver.select(form.Combo1, 2);
    EXPECT_EQ(form.log, (Log{"Combo1_Click"}));
    EXPECT_EQ(form.Combo1.text(), "gamma");
}

TEST_F(ControlsTest, TypingGoesThroughKeyEventsAndKeyPressMayCancel) {
    // Takes the focus beforehand, so that focus events are cleared away and the log below holds
    // key events and changes only.
    driver.focus(form.Rich);
    form.log.clear();
    // The "q" is the cancelled key: its KeyPress is followed by no Change and it is missing from
    // the text. Enter goes in as CR LF, so the caret ends at 1 + 2 = 3.
    driver.type(form.Rich, "aq\r");
    EXPECT_EQ(form.Rich.text(), "a\r\n");
    EXPECT_EQ(form.Rich.selStart(), 3u);
    // KeyDown and KeyUp carry the key code, 65 for the A key, while KeyPress carries the
    // character, 97 for "a". Enter adds two characters but logs one Change.
    const Log expected = {
        "Rich_KeyDown 65", "Rich_KeyPress 97", "Rich_Change", "Rich_KeyUp 65",
        "Rich_KeyDown 81", "Rich_KeyPress 113", "Rich_KeyUp 81",
        "Rich_KeyDown 13", "Rich_KeyPress 13", "Rich_Change", "Rich_KeyUp 13",
    };
    EXPECT_EQ(form.log, expected);
}

TEST_F(ControlsTest, EnterAndBackspaceInTextControls) {
    driver.type(form.Memo, "ab\ncd\b");
    EXPECT_EQ(form.Memo.text(), "ab\r\nc");
    // The first backspace takes the "c", the second the line break before it.
    driver.type(form.Memo, "\b\b");
    EXPECT_EQ(form.Memo.text(), "ab") << "one backspace removes a whole CR LF";
    driver.type(form.Text1, "x\ry");
    EXPECT_EQ(form.Text1.text(), "xy") << "a single-line box takes no line break";
    // The two bytes C3 A9 are one character in UTF-8. Removing a single byte would leave a broken
    // character before the "!".
    driver.type(form.Rich, "h\xC3\xA9\b!");
    EXPECT_EQ(form.Rich.text(), "h!") << "backspace removes a whole multi-byte character";
}

// Locking has to stop backspace as well as new characters, so the typed text ends with one. The
// text is set before locking, which keeps the test to the user's typing.
TEST_F(ControlsTest, LockedControlsTakeNoTyping) {
    form.Rich.setText("keep");
    form.Rich.setLocked(true);
    form.Text1.setText("keep");
    form.Text1.setLocked(true);
    driver.type(form.Rich, "xx\b");
    driver.type(form.Text1, "xx\b");
    EXPECT_EQ(form.Rich.text(), "keep");
    EXPECT_EQ(form.Text1.text(), "keep");
}

// The two accented letters are two characters but four bytes. With a limit of 3 there is room for
// "x" and none for "y" and "z"; a limit counted in bytes would stop sooner.
TEST_F(ControlsTest, MaxLengthCountsCharacters) {
    form.Text1.setMaxLength(3);
    driver.type(form.Text1, "\xC3\xA9\xC3\xA9xyz");
    EXPECT_EQ(form.Text1.text(), "\xC3\xA9\xC3\xA9x");
}

TEST_F(ControlsTest, RichTextBoxUndoThroughTheControl) {
    driver.type(form.Rich, "abc");
    form.Rich.setSelStart(0);
    form.Rich.setSelText("<");
    form.log.clear();
    form.Rich.undo();
    EXPECT_EQ(form.Rich.text(), "abc");
    EXPECT_EQ(form.log, (Log{"Rich_Change"}));
    // There is one level of undo, and undoing twice brings the change back: "<abc" becomes "abc",
    // then "<abc" again.
    form.Rich.undo();
    EXPECT_EQ(form.Rich.text(), "<abc");
    // Assigning the whole text leaves nothing to undo.
    form.Rich.setText("fresh");
    EXPECT_FALSE(form.Rich.canUndo());
}

TEST_F(ControlsTest, SelColorOfMixedSelectionIsMinusOne) {
    form.Rich.setText("abcd");
    // Colours "a" and "b" only. A selection of two has one colour, 255; a third character brings
    // in "c" with another, and the answer becomes -1.
    form.Rich.model().setColor(0, 2, 255);
    form.Rich.setSelStart(0);
    form.Rich.setSelLength(2);
    EXPECT_EQ(form.Rich.selColor(), 255);
    form.Rich.setSelLength(3);
    EXPECT_EQ(form.Rich.selColor(), -1);
}

// A container does not alter its children's own flags. Those stay as set, and the effective state
// combines them with the container's.
TEST_F(ControlsTest, ContainerEnabledAndVisibleApplyToChildren) {
    form.Frame1.setEnabled(false);
    EXPECT_TRUE(form.Option2.enabled());
    EXPECT_FALSE(form.Option2.effectivelyEnabled());
    // The driver reports an impossible click as a test failure. This macro passes only when the
    // statement yields exactly one non-fatal failure containing the given text.
    EXPECT_NONFATAL_FAILURE(driver.click(form.Option2), "disabled");
    EXPECT_FALSE(form.Option2.value());
    // Enabled again so that the checks below depend on visibility alone.
    form.Frame1.setEnabled(true);
    form.Frame1.setVisible(false);
    EXPECT_FALSE(form.Option2.effectivelyVisible());
    EXPECT_THROW(form.Option2.SetFocus(), RuntimeError);
    EXPECT_NONFATAL_FAILURE(driver.click(form.Option2), "not visible");
}

TEST_F(ControlsTest, ListEditing) {
    form.List1.setListIndex(1);
    // Inserting at 0 pushes the chosen item from 1 to 2. Removing item 2 then removes the choice
    // itself, which leaves -1.
    form.List1.AddItem("first", 0);
    EXPECT_EQ(form.List1.listIndex(), 2) << "the choice follows its item";
    EXPECT_EQ(form.List1.newIndex(), 0);
    form.List1.RemoveItem(2);
    EXPECT_EQ(form.List1.listIndex(), -1);
    // Reading beyond the end gives an empty string, whereas choosing beyond the end is an error.
    EXPECT_EQ(form.List1.list(99), "");
    EXPECT_THROW(form.List1.setListIndex(99), RuntimeError);
    form.List1.Clear();
    form.List1.setSorted(true);
    for (const char* s : {"pear", "Apple", "banana"}) form.List1.AddItem(s);
    EXPECT_EQ(form.List1.items(), (std::vector<std::string>{"Apple", "banana", "pear"}));
    // The search matches the start of an item without regard to case, so "BA" finds "banana" at 1.
    EXPECT_EQ(form.List1.findString("BA"), 1);
    EXPECT_EQ(form.List1.findString("zz"), -1);
}

// ---------------------------------------------------------------------------------------------
// file system lists

class FileListTest : public ::testing::Test {
protected:
    // The folder of the running test. The process id and test name in its path keep tests run side
    // by side from sharing files.
    std::filesystem::path dir;
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("forms_files_" + std::to_string(::getpid()) + "_" +
                                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left under the same name, since extra files
        // would upset the counts.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "sub b");
        std::filesystem::create_directories(dir / "Sub A");
        std::filesystem::create_directories(dir / ".hidden");
        // Six files, one of them hidden. The mixed case and the near miss "x.htmx" are there to
        // test the patterns.
        for (const char* f : {"index.htm", "Page.HTML", "notes.txt", "b.html", "x.htmx", ".secret.htm"})
            std::ofstream(dir / f) << "x";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(FileListTest, PatternsAreSemicolonSeparatedWithoutCase) {
    Driver d;
    Form& f = d.runtime().newForm<Form>(d.runtime(), "frmFiles");
    // Declared after the driver, so it is destroyed first, while the form it was given as parent
    // still exists.
    FileListBox files(&f, "File1");
    int pathChanges = 0, patternChanges = 0;
    files.onPathChange = [&] { ++pathChanges; };
    files.onPatternChange = [&] { ++patternChanges; };
    files.setPath(dir.string());
    files.setPattern("*.htm;*.HTML");
    // The order ignores case: by bytes, "Page.HTML" would come first.
    EXPECT_EQ(files.items(), (std::vector<std::string>{"b.html", "index.htm", "Page.HTML"}));
    files.setPattern("*.htm;*.HTML");
    EXPECT_EQ(patternChanges, 1) << "the same pattern again changes nothing";
    files.setPattern("*.*");
    EXPECT_EQ(files.listCount(), 5) << "every file except the hidden one";
    // Adds ".secret.htm" as the sixth; the hidden folder is not counted.
    files.setShowHidden(true);
    EXPECT_EQ(files.listCount(), 6);
    EXPECT_EQ(pathChanges, 1);
    try {
        files.setPath((dir / "missing").string());
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number, 76);
        EXPECT_EQ(e.description, "Path not found");
    }
}

TEST_F(FileListTest, PatternMatching) {
    struct Case { const char* name; const char* patterns; bool match; };
    // "?" stands for exactly one character, blanks around a pattern are ignored, "*.*" takes names
    // without a dot, and an empty pattern takes any name.
    const Case cases[] = {
        {"a.HTM", "*.htm", true}, {"a.htm", "*.HTML", false}, {"a.html", "*.htm;*.html", true},
        {"a.html", " *.htm ; *.html ", true}, {"README", "*.*", true}, {"a.htmx", "*.htm", false},
        {"ab.txt", "a?.txt", true}, {"abc.txt", "a?.txt", false}, {"x", "", true},
    };
    for (const Case& c : cases) EXPECT_EQ(FileListBox::matchesPattern(c.name, c.patterns), c.match) << c.name << " / " << c.patterns;
}

// Negative indexes climb from the current folder: -1 is the folder itself and -2 its parent.
// Subfolders count from 0, sorted without case.
TEST_F(FileListTest, FolderListNumbering) {
    Driver d;
    Form& f = d.runtime().newForm<Form>(d.runtime(), "frmFiles");
    DirListBox dirs(&f, "Dir1");
    int changes = 0;
    dirs.onChange = [&] { ++changes; };
    dirs.setPath(dir.string());
    EXPECT_EQ(dirs.list(-1), dir.string());
    EXPECT_EQ(dirs.list(-2), dir.parent_path().string());
    // An ASSERT, because the entries read next must exist.
    ASSERT_EQ(dirs.listCount(), 2) << "hidden folders are not listed";
    EXPECT_EQ(dirs.list(0), (dir / "Sub A").string());
    EXPECT_EQ(dirs.list(1), (dir / "sub b").string());
    dirs.userOpen(1);
    EXPECT_EQ(dirs.path(), (dir / "sub b").string());
    dirs.setPath(dirs.path() + "/");
    // The two changes are the first setPath and the userOpen; the trailing slash adds none.
    EXPECT_EQ(changes, 2) << "the same folder written another way is no change";
    EXPECT_THROW(dirs.setPath((dir / "nope").string()), RuntimeError);
}

TEST(DriveList, ShowsRootAndHome) {
    Driver d;
    Form& f = d.runtime().newForm<Form>(d.runtime(), "frmFiles");
    DriveListBox drives(&f, "Drive1");
    ASSERT_GE(drives.listCount(), 1);
    EXPECT_EQ(drives.list(0), "/");
    EXPECT_EQ(drives.drive(), "/");
    // The home entry is checked only where HOME names an existing folder other than the root.
    if (const char* home = std::getenv("HOME"); home && std::string(home) != "/" && std::filesystem::is_directory(home)) {
        EXPECT_EQ(drives.list(1), std::filesystem::path(home).lexically_normal().string());
        int changes = 0;
        drives.onChange = [&] { ++changes; };
        // The root holds this path too, but the closer match, home, is chosen.
        drives.setDrive(std::string(home) + "/somewhere/below");
        EXPECT_EQ(drives.drive(), drives.list(1)) << "a path names the drive that holds it";
        EXPECT_EQ(changes, 1);
    }
    EXPECT_THROW(drives.setDrive("c:"), RuntimeError);
}

} // namespace
} // namespace forms::test
