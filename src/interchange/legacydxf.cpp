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

// Whether the entities of a file layer come in: every layer when none is selected.
bool LayerTaken(const std::string& layerName, const DxfImportRequest& request) {
    if (request.SelectedLayers.empty()) return true;
    const std::string layer = Upper(Trimmed(layerName));
    return std::find(request.SelectedLayers.begin(), request.SelectedLayers.end(), layer) !=
           request.SelectedLayers.end();
}

// The items an entity brings in, and the line items it adds at most.
int64_t ItemsOf(const CadEntity& e) {
    switch (e.Kind) {
        case kCadKindLine:
        case kCadKindCircle:
        case kCadKindArc:
            return 1;
        case kCadKindText: {
            int64_t n = 0;
            for (const std::string& line : DxfTextLines(e.Text)) n += !Trimmed(line).empty();
            return n;
        }
        case kCadKindPolyline:
            return e.Points.size() < 2 ? 0 : static_cast<int64_t>(e.Points.size()) - 1;
        default:
            return 0;
    }
}

// One line item an entity adds: the values of the line tool that AddLineItem makes it from
// (its points and heights, and a circle's or arc's radius, an arc's centre and angles).
struct DxfShape {
    int16_t Type = kShapeLine;
    float X1 = 0, Y1 = 0, Z1 = 0, X2 = 0, Y2 = 0, Z2 = 0;
    float CenterX = 0, CenterY = 0, Radius = 0, AngleStart = 0, AngleEnd = 0;
};

// One text item of a text: a line of it.
struct DxfTextRow {
    std::string Text;
    float X = 0, Y = 0, FontSize = 0;
};

// The placement of the file's numbers on the plan, and the items an entity becomes there: the
// import checks each number of them before it adds any, and then adds them.
class DxfConversion {
  public:
    explicit DxfConversion(const DxfPlacement& placement) : p_(placement) {}

    float X(double x) const { return static_cast<float>((x + p_.OffsetX) / p_.Scale); }
    float Y(double y) const { return static_cast<float>((p_.OffsetY - y) / p_.Scale); }
    float Length(double v) const { return static_cast<float>(v / p_.Scale); }
    static float Angle(double degrees) {
        float a = static_cast<float>(degrees * kPi / 180);
        if (a < 0) a = static_cast<float>(a + 6.28318530717958);
        return a;
    }

    // The line items of a line, circle, arc or polyline (each segment one).
    std::vector<DxfShape> Shapes(const CadEntity& e) const {
        std::vector<DxfShape> shapes;
        switch (e.Kind) {
            case kCadKindLine:
                shapes.push_back(Segment(kShapeLine, e.Point1, e.Point2));
                break;
            case kCadKindCircle: {
                DxfShape circle = Segment(kShapeCircle, e.Point1, e.Point1);
                circle.Radius = Length(e.CurveRadius);
                shapes.push_back(circle);
                break;
            }
            case kCadKindArc: {
                DxfShape arc;
                arc.Type = kShapeArc;
                arc.CenterX = X(e.Point1.X);
                arc.CenterY = Y(e.Point1.Y);
                arc.Radius = Length(e.CurveRadius);
                arc.AngleStart = Angle(e.StartAngle);
                arc.AngleEnd = Angle(e.EndAngle);
                // The arc's end points on the plot, whose y axis points down.
                arc.X1 = arc.Radius * std::cos(arc.AngleStart) + arc.CenterX;
                arc.Y1 = arc.CenterY - arc.Radius * std::sin(arc.AngleStart);
                arc.X2 = arc.Radius * std::cos(arc.AngleEnd) + arc.CenterX;
                arc.Y2 = arc.CenterY - arc.Radius * std::sin(arc.AngleEnd);
                shapes.push_back(arc);
                break;
            }
            case kCadKindPolyline:
                // Each segment a line of its own; a closed polyline's points end where they
                // began, an open one's do not.
                for (size_t i = 0; i + 1 < e.Points.size(); ++i)
                    shapes.push_back(Segment(kShapeLine, e.Points[i], e.Points[i + 1]));
                break;
            default:
                break;
        }
        return shapes;
    }

