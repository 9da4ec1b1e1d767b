/*
 * Tests the services a program gets from its platform, first as the bundle that forTesting builds
 * and then singly. Recording doubles note what they were asked to open, start or play, so most
 * checks compare those notes and touch no real desktop. Help turns a help file name and topic into
 * a page, then hands it to a browser command when one is found and otherwise to the launcher. One
 * test runs a real process and waits for the file it writes. The folder tests follow installed
 * data into the user's own folder.
 */
#include "platform/services.h"

#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include "base/error.h"
#include "base/format.h"
#include "base/strings.h"
#include "platform/programfolder.h"
#include "tempdir.h"

using namespace platform;

namespace {
class ServicesTest : public testutil::TempDirTest {};
} // namespace

TEST_F(ServicesTest, ForTestingKeepsEverythingInsideTheTemporaryFolder) {
    put(path("installed/tips.txt"), "tip one\r\n");
    put(path("installed/AniGifs/a.gif"), "GIF89a");
    // The installed files must exist before this call, since it copies them into run/program while
    // building the services.
    auto s = Services::forTesting(path("run"), path("installed"));
    EXPECT_EQ(s->programFolder, path("run/program"));
    EXPECT_EQ(get(path("run/program/tips.txt")), "tip one\r\n");
    EXPECT_EQ(get(path("run/program/AniGifs/a.gif")), "GIF89a");

    s->settings->SaveSetting("Ardentine", "Apps", "Browser", "/usr/bin/b");
    // The settings file is named after the application and lies in the test's config folder, away
    // from the user's own settings.
    EXPECT_TRUE(std::filesystem::exists(path("run/config/Ardentine.ini")));
    s->registry->writeString(HKEY_CLASSES_ROOT, "htmlfile\\shell\\Edit_with_Ardentine\\command", "",
                             "\"/opt/ardentine\" %1");
    EXPECT_TRUE(std::filesystem::exists(path("run/applications/ardentine-edit.desktop")));

    // Each accessor gives the double behind the general interface. The null checks are ASSERTs
    // because the lines after them may dereference the pointer.
    ASSERT_NE(s->recordingLauncher(), nullptr);
    s->launcher->open("http://example.org/");
    EXPECT_EQ(s->recordingLauncher()->opened.size(), 1u);
    ASSERT_NE(s->recordingDde(), nullptr);
    // The double refuses a conversation until a server has been registered with serve().
    EXPECT_FALSE(s->dde->openConversation("iexplore", "WWW_OpenURL", 600));
    ASSERT_NE(s->recordingSound(), nullptr);
    // Playing succeeds although no such file exists, because the double does not look for it.
    EXPECT_TRUE(s->sound->play("/x.wav"));
    ASSERT_NE(s->recordingDownloader(), nullptr);
    // The clock stands at a fixed moment, so formatted dates can be compared as text. In this mask
    // mm means minutes because it follows the hour, giving 05.
    EXPECT_EQ(Format(s->clock->now(), "mmmm dd, yyyy h:mm AM/PM"), "December 25, 1998 7:05 PM");
}

TEST_F(ServicesTest, SeedingNeverOverwritesTheUsersFiles) {
    put(path("installed/tips.txt"), "new tips");
    put(path("installed/custom.dic"), "");
    // The user's copy is written before seeding, so a seeding that overwrote would turn "my own
    // tips" into "new tips".
    put(path("home/Ardentine/tips.txt"), "my own tips");
    std::string folder = programFolderIn(path("home"), "Ardentine", path("installed"));
    EXPECT_EQ(folder, path("home/Ardentine"));
    EXPECT_EQ(get(path("home/Ardentine/tips.txt")), "my own tips");
    EXPECT_TRUE(std::filesystem::exists(path("home/Ardentine/custom.dic")));
    // Both files are in place by now, so a second seeding has nothing to copy and returns 0.
    EXPECT_EQ(seedFolder(path("installed"), folder), 0);
    // A regular file stands where a folder is needed, so the program folder cannot be made below
    // it and the call throws.
    put(path("blocker"), "");
    EXPECT_THROW(programFolderIn(path("blocker"), "X", ""), base::RuntimeError);
}

