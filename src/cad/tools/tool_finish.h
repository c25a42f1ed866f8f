#pragma once
// Finishing and cancelling the running tool from the right mouse button on the plan picture
// (HandleRightButton, clicktools.h), and from Escape in the Select tool. A step in progress has
// its rubber band taken away (drawn once more with the XOR pen, only while one is on the
// screen: ToolStep -1) and ToolStep goes back to 0 with the tool's first prompt; with no step
// in progress a draw tool offers to take back the item it made last ("Undo Draw"), the Delete
// tool puts back what it took out last, and the numbering tools step their number back.
#include <cstdint>
#include <functional>

#include "cad/tools/toolstate.h"

// Clicks the arc tool has taken (0 to 2).
extern int16_t& ArcStage;

// The drawing window's services the finishing routines call. Unset: the legend window is taken
// as closed, and the Attributes tool is chosen by the tool globals alone. A reset of the
// program's state leaves what the window registered.
struct FinishWindowHooks {
    std::function<void()> UnloadLegendBuilder;   // closes the instrument legend window
    std::function<void()> ChooseAttributesTool;  // Edit > Attributes
};
// Registers the services and returns those registered before.
FinishWindowHooks SetFinishWindowHooks(FinishWindowHooks hooks);

// The parts of HandleRightButton, each returning its result (1: the plan picture is up to date;
// 0: the caller redraws the views).
int16_t FinishDrawTool(float x, float y);        // EditTool 0, by |DrawTool|
int16_t StepInstrumentStatus(float x, float y);  // EditTool 3
int16_t CancelStretch(float x, float y);         // EditTool 4

// The right-button steps the tools' objects run (toolregistry.h), each returning the same.
// The draw tools' "Undo Draw" offers of the item the running tool made last:
int16_t UndoInstrument();
int16_t UndoPosition();
int16_t UndoDistro();
int16_t UndoText();
int16_t UndoSymbol();
int16_t UndoRuler();
// A rubber band ended: the position's ladder or boom band, the rectangle's, the circle's or
// ellipse's, the image frame's; the line and polyline tools (a polyline may be closed), the
// focus line, the arc; the cable being drawn thrown away whole; the legend placed.
int16_t FinishPositionBand(float x, float y);
int16_t FinishRectangle(float x, float y);
int16_t FinishRoundShape();
int16_t FinishImageFrame(float x, float y);
int16_t FinishLine(float x, float y);
int16_t FinishFocus(float x, float y);
int16_t FinishArc(float x, float y);
int16_t DropCable(float x, float y);
int16_t FinishLegend(float x, float y);
// The Select tool's selection band taken away, or with none, every selection group exploded.
int16_t FinishSelectWindow(float x, float y);
// The numbering tools' number stepped back by one.
int16_t StepNumberBack();
// The sheet centre tool's outline taken away and the tool handed back.
int16_t EndSheetOutline(float x, float y);
// Takes the line band from the anchor to the last point off the plan (XOR, in MoveColor when
// moveColour) while one is on the screen; EndBand makes (x, y) the last point and ends the step.
void EraseLineBand(bool moveColour);
void EndBand(float x, float y);

// The Move and Copy tools' cancel: the carried outline is taken off the plot and the picked item
// and its group are shown without highlight. (x1, y1) is the anchor, (x, y) the pointer. Nothing
// happens while ToolStep is 0; no record changes.
void CancelCopyMoveTool(float x1, float y1, float x, float y);
// The Rotate tool's cancel, likewise. True when the picture is up to date afterwards; false when
// the turned outline could not be drawn again exactly and the views need a redraw.
bool CancelRotateTool(float x1, float y1, float x2, float y2);

// Edit > "Explode All Selected Groups": asks, then dissolves every selection group and redraws
// the plan when it is shown.
void ExplodeAllSelectionGroups();
// Its question; true on Yes.
bool ConfirmExplodeAllGroups();
