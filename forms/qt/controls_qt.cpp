// The widgets of the standard controls. Each peer pushes the model's state to its widget
// (`update`), and reports the user's edits and clicks back through the model's user* calls.
#include <map>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QFontMetrics>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QTreeWidget>
#include <QVBoxLayout>
#include "forms/qt/peers.h"
#include "forms/qt/util.h"
#ifdef FORMS_QT_HAS_COMMANDBAR
#include "forms/qt/commandbar_view.h"
#endif

namespace forms::qt {

// Builds the Qt widget for each model control and keeps the two in step. makeControlPeer picks a
// peer by the control's dynamic type; the peer's create makes the widget, connects its signals and
// calls start, which pushes the whole state down through update. Later model changes arrive as
// changed(Prop) and go on to update, while the user's actions come up through Qt signals and run
// model calls by way of userCall. Both directions share syncing_: a push holds it through
// SyncGuard, so the signals it sets off are not taken for the user's. A model call runs program
// code that may end the peer, so handlers that go on afterwards test a QPointer first.
std::unique_ptr<ControlPeerBase> makeRichTextPeer(QtBackend& be, RichTextBox& box, QWidget* parent);
std::unique_ptr<ControlPeer> makeGridPeer(QtBackend& be, Grid& grid, QWidget* parent);

namespace {

// C is the model class and W the widget class. Both accessors cast without a check, so
// makeControlPeer must pass a control of type C, and create must hand start a widget of type W.
template <class C, class W>
class Peer : public ControlPeerBase {
public:
    Peer(QtBackend& be, C& c) : ControlPeerBase(be, c) {}
    // Once this has run w_ is null, so the release in the base destructor returns at once.
    ~Peer() override { release(); }
protected:
    C& m() const { return static_cast<C&>(c_); }
    // Null until start has stored the widget and again after release, so code in create must work
    // on its own local pointer before it calls start.
    W* w() const { return static_cast<W*>(w_.data()); }
    // A user action: runs the model call unless this is the echo of our own push.
    template <class F>
    void user(F&& fn) {
        // Callers pass a lambda that captures the model pointer rather than this, because the peer
        // may be gone before the model call returns. When syncing_ is set the call is dropped
        // silently, so code after user() runs in either case.
        if (syncing_) return;
        userCall(rt(), std::forward<F>(fn));
    }
};

QPixmap loadPicture(const std::string& path) {
    // An empty path gives a null pixmap without a file access. Qt also gives a null pixmap for a
    // file it cannot read, so callers need only one isNull test for both.
    if (path.empty()) return {};
    QPixmap pm(qs(path));
    return pm;
}

Qt::Alignment alignmentOf(int a) {
    // Gives the horizontal part only; callers add the vertical flag themselves. A value other than
    // 1 or 2 counts as left.
    switch (a) {
    case 1: return Qt::AlignRight;
    case 2: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

// ---------------------------------------------------------------------------------------------
class LabelPeer : public Peer<Label, QLabel> {
public:
    using Peer::Peer;
    void create(QWidget* parent) {
        auto* l = new QLabel(parent);
        // QLabel would otherwise guess at rich text, and a caption holding something like <b>
        // would lose those characters and change its look.
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        start(l);
    }
protected:
    void update(Prop p) override {
        switch (p) {
        // A QLabel without a buddy draws an ampersand as it stands, so the access-key mark must
        // not reach it.
        case Prop::Caption: w()->setText(stripMnemonic(qs(m().caption()))); break;
        case Prop::Other:
            w()->setAlignment(alignmentOf(m().alignment()) | Qt::AlignTop);
            w()->setFrameStyle(m().borderStyle() ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
            break;
        // The default face colour is the container's: paint only a colour of the label's own.
        case Prop::Colors: w()->setAutoFillBackground(!m().backStyleTransparent() && !isSystemColor(m().backColor())); break;
        default: break;
        }
    }
};

// ---------------------------------------------------------------------------------------------
// Single-line boxes are QLineEdits (no line breaks: every byte of CR LF is a character); multi-line
// boxes are QPlainTextEdits, where a line break is one position.
class TextBoxPeer : public Peer<TextBox, QWidget> {
public:
    using Peer::Peer;
    void create(QWidget* parent) {
        // Read once, before the widget is made, and fixed from then on. Every cast of w_ in this
        // class relies on it: true means a QPlainTextEdit, false a QLineEdit. It must be set
        // before start, which already pushes text and selection.
        multi_ = m().multiLine();
        if (multi_) {
            auto* e = new QPlainTextEdit(parent);
            e->document()->setUndoRedoEnabled(false);
            QObject::connect(e, &QPlainTextEdit::textChanged, this, [this] { userEdited(); });
            QObject::connect(e, &QPlainTextEdit::cursorPositionChanged, this, [this] { userSelected(); });
            QObject::connect(e, &QPlainTextEdit::selectionChanged, this, [this] { userSelected(); });
            // start pushes under a SyncGuard, so the signals connected above stay quiet while the
            // first text and caret are filled in.
            start(e);
        } else {
            auto* e = new QLineEdit(parent);
            // textChanged, not textEdited: a text set through assistive technology is an edit too.
            QObject::connect(e, &QLineEdit::textChanged, this, [this] { userEdited(); });
            QObject::connect(e, &QLineEdit::cursorPositionChanged, this, [this] { userSelected(); });
            QObject::connect(e, &QLineEdit::selectionChanged, this, [this] { userSelected(); });
            start(e);
        }
    }
    bool editsText() const override { return true; }
    bool multiLineText() const override { return multi_; }
protected:
    QString viewText() const {
        // selectedText marks a line break with the single character U+2029, where toPlainText
        // would give a newline. The result is compared directly with what toView returns, so both
        // have to use the same form or each comparison would report an edit.
        if (multi_) {
            QTextCursor c(static_cast<QPlainTextEdit*>(w_.data())->document());
            c.select(QTextCursor::Document);
            return c.selectedText();
        }
        return static_cast<QLineEdit*>(w_.data())->text();
    }
    void pushText() {
        SyncGuard g(syncing_);
        QString t = toView(m().text(), multi_);
        // Setting the text throws the caret and selection away and, in a multi-line box, the
        // scroll position too. It is therefore written only when it differs; the selection is
        // pushed afterwards in both cases.
        if (viewText() != t) {
            if (multi_) static_cast<QPlainTextEdit*>(w_.data())->setPlainText(t);
            else static_cast<QLineEdit*>(w_.data())->setText(t);
        }
        pushSelection();
    }
    void pushSelection() {
        SyncGuard g(syncing_);
        const std::string& t = m().text();
        // The model counts bytes and the widget counts its own text units, so both ends are
        // converted. For "ab", CR LF, "cd" with selStart 4 and selLength 2, a multi-line box gets
        // s = 3 and e = 5, as its line break is one position; a single-line box gets 4 and 6.
        int s = static_cast<int>(unitsOf(t, 0, m().selStart(), multi_));
        int e = s + static_cast<int>(unitsOf(t, m().selStart(), m().selStart() + m().selLength(), multi_));
        if (multi_) {
            auto* ed = static_cast<QPlainTextEdit*>(w_.data());
            QTextCursor c = ed->textCursor();
            // The ends are compared without regard to direction. A selection the user dragged
            // backwards has its anchor after its position; setting it again would move the caret
            // to the other end in the middle of the drag.
            if (std::min(c.anchor(), c.position()) == s && std::max(c.anchor(), c.position()) == e) return;
            c.setPosition(s);
            c.setPosition(e, QTextCursor::KeepAnchor);
            ed->setTextCursor(c);
        } else {
            auto* ed = static_cast<QLineEdit*>(w_.data());
            // QLineEdit reports -1 as selection start when nothing is selected, so the caret
            // position then stands for both ends.
            int a = ed->hasSelectedText() ? ed->selectionStart() : ed->cursorPosition();
            int b = ed->hasSelectedText() ? ed->selectionEnd() : ed->cursorPosition();
            if (a == s && b == e) return;
            if (e > s) ed->setSelection(s, e - s);
            else ed->setCursorPosition(s);
        }
    }
    void userEdited() {
        if (syncing_) return;
        // The widget does not say what was typed, so the edit is worked out by comparing the
        // model's text, still the old one, with the widget's. "cat" turned into "cart" comes out
        // as an insertion of "r" at position 2 with nothing removed.
        TextDiff d = diffText(m().text(), viewText(), multi_);
        // QPlainTextEdit also emits textChanged when only formatting changed; there is nothing to
        // report then.
        if (!d.any) return;
        QPointer<ControlPeerBase> self(this);
        TextBox* box = &m();
        userCall(rt(), [&] { box->userReplace(d.pos, d.removed, d.inserted); });
        // A locked box or a maximum length keeps the model's text: show it.
        if (self && viewText() != toView(m().text(), multi_)) pushText();
    }
    void userSelected() {
        if (syncing_) return;
        const std::string& t = m().text();
        // The caret signal can come before textChanged, while the widget holds the new text and
        // the model the old. Converting widget positions against the old text would give wrong
        // byte offsets, so this waits; the texts agree again once the edit has gone through.
        if (viewText() != toView(t, multi_)) return;     // an edit is on its way
        int a, b;
        if (multi_) {
            QTextCursor c = static_cast<QPlainTextEdit*>(w_.data())->textCursor();
            a = std::min(c.anchor(), c.position());
            b = std::max(c.anchor(), c.position());
        } else {
            auto* ed = static_cast<QLineEdit*>(w_.data());
            a = ed->hasSelectedText() ? ed->selectionStart() : ed->cursorPosition();
            b = ed->hasSelectedText() ? ed->selectionEnd() : ed->cursorPosition();
        }
        // bytesForUnits is used as giving a byte offset into t, not a count: e is found by walking
        // on from s, and the length is e - s.
        std::size_t s = bytesForUnits(t, 0, static_cast<std::size_t>(a), multi_);
        std::size_t e = bytesForUnits(t, s, static_cast<std::size_t>(b - a), multi_);
        // One caret move can emit both cursorPositionChanged and selectionChanged. The second
        // finds the model up to date and stops here, so the program hears of the move once.
        if (s == m().selStart() && e - s == m().selLength()) return;
        TextBox* box = &m();
        userCall(rt(), [&] { box->userSelect(s, e - s); });
    }
    void update(Prop p) override {
        switch (p) {
        case Prop::Text: pushText(); break;
        case Prop::Selection: pushSelection(); break;
        case Prop::Locked:
            if (multi_) static_cast<QPlainTextEdit*>(w_.data())->setReadOnly(m().locked());
            else static_cast<QLineEdit*>(w_.data())->setReadOnly(m().locked());
            break;
        case Prop::Other:
            if (multi_) {
                auto* ed = static_cast<QPlainTextEdit*>(w_.data());
                // Bit 1 is the horizontal bar and bit 2 the vertical, so 3 allows both. A bar that
                // is allowed still shows only when the text needs it.
                int s = m().scrollBars();
                ed->setHorizontalScrollBarPolicy((s & 1) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
                ed->setVerticalScrollBarPolicy((s & 2) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
                // Without a horizontal scroll bar the lines wrap at the box's width.
                ed->setLineWrapMode((s & 1) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
                ed->setFrameStyle(m().borderStyle() ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame);
            } else {
                auto* ed = static_cast<QLineEdit*>(w_.data());
                ed->setEchoMode(m().passwordChar().empty() ? QLineEdit::Normal : QLineEdit::Password);
                ed->setAlignment(alignmentOf(m().alignment()) | Qt::AlignVCenter);
                ed->setFrame(m().borderStyle() != 0);
                // A maxLength of 0 means no limit in the model, while QLineEdit would take 0 as
                // room for no characters; 32767 is Qt's own default. start pushes Other before
                // Text, so the limit is in place before the first text arrives.
                ed->setMaxLength(m().maxLength() > 0 ? m().maxLength() : 32767);
            }
            break;
        default: break;
        }
    }
private:
    bool multi_ = false;
};

// ---------------------------------------------------------------------------------------------
class ButtonPeer : public Peer<CommandButton, QPushButton> {
public:
    using Peer::Peer;
    void create(QWidget* parent) {
        auto* b = new QPushButton(parent);
        // In a QDialog, Qt makes push buttons auto-default, and the focused one then takes over
        // Enter. With that off, only the model's isDefault, pushed below, makes a button the
        // default.
        b->setAutoDefault(false);
        QObject::connect(b, &QPushButton::clicked, this, [this] { CommandButton* c = &m(); user([c] { c->userClick(); }); });
        start(b);
    }
protected:
    void update(Prop p) override {
        switch (p) {
        case Prop::Caption: w()->setText(qs(m().caption())); break;
        case Prop::Picture:
        // The mended picture depends on the button's face colour, so a colour change has to build
        // the icon again. changed() sets the widget's palette before it calls update, so
        // showPicture reads the new face.
        case Prop::Colors: showPicture(); break;
        case Prop::Other: w()->setDefault(m().isDefault()); break;
        default: break;
        }
    }
    // Lettering drawn for a light face stays readable on the palette's face; the disabled look
    // is Qt's, greyed from the picture shown.
    void showPicture() {
        QPixmap pm = loadPicture(m().picture());
        // Mending applies only where the picture is the whole message and the face is the
        // palette's: no caption and no back colour of the button's own. readablePicture returns a
        // null pixmap when nothing needs mending, and the picture then stays as loaded.
        if (!pm.isNull() && m().caption().empty() && isSystemColor(m().backColor()))
            if (QPixmap mended = readablePicture(pm, w()->palette().color(QPalette::Button)); !mended.isNull()) pm = mended;
        w()->setIcon(pm.isNull() ? QIcon() : QIcon(pm));
        // Without this Qt would fit the picture to the style's default icon size, shrinking larger
        // ones.
        if (!pm.isNull()) w()->setIconSize(pm.size());
    }
};

class CheckPeer : public Peer<CheckBox, QCheckBox> {
public:
    using Peer::Peer;
    void create(QWidget* parent) {
        auto* b = new QCheckBox(parent);
        // Lets the box show the model's value 2, but it also makes a click step through three
        // states. From 0, Qt first goes to PartiallyChecked, which viewValue reads as 2; that
        // differs from the model's 0, so userClick runs, and pushValue then shows the value the
        // model settled on.
        b->setTristate(true);
        // Any change of the box that the model did not make is the user's click: the mouse, the
        // keyboard, or an assistive technology toggling it.
        QObject::connect(b, &QCheckBox::stateChanged, this, [this](int) {
            if (syncing_ || viewValue() == m().value()) return;
            QPointer<ControlPeerBase> self(this);
            CheckBox* c = &m();
            user([c] { c->userClick(); });
            if (self) pushValue();
        });
        start(b);
    }
protected:
    int viewValue() const {
        Qt::CheckState s = w()->checkState();
        // The model's numbers are not Qt's: 1 is checked and 2 partly checked here, while in
        // Qt::CheckState it is the other way round. A plain cast would swap them.
        return s == Qt::Checked ? 1 : s == Qt::PartiallyChecked ? 2 : 0;
    }
    void pushValue() {
        SyncGuard g(syncing_);
        int v = m().value();
        w()->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    }
    void update(Prop p) override {
        if (p == Prop::Caption) w()->setText(qs(m().caption()));
        if (p == Prop::Value) pushValue();
    }
};

// A check box or option button at least two lines high wraps its caption at blanks to its width,
// as the designed forms expect.
template <class W>
void setWrappedCaption(W* b, const Control& c, const std::string& caption) {
    // Breaks are put in as newlines, because these buttons do not wrap their text themselves. The
    // measure uses the widget's current font and the model's size, so the text has to be worked
    // out again from the unbroken caption whenever either changes.
    const QString text = qs(caption);
    const QFontMetrics fm(b->font());
    // The width left for text: a control 100 pixels wide with a 13-pixel indicator leaves 100 - 13
    // - 8 = 79.
    const int room = px(c.width()) - b->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) - 8;
    // The caption stays as written if the control is lower than two lines, has no room for text,
    // or already fits on one line.
    if (px(c.height()) < 2 * fm.height() || room <= 0 || fm.horizontalAdvance(text) <= room) {
        b->setText(text);
        return;
    }
    QString out, line;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // A line is closed when the next word would run past the room. With 79 pixels of room, a
        // 50-pixel word, a 4-pixel blank and a 40-pixel word make 94, so the second word starts a
        // new line. The isEmpty test gives a word wider than the room a line of its own, without
        // an empty line before it.
        if (!line.isEmpty() && fm.horizontalAdvance(longer) > room) {
            out += line + QLatin1Char('\n');
            line = word;
        } else {
            line = longer;
        }
    }
    // The last line is still in line and not yet in out; adding it here leaves no newline at the
    // end.
    b->setText(out + line);
}

class OptionPeer : public Peer<OptionButton, QRadioButton> {
public:
    using Peer::Peer;
    void create(QWidget* parent) {
        // The model keeps one choice per container.
        QRadioButton* b = newOptionWidget(parent);
        // As with check boxes, every change the model did not make is a click.
        QObject::connect(b, &QRadioButton::toggled, this, [this](bool on) {
            // toggled also reports a button going off. A state equal to the model's is no news;
            // otherwise the model decides, and pushValue puts the widget back if the model did not
            // follow it.
            if (syncing_ || on == m().value()) return;
            QPointer<ControlPeerBase> self(this);
            OptionButton* c = &m();
            user([c] { c->userClick(); });
            if (self) pushValue();
        });
        start(b);
    }
protected:
    void pushValue() {
        SyncGuard g(syncing_);
        w()->setChecked(m().value());
    }
    void update(Prop p) override {
        // The line breaks depend on the width, the height and the font as well as the words, so
        // all three properties lead to a new wrapping.
        if (p == Prop::Caption || p == Prop::Bounds || p == Prop::Font) setWrappedCaption(w(), m(), m().caption());
        if (p == Prop::Value) pushValue();
    }
};

// ---------------------------------------------------------------------------------------------
// Containers.
class FramePeer : public Peer<Frame, QGroupBox> {
public:
    using Peer::Peer;
    void create(QWidget* parent) { start(new QGroupBox(parent)); }
protected:
    void update(Prop p) override {
        if (p == Prop::Caption) w()->setTitle(qs(m().caption()));
        // Without a back colour of its own the frame paints no background, and what its parent
        // paints shows through.
        if (p == Prop::Colors) w()->setAutoFillBackground(!isSystemColor(m().backColor()));
    }
};

// A frame that draws its own caption. Both fields are plain data that Qt does not watch, so
// whoever changes them must call the widget's update() for the change to show.
class PanelWidget : public QFrame {
public:
    explicit PanelWidget(QWidget* parent) : QFrame(parent) { setAutoFillBackground(true); }
    QString caption;
    Qt::Alignment align = Qt::AlignCenter;
protected:
    void paintEvent(QPaintEvent* e) override {
        QFrame::paintEvent(e);
        if (caption.isEmpty()) return;
        QPainter p(this);
        // changed() has already replaced this role by a readable colour where the caption would
        // not stand out, so painting must take it from the palette and not from the model's
        // foreColor.
        p.setPen(palette().color(QPalette::WindowText));
        // The text keeps 3 pixels clear of the frame on the left and right, wraps at words and is
        // centred vertically.
        p.drawText(contentsRect().adjusted(3, 0, -3, 0), static_cast<int>(align | Qt::AlignVCenter) | Qt::TextWordWrap, caption);
    }
};

class PanelPeer : public Peer<Panel, PanelWidget> {
public:
    using Peer::Peer;
    void create(QWidget* parent) { start(new PanelWidget(parent)); }
protected:
    void update(Prop p) override {
        switch (p) {
        case Prop::Caption: w()->caption = stripMnemonic(qs(m().caption())); w()->update(); break;
        case Prop::Other: {
            // Two bevels are shown as one Qt frame. The outer bevel sets the direction, the inner
            // one only when there is no outer, and each adds one to the line width. Outer 2 with
            // inner 1 gives a raised panel of width 2; outer 0 with inner 1 gives a sunken one of
            // width 1.
            int outer = m().bevelOuter(), inner = m().bevelInner();
            int shape = outer || inner ? QFrame::Panel : QFrame::NoFrame;
            int shadow = (outer == 1 || (!outer && inner == 1)) ? QFrame::Sunken : QFrame::Raised;
            w()->setFrameStyle(shape | shadow);
            w()->setLineWidth((outer ? 1 : 0) + (inner ? 1 : 0));
            w()->align = alignmentOf(m().alignment());
            w()->update();
            break;
        }
        case Prop::Bounds:
            break;
        default: break;
        }
    }
};

// Paints from copies of the model's picture, strokes and printed lines, so a repaint needs no call
// into the model. The order matters: picture first, strokes over it, text on top.
class PictureWidget : public QFrame {
public:
    explicit PictureWidget(QWidget* parent) : QFrame(parent) { setAutoFillBackground(true); }
    QPixmap picture;
    QStringList lines;
    std::vector<PictureBox::Stroke> strokes;
protected:
    void paintEvent(QPaintEvent* e) override {
        QFrame::paintEvent(e);
        QPainter p(this);
        QRect r = contentsRect();
        if (!picture.isNull()) p.drawPixmap(r.topLeft(), picture);
        for (const PictureBox::Stroke& s : strokes) {
            p.setPen(toQColor(s.color));
            // Stroke coordinates count from the corner inside the border, so the drawing moves
            // with the frame width instead of running under it.
            p.drawLine(r.left() + s.x1, r.top() + s.y1, r.left() + s.x2, r.top() + s.y2);
        }
        if (lines.isEmpty()) return;
        p.setPen(palette().color(QPalette::WindowText));
        QFontMetrics fm(font());
        // drawText takes the baseline, not the top of the text. With the contents starting at 1,
        // an ascent of 12 and a line height of 15, the baselines fall at 13, 28 and 43. Lines are
        // not wrapped.
        int y = r.top() + fm.ascent();
        for (const QString& l : lines) {
            p.drawText(r.left(), y, l);
            y += fm.height();
        }
    }
};

class PicturePeer : public Peer<PictureBox, PictureWidget> {
public:
    using Peer::Peer;
    void create(QWidget* parent) { start(new PictureWidget(parent)); }
protected:
    void update(Prop p) override {
        switch (p) {
        // One property stands for all three kinds of content, so a new stroke or printed line also
        // loads the picture file again and copies everything afresh.
        case Prop::Picture: {
            w()->picture = loadPicture(m().picture());
            w()->lines.clear();
            for (auto& l : m().printed()) w()->lines.push_back(qs(l));
            w()->strokes = m().strokes();
            w()->update();
            break;
        }
        case Prop::Other:
            w()->setFrameStyle(m().borderStyle() ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame);
            break;
        default: break;
        }
    }
};

class ImagePeer : public Peer<Image, QLabel> {
public:
    using Peer::Peer;
    void create(QWidget* parent) {
        auto* l = new QLabel(parent);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        start(l);
    }
protected:
    void update(Prop p) override {
        if (p != Prop::Picture) return;
        // A null pixmap, from an empty path or an unreadable file, leaves the label blank. The
        // stretch setting is taken over here too: with it the picture fills the label, without it
        // the picture keeps its size at the top left.
        w()->setPixmap(loadPicture(m().picture()));
        w()->setScaledContents(m().stretch());
    }
};

// ---------------------------------------------------------------------------------------------
// Lists. A press on an item is a click even when it is the chosen one already; the press that
// changes the choice clicks once.

// The rows a multi-select list widget shows selected, as last pushed: a change that leaves the
// rows as shown costs a comparison, and a change goes to the widget as one selection of runs of
// rows (row by row, the widget compares its whole selection again for each row). Forgotten when
// the user or a new list changes the rows.
struct ShownSelection {
    // rows holds 1 for each selected row and means something only while valid is true. Code that
    // lets the widget's selection change by any way other than push must call forget or cleared,
    // or a later push may skip a needed change.
    std::vector<char> rows;
    bool valid = false;
    void forget() { valid = false; }
    // For use right after the list was refilled: new items start unselected, so n zeros are
    // correct without asking each item.
    void cleared(int n) { rows.assign(static_cast<std::size_t>(n), 0); valid = true; }
    template <class List> void push(QListWidget* w, const List& m, int n) {
        // With no usable record the state is read from the widget itself. n must not exceed the
        // widget's row count, since item(i) is used without a null test; callers pass the smaller
        // of the widget's and the model's counts.
        if (!valid || rows.size() != static_cast<std::size_t>(n)) {
            rows.resize(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i) rows[static_cast<std::size_t>(i)] = w->item(i)->isSelected();
            valid = true;
        }
        bool same = true;
        for (int i = 0; i < n; ++i) {
            const char want = m.selected(i) ? 1 : 0;
            if (rows[static_cast<std::size_t>(i)] != want) same = false;
            rows[static_cast<std::size_t>(i)] = want;
        }
        if (same) return;
        QItemSelection sel;
        QAbstractItemModel* model = w->model();
        // Gathers neighbouring selected rows into one range each. With rows 1, 2, 3 and 5 selected
        // out of 7, i stops at 1, j runs to 3 and gives the range 1 to 3; i goes on at 4 and finds
        // 5 to 5.
        for (int i = 0; i < n;) {
            if (!rows[static_cast<std::size_t>(i)]) { ++i; continue; }
            int j = i;
            while (j + 1 < n && rows[static_cast<std::size_t>(j + 1)]) ++j;
            sel.select(model->index(i, 0), model->index(j, 0));
            i = j + 1;
        }
        // Replaces the whole selection, so rows missing from sel are deselected; an empty sel
        // clears the list.
        w->selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
    }
};

class ListBoxPeer : public Peer<ListBox, QListWidget> {
public:
    using Peer::Peer;
    void create(QWidget* parent) {
        auto* l = new QListWidget(parent);
        l->setUniformItemSizes(true);
        const int ms = m().multiSelect();
        l->setSelectionMode(ms == 0 ? QAbstractItemView::SingleSelection
                            : ms == 1 ? QAbstractItemView::MultiSelection : QAbstractItemView::ExtendedSelection);
        QObject::connect(l, &QListWidget::currentRowChanged, this, [this](int row) {
            // Reports a new choice by mouse or keyboard in a single-select list. Multi-select
            // lists report through itemSelectionChanged instead, since there the current row is
            // only where the focus stands.
            if (syncing_ || m().multiSelect() != 0 || row < 0 || row == m().listIndex()) return;
            // Qt changes the current row first and then emits itemPressed for the same press.
            // Pressing row 3 while 1 is chosen sets 3 here and calls userSelect; the press handler
            // then sees 3 and stays quiet. It is set before the model call, after which the peer
            // may be gone.
            justChosen_ = row;
            // A choice made by keyboard has no press to use the mark up. Clearing it on return to
            // the event loop lets a later press on that row count as a click.
            QTimer::singleShot(0, this, [this] { justChosen_ = -1; });
            ListBox* c = &m();
            user([c, row] { c->userSelect(row); });
        });
        QObject::connect(l, &QListWidget::itemPressed, this, [this](QListWidgetItem* it) {
            int row = w()->row(it);
            if (syncing_ || m().multiSelect() != 0) return;
            if (row == justChosen_) { justChosen_ = -1; return; }
            ListBox* c = &m();
            user([c, row] { c->userSelect(row); });
        });
        QObject::connect(l, &QListWidget::itemSelectionChanged, this, [this] {
            if (syncing_ || m().multiSelect() == 0) return;
            shown_.forget();
            QPointer<ControlPeerBase> self(this);
            // The rows the user changed, taken before any goes to the model: the model's answer
            // to the first is pushed back to the widget and would hide the others.
            std::vector<int> changed;
            // Stops at the end of the shorter list, so neither the widget's item(i) nor the
            // model's selected(i) is asked for a row it lacks.
            for (int i = 0; i < w()->count() && i < m().listCount(); ++i)
                if (w()->item(i)->isSelected() != m().selected(i)) changed.push_back(i);
            for (int i : changed) {
                if (!self) break;
                ListBox* c = &m();
                userCall(rt(), [c, i] { c->userSelect(i, true); });
            }
            if (self) pushSelection();
        });
        QObject::connect(l, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
            ListBox* c = &m();
            user([c] { c->userDblClick(); });
        });
        // The row at the top follows the user's scrolling (TopIndex tells where a click landed).
        QObject::connect(l->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
            if (syncing_) return;
            // indexAt gives row -1 when no item lies at that point, as in an empty list; max turns
            // it into 0.
            const int top = std::max(0, w()->indexAt(QPoint(1, 1)).row());
            if (top != m().topIndex()) {
                // Here the guard covers a call to the model: if setTopIndex pushes back to the
                // widget, the scrolling and selecting this causes is not reported as the user's.
                SyncGuard g(syncing_);
                m().setTopIndex(top);
            }
        });
        start(l);
    }
protected:
    void pushItems() {
        SyncGuard g(syncing_);
        QStringList items;
        for (auto& s : m().items()) items.push_back(qs(s));
        w()->clear();
        w()->addItems(items);
        // Must follow addItems and come before pushSelection, which compares against this record;
        // the old rows would describe items that no longer exist.
        shown_.cleared(w()->count());
        pushSelection();
    }
    void pushSelection() {
        SyncGuard g(syncing_);
        const int n = std::min(w()->count(), m().listCount());
        if (m().multiSelect() == 0) {
            int i = m().listIndex();
            // A single-select list shows its choice as the current row. An index outside the rows
            // means no choice, and both the selection and the current row are cleared, so that
            // choosing any row afterwards counts as a change.
            if (i >= 0 && i < n) w()->setCurrentRow(i);
            else { w()->clearSelection(); w()->setCurrentRow(-1); }
        } else {
            shown_.push(w(), m(), n);
            if (m().listIndex() >= 0 && m().listIndex() < n)
                w()->setCurrentRow(m().listIndex(), QItemSelectionModel::NoUpdate);
        }
        if (m().topIndex() > 0 && m().topIndex() < n)
            w()->scrollToItem(w()->item(m().topIndex()), QAbstractItemView::PositionAtTop);
    }
    void update(Prop p) override {
        if (p == Prop::List) pushItems();
        if (p == Prop::ListIndex) pushSelection();
    }
private:
    int justChosen_ = -1;
    ShownSelection shown_;
};

// The file list: one file name per row, chosen as a list box's items are.
class FileListPeer : public Peer<FileListBox, QListWidget> {
public:
    using Peer::Peer;
    void create(QWidget* parent) {
        auto* l = new QListWidget(parent);
        l->setUniformItemSizes(true);
        const int ms = m().multiSelect();
        l->setSelectionMode(ms == 0 ? QAbstractItemView::SingleSelection
                            : ms == 1 ? QAbstractItemView::MultiSelection : QAbstractItemView::ExtendedSelection);
        // Unlike the plain list box, each mouse press goes to the model from here, whether or not
        // it changes the row, with Ctrl passed on as adding to the selection. By then the widget
        // has altered its own rows, so the record is forgotten and the model's answer is written
        // over them.
        QObject::connect(l, &QListWidget::itemPressed, this, [this](QListWidgetItem* it) {
            if (syncing_) return;
            int row = w()->row(it);
            bool add = QApplication::keyboardModifiers() & Qt::ControlModifier;
            QPointer<ControlPeerBase> self(this);
            shown_.forget();
            FileListBox* c = &m();
            user([c, row, add] { c->userSelect(row, add); });
            if (self) pushSelection();
        });
        QObject::connect(l, &QListWidget::currentRowChanged, this, [this](int row) {
            // Only row changes without a mouse button down are reported here, which covers the
            // keyboard. A press changes the row too, but itemPressed reports that one, and the
            // program would otherwise get two clicks.
            if (syncing_ || row < 0 || row == m().listIndex() || QApplication::mouseButtons() != Qt::NoButton) return;
            FileListBox* c = &m();
            user([c, row] { c->userSelect(row); });
        });
        QObject::connect(l, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
            FileListBox* c = &m();
            user([c] { c->userDblClick(); });
        });
        start(l);
    }
protected:
    void pushSelection() {
        SyncGuard g(syncing_);
        const int n = std::min(w()->count(), m().listCount());
        if (m().multiSelect() == 0) {
            int i = m().listIndex();
            if (i >= 0 && i < n) w()->setCurrentRow(i);
            else { w()->clearSelection(); w()->setCurrentRow(-1); }
        } else {
            shown_.push(w(), m(), n);
        }
    }
    void update(Prop p) override {
        if (p == Prop::List) {
            SyncGuard g(syncing_);
            w()->clear();
            QStringList items;
            for (auto& s : m().items()) items.push_back(qs(s));
            w()->addItems(items);
            shown_.cleared(w()->count());
            pushSelection();
        }
        if (p == Prop::ListIndex) pushSelection();
    }
private:
    ShownSelection shown_;
};

// The folder list: the folders from the root down to the current one, then its sub-folders
// indented below it. Row r is the model's index r - (number of parents).
class DirListPeer : public Peer<DirListBox, QListWidget> {
public:
    using Peer::Peer;
    void create(QWidget* parent) {
        auto* l = new QListWidget(parent);
        QObject::connect(l, &QListWidget::currentRowChanged, this, [this](int row) {
            if (syncing_ || row < 0) return;
            // Parents have negative indexes and sub-folders count from 0. With parents_ = 3, row 0
            // is index -3, row 2 is -1 and row 3 is 0, the first sub-folder.
            int index = row - parents_;
            if (index == m().listIndex()) return;
            DirListBox* c = &m();
            user([c, index] { c->setListIndex(index); });
        });
        QObject::connect(l, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
            DirListBox* c = &m();
            user([c] { c->userDblClick(); });
        });
        start(l);
    }
protected:
    void update(Prop p) override {
        if (p == Prop::List) {
            SyncGuard g(syncing_);
            w()->clear();
            // Counts the model's entries at -1, -2 and so on up to the first empty one. The count
            // must be settled before rows are added, since it gives both the indentation and the
            // offset between rows and indexes.
            parents_ = 0;
            while (!m().list(-parents_ - 1).empty()) ++parents_;
            QStyle* st = w()->style();
            for (int k = parents_; k >= 1; --k) {
                QString path = qs(m().list(-k));
                // The root path has no file name, so QFileInfo would give an empty row for it; it
                // is shown as the path itself.
                QString name = path == QLatin1String("/") ? path : QFileInfo(path).fileName();
                auto* it = new QListWidgetItem(st->standardIcon(QStyle::SP_DirOpenIcon),
                                               QString(2 * (parents_ - k), QLatin1Char(' ')) + name);
                w()->addItem(it);
            }
            // Sub-folders stand one step deeper than the last parent. With three parents, those
            // are indented by 0, 2 and 4 blanks and each sub-folder by 6.
            for (int i = 0; i < m().listCount(); ++i) {
                QString name = QFileInfo(qs(m().list(i))).fileName();
                w()->addItem(new QListWidgetItem(st->standardIcon(QStyle::SP_DirClosedIcon),
                                                 QString(2 * parents_, QLatin1Char(' ')) + name));
            }
        }
        if (p == Prop::List || p == Prop::ListIndex) {
            SyncGuard g(syncing_);
            // Turns the model's index back into a row: with three parents, index -1 selects row 2,
            // the current folder.
            int row = m().listIndex() + parents_;
            if (row >= 0 && row < w()->count()) w()->setCurrentRow(row);
        }
    }
private:
    int parents_ = 0;
};

class DrivePeer : public Peer<DriveListBox, QComboBox> {
public:
    using Peer::Peer;
    void create(QWidget* parent) {
        auto* b = new QComboBox(parent);
        QObject::connect(b, &QComboBox::activated, this, [this](int i) {
            // activated is emitted for the user's choices only, but also when the same entry is
            // picked again, which is no change.
            if (i == m().listIndex()) return;
            QPointer<ControlPeerBase> self(this);
            DriveListBox* c = &m();
            user([c, i] { c->setListIndex(i); });
            // Shows the model's index again, so that the box does not keep an entry the model did
            // not take.
            if (self) update(Prop::ListIndex);
        });
        start(b);
    }
protected:
    void update(Prop p) override {
        SyncGuard g(syncing_);
        if (p == Prop::List) {
            w()->clear();
            for (auto& s : m().items()) w()->addItem(qs(s));
        }
        // Has to come after the filling: clear drops the index, and Qt makes the first item added
        // to an empty box the current one.
        if (p == Prop::List || p == Prop::ListIndex) w()->setCurrentIndex(m().listIndex());
    }
};

// ---------------------------------------------------------------------------------------------
// Combo boxes: 0 drop-down (editable), 1 simple (an edit over a list that is always open),
// 2 drop-down list (choices only).
class ComboWidget : public QComboBox {
public:
    explicit ComboWidget(QWidget* parent) : QComboBox(parent) {}
    std::function<void()> onDropDown;
    void showPopup() override {
        // The program's handler runs before the list opens, so entries it adds are there when the
        // list shows. That handler may also do away with this widget, hence the test before the
        // base call.
        QPointer<ComboWidget> self(this);
        if (onDropDown) onDropDown();
        if (self) QComboBox::showPopup();
    }
};

class ComboPeer : public Peer<ComboBox, QWidget> {
public:
    using Peer::Peer;
    void create(QWidget* parent) {
        // Fixed when the widget is made. Style 1 has both edit_ and list_, style 0 only edit_, and
        // style 2 neither; the methods below tell the styles apart by which pointer is set.
        style_ = m().style();
        if (style_ == 1) {
            auto* box = new QWidget(parent);
            auto* lay = new QVBoxLayout(box);
            lay->setContentsMargins(0, 0, 0, 0);
            lay->setSpacing(0);
            edit_ = new QLineEdit(box);
            list_ = new QListWidget(box);
            lay->addWidget(edit_);
            lay->addWidget(list_);
            // Focus given to the holder goes on to the edit; ControlPeerBase::focus looks for this
            // proxy too.
            box->setFocusProxy(edit_);
            QObject::connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { chosen(row); });
            // start watches only the holder, but keys and mouse presses reach the inner widgets
            // first, and a key is acted on only by its first receiver. Without filters of their
            // own the control's key and mouse events would be missed.
            watch(edit_);
            watch(list_);
            start(box);
        } else {
            auto* b = new ComboWidget(parent);
            b->setEditable(style_ == 0);
            // Enter in the edit would otherwise add the typed text to the widget's list, which
            // would then no longer match the model's.
            b->setInsertPolicy(QComboBox::NoInsert);
            b->setMaxVisibleItems(12);
            if (style_ == 0) {
                // The line edit exists only once the box is editable, so this must follow
                // setEditable. The completer is taken off because it would change the text being
                // typed by itself.
                edit_ = b->lineEdit();
                b->setCompleter(nullptr);
                watch(edit_);
            }
            b->onDropDown = [this] { ComboBox* c = &m(); user([c] { c->onDropDown(); }); };
            QObject::connect(b, &QComboBox::activated, this, [this](int i) { chosen(i); });
            start(b);
        }
        if (edit_) {
            // textEdited leaves out text set by code. When an entry is chosen Qt writes its text
            // into the edit; that is reported as a choice by chosen and must not arrive as typing
            // as well.
            QObject::connect(edit_, &QLineEdit::textEdited, this, [this] { edited(); });
            QObject::connect(edit_, &QLineEdit::cursorPositionChanged, this, [this] { selected(); });
            QObject::connect(edit_, &QLineEdit::selectionChanged, this, [this] { selected(); });
        }
    }
    bool editsText() const override { return style_ != 2; }
protected:
    // Null for style 1, whose outer widget is a plain QWidget.
    QComboBox* combo() const { return qobject_cast<QComboBox*>(w_.data()); }
    void chosen(int i) {
        if (syncing_ || i < 0) return;
        QPointer<ControlPeerBase> self(this);
        ComboBox* c = &m();
        user([c, i] { c->userSelect(i); });
        // The program's handler may have changed the choice or the text, so both are shown again
        // from the model, the index first because setting it overwrites the edit.
        if (self) { pushIndex(); pushText(); }
    }
    void edited() {
        if (syncing_ || !edit_) return;
        TextDiff d = diffText(m().text(), edit_->text(), false);
        if (!d.any) return;
        QPointer<ControlPeerBase> self(this);
        ComboBox* c = &m();
        userCall(rt(), [&] { c->userReplace(d.pos, d.removed, d.inserted); });
        if (self && edit_->text() != qs(m().text())) pushText();
    }
    void selected() {
        // While the texts differ an edit is still on its way to the model, and caret positions
        // cannot yet be converted against the model's text.
        if (syncing_ || !edit_ || edit_->text() != qs(m().text())) return;
        int a = edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
        int b = edit_->hasSelectedText() ? edit_->selectionEnd() : edit_->cursorPosition();
        const std::string& t = m().text();
        std::size_t s = bytesForUnits(t, 0, static_cast<std::size_t>(a), false);
        std::size_t e = bytesForUnits(t, s, static_cast<std::size_t>(b - a), false);
        if (s == m().selStart() && e - s == m().selLength()) return;
        // The combo's own selection has no user call: the caret is only remembered.
        ComboBox* c = &m();
        userCall(rt(), [&] { c->setSelStart(static_cast<long long>(s)); c->setSelLength(static_cast<long long>(e - s)); });
    }
    void pushItems() {
        SyncGuard g(syncing_);
        QStringList items;
        for (auto& s : m().items()) items.push_back(qs(s));
        if (list_) { list_->clear(); list_->addItems(items); }
        else if (auto* b = combo()) { b->clear(); b->addItems(items); }
        pushIndex();
        pushText();
    }
    void pushIndex() {
        SyncGuard g(syncing_);
        int i = m().listIndex();
        if (list_) list_->setCurrentRow(i);
        else if (auto* b = combo()) {
            b->setCurrentIndex(i);
            // setCurrentIndex puts the entry's text into the edit, or empties it for -1. Text in
            // the model that matches no entry would be lost without writing it back.
            if (edit_) edit_->setText(qs(m().text()));
        }
    }
    void pushText() {
        if (!edit_) return;
        SyncGuard g(syncing_);
        QString t = qs(m().text());
        // setText moves the caret to the end, so equal text is left alone; pushSelection then puts
        // the caret where the model has it.
        if (edit_->text() != t) edit_->setText(t);
        pushSelection();
    }
    void pushSelection() {
        if (!edit_) return;
        SyncGuard g(syncing_);
        const std::string& t = m().text();
        int s = static_cast<int>(unitsOf(t, 0, m().selStart(), false));
        int n = static_cast<int>(unitsOf(t, m().selStart(), m().selStart() + m().selLength(), false));
        if (n > 0) edit_->setSelection(s, n);
        else edit_->setCursorPosition(s);
    }
    void update(Prop p) override {
        switch (p) {
        case Prop::List: pushItems(); break;
        case Prop::ListIndex: pushIndex(); break;
        case Prop::Text: pushText(); break;
        case Prop::Selection: pushSelection(); break;
        default: break;
        }
    }
private:
    int style_ = 0;
    QPointer<QLineEdit> edit_;
    QPointer<QListWidget> list_;
};

// ---------------------------------------------------------------------------------------------
class ScrollPeer : public Peer<ScrollBar, QScrollBar> {
public:
    using Peer::Peer;
    void create(QWidget* parent) {
        auto* s = new QScrollBar(m().vertical() ? Qt::Vertical : Qt::Horizontal, parent);
        QObject::connect(s, &QScrollBar::valueChanged, this, [this](int v) {
            ScrollBar* c = &m();
            user([c, v] { c->setValue(v); });
        });
        start(s);
    }
protected:
    void update(Prop p) override {
        if (p != Prop::Value) return;
        SyncGuard g(syncing_);
        // The model may have min above max, which Qt's range does not allow. For min 100 and max 0
        // the range becomes 0 to 100 with the appearance inverted, so 100 lies at the left or top
        // end, where the model's minimum belongs.
        int lo = std::min(m().min(), m().max()), hi = std::max(m().min(), m().max());
        w()->setRange(lo, hi);
        w()->setInvertedAppearance(m().min() > m().max());
        w()->setSingleStep(m().smallChange());
        w()->setPageStep(m().largeChange());
        // Comes last because setValue cuts the value to the range in force; with the old range
        // still set, a new value could be lost.
        w()->setValue(m().value());
    }
};

class SliderPeer : public Peer<Slider, QSlider> {
public:
    using Peer::Peer;
    void create(QWidget* parent) {
        // The direction is chosen once from the shape: higher than wide is vertical, and a square
        // is horizontal.
        auto* s = new QSlider(m().height() > m().width() ? Qt::Vertical : Qt::Horizontal, parent);
        s->setTickPosition(QSlider::TicksBelow);
        QObject::connect(s, &QSlider::valueChanged, this, [this](int v) {
            Slider* c = &m();
            user([c, v] { c->setValue(v); });
        });
        start(s);
    }
protected:
    void update(Prop p) override {
        SyncGuard g(syncing_);
        if (p == Prop::Value) {
            w()->setRange(std::min(m().min(), m().max()), std::max(m().min(), m().max()));
            w()->setSingleStep(m().smallChange());
            w()->setPageStep(m().largeChange());
            w()->setValue(m().value());
        }
        if (p == Prop::Other) w()->setTickInterval(m().tickFrequency());
    }
};

// ---------------------------------------------------------------------------------------------
// The tab strip: tabs over a frame; the controls drawn on it are its container's, above it.
class TabStripPeer : public Peer<TabStrip, QTabWidget> {
public:
    using Peer::Peer;
    void create(QWidget* parent) {
        auto* t = new QTabWidget(parent);
        QObject::connect(t, &QTabWidget::currentChanged, this, [this](int i) {
            if (i < 0) return;
            QPointer<ControlPeerBase> self(this);
            TabStrip* c = &m();
            // The model counts tabs from 1 and Qt from 0; update takes the 1 off again.
            user([c, i] { c->setSelectedIndex(i + 1); });
            if (self) update(Prop::Tabs);
        });
        // The tab bar is a child widget and gets the mouse and keys itself, so it needs the event
        // filter as well as the outer widget.
        watch(t->tabBar());
        start(t);
        // Qt puts a new child above its earlier siblings; without this the strip would cover
        // controls already made in the same container.
        t->lower();
    }
protected:
    void update(Prop p) override {
        if (p != Prop::Tabs) return;
        SyncGuard g(syncing_);
        const int n = m().tabCount();
        // removeTab only takes the page out and does not delete it, so the page is fetched first
        // and deleted here.
        while (w()->count() > n) { QWidget* page = w()->widget(w()->count() - 1); w()->removeTab(w()->count() - 1); delete page; }
        while (w()->count() < n) w()->addTab(new QWidget, QString());
        for (int i = 0; i < n; ++i) {
            w()->setTabText(i, qs(m().tab(i + 1).caption));
            w()->setTabToolTip(i, qs(m().tab(i + 1).toolTip));
        }
        // A selectedIndex below 1 means the model has no choice, and the widget's tab is left as
        // it is.
        if (m().selectedIndex() >= 1) w()->setCurrentIndex(m().selectedIndex() - 1);
    }
};

// The tabbed dialog: its controls are placed from its top-left corner, as designed, and show
// while their page is the chosen one.
class SSTabPeer : public Peer<SSTab, QTabWidget> {
public:
    using Peer::Peer;
    void create(QWidget* parent) {
        auto* t = new QTabWidget(parent);
        QObject::connect(t, &QTabWidget::currentChanged, this, [this](int i) {
            if (i < 0) return;
            QPointer<ControlPeerBase> self(this);
            SSTab* c = &m();
            user([c, i] { c->setTab(i); });
            if (self) update(Prop::Tabs);
        });
        watch(t->tabBar());
        start(t);
    }
protected:
    void update(Prop p) override {
        if (p != Prop::Tabs) return;
        SyncGuard g(syncing_);
        const int n = m().tabs();
        while (w()->count() > n) { QWidget* page = w()->widget(w()->count() - 1); w()->removeTab(w()->count() - 1); delete page; }
        while (w()->count() < n) w()->addTab(new QWidget, QString());
        for (int i = 0; i < n; ++i) w()->setTabText(i, qs(m().tabCaption(i)));
        if (m().tab() < n) w()->setCurrentIndex(m().tab());
        // Controls are shown or hidden one by one: updateVisible compares each control's tabPage
        // with the model's chosen tab. This must therefore run on every change of page. peerOf can
        // give null, and such controls are passed over.
        for (Control* c : m().form().controls())
            if (c->container() == &m())
                if (ControlPeerBase* cp = QtBackend::peerOf(*c)) cp->updateVisible();
    }
};

// ---------------------------------------------------------------------------------------------
class ListViewPeer : public Peer<ListView, QTreeWidget> {
public:
    using Peer::Peer;
    void create(QWidget* parent) {
        auto* t = new QTreeWidget(parent);
        t->setRootIsDecorated(false);
        t->setUniformRowHeights(true);
        t->setSortingEnabled(false);
        t->setAllColumnsShowFocus(true);
        QObject::connect(t, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* it, QTreeWidgetItem*) {
            if (syncing_ || !it) return;
            // Model rows count from 1, so 0 is left to mean no selection.
            int row = w()->indexOfTopLevelItem(it) + 1;
            if (row == m().selectedItem()) return;
            // As in the list box, the press that changes the row also emits itemPressed. The mark
            // makes the two into one click, and the zero timer drops it when no press follows.
            justChosen_ = row;
            QTimer::singleShot(0, this, [this] { justChosen_ = -1; });
            ListView* c = &m();
            user([c, row] { c->userClickItem(row); });
        });
        QObject::connect(t, &QTreeWidget::itemPressed, this, [this](QTreeWidgetItem* it, int) {
            if (syncing_ || !it) return;
            int row = w()->indexOfTopLevelItem(it) + 1;
            if (row == justChosen_) { justChosen_ = -1; return; }
            ListView* c = &m();
            user([c, row] { c->userClickItem(row); });
        });
        QObject::connect(t, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem*, int) {
            ListView* c = &m();
            user([c] { c->userDblClick(); });
        });
        QObject::connect(t->header(), &QHeaderView::sectionClicked, this, [this](int col) {
            ListView* c = &m();
            user([c, col] { c->onColumnClick(col + 1); });
        });
        // Must come after setSortingEnabled(false), which also turns header clicks off;
        // sectionClicked would then never be emitted.
        t->header()->setSectionsClickable(true);
        start(t);
    }
