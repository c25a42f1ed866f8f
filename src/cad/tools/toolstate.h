#pragma once
// The running draw or edit tool: the step it has reached, its points and what its first click
// picked. One object owns it; a tool's press, pointer move, right button and key change it, the
// previews of cad/previews read it, and a reset gives a fresh one. Run-time values only, none
// saved with the design. The names below are the program's own names for its parts.
#include <cstdint>
#include <string>

#include "model/plot_lines.h"

struct ToolState {
    int16_t ToolStep = 0;  // step of the running multi-click operation
    // The first point (also where an outline was last drawn) and the second, in world units.
    float AnchorX = 0, AnchorY = 0;
    float LastPointX = 0, LastPointY = 0;
    float AnchorZ = 0, LastPointZ = 0;
    // What the first click picked (a kPicked... kind of cad/picking/pickstate.h), the
    // instrument label or symbol text slot 1 to 10 (0 the item itself) and that label's text.
    int16_t PickedKind = 0;
    int16_t PickedLabelSlot = 0;
    std::string PickedLabelText;
    // The polyline vertex being stretched.
    PolylinePoint PickedPolyPoint;
    // Where the last XOR preview of the plan view was drawn (the sheet centre tool's page frame).
    float PreviewLastX = 0, PreviewLastY = 0;

    bool operator==(const ToolState&) const = default;
};

// The one running tool.
ToolState& RunningTool();
// A fresh running tool: no step, no points, nothing picked.
void ResetToolState();

// The documented names of the parts, bound to the running tool.
extern int16_t& ToolStep;
extern float& AnchorX;
extern float& AnchorY;
extern float& LastPointX;
extern float& LastPointY;
extern float& AnchorZ;
extern float& LastPointZ;
extern int16_t& PickedKind;
extern int16_t& PickedLabelSlot;
extern std::string& PickedLabelText;
extern PolylinePoint& PickedPolyPoint;
extern float& PreviewLastX;
extern float& PreviewLastY;
