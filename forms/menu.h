#pragma once
// Menus: a tree of items per form; captions keep their "&" access marks; "-" is a separator.
#include <memory>
#include <string>
#include <vector>
#include "forms/event.h"

namespace forms {

class Form;

class Menu {
public:
    Menu(Form* form, Menu* parent, std::string name, std::string caption, int index = -1);
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    const std::string& name() const { return name_; }
    int index() const { return index_; }
    std::string fullName() const;
    Form& form() const { return *form_; }
    Menu* parent() const { return parent_; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    bool isSeparator() const { return caption_ == "-"; }
    bool checked() const { return checked_; }
    void setChecked(bool b);
    bool enabled() const { return enabled_; }
    void setEnabled(bool b);
    bool visible() const { return visible_; }
    void setVisible(bool b);
    // "Ctrl+L", "F9", "Shift+F3", "Ctrl+Shift+B", "Del"...
    const std::string& shortcut() const { return shortcut_; }
    void setShortcut(std::string s);
    bool windowList() const { return windowList_; }      // this menu lists the MDI children
    void setWindowList(bool b) { windowList_ = b; changed(); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    int helpContextID = 0;

    // Children, in order.
    Menu& add(std::string name, std::string caption, int index = -1);
    const std::vector<std::unique_ptr<Menu>>& items() const { return items_; }
    Menu* find(const std::string& name, int index = -1);       // anywhere below, depth first
    // Run-time elements of a menu control array (Load mnuRecentFile(3)); placed after the last
    // element with the same name.
    Menu& loadElement(int index);
    void unloadElement(int index);
    void removeAll();

    Event<> onClick;
    // Opening a top-level or sub-menu (before it is shown).
    Event<> onOpen;
    // The user's choice: fires Click (and opens parents first, as a menu bar does).
    void userChoose();
    // Opening this menu (a menu bar title or a sub-menu): Open, then Click, which the programs use
    // to enable or check the items inside before they show.
    void open();
    // Opens every menu above this one, from the menu bar down.
    void openParents();
    // "Ctrl+Shift+B" -> key code 'B' and shift state Ctrl|Shift; false when it is no shortcut.
    static bool parseShortcut(const std::string& text, int& keyCode, int& shiftState);
    // The item below this one whose shortcut is that key, or nullptr.
    Menu* findShortcut(int keyCode, int shiftState);
    bool effectivelyEnabled() const;
    bool effectivelyVisible() const;

    // The caption without "&" marks, for lookup and messages.
    std::string plainCaption() const;
    void changed() const;
private:
    Form* form_;
    Menu* parent_;
    std::string name_, caption_, shortcut_, tag_;
    int index_;
    bool checked_ = false, enabled_ = true, visible_ = true, windowList_ = false;
    std::vector<std::unique_ptr<Menu>> items_;
};

} // namespace forms
