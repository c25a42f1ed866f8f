/*
 * Converts paper inches and font points into world and picture units, and keeps the shared world
 * extent with its zoom factor. The conversions go through Divide, so a zero page scale raises an
 * error instead of spreading infinity.
 */
#include "render/worldunits.h"

#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "model/currentstate.h"
#include "model/sheets_drawing.h"
#include "model/sheets_pages.h"
#include "platform/surface/surface.h"
#include "render/geometry.h"
#include "render/printtransform.h"

namespace area_state {
WorldUnitsState worldUnits;
}

// Both names refer to fields of worldUnits, so a write through either shows in the other.
int32_t& WorldExtent = area_state::worldUnits.WorldExtent;
float& ExtentZoomFactor = area_state::worldUnits.ExtentZoomFactor;

namespace {

float Divide(float a, float b) {
    if (b == 0) throw VbError::DivisionByZero();
    return vb::CSng(static_cast<double>(a) / b);
}

}  // namespace

float PaperToWorld(float paperInches, float pageScale) {
    return vb::CSng(static_cast<double>(Divide(paperInches, pageScale)) * UnitsPerFoot);
}

int32_t ComputeWorldExtent(int16_t drawing) {
    const DrawingSheet& sheet = DrawingSheets(drawing);
    const PageSize& page = PageSizes(sheet.PageSize);
    const float longer = page.Height > page.Width ? page.Height : page.Width;
    const int32_t extent = vb::CLng(static_cast<double>(PaperToWorld(longer, sheet.PageScale)));
    // The stored extent falls back to 480 so that the zoom division below never meets zero, while
    // the caller still gets the computed 0. With 12 units per foot that zoom is 960 / 360, about
    // 2.67.
    WorldExtent = extent == 0 ? 480 : extent;
    const int16_t units = vb::CheckInt16(static_cast<int64_t>(UnitsPerFoot) * 80);
    ExtentZoomFactor = vb::CSng(units / (WorldExtent * 0.75));
    return extent;
}

void PointsToPictureFontSize(float& size, int32_t pictureHeight, int32_t visibleHeight) {
    const float pageScale = DrawingSheets(CurrentDrawing).PageScale;
    float v = vb::CSng(size / 72.0);
    ClampSmall(v);
    const float t = Divide(vb::CSng(v * 12.0), pageScale);
    const float u = Divide(t, static_cast<float>(visibleHeight));
    const float b = vb::CSng(pictureHeight / 1440.0 * u * 72.0);
    // The page scale divided out above is multiplied back here: 10 points with height 14400 and
    // visible height 360 stay 10 at any nonzero scale.
    size = vb::CSng(pageScale * (2.0 * b) * 1.5);
}

void PointsToSurfaceFontSize(Surface& picture, float& size) {
    if (IsPrintTarget(picture)) {
        size = vb::CSng(static_cast<double>(size) * PrintPenFactor);
        return;
    }
    PointsToPictureFontSize(size, vb::CLng(static_cast<double>(picture.Height())),
                            vb::CLng(static_cast<double>(picture.ScaleHeight())));
}

void ResetWorldUnits() {
    WorldUnits() = WorldUnitsState{};
}
