#pragma once
// Small rules the pick routines share.
#include <cmath>
#include <cstdint>
#include <string>

#include "model/sheets_layers.h"

namespace pick {

// Layer `layer` shows: its Display flag is set (layer 0 by its flag too).
inline bool Displayed(int16_t layer) {
    return Layers.InRange(layer) && Layers(layer).Display != 0;
}
// Layer 0 always shows; other layers by their Display flag.
inline bool ShownOrZero(int16_t layer) {
    return layer == 0 || Displayed(layer);
}
// Whole-number rounding of measured values: nearest, halves to even.
inline double RoundEven(double v) {
    return std::nearbyint(v);
}

}  // namespace pick

// The pick tolerance of the current drawing: UnitsPerFoot x FindWidth x 2 / ZoomScale; 0 when
// no drawing sheet or zoom scale gives one.
float PickTolerance();
// The line pick width UnitsPerFoot x FindWidth, the same at every zoom.
float LinePickWidth();

class Surface;
struct CornerQuad;
struct LineItem;

// Width and height of `text` on the plot picture at `points` paper size (the picture keeps
// that font size); false when the size cannot be set.
bool MeasurePlotText(Surface& plot, float points, const std::string& text, float& w, float& h);
// The angle a line item's label is turned by, whole degrees: a straight line's direction kept
// upright, else its Orientation less 180 between 130 and 300.
int16_t LineLabelTurn(const LineItem& line);

// The pen of every drag outline: MoveColor, XOR, dotted.
void SetPreviewPen(Surface& plot);
// The four sides 1-2, 2-3, 3-4, 4-1.
void DrawQuad(Surface& plot, const CornerQuad& q);
