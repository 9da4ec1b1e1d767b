// The script pages: the exact pages the status-bar, fade and password dialogs build, their checks
// and messages, and what their scripts do when a JavaScript engine runs them.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "orvanta/effects/scriptpages.h"
#include "orvanta/tests/effects_fixture.h"

// Declared outside the namespaces, because inside one the name would be a different variable and
// not the process environment. It is handed to node so that node runs with this program's
// environment.
extern char** environ;

namespace orvanta::testing {
namespace {

namespace sp = ui::scriptpage;

constexpr const char* Complete =
    "The following code is a complete HTML document.\r\n"
    "Do not paste this code into an existing HTML document.\r\n"
    "Use it as an entirely new HTML document.";

// Runs a page's script in node with small stand-ins for the browser. Modes:
//   status N       the body's onLoad call, then N timer steps: "delay|status" per step
//   fade           fadein() and fadeout() when defined: "in|#rrggbb" and "out|#rrggbb" per colour
//   password ANS   the prompt answers ANS (the word null: cancelled): "location|url" or "back|n"
constexpr const char* Harness = R"JS(
const fs = require('fs');
const vm = require('vm');
const [mode, pagePath, arg] = process.argv.slice(2);
const page = fs.readFileSync(pagePath, 'latin1');
const m = /<script[^>]*>([\s\S]*?)<\/script>/i.exec(page);
if (!m) { console.log('no script'); process.exit(2); }
const out = [];
const timers = [];
const window = { status: '', setTimeout(cmd, ms) { timers.push([cmd, ms]); return timers.length; } };
let phase = 'in';
const document = {};
Object.defineProperty(document, 'bgColor', { set(v) { out.push(phase + '|' + v); } });
const history = { back(n) { out.push('back|' + n); } };
Object.defineProperty(window, 'location', { set(v) { out.push('location|' + v); } });
const prompt = () => (arg === 'null' ? null : arg);
const ctx = vm.createContext({ window, document, history, prompt, Math });
vm.runInContext(m[1], ctx);
if (mode === 'status') {
  const onload = /onLoad="([^"]*)"/i.exec(page)[1];
  vm.runInContext(onload, ctx);
  for (let i = 0; i < Number(arg); ++i) {
    const [cmd, ms] = timers.shift();
    const status = window.status;
    out.push(ms + '|' + status);
    vm.runInContext(cmd, ctx);
  }
} else if (mode === 'fade') {
  if (vm.runInContext('typeof fadein', ctx) === 'function') vm.runInContext('fadein()', ctx);
  phase = 'out';
  if (vm.runInContext('typeof fadeout', ctx) === 'function') vm.runInContext('fadeout()', ctx);
}
console.log(out.join('\n'));
)JS";