    // The text items of a text: one per line (the plan prints a text on one line), each the
    // text's line spacing below the one before it. Decoded by the reader, then blanks removed
    // at both ends and upper case, as the reader turns every line it reads; an empty line adds
    // none.
    std::vector<DxfTextRow> TextRows(const CadEntity& e) const {
        std::vector<DxfTextRow> rows;
        if (e.Text.empty()) return rows;
        const std::vector<std::string> lines = DxfTextLines(e.Text);
        const float spacing = static_cast<float>(kDxfLineSpacing * Length(e.CurveRadius));
        for (size_t k = 0; k < lines.size(); ++k) {
            DxfTextRow row;
            row.Text = Upper(Trimmed(lines[k]));
            if (row.Text.empty()) continue;
            row.X = X(e.Point1.X);
            row.Y = Y(e.Point1.Y) + static_cast<float>(k) * spacing;
            row.FontSize = static_cast<float>(std::nearbyint(10.0 * Length(e.CurveRadius)) / 10);
            rows.push_back(std::move(row));
        }
        return rows;
    }

  private:
    DxfShape Segment(int16_t type, const CadPoint& a, const CadPoint& b) const {
        DxfShape s;
        s.Type = type;
        s.X1 = X(a.X);
        s.Y1 = Y(a.Y);
        s.Z1 = Length(a.Z);
        s.X2 = X(b.X);
        s.Y2 = Y(b.Y);
        s.Z2 = Length(b.Z);
        return s;
    }

    DxfPlacement p_;
};

// "" when every number the entity's items would hold lands within the drawing range, else the
// refusal that names it.
std::string EntityRangeRefusal(const CadEntity& e, int64_t number, const DxfConversion& c) {
    const std::string field = CadEntityField(e, number);
    for (const DxfShape& s : c.Shapes(e)) {
        for (const float v : {s.X1, s.Y1, s.Z1, s.X2, s.Y2, s.Z2, s.CenterX, s.CenterY}) {
            const std::string refusal = GeometryNumberRefusal(field, v);
            if (!refusal.empty()) return refusal;
        }
        const std::string refusal = GeometryNumberRefusal(field + "'s radius", s.Radius);
        if (!refusal.empty()) return refusal;
    }
    const std::vector<DxfTextRow> rows = c.TextRows(e);
    for (size_t k = 0; k < rows.size(); ++k) {
        const std::string row = k == 0 ? field : field + "'s line " + std::to_string(k + 1);
        for (const float v : {rows[k].X, rows[k].Y}) {
            const std::string refusal = GeometryNumberRefusal(row, v);
            if (!refusal.empty()) return refusal;
        }
        const std::string refusal = GeometryNumberRefusal(field + "'s height", rows[k].FontSize);
        if (!refusal.empty()) return refusal;
    }
    return CadNegativeSizeRefusal(e, field);
}

// Says which circles and arcs were left out as larger than a line item's radius can be, in the
// status list and in a message: the rest of the drawing came in without them.
void ReportTooLarge(const std::vector<std::string>& tooLarge, const DxfStatusNote& note) {
    constexpr size_t kNamed = 10;
    const size_t n = tooLarge.size();
    std::string named;
    for (size_t i = 0; i < n && i < kNamed; ++i) named += (i == 0 ? "" : "; ") + tooLarge[i];
    if (n > kNamed) named += "; and " + std::to_string(n - kNamed) + " more";
    const std::string largest = vb::CStr(kLargestShapeRadius);
    note("Circles and arcs left out, of a radius above " + largest +
         " inches: " + std::to_string(n) + " (not imported)");
    MsgBox((n == 1 ? std::string("A circle or arc of the DXF file was left out")
                   : std::to_string(n) + " circles and arcs of the DXF file were left out") +
               ", as a circle or arc in a design has a radius of at most " + largest +
               " inches: " + named + ". The rest of the drawing was imported." + NewLineText +
               "To bring " + (n == 1 ? "it" : "them") +
               " in, import the drawing with File > Import/Export DXF/DWG/Image > Import "
               "DXF/DWG, which takes circles and arcs of any radius.",
           vbOKOnly | vbExclamation, kImportErrorTitle);
}

