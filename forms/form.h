#pragma once
// Forms: designed size and place in twips, caption, border, controls, menus, and the life cycle
// not loaded -> loaded hidden -> shown -> hidden -> unloaded.
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "forms/control.h"
#include "forms/menu.h"

namespace forms {

class Runtime;
class MDIForm;

enum class FormProp { Caption, Bounds, Visible, Menu, WindowState, Colors, Enabled, Other };

// Why a form is being unloaded (QueryUnload's mode).
namespace unloadmode {
inline constexpr int ControlMenu = 0, Code = 1, AppWindows = 2, TaskManager = 3, MDIForm = 4;
}

class FormPeer {
public:
    virtual ~FormPeer() = default;
    virtual void changed(FormProp p) = 0;
};

class Form {
public:
    Form(Runtime& runtime, std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Runtime& runtime() const { return *runtime_; }
    const std::string& name() const { return name_; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int v) { move(v, top_, width_, height_); }
    void setTop(int v) { move(left_, v, width_, height_); }
    void setWidth(int v) { move(left_, top_, v, height_); }
    void setHeight(int v) { move(left_, top_, width_, v); }
    void move(int left, int top, int width, int height);   // Resize when the size changes
    // The inner area (without border, caption and menu bar), as ScaleWidth/ScaleHeight.
    int scaleWidth() const;
    int scaleHeight() const;
    void CenterOnScreen();

    // 0 none, 1 fixed single, 2 sizable, 3 fixed dialog, 4 fixed tool window, 5 sizable tool window
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int b) { borderStyle_ = b; changed(FormProp::Other); }
    bool controlBox = true, minButton = true, maxButton = true, showInTaskbar = true;
    // Kept above other windows (a topmost window); takes effect at the next ZOrder.
    bool topMost = false;
    int windowState() const { return windowState_; }        // 0 normal, 1 minimized, 2 maximized
    void setWindowState(int s);
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool b) { keyPreview_ = b; }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    int helpContextID() const { return helpContextID_; }
    void setHelpContextID(int id) { helpContextID_ = id; }
    Color backColor() const { return backColor_; }
    void setBackColor(Color c) { backColor_ = c; changed(FormProp::Colors); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool b) { enabled_ = b; changed(FormProp::Enabled); }
    const std::string& icon() const { return icon_; }
    void setIcon(std::string path) { icon_ = std::move(path); changed(FormProp::Other); }
    const std::string& picture() const { return picture_; }   // backdrop picture
    void setPicture(std::string path) { picture_ = std::move(path); changed(FormProp::Colors); }

    // MDI: a child lives inside its frame; the frame lists and arranges its children.
    bool isMDIChild() const { return mdiChild_; }
    void setMDIChild(bool b) { mdiChild_ = b; }
    virtual bool isMDIForm() const { return false; }

    // --- life cycle
    bool loaded() const { return state_ != State::NotLoaded && state_ != State::Unloaded; }
    bool visible() const { return visible_; }
    void setVisible(bool v) { if (v) Show(); else Hide(); }
    bool isModal() const { return modal_; }
    void Load();                          // loads when not loaded (Load event)
    // Modal Show returns when the form hides or unloads. Showing a loaded form only brings it up.
    void Show(bool modal = false);
    void Hide();
    // QueryUnload and Unload may cancel; returns true when the form was unloaded.
    bool Unload(int mode = unloadmode::Code);
    // The window's close box.
    bool userClose() { return Unload(unloadmode::ControlMenu); }
    // A double-click on the window's background (no control under the mouse).
    void userDblClick();
    void ZOrder(int position = 0);        // 0: bring to front
    void Activate();                      // makes it the active form (or active MDI child)
    void PopupMenu(Menu& menu);

    // --- contents
    Menu& menuBar() { return menuBar_; }
    Menu& addMenu(std::string name, std::string caption, int index = -1) { return menuBar_.add(std::move(name), std::move(caption), index); }
    Menu* findMenu(const std::string& name, int index = -1) { return menuBar_.find(name, index); }
    const std::vector<Control*>& controls() const { return controls_; }
    Control* findControl(const std::string& name, int index = -1) const;
    Control* activeControl() const { return activeControl_; }
    // The menu item whose shortcut is that key on the menu bar this form shows, or nullptr.
    Menu* menuForShortcut(int keyCode, int shiftState);
    // A key pressed while the form itself has the focus (no control to take it).
    int userKey(int keyCode, int shiftState, int keyAscii);
    // The button Escape presses in a dialog that has no cancel button: the first one captioned
    // "Cancel", else the only button when it is "OK"; nullptr for windows that are no dialog.
    Control* escapeFallbackButton() const;

