// The command bar: bands and tools by name, shared tools, entries of a band's own, BandOpen,
// combo events, pop-ups, keys, layout files, the starting layout and the customising dialog.
#include <sys/stat.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <set>
#include "forms/testing/driver.h"
#include "tessaly/commandbar/commandbar.h"
#include "tessaly/commandbar/customize.h"
#include "tessaly/commandbar/startlayout.h"
#include "tessaly/tests/fixture.h"

namespace tessaly::bar {
namespace {

using tessaly::testing::readFile;
using tessaly::testing::TempFolder;
using tessaly::testing::writeFile;

// Exercises a command bar whose tools are looked up by name and may stand in several bands at
// once. A bare form carries the bar, and the fixture turns its events into strings, so tests act
// as the user would and then compare the logs for content and order. Tests that need menus first
// load the starting layout, since the bar begins without it. Later tests write the layout to text
// and read it back, feed it damaged files, compare the starting layout with tables, and drive the
// customising dialog.
class Host : public forms::Form {
public:
    explicit Host(forms::Runtime& rt) : forms::Form(rt, "frmHost") {}
    CommandBar ActiveBar1{this, "ActiveBar1"};
};

class CommandBarTest : public ::testing::Test {
protected:
    forms::testing::Driver driver;
    // Members are initialised in the order they are declared, so the driver must come before the
    // host built from its runtime, and the host before the reference to its bar. Moving one of
    // them up would use an object that does not exist yet.
    Host& host = driver.runtime().newForm<Host>(driver.runtime());
    CommandBar& bar = host.ActiveBar1;
    // Each event has a log of its own, so the order between a click and a band opening can't be
    // read from these; a test that needs such an order keeps a single list instead.
    std::vector<std::string> clicks, combos, opened;

    void SetUp() override {
        // The form is loaded before the handlers are attached, so events raised while loading, if
        // there are any, do not reach the logs.
        host.Load();
        // Logs name, colon, caption, as in miBold:&Fett. The caption tells apart entries that
        // share a name, and it is read at the moment of the click, with its ampersand still in it.
        // A test that assigns its own handler replaces this one, and the log then stays empty.
        bar.onToolClick = [this](Tool& t) { clicks.push_back(t.name() + ":" + t.caption()); };
        bar.onComboSelChange = [this](Tool& t) { combos.push_back(t.name() + "=" + t.text()); };
        bar.onBandOpen = [this](Band& b) { opened.push_back(b.name()); };
    }

