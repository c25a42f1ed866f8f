/*
 * Writes the current drawing as one HTML page: the plan picture embedded as Base64, and an image
 * map whose areas carry tooltips and links. ExportMagicSheetHtml checks the view, has
 * MagicSheetHtml build the page and reports the outcome. MagicSheetHtml shares one Mapper between
 * the instrument and line item passes, so all areas are converted from plot units to pixels with
 * the same scale. The view has to describe the same part of the plan as the picture, or the areas
 * will not lie over their symbols.
 */
#include "cues/exports/magicsheet.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "base/atomicfile.h"
#include "base/cp1252.h"
#include "base/enc64.h"
#include "base/texthelpers.h"
#include "base/vberror.h"
#include "base/vbstrings.h"
#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/plot_instrument.h"
#include "model/plot_lines.h"
#include "model/plot_positions.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_layers.h"
#include "model/sort_shell.h"
#include "model/symbols_definition.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "render/geometry.h"

namespace {

// The title of the export's messages: "Export HTML Magic Sheet" in English.
std::string Title() {
    std::string title = GetResourceText(4023);
    // The text may carry the ampersand that marks a menu's access key, which a message title would
    // show as a character.
    StripAmpersand(title);
    return title;
}

// A text of the design as HTML text or attribute value: markup characters and quotes as
// entities, every character beyond ASCII and every control character as a character
// reference, so the page reads the same in any code page.
std::string Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        // The decoder moves pos past the character it read; the loop has no step of its own.
        const char32_t c = vb::DecodeUtf8(text, pos);
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                // Plain ASCII passes unchanged, and line breaks and tabs become blanks so that a
                // title stays on one line. Other characters are written by number, é as 233, while
                // control characters, which HTML does not allow even by number, become the
                // replacement character.
                if (c >= 0x20 && c < 0x7F)
                    out += static_cast<char>(c);
                else if (c == '\r' || c == '\n' || c == '\t')
                    out += ' ';
                else if (c >= 0x20 && c != vb::kReplacementChar)
                    out += "&#" + std::to_string(static_cast<uint32_t>(c)) + ";";
                else
                    out += "&#xFFFD;";
        }
    }
    return out;
}

// A text as a part of a URL path: every character but the unreserved ones percent-encoded.
std::string PercentEncoded(std::string_view text) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        // Made unsigned first, since a negative char shifted right would give a negative index
        // into the hex digits. The work goes byte by byte: "12 A" becomes "12%20A", and é becomes
        // its two UTF-8 bytes, "%C3%A9".
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// A link of a line item, when it is an http or https address (nothing that a browser would
// run); empty otherwise.
std::string SafeLink(std::string_view link) {
    const std::string trimmed = vb::Trim(link);
    const std::string lower = vb::LCase(trimmed);
    if (lower.rfind("http://", 0) != 0 && lower.rfind("https://", 0) != 0) return {};
    // One blank or control character inside the link rejects the whole link.
    for (const char c : trimmed)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return {};
    return trimmed;
}

// Whole pixels, halves to the even neighbour, held in 32 bits.
int32_t Pixel(double value) {
    const double rounded = std::nearbyint(value);
    // Limited before the cast, because converting a double that does not fit into 32 bits is
    // undefined in C++. On the way here 2.5 rounds to 2 and 3.5 to 4.
    return static_cast<int32_t>(std::clamp(rounded, -2147483648.0, 2147483647.0));
}

// Converts plot units to picture pixels. It holds a reference to the view, so it must not outlive
// it, and it divides by the view's width and height, so neither may be zero; ExportMagicSheetHtml
// tests this before it builds the page.
struct Mapper {
    const MagicSheetView& view;
    float horizontal, vertical;
    explicit Mapper(const MagicSheetView& v)
        : view(v),
          horizontal(static_cast<float>(v.PixelWidth) / v.Width),
          vertical(static_cast<float>(v.PixelHeight) / v.Height) {}
    std::string Point(float x, float y) const {
        // With a view 400 wide from Left 100 and a picture of 800 pixels, the scale is 2, and x
        // 150 lands on pixel 100. A negative height turns the vertical axis over: Top 300, Height
        // -300 and 600 pixels give -2, so y 200 lands on pixel 200.
        return std::to_string(Pixel(static_cast<double>((x - view.Left) * horizontal))) + "," +
               std::to_string(Pixel(static_cast<double>((y - view.Top) * vertical)));
    }
};

