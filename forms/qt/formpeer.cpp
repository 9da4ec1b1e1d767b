// A form's window: a QMainWindow (menu bar, inner area) or an MDI sub-window, and its menus.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QPixmap>
#include <QStyle>
#include <QUrl>
#include <algorithm>
#include "forms/qt/peers.h"
#include "forms/qt/oledata.h"
#include "forms/qt/util.h"

namespace forms::qt {

namespace {

// Collects the paths of dropped local files. Null data, data without URLs and purely remote URLs
// give an empty list, which the drop handlers read as "no files here".
std::vector<std::string> localFiles(const QMimeData* mime) {
    std::vector<std::string> out;
    if (!mime || !mime->hasUrls()) return out;
    for (const QUrl& u : mime->urls())
        if (u.isLocalFile()) out.push_back(us(u.toLocalFile()));
    return out;
}

// An OLE drag over the form itself, when the form takes OLE data; true when it was dealt with.
bool formOLEDrag(FormPeerImpl* peer, QDropEvent* e, bool drop) {
    // The windows are deleted later than their peer, so a drag event can still arrive when the
    // peer is gone.
    if (!peer) return false;
    Form* f = &peer->form();
    // Either handler is enough to claim the drag. With neither, false lets the caller go on to its
    // plain file handling.
    if (!f->onOLEDragOver && !f->onOLEDataDrop) return false;
    std::optional<DataObject> data = dataOf(e->mimeData());
    if (!data) return false;
    const int allowed = effectsOf(e->possibleActions());
    const QPoint p = e->position().toPoint();
    // Starting at None means the drag is refused unless the model's call hands back another
    // effect.
    int effect = dropeffect::None;
    userCall(f->runtime(), [&] {
        effect = drop ? oleDrop(*f, *data, allowed, twips(p.x()), twips(p.y()))
                      : oleDragOver(*f, *data, allowed, twips(p.x()), twips(p.y()));
    });
    if (effect == dropeffect::None) {
        e->ignore();
    } else {
        // The model's effect may differ from the action the source proposed, so it is set
        // explicitly and then accepted as set.
        e->setDropAction(actionOf(effect));
        e->accept();
    }
    // A refused drag also counts as dealt with, otherwise the caller would offer the same data
    // again as a list of files.
    return true;
}

// The top-level window of a form.
class FormWindow : public QMainWindow {
public:
    explicit FormWindow(FormPeerImpl* p) : peer_(p) { setAcceptDrops(true); }
    // Turns null when the peer dies. Each handler that needs the peer tests it, since this window
    // lives on until its deferred deletion runs.
    QPointer<FormPeerImpl> peer_;
protected:
    void closeEvent(QCloseEvent* e) override {
        // The form decides: the window closes when the form was unloaded or the peer is gone, and
        // a form that refuses to unload keeps its window open.
        if (!peer_ || peer_->userClosing()) e->accept();
        else e->ignore();
    }
    void resizeEvent(QResizeEvent* e) override {
        QMainWindow::resizeEvent(e);
        if (peer_) peer_->userResized();
    }
    void moveEvent(QMoveEvent* e) override {
        QMainWindow::moveEvent(e);
        if (peer_) peer_->userMoved();
    }
    void changeEvent(QEvent* e) override {
        QMainWindow::changeEvent(e);
        if (!peer_) return;
        // This event comes on losing activation as well as gaining it, so isActiveWindow() picks
        // out the gain.
        if (e->type() == QEvent::ActivationChange && isActiveWindow()) peer_->userActivated();
        if (e->type() == QEvent::WindowStateChange) {
            // Minimized is tested first because a window minimized from the maximized state
            // carries both flags, and it must then report 1, not 2.
            int s = (windowState() & Qt::WindowMinimized) ? 1 : (windowState() & Qt::WindowMaximized) ? 2 : 0;
            Form& f = peer_->form();
            // When the model itself started the change, the two states already agree and nothing
            // is sent back. Only a change made on the window reaches setWindowState.
            if (s != f.windowState()) userCall(f.runtime(), [&] { f.setWindowState(s); });
        }
    }
    void dragEnterEvent(QDragEnterEvent* e) override {
        // OLE data has priority. Files are accepted only when the form has an onOLEDragDrop
        // handler to receive them.
        if (formOLEDrag(peer_, e, false)) return;
        if (peer_ && !localFiles(e->mimeData()).empty() && peer_->form().onOLEDragDrop) e->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent* e) override {
        if (!formOLEDrag(peer_, e, false)) QWidget::dragMoveEvent(e);
    }
    void dropEvent(QDropEvent* e) override {
        if (formOLEDrag(peer_, e, true)) return;
        auto files = localFiles(e->mimeData());
        if (peer_ && !files.empty()) { e->acceptProposedAction(); peer_->filesDropped(files); }
    }
    void keyPressEvent(QKeyEvent* e) override {
        // The form itself has the focus (no control took it).
        if (!peer_ || keyTakenByControl(e)) return;
        Form& f = peer_->form();
        int code = keyCodeOf(*e);
        // A key without a code in the model's terms is left to Qt. The others go to the form and
        // are not passed on.
        if (code == 0) { QMainWindow::keyPressEvent(e); return; }
        int sh = shiftStateOf(e->modifiers()), ascii = keyAsciiOf(*e);
        userCall(f.runtime(), [&] { f.userKey(code, sh, ascii); });
    }
};

// The window of an MDI child inside its frame's workspace.
class MdiChildWindow : public QMdiSubWindow {
public:
    explicit MdiChildWindow(FormPeerImpl* p) : peer_(p) { setAcceptDrops(true); }
    QPointer<FormPeerImpl> peer_;
protected:
    void closeEvent(QCloseEvent* e) override {
        // accept() comes after the base class handler so that the form's answer, not the
        // handler's, is the final one for this event.
        if (!peer_ || peer_->userClosing()) { QMdiSubWindow::closeEvent(e); e->accept(); }
        else e->ignore();
    }
    void resizeEvent(QResizeEvent* e) override {
        QMdiSubWindow::resizeEvent(e);
        if (peer_) peer_->userResized();
    }
    void moveEvent(QMoveEvent* e) override {
        QMdiSubWindow::moveEvent(e);
        if (peer_) peer_->userMoved();
    }
    void changeEvent(QEvent* e) override {
        QMdiSubWindow::changeEvent(e);
        if (peer_ && e->type() == QEvent::WindowStateChange) {
            // The same 0, 1, 2 numbering as in FormWindow, with minimized again taking precedence
            // over maximized.
            int s = isMinimized() ? 1 : isMaximized() ? 2 : 0;
            Form& f = peer_->form();
            if (s != f.windowState()) userCall(f.runtime(), [&] { f.setWindowState(s); });
        }
    }
    void dragEnterEvent(QDragEnterEvent* e) override {
        if (formOLEDrag(peer_, e, false)) return;
        if (peer_ && !localFiles(e->mimeData()).empty() && peer_->form().onOLEDragDrop) e->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent* e) override {
        if (!formOLEDrag(peer_, e, false)) QWidget::dragMoveEvent(e);
    }
    void dropEvent(QDropEvent* e) override {
        if (formOLEDrag(peer_, e, true)) return;
        auto files = localFiles(e->mimeData());
        if (peer_ && !files.empty()) { e->acceptProposedAction(); peer_->filesDropped(files); }
    }
};

// An MDI frame's workspace: its back colour, and its picture centred on it.
class Workspace : public QMdiArea {
public:
    explicit Workspace(QWidget* parent) : QMdiArea(parent) {}
    void setPicture(const QString& path) {
        // FormProp::Colors calls this for a colour change too, so the image is loaded again only
        // when its path differs. The repaint below happens either way.
        if (path != path_) {
            path_ = path;
            picture_ = path.isEmpty() ? QPixmap() : QPixmap(path);
        }
        viewport()->update();
    }
protected:
    void paintEvent(QPaintEvent* e) override {
        // The base class paints the background first, and the picture then goes on top of it.
        QMdiArea::paintEvent(e);
        if (picture_.isNull()) return;
        QPainter p(viewport());
        // An 800 px wide viewport with a 200 px picture gives x = 300. A 1000 px picture gives x =
        // -100, so a picture that is too large is cropped equally on both sides.
        p.drawPixmap((viewport()->width() - picture_.width()) / 2, (viewport()->height() - picture_.height()) / 2, picture_);
    }
    void resizeEvent(QResizeEvent* e) override {
        QMdiArea::resizeEvent(e);
        if (!picture_.isNull()) viewport()->update();     // the centre moved
    }
private:
    QString path_;
    QPixmap picture_;
};

// Gives the edge a control is docked to, or 0 for none. Only a Panel or PictureBox placed directly
// on the form can dock; one inside a container returns 0 whatever its align() says.
int dockOf(const Control& c) {
    if (c.container()) return 0;
    if (auto* p = dynamic_cast<const Panel*>(&c)) return p->align();
    if (auto* p = dynamic_cast<const PictureBox*>(&c)) return p->align();
    return 0;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// ClientWidget

ClientWidget::ClientWidget(FormPeerImpl& peer, QWidget* parent) : QWidget(parent), peer_(peer) {
    setAttribute(Qt::WA_StyledBackground, false);
    // Without tracking, Qt sends move events only while a button is held, and the form's
    // onMouseMove would miss plain pointer movement.
    setMouseTracking(true);
}

void ClientWidget::mouseMoveEvent(QMouseEvent* e) {
    // The form's own MouseMove is for its bare area: a move over a control is that control's,
    // even when the control lets the event come up to here.
    Form& f = peer_.form();
    const QPoint p = e->position().toPoint();
    if (!f.onMouseMove || childAt(p)) { QWidget::mouseMoveEvent(e); return; }
    // Buttons held together are combined as bits, so left and right at once give mouse::Left |
    // mouse::Right.
    int b = 0;
    if (e->buttons() & Qt::LeftButton) b |= mouse::Left;
    if (e->buttons() & Qt::RightButton) b |= mouse::Right;
    if (e->buttons() & Qt::MiddleButton) b |= mouse::Middle;
    const int s = shiftStateOf(e->modifiers());
    Form* form = &f;
    userCall(f.runtime(), [&] { form->onMouseMove(b, s, twips(p.x()), twips(p.y())); });
}

void ClientWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    // The form's own DblClick is for its bare area only.
    Form& f = peer_.form();
    if (e->button() != Qt::LeftButton || !f.onDblClick || childAt(e->position().toPoint())) {
        QWidget::mouseDoubleClickEvent(e);
        return;
    }
    Form* form = &f;
    userCall(f.runtime(), [form] { form->userDblClick(); });
}

// Each docked control takes a strip off `free`, so the order decides who gets the corners. In an
// 800x600 area, a 40 px top panel followed by a 100 px left panel gives the left one 100x560
// starting at y = 40, and leaves 700x560 for the workspace.
void ClientWidget::relayout() {
    // Docked controls take the edges in their order on the form; the workspace gets the rest.
    QRect free = rect();
    for (Control* c : peer_.form().controls()) {
        int dock = dockOf(*c);
        if (!dock) continue;
        ControlPeerBase* p = QtBackend::peerOf(*c);
        // A hidden docked control takes no strip, so its edge goes to the controls after it and to
        // the workspace.
        if (!p || !p->widget() || !c->visible()) continue;
        QWidget* w = p->widget();
        int h = px(c->height()), wd = px(c->width());
        switch (dock) {
        case 1: w->setGeometry(free.left(), free.top(), free.width(), h); free.setTop(free.top() + h); break;
        // QRect::bottom() is the last row inside the rectangle, hence the + 1. With height 600 it
        // is 599: a 20 px control starts at 580 and the remaining area ends at 579. Case 4 does
        // the same with right().
        case 2: w->setGeometry(free.left(), free.bottom() - h + 1, free.width(), h); free.setBottom(free.bottom() - h); break;
        case 3: w->setGeometry(free.left(), free.top(), wd, free.height()); free.setLeft(free.left() + wd); break;
        case 4: w->setGeometry(free.right() - wd + 1, free.top(), wd, free.height()); free.setRight(free.right() - wd); break;
        default: break;
        }
    }
    // `mdi` is set for MDI frames alone. On other forms the space left over stays bare.
    if (mdi) mdi->setGeometry(free);
}

void ClientWidget::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    relayout();
}

void ClientWidget::paintEvent(QPaintEvent*) {
    // An MDI frame's workspace covers this and shows the colour and picture itself.
    if (mdi) return;
    QPainter p(this);
    const Form& f = peer_.form();
    p.fillRect(rect(), toQColor(f.backColor()));
    if (!f.picture().empty()) {
        QPixmap pm(qs(f.picture()));
        // An image that cannot be loaded leaves just the back colour showing.
        if (!pm.isNull()) p.drawPixmap(0, 0, pm);
    }
}

// ---------------------------------------------------------------------------------------------
// FormPeerImpl

FormPeerImpl::FormPeerImpl(QtBackend& be, Form& form) : be_(be), form_(form) {
    // A child gets a sub-window only if its frame already has a peer with a workspace. Otherwise
    // `sub_` stays null and the block below gives it a top-level window of its own.
    if (form.isMDIChild()) {
        MDIForm* frame = form.mdiParent();
        FormPeerImpl* fp = frame ? be.peerOf(*frame) : nullptr;
        if (fp && fp->mdiArea()) {
            auto* sub = new MdiChildWindow(this);
            // Closing must not delete the sub-window, because the peer still points at it and
            // disposes of it in its destructor.
            sub->setAttribute(Qt::WA_DeleteOnClose, false);
            sub_ = sub;
            client_ = new ClientWidget(*this, nullptr);
            sub->setWidget(client_);
            fp->mdiArea()->addSubWindow(sub);
            sub->hide();
            // Remembered in the model's units, so that the first show() can tell whether the
            // program has moved the form since.
            designedPos_ = QPoint(form.left(), form.top());
        }
    }
    if (!sub_) {
        auto* w = new FormWindow(this);
        main_ = w;
        client_ = new ClientWidget(*this, w);
        w->setCentralWidget(client_);
        if (form.isMDIForm()) {
            auto* area = new Workspace(client_);
            area->setObjectName(qs(form.name()) + QStringLiteral(".Workspace"));
            area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            // From here on the client area stops painting itself, and relayout() gives the
            // workspace whatever the docked controls leave.
            client_->mdi = area;
            QObject::connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
                // Qt also emits this signal with null when no sub-window is active any more; the
                // model's active child is then left as it is.
                if (!w) return;
                auto* child = dynamic_cast<MdiChildWindow*>(w);
                if (!child || !child->peer_) return;
                child->peer_->userActivated();
            });
        }
    }
    QWidget* win = window();
    win->setObjectName(qs(form.name()));
    client_->setObjectName(qs(form.name()) + QStringLiteral(".Client"));
    // The binder needs the window as parent for its menus and actions, so it is made after it. Its
    // constructor builds the top items while onTopChanged is still unset, and applyAll() below is
    // what first fills the bar.
    menus_ = std::make_unique<MenuBinder>(be_, form_, win);
    menus_->onTopChanged = [this] { menusChanged(); };
    applyAll();
}

