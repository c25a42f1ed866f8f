#include "ui/qt/qimage_surface.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "base/segmentclip.h"
#include "ui/qt/colours.h"
#include "ui/qt/fontfamilies.h"

namespace {

// Lines reaching further than this beyond the client area are cut there first, so that far
// away points (a deep zoom) never reach the rasteriser.
constexpr double kLineMargin = 4096;

[[gnu::always_inline]] inline int RoundPixel(double v) {
    constexpr double kLimit = 1 << 30;
    const double t = v + 0.5;
    if (t > -kLimit && t < kLimit) {
        // floor(t) without a library call: the truncation, one less below 0.
        const int whole = static_cast<int>(t);
        return whole > t ? whole - 1 : whole;
    }
    return static_cast<int>(std::clamp(std::floor(t), -kLimit, kLimit));
}

// The dash pattern of a one-pixel pen style (pixels on, off, on...), or nullptr when solid.
const std::vector<int>* DashPattern(int32_t style) {
    static const std::vector<int> kDash = {18, 6};
    static const std::vector<int> kDot = {3, 3};
    static const std::vector<int> kDashDot = {9, 6, 3, 6};
    static const std::vector<int> kDashDotDot = {9, 3, 3, 3, 3, 3};
    switch (style) {
        case DeviceContext::PS_DASH:
            return &kDash;
        case DeviceContext::PS_DOT:
            return &kDot;
        case DeviceContext::PS_DASHDOT:
            return &kDashDot;
        case DeviceContext::PS_DASHDOTDOT:
            return &kDashDotDot;
        default:
            return nullptr;
    }
}

// Visits the pixels of a one-pixel segment from a to b in order, a included, b left out, so
// that segments chained end to start meet without a pixel drawn twice, whatever their
// directions: visit(pixel, drawn), drawn false for the gaps of a dash pattern.
template <class Visit>
void WalkSegment(QPoint a, QPoint b, const std::vector<int>* pattern, Visit&& visit) {
    const int dx = std::abs(b.x() - a.x());
    const int dy = std::abs(b.y() - a.y());
    const int sx = a.x() < b.x() ? 1 : -1;
    const int sy = a.y() < b.y() ? 1 : -1;
    const int steps = std::max(dx, dy);
    int x = a.x();
    int y = a.y();
    int error = (dx > dy ? dx : -dy) / 2;
    size_t dash = 0;
    int left = pattern ? (*pattern)[0] : 0;
    for (int i = 0; i < steps; ++i) {
        visit(QPoint(x, y), pattern == nullptr || dash % 2 == 0);
        if (pattern && --left == 0) {
            dash = (dash + 1) % pattern->size();
            left = (*pattern)[dash];
        }
        const int e = error;
        if (e > -dx) {
            error -= dy;
            x += sx;
        }
        if (e < dy) {
            error += dx;
            y += sy;
        }
    }
}

// The pixels of a one-pixel segment from a to b (see WalkSegment), split by the pen style into
// the pixels drawn (on) and the gaps (off).
void SegmentPixels(QPoint a, QPoint b, int32_t style, QPolygon& on, QPolygon& off) {
    WalkSegment(a, b, DashPattern(style),
                [&](QPoint at, bool drawn) { (drawn ? on : off).append(at); });
}

// Sets pixels of one-pixel figures in the copy pen straight in a picture: a pixel inside the
// device takes the colour, as PlotPixels sets it.
class PixelSetter {
  public:
    PixelSetter(QImage& image, const QRect& device, QRgb colour)
        : bits_(image.bits()),
          stride_(image.bytesPerLine()),
          area_(device.intersected(image.rect())),
          colour_(colour) {}
    void Set(QPoint at) const {
        // The area's bounds compared here: a one-pixel figure asks for every pixel it reaches.
        if (at.x() >= area_.left() && at.x() <= area_.right() && at.y() >= area_.top() &&
            at.y() <= area_.bottom())
            reinterpret_cast<QRgb*>(bits_ + at.y() * stride_)[at.x()] = colour_;
    }
    // Pixels first to last of row y.
    void SetRow(int y, int first, int last) const {
        if (y < area_.top() || y > area_.bottom()) return;
        first = std::max(first, area_.left());
        last = std::min(last, area_.right());
        if (first <= last)
            std::fill_n(reinterpret_cast<QRgb*>(bits_ + y * stride_) + first, last - first + 1,
                        colour_);
    }
    // Pixels first to last of column x.
    void SetColumn(int x, int first, int last) const {
        if (x < area_.left() || x > area_.right()) return;
        first = std::max(first, area_.top());
        last = std::min(last, area_.bottom());
        for (int y = first; y <= last; ++y)
            reinterpret_cast<QRgb*>(bits_ + y * stride_)[x] = colour_;
    }

