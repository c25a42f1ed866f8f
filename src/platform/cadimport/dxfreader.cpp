// The DXF reader of the CAD-import library, over dxflib: the file is first read whole and its
// groups up to its EOF group checked (a file cut short before its EOF group, a group code or a
// number that is none, a count other than the points that follow are refused), dxflib parses
// them (without what follows the EOF group and the entities' embedded objects), and the collected
// entities are exploded: inserts of blocks (nested, with arrays) through their transforms, a
// block that cannot be placed whole refusing the drawing, polyline bulges into arcs of points,
// splines and elliptical arcs into points.
#include <dxflib/dl_codes.h>
#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <istream>
#include <locale>
#include <map>
#include <memory>
#include <numbers>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/cadimport/cadgeometry.h"
#include "platform/cadimport/cadimport.h"
#include "platform/cadimport/dxfgroups.h"
#include "platform/cadimport/dxftext.h"

namespace {

// What a refusal of a damaged drawing tells the user to do, after its sentence.
constexpr const char* kSaveTheDrawingAgain =
    " Save the drawing again in the program that made it, then import it again.";

constexpr uint32_t kByLayer = 0x2000000;
constexpr uint32_t kByBlock = 0x3000000;
// Blocks are placed inside blocks to at most this depth: a drawing that nests them deeper is
// refused rather than drawn without its deepest blocks.
constexpr int kDeepestInsert = 100;
// Blocks placed by large arrays, or nested arrays, could multiply without end: a drawing that
// holds more entities than this once its blocks are placed is refused.
constexpr size_t kMostEntities = 250000;  // a design holds 31000
// The same for the points of those entities: blocks of curves placed with unequal scales (whose
// curves become points) could take gigabytes before the entities reached their limit.
constexpr size_t kMostPoints = 8000000;
// Blocks that hold only inserts, or nothing, place nothing, but nested arrays of them multiply
// the work without end: every placement of a block (each column and row of an array) and every
// item of a block visited through one counts, and a drawing whose blocks take more visits than
// this is refused.
constexpr size_t kMostVisits = 2000000;
// A larger file would keep the reader busy for more than a few seconds.
constexpr uintmax_t kLargestFile = uintmax_t{24} << 20;

uint32_t Rgb(double r, double g, double b) {
    const auto byte = [](double v) { return static_cast<uint32_t>(std::lround(v * 255.0)); };
    return byte(r) | (byte(g) << 8) | (byte(b) << 16);
}

// The colour of a DXF colour number (and true colour, when it has one); 7, white or black by
// the background, is black on the white sheet.
uint32_t DxfColour(int aci, int color24) {
    if (color24 >= 0)
        return ((color24 >> 16) & 0xFF) | (color24 & 0xFF00) | ((color24 & 0xFF) << 16);
    if (aci == 256) return kByLayer;
    if (aci == 0) return kByBlock;
    if (aci < 0) aci = aci < -255 ? 7 : -aci;  // a layer turned off keeps its colour
    if (aci == 7 || aci > 255) return 0;
    return Rgb(dxfColors[aci][0], dxfColors[aci][1], dxfColors[aci][2]);
}

std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

uint8_t LineStyleOf(std::string linetype) {
    linetype = UpperCase(std::move(linetype));
    if (linetype.find("DIVIDE") != std::string::npos ||
        linetype.find("PHANTOM") != std::string::npos)
        return 4;
    if (linetype.find("DASHDOT") != std::string::npos ||
        linetype.find("CENTER") != std::string::npos)
        return 3;
    if (linetype.find("DASH") != std::string::npos || linetype.find("HIDDEN") != std::string::npos)
        return 1;
    if (linetype.find("DOT") != std::string::npos) return 2;
    return 0;
}

// The text of an MTEXT without its formatting codes; a paragraph break breaks the line, a
// non-breaking space is a blank.
std::string PlainMText(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '{' || c == '}') continue;
        if (c != '\\' || i + 1 >= text.size()) {
            out += c;
            continue;
        }
        const char code = text[++i];
        if (code == 'P') {
            out += kDxfLineBreak;
        } else if (code == '~') {
            out += ' ';
        } else if (code == '\\' || code == '{' || code == '}') {
            out += code;
        } else if (std::string_view("fFHWQTACcpS").find(code) != std::string_view::npos) {
            while (i + 1 < text.size() && text[i + 1] != ';') ++i;
            ++i;  // the ';'
        } else if (std::string_view("LlOoKkNX").find(code) == std::string_view::npos) {
            out += '\\';
            out += code;
        }
    }
    return out;
}

struct Insert {
    std::string block;
    std::string layer;
    uint32_t colour = kByLayer;
    uint8_t lineStyle = 0;
    float lineWeight = 0;
    bool paper = false;
    double x = 0, y = 0, z = 0, sx = 1, sy = 1, angle = 0;
    ObjectAxes axes;  // the plane the insert is placed in
    int cols = 1, rows = 1;
    double colSpacing = 0, rowSpacing = 0;
};

// An entity, or an insert of a block; the insert apart, as most items are entities.
struct Item {
    CadEntity entity;
    std::unique_ptr<Insert> insert;
};

struct Block {
    double baseX = 0, baseY = 0;
    std::vector<Item> items;
    size_t entities = 0;  // of the items, those that are no insert
};

using Vertex = BulgeVertex;

class DxfCollector : public DL_CreationAdapter {
  public:
    CadDrawingData data;
    std::map<std::string, Block> blocks;
    Block model;  // the ENTITIES section

    std::string TextNotes() const { return text_.Notes(); }

