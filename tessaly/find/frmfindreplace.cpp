/*
 * Searches the active document's text from position_ up to, but not including, end_; origin_ marks
 * where the cycle began. ResetSearchRegion sets all three from the editor's selection, and each
 * search button goes through bFind, which may replace the selected match before it calls search.
 * Current Page goes round to the start of the text once, while Selected Text stops at the end of
 * its region. A changed search text or another chosen option starts a new cycle.
 */
#include "tessaly/find/frmfindreplace.h"

#include <algorithm>
#include "base/error.h"
#include "base/strings.h"
#include "tessaly/app.h"
#include "tessaly/core/modforms.h"
#include "tessaly/core/modmain.h"
#include "tessaly/documents/filemanagement.h"
#include "tessaly/documents/frmeditor.h"

namespace tessaly {

namespace {

constexpr int FixedDialog = 3;
constexpr int SystemModal = 4096;
constexpr int Foreground = 65536;
// A selection longer than this is a region to search in, not a text to search for.
constexpr std::size_t LongestPreset = 30;

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10: "é" takes two
// bytes but counts as one, so LongestPreset limits characters, not bytes.
std::size_t codePoints(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// A text typed into a box rather than chosen from its list is added to the list and chosen.
void keepTyped(forms::ComboBox& box) {
    if (box.listIndex() != -1 || box.text().empty()) return;
    box.AddItem(box.text());
    box.setListIndex(box.newIndex());
}

} // namespace

namespace ui {

frmFindReplace::frmFindReplace(App& a) : forms::Form(*a.runtime, "frmFindReplace"), app(a) {
    setCaption("Find and Replace");
    setBorderStyle(FixedDialog);
    minButton = false;
    maxButton = false;
    showInTaskbar = false;
    move(0, 0, 6495, 2850);

    bvcText.move(120, 120, 4575, 1035);
    struct Box { forms::Label* label; const char* caption; forms::ComboBox* box; int top; };
    int tab = 0;
    // Positions in the loop are measured from the container, not the window. Tab order runs
    // through the boxes (0, 1), the options (2 to 4) and the buttons (5 to 8).
    for (const Box& b : {Box{&lblFind, "Find What:", &cboFind, 120}, Box{&lblReplace, "Replace With:", &cboReplace, 570}}) {
        b.label->setContainer(&bvcText);
        b.label->setCaption(b.caption);
        b.label->move(120, b.top + 45, 1215, 255);
        b.box->setContainer(&bvcText);
        b.box->move(1380, b.top, 3075, 315);
        b.box->setTabIndex(tab++);
    }

    bvcRegion.move(120, 1275, 4575, 1035);
    struct Opt { forms::OptionButton* o; const char* caption; int top; int tab; };
    for (const Opt& o : {Opt{&optCurrent, "Current &Page", 165, 2}, Opt{&optSelected, "Selected &Text", 570, 3},
                         Opt{&optAll, "All Page&s", 165, 4}}) {
        o.o->setContainer(&bvcRegion);
        o.o->setCaption(o.caption);
        o.o->move(o.o == &optAll ? 2520 : 240, o.top, 1935, 285);
        o.o->setTabIndex(o.tab);
        o.o->onClick = [this] { optRegion_Click(); };
    }
    // Searching several pages at once is not offered.
    optAll.setVisible(false);
    optAll.setEnabled(false);
    optCurrent.setValue(true);

    bvcButtons.move(4815, 120, 1455, 2190);
    struct Btn { forms::CommandButton* b; const char* caption; int top; };
    tab = 5;
    for (const Btn& b : {Btn{&cmdFind, "&Find", 120}, Btn{&cmdReplace, "&Replace", 585},
                         Btn{&cmdReplaceAll, "Replace &All", 1050}, Btn{&cmdClose, "&Close", 1695}}) {
        b.b->setContainer(&bvcButtons);
        b.b->setCaption(b.caption);
        b.b->move(120, b.top, 1215, 375);
        b.b->setTabIndex(tab++);
    }
    // Close starts as the default because the three search buttons start disabled; SetNavigation
    // later switches both together.
    cmdClose.setCancel(true);
    cmdClose.setDefault(true);
    for (forms::CommandButton* b : {&cmdFind, &cmdReplace, &cmdReplaceAll}) b->setEnabled(false);

    cmdFind.onClick = [this] { cmdFind_Click(); };
    cmdReplace.onClick = [this] { cmdReplace_Click(); };
    cmdReplaceAll.onClick = [this] { cmdReplaceAll_Click(); };
    cmdClose.onClick = [this] { cmdClose_Click(); };
    cboFind.onChange = [this] { cboFind_Change(); };
    cboFind.onClick = [this] { cboFind_Click(); };
    onLoad = [this] { Form_Load(); };
    onActivate = [this] { Form_Activate(); };
    onUnload = [this](int& c) { Form_Unload(c); };
}

bool frmFindReplace::hasDocument() const { return ActiveEditor(app) != nullptr; }

void frmFindReplace::Form_Load() { base::tryStep([&] { RestoreFormPlacement(app, *this, "Center"); }); }

void frmFindReplace::Form_Unload(int&) { SaveFormPlacement(app, *this); }

// The active document or its selection may have changed while another window was in front, so the
// buttons are set again. If they are enabled, a new cycle starts too.
void frmFindReplace::Form_Activate() {
    BringToTop(app, *this);
    SetNavigation(!cboFind.text().empty() && hasDocument());
}

void frmFindReplace::Find() {
    forms::RichTextBox* editor = ActiveEditor(app);
    // A selection of 30 characters still becomes the search text; one of 31 empties the box and
    // becomes the region.
    if (editor && codePoints(editor->selText()) > LongestPreset) {
        cboFind.setText("");
        optSelected.setValue(true);
    } else {
        cboFind.setText(editor ? editor->selText() : std::string());
        optCurrent.setValue(true);
    }
    // Also when the option was chosen already: the region follows this selection.
    ResetSearchRegion();
    controls::showUserControls(*this);
    Show(false);
}

void frmFindReplace::SetNavigation(bool bVisible) {
    // Without a document there is nothing to search.
    bVisible = bVisible && hasDocument();
    for (forms::CommandButton* b : {&cmdFind, &cmdReplace, &cmdReplaceAll}) b->setEnabled(bVisible);
    cmdFind.setDefault(bVisible);
    cmdClose.setDefault(!bVisible);
    if (bVisible) ResetSearchRegion();
}

void frmFindReplace::ResetSearchRegion() {
    forms::RichTextBox* editor = ActiveEditor(app);
    if (!editor) return;
    const std::size_t start = editor->selStart(), length = editor->selLength();
    if (optSelected.value()) {
        origin_ = position_ = start;
        end_ = start + length;
    } else {
        // Starting behind the selection keeps a match that is already selected from being found
        // again at once. With 10 to 15 selected in a text of 100, the first pass covers 15 to 100
        // and the pass after the wrap 0 to 15.
        origin_ = position_ = start + length;
        end_ = editor->text().size();
    }
    wrapped_ = false;
}

void frmFindReplace::cboFind_Change() { SetNavigation(!cboFind.text().empty()); }
void frmFindReplace::cboFind_Click() { SetNavigation(!cboFind.text().empty()); }
void frmFindReplace::optRegion_Click() { ResetSearchRegion(); }

bool frmFindReplace::search(const std::string& findText) {
    forms::RichTextBox* editor = ActiveEditor(app);
    if (!editor) return false;
    const long long at = editor->find(findText, static_cast<long long>(position_), static_cast<long long>(end_));
    if (at < 0) return false;
    // The next search starts behind the whole match, so overlapping matches are skipped: "aa" in
    // "aaa" is found at 0, and the search goes on from 2.
    position_ = static_cast<std::size_t>(at) + findText.size();
    return true;
}

// Replacing comes before searching: Replace on a selected match changes it and moves to the next
// one, while on other text it just finds.
bool frmFindReplace::bFind(const std::string& findText, const std::optional<std::string>& replacement) {
    // A failing step asks Abort, Retry or Ignore; Abort ends the program.
    bool stop = false;
    // Retry runs the same statement again and Ignore goes on with the next step. After Abort, stop
    // makes the remaining steps return without doing anything.
    auto step = [&](const std::function<void()>& statement) {
        if (stop) return;
        for (;;) {
            base::RuntimeError failure(0, std::string());
            if (base::tryStep(statement, failure)) return;
            unloadSpecChar(app);
            const int a = app.runtime->MsgBox(std::to_string(failure.number) + ": " + failure.description,
                                              forms::mb::AbortRetryIgnore, "bFind");
            if (a == forms::mb::Retry) continue;
            if (a == forms::mb::Abort) {
                stop = true;
                app.abortProgram();
            }
            return;
        }
    };

    step([&] { keepTyped(cboFind); });
    step([&] { keepTyped(cboReplace); });
    forms::RichTextBox* editor = ActiveEditor(app);
    if (stop || !editor) return false;

    step([&] {
        if (!replacement || !base::equalsNoCase(editor->selText(), findText)) return;
        const std::size_t s = editor->selStart(), n = editor->selLength();
        editor->setSelText(*replacement);
        // The region keeps to the text it covered: what lies after the match moves by the change
        // of length, and the next search starts after the replacement, never inside it.
        const std::size_t r = replacement->size();
        // Replacing 10 to 15 by 3 bytes moves an end of 100 to 98 and an origin of 15 to 13, while
        // an origin of 8 stays.
        auto moved = [&](std::size_t v) { return v <= s ? v : (v >= s + n ? v - n + r : s + r); };
        origin_ = moved(origin_);
        end_ = moved(end_);
        position_ = s + r;
    });
    if (stop) return false;

    bool found = false;
    step([&] { found = search(findText); });
    // wrapped_ stays set over later calls, so a cycle goes round once however many matches it has;
    // ResetSearchRegion clears it.
    if (!found && !stop && currentPage() && !wrapped_) {
        // Once round to the start of the page, up to where the cycle began.
        wrapped_ = true;
        // origin_ has followed the replacements made so far, so the second pass stops at the right
        // place even if the text grew or shrank.
        end_ = origin_;
        position_ = 0;
        step([&] { found = search(findText); });
    }
    if (found || stop) return found;

    step([&] { unloadSpecChar(app); });
    step([&] {
        app.runtime->MsgBox(RegionSearched, forms::mb::Exclamation | SystemModal | Foreground, ProductName);
    });
    step([&] { ResetSearchRegion(); });
    return false;
}

void frmFindReplace::cmdFind_Click() { bFind(cboFind.text()); }

void frmFindReplace::cmdReplace_Click() { bFind(cboFind.text(), cboReplace.text()); }

void frmFindReplace::cmdReplaceAll_Click() {
    // Each call replaces the match that the call before it selected, then selects the next. The
    // first call replaces something only if the selection already matches.
    while (bFind(cboFind.text(), cboReplace.text())) {
        // An error box inside bFind can end the program, and the dialog may be gone by then, so
        // both are checked before the next round.
        if (app.aborted || !loaded()) return;
    }
}

void frmFindReplace::cmdClose_Click() { Unload(); }

} // namespace ui

void FindReplace(App& app) { app.frmFindReplace().Find(); }

} // namespace tessaly