// Adds a way to run the page to the effect fixture. A test fills a dialog through the driver,
// presses Done, compares the page left in handoff.AppletCode with the expected lines, and may then
// run the page's script in node to see what it does.
class ScriptPageTest : public EffectTest {
protected:
    // The generated page run through the harness; its output lines.
    std::vector<std::string> runPage(const std::string& mode, const std::string& arg = "") {
        const std::filesystem::path dir(tmp.path);
        const std::string harness = (dir / "harness.js").string(), page = (dir / "page.htm").string(),
                          result = (dir / "out.txt").string();
        // Each stream is a temporary that closes at the end of its statement, so both files are
        // complete before node starts. Binary mode keeps the page's CR LF as it is.
        std::ofstream(harness, std::ios::binary) << Harness;
        std::ofstream(page, std::ios::binary) << app->handoff.AppletCode;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Sends the child's standard output, descriptor 1, to a file that is read after the child
        // has ended, so no pipe needs emptying meanwhile.
        posix_spawn_file_actions_addopen(&actions, 1, result.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::vector<std::string> args = {"node", harness, mode, page, arg};
        std::vector<char*> argv;
        // posix_spawnp wants pointers to writable text, ended by a null pointer. They point into
        // args, so args must not change until the child has been started. The harness skips the
        // first two, node and its own path, and reads mode, page and arg.
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        const int spawned = posix_spawnp(&pid, "node", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // posix_spawnp returns the error number itself, and 0 means that the child was started. On
        // failure there is no child to wait for, so the test is marked failed and an empty result
        // returned.
        if (spawned != 0) {
            ADD_FAILURE() << "node could not be started (scripts/install-deps installs nodejs)";
            return {};
        }
        int status = 0;
        // Returns after node has ended, so the output file is complete and no ended child is left
        // behind.
        waitpid(pid, &status, 0);
        // A page without a script makes the harness end with 2, and an uncaught JavaScript error
        // also gives a code other than 0. The output is still read afterwards, so a test can show
        // how far the script came.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the script failed:\n" << app->handoff.AppletCode;
        std::ifstream in(result);
        std::vector<std::string> lines;
        // An empty result still prints one line end in the harness, so empty lines are dropped and
        // a page that does nothing gives an empty list.
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) lines.push_back(line);
        return lines;
    }

    // The page split at CR LF; `last` is what follows the last line end.
    std::vector<std::string> pageLines(std::string* last = nullptr) const {
        const std::string& code = app->handoff.AppletCode;
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end; (end = code.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(code.substr(start, end - start));
        // For A, CR LF, B the list holds A alone and last gets B. The remainder is kept apart so
        // that a test can state that no line end follows the closing tag.
        if (last) *last = code.substr(start);
        return lines;
    }
};

// ---- status bar -----------------------------------------------------------------------------

TEST_F(ScriptPageTest, StatusBarPageHeadMessageLineAndTail) {
    ui::StatusBar& d = app->StatusBar();
    d.Show();
    EXPECT_EQ(d.caption(), "Status Bar Scrolling Text");
    driver.type(d.Text1, "Welcome to my page");
    pressDone(d.Command1, 1);
    EXPECT_EQ(prompts, std::vector<std::string>{Complete});
    EXPECT_EQ(banner, " Required Java class files:  None");
    EXPECT_EQ(app->handoff.AppletKind, kind::StatusBar);
    EXPECT_EQ(codeBox, app->handoff.AppletCode);
    std::vector<std::string> lines = codeLines();
    // Guards the iterators below: ten lines from the front and two from the back must exist. The
    // lines between them are tested by running the script in the next test.
    ASSERT_GE(lines.size(), 12u);
    const std::vector<std::string> head(lines.begin(), lines.begin() + 10);
    EXPECT_EQ(head, (std::vector<std::string>{
                        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">", "<HTML>", "<HEAD>",
                        "<TITLE>Document Title should be typed here</TITLE>", "<SCRIPT LANGUAGE=\"JavaScript\">", "",
                        "<!-- Hide the script from browsers that don't recognize it", "function scrollit_r2l(seed)",
                        "{", "        var msg  =\"Welcome to my page\";"}));
    EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()), (std::vector<std::string>{"</BODY>", "</HTML>"}));
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(app->handoff.ClassFiles[slot], "");
}

struct StatusCase {
    const char* typed;
    const char* line10;
    const char* shown;   // what the status bar shows of it
};

class StatusBarMessages : public ScriptPageTest, public ::testing::WithParamInterface<StatusCase> {};

// The message comes in from the right one character a step, leaves to the left, and the round
// starts again; a quote or backslash reaches the status bar as typed.
TEST_P(StatusBarMessages, ScrollInAndOutInTheBrowser) {
    const StatusCase& c = GetParam();
    ui::StatusBar& d = app->StatusBar();
    d.Show();
    driver.type(d.Text1, c.typed);
    pressDone(d.Command1, 1);
    EXPECT_EQ(codeLines().at(9), c.line10);
    const std::string msg = c.shown;
    std::vector<std::string> expected;
    // Each expected line is the delay, a bar and the status. The status begins with one fixed
    // space; after it 99 down to 1 more spaces bring the message in towards the left.
    for (int seed = 99; seed >= 1; --seed) expected.push_back("100| " + std::string(seed, ' ') + msg);
    // Now the message loses one character a step from its front: Hi gives Hi, then i.
    for (std::size_t from = 0; from < msg.size(); ++from) expected.push_back("100| " + msg.substr(from));
    // With the message gone only the single space is left, and the next timer is set to 75 instead
    // of 100.
    expected.push_back("75| ");
    // The next round opens with 100 spaces, one more than the first status seen. For Hi this makes
    // 99 + 2 + 1 + 1 = 103 steps, for an empty message 101.
    expected.push_back("100| " + std::string(100, ' ') + msg);
    // The output drops empty lines only; a status is never empty here.
    EXPECT_EQ(runPage("status", std::to_string(expected.size())), expected);
}