protected:
    void pushColumns() {
        SyncGuard g(syncing_);
        const auto& cols = m().columns();
        // At least one column is kept, so the rows' own text has a place even before the model has
        // columns.
        int n = std::max<int>(1, static_cast<int>(cols.size()));
        w()->setColumnCount(n);
        QStringList labels;
        for (auto& c : cols) labels.push_back(qs(c.text));
        if (labels.isEmpty()) labels.push_back(QString());
        w()->setHeaderLabels(labels);
        for (int i = 0; i < static_cast<int>(cols.size()); ++i) {
            w()->setColumnWidth(i, px(cols[static_cast<std::size_t>(i)].width));
            w()->headerItem()->setTextAlignment(i, alignmentOf(cols[static_cast<std::size_t>(i)].alignment) | Qt::AlignVCenter);
        }
        // The header is shown only in view 3 and only when there are columns to name.
        w()->setHeaderHidden(m().view() != 3 || cols.empty());
    }
    // Only rows that differ from what the widget shows are written (a report filled row by row
    // appends one row at a time), new rows appended, rows past the end taken away.
    void pushItems() {
        // Brings the rows up to date against shown_, the record of what the widget holds. With 3
        // rows shown and 4 wanted, the three are compared, changed ones are refilled and one is
        // appended. Each step changes widget and record together.
        SyncGuard g(syncing_);
        const auto& cols = m().columns();
        const int want = m().itemCount();
        if (want == 0) { w()->clear(); shown_.clear(); pushSelection(); return; }
        auto fill = [&](QTreeWidgetItem* row, const ListView::Item& it) {
            row->setText(0, qs(it.text));
            if (const ImageList* icons = m().smallIcons(); icons && it.icon >= 1 && it.icon <= icons->count())
                row->setIcon(0, iconOf(icons->picture(it.icon)));
            else
                row->setIcon(0, QIcon());
            // Sub-item columns are emptied first, because a reused row may have had more sub-items
            // than the new one. With two sub-items and four columns, columns 1 and 2 are then
            // filled and column 3 stays empty.
            for (int s = 1; s < row->columnCount(); ++s) row->setText(s, QString());
            for (std::size_t s = 0; s < it.subItems.size(); ++s) row->setText(static_cast<int>(s + 1), qs(it.subItems[s]));
            for (std::size_t c = 0; c < cols.size(); ++c)
                row->setTextAlignment(static_cast<int>(c), alignmentOf(cols[c].alignment) | Qt::AlignVCenter);
        };
        // If the record and the widget disagree on the number of rows, the record says nothing
        // reliable about them, and both start again from nothing.
        if (static_cast<int>(shown_.size()) != w()->topLevelItemCount()) { w()->clear(); shown_.clear(); }
        while (static_cast<int>(shown_.size()) > want) {
            // takeTopLevelItem hands the item over to the caller, so it has to be deleted here.
            // Taking from the end leaves the other rows' positions alone.
            delete w()->takeTopLevelItem(static_cast<int>(shown_.size()) - 1);
            shown_.pop_back();
        }
        for (int i = 0; i < static_cast<int>(shown_.size()); ++i) {
            const ListView::Item& it = m().item(i + 1);
            auto& was = shown_[static_cast<std::size_t>(i)];
            const ShownRow now{it.text, it.subItems, it.icon};
            if (was == now) continue;
            fill(w()->topLevelItem(i), it);
            was = now;
        }
        QList<QTreeWidgetItem*> rows;
        // The starting number is read from shown_ once; shown_ then grows by one each pass, so the
        // entry for row i always lands at i - 1.
        for (int i = static_cast<int>(shown_.size()) + 1; i <= want; ++i) {
            const ListView::Item& it = m().item(i);
            auto* row = new QTreeWidgetItem;
            fill(row, it);
            rows.push_back(row);
            shown_.push_back({it.text, it.subItems, it.icon});
        }
        // Adding the new rows in one call spares the view an update for each; the tree owns them
        // from here on.
        if (!rows.isEmpty()) w()->addTopLevelItems(rows);
        pushSelection();
    }
    void pushSelection() {
        SyncGuard g(syncing_);
        int sel = m().selectedItem();
        if (sel >= 1 && sel <= w()->topLevelItemCount()) w()->setCurrentItem(w()->topLevelItem(sel - 1));
        else w()->clearSelection();
    }
    void update(Prop p) override {
        switch (p) {
        case Prop::Columns: pushColumns(); break;
        case Prop::Items: pushItems(); break;
        case Prop::Selection: pushSelection(); break;
        // view() decides whether the header shows, and pushColumns is where that is worked out.
        case Prop::Other: pushColumns(); break;
        default: break;
        }
    }
