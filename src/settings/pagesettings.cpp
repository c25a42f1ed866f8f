/*
 * Copies the page size table for editing, converts its cells to and from text, and stores the rows
 * that differ. Lengths stay in inches in the copy; only their text follows MeasureSystem.
 */
#include "settings/pagesettings.h"

#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "model/currentstate.h"
#include "settings/settingstext.h"

PageSizeCopies CopyPageSizes() {
    PageSizeCopies copies;
    for (int r = 0; r < kPageSizeCount; ++r) copies[static_cast<size_t>(r)] = PageSizes(r);
    return copies;
}

// The reference points into the row passed in, so assigning to it edits that row. A column outside
// 1 to 5 reaches the right margin.
float& PageSizeField(PageSize& row, int column) {
    switch (column) {
        case 1:
            return row.Width;
        case 2:
            return row.Height;
        case 3:
            return row.MarginTop;
        case 4:
            return row.MarginBottom;
        case 5:
            return row.MarginLeft;
        default:
            return row.MarginRight;
    }
}

std::string PageValueText(float inches) {
    if (MeasureSystem == 2) return vb::Format(static_cast<double>(inches) * 25.4, "#####0 mm");
    return vb::CStr(inches) + " in";
}

// Only the number at the start is read, so the unit may stay in the cell: metric "297 mm" gives
// 297 / 25.4, about 11.69 inches.
std::optional<float> PageValueFromText(const std::string& text) {
    const auto value = LeadingNumber(text);
    if (!value) return std::nullopt;
    return MeasureSystem == 2 ? static_cast<float>(*value / 25.4) : static_cast<float>(*value);
}

bool ApplyPageSettings(const PageSizeCopies& work) {
    bool changed = false;
    for (int r = 0; r < kPageSizeCount; ++r) {
        if (PageSizes(r) == work[static_cast<size_t>(r)]) continue;
        PageSizes(r) = work[static_cast<size_t>(r)];
        changed = true;
    }
    return changed;
}