FormPeerImpl::~FormPeerImpl() {
    // The binder goes first, while the window that parents its menus and actions still exists.
    menus_.reset();
    if (sub_) {
        sub_->hide();
        if (auto* area = sub_->mdiArea()) area->removeSubWindow(sub_);
        // Deletion is deferred because the peer can be destroyed from inside one of this window's
        // own events, such as a close that unloads the form. Hiding it first makes it vanish at
        // once.
        sub_->deleteLater();
    }
    if (main_) {
        main_->hide();
        main_->deleteLater();
    }
}

QWidget* FormPeerImpl::window() const {
    if (sub_) return sub_;
    return main_;
}

int FormPeerImpl::menuBarHeight() const {
    // menuWidget() is asked first because menuBar() would create a bar where there is none.
    // isVisibleTo() answers for a window not yet shown as well, so the first geometry already
    // counts the bar.
    if (!main_ || !main_->menuWidget() || !main_->menuWidget()->isVisibleTo(main_)) return 0;
    return main_->menuBar()->sizeHint().height();
}

void FormPeerImpl::applyAll() {
    QWidget* w = window();
    w->setWindowTitle(qs(form_.caption()));
    w->setAccessibleName(qs(form_.caption()));
    if (!form_.icon().empty()) w->setWindowIcon(QIcon(qs(form_.icon())));
    else if (sub_) w->setWindowIcon(w->style()->standardIcon(QStyle::SP_FileIcon));
    w->setEnabled(form_.enabled());
    // The order matters: applyBorder() records whether the size is fixed and menusChanged()
    // settles whether the bar shows, and applyGeometry() uses both.
    applyBorder();
    menusChanged();
    changed(FormProp::Colors);
    applyGeometry();
}

