#pragma once
// The frame rows of the animation dialogs: list boxes of equal length whose entries at one index
// form one frame. Every row operation changes all of them at the same index, so they stay in
// step; the editor keeps five (name, pause, transition, URL, sound), a wizard one.
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "forms/controls.h"

namespace orvanta::effects {

class FrameRows {
public:
    // The first list holds the frames' file names and decides which row is selected.
    explicit FrameRows(std::vector<forms::ListBox*> lists);

    int count() const;
    int selected() const;                 // -1: none
    bool hasSelection() const { return selected() >= 0; }
    // The row selected in every list (-1: none).
    void select(int row);
    void deselect() { select(-1); }

    // Add: appended when no row or the last row is selected, else inserted before the selected
    // row, which stays selected.
    void add(const std::string& name);
    // Paste: inserted at the selected row's index (that row moves one down and stays selected),
    // or appended with the first row then selected.
    void paste(const std::string& name);
    // The selected row's name, removed with its cells; nullopt (nothing changed) with none.
    std::optional<std::string> cut();
    std::optional<std::string> selectedName() const;
    void clear();
    // A row with these cells (missing cells empty), at the end; selection unchanged.
    void append(const std::vector<std::string>& cells);

    // Every cell of list `column` (0 the names), in row order.
    std::vector<std::string> column(std::size_t list) const;
    // One cell; "" outside the rows.
    std::string cell(std::size_t list, int row) const;
    // Replaces one cell of a row that exists; false (nothing written) for any other row.
    bool setCell(std::size_t list, int row, const std::string& text);

    // A row added, removed or changed.
    std::function<void()> onEdit;

private:
    void insertRow(int index, const std::string& name);
    void edited() const {
        if (onEdit) onEdit();
    }
    std::vector<forms::ListBox*> lists_;
};

} // namespace orvanta::effects