private:
    // One icon per picture file, read once however many rows show it.
    const QIcon& iconOf(const std::string& path) {
        // The returned reference stays good while others are added, since std::map does not move
        // its entries. Entries last as long as the peer, so a file that changes on disk keeps its
        // first icon, and an unreadable one keeps its empty icon.
        auto found = icons_.find(path);
        if (found == icons_.end()) found = icons_.emplace(path, QIcon(loadPicture(path))).first;
        return found->second;
    }
    int justChosen_ = -1;
    std::map<std::string, QIcon> icons_;
    // The rows as shown: text, sub-item texts and icon number.
    struct ShownRow {
        std::string text;
        std::vector<std::string> subItems;
        int icon = 0;
        // Compares all three fields; a field added to ShownRow takes part by itself, and one left
        // out would let a changed row pass as already shown.
        bool operator==(const ShownRow&) const = default;
    };
    // Entry i describes top-level item i. Any code that adds, removes or rewrites items must do
    // the same here.
    std::vector<ShownRow> shown_;
};

// ---------------------------------------------------------------------------------------------
// A line: a widget over the line's bounds that lets the mouse through and paints the line.
class LineWidget : public QWidget {
public:
    explicit LineWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    QPointF from, to;
    QColor colour;
    int penWidth = 1;
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Flat caps end the stroke exactly at its two points; Qt's usual square caps would add
        // half the pen width at each end.
        p.setPen(QPen(colour, penWidth, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(from, to);
    }
};

class LinePeer : public Peer<Line, LineWidget> {
public:
    using Peer::Peer;
    void create(QWidget* parent) {
        auto* l = new LineWidget(parent);
        l->setFocusPolicy(Qt::NoFocus);
        start(l);
    }
protected:
    void update(Prop) override {
        // The ends inside the widget, which starts half the pen width before the nearer end.
        const double half = m().borderWidth() / 2.0;
        // For x1 = 300, x2 = 900 and a border width of 2, half is 1 and left is 20 - 1 = 19, so
        // the line runs from x = 1 to x = 41 inside the widget. Keeping fractions avoids rounding
        // the two ends differently.
        const double left = std::min(m().x1(), m().x2()) / 15.0 - half;
        const double top = std::min(m().y1(), m().y2()) / 15.0 - half;
        w()->from = QPointF(m().x1() / 15.0 - left, m().y1() / 15.0 - top);
        w()->to = QPointF(m().x2() / 15.0 - left, m().y2() / 15.0 - top);
        w()->colour = toQColor(m().borderColor());
        w()->penWidth = m().borderWidth();
        w()->update();
    }
};

// ---------------------------------------------------------------------------------------------
// Controls of kinds this backend does not know (a program's own): an empty area, a frame for
// containers so their children show.
class GenericPeer : public Peer<Control, QFrame> {
public:
    using Peer::Peer;
    void create(QWidget* parent) { start(new QFrame(parent)); }
protected:
    void update(Prop) override {}
};

// Timers have no widget: a QTimer counts for them.
class TimerPeer : public QObject, public ControlPeer {
public:
    // The QTimer has no parent, so it does not die with this object and can be left to deleteLater
    // in the destructor. sync at the end starts it at once if the model's timer is running.
    explicit TimerPeer(Timer& t) : t_(t), timer_(new QTimer) {
        timer_->setTimerType(Qt::CoarseTimer);
        QObject::connect(timer_, &QTimer::timeout, this, [this] {
            // Taken out before the call because fire may destroy this peer, after which t_ must
            // not be read.
            Timer* t = &t_;
            userCall(t->runtime(), [t] { t->fire(); });
        });
        sync();
    }
    ~TimerPeer() override {
        // The form may unload inside this timer's own tick: the QTimer goes after it.
        QObject::disconnect(timer_, nullptr, this, nullptr);
        timer_->stop();
        timer_->deleteLater();
    }
    void changed(Prop) override {}
    void sync() {
        // The generation is noted on stopping too, so the record matches the model even while
        // nothing counts.
        if (!t_.running()) { timer_->stop(); generation_ = t_.generation(); return; }
        // Counting starts afresh whenever the model reschedules.
        if (timer_->isActive() && generation_ == t_.generation() && timer_->interval() == t_.interval()) return;
        generation_ = t_.generation();
        timer_->start(t_.interval());
    }
private:
    Timer& t_;
    QTimer* timer_;
    std::uint64_t generation_ = 0;
};

template <class P, class C>
std::unique_ptr<ControlPeer> made(QtBackend& be, C& c, QWidget* parent) {
    auto p = std::make_unique<P>(be, c);
    // create cannot be part of the constructor: it calls start, which reaches the subclass's
    // update through a virtual call, and that works only on a fully built object.
    p->create(parent);
    return p;
}

} // namespace