    void addLayer(const DL_LayerData& layer) override {
        CadLayerInfo info;
        info.Name = LayerNamed(layer.name);
        const int aci = attributes.getColor();
        info.Color = DxfColour(aci < 0 ? std::max(aci, -255) : aci, attributes.getColor24());
        if (info.Color >= kCadNoColor) info.Color = 0;
        info.Off = aci < 0 || layer.off || (layer.flags & 1) != 0;
        layerIndex_[info.Name] = data.Layers.size();
        data.Layers.push_back(info);
    }
    void addBlock(const DL_BlockData& block) override {
        Finish();
        if (!block.name.empty() && block.name[0] != '*') ++data.BlockCount;
        Block& b = blocks[block.name];
        b = Block{};
        b.baseX = block.bpx;
        b.baseY = block.bpy;
        current_ = &b;
        inBlock_ = true;
    }
    void endBlock() override {
        Finish();
        current_ = &model;
        inBlock_ = false;
    }
    void endSequence() override { Finish(); }

    void setVariableString(const std::string& key, const std::string& value, int) override {
        if (key == "$DWGCODEPAGE") {
            text_ = DxfTextDecoder(value);
            layerNames_.clear();
        }
    }
    void setVariableInt(const std::string& key, int value, int) override {
        if (key == "$INSUNITS") data.Units = value;
    }
    void setVariableVector(const std::string& key, double v1, double v2, double, int) override {
        if (key == "$EXTMIN") {
            data.ExtMin[0] = v1;
            data.ExtMin[1] = v2;
            data.HasHeaderExtents = true;
        } else if (key == "$EXTMAX") {
            data.ExtMax[0] = v1;
            data.ExtMax[1] = v2;
            data.HasHeaderExtents = true;
        }
    }

    // The entities dxflib does not read: SHAPE (counted) and the old 3DLINE (a line), followed
    // through the file's groups.
    void processCodeValuePair(unsigned int code, const std::string& value) override {
        if (code == 0) {
            EndOldLine();
            if (value == "SHAPE") Count("SHAPE");
            if (value == "3DLINE") {
                oldLine_ = CadEntity{};
                oldLine_.Kind = kCadKindLine;
                oldLine_.LayerName = "0";
                oldLine_.Color = kByLayer;
                oldLine_.Flags = kOld3DLine;
                inOldLine_ = true;
                Count("3DLINE");
            }
            return;
        }
        if (!inOldLine_) return;
        char* end = nullptr;
        const float v = std::strtof(value.c_str(), &end);
        switch (code) {
            case 8:
                oldLine_.LayerName = EntityLayerNamed(value);
                break;
            case 10:
                oldLine_.Point1.X = v;
                break;
            case 20:
                oldLine_.Point1.Y = v;
                break;
            case 30:
                oldLine_.Point1.Z = v;
                break;
            case 11:
                oldLine_.Point2.X = v;
                break;
            case 21:
                oldLine_.Point2.Y = v;
                break;
            case 31:
                oldLine_.Point2.Z = v;
                break;
            case 62:
                oldLine_.Color = DxfColour(static_cast<int>(v), -1);
                break;
            default:
                break;
        }
    }

    void addPoint(const DL_PointData&) override { Count("POINT"); }
    void addSolid(const DL_SolidData&) override { Count("SOLID"); }
    void addTrace(const DL_TraceData&) override { Count("TRACE"); }
    void add3dFace(const DL_3dFaceData&) override { Count("3DFACE"); }
    void addHatch(const DL_HatchData&) override { Count("HATCH"); }
    void addDimAlign(const DL_DimensionData&, const DL_DimAlignedData&) override { Dimension(); }
    void addDimLinear(const DL_DimensionData&, const DL_DimLinearData&) override { Dimension(); }
    void addDimRadial(const DL_DimensionData&, const DL_DimRadialData&) override { Dimension(); }
    void addDimDiametric(const DL_DimensionData&, const DL_DimDiametricData&) override {
        Dimension();
    }
    void addDimAngular(const DL_DimensionData&, const DL_DimAngular2LData&) override {
        Dimension();
    }
    void addDimAngular3P(const DL_DimensionData&, const DL_DimAngular3PData&) override {
        Dimension();
    }
    void addDimOrdinate(const DL_DimensionData&, const DL_DimOrdinateData&) override {
        Dimension();
    }

    void addLine(const DL_LineData& d) override {
        CadEntity e = Begin("LINE", kCadKindLine);
        e.Point1 = Pt(d.x1, d.y1, d.z1);
        e.Point2 = Pt(d.x2, d.y2, d.z2);
        e.Points = {e.Point1, e.Point2};
        Add(std::move(e));
    }
    void addArc(const DL_ArcData& d) override {
        CadEntity e = Begin("ARC", kCadKindArc);
        SetRoundCurve(e, d.cx, d.cy, d.cz, d.radius, d.angle1, d.angle2);
        AddInPlane(std::move(e), Axes());
    }
    void addCircle(const DL_CircleData& d) override {
        CadEntity e = Begin("CIRCLE", kCadKindCircle);
        SetRoundCurve(e, d.cx, d.cy, d.cz, d.radius, 0, 360);
        AddInPlane(std::move(e), Axes());
    }
    void addEllipse(const DL_EllipseData& d) override {
        CadEntity e = Begin("ELLIPSE", kCadKindEllipse);
        EllipseFigure f{d.cx, d.cy, d.mx, d.my, d.ratio, d.angle1, d.angle2};
        // The centre and the major axis are the world's; the minor axis is the plane's
        // direction crossed with the major one, so a plane seen from below turns the ellipse's
        // arc the other way round.
        const ObjectAxes axes = Axes();
        const double* n = axes.az;
        const bool fromAbove = axes.IsWorld();
        const bool fromBelow = n[0] == 0 && n[1] == 0 && n[2] < 0;
        if (!fromAbove) {
            const double minorX = d.ratio * (n[1] * d.mz - n[2] * d.my);
            const double minorY = d.ratio * (n[2] * d.mx - n[0] * d.mz);
            if (!(fromBelow && f.IsWhole())) {
                e.Kind = kCadKindCurve;
                SetPoints(e, FlattenEllipseAxes(d.cx, d.cy, d.mx, d.my, minorX, minorY,
                                                f.IsWhole() ? 0 : d.angle1,
                                                f.IsWhole() ? 2 * std::numbers::pi : d.angle2));
                Add(std::move(e));
                return;
            }
        }
        if (f.IsWhole()) {
            e.Flags = 1;
            e.Point1 = Pt(d.cx, d.cy, d.cz);
            e.Point2 = Pt(d.mx, d.my, 0);
            e.Ratio = static_cast<float>(d.ratio);
            e.StartAngle = 0;
            e.EndAngle = 360;
            e.Point3 = e.Point4 = Pt(d.cx + d.mx, d.cy + d.my, d.cz);
        } else {
            e.Kind = kCadKindCurve;
            SetPoints(e, FlattenEllipse(f));
        }
        Add(std::move(e));
    }

