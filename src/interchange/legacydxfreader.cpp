#include "interchange/legacydxfreader.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/cadimport/cadgeometry.h"
#include "platform/cadimport/dxfgroups.h"
#include "platform/cadimport/dxftext.h"

namespace legacyreader {

// The largest file read: the reader holds the file's text while it reads, and gets through
// this much in a few seconds.
constexpr uintmax_t kLargestDxf = uintmax_t{128} << 20;
constexpr double kDegree = 3.14159265358979323846 / 180;

std::string_view TrimBlanks(std::string_view s) {
    size_t first = 0, last = s.size();
    while (first < last && (s[first] == ' ' || s[first] == '\t')) ++first;
    while (last > first && (s[last - 1] == ' ' || s[last - 1] == '\t')) --last;
    return s.substr(first, last - first);
}

// The digits of a number as std::from_chars reads them: a '+' before them is dropped, as DXF
// writers may put one there; a sign after it is left, so that "+-5" is no number.
std::string_view Unsigned(std::string_view s) {
    if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    return s;
}

// The whole of `s` as a whole number that an int holds; false for anything else (a blank, a
// fraction, digits followed by other characters).
bool DxfWholeNumber(std::string_view s, int& v) {
    long long whole = 0;
    if (!IsDxfWholeNumber(s, whole) || whole < INT_MIN || whole > INT_MAX) return false;
    v = static_cast<int>(whole);
    return true;
}

// The groups of one entity (or table entry) as read: code and value, views into the file.
using Groups = std::vector<std::pair<int, std::string_view>>;

using Vertex = BulgeVertex;

// The kinds of entity whose groups the reader reads, by the section they are in; the groups of
// the others are passed over as they come.
bool GroupsRead(std::string_view section, std::string_view type) {
    if (type == "SECTION") return true;
    if (section == "TABLES") return type == "LAYER";
    if (section == "BLOCKS") return type == "BLOCK";
    if (section != "ENTITIES") return false;
    for (const std::string_view read :
         {"LINE", "3DLINE", "CIRCLE", "ARC", "TEXT", "POLYLINE", "VERTEX", "LWPOLYLINE"})
        if (type == read) return true;
    return false;
}

// Whether a line reads as the name of an entity or a section: capitals, perhaps with digits.
bool IsName(std::string_view s) {
    const auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
    return std::any_of(s.begin(), s.end(), capital) &&
           std::all_of(s.begin(), s.end(), [&capital](char c) {
               return capital(c) || (c >= '0' && c <= '9') || c == '_';
           });
}

class Reader {
  public:
    Reader(CadDrawingData& data, bool headerOnly, LegacyDxfKeep* keep)
        : data_(data), headerOnly_(headerOnly), keep_(keep) {}

    // Reads the file's pairs of lines, up to the blocks or the entities when only the header is
    // asked for, or up to the first line that is not what DXF puts there.
    void Run(std::string_view text) {
        file_ = text;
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
        // The code line is checked before its value is read, so that a file whose pairs are out
        // of step is refused also where its last line is left without a value.
        while (nextLine(codeLine)) {
            lastLine_ = codeLine;
            int code = 0;
            if (!DxfWholeNumber(codeLine, code) || code < 0 || code > kHighestDxfGroupCode) {
                // A pair out of step (a line missing or added) or a damaged code: what follows
                // cannot be read as the file meant it.
                entity_ = type_;
                variable_ = {};
                for (auto g = groups_.rbegin(); g != groups_.rend(); ++g)
                    if (type_ == "SECTION" && g->first == 9) {  // the header variable it is in
                        variable_ = g->second;
                        break;
                    }
                Refuse(codeLine, " where a group code (a whole number from 0 to " +
                                     std::to_string(kHighestDxfGroupCode) + ") belongs");
                return;
            }
            if (!nextLine(value)) break;
            if (code == 0) {
                EndEntity();
                if (stop_) return;
                type_ = value;
                groups_.clear();
                storing_ = GroupsRead(section_, type_);
                lightVertices_ = 0;
                lightPassedOver_ = false;
                continue;
            }
            if (!storing_) continue;
            if (lightPassedOver_ && (code == 10 || code == 20 || code == 40 || code == 41 ||
                                     code == 42 || code == 91)) {
                if (code == 10) ++lightVertices_;
                continue;
            }
            groups_.emplace_back(code, value);
            if (keep_ && code == 10 && type_ == "LWPOLYLINE" &&
                ++lightVertices_ - 1 > keep_->Room - keep_->Kept) {
                // A polyline whose segments so far pass the room left stops the read before
                // the rest of its vertices are held, when its layer (as far as read) is taken;
                // one that is not taken has the rest of its vertices counted, not held.
                entity_ = type_;
                const Common c = CommonOf();
                if (stop_ || PolylinePasses(c, lightVertices_ - 1)) return;
                lightPassedOver_ = true;
            }
        }
        EndEntity();
        EndPolyline();
    }

