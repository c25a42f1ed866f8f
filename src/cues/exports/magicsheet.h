#pragma once
// The Magic Sheet: the current drawing as one self-contained web page, the plan view as the
// screen shows it (a PNG picture carried in the page) with an image map over it: an area per
// live instrument on a shown layer, the size of its symbol's box, whose tooltip names its unit,
// channel and colour (or a moving light's DMX address), and an area per rectangle, picture,
// circle or ellipse that carries a link of its own. Modes 1 and 3 add a row of level links
// above the picture, modes 2 and 3 a channel link on every instrument; these links address the
// host "0", for the program that shows the page.
//
// The page is safe to open in a browser whatever the design holds: every text of the design
// is escaped, and an area links only to an http or https address.
#include <cstdint>
#include <string>
#include <vector>

// The plan view the page shows: its world window and its size in pixels.
struct MagicSheetView {
    float Left = 0, Top = 0, Width = 1, Height = 1;
    int32_t PixelWidth = 0, PixelHeight = 0;
};

// The four corners of a library symbol's extent box placed at (x, y), turned by angle degrees
// about (x, y): x1, y1, ..., x4, y4.
int16_t GetSymbolBoxCorners(int16_t symbol, float x, float y, int16_t angle, float corners[8]);

// The page: mode 0 to 3 (any other value as 0), the view and the picture's PNG bytes. Every
// line ends with CR LF.
std::string MagicSheetHtml(int16_t mode, const MagicSheetView& view,
                           const std::vector<uint8_t>& png);

// Writes the page at path (replacing a file there only when complete) and says so, or shows
// the failure with its reason; true when written. The design is not changed.
bool ExportMagicSheetHtml(const std::string& path, int16_t mode, const MagicSheetView& view,
                          const std::vector<uint8_t>& png);

// The page proposed for a design: its file name with the extension "htm", in its folder
// ("/shows/hamlet.ovd" gives "/shows/hamlet.htm"); empty without a design file.
std::string MagicSheetFileName(const std::string& design);
