/*
 * Keeps a form's menus as a tree in which an item owns its children and points back to its parent
 * and form. Edits to what is displayed go through changed(), which hands the item to the backend
 * once the form is loaded. A user's choice runs the other way: userChoose() opens the menus above,
 * then fires the item's own events if its state still allows it. Shortcuts are stored as text and
 * parsed at each lookup.
 */
#include "forms/menu.h"

#include <algorithm>
#include "forms/runtime.h"

namespace forms {

Menu::Menu(Form* form, Menu* parent, std::string name, std::string caption, int index)
    : form_(form), parent_(parent), name_(std::move(name)), caption_(std::move(caption)), index_(index) {}

std::string Menu::fullName() const {
    // A negative index means the item is in no control array; mnuFile with index 3 gives
    // "mnuFile(3)".
    if (index_ < 0) return name_;
    return name_ + "(" + std::to_string(index_) + ")";
}

void Menu::changed() const {
    // Nothing is sent before the form is loaded, so a tree can be built quietly. The cast is
    // needed because the backend takes a non-const Menu.
    if (form_->loaded()) form_->runtime().backend().menuChanged(const_cast<Menu&>(*this));
}

void Menu::setCaption(std::string c) {
    if (c == caption_) return;
    caption_ = std::move(c);
    changed();
}

void Menu::setChecked(bool b) {
    if (b == checked_) return;
    checked_ = b;
    changed();
}

void Menu::setEnabled(bool b) {
    if (b == enabled_) return;
    enabled_ = b;
    changed();
}

void Menu::setVisible(bool b) {
    if (b == visible_) return;
    visible_ = b;
    changed();
    if (parent_) parent_->changed();
}

void Menu::setShortcut(std::string s) {
    shortcut_ = std::move(s);
    changed();
}

Menu& Menu::add(std::string name, std::string caption, int index) {
    // Items are held by pointer, so the returned reference survives growth of items_ and ends only
    // when the item is removed.
    items_.push_back(std::make_unique<Menu>(form_, this, std::move(name), std::move(caption), index));
    changed();
    return *items_.back();
}

Menu* Menu::find(const std::string& name, int index) {
    for (auto& m : items_) {
        // An item is tested before its children, and its children before its next sibling. A
        // negative index accepts the first item of that name.
        if (m->name_ == name && (index < 0 || m->index_ == index)) return m.get();
        if (Menu* below = m->find(name, index)) return below;
    }
    return nullptr;
}

Menu& Menu::loadElement(int index) {
    Menu* owner = parent_ ? parent_ : this;
    auto& list = owner->items_;
    std::size_t after = list.size();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->name_ != name_) continue;
        // Raised before anything is inserted, so a duplicate index leaves the list as it was.
        if (list[i]->index_ == index) raise(360);
        // With namesakes at positions 2 and 3, this ends as 4, the slot right behind them.
        after = i + 1;
    }
    if (after == list.size() && (list.empty() || list.back()->name_ != name_)) {
        // Not found among the siblings (called on the parent): add at the end.
        after = list.size();
    }
    auto m = std::make_unique<Menu>(form_, owner, name_, caption_, index);
    // Besides name and caption only the enabled state is carried over; check mark, shortcut and
    // visibility start at their defaults.
    m->enabled_ = enabled_;
    Menu& ref = *m;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(after), std::move(m));
    owner->changed();
    return ref;
}

void Menu::unloadElement(int index) {
    Menu* owner = parent_ ? parent_ : this;
    auto& list = owner->items_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->name_ == name_ && (*it)->index_ == index) {
            // Erasing it would destroy the object whose method is running.
            if (it->get() == this) raise(err::InvalidCall);   // an element cannot unload itself
            list.erase(it);
            owner->changed();
            return;
        }
    }
    raise(err::ControlArrayElementMissing);
}

void Menu::removeAll() {
    items_.clear();
    changed();
}

bool Menu::effectivelyEnabled() const { return enabled_ && (!parent_ || parent_->effectivelyEnabled()); }
bool Menu::effectivelyVisible() const { return visible_ && (!parent_ || parent_->effectivelyVisible()); }

