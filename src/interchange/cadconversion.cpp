#include "interchange/cadconversion.h"

#include <cmath>
#include <map>
#include <string>

#include "base/guid.h"
#include "base/vbnumbers.h"
#include "cad/placing/appendrecord.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/polypoints_ops.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/stats_statistics.h"
#include "platform/cadimport/cadgeometry.h"
#include "platform/cadimport/dxftext.h"
#include "platform/ui/userinterface.h"
#include "storage/itemgeometry.h"
#include "storage/plotfile.h"

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943278;

float Whole(double v) {
    return static_cast<float>(std::nearbyint(v));
}

// The shown CadLayers row of the entity's layer, or nullptr: the entity is left out.
const CadLayer* ShownLayer(const CadEntity& e) {
    for (const CadLayer& layer : CadImport.CadLayers)
        if (layer.Name == e.LayerName && layer.Show == -1) return &layer;
    return nullptr;
}

// Builds the items of each entity as the conversion stores them. Converting, it appends them to
// the design; checking (`checkOnly`), it appends nothing and keeps in `refusal` the sentence that
// names the first entity with a stored number (a place, Z, size, radius, angle, label place or
// a polyline point) outside the drawing, so that the check and the conversion never differ.
class Converter {
  public:
    Converter(const CadImportView& view, bool checkOnly = false)
        : view_(view), offsets_(PrepareCadOffsets(view)), checkOnly_(checkOnly) {}

    int32_t added = 0;
    std::map<int16_t, std::string> used;  // plot layers given items, with a CAD layer's name
    std::string refusal;                  // checking: the first number outside the drawing

    // `field` names the entity in a refusal ("The arc (entity 3) on layer "0"").
    void Convert(const CadEntity& e, const std::string& field = {}) {
        if (!ShownLayer(e)) return;
        field_ = &field;
        const int32_t row = FindCadLayer(e.LayerName);
        layer_ = CadImport.CadLayers[static_cast<size_t>(row - 1)].PlotLayer;
        colour_ = CadImport.CadLayers[static_cast<size_t>(row - 1)].Color;
        const int32_t before = added;
        switch (e.Kind) {
            case kCadKindLine:
                Line(e);
                break;
            case kCadKindCircle:
            case kCadKindArc:
            case kCadKindEllipse:
                Curve(e);
                break;
            case kCadKindPolyline:
            case kCadKindCurve:
                Polyline(e);
                break;
            case kCadKindText:
            case kCadKindMText:
                Text(e);
                break;
            default:
                break;
        }
        if (added > before) used.emplace(layer_, e.LayerName);
    }

  private:
    void Plot(const CadPoint& p, float& x, float& y) const {
        CadToPlot(view_, offsets_, p.X, p.Y, x, y);
    }
    float Z(float z) const { return static_cast<float>(z * view_.Scale / 100); }

    // Checking: notes the first of the numbers that lies outside the drawing.
    void Check(const GeometricNumberList& numbers) {
        if (!refusal.empty()) return;
        for (const double v : numbers)
            if (!InDrawingRange(v)) {
                refusal = GeometryNumberRefusal(*field_, v);
                return;
            }
    }
    template <class R>
    void Add(VbArray<R>& table, R record) {
        if (checkOnly_)
            Check(GeometricNumbers(record));
        else
            AppendRecord(table, std::move(record));
        ++added;
    }

    LineItem NewLine(const CadEntity& e, int16_t type) const {
        LineItem line;
        line.Flag = 0;
        line.Page = CurrentDrawing;
        line.Group = 0;
        line.Layer = layer_;
        line.Type = type;
        line.Aspect = 1;
        line.Thickness = view_.LineWidth;
        line.LineStyle = e.LineStyle;
        line.FontStyle = FONTLINE;
        line.FontSize = FONTLINESIZE;
        line.FontBold = DefaultLineFontBold;
        line.FontItalic = DefaultLineFontItalic;
        line.FontUnderline = DefaultLineFontUnderline;
        return line;
    }

