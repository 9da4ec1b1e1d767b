// The preferences dialog as a user works it: what each page's OK stores (and Cancel does not),
// the colour labels, the folder chooser, the program pickers, the favourites page, the custom
// menu dialog and the menu levels that new and opened document windows get.
#include <map>
#include <set>
#include "ardentine/editor/menulevels.h"
#include "ardentine/editor/optionsform.h"
#include "ardentine/editor/preferences.h"
#include "fixture.h"

namespace ardentine::testing {
namespace {

using Store = std::map<std::string, std::string>;   // "Section/Key" -> value

// Compared whole with the message box's prompt, so the two spaces after "changed." and the full
// stop at the end count. The first test expects it once after the Menu page's OK, and no message
// at all after the other pages' OKs or Cancel.
constexpr const char* RestartMessage =
    "Program settings have changed.  You should exit and restart Ardentine for any changes to take effect.";

// Tests with one scenario use the fixture's own driver and app through withOptions. Tests that
// loop over cases build a new Session per case instead, so that nothing one case stores can reach
// the next.
class PreferencesTest : public ArdentineTest {
protected:
    // Opens the dialog from the main window's View menu; `fill` works it and closes it.
    void withOptions(std::function<void(ui::OptionsFrm&)> fill) {
        // The handler is registered before the menu is chosen, because the dialog is modal:
        // choosing the menu item does not come back until the dialog has closed. `fill` therefore
        // has to end with a click that closes it.
        driver.onModal<ui::OptionsFrm>(std::move(fill));
        driver.chooseMenu(mdi(), "mnuPrefs");
    }
    // Returns the names from AllLevelItems whose menu exists in the window and is not visible. A
    // name that findMenu does not find is skipped and so counts as not hidden. A set makes the
    // comparison with an expected set independent of order.
    static std::set<std::string> hiddenItems(ui::Form2& w) {
        std::set<std::string> hidden;
        for (const char* name : AllLevelItems)
            if (forms::Menu* m = w.findMenu(name); m && !m->visible()) hidden.insert(name);
        return hidden;
    }
    // Holds the same 42 names as the LevelItems table further down. The two must change together:
    // hiddenItems looks only at these names, while the expected sets are built from that table, so
    // a hidden item listed in just one of them makes the equality fail.
    static constexpr const char* AllLevelItems[] = {
        "HeadElements", "mnuBanner", "BASE", "ISINDEX", "LINK", "NEXTID", "mnuAlignP", "mnuByline", "Listing",
        "mnuLit", "Pre", "mnuAbbrev", "mnuAcronym", "mnuArg", "mnuAuthor", "CITE", "mnuCode", "mnuCredit", "DFN",
        "mnuDeleteText", "mnuFootNote", "mnuInlineQuote", "mnuInsertText", "mnuKBD", "mnuPerson", "SAMP", "VAR",
        "mnuStrikethru", "mnuSUB", "mnuSUP", "mnuForm", "mnuFrameMaker", "mnuTable", "mnuNSHR", "mnuUsemap",
        "mnuLineBreak", "mnuNoBreak", "mnuWordBreak", "sep14", "mnuIEtags", "sep15", "mnuJavaTags"};
};

// The keys SaveOptions writes from a dialog that shows the fresh store's defaults.
Store freshSaveOptions() {
    // FontSize is not a default: a fresh dialog shows 10, and 14 is what the first test types
    // before any button is pressed. The program paths are absent because an empty box stores no
    // key. HTML3Menu is "off" because the box that hides rarely used items starts ticked. The map
    // is returned by value, so a case can edit its own copy.
    return {{"Font/FontName", "MS Sans Serif"},           {"Font/FontSize", "14"},
            {"Font/HTMLTagFont", "MS Sans Serif"},        {"Miscellaneous/TipOfTheDay", "off"},
            {"ColoredTags/ColorTags", "on"},              {"ColoredTags/HTMLTagColor", "3277055"},
            {"ColoredTags/QuoteColorTags", "on"},         {"ColoredTags/QuoteTagColor", "16711680"},
            {"ColoredTags/TableColorTags", "on"},         {"ColoredTags/TableTagColor", "2793472"},
            {"ColoredTags/CommentColorTags", "on"},       {"ColoredTags/CommentTagColor", "10526880"},
            {"ColoredTags/CommentTagItalic", "on"},       {"Miscellaneous/WordWrap", "on"},
            {"Miscellaneous/BeginnerTableWizard", "on"},  {"Miscellaneous/TagCase", "upper"},
            {"Miscellaneous/BlankNewDoc", "0"},           {"Miscellaneous/ShowPageProps", "1"},
            {"Miscellaneous/StartNewDoc", "1"},           {"Miscellaneous/RTFCascaded", "0"},
            {"Menu/HTML3Menu", "off"}};
}

TEST_F(PreferencesTest, EachOkStoresEveryPagesBoxesAndOnlyItsOwnPagesListsCancelStoresNothing) {
    // `tab` is the page number, 1 to 5, whose OK is pressed, and 0 means Cancel. It also serves as
    // the index into the button arrays below. `filled` chooses between an empty store and one
    // seeded with values that differ from the defaults.
    struct Case { const char* name; int tab; bool filled; };
    const Case cases[] = {
        {"General OK", 1, false},   {"Apps OK", 2, false},      {"Buttons OK", 3, false},  {"Favorites OK", 4, false},
        {"Menu OK", 5, false},      {"Cancel", 0, false},       {"General OK", 1, true},   {"Apps OK", 2, true},
        {"Buttons OK", 3, true},    {"Favorites OK", 4, true},  {"Menu OK", 5, true},      {"Cancel", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.filled ? " on a filled store" : " on a fresh store"));
        Session s;
        s.quiet();
        // The seeds go in before start, and several are awkward on purpose: "12pt" has to show as
        // 12, "C:\" has to show as an empty box, and "Custom" has a capital letter. The switches
        // set to "off" check that saving leaves the colours belonging to them alone.
        if (c.filled) {
            s.store("Font", "FontName", "Filled Sans");
            s.store("Font", "FontSize", "12pt");
            s.store("Apps", "Browser", "/opt/web/browser");
            s.store("Apps", "Browser2", "C:\\");
            s.store("Miscellaneous", "TagCase", "lower");
            s.store("ColoredTags", "ColorTags", "off");
            s.store("ColoredTags", "HTMLTagColor", "255");
            s.store("ColoredTags", "CommentColorTags", "off");
            s.store("ColoredTags", "CommentTagItalic", "off");
            s.store("Menu", "MenuSystem", "Custom");
            s.store("Menu", "HTML3Menu", "on");
            s.store("Toolbox", "ButtonText4", "Bold");
            s.store("Toolbox", "ButtonInsText4", "<B>");
            s.store("Toolbox", "ButtonIns2Text4", "</B>");
            s.store("Favorite URLs", "URL1", "http://example.org/");
        }
        s.start();
        // Flattens the whole store into one map, reading it afresh at each call. Comparing
        // complete maps catches a key that should not have been written as well as one that is
        // absent or wrong.
        auto snap = [&] {
            Store all;
            auto& st = *s.app->services->settings;
            for (const std::string& section : st.sections("Ardentine"))
                for (const auto& [key, value] : st.GetAllSettings("Ardentine", section)) all[section + "/" + key] = value;
            return all;
        };
        // Taken after start, so anything stored during start-up belongs to the baseline and is not
        // mistaken for a write by the dialog.
        const Store before = snap();
        // The checks inside the handler run only if the dialog opens. Without this flag a menu
        // item that did nothing would skip them silently.
        bool shown = false;
        s.driver.onModal<ui::OptionsFrm>([&](ui::OptionsFrm& f) {
            shown = true;
            // The seeded "12pt" is shown as its leading number, 12, and a store without the key
            // shows 10.
            EXPECT_EQ(f.Text5.text(), c.filled ? "12" : "10");
            EXPECT_EQ(f.Text4.text(), c.filled ? "/opt/web/browser" : "");
            // Empty in both kinds of case: on the filled store Browser2 holds "C:\", which the
            // dialog does not show.
            EXPECT_EQ(f.Text9.text(), "");
            // Changes on every page; only the page whose OK is pressed stores its lists.
            s.driver.selectText(f.Text5, 0, f.Text5.text().size());
            s.driver.type(f.Text5, "14");
            s.driver.selectTab(f.TabStrip1, 3);
            // Index 1 on this page ends up in the keys numbered 5, and index 4 is the seeded
            // button. The text typed at index 2 gets no start tag, and the expected store below
            // holds no key for it even when this page's OK is pressed.
            s.driver.type(f.Text17(1), "Hi");
            s.driver.type(f.Text12(1), "<HI>");
            s.driver.type(f.Text17(2), "No start tag");
            s.driver.selectTab(f.TabStrip1, 4);
            s.driver.select(f.List1, 1);
            s.driver.type(f.Text3, "http://example.net/");
            s.driver.click(f.Command11);
            s.driver.selectTab(f.TabStrip1, 5);
            // Chooses the beginner level. It reaches the store only through the Menu page's OK;
            // with the other buttons MenuSystem has to stay as it was.
            s.driver.click(f.Option6);
            // Indexed by page number, so entry 0 just fills the place before page 1.
            forms::CommandButton* oks[] = {&f.Command4, &f.Command3, &f.Command19, &f.Command10, &f.Command13, &f.Command15};
            forms::CommandButton* cancels[] = {&f.Command4, &f.Command4, &f.Command1, &f.Command9, &f.Command12, &f.Command14};
            // The Menu page is the one showing at this point, so its own Cancel is pressed. By
            // then changes have been made on several pages, and all of them must be dropped.
            if (c.tab == 0) {
                s.driver.click(*cancels[5]);
                return;
            }
            s.driver.selectTab(f.TabStrip1, c.tab);
            // The answer has to be queued before the click, since the message box comes up while
            // the click is being handled. Queuing it for page 5 alone matches the later check that
            // the other pages show no message.
            if (c.tab == 5) s.driver.answerMsgBox(mb::OK);
            s.driver.click(*oks[c.tab]);
        });
        s.driver.chooseMenu(s.mdi(), "mnuPrefs");
        ASSERT_TRUE(shown);
        // Closing must unload the form and not just hide it, so that the next opening loads the
        // settings again.
        EXPECT_FALSE(s.app->OptionsFrm.loaded());

        // The expectation starts from the baseline and the dialog's writes are laid over it. For
        // Cancel nothing is laid over, so the store must equal the baseline exactly.
        Store expected = before;
        if (c.tab != 0) {
            Store written = freshSaveOptions();
            if (c.filled) {
                written["Font/FontName"] = "Filled Sans";
                written["Apps/Browser"] = "/opt/web/browser";   // as shown; Browser2 "C:\" shows empty
                written["Miscellaneous/TagCase"] = "lower";
                // A switch turned off keeps its colour (and the comments' italic switch).
                written["ColoredTags/ColorTags"] = "off";
                // Erasing from `written` does not expect the key to be deleted; it leaves the
                // baseline's value standing. HTMLTagColor therefore stays "255", where the fresh
                // defaults would have put 3277055. In the same way CommentTagItalic stays "off".
                written.erase("ColoredTags/HTMLTagColor");
                written["ColoredTags/CommentColorTags"] = "off";
                written.erase("ColoredTags/CommentTagColor");
                written.erase("ColoredTags/CommentTagItalic");
                written["Menu/HTML3Menu"] = "on";
            }
            for (const auto& [k, v] : written) expected[k] = v;
        }
        // The end tag was left blank and is stored as an empty string, unlike the empty program
        // paths, which are not stored. On the filled store button 4 is written back with the
        // values it already had.
        if (c.tab == 3) {
            expected["Toolbox/ButtonText5"] = "Hi";
            expected["Toolbox/ButtonInsText5"] = "<HI>";
            expected["Toolbox/ButtonIns2Text5"] = "";
            if (c.filled) {
                expected["Toolbox/ButtonText4"] = "Bold";
                expected["Toolbox/ButtonInsText4"] = "<B>";
                expected["Toolbox/ButtonIns2Text4"] = "</B>";
            }
        }
        // The page writes all 15 lines, blank ones as empty strings. With the filled store that
        // gives URL1 as seeded, URL2 as typed, and URL3 to URL15 empty.
        if (c.tab == 4)
            for (int n = 1; n <= 15; ++n)
                expected["Favorite URLs/URL" + std::to_string(n)] =
                    n == 1 ? (c.filled ? "http://example.org/" : "") : n == 2 ? "http://example.net/" : "";
        // Replaces the seeded "Custom" or adds the key on a fresh store. The level is written in
        // lower case.
        if (c.tab == 5) expected["Menu/MenuSystem"] = "beginner";
        EXPECT_EQ(snap(), expected);
        // Every OK loads the settings again; Cancel leaves what the dialog's load read.
        EXPECT_EQ(s.app->settings.DocumentFontSize, c.tab == 0 ? (c.filled ? 12 : 10) : 14);
        // The button bar of the main window takes the new caption at once, without a restart.
        if (c.tab == 3) { EXPECT_EQ(s.mdi().Command1(1).caption(), "Hi"); }
        if (c.tab == 4) { EXPECT_EQ(s.app->settings.FavoriteUrls[2], "http://example.net/"); }
        // Choosing a menu level is the change that asks for a restart, yet the setting in memory
        // already holds the new level.
        if (c.tab == 5) {
            ASSERT_EQ(s.driver.messages().size(), 1u);
            EXPECT_EQ(s.driver.messages()[0].prompt, RestartMessage);
            EXPECT_EQ(s.app->settings.MenuLevel, "beginner");
        } else {
            EXPECT_TRUE(s.driver.messages().empty());
        }
    }
}

TEST_F(PreferencesTest, TheMenuLevelKeysFollowTheChosenLevelTheCustomSwitchesAndTheRarelyUsedBox) {
    struct Case {
        const char* level;       // option clicked: B, I, A, C
        bool set;                // "Set" pressed and confirmed with the Forms box cleared
        bool hideRare;           // "Hide rarely-used HTML menu items"
        Store menu;              // the section "Menu" afterwards
    };
    // The expected section is complete, so the beginner, intermediate and advanced rows also state
    // that these levels write none of the seven custom switches. HTML3Menu runs opposite to the
    // box: hiding the rarely used items stores "off", showing them stores "on".
    const Case cases[] = {
        {"B", false, true, {{"MenuSystem", "beginner"}, {"HTML3Menu", "off"}}},
        {"I", false, false, {{"MenuSystem", "intermediate"}, {"HTML3Menu", "on"}}},
        {"A", false, true, {{"MenuSystem", "advanced"}, {"HTML3Menu", "off"}}},
        // Custom without Set: the switches as they stand (never confirmed: empty).
        {"C", false, true, {{"MenuSystem", "custom"}, {"HTML3Menu", "off"}, {"StructMenu", ""}, {"AnchorMenu", ""},
                            {"FormsMenu", ""}, {"TablesMenu", ""}, {"NetscapeMenu", ""}, {"IEMenu", ""}, {"JavaMenu", ""}}},
        // Custom with Set: the dialog's switches; HTML3Menu follows the box, not "HTML 3.0 Tags".
        {"C", true, false, {{"MenuSystem", "custom"}, {"HTML3Menu", "on"}, {"StructMenu", "on"}, {"AnchorMenu", "on"},
                            {"FormsMenu", "off"}, {"TablesMenu", "on"}, {"NetscapeMenu", "on"}, {"IEMenu", "on"}, {"JavaMenu", "on"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + (c.set ? " with Set" : ""));
        Session s;
        s.quiet();
        s.start();
        s.driver.onModal<ui::OptionsFrm>([&](ui::OptionsFrm& f) {
            s.driver.selectTab(f.TabStrip1, 5);
            // A fresh store shows the advanced level with the hide box ticked. The clicks below
            // are worked out from this starting state.
            EXPECT_TRUE(f.Option3.value());
            EXPECT_EQ(f.Check3.value(), 1);
            forms::OptionButton* o = c.level[0] == 'B' ? &f.Option6 : c.level[0] == 'I' ? &f.Option5
                                   : c.level[0] == 'A' ? &f.Option3 : &f.Option4;
            s.driver.click(*o);
            // The inner dialog's handler is registered before the button that opens it is clicked.
            // On a fresh store its switches come up ticked, so one click clears the Forms box, and
            // its OK hands over "off" for FormsMenu and "on" for the other six.
            if (c.set) {
                s.driver.onModal<ui::CustomMenufrm>([&](ui::CustomMenufrm& m) {
                    s.driver.click(m.SSCheck7);
                    s.driver.click(m.Command1);
                });
                s.driver.click(f.Command18);
            }
            // A click toggles the box, so it is clicked only when it differs from the wanted
            // state. The box starts at 1: a case with hideRare true leaves it alone, and one with
            // false clicks it once.
            if ((f.Check3.value() == 1) != c.hideRare) s.driver.click(f.Check3);
            s.driver.answerMsgBox(mb::OK);
            s.driver.click(f.Command15);
        });
        s.driver.chooseMenu(s.mdi(), "mnuPrefs");
        Store menu;
        for (const auto& [k, v] : s.app->services->settings->GetAllSettings("Ardentine", "Menu")) menu[k] = v;
        EXPECT_EQ(menu, c.menu);
    }
}

TEST_F(PreferencesTest, APickedColourIsUsedAfterCancelUntilTheNextLoadAndNotStored) {
    startQuiet();
    // A picked colour goes straight into the settings in memory, without waiting for OK, which is
    // why Cancel does not take it back. The store is untouched, so the next load of the dialog
    // brings the old colour back.
    withOptions([&](ui::OptionsFrm& f) {
        EXPECT_EQ(f.Label27(0).caption(), "Select Color");
        EXPECT_EQ(f.Label27(0).backColor(), 3277055);
        // The colour dialog opens during the click, so its answer is queued first.
        driver.answerDialog(DialogAnswer::pickColor(0x00FF00));
        driver.click(f.Label27(0));
        // The caption disappears once a colour has been picked; after the cancelled pick below,
        // the other label keeps its "Select".
        EXPECT_EQ(f.Label27(0).caption(), "");
        EXPECT_EQ(f.Label27(0).backColor(), 0x00FF00);
        // A cancelled pick changes nothing.
        driver.answerDialog(DialogAnswer::cancelled(forms::DialogKind::Color));
        driver.click(f.Label27(3));
        EXPECT_EQ(f.Label27(3).caption(), "Select");
        driver.click(f.Command4);
    });
    EXPECT_EQ(app->settings.TagColor, 0x00FF00);
    EXPECT_EQ(app->settings.CommentsColor, 10526880);
    // "<missing>" is what `stored` gives for a key that is not there. It shows that the pick did
    // not even create the key.
    EXPECT_EQ(stored("ColoredTags", "HTMLTagColor"), "<missing>");
    // The next opening loads the stored colour again.
    withOptions([&](ui::OptionsFrm& f) {
        // With no key stored, loading falls back to the default 3277055, and the 0x00FF00 left in
        // memory is overwritten.
        EXPECT_EQ(f.Label27(0).backColor(), 3277055);
        driver.click(f.Command4);
    });
    EXPECT_EQ(app->settings.TagColor, 3277055);
}

TEST_F(PreferencesTest, ColouredTagSwitchesShowAndHideTheirSettings) {
    // Seeded "off" so that the comment settings start hidden while the others start visible. The
    // test can then watch one switch reveal its settings and another hide them.
    store("ColoredTags", "CommentColorTags", "off");
    startQuiet();
    withOptions([&](ui::OptionsFrm& f) {
        EXPECT_TRUE(f.Frame3.visible());
        EXPECT_FALSE(f.Label27(3).visible());
        EXPECT_FALSE(f.Check11.visible());
        EXPECT_TRUE(f.Label27(1).visible());
        // The colour label and the italic box appear together, since both apply only while
        // comments are coloured.
        driver.click(f.Check10);
        EXPECT_TRUE(f.Label27(3).visible());
        EXPECT_TRUE(f.Check11.visible());
        driver.click(f.Check1);
        EXPECT_FALSE(f.Label27(1).visible());
        // This is the switch above the others: turning it off hides the frame and the separate
        // switches too, whatever state they are in.
        driver.click(f.Check5);
        EXPECT_FALSE(f.Frame3.visible());
        EXPECT_FALSE(f.Check1.visible());
        EXPECT_FALSE(f.Check2.visible());
        driver.click(f.Command4);
    });
}

TEST_F(PreferencesTest, TheFolderChooserFillsTheBoxCancelEmptiesItAndDriveFailuresKeepTheFolder) {
    startQuiet();
    const std::string sub = docs + "/site";
    // The folder must exist on disk before the chooser lists its parent.
    std::filesystem::create_directories(sub);
    withOptions([&](ui::OptionsFrm& f) {
        EXPECT_EQ(f.Text1.text(), docs);
        // Browse, then Cancel: the box becomes empty.
        driver.onModal<ui::DirForm>([&](ui::DirForm& d) {
            // The path box starts out showing the folder that the list stands on.
            EXPECT_EQ(d.caption(), "Choose Directory");
            EXPECT_EQ(d.Text1.text(), d.Dir1.path());
            driver.click(d.Command2);
        });
        // Cancel overwrites the box with an empty text rather than leaving the old folder in it.
        // The last checks show that this does not erase the stored folder.
        driver.click(f.Command5);
        EXPECT_EQ(f.Text1.text(), "");
        // Browse to a folder: the box follows the folder list; a drive that fails leaves it.
        driver.onModal<ui::DirForm>([&](ui::DirForm& d) {
            d.Dir1.setPath(docs);
            // The sub-folder is taken from the end of the list, and the assertion confirms that
            // the entry is the expected one before it is opened.
            const int site = d.Dir1.listCount() - 1;
            ASSERT_EQ(d.Dir1.list(site), sub);
            driver.dblClick(d.Dir1);   // the current folder; then the sub-folder
            driver.select(d.Dir1, site);
            driver.dblClick(d.Dir1);
            EXPECT_EQ(d.Text1.text(), sub);
            // A drive that cannot be opened is added by hand, so the failure does not depend on
            // the machine. The answer to the message box is queued before the selection that
            // triggers it.
            d.Drive1.AddItem("/no-such-volume");
            driver.answerMsgBox(mb::OK);
            driver.select(d.Drive1, d.Drive1.listCount() - 1);
            // After the failure both the list and the box still show the last good folder, so OK
            // returns that one.
            EXPECT_EQ(d.Dir1.path(), sub);
            EXPECT_EQ(d.Text1.text(), sub);
            driver.click(d.Command1);
        });
        driver.click(f.Command6);
        EXPECT_EQ(f.Text6.text(), sub);
        // The General page's OK saves both boxes: the empty one writes nothing and
        // WorkingDirectory keeps its old value, while the chosen folder goes into ImageDirectory.
        driver.click(f.Command3);
    });
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].prompt, "Drive not ready.");
    EXPECT_EQ(stored("Directory", "WorkingDirectory"), docs);   // the empty box stored nothing
    EXPECT_EQ(stored("Directory", "ImageDirectory"), sub);
}

TEST_F(PreferencesTest, ProgramBrowseButtonsUseTheirTitlesAndCancelEmptiesTheBox) {
    store("Apps", "FTPClient", "/usr/bin/ftp-old");
    startQuiet();
    // Each row ties a browse button to the box it fills and the title it sets, using member
    // pointers so that one loop can work all five.
    struct Row { forms::CommandButton ui::OptionsFrm::*button; forms::TextBox ui::OptionsFrm::*box; const char* title; };
    const Row rows[] = {{&ui::OptionsFrm::Command2, &ui::OptionsFrm::Text4, "Browse For Browser..."},
                        {&ui::OptionsFrm::Command17, &ui::OptionsFrm::Text9, "Browse For Browser..."},
                        {&ui::OptionsFrm::Command7, &ui::OptionsFrm::Text8, "Browse For ImageMapper..."},
                        {&ui::OptionsFrm::Command8, &ui::OptionsFrm::Text10, "Browse For FTP Client..."},
                        {&ui::OptionsFrm::Command16, &ui::OptionsFrm::Text7, "Browse For Printing Program..."}};
    withOptions([&](ui::OptionsFrm& f) {
        driver.selectTab(f.TabStrip1, 2);
        EXPECT_EQ(f.Text10.text(), "/usr/bin/ftp-old");
        // The buttons share the main window's one dialog control, so title, filter and index
        // remain set from one use to the next.
        forms::CommonDialog& cd = mdi().CommonDialog1;
        for (const Row& r : rows) {
            SCOPED_TRACE(r.title);
            // Reset to 1 before each button, so that the 2 checked below was set by this button
            // and is not left over from the row before. Filters count from 1, and 2 selects the
            // EXE entry.
            cd.FilterIndex = 1;
            driver.answerDialog(DialogAnswer::open("/opt/tools/prog one"));
            driver.click(f.*r.button);
            EXPECT_EQ((f.*r.box).text(), "/opt/tools/prog one");
            EXPECT_EQ(cd.DialogTitle, r.title);
            EXPECT_EQ(cd.Filter, "All Files (*.*)|*.*|EXE Files (*.exe)|*.exe|BAT Files (*.bat)|*.bat");
            EXPECT_EQ(cd.FilterIndex, 2);
            // The box has just been filled, so this cancel shows that a value already there is
            // emptied too.
            driver.answerDialog(DialogAnswer::cancelled(forms::DialogKind::Open));
            driver.click(f.*r.button);
            EXPECT_EQ((f.*r.box).text(), "");
        }
        driver.type(f.Text4, "/opt/web/my browser");
        driver.click(f.Command19);
    });
    EXPECT_EQ(stored("Apps", "Browser"), "/opt/web/my browser");
    // The loop left the FTP box empty, and the Apps page's OK writes nothing for an empty box. The
    // old path therefore survives.
    EXPECT_EQ(stored("Apps", "FTPClient"), "/usr/bin/ftp-old");
}

TEST_F(PreferencesTest, ReplaceInsertUrlServesWhileItsBoxHoldsText) {
    store("Favorite URLs", "URL1", "http://example.org/a");
    store("Favorite URLs", "URL3", "http://example.org/c");
    startQuiet();
    withOptions([&](ui::OptionsFrm& f) {
        driver.selectTab(f.TabStrip1, 4);
        // The list has all 15 lines from the start, blanks included. It is therefore always full,
        // and the button can replace a line but not add one.
        ASSERT_EQ(f.List1.listCount(), 15);
        EXPECT_EQ(f.List1.list(0), "http://example.org/a");
        EXPECT_EQ(f.List1.list(1), "");
        // The button follows the text box: it is disabled while the box is empty, enabled by
        // typing, and disabled again once a click has cleared the box.
        EXPECT_FALSE(f.Command11.enabled());
        driver.type(f.Text3, "http://example.org/new");
        EXPECT_TRUE(f.Command11.enabled());
        // No line chosen and a full list: only the box is cleared.
        driver.click(f.Command11);
        EXPECT_EQ(f.List1.listCount(), 15);
        EXPECT_EQ(f.Text3.text(), "");
        EXPECT_FALSE(f.Command11.enabled());
        // A chosen line is replaced in its place.
        driver.select(f.List1, 2);
        driver.type(f.Text3, "http://example.org/b");
        driver.click(f.Command11);
        EXPECT_EQ(f.List1.list(2), "http://example.org/b");
        driver.click(f.Command13);
    });
    EXPECT_EQ(stored("Favorite URLs", "URL3"), "http://example.org/b");
    EXPECT_EQ(stored("Favorite URLs", "URL15"), "");
    EXPECT_EQ(app->settings.FavoriteUrls[3], "http://example.org/b");
}

TEST_F(PreferencesTest, TheCustomMenuDialogShowsTheCurrentSwitchesSoAnUnchangedOkKeepsThem) {
    // Written in exact lower case, because the switches are loaded only for that spelling, as the
    // cases of a later test show.
    store("Menu", "MenuSystem", "custom");
    store("Menu", "HTML3Menu", "on");
    for (const char* key : {"StructMenu", "AnchorMenu", "TablesMenu", "NetscapeMenu", "IEMenu", "JavaMenu"})
        store("Menu", key, "on");
    store("Menu", "FormsMenu", "off");
    // New would show the page-properties dialog; this test looks at the menus only.
    store("Miscellaneous", "ShowPageProps", "0");
    startQuiet();
    withOptions([&](ui::OptionsFrm& f) {
        driver.selectTab(f.TabStrip1, 5);
        EXPECT_TRUE(f.Option4.value());
        driver.onModal<ui::CustomMenufrm>([&](ui::CustomMenufrm& m) {
            EXPECT_EQ(m.caption(), "Custom Menu Settings");
            EXPECT_EQ(m.SSCheck1.value(), 1);
            EXPECT_EQ(m.SSCheck2.value(), 1);
            // Forms is the one switch seeded "off", so the dialog must show it cleared and the
            // other checked boxes ticked. Had it shown defaults, pressing OK unchanged would have
            // stored "on" for Forms.
            EXPECT_EQ(m.SSCheck7.value(), 0);
            EXPECT_EQ(m.SSCheck11.value(), 1);
            driver.click(m.Command1);
        });
        driver.click(f.Command18);
        EXPECT_EQ(f.Check3.value(), 0);   // HTML3Menu "on" shows the rarely used items
        driver.answerMsgBox(mb::OK);
        driver.click(f.Command15);
    });
    EXPECT_EQ(stored("Menu", "FormsMenu"), "off");
    EXPECT_EQ(stored("Menu", "TablesMenu"), "on");
    EXPECT_EQ(stored("Menu", "HTML3Menu"), "on");
    // The next new window hides the Form Maker only.
    driver.click(mdi().SSCommand13);
    // Two windows: the one opened at start-up and the new one, which is active and is looked at
    // below.
    ASSERT_EQ(openWindows(), 2);
    // CITE belongs to the rarely used items and stays visible because HTML3Menu is "on"; the table
    // item stays because its own switch is "on".
    EXPECT_EQ(hiddenItems(*active()).count("mnuForm"), 1u);
    EXPECT_TRUE(active()->CITE.visible());
    EXPECT_TRUE(active()->mnuTable.visible());
}

// The item table of the menu levels: B, I, R hidden by the beginner, intermediate and rarely-used
// routines; the custom switch that hides it; hidden in the design.
struct LevelItem { const char* name; bool b, i, r; const char* custom; bool design; };
// An empty `custom` means that no switch hides the item. The beginner level hides all of these but
// HeadElements. The columns are independent: CITE is kept by the intermediate level but counts as
// rarely used, while mnuStrikethru is the other way round. The 14 items hidden in the design are
// marked in all of b, i and r.
const LevelItem LevelItems[] = {
    {"HeadElements", 0, 0, 0, "StructMenu", 0}, {"mnuBanner", 1, 1, 1, "", 1},      {"BASE", 1, 1, 1, "", 0},
    {"ISINDEX", 1, 1, 1, "", 0},                {"LINK", 1, 1, 1, "", 0},           {"NEXTID", 1, 1, 1, "", 0},
    {"mnuAlignP", 1, 0, 0, "", 0},              {"mnuByline", 1, 1, 1, "", 1},      {"Listing", 1, 1, 1, "", 1},
    {"mnuLit", 1, 1, 1, "", 1},                 {"Pre", 1, 0, 0, "", 0},            {"mnuAbbrev", 1, 1, 1, "", 1},
    {"mnuAcronym", 1, 1, 1, "", 1},             {"mnuArg", 1, 1, 1, "", 1},         {"mnuAuthor", 1, 1, 1, "", 1},
    {"CITE", 1, 0, 1, "", 0},                   {"mnuCode", 1, 0, 1, "", 0},        {"mnuCredit", 1, 1, 1, "", 1},
    {"DFN", 1, 1, 1, "", 1},                    {"mnuDeleteText", 1, 1, 1, "", 1},  {"mnuFootNote", 1, 1, 1, "", 0},
    {"mnuInlineQuote", 1, 1, 1, "", 1},         {"mnuInsertText", 1, 1, 1, "", 1},  {"mnuKBD", 1, 0, 1, "", 0},
    {"mnuPerson", 1, 1, 1, "", 1},              {"SAMP", 1, 0, 1, "", 0},           {"VAR", 1, 0, 1, "", 0},
    {"mnuStrikethru", 1, 1, 0, "", 0},          {"mnuSUB", 1, 0, 0, "", 0},         {"mnuSUP", 1, 0, 0, "", 0},
    {"mnuForm", 1, 0, 0, "FormsMenu", 0},       {"mnuFrameMaker", 1, 1, 0, "", 0},  {"mnuTable", 1, 0, 0, "TablesMenu", 0},
    {"mnuNSHR", 1, 0, 0, "NetscapeMenu", 0},    {"mnuUsemap", 1, 1, 0, "", 0},      {"mnuLineBreak", 1, 0, 0, "NetscapeMenu", 0},
    {"mnuNoBreak", 1, 1, 0, "NetscapeMenu", 0}, {"mnuWordBreak", 1, 1, 0, "NetscapeMenu", 0},
    {"sep14", 1, 0, 0, "IEMenu", 0},            {"mnuIEtags", 1, 0, 0, "IEMenu", 0},
    {"sep15", 1, 1, 0, "JavaMenu", 0},          {"mnuJavaTags", 1, 1, 0, "JavaMenu", 0},
};

TEST_F(PreferencesTest, ANewWindowHidesTheItemsOfTheStoredLevel) {
    // The cases show that level names match in any mix of case, and that an empty or unknown name
    // hides nothing, like "advanced". The values of the switches are stricter: "Off" and "OFF" do
    // not count as "off".
    struct Case { const char* level; const char* html3; const char* switches; char rule; };
    // rule: B beginner, I intermediate, A nothing, C custom with the stored switches.
    const Case cases[] = {
        {"beginner", "off", "", 'B'},   {"Beginner", "on", "", 'B'},      {"INTERMEDIATE", "off", "", 'I'},
        {"advanced", "off", "", 'A'},   {"", "off", "", 'A'},             {"expert", "off", "", 'A'},
        {"custom", "on", "off", 'C'},   {"custom", "off", "on", 'C'},     {"custom", "Off", "OFF", 'C'},
        // The switches load only for exactly "custom": "CUSTOM" runs the custom rule with none of them.
        {"CUSTOM", "off", "off", 'C'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("level '") + c.level + "' HTML3Menu " + c.html3 + " switches " + c.switches);
        Session s;
        s.quiet();
        // No window opens at start-up, so the one counted below is the one that New creates.
        s.store("Miscellaneous", "StartNewDoc", "0");
        s.store("Menu", "MenuSystem", c.level);
        s.store("Menu", "HTML3Menu", c.html3);
        // Repeats the exact comparison that loading makes, in contrast to the looser match of the
        // level name.
        const bool switchesLoad = std::string(c.level) == "custom";
        for (const char* key : {"StructMenu", "AnchorMenu", "FormsMenu", "TablesMenu", "NetscapeMenu", "IEMenu", "JavaMenu"})
            s.store("Menu", key, c.switches);
        // New would show the page-properties dialog; this test looks at the menus only.
        s.store("Miscellaneous", "ShowPageProps", "0");
        s.start();
        s.driver.click(s.mdi().SSCommand13);
        ASSERT_EQ(s.openWindows(), 1);
        std::set<std::string> expected;
        for (const LevelItem& item : LevelItems) {
            // Items hidden in the design stay hidden under every rule; a level only adds to them.
            bool hidden = item.design;
            if (c.rule == 'B') hidden = hidden || item.b;
            if (c.rule == 'I') hidden = hidden || item.i;
            // For custom with HTML3Menu "on" and switches "off", the 11 items that name a switch
            // join the 14 design ones, 25 in all. For "CUSTOM" with both "off", the switches are
            // not loaded and just the 24 rarely used items are hidden.
            if (c.rule == 'C') {
                hidden = hidden || (std::string(c.html3) == "off" && item.r);
                hidden = hidden || (switchesLoad && *item.custom && std::string(c.switches) == "off");
            }
            if (hidden) expected.insert(item.name);
        }
        // Whole sets are compared, so an item hidden without reason fails just as one left visible
        // does.
        EXPECT_EQ(hiddenItems(*s.active()), expected);
    }
}

TEST_F(PreferencesTest, WindowOneAtStartUpHidesTheRarelyUsedItemsALaterNewDoesNot) {
    store("Menu", "MenuSystem", "advanced");
    store("Menu", "HTML3Menu", "off");
    // New would show the page-properties dialog; this test looks at the menus only.
    store("Miscellaneous", "ShowPageProps", "0");
    startQuiet();
    std::set<std::string> rare, design;
    // Both sets come from the same table: the window made at start-up must match the first, and
    // one made later by New must match the second.
    for (const LevelItem& item : LevelItems) {
        if (item.r || item.design) rare.insert(item.name);
        if (item.design) design.insert(item.name);
    }
    EXPECT_EQ(rare.size(), 24u);   // the design-hidden items are rarely used ones too
    // With HTML3Menu "off", the advanced level hides 10 items in window one beyond the 14 design
    // ones: BASE, ISINDEX, LINK, NEXTID, CITE, mnuCode, mnuFootNote, mnuKBD, SAMP and VAR.
    EXPECT_EQ(hiddenItems(doc(1)), rare);
    driver.click(mdi().SSCommand13);
    EXPECT_EQ(hiddenItems(*active()), design);
}

TEST_F(PreferencesTest, OpenedFilesGetNoLevelACancelledOpenDialogAppliesItToTheActiveWindow) {
    store("Menu", "MenuSystem", "beginner");
    store("Miscellaneous", "StartNewDoc", "0");
    startQuiet();
    const std::string page = file("page.htm", "<P>x</P>");
    // A window that has just opened a file must match the design set although the beginner level
    // is stored. After the cancelled dialog the same window must match the beginner set.
    std::set<std::string> design, beginner;
    for (const LevelItem& item : LevelItems) {
        if (item.design) design.insert(item.name);
        if (item.design || item.b) beginner.insert(item.name);
    }
    struct Case { const char* item; bool mainWindow; };
    // FileOpen is tried from the main window's menu and from the document's; the two other open
    // commands are tried from the document's menu.
    const Case cases[] = {{"FileOpen", true}, {"FileOpen", false}, {"mnuOpenMac", false}, {"mnuOpenUNIX", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // The page is opened again in each round, and the active window must show the design set
        // although the round before ended with the beginner level applied.
        OpenDocument(*app, page);
        // The reference is taken before the open dialog is cancelled, so the last check looks at
        // this very window and not at whichever one is active afterwards.
        ui::Form2& w = *active();
        EXPECT_EQ(hiddenItems(w), design);
        driver.answerDialog(DialogAnswer::cancelled(forms::DialogKind::Open));
        if (c.mainWindow) driver.chooseMenu(mdi(), c.item);
        else choose(w, c.item);
        EXPECT_EQ(hiddenItems(w), beginner);
    }
}

TEST_F(PreferencesTest, HelpButtonsOpenTheirTopics) {
    startQuiet();
    withOptions([&](ui::OptionsFrm& f) {
        // The first help button is pressed on the page shown when the dialog opens; the second
        // belongs to page 3, so that tab is selected first.
        driver.click(f.SSCommand1);
        driver.selectTab(f.TabStrip1, 3);
        driver.click(f.SSCommand2);
        driver.click(f.Command9);
    });
    // The launcher records what would have been opened, so the topics and their order can be
    // checked without starting a browser. The count is asserted first because the two elements are
    // then read by index.
    const auto& opened = app->services->recordingLauncher()->opened;
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], app->path() + "/ardenhelp-17.html");
    EXPECT_EQ(opened[1], app->path() + "/ardenhelp-18.html");
}

