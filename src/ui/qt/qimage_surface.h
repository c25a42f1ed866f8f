#pragma once
// The drawing surface on a QPainter: QPainterSurface draws every figure of the Surface and of
// its device context with a painter on a paint device, without anti-aliasing; QImageSurface is
// the back buffer of a screen view (and of hidden picture holders).
//
// Pen modes other than copy pen need the device's pixels (a QImage), and each pixel of a
// figure is combined with the screen once, as the graphics interface does it, so that a
// figure drawn twice in XOR leaves no trace:
//  - one-pixel lines and outlines are rasterised here (first pixel in, last pixel out) and
//    their pixels combined directly;
//  - curves and wide strokes go straight through the painter's raster operation (XOR through
//    RasterOp_SourceXorDestination), which strokes each of their pixels once;
//  - figures with a fill, and text, are drawn in copy mode into a scratch layer whose pixels
//    are then combined.
// On other devices (the printer) every mode draws as copy pen.
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QRect>
#include <QRegion>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/surface/surface.h"
#include "ui/qt/keptmap.h"
#include "ui/qt/keptstrokes.h"
#include "ui/qt/turnedtext.h"

// A picture loaded by a Qt surface.
class QtSurfaceImage : public SurfaceImage {
  public:
    explicit QtSurfaceImage(QImage image) : image_(std::move(image)) {}
    int32_t WidthPixels() const override { return image_.width(); }
    int32_t HeightPixels() const override { return image_.height(); }
    const QImage& Image() const { return image_; }

  private:
    QImage image_;
};

class QPainterSurface : public Surface {
  public:
    ~QPainterSurface() override;

    // Finishes the painter, so that the device holds everything drawn so far.
    void EndPainting();

    // Makes `other` draw from and add to what this surface keeps of its drawing (its fonts and
    // measured texts, turned glyphs and wide strokes): a hidden picture that draws a view ahead
    // of time leaves them ready for the shown one. Sizes and shapes met at one zoom are kept
    // beside those of the others.
    void ShareKeptWith(QPainterSurface& other) { other.kept_ = kept_; }
    // Whether this surface learns a wide stroke's shape, and keeps a turned text's whole picture,
    // the first time it meets it (a picture drawn ahead of time meets most shapes once); else the
    // second time, as a shown picture does.
    void SetLearnsStrokesAtOnce(bool atOnce) { learnsStrokesAtOnce_ = atOnce; }
    // How many turned glyph pictures, and wide stroke shapes, are kept (shared ones included).
    size_t GlyphPicturesKept() const { return kept_->turned.GlyphPictures(); }
    size_t StrokeShapesKept() const { return kept_->strokes.Size(); }

    // Colour with red in the low byte (system colours resolved) <-> Qt colour.
    static QColor ToQColor(uint32_t colour);
    static uint32_t FromQRgb(QRgb rgb);

  protected:
    QPainterSurface(int32_t widthPixels, int32_t heightPixels, float twipsPerPixelX,
                    float twipsPerPixelY);

    virtual QPaintDevice* PaintDevice() = 0;
    // The device's pixels when it is a raster image, else nullptr.
    virtual QImage* RasterImage() = 0;
    // Called when a painter begins on the device: drawing is about to change it.
    virtual void PaintingStarted() {}
    // The painter on the device, begun on demand; nullptr when the device cannot be painted
    // (an empty image).
    QPainter* ActivePainter();

    bool FindInstalledFont(const std::string& name, std::string& installedName) const override;

    void PaintCls() override;
    void PaintWorldLine(float x1, float y1, float x2, float y2, uint32_t colour) override;
    void PaintWorldChain(std::span<const ChainPoint> points, uint32_t colour) override;
    void PaintWorldBox(float x1, float y1, float x2, float y2, uint32_t colour,
                       bool filled) override;
    void PaintWorldCircle(const CircleFigure& figure) override;
    void PaintWorldDot(float x, float y, uint32_t colour) override;
    void PaintWorldText(float x, float y, const std::string& line, const FontSpec& font) override;
    void PaintWorldPicture(const SurfaceImage& picture, float x, float y, float width,
                           float height) override;
    int32_t ReadPixel(float x, float y) override;
    std::shared_ptr<SurfaceImage> ReadPicture(const std::string& path) override;

    void PaintLines(std::span<const GdiPoint> points, bool closed, const PenSpec& pen) override;
    void PaintPolygon(std::span<const GdiPoint> points, int32_t fillMode, const PenSpec& pen,
                      const BrushSpec& brush) override;
    void PaintEllipse(const GdiRect& box, const PenSpec& pen, const BrushSpec& brush) override;
    void PaintArc(const GdiRect& box, GdiPoint start, GdiPoint end, const PenSpec& pen) override;
    void PaintRegion(const RegionSpec& region, const BrushSpec& brush) override;
    void PaintText(GdiPoint at, const std::string& text, const FontSpec& font, uint32_t align,
                   uint32_t colour, bool opaque) override;
    bool PaintPixel(GdiPoint at, uint32_t colour) override;
    GdiSize MeasureText(const FontSpec& font, const std::string& text) override;
    GdiTextMetrics MeasureFont(const FontSpec& font) override;

