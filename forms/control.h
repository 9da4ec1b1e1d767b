#pragma once
// The base of every control: name, place in twips, visibility, enabling, focus, events, and the
// peer through which a backend shows it. The model is the one truth; peers follow it.
#include <memory>
#include <string>
#include <vector>
#include "forms/dragdrop.h"
#include "forms/event.h"
#include "forms/richtext.h"

namespace forms {

class Form;
class Control;
class Runtime;

// What changed, so a peer need not refresh everything.
enum class Prop {
    Bounds, Visible, Enabled, Caption, Text, Selection, Format, Font, Colors, Value, List,
    ListIndex, Picture, Items, Columns, Tabs, Locked, Margin, Other
};

// The backend's view of one control (a widget in Qt; nothing headless).
class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    virtual void changed(Prop p) = 0;
    virtual void focus() {}
    // Wrapped line queries of a rich-text view; -1 means "ask the model".
    virtual long lineFromChar(std::size_t) const { return -1; }
    virtual long lineIndex(long) const { return -1; }
    virtual long lineCount() const { return -1; }
};

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;
    bool bold = false, italic = false, underline = false, strikethrough = false;
    bool operator==(const Font&) const = default;
};

// Mouse buttons and shift states of the original events.
namespace mouse { inline constexpr int Left = 1, Right = 2, Middle = 4; }
namespace shift { inline constexpr int Shift = 1, Ctrl = 2, Alt = 4; }

// System colours as the original runtime wrote them.
namespace syscolor {
inline constexpr Color ButtonFace = static_cast<Color>(0x8000000F);
inline constexpr Color WindowBackground = static_cast<Color>(0x80000005);
inline constexpr Color WindowText = static_cast<Color>(0x80000008);
inline constexpr Color ButtonText = static_cast<Color>(0x80000012);
inline constexpr Color AppWorkspace = static_cast<Color>(0x8000000C);
inline constexpr Color ButtonShadow = static_cast<Color>(0x80000010);
inline constexpr Color Highlight3D = static_cast<Color>(0x80000014);
}

class Control {
public:
    Control(Form* form, std::string name, int index = -1);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    virtual const char* kind() const = 0;   // "CommandButton", "RichTextBox", ...
    const std::string& name() const { return name_; }
    int index() const { return index_; }      // place in a control array, -1 when none
    std::string fullName() const;             // "Command1" or "Command1(3)"
    Form& form() const { return *form_; }
    Runtime& runtime() const;

    // A control sits inside its form or inside a container control (Frame, Panel, PictureBox, tab).
    Control* container() const { return container_; }
    void setContainer(Control* c);
    virtual bool isContainer() const { return false; }
    // Tab pages of SSTab: which page this control is on, -1 when on none.
    int tabPage() const { return tabPage_; }
    void setTabPage(int page) { tabPage_ = page; notify(Prop::Visible); }

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int v) { move(v, top_, width_, height_); }
    void setTop(int v) { move(left_, v, width_, height_); }
    void setWidth(int v) { move(left_, top_, v, height_); }
    void setHeight(int v) { move(left_, top_, width_, v); }
    virtual void move(int left, int top, int width, int height);

    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    // A container's Enabled/Visible apply to its children.
    bool effectivelyVisible() const;
    bool effectivelyEnabled() const;

    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    const std::string& toolTipText() const { return toolTip_; }
    void setToolTipText(std::string t) { toolTip_ = std::move(t); notify(Prop::Other); }
    // The program shows this control's tip in a box of its own: the window system's tip stays
    // away (the tip text still describes the control to a screen reader).
    bool drawsOwnTip() const { return drawsOwnTip_; }
    void setDrawsOwnTip(bool b) { drawsOwnTip_ = b; }
    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int i) { tabIndex_ = i; }
    bool tabStop() const { return tabStop_; }
    void setTabStop(bool b) { tabStop_ = b; }
    int helpContextID() const { return helpContextID_; }
    void setHelpContextID(int id) { helpContextID_ = id; }
    int mousePointer() const { return mousePointer_; }
    // Whether the window system's own context menu (Copy, Paste...) shows on the right button;
    // off for a control whose MouseDown shows a pop-up of the program's.
    bool builtInContextMenu() const { return builtInContextMenu_; }
    void setBuiltInContextMenu(bool on) { builtInContextMenu_ = on; }
    void setMousePointer(int p) { mousePointer_ = p; notify(Prop::Other); }
    // A hidden holder of text that is never shown (a page read only to be scanned): backends give
    // it no view, so filling it with a large text costs no layout. Set before the form loads.
    bool viewless() const { return viewless_; }
    void setViewless(bool b) { viewless_ = b; }

    const Font& font() const { return font_; }
    virtual void setFont(const Font& f) { font_ = f; notify(Prop::Font); }
    Color backColor() const { return backColor_; }
    Color foreColor() const { return foreColor_; }
    void setBackColor(Color c) { backColor_ = c; notify(Prop::Colors); }
    void setForeColor(Color c) { foreColor_ = c; notify(Prop::Colors); }

    // Focus: fails (error 5) when the control cannot take it (hidden or disabled).
    virtual bool canFocus() const;
    void SetFocus();
    bool hasFocus() const;

    // Drag and drop between the program's controls: the target's DragDrop names the source.
    Event<Control&, int, int> onDragDrop;
    // Files dropped from outside (the file manager).
    Event<const std::vector<std::string>&> onOLEDragDrop;
    // OLE drag and drop with text and/or files. Over: the data, the effect (in: what the source
    // allows; out: what this target would do, None to refuse), x, y. Drop: the same, the effect
    // set to what was done. A control with either handler takes drops before its form.
    Event<const DataObject&, int&, int, int> onOLEDragOver;
    Event<const DataObject&, int&, int, int> onOLEDataDrop;
    // A drag that starts here: with OLEDragMode 1 the user's drag of the control starts one;
    // StartDrag fills the data and the allowed effects (None cancels it); CompleteDrag tells
    // what the target did.
    int oleDragMode() const { return oleDragMode_; }
    void setOLEDragMode(int m) { oleDragMode_ = m; }
    Event<DataObject&, int&> onOLEStartDrag;
    Event<int> onOLECompleteDrag;
    // Whether this control or its form takes OLE data drops.
    bool takesOLEData() const;
    Event<> onGotFocus;
    Event<> onLostFocus;
    Event<int&, int> onKeyDown;     // key code (0 cancels), shift state
    Event<int&> onKeyPress;         // character code (0 cancels)
    Event<int&, int> onKeyUp;
    Event<int, int, int, int> onMouseDown;  // button, shift, x, y (twips)
    Event<int, int, int, int> onMouseMove;
    Event<int, int, int, int> onMouseUp;
    Event<> onClick;
    Event<> onDblClick;

    // Backend hooks.
    ControlPeer* peer() const { return peer_.get(); }
    void setPeer(std::unique_ptr<ControlPeer> p);
    void notify(Prop p) const { if (peer_) peer_->changed(p); }

    // What the user does, reported by a backend or the test driver: these fire the events.
    virtual void userClick();
    virtual void userDblClick();
    // Sends one key as typing does: KeyDown, KeyPress (printable and Enter, Backspace, Tab), KeyUp.
    // Returns the character that survived KeyPress (0 when cancelled or none).
    int userKey(int keyCode, int shiftState, int keyAscii);
    // Tab and Shift+Tab: focus to the next (previous) tab stop of the form, by TabIndex.
    void focusNext(bool backwards = false);

