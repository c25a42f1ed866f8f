/*
 * Breaks a graphic symbol up into separate line items, texts and polyline points on a drawing, and
 * scales a symbol's own geometry by a factor. An explode notes where the three shared tables end,
 * appends a record for each element and text that qualifies, and then checks the numbers of the
 * new records. An exception or a refused number cuts the tables back to the noted ends. That works
 * only because new records are added at the end and existing ones are left alone.
 */
#include "libraries/symbolexplode.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "base/guid.h"
#include "model/currentstate.h"
#include "model/linepoints.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/symbols_definition.h"
#include "render/geometry.h"

namespace {

// Part numbers 1 to 48 map to flags 0 to 47, where -1 means shown. A number outside that range
// belongs to no switchable part and is always shown; the test also keeps the index within those 48
// flags.
bool Shown(int16_t attr, const AccessoryShowFlags& parts) {
    if (attr < 1 || attr > 48) return true;
    return parts[static_cast<size_t>(attr - 1)] == -1;
}

// Turned about the symbol's origin (only for an angle other than 0), then moved to (x, y).
void Place(float& px, float& py, int16_t angle, float x, float y, bool turn) {
    // The turn comes first because slot coordinates are relative to the symbol's origin; after the
    // move, (0, 0) would be the wrong centre.
    if (turn && angle != 0) RotatePoint(angle, 0, 0, px, py);
    px += x;
    py += y;
}

// Corrects by one full turn at most, so the result lies in the circle only for inputs from -2 pi
// to 4 pi. Exactly 2 pi is left as it is.
float IntoCircle(float a) {
    constexpr float kFull = 2 * std::numbers::pi_v<float>;
    if (a > kFull) return a - kFull;
    if (a < 0) return a + kFull;
    return a;
}

void ExplodeElement(int16_t drawing, const SymbolPrimitive& slot, float x, float y, int16_t angle) {
    const int32_t i = AddPlotRecord(LineItems);
    // This reference into LineItems is used to the end of the function, so nothing below may add
    // another line item. The polyline case grows PolylinePoints, which is a different table.
    LineItem& line = LineItems(i);
    line = LineItem{};
    line.Number = i;
    line.Page = drawing;
    line.Layer = slot.Layer;
    line.Simplified = slot.Simplified;
    // Page 0 keeps the element's part number in Purpose; on other pages Purpose stays at its
    // default.
    if (drawing == 0) line.Purpose = slot.Attr;
    // A slot whose type was never set (0) is taken as a straight line.
    line.Type = slot.Type == 0 ? static_cast<int16_t>(kShapeLine) : slot.Type;
    line.Thickness = slot.Thickness;
    line.LineStyle = slot.LineStyle;
    line.ObjectColor = slot.ObjectColor;
    line.FillStyle = slot.FillPat;
    line.FontStyle = FONTLINE;
    line.FontSize = FONTLINESIZE;
    line.Radius = slot.Radius;
    line.Radius2 = slot.Radius;
    float sx = slot.StartX, sy = slot.StartY;
    float ex = slot.EndX, ey = slot.EndY;
    // The label starts at the moved but unturned start point. Line, circle and arc replace it
    // below with their turned point.
    float labelX = slot.StartX + x, labelY = slot.StartY + y;
    switch (line.Type) {
        case kShapeLine:
            Place(sx, sy, angle, x, y, true);
            Place(ex, ey, angle, x, y, true);
            line.X1 = sx, line.Y1 = sy, line.X2 = ex, line.Y2 = ey;
            labelX = sx, labelY = sy;
            break;
        case kShapeRectangle:
            // The corners are only moved; the angle is kept in Orientation instead of being worked
            // into the coordinates. The ellipse does the same.
            line.Orientation = angle;
            line.X1 = sx + x, line.Y1 = sy + y, line.X2 = ex + x, line.Y2 = ey + y;
            break;
        case kShapeCircle:
            Place(sx, sy, angle, x, y, true);
            line.X1 = sx, line.Y1 = sy;
            labelX = sx, labelY = sy;
            break;
        case kShapeEllipse:
            line.Orientation = angle;
            line.Aspect = slot.Aspect;
            line.X1 = sx + x, line.Y1 = sy + y;
            break;
        case kShapeArc: {
            float cx = slot.CenterX, cy = slot.CenterY;
            Place(cx, cy, angle, x, y, true);
            line.CenterX = cx, line.CenterY = cy;
            // Degrees become radians, and the turn is subtracted from both arc angles. With angle
            // = 90, a start of 0.5 gives 0.5 - 1.571 = -1.071, which IntoCircle brings to 5.212.
            const float a = static_cast<float>(angle * std::numbers::pi / 180);
            line.AngleStart = IntoCircle(slot.AngleStart - a);
            line.AngleEnd = IntoCircle(slot.AngleEnd - a);
            labelX = cx, labelY = cy;
            break;
        }
        case kShapePolyline: {
            // A fresh lineID gives this item its own points. With the slot's ID it would share
            // them with the symbol and with other explodes of it.
            line.lineID = NewGuidString();
            line.Closed = slot.Closed;
            const VbArray<PolylinePoint> points = GetSymbolPolyPoints(slot.lineID);
            bool first = true;
            for (int32_t p = points.LBound(); points.IsCreated() && p <= points.UBound(); ++p) {
                PolylinePoint copy = points(p);
                if (copy.lineID != slot.lineID) continue;  // a gathered array's spare slot 0
                copy.lineID = line.lineID;
                copy.Flag = -1;
                copy.Sequence = 0;
                copy.SourceIndex = 0;
                copy.X += x;
                copy.Y += y;
                PolylinePoints(PolylinePoints.Grow()) = copy;
                // X1, Y1 take the first vertex, and X2, Y2 are overwritten until they hold the
                // last. A polyline without points keeps the defaults.
                if (first) line.X1 = copy.X, line.Y1 = copy.Y;
                line.X2 = copy.X, line.Y2 = copy.Y;
                first = false;
            }
            break;
        }
        default:
            break;
    }
    line.LabelX = labelX;
    line.LabelY = labelY;
}

void ExplodeText(int16_t drawing, int32_t textLayer, const SymbolTextSlot& slot, float x, float y,
                 int16_t angle) {
    // A 12 point text gives 12 * 0.6 / 72 = 0.1 before ClampSmall. The size and the offsets below
    // are all derived from this height.
    float h = slot.FontSize * 0.6f / 72;
    ClampSmall(h);
    const float scale =
        DrawingSheets.InRange(CurrentDrawing) ? DrawingSheets(CurrentDrawing).PageScale : 0.0f;
    const int32_t i = AddPlotRecord(TextItems);
    TextItem& t = TextItems(i);
    t = TextItem{};
    t.Number = i;
    t.Page = drawing;
    // Keeps the low 16 bits and reads them as signed: 65537 becomes 1, and 40000 becomes -25536.
    t.Layer = static_cast<int16_t>(textLayer & 0xFFFF);
    t.TextString = slot.String;
    t.FontStyle = slot.FontStyle;
    t.FontBold = slot.FontBold;
    t.FontItalic = slot.FontItalic;
    t.FontUnderline = slot.FontUnderline;
    // Without a usable sheet scale the size is 0, which avoids a division by zero; FontSizeRefusal
    // judges the result later.
    t.FontSize = scale != 0 ? h * 12 / scale : 0.0f;
    // With h = 0.1, a text of five characters moves 5 units left and 1 down. The length is counted
    // in bytes of the string.
    t.X = slot.X + x - h * static_cast<float>(slot.String.size()) * 10;
    t.Y = slot.Y + y + h * 10;
    t.Rotation = angle;
}

// The records a table had before an explode, which a refused explode goes back to.
template <class T>
class TableEnd {
  public:
    // Must be built before the first record is added. It keeps no reference to the table, so
    // Restore has to be given the same one.
    explicit TableEnd(const VbArray<T>& table)
        : created_(table.IsCreated()), upper_(LastRecordIndex(table)) {}
    // The first record the explode added.
    int32_t First() const { return upper_ + 1; }
    void Restore(VbArray<T>& table) const {
        if (!table.IsCreated()) return;
        // A table that did not exist before is erased rather than cut to length, so IsCreated
        // gives the same answer as before the explode.
        if (created_)
            table.ReDimPreserve(upper_);
        else
            table.Erase();
    }

