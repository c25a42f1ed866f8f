/*
 * Holds the picked items, tool points and selection group as separate globals, and writes each
 * back to its start value in ResetPickState. The two lists are kept in step by hand: a variable
 * added above needs its own assignment in the function, or it survives a reset.
 */
#include "cad/pickstate.h"

int16_t PickedKind = 0;
int16_t PickedLabelSlot = 0;
std::string PickedLabelText;
int32_t CurrentLineItem = 0;
int32_t CurrentTextItem = 0;
int32_t CurrentRuler = 0;
int32_t CurrentGripItem = 0;
int32_t PickedDistro = 0;
int32_t CurrentCableNode = 0;
int32_t CurrentInstrumentSymbol = 0;
float AnchorX = 0, AnchorY = 0;
float LastPointX = 0, LastPointY = 0;
float AnchorZ = 0, LastPointZ = 0;
float ShapeRadius = 0;
float ShapeAspect = 0;
float ShapeCenterX = 0, ShapeCenterY = 0;
float ShapeStartAngle = 0, ShapeEndAngle = 0;
float ToolArcCenterX = 0, ToolArcCenterY = 0, ToolArcRadius = 0;
float ToolArcAngleStart = 0, ToolArcAngleEnd = 0;
float ToolArcLastX = 0, ToolArcLastY = 0;
CornerQuad PreviewCorners;
PolylinePoint PickedPolyPoint;
VertexBand VertexBandPoints;
int32_t SelectedGroup = 0;
int32_t LastGroupNumber = 0;

void ResetPickState() {
    PickedKind = 0;
    PickedLabelSlot = 0;
    PickedLabelText.clear();
    CurrentLineItem = CurrentTextItem = CurrentRuler = CurrentGripItem = 0;
    PickedDistro = CurrentCableNode = CurrentInstrumentSymbol = 0;
    AnchorX = AnchorY = LastPointX = LastPointY = AnchorZ = LastPointZ = 0;
    ShapeRadius = ShapeAspect = 0;
    ShapeCenterX = ShapeCenterY = ShapeStartAngle = ShapeEndAngle = 0;
    ToolArcCenterX = ToolArcCenterY = ToolArcRadius = 0;
    ToolArcAngleStart = ToolArcAngleEnd = ToolArcLastX = ToolArcLastY = 0;
    // A fresh value brings back the type's own defaults, the same ones the global started with.
    PreviewCorners = CornerQuad{};
    PickedPolyPoint = PolylinePoint{};
    // Clears HasA and HasB as well, so no neighbour segment is left to draw.
    VertexBandPoints = VertexBand{};
    SelectedGroup = 0;
    LastGroupNumber = 0;
}
