#include "cad/tools/clickdispatch.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "base/resumenext.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "cad/engine/designedits.h"
#include "cad/engine/enginestate.h"
#include "cad/engine/symboleditor.h"
#include "cad/picking/pickstate.h"
#include "cad/placing/placementstate.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/toolregistry.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/programvalues.h"
#include "platform/ui/userinterface.h"
#include "render/redrawhooks.h"

namespace area_state {
// What the drawing window installs when it loads; a reset of the program's state leaves it.
ClickWindowHooks clickWindowHooks;
}  // namespace area_state

namespace {

ClickWindowHooks& Registered() {
    return area_state::clickWindowHooks;
}

int16_t Magnitude(int16_t v) {
    return static_cast<int16_t>(std::abs(static_cast<int>(v)));
}

ClickRoute FirstDrawClick(int16_t drawTool) {
    switch (Magnitude(drawTool)) {
        case kDrawInstrument:
            return ClickRoute::Instrument;
        case kDrawPosition:
            return ClickRoute::PositionFirst;
        case kDrawDistro:
            return ClickRoute::Distro;
        case kDrawCable:
            return ClickRoute::CableFirst;
        case kDrawBeam:
            return ClickRoute::Beam;
        case kDrawFocus:
            return ClickRoute::FocusFirst;
        case kDrawText:
            return ClickRoute::Text;
        case kDrawLine:
        case kDrawRectangle:
        case kDrawCircle:
        case kDrawEllipse:
        case kDrawArc:
            return ClickRoute::LineShapeFirst;
        case kDrawSymbol:
            return ClickRoute::Symbol;
        case kDrawRuler:
            return ClickRoute::Ruler;
        case kDrawImage:
            return ClickRoute::ImageFirst;
        case kDrawPolyline:
            return ClickRoute::Nothing;
        default:
            return ClickRoute::DrawToolUndefined;  // the legend and grip menu codes too
    }
}

ClickRoute LaterDrawClick(int16_t drawTool) {
    switch (Magnitude(drawTool)) {
        case kDrawPosition:
            return ClickRoute::PositionLater;
        case kDrawCable:
            return ClickRoute::CableLater;
        case kDrawFocus:
            return ClickRoute::FocusLater;
        case kDrawLine:
        case kDrawPolyline:
        case kDrawRectangle:
        case kDrawCircle:
        case kDrawEllipse:
        case kDrawArc:
            return ClickRoute::LineShapeLater;
        case kDrawImage:
            return ClickRoute::ImageLater;
        case kDrawLegend:
            return ClickRoute::LegendLater;
        default:
            return ClickRoute::Nothing;
    }
}

ClickRoute FirstClick(int16_t editTool, int16_t drawTool) {
    switch (editTool) {
        case kToolDraw:
            return FirstDrawClick(drawTool);
        case kToolDelete:
            return ClickRoute::Delete;
        case kToolMove:
            return ClickRoute::MovePick;
        case kToolAttributes:
            return ClickRoute::Attributes;
        case kToolStretch:
            return ClickRoute::StretchPick;
        case kToolCopy:
            return ClickRoute::CopyPick;
        case kToolRotate:
            return ClickRoute::RotatePick;
        case kToolSelectWindow:
            return ClickRoute::SelectionFirstCorner;
        case kToolRenumber:
            return ClickRoute::Renumber;
        case kToolAssignGel:
            return ClickRoute::AssignGel;
        case kToolAssignChannel:
            return ClickRoute::AssignChannel;
        case kToolAssignDimmer:
            return ClickRoute::AssignDimmer;
        case kToolAssignCircuit:
            return ClickRoute::AssignCircuit;
        case kToolAddPositionToGroup:
            return ClickRoute::AddPositionToGroup;
        case kToolExplodeGroup:
            return ClickRoute::ExplodeGroup;
        case kToolAssignGobo:
            return ClickRoute::AssignGobo;
        default:
            return ClickRoute::Nothing;
    }
}

ClickRoute LaterClick(int16_t editTool, int16_t drawTool) {
    switch (editTool) {
        case kToolDraw:
            return LaterDrawClick(drawTool);
        case kToolMove:
            return ClickRoute::MovePutDown;
        case kToolStretch:
            return ClickRoute::StretchLater;
        case kToolCopy:
            return ClickRoute::CopyPlace;
        case kToolRotate:
            return ClickRoute::RotateLater;
        case kToolSelectWindow:
            return ClickRoute::SelectionSecondCorner;
        case kToolAddPositionToGroup:
            return ClickRoute::AddPositionToGroup;
        default:
            return ClickRoute::Nothing;
    }
}

// The error trap of one press: a step that raises an error is skipped and the press goes on.
// Bad file names and missing paths leave their mark for the image tool.
struct ClickTrap {
    template <class F>
    void operator()(F&& step) {
        ResumeNext run;
        if (run(std::forward<F>(step))) return;
        if (run.ErrNumber() == 52 || run.ErrNumber() == 76) FileErrorMark = 52;
    }
};

void MarkChanged() {
    MarkDesignChanged();
}

// The move-by-numbers window for a later click at (x, y); the click point becomes the point
// it gives (the point as clicked when the window is cancelled or not there).
void TakeTypedOffset(ClickTrap& trap, float& x, float& y) {
    LastPointX = x;
    LastPointY = y;
    trap([&] {
        if (Registered().DeltaPosition)
            Registered().DeltaPosition(TypedOffsetText(x - AnchorX), TypedOffsetText(y - AnchorY));
    });
    x = LastPointX;
    y = LastPointY;
    // The circle's radius from the point given, along its larger offset.
    trap([&] {
        const float dx = std::fabs(x - AnchorX);
        const float dy = std::fabs(y - AnchorY);
        const float rx = static_cast<float>(std::nearbyint(static_cast<double>(x)));
        const float ry = static_cast<float>(std::nearbyint(static_cast<double>(y)));
        ShapeRadius = dy < dx ? std::fabs(rx - AnchorX) : std::fabs(ry - AnchorY);
    });
}

// Runs the step of a press: the running tool's object takes every route but those that do
// nothing and the undefined draw tool.
void RunStep(ClickRoute route, int16_t shift, float& x, float& y) {
    if (route == ClickRoute::Nothing || route == ClickRoute::RightButton) return;
    if (route == ClickRoute::DrawToolUndefined) {
        MsgBox("Drawing Tool Undefined", vbOKOnly);
        return;
    }
    if (const PlotTool* tool = RunningTool(EditTool, DrawTool)) tool->Press(route, shift, x, y);
}

}  // namespace

