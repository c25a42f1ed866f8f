/*
 * Looks up the gobo behind a list text and swaps one gobo for another throughout the instruments.
 * Both work directly on the plot and library tables and accept tables not yet created, giving an
 * empty panel or a count of 0.
 */
#include "attributes/goboassign.h"

#include "attributes/instrumentattr.h"
#include "base/vbstrings.h"
#include "model/library_expendables.h"
#include "model/plot_tables.h"
#include "model/userfolders.h"

GoboPanelTexts GoboPanel(const std::string& listText) {
    GoboPanelTexts panel;
    if (!Gobos.IsCreated()) return panel;
    for (int32_t k = 1; k <= Gobos.UBound(); ++k) {
        const GoboPattern& g = Gobos(k);
        // The comparison is exact, including case and blanks.
        if (g.Alias != listText) continue;
        panel.number = g.Number;
        panel.manufacturer = g.Manuf;
        panel.name = g.Name;
        panel.picture = PictureInFolder(GoboPictureDirectory, g.PicFile);
        panel.found = true;
        break;
    }
    return panel;
}

int32_t ChangeGoboInInstruments(const std::string& from, const std::string& to) {
    if (!Instruments.IsCreated()) return 0;
    const bool blank = vb::Trim(from).empty();
    int32_t changed = 0;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        Instrument& unit = Instruments(i);
        if (unit.Flag != 0) continue;  // deleted units keep their slots
        for (int k = 1; k <= kInstrumentGobos; ++k) {
            if (vb::Trim(unit.Gobo(k)) != from) continue;
            // With a blank `from` and "A" as `to`, slot 1 becomes "A" and the other blank slots
            // become empty texts.
            const std::string now = !blank || k == 1 ? to : std::string();
            // Counted by the real difference: a slot of spaces that becomes empty counts, while
            // changing a gobo into itself counts nothing.
            if (unit.Gobo(k) != now) ++changed;
            unit.Gobo(k) = now;
        }
    }
    return changed;
}