    // The font a FontSpec asks for (the last one is kept).
    const QFont& ToQFont(const FontSpec& spec);
    // The metrics of that font (kept with it).
    const QFontMetrics& MetricsOf(const FontSpec& spec);
    // The first installed font of the preferred names, or the toolkit's general font.
    static std::string DefaultFontName();

    // Whether figures were combined with the picture by another pen than the copy pen since
    // the last Cls of the whole picture.
    bool HoldsCombinedPixels() const { return combined_; }

    // The colour a figure is drawn in (the printer's monochrome printouts turn every ink black).
    virtual QColor Ink(uint32_t colour) const { return ToQColor(colour); }
    // The device pixels of the surface's own pen `width` wide (DrawWidth: the printer takes
    // its line widths); the pens of the device context are device pixels as given.
    virtual int PenPixels(int width) const { return width; }
    // How many times longer the dashes of a dashed one-pixel pen are than on the screen.
    virtual double DashScale() const { return 1; }

  private:
    enum class Mode { Pen, Copy };
    // Whether the painter may cut the figure at the edge of what it paints on: Exact for a
    // figure whose pixels stay the same wherever it is cut (an upright box, its fill and its
    // outline), else the figure crossing the picture's edge is drawn whole in a scratch layer.
    enum class Cut { Whole, Exact };
    using PaintFn = std::function<void(QPainter&)>;
    // Draws one figure. `bounds` holds it in device pixels; `fills` says that it has a fill or
    // is text, so that in a raster mode it goes through the scratch layer.
    void Draw(const QRect& bounds, bool fills, const PaintFn& paint, Mode mode = Mode::Pen,
              Cut cut = Cut::Whole);
    // One-pixel segments from point to point (closed: back to the first), each leaving out
    // its last pixel.
    void DrawThinRun(std::span<const GdiPoint> points, int32_t style, uint32_t colour, bool closed);
    // The device pixels of a world segment as a line is drawn (cut to the reach about the
    // client area); false when nothing of it is drawn.
    bool SegmentEnds(float x1, float y1, float x2, float y2, QPoint& a, QPoint& b) const;
    // Where lines are cut: the client area and kLineMargin pixels about it, its edges worked
    // out once for the many segments of a figure.
    struct LineReach {
        double left, top, right, bottom;
    };
    LineReach SegmentReach() const;
    // The same for a segment between device points: `reach` is SegmentReach().
    static bool CutSegment(double ax, double ay, double bx, double by, const LineReach& reach,
                           QPoint& a, QPoint& b);
    // Whether the drawn pixels of one-pixel figures in the pen style are set straight into the
    // picture: the copy pen on a picture without a clip, and no gaps to fill in the background
    // colour (with a redraw area, only the pixels inside it are set).
    bool SetsPixelsStraight(int32_t style);
    // Pixels of one stroke (gaps in the background colour when it is opaque), combined in the
    // pen mode once each.
    void PlotPixels(QPolygon on, QPolygon off, uint32_t colour);
    // The raster image, ready to have pixels written beside the painter; nullptr when there
    // is none.
    QImage* WritablePixels();
    void Prepare(QPainter& painter, const QPen& pen, const QBrush& brush) const;
    void ApplyClip(QPainter& painter) const;
    // The scroll of the picture as a point (see Surface::ScrolledPixelsX), within one hatch.
    QPoint PixelShift() const {
        return QPoint(static_cast<int>(ScrolledPixelsX() % 8),
                      static_cast<int>(ScrolledPixelsY() % 8));
    }
    QRect DeviceRect() const;
    // Whether a figure of `bounds` may be drawn whole into a scratch layer.
    bool WholeLayerFits(const QRect& bounds) const;
    // The client pixels drawing may change: the redraw area within the client area.
    QRect PaintArea() const;

    QPen MakePen(const PenSpec& spec) const;
    QList<qreal> Dashes(QList<qreal> pattern) const;
    QBrush MakeBrush(const BrushSpec& spec) const;
    // Whether a wide stroke in the pen is drawn from the kept strokes (the copy pen on a
    // picture without a clip, the stroke wholly inside the redraw area); then PaintKeptStroke
    // draws it.
    bool KeepsStroke(std::span<const QPoint> points, KeptStrokes::Kind kind, const QPen& pen);
    // Draws a wide stroke in the pen from its kept pixels when its shape is learnt and it lies
    // inside the picture but reaches out of the redraw area (the copy pen on a picture without
    // a clip): its pixels inside the redraw area, as the painter sets them there.
    bool PaintsLearntStroke(std::span<const QPoint> points, KeptStrokes::Kind kind,
                            const QPen& pen);
    // The pixels a kept stroke or ellipse may set.
    QRect KeepingArea(const QImage& raster) const;
    void PaintKeptStroke(std::span<const QPoint> points, KeptStrokes::Kind kind, const QPen& pen,
                         Qt::FillRule rule = Qt::OddEvenFill);

