/*
 * Writes tags into the active editor for the tag menus and tag buttons. A click hands a table row
 * to RunTagCommand, which stores the row's tags in app.tagCommands and then wraps the selection,
 * inserts a single tag or opens a dialog. WrapSelectionInTags and InsertSingleTag read those
 * shared tags back, so the tags must be stored before either is called; both take the undo copy
 * before they touch the text. Headings, base font, picked colour and date write their own text and
 * leave the shared tags alone. Steps run in separate tryStep calls, so one that fails does not
 * stop the next.
 */
#include "ardentine/editor/tagcommands.h"

#include "ardentine/app.h"
#include "ardentine/editor/dialogsupport.h"
#include "ardentine/editor/findreplace.h"
#include "ardentine/editor/form2.h"
#include "ardentine/editor/mdiform1.h"
#include "ardentine/editor/tagcolouring.h"
#include "ardentine/editor/tagtables.h"
#include "base/error.h"
#include "base/format.h"
#include "base/strings.h"

namespace ardentine {

using base::tryStep;

namespace {
constexpr int Hourglass = 11;

// A setting with a value other than 1 counts as lower case.
bool lowerCaseMode(const App& app) { return app.settings.TagsUpperCase != 1; }

// Tags are only ever lowered here, never raised: with the setting at 1, "<P ALIGN=Center>" goes
// out as written.
std::string inTagCase(const App& app, const std::string& tags) {
    return lowerCaseMode(app) ? base::LCase(tags) : tags;
}

long long caretOf(const forms::RichTextBox& editor) { return static_cast<long long>(editor.selStart()); }

// Replaces the selection by `open` + selection + `close`, or puts the pair at the caret, and
// leaves the enclosed text selected (or the caret between the two), the editor focused.
void enclose(forms::RichTextBox& editor, const std::string& open, const std::string& close,
             const std::string& selected) {
    // The caret is placed by counting back from the end of the inserted text, where setSelText
    // leaves it. With "<B>" and "</B>" put in at position 10, the caret ends at 17 and goes back 4
    // to 13, between the tags.
    const long long closeLength = static_cast<long long>(close.size());
    if (selected.empty()) {
        tryStep([&] { editor.setSelText(open + close); });
        tryStep([&] { editor.SetFocus(); });
        tryStep([&] { editor.setSelStart(caretOf(editor) - closeLength); });
        return;
    }
    // With "cat" selected at 10, the new text ends at 20; going back 3 + 4 gives 13, and a length
    // of 3 selects "cat" again. The start is set before the length, because moving the start drops
    // the selection.
    const long long length = static_cast<long long>(selected.size());
    tryStep([&] { editor.setSelText(open + selected + close); });
    tryStep([&] { editor.setSelStart(caretOf(editor) - (length + closeLength)); });
    tryStep([&] { editor.setSelLength(length); });
    tryStep([&] { editor.SetFocus(); });
}

void showDialog(App& app, const char* form) {
    if (TagDialogOpener open = FindTagDialog(form)) tryStep([&] { open(app); });
}
} // namespace

void SaveUndoSnapshot(App& app) {
    ui::Form2* doc = ActiveDocument(app);
    if (!doc) return;
    auto& tc = app.tagCommands;
    // Text and window id are stored in one step, text first: if reading the text fails, the id
    // still names the window of the older text.
    tryStep([&] {
        tc.UndoText = doc->RichTextBox1.text();
        tc.UndoWindow = doc->windowId;
    });
    tryStep([&] { tc.UndoSelStart = caretOf(doc->RichTextBox1); });
}

void WrapSelectionInTags(App& app) {
    forms::RichTextBox* editor = ActiveEditor(app);
    if (!editor) return;
    auto& tc = app.tagCommands;
    SaveUndoSnapshot(app);
    std::string selected;
    tryStep([&] { selected = editor->selText(); });
    if (!selected.empty() && tc.EditTagMode == 1) {
        // The edited tag is replaced by the dialog's new tag exactly as the dialog wrote it.
        tryStep([&] { editor->setSelText(tc.OpenTag); });
    } else if (selected.empty()) {
        // The pair is lowered as one text in lower-case mode.
        const std::string pair = inTagCase(app, tc.OpenTag + tc.CloseTag);
        // The cut at the size of OpenTag relies on lowering to keep the length: "<B></B>" becomes
        // "<b></b>" and splits after 3.
        enclose(*editor, pair.substr(0, tc.OpenTag.size()), pair.substr(tc.OpenTag.size()), selected);
    } else {
        enclose(*editor, inTagCase(app, tc.OpenTag), inTagCase(app, tc.CloseTag), selected);
    }
    // Cleared whichever branch ran, so the edit mode cannot turn the next wrap into a replacement.
    tc.EditTagMode = 0;
}

void InsertSingleTag(App& app) {
    forms::RichTextBox* editor = ActiveEditor(app);
    if (!editor) return;
    auto& tc = app.tagCommands;
    SaveUndoSnapshot(app);
    tryStep([&] { editor->setSelText(inTagCase(app, tc.OpenTag)); });
    tryStep([&] { editor->SetFocus(); });
    tc.EditTagMode = 0;
}

void RunTagCommand(App& app, const TagCommandRow& row) {
    auto& tc = app.tagCommands;
    switch (row.kind) {
    case TagCommandKind::Wrap:
        tc.OpenTag = row.openTag;
        tc.CloseTag = row.closeTag;
        WrapSelectionInTags(app);
        break;
    case TagCommandKind::Single:
        tc.OpenTag = row.openTag;
        InsertSingleTag(app);
        break;
    case TagCommandKind::FormPreset:
        // Stored before the dialog is shown, because the modal dialog holds up this call until it
        // closes.
        tc.FormElementPreset = row.openTag;
        showDialog(app, row.dialog);
        break;
    case TagCommandKind::Dialog:
        showDialog(app, row.dialog);
        break;
    }
}

void RepeatLastCommand(App& app) { WrapSelectionInTags(app); }

void InsertHeading(App& app, int level) {
    forms::RichTextBox* editor = ActiveEditor(app);
    if (!editor) return;
    // The pair is built here and not stored, so Repeat still uses the tags of the command before.
    // Level 2 in lower-case mode gives "<h2>" and "</h2>".
    const bool lower = lowerCaseMode(app);
    const std::string n = base::CStr(level);
    const std::string open = (lower ? "<h" : "<H") + n + ">";
    const std::string close = (lower ? "</h" : "</H") + n + ">";
    std::string selected;
    tryStep([&] { selected = editor->selText(); });
    enclose(*editor, open, close, selected);
}

void InsertBaseFont(App& app, int size) {
    forms::RichTextBox* editor = ActiveEditor(app);
    if (!editor) return;
    const std::string tag = (lowerCaseMode(app) ? "<basefont size=" : "<BASEFONT SIZE=") + base::CStr(size) + ">";
    tryStep([&] { editor->setSelText(tag); });
    tryStep([&] { editor->SetFocus(); });
}

void InsertJavaScriptBlock(App& app) {
    forms::RichTextBox* editor = ActiveEditor(app);
    if (!editor) return;
    // The silent searches select "</HEAD>" below or above the caret, or leave the selection.
    tryStep([&] { FindStructureTag(app, "</HEAD>", 1); });
    tryStep([&] { FindStructureTag(app, "</HEAD>", 0); });
    // Drops the selection but keeps its start, so the block goes in front of a found "</HEAD>"
    // instead of being wrapped around it.
    tryStep([&] { editor->setSelLength(0); });
    auto& tc = app.tagCommands;
    tc.OpenTag = "<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!--\r\n\r\n";
    tc.CloseTag = "//-->\r\n</SCRIPT>\r\n";
    WrapSelectionInTags(app);
}

void CustomButtonClick(App& app, int index) {
    if (index < 0 || index > 4) return;
    const Settings& s = app.settings;
    auto& tc = app.tagCommands;
    // The five buttons use entries 4 to 8 of the settings lists: button 0 reads entry 4 and button
    // 4 entry 8. An empty end tag makes the button insert a single tag.
    const std::string& start = s.CustomButtonStartTags[static_cast<std::size_t>(index + 4)];
    const std::string& end = s.CustomButtonEndTags[static_cast<std::size_t>(index + 4)];
    tc.OpenTag = start;
    if (end.empty()) {
        InsertSingleTag(app);
    } else {
        tc.CloseTag = end;
        WrapSelectionInTags(app);
    }
    if (forms::RichTextBox* editor = ActiveEditor(app)) tryStep([&] { editor->SetFocus(); });
}

void ColorPickerClick(App& app) {
    ui::MDIForm1* mdi = app.MDIForm1.ifLoaded();
    if (!mdi) return;
    mdi->HideToolbarTip();
    mdi->focusBackToEditor();
    auto& ds = app.dialogSupport;
    // Cleared first, so that a "true" left by an earlier cancelled pick does not end this one.
    ds.ColorPickCancelled.clear();
    tryStep([&] { PickColor(mdi->CommonDialog1, ds); });
    if (base::equalsNoCase(ds.ColorPickCancelled, "true")) return;
    if (forms::RichTextBox* editor = ActiveEditor(app)) tryStep([&] { editor->setSelText("#" + ds.PickedColorHex); });
}

void InsertDateAndTime(App& app) {
    forms::RichTextBox* editor = ActiveEditor(app);
    if (!editor) return;
    // The clock is read once, so the date and the time belong to the same moment.
    const base::DateTime now = app.now();
    tryStep([&] { editor->setSelText(base::Format(now, "mmmm dd, yyyy ") + "  " + base::Format(now, "h:mm AM/PM")); });
}

// The editor is hidden while it is recoloured and shown before it takes the focus, as a hidden
// control cannot hold it. Separate steps mean it is shown again and the pointer is reset even when
// the colouring fails. ColorizeTags works on the active editor, so the window passed in has to be
// the active one.
void RefreshTagColors(ui::Form2& window) {
    App& app = window.app;
    auto& editor = window.RichTextBox1;
    tryStep([&] { editor.setMousePointer(Hourglass); });
    tryStep([&] { editor.setVisible(false); });
    tryStep([&] { ColorizeTags(app); });
    tryStep([&] { editor.setVisible(true); });
    tryStep([&] { editor.SetFocus(); });
    tryStep([&] { editor.setMousePointer(0); });
}

void RefreshTagColorsButton(App& app) {
    ui::MDIForm1* mdi = app.MDIForm1.ifLoaded();
    if (!mdi) return;
    mdi->HideToolbarTip();
    // Looked up once, so the editor hidden is the one shown again. Without a document the pointer
    // and focus steps still run.
    forms::RichTextBox* editor = ActiveEditor(app);
    tryStep([&] { app.runtime->setMousePointer(Hourglass); });
    if (editor) tryStep([&] { editor->setVisible(false); });
    tryStep([&] { ColorizeTags(app); });
    if (editor) tryStep([&] { editor->setVisible(true); });
    tryStep([&] { app.runtime->setMousePointer(0); });
    mdi->focusBackToEditor();
}

void wireTagCommands(ui::Form2& window) {
    App& app = window.app;
    for (const TagCommandRow& row : MenuTagCommands()) {
        forms::Menu* item = window.menuBar().find(row.control, row.index);
        if (!item || item->onClick) continue;
        const bool opensDialog = row.kind == TagCommandKind::Dialog || row.kind == TagCommandKind::FormPreset;
        if (opensDialog && !FindTagDialog(row.dialog)) continue;
        // The handler keeps the row's address, which stays valid because the row tables are static
        // and unchanged once built.
        const TagCommandRow* r = &row;
        item->onClick = [&app, r] { RunTagCommand(app, *r); };
    }
    for (int n = 1; n <= 6; ++n) window.heading[n]->onClick = [&app, n] { InsertHeading(app, n); };
    for (int n = 1; n <= 7; ++n) window.mnuBfont[n]->onClick = [&app, n] { InsertBaseFont(app, n); };
    window.mnuJavaScript.onClick = [&app] { InsertJavaScriptBlock(app); };
    window.mnuRepeat.onClick = [&app] { RepeatLastCommand(app); };
    window.mnuColorize.onClick = [&window] { RefreshTagColors(window); };
}

void wireTagButtons(ui::MDIForm1& mdi) {
    App& app = mdi.app;
    for (const TagCommandRow& row : ButtonTagCommands()) {
        // A control of another type, or none at all, becomes null here and is skipped.
        auto* button = dynamic_cast<forms::CommandButton*>(mdi.findControl(row.control, row.index));
        if (!button || button->onClick) continue;
        const bool opensDialog = row.kind == TagCommandKind::Dialog || row.kind == TagCommandKind::FormPreset;
        if (opensDialog && !FindTagDialog(row.dialog)) continue;
        const TagCommandRow* r = &row;
        ui::MDIForm1* m = &mdi;
        button->onClick = [m, r] {
            // The tip goes first, since a command that opens a modal dialog returns only when the
            // dialog closes.
            if (r->hidesTip) m->HideToolbarTip();
            RunTagCommand(m->app, *r);
            m->focusBackToEditor();
        };
    }
    for (int i = 0; i <= 4; ++i)
        if (mdi.Command1.exists(i)) mdi.Command1(i).onClick = [&app, i] { CustomButtonClick(app, i); };
    mdi.SSCommand42.onClick = [&app] { ColorPickerClick(app); };
    mdi.SSCommand38.onClick = [&app] { RefreshTagColorsButton(app); };
    mdi.Panel3D3.onClick = [&app] { InsertDateAndTime(app); };
}

} // namespace ardentine
