/*
 * Holds the bands and tools of a command bar, turns clicks, keys and menu choices into events, and
 * gives the view a copy of the state to draw. Changes that affect the drawing go through
 * layoutChanged(); the view reports user actions through the view... methods, which look up the
 * tool or band and pass it on to the user... methods that raise the events. A handler may remove
 * the very tool or band it was called for, so removed objects are parked in retired_ and
 * retiredBands_ and destroyed once the outermost EventScope has ended.
 */
#include "tessaly/commandbar/commandbar.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <utility>
#include "forms/error.h"
#include "forms/form.h"
#include "forms/runtime.h"
#include "tessaly/commandbar/customize.h"

namespace tessaly::bar {

namespace {
// Being noreturn, it can end a lookup that returns a reference without a return statement after
// it.
[[noreturn]] void notFound(const std::string& what) {
    forms::raise(err::ElementNotFound, "Element not found: " + what);
}
// The cast to unsigned char matters because toupper is undefined for negative values, which a
// plain char can hold.
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
}

// Counts nested bar events so a tool removed inside one (a recent file that drops its own
// entry) lives until the event has run to its end.
struct CommandBar::EventScope {
    explicit EventScope(CommandBar& b) : bar(b) { ++bar.eventDepth_; }
    // With two scopes nested, the inner one takes the depth from 2 to 1 and destroys nothing; the
    // outer one takes it to 0 and collects. This also happens when a handler leaves by an
    // exception.
    ~EventScope() { if (--bar.eventDepth_ == 0) bar.collect(); }
    CommandBar& bar;
};

// ---------------------------------------------------------------- Tool

Tool::Tool(CommandBar& bar, long id, std::string name)
    : bar_(&bar), serial_(bar.nextSerial()), id_(id), name_(std::move(name)) {}

void Tool::changed() { bar_->layoutChanged(); }

// Like the setters below that call changed(), this one compares first, so assigning the current
// value causes no notification.
void Tool::setKind(ToolKind k) { if (kind_ != k) { kind_ = k; changed(); } }
void Tool::setCaption(std::string c) { if (caption_ != c) { caption_ = std::move(c); changed(); } }
void Tool::setToolTipText(std::string t) { if (toolTip_ != t) { toolTip_ = std::move(t); changed(); } }
void Tool::setDescription(std::string d) { if (description_ != d) { description_ = std::move(d); changed(); } }
// The category is not among the fields barBands() copies for the view, so a change to it needs no
// notification.
void Tool::setCategory(std::string c) { category_ = std::move(c); }
void Tool::setSubBand(std::string b) { if (subBand_ != b) { subBand_ = std::move(b); changed(); } }
void Tool::setGlyph(std::string g) { if (glyph_ != g) { glyph_ = std::move(g); changed(); } }
void Tool::setShortcut(std::string s) { if (shortcut_ != s) { shortcut_ = std::move(s); changed(); } }
void Tool::setEnabled(bool b) { if (enabled_ != b) { enabled_ = b; changed(); } }
void Tool::setVisible(bool b) { if (visible_ != b) { visible_ = b; changed(); } }
void Tool::setChecked(bool b) { if (checked_ != b) { checked_ = b; changed(); } }
void Tool::setBeginGroup(bool b) { if (beginGroup_ != b) { beginGroup_ = b; changed(); } }
// Changes the text alone: listIndex_ stays as it was and onComboSelChange is not raised.
void Tool::setText(std::string t) { if (text_ != t) { text_ = std::move(t); changed(); } }
void Tool::setEditable(bool b) { if (editable_ != b) { editable_ = b; changed(); } }
void Tool::setComboWidth(int w) { if (comboWidth_ != w) { comboWidth_ = w; changed(); } }

std::string Tool::listItem(int index) const {
    if (index < 0 || index >= listCount()) return {};
    return list_[static_cast<std::size_t>(index)];
}

void Tool::addItem(std::string item) {
    list_.push_back(std::move(item));
    changed();
}

// The selection has to go with the entries, since the old index would point outside the empty
// list. text_ is kept.
void Tool::clearList() {
    list_.clear();
    listIndex_ = -1;
    changed();
}

void Tool::setListIndex(int index) {
    if (index < -1 || index >= listCount())
        forms::raise(forms::err::InvalidPropertyValue, "Invalid property value");
    // Index, text and layout are all updated before the event, so the handler sees the finished
    // selection. With -1 the method leaves early and the old text stays.
    listIndex_ = index;
    if (index < 0) { changed(); return; }
    text_ = list_[static_cast<std::size_t>(index)];
    changed();
    // The scope keeps this tool alive until the handler returns, even if the handler removes it.
    CommandBar::EventScope scope(*bar_);
    bar_->onComboSelChange(*this);
}

// ---------------------------------------------------------------- Band

Band::Band(CommandBar& bar, std::string name, BandKind kind)
    : bar_(&bar), serial_(bar.nextSerial()), name_(std::move(name)), kind_(kind) {}

void Band::setKind(BandKind k) { if (kind_ != k) { kind_ = k; bar_->layoutChanged(); } }
void Band::setCaption(std::string c) { if (caption_ != c) { caption_ = std::move(c); bar_->layoutChanged(); } }
void Band::setVisible(bool b) { if (visible_ != b) { visible_ = b; bar_->layoutChanged(); } }

Tool& Band::tool(int position) const {
    if (position < 0 || position >= toolCount()) notFound(name_ + " tool " + std::to_string(position));
    return *tools_[static_cast<std::size_t>(position)];
}

// Names may repeat among a band's own tools, so a later tool of the same name is reached by
// position or serial number instead.
Tool* Band::findTool(const std::string& name) const {
    for (Tool* t : tools_) if (t->name() == name) return t;
    return nullptr;
}

bool Band::owns(const Tool& t) const {
    for (auto& p : own_) if (p.get() == &t) return true;
    return false;
}

// The band keeps two lists: own_ holds the tools it must destroy, tools_ the entries in display
// order. A tool made here enters both, while one placed by insertTool() or insertToolAt() enters
// tools_ alone and keeps its present owner.
Tool& Band::addTool(long id, std::string name) {
    own_.push_back(std::make_unique<Tool>(*bar_, id, std::move(name)));
    Tool& t = *own_.back();
    tools_.push_back(&t);
    bar_->layoutChanged();
    return t;
}

void Band::insertTool(Tool& tool) {
    tools_.push_back(&tool);
    bar_->layoutChanged();
}

void Band::insertToolAt(Tool& tool, int position) {
    // A negative position inserts at the front and one past the end appends; neither raises an
    // error.
    position = std::clamp(position, 0, toolCount());
    tools_.insert(tools_.begin() + position, &tool);
    bar_->layoutChanged();
}

void Band::moveTool(int from, int to) {
    Tool& t = tool(from);
    // The target is the position in the list after the tool has been taken out. Moving 0 to 2 in A
    // B C D leaves B C D and then gives B C A D. tool(from) has already raised an error for an
    // empty band, so the upper limit here is at least 0.
    to = std::clamp(to, 0, toolCount() - 1);
    tools_.erase(tools_.begin() + from);
    tools_.insert(tools_.begin() + to, &t);
    bar_->layoutChanged();
}

void Band::removeTool(int position) {
    Tool& t = tool(position);
    tools_.erase(tools_.begin() + position);
    if (current_ >= toolCount()) current_ = -1;
    // A tool of the band's own goes when no entry shows it any more.
    if (std::find(tools_.begin(), tools_.end(), &t) == tools_.end()) {
        // A tool owned by the bar is not found in own_, so it merely loses this entry and can be
        // inserted again.
        for (auto it = own_.begin(); it != own_.end(); ++it)
            if (it->get() == &t) { bar_->retire(std::move(*it)); own_.erase(it); break; }
    }
    bar_->layoutChanged();
}

void Band::removeAll() {
    // The entries go first, so tools_ never points at a tool that retire() may destroy at once.
    // Tools owned by the bar survive.
    tools_.clear();
    for (auto& p : own_) bar_->retire(std::move(p));
    own_.clear();
    current_ = -1;
    bar_->layoutChanged();
}

void Band::PopupMenu() {
    CommandBar::EventScope scope(*bar_);
    bar_->popupsShown_.push_back(name_);
    if (auto* peer = bar_->barPeer()) {
        // The view answers with a serial number, where 0 means dismissed. Serial numbers start at
        // 1, so 0 cannot belong to a tool.
        std::uint64_t chosen = peer->popup(name_);
        bar_->firePopupChoice(*this, chosen ? bar_->toolBySerial(chosen) : nullptr);
        return;
    }
    // Without a view, the band is opened before the answer is looked up, so tools that an
    // onBandOpen handler adds can be chosen. An empty queue counts as a dismissal, just like a
    // queued nullopt.
    bar_->userOpenBand(*this);
    std::optional<std::string> answer;
    if (!bar_->popupAnswers_.empty()) {
        answer = std::move(bar_->popupAnswers_.front());
        bar_->popupAnswers_.pop_front();
    }
    bar_->firePopupChoice(*this, answer ? findTool(*answer) : nullptr);
}

void Band::Hide() {
    // A pop-up closes when its choice is made; nothing stays open to hide.
}

// ---------------------------------------------------------------- CommandBar

CommandBar::CommandBar(forms::Form* form, std::string name, int index)
    : forms::PictureBox(form, std::move(name), index) {
    setBorderStyle(0);
    setAlign(1);
}

// The view goes first, while the bands and tools it shows are still here.
CommandBar::~CommandBar() { setPeer(nullptr); }

// Gives null when there is no view or it is of another kind; PopupMenu() and handleKey() then take
// their headless path.
forms::qt::CommandBarPeer* CommandBar::barPeer() const {
    return dynamic_cast<forms::qt::CommandBarPeer*>(peer());
}

void CommandBar::layoutChanged() { notify(forms::Prop::Items); }

// Outside an event the tool is destroyed before this returns, so a caller must not touch it
// afterwards.
void CommandBar::retire(std::unique_ptr<Tool> t) {
    if (t) retired_.push_back(std::move(t));
    if (eventDepth_ == 0) collect();
}

// Destroying a retired band also destroys the tools in its own_ list.
void CommandBar::collect() {
    retired_.clear();
    retiredBands_.clear();
}

Band& CommandBar::band(int position) const {
    if (position < 0 || position >= bandCount()) notFound("band " + std::to_string(position));
    return *bands_[static_cast<std::size_t>(position)];
}

Band& CommandBar::band(const std::string& name) const {
    if (Band* b = findBand(name)) return *b;
    notFound(name);
}

Band* CommandBar::findBand(const std::string& name) const {
    for (auto& b : bands_) if (b->name() == name) return b.get();
    return nullptr;
}

Band& CommandBar::addBand(std::string name, BandKind kind) {
    // Bands are found by name, also through a tool's subBand(), so a second band of the same name
    // could never be reached that way.
    if (findBand(name)) forms::raise(35602, "Key is not unique in collection: " + name);
    bands_.push_back(std::make_unique<Band>(*this, std::move(name), kind));
    layoutChanged();
    return *bands_.back();
}

void CommandBar::removeBand(const std::string& name) {
    for (auto it = bands_.begin(); it != bands_.end(); ++it) {
        if ((*it)->name() != name) continue;
        // The focus pointer must be cleared before the band can be destroyed, or focusedTool()
        // would read freed memory. Tools whose subBand() names this band keep the name; the
        // lookups that follow it check for null.
        if (activeBand_ == it->get()) activeBand_ = nullptr;
        retiredBands_.push_back(std::move(*it));
        bands_.erase(it);
        if (eventDepth_ == 0) collect();
        layoutChanged();
        return;
    }
    notFound(name);
}

Tool& CommandBar::tool(const std::string& name) const {
    if (Tool* t = findTool(name)) return *t;
    notFound(name);
}

Tool* CommandBar::findTool(const std::string& name) const {
    for (auto& t : tools_) if (t->name() == name) return t.get();
    return nullptr;
}

Tool& CommandBar::addTool(long id, std::string name) {
    if (findTool(name)) forms::raise(35602, "Key is not unique in collection: " + name);
    tools_.push_back(std::make_unique<Tool>(*this, id, std::move(name)));
    layoutChanged();
    return *tools_.back();
}

// Compares addresses rather than names, so a band's own tool that shares the name does not count.
// A band showing the tool twice is listed once.
std::vector<Band*> CommandBar::bandsShowing(const Tool& t) const {
    std::vector<Band*> out;
    for (auto& b : bands_)
        if (std::find(b->tools_.begin(), b->tools_.end(), &t) != b->tools_.end()) out.push_back(b.get());
    return out;
}

// Bands and tools draw from the same counter, so a serial number fits one object at most. Retired
// tools are not searched, which means a late message from the view about a removed tool finds
// nothing.
Tool* CommandBar::toolBySerial(std::uint64_t serial) const {
    for (auto& t : tools_) if (t->serial() == serial) return t.get();
    for (auto& b : bands_)
        for (auto& t : b->own_) if (t->serial() == serial) return t.get();
    return nullptr;
}

void CommandBar::RecalcLayout() { layoutChanged(); }

// Bands and tools are retired together, so a handler that replaces the whole layout can still
// finish with the tool it was called for. That tool keeps its bar_ pointer, but no lookup finds it
// any more.
void CommandBar::clearLayout() {
    activeBand_ = nullptr;
    for (auto& b : bands_) retiredBands_.push_back(std::move(b));
    for (auto& t : tools_) retired_.push_back(std::move(t));
    bands_.clear();
    tools_.clear();
    if (eventDepth_ == 0) collect();
    layoutChanged();
}

void CommandBar::Customize() {
    // Tools and bands removed while the dialog is open stay alive until it has been closed.
    EventScope scope(*this);
    // The dialog lives until this call is done with it.
    forms::Runtime::EventScope runtimeScope(form().runtime());
    auto& dialog = form().runtime().newForm<CustomizeDialog>(form().runtime(), *this);
    dialog.Show(true);
    // The dialog may already have unloaded itself by the time the modal call returns.
    if (dialog.loaded()) dialog.Unload();
}

void CommandBar::ReleaseFocus() {
    // The band's focus position is reset while activeBand_ still leads to it.
    if (activeBand_) activeBand_->current_ = -1;
    activeBand_ = nullptr;
    if (auto* peer = barPeer()) peer->releaseFocus();
}

Tool* CommandBar::focusedTool() const {
    if (!activeBand_) return nullptr;
    int pos = activeBand_->current_;
    // The position is checked against the present list because entries may have been removed since
    // the focus was recorded.
    if (pos < 0 || pos >= activeBand_->toolCount()) return nullptr;
    return activeBand_->tools_[static_cast<std::size_t>(pos)];
}

bool CommandBar::handleKey(int keyCode, int shift) {
    if (keyCode == 0) return false;
    EventScope scope(*this);
    // A tool's own key first, among the tools that stand in a band.
    for (auto& b : bands_) {
        for (Tool* t : b->tools_) {
            // The band's own visibility is not tested, so the shortcut of a visible, enabled tool
            // works even while its band is hidden.
            if (t->shortcut().empty() || !t->enabled() || !t->visible()) continue;
            int code = 0, sh = 0;
            // The shift state must match exactly: a tool with "F5" is not clicked by Shift+F5.
            if (parseShortcut(t->shortcut(), code, sh) && code == keyCode && sh == shift) {
                onToolClick(*t);
                // The handler may have changed bands_ or the band's tools, so the loops must not
                // go on after the click. The first match takes the key.
                return true;
            }
        }
    }
    // Alt and a menu's access letter opens that menu.
    if ((shift & forms::shift::Alt) && keyCode < 128 && std::isalnum(keyCode)) {
        char letter = static_cast<char>(std::toupper(keyCode));
        for (auto& b : bands_) {
            if (b->kind() != BandKind::MenuBar || !b->visible()) continue;
            for (Tool* t : b->tools_) {
                if (!t->visible() || !t->enabled() || t->subBand().empty()) continue;
                if (accessKey(t->caption()) != letter) continue;
                Band* sub = findBand(t->subBand());
                if (!sub) continue;
                if (auto* peer = barPeer()) {
                    peer->openMenu(sub->name());
                } else {
                    userOpenBand(*sub);
                }
                return true;
            }
        }
    }
    return false;
}

void CommandBar::userOpenBand(Band& b) {
    EventScope scope(*this);
    // The name is recorded before the event, because the handler may remove the band.
    menusOpened_.push_back(b.name());
    onBandOpen(b);
}

bool CommandBar::userClickTool(Tool& t, Band* band) {
    EventScope scope(*this);
    if (!t.enabled() || !t.visible()) return false;
    // This applies to a click made on a particular tool bar. With no band given, as in
    // viewClick(), just the tool's own state counts.
    if (band && band->kind() == BandKind::ToolBar && !band->visible()) return false;
    // A tool that names a sub-band acts as a menu entry: its band is opened and onToolClick is not
    // raised.
    if (!t.subBand().empty()) {
        if (Band* sub = findBand(t.subBand())) userOpenBand(*sub);
        return true;
    }
    onToolClick(t);
    return true;
}

bool CommandBar::userChoose(const std::string& bandName, const std::string& toolName) {
    EventScope scope(*this);
    Band* b = findBand(bandName);
    if (!b) return false;
    // Open the band, look in it, then down its sub-menus one at a time as a user would.
    std::vector<Band*> seen;
    // A depth-first search that raises onBandOpen for each band it enters, before looking inside,
    // so menus filled on opening are searched with their fresh entries. It is a std::function
    // because the lambda calls itself. On success `where` names the band that held the tool.
    std::function<Tool*(Band&, Band*&)> search = [&](Band& band, Band*& where) -> Tool* {
        seen.push_back(&band);
        userOpenBand(band);
        if (Tool* t = band.findTool(toolName)) { where = &band; return t; }
        // A copy, because opening a sub-menu runs handlers that may change this band's list during
        // the loop. The scope above keeps tools removed meanwhile valid.
        const std::vector<Tool*> entries = band.tools_;
        for (Tool* t : entries) {
            if (t->subBand().empty() || !t->enabled() || !t->visible()) continue;
            Band* sub = findBand(t->subBand());
            // Bands already visited are skipped, so menus that lead back to each other do not
            // recurse forever.
            if (!sub || std::find(seen.begin(), seen.end(), sub) != seen.end()) continue;
            if (Tool* found = search(*sub, where)) return found;
        }
        return nullptr;
    };
    Band* where = nullptr;
    Tool* t = search(*b, where);
    // The search also finds disabled or hidden tools; userClickTool() then refuses them and the
    // result is false.
    return t ? userClickTool(*t, where) : false;
}

void CommandBar::userSelectCombo(Tool& t, int index) {
    EventScope scope(*this);
    if (!t.enabled() || !t.visible() || t.kind() != ToolKind::Combo) return;
    // An index outside the list is ignored here, whereas setListIndex() would raise an error. The
    // same holds for -1, so this path cannot clear the selection.
    if (index < 0 || index >= t.listCount()) return;
    t.setListIndex(index);
}

void CommandBar::userTypeCombo(Tool& t, const std::string& text) {
    if (!t.enabled() || t.kind() != ToolKind::Combo) return;
    // The fields are set directly, so typing raises neither a layout notification nor
    // onComboSelChange. The index follows the text: it becomes the first entry that matches
    // exactly, including case, or -1.
    t.text_ = text;
    t.listIndex_ = -1;
    for (int i = 0; i < t.listCount(); ++i)
        if (t.list_[static_cast<std::size_t>(i)] == text) { t.listIndex_ = i; break; }
}

void CommandBar::userComboKey(Tool& t, Band& band, int keyCode, int shift) {
    // The key handler called next may remove the tool; this scope keeps it valid for the checks
    // and the step that follow.
    EventScope scope(*this);
    viewComboKey(t.serial(), band.name(), keyCode, shift);
    if (t.kind() != ToolKind::Combo || !t.enabled()) return;
    // The ends of the list stop the movement. With nothing selected the index is -1, so Down
    // selects entry 0 and Up does nothing.
    if (keyCode == forms::key::Up && t.listIndex() > 0) t.setListIndex(t.listIndex() - 1);
    else if (keyCode == forms::key::Down && t.listIndex() + 1 < t.listCount()) t.setListIndex(t.listIndex() + 1);
}

void CommandBar::userEnterItem(Tool& t) { EventScope scope(*this); onMenuItemEnter(t); }
void CommandBar::userExitItem(Tool& t) { EventScope scope(*this); onMenuItemExit(t); }

void CommandBar::firePopupChoice(Band& b, Tool* chosen) {
    // Null stands for a pop-up dismissed without a choice, and no event follows.
    if (chosen) userClickTool(*chosen, &b);
}

// ---------------------------------------------------------------- the view's side

std::vector<forms::qt::BarBand> CommandBar::barBands() const {
    // The result is a full copy holding no pointers into the bar, so it stays valid when tools are
    // removed later.
    std::vector<forms::qt::BarBand> out;
    out.reserve(bands_.size());
    for (auto& b : bands_) {
        forms::qt::BarBand vb;
        vb.id = b->serial();
        vb.name = b->name();
        vb.caption = b->caption();
        vb.kind = b->kind() == BandKind::MenuBar ? forms::qt::BarBandKind::MenuBar
                : b->kind() == BandKind::Popup   ? forms::qt::BarBandKind::Popup
                                                 : forms::qt::BarBandKind::ToolBar;
        vb.visible = b->visible();
        vb.tools.reserve(b->tools_.size());
        for (Tool* t : b->tools_) {
            forms::qt::BarTool vt;
            // The serial number comes back as the argument of viewClick() and the other view
            // calls. A name would not do, as a band's own tools may share one.
            vt.id = t->serial();
            vt.name = t->name();
            vt.caption = t->caption();
            vt.toolTip = t->toolTipText();
            vt.description = t->description();
            vt.shortcut = t->shortcut();
            vt.glyph = t->glyph();
            vt.subBand = t->subBand();
            vt.combo = t->kind() == ToolKind::Combo;
            vt.editable = t->editable();
            vt.enabled = t->enabled();
            vt.visible = t->visible();
            vt.checked = t->checked();
            vt.beginGroup = t->beginGroup();
            vt.text = t->text();
            vt.list = t->list();
            vt.listIndex = t->listIndex();
            vt.comboWidth = t->comboWidth();
            vb.tools.push_back(std::move(vt));
        }
        out.push_back(std::move(vb));
    }
    return out;
}

void CommandBar::viewBandOpening(const std::string& band) {
    if (Band* b = findBand(band)) userOpenBand(*b);
}

void CommandBar::viewClick(std::uint64_t tool) {
    if (Tool* t = toolBySerial(tool)) userClickTool(*t);
}

void CommandBar::viewComboSelect(std::uint64_t tool, int index) {
    if (Tool* t = toolBySerial(tool)) userSelectCombo(*t, index);
}

void CommandBar::viewComboText(std::uint64_t tool, const std::string& text) {
    if (Tool* t = toolBySerial(tool)) userTypeCombo(*t, text);
}

void CommandBar::viewComboKey(std::uint64_t tool, const std::string& band, int keyCode, int shift) {
    EventScope scope(*this);
    Tool* t = toolBySerial(tool);
    Band* b = findBand(band);
    if (!t || !b) return;
    // Focus is recorded before the handler runs, so activeBand() and focusedTool() already answer
    // for the box that got the key. A tool no longer in the band gives position -1.
    activeBand_ = b;
    auto it = std::find(b->tools_.begin(), b->tools_.end(), t);
    b->current_ = it == b->tools_.end() ? -1 : static_cast<int>(it - b->tools_.begin());
    // The handler receives a local copy, so a change it makes to the key code does not reach the
    // caller.
    int code = keyCode;
    onKeyDown(code, shift);
}

void CommandBar::viewItemEnter(std::uint64_t tool) {
    if (Tool* t = toolBySerial(tool)) userEnterItem(*t);
}

void CommandBar::viewItemExit(std::uint64_t tool) {
    if (Tool* t = toolBySerial(tool)) userExitItem(*t);
}

void CommandBar::viewHeight(int twips) {
    viewHeight_ = twips;
    // An unchanged height ends here, so onHeightChange is raised for real changes alone and a
    // repeated report causes no further move.
    if (twips == height()) return;
    move(left(), top(), width(), twips);
    onHeightChange();
}

// ---------------------------------------------------------------- keys

char accessKey(const std::string& caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        // A doubled ampersand stands for the character itself and both are skipped: "Save &&
        // &Close" gives 'C'. A single one at the very end has no letter after it and is ignored.
        if (caption[i + 1] == '&') { ++i; continue; }
        return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
    }
    return 0;
}

