// The splash and the main window with its command bar in real Qt windows (offscreen), written
// out as PNG files to look at: <build>/tessaly/screens/.
#include <gtest/gtest.h>
#include <filesystem>
#include "forms/qt/backend.h"
#include "forms/qt/commandbar_view.h"
#include "tessaly/app.h"
#include "tessaly/commandbar/customize.h"
#include "tessaly/core/modmain.h"
#include "tessaly/documents/filemanagement.h"
#include "tessaly/documents/frmeditor.h"
#include "tessaly/menus/frmtoolbarconfig.h"
#include "tessaly/tags/dialoghooks.h"
#include "tessaly/tests/fixture.h"
#include "tessaly/tests/qt_fixture.h"
#include "tessaly/ui/frmmain.h"
#include "tessaly/ui/frmsplash.h"

namespace tessaly::testing {
namespace {

class Screens : public QtTessalyTest {
protected:
    void check(const std::string& p) {
        ASSERT_TRUE(std::filesystem::exists(p)) << p;
        EXPECT_GT(std::filesystem::file_size(p), 1000u) << p;
    }
    bar::CommandBar& bar() { return app->frmMain().ActiveBar1; }
    // Opening a menu re-enables tools, and the bar may rebuild its menus under the grab: a second
    // try finds them settled.
    bool grabMenu(const std::string& band, const std::string& file) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            settle();
            if (forms::qt::grabWithMenuOpen(bar(), band, path(file))) return true;
        }
        return false;
    }
    void shoot(forms::Form& form, const std::string& file) {
        forms::qt::processEvents();
        ASSERT_TRUE(forms::qt::grab(form, path(file))) << file;
        check(path(file));
    }
};

TEST_F(Screens, Splash) {
    app->modMain.gsAppPath = app->services->programFolder + "/";
    ui::frmSplash& splash = app->frmSplash();
    splash.Show();
    shoot(splash, "tessaly-splash.png");
}

TEST_F(Screens, MainWindowWithItsCommandBar) {
    app->start();
    ui::frmMain& main = app->frmMain();
    ASSERT_TRUE(main.visible());
    main.move(0, 0, 12000, 7500);
    forms::qt::processEvents();
    // The bar has told the model the height it needs: the menu bar and at least one row of tools.
    EXPECT_GT(main.ActiveBar1.height(), 40 * 15);
    main.ActiveBar1.userEnterItem(main.ActiveBar1.tool("miBold"));
    shoot(main, "tessaly-main.png");
    EXPECT_EQ(main.lblStatus(0).caption(), "Inserts Bold Tag");

    ASSERT_TRUE(forms::qt::grabWithMenuOpen(main.ActiveBar1, "mnuFile", path("tessaly-menu-file.png")));
    check(path("tessaly-menu-file.png"));
    ASSERT_TRUE(forms::qt::grabWithMenuOpen(main.ActiveBar1, "mnuTags", path("tessaly-menu-tags.png")));
    check(path("tessaly-menu-tags.png"));

    // A change of the model shows at once in the view (a tool bar hidden, a caption changed).
    main.ActiveBar1.band("tbHotStuff").setVisible(false);
    main.ActiveBar1.tool("miNew").setCaption("&Brand New");
    forms::qt::processEvents();
    shoot(main, "tessaly-main-changed.png");

    // The bar's customising dialog, on the Tools tool bar with the Misc commands.
    auto& dialog = app->runtime->newForm<bar::CustomizeDialog>(*app->runtime, main.ActiveBar1);
    dialog.Show();
    dialog.cboBand.setListIndex(2);
    dialog.cboCategory.setListIndex(dialog.cboCategory.listCount() - 1);
    dialog.lstCommands.setListIndex(0);
    shoot(dialog, "tessaly-customize.png");
    dialog.Unload();
}

