/*
 * Copies default positions back over edited ones: a unit's own place into its focus point, and a
 * symbol's text slots into instrument labels or a placed symbol's texts. The label path goes from
 * unit to fixture type to library symbol through LabelSymbolOf, with both table lookups
 * range-checked first. ResetAllFocusPoints and ResetSymbolTextAttributes ask DesignEditRefused
 * before they change anything; the other routines run regardless.
 */
#include "cad/engine/attribute_resets.h"

#include <optional>

#include "base/vberror.h"
#include "model/editingstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"

namespace {

void FocusOnUnit(Instrument& unit) {
    unit.FocusX = unit.X;
    unit.FocusY = unit.Y;
    unit.FocusZ = 0.0f;
}

// The library symbol whose text slots give the unit's label places, when
// its fixture type and symbol are both in their tables.
const SymbolDefinition* LabelSymbolOf(const Instrument& unit) {
    int32_t type = 0;
    try {
        type = unit.Type.ToLong();
    } catch (const VbError&) {
        return nullptr;  // not a fixture type number
    }
    if (type < 0 || !FixtureTypes.InRange(type)) return nullptr;
    const FixtureType& fixture = FixtureTypes(type);
    const int32_t symbol = unit.UseGraphic != 0 ? fixture.GraphIndex2 : fixture.GraphIndex1;
    return SymbolLibrary.InRange(symbol) ? &SymbolLibrary(symbol) : nullptr;
}

void ResetLabels(Instrument& unit) {
    const SymbolDefinition* symbol = LabelSymbolOf(unit);
    // Returning before the loop leaves the slots untouched, which is how TypeLabelPlaces comes to
    // return those of a fresh record.
    if (!symbol) return;
    for (int k = 1; k <= kSymbolTextSlots; ++k) {
        const SymbolTextSlot& slot = symbol->Texts(k);
        unit.Labels(k).Flag = slot.Flag;
        unit.Labels(k).X = slot.X;
        unit.Labels(k).Y = slot.Y;
    }
}

}  // namespace

int16_t ResetFocusPoint(int32_t index) {
    if (!Instruments.IsCreated()) return 0;
    if (index == 0) {
        for (int32_t i = 1; i <= Instruments.UBound(); ++i) FocusOnUnit(Instruments(i));
    } else if (index >= 1 && index <= Instruments.UBound()) {
        FocusOnUnit(Instruments(index));
    }
    return 0;
}

void ResetAllFocusPoints() {
    if (DesignEditRefused() || !Instruments.IsCreated()) return;
    // Should LBound be 0, the first pass resets units 1 and up through index 0, and the later
    // passes repeat the same assignments with the same result.
    for (int32_t i = Instruments.LBound(); i <= Instruments.UBound(); ++i) ResetFocusPoint(i);
}

FixedArray<AttributeLabel, 1, 10> TypeLabelPlaces(const Instrument& unit) {
    // Only the two fields LabelSymbolOf reads are copied, so the plotted unit keeps its own
    // labels.
    Instrument fresh;
    fresh.Type = unit.Type;
    fresh.UseGraphic = unit.UseGraphic;
    ResetLabels(fresh);
    return fresh.Labels;
}

void ResetInstrumentAttributes(int32_t index) {
    if (!Instruments.IsCreated()) return;
    // Negative indexes mean all units here, while ResetFocusPoint ignores them: -1 resets every
    // label set but no focus point.
    if (index <= 0) {
        for (int32_t i = 1; i <= Instruments.UBound(); ++i) ResetLabels(Instruments(i));
    } else if (index <= Instruments.UBound()) {
        ResetLabels(Instruments(index));
    }
}

void ResetSymbolTextAttributes(const SymbolDefinition& symbol, int32_t placement) {
    if (DesignEditRefused()) return;
    if (placement < 1 || !SymbolPlacements.InRange(placement)) return;
    SymbolPlacement& target = SymbolPlacements(placement);
    for (int k = 1; k <= kSymbolTextSlots; ++k)
        TakeSymbolTextSlot(target.Texts(k), symbol.Texts(k));
}

// Copied field by field because assigning the whole slot would also overwrite the alignment and
// colour.
void TakeSymbolTextSlot(SymbolTextSlot& to, const SymbolTextSlot& from) {
    to.X = from.X;
    to.Y = from.Y;
    to.String = from.String;
    to.Flag = from.Flag;
    to.FontSize = from.FontSize;
    to.FontStyle = from.FontStyle;
    to.FontBold = from.FontBold;
    to.FontItalic = from.FontItalic;
    to.FontUnderline = from.FontUnderline;
}
