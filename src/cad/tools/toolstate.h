#pragma once
// The running draw or edit tool: the step it has reached, its points and what its first click
// picked. One object owns it; a tool's press, pointer move, right button and key change it, the
// previews of cad/previews read it, and a reset gives a fresh one. Run-time values only, none
// saved with the design. The names below are the program's own names for its parts.
#include <cstdint>
#include <string>
#include <vector>

#include "base/vbarray.h"
#include "model/plot_lines.h"

// A place an edit erased or drew a thing at, and the thing's reach.
struct EditPlace {
    float x = 0, y = 0, reach = 0;
    bool operator==(const EditPlace&) const = default;
};

// What the group tool (EditTool 17) does with the item clicked: dissolve its whole group, or
// take only the clicked lighting position out of its group (the Edit menu command "Delete
// Position from Group"). The Edit menu sets it when it starts the tool.
enum class GroupToolMode : int16_t { ExplodeGroup, RemovePosition };

// What the delete tool's last click took out with the item, so that the put-back restores
// exactly that and nothing deleted before: the live instruments hung on a deleted lighting
// position, the polyline points freed with a line item or with the last vertex of a polyline,
// and whether that vertex deleted its line.
struct DeletedWith {
    std::vector<int32_t> Instruments;
    std::vector<int32_t> Points;
    bool LineDeleted = false;
    bool operator==(const DeletedWith&) const = default;
};

// The rubber band of each elevation picture (elevationpointer.h): 0 off, 2 started (nothing
// drawn yet), -1 drawn.
struct ElevationPointerState {
    int16_t FrontMeasureState = 0;
    int16_t SectionMeasureState = 0;
    bool operator==(const ElevationPointerState&) const = default;
};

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
    // Where the move, copy and stretch tools' first clicks picked, and the picked thing's reach.
    EditPlace MovePicked, CopyPicked, StretchPicked;

    // The pointer's last point on the plan, the arc tool's stage and the unit the focus tool
    // focuses (pointertracking.h).
    float PointerX = 0, PointerY = 0;
    int16_t ArcStage = 0;
    int32_t FocusInstrument = 0;
    // The stretch tool's split polyline and the place of its new vertex (tool_stretch.h).
    VbArray<PolylinePoint> StretchPolyPoints;
    int32_t PolylinePointCount = 0;
    // The cable, group, assigning and numbering tools (unit_tools.h).
    int32_t CableInstrument = 0;
    int32_t CableDistro = 0;
    int32_t GroupFirstPosition = 0;
    int32_t PositionGroupNumber = 0;
    GroupToolMode GroupToolAction = GroupToolMode::ExplodeGroup;
    int16_t NextAssignNumber = 0;
    std::string AssignGobo;
    bool AssignNumbersUsedUp = false;
    // The delete tool's last click (tool_delete.h).
    int16_t DeletedItemKind = 0;
    int32_t DeletedItemIndex = 0;
    DeletedWith DeletedItemParts;
    // The click's error mark (clickdispatch.h) and the prompt a temporary tool saved
    // (viewtools.h).
    int16_t FileErrorMark = 0;
    std::string PromptText;
    // The pointer's rubber bands over the cross-section and front pictures.
    ElevationPointerState ElevationBands;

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
