#pragma once
// A click in the 3D view on an item: the item is highlighted in the plan, its attribute window
// opens, and when the window has closed the item is drawn again in its own colours and its 3D
// node rebuilt. With the beam tool a click on an instrument switches its beam instead. Rulers,
// distros, grip items and cables open their windows too. Nothing happens in viewer mode, while
// picks are suppressed, or on a node that shows no plot item (the floor, the grid, the focus
// point).
#include <cstdint>
#include <string>
#include <string_view>

void Handle3DPick(const std::string& topNodeName);
// The 3D view's code events: a code of 2 suppresses picks, any other lets them through.
void Handle3DCodeEvent(int16_t code);

// What a click picked: the plot item a top-level node of the 3D scene shows, told by the prefix
// of the node's name ("FX" and the instrument's Index3D, "LX", "LI" and "GR" and the item's index
// in its table).
enum : int16_t {
    kPick3DNone = -1,
    kPick3DInstrument = 0,
    kPick3DPosition = 1,
    kPick3DLine = 7,
    kPick3DSymbol = 12,
    kPick3DRuler = 13,
    kPick3DDistro = 14,
    kPick3DGrip = 15,
    kPick3DCable = 16,
};

struct Pick3D {
    int16_t kind = kPick3DNone;
    int32_t number = -1;  // the index in the item's table; -1 when none
};

// The prefixes are looked for in the order FX, LX, LI, GR, then "Ruler", DB, GP and DC, each
// anywhere in the name (letter case kept); the number is the name after the prefix's place read
// as a whole number, 0 when that is no number. An instrument's number is the index of the
// instrument whose Index3D it is, -1 when none is.
Pick3D Describe3DPick(std::string_view topNodeName);

// Picks are held while the 3D view is navigated; the only state of the 3D picking.
struct Pick3DState {
    bool PickSuppressed = false;
};
Pick3DState& ThreeDPicks();
void ResetPick3DState();
