#include "meter/ui/overview_window/figure_row.h"

#include <utility>

FigureRow::FigureRow(toolkit::Window* parent, int id, int x, int y, int width,
                     std::vector<int> columns, std::size_t firstDrawnCell)
    : DrawnText(parent, id, "", toolkit::Rect{x, y, width, 18}), columns_(std::move(columns)),
      firstDrawnCell_(firstDrawnCell) {}

void FigureRow::setCells(const std::vector<std::string>& cells) {
    std::string joined;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            joined += '\t';
        joined += cells[i];
    }
    if (joined == cells_)
        return;
    cells_ = std::move(joined);
    setCaption(cells_);
}

namespace {

constexpr std::string_view amountPrefix = "DM ";

std::string_view drawnForm(std::string_view cell, bool bareAmounts) {
    if (bareAmounts && cell.starts_with(amountPrefix))
        cell.remove_prefix(amountPrefix.size());
    return cell;
}

// Calls `draw(column, text)` for each drawn cell of the caption.
template <class Draw>
void forEachDrawnCell(std::string_view rest, std::size_t firstDrawnCell, std::size_t columnCount,
                      Draw&& draw) {
    for (std::size_t cell = 0;; ++cell) {
        const std::size_t tab = rest.find('\t');
        if (cell >= firstDrawnCell && cell - firstDrawnCell < columnCount)
            draw(cell - firstDrawnCell, rest.substr(0, tab));
        if (tab == std::string_view::npos)
            return;
        rest.remove_prefix(tab + 1);
    }
}

} // namespace

void FigureRow::setColumns(std::vector<int> columns, bool bareAmounts) {
    if (columns == columns_ && bareAmounts == bareAmounts_)
        return;
    columns_ = std::move(columns);
    bareAmounts_ = bareAmounts;
    invalidate();
}

std::vector<int> FigureRow::drawnCellWidths(toolkit::Surface& surface, bool bareAmounts) const {
    std::vector<int> widths(columns_.size(), 0);
    forEachDrawnCell(cells_, firstDrawnCell_, columns_.size(),
                     [&](std::size_t column, std::string_view text) {
                         widths[column] = surface.textWidth(drawnForm(text, bareAmounts));
                     });
    return widths;
}

// Draws from the kept cells, so that a repaint allocates nothing.
void FigureRow::paintHook(toolkit::Surface& surface) {
    forEachDrawnCell(cells_, firstDrawnCell_, columns_.size(),
                     [&](std::size_t column, std::string_view text) {
                         surface.textOut(columns_[column], 1, drawnForm(text, bareAmounts_));
                     });
}

std::vector<std::string> cellsOf(std::string_view caption) {
    std::vector<std::string> cells;
    for (;;) {
        const std::size_t tab = caption.find('\t');
        cells.emplace_back(caption.substr(0, tab));
        if (tab == std::string_view::npos)
            return cells;
        caption.remove_prefix(tab + 1);
    }
}
