// The blocks of the DXF export: one per graphic symbol, one per lighting position and the
// shared circuit marker; and the names they are written under.
#include <cmath>
#include <unordered_set>

#include "base/vbstrings.h"
#include "interchange/dxfexportrun.h"
#include "model/currentstate.h"
#include "model/linepoints.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/symbols_definition.h"
#include "render/geometry.h"

namespace {

constexpr double kBlockPi = 3.14159265358979;
constexpr const char* kSymbolBlockLayer = "GRAPHICSYMBOLS";

// The product is made in double and narrowed to float at the end, which drops the tail left by a
// float radian value: a stored 1.5707964 is written as 90.
double BlockDegrees(float radians) {
    return static_cast<float>(radians * 180.0 / kBlockPi);
}

// A whole-degree angle brought into 0 to 360 by one turn either way.
float BlockAngleInRange(float a) {
    // Exactly 360 stays 360, and PositionOutline::Curve relies on that when it tests for 0 to 360.
    // One turn is enough for input from -360 to 720: -30 gives 330, 390 gives 30.
    if (a > 360) a -= 360;
    if (a < 0) a += 360;
    return a;
}

}  // namespace

// Entry s of the result belongs to SymbolLibrary(s), counted from 0, so the list must keep one
// entry per symbol even when names repeat. The names in taken are reserved first, and no symbol
// gets one of them.
std::vector<std::string> MakeDxfBlockNames(std::vector<std::string> taken) {
    std::unordered_set<std::string> used(taken.begin(), taken.end());
    std::vector<std::string> names;
    const int32_t last = SymbolLibrary.UBound();
    names.reserve(static_cast<size_t>(last < 0 ? 0 : last + 1));
    for (int32_t s = 0; s <= last; ++s) {
        // A character outside the name's set becomes "_", except at the end of the name,
        // where it is left out ("Spot 1 " gives SPOT_1).
        std::string base = DxfTableName(vb::RTrim(SymbolLibrary(s).Name), 27);
        // Underscores at the end are dropped only when the trimmed library name does not itself
        // end in one; a name that really ends in "_" keeps it.
        while (!base.empty() && base.back() == '_' && !SymbolLibrary(s).Name.empty() &&
               vb::RTrim(SymbolLibrary(s).Name).back() != '_')
            base.pop_back();
        // A name made up only of characters outside the set has lost everything by now and still
        // needs a block name.
        if (base.empty()) base = "SYMBOL";
        std::string name = base;
        // Numbering starts at 2 and goes on until the name is free: three symbols called SPOT
        // become SPOT, SPOT_2 and SPOT_3. A number that collides with a real name or a reserved
        // one is passed over.
        for (int n = 2; used.count(name) != 0; ++n) name = base + "_" + std::to_string(n);
        // The set takes its copy before the name is moved into the list; the other way round it
        // would record an emptied string and later duplicates would go unnoticed.
        used.insert(name);
        names.push_back(std::move(name));
    }
    return names;
}

// Approximates an ellipse by straight lines at every 3 degrees. Points are computed and turned in
// plan orientation (Y down) and converted to file coordinates only when a line is written, so the
// rotation has the same sense as on the plan.
void WriteEllipseRing(DxfExportRun& run, const std::string& layer, const std::string& lineType,
                      float cx, float cy, float radius, float aspect, int16_t angle, bool inBlock) {
    if (angle == 360) angle = 0;
    float a = radius;
    float b = radius;
    // The radius is the longer half axis and aspect is height over width. Radius 10 with aspect 2
    // gives a = 5 and b = 10; aspect 0.5 gives a = 10 and b = 5.
    if (aspect >= 1) {
        a = radius / aspect;
    } else {
        b = radius * aspect;
    }
    const auto point = [&](float t, float& x, float& y) {
        x = static_cast<float>(cx + a * std::cos(t));
        y = static_cast<float>(cy - b * std::sin(t));
        RotatePoint(angle, cx, cy, x, y);
    };
    // Inside a block the coordinates are relative to the insertion point, so Y only changes sign;
    // an entity on the drawing needs the full conversion of run.FileY.
    const auto fileY = [&](float y) { return inBlock ? -y : run.FileY(y); };
    float sx = 0, sy = 0;
    point(0, sx, sy);
    float px = sx, py = sy;
    const auto step = static_cast<float>(3 * kBlockPi / 180);
    const auto full = static_cast<float>(2 * kBlockPi);
    for (float t = 0; t <= full; t += step) {
        float x = 0, y = 0;
        point(t, x, y);
        run.out.Line(layer, lineType, px, fileY(py), x, fileY(y));
        px = x;
        py = y;
    }
    // The float steps add up with rounding, so the loop may stop just short of the full turn. This
    // last line returns to the exact start point and closes the ring either way.
    run.out.Line(layer, lineType, px, fileY(py), sx, fileY(sy));
}

