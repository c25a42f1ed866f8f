/*
 * Fits the sheet into a picture, maps drawing points to its pixels and paints the sheet with the
 * drawing's entities over it. FitPreviewSheet leaves the zoom and sheet place in the shared
 * CadImport and LoadDrawingBox leaves the drawing's extent there; CadToPreview reads both, so they
 * must run first, as DrawCadPreview does. FitCadDrawingInPreview uses the same fit to choose a
 * view offset, and CadOffsetLabel turns that offset back into plot inches. The layer rows decide
 * which entities show and in what colour.
 */
#include "interchange/cadpreview.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/resumenext.h"
#include "base/vbformat.h"
#include "model/currentstate.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_pages.h"
#include "platform/cadimport/cadgeometry.h"
#include "platform/surface/surface.h"

namespace area_state {
CadImportState cadImport;
}
CadImportState& CadImport = area_state::cadImport;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr float kMillimetresPerPixel = 25.4f / 96.0f;

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
float Round(double v) {
    return static_cast<float>(std::nearbyint(v));
}

// Paper inches divided by paper inches per foot give feet, which UnitsPerFoot turns into plot
// units: 36 at scale 0.25 is 144 feet. The scale must not be 0; the callers that take a view
// return early for a PageScale of 0 or less.
double SheetWidth(int16_t pageSize, float pageScale) {
    return PageSizes(pageSize).Width / pageScale * UnitsPerFoot;
}

double SheetHeight(int16_t pageSize, float pageScale) {
    return PageSizes(pageSize).Height / pageScale * UnitsPerFoot;
}

void DrawPreviewSheet(Surface& s, int16_t pageSize, float pageScale, float grid) {
    const float zoom = CadImport.PreviewZoom;
    const float left = static_cast<float>(CadImport.SheetLeft);
    const float top = static_cast<float>(CadImport.SheetTop);
    const float right = Round(left + SheetWidth(pageSize, pageScale) * zoom);
    const float bottom = Round(top + SheetHeight(pageSize, pageScale) * zoom);
    const float step = Round(zoom * grid);
    // A step of 0 would never advance x or y, so the loops below would not end. A hidden grid
    // arrives here as grid 0.
    if (zoom * grid > 0 && step >= 1) {  // a step that rounds to 0 draws no grid
        for (float x = left; x <= right; x += step) s.Line(x, top, x, bottom);
        for (float y = top; y <= bottom; y += step) s.Line(left, y, right, y);
    }
    // Two of these six lines are the diagonals, crossing at the sheet's centre; the other four are
    // its edges.
    s.Line(left, top, right, bottom);
    s.Line(right, bottom, right, top);
    s.Line(right, top, left, bottom);
    s.Line(left, bottom, left, top);
    s.Line(left, top, right, top);
    s.Line(left, bottom, right, bottom);
    if (DisplayPreferences(1).ViewOrigin != -1) return;
    const DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    // The marker's distance from the page centre is scaled and added to the sheet's middle pixel:
    // 24 units to the right at zoom 0.5 is 12 pixels.
    const float x =
        Round(left + (right - left) / 2) + Round((sheet.MeasX - sheet.PageCenterX) * zoom);
    const float y =
        Round(top + (bottom - top) / 2) + Round((sheet.MeasY - sheet.PageCenterY) * zoom);
    const float arm = Round(zoom * 18);
    s.Line(x - arm, y, x + arm, y);
    s.Line(x, y - arm, x, y + arm);
    s.Circle(x, y, arm / 2);
}

// The colour an entity draws in, or false when its layer is not drawn.
bool PreviewColour(const CadEntity& e, uint32_t& colour) {
    for (const CadLayer& layer : CadImport.CadLayers) {
        if (layer.Name != e.LayerName) continue;
        if (layer.Show == -1) {
            colour = layer.Color;
            return true;
        }
        // With ghosting on, an off layer falls through to the ghost colour. So does an entity
        // whose layer has no row, whatever GhostOffLayers holds.
        if (CadImport.GhostOffLayers == 0) return false;
    }
    colour = kCadGhostColor;
    return true;
}

