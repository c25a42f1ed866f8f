#include "interchange/legacydxfreader.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/cadimport/cadgeometry.h"
#include "platform/cadimport/dxftext.h"

namespace legacyreader {

constexpr uintmax_t kLargestDxf = uintmax_t{512} << 20;
constexpr double kDegree = 3.14159265358979323846 / 180;

std::string_view TrimBlanks(std::string_view s) {
    size_t first = 0, last = s.size();
    while (first < last && (s[first] == ' ' || s[first] == '\t')) ++first;
    while (last > first && (s[last - 1] == ' ' || s[last - 1] == '\t')) --last;
    return s.substr(first, last - first);
}

double Number(std::string_view s) {
    double v = 0;
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    std::from_chars(s.data(), s.data() + s.size(), v);
    return std::isfinite(v) ? v : 0;
}

int Integer(std::string_view s) {
    int v = 0;
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return static_cast<int>(Number(s));
    return v;
}

bool EndsWithEof(const std::string& text) {
    size_t end = text.find_last_not_of(" \t\r\n\x1a");
    if (end == std::string::npos) return false;
    const size_t start = text.find_last_of("\r\n", end);
    const std::string_view last = TrimBlanks(
        std::string_view(text).substr(start == std::string::npos ? 0 : start + 1,
                                      end - (start == std::string::npos ? 0 : start + 1) + 1));
    return last == "EOF";
}

// The groups of one entity (or table entry) as read: code and value, views into the file.
using Groups = std::vector<std::pair<int, std::string_view>>;

using Vertex = BulgeVertex;

class Reader {
  public:
    Reader(CadDrawingData& data, bool headerOnly) : data_(data), headerOnly_(headerOnly) {}

    // Reads the file's pairs of lines, up to the blocks or the entities when only the header is
    // asked for.
    void Run(std::string_view text) {
        size_t at = 0;
        const auto nextLine = [&text, &at](std::string_view& line) {
            if (at >= text.size()) return false;
            size_t end = at;
            while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
            line = TrimBlanks(text.substr(at, end - at));
            at = end;
            if (at < text.size() && text[at] == '\r') ++at;
            if (at < text.size() && text[at] == '\n') ++at;
            return true;
        };
        std::string_view codeLine, value;
        while (nextLine(codeLine) && nextLine(value)) {
            const int code = Integer(codeLine);
            if (code == 0) {
                EndEntity();
                if (stop_) return;
                type_ = value;
                groups_.clear();
                continue;
            }
            groups_.emplace_back(code, value);
        }
        EndEntity();
        EndPolyline();
    }

    // The first number beyond what a drawing's coordinates hold, with its entity; empty when
    // there was none.
    const std::string& BadNumber() const { return badNumber_; }

  private:
    // A value as a number; one beyond the range of a coordinate is noted.
    double Num(std::string_view value) {
        std::string_view digits = value;
        if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
        double v = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
        const bool beyond = ec == std::errc::result_out_of_range || std::fabs(v) > 1e30;
        if (beyond && badNumber_.empty())
            badNumber_ = "\"" + std::string(value) + "\" in its " + std::string(entity_);
        return beyond || !std::isfinite(v) ? 0 : v;
    }

    void EndEntity() {
        const std::string_view type = type_;
        entity_ = type;
        type_ = {};
        if (type.empty()) return;
        if (type == "SECTION") {
            EndPolyline();
            // The section's name, then (in the header) its variables, all before the next 0.
            section_ = !groups_.empty() && groups_.front().first == 2 ? groups_.front().second
                                                                      : std::string_view();
            if (section_ == "HEADER") Header();
            if (headerOnly_ && (section_ == "BLOCKS" || section_ == "ENTITIES")) stop_ = true;
            return;
        }
        if (type == "ENDSEC") {
            EndPolyline();
            section_ = {};
            return;
        }
        if (section_ == "TABLES") {
            if (type == "LAYER") Layer();
            return;
        }
        if (section_ == "BLOCKS") {
            if (type == "BLOCK") {
                for (const auto& [code, value] : groups_)
                    if (code == 2) {
                        if (!value.empty() && value.front() != '*') ++data_.BlockCount;
                        break;
                    }
            }
            return;
        }
        if (section_ == "ENTITIES") Entity(type);
    }