    void addPolyline(const DL_PolylineData& d) override {
        Finish();
        polyline_ = Begin("POLYLINE", kCadKindPolyline);
        polyClosed_ = (d.flags & 1) != 0;
        // A 3D polyline and a mesh lie in the world; a 2D polyline in its own plane.
        polyAxes_ = (d.flags & (8 | 16 | 64)) != 0 ? ObjectAxes() : Axes();
        polyElevation_ = d.elevation;
        vertices_.clear();
        inPolyline_ = true;
    }
    void addVertex(const DL_VertexData& d) override {
        if (inPolyline_) vertices_.push_back({d.x, d.y, d.z, d.bulge});
    }

    void addSpline(const DL_SplineData& d) override {
        Finish();
        spline_ = Begin("SPLINE", kCadKindCurve);
        splineDegree_ = static_cast<int>(d.degree);
        splineClosed_ = (d.flags & 1) != 0;
        control_.clear();
        knots_.clear();
        fit_.clear();
        inSpline_ = true;
    }
    void addControlPoint(const DL_ControlPointData& d) override {
        if (inSpline_) control_.push_back({d.x, d.y, d.w});
    }
    void addKnot(const DL_KnotData& d) override {
        if (inSpline_) knots_.push_back(d.k);
    }
    void addFitPoint(const DL_FitPointData& d) override {
        if (inSpline_) fit_.push_back({d.x, d.y, 1.0});
    }

    void addText(const DL_TextData& d) override {
        CadEntity e = Begin("TEXT", kCadKindText);
        e.Point1 = Pt(d.ipx, d.ipy, d.ipz);
        e.CurveRadius = static_cast<float>(d.height);
        // dxflib gives radians.
        e.Angle = static_cast<float>(AngleWithinTurn(d.angle * 180.0 / std::numbers::pi, 360));
        e.Text = text_.Text(d.text);
        // The alignment point counts only for a text aligned by its justification (groups 72,
        // 73), and a plain left-aligned text is written without one: dxflib gives a point the
        // file leaves out as no number. A text without one is placed by its first point.
        if (std::isfinite(d.apx) && std::isfinite(d.apy)) {
            e.Point2 = Pt(d.apx, d.apy, std::isfinite(d.apz) ? d.apz : d.ipz);
            e.Flags = static_cast<uint8_t>(d.hJustification != 0   ? d.hJustification & 7
                                           : d.vJustification != 0 ? 1
                                                                   : 0);
        } else {
            e.Point2 = e.Point1;
        }
        AddInPlane(std::move(e), Axes());
    }
    void addMTextChunk(const std::string& text) override { mtextChunks_ += text; }
    void addMText(const DL_MTextData& d) override {
        CadEntity e = Begin("MTEXT", kCadKindMText);
        e.Point1 = e.Point2 = Pt(d.ipx, d.ipy, d.ipz);
        e.CurveRadius = static_cast<float>(d.height);
        // The insertion point and the x direction are the world's; a turn alone is in the
        // text's plane.
        double angle = d.angle * 180.0 / std::numbers::pi;
        if (d.dirx != 0 || d.diry != 0) {
            angle = std::atan2(d.diry, d.dirx) * 180.0 / std::numbers::pi;
        } else if (const ObjectAxes axes = Axes(); !axes.IsWorld()) {
            const double dx = axes.ax[0] * std::cos(d.angle) + axes.ay[0] * std::sin(d.angle);
            const double dy = axes.ax[1] * std::cos(d.angle) + axes.ay[1] * std::sin(d.angle);
            if (dx != 0 || dy != 0) angle = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
            if (angle < 0) angle += 360;
        }
        e.Angle = static_cast<float>(AngleWithinTurn(angle, 360));
        e.Text = PlainMText(text_.MText(mtextChunks_ + d.text));
        mtextChunks_.clear();
        Add(std::move(e));
    }

    void addInsert(const DL_InsertData& d) override {
        Finish();
        Count("INSERT");
        Item item;
        item.insert = std::make_unique<Insert>();
        Insert& in = *item.insert;
        in.block = d.name;
        in.layer = EntityLayerNamed(attributes.getLayer());
        in.colour = DxfColour(attributes.getColor(), attributes.getColor24());
        in.lineStyle = LineStyleOf(attributes.getLinetype());
        in.lineWeight = attributes.getWidth() > 0 ? attributes.getWidth() / 100.0f : 0.0f;
        in.paper = attributes.isInPaperSpace();
        in.x = d.ipx;
        in.y = d.ipy;
        in.z = d.ipz;
        // A scale the file leaves out is 1; one of 0, which no insert can have, is read as
        // left out, as the programs that write it mean (and other readers take it).
        in.sx = d.sx == 0 ? 1 : d.sx;
        in.sy = d.sy == 0 ? 1 : d.sy;
        in.angle = d.angle;
        in.axes = Axes();
        // The same for an array's count of 0; the placing refuses a count below 0.
        in.cols = d.cols == 0 ? 1 : d.cols;
        in.rows = d.rows == 0 ? 1 : d.rows;
        in.colSpacing = d.colSp;
        in.rowSpacing = d.rowSp;
        Keep(std::move(item));
    }

