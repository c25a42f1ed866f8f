/*
 * Follows the pointer over an elevation picture with a small state machine, one state per picture.
 * State 0 means no band, 2 an anchor with nothing drawn yet, and -1 a band on the screen from the
 * anchor to LastPointX/LastPointY. Clicks and moves step between these, and a drawn band is erased
 * by drawing it again before either end changes. The anchor and last point are shared by both
 * pictures.
 */
#include "cad/tools/elevationpointer.h"

#include <cmath>
#include <string>

#include "base/resumenext.h"
#include "cad/tools/pointertracking.h"
#include "cad/tools/toolstate.h"
#include "model/currentstate.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "platform/surface/surface.h"
#include "render/bearings.h"

namespace {

int16_t& BandState(int16_t picture) {
    ElevationPointerState& s = ElevationPointer();
    return picture == kElevationFront ? s.FrontMeasureState : s.SectionMeasureState;
}

// The band from the anchor to (x, y) in XOR: drawn twice it leaves the picture as it was.
void XorBand(Surface& surface, float x, float y) {
    // The pen settings are put back afterwards, so other drawing on the surface keeps its own.
    // Erasing needs the same two ends and colour as the drawing had.
    const int16_t mode = surface.DrawMode(), style = surface.DrawStyle();
    const uint32_t colour = surface.ForeColor();
    surface.SetDrawStyle(2);
    surface.SetDrawMode(Surface::vbXorPen);
    surface.SetForeColor(MoveColor);
    surface.Line(AnchorX, AnchorY, x, y);
    surface.SetForeColor(colour);
    surface.SetDrawMode(mode);
    surface.SetDrawStyle(style);
}

}  // namespace

ElevationPointerState& ElevationPointer() {
    return RunningTool().ElevationBands;
}

void ResetElevationPointerState() {
    ElevationPointer() = ElevationPointerState{};
}

ElevationReadout ElevationPointerReadout(int16_t picture, float x, float y) {
    ElevationReadout r;
    float origin = 0;
    // A failed sheet lookup leaves the origin at 0, and the read-out is still made.
    ResumeNextStep([&] {
        const DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
        origin = picture == kElevationFront ? sheet.MeasX : sheet.MeasY;
    });
    const float ax = std::fabs(AnchorX), ay = std::fabs(AnchorY);
    const float px = std::fabs(x), py = std::fabs(y);
    r.xy = CoordinateReadout(px - origin, py);
    r.dxy = DistanceReadout(px - ax, py - ay);
    int16_t a = 0;
    AngleBetweenPoints(a, AnchorX, AnchorY, x, y);
    // The front picture mirrors the angle: 30 becomes 330, and 0 becomes 360, which is then shown
    // as 0.
    int32_t shown = picture == kElevationFront ? std::abs(360 - a) : std::abs(a);
    if (shown == 360) shown = 0;
    r.angle = AngleReadout(shown);
    return r;
}

void ElevationMouseDown(int16_t picture, Surface& surface, int16_t button, float x, float y) {
    int16_t& s = BandState(picture);
    if (button == 1) {
        // A band drawn from the old anchor comes off before the anchor moves.
        if (s == -1) XorBand(surface, LastPointX, LastPointY);
        // A click in state 0 only arms the band; one in state 2 or -1 starts a zero-length band at
        // the new anchor, which the next move erases.
        s = s == 0 ? int16_t{2} : int16_t{-1};
        if (s == -1) {
            AnchorX = x, AnchorY = y;
            LastPointX = x, LastPointY = y;
            XorBand(surface, x, y);
            return;
        }
        AnchorX = x, AnchorY = y;
    } else if (button == 2) {
        if (s == -1) XorBand(surface, LastPointX, LastPointY);
        LastPointX = x, LastPointY = y;
        s = 0;
    }
}

void ElevationMouseMove(int16_t picture, Surface& surface, float x, float y) {
    const ElevationReadout r = ElevationPointerReadout(picture, x, y);
    ShowPointerPanel("XY", r.xy);
    ShowPointerPanel("dXY", r.dxy);
    ShowPointerPanel("Angle", r.angle);
    int16_t& s = BandState(picture);
    if (s == -1) {
        XorBand(surface, LastPointX, LastPointY);
        LastPointX = x, LastPointY = y;
        XorBand(surface, x, y);
    } else if (s == 2) {
        // Nothing is on the screen in state 2, so the first band is drawn without erasing one; an
        // XOR to the last point here would leave a stray line.
        XorBand(surface, x, y);
        s = -1;
        LastPointX = x, LastPointY = y;
    }
}
