#pragma once

#include "toolkit/toolkit.h"

#include <string>
#include <string_view>
#include <vector>

// A row of figures in one control: its caption holds the cells with a tab between each two, as
// a screen reader reads them and a test or a spreadsheet takes them apart; it draws each cell
// at its column. The cells before `firstDrawnCell` are named by a control beside the row (a
// month's button) and not drawn.
class FigureRow : public toolkit::DrawnText {
public:
    // Column left edges relative to the row's own left edge, one per drawn cell.
    FigureRow(toolkit::Window* parent, int id, int x, int y, int width, std::vector<int> columns,
              std::size_t firstDrawnCell = 0);

    void setCells(const std::vector<std::string>& cells);
    const std::string& cells() const { return cells_; }
    const std::vector<int>& columns() const { return columns_; }
    std::size_t firstDrawnCell() const { return firstDrawnCell_; }
    // New column edges; with `bareAmounts` an amount is drawn without its "DM ", where the
    // table has no room for it (the caption keeps it, for a screen reader).
    void setColumns(std::vector<int> columns, bool bareAmounts);
    // The width of each drawn cell as `surface` draws it, with or without the amounts' "DM ".
    std::vector<int> drawnCellWidths(toolkit::Surface& surface, bool bareAmounts) const;

protected:
    void paintHook(toolkit::Surface& surface) override;

private:
    std::vector<int> columns_;
    std::size_t firstDrawnCell_;
    bool bareAmounts_ = false;
    std::string cells_;
};

// The cells of a row's caption, split at its tabs.
std::vector<std::string> cellsOf(std::string_view caption);
