/*
 * Builds a symbol record from the live line items of one group, measures it and moves its origin.
 * Primitives fill the record's slots from 1 upwards, and the scans stop at the first slot with
 * Flag 0, so the used slots must stay without gaps. Polyline vertices live apart in a point list
 * and are tied to their slot by lineID, which means record and list have to be passed and changed
 * together. Extents come first in each sequence, since both the centring and the text column are
 * worked out from them.
 */
#include "libraries/symbolbuild.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/guid.h"
#include "base/vbstrings.h"
#include "model/currentstate.h"
#include "model/lookup_symbols.h"
#include "model/plot_tables.h"
#include "model/sheets_drawing.h"
#include "model/sort_tables.h"
#include "model/viewmodes.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "render/geometry.h"

namespace {

constexpr const char* kNewSymbolName = "New Symbol";
constexpr const char* kGroupHoldsSymbols =
    "The selected Group contains other Symbols. You need to first Explode the symbol using the "
    "Attribute Editor to include the line objects in a new symbol.";

// The box every extent search starts from, and the margin added around the result.
constexpr float kEmptyBoxHalf = 0.1f;
constexpr float kExtentMargin = 0.25f;
// Accessory parts above this number never count toward the extents.
constexpr int16_t kAllParts = 100;

// The attribute texts laid out as a column over the symbol's height, from the bottom:
// purpose at MinY, user label at MaxY.
constexpr int kTextColumnOrder[kSymbolTextSlots] = {6, 2, 9, 1, 8, 7, 3, 4, 5, 10};

void LayoutTextColumn(SymbolDefinition& symbol) {
    const float step = std::fabs(symbol.MaxY - symbol.MinY) / 9;
    for (int row = 0; row < kSymbolTextSlots; ++row) {
        SymbolTextSlot& text = symbol.Texts(kTextColumnOrder[row]);
        text.X = 0;
        text.Y = symbol.MinY + row * step;
    }
}

// A new box spans 0.1 each way around the origin. Extend only ever widens it, so that start area
// stays in the result unless Take replaces the box.
struct Box {
    float minX = -kEmptyBoxHalf, minY = -kEmptyBoxHalf;
    float maxX = kEmptyBoxHalf, maxY = kEmptyBoxHalf;

