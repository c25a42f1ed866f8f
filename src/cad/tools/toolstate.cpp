/*
 * Holds the running tool's state in one object and gives its parts the short names that the tools
 * use. Each name is a reference into that object, so writing ToolStep and writing
 * RunningTool().ToolStep change the same value. A reset replaces the values and not the object,
 * which keeps the names good for the whole run.
 */
#include "cad/tools/toolstate.h"

namespace area_state {

// The running tool's only instance; the names below are bound to its parts when the program
// loads, before any code runs.
ToolState runningTool;

}  // namespace area_state

ToolState& RunningTool() {
    return area_state::runningTool;
}

void ResetToolState() {
    // Assigns over the existing object, so its address and the references below stay valid.
    // Creating a new object instead would leave them bound to the old one.
    area_state::runningTool = ToolState{};
}

// These must name members of the same object that RunningTool() returns. MovePicked, CopyPicked,
// StretchPicked and ElevationBands have no name bound here and are reached through RunningTool().
int16_t& ToolStep = area_state::runningTool.ToolStep;
float& AnchorX = area_state::runningTool.AnchorX;
float& AnchorY = area_state::runningTool.AnchorY;
float& LastPointX = area_state::runningTool.LastPointX;
float& LastPointY = area_state::runningTool.LastPointY;
float& AnchorZ = area_state::runningTool.AnchorZ;
float& LastPointZ = area_state::runningTool.LastPointZ;
int16_t& PickedKind = area_state::runningTool.PickedKind;
int16_t& PickedLabelSlot = area_state::runningTool.PickedLabelSlot;
std::string& PickedLabelText = area_state::runningTool.PickedLabelText;
PolylinePoint& PickedPolyPoint = area_state::runningTool.PickedPolyPoint;
float& PreviewLastX = area_state::runningTool.PreviewLastX;
float& PreviewLastY = area_state::runningTool.PreviewLastY;
float& PointerX = area_state::runningTool.PointerX;
float& PointerY = area_state::runningTool.PointerY;
int16_t& ArcStage = area_state::runningTool.ArcStage;
int32_t& FocusInstrument = area_state::runningTool.FocusInstrument;
VbArray<PolylinePoint>& StretchPolyPoints = area_state::runningTool.StretchPolyPoints;
int32_t& PolylinePointCount = area_state::runningTool.PolylinePointCount;
int32_t& CableInstrument = area_state::runningTool.CableInstrument;
int32_t& CableDistro = area_state::runningTool.CableDistro;
int32_t& GroupFirstPosition = area_state::runningTool.GroupFirstPosition;
int32_t& PositionGroupNumber = area_state::runningTool.PositionGroupNumber;
GroupToolMode& GroupToolAction = area_state::runningTool.GroupToolAction;
int16_t& NextAssignNumber = area_state::runningTool.NextAssignNumber;
std::string& AssignGobo = area_state::runningTool.AssignGobo;
bool& AssignNumbersUsedUp = area_state::runningTool.AssignNumbersUsedUp;
int16_t& DeletedItemKind = area_state::runningTool.DeletedItemKind;
int32_t& DeletedItemIndex = area_state::runningTool.DeletedItemIndex;
DeletedWith& DeletedItemParts = area_state::runningTool.DeletedItemParts;
int16_t& FileErrorMark = area_state::runningTool.FileErrorMark;
std::string& PromptText = area_state::runningTool.PromptText;