  private:
    uchar* bits_;
    qsizetype stride_;
    QRect area_;
    QRgb colour_;
};

QPainter::CompositionMode RasterOp(int16_t drawMode) {
    switch (drawMode) {
        case Surface::vbBlackness:
            return QPainter::RasterOp_ClearDestination;
        case Surface::vbNotMergePen:
            return QPainter::RasterOp_NotSourceAndNotDestination;
        case Surface::vbMaskNotPen:
            return QPainter::RasterOp_NotSourceAndDestination;
        case Surface::vbNotCopyPen:
            return QPainter::RasterOp_NotSource;
        case Surface::vbMaskPenNot:
            return QPainter::RasterOp_SourceAndNotDestination;
        case Surface::vbInvert:
            return QPainter::RasterOp_NotDestination;
        case Surface::vbXorPen:
            return QPainter::RasterOp_SourceXorDestination;
        case Surface::vbNotMaskPen:
            return QPainter::RasterOp_NotSourceOrNotDestination;
        case Surface::vbMaskPen:
            return QPainter::RasterOp_SourceAndDestination;
        case Surface::vbNotXorPen:
            return QPainter::RasterOp_NotSourceXorDestination;
        case Surface::vbMergeNotPen:
            return QPainter::RasterOp_NotSourceOrDestination;
        case Surface::vbMergePenNot:
            return QPainter::RasterOp_SourceOrNotDestination;
        case Surface::vbMergePen:
            return QPainter::RasterOp_SourceOrDestination;
        case Surface::vbWhiteness:
            return QPainter::RasterOp_SetDestination;
        default:
            return QPainter::CompositionMode_SourceOver;
    }
}

// The pixels of one-pixel segments from point to point (and back to the first point when
// closed); a closed run shrunk to one point is that pixel.
void ThinRunPixels(std::span<const GdiPoint> points, int32_t style, bool closed, QPolygon& on,
                   QPolygon& off) {
    if (points.empty()) return;
    const size_t count = points.size();
    const size_t segments = closed ? count : count - 1;
    for (size_t i = 0; i < segments; ++i) {
        const GdiPoint& a = points[i];
        const GdiPoint& b = points[(i + 1) % count];
        SegmentPixels(QPoint(a.x, a.y), QPoint(b.x, b.y), style, on, off);
    }
    if (closed && on.isEmpty() && off.isEmpty()) on.append(QPoint(points[0].x, points[0].y));
}

// A pen mode as the graphics interface defines it: DrawMode - 1 is a truth table over the pen
// bit P and the screen bit D (bit 3: P and D, bit 2: P and not D, bit 1: not P and D, bit 0:
// neither), applied to every bit of the colour.
QRgb CombineRop(int16_t drawMode, QRgb pen, QRgb screen) {
    const unsigned table = static_cast<unsigned>(drawMode - 1);
    QRgb result = 0;
    if (table & 8) result |= pen & screen;
    if (table & 4) result |= pen & ~screen;
    if (table & 2) result |= ~pen & screen;
    if (table & 1) result |= ~pen & ~screen;
    return 0xFF000000u | (result & 0xFFFFFFu);
}

void SortUnique(QPolygon& points) {
    auto less = [](const QPoint& a, const QPoint& b) {
        return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    };
    std::sort(points.begin(), points.end(), less);
    points.erase(std::unique(points.begin(), points.end()), points.end());
}

void NoSmoothing(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

QPolygon ToPolygon(std::span<const GdiPoint> points) {
    QPolygon polygon;
    polygon.reserve(static_cast<int>(points.size()));
    for (const GdiPoint& p : points) polygon.append(QPoint(p.x, p.y));
    return polygon;
}

QRegion ToRegion(const RegionSpec& region) {
    if (region.rectangle)
        return QRegion(region.rect.left, region.rect.top, region.rect.right - region.rect.left,
                       region.rect.bottom - region.rect.top);
    return QRegion(ToPolygon(region.points),
                   region.fillMode == DeviceContext::WINDING ? Qt::WindingFill : Qt::OddEvenFill);
}

const QStringList& InstalledFamilies() {
    return InstalledFontFamilies();
}

// The parametric angle (degrees) on an ellipse of radii rx, ry of the ray from its centre
// through (dx, dy), y pointing down.
double ParametricAngle(double dx, double dy, double rx, double ry) {
    if (rx <= 0 || ry <= 0) return std::atan2(-dy, dx) * 180 / std::numbers::pi;
    return std::atan2(-dy / ry, dx / rx) * 180 / std::numbers::pi;
}

}  // namespace

// --- QPainterSurface ---

QPainterSurface::QPainterSurface(int32_t widthPixels, int32_t heightPixels, float twipsPerPixelX,
                                 float twipsPerPixelY)
    : Surface(widthPixels, heightPixels, twipsPerPixelX, twipsPerPixelY) {
    InitFontName(DefaultFontName());
}

QPainterSurface::~QPainterSurface() = default;

QColor QPainterSurface::ToQColor(uint32_t colour) {
    return BgrToQColor(ResolveColour(colour));
}

uint32_t QPainterSurface::FromQRgb(QRgb rgb) {
    return static_cast<uint32_t>(qRed(rgb)) | (static_cast<uint32_t>(qGreen(rgb)) << 8) |
           (static_cast<uint32_t>(qBlue(rgb)) << 16);
}

std::string QPainterSurface::DefaultFontName() {
    const QStringList& families = InstalledFamilies();
    for (const char* preferred :
         {"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Liberation Sans", "DejaVu Sans"}) {
        for (const QString& family : families)
            if (family.compare(QLatin1String(preferred), Qt::CaseInsensitive) == 0)
                return family.toStdString();
    }
    const QString general = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    if (families.contains(general, Qt::CaseInsensitive)) return general.toStdString();
    return families.isEmpty() ? std::string() : families.front().toStdString();
}

bool QPainterSurface::FindInstalledFont(const std::string& name, std::string& installedName) const {
    if (const auto found = kept_->installedNames.find(name); found != kept_->installedNames.end()) {
        installedName = found->second;
        return true;
    }
    const QString wanted = QString::fromStdString(name);
    for (const QString& family : InstalledFamilies()) {
        if (family.compare(wanted, Qt::CaseInsensitive) == 0) {
            installedName = family.toStdString();
            if (kept_->installedNames.size() < 256)
                kept_->installedNames.emplace(name, installedName);
            return true;
        }
    }
    return false;
}

QPainter* QPainterSurface::ActivePainter() {
    if (painter_.isActive()) return &painter_;
    QPaintDevice* device = PaintDevice();
    if (device == nullptr) return nullptr;
    if (QImage* raster = RasterImage(); raster != nullptr && raster->isNull()) return nullptr;
    if (!painter_.begin(device)) return nullptr;
    NoSmoothing(painter_);
    PaintingStarted();
    return &painter_;
}

void QPainterSurface::EndPainting() {
    if (painter_.isActive()) painter_.end();
}

QRect QPainterSurface::DeviceRect() const {
    return QRect(0, 0, ClientWidthPixels(), ClientHeightPixels());
}

QRect QPainterSurface::PaintArea() const {
    const std::optional<GdiRect>& area = RedrawArea();
    if (!area) return DeviceRect();
    return DeviceRect().intersected(
        QRect(QPoint(area->left, area->top), QPoint(area->right - 1, area->bottom - 1)));
}

QList<qreal> QPainterSurface::Dashes(QList<qreal> pattern) const {
    const double scale = DashScale();
    for (qreal& length : pattern) length *= scale;
    return pattern;
}

QPen QPainterSurface::MakePen(const PenSpec& spec) const {
    if (spec.style == PS_NULL) return QPen(Qt::NoPen);
    const QColor ink = Ink(spec.colour);
    const double dashScale = DashScale();
    if (madePen_ && madePen_->spec == spec && madePen_->ink == ink &&
        madePen_->dashScale == dashScale)
        return madePen_->pen;
    QPen pen(ink);
    const int width = std::max(spec.width, 1);
    pen.setWidth(width);
    if (width == 1) {
        // A one-pixel line leaves out its last pixel, as the graphics interface draws it.
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        switch (spec.style) {
            case PS_DASH:
                pen.setDashPattern(Dashes({18, 6}));
                break;
            case PS_DOT:
                pen.setDashPattern(Dashes({3, 3}));
                break;
            case PS_DASHDOT:
                pen.setDashPattern(Dashes({9, 6, 3, 6}));
                break;
            case PS_DASHDOTDOT:
                pen.setDashPattern(Dashes({9, 3, 3, 3, 3, 3}));
                break;
            default:
                break;
        }
    } else {
        // Wide pens are solid with round ends whatever their style.
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(spec.style == PS_INSIDEFRAME ? Qt::MiterJoin : Qt::RoundJoin);
    }
    madePen_ = MadePen{spec, ink, dashScale, pen};
    return pen;
}

QBrush QPainterSurface::MakeBrush(const BrushSpec& spec) const {
    const QColor colour = Ink(spec.colour);
    if (madeBrush_ && madeBrush_->spec == spec && madeBrush_->ink == colour)
        return madeBrush_->brush;
    QBrush brush(Qt::NoBrush);
    switch (spec.kind) {
        case BS_SOLID:
            brush = QBrush(colour);
            break;
        case BS_HATCHED:
            switch (spec.hatch) {
                case HS_HORIZONTAL:
                    brush = QBrush(colour, Qt::HorPattern);
                    break;
                case HS_VERTICAL:
                    brush = QBrush(colour, Qt::VerPattern);
                    break;
                case HS_FDIAGONAL:
                    brush = QBrush(colour, Qt::FDiagPattern);
                    break;
                case HS_BDIAGONAL:
                    brush = QBrush(colour, Qt::BDiagPattern);
                    break;
                case HS_CROSS:
                    brush = QBrush(colour, Qt::CrossPattern);
                    break;
                case HS_DIAGCROSS:
                    brush = QBrush(colour, Qt::DiagCrossPattern);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    madeBrush_ = MadeBrush{spec, colour, brush};
    return brush;
}

void QPainterSurface::Prepare(QPainter& painter, const QPen& pen, const QBrush& brush) const {
    painter.setPen(pen);
    painter.setBrush(brush);
    // Hatches keep to the picture's pixels as they lay when the world window was set: a
    // picture scrolled by whole pixels takes its hatches along.
    painter.setBrushOrigin(PixelShift());
    painter.setBackgroundMode(BkMode() == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    painter.setBackground(ToQColor(BackColor()));
}

void QPainterSurface::ApplyClip(QPainter& painter) const {
    const std::optional<RegionSpec>& clip = ClipRegion();
    if (RedrawArea()) {
        QRegion where(PaintArea());
        if (clip) where &= ToRegion(*clip);
        painter.setClipRegion(where);
    } else if (clip) {
        painter.setClipRegion(ToRegion(*clip));
    } else {
        painter.setClipping(false);
    }
}

bool QPainterSurface::WholeLayerFits(const QRect& bounds) const {
    // A figure's whole layer is kept to a few pictures' worth of pixels.
    const QRect device = DeviceRect();
    const double most = 4.0 * std::max(device.width(), 256) * std::max(device.height(), 256);
    return static_cast<double>(bounds.width()) * bounds.height() <= most;
}

void QPainterSurface::Draw(const QRect& bounds, bool layered, const PaintFn& paint, Mode mode,
                           Cut cut) {
    const int16_t drawMode = mode == Mode::Copy ? vbCopyPen : DrawMode();
    if (drawMode == vbNop) return;
    QPainter* painter = ActivePainter();
    if (painter == nullptr) return;
    QImage* raster = RasterImage();
    if (raster == nullptr && !bounds.isNull()) {
        // A figure wholly off a device without pixels (a printer's page) is left out, so that
        // a tile of a printout carries only what shows on it.
        const int reach = PenPixels(10) + 2;
        if (!bounds.intersects(DeviceRect().adjusted(-reach, -reach, reach, reach))) return;
    }
    // A filled figure crossing the picture's edge is drawn whole into a scratch layer, as it
    // would be drawn inside the picture: the painter cuts a figure at the edge of what it paints
    // on itself, and its outline may then start a pixel off, so that the picture scrolled by
    // whole pixels would not be the figure drawn at its new place.
    const bool acrossEdge = drawMode == vbCopyPen && layered && raster != nullptr &&
                            cut == Cut::Whole && !bounds.isNull() &&
                            !DeviceRect().contains(bounds) && WholeLayerFits(bounds);
    if ((drawMode == vbCopyPen || raster == nullptr) && !acrossEdge) {
        ApplyClip(*painter);
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        paint(*painter);
        return;
    }
    if (!acrossEdge) combined_ = true;
    const QPainter::CompositionMode op = RasterOp(drawMode);
    if (!layered) {
        ApplyClip(*painter);
        painter->setCompositionMode(op);
        paint(*painter);
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        return;
    }
    // Draw the figure opaque into a scratch layer, then combine each pixel it covers once.
    const QRect area = acrossEdge ? bounds : bounds.intersected(PaintArea());
    if (area.isEmpty() || !bounds.intersects(PaintArea())) return;
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter layerPainter(&layer);
        NoSmoothing(layerPainter);
        layerPainter.translate(-area.topLeft());
        paint(layerPainter);
    }
    QImage* target = WritablePixels();
    if (target == nullptr) return;
    QRegion where(area.intersected(PaintArea()));
    if (const std::optional<RegionSpec>& clip = ClipRegion()) where &= ToRegion(*clip);
    for (const QRect& r : where) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const auto* src = reinterpret_cast<const QRgb*>(layer.constScanLine(y - area.top()));
            auto* dst = reinterpret_cast<QRgb*>(target->scanLine(y));
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb pen = src[x - area.left()];
                if (qAlpha(pen) != 0) dst[x] = CombineRop(drawMode, pen, dst[x]);
            }
        }
    }
}

