/*
 * Keeps a GDI-style table of pens, brushes, fonts and regions under numeric handles, together with
 * the current selection, clip, text settings and pen position. Drawing calls check their
 * arguments, call NoteDrawn, resolve the selected handles into plain specs and pass those to the
 * Paint functions. Selected pens, brushes and fonts are held by handle and cannot be deleted while
 * selected, whereas the clip is a copy of its region. Failures are reported through return values,
 * mostly 0, in the manner of the Windows calls.
 */
#include "platform/surface/devicecontext.h"

#include <algorithm>
#include <optional>
#include <utility>

DeviceContext::DeviceContext(int32_t initialBkMode) : bkMode_(initialBkMode) {}

DeviceContext::~DeviceContext() = default;

namespace {

// A binary search, so it depends on Add keeping the list sorted by handle. Being a template, it
// serves both the const and the changing Find; a missing handle gives end().
template <class List>
auto FindObject(List& objects, DeviceContext::Handle handle) {
    const auto it = std::lower_bound(
        objects.begin(), objects.end(), handle,
        [](const auto& entry, DeviceContext::Handle h) { return entry.first < h; });
    return it != objects.end() && it->first == handle ? it : objects.end();
}

}  // namespace

DeviceContext::Handle DeviceContext::Add(Object object) {
    const Handle handle = nextHandle_++;
    // New handles normally exceed all earlier ones, so appending keeps the list sorted without a
    // search.
    if (objects_.empty() || objects_.back().first < handle) {
        objects_.emplace_back(handle, std::move(object));
    } else {
        // Handles counted round past the largest number: kept in order all the same.
        const auto at =
            std::lower_bound(objects_.begin(), objects_.end(), handle,
                             [](const auto& entry, Handle h) { return entry.first < h; });
        objects_.emplace(at, handle, std::move(object));
    }
    return handle;
}

const DeviceContext::Object* DeviceContext::Find(Handle handle) const {
    const auto it = FindObject(objects_, handle);
    return it == objects_.end() ? nullptr : &it->second;
}

// The pointer leads into objects_ itself, so writing through it changes the stored object, as
// SetRectRgn does.
DeviceContext::Object* DeviceContext::Find(Handle handle) {
    const auto it = FindObject(objects_, handle);
    return it == objects_.end() ? nullptr : &it->second;
}

// A rectangle without area, such as left 10 and right 10, is a null region. A polygon is reported
// as complex whatever its shape.
int32_t DeviceContext::RegionKind(const RegionSpec& region) {
    if (region.rectangle) {
        const GdiRect& r = region.rect;
        return (r.right > r.left && r.bottom > r.top) ? SIMPLEREGION : NULLREGION;
    }
    return COMPLEXREGION;
}

DeviceContext::Handle DeviceContext::CreateFont(
    int32_t height, int32_t /*width*/, int32_t escapement, int32_t /*orientation*/, int32_t weight,
    int32_t italic, int32_t underline, int32_t strikeOut, int32_t /*charSet*/,
    int32_t /*outputPrecision*/, int32_t /*clipPrecision*/, int32_t /*quality*/,
    int32_t /*pitchAndFamily*/, const std::string& face) {
    FontSpec font;
    // The owner's font fills in what the call leaves out (labels give both).
    std::optional<FontSpec> owner;
    // The owner's font is fetched exactly when height or face is missing, the two cases in which
    // owner is read below. A new case that reads it must be added to this condition.
    if (height == 0 || face.empty()) owner = DefaultFont();
    // As in GDI, a negative height measures the characters and a positive one the whole cell: -12
    // gives 12 with cellHeight false. Converting to double before negating keeps even the smallest
    // int32_t in range.
    if (height < 0) {
        font.height = -static_cast<double>(height);
        font.cellHeight = false;
    } else if (height > 0) {
        font.height = height;
        font.cellHeight = true;
    } else {
        font.height = owner->height;
        font.cellHeight = owner->cellHeight;
    }
    font.face = face.empty() ? owner->face : face;
    // Zero or a negative weight means normal, and larger values are capped, so 1200 becomes 1000.
    font.weight = weight <= 0 ? FW_NORMAL : std::min(weight, 1000);
    font.italic = italic != 0;
    font.underline = underline != 0;
    font.strikeOut = strikeOut != 0;
    font.escapement = escapement;
    return Add(font);
}

DeviceContext::Handle DeviceContext::CreatePen(int32_t style, int32_t width, uint32_t colour) {
    if (style < PS_SOLID || style > PS_INSIDEFRAME) return 0;
    // Width 0 or less becomes 1, so a stored pen is at least one unit wide.
    return Add(PenSpec{style, std::max(width, 1), colour});
}

