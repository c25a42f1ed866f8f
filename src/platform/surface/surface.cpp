/*
 * Keeps the mapping between a world window and client pixels, checks the arguments of drawing
 * calls, and passes world coordinates on to the Paint hooks of a subclass. Most drawing methods
 * check first, call NoteDrawn, paint, and then move CurrentX/CurrentY, so a refused argument
 * leaves the picture and the current point alone. The mapping has three parts: an origin, a scale
 * taken from window extent and client size, and a whole-pixel shift. Setting the window or its
 * size restarts the origin and clears the shift, while scrolling changes the shift alone.
 */
#include "platform/surface/surface.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

#include "base/vberror.h"

namespace {

// Red goes in the low byte: Rgb(0, 120, 215) gives 0xD77800. Nothing masks the components, so each
// must be 0 to 255 or it spills into the next one.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) {
    return r | (g << 8) | (b << 16);
}

// The system colours, index by index, as a current desktop shows them.
constexpr uint32_t kSystemColours[] = {
    Rgb(200, 200, 200), Rgb(0, 0, 0),       Rgb(153, 180, 209), Rgb(191, 205, 219),
    Rgb(240, 240, 240), Rgb(255, 255, 255), Rgb(100, 100, 100), Rgb(0, 0, 0),
    Rgb(0, 0, 0),       Rgb(0, 0, 0),       Rgb(180, 180, 180), Rgb(244, 247, 252),
    Rgb(171, 171, 171), Rgb(0, 120, 215),   Rgb(255, 255, 255), Rgb(240, 240, 240),
    Rgb(160, 160, 160), Rgb(109, 109, 109), Rgb(0, 0, 0),       Rgb(0, 0, 0),
    Rgb(255, 255, 255), Rgb(105, 105, 105), Rgb(227, 227, 227), Rgb(0, 0, 0),
    Rgb(255, 255, 225), Rgb(0, 0, 0),       Rgb(0, 102, 204),   Rgb(185, 209, 234),
    Rgb(215, 228, 242), Rgb(0, 120, 215),   Rgb(240, 240, 240),
};

// 2 pi as a Single: the largest angle the Circle method takes.
constexpr double kTwoPiSingle = 6.2831855;

// CR, LF and CR LF each end one line, and the result holds at least one line. "a\r\nb\n" gives
// "a", "b" and "".
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(line));
            // A moved-from string has unspecified contents, so it is emptied before it collects
            // the next line.
            line.clear();
            // Steps over the LF of a CR LF pair, which would otherwise add an empty line.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line.push_back(c);
        }
    }
    lines.push_back(std::move(line));
    return lines;
}

// The lines of a text: the text itself when it has one (most labels), no copy made.
class TextLines {
  public:
    // Holds a reference to the text, not a copy, so the string must outlive this object.
    explicit TextLines(const std::string& text) : text_(text) {
        // One pass over the characters (a search for either of two looks up each in the pair).
        if (std::any_of(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }))
            split_ = SplitLines(text);
    }
    // An empty split_ can only mean a text without line breaks, because SplitLines never returns
    // an empty list.
    size_t size() const { return split_.empty() ? 1 : split_.size(); }
    const std::string& operator[](size_t i) const { return split_.empty() ? text_ : split_[i]; }

  private:
    const std::string& text_;
    std::vector<std::string> split_;
};

// Converting a double outside the int32_t range is undefined, so the value is first limited to
// 2^30 either way, which also leaves room to add a border. The cast drops the fraction, so callers
// round beforehand.
int32_t ClampToInt(double v) {
    constexpr double kLimit = 1 << 30;
    if (v > kLimit) return static_cast<int32_t>(kLimit);
    if (v < -kLimit) return static_cast<int32_t>(-kLimit);
    return static_cast<int32_t>(v);
}

}  // namespace