void DrawChain(Surface& s, const CadImportView& view, const std::vector<CadPoint>& points) {
    if (points.size() < 2) return;
    std::vector<Surface::ChainPoint> chain;
    chain.reserve(points.size());
    for (const CadPoint& p : points) {
        float x, y;
        CadToPreview(view, p.X, p.Y, x, y);
        chain.push_back({x, y});
    }
    s.LineChain(chain);
}

// fmod keeps the sign, so -90 stays -90 until 360 is added, giving 270. A full turn of 360 becomes
// 0.
double Radians(double degrees) {
    double r = std::fmod(degrees, 360.0);
    if (r < 0) r += 360;
    return r * kPi / 180;
}

void DrawPreviewEntity(Surface& s, const CadImportView& view, const CadEntity& e) {
    uint32_t colour = 0;
    if (!PreviewColour(e, colour)) return;
    const long width = std::lround(std::round(e.LineWeight) / kMillimetresPerPixel);
    // Weight 0 still draws one pixel wide, and the upper bound keeps the value well inside
    // int16_t.
    s.SetDrawWidth(static_cast<int16_t>(std::clamp(width, 1L, 20L)));
    s.SetForeColor(colour);
    switch (e.Kind) {
        case kCadKindLine: {
            // Points are taken in pairs, each a separate segment, and an odd last point is
            // ignored. Writing the test as i + 1 < size also keeps an empty list from wrapping
            // below zero.
            for (size_t i = 0; i + 1 < e.Points.size(); i += 2) {
                float x1, y1, x2, y2;
                CadToPreview(view, e.Points[i].X, e.Points[i].Y, x1, y1);
                CadToPreview(view, e.Points[i + 1].X, e.Points[i + 1].Y, x2, y2);
                // A segment that shrinks to one pixel after rounding is set as a point, so it
                // still shows.
                if (x1 == x2 && y1 == y2)
                    s.PSet(x1, y1);
                else
                    s.Line(x1, y1, x2, y2);
            }
            break;
        }
        case kCadKindCircle:
        case kCadKindArc: {
            float cx, cy;
            CadToPreview(view, e.Point1.X, e.Point1.Y, cx, cy);
            // The same factor as in CadToPreview, so curves match the lines around them: radius 40
            // at 50 percent and zoom 0.5 is 10 pixels.
            const float r =
                static_cast<float>(CadImport.PreviewZoom * view.Scale / 100 * e.CurveRadius);
            if (r < 0.5f) {
                s.PSet(cx, cy);
            } else if (e.Kind == kCadKindCircle) {
                s.Circle(cx, cy, r);
            } else {
                const float start = static_cast<float>(Radians(e.StartAngle));
                const float end = static_cast<float>(Radians(e.EndAngle));
                // Angles 0 and 360 both reduce to 0, so such an arc is drawn as a full circle.
                if (start == end)
                    s.Circle(cx, cy, r);
                else
                    s.Circle(cx, cy, r, {}, start, end);
            }
            break;
        }
        case kCadKindEllipse:
            DrawChain(
                s, view,
                FlattenEllipse({e.Point1.X, e.Point1.Y, e.Point2.X, e.Point2.Y, e.Ratio, 0, 0}));
            break;
        case kCadKindPolyline:
        case kCadKindCurve:
            if (e.CurvePointCount > 0) DrawChain(s, view, e.Points);
            break;
        default:
            break;  // texts are not previewed
    }
}

}  // namespace

void ResetCadImportState() {
    // The handle must be closed before the state is overwritten, since the assignment sets it to
    // 0. A second call then has nothing to close.
    if (CadImport.CadHandle != 0) DXFClose(CadImport.CadHandle);
    CadImport = CadImportState{};
}

void ResetCadLayers() {
    CadImport.CadLayers.clear();
    CadLayer zero;
    zero.Name = "0";
    zero.Color = kCadLayerZeroColor;
    zero.Show = -1;
    zero.PlotLayer = DefaultPlotLayer(1);
    CadImport.CadLayers.push_back(zero);
}

