#pragma once
// A device context in the manner of the Windows graphics interface. Drawing and print routines
// make fonts, pens, brushes and regions as numbered objects, select them into the context and
// draw text and figures in device pixels. Every drawing surface offers one (Surface::hDC), the
// printer too. Only the calls those routines make are here.
//
// Objects are kept per context: a handle is valid only on the context that made it. A context
// starts with its owner's own pen, brush and font selected (for a drawing surface they follow
// its ForeColor/DrawWidth/DrawStyle, FillColor/FillStyle and font properties), and selecting
// the handle that SelectObject handed back restores them.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct GdiPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const GdiPoint&) const = default;
};

struct GdiSize {
    int32_t cx = 0;
    int32_t cy = 0;
    bool operator==(const GdiSize&) const = default;
};

// A rectangle whose right and bottom edges lie just outside it, as the graphics interface
// counts them.
struct GdiRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    bool operator==(const GdiRect&) const = default;
};

struct GdiTextMetrics {
    int32_t tmHeight = 0;
    int32_t tmAscent = 0;
    int32_t tmDescent = 0;
    int32_t tmInternalLeading = 0;
    int32_t tmExternalLeading = 0;
    int32_t tmAveCharWidth = 0;
    int32_t tmMaxCharWidth = 0;
    int32_t tmWeight = 0;
};

// A font as drawing code asks for it, in device pixels.
struct FontSpec {
    std::string face;
    double height = 0;        // pixels
    bool cellHeight = false;  // true: height of the character cell; false: of the characters
    int32_t weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int32_t escapement = 0;  // tenths of a degree, anticlockwise from the x axis
    bool operator==(const FontSpec&) const = default;
};

struct PenSpec {
    int32_t style = 0;  // PS_ numbering, the same as a surface's DrawStyle
    int32_t width = 1;  // pixels, at least 1
    uint32_t colour = 0;
    bool operator==(const PenSpec&) const = default;
};

struct BrushSpec {
    int32_t kind = 1;   // BS_SOLID, BS_NULL or BS_HATCHED
    int32_t hatch = 0;  // HS_ numbering, for BS_HATCHED
    uint32_t colour = 0;
    bool operator==(const BrushSpec&) const = default;
};

// A region: a rectangle (right and bottom edges outside), or a polygon filled by its mode.
struct RegionSpec {
    bool rectangle = true;
    GdiRect rect;
    std::vector<GdiPoint> points;
    int32_t fillMode = 1;  // ALTERNATE or WINDING
    bool operator==(const RegionSpec&) const = default;
};

class DeviceContext {
  public:
    using Handle = int32_t;

    static constexpr uint32_t TA_NOUPDATECP = 0;
    static constexpr uint32_t TA_UPDATECP = 1;
    static constexpr uint32_t TA_LEFT = 0;
    static constexpr uint32_t TA_RIGHT = 2;
    static constexpr uint32_t TA_CENTER = 6;
    static constexpr uint32_t TA_TOP = 0;
    static constexpr uint32_t TA_BOTTOM = 8;
    static constexpr uint32_t TA_BASELINE = 24;

    static constexpr int32_t TRANSPARENT = 1;
    static constexpr int32_t OPAQUE = 2;

    static constexpr int32_t PS_SOLID = 0;
    static constexpr int32_t PS_DASH = 1;
    static constexpr int32_t PS_DOT = 2;
    static constexpr int32_t PS_DASHDOT = 3;
    static constexpr int32_t PS_DASHDOTDOT = 4;
    static constexpr int32_t PS_NULL = 5;
    static constexpr int32_t PS_INSIDEFRAME = 6;

    static constexpr int32_t BS_SOLID = 0;
    static constexpr int32_t BS_NULL = 1;
    static constexpr int32_t BS_HATCHED = 2;

    static constexpr int32_t HS_HORIZONTAL = 0;  // -----
    static constexpr int32_t HS_VERTICAL = 1;    // |||||
    static constexpr int32_t HS_FDIAGONAL = 2;   // \\\\\ (top left to bottom right)
    static constexpr int32_t HS_BDIAGONAL = 3;   // ///// (bottom left to top right)
    static constexpr int32_t HS_CROSS = 4;       // +++++
    static constexpr int32_t HS_DIAGCROSS = 5;   // xxxxx

