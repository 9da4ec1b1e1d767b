// The Qt view of a command bar: a menu bar, then the tool bars flowing in rows under it. Menus
// are filled when they open, after the model's BandOpen, so a band rebuilt there shows rebuilt.
// The tool bars follow the model: property changes are applied in place (a combo being typed
// into keeps its focus), a change of structure rebuilds them.
#include "forms/qt/commandbar_view.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <map>
#include "forms/qt/backend.h"
#include "forms/qt/peers.h"
#include "forms/qt/util.h"

namespace forms::qt {

namespace {

// Tool bars side by side, wrapping into as many rows as the width needs.
class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* parent) : QLayout(parent) { setContentsMargins(0, 0, 0, 0); }
    // The items belong to the layout, so they are freed here one at a time. takeAt(0) returns
    // nullptr once the list is empty, which ends the loop. The widgets inside the items are not
    // deleted by this.
    ~FlowLayout() override {
        while (QLayoutItem* item = takeAt(0)) delete item;
    }
    void addItem(QLayoutItem* item) override { items_.append(item); }
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int i) const override { return i >= 0 && i < items_.size() ? items_[i] : nullptr; }
    QLayoutItem* takeAt(int i) override { return i >= 0 && i < items_.size() ? items_.takeAt(i) : nullptr; }
    Qt::Orientations expandingDirections() const override { return {}; }
    // The height depends on the width because tool bars wrap. The bar's own height is taken from
    // heightForWidth in reportHeight.
    bool hasHeightForWidth() const override { return true; }
    // A dry run of arrange: the rows are worked out but no item is moved.
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    void setGeometry(const QRect& r) override {
        QLayout::setGeometry(r);
        arrange(r, true);
    }
    QSize sizeHint() const override { return minimumSize(); }
    // The largest single item is enough, since the other items can wrap to rows of their own.
    QSize minimumSize() const override {
        QSize s;
        for (QLayoutItem* item : items_) s = s.expandedTo(item->minimumSize());
        return s;
    }

private:
    // Places items left to right and starts a new row when the next one does not fit; returns the
    // height used. With widths 100, 120 and 90, each 30 high, in a width of 250: the first two end
    // at 220, 220 + 90 is over 250, so the third goes to x 0, y 30, and the result is 60.
    int arrange(const QRect& r, bool apply) const {
        int x = r.x(), y = r.y(), rowHeight = 0;
        for (QLayoutItem* item : items_) {
            // A hidden tool bar counts as empty and takes no room in the row.
            if (item->isEmpty()) continue;
            QSize hint = item->sizeHint();
            // An item wider than the whole row is narrowed to it rather than running past the
            // edge.
            int w = std::min(hint.width(), r.width());
            // QRect::right() is x + width - 1, hence the + 1: an item that ends exactly at the
            // edge still fits. The first test keeps an item at the start of a row where it is, as
            // wrapping it would gain nothing.
            if (x > r.x() && x + w > r.right() + 1) {
                x = r.x();
                y += rowHeight;
                rowHeight = 0;
            }
            if (apply) item->setGeometry(QRect(QPoint(x, y), QSize(w, hint.height())));
            x += w;
            rowHeight = std::max(rowHeight, hint.height());
        }
        return y + rowHeight - r.y();
    }
    QList<QLayoutItem*> items_;
};

// Calls back on the pointer entering or leaving a widget, and on keys before the widget acts.
class Watcher : public QObject {
public:
    // Callbacks left unset are skipped, so a tool button's watcher sets only these two and a
    // combo's sets the key callback as well.
    std::function<void()> entered, left;
    std::function<bool(QKeyEvent*)> key;
    explicit Watcher(QObject* parent) : QObject(parent) {}
protected:
    // Returning true would keep the event from the watched widget. Enter and Leave are passed on;
    // for a key press the callback decides.
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Enter: if (entered) entered(); break;
        case QEvent::Leave: if (left) left(); break;
        case QEvent::KeyPress: if (key) return key(static_cast<QKeyEvent*>(e)); break;
        default: break;
        }
        return false;
    }
};

