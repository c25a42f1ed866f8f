#pragma once
// Finishing and cancelling the running tool from the right mouse button on the plan picture
// (HandleRightButton, clicktools.h), and from Escape in the Select tool. A step in progress has
// its rubber band taken away (drawn once more with the XOR pen, only while one is on the
// screen: ToolStep -1) and ToolStep goes back to 0 with the tool's first prompt; with no step
// in progress a draw tool offers to take back the item it made last ("Undo Draw"), the Delete
// tool puts back what it took out last, and the numbering tools step their number back.
#include <cstdint>
#include <functional>

// Clicks the arc tool has taken (0 to 2).
extern int16_t ArcStage;

// The drawing window's services the finishing routines call. Unset: the legend window is taken
// as closed, and the Attributes tool is chosen by the tool globals alone.
struct FinishWindowHooks {
    std::function<void()> UnloadLegendBuilder;   // closes the instrument legend window
    std::function<void()> ChooseAttributesTool;  // Edit > Attributes
};
// Registers the services and returns those registered before.
FinishWindowHooks SetFinishWindowHooks(FinishWindowHooks hooks);

// The parts of HandleRightButton, each returning its result (1: the plan picture is up to date;
// 0: the caller redraws the views).
int16_t FinishDrawTool(float x, float y);          // EditTool 0, by |DrawTool|
int16_t StepInstrumentStatus(float x, float y);    // EditTool 3
int16_t CancelStretch(float x, float y);           // EditTool 4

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
