#pragma once
// The preview step of the Move, Copy, Stretch and Rotate edit tools: while one has picked an
// item (ToolStep 3 or -1), each pointer move shows the item, its label or one of its points
// carried to the pointer, or the item turned about its pivot towards it. The step only chooses
// and feeds the preview routine for EditTool and PickedKind; it never changes the design.
#include <cstdint>

#include "cad/tools/tool_stretch.h"  // StretchPolyPoints, PolylinePointCount: the split polyline
#include "cad/tools/toolstate.h"

class Surface;

// One move at the snapped point (x, y), which a stretched image frame may force onto its
// aspect. Writes, besides the drawing, only PickedLabelText, CurrentLibrarySymbol, the vertex
// of StretchPolyPoints and the "Angle" and "Prompt" panels.
void EditToolPreview(Surface& plot, float& x, float& y);
// The parts of it: the Move and Copy tools' carried item, and the Rotate tool's turned item with
// its direction in the "Angle" panel (the Stretch tool's is DrawStretchPreview).
void CarriedItemPreview(Surface& plot, float& x, float& y);
void TurnedItemPreview(Surface& plot, float& x, float& y);
