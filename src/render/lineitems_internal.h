#pragma once
// What the plan's line renderer and the line window's preview draw alike.
#include <cstdint>
#include <string>

class Surface;
struct LineItem;

namespace lineitems {

// The picture's label font for the item: size converted for the picture's zoom, the trimmed
// font name, strike-through off. Returns the converted size (0 when it could not be made).
float PrepareLabelFont(Surface& picture, const LineItem& item);
// A box (filled by the fill style) at Orientation 0, else the turned outline, unfilled.
void DrawRectangleShape(Surface& picture, const LineItem& item);
// The circle, with a cylinder's top circle or radius line.
void DrawCircleShape(Surface& picture, const LineItem& item);
// The label centred above (LabelX, LabelY), turned about it by the label angle.
void DrawLabel(Surface& picture, const LineItem& item, const std::string& text, float size);

}  // namespace lineitems