void syncTimerPeer(Timer& t) {
    // An existing peer is only brought up to date. A timer that has never run gets none until it
    // first runs, and the TimerPeer constructor then does the first sync itself.
    if (auto* p = dynamic_cast<TimerPeer*>(t.peer())) { p->sync(); return; }
    if (!t.running()) return;
    t.setPeer(std::make_unique<TimerPeer>(t));
}

std::unique_ptr<ControlPeer> makeControlPeer(QtBackend& be, Control& c, QWidget* parent) {
#ifdef FORMS_QT_HAS_COMMANDBAR
    // The command bar view is asked first; a null answer means the control is not its kind, and
    // the tests below go on.
    if (auto p = makeCommandBarPeer(c, parent)) return p;
#endif
    if (auto* t = dynamic_cast<Timer*>(&c)) return std::make_unique<TimerPeer>(*t);
    // These controls have no widget, so null is a normal result that callers must expect.
    if (dynamic_cast<ImageList*>(&c) || dynamic_cast<CommonDialog*>(&c) || c.viewless()) return nullptr;
    // The order of the tests matters: dynamic_cast also succeeds for a base class, so a kind
    // derived from another has to be tested before it, or it would get the plainer peer.
    if (auto* x = dynamic_cast<RichTextBox*>(&c)) return makeRichTextPeer(be, *x, parent);
    if (auto* x = dynamic_cast<TextBox*>(&c)) return made<TextBoxPeer>(be, *x, parent);
    if (auto* x = dynamic_cast<Label*>(&c)) return made<LabelPeer>(be, *x, parent);
    if (auto* x = dynamic_cast<CommandButton*>(&c)) return made<ButtonPeer>(be, *x, parent);
    if (auto* x = dynamic_cast<CheckBox*>(&c)) return made<CheckPeer>(be, *x, parent);
    if (auto* x = dynamic_cast<OptionButton*>(&c)) return made<OptionPeer>(be, *x, parent);
    if (auto* x = dynamic_cast<Frame*>(&c)) return made<FramePeer>(be, *x, parent);
    if (auto* x = dynamic_cast<Panel*>(&c)) return made<PanelPeer>(be, *x, parent);
    if (auto* x = dynamic_cast<PictureBox*>(&c)) return made<PicturePeer>(be, *x, parent);
    if (auto* x = dynamic_cast<Image*>(&c)) return made<ImagePeer>(be, *x, parent);
    if (auto* x = dynamic_cast<DriveListBox*>(&c)) return made<DrivePeer>(be, *x, parent);
    if (auto* x = dynamic_cast<DirListBox*>(&c)) return made<DirListPeer>(be, *x, parent);
    if (auto* x = dynamic_cast<FileListBox*>(&c)) return made<FileListPeer>(be, *x, parent);
    if (auto* x = dynamic_cast<ListBox*>(&c)) return made<ListBoxPeer>(be, *x, parent);
    if (auto* x = dynamic_cast<ComboBox*>(&c)) return made<ComboPeer>(be, *x, parent);
    if (auto* x = dynamic_cast<ScrollBar*>(&c)) return made<ScrollPeer>(be, *x, parent);
    if (auto* x = dynamic_cast<Slider*>(&c)) return made<SliderPeer>(be, *x, parent);
    if (auto* x = dynamic_cast<TabStrip*>(&c)) return made<TabStripPeer>(be, *x, parent);
    if (auto* x = dynamic_cast<SSTab*>(&c)) return made<SSTabPeer>(be, *x, parent);
    if (auto* x = dynamic_cast<ListView*>(&c)) return made<ListViewPeer>(be, *x, parent);
    if (auto* x = dynamic_cast<Grid*>(&c)) return makeGridPeer(be, *x, parent);
    if (auto* x = dynamic_cast<Line*>(&c)) return made<LinePeer>(be, *x, parent);
    // Reached by controls that matched no test above; they get an empty frame that still takes the
    // common properties and events of ControlPeerBase.
    return made<GenericPeer>(be, c, parent);
}

} // namespace forms::qt