// The colour of a tool bar's pictures.
QColor toolbarColour(const std::string& band) {
    static const std::map<std::string, QColor> colours = {
        {"tbFile", QColor(40, 90, 170)},    {"tbEdit", QColor(30, 130, 80)},   {"tbTags", QColor(200, 110, 20)},
        {"tbTools", QColor(120, 60, 160)},  {"tbHotStuff", QColor(180, 40, 50)}, {"tbApplications", QColor(90, 90, 90)}};
    // Bands without a colour of their own share one neutral blue-grey.
    auto it = colours.find(band);
    return it != colours.end() ? it->second : QColor(70, 100, 130);
}

// Draws a tool's picture: a rounded tile in the band's colour with the glyph text in white. A tool
// without a glyph shows the first two characters of its caption, taken after the mnemonic mark is
// stripped.
QIcon glyphIcon(const BarTool& t, const std::string& band) {
    QString text = qs(t.glyph);
    if (text.isEmpty()) text = stripMnemonic(qs(t.caption)).left(2);
    const int size = 22;
    // The pixmap holds 44 x 44 real pixels at ratio 2, so the painting below works in 22 x 22
    // logical units and stays sharp on dense screens.
    QPixmap pm(size * 2, size * 2);
    pm.setDevicePixelRatio(2.0);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(1, 1, size - 2, size - 2), 4, 4);
    QColor c = toolbarColour(band);
    QLinearGradient g(0, 0, 0, size);
    g.setColorAt(0, c.lighter(135));
    g.setColorAt(1, c.darker(115));
    p.fillPath(path, g);
    p.setPen(QPen(c.darker(160), 1));
    p.drawPath(path);
    QFont f = QApplication::font();
    f.setBold(true);
    // Longer text gets a smaller font to stay inside the tile: 13 pixels for one character, 10 for
    // two, 8 for three or more.
    f.setPixelSize(text.size() <= 1 ? 13 : text.size() == 2 ? 10 : 8);
    if (t.name == "miItalic") f.setItalic(true);
    if (t.name == "miUnderline") f.setUnderline(true);
    if (t.name == "miStrike") f.setStrikeOut(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, text);
    p.end();
    return QIcon(pm);
}

// A tool without a caption is shown under its name, so no entry comes out blank.
QString menuText(const BarTool& t) {
    QString text = qs(t.caption);
    if (text.isEmpty()) text = qs(t.name);
    return text;
}

class CommandBarView : public ControlPeerBase, public CommandBarPeer {
public:
    CommandBarView(QtBackend& be, Control& c, CommandBarModel& model) : ControlPeerBase(be, c), model_(model) {
        // A single shot of 0 ms gathers the property changes made in one go: update() starts it
        // once, and refresh() runs when control is back in the event loop and reads the final
        // state.
        refresh_.setSingleShot(true);
        refresh_.setInterval(0);
        QObject::connect(&refresh_, &QTimer::timeout, this, [this] { refresh(); });
    }
    ~CommandBarView() override {
        // Going away: nothing the widgets report from now on reaches the model.
        dying_ = true;
        refresh_.stop();
        if (root_) root_->hide();
    }

    // Builds the fixed frame, menu bar above dock, then fills it. root_, menuBar_, dock_ and flow_
    // must all be set before rebuild(), which uses them and ends by reporting the height.
    void create(QWidget* parent) {
        auto* root = new QWidget(parent);
        // The bar has its own face: a form's backdrop does not show through it.
        root->setAutoFillBackground(true);
        auto* column = new QVBoxLayout(root);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        menuBar_ = new QMenuBar(root);
        // Keeps the menu bar inside the window on platforms that would move it to the desktop's
        // own bar; its height is part of what reportHeight adds up.
        menuBar_->setNativeMenuBar(false);
        menuBar_->setObjectName(qs(c_.fullName()) + QStringLiteral(".MenuBar"));
        column->addWidget(menuBar_);
        dock_ = new QWidget(root);
        dock_->setObjectName(qs(c_.fullName()) + QStringLiteral(".ToolBars"));
        flow_ = new FlowLayout(dock_);
        column->addWidget(dock_);
        root_ = root;
        start(root);
        // The bar's keys are its own: its combos hand them to the model themselves.
        root->removeEventFilter(this);
        resizeWatch_ = new ResizeFilter(this);
        root->installEventFilter(resizeWatch_);
        rebuild(model_.barBands());
    }