void FormPeerImpl::applyBorder() {
    if (!main_) {
        if (sub_) {
            // A child's border style is not consulted here; the flags depend on its buttons alone.
            // Without a control box it gets no minimize or maximize button either.
            Qt::WindowFlags f = Qt::SubWindow | Qt::WindowTitleHint;
            if (form_.controlBox) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (form_.minButton && form_.controlBox) f |= Qt::WindowMinimizeButtonHint;
            if (form_.maxButton && form_.controlBox) f |= Qt::WindowMaximizeButtonHint;
            sub_->setWindowFlags(f);
        }
        return;
    }
    const int b = form_.borderStyle();
    Qt::WindowFlags f = Qt::Window;
    bool fixed = false;
    // Styles 0, 1, 3 and 4 cannot be resized; 5 and the default can. With a control box and both
    // button properties set, style 1 gets a minimize button only, style 3 neither, and style 2,
    // which falls to the default, gets both.
    switch (b) {
    case 0: f = Qt::Window | Qt::FramelessWindowHint; fixed = true; break;
    case 1: f |= Qt::WindowTitleHint; fixed = true; break;
    case 3: f = Qt::Dialog | Qt::WindowTitleHint; fixed = true; break;
    case 4: f = Qt::Tool | Qt::WindowTitleHint; fixed = true; break;
    case 5: f = Qt::Tool | Qt::WindowTitleHint; break;
    default: f |= Qt::WindowTitleHint; break;
    }
    if (b != 0) {
        // Turns off Qt's default title bar hints, so that the window asks for just the buttons
        // added here.
        f |= Qt::CustomizeWindowHint;
        if (form_.controlBox) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        // A fixed dialog and the tool windows have no minimize or maximize buttons.
        if (form_.controlBox && b != 3 && b != 4 && b != 5) {
            if (form_.minButton) f |= Qt::WindowMinimizeButtonHint;
            if (form_.maxButton && !fixed) f |= Qt::WindowMaximizeButtonHint;
        }
    }
    if (form_.topMost) f |= Qt::WindowStaysOnTopHint;
    bool visible = main_->isVisible();
    // setWindowFlags() hides a window, so it is called only on a real change, and a window that
    // was visible is shown again.
    if (main_->windowFlags() != f) {
        main_->setWindowFlags(f);
        if (visible) main_->show();
    }
    // Kept on the window for applyGeometry(), which chooses between a fixed and a free size by it.
    main_->setProperty("formsFixedSize", fixed);
}

