// The base of every control's peer: place, names, common properties, and the user's focus,
// keys, mouse and drops back to the model.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include "forms/qt/peers.h"
#include "forms/qt/oledata.h"
#include "forms/qt/util.h"

namespace forms::qt {

const QEvent* seenKey = nullptr;

// Which widget a key press was sent to first. A press a widget does not use goes up to its
// parents (a container, the form's window); only its first receiver acts on it.
namespace {
struct KeyTrack {
    const QEvent* event = nullptr;
    QPointer<QObject> first, last;
    bool taken = false;
} keyTrack;

class KeyWatcher : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* lw = qobject_cast<QWidget*>(keyTrack.last.data());
        auto* ow = qobject_cast<QWidget*>(o);
        const bool passedUp = e == keyTrack.event && lw && ow && ow->isAncestorOf(lw);
        if (!passedUp) {
            seenKey = nullptr;
            keyTrack.event = e;
            keyTrack.first = o;
            keyTrack.taken = false;
        }
        keyTrack.last = o;
        return false;
    }
};
} // namespace

void watchKeys() {
    static KeyWatcher* watcher = nullptr;
    if (watcher) return;
    watcher = new KeyWatcher;
    watcher->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
}

bool keyTakenByControl(const QEvent* e) { return (keyTrack.event == e && keyTrack.taken) || seenKey == e; }

namespace {
const char* kDragFormat = "application/x-forms-control";


Qt::CursorShape cursorOf(int pointer) {
    switch (pointer) {
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5: case 15: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    case 99: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
    }
}

int mouseButtonOf(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return mouse::Left;
    case Qt::RightButton: return mouse::Right;
    case Qt::MiddleButton: return mouse::Middle;
    default: return 0;
    }
}

int mouseButtonsOf(Qt::MouseButtons b) {
    int r = 0;
    if (b & Qt::LeftButton) r |= mouse::Left;
    if (b & Qt::RightButton) r |= mouse::Right;
    if (b & Qt::MiddleButton) r |= mouse::Middle;
    return r;
}

std::vector<std::string> localFiles(const QMimeData* mime) {
    std::vector<std::string> out;
    if (!mime || !mime->hasUrls()) return out;
    for (const QUrl& u : mime->urls())
        if (u.isLocalFile()) out.push_back(us(u.toLocalFile()));
    return out;
}

// Kinds that have no click of their own in Qt: a press and release over them is their Click.
bool clicksByMouse(const Control& c) {
    std::string k = c.kind();
    return k == "Label" || k == "Image" || k == "PictureBox" || k == "Frame" || k == "Panel";
}

// Kinds the user can drag onto another control (when someone takes drops).
bool dragSourceKind(const Control& c) {
    std::string k = c.kind();
    return k == "Label" || k == "Image" || k == "PictureBox" || k == "ListView" || k == "FileListBox" ||
           (k == "ListBox" && static_cast<const ListBox&>(c).multiSelect() == 0);
}

bool anyDragTarget(Runtime& rt) {
    for (Form* f : rt.forms()) {
        if (f->onDragDrop) return true;
        for (Control* c : f->controls())
            if (c->onDragDrop) return true;
    }
    return false;
}
} // namespace

ControlPeerBase::ControlPeerBase(QtBackend& be, Control& c) : be_(be), c_(c) {}

ControlPeerBase::~ControlPeerBase() { release(); }

void ControlPeerBase::release() {
    QPointer<QWidget> w = w_;
    w_ = nullptr;
    if (!w) return;
    // Nothing the widget does from here on (losing the focus as it goes) reaches this peer.
    QObjectList senders{w.data()};
    for (QObject* o : w->findChildren<QObject*>()) senders.push_back(o);
    for (QObject* o : senders) {
        QObject::disconnect(o, nullptr, this, nullptr);
        o->removeEventFilter(this);
    }
    // The widget may be inside one of its own signals right now: let it finish first.
    w->hide();
    w->setParent(nullptr);
    w->deleteLater();
}

Runtime& ControlPeerBase::rt() const { return c_.runtime(); }

void ControlPeerBase::watch(QWidget* w) {
    if (!w) return;
    w->installEventFilter(this);
    // Moves without a button down reach the model too, for the programs' hover texts.
    w->setMouseTracking(true);
    if (auto* sa = qobject_cast<QAbstractScrollArea*>(w)) {
        sa->viewport()->installEventFilter(this);
        sa->viewport()->setMouseTracking(true);
    }
}