    // Keeps the band's order and any repeated names, so comparing the result checks both which
    // tools a band holds and where they stand.
    std::vector<std::string> names(const Band& b) {
        std::vector<std::string> out;
        for (Tool* t : b.tools()) out.push_back(t->name());
        return out;
    }
};

TEST_F(CommandBarTest, OneToolInTwoBandsIsOneObject) {
    loadStartingLayout(bar);
    Band& menu = bar.band("mnuTags");
    Band& toolbar = bar.band("tbTags");
    Tool& bold = bar.tool("miBold");
    EXPECT_EQ(menu.findTool("miBold"), &bold);
    EXPECT_EQ(toolbar.findTool("miBold"), &bold);

    // Changed once, through the bar's tool; both bands must show the new caption because they hold
    // the same object and not copies of it.
    bold.setCaption("&Fett");
    bold.setEnabled(false);
    EXPECT_EQ(menu.findTool("miBold")->caption(), "&Fett");
    EXPECT_FALSE(toolbar.findTool("miBold")->enabled());
    auto showing = bar.bandsShowing(bold);
    // The menu mnuTags and the tool bar tbTags, and no third band. The assertion stops the test if
    // the sharing is already wrong.
    ASSERT_EQ(showing.size(), 2u);

    // A disabled tool takes no click in any band.
    EXPECT_FALSE(bar.userClickTool(bold, &toolbar));
    bold.setEnabled(true);
    EXPECT_TRUE(bar.userClickTool(bold, &menu));
    // Two clicks were tried but one is logged: the click on the disabled tool returned false and
    // raised no event.
    EXPECT_EQ(clicks, std::vector<std::string>{"miBold:&Fett"});
}

TEST_F(CommandBarTest, EntriesOfTheSameNameInOneBand) {
    loadStartingLayout(bar);
    Band& recent = bar.band("miRecentFiles");
    // Adding through the band, not the bar, makes an entry that belongs to this band. Id and name
    // may repeat here, so entries are told apart by position or by reference.
    recent.addTool(20001, "miRecentFiles").setCaption("/home/me/a.htm");
    recent.addTool(20001, "miRecentFiles").setCaption("/home/me/b.htm");
    recent.addTool(20001, "miRecentFiles").setCaption("/home/me/c.htm");
    ASSERT_EQ(recent.toolCount(), 3);
    EXPECT_NE(&recent.tool(0), &recent.tool(1));
    // A lookup by name stops at the first match, so the second and third entries can't be reached
    // this way; code that means a particular one has to use its index or the Tool it was handed.
    EXPECT_EQ(recent.findTool("miRecentFiles"), &recent.tool(0));
    // They are the band's own: the bar knows no tool of that name.
    EXPECT_EQ(bar.findTool("miRecentFiles"), nullptr);

    // Clicking the second opens that entry; removing the oldest keeps the others in order.
    EXPECT_TRUE(bar.userChoose("miRecentFiles", "miRecentFiles"));
    bar.userClickTool(recent.tool(1), &recent);
    // Indexes close up after a removal: b.htm moves from 1 to 0 and c.htm from 2 to 1.
    recent.removeTool(0);
    EXPECT_EQ(recent.tool(0).caption(), "/home/me/b.htm");
    EXPECT_EQ(recent.tool(1).caption(), "/home/me/c.htm");
    EXPECT_EQ(clicks, (std::vector<std::string>{"miRecentFiles:/home/me/a.htm", "miRecentFiles:/home/me/b.htm"}));
}

TEST_F(CommandBarTest, AToolRemovedByItsOwnClickLivesToTheEndOfTheClick) {
    loadStartingLayout(bar);
    Band& recent = bar.band("miRecentFiles");
    recent.addTool(20001, "miRecentFiles").setCaption("/a.htm");
    std::string seenAfter;
    // The handler gets a reference to the very tool it is about to remove. The bar has to keep
    // that object alive until the handler returns; if removeAll destroyed it at once, reading the
    // caption on the line after would touch freed memory.
    bar.onToolClick = [&](Tool& t) {
        recent.removeAll();          // as adding a recent file may drop the oldest
        seenAfter = t.caption();     // the clicked tool is still there to read
    };
    bar.userClickTool(recent.tool(0), &recent);
    EXPECT_EQ(seenAfter, "/a.htm");
    // The entry is gone from the band as soon as it is removed, even though the object outlived
    // the removal; only its lifetime is extended, not its place in the menu.
    EXPECT_EQ(recent.toolCount(), 0);
}

TEST_F(CommandBarTest, BandOpenComesFirstAndMayRebuildTheBand) {
    loadStartingLayout(bar);
    // The Window menu rebuilds itself when it opens, as the program does.
    bar.onBandOpen = [this](Band& b) {
        opened.push_back(b.name());
        // The event is raised for whichever band opens, so the handler records the name first and
        // then leaves the others untouched.
        if (b.name() != "mnuWindow") return;
        b.removeAll();
        // Puts the shared tool back in. Emptying the band took the tool out of this menu but not
        // out of the bar, which is why it can still be found by name here.
        b.insertTool(bar.tool("miCascade"));
        Tool& entry = b.addTool(20001, "miWList1");
        entry.setCaption("&1 /home/me/page.htm");
        entry.setBeginGroup(true);
    };
    // The starting Window menu holds miCascade, miTileH and miTileV but no miWList1. The choice
    // can succeed only if the open event runs first and the entry is looked up in the band as the
    // handler left it.
    EXPECT_TRUE(bar.userChoose("mnuWindow", "miWList1"));
    EXPECT_EQ(opened, std::vector<std::string>{"mnuWindow"});
    EXPECT_EQ(clicks, std::vector<std::string>{"miWList1:&1 /home/me/page.htm"});
    EXPECT_EQ(names(bar.band("mnuWindow")), (std::vector<std::string>{"miCascade", "miWList1"}));

    // A sub-menu entry opens its band instead of clicking.
    opened.clear();
    clicks.clear();
    // The tool miHeader3 is not in mnuTags itself but in mnuHeaders, which the entry miHeaders
    // opens. The search therefore goes down one level, raising an open event for each band on the
    // way, and miHeaders leaves no click of its own.
    EXPECT_TRUE(bar.userChoose("mnuTags", "miHeader3"));
    EXPECT_EQ(opened, (std::vector<std::string>{"mnuTags", "mnuHeaders"}));
    EXPECT_EQ(clicks, std::vector<std::string>{"miHeader3:Header Size 3"});
}

TEST_F(CommandBarTest, ComboSelChangeAlsoWhenCodeSetsTheIndexAndOnArrowKeys) {
    loadStartingLayout(bar);
    Tool& tags = bar.tool("miTagsCombo");
    for (const char* t : {"Bold", "Italics", "Strike"}) tags.addItem(t);
    tags.setListIndex(1);
    tags.setListIndex(1);   // set again: raised again, so a caller's one-shot flag is always used up
    // Exactly two events for two sets of the same index. The three items added before them raised
    // none, and neither set was dropped for leaving the selection where it was.
    EXPECT_EQ(combos, (std::vector<std::string>{"miTagsCombo=Italics", "miTagsCombo=Italics"}));
    EXPECT_EQ(tags.text(), "Italics");

    // Arrow keys: KeyDown first (the program sets its flag there), then the selection moves.
    std::vector<std::string> order;
    bar.onKeyDown = [&](int& k, int) { order.push_back("key" + std::to_string(k)); };
    bar.onComboSelChange = [&](Tool& t) { order.push_back("sel " + t.text()); };
    Band& band = bar.band("tbTags");
    bar.userComboKey(tags, band, forms::key::Down);
    bar.userComboKey(tags, band, forms::key::Down);   // at the end: nothing to move to
    bar.userComboKey(tags, band, forms::key::Up);
    bar.userComboKey(tags, band, forms::key::Return);
    // The selection starts at index 1, Italics. Down logs key40 and moves to Strike at 2; the
    // second Down logs key40 alone, as 2 is the last index; Up logs key38 and returns to Italics;
    // Return logs key13 and moves nothing. A key event is thus no promise that a selection event
    // follows.
    EXPECT_EQ(order, (std::vector<std::string>{"key40", "sel Strike", "key40", "key38", "sel Italics", "key13"}));
    // The band with the focus and its current tool are the combo's.
    EXPECT_EQ(bar.activeBand(), &band);
    EXPECT_EQ(bar.focusedTool(), &tags);
    bar.ReleaseFocus();
    EXPECT_EQ(bar.focusedTool(), nullptr);

    // Outside the list is refused; -1 selects none and raises nothing.
    EXPECT_THROW(tags.setListIndex(3), forms::RuntimeError);
    order.clear();
    // The order list was cleared just before, so anything in it now would come from this call.
    tags.setListIndex(-1);
    EXPECT_TRUE(order.empty());
    tags.clearList();
    EXPECT_EQ(tags.listIndex(), -1);
}

TEST_F(CommandBarTest, PopupAtTheMouseOpensThenClicksTheChoice) {
    loadStartingLayout(bar);
    // The answer has to be in place before the pop-up is shown, because PopupMenu takes the choice
    // while it runs; there is no later moment to make it.
    bar.answerPopup("miScriptOpen");
    bar.band("mnuScripts").PopupMenu();
    // No value stands for a menu closed without a choice. The band still counts as shown and still
    // raises its open event, but no click follows, so the click log below holds the first pop-up's
    // tool alone.
    bar.answerPopup(std::nullopt);
    bar.band("mnuEdit").PopupMenu();
    EXPECT_EQ(bar.popupsShown(), (std::vector<std::string>{"mnuScripts", "mnuEdit"}));
    EXPECT_EQ(opened, (std::vector<std::string>{"mnuScripts", "mnuEdit"}));
    EXPECT_EQ(clicks, std::vector<std::string>{"miScriptOpen:Open in New Window"});
}

TEST_F(CommandBarTest, KeysClickToolsOrOpenMenus) {
    loadStartingLayout(bar);
    // The result says whether the bar took the key. The shift state is part of the match: F5 alone
    // and Shift+F5 belong to two different tools.
    EXPECT_TRUE(bar.handleKey(forms::key::F5, 0));
    EXPECT_TRUE(bar.handleKey(forms::key::F5, forms::shift::Shift));
    EXPECT_EQ(clicks, (std::vector<std::string>{"miTestWithBrowser:&Test with Favorite Browser",
                                                "miTestWithDefBrowser:Test with Default Browser"}));
    // Alt with a letter goes by the letter after the ampersand in a menu's caption: &File answers
    // to F and &Window to W. It opens the menu's band, so the open log grows and the click log
    // does not.
    EXPECT_TRUE(bar.handleKey('F', forms::shift::Alt));
    EXPECT_TRUE(bar.handleKey('W', forms::shift::Alt));
    EXPECT_EQ(opened, (std::vector<std::string>{"mnuFile", "mnuWindow"}));
    // No caption on the menu bar marks Q, so the key is left for others to handle.
    EXPECT_FALSE(bar.handleKey('Q', forms::shift::Alt));
    EXPECT_FALSE(bar.handleKey(forms::key::F12, 0));
    // A disabled tool's key is not taken.
    bar.tool("miTestWithBrowser").setEnabled(false);
    // The same key was taken at the start of the test. False here means a disabled tool gives its
    // key up rather than swallowing it without effect.
    EXPECT_FALSE(bar.handleKey(forms::key::F5, 0));
}

TEST_F(CommandBarTest, MissingBandsAndToolsFail) {
    loadStartingLayout(bar);
    // These lookups throw for an unknown name, while findBand and findTool return a pointer that
    // can be null; callers choose between them by whether the name may be absent.
    EXPECT_THROW(bar.band("tbNothing"), forms::RuntimeError);
    EXPECT_THROW(bar.tool("miNothing"), forms::RuntimeError);
    EXPECT_THROW(bar.band("mnuFile").tool(99), forms::RuntimeError);
    // Names are the bar's keys, so a second miBold is refused. A band's own entries are not held
    // to this and may repeat a name.
    EXPECT_THROW(bar.addTool(1, "miBold"), forms::RuntimeError);
}

// A layout saved and loaded again holds the same bands, tools, entries, descriptions, checks and
// combo lists, and shared tools stay shared.
TEST_F(CommandBarTest, LayoutSavedAndLoadedAgain) {
    TempFolder tmp;
    loadStartingLayout(bar);
    Band& recent = bar.band("miRecentFiles");
    recent.addTool(20001, "miRecentFiles").setCaption("/home/me/one page.htm");
    // Quotes and backslashes also have a meaning in the layout file, where strings are quoted, so
    // this caption comes back whole only if writing and reading agree on how they are escaped.
    recent.addTool(20001, "miRecentFiles").setCaption("/home/me/\"two\"\\page.htm");
    bar.tool("miApplication2").setDescription("/usr/bin/gimp");
    bar.tool("miApplication2").setCaption("The GIMP");
    bar.tool("miToggleHighlight").setChecked(true);
    bar.tool("miCut").setEnabled(false);
    bar.band("tbHotStuff").setVisible(false);
    Tool& icons = bar.tool("miAniIcons");
    icons.addItem("arrow.gif");
    icons.addItem("new.gif");
    icons.setListIndex(1);
    // The tool miFonts starts in no band; placing it here checks that a change made to a band is
    // saved, not just the starting arrangement.
    bar.band("tbTools").insertTool(bar.tool("miFonts"));
    Tool& fonts = bar.tool("miFonts");
    fonts.addItem("DejaVu Sans");
    // A tab and a line end inside a value would break a format read line by line unless they are
    // escaped. The text is also not an item of the list, so it must be stored for itself.
    fonts.setText("Courier\tNew\r\nline");

    const std::string path = tmp.path + "/Mine.tb";
    bar.SaveLayout(path);
    const std::string saved = bar.layoutText();
    EXPECT_EQ(readFile(path), saved);

    // A second form gives a second bar that has not been given the starting layout, so whatever it
    // holds after loading came from the file.
    Host& other = driver.runtime().newForm<Host>(driver.runtime());
    other.Load();
    CommandBar& again = other.ActiveBar1;
    again.LoadLayout(path);
    // Equal text shows that reading and writing agree, but a property the writer left out would be
    // missing on both sides and go unnoticed. That is why the checks below read the changed values
    // one by one.
    EXPECT_EQ(again.layoutText(), saved);
    ASSERT_EQ(again.bandCount(), bar.bandCount());
    for (int i = 0; i < bar.bandCount(); ++i) {
        EXPECT_EQ(again.band(i).name(), bar.band(i).name());
        EXPECT_EQ(names(again.band(i)), names(bar.band(i)));
    }
    Band& r = again.band("miRecentFiles");
    ASSERT_EQ(r.toolCount(), 2);
    EXPECT_EQ(r.tool(0).caption(), "/home/me/one page.htm");
    EXPECT_EQ(r.tool(1).caption(), "/home/me/\"two\"\\page.htm");
    EXPECT_EQ(r.tool(1).id(), 20001);
    EXPECT_EQ(again.tool("miApplication2").description(), "/usr/bin/gimp");
    EXPECT_TRUE(again.tool("miToggleHighlight").checked());
    EXPECT_FALSE(again.tool("miCut").enabled());
    EXPECT_FALSE(again.band("tbHotStuff").visible());
    EXPECT_EQ(again.tool("miAniIcons").list(), (std::vector<std::string>{"arrow.gif", "new.gif"}));
    EXPECT_EQ(again.tool("miAniIcons").listIndex(), 1);
    EXPECT_EQ(again.tool("miFonts").text(), "Courier\tNew\r\nline");
    // Addresses are compared, not names: after loading, the band must point at the bar's tool. A
    // loader that made a copy for each band would pass the name checks above and fail here.
    EXPECT_EQ(again.band("tbTools").findTool("miFonts"), &again.tool("miFonts"));
    EXPECT_EQ(again.band("mnuTags").findTool("miBold"), again.band("tbTags").findTool("miBold"));
    EXPECT_EQ(again.tool("miBold").toolTipText(), "Bold <B>");
}

TEST_F(CommandBarTest, ABrokenLayoutFileKeepsTheLayout) {
    TempFolder tmp;
    loadStartingLayout(bar);
    // A snapshot of the whole layout, compared after each failed load.
    const std::string before = bar.layoutText();
    const std::string good = before;
    struct Case { const char* what; std::string text; int error; };
    // Each row breaks one rule of the format. The cut-off row keeps the good text up to the first
    // end line after band tbTags, so that block is never closed. The binary row passes its length,
    // 17 characters of header plus 3 zero bytes, because a string built from the bare literal
    // would stop at the first zero.
    const std::vector<Case> cases = {
        {"not a layout", "[General]\nkey=value\n", 321},
        {"newer version", "tessaly-layout 99\n", 321},
        {"cut off inside a block", good.substr(0, good.find("end\n", good.find("band \"tbTags\""))), 321},
        {"a band naming no tool", "tessaly-layout 1\nband \"tbX\"\n  tool \"miGone\"\nend\n", 321},
        {"an open quote", "tessaly-layout 1\ntool \"miX\n", 321},
        {"a bad number", "tessaly-layout 1\ntool \"miX\"\n  id twelve\nend\n", 321},
        {"binary", std::string("tessaly-layout 1\n\0\0\0", 20), 321},
        {"a shortcut no key can press", "tessaly-layout 1\ntool \"miX\"\n  shortcut \"F99999999999\"\nend\n", 321},
        {"a shortcut of an unknown key", "tessaly-layout 1\ntool \"miX\"\n  shortcut \"Ctrl+Banana\"\nend\n", 321},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = tmp.path + "/bad.tb";
        writeFile(path, c.text);
        // Loading must throw, and with the right number, so the failure is caught and read instead
        // of merely expected. If it returns normally, the line after it reports that.
        try {
            bar.LoadLayout(path);
            ADD_FAILURE() << "loaded";
        } catch (const forms::RuntimeError& e) {
            EXPECT_EQ(e.number, c.error);
        }
        // The old layout must come through complete, so the new one can't be put in place piece by
        // piece while the text is still being read. In the row naming miGone, for instance, the
        // header and the band's first line are fine and the error comes only after them.
        EXPECT_EQ(bar.layoutText(), before);
    }
    try {
        bar.LoadLayout(tmp.path + "/missing.tb");
        ADD_FAILURE() << "loaded";
    } catch (const forms::RuntimeError& e) {
        // A file that can't be found has a number of its own, so callers can tell it from a file
        // that is there but can't be read as a layout, which gives 321.
        EXPECT_EQ(e.number, 53);
    }
    // A folder that does not exist cannot take a layout.
    EXPECT_THROW(bar.SaveLayout(tmp.path + "/no/such/folder/x.tb"), forms::RuntimeError);
}

TEST_F(CommandBarTest, SavingALayoutKeepsItsFileAndRefusesAReadOnlyOne) {
    TempFolder tmp;
    loadStartingLayout(bar);
    const std::string real = tmp.path + "/real.tb", link = tmp.path + "/link.tb";
    writeFile(real, "old");
    ::chmod(real.c_str(), 0640);
    std::filesystem::create_symlink(real, link);
    // Saved through the link, so the text has to end up in the file it points to. Renaming a new
    // file onto the link's own path would replace the link by a plain file and leave the real one
    // with its old text.
    bar.SaveLayout(link);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readFile(real), bar.layoutText());
    struct stat st;
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    // The mask drops the file type bits that stat puts in the same field. The mode set before the
    // save must still be there, though a newly created file would get its mode from its creator
    // and the umask.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // No temporary is left behind.
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(tmp.path)) (void)e, ++files;
    // The folder holds the real file and the link; a third entry would be something the save had
    // left lying about.
    EXPECT_EQ(files, 2);

