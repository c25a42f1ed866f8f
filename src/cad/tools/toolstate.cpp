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
float& PointerX = runningTool.PointerX;
float& PointerY = runningTool.PointerY;
int16_t& ArcStage = runningTool.ArcStage;
int32_t& FocusInstrument = runningTool.FocusInstrument;
VbArray<PolylinePoint>& StretchPolyPoints = runningTool.StretchPolyPoints;
int32_t& PolylinePointCount = runningTool.PolylinePointCount;
int32_t& CableInstrument = runningTool.CableInstrument;
int32_t& CableDistro = runningTool.CableDistro;
int32_t& GroupFirstPosition = runningTool.GroupFirstPosition;
int32_t& PositionGroupNumber = runningTool.PositionGroupNumber;
GroupToolMode& GroupToolAction = runningTool.GroupToolAction;
int16_t& NextAssignNumber = runningTool.NextAssignNumber;
std::string& AssignGobo = runningTool.AssignGobo;
bool& AssignNumbersUsedUp = runningTool.AssignNumbersUsedUp;
int16_t& DeletedItemKind = runningTool.DeletedItemKind;
int32_t& DeletedItemIndex = runningTool.DeletedItemIndex;
DeletedWith& DeletedItemParts = runningTool.DeletedItemParts;
int16_t& FileErrorMark = runningTool.FileErrorMark;
std::string& PromptText = runningTool.PromptText;
