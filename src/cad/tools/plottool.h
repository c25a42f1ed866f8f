#pragma once
// One object per tool of the plan picture: what the tool does on a press, on a pointer move
// while one of its steps runs (its preview), on the right button and on a key, and what the
// status bar's read-out measures from. The dispatcher (clickdispatch.*), pointer tracking
// (pointertracking.*), the right button (tool_finish.*) and the keys (plotkeys.*) find the
// running tool in the registry (toolregistry.h) and hand over to it. Each tool lives in a file
// of its own (drawtool_*.cpp, edittool_*.cpp, viewtool_*.cpp) and calls the steps of
// clicktools.h.
#include <cstdint>

#include "cad/tools/clickdispatch.h"  // ClickRoute
#include "cad/tools/toolstate.h"
#include "model/currentstate.h"  // DrawToolCode, EditToolCode

class Surface;

// Where the "dXY" panel measures from and the direction the "Angle" panel shows.
struct PointerReadout {
    bool hasBase = false;
    float bx = 0, by = 0;
    bool hasAngle = false;
    int16_t angle = 0;
};

class PlotTool {
  public:
    virtual ~PlotTool() = default;

    // The code the tool runs under: its DrawTool for a draw tool, its EditTool otherwise.
    virtual int16_t Code() const = 0;

    // A press the dispatcher routed to this tool (RouteClick), at the snapped point. A step may
    // replace the point (the typed offset, an array copy).
    virtual void Press(ClickRoute route, int16_t shift, float& x, float& y) const;

    // One pointer move while a step of the tool runs (ToolStep not 0): the tool's rubber band
    // or preview at the snapped point, which the preview may move. Nothing by default.
    virtual void Preview(Surface& plot, float& x, float& y) const;

    // The read-out of a pointer move at (x, y) with the measuring origin at (measX, measY): by
    // default the distance from the origin and the direction from it.
    virtual PointerReadout Readout(float x, float y, float measX, float measY) const;

    // The right button at (x, y): finishes or cancels the step in progress, or takes back what
    // the tool did last. 1 when the plan picture is up to date afterwards, 0 when the caller
    // redraws the views.
    virtual int16_t RightButton(float x, float y) const;

    // A key released over the plan picture; true when the tool took it.
    virtual bool KeyUp(int16_t keyCode, int16_t shift) const;

    // The tool bar button (1-based) that shows the tool; 0 when none does.
    virtual int16_t ToolbarButton() const;

    // The layer that becomes current when the tool is chosen; 0 when it keeps the current one.
    virtual int16_t DefaultLayer() const;
};

// The base of the draw tools (EditTool 0): the read-out measures from the tool's anchor, and
// the right button without a step to end leaves the redraw to the caller.
class DrawToolObject : public PlotTool {
  public:
    PointerReadout Readout(float x, float y, float measX, float measY) const override;
    int16_t RightButton(float x, float y) const override;
};

// The base of the edit and view tools: the right button does nothing and leaves the picture.
class EditToolObject : public PlotTool {};

// The base of the Move and Copy tools, which carry a picked item with the pointer: the carried
// item's outline follows the pointer (PickedItemPreview of CarriedItemPreview), the read-out
// measures from the item (CarriedItemReadout), and the right button drops the carried item and
// leaves the picture up to date (CancelCopyMoveTool from the anchor).
class CarryingToolObject : public EditToolObject {
  public:
    void Preview(Surface& plot, float& x, float& y) const override;
    PointerReadout Readout(float x, float y, float measX, float measY) const override;
    int16_t RightButton(float x, float y) const override;
};

// The read-out from the running tool's anchor (the draw tools'), from the measuring origin (the
// edit tools'), and from the item the Move or Copy tool carries (its point, or a line's fixed
// end; a unit's folded focus direction).
PointerReadout AnchorReadout(float x, float y);
PointerReadout OriginReadout(float x, float y, float measX, float measY);
PointerReadout CarriedItemReadout();

// The preview of an edit tool that has picked an item: `preview` at the point; on the first move
// after the pick (ToolStep 3), which draws the first outline where the item is or only arms a
// turning preview, once more, so that the outline goes on to the pointer at once as a second
// move to the same point takes it.
void PickedItemPreview(Surface& plot, float& x, float& y,
                       void (*preview)(Surface& plot, float& x, float& y));

// The direction of (x2, y2) seen from (x1, y1) in whole degrees, as the "Angle" panel shows it.
int16_t ReadoutDirection(float x1, float y1, float x2, float y2);
// An angle above 180 degrees folded back to 0..180.
int16_t FoldedDirection(int16_t angle);