    void EndOldLine() {
        if (!inOldLine_) return;
        inOldLine_ = false;
        oldLine_.Points = {oldLine_.Point1, oldLine_.Point2};
        oldLine_.PointCount = 2;
        Item item;
        item.entity = std::move(oldLine_);
        Keep(std::move(item));
    }

    // Ends a polyline or spline still being collected.
    void Finish() {
        if (inPolyline_) {
            inPolyline_ = false;
            std::vector<CadPoint> points = PolylinePoints();
            if (!points.empty()) {  // a polyline without points is left out
                if (polyElevation_ != 0)
                    for (CadPoint& p : points)
                        if (p.Z == 0) p.Z = static_cast<float>(polyElevation_);
                SetPoints(polyline_, points);
                if (ObjectToWorld(polyline_, polyAxes_)) Add(std::move(polyline_), false);
            }
        }
        if (inSpline_) {
            inSpline_ = false;
            std::vector<CadPoint> points =
                FlattenSpline(splineDegree_, control_, knots_, fit_, splineClosed_);
            if (points.size() >= 2) {
                SetPoints(spline_, points);
                Add(std::move(spline_), false);
            }
        }
    }

  private:
    CadPoint Pt(double x, double y, double z) const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    void Count(const std::string& name) {
        if (inBlock_) return;
        for (auto& [kind, n] : data.EntityNames)
            if (kind == name) {
                ++n;
                return;
            }
        data.EntityNames.emplace_back(name, 1);
    }
    void Dimension() {
        Finish();
        Count("DIMENSION");
    }

    // A new entity with the attributes of the groups just read: every entity starts afresh,
    // nothing carries over from the one before.
    CadEntity Begin(const std::string& name, int16_t kind) {
        Finish();
        Count(name);
        CadEntity e;
        e.Kind = kind;
        e.LayerName = EntityLayerNamed(attributes.getLayer());
        e.Color = DxfColour(attributes.getColor(), attributes.getColor24());
        e.LineStyle = LineStyleOf(attributes.getLinetype());
        e.LineWeight = attributes.getWidth() > 0 ? attributes.getWidth() / 100.0f : 0.0f;
        e.InPaperSpace = attributes.isInPaperSpace();
        return e;
    }

    // A layer's name as the program's text; the names met before are kept, as every entity
    // names its layer.
    const std::string& LayerNamed(const std::string& raw) {
        const auto known = layerNames_.find(raw);
        if (known != layerNames_.end()) return known->second;
        return layerNames_.emplace(raw, text_.Name(raw)).first->second;
    }

    // The layer an entity names; one whose layer group is empty lies on layer 0, as one without
    // the group does.
    const std::string& EntityLayerNamed(const std::string& raw) {
        static const std::string zero = "0";
        return raw.empty() ? zero : LayerNamed(raw);
    }

    // The plane of the entity whose groups were just read, from its extrusion direction.
    ObjectAxes Axes() {
        const double* n = getExtrusion()->getDirection();
        return ObjectAxes::Of(n[0], n[1], n[2]);
    }

    // Adds an entity given in the object coordinates of its plane.
    void AddInPlane(CadEntity e, const ObjectAxes& axes) {
        if (ObjectToWorld(e, axes)) Add(std::move(e));
    }

    void Add(CadEntity e, bool finish = true) {
        if (finish) Finish();
        Item item;
        item.entity = std::move(e);
        Keep(std::move(item));
    }

    // Every entity of the model, or of a block, becomes one entity each time it is placed: the
    // entities past the most a drawing may hand over are not kept, as the placing refuses the
    // drawing at them anyway, so that a file of a million lines does not take hundreds of
    // megabytes first.
    void Keep(Item item) {
        if (!item.insert && ++current_->entities > kMostEntities + 1) return;
        current_->items.push_back(std::move(item));
    }

    void SetRoundCurve(CadEntity& e, double cx, double cy, double cz, double r, double a1,
                       double a2) {
        a1 = AngleWithinTurn(a1, 360);
        a2 = AngleWithinTurn(a2, 360);
        e.Point1 = Pt(cx, cy, cz);
        e.CurveRadius = static_cast<float>(r);
        e.StartAngle = static_cast<float>(a1);
        e.EndAngle = static_cast<float>(a2);
        e.Point3 = Pt(cx + r * std::cos(a1 * std::numbers::pi / 180),
                      cy + r * std::sin(a1 * std::numbers::pi / 180), cz);
        e.Point4 = Pt(cx + r * std::cos(a2 * std::numbers::pi / 180),
                      cy + r * std::sin(a2 * std::numbers::pi / 180), cz);
    }

    std::vector<CadPoint> PolylinePoints() const {
        return BulgedPolylinePoints(vertices_, polyClosed_,
                                    [this](double x, double y, double z) { return Pt(x, y, z); });
    }

    std::map<std::string, size_t> layerIndex_;
    DxfTextDecoder text_;
    std::map<std::string, std::string> layerNames_;  // raw name to decoded
    Block* current_ = &model;
    bool inBlock_ = false;
    CadEntity polyline_;
    bool polyClosed_ = false;
    ObjectAxes polyAxes_;
    double polyElevation_ = 0;
    bool inPolyline_ = false;
    std::vector<Vertex> vertices_;
    CadEntity spline_;
    int splineDegree_ = 3;
    bool splineClosed_ = false;
    bool inSpline_ = false;
    std::vector<WeightedPoint> control_;
    std::vector<double> knots_;
    std::vector<WeightedPoint> fit_;
    std::string mtextChunks_;
    CadEntity oldLine_;
    bool inOldLine_ = false;
};

