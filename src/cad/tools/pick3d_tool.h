#pragma once
// A click in the 3D view on an item: the item is highlighted in the plan, its attribute window
// opens, and when the window has closed the item is drawn again in its own colours and its 3D
// node rebuilt. With the beam tool a click on an instrument switches its beam instead. Nothing
// happens in viewer mode, while picks are suppressed, or on a node that shows no plot item (the
// floor, the grid, a ruler, distros, grip, cables).
#include <cstdint>
#include <string>

void Handle3DPick(const std::string& topNodeName);
// The 3D view's code events: a code of 2 suppresses picks, any other lets them through.
void Handle3DCodeEvent(int16_t code);