void FormPeerImpl::applyGeometry() {
    if (sub_) {
        QRect r(px(form_.left()), px(form_.top()), std::max(1, px(form_.width())), std::max(1, px(form_.height())));
        // The size and position are noted before the window is touched. The events this causes
        // then find the same values in userResized() and userMoved() and are not reported to the
        // model as the user's doing.
        pushedSize_ = r.size();
        pushedPos_ = r.topLeft();
        if (form_.windowState() == 0) sub_->setGeometry(r);
        return;
    }
    if (!main_) return;
    const int mb = menuBarHeight();
    QSize inner(std::max(1, px(form_.scaleWidth())), std::max(1, px(form_.scaleHeight())));
    // A top-level window is sized from the form's inner area, since Qt's size leaves out the
    // frame. An inner height of 300 px with a 22 px menu bar makes 322 px.
    QSize size(inner.width(), inner.height() + mb);
    pushedSize_ = size;
    pushedPos_ = QPoint(px(form_.left()), px(form_.top()));
    if (main_->property("formsFixedSize").toBool()) main_->setFixedSize(size);
    else {
        // Lifts the limits an earlier setFixedSize() may have left, which would otherwise hold the
        // window at its old size.
        main_->setMinimumSize(0, 0);
        main_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // A minimized or maximized window keeps its size on screen. The model's size is applied
        // when the state returns to 0.
        if (form_.windowState() == 0) main_->resize(size);
    }
    if (form_.windowState() == 0) main_->move(pushedPos_);
}

void FormPeerImpl::userResized() {
    QWidget* w = window();
    // Sizes Qt gives a hidden window are not the user's. show() calls this again once the window
    // is visible.
    if (!w || !w->isVisible()) return;
    // A maximized window (or one the window manager sized) still tells the model the size it
    // has on screen; only a minimized one keeps the last, since it shows no inner area.
    if (form_.windowState() == 1 || w->isMinimized()) return;
    QSize s = w->size();
    // The size is the one last pushed or reported, so there is nothing new to tell. Storing it
    // before the call below also stops a repeated event.
    if (s == pushedSize_) return;
    pushedSize_ = s;
    int width, height;
    if (sub_ && sub_->isMaximized() && client_) {
        // A maximised child's frame and title bar are not the ones the model counts (the title
        // goes to the frame's menu bar): its inner area is what the form gets.
        width = twips(client_->width()) + (form_.width() - form_.scaleWidth());
        height = twips(client_->height()) + (form_.height() - form_.scaleHeight());
    } else if (sub_) {
        width = twips(s.width());
        height = twips(s.height());
    } else {
        // The reverse of applyGeometry(): take off the menu bar, convert, then add the frame the
        // model counts around its inner area. A 322 px window with a 22 px bar reports 300 px in
        // twips plus height() - scaleHeight().
        width = twips(s.width()) + (form_.width() - form_.scaleWidth());
        height = twips(s.height() - menuBarHeight()) + (form_.height() - form_.scaleHeight());
    }
    Form* f = &form_;
    userCall(f->runtime(), [&] { f->move(f->left(), f->top(), width, height); });
}

void FormPeerImpl::userMoved() {
    QWidget* w = window();
    if (!w || !w->isVisible()) return;
    // The position of a minimized or maximized window is not the form's own, so the model keeps
    // its normal one.
    if (form_.windowState() != 0) return;
    QPoint p = w->pos();
    if (p == pushedPos_) return;
    pushedPos_ = p;
    Form* f = &form_;
    userCall(f->runtime(), [&] { f->move(twips(p.x()), twips(p.y()), f->width(), f->height()); });
}