// The .hlp ending is replaced by .html, and a topic above 0 first looks for a page with the number
// in its name: topic 12 gives ardenhelp-12.html. Topic 99 has no page, so the contents page
// ardenhelp.html opens.
TEST_F(ServicesTest, HelpOpensTheInstalledPageOrSaysItIsNot) {
    RecordingLauncher launcher;
    Help help(launcher);
    put(path("prog/ardenhelp.html"), "<html></html>");
    put(path("prog/ardenhelp-12.html"), "<html></html>");
    EXPECT_EQ(help.show(path("prog/ardenhelp.hlp"), 0), HelpResult::Shown);
    EXPECT_EQ(help.show(path("prog/ardenhelp.hlp"), 12), HelpResult::Shown);
    EXPECT_EQ(help.show(path("prog/ardenhelp.hlp"), 99), HelpResult::Shown);  // falls back to contents
    EXPECT_EQ(launcher.opened, (std::vector<std::string>{path("prog/ardenhelp.html"), path("prog/ardenhelp-12.html"),
                                                         path("prog/ardenhelp.html")}));
    // There is neither a page for the topic nor a contents page, so the launcher is not asked and
    // its list stays at three.
    EXPECT_EQ(help.show(path("prog/css.hlp"), 3), HelpResult::NotInstalled);
    EXPECT_EQ(launcher.opened.size(), 3u);
    EXPECT_EQ(Help::notInstalledMessage(path("prog/css.hlp")), "The help file css.hlp is not installed.");
    // The request that found no page is recorded too, making four calls, and the last one keeps
    // the topic it was asked for.
    ASSERT_EQ(help.calls().size(), 4u);
    EXPECT_EQ(help.calls()[3].topic, 3);
    // A browser that cannot start is reported, not thrown.
    launcher.failNext(53);
    EXPECT_EQ(help.show(path("prog/ardenhelp.hlp")), HelpResult::NotInstalled);
}

TEST(Clock, FixedClockAndCalendarArithmetic) {
    Clock c;
    EXPECT_FALSE(c.isFixed());
    double t = c.timer();
    // timer() counts seconds since midnight, so it stays below 86400, the length of a day.
    EXPECT_GE(t, 0.0);
    EXPECT_LT(t, 86400.0);
    c.setFixed(base::DateTime{1999, 12, 31, 23, 59, 30});
    // 23 hours, 59 minutes and 30 seconds make 82800 + 3540 + 30 = 86370.
    EXPECT_DOUBLE_EQ(c.timer(), 86370.0);
    c.advanceSeconds(45);
    // 30 + 45 seconds is 75, which leaves 15 and carries through minute, hour, day and month into
    // the new year.
    EXPECT_EQ(c.now(), (base::DateTime{2000, 1, 1, 0, 0, 15}));
    // Going back one second from 1 March lands on 29 February, as 2024 is a leap year.
    EXPECT_EQ(addSeconds(base::DateTime{2024, 3, 1, 0, 0, 0}, -1), (base::DateTime{2024, 2, 29, 23, 59, 59}));
}