    static constexpr int32_t ALTERNATE = 1;
    static constexpr int32_t WINDING = 2;

    static constexpr int32_t FW_DONTCARE = 0;
    static constexpr int32_t FW_NORMAL = 400;
    static constexpr int32_t FW_BOLD = 700;

    static constexpr int32_t HORZSIZE = 4;  // millimetres
    static constexpr int32_t VERTSIZE = 6;
    static constexpr int32_t HORZRES = 8;  // pixels
    static constexpr int32_t VERTRES = 10;
    static constexpr int32_t BITSPIXEL = 12;
    static constexpr int32_t LOGPIXELSX = 88;
    static constexpr int32_t LOGPIXELSY = 90;
    static constexpr int32_t PHYSICALWIDTH = 110;
    static constexpr int32_t PHYSICALHEIGHT = 111;
    static constexpr int32_t PHYSICALOFFSETX = 112;
    static constexpr int32_t PHYSICALOFFSETY = 113;

    // Results of SelectClipRgn (and of SelectObject with a region).
    static constexpr int32_t RGN_ERROR = 0;
    static constexpr int32_t NULLREGION = 1;
    static constexpr int32_t SIMPLEREGION = 2;
    static constexpr int32_t COMPLEXREGION = 3;

    static constexpr uint32_t CLR_INVALID = 0xFFFFFFFFu;

    explicit DeviceContext(int32_t initialBkMode = OPAQUE);
    virtual ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    // --- objects ---
    // The arguments after the face-relevant ones (character set, precisions, quality, pitch)
    // are accepted and have no effect. A height below 0 asks for that character height, above
    // 0 for that cell height, 0 for the owner's font height. Weight 0 is normal.
    Handle CreateFont(int32_t height, int32_t width, int32_t escapement, int32_t orientation,
                      int32_t weight, int32_t italic, int32_t underline, int32_t strikeOut,
                      int32_t charSet, int32_t outputPrecision, int32_t clipPrecision,
                      int32_t quality, int32_t pitchAndFamily, const std::string& face);
    // A style outside PS_SOLID..PS_INSIDEFRAME makes no pen (0). Width 0 is one pixel.
    Handle CreatePen(int32_t style, int32_t width, uint32_t colour);
    Handle CreateSolidBrush(uint32_t colour);
    // Only HS_HORIZONTAL..HS_DIAGCROSS make a brush; any other style gives 0.
    Handle CreateHatchBrush(int32_t style, uint32_t colour);
    // Fewer than 3 points make no region (0).
    Handle CreatePolygonRgn(std::span<const GdiPoint> points, int32_t fillMode);
    Handle CreateRectRgn(int32_t left, int32_t top, int32_t right, int32_t bottom);
    int32_t SetRectRgn(Handle region, int32_t left, int32_t top, int32_t right, int32_t bottom);

    // Selects a font, pen or brush and returns the one of that kind it replaces; 0 (and nothing
    // changes) for 0 or an unknown handle. A region is selected as the clip region; the result
    // is then the region's kind.
    Handle SelectObject(Handle object);
    // Refused (0) for an object that is selected or unknown.
    int32_t DeleteObject(Handle object);
    // Clips all later drawing, the surface's own methods too, to a copy of the region; 0
    // removes clipping.
    int32_t SelectClipRgn(Handle region);
    int32_t FillRgn(Handle region, Handle brush);

    uint32_t SetTextAlign(uint32_t align);   // returns the previous alignment
    uint32_t SetTextColor(uint32_t colour);  // returns the previous colour
    int32_t SetBkMode(int32_t mode);         // returns the previous mode, 0 for a bad mode
    int32_t TextOut(int32_t x, int32_t y, const std::string& text);
    int32_t GetTextExtentPoint32(const std::string& text, GdiSize& size);
    int32_t GetTextMetrics(GdiTextMetrics& metrics);
    virtual int32_t GetDeviceCaps(int32_t index) = 0;

