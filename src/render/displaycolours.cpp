/*
 * Picks a colour from view modes that are globals read afresh on each call, so nothing here needs
 * resetting when a mode changes. ItemDisplayColour sorts by kind: instruments follow their own
 * chain of modes, and the other tables go through ByViewColour, apart from lines with Page 0.
 * Black is 0 and is also the answer for an index out of range, so callers cannot tell the two
 * apart.
 */
#include "render/displaycolours.h"

#include "model/accessorykinds.h"
#include "model/lookup_gels.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"
#include "model/viewmodes.h"

namespace {

// Works for a table whose rows have ObjectColor and Layer.
template <class T>
uint32_t ByViewColour(const VbArray<T>& table, int32_t index) {
    if (!table.InRange(index)) return 0;
    const T& item = table(index);
    return VIEWCOLORBY == 1 ? item.ObjectColor : LayerDisplayColour(item.Layer);
}

}  // namespace

uint32_t LayerDisplayColour(int16_t layer) {
    return Layers.InRange(layer) ? Layers(layer).Color : 0;
}

uint32_t InstrumentFirstGelColour(int32_t index) {
    if (!Instruments.InRange(index)) return 0;
    return InstrumentSingleGelColour(index, 1, 1);
}

uint32_t InstrumentDisplayColour(int32_t index) {
    if (!Instruments.InRange(index)) return 0;
    const Instrument& unit = Instruments(index);
    // The order of the tests decides which view wins: with FocusMode -1 and ShowInstrumentsColored
    // set as well, the focus colour is returned.
    if (FocusMode == -1) {
        if (unit.FocusStatus == "Partly Focused") return kFocusPartlyColour;
        if (unit.FocusStatus == "Focused") return kFocusedColour;
        return kNotFocusedColour;
    }
    if (ShowInstrumentsColored != 0) return InstrumentFirstGelColour(index);
    if (VIEWCOLORBY == 1) return unit.ObjectColor;
    if (HangMode == -1) return unit.HangStatus != 0 ? PreHungInstrumentColor : 0;
    return LayerDisplayColour(unit.Layer);
}

uint32_t ItemDisplayColour(int16_t kind, int32_t index) {
    switch (kind) {
        case kPickInstrument:
            return InstrumentDisplayColour(index);
        case kPickPosition:
            return ByViewColour(LightingPositions, index);
        case kPickDistro:
        // A label has its own kind but carries the index of its item, so both share one lookup.
        case kPickDistroLabel:
            return ByViewColour(Distros, index);
        case kPickLine:
        case kPickLineVertex:
        case kPickLineLabel:
        case kPickLineEnd: {
            if (!LineItems.InRange(index)) return 0;
            const LineItem& line = LineItems(index);
            if (line.Page != 0) return ByViewColour(LineItems, index);
            if (SymbolViewColorBy == 1) return line.ObjectColor;
            // Purpose serves as a row number in AccessoryKinds, so it is range-checked before use.
            return AccessoryKinds.InRange(line.Purpose) ? AccessoryKinds(line.Purpose).DisplayColor
                                                        : 0;
        }
        case kPickText:
            return ByViewColour(TextItems, index);
        case kPickSymbol:
        case kPickSymbolText:
            return ByViewColour(SymbolPlacements, index);
        case kPickRuler:
            return ByViewColour(Rulers, index);
        case kPickGrip:
            return ByViewColour(GripItems, index);
        case kPickCable:
        case kPickCableLabel:
            return ByViewColour(Cables, index);
        default:
            return 0;
    }
}