    ::chmod(real.c_str(), 0444);
    // On POSIX systems, renaming over a file needs write permission on its folder, not on the
    // file, so mode 0444 alone would not stop such a replacement. The save has to respect the mode
    // itself and answer with error 70.
    try {
        bar.SaveLayout(real);
        ADD_FAILURE() << "a read-only layout was replaced";
    } catch (const forms::RuntimeError& e) {
        EXPECT_EQ(e.number, 70);
    }
    EXPECT_EQ(readFile(real), bar.layoutText());
}

TEST_F(CommandBarTest, AnOutOfRangeShortcutNeverThrowsFromTheKeyHandler) {
    int code = 0, shift = 0;
    // The number is larger than a 32-bit int can hold, so a plain conversion that throws on
    // overflow would let an exception out. The parser must return false instead, as it does for
    // F13, the first number past the accepted F12.
    EXPECT_FALSE(parseShortcut("F99999999999", code, shift));
    EXPECT_FALSE(parseShortcut("F13", code, shift));
    EXPECT_TRUE(parseShortcut("Ctrl+F12", code, shift));
}

TEST_F(CommandBarTest, LayoutFilesWrittenByHandAreRead) {
    // Comments, blank lines, CR LF line ends and properties we do not know.
    const std::string text =
        "# written by hand\r\n"
        "tessaly-layout 1\r\n"
        "\r\n"
        "tool \"miBold\"\r\n"
        "  caption \"&Bold\"\r\n"
        "  colour \"red\"\r\n"
        "end\r\n"
        "band \"tbMine\"\r\n"
        "  caption \"Mine\"\r\n"
        "  tool \"miBold\"\r\n"
        "  entry \"miWList1\"\r\n"
        "    caption \"&1 x\\x41\"\r\n"
        "  end\r\n"
        "end\r\n";
    // Tools are defined before the band that names them. Inside the band, a tool line refers to
    // the bar's miBold, while an entry block makes an item of the band's own with its own caption.
    // The unknown colour property is skipped and the rest of its block still counts.
    bar.loadLayoutText(text);
    ASSERT_EQ(bar.bandCount(), 1);
    // The text gives no kind for this band, so a tool bar is what a band becomes by default.
    EXPECT_EQ(bar.band("tbMine").kind(), BandKind::ToolBar);
    // In the file the caption ends in x followed by the escape \x41. The first x is an ordinary
    // letter and the escape is the character with hex code 41, a capital A, which together make
    // xA.
    EXPECT_EQ(bar.band("tbMine").tool(1).caption(), "&1 xA");
    EXPECT_EQ(&bar.band("tbMine").tool(0), &bar.tool("miBold"));
}