    // Why the file cannot be read as it is, naming the value, its line and its entity; empty
    // when it can.
    const std::string& Damage() const { return damage_; }
    std::string TextNotes() const { return text_.Notes(); }

  private:
    // The values shared by the entities: layer, paper, plane.
    struct Common {
        std::string layer = "0";
        bool paper = false;
        double n[3] = {0, 0, 1};
    };

    // The line of the file (from 1) on which the value `at` begins.
    int64_t LineOf(std::string_view at) const {
        const char* begin = file_.data();
        const char* end = at.data();
        int64_t line = 1;
        for (const char* c = begin; c < end; ++c)
            if (*c == '\n' ||
                (*c == '\r' && (c + 1 == file_.data() + file_.size() || c[1] != '\n')))
                ++line;
        return line;
    }

    // Where a value lies, as the refusal names it: the header's variable, or the entity and
    // its section.
    std::string Where() const {
        if (entity_ == "SECTION") {
            const bool header = !groups_.empty() && groups_.front().first == 2 &&
                                groups_.front().second == "HEADER";
            if (!header) return "a SECTION";
            if (!variable_.starts_with('$')) return "its header";
            return "its header's " + std::string(variable_);
        }
        if (entity_.empty()) return "its first lines";
        // A name out of the lines' step, such as a number, is quoted as it stands.
        const bool vowel =
            std::string_view("AEIOU").find(entity_.front()) != std::string_view::npos;
        std::string where = !IsName(entity_) ? "the entity " + DxfQuoted(entity_)
                            : vowel          ? "an " + std::string(entity_)
                                             : "a " + std::string(entity_);
        if (IsName(section_)) where += " of its " + std::string(section_) + " section";
        return where;
    }

    // Notes the first line the reader cannot read and stops the reading there.
    void Refuse(std::string_view value, const std::string& what, bool number = false) {
        stop_ = true;
        if (!damage_.empty()) return;
        damage_ = "line " + std::to_string(LineOf(value)) + " gives " +
                  (number ? "the number " : "") + DxfQuoted(value) + " in " + Where() + "," + what;
    }

    // A value as a number: the whole line is one (a sign, digits, a decimal point, an
    // exponent), finite and within what a drawing holds; any other refuses the file (and gives
    // 0 to the entity being read, which is not kept).
    double Num(std::string_view value) {
        const std::string_view digits = Unsigned(value);
        double v = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
        const bool whole = !digits.empty() && end == digits.data() + digits.size();
        if (whole && ec == std::errc::result_out_of_range) {
            // Too large or too small for a double: one too small is as near to 0 as it can be.
            const double near = std::strtod(std::string(digits).c_str(), nullptr);
            if (std::fabs(near) < 1) return near;
            Refuse(value, " beyond what a drawing holds", true);
            return 0;
        }
        if (!whole || ec != std::errc() || std::isnan(v)) {
            Refuse(value, " where a number belongs");
            return 0;
        }
        if (!(std::fabs(v) <= 1e30)) {
            Refuse(value, " beyond what a drawing holds", true);
            return 0;
        }
        return v;
    }

    // A value as a whole number (flags, a colour, a justification, the units); any other
    // refuses the file.
    int Integer(std::string_view value) {
        int v = 0;
        if (DxfWholeNumber(value, v)) return v;
        Refuse(value, " where a whole number belongs");
        return 0;
    }

    // Whether a polyline of the layer it is on would pass the room left with `segments` more
    // items; the read then stops there.
    bool PolylinePasses(const Common& c, int64_t segments) {
        if (!keep_ || c.paper || segments <= keep_->Room - keep_->Kept) return false;
        if (keep_->Takes && !keep_->Takes(c.layer)) return false;
        keep_->Kept += segments;
        Passed();
        return true;
    }

