#include "ui/qt/svgdrawing_qt.h"

#include <QFile>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTextItem>
#include <cmath>

namespace {

constexpr uintmax_t kLargestFile = uintmax_t{256} << 20;

uint32_t ColourOf(const QColor& c) {
    return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
           (static_cast<uint32_t>(c.blue()) << 16);
}

// A paint engine that keeps the outline of everything painted, as CAD entities.
class RecordingEngine : public QPaintEngine {
  public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    std::vector<CadEntity> entities;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & DirtyTransform) transform_ = state.transform();
        if (state.state() & DirtyPen) pen_ = state.pen();
        if (state.state() & DirtyBrush) brush_ = state.brush();
        if (state.state() & DirtyFont) font_ = state.font();
    }
    void drawPath(const QPainterPath& path) override {
        for (const QPolygonF& polygon : path.toSubpathPolygons(transform_)) Add(polygon);
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i) polygon << transform_.map(points[i]);
        if (mode != PolylineMode && count > 2) polygon << polygon.front();
        Add(polygon);
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        const QString text = item.text().trimmed();
        if (text.isEmpty()) return;
        CadEntity e = Begin(kCadKindText);
        const QPointF at = transform_.map(p);
        e.Point1 = e.Point2 = {static_cast<float>(at.x()), static_cast<float>(-at.y()), 0};
        const double size = item.font().pixelSize() > 0 ? item.font().pixelSize()
                                                        : item.font().pointSizeF() * 96.0 / 72.0;
        const double scale = std::sqrt(std::fabs(transform_.determinant()));
        e.CurveRadius = static_cast<float>(size * scale);
        e.Angle = static_cast<float>(-std::atan2(transform_.m12(), transform_.m11()) * 180 / M_PI);
        e.Text = text.toStdString();
        e.FontName = item.font().family().toStdString();
        entities.push_back(std::move(e));
    }

  private:
    CadEntity Begin(int16_t kind) const {
        CadEntity e;
        e.Kind = kind;
        e.LayerName = "0";
        const bool pen = pen_.style() != Qt::NoPen;
        e.Color = ColourOf(pen ? pen_.color() : brush_.color());
        e.LineWeight = pen ? static_cast<float>(pen_.widthF() * 25.4 / 96.0) : 0.0f;
        return e;
    }
    void Add(const QPolygonF& polygon) {
        if (polygon.size() < 2) return;
        if (pen_.style() == Qt::NoPen && brush_.style() == Qt::NoBrush) return;
        CadEntity e = Begin(kCadKindPolyline);
        for (const QPointF& p : polygon)
            e.Points.push_back({static_cast<float>(p.x()), static_cast<float>(-p.y()), 0});
        e.PointCount = static_cast<int32_t>(e.Points.size());
        e.CurvePointCount = static_cast<int16_t>(std::min<int32_t>(e.PointCount, 32767));
        e.Point1 = e.Points.front();
        e.Point2 = e.Points.back();
        entities.push_back(std::move(e));
    }

    QTransform transform_;
    QPen pen_;
    QBrush brush_;
    QFont font_;
};

class RecordingDevice : public QPaintDevice {
  public:
    RecordingDevice(int width, int height) : width_(width), height_(height) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable RecordingEngine engine;

  protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
                return width_;
            case PdmHeight:
                return height_;
            case PdmWidthMM:
                return static_cast<int>(width_ * 25.4 / 96);
            case PdmHeightMM:
                return static_cast<int>(height_ * 25.4 / 96);
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return 0x7fffffff;
            default:
                return 0;
        }
    }

  private:
    int width_, height_;
};

}  // namespace

std::unique_ptr<CadDrawingData> ReadSvgDrawing(const std::string& path, std::string& error) {
    if (!IsReadableDrawingFile(path, kLargestFile, error)) return nullptr;
    QSvgRenderer renderer;
    if (!renderer.load(QString::fromStdString(path)) || !renderer.isValid()) {
        error = "\"" + path + "\" could not be read as an SVG drawing.";
        return nullptr;
    }
    const QRectF box = renderer.viewBoxF();
    const int width = std::max(1, static_cast<int>(std::ceil(box.width())));
    const int height = std::max(1, static_cast<int>(std::ceil(box.height())));
    RecordingDevice device(width, height);
    {
        QPainter painter(&device);
        renderer.render(&painter, box);
    }
    auto data = std::make_unique<CadDrawingData>();
    data->Layers.push_back({"0", 0, false});
    data->LayoutNames = {"Model"};
    data->Layouts.push_back(std::move(device.engine.entities));
    return data;
}