// Negative sizes become 0, and a twips value that is not above 0 becomes 15, so later divisions by
// it are sound. ResizeBuffer is not called, since a subclass does not exist yet at this point.
Surface::Surface(int32_t widthPixels, int32_t heightPixels, float twipsPerPixelX,
                 float twipsPerPixelY)
    : DeviceContext(TRANSPARENT),
      clientWidth_(std::max(widthPixels, 0)),
      clientHeight_(std::max(heightPixels, 0)),
      twipsPerPixelX_(twipsPerPixelX > 0 ? twipsPerPixelX : 15),
      twipsPerPixelY_(twipsPerPixelY > 0 ? twipsPerPixelY : 15) {
    // Needs the client size and twips already set. 320 by 200 pixels at 15 twips give a ScaleWidth
    // of 4800 and a ScaleHeight of 3000.
    ApplyScaleMode();
}

Surface::~Surface() = default;

void Surface::CheckFinite(double value) {
    if (!std::isfinite(value)) throw VbError::Overflow();
}

// --- size ---

float Surface::Width() const {
    // The border counts on both sides: 320 client pixels with a border of 2 at 15 twips are 324 *
    // 15 = 4860 twips.
    return static_cast<float>((clientWidth_ + 2 * border_) * static_cast<double>(twipsPerPixelX_));
}

float Surface::Height() const {
    return static_cast<float>((clientHeight_ + 2 * border_) * static_cast<double>(twipsPerPixelY_));
}

void Surface::SetWidth(float twips) {
    // The negated comparison refuses NaN as well as negative sizes.
    if (!(twips >= 0) || !std::isfinite(twips)) throw VbError::InvalidPropertyValue();
    // Rounds to whole pixels, so Width may read back differently: 4867 twips at 15 become 324
    // pixels, or 4860 twips. The height is passed on unchanged.
    RequestOuterSize(ClampToInt(std::round(twips / twipsPerPixelX_)), clientHeight_ + 2 * border_);
}

void Surface::SetHeight(float twips) {
    if (!(twips >= 0) || !std::isfinite(twips)) throw VbError::InvalidPropertyValue();
    RequestOuterSize(clientWidth_ + 2 * border_, ClampToInt(std::round(twips / twipsPerPixelY_)));
}

void Surface::RequestOuterSize(int32_t widthPixels, int32_t heightPixels) {
    // An outer size smaller than the two borders goes negative here, and Resize raises it to 0.
    Resize(widthPixels - 2 * border_, heightPixels - 2 * border_);
}

void Surface::Resize(int32_t widthPixels, int32_t heightPixels) {
    widthPixels = std::max(widthPixels, 0);
    heightPixels = std::max(heightPixels, 0);
    // Compared after the limit to 0. An unchanged size keeps the scroll shift, which the lines
    // below would clear.
    if (widthPixels == clientWidth_ && heightPixels == clientHeight_) return;
    // Runs while the getters still give the old size. If it throws, the size and the world window
    // stay as they were.
    ResizeBuffer(widthPixels, heightPixels);
    clientWidth_ = widthPixels;
    clientHeight_ = heightPixels;
    if (scaleMode_ != vbUser) ApplyScaleMode();
    // The shift was counted at the old pixels per unit and means nothing at the new scale.
    // ApplyScaleMode settles too, but it is skipped in user mode, where 100 units over 200 pixels
    // become 100 over 400.
    SettleMappingX();
    SettleMappingY();
}

void Surface::SetBorderPixels(int32_t pixels) {
    // The client area keeps its size; only the outer Width and Height change.
    border_ = std::max(pixels, 0);
}

void Surface::SetTwipsPerPixel(float x, float y) {
    if (!(x > 0) || !(y > 0)) throw VbError::InvalidPropertyValue();
    twipsPerPixelX_ = x;
    twipsPerPixelY_ = y;
    // Extents in physical units depend on the twips per pixel, so they are worked out again. A
    // user window keeps its own values.
    if (scaleMode_ != vbUser) ApplyScaleMode();
    SettleMappingX();
    SettleMappingY();
}

// --- world window ---

void Surface::SetScaleLeft(float value) {
    CheckFinite(value);
    scaleLeft_ = value;
    scaleMode_ = vbUser;
    // Only the x axis restarts, so a scroll shift on the y axis survives.
    SettleMappingX();
}

void Surface::SetScaleTop(float value) {
    CheckFinite(value);
    scaleTop_ = value;
    scaleMode_ = vbUser;
    SettleMappingY();
}

