#include "cad/picking/pickstate.h"

namespace {

// The picking's only instance; the names below are bound to its parts when the program loads.
PickState picks;

}  // namespace

PickState& Picks() {
    return picks;
}

void ResetPickState() {
    picks = PickState{};
}

int32_t& CurrentLineItem = picks.CurrentLineItem;
int32_t& CurrentTextItem = picks.CurrentTextItem;
int32_t& CurrentRuler = picks.CurrentRuler;
int32_t& CurrentGripItem = picks.CurrentGripItem;
int32_t& PickedDistro = picks.PickedDistro;
int32_t& CurrentCableNode = picks.CurrentCableNode;
int32_t& CurrentInstrumentSymbol = picks.CurrentInstrumentSymbol;
float& ShapeRadius = picks.ShapeRadius;
float& ShapeAspect = picks.ShapeAspect;
float& ShapeCenterX = picks.ShapeCenterX;
float& ShapeCenterY = picks.ShapeCenterY;
float& ShapeStartAngle = picks.ShapeStartAngle;
float& ShapeEndAngle = picks.ShapeEndAngle;
float& ToolArcCenterX = picks.ToolArcCenterX;
float& ToolArcCenterY = picks.ToolArcCenterY;
float& ToolArcRadius = picks.ToolArcRadius;
float& ToolArcAngleStart = picks.ToolArcAngleStart;
float& ToolArcAngleEnd = picks.ToolArcAngleEnd;
float& ToolArcLastX = picks.ToolArcLastX;
float& ToolArcLastY = picks.ToolArcLastY;
CornerQuad& PreviewCorners = picks.PreviewCorners;
VertexBand& VertexBandPoints = picks.VertexBandPoints;
int32_t& SelectedGroup = picks.SelectedGroup;
int32_t& LastGroupNumber = picks.LastGroupNumber;
HitCycleStarts& HitCycleStart = picks.HitCycleStart;
int16_t& SnapMode = picks.SnapMode;
