#pragma once
// A document window: one rich-text box that fills it and holds the page's HTML as text. The
// window's caption is the only place that holds the document's path ("Tessaly:" and the slot
// number while it was never saved).
#include <string>
#include "base/textfile.h"
#include "forms/runtime.h"

namespace tessaly {
class App;
namespace ui {
class frmMain;

class frmEditor : public forms::Form {
public:
    explicit frmEditor(App& app);
    App& app;

    forms::RichTextBox txtEditor{this, "txtEditor"};

    // Changed since it was created, opened or last saved.
    bool IsDirty = false;
    // Never saved: the caption is "Tessaly:" and the slot number.
    bool IsNew = false;
    // How the file was stored, so a save gives back the same bytes for what was not changed.
    base::Encoding encoding = base::Encoding::Utf8;

    // Enables or disables the document tools of the bar; when enabling, focuses the box.
    void SetNavigation(bool bVisible);
    // Fits the box to the window and sets its right margin by the word-wrap setting.
    void ResizeEditor();

    void Form_Load();
    void Form_Activate();
    void Form_Deactivate();
    void Form_Resize();
    void Form_Unload(int& cancel);
    void txtEditor_GotFocus();
    void txtEditor_Change();
    void txtEditor_KeyDown(int& keyCode, int shift);
    void txtEditor_KeyPress(int& keyAscii);
    void txtEditor_KeyUp(int& keyCode, int shift);
    void txtEditor_MouseDown(int button, int shift, int x, int y);
    void txtEditor_MouseUp(int button, int shift, int x, int y);
    void txtEditor_SelChange();
};

} // namespace ui

// The font a new document box starts with, until the editor-font template replaces it.
inline constexpr const char* InitialEditorFont = "Courier New";
inline constexpr double InitialEditorFontSize = 8.5;

// Grows the document-window array by one slot and returns the new highest index.
int giFindFreeIndex(App& app);
// The visible child windows of the main window.
int ChildCount(App& app);
// Places a document window that is loading: each one shown already moves it one step right and
// down; when a step leaves no room, placing starts again at the corner.
void CascadeChild(App& app, forms::Form& child, ui::frmMain& main);
// The length in twips of one cascade step.
int CascadeStep(App& app);
// "LINE: n  COL: n Total Lines: n" of the active document into status pane 1.
void UpdateLineColStatus(App& app);

// The active document window and its box; nullptr when no document window is active.
ui::frmEditor* ActiveDocument(App& app);
forms::RichTextBox* ActiveEditor(App& app);
// The document windows that are loaded, in the order they were made.
std::vector<ui::frmEditor*> DocumentWindows(App& app);

} // namespace tessaly