    Event<> onLoad;
    Event<> onActivate;
    Event<> onDeactivate;
    Event<> onResize;
    Event<> onPaint;
    Event<int&, int> onQueryUnload;       // cancel, unload mode
    Event<int&> onUnload;                 // cancel
    Event<int&, int> onKeyDown;
    Event<int&> onKeyPress;
    Event<int&, int> onKeyUp;
    Event<> onClick;
    Event<> onDblClick;
    Event<int, int, int, int> onMouseDown;
    Event<int, int, int, int> onMouseMove;
    Event<int, int, int, int> onMouseUp;
    Event<Control&, int, int> onDragDrop;
    Event<const std::vector<std::string>&> onOLEDragDrop;
    // OLE drops of text and/or files on the form itself (see Control).
    Event<const DataObject&, int&, int, int> onOLEDragOver;
    Event<const DataObject&, int&, int, int> onOLEDataDrop;

    // Backend hooks.
    FormPeer* peer() const { return peer_.get(); }
    void setPeer(std::unique_ptr<FormPeer> p) { peer_ = std::move(p); }
    void changed(FormProp p) const { if (peer_) peer_->changed(p); }
    void registerControl(Control* c);
    void unregisterControl(Control* c);
    void setActiveControl(Control* c) { activeControl_ = c; }
    MDIForm* mdiParent() const { return mdiParent_; }
    void setMDIParent(MDIForm* p) { mdiParent_ = p; }
    // Told when the form has been unloaded for good (its accessor forgets it).
    std::vector<std::function<void()>> unloadedCallbacks;

protected:
    enum class State { NotLoaded, Loaded, Unloaded };
    // MDI frames unload their children first.
    virtual bool unloadChildren(int mode) { return true; }

private:
    friend class Runtime;
    friend class MDIForm;
    Runtime* runtime_;
    std::string name_, caption_, tag_, icon_, picture_;
    int left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
    int borderStyle_ = 2, windowState_ = 0, helpContextID_ = 0;
    bool keyPreview_ = false, mdiChild_ = false, enabled_ = true;
    Color backColor_ = syscolor::ButtonFace;
    State state_ = State::NotLoaded;
    bool visible_ = false, modal_ = false, unloading_ = false;
    std::vector<Control*> controls_;
    Control* activeControl_ = nullptr;
    Menu menuBar_;
    std::unique_ptr<FormPeer> peer_;
    MDIForm* mdiParent_ = nullptr;
};

// The multiple-document frame.
class MDIForm : public Form {
public:
    MDIForm(Runtime& runtime, std::string name);
    bool isMDIForm() const override { return true; }
    // The active child, or nullptr when none is open.
    Form* ActiveForm() const;
    const std::vector<Form*>& children() const { return children_; }
    // 0 cascade, 1 tile horizontally, 2 tile vertically, 3 arrange icons.
    void Arrange(int how);
    // The menu bar shown: the active child's when it has menus, else the frame's.
    Form* menuOwner() const;

    void addChild(Form* f);
    void removeChild(Form* f);
    void childActivated(Form* f);
    // A child object is going away: forget it without any event.
    void forgetChild(Form* f);
protected:
    bool unloadChildren(int mode) override;
private:
    std::vector<Form*> children_;
    std::vector<Form*> history_;    // activation order, the latest last
    Form* active_ = nullptr;
};

// The loading accessor of a form that exists once: `app.frmFind()` loads it on first reference
// (its Load runs); `loaded()` and `ifLoaded()` never load. After Unload the next reference loads
// a fresh form with its designed values.
template <class T>
class FormRef {
public:
    explicit FormRef(std::function<std::unique_ptr<T>()> factory) : factory_(std::move(factory)) {}
    T& operator()();
    T* operator->() { return &(*this)(); }
    bool loaded() const { return form_ != nullptr && form_->loaded(); }
    T* ifLoaded() const { return loaded() ? form_ : nullptr; }
private:
    std::function<std::unique_ptr<T>()> factory_;
    T* form_ = nullptr;
};

// OLE drags delivered to the form itself (outside its controls).
int oleDragOver(Form& target, const DataObject& data, int allowed, int x = 0, int y = 0);
int oleDrop(Form& target, const DataObject& data, int allowed, int x = 0, int y = 0);

} // namespace forms
