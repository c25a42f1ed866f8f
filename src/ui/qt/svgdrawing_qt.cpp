#include "ui/qt/svgdrawing_qt.h"

#include <QFile>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTextItem>
#include <QXmlStreamReader>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace {

constexpr uintmax_t kLargestFile = uintmax_t{256} << 20;
constexpr uint64_t kMostPainted = 1000000;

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

// The elements a drawing paints once its <use> references are followed, counted from the file
// alone before Qt SVG renders it (which follows every reference as often as it is made): at
// most `most` + 1. False with the reason when the file is not readable XML.
bool CountPaintedElements(const std::string& path, uint64_t most, uint64_t& painted,
                          std::string& error) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        error = "\"" + path + "\" could not be read.";
        return false;
    }
    // Elements in document order, each with the element its <use> names (-1: none), and the
    // range of elements each id'd element spans.
    std::vector<int32_t> uses;
    std::map<QString, std::pair<size_t, size_t>> spans;
    std::map<QString, int32_t> names;
    std::vector<std::pair<QString, size_t>> open;  // id and first element of each open element
    std::vector<QString> named;                    // the names uses refer to, by number
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            int32_t target = -1;
            if (xml.name() == QLatin1String("use")) {
                QString href =
                    xml.attributes()
                        .value(QLatin1String("http://www.w3.org/1999/xlink"), QLatin1String("href"))
                        .toString();
                if (href.isEmpty()) href = xml.attributes().value(QLatin1String("href")).toString();
                if (href.startsWith(QLatin1Char('#'))) {
                    const QString id = href.mid(1);
                    const auto [at, added] = names.emplace(id, static_cast<int32_t>(named.size()));
                    if (added) named.push_back(id);
                    target = at->second;
                }
            }
            open.emplace_back(xml.attributes().value(QLatin1String("id")).toString(), uses.size());
            uses.push_back(target);
        } else if (token == QXmlStreamReader::EndElement && !open.empty()) {
            if (!open.back().first.isEmpty())
                spans.emplace(open.back().first, std::pair{open.back().second, uses.size()});
            open.pop_back();
        }
    }
    if (xml.hasError()) {
        error =
            "\"" + path + "\" is not a whole SVG drawing: " + xml.errorString().toStdString() + ".";
        return false;
    }
    // What each named element paints, its references followed; a reference to itself paints
    // nothing more, as Qt SVG leaves such a loop out.
    constexpr int kDeepest = 256;
    std::vector<uint64_t> cost(named.size(), 0);
    std::vector<int8_t> state(named.size(), 0);  // 0 not counted, 1 being counted, 2 counted
    bool tooDeep = false;
    std::function<uint64_t(size_t, size_t, int)> range = [&](size_t from, size_t to, int depth) {
        uint64_t n = 0;
        for (size_t i = from; i < to && n <= most; ++i) {
            n += 1;
            const int32_t target = uses[i];
            if (target < 0) continue;
            const size_t t = static_cast<size_t>(target);
            if (state[t] == 0) {
                const auto span = spans.find(named[t]);
                state[t] = 1;
                if (depth >= kDeepest) {
                    tooDeep = true;
                    cost[t] = most + 1;
                } else if (span != spans.end()) {
                    cost[t] = range(span->second.first, span->second.second, depth + 1);
                }
                state[t] = 2;
            }
            if (state[t] == 2) n += cost[t];
        }
        return std::min<uint64_t>(n, most + 1);
    };
    painted = range(0, uses.size(), 0);
    if (tooDeep) painted = most + 1;
    return true;
}

}  // namespace

std::unique_ptr<CadDrawingData> ReadSvgDrawing(const std::string& path, std::string& error) {
    if (!IsReadableDrawingFile(path, kLargestFile, error)) return nullptr;
    // A drawing of references to references (a few lines that paint a shape 10^8 times) would
    // keep Qt SVG busy without end: the painting is counted and bounded before it is rendered.
    uint64_t painted = 0;
    if (!CountPaintedElements(path, kMostPainted, painted, error)) return nullptr;
    if (painted > kMostPainted) {
        error = "\"" + path + "\" paints more than " + std::to_string(kMostPainted) +
                " shapes once its references (<use>) are followed: it cannot be imported. "
                "Save it from its drawing program with the references turned into shapes of "
                "their own, or import a simpler drawing.";
        return nullptr;
    }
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