void Surface::SetScaleWidth(float value) {
    CheckFinite(value);
    // An extent of 0 would leave the axis without a scale. Negative values pass, and mirror it.
    if (value == 0) throw VbError::InvalidPropertyValue();
    scaleWidth_ = value;
    scaleMode_ = vbUser;
    SettleMappingX();
}

void Surface::SetScaleHeight(float value) {
    CheckFinite(value);
    if (value == 0) throw VbError::InvalidPropertyValue();
    scaleHeight_ = value;
    scaleMode_ = vbUser;
    SettleMappingY();
}

void Surface::Scale(float x1, float y1, float x2, float y2) {
    CheckFinite(x1);
    CheckFinite(y1);
    CheckFinite(x2);
    CheckFinite(y2);
    const float width = x2 - x1;
    const float height = y2 - y1;
    // Tested before any field is stored, so a refused call changes nothing. Scale(0, 100, 200, 0)
    // gives a ScaleHeight of -100, with y growing upwards.
    if (width == 0 || height == 0) throw VbError::InvalidPropertyValue();
    scaleLeft_ = x1;
    scaleTop_ = y1;
    scaleWidth_ = width;
    scaleHeight_ = height;
    scaleMode_ = vbUser;
    SettleMappingX();
    SettleMappingY();
}

void Surface::SetScaleMode(int16_t mode) {
    // vbHimetric lies above this limit: it is a unit for ScaleX and ScaleY, not a mode for the
    // window.
    if (mode < vbUser || mode > vbCentimeters) throw VbError::InvalidPropertyValue();
    scaleMode_ = mode;
    if (mode != vbUser) ApplyScaleMode();
    SettleMappingX();
    SettleMappingY();
}

// World units covered by one client pixel along one axis. The fixed units follow from the twips
// per pixel; vbUser follows from the window and keeps its sign.
double Surface::UnitsPerPixel(int16_t mode, bool vertical) const {
    const double tpp = vertical ? twipsPerPixelY_ : twipsPerPixelX_;
    switch (mode) {
        case vbUser: {
            const double extent = vertical ? scaleHeight_ : scaleWidth_;
            const int32_t pixels = vertical ? clientHeight_ : clientWidth_;
            // An empty client area has no scale, and 0 tells ScaleX and ScaleY so.
            return pixels == 0 ? 0.0 : extent / pixels;
        }
        case vbTwips:
            return tpp;
        case vbPoints:
            return tpp / 20.0;
        case vbPixels:
            return 1.0;
        case vbCharacters:
            // A character unit is 120 twips wide but 240 high, so a 15 twip pixel is 0.125 of one
            // across and 0.0625 down.
            return tpp / (vertical ? 240.0 : 120.0);
        case vbInches:
            // An inch is 1440 twips: 15 twips to a pixel make 1/96 inch, the base for the metric
            // units below.
            return tpp / 1440.0;
        case vbMillimeters:
            return tpp / 1440.0 * 25.4;
        case vbCentimeters:
            return tpp / 1440.0 * 2.54;
        case vbHimetric:
            return tpp / 1440.0 * 2540.0;
        default:
            throw VbError::InvalidProcedureCall();
    }
}

// Must not run in vbUser mode, whose extents are the input of UnitsPerPixel rather than its
// result; callers test for that.
void Surface::ApplyScaleMode() {
    scaleLeft_ = 0;
    scaleTop_ = 0;
    scaleWidth_ = static_cast<float>(clientWidth_ * UnitsPerPixel(scaleMode_, false));
    scaleHeight_ = static_cast<float>(clientHeight_ * UnitsPerPixel(scaleMode_, true));
    SettleMappingX();
    SettleMappingY();
}

// The inverse of WorldToPixelX: takes the shift off, then scales. Without a client width there is
// nothing to divide by, so the left edge is the answer.
double Surface::PixelToWorldX(double px) const {
    if (clientWidth_ == 0) return scaleLeft_;
    return mapLeft_ +
           (px - static_cast<double>(shiftX_)) * static_cast<double>(scaleWidth_) / clientWidth_;
}

double Surface::PixelToWorldY(double py) const {
    if (clientHeight_ == 0) return scaleTop_;
    return mapTop_ +
           (py - static_cast<double>(shiftY_)) * static_cast<double>(scaleHeight_) / clientHeight_;
}

