#include "cad/tools/toolstate.h"

namespace {

// The running tool's only instance; the names below are bound to its parts when the program
// loads, before any code runs.
ToolState runningTool;

}  // namespace

ToolState& RunningTool() {
    return runningTool;
}

void ResetToolState() {
    runningTool = ToolState{};
}

int16_t& ToolStep = runningTool.ToolStep;
float& AnchorX = runningTool.AnchorX;
float& AnchorY = runningTool.AnchorY;
float& LastPointX = runningTool.LastPointX;
float& LastPointY = runningTool.LastPointY;
float& AnchorZ = runningTool.AnchorZ;
float& LastPointZ = runningTool.LastPointZ;
int16_t& PickedKind = runningTool.PickedKind;
int16_t& PickedLabelSlot = runningTool.PickedLabelSlot;
std::string& PickedLabelText = runningTool.PickedLabelText;
PolylinePoint& PickedPolyPoint = runningTool.PickedPolyPoint;
float& PreviewLastX = runningTool.PreviewLastX;
float& PreviewLastY = runningTool.PreviewLastY;
