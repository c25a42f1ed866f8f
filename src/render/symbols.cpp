/*
 * Draws one library symbol on a surface, and works out how far such a drawing reaches without
 * making it. Drawing settles the symbol's index and scale, then takes the slots in order: it
 * filters them, finds the angle, sets pen and colour and draws the figure, before the text stage
 * runs with the angle left behind. Measuring repeats the same index clamp and slot filter, so a
 * change to either belongs in both paths. Both read the shared design tables and display settings,
 * and write nothing back to those tables.
 */
#include "render/symbols.h"

#include <cmath>
#include <utility>
#include <vector>

#include "base/resumenext.h"
#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/linepoints.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/symbols_definition.h"
#include "model/viewmodes.h"
#include "platform/surface/surface.h"
#include "render/arcs.h"
#include "render/deviceprims.h"
#include "render/geometry.h"
#include "render/planreach.h"
#include "render/printtransform.h"
#include "render/rotatedellipse.h"
#include "render/symbolfills.h"
#include "render/symbols_internal.h"

namespace {

// Fill codes of DrawAPIPolyline.
using symbolfills::kPolyClosedOutline;
using symbolfills::kPolyFilledSolid;
using symbolfills::kPolyOpen;

constexpr float kPrintedPolylineShift = 2;  // device dots
constexpr int16_t kLastPlanAccessory = 35;
constexpr int16_t kHeadAccessoryLayer = 6;
constexpr int16_t kBarnDoorRow = 5;

// Rows 1 to 26 give 'A' to 'Z' and rows 27 to 35 give '1' to '9', so row 5 is 'E' and row 28 is
// '2'. The row is not checked here; the caller keeps it within 1 to kLastPlanAccessory.
char AccessoryCode(int16_t row) {
    return row <= 26 ? static_cast<char>('A' + row - 1) : static_cast<char>('1' + row - 27);
}

bool HasBarnDoor(std::string_view codes) {
    return codes.find_first_of("EFG") != std::string_view::npos;
}

bool PlacementShows(const SymbolPlacement& p, int16_t row) {
    return p.DisplayAccy(row) != 0;
}

// Tells whether a slot belongs in this drawing. When both a unit and a placement are given, the
// unit decides.
bool SlotShown(const SymbolPrimitive& slot, const Instrument* unit, const SymbolPlacement* place) {
    if (slot.Attr == 0) {
        // An unconditional slot on this layer still depends on accessories: it needs one of codes
        // E, F, G on a unit, or one of the matching rows 5, 6, 7 switched on for a placement. With
        // neither, as in a preview, it shows.
        if (slot.Layer != kHeadAccessoryLayer) return true;
        if (unit) return HasBarnDoor(unit->Accessory);
        if (place)
            return PlacementShows(*place, 5) || PlacementShows(*place, 6) ||
                   PlacementShows(*place, 7);
        return true;
    }
    // Conditions outside 1 to 35 have no accessory code, so such a slot stays hidden for units and
    // placements alike.
    if (slot.Attr < 1 || slot.Attr > kLastPlanAccessory) return false;
    if (unit) return InstrumentShowsAccessory(slot.Attr, unit->Accessory);
    if (place) return PlacementShows(*place, slot.Attr);
    return false;
}

// The result depends on the call and its owner, not on the slot, so it is the same for all slots
// of one drawing. MeasureInstrumentSymbol relies on this when it stops at the first slot that
// shows.
int16_t SlotAngle(const SymbolCall& call, const Instrument* unit, const SymbolPlacement* place) {
    if (unit) {
        // A unit whose holder number is outside the table, or whose holder has another type, keeps
        // its own orientation.
        if (AlignInstruments != 0 && LightingPositions.InRange(unit->HolderNumber)) {
            const LightingPosition& pos = LightingPositions(unit->HolderNumber);
            if (pos.Type == 1 || pos.Type == 2 || pos.Type == 5 || pos.Type == 6)
                return pos.Orientation;
        }
        return unit->Orientation;
    }
    // A negative placement is a grip item's index with its sign turned: -3 reads GripItems(3). An
    // owner other than 0 that gives no unit, such as a dragged instrument, falls through to the
    // caller's angle.
    if (call.owner == 0 && place) return place->Orientation;
    if (call.owner == 0 && call.placement < 0 && GripItems.InRange(-call.placement))
        return GripItems(-call.placement).Rotation;
    return call.angle;
}

using symbolfills::SetColour;

// Runs before each figure and reads the pen colour afresh, so it sees what the previous slot left.
// MoveColor is kept throughout, as it marks what is being moved.
void ApplyColourRules(const SymbolCall& call, const SymbolPrimitive& slot, const Instrument* unit,
                      const SymbolPlacement* place) {
    Surface& pic = call.picture;
    const uint32_t f = pic.ForeColor();
    if (place && call.owner == 0) {
        if (place->Page == 0) {
            // On page 0 the colour comes from the accessory kind the slot depends on; a slot whose
            // condition has no row there keeps the current colour.
            if (f != MoveColor && AccessoryKinds.InRange(slot.Attr))
                SetColour(pic, AccessoryKinds(slot.Attr).DisplayColor);
        } else if (VIEWCOLORBY == 1 && f != MoveColor) {
            // A grouped placement takes MoveColor. Otherwise a pen equal to the background is left
            // alone, because it is erasing and a new colour would leave the figure visible.
            if (place->Group > 0)
                SetColour(pic, MoveColor);
            else if (f != pic.BackColor())
                SetColour(pic, place->ObjectColorBy == 0 ? place->ObjectColor : slot.ObjectColor);
        }
        return;
    }
    if (call.placement <= 0 && unit) {
        // These states have a colour of their own, already set on the picture, and it wins over
        // colouring by object.
        if (f == MoveColor || unit->Group > 0 || (HangMode == -1 && unit->HangStatus != 0) ||
            FocusMode == -1)
            return;
        if (VIEWCOLORBY == 1 && f != pic.BackColor())
            SetColour(pic, unit->ObjectColorBy == 0 ? unit->ObjectColor : slot.ObjectColor);
    }
}

// The transformed point of symbol coordinates (u, v), not yet turned.
void Place(const SymbolCall& call, float u, float v, float& px, float& py) {
    px = u * call.scale + call.x;
    py = v * call.scale + call.y;
}

// An arc angle less the symbol's turn, brought once into 0..2 pi.
float ArcAngle(float stored, int16_t angle) {
    // The turn is subtracted, so a stored 0.5 in a symbol turned 90 degrees gives 0.5 - 1.571 =
    // -1.071, and one full turn brings it to 5.212. A single correction is enough while the stored
    // angle is within 0 to 2 pi and the turn within 0 to 360 degrees.
    float a = static_cast<float>(stored - angle * M_PI / 180.0);
    // The limit is rounded to float on purpose of the comparison: 2 pi as a float is slightly
    // larger than as a double, so against the double a stored full turn would wrap to almost 0 and
    // a whole circle would shrink to nothing.
    if (a > static_cast<float>(2 * M_PI)) a = static_cast<float>(a - 2 * M_PI);
    if (a < 0) a = static_cast<float>(a + 2 * M_PI);
    return a;
}

// Turns the vertices into device points itself, since DrawAPIPolyline draws on the device context
// and not in the picture's world units.
void DrawPolyline(const SymbolCall& call, const SymbolPrimitive& slot) {
    Surface& pic = call.picture;
    const VbArray<PolylinePoint> vertices = GetSymbolPolyPointsAsIs(slot.lineID);
    VbArray<GdiPoint> points(0, vertices.UBound());  // element 0 unused
    const bool paper = IsPrintTarget(pic);
    const PointTurn turn(call.angle);
    for (int32_t j = 1; j <= vertices.UBound(); ++j) {
        float px = 0, py = 0;
        Place(call, vertices(j).X, vertices(j).Y, px, py);
        if (call.angle != 0) turn.Apply(call.x, call.y, px, py);
        // On paper a symbol's polyline stands two dots up and to the left of its place.
        if (paper)
            points(j) = {vb::CLng(PrintDeviceX(px) - kPrintedPolylineShift),
                         vb::CLng(PrintDeviceY(py) - kPrintedPolylineShift)};
        else
            points(j) = pic.WorldToDevice(px, py);
    }
    // The order of these choices matters. An XOR pen gives a solid fill of colour 0, other pens
    // follow the slot's Closed flag, and CurrentDrawing 0 comes last so that it overrides both
    // with a plain closed outline.
    int32_t code = 0;
    uint32_t fill = InstrumentFillColor;
    if (pic.DrawMode() == Surface::vbXorPen) {
        code = kPolyFilledSolid;
        fill = 0;
    } else {
        code = slot.Closed != 0 ? kPolyFilledSolid : kPolyOpen;
    }
    if (CurrentDrawing == 0) code = kPolyClosedOutline;
    DrawAPIPolyline(pic.hDC(), points, slot.Thickness, pic.ForeColor(), slot.LineStyle, code, fill);
}

// Expects call.angle to be settled for the slot already. The two turned end points serve the line,
// and the first of them is the centre of a circle or ellipse; the other figures work out their own
// points.
void DrawPrimitive(const SymbolCall& call, const SymbolPrimitive& slot) {
    Surface& pic = call.picture;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Place(call, slot.StartX, slot.StartY, x1, y1);
    Place(call, slot.EndX, slot.EndY, x2, y2);
    const PointTurn turn(call.angle);
    turn.Apply(call.x, call.y, x1, y1);
    turn.Apply(call.x, call.y, x2, y2);
    const float r = slot.Radius * call.scale;
    switch (slot.Type) {
        case kSymbolLine:
            pic.Line(x1, y1, x2, y2);
            break;
        case kSymbolRectangle: {
            // All four corners are placed first and turned afterwards, because two opposite
            // corners no longer describe a rectangle once it is tilted.
            CornerQuad q;
            Place(call, slot.StartX, slot.StartY, q.X1, q.Y1);
            Place(call, slot.EndX, slot.StartY, q.X2, q.Y2);
            Place(call, slot.EndX, slot.EndY, q.X3, q.Y3);
            Place(call, slot.StartX, slot.EndY, q.X4, q.Y4);
            RotateCorners(call.angle, call.x, call.y, q);
            // Each side is a step of its own, so a side the picture refuses does not take the
            // others with it.
            ResumeNextStep([&] { pic.Line(q.X1, q.Y1, q.X2, q.Y2); });
            ResumeNextStep([&] { pic.Line(q.X2, q.Y2, q.X3, q.Y3); });
            ResumeNextStep([&] { pic.Line(q.X3, q.Y3, q.X4, q.Y4); });
            ResumeNextStep([&] { pic.Line(q.X4, q.Y4, q.X1, q.Y1); });
            break;
        }
        case kSymbolCircle:
            pic.Circle(x1, y1, r);
            break;
        case kSymbolEllipse:
            DrawRotatedEllipse(pic, x1, y1, r, slot.Aspect, call.angle);
            break;
        case kSymbolArc: {
            // The centre goes in through RotateInX and RotateInY and comes back in RotateOutX and
            // RotateOutY. These are shared globals, so no other turn may come between this line
            // and the drawing of the arc.
            Place(call, slot.CenterX, slot.CenterY, RotateInX, RotateInY);
            RotateGlobalPoint(call.angle, call.x, call.y);
            float s = ArcAngle(slot.AngleStart, call.angle);
            float e = ArcAngle(slot.AngleEnd, call.angle);
            DrawArcAsLines(pic, RotateOutX, RotateOutY, r, s, e);
            break;
        }
        case kSymbolPolyline:
            DrawPolyline(call, slot);
            break;
        default:
            break;
    }
}

// The farthest any figure of `sym` reaches from its insertion point at scale 1 (whatever its
// angle, as the symbol turns about that point), and its widest pen. Slots that show only with
// an accessory count too.
SymbolFigureReaches::Reach FigureReach(const SymbolDefinition& sym) {
    SymbolFigureReaches::Reach r;
    // Adds a figure's own extent to the distance of its centre: a circle of radius 2 centred at
    // (3, 4) reaches 5 + 2 = 7.
    auto far = [&](double x, double y, double more = 0) {
        r.distance = std::max(r.distance, std::hypot(x, y) + std::fabs(more));
    };
    for (int i = 1; i <= kSymbolPrimitiveSlots; ++i) {
        const SymbolPrimitive& slot = sym.Lines(i);
        if (slot.Flag == 0) continue;
        r.pen = std::max<int32_t>(r.pen, std::abs(slot.Thickness));
        switch (slot.Type) {
            case kSymbolLine:
                far(slot.StartX, slot.StartY);
                far(slot.EndX, slot.EndY);
                break;
            case kSymbolRectangle:
                // The larger size on each axis always names a real corner: from (-3, 1) to (2, 4)
                // it gives (3, 4), a distance of 5, which is that of corner (-3, 4).
                far(std::max(std::fabs(slot.StartX), std::fabs(slot.EndX)),
                    std::max(std::fabs(slot.StartY), std::fabs(slot.EndY)));
                break;
            case kSymbolCircle:
                far(slot.StartX, slot.StartY, slot.Radius);
                break;
            case kSymbolEllipse:
                // The factor never falls below 1, so a flat ellipse is still given its full
                // radius, and one with an aspect above 1 its longer half axis.
                far(slot.StartX, slot.StartY,
                    std::fabs(slot.Radius) * std::max(1.0f, std::fabs(slot.Aspect)));
                break;
            case kSymbolArc:
                // The whole circle stands in for the arc, which spares working out which part of
                // it is drawn.
                far(slot.CenterX, slot.CenterY, slot.Radius);
                break;
            case kSymbolPolyline: {
                const VbArray<PolylinePoint> vertices = GetSymbolPolyPointsAsIs(slot.lineID);
                // The vertices are enough, as no point of a straight segment lies farther out than
                // the farther of its ends.
                for (int32_t j = 1; j <= vertices.UBound(); ++j) far(vertices(j).X, vertices(j).Y);
                break;
            }
            default:
                break;
        }
    }
    // An infinite distance becomes -1, which MeasureInstrumentSymbol takes as a reach that cannot
    // be told.
    if (!std::isfinite(r.distance)) r.distance = -1;
    return r;
}

}  // namespace