DeviceContext::Handle DeviceContext::CreateSolidBrush(uint32_t colour) {
    return Add(BrushSpec{BS_SOLID, 0, colour});
}

DeviceContext::Handle DeviceContext::CreateHatchBrush(int32_t style, uint32_t colour) {
    if (style < HS_HORIZONTAL || style > HS_DIAGCROSS) return 0;
    return Add(BrushSpec{BS_HATCHED, style, colour});
}

DeviceContext::Handle DeviceContext::CreatePolygonRgn(std::span<const GdiPoint> points,
                                                      int32_t fillMode) {
    if (points.size() < 3) return 0;
    if (fillMode != ALTERNATE && fillMode != WINDING) return 0;
    RegionSpec region;
    // Marks the region as a polygon, which RegionKind tells apart by this flag. The points are
    // copied, so the caller's array may go away afterwards.
    region.rectangle = false;
    region.points.assign(points.begin(), points.end());
    region.fillMode = fillMode;
    return Add(std::move(region));
}

DeviceContext::Handle DeviceContext::CreateRectRgn(int32_t left, int32_t top, int32_t right,
                                                   int32_t bottom) {
    RegionSpec region;
    // Corners may come in any order: (30, 5, 10, 20) is stored as left 10, top 5, right 30, bottom
    // 20.
    region.rect = GdiRect{std::min(left, right), std::min(top, bottom), std::max(left, right),
                          std::max(top, bottom)};
    return Add(std::move(region));
}

int32_t DeviceContext::SetRectRgn(Handle region, int32_t left, int32_t top, int32_t right,
                                  int32_t bottom) {
    Object* found = Find(region);
    if (found == nullptr || !std::holds_alternative<RegionSpec>(*found)) return 0;
    // The whole object is replaced, so a polygon region becomes a rectangle under the same handle.
    // A clip already selected from it stays as it was, being a copy.
    RegionSpec spec;
    spec.rect = GdiRect{std::min(left, right), std::min(top, bottom), std::max(left, right),
                        std::max(top, bottom)};
    *found = std::move(spec);
    return 1;
}

// The object's type decides which slot it goes into, and the handle that was there is returned so
// that the caller can select it again later. For a region the result is the region kind instead of
// a handle. An unknown handle changes nothing and gives 0.
DeviceContext::Handle DeviceContext::SelectObject(Handle object) {
    Handle previous = 0;
    if (object == kStockPen) {
        previous = std::exchange(pen_, kStockPen);
    } else if (object == kStockBrush) {
        previous = std::exchange(brush_, kStockBrush);
    } else if (object == kStockFont) {
        previous = std::exchange(font_, kStockFont);
    } else if (const Object* found = Find(object)) {
        if (std::holds_alternative<PenSpec>(*found)) {
            previous = std::exchange(pen_, object);
        } else if (std::holds_alternative<BrushSpec>(*found)) {
            previous = std::exchange(brush_, object);
        } else if (std::holds_alternative<FontSpec>(*found)) {
            previous = std::exchange(font_, object);
        } else {
            previous = SelectClipRgn(object);
        }
    }
    return previous;
}

int32_t DeviceContext::DeleteObject(Handle object) {
    if (object == kStockPen || object == kStockBrush || object == kStockFont) return 1;
    // A selected object is refused, so pen_, brush_ and font_ do not lose the object they name;
    // select another one first. Regions need no such test because the clip holds its own copy.
    if (object == pen_ || object == brush_ || object == font_) return 0;
    const auto it = FindObject(objects_, object);
    if (it == objects_.end()) return 0;
    objects_.erase(it);
    return 1;
}

int32_t DeviceContext::SelectClipRgn(Handle region) {
    // Handle 0 removes the clip altogether, and this counts as a simple region.
    if (region == 0) {
        clip_.reset();
        return SIMPLEREGION;
    }
    const Object* found = Find(region);
    if (found == nullptr || !std::holds_alternative<RegionSpec>(*found)) return RGN_ERROR;
    clip_ = std::get<RegionSpec>(*found);
    return RegionKind(*clip_);
}

int32_t DeviceContext::FillRgn(Handle region, Handle brush) {
    const Object* r = Find(region);
    if (r == nullptr || !std::holds_alternative<RegionSpec>(*r)) return 0;
    // Both handles are checked before NoteDrawn, so a refused call neither notes nor paints
    // anything. The brush given here is used for this fill only and leaves the selection alone.
    BrushSpec spec;
    if (brush == kStockBrush) {
        spec = DefaultBrush();
    } else {
        const Object* b = Find(brush);
        if (b == nullptr || !std::holds_alternative<BrushSpec>(*b)) return 0;
        spec = std::get<BrushSpec>(*b);
    }
    NoteDrawn();
    PaintRegion(std::get<RegionSpec>(*r), spec);
    return 1;
}

