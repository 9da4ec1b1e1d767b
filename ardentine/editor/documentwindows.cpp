/*
 * Keeps the document windows in numbered slots and gives the rest of the editor its way to the
 * active one. A new document takes a slot from AllocateDocumentSlot, gets its form from
 * DocumentWindow and carries the slot number in its Tag, through which StateOf later finds its
 * state again. The two vectors grow together, and a form that unloads clears its own pointer in
 * Documents. The main window is asked for with ifLoaded, so without it the active-window lookups
 * give null and the button routines do nothing.
 */
#include "ardentine/editor/documentwindows.h"

#include "ardentine/app.h"
#include "ardentine/editor/form2.h"
#include "ardentine/editor/mdiform1.h"
#include "ardentine/editor/menulevels.h"
#include "base/error.h"
#include "base/strings.h"
#include "forms/error.h"

namespace ardentine {

using base::tryStep;

DocumentState& DocumentWindows::state(int slot) {
    if (slot < 1 || slot > slotCount()) forms::raise(forms::err::SubscriptOutOfRange);
    return DocumentStates[slot - 1];
}

ui::Form2*& DocumentWindows::document(int slot) {
    if (slot < 1 || slot > static_cast<int>(Documents.size())) forms::raise(forms::err::SubscriptOutOfRange);
    return Documents[slot - 1];
}

std::int16_t AllocateDocumentSlot(App& app) {
    auto& dw = app.documentWindows;
    for (int slot = 1; slot <= dw.slotCount(); ++slot) {
        // Reuse comes first: with slots 1 to 3 and only 2 free, 2 is handed out and marked in use
        // at once, before any window exists for it.
        if (dw.state(slot).IsFree != 0) {
            dw.state(slot).IsFree = 0;
            return static_cast<std::int16_t>(slot);
        }
    }
    // 32767 is the largest std::int16_t; testing before the push_back leaves both vectors
    // unchanged when no number is left.
    if (dw.slotCount() >= 32767) forms::raise(forms::err::Overflow);
    dw.DocumentStates.push_back(DocumentState{});
    dw.Documents.resize(dw.DocumentStates.size(), nullptr);
    return static_cast<std::int16_t>(dw.slotCount());
}

ui::Form2& DocumentWindow(App& app, int slot) {
    ui::Form2*& element = app.documentWindows.document(slot);
    if (!element) {
        ui::Form2& made = app.runtime->newForm<ui::Form2>(app);
        element = &made;
        ui::Form2* raw = &made;
        App* a = &app;
        // The callback looks the vector up afresh, since a later slot may have moved its storage,
        // and clears the entry only while it still points to this form.
        made.unloadedCallbacks.push_back([a, slot, raw] {
            auto& docs = a->documentWindows.Documents;
            if (slot >= 1 && slot <= static_cast<int>(docs.size()) && docs[slot - 1] == raw) docs[slot - 1] = nullptr;
        });
    }
    return *element;
}

void SetEditorFont(forms::RichTextBox& editor, std::optional<std::string> name, std::optional<double> size,
                   std::optional<bool> bold) {
    if (editor.text().empty()) {
        forms::Font f = editor.font();
        if (name) f.name = *name;
        if (size) f.size = *size;
        if (bold) f.bold = *bold;
        editor.setFont(f);
        return;
    }
    // Each property is its own step, so a size the editor refuses still lets name and bold be set;
    // an absent value changes nothing.
    if (size) tryStep([&] { editor.setSelFontSize(*size); });
    if (name) tryStep([&] { editor.setSelFontName(*name); });
    if (bold) tryStep([&] { editor.setSelBold(*bold); });
}

void NewDocument(App& app) {
    auto& dw = app.documentWindows;
    // Asked before a slot is allocated, because allocation marks the slot in use and
    // AnyDocumentsOpen would then answer True for this very document.
    if (AnyDocumentsOpen(app) == False) tryStep([&] { EnableDocumentButtons(app); });
    std::int16_t slot = 0;
    // If allocation fails, slot stays 0, DocumentWindow raises on it, doc stays null and the
    // routine ends below.
    tryStep([&] { slot = AllocateDocumentSlot(app); });
    dw.NewDocumentSlot = slot;
    ui::Form2* doc = nullptr;
    tryStep([&] {
        doc = &DocumentWindow(app, slot);
        // The Tag goes in before Load so that code running during the load can already find its
        // slot; slot 2 gives the caption "Untitled:2".
        doc->setTag(base::CStr(static_cast<long long>(slot)));
        doc->Load();
        doc->setCaption("Untitled:" + base::CStr(static_cast<long long>(slot)));
        doc->setWindowState(2);
        doc->Show();
        doc->Activate();
    });
    if (!doc) return;
    tryStep([&] {
        SetEditorFont(doc->RichTextBox1, app.settings.DocumentFontName, app.settings.DocumentFontSize, false);
    });
    tryStep([&] { ApplyMenuLevel(app); });
}

std::int16_t AnyDocumentsOpen(App& app) {
    for (const DocumentState& s : app.documentWindows.DocumentStates)
        if (s.IsFree != True) return True;
    return False;
}

ui::Form2* ActiveDocument(App& app) {
    ui::MDIForm1* mdi = app.MDIForm1.ifLoaded();
    if (!mdi) return nullptr;
    return dynamic_cast<ui::Form2*>(mdi->ActiveForm());
}

forms::RichTextBox* ActiveEditor(App& app) {
    ui::Form2* doc = ActiveDocument(app);
    return doc ? &doc->RichTextBox1 : nullptr;
}

DocumentState* StateOf(App& app, const ui::Form2& window) {
    int slot = window.slot();
    auto& dw = app.documentWindows;
    if (slot < 1 || slot > dw.slotCount()) return nullptr;
    // The pointer leads into DocumentStates and holds only until AllocateDocumentSlot adds a slot,
    // which can move the vector.
    return &dw.state(slot);
}

void CloseAllDocuments(App& app) {
    // A Cancel keeps that window active, so its question comes again.
    for (;;) {
        ui::Form2* doc = ActiveDocument(app);
        if (!doc) return;
        bool ok = tryStep([&] {
            doc->RichTextBox1.SetFocus();
        });
        (void)ok;
        if (!tryStep([&] { doc->Unload(); })) return;
        if (app.runtime->ended()) return;
    }
}

namespace {
// The document buttons of the main window, as (name, index) pairs; index -1 for single buttons.
template <class F>
void forEachDocumentButton(ui::MDIForm1& mdi, bool enabling, F&& f) {
    for (auto* array : {&mdi.SSCommand22, &mdi.SSCommand25, &mdi.SSCommand26})
        for (int i = 0; i <= 8; ++i)
            if (array->exists(i)) f((*array)(i));
    for (int i = 0; i <= 8; ++i)
        if (mdi.Command1.exists(i)) f(mdi.Command1(i));
    auto single = [&](int n) {
        if (forms::Control* c = mdi.findControl("SSCommand" + std::to_string(n))) f(*c);
    };
    for (int n = 1; n <= 12; ++n) single(n);
    for (int n = 15; n <= 21; ++n) single(n);
    single(23);
    single(24);
    for (int n = 28; n <= 39; ++n) single(n);
    single(42);
    // Buttons 13 and 14 join in only when enabling, so DisableDocumentButtons leaves them as they
    // are.
    if (enabling) {
        single(13);
        single(14);
    }
}

// A button whose command is not written yet stays disabled.
bool hasCommand(forms::Control& c) {
    auto* b = dynamic_cast<forms::CommandButton*>(&c);
    // A control that is not a CommandButton passes; a button is judged by its onClick at this
    // moment, so handlers have to be wired before EnableDocumentButtons runs.
    return !b || static_cast<bool>(b->onClick);
}
} // namespace

void EnableDocumentButtons(App& app) {
    ui::MDIForm1* mdi = app.MDIForm1.ifLoaded();
    if (!mdi) return;
    forEachDocumentButton(*mdi, true, [](forms::Control& c) {
        if (hasCommand(c)) tryStep([&] { c.setEnabled(true); });
    });
}

void DisableDocumentButtons(App& app) {
    ui::MDIForm1* mdi = app.MDIForm1.ifLoaded();
    if (!mdi) return;
    forEachDocumentButton(*mdi, false, [](forms::Control& c) { tryStep([&] { c.setEnabled(false); }); });
}

void SelectAllText(App& app) {
    forms::RichTextBox* editor = ActiveEditor(app);
    if (!editor) return;
    tryStep([&] { editor->SetFocus(); });
    tryStep([&] {
        editor->setSelStart(0);
        editor->setSelLength(static_cast<long long>(editor->text().size()));
    });
}

} // namespace ardentine
