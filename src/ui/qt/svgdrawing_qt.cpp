#include "ui/qt/svgdrawing_qt.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QMessageLogContext>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringConverter>
#include <QStringDecoder>
#include <QSvgRenderer>
#include <QTextItem>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtGlobal>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "model/sheets_drawing.h"

namespace {

// What the reader takes, so that any file answers within seconds and well under 1 GB: a file
// of at most 16 MB, at most 250,000 elements painted once the references (<use>) are followed,
// nested at most 256 deep (references included), 250,000 characters of text, a megabyte of
// characters added by the file's own entities (<!ENTITY>), and at most 250,000 outlines and
// texts of 2,000,000 points once the curves are drawn as lines.
constexpr uintmax_t kLargestSvgFile = uintmax_t{16} << 20;
constexpr uint64_t kMostPainted = 250000;
constexpr int kDeepestSvgNesting = 256;
constexpr uint64_t kMostSvgText = 250000;
constexpr uint64_t kMostEntityCharacters = uint64_t{1} << 20;
constexpr size_t kMostSvgShapes = 250000;
constexpr uint64_t kMostStyleSheet = uint64_t{1} << 20;
// The XML reader checks each attribute of an element against those before it: a tag of a
// million attributes would keep it busy for hours.
constexpr size_t kMostAttributes = 1000;
constexpr size_t kMostSvgPoints = 2000000;

// The attributes whose numbers become coordinates and sizes.
constexpr const char* kGeometryAttributes[] = {
    "x",      "y",         "x1",      "y1",        "x2",    "y2",     "cx",
    "cy",     "r",         "rx",      "ry",        "width", "height", "d",
    "points", "transform", "viewBox", "font-size", "dx",    "dy",     "stroke-width"};

uint32_t ColourOf(const QColor& c) {
    return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
           (static_cast<uint32_t>(c.blue()) << 16);
}

// Whether a float holds the value (a number no larger than the largest float).
bool FitsFloat(double v) {
    return std::fabs(v) <= FLT_MAX;
}

// The first number of the text that a float cannot hold (infinite when even a double cannot),
// or none. "nan", "inf" and "infinity" are numbers too, where no letter comes before them. A
// number too small for a double is as good as 0.
std::optional<double> NumberPastFloat(QStringView text) {
    const QByteArray latin = text.toLatin1();
    const char* p = latin.constData();
    const char* const start = p;
    const char* const end = p + latin.size();
    const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    while (p < end) {
        const bool word =
            (*p == 'n' || *p == 'N' || *p == 'i' || *p == 'I') && (p == start || !letter(p[-1]));
        if (!std::isdigit(static_cast<unsigned char>(*p)) && *p != '.' && *p != '-' && !word) {
            ++p;
            continue;
        }
        double v = 0;
        const auto [next, failure] = std::from_chars(p, end, v);
        if (next == p) {
            ++p;
            continue;
        }
        if (failure == std::errc::result_out_of_range) {
            const std::string_view number(p, static_cast<size_t>(next - p));
            if (number.find("e-") != std::string_view::npos ||
                number.find("E-") != std::string_view::npos) {
                p = next;
                continue;
            }
            v = *p == '-' ? -HUGE_VAL : HUGE_VAL;
        }
        if (!FitsFloat(v)) return v;
        p = next;
    }
    return std::nullopt;
}

// A paint engine that keeps the outline of everything painted, as CAD entities. It stops at
// the first shape whose numbers a float cannot hold (saying which, in `refusal`) and when the
// shapes or their points pass the reader's bounds.
class RecordingEngine : public QPaintEngine {
  public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    std::vector<CadEntity> entities;
    std::string refusal;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & DirtyTransform) transform_ = state.transform();
        if (state.state() & DirtyPen) pen_ = state.pen();
        if (state.state() & DirtyBrush) brush_ = state.brush();
        if (state.state() & DirtyFont) font_ = state.font();
    }
    // The path's subpaths, as QPainterPath::toSubpathPolygons gives them, one curve at a time
    // so that a path of many curves stops at the bound on points.
    void drawPath(const QPainterPath& path) override {
        if (!refusal.empty() || !Painted()) return;
        StartShape();
        QPolygonF polygon;
        const int count = path.elementCount();
        for (int i = 0; i < count && refusal.empty(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            if (e.isMoveTo()) {
                Add(polygon);
                polygon.clear();
                polygon << transform_.map(QPointF(e));
            } else if (e.isLineTo()) {
                polygon << transform_.map(QPointF(e));
            } else if (e.isCurveTo() && i > 0 && i + 2 < count) {
                QPainterPath curve(QPointF(path.elementAt(i - 1)));
                curve.cubicTo(QPointF(e), QPointF(path.elementAt(i + 1)),
                              QPointF(path.elementAt(i + 2)));
                const QList<QPolygonF> flat = curve.toSubpathPolygons(transform_);
                if (!flat.isEmpty()) polygon += flat.front().mid(1);
                i += 2;
            }
            if (points_ + static_cast<size_t>(polygon.size()) > kMostSvgPoints) Stop(true);
        }
        Add(polygon);
        EndShape();
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        if (!refusal.empty() || !Painted()) return;
        QPolygonF polygon;
        for (int i = 0; i < count; ++i) polygon << transform_.map(points[i]);
        if (mode != PolylineMode && count > 2) polygon << polygon.front();
        StartShape();
        Add(polygon);
        EndShape();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        if (!refusal.empty()) return;
        const QString text = item.text().trimmed();
        if (text.isEmpty()) return;
        const QPointF at = transform_.map(p);
        const double size = item.font().pixelSize() > 0 ? item.font().pixelSize()
                                                        : item.font().pointSizeF() * 96.0 / 72.0;
        const double height = size * std::sqrt(std::fabs(transform_.determinant()));
        const double angle = -std::atan2(transform_.m12(), transform_.m11()) * 180 / M_PI;
        if (!Holds({at.x(), at.y(), height, angle}) || !Room(1)) return;
        CadEntity e = Begin(kCadKindText);
        e.Point1 = e.Point2 = {static_cast<float>(at.x()), static_cast<float>(-at.y()), 0};
        e.CurveRadius = static_cast<float>(height);
        e.Angle = static_cast<float>(angle);
        e.Text = text.toStdString();
        e.FontName = item.font().family().toStdString();
        entities.push_back(std::move(e));
    }

  private:
    bool Painted() const { return pen_.style() != Qt::NoPen || brush_.style() != Qt::NoBrush; }
    CadEntity Begin(int16_t kind) const {
        CadEntity e;
        e.Kind = kind;
        e.LayerName = "0";
        const bool pen = pen_.style() != Qt::NoPen;
        e.Color = ColourOf(pen ? pen_.color() : brush_.color());
        e.LineWeight = pen ? static_cast<float>(pen_.widthF() * 25.4 / 96.0) : 0.0f;
        return e;
    }
    // The refusal of a drawing past the bound on points (or on shapes).
    void Stop(bool points) {
        if (!refusal.empty()) return;
        refusal =
            "holds more than " +
            (points ? std::to_string(kMostSvgPoints) + " points once its curves are drawn as lines"
                    : std::to_string(kMostSvgShapes) + " shapes (outlines and texts)") +
            ": it cannot be imported. Import a simpler drawing, or save the part you need "
            "(a floor, the stage area) as a drawing of its own.";
    }
    // Whether there is room for a shape of `points` points.
    bool Room(size_t points) {
        if (entities.size() >= kMostSvgShapes) Stop(false);
        if (points_ + points > kMostSvgPoints) Stop(true);
        if (!refusal.empty()) return false;
        points_ += points;
        return true;
    }
    // Whether a float holds each number of the next shape; otherwise the refusal names it.
    bool Holds(std::initializer_list<double> values) {
        for (const double v : values) {
            if (FitsFloat(v)) continue;
            refusal = "was not imported. " +
                      GeometryNumberRefusal(
                          "Shape " + std::to_string(entities.size() + 1) + " of the drawing", v) +
                      " Correct the drawing in the program that made it and import it again.";
            return false;
        }
        return true;
    }
    // Qt SVG paints a filled and outlined shape twice: its fill without a pen, then its outline
    // (without a brush, but for a polyline's). The outline takes the place of the fill's copy (a
    // filled polyline's fill closes it; its outline does not), so that the shape comes once, in the
    // outline's colour.
    void StartShape() {
        shapeFrom_ = entities.size();
        outlining_ = pen_.style() != Qt::NoPen && fillNext_ < fillTo_;
    }
    void EndShape() {
        fillNext_ = pen_.style() == Qt::NoPen ? shapeFrom_ : 0;
        fillTo_ = pen_.style() == Qt::NoPen ? entities.size() : 0;
        outlining_ = false;
    }
    bool OutlinesTheFill(const std::vector<CadPoint>& points) {
        if (!outlining_ || fillNext_ >= fillTo_) return outlining_ = false;
        CadEntity& fill = entities[fillNext_];
        const bool same = fill.Points == points ||
                          (fill.Points.size() == points.size() + 1 &&
                           std::equal(points.begin(), points.end(), fill.Points.begin()) &&
                           fill.Points.back() == points.front());
        if (!same) return outlining_ = false;
        const CadEntity outline = Begin(kCadKindPolyline);
        fill.Color = outline.Color;
        fill.LineWeight = outline.LineWeight;
        if (fill.Points.size() != points.size()) {
            fill.Points = points;
            fill.PointCount = static_cast<int32_t>(points.size());
            fill.CurvePointCount = static_cast<int16_t>(std::min<int32_t>(fill.PointCount, 32767));
            fill.Point2 = points.back();
        }
        ++fillNext_;
        return true;
    }
    void Add(const QPolygonF& polygon) {
        if (polygon.size() < 2 || !refusal.empty()) return;
        for (const QPointF& p : polygon)
            if (!Holds({p.x(), p.y()})) return;
        std::vector<CadPoint> points;
        points.reserve(static_cast<size_t>(polygon.size()));
        for (const QPointF& p : polygon)
            points.push_back({static_cast<float>(p.x()), static_cast<float>(-p.y()), 0});
        if (OutlinesTheFill(points)) return;
        if (!Room(points.size())) return;
        CadEntity e = Begin(kCadKindPolyline);
        e.Points = std::move(points);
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
    size_t points_ = 0;
    // The entities of the last fill, the next of them an outline may take the place of.
    size_t shapeFrom_ = 0, fillNext_ = 0, fillTo_ = 0;
    bool outlining_ = false;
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

// The device's size for a side of the view box: whole units, at least 1 and at most ten million.
int DeviceSide(double side) {
    if (!std::isfinite(side)) return 1;
    return static_cast<int>(std::clamp(std::ceil(side), 1.0, 1.0e7));
}

// The file's bytes, read once: a regular file of at most `largest` bytes, opened without waiting
// (a pipe put in its place after IsReadableDrawingFile looked answers at once).
bool ReadSvgBytes(const std::string& path, uintmax_t largest, QByteArray& bytes,
                  std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    bool whole = fd >= 0;
    struct stat st {};
    whole = whole && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0 &&
            static_cast<uintmax_t>(st.st_size) <= largest;
    if (whole) {
        bytes.resize(static_cast<qsizetype>(st.st_size));
        qsizetype got = 0;
        while (whole && got < bytes.size()) {
            const ssize_t n =
                ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
            if (n < 0 && errno == EINTR) continue;
            whole = n > 0;
            if (whole) got += n;
        }
    }
    if (fd >= 0) ::close(fd);
    if (!whole)
        error = "\"" + path +
                "\" could not be read whole: it changed while it was read, or is no longer a "
                "file. Import it again when nothing else writes to it.";
    return whole;
}

// Whether a tag of the file holds more than `most` attributes, counted on the bytes before the
// XML reader sees them: the signs "=" outside quotes between "<" and ">", comments, character
// data sections, processing instructions and the document type left out.
bool TagOfTooManyAttributes(const QByteArray& bytes, size_t most) {
    const char* p = bytes.constData();
    const char* const end = p + bytes.size();
    const auto skipPast = [&](const char* from, std::string_view mark) {
        const std::string_view rest(from, static_cast<size_t>(end - from));
        const size_t at = rest.find(mark);
        return at == std::string_view::npos ? end : from + at + mark.size();
    };
    const auto startsWith = [&](const char* at, std::string_view text) {
        return static_cast<size_t>(end - at) >= text.size() &&
               std::string_view(at, text.size()) == text;
    };
    while (p < end) {
        p = static_cast<const char*>(std::memchr(p, '<', static_cast<size_t>(end - p)));
        if (p == nullptr) return false;
        if (startsWith(p, "<!--")) {
            p = skipPast(p + 4, "-->");
        } else if (startsWith(p, "<![CDATA[")) {
            p = skipPast(p + 9, "]]>");
        } else if (startsWith(p, "<?")) {
            p = skipPast(p + 2, "?>");
        } else if (startsWith(p, "<!")) {
            // The document type, its internal subset (declarations in brackets) included.
            const char* close = skipPast(p + 2, ">");
            const char* bracket =
                static_cast<const char*>(std::memchr(p, '[', static_cast<size_t>(close - p)));
            p = bracket != nullptr ? skipPast(bracket, "]") : close;
        } else {
            size_t signs = 0;
            char quote = 0;
            for (++p; p < end && (quote != 0 || *p != '>'); ++p) {
                if (quote != 0) {
                    if (*p == quote) quote = 0;
                } else if (*p == '"' || *p == '\'') {
                    quote = *p;
                } else if (*p == '=' && ++signs > most) {
                    return true;
                }
            }
        }
    }
    return false;
}

// The characters the document's own entities (<!ENTITY>) add once they are expanded, at most
// `most` + 1: each reference in the document at the length of its entity's expansion. The
// entities of other files (SYSTEM) are never read and add nothing.
uint64_t EntityCharacters(const QXmlStreamEntityDeclarations& declared, const QString& document,
                          uint64_t most) {
    std::map<QString, QString> values;
    for (const QXmlStreamEntityDeclaration& d : declared)
        if (d.systemId().isEmpty()) values[d.name().toString()] = d.value().toString();
    std::map<QString, uint64_t> lengths;
    std::set<QString> expanding;
    // The name of the reference at `at` (an "&" not starting a character reference), or none.
    const auto referenceAt = [](const QString& text, qsizetype at) -> std::optional<QString> {
        if (at + 1 >= text.size() || text[at + 1] == QLatin1Char('#')) return std::nullopt;
        const qsizetype semicolon = text.indexOf(QLatin1Char(';'), at + 1);
        if (semicolon < 0 || semicolon - at > 256) return std::nullopt;
        return text.mid(at + 1, semicolon - at - 1);
    };
    std::function<uint64_t(const QString&, int)> expanded = [&](const QString& name, int depth) {
        const auto known = lengths.find(name);
        if (known != lengths.end()) return known->second;
        const auto value = values.find(name);
        if (value == values.end()) return uint64_t{0};
        // A loop of entities, or one too deep to follow, expands without end.
        if (depth > 64 || !expanding.insert(name).second) return most + 1;
        uint64_t n = 0;
        const QString& text = value->second;
        for (qsizetype i = 0; i < text.size() && n <= most; ++i) {
            const std::optional<QString> inner =
                text[i] == QLatin1Char('&') ? referenceAt(text, i) : std::nullopt;
            if (!inner) {
                n += 1;
                continue;
            }
            n += expanded(*inner, depth + 1);
            i += inner->size() + 1;
        }
        expanding.erase(name);
        n = std::min(n, most + 1);
        lengths[name] = n;
        return n;
    };
    uint64_t total = 0;
    for (qsizetype at = document.indexOf(QLatin1Char('&')); at >= 0 && total <= most;
         at = document.indexOf(QLatin1Char('&'), at + 1)) {
        if (const std::optional<QString> name = referenceAt(document, at))
            total += expanded(*name, 0);
    }
    return std::min(total, most + 1);
}

// The document as Qt SVG is given it, or why it cannot be imported. The file is read as XML:
// it must be whole, its root an <svg>; the characters its own entities add, its elements, their
// nesting and its text are bounded. The copy handed on has the entities expanded and no DTD,
// and leaves out the pictures (<image>, which the CAD import does not read), so that Qt SVG
// never opens another file: a picture's link can name a pipe or a device.
struct SvgDocument {
    QByteArray clean;
    std::string refusal;
};

SvgDocument CheckSvgDocument(const QByteArray& bytes) {
    SvgDocument doc;
    QXmlStreamReader xml(bytes);
    QXmlStreamWriter out(&doc.clean);
    // Elements in document order, each with its depth (the root 1) and the element its <use>
    // names (-1: none), and the range of elements each id'd element spans.
    std::vector<int32_t> uses;
    std::vector<int32_t> levels;
    std::map<QString, std::pair<size_t, size_t>> spans;
    std::map<QString, int32_t> names;
    struct Open {
        QString id;
        size_t first;
        bool text;
        bool style;
    };
    std::vector<Open> open;
    std::vector<QString> named;  // the names uses refer to, by number
    int textOpen = 0;
    uint64_t textCharacters = 0;
    int styleOpen = 0;
    uint64_t styleCharacters = 0;
    QString encoding;
    bool rooted = false;
    while (!xml.atEnd() && doc.refusal.empty()) {
        switch (xml.readNext()) {
            case QXmlStreamReader::StartDocument:
                encoding = xml.documentEncoding().toString();
                break;
            case QXmlStreamReader::DTD: {
                if (xml.entityDeclarations().isEmpty()) break;
                // The entities are expanded by the reader as it meets them: their cost is
                // counted on the document's text before any is.
                std::optional<QStringConverter::Encoding> code =
                    QStringConverter::encodingForName(encoding.toLatin1().constData());
                if (!code) code = QStringConverter::encodingForData(bytes, u'<');
                QStringDecoder decode(code.value_or(QStringConverter::Utf8));
                const QString document = decode(bytes);
                if (EntityCharacters(xml.entityDeclarations(), document, kMostEntityCharacters) >
                    kMostEntityCharacters)
                    doc.refusal = "declares XML entities (<!ENTITY>) that add more than " +
                                  std::to_string(kMostEntityCharacters) +
                                  " characters once they are expanded: it cannot be imported.";
                break;
            }
            case QXmlStreamReader::StartElement: {
                if (!rooted && xml.name() != QLatin1String("svg")) {
                    doc.refusal = "is not an SVG drawing: its first element is <" +
                                  xml.qualifiedName().toString().toStdString() + ">.";
                    break;
                }
                rooted = true;
                if (open.size() >= static_cast<size_t>(kDeepestSvgNesting)) {
                    doc.refusal = "nests its elements more than " +
                                  std::to_string(kDeepestSvgNesting) +
                                  " deep (groups in groups): it cannot be imported. Save it from "
                                  "its drawing program with fewer levels of groups.";
                    break;
                }
                if (uses.size() >= kMostPainted) {
                    doc.refusal = "holds more than " + std::to_string(kMostPainted) +
                                  " elements: it cannot be imported. Import a simpler drawing, "
                                  "or save the part you need as a drawing of its own.";
                    break;
                }
                if (xml.name() == QLatin1String("image")) {
                    xml.skipCurrentElement();
                    break;
                }
                const QXmlStreamAttributes attributes = xml.attributes();
                for (const QXmlStreamAttribute& a : attributes) {
                    if (std::none_of(std::begin(kGeometryAttributes), std::end(kGeometryAttributes),
                                     [&a](const char* n) { return a.name() == QLatin1String(n); }))
                        continue;
                    const std::optional<double> far = NumberPastFloat(a.value());
                    if (!far) continue;
                    doc.refusal = "was not imported. " +
                                  GeometryNumberRefusal(
                                      "The " + a.name().toString().toStdString() + " of the <" +
                                          xml.name().toString().toStdString() + "> on line " +
                                          std::to_string(xml.lineNumber()),
                                      *far) +
                                  " Correct the drawing in the program that made it and import "
                                  "it again.";
                    break;
                }
                if (!doc.refusal.empty()) break;
                int32_t target = -1;
                if (xml.name() == QLatin1String("use")) {
                    QString href = attributes
                                       .value(QLatin1String("http://www.w3.org/1999/xlink"),
                                              QLatin1String("href"))
                                       .toString();
                    if (href.isEmpty()) href = attributes.value(QLatin1String("href")).toString();
                    if (href.startsWith(QLatin1Char('#'))) {
                        const QString id = href.mid(1);
                        const auto [at, added] =
                            names.emplace(id, static_cast<int32_t>(named.size()));
                        if (added) named.push_back(id);
                        target = at->second;
                    }
                }
                const bool text =
                    xml.name() == QLatin1String("text") || xml.name() == QLatin1String("textArea");
                const bool style = xml.name() == QLatin1String("style");
                textOpen += text;
                styleOpen += style;
                open.push_back(
                    {attributes.value(QLatin1String("id")).toString(), uses.size(), text, style});
                uses.push_back(target);
                levels.push_back(static_cast<int32_t>(open.size()));
                // The names as the file writes them, its namespace declarations among the
                // attributes.
                out.writeStartElement(xml.qualifiedName().toString());
                for (const QXmlStreamNamespaceDeclaration& ns : xml.namespaceDeclarations())
                    out.writeAttribute(ns.prefix().isEmpty()
                                           ? QStringLiteral("xmlns")
                                           : QStringLiteral("xmlns:") + ns.prefix().toString(),
                                       ns.namespaceUri().toString());
                for (const QXmlStreamAttribute& a : attributes)
                    out.writeAttribute(a.qualifiedName().toString(), a.value().toString());
                break;
            }
            case QXmlStreamReader::EndElement:
                if (open.empty()) break;
                if (!open.back().id.isEmpty())
                    spans.emplace(open.back().id, std::pair{open.back().first, uses.size()});
                textOpen -= open.back().text;
                styleOpen -= open.back().style;
                open.pop_back();
                out.writeEndElement();
                break;
            case QXmlStreamReader::Characters:
                if (open.empty()) break;
                if (textOpen > 0 && !xml.isWhitespace()) {
                    textCharacters += static_cast<uint64_t>(xml.text().size());
                    if (textCharacters > kMostSvgText) {
                        doc.refusal = "holds more than " + std::to_string(kMostSvgText) +
                                      " characters of text: it cannot be imported.";
                        break;
                    }
                }
                if (styleOpen > 0) {
                    styleCharacters += static_cast<uint64_t>(xml.text().size());
                    if (styleCharacters > kMostStyleSheet) {
                        doc.refusal = "holds more than " + std::to_string(kMostStyleSheet) +
                                      " characters of style sheets (<style>): it cannot be "
                                      "imported. Save it from its drawing program with the "
                                      "styles set on the shapes themselves.";
                        break;
                    }
                }
                if (xml.isCDATA())
                    out.writeCDATA(xml.text().toString());
                else
                    out.writeCharacters(xml.text().toString());
                break;
            default:  // comments, processing instructions; entities of other files, not read
                break;
        }
    }
    if (!doc.refusal.empty()) return doc;
    if (xml.hasError()) {
        std::string why = xml.errorString().toStdString();
        while (!why.empty() && why.back() == '.') why.pop_back();
        doc.refusal = "is not a whole SVG drawing (" + why + ", line " +
                      std::to_string(xml.lineNumber()) +
                      "): it may have been cut short or damaged, so nothing of it was read.";
        return doc;
    }
    // What each named element paints and how deep it nests, its references followed; a
    // reference to itself adds nothing, as Qt SVG leaves such a loop out.
    struct Reach {
        uint64_t painted = 0;
        int32_t deepest = 0;
    };
    std::vector<Reach> reach(named.size());
    std::vector<int8_t> state(named.size(), 0);  // 0 not counted, 1 being counted, 2 counted
    const uint64_t most = kMostPainted;
    const int32_t deepest = kDeepestSvgNesting;
    std::function<Reach(size_t, size_t, int)> range = [&](size_t from, size_t to, int chain) {
        Reach r;
        const int32_t base = from < to ? levels[from] : 0;
        for (size_t i = from; i < to && r.painted <= most && r.deepest <= deepest; ++i) {
            r.painted += 1;
            int32_t below = levels[i] - base + 1;
            const int32_t target = uses[i];
            if (target >= 0) {
                const size_t t = static_cast<size_t>(target);
                if (state[t] == 0) {
                    const auto span = spans.find(named[t]);
                    state[t] = 1;
                    if (chain >= deepest)
                        reach[t] = {most + 1, deepest + 1};
                    else if (span != spans.end())
                        reach[t] = range(span->second.first, span->second.second, chain + 1);
                    state[t] = 2;
                }
                if (state[t] == 2) {
                    r.painted += reach[t].painted;
                    below += reach[t].deepest;
                }
            }
            r.deepest = std::max(r.deepest, below);
        }
        return Reach{std::min<uint64_t>(r.painted, most + 1), std::min(r.deepest, deepest + 1)};
    };
    const Reach whole = range(0, uses.size(), 0);
    if (whole.deepest > deepest)
        doc.refusal = "nests its elements more than " + std::to_string(deepest) +
                      " deep once its references (<use>) are followed: it cannot be imported. "
                      "Save it from its drawing program with the references turned into shapes "
                      "of their own and fewer levels of groups.";
    else if (whole.painted > most)
        doc.refusal = "paints more than " + std::to_string(most) +
                      " shapes once its references (<use>) are followed: it cannot be imported. "
                      "Save it from its drawing program with the references turned into shapes "
                      "of their own, or import a simpler drawing.";
    return doc;
}

// Qt SVG cuts a path short where its data is damaged or passes 32,767 elements, and says so only
// in a warning of its own ("Invalid path data; path truncated."): while a drawing loads, its
// warnings are watched, so that such a path is not taken as whole. Other messages go on to the
// handler that was in place.
class TruncatedPathWatch {
  public:
    TruncatedPathWatch() {
        watching = this;
        previous_ = qInstallMessageHandler(&TruncatedPathWatch::Note);
    }
    ~TruncatedPathWatch() {
        qInstallMessageHandler(previous_);
        watching = nullptr;
    }
    TruncatedPathWatch(const TruncatedPathWatch&) = delete;
    TruncatedPathWatch& operator=(const TruncatedPathWatch&) = delete;
    bool truncated = false;

  private:
    static void Note(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (watching != nullptr && text.contains(QLatin1String("path truncated"))) {
            watching->truncated = true;
            return;
        }
        if (const QtMessageHandler previous = previous_) previous(type, context, text);
    }
    // The watch of the thread that loads (the drawings load on the window's thread).
    static thread_local TruncatedPathWatch* watching;
    static std::atomic<QtMessageHandler> previous_;
};
thread_local TruncatedPathWatch* TruncatedPathWatch::watching = nullptr;
std::atomic<QtMessageHandler> TruncatedPathWatch::previous_{nullptr};

}  // namespace

std::unique_ptr<CadDrawingData> ReadSvgDrawing(const std::string& path, std::string& error) {
    if (!IsReadableDrawingFile(path, kLargestSvgFile, error)) return nullptr;
    QByteArray bytes;
    if (!ReadSvgBytes(path, kLargestSvgFile, bytes, error)) return nullptr;
    // A drawing of references to references (a few lines that paint a shape 10^8 times), of
    // entities in entities, or of groups nested past what Qt SVG walks, would keep Qt SVG busy
    // without end or overflow its stack: all of it is counted and bounded before it is rendered.
    if (TagOfTooManyAttributes(bytes, kMostAttributes)) {
        error = "\"" + path + "\" has an element of more than " + std::to_string(kMostAttributes) +
                " attributes: it is damaged or was not made as a drawing, and cannot be imported.";
        return nullptr;
    }
    SvgDocument doc = CheckSvgDocument(bytes);
    bytes.clear();
    if (!doc.refusal.empty()) {
        error = "\"" + path + "\" " + doc.refusal;
        return nullptr;
    }
    QSvgRenderer renderer;
    bool truncated = false;
    bool loaded = false;
    {
        TruncatedPathWatch watch;
        loaded = renderer.load(doc.clean) && renderer.isValid();
        truncated = watch.truncated;
    }
    if (!loaded) {
        error = "\"" + path +
                "\" could not be read as an SVG drawing. Save it again from its drawing program "
                "as a plain SVG file, and import that.";
        return nullptr;
    }
    if (truncated) {
        error = "\"" + path +
                "\" has a path whose data is damaged, or too long to read whole (a path holds at "
                "most 32767 points): it cannot be imported. Correct or split the path in the "
                "program that made it, and import the drawing again.";
        return nullptr;
    }
    doc.clean.clear();
    const QRectF box = renderer.viewBoxF();
    RecordingDevice device(DeviceSide(box.width()), DeviceSide(box.height()));
    {
        QPainter painter(&device);
        renderer.render(&painter, box);
    }
    if (!device.engine.refusal.empty()) {
        error = "\"" + path + "\" " + device.engine.refusal;
        return nullptr;
    }
    auto data = std::make_unique<CadDrawingData>();
    data->Layers.push_back({"0", 0, false});
    data->LayoutNames = {"Model"};
    data->Layouts.push_back(std::move(device.engine.entities));
    return data;
}