bool LayerNotHidden(int16_t layer) {
    // A layer number outside the table counts as visible, so an item is not dropped for lack of a
    // layer entry.
    return !Layers.InRange(layer) || Layers(layer).Display != 0;
}

void LevelLinks(std::string& out) {
    out += "  <CENTER><TABLE BORDER=1 >\r\n";
    out +=
        "  <TD>\r\n  <CENTER><A HREF=\"http://0/release\">Clear</A>\r\n  </CENTER>\r\n  </TD>\r\n";
    const struct {
        const char* level;
        const char* text;
    } cells[] = {{"0%", "Off"},   {"10%", "10%"},   {"20%", "20%"},   {"30%", "30%"},
                 {"40%", "40%"},  {"50%", "50%"},   {"60%", "60%"},   {"70%", "70%"},
                 {"80%", "80%"},  {"90%", "90%"},   {"100%", "Full"}, {"-1%", "-1%"},
                 {"-5%", "-5%"},  {"-10%", "-10%"}, {"+1%", "+1%"},   {"+5%", "+5%"},
                 {"+10%", "+10%"}};
    // The level goes into the link and the text is what the page shows, so "100%" is displayed as
    // "Full". Values with a sign are steps up or down, the others are fixed levels.
    for (const auto& cell : cells) {
        out += std::string(cell.level) == "70%" ? "  <TD ALIGN=CENTER VALIGN=CENTER>\r\n"
                                                : "  <TD>\r\n";
        out += "  <CENTER><P><A HREF=\"http://0/level(:" + std::string(cell.level) + ":)\">" +
               cell.text + "</A>\r\n  </P></CENTER>\r\n  </TD>\r\n";
    }
    out += "  </TR>\r\n  </TABLE></CENTER>\r\n";
}

void InstrumentAreas(std::string& out, int16_t mode, const Mapper& map) {
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& unit = Instruments(i);
        if (unit.Page != CurrentDrawing || unit.Flag != 0 || !LayerNotHidden(unit.Layer)) continue;
        // The type, and the symbol below, are checked before they are used as an index; a unit
        // that lacks either gets no area, and the export goes on.
        const int32_t typeIndex = unit.Type.ToLong();
        if (!FixtureTypes.InRange(typeIndex)) continue;
        const FixtureType& type = FixtureTypes(typeIndex);
        const int32_t symbol = unit.UseGraphic == 0 ? type.GraphIndex1 : type.GraphIndex2;
        if (!SymbolLibrary.InRange(symbol)) continue;
        int16_t angle = unit.Orientation;
        // With alignment on, a unit on a position of type 1 or 2 takes the angle of the position
        // instead of its own. Holder 0 means no position and is ruled out separately, whatever the
        // table's range says.
        if (AlignInstruments != 0 && LightingPositions.InRange(unit.HolderNumber) &&
            unit.HolderNumber != 0) {
            const LightingPosition& holder = LightingPositions(unit.HolderNumber);
            if (holder.Type == 1 || holder.Type == 2) angle = holder.Orientation;
        }
        // Four x, y pairs in order around the box, as a polygon area needs them.
        float c[8];
        GetSymbolBoxCorners(static_cast<int16_t>(symbol), unit.X, unit.Y, angle, c);
        const std::string channel = unit.ChannelNumber(1);
        // An empty colour and the text "0" both mean no gel.
        const std::string colour =
            unit.GelNumber(1).empty() || unit.GelNumber(1) == "0" ? "N/C" : unit.GelNumber(1);
        std::string line = "      <AREA shape=\"POLYGON\" coords=\"" + map.Point(c[0], c[1]) + "," +
                           map.Point(c[2], c[3]) + "," + map.Point(c[4], c[5]) + "," +
                           map.Point(c[6], c[7]) + "\"";
        const std::string who = "Unit: " + unit.Number + ", Channel: " + channel;
        // Modes 2 and 3 make each area a link to its channel. In modes 0 and 1 it is only a
        // tooltip, which gives the colour, or the DMX address when Automated is neither 0 nor 3.
        if (mode == 2 || mode == 3) {
            line += " href=\"http://0/chan(:" + PercentEncoded(channel) + ":)\"";
            line += " title=\"" + Escaped(who + ", GEL Color: " + colour);
        } else if (unit.Automated == 0 || unit.Automated == 3) {
            line += " title=\"" + Escaped(who + ", GEL Color: " + colour);
        } else {
            line += " title=\"" + Escaped(who + ", DMX Address: " + std::to_string(unit.DMXAssign));
        }
        // Closes the title quote that each branch above left open.
        out += line + "\">\r\n";
    }
}