    // --- CommandBarPeer
    std::uint64_t popup(const std::string& band) override {
        // The menu lives on the stack while exec() runs a nested event loop. Its entries are made
        // with &chosen, so picking one stores its id there instead of calling viewClick; the
        // caller acts on the returned id. Dismissing the menu leaves 0.
        QMenu menu(root_);
        menu.setObjectName(qs(band));
        std::uint64_t chosen = 0;
        QObject::connect(&menu, &QMenu::aboutToShow, &menu, [this, &menu, band, &chosen] {
            userCall(rt(), [&] { model_.viewBandOpening(band); });
            fillMenu(&menu, band, &chosen);
        });
        QObject::connect(&menu, &QMenu::aboutToHide, &menu, [this] { leave(); });
        menu.exec(QCursor::pos());
        return chosen;
    }

    void openMenu(const std::string& band) override {
        // Menus are found by object name, which makeMenu sets to the name of the band they show.
        // An unknown band does nothing.
        for (QAction* a : menuBar_->actions()) {
            if (a->menu() && a->menu()->objectName() == qs(band)) {
                menuBar_->setActiveAction(a);
                return;
            }
        }
    }

    // The menu-bar menu that opens `band`, or nullptr.
    QMenu* menuOf(const std::string& band) const {
        for (QAction* a : menuBar_->actions())
            if (a->menu() && a->menu()->objectName() == qs(band)) return a->menu();
        return nullptr;
    }
    QMenuBar* menuBar() const { return menuBar_; }

    void releaseFocus() override {
        QWidget* f = QApplication::focusWidget();
        // Focus outside the bar is left alone.
        if (f && root_ && root_->isAncestorOf(f)) f->clearFocus();
    }

protected:
    void update(Prop p) override {
        // A move or resize changes nothing in the bands. Height changes come from the view's own
        // report, and the resize filter deals with the widget's new size.
        if (p == Prop::Bounds) return;
        // A refresh already waiting is not restarted, so a steady run of changes cannot keep
        // putting it off.
        if (!refresh_.isActive()) refresh_.start();
    }

private:
    class ResizeFilter : public QObject {
    public:
        explicit ResizeFilter(CommandBarView* v) : QObject(v), view(v) {}
        CommandBarView* view;
    protected:
        bool eventFilter(QObject*, QEvent* e) override {
            // LayoutRequest arrives when a child's size needs change, Resize when the width may
            // wrap the rows differently. The report waits for the event loop so that the layout
            // has settled, and the QPointer covers a view destroyed in the meantime.
            if (e->type() == QEvent::Resize || e->type() == QEvent::LayoutRequest)
                QTimer::singleShot(0, view, [v = QPointer<CommandBarView>(view)] { if (v) v->reportHeight(); });
            return false;
        }
    };