// ------------------------------------------------------------------ the starting layout

struct Expected {
    const char* name;
    // Compared with the ampersand that marks the access key still in place.
    const char* caption;
    const char* category;
    const char* toolTip;       // nullptr: ours to choose (must not be empty)
    // Compared with the tool's description. A null pointer means that any text will do as long as
    // there is some, except in the category Built-In Menus, where the description is not checked.
    const char* status;
};

TEST_F(CommandBarTest, EveryStartingToolWithItsTexts) {
    loadStartingLayout(bar);
    const std::vector<Expected> expected = {
        {"mnuFile", "&File", "Built-In Menus", nullptr, nullptr},
        {"mnuEdit", "&Edit", "Built-In Menus", nullptr, nullptr},
        {"mnuTags", "&Tags", "Built-In Menus", nullptr, nullptr},
        {"mnuTools", "&Tools", "Built-In Menus", nullptr, nullptr},
        {"mnuWindow", "&Window", "Built-In Menus", nullptr, nullptr},
        {"mnuHelp", "&Help", "Built-In Menus", nullptr, nullptr},
        {"miNew", "&New", "File", nullptr, nullptr},
        {"miOpen", "&Open", "File", nullptr, nullptr},
        {"miClose", "&Close", "File", nullptr, nullptr},
        {"miSave", "&Save", "File", nullptr, nullptr},
        {"miSaveAs", "Save &As...", "File", nullptr, nullptr},
        {"miSaveAll", "Sa&ve All", "File", nullptr, nullptr},
        {"miRecent", "&RecentFiles", "Menus", nullptr, nullptr},
        {"miPrint", "Print...", "File", nullptr, nullptr},
        {"miExit", "E&xit", "File", nullptr, "Close all documents and exit"},
        {"miUndo", "&Undo", "Edit", nullptr, nullptr},
        {"miCut", "C&ut", "Edit", nullptr, nullptr},
        {"miCopy", "C&opy", "Edit", nullptr, nullptr},
        {"miPaste", "&Paste", "Edit", nullptr, nullptr},
        {"miDelete", "Delete", "Edit", nullptr, nullptr},
        {"miSelectAll", "Select &All", "Edit", nullptr, nullptr},
        {"miConvertUCASE", "Convert To UPPERCASE", "Edit", nullptr, nullptr},
        {"miConvertLCASE", "Convert To lowercase", "Edit", nullptr, nullptr},
        {"miConvertPCASE", "Convert To Proper Case", "Edit", nullptr, nullptr},
        {"miReplace", "&Find and Replace...", "Edit", nullptr, "Opens Find and Replace Dialog"},
        {"miRefreshTags", "Refresh Tag Highlights", "Tags", nullptr, nullptr},
        {"miWebTVTags", "&WebTV Tags...", "Tags", nullptr, "Opens WebTV Tags Dialog"},
        {"miLinks", "&Links...", "Tags", nullptr, "Opens Insert Link Dialog"},
        {"miImageGallery", "I&mage Gallery...", "Tags", "Insert Link <IMG SRC=>", "Opens Image Gallery Dialog"},
        {"miList", "List...", "Tags", nullptr, "Opens List Dialog"},
        {"miParagraph", "&Paragraph", "Tags", "Paragraph <P>", "Inserts Paragraph Tag"},
        {"miBreak", "Brea&k", "Tags", "Break <BR>", "Inserts Line Break Tag"},
        {"miLeft", "Left Align", "Tags", "Align Left <ALIGN=LEFT>", "Inserts Align left Tag"},
        {"miCenter", "&Center", "Tags", "Center <CENTER>", "Inserts Align Center Tag"},
        {"miRight", "Right Align", "Tags", "Align Right <ALIGN=RIGHT>", "Inserts Align Right Tag"},
        {"miBold", "&Bold", "Tags", "Bold <B>", "Inserts Bold Tag"},
        {"miItalic", "&Italic", "Tags", "Italic <I>", "Inserts Italic Tag"},
        {"miUnderline", "&Underline", "Tags", "Underline <U>", "Inserts Underline Tag"},
        {"miStrike", "&Strike", "Tags", "Stike <STRIKE>", "Inserts Stike Tag"},
        {"miHeaders", "Header Sizes", "Tags", "Header Sizes <H_>", nullptr},
        {"miFontFace", "Font Tag Designer...", "Tags", nullptr, "Opens Font Tag Designer Dialog"},
        {"miSize", "Font Size", "Tags", "Font Sizes <FONT SIZE=>", nullptr},
        {"miFontColor", "Font Color", "Tags", "Font Color <FONT COLOR=>", nullptr},
        {"miQuickStart", "Quick Start...", "Tags", nullptr, "Opens Quick Start Dialog"},
        {"miHead", "Head", "Tags", "Head <HEAD>", "Inserts Head Tag"},
        {"miTitle", "Title", "Tags", "Title <TITLE>", "Inserts Title Tag"},
        {"miMetaName", "Meta Name", "Tags", "Meta Name <META NAME=DESCRIPTION CONTENT=>", "Inserts Meta Name Tag"},
        {"miMetaKeywords", "Meta Keywords", "Tags", "Meta Keywords <META NAME=KEYWORDS CONTENT=>", "Insert Meta Keywords Tag"},
        {"miEmbed", "Embed", "Tags", "Embed <EMBED>", "Insert Embed Tag"},
        {"miComment", "Comment", "Tags", "Comment <COMMENT>", "Inserts Comment Tag"},
        {"miHorizontalRule", "Horizontal Rule...", "Tags", "Horizontal Rule <HR>", "Opens Horizontal Rule Dialog"},
        {"miPre", "Preformatted Text", "Tags", "Preformatted Text <PRE>", "Inserts Preformatted Text Tag"},
        {"miKeyboard", "Keyboard", "Tags", "Keyboard <KBD>", "Inserts Keyboard Tag"},
        {"miTagsCombo", "Tags", "Tags", nullptr, "Inserts Selected Tag"},
        {"miColor", "Color Value", "Tags", nullptr, "Inserts Color Value"},
        {"miMailTo", "E-Mail Link", "Tags", "E-Mail Link <MAILTO:>", nullptr},
        {"miTessaly", "Tessaly Button", "Tags", "Add a Tessaly Button to your Page", "Adds a Tessaly Button to your Page"},
        {"miHeader1", "Header Size 1", "Tags", "Header Size 1 <H1>", nullptr},
        {"miHeader6", "Header Size 6", "Tags", "Header Size 6 <H6>", nullptr},
        {"miTextSize1", "Font Size 1", "Tags", "Font Size 1 <FONT SIZE=1>", nullptr},
        {"miTextSize7", "Font Size 7", "Tags", "Font Size 7 <FONT SIZE=7>", nullptr},
        {"miTestWithBrowser", "&Test with Favorite Browser", "Tools", "Test with Favorite Browser", "Tests Page with Specified Browser"},
        {"miTestWithDefBrowser", "Test with Default Browser", "Tools", nullptr, "Tests Page with Default Browser"},
        {"miToggleHighlight", "Turn On/Off Tag Highlighting", "Tools", nullptr, nullptr},
        {"miTable", "Ta&bles...", "Tools", "Insert Table <TABLE>", "Opens Tables Designer Dialog"},
        {"mnuInsertSpecialCharacter", "&Insert Special Character...", "Tools", nullptr, nullptr},
        {"miFormDesigner", "&Form Designer...", "Tools", "Form Designer <FORM>", nullptr},
        {"miVelletonFTP", "Launch &Velleton FTP...", "Tools", nullptr, nullptr},
        {"miMapper", "Launch Sorvel...", "Tools", nullptr, nullptr},
        {"miStyleSheet", "Launch Pennick...", "Tools", nullptr, nullptr},
        {"miPreferences", "&Preferences...", "Tools", nullptr, "Opens Preferences Dialog"},
        {"miEditorFont", "Set Editor Font...", "Tools", nullptr, nullptr},
        {"miToolbarOptions", "Toolbars and Menus", "Menus", nullptr, nullptr},
        {"miSpellCheck", "Check Spelling...", "Tools", nullptr, nullptr},
        {"miCustomize", "Customize...", "Tools", nullptr, nullptr},
        {"miToolbarSave", "Save Current Configuration As...", "Tools", nullptr, "Save Current Configuration of Toolbars and Menus"},
        {"miCascade", "&Cascade", "Window", nullptr, nullptr},
        {"miTileH", "&Tile Horizontally", "Window", nullptr, nullptr},
        {"miTileV", "&Tile Vertically", "Window", nullptr, nullptr},
        {"miWindowFloat", "Open Documents Floating Window...", "Window", nullptr, "Opens the Open Documents Floating Window"},
        {"miTip", "&Tip of the Day...", "Help", nullptr, "Opens Tip of the Day Dialog"},
        // The help, snippet and pop-up tools show their caption as tip and status text.
        {"mnuEditorHelp", "&Tessaly Help...", "Help", "Tessaly Help...", "Tessaly Help..."},
        {"miHTMLHelp", "&HTML Help...", "Help", "HTML Help...", "HTML Help..."},
        {"mnuStyleHelp", "&Style Sheet Help...", "Help", "Style Sheet Help...", "Style Sheet Help..."},
        {"miInterfaceHelp", "&Online Interface Help (Internet)", "Help", "Online Interface Help (Internet)", "Online Interface Help (Internet)"},
        {"miMoreHTMLHelp", "&More HTML Help (Internet)", "Help", "More HTML Help (Internet)", "More HTML Help (Internet)"},
        {"miCGIHelp", "C&GI Help (Internet)", "Help", "CGI Help (Internet)", "CGI Help (Internet)"},
        {"miWebTVHelp", "&WebTV Help (Internet)", "Help", "WebTV Help (Internet)", "WebTV Help (Internet)"},
        {"miPush", "Push Technologies (Internet)", "Menus", "Push Technologies (Internet)", "Push Technologies (Internet)"},
        {"miPennick", "Pennick (Internet)", "Help", "Pennick (Internet)", "Pennick (Internet)"},
        {"miSorvel", "&Sorvel (Internet)", "Help", "Sorvel (Internet)", "Sorvel (Internet)"},
        {"miContactUs", "&Contact Us...", "Help", nullptr, nullptr},
        {"miHAbout", "&About", "Help", "About", "About"},
        {"miNetcasterWizard", "Netcaster Wizard", "Help", "Netcaster Wizard", "Netcaster Wizard"},
        {"miMicrosoftChannelWizard", "Microsoft Channel Wizard", "Help", "Microsoft Channel Wizard", "Microsoft Channel Wizard"},
        {"miPointCast", "PointCast", "Help", "PointCast", "PointCast"},
        {"miApplication1", "Application1", "Misc", "Application1", "Application1"},
        {"miApplication5", "Application5", "Misc", "Application5", "Application5"},
        {"miHotStuff1", "Use Fonts in Style Sheets", "Hot Stuff", "Use Fonts in Style Sheets", "Use Fonts in Style Sheets"},
        {"miHotStuff2", "Page Forwarding", "Hot Stuff", "Page Forwarding", "Page Forwarding"},
        {"miHotStuff3", "MouseOver", "Hot Stuff", "MouseOver", "MouseOver"},
        {"miHotStuff4", "Style Sheets", "Hot Stuff", "Style Sheets", "Style Sheets"},
        {"miHotStuff5", "Layering Two Images", "Hot Stuff", "Layering Two Images", "Layering Two Images"},
        {"miHotStuff6", "Build a Simple Frame", "Hot Stuff", "Build a Simple Frame", "Build a Simple Frame"},
        {"miHotStuff7", "View Source", "Hot Stuff", "View Source", "View Source"},
        {"miHotStuff8", "Display Your Hard Drive", "Hot Stuff", "Display Your Hard Drive", "Display Your Hard Drive"},
        {"miHotStuff9", "Image Mapping", "Hot Stuff", "Image Mapping", "Image Mapping"},
        {"miHotStuff10", "One Hot Little Button", "Hot Stuff", "One Hot Little Button", "One Hot Little Button"},
        {"miHotStuff11", "Include Sounds", "Hot Stuff", "Include Sounds", "Include Sounds"},
        {"miHotStuff12", "Include Two Backgrounds", "Hot Stuff", "Include Two Backgrounds", "Include Two Backgrounds"},
        {"miAniIcons", "Animated Icons", "Hot Stuff", nullptr, "Insert Animated Icon Image"},
        {"miPrintPrevSelectAll", "Select &All", "Misc", "Select All", "Select All"},
        {"miPrintPrevCopy", "C&opy", "Misc", "Copy", "Copy"},
        {"miPrintPrevPrint", "Print...", "Misc", "Print...", "Print Preview Text"},
        {"miScriptInsert", "Insert Script", "Misc", "Insert Script", "Insert Script"},
        {"miNewCGIForm", "New Form for this CGI Script", "Misc", "New Form for this CGI Script", "New Form for this CGI Script"},
        {"miScriptOpen", "Open in New Window", "Misc", "Open in New Window", "Open in New Window"},
        {"miFonts", "Font Face", "Misc", "Font Face <FONT FACE=>", nullptr},
    };
    std::set<std::string> named;
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        named.insert(e.name);
        // The pointer lookup is used so that a missing tool fails with its name in the trace; the
        // assertion after it ends the test before the pointer is used.
        Tool* t = bar.findTool(e.name);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->caption(), e.caption);
        EXPECT_EQ(t->category(), e.category);
        // Null must be tested first: it is the table's sign for a free choice, and comparing the
        // text with a null pointer is not valid.
        if (e.toolTip) {
            EXPECT_EQ(t->toolTipText(), e.toolTip);
        } else {
            EXPECT_FALSE(t->toolTipText().empty());
        }
        if (e.status) {
            EXPECT_EQ(t->description(), e.status);
        } else if (std::string(e.category) != "Built-In Menus") {
            EXPECT_FALSE(t->description().empty());
        }
    }
    // The rows left out above follow the same rules as their neighbours.
    for (int i = 2; i <= 5; ++i) {
        std::string n = std::to_string(i);
        EXPECT_EQ(bar.tool("miHeader" + n).toolTipText(), "Header Size " + n + " <H" + n + ">");
        EXPECT_EQ(bar.tool("miTextSize" + n).toolTipText(), "Font Size " + n + " <FONT SIZE=" + n + ">");
        EXPECT_EQ(bar.tool("miApplication" + n).caption(), "Application" + n);
    }
    // Font sizes run to 7 while headers stop at 6 and applications at 5, so size 6 falls outside
    // the loop and has no row in the table.
    EXPECT_EQ(bar.tool("miTextSize6").toolTipText(), "Font Size 6 <FONT SIZE=6>");
    // Combo tools.
    for (const char* c : {"miTagsCombo", "miAniIcons", "miFonts"}) EXPECT_EQ(bar.tool(c).kind(), ToolKind::Combo);
    EXPECT_EQ(bar.tool("miBold").kind(), ToolKind::Button);
    // Every tool of the bar is a command key of its own.
    std::set<std::string> all;
    // Inserting into a set reports false for a name already in it, so a repeated tool name fails
    // here and is printed.
    for (auto& t : bar.tools()) EXPECT_TRUE(all.insert(t->name()).second) << t->name();
}

