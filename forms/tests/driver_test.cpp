/*
 * Checks the driver that answers boxes, dialogs and modal forms in place of a user. A test queues
 * answers first, the program's calls then use them up in order, and the driver records what was
 * shown. A question without an answer, an answer that does not fit and an answer left over each
 * count as a test failure. Those failures are expected here, so they are caught with
 * EXPECT_NONFATAL_FAILURE, which passes when the statement inside it reports one with the given
 * text. The clipboard and the error texts are checked at the end.
 */
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>
#include "forms/testing/driver.h"
#include "testform.h"

namespace forms::test {
namespace {

using forms::testing::DialogAnswer;
using forms::testing::Driver;

TEST(DriverBoxes, UnexpectedMessageBoxFailsTheTest) {
    Driver d;
    d.runtime().appTitle = "Ardent";
    int answer = 0;
    // The failure is nonfatal, so the call still returns and its result can be stored in a local
    // variable. Of Yes, No and Cancel the second button is No, which is the answer expected next.
    EXPECT_NONFATAL_FAILURE(answer = d.runtime().MsgBox("Save changes?", mb::YesNoCancel | mb::Question | mb::DefaultButton2),
                            "Unexpected message box: \"Save changes?\"");
    EXPECT_EQ(answer, mb::No) << "unanswered, the default button answers";
    // A box nobody expected is recorded like any other.
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0].title, "Ardent") << "a box without a title shows the program's";
}

TEST(DriverBoxes, QueuedAnswersAreUsedInOrderAndRecorded) {
    Driver d;
    d.answerMsgBox(mb::Yes);
    d.answerMsgBox(mb::OK);
    EXPECT_EQ(d.runtime().MsgBox("First", mb::YesNo | mb::Exclamation, "T1"), mb::Yes);
    EXPECT_EQ(d.runtime().MsgBox("Second"), mb::OK);
    ASSERT_EQ(d.messages().size(), 2u);
    const auto& m = d.messages()[0];
    EXPECT_EQ(m.prompt, "First");
    // The one flags argument is split in the record: YesNo goes to the buttons and Exclamation to
    // the icon.
    EXPECT_EQ(m.buttons, mb::YesNo);
    EXPECT_EQ(m.icon, mb::Exclamation);
    EXPECT_EQ(m.title, "T1");
    EXPECT_EQ(m.answer, mb::Yes);
    // Both answers are used up, so the driver has nothing to complain about when it ends.
    EXPECT_FALSE(d.pendingAnswers());
}

TEST(DriverBoxes, AnAnswerThatIsNoButtonOfTheBoxFails) {
    Driver d;
    d.answerMsgBox(mb::Yes);
    // OKOnly has no Yes button. The answer must still be used up, or the driver's check at the end
    // of the scope would fail this test.
    EXPECT_NONFATAL_FAILURE(d.runtime().MsgBox("Done.", mb::OKOnly), "is not a button");
}

TEST(DriverBoxes, InputBoxAnswersAndCancel) {
    Driver d;
    d.answerInputBox("42");
    // An empty optional stands for Cancel.
    d.answerInputBox(std::nullopt);
    // Starts as true, so the first call has to write false for the check to pass.
    bool cancelled = true;
    EXPECT_EQ(d.runtime().InputBox("Width?", "Table", "10", &cancelled), "42");
    EXPECT_FALSE(cancelled);
    // Cancel gives an empty string and not the default "10". The flag tells it apart from an empty
    // text that was entered.
    EXPECT_EQ(d.runtime().InputBox("Width?", "Table", "10", &cancelled), "");
    EXPECT_TRUE(cancelled);
    ASSERT_EQ(d.inputBoxes().size(), 2u);
    EXPECT_EQ(d.inputBoxes()[0].defaultText, "10");
    EXPECT_NONFATAL_FAILURE(d.runtime().InputBox("Again?"), "Unexpected input box");
}

TEST(DriverBoxes, UnusedAnswersFailWhenTheDriverEnds) {
    // The driver lives inside the macro's block because its destructor reports the failure, which
    // has to happen while failures are being caught.
    EXPECT_NONFATAL_FAILURE({
        Driver d;
        d.answerMsgBox(mb::OK);
    }, "queued answers nobody asked for");
}

TEST(DriverModal, UnexpectedModalFormFailsAndIsUnloaded) {
    Driver d;
    TestForm& f = d.runtime().newForm<TestForm>(d.runtime(), "frmOptions");
    // No handler is registered for the form, so the driver unloads it, which lets the modal Show
    // return.
    EXPECT_NONFATAL_FAILURE(f.Show(true), "Unexpected modal form frmOptions");
    EXPECT_FALSE(f.loaded());
}

TEST(DriverModal, HandlerThatLeavesTheFormOpenFails) {
    Driver d;
    TestForm& f = d.runtime().newForm<TestForm>(d.runtime(), "frmOptions");
    // The handler neither hides nor unloads the form. The driver reports that and unloads it, so
    // Show does not wait forever.
    d.onModalNamed("frmOptions", [](Form&) {});
    EXPECT_NONFATAL_FAILURE(f.Show(true), "still shown");
    EXPECT_FALSE(f.loaded());
}