    // True when the widgets already built can stay and only their properties differ. Bands and
    // tools are compared by position, so a mere change of order counts as a new structure.
    // Captions, enabled and checked states, texts and lists are left out, as applyInPlace can set
    // those.
    static bool sameStructure(const std::vector<BarBand>& a, const std::vector<BarBand>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const BarBand& x = a[i];
            const BarBand& y = b[i];
            // Pop-up bands are held to this test too: one that gains or loses a tool causes a
            // rebuild, though its tools are not compared one by one.
            if (x.id != y.id || x.kind != y.kind || x.visible != y.visible || x.tools.size() != y.tools.size())
                return false;
            // Menus are filled when they open: only the menu bar and the tool bars count.
            if (x.kind == BarBandKind::Popup) continue;
            for (std::size_t k = 0; k < x.tools.size(); ++k) {
                const BarTool& s = x.tools[k];
                const BarTool& t = y.tools[k];
                if (s.id != t.id || s.visible != t.visible || s.beginGroup != t.beginGroup || s.combo != t.combo ||
                    s.subBand != t.subBand || s.editable != t.editable)
                    return false;
            }
        }
        return true;
    }

    void refresh() {
        if (!root_) return;
        // Not while a menu of ours is open: its entries would go from under the pointer.
        if (QApplication::activePopupWidget()) {
            // The test above is true for any pop-up of the application, an open combo list
            // included. The refresh is tried again after 50 ms until none is open.
            refresh_.start(50);
            return;
        }
        std::vector<BarBand> bands = model_.barBands();
        // shown_ holds the bands as last applied. Equal bands mean no widget is touched.
        if (bands == shown_) return;
        if (sameStructure(bands, shown_)) applyInPlace(bands);
        else rebuild(bands);
    }

    // Throws away the menus and tool bars and builds them again from `bands`. The lookup maps are
    // emptied first, so nothing finds the old widgets through them while new ones are added.
    void rebuild(std::vector<BarBand> bands) {
        SyncGuard g(syncing_);
        actions_.clear();
        combos_.clear();
        // QMenuBar::clear() removes the actions but does not delete their menus, so these are
        // released here. deleteLater is used because a rebuild may be reached from a signal of one
        // of these widgets.
        for (QAction* a : menuBar_->actions())
            if (a->menu()) a->menu()->deleteLater();
        menuBar_->clear();
        for (QToolBar* tb : toolbars_) {
            if (!tb) continue;
            flow_->removeWidget(tb);
            // Deletion waits for the event loop; without hiding, the old bar would stay on screen
            // beside its replacement until then.
            tb->hide();
            tb->deleteLater();
        }
        toolbars_.clear();
        shown_ = std::move(bands);
        for (const BarBand& b : shown_) {
            if (b.kind == BarBandKind::MenuBar && b.visible) buildMenuBar(b);
        }
        menuBar_->setVisible(!menuBar_->actions().isEmpty());
        for (const BarBand& b : shown_) {
            if (b.kind != BarBandKind::ToolBar || !b.visible) continue;
            QToolBar* tb = buildToolBar(b);
            // A tool bar whose tools are all invisible is dropped at once, before it joins the
            // layout, so it leaves no empty strip.
            if (tb->actions().isEmpty()) { delete tb; continue; }
            flow_->addWidget(tb);
            toolbars_.push_back(tb);
        }
        dock_->setVisible(!toolbars_.empty());
        reportHeight();
    }

    // Expects bands that passed sameStructure against shown_. Widgets are found by tool id; a
    // QPointer whose widget has since been deleted is null and skipped.
    void applyInPlace(std::vector<BarBand> bands) {
        SyncGuard g(syncing_);
        shown_ = std::move(bands);
        for (const BarBand& b : shown_) {
            if (b.kind == BarBandKind::Popup) continue;
            for (const BarTool& t : b.tools) {
                for (auto& a : actions_[t.id]) if (a) applyAction(a, t, b.name, b.kind == BarBandKind::ToolBar);
                for (auto& cb : combos_[t.id]) if (cb) applyCombo(cb, t);
            }
        }
    }

    void applyAction(QAction* a, const BarTool& t, const std::string& band, bool onToolBar) {
        a->setText(onToolBar ? stripMnemonic(menuText(t)) : menuText(t));
        a->setToolTip(qs(t.toolTip));
        a->setStatusTip(qs(t.description));
        a->setEnabled(t.enabled);
        // An unchecked tool is not even checkable, so menus draw no empty check box for it.
        a->setCheckable(t.checked);
        a->setChecked(t.checked);
        if (onToolBar) a->setIcon(glyphIcon(t, band));
    }

    void applyCombo(QComboBox* cb, const BarTool& t) {
        cb->setEnabled(t.enabled);
        cb->setToolTip(qs(t.toolTip));
        cb->setStatusTip(qs(t.description));
        QStringList items;
        for (const auto& s : t.list) items << qs(s);
        QStringList now;
        for (int i = 0; i < cb->count(); ++i) now << cb->itemText(i);
        // The list is refilled only when it differs, because clear() also drops the selection and
        // the text in the edit field.
        if (now != items) {
            cb->clear();
            cb->addItems(items);
        }
        if (cb->currentIndex() != t.listIndex) cb->setCurrentIndex(t.listIndex);
        // Comes after setCurrentIndex, which puts the item's own text into the edit field. This
        // restores a text that is not in the list. While the box has the focus the field is left
        // to the user.
        if (cb->isEditable() && cb->currentText() != qs(t.text) && !cb->hasFocus()) cb->setEditText(qs(t.text));
    }

    // Keeps enter and exit reports in pairs. Going from tool 5 to tool 7 sends exit 5, then enter
    // 7. Repeats of the same id are dropped, which matters because a tool button can report
    // through both its action and its Watcher.
    void hover(std::uint64_t id) {
        if (dying_ || id == hovered_) return;
        leave();
        hovered_ = id;
        if (id) model_.viewItemEnter(id);
    }
    void leave() {
        if (dying_ || !hovered_) return;
        std::uint64_t was = hovered_;
        // Cleared before the model is called, so a leave() reached from inside that call finds
        // nothing to report and the exit is not sent twice.
        hovered_ = 0;
        model_.viewItemExit(was);
    }

    // Makes the action for one tool. `chosen` decides what a click does: nullptr reports it to the
    // model, otherwise the id is stored through the pointer for popup().
    QAction* makeAction(const BarTool& t, QObject* parent, const std::string& band, bool onToolBar,
                        std::uint64_t* chosen) {
        auto* a = new QAction(parent);
        a->setObjectName(qs(t.name));
        applyAction(a, t, band, onToolBar);
        if (!t.shortcut.empty()) {
            // Shown, and taken while the menu has the keys; elsewhere the document windows
            // hand the key to the bar.
            a->setShortcut(QKeySequence(qs(t.shortcut)));
            a->setShortcutContext(Qt::WidgetShortcut);
        }
        // The id is copied for the lambdas because `t` refers into a vector of bands that may be
        // gone when they run.
        const std::uint64_t id = t.id;
        QObject::connect(a, &QAction::hovered, this, [this, id] { hover(id); });
        if (chosen) {
            QObject::connect(a, &QAction::triggered, this, [chosen, id] { *chosen = id; });
        } else {
            QObject::connect(a, &QAction::triggered, this, [this, id] {
                // The exit is reported before the click, so the model does not handle a click with
                // the tool still marked as hovered.
                leave();
                userCall(rt(), [&] { model_.viewClick(id); });
            });
        }
        actions_[t.id].push_back(a);
        return a;
    }

    // The result points into `bands` and is valid only as long as that vector is unchanged.
    static const BarBand* findBand(const std::vector<BarBand>& bands, const std::string& name) {
        for (const BarBand& b : bands) if (b.name == name) return &b;
        return nullptr;
    }

    // A sub-menu: filled from the model each time it opens.
    QMenu* makeMenu(const BarTool& t, QWidget* parent, std::uint64_t* chosen) {
        auto* menu = new QMenu(menuText(t), parent);
        menu->setObjectName(qs(t.subBand));
        menu->setToolTipsVisible(false);
        const std::string sub = t.subBand;
        // viewBandOpening runs model code that may lead to this menu being deleted; the guard is
        // checked again before filling it.
        QPointer<QMenu> guard(menu);
        QObject::connect(menu, &QMenu::aboutToShow, this, [this, guard, sub, chosen] {
            userCall(rt(), [&] { model_.viewBandOpening(sub); });
            if (guard) fillMenu(guard, sub, chosen);
        });
        QObject::connect(menu, &QMenu::aboutToHide, this, [this] { leave(); });
        return menu;
    }

    void fillMenu(QMenu* menu, const std::string& band, std::uint64_t* chosen) {
        SyncGuard g(syncing_);
        // Sub-menus from the last opening are children of this menu and would outlive clear(),
        // piling up with each opening.
        for (QAction* a : menu->actions())
            if (a->menu()) a->menu()->deleteLater();
        menu->clear();
        // Read again here rather than taken from shown_, since the model may have changed the band
        // in viewBandOpening a moment ago.
        std::vector<BarBand> bands = model_.barBands();
        const BarBand* b = findBand(bands, band);
        if (!b) return;
        bool first = true;
        for (const BarTool& t : b->tools) {
            if (!t.visible) continue;
            // No separator is put above the first visible entry. With A hidden and B and C both
            // beginning a group, the menu shows B, separator, C.
            if (t.beginGroup && !first) menu->addSeparator();
            first = false;
            if (!t.subBand.empty()) {
                QMenu* sub = makeMenu(t, menu, chosen);
                QAction* a = menu->addMenu(sub);
                a->setObjectName(qs(t.name));
                a->setEnabled(t.enabled);
                a->setStatusTip(qs(t.description));
                const std::uint64_t id = t.id;
                QObject::connect(a, &QAction::hovered, this, [this, id] { hover(id); });
                continue;
            }
            QAction* a = makeAction(t, menu, band, false, chosen);
            // A combo tool has no box in a menu; it is listed by caption but cannot be chosen.
            if (t.combo) a->setEnabled(false);
            menu->addAction(a);
        }
        // A band with no visible tools still opens with one disabled entry. A band the model does
        // not know returned earlier and gets none.
        if (menu->actions().isEmpty()) menu->addAction(QStringLiteral("(Empty)"))->setEnabled(false);
    }

    void buildMenuBar(const BarBand& b) {
        for (const BarTool& t : b.tools) {
            if (!t.visible) continue;
            if (!t.subBand.empty()) {
                QMenu* menu = makeMenu(t, menuBar_, nullptr);
                QAction* a = menuBar_->addMenu(menu);
                a->setObjectName(qs(t.name));
                a->setEnabled(t.enabled);
                // Recorded like any other action, so applyInPlace can change the menu's caption
                // and enabled state without a rebuild.
                actions_[t.id].push_back(a);
            } else {
                menuBar_->addAction(makeAction(t, menuBar_, b.name, false, nullptr));
            }
        }
    }

    QToolBar* buildToolBar(const BarBand& b) {
        auto* tb = new QToolBar(stripMnemonic(qs(b.caption)), dock_);
        tb->setObjectName(qs(b.name));
        tb->setAccessibleName(stripMnemonic(qs(b.caption)));
        tb->setIconSize(QSize(22, 22));
        tb->setToolButtonStyle(Qt::ToolButtonIconOnly);
        tb->setMovable(false);
        tb->setFloatable(false);
        bool first = true;
        for (const BarTool& t : b.tools) {
            if (!t.visible) continue;
            if (t.beginGroup && !first) tb->addSeparator();
            first = false;
            if (t.combo) {
                tb->addWidget(makeCombo(t, b.name, tb));
                continue;
            }
            QAction* a = makeAction(t, tb, b.name, true, nullptr);
            if (!t.subBand.empty()) a->setMenu(makeMenu(t, tb, nullptr));
            tb->addAction(a);
            // The button exists only once the action has been added to the tool bar.
            if (QWidget* w = tb->widgetForAction(a)) {
                w->setObjectName(qs(t.name));
                w->setAccessibleName(stripMnemonic(menuText(t)));
                if (auto* button = qobject_cast<QToolButton*>(w); button && a->menu())
                    button->setPopupMode(QToolButton::InstantPopup);
                // QAction::hovered tells when the pointer arrives but nothing tells when it goes,
                // so the button itself is watched for both.
                auto* watch = new Watcher(w);
                const std::uint64_t id = t.id;
                watch->entered = [this, id] { hover(id); };
                watch->left = [this] { leave(); };
                w->installEventFilter(watch);
            }
        }
        return tb;
    }

    QComboBox* makeCombo(const BarTool& t, const std::string& band, QWidget* parent) {
        auto* cb = new QComboBox(parent);
        cb->setObjectName(qs(t.name));
        cb->setAccessibleName(stripMnemonic(menuText(t)));
        cb->setEditable(t.editable);
        // Otherwise Enter in an editable box would add the typed text to the list, which is the
        // model's to fill.
        cb->setInsertPolicy(QComboBox::NoInsert);
        cb->setMinimumWidth(std::max(60, px(t.comboWidth)));
        cb->setMaxVisibleItems(20);
        applyCombo(cb, t);
        const std::uint64_t id = t.id;
        // activated is sent for the user's choice, also when the same item is picked again, and
        // not for setCurrentIndex. The model therefore does not hear its own changes back.
        QObject::connect(cb, &QComboBox::activated, this, [this, id](int index) {
            if (syncing_) return;
            userCall(rt(), [&] { model_.viewComboSelect(id, index); });
        });
        if (QLineEdit* edit = cb->lineEdit()) {
            QObject::connect(edit, &QLineEdit::textEdited, this, [this, id](const QString& text) {
                if (syncing_) return;
                userCall(rt(), [&] { model_.viewComboText(id, us(text)); });
            });
        }
        auto* watch = new Watcher(cb);
        watch->entered = [this, id] { hover(id); };
        watch->left = [this] { leave(); };
        // Up, Down and Enter reach the bar's KeyDown before the box moves its selection.
        watch->key = [this, id, band](QKeyEvent* e) {
            const int code = keyCodeOf(*e);
            if (code == key::Up || code == key::Down || code == key::Return) {
                // The filter sits on both the box and its edit field, and a key the field does not
                // use goes on to the box. The same event is then seen twice but reported once.
                if (e == seenKey) return false;
                // Passed up to the window, the key is not the window's to act on again.
                seenKey = e;
                const int sh = shiftStateOf(e->modifiers());
                userCall(rt(), [&] { model_.viewComboKey(id, band, code, sh); });
            }
            // The key is not consumed: the box still moves its selection or takes Enter after the
            // model has heard of it.
            return false;
        };
        cb->installEventFilter(watch);
        if (cb->lineEdit()) cb->lineEdit()->installEventFilter(watch);
        combos_[t.id].push_back(cb);
        return cb;
    }

    // Works out the height for the present width and reports it when it differs from the
    // control's. With a menu bar of 22 and two rows of 30 pixels, h is 22 + 60 = 82, then turned
    // into twips.
    void reportHeight() {
        if (dying_ || !root_) return;
        // Before the first layout the root may have no width; the parent's is used then, or 640
        // without a parent.
        const int width = root_->width() > 0 ? root_->width() : (root_->parentWidget() ? root_->parentWidget()->width() : 640);
        int h = 0;
        // Before the window is shown isVisible() is false for every child, so having actions
        // counts as well.
        if (menuBar_->isVisible() || !menuBar_->actions().isEmpty()) h += menuBar_->sizeHint().height();
        if (!toolbars_.empty()) h += flow_->heightForWidth(width);
        const int tw = twips(std::max(h, 1));
        // Setting the height resizes the root, which brings control back here through the resize
        // filter. Reporting only a difference ends that circle.
        if (tw != c_.height()) userCall(rt(), [&] { model_.viewHeight(tw); });
    }

    CommandBarModel& model_;
    // The parent widget owns the Qt objects and may delete them before this view goes, so they are
    // held by QPointer.
    QPointer<QWidget> root_;
    QPointer<QMenuBar> menuBar_;
    QPointer<QWidget> dock_;
    FlowLayout* flow_ = nullptr;
    QObject* resizeWatch_ = nullptr;
    std::vector<QPointer<QToolBar>> toolbars_;
    std::vector<BarBand> shown_;
    // One id can have several actions, as the same tool may stand in more than one band. The
    // combos below are kept the same way.
    std::map<std::uint64_t, std::vector<QPointer<QAction>>> actions_;
    std::map<std::uint64_t, std::vector<QPointer<QComboBox>>> combos_;
    // The tool last reported as entered and not yet as left; 0 for none.
    std::uint64_t hovered_ = 0;
    bool dying_ = false;
    QTimer refresh_;
};

} // namespace