void FormPeerImpl::userActivated() {
    Form* f = &form_;
    Runtime& rt = f->runtime();
    // An MDI child is compared with its frame's active child, another form with the runtime's
    // active form. Stopping when they already match ends the round trip in which the model
    // activates a window and the window then reports its activation here.
    if (f->isMDIChild()) {
        MDIForm* frame = f->mdiParent();
        if (frame && frame->ActiveForm() == f) return;
    } else if (rt.activeForm() == f) {
        return;
    }
    if (!f->loaded() || !f->visible()) return;
    SyncGuard g(be_.userActivating);
    userCall(rt, [&] { f->Activate(); });
}

bool FormPeerImpl::userClosing() {
    // userClose() may unload the form and destroy this peer. After the call no member may be used
    // before `self` has been tested.
    QPointer<FormPeerImpl> self(this);
    Form* f = &form_;
    // Stays false unless userClose() reports an unload, so in doubt the window is kept open.
    bool unloaded = false;
    userCall(f->runtime(), [&] { unloaded = f->userClose(); });
    if (!self) return true;           // the form is gone: so is its window
    return unloaded;
}

void FormPeerImpl::filesDropped(const std::vector<std::string>& files) {
    Form* f = &form_;
    userCall(f->runtime(), [&] { f->onOLEDragDrop(files); });
}

void FormPeerImpl::show() {
    QWidget* w = window();
    if (!w) return;
    if (main_) {
        Qt::WindowModality m = form_.isModal() ? Qt::ApplicationModal : Qt::NonModal;
        if (main_->windowModality() != m) {
            // Qt applies a new modality only when a window is shown afresh, so a visible one is
            // hidden first and shown again below.
            if (main_->isVisible()) main_->hide();
            main_->setWindowModality(m);
        }
    }
    if (sub_ && !placed_) {
        // Set on the first show only, so a child that is hidden and shown again keeps its place.
        placed_ = true;
        // Left where it was designed (the program never placed it): the workspace places it.
        if (QPoint(form_.left(), form_.top()) == designedPos_) cascadeNew();
    }
    // Runs before the window appears and after cascadeNew(), whose new position it has to pick up
    // from the model.
    applyGeometry();
    switch (form_.windowState()) {
    case 1: w->showMinimized(); break;
    case 2: w->showMaximized(); break;
    default:
        // A new MDI child takes the state the workspace gives it (maximized when the others are).
        if (sub_) w->show();
        else w->showNormal();
        break;
    }
    activate();
    // Places the docked controls even if showing the window brought no resize event.
    if (client_) client_->relayout();
    // A window shown maximised got its size before it was visible: the model hears it now.
    userResized();
}

void FormPeerImpl::cascadeNew() {
    QMdiArea* area = sub_->mdiArea();
    MDIForm* frame = form_.mdiParent();
    if (!area || !frame) return;
    // As a window manager staggers new document windows: one title bar further down and to the
    // right for each window open, starting again at the corner after a third of the height.
    int open = 0;
    // Counts the other visible children only, so the first one opens in the corner with `open` =
    // 0.
    for (Form* c : frame->children())
        if (c != &form_ && c->loaded() && c->visible()) ++open;
    // The minimum of 8 also keeps the division below from dividing by zero with a style that
    // reports no title bar height.
    const int step = std::max(8, sub_->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub_) +
                                     sub_->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub_));
    int height = area->viewport()->height();
    // A workspace that has not been laid out yet has no useful height, so the frame's height in
    // the model stands in for it.
    if (height <= 1) height = px(frame->scaleHeight());
    // With a step of 25 and a height of 600, stagger is 600 / 75 = 8, so positions repeat after
    // nine windows: 3 open gives 75, 8 open gives 200, and 9 open gives 0 again.
    const int stagger = std::max(0, height / (3 * step));
    const int at = step * (open % (stagger + 1));
    // The model learns where the window is.
    form_.move(twips(at), twips(at), form_.width(), form_.height());
}

void FormPeerImpl::hide() {
    if (QWidget* w = window()) w->hide();
}

void FormPeerImpl::activate() {
    if (sub_) {
        // Activating the sub-window that is already active is skipped, so it causes no further
        // activation events.
        if (auto* area = sub_->mdiArea(); area && area->activeSubWindow() != sub_) area->setActiveSubWindow(sub_);
        return;
    }
    if (main_) {
        // raise() changes just the stacking order; activateWindow() is what asks for the keyboard
        // focus.
        main_->raise();
        main_->activateWindow();
    }
}

void FormPeerImpl::raise() {
    if (sub_) sub_->raise();
    else if (main_) main_->raise();
}

void FormPeerImpl::menusChanged() {
    if (sub_) {
        // An MDI child's menus show on its frame's bar while it is the active child.
        if (MDIForm* frame = form_.mdiParent())
            if (FormPeerImpl* fp = be_.peerOf(*frame)) fp->menusChanged();
        return;
    }
    if (!main_ || !menus_) return;
    // The bar shows the form's own menus, or for an MDI frame the active child's when it has some.
    MenuBinder* shown = menus_.get();
    if (auto* mdi = dynamic_cast<MDIForm*>(&form_)) {
        Form* owner = mdi->menuOwner();
        if (owner != &form_) {
            // If the owner has no peer or no binder, the frame's own menus stay on the bar.
            if (FormPeerImpl* op = be_.peerOf(*owner); op && op->menus()) shown = op->menus();
        }
    }
    QList<QAction*> want = shown->topActions();
    QMenuBar* bar = main_->menuBar();
    // The bar is refilled only when the list of actions really differs. clear() just takes the
    // actions off; they belong to their binders and can be put back later, as happens when the
    // active child changes.
    if (bar->actions() != want) {
        bar->clear();
        bar->addActions(want);
    }
    // Read before setVisible(), because the window must be resized when the bar comes or goes if
    // the inner area is to keep its size.
    const bool had = bar->isVisibleTo(main_);
    const bool has = shown->hasMenus();
    bar->setVisible(has);
    // Shortcut keys are taken from the model (Form::menuForShortcut), not from the actions.
    if (had != has && !sub_) applyGeometry();
}

