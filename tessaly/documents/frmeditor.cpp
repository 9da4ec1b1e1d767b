/*
 * Runs one document window and tells other code which documents are open and active. The
 * constructor wires the events of the form and its text box to the handlers below, which keep the
 * dirty flag, the enabled tools and the line and column display in step with focus and caret. The
 * functions after the class work on state the windows share: gEditors, the runtime's forms and the
 * main window's active child. While gbFindActive is set, the activate, deactivate and got-focus
 * handlers leave the tools alone.
 */
#include "tessaly/documents/frmeditor.h"

#include <algorithm>
#include "base/error.h"
#include "base/strings.h"
#include "tessaly/app.h"
#include "tessaly/core/modmain.h"
#include "tessaly/core/modforms.h"
#include "tessaly/core/utilities.h"
#include "tessaly/documents/filemanagement.h"
#include "tessaly/menus/modmenus.h"
#include "tessaly/tags/modrtfmanipulate.h"
#include "tessaly/ui/frmmain.h"

namespace tessaly {

namespace {

constexpr int RightButton = 2;
constexpr int WrapGap = 360;   // twips between the wrapped text and the box's right edge

// The heights of a menu-bar button, a window caption and a window border, in pixels, as the
// desktop of the design gave them. Their sum times 8 is one cascade step, used as twips.
constexpr int MenuButtonHeight = 19, CaptionHeight = 19, BorderHeight = 1;

// Characters a person counts: the UTF-8 lead bytes of [from, to).
long codePoints(const std::string& text, std::size_t from, std::size_t to) {
    // Continuation bytes have the form 10xxxxxx and are skipped. "aé" is the bytes 61 C3 A9: 61
    // and C3 count, while A9 & C0 gives 80 and does not, so the result is 2.
    long n = 0;
    for (std::size_t i = from; i < to && i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++n;
    return n;
}

} // namespace

namespace ui {

frmEditor::frmEditor(App& a) : forms::Form(*a.runtime, "frmEditor"), app(a) {
    setMDIChild(true);
    move(0, 0, 6000, 4000);
    forms::Font font;
    font.name = InitialEditorFont;
    font.size = InitialEditorFontSize;
    txtEditor.setFont(font);
    txtEditor.move(0, 0, 5880, 3600);
    txtEditor.setScrollBars(3);

    onLoad = [this] { Form_Load(); };
    onActivate = [this] { Form_Activate(); };
    onDeactivate = [this] { Form_Deactivate(); };
    onResize = [this] { Form_Resize(); };
    onUnload = [this](int& cancel) { Form_Unload(cancel); };
    txtEditor.onGotFocus = [this] { txtEditor_GotFocus(); };
    txtEditor.onChange = [this] { txtEditor_Change(); };
    txtEditor.onKeyDown = [this](int& k, int s) { txtEditor_KeyDown(k, s); };
    txtEditor.onKeyPress = [this](int& k) { txtEditor_KeyPress(k); };
    txtEditor.onKeyUp = [this](int& k, int s) { txtEditor_KeyUp(k, s); };
    txtEditor.onMouseDown = [this](int b, int s, int x, int y) { txtEditor_MouseDown(b, s, x, y); };
    txtEditor.onMouseUp = [this](int b, int s, int x, int y) { txtEditor_MouseUp(b, s, x, y); };
    txtEditor.onSelChange = [this] { txtEditor_SelChange(); };
    // Text and files dragged onto the page: the side panel's rules.
    txtEditor.onOLEDragOver = [this](const forms::DataObject& d, int& effect, int, int) {
        app.frmMain().panel.EditorDragOver(txtEditor, d, effect);
    };
    txtEditor.onOLEDataDrop = [this](const forms::DataObject& d, int& effect, int, int) {
        app.frmMain().panel.EditorDrop(txtEditor, d, effect);
    };
}

void frmEditor::Form_Load() {
    base::tryStep([&] { CascadeChild(app, *this, app.frmMain()); });
    // The editor-font template: one empty paragraph in the editor font. Without it the box keeps
    // its first font.
    base::tryStep([&] {
        if (PathExists(app.modMain.gsRtfFontFile)) txtEditor.LoadFile(app.modMain.gsRtfFontFile);
    });
}

// The window taking the focus: the document tools follow it.
void frmEditor::Form_Activate() {
    if (!app.modDispatch.gbFindActive) SetNavigation(true);
}

void frmEditor::Form_Deactivate() {
    if (!app.modDispatch.gbFindActive) SetNavigation(false);
}

void frmEditor::Form_Resize() {
    ResizeEditor();
    UpdateLineColStatus(app);
}

void frmEditor::ResizeEditor() {
    base::tryStep([&] { txtEditor.move(0, 0, scaleWidth(), scaleHeight()); });
    base::tryStep([&] {
        // With word wrap, a box 5880 wide wraps at 5520. Without it the margin lies at twice the
        // screen width, so ordinary lines run on past the window's edge.
        if (app.modMain.giWordWrap != 0)
            txtEditor.setRightMargin(txtEditor.width() - WrapGap);
        else
            txtEditor.setRightMargin(2L * app.runtime->screen().width);
    });
}

void frmEditor::SetNavigation(bool bVisible) {
    base::tryStep([&] { EnableFileTools(app, bVisible); });
    base::tryStep([&] { UpdateEditTools(app, bVisible, false); });
    base::tryStep([&] { EnableTagTools(app, bVisible); });
    base::tryStep([&] { EnableToolsMenu(app, bVisible); });
    base::tryStep([&] { EnableHotStuffTools(app, bVisible); });
    if (!bVisible) return;
    // The test on the active control also ends a loop: SetFocus can fire txtEditor_GotFocus, which
    // calls SetNavigation(true) again, and by then txtEditor is the active control.
    base::tryStep([&] {
        forms::Form* child = app.frmMain().ActiveForm();
        forms::Control* active = child ? child->activeControl() : nullptr;
        if (!active || active->name() != "txtEditor") txtEditor.SetFocus();
    });
}

void frmEditor::Form_Unload(int& cancel) {
    if (IsDirty) {
        // An answer other than Yes or No keeps the window open, and so does a Yes whose save fails
        // or is cancelled. With IsDirty false nothing is asked, which OpenFile relies on to drop a
        // half-filled window.
        const int a = AskSaveChanges(app, caption());
        if (a == forms::mb::Yes) {
            // The closing window's own document, whichever window is active.
            if (!FileSaveDocument(app, *this)) {
                cancel = 1;
                return;
            }
        } else if (a != forms::mb::No) {
            cancel = 1;
            return;
        }
    }
    // The closing window is still in the count, so 1 means it is the last one. This comes after
    // the save question, since a cancelled close must leave the tools enabled.
    if (ChildCount(app) == 1) {
        SetNavigation(false);
        base::tryStep([&] { app.frmMain().lblStatus(1).setCaption(""); });
        base::tryStep([&] {
            for (forms::Form* f : app.runtime->forms())
                if (f->name() == "frmFindReplace") f->Unload();
        });
    }
}

void frmEditor::txtEditor_GotFocus() {
    if (app.modDispatch.gbFindActive) return;
    UpdateLineColStatus(app);
    SetNavigation(true);
}

// Changes made by the program count too, so code that fills or colours the box clears IsDirty
// afterwards, as FileNew and OpenFile do.
void frmEditor::txtEditor_Change() { IsDirty = true; }

void frmEditor::txtEditor_KeyDown(int& keyCode, int shift) {
    const bool ctrl = shift & forms::shift::Ctrl, alt = shift & forms::shift::Alt;
    if (keyCode == forms::key::Control && ctrl) return;
    if ((keyCode == forms::key::Delete && shift == 0) || ctrl) return;
    // Alt combinations and F1 to F12, both without Ctrl, are offered to the bar's shortcuts. A key
    // the bar takes is set to 0 so that the box does not act on it as well.
    if (alt || (keyCode >= forms::key::F1 && keyCode <= forms::key::F12)) {
        bool taken = false;
        base::tryStep([&] { taken = app.frmMain().ActiveBar1.handleKey(keyCode, shift); });
        if (taken) keyCode = 0;
    }
}

void frmEditor::txtEditor_KeyPress(int& keyAscii) { ColourTypedTagCharacter(app, txtEditor, keyAscii); }

void frmEditor::txtEditor_KeyUp(int&, int) {
    UpdateLineColStatus(app);
    base::tryStep([&] { UpdateEditTools(app, true, false); });
}

void frmEditor::txtEditor_MouseDown(int button, int, int, int) {
    if (button != RightButton) return;
    app.modMenus.gbEditPopup = true;
    base::tryStep([&] { app.frmMain().ActiveBar1.band("mnuEdit").PopupMenu(); });
}

void frmEditor::txtEditor_MouseUp(int, int, int, int) {
    UpdateLineColStatus(app);
    SetNavigation(true);
}

void frmEditor::txtEditor_SelChange() {
    base::tryStep([&] { app.runtime->setMousePointer(0); });
}

} // namespace ui

// ---------------------------------------------------------------- the window array

int giFindFreeIndex(App& app) {
    ErrorRule rule(app, "giFindFreeIndex");
    auto& editors = app.modFileManagement.gEditors;
    rule([&] {
        // Slots are appended and never reused: the first call makes two entries and gives 1, the
        // next gives 2, even if window 1 has closed meanwhile.
        if (editors.empty()) editors.push_back(nullptr);   // slot 0 holds no document
        editors.push_back(nullptr);
    });
    return static_cast<int>(editors.size()) - 1;
}

int ChildCount(App& app) {
    int count = 0;
    ErrorRule rule(app, "ChildCount");
    rule([&] {
        forms::Form* main = app.frmMain.ifLoaded();
        // A visible MDI child of the main window counts whatever its type. A window that is still
        // loading is not visible yet, which is why CascadeChild adds 1.
        for (forms::Form* f : app.runtime->forms())
            if (f != main && f->loaded() && f->isMDIChild() && f->mdiParent() == main && f->visible()) ++count;
    });
    return count;
}

int CascadeStep(App&) { return (MenuButtonHeight + CaptionHeight + BorderHeight) * 8; }

void CascadeChild(App& app, forms::Form& child, ui::frmMain& main) {
    const int n = ChildCount(app) + 1;
    const int step = CascadeStep(app);
    const int w = main.clientWidth(), h = main.clientHeight();
    // The steps that still leave the window some room; beyond them placing starts at the corner.
    const int room = std::max(1, std::min(w, h));
    // A step is (19 + 19 + 1) * 8 = 312. With a client area 3000 high and wider than that, fits is
    // 2999 / 312 + 1 = 10: window 10 sits at 2808 with 192 of height left, and window 11 goes back
    // to 0. Since room is at least 1, fits is too, and the remainder never divides by zero.
    const int fits = (room - 1) / step + 1;
    const int offset = step * ((n - 1) % fits);
    child.move(offset, offset, w - offset, h - offset);
}

void UpdateLineColStatus(App& app) {
    ui::frmMain* main = app.frmMain.ifLoaded();
    if (!main) return;
    forms::Form* child = nullptr;
    base::tryStep([&] { child = main->ActiveForm(); });
    auto* doc = dynamic_cast<ui::frmEditor*>(child);
    if (!doc) return;
    forms::RichTextBox& box = doc->txtEditor;
    // Updating the display moves the focus into the active document's box. If the box refuses it,
    // the old text stays.
    if (!base::tryStep([&] { box.SetFocus(); })) return;
    forms::Control* active = doc->activeControl();
    if (!active || active->name() != "txtEditor") return;
    const std::size_t s = box.selStart();
    long line = 0, total = 0, first = 0;
    // Display lines: without word wrap they are the text's own lines, which the model counts
    // without laying the whole text out in the view.
    const bool wrapped = app.modMain.giWordWrap != 0;
    const forms::RichText& model = box.model();
    base::tryStep([&] { line = wrapped ? box.lineFromChar(static_cast<long long>(s)) : model.lineFromChar(s); });
    base::tryStep([&] { total = wrapped ? box.lineCount() : model.lineCount(); });
    base::tryStep([&] { first = std::max(0L, wrapped ? box.lineIndex(line) : model.lineIndex(line)); });
    // selStart is a byte offset, so the column counts characters from the line's start: after "aé"
    // (3 bytes) it shows COL 3, not 4.
    const long col = codePoints(box.text(), static_cast<std::size_t>(first), s) + 1;
    base::tryStep([&] {
        main->lblStatus(1).setCaption("LINE: " + std::to_string(line + 1) + "  COL: " + std::to_string(col) +
                                      " Total Lines: " + std::to_string(total));
    });
}

ui::frmEditor* ActiveDocument(App& app) {
    ui::frmMain* main = app.frmMain.ifLoaded();
    if (!main || !IsEditorActive(app)) return nullptr;
    return dynamic_cast<ui::frmEditor*>(main->ActiveForm());
}

forms::RichTextBox* ActiveEditor(App& app) {
    ui::frmEditor* doc = ActiveDocument(app);
    return doc ? &doc->txtEditor : nullptr;
}

std::vector<ui::frmEditor*> DocumentWindows(App& app) {
    // Windows are picked by type, so hidden documents are included, unlike in ChildCount. The list
    // is a copy, so FileSaveAll can activate windows while going through it.
    std::vector<ui::frmEditor*> windows;
    for (forms::Form* f : app.runtime->forms())
        if (auto* doc = dynamic_cast<ui::frmEditor*>(f); doc && doc->loaded()) windows.push_back(doc);
    return windows;
}

} // namespace tessaly
