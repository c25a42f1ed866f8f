#pragma once
// The ruler attribute window's form: its controls as plain values, the filling from a Ruler,
// OK's write-back with the plan's erase and redraw, and the preview's working copy and colour.
// OK stores a typed field only when its text differs from the text the window was filled with,
// and a list only when its selection changed to an entry.
#include <cstdint>
#include <string>

#include "model/plot_texts.h"

struct RulerAttrForm {
    int RulerStyle = -1;
    int RulerPage = -1;
    int RulerLayer = -1;
    uint32_t ColorBox = 0;
    std::string RulerAngle;
    std::string RulerLength;
    std::string PosX;
    std::string PosY;
    std::string RulerFontStyle;
    std::string RulerFontSize;
    int TypeBold = 0;
    int TypeItalic = 0;
    bool operator==(const RulerAttrForm&) const = default;
};

// The window filled from ruler `index` (never writes it); an index outside the table gives the
// window's own values.
RulerAttrForm FillRulerAttrForm(int32_t index);
// OK: erases the ruler from the plan, writes the edited form into it (`shown` as filled) and
// draws it again when it is on the drawing shown and its layer is displayed. Texts that are not
// numbers are named in one message and keep their fields.
void ApplyRulerAttrForm(int32_t index, const RulerAttrForm& shown, const RulerAttrForm& edited);

// The preview's working copy of ruler `index`, centred on the origin.
Ruler RulerPreviewCopy(int32_t index);
// The length of the working copy from the length field (feet, or metres rounded to a tenth of a
// foot); false when the text is empty or not a number.
bool RulerPreviewLength(const std::string& text, float& length);
// The preview's pen: layer 1's colour with no layer chosen, the colour box's colour unless it
// is white, else the chosen layer's colour.
uint32_t RulerPreviewColour(int layerIndex, uint32_t colorBox);
// The square world window of the preview: side Mult x Length x 1.1 (a length of 0 counts as 1
// foot, which is written into the working copy).
float RulerPreviewSide(Ruler& working);
