// A list of lines shown a page at a time: how many pages it fills, which lines a page holds and
// which page is shown. Window-free; the windows that page through a text or a list use it.
#pragma once

#include <algorithm>
#include <cstddef>

namespace toolkit {

struct PageRange {
    std::size_t first = 0; // index of the page's first line
    std::size_t count = 0; // lines on the page
};

// Number of pages that `lineCount` lines fill at `linesPerPage` each; at least one.
constexpr std::size_t pageCount(std::size_t lineCount, std::size_t linesPerPage) {
    if (linesPerPage == 0 || lineCount == 0)
        return 1;
    return (lineCount + linesPerPage - 1) / linesPerPage;
}

// The lines of page `page` (from 0); a page beyond the last is empty.
constexpr PageRange pageRange(std::size_t lineCount, std::size_t linesPerPage, std::size_t page) {
    const std::size_t first = std::min(lineCount, page * linesPerPage);
    return {first, std::min(linesPerPage, lineCount - first)};
}

// The page shown of a list of lines, counted from 0; always one of the list's pages.
class Paging {
public:
    constexpr explicit Paging(std::size_t linesPerPage, std::size_t lineCount = 0)
        : linesPerPage_(linesPerPage), lineCount_(lineCount) {}

    // The list now has `lineCount` lines; the page shown stays, unless the list has become
    // shorter than it: then the last page is shown.
    constexpr void setLineCount(std::size_t lineCount) {
        lineCount_ = lineCount;
        page_ = std::min(page_, lastPage());
    }

    constexpr std::size_t page() const { return page_; }
    constexpr std::size_t pageCount() const {
        return toolkit::pageCount(lineCount_, linesPerPage_);
    }
    constexpr std::size_t lastPage() const { return pageCount() - 1; }
    // The lines of the page shown.
    constexpr PageRange lines() const { return pageRange(lineCount_, linesPerPage_, page_); }

    constexpr bool hasPreviousPage() const { return page_ > 0; }
    constexpr bool hasNextPage() const { return page_ < lastPage(); }
    // The page before the one shown, or the first page when it is shown.
    constexpr std::size_t previousPage() const { return hasPreviousPage() ? page_ - 1 : 0; }
    // The page after the one shown, or the last page when it is shown.
    constexpr std::size_t nextPage() const { return hasNextPage() ? page_ + 1 : lastPage(); }

    // Shows `page`; false, with the page shown left as it is, when the list has no such page.
    constexpr bool turnTo(std::size_t page) {
        if (page > lastPage())
            return false;
        page_ = page;
        return true;
    }

private:
    std::size_t linesPerPage_;
    std::size_t lineCount_;
    std::size_t page_ = 0;
};

} // namespace toolkit