TEST_F(PreferencesTest, BothFontListsHoldTheInstalledFamiliesAndTheDocumentWindowOpensTheDialogToo) {
    startQuiet();
    // Set after start but before the dialog opens, so the lists can hold these two names only if
    // the dialog asks for the families when it opens.
    app->services->fonts->setFamilies({"Alpha Sans", "Beta Serif"});
    // The handler is registered directly instead of through withOptions, which would open the
    // dialog from the main window; here the document window's own menu item has to do it.
    driver.onModal<ui::OptionsFrm>([&](ui::OptionsFrm& f) {
        EXPECT_EQ(f.caption(), "Options");
        EXPECT_EQ(f.Combo3.items(), (std::vector<std::string>{"Alpha Sans", "Beta Serif"}));
        EXPECT_EQ(f.Combo1.items(), (std::vector<std::string>{"Alpha Sans", "Beta Serif"}));
        EXPECT_EQ(f.TabStrip1.tabCount(), 5);
        EXPECT_EQ(f.TabStrip1.tab(2).caption, "Browsers/Previewers and Apps");
        // Tabs count from 1 and their panels from 0, so tab 4 shows Picture2(3) and hides the
        // panel of the first tab.
        EXPECT_TRUE(f.Picture2(0).visible());
        driver.selectTab(f.TabStrip1, 4);
        EXPECT_FALSE(f.Picture2(0).visible());
        EXPECT_TRUE(f.Picture2(3).visible());
        driver.click(f.Command12);
    });
    choose(doc(1), "mnuPrefs");
    // Exactly one modal form was shown, which confirms that the document's menu item opened this
    // dialog and nothing besides.
    EXPECT_EQ(driver.modalsShown(), std::vector<std::string>{"OptionsFrm"});
}

} // namespace
} // namespace ardentine::testing
