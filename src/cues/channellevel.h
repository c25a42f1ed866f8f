#pragma once
// One control channel brought to a level: every live instrument patched on it takes the level,
// and its beam switches on above the fixture type's least level and off at or below it.
#include <cstdint>
#include <string>

// The DMX address text of an automated unit's intensity channel (its start address plus its
// type's dimmer offset); empty when the type has no dimmer channel or names no fixture type.
std::string AutomatedIntensityChannel(int32_t instrument);

// Applies `level` (0 to 255) to every live instrument on `channel` (blanks trimmed; an empty
// text names no channel): an automated unit whose intensity address reads the same, and a
// conventional unit one of whose circuits' channel texts (1 to its circuit count) reads the
// same. Each takes the level as its Intensity and its BeamOn (-1 above the type's MinLevel);
// a conventional unit on the current drawing has its plan beam drawn or taken off when its
// switch changes, and the 3D view follows when shown. The section and front views are redrawn
// when either is shown.
void ApplyDmxChannelLevel(const std::string& channel, int16_t level);
