/*
 * Keeps the picking's values in one PickState and gives many of its fields a plain global name as
 * well. Those names are references, so a write through a name and a read through Picks() meet in
 * the same storage. The hooks in pickingWiring are a separate object and are not touched by the
 * reset.
 */
#include "cad/picking/pickstate.h"

namespace area_state {

// The picking's only instance; the names below are bound to its parts when the program loads.
PickState picks;
PickingWiring pickingWiring;

}  // namespace area_state

PickState& Picks() {
    return area_state::picks;
}

void ResetPickState() {
    // Assigning into the existing object keeps its address, so the references below stay valid.
    // PendingHighlights becomes null along with the rest.
    area_state::picks = PickState{};
}

// Aliases, not copies: after SelectedGroup = 5, Picks().SelectedGroup is 5 too.
int32_t& CurrentLineItem = area_state::picks.CurrentLineItem;
int32_t& CurrentTextItem = area_state::picks.CurrentTextItem;
int32_t& CurrentRuler = area_state::picks.CurrentRuler;
int32_t& CurrentGripItem = area_state::picks.CurrentGripItem;
int32_t& PickedDistro = area_state::picks.PickedDistro;
int32_t& CurrentCableNode = area_state::picks.CurrentCableNode;
int32_t& CurrentInstrumentSymbol = area_state::picks.CurrentInstrumentSymbol;
float& ShapeRadius = area_state::picks.ShapeRadius;
float& ShapeAspect = area_state::picks.ShapeAspect;
float& ShapeCenterX = area_state::picks.ShapeCenterX;
float& ShapeCenterY = area_state::picks.ShapeCenterY;
float& ShapeStartAngle = area_state::picks.ShapeStartAngle;
float& ShapeEndAngle = area_state::picks.ShapeEndAngle;
float& ToolArcCenterX = area_state::picks.ToolArcCenterX;
float& ToolArcCenterY = area_state::picks.ToolArcCenterY;
float& ToolArcRadius = area_state::picks.ToolArcRadius;
float& ToolArcAngleStart = area_state::picks.ToolArcAngleStart;
float& ToolArcAngleEnd = area_state::picks.ToolArcAngleEnd;
float& ToolArcLastX = area_state::picks.ToolArcLastX;
float& ToolArcLastY = area_state::picks.ToolArcLastY;
CornerQuad& PreviewCorners = area_state::picks.PreviewCorners;
VertexBand& VertexBandPoints = area_state::picks.VertexBandPoints;
int32_t& SelectedGroup = area_state::picks.SelectedGroup;
int32_t& LastGroupNumber = area_state::picks.LastGroupNumber;
HitCycleStarts& HitCycleStart = area_state::picks.HitCycleStart;
int16_t& SnapMode = area_state::picks.SnapMode;
