// The view tools: a click that sets a new measuring origin (EditTool -4), a new centre of the
// sheet outline (-3), the centre of a zoom (-2) or a new display centre (-1), then hands the
// window back to the tool that was running, with its prompt.
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "base/resumenext.h"
#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "cad/placing/placementstate.h"
#include "cad/tools/clickdispatch.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/tool_shown.h"
#include "cad/tools/toolstate.h"
#include "cad/tools/viewtools.h"
#include "cad/transforms/group_move.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/sheets_drawing.h"
#include "platform/surface/surface.h"
#include "render/redraw/drawingwindow.h"
#include "render/redraw/viewwindow.h"
#include "render/redrawhooks.h"
#include "render/worldunits.h"

namespace {

// Runs each step of a view tool; a step that fails is skipped and the last error is kept, with
// its number and what it said.
struct LastErrorTrap {
    int16_t number = 0;
    std::optional<VbError> last;
    template <class F>
    void operator()(F&& step) {
        ResumeNext run;
        if (run(std::forward<F>(step))) return;
        const int32_t n = run.ErrNumber();
        number = n >= -32768 && n <= 32767 ? static_cast<int16_t>(n) : int16_t{51};
        last = run.FirstError();
    }
};

// The tool and prompt that were current when the view tool was chosen come back.
void HandBack(LastErrorTrap& trap, int16_t& editTool) {
    trap([&] { editTool = SavedEditTool; });
    trap([&] { ShowPrompt(PromptText); });
}

// The pan scroll bars span the sheet's world extent around its new centre, the horizontal one
// widened by the plan picture's proportions. Each value that does not fit a bar is skipped.
void SetPanScrollBars(LastErrorTrap& trap, const DrawingSheet& sheet) {
    float aspect = 1;
    if (const Surface* plan = PlanPicture(); plan && plan->Height() > 0)
        aspect = plan->Width() / plan->Height();
    const double extent = WorldExtent;
    DrawingWindowViews& window = DrawingWindow();
    // The bars are set by the program: their change handlers do not pan.
    const int16_t guard = std::exchange(ScrollSyncBusy, int16_t{-1});
    trap([&] { window.PanHScroll.SetMin(vb::CInt(sheet.PageCenterX - aspect * extent)); });
    trap([&] { window.PanHScroll.SetMax(vb::CInt(sheet.PageCenterX + aspect * extent)); });
    trap([&] { window.PanHScroll.SetValue(vb::CInt(sheet.PageCenterX)); });
    trap([&] { window.PanVScroll.SetMin(vb::CInt(sheet.PageCenterY - extent)); });
    trap([&] { window.PanVScroll.SetMax(vb::CInt(sheet.PageCenterY + extent)); });
    trap([&] { window.PanVScroll.SetValue(vb::CInt(sheet.PageCenterY)); });
    ScrollSyncBusy = guard;
}

DrawingSheet& CurrentSheet() {
    return DrawingSheets(CurrentDrawing);
}

// The first click of a view tool, its errors kept by the trap.
void RunViewToolFirstClick(LastErrorTrap& trap, int16_t& editTool, float x, float y) {
    switch (editTool) {
        case kViewToolOrigin:
            if (CurrentDrawing < 1) {
                // In the symbol editor the clicked point becomes the symbol's origin: its items
                // move, those of the design's drawings stay where they are.
                trap([&] { MovePageItems(0, -x, -y); });
            } else {
                trap([&] {
                    CurrentSheet().MeasX = x;
                    CurrentSheet().MeasY = y;
                });
            }
            trap([&] { RedrawShownViews(); });
            HandBack(trap, editTool);
            break;
        case kViewToolSheetCentre:
            trap([&] {
                CurrentSheet().PageCenterX = x;
                CurrentSheet().PageCenterY = y;
            });
            trap([&] { editTool = SavedEditTool; });
            trap([&] { SetPanScrollBars(trap, CurrentSheet()); });
            trap([&] { ShowPrompt(PromptText); });
            trap([&] { RedrawShownViews(); });
            break;
        case kViewToolZoomCentre:
            trap([&] { CenterViewAndRedraw(x, y); });
            HandBack(trap, editTool);
            break;
        case kViewToolPan:
            trap([&] { PanTo(x, y); });
            HandBack(trap, editTool);
            break;
        default:
            break;
    }
}

}  // namespace

int16_t ApplyViewTool(int16_t& editTool, float x, float y) {
    LastErrorTrap trap;
    RunViewToolFirstClick(trap, editTool, x, y);
    return trap.number;
}

void ViewToolLaterClick(int16_t editTool, float x, float y) {
    LastErrorTrap trap;
    switch (editTool) {
        case kViewToolOrigin:
            // Set while another operation runs, the origin falls on whole units.
            trap([&] {
                CurrentSheet().MeasX = vb::Fix(x);
                CurrentSheet().MeasY = vb::Fix(y);
            });
            trap([&] { RedrawShownViews(); });
            HandBack(trap, EditTool);
            break;
        case kViewToolSheetCentre:
            trap([&] {
                CurrentSheet().PageCenterX = x;
                CurrentSheet().PageCenterY = y;
            });
            trap([&] { EditTool = SavedEditTool; });
            trap([&] { SetPanScrollBars(trap, CurrentSheet()); });
            trap([&] { ShowPrompt(PromptText); });
            trap([&] {
                CenterViewAndRedraw(CurrentSheet().PageCenterX, CurrentSheet().PageCenterY);
            });
            ToolStep = 0;
            break;
        case kViewToolZoomCentre:
            trap([&] { CenterViewAndRedraw(x, y); });
            HandBack(trap, EditTool);
            break;
        case kViewToolPan: {
            // The pan keeps the step of the operation it interrupted.
            const int16_t step = ToolStep;
            ToolStep = 0;
            trap([&] { PanTo(x, y); });
            ToolStep = step;
            HandBack(trap, EditTool);
            break;
        }
        default:
            break;
    }
}

void PressViewTool(ClickRoute route, float x, float y) {
    if (route == ClickRoute::ViewToolFirst) {
        // The error the tool kept is raised again as it was, for the press's own trap.
        LastErrorTrap trap;
        RunViewToolFirstClick(trap, EditTool, x, y);
        if (trap.last) throw *trap.last;
    } else if (route == ClickRoute::ViewToolLater) {
        ViewToolLaterClick(EditTool, x, y);
    }
}