INSTANTIATE_TEST_SUITE_P(StatusBar, StatusBarMessages, ::testing::Values(
    StatusCase{"Hi", "        var msg  =\"Hi\";", "Hi"},
    StatusCase{"say \"hi\" \\o/", "        var msg  =\"say \\\"hi\\\" \\\\o/\";", "say \"hi\" \\o/"},
    StatusCase{"", "        var msg  =\"\";", ""}));

TEST_F(ScriptPageTest, StatusBarRefusesALineBreakInTheMessage) {
    ui::StatusBar& d = app->StatusBar();
    d.Show();
    d.Text1.setText("two\r\nlines");   // pasted
    // The third argument is false where Done must stop at a message, leaving the dialog open and
    // the page empty.
    pressDone(d.Command1, 1, false);
    EXPECT_EQ(prompts, std::vector<std::string>{"The text to scroll cannot hold a line break.  Please type it on one line."});
    EXPECT_EQ(app->handoff.AppletCode, "");
    EXPECT_TRUE(d.visible());
    EXPECT_EQ(d.Text1.text(), "two\r\nlines");
}

// ---- fade -----------------------------------------------------------------------------------

struct FadeCheckCase {
    const char *in1, *in2, *out1, *out2;
    const char* message;
};

class FadeChecks : public ScriptPageTest, public ::testing::WithParamInterface<FadeCheckCase> {};

TEST_P(FadeChecks, AHalfFilledPairStopsDone) {
    const FadeCheckCase& c = GetParam();
    ui::Fade& d = app->Fade();
    d.Show();
    driver.type(d.Text1, c.in1);
    driver.type(d.Text2, c.in2);
    driver.type(d.Text3, c.out1);
    driver.type(d.Text4, c.out2);
    pressDone(d.Command1, 1, false);
    // Comparing the whole list shows that only the first failing check speaks. The first case
    // lacks both Text2 and Text4, yet only the colour to fade into is asked for.
    EXPECT_EQ(prompts, std::vector<std::string>{c.message});
    EXPECT_EQ(app->handoff.AppletCode, "");
    EXPECT_TRUE(d.visible());
}

// In the order the checks run: each case would also fail every later check.
INSTANTIATE_TEST_SUITE_P(Fade, FadeChecks, ::testing::Values(
    FadeCheckCase{"0,0,0", "", "1,1,1", "", "Please provide a color to fade into."},
    FadeCheckCase{"", "0,0,0", "", "1,1,1", "Please provide a color to fade from."},
    FadeCheckCase{"0,0,0", "9,9,9", "", "1,1,1", "Please provide a color to fade from."},
    FadeCheckCase{"0,0,0", "9,9,9", "1,1,1", "", "Please provide a color to fade out to."}));