bool Surface::MoveWindowTo(float left, float top, GdiPoint& moved) {
    CheckFinite(left);
    CheckFinite(top);
    const double ppuX = PixelsPerUnitX(), ppuY = PixelsPerUnitY();
    if (ppuX == 0 || ppuY == 0) return false;
    // The shift that puts the window's new corner nearest to pixel (0, 0).
    const double shiftX = std::floor((mapLeft_ - left) * ppuX + 0.5);
    // Measured from the settled origin, not from the last ScaleTop, so rounding does not add up
    // over many small moves. At 2 pixels per unit from origin 0, a top of 10.3 gives a shift of
    // -21, and 10.6 gives -21 again, a move of 0.
    const double shiftY = std::floor((mapTop_ - top) * ppuY + 0.5);
    const double dx = shiftX - static_cast<double>(shiftX_);
    const double dy = shiftY - static_cast<double>(shiftY_);
    // A move of the full size or more would leave no old pixels in view. The limit also guarantees
    // that the casts below fit.
    if (!(std::fabs(dx) < clientWidth_) || !(std::fabs(dy) < clientHeight_)) return false;
    moved = GdiPoint{static_cast<int32_t>(dx), static_cast<int32_t>(dy)};
    // The last step that can refuse, so the fields change only once the pixels have moved.
    if (!MovePixels(moved.x, moved.y)) return false;
    shiftX_ = static_cast<int64_t>(shiftX);
    shiftY_ = static_cast<int64_t>(shiftY);
    // Takes the exact value asked for, though the pixels moved by whole steps. The mapping is
    // deliberately not settled: that would bring the fraction back and put new figures out of line
    // with those already drawn.
    scaleLeft_ = left;
    scaleTop_ = top;
    scaleMode_ = vbUser;
    return true;
}

bool Surface::ScrollPixels(int32_t dx, int32_t dy) {
    if (PixelsPerUnitX() == 0 || PixelsPerUnitY() == 0 || !MovePixels(dx, dy)) return false;
    shiftX_ += dx;
    shiftY_ += dy;
    // Reads the shift just updated, so it must follow it. From ScaleLeft 0 at 2 pixels per unit,
    // dx = 10 gives -5: the picture moved right and shows world from -5.
    scaleLeft_ = static_cast<float>(PixelToWorldX(0));
    scaleTop_ = static_cast<float>(PixelToWorldY(0));
    scaleMode_ = vbUser;
    return true;
}

GdiPoint Surface::WorldToDevice(double x, double y) const {
    // floor(v + 0.5) rounds halves upwards on both sides of 0, so -0.5 gives 0 and 0.5 gives 1.
    // std::round would give -1 and 1, making pixel 0 wider than its neighbours.
    return GdiPoint{ClampToInt(std::floor(WorldToPixelX(x) + 0.5)),
                    ClampToInt(std::floor(WorldToPixelY(y) + 0.5))};
}

float Surface::ScaleX(float width, int16_t fromScale, int16_t toScale) const {
    CheckFinite(width);
    const double from = UnitsPerPixel(fromScale, false);
    const double to = UnitsPerPixel(toScale, false);
    if (from == 0) return 0;
    // Goes through pixels: 1440 twips at 15 per pixel are 96 pixels, and at 0.75 points each that
    // makes 72 points.
    return static_cast<float>(width / from * to);
}

float Surface::ScaleY(float height, int16_t fromScale, int16_t toScale) const {
    CheckFinite(height);
    const double from = UnitsPerPixel(fromScale, true);
    const double to = UnitsPerPixel(toScale, true);
    if (from == 0) return 0;
    return static_cast<float>(height / from * to);
}

// --- state ---

void Surface::SetBackColor(uint32_t colour) {
    // Stored before painting, because PaintCls reads the colour from the getter. Unlike Cls, the
    // current point stays.
    backColor_ = colour;
    NoteDrawn();
    PaintCls();
}

void Surface::SetDrawMode(int16_t mode) {
    if (mode < vbBlackness || mode > vbWhiteness) throw VbError::InvalidPropertyValue();
    drawMode_ = mode;
}

