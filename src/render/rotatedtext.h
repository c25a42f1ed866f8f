#pragma once
// Text printed at an angle on a picture.
#include <cstdint>
#include <string>

#include "model/preferences_project.h"
#include "render/geometry.h"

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

// Where a symbol's text of half width `w` and half height `h`, centred on the anchor (ax, ay) of
// a symbol turned by `angle`, starts (cx, cy), and the angle it is printed at: the symbol's, but
// never upside down (between 91 and 269 degrees it turns half round and starts from the other
// corner) unless AlignGraphicText is set, and level under NoInstAttrRotation. Inline, as the
// redraw loops place every label.
inline int16_t UprightTextStart(int16_t angle, float ax, float ay, float w, float h, float& cx,
                                float& cy) {
    int16_t t = angle;
    cx = ax - w;
    cy = ay - h;
    if (AlignGraphicText == 0 && angle >= 91 && angle <= 269) {
        t = static_cast<int16_t>(angle - 180);
        if (NoInstAttrRotation == 0) {
            cx = ax + w;
            cy = ay + h;
        }
    }
    if (NoInstAttrRotation != 0)
        t = 0;
    else
        RotatePoint(angle, ax, ay, cx, cy);
    return t;
}
