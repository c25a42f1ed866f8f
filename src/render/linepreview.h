#pragma once
// The line window's preview: the line item being edited drawn on the window's picture, fitted
// to it, in the colour the window chose; and an image item's rectangle with its picture.
#include <cstdint>
#include <string>

class Surface;
struct LineItem;

// Draws the item (lines, rectangles, circles, ellipses and arcs; other kinds their label alone)
// on the picture in `colour`, as the plan would, with these differences: every line type of a
// straight line, "Step" included, is drawn as its segment pattern; a rectangle ignores its line
// type; arrowheads show only on an item of a drawing (Page above 0); the label shows whatever
// drawing is current. With `fit` non-zero the picture's world window first becomes a square
// 1.4 times the item's larger side with the item in its middle. The item is not changed; a
// dimension line shows the same text as on the plan.
void PreviewLine(Surface& picture, const LineItem& item, int16_t fit, uint32_t colour);

// Shows the picture file over the rectangle (x1, y1)-(x2, y2): with `fit` non-zero the world
// window becomes a square of the rectangle's larger side anchored at (x1, y1). A file that is
// no regular picture file within the image item limits shows a crossed box in `colour`; a
// picture that cannot be painted shows nothing.
void PreviewImageItem(Surface& picture, const std::string& fileName, float x1, float y1, float x2,
                      float y2, int16_t fit, uint32_t colour);
