#pragma once

#include <vector>

// The left edges of a table's columns, sized for their widest texts: each column starts where it
// was designed to start, or further right where the column before it needs more room, at least
// `gap` after that column's widest text. Columns that would then end past `end` move back left
// as far as the columns before them leave room. All in pixels, one entry per column.
std::vector<int> fitColumns(const std::vector<int>& designed, const std::vector<int>& widest,
                            int gap, int end);

// Whether texts of these widths fit in columns starting at `lefts` with `gap` between them and
// the last ending by `end`.
bool columnsFit(const std::vector<int>& lefts, const std::vector<int>& widest, int gap, int end);
