/*
 * Shifts colours in lightness until they stand out from a background. ColourApartFrom converts a
 * colour to hue, saturation and lightness, steps the lightness, converts back and measures with
 * ColourDistance; SetNodeApartFrom applies it to a whole node tree. FloorColourFor makes one fixed
 * shift instead.
 */
#include "view3d/standapart.h"

#include <algorithm>
#include <cmath>

namespace {

// How far apart a body must look from the background, and the floor's shade.
constexpr float kApart = 80.0f;
constexpr float kFloorShade = 0.14f;

struct Hsl {
    float h = 0, s = 0, l = 0;  // hue 0 to 6, saturation and lightness 0 to 1
};

float ColourChannel(uint32_t colour, int shift) {
    return static_cast<float>((colour >> shift) & 0xFF) / 255.0f;
}

// Pure red gives h 0, s 1 and l 0.5. A grey has no spread between channels and returns early with
// h and s at 0, which avoids dividing by zero. Adding 6 keeps the red sector's hue from going
// negative: magenta gives -1 + 6 = 5.
Hsl ToHsl(uint32_t colour) {
    const float r = ColourChannel(colour, 0), g = ColourChannel(colour, 8),
                b = ColourChannel(colour, 16);
    const float hi = std::max({r, g, b}), lo = std::min({r, g, b});
    Hsl out;
    out.l = (hi + lo) / 2;
    const float d = hi - lo;
    if (d <= 0) return out;
    out.s = out.l > 0.5f ? d / (2 - hi - lo) : d / (hi + lo);
    if (hi == r)
        out.h = std::fmod((g - b) / d + 6, 6.0f);
    else if (hi == g)
        out.h = (b - r) / d + 2;
    else
        out.h = (r - g) / d + 4;
    return out;
}

uint32_t FromHsl(const Hsl& c) {
    const float chroma = (1 - std::fabs(2 * c.l - 1)) * c.s;
    const float x = chroma * (1 - std::fabs(std::fmod(c.h, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    const int sector = static_cast<int>(c.h) % 6;
    switch (sector) {
        case 0:
            r = chroma, g = x;
            break;
        case 1:
            r = x, g = chroma;
            break;
        case 2:
            g = chroma, b = x;
            break;
        case 3:
            g = x, b = chroma;
            break;
        case 4:
            r = x, b = chroma;
            break;
        default:
            r = chroma, b = x;
            break;
    }
    // Lifts all three channels equally, so that their midpoint lands on the wanted lightness.
    const float m = c.l - chroma / 2;
    const auto byte = [&](float v) {
        return static_cast<uint32_t>(std::clamp(std::lround((v + m) * 255), 0L, 255L));
    };
    return byte(r) | byte(g) << 8 | byte(b) << 16;
}

}  // namespace

// The weights sum to 1, so black against white gives 255. Pure blue against black gives only about
// 85, the square root of 0.11 times 255.
float ColourDistance(uint32_t a, uint32_t b) {
    const float dr = (ColourChannel(a, 0) - ColourChannel(b, 0)) * 255;
    const float dg = (ColourChannel(a, 8) - ColourChannel(b, 8)) * 255;
    const float db = (ColourChannel(a, 16) - ColourChannel(b, 16)) * 255;
    return std::sqrt(0.30f * dr * dr + 0.59f * dg * dg + 0.11f * db * db);
}

uint32_t ColourApartFrom(uint32_t colour, uint32_t background) {
    colour &= 0xFFFFFF;
    background &= 0xFFFFFF;
    if (ColourDistance(colour, background) >= kApart) return colour;
    const Hsl start = ToHsl(colour);
    const bool darkBackground = ToHsl(background).l < 0.5f;
    // Tries the direction away from the background first, then starts again from the original
    // lightness the other way. Black on black climbs in steps of 0.01 to a lightness of 0.32,
    // which is 82 per channel; at 0.31 the distance is 79, still under 80.
    for (const float step : {darkBackground ? 0.01f : -0.01f, darkBackground ? -0.01f : 0.01f}) {
        Hsl c = start;
        while (c.l + step >= 0 && c.l + step <= 1) {
            c.l += step;
            const uint32_t shifted = FromHsl(c);
            if (ColourDistance(shifted, background) >= kApart) return shifted;
        }
    }
    // No lightness of the hue is far enough (a mid grey background): the farther end.
    return darkBackground ? 0xFFFFFF : 0x000000;
}

// A black background gives a floor of 36 per channel (0.14 of 255), and a white one gives 219.
uint32_t FloorColourFor(uint32_t background) {
    Hsl c = ToHsl(background & 0xFFFFFF);
    c.l = c.l < 0.5f ? c.l + kFloorShade : c.l - kFloorShade;
    return FromHsl(c);
}

// Recurses through the children. Running it twice is harmless, as a colour already far enough away
// comes back unchanged.
void SetNodeApartFrom(scene3d::Node& node, uint32_t background) {
    node.material.Color = ColourApartFrom(node.material.Color, background);
    for (scene3d::Attribute& a : node.attributes) {
        a.color = ColourApartFrom(a.color, background);
        if (a.ownMaterial || a.kind == scene3d::AttributeKind::Label)
            a.material.Color = ColourApartFrom(a.material.Color, background);
    }
    for (auto& child : node.children) SetNodeApartFrom(*child, background);
}
