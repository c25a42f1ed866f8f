#pragma once
// Drawing primitives in whole device units on any device context (a
// picture's or the printer's): text, line, four-corner polygon, point-list
// polygon or polyline, ellipse, circle and arc. Each makes its own pen, brush
// or font, selects it, draws, and puts back and deletes what it made, so the
// context holds the same objects after the call (text alignment, text colour
// and current position stay as the call left them). Device coordinates
// computed from floating values round to the nearest unit, halves to even.
//
// Fill codes of the closed figures: 8 a solid region in the colour, no
// outline; 17 the outline in the pen over the context's current brush; 100
// (point lists) the outline over a solid brush of the fill colour; 200 (point
// lists) an open line through the points; any other code a hatch brush of
// that style (0 horizontal .. 5 diagonal cross; other styles make none, so
// the current brush fills).
//
// Errors are trapped: the message "Error <n> <description> occurred in
// function '<routine>' module 'printpltapi'" is shown and the primitive
// returns 0 (the others' results are flags, -1 for done).
#include <array>
#include <cstdint>
#include <string>

#include "base/vbarray.h"
#include "platform/surface/devicecontext.h"

namespace devicefill {
inline constexpr int32_t kSolidRegion = 8;
inline constexpr int32_t kOutline = 17;
inline constexpr int32_t kSolidFill = 100;
inline constexpr int32_t kOpenLine = 200;
}  // namespace devicefill

// Text with its alignment point (GDI alignment flags: 0 top-left of the cell,
// 24 left of the base line, 30 middle of the base line) at (x, y), height the
// cell height, turned anticlockwise by angle degrees. Returns -1.
int16_t APIDrawText(DeviceContext& dc, const std::string& text, int32_t x, int32_t y,
                    int32_t height, float angle, int32_t alignment, uint32_t colour,
                    const std::string& fontName, int32_t bold, int32_t italic, int32_t underline);
// A line (x1, y1)-(x2, y2); the current position ends at (x2, y2). Returns the
// result of LineTo.
int32_t DrawAPILine(DeviceContext& dc, const std::array<int32_t, 4>& line, int32_t penWidth,
                    uint32_t colour, int32_t penStyle);
// Four corners drawn as a closed figure by its fill code. Returns -1.
int32_t DrawAPIPoly(DeviceContext& dc, const std::array<GdiPoint, 4>& corners, int32_t penWidth,
                    uint32_t colour, int32_t penStyle, int32_t fillCode);
// The points 1..upper bound of the list by the fill code; nothing for fewer
// than 2. Returns -1 (also when nothing was drawn).
int32_t DrawAPIPolyline(DeviceContext& dc, const VbArray<GdiPoint>& points, int32_t penWidth,
                        uint32_t colour, int32_t penStyle, int32_t fillCode, uint32_t fillColour);
// The 122 outline points of an ellipse: radius / aspect across and radius
// up and down at an aspect of 1 or more, else radius across and radius *
// aspect up and down; 3-degree steps, turned by `turn` degrees clockwise on
// the page, the last point a copy of the first.
std::array<GdiPoint, 122> EllipsePoints(float cx, float cy, float radius, float aspect,
                                        int16_t turn);
// That ellipse: fill code 17 an open outline over the closed point set, any
// other code a polygon filled by the hatch of that code. Returns -1.
int16_t APIDrawEllipse(DeviceContext& dc, float cx, float cy, float radius, float aspect,
                       uint32_t colour, int32_t penWidth, int32_t penStyle, int32_t fillCode,
                       int16_t turn);
// An Ellipse by its box (the aspect as above) with the context's brush; the
// fill code is not used. Returns -1.
int16_t APIDrawCircle(DeviceContext& dc, float cx, float cy, float radius, float aspect,
                      uint32_t colour, int32_t penWidth, int32_t penStyle, int32_t fillCode);
// An arc of one-degree chords, anticlockwise on the page from start to end
// (radians), through angle 0 when start is the greater; equal angles draw
// the full circle and become 0 and 2 pi in the caller's variables. Returns
// the result of the last LineTo; one message at most per call.
int16_t APIDrawArc(DeviceContext& dc, float cx, float cy, float radius, float& start, float& end,
                   uint32_t colour, int32_t penWidth, int32_t penStyle);
// The arc of a curved lighting position on the printer page: as APIDrawArc, but the centre
// and the radius are paper inches, each point of angle t (cx + r cos t, cy - r sin t) placed
// on the page by PrintDotsPerInchX/Y and PrintOffsetX/Y; equal angles draw nothing visible.
// Returns the result of the last LineTo.
int16_t APIDrawCurvedPipe(DeviceContext& dc, float cx, float cy, float radius, float start,
                          float end, uint32_t colour, int32_t penWidth, int32_t penStyle);
// Turns the rectangle's two corners (x1, y1, x2, y2) about (cx, cy) by angle
// degrees, clockwise on the page. Returns 1, or 0 after an error.
int16_t RotateRect(std::array<int32_t, 4>& rect, float angle, int32_t cx, int32_t cy);
// Turns four corners in place. Returns 0; errors go to the caller.
int16_t RotateDeviceCorners(int16_t angle, float cx, float cy, std::array<GdiPoint, 4>& corners);
// The width and height of a text in the context's current font. Returns 0.
int16_t GetTextExtentDevice(DeviceContext& dc, const std::string& text, int16_t& width,
                            int16_t& height);
// "Error <number> <description> occurred in function '<routine>' module
// '<module>'" in a message box with OK. Returns 0.
int32_t ReportRoutineError(const std::string& routine, const std::string& module,
                           const std::string& description, int32_t number);