// Writes the symbol's primitives around the block origin with Y negated, because the library
// stores them with Y down. The block name comes from run.symbolBlocks, the same entry
// WriteInstrument and WriteSymbolInsert use, so block and inserts agree.
void WriteSymbolBlock(DxfExportRun& run, int32_t symbolIndex) {
    const SymbolDefinition& sym = SymbolLibrary(symbolIndex);
    const std::string layer = kSymbolBlockLayer;
    DxfOut& out = run.out;
    out.BlockBegin(layer, run.symbolBlocks[static_cast<size_t>(symbolIndex)], 0);
    for (int k = 1; k <= kSymbolPrimitiveSlots; ++k) {
        // The slots can have gaps: one with Flag 0 is skipped and the loop goes on to the last
        // slot.
        const SymbolPrimitive& slot = sym.Lines(k);
        // Parts drawn only with an accessory of the unit stay out of the block.
        if (slot.Flag == 0 || slot.Attr != 0) continue;
        const std::string lt = DxfExportRun::LineType(slot.LineStyle);
        switch (slot.Type) {
            case kSymbolLine:
                out.Line(layer, lt, slot.StartX, -slot.StartY, slot.EndX, -slot.EndY);
                break;
            case kSymbolRectangle:
                // The polyline is marked closed, so four vertices are enough and the first is not
                // repeated.
                out.PolylineBegin(layer, lt, true);
                out.Vertex(layer, slot.StartX, -slot.StartY);
                out.Vertex(layer, slot.EndX, -slot.StartY);
                out.Vertex(layer, slot.EndX, -slot.EndY);
                out.Vertex(layer, slot.StartX, -slot.EndY);
                out.PolylineEnd(layer);
                break;
            case kSymbolCircle:
                out.Circle(layer, lt, slot.StartX, -slot.StartY, slot.Radius);
                break;
            case kSymbolEllipse:
                WriteEllipseRing(run, layer, lt, slot.StartX, slot.StartY, slot.Radius, slot.Aspect,
                                 0, true);
                break;
            // Only the centre's Y changes sign; the angles keep their direction and are just
            // converted from radians to degrees.
            case kSymbolArc:
                // Equal angles draw a full circle on the plan.
                if (slot.AngleStart == slot.AngleEnd)
                    out.Circle(layer, lt, slot.CenterX, -slot.CenterY, slot.Radius);
                else
                    out.Arc(layer, lt, slot.CenterX, -slot.CenterY, slot.Radius,
                            BlockDegrees(slot.AngleStart), BlockDegrees(slot.AngleEnd));
                break;
            case kSymbolPolyline: {
                const VbArray<PolylinePoint> points = GetSymbolPolyPointsAsIs(slot.lineID);
                // The points are numbered from 1. Leaving before PolylineBegin keeps a polyline
                // without vertices out of the file.
                if (points.UBound() < 1) break;
                out.PolylineBegin(layer, lt, slot.Closed != 0);
                for (int32_t i = 1; i <= points.UBound(); ++i)
                    out.Vertex(layer, points(i).X, -points(i).Y);
                out.PolylineEnd(layer);
                break;
            }
            default:
                break;
        }
    }
    out.BlockEnd(layer);
}

// --- lighting positions --------------------------------------------------------------------