bool parseShortcut(const std::string& text, int& keyCode, int& shift) {
    // Both outputs are reset at once, so a failed parse overwrites the caller's values too, and
    // shift may then hold the modifiers read so far.
    shift = 0;
    keyCode = 0;
    std::string rest = text;
    for (;;) {
        auto plus = rest.find('+');
        // A plus sign with nothing after it does not split: "Ctrl+" stays whole, matches no key
        // and fails. "Ctrl+Alt+X" passes the loop twice and leaves "X".
        if (plus == std::string::npos || plus + 1 >= rest.size()) break;
        std::string mod = upper(rest.substr(0, plus));
        if (mod == "SHIFT") shift |= forms::shift::Shift;
        else if (mod == "CTRL") shift |= forms::shift::Ctrl;
        else if (mod == "ALT") shift |= forms::shift::Alt;
        else return false;
        rest = rest.substr(plus + 1);
    }
    std::string k = upper(rest);
    // The length limit leaves one or two digits, so stoi cannot overflow. "F12" gives F1 + 11 and
    // "F13" is refused, while a lone "F" falls through to the letter case below.
    if (k.size() >= 2 && k.size() <= 3 && k[0] == 'F' && std::all_of(k.begin() + 1, k.end(), ::isdigit)) {
        int n = std::stoi(k.substr(1));
        if (n < 1 || n > 12) return false;
        keyCode = forms::key::F1 + n - 1;
        return true;
    }
    // Letters and digits use their upper-case character code as the key code, so "x" and "X" both
    // give 88.
    if (k.size() == 1 && std::isalnum(static_cast<unsigned char>(k[0]))) { keyCode = k[0]; return true; }
    if (k == "DEL" || k == "DELETE") { keyCode = forms::key::Delete; return true; }
    if (k == "INS" || k == "INSERT") { keyCode = forms::key::Insert; return true; }
    return false;
}

} // namespace tessaly::bar
