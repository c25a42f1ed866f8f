#pragma once
// The rubber bands of the draw tools and the turned outlines of the rotate tool, drawn on the
// plan picture with the XOR pen so that drawing a figure once more takes it away and leaves
// the picture as it was. Each family keeps the figure it drew last and, by ToolStep:
//   3  (an item just picked) the rotate previews and the line band set 2 and draw nothing;
//      the other bands draw nothing and leave ToolStep alone;
//   2  draw the new figure, keep it, set -1;
//  -1  draw the kept figure (which erases it), draw the new one, keep it;
//   other values draw nothing and keep nothing.
// Pens: MoveColor dotted (the selection window solid red), XOR; every band but the selection
// window is an outline, drawn without fill whatever fill the picture was left with. The routines
// never redraw the plot and never change the design; errors reach the caller unless stated.
#include <cstdint>

#include "base/vbarray.h"
#include "cad/tools/toolstate.h"
#include "model/plot_lines.h"
#include "render/geometry.h"

class Surface;

// ---- What the rotate previews drew last -------------------------------------------------------
// The turned box (four corners), or a turned line in P1-P2 with a ruler's cross line in P3-P4.
extern CornerQuad& RotatePreviewPoints;
// The angle at which the ellipse, lighting-position and symbol previews drew last (degrees).
extern int16_t& RotatePreviewAngle;
// The turned points of the polyline preview, 1..n.
extern VbArray<PolylinePoint>& RotatePreviewPolyline;

// ---- Draw-tool rubber bands (A = AnchorX/AnchorY, P = the pointer) ------------------------------
// The line A-P; keeps P in LastPointX/LastPointY.
void DrawLineRubberBand(Surface& plot, float x, float y);
// The box with corners A and P, not filled; keeps P in LastPointX/LastPointY.
void DrawBoxRubberBand(Surface& plot, float x, float y);
// The box band with the pointer first forced onto the ratio r: r above 1 sets x to
// AnchorX + r (y - AnchorY), else y to AnchorY + r (x - AnchorX). The forced point is written
// back and kept.
void DrawAspectBoxRubberBand(Surface& plot, float& x, float& y, float ratio);
// The selection window A-P: a solid red outline over a dark red fill, both XOR-ed; the
// picture's FillColor is given back afterwards. Keeps P in LastPointX/LastPointY.
void DrawSelectWindowRubberBand(Surface& plot, float x, float y);
// The legend frame of size (LastPointX, LastPointY) from the pointer; keeps the pointer in
// AnchorX/AnchorY.
void DrawFixedBoxPreview(Surface& plot, float x, float y);
// The circle about A through the larger of |dx| and |dy|; keeps the radius in ShapeRadius.
void DrawCircleRubberBand(Surface& plot, float x, float y);
// The ellipse about A with the circle's radius and aspect |dy / dx| (1 when dx is 0); keeps
// the radius in ShapeRadius and the aspect in LastPointY.
void DrawEllipseRubberBand(Surface& plot, float x, float y);
// The arc ShapeCenterX/Y, ShapeRadius, ShapeStartAngle..ShapeEndAngle (radians) that pointer
// tracking computed; the pointer is not used. Keeps the arc in ToolArcCenterX/Y,
// ToolArcRadius, ToolArcAngleStart/End. Ignores its errors step by step.
void DrawArcRubberBand(Surface& plot, float x, float y);

// ---- Rotate-tool previews (a = the direction from the pivot to the pointer, whole degrees) ----
// The four corners turned in place about the pivot by a, drawn as a closed outline.
void DrawBoxRotatePreview(Surface& plot, float pivotX, float pivotY, float x, float y,
                          CornerQuad& corners);
// The line (X1, Y1)-(X2, Y2) of `line` turned in place about the pivot by a less the line's own
// direction.
void DrawLineRotatePreview(Surface& plot, float pivotX, float pivotY, float x, float y,
                           CornerQuad& line);
// Ruler CurrentRuler turned about its centre by the direction from the anchor to the pointer,
// with the cross line of its style (1 half, 2 whole).
void DrawRulerRotatePreview(Surface& plot, float x, float y);
// The points of polyline item `index` turned by the fractional direction (less 360 above 359)
// and drawn with their first point on the pivot. Ignores its errors step by step.
void DrawPolylineRotatePreview(Surface& plot, float pivotX, float pivotY, float x, float y,
                               int32_t index);
// An ellipse about the pivot; first drawn at `startAngle`, then at a.
void DrawEllipseRotatePreview(Surface& plot, float pivotX, float pivotY, float x, float y,
                              float radius, float aspect, int16_t startAngle);
// Lighting position `index` at its own point turned to `startAngle`, then to a (in its own
// line style); the pivot serves for the angle only.
void DrawPipeRotatePreview(Surface& plot, int32_t index, float pivotX, float pivotY, float x,
                           float y, int16_t startAngle);
// Library symbol `symbol` at the pivot at scale 1, first at `startAngle`, then at a; owner -1
// leaves its texts out. Instruments, distros and grip items.
void DrawSymbolRotatePreview(Surface& plot, int32_t symbol, int32_t placement, int32_t owner,
                             float pivotX, float pivotY, float x, float y, int16_t startAngle);
// The same at the scale of SymbolPlacements(CurrentSymbolPlacement) (0 taken as 1).
void DrawPlacedSymbolRotatePreview(Surface& plot, int32_t symbol, int32_t placement, int32_t owner,
                                   float pivotX, float pivotY, float x, float y,
                                   int16_t startAngle);
// The box of text item `index` at (textX, textY), turned about its upper left corner.
void DrawTextRotatePreview(Surface& plot, int32_t index, float textX, float textY, float x,
                           float y);
// Arc line item |CurrentLineItem| about the pivot with both angles shifted by the pointer's
// direction less the arc's start; keeps it in ShapeRadius, ShapeStartAngle, ShapeEndAngle.
// Ignores its errors step by step.
void DrawArcRotatePreview(Surface& plot, float pivotX, float pivotY, float x, float y);

// ---- Polylines and the instrument box ----------------------------------------------------------
// Segments from each of points 1..n to the next, and n back to 1 when `closed` is not 0, at the
// points' own coordinates, in the picture's pen. Ignores its errors. Returns 0.
int16_t DrawPolyPoints(Surface& plot, const VbArray<PolylinePoint>& points, int16_t closed);
// Paints the outline of CurrentInstrument's symbol box (library symbol
// CurrentInstrumentSymbol) about the anchor in the picture's BackColor with the copy pen,
// turned by the instrument's angle (its pipe's or truss's with AlignInstruments set).
void EraseInstrumentSymbolBox(Surface& plot, float pivotX, float pivotY);
