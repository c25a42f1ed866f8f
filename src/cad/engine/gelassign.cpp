/*
 * Looks gels up by alias, prepares their data as display text and swaps gels in the instruments'
 * twelve slots. GelPanel leaves its result at the defaults when FindGelByAlias returns 0, so row 0
 * never counts as a match.
 */
#include "cad/engine/gelassign.h"

#include "base/vbstrings.h"
#include "model/library_expendables.h"
#include "model/plot_tables.h"

int32_t FindGelByAlias(std::string_view alias) {
    if (!Gels.IsCreated()) return 0;
    // The comparison is exact, blanks included, and the first of duplicate aliases wins.
    for (int32_t i = 1; i <= Gels.UBound(); ++i)
        if (Gels(i).Alias == alias) return i;
    return 0;
}

std::string MiredShiftText(int16_t shift) {
    if (shift == 0) return {};
    std::string text = std::to_string(shift);
    if (shift > 0) text.insert(text.begin(), '+');
    return text;
}

GelPanelTexts GelPanel(std::string_view listText) {
    GelPanelTexts panel;
    const int32_t i = FindGelByAlias(listText);
    if (i == 0) return panel;
    const GelColor& gel = Gels(i);
    panel.number = std::to_string(gel.ColorNumber);
    panel.manufacturer = gel.Manuf;
    panel.transmission = std::to_string(gel.Transmission);
    panel.mireds = MiredShiftText(gel.MiredShift);
    panel.name = gel.ColorName;
    const auto byte = [](int16_t v) {
        return static_cast<uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v);
    };
    // Red fills the lowest byte: red 255, green 128 and blue 0 give 255 + 32768 = 33023.
    panel.color = byte(gel.Red) | (byte(gel.Green) << 8) | (byte(gel.Blue) << 16);
    return panel;
}

int32_t ChangeGelInInstruments(const std::string& from, const std::string& to) {
    if (!Instruments.IsCreated()) return 0;
    const std::string match = vb::Trim(from);
    int32_t changed = 0;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        Instrument& unit = Instruments(i);
        for (int k = 1; k <= 12; ++k) {
            std::string& slot = unit.GelNumber(k);
            if (vb::Trim(slot) != match) continue;
            // A blank `from` matches every blank slot, but only slot 1 receives `to`; blank slots
            // 2 to 12 end up empty. With `to` as A1, slots "", " ", "B2" and the rest empty become
            // "A1", "", "B2", and `changed` rises by 2.
            const std::string now = match.empty() && k > 1 ? std::string() : to;
            if (slot != now) ++changed;
            slot = now;
        }
    }
    return changed;
}