    void Extend(float x, float y) {
        if (x < minX) minX = x;
        if (x > maxX) maxX = x;
        if (y < minY) minY = y;
        if (y > maxY) maxY = y;
    }
    void Take(const Box& element, bool replace) {
        if (replace) {
            *this = element;
            return;
        }
        Extend(element.minX, element.minY);
        Extend(element.maxX, element.maxY);
    }
};

Box PointBox(float x, float y, float halfWidth, float halfHeight) {
    return Box{x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight};
}

// Takes the used slots whose accessory part is at most `partLimit` into the box. The element of
// slot 1 replaces the box; later elements extend it.
void ScanExtents(const SymbolDefinition& symbol, const VbArray<PolylinePoint>& points,
                 int16_t partLimit, Box& box) {
    for (int k = 1; k <= kSymbolPrimitiveSlots; ++k) {
        const SymbolPrimitive& e = symbol.Lines(k);
        // Flag 0 ends the list, while a slot with another flag than -1 is merely passed over.
        if (e.Flag == 0) break;
        if (e.Flag != -1 || e.Attr > partLimit) continue;
        // This tests the slot number, not whether an element has been taken. When slot 1 is passed
        // over, later elements extend the box as it came in.
        const bool first = k == 1;
        switch (e.Type) {
            case kSymbolLine:
            case kSymbolRectangle: {
                // Starting from one end and extending to the other gives ordered sides even for a
                // line drawn from right to left.
                Box own{e.StartX, e.StartY, e.StartX, e.StartY};
                own.Extend(e.EndX, e.EndY);
                box.Take(own, first);
                break;
            }
            case kSymbolCircle:
                box.Take(PointBox(e.StartX, e.StartY, e.Radius, e.Radius), first);
                break;
            case kSymbolEllipse:
                // Radius is the longer half axis and Aspect is height over width. With Radius 2,
                // Aspect 0.5 gives half sizes 2 by 1, and Aspect 2 gives 1 by 2.
                if (e.Aspect < 1)
                    box.Take(PointBox(e.StartX, e.StartY, e.Radius, e.Aspect * e.Radius), first);
                else
                    box.Take(PointBox(e.StartX, e.StartY, e.Radius / e.Aspect, e.Radius), first);
                break;
            case kSymbolArc: {
                // The start values do not matter here, because ArcExtents sets all four sides.
                Box own;
                ArcExtents(e.AngleStart, e.AngleEnd, e.CenterX, e.CenterY, e.Radius, own.minX,
                           own.minY, own.maxX, own.maxY);
                box.Take(own, first);
                break;
            }
            case kSymbolPolyline:
                // The box shrinks to the start point first, so that the vertices below widen it
                // from there and not from the start area.
                if (first) box = Box{e.StartX, e.StartY, e.StartX, e.StartY};
                for (int32_t i = 1; points.IsCreated() && i <= points.UBound(); ++i)
                    box.Extend(points(i).X, points(i).Y);
                break;
            default:
                break;
        }
    }
}

// The common fields of a slot taken from a line item.
void TakeCommonFields(SymbolPrimitive& slot, const LineItem& item, bool convertLayers) {
    slot.Type = item.Type;
    slot.lineID = item.lineID;
    slot.Flag = -1;
    slot.Thickness = item.Thickness;
    slot.LineStyle = item.LineStyle;
    slot.ObjectColor = item.ObjectColor;
    slot.FillPat = item.FillStyle;
    // Purpose becomes the accessory part only on drawing 0, the symbol editor. From a plot, Attr
    // keeps what the record held on entry, and the layer fields are taken here only on request.
    if (CurrentDrawing == 0) {
        slot.Attr = item.Purpose;
        slot.Layer = item.Layer;
        slot.Simplified = item.Simplified;
    } else if (convertLayers) {
        slot.Layer = item.Layer;
        slot.Simplified = item.Simplified;
    }
}

void SetStartEnd(SymbolPrimitive& slot, float x1, float y1, float x2, float y2) {
    slot.StartX = x1;
    slot.StartY = y1;
    slot.EndX = x2;
    slot.EndY = y2;
}

// Drawing 0 never refuses a group. On a plot only live placements (Flag 0) on the current sheet
// count, so the same group number on another sheet does no harm.
bool GroupHoldsPlacedSymbol(int32_t group) {
    if (CurrentDrawing == 0 || !SymbolPlacements.IsCreated()) return false;
    for (int32_t i = 1; i <= SymbolPlacements.UBound(); ++i) {
        const SymbolPlacement& placed = SymbolPlacements(i);
        if (placed.Flag == 0 && placed.Page == CurrentDrawing && placed.Group == group) return true;
    }
    return false;
}

// The vertices in use of the plot's polylines by line id, each list in table order; made once
// per build, when the group holds its first polyline.
class PlotVertices {
  public:
    // The result lists row numbers of PolylinePoints, so that table must not be reordered or cut
    // while a build runs. A line without vertices gets a shared empty list, which keeps the
    // returned reference valid.
    const std::vector<int32_t>& Of(const std::string& lineID) {
        if (!built_) Build();
        static const std::vector<int32_t> none;
        const auto it = byLine_.find(lineID);
        return it == byLine_.end() ? none : it->second;
    }

