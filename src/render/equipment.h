#pragma once
// Power distribution items and grip items on the plan: each item's symbol through DrawSymbol,
// then its label, one line of horizontal text centred on the label point.
#include <cstdint>

class Surface;

// Draws distro `index` of Distros: nothing at all when its Type names no row of DistroTypes;
// otherwise it becomes CurrentDistro and is drawn with the symbol its type's Graphic names
// (symbol 0 when none) at its Orientation, and its trimmed Label in the font of the symbol's
// text slot 10 centred on (X + LabelX, Y + LabelY). An index outside Distros raises error 9.
void DrawDistro(Surface& plan, int32_t index);

// Draws grip item `index` of GripItems with the symbol of its inventory type (symbol 0 when
// none) at its Rotation, and its trimmed label, when it has one, as DrawDistro does. A step
// that fails is left out and the rest drawn.
void DrawGrip(Surface& plan, int32_t index);