void LineItemAreas(std::string& out, const Mapper& map) {
    for (int32_t i = 1; i <= LineItems.UBound(); ++i) {
        const LineItem& item = LineItems(i);
        // Layer 0 has to be refused by name, because LayerNotHidden lets a number outside the
        // table pass.
        if (item.Page != CurrentDrawing || item.Flag != 0 || item.Layer == 0 ||
            !LayerNotHidden(item.Layer))
            continue;
        // An item with neither link nor label has nothing to offer on the page; one of the two is
        // enough.
        if (vb::Trim(item.HtmlRef).empty() && vb::Trim(item.HtmlLabel).empty()) continue;
        std::string shape, coords;
        switch (item.Type) {
            case kShapeRectangle:
            case kShapePicture:
                shape = "POLYGON";
                coords = map.Point(item.X1, item.Y1) + "," + map.Point(item.X2, item.Y1) + "," +
                         map.Point(item.X2, item.Y2) + "," + map.Point(item.X1, item.Y2);
                break;
            case kShapeCircle:
                shape = "CIRCLE";
                coords = map.Point(item.X1, item.Y1) + "," +
                         std::to_string(Pixel(static_cast<double>(item.Radius * map.horizontal)));
                break;
            case kShapeEllipse: {
                // Radius is the longer half axis and Aspect is height over width. A radius of 10
                // with aspect 0.5 gives 10 by 5, and with aspect 2 it gives 5 by 10. The area is
                // the upright rectangle around the ellipse.
                float w = item.Radius, h = item.Radius * item.Aspect;
                if (item.Aspect > 1) {
                    w = item.Radius / item.Aspect;
                    h = item.Radius;
                }
                shape = "POLYGON";
                coords = map.Point(item.X1 - w, item.Y1 - h) + "," +
                         map.Point(item.X1 + w, item.Y1 - h) + "," +
                         map.Point(item.X1 + w, item.Y1 + h) + "," +
                         map.Point(item.X1 - w, item.Y1 + h);
                break;
            }
            default:
                continue;  // lines, arcs and polylines get no area
        }
        std::string line = "      <AREA shape=\"" + shape + "\" coords=\"" + coords + "\"";
        const std::string link = SafeLink(item.HtmlRef);
        // When the link is refused, the area stays in the page with its title only.
        if (!link.empty()) line += " href=\"" + Escaped(link) + "\"";
        line += " title=\"" + Escaped(item.HtmlLabel) + "\">\r\n";
        out += line;
    }
}

// Base64 of the bytes in one line, with its padding.
std::string OneLineBase64(const std::vector<uint8_t>& bytes) {
    // The encoder may break its text into lines, which must not end up inside the address of the
    // picture.
    std::string text = EncodeBase64(bytes);
    text.erase(
        std::remove_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }),
        text.end());
    return text;
}

}  // namespace