// Explodes the collected items into the layout's entity list.
class Exploder {
  public:
    Exploder(const DxfCollector& c, std::vector<CadEntity>& model, std::vector<CadEntity>& paper)
        : c_(c), model_(model), paper_(paper) {
        for (const CadLayerInfo& layer : c.data.Layers) layerColours_[layer.Name] = layer.Color;
    }

    // The items of a layout: the ENTITIES section (no block, `block` nullptr) or a layout's own
    // block, which a block inserting it would place inside itself.
    void RunLayout(const std::vector<Item>& items, const std::string* block, bool allPaper) {
        chain_.clear();
        if (block) chain_.push_back(block);
        Run(items, Affine(), nullptr, 0, false, allPaper);
    }

    // What stopped the placing of the blocks, as the rest of a sentence that begins with the
    // file's name; "" when nothing did.
    std::string Fault() const {
        const std::string fix = kSaveTheDrawingAgain;
        switch (stop_) {
            case Stop::None:
                break;
            case Stop::Missing:
                return "inserts the block \"" + stopBlock_ +
                       "\", which it does not define, so the drawing is not whole. Save it again "
                       "with its blocks (binding any external references) in the program that "
                       "made it, then import it again.";
            case Stop::Recursive:
                return "is damaged: its block \"" + stopBlock_ + "\" " + stopDetail_ +
                       ", so it would be placed inside itself without end. Remove that insert "
                       "from the block in the program that made the drawing, then import it "
                       "again.";
            case Stop::TooDeep:
                return "places blocks inside blocks more than " + std::to_string(kDeepestInsert) +
                       " deep (block \"" + stopBlock_ +
                       "\" lies deeper): it cannot be imported. Explode some of the nested "
                       "blocks in the program that made it, then import it again.";
            case Stop::NegativeArray:
                return "is damaged: its insert of block \"" + stopBlock_ + "\" " + stopDetail_ +
                       "." + fix;
        }
        if (tooMany)
            return "places its blocks, and the items in them, more than " +
                   std::to_string(kMostVisits) +
                   " times (large or nested arrays of inserts): it cannot be imported. Explode "
                   "or purge the nested blocks in the program that made it, then import it "
                   "again.";
        if (tooManyPoints)
            return "draws more than " + std::to_string(kMostPoints) +
                   " points once its blocks are placed (the curves of blocks placed with unequal "
                   "scales are drawn as points): it cannot be imported. Explode or simplify "
                   "those blocks in the program that made it, then import it again.";
        if (full)
            return "holds more than " + std::to_string(kMostEntities) +
                   " entities once its blocks are placed: it cannot be imported. Save only the "
                   "part of the drawing you need (a floor, the stage area) as a file of its own "
                   "and import that.";
        return {};
    }

  private:
    // Items at depth 0 go to the model or the paper by their own flag (or all to the paper).
    void Run(const std::vector<Item>& items, const Affine& m, const Insert* parent, int depth,
             bool fromBlock, bool allPaper = false) {
        for (const Item& item : items) {
            if (Stopped()) return;
            if (depth > 0 && !Visit()) return;
            if (depth == 0)
                out_ = allPaper || (item.insert ? item.insert->paper : item.entity.InPaperSpace)
                           ? &paper_
                           : &model_;
            if (!item.insert) {
                Emit(item.entity, m, parent, fromBlock);
                continue;
            }
            const Insert in = Effective(*item.insert, parent);
            const auto* block = Placeable(in, depth);
            if (!block) return;
            const double a = in.angle * std::numbers::pi / 180;
            const double cosA = std::cos(a), sinA = std::sin(a);
            chain_.push_back(&block->first);
            for (int col = 0; col < in.cols && !Stopped(); ++col)
                for (int row = 0; row < in.rows && Visit(); ++row) {
                    const double ox = col * in.colSpacing, oy = row * in.rowSpacing;
                    const Affine place =
                        in.axes.Plane(in.z) *
                        Affine::Translate(in.x + ox * cosA - oy * sinA,
                                          in.y + ox * sinA + oy * cosA) *
                        Affine::Rotate(a) * Affine::Scale(in.sx, in.sy) *
                        Affine::Translate(-block->second.baseX, -block->second.baseY);
                    Run(block->second.items, m * place, &in, depth + 1, true);
                }
            chain_.pop_back();
        }
    }

    // Counts one visit; false (and the placing stopped) past the most a drawing may take.
    bool Visit() {
        if (Stopped()) return false;
        if (++visits_ > kMostVisits) tooMany = true;
        return !tooMany;
    }

    // The insert's block (its name and its items) when it can be placed whole here; nullptr,
    // with the fault noted, when it is not defined, lies among the blocks it would be placed
    // inside, would lie deeper than blocks may nest, or is placed by an array of fewer than no
    // columns or rows.
    const std::pair<const std::string, Block>* Placeable(const Insert& in, int depth) {
        const auto block = c_.blocks.find(in.block);
        Stop stop = Stop::None;
        if (block == c_.blocks.end()) {
            stop = Stop::Missing;
        } else if (const auto self = std::find(chain_.begin(), chain_.end(), &block->first);
                   self != chain_.end()) {
            stop = Stop::Recursive;
            if (self + 1 == chain_.end()) {
                stopDetail_ = "holds an insert of itself";
            } else {
                stopDetail_ = "inserts itself through block";
                for (auto b = self + 1; b != chain_.end(); ++b)
                    stopDetail_ += (b == self + 1 ? " \"" : ", \"") + **b + "\"";
            }
        } else if (depth >= kDeepestInsert) {
            stop = Stop::TooDeep;
        } else if (in.cols < 0 || in.rows < 0) {
            stop = Stop::NegativeArray;
            stopDetail_ = "gives " + std::to_string(in.cols < 0 ? in.cols : in.rows) +
                          (in.cols < 0 ? " columns" : " rows");
        }
        if (stop == Stop::None) return &*block;
        stop_ = stop;
        stopBlock_ = in.block;
        return nullptr;
    }

