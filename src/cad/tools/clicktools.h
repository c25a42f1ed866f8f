#pragma once
// The steps of the plot's tools that the click dispatcher routes a mouse press to. One press
// runs one step and returns: a first click (ToolStep 0) starts a tool, a later click (ToolStep
// 2, 3 or -1) continues or finishes what the first click started. Points arrive snapped, in
// world units (inches); shift is the exact key mask of the press (1 Shift, 2 Ctrl, 4 Alt).
// Every step draws its own change on the plan picture, mirrors it into the 3D view while that
// view is shown, marks nothing as changed (the dispatcher did) and sets the prompt panel itself.
#include <cstdint>

// Steps whose bodies live with the picking, placing and moving code are declared beside them:
#include "cad/picking/snapping.h"        // SnapPoint
#include "cad/picking/window_select.h"   // SelectionWindowClick (edit tool 9)
#include "cad/placing/placementstate.h"  // ShowPromptText, ShowEditToolPrompt
#include "cad/transforms/putdowns.h"     // the move tool's put-downs, by PickedKind

enum class ClickRoute : uint8_t;

// ---- The dispatcher and the pointer ------------------------------------------------------------

// One press of a mouse button on the plan picture (button 1 left, 2 right, 4 middle). The point
// is snapped in place; a step may replace it (the typed offset, an array copy).
void PlotMouseDown(int16_t& button, int16_t& shift, float& x, float& y);
// The right button, or Edit > Cancel: finishes or cancels the running tool. 1 when the plan
// needs no redraw afterwards.
int16_t HandleRightButton(int16_t editTool, float x, float y);

// ---- View tools (EditTool -4 to -1)
// -------------------------------------------------------------- First click; 0, or the number of
// the last run-time error met.
int16_t ApplyViewTool(int16_t& editTool, float x, float y);
void ViewToolLaterClick(int16_t editTool, float x, float y);
// The view tools' press: the first click's step (the last error it met is raised again, with
// its own number and description, for the press's trap) or the later click's, for the running
// EditTool.
void PressViewTool(ClickRoute route, float x, float y);

// ---- Draw tools (EditTool 0, by |DrawTool|)
// ------------------------------------------------------
void InstrumentToolClick(int16_t shift, float x, float y);     // 0
void PositionToolFirstClick(int16_t shift, float x, float y);  // 1: position or grip item
void PositionToolLaterClick(int16_t shift, float x, float y);  // 1: ladder or boom end
void DistroToolClick(int16_t shift, float x, float y);         // 2
void CableToolFirstClick(int16_t shift, float x, float y);     // 3
void CableToolLaterClick(int16_t shift, float x, float y);     // 3
void BeamToolClick(int16_t shift, float x, float y);           // 4
// The beam tool's switch of one instrument's beam: off at once, or on through the show-beam
// window; the shown elevations are drawn again.
void SwitchInstrumentBeam(int32_t unit);
void FocusToolFirstClick(int16_t shift, float x, float y);     // 5
void FocusToolLaterClick(int16_t shift, float x, float y);     // 5
void TextToolClick(int16_t shift, float x, float y);           // 6
void LineShapeFirstClick(int16_t drawTool, float x, float y);  // 7 to 11
void LineShapeLaterClick(int16_t drawTool, float x, float y);  // 7, 17, 8 to 11
void SymbolToolClick(int16_t shift, float x, float y);         // 12
void RulerToolClick(int16_t shift, float x, float y);          // 13
void ImageToolFirstClick(float x, float y);                    // 14
void ImageToolLaterClick(float x, float y);                    // 14
void LegendToolLaterClick(float x, float y);                   // 15

// ---- Edit tools (EditTool 1 to 19)
// ---------------------------------------------------------------
void DeleteToolClick(int16_t shift, float x, float y);        // 1
void MoveToolFirstClick(int16_t shift, float x, float y);     // 2: pick
void MoveToolPutDown(int16_t shift, float& x, float& y);      // 2: by PickedKind
void AttributesToolClick(int16_t shift, float x, float y);    // 3
void StretchToolFirstClick(int16_t shift, float x, float y);  // 4: pick
void StretchToolLaterClick(int16_t shift, float x, float y);  // 4: by PickedKind
void CopyToolClick(int16_t shift, float& x, float& y);        // 5: pick, then place
void RotateToolFirstClick(int16_t shift, float x, float y);   // 8: pick
void RotateToolLaterClick(int16_t shift, float x, float y);   // 8: take the angle
void RenumberToolClick(float x, float y);                     // 10
void AssignGelClick(float x, float y);                        // 12
void AssignChannelClick(float x, float y);                    // 13
void AssignDimmerClick(float x, float y);                     // 14
void AssignCircuitClick(float x, float y);                    // 15
void AddPositionToGroupClick(float x, float y);               // 16
void ExplodeGroupClick(float x, float y);                     // 17
void AssignGoboClick(float x, float y);                       // 19
