// The program in real Qt windows (offscreen): two documents opened, typed into and closed through
// the save question, with a picture of the main window at each stage for a person to look at.
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include "ardentine/app.h"
#include "ardentine/editor/form2.h"
#include "ardentine/editor/mdiform1.h"
#include "ardentine/editor/startwindows.h"
#include "forms/qt/backend.h"
#include "qt_helpers.h"
#include "scripted_backend.h"

namespace ardentine::testing {
namespace {

// Follows two pages from disk into the editor and back, so that the files show what each answer to
// the save question did. The test writes the pages, opens them, types into both through typeInto,
// and closes them with one Yes and one No. It then uses read to compare the bytes on disk; read
// opens in binary so that line ends are compared exactly. The App lives in an inner block and is
// destroyed before the temporary folder is removed.
std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sends each character as a key press with two codes, the key and the character: 'a' goes as key
// 65 and character 97, while '<' is 60 for both. The cast keeps characters above 127 from turning
// negative as the character code. Events are processed once, after the last key.
void typeInto(forms::Control& c, const std::string& text) {
    for (char ch : text) c.userKey(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch, 0, static_cast<unsigned char>(ch));
    forms::qt::processEvents();
}

TEST(QtScreenshotTest, TwoDocumentsTypedAndClosedThroughTheSaveQuestion) {
    const std::filesystem::path shots = screenshotFolder();
    const auto tmp = std::filesystem::temp_directory_path() / ("ardentine-qt-" + std::to_string(::getpid()));
    std::filesystem::remove_all(tmp);
    std::filesystem::create_directories(tmp / "site");
    const std::string site = (tmp / "site").string();
    std::ofstream(site + "/index.htm") << "<HTML>\r\n<BODY>\r\n<P>Welcome</P>\r\n</BODY>\r\n</HTML>";
    std::ofstream(site + "/news.htm") << "<H1>News</H1>\r\n";
    std::ofstream(site + "/logo.gif") << "GIF89a";

    static int argc = 1;
    static char name[] = "ardentine_qt_tests";
    static char* argv[] = {name, nullptr};
    auto scripted = std::make_unique<ScriptedBackend>(forms::qt::makeBackend(argc, argv));
    ScriptedBackend& user = *scripted;
    auto services = realWindowServices(tmp.string(), site);
    services->settings->SaveSetting("Ardentine", "Miscellaneous", "StartNewDoc", "0");
    {
        App app(std::make_unique<forms::Runtime>(std::move(scripted)), std::move(services));
        app.start();
        forms::qt::processEvents();
        ui::MDIForm1& main = app.MDIForm1();
        ASSERT_TRUE(main.visible());

        OpenDocument(app, site + "/index.htm");
        OpenDocument(app, site + "/news.htm");
        forms::qt::processEvents();
        // Documents are numbered from 1 in the order they were opened, so this relies on no other
        // document having been opened before these two.
        ui::Form2& index = *app.documentWindows.document(1);
        ui::Form2& news = *app.documentWindows.document(2);
        main.Arrange(2);   // tiled side by side, so both show in the picture
        forms::qt::processEvents();
        index.Activate();
        // Puts the caret just before the closing tag. In the file as written that is offset 32: 8
        // for the first line, 8 for the second and 16 for the third, line ends included.
        index.RichTextBox1.setSelStart(static_cast<long long>(index.RichTextBox1.text().find("</BODY>")));
        // The closing \r is the Return key. It pushes </BODY> onto a line of its own, as the saved
        // file is expected to have it.
        typeInto(index.RichTextBox1, "<P>Typed in Qt</P>\r");
        news.Activate();
        news.RichTextBox1.setSelStart(static_cast<long long>(news.RichTextBox1.text().size()));
        typeInto(news.RichTextBox1, "<P>Second</P>");
        const std::string typedShot = (shots / "ardentine-two-documents.png").string();
        std::filesystem::create_directories(std::filesystem::path(typedShot).parent_path());
        ASSERT_TRUE(forms::qt::grab(main, typedShot));
        // Each tab page in turn, for a look at the tag buttons.
        for (int tab = 2; tab <= 6; ++tab) {
            main.TabStrip1.setSelectedIndex(tab);
            forms::qt::processEvents();
            ASSERT_TRUE(forms::qt::grab(main, (shots / ("ardentine-page-" + std::to_string(tab) + ".png")).string()));
        }
        // Nothing changes the tab after this, so the picture taken once all is closed shows page 1
        // and not page 6.
        main.TabStrip1.setSelectedIndex(1);

        // Close All: the active window (news) first, answered No; then index, answered Yes.
        user.answers = {forms::mb::No, forms::mb::Yes};
        // The answers are used up in the order the questions come. With index active instead, No
        // would go to index.htm and both file checks below would fail.
        news.Activate();
        news.mnuCloseAll.userChoose();
        forms::qt::processEvents();
        // Stops here on any other count, since the next lines index asked[0] and asked[1].
        ASSERT_EQ(user.asked.size(), 2u);
        EXPECT_EQ(user.asked[0].prompt, "The text in [" + site + "/news.htm] has changed.\n\rDo you want to save the changes?");
        EXPECT_EQ(user.asked[1].title, site + "/index.htm");
        EXPECT_EQ(user.unexpected, 0);
        // Answered No, so the file still holds what the test wrote and "<P>Second</P>" is lost.
        EXPECT_EQ(read(site + "/news.htm"), "<H1>News</H1>\r\n");
        // Answered Yes: the typed line stands before </BODY>, and the saved text ends with a line
        // break that the file did not have when it was written.
        EXPECT_EQ(read(site + "/index.htm"), "<HTML>\r\n<BODY>\r\n<P>Welcome</P>\r\n<P>Typed in Qt</P>\r\n</BODY>\r\n</HTML>\r\n");
        EXPECT_EQ(AnyDocumentsOpen(app), False);
        EXPECT_FALSE(main.SSCommand16.enabled());
        const std::string closedShot = (std::filesystem::path(typedShot).parent_path() / "ardentine-all-closed.png").string();
        ASSERT_TRUE(forms::qt::grab(main, closedShot));
        // A size above 1000 bytes rules out an empty or cut-off picture file.
        EXPECT_GT(std::filesystem::file_size(closedShot), 1000u);

        // The three small windows of start-up, shown modeless here for their pictures.
        app.mainmenu().Show();
        app.DailyTip().Show();
        app.AboutFrm().Show();
        forms::qt::processEvents();
        ASSERT_TRUE(forms::qt::grab(app.mainmenu(), (shots / "ardentine-launch-pad.png").string()));
        ASSERT_TRUE(forms::qt::grab(app.DailyTip(), (shots / "ardentine-tip.png").string()));
        ASSERT_TRUE(forms::qt::grab(app.AboutFrm(), (shots / "ardentine-about.png").string()));
        EXPECT_FALSE(app.DailyTip().Text1.text().empty());
        app.mainmenu().Unload();
        app.DailyTip().Unload();
        app.AboutFrm().Unload();

        main.mnuFileExit.userChoose();
        forms::qt::processEvents();
        // Both documents were closed before, so leaving raises no further save question. It is
        // checked inside the block because the runtime belongs to the App.
        EXPECT_TRUE(app.runtime->ended());
    }
    std::filesystem::remove_all(tmp);
}

} // namespace
} // namespace ardentine::testing