TEST(Dde, RecordingServerAnswersOnlyWhatItServes) {
    RecordingDde dde;
    EXPECT_FALSE(dde.openConversation("netscape", "WWW_OpenURL", 600));
    dde.serve("IExplore", "WWW_OpenURL", "ok");
    // Server and topic names are matched without regard to case.
    ASSERT_TRUE(dde.openConversation("iexplore", "www_openurl", 600));
    EXPECT_EQ(dde.request("\"/a b.htm\""), "ok");
    dde.close();
    EXPECT_FALSE(dde.isOpen());
    // A request with no open conversation gives an empty optional, not an empty string, so it
    // differs from a server that answers with nothing.
    EXPECT_FALSE(dde.request("x").has_value());
    // Failed calls are recorded as well: the refused open, the accepted open, a request, the close
    // and the request after it. Asking isOpen() and serve() add nothing, so indexes 1 and 2 are
    // the accepted open and its request.
    ASSERT_EQ(dde.calls.size(), 5u);
    EXPECT_EQ(dde.calls[2].item, "\"/a b.htm\"");
    EXPECT_EQ(dde.calls[1].timeoutTenths, 600);
    NoDde none;
    EXPECT_FALSE(none.openConversation("iexplore", "WWW_OpenURL", 600));
}

TEST(Fonts, InstalledFamiliesWithoutADisplay) {
    Fonts fonts;
    const auto& list = fonts.families();
    EXPECT_FALSE(list.empty());  // fonts-dejavu-core is a dependency
    EXPECT_TRUE(fonts.has("dejavu sans"));
    // The order has to ignore case, so the check uses the same kind of comparison.
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end(),
                               [](const std::string& a, const std::string& b) { return base::compareNoCase(a, b) < 0; }));
    fonts.setFamilies({"Arial"});
    EXPECT_TRUE(fonts.has("ARIAL"));
}

TEST_F(ServicesTest, SoundPlaysThroughAnInstalledPlayerAsAnArgumentVector) {
    RecordingLauncher launcher;
    PlayerSound sound(launcher);
    // The blanks and semicolon would split this name if it passed through a shell; it must arrive
    // as one argument.
    const std::string wav = path("ding; rm x.wav");
    put(wav, "RIFF");
    const std::string player = path("bin/aplay");
    put(player, "#!/bin/sh\n");
    ::chmod(player.c_str(), 0755);
    // PATH belongs to the whole process, so it is copied into a string before setenv can
    // invalidate the pointer. The checks up to the restoring call are EXPECTs, as a failed ASSERT
    // would return early and leave the changed PATH to later tests.
    const char* oldPath = std::getenv("PATH");
    const std::string saved = oldPath ? oldPath : "";
    ::setenv("PATH", path("bin").c_str(), 1);
    EXPECT_TRUE(sound.play(wav));
    EXPECT_FALSE(sound.play(path("missing.wav")));
    ::setenv("PATH", path("nobin").c_str(), 1);
    EXPECT_FALSE(sound.play(wav));  // no player installed: nothing happens
    ::setenv("PATH", saved.c_str(), 1);
    // Three plays give one start: the missing file and the search without a player start nothing.
    EXPECT_EQ(launcher.started, (std::vector<std::vector<std::string>>{{player, "-q", wav}}));
}