TEST_F(CommandBarTest, StartingBandsHoldTheirToolsInOrder) {
    loadStartingLayout(bar);
    using V = std::vector<std::string>;
    const std::vector<std::tuple<const char*, const char*, BandKind, V>> expected = {
        {"MnuMain", "", BandKind::MenuBar, {"mnuFile", "mnuEdit", "mnuTags", "mnuTools", "mnuWindow", "mnuHelp"}},
        {"mnuFile", "&File", BandKind::Popup, {"miNew", "miOpen", "miClose", "miSave", "miSaveAs", "miSaveAll", "miRecent", "miPrint", "miExit"}},
        {"mnuEdit", "&Edit", BandKind::Popup, {"miUndo", "miCut", "miCopy", "miPaste", "miDelete", "miSelectAll", "miConvertUCASE", "miConvertLCASE", "miConvertPCASE", "miReplace"}},
        {"mnuTags", "&Tags", BandKind::Popup, {"miRefreshTags", "miWebTVTags", "miLinks", "miImageGallery", "miList", "miParagraph", "miBreak", "miLeft", "miCenter", "miRight", "miBold", "miItalic", "miUnderline", "miStrike", "miHeaders", "miFontFace", "miSize", "miFontColor"}},
        {"mnuTools", "T&ools", BandKind::Popup, {"miTestWithBrowser", "miTestWithDefBrowser", "miToggleHighlight", "miTable", "mnuInsertSpecialCharacter", "miFormDesigner", "miVelletonFTP", "miMapper", "miStyleSheet", "miPreferences", "miEditorFont", "miToolbarOptions", "miSpellCheck"}},
        {"mnuWindow", "&Window", BandKind::Popup, {"miCascade", "miTileH", "miTileV"}},
        {"mnuHelp", "&Help", BandKind::Popup, {"miTip", "mnuEditorHelp", "miHTMLHelp", "mnuStyleHelp", "miInterfaceHelp", "miMoreHTMLHelp", "miCGIHelp", "miWebTVHelp", "miPush", "miPennick", "miSorvel", "miContactUs", "miHAbout"}},
        {"mnuSizes", "Sizes", BandKind::Popup, {"miTextSize1", "miTextSize2", "miTextSize3", "miTextSize4", "miTextSize5", "miTextSize6", "miTextSize7"}},
        {"mnuHeaders", "Headers", BandKind::Popup, {"miHeader1", "miHeader2", "miHeader3", "miHeader4", "miHeader5", "miHeader6"}},
        {"mnuPush", "Push Technologies", BandKind::Popup, {"miNetcasterWizard", "miMicrosoftChannelWizard", "miPointCast"}},
        {"mnuToolbars", "Toolbars", BandKind::Popup, {"miCustomize", "miToolbarSave"}},
        {"miRecentFiles", "&Recent Files", BandKind::Popup, {}},
        {"mnuEditorFonts", "Editor Fonts", BandKind::Popup, {}},
        {"tbFile", "File", BandKind::ToolBar, {"miNew", "miOpen", "miSave", "miSaveAll", "miSaveAs", "miPrint"}},
        {"tbEdit", "Edit", BandKind::ToolBar, {"miUndo", "miCut", "miCopy", "miPaste", "miDelete", "miConvertUCASE", "miConvertLCASE", "miConvertPCASE", "miReplace"}},
        {"tbTags", "Tags", BandKind::ToolBar, {"miRefreshTags", "miQuickStart", "miHead", "miTitle", "miMetaName", "miMetaKeywords", "miEmbed", "miComment", "miHorizontalRule", "miPre", "miWebTVTags", "miLinks", "miImageGallery", "miList", "miParagraph", "miBreak", "miLeft", "miCenter", "miRight", "miKeyboard", "miBold", "miItalic", "miUnderline", "miStrike", "miHeaders", "miFontFace", "miSize", "miFontColor", "miTagsCombo", "miColor", "miMailTo", "miTessaly"}},
        {"tbTools", "Tools", BandKind::ToolBar, {"miTestWithBrowser", "miTestWithDefBrowser", "miToggleHighlight", "miTable", "mnuInsertSpecialCharacter", "miFormDesigner", "miVelletonFTP", "miMapper", "miStyleSheet", "miPreferences", "miSpellCheck"}},
        {"tbApplications", "Applications", BandKind::ToolBar, {"miApplication1", "miApplication2", "miApplication3", "miApplication4", "miApplication5"}},
        {"tbHotStuff", "Hot Stuff", BandKind::ToolBar, {"miHotStuff1", "miHotStuff2", "miHotStuff3", "miHotStuff4", "miHotStuff5", "miHotStuff6", "miHotStuff7", "miHotStuff8", "miHotStuff9", "miHotStuff10", "miHotStuff11", "miHotStuff12", "miAniIcons"}},
        {"mnuPrintPrevWinPopup", "Print Preview Window Popup", BandKind::Popup, {"miPrintPrevSelectAll", "miPrintPrevCopy", "miPrintPrevPrint"}},
        {"mnuScripts", "Script Popup Menu", BandKind::Popup, {"miScriptInsert", "miNewCGIForm", "miScriptOpen"}},
    };
    // Together with the lookup by name below, equal counts rule out an extra band: each expected
    // name is found, and no place is left for another. The order of the bands among themselves is
    // not compared.
    ASSERT_EQ(bar.bandCount(), static_cast<int>(expected.size()));
    for (const auto& [name, caption, kind, tools] : expected) {
        SCOPED_TRACE(name);
        Band* b = bar.findBand(name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->caption(), caption);
        EXPECT_EQ(b->kind(), kind);
        // Compares whole lists, so a tool that is missing, added or out of place fails. The recent
        // files and editor fonts bands are expected to start empty.
        EXPECT_EQ(names(*b), tools);
    }
    // Menu entries that open sub-menus.
    const std::map<std::string, std::string> opens = {
        {"mnuFile", "mnuFile"}, {"mnuHelp", "mnuHelp"}, {"miRecent", "miRecentFiles"}, {"miHeaders", "mnuHeaders"},
        {"miSize", "mnuSizes"}, {"miPush", "mnuPush"}, {"miToolbarOptions", "mnuToolbars"}};
    // The link is stored as a band name, and tool and band names are separate: the tool mnuFile
    // opens a band of the same name, while miSize opens mnuSizes.
    for (const auto& [tool, band] : opens) EXPECT_EQ(bar.tool(tool).subBand(), band) << tool;
    // Two tools stand in no band until the user places them.
    EXPECT_TRUE(bar.bandsShowing(bar.tool("miFonts")).empty());
    EXPECT_TRUE(bar.bandsShowing(bar.tool("miWindowFloat")).empty());
    // The counterpart to the two checks before it: a tool that does stand in bands must be
    // reported, so an empty answer for the others means something.
    EXPECT_FALSE(bar.bandsShowing(bar.tool("miBold")).empty());
}

