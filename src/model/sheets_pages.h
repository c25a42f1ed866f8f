#pragma once
// The page sizes of a design: 12 rows (0 to 11), row 11 "Custom" being the
// one the user edits freely. The design file stores all twelve.
#include <cstdint>
#include <span>
#include <string>

#include "base/vbarray.h"
#include "model/fieldkeys.h"

constexpr int kPageSizeCount = 12;
constexpr int kCustomPageSize = 11;

struct PageSize {
    std::string Name;
    float Width = 0.0f;  // inches
    float Height = 0.0f;
    float MarginTop = 0.0f;  // unprintable margins, inches
    float MarginBottom = 0.0f;
    float MarginLeft = 0.0f;
    float MarginRight = 0.0f;

    bool operator==(const PageSize&) const = default;
};

// Rows 0 to 11.
extern VbArray<PageSize>& PageSizes;

// Sets all 12 rows to the built-in sizes, every margin 0.3 inches (start-up
// and the page settings' "restore defaults").
void InitPageSizes();
// Rows 0 to 11 at the built-in sizes, every margin 0.3 inches.
VbArray<PageSize> BuiltInPageSizes();

// The page sizes with their start value; the name above refers into the running one.
struct PageSizesState {
    VbArray<PageSize> PageSizes = BuiltInPageSizes();

    bool operator==(const PageSizesState&) const = default;
};
namespace area_state {
extern PageSizesState pageSizes;
}
inline PageSizesState& PageSizeTable() {
    return area_state::pageSizes;
}

// Keys of one page size row in the PREFERENCES section; the pass's number
// is the row. Files older than version 9 keep only the custom row's size
// ("PageSizeH", "PageSizeV") and margins ("PageMargin..." before 6.2,
// "Page<r>Margin0" to "Margin3" for every row from 6.2); a save writes the
// version 9 keys only.
extern const std::span<const FieldKey<PageSize>> kPageSizeKeys;

// Start-up state: the built-in rows.
void ResetPageSizes();
