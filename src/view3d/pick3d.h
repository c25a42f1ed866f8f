#pragma once
// What a click in the 3D view picked: the plot item a top-level node of the scene shows, told by
// the prefix of the node's name ("FX" and the instrument's Index3D, "LX", "LI" and "GR" and the
// item's index in its table).
#include <cstdint>
#include <string_view>

enum : int16_t {
    kPick3DNone = -1,
    kPick3DInstrument = 0,
    kPick3DPosition = 1,
    kPick3DLine = 7,
    kPick3DSymbol = 12,
};

struct Pick3D {
    int16_t kind = kPick3DNone;
    int32_t number = -1;  // the index in the item's table; -1 when none
};

// The prefixes are looked for in the order FX, LX, LI, GR, each anywhere in the name (letter case
// kept); the number is the name from its third character read as a whole number, 0 when that is
// no number. An instrument's number is the index of the instrument whose Index3D it is, -1 when
// none is.
Pick3D Describe3DPick(std::string_view topNodeName);
