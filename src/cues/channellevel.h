#pragma once
// One control channel brought to a level: every live instrument patched on it takes the level,
// its beam switches on above the fixture type's least level and off at or below it, and a
// moving fixture whose pan or tilt channel moved turns to a new focus point. With the helpers the
// cue display and the DMX input share: a moving fixture's function addresses, its aim from pan
// and tilt levels, its iris angle.
#include <cstdint>
#include <string>

struct FixtureType;
struct Instrument;

// The fixture type of an instrument, null when its type number names none.
const FixtureType* UnitFixtureType(const Instrument& unit);

// The DMX addresses of a moving fixture's functions: its start address plus each offset of its
// type. A function whose offset is 0 (and, for pan and tilt, a type without pan and tilt, kind
// 3) has none: its address is 0. The intensity address is the start address itself when the
// type has no dimmer channel.
struct MoverAddresses {
    int32_t intensity = 0, pan = 0, tilt = 0, iris = 0, cyan = 0, yellow = 0, magenta = 0;
    bool hasDimmer = false;
};
MoverAddresses MoverAddressesOf(const Instrument& unit, const FixtureType& type);

// The angle in degrees a pan or tilt level 0 to 255 gives over a full range counted in 256
// steps: level 0 is minus half the range, 128 its middle, and 255 one step short of plus half
// of it (the level Record gives an aim at the very end of the range).
float PanTiltDegrees(int16_t level, float range);

// The open angle an iris at full gives: the unit's own beam angle, else the type's field and
// beam angles, largest first; 1 when none is set.
float IrisOpenAngle(const Instrument& unit, const FixtureType& type);

// The DMX address text of an automated unit's intensity channel (its start address plus its
// type's dimmer offset); empty when the type has no dimmer channel or names no fixture type.
std::string AutomatedIntensityChannel(int32_t instrument);

// Applies `level` (0 to 255) to every live instrument on `channel` (blanks trimmed; an empty
// text names no channel). A conventional unit one of whose circuits' channel texts (1 to its
// type's circuit count) reads the same takes the level as its Intensity and its BeamOn (-1
// above the type's MinLevel). A moving fixture matches by address, the first of: intensity,
// tilt, pan, iris, cyan, yellow, magenta. Intensity sets its level and beam; pan and tilt store
// the level in the live cue and aim the fixture anew (AimMovingFixture); iris and colour go to
// the 3D view (a type without a dimmer channel takes the largest of its three colour levels as
// its intensity). Plan beams are drawn or taken off where they change, on the current drawing;
// the 3D view follows when shown; the section and front views are redrawn when either is shown.
// Nothing is sent to DMX: the callers do that.
void ApplyDmxChannelLevel(const std::string& channel, int16_t level);

// Aims moving fixture `instrument` by pan and tilt levels (0 to 255): its focus point becomes
// the point its beam reaches from its hanging point (on a boom its position's symbol, on a
// ladder its position, the arm doubled; else its own place) at the height of that point.
void AimMovingFixture(int32_t instrument, int16_t pan, int16_t tilt);

// Sends a conventional instrument's on or off level (200 or 0) to its legacy dimmer's channel,
// while the sending of single instruments is on.
void SendInstrumentDmxLevel(int32_t instrument);

// The largest number of a comma-separated list, each rounded (halves to even); ties keep the
// earlier. An empty list raises error 13 to the caller.
int16_t MaxListValue(const std::string& list);
