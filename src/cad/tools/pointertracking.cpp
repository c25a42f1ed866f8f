/*
 * Turns a pointer move into panel texts and, while a tool step runs, a preview drawn on the plan.
 * PlotMouseMove keeps the raw point, snaps x and y in place, asks the running tool what to measure
 * from, and only then lets it draw, so its panel texts show the point before a preview moves it.
 * TrackFocusDrag does the same for aiming a unit and relies on the geometry LoadFocusGeometry has
 * just set. The work runs in ResumeNext steps, so values shared between steps are declared outside
 * them with defaults that later steps can use.
 */
#include "cad/tools/pointertracking.h"

#include <cmath>
#include <cstdlib>

#include "base/resumenext.h"
#include "base/vberror.h"
#include "base/vbformat.h"
#include "cad/picking/pickstate.h"
#include "cad/picking/snapping.h"
#include "cad/previews/focus_preview.h"
#include "cad/previews/rubberbands.h"
#include "cad/tools/toolregistry.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/sheets_drawing.h"
#include "platform/strings/resourcestrings.h"
#include "platform/surface/surface.h"
#include "render/bearings.h"
#include "render/elevation/instrumentbeam.h"
#include "render/elevation/pantilt.h"
#include "render/geometry.h"
#include "render/redrawhooks.h"
#include "render/scales.h"

namespace area_state {
// What the drawing window installs when it loads; a reset of the program's state leaves it.
PointerTrackingHooks pointerTrackingHooks;
}  // namespace area_state

namespace {

PointerTrackingHooks& Hooks() {
    return area_state::pointerTrackingHooks;
}

void Panel(const std::string& key, const std::string& text) {
    if (Hooks().SetPanelText) Hooks().SetPanelText(key, text);
}

constexpr double kTwoPi = 6.28318530717958;

// The direction of (x, y) seen from (cx, cy), radians 0..2 pi anticlockwise with the drawing's
// up as a quarter turn.
float DirectionAbout(float cx, float cy, float x, float y) {
    // World y grows downwards, so the difference is negated to make up a quarter turn. atan2 gives
    // negative angles for the lower half, which the next line lifts by a full turn.
    double a = std::atan2(-(static_cast<double>(y) - cy), static_cast<double>(x) - cx);
    if (a < 0) a += kTwoPi;
    auto f = static_cast<float>(a);
    // A tiny negative angle plus two pi can round up to a full turn as a float, which would fall
    // outside the range, so it becomes 0. The negated test also turns NaN into 0.
    if (!(f < static_cast<float>(kTwoPi))) f = 0;
    return f;
}

// The percentage of a full range an angle (radians) gives, as a whole number.
std::string RangePercent(float angle, float rangeDegrees) {
    // The throw ends only the caller's step, so the grid cell keeps its old text. Otherwise an
    // angle of pi/2 in a range of 360 gives 25.
    if (rangeDegrees == 0) throw VbError::DivisionByZero();
    return vb::Format(angle * 180 / 3.14159265358979 / rangeDegrees * 100, "##0");
}

}  // namespace

FocusRanges LoadFocusGeometry(int32_t index) {
    ResumeNext step;
    float z = 0, offset = 0;
    step([&] {
        const Instrument& unit = Instruments(index);
        // A unit on a lighting position hangs at that position's trim; its own Trim counts only
        // when HolderNumber is 0 or less.
        const float trim =
            unit.HolderNumber > 0 ? LightingPositions(unit.HolderNumber).TrimL : unit.Trim;
        z = static_cast<float>(UnitsPerFoot) * trim;
    });
    step([&] {
        const FixtureType& type = FixtureTypes(Instruments(index).Type.ToLong());
        // The second field is divided by 25.4 to match the first: 254 gives 10.
        offset = MeasureSystem == 1 ? type.LSShiftYI : static_cast<float>(type.LSShiftYM / 25.4);
    });
    FocusRanges ranges;
    float mountTilt = 0, rotation = 0;
    step([&] {
        const Instrument& unit = Instruments(index);
        // Set before the early return, so a unit that is not automated still gets its turn, with a
        // mounting tilt of 0 and ranges of 360.
        rotation = unit.Orientation;
        if (unit.Automated == 0) return;
        const FixtureType& type = FixtureTypes(unit.Type.ToLong());
        ranges.pan = type.PAN, ranges.tilt = type.TILT, mountTilt = unit.Pitch;
    });
    // Runs even when a look-up above failed, using whatever defaults are left, such as height 0 or
    // ranges of 360.
    step([&] {
        const Instrument& unit = Instruments(index);
        SetMovingFixtureGeometry(unit.X, unit.Y, z, offset, rotation, mountTilt, ranges.pan,
                                 ranges.tilt);
    });
    return ranges;
}

