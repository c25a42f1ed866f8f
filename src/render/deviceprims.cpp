#include "render/deviceprims.h"

namespace {
constexpr int32_t kPolyFilledSolid = 100;
constexpr int32_t kPolyOpen = 200;
constexpr int32_t kPolyClosedOutline = 17;
constexpr int32_t kPolyFillOnly = 8;
}  // namespace

bool DrawAPIPolyline(DeviceContext& hDC, std::span<const GdiPoint> points, int32_t width,
                     uint32_t colour, int32_t penStyle, int32_t fillCode, uint32_t fillColour) {
    if (points.size() < 3) return true;
    const auto pts = points.subspan(1);
    const bool fillOnly = fillCode == kPolyFillOnly;
    const auto pen = hDC.CreatePen(fillOnly ? DeviceContext::PS_NULL : penStyle, width, colour);
    DeviceContext::Handle brush = 0;
    if (fillOnly) brush = hDC.CreateSolidBrush(colour);
    else if (fillCode == kPolyFilledSolid) brush = hDC.CreateSolidBrush(fillColour);
    else if (fillCode != kPolyClosedOutline && fillCode != kPolyOpen)
        brush = hDC.CreateHatchBrush(fillCode, fillColour);
    const auto oldPen = pen ? hDC.SelectObject(pen) : 0;
    const auto oldBrush = brush ? hDC.SelectObject(brush) : 0;
    if (fillCode == kPolyOpen) hDC.Polyline(pts);
    else hDC.Polygon(pts);
    if (oldBrush) hDC.SelectObject(oldBrush);
    if (oldPen) hDC.SelectObject(oldPen);
    if (brush) hDC.DeleteObject(brush);
    if (pen) hDC.DeleteObject(pen);
    return true;
}