  private:
    void Build() {
        // Set before the table is checked, so a missing table is not looked for again at each
        // polyline.
        built_ = true;
        if (!PolylinePoints.IsCreated()) return;
        for (int32_t i = 1; i <= PolylinePoints.UBound(); ++i)
            if (PlotPolyPointInUse(PolylinePoints(i)))
                byLine_[PolylinePoints(i).lineID].push_back(i);
    }
    bool built_ = false;
    std::unordered_map<std::string, std::vector<int32_t>> byLine_;
};

// Copies the vertices in use of plot polyline `plotId` into the symbol point list under
// `symbolId`, relative to the origin (ox, oy).
void CopyPlotVertices(PlotVertices& vertices, const std::string& plotId,
                      const std::string& symbolId, float ox, float oy,
                      VbArray<PolylinePoint>& points) {
    for (int32_t i : vertices.Of(plotId)) {
        const PolylinePoint& vertex = PolylinePoints(i);
        PolylinePoint copy = vertex;
        // The copy takes the slot's id, the link by which MoveSymbolOrigin later finds the
        // vertices of a polyline.
        copy.lineID = symbolId;
        copy.X = vertex.X - ox;
        copy.Y = vertex.Y - oy;
        copy.Flag = 0;
        points(points.Grow()) = std::move(copy);
    }
}

// Writes line item `item` into slot n and the slots after it (a turned rectangle takes four).
// Returns the last slot written, or kSymbolPrimitiveSlots + 1 when the slots ran out before all
// its sides were written.
int WriteItem(const LineItem& item, int n, float ox, float oy, bool convertLayers,
              SymbolDefinition& symbol, VbArray<PolylinePoint>& points, PlotVertices& vertices) {
    // Expects n between 1 and kSymbolPrimitiveSlots. The common fields must be set before the
    // shape is handled, as a turned rectangle copies them to its other sides and a polyline
    // replaces its lineID.
    SymbolPrimitive& slot = symbol.Lines(n);
    TakeCommonFields(slot, item, convertLayers);
    const float x1 = item.X1 - ox, y1 = item.Y1 - oy;
    const float x2 = item.X2 - ox, y2 = item.Y2 - oy;
    switch (item.Type) {
        case kShapeLine:
        case kShapeRectangle:
            SetStartEnd(slot, x1, y1, x2, y2);
            slot.StartZ = item.Z1;
            slot.EndZ = item.Z2;
            // Two opposite corners can describe only an upright rectangle, so a turned one is
            // stored as four lines. Its corners are listed in order around the outline and rotated
            // about the centre.
            if (item.Type == kShapeRectangle && item.Orientation != 0) {
                CornerQuad c{x1, y1, x2, y1, x2, y2, x1, y2};
                RotateCorners(item.Orientation, x1 + (x2 - x1) / 2, y1 + (y2 - y1) / 2, c);
                slot.Type = kSymbolLine;
                SetStartEnd(slot, c.X1, c.Y1, c.X2, c.Y2);
                const float sides[3][4] = {
                    {c.X2, c.Y2, c.X3, c.Y3}, {c.X3, c.Y3, c.X4, c.Y4}, {c.X4, c.Y4, c.X1, c.Y1}};
                for (const auto& side : sides) {
                    // The sides already written stay in the record; the returned value only tells
                    // the caller to stop.
                    if (n + 1 > kSymbolPrimitiveSlots) return kSymbolPrimitiveSlots + 1;
                    ++n;
                    // Copying the previous slot carries over type, line style, colour, layer and
                    // heights, leaving only the ends to set. Starting at n = 5, the sides fill
                    // slots 5 to 8 and 8 is returned.
                    symbol.Lines(n) = symbol.Lines(n - 1);
                    SetStartEnd(symbol.Lines(n), side[0], side[1], side[2], side[3]);
                }
            }
            break;
        case kShapeCircle:
        case kShapeEllipse:
            // For circles and ellipses the start point is the centre, which is how ScanExtents
            // reads it.
            SetStartEnd(slot, x1, y1, x2, y2);
            slot.Radius = item.Radius;
            if (item.Type == kShapeEllipse) slot.Aspect = item.Aspect;
            break;
        case kShapeArc:
            slot.Radius = item.Radius;
            slot.CenterX = item.CenterX - ox;
            slot.CenterY = item.CenterY - oy;
            slot.AngleStart = item.AngleStart;
            slot.AngleEnd = item.AngleEnd;
            break;
        case kShapePolyline:
            // A fresh id replaces the plot line's, so the symbol's vertices are not mistaken for
            // those of the polyline they came from. It must be set before CopyPlotVertices hands
            // it to the copies.
            slot.lineID = NewGuidString();
            // A closed mark of -1 is stored as 1.
            slot.Closed = static_cast<int16_t>(std::abs(item.Closed));
            slot.Layer = item.Layer;
            slot.Simplified = item.Simplified;
            SetStartEnd(slot, x1, y1, x2, y2);
            slot.StartZ = item.Z1;
            slot.EndZ = item.Z2;
            CopyPlotVertices(vertices, item.lineID, slot.lineID, ox, oy, points);
            break;
        default:
            break;
    }
    return n;
}

// The attribute texts of a new symbol: those of the symbol editor's template, else those of
// the built-in default symbol, else a column of the standard labels.
void FillAttributeTexts(SymbolDefinition& symbol) {
    // The first template placement wins, and its texts keep their own positions: the return skips
    // the column layout below.
    if (SymbolPlacements.IsCreated()) {
        for (int32_t i = 1; i <= SymbolPlacements.UBound(); ++i) {
            const SymbolPlacement& placed = SymbolPlacements(i);
            if (placed.Purpose != kSymbolTemplatePurpose) continue;
            for (int k = 1; k <= kSymbolTextSlots; ++k) symbol.Texts(k) = placed.Texts(k);
            return;
        }
    }
    if (SymbolLibrary.InRange(0) && !SymbolLibrary(0).Name.empty()) {
        for (int k = 1; k <= kSymbolTextSlots; ++k) symbol.Texts(k) = SymbolLibrary(0).Texts(k);
        return;
    }
    for (int k = 1; k <= kSymbolTextSlots; ++k) {
        SymbolTextSlot& text = symbol.Texts(k);
        text.FontStyle = "Arial";
        text.FontSize = 12;
        text.FontBold = 0;
        text.FontItalic = 0;
        text.FontUnderline = 0;
        // "Unit", then "Color" .. "User Label"
        text.String = GetResourceText(k == 1 ? 4846 : 2215 + k);
    }
    // Uses the symbol's height, so the extents must have been computed before this function is
    // called.
    LayoutTextColumn(symbol);
}

// Name, type and category: those of the symbol open in the symbol editor when the library holds
// it, else those of the current library symbol.
void NameSymbol(SymbolDefinition& symbol) {
    const int32_t edited = SymbolIndexByName(CurrentSymbolName);
    // Row 0 is a possible match, so only a negative index means that the name was not found.
    if (edited >= 0 && SymbolLibrary.InRange(edited)) {
        const SymbolDefinition& entry = SymbolLibrary(edited);
        symbol.Manuf = entry.Manuf;
        symbol.Lib = entry.Lib;
        // In the editor the symbol keeps its name; a symbol made from a plot group takes only type
        // and category from the edited one.
        symbol.Name = CurrentDrawing == 0 ? entry.Name : kNewSymbolName;
        return;
    }
    // A current symbol outside the library gives a new name and leaves type and category blank.
    if (!SymbolLibrary.InRange(CurrentLibrarySymbol)) {
        symbol.Name = kNewSymbolName;
        return;
    }
    const SymbolDefinition& current = SymbolLibrary(CurrentLibrarySymbol);
    symbol.Manuf = current.Manuf;
    symbol.Lib = current.Lib;
    symbol.Name = vb::LCase(current.Name) == "default" ? std::string(kNewSymbolName) : current.Name;
}

}  // namespace