void ControlPeerBase::start(QWidget* w) {
    w_ = w;
    const QString name = qs(c_.fullName());
    w->setObjectName(name);
    watch(w);
    if (c_.onOLEDragDrop || c_.onDragDrop || c_.form().onOLEDragDrop || c_.takesOLEData()) {
        w->setAcceptDrops(true);
        if (auto* sa = qobject_cast<QAbstractScrollArea*>(w)) sa->viewport()->setAcceptDrops(true);
    }
    SyncGuard g(syncing_);
    for (Prop p : {Prop::Font, Prop::Colors, Prop::Enabled, Prop::Other, Prop::Caption, Prop::Text, Prop::List,
                   Prop::ListIndex, Prop::Selection, Prop::Value, Prop::Picture, Prop::Items, Prop::Columns,
                   Prop::Tabs, Prop::Locked, Prop::Margin, Prop::Format}) {
        changed(p);
    }
    place();
    fitCaption(w_, toQFont(c_.font()));
    updateVisible();
}

void ControlPeerBase::place() {
    if (!w_) return;
    QWidget* parent = be_.containerWidget(c_);
    if (parent && w_->parentWidget() != parent) {
        w_->setParent(parent);
        updateVisible();
    }
    bool docked = false;
    if (!c_.container()) {
        if (auto* p = dynamic_cast<const Panel*>(&c_)) docked = p->align() != 0;
        if (auto* p = dynamic_cast<const PictureBox*>(&c_)) docked = p->align() != 0;
    }
    if (docked) {
        if (FormPeerImpl* fp = be_.peerOf(c_.form()); fp && fp->clientWidget()) fp->clientWidget()->relayout();
        return;
    }
    w_->setGeometry(px(c_.left()), px(c_.top()), std::max(0, px(c_.width())), std::max(0, px(c_.height())));
}

void ControlPeerBase::updateVisible() {
    if (!w_) return;
    bool v = c_.visible();
    // A control on a tab page shows while its page is the chosen one.
    if (c_.tabPage() >= 0)
        if (auto* tab = dynamic_cast<const SSTab*>(c_.container()); tab && tab->tab() != c_.tabPage()) v = false;
    w_->setVisible(v);
}

void ControlPeerBase::changed(Prop p) {
    if (!w_) return;
    ++modelChanges_;
    switch (p) {
    case Prop::Bounds: place(); break;
    case Prop::Visible: updateVisible(); break;
    case Prop::Enabled: w_->setEnabled(c_.enabled()); break;
    case Prop::Font: fitCaption(w_, toQFont(c_.font())); break;
    case Prop::Colors: {
        QPalette own = QApplication::palette(w_);
        if (!isSystemColor(c_.backColor())) {
            QColor b = toQColor(c_.backColor());
            own.setColor(QPalette::Window, b);
            own.setColor(QPalette::Base, b);
            own.setColor(QPalette::Button, b);
        }
        if (!isSystemColor(c_.foreColor())) {
            QColor f = toQColor(c_.foreColor());
            own.setColor(QPalette::WindowText, f);
            own.setColor(QPalette::Text, f);
            own.setColor(QPalette::ButtonText, f);
        }
        // A caption that would not read against what is behind it under this palette.
        if (QColor readable = readableCaptionColor(c_); readable.isValid()) {
            own.setColor(QPalette::Active, QPalette::WindowText, readable);
            own.setColor(QPalette::Inactive, QPalette::WindowText, readable);
            own.setColor(QPalette::Active, QPalette::ButtonText, readable);
            own.setColor(QPalette::Inactive, QPalette::ButtonText, readable);
        }
        w_->setPalette(own);
        break;
    }
    case Prop::Other: {
        w_->setToolTip(qs(c_.toolTipText()));
        if (c_.mousePointer() == 0) w_->unsetCursor();
        else w_->setCursor(cursorOf(c_.mousePointer()));
        break;
    }
    default: break;
    }
    update(p);
    if (w_ && (p == Prop::Caption || p == Prop::Other || p == Prop::Picture)) describeAfterChange(c_, w_);
    if (w_ && (p == Prop::Caption || p == Prop::Bounds || p == Prop::Picture)) fitCaption(w_, toQFont(c_.font()));
}

void ControlPeerBase::focus() {
    if (!w_) return;
    QWidget* target = w_->focusProxy() ? w_->focusProxy() : w_.data();
    if (!target->hasFocus()) {
        SyncGuard g(syncing_);
        target->setFocus(Qt::OtherFocusReason);
    }
}

