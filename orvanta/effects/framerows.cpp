/*
 * Keeps several list boxes in step as the columns of one table. Rows enter and leave all lists at
 * the same index, and edited() then reports the change. The count and the selection are read from
 * the first list alone, so there must be at least one list, and none may gain or lose rows on its
 * own.
 */
#include "orvanta/effects/framerows.h"

namespace orvanta::effects {

FrameRows::FrameRows(std::vector<forms::ListBox*> lists) : lists_(std::move(lists)) {}

int FrameRows::count() const { return lists_.front()->listCount(); }

int FrameRows::selected() const { return lists_.front()->listIndex(); }

void FrameRows::select(int row) {
    for (forms::ListBox* l : lists_) l->setListIndex(row);
}

void FrameRows::insertRow(int index, const std::string& name) {
    // AddItem moves each list's selection down with its row when the row goes in before it.
    for (std::size_t i = 0; i < lists_.size(); ++i) lists_[i]->AddItem(i == 0 ? name : std::string(), index);
    edited();
}

// An index of -1 appends. With three rows and row 1 selected, the new row takes index 1 and the
// old one moves to 2.
void FrameRows::add(const std::string& name) {
    const int row = selected();
    insertRow(row < 0 || row == count() - 1 ? -1 : row, name);
}

void FrameRows::paste(const std::string& name) {
    const int row = selected();
    insertRow(row, name);
    // Comes after edited(), so onEdit still sees no selection here.
    if (row < 0) select(0);
}

std::optional<std::string> FrameRows::selectedName() const {
    const int row = selected();
    if (row < 0 || row >= count()) return std::nullopt;
    return lists_.front()->list(row);
}

std::optional<std::string> FrameRows::cut() {
    const auto name = selectedName();
    if (!name) return std::nullopt;
    // Read once before removing, so that every list loses the same row.
    const int row = selected();
    for (forms::ListBox* l : lists_) l->RemoveItem(row);
    select(-1);
    edited();
    return name;
}

void FrameRows::clear() {
    const bool had = count() > 0;
    for (forms::ListBox* l : lists_) l->Clear();
    if (had) edited();
}

void FrameRows::append(const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < lists_.size(); ++i) lists_[i]->AddItem(i < cells.size() ? cells[i] : std::string());
    edited();
}

std::vector<std::string> FrameRows::column(std::size_t list) const { return lists_.at(list)->items(); }

std::string FrameRows::cell(std::size_t list, int row) const {
    if (list >= lists_.size() || row < 0 || row >= count()) return {};
    return lists_[list]->list(row);
}

bool FrameRows::setCell(std::size_t list, int row, const std::string& text) {
    if (list >= lists_.size() || row < 0 || row >= count()) return false;
    // Unchanged text counts as success but does not call onEdit.
    if (lists_[list]->list(row) == text) return true;
    lists_[list]->setList(row, text);
    edited();
    return true;
}

} // namespace orvanta::effects