// Nothing here clears the record's slots, so the caller must pass one whose unused slots have Flag
// 0. Returns false only for a group with placed symbols. A group without live items still gives
// true, with extents of about 0.35 each way: the start box of 0.1 plus the margin.
bool MakeSymbolFromGroup(int32_t group, SymbolDefinition& symbol, VbArray<PolylinePoint>& points,
                         bool convertLayers) {
    float ox = 0, oy = 0;
    if (DrawingSheets.InRange(CurrentDrawing)) {
        ox = DrawingSheets(CurrentDrawing).MeasX;
        oy = DrawingSheets(CurrentDrawing).MeasY;
    }
    // Done before the check below, so a refused group also empties the caller's point list. Entry
    // 0 stays unused, as the loops over the points start at 1.
    points.ReDim(0, 0);
    if (GroupHoldsPlacedSymbol(group)) {
        MsgBox(kGroupHoldsSymbols, vbOKOnly);
        return false;
    }
    int filled = 0;
    PlotVertices vertices;
    for (int32_t i = 1; LineItems.IsCreated() && i <= LineItems.UBound(); ++i) {
        const LineItem& item = LineItems(i);
        if (item.Group != group || item.Page != CurrentDrawing || item.Flag != 0) continue;
        // Once the slots are full, the remaining items are left out and the symbol is still
        // finished.
        if (filled >= kSymbolPrimitiveSlots) break;
        filled = WriteItem(item, filled + 1, ox, oy, convertLayers, symbol, points, vertices);
        if (filled > kSymbolPrimitiveSlots) break;
    }
    ComputeSymbolExtents(symbol, points);
    // A plot group is centred on its own middle, while a symbol drawn in the editor keeps the
    // origin it was drawn around. With MinX 2 and MaxX 6, dx is 2 + 4 / 2 = 4 and the symbol then
    // runs from -2 to 2.
    if (CurrentDrawing > 0) {
        const float dx = symbol.MinX + std::fabs(symbol.MaxX - symbol.MinX) / 2;
        const float dy = symbol.MinY + std::fabs(symbol.MaxY - symbol.MinY) / 2;
        MoveSymbolOrigin(symbol, points, dx, dy, true);
    }
    // Comes after the move because the fallback labels are spaced over the final height.
    FillAttributeTexts(symbol);
    NameSymbol(symbol);
    SortSymbolRecordLines(symbol);
    return true;
}

