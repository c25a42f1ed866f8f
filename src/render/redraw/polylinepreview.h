#pragma once
// The polyline previews of the Line Attributes window: the picture's window is fitted to a
// square 1.4 times the polyline's larger extent, centred on it, so the whole item shows.
#include <cstdint>
#include <string>

#include "base/vbarray.h"

class Surface;
struct LineItem;
struct PolylinePoint;

// The dimension text of a length in inches, as the plan shows it (DimensionText): metres with
// up to two decimals ("2 m", "3.81 m") in a metric design, else feet and inches ("12 ' 6\""),
// a minus sign kept on a foot count of 0.
std::string DimensionLengthText(float length);

// Draws the polyline's segments (and the closing one when Closed) in world units with the
// item's pen, then its label: for a dimension line the length (LabelText, or the distance
// between its ends stored into LabelText when that reads as 0), else LabelText. With `fit`
// non-zero the window is fitted first (bounds from the item's stored points). Failing steps are
// skipped.
void PreviewPolyline(Surface& picture, LineItem& line, int16_t fit, uint32_t colour,
                     const VbArray<PolylinePoint>& points);

// The closed polygon of the points, outlined with a pen of style `penStyle`, `width` pixels and
// `colour`, filled by the fill-style list index (0 solid in fillColour, 1 none, 2 to 7 hatches
// 0 to 5 in fillColour, others none), in device pixels. Returns 0.
int16_t PreviewPolylineFill(Surface& picture, float unusedX, float unusedY,
                            const VbArray<PolylinePoint>& points, int32_t penStyle, int32_t width,
                            uint32_t colour, int16_t fillStyle, int16_t unusedClosed,
                            uint32_t fillColour);