// The reference points into known_, which may move when a later call asks for a higher index, so
// use the result before calling again.
const SymbolFigureReaches::Reach& SymbolFigureReaches::Of(int32_t symbol) {
    if (symbol < 0 || !SymbolLibrary.InRange(symbol)) return none_;
    if (static_cast<size_t>(symbol) >= known_.size()) known_.resize(symbol + 1);
    // An empty optional means not yet measured, which keeps it apart from a symbol measured with a
    // reach of 0.
    std::optional<Reach>& known = known_[static_cast<size_t>(symbol)];
    if (!known) known = FigureReach(SymbolLibrary(symbol));
    return *known;
}

bool MeasureInstrumentSymbol(Surface& picture, int32_t symbolIndex, int32_t ownerIndex, float x,
                             float y, SymbolFigureReaches& figures, PlanReach& reach,
                             LabelReach labels) {
    // Without a library DrawSymbolCall draws nothing, so adding nothing is already the full
    // answer, whatever the owner.
    if (!SymbolLibrary.IsCreated()) return true;
    if (ownerIndex <= 0 || !Instruments.InRange(ownerIndex)) return false;
    SymbolCall call{picture, symbolIndex, ownerIndex, x, y, 0, 0, 1.0f};
    if (call.symbol > SymbolLibrary.UBound() || call.symbol < 0) call.symbol = 0;
    const SymbolFigureReaches::Reach& figure = figures.Of(call.symbol);
    if (figure.distance < 0) return false;
    // A disc about the insertion point holds the figures at any turn, so the unit's angle is not
    // needed yet.
    reach.AddDisc(x, y, figure.distance, figure.pen);
    if (labels == LabelReach::LeftOut) return true;
    // The texts are laid out at the angle DrawSymbol leaves after its figures: the unit's,
    // once any of its figures shows.
    const Instrument& unit = Instruments(ownerIndex);
    const SymbolDefinition& sym = SymbolLibrary(call.symbol);
    const bool xor_ = picture.DrawMode() == Surface::vbXorPen;
    const bool onlySimplified =
        DisplayPreferences.InRange(1) && DisplayPreferences(1).ShowSimplifiedSymbols == -1;
    // Uses the same filter as the drawing loop. If no slot passes, the angle stays 0, just as the
    // drawing would keep the angle it was given.
    for (int i = 1; i <= kSymbolPrimitiveSlots; ++i) {
        const SymbolPrimitive& slot = sym.Lines(i);
        if (slot.Flag == 0 || (slot.Simplified != 1 && onlySimplified && !xor_) ||
            !SlotShown(slot, &unit, nullptr))
            continue;
        call.angle = SlotAngle(call, &unit, nullptr);
        break;
    }
    switch (labels) {
        case LabelReach::ByStoredLengths:
            return BoundSymbolTexts(call, reach, false);
        case LabelReach::ByTextLengths:
            return BoundSymbolTexts(call, reach, true);
        // LaidOut goes on to the measuring call below; LeftOut has returned already and stands
        // here to complete the switch.
        case LabelReach::LaidOut:
        case LabelReach::LeftOut:
            break;
    }
    return MeasureSymbolTexts(call, reach);
}