    // The insert with the layer and colour its own parent gives it (layer 0, BYBLOCK).
    Insert Effective(Insert in, const Insert* parent) const {
        if (parent) {
            if (in.layer == "0") in.layer = parent->layer;
            if (in.colour == kByBlock) in.colour = parent->colour;
        }
        return in;
    }

    void Emit(CadEntity e, const Affine& m, const Insert* parent, bool fromBlock) {
        if (parent) {
            if (e.LayerName == "0") e.LayerName = parent->layer;
            if (e.Color == kByBlock) e.Color = parent->colour;
        }
        if (e.Color == kByLayer || e.Color == kByBlock) {
            const auto layer = layerColours_.find(e.LayerName);
            e.Color = layer == layerColours_.end() ? 0 : layer->second;
        }
        e.FromBlock = fromBlock;
        e.InPaperSpace = out_ == &paper_;
        if (!m.IsIdentity() && !TransformEntity(e, m)) return;
        points_ += e.Points.size();
        out_->push_back(std::move(e));
        full = model_.size() + paper_.size() > kMostEntities;
        tooManyPoints = points_ > kMostPoints;
    }

    bool Stopped() const { return full || tooMany || tooManyPoints || stop_ != Stop::None; }

    // Why an insert's block could not be placed.
    enum class Stop { None, Missing, Recursive, TooDeep, NegativeArray };

    bool full = false;
    bool tooMany = false;        // the blocks took more visits than a drawing may
    bool tooManyPoints = false;  // the entities hold more points than a drawing may
    Stop stop_ = Stop::None;
    std::string stopBlock_;   // the block of the insert that could not be placed
    std::string stopDetail_;  // what was wrong with it

    const DxfCollector& c_;
    std::vector<CadEntity>& model_;
    std::vector<CadEntity>& paper_;
    std::vector<CadEntity>* out_ = &model_;
    std::map<std::string, uint32_t> layerColours_;
    std::vector<const std::string*> chain_;  // the blocks being placed, outermost first
    size_t visits_ = 0;
    size_t points_ = 0;  // of the entities placed
};

// What the value of a group is, by the ranges of group codes the DXF format gives each kind.
enum class DxfValueKind { Text, Real, Whole, LongWhole };

DxfValueKind DxfValueKindOf(long code) {
    const auto in = [code](long first, long last) { return code >= first && code <= last; };
    if (in(10, 59) || in(110, 149) || in(210, 239) || in(460, 469) || in(1010, 1059))
        return DxfValueKind::Real;
    if (in(160, 169)) return DxfValueKind::LongWhole;
    if (in(60, 79) || in(90, 99) || in(170, 179) || in(270, 299) || in(370, 389) || in(400, 409) ||
        in(420, 429) || in(440, 459) || in(1060, 1071))
        return DxfValueKind::Whole;
    return DxfValueKind::Text;
}

std::string_view DxfBlanksTrimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Whether the text is a number as dxflib reads one whole: digits with a decimal point (or the
// comma some programs write in its place, which dxflib reads as one) and an exponent; not a
// name such as "nan" or "inf", hexadecimal or trailing letters, which it would read as 0 or as
// the digits before them.
bool IsDxfRealNumber(std::string_view text) {
    size_t at = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    const auto digits = [&] {
        const size_t from = at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
        return at - from;
    };
    size_t mantissa = digits();
    if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
        ++at;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (digits() == 0) return false;
    }
    return at == text.size();
}

// A line of the file as a message quotes it; "nothing" for an empty one.
std::string DxfLineShown(std::string_view line) {
    return line.empty() ? "nothing" : DxfQuoted(line);
}

// dxflib reads each line into a buffer of DL_DXF_MAXLINE bytes: a longer line would be cut in
// two there, and every group after it read out of step.
constexpr size_t kLongestDxfLine = DL_DXF_MAXLINE - 2;
// The most points (or knots) an entity may count: dxflib sizes an array by the count.
constexpr long kMostElements = 1000000;

