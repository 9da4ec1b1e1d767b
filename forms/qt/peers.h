#pragma once
// The Qt backend's inner parts: the backend object, a form's window (FormPeerImpl), its menus
// (MenuBinder) and the base of every control's peer. Only forms/qt includes this.
#include <QEventLoop>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <map>
#include <memory>
#include <vector>
#include "forms/runtime.h"

class QMenu;
class QAction;
class QMenuBar;
class QRadioButton;
class QPixmap;
class QDropEvent;

namespace forms::qt {

class QtBackend;
class FormPeerImpl;

// ---------------------------------------------------------------------------------------------
// Menus of one form as QMenus and QActions. The actions live as long as the binder; a menu bar
// (the form's own, or the MDI frame's while this form's child is active) only shows them.
class MenuBinder : public QObject {
public:
    MenuBinder(QtBackend& be, Form& form, QWidget* menuParent);
    ~MenuBinder() override;
    // The actions of the top-level items, in order (a QMenu's menuAction for a menu title).
    QList<QAction*> topActions() const;
    bool hasMenus() const;                  // any visible top-level item
    // The model changed this item (its properties or its children).
    void menuChanged(const Menu& m);
    // Every leaf action, so a window can take their shortcuts.
    QList<QAction*> allActions() const;
    // Told when the set of top-level actions changed, so a menu bar shows the new ones.
    std::function<void()> onTopChanged;
    // Builds a pop-up QMenu for a menu's children (PopupMenu); chosen item through `chosen`.
    static QMenu* buildPopup(const Menu& m, QWidget* parent, std::map<QAction*, Menu*>& chosen);
    static QKeySequence shortcutOf(const std::string& s);

private:
    struct Node {
        QPointer<QAction> action;
        QPointer<QMenu> menu;
        std::vector<const Menu*> children;
    };
    QAction* build(const Menu& m);
    void fillChildren(const Menu& m, Node& n);
    void apply(const Menu& m, Node& n);
    void forget(const Menu* m);
    void rebuildTop();
    bool reachable(const Menu* m) const;
    void choose(const Menu* m);
    void refreshWindowList(QMenu* menu);

    QtBackend& be_;
    Form& form_;
    QPointer<QWidget> menuParent_;
    std::map<const Menu*, Node> nodes_;
    std::vector<const Menu*> top_;
    std::map<QMenu*, QList<QAction*>> windowListActions_;
};

// ---------------------------------------------------------------------------------------------
// The base of every control's peer: the widget, its place, names, common properties, and the
// user's focus, keys and drops reported back to the model.
class ControlPeerBase : public QObject, public ControlPeer {
public:
    ControlPeerBase(QtBackend& be, Control& c);
    ~ControlPeerBase() override;
    Control& control() const { return c_; }
    QWidget* widget() const { return w_; }
    // Where this container's children go (containers only); they are placed from its top-left
    // corner, as designed (an SSTab's too, over its pages).
    virtual QWidget* childArea() { return w_; }
    void changed(Prop p) override;
    void focus() override;
    // Called before the peer is dropped while its control lives on (the form unloads).
    virtual void detach() {}
    // Lets the widget go (disconnected from this peer first). The most derived peer calls it
    // first thing in its destructor, so no signal reaches a half-destroyed peer.
    void release();
    // Places the widget as designed and applies every property (after construction).
    void start(QWidget* w);
    void place();
    void updateVisible();
    // The user typed in a text control: text peers say so, so keys are handled as typing.
    virtual bool editsText() const { return false; }
    virtual bool multiLineText() const { return false; }
    // Counts model notifications, so a key handler can tell whether the model acted on a key.
    unsigned modelChanges() const { return modelChanges_; }

protected:
    virtual void update(Prop p) = 0;
    bool eventFilter(QObject* o, QEvent* e) override;
    // A key pressed in the widget: true when the model dealt with it.
    bool keyPressed(QKeyEvent* e);
    void watch(QWidget* w);                 // reports focus, keys and drops of a sub-widget too
    Runtime& rt() const;
    bool oleDragEvent(QDropEvent* de, bool drop);
    void startOLEDrag();