    void Line(const CadEntity& e) {
        if (e.Point1.X == e.Point2.X && e.Point1.Y == e.Point2.Y) return;
        LineItem line = NewLine(e, kShapeLine);
        Plot(e.Point1, line.X1, line.Y1);
        Plot(e.Point2, line.X2, line.Y2);
        line.Z1 = Z(e.Point1.Z);
        line.Z2 = Z(e.Point2.Z);
        line.LabelX = (line.X1 + line.X2) / 2;
        line.LabelY = (line.Y1 + line.Y2) / 2;
        line.TrimHgt = line.Z1;
        line.Height = line.Height2 = line.Z2;
        Add(LineItems, std::move(line));
    }

    void Polyline(const CadEntity& e) {
        const int32_t n = NextRecordIndex(LineItems);
        LineItem line = NewLine(e, kShapePolyline);
        line.Number = n;
        if (!checkOnly_) line.lineID = NewGuidString();
        line.Attr = 0;
        line.FillStyle = NewLineFill;
        line.ObjectColor = colour_;
        std::vector<CadPoint> points;
        points.reserve(e.Points.size());
        for (const CadPoint& p : e.Points) {
            CadPoint q;
            Plot(p, q.X, q.Y);
            q.Z = Z(p.Z);
            points.push_back(q);
        }
        if (!points.empty()) {
            line.X1 = points.front().X;
            line.Y1 = points.front().Y;
            line.Z1 = points.front().Z;
            line.X2 = points.back().X;
            line.Y2 = points.back().Y;
            line.Z2 = points.back().Z;
        }
        line.Closed = points.size() > 1 && points.front().X == points.back().X &&
                              points.front().Y == points.back().Y
                          ? 1
                          : 0;
        line.LabelX = (line.X1 + line.X2) / 2;
        line.LabelY = (line.Y1 + line.Y2) / 2;
        line.TrimHgt = line.Z1;
        line.Height = line.Height2 = line.Z2;
        if (points.size() <= 2) {
            // Two points make a straight line; one point an item without points.
            if (points.size() == 2) line.Type = kShapeLine;
            line.lineID.clear();
            line.Closed = 0;
        } else if (checkOnly_) {
            for (const CadPoint& p : points) Check({p.X, p.Y, p.Z});
        } else {
            int32_t k = 0;
            for (const CadPoint& p : points) AddPlotPolyPoint(line.lineID, ++k, p.X, p.Y, p.Z);
        }
        Add(LineItems, std::move(line));
    }

    void Curve(const CadEntity& e) {
        float p[4][2];
        const CadPoint* points[4] = {&e.Point1, &e.Point2, &e.Point3, &e.Point4};
        for (int i = 0; i < 4; ++i) Plot(*points[i], p[i][0], p[i][1]);
        const bool axisForm = e.Flags == 1;
        LineItem line = NewLine(e, kShapeCircle);
        float radius;
        if (axisForm) {
            CadPoint end{e.Point1.X + e.Point2.X, e.Point1.Y + e.Point2.Y, 0};
            float ex, ey;
            Plot(end, ex, ey);
            radius = std::hypot(ex - p[0][0], ey - p[0][1]);
            line.Thickness = view_.LineWidth;
        } else {
            radius = static_cast<float>(e.CurveRadius * view_.Scale / 100);
            line.Thickness = 1;
        }
        line.Radius = line.Radius2 = radius;
        line.FillStyle = 1;
        line.X1 = p[0][0];
        line.Y1 = p[0][1];
        if (e.Kind == kCadKindArc) {
            line.Type = kShapeArc;
            line.CenterX = p[0][0];
            line.CenterY = p[0][1];
            line.AngleStart =
                static_cast<float>(AngleWithinTurn(e.StartAngle, 360) * kRadiansPerDegree);
            line.AngleEnd =
                static_cast<float>(AngleWithinTurn(e.EndAngle, 360) * kRadiansPerDegree);
            if (axisForm) {
                line.Aspect = e.Ratio;
                line.X1 = p[2][0];
                line.Y1 = p[2][1];
                line.X2 = p[3][0];
                line.Y2 = p[3][1];
            } else {
                line.X1 = radius * std::cos(line.AngleStart) + line.CenterX;
                line.Y1 = line.CenterY - radius * std::sin(line.AngleStart);
                line.X2 = radius * std::cos(line.AngleEnd) + line.CenterX;
                line.Y2 = line.CenterY - radius * std::sin(line.AngleEnd);
            }
        } else if (e.Kind == kCadKindEllipse) {
            line.Type = kShapeEllipse;
            line.Aspect = e.Ratio;
            // The major axis keeps its direction. The plan turns clockwise by a positive
            // orientation (its y axis points down), the drawing counter-clockwise by a
            // positive angle.
            line.Orientation = static_cast<int16_t>(
                std::nearbyint(-std::atan2(e.Point2.Y, e.Point2.X) / kRadiansPerDegree));
        }
        line.LabelX = axisForm ? line.X1 : p[0][0];
        line.LabelY = axisForm ? line.Y1 : p[0][1];
        Add(LineItems, std::move(line));
    }