bool ControlPeerBase::keyPressed(QKeyEvent* e) {
    const int code = keyCodeOf(*e);
    if (code == 0 && e->text().isEmpty()) return false;
    Form& f = c_.form();
    const int sh = shiftStateOf(e->modifiers());
    const int ascii = keyAsciiOf(*e);
    const bool handlers = c_.onKeyDown || c_.onKeyPress || c_.onKeyUp ||
                          (f.keyPreview() && (f.onKeyDown || f.onKeyPress || f.onKeyUp));
    QPointer<ControlPeerBase> self(this);
    // Menu shortcuts first, as the original's message loop did, whoever has the focus.
    if (Menu* m = f.menuForShortcut(code, sh)) {
        Runtime& r = rt();
        userCall(r, [&] { m->userChoose(); });
        return true;
    }
    if (!c_.effectivelyEnabled()) return false;
    // Keys the model decides even without handlers: the default and cancel buttons, the tab
    // order, help, and the keys a button takes.
    const bool isText = editsText();
    bool route = handlers || code == key::Escape || code == key::F1;
    if (code == key::Tab && (e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0 && !(isText && c_.kind() == std::string("RichTextBox")))
        route = true;
    if (code == key::Return && !multiLineText()) route = true;
    const std::string kind = c_.kind();
    const bool button = kind == "CommandButton" || kind == "CheckBox" || kind == "OptionButton";
    if (button && code == key::Space && e->modifiers() == Qt::NoModifier) route = true;
    if (!route) return false;
    const unsigned before = modelChanges_;
    int result = 0;
    Control* c = &c_;
    userCall(rt(), [&] { result = c->userKey(code, sh, ascii); });
    if (!self) return true;
    if (!handlers) return true;
    if (code == key::Escape || code == key::F1 || code == key::Tab) return true;
    if (code == key::Return && !multiLineText()) return true;
    if (ascii != 0 && result == 0) return true;        // KeyPress cancelled it
    if (modelChanges_ != before) return true;          // the model typed, moved the caret, chose
    if (button && (code == key::Space || code == key::Return)) return true;   // it pressed the button
    return false;
}

bool ControlPeerBase::eventFilter(QObject* o, QEvent* e) {
    if (!w_) return false;
    auto* ow = qobject_cast<QWidget*>(o);
    // Positions of a sub-widget (a list's viewport) in the control's own coordinates.
    auto toControl = [this](QWidget* from, QPoint p) { return (from && from != w_ && w_->isAncestorOf(from)) ? from->mapTo(w_, p) : p; };
    switch (e->type()) {
    case QEvent::KeyPress:
        // A key passed up from a child widget is not this control's.
        if (keyTrack.event != e || keyTrack.first != o) return false;
        keyTrack.taken = true;
        return keyPressed(static_cast<QKeyEvent*>(e));
    case QEvent::FocusIn: {
        if (syncing_) break;
        auto* fe = static_cast<QFocusEvent*>(e);
        if (fe->reason() == Qt::PopupFocusReason) break;
        if (rt().focused() != &c_ && c_.canFocus()) {
            Control* c = &c_;
            Runtime& r = rt();
            SyncGuard g(be_.userActivating);
            userCall(r, [&] { r.setFocus(c); });
        }
        break;
    }
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() == Qt::LeftButton && (dragSourceKind(c_) || c_.oleDragMode() == 1)) {
            dragStart_ = me->position().toPoint();
            dragArmed_ = true;
        }
        if (c_.onMouseDown) {
            QPoint p = toControl(ow, me->position().toPoint());
            int b = mouseButtonOf(me->button()), s = shiftStateOf(me->modifiers());
            Control* c = &c_;
            userCall(rt(), [&] { c->onMouseDown(b, s, twips(p.x()), twips(p.y())); });
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(e);
        if (dragArmed_ && c_.oleDragMode() == 1 && (me->buttons() & Qt::LeftButton) &&
            (me->position().toPoint() - dragStart_).manhattanLength() >= QApplication::startDragDistance()) {
            dragArmed_ = false;
            startOLEDrag();
            return true;
        }
        if (dragArmed_ && (me->buttons() & Qt::LeftButton) &&
            (me->position().toPoint() - dragStart_).manhattanLength() >= QApplication::startDragDistance() &&
            anyDragTarget(rt())) {
            dragArmed_ = false;
            // Drag between the program's own controls: the target's DragDrop names this one.
            auto* drag = new QDrag(w_);
            auto* mime = new QMimeData;
            mime->setData(kDragFormat, QByteArray::number(reinterpret_cast<quintptr>(&c_)));
            drag->setMimeData(mime);
            be_.dragSource = &c_;
            be_.dragSourcePeer = this;
            drag->exec(Qt::CopyAction | Qt::MoveAction);
            be_.dragSource = nullptr;
            return true;
        }
        if (c_.onMouseMove) {
            QPoint p = toControl(ow, me->position().toPoint());
            int b = mouseButtonsOf(me->buttons()), s = shiftStateOf(me->modifiers());
            Control* c = &c_;
            userCall(rt(), [&] { c->onMouseMove(b, s, twips(p.x()), twips(p.y())); });
        }
        // A move over a control is that control's alone: it does not go on up to its container
        // or form, whose own MouseMove would undo the control's hover text at once.
        if (me->buttons() == Qt::NoButton) return true;
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(e);
        dragArmed_ = false;
        QPointer<ControlPeerBase> self(this);
        QPoint p = toControl(ow, me->position().toPoint());
        if (c_.onMouseUp) {
            int b = mouseButtonOf(me->button()), s = shiftStateOf(me->modifiers());
            Control* c = &c_;
            userCall(rt(), [&] { c->onMouseUp(b, s, twips(p.x()), twips(p.y())); });
            if (!self) return true;
        }
        if (me->button() == Qt::LeftButton && clicksByMouse(c_) && w_->rect().contains(p)) {
            Control* c = &c_;
            userCall(rt(), [&] { c->userClick(); });
        }
        break;
    }
    case QEvent::ToolTip:
        // The program shows this tip in a box of its own.
        if (c_.drawsOwnTip()) return true;
        break;
    case QEvent::ContextMenu:
        // A control that shows a pop-up of its own on the right button has no built-in menu.
        if (!c_.builtInContextMenu()) return true;
        break;
    case QEvent::MouseButtonDblClick:
        if (clicksByMouse(c_)) {
            Control* c = &c_;
            userCall(rt(), [&] { c->userDblClick(); });
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* de = static_cast<QDropEvent*>(e);
        const QMimeData* mime = de->mimeData();
        if (oleDragEvent(de, false)) return true;
        bool ok = false;
        if (mime->hasFormat(kDragFormat)) ok = static_cast<bool>(c_.onDragDrop) && be_.dragSource;
        else if (!localFiles(mime).empty()) ok = static_cast<bool>(c_.onOLEDragDrop);
        if (ok) { de->acceptProposedAction(); return true; }
        if (c_.onOLEDragDrop || c_.onDragDrop || c_.form().onOLEDragDrop) { de->ignore(); return true; }
        break;
    }
    case QEvent::Drop: {
        auto* de = static_cast<QDropEvent*>(e);
        const QMimeData* mime = de->mimeData();
        if (oleDragEvent(de, true)) return true;
        QPoint p = toControl(ow, de->position().toPoint());
        Control* c = &c_;
        if (mime->hasFormat(kDragFormat) && c_.onDragDrop && be_.dragSource) {
            de->acceptProposedAction();
            Control* src = be_.dragSource;
            userCall(rt(), [&] { c->onDragDrop(*src, twips(p.x()), twips(p.y())); });
            return true;
        }
        auto files = localFiles(mime);
        if (!files.empty() && (c_.onOLEDragDrop || c_.form().onOLEDragDrop)) {
            // Files dropped on a control without a handler go to its form, as they always did.
            de->acceptProposedAction();
            userCall(rt(), [&] {
                if (c->onOLEDragDrop) c->onOLEDragDrop(files);
                else c->form().onOLEDragDrop(files);
            });
            return true;
        }
        break;
    }
    default: break;
    }
    return false;
}

