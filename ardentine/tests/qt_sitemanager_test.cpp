// The link checker in real Qt windows (offscreen): a page checked in single-page mode, the site
// manager with a page clicked, Quick View, the three layouts of the file dialog and the file
// panel's pop-up, each grabbed to a picture for a person to look at.
#include <gtest/gtest.h>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QTreeWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include "ardentine/app.h"
#include "ardentine/editor/filefunct.h"
#include "ardentine/editor/form2.h"
#include "ardentine/editor/mdiform1.h"
#include "ardentine/sitemanager/fileprops.h"
#include "ardentine/sitemanager/sitemngr.h"
#include "forms/qt/backend.h"
#include "qt_helpers.h"
#include "scripted_backend.h"

namespace ardentine::testing {
namespace {

namespace fs = std::filesystem;

// Builds a small site on disk with known good and broken links, then drives the link checker over
// it and compares both the form's controls and the real Qt widgets with what the site holds. The
// same site then serves the file properties, Quick View, file dialog and pop-up pictures.
// resultList finds the checker's list among the open windows and is called again after each new
// check. The scripted user's record of questions runs through the whole test, so its count is
// checked once more at the end.
QTreeWidget* resultList() {
    // Goes by the window title as well as the object name, so a ListView1 in some other window is
    // passed over. The result is null when no such window is open, which is why callers assert on
    // it first.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* t = top->findChild<QTreeWidget*>("ListView1"); t && t->window()->windowTitle().startsWith("Site Brannock"))
            return t;
    return nullptr;
}

// Single-page and full mode are both reached through app.SiteMngr, so the first form is unloaded
// before the second is opened. References and widget pointers taken from the first must not be
// used after that.
TEST(QtSiteManagerTest, TheLinkCheckerItsDialogsAndThePanelPopUpInRealWindows) {
    const fs::path shots = screenshotFolder();
    fs::create_directories(shots);
    const auto tmp = fs::temp_directory_path() / ("ardentine-qt-site-" + std::to_string(::getpid()));
    fs::remove_all(tmp);
    fs::create_directories(tmp / "site" / "img");
    const std::string site = (tmp / "site").string();
    std::ofstream(site + "/about.htm") << "<TITLE>About the club</TITLE>";
    std::ofstream(site + "/img/logo.gif") << "GIF89a logo";
    std::ofstream(site + "/form.cgi") << "#!/bin/sh";
    // The page makes ten references. about.htm, form.cgi and img/logo.gif (used twice) exist, and
    // the http and mailto links lead outside the site. That leaves four that point at nothing:
    // img/paper.gif, news.htm, vote.cgi and img/roses.jpg. The row counts below, 10 and 4, come
    // from this text, so a change here changes them too.
    std::ofstream(site + "/index.htm")
        << "<HTML><HEAD><TITLE>Garden Club</TITLE></HEAD>\r\n<BODY BACKGROUND=\"img/paper.gif\">\r\n"
           "<A HREF=\"about.htm\">About</A> <A HREF=\"news.htm\">News</A>\r\n"
           "<A HREF=\"http://example.org/\">Friends</A> <A HREF=\"mailto:club@example.org\">Mail</A>\r\n"
           "<A HREF=\"form.cgi?join=1\">Join</A> <A HREF=\"vote.cgi\">Vote</A> <A HREF=\"img/logo.gif\">Logo</A>\r\n"
           "<IMG SRC=\"img/logo.gif\"> <IMG SRC=\"img/roses.jpg\">\r\n</BODY></HTML>";

    static int argc = 1;
    static char name[] = "ardentine_qt_tests";
    static char* argv[] = {name, nullptr};
    auto scripted = std::make_unique<ScriptedBackend>(forms::qt::makeBackend(argc, argv));
    ScriptedBackend& user = *scripted;
    auto services = realWindowServices(tmp.string(), site);
    {
        App app(std::make_unique<forms::Runtime>(std::move(scripted)), std::move(services));
        app.start();
        forms::qt::processEvents();
        ui::MDIForm1& main = app.MDIForm1();

        // Single-page mode from the document window.
        OpenDocument(app, site + "/index.htm");
        forms::qt::processEvents();
        ui::Form2& page = *ActiveDocument(app);
        page.mnuVerifyLinks.userChoose();
        forms::qt::processEvents();
        // ifLoaded gives a pointer to a form that is already there, so the menu choice above must
        // have opened it by now.
        ui::SiteMngr& single = *app.SiteMngr.ifLoaded();
        EXPECT_TRUE(single.visible());
        QTreeWidget* rows = resultList();
        ASSERT_NE(rows, nullptr);
        // Compares the Qt widget with the control behind it, and stops on a mismatch because the
        // rows are used by index below.
        ASSERT_EQ(rows->topLevelItemCount(), single.ListView1.itemCount());
        // One row for each reference and not for each file: img/logo.gif counts twice, as a link
        // and as an image.
        EXPECT_EQ(rows->topLevelItemCount(), 10);
        // The first link comes first, although the BACKGROUND picture stands earlier in the page.
        // Column 2 holds the title read from about.htm itself.
        EXPECT_EQ(rows->topLevelItem(0)->text(0), "about.htm");
        EXPECT_EQ(rows->topLevelItem(0)->text(2), "About the club");
        for (int i = 0; i < rows->topLevelItemCount(); ++i) EXPECT_FALSE(rows->topLevelItem(i)->icon(0).isNull()) << i;
        EXPECT_EQ(rows->headerItem()->text(3), "Text Location");
        ASSERT_TRUE(forms::qt::grab(single, (shots / "ardentine-sitemanager-single.png").string()));
        single.Unload();
        forms::qt::processEvents();

        // Full mode with a page clicked.
        page.mnuSiteBrannock.userChoose();
        forms::qt::processEvents();
        ui::SiteMngr& full = *app.SiteMngr.ifLoaded();
        EXPECT_EQ(full.Dir1.path(), site);
        // Looks the page up by name, so the test does not depend on its place in the listing.
        for (int i = 0; i < full.File1.listCount(); ++i)
            if (full.File1.list(i) == "index.htm") full.File1.userSelect(i);
        forms::qt::processEvents();
        // Fetched again because the earlier pointer belonged to the list of the form that was
        // unloaded.
        rows = resultList();
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(rows->topLevelItemCount(), 10);
        EXPECT_EQ(full.Label4.caption(), "Garden Club");
        // The picture-only buttons are described by their tips for a screen reader.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowTitle().startsWith("Site Brannock"))
                if (auto* b = top->findChild<QWidget*>("SSCommand27")) EXPECT_EQ(b->accessibleDescription(), "Open Web page with Ardentine");
        // The tip of the editor button, after its timer.
        full.SSCommand27.onMouseMove(0, 0, 10, 10);
        // Waits up to 8 times 100 ms and leaves as soon as the tip shows. The inner loop keeps
        // processing events, since the form's own timer could not fire during a plain sleep.
        for (int i = 0; i < 8 && !full.txtToolTip2.visible(); ++i) {
            QTimer pause;
            pause.setSingleShot(true);
            pause.start(100);
            while (pause.isActive()) forms::qt::processEvents();
        }
        EXPECT_TRUE(full.txtToolTip2.visible());
        ASSERT_TRUE(forms::qt::grab(full, (shots / "ardentine-sitemanager-full.png").string()));
        full.Form_MouseMove(0, 0, 0, 0);

        // The whole-site check from the same page: its rows and end labels, then its message.
        user.answers = {forms::mb::OK};
        // The answer is queued before the click because the closing message comes up while the
        // check is being run.
        full.Command2.userClick();
        forms::qt::processEvents();
        rows = resultList();
        ASSERT_NE(rows, nullptr);
        // Unlike the single-page list, this one holds just the broken references: img/paper.gif,
        // news.htm, vote.cgi and img/roses.jpg.
        EXPECT_EQ(rows->topLevelItemCount(), 4);
        EXPECT_EQ(rows->headerItem()->text(2), "Error Location");
        EXPECT_EQ(full.Label4.caption(), "Finished! 4 Errors in Site");
        ASSERT_EQ(user.asked.size(), 1u);
        // rfind with position 0 can match only at the very start, so this tests the beginning of
        // the message and leaves the rest free.
        EXPECT_TRUE(user.asked[0].prompt.rfind("Web site analysis is complete.", 0) == 0);
        ASSERT_TRUE(forms::qt::grab(full, (shots / "ardentine-sitecheck.png").string()));

        // File Properties of a page and of an image, shown modeless here for their pictures.
        for (const char* file : {"index.htm", "img/logo.gif"}) {
            // The dialog is told its file through these shared fields and not by an argument, so
            // they must be set before Show.
            app.filePanel.SelectedFilePath = site + "/" + file;
            app.filePanel.SelectedFileName = file;
            app.FileProps().Show();
            forms::qt::processEvents();
            // Both names begin with i, so the second letter decides: "index.htm" gives "page" and
            // "img/logo.gif" gives "image".
            const std::string picture = std::string("ardentine-fileprops-") + (file[0] == 'i' && file[1] == 'n' ? "page" : "image") + ".png";
            ASSERT_TRUE(forms::qt::grab(app.FileProps(), (shots / picture).string()));
            app.FileProps().Unload();
            forms::qt::processEvents();
        }

        // Quick View, shown modeless here for its picture.
        app.filePanel.SiteCurrentFile = site + "/index.htm";
        app.siteManager.QuickViewText = "<HTML><HEAD><TITLE>Garden Club</TITLE></HEAD>\r\n<BODY>\r\n...";
        app.QuickView().Show();
        forms::qt::processEvents();
        EXPECT_EQ(app.QuickView().caption(), "Quick View  - " + site + "/index.htm");
        ASSERT_TRUE(forms::qt::grab(app.QuickView(), (shots / "ardentine-quickview.png").string()));
        app.QuickView().Unload();

        // The file dialog in its three layouts.
        for (const char* operation : {"Copy", "Move", "Rename"}) {
            for (int i = 0; i < main.File1.listCount(); ++i)
                if (main.File1.list(i) == "about.htm") main.File1.userSelect(i);
            // Set before Show, as the same form takes its layout from this word; it is unloaded
            // after each picture so that the next one starts afresh.
            app.filePanel.FileOperation = operation;
            app.FileFunct().Show();
            forms::qt::processEvents();
            ASSERT_TRUE(forms::qt::grab(app.FileFunct(), (shots / (std::string("ardentine-filefunct-") + operation + ".png")).string()));
            app.FileFunct().Unload();
            forms::qt::processEvents();
        }

        // The file panel's pop-up menu, grabbed while it is open, then dismissed.
        bool grabbed = false;
        // Has to be set up before the click: the menu holds up onMouseDown while it is open, so
        // only a timer can reach it. The lambda uses grabbed and shots by reference and must run
        // while they still exist.
        QTimer::singleShot(300, [&] {
            // Null when no pop-up is open or it is not a QMenu. Then grabbed stays false and the
            // check after the click fails.
            if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                grabbed = popup->grab().save(QString::fromStdString((shots / "ardentine-file-popup.png").string()));
                EXPECT_TRUE(popup->actions().size() >= 9);
                // Closing the menu lets onMouseDown return; without it the test would wait there
                // for good.
                popup->close();
            }
        });
        page.Activate();
        main.File1.onMouseDown(forms::mouse::Right, 0, 100, 100);
        forms::qt::processEvents();
        EXPECT_TRUE(grabbed);
        EXPECT_EQ(user.unexpected, 0);
        // Still one question in the whole run, the message that ended the site check.
        EXPECT_EQ(user.asked.size(), 1u);

        app.SiteMngr.ifLoaded()->Unload();
        main.mnuFileExit.userChoose();
        forms::qt::processEvents();
    }
    // Comes after the block, so the App and its windows are gone before their folder is.
    fs::remove_all(tmp);
}

} // namespace
} // namespace ardentine::testing