void CollectCadLayers() {
    DXFEnum(CadImport.CadHandle, -1, [](const CadEntity& e) {
        // The search covers rows added earlier in this same pass, so a layer's later entities add
        // nothing. Row "0" from ResetCadLayers keeps its grey for the same reason.
        if (e.LayerName.empty() || FindCadLayer(e.LayerName) != 0) return true;
        CadLayer layer;
        layer.Name = e.LayerName;
        layer.Color = e.Color > 0xFFFFFF ? 0 : e.Color;
        layer.Show = -1;
        // The size is read before the push, so plus 1 it is the new row's number: after row "0"
        // alone, the next is row 2 and plot layer 16.
        layer.PlotLayer = DefaultPlotLayer(static_cast<int32_t>(CadImport.CadLayers.size()) + 1);
        CadImport.CadLayers.push_back(layer);
        return true;
    });
}

// Row 236 reaches 250, and all later rows share that layer.
int16_t DefaultPlotLayer(int32_t row) {
    return static_cast<int16_t>(std::clamp(row + 14, 1, 250));
}

int32_t FindCadLayer(const std::string& name) {
    for (size_t i = 0; i < CadImport.CadLayers.size(); ++i)
        if (CadImport.CadLayers[i].Name == name) return static_cast<int32_t>(i) + 1;
    return 0;
}

void FitPreviewSheet(int16_t pageSize, float pageScale, int32_t width, int32_t height,
                     float fitWidth, float fitHeight) {
    const double sw = SheetWidth(pageSize, pageScale), sh = SheetHeight(pageSize, pageScale);
    const double w = width, h = height;
    // The area fitted: the sheet, or the larger area centred on it.
    const double aw = std::max<double>(sw, std::isfinite(fitWidth) ? fitWidth : 0);
    const double ah = std::max<double>(sh, std::isfinite(fitHeight) ? fitHeight : 0);
    // The tighter direction sets the zoom and leaves a tenth of it free. A 2000 by 1000 area in
    // 1000 by 600 pixels has ratios 0.5 and 0.6, so the zoom is 1000 * 0.9 / 2000 = 0.45.
    const float zoom = static_cast<float>(h / ah > w / aw ? w * 0.9 / aw : h * 0.9 / ah);
    CadImport.PreviewZoom = zoom;
    // A third of the free space goes before the area, then half of what the area exceeds the sheet
    // by. In that example a sheet 1000 wide starts at 100 / 3 + 1000 * 0.45 / 2, rounded to 258.
    CadImport.SheetLeft = static_cast<int32_t>(Round((w - aw * zoom) / 3 + (aw - sw) * zoom / 2));
    CadImport.SheetTop = static_cast<int32_t>(Round((h - ah * zoom) / 3 + (ah - sh) * zoom / 2));
    // Taken from the rounded SheetLeft, so the centre agrees with the sheet as drawn: (225 + 258)
    // / 0.45 is about 1073.3.
    CadImport.SheetCenterX = static_cast<float>((sw * zoom / 2 + CadImport.SheetLeft) / zoom);
    CadImport.SheetCenterY = static_cast<float>((sh * zoom / 2 + CadImport.SheetTop) / zoom);
}