    // One text item per line of the text (the plan prints a text on one line), each the text's
    // line spacing below the one before it, square to its baseline.
    void Text(const CadEntity& e) {
        if (e.Text.empty()) return;
        float x = 0, y = 0;
        Plot((e.Flags & 7) != 0 ? e.Point2 : e.Point1, x, y);
        std::string font = e.FontName.empty() ? "Arial" : e.FontName;
        double size = e.CurveRadius * view_.Scale / 100 * 2.1;
        if (size == 0) size = 10;
        if (size > 72) {
            size = 72;
            font = "Arial";
        }
        const double spacing = kDxfLineSpacing * e.CurveRadius * view_.Scale / 100;
        const double angle = AngleWithinTurn(e.Angle, 360);
        const double turn = angle * kRadiansPerDegree;
        const std::vector<std::string> lines = DxfTextLines(e.Text);
        for (size_t k = 0; k < lines.size(); ++k) {
            if (lines[k].empty()) continue;
            TextItem text;
            text.Number = NextRecordIndex(TextItems);
            text.Flag = 0;
            text.Page = CurrentDrawing;
            text.Layer = layer_;
            text.TextString = lines[k];
            // Plot y grows downwards: the next line lies along (sin, cos) of the turn.
            text.X = static_cast<float>(x + k * spacing * std::sin(turn));
            text.Y = static_cast<float>(y + k * spacing * std::cos(turn));
            text.Rotation = static_cast<int16_t>(Whole(360 - angle));
            text.FontStyle = font;
            text.FontSize = Whole(size);
            Add(TextItems, std::move(text));
        }
    }

    const CadImportView& view_;
    CadImportOffsets offsets_;
    bool checkOnly_;
    const std::string* field_ = nullptr;
    int16_t layer_ = 1;
    uint32_t colour_ = 0;
};

int32_t EntitiesOf(const CadEntity& e) {
    if (!ShownLayer(e)) return 0;
    switch (e.Kind) {
        case kCadKindLine:
            return e.Point1.X == e.Point2.X && e.Point1.Y == e.Point2.Y ? 0 : 1;
        case kCadKindCircle:
        case kCadKindArc:
        case kCadKindEllipse:
            return 1;
        case kCadKindPolyline:
        case kCadKindCurve:
            return 1 + (e.Points.size() > 2 ? static_cast<int32_t>(e.Points.size()) : 0);
        case kCadKindText:
        case kCadKindMText: {
            int32_t n = 0;
            for (const std::string& line : DxfTextLines(e.Text)) n += !line.empty();
            return n;
        }
        default:
            return 0;
    }
}