// The first scan leaves out accessory parts numbered above 0, so they do not enlarge a symbol that
// has a body of its own.
void ComputeSymbolExtents(SymbolDefinition& symbol, const VbArray<PolylinePoint>& points) {
    Box box;
    ScanExtents(symbol, points, 0, box);
    // Both lower or both upper sides still at their start values suggest that the body gave no
    // real size, so accessory parts are let in as well. Exact comparison works because an
    // untouched side still holds the very constant.
    if ((box.minX == -kEmptyBoxHalf && box.minY == -kEmptyBoxHalf) ||
        (box.maxX == kEmptyBoxHalf && box.maxY == kEmptyBoxHalf))
        ScanExtents(symbol, points, kAllParts, box);
    symbol.MinX = box.minX - kExtentMargin;
    symbol.MinY = box.minY - kExtentMargin;
    symbol.MaxX = box.maxX + kExtentMargin;
    symbol.MaxY = box.maxY + kExtentMargin;
}

// Angles are in radians and Y grows downwards, so a quarter turn from angle 0 points to minY. A
// side is centre plus or minus radius where the arc crosses that axis, and otherwise comes from
// the arc's ends. From 0.5 to 2 only the axis at 1.57 is crossed: minY is centerY - radius, and
// the other three sides come from the ends.
void ArcExtents(float angleStart, float angleEnd, float centerX, float centerY, float radius,
                float& minX, float& minY, float& maxX, float& maxY) {
    constexpr double kQuarter = 1.5707963267948966;
    int qs = static_cast<int>(std::floor(angleStart / kQuarter));
    int qe = static_cast<int>(std::floor(angleEnd / kQuarter));
    // An arc that passes angle 0 ends in a lower quarter than it starts in. From 5.5 to 0.5 the
    // quarters are 3 and 0; moving the start back to -1 makes the loop visit 0, which sets maxX.
    if (qs > qe) qs -= 4;
    // Whole turns are taken off or added to bring the quarters towards -4 to 4, the values the
    // switch knows: 5 and 6 become 1 and 2. Both shift together, so the arc's span stays the same.
    if (qs < -4 || qe < -4) {
        qs += 4;
        qe += 4;
    }
    if (qs > 4 || qe > 4) {
        qs -= 4;
        qe -= 4;
    }
    bool hasMinX = false, hasMinY = false, hasMaxX = false, hasMaxY = false;
    for (int k = qs + 1; k <= qe; ++k) {
        switch (k) {
            case 0:
            case 4:
            case -4:
                maxX = centerX + radius;
                hasMaxX = true;
                break;
            case 1:
            case -3:
                minY = centerY - radius;
                hasMinY = true;
                break;
            case 2:
            case -2:
                minX = centerX - radius;
                hasMinX = true;
                break;
            case 3:
            case -1:
                maxY = centerY + radius;
                hasMaxY = true;
                break;
            default:
                break;
        }
    }
    const auto x = [&](float a) { return static_cast<float>(centerX + radius * std::cos(a)); };
    const auto y = [&](float a) { return static_cast<float>(centerY - radius * std::sin(a)); };
    const float x1 = x(angleStart), y1 = y(angleStart), x2 = x(angleEnd), y2 = y(angleEnd);
    // The ends may set only the sides that no axis crossing has set, or they would pull in a side
    // where the arc reaches its full radius.
    if (!hasMinX) minX = std::fmin(x1, x2);
    if (!hasMaxX) maxX = std::fmax(x1, x2);
    if (!hasMinY) minY = std::fmin(y1, y2);
    if (!hasMaxY) maxY = std::fmax(y1, y2);
}

