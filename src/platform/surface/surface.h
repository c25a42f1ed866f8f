#pragma once
// A drawing surface with the object model of the toolkit's picture control, so that routines
// that drew on picture boxes and on the printer translate line by line.
//
// World window: ScaleLeft/ScaleTop are the world coordinates of the top-left corner of the
// drawing area, ScaleWidth/ScaleHeight the world extent it shows; a negative width or height
// mirrors that axis. Points map linearly into the client area (the drawing area inside the
// border). Pen widths are pixels whatever the window; font sizes are points. Text never
// mirrors: only its anchor is mapped. Colours are 32-bit with red in the low byte; values
// with the high bit set are system colours.
//
// The surface is immediate-mode: every method draws at once into the surface's own pixels.
// In a pen mode other than copy pen (XOR for rubber bands), every figure, text included,
// touches each of its pixels once, so that drawing it twice in XOR restores the pixels.
//
// Implementations: RecordingSurface (lists what is drawn, for tests), QImageSurface (screen
// views, platform/qt), the printer surface.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/surface/devicecontext.h"

// A loaded picture, as LoadPicture gives it.
class SurfaceImage {
  public:
    virtual ~SurfaceImage() = default;
    virtual int32_t WidthPixels() const = 0;
    virtual int32_t HeightPixels() const = 0;
};

// The B and BF options of the Line method.
enum class LineBox { None, B, BF };

// A circle, ellipse, arc or pie as the Circle method was asked to draw it, with its angles in
// radians anticlockwise on the screen from the right-hand side of the centre. The radius is
// in world units of the x axis; aspect is the vertical radius over the horizontal one (at
// 1 or more the radius is the vertical radius, below 1 the horizontal one).
struct CircleFigure {
    float x = 0;
    float y = 0;
    float radius = 0;
    uint32_t colour = 0;
    bool arc = false;        // start or end angle given
    double start = 0;        // radians, 0..2 pi (sign removed)
    double end = 0;          // radians, 0..2 pi (sign removed)
    bool startLine = false;  // a negative start angle: a radius line to the start point
    bool endLine = false;    // a negative end angle: a radius line to the end point
    float aspect = 1;
    // Whether the figure is closed and so filled: a full circle or ellipse, or a pie whose
    // both radius lines are drawn.
    bool Closed() const { return !arc || (startLine && endLine); }
};

// The drawing state of a surface, read in one piece.
struct SurfaceState {
    uint32_t foreColor = 0;
    uint32_t fillColor = 0;
    uint32_t backColor = 0;
    int16_t drawMode = 13;
    int16_t drawStyle = 0;
    int16_t drawWidth = 1;
    int16_t fillStyle = 1;
    std::string fontName;
    float fontSize = 0;
    bool fontBold = false;
    bool fontItalic = false;
    bool fontUnderline = false;
    bool fontStrikethru = false;
    bool fontTransparent = true;
    bool operator==(const SurfaceState&) const = default;
};

class Surface : protected DeviceContext {
  public:
    // ScaleMode (and the units of ScaleX/ScaleY)
    static constexpr int16_t vbUser = 0;
    static constexpr int16_t vbTwips = 1;
    static constexpr int16_t vbPoints = 2;
    static constexpr int16_t vbPixels = 3;
    static constexpr int16_t vbCharacters = 4;
    static constexpr int16_t vbInches = 5;
    static constexpr int16_t vbMillimeters = 6;
    static constexpr int16_t vbCentimeters = 7;
    static constexpr int16_t vbHimetric = 8;  // ScaleX/ScaleY only

