#pragma once
// What the drawing window's edit tools keep between clicks and pointer moves: the item picked
// and the part of it carried, the points, radius and angles of the running draw or edit tool,
// the outline a preview drew last (so that drawing it once more with the XOR pen erases it),
// and the selection group. Run-time values only, none saved with the design.
#include <cstdint>
#include <string>

#include "cad/tools/toolstate.h"
#include "model/plot_lines.h"
#include "render/geometry.h"

// ---- What was picked ------------------------------------------------------------------------
// 1 instrument, 2 lighting position, 3 distro, 4 line item, 5 text item, 6 placed symbol,
// 7 ruler, 8 lighting-position label, 9 grip item, 10 grip label, 11 distro label, 12 cable
// label, 13 symbol text slot, 14 cable node, 15 line label, 16 title block, 17 polyline vertex,
// 18 new vertex on a polyline segment.
enum : int16_t {
    kPickedInstrument = 1,
    kPickedPosition = 2,
    kPickedDistro = 3,
    kPickedLine = 4,
    kPickedText = 5,
    kPickedSymbol = 6,
    kPickedRuler = 7,
    kPickedPositionLabel = 8,
    kPickedGrip = 9,
    kPickedGripLabel = 10,
    kPickedDistroLabel = 11,
    kPickedCableLabel = 12,
    kPickedSymbolText = 13,
    kPickedCableNode = 14,
    kPickedLineLabel = 15,
    kPickedTitleBlock = 16,
    kPickedVertex = 17,
    kPickedNewVertex = 18,
};
// The kind picked, its label slot and text belong to the running tool (PickedKind,
// PickedLabelSlot, PickedLabelText of cad/tools/toolstate.h).

// Signed: +i when line item i was grabbed at (X1, Y1), -i at (X2, Y2) or its second ring.
extern int32_t CurrentLineItem;
extern int32_t CurrentTextItem;
extern int32_t CurrentRuler;
extern int32_t CurrentGripItem;
extern int32_t PickedDistro;             // the distro picked for editing
extern int32_t CurrentCableNode;         // signed point number of the picked cable segment
extern int32_t CurrentInstrumentSymbol;  // library symbol of the instrument last examined

// ---- Geometry of the running tool (world units; angles in radians) -------------------------
extern float ShapeRadius;
extern float ShapeAspect;
extern float ShapeCenterX, ShapeCenterY;
extern float ShapeStartAngle, ShapeEndAngle;
// The arc last drawn on the screen, and the pointer point a moved arc followed last.
extern float ToolArcCenterX, ToolArcCenterY, ToolArcRadius;
extern float ToolArcAngleStart, ToolArcAngleEnd;
extern float ToolArcLastX, ToolArcLastY;
// The four corners of the last turned box a preview drew.
extern CornerQuad PreviewCorners;
// The band of a dragged cable point: neighbour A, neighbour B, the dragged point. (The
// polyline vertex being stretched, PickedPolyPoint, is the running tool's.)
struct VertexBand {
    float AX = 0, AY = 0, BX = 0, BY = 0, X = 0, Y = 0;
    bool HasA = false, HasB = false;  // an absent neighbour draws no segment
};
extern VertexBand VertexBandPoints;

// ---- Selection groups -------------------------------------------------------------------------
extern int32_t SelectedGroup;    // group of the current selection; 0 none
extern int32_t LastGroupNumber;  // last group number handed out

// Every value above back to its start-up value.
void ResetPickState();
