#pragma once
// Pointer tracking over the plan picture: every mouse move keeps the raw point, snaps it,
// writes the pointer's coordinates, distances and direction into the status bar panels "XY",
// "dXY" and "Angle", and, while a multi-click tool runs (ToolStep not 0), draws the tool's
// rubber band or the edit tool's drag or turn preview at the point. It never changes the
// design; the next click commits what the preview showed from the values left behind.
#include <cstdint>
#include <functional>
#include <string>

#include "cad/tools/toolstate.h"

class Surface;

// The raw (unsnapped) point of the last move; the zoom keys recentre on it.
extern float& PointerX;
extern float& PointerY;
// Clicks taken by the arc tool: 1 after the first, 2 after the second.
extern int16_t& ArcStage;
// The instrument whose focus point the focus tool places (while DrawTool is -5).
extern int32_t& FocusInstrument;

// The drawing window's side of pointer tracking. An unset member does nothing. A reset of the
// program's state leaves what the window registered.
struct PointerTrackingHooks {
    // Text of the status bar panel with the key "XY", "dXY" or "Angle".
    std::function<void(const std::string& key, const std::string& text)> SetPanelText;
    // Text of one cell of the attribute panel's grid (row and column from 0).
    std::function<void(int32_t row, int32_t col, const std::string& text)> SetPropertyGridText;
};
const PointerTrackingHooks& RegisteredPointerTrackingHooks();
// Registers the hooks and returns those registered before.
PointerTrackingHooks SetPointerTrackingHooks(PointerTrackingHooks hooks);

// Shows a text in the status bar panel "XY", "dXY" or "Angle" through the hooks.
void ShowPointerPanel(const std::string& key, const std::string& text);

// ---- Read-out texts (lengths in world units) -------------------------------------------------
// Feet and inches: whole feet "#####0 '" of the length rounded to the inch (halves to even),
// a blank, the remaining inches "#0" and the inch mark: 150 gives 12 ' 6", -30 gives -2 ' 6",
// -5 gives -0 ' 5".
std::string FeetInchesReadout(float length);
// Metric: length / 39.37 metres as "##0.## m": 39.37 gives "1. m".
std::string MetricReadout(float length);
// "X:<dx> Y:<dy>" in the units of MeasureSystem (2 metric, else feet and inches).
std::string CoordinateReadout(float dx, float dy);
// "dX:<dx> dY:<dy> dXY:<distance>" in the units of MeasureSystem.
std::string DistanceReadout(float dx, float dy);
// "Angle:" (resource 2986) + the whole degrees + " deg".
std::string AngleReadout(int32_t degrees);

// The circle through the first click A, the second click B and the pointer P of the arc tool:
// centre, radius (to A) and the directions of A (start) and B (end) in radians 0..2 pi about
// the centre, into ShapeCenterX/Y, ShapeRadius, ShapeStartAngle, ShapeEndAngle. Three points
// on one line give a very large circle, never an error.
void ThreePointArc(float ax, float ay, float bx, float by, float px, float py);

// The full pan and tilt ranges (degrees) of a unit the focus tool aims: its fixture type's PAN and
// TILT when it is automated, else whole turns.
struct FocusRanges {
    float pan = 360, tilt = 360;
};
// Loads unit `index`'s moving-fixture geometry for FocusToPanTilt: its point, its height (its
// lighting position's trim, else its own), its fixture type's yoke offset, its turn and, when
// automated, its mounting tilt and ranges. Each step stands alone: one that fails is skipped.
FocusRanges LoadFocusGeometry(int32_t index);

// The focus tool's move while it places the focus point of FocusInstrument (DrawTool -5): the
// unit's moving-fixture geometry is loaded and the point (x, y) moves to the nearest point the
// unit can reach; an automated unit's pan and tilt go into rows 2 and 3 of the attribute panel
// as percentages of their ranges; the "Angle" panel shows the direction from the unit, folded
// to 0..180; then the rubber line and footprint follow the point (DragFocus). Each step stands
// alone: one that fails is skipped.
void TrackFocusDrag(Surface& plot, float& x, float& y);

// One mouse move over the plan picture (shift: 1 Shift, 2 Ctrl, 4 Alt, added). The point is
// snapped in place. Each step stands alone: one that fails is skipped and the move goes on.
void PlotMouseMove(int16_t button, int16_t shift, float& x, float& y);
