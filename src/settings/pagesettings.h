#pragma once
// The page sizes window's values: a copy of the twelve page size rows, the
// value cells in inches or millimetres, and OK writing the copy back.
#include <array>
#include <optional>
#include <string>

#include "model/sheets_pages.h"

using PageSizeCopies = std::array<PageSize, kPageSizeCount>;

PageSizeCopies CopyPageSizes();

// Field c (1 width, 2 height, 3 top, 4 bottom, 5 left, 6 right margin) of a row.
float& PageSizeField(PageSize& row, int column);
// A value cell: metric whole millimetres "297 mm", else the inches "8.5 in".
std::string PageValueText(float inches);
// A typed value in inches (metric: millimetres / 25.4); nothing when the text
// does not begin with a number.
std::optional<float> PageValueFromText(const std::string& text);

// OK: the copy into PageSizes. True when a row changed.
bool ApplyPageSettings(const PageSizeCopies& work);
