#pragma once
// What the drawing window's edit tools keep between clicks and pointer moves: the item picked
// and the part of it carried, the points, radius and angles of the running draw or edit tool,
// the outline a preview drew last (so that drawing it once more with the XOR pen erases it),
// and the selection group. Run-time values only, none saved with the design.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cad/picking/hittest_labels.h"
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
extern int32_t& CurrentLineItem;
extern int32_t& CurrentTextItem;
extern int32_t& CurrentRuler;
extern int32_t& CurrentGripItem;
extern int32_t& PickedDistro;             // the distro picked for editing
extern int32_t& CurrentCableNode;         // signed point number of the picked cable segment
extern int32_t& CurrentInstrumentSymbol;  // library symbol of the instrument last examined

// ---- Geometry of the running tool (world units; angles in radians) -------------------------
extern float& ShapeRadius;
extern float& ShapeAspect;
extern float& ShapeCenterX;
extern float& ShapeCenterY;
extern float& ShapeStartAngle;
extern float& ShapeEndAngle;
// The arc last drawn on the screen, and the pointer point a moved arc followed last.
extern float& ToolArcCenterX;
extern float& ToolArcCenterY;
extern float& ToolArcRadius;
extern float& ToolArcAngleStart;
extern float& ToolArcAngleEnd;
extern float& ToolArcLastX;
extern float& ToolArcLastY;
// The four corners of the last turned box a preview drew.
extern CornerQuad& PreviewCorners;
// The band of a dragged cable point: neighbour A, neighbour B, the dragged point. (The
// polyline vertex being stretched, PickedPolyPoint, is the running tool's.)
struct VertexBand {
    float AX = 0, AY = 0, BX = 0, BY = 0, X = 0, Y = 0;
    bool HasA = false, HasB = false;  // an absent neighbour draws no segment
    bool operator==(const VertexBand&) const = default;
};
extern VertexBand& VertexBandPoints;

// ---- Selection groups -------------------------------------------------------------------------
extern int32_t& SelectedGroup;    // group of the current selection; 0 none
extern int32_t& LastGroupNumber;  // last group number handed out

// ---- The one owner of the values above --------------------------------------------------------
// Where the next scan of each cycling hit test begins: the index after its
// last hit, or past the end after a scan without a hit. Only the scans change
// them; opening a design or changing the drawing leaves them.
struct HitCycleStarts {
    int32_t Symbol = 0;
    int32_t Distro = 0;
    int32_t Grip = 0;
    int32_t Instrument = 0;
    int32_t Position = 0;
    int32_t PositionLabel = 0;
    int32_t Line = 0;
    int32_t LineLabel = 0;
    int32_t Ruler = 0;
    int32_t Text = 0;
    int32_t SymbolText = 0;
    int32_t DistroLabel = 0;
    int32_t GripLabel = 0;
    int32_t Cable = 0;
    int32_t CableLabel = 0;
    bool operator==(const HitCycleStarts&) const = default;
};
struct PickState {
    int32_t CurrentLineItem = 0;
    int32_t CurrentTextItem = 0;
    int32_t CurrentRuler = 0;
    int32_t CurrentGripItem = 0;
    int32_t PickedDistro = 0;
    int32_t CurrentCableNode = 0;
    int32_t CurrentInstrumentSymbol = 0;
    float ShapeRadius = 0;
    float ShapeAspect = 0;
    float ShapeCenterX = 0;
    float ShapeCenterY = 0;
    float ShapeStartAngle = 0;
    float ShapeEndAngle = 0;
    float ToolArcCenterX = 0;
    float ToolArcCenterY = 0;
    float ToolArcRadius = 0;
    float ToolArcAngleStart = 0;
    float ToolArcAngleEnd = 0;
    float ToolArcLastX = 0;
    float ToolArcLastY = 0;
    CornerQuad PreviewCorners;
    VertexBand VertexBandPoints;
    int32_t SelectedGroup = 0;
    int32_t LastGroupNumber = 0;
    HitCycleStarts HitCycleStart;
    int16_t SnapMode = 0;  // snapping.h
    // While a window selection replaces the current one: the claimed items still to be shown
    // once the old selection is drawn in its own colours (window_select.cpp); null otherwise.
    std::vector<std::function<void()>>* PendingHighlights = nullptr;
    bool operator==(const PickState&) const = default;
};
PickState& Picks();

// Every value above back to its start-up value: a fresh PickState.
void ResetPickState();

// What the windows and tests install in the picking when the program starts (its defaults are
// the program's own behaviour); a reset of the program's state leaves it.
struct PickingWiring {
    // The attribute-label test of one unit (SetInstrumentLabelTest, pick_positions.h).
    std::function<int16_t(int32_t unit, int32_t symbol, float x, float y)> LabelTest =
        HitTestInstrumentLabel;
    // The 3D view's rebuild of one cable's node (SetRefresh3DCableHook, pick_cables.h).
    std::function<void(int32_t cable)> Refresh3DCable;
};
namespace area_state {
extern PickingWiring pickingWiring;
}
inline PickingWiring& PickingHooks() {
    return area_state::pickingWiring;
}
