// Animations saved and opened as documents, and the save question of Done, New and Return.
#include "orvanta/tests/anim_fixture.h"

namespace orvanta::testing {
namespace {

using forms::testing::DialogAnswer;

// The exact text a save must write for threeRows(): width, height, colour, loop, then frames,
// pauses, sounds, transitions and URLs, each of these five with its cells joined by a bar. Cells
// left empty in the editor appear as 100 or null.
constexpr const char* ThreeRows =
    "\"100\",\"50\",\"\",\"0 - Infinite\",\"a.gif|b.gif|c.gif\",\"100|100|100\",\"null|null|null\","
    "\"null|null|null\",\"null|null|null\"\r\n";

class AnimDocuments : public AnimTest {
protected:
    // Builds through the user's own actions the animation that ThreeRows describes. It is left
    // unsaved, so a test that wants no save question must set AnimationSaved itself.
    ui::Anim& threeRows() {
        ui::Anim& d = editor();
        for (const char* n : {"a.gif", "b.gif", "c.gif"}) add(d, n);
        driver.type(d.Text20, "100");
        driver.type(d.Text21, "50");
        return d;
    }
    // Gives an empty text before the first message, since back() on an empty list is undefined.
    std::string lastPrompt() const { return driver.messages().empty() ? "" : driver.messages().back().prompt; }
};

// A round trip through save, New and open. Defaults filled in by the save come back as real cell
// texts, so a row that was a.gif//// returns as a.gif/100/null/null/null.
TEST_F(AnimDocuments, SaveWritesTheLineAndOpenReadsItBack) {
    ui::Anim& d = threeRows();
    const std::string path = tmp.path + "/three.ovx";
    driver.answerDialog(DialogAnswer::save(path));
    driver.chooseMenu(d, "mnuFileSave");
    // The file is read in binary mode, so the closing carriage return and line feed are compared
    // too.
    EXPECT_EQ(read(path), ThreeRows);
    EXPECT_EQ(d.AnimationSaved, "yes");
    EXPECT_EQ(d.CommonDialog1.Filter, "All Files (*.*)|*.*|Orvanta Animation (*.ovx)|*.ovx");
    // The filter index counts from 1, so 2 preselects the *.ovx entry.
    EXPECT_EQ(d.CommonDialog1.FilterIndex, 2);
    EXPECT_TRUE(d.CommonDialog1.Flags & forms::cdl::OverwritePrompt);

    driver.chooseMenu(d, "mnuFileNew");   // saved: nothing asked
    EXPECT_EQ(rows(d), std::vector<std::string>{});
    EXPECT_EQ(d.Text20.text(), "");
    EXPECT_EQ(d.Combo3.text(), "0 - Infinite");
    EXPECT_EQ(d.AnimationSaved, "no");
    // New has just reset the mark to "no"; without this, the open below would first ask whether to
    // save.
    d.AnimationSaved = "yes";
    const int files = app->handoff.UserFileCount;
    open(d, path);
    EXPECT_EQ(rows(d), (std::vector<std::string>{"a.gif/100/null/null/null", "b.gif/100/null/null/null",
                                                 "c.gif/100/null/null/null"}));
    EXPECT_EQ(d.Text20.text(), "100");
    EXPECT_EQ(d.Text21.text(), "50");
    EXPECT_EQ(d.Text1.text(), "");
    EXPECT_EQ(d.Combo3.text(), "0 - Infinite");
    EXPECT_EQ(d.AnimationSaved, "yes");
    EXPECT_EQ(app->handoff.UserFileCount, files);   // an opened document records no files
}

// The raw text of a document and what the editor must show for it: the rows, the width box and the
// colour box.
struct OpenCase {
    const char* name;
    std::string text;
    std::vector<std::string> rows;
    const char* width;
    const char* colour;
};

class OpeningDocuments : public AnimDocuments, public ::testing::WithParamInterface<OpenCase> {};

// Opens documents that are cut short, overlong or loosely written; each must load without a
// message and give the listed rows.
TEST_P(OpeningDocuments, FieldsAndRowsAsRead) {
    const OpenCase& c = GetParam();
    ui::Anim& d = editor();
    d.AnimationSaved = "yes";
    open(d, document("doc.ovx", c.text));
    EXPECT_EQ(rows(d), c.rows);
    EXPECT_EQ(d.Text20.text(), c.width);
    EXPECT_EQ(d.Text1.text(), c.colour);
}

// Joins numbered names with a bar between them and none at the ends: 3 gives 1.gif|2.gif|3.gif.
std::string manyFrames(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += (i > 1 ? "|" : "") + std::to_string(i) + ".gif";
    return s;
}
// The rows expected for manyFrames and manyPauses together. Frame and pause share their number, so
// a pairing that slipped by one would show.
std::vector<std::string> manyRows(int n) {
    std::vector<std::string> r;
    for (int i = 1; i <= n; ++i) r.push_back(std::to_string(i) + ".gif/" + std::to_string(i) + "///");
    return r;
}
std::string manyPauses(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += (i > 1 ? "|" : "") + std::to_string(i);
    return s;
}

// Frames decide the number of rows, and at most 31 are kept: 40 give 31. Three frames with one
// pause and two transitions leave the remaining cells empty. Blanks around an unquoted field are
// dropped, so "12 " reads as 12. An empty file still gives one row, with all five cells empty. The
// single byte E9 is read as Windows-1252 and becomes the two UTF-8 bytes C3 A9.
INSTANTIATE_TEST_SUITE_P(Anim, OpeningDocuments, ::testing::Values(
    OpenCase{"FortyFramesGiveThirtyOneRows", "\"9\",\"9\",\"\",\"\",\"" + manyFrames(40) + "\",\"" + manyPauses(40) + "\",,,",
             manyRows(31), "9", ""},
    OpenCase{"ShortPauseField", "\"9\",\"9\",\"0,0,255\",\"\",\"a.gif|b.gif|c.gif\",\"5\",\"s.au\",\"slidein(3)|shutter\",\"\"",
             {"a.gif/5/slidein(3)//s.au", "b.gif//shutter//", "c.gif////"}, "9", "0,0,255"},
    OpenCase{"UnquotedFieldsAndNoLineEnd", "12 , 7,,x,a.gif", {"a.gif////"}, "12", ""},
    OpenCase{"EmptyFile", "", {"////"}, "", ""},
    OpenCase{"Windows1252Name", "\"1\",\"1\",\"\",\"\",\"caf\xe9.gif\"", {"caf\xc3\xa9.gif////"}, "1", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Done, New and Return while the animation is (not) saved: the question, its answer and the
// save dialog's result.
enum class Command { Done, New, Return };
// How the save dialog ends: not shown, a file written, cancelled, or a path chosen that cannot be
// written.
enum class Result { None, Ok, Cancel, WriteFails };
// One command, the state and answers it meets, and whether it may carry on. An answer other than 0
// means that the save question must appear.
struct QuestionCase {
    const char* name;
    Command command;
    bool saved;
    int answer;      // 0: no question expected
    Result dialog;
    bool goesOn;     // the hand-off, the emptying or the return took place
};

class SaveQuestions : public AnimDocuments, public ::testing::WithParamInterface<QuestionCase> {};

// Runs Done, New or Return through the same answers. A command goes on if the animation was
// already saved, if the user says No, or if Yes leads to a written file; Cancel, a cancelled
// dialog or a failed write stops it with the animation kept.
TEST_P(SaveQuestions, AskOnlyWhileUnsavedAndGoOnOnlyWhenNothingIsLost) {
    const QuestionCase& c = GetParam();
    ui::Anim& d = threeRows();
    if (c.saved) d.AnimationSaved = "yes";
    // The folder "missing" is not created, so writing there fails and gives the system text
    // checked at the end.
    const std::string path = c.dialog == Result::WriteFails ? tmp.path + "/missing/a.ovx" : tmp.path + "/a.ovx";
    // Answers are queued in the order the boxes come up: the save question, the file dialog, then
    // OK to the error message or to Done's information message.
    if (c.answer) driver.answerMsgBox(c.answer);
    if (c.dialog == Result::Ok || c.dialog == Result::WriteFails) driver.answerDialog(DialogAnswer::save(path));
    if (c.dialog == Result::Cancel) driver.answerDialog(DialogAnswer::cancelled(forms::DialogKind::Save));
    if (c.dialog == Result::WriteFails) driver.answerMsgBox(mb::OK);
    const std::size_t before = driver.messages().size();
    if (c.command == Command::Done) {
        if (c.goesOn) driver.answerMsgBox(mb::OK);
        bool shown = false;
        if (c.goesOn) driver.onModal<ui::Preview>([&](ui::Preview& p) { shown = true; p.userClose(); });
        driver.click(d.Command2);
        EXPECT_EQ(shown, c.goesOn);
        // The tag is handed over exactly when Done goes on; a stopped Done leaves the code empty.
        EXPECT_EQ(app->handoff.AppletCode.empty(), !c.goesOn);
        // A Done that goes on ends as saved whichever way it was answered, No included. A stopped
        // one keeps the earlier mark.
        EXPECT_EQ(d.AnimationSaved, c.goesOn || c.saved ? "yes" : "no");
    } else if (c.command == Command::New) {
        driver.chooseMenu(d, "mnuFileNew");
        EXPECT_EQ(d.List1.listCount(), c.goesOn ? 0 : 3);
        EXPECT_EQ(d.Text20.text(), c.goesOn ? "" : "100");
        // Unsaved in both outcomes: an emptied animation starts as "no", and a refused New leaves
        // the mark it had.
        EXPECT_EQ(d.AnimationSaved, "no");
    } else {
        driver.chooseMenu(d, "mnuFileExit");
        // Return unloads the form, unlike Done, which hides it.
        EXPECT_EQ(d.loaded(), !c.goesOn);
    }
    const char* question = c.command == Command::Done ? SaveQuestion
                         : c.command == Command::New ? "Do you want to save this animation before starting a new one?"
                                                     : "Do you want to save this animation before exiting?";
    // The question must be the first message after the count taken above.
    if (c.answer) {
        ASSERT_GT(driver.messages().size(), before);
        const auto& q = driver.messages()[before];
        EXPECT_EQ(q.prompt, question);
        EXPECT_EQ(q.buttons, mb::YesNoCancel);
        EXPECT_EQ(q.title, "Animations/Billboards/Slideshows");
    } else if (c.command != Command::Done) {
        EXPECT_EQ(driver.messages().size(), before);
    }
    // A file appears just when the dialog gave a writable path; No, Cancel and a failed write
    // leave nothing on disk.
    EXPECT_EQ(std::filesystem::exists(path), c.dialog == Result::Ok);
    if (c.dialog == Result::Ok) {
        EXPECT_EQ(read(path), ThreeRows);
    }
    if (c.dialog == Result::WriteFails) {
        // The error follows the question, hence the second new message.
        EXPECT_EQ(driver.messages()[before + 1].prompt,
                  "The animation could not be saved as " + path + ".\r\nNo such file or directory");
    }
}

// The six ways a command can meet the save question. #Cmd turns the argument into text joined to
// the suffix, so Done gives the test name DoneSaved, while Command::Cmd uses the same word as the
// enumerator. The names must stay unique within the suite.
#define QUESTION_CASES(Cmd)                                                                   \
    QuestionCase{#Cmd "Saved", Command::Cmd, true, 0, Result::None, true},                    \
    QuestionCase{#Cmd "No", Command::Cmd, false, mb::No, Result::None, true},                 \
    QuestionCase{#Cmd "Cancel", Command::Cmd, false, mb::Cancel, Result::None, false},        \
    QuestionCase{#Cmd "YesSaved", Command::Cmd, false, mb::Yes, Result::Ok, true},            \
    QuestionCase{#Cmd "YesCancelled", Command::Cmd, false, mb::Yes, Result::Cancel, false},   \
    QuestionCase{#Cmd "YesWriteFails", Command::Cmd, false, mb::Yes, Result::WriteFails, false}

// Three commands with six cases each make 18 tests.
INSTANTIATE_TEST_SUITE_P(Anim, SaveQuestions,
    ::testing::Values(QUESTION_CASES(Done), QUESTION_CASES(New), QUESTION_CASES(Return)),
    [](const auto& info) { return std::string(info.param.name); });

#undef QUESTION_CASES

// Walks one animation through each way a save can end early, no frames, no height, a cancelled
// dialog and an unwritable path, before one that succeeds. The mark must stay "no" until that last
// step.
TEST_F(AnimDocuments, SaveMarksSavedOnlyWhenTheFileWasWritten) {
    ui::Anim& d = editor();
    driver.answerMsgBox(mb::OK);
    driver.chooseMenu(d, "mnuFileSave");
    EXPECT_EQ(lastPrompt(), "You must enter an image into the Animation Image List.");
    EXPECT_EQ(d.AnimationSaved, "no");
    add(d, "a.gif");
    driver.type(d.Text20, "10");
    driver.answerMsgBox(mb::OK);
    driver.chooseMenu(d, "mnuFileSave");
    EXPECT_EQ(lastPrompt(), "Applet width and height properties are required.  Please enter them.");
    EXPECT_EQ(d.AnimationSaved, "no");
    driver.type(d.Text21, "10");
    driver.answerDialog(DialogAnswer::cancelled(forms::DialogKind::Save));
    driver.chooseMenu(d, "mnuFileSave");
    EXPECT_EQ(d.AnimationSaved, "no");
    const std::string folder = tmp.path + "/folder.ovx";
    // A folder with the chosen name makes the write fail although the parent folder exists.
    std::filesystem::create_directories(folder);
    driver.answerDialog(DialogAnswer::save(folder));
    driver.answerMsgBox(mb::OK);
    driver.chooseMenu(d, "mnuFileSave");
    // Compares just the start of the message, because the reason after it comes from the system.
    // rfind with position 0 returns 0 only if the prompt begins with this text.
    EXPECT_EQ(lastPrompt().rfind("The animation could not be saved as " + folder + ".\r\n", 0), 0u) << lastPrompt();
    EXPECT_EQ(d.AnimationSaved, "no");
    driver.answerDialog(DialogAnswer::save(tmp.path + "/ok.ovx"));
    driver.chooseMenu(d, "mnuFileSave");
    EXPECT_EQ(d.AnimationSaved, "yes");
    // Any edit after the save makes the next New ask again.
    for (const auto& edit : std::vector<std::function<void()>>{
             [&] { add(d, "b.gif"); },
             [&] { driver.select(d.List1, 0); driver.click(d.SSCommand4); },
             [&] { driver.type(d.Text20, "5"); },
             [&] { driver.select(d.Combo3, 3); }}) {
        // Set again before each edit, so that every edit has to clear the mark by itself and
        // cannot lean on the one before.
        d.AnimationSaved = "yes";
        edit();
        EXPECT_EQ(d.AnimationSaved, "no");
    }
}

struct BadOpenCase {
    const char* name;
    std::string file;       // created with `bytes` unless empty
    std::string bytes;
    std::string message;    // after the path
};

class OpenFailures : public AnimDocuments, public ::testing::WithParamInterface<BadOpenCase> {};

// Each failure shows one message and leaves the three rows and the width as they were, so the file
// is judged before the editor is touched.
TEST_P(OpenFailures, AMessageNamesTheFileAndNothingChanges) {
    const BadOpenCase& c = GetParam();
    ui::Anim& d = threeRows();
    d.AnimationSaved = "yes";
    const std::string path = tmp.path + "/" + c.name + ".ovx";
    // The Missing case has no bytes, so no file is made and the open finds nothing at the path.
    if (!c.bytes.empty()) write(path, c.bytes);
    driver.answerMsgBox(mb::OK);
    open(d, path);
    // The wording depends on the failure: a file that is not there is called an animation, one
    // with unusable content a file.
    EXPECT_EQ(lastPrompt(), std::string(c.name) == "Missing" ? "The animation " + path + c.message : "The file " + path + c.message);
    EXPECT_EQ(rows(d).size(), 3u);
    EXPECT_EQ(d.Text20.text(), "100");
}

// The binary text is given its length, 7 visible characters and 2 zero bytes, because a plain
// literal would end at the first zero. Huge is 1048577 bytes, one more than 1 MB.
INSTANTIATE_TEST_SUITE_P(Anim, OpenFailures, ::testing::Values(
    BadOpenCase{"Missing", "", "", " could not be opened.\r\nFile not found"},
    BadOpenCase{"Binary", "", std::string("\"1\",\"1\"\0\0", 9), " holds binary data: it is not an animation document."},
    BadOpenCase{"Huge", "", std::string(1024 * 1024 + 1, 'a'), " is larger than 1 MB: it is not an animation document."}),
    [](const auto& info) { return std::string(info.param.name); });

// Open on an unsaved animation asks about saving first, then shows the open dialog, and replaces
// the rows once a file has been read.
TEST_F(AnimDocuments, OpenAsksFirstAndReplacesOnlyAfterReading) {
    ui::Anim& d = threeRows();
    const std::string other = document("other.ovx", "\"7\",\"8\",\"\",\"2 times\",\"z.gif\",\"\",\"\",\"\",\"\"");
    // Cancel to the question, and No followed by Cancel in the dialog: nothing changes.
    driver.answerMsgBox(mb::Cancel);
    driver.chooseMenu(d, "mnuFileOpen");
    EXPECT_EQ(lastPrompt(), "Do you want to save this animation before opening another one?");
    EXPECT_EQ(driver.messages().back().title, "Animations/Billboards/Slideshows");
    // No gives up the changes, yet the rows must survive if the open dialog is then cancelled, so
    // the editor may not be emptied on the answer alone.
    driver.answerMsgBox(mb::No);
    driver.answerDialog(DialogAnswer::cancelled(forms::DialogKind::Open));
    driver.chooseMenu(d, "mnuFileOpen");
    EXPECT_EQ(rows(d).size(), 3u);
    EXPECT_EQ(d.Text20.text(), "100");
    // Yes, saved, then opened.
    const std::string saved = tmp.path + "/saved.ovx";
    driver.answerMsgBox(mb::Yes);
    // Two dialogs follow one Yes, first the save and then the open, so their answers are queued in
    // that order.
    driver.answerDialog(DialogAnswer::save(saved));
    driver.answerDialog(DialogAnswer::open(other));
    driver.chooseMenu(d, "mnuFileOpen");
    // The old animation reached its file in full before the new one took its place.
    EXPECT_EQ(read(saved), ThreeRows);
    EXPECT_EQ(rows(d), (std::vector<std::string>{"z.gif////"}));
    EXPECT_EQ(d.Text20.text(), "7");
    EXPECT_EQ(d.Combo3.text(), "2 times");
    EXPECT_EQ(d.AnimationSaved, "no");
}

} // namespace
} // namespace orvanta::testing