ClickRoute RouteClick(int16_t button, int16_t /*shift*/, int16_t editTool, int16_t drawTool,
                      int16_t toolStep, int16_t viewerMode) {
    if (button == 2) return ClickRoute::RightButton;
    if (button != 1) return ClickRoute::Nothing;
    if (editTool >= kViewToolOrigin && editTool <= kViewToolPan)
        return toolStep == 0 ? ClickRoute::ViewToolFirst : ClickRoute::ViewToolLater;
    // A design opened for viewing is looked at, never changed.
    if (viewerMode != 0) return ClickRoute::Nothing;
    return toolStep == 0 ? FirstClick(editTool, drawTool) : LaterClick(editTool, drawTool);
}

bool TakesTypedOffset(ClickRoute route, int16_t shift, int16_t drawTool) {
    const int16_t tool = Magnitude(drawTool);
    return route == ClickRoute::LineShapeLater && shift == 4 &&
           (tool == kDrawLine || tool == kDrawRectangle || tool == kDrawCircle);
}

// The steps that change the design only when they find something under the pointer (and, where
// they ask, the user agrees) or make a new item: whether they did is told by the design edit
// count.
bool ChangesWhenItFindsAnItem(ClickRoute route) {
    switch (route) {
        case ClickRoute::Instrument:
        case ClickRoute::PositionFirst:
        case ClickRoute::Distro:
        case ClickRoute::CableFirst:
        case ClickRoute::Text:
        case ClickRoute::LineShapeLater:
        case ClickRoute::Symbol:
        case ClickRoute::Ruler:
        case ClickRoute::ImageLater:
        case ClickRoute::LegendLater:
        case ClickRoute::Delete:
        case ClickRoute::Attributes:
        case ClickRoute::Renumber:
        case ClickRoute::AssignGel:
        case ClickRoute::AssignChannel:
        case ClickRoute::AssignDimmer:
        case ClickRoute::AssignCircuit:
        case ClickRoute::AssignGobo:
        case ClickRoute::AddPositionToGroup:
        case ClickRoute::ExplodeGroup:
        // A copy refused (beyond the drawing, or its group's question answered No) adds nothing.
        case ClickRoute::CopyPlace:
            return true;
        default:
            return false;
    }
}

