/*
 * Turns drawing calls into a list of records instead of pixels. Each paint override appends one
 * record through Add, which stamps it with the surface state and clip region of that moment, and
 * then fills in the fields its kind of figure uses; the others keep their defaults. Text
 * measurement is plain arithmetic on the font height, so results don't depend on real fonts.
 * Pictures are never decoded: their size is taken from the file header and their path is kept to
 * identify them in the record.
 */
#include "platform/surface/recordingsurface.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace {

bool EqualNoCase(const std::string& a, const std::string& b) {
    // The sizes must match first, because std::equal walks b for as many bytes as a has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               // The bytes arrive as unsigned char because std::tolower is undefined for negative
               // values other than EOF.
               return std::tolower(x) == std::tolower(y);
           });
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx). "é" is the bytes C3 A9; only
// C3 is counted, giving 1.
int32_t CountCharacters(const std::string& text) {
    return static_cast<int32_t>(std::count_if(text.begin(), text.end(),
                                              [](unsigned char c) { return (c & 0xC0) != 0x80; }));
}

// Line height and character width of the fixed metric, in pixels.
int32_t LineHeight(const FontSpec& font) {
    // At least 1, so that a font of height 0 still has a measurable line.
    return std::max<int32_t>(1, static_cast<int32_t>(std::lround(font.height)));
}

// Half the font height, rounded with halves going up, and never below 1: height 13 gives 6.5 and
// so 7, height 0 gives 1.
int32_t CharWidth(const FontSpec& font) {
    return std::max<int32_t>(1, static_cast<int32_t>(std::lround(font.height / 2)));
}

uint32_t Le16(const unsigned char* p) {
    return p[0] | (p[1] << 8);
}
uint32_t Le32(const unsigned char* p) {
    // The top byte is widened to unsigned before the shift, since a value of 0x80 or more would
    // otherwise reach the sign bit of int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint32_t Be16(const unsigned char* p) {
    return (p[0] << 8) | p[1];
}
uint32_t Be32(const unsigned char* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

// Walks the marker segments after the two-byte start marker until it meets a frame header, which
// holds the size. The caller has already checked those first two bytes. The outputs are written
// only on success.
bool ReadJpegSize(const std::vector<unsigned char>& d, int32_t& width, int32_t& height) {
    size_t i = 2;
    // Four bytes cover a marker and its length field, so both can be read below without another
    // check.
    while (i + 4 <= d.size()) {
        if (d[i] != 0xFF) return false;
        const unsigned char marker = d[i + 1];
        // Any number of FF bytes may precede a marker. Moving one byte at a time leaves the last
        // FF paired with the marker code.
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        // These markers stand alone, with no length field, so only their two bytes are skipped.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;
            continue;
        }
        const size_t length = Be16(&d[i + 2]);
        // C0 to CF are frame headers except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // coding conditioning), whose contents are not a picture size.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Marker (2), length (2), sample precision (1), height (2) and width (2) make 9 bytes.
            // Height comes before width.
            if (i + 9 > d.size()) return false;
            height = static_cast<int32_t>(Be16(&d[i + 5]));
            width = static_cast<int32_t>(Be16(&d[i + 7]));
            return true;
        }
        if (length < 2) return false;
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16 is
        // followed by the next marker at 20.
        i += 2 + length;
    }
    return false;
}

}  // namespace

