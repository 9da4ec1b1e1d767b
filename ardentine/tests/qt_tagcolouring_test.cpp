// Tag colouring in the real editor window (Qt backend, offscreen): "Refresh Tag Colors" on an
// opened page keeps the text, leaves the colours in the model the view shows, and the window
// renders. The picture is kept when ARDENTINE_GRAB_DIR names a folder, to look at.
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include "ardentine/app.h"
#include "ardentine/editor/form2.h"
#include "ardentine/editor/mdiform1.h"
#include "ardentine/editor/tagcolouring.h"
#include "ardentine/editor/tagcommands.h"
#include "forms/qt/backend.h"
#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace ardentine {
namespace {

namespace fs = std::filesystem;

// Gives each App in these tests its own runtime. Qt's application object takes argc by reference
// and needs argc and argv to stay valid for as long as it lives, so all three are static and
// outlive this call.
std::unique_ptr<forms::Runtime> qtRuntime() {
    static int argc = 1;
    static char arg0[] = "ardentine_qt_tests";
    static char* argv[] = {arg0, nullptr};
    // The last argument, 0, keeps a QT_QPA_PLATFORM that is already set, so a run can still choose
    // another platform. Qt reads the variable when its application object is built, so this has to
    // come before makeBackend.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return std::make_unique<forms::Runtime>(forms::qt::makeBackend(argc, argv));
}

// Services over `tmp` that start the program with no start-up windows and `tmp`/docs to work in.
std::unique_ptr<platform::Services> quietServices(const fs::path& tmp) {
    auto services = platform::Services::forTesting(tmp.string(), ARDENTINE_DATA_DIR);
    for (const char* key : {"MainMenuBox", "TipOfTheDay"})
        services->settings->SaveSetting("Ardentine", "Miscellaneous", key, "off");
    services->settings->SaveSetting("Ardentine", "Miscellaneous", "StartNewDoc", "0");
    services->settings->SaveSetting("Ardentine", "Directory", "WorkingDirectory", (tmp / "docs").string());
    return services;
}

TEST(QtTagColouring, RefreshColoursThePageInTheEditorWindow) {
    // The process id keeps the folders of parallel runs apart. An earlier run that stopped before
    // its own clean-up may have left a folder of the same name, hence the removal first.
    const fs::path tmp = fs::temp_directory_path() / ("ardentine-qt-colour-" + std::to_string(::getpid()));
    fs::remove_all(tmp);
    fs::create_directories(tmp / "docs");
    // The text is kept in a string with explicit \r\n and written in binary mode, so the file
    // matches it byte for byte. The comparison of the box with the page, and each offset taken
    // with page.find, depend on that.
    const std::string page = "<HTML>\r\n<HEAD>\r\n<TITLE>Colours</TITLE>\r\n</HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\">\r\n"
                             "<!-- a comment line -->\r\n<P ALIGN=\"center\">Some <B>bold</B> text.</P>\r\n"
                             "<TABLE BORDER=\"1\"><TR><TD>cell</TD></TR></TABLE>\r\n</BODY>\r\n</HTML>";
    const fs::path file = tmp / "docs" / "colours.htm";
    std::ofstream(file, std::ios::binary) << page;

    {
        // App lives in an inner block so that it is destroyed before the folder it works in is
        // deleted.
        App app(qtRuntime(), quietServices(tmp), {file.string()});
        app.start();
        forms::qt::processEvents();
        ui::Form2* doc = ActiveDocument(app);
        ASSERT_NE(doc, nullptr);
        auto& box = doc->RichTextBox1;
        // Plain first, then the menu's refresh, as the user turns colouring on again.
        app.settings.ColorTagsOn = 0;
        // With ColorTagsOn at 0 this call has to leave the first character at colour 0. Without
        // this baseline, the colour checks below could pass on colours left from opening the file.
        ColorizeTags(app);
        forms::qt::processEvents();
        EXPECT_EQ(box.model().formatAt(0).color, 0);
        app.settings.ColorTagsOn = 1;
        // "<HTML>" and its line end take offsets 0 to 7, so 10 puts the caret inside the "<HEAD>"
        // tag, after "<H". The refresh has to bring it back there.
        box.setSelStart(10);
        doc->mnuColorize.userChoose();
        forms::qt::processEvents();
        EXPECT_EQ(box.text(), page);
        EXPECT_EQ(box.selStart(), 10u);
        EXPECT_TRUE(box.visible());
        // Each offset stands for one kind of text: 0 is the "<" of the first tag, the next is the
        // opening quote of an attribute value, then a table tag. The comment line is checked for
        // italics, not for a colour.
        EXPECT_EQ(box.model().formatAt(0).color, app.settings.TagColor);
        EXPECT_EQ(box.model().formatAt(page.find("\"center\"")).color, app.settings.QuotesColor);
        EXPECT_EQ(box.model().formatAt(page.find("<TD>")).color, app.settings.TableTagsColor);
        EXPECT_TRUE(box.model().formatAt(page.find("a comment")).italic);
        EXPECT_EQ(app.MDIForm1().Panel3D2.caption(), "Press F1 for help");

        const char* keep = std::getenv("ARDENTINE_GRAB_DIR");
        // Without ARDENTINE_GRAB_DIR the picture lands in tmp and goes with it at the end of the
        // test.
        const fs::path png = (keep ? fs::path(keep) : tmp) / "tag-colours.png";
        ASSERT_TRUE(forms::qt::grab(app.MDIForm1(), png.string()));
        EXPECT_GT(fs::file_size(png), 1000u);
        doc->Unload();
        app.MDIForm1().Unload();
        forms::qt::processEvents();
    }
    forms::qt::processEvents();
    fs::remove_all(tmp);
}

// A coloured page of 10 MB: wherever the user scrolls (the middle, the end), the window draws the
// model's colours there. Pictures kept as above.
TEST(QtTagColouring, ABigPageShowsItsColoursWhereverTheUserScrolls) {
    const fs::path tmp = fs::temp_directory_path() / ("ardentine-qt-bigpage-" + std::to_string(::getpid()));
    fs::remove_all(tmp);
    fs::create_directories(tmp / "docs");
    std::string page = "<HTML>\r\n<BODY>\r\n<TABLE BORDER=\"1\">\r\n";
    // 10u << 20 is 10,485,760 bytes. The loop stops at the first row that reaches this, so the
    // finished page is slightly larger.
    for (int row = 0; page.size() < (10u << 20); ++row)
        page += "<TR><TD>cell " + std::to_string(row) + "</TD></TR> and <B>bold</B> words of the row\r\n";
    page += "</TABLE>\r\n</BODY>\r\n</HTML>";
    const fs::path file = tmp / "docs" / "big.htm";
    std::ofstream(file, std::ios::binary) << page;

    auto services = quietServices(tmp);
    services->settings->SaveSetting("Ardentine", "Window", "WindowXSize", " 15000");
    services->settings->SaveSetting("Ardentine", "Window", "WindowYSize", " 10500");
    {
        App app(qtRuntime(), std::move(services), {file.string()});
        app.start();
        forms::qt::processEvents();
        ui::Form2* doc = ActiveDocument(app);
        ASSERT_NE(doc, nullptr);
        // Equal text comes first, because an offset found in page is valid in the box only if both
        // hold the same characters. The model's colour is checked next, so that a later pixel
        // failure points to the drawing and not to the colouring.
        ASSERT_EQ(doc->RichTextBox1.text(), page);
        ASSERT_EQ(doc->RichTextBox1.model().formatAt(page.find("<TD>")).color, app.settings.TableTagsColor);
        QPlainTextEdit* edit = nullptr;
        // The editor widget is reached through Qt's object names: findChildren searches the whole
        // tree below each top-level window for that name.
        for (QWidget* top : QApplication::topLevelWidgets())
            for (auto* e : top->findChildren<QPlainTextEdit*>("RichTextBox1")) edit = e;
        ASSERT_NE(edit, nullptr);
        const forms::Color c = app.settings.TableTagsColor;
        // forms::Color keeps red in the lowest byte, then green, then blue: 0x0000FF becomes
        // QColor(255, 0, 0).
        const QColor table(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
        // Counts the pixels in the visible part of the editor that are close to the wanted colour.
        // Pending events run first, so a scroll made just before is in the picture.
        auto pixelsOf = [&](const QColor& want) {
            forms::qt::processEvents();
            const QImage img = edit->viewport()->grab().toImage();
            int n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const QColor p = img.pixelColor(x, y);
                    // Smoothed glyph edges blend with the background, so an exact match would miss
                    // many pixels. Each channel may differ by up to 39: a wanted 128 accepts 89 to
                    // 167.
                    if (std::abs(p.red() - want.red()) < 40 && std::abs(p.green() - want.green()) < 40 &&
                        std::abs(p.blue() - want.blue()) < 40) ++n;
                }
            return n;
        };
        const char* keep = std::getenv("ARDENTINE_GRAB_DIR");
        QScrollBar* bar = edit->verticalScrollBar();
        struct Place { const char* name; int value; };
        // The scroll bar's maximum is the value at which the end of the text is in view, so half
        // of it lies near the middle of the page.
        for (const Place& at : {Place{"middle", bar->maximum() / 2}, Place{"end", bar->maximum()}}) {
            bar->setValue(at.value);
            EXPECT_GT(pixelsOf(table), 20) << at.name;
            const fs::path png = (keep ? fs::path(keep) : tmp) / (std::string("big-page-") + at.name + ".png");
            ASSERT_TRUE(forms::qt::grab(app.MDIForm1(), png.string()));
        }
        // A document still marked as modified would bring up a save question on unloading. This
        // runtime shows real boxes and nobody is there to answer one.
        for (auto& st : app.documentWindows.DocumentStates) st.IsModified = 0;
        doc->Unload();
        app.MDIForm1().Unload();
        forms::qt::processEvents();
    }
    // Lets Qt handle events still queued after App is gone, before the folder is removed.
    forms::qt::processEvents();
    fs::remove_all(tmp);
}

} // namespace
} // namespace ardentine
