/*
 * Duplicates single plot items by one pattern: the source record is copied by value, the copy's
 * place, drawing and group are changed, and the finished record is appended to the same table.
 * CopyBeyondDrawing works out the same moved points without changing anything, so it belongs
 * before the copying routines, which do not check the bounds themselves. Its choice of points has
 * to stay in step with what those routines move. After the append some routines draw the copy or
 * build its 3D node, while others only make it the current item and leave the drawing to the
 * caller.
 */
#include "cad/transforms/copy_items.h"

#include <string>
#include <utility>
#include <vector>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "cad/picking/pickstate.h"
#include "cad/placing/appendrecord.h"
#include "cad/placing/place_instrument.h"
#include "cad/placing/placementstate.h"
#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/linepoints.h"
#include "model/lookup_symbols.h"
#include "model/plot_tables.h"
#include "model/sheets_drawing.h"
#include "model/symbols_definition.h"
#include "render/placedraw.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redrawhooks.h"

namespace {

// The record at index copied, live and out of any group, to (x, y) of the current drawing under
// the next free number; its index.
template <class R>
int32_t AppendLiveCopyAt(VbArray<R>& table, int32_t index, float x, float y) {
    R copy = table(index);
    // Taken before the append and used as the new record's index, so nothing else may be appended
    // to this table in between.
    const int32_t n = NextRecordIndex(table);
    copy.Number = n;
    copy.Flag = 0;
    copy.Page = CurrentDrawing;
    copy.Group = 0;
    copy.X = x;
    copy.Y = y;
    AppendRecord(table, std::move(copy));
    return n;
}

// Draws copy `n` of the table in its display colour and builds its 3D node in that colour when
// the 3D view is shown.
template <class R>
void ShowCopy(const VbArray<R>& table, int32_t n, void (*draw)(int32_t),
              void (*build3D)(int32_t, uint32_t)) {
    // Reads the copy back from the table, so the record must have been appended first.
    const uint32_t colour = ItemColour(table(n).ObjectColor, table(n).Layer);
    SetPlanPen(colour);
    draw(n);
    if (ThreeDShown()) build3D(n, colour);
}

// The points of a copy, each named, before the move: the first that the move takes beyond the
// drawing gives the refusal.
struct CopiedPoints {
    // Completes the wording of the message, as in "The place of the copy of the instrument 12
    // (X)".
    std::string item;
    std::vector<std::pair<std::string, std::pair<float, float>>> points;

    void Add(const std::string& what, float x, float y) { points.push_back({what, {x, y}}); }
    // Adds the shift in double and tests X before Y, point by point in the order they were added,
    // so the message names the first point that fails. No points give an empty text.
    std::string Refusal(double dx, double dy) const {
        for (const auto& [what, at] : points) {
            const std::string field = "The " + what + " of the copy of " + item;
            std::string refusal = GeometryNumberRefusal(field + " (X)", at.first + dx);
            if (refusal.empty()) refusal = GeometryNumberRefusal(field + " (Y)", at.second + dy);
            if (!refusal.empty()) return refusal;
        }
        return {};
    }
};

template <class R>
bool CopySourceIn(const VbArray<R>& table, int32_t index) {
    // Records count from 1, so index 0 is refused too. IsCreated is asked first, so UBound is not
    // called on a table without storage.
    return table.IsCreated() && index >= 1 && index <= table.UBound();
}

}  // namespace