bool RouteChangesDesign(ClickRoute route, int16_t editTool) {
    if (ChangesWhenItFindsAnItem(route)) return false;  // told after the step
    switch (route) {
        case ClickRoute::Nothing:
        case ClickRoute::DrawToolUndefined:
        case ClickRoute::FocusFirst:
        case ClickRoute::LineShapeFirst:
        case ClickRoute::ImageFirst:
        case ClickRoute::MovePick:
        case ClickRoute::StretchPick:
        case ClickRoute::CopyPick:
        case ClickRoute::RotatePick:
        case ClickRoute::SelectionFirstCorner:
            return false;
        case ClickRoute::ViewToolFirst:
        case ClickRoute::ViewToolLater:
            // A new measuring origin or sheet centre is kept with the design; a pan or zoom is
            // only a look.
            return editTool == kViewToolOrigin || editTool == kViewToolSheetCentre;
        default:
            return true;
    }
}

std::string TypedOffsetText(float delta) {
    if (MeasureSystem == 1) return vb::Format(delta / 12.0F, "##0.00'");
    return vb::CStr(delta);
}

void PlotMouseDown(int16_t& button, int16_t& shift, float& x, float& y) {
    ClickTrap trap;
    FileErrorMark = 0;
    const ClickRoute route = RouteClick(button, shift, EditTool, DrawTool, ToolStep, ViewerMode);
    trap([&] {
        if (route != ClickRoute::RightButton && RouteChangesDesign(route, EditTool)) MarkChanged();
    });
    trap([&] { SnapPoint(shift, x, y); });
    if (route == ClickRoute::RightButton) {
        // The right button changes the design when what it ends, takes back or brings back
        // changes a record: an undone item, an item put back, a unit's focus or hang status.
        int16_t result = 0;
        const int32_t editsBefore = EditingEngine().DesignEditCount;
        trap([&] { result = HandleRightButton(EditTool, x, y); });
        if (EditingEngine().DesignEditCount != editsBefore) trap([] { MarkChanged(); });
        if (result != 1)
            trap([&] {
                RedrawPlot(DisplayViewChecked(0), DisplayViewChecked(1), DisplayViewChecked(2), 0);
            });
        return;
    }
    if (TakesTypedOffset(route, shift, DrawTool)) TakeTypedOffset(trap, x, y);
    const int32_t editsBefore = EditingEngine().DesignEditCount;
    trap([&] { RunStep(route, shift, x, y); });
    if (ChangesWhenItFindsAnItem(route) && EditingEngine().DesignEditCount != editsBefore)
        MarkChanged();
}

const ClickWindowHooks& RegisteredClickWindowHooks() {
    return Registered();
}

ClickWindowHooks SetClickWindowHooks(ClickWindowHooks hooks) {
    return std::exchange(Registered(), std::move(hooks));
}