// Gives the corners of the symbol's box turned by angle about the insertion point x, y. The
// extents are taken as distances from that point whatever their sign, so a MinX of -6 and one of 6
// both reach 6 to the left. The symbol has to be a valid index, and the result is always 0.
int16_t GetSymbolBoxCorners(int16_t symbol, float x, float y, int16_t angle, float corners[8]) {
    const SymbolDefinition& s = SymbolLibrary(symbol);
    const float left = x - std::fabs(s.MinX), right = x + std::fabs(s.MaxX);
    const float low = y - std::fabs(s.MinY), high = y + std::fabs(s.MaxY);
    const float points[8] = {left, low, right, low, right, high, left, high};
    for (int k = 0; k < 8; k += 2) {
        corners[k] = points[k];
        corners[k + 1] = points[k + 1];
        // Turns the pair in place, which is why the unturned values are copied into corners first.
        RotatePoint(angle, x, y, corners[k], corners[k + 1]);
    }
    return 0;
}

std::string MagicSheetHtml(int16_t mode, const MagicSheetView& view,
                           const std::vector<uint8_t>& png) {
    // Modes 1 and 3 add the table of level links, and modes 2 and 3 add the channel links; an
    // unknown mode falls back to the page with neither.
    if (mode < 0 || mode > 3) mode = 0;
    const Mapper map(view);
    std::string out;
    out += "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n<HTML>\r\n\r\n<HEAD>\r\n";
    out += "   <TITLE>Darvello HTML Export</TITLE>\r\n";
    out += "   <META NAME=\"GENERATOR\" CONTENT=\"Darvello " + Escaped(VersionText) + "\">\r\n";
    out += "</HEAD>\r\n\r\n<BODY>\r\n";
    if (mode == 1 || mode == 3) LevelLinks(out);
    out += "   <CENTER><P><IMG USEMAP=\"#PLOT\" src=\"data:image/png;base64," + OneLineBase64(png) +
           "\" BORDER=0  ALIGN=ABSCENTER></P></CENTER>\r\n\r\n";
    out += "   <P><MAP name=\"PLOT\">\r\n";
    // Where areas overlap, a browser uses the one listed first, so an instrument wins over a
    // rectangle drawn around it.
    InstrumentAreas(out, mode, map);
    LineItemAreas(out, map);
    out += "\r\n   </P></MAP>\r\n\r\n</BODY>\r\n</HTML>\r\n";
    return out;
}

bool ExportMagicSheetHtml(const std::string& path, int16_t mode, const MagicSheetView& view,
                          const std::vector<uint8_t>& png) {
    std::string reason;
    try {
        if (view.Width == 0 || view.Height == 0 || view.PixelWidth <= 0 || view.PixelHeight <= 0)
            throw VbError(5, "The plan view has no size to export.");
        // A write that returns false leaves its explanation in reason and falls through to the
        // message below, where a caught exception arrives too.
        if (WriteFileAtomically(path, MagicSheetHtml(mode, view, png), &reason)) {
            MsgBox("Magic Sheet HTML Export Complete" + NewLineText +
                       "The following file was created:" + NewLineText +
                       "HTML Magic Sheet File: " + path,
                   vbOKOnly, Title());
            return true;
        }
    } catch (const std::exception& error) {
        reason = FailureDescription(error);
    }
    MsgBox(reason + NewLineText +
               "An error was encountered while Exporting the HTML Magic Sheet file " + path +
               NewLineText + "File was not saved.",
           vbOKOnly, Title());
    return false;
}

std::string MagicSheetFileName(const std::string& design) {
    // A design without a name gives an empty file name, not a bare ".htm".
    if (vb::Trim(design).empty()) return {};
    std::filesystem::path path(design);
    // Only the last extension is replaced and the folder is kept: "Show.v2.plt" becomes
    // "Show.v2.htm", and a name without an extension gets one.
    path.replace_extension(".htm");
    return path.string();
}