bool InstrumentShowsAccessory(int16_t attr, std::string_view codes) {
    // Condition 0 gives false here; SlotShown settles it before asking.
    if (attr < 1 || attr > kLastPlanAccessory) return false;
    if (attr == kBarnDoorRow) return HasBarnDoor(codes);
    return codes.find(AccessoryCode(attr)) != std::string_view::npos;
}

const SymbolPlacement* CallPlacement(const SymbolCall& call) {
    if (call.placement > 0 && SymbolPlacements.InRange(call.placement))
        return &SymbolPlacements(call.placement);
    return nullptr;
}

bool IsTemplatePlacement(const SymbolPlacement& placement) {
    return placement.Page == 0 && placement.Purpose == kSymbolTemplatePurpose;
}

int16_t DrawSymbol(Surface& picture, int32_t symbolIndex, int32_t ownerIndex, float x, float y,
                   int32_t placementIndex, int16_t angle, float scale) {
    return DrawSymbolCall(
        SymbolCall{picture, symbolIndex, ownerIndex, x, y, placementIndex, angle, scale});
}

// The call is taken by value, so settling its index, scale and angle here does not reach the
// caller; the angle goes back as the result.
int16_t DrawSymbolCall(SymbolCall call) {
    Surface& picture = call.picture;
    const int32_t ownerIndex = call.owner;
    const SymbolPlacement* place = CallPlacement(call);
    const Instrument* unit =
        ownerIndex > 0 && Instruments.InRange(ownerIndex) ? &Instruments(ownerIndex) : nullptr;
    // Local copies only: a placement of Scale 0 draws at 1 and keeps its 0.
    if (place) call.scale = place->Scale == 0 ? 1.0f : place->Scale;
    if (call.scale == 0) call.scale = 1;
    if (!SymbolLibrary.IsCreated()) return call.angle;
    if (call.symbol > SymbolLibrary.UBound() || call.symbol < 0) call.symbol = 0;
    const SymbolDefinition& sym = SymbolLibrary(call.symbol);
    const bool templatePlacement = place && IsTemplatePlacement(*place);
    if (!templatePlacement) {
        const bool xor_ = picture.DrawMode() == Surface::vbXorPen;
        const bool onlySimplified =
            DisplayPreferences.InRange(1) && DisplayPreferences(1).ShowSimplifiedSymbols == -1;
        for (int i = 1; i <= kSymbolPrimitiveSlots; ++i) {
            const SymbolPrimitive& slot = sym.Lines(i);
            if (slot.Flag == 0) continue;
            // Under an XOR pen the full figure is drawn even when simplified symbols are chosen.
            if (slot.Simplified != 1 && onlySimplified && !xor_) continue;
            if (!SlotShown(slot, unit, place)) continue;
            // Kept in the call because the text stage turns its texts by it. When no slot shows,
            // or for a template placement, the given angle carries through.
            call.angle = SlotAngle(call, unit, place);
            // Pen, fill, colour and figure are separate steps, so a setting the picture refuses
            // still leaves the figure drawn. The settings must come before DrawPrimitive, which
            // reads the pen colour for polylines.
            ResumeNextStep([&] { picture.SetDrawWidth(slot.Thickness); });
            ResumeNextStep([&] { picture.SetFillStyle(slot.FillPat); });
            ResumeNextStep([&] { picture.SetDrawStyle(slot.LineStyle); });
            ResumeNextStep([&] { ApplyColourRules(call, slot, unit, place); });
            ResumeNextStep([&] { DrawPrimitive(call, slot); });
        }
    }
    // Runs for template placements too, and may change call.angle, so the angle is returned after
    // it.
    ResumeNextStep([&] { DrawSymbolTexts(call); });
    return call.angle;
}
