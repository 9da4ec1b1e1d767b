// The bulleted, numbered and descriptive list dialogs as a user builds a list with them: scripts
// of typed items and button presses against the exact text in the document, the buttons' state,
// the messages and where the focus goes; the type and start pieces; the topic box's B, I and U.
#include "tagdialog_fixture.h"

#include "ardentine/tagdialogs/lists.h"
#include "base/strings.h"

namespace ardentine::testing {
namespace {

using forms::testing::Driver;

// The three dialogs seen alike by a test: the boxes and the start, add and closing buttons.
struct View {
    forms::Form* form;
    forms::TextBox* item;
    forms::TextBox* text;   // the descriptive text box; null for the other two
    forms::CommandButton *start, *add, *close;
};
// Tries the two pointer casts first, which give null on a mismatch; the last cast is on a
// reference, so a form of a fourth kind throws std::bad_cast here instead of yielding a
// half-filled View.
View view(forms::Form& f) {
    if (auto* b = dynamic_cast<ui::Bulleted*>(&f)) return {b, &b->Text1, nullptr, &b->Command1, &b->Command2, &b->Command4};
    // The same names play different parts: Command2 closes the numbered dialog but adds an item in
    // the other two. Keep the order start, add, close when changing these lists.
    if (auto* n = dynamic_cast<ui::Numbered*>(&f)) return {n, &n->Text1, nullptr, &n->SubmitOL, &n->AddOL, &n->Command2};
    auto& d = dynamic_cast<ui::Descriptive&>(f);
    return {&d, &d.Text1, &d.Text2, &d.Command1, &d.Command2, &d.Command4};
}

// The menu item that opens the dialog, the form name the driver waits for, and the caption
// expected once it is up.
struct Dialog {
    const char* menu;
    const char* form;
    const char* caption;
};
// Tests tell the dialogs apart by the address of these three objects, so tables must point at them
// and not at copies.
const Dialog BulletedDialog{"BulletList", "Bulleted", "Bulleted (Unordered) List"};
const Dialog NumberedDialog{"NumList", "Numbered", "Numbered (Ordered) List"};
const Dialog DescriptiveDialog{"DescriptList", "Descriptive", "Descriptive List"};

// Opens the dialog from its menu item on a document holding "[" + selection + "]" with the
// selection made; `user` acts inside it. The document's text afterwards.
std::string run(const char* tagCase, const Dialog& dialog, const std::function<void(Session&, View)>& user,
                const std::string& selection = "") {
    // A new program for every run, so no list state, message or queued answer carries over from
    // the case before.
    Session s;
    // Offset 1 is just past the "[": with "Chosen" the document is "[Chosen]" and characters 1 to
    // 6 are selected; with an empty selection the caret stands between the brackets.
    auto& ed = startWithText(s, tagCase, "[" + selection + "]", 1, selection.size());
    bool shown = false;
    // The handler has to be in place before the menu item is chosen, because the dialog runs and
    // ends inside that choice.
    s.driver.onModalNamed(dialog.form, [&](forms::Form& f) {
        shown = true;
        EXPECT_EQ(f.caption(), dialog.caption);
        user(s, view(f));
        // A script may already have closed the dialog with its own button. One that has not would
        // leave the modal form open, so it is closed here the way the close box does it, which
        // adds nothing to the document.
        if (f.loaded()) s.driver.close(f);
    });
    s.doc(1).Activate();
    s.driver.chooseMenu(s.doc(1), dialog.menu);
    // Every check on the dialog sits in the handler; without this one, a dialog that never opened
    // would pass them all unseen.
    EXPECT_TRUE(shown);
    EXPECT_EQ(s.app->tagCommands.UndoText, "") << "the list dialogs take no undo copy";
    return ed.text();
}

// --- scripts over the state machine
// One press: the boxes are typed in first (an empty text leaves the box empty); the message it
// shows ("" for none); the state after it: 'R' ready, 'N' new list, 'E' existing list, 'C' closed.
struct Press {
    // Both texts are typed even before the closing button, since Done may still write a last item.
    // The second text is ignored for the dialogs that have no text box.
    const char* item;
    const char* text;
    char button;   // 'S' start, 'A' add, 'D' the closing button
    const char* message;
    char after;
};

// `what` names the script in failure messages. `expected` leaves out the brackets, which the test
// adds, so a change outside the list also fails.
struct Script {
    const char* what;
    const Dialog* dialog;
    std::vector<Press> presses;
    std::string expected;   // the document between its "[" and "]"
};

// Three signs tell the states apart: R has the start button, "Add to Existing List" and "Cancel";
// N has no start button, "Add a List Item" and "Done"; E has no start button, "Add to Existing
// List" and "Done". R and E share the add caption, so that sign alone is not enough.
void checkState(const View& v, char state, const std::string& where) {
    // After closing, only the form's loaded flag is looked at, not its controls. The form object
    // itself must therefore outlive its unloading.
    if (state == 'C') {
        EXPECT_FALSE(v.form->loaded()) << where;
        return;
    }
    // ASSERT leaves this function alone; play() carries on with the next press after a failure
    // here.
    ASSERT_TRUE(v.form->loaded()) << where;
    EXPECT_EQ(v.start->visible(), state == 'R') << where;
    EXPECT_EQ(v.add->caption(), state == 'N' ? "&Add a List Item" : "&Add to Existing List") << where;
    EXPECT_EQ(v.close->caption(), state == 'R' ? "&Cancel" : "&Done") << where;
}

// Plays the presses in order on one open dialog, so each press starts from the state the one
// before it left. For each it fills the boxes, queues an answer if a message is due, clicks, and
// compares messages, boxes, focus and state.
void play(Session& s, const View& v, const std::vector<Press>& presses, const char* what) {
    checkState(v, 'R', std::string(what) + ": at load");
    int n = 0;
    for (const Press& p : presses) {
        const std::string where = std::string(what) + ", press " + std::to_string(++n);
        // A refused press keeps what was typed, so the box is emptied first. In the last
        // descriptive script, press 2 leaves "T" behind; without this, press 3 would still have a
        // topic and bring up the text message instead of the topic one.
        v.item->setText("");
        s.driver.type(*v.item, p.item);
        if (v.text) {
            v.text->setText("");
            s.driver.type(*v.text, p.text);
        }
        // The driver's list of messages grows through the whole session, so one press is judged by
        // the difference.
        const std::size_t before = s.driver.messages().size();
        // The answer is queued before the click because the message box opens and waits inside it.
        if (*p.message) s.driver.answerMsgBox(mb::OK);
        s.driver.click(p.button == 'S' ? *v.start : p.button == 'A' ? *v.add : *v.close);
        // Catches a missing message as well as an unexpected one. It is an ASSERT because the
        // lines below read the last message, which need not exist.
        ASSERT_EQ(s.driver.messages().size(), before + (*p.message ? 1 : 0)) << where;
        if (*p.message) {
            EXPECT_EQ(s.driver.messages().back().prompt, p.message) << where;
            EXPECT_EQ(s.driver.messages().back().title, "Ardentine 97") << where;
            // Of the four prompts, NoText alone contains "list Text" with this capitalisation, and
            // it comes from the descriptive dialog, so v.text is not null where it is used.
            // Rewording the prompts can break this choice.
            const bool textBox = std::string(p.message).find("list Text") != std::string::npos;
            EXPECT_TRUE((textBox ? v.text : v.item)->hasFocus()) << where << ": focus after the message";
            EXPECT_EQ(v.item->text(), p.item) << where << ": the boxes are kept";
        } else if (p.after != 'C') {
            // A press that writes empties the boxes and returns to the item box, ready for the
            // next item. After closing there is nothing to check here.
            EXPECT_EQ(v.item->text(), "") << where;
            if (v.text) EXPECT_EQ(v.text->text(), "") << where;
            EXPECT_TRUE(v.item->hasFocus()) << where << ": focus after the write";
        }
        checkState(v, p.after, where);
    }
}

const char* const NoBullet = "Please enter text for a Bulleted List item.";
const char* const NoNumber = "Please enter text for a Numbered List item.";
const char* const NoTopic = "Please enter text for a Descriptive list Topic.";
const char* const NoText = "Please enter text for the Descriptive list Text.";

// The line breaks differ on purpose. In the bulleted and numbered lists, Done with a last item
// ends in "</UL>" with no break after it, while Done with an empty box ends in "</UL>\r\n"; the
// descriptive list ends in "</DL>\r\n" either way. In an existing list each added item brings its
// own break but the last one, written by Done, has none. A new list's Done drops a half-filled
// descriptive pair, while an existing list's Done writes it with the empty half.
const Script Scripts[] = {
    // --- bulleted
    {"bulleted: start, add and Done with a last item", &BulletedDialog,
     {{"One", "", 'S', "", 'N'}, {"Two", "", 'A', "", 'N'}, {"Three", "", 'D', "", 'C'}},
     "\r\n<UL>\r\n     <LI> One\r\n     <LI> Two\r\n     <LI> Three\r\n</UL>"},
    {"bulleted: Done in a new list with an empty box", &BulletedDialog,
     {{"One", "", 'S', "", 'N'}, {"", "", 'D', "", 'C'}}, "\r\n<UL>\r\n     <LI> One\r\n</UL>\r\n"},
    {"bulleted: Cancel when ready writes nothing, even with an item typed", &BulletedDialog,
     {{"Typed", "", 'D', "", 'C'}}, ""},
    {"bulleted: an existing list gets items and no end tag", &BulletedDialog,
     {{"One", "", 'A', "", 'E'}, {"Two", "", 'A', "", 'E'}, {"Three", "", 'D', "", 'C'}},
     "     <LI> One\r\n     <LI> Two\r\n     <LI> Three"},
    {"bulleted: Done in an existing list with an empty box", &BulletedDialog,
     {{"One", "", 'A', "", 'E'}, {"", "", 'D', "", 'C'}}, "     <LI> One\r\n"},
    {"bulleted: missing items when ready, in a new list and in an existing one", &BulletedDialog,
     {{"", "", 'S', NoBullet, 'R'}, {"", "", 'A', NoBullet, 'R'}, {"One", "", 'S', "", 'N'},
      {"", "", 'A', NoBullet, 'N'}, {"Two", "", 'D', "", 'C'}},
     "\r\n<UL>\r\n     <LI> One\r\n     <LI> Two\r\n</UL>"},
    {"bulleted: a missing item in an existing list keeps it existing", &BulletedDialog,
     {{"One", "", 'A', "", 'E'}, {"", "", 'A', NoBullet, 'E'}, {"", "", 'D', "", 'C'}}, "     <LI> One\r\n"},
    // --- numbered
    {"numbered: start, add and Done with a last item", &NumberedDialog,
     {{"One", "", 'S', "", 'N'}, {"Two", "", 'A', "", 'N'}, {"Three", "", 'D', "", 'C'}},
     "\r\n<OL>\r\n     <LI> One\r\n     <LI> Two\r\n     <LI> Three\r\n</OL>"},
    {"numbered: Done in a new list with an empty box", &NumberedDialog,
     {{"One", "", 'S', "", 'N'}, {"", "", 'D', "", 'C'}}, "\r\n<OL>\r\n     <LI> One\r\n</OL>\r\n"},
    {"numbered: Cancel when ready", &NumberedDialog, {{"Typed", "", 'D', "", 'C'}}, ""},
    {"numbered: an existing list", &NumberedDialog,
     {{"One", "", 'A', "", 'E'}, {"", "", 'A', NoNumber, 'E'}, {"Two", "", 'D', "", 'C'}},
     "     <LI> One\r\n     <LI> Two"},
    {"numbered: missing items", &NumberedDialog,
     {{"", "", 'S', NoNumber, 'R'}, {"One", "", 'S', "", 'N'}, {"", "", 'A', NoNumber, 'N'}, {"", "", 'D', "", 'C'}},
     "\r\n<OL>\r\n     <LI> One\r\n</OL>\r\n"},
    // --- descriptive
    {"descriptive: start, add and Done with topic and text", &DescriptiveDialog,
     {{"T1", "X1", 'S', "", 'N'}, {"T2", "X2", 'A', "", 'N'}, {"T3", "X3", 'D', "", 'C'}},
     "\r\n<DL>\r\n     <DT> T1\r\n          <DD> X1\r\n     <DT> T2\r\n          <DD> X2\r\n"
     "     <DT> T3\r\n          <DD> X3\r\n</DL>\r\n"},
    {"descriptive: Done in a new list with a topic alone drops it without a message", &DescriptiveDialog,
     {{"T1", "X1", 'S', "", 'N'}, {"Dropped", "", 'D', "", 'C'}},
     "\r\n<DL>\r\n     <DT> T1\r\n          <DD> X1\r\n</DL>\r\n"},
    {"descriptive: Done in a new list with a text alone", &DescriptiveDialog,
     {{"T1", "X1", 'S', "", 'N'}, {"", "Dropped", 'D', "", 'C'}},
     "\r\n<DL>\r\n     <DT> T1\r\n          <DD> X1\r\n</DL>\r\n"},
    {"descriptive: Done in a new list with both boxes empty", &DescriptiveDialog,
     {{"T1", "X1", 'S', "", 'N'}, {"", "", 'D', "", 'C'}}, "\r\n<DL>\r\n     <DT> T1\r\n          <DD> X1\r\n</DL>\r\n"},
    {"descriptive: Cancel when ready", &DescriptiveDialog, {{"T", "X", 'D', "", 'C'}}, ""},
    {"descriptive: an existing list's last pair written with an empty text", &DescriptiveDialog,
     {{"T1", "X1", 'A', "", 'E'}, {"T2", "", 'D', "", 'C'}},
     "     <DT> T1\r\n          <DD> X1\r\n     <DT> T2\r\n          <DD> "},
    {"descriptive: an existing list's last pair written with an empty topic", &DescriptiveDialog,
     {{"T1", "X1", 'A', "", 'E'}, {"", "X2", 'D', "", 'C'}},
     "     <DT> T1\r\n          <DD> X1\r\n     <DT> \r\n          <DD> X2"},
    {"descriptive: Done in an existing list with both boxes empty", &DescriptiveDialog,
     {{"T1", "X1", 'A', "", 'E'}, {"", "", 'D', "", 'C'}}, "     <DT> T1\r\n          <DD> X1\r\n"},
    {"descriptive: the topic message, then the text message with the focus in the text box", &DescriptiveDialog,
     {{"", "X", 'S', NoTopic, 'R'}, {"T", "", 'S', NoText, 'R'}, {"", "", 'A', NoTopic, 'R'},
      {"T1", "X1", 'S', "", 'N'}, {"T", "", 'A', NoText, 'N'}, {"", "X", 'A', NoTopic, 'N'}, {"", "", 'D', "", 'C'}},
     "\r\n<DL>\r\n     <DT> T1\r\n          <DD> X1\r\n</DL>\r\n"},
};

class ListDialogsTest : public TagDialogTest {};

// Runs every script in upper case, each in a program of its own. A script that writes nothing must
// leave exactly "[]".
TEST_F(ListDialogsTest, ScriptsOfItemsAndButtons) {
    for (const Script& c : Scripts) {
        const std::string text =
            run("upper", *c.dialog, [&](Session& s, View v) { play(s, v, c.presses, c.what); });
        EXPECT_EQ(text, "[" + c.expected + "]") << c.what;
    }
}

// The same pieces in lower-case mode; typed text keeps its case.
TEST_F(ListDialogsTest, LowerCaseModeLowersTheFixedWordsOnly) {
    const struct {
        const Dialog* dialog;
        std::vector<Press> presses;
        std::string expected;
    } cases[] = {
        {&BulletedDialog, {{"One", "", 'S', "", 'N'}, {"TWO", "", 'D', "", 'C'}},
         "\r\n<ul>\r\n     <li> One\r\n     <li> TWO\r\n</ul>"},
        {&NumberedDialog, {{"One", "", 'S', "", 'N'}, {"", "", 'D', "", 'C'}}, "\r\n<ol>\r\n     <li> One\r\n</ol>\r\n"},
        {&DescriptiveDialog, {{"Top", "TEXT", 'S', "", 'N'}, {"", "", 'D', "", 'C'}},
         "\r\n<dl>\r\n     <dt> Top\r\n          <dd> TEXT\r\n</dl>\r\n"},
    };
    // These cases have no description, so the form name labels the presses as well as the final
    // comparison.
    for (const auto& c : cases)
        EXPECT_EQ(run("lower", *c.dialog, [&](Session& s, View v) { play(s, v, c.presses, c.dialog->form); }),
                  "[" + c.expected + "]")
            << c.dialog->form;
}

// --- the start tag: bullet and number types, the start value
struct OpeningCase {
    // Passed on to the session's start-up; "lower" also makes the test expect a lower-case item
    // tag and end tag.
    const char* tagCase;
    const Dialog* dialog;
    // Counts from 1: up to 3 for the bulleted dialog and up to 5 for the numbered one.
    int option;          // 0: none chosen
    // Null leaves the box as loaded, whereas "" empties it and so brings up the message. Bulleted
    // rows must use null, as that dialog has no such box.
    const char* start;   // the Start= box (numbered), typed over its "1"
    std::vector<std::string> messages;
    std::string opening; // the first line of the list; empty when nothing is written
    // The default lets the rows leave it out; the last one sets it to "" to reach the missing-item
    // message.
    const char* item = "x";
};

const OpeningCase Openings[] = {
    {"upper", &BulletedDialog, 0, nullptr, {}, "<UL>"},
    {"upper", &BulletedDialog, 1, nullptr, {}, "<UL TYPE=DISC>"},
    {"upper", &BulletedDialog, 2, nullptr, {}, "<UL TYPE=CIRCLE>"},
    {"upper", &BulletedDialog, 3, nullptr, {}, "<UL TYPE=SQUARE>"},
    {"lower", &BulletedDialog, 1, nullptr, {}, "<ul type=disc>"},
    {"lower", &BulletedDialog, 3, nullptr, {}, "<ul type=square>"},
    {"upper", &NumberedDialog, 0, nullptr, {}, "<OL>"},
    {"upper", &NumberedDialog, 1, nullptr, {}, "<OL TYPE=A>"},
    {"upper", &NumberedDialog, 2, nullptr, {}, "<OL TYPE=a>"},
    {"upper", &NumberedDialog, 3, nullptr, {}, "<OL TYPE=I>"},
    {"upper", &NumberedDialog, 4, nullptr, {}, "<OL TYPE=i>"},
    {"upper", &NumberedDialog, 5, nullptr, {}, "<OL TYPE=1>"},
    {"lower", &NumberedDialog, 1, nullptr, {}, "<ol type=A>"},
    {"lower", &NumberedDialog, 2, nullptr, {}, "<ol type=a>"},
    {"lower", &NumberedDialog, 3, nullptr, {}, "<ol type=I>"},
    {"lower", &NumberedDialog, 4, nullptr, {}, "<ol type=i>"},
    {"lower", &NumberedDialog, 5, nullptr, {}, "<ol type=1>"},
    {"upper", &NumberedDialog, 0, "1", {}, "<OL>"},
    {"upper", &NumberedDialog, 0, "3", {}, "<OL START=3>"},
    {"upper", &NumberedDialog, 1, "3", {}, "<OL TYPE=A START=3>"},
    {"upper", &NumberedDialog, 0, "2b", {}, "<OL START=2b>"},
    {"upper", &NumberedDialog, 0, " 4", {}, "<OL START= 4>"},
    {"lower", &NumberedDialog, 3, "2B", {}, "<ol type=I start=2b>"},
    {"upper", &NumberedDialog, 0, "0", {"The Netscape Start value must be equal to or greater than 1."}, "<OL>"},
    {"upper", &NumberedDialog, 2, "x", {"The Netscape Start value must be equal to or greater than 1."}, "<OL TYPE=a>"},
    {"upper", &NumberedDialog, 0, "", {"The Netscape Start value must be equal to or greater than 1."}, "<OL>"},
    {"upper", &NumberedDialog, 0, "-2", {"The Netscape Start value must be equal to or greater than 1."}, "<OL>"},
    // The start value is read before the item check: both messages, nothing written.
    {"upper", &NumberedDialog, 0, "0",
     {"The Netscape Start value must be equal to or greater than 1.", "Please enter text for a Numbered List item."},
     "", ""},
};

// Chooses the type, types the start value and the item "x", presses start, then closes with an
// empty box, so the document holds one whole list around the tag being tested.
TEST_F(ListDialogsTest, TheStartTagsTypesAndStartValues) {
    for (const OpeningCase& c : Openings) {
        const std::string what = std::string(c.dialog->form) + " " + c.tagCase + " option " +
                                 std::to_string(c.option) + " start '" + (c.start ? c.start : "-") + "'";
        // Declared outside the run because the session and its messages are gone when run()
        // returns; the prompts are copied out while the dialog is open.
        std::vector<std::string> prompts;
        const std::string text = run(c.tagCase, *c.dialog, [&](Session& s, View v) {
            // One of these is null and the other is not, as the table has no descriptive rows.
            auto* b = dynamic_cast<ui::Bulleted*>(v.form);
            auto* n = dynamic_cast<ui::Numbered*>(v.form);
            if (n) EXPECT_EQ(n->Text2.text(), "1");
            if (c.option) {
                // The last two places are null for the bulleted dialog, so a bulleted row with
                // option 4 or 5 would dereference null. Option 3 gives index 2, which is Option3
                // in both dialogs.
                forms::OptionButton* options[] = {b ? &b->Option1 : &n->Option1, b ? &b->Option2 : &n->Option2,
                                                  b ? &b->Option3 : &n->Option3, n ? &n->Option4 : nullptr,
                                                  n ? &n->Option5 : nullptr};
                s.driver.click(*options[c.option - 1]);
            }
            if (c.start) {
                // Without this the typed value would join the "1" already in the box.
                n->Text2.setText("");
                s.driver.type(n->Text2, c.start);
            }
            s.driver.type(*v.item, c.item);
            // One answer for each expected message, queued before the click that shows them; the
            // last row needs two for a single click.
            for (std::size_t i = 0; i < c.messages.size(); ++i) s.driver.answerMsgBox(mb::OK);
            s.driver.click(*v.start);
            for (const auto& m : s.driver.messages()) prompts.push_back(m.prompt);
            // Nothing written means the dialog is still ready. Returning here leaves it to run()
            // to close it, and the document must stay "[]".
            if (c.opening.empty()) {
                EXPECT_TRUE(v.start->visible()) << what;
                return;
            }
            // The start press emptied the item box, so Done adds just the end tag and a line
            // break.
            s.driver.click(*v.close);
        });
        EXPECT_EQ(prompts, c.messages) << what;
        const bool lower = std::string(c.tagCase) == "lower";
        const std::string end = std::string(c.dialog == &BulletedDialog ? "</UL>" : "</OL>");
        // For option 1 and start "3" in upper case this gives "[\r\n<OL TYPE=A START=3>\r\n
        // <LI> x\r\n</OL>\r\n]".
        const std::string expected = c.opening.empty()
                                         ? "[]"
                                         : "[\r\n" + c.opening + "\r\n     " + (lower ? "<li>" : "<LI>") + " x\r\n" +
                                               (lower ? base::LCase(end) : end) + "\r\n]";
        EXPECT_EQ(text, expected) << what;
    }
}

// --- the topic box's bold, italic and underline buttons
TEST_F(ListDialogsTest, BoldItalicAndUnderlineInTheTopicBox) {
    // The selection moves right by the three characters of the opening tag and keeps its length:
    // in "one word" 4 becomes 7, with "word" still selected. With nothing selected the caret ends
    // between the two tags, as in "a<U></U>b" at 4. The last two rows show that these buttons
    // write capital tags in lower-case mode too.
    const struct {
        const char* tagCase;
        char button;
        const char* topic;
        std::size_t selStart, selLength;
        const char* expected;
        std::size_t newStart, newLength;
    } cases[] = {
        {"upper", 'B', "one word", 4, 4, "one <B>word</B>", 7, 4},
        {"upper", 'I', "word", 0, 4, "<I>word</I>", 3, 4},
        {"upper", 'U', "ab", 1, 0, "a<U></U>b", 4, 0},
        {"upper", 'B', "", 0, 0, "<B></B>", 3, 0},
        {"lower", 'I', "x", 1, 0, "x<I></I>", 4, 0},
        {"lower", 'U', "some text", 0, 4, "<U>some</U> text", 3, 4},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.tagCase) + " " + c.button + " on '" + c.topic + "'";
        // No list is started; run() closes the dialog afterwards and the document's text is not
        // looked at.
        run(c.tagCase, DescriptiveDialog, [&](Session& s, View v) {
            auto& d = static_cast<ui::Descriptive&>(*v.form);
            s.driver.type(d.Text1, c.topic);
            s.driver.selectText(d.Text1, c.selStart, c.selLength);
            s.driver.click(c.button == 'B' ? d.SSCommand7 : c.button == 'I' ? d.SSCommand8 : d.SSCommand9);
            EXPECT_EQ(d.Text1.text(), c.expected) << what;
            EXPECT_EQ(d.Text1.selStart(), c.newStart) << what;
            EXPECT_EQ(d.Text1.selLength(), c.newLength) << what;
            // The click took the focus to the button; it must come back so that typing goes on
            // inside the new tags.
            EXPECT_TRUE(d.Text1.hasFocus()) << what;
        });
    }
}

// --- loading, Enter, the background, the close box
TEST_F(ListDialogsTest, TheSelectionBecomesTheFirstItemAndIsReplacedByTheList) {
    for (const Dialog* dialog : {&BulletedDialog, &NumberedDialog}) {
        const std::string text = run("upper", *dialog, [&](Session& s, View v) {
            EXPECT_EQ(v.item->text(), "Chosen");
            EXPECT_TRUE(v.item->hasFocus());
            s.driver.click(*v.start);
            // Closes the form directly instead of pressing Done, so the list stays without its end
            // tag.
            s.driver.close(*v.form);
        }, "Chosen");
        const std::string tag = dialog == &BulletedDialog ? "<UL>" : "<OL>";
        // "Chosen" appears once, inside the item: the list replaced the selection instead of being
        // put beside it.
        EXPECT_EQ(text, "[\r\n" + tag + "\r\n     <LI> Chosen\r\n]") << dialog->form << ": the close box writes nothing";
    }
    // The descriptive dialog does not take the selection over; both its boxes start empty.
    run("upper", DescriptiveDialog, [](Session&, View v) {
        EXPECT_EQ(v.item->text(), "");
        EXPECT_EQ(v.text->text(), "");
    }, "Chosen");
}

TEST_F(ListDialogsTest, EnterTypesALineBreakIntoTheItemBoxes) {
    for (const Dialog* dialog : {&BulletedDialog, &NumberedDialog, &DescriptiveDialog}) {
        const std::string text = run("upper", *dialog, [&](Session& s, View v) {
            // Each "\r" is an Enter key press and is expected in the document as "\r\n". The rest
            // of the item follows at the left margin, without the item's indent.
            s.driver.type(*v.item, "first\rsecond");
            if (v.text) s.driver.type(*v.text, "a\rb");
            // Had Enter pressed the start button, the list would have begun and the button would
            // be hidden.
            EXPECT_TRUE(v.start->visible()) << "Enter pressed no button";
            s.driver.click(*v.start);
        });
        const std::string expected =
            dialog == &DescriptiveDialog ? "[\r\n<DL>\r\n     <DT> first\r\nsecond\r\n          <DD> a\r\nb\r\n]"
            : dialog == &BulletedDialog  ? "[\r\n<UL>\r\n     <LI> first\r\nsecond\r\n]"
                                         : "[\r\n<OL>\r\n     <LI> first\r\nsecond\r\n]";
        EXPECT_EQ(text, expected) << dialog->form;
    }
}

TEST_F(ListDialogsTest, DoubleClickOnTheBackgroundClearsTheChoices) {
    const std::string bulleted = run("upper", BulletedDialog, [](Session& s, View v) {
        auto& b = static_cast<ui::Bulleted&>(*v.form);
        // Chooses a type first, so that the double click has something to clear.
        s.driver.click(b.Option2);
        // Calls the form's handler directly; the plain "<UL>" checked below shows that the cleared
        // choice also reaches the document.
        b.onDblClick();
        for (auto* o : {&b.Option1, &b.Option2, &b.Option3}) EXPECT_FALSE(o->value()) << o->name();
        s.driver.type(b.Text1, "x");
        s.driver.click(b.Command1);
    });
    EXPECT_EQ(bulleted, "[\r\n<UL>\r\n     <LI> x\r\n]");
    const std::string numbered = run("upper", NumberedDialog, [](Session& s, View v) {
        auto& n = static_cast<ui::Numbered&>(*v.form);
        s.driver.click(n.Option4);
        // Gives the box a value other than its "1", so that going back to "1" can be seen. The tag
        // below then has neither TYPE nor START.
        n.Text2.setText("");
        s.driver.type(n.Text2, "7");
        n.onDblClick();
        for (auto* o : {&n.Option1, &n.Option2, &n.Option3, &n.Option4, &n.Option5}) EXPECT_FALSE(o->value()) << o->name();
        EXPECT_EQ(n.Text2.text(), "1");
        s.driver.type(n.Text1, "x");
        s.driver.click(n.SubmitOL);
    });
    EXPECT_EQ(numbered, "[\r\n<OL>\r\n     <LI> x\r\n]");
    // There are no choices to clear in this dialog: the typed topic must survive and the document
    // stay as it was.
    const std::string descriptive = run("upper", DescriptiveDialog, [](Session& s, View v) {
        s.driver.type(*v.item, "T");
        v.form->onDblClick();
        EXPECT_EQ(v.item->text(), "T");
    });
    EXPECT_EQ(descriptive, "[]");
}

// The main window's Lists page opens the same dialogs; only the bulleted one clears EditTagMode.
TEST_F(ListDialogsTest, TheListsPageButtonsAndEditTagMode) {
    const struct {
        // Lambdas without captures convert to plain function pointers, so each row can name its
        // own button on a main window that does not exist yet when the table is built.
        forms::CommandButton* (*button)(ui::MDIForm1&);
        const char* form;
        std::int16_t editTagModeAfter;
    } cases[] = {
        {[](ui::MDIForm1& m) { return &m.SSCommand17; }, "Bulleted", 0},
        {[](ui::MDIForm1& m) { return &m.SSCommand21; }, "Numbered", 1},
        {[](ui::MDIForm1& m) { return &m.SSCommand22(0); }, "Descriptive", 1},
    };
    for (const auto& c : cases) {
        Session s;
        startWithText(s, "upper", "", 0);
        // Starts at 1 because a cleared mode could not be told from an untouched one if it began
        // at 0.
        s.app->tagCommands.EditTagMode = 1;
        bool shown = false;
        s.driver.onModalNamed(c.form, [&](forms::Form& f) {
            shown = true;
            // In the ready state the closing button cancels, so the document must still be empty
            // at the end.
            s.driver.click(*view(f).close);
        });
        s.doc(1).Activate();
        s.driver.selectTab(s.mdi().TabStrip1, 5);   // "Lists"
        s.driver.click(*c.button(s.mdi()));
        EXPECT_TRUE(shown) << c.form;
        EXPECT_EQ(s.app->tagCommands.EditTagMode, c.editTagModeAfter) << c.form;
        EXPECT_EQ(s.doc(1).RichTextBox1.text(), "") << c.form;
    }
}

} // namespace
} // namespace ardentine::testing
