#pragma once
// The installed screen fonts and the check, after a design has been read,
// that every font the drawing uses exists, missing ones being replaced by
// one font the user chooses.
//
// The toolkit side (the list of installed fonts and the font dialog) is a
// FontServices implementation; the window code installs the Qt one. Until
// one is installed the fonts of the recording surface count as installed
// and the font dialog answers Cancel.
#include <cstdint>
#include <string>

// Flags of the font dialog of the font check: screen and printer fonts,
// existing fonts only, scalable fonts only, no size choice.
inline constexpr int32_t kFontCheckDialogFlags = 0x230003;

// A text style as the style font dialog shows and returns it.
struct TextStyleChoice {
    std::string name;
    float size = 10.0f;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

class FontServices {
  public:
    virtual ~FontServices() = default;
    // The number of installed screen fonts and the name of font 0 to count - 1.
    virtual int32_t FontCount() const = 0;
    virtual std::string Fonts(int32_t index) const = 0;
    // Shows the font dialog; the name of the font picked, "" when the user
    // cancelled or picked none.
    virtual std::string ChooseFontName(int32_t flags) = 0;
    // Shows the font dialog with font, size and effects, primed with `style`
    // and offering sizes minSize to maxSize points; true with the choice in
    // `style`, false when the user cancelled (the built-in services always
    // cancel).
    virtual bool ChooseTextStyle(TextStyleChoice& style, float minSize, float maxSize);
};

// Installs the services (nullptr: the built-in ones) and returns the
// previous ones (nullptr for the built-in ones). The caller keeps ownership.
FontServices* SetFontServices(FontServices* services);
FontServices& CurrentFontServices();

// Dimensions ScreenFontNames 0 to FontCount and fills entries 0 to
// FontCount - 1 with the installed fonts (the last entry stays empty).
// Element 0, the first installed font, is the proposed replacement font.
// True when reading a name failed (the entries after it stay empty).
bool LoadSystemFontList();

// True when the font is installed (names compared without regard to case).
// When it is not and `ask` is non-zero, the user is asked whether to replace
// it with element 0 of ScreenFontNames (Yes) or to pick another in the font
// dialog (No; a cancelled dialog gives element 0 too), and the name becomes
// that font. A failure shows its description and " Font not changed.".
bool CheckFontAvailable(std::string& fontName, int16_t ask);

// Checks every font of the drawing (line labels, texts, rulers, the drawing
// names of the title blocks, the design fonts and the new ruler font),
// deleted items included. The user is asked once, at the first missing
// font; every missing font, whatever its name, then gets that replacement.
// Always 0.
int16_t CheckDrawingFonts();
