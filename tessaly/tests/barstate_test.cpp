// The command bar kept in step with the editor: recent files, the Toolbars and Window menus,
// tool groups, the Edit menu after a right click, layouts saved by name.
#include <gtest/gtest.h>
#include <filesystem>
#include "base/strings.h"
#include "tessaly/core/modmain.h"
#include "tessaly/menus/frmtoolbarconfig.h"
#include "tessaly/menus/modmenus.h"
#include "tessaly/tests/documents_fixture.h"

namespace tessaly {
namespace {

using testing::DocumentsTest;
using testing::writeFile;
namespace mb = forms::mb;
namespace fs = std::filesystem;

class BarStateTest : public DocumentsTest {
protected:
    // Numbers run from 1, so names(3, "g") gives g1.htm, g2.htm and g3.htm in that order.
    std::vector<std::string> names(int count, const std::string& stem = "f") {
        std::vector<std::string> paths;
        for (int i = 1; i <= count; ++i) paths.push_back(file(stem + std::to_string(i) + ".htm", "x"));
        return paths;
    }
};

TEST_F(BarStateTest, RecentFiles) {
    struct Case {
        const char* name;
        int max;
        int added;                  // files added, oldest first
        std::vector<int> kept;      // which of them stay, by number
    } cases[] = {
        {"below the maximum", 20, 3, {1, 2, 3}},
        {"maximum 3, a fourth drops the first", 3, 4, {2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one bar, so the list of the case before is emptied.
        bar().band("miRecentFiles").removeAll();
        app->modMain.giMaxRecentFiles = c.max;
        const auto paths = names(c.added);
        for (const std::string& p : paths) AddRecentFile(*app, p);
        std::vector<std::string> expected;
        // kept counts from 1: {2, 3, 4} picks paths[1] to paths[3].
        for (int k : c.kept) expected.push_back(paths[k - 1]);
        EXPECT_EQ(recentFiles(), expected);
    }
    // Another case of a path already there: not added, not moved.
    bar().band("miRecentFiles").removeAll();
    app->modMain.giMaxRecentFiles = 20;
    const auto three = names(3, "g");
    for (const std::string& p : three) AddRecentFile(*app, p);
    // Only the letter case differs, so the list must stay as three paths in their first order.
    AddRecentFile(*app, base::UCase(three[0]));
    EXPECT_EQ(recentFiles(), three);
}

// With ten files and a maximum of 4, files 7 to 10 stay, which is where begin() + 6 comes from.
TEST_F(BarStateTest, LoweringTheMaximumKeepsTheNewest) {
    app->modMain.giMaxRecentFiles = 10;
    const auto ten = names(10);
    for (const std::string& p : ten) AddRecentFile(*app, p);
    app->modMain.giMaxRecentFiles = 4;
    SetMaxRecentFiles(*app, 4);
    EXPECT_EQ(recentFiles(), (std::vector<std::string>(ten.begin() + 6, ten.end())));
    // The settings are renumbered along with the menu: entry 1 is now the seventh file.
    EXPECT_EQ(setting("Recent Files", "RecentFile1"), ten[6]);
}

TEST_F(BarStateTest, ADeletedRecentFileEndsTheList) {
    const auto five = names(5);
    // Written straight to the settings, so FillRecentFilesMenu has to build the menu from them.
    for (int i = 0; i < 5; ++i) put("Recent Files", "RecentFile" + std::to_string(i + 1), five[i]);
    fs::remove(five[1]);
    FillRecentFilesMenu(*app);
    // The second file is gone, so filling stops there and files 3 to 5 do not show although they
    // exist; the settings checked below are kept all the same.
    EXPECT_EQ(recentFiles(), std::vector<std::string>{five[0]});
    EXPECT_EQ(setting("Recent Files", "RecentFile3"), five[2]);
    EXPECT_EQ(setting("Recent Files", "RecentFile5"), five[4]);
}

TEST_F(BarStateTest, TheToolbarsMenuListsLayoutsAndChecksTheCurrentOne) {
    bar().SaveLayout(programFolder() + "Default.tb");
    // A layout of its own, told apart by a caption.
    bar().tool("miNew").setCaption("&Fresh");
    bar().SaveLayout(programFolder() + "my.layout.tb");
    // Put back, so that only loading the second layout can bring "&Fresh" again.
    bar().tool("miNew").setCaption("&New");
    app->modMain.gsLastToolBarConfig = "Default";
    bar().userOpenBand(bar().band("mnuToolbars"));
    bar::Band& band = bar().band("mnuToolbars");
    // Two fixed tools and one for each of the two saved layouts.
    ASSERT_EQ(band.toolCount(), 4);
    EXPECT_EQ(band.tool(0).name(), "miCustomize");
    EXPECT_EQ(band.tool(1).name(), "miToolbarSave");
    EXPECT_EQ(band.tool(2).caption(), "Default");
    // The caption ends at the first dot of "my.layout", while gsLastToolBarConfig below gets the
    // full name.
    EXPECT_EQ(band.tool(3).caption(), "my");
    EXPECT_EQ(band.tool(2).name(), "miToolbarConfig1");
    EXPECT_EQ(band.tool(2).id(), 30002);
    EXPECT_TRUE(band.tool(2).checked());
    EXPECT_FALSE(band.tool(3).checked());
    EXPECT_TRUE(band.tool(2).beginGroup());
    // Choosing "my" loads the file it came from.
    EXPECT_TRUE(bar().userClickTool(band.tool(3), &band));
    EXPECT_EQ(bar().tool("miNew").caption(), "&Fresh");
    EXPECT_EQ(app->modMain.gsLastToolBarConfig, "my.layout");
    // Opening the band again refreshes the check marks before they are read.
    bar().userOpenBand(bar().band("mnuToolbars"));
    EXPECT_TRUE(bar().band("mnuToolbars").tool(3).checked());
    EXPECT_TRUE(user().messages().empty());
}

TEST_F(BarStateTest, TheWindowMenuListsTheDocumentsInTheOrderTheyOpened) {
    bar().userOpenBand(bar().band("mnuWindow"));
    // The three fixed tools alone; each document adds one after them, hence 6 further down and
    // index 3 for the first.
    EXPECT_EQ(bar().band("mnuWindow").toolCount(), 3);
    EXPECT_FALSE(bar().tool("miCascade").enabled());
    newDocument();
    newDocument();
    newDocument();
    bar().userOpenBand(bar().band("mnuWindow"));
    bar::Band& band = bar().band("mnuWindow");
    ASSERT_EQ(band.toolCount(), 6);
    EXPECT_EQ(band.tool(3).caption(), "&1 Tessaly:1");
    EXPECT_EQ(band.tool(4).caption(), "&2 Tessaly:2");
    EXPECT_EQ(band.tool(5).caption(), "&3 Tessaly:3");
    EXPECT_EQ(band.tool(5).name(), "miWList3");
    // Only the first document starts a group, which sets the list off from the fixed tools.
    EXPECT_TRUE(band.tool(3).beginGroup());
    EXPECT_FALSE(band.tool(4).beginGroup());
    EXPECT_TRUE(bar().tool("miCascade").enabled());
    EXPECT_TRUE(bar().tool("miWindowFloat").enabled());
}

TEST_F(BarStateTest, ToolGroupsFollowTheEditor) {
    // The tag tools are looked at only through "miAniIcons".
    bar().tool("miFonts").setEnabled(true);
    EnableTagTools(*app, false);
    // miFonts was switched on by hand and the call leaves it so, because miAniIcons already
    // matched what was asked.
    EXPECT_TRUE(bar().tool("miFonts").enabled());
    EXPECT_FALSE(bar().tool("miAniIcons").enabled());

    // No document: opening the Edit menu disables every edit tool.
    bar().userOpenBand(bar().band("mnuEdit"));
    // With no document even tools that need no selection, such as Paste and Select All, must be
    // off.
    for (const char* n : {"miUndo", "miCut", "miCopy", "miPaste", "miDelete", "miSelectAll", "miConvertUCASE",
                          "miConvertLCASE", "miConvertPCASE"})
        EXPECT_FALSE(bar().tool(n).enabled()) << n;
    EXPECT_EQ(bar().band("mnuEdit").tool(0).name(), "miUndo");

    // With a document the selection decides; a right click puts "miLinks" first from then on.
    ui::frmEditor& doc = newDocument();
    // The typed text is what gives miUndo something to undo.
    user().type(doc.txtEditor, "abc");
    bar().userOpenBand(bar().band("mnuEdit"));
    EXPECT_TRUE(bar().tool("miPaste").enabled());
    EXPECT_TRUE(bar().tool("miUndo").enabled());
    // No text is selected yet, so Cut stays off; selecting two characters below turns it on.
    EXPECT_FALSE(bar().tool("miCut").enabled());
    user().selectText(doc.txtEditor, 0, 2);
    bar().userOpenBand(bar().band("mnuEdit"));
    EXPECT_TRUE(bar().tool("miCut").enabled());
    // Answers the popup of the right click in advance, with nothing chosen.
    bar().answerPopup(std::nullopt);
    // Button 2 is the right one.
    doc.txtEditor.onMouseDown(2, 0, 0, 0);
    bar().userOpenBand(bar().band("mnuEdit"));
    EXPECT_EQ(bar().band("mnuEdit").tool(0).name(), "miLinks");
    EXPECT_TRUE(bar().band("mnuEdit").tool(1).beginGroup());

    // Script tools: the CGI list is not there, so only "miScriptInsert" may come on.
    EnableScriptTools(*app, true);
    EXPECT_FALSE(bar().tool("miNewCGIForm").enabled());
    EXPECT_TRUE(bar().tool("miBold").enabled());
    EXPECT_TRUE(bar().tool("miFonts").enabled());
}

TEST_F(BarStateTest, SavingALayoutByName) {
    struct Case {
        const char* name;
        std::string typed;
        bool saved;
        std::string file;
    } cases[] = {
        {"a name with blanks around", "  Work  ", true, "Work.tb"},
        {"a folder that does not exist", "no/such", false, ""},
    };
    // Empty at first, so the dialog proposes "Default"; in the second case it proposes "Work" from
    // the first.
    app->modMain.gsLastToolBarConfig = "";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = app->modMain.gsLastToolBarConfig;
        // Set before the command runs, since the dialog is modal and this handler acts as the user
        // while it is open.
        user().onModal<ui::frmToolbarConfig>([&](ui::frmToolbarConfig& dlg) {
            EXPECT_EQ(dlg.caption(), "Toolbar and Menu Configuration");
            EXPECT_EQ(dlg.txtToolFile.text(), before.empty() ? "Default" : before);
            dlg.txtToolFile.setText(c.typed);
            user().click(dlg.cmdAction(0));
        });
        // Only the failing save brings up a message box.
        if (!c.saved) user().answerMsgBox(mb::OK);
        bar().userChoose("mnuToolbars", "miToolbarSave");
        if (c.saved) {
            EXPECT_TRUE(fs::exists(programFolder() + c.file));
            EXPECT_EQ(app->modMain.gsLastToolBarConfig, "Work");
        } else {
            ASSERT_FALSE(user().messages().empty());
            EXPECT_EQ(user().messages().back().prompt, "Error saving toolbar");
            EXPECT_EQ(user().messages().back().title, "Tessaly");
            // A failed save leaves the current layout name as it was.
            EXPECT_EQ(app->modMain.gsLastToolBarConfig, before);
        }
    }
    // Cancel saves nothing.
    user().onModal<ui::frmToolbarConfig>([&](ui::frmToolbarConfig& dlg) { user().click(dlg.cmdAction(1)); });
    bar().userChoose("mnuToolbars", "miToolbarSave");
    EXPECT_FALSE(fs::exists(programFolder() + "Default.tb"));
}

TEST_F(BarStateTest, TheFontComboAndListHoldTheInstalledFamilies) {
    // Known names in place of the machine's own fonts, so the expected lists are fixed.
    app->services->fonts->setFamilies({"Serif One", "Mono Two"});
    FillFontList(*app, main->lstFonts);
    // One call fills both the combo on the bar and the list box passed in.
    EXPECT_EQ(bar().tool("miFonts").list(), (std::vector<std::string>{"Serif One", "Mono Two"}));
    EXPECT_EQ(main->lstFonts.listCount(), 2);
    EXPECT_EQ(bar().tool("miFonts").listIndex(), 0);
}

} // namespace
} // namespace tessaly