void TrackFocusDrag(Surface& plot, float& x, float& y) {
    const int32_t index = FocusInstrument;
    const FocusRanges ranges = LoadFocusGeometry(index);
    const float panRange = ranges.pan, tiltRange = ranges.tilt;
    ResumeNext step;
    float pan = 0, tilt = 0;
    step([&] {
        // The focus height in world units, as the geometry is.
        const float focusZ = static_cast<float>(UnitsPerFoot) * Instruments(index).FocusZ;
        // Must follow LoadFocusGeometry, which sets the unit this call works on. It changes x and
        // y, so the angle and DragFocus below use the reachable point, not the pointer's.
        FocusToPanTilt(x, y, focusZ, pan, tilt, 0, 0, 0);
    });
    step([&] {
        if (Instruments(index).Automated == 0 || !Hooks().SetPropertyGridText) return;
        Hooks().SetPropertyGridText(2, 0, "Pan: " + RangePercent(pan, panRange) + "%");
    });
    step([&] {
        if (Instruments(index).Automated == 0 || !Hooks().SetPropertyGridText) return;
        Hooks().SetPropertyGridText(3, 0, "Tilt:  " + RangePercent(tilt, tiltRange) + "%");
    });
    step([&] {
        Panel("Angle", AngleReadout(FoldedDirection(ReadoutDirection(AnchorX, AnchorY, x, y))));
    });
    step([&] { DragFocus(plot, x, y, index); });
}

void ShowPointerPanel(const std::string& key, const std::string& text) {
    Panel(key, text);
}

const PointerTrackingHooks& RegisteredPointerTrackingHooks() {
    return Hooks();
}

PointerTrackingHooks SetPointerTrackingHooks(PointerTrackingHooks hooks) {
    PointerTrackingHooks before = std::move(Hooks());
    Hooks() = std::move(hooks);
    return before;
}

std::string FeetInchesReadout(float length) {
    const double rounded = std::nearbyint(static_cast<double>(length));
    // The division cuts toward zero, so -30 gives -2 feet, and the inches are taken from the
    // absolute length to stay positive.
    const auto feet = static_cast<int64_t>(rounded) / 12;
    // Zero feet carries no sign, so the minus is put in the format. The limit is 11.5 because
    // -11.4 rounds to -11 and gives 0 feet, while -11.5 rounds to -12 and gives -1, which has its
    // own sign.
    const std::string feetText = length < 0 && std::fabs(length) < 11.5f
                                     ? vb::Format(feet, "-#####0 '")
                                     : vb::Format(feet, "#####0 '");
    const auto inches =
        static_cast<int64_t>(std::nearbyint(std::fabs(static_cast<double>(length)))) % 12;
    return feetText + " " + vb::Format(inches, "#0") + "\"";
}

std::string MetricReadout(float length) {
    // Always two decimals: a whole number of metres reads "2.00 m", never "2. m".
    return vb::Format(static_cast<double>(length) / 39.37, "##0.00") + " m";
}

std::string CoordinateReadout(float dx, float dy) {
    if (MeasureSystem == 2) return "X:" + MetricReadout(dx) + " Y:" + MetricReadout(dy);
    return "X:" + FeetInchesReadout(dx) + " Y:" + FeetInchesReadout(dy);
}

