#pragma once
// Text printed at an angle on a picture.
#include <cstdint>
#include <string>

class DeviceContext;
class Surface;

// Prints text at the picture's current position in a font made for the call
// from the name and size (points on the screen, already converted for the
// zoom), in the picture's fore colour: the top-left corner of its first cell
// stands at (CurrentX, CurrentY) and the text turns clockwise on the page by
// angle degrees about that corner. The print position then moves to the start
// of the next line. The font's escapement (360 - angle) * 10 is 16-bit: an
// angle below -2916 or above 3636 raises error 6 before any font is made.
// `dc` is the picture's device context. Returns 0.
int16_t DrawRotatedText(Surface& picture, DeviceContext& dc, const std::string& fontName,
                        float size, const std::string& text, int16_t angle, int16_t italic,
                        int16_t bold, int16_t underline);
