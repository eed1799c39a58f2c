/*
 * Keeps a row's cells as one tab-joined string, which setCells builds and hands to the caption and
 * which paintHook and cellsOf take apart with the same find-and-cut loop.
 */
#include "meter/ui/figure_row.h"

#include <utility>

FigureRow::FigureRow(toolkit::Window* parent, int id, int x, int y, int width,
                     std::vector<int> columns, std::size_t firstDrawnCell)
    : DrawnText(parent, id, "", x, y, width, 18), columns_(std::move(columns)),
      firstDrawnCell_(firstDrawnCell) {}

void FigureRow::setCells(const std::vector<std::string>& cells) {
    std::string joined;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            joined += '\t';
        joined += cells[i];
    }
    // A cell must hold no tab itself: it would be taken for two cells, here and when drawn.
    if (joined == cells_)
        return;
    cells_ = std::move(joined);
    setCaption(cells_);
}

// Draws from the kept cells, so that a repaint allocates nothing.
void FigureRow::paintHook(toolkit::Surface& surface) {
    std::string_view rest = cells_;
    for (std::size_t cell = 0;; ++cell) {
        const std::size_t tab = rest.find('\t');
        // With firstDrawnCell_ 1 and two columns, cells 1 and 2 are drawn and cell 3 is dropped;
        // the first test keeps the unsigned subtraction from wrapping.
        if (cell >= firstDrawnCell_ && cell - firstDrawnCell_ < columns_.size())
            surface.textOut(columns_[cell - firstDrawnCell_], 1, rest.substr(0, tab));
        if (tab == std::string_view::npos)
            return;
        rest.remove_prefix(tab + 1);
    }
}

std::vector<std::string> cellsOf(std::string_view caption) {
    std::vector<std::string> cells;
    for (;;) {
        const std::size_t tab = caption.find('\t');
        cells.emplace_back(caption.substr(0, tab));
        // An empty caption gives one empty cell, not none.
        if (tab == std::string_view::npos)
            return cells;
        caption.remove_prefix(tab + 1);
    }
}