void FitCadDrawingInPreview(CadImportView& view, int32_t width, int32_t height) {
    // Cleared first, so every early return leaves a view that fits the sheet alone with no offset.
    view.OffsetX = view.OffsetY = 0;
    view.FitWidth = view.FitHeight = 0;
    if (CadImport.CadHandle == 0 || width <= 0 || height <= 0 || view.PageScale <= 0) return;
    LoadDrawingBox();
    const float* b = CadImport.DrawingBox;
    const double dw = (b[1] - b[0]) * view.Scale / 100, dh = (b[2] - b[3]) * view.Scale / 100;
    if (!std::isfinite(dw) || !std::isfinite(dh)) return;
    view.FitWidth = static_cast<float>(dw);
    view.FitHeight = static_cast<float>(dh);
    // Must come before the offsets, which read the zoom and sheet centre it stores.
    FitPreviewSheet(view.PageSize, view.PageScale, width, height, view.FitWidth, view.FitHeight);
    const double zoom = CadImport.PreviewZoom;
    // The offset is the pixel of the drawing's left edge, half its width before the sheet centre:
    // (1073.3 - 1000) * 0.45 gives 33 for a drawing 2000 wide.
    view.OffsetX = static_cast<int32_t>(Round((CadImport.SheetCenterX - dw / 2) * zoom));
    view.OffsetY = static_cast<int32_t>(Round((CadImport.SheetCenterY - dh / 2) * zoom));
}

void LoadDrawingBox() {
    float* b = CadImport.DrawingBox;
    GetBox(CadImport.CadHandle, b[0], b[1], b[2], b[3]);
}

// The box's left and top edges land on the view offset. Drawing y grows upwards and pixels
// downwards, so y is measured down from MaxY.
void CadToPreview(const CadImportView& view, float x, float y, float& px, float& py) {
    const float* b = CadImport.DrawingBox;
    const double zoom = CadImport.PreviewZoom, s = view.Scale;
    px = Round(view.OffsetX + zoom * (s * (x - b[0]) / 100));
    py = Round(view.OffsetY + zoom * (s * (b[2] - y) / 100));
}

void DrawCadPreview(Surface& picture, const CadImportView& view) {
    const int32_t w = picture.ClientWidthPixels(), h = picture.ClientHeightPixels();
    picture.SetScaleMode(Surface::vbPixels);
    picture.SetDrawMode(Surface::vbCopyPen);
    picture.Cls();
    if (w <= 0 || h <= 0 || view.PageScale <= 0) return;
    // Fitted again on each draw, because the picture, page or scale may have changed since the
    // last one.
    FitPreviewSheet(view.PageSize, view.PageScale, w, h, view.FitWidth, view.FitHeight);
    LoadDrawingBox();
    picture.SetDrawStyle(Surface::vbDot);
    picture.SetDrawWidth(1);
    picture.SetForeColor(GridColor);
    ResumeNextStep([&] {
        DrawPreviewSheet(picture, view.PageSize, view.PageScale, view.GridShown ? view.Grid : 0);
    });
    picture.SetDrawStyle(Surface::vbSolid);
    if (CadImport.CadHandle == 0) return;
    DXFProhibitCurvesAsPoly(CadImport.CadHandle, 1);
    DXFEnum(CadImport.CadHandle, view.ShowHidden ? -1 : 0, [&](const CadEntity& e) {
        ResumeNextStep([&] { DrawPreviewEntity(picture, view, e); });
        return true;
    });
    // Entities set their own widths, so the surface is put back to 1 for later drawing.
    picture.SetDrawWidth(1);
}

std::string CadOffsetLabel(const CadImportView& view) {
    float b[4];
    GetBox(CadImport.CadHandle, b[0], b[1], b[2], b[3]);
    // The zoom is 0 until a first fit, and dividing by it must be avoided.
    const double zoom = CadImport.PreviewZoom == 0 ? 1 : CadImport.PreviewZoom;
    // Reverses the offset made by FitCadDrawingInPreview; dividing by 200 applies the percentage
    // and halves the width. With the numbers there, 73.3 - 1073.3 + 1000 gives 0, a centred
    // drawing.
    const double x = std::nearbyint(view.OffsetX / zoom - CadImport.SheetCenterX +
                                    (b[1] - b[0]) * view.Scale / 200);
    // The terms are subtracted the other way round from X, so a drawing above the sheet's centre
    // reads as positive.
    const double y = std::nearbyint(CadImport.SheetCenterY - view.OffsetY / zoom -
                                    (b[2] - b[3]) * view.Scale / 200);
    return "X:" + vb::Format(x, "####0") + " In    Y:" + vb::Format(y, "####0") + " In";
}