uint32_t DeviceContext::SetTextAlign(uint32_t align) {
    return std::exchange(textAlign_, align);
}

uint32_t DeviceContext::SetTextColor(uint32_t colour) {
    return std::exchange(textColour_, colour);
}

int32_t DeviceContext::SetBkMode(int32_t mode) {
    // An unknown mode leaves the current one in place; 0 tells the caller so.
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    return std::exchange(bkMode_, mode);
}

int32_t DeviceContext::TextOut(int32_t x, int32_t y, const std::string& text) {
    NoteDrawn();
    // Empty text still counts as drawn and succeeds, but nothing is painted.
    if (!text.empty())
        PaintText(GdiPoint{x, y}, text, CurrentFont(), textAlign_, textColour_, bkMode_ == OPAQUE);
    return 1;
}

int32_t DeviceContext::GetTextExtentPoint32(const std::string& text, GdiSize& size) {
    size = MeasureText(CurrentFont(), text);
    return 1;
}

int32_t DeviceContext::GetTextMetrics(GdiTextMetrics& metrics) {
    metrics = MeasureFont(CurrentFont());
    return 1;
}

int32_t DeviceContext::MoveToEx(int32_t x, int32_t y, GdiPoint* previous) {
    if (previous != nullptr) *previous = position_;
    position_ = GdiPoint{x, y};
    return 1;
}

int32_t DeviceContext::LineTo(int32_t x, int32_t y) {
    const GdiPoint points[2] = {position_, GdiPoint{x, y}};
    // The position moves on even when the line has no length, in which case the drawing is noted
    // but PaintLines is not called.
    position_ = points[1];
    NoteDrawn();
    if (points[0] != points[1]) PaintLines(points, false, CurrentPen());
    return 1;
}

int32_t DeviceContext::Polyline(std::span<const GdiPoint> points) {
    // Unlike LineTo, this neither starts from the current position nor moves it.
    if (points.size() < 2) return 0;
    NoteDrawn();
    PaintLines(points, false, CurrentPen());
    return 1;
}

int32_t DeviceContext::Polygon(std::span<const GdiPoint> points) {
    // Two points are enough here, while CreatePolygonRgn asks for three.
    if (points.size() < 2) return 0;
    NoteDrawn();
    PaintPolygon(points, ALTERNATE, CurrentPen(), CurrentBrush());
    return 1;
}

int32_t DeviceContext::Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    const GdiRect box{std::min(left, right), std::min(top, bottom), std::max(left, right),
                      std::max(top, bottom)};
    // A box without width or height counts as success, but nothing is noted or painted.
    if (box.right - box.left < 1 || box.bottom - box.top < 1) return 1;
    NoteDrawn();
    PaintEllipse(box, CurrentPen(), CurrentBrush());
    return 1;
}

int32_t DeviceContext::Arc(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart,
                           int32_t yStart, int32_t xEnd, int32_t yEnd) {
    const GdiRect box{std::min(left, right), std::min(top, bottom), std::max(left, right),
                      std::max(top, bottom)};
    if (box.right - box.left < 1 || box.bottom - box.top < 1) return 1;
    NoteDrawn();
    // Only the box corners are put in order; the start and end points go on as given, because
    // swapping them would select a different part of the ellipse. No brush is passed, as an arc
    // has no inside to fill.
    PaintArc(box, GdiPoint{xStart, yStart}, GdiPoint{xEnd, yEnd}, CurrentPen());
    return 1;
}

uint32_t DeviceContext::SetPixel(int32_t x, int32_t y, uint32_t colour) {
    NoteDrawn();
    // The result carries only the low 24 bits of the colour: 0x02FF0000 comes back as 0x00FF0000.
    // CLR_INVALID means PaintPixel returned false.
    return PaintPixel(GdiPoint{x, y}, colour) ? (colour & 0xFFFFFFu) : CLR_INVALID;
}

PenSpec DeviceContext::CurrentPen() const {
    // std::get would throw on another type, but SelectObject puts only pen handles into pen_. A
    // handle not in the table falls through to the default, which is asked for at each call and
    // not stored; CurrentBrush and CurrentFont work the same way.
    if (const Object* found = Find(pen_)) return std::get<PenSpec>(*found);
    return DefaultPen();
}

BrushSpec DeviceContext::CurrentBrush() const {
    if (const Object* found = Find(brush_)) return std::get<BrushSpec>(*found);
    return DefaultBrush();
}

FontSpec DeviceContext::CurrentFont() const {
    if (const Object* found = Find(font_)) return std::get<FontSpec>(*found);
    return DefaultFont();
}
