#pragma once
// The font services of the font check over Qt: the font families the font
// database knows, and the font dialog.
#include "model/fonts_check.h"

class QtFontServices : public FontServices {
  public:
    int32_t FontCount() const override;
    std::string Fonts(int32_t index) const override;
    // A modal font dialog; with the scalable-fonts flag (0x20000) it lists
    // scalable fonts only. The toolkit's dialog always offers a size; only
    // the family is used.
    std::string ChooseFontName(int32_t flags) override;
    // A modal font dialog of scalable fonts with the effects shown; a size
    // outside the range is brought into it.
    bool ChooseTextStyle(TextStyleChoice& style, float minSize, float maxSize) override;
};
