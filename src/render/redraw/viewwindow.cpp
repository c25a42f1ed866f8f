#include "render/redraw/viewwindow.h"

#include <algorithm>
#include <cmath>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/sheets_drawing.h"
#include "model/sheets_pages.h"
#include "model/zoomlevels.h"
#include "platform/surface/surface.h"
#include "render/redraw/drawingwindow.h"
#include "render/redraw/fullredraw.h"
#include "render/redrawhooks.h"
#include "render/scales.h"
#include "render/worldunits.h"

namespace area_state {
ViewWindowState viewWindow;
}

int16_t& ScrollSyncBusy = area_state::viewWindow.ScrollSyncBusy;

float ZoomViewFactor(int16_t level) {
    return 0.5f / GetZoomScale(level);
}

namespace {

// Sets a bar's range around `centre` and its value to `middle` when it lies in the range.
void SyncBar(PanScrollBar& bar, float centre, float fitSize, double middle) {
    ResumeNextStep([&] { bar.SetMin(vb::CInt(centre - fitSize)); });
    ResumeNextStep([&] { bar.SetMax(vb::CInt(centre + fitSize)); });
    ResumeNextStep([&] {
        const int32_t value = vb::CLng(middle);
        if (value >= bar.Min && value <= bar.Max) bar.SetValue(static_cast<int16_t>(value));
    });
}

}  // namespace

namespace {

// The 100% view fitted to the plan picture with 3% to spare, and the fit's size.
struct FittedView {
    float fitSize = 0;
    float fullWidth = 0;
    float fullHeight = 0;
};

FittedView FitView(const Surface& plan, const DrawingSheet& sheet) {
    FittedView fit;
    const float a = plan.Width() / plan.Height();
    const PageSize& page = PageSizes(sheet.PageSize);
    if (sheet.PageScale == 0) throw VbError::DivisionByZero();
    const float sw = page.Width / sheet.PageScale * UnitsPerFoot;
    const float sh = page.Height / sheet.PageScale * UnitsPerFoot;
    const float s = sw / sh;
    if (a >= 1 && s >= 1 && a > s) {
        fit.fitSize = sh * 1.03f;
        fit.fullWidth = a * fit.fitSize;
        fit.fullHeight = fit.fitSize;
    } else {
        fit.fitSize = sw * 1.03f;
        fit.fullWidth = fit.fitSize;
        fit.fullHeight = fit.fitSize / a;
    }
    return fit;
}

// The size of the fitted view at the zoom level, and its centre: the sheet's up to 100%, else
// (x, y).
struct ZoomedView {
    float width = 0;
    float height = 0;
    float centreX = 0;
    float centreY = 0;
};

ZoomedView ZoomedAt(const FittedView& fit, const DrawingSheet& sheet, int16_t level, float x,
                    float y) {
    const float factor = ZoomViewFactor(level);
    const bool onSheet = level <= 5;
    return ZoomedView{fit.fullWidth * factor, fit.fullHeight * factor,
                      onSheet ? sheet.PageCenterX : x, onSheet ? sheet.PageCenterY : y};
}

}  // namespace

std::optional<PlanWindow> PlanWindowAt(const Surface& plan, int16_t level, float x, float y) {
    if (level < 0 || level > 25 || !DrawingSheets.InRange(CurrentDrawing)) return std::nullopt;
    const DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    FittedView fit;
    ResumeNext run;
    if (!run([&] { fit = FitView(plan, sheet); })) return std::nullopt;
    const ZoomedView v = ZoomedAt(fit, sheet, level, x, y);
    if (v.width == 0 || v.height == 0 || !std::isfinite(v.width) || !std::isfinite(v.height))
        return std::nullopt;
    return PlanWindow{v.centreX - v.width / 2, v.centreY - v.height / 2, v.width, v.height};
}