    QPainter painter_;
    bool combined_ = false;
    // The pen and the brush made last, with what they were made from: figures of one item
    // share them.
    struct MadePen {
        PenSpec spec;
        QColor ink;
        double dashScale = 0;
        QPen pen;
    };
    mutable std::optional<MadePen> madePen_;
    struct MadeBrush {
        BrushSpec spec;
        QColor ink;
        QBrush brush;
    };
    mutable std::optional<MadeBrush> madeBrush_;
    // A text measured in a font, with its number: each text measured in each font gets a
    // number of its own, never given again (the turned texts' layouts are found by it).
    struct MeasuredText {
        GdiSize size;
        uint64_t number = 0;
    };
    // A font in use, with what is kept of it. Labels switch between a few fonts (the unit
    // number's, the colour's, the channel's...) for every instrument, so several are kept.
    // Font specs that come to the same font (a label measured in the picture's font and drawn
    // in a turned font of the same size) share one: its texts are measured once.
    struct KeptFont {
        QFont font;
        QFont turned;  // the font for turned texts
        QFontMetrics metrics;
        // The metrics' ascent, descent and height, asked for with every text drawn: the
        // toolkit looks each up in the font's engine under a lock.
        int ascent = 0;
        int descent = 0;
        int height = 0;
        KeptMap<std::string, MeasuredText> measured;  // texts in it
        // The text measured last: a label is measured several times in a row (to centre it,
        // to draw it, to move past it).
        std::string lastText;
        std::optional<MeasuredText> last;
    };
    KeptFont& FontOf(const FontSpec& spec);
    // The size and number of a text in the font, measured the first time it is asked for.
    const MeasuredText& Measured(KeptFont& font, const std::string& text);
    // The font specs asked for, each with its font.
    struct KeptSpec {
        FontSpec spec;
        KeptFont* font;
    };
    // What the surface keeps of its drawing, shared with the surfaces it is shared with.
    struct Kept {
        KeptStrokes strokes;
        std::vector<std::unique_ptr<KeptFont>> fonts;
        std::vector<std::unique_ptr<KeptSpec>> specs;
        KeptSpec* current = nullptr;
        TurnedTextPainter turned;
        // The number the next text measured gets.
        uint64_t nextTextNumber = 1;
        // Installed names of the font names asked for: labels set their font by name one by one.
        std::unordered_map<std::string, std::string> installedNames;
    };
    std::shared_ptr<Kept> kept_ = std::make_shared<Kept>();
    // The region of the paint area a turned text is drawn in without a clip, with its rectangle:
    // labels drawn one after another share it.
    QRect textAreaRect_;
    QRegion textArea_;
    bool learnsStrokesAtOnce_ = false;
};

class QImageSurface : public QPainterSurface {
  public:
    QImageSurface(int32_t widthPixels, int32_t heightPixels, float twipsPerPixelX = 15,
                  float twipsPerPixelY = 15);
    ~QImageSurface() override;

    // The back buffer with everything drawn so far.
    const QImage& Image();

    // Called when drawing starts changing the buffer after the last Image() (once per batch),
    // and after a resize: the owner schedules a repaint.
    void SetChangedHandler(std::function<void()> handler) { changed_ = std::move(handler); }
    void SetMousePointerHandler(std::function<void(int16_t)> handler) {
        pointerChanged_ = std::move(handler);
    }
    // Receives requests for a new outer size in pixels (SetWidth/SetHeight); without one the
    // buffer is resized at once.
    void SetSizeRequestHandler(std::function<void(int32_t, int32_t)> handler) {
        sizeRequest_ = std::move(handler);
    }

  protected:
    QPaintDevice* PaintDevice() override { return &image_; }
    QImage* RasterImage() override { return &image_; }
    void PaintingStarted() override;
    void ResizeBuffer(int32_t widthPixels, int32_t heightPixels) override;
    bool MovePixels(int32_t dx, int32_t dy) override;
    void RequestOuterSize(int32_t widthPixels, int32_t heightPixels) override;
    void MousePointerChanged() override;

  private:
    QImage image_;
    std::function<void()> changed_;
    std::function<void(int16_t)> pointerChanged_;
    std::function<void(int32_t, int32_t)> sizeRequest_;
};
