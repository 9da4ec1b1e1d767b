// The grid's widget: a table whose fixed first rows and columns look like headers. The model
// keeps the current cell and the selected block; the mouse is read here (a press picks the cell,
// a drag stretches the block) so the view never selects on its own, and a changed cell text
// redraws that one item.
#include <QAbstractItemView>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QTableWidget>
#include "forms/qt/peers.h"
#include "forms/qt/util.h"

namespace forms::qt {

namespace {

// Mirrors a grid model in a table widget and turns mouse and keyboard input back into calls on
// that model. Input goes to the model first through userCall, and pushSelection then copies the
// model's current cell and block to the view, so the model has the last word. Model changes arrive
// through update, which picks the push method that redraws just that part. The push methods hold a
// SyncGuard on syncing_, so the signals they cause are not taken for user input. Program code run
// by userCall may destroy the peer, hence the QPointer checks before the widget is touched again.
class GridPeer : public ControlPeerBase {
public:
    GridPeer(QtBackend& be, Grid& g) : ControlPeerBase(be, g) {}
    ~GridPeer() override { release(); }

    void create(QWidget* parent) {
        auto* t = new QTableWidget(parent);
        t->horizontalHeader()->hide();
        t->verticalHeader()->hide();
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionMode(QAbstractItemView::ContiguousSelection);
        t->setSelectionBehavior(QAbstractItemView::SelectItems);
        // Tab is left to move the focus between controls instead of walking through the cells.
        t->setTabKeyNavigation(false);
        // Keys the model does not take (no KeyPress handler) still move the cell the usual way.
        QObject::connect(t, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
            if (syncing_ || r < 0 || c < 0) return;
            QPointer<GridPeer> self(this);
            // A key can carry the view's current cell into the fixed part. The model is not told
            // then; pushSelection puts the view back on the model's cell.
            if (!isScrollingCell(r, c)) { pushSelection(); return; }
            Grid* g = &grid();
            userCall(rt(), [g, r, c] { g->userSelectCell(r, c); });
            if (self) pushSelection();
        });
        start(t);
        // A scroll area gets its mouse events on the viewport, so filtering the table alone would
        // miss them.
        t->viewport()->installEventFilter(this);
    }

protected:
    Grid& grid() const { return static_cast<Grid&>(c_); }
    QTableWidget* table() const { return static_cast<QTableWidget*>(w_.data()); }

    // With one fixed row, one fixed column and five rows, (1, 1) passes while (0, 2) and (5, 1)
    // fail. The (-1, -1) of cellAt fails too, so callers need no separate test for a miss.
    bool isScrollingCell(int r, int c) const {
        return r >= grid().fixedRows() && c >= grid().fixedCols() && r < grid().rows() && c < grid().cols();
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        // A handler that returns true keeps the event from the view, which would otherwise start
        // its own selection.
        if (w_ && o == table()->viewport()) {
            switch (e->type()) {
            case QEvent::MouseButtonPress: return mousePressed(static_cast<QMouseEvent*>(e));
            case QEvent::MouseMove: return mouseMoved(static_cast<QMouseEvent*>(e));
            case QEvent::MouseButtonRelease: return mouseReleased(static_cast<QMouseEvent*>(e));
            case QEvent::MouseButtonDblClick: return mouseDoubleClicked(static_cast<QMouseEvent*>(e));
            default: break;
            }
        }
        return ControlPeerBase::eventFilter(o, e);
    }

    void update(Prop p) override {
        switch (p) {
        case Prop::Items: pushItems(); break;
        case Prop::Columns: pushSizes(); break;
        case Prop::Text: pushCell(grid().changedCell()); break;
        case Prop::Selection: pushSelection(); break;
        default: break;
        }
    }

private:
    // The cell under a point of the viewport; (-1, -1) outside the cells.
    std::pair<int, int> cellAt(QPoint p) const {
        const QModelIndex i = table()->indexAt(p);
        return i.isValid() ? std::pair{i.row(), i.column()} : std::pair{-1, -1};
    }

    bool mousePressed(QMouseEvent* e) {
        if (e->button() != Qt::LeftButton) return false;
        // A press on a disabled grid is swallowed, so neither model nor view moves.
        if (!c_.effectivelyEnabled()) return true;
        QPointer<GridPeer> self(this);
        // Moving the focus can run program code as well, so self is tested before the cell is
        // looked up.
        if (!table()->hasFocus()) table()->setFocus(Qt::MouseFocusReason);
        if (!self) return true;
        const std::pair<int, int> at = cellAt(e->position().toPoint());
        const int r = at.first, c = at.second;
        pressed_ = isScrollingCell(r, c);
        if (!pressed_) return true;
        Grid* g = &grid();
        if (e->modifiers() & Qt::ShiftModifier) {
            // Shift extends from the model's current cell: with (2, 1) current, a press on (5, 4)
            // selects the block (2, 1) to (5, 4). Later drags keep (2, 1) as their fixed corner.
            anchor_ = {g->row(), g->col()};
            const std::pair<int, int> a = anchor_;
            userCall(rt(), [g, a, r, c] { g->userSelectBlock(a.first, a.second, r, c); });
        } else {
            anchor_ = {r, c};
            userCall(rt(), [g, r, c] { g->userSelectCell(r, c); });
        }
        lastDragged_ = {r, c};
        if (self) pushSelection();
        return true;
    }