void Menu::open() {
    Runtime::EventScope scope(form_->runtime());
    onOpen();
    onClick();
}

void Menu::openParents() {
    std::vector<Menu*> chain;
    // Stops short of the item without a parent, so the root gets no events. The chain is gathered
    // bottom up and walked in reverse.
    for (Menu* p = parent_; p && p->parent_; p = p->parent_) chain.push_back(p);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->open();
}

void Menu::userChoose() {
    Runtime::EventScope scope(form_->runtime());
    openParents();
    // Tested after the parents were opened, because their handlers may just have disabled or
    // hidden this item.
    if (!effectivelyEnabled() || !effectivelyVisible() || isSeparator()) return;
    if (!items_.empty()) { open(); return; }
    onClick();
}

std::string Menu::plainCaption() const {
    std::string out;
    // "&File" gives "File", and "Save && Exit" gives "Save & Exit"; a lone mark at the end is
    // dropped.
    for (std::size_t i = 0; i < caption_.size(); ++i) {
        if (caption_[i] == '&') {
            if (i + 1 < caption_.size() && caption_[i + 1] == '&') { out += '&'; ++i; }
            continue;
        }
        out += caption_[i];
    }
    return out;
}

bool Menu::parseShortcut(const std::string& text, int& keyCode, int& shiftState) {
    keyCode = 0;
    shiftState = 0;
    if (text.empty()) return false;
    std::string rest = text;
    auto lower = [](std::string s) { for (auto& c : s) if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a'); return s; };
    for (;;) {
        auto plus = rest.find('+');
        // A plus sign at the very end is taken as the key, not as a separator, so rest never
        // becomes empty.
        if (plus == std::string::npos || plus + 1 >= rest.size()) break;
        std::string mod = lower(rest.substr(0, plus));
        if (mod == "ctrl" || mod == "control") shiftState |= 2;
        else if (mod == "shift") shiftState |= 1;
        else if (mod == "alt") shiftState |= 4;
        else return false;
        rest = rest.substr(plus + 1);
    }
    // For "Ctrl+Shift+B" the shift state is now 2 | 1 = 3 and k is "b", which becomes 66 below.
    std::string k = lower(rest);
    if (k.size() == 1) {
        char c = k[0];
        if (c >= 'a' && c <= 'z') keyCode = c - 'a' + 'A';
        else if (c >= '0' && c <= '9') keyCode = c;
        else return false;
        return true;
    }
    // A lone "f" was handled above as a letter, so stoi gets one or two digits here: "f5" gives
    // 116.
    if (k[0] == 'f' && k.size() <= 3 && std::all_of(k.begin() + 1, k.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        int n = std::stoi(k.substr(1));
        if (n < 1 || n > 12) return false;
        keyCode = 111 + n;
        return true;
    }
    static const std::pair<const char*, int> names[] = {
        {"del", 46}, {"delete", 46}, {"ins", 45}, {"insert", 45}, {"bksp", 8}, {"backspace", 8},
        {"enter", 13}, {"return", 13}, {"esc", 27}, {"escape", 27}, {"tab", 9}, {"space", 32},
        {"home", 36}, {"end", 35}, {"pgup", 33}, {"pgdn", 34}, {"left", 37}, {"up", 38}, {"right", 39}, {"down", 40},
    };
    for (auto& [n, code] : names)
        if (k == n) { keyCode = code; return true; }
    return false;
}

Menu* Menu::findShortcut(int keyCode, int shiftState) {
    for (auto& m : items_) {
        // A hidden item directly under the root is skipped with its whole subtree; one hidden
        // deeper down still matches.
        if (!m->visible_ && m->parent_ && m->parent_->parent_ == nullptr) continue;
        int k, s;
        if (!m->shortcut_.empty() && parseShortcut(m->shortcut_, k, s) && k == keyCode && s == shiftState) return m.get();
        if (Menu* below = m->findShortcut(keyCode, shiftState)) return below;
    }
    return nullptr;
}

} // namespace forms
