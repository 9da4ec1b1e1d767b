/*
 * Builds the two dialogs in code and turns their clicks into values in app.findReplace, the state
 * that the search routines read. A constructor lays out the controls and wires the handlers, and
 * Form_Load then sets the starting state. A search click copies the text boxes into that state
 * first, gives the focus to the active editor and then calls the search. Direction and case are
 * written as soon as they are clicked, so a search started from the menu sees them too. A search
 * that ends without a match can unload the dialog from inside a click handler, so values are taken
 * from the controls beforehand.
 */
#include "ardentine/editor/findforms.h"

#include "ardentine/app.h"
#include "ardentine/editor/documentwindows.h"
#include "ardentine/editor/findreplace.h"
#include "base/error.h"

namespace ardentine::ui {

using base::tryStep;

namespace {
constexpr int FixedDialog = 3;

// With no active editor this does nothing, so the click handlers can call it without checking
// first.
void focusEditor(App& app) {
    if (forms::RichTextBox* editor = ActiveEditor(app)) tryStep([&] { editor->SetFocus(); });
}

// The two direction options inside the "Direction" frame, Down chosen.
void makeDirectionOptions(forms::ControlArray<forms::OptionButton>& options, forms::Frame& frame) {
    // The index in the array doubles as the direction value: optDirection_Click stores it
    // unchanged in FindDirection, where 1 searches down and anything else up. Swapping the two
    // options would reverse the searches.
    forms::OptionButton& up = options.load(0);
    forms::OptionButton& down = options.load(1);
    up.setContainer(&frame);
    down.setContainer(&frame);
    up.setCaption("&Up");
    down.setCaption("&Down");
    up.move(120, 300, 615, 255);
    down.move(840, 300, 735, 255);
    // These tab positions fit frmFind; Replace has more fields before the frame and overrides them
    // after this call.
    up.setTabIndex(3);
    down.setTabIndex(4);
    // The click handlers are not wired yet when this runs, so it cannot write FindDirection. Both
    // Form_Load methods set that to 1 themselves, and the two must agree.
    down.setValue(true);
}

// The check box shows the Match Case the next search will use: it is kept between the dialogs,
// so a box that always started unticked would not tell the truth.
void showMatchCase(App& app, forms::CheckBox& box) {
    if (app.findReplace.MatchCase != 0) tryStep([&] { box.setValue(1); });
}
} // namespace

// The factory builds the form on demand and holds the App by reference, so the App must outlive
// the returned accessor.
forms::FormRef<frmFind> frmFindRef(App& app) {
    return forms::FormRef<frmFind>([&app] { return std::make_unique<frmFind>(app); });
}
forms::FormRef<Replace> ReplaceRef(App& app) {
    return forms::FormRef<Replace>([&app] { return std::make_unique<Replace>(app); });
}

// ---------------------------------------------------------------------------------------------
frmFind::frmFind(App& a) : forms::Form(*a.runtime, "frmFind"), app(a) {
    setCaption("Find");
    setBorderStyle(FixedDialog);
    minButton = false;
    maxButton = false;
    showInTaskbar = false;
    move(2340, 2880, 5700, 1755);

    Label1.setCaption("Fi&nd What:");
    Label1.move(120, 180, 1035, 255);
    Label1.setTabIndex(0);
    Text1.move(1200, 120, 3135, 315);
    Text1.setTabIndex(1);
    Frame1.setCaption("Direction");
    Frame1.move(1200, 540, 1695, 735);
    Frame1.setTabIndex(2);
    makeDirectionOptions(optDirection, Frame1);
    chkCase.setCaption("Match &Case");
    chkCase.move(3000, 900, 1335, 255);
    chkCase.setTabIndex(5);
    cmdFind.setCaption("&Find");
    cmdFind.move(4440, 120, 1095, 375);
    cmdFind.setDefault(true);
    cmdFind.setTabIndex(6);
    cmdcancel.setCaption("&Cancel");
    cmdcancel.move(4440, 600, 1095, 375);
    cmdcancel.setCancel(true);
    cmdcancel.setTabIndex(7);

    onLoad = [this] { Form_Load(); };
    onMouseMove = [this](int b, int s, int x, int y) { Form_MouseMove(b, s, x, y); };
    Text1.onChange = [this] { Text1_Change(); };
    cmdFind.onClick = [this] { cmdFind_Click(); };
    cmdcancel.onClick = [this] { cmdcancel_Click(); };
    // The index is copied into each option's handler, because the parameter is gone by the time a
    // click arrives.
    optDirection.wire([this](forms::OptionButton& o, int index) { o.onClick = [this, index] { optDirection_Click(index); }; });
    chkCase.onClick = [this] { chkCase_Click(); };
}

// The button starts disabled because the text box is still empty. ShowFindDialog fills Text1 after
// it has obtained the form, and Text1_Change then decides again. Direction goes back to down on
// loading, whereas the case setting carries over.
void frmFind::Form_Load() {
    cmdFind.setEnabled(false);
    app.findReplace.FindDirection = 1;
    showMatchCase(app, chkCase);
}

void frmFind::Form_MouseMove(int, int, int, int) { HideMainToolTip(app); }

void frmFind::Text1_Change() { cmdFind.setEnabled(!Text1.text().empty()); }

// FindText is what this search and a later Find Next use; LastFindText is what ShowFindDialog and
// ShowReplaceDialog offer when nothing is selected in the editor.
void frmFind::cmdFind_Click() {
    auto& fr = app.findReplace;
    fr.FindText = Text1.text();
    fr.LastFindText = Text1.text();
    focusEditor(app);
    // Stays open for the next Find until a search finds nothing (that search closes it).
    FindTextInDocument(app);
}

// Cancelling still keeps the typed text in FindText, so Find Next will search for it. LastFindText
// stays as it was, since no search was made with the new text. The controls are read before
// Unload.
void frmFind::cmdcancel_Click() {
    auto& fr = app.findReplace;
    fr.FindText = Text1.text();
    fr.MatchCase = static_cast<std::int16_t>(chkCase.value());
    Unload();
    focusEditor(app);
}

void frmFind::optDirection_Click(int index) { app.findReplace.FindDirection = static_cast<std::int16_t>(index); }

void frmFind::chkCase_Click() { app.findReplace.MatchCase = static_cast<std::int16_t>(chkCase.value()); }

// ---------------------------------------------------------------------------------------------
Replace::Replace(App& a) : forms::Form(*a.runtime, "Replace"), app(a) {
    setCaption("Replace");
    setBorderStyle(FixedDialog);
    minButton = false;
    maxButton = false;
    showInTaskbar = false;
    move(0, 0, 6135, 2490);

    Label1.setCaption("Fi&nd:");
    Label1.move(120, 180, 855, 255);
    Label1.setTabIndex(0);
    Text1.move(1080, 120, 3375, 315);
    Text1.setTabIndex(1);
    Label2.setCaption("Re&place:");
    Label2.move(120, 600, 855, 255);
    Label2.setTabIndex(2);
    Text2.move(1080, 540, 3375, 315);
    Text2.setTabIndex(3);
    Frame1.setCaption("Direction");
    Frame1.move(1080, 1020, 1695, 735);
    Frame1.setTabIndex(4);
    makeDirectionOptions(optDirection, Frame1);
    // The helper gave the options positions 3 and 4, which here belong to Text2 and Frame1. They
    // move to 5 and 6, between the frame at 4 and the check box at 7.
    optDirection(0).setTabIndex(5);
    optDirection(1).setTabIndex(6);
    chkCase.setCaption("Match &Case");
    chkCase.move(2940, 1380, 1335, 255);
    chkCase.setTabIndex(7);
    Command1.setCaption("&Find Next");
    Command1.move(4680, 120, 1215, 375);
    Command1.setTabIndex(8);
    Command2.setCaption("&Replace");
    Command2.move(4680, 570, 1215, 375);
    Command2.setTabIndex(9);
    Command3.setCaption("Replace &All");
    Command3.move(4680, 1020, 1215, 375);
    Command3.setTabIndex(10);
    Command4.setCaption("&Cancel");
    Command4.move(4680, 1470, 1215, 375);
    Command4.setCancel(true);
    Command4.setTabIndex(11);

    onLoad = [this] { Form_Load(); };
    onMouseMove = [this](int b, int s, int x, int y) { Form_MouseMove(b, s, x, y); };
    Text1.onChange = [this] { Text_Change(); };
    Text2.onChange = [this] { Text_Change(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    optDirection.wire([this](forms::OptionButton& o, int index) { o.onClick = [this, index] { optDirection_Click(index); }; });
    chkCase.onClick = [this] { chkCase_Click(); };
}

void Replace::Form_Load() {
    // The constructor's position of 0, 0 only serves to set the size; the real place is worked out
    // here.
    tryStep([&] { CenterOnScreen(); });
    app.findReplace.FindDirection = 1;
    Command1.setEnabled(false);
    Command2.setEnabled(false);
    Command3.setEnabled(false);
    showMatchCase(app, chkCase);
}

void Replace::Form_MouseMove(int, int, int, int) { HideMainToolTip(app); }

// Serves both text boxes. Finding needs only the search text, while both replace buttons also need
// a replacement, so they stay disabled as long as Text2 is empty.
void Replace::Text_Change() {
    const bool haveFind = !Text1.text().empty();
    Command1.setEnabled(haveFind);
    Command2.setEnabled(haveFind && !Text2.text().empty());
    Command3.setEnabled(haveFind && !Text2.text().empty());
}

void Replace::Command1_Click() {
    auto& fr = app.findReplace;
    fr.FindText = Text1.text();
    fr.LastFindText = Text1.text();
    focusEditor(app);
    FindTextInDocument(app);
    // The search may have shown a message and closed the dialogs, so the focus is given to the
    // editor once more.
    focusEditor(app);
}

// Works in two steps that alternate: with nothing selected a click finds and selects a match, and
// with a selection it replaces it. To change the first "cat" in "cat cat" from the start of the
// text, one click selects it, the second replaces it and a third goes on to the other one.
void Replace::Command2_Click() {
    forms::RichTextBox* editor = ActiveEditor(app);
    // A selection is replaced whatever it holds; finding the next match is a click of its own.
    if (editor && editor->selLength() > 0) {
        const std::string with = Text2.text();
        tryStep([&] { editor->setSelText(with); });
        return;
    }
    Command1_Click();
}

void Replace::Command3_Click() {
    auto& fr = app.findReplace;
    // A count left over from earlier would make the closing message show the old summary when this
    // run finds no match.
    fr.ReplaceCount = 0;
    fr.FindText = Text1.text();
    fr.LastFindText = Text1.text();
    // Taken before the run: it ends by unloading this dialog.
    const std::string with = Text2.text();
    // Checked before hiding, so that without a document the dialog simply stays on screen.
    if (!ActiveEditor(app)) return;
    tryStep([&] { Hide(); });
    focusEditor(app);
    ReplaceAllInDocument(app, with);
    // While ReplaceCount is not 0, a failed search shows the Replace All summary, so it is cleared
    // for the next ordinary search. SearchNotFound is cleared as well, because the run always ends
    // by setting it to 1.
    fr.ReplaceCount = 0;
    fr.SearchNotFound = 0;
}

// As in the Find dialog, the text and case setting survive a cancel, and they are read before the
// form unloads.
void Replace::Command4_Click() {
    auto& fr = app.findReplace;
    fr.FindText = Text1.text();
    fr.MatchCase = static_cast<std::int16_t>(chkCase.value());
    Unload();
}

void Replace::optDirection_Click(int index) { app.findReplace.FindDirection = static_cast<std::int16_t>(index); }

void Replace::chkCase_Click() { app.findReplace.MatchCase = static_cast<std::int16_t>(chkCase.value()); }

} // namespace ardentine::ui
