#pragma once
// The tag-insertion core: the state every tag command and dialog shares, the undo copy, the
// routines through which they write into the active document, and the commands of the document
// window's tag menus and the main window's tag buttons.
#include <cstdint>
#include <string>

namespace ardentine {
class App;
struct TagCommandRow;
namespace ui {
class Form2;
class MDIForm1;
} // namespace ui

struct TagCommands {
    // The tags of the last tag command; "Repeat Last Command" wraps with them again.
    std::string OpenTag;
    std::string CloseTag;
    // 1 while a dialog opened by Edit Tag is about to replace the selected tag.
    std::int16_t EditTagMode = 0;
    // One undo copy, taken before an insertion. The caret is kept at full width, so documents
    // past 32 KB get their caret back too.
    std::string UndoText;
    long long UndoSelStart = 0;
    // The window the copy was taken in (its windowId; 0 none): Undo restores it only there.
    std::uint64_t UndoWindow = 0;
    // The element type the Forms page hands to the Form Elements dialog.
    std::string FormElementPreset;
};

// Copies the active editor's text and caret into the undo copy.
void SaveUndoSnapshot(App& app);
// Wraps the selection in OpenTag and CloseTag (the enclosed text selected again), or puts the pair
// at the caret with the caret between them; with EditTagMode 1 and a selection, replaces the
// selection by OpenTag as it is. Lower-case mode lowers the tags. Takes the undo copy first.
void WrapSelectionInTags(App& app);
// Replaces the selection by OpenTag (lowered in lower-case mode), the caret after it.
void InsertSingleTag(App& app);

// --- commands
// A row of the command tables: sets the tags and wraps or inserts, or opens its dialog.
void RunTagCommand(App& app, const TagCommandRow& row);
void RepeatLastCommand(App& app);                 // F9: WrapSelectionInTags with the tags as they are
void InsertHeading(App& app, int level);          // headings menu, 1 to 6; no undo copy
void InsertBaseFont(App& app, int size);          // BaseFont menu, 1 to 7; no undo copy
void InsertJavaScriptBlock(App& app);             // before "</HEAD>", else at the caret
void CustomButtonClick(App& app, int index);      // custom button 0 to 4
void ColorPickerClick(App& app);                  // "#" and the colour chosen; no undo copy
void InsertDateAndTime(App& app);                 // the status-bar clock; no undo copy
// "Refresh Tag Colors" of the document window (F2) and of the tool bar.
void RefreshTagColors(ui::Form2& window);
void RefreshTagColorsButton(App& app);

// Wires the tag commands into a document window's menus and the main window's buttons. Items
// and buttons that already have a command are left as they are; dialog commands whose dialog is
// not part of the program get no command (they show disabled).
void wireTagCommands(ui::Form2& window);
void wireTagButtons(ui::MDIForm1& mdi);

} // namespace ardentine