void CenterViewAndRedraw(float x, float y) {
    Surface* plan = PlanPicture();
    FittedView fit;
    DrawingSheet* sheet = nullptr;
    ResumeNextStep([&] { sheet = &DrawingSheets(CurrentDrawing); });
    if (sheet && plan) {
        ResumeNextStep([&] { fit = FitView(*plan, *sheet); });
        ResumeNextStep([&] { ComputeWorldExtent(CurrentDrawing); });
        // A drawing whose paper has no centre yet gets it now, before the view is
        // placed on it, so that a new or template design opens on its sheet.
        ResumeNextStep([&] {
            float width = 0, height = 0;
            GetPrintableExtent(CurrentDrawing, width, height);
        });
    }
    if (sheet) {
        sheet->ZoomCenterX = x;
        sheet->ZoomCenterY = y;
    }
    if (sheet && plan && sheet->ZoomLevel >= 0 && sheet->ZoomLevel <= 25) {
        const ZoomedView v = ZoomedAt(fit, *sheet, sheet->ZoomLevel, x, y);
        ResumeNextStep([&] { plan->SetScaleWidth(v.width); });
        ResumeNextStep([&] { plan->SetScaleHeight(v.height); });
        ResumeNextStep([&] { plan->SetScaleLeft(v.centreX - plan->ScaleWidth() / 2); });
        ResumeNextStep([&] { plan->SetScaleTop(v.centreY - plan->ScaleHeight() / 2); });
    }
    if (ScrollSyncBusy != -1 && sheet && plan) {
        ScrollSyncBusy = -1;
        DrawingWindowViews& window = DrawingWindow();
        SyncBar(window.PanHScroll, sheet->PageCenterX, fit.fitSize,
                plan->ScaleLeft() + plan->ScaleWidth() / 2.0);
        SyncBar(window.PanVScroll, sheet->PageCenterY, fit.fitSize,
                plan->ScaleTop() + plan->ScaleHeight() / 2.0);
        ScrollSyncBusy = 0;
    }
    if (CurrentDrawing < 1)
        RedrawSymbolEditor(-1, 0, 0, 0);
    else
        RedrawPlot(DisplayViewChecked(0), DisplayViewChecked(1), DisplayViewChecked(2), 0);
}

namespace {

// Moves the plan picture's pixels by the whole pixels nearest to the pan to (x, y) and redraws
// the strips that come into view; false, changing nothing, when the picture cannot be moved
// that way (then the whole plan is drawn again).
bool PanByMovingPicture(Surface& plan, float x, float y) {
    const int32_t width = plan.ClientWidthPixels();
    const int32_t height = plan.ClientHeightPixels();
    if (width <= 0 || height <= 0 || !PlanAreasRedrawable()) return false;
    GdiPoint moved{};
    if (!plan.MoveWindowTo(x - plan.ScaleWidth() / 2, y - plan.ScaleHeight() / 2, moved))
        return false;
    const int32_t mx = moved.x;
    const int32_t my = moved.y;
    // The strips that came into view: a band of columns, and a band of rows beside it. Each
    // takes a few pixels more of what moved: those were the picture's edge, where the
    // toolkit's painter cuts one-pixel curves and lines itself and may set a pixel that the
    // same figure drawn across that place does not.
    constexpr int32_t kEdge = 4;
    GdiRect columns{0, 0, 0, height};
    if (mx > 0) columns.right = std::min(width, mx + kEdge);
    if (mx < 0) columns = GdiRect{std::max(0, width + mx - kEdge), 0, width, height};
    const int32_t restLeft = mx > 0 ? columns.right : 0;
    const int32_t restRight = mx < 0 ? columns.left : width;
    GdiRect rows{restLeft, 0, restRight, 0};
    if (my > 0) rows.bottom = std::min(height, my + kEdge);
    if (my < 0) rows = GdiRect{restLeft, std::max(0, height + my - kEdge), restRight, height};
    // And the same few pixels along the edges the picture moved across: what stands there now
    // was drawn whole, away from the edge, while a redraw cuts the figures that cross the edge
    // there, where the painter may set a pixel that the whole figure does not.
    GdiRect farColumns{0, 0, 0, height};
    if (mx > 0) farColumns = GdiRect{std::max(0, width - kEdge), 0, width, height};
    if (mx < 0) farColumns.right = std::min(width, kEdge);
    GdiRect farRows{0, 0, width, 0};
    if (my > 0) farRows = GdiRect{0, std::max(0, height - kEdge), width, height};
    if (my < 0) farRows.bottom = std::min(height, kEdge);
    const GdiRect strips[] = {columns, rows, farColumns, farRows};
    RedrawPlanAreas(strips);
    return true;
}

}  // namespace

void PanTo(float x, float y) {
    DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    sheet.ZoomCenterX = x;
    sheet.ZoomCenterY = y;
    Surface* shown = PlanPicture();
    if (shown != nullptr && DisplayViewChecked(0) != 0 && PanByMovingPicture(*shown, x, y)) return;
    if (Surface* plan = PlanPicture()) {
        plan->SetScaleLeft(x - plan->ScaleWidth() / 2);
        plan->SetScaleTop(y - plan->ScaleHeight() / 2);
    }
    RedrawPlot(DisplayViewChecked(0), 0, 0, 0);
}

void PanScrollBarsChanged() {
    if (ScrollSyncBusy != 0) return;
    const DrawingWindowViews& window = DrawingWindow();
    PanTo(window.PanHScroll.Value, window.PanVScroll.Value);
}

void ResetViewWindow() {
    ViewWindowValues() = ViewWindowState{};
}
