/*
 * Tests how a command line becomes an argument list, how a path is put into it, and how the
 * program is then started. The launch tests run real shell scripts from a temporary folder and
 * judge them by the files they write, since a started program is detached and returns no result.
 * The recording launcher is tested last, without starting anything.
 */
#include "platform/launcher.h"

#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include <chrono>
#include <filesystem>
#include <thread>
#include "base/error.h"
#include "tempdir.h"

using namespace platform;
using Argv = std::vector<std::string>;

TEST(CommandLine, SplitsAsWindowsDoes) {
    struct Case { const char* line; Argv argv; };
    // The literals carry C++ escapes on top of the tested ones. The three-backslash case reads
    // a\\\"b at run time: the first two backslashes give one, the third makes the quote literal,
    // and the result is a\"b. Quotes in mid-argument just protect blanks, so a"b c"d is one
    // argument, ab cd.
    const Case cases[] = {
        {"\"C:\\Program Files\\Browser\\browser.exe\" \"%1\"",
         {"C:\\Program Files\\Browser\\browser.exe", "%1"}},
        {"\"/opt/my apps/ardentine\" %1", {"/opt/my apps/ardentine", "%1"}},
        {"C:\\PROGRA~1\\ie\\iexplore.exe -nohome", {"C:\\PROGRA~1\\ie\\iexplore.exe", "-nohome"}},
        {"  prog   a  b ", {"prog", "a", "b"}},
        {"prog \"a b\" c", {"prog", "a b", "c"}},
        {"prog a\\\\b", {"prog", "a\\\\b"}},              // backslashes not before a quote stay
        {"prog \"a\\\"b\"", {"prog", "a\"b"}},            // \" is a quote
        {"prog \"a\\\\\" b", {"prog", "a\\", "b"}},       // \\" is one backslash, then the quote
        {"prog a\\\\\\\"b", {"prog", "a\\\"b"}},          // \\\" is a backslash and a quote
        {"prog \"a\"\"b\"", {"prog", "a\"b"}},            // "" inside quotes
        {"prog \"\"", {"prog", ""}},                      // an empty argument
        {"prog a\"b c\"d", {"prog", "ab cd"}},
        {"\"C:\\dir\\\" x", {"C:\\dir\\", "x"}},          // the program part keeps backslashes
        {"", {}},
        {"   ", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(splitCommandLine(c.line), c.argv) << c.line;
}

TEST(CommandLine, ThePathIsOneArgument) {
    const std::string nasty = "/tmp/my file; $(touch /tmp/x) \"q\".htm";
    EXPECT_EQ(substituteArgument({"/usr/bin/b", "%1"}, nasty), (Argv{"/usr/bin/b", nasty}));
    EXPECT_EQ(substituteArgument({"/usr/bin/b", "--url=%1"}, "/a b"), (Argv{"/usr/bin/b", "--url=/a b"}));
    // With no placeholder in the arguments the path is appended as the last one; passing false
    // turns that off.
    EXPECT_EQ(substituteArgument({"/usr/bin/b"}, "/a b"), (Argv{"/usr/bin/b", "/a b"}));
    EXPECT_EQ(substituteArgument({"/usr/bin/b"}, "/a b", false), (Argv{"/usr/bin/b"}));
    // A path holding a placeholder's letters is put in once and never searched again.
    const struct { Argv command; std::string path; Argv expected; } once[] = {
        {{"/usr/bin/b", "%1"}, "/site/100%Less.htm", {"/usr/bin/b", "/site/100%Less.htm"}},
        {{"/usr/bin/b", "%L"}, "/site/%1%l.htm", {"/usr/bin/b", "/site/%1%l.htm"}},
        {{"/usr/bin/b", "%1|%L"}, "/a%L", {"/usr/bin/b", "/a%L|/a%L"}},
        {{"/usr/bin/b", "100%"}, "/p", {"/usr/bin/b", "100%", "/p"}},
    };
    for (const auto& c : once) EXPECT_EQ(substituteArgument(c.command, c.path), c.expected) << c.path;
    // The program part is never substituted.
    EXPECT_EQ(substituteArgument({"%1"}, "x"), (Argv{"%1", "x"}));
}

namespace {
class Launching : public testutil::TempDirTest {
protected:
    // The mode is set by chmod, so the umask does not alter it. Passing 0644 gives a file that
    // exists but cannot be executed.
    std::string script(const std::string& name, const std::string& body, mode_t mode = 0755) {
        std::string p = path(name);
        put(p, body);
        ::chmod(p.c_str(), mode);
        return p;
    }
    // The detached program writes its file a moment later.
    std::string waitFor(const std::string& file) {
        // Waits for the ".done" file because the shell creates the output file before it has
        // written every line. The limit is 200 rounds of 25 ms, about five seconds.
        for (int i = 0; i < 200 && !std::filesystem::exists(file + ".done"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        return get(file);
    }
    // Gives 0 when nothing was thrown; an exception of another type passes through and fails the
    // test.
    static int errorOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const base::RuntimeError& e) {
            return e.number;
        }
        return 0;
    }
};
} // namespace

TEST_F(Launching, HostileFileNamesStayOneArgumentAndRunNothing) {
    const std::string out = path("argv.txt");
    const std::string marker = path("x-created");
    // Another process may already have made /tmp/x, so the test checks that its presence did not
    // change.
    const bool hadTmpX = std::filesystem::exists("/tmp/x");
    // Prints each argument in brackets on its own line, so a split or joined argument would show.
    // The blank in the script's name makes the quotes in the command line necessary.
    const std::string prog = script("show args", "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$OUT\"\n"
                                                 "touch \"$OUT.done\"\n");
    ::setenv("OUT", out.c_str(), 1);
    const std::string name1 = "a;b $(touch " + marker + ") `touch " + marker + "` \"q\" 'x'.htm";
    const std::string name2 = "$(touch /tmp/x)";
    // The line is split before the name goes in, so the quotes and blanks of the name do not pass
    // through the splitter.
    startProgram(substituteArgument(splitCommandLine("\"" + prog + "\" \"%1\" --"), name1));
    EXPECT_EQ(waitFor(out), "[" + name1 + "]\n[--]\n");
    // Without this the second wait would end at once on the first run's marker and could read old
    // output.
    std::filesystem::remove(out + ".done");
    startProgram({prog, name2, "; rm -rf /", "|", "&&"});
    EXPECT_EQ(waitFor(out), "[$(touch /tmp/x)]\n[; rm -rf /]\n[|]\n[&&]\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
    EXPECT_EQ(std::filesystem::exists("/tmp/x"), hadTmpX);
    ::unsetenv("OUT");
}

TEST_F(Launching, FailuresCarryTheRuntimeNumbers) {
    EXPECT_EQ(errorOf([&] { startProgram({path("missing-program")}); }), 53);
    EXPECT_EQ(errorOf([&] { startProgram({"c:\\"}); }), 53);  // the editor's "no program chosen"
    EXPECT_EQ(errorOf([&] { startProgram({"no-such-program-anywhere-xyz"}); }), 53);
    const std::string plain = script("not-executable", "#!/bin/sh\n", 0644);
    EXPECT_EQ(errorOf([&] { startProgram({plain}); }), 70);
    // Directories normally carry execute bits too, so a permission test alone would not refuse
    // this one.
    EXPECT_EQ(errorOf([&] { startProgram({root.string()}); }), 70);
    // The script exists and is executable, yet the system reports "no such file" for its missing
    // interpreter, so this shows up when it is executed.
    const std::string badInterpreter = script("bad-interp", "#!/no/such/interpreter\n");
    EXPECT_EQ(errorOf([&] { startProgram({badInterpreter}); }), 53);
    EXPECT_EQ(errorOf([&] { startProgram({}); }), 5);
    // A program found on PATH runs.
    EXPECT_EQ(errorOf([&] { startProgram({"true"}); }), 0);
}

// A finished child stays in /proc with state Z until its parent collects it, so the pause lets the
// programs end before the scan.
TEST_F(Launching, NoZombiesAreLeft) {
    for (int i = 0; i < 5; ++i) startProgram({"true"});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    int zombies = 0;
    for (auto& e : std::filesystem::directory_iterator("/proc")) {
        const std::string pid = e.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        std::string stat = get(e.path().string() + "/stat");
        // The program name stands in parentheses and may itself hold blanks or a ")", so fields
        // are counted from the last one. In "123 (true) Z 77" it is at 9, the state at 11 and the
        // parent's id at 13.
        auto close = stat.rfind(')');
        if (close == std::string::npos || close + 4 > stat.size()) continue;
        if (stat[close + 2] != 'Z') continue;
        std::string rest = stat.substr(close + 4);
        // Zombies of other parents are none of this test's business and are not counted.
        if (std::stol(rest.substr(0, rest.find(' '))) == ::getpid()) ++zombies;
    }
    EXPECT_EQ(zombies, 0);
}

TEST(RecordingLauncher, RecordsAndCanFail) {
    RecordingLauncher l;
    l.startCommandLine("\"/usr/bin/b\" \"%1\"");
    l.open("http://example.org/");
    EXPECT_EQ(l.started, (std::vector<Argv>{{"/usr/bin/b", "%1"}}));
    EXPECT_EQ(l.opened, (Argv{"http://example.org/"}));
    // The failure applies to one start, which is not recorded: the next start succeeds and brings
    // the count to two.
    l.failNext(53);
    EXPECT_THROW(l.start({"x"}), base::RuntimeError);
    l.start({"x"});
    EXPECT_EQ(l.started.size(), 2u);
    l.checkProgramsExist(true);
    EXPECT_THROW(l.start({"/no/such/program"}), base::RuntimeError);
    EXPECT_EQ(l.started.size(), 2u);
}