QImage* QPainterSurface::WritablePixels() {
    QImage* raster = RasterImage();
    if (raster == nullptr || raster->isNull()) return nullptr;
    // Pixels are written beside the painter; a buffer shared with a copy is first detached,
    // which the painter must not see happen under it.
    if (painter_.isActive() && !raster->isDetached()) EndPainting();
    // Painting starts (and the owner hears of it) once, as for the painter's own figures.
    if (!painter_.isActive() && ActivePainter() == nullptr) PaintingStarted();
    return raster;
}

bool QPainterSurface::KeepsStroke(std::span<const QPoint> points, KeptStrokes::Kind kind,
                                  const QPen& pen) {
    if (DrawMode() != vbCopyPen || ClipRegion()) return false;
    const QImage* raster = RasterImage();
    if (raster == nullptr || raster->isNull()) return false;
    return KeptStrokes::Keepable(points, kind, pen, KeepingArea(*raster), *raster);
}

bool QPainterSurface::PaintsLearntStroke(std::span<const QPoint> points, KeptStrokes::Kind kind,
                                         const QPen& pen) {
    if (DrawMode() != vbCopyPen || ClipRegion() || !RedrawArea()) return false;
    const QImage* raster = RasterImage();
    if (raster == nullptr || raster->isNull()) return false;
    if (!KeptStrokes::Keepable(points, kind, pen, raster->rect(), *raster)) return false;
    QImage* target = WritablePixels();
    if (target == nullptr) return false;
    return kept_->strokes.DrawLearnt(*target, points, kind, Qt::OddEvenFill, pen, PaintArea());
}

QRect QPainterSurface::KeepingArea(const QImage& raster) const {
    // A picture that learns shapes at once is drawn ahead of time and nobody sees it: a stroke
    // reaching out of its redraw area is learnt too, setting pixels beside the area.
    return learnsStrokesAtOnce_ ? raster.rect() : PaintArea().intersected(raster.rect());
}

void QPainterSurface::PaintKeptStroke(std::span<const QPoint> points, KeptStrokes::Kind kind,
                                      const QPen& pen, Qt::FillRule rule) {
    QImage* target = WritablePixels();
    if (target == nullptr) return;
    QPainter* painter = ActivePainter();
    if (painter == nullptr) return;
    // The painter as a figure in the copy pen finds it (see Draw), should it draw the stroke.
    painter->setClipping(false);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    kept_->strokes.Draw(*target, *painter, points, kind, rule, pen, learnsStrokesAtOnce_);
}

void QPainterSurface::PlotPixels(QPolygon on, QPolygon off, uint32_t colour) {
    const int16_t drawMode = DrawMode();
    if (drawMode == vbNop || on.isEmpty()) return;
    const bool gaps = BkMode() == OPAQUE && !off.isEmpty();
    const QColor ink = Ink(colour);
    const QColor back = ToQColor(BackColor());
    if (RasterImage() == nullptr) {
        Draw(QRect(), false, [&](QPainter& p) {
            Prepare(p, QPen(ink, 1), Qt::NoBrush);
            p.drawPoints(on);
            if (gaps) {
                p.setPen(QPen(back, 1));
                p.drawPoints(off);
            }
        });
        return;
    }
    // On a picture the pixels are written straight into the raster. With the copy pen each
    // is set, the gaps after the ink as a pen would; with any other pen each pixel is
    // combined once: a pixel reached twice (where a closed run meets itself) counts once,
    // and a gap under a drawn pixel is no gap.
    if (drawMode != vbCopyPen) SortUnique(on);
    if (gaps && drawMode != vbCopyPen) {
        SortUnique(off);
        QPolygon open;
        std::set_difference(off.begin(), off.end(), on.begin(), on.end(), std::back_inserter(open),
                            [](const QPoint& a, const QPoint& b) {
                                return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
                            });
        off = open;
    }
    QImage* target = WritablePixels();
    if (target == nullptr) return;
    if (drawMode != vbCopyPen) combined_ = true;
    const std::optional<RegionSpec>& clip = ClipRegion();
    const QRegion clipRegion = clip ? ToRegion(*clip) : QRegion();
    const QRect device = PaintArea();
    auto plot = [&](const QPolygon& points, QRgb pen) {
        for (const QPoint& at : points) {
            if (!device.contains(at) || (clip && !clipRegion.contains(at))) continue;
            auto* row = reinterpret_cast<QRgb*>(target->scanLine(at.y()));
            row[at.x()] = CombineRop(drawMode, pen, row[at.x()]);
        }
    };
    plot(on, ink.rgb());
    if (gaps) plot(off, back.rgb());
}