// Why the file cannot be read as its groups say, as the rest of a sentence that begins with
// the file's name; "" when nothing is wrong. dxflib reads a group code that is not a whole
// number as 0 and a number that is not one as 0, and a line missing puts every group after it
// out of step: each line is checked before dxflib reads the file, so that a damaged file is
// refused, naming the line, rather than read as other numbers or other entities.
//
// dxflib also keeps the vertices of an LWPOLYLINE, the knots, control and fit points of a SPLINE
// and the vertices of a LEADER in arrays sized by the count group the entity gives first, and
// does not check them: a count missing, repeated or smaller than the points that follow would
// have it write past its arrays, and a larger one has it size and clear an array for points that
// never come (a SPLINE then takes knots and points of 0). Such an entity is refused too.
//
// The text is the file up to its EOF group. `embedded` gets where the embedded objects of its
// entities lie (from a group 101 to the next group 0, as an MTEXT of release 2018 writes its
// columns after its own groups): their groups repeat codes of the entity's own (10, 20, 11, 21,
// 40, 41), which dxflib would take in place of the entity's.
std::string DxfGroupsFault(const std::string& text,
                           std::vector<std::pair<size_t, size_t>>& embedded) {
    // The line end after the EOF group is no group.
    const size_t last = text.find_last_not_of(" \t\r\n");
    if (last == std::string::npos) return {};
    const std::string_view body(text.data(), text.find('\n', last) == std::string::npos
                                                 ? text.size()
                                                 : text.find('\n', last));
    const std::string fix = kSaveTheDrawingAgain;
    struct List {
        int count;      // the group that sizes the array
        int first;      // the group that starts each element
        int others[3];  // groups that fill the element started last (0: none)
        const char* elements;
    };
    const auto listsOf = [](std::string_view entity) -> std::vector<List> {
        if (entity == "LWPOLYLINE") return {{90, 10, {20, 30, 42}, "points"}};
        if (entity == "SPLINE")
            return {{72, 40, {0, 0, 0}, "knots"},
                    {73, 10, {20, 30, 41}, "control points"},
                    {74, 11, {21, 31, 0}, "fit points"}};
        if (entity == "LEADER") return {{76, 10, {20, 30, 0}, "points"}};
        return {};
    };
    std::vector<List> lists;
    std::vector<long long> declared, seen;
    std::string_view entity;
    size_t entityLine = 0;
    // The counts of the entity read last against the elements it gave.
    const auto countsFault = [&]() -> std::string {
        for (size_t i = 0; i < lists.size(); ++i) {
            const std::string where =
                "its " + std::string(entity) + " at line " + std::to_string(entityLine);
            if (declared[i] > seen[i])
                return "is damaged: " + where + " counts " + std::to_string(declared[i]) + " " +
                       lists[i].elements + " but gives " + std::to_string(seen[i]) + "." + fix;
            if (declared[i] > kMostElements)
                return "cannot be imported: " + where + " has " + std::to_string(declared[i]) +
                       " " + lists[i].elements + ", more than the " +
                       std::to_string(kMostElements) +
                       " one entity may have. Simplify it in the program that made the drawing, "
                       "then import it again.";
        }
        return {};
    };
    if (body.find('\n') == std::string_view::npos && body.find('\r') != std::string_view::npos)
        return "cannot be read: its lines end in carriage returns alone, which this reader does "
               "not take. Save it again in the program that made it, or change its line ends to "
               "line feeds, then import it again.";
    size_t line = 0, at = 0, longLine = 0;
    const auto nextLine = [&](std::string_view& out) {
        if (at >= body.size()) return false;
        size_t end = body.find('\n', at);
        if (end == std::string_view::npos) end = body.size();
        out = body.substr(at, end - at);
        at = end + 1;
        ++line;
        if (out.size() > kLongestDxfLine && longLine == 0) longLine = line;
        return true;
    };
    std::string_view codeLine, valueLine;
    size_t embeddedAt = std::string::npos;
    for (;;) {
        const size_t groupAt = at;
        if (!nextLine(codeLine)) break;
        const bool hasValue = nextLine(valueLine);
        if (longLine != 0)
            return "cannot be read: its line " + std::to_string(longLine) + " is longer than the " +
                   std::to_string(kLongestDxfLine) +
                   " characters a line may have here. Shorten the name or text on that line in "
                   "the program that made the drawing, then import it again.";
        const size_t codeAt = hasValue ? line - 1 : line;
        // A file may begin with the mark of UTF-8 text.
        if (codeAt == 1 && codeLine.substr(0, 3) == "\xEF\xBB\xBF") codeLine.remove_prefix(3);
        const std::string_view codeText = DxfBlanksTrimmed(codeLine);
        long long code = 0;
        if (!IsDxfWholeNumber(codeText, code))
            return "is damaged: its line " + std::to_string(codeAt) +
                   " should give a group code, a whole number, but gives " +
                   DxfLineShown(codeText) + " (a line may be missing or extra before it)." + fix;
        if (code < 0 || code > kHighestDxfGroupCode)
            return "is damaged: its line " + std::to_string(codeAt) + " gives the group code " +
                   DxfLineShown(codeText) + ", which DXF files do not have." + fix;
        if (!hasValue) break;  // the EOF group's check tells a file cut short
        const std::string_view value = DxfBlanksTrimmed(valueLine);
        const DxfValueKind kind = DxfValueKindOf(static_cast<long>(code));
        long long whole = 0;
        if (kind == DxfValueKind::Real && !IsDxfRealNumber(value))
            return "is damaged: its line " + std::to_string(line) + " gives " +
                   DxfLineShown(value) + " where group " + std::to_string(code) +
                   " needs a number (a line may be missing or extra before it)." + fix;
        if (kind == DxfValueKind::Whole || kind == DxfValueKind::LongWhole) {
            // A whole number written with a fraction of zeros ("1.0") dxflib reads as that
            // number.
            std::string_view digits = value;
            if (const size_t point = value.find('.');
                point != std::string_view::npos &&
                value.find_first_not_of('0', point + 1) == std::string_view::npos)
                digits = value.substr(0, point);
            if (!IsDxfWholeNumber(digits, whole))
                return "is damaged: its line " + std::to_string(line) + " gives " +
                       DxfLineShown(value) + " where group " + std::to_string(code) +
                       " needs a whole number (a line may be missing or extra before it)." + fix;
            if (kind == DxfValueKind::Whole && (whole < INT32_MIN || whole > INT32_MAX))
                return "is damaged: its line " + std::to_string(line) + " gives " +
                       DxfLineShown(value) + " where group " + std::to_string(code) +
                       " needs a whole number from " + std::to_string(INT32_MIN) + " to " +
                       std::to_string(INT32_MAX) + "." + fix;
        }
        if (code == 0) {
            if (std::string fault = countsFault(); !fault.empty()) return fault;
            if (embeddedAt != std::string::npos) embedded.emplace_back(embeddedAt, groupAt);
            embeddedAt = std::string::npos;
            entity = value;
            entityLine = line;
            lists = listsOf(entity);
            declared.assign(lists.size(), -1);
            seen.assign(lists.size(), 0);
            continue;
        }
        if (code == 101 && !entity.empty() && embeddedAt == std::string::npos) embeddedAt = groupAt;
        for (size_t i = 0; i < lists.size(); ++i) {
            const List& l = lists[i];
            const bool fills = code == l.others[0] || code == l.others[1] || code == l.others[2];
            std::string unsafe;
            if (code == l.count) {
                if (declared[i] >= 0)
                    unsafe = "counts its " + std::string(l.elements) + " twice";
                else if (whole < 0)
                    unsafe = "counts " + std::to_string(whole) + " " + l.elements;
                declared[i] = whole;
            } else if (code == l.first) {
                if (declared[i] < 0)
                    unsafe = "gives " + std::string(l.elements) + " before it counts them";
                else if (++seen[i] > declared[i])
                    unsafe = "gives more " + std::string(l.elements) + " than it counts";
            } else if (fills && seen[i] == 0) {
                unsafe =
                    "gives a value of its " + std::string(l.elements) + " before the first of them";
            }
            if (!unsafe.empty())
                return "is damaged: its " + std::string(entity) + " at line " +
                       std::to_string(codeAt) + " " + unsafe + "." + fix;
        }
    }
    return countsFault();
}