    // DrawMode: the raster operations of the graphics interface, 1 to 16.
    static constexpr int16_t vbBlackness = 1;
    static constexpr int16_t vbNotMergePen = 2;
    static constexpr int16_t vbMaskNotPen = 3;
    static constexpr int16_t vbNotCopyPen = 4;
    static constexpr int16_t vbMaskPenNot = 5;
    static constexpr int16_t vbInvert = 6;
    static constexpr int16_t vbXorPen = 7;
    static constexpr int16_t vbNotMaskPen = 8;
    static constexpr int16_t vbMaskPen = 9;
    static constexpr int16_t vbNotXorPen = 10;
    static constexpr int16_t vbNop = 11;
    static constexpr int16_t vbMergeNotPen = 12;
    static constexpr int16_t vbCopyPen = 13;
    static constexpr int16_t vbMergePenNot = 14;
    static constexpr int16_t vbMergePen = 15;
    static constexpr int16_t vbWhiteness = 16;

    // DrawStyle (the same numbers as the pen styles of the device context)
    static constexpr int16_t vbSolid = 0;
    static constexpr int16_t vbDash = 1;
    static constexpr int16_t vbDot = 2;
    static constexpr int16_t vbDashDot = 3;
    static constexpr int16_t vbDashDotDot = 4;
    static constexpr int16_t vbInvisible = 5;
    static constexpr int16_t vbInsideSolid = 6;

    // FillStyle. A hatch style n is drawn as the device context's hatch n - 2, so a figure
    // filled by the surface and one filled through the device context look the same.
    static constexpr int16_t vbFSSolid = 0;
    static constexpr int16_t vbFSTransparent = 1;
    static constexpr int16_t vbHorizontalLine = 2;
    static constexpr int16_t vbVerticalLine = 3;
    static constexpr int16_t vbUpwardDiagonal = 4;
    static constexpr int16_t vbDownwardDiagonal = 5;
    static constexpr int16_t vbCross = 6;
    static constexpr int16_t vbDiagonalCross = 7;

    // MousePointer (0 to 15, and 99)
    static constexpr int16_t vbDefault = 0;
    static constexpr int16_t vbArrow = 1;
    static constexpr int16_t vbCrosshair = 2;
    static constexpr int16_t vbIbeam = 3;
    static constexpr int16_t vbIconPointer = 4;
    static constexpr int16_t vbSizePointer = 5;
    static constexpr int16_t vbSizeNESW = 6;
    static constexpr int16_t vbSizeNS = 7;
    static constexpr int16_t vbSizeNWSE = 8;
    static constexpr int16_t vbSizeWE = 9;
    static constexpr int16_t vbUpArrow = 10;
    static constexpr int16_t vbHourglass = 11;
    static constexpr int16_t vbNoDrop = 12;
    static constexpr int16_t vbArrowHourglass = 13;
    static constexpr int16_t vbArrowQuestion = 14;
    static constexpr int16_t vbSizeAll = 15;
    static constexpr int16_t vbCustom = 99;

    // System colours used as defaults.
    static constexpr uint32_t vbButtonFace = 0x8000000Fu;
    static constexpr uint32_t vbButtonText = 0x80000012u;
    static constexpr uint32_t vbWindowBackground = 0x80000005u;
    static constexpr uint32_t vbWindowText = 0x80000008u;

    // A surface of the given client size in pixels; the screen has 15 twips to a pixel at
    // 96 dots per inch. It starts in twips scale mode, as a picture box does.
    Surface(int32_t widthPixels, int32_t heightPixels, float twipsPerPixelX = 15,
            float twipsPerPixelY = 15);
    ~Surface() override;

    // The device context of the surface, in client pixels.
    DeviceContext& hDC() { return *this; }