// An OLE drag over (or dropped on) a control that takes OLE data. A drag inside a text box's
// own text stays the widget's own move. Returns whether the event was taken.
bool ControlPeerBase::oleDragEvent(QDropEvent* de, bool drop) {
    if (!c_.takesOLEData() || de->mimeData()->hasFormat(kDragFormat)) return false;
    auto* from = qobject_cast<QWidget*>(de->source());
    if (from && (from == w_ || w_->isAncestorOf(from)) && !c_.oleDragMode()) return false;
    std::optional<DataObject> data = dataOf(de->mimeData());
    if (!data) {
        de->ignore();
        return true;
    }
    const int allowed = effectsOf(de->possibleActions());
    QPoint p = de->position().toPoint();
    int effect = dropeffect::None;
    Control* c = &c_;
    userCall(rt(), [&] {
        effect = drop ? oleDrop(*c, *data, allowed, twips(p.x()), twips(p.y()))
                      : oleDragOver(*c, *data, allowed, twips(p.x()), twips(p.y()));
    });
    if (effect == dropeffect::None) {
        de->ignore();
    } else {
        de->setDropAction(actionOf(effect));
        de->accept();
    }
    return true;
}

// The user drags a control whose drags carry OLE data: the program fills the data, the drag runs
// (the desktop may take it too), and the program hears what became of it.
void ControlPeerBase::startOLEDrag() {
    DataObject data;
    int allowed = dropeffect::Copy | dropeffect::Move;
    Control* c = &c_;
    userCall(rt(), [&] { c->onOLEStartDrag(data, allowed); });
    if (allowed == dropeffect::None || (!data.hasText() && !data.hasFiles()) || !w_) return;
    QPointer<QObject> self(this);
    auto* drag = new QDrag(w_);
    drag->setMimeData(mimeOf(data));
    const Qt::DropAction done = drag->exec(actionsOf(allowed), actionOf(allowed));
    if (!self) return;
    const int effect = effectsOf(done) & allowed;
    userCall(rt(), [&] { c->onOLECompleteDrag(oleEffectWithin(effect, allowed)); });
}

} // namespace forms::qt
