// The settings table: what each key loads into its variable, from an empty store, from exact
// and inexact texts, from missing and from empty values.
#include "fixture.h"

#include <array>
#include <functional>
#include "base/paths.h"

namespace ardentine::testing {
namespace {

// One case of the table. A null value and an empty text are separate cases, because some keys load
// them differently. The reader turns the loaded setting into text, so strings, switches, colours
// and coordinates share one expected column.
struct Row {
    const char* section;
    const char* key;
    const char* value;     // nullptr: the key is missing
    std::function<std::string(const Settings&)> variable;
    std::string expected;
};

// Numbers and switches are compared as decimal text, so a switch that is on must read exactly "1".
std::string num(long long v) { return std::to_string(v); }

// Each row gets its own Session, so a default can be seen with its key unwritten and no row relies
// on an earlier one. Starting the session loads the settings, hence everything is stored before
// start() and read after it.
TEST(SettingsTableTest, EveryKeyLoadsByItsRule) {
    using S = const Settings&;
    // The rules differ by key. An empty FontName stays empty, while an empty HTMLTagFont falls
    // back to its default. Numbers are read from the front of the text: "12pt" gives 12, "blue"
    // and an empty FontSize give 0, yet an empty HTMLTagColor gives the default 3277055. A missing
    // WindowXSize is 5000, but a stored " 0" becomes 1024 * 15 = 15360.
    const std::vector<Row> rows = {
        // Defaults on an empty store.
        {"Font", "FontName", nullptr, [](S s) { return s.DocumentFontName; }, "MS Sans Serif"},
        {"Font", "FontSize", nullptr, [](S s) { return num(s.DocumentFontSize); }, "10"},
        {"Font", "HTMLTagFont", nullptr, [](S s) { return s.TagFontName; }, "MS Sans Serif"},
        // The starting folders: the home folder.
        {"Directory", "ImageDirectory", nullptr, [](S s) { return s.ImageFolder; }, base::addSlash(base::homeFolder())},
        {"Directory", "WorkingDirectory", nullptr, [](S s) { return s.WorkingFolder; }, base::addSlash(base::homeFolder())},
        {"Directory", "WorkingDirectory", "/", [](S s) { return s.WorkingFolder; }, "/"},
        {"Apps", "Browser", nullptr, [](S s) { return s.Browser1Path; }, "/"},
        {"Apps", "PrinterProgram", nullptr, [](S s) { return s.PrintProgramPath; }, "/"},
        {"Window", "LeftXCoord", nullptr, [](S s) { return num(s.WindowLeft); }, "0"},
        {"Window", "WindowXSize", nullptr, [](S s) { return num(s.WindowWidth); }, "5000"},
        {"Miscellaneous", "TipOfTheDay", nullptr, [](S s) { return num(s.TipOfTheDayOn); }, "1"},
        {"Miscellaneous", "TagCase", nullptr, [](S s) { return num(s.TagsUpperCase); }, "1"},
        {"Miscellaneous", "BlankNewDoc", nullptr, [](S s) { return num(s.BlankNewDocOn); }, "0"},
        {"Miscellaneous", "ShowPageProps", nullptr, [](S s) { return num(s.ShowPagePropsOn); }, "1"},
        {"Miscellaneous", "StartNewDoc", nullptr, [](S s) { return num(s.StartNewDocOn); }, "1"},
        {"Miscellaneous", "RTFCascaded", nullptr, [](S s) { return num(s.CascadeOpenedOn); }, "0"},
        {"Miscellaneous", "WordWrap", nullptr, [](S s) { return num(s.WordWrapOn); }, "1"},
        {"Miscellaneous", "BeginnerTableWizard", nullptr, [](S s) { return num(s.TableWizardOn); }, "1"},
        {"ColoredTags", "ColorTags", nullptr, [](S s) { return num(s.ColorTagsOn); }, "1"},
        {"ColoredTags", "HTMLTagColor", nullptr, [](S s) { return num(s.TagColor); }, "3277055"},
        {"ColoredTags", "TableTagColor", nullptr, [](S s) { return num(s.TableTagsColor); }, "2793472"},
        {"ColoredTags", "QuoteTagColor", nullptr, [](S s) { return num(s.QuotesColor); }, "16711680"},
        {"ColoredTags", "CommentTagColor", nullptr, [](S s) { return num(s.CommentsColor); }, "10526880"},
        {"ColoredTags", "CommentTagItalic", nullptr, [](S s) { return num(s.CommentsItalicOn); }, "1"},
        {"Menu", "MenuSystem", nullptr, [](S s) { return s.MenuLevel; }, ""},
        {"Menu", "HTML3Menu", nullptr, [](S s) { return s.MenuHtml3; }, "off"},
        {"Favorite URLs", "URL1", nullptr, [](S s) { return s.FavoriteUrls[1]; }, ""},
        // Comparisons are exact.
        {"Miscellaneous", "TagCase", "lower", [](S s) { return num(s.TagsUpperCase); }, "0"},
        {"Miscellaneous", "TagCase", "Lower", [](S s) { return num(s.TagsUpperCase); }, "0"},
        {"Miscellaneous", "TagCase", "UPPER", [](S s) { return num(s.TagsUpperCase); }, "0"},
        {"Miscellaneous", "TipOfTheDay", "On", [](S s) { return num(s.TipOfTheDayOn); }, "0"},
        {"Miscellaneous", "TipOfTheDay", "yes", [](S s) { return num(s.TipOfTheDayOn); }, "0"},
        {"Miscellaneous", "BlankNewDoc", "x", [](S s) { return num(s.BlankNewDocOn); }, "1"},
        {"Miscellaneous", "RTFCascaded", "1", [](S s) { return num(s.CascadeOpenedOn); }, "1"},
        // Empty is not missing.
        {"Miscellaneous", "TagCase", "", [](S s) { return num(s.TagsUpperCase); }, "1"},
        {"Miscellaneous", "StartNewDoc", "", [](S s) { return num(s.StartNewDocOn); }, "1"},
        {"Miscellaneous", "RTFCascaded", "", [](S s) { return num(s.CascadeOpenedOn); }, "0"},
        {"Miscellaneous", "BlankNewDoc", "", [](S s) { return num(s.BlankNewDocOn); }, "0"},
        {"ColoredTags", "HTMLTagColor", "", [](S s) { return num(s.TagColor); }, "3277055"},
        {"ColoredTags", "HTMLTagColor", "255", [](S s) { return num(s.TagColor); }, "255"},
        {"ColoredTags", "QuoteTagColor", "blue", [](S s) { return num(s.QuotesColor); }, "0"},
        {"Font", "HTMLTagFont", "", [](S s) { return s.TagFontName; }, "MS Sans Serif"},
        {"Font", "FontName", "", [](S s) { return s.DocumentFontName; }, ""},
        {"Font", "FontSize", "12pt", [](S s) { return num(s.DocumentFontSize); }, "12"},
        {"Font", "FontSize", "", [](S s) { return num(s.DocumentFontSize); }, "0"},
        {"Window", "WindowXSize", " 0", [](S s) { return num(s.WindowWidth); }, num(1024 * 15)},
        {"Window", "LeftXCoord", "-60", [](S s) { return num(s.WindowLeft); }, "-60"},
        {"Window", "LeftYCoord", " 40000", [](S s) { return num(s.WindowTop); }, "40000"},
        {"Menu", "MenuSystem", "Custom", [](S s) { return s.MenuLevel; }, "Custom"},
        {"Menu", "HTML3Menu", "", [](S s) { return s.MenuHtml3; }, ""},
        {"Toolbox", "ButtonInsText4", "<FONT COLOR=Red>", [](S s) { return s.CustomButtonStartTags[4]; },
         "<FONT COLOR=Red>"},
        {"Toolbox", "ButtonIns2Text8", "</FONT>", [](S s) { return s.CustomButtonEndTags[8]; }, "</FONT>"},
        {"Favorite URLs", "URL15", "http://example.org/", [](S s) { return s.FavoriteUrls[15]; },
         "http://example.org/"},
    };
    for (const Row& r : rows) {
        // Names the row in a failure, with quotes around a stored value, so that an empty one can
        // be told from a missing one.
        SCOPED_TRACE(std::string(r.section) + "/" + r.key + " = " + (r.value ? "\"" + std::string(r.value) + "\"" : "missing"));
        Session s;
        // Quiet start-up, except for the key under test.
        const std::vector<std::array<const char*, 3>> quiet = {
            {"Miscellaneous", "MainMenuBox", "off"}, {"Miscellaneous", "TipOfTheDay", "off"},
            {"Miscellaneous", "StartNewDoc", "0"}, {"Directory", "WorkingDirectory", "/"},
            {"Directory", "ImageDirectory", "/"}};
        // The key under test is left out here, otherwise the missing-key row of TipOfTheDay would
        // load the quiet "off" and give 0 instead of 1. The comparison is by key alone, which
        // works while no two sections in the table share a key name.
        for (auto& q : quiet)
            if (std::string(q[1]) != r.key) s.store(q[0], q[1], q[2]);
        // A null value writes nothing, so the key stays missing; an empty text is written as a
        // present but empty value.
        if (r.value) s.store(r.section, r.key, r.value);
        // With the tip on, start() opens the modal tip window, so the handler that clicks it away
        // has to be registered beforehand. Of the TipOfTheDay rows, just the missing-key one
        // expects "1"; "On" and "yes" load as 0 and need no handler.
        if (std::string(r.key) == "TipOfTheDay" && r.expected == "1")
            s.driver.onModal<ui::DailyTip>([&](ui::DailyTip& tip) { s.driver.click(tip.Command1); });
        s.start();
        EXPECT_EQ(r.variable(s.app->settings), r.expected);
        EXPECT_TRUE(s.driver.messages().empty());
    }
}

// The menu switches are read when MenuSystem is exactly "custom". With "Custom" the stored "on"
// values are ignored and the variables stay empty.
TEST(SettingsTableTest, TheCustomSwitchesLoadOnlyAtTheExactCustomLevel) {
    for (const char* level : {"custom", "Custom"}) {
        SCOPED_TRACE(level);
        Session s;
        s.quiet();
        s.store("Menu", "MenuSystem", level);
        s.store("Menu", "StructMenu", "on");
        s.store("Menu", "JavaMenu", "on");
        s.start();
        const bool exact = std::string(level) == "custom";
        EXPECT_EQ(s.app->settings.MenuStructure, exact ? "on" : "");
        EXPECT_EQ(s.app->settings.MenuJava, exact ? "on" : "");
        // Nothing is stored for this switch, so at the custom level it shows its default "off".
        // The empty text at the other level tells a switch that was not loaded from one that was
        // loaded as off.
        EXPECT_EQ(s.app->settings.MenuForms, exact ? "off" : "");
    }
}

// With both folders empty, the working folder is reported and the image folder is not, so one
// message is expected either way. The image message appears once the working folder is set.
TEST(SettingsTableTest, EmptyFoldersAreReportedOnceEach) {
    struct Case { const char* working; const char* image; const char* message; };
    for (Case c : {Case{"", "", "Working Directory statements not found in INI file."},
                   Case{"/", "", "Image Directory statements not found in INI file."}}) {
        Session s;
        s.store("Miscellaneous", "MainMenuBox", "off");
        s.store("Miscellaneous", "TipOfTheDay", "off");
        s.store("Miscellaneous", "StartNewDoc", "0");
        s.store("Directory", "WorkingDirectory", c.working);
        s.store("Directory", "ImageDirectory", c.image);
        s.driver.answerMsgBox(mb::OK);
        s.start();
        ASSERT_EQ(s.driver.messages().size(), 1u);
        EXPECT_EQ(s.driver.messages()[0].prompt, c.message);
        EXPECT_EQ(s.driver.messages()[0].title, "Ardentine 97");
    }
}

TEST(SettingsTableTest, CustomButtonsTakeTheirCaptionsAndWindowOneItsFont) {
    Session s;
    s.quiet();
    s.store("Toolbox", "ButtonText4", "Red");
    s.store("Toolbox", "ButtonText8", "Last");
    s.store("Font", "FontName", "DejaVu Sans");
    s.store("Font", "FontSize", "12");
    s.start();
    // Window button 0 takes the caption of stored button 4, and window button 4 that of stored
    // button 8: the stored number is the index plus 4.
    EXPECT_EQ(s.app->MDIForm1().Command1(0).caption(), "Red");
    EXPECT_EQ(s.app->MDIForm1().Command1(4).caption(), "Last");
    auto& editor = s.doc(1).RichTextBox1;
    EXPECT_EQ(editor.selFontName(), "DejaVu Sans");
    EXPECT_EQ(editor.selFontSize(), 12);
    EXPECT_FALSE(editor.selBold());
}

// What the commands of the main window write, and what nothing writes.
TEST(SettingsTableTest, OnlyTheOwningCommandsWrite) {
    Session s;
    s.quiet();
    s.store("Miscellaneous", "StartNewDoc", "0");
    s.store("Miscellaneous", "DailyTipNumber", "7");
    s.start();
    // Leaving through the menu command is what writes the window's place, so the stored values are
    // read after it.
    s.driver.chooseMenu(s.app->MDIForm1(), "mnuFileExit");
    // The first start's place and size: centred on the 1024 x 768 screen, as wide as the bars,
    // three quarters of the screen high.
    EXPECT_EQ(s.stored("Window", "LeftXCoord"), " 1920");
    // At 15 units a pixel the size is 768 by 576 pixels, or 11520 by 8640 units. The centred place
    // is (15360 - 11520) / 2 = 1920 from the left and (11520 - 8640) / 2 = 1440 from the top. The
    // leading space stands where a minus sign would, and the loader accepts it.
    EXPECT_EQ(s.stored("Window", "LeftYCoord"), " 1440");
    EXPECT_EQ(s.stored("Window", "WindowXSize"), " 11520");
    EXPECT_EQ(s.stored("Window", "WindowYSize"), " 8640");
    // The tip is off: its number is not touched; nothing else is written at the end.
    EXPECT_EQ(s.stored("Miscellaneous", "DailyTipNumber"), "7");
    // stored() gives "<missing>" for an absent key, so this shows that a default that was loaded
    // is not written back.
    EXPECT_EQ(s.stored("Miscellaneous", "TagCase"), "<missing>");
    EXPECT_EQ(s.stored("Font", "FontName"), "<missing>");
}

} // namespace
} // namespace ardentine::testing