bool grabWithMenuOpen(Control& bar, const std::string& band, const std::string& pngPath) {
    auto* view = dynamic_cast<CommandBarView*>(bar.peer());
    if (!view || !view->widget()) return false;
    QWidget* window = view->widget()->window();
    // A pending refresh may rebuild the menus: let it run before taking one.
    processEvents();
    std::vector<QPointer<QMenu>> open;
    if (QMenu* menu = view->menuOf(band)) {
        const QRect at = view->menuBar()->actionGeometry(menu->menuAction());
        // popup() returns at once, unlike exec(), and the events processed next let the menu fill
        // and draw itself.
        menu->popup(view->menuBar()->mapToGlobal(at.bottomLeft()));
        processEvents();
        open.push_back(menu);
    } else {
        // A sub-menu: open each menu of the menu bar until one holds it, then open it beside.
        for (QAction* top : view->menuBar()->actions()) {
            // Held by QPointer because opening a menu runs model code, and the menu may be gone
            // when processEvents returns.
            QPointer<QMenu> menu = top->menu();
            if (!menu) continue;
            const QRect at = view->menuBar()->actionGeometry(top);
            menu->popup(view->menuBar()->mapToGlobal(at.bottomLeft()));
            processEvents();
            if (!menu) return false;
            QAction* entry = nullptr;
            for (QAction* a : menu->actions())
                if (a->menu() && a->menu()->objectName() == qs(band)) entry = a;
            if (!entry) {
                // The wrong menu is closed again before the next is tried, so it is neither left
                // open nor drawn into the picture.
                menu->hide();
                processEvents();
                continue;
            }
            QPointer<QMenu> sub = entry->menu();
            const QRect r = menu->actionGeometry(entry);
            sub->popup(menu->mapToGlobal(r.topRight()));
            processEvents();
            open.push_back(menu);
            open.push_back(sub);
            break;
        }
        if (open.empty()) return false;
    }
    // Open menus are windows of their own and are missing from this grab, so each is grabbed
    // separately and painted over it at its place in the window.
    QPixmap shot = window->grab();
    {
        QPainter p(&shot);
        for (const QPointer<QMenu>& m : open) {
            if (!m) continue;
            const QPoint where = window->mapFromGlobal(m->mapToGlobal(QPoint(0, 0)));
            p.drawPixmap(where, m->grab());
        }
    }
    // Closed in reverse order, the sub-menu before the menu that holds it.
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (*it) (*it)->hide();
    processEvents();
    return shot.save(qs(pngPath), "PNG");
}

std::unique_ptr<ControlPeer> makeCommandBarPeer(Control& control, QWidget* parent) {
    auto* model = dynamic_cast<CommandBarModel*>(&control);
    if (!model) return nullptr;
    auto* be = dynamic_cast<QtBackend*>(&control.runtime().backend());
    if (!be) return nullptr;
    auto view = std::make_unique<CommandBarView>(*be, control, *model);
    // The widgets are made after construction, once the view is complete, because building them
    // already calls the model and reports a height.
    view->create(parent);
    return view;
}

} // namespace forms::qt
