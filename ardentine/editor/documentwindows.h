#pragma once
// The document store: the document windows by slot, their states, and the routines every part of
// the editor uses to reach the active document.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace forms { class RichTextBox; }

namespace ardentine {
class App;
namespace ui { class Form2; }

inline constexpr std::int16_t True = -1;
inline constexpr std::int16_t False = 0;

struct DocumentState {
    std::int16_t IsFree = 0;       // True when the slot holds no open window
    std::int16_t IsModified = 0;   // changed since open, save or new
};

struct DocumentWindows {
    // Slots count from 1: Documents[0] and DocumentStates[0] stand for slot 1. Both start empty,
    // so the first window of any kind takes slot 1.
    std::vector<ui::Form2*> Documents;
    std::vector<DocumentState> DocumentStates;
    std::int16_t NewDocumentSlot = 0;
    std::int16_t ColorizingNow = 0;

    int slotCount() const { return static_cast<int>(DocumentStates.size()); }
    // Fails with error 9 outside the slots, as the arrays did.
    DocumentState& state(int slot);
    ui::Form2*& document(int slot);
};

// The lowest free slot (now in use), or a new last slot.
std::int16_t AllocateDocumentSlot(App& app);
// A new untitled window in a new slot, shown maximized and active.
void NewDocument(App& app);
// True (-1) when some slot holds an open window.
std::int16_t AnyDocumentsOpen(App& app);
// Closes the active window again and again until none is left; each asks its save question.
void CloseAllDocuments(App& app);
void EnableDocumentButtons(App& app);
void DisableDocumentButtons(App& app);
void SelectAllText(App& app);

// The font of the text that follows in an editor (SelFontName, SelFontSize, SelBold). An empty
// editor has no text to carry it, so there it becomes the editor's own font.
void SetEditorFont(forms::RichTextBox& editor, std::optional<std::string> name, std::optional<double> size,
                   std::optional<bool> bold);

// The window of a slot, made as a new hidden window when the slot has none (its Load has not run).
ui::Form2& DocumentWindow(App& app, int slot);
// The main window's active child, when a document window is open; never loads anything.
ui::Form2* ActiveDocument(App& app);
forms::RichTextBox* ActiveEditor(App& app);
// The state of a window's slot (its Tag), or nullptr.
DocumentState* StateOf(App& app, const ui::Form2& window);

} // namespace ardentine