    int32_t MoveToEx(int32_t x, int32_t y, GdiPoint* previous = nullptr);
    // Draws from the current position, leaving its last pixel out (so that chained segments
    // meet without drawing a pixel twice), and makes (x, y) the current position.
    int32_t LineTo(int32_t x, int32_t y);
    int32_t Polyline(std::span<const GdiPoint> points);
    int32_t Polygon(std::span<const GdiPoint> points);
    int32_t Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom);
    // Anticlockwise from the ray through (xStart, yStart) to the ray through (xEnd, yEnd).
    int32_t Arc(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart,
                int32_t yStart, int32_t xEnd, int32_t yEnd);
    // Returns the colour set, or CLR_INVALID outside the device.
    uint32_t SetPixel(int32_t x, int32_t y, uint32_t colour);

    // State, for the implementations and for tests.
    uint32_t TextAlign() const { return textAlign_; }
    uint32_t TextColor() const { return textColour_; }
    int32_t BkMode() const { return bkMode_; }
    GdiPoint CurrentPosition() const { return position_; }
    const std::optional<RegionSpec>& ClipRegion() const { return clip_; }
    PenSpec CurrentPen() const;
    BrushSpec CurrentBrush() const;
    FontSpec CurrentFont() const;
    // True while a font made with CreateFont is selected.
    bool HasSelectedFont() const { return font_ != kStockFont; }
    // How many drawing calls the context and its owner have been given: every figure, text,
    // dot, region, picture and clear counts, whether or not it set a pixel. Something that
    // keeps what it learnt while drawing here tells from it whether anything drew since.
    uint64_t DrawnCount() const { return drawnCount_; }

  protected:
    // What the owner draws with while none of its own objects is selected.
    virtual PenSpec DefaultPen() const = 0;
    virtual BrushSpec DefaultBrush() const = 0;
    virtual FontSpec DefaultFont() const = 0;

    // Drawing, in device pixels, with the context's clip region applied by the implementation.
    // PaintLines leaves out the last pixel of an open run.
    virtual void PaintLines(std::span<const GdiPoint> points, bool closed, const PenSpec& pen) = 0;
    virtual void PaintPolygon(std::span<const GdiPoint> points, int32_t fillMode,
                              const PenSpec& pen, const BrushSpec& brush) = 0;
    virtual void PaintEllipse(const GdiRect& box, const PenSpec& pen, const BrushSpec& brush) = 0;
    virtual void PaintArc(const GdiRect& box, GdiPoint start, GdiPoint end, const PenSpec& pen) = 0;
    virtual void PaintRegion(const RegionSpec& region, const BrushSpec& brush) = 0;
    // Text whose alignment point, by the TA_ flags, lies at `at`; turned by the font's
    // escapement about that point. Opaque: the text cell is filled in the background colour.
    virtual void PaintText(GdiPoint at, const std::string& text, const FontSpec& font,
                           uint32_t align, uint32_t colour, bool opaque) = 0;
    virtual bool PaintPixel(GdiPoint at, uint32_t colour) = 0;
    virtual GdiSize MeasureText(const FontSpec& font, const std::string& text) = 0;
    virtual GdiTextMetrics MeasureFont(const FontSpec& font) = 0;

    // Each drawing entry point counts itself (DrawnCount) before it draws.
    void NoteDrawn() { ++drawnCount_; }

    static constexpr Handle kStockPen = 1;
    static constexpr Handle kStockBrush = 2;
    static constexpr Handle kStockFont = 3;

  private:
    using Object = std::variant<FontSpec, PenSpec, BrushSpec, RegionSpec>;
    Handle Add(Object object);
    const Object* Find(Handle handle) const;
    Object* Find(Handle handle);
    static int32_t RegionKind(const RegionSpec& region);

    // The objects made and not yet deleted, in the order of their handles (handles only grow):
    // a text drawn in a font of its own makes and deletes one for every label, and a list
    // takes them without an allocation each.
    std::vector<std::pair<Handle, Object>> objects_;
    Handle nextHandle_ = 16;
    Handle pen_ = kStockPen;
    Handle brush_ = kStockBrush;
    Handle font_ = kStockFont;
    uint32_t textAlign_ = 0;
    uint32_t textColour_ = 0;
    int32_t bkMode_;
    GdiPoint position_;
    std::optional<RegionSpec> clip_;
    uint64_t drawnCount_ = 0;
};
