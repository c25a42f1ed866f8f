#include "interchange/legacydxf.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/angleconstants.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "cad/picking/pickstate.h"
#include "cad/placing/appendrecord.h"
#include "cad/placing/create_lines.h"
#include "cad/placing/placementstate.h"
#include "cad/tools/toolstate.h"
#include "interchange/cadconversion.h"
#include "interchange/legacydxfreader.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/stats_statistics.h"
#include "platform/cadimport/cadimport.h"
#include "platform/cadimport/dxftext.h"
#include "platform/ui/userinterface.h"
#include "render/placedraw.h"
#include "render/redrawhooks.h"
#include "render/scales.h"
#include "storage/plotfile.h"

namespace area_state {
LegacyDxfState legacyDxf;
}
LegacyDxfState& LegacyDxf = area_state::legacyDxf;

namespace {

using angles::kPi;
constexpr const char* kImportErrorTitle = "DXF Import Error encountered.";

// Upper case as the reader turns every line, the letters of other alphabets as they are.
std::string Upper(const std::string& text) {
    return vb::UCase(text);
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

int32_t NamedCount(const CadDrawingData& data, const std::string& name) {
    for (const auto& [kind, n] : data.EntityNames)
        if (kind == name) return n;
    return 0;
}

bool Taken(const CadEntity& e, const DxfImportRequest& request) {
    if (e.FromBlock) return false;
    if (request.SelectedLayers.empty()) return true;
    const std::string layer = Upper(Trimmed(e.LayerName));
    return std::find(request.SelectedLayers.begin(), request.SelectedLayers.end(), layer) !=
           request.SelectedLayers.end();
}

// The items an entity brings in, and the line items it adds at most.
int32_t ItemsOf(const CadEntity& e) {
    switch (e.Kind) {
        case kCadKindLine:
        case kCadKindCircle:
        case kCadKindArc:
            return 1;
        case kCadKindText: {
            int32_t n = 0;
            for (const std::string& line : DxfTextLines(e.Text)) n += !Trimmed(line).empty();
            return n;
        }
        case kCadKindPolyline:
            return e.Points.size() < 2 ? 0 : static_cast<int32_t>(e.Points.size()) - 1;
        default:
            return 0;
    }
}

// "" when every point and size the entity brings lands within the drawing range, else the
// refusal that names it.
std::string EntityRangeRefusal(const CadEntity& e, int64_t index, const DxfPlacement& p) {
    const std::string kind = e.Kind == kCadKindLine       ? "line"
                             : e.Kind == kCadKindCircle   ? "circle"
                             : e.Kind == kCadKindArc      ? "arc"
                             : e.Kind == kCadKindPolyline ? "polyline"
                                                          : "text";
    const std::string field =
        "The " + kind + " (entity " + std::to_string(index) + ") on layer \"" + e.LayerName + "\"";
    std::vector<double> values;
    const auto add = [&](const CadPoint& point) {
        values.push_back((point.X + p.OffsetX) / p.Scale);
        values.push_back((p.OffsetY - point.Y) / p.Scale);
        values.push_back(point.Z / p.Scale);
    };
    if (e.Kind == kCadKindPolyline) {
        for (const CadPoint& point : e.Points) add(point);
    } else {
        add(e.Point1);
        if (e.Kind == kCadKindLine) add(e.Point2);
        values.push_back(e.CurveRadius / p.Scale);
    }
    for (double v : values) {
        const std::string refusal = GeometryNumberRefusal(field, v);
        if (!refusal.empty()) return refusal;
    }
    return CadNegativeSizeRefusal(e, field);
}

class LegacyImporter {
  public:
    LegacyImporter(const DxfImportRequest& request, const DxfPlacement& placement)
        : r_(request), p_(placement) {}

    int32_t lines = 0, lines3D = 0, circles = 0, arcs = 0, texts = 0, polylines = 0, added = 0;

    void Take(const CadEntity& e) {
        switch (e.Kind) {
            case kCadKindLine:
                SetPoints(e.Point1, e.Point2);
                if (Segment(kShapeLine)) {
                    LineItems(LineItems.UBound()).TrimHgt = ToolZ1;
                    LineItems(LineItems.UBound()).Height = ToolZ2;
                    ++(e.Flags == kOld3DLine ? lines3D : lines);
                }
                break;
            case kCadKindCircle:
                SetPoints(e.Point1, e.Point1);
                ShapeRadius = Length(e.CurveRadius);
                if (Segment(kShapeCircle)) ++circles;
                break;
            case kCadKindArc: {
                ShapeCenterX = X(e.Point1.X);
                ShapeCenterY = Y(e.Point1.Y);
                ShapeRadius = Length(e.CurveRadius);
                ShapeStartAngle = Angle(e.StartAngle);
                ShapeEndAngle = Angle(e.EndAngle);
                AnchorX = ShapeRadius * std::cos(ShapeStartAngle) + ShapeCenterX;
                AnchorY = ShapeCenterY - ShapeRadius * std::sin(ShapeStartAngle);
                LastPointX = ShapeRadius * std::cos(ShapeEndAngle) + ShapeCenterX;
                LastPointY = ShapeCenterY - ShapeRadius * std::sin(ShapeEndAngle);
                ToolZ1 = ToolZ2 = 0;
                if (Segment(kShapeArc)) ++arcs;
                break;
            }
            case kCadKindText:
                Text(e);
                break;
            case kCadKindPolyline: {
                // Each segment a line of its own; a closed polyline's points end where they
                // began, an open one's do not.
                bool any = false;
                for (size_t i = 0; i + 1 < e.Points.size(); ++i) {
                    SetPoints(e.Points[i], e.Points[i + 1]);
                    any = Segment(kShapeLine) || any;
                }
                if (any) ++polylines;
                break;
            }
            default:
                break;
        }
    }

  private:
    float X(double x) const { return static_cast<float>((x + p_.OffsetX) / p_.Scale); }
    float Y(double y) const { return static_cast<float>((p_.OffsetY - y) / p_.Scale); }
    float Length(double v) const { return static_cast<float>(v / p_.Scale); }
    static float Angle(double degrees) {
        float a = static_cast<float>(degrees * kPi / 180);
        if (a < 0) a = static_cast<float>(a + 6.28318530717958);
        return a;
    }

    void SetPoints(const CadPoint& a, const CadPoint& b) {
        AnchorX = X(a.X);
        AnchorY = Y(a.Y);
        ToolZ1 = Length(a.Z);
        LastPointX = X(b.X);
        LastPointY = Y(b.Y);
        ToolZ2 = Length(b.Z);
        ShapeRadius = 0;
    }

    // Adds one line item from the tool's points onto the target drawing, layer and purpose;
    // false when the line was refused (no length, no radius).
    bool Segment(int16_t type) {
        const int32_t before = LineItems.IsCreated() ? LineItems.UBound() : 0;
        const int16_t drawing = CurrentDrawing, layer = CurrentLayer;
        CurrentDrawing = r_.Page;
        CurrentLayer = r_.Layer;
        AddLineItem(type);
        CurrentDrawing = drawing;
        CurrentLayer = layer;
        if (!LineItems.IsCreated() || LineItems.UBound() == before) return false;
        LineItem& line = LineItems(LineItems.UBound());
        line.Purpose = r_.Purpose;
        line.Attr = 0;
        ++added;
        return true;
    }

    // One text item per line of the text (the plan prints a text on one line), each the text's
    // line spacing below the one before it; the text counts once.
    void Text(const CadEntity& e) {
        if (e.Text.empty()) return;
        const std::vector<std::string> lines = DxfTextLines(e.Text);
        const float spacing = static_cast<float>(kDxfLineSpacing * Length(e.CurveRadius));
        bool any = false;
        for (size_t k = 0; k < lines.size(); ++k) {
            // Decoded by the reader, then blanks removed at both ends and upper case, as the
            // reader turns every line it reads.
            const std::string line = Upper(Trimmed(lines[k]));
            if (line.empty()) continue;
            TextItem text;
            text.Number = NextRecordIndex(TextItems);
            text.Flag = 0;
            text.Page = r_.Page;
            text.Layer = r_.Layer;
            text.TextString = line;
            text.X = X(e.Point1.X);
            text.Y = Y(e.Point1.Y) + static_cast<float>(k) * spacing;
            text.FontStyle = FONTTEXT;
            text.FontSize = static_cast<float>(std::nearbyint(10.0 * Length(e.CurveRadius)) / 10);
            const int32_t n = AppendRecord(TextItems, std::move(text));
            ++added;
            any = true;
            if (r_.Page == CurrentDrawing && PlanPicture()) {
                SetPlanPen(TextColor);
                DrawTextItem(n);
            }
        }
        if (any) ++texts;
    }

    const DxfImportRequest& r_;
    DxfPlacement p_;
};

}  // namespace

void ResetLegacyDxfState() {
    LegacyDxf = LegacyDxfState{};
}

bool ScanDxfFile(const std::string& path, DxfScanResult& scan, const DxfStatusNote& notes) {
    const DxfStatusNote note = notes ? notes : [](const std::string&) {};
    scan = DxfScanResult{};
    std::string error;
    const std::unique_ptr<CadDrawingData> data = ReadLegacyDxf(path, error, true);
    if (!data) {
        note("File not loaded: " + error);
        return false;
    }
    note("Reading HEADER Section");
    if (data->HasHeaderExtents) {
        scan.ExtMinX = static_cast<float>(data->ExtMin[0]);
        scan.ExtMinY = static_cast<float>(-data->ExtMin[1]);
        scan.ExtMaxX = static_cast<float>(data->ExtMax[0]);
        scan.ExtMaxY = static_cast<float>(-data->ExtMax[1]);
    }
    scan.Units = data->Units;
    LegacyDxf.DxfLayerCount = 0;
    if (!data->Layers.empty()) {
        note("Reading TABLES Section");
        note("Found LAYER Definition");
        ++LegacyDxf.DxfLayerCount;
        for (const CadLayerInfo& layer : data->Layers) {
            note("Found LAYER Definition");
            scan.Layers.push_back(Upper(Trimmed(layer.Name)));
            ++LegacyDxf.DxfLayerCount;
        }
    }
    note("DXF File Scan Complete");
    scan.Loaded = true;
    return true;
}

float LegacyDxfUnitScale(int16_t option) {
    switch (option) {
        case 1:
            return 0.083333f;
        case 2:
            return 25.4f;
        case 3:
            return 0.254f;
        case 4:
            return 0.0254f;
        default:
            return 1.0f;
    }
}

std::string LegacyDxfUnitLabel(int16_t option) {
    switch (option) {
        case 0:
            return "in.";
        case 1:
            return "ft.";
        case 2:
            return "mm.";
        case 3:
            return "dm.";
        case 4:
            return "m";
        default:
            return "";
    }
}

int16_t LegacyDxfUnitOption(int32_t insUnits) {
    switch (insUnits) {
        case 2:
            return 1;
        case 4:
            return 2;
        case 14:
            return 3;
        case 6:
            return 4;
        case 5:
            return 5;  // centimetres: "Other", at 2.54
        default:
            return 0;
    }
}

DxfPlacement LegacyDxfPlacement(float scale, float extMinX, float extMinY, double shiftX,
                                double shiftY) {
    float width = 0, height = 0;
    GetPrintableExtent(CurrentDrawing, width, height);
    const DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    DxfPlacement p;
    p.Scale = scale;
    p.OffsetX = shiftX + (sheet.ZoomCenterX - width / 2.0) * scale - extMinX;
    p.OffsetY = (sheet.ZoomCenterY + height / 2.0) * scale - extMinY - shiftY;
    return p;
}

int32_t ImportDxfEntities(const DxfImportRequest& request, const DxfStatusNote& notes) {
    const DxfStatusNote note = notes ? notes : [](const std::string&) {};
    if (request.Scale == 0 || !std::isfinite(request.Scale)) {
        MsgBox("The scale is 0: choose the drawing's units or enter a scale.",
               vbOKOnly | vbCritical, kImportErrorTitle);
        return -1;
    }
    for (const auto& [name, shift] :
         {std::pair{"Shift X", request.ShiftX}, std::pair{"Shift Y", request.ShiftY}}) {
        const std::string refusal = GeometryNumberRefusal(name, shift / request.Scale);
        if (!refusal.empty()) {
            MsgBox(refusal + NewLineText + "Nothing was imported.", vbOKOnly | vbExclamation,
                   kImportErrorTitle);
            return -1;
        }
    }
    BusyPointer busy;
    std::string error;
    const std::unique_ptr<CadDrawingData> data = ReadLegacyDxf(request.Path, error);
    if (!data) {
        MsgBox(error, vbOKOnly | vbCritical, kImportErrorTitle);
        note("DXF Import Complete");
        return -1;
    }
    const DxfPlacement placement = LegacyDxfPlacement(
        request.Scale, request.ExtMinX, request.ExtMinY, request.ShiftX, request.ShiftY);
    LegacyDxf.DxfLayerCount = 0;
    if (data->BlockCount > 0) {
        note("Reading BLOCKS Section");
        note("BLOCKS not imported");
    }
    note("Reading ENTITIES Section");
    const std::vector<CadEntity>& entities = data->Layouts.front();
    // What the import would add, before anything is: the design's entity limit is never passed.
    int64_t adding = 0;
    int64_t index = 0;
    std::string outside;
    for (const CadEntity& e : entities) {
        ++index;
        if (!Taken(e, request) || ItemsOf(e) == 0) continue;
        adding += ItemsOf(e);
        outside = EntityRangeRefusal(e, index, placement);
        if (!outside.empty()) break;
    }
    if (!outside.empty()) {
        MsgBox(outside + NewLineText + "Nothing was imported.", vbOKOnly | vbExclamation,
               kImportErrorTitle);
        note("Nothing imported.");
        note("DXF Import Complete");
        return -1;
    }
    if (!DrawingAdditionFits(adding, "The DXF file, with the layers selected,",
                             kImportErrorTitle)) {
        note("**WARNING**");
        note("Total Entities would exceed capacity: " +
             std::to_string(CountDrawingEntities() + adding) +
             "  >= " + std::to_string(kDrawingEntityLimit));
        note("Nothing imported.");
        note("DXF Import Complete");
        return -1;
    }
    LegacyImporter importer(request, placement);
    for (const CadEntity& e : entities)
        if (Taken(e, request)) importer.Take(e);
    const auto line = [&note](const std::string& label, int32_t n, bool imported) {
        note(label + vb::Format(n) + (imported ? "" : " (not imported)"));
    };
    line("Layers = ", static_cast<int32_t>(data->Layers.size()), true);
    line("Lines = ", importer.lines, true);
    line("Points = ", NamedCount(*data, "POINT"), false);
    line("Circles = ", importer.circles, true);
    line("Arcs = ", importer.arcs, true);
    line("Solids = ", NamedCount(*data, "SOLID"), false);
    line("Text Items = ", importer.texts, true);
    line("Shapes = ", NamedCount(*data, "SHAPE"), false);
    line("Block Inserts = ", NamedCount(*data, "INSERT"), false);
    line("Polylines = ", importer.polylines, true);
    line("Traces = ", NamedCount(*data, "TRACE"), false);
    line("Dimensions = ", NamedCount(*data, "DIMENSION"), false);
    line("3D Faces = ", NamedCount(*data, "3DFACE"), false);
    line("3D Lines = ", importer.lines3D, true);
    const int32_t notRead = NamedCount(*data, "ELLIPSE") + NamedCount(*data, "SPLINE") +
                            NamedCount(*data, "MTEXT") + NamedCount(*data, "HATCH");
    if (notRead > 0) line("Ellipses, Splines, MTexts, Hatches = ", notRead, false);
    note("Total Entities: " + vb::Format(CountDrawingEntities()) + " of allowable " +
         vb::Format(kDrawingEntityLimit));
    note("DXF Import Complete");
    if (importer.added > 0) DesignModified = -1;
    return importer.added;
}