    bool mouseMoved(QMouseEvent* e) {
        if (!pressed_ || !(e->buttons() & Qt::LeftButton)) return false;
        const std::pair<int, int> at = cellAt(e->position().toPoint());
        const int r = at.first, c = at.second;
        // Many moves fall within one cell; the model is called only when the pointer enters
        // another scrolling cell.
        if (!isScrollingCell(r, c) || at == lastDragged_) return true;
        lastDragged_ = {r, c};
        Grid* g = &grid();
        const auto a = anchor_;
        QPointer<GridPeer> self(this);
        userCall(rt(), [g, a, r, c] { g->userSelectBlock(a.first, a.second, r, c); });
        if (self) table()->scrollTo(table()->model()->index(r, c));
        return true;
    }

    bool mouseReleased(QMouseEvent* e) {
        if (e->button() != Qt::LeftButton) return false;
        const bool wasPressed = pressed_;
        // Cleared before the click is reported, since the peer may be gone after userCall.
        pressed_ = false;
        // A click needs a press that began on a scrolling cell and a release inside the viewport,
        // though not over the same cell.
        if (wasPressed && table()->viewport()->rect().contains(e->position().toPoint())) {
            Control* c = &c_;
            userCall(rt(), [c] { c->userClick(); });
        }
        return true;
    }

    // Qt sends this event in place of the second press, so pressed_ stays false and the release
    // that follows reports no second click.
    bool mouseDoubleClicked(QMouseEvent* e) {
        if (e->button() != Qt::LeftButton) return false;
        const std::pair<int, int> at = cellAt(e->position().toPoint());
        if (isScrollingCell(at.first, at.second)) {
            Control* ctl = &c_;
            userCall(rt(), [ctl] { ctl->userDblClick(); });
        }
        return true;
    }

    void pushItems() {
        SyncGuard g(syncing_);
        const int rows = grid().rows(), cols = grid().cols();
        table()->setRowCount(rows);
        table()->setColumnCount(cols);
        const QBrush fixed = table()->palette().brush(QPalette::Button);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                QTableWidgetItem* it = table()->item(r, c);
                // Existing items are reused; new ones become the table's property through setItem.
                if (!it) {
                    it = new QTableWidgetItem;
                    table()->setItem(r, c, it);
                }
                it->setText(qs(grid().textMatrix(r, c)));
                if (r < grid().fixedRows() || c < grid().fixedCols()) {
                    it->setBackground(fixed);
                    it->setFlags(Qt::ItemIsEnabled);
                } else {
                    // An item may have been fixed before the fixed counts changed, so both its
                    // colour and flags are reset.
                    it->setBackground(QBrush());
                    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                }
            }
        }
        // Sizes and selection come last because both are limited by the table's row and column
        // counts set above.
        pushSizes();
        pushSelection();
    }

    void pushSizes() {
        SyncGuard g(syncing_);
        // The model's counts can differ from the table's until pushItems has run, so only rows and
        // columns present in both are sized.
        const int rows = std::min(grid().rows(), table()->rowCount());
        const int cols = std::min(grid().cols(), table()->columnCount());
        for (int r = 0; r < rows; ++r) table()->setRowHeight(r, std::max(1, px(grid().rowHeight(r))));
        for (int c = 0; c < cols; ++c) table()->setColumnWidth(c, std::max(1, px(grid().colWidth(c))));
    }

    void pushCell(std::pair<int, int> cell) {
        SyncGuard g(syncing_);
        QTableWidgetItem* it = table()->item(cell.first, cell.second);
        if (it) it->setText(qs(grid().textMatrix(cell.first, cell.second)));
    }

    void pushSelection() {
        SyncGuard g(syncing_);
        const Grid& m = grid();
        QItemSelectionModel* sel = table()->selectionModel();
        if (!sel || m.row() >= table()->rowCount() || m.col() >= table()->columnCount()) return;
        const QModelIndex current = table()->model()->index(m.row(), m.col());
        // NoUpdate moves the current cell without touching the selection, which is set separately
        // below.
        sel->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        // The block is cut to the scrolling cells: with one fixed row and ten rows in all, a block
        // from row 0 to row 12 becomes 1 to 9.
        const int top = std::clamp(m.selStartRow(), m.fixedRows(), table()->rowCount() - 1);
        const int bottom = std::clamp(m.selEndRow(), m.fixedRows(), table()->rowCount() - 1);
        const int left = std::clamp(m.selStartCol(), m.fixedCols(), table()->columnCount() - 1);
        const int right = std::clamp(m.selEndCol(), m.fixedCols(), table()->columnCount() - 1);
        if (top > bottom || left > right || !isScrollingCell(m.row(), m.col())) {
            sel->clearSelection();
            return;
        }
        const QItemSelection block(table()->model()->index(top, left), table()->model()->index(bottom, right));
        sel->select(block, QItemSelectionModel::ClearAndSelect);
    }

    bool pressed_ = false;
    // The corner where a drag started and the last cell reported to the model, both as row and
    // column.
    std::pair<int, int> anchor_{-1, -1}, lastDragged_{-1, -1};
};

} // namespace

std::unique_ptr<ControlPeer> makeGridPeer(QtBackend& be, Grid& grid, QWidget* parent) {
    auto p = std::make_unique<GridPeer>(be, grid);
    p->create(parent);
    return p;
}

} // namespace forms::qt