    // --- size ---
    int32_t ClientWidthPixels() const { return clientWidth_; }
    int32_t ClientHeightPixels() const { return clientHeight_; }
    // Outer size in twips: the client area and the border around it.
    float Width() const;
    float Height() const;
    // Asks for a new outer size in twips (a negative size is refused with error 380).
    void SetWidth(float twips);
    void SetHeight(float twips);
    // The client area takes a new size in pixels (the owner's widget calls this). The pixels
    // drawn so far stay where they are. In user scale mode the world window keeps its values
    // (and so stretches); in the other modes its width and height follow the new size.
    void Resize(int32_t widthPixels, int32_t heightPixels);
    int32_t BorderPixels() const { return border_; }
    void SetBorderPixels(int32_t pixels);
    float TwipsPerPixelX() const { return twipsPerPixelX_; }
    float TwipsPerPixelY() const { return twipsPerPixelY_; }
    void SetTwipsPerPixel(float x, float y);

    // --- world window ---
    float ScaleLeft() const { return scaleLeft_; }
    float ScaleTop() const { return scaleTop_; }
    float ScaleWidth() const { return scaleWidth_; }
    float ScaleHeight() const { return scaleHeight_; }
    // Each setter switches to user scale mode. A width or height of 0 is refused with error
    // 380 "Invalid property value" and changes nothing.
    void SetScaleLeft(float value);
    void SetScaleTop(float value);
    void SetScaleWidth(float value);
    void SetScaleHeight(float value);
    // The Scale method: (x1, y1) becomes the top-left corner and (x2, y2) the bottom-right.
    void Scale(float x1, float y1, float x2, float y2);
    int16_t ScaleMode() const { return scaleMode_; }
    // 1 to 7 put the window at (0, 0) with the client size in those units; 0 keeps it.
    void SetScaleMode(int16_t mode);
    // World <-> client pixel coordinates: ScaleLeft maps to 0, ScaleLeft + ScaleWidth to the
    // client width. Pixel i is the one whose coordinate rounds to i.
    double WorldToPixelX(double x) const {
        const double at = (x - mapLeft_) * PixelsPerUnitX();
        return shiftX_ == 0 ? at : at + static_cast<double>(shiftX_);
    }
    double WorldToPixelY(double y) const {
        const double at = (y - mapTop_) * PixelsPerUnitY();
        return shiftY_ == 0 ? at : at + static_cast<double>(shiftY_);
    }
    double PixelToWorldX(double px) const;
    double PixelToWorldY(double py) const;
    // The whole pixel a world point falls on.
    GdiPoint WorldToDevice(double x, double y) const;
    // Moves what is drawn dx pixels to the right and dy down, and the world window with it, so
    // that every world point then falls exactly (dx, dy) pixels from the pixel it fell on; the
    // pixels that come into view take BackColor, and ScaleLeft/ScaleTop tell the window's new
    // place. False, changing nothing, when the surface keeps no pixels of its own or what it
    // holds cannot be moved: figures combined with the picture by another pen than the copy
    // pen (previews in XOR) since the last Cls.
    bool ScrollPixels(int32_t dx, int32_t dy);
    // Moves the world window to (left, top), keeping its size, by moving what is drawn by the
    // whole pixels nearest to that move (see ScrollPixels): ScaleLeft and ScaleTop become left
    // and top, and the picture keeps to whole pixels, within half a pixel of them. `moved`
    // receives the pixels moved. False, changing nothing, as ScrollPixels, and when the move is
    // a whole picture's width or height or more.
    bool MoveWindowTo(float left, float top, GdiPoint& moved);
    // While set, drawing changes only the pixels inside this rectangle of client pixels (Cls
    // included); the rest of the picture stays as it is. Unset, the whole client area.
    void SetRedrawArea(const std::optional<GdiRect>& area) { redrawArea_ = area; }
    const std::optional<GdiRect>& RedrawArea() const { return redrawArea_; }
    // A width or height from one unit to another (vbUser: the world window, signed).
    float ScaleX(float width, int16_t fromScale, int16_t toScale) const;
    float ScaleY(float height, int16_t fromScale, int16_t toScale) const;