// Reads the template from the program's own constant, so the page tests hold whatever its
// explanatory text says; text after the last CR LF would be left out.
std::vector<std::string> templateLines() {
    std::vector<std::string> lines;
    std::string t = sp::FadeTemplate;
    for (std::size_t start = 0, end; (end = t.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(t.substr(start, end - start));
    return lines;
}

// The blocks go between the template and the end of the script, so the caller lists the generated
// JavaScript and the whole BODY tag. The closing HTML tag is not among the lines because no line
// end follows it; pageLines() hands it back through last.
std::vector<std::string> fadePage(std::vector<std::string> blocks, const std::string& body) {
    std::vector<std::string> lines = templateLines();
    lines.insert(lines.end(), blocks.begin(), blocks.end());
    for (const char* l : {"// -->", "</script>", "</head>"}) lines.push_back(l);
    lines.push_back(body);
    lines.push_back("");
    lines.push_back("");
    lines.push_back("</BODY>");
    return lines;
}

TEST_F(ScriptPageTest, FadeTemplateOpensThePageAndDefinesTheFade) {
    const std::vector<std::string> lines = templateLines();
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
              (std::vector<std::string>{"<html>", "<head>", "<title>Hello!</title>", "<script language=\"JavaScript\">", "<!--"}));
    EXPECT_NE(std::string(sp::FadeTemplate).find("fade(inr,ing,inb, outr,outg,outb, step);"), std::string::npos);
    EXPECT_NE(std::string(sp::FadeTemplate).find("step 2 is very fast and step 255 is very slow."), std::string::npos);
}

TEST_F(ScriptPageTest, FadeBothPairsEmptyGiveTheTemplateFourEmptyLinesAndAPlainBody) {
    ui::Fade& d = app->Fade();
    d.Show();
    EXPECT_EQ(d.caption(), "Fade-in/Fade-out");
    pressDone(d.Command1, 1);
    EXPECT_EQ(prompts, std::vector<std::string>{Complete});
    EXPECT_EQ(banner, " Required Java class files:  None");
    EXPECT_EQ(app->handoff.AppletKind, kind::Fade);
    std::string last;
    // The four empty lines stand for four parts of the page: one that stays empty in the filled
    // pages below too, then fadein(), fadeout() and the call that starts the fade-in.
    EXPECT_EQ(pageLines(&last), fadePage({"", "", "", ""}, "<BODY>"));
    EXPECT_EQ(last, "</HTML>");
    // Neither function is defined, so the harness calls nothing and no colour is set.
    EXPECT_EQ(runPage("fade"), std::vector<std::string>{});
}

TEST_F(ScriptPageTest, FadeOutOnlyWritesNoFadeInAndTheUnloadHandler) {
    ui::Fade& d = app->Fade();
    d.Show();
    driver.type(d.Text3, "0,0,255");
    driver.type(d.Text4, "255,255,255");
    d.Slider2.setValue(2);
    pressDone(d.Command1, 1);
    std::string last;
    EXPECT_EQ(pageLines(&last), fadePage({"", "", "function fadeout() {", "        fade(0,0,255, 255,255,255, 2);", "}", ""},
                                         "<BODY onUnLoad=\"fadeout()\">"));
    EXPECT_EQ(last, "</HTML>");
    // A step of n sets n + 1 colours. With 2 the middle one has red 255 * 1 / 2 = 127.5, cut to
    // 127, which is 7f.
    EXPECT_EQ(runPage("fade"), (std::vector<std::string>{"out|#0000ff", "out|#7f7fff", "out|#ffffff"}));
}

TEST_F(ScriptPageTest, FadeBothPairsWithPickedAndTypedColours) {
    ui::Fade& d = app->Fade();
    d.Show();
    EXPECT_EQ(d.Slider1.value(), 125);
    EXPECT_EQ(d.Slider1.min(), 1);
    EXPECT_EQ(d.Slider1.max(), 255);
    // The answer is given before the click because the colour dialog opens while the click is
    // handled. The value is red plus 256 times green, so it comes back in Text1 as 255,128,0.
    driver.answerDialog(DialogAnswer::pickColor(forms::Color(255 + 128 * 256)));
    driver.click(d.Label5);
    EXPECT_EQ(d.Text1.text(), "255,128,0");
    EXPECT_EQ(d.Label5.caption(), "");
    driver.type(d.Text2, "0,0,0");
    driver.type(d.Text3, "0,0,0");
    driver.type(d.Text4, "255,0,0");
    d.Slider2.setValue(4);
    pressDone(d.Command1, 1);
    std::string last;
    EXPECT_EQ(pageLines(&last),
              fadePage({"", "function fadein() {", "        fade(255,128,0, 0,0,0, 125);", "}", "function fadeout() {",
                        "        fade(0,0,0, 255,0,0, 4);", "}", "/* do fadein */", "fadein();"},
                       "<BODY onUnLoad=\"fadeout()\">"));
    EXPECT_EQ(last, "</HTML>");
    const std::vector<std::string> run = runPage("fade");
    ASSERT_EQ(run.size(), 126u + 126u + 5u);   // fadein() runs on load and once more from the harness
    EXPECT_EQ(run.front(), "in|#ff8000");
    // Index 125 is the last colour of the first fade-in: 125 steps set 126 colours, numbered from
    // 0.
    EXPECT_EQ(run[125], "in|#000000");
    // Four steps set five colours. Red rises by 63.75 a step and is cut: 63.75 gives 3f, 127.5
    // gives 7f, 191.25 gives bf.
    EXPECT_EQ(std::vector<std::string>(run.end() - 5, run.end()),
              (std::vector<std::string>{"out|#000000", "out|#3f0000", "out|#7f0000", "out|#bf0000", "out|#ff0000"}));
}

// ---- password -------------------------------------------------------------------------------

TEST_F(ScriptPageTest, PasswordOptionsCaptionsAndVisibility) {
    ui::Password& d = app->Password();
    d.Show();
    EXPECT_EQ(d.caption(), "Password Protection");
    EXPECT_FALSE(d.Option1.value());
    EXPECT_FALSE(d.Option2.value());
    EXPECT_FALSE(d.Text1.visible());
    EXPECT_FALSE(d.Label1.visible());
    EXPECT_EQ(d.Option1.caption(),
              "Have one password that users type to be allowed into a specific Web page.  For example, all users "
              "who type in a password \"walnut\" will be allowed access to a certain Web page specified by you.");
    EXPECT_EQ(d.Option2.caption(),
              "Have different passwords that allow users into different Web pages.  For example, a user who types "
              "the password \"jud\" is allowed into the jud.html Web page, and a user who types \"kez\" will be "
              "allowed into the kez.html Web page.");
    const std::string one = "URL of Web page to display when user types in correct password:";
    EXPECT_EQ(d.Label2.caption(), one);
    EXPECT_EQ(d.Label3.caption().rfind("Example:  Type ", 0), 0u);
    // Option2 is clicked before Option1 so that the test also sees Label2 change and return to its
    // first wording.
    driver.click(d.Option2);
    EXPECT_FALSE(d.Text1.visible());
    EXPECT_EQ(d.Label2.caption(), "URL of Web page to display when user types in password:");
    EXPECT_EQ(d.Label3.caption().rfind("Example:  If you want the user typing ", 0), 0u);
    driver.click(d.Option1);
    EXPECT_TRUE(d.Text1.visible());
    EXPECT_TRUE(d.Label1.visible());
    EXPECT_EQ(d.Label1.caption(), "Password:");
    EXPECT_EQ(d.Label2.caption(), one);
    EXPECT_NE(d.Label3.caption().find("the HTML document containing this JavaScript code"), std::string::npos);
}

// The generated lines stand inside password(), after the checks for an empty and a cancelled
// answer and before its closing brace. The page then calls password() as it loads.
std::vector<std::string> passwordPage(std::vector<std::string> generated) {
    std::vector<std::string> lines = {"<HTML>", "<HEAD>", "<script language=\"JavaScript\">", "<!--",
                                      "var username = \"\";", "function password() {\t",
                                      "passtext = prompt('Please enter password'  ,\"\");",
                                      "if (passtext == \"\" ) {history.back(1);}",
                                      "if (passtext == null )  {history.back(1);}"};
    lines.insert(lines.end(), generated.begin(), generated.end());
    for (const char* l : {"  }", "password();", "//-->", "</script>", "</HEAD>", "<BODY>", "<CENTER>",
                          "<H1>WARNING</H1><BR><BR>", "This is a password protected page.   Only Javascript enabled ",
                          "browsers can utilize this page.", "</BODY>", "</HTML>"})
        lines.push_back(l);
    return lines;
}

struct PasswordCase {
    int option;              // 0: none chosen
    const char* password;
    const char* typedUrl;
    const char* urlAfter;    // the box after Done
    std::vector<std::string> generated;
    // Answers to the prompt and the first thing each does.
    std::vector<std::pair<const char*, const char*>> answers;
};

class PasswordPages : public ScriptPageTest, public ::testing::WithParamInterface<PasswordCase> {};

TEST_P(PasswordPages, PageAndWhereEachAnswerGoes) {
    const PasswordCase& c = GetParam();
    ui::Password& d = app->Password();
    d.Show();
    if (c.option == 1) driver.click(d.Option1);
    if (c.option == 2) driver.click(d.Option2);
    if (c.option == 1) driver.type(d.Text1, c.password);
    driver.type(d.Text2, c.typedUrl);
    pressDone(d.Command2, 1);
    EXPECT_EQ(prompts, std::vector<std::string>{
                           std::string(Complete) + "\r\n\r\nAnyone can read the password and the page address in "
                                                   "this page's source, so it only keeps casual visitors out."});
    EXPECT_EQ(banner, " Required Java class files:  None");
    EXPECT_EQ(app->handoff.AppletKind, kind::Password);
    // In the first case the box loses its closing slash, while the page still puts one between the
    // folder and the typed password.
    EXPECT_EQ(d.Text2.text(), c.urlAfter);
    EXPECT_EQ(codeLines(), passwordPage(c.generated));
    for (const auto& [answer, first] : c.answers) {
        const std::vector<std::string> run = runPage("password", answer);
        ASSERT_FALSE(run.empty()) << answer;
        // Only the first action is compared, because the script goes on after history.back(1).
        // With an empty answer on the page for different passwords, the null check does not hold
        // and its else then sets the location too.
        EXPECT_EQ(run.front(), first) << answer;
    }
}

// With no option chosen the page is the single-password one with an empty password. The last case
// puts quotes and backslashes in both boxes; its URL ends in a backslash, which unescaped would
// swallow the closing quote of the JavaScript string.
INSTANTIATE_TEST_SUITE_P(Password, PasswordPages, ::testing::Values(
    PasswordCase{2, "", "http://x/pw/", "http://x/pw",
                 {"  else {window.location = \"http://x/pw/\" + passtext + \".html\" ;}"},
                 {{"jud", "location|http://x/pw/jud.html"}, {"", "back|1"}, {"null", "back|1"}}},
    PasswordCase{1, "walnut", "http://x/in.html", "http://x/in.html",
                 {"  if (passtext ==\"walnut\")   {window.location = \"http://x/in.html\" ;}",
                  " else {history.back(1);}"},
                 {{"walnut", "location|http://x/in.html"}, {"oak", "back|1"}, {"null", "back|1"}}},
    PasswordCase{0, "", "in.html", "in.html",
                 {"  if (passtext ==\"\")   {window.location = \"in.html\" ;}", " else {history.back(1);}"},
                 {{"walnut", "back|1"}}},
    PasswordCase{1, "a\"b\\c", "say\"x\\", "say\"x\\",
                 {"  if (passtext ==\"a\\\"b\\\\c\")   {window.location = \"say\\\"x\\\\\" ;}",
                  " else {history.back(1);}"},
                 {{"a\"b\\c", "location|say\"x\\"}, {"a", "back|1"}}}));

TEST_F(ScriptPageTest, PasswordRefusesALineBreakAndKeepsTheBox) {
    ui::Password& d = app->Password();
    d.Show();
    driver.click(d.Option1);
    driver.type(d.Text1, "walnut");
    // A lone LF is refused as well, not only the CR LF pair of the status-bar test.
    d.Text2.setText("http://x/\nin/");
    pressDone(d.Command2, 1, false);
    EXPECT_EQ(prompts, std::vector<std::string>{
                           "The password and the URL cannot hold a line break.  Please type each on one line."});
    EXPECT_EQ(d.Text2.text(), "http://x/\nin/");
    EXPECT_EQ(app->handoff.AppletCode, "");
}

TEST_F(ScriptPageTest, EditAppletBringsTheInputsBackCancelForgetsThem) {
    ui::Password& d = app->Password();
    d.Show();
    driver.click(d.Option2);
    driver.type(d.Text2, "http://x/pw");
    pressDone(d.Command2, 1);
    EXPECT_FALSE(d.visible());
    d.Show();   // as Edit Applet does: no load
    EXPECT_TRUE(d.Option2.value());
    EXPECT_EQ(d.Text2.text(), "http://x/pw");
    EXPECT_EQ(d.Label2.caption(), "URL of Web page to display when user types in password:");
    driver.click(d.Command1);   // Cancel
    // Asked for again instead of using d, since Cancel has ended that use of the dialog and the
    // next one must start with empty inputs.
    ui::Password& again = app->Password();
    again.Show();
    EXPECT_EQ(again.Text2.text(), "");
    EXPECT_FALSE(again.Option2.value());
}

} // namespace
} // namespace orvanta::testing