namespace {

// The same face, size and style: the turn of a text is the painter's, not the font's. The
// size and style are compared before the name: the fonts kept mostly differ in size (one set per
// zoom level), and comparing names costs more.
inline bool SameFace(const FontSpec& a, const FontSpec& b) {
    return a.height == b.height && a.cellHeight == b.cellHeight && a.weight == b.weight &&
           a.italic == b.italic && a.underline == b.underline && a.strikeOut == b.strikeOut &&
           a.face == b.face;
}

// Most sizes kept per font before the list starts again.
constexpr size_t kMeasuredTexts = 8192;

// Fonts kept before the list starts again.
constexpr size_t kFontsKept = 64;

}  // namespace

QPainterSurface::KeptFont& QPainterSurface::FontOf(const FontSpec& spec) {
    Kept& k = *kept_;
    if (k.current != nullptr && SameFace(spec, k.current->spec)) return *k.current->font;
    // The specs used last come first: labels switch between a few fonts for every unit, while
    // the list holds the fonts of every zoom level drawn.
    for (auto it = k.specs.begin(); it != k.specs.end(); ++it) {
        if (!SameFace(spec, (*it)->spec)) continue;
        std::rotate(k.specs.begin(), it, it + 1);
        return *(k.current = k.specs.front().get())->font;
    }
    QFont font(QString::fromStdString(spec.face));
    font.setStyleStrategy(QFont::NoAntialias);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(spec.weight, 100, 900)));
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setStrikeOut(spec.strikeOut);
    double pixels = spec.height;
    if (spec.cellHeight) {
        // Find the character height whose cell is the height asked for.
        QFont probe = font;
        probe.setPixelSize(100);
        const double cell = QFontMetricsF(probe).height();
        if (cell > 0) pixels = spec.height * 100 / cell;
    }
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    // Turned glyphs are drawn unhinted: hinting fits outlines to the pixel grid's axes, which
    // a turned text does not follow, and it would be run again for every new angle.
    QFont turned = font;
    turned.setHintingPreference(QFont::PreferNoHinting);
    if (k.specs.size() >= kFontsKept) {
        k.current = nullptr;
        k.specs.clear();
        k.fonts.clear();
    }
    KeptFont* kept = nullptr;
    for (const auto& made : k.fonts)
        if (made->font == font) kept = made.get();
    if (kept == nullptr) {
        k.fonts.push_back(std::make_unique<KeptFont>(
            KeptFont{font, turned, QFontMetrics(font), 0, 0, 0, {}, {}, {}}));
        KeptFont& made = *k.fonts.back();
        made.ascent = made.metrics.ascent();
        made.descent = made.metrics.descent();
        made.height = made.metrics.height();
        kept = k.fonts.back().get();
    }
    k.specs.insert(k.specs.begin(), std::make_unique<KeptSpec>(KeptSpec{spec, kept}));
    return *(k.current = k.specs.front().get())->font;
}

const QFont& QPainterSurface::ToQFont(const FontSpec& spec) {
    return FontOf(spec).font;
}

const QFontMetrics& QPainterSurface::MetricsOf(const FontSpec& spec) {
    return FontOf(spec).metrics;
}

// --- world-level figures ---