void Surface::SetDrawStyle(int16_t style) {
    if (style < vbSolid || style > vbInsideSolid) throw VbError::InvalidPropertyValue();
    drawStyle_ = style;
}

void Surface::SetDrawWidth(int16_t pixels) {
    if (pixels < 1) throw VbError::InvalidPropertyValue();
    drawWidth_ = pixels;
}

void Surface::SetFillStyle(int16_t style) {
    if (style < vbFSSolid || style > vbDiagonalCross) throw VbError::InvalidPropertyValue();
    fillStyle_ = style;
}

void Surface::SetMousePointer(int16_t shape) {
    if ((shape < vbDefault || shape > vbSizeAll) && shape != vbCustom)
        throw VbError::InvalidPropertyValue();
    // The hook runs only on a real change of shape.
    if (shape == mousePointer_) return;
    mousePointer_ = shape;
    MousePointerChanged();
}

void Surface::SetFontName(const std::string& name) {
    // The lookup writes to a local, so a refused name leaves the current font untouched.
    std::string installed;
    if (!FindInstalledFont(name, installed)) throw VbError::InvalidPropertyValue();
    fontName_ = installed;
}

void Surface::SetFontSize(float points) {
    if (!(points > 0 && points <= 2160)) throw VbError::InvalidPropertyValue();
    fontSize_ = points;
}

bool Surface::IsFontInstalled(const std::string& name) const {
    std::string installed;
    return FindInstalledFont(name, installed);
}

// A copy that does not follow later changes. The transparency comes from the device context's
// background mode, not from a field here.
SurfaceState Surface::State() const {
    SurfaceState s;
    s.foreColor = foreColor_;
    s.fillColor = fillColor_;
    s.backColor = backColor_;
    s.drawMode = drawMode_;
    s.drawStyle = drawStyle_;
    s.drawWidth = drawWidth_;
    s.fillStyle = fillStyle_;
    s.fontName = fontName_;
    s.fontSize = fontSize_;
    s.fontBold = fontBold_;
    s.fontItalic = fontItalic_;
    s.fontUnderline = fontUnderline_;
    s.fontStrikethru = fontStrikethru_;
    s.fontTransparent = FontTransparent();
    return s;
}

FontSpec Surface::SurfaceFont() const {
    FontSpec font;
    font.face = fontName_;
    // A point is 20 twips: 8.25 points at 15 twips per pixel are 11 pixels. Font height follows
    // the vertical resolution.
    font.height = fontSize_ * 20.0 / twipsPerPixelY_;
    font.cellHeight = false;
    font.weight = fontBold_ ? FW_BOLD : FW_NORMAL;
    font.italic = fontItalic_;
    font.underline = fontUnderline_;
    font.strikeOut = fontStrikethru_;
    return font;
}

PenSpec Surface::DefaultPen() const {
    return PenSpec{drawStyle_, drawWidth_, foreColor_};
}

BrushSpec Surface::DefaultBrush() const {
    if (fillStyle_ == vbFSSolid) return BrushSpec{BS_SOLID, 0, fillColor_};
    if (fillStyle_ == vbFSTransparent) return BrushSpec{BS_NULL, 0, fillColor_};
    // SetFillStyle admits 0 to 7 and the first two are handled above, so the hatch index is 0 to
    // 5.
    return BrushSpec{BS_HATCHED, fillStyle_ - 2, fillColor_};
}

int32_t Surface::GetDeviceCaps(int32_t index) {
    switch (index) {
        case HORZRES:
        case PHYSICALWIDTH:
            return clientWidth_;
        case VERTRES:
        case PHYSICALHEIGHT:
            return clientHeight_;
        case LOGPIXELSX:
            // 1440 twips per inch over 15 per pixel reports 96 dots per inch.
            return static_cast<int32_t>(std::lround(1440.0 / twipsPerPixelX_));
        case LOGPIXELSY:
            return static_cast<int32_t>(std::lround(1440.0 / twipsPerPixelY_));
        case HORZSIZE:
            // Millimetres: 320 pixels at 15 twips are 84.67, reported as 85.
            return static_cast<int32_t>(
                std::lround(clientWidth_ * twipsPerPixelX_ / 1440.0 * 25.4));
        case VERTSIZE:
            return static_cast<int32_t>(
                std::lround(clientHeight_ * twipsPerPixelY_ / 1440.0 * 25.4));
        case BITSPIXEL:
            return 32;
        default:
            return 0;
    }
}

