/*
 * Turns the gel texts of an instrument into rows of the gel table and from there into packed
 * colours, for display, for single gels and for the cells of the gel grid. Every path from a text
 * to a colour goes through the same row search, while the choice of text colour works on a packed
 * number alone. The table and the instruments are only read; the grid is the one thing written.
 */
#include "model/lookup_gels.h"

#include "base/vbstrings.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/lookup_tables.h"
#include "model/plot_tables.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

uint32_t RowColour(const GelColor& gel) {
    return static_cast<uint32_t>(gel.Red + 256 * gel.Green + 65536 * gel.Blue);
}

bool IsPureWhite(const GelColor& gel) {
    return gel.Red == 255 && gel.Green == 255 && gel.Blue == 255;
}

// The gel row of slot `slot` (1 to 24) of an instrument.
const GelColor* GelOf(const Instrument& unit, int32_t slot) {
    const auto row = FindGelRow(unit.GelNumber(slot));
    return row ? &Gels(*row) : nullptr;
}

}  // namespace

std::optional<int32_t> FindGelRow(std::string_view gelText) {
    if (gelText.empty() || gelText == "0") return std::nullopt;
    const std::string alias = vb::Trim(gelText);
    // A text of blanks alone passes the first test and is empty only after trimming.
    if (alias.empty()) return std::nullopt;
    return FindLiveFirst(Gels, 1, [&](const GelColor& g) { return g.Alias == alias; });
}

uint32_t InstrumentGelColour(int32_t instrument, int16_t circuit) {
    const Instrument& unit = Instruments(instrument);
    int32_t red = 0, green = 0, blue = 0;
    if (const GelColor* first = GelOf(unit, circuit); first && !IsPureWhite(*first)) {
        red = first->Red;
        green = first->Green;
        blue = first->Blue;
    }
    if (const GelColor* second = GelOf(unit, circuit + 12); second && !IsPureWhite(*second)) {
        // Or works on the bits of each channel and is no sum: red 200 with red 100 gives 236, so a
        // channel never exceeds 255 when both gels keep within it.
        red |= second->Red;
        green |= second->Green;
        blue |= second->Blue;
    }
    return static_cast<uint32_t>(red + 256 * green + 65536 * blue);
}

uint32_t InstrumentSingleGelColour(int32_t instrument, int16_t circuit, int16_t which) {
    const Instrument& unit = Instruments(instrument);
    if (which == 1) {
        const GelColor* gel = GelOf(unit, circuit);
        return gel && !IsPureWhite(*gel) ? RowColour(*gel) : 0;
    }
    if (which == 2) {
        const GelColor* gel = GelOf(unit, circuit + 12);
        return gel ? RowColour(*gel) : 0;
    }
    return 0;
}

uint32_t ContrastTextColour(int32_t background) {
    if (background == 0) return 0;
    if (background < 0) return kWhite;
    const int32_t red = background % 256;
    const int32_t green = (background / 256) % 256;
    const int32_t blue = (background / 65536) % 256;
    // This test runs before the one for bright channels and wins over it: pure red (255) has green
    // 0 and so gets white text, although its red is above 220.
    if (red < 20 || green < 20 || blue < 20) return kWhite;
    // Reached only with all three channels at 20 or more. A white background, 255 in each, gives
    // black text; 100, 100, 100 passes every limit and gives white.
    if (red > 220 || green >= 176 || blue < 50 || blue >= 200) return 0;
    return kWhite;
}

void LoadInstrumentGelGrid(int32_t instrument, FlexGridCells& grid) {
    const int32_t circuits = FixtureTypes(CurrentFixtureType).NumCircuits;
    if (circuits < 2) {
        grid.SetRows(2);
    } else {
        grid.SetRows(circuits + 1);
        for (int32_t r = 1; r <= circuits; ++r) grid.SetCellText(r, 0, vb::Chr(64 + r));
    }
    const Instrument& unit = Instruments(instrument);
    int32_t row = 0;
    // The body runs before the count is tested, so row 1 is filled even for a type with no
    // circuits.
    do {
        ++row;
        if (row > 12) break;
        if (const auto first = FindGelRow(unit.GelNumber(row))) {
            grid.SetCellText(row, 1, Gels(*first).Alias);
            grid.SetCellBackColor(row, 2, RowColour(Gels(*first)));
        }
        if (const auto second = FindGelRow(unit.GelNumber(row + 12))) {
            grid.SetCellText(row, 3, Gels(*second).Alias);
            grid.SetCellBackColor(row, 4, RowColour(Gels(*second)));
        }
    } while (row < circuits);
    // Cuts the surplus rows of large types. With 15 circuits the grid was given 16 rows, the loop
    // leaves at row 13, and 14 remain including the header; with 3 circuits nothing is cut.
    if (grid.Rows() > row + 1) grid.SetRows(row + 1);
}