void QPainterSurface::PaintCls() {
    QPainter* painter = ActivePainter();
    if (painter == nullptr) return;
    painter->setClipping(false);
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->fillRect(PaintArea(), ToQColor(BackColor()));
    if (!RedrawArea()) combined_ = false;
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

QPainterSurface::LineReach QPainterSurface::SegmentReach() const {
    const QRectF reach =
        QRectF(DeviceRect()).adjusted(-kLineMargin, -kLineMargin, kLineMargin, kLineMargin);
    return LineReach{reach.left(), reach.top(), reach.right(), reach.bottom()};
}

bool QPainterSurface::SegmentEnds(float x1, float y1, float x2, float y2, QPoint& a,
                                  QPoint& b) const {
    return CutSegment(WorldToPixelX(x1), WorldToPixelY(y1), WorldToPixelX(x2), WorldToPixelY(y2),
                      SegmentReach(), a, b);
}

bool QPainterSurface::CutSegment(double ax, double ay, double bx, double by, const LineReach& reach,
                                 QPoint& a, QPoint& b) {
    auto within = [&](double x, double y) {
        return x >= reach.left && x <= reach.right && y >= reach.top && y <= reach.bottom;
    };
    if (within(ax, ay) && within(bx, by)) {
        // What the cut leaves of a segment wholly inside: the start, and the start plus the
        // difference.
        bx = ax + (bx - ax);
        by = ay + (by - ay);
    } else if (!ClipSegmentToRect(ax, ay, bx, by, reach.left, reach.top, reach.right,
                                  reach.bottom)) {
        return false;
    }
    a = QPoint(RoundPixel(ax), RoundPixel(ay));
    b = QPoint(RoundPixel(bx), RoundPixel(by));
    return a != b;
}

void QPainterSurface::PaintWorldChain(std::span<const ChainPoint> points, uint32_t colour) {
    // A solid one-pixel chain in the copy pen on a picture sets the pixels of its segments,
    // whatever their order: they are gathered and set at once. Any other pen draws segment
    // by segment (a combining pen must meet a pixel that two segments share twice).
    if (DrawStyle() != vbSolid || PenPixels(DrawWidth()) != 1 || DrawMode() != vbCopyPen ||
        RasterImage() == nullptr) {
        Surface::PaintWorldChain(points, colour);
        return;
    }
    // Each point is mapped to the picture once, for the segments it ends and starts.
    const LineReach reach = SegmentReach();
    if (SetsPixelsStraight(vbSolid)) {
        std::optional<PixelSetter> set;
        const QRect area = PaintArea();
        double px = points.empty() ? 0 : WorldToPixelX(points[0].x);
        double py = points.empty() ? 0 : WorldToPixelY(points[0].y);
        for (size_t i = 1; i < points.size(); ++i) {
            const double qx = WorldToPixelX(points[i].x);
            const double qy = WorldToPixelY(points[i].y);
            QPoint a, b;
            const bool drawn = CutSegment(px, py, qx, qy, reach, a, b);
            px = qx;
            py = qy;
            if (!drawn) continue;
            // A segment's pixels lie in the box of its ends: one whose box misses the paint
            // area sets none.
            if (std::max(a.x(), b.x()) < area.left() || std::min(a.x(), b.x()) > area.right() ||
                std::max(a.y(), b.y()) < area.top() || std::min(a.y(), b.y()) > area.bottom())
                continue;
            if (!set) {
                QImage* target = WritablePixels();
                if (target == nullptr) return;
                set.emplace(*target, PaintArea(), Ink(colour).rgb());
            }
            WalkSegment(a, b, nullptr, [&](QPoint at, bool) { set->Set(at); });
        }
        return;
    }
    QPolygon on;
    QPolygon off;
    for (size_t i = 1; i < points.size(); ++i) {
        QPoint a, b;
        if (CutSegment(WorldToPixelX(points[i - 1].x), WorldToPixelY(points[i - 1].y),
                       WorldToPixelX(points[i].x), WorldToPixelY(points[i].y), reach, a, b))
            SegmentPixels(a, b, vbSolid, on, off);
    }
    PlotPixels(std::move(on), std::move(off), colour);
}

bool QPainterSurface::SetsPixelsStraight(int32_t style) {
    if (DrawMode() != vbCopyPen || ClipRegion() || RasterImage() == nullptr) return false;
    return DashPattern(style) == nullptr || BkMode() != OPAQUE;
}

void QPainterSurface::PaintWorldLine(float x1, float y1, float x2, float y2, uint32_t colour) {
    if (DrawStyle() == PS_NULL) return;
    QPoint a, b;
    if (!SegmentEnds(x1, y1, x2, y2, a, b)) return;
    const int w = PenPixels(DrawWidth());
    const QRect bounds = QRect(a, b).normalized().adjusted(-w - 1, -w - 1, w + 1, w + 1);
    if (w == 1) {
        const GdiPoint run[2] = {{a.x(), a.y()}, {b.x(), b.y()}};
        DrawThinRun(run, DrawStyle(), colour, false);
        return;
    }
    // One-pixel lines are plotted above; the pen is made only for a wide one.
    const QPen pen = MakePen(PenSpec{DrawStyle(), w, colour});
    const QPoint ends[2] = {a, b};
    if (KeepsStroke(ends, KeptStrokes::Kind::Line, pen)) {
        PaintKeptStroke(ends, KeptStrokes::Kind::Line, pen);
        return;
    }
    if (PaintsLearntStroke(ends, KeptStrokes::Kind::Line, pen)) return;
    Draw(bounds, false, [&](QPainter& p) {
        Prepare(p, pen, Qt::NoBrush);
        p.drawLine(a, b);
    });
}

void QPainterSurface::DrawThinRun(std::span<const GdiPoint> points, int32_t style, uint32_t colour,
                                  bool closed) {
    if (RasterImage() == nullptr) {
        // A device without pixels of its own (the printer) takes the run as one figure.
        const QPen pen = MakePen(PenSpec{style, 1, colour});
        const QPolygon polygon = ToPolygon(points);
        Draw(polygon.boundingRect().adjusted(-2, -2, 2, 2), false, [&](QPainter& p) {
            Prepare(p, pen, Qt::NoBrush);
            if (closed)
                p.drawPolygon(polygon);
            else
                p.drawPolyline(polygon);
        });
        return;
    }
    if (points.empty()) return;
    if (SetsPixelsStraight(style)) {
        // The drawn pixels of the run, straight into the picture (its gaps stay as they are).
        std::optional<PixelSetter> set;
        auto pixel = [&](QPoint at) {
            if (!set) {
                QImage* target = WritablePixels();
                if (target == nullptr) return false;
                set.emplace(*target, PaintArea(), Ink(colour).rgb());
            }
            set->Set(at);
            return true;
        };
        const std::vector<int>* pattern = DashPattern(style);
        const size_t count = points.size();
        const size_t segments = closed ? count : count - 1;
        // A segment's pixels lie in the box of its ends, and each segment starts its dashes
        // afresh: one whose box misses the paint area sets none there and is passed over.
        const QRect area = PaintArea();
        bool any = false;
        bool ok = true;
        for (size_t i = 0; i < segments && ok; ++i) {
            const GdiPoint& a = points[i];
            const GdiPoint& b = points[(i + 1) % count];
            const QRect box(QPoint(std::min(a.x, b.x), std::min(a.y, b.y)),
                            QPoint(std::max(a.x, b.x), std::max(a.y, b.y)));
            if (!box.intersects(area)) {
                any = any || a != b;
                continue;
            }
            WalkSegment(QPoint(a.x, a.y), QPoint(b.x, b.y), pattern, [&](QPoint at, bool drawn) {
                any = true;
                if (drawn && ok) ok = pixel(at);
            });
        }
        if (closed && !any) pixel(QPoint(points[0].x, points[0].y));
        return;
    }
    QPolygon on;
    QPolygon off;
    ThinRunPixels(points, style, closed, on, off);
    PlotPixels(std::move(on), std::move(off), colour);
}

void QPainterSurface::PaintWorldBox(float x1, float y1, float x2, float y2, uint32_t colour,
                                    bool filled) {
    const int w = PenPixels(DrawWidth());
    const int margin = w + 16;
    const QRect device = DeviceRect();
    auto clampX = [&](double v) {
        return std::clamp(RoundPixel(v), -margin, device.width() + margin);
    };
    auto clampY = [&](double v) {
        return std::clamp(RoundPixel(v), -margin, device.height() + margin);
    };
    const int ax = clampX(WorldToPixelX(x1));
    const int bx = clampX(WorldToPixelX(x2));
    const int ay = clampY(WorldToPixelY(y1));
    const int by = clampY(WorldToPixelY(y2));
    const int left = std::min(ax, bx);
    const int right = std::max(ax, bx);
    const int top = std::min(ay, by);
    const int bottom = std::max(ay, by);

    const QPen pen = MakePen(PenSpec{DrawStyle(), w, colour});
    const QBrush brush = filled ? QBrush(Ink(colour)) : MakeBrush(DefaultBrush());
    const bool hasPen = pen.style() != Qt::NoPen;
    const bool hasFill = brush.style() != Qt::NoBrush;
    if (!hasPen && !hasFill) return;
    const int inset = (DrawStyle() == vbInsideSolid && w > 1) ? w / 2 : 0;
    const int l = left + inset;
    const int t = top + inset;
    const int r = std::max(right - inset, l);
    const int b = std::max(bottom - inset, t);
    // A one-pixel outline is the closed run of its corners, drawn pixel by pixel.
    QPolygon on;
    QPolygon off;
    const bool solidEdges = DrawStyle() == vbSolid || DrawStyle() == vbInsideSolid;
    const bool copy = DrawMode() == vbCopyPen || RasterImage() == nullptr;
    const bool pixels = RasterImage() != nullptr;
    if (hasPen && w == 1 && pixels && !(solidEdges && copy)) {
        const GdiPoint corners[4] = {{l, t}, {r, t}, {r, b}, {l, b}};
        ThinRunPixels(corners, DrawStyle(), true, on, off);
        if (!hasFill) {
            PlotPixels(std::move(on), std::move(off), colour);
            return;
        }
    }
    const bool gaps = BkMode() == OPAQUE;
    const QRect fill(left, top, right - left + 1, bottom - top + 1);
    const QRect bounds = fill.adjusted(-w - 1, -w - 1, w + 1, w + 1);
    if (hasPen && w == 1 && solidEdges && SetsPixelsStraight(vbSolid)) {
        // The copy pen's outline straight into the picture, over the fill: two rows and two
        // columns, the pixels of the closed run of the corners. The fill of an upright box is
        // cut at the picture's edge without a pixel changing, so it needs no scratch layer (the
        // sheet's surround crosses the edge in every redraw).
        if (hasFill)
            Draw(
                bounds, true,
                [&](QPainter& p) {
                    Prepare(p, Qt::NoPen, brush);
                    p.drawRect(fill);
                },
                Mode::Pen, Cut::Exact);
        QImage* target = WritablePixels();
        if (target == nullptr) return;
        const PixelSetter set(*target, PaintArea(), pen.color().rgba());
        set.SetRow(t, l, r);
        set.SetRow(b, l, r);
        set.SetColumn(l, t, b);
        set.SetColumn(r, t, b);
        return;
    }
    // An upright box, its fill and its outline (a one-pixel one as pixels or strips, a wide one
    // as the outline's filled shape) set the same pixels wherever the painter cuts them.
    Draw(
        bounds, true,
        [&](QPainter& p) {
            if (hasFill) {
                Prepare(p, Qt::NoPen, brush);
                p.drawRect(fill);
            }
            if (!hasPen) return;
            if (w == 1 && solidEdges && copy) {
                // The same pixels as the closed run of the corners, as four strips.
                p.fillRect(QRect(QPoint(l, t), QPoint(r, t)), pen.color());
                p.fillRect(QRect(QPoint(l, b), QPoint(r, b)), pen.color());
                p.fillRect(QRect(QPoint(l, t), QPoint(l, b)), pen.color());
                p.fillRect(QRect(QPoint(r, t), QPoint(r, b)), pen.color());
                return;
            }
            if (w == 1 && pixels) {
                Prepare(p, QPen(pen.color(), 1), Qt::NoBrush);
                p.drawPoints(on);
                if (gaps) {
                    p.setPen(QPen(ToQColor(BackColor()), 1));
                    p.drawPoints(off);
                }
                return;
            }
            Prepare(p, pen, Qt::NoBrush);
            if (r == l || b == t)
                p.drawLine(QPoint(l, t), QPoint(r, b));  // a box with no inside is a line
            else
                p.drawRect(QRect(l, t, r - l, b - t));
        },
        Mode::Pen, Cut::Exact);
}

void QPainterSurface::PaintWorldCircle(const CircleFigure& figure) {
    const int w = PenPixels(DrawWidth());
    const double cx = RoundPixel(WorldToPixelX(figure.x));
    const double cy = RoundPixel(WorldToPixelY(figure.y));
    const double r = std::fabs(figure.radius * PixelsPerUnitX());
    double rx = r;
    double ry = r;
    if (figure.aspect >= 1)
        rx = r / figure.aspect;
    else
        ry = r * figure.aspect;
    if (DrawStyle() == vbInsideSolid && w > 1) {
        rx = std::max(0.0, rx - w / 2.0);
        ry = std::max(0.0, ry - w / 2.0);
    }
    const QRectF box(cx - rx, cy - ry, 2 * rx, 2 * ry);
    const QRectF reach = QRectF(DeviceRect()).adjusted(-w - 2, -w - 2, w + 2, w + 2);
    if (!box.intersects(reach) && !reach.contains(box.center())) return;

    const QPen pen = MakePen(PenSpec{DrawStyle(), w, figure.colour});
    const QBrush brush = figure.Closed() ? MakeBrush(DefaultBrush()) : QBrush(Qt::NoBrush);
    if (pen.style() == Qt::NoPen && brush.style() == Qt::NoBrush) return;

    if (!figure.arc && DrawMode() == vbCopyPen && !ClipRegion()) {
        // A whole ellipse in the copy pen from the kept shapes: its inside, then its outline.
        const QImage* raster = RasterImage();
        if (raster != nullptr && !raster->isNull() &&
            KeptStrokes::KeepableEllipse(QPoint(static_cast<int>(cx), static_cast<int>(cy)), rx, ry,
                                         pen, brush, KeepingArea(*raster), *raster)) {
            QImage* target = WritablePixels();
            QPainter* painter = target != nullptr ? ActivePainter() : nullptr;
            if (painter == nullptr) return;
            painter->setClipping(false);
            painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
            kept_->strokes.DrawEllipse(*target, *painter,
                                       QPoint(static_cast<int>(cx), static_cast<int>(cy)), rx, ry,
                                       pen, brush, learnsStrokesAtOnce_);
            return;
        }
    }
    QPainterPath path;
    // An arc or pie is laid out about its centre's pixel and painted moved there: the painter's
    // sums of coordinates then round alike wherever it lies, and a picture moved by whole pixels
    // keeps its pixels.
    QPoint moved;
    if (!figure.arc) {
        path.addEllipse(box);
    } else {
        moved = QPoint(static_cast<int>(cx), static_cast<int>(cy));
        const QRectF about(-rx, -ry, 2 * rx, 2 * ry);
        const double startDegrees = figure.start * 180 / std::numbers::pi;
        double sweep = (figure.end - figure.start) * 180 / std::numbers::pi;
        if (sweep <= 0) sweep += 360;
        const QPointF centre(0, 0);
        if (figure.startLine)
            path.moveTo(centre);
        else
            path.arcMoveTo(about, startDegrees);
        path.arcTo(about, startDegrees, sweep);
        if (figure.endLine) path.lineTo(centre);
        if (figure.startLine && figure.endLine) path.closeSubpath();
        // Flattened here, its points on whole 1/64 pixels: moved by whole pixels they stay exact,
        // so that the painter meets the same numbers, ties included, wherever the arc lies.
        QPainterPath flat;
        for (const QPolygonF& part : path.toSubpathPolygons()) {
            for (qsizetype i = 0; i < part.size(); ++i) {
                const QPointF q(std::round(part[i].x() * 64) / 64,
                                std::round(part[i].y() * 64) / 64);
                if (i == 0)
                    flat.moveTo(q);
                else
                    flat.lineTo(q);
            }
        }
        if (figure.startLine && figure.endLine) flat.closeSubpath();
        path = flat;
    }
    const QRect bounds = box.toAlignedRect().adjusted(-w - 2, -w - 2, w + 2, w + 2);
    // The painter strokes a plain curve's pixels once; a fill or radius lines meeting the
    // curve go through the scratch layer.
    const bool layered =
        brush.style() != Qt::NoBrush || (figure.arc && (figure.startLine || figure.endLine));
    Draw(bounds, layered, [&](QPainter& p) {
        Prepare(p, pen, brush);
        p.translate(moved);
        p.setBrushOrigin(PixelShift() - moved);
        p.drawPath(path);
        p.translate(-moved);
        p.setBrushOrigin(PixelShift());
    });
}

void QPainterSurface::PaintWorldDot(float x, float y, uint32_t colour) {
    const QPoint at(RoundPixel(WorldToPixelX(x)), RoundPixel(WorldToPixelY(y)));
    const int w = PenPixels(DrawWidth());
    const QColor ink = Ink(colour);
    if (w == 1) {
        PlotPixels(QPolygon({at}), QPolygon(), colour);
        return;
    }
    const QRectF dot(at.x() + 0.5 - w / 2.0, at.y() + 0.5 - w / 2.0, w, w);
    Draw(dot.toAlignedRect().adjusted(-1, -1, 1, 1), false, [&](QPainter& p) {
        Prepare(p, Qt::NoPen, QBrush(ink));
        p.drawEllipse(dot);
    });
}

void QPainterSurface::PaintWorldText(float x, float y, const std::string& line,
                                     const FontSpec& font) {
    const QPoint at(RoundPixel(WorldToPixelX(x)), RoundPixel(WorldToPixelY(y)));
    PaintText(GdiPoint{at.x(), at.y()}, line, font, TA_LEFT | TA_TOP, ForeColor(),
              !FontTransparent());
}

void QPainterSurface::PaintWorldPicture(const SurfaceImage& picture, float x, float y, float width,
                                        float height) {
    const auto* qtPicture = dynamic_cast<const QtSurfaceImage*>(&picture);
    if (qtPicture == nullptr || qtPicture->Image().isNull()) return;
    const int ax = RoundPixel(WorldToPixelX(x));
    const int bx = RoundPixel(WorldToPixelX(static_cast<double>(x) + width));
    const int ay = RoundPixel(WorldToPixelY(y));
    const int by = RoundPixel(WorldToPixelY(static_cast<double>(y) + height));
    if (ax == bx || ay == by) return;
    const QRect target(std::min(ax, bx), std::min(ay, by), std::abs(bx - ax), std::abs(by - ay));
    if (!target.intersects(DeviceRect())) return;
    // A destination running right to left or bottom to top shows the picture mirrored.
    const QImage image = qtPicture->Image().mirrored(bx < ax, by < ay);
    Draw(
        target, false, [&](QPainter& p) { p.drawImage(target, image); }, Mode::Copy);
}

int32_t QPainterSurface::ReadPixel(float x, float y) {
    const QImage* raster = RasterImage();
    if (raster == nullptr) return -1;
    const QPoint at(RoundPixel(WorldToPixelX(x)), RoundPixel(WorldToPixelY(y)));
    if (!raster->rect().contains(at)) return -1;
    return static_cast<int32_t>(FromQRgb(raster->pixel(at)));
}

std::shared_ptr<SurfaceImage> QPainterSurface::ReadPicture(const std::string& path) {
    QImage image;
    if (!image.load(QString::fromStdString(path)) || image.isNull()) return nullptr;
    return std::make_shared<QtSurfaceImage>(std::move(image));
}

// --- device-context figures ---

void QPainterSurface::PaintLines(std::span<const GdiPoint> points, bool closed,
                                 const PenSpec& pen) {
    if (pen.style == PS_NULL) return;
    if (pen.width <= 1) {
        DrawThinRun(points, pen.style, pen.colour, closed);
        return;
    }
    const QPen qpen = MakePen(pen);
    const QPolygon polygon = ToPolygon(points);
    const KeptStrokes::Kind kind =
        closed ? KeptStrokes::Kind::Polygon : KeptStrokes::Kind::Polyline;
    if (KeepsStroke(polygon, kind, qpen)) {
        PaintKeptStroke(polygon, kind, qpen);
        return;
    }
    if (PaintsLearntStroke(polygon, kind, qpen)) return;
    const int w = pen.width;
    const QRect bounds = polygon.boundingRect().adjusted(-w - 1, -w - 1, w + 1, w + 1);
    Draw(bounds, false, [&](QPainter& p) {
        Prepare(p, qpen, Qt::NoBrush);
        if (closed)
            p.drawPolygon(polygon);
        else
            p.drawPolyline(polygon);
    });
}

void QPainterSurface::PaintPolygon(std::span<const GdiPoint> points, int32_t fillMode,
                                   const PenSpec& pen, const BrushSpec& brush) {
    const QPen qpen = MakePen(pen);
    const QBrush qbrush = MakeBrush(brush);
    const bool hasPen = qpen.style() != Qt::NoPen;
    if (!hasPen && qbrush.style() == Qt::NoBrush) return;
    if (qbrush.style() == Qt::NoBrush) {
        PaintLines(points, true, pen);
        return;
    }
    QPolygon on;
    QPolygon off;
    const bool thin = hasPen && pen.width <= 1 && RasterImage() != nullptr;
    if (thin) ThinRunPixels(points, pen.style, true, on, off);
    const QPolygon polygon = ToPolygon(points);
    const int w = std::max(pen.width, 1);
    const QRect bounds = polygon.boundingRect().adjusted(-w - 1, -w - 1, w + 1, w + 1);
    const Qt::FillRule rule = fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
    const bool gaps = BkMode() == OPAQUE;
    // A wide outline over the fill is drawn after it from the kept strokes, as the painter
    // draws the outline after the fill.
    const bool keptOutline =
        hasPen && !thin && KeepsStroke(polygon, KeptStrokes::Kind::Polygon, qpen);
    Draw(bounds, true, [&](QPainter& p) {
        Prepare(p, thin || keptOutline ? QPen(Qt::NoPen) : qpen, qbrush);
        p.drawPolygon(polygon, rule);
        if (thin) {
            p.setPen(QPen(qpen.color(), 1));
            p.drawPoints(on);
            if (gaps) {
                p.setPen(QPen(ToQColor(BackColor()), 1));
                p.drawPoints(off);
            }
        }
    });
    if (keptOutline) PaintKeptStroke(polygon, KeptStrokes::Kind::Polygon, qpen, rule);
}

void QPainterSurface::PaintEllipse(const GdiRect& box, const PenSpec& pen, const BrushSpec& brush) {
    const QPen qpen = MakePen(pen);
    const QBrush qbrush = MakeBrush(brush);
    if (qpen.style() == Qt::NoPen && qbrush.style() == Qt::NoBrush) return;
    // The figure lies inside the box, its right and bottom edges left out.
    const QRect rect(box.left, box.top, box.right - box.left - 1, box.bottom - box.top - 1);
    const int w = std::max(pen.width, 1);
    const bool fills = qbrush.style() != Qt::NoBrush;
    Draw(rect.adjusted(-w - 1, -w - 1, w + 1, w + 1), fills, [&](QPainter& p) {
        Prepare(p, qpen, qbrush);
        p.drawEllipse(rect);
    });
}

void QPainterSurface::PaintArc(const GdiRect& box, GdiPoint start, GdiPoint end,
                               const PenSpec& pen) {
    const QPen qpen = MakePen(pen);
    if (qpen.style() == Qt::NoPen) return;
    const QRectF rect(box.left, box.top, box.right - box.left - 1, box.bottom - box.top - 1);
    const QPointF c = rect.center();
    const double rx = rect.width() / 2;
    const double ry = rect.height() / 2;
    const double from = ParametricAngle(start.x - c.x(), start.y - c.y(), rx, ry);
    const double to = ParametricAngle(end.x - c.x(), end.y - c.y(), rx, ry);
    double sweep = std::fmod(to - from, 360.0);
    if (sweep <= 0) sweep += 360;
    QPainterPath path;
    path.arcMoveTo(rect, from);
    path.arcTo(rect, from, sweep);
    const int w = std::max(pen.width, 1);
    Draw(rect.toAlignedRect().adjusted(-w - 1, -w - 1, w + 1, w + 1), false, [&](QPainter& p) {
        Prepare(p, qpen, Qt::NoBrush);
        p.drawPath(path);
    });
}

void QPainterSurface::PaintRegion(const RegionSpec& region, const BrushSpec& brush) {
    const QBrush qbrush = MakeBrush(brush);
    if (qbrush.style() == Qt::NoBrush) return;
    const QRegion shape = ToRegion(region);
    if (shape.isEmpty()) return;
    const QPolygon polygon = region.rectangle ? QPolygon() : ToPolygon(region.points);
    const Qt::FillRule rule = region.fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
    Draw(shape.boundingRect(), true, [&](QPainter& p) {
        Prepare(p, Qt::NoPen, qbrush);
        if (region.rectangle)
            p.drawRect(QRect(region.rect.left, region.rect.top,
                             region.rect.right - region.rect.left,
                             region.rect.bottom - region.rect.top));
        else
            p.drawPolygon(polygon, rule);
    });
}

void QPainterSurface::PaintText(GdiPoint at, const std::string& text, const FontSpec& font,
                                uint32_t align, uint32_t colour, bool opaque) {
    KeptFont& kept = FontOf(font);
    const QFont& qfont = kept.font;
    const QFontMetrics& metrics = kept.metrics;
    const MeasuredText measured = Measured(kept, text);
    const int width = measured.size.cx;
    const int ascent = kept.ascent;
    const int descent = kept.descent;
    int dx = 0;
    if ((align & TA_CENTER) == TA_CENTER)
        dx = -width / 2;
    else if (align & TA_RIGHT)
        dx = -width;
    int baseline = ascent;
    if ((align & TA_BASELINE) == TA_BASELINE)
        baseline = 0;
    else if (align & TA_BOTTOM)
        baseline = -descent;
    const QRect cell(dx, baseline - ascent, width, kept.height);
    const double angle = font.escapement / 10.0;
    const QColor pen = Ink(colour);
    // A turned text is drawn from the kept turned glyphs, with every pen.
    const int16_t drawMode = DrawMode();
    if (angle != 0 && !opaque && drawMode != vbNop && RasterImage() != nullptr) {
        if (QImage* target = WritablePixels()) {
            const QRect area = PaintArea();
            if (area != textAreaRect_ || textArea_.isEmpty()) {
                textAreaRect_ = area;
                textArea_ = QRegion(area);
            }
            QRegion clipped;
            if (const std::optional<RegionSpec>& clip = ClipRegion())
                clipped = textArea_ & ToRegion(*clip);
            const QRegion& where = ClipRegion() ? clipped : textArea_;
            if (drawMode != vbCopyPen) combined_ = true;
            const QRgb ink = pen.rgb();
            // The copy pen sets every pixel of ink to the same colour, whatever was there.
            const std::optional<QRgb> solid =
                drawMode == vbCopyPen ? std::optional<QRgb>(CombineRop(drawMode, ink, 0))
                                      : std::nullopt;
            // A picture drawn ahead of time keeps a text's whole picture the first time, as it
            // learns wide strokes.
            if (kept_->turned.DrawNamed(
                    *target, where, kept.turned, QPointF(at.x, at.y), angle, QPointF(dx, baseline),
                    measured.number, text,
                    [&](QRgb screen) { return CombineRop(drawMode, ink, screen); }, solid,
                    learnsStrokesAtOnce_))
                return;
        }
    }
    const QString s = QString::fromStdString(text);
    // The pixels the text covers matter only to the pens that combine with the picture, and to
    // a page, which leaves out a text off it; the copy pen on a picture draws straight, without
    // measuring the glyphs' ink.
    QRect bounds;
    if (drawMode != vbCopyPen || RasterImage() == nullptr) {
        const QRect ink = metrics.boundingRect(s).translated(dx, baseline).united(cell);
        QTransform place;
        place.translate(at.x, at.y);
        place.rotate(-angle);
        bounds = place.mapRect(ink).adjusted(-2, -2, 2, 2);
    }
    const QColor back = ToQColor(BackColor());
    Draw(bounds, true, [&](QPainter& p) {
        p.save();
        p.translate(at.x, at.y);
        if (angle != 0) p.rotate(-angle);
        p.setBackgroundMode(Qt::TransparentMode);
        if (opaque) p.fillRect(cell, back);
        p.setFont(angle != 0 ? kept.turned : qfont);
        p.setPen(pen);
        p.drawText(QPoint(dx, baseline), s);
        p.restore();
    });
}

bool QPainterSurface::PaintPixel(GdiPoint at, uint32_t colour) {
    const QPoint point(at.x, at.y);
    if (!DeviceRect().contains(point)) return false;
    const QColor ink = Ink(colour);
    Draw(
        QRect(point, QSize(1, 1)), false,
        [&](QPainter& p) { p.fillRect(QRect(point, QSize(1, 1)), ink); }, Mode::Copy);
    return true;
}

const QPainterSurface::MeasuredText& QPainterSurface::Measured(KeptFont& kept,
                                                               const std::string& text) {
    // Plots measure the same labels again and again (to centre them, then to draw them):
    // the sizes are kept for each font.
    if (kept.last && kept.lastText == text) return *kept.last;
    auto& measured = kept.measured;
    const uint64_t hash = std::hash<std::string>{}(text);
    MeasuredText* found = measured.Find(text, hash);
    if (found == nullptr) {
        if (measured.size() >= kMeasuredTexts) measured.clear();
        const MeasuredText made{
            GdiSize{kept.metrics.horizontalAdvance(QString::fromStdString(text)), kept.height},
            kept_->nextTextNumber++};
        found = &measured.Add(text, hash, made);
    }
    kept.lastText = text;
    kept.last = *found;
    return *kept.last;
}

GdiSize QPainterSurface::MeasureText(const FontSpec& font, const std::string& text) {
    return Measured(FontOf(font), text).size;
}

GdiTextMetrics QPainterSurface::MeasureFont(const FontSpec& font) {
    const QFont& qfont = ToQFont(font);
    const QFontMetrics& metrics = MetricsOf(font);
    GdiTextMetrics m;
    m.tmHeight = metrics.height();
    m.tmAscent = metrics.ascent();
    m.tmDescent = metrics.descent();
    m.tmInternalLeading = std::max(0, metrics.height() - qfont.pixelSize());
    m.tmExternalLeading = std::max(0, metrics.leading());
    m.tmAveCharWidth = metrics.averageCharWidth();
    m.tmMaxCharWidth = metrics.maxWidth();
    m.tmWeight = font.weight;
    return m;
}

// --- QImageSurface ---

QImageSurface::QImageSurface(int32_t widthPixels, int32_t heightPixels, float twipsPerPixelX,
                             float twipsPerPixelY)
    : QPainterSurface(widthPixels, heightPixels, twipsPerPixelX, twipsPerPixelY),
      image_(std::max(widthPixels, 0), std::max(heightPixels, 0), QImage::Format_RGB32) {
    if (!image_.isNull()) image_.fill(ToQColor(BackColor()));
}

QImageSurface::~QImageSurface() {
    EndPainting();
}

const QImage& QImageSurface::Image() {
    EndPainting();
    return image_;
}

void QImageSurface::PaintingStarted() {
    if (changed_) changed_();
}

void QImageSurface::ResizeBuffer(int32_t widthPixels, int32_t heightPixels) {
    EndPainting();
    QImage next(widthPixels, heightPixels, QImage::Format_RGB32);
    if (!next.isNull()) {
        next.fill(ToQColor(BackColor()));
        if (!image_.isNull()) {
            QPainter p(&next);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, image_);
        }
    }
    image_ = std::move(next);
    if (changed_) changed_();
}

