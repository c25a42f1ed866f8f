#pragma once
// The click dispatcher of the plan picture: what one press of a mouse button does, decided from
// the button, the keys held and the tool state (RouteClick), then run by PlotMouseDown
// (clicktools.h). The routing is a pure function, so that the whole table of tools can be read
// and tested in one place; PlotMouseDown only executes the step it names.
#include <cstdint>
#include <functional>
#include <string>

#include "cad/tools/toolstate.h"

// The step a press runs.
enum class ClickRoute : uint8_t {
    Nothing,            // the press does nothing (middle button, viewer mode, an idle tool)
    RightButton,        // finish or cancel the running tool
    ViewToolFirst,      // pan, zoom centre, origin, sheet centre: ApplyViewTool
    ViewToolLater,      // the same tools arriving while another operation runs
    DrawToolUndefined,  // "Drawing Tool Undefined"
    // Draw tools (EditTool 0, by |DrawTool|)
    Instrument,
    PositionFirst,
    PositionLater,
    Distro,
    CableFirst,
    CableLater,
    Beam,
    FocusFirst,
    FocusLater,
    Text,
    LineShapeFirst,
    LineShapeLater,
    Symbol,
    Ruler,
    ImageFirst,
    ImageLater,
    LegendLater,
    // Edit tools
    Delete,
    MovePick,
    MovePutDown,
    Attributes,
    StretchPick,
    StretchLater,
    CopyPick,
    CopyPlace,
    RotatePick,
    RotateLater,
    SelectionFirstCorner,
    SelectionSecondCorner,
    Renumber,
    AssignGel,
    AssignChannel,
    AssignDimmer,
    AssignCircuit,
    AddPositionToGroup,
    ExplodeGroup,
    AssignGobo,
};

// The step of a press of `button` (1 left, 2 right, 4 middle) with the key mask `shift`, while
// the window's tools stand at editTool, drawTool and toolStep; viewerMode -1 in viewer mode.
ClickRoute RouteClick(int16_t button, int16_t shift, int16_t editTool, int16_t drawTool,
                      int16_t toolStep, int16_t viewerMode);

// True when a later click of the line, rectangle or circle tool takes its point from the
// move-by-numbers window first: Alt alone held (shift exactly 4).
bool TakesTypedOffset(ClickRoute route, int16_t shift, int16_t drawTool);

// True when the step a press runs changes the design, so that the press marks it changed
// before the step: placing, putting down, finishing, the origins. Picking an item, taking a
// first point, panning, zooming and presses that do nothing leave it as it was. The one-click
// tools that change the design only when they find an item (delete, attributes, click-assign,
// numbering, grouping) and the copy tool's later click mark it after their step, when they
// changed something.
bool RouteChangesDesign(ClickRoute route, int16_t editTool);

// The drawing window's services to the dispatcher; unset, each is skipped. A reset of the
// program's state leaves what the window registered.
struct ClickWindowHooks {
    // The move-by-numbers window, shown modally with its X and Y distance boxes prefilled. Its
    // OK button sets LastPointX/Y to AnchorX/Y plus the typed distances; Cancel leaves them.
    std::function<void(const std::string& xDistance, const std::string& yDistance)> DeltaPosition;
};
const ClickWindowHooks& RegisteredClickWindowHooks();
// Registers the services and returns those registered before.
ClickWindowHooks SetClickWindowHooks(ClickWindowHooks hooks);

// 52 after a press met a bad file name or a missing path (errors 52 and 76), else 0; cleared
// when the next press begins. The image tool reads it.
extern int16_t& FileErrorMark;

// The texts the move-by-numbers window starts with for the offset (dx, dy) in world units:
// feet with two decimals and a foot mark in imperial measure, else the plain number.
std::string TypedOffsetText(float delta);