namespace {

// Shared drawing helper for the outlines of one position. Coordinates are relative to the block
// origin, which is where WritePositionInsert puts the block. It holds references to the run and
// the layer name, so both must outlive it.
struct PositionOutline {
    DxfExportRun& run;
    const std::string& layer;
    int16_t theta;

    // A line between two block points given in plot orientation (Y down), each turned
    // about turnX, turnY when turn is set.
    void Line(const std::string& lt, float x1, float y1, float x2, float y2, double thickness,
              bool turn = true, float turnX = 0, float turnY = 0) const {
        // The end points are by-value parameters, so turning them leaves the caller's values
        // alone. Callers that have already turned their points pass false; otherwise the turn
        // would be applied twice.
        if (turn) {
            RotatePoint(theta, turnX, turnY, x1, y1);
            RotatePoint(theta, turnX, turnY, x2, y2);
        }
        run.out.Line(layer, lt, x1, -y1, x2, -y2, 0, thickness);
    }
    // A circle or arc centred on a block point; angles in degrees as the file has them.
    void Curve(const std::string& lt, float cx, float cy, double r, double start, double end,
               double thickness) const {
        // Equal ends would describe an arc with no sweep, and 0 to 360 can come out of
        // BlockAngleInRange for a full turn; both mean the whole circle here.
        if (start == end || (start == 0 && end == 360))
            run.out.Circle(layer, lt, cx, -cy, r, 0, thickness);
        else
            run.out.Arc(layer, lt, cx, -cy, r, start, end, 0, thickness);
    }
};

// Draws a pipe as one line centred on the origin, or as an arc when it has a radius. Length and
// Radius are in feet and are scaled by UnitsPerFoot.
void PipeOutline(const PositionOutline& o, const LightingPosition& p) {
    const float m = UnitsPerFoot;
    const std::string lt = DxfExportRun::LineType(p.LineStyle);
    if (p.Radius > 0) {
        const float r = m * p.Radius;
        // The centre lies one radius from the origin, above it on the plan before the turn, and
        // moves around the origin with the orientation.
        float cx = 0, cy = -r;
        RotatePoint(o.theta, 0, 0, cx, cy);
        // The file's angles run counter-clockwise while the orientation turns clockwise, so theta
        // is subtracted. Stored angles 150 to 210 give 240 to 300 at theta 0, an arc through the
        // origin, and 210 to 270 at theta 30.
        const float start = BlockAngleInRange(p.AngleStart + 90 - o.theta);
        const float end = BlockAngleInRange(p.AngleEnd + 90 - o.theta);
        o.Curve(lt, cx, cy, r, start, end, 0);
        return;
    }
    const float half = m * p.Length / 2;
    o.Line(lt, -half, 0, half, 0, 0, o.theta > 0);
}

void TrussOutline(const PositionOutline& o, const LightingPosition& p) {
    const float m = UnitsPerFoot;
    const std::string lt = DxfExportRun::LineType(p.LineStyle);
    // A negative thickness extrudes downwards, so the truss hangs from the height of its insert.
    // Spaceing is already in drawing units and is not multiplied by UnitsPerFoot, unlike Length
    // and Radius.
    const double thickness = -p.Spaceing;
    const float w = p.Spaceing;
    const float h = w / 2;
    int32_t n = p.Sections;
    // A rolled truss is drawn as one outline whatever its number of sections; its length further
    // down then comes from Height, unscaled.
    if (p.Roll != 0) n = 1;
    if (p.Radius > 0) {
        const float r = m * p.Radius;
        const float a = p.AngleEnd - p.AngleStart;
        // Each section covers a degrees and the total stops at a full circle. Four sections of 30
        // give a sweep of 120, which at theta 0 runs from 210 to 330 around the low point at 270.
        float sweep = std::min(static_cast<float>(n) * a, 360.0f);
        float start = BlockAngleInRange(270 - sweep / 2 - o.theta);
        float end = BlockAngleInRange(270 + sweep / 2 - o.theta);
        // A full sweep folds both ends onto one angle, for example 90 and 450 both to 90; it is
        // written out as 0 to 360.
        if (sweep == 360 && start == end) {
            start = 0;
            end = 360;
        }
        float cx = 0, cy = -r;
        RotatePoint(o.theta, 0, 0, cx, cy);
        o.Curve(lt, cx, cy, r, start, end, thickness);
        o.Curve(lt, cx, cy, r + w, start, end, thickness);
        // The n sections need n + 1 cross lines. Four sections of 30 degrees put them at 60, 30,
        // 0, -30 and -60; angle 0 starts at the block origin, and Line turns them all by theta.
        for (int32_t i = 0; i <= n; ++i) {
            const double phi = (sweep / 2 - static_cast<float>(i) * a) * kBlockPi / 180;
            o.Line(lt, static_cast<float>(r * std::sin(phi)),
                   static_cast<float>(r * std::cos(phi) - r),
                   static_cast<float>((r + w) * std::sin(phi)),
                   static_cast<float>((r + w) * std::cos(phi) - r), thickness);
        }
        return;
    }
    const float length = p.Roll != 0 ? p.Height : m * p.Length;
    // This is the centre of the first section, chosen so that the row is centred on the origin:
    // three sections of length 10 have centres at -10, 0 and 10.
    const float x0 = n > 1 ? -static_cast<float>(n - 1) / 2 * length : 0;
    for (int32_t k = 1; k <= n; ++k) {
        float cx = x0 + static_cast<float>(k - 1) * length, cy = 0;
        RotatePoint(o.theta, 0, 0, cx, cy);
        // The section's centre has already been turned about the origin; turning each corner about
        // that centre by the same angle completes the turn of the whole truss. That is why the
        // lines below pass false.
        const auto corner = [&](float dx, float dy, float& x, float& y) {
            x = cx + dx;
            y = cy + dy;
            RotatePoint(o.theta, cx, cy, x, y);
        };
        float x1, y1, x2, y2, x3, y3, x4, y4;
        // A rolled truss of three pipes shows a triangle: one corner on the left and a side of
        // length w on the right.
        if (p.Roll != 0 && p.NumberPipes == 3) {
            corner(-0.856f * h, 0, x2, y2);
            corner(0.856f * h, h, x3, y3);
            corner(0.856f * h, -h, x4, y4);
            o.Line(lt, x4, y4, x3, y3, thickness, false);
            o.Line(lt, x3, y3, x2, y2, thickness, false);
            o.Line(lt, x2, y2, x4, y4, thickness, false);
            continue;
        }
        corner(-length / 2, -h, x1, y1);
        corner(-length / 2, h, x2, y2);
        corner(length / 2, h, x3, y3);
        corner(length / 2, -h, x4, y4);
        o.Line(lt, x1, y1, x2, y2, thickness, false);
        o.Line(lt, x2, y2, x3, y3, thickness, false);
        o.Line(lt, x3, y3, x4, y4, thickness, false);
        o.Line(lt, x4, y4, x1, y1, thickness, false);
    }
}

void LadderOutline(const PositionOutline& o, const LightingPosition& p) {
    const float m = UnitsPerFoot;
    const std::string lt = DxfExportRun::LineType(p.LineStyle);
    // Here r is the ladder's full width, not a radius; its sides stand at -r / 2 and r / 2.
    const float r = m * p.Length;
    const float d = static_cast<float>(p.NumberPipes - 1) * p.Spaceing;
    o.run.out.Circle(o.layer, lt, 0, 0, 5.0);
    o.Line(lt, -r / 2, 0, -r / 2, -d, 0);
    o.Line(lt, r / 2, 0, r / 2, -d, 0);
    for (int32_t i = 1; i <= p.NumberPipes; ++i) {
        // The rungs run from the far end to the origin. Four pipes with a spacing of 12 give d =
        // 36 and rungs at -36, -24, -12 and 0.
        const float y = -d + static_cast<float>(i - 1) * p.Spaceing;
        o.Line(lt, -r / 2, y, r / 2, y, 0);
    }
}

void BoomOutline(const PositionOutline& o, const LightingPosition& p) {
    const float m = UnitsPerFoot;
    const std::string lt = DxfExportRun::LineType(p.LineStyle);
    // The block origin is the boom's symbol point, where WritePositionInsert places it. The side
    // view stands at this offset from it, with the dotted line joining the two.
    const float bx = p.X - p.SymbolX;
    const float by = p.Y - p.SymbolY;
    o.Line("CONTINUOUS", -m / 2, 0, m / 2, 0, 0, false);
    o.Line("CONTINUOUS", 0, m / 2, 0, -m / 2, 0, false);
    o.Line("DOT", 0, 0, bx, by, 0, false);
    // The upright reaches exactly to the highest arm. At 12 units per foot, Height 4, three pipes
    // and a spacing of 18 it is 48 + 36 = 84 long, and the arms sit at 48, 66 and 84.
    float ex = bx, ey = by - (static_cast<float>(p.NumberPipes - 1) * p.Spaceing + m * p.Height);
    RotatePoint(o.theta, bx, by, ex, ey);
    o.Line(lt, bx, by, ex, ey, 0, false);
    for (int32_t i = 1; i <= p.NumberPipes; ++i) {
        const float y = by - m * p.Height - static_cast<float>(i - 1) * p.Spaceing;
        o.Line(lt, bx - m * p.Length / 2, y, bx + m * p.Length / 2, y, 0, true, bx, by);
    }
}

}  // namespace