    // --- colours and pen ---
    uint32_t ForeColor() const { return foreColor_; }
    void SetForeColor(uint32_t colour) { foreColor_ = colour; }
    uint32_t FillColor() const { return fillColor_; }
    void SetFillColor(uint32_t colour) { fillColor_ = colour; }
    uint32_t BackColor() const { return backColor_; }
    // As in the toolkit, a new back colour clears the surface.
    void SetBackColor(uint32_t colour);
    int16_t DrawMode() const { return drawMode_; }
    void SetDrawMode(int16_t mode);  // 1 to 16
    int16_t DrawStyle() const { return drawStyle_; }
    void SetDrawStyle(int16_t style);  // 0 to 6
    int16_t DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int16_t pixels);  // 1 or more
    int16_t FillStyle() const { return fillStyle_; }
    void SetFillStyle(int16_t style);  // 0 to 7
    // A printer's page draws its own pens (DrawWidth 0 to 10) at these device widths, and a
    // wider pen at its own width; other surfaces draw pen widths as pixels and ignore this.
    virtual void SetLineWidths(const std::array<float, 11>&) {}
    int16_t MousePointer() const { return mousePointer_; }
    void SetMousePointer(int16_t shape);

    // --- font ---
    const std::string& FontName() const { return fontName_; }
    // A font that is not installed is refused with error 380; the name kept is the installed
    // spelling (names compare without regard to case).
    void SetFontName(const std::string& name);
    float FontSize() const { return fontSize_; }
    void SetFontSize(float points);  // above 0, at most 2160
    bool FontBold() const { return fontBold_; }
    void SetFontBold(bool on) { fontBold_ = on; }
    bool FontItalic() const { return fontItalic_; }
    void SetFontItalic(bool on) { fontItalic_ = on; }
    bool FontUnderline() const { return fontUnderline_; }
    void SetFontUnderline(bool on) { fontUnderline_ = on; }
    bool FontStrikethru() const { return fontStrikethru_; }
    void SetFontStrikethru(bool on) { fontStrikethru_ = on; }
    // The background mode of the device context: true is TRANSPARENT.
    bool FontTransparent() const { return BkMode() == TRANSPARENT; }
    void SetFontTransparent(bool on) { SetBkMode(on ? TRANSPARENT : OPAQUE); }
    bool IsFontInstalled(const std::string& name) const;

    float CurrentX() const { return currentX_; }
    float CurrentY() const { return currentY_; }
    void SetCurrentX(float x) { currentX_ = x; }
    void SetCurrentY(float y) { currentY_ = y; }

    SurfaceState State() const;
    using DeviceContext::DrawnCount;
    // What a renderer keeps of its last drawing of this picture, to draw parts of it again
    // sooner; the picture only holds it, and it goes with the picture.
    class DrawingMemo {
      public:
        virtual ~DrawingMemo() = default;
    };
    DrawingMemo* Memo() const { return memo_.get(); }
    void SetMemo(std::unique_ptr<DrawingMemo> memo) { memo_ = std::move(memo); }

    // --- methods ---
    // Fills the client area with BackColor; CurrentX and CurrentY become 0.
    void Cls();
    // Line (x1, y1)-(x2, y2), colour, B/BF. Without a colour the pen is ForeColor. B draws a
    // box outlined in the pen and filled by FillStyle and FillColor; BF a box filled in the
    // pen colour. CurrentX/CurrentY become (x2, y2). A segment leaves its last pixel out, so
    // that lines chained end to start meet without a pixel drawn twice.
    void Line(float x1, float y1, float x2, float y2, std::optional<uint32_t> colour = {},
              LineBox box = LineBox::None);
    // Lines in ForeColor from each point to the next, as Line draws them one after the other
    // (the same pixels, and CurrentX/CurrentY become the last point): the chords of an arc.
    // A point that is no number raises the error Line raises, after the lines before it.
    struct ChainPoint {
        float x, y;
    };
    void LineChain(std::span<const ChainPoint> points);
    // Line -(x2, y2): from the current point.
    void LineTo(float x2, float y2, std::optional<uint32_t> colour = {},
                LineBox box = LineBox::None);
    // Circle (x, y), radius, colour, start, end, aspect. Angles in radians from -2 pi to 2 pi
    // (error 5 outside); a negative angle also draws the radius line to that end. An omitted
    // start is 0, an omitted end 2 pi. A full circle or a pie with both radius lines is filled
    // by FillStyle and FillColor. A negative aspect is refused with error 5. CurrentX and
    // CurrentY become the centre.
    void Circle(float x, float y, float radius, std::optional<uint32_t> colour = {},
                std::optional<float> start = {}, std::optional<float> end = {},
                std::optional<float> aspect = {});
    // A dot of DrawWidth pixels; CurrentX/CurrentY become the point.
    void PSet(float x, float y, std::optional<uint32_t> colour = {});
    // The colour of the pixel under a world point, -1 outside the surface or where the
    // surface keeps no pixels.
    int32_t Point(float x, float y);
    // Prints text in ForeColor with its top-left corner at (CurrentX, CurrentY), in the font
    // a CreateFont object selected into hDC gives (turned by its escapement) or else in the
    // surface's font. A text may hold several lines. With newLine (Print "text") CurrentX
    // goes back to ScaleLeft and CurrentY moves down one line per line printed; without it
    // (Print "text";) CurrentX moves past the text and CurrentY stays on its last line.
    void Print(const std::string& text, bool newLine = true);
    // The extent of a text in world units of the current font, signed as the world window
    // (negative along a mirrored axis), so that x - TextWidth(t) / 2 centres a text on x
    // either way. TextHeight of "" is the height of one line.
    float TextWidth(const std::string& text);
    float TextHeight(const std::string& text);
    // Both at once, each line measured once (labels are centred by both).
    struct TextExtent {
        float width = 0;
        float height = 0;
    };
    TextExtent TextSize(const std::string& text);
    // Loads a picture file: error 53 "File not found" when it does not exist, 481 "Invalid
    // picture" when it cannot be read as a picture.
    std::shared_ptr<SurfaceImage> LoadPicture(const std::string& path);
    // Paints a picture stretched into the world rectangle with its top-left corner at (x, y);
    // a negative width or height mirrors it. An omitted width or height is the picture's own
    // size in pixels. Pictures are always copied, whatever DrawMode says.
    void PaintPicture(const SurfaceImage& picture, float x, float y,
                      std::optional<float> width = {}, std::optional<float> height = {});

    // Colour value with red in the low byte for a colour as set (a system colour resolved).
    static uint32_t ResolveColour(uint32_t colour);

  protected:
    // --- what an implementation provides ---
    // Resizes the pixel store, keeping what was drawn at the top left and filling new space
    // with BackColor.
    virtual void ResizeBuffer(int32_t widthPixels, int32_t heightPixels) = 0;
    // Moves the pixels (see ScrollPixels; a move by 0 only asks whether they could move); false
    // when they cannot move (the default).
    virtual bool MovePixels(int32_t /*dx*/, int32_t /*dy*/) { return false; }
    // Asks the owner for a new outer size in pixels; by default the client area is resized.
    virtual void RequestOuterSize(int32_t widthPixels, int32_t heightPixels);
    virtual bool FindInstalledFont(const std::string& name, std::string& installedName) const = 0;
    virtual void MousePointerChanged() {}

    // World-level drawing: the current state (pen, fill, mode, font) is read from the getters.
    virtual void PaintCls() = 0;
    virtual void PaintWorldLine(float x1, float y1, float x2, float y2, uint32_t colour) = 0;
    // The lines of LineChain (at least two points, every one a number); by default one
    // PaintWorldLine per segment.
    virtual void PaintWorldChain(std::span<const ChainPoint> points, uint32_t colour);
    virtual void PaintWorldBox(float x1, float y1, float x2, float y2, uint32_t colour,
                               bool filled) = 0;
    virtual void PaintWorldCircle(const CircleFigure& figure) = 0;
    virtual void PaintWorldDot(float x, float y, uint32_t colour) = 0;
    // One line of text, its cell's top-left corner at (x, y) before any turn of the font.
    virtual void PaintWorldText(float x, float y, const std::string& line,
                                const FontSpec& font) = 0;
    virtual void PaintWorldPicture(const SurfaceImage& picture, float x, float y, float width,
                                   float height) = 0;
    virtual int32_t ReadPixel(float x, float y) = 0;
    virtual std::shared_ptr<SurfaceImage> ReadPicture(const std::string& path) = 0;

    // Sets the font name at construction, without the installed check.
    void InitFontName(const std::string& name) { fontName_ = name; }
    // The surface's own font in pixels.
    FontSpec SurfaceFont() const;
    // The font text is printed in: a selected CreateFont object, or the surface's font.
    FontSpec ActiveFont() const { return CurrentFont(); }
    // The whole pixels the picture was scrolled by since the world window was last set.
    int64_t ScrolledPixelsX() const { return shiftX_; }
    int64_t ScrolledPixelsY() const { return shiftY_; }
    // Client pixels per world unit, signed (asked for with every point of every figure).
    double PixelsPerUnitX() const {
        return scaleWidth_ == 0 ? 0.0 : clientWidth_ / static_cast<double>(scaleWidth_);
    }
    double PixelsPerUnitY() const {
        return scaleHeight_ == 0 ? 0.0 : clientHeight_ / static_cast<double>(scaleHeight_);
    }

    // Device context defaults follow the surface's state.
    PenSpec DefaultPen() const override;
    BrushSpec DefaultBrush() const override;
    FontSpec DefaultFont() const override { return SurfaceFont(); }
    int32_t GetDeviceCaps(int32_t index) override;

  private:
    static void CheckFinite(double value);
    double UnitsPerPixel(int16_t mode, bool vertical) const;
    void ApplyScaleMode();
    void CheckSize(int32_t widthPixels, int32_t heightPixels) const;
    // The mapping starts again from the world window's values (after any change of them).
    void SettleMappingX() {
        mapLeft_ = scaleLeft_;
        shiftX_ = 0;
    }
    void SettleMappingY() {
        mapTop_ = scaleTop_;
        shiftY_ = 0;
    }

    std::unique_ptr<DrawingMemo> memo_;
    int32_t clientWidth_;
    int32_t clientHeight_;
    int32_t border_ = 0;
    float twipsPerPixelX_;
    float twipsPerPixelY_;
    float scaleLeft_ = 0;
    float scaleTop_ = 0;
    float scaleWidth_ = 0;
    float scaleHeight_ = 0;
    int16_t scaleMode_ = vbTwips;
    uint32_t foreColor_ = vbButtonText;
    uint32_t fillColor_ = 0;
    uint32_t backColor_ = vbButtonFace;
    int16_t drawMode_ = vbCopyPen;
    int16_t drawStyle_ = vbSolid;
    int16_t drawWidth_ = 1;
    int16_t fillStyle_ = vbFSTransparent;
    int16_t mousePointer_ = vbDefault;
    std::string fontName_;
    float fontSize_ = 8.25f;
    bool fontBold_ = false;
    bool fontItalic_ = false;
    bool fontUnderline_ = false;
    bool fontStrikethru_ = false;
    float currentX_ = 0;
    float currentY_ = 0;
    // World to pixel: (x - mapLeft_) * pixels per unit + shiftX_. A scroll by whole pixels adds
    // to the shift and leaves the rest, so that the pixels of every point move by exactly that.
    double mapLeft_ = 0;
    double mapTop_ = 0;
    int64_t shiftX_ = 0;
    int64_t shiftY_ = 0;
    std::optional<GdiRect> redrawArea_;
};
