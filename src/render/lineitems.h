#pragma once
// Line items on the plan: lines, rectangles, circles, ellipses, arcs and polylines in their line
// type, pen, fill and arrowheads, with their label; a dimension line is labelled with its length.
#include <cstdint>
#include <string>

class Surface;
struct LineItem;

// Draws line item `index` of LineItems on the plan picture in the fore and fill colours the
// caller set, whatever its flag, drawing or layer. The picture keeps the item's pen style,
// width, fill style, copy-pen mode and label font. An index outside the table draws nothing; a
// step the picture refuses is left out. Drawing changes nothing in the design.
void DrawLine(Surface& plan, int32_t index);

// The length a dimension line shows: the distance between its end points, as it stands now.
float DimensionLength(const LineItem& item);
// A length as a dimension label: metric (MeasureSystem 2) metres with up to two decimals and
// " m" ("3.05 m", "10 m"); else whole inches as feet and inches ("12 ' 6\"", "-0 ' -6\"").
std::string DimensionText(float length);
// The label of a line item: its dimension text when it is a dimension line on a drawing
// (Purpose 6, Page above 0), else its trimmed LabelText.
std::string LineLabelText(const LineItem& item);
// The angle a label is printed at: a straight line's direction in whole degrees kept between
// -89 and 90 so that it never reads upside down; other kinds their Orientation.
int16_t LineLabelAngle(const LineItem& item);
