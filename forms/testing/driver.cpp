/*
 * Lets a test play the user against a real Runtime that sits on a headless backend. The action
 * methods check that a user could do the thing, move the focus as a real action would, and then
 * call the control's or form's handlers, all inside an EventScope so that the objects outlive
 * handlers that unload them. Questions the program asks are answered from queues, which the test
 * must fill before the action that raises the question. What was asked is recorded, and an
 * unexpected question or a leftover answer becomes a test failure.
 */
#include "forms/testing/driver.h"

#include <gtest/gtest.h>
#include <filesystem>
#include "forms/testing/headless.h"

namespace forms::testing {

namespace {

const char* kindName(DialogKind k) {
    switch (k) {
    case DialogKind::Open: return "Open";
    case DialogKind::Save: return "Save";
    case DialogKind::Color: return "Color";
    case DialogKind::Font: return "Font";
    case DialogKind::Printer: return "Printer";
    case DialogKind::Help: return "Help";
    }
    return "?";
}

// The buttons of each message box set, in order, as answers.
std::vector<int> buttonsOf(int set) {
    // The order matters, because nextMsgBox uses the default button's number as an index into this
    // list. An unknown set gives OK alone, so the list is never empty.
    switch (set) {
    case mb::OKCancel: return {mb::OK, mb::Cancel};
    case mb::AbortRetryIgnore: return {mb::Abort, mb::Retry, mb::Ignore};
    case mb::YesNoCancel: return {mb::Yes, mb::No, mb::Cancel};
    case mb::YesNo: return {mb::Yes, mb::No};
    case mb::RetryCancel: return {mb::Retry, mb::Cancel};
    default: return {mb::OK};
    }
}

// One code point of UTF-8 text; advances i.
int decode(std::string_view s, std::size_t& i) {
    auto c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    // The lead byte tells how many bytes follow, and the mask keeps its payload bits. For C3 A9,
    // extra is 1, C3 & 1F is 3, and 3 * 64 + 41 is 233. Text cut off in the middle of a character
    // ends the loop early. The caller must make sure that i is inside the text.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    int cp = c & (0x3F >> extra);
    for (int k = 0; k < extra && i < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return cp;
}

// The key code a character comes from on a US keyboard, and whether Shift is down for it.
std::pair<int, int> keyFor(int cp) {
    if (cp >= 'a' && cp <= 'z') return {cp - 32, 0};
    if (cp >= 'A' && cp <= 'Z') return {cp, shift::Shift};
    if (cp >= '0' && cp <= '9') return {cp, 0};
    if (cp == ' ') return {key::Space, 0};
    // Three tables read in step: position k holds the character with Shift, the one without, and
    // their shared key code. "?" is at position 19, so it gives 191 with Shift. Keep their lengths
    // and order equal, since the loop runs over the length of plain and indexes all three.
    static const std::string shifted = "!@#$%^&*()_+{}|:\"<>?~";
    static const std::string plain = "1234567890-=[]\\;',./`";
    static const int codes[] = {49, 50, 51, 52, 53, 54, 55, 56, 57, 48, 189, 187, 219, 221, 220, 186, 222, 188, 190, 191, 192};
    for (std::size_t k = 0; k < plain.size(); ++k) {
        if (cp == plain[k]) return {codes[k], 0};
        if (cp == shifted[k]) return {codes[k], shift::Shift};
    }
    return {0, 0};   // a character the keyboard does not have a key for (composed or pasted)
}

} // namespace

// Only the kind and the path are set here; the test can fill in other fields, such as filterIndex,
// before queueing the answer.
DialogAnswer DialogAnswer::open(std::string path) {
    DialogAnswer a;
    a.kind = DialogKind::Open;
    a.files.push_back(std::move(path));
    return a;
}
DialogAnswer DialogAnswer::save(std::string path) {
    DialogAnswer a;
    a.kind = DialogKind::Save;
    a.files.push_back(std::move(path));
    return a;
}
// The paths should share one folder, because nextDialog takes the folder from the first and only
// the file names from the rest.
DialogAnswer DialogAnswer::openMany(std::vector<std::string> paths) {
    DialogAnswer a;
    a.kind = DialogKind::Open;
    a.files = std::move(paths);
    return a;
}
DialogAnswer DialogAnswer::pickColor(Color c) {
    DialogAnswer a;
    a.kind = DialogKind::Color;
    a.color = c;
    return a;
}
// Accepts whatever colour the program had put into the dialog, as a user does who presses OK
// straight away.
DialogAnswer DialogAnswer::acceptColor() {
    DialogAnswer a;
    a.kind = DialogKind::Color;
    a.keepColor = true;
    return a;
}
// The kind still counts for a cancelled answer: nextDialog compares it with the dialog that was
// opened.
DialogAnswer DialogAnswer::cancelled(DialogKind k) {
    DialogAnswer a;
    a.kind = k;
    a.cancel = true;
    return a;
}

// ---------------------------------------------------------------------------------------------

Driver::Driver() {
    // The link must be filled in before the Runtime is built, since the Runtime's constructor
    // already calls into the backend. The Runtime owns the backend, so backend_ and rt_ are plain
    // pointers kept beside it.
    link_ = std::make_shared<DriverLink>();
    link_->driver = this;
    auto backend = std::make_unique<HeadlessBackend>(link_);
    backend_ = backend.get();
    runtime_ = std::make_unique<Runtime>(std::move(backend));
    rt_ = runtime_.get();
}

Driver::~Driver() {
    // A leftover answer means that a question the test counted on was never asked, so it fails the
    // test.
    if (pendingAnswers()) {
        ADD_FAILURE() << "The test queued answers nobody asked for: " << msgAnswers_.size() << " message box(es), "
                      << inputAnswers_.size() << " input box(es), " << dialogAnswers_.size() << " dialog(s), "
                      << popupAnswers_.size() << " popup menu(s), " << modalHandlers_.size() << " modal form(s)";
    }
    // Cut the link before the runtime goes, so that nothing running during its destruction reaches
    // a driver that is half gone. It also matters when takeRuntime was used, as the backend then
    // outlives the driver.
    link_->driver = nullptr;
    runtime_.reset();
}

// Afterwards the driver still works through rt_, so the new owner must keep the runtime alive for
// as long as the driver acts on it.
std::unique_ptr<Runtime> Driver::takeRuntime() { return std::move(runtime_); }

// Has an effect only outside handlers, because collect does nothing while an event is running.
void Driver::settle() { rt_->collect(); }

// ---------------------------------------------------------------------------------------------
// acting as the user

namespace {
// The first obstacle found is reported as a test failure, and the caller must then give up the
// action. Enabled means the control, what it sits in and its form.
bool reachable(Control& c, const char* action) {
    if (!c.form().loaded()) {
        ADD_FAILURE() << "Cannot " << action << " " << c.fullName() << ": its form " << c.form().name() << " is not loaded";
        return false;
    }
    if (!c.effectivelyVisible()) {
        ADD_FAILURE() << "Cannot " << action << " " << c.fullName() << " on " << c.form().name() << ": it is not visible";
        return false;
    }
    if (!c.effectivelyEnabled() || !c.form().enabled()) {
        ADD_FAILURE() << "Cannot " << action << " " << c.fullName() << " on " << c.form().name() << ": it is disabled";
        return false;
    }
    return true;
}
} // namespace

void Driver::type(Control& c, std::string_view text) {
    // If a key handler unloads the form, this scope keeps the control and form objects alive, so
    // the loop below can still ask whether the form is loaded.
    Runtime::EventScope scope(*rt_);
    if (!reachable(c, "type into")) return;
    // Focus moves once, before the first key, so the LostFocus of the previous control comes
    // before any typing. A control that cannot take the focus still gets the keys.
    if (!c.hasFocus() && c.canFocus() && c.form().visible()) rt_->setFocus(&c);
    for (std::size_t i = 0; i < text.size();) {
        // Typing stops at the key that closed the form, and the rest of the text is dropped.
        if (!c.form().loaded()) break;
        char ch = text[i];
        if (ch == '\r' || ch == '\n') {
            // "\r\n" is one press of Enter.
            i += (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            c.userKey(key::Return, 0, 13);
            continue;
        }
        if (ch == '\b') { ++i; c.userKey(key::Back, 0, 8); continue; }
        if (ch == '\t') { ++i; c.userKey(key::Tab, 0, 9); continue; }
        // The third argument is the whole code point and not a byte. For "é" the call is
        // userKey(0, 0, 233), as the keyboard table has no key for it.
        int cp = decode(text, i);
        auto [code, sh] = keyFor(cp);
        c.userKey(code, sh, cp);
    }
}

void Driver::key(Control& c, int keyCode, int shiftState) {
    Runtime::EventScope scope(*rt_);
    if (!reachable(c, "press a key in")) return;
    if (!c.hasFocus() && c.canFocus() && c.form().visible()) rt_->setFocus(&c);
    // The character is worked out from the key and the Shift state. The A key gives 97, with Shift
    // 65, with Ctrl 1 and with Alt 0. Return, Back, Tab and Escape give their own code under any
    // Shift state, and keys such as F1 give 0.
    int ascii = 0;
    const bool ctrl = shiftState & shift::Ctrl, alt = shiftState & shift::Alt;
    if (keyCode == key::Return || keyCode == key::Back || keyCode == key::Tab || keyCode == key::Escape) ascii = keyCode;
    else if (keyCode >= 'A' && keyCode <= 'Z' && !alt) ascii = ctrl ? keyCode - 'A' + 1 : ((shiftState & shift::Shift) ? keyCode : keyCode + 32);
    else if (keyCode >= '0' && keyCode <= '9' && !ctrl && !alt && !(shiftState & shift::Shift)) ascii = keyCode;
    else if (keyCode == key::Space && !ctrl && !alt) ascii = ' ';
    c.userKey(keyCode, shiftState, ascii);
}

void Driver::click(Control& c) {
    Runtime::EventScope scope(*rt_);
    if (!reachable(c, "click")) return;
    // Unlike the other actions, a click moves the focus only to a control that is a tab stop.
    // Clicking one that is not leaves the focus where it was, so no LostFocus runs.
    if (c.canFocus() && c.tabStop() && c.form().visible() && !c.hasFocus()) {
        rt_->setFocus(&c);
        if (!c.form().loaded() || !c.effectivelyEnabled()) return;   // LostFocus elsewhere stopped it
    }
    c.userClick();
}

void Driver::dblClick(Control& c) {
    Runtime::EventScope scope(*rt_);
    if (!reachable(c, "double-click")) return;
    if (c.canFocus() && c.form().visible() && !c.hasFocus()) rt_->setFocus(&c);
    c.userDblClick();
}

void Driver::dblClick(Form& f) {
    Runtime::EventScope scope(*rt_);
    if (!f.loaded() || !f.visible()) {
        ADD_FAILURE() << "Cannot double-click form " << f.name() << ": it is not shown";
        return;
    }
    f.userDblClick();
}

void Driver::selectCell(Grid& grid, int row, int col) {
    Runtime::EventScope scope(*rt_);
    if (!reachable(grid, "select a cell of")) return;
    if (grid.canFocus() && grid.form().visible() && !grid.hasFocus()) rt_->setFocus(&grid);
    grid.userSelectCell(row, col);
}

void Driver::selectCells(Grid& grid, int r1, int c1, int r2, int c2) {
    Runtime::EventScope scope(*rt_);
    if (!reachable(grid, "select cells of")) return;
    if (grid.canFocus() && grid.form().visible() && !grid.hasFocus()) rt_->setFocus(&grid);
    grid.userSelectBlock(r1, c1, r2, c2);
}

void Driver::chooseMenu(Form& f, const std::string& menuName, int index) {
    Runtime::EventScope scope(*rt_);
    std::string what = menuName;
    // Used in the failure messages only: index 2 of mnuFile reads "mnuFile(2)". A negative index
    // means that no index was given.
    if (index >= 0) what.append("(").append(std::to_string(index)).append(")");
    if (!f.loaded()) {
        ADD_FAILURE() << "Cannot choose " << what << ": form " << f.name() << " is not loaded";
        return;
    }
    // The bar the user sees: on an MDI frame, the active child's when it has menus.
    Form* owner = &f;
    if (auto* mdi = dynamic_cast<MDIForm*>(&f)) owner = mdi->menuOwner();
    else if (f.isMDIChild() && f.mdiParent()) owner = f.mdiParent()->menuOwner();
    Menu* m = owner->findMenu(menuName, index);
    if (!m) {
        ADD_FAILURE() << "No menu item " << what << " on the menu bar of " << owner->name();
        return;
    }
    // Opening the menus above the item can run program code that shows, hides or enables items, or
    // even unloads the form. That is why the checks on the item come after this step and not
    // before.
    m->openParents();
    if (!f.loaded() && !owner->loaded()) return;
    if (!m->effectivelyVisible()) {
        ADD_FAILURE() << "Menu item " << what << " (" << m->plainCaption() << ") is not visible";
        return;
    }
    if (!m->effectivelyEnabled()) {
        ADD_FAILURE() << "Menu item " << what << " (" << m->plainCaption() << ") is disabled";
        return;
    }
    if (m->isSeparator()) {
        ADD_FAILURE() << "Menu item " << what << " is a separator";
        return;
    }
    // An item without a submenu is clicked; one that has items is opened instead.
    if (m->items().empty()) m->onClick();
    else m->open();
}

void Driver::select(ListControl& list, int index) {
    Runtime::EventScope scope(*rt_);
    if (!reachable(list, "select in")) return;
    if (auto* dir = dynamic_cast<DirListBox*>(&list)) {
        // Only the upper bound is tested, so a negative index is accepted as long as the box has a
        // folder under it. An empty entry means there is none.
        if (index >= dir->listCount() || dir->list(index).empty()) {
            ADD_FAILURE() << "No folder " << index << " in " << list.fullName();
            return;
        }
        if (list.canFocus() && list.form().visible()) rt_->setFocus(&list);
        dir->setListIndex(index);
        return;
    }
    if (index < 0 || index >= list.listCount()) {
        ADD_FAILURE() << "No item " << index << " in " << list.fullName() << " (it has " << list.listCount() << ")";
        return;
    }
    if (list.canFocus() && list.form().visible() && !list.hasFocus()) rt_->setFocus(&list);
    if (auto* combo = dynamic_cast<ComboBox*>(&list)) {
        // The drop-down event comes before the selection, as it does for a user who has to open
        // the list first.
        combo->onDropDown();
        combo->userSelect(index);
    } else if (auto* lb = dynamic_cast<ListBox*>(&list)) {
        lb->userSelect(index);
    } else if (auto* files = dynamic_cast<FileListBox*>(&list)) {
        files->userSelect(index);
    } else {
        list.setListIndex(index);
    }
}

void Driver::selectTab(TabStrip& tabs, int index) {
    Runtime::EventScope scope(*rt_);
    if (!reachable(tabs, "select a tab of")) return;
    // Tabs count from 1 here: a strip with three tabs takes 1 to 3.
    if (index < 1 || index > tabs.tabCount()) {
        ADD_FAILURE() << "No tab " << index << " in " << tabs.fullName();
        return;
    }
    tabs.setSelectedIndex(index);
}

void Driver::selectTab(SSTab& tabs, int page) {
    Runtime::EventScope scope(*rt_);
    if (!reachable(tabs, "select a tab of")) return;
    // Pages count from 0 here, unlike the TabStrip overload: three pages take 0 to 2.
    if (page < 0 || page >= tabs.tabs()) {
        ADD_FAILURE() << "No tab " << page << " in " << tabs.fullName();
        return;
    }
    tabs.setTab(page);
}

void Driver::drag(Control& source, Control& target, int x, int y) {
    Runtime::EventScope scope(*rt_);
    if (!reachable(source, "drag") || !reachable(target, "drop on")) return;
    // Only the drop itself is raised, on the target; no mouse or drag-over events come before it.
    target.onDragDrop(source, x, y);
}

void Driver::drop(const std::string& file, Control& target) {
    Runtime::EventScope scope(*rt_);
    if (!reachable(target, "drop a file on")) return;
    std::vector<std::string> files{file};
    // The control's own handler takes the files if one is set; otherwise they go to the form's
    // handler.
    if (target.onOLEDragDrop) target.onOLEDragDrop(files);
    else target.form().onOLEDragDrop(files);
}

int Driver::dragOverData(const DataObject& data, Control& target, int allowed) {
    Runtime::EventScope scope(*rt_);
    if (!reachable(target, "drag over")) return dropeffect::None;
    // Asks what a drop would do without dropping; the result is the effect the target would
    // accept.
    return oleDragOver(target, data, allowed);
}

int Driver::dropData(const DataObject& data, Control& target, int allowed) {
    Runtime::EventScope scope(*rt_);
    if (!reachable(target, "drop on")) return dropeffect::None;
    return oleDrop(target, data, allowed);
}

int Driver::dropData(const DataObject& data, Form& target, int allowed) {
    Runtime::EventScope scope(*rt_);
    // A form has no containers to check, so being visible is the only condition here.
    if (!target.visible()) {
        ADD_FAILURE() << "Cannot drop on " << target.name() << ": it is not shown";
        return dropeffect::None;
    }
    return oleDrop(target, data, allowed);
}

namespace {
// Runs a whole drag from the source's side, with drop standing for the target's side so that
// controls and forms share the same steps.
template <class Target>
int dragBetween(Control& source, Target& target, const std::function<int(const DataObject&, int)>& drop) {
    if (source.oleDragMode() != 1) {
        ADD_FAILURE() << source.fullName() << " starts no drag of its own";
        return dropeffect::None;
    }
    DataObject data;
    int allowed = dropeffect::Copy | dropeffect::Move;
    // The source fills in the data and may narrow the allowed effects, which start as copy or
    // move. If it leaves none, the drag never starts and the source gets no completion event.
    source.onOLEStartDrag(data, allowed);
    if (allowed == dropeffect::None) return dropeffect::None;
    const int effect = drop(data, allowed);
    // The source learns the outcome last, after the target has taken the data, so it can, for
    // example, remove what was moved.
    source.onOLECompleteDrag(effect);
    return effect;
}
} // namespace

int Driver::oleDrag(Control& source, Control& target) {
    Runtime::EventScope scope(*rt_);
    if (!reachable(source, "drag") || !reachable(target, "drop on")) return dropeffect::None;
    return dragBetween(source, target, [&](const DataObject& d, int a) { return oleDrop(target, d, a); });
}

int Driver::oleDrag(Control& source, Form& target) {
    Runtime::EventScope scope(*rt_);
    if (!reachable(source, "drag")) return dropeffect::None;
    return dragBetween(source, target, [&](const DataObject& d, int a) { return oleDrop(target, d, a); });
}

void Driver::focus(Control& c) {
    Runtime::EventScope scope(*rt_);
    if (!reachable(c, "focus")) return;
    if (!c.canFocus()) {
        ADD_FAILURE() << c.fullName() << " cannot take the focus";
        return;
    }
    rt_->setFocus(&c);
}

void Driver::close(Form& f) {
    Runtime::EventScope scope(*rt_);
    if (!f.loaded()) {
        ADD_FAILURE() << "Cannot close " << f.name() << ": it is not loaded";
        return;
    }
    f.userClose();
}

void Driver::hover(Control& c, int x, int y) {
    Runtime::EventScope scope(*rt_);
    // Enabled is not checked, as the pointer can rest on a disabled control.
    if (!c.form().loaded() || !c.effectivelyVisible()) {
        ADD_FAILURE() << "Cannot point at " << c.fullName() << ": it is not shown";
        return;
    }
    c.onMouseMove(0, 0, x, y);
}

void Driver::press(Control& c, int button, int x, int y) {
    Runtime::EventScope scope(*rt_);
    if (!reachable(c, "press a mouse button on")) return;
    // The button stays down: no MouseUp or click follows, and the focus does not move.
    c.onMouseDown(button, 0, x, y);
}

void Driver::clickAt(Control& c, int button, int x, int y) {
    Runtime::EventScope scope(*rt_);
    if (!reachable(c, "click")) return;
    c.onMouseDown(button, 0, x, y);
    // Events come in the order down, up, click. A handler may unload the form at each step, so the
    // form is asked again before the next one. Only the left button makes a click, and the focus
    // is left alone.
    if (!c.form().loaded()) return;
    c.onMouseUp(button, 0, x, y);
    if (button == mouse::Left && c.form().loaded()) c.userClick();
}

void Driver::hover(Form& f, int x, int y) {
    Runtime::EventScope scope(*rt_);
    if (!f.loaded()) {
        ADD_FAILURE() << "Cannot point at " << f.name() << ": it is not loaded";
        return;
    }
    f.onMouseMove(0, 0, x, y);
}

void Driver::selectText(RichTextBox& box, std::size_t start, std::size_t length) {
    Runtime::EventScope scope(*rt_);
    if (!reachable(box, "select text in")) return;
    if (!box.hasFocus() && box.canFocus() && box.form().visible()) rt_->setFocus(&box);
    // The focus comes first, so that focus handlers cannot undo the selection made here.
    box.userSelect(start, length);
}

void Driver::selectText(TextBox& box, std::size_t start, std::size_t length) {
    Runtime::EventScope scope(*rt_);
    if (!reachable(box, "select text in")) return;
    if (!box.hasFocus() && box.canFocus() && box.form().visible()) rt_->setFocus(&box);
    box.userSelect(start, length);
}

void Driver::advance(int ms) {
    Runtime::EventScope scope(*rt_);
    // The scope spans the whole stretch of time, so forms unloaded by a timer handler are not
    // destroyed until the clock has stopped. Without a backend no time passes, and now returns 0.
    if (link_->backend) link_->backend->advance(ms);
}

std::int64_t Driver::now() const { return link_->backend ? link_->backend->now() : 0; }

void Driver::setScreen(int widthPx, int heightPx) {
    if (!link_->backend) return;
    // A fresh ScreenInfo supplies the twips per pixel: 800 by 600 pixels become 12000 by 9000
    // twips at 15 each.
    ScreenInfo s;
    s.width = widthPx * s.twipsPerPixelX;
    s.height = heightPx * s.twipsPerPixelY;
    link_->backend->setScreen(s);
}

// ---------------------------------------------------------------------------------------------
// answers

void Driver::answerMsgBox(int answer) { msgAnswers_.push_back(answer); }
void Driver::answerInputBox(std::optional<std::string> text) { inputAnswers_.push_back(std::move(text)); }
void Driver::answerDialog(DialogAnswer a) { dialogAnswers_.push_back(std::move(a)); }
void Driver::answerPopup(std::optional<std::string> menuName) { popupAnswers_.push_back(std::move(menuName)); }

void Driver::onModalNamed(std::string formName, std::function<void(Form&)> fn) {
    // typeid(void) only fills the type field, because runModal compares types when the name is
    // empty. Give a name that is not empty, or the handler will match no form.
    modalHandlers_.push_back({std::type_index(typeid(void)), std::move(formName), std::move(fn)});
}

std::string Driver::clipboard() const { return link_->backend ? link_->backend->clipboardText() : std::string(); }
void Driver::setClipboard(std::string s) {
    if (link_->backend) link_->backend->setClipboardText(s);
}

bool Driver::pendingAnswers() const {
    return !msgAnswers_.empty() || !inputAnswers_.empty() || !dialogAnswers_.empty() || !popupAnswers_.empty()
        || !modalHandlers_.empty();
}

int Driver::nextMsgBox(const MessageBoxRequest& r) {
    MessageBoxRecord rec;
    rec.prompt = r.prompt;
    // The request is one sum taken apart by masks: 291 is 3 + 32 + 256, so YesNoCancel with the
    // Question icon and the second button as default.
    rec.buttons = r.buttons & 0x7;
    rec.icon = r.buttons & 0x70;
    rec.defaultButton = r.buttons & 0x300;
    rec.title = r.title;
    std::vector<int> choices = buttonsOf(rec.buttons);
    if (msgAnswers_.empty()) {
        if (failOnUnexpected) ADD_FAILURE() << "Unexpected message box: \"" << r.prompt << "\" (title \"" << r.title << "\")";
        // With no answer queued the default button is pressed: 256 / 256 is 1, which is No in a
        // YesNoCancel box. The index is capped at the last button, so DefaultButton3 on an
        // OKCancel box gives Cancel.
        std::size_t d = static_cast<std::size_t>(rec.defaultButton / 256);
        rec.answer = choices[std::min(d, choices.size() - 1)];
    } else {
        rec.answer = msgAnswers_.front();
        msgAnswers_.pop_front();
        // An answer that fits no button fails the test but is still returned, so the program runs
        // on.
        if (std::find(choices.begin(), choices.end(), rec.answer) == choices.end())
            ADD_FAILURE() << "Answer " << rec.answer << " is not a button of the message box \"" << r.prompt << "\"";
    }
    messages_.push_back(rec);
    return rec.answer;
}

std::optional<std::string> Driver::nextInputBox(const std::string& p, const std::string& t, const std::string& d) {
    inputs_.push_back({p, t, d});
    if (inputAnswers_.empty()) {
        if (failOnUnexpected) ADD_FAILURE() << "Unexpected input box: \"" << p << "\"";
        // An unexpected box is answered as if the user pressed OK on the default text. A queued
        // nullopt, in contrast, is a cancel.
        return d;
    }
    auto a = std::move(inputAnswers_.front());
    inputAnswers_.pop_front();
    return a;
}

bool Driver::nextDialog(CommonDialog& cd, DialogKind k) {
    dialogs_.push_back(k);
    // Recorded before any answer is written into cd, so the test sees what the program asked for
    // and not the result.
    dialogRecords_.push_back({k, cd.DialogTitle, cd.FileName, cd.Filter, cd.InitDir, cd.DefaultExt, cd.Flags});
    if (k == DialogKind::Help) return true;   // help opens beside the program; nothing to answer
    if (dialogAnswers_.empty()) {
        if (failOnUnexpected) ADD_FAILURE() << "Unexpected " << kindName(k) << " dialog (title \"" << cd.DialogTitle << "\")";
        // A dialog nobody answered counts as cancelled, and cd stays untouched.
        return false;
    }
    DialogAnswer a = std::move(dialogAnswers_.front());
    dialogAnswers_.pop_front();
    // A mismatch is reported, but the answer is used up all the same and read according to the
    // kind that was opened.
    if (a.kind != k) ADD_FAILURE() << "The program opened a " << kindName(k) << " dialog; the answer queued is for " << kindName(a.kind);
    if (a.cancel) return false;
    switch (k) {
    case DialogKind::Open:
    case DialogKind::Save:
        if (a.files.empty()) {
            ADD_FAILURE() << "A file dialog answer names no file";
            return false;
        }
        if (a.files.size() == 1) {
            cd.FileName = a.files.front();
        } else {
            // Several files: the folder, then each name, NUL-separated, as the dialog returns them.
            std::string folder = std::filesystem::path(a.files.front()).parent_path().string();
            // For /d/a.txt and /d/b.txt the result is "/d", NUL, "a.txt", NUL, "b.txt". The first
            // path supplies the folder and its own name too.
            std::string joined = folder;
            for (auto& f : a.files) {
                joined += '\0';
                joined += std::filesystem::path(f).filename().string();
            }
            cd.FileName = joined;
        }
        cd.FileTitle = std::filesystem::path(a.files.front()).filename().string();
        // Zero or less leaves the filter the program had chosen.
        if (a.filterIndex > 0) cd.FilterIndex = a.filterIndex;
        break;
    case DialogKind::Color:
        if (!a.keepColor) cd.color = a.color;
        break;
    case DialogKind::Font:
        // An empty name or a size of zero keeps the program's value, but bold, italic and
        // underline are overwritten each time, so an answer has to state them.
        if (!a.fontName.empty()) cd.FontName = a.fontName;
        if (a.fontSize > 0) cd.FontSize = a.fontSize;
        cd.FontBold = a.bold;
        cd.FontItalic = a.italic;
        cd.FontUnderline = a.underline;
        break;
    case DialogKind::Printer:
        cd.Copies = a.copies;
        cd.FromPage = a.fromPage;
        cd.ToPage = a.toPage;
        cd.PrintRange = a.printRange;
        // Printing to a file follows from the answer naming one; there is no separate switch for
        // it.
        cd.PrintToFile = !a.printToFile.empty();
        cd.PrintFileName = a.printToFile;
        break;
    case DialogKind::Help:
        break;
    }
    return true;
}

Menu* Driver::nextPopup(Form& f, Menu& m) {
    if (popupAnswers_.empty()) {
        if (failOnUnexpected) ADD_FAILURE() << "Unexpected popup menu " << m.name() << " on " << f.name();
        return nullptr;
    }
    auto a = std::move(popupAnswers_.front());
    popupAnswers_.pop_front();
    // An empty answer stands for closing the menu without choosing.
    if (!a) return nullptr;
    Menu* chosen = m.find(*a);
    if (!chosen) {
        ADD_FAILURE() << "Popup menu " << m.name() << " has no item " << *a;
        return nullptr;
    }
    // A pop-up is usually a menu hidden on the bar: only the items below it count.
    bool shown = true, enabled = true;
    // Each level between the chosen item and the popup has to be visible and enabled, so an item
    // in a disabled submenu is refused. The walk stops before m itself.
    for (Menu* x = chosen; x && x != &m; x = x->parent()) {
        shown = shown && x->visible();
        enabled = enabled && x->enabled();
    }
    if (!shown || !enabled) {
        ADD_FAILURE() << "Popup menu item " << *a << " is " << (shown ? "disabled" : "not visible");
        return nullptr;
    }
    return chosen;
}

std::size_t Driver::discardModalHandlers() {
    // The count lets the test check how many handlers were never used. Once they are discarded,
    // the destructor no longer reports them.
    const std::size_t n = modalHandlers_.size();
    modalHandlers_.clear();
    return n;
}

void Driver::runModal(Form& f) {
    modalsShown_.push_back(f.name());
    // The dynamic type of the form, so a handler registered for a base class does not match a form
    // derived from it.
    const std::type_index type(typeid(f));
    for (auto it = modalHandlers_.begin(); it != modalHandlers_.end(); ++it) {
        // The first match in queue order wins, and each handler serves one showing; a form shown
        // twice needs two.
        bool match = it->name.empty() ? it->type == type : it->name == f.name();
        if (!match) continue;
        // The handler leaves the queue before it runs, because it may queue more handlers or open
        // another modal form, and either would invalidate the iterator.
        auto fn = std::move(it->fn);
        modalHandlers_.erase(it);
        {
            Runtime::EventScope scope(*rt_);
            fn(f);
        }
        if (f.loaded() && f.visible()) {
            ADD_FAILURE() << "Modal form " << f.name() << " is still shown after the test's handler";
            // A modal call may return only when the form is hidden or unloaded. If the form
            // refuses to unload, it is hidden, so the program can go on after the failure.
            if (!f.Unload() && f.loaded()) f.Hide();
        }
        return;
    }
    // With no handler the form is reported and closed in the same way, so the test fails at this
    // point and does not wait for a user.
    ADD_FAILURE() << "Unexpected modal form " << f.name() << " (caption \"" << f.caption() << "\")";
    if (!f.Unload() && f.loaded()) f.Hide();
}

} // namespace forms::testing