    QtBackend& be_;
    Control& c_;
    QPointer<QWidget> w_;
    int syncing_ = 0;                       // pushing model state: the widget's signals are echoes
    unsigned modelChanges_ = 0;
    QPoint dragStart_;
    bool dragArmed_ = false;
};

struct SyncGuard {
    explicit SyncGuard(int& n) : n_(n) { ++n_; }
    ~SyncGuard() { --n_; }
    int& n_;
};

std::unique_ptr<ControlPeer> makeControlPeer(QtBackend& be, Control& c, QWidget* parent);

// Accessibility: the name a screen reader speaks (what a sighted user reads on or beside the
// control), the tool tip as description, and the label in front as a labelled-by relation.
QString accessibleNameOf(const Control& c);
// The caption a control shows, when its kind has one (labels, buttons, frames, panels).
const std::string* captionOf(const Control& c);
// The WCAG contrast ratio of two colours (1 to 21).
double contrastRatio(const QColor& a, const QColor& b);
// The colour a control's caption takes so that it reads against what is behind it, or an
// invalid colour when its own colour reads well already.
QColor readableCaptionColor(const Control& c);
// The ink of a picture drawn in one colour (lettering such as a "B"): the average of its drawn
// pixels; invalid for a coloured icon, a picture that fills its square, or none.
QColor pictureInk(const QPixmap& pm);
// A one-ink picture whose ink does not read on `face`, in a lighter or darker ink of the same
// hue; a null pixmap when the picture reads as it is.
QPixmap readablePicture(const QPixmap& pm, const QColor& face);
// Draws the widget's caption a little smaller when it would not fit in the designed font.
void fitCaption(QWidget* w, const QFont& designed);
// An option button's widget, announced as a radio button.
QRadioButton* newOptionWidget(QWidget* parent);
const Label* labelOf(const Control& c);
void describeForAccessibility(const Control& c, QWidget* w);
// Also renames the control a label names when it is that label that changed.
void describeAfterChange(const Control& c, QWidget* w);

// Key presses: which widget got one first (installed once on the application).
void watchKeys();
// A control's peer took this key press already (the form's window leaves it alone).
bool keyTakenByControl(const QEvent* e);
// A peer that acts on a key press its widget then passes up sets this to the event, so nobody
// above acts on it again; each new key press clears it.
extern const QEvent* seenKey;

// ---------------------------------------------------------------------------------------------
// The inner area of a form: controls sit here (docked ones along its edges), and an MDI frame's
// workspace fills what they leave.
class ClientWidget : public QWidget {
public:
    ClientWidget(FormPeerImpl& peer, QWidget* parent);
    void relayout();
    QPointer<QMdiArea> mdi;
protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
private:
    FormPeerImpl& peer_;
};

class FormPeerImpl : public QObject, public FormPeer {
public:
    FormPeerImpl(QtBackend& be, Form& form);
    ~FormPeerImpl() override;
    Form& form() const { return form_; }
    void changed(FormProp p) override;
    QWidget* client() const { return client_; }
    ClientWidget* clientWidget() const { return client_; }
    QWidget* window() const;                     // the top-level window or the MDI sub-window
    QMdiSubWindow* subWindow() const { return sub_; }
    QMdiArea* mdiArea() const { return client_ ? client_->mdi.data() : nullptr; }
    MenuBinder* menus() const { return menus_.get(); }
    void show();
    void hide();
    void activate();
    void raise();                                // to the front, without the keyboard focus
    void menusChanged();                         // rebuild what the menu bar shows
    void applyGeometry();
    // The user moved or resized the window.
    void userMoved();
    void userResized();
    void userActivated();
    bool userClosing();                          // true: let the window close
    void filesDropped(const std::vector<std::string>& files);

private:
    void applyAll();
    void applyBorder();
    int menuBarHeight() const;
    void cascadeNew();

    QtBackend& be_;
    Form& form_;
    QPointer<QMainWindow> main_;
    QPointer<QMdiSubWindow> sub_;
    QPointer<ClientWidget> client_;
    std::unique_ptr<MenuBinder> menus_;
    QList<QAction*> windowShortcuts_;
    QSize pushedSize_;
    QPoint pushedPos_;
    QPoint designedPos_;                         // an MDI child's place when it loaded (twips)
    bool placed_ = false;                        // it has been shown once
};

// ---------------------------------------------------------------------------------------------
class QtBackend : public Backend {
public:
    QtBackend();
    ~QtBackend() override;
    Runtime& runtime() const { return *rt_; }
    bool attached() const { return rt_ != nullptr; }

    void attach(Runtime& r) override { rt_ = &r; }
    void formLoaded(Form& f) override;
    void controlAdded(Control& c) override;
    void menuChanged(Menu& m) override;
    void formUnloaded(Form& f) override;
    void formShown(Form& f) override;
    void formHidden(Form& f) override;
    void formActivated(Form& f) override;
    void runModal(Form& f) override;
    int messageBox(const MessageBoxRequest& r) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    bool commonDialog(CommonDialog& cd, DialogKind k) override;
    Menu* popupMenu(Form& f, Menu& m) override;
    void timerChanged(Timer& t) override;
    std::string clipboardText() override;
    void setClipboardText(const std::string& s) override;
    ScreenInfo screen() override;
    std::vector<std::string> screenFonts() override;
    int textHeight(const Font& font, const std::string& text) override;
    void focusChanged(Control* c) override;
    void mousePointerChanged(int p) override;
    void beep() override;
    void doEvents() override;
    void quit() override;

    FormPeerImpl* peerOf(const Form& f) const;
    static ControlPeerBase* peerOf(const Control& c);
    QWidget* containerWidget(Control& c);
    void ensurePeer(Control& c);
    // The window dialogs should stand over: the active form's.
    QWidget* dialogParent() const;
    // Ends `exec` when the program has ended or no visible top-level form is left.
    void checkQuit();
    int exec();
    void refreshMdi(Form& frame);

    // Set while the model hears that the user activated a window or put the focus on a
    // control: a window the program brings up meanwhile comes to the front without taking the
    // activation away (nor asking Qt again for the one the user chose).
    int userActivating = 0;

    // Drag between the program's own controls: the control being dragged.
    QPointer<QObject> dragSourcePeer;
    Control* dragSource = nullptr;

private:
    Runtime* rt_ = nullptr;
    std::map<const Form*, std::vector<QEventLoop*>> modalLoops_;
    bool execRunning_ = false;
    bool quitCheckPending_ = false;
    QObject quitContext_;
    bool overrideCursor_ = false;
};

} // namespace forms::qt
