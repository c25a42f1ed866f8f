/*
 * Keeps the table of twelve page sizes, fills it with built-in rows, and maps each row to its keys
 * in current and older files. BuiltInPageSizes supplies the start value of the state that
 * PageSizes refers into, and InitPageSizes rewrites that same table in place. A file's version
 * decides which keys fill a row, in three bands: below 6.2, from 6.2 up to 9.0, and from 9.0 on.
 */
#include "model/sheets_pages.h"

namespace area_state {
PageSizesState pageSizes;
}

VbArray<PageSize>& PageSizes = area_state::pageSizes.PageSizes;

namespace {

using P = PageSize;

struct BuiltInPage {
    const char* name;
    float width, height;
};
// The index is the row number, so "Custom" must stay last, at kCustomPageSize. Sizes are in
// inches: 297 mm / 25.4 gives 11.693.
constexpr BuiltInPage kBuiltInPages[kPageSizeCount] = {
    {"A (11 x 8.5 in.)", 11.0f, 8.5f},       {"B (17 x 11 in.)", 17.0f, 11.0f},
    {"C (22 x 17 in.)", 22.0f, 17.0f},       {"D (34 x 22 in.)", 34.0f, 22.0f},
    {"E (44 x 34 in.)", 44.0f, 34.0f},       {"Legal (14 x 8.5 in.)", 14.0f, 8.5f},
    {"A4 (297 x 210 mm)", 11.693f, 8.268f},  {"A3 (420 x 297 mm)", 16.535f, 11.693f},
    {"A2 (420 x 594 mm)", 23.386f, 16.535f}, {"A1 (841 x 594 mm)", 33.11f, 23.386f},
    {"A0 (1189 x 841 mm)", 46.81f, 33.11f},  {"Custom", 8.5f, 11.0f},
};

bool CurrentKeys(double v) {
    return v >= 9.0;
}
bool MarginKeysOfAllRows(double v) {
    return v >= 6.2 && v < 9.0;
}

// Keys of older files that only the custom row had.
void TransferOldCustomRow(P& p, std::string_view section, const KeyPass& pass) {
    if (pass.Writing() || pass.number != kCustomPageSize) return;
    if (pass.version < 9.0) {
        TransferSingle(pass, section, pass.KeyName("PageSizeH"), p.Width);
        TransferSingle(pass, section, pass.KeyName("PageSizeV"), p.Height);
    }
    if (pass.version >= 6.2) return;
    // The text comparison tells letter releases apart: "6.0s" sorts before "6.0t" and goes on to
    // the single margin below. The numeric test must come first, because "10.0" also sorts before
    // "6.0t".
    if (pass.versionText >= std::string_view("6.0t")) {
        TransferSingle(pass, section, pass.KeyName("PageMarginLeft"), p.MarginLeft);
        TransferSingle(pass, section, pass.KeyName("PageMarginTop"), p.MarginTop);
        TransferSingle(pass, section, pass.KeyName("PageMarginRight"), p.MarginRight);
        TransferSingle(pass, section, pass.KeyName("PageMarginBottom"), p.MarginBottom);
        return;
    }
    float margin = 0.0f;
    if (TransferSingle(pass, section, pass.KeyName("PageMargin"), margin))
        p.MarginLeft = p.MarginTop = p.MarginRight = p.MarginBottom = margin;
}

// The numbered margins run left, top, right, bottom and are never written. Their version range
// ends where that of the named margins begins, so a file fills a margin from one set only.
const FieldKey<P> kPageKeyTable[] = {
    Custom<P>(&TransferOldCustomRow),
    Key<P>("Page#Margin0", Single<&P::MarginLeft>(), StoreWhen::Never).ReadIf(&MarginKeysOfAllRows),
    Key<P>("Page#Margin1", Single<&P::MarginTop>(), StoreWhen::Never).ReadIf(&MarginKeysOfAllRows),
    Key<P>("Page#Margin2", Single<&P::MarginRight>(), StoreWhen::Never)
        .ReadIf(&MarginKeysOfAllRows),
    Key<P>("Page#Margin3", Single<&P::MarginBottom>(), StoreWhen::Never)
        .ReadIf(&MarginKeysOfAllRows),
    Key<P>("Page#Name", Text<&P::Name>(), StoreWhen::Always, ReadFix::Trim).ReadIf(&CurrentKeys),
    Key<P>("Page#Width", Single<&P::Width>()).ReadIf(&CurrentKeys),
    Key<P>("Page#Height", Single<&P::Height>()).ReadIf(&CurrentKeys),
    Key<P>("Page#MarginTop", Single<&P::MarginTop>()).ReadIf(&CurrentKeys),
    Key<P>("Page#MarginBottom", Single<&P::MarginBottom>()).ReadIf(&CurrentKeys),
    Key<P>("Page#MarginLeft", Single<&P::MarginLeft>()).ReadIf(&CurrentKeys),
    Key<P>("Page#MarginRight", Single<&P::MarginRight>()).ReadIf(&CurrentKeys),
};

}  // namespace

const std::span<const FieldKey<PageSize>> kPageSizeKeys(kPageKeyTable);

namespace {

void FillBuiltInPageSizes(VbArray<PageSize>& pages) {
    // An existing table is overwritten rather than redimensioned, so it must already span rows 0
    // to 11; edits to the custom row are lost.
    if (!pages.IsCreated()) pages.ReDim(0, kPageSizeCount - 1);
    for (int r = 0; r < kPageSizeCount; ++r) {
        PageSize& p = pages(r);
        p.Name = kBuiltInPages[r].name;
        p.Width = kBuiltInPages[r].width;
        p.Height = kBuiltInPages[r].height;
        p.MarginTop = p.MarginBottom = p.MarginLeft = p.MarginRight = 0.3f;
    }
}

}  // namespace

void InitPageSizes() {
    FillBuiltInPageSizes(PageSizes);
}

VbArray<PageSize> BuiltInPageSizes() {
    VbArray<PageSize> pages(0, kPageSizeCount - 1);
    FillBuiltInPageSizes(pages);
    return pages;
}

void ResetPageSizes() {
    PageSizeTable() = PageSizesState{};
}