// Lists the source's points as they stand now and leaves the shift to Refusal. The shift is
// relative, so a caller that knows only the target must subtract the item's own place, which for a
// boom is its symbol point.
std::string CopyBeyondDrawing(int16_t kind, int32_t index, double dx, double dy) {
    CopiedPoints copy;
    switch (kind) {
        case kPickedInstrument: {
            if (!CopySourceIn(Instruments, index)) return {};
            const Instrument& unit = Instruments(index);
            copy.item = "the instrument " + unit.Number;
            copy.Add("place", unit.X, unit.Y);
            // A focus point that marks the unit itself goes with the place (CopyInstrumentItem).
            if (!((unit.FocusX == 0 || unit.FocusY == 0) &&
                  (unit.FocusX == unit.X || unit.FocusY == unit.Y)))
                copy.Add("focus point", unit.FocusX, unit.FocusY);
            break;
        }
        case kPickedPosition: {
            if (!CopySourceIn(LightingPositions, index)) return {};
            const LightingPosition& p = LightingPositions(index);
            copy.item = "the lighting position \"" + p.Name + "\"";
            // A boom is placed by its symbol point and the other types by X and Y, matching the
            // point that CopyPipeItem puts at its target.
            if (p.Type == kRigBoom) {
                copy.Add("place", p.SymbolX, p.SymbolY);
                copy.Add("point", p.X, p.Y);
            } else {
                copy.Add("place", p.X, p.Y);
                if (p.Type == kRigLadder) copy.Add("second point", p.SymbolX, p.SymbolY);
            }
            copy.Add("label", p.LabelX, p.LabelY);
            break;
        }
        case kPickedDistro:
            if (!CopySourceIn(Distros, index)) return {};
            copy.item = "the distro " + Distros(index).Number;
            // The label is not listed because CopyDistroItem takes it from the symbol definition
            // instead of moving it.
            copy.Add("place", Distros(index).X, Distros(index).Y);
            break;
        case kPickedLine: {
            if (!CopySourceIn(LineItems, index)) return {};
            const LineItem& line = LineItems(index);
            copy.item = "the line item " + std::to_string(index);
            copy.Add("first point", line.X1, line.Y1);
            copy.Add("second point", line.X2, line.Y2);
            if (line.Type == kShapeArc) {
                copy.Add("centre", line.CenterX, line.CenterY);
                copy.Add("label", line.LabelX, line.LabelY);
            }
            if (line.Type == kShapePolyline) {
                // The vertices are not in the line record; they are looked up by lineID, and a
                // polyline without any is checked by its two end points alone.
                const VbArray<PolylinePoint> vertices = GetLinePolyPoints(line.lineID);
                if (vertices.IsCreated())
                    for (int32_t k = 1; k <= vertices.UBound(); ++k)
                        copy.Add("vertex " + std::to_string(k), vertices(k).X, vertices(k).Y);
            }
            break;
        }
        case kPickedText:
            if (!CopySourceIn(TextItems, index)) return {};
            copy.item = "the text \"" + TextItems(index).TextString + "\"";
            copy.Add("place", TextItems(index).X, TextItems(index).Y);
            break;
        case kPickedSymbol:
            if (!CopySourceIn(SymbolPlacements, index)) return {};
            copy.item = "the placed symbol " + std::to_string(index);
            copy.Add("place", SymbolPlacements(index).X, SymbolPlacements(index).Y);
            break;
        case kPickedRuler:
            if (!CopySourceIn(Rulers, index)) return {};
            copy.item = "the ruler " + std::to_string(index);
            copy.Add("place", Rulers(index).X, Rulers(index).Y);
            break;
        case kPickedGrip:
            if (!CopySourceIn(GripItems, index)) return {};
            copy.item = "the grip item " + std::to_string(index);
            copy.Add("place", GripItems(index).X, GripItems(index).Y);
            break;
        case kCopiedCable: {
            if (!CopySourceIn(Cables, index)) return {};
            const Cable& c = Cables(index);
            copy.item = "the cable " + std::to_string(index);
            copy.Add("label", c.LabelX, c.LabelY);
            // Stops at the first node whose Flag is not -1, as CopyCableItem does, so leftover
            // coordinates in unused nodes cannot cause a refusal.
            for (int k = 1; k <= kCableNodes && c.Nodes(k).Flag == -1; ++k)
                copy.Add("point " + std::to_string(k), c.Nodes(k).X, c.Nodes(k).Y);
            break;
        }
        default:
            return {};
    }
    return copy.Refusal(dx, dy);
}