class LegacyImporter {
  public:
    LegacyImporter(const DxfImportRequest& request, const DxfPlacement& placement)
        : r_(request), c_(placement) {}

    // As the summary counts them: each line, circle and arc taken, also one whose item
    // AddLineItem declined; each polyline and text that added an item.
    int32_t lines = 0, lines3D = 0, circles = 0, arcs = 0, texts = 0, polylines = 0, added = 0;
    // The circles and arcs left out as larger than a line item's radius can be, named.
    std::vector<std::string> tooLarge;

    void Take(const CadEntity& e, int64_t number) {
        switch (e.Kind) {
            case kCadKindLine:
                ++(e.Flags == kOld3DLine ? lines3D : lines);
                break;
            case kCadKindCircle:
                ++circles;
                break;
            case kCadKindArc:
                ++arcs;
                break;
            default:
                break;
        }
        if (e.Kind == kCadKindText) return Text(e);
        bool any = false;
        for (const DxfShape& shape : c_.Shapes(e)) {
            if (Segment(shape)) {
                any = true;
                if (shape.Type == kShapeLine && e.Kind == kCadKindLine) {
                    LineItems(LineItems.UBound()).TrimHgt = shape.Z1;
                    LineItems(LineItems.UBound()).Height = shape.Z2;
                }
            } else if (shape.Radius > kLargestShapeRadius) {
                std::string named =
                    CadEntityField(e, number) + ", of radius " + vb::CStr(shape.Radius) + " inches";
                named[0] = 't';  // within the sentence that lists them
                tooLarge.push_back(std::move(named));
            }
        }
        if (any && e.Kind == kCadKindPolyline) ++polylines;
    }

  private:
    // Adds one line item from the shape onto the target drawing, layer and purpose; false when
    // AddLineItem declined it (no length, no radius, a radius too large).
    bool Segment(const DxfShape& s) {
        AnchorX = s.X1;
        AnchorY = s.Y1;
        ToolZ1 = s.Z1;
        LastPointX = s.X2;
        LastPointY = s.Y2;
        ToolZ2 = s.Z2;
        ShapeRadius = s.Radius;
        if (s.Type == kShapeArc) {
            ShapeCenterX = s.CenterX;
            ShapeCenterY = s.CenterY;
            ShapeStartAngle = s.AngleStart;
            ShapeEndAngle = s.AngleEnd;
        }
        const int32_t before = LineItems.IsCreated() ? LineItems.UBound() : 0;
        const int16_t drawing = CurrentDrawing, layer = CurrentLayer;
        CurrentDrawing = r_.Page;
        CurrentLayer = r_.Layer;
        AddLineItem(s.Type);
        CurrentDrawing = drawing;
        CurrentLayer = layer;
        if (!LineItems.IsCreated() || LineItems.UBound() == before) return false;
        LineItem& line = LineItems(LineItems.UBound());
        line.Purpose = r_.Purpose;
        line.Attr = 0;
        ++added;
        return true;
    }