// ------------------------------------------------------------------ customising

TEST_F(CommandBarTest, CustomizePlacesAToolInABand) {
    loadStartingLayout(bar);
    // This only registers the steps; they run when Customize shows the dialog further down, so
    // they have to be in place before that call. An assertion that fails in here leaves this
    // function, not the whole test.
    driver.onModal<CustomizeDialog>([&](CustomizeDialog& d) {
        // The tool bars come first; choose "Tools", place "Font Face" after its first entry.
        std::vector<std::string> bands = d.cboBand.items();
        auto tools = std::find(bands.begin(), bands.end(), "Tools (tbTools)");
        ASSERT_NE(tools, bands.end());
        // The dialog lists a band as its caption with the name in brackets, and selection goes by
        // position, so the distance from the start of the list turns the match into an index.
        driver.select(d.cboBand, static_cast<int>(tools - bands.begin()));
        // The dialog shows captions without the access key mark: the tool's own caption begins
        // with an ampersand.
        EXPECT_EQ(d.lstBandTools.list(0), "Test with Favorite Browser");
        // The selected entry decides where a new one goes: with entry 0 chosen, the added tool
        // lands at index 1, as checked after the click on cmdAdd.
        driver.select(d.lstBandTools, 0);
        std::vector<std::string> cats = d.cboCategory.items();
        auto misc = std::find(cats.begin(), cats.end(), "Misc");
        ASSERT_NE(misc, cats.end());
        driver.select(d.cboCategory, static_cast<int>(misc - cats.begin()));
        std::vector<std::string> cmds = d.lstCommands.items();
        auto font = std::find(cmds.begin(), cmds.end(), "Font Face");
        ASSERT_NE(font, cmds.end());
        driver.select(d.lstCommands, static_cast<int>(font - cmds.begin()));
        EXPECT_EQ(d.lblDescription.caption(), "Inserts Font Face Tag");
        driver.click(d.cmdAdd);
        EXPECT_EQ(d.lstBandTools.list(1), "Font Face");
        // Give it a separator, move it down once, hide the tool bar "Hot Stuff".
        driver.click(d.chkGroup);
        // The new entry is still the selected one after being added, so both the separator and the
        // move apply to it. It goes from index 1 to 2, which is where the check after the dialog
        // looks for it.
        driver.click(d.cmdDown);
        auto hot = std::find(bands.begin(), bands.end(), "Hot Stuff (tbHotStuff)");
        driver.select(d.cboBand, static_cast<int>(hot - bands.begin()));
        // The box must show the band's present state before it is clicked; starting from 1, one
        // click hides the band.
        EXPECT_EQ(d.chkVisible.value(), 1);
        driver.click(d.chkVisible);
        driver.click(d.cmdClose);
    });
    // Runs the steps registered above and returns once the dialog is closed. What follows reads
    // the bar itself, so it shows that the dialog's changes reached the bar and not just the
    // dialog's lists.
    bar.Customize();
    Band& tools = bar.band("tbTools");
    EXPECT_EQ(tools.tool(2).name(), "miFonts");
    EXPECT_TRUE(bar.tool("miFonts").beginGroup());
    EXPECT_FALSE(bar.band("tbHotStuff").visible());
}

} // namespace
} // namespace tessaly::bar