uint32_t Surface::ResolveColour(uint32_t colour) {
    if (colour & 0x80000000u) {
        // The low byte is the index: 0x8000000F picks entry 15, Rgb(240, 240, 240). An index past
        // the table gives black.
        const uint32_t index = colour & 0xFFu;
        return index < std::size(kSystemColours) ? kSystemColours[index] : 0;
    }
    return colour & 0xFFFFFFu;
}

// --- methods ---

void Surface::Cls() {
    NoteDrawn();
    PaintCls();
    // The world origin, not the window's corner: with a ScaleLeft other than 0 the two differ.
    currentX_ = 0;
    currentY_ = 0;
}

void Surface::Line(float x1, float y1, float x2, float y2, std::optional<uint32_t> colour,
                   LineBox box) {
    CheckFinite(x1);
    CheckFinite(y1);
    CheckFinite(x2);
    CheckFinite(y2);
    // An explicit 0 is black and not an omitted colour. ForeColor itself is not changed.
    const uint32_t pen = colour.value_or(foreColor_);
    NoteDrawn();
    if (box == LineBox::None)
        PaintWorldLine(x1, y1, x2, y2, pen);
    else
        PaintWorldBox(x1, y1, x2, y2, pen, box == LineBox::BF);
    currentX_ = x2;
    currentY_ = y2;
}

void Surface::LineChain(std::span<const ChainPoint> points) {
    // The lines up to a point that is no number are drawn before its error is raised.
    size_t good = 0;
    while (good < points.size() && std::isfinite(points[good].x) && std::isfinite(points[good].y))
        ++good;
    // A single good point draws nothing and does not move the current point.
    if (good >= 2) {
        NoteDrawn();
        PaintWorldChain(points.first(good), foreColor_);
        currentX_ = points[good - 1].x;
        currentY_ = points[good - 1].y;
    }
    if (good < points.size()) {
        // One of these two throws, as the loop stopped at this point. With NaN in the fourth of
        // five points, two segments are drawn, the third point becomes current, and then the error
        // is raised.
        CheckFinite(points[good].x);
        CheckFinite(points[good].y);
    }
}

void Surface::PaintWorldChain(std::span<const ChainPoint> points, uint32_t colour) {
    for (size_t i = 1; i < points.size(); ++i)
        PaintWorldLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, colour);
}

void Surface::LineTo(float x2, float y2, std::optional<uint32_t> colour, LineBox box) {
    // SetCurrentX and SetCurrentY take any value, so a current point that is no number is caught
    // by the checks in Line.
    Line(currentX_, currentY_, x2, y2, colour, box);
}

void Surface::Circle(float x, float y, float radius, std::optional<uint32_t> colour,
                     std::optional<float> start, std::optional<float> end,
                     std::optional<float> aspect) {
    CheckFinite(x);
    CheckFinite(y);
    CheckFinite(radius);
    CircleFigure figure;
    figure.x = x;
    figure.y = y;
    figure.radius = std::fabs(radius);
    figure.colour = colour.value_or(foreColor_);
    for (const auto& angle : {start, end}) {
        if (!angle) continue;
        CheckFinite(*angle);
        // The Single value of 2 pi lies slightly above the exact one, so a caller's Single 2 pi is
        // accepted here and cut to the exact value below.
        if (std::fabs(*angle) > kTwoPiSingle) throw VbError::InvalidProcedureCall();
    }
    if (aspect) {
        CheckFinite(*aspect);
        if (*aspect < 0) throw VbError::InvalidProcedureCall();
        figure.aspect = *aspect;
    }
    // Angles of 0 and 2 pi given explicitly still make an arc, which Closed() does not count as
    // filled, unlike a circle with both omitted.
    figure.arc = start.has_value() || end.has_value();
    const double twoPi = 2 * std::acos(-1.0);
    figure.start = start ? std::min<double>(std::fabs(*start), twoPi) : 0.0;
    figure.end = end ? std::min<double>(std::fabs(*end), twoPi) : twoPi;
    // The sign is kept as a flag once fabs has removed it: -1.5 becomes angle 1.5 with a radius
    // line. An angle of 0 cannot ask for one, as -0.0 is not below 0.
    figure.startLine = start && *start < 0;
    figure.endLine = end && *end < 0;
    NoteDrawn();
    PaintWorldCircle(figure);
    currentX_ = x;
    currentY_ = y;
}