bool ReadPictureSize(const std::string& path, int32_t& width, int32_t& height) {
    // Only a regular file: a FIFO would block the read, a device never end.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // Headers are small, but a JPEG may carry large metadata before its frame header.
    std::vector<unsigned char> d;
    d.resize(1 << 20);
    in.read(reinterpret_cast<char*>(d.data()), static_cast<std::streamsize>(d.size()));
    // Cut to the bytes really read, so that the size checks below hold for files shorter than the
    // buffer.
    d.resize(static_cast<size_t>(in.gcount()));
    width = 0;
    height = 0;
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (d.size() >= 26 && d[0] == 'B' && d[1] == 'M') {
        // The field at 14 is the size of the information header. The 12-byte form stores width and
        // height as unsigned 16-bit values, the later ones as 32-bit values.
        if (Le32(&d[14]) == 12) {
            width = static_cast<int32_t>(Le16(&d[18]));
            height = static_cast<int32_t>(Le16(&d[20]));
        } else {
            // Signed fields; a negative height marks a top-down picture. A
            // value no picture has (the lowest integer, whose size has no
            // positive form) is refused.
            const auto w = static_cast<int32_t>(Le32(&d[18]));
            const auto h = static_cast<int32_t>(Le32(&d[22]));
            if (w <= 0 || h == 0 || h == INT32_MIN) return false;
            width = w;
            // A top-down picture stored with height -480 is reported as 480.
            height = h < 0 ? -h : h;
        }
    } else if (d.size() >= 10 && std::equal(d.begin(), d.begin() + 4, "GIF8")) {
        width = static_cast<int32_t>(Le16(&d[6]));
        height = static_cast<int32_t>(Le16(&d[8]));
    } else if (d.size() >= 24 && std::equal(std::begin(kPng), std::end(kPng), d.begin()) &&
               std::equal(d.begin() + 12, d.begin() + 16, "IHDR")) {
        width = static_cast<int32_t>(Be32(&d[16]));
        height = static_cast<int32_t>(Be32(&d[20]));
    } else if (d.size() >= 4 && d[0] == 0xFF && d[1] == 0xD8) {
        if (!ReadJpegSize(d, width, height)) return false;
    } else {
        return false;
    }
    // Also refuses PNG sizes above the int32_t range, which turn negative in the conversion, and
    // zero sizes from any format.
    return width > 0 && height > 0;
}

std::vector<std::string> RecordingSurface::DefaultFonts() {
    return {"Arial", "Times New Roman", "Courier New", "MS Sans Serif", "DejaVu Sans"};
}

RecordingSurface::RecordingSurface(int32_t widthPixels, int32_t heightPixels,
                                   std::vector<std::string> installedFonts, float twipsPerPixelX,
                                   float twipsPerPixelY)
    : Surface(widthPixels, heightPixels, twipsPerPixelX, twipsPerPixelY),
      fonts_(std::move(installedFonts)) {
    std::string initial;
    // If the preferred font is not installed, the first in the list is taken; with an empty list
    // the name stays empty.
    if (!FindInstalledFont("MS Sans Serif", initial) && !fonts_.empty()) initial = fonts_.front();
    InitFontName(initial);
}

// Matches without regard to case but hands back the spelling in the list, so "arial" yields
// "Arial". On a miss installedName is left untouched, which the constructor relies on.
bool RecordingSurface::FindInstalledFont(const std::string& name,
                                         std::string& installedName) const {
    for (const std::string& font : fonts_) {
        if (EqualNoCase(font, name)) {
            installedName = font;
            return true;
        }
    }
    return false;
}

// The reference points into the vector and is good only until the next record is added or the list
// is cleared, so callers fill it in at once.
SurfaceRecord& RecordingSurface::Add(SurfaceOp op) {
    SurfaceRecord& record = records_.emplace_back();
    record.op = op;
    record.state = State();
    record.clip = ClipRegion();
    return record;
}

// A clear is recorded like any figure; the records before it stay in the list.
void RecordingSurface::PaintCls() {
    Add(SurfaceOp::Cls);
}

void RecordingSurface::PaintWorldLine(float x1, float y1, float x2, float y2, uint32_t colour) {
    SurfaceRecord& r = Add(SurfaceOp::Line);
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.colour = colour;
}

void RecordingSurface::PaintWorldBox(float x1, float y1, float x2, float y2, uint32_t colour,
                                     bool filled) {
    SurfaceRecord& r = Add(filled ? SurfaceOp::FilledBox : SurfaceOp::Box);
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.colour = colour;
}

void RecordingSurface::PaintWorldCircle(const CircleFigure& figure) {
    SurfaceRecord& r = Add(SurfaceOp::Circle);
    r.circle = figure;
    r.x1 = figure.x;
    r.y1 = figure.y;
    r.colour = figure.colour;
}

void RecordingSurface::PaintWorldDot(float x, float y, uint32_t colour) {
    SurfaceRecord& r = Add(SurfaceOp::Dot);
    r.x1 = x;
    r.y1 = y;
    r.colour = colour;
}

void RecordingSurface::PaintWorldText(float x, float y, const std::string& line,
                                      const FontSpec& font) {
    SurfaceRecord& r = Add(SurfaceOp::Text);
    r.x1 = x;
    r.y1 = y;
    r.text = line;
    r.font = font;
    // Colour and opacity are not passed in, so they are read from the surface at the time of
    // drawing.
    r.colour = ForeColor();
    r.opaque = !FontTransparent();
}