  private:
    bool created_;
    int32_t upper_;
};

// The first number of the items an explode made that lies beyond the drawing, named; "" when
// there is none.
std::string MadeBeyondTheDrawing(int32_t firstLine, int32_t firstText, int32_t firstPoint) {
    const std::string item = "An item of the exploded symbol";
    // Starts at the first added record, so older items cannot cause a refusal. If no line was
    // added the loop does not run; texts and points work the same way.
    for (int32_t i = firstLine; i <= LastRecordIndex(LineItems); ++i) {
        const LineItem& l = LineItems(i);
        const std::pair<const char*, float> numbers[] = {{" (X1)", l.X1},
                                                         {" (Y1)", l.Y1},
                                                         {" (X2)", l.X2},
                                                         {" (Y2)", l.Y2},
                                                         {" (centre X)", l.CenterX},
                                                         {" (centre Y)", l.CenterY},
                                                         {" (radius)", l.Radius},
                                                         {" (radius)", l.Radius2},
                                                         {" (label X)", l.LabelX},
                                                         {" (label Y)", l.LabelY},
                                                         {" (aspect)", l.Aspect},
                                                         {" (start angle)", l.AngleStart},
                                                         {" (end angle)", l.AngleEnd}};
        for (const auto& [what, v] : numbers)
            if (std::string refusal = GeometryNumberRefusal(item + what, v); !refusal.empty())
                return refusal;
    }
    for (int32_t i = firstText; i <= LastRecordIndex(TextItems); ++i) {
        const TextItem& t = TextItems(i);
        for (const auto& [what, v] : {std::pair{" (text X)", t.X}, std::pair{" (text Y)", t.Y}})
            if (std::string refusal = GeometryNumberRefusal(item + what, v); !refusal.empty())
                return refusal;
        if (std::string refusal = FontSizeRefusal(t.FontSize); !refusal.empty()) return refusal;
    }
    for (int32_t i = firstPoint; i <= LastRecordIndex(PolylinePoints); ++i) {
        const PolylinePoint& p = PolylinePoints(i);
        for (const auto& [what, v] : {std::pair{" (point X)", p.X}, std::pair{" (point Y)", p.Y},
                                      std::pair{" (point Z)", p.Z}})
            if (std::string refusal = GeometryNumberRefusal(item + what, v); !refusal.empty())
                return refusal;
    }
    return {};
}

}  // namespace