std::string CadKindName(int16_t kind) {
    switch (kind) {
        case kCadKindLine:
            return "line";
        case kCadKindCircle:
            return "circle";
        case kCadKindArc:
            return "arc";
        case kCadKindEllipse:
            return "ellipse";
        case kCadKindPolyline:
            return "polyline";
        case kCadKindCurve:
            return "curve";
        default:
            return "text";
    }
}

// What a refusal of a drawing's own number tells the user to do.
constexpr const char* kCorrectTheDrawing =
    " Correct the drawing in the program that made it and import it again.";

}  // namespace

std::string CadEntityField(const CadEntity& e, int64_t number) {
    return "The " + CadKindName(e.Kind) + " (entity " + std::to_string(number) + ") on layer \"" +
           e.LayerName + "\"";
}

std::string CadNegativeSizeRefusal(const CadEntity& e, const std::string& field) {
    if (!(e.CurveRadius < 0)) return {};
    const bool text = e.Kind == kCadKindText || e.Kind == kCadKindMText;
    return field + (text ? "'s height (" : "'s radius (") + vb::CStr(e.CurveRadius) +
           " in the drawing's units) is below 0." + kCorrectTheDrawing;
}

namespace {

// "" when the entity's sizes and angles are numbers the conversion can take, else the sentence
// that names the first one it cannot. Sizes are at the import's scale (inches).
std::string CadEntityNumberRefusal(const CadEntity& e, const std::string& field, double scale) {
    const bool text = e.Kind == kCadKindText || e.Kind == kCadKindMText;
    const std::string size = field + (text ? "'s height" : "'s radius");
    if (std::string refusal = GeometryNumberRefusal(size, e.CurveRadius * scale); !refusal.empty())
        return refusal;
    if (std::string refusal = CadNegativeSizeRefusal(e, field); !refusal.empty()) return refusal;
    if (e.Flags == 1 && (e.Kind == kCadKindEllipse || e.Kind == kCadKindArc)) {
        const double minor = std::hypot(e.Point2.X, e.Point2.Y) * scale * e.Ratio;
        if (std::string refusal = GeometryNumberRefusal(field + "'s minor axis", minor);
            !refusal.empty())
            return refusal;
    }
    const auto angle = [&](const char* which, float degrees) -> std::string {
        if (std::isfinite(degrees)) return {};
        return field + "'s " + which + " is " +
               (std::isnan(degrees) ? "not a number" : "infinite") +
               ": an angle must be a number of degrees." + kCorrectTheDrawing;
    };
    std::string refusal;
    if (text) refusal = angle("angle", e.Angle);
    if (e.Kind == kCadKindArc) {
        refusal = angle("start angle", e.StartAngle);
        if (refusal.empty()) refusal = angle("end angle", e.EndAngle);
    }
    return refusal;
}

void StartEnumeration(const CadImportView& view) {
    DXFProhibitCurvesAsPoly(CadImport.CadHandle, view.PolylinesToLines ? 0 : 1);
}

}  // namespace

CadImportOffsets PrepareCadOffsets(const CadImportView& view) {
    const DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    const double zoom = CadImport.PreviewZoom;
    CadImportOffsets o;
    if (zoom == 0) return o;
    o.X = static_cast<int32_t>(
        std::nearbyint(sheet.PageCenterX - (CadImport.SheetCenterX - view.OffsetX / zoom)));
    o.Y = static_cast<int32_t>(
        std::nearbyint(sheet.PageCenterY - (CadImport.SheetCenterY - view.OffsetY / zoom)));
    return o;
}

void CadToPlot(const CadImportView& view, const CadImportOffsets& offsets, float x, float y,
               float& px, float& py) {
    const float* b = CadImport.DrawingBox;
    px = static_cast<float>((x - b[0]) * view.Scale / 100 + offsets.X);
    py = static_cast<float>((b[2] - y) * view.Scale / 100 + offsets.Y);
}

int32_t CountCadConversion(const CadImportView& view) {
    int64_t n = 0;
    StartEnumeration(view);
    DXFEnum(CadImport.CadHandle, view.ShowHidden ? -1 : 0, [&n](const CadEntity& e) {
        n += EntitiesOf(e);
        return true;
    });
    return static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX));
}

