// Sections of the design file that carry placed items: the helpers they
// share, and the sections of placed symbols, texts, rulers and grip items.
// (Instruments: sections_items_instruments.cpp; lighting positions, position
// types, circuits and distros: sections_items_rigging.cpp; lines and cables:
// sections_items_lines.cpp; the embedded library: sections_items_library.cpp.)
#include <algorithm>
#include <charconv>

#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "platform/ui/userinterface.h"
#include "storage/plotsections.h"
#include "storage/sections_items_common.h"

namespace items_io {

// A design that reports no drawings counts as having one, so items on page 1 still pass the page
// tests of the sections below.
int32_t DrawingsInUse() {
    return std::max(1, DrawingCountValue());
}

// Joins the stem and the decimal number with no separator: "RULER" and 12 give "RULER12". The
// longest int32_t, -2147483648, takes 11 characters, so the 12-character buffer is enough and the
// conversion cannot fail.
std::string ItemSection(std::string_view stem, int32_t n) {
    char digits[12];
    char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    std::string s;
    s.reserve(stem.size() + static_cast<size_t>(end - digits));
    s.append(stem);
    s.append(digits, end);
    return s;
}

void WriteCount(const KeyPass& pass, std::string_view section, std::string_view key,
                int32_t count) {
    RunKeyStep(
        pass, [&] { TransferInt(pass, section, key, count); }, section, key);
}

// Tells an absent count from an unusable one, so the caller can treat them differently. count is 0
// unless the result is Found. A read that fails inside the step leaves found false and so comes
// back as Missing.
CountRead ReadCount(const KeyPass& pass, std::string_view section, std::string_view key,
                    std::string_view items, bool eachItemHasAKey, int32_t& count) {
    count = 0;
    int32_t stored = 0;
    bool found = false;
    RunKeyStep(
        pass, [&] { found = TransferInt(pass, section, key, stored); }, section, key);
    if (!found) return CountRead::Missing;
    // The raw number stays in stored until it has been checked; a negative result marks it as
    // damaged, and count keeps its 0.
    const int32_t checked = CheckedFileCount(stored, kMaxTableRecords, eachItemHasAKey, items);
    if (checked < 0) return CountRead::Damaged;
    count = checked;
    return CountRead::Found;
}

// Yields when examined is 0, 256, 512 and so on, so the caller must pass a running counter that
// meets these multiples.
void YieldEvery(int32_t examined) {
    // Often enough for the window to stay live, seldom enough to cost nothing.
    if (examined % 256 == 0) DoEvents();
}

}  // namespace items_io

void PlotFileIO_Graphics(const KeyPass& pass) {
    items_io::RenumberedSection<SymbolPlacement> section{
        SymbolPlacements,
        "Graphics",
        "Number",
        "Graphic",
        "placed symbols",
        kSymbolPlacementKeys,
        [](const SymbolPlacement& s, int32_t drawings) {
            return items_io::OnDrawingInUse(s.Page, drawings);
        },
    };
    section.outsideKind = "placed symbol";
    section.Run(pass);
}

// The page test has an upper bound only: with 3 drawings, pages 3 and 0 pass and page 4 does not.
void PlotFileIO_Texts(const KeyPass& pass) {
    items_io::RenumberedSection<TextItem> section{
        TextItems,
        "TEXTS",
        "Number",
        "TEXT",
        "text items",
        kTextItemKeys,
        [](const TextItem& t, int32_t drawings) { return t.Page <= drawings; },
    };
    // Options have to be set before Run, which carries out the whole transfer.
    section.yields = true;
    section.showsIndex = true;
    section.outsideKind = "text";
    section.Run(pass);
}

void PlotFileIO_Rulers(const KeyPass& pass) {
    items_io::RenumberedSection<Ruler> section{
        Rulers,
        "RULERS",
        "Number",
        "RULER",
        "rulers",
        kRulerKeys,
        [](const Ruler& r, int32_t drawings) { return r.Page <= drawings; },
    };
    section.outsideKind = "ruler";
    section.Run(pass);
}

int16_t PlotFileIO_Grip(const KeyPass& pass) {
    // failedSteps adds up over the pass, so only its growth tells how this section went: 2 before
    // and 2 after returns 1, 2 before and 3 after returns 0.
    const int32_t failedBefore = pass.failedSteps;
    items_io::RenumberedSection<GripItem> section{
        GripItems,
        "GRIP",
        "Number",
        "GRIP",
        "grip items",
        kGripItemKeys,
        [](const GripItem& g, int32_t drawings) { return g.Page <= drawings; },
    };
    section.emptyWithoutCount = true;
    section.showsIndex = true;
    section.Run(pass);
    return pass.failedSteps == failedBefore ? 1 : 0;
}
