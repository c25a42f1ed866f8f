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

// The measuring of one scan over many texts: the font size is set once per paper size, and a
// text whose box cannot come near the point is not measured at all.
class PlotTextMeasure {
  public:
    explicit PlotTextMeasure(Surface& plot) : plot_(plot) {}
    // As MeasurePlotText.
    bool Measure(float points, const std::string& text, float& w, float& h);
    // False when no box of `text` at `points` with a corner or centre at (ax, ay), turned any
    // way, can hold (px, py): no glyph is wider than two line heights per byte of its text.
    bool MayReach(float points, const std::string& text, float ax, float ay, float px, float py);

  private:
    bool SetSize(float points);
    Surface& plot_;
    bool sized_ = false;
    bool ok_ = false;
    float points_ = 0;
    float lineHeight_ = 0;
};
// The angle a line item's label is turned by, whole degrees: a straight line's direction kept
// upright, else its Orientation less 180 between 130 and 300.
int16_t LineLabelTurn(const LineItem& line);

// The pen of every drag outline: MoveColor, XOR, dotted.
void SetPreviewPen(Surface& plot);
// The four sides 1-2, 2-3, 3-4, 4-1.
void DrawQuad(Surface& plot, const CornerQuad& q);