std::string CadConversionRangeRefusal(const CadImportView& view) {
    const double scale = view.Scale / 100;
    std::string refusal;
    // First each entity on its own (its points, heights and sizes at the import's scale, from
    // the drawing's origin, and its angles), so that the entity at fault is named; then every
    // number the conversion stores for it where it places it (ends and label places worked out
    // from a centre and a radius, the lines of a text below its first), which a far entity
    // elsewhere in the drawing can carry beyond the drawing too.
    for (const bool placed : {false, true}) {
        int64_t index = 0;
        Converter stored(view, true);
        StartEnumeration(view);
        DXFEnum(CadImport.CadHandle, view.ShowHidden ? -1 : 0, [&](const CadEntity& e) {
            ++index;
            if (EntitiesOf(e) == 0) return true;
            const std::string field = CadEntityField(e, index);
            if (placed) {
                stored.Convert(e, field);
                refusal = stored.refusal;
                return refusal.empty();
            }
            const bool text = e.Kind == kCadKindText || e.Kind == kCadKindMText;
            // Lines and polylines keep their points' heights.
            const bool heights =
                e.Kind == kCadKindLine || e.Kind == kCadKindPolyline || e.Kind == kCadKindCurve;
            const auto check = [&](const CadPoint& p) {
                refusal = GeometryNumberRefusal(field, p.X * scale);
                if (refusal.empty()) refusal = GeometryNumberRefusal(field, p.Y * scale);
                if (refusal.empty() && heights)
                    refusal = GeometryNumberRefusal(field + "'s height", p.Z * scale);
                return refusal.empty();
            };
            // A text's alignment point counts only when the text is aligned on it.
            if (!check(e.Point1) || ((!text || (e.Flags & 7) != 0) && !check(e.Point2)))
                return false;
            for (const CadPoint& p : e.Points)
                if (!check(p)) return false;
            refusal = CadEntityNumberRefusal(e, field, scale);
            return refusal.empty();
        });
        if (!refusal.empty()) break;
    }
    return refusal;
}

int32_t ConvertCadDrawing(const CadImportView& view, const std::vector<int16_t>& plotLayers) {
    if (CadImport.CadHandle == 0) {
        MsgBox("No graphic items found, no import to Darvello Drawing was done.", vbOKOnly);
        return -1;
    }
    LoadDrawingBox();
    const std::string outside = CadConversionRangeRefusal(view);
    if (!outside.empty()) {
        MsgBox(outside + NewLineText + "Nothing was imported.", vbOKOnly | vbExclamation,
               "CAD File Import");
        return -1;
    }
    if (!DrawingAdditionFits(CountCadConversion(view), "The CAD drawing, with the layers shown,",
                             "CAD File Import"))
        return -1;
    BusyPointer busy;
    DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    sheet.PageScale = view.PageScale;
    sheet.PageSize = view.PageSize;
    for (size_t i = 0; i < CadImport.CadLayers.size() && i < plotLayers.size(); ++i)
        CadImport.CadLayers[i].PlotLayer = plotLayers[i];
    CadImport.ConvertPolylines = view.PolylinesToLines ? -1 : 0;
    Converter converter(view);
    StartEnumeration(view);
    DXFEnum(CadImport.CadHandle, view.ShowHidden ? -1 : 0, [&converter](const CadEntity& e) {
        converter.Convert(e);
        return true;
    });
    // The plot layers that took items are shown, and one without a name takes its CAD layer's.
    for (const auto& [layer, name] : converter.used) {
        if (!Layers.IsCreated() || layer > Layers.UBound()) continue;
        Layer& plot = Layers(layer);
        if (plot.Name.find_first_not_of(' ') == std::string::npos) plot.Name = name;
        plot.Display = -1;
    }
    CheckDrawingEntityLimit();
    DesignModified = -1;
    return converter.added;
}