bool QImageSurface::MovePixels(int32_t dx, int32_t dy) {
    if (image_.isNull() || HoldsCombinedPixels()) return false;
    const int width = image_.width();
    const int height = image_.height();
    if (std::abs(dx) >= width || std::abs(dy) >= height) return false;
    if (dx == 0 && dy == 0) return true;
    EndPainting();
    // Rows move in the order that reads each before it is written over.
    const int rows = height - std::abs(dy);
    const size_t bytes = static_cast<size_t>(width - std::abs(dx)) * sizeof(QRgb);
    for (int i = 0; i < rows; ++i) {
        const int to = dy > 0 ? height - 1 - i : i;
        const int from = to - dy;
        const auto* src = reinterpret_cast<const QRgb*>(image_.constScanLine(from));
        auto* dst = reinterpret_cast<QRgb*>(image_.scanLine(to));
        std::memmove(dst + std::max(dx, 0), src + std::max(-dx, 0), bytes);
    }
    const QRgb back = ToQColor(BackColor()).rgb();
    auto fill = [&](int left, int top, int w, int h) {
        for (int y = top; y < top + h; ++y)
            std::fill_n(reinterpret_cast<QRgb*>(image_.scanLine(y)) + left, w, back);
    };
    if (dy > 0) fill(0, 0, width, dy);
    if (dy < 0) fill(0, height + dy, width, -dy);
    if (dx > 0) fill(0, 0, dx, height);
    if (dx < 0) fill(width + dx, 0, -dx, height);
    if (changed_) changed_();
    return true;
}

void QImageSurface::RequestOuterSize(int32_t widthPixels, int32_t heightPixels) {
    if (sizeRequest_)
        sizeRequest_(widthPixels, heightPixels);
    else
        QPainterSurface::RequestOuterSize(widthPixels, heightPixels);
}

void QImageSurface::MousePointerChanged() {
    if (pointerChanged_) pointerChanged_(MousePointer());
}