void CopyInstrumentItem(int32_t index, int32_t position, float x, float y,
                        std::optional<float> trim, std::optional<int16_t> orientation) {
    ResumeNext step;
    Instrument unit = Instruments(index);
    const int32_t n = NextRecordIndex(Instruments);
    // If CheckInt16 raises an error, the assignment is not reached and HolderNumber stays as
    // copied from the source.
    step([&] { unit.HolderNumber = vb::CheckInt16(position); });
    unit.Group = 0;
    // The shift has to be taken while unit.X and unit.Y still hold the source's place; they are
    // overwritten further down.
    const float dX = x - unit.X;
    const float dY = y - unit.Y;
    unit.Index3D = n;
    // Needs one focus coordinate at 0 and one equal to the unit's own: a unit at (120, 80) with
    // focus (120, 0) gets its focus set to the new place. With focus (200, 150) and a move to
    // (130, 80) the focus goes to (210, 150). CopyBeyondDrawing repeats this test, so change both
    // together.
    if ((unit.FocusX == 0 || unit.FocusY == 0) &&
        (unit.FocusX == unit.X || unit.FocusY == unit.Y)) {
        unit.FocusX = x;
        unit.FocusY = y;
    } else {
        unit.FocusX += dX;
        unit.FocusY += dY;
    }
    unit.X = x;
    unit.Y = y;
    unit.Page = CurrentDrawing;
    if (trim) unit.Trim = *trim;
    if (orientation) unit.Orientation = *orientation;
    AppendRecord(Instruments, std::move(unit));
    // Set before the calls below and relied on by callers such as ArrayCopyInstrument, which draws
    // the copy through it.
    CurrentInstrument = n;
    PushEditStack(EditTool, DrawTool, 1, n);
    // A type that cannot be looked up affects only this update; the copy is already in the table.
    if (PropertiesBarShown())
        step([&] { UpdateFixtureTypeNode(FixtureTypes(Instruments(n).Type.ToLong()).Model); });
    // Receives the call's total, which is not used here; the call comes after the append so that
    // the copy is in the table by then.
    int32_t total = 0;
    ShowPageWattage(total, -1);
}

void CopyPipeItem(int32_t index, int32_t link, float x, float y) {
    LightingPosition p = LightingPositions(index);
    // Refers to the record in the table while p is changed, so each offset is measured from the
    // untouched source. It is not used after the append.
    const LightingPosition& source = LightingPositions(index);
    const int32_t n = NextRecordIndex(LightingPositions);
    p.Flag = 0;
    p.Page = CurrentDrawing;
    p.Number = n;
    p.Group = 0;
    // First shifted as if X and Y were the point being placed; the boom case below corrects this.
    p.LabelX = source.LabelX + (x - source.X);
    p.LabelY = source.LabelY + (y - source.Y);
    switch (source.Type) {
        case kRigLadder:
            // The ladder's second point travels with it, so that the copy is the same ladder.
            p.X = x;
            p.Y = y;
            p.SymbolX = source.SymbolX + (x - source.X);
            p.SymbolY = source.SymbolY + (y - source.Y);
            // With a link the copy takes that position's trim; link 0 keeps the ladder's own.
            p.TrimL = link != 0 ? LightingPositions(link).TrimL : source.TrimL;
            break;
        case kRigBoom: {
            // The offset from the symbol point to X and Y is kept, so the boom holds its shape
            // while its symbol point lands on the target.
            const float oX = source.X - source.SymbolX;
            const float oY = source.Y - source.SymbolY;
            p.X = x + oX;
            p.Y = y + oY;
            p.SymbolX = x;
            p.SymbolY = y;
            // Makes the label's total shift that of the symbol point. With symbol X 100, point X
            // 110 and label X 115, a copy at 200 first gets 115 + 90 = 205, then 10 more: 215,
            // which is 100 on, like the symbol.
            p.LabelX += oX;
            p.LabelY += oY;
            break;
        }
        default:
            p.X = x;
            p.Y = y;
            break;
    }
    AppendRecord(LightingPositions, std::move(p));
    PushEditStack(EditTool, DrawTool, 2, n);
    if (ThreeDShown()) Build3DPosition(n);
}

