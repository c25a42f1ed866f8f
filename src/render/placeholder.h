#pragma once
// The placeholder of a picture that cannot be shown (an image item, a unit's or distro's picture
// in the pictorial view, a picture preview): a crossed box in one colour, and the file's name.
// Inline, as the redraw loops draw it.
#include <cstdint>
#include <string>

#include "base/resumenext.h"
#include "model/preferences_project.h"
#include "platform/surface/surface.h"
#include "render/worldunits.h"

// The rectangle (x1, y1)-(x2, y2) and its two diagonals, solid, one pixel wide and unfilled, in
// `colour` (which stays the pen's and the fill's colour). A step that fails is left out.
inline void DrawPlaceholderBox(Surface& picture, float x1, float y1, float x2, float y2,
                               uint32_t colour) {
    picture.SetForeColor(colour);
    picture.SetFillColor(colour);
    ResumeNextStep([&] { picture.SetDrawWidth(1); });
    ResumeNextStep([&] { picture.SetDrawStyle(Surface::vbSolid); });
    ResumeNextStep([&] { picture.SetFillStyle(Surface::vbFSTransparent); });
    ResumeNextStep([&] { picture.SetDrawMode(Surface::vbCopyPen); });
    ResumeNextStep([&] { picture.Line(x1, y1, x2, y2, {}, LineBox::B); });
    ResumeNextStep([&] { picture.Line(x1, y1, x2, y2); });
    ResumeNextStep([&] { picture.Line(x2, y1, x1, y2); });
}

// The placeholder's file name centred on (cx, cy), in FONTLINE at half FONTLINESIZE (8 points
// when that is 0). A step that fails is left out.
inline void PrintPlaceholderName(Surface& picture, const std::string& fileName, float cx,
                                 float cy) {
    ResumeNextStep([&] { picture.SetFontName(FONTLINE); });
    float size = (FONTLINESIZE == 0 ? 8.0f : FONTLINESIZE) / 2;
    ResumeNextStep([&] {
        PointsToSurfaceFontSize(picture, size);
        picture.SetFontSize(size);
    });
    ResumeNextStep([&] {
        const float w = picture.TextWidth(fileName);
        const float h = picture.TextHeight(fileName);
        picture.SetCurrentX(cx - w / 2);
        picture.SetCurrentY(cy - h / 2);
        picture.Print(fileName);
    });
}