// The point (dx, dy) becomes the new origin.
void MoveSymbolOrigin(SymbolDefinition& symbol, VbArray<PolylinePoint>& points, float dx, float dy,
                      bool layoutTexts) {
    for (int k = 1; k <= kSymbolPrimitiveSlots; ++k) {
        SymbolPrimitive& e = symbol.Lines(k);
        if (e.Flag == 0) break;
        // All three coordinate pairs move whatever the type, so no case is needed for arcs, which
        // use the centre, or for shapes that use the start and end.
        e.StartX -= dx;
        e.EndX -= dx;
        e.CenterX -= dx;
        e.StartY -= dy;
        e.EndY -= dy;
        e.CenterY -= dy;
        if (e.Type != kSymbolPolyline) continue;
        for (int32_t i = 1; points.IsCreated() && i <= points.UBound(); ++i) {
            PolylinePoint& p = points(i);
            // The point list holds the vertices of all the symbol's polylines, so each slot moves
            // only its own. This relies on every polyline having a distinct lineID; a shared one
            // would move its vertices twice.
            if (p.lineID != e.lineID) continue;
            p.X -= dx;
            p.Y -= dy;
        }
    }
    // Must follow the shift and precede the column layout, which reads the new MinY and MaxY.
    ComputeSymbolExtents(symbol, points);
    if (layoutTexts) {
        LayoutTextColumn(symbol);
        return;
    }
    // Without a new layout the texts shift by the same amount as the lines and keep their place
    // relative to the drawing.
    for (int k = 1; k <= kSymbolTextSlots; ++k) {
        symbol.Texts(k).X -= dx;
        symbol.Texts(k).Y -= dy;
    }
}

int16_t CountSymbolElements(const SymbolDefinition& symbol) {
    return static_cast<int16_t>(UsedSymbolLineCount(symbol));
}