    // The header's variables, each a group 9 followed by its values.
    void Header() {
        std::string_view variable;
        for (const auto& [code, value] : groups_) {
            if (code == 9) {
                variable = value;
                continue;
            }
            if (variable == "$EXTMIN" || variable == "$EXTMAX") {
                double* point = variable == "$EXTMIN" ? data_.ExtMin : data_.ExtMax;
                if (code == 10) point[0] = Num(value);
                if (code == 20) point[1] = Num(value);
                if (code == 10 || code == 20) data_.HasHeaderExtents = true;
            } else if (variable == "$INSUNITS" && code == 70) {
                data_.Units = Integer(value);
            } else if (variable == "$DWGCODEPAGE" && code == 3) {
                text_ = DxfTextDecoder(std::string(value));
                layerNames_.clear();
            }
        }
    }

    void Layer() {
        CadLayerInfo layer;
        bool named = false;
        for (const auto& [code, value] : groups_) {
            if (code == 2) {
                layer.Name = LayerNamed(value);
                named = true;
            } else if (code == 62) {
                layer.Off = Integer(value) < 0;
            } else if (code == 70) {
                layer.Off = layer.Off || (Integer(value) & 1) != 0;
            }
        }
        if (named) data_.Layers.push_back(std::move(layer));
    }

    const std::string& LayerNamed(std::string_view raw) {
        const std::string key(raw);
        const auto known = layerNames_.find(key);
        if (known != layerNames_.end()) return known->second;
        return layerNames_.emplace(key, text_.Name(raw)).first->second;
    }

    void Count(std::string_view name) {
        for (auto& [kind, n] : data_.EntityNames)
            if (kind == name) {
                ++n;
                return;
            }
        data_.EntityNames.emplace_back(std::string(name), 1);
    }

    // The values shared by the entities: layer, paper, plane.
    struct Common {
        std::string layer = "0";
        bool paper = false;
        double n[3] = {0, 0, 1};
    };
    Common CommonOf() {
        Common c;
        for (const auto& [code, value] : groups_) {
            if (code == 8) c.layer = LayerNamed(value);
            if (code == 67) c.paper = Integer(value) == 1;
            if (code == 210) c.n[0] = Num(value);
            if (code == 220) c.n[1] = Num(value);
            if (code == 230) c.n[2] = Num(value);
        }
        return c;
    }

