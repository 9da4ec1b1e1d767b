// Edit Tag in real Qt windows (offscreen): "&Edit Tag..." chosen with the caret in an IMG tag and
// in a link, each dialog grabbed while it is shown modally as Edit Tag filled it; Escape cancels
// Insert HyperLink and Enter in Insert Image writes the tag back. The pictures go to
// $ARDENTINE_SCREENSHOTS, else "screenshots" in the folder the test starts in.
#include "qt_dialog_fixture.h"

#include <QTest>
#include <QTimer>
#include <fstream>
#include "ardentine/editor/documentfiles.h"
#include "ardentine/editor/form2.h"
#include "ardentine/tagdialogs/hyperlink.h"
#include "ardentine/tagdialogs/linkgraph.h"

namespace ardentine::testing {
namespace {

namespace fs = std::filesystem;

TEST(QtEditTagScreenshot, InsertImageAndInsertHyperlinkAsEditTagFillsThem) {
    QtDialogPictures pictures("edittag");
    const std::string image = "<IMG SRC=\"images/logo.gif\" ALT=\"Our logo\" WIDTH=120 HEIGHT=60 ALIGN=LEFT BORDER=0>";
    const std::string link = "<A HREF=\"news.htm\" TARGET=\"_top\">Latest news</A>";
    const std::string text = "<P>" + image + "</P>\r\n<P>" + link + "</P>\r\n";
    const std::string page = (pictures.tmp / "site" / "index.htm").string();
    std::ofstream(page, std::ios::binary) << text;
    pictures.services->settings->SaveSetting("Ardentine", "Miscellaneous", "StartNewDoc", "0");
    App& app = pictures.start();
    OpenDocument(app, page);
    forms::qt::processEvents();
    ui::Form2& doc = *app.documentWindows.document(1);
    forms::RichTextBox& editor = doc.RichTextBox1;
    // The dialog as it is shown: every caption fits, and its picture.
    auto picture = [&](forms::Form& dialog, const std::string& name) {
        EXPECT_EQ(forms::qt::clippedCaptions(dialog), std::vector<std::string>{}) << name;
        const std::string path = (pictures.shots / name).string();
        EXPECT_TRUE(forms::qt::grab(dialog, path)) << name;
        EXPECT_GT(fs::file_size(path), 1000u) << name;
    };

    // Insert Image as Edit Tag shows it; Enter in its ALT box confirms.
    bool imageShown = false;
    QTimer::singleShot(200, [&] {
        ui::LinkGraph* d = app.LinkGraph.ifLoaded();
        if (!d) return;
        imageShown = true;
        EXPECT_EQ(d->GraphText.text(), "images/logo.gif");
        EXPECT_EQ(d->Combo1.text(), "Left");
        picture(*d, "ardentine-edittag-image.png");
        QWidget* alt = findWidget("LinkGraph", "Alt");
        EXPECT_NE(alt, nullptr);
        if (alt) {
            EXPECT_EQ(alt->accessibleName().toStdString(), "Enter ALTernative text to replace image in text browsers:");
            alt->setFocus();
            QTest::keyClick(alt, Qt::Key_Return);
        }
        if (app.LinkGraph.loaded()) {
            ADD_FAILURE() << "Enter left Insert Image open";
            app.LinkGraph.ifLoaded()->CANCELBUT.userClick();
        }
    });
    editor.setSelStart(static_cast<long long>(text.find("ALT")));
    doc.Activate();
    doc.mnuEditTag.userChoose();
    forms::qt::processEvents();
    EXPECT_TRUE(imageShown);
    EXPECT_EQ(editor.text(), "<P><IMG SRC=\"images/logo.gif\" ALT=\"Our logo\" ALIGN=Left WIDTH=120 HEIGHT=60 BORDER=0></P>\r\n<P>" +
                                 link + "</P>\r\n");
    EXPECT_EQ(app.tagCommands.EditTagMode, 0);

    // Insert HyperLink as Edit Tag shows it; Escape cancels and the element stays selected.
    bool linkShown = false;
    QTimer::singleShot(200, [&] {
        ui::LINKTEXT* d = app.LINKTEXT.ifLoaded();
        if (!d) return;
        linkShown = true;
        EXPECT_EQ(d->LText1.text(), "Latest news");
        EXPECT_EQ(d->httpsite.text(), "news.htm");
        EXPECT_EQ(d->Combo1.text(), "_top");
        picture(*d, "ardentine-edittag-hyperlink.png");
        QWidget* box = findWidget("LINKTEXT", "LText1");
        EXPECT_NE(box, nullptr);
        if (box) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Escape);
        }
        // Never left waiting on a dialog that stayed open.
        if (app.LINKTEXT.loaded()) {
            ADD_FAILURE() << "Escape left Insert HyperLink open";
            app.LINKTEXT.ifLoaded()->Command2.userClick();
        }
    });
    const std::string now = editor.text();
    const std::size_t at = now.find("Latest");
    editor.setSelStart(static_cast<long long>(at));
    doc.Activate();
    doc.mnuEditTag.userChoose();
    forms::qt::processEvents();
    EXPECT_TRUE(linkShown);
    EXPECT_FALSE(app.LINKTEXT.loaded());
    EXPECT_EQ(editor.text(), now);
    EXPECT_EQ(editor.selStart(), now.find("<A HREF"));
    EXPECT_EQ(editor.selLength(), link.size());
    EXPECT_EQ(app.tagCommands.EditTagMode, 0);
    // Closed without the save question.
    app.documentWindows.state(1).IsModified = 0;
}

} // namespace
} // namespace ardentine::testing