void Surface::PSet(float x, float y, std::optional<uint32_t> colour) {
    CheckFinite(x);
    CheckFinite(y);
    NoteDrawn();
    PaintWorldDot(x, y, colour.value_or(foreColor_));
    currentX_ = x;
    currentY_ = y;
}

int32_t Surface::Point(float x, float y) {
    CheckFinite(x);
    CheckFinite(y);
    return ReadPixel(x, y);
}

void Surface::Print(const std::string& text, bool newLine) {
    const FontSpec font = ActiveFont();
    const double ppuX = PixelsPerUnitX();
    const double ppuY = PixelsPerUnitY();
    const TextLines lines(text);
    NoteDrawn();
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // An empty line is not painted but is still measured, so that it moves the position down.
        // The first line starts at CurrentX, later ones at ScaleLeft.
        if (!line.empty()) PaintWorldText(currentX_, currentY_, line, font);
        const GdiSize size = MeasureText(font, line);
        const bool last = i + 1 == lines.size();
        if (last && !newLine) {
            if (ppuX != 0) currentX_ = static_cast<float>(currentX_ + size.cx / ppuX);
        } else {
            currentX_ = scaleLeft_;
            // With a negative ScaleHeight this lowers CurrentY, which is still downwards on the
            // screen.
            if (ppuY != 0) currentY_ = static_cast<float>(currentY_ + size.cy / ppuY);
        }
    }
}

Surface::TextExtent Surface::TextSize(const std::string& text) {
    const FontSpec font = ActiveFont();
    int32_t widest = 0;
    int64_t total = 0;
    const TextLines lines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        const GdiSize size = MeasureText(font, lines[i]);
        widest = std::max(widest, size.cx);
        total += size.cy;
    }
    const double ppuX = PixelsPerUnitX();
    const double ppuY = PixelsPerUnitY();
    // The widest line and the sum of the line heights, turned into world units; an axis without a
    // scale gives 0.
    return TextExtent{ppuX == 0 ? 0.0f : static_cast<float>(widest / ppuX),
                      ppuY == 0 ? 0.0f : static_cast<float>(total / ppuY)};
}

float Surface::TextWidth(const std::string& text) {
    return TextSize(text).width;
}

float Surface::TextHeight(const std::string& text) {
    return TextSize(text).height;
}

std::shared_ptr<SurfaceImage> Surface::LoadPicture(const std::string& path) {
    std::error_code error;
    const std::filesystem::path file(path);
    // The error_code form reports a failed query as false instead of throwing, so an unreadable
    // path also ends as "File not found".
    if (path.empty() || !std::filesystem::exists(file, error)) throw VbError::FileNotFound();
    if (std::filesystem::is_directory(file, error)) throw VbError(75, "Path/File access error");
    auto picture = ReadPicture(path);
    if (!picture) throw VbError(481, "Invalid picture");
    return picture;
}

void Surface::PaintPicture(const SurfaceImage& picture, float x, float y,
                           std::optional<float> width, std::optional<float> height) {
    CheckFinite(x);
    CheckFinite(y);
    const double ppuX = PixelsPerUnitX();
    const double ppuY = PixelsPerUnitY();
    const float w =
        width ? *width : (ppuX == 0 ? 0.0f : static_cast<float>(picture.WidthPixels() / ppuX));
    const float h =
        height ? *height : (ppuY == 0 ? 0.0f : static_cast<float>(picture.HeightPixels() / ppuY));
    // Checked after the defaults are filled in, so given and derived sizes pass the same test. The
    // current point is not moved.
    CheckFinite(w);
    CheckFinite(h);
    NoteDrawn();
    PaintWorldPicture(picture, x, y, w, h);
}