// ---------------------------------------------------------------------------------------------
// common dialog

struct DialogForm : Form {
    explicit DialogForm(Runtime& rt) : Form(rt, "frmMain") {}
    CommonDialog CommonDialog1{this, "CommonDialog1"};
};

TEST(CommonDialogs, PropertiesNotSetKeepTheirPreviousValues) {
    Driver d;
    DialogForm& f = d.runtime().newForm<DialogForm>(d.runtime());
    f.Load();
    auto& cd = f.CommonDialog1;
    cd.Filter = "HTML files|*.htm;*.html|All files|*.*";
    // Set to 2 so that the 1 coming from the save answer below is seen as a change.
    cd.FilterIndex = 2;
    cd.Flags = cdl::FileMustExist;
    cd.InitDir = "/tmp";
    d.answerDialog(DialogAnswer::open("/tmp/a.htm"));
    cd.ShowOpen();
    EXPECT_EQ(cd.FileName, "/tmp/a.htm");
    EXPECT_EQ(cd.FileTitle, "a.htm");
    // The next user sets only the title: everything else is what the last one left.
    cd.DialogTitle = "Save As";
    auto save = DialogAnswer::save("/tmp/b.htm");
    // The dialog's user picks another filter, and ShowSave must write that choice back to the
    // control.
    save.filterIndex = 1;
    d.answerDialog(save);
    cd.ShowSave();
    EXPECT_EQ(cd.Filter, "HTML files|*.htm;*.html|All files|*.*");
    EXPECT_EQ(cd.Flags, cdl::FileMustExist);
    EXPECT_EQ(cd.InitDir, "/tmp");
    EXPECT_EQ(cd.FilterIndex, 1);
    EXPECT_EQ(cd.FileName, "/tmp/b.htm");
    EXPECT_EQ(d.dialogsShown(), (std::vector<DialogKind>{DialogKind::Open, DialogKind::Save}));
}

TEST(CommonDialogs, CancelRaises32755OnlyWithCancelError) {
    Driver d;
    DialogForm& f = d.runtime().newForm<DialogForm>(d.runtime());
    f.Load();
    auto& cd = f.CommonDialog1;
    cd.FileName = "/tmp/old.htm";
    // CancelError has not been set yet, so a cancelled dialog returns quietly and leaves the file
    // name alone.
    d.answerDialog(DialogAnswer::cancelled(DialogKind::Open));
    cd.ShowOpen();
    EXPECT_EQ(cd.FileName, "/tmp/old.htm");
    cd.CancelError = true;
    d.answerDialog(DialogAnswer::cancelled(DialogKind::Color));
    try {
        cd.ShowColor();
        FAIL() << "Cancel with CancelError must raise";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number, 32755);
        EXPECT_EQ(e.description, "Cancel was selected.");
    }
    // With nothing queued, the dialog is reported and then treated as cancelled. CancelError is
    // still true, so it raises too, which satisfies the inner check and leaves one failure for the
    // outer one.
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW(cd.ShowOpen(), RuntimeError), "Unexpected Open dialog");
}

TEST(CommonDialogs, SeveralFilesComeBackNulSeparated) {
    Driver d;
    DialogForm& f = d.runtime().newForm<DialogForm>(d.runtime());
    f.Load();
    auto& cd = f.CommonDialog1;
    cd.Flags = cdl::AllowMultiselect | cdl::Explorer;
    d.answerDialog(DialogAnswer::openMany({"/site/a.htm", "/site/b.htm"}));
    cd.ShowOpen();
    // The length is needed because a plain literal would end at its first NUL and give "/site". It
    // counts 5 for the folder, 5 for each name and 2 separators, 17 in all.
    EXPECT_EQ(cd.FileName, std::string("/site\0a.htm\0b.htm", 17));
    // The folder is joined to each name again, giving back the full paths.
    EXPECT_EQ(cd.chosenFiles(), (std::vector<std::string>{"/site/a.htm", "/site/b.htm"}));
}

TEST(Clipboard, LivesInMemory) {
    Driver d;
    d.runtime().setClipboardText("copied");
    EXPECT_EQ(d.clipboard(), "copied");
    // Text set through the driver is what the program reads, and the other way round above.
    d.setClipboard("x");
    EXPECT_EQ(d.runtime().clipboardText(), "x");
}

TEST(ErrorText, OriginalDescriptions) {
    struct Case { int number; const char* text; };
    const Case cases[] = {
        {53, "File not found"}, {75, "Path/File access error"}, {383, "'Text' property is read-only"},
        {380, "Invalid property value"}, {32755, "Cancel was selected."}, {70, "Permission denied"},
        {482, "Printer error"}, {5, "Invalid procedure call or argument"}, {381, "Invalid property array index"},
        {12345, "Application-defined or object-defined error"},
    };
    // The last case, 12345, has no text of its own and gets the general one.
    for (const Case& c : cases) EXPECT_EQ(errorDescription(c.number), c.text) << c.number;
    try {
        // No description is passed, so it is taken from the number.
        raise(53);
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number, 53);
        EXPECT_EQ(e.description, "File not found");
    }
}

} // namespace
} // namespace forms::test