    // One text item per line of the text; the text counts once.
    void Text(const CadEntity& e) {
        bool any = false;
        for (DxfTextRow& row : c_.TextRows(e)) {
            TextItem text;
            text.Number = NextRecordIndex(TextItems);
            text.Flag = 0;
            text.Page = r_.Page;
            text.Layer = r_.Layer;
            text.TextString = std::move(row.Text);
            text.X = row.X;
            text.Y = row.Y;
            text.FontStyle = FONTTEXT;
            text.FontSize = row.FontSize;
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
    DxfConversion c_;
};

// Whether the header's extents are a drawing's: DXF writers leave them unset, as 1e+20 for the
// least corner and -1e+20 for the greatest, until they measure the drawing.
bool HeaderExtentsSet(const CadDrawingData& data) {
    for (const double v : {data.ExtMin[0], data.ExtMin[1], data.ExtMax[0], data.ExtMax[1]})
        if (!(std::fabs(v) < 1e20)) return false;
    return data.ExtMin[0] <= data.ExtMax[0] && data.ExtMin[1] <= data.ExtMax[1];
}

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
    if (data->HasHeaderExtents && !HeaderExtentsSet(*data)) {
        // The drawing's own extents: the file is read again, each entity of its model measured
        // as it is read and none kept.
        note("Drawing extents not set in the file: measured from its entities");
        CadBox box;
        LegacyDxfKeep measure;
        measure.Items = [&box](const CadEntity& e) {
            box.Add(e);
            return int64_t{0};
        };
        if (ReadLegacyDxf(path, error, false, &measure)) {
            scan.ExtMinX = box.box[0];
            scan.ExtMinY = -box.box[3];
            scan.ExtMaxX = box.box[1];
            scan.ExtMaxY = -box.box[2];
        }
    } else if (data->HasHeaderExtents) {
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
    // A refused import adds nothing, and the status list's last lines say so.
    const auto refused = [&note] {
        note("Nothing imported.");
        note("DXF Import Refused");
        return -1;
    };
    if (request.Scale == 0 || !std::isfinite(request.Scale)) {
        MsgBox("The scale is 0: choose the drawing's units or enter a scale.",
               vbOKOnly | vbCritical, kImportErrorTitle);
        return refused();
    }
    for (const auto& [name, shift] :
         {std::pair{"Shift X", request.ShiftX}, std::pair{"Shift Y", request.ShiftY}}) {
        const std::string refusal = GeometryNumberRefusal(name, shift / request.Scale);
        if (!refusal.empty()) {
            MsgBox(refusal + NewLineText + "Nothing was imported.", vbOKOnly | vbExclamation,
                   kImportErrorTitle);
            return refused();
        }
    }
    BusyPointer busy;
    std::string error;
    // Only the entities of the layers taken are held, and the read stops once they would pass
    // the design's room: what the import holds is bounded by what a design can hold, whatever
    // the file's size.
    LegacyDxfKeep keep;
    keep.Takes = [&request](const std::string& layer) { return LayerTaken(layer, request); };
    keep.Items = ItemsOf;
    keep.Room = DrawingEntityRoom();
    const std::unique_ptr<CadDrawingData> data = ReadLegacyDxf(request.Path, error, false, &keep);
    if (!data) {
        MsgBox(error, vbOKOnly | vbCritical, kImportErrorTitle);
        return refused();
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
    // Every number the import would add is checked before anything is added, and the design's
    // entity limit is never passed.
    const DxfConversion conversion(placement);
    std::string outside;
    for (size_t i = 0; i < entities.size() && outside.empty() && !keep.Passed; ++i)
        outside = EntityRangeRefusal(entities[i], keep.Numbers[i], conversion);
    if (!outside.empty()) {
        MsgBox(outside + NewLineText + "Nothing was imported.", vbOKOnly | vbExclamation,
               kImportErrorTitle);
        return refused();
    }
    const std::string what =
        keep.Passed ? "The DXF file, with the layers selected, read as far as its line " +
                          std::to_string(keep.StoppedAt) + ","
                    : std::string("The DXF file, with the layers selected,");
    if (!DrawingAdditionFits(keep.Kept, what, kImportErrorTitle)) {
        note("**WARNING**");
        note("Total Entities would exceed capacity: " +
             std::to_string(CountDrawingEntities() + keep.Kept) +
             "  >= " + std::to_string(kDrawingEntityLimit));
        return refused();
    }
    LegacyImporter importer(request, placement);
    for (size_t i = 0; i < entities.size(); ++i) importer.Take(entities[i], keep.Numbers[i]);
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
    if (!importer.tooLarge.empty()) ReportTooLarge(importer.tooLarge, note);
    if (!data->TextNotes.empty()) {
        note(data->TextNotes);
        MsgBox(data->TextNotes, vbOKOnly | vbInformation, "DXF Import");
    }
    note("DXF Import Complete");
    if (importer.added > 0) DesignModified = -1;
    return importer.added;
}
