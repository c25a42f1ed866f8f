#include "cad/picking/pickstate.h"

// Zero (or empty) at start; ResetPickState puts every value back.
int32_t CurrentLineItem;
int32_t CurrentTextItem;
int32_t CurrentRuler;
int32_t CurrentGripItem;
int32_t PickedDistro;
int32_t CurrentCableNode;
int32_t CurrentInstrumentSymbol;
float ShapeRadius;
float ShapeAspect;
float ShapeCenterX, ShapeCenterY;
float ShapeStartAngle, ShapeEndAngle;
float ToolArcCenterX, ToolArcCenterY, ToolArcRadius;
float ToolArcAngleStart, ToolArcAngleEnd;
float ToolArcLastX, ToolArcLastY;
CornerQuad PreviewCorners;
VertexBand VertexBandPoints;
int32_t SelectedGroup;
int32_t LastGroupNumber;

void ResetPickState() {
    CurrentLineItem = CurrentTextItem = CurrentRuler = CurrentGripItem = 0;
    PickedDistro = CurrentCableNode = CurrentInstrumentSymbol = 0;
    ShapeRadius = ShapeAspect = 0;
    ShapeCenterX = ShapeCenterY = ShapeStartAngle = ShapeEndAngle = 0;
    ToolArcCenterX = ToolArcCenterY = ToolArcRadius = 0;
    ToolArcAngleStart = ToolArcAngleEnd = ToolArcLastX = ToolArcLastY = 0;
    PreviewCorners = CornerQuad{};
    VertexBandPoints = VertexBand{};
    SelectedGroup = 0;
    LastGroupNumber = 0;
}