void FormPeerImpl::changed(FormProp p) {
    QWidget* w = window();
    if (!w) return;
    switch (p) {
    case FormProp::Caption:
        w->setWindowTitle(qs(form_.caption()));
        w->setAccessibleName(qs(form_.caption()));
        break;
    case FormProp::Bounds:
        applyGeometry();
        break;
    case FormProp::Visible:
        // Only hiding is handled here. Appearing needs the placing, window state and activation
        // that show() does.
        if (!form_.visible()) hide();
        break;
    case FormProp::Menu:
        menusChanged();
        if (auto* mdi = dynamic_cast<MDIForm*>(&form_)) {
            // The model's active child: make the workspace agree.
            if (Form* child = mdi->ActiveForm())
                if (FormPeerImpl* cp = be_.peerOf(*child); cp && cp->subWindow() && cp->subWindow()->isVisible())
                    cp->activate();
        }
        break;
    case FormProp::WindowState:
        // A hidden window needs nothing now, since show() applies the state when it appears.
        if (!w->isVisible()) break;
        switch (form_.windowState()) {
        case 1: w->showMinimized(); break;
        case 2: w->showMaximized(); break;
        // applyGeometry() leaves the normal size and position alone in other states, so changes
        // made in the meantime are applied here.
        default: w->showNormal(); applyGeometry(); break;
        }
        break;
    case FormProp::Colors:
        if (auto* area = mdiArea()) {
            area->setBackground(QBrush(toQColor(form_.backColor())));
            // The cast holds because the constructor creates the area as a Workspace. An empty
            // string removes the picture.
            static_cast<Workspace*>(area)->setPicture(form_.picture().empty() ? QString() : qs(form_.picture()));
        }
        if (client_) client_->update();
        break;
    case FormProp::Enabled:
        w->setEnabled(form_.enabled());
        break;
    case FormProp::Other:
        if (!form_.icon().empty()) w->setWindowIcon(QIcon(qs(form_.icon())));
        applyBorder();
        if (form_.isMDIForm()) menusChanged();   // the children changed: the window list follows
        // applyBorder() may have hidden and shown the window again, so the active form is brought
        // back to the front. Other forms are left where they are, so that changing a property does
        // not pull them forward.
        if (sub_ && form_.visible()) {
            MDIForm* frame = form_.mdiParent();
            if (frame && frame->ActiveForm() == &form_) activate();
        } else if (main_ && form_.visible() && form_.runtime().activeForm() == &form_) {
            main_->raise();
        }
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// MenuBinder

MenuBinder::MenuBinder(QtBackend& be, Form& form, QWidget* menuParent) : be_(be), form_(form), menuParent_(menuParent) {
    rebuildTop();
}

MenuBinder::~MenuBinder() {
    // From here on nothing may call back into the peer, which is itself being destroyed.
    onTopChanged = nullptr;
    for (auto& [m, n] : nodes_) {
        // A menu's action belongs to the QMenu and goes with it, so the action is deleted
        // separately only for plain items.
        if (n.menu) n.menu->deleteLater();
        else if (n.action) n.action->deleteLater();
    }
}

QKeySequence MenuBinder::shortcutOf(const std::string& s) {
    QString t = qs(s);
    // Qt's portable name for the key is "Backspace", so "Ctrl+Bksp" is turned into
    // "Ctrl+Backspace" before parsing.
    t.replace(QLatin1String("Bksp"), QLatin1String("Backspace"), Qt::CaseInsensitive);
    return QKeySequence::fromString(t, QKeySequence::PortableText);
}

namespace {
// The caption, and the shortcut as a key sequence. The sequence only acts inside the open menu
// (Qt::WidgetShortcut): elsewhere the model decides what a key does (Form::menuForShortcut), so
// the rules for hidden and disabled menus and for MDI children are the model's.
QString actionText(const Menu& m, const QKeySequence& k) {
    QString t = qs(m.caption());
    // A shortcut that yields no key sequence is still shown as text: QMenu draws what follows the
    // tab in its shortcut column.
    if (!m.shortcut().empty() && k.isEmpty()) t += QLatin1Char('\t') + qs(m.shortcut());
    return t;
}
void applyShortcut(QAction* a, const Menu& m) {
    QKeySequence k = m.shortcut().empty() ? QKeySequence() : MenuBinder::shortcutOf(m.shortcut());
    a->setText(actionText(m, k));
    a->setShortcut(k);
    a->setShortcutContext(Qt::WidgetShortcut);
}
} // namespace

QList<QAction*> MenuBinder::topActions() const {
    QList<QAction*> out;
    // Follows `top_`, which keeps the order of the form's menu bar, rather than the order of
    // `nodes_`.
    for (const Menu* m : top_) {
        auto it = nodes_.find(m);
        if (it != nodes_.end() && it->second.action) out.push_back(it->second.action);
    }
    return out;
}

bool MenuBinder::hasMenus() const {
    // Hidden items and separators do not count, so a form whose top items are all hidden shows no
    // bar.
    for (auto& m : form_.menuBar().items())
        if (m->visible() && !m->isSeparator()) return true;
    return false;
}

QList<QAction*> MenuBinder::allActions() const {
    QList<QAction*> out;
    // Leaves out the entries that open a submenu. The order is that of `nodes_`, not of the menus.
    for (auto& [m, n] : nodes_)
        if (n.action && !n.menu) out.push_back(n.action);
    return out;
}

// Searches the form's current menu tree for this address. `target` is only compared, never
// followed, so callers can ask about an item that may have been deleted.
bool MenuBinder::reachable(const Menu* target) const {
    std::vector<const Menu*> stack{&form_.menuBar()};
    while (!stack.empty()) {
        const Menu* m = stack.back();
        stack.pop_back();
        if (m == target) return true;
        for (auto& c : m->items()) stack.push_back(c.get());
    }
    return false;
}

QAction* MenuBinder::build(const Menu& m) {
    Node n;
    // An item marked as the window list becomes a menu even without children, since its entries
    // are added when it opens.
    if (!m.items().empty() || m.windowList()) {
        auto* menu = new QMenu(menuParent_);
        menu->setObjectName(qs(m.fullName()));
        n.menu = menu;
        n.action = menu->menuAction();
        n.action->setObjectName(qs(m.fullName()));
        const Menu* mp = &m;
        QObject::connect(menu, &QMenu::aboutToShow, this, [this, mp, menu] {
            // The handler holds a plain pointer to the item, so it first makes sure the item is
            // still in the tree.
            if (!reachable(mp)) return;
            QPointer<MenuBinder> self(this);
            QPointer<QMenu> keep(menu);
            Menu* mm = const_cast<Menu*>(mp);
            // The program enables and checks the items inside before they show.
            userCall(form_.runtime(), [&] { mm->open(); });
            // The program's code may have removed the item, the menu or the whole form. The order
            // of the tests matters: `self` before any member is used, and reachable() before `mp`
            // is followed.
            if (self && keep && reachable(mp) && mp->windowList()) refreshWindowList(keep);
        });
        // The node is stored before its children are built, so that fillChildren() works on the
        // entry in the map and not on this local copy.
        nodes_[&m] = n;
        fillChildren(m, nodes_[&m]);
    } else {
        // Owned by the window (found there by name), deleted by this binder when the item goes.
        auto* a = new QAction(menuParent_ ? static_cast<QObject*>(menuParent_.data()) : this);
        a->setObjectName(qs(m.fullName()));
        if (m.isSeparator()) a->setSeparator(true);
        n.action = a;
        const Menu* mp = &m;
        // The connection keeps a plain pointer too; choose() checks it before use.
        QObject::connect(a, &QAction::triggered, this, [this, mp] { choose(mp); });
        nodes_[&m] = n;
    }
    apply(m, nodes_[&m]);
    return nodes_[&m].action;
}

void MenuBinder::fillChildren(const Menu& m, Node& n) {
    std::vector<const Menu*> now;
    for (auto& c : m.items()) now.push_back(c.get());
    // Items gone from the model are dropped first. Their pointers may be stale, so they are used
    // for comparison and lookup alone.
    for (const Menu* old : n.children)
        if (std::find(now.begin(), now.end(), old) == now.end()) forget(old);
    n.children = now;
    QList<QAction*> acts;
    for (const Menu* c : now) {
        auto it = nodes_.find(c);
        // Items already known keep their action, so adding or moving one item does not recreate
        // its neighbours.
        QAction* a = it != nodes_.end() ? it->second.action.data() : build(*c);
        if (a) acts.push_back(a);
    }
    if (!n.menu) return;
    QPointer<QMenu> menu = n.menu;
    // Window list entries are not part of `acts`, so a menu showing them fails the comparison
    // below and loses them with the rest. Their record goes too, and the next opening adds new
    // ones.
    windowListActions_.erase(menu.data());
    if (menu->actions() != acts) {
        for (QAction* a : menu->actions()) menu->removeAction(a);
        menu->addActions(acts);
    }
}

void MenuBinder::apply(const Menu& m, Node& n) {
    QAction* a = n.action;
    if (!a) return;
    a->setVisible(m.visible());
    // For a separator only visibility applies; it has no caption, shortcut or check mark to
    // update.
    if (m.isSeparator()) return;
    if (n.menu) {
        n.menu->setTitle(qs(m.caption()));
        a->setEnabled(m.enabled());
        return;
    }
    applyShortcut(a, m);
    // An item is checkable only while it is checked, so an unchecked one shows no empty box. This
    // has to come before setChecked(), which Qt ignores on an action that is not checkable.
    a->setCheckable(m.checked());
    a->setChecked(m.checked());
    a->setEnabled(m.enabled());
}

// Removes an item and everything below it. `m` serves as a key and is not followed, because the
// model may have deleted the item already.
void MenuBinder::forget(const Menu* m) {
    auto it = nodes_.find(m);
    if (it == nodes_.end()) return;
    // A copy, because erasing the entry destroys the node while its children and menu are still
    // needed.
    Node n = it->second;
    nodes_.erase(it);
    for (const Menu* c : n.children) forget(c);
    if (n.menu) {
        windowListActions_.erase(n.menu.data());
        n.menu->deleteLater();
    } else if (n.action) {
        n.action->deleteLater();
    }
}

void MenuBinder::rebuildTop() {
    std::vector<const Menu*> now;
    for (auto& m : form_.menuBar().items()) now.push_back(m.get());
    for (const Menu* old : top_)
        if (std::find(now.begin(), now.end(), old) == now.end()) forget(old);
    top_ = now;
    // Builds just the items without a node; the known ones keep their actions.
    for (const Menu* m : top_)
        if (!nodes_.count(m)) build(*m);
    // Reported even when the top list is the same, so that the peer checks again whether the bar
    // should show.
    if (onTopChanged) onTopChanged();
}

// Handles one changed item. The root rebuilds the top list, an unknown item is added through its
// parent, an item that switches between plain entry and submenu is built anew, and the rest are
// updated in place.
void MenuBinder::menuChanged(const Menu& m) {
    if (&m == &form_.menuBar()) { rebuildTop(); return; }
    auto it = nodes_.find(&m);
    const Menu* parent = m.parent();
    auto rebuildParent = [&] {
        if (!parent || parent == &form_.menuBar()) { rebuildTop(); return; }
        auto pit = nodes_.find(parent);
        if (pit == nodes_.end()) { rebuildTop(); return; }
        if (!pit->second.menu) {
            // The parent was an item and now has children: it becomes a menu.
            menuChanged(*parent);
            return;
        }
        fillChildren(*parent, pit->second);
    };
    if (it == nodes_.end()) { rebuildParent(); return; }
    const bool needsMenu = !m.items().empty() || m.windowList();
    const bool hasMenu = it->second.menu != nullptr;
    if (needsMenu != hasMenu) {
        // Qt needs a different object for the new kind, so the old one goes. This invalidates
        // `it`, and the code below looks up the parent instead.
        forget(&m);
        if (!parent || parent == &form_.menuBar()) { rebuildTop(); return; }
        auto pit = nodes_.find(parent);
        if (pit != nodes_.end()) {
            // Rebuild the parent's list: the old action of `m` is gone from it.
            pit->second.children.erase(std::remove(pit->second.children.begin(), pit->second.children.end(), &m),
                                       pit->second.children.end());
            // The item no longer has a node, so fillChildren() builds it as the new kind and puts
            // it in its place among the others.
            fillChildren(*parent, pit->second);
        }
        return;
    }
    apply(m, it->second);
    if (hasMenu) fillChildren(m, nodes_[&m]);
    // A top item's caption or visibility can decide whether the bar shows at all, so the peer is
    // told.
    if (!parent || parent == &form_.menuBar()) {
        if (onTopChanged) onTopChanged();
    }
}

void MenuBinder::choose(const Menu* m) {
    // The item may have left the model after the action was connected, so its pointer is checked
    // before it is used.
    if (!reachable(m)) return;
    QPointer<MenuBinder> self(this);
    Menu* mm = const_cast<Menu*>(m);
    userCall(form_.runtime(), [&] { mm->userChoose(); });
    // A checkable action checked itself; the model says whether it is.
    if (!self || !reachable(m)) return;
    // Looked up only now, because the program's code may have rebuilt the menus and replaced the
    // node.
    auto it = nodes_.find(m);
    if (it != nodes_.end()) apply(*m, it->second);
}

void MenuBinder::refreshWindowList(QMenu* menu) {
    // The entries of the previous opening go first, otherwise each opening would add the list once
    // more.
    for (QAction* a : windowListActions_[menu]) { menu->removeAction(a); a->deleteLater(); }
    windowListActions_[menu].clear();
    // The list may sit in the frame's own menus or in those of one of its children, so the frame
    // is found either way. A form with neither gets no list.
    MDIForm* frame = form_.isMDIForm() ? static_cast<MDIForm*>(&form_) : form_.mdiParent();
    if (!frame) return;
    std::vector<Form*> kids;
    for (Form* c : frame->children())
        if (c->loaded() && c->visible()) kids.push_back(c);
    if (kids.empty()) return;
    QList<QAction*>& extra = windowListActions_[menu];
    // The line is added only when there are entries above to set apart from the list.
    if (!menu->actions().isEmpty()) extra.push_back(menu->addSeparator());
    int i = 0;
    for (Form* c : kids) {
        ++i;
        // The first nine windows get a digit as access key, as in "&1 Caption". The tenth is plain
        // "10 Caption", since an access key is a single character.
        QString text = (i < 10 ? QStringLiteral("&%1 ").arg(i) : QStringLiteral("%1 ").arg(i)) + qs(c->caption());
        auto* a = menu->addAction(text);
        a->setCheckable(true);
        a->setChecked(frame->ActiveForm() == c);
        extra.push_back(a);
        QObject::connect(a, &QAction::triggered, this, [this, c] {
            MDIForm* fr = form_.isMDIForm() ? static_cast<MDIForm*>(&form_) : form_.mdiParent();
            if (!fr) return;
            const auto& now = fr->children();
            // The window may have gone since the menu opened. The pointer is looked for among the
            // present children before loaded() is called on it.
            if (std::find(now.begin(), now.end(), c) == now.end() || !c->loaded()) return;
            userCall(form_.runtime(), [&] { c->Activate(); });
        });
    }
}

// Builds a one-off menu that shares nothing with `nodes_`. Its actions are not connected to
// anything here; the caller finds the chosen item by looking its action up in `chosen`.
QMenu* MenuBinder::buildPopup(const Menu& m, QWidget* parent, std::map<QAction*, Menu*>& chosen) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(qs(m.fullName()));
    for (auto& c : m.items()) {
        if (!c->visible()) continue;
        if (c->isSeparator()) { menu->addSeparator(); continue; }
        if (!c->items().empty()) {
            // The same map goes down into the submenus, so one lookup covers every level. The
            // parent menu owns the submenu.
            QMenu* sub = buildPopup(*c, menu, chosen);
            sub->setTitle(qs(c->caption()));
            sub->setEnabled(c->enabled());
            menu->addMenu(sub);
            continue;
        }
        QAction* a = menu->addAction(QString());
        // Sets the caption as well as the shortcut, which is why the action is created with an
        // empty text.
        applyShortcut(a, *c);
        a->setObjectName(qs(c->fullName()));
        a->setEnabled(c->enabled());
        a->setCheckable(c->checked());
        a->setChecked(c->checked());
        // Only entries that can be chosen are recorded, so separators and submenu titles are not
        // found in the map.
        chosen[a] = c.get();
    }
    return menu;
}

} // namespace forms::qt