TEST_F(Screens, ThreeCascadedDocumentsAndTheWindowAndToolbarsMenus) {
    ui::frmMain& main = startInAWindow();
    const std::string folder = app->services->programFolder + "/";
    for (int i = 1; i <= 2; ++i) {
        std::string page = "<HTML>\r\n<HEAD>\r\n<TITLE>Page " + std::to_string(i) +
                           "</TITLE>\r\n</HEAD>\r\n<BODY>\r\n<P>Some text of page " + std::to_string(i) +
                           ".</P>\r\n</BODY>\r\n</HTML>\r\n";
        writeFile(folder + "page" + std::to_string(i) + ".htm", page);
        ASSERT_EQ(OpenFile(*app, folder + "page" + std::to_string(i) + ".htm"), 0);
        settle();
    }
    main.ProcessCommand("miNew");
    ui::frmEditor* doc = ActiveDocument(*app);
    ASSERT_NE(doc, nullptr);
    doc->txtEditor.setSelText("<P>A new page</P>");
    forms::qt::processEvents();
    shoot(main, "tessaly-documents.png");
    // The third window fills the room left after two steps.
    EXPECT_EQ(doc->height(), main.clientHeight() - 2 * CascadeStep(*app));
    EXPECT_EQ(main.lblStatus(1).caption().substr(0, 6), "LINE: ");

    ASSERT_TRUE(grabMenu("mnuWindow", "tessaly-menu-window.png"));
    check(path("tessaly-menu-window.png"));
    main.ActiveBar1.SaveLayout(folder + "Default.tb");
    main.ActiveBar1.SaveLayout(folder + "my.layout.tb");
    app->modMain.gsLastToolBarConfig = "Default";
    ASSERT_TRUE(grabMenu("mnuToolbars", "tessaly-menu-toolbars.png"));
    check(path("tessaly-menu-toolbars.png"));
    EXPECT_EQ(bar().band("mnuToolbars").toolCount(), 4);

    // A coloured page: tags blue, text black, in the editor font.
    app->modMain.gbHighlightTags = true;
    main.ProcessCommand("miRefreshTags");
    settle();
    shoot(main, "tessaly-coloured.png");
    EXPECT_EQ(ActiveDocument(*app)->txtEditor.model().formatAt(0).color, 0xFF0000);

    auto& dialog = app->runtime->newForm<ui::frmToolbarConfig>(*app);
    dialog.Show();
    shoot(dialog, "tessaly-toolbarconfig.png");
    // A wider dialog keeps its fixed size; the buttons are reached by Tab in order.
    EXPECT_EQ(dialog.width(), 4845);
    EXPECT_TRUE(dialog.cmdAction(0).isDefault());
    EXPECT_TRUE(dialog.cmdAction(1).isCancel());
    dialog.Unload();
    for (ui::frmEditor* w : DocumentWindows(*app)) {
        w->IsDirty = false;
        w->Unload();
    }
}

// Tags from the library and the badge in a coloured page, after the editor font was changed; the
// Tags menu with its tools on.
TEST_F(Screens, TagsFromTheLibraryInTheChosenEditorFont) {
    ui::frmMain& main = startInAWindow();
    app->modMain.gbHighlightTags = true;
    main.ProcessCommand("miNew");
    ui::frmEditor* doc = ActiveDocument(*app);
    ASSERT_NE(doc, nullptr);
    forms::RichTextBox& box = doc->txtEditor;
    app->modTags.fontDialog = [](App&, FontChoice& c, FontDialogUse) {
        c.pFontName = "DejaVu Sans Mono";
        c.pFontSize = 12;
        c.bCancel = false;
    };
    main.ProcessCommand("miEditorFont");
    main.ProcessCommand("miHeader1");
    box.setSelText("A page");
    box.setSelStart(static_cast<long long>(box.text().size()));
    box.setSelText("\r\nSome ");
    main.ProcessCommand("miBold");
    box.setSelText("bold");
    box.setSelStart(static_cast<long long>(box.text().size()));
    box.setSelText(" and ");
    main.ProcessCommand("miItalic");
    box.setSelText("slanted");
    box.setSelStart(static_cast<long long>(box.text().size()));
    box.setSelText(" words.\r\n");
    main.ProcessCommand("miTessaly");
    settle();
    shoot(main, "tessaly-tags.png");
    // A refresh colours the badge too.
    main.ProcessCommand("miRefreshTags");
    settle();
    shoot(main, "tessaly-tags-refreshed.png");
    EXPECT_EQ(box.text().substr(0, 17), "<H1>A page</H1>\r\n");
    EXPECT_EQ(box.model().formatAt(0).color, 0xFF0000);
    EXPECT_EQ(box.font().name, "DejaVu Sans Mono");
    ASSERT_TRUE(grabMenu("mnuTags", "tessaly-menu-tags.png"));
    check(path("tessaly-menu-tags.png"));
    EXPECT_TRUE(bar().tool("miBold").enabled());
    for (ui::frmEditor* w : DocumentWindows(*app)) {
        w->IsDirty = false;
        w->Unload();
    }
}

} // namespace
} // namespace tessaly::testing