void RecordingSurface::PaintWorldPicture(const SurfaceImage& picture, float x, float y, float width,
                                         float height) {
    SurfaceRecord& r = Add(SurfaceOp::Picture);
    r.x1 = x;
    r.y1 = y;
    r.x2 = width;
    r.y2 = height;
    // A picture of another class is still recorded, with its text left empty.
    if (const auto* recorded = dynamic_cast<const RecordedPicture*>(&picture))
        r.text = recorded->Path();
}

std::shared_ptr<SurfaceImage> RecordingSurface::ReadPicture(const std::string& path) {
    int32_t width = 0;
    int32_t height = 0;
    if (!ReadPictureSize(path, width, height)) return nullptr;
    return std::make_shared<RecordedPicture>(path, width, height);
}

void RecordingSurface::PaintLines(std::span<const GdiPoint> points, bool closed,
                                  const PenSpec& pen) {
    SurfaceRecord& r = Add(SurfaceOp::DeviceLines);
    r.points.assign(points.begin(), points.end());
    r.closed = closed;
    r.pen = pen;
    r.colour = pen.colour;
}

void RecordingSurface::PaintPolygon(std::span<const GdiPoint> points, int32_t fillMode,
                                    const PenSpec& pen, const BrushSpec& brush) {
    SurfaceRecord& r = Add(SurfaceOp::DevicePolygon);
    r.points.assign(points.begin(), points.end());
    r.fillMode = fillMode;
    r.pen = pen;
    r.brush = brush;
    // The record's colour is the outline's; the fill colour is found in the brush.
    r.colour = pen.colour;
}

void RecordingSurface::PaintEllipse(const GdiRect& box, const PenSpec& pen,
                                    const BrushSpec& brush) {
    SurfaceRecord& r = Add(SurfaceOp::DeviceEllipse);
    r.box = box;
    r.pen = pen;
    r.brush = brush;
    r.colour = pen.colour;
}

void RecordingSurface::PaintArc(const GdiRect& box, GdiPoint start, GdiPoint end,
                                const PenSpec& pen) {
    SurfaceRecord& r = Add(SurfaceOp::DeviceArc);
    r.box = box;
    r.points = {start, end};
    r.pen = pen;
    r.colour = pen.colour;
}

void RecordingSurface::PaintRegion(const RegionSpec& region, const BrushSpec& brush) {
    SurfaceRecord& r = Add(SurfaceOp::DeviceRegion);
    r.region = region;
    r.brush = brush;
    // No pen takes part here, so the colour is the brush's.
    r.colour = brush.colour;
}

void RecordingSurface::PaintText(GdiPoint at, const std::string& text, const FontSpec& font,
                                 uint32_t align, uint32_t colour, bool opaque) {
    SurfaceRecord& r = Add(SurfaceOp::DeviceText);
    r.points = {at};
    r.text = text;
    r.font = font;
    r.textAlign = align;
    r.colour = colour;
    r.opaque = opaque;
}

bool RecordingSurface::PaintPixel(GdiPoint at, uint32_t colour) {
    // A point outside the client area leaves no record and reports failure. On a surface 800
    // pixels wide, x = 799 is the last one accepted.
    if (at.x < 0 || at.y < 0 || at.x >= ClientWidthPixels() || at.y >= ClientHeightPixels())
        return false;
    SurfaceRecord& r = Add(SurfaceOp::DevicePixel);
    r.points = {at};
    r.colour = colour;
    return true;
}

// Five characters at font height 13 measure 35 by 13. Empty text has width 0 but keeps the line
// height.
GdiSize RecordingSurface::MeasureText(const FontSpec& font, const std::string& text) {
    return GdiSize{CountCharacters(text) * CharWidth(font), LineHeight(font)};
}

GdiTextMetrics RecordingSurface::MeasureFont(const FontSpec& font) {
    GdiTextMetrics m;
    m.tmHeight = LineHeight(font);
    m.tmAscent = static_cast<int32_t>(std::lround(m.tmHeight * 0.8));
    // Taken as the remainder rather than rounded separately, so ascent and descent always add up
    // to the height: 13 splits into 10 and 3.
    m.tmDescent = m.tmHeight - m.tmAscent;
    m.tmAveCharWidth = CharWidth(font);
    m.tmMaxCharWidth = m.tmAveCharWidth;
    m.tmWeight = font.weight;
    return m;
}