void CopyDistroItem(int32_t index, float x, float y) {
    Distro d = Distros(index);
    const int32_t n = NextRecordIndex(Distros);
    // A distro's Number is text, so the record index is stored as its digits.
    d.Number = std::to_string(n);
    d.Flag = 0;
    d.Page = CurrentDrawing;
    d.Group = 0;
    d.X = x;
    d.Y = y;
    // The copy has the source's type, so the source names the same symbol.
    const SymbolDefinition& symbol = SymbolLibrary(DistroSymbolIndex(index));
    // Any place the source's label had been moved to is dropped in favour of the one in the symbol
    // definition.
    d.LabelX = symbol.Texts(10).X;
    d.LabelY = symbol.Texts(10).Y;
    AppendRecord(Distros, std::move(d));
    CurrentDistro = n;
    ShowCopy(Distros, n, PlanDrawDistro, Build3DDistro);
}

void CopySymbolItem(int32_t index, float x, float y) {
    const int32_t n = AppendLiveCopyAt(SymbolPlacements, index, x, y);
    uint32_t colour = 0;
    // The copy's Page is CurrentDrawing, so page 0 means that the symbol editor is being worked
    // on. That case repaints the editor instead of setting a pen, which is why ShowCopy is not
    // used here.
    if (SymbolPlacements(n).Page != 0) {
        colour = ItemColour(SymbolPlacements(n).ObjectColor, SymbolPlacements(n).Layer);
        SetPlanPen(colour);
    } else {
        ResumeNextStep([] { RedrawSymbolEditor(-1, 0, 0, 0); });
    }
    // Comes after the repaint, which would otherwise be done over the new symbol. On page 0 the 3D
    // node below gets colour 0, as no display colour was worked out.
    PlanDrawSymbol(n);
    if (ThreeDShown()) Build3DSymbol(n, colour);
}

void CopyGripItem(int32_t index, float x, float y) {
    const int32_t n = AppendLiveCopyAt(GripItems, index, x, y);
    ShowCopy(GripItems, n, PlanDrawGrip, Build3DGrip);
}

void CopyRulerItem(int32_t index, float x, float y) {
    Ruler r = Rulers(index);
    r.Page = CurrentDrawing;
    r.Group = 0;
    r.X = x;
    r.Y = y;
    // The index comes from AppendRecord itself, since no field of the ruler needs it beforehand.
    const int32_t n = AppendRecord(Rulers, std::move(r));
    ShowCopy(Rulers, n, PlanDrawRuler, Build3DRuler);
}

void CopyTextItem(int32_t index, float x, float y) {
    TextItem t = TextItems(index);
    const int32_t n = NextRecordIndex(TextItems);
    t.Number = n;
    t.Page = CurrentDrawing;
    t.Group = 0;
    t.X = x;
    t.Y = y;
    AppendRecord(TextItems, std::move(t));
    // Read from the appended record, because t has been moved from. Text is drawn on the plan
    // only; no 3D node is built.
    SetPlanPen(ItemColour(TextItems(n).ObjectColor, TextItems(n).Layer));
    PlanDrawText(n);
}

// Takes a shift rather than a target, since a cable has no single place: the label and each point
// in use move by the same amount.
void CopyCableItem(int32_t index, float dx, float dy) {
    Cable c = Cables(index);
    const int32_t n = NextRecordIndex(Cables);
    c.Number = n;
    c.Flag = 0;
    c.Page = CurrentDrawing;
    c.Group = 0;
    c.LabelX += dx;
    c.LabelY += dy;
    for (int k = 1; k <= kCableNodes; ++k) {
        CableNode& node = c.Nodes(k);
        node.Group = 0;
        // Nodes in use run without a gap from 1, so the first Flag other than -1 ends the move.
        // With nodes 1 to 3 in use, node 4 only loses its group and later nodes stay as copied.
        if (node.Flag != -1) break;
        node.X += dx;
        node.Y += dy;
    }
    AppendRecord(Cables, std::move(c));
    CurrentCable = n;
}
