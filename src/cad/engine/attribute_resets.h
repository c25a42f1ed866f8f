#pragma once
// Putting per-item presentation data back to its defaults: focus points onto
// their units, instrument labels and placed-symbol texts back to those of
// their graphic symbols. None of them draws; the callers redraw.
#include <cstdint>

#include "base/fixedarray.h"
#include "model/plot_instrument.h"
#include "model/symbols_definition.h"

// Index 0: every instrument from 1 up, deleted ones included; 1 to the upper
// bound: that instrument; any other index: nothing. The focus point becomes
// the unit's place, the focus height 0. Returns 0. (The single-unit and
// label resets also serve the file readers, so they run in viewer mode too.)
int16_t ResetFocusPoint(int32_t index);
// Every instrument's focus point back on its unit. Nothing in viewer mode.
void ResetAllFocusPoints();
// The ten label slots of an instrument (index above 0) or of every
// instrument (0 or below, deleted ones included) take the shown flag and
// place of the text slots of its fixture type's symbol: the alternate
// symbol when the unit uses it, else the normal one. An instrument whose
// fixture type or symbol index lies outside its table keeps its slots.
void ResetInstrumentAttributes(int32_t index);
// The label slots a fresh unit of this instrument's fixture type gets: the shown flag and place
// of its symbol's text slots, or the empty slots of a fresh record when its fixture type or
// symbol lies outside its table.
FixedArray<AttributeLabel, 1, 10> TypeLabelPlaces(const Instrument& unit);
// The ten text slots of a placed symbol take the place, text, shown flag
// and font of the given library symbol's slots; each keeps its alignment.
// A placement outside the table is left alone; nothing changes in viewer mode.
void ResetSymbolTextAttributes(const SymbolDefinition& symbol, int32_t placement);
// A placed symbol's text slot takes the place, text, shown flag and font of a library
// symbol's slot; it keeps its alignment and colour.
void TakeSymbolTextSlot(SymbolTextSlot& to, const SymbolTextSlot& from);