// A stream over text held elsewhere, read without a copy of it.
class DxfTextBuffer : public std::streambuf {
  public:
    explicit DxfTextBuffer(std::string_view text) {
        char* begin = const_cast<char*>(text.data());  // only read
        setg(begin, begin, begin + text.size());
    }
};

// Numbers are read with a decimal point while dxflib reads, whatever the program's locale, as
// dxflib's own reading of a file has it.
class DxflibLocale {
  public:
    DxflibLocale() : before_(std::locale::global(std::locale("C"))) {}
    ~DxflibLocale() { std::locale::global(before_); }
    DxflibLocale(const DxflibLocale&) = delete;
    DxflibLocale& operator=(const DxflibLocale&) = delete;

  private:
    std::locale before_;
};

// dxflib's read of the groups, from the text read and checked, as it reads a file: each group
// goes to the collector's own reading of the groups (which dxflib makes only as it reads a file),
// then to dxflib. No copy of the drawing is written anywhere, so none is left behind when the
// program is stopped while it reads, and dxflib reads what was checked.
//
// dxflib reads the turn of an MTEXT (its group 50) by the release of dxflib that a comment at
// the head of the file names, which its own files carry: in radians for releases up to 2.0.2.0,
// in degrees (as DXF gives it) after them. A file without that comment, as other programs write
// them, left the release as whatever the memory held, and the turn read either way. The read
// begins with the comment of the release in use; a file's own comment still names its release.
// False when dxflib could not read a line (none is longer than it reads).
bool ReadWithDxflib(DL_Dxf& dxf, DxfCollector& collector, std::string_view groups) {
    std::istringstream release("999\ndxflib " DL_VERSION "\n");
    dxf.in(release, &collector);
    const DxflibLocale decimalPoint;
    if (groups.starts_with("\xEF\xBB\xBF")) groups.remove_prefix(3);  // the mark of UTF-8 text
    DxfTextBuffer buffer(groups);
    std::istream stream(&buffer);
    // The lines as dxflib takes them: a code line without the blanks around it, a value line
    // up to a byte of 0 and without its line end.
    size_t at = 0;
    const auto nextLine = [&groups, &at](std::string& line) {
        if (at >= groups.size()) return false;
        size_t end = groups.find('\n', at);
        if (end == std::string_view::npos) end = groups.size();
        line.assign(groups.substr(at, end - at));
        at = end + 1;
        line.resize(std::min(line.size(), line.find('\0')));
        line.erase(line.find_last_not_of('\r') + 1);
        return true;
    };
    std::string code, value;
    while (nextLine(code) && nextLine(value)) {
        collector.processCodeValuePair(static_cast<unsigned int>(dxf.toInt(code)), value);
        dxf.readDxfGroups(stream, &collector);
        if (stream.fail()) return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<CadDrawingData> ReadDxfDrawing(const std::string& path, std::string& error) {
    if (!IsReadableDrawingFile(path, kLargestFile, error)) return nullptr;
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    std::ifstream file(path, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    if (!file || !file.read(text.data(), static_cast<std::streamsize>(size))) {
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
    text.resize(end);
    std::vector<std::pair<size_t, size_t>> embedded;
    if (const std::string fault = DxfGroupsFault(text, embedded); !fault.empty()) {
        error = "\"" + path + "\" " + fault;
        return nullptr;
    }
    // The text ends at its EOF group, past which dxflib would read on; dxflib takes an
    // embedded object's groups for its entity's, so it reads the groups without them.
    std::string groups;
    if (!embedded.empty()) {
        size_t from = 0;
        for (const auto& [first, next] : embedded) {
            groups.append(text, from, first - from);
            from = next;
        }
        groups.append(text, from);
        text.clear();
        text.shrink_to_fit();
    }
    DxfCollector collector;
    DL_Dxf dxf;
    try {
        if (!ReadWithDxflib(dxf, collector, embedded.empty() ? text : groups)) {
            error = "\"" + path + "\" could not be read as a DXF file." + kSaveTheDrawingAgain;
            return nullptr;
        }
    } catch (const std::exception& failure) {
        error = "\"" + path + "\" is damaged: " + failure.what();
        return nullptr;
    }
    collector.EndOldLine();
    collector.Finish();
    // The model: the ENTITIES section's model entities and the *Model_Space block; the paper:
    // its paper entities and the *Paper_Space blocks.
    std::vector<CadEntity> model, paper;
    Exploder exploder(collector, model, paper);
    for (const auto& [name, block] : collector.blocks) {
        const std::string upper = UpperCase(name);
        if (upper == "*MODEL_SPACE") exploder.RunLayout(block.items, &name, false);
        if (upper.rfind("*PAPER_SPACE", 0) == 0) exploder.RunLayout(block.items, &name, true);
    }
    exploder.RunLayout(collector.model.items, nullptr, false);
    if (const std::string fault = exploder.Fault(); !fault.empty()) {
        error = "\"" + path + "\" " + fault;
        return nullptr;
    }
    auto data = std::make_unique<CadDrawingData>(std::move(collector.data));
    data->TextNotes = collector.TextNotes();
    data->LayoutNames = {"Model"};
    data->Layouts.push_back(std::move(model));
    if (!paper.empty()) {
        data->LayoutNames.push_back("Paper Space");
        data->Layouts.push_back(std::move(paper));
    }
    return data;
}