// The name depends only on the index, so WritePositionBlock and WritePositionInsert must be given
// the same index for a position.
std::string DxfPositionBlockName(int32_t positionIndex) {
    return "PIPE" + std::to_string(positionIndex);
}

void WritePositionBlock(DxfExportRun& run, int32_t positionIndex) {
    const LightingPosition& p = LightingPositions(positionIndex);
    const std::string& layer = run.LayerName(p.Layer, false);
    run.out.BlockBegin(layer, DxfPositionBlockName(positionIndex), 0);
    const PositionOutline outline{run, layer, p.Orientation};
    switch (p.Type) {
        case kRigPipe:
        case kRigPipePreRigged:
            PipeOutline(outline, p);
            break;
        case kRigTruss:
        case kRigTrussPreRigged:
            TrussOutline(outline, p);
            break;
        case kRigLadder:
            LadderOutline(outline, p);
            break;
        case kRigBoom:
            BoomOutline(outline, p);
            break;
        // A type without an outline still gets an empty block, because WritePositionInsert refers
        // to the block whatever the type is.
        default:
            break;
    }
    run.out.BlockEnd(layer);
}

// --- the circuit marker --------------------------------------------------------------------

void WriteCircuitBlock(DxfExportRun& run) {
    // The marker is a square half a foot wide, centred on the origin, with a circle in it.
    // WriteCircuitInsert refers to the block name CIRCUIT and the tag CIRCUITNUMBER, so they must
    // change together.
    const std::string layer = "CIRCUITS";
    const double m = UnitsPerFoot;
    const double big = m * 0.5;
    const double h = big / 2;
    DxfOut& out = run.out;
    out.BlockBegin(layer, "CIRCUIT", 2);  // 2: the block has attribute definitions
    out.Line(layer, "CONTINUOUS", -h, -h, h, -h);
    out.Line(layer, "CONTINUOUS", h, -h, h, h);
    out.Line(layer, "CONTINUOUS", h, h, -h, h);
    out.Line(layer, "CONTINUOUS", -h, h, -h, -h);
    out.Circle(layer, "CONTINUOUS", 0, 0, big / 3);
    const float pageScale = DrawingSheets(CurrentDrawing).PageScale;
    // Points become inches of paper, then drawing units through the page scale. Size 9 at 12 units
    // per foot and a page scale of 0.5 gives 9 / 72 * 12 / 0.5 = 3 units.
    const auto t = static_cast<float>(FONTCIRCUITSIZE / 72.0 * m / pageScale);
    // "Circuit Number" is the attribute's default value; the definition asks no prompt.
    out.AttDef(layer, "CIRCUITNUMBER", "", "Circuit Number", run.StyleOf(FONTCIRCUIT), 0, 0, t,
               run.WidthFactor());
    out.BlockEnd(layer);
}
