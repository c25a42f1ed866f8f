#pragma once
// Placing graphic symbols, distros and cables from clicks.
#include <cstdint>

// Appends a placed symbol of CurrentLibrarySymbol at (x, y), makes it CurrentSymbolPlacement,
// draws it (in the symbol editor: redraws the editor) and builds its 3D node when shown.
void AddSymbolItem(float x, float y);
// Appends a distro of CurrentDistroType at (x, y), makes it CurrentDistro, draws it, opens its
// attribute window when ATTRIBUTEPROMPT is on and builds its 3D node when shown.
void AddDistroItem(float x, float y);
// Starts a cable of CurrentCableType with its first point (x, y) at height ToolZ1 and makes it
// CurrentCable. The cable is drawn from its second point on. Returns 0.
int16_t AddCableItem(float x, float y);
// Adds the next point of CurrentCable; the 51st point is refused with a message. Draws the
// cable. Returns 0.
int16_t AddCableNode(float x, float y, float z);
