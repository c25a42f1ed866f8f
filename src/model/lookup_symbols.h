#pragma once
// Look-ups that turn the name by which a placed item refers to a library
// row into the index of the graphic symbol it draws.
#include <cstdint>

// Symbol of placed grip item `item`: its kind picks GripTypes (7),
// MountTypes (8), StandTypes (9) or DollyTypes (10); the row by Name, then
// the symbol named by its Graphic, searched from element 0. 0 for any other
// kind, when nothing matches, and when element 0 is the match.
int32_t GripSymbolIndex(int32_t item);