    void Passed() {
        keep_->Passed = true;
        keep_->StoppedAt = LineOf(lastLine_);
        stop_ = true;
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
        std::string_view& variable = variable_;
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
        if (c.paper || stop_) return;  // the paper's entities are not the model's
        e.LayerName = c.layer;
        if (!ObjectToWorld(e, axes)) return;
        ++modelEntities_;
        if (keep_) {
            if (keep_->Takes && !keep_->Takes(e.LayerName)) return;
            const int64_t items = keep_->Items ? keep_->Items(e) : 1;
            if (items <= 0) return;
            keep_->Kept += items;
            if (keep_->Kept > keep_->Room) return Passed();
            keep_->Numbers.push_back(modelEntities_);
        }
        data_.Layouts[0].push_back(std::move(e));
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
        polyKept_ =
            !keep_ || (!polyline_.paper && (!keep_->Takes || keep_->Takes(polyline_.layer)));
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
        // A polyline that is not kept holds its first vertex alone, so that it is numbered
        // among the model's entities as one that is.
        if (!polyKept_ && !vertices_.empty()) return;
        vertices_.push_back(v);
        // Each vertex after the first adds a segment at least (a bulge adds more).
        if (vertices_.size() > 1)
            PolylinePasses(polyline_, static_cast<int64_t>(vertices_.size()) - 1);
    }

    void LightPolyline() {
        const Common c = CommonOf();
        // A layer named after the vertices passed over may take it after all: it passes the
        // room then.
        if (lightPassedOver_ && PolylinePasses(c, lightVertices_ - 1)) return;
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
        // A count other than the points given, a second count, or points without a count (a
        // cut or damaged polyline) refuse the file, as the CAD import's reader refuses them,
        // rather than read the polyline of the points left.
        const auto given =
            lightPassedOver_ ? lightVertices_ : static_cast<int64_t>(vertices_.size());
        bool counted = false;
        std::string_view firstPoint;
        for (const auto& [code, value] : groups_) {
            if (code == 10 && firstPoint.empty()) firstPoint = value;
            if (code != 90 || stop_) continue;
            if (counted)
                Refuse(value, " a second count of the polyline's points", true);
            else if (Integer(value) != given)
                Refuse(value,
                       " a count of points other than the " + std::to_string(given) +
                           " the polyline gives",
                       true);
            counted = true;
        }
        if (!stop_ && !counted && given > 0)
            Refuse(firstPoint, " the first point of a polyline that does not count its points",
                   true);
        if (stop_) return;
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
    LegacyDxfKeep* keep_;
    bool stop_ = false;
    std::string_view file_, lastLine_;
    // The section being read, the entity whose groups are being read and the one whose groups
    // are being taken in (the one before, as it is taken in when the next begins), and the
    // header variable being read.
    std::string_view section_, type_, entity_, variable_;
    std::string damage_;
    Groups groups_;
    bool storing_ = false;  // whether the groups of type_ are read
    // The vertices of the light polyline being read, and whether those past the room are only
    // counted (its layer not taken).
    int64_t lightVertices_ = 0;
    bool lightPassedOver_ = false;
    bool polyKept_ = true;  // whether the vertices of the polyline being read are held
    int64_t modelEntities_ = 0;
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
                                              bool headerOnly, LegacyDxfKeep* keep) {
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
    const size_t end = DxfEofGroupEnd(text);
    if (end == std::string::npos) {
        error = "\"" + path + "\" is not a whole DXF file: it ends before its EOF group.";
        return nullptr;
    }
    auto data = std::make_unique<CadDrawingData>();
    data->LayoutNames = {"Model"};
    data->Layouts.emplace_back();
    // A byte order mark, which some writers of UTF-8 files put before the first line, the line
    // end of the EOF group and whatever follows it are no pairs of the file.
    std::string_view content = std::string_view(text).substr(0, end);
    if (content.starts_with("\xEF\xBB\xBF")) content.remove_prefix(3);
    content = content.substr(0, content.find_last_not_of(" \t\r\n") + 1);
    legacyreader::Reader reader(*data, headerOnly, keep);
    reader.Run(content);
    if (!reader.Damage().empty()) {
        error = "\"" + path + "\" is damaged: " + reader.Damage() +
                ". Correct the drawing in the program that made it and import it again.";
        return nullptr;
    }
    data->TextNotes = reader.TextNotes();
    return data;
}