    static CadPoint Pt(double x, double y, double z) {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    void Keep(CadEntity e, const Common& c, const ObjectAxes& axes) {
        if (c.paper) return;  // the paper's entities are not the model's
        e.LayerName = c.layer;
        if (ObjectToWorld(e, axes)) data_.Layouts[0].push_back(std::move(e));
    }

    void Entity(std::string_view type) {
        if (type == "VERTEX") return AddVertex();
        if (type == "SEQEND") return EndPolyline();
        EndPolyline();
        Count(type == "LWPOLYLINE" ? std::string_view("POLYLINE") : type);
        if (type == "LINE" || type == "3DLINE") return Line(type == "3DLINE");
        if (type == "CIRCLE" || type == "ARC") return RoundCurve(type == "ARC");
        if (type == "TEXT") return Text();
        if (type == "POLYLINE") return StartPolyline();
        if (type == "LWPOLYLINE") return LightPolyline();
    }

    void Line(bool old3D) {
        const Common c = CommonOf();
        double v[6] = {0, 0, 0, 0, 0, 0};
        bool z1 = false, z2 = false;
        for (const auto& [code, value] : groups_) {
            switch (code) {
                case 10:
                    v[0] = Num(value);
                    break;
                case 20:
                    v[1] = Num(value);
                    break;
                case 30:
                    v[2] = Num(value);
                    z1 = true;
                    break;
                case 11:
                    v[3] = Num(value);
                    break;
                case 21:
                    v[4] = Num(value);
                    break;
                case 31:
                    v[5] = Num(value);
                    z2 = true;
                    break;
                case 38:
                    if (!z1) v[2] = Num(value);
                    break;
                case 39:
                    if (!z2) v[5] = Num(value);
                    break;
                default:
                    break;
            }
        }
        CadEntity e;
        e.Kind = kCadKindLine;
        e.Flags = old3D ? kOld3DLine : 0;
        e.Point1 = Pt(v[0], v[1], v[2]);
        e.Point2 = Pt(v[3], v[4], v[5]);
        e.Points = {e.Point1, e.Point2};
        e.PointCount = 2;
        Keep(std::move(e), c, ObjectAxes());  // a line lies in the world
    }

    void RoundCurve(bool arc) {
        const Common c = CommonOf();
        double cx = 0, cy = 0, cz = 0, r = 0, a1 = 0, a2 = 360;
        for (const auto& [code, value] : groups_) {
            if (code == 10) cx = Num(value);
            if (code == 20) cy = Num(value);
            if (code == 30) cz = Num(value);
            if (code == 40) r = Num(value);
            if (arc && code == 50) a1 = Num(value);
            if (arc && code == 51) a2 = Num(value);
        }
        CadEntity e;
        e.Kind = arc ? kCadKindArc : kCadKindCircle;
        e.Point1 = Pt(cx, cy, cz);
        a1 = AngleWithinTurn(a1, 360);
        a2 = AngleWithinTurn(a2, 360);
        e.CurveRadius = static_cast<float>(r);
        e.StartAngle = static_cast<float>(a1);
        e.EndAngle = static_cast<float>(a2);
        e.Point3 = Pt(cx + r * std::cos(a1 * kDegree), cy + r * std::sin(a1 * kDegree), cz);
        e.Point4 = Pt(cx + r * std::cos(a2 * kDegree), cy + r * std::sin(a2 * kDegree), cz);
        Keep(std::move(e), c, ObjectAxes::Of(c.n[0], c.n[1], c.n[2]));
    }

    void Text() {
        const Common c = CommonOf();
        double p[6] = {0, 0, 0, 0, 0, 0};
        double height = 0, angle = 0;
        int h = 0, v = 0;
        bool alignX = false, alignY = false;
        std::string_view raw;
        for (const auto& [code, value] : groups_) {
            if (code >= 10 && code <= 11) p[(code - 10) * 3] = Num(value);
            if (code >= 20 && code <= 21) p[(code - 20) * 3 + 1] = Num(value);
            alignX = alignX || code == 11;
            alignY = alignY || code == 21;
            if (code >= 30 && code <= 31) p[(code - 30) * 3 + 2] = Num(value);
            if (code == 40) height = Num(value);
            if (code == 50) angle = Num(value);
            if (code == 72) h = Integer(value);
            if (code == 73) v = Integer(value);
            if (code == 1) raw = value;
        }
        CadEntity e;
        e.Kind = kCadKindText;
        e.Point1 = Pt(p[0], p[1], p[2]);
        e.CurveRadius = static_cast<float>(height);
        e.Angle = static_cast<float>(AngleWithinTurn(angle, 360));
        e.Text = text_.Text(raw);
        // As the CAD import's reader: a text without an alignment point (a plain left-aligned
        // one) is placed by its first point.
        if (alignX && alignY) {
            e.Point2 = Pt(p[3], p[4], p[5]);
            e.Flags = static_cast<uint8_t>((h != 0 ? h : v) & 7);
            if (h == 0 && v != 0) e.Flags = 1;
        } else {
            e.Point2 = e.Point1;
        }
        Keep(std::move(e), c, ObjectAxes::Of(c.n[0], c.n[1], c.n[2]));
    }

    void StartPolyline() {
        polyline_ = CommonOf();
        int flags = 0;
        polyElevation_ = 0;
        for (const auto& [code, value] : groups_) {
            if (code == 70) flags = Integer(value);
            if (code == 30) polyElevation_ = Num(value);
        }
        polyClosed_ = (flags & 1) != 0;
        polyAxes_ = (flags & (8 | 16 | 64)) != 0
                        ? ObjectAxes()
                        : ObjectAxes::Of(polyline_.n[0], polyline_.n[1], polyline_.n[2]);
        vertices_.clear();
        inPolyline_ = true;
    }

    void AddVertex() {
        if (!inPolyline_) return;
        Vertex v{0, 0, 0, 0};
        bool z = false;
        for (const auto& [code, value] : groups_) {
            if (code == 10) v.x = Num(value);
            if (code == 20) v.y = Num(value);
            if (code == 30) {
                v.z = Num(value);
                z = true;
            }
            if (code == 42) v.bulge = Num(value);
            if (code == 70 && (Integer(value) & 16) != 0) return;  // a spline's frame point
        }
        if (!z) v.z = polyElevation_;
        vertices_.push_back(v);
    }

    void LightPolyline() {
        const Common c = CommonOf();
        int flags = 0;
        double elevation = 0;
        vertices_.clear();
        for (const auto& [code, value] : groups_) {
            if (code == 70) flags = Integer(value);
            if (code == 38) elevation = Num(value);
            if (code == 10) vertices_.push_back({Num(value), 0, 0, 0});
            if (code == 20 && !vertices_.empty()) vertices_.back().y = Num(value);
            if (code == 42 && !vertices_.empty()) vertices_.back().bulge = Num(value);
        }
        for (Vertex& v : vertices_) v.z = elevation;
        polyClosed_ = (flags & 1) != 0;
        AddPolyline(c, ObjectAxes::Of(c.n[0], c.n[1], c.n[2]));
    }

    void EndPolyline() {
        if (!inPolyline_) return;
        inPolyline_ = false;
        AddPolyline(polyline_, polyAxes_);
    }

    // The polyline of the vertices read, its bulges as arcs of points, a closed one back to its
    // first point; one without points is left out.
    void AddPolyline(const Common& c, const ObjectAxes& axes) {
        if (vertices_.empty()) return;
        std::vector<CadPoint> points = BulgedPolylinePoints(
            vertices_, polyClosed_, [&](double x, double y, double z) { return Pt(x, y, z); });
        CadEntity e;
        e.Kind = kCadKindPolyline;
        SetPoints(e, std::move(points));
        vertices_.clear();
        Keep(std::move(e), c, axes);
    }

    CadDrawingData& data_;
    bool headerOnly_;
    bool stop_ = false;
    std::string_view section_, type_, entity_;
    std::string badNumber_;
    Groups groups_;
    DxfTextDecoder text_;
    std::map<std::string, std::string> layerNames_;
    Common polyline_;
    ObjectAxes polyAxes_;
    double polyElevation_ = 0;
    bool polyClosed_ = false;
    bool inPolyline_ = false;
    std::vector<Vertex> vertices_;
};

}  // namespace legacyreader

std::unique_ptr<CadDrawingData> ReadLegacyDxf(const std::string& path, std::string& error,
                                              bool headerOnly) {
    if (!IsReadableDrawingFile(path, legacyreader::kLargestDxf, error)) return nullptr;
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    std::ifstream file(path, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    if (ec || !file || !file.read(text.data(), static_cast<std::streamsize>(size))) {
        error = "\"" + path + "\" could not be read.";
        return nullptr;
    }
    if (text.rfind("AutoCAD Binary DXF", 0) == 0) {
        error = "\"" + path + "\" is a binary DXF file; save it as a text (ASCII) DXF file.";
        return nullptr;
    }
    if (!legacyreader::EndsWithEof(text)) {
        error = "\"" + path + "\" is not a whole DXF file: it ends before its EOF group.";
        return nullptr;
    }
    auto data = std::make_unique<CadDrawingData>();
    data->LayoutNames = {"Model"};
    data->Layouts.emplace_back();
    legacyreader::Reader reader(*data, headerOnly);
    reader.Run(text);
    if (!reader.BadNumber().empty()) {
        error = "\"" + path + "\" is damaged: it gives the number " + reader.BadNumber() +
                ", beyond what a drawing holds.";
        return nullptr;
    }
    return data;
}
