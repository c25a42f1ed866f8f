#pragma once
// The text attribute window's form: its controls as plain values, the filling from a TextItem
// and OK's write-back with the plan's erase and redraw. OK stores a typed field only when its
// text differs from the text the window was filled with, and a list only when its selection
// changed to an entry; filling never writes the record.
#include <cstdint>
#include <string>

struct TextAttrForm {
    std::string TextItemContents;
    int TextPage = -1;
    int TextLayer = -1;
    uint32_t ColorBox = 0;
    std::string TextAngle;
    std::string TextItemFontStyle;
    std::string TextItemFontSize;
    int TypeBold = 0;
    int TypeItalic = 0;
    int TypeUnderline = 0;
    std::string PosX;
    std::string PosY;
    bool operator==(const TextAttrForm&) const = default;
};

// The window filled from text item `index`; a text on layer 0 shows the first layer (the record
// keeps 0). An index outside the table gives the window's own values.
TextAttrForm FillTextAttrForm(int32_t index);
// OK: erases the text from the plan, writes the edited form (`shown` as filled) and draws it
// again in its layer's colour when it is on the drawing shown and its layer is displayed (or 0).
void ApplyTextAttrForm(int32_t index, const TextAttrForm& shown, const TextAttrForm& edited);
// The text without carriage returns and line feeds.
std::string WithoutLineBreaks(const std::string& text);
// The angle box's rule: an empty text or one whose whole number is above 360 becomes "0".
std::string CheckedAngleText(const std::string& text);