protected:
    // Controls that use Enter or Tab themselves (multi-line text) keep them from the form's
    // default button and from focus moving.
    virtual bool takesReturn() const { return false; }
    virtual bool takesTab() const { return false; }
    virtual void enabledChanged() {}
    virtual void visibleChanged() {}
    // Typing a character that survived KeyPress; text controls insert it.
    virtual void typed(int keyAscii) {}
    virtual void keyAction(int keyCode, int shiftState) {}

private:
    void notifyChildren(Prop p) const;
    Form* form_;
    std::string name_;
    int index_;
    Control* container_ = nullptr;
    int tabPage_ = -1;
    int left_ = 0, top_ = 0, width_ = 1215, height_ = 495;
    bool visible_ = true, enabled_ = true;
    std::string tag_, toolTip_;
    int tabIndex_ = 0;
    bool tabStop_ = true, drawsOwnTip_ = false;
    int helpContextID_ = 0;
    int mousePointer_ = 0;
    bool builtInContextMenu_ = true;
    bool viewless_ = false;
    int oleDragMode_ = 0;
    Font font_;
    Color backColor_ = syscolor::ButtonFace;
    Color foreColor_ = syscolor::ButtonText;
    std::unique_ptr<ControlPeer> peer_;
};

// Delivering an OLE drag to a target: the control's own handlers, else its form's. The result
// is one effect the source allows (None when refused); with no Over handler a target that takes
// drops offers copying (or moving when only that is allowed).
int oleDragOver(Control& target, const DataObject& data, int allowed, int x = 0, int y = 0);
int oleDrop(Control& target, const DataObject& data, int allowed, int x = 0, int y = 0);
// One effect out of a handler's answer, within what is allowed.
int oleEffectWithin(int effect, int allowed);

// A control array: elements by index, loaded at design time or at run time (Load/Unload).
template <class T>
class ControlArray {
public:
    ControlArray(Form* form, std::string name) : form_(form), name_(std::move(name)) {}
    T& operator()(int index) const;
    T& operator[](int index) const { return (*this)(index); }
    bool exists(int index) const;
    T& load(int index);             // the design-time elements and Load of a new one
    void unload(int index);         // fails with 340 for a missing element
    int lBound() const;
    int uBound() const;
    int count() const { return static_cast<int>(items_.size()); }
    const std::string& name() const { return name_; }
    // Wires one handler for every element, present and future, called with the element's index.
    void wire(std::function<void(T&, int)> wiring);
    std::vector<T*> elements() const;
private:
    Form* form_;
    std::string name_;
    std::vector<std::pair<int, std::unique_ptr<T>>> items_;
    std::vector<std::function<void(T&, int)>> wirings_;
};

} // namespace forms