std::string ExplodeGraphicSymbol(int16_t drawing, int32_t textLayer, const SymbolDefinition& symbol,
                                 const AccessoryShowFlags& showParts, float x, float y,
                                 int16_t angle) {
    const TableEnd<LineItem> lines(LineItems);
    const TableEnd<TextItem> texts(TextItems);
    const TableEnd<PolylinePoint> points(PolylinePoints);
    const auto restore = [&] {
        lines.Restore(LineItems);
        texts.Restore(TextItems);
        points.Restore(PolylinePoints);
    };
    // An explode is whole or nothing: a table that cannot take another item (VbError) or memory
    // running out takes back what was added.
    try {
        for (int k = 1; k <= kSymbolPrimitiveSlots; ++k) {
            const SymbolPrimitive& slot = symbol.Lines(k);
            // An element slot is in use when Flag is not 0, the reverse of the text slots below.
            // Free slots are skipped, not taken as the end, so used ones after a gap are still
            // exploded.
            if (slot.Flag == 0 || !Shown(slot.Attr, showParts)) continue;
            ExplodeElement(drawing, slot, x, y, angle);
        }
        // Texts are made only for drawings numbered above 0.
        if (drawing > 0) {
            for (int k = 1; k <= kSymbolTextSlots; ++k) {
                const SymbolTextSlot& slot = symbol.Texts(k);
                if (slot.Flag != 0 || slot.String.empty()) continue;
                ExplodeText(drawing, textLayer, slot, x, y, angle);
            }
        }
    } catch (...) {
        // Records added before the failure are removed first, then the same exception goes on to
        // the caller.
        restore();
        throw;
    }
    // Checks the finished records, since moving, turning and text scaling can push a number out of
    // range even when the slot's own values were fine.
    std::string refusal = MadeBeyondTheDrawing(lines.First(), texts.First(), points.First());
    if (refusal.empty()) return {};
    restore();
    return refusal + " The symbol was not exploded.";
}

// True means that at least one value could not be scaled. Others may already have changed, so a
// caller that needs all or nothing must keep its own copy. The extents MinX to MaxY are not
// updated here.
bool RescaleGraphicSymbol(SymbolDefinition& symbol, float factor) {
    bool failed = false;
    auto scale = [&](float& v) {
        // The product is formed in double so that an overflow can be seen before narrowing: 2e38 *
        // 2 = 4e38 exceeds the float limit, so the value stays at 2e38 and `failed` is set.
        const double r = static_cast<double>(v) * factor;
        if (std::isfinite(r) && std::fabs(r) <= 3.4028234e38)
            v = static_cast<float>(r);
        else
            failed = true;
    };
    for (int k = 1; k <= kSymbolPrimitiveSlots; ++k) {
        SymbolPrimitive& p = symbol.Lines(k);
        // The first free slot ends the elements, so used slots must be packed from slot 1.
        if (p.Flag == 0) break;
        switch (p.Type) {
            case kSymbolLine:
            case kSymbolRectangle:
            // The vertices of a polyline are kept outside SymbolDefinition, so only its start and
            // end fields change here.
            case kSymbolPolyline:
                scale(p.StartX);
                scale(p.StartY);
                scale(p.EndX);
                scale(p.EndY);
                break;
            case kSymbolCircle:
            case kSymbolEllipse:
                scale(p.Radius);
                scale(p.StartX);
                scale(p.StartY);
                break;
            // The angles stay as they are, because a uniform scale does not alter them.
            case kSymbolArc:
                scale(p.Radius);
                scale(p.CenterX);
                scale(p.CenterY);
                break;
            default:
                break;
        }
    }
    // Every text slot is scaled, used or not. Only positions change; font sizes stay.
    for (int k = 1; k <= kSymbolTextSlots; ++k) {
        scale(symbol.Texts(k).X);
        scale(symbol.Texts(k).Y);
    }
    return failed;
}
