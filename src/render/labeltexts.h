#pragma once
// The ten attribute labels of an instrument: what each one says. The plan's symbol drawing,
// the label hit test and printing all take their label texts from here, so that the text that
// is hit-tested and printed is the text that is drawn.
#include <cstddef>
#include <cstdint>
#include <string>

// Label slots, the text slots of an instrument's symbol.
enum : int16_t {
    kLabelUnitNumber = 1,
    kLabelColour = 2,
    kLabelChannel = 3,
    kLabelDimmer = 4,
    kLabelCircuit = 5,
    kLabelPurpose = 6,
    kLabelWattage = 7,
    kLabelLamp = 8,
    kLabelFieldAngle = 9,
    kLabelUserLabel = 10,
};

// The text of label `slot` (1 to 10) of instrument `instrument`, trimmed of blanks; "" when
// the label's display switch is off or it has nothing to say. `symbolIndex` is the library
// symbol the instrument is drawn with: its text slot 10 holds the user label. Multi-cell
// fixtures list one value per cell, from cell 1 up when RENUMBERRL is set, else downward.
// The colour label ends with the illuminance at the focus point while the unit's beam is on.
// The DMX end address of an automated unit is left out while ShowDMXEndAddr is non-zero.
// Writes nothing; an instrument or symbol outside its table gives "".
std::string GetInstrumentLabelText(int32_t instrument, int16_t slot, int32_t symbolIndex);

// At least the length of GetInstrumentLabelText(instrument, slot, symbolIndex), found from the
// lengths of the instrument's stored values alone, without building the text: a bound on how
// far the label can reach, cheap enough to ask of every unit in a redraw.
size_t InstrumentLabelLengthBound(int32_t instrument, int16_t slot, int32_t symbolIndex);