// F1 on a fresh desktop, where the only handler for HTML files may be our own editor's "Edit
// with" entry: the page goes to a browser by name, as one argument, blanks and all.
TEST_F(ServicesTest, HelpGoesToTheUsersBrowserNeverToTheDesktopsHtmlHandler) {
    put(path("prog dir/ardenhelp-10.html"), "<html></html>");
    const std::string record = path("browser-args.txt");
    const std::string browser = path("bin/my-browser");
    // The script writes one line per argument to a .part file and renames it at the end, so the
    // record appears only when complete and its existence is a signal to read it.
    put(browser, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + record + ".part'; done\nmv '" +
                     record + ".part' '" + record + "'\n");
    ::chmod(browser.c_str(), 0755);
    const std::string opener = path("bin/xdg-open");
    // Running this opener leaves a marker file, which the last check expects not to find.
    put(opener, "#!/bin/sh\ntouch '" + path("xdg-open-ran") + "'\n");
    ::chmod(opener.c_str(), 0755);
    struct Case { const char* what; std::string browserVariable; };
    for (const Case& c : {Case{"$BROWSER names it", browser}, Case{"found on the search path", ""}}) {
        SCOPED_TRACE(c.what);
        // A record from the case before would end the wait at once and be taken for this case's
        // result.
        std::filesystem::remove(record);
        Registry::Options o;
        o.storeFile = path("config/registry.ini");
        o.desktopFolder = path("applications");
        o.useProcessEnvironment = false;
        o.browserVariable = c.browserVariable;
        // Without $BROWSER: x-www-browser is the first name looked for.
        if (c.browserVariable.empty()) {
            // A separate folder holds the browser under the name the search looks for. The copied
            // opener sits beside it and still leaves its marker at the same path.
            std::filesystem::create_directories(path("bin2"));
            std::filesystem::copy_file(browser, path("bin2/x-www-browser"), std::filesystem::copy_options::overwrite_existing);
            std::filesystem::copy_file(opener, path("bin2/xdg-open"), std::filesystem::copy_options::overwrite_existing);
            o.searchPath = path("bin2");
        } else {
            o.searchPath = path("bin");
        }
        // The lambda given to Help refers to this registry, so the registry is declared first and
        // outlives it.
        Registry registry(o);
        ProcessLauncher launcher;
        Help help(launcher, [&registry] { return registry.browserCommand(); });
        ASSERT_EQ(help.show(path("prog dir/ardenhelp.hlp"), 10), HelpResult::Shown);
        // The browser runs as its own process, so the test polls up to 500 times at 10 ms, about
        // five seconds, before the check below fails.
        for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i) ::usleep(10000);
        // One line means one argument. Split at the blank, the path would have given two lines,
        // the second starting with "dir/".
        EXPECT_EQ(get(record), path("prog dir/ardenhelp-10.html") + "\n");
    }
    EXPECT_FALSE(std::filesystem::exists(path("xdg-open-ran")));
}

TEST_F(ServicesTest, HelpWithNoBrowserFoundAsksTheDesktop) {
    put(path("prog/ardenhelp.html"), "<html></html>");
    RecordingLauncher launcher;
    // An empty command means no browser was found. The page then goes through open(), and nothing
    // is started by name.
    Help help(launcher, [] { return std::string(); });
    EXPECT_EQ(help.show(path("prog/ardenhelp.hlp")), HelpResult::Shown);
    EXPECT_EQ(launcher.opened, (std::vector<std::string>{path("prog/ardenhelp.html")}));
    EXPECT_TRUE(launcher.started.empty());
}

// An installed program: its data beside its bin folder, and only data reaches the user's folder.
TEST_F(ServicesTest, AnInstalledProgramSeedsItsFolderFromTheInstalledData) {
    put(path("prefix/bin/ardentine"), "");
    put(path("prefix/share/ardentine/tips.txt"), "installed tip");
    put(path("prefix/share/ardentine/pictures/make-pictures.sh"), "#!/bin/sh\n");
    put(path("build/ardentine/ardentine"), "");
    struct Case { const char* what; std::string exe; std::string expected; };
    // For prefix/bin/ardentine the data is looked for in prefix/share/ardentine. The build program
    // has no such folder beside it and the third program does not exist, so both give the
    // fallback, which is returned although this test never creates it.
    for (const Case& c : {Case{"installed", path("prefix/bin/ardentine"), path("prefix/share/ardentine")},
                          Case{"run from the build", path("build/ardentine/ardentine"), path("source/data")},
                          Case{"no such program file", path("nowhere/bin/ardentine"), path("source/data")}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(installedDataFolder("ardentine", path("source/data"), c.exe), c.expected);
    }
    const std::string folder = programFolderIn(path("home"), "Ardentine", path("prefix/share/ardentine"));
    EXPECT_EQ(get(folder + "/tips.txt"), "installed tip");
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/pictures"));
    // The script is left out by seeding, yet the pictures folder that held it is still made.
    EXPECT_FALSE(std::filesystem::exists(folder + "/pictures/make-pictures.sh"));
}
