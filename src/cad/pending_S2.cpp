// TEMPORARY
// Stand-ins for the symbol construction while it is written elsewhere; this file goes when
// the real routines arrive.
#include <algorithm>
#include <cmath>

#include "cad/symbolbuild.h"
#include "cad/viewmodes.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"

// Copies the group's live lines and rectangles on the current drawing into the symbol's slots,
// keeping their drawing coordinates, and then computes the extents.
bool MakeSymbolFromGroup(int32_t group, SymbolDefinition& symbol, VbArray<PolylinePoint>& points,
                         bool convertLayers) {
    points.ReDim(0, 0);
    if (CurrentDrawing == 0) symbol.Name = CurrentSymbolName;
    int k = 0;
    for (int32_t i = 1; LineItems.IsCreated() && i <= LineItems.UBound(); ++i) {
        const LineItem& line = LineItems(i);
        if (line.Flag != 0 || line.Page != CurrentDrawing || line.Group != group) continue;
        if (line.Type != kShapeLine && line.Type != kShapeRectangle) continue;
        // Slots fill from 1 without gaps, since the extent and count loops stop at the first slot
        // whose Flag is 0. Items beyond the last slot are left out.
        if (++k > kSymbolPrimitiveSlots) break;
        SymbolPrimitive& slot = symbol.Lines(k);
        slot.Flag = -1;
        slot.Type = line.Type == kShapeLine ? kSymbolLine : kSymbolRectangle;
        slot.Thickness = 1;
        slot.FillPat = 1;
        slot.Layer = convertLayers ? line.Layer : 0;
        slot.StartX = line.X1, slot.StartY = line.Y1, slot.EndX = line.X2, slot.EndY = line.Y2;
    }
    ComputeSymbolExtents(symbol, points);
    return true;
}

void ComputeSymbolExtents(SymbolDefinition& symbol, const VbArray<PolylinePoint>&) {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool any = false;
    for (int k = 1; k <= kSymbolPrimitiveSlots && symbol.Lines(k).Flag != 0; ++k) {
        const SymbolPrimitive& s = symbol.Lines(k);
        for (auto [x, y] : {std::pair{s.StartX, s.StartY}, std::pair{s.EndX, s.EndY}}) {
            // The first point sets all four limits; starting from 0 would pull the origin into the
            // box.
            minX = any ? std::min(minX, x) : x;
            maxX = any ? std::max(maxX, x) : x;
            minY = any ? std::min(minY, y) : y;
            maxY = any ? std::max(maxY, y) : y;
            any = true;
        }
    }
    // A margin of 0.25 goes on each side, so a symbol without primitives still gets a box from
    // -0.25 to 0.25.
    symbol.MinX = minX - 0.25f, symbol.MinY = minY - 0.25f;
    symbol.MaxX = maxX + 0.25f, symbol.MaxY = maxY + 0.25f;
}

void ArcExtents(float, float, float centerX, float centerY, float radius, float& minX,
                float& minY, float& maxX, float& maxY) {
    // The box is that of the full circle, and the first two arguments play no part: centre 5 and
    // radius 2 give 3 to 7.
    minX = centerX - radius, maxX = centerX + radius;
    minY = centerY - radius, maxY = centerY + radius;
}

// Makes (dx, dy) the new origin by subtracting it: with dx 2, a StartX of 5 becomes 3.
void MoveSymbolOrigin(SymbolDefinition& symbol, VbArray<PolylinePoint>& points, float dx,
                      float dy, bool layoutTexts) {
    for (int k = 1; k <= kSymbolPrimitiveSlots; ++k) {
        SymbolPrimitive& s = symbol.Lines(k);
        s.StartX -= dx, s.EndX -= dx, s.CenterX -= dx;
        s.StartY -= dy, s.EndY -= dy, s.CenterY -= dy;
    }
    for (int32_t i = 1; points.IsCreated() && i <= points.UBound(); ++i)
        points(i).X -= dx, points(i).Y -= dy;
    for (int t = 1; t <= kSymbolTextSlots; ++t) {
        SymbolTextSlot& text = symbol.Texts(t);
        // Laying out drops the old text positions and stacks the texts at X 0, with Y equal to the
        // slot number.
        if (layoutTexts) {
            text.X = 0;
            text.Y = static_cast<float>(t);
        } else {
            text.X -= dx, text.Y -= dy;
        }
    }
    // The stored extents still belong to the old origin and must be computed again after the
    // shift.
    ComputeSymbolExtents(symbol, points);
}

int16_t CountSymbolElements(const SymbolDefinition& symbol) {
    int16_t n = 0;
    while (n < kSymbolPrimitiveSlots && symbol.Lines(n + 1).Flag != 0) ++n;
    return n;
}
