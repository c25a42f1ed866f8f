#pragma once
// What the move tool's put-downs share: taking off the dotted outline that followed the pointer,
// the pointer shape and pen of the plan picture, the colour a moved unit is drawn in, and the
// cable points that follow a moved unit or distro. Every drawing step is left out while no plan
// picture is installed, and a step the picture refuses is skipped, so that a put-down always
// finishes the change of the design it started.
#include <cstdint>

#include "base/resumenext.h"
#include "cad/tools/toolstate.h"
#include "model/currentstate.h"
#include "render/redrawhooks.h"

class Surface;

namespace putdown {

// The shift state of a put-down with Ctrl alone held: the item moves out of its group, alone.
inline constexpr int16_t kCtrlAlone = 2;

// True while the outline of a drag stands on the plan: the pointer has moved since the pick
// (ToolStep -1). A put-down reads it before it sets ToolStep to 0.
bool PreviewStands();
// Runs the preview routine `draw` once more where it drew last, with ToolStep 3 (the routines
// draw their first outline at the stored point), which takes that outline off. ToolStep is 0
// afterwards. Does nothing while no plan picture is installed.
template <class Draw>
void TakeOffPreview(Draw&& draw);
// Takes off the dotted box a label preview drew last (its stored corners).
void TakeOffLabelBox();

// The plan picture's pointer: 2 cross, 11 hourglass.
void SetPlanPointer(int16_t shape);
// The plan picture's DrawMode (13 copy pen) and FillStyle (0 solid).
void SetPlanDrawMode(int16_t mode);
void SetPlanFillStyle(int16_t style);
void SetPlanDrawWidth(int16_t width);
// Erases a unit from the plan: drawn in the background colour, with its beam when shown.
void EraseUnit(int32_t unit);

// The colour of a unit redrawn by a move: its first gel's colour (black for none or an unknown
// alias) while ShowInstrumentsColored is set, else its layer's colour.
uint32_t MovedUnitColour(int32_t unit);
// True when the unit's fixture type text, trimmed and upper-cased, contains "MOVING".
bool MovingFixture(int32_t unit);
// The colour of a layer; black outside the table.
uint32_t LayerColour(int16_t layer);

// The cable points of the current drawing at (oldX, oldY) go to (newX, newY); heights in feet
// (see MoveAttachedCablePoints). Without a plan picture the points still move.
void FollowCablePoints(float newX, float newY, float newHeight, float oldX, float oldY,
                       float oldHeight);

// MoveSelectedGroup as a step that may fail: false only when the user declined the move.
bool MoveGroup(int32_t group, float dx, float dy);

// The end of every put-down: the move tool's prompt (4355 + EditTool).
void ShowMovePrompt();

}  // namespace putdown

template <class Draw>
void putdown::TakeOffPreview(Draw&& draw) {
    Surface* plan = PlanPicture();
    if (plan != nullptr) {
        ToolStep = 3;
        ResumeNextStep([&] { draw(*plan); });
    }
    ToolStep = 0;
}