std::string DistanceReadout(float dx, float dy) {
    // Squared and summed in double, so that large float distances lose no precision before the
    // root.
    const auto d =
        static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
    const auto text = MeasureSystem == 2 ? MetricReadout : FeetInchesReadout;
    return "dX:" + text(dx) + " dY:" + text(dy) + " dXY:" + text(d);
}

std::string AngleReadout(int32_t degrees) {
    return GetResourceText(2986) + std::to_string(degrees) + " deg";
}

// The centre is where the perpendicular bisectors of PA and PB cross. With A (0,0), B (4,0) and P
// (2,2), the midpoints are (1,1) and (3,1), the bisector slopes -1 and 1 and the intercepts 2 and
// -2, which gives centre (2,0) and radius 2.
void ThreePointArc(float ax, float ay, float bx, float by, float px, float py) {
    const float m1x = (px + ax) / 2, m1y = (py + ay) / 2;
    const float m2x = (px + bx) / 2, m2y = (py + by) / 2;
    float d1 = ax - px, d2 = bx - px;
    // A vertical chord has no run, a level one has slope 0, and points on one line have parallel
    // bisectors. All three end up as divisors, so d1 and d2, s1 and s2, and q go through
    // ClampSmall before they divide.
    ClampSmall(d1);
    ClampSmall(d2);
    float s1 = (ay - py) / d1, s2 = (by - py) / d2;
    ClampSmall(s1);
    ClampSmall(s2);
    const float p1 = -1 / s1, p2 = -1 / s2;
    const float b1 = m1y - p1 * m1x, b2 = m2y - p2 * m2x;
    float q = p1 - p2;
    ClampSmall(q);
    ShapeCenterX = (b2 - b1) / q;
    ShapeCenterY = p1 * ShapeCenterX + b1;
    // The centre must be stored first, since both directions and the radius are taken from it.
    ShapeStartAngle = DirectionAbout(ShapeCenterX, ShapeCenterY, ax, ay);
    ShapeEndAngle = DirectionAbout(ShapeCenterX, ShapeCenterY, bx, by);
    ShapeRadius = static_cast<float>(Hypot(ax - ShapeCenterX, ay - ShapeCenterY));
}

void PlotMouseMove(int16_t /*button*/, int16_t shift, float& x, float& y) {
    // Stored before snapping, which overwrites x and y in place.
    PointerX = x, PointerY = y;
    ResumeNext step;
    step([&] { SnapByMode(shift, x, y); });
    // Stay 0 when the current sheet cannot be read, so the read-outs then measure from the world
    // origin.
    float measX = 0, measY = 0;
    step([&] {
        const DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
        measX = sheet.MeasX, measY = sheet.MeasY;
    });
    step([&] { Panel("XY", CoordinateReadout(x - measX, y - measY)); });
    step([&] {
        // Without a registered tool the mode still decides the base: the anchor while drawing, the
        // measuring origin otherwise.
        const PlotTool* tool = RunningTool(EditTool, DrawTool);
        PointerReadout r;
        if (tool != nullptr)
            r = tool->Readout(x, y, measX, measY);
        else
            r = EditTool == kToolDraw ? AnchorReadout(x, y) : OriginReadout(x, y, measX, measY);
        if (r.hasBase) Panel("dXY", DistanceReadout(x - r.bx, y - r.by));
        if (r.hasAngle) Panel("Angle", AngleReadout(r.angle));
    });
    // Negative steps count as running too, so a preview at step -1 is still drawn.
    if (ToolStep == 0) return;
    Surface* plot = PlanPicture();
    if (plot == nullptr) return;
    // A step of its own, so a failure here does not cost the preview.
    step([&] { plot->SetDrawWidth(1); });
    step([&] {
        if (const PlotTool* tool = RunningTool(EditTool, DrawTool)) tool->Preview(*plot, x, y);
    });
}
