/*
 * Turns every member of a group about a pivot, straight in the shared model tables, and redraws
 * each member as it goes. RotateSelection gathers the request in a Turn and derives two angles
 * from it: B, the bearing the picked item takes, and R, the difference that turns the other
 * members. TurnAll then walks the tables kind by kind: a member is drawn in the background colour
 * at its old place, its record is changed, and it is drawn again in its own colour. Copies of the
 * tables are taken before the first change, so a VbError on the way puts the old records back.
 */
#include "cad/transforms/group_rotate.h"

#include <cmath>

#include "base/angleconstants.h"
#include "base/resumenext.h"
#include "cad/engine/groupmembers.h"
#include "cad/placing/placementstate.h"
#include "model/plot_tables.h"
#include "platform/strings/resourcestrings.h"
#include "platform/surface/surface.h"
#include "platform/ui/userinterface.h"
#include "render/bearings.h"
#include "render/geometry.h"
#include "render/placedraw.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redrawhooks.h"
#include "render/worldunits.h"

namespace {

using angles::kPi;
constexpr double kTwoPi = 6.28318530717958;

// The request and the angles derived from it. The fields depend on each other: R needs B and
// picked, so it is filled last, and TurnAll may run only after that.
struct Turn {
    int32_t group = 0;
    int16_t kind = 0;      // picked kind
    int32_t picked = 0;    // index of the picked item of that kind
    float px = 0, py = 0;  // pivot
    float qx = 0, qy = 0;  // pointer
    // Brought into 0 to 359 before R is taken from it.
    int16_t B = 0;         // bearing from the pivot to the pointer
    // May be negative: pointer at 10 and picked item at 350 give -340, which turns like +20. The
    // sums that use it go through WrapDegrees before they stay in a record.
    int16_t R = 0;         // the turn of every member
    bool threeD = false;
};

int32_t Abs(int32_t v) {
    return v < 0 ? -v : v;
}

// Under the default rounding mode nearbyint takes a half to the even neighbour, so 0.5 gives 0 and
// 1.5 gives 2.
int16_t RoundDegrees(double radians) {
    return static_cast<int16_t>(std::nearbyint(radians * 180.0 / kPi));
}

// The bearing (clockwise from decreasing y) of an arc's start point about its centre.
int16_t ArcStartBearing(const LineItem& arc) {
    // Arc angles are radians counted from increasing x toward decreasing y, the opposite sense to
    // a bearing, hence the subtraction. A start angle of 0 gives 90, and a quarter turn gives 0.
    // The result may be negative, which does no harm in the difference that makes R.
    return static_cast<int16_t>(90 - RoundDegrees(arc.AngleStart));
}

// The picked item's own angle, of which the pointer's bearing gives the new value.
int16_t ReferenceAngle(const Turn& t) {
    const int32_t i = t.picked;
    switch (t.kind) {
        case 1:
            return Instruments(i).Orientation;
        case 2:
            return LightingPositions(i).Orientation;
        case 3:
            return Distros(i).Orientation;
        case 5:
            return TextItems(i).Rotation;
        case 6:
            return SymbolPlacements(i).Orientation;
        case 7:
            return Rulers(i).Rotation;
        case 9:
            return GripItems(i).Rotation;
        case 4: {
            const LineItem& l = LineItems(i);
            if (l.Type == kShapeLine) {
                int16_t bearing = 0;
                // The sign of CurrentLineItem tells from which end the bearing is measured:
                // negative from the first point to the second, otherwise from the second to the
                // first. PickedIndex drops that sign, so it has to be read here.
                if (CurrentLineItem < 0)
                    AngleBetweenPoints(bearing, l.X1, l.Y1, l.X2, l.Y2);
                else
                    AngleBetweenPoints(bearing, l.X2, l.Y2, l.X1, l.Y1);
                return bearing;
            }
            if (l.Type == kShapeArc) return ArcStartBearing(l);
            return l.Orientation;
        }
        default:
            // B less B makes R zero.
            return t.B;  // no picked item: no turn
    }
}

// The current items may be negative, so the row is their magnitude. The 0 for other kinds matches
// no row, because the loops over the tables start at 1.
int32_t PickedIndex(int16_t kind) {
    switch (kind) {
        case 1:
            return Abs(CurrentInstrument);
        case 2:
            return Abs(CurrentLightingPosition);
        case 3:
            return Abs(CurrentDistro);
        case 4:
            return Abs(CurrentLineItem);
        case 5:
            return Abs(CurrentTextItem);
        case 6:
            return Abs(CurrentSymbolPlacement);
        case 7:
            return Abs(CurrentRuler);
        case 9:
            return Abs(CurrentGripItem);
        default:
            return 0;
    }
}

void TurnPoint(int16_t angle, const Turn& t, float& x, float& y) {
    RotatePoint(angle, t.px, t.py, x, y);
}

// Adds the turn to both angles and rebuilds the end points from them, so the centre must already
// be at its new place. X1, Y1 belongs to AngleEnd and X2, Y2 to AngleStart.
void ArcAngles(LineItem& arc, double radians) {
    // Corrects by one full turn at most, which is enough for a stored angle within one turn and a
    // change of less than one. For example 0.5 turned by -1.5708 becomes -1.0708 and is stored as
    // about 5.2124.
    auto wrap = [](float& a) {
        if (a > 6.2831855f) a = static_cast<float>(a - kTwoPi);
        if (a < 0) a = static_cast<float>(a + kTwoPi);
    };
    arc.AngleStart = static_cast<float>(arc.AngleStart + radians);
    arc.AngleEnd = static_cast<float>(arc.AngleEnd + radians);
    wrap(arc.AngleStart);
    wrap(arc.AngleEnd);
    arc.X1 = arc.CenterX + arc.Radius * std::cos(arc.AngleEnd);
    arc.Y1 = arc.CenterY - arc.Radius * std::sin(arc.AngleEnd);
    arc.X2 = arc.CenterX + arc.Radius * std::cos(arc.AngleStart);
    arc.Y2 = arc.CenterY - arc.Radius * std::sin(arc.AngleStart);
}

void TurnLine(const Turn& t, int32_t i) {
    LineItem& l = LineItems(i);
    const bool picked = t.kind == 4 && i == t.picked;
    const int16_t R = t.R;
    // The label turns with the group unless a branch below puts the picked shape's own bearing
    // here.
    int16_t labelTurn = R;
    switch (l.Type) {
        case kShapeLine:
            TurnPoint(R, t, l.X1, l.Y1);
            TurnPoint(R, t, l.X2, l.Y2);
            break;
        case kShapeRectangle:
            // The corners of a picked rectangle stay where they are; its turn lives in Orientation
            // alone.
            if (picked) {
                l.Orientation = WrapDegrees(t.B);
                labelTurn = t.B;
            } else {
                // The other rectangles are carried by their centre: the centre is turned about the
                // pivot and both corners shift by the same amount, so the sides keep their length
                // and direction and Orientation holds the turn. Corners (0,0) and (4,2) turned 180
                // about (0,0) have their centre go from (2,1) to (-2,-1), so the corners become
                // (-4,-2) and (0,0).
                float cx = (l.X2 - l.X1) / 2 + l.X1;
                float cy = (l.Y2 - l.Y1) / 2 + l.Y1;
                // TurnPoint overwrites cx and cy, so the old centre is kept for the shift.
                const float ox = cx, oy = cy;
                TurnPoint(R, t, cx, cy);
                l.X1 += cx - ox, l.X2 += cx - ox;
                l.Y1 += cy - oy, l.Y2 += cy - oy;
                l.Orientation = WrapDegrees(int32_t{l.Orientation} + R);
            }
            break;
        case kShapeCircle:
            // No angle is stored for a circle; the turn shows only in X1, Y1 and the label.
            TurnPoint(picked ? t.B : R, t, l.X1, l.Y1);
            if (picked) labelTurn = t.B;
            break;
        case kShapeEllipse:
            if (picked) {
                l.Orientation = WrapDegrees(t.B);
                labelTurn = t.B;
            } else {
                TurnPoint(R, t, l.X1, l.Y1);
                l.Orientation = WrapDegrees(int32_t{l.Orientation} + R);
            }
            break;
        case kShapeArc:
            // An arc turns by the same amount as the rest of the group, picked or not: its start
            // follows the pointer as a picked line's end does.
            TurnPoint(R, t, l.CenterX, l.CenterY);
            // Negated because arc angles grow against the bearing's direction. The centre is
            // turned before this, since ArcAngles places the ends around it.
            ArcAngles(l, -static_cast<double>(R) * kPi / 180.0);
            break;
        case kShapePolyline:
            // A polyline keeps its turn from the drawn shape in Orientation, so that turning it
            // to one angle twice leaves it there.
            if (picked) {
                // A picked polyline turns about its own first point, not the pivot. Its vertices
                // are reached through lineID, so they need the same turn about the same point as
                // X2, Y2, or the record and the drawn shape would part.
                RotatePoint(R, l.X1, l.Y1, l.X2, l.Y2);
                RotatePolylineVertices(l.lineID, static_cast<float>(R), l.X1, l.Y1);
                l.Orientation = WrapDegrees(t.B);
            } else {
                // An unpicked one turns about the shared pivot, end points and vertices alike,
                // which keeps its place relative to the group.
                TurnPoint(R, t, l.X1, l.Y1);
                TurnPoint(R, t, l.X2, l.Y2);
                RotatePolylineVertices(l.lineID, static_cast<float>(R), t.px, t.py);
                l.Orientation = WrapDegrees(int32_t{l.Orientation} + R);
            }
            break;
        default:
            if (picked) labelTurn = t.B;
            break;
    }
    TurnPoint(labelTurn, t, l.LabelX, l.LabelY);
}

// The picked text's new angle: the direction from the top-left corner of its text box to the
// pointer. The turned box the rotate preview left on the screen is wiped in the pen colour the
// erase set (the background).
int16_t PickedTextAngle(const Turn& t, const TextItem& text) {
    // Both stay 0 when there is no plan surface or measuring fails early; the corner is then the
    // text's own X, Y and an angle still results.
    float w = 0, h = 0;
    Surface* plan = PlanPicture();
    if (plan != nullptr) {
        ResumeNextStep([&] {
            float size = text.FontSize;
            PointsToPictureFontSize(size, static_cast<int32_t>(plan->Height()),
                                    static_cast<int32_t>(plan->ScaleHeight()));
            if (size > 0) plan->SetFontSize(size);
            w = plan->TextWidth(text.TextString);
            h = 0.6f * plan->TextHeight(text.TextString);
        });
    }
    // The text's Y is the bottom of the box, so its top lies h above it. The bearing is taken from
    // this corner rather than the pivot, which is why the result can differ from B.
    const float cx = text.X, cy = text.Y - h;
    int16_t angle = 0;
    AngleBetweenPoints(angle, cx, cy, t.qx, t.qy);
    if (plan != nullptr) {
        // Corners run top left, top right, bottom right, bottom left, the order in which the four
        // lines below close the outline.
        CornerQuad box{text.X,     text.Y - h, text.X + w, text.Y - h,
                       text.X + w, text.Y,     text.X,     text.Y};
        RotateCorners(angle, cx, cy, box);
        ResumeNextStep([&] {
            plan->Line(box.X1, box.Y1, box.X2, box.Y2);
            plan->Line(box.X2, box.Y2, box.X3, box.Y3);
            plan->Line(box.X3, box.Y3, box.X4, box.Y4);
            plan->Line(box.X4, box.Y4, box.X1, box.Y1);
        });
    }
    return angle;
}

// A hung unit belongs to the group of its lighting position, and its own Group is not looked at:
// with Group 3 on a position of Group 5 it turns with group 5. A holder number outside the table
// makes it no member.
bool UnitMember(const Instrument& unit, int32_t group) {
    if (!EditableHere(unit)) return false;
    if (unit.HolderNumber != 0) {
        return LightingPositions.InRange(unit.HolderNumber) &&
               LightingPositions(unit.HolderNumber).Group == group;
    }
    return unit.Group == group;
}

// The shared walk for kinds that need no special membership test. The first draw must come before
// the turn, because it wipes the item by drawing it at the place still in its record; after the
// turn that place is lost. The turn callback gets the index, to recognise the picked item, and the
// record to change.
template <class T, class TurnOne, class Refresh>
void TurnMembers(VbArray<T>& table, const Turn& t, void (*draw)(int32_t), TurnOne turn,
                 Refresh refresh) {
    if (!table.IsCreated()) return;
    for (int32_t i = 1; i <= table.UBound(); ++i) {
        if (!GroupMember(table(i), t.group)) continue;
        SetPlanPen(PlanBackColour());
        draw(i);
        turn(i, table(i));
        SetPlanPen(ItemColour(table(i).ObjectColor, table(i).Layer));
        draw(i);
        if (t.threeD) refresh(i);
    }
}

// Most kinds follow one pattern: the picked item takes B as its angle and keeps its place, while
// the others add R to their angle and have their place turned about the pivot. Cables and
// instruments have their own loops, as their membership is decided differently.
void TurnAll(const Turn& t) {
    const int16_t R = t.R;
    TurnMembers(
        Rulers, t, PlanDrawRuler,
        [&](int32_t i, Ruler& r) {
            if (t.kind == 7 && i == t.picked) {
                r.Rotation = WrapDegrees(t.B);
            } else {
                r.Rotation = WrapDegrees(int32_t{r.Rotation} + R);
                TurnPoint(R, t, r.X, r.Y);
            }
        },
        Refresh3DRuler);
    TurnMembers(
        LineItems, t, PlanDrawLine, [&](int32_t i, LineItem&) { TurnLine(t, i); },
        Refresh3DLineItem);
    TurnMembers(
        LightingPositions, t, PlanDrawPipe,
        [&](int32_t i, LightingPosition& p) {
            if (t.kind == 2 && i == t.picked) {
                p.Orientation = t.B;
                TurnPoint(t.B, t, p.X, p.Y);
            } else {
                // This sum may leave 0 to 359 for a moment; the wrap at the end of the callback
                // covers both branches before the position is drawn again.
                p.Orientation = static_cast<int16_t>(p.Orientation + R);
                TurnPoint(R, t, p.X, p.Y);
            }
            TurnPoint(R, t, p.LabelX, p.LabelY);
            // Ladders and booms have a further point, for their symbol, that must go along.
            if (p.Type == kRigLadder || p.Type == kRigBoom) TurnPoint(R, t, p.SymbolX, p.SymbolY);
            p.Orientation = WrapDegrees(p.Orientation);
        },
        Refresh3DPosition);
    if (Cables.IsCreated()) {
        for (int32_t i = 1; i <= Cables.UBound(); ++i) {
            Cable& cable = Cables(i);
            // A cable takes part as soon as it holds the group, but its nodes carry groups of
            // their own. Nodes of other groups stay put, so the cable stretches between turned and
            // unturned ones.
            if (!EditableHere(cable) || !CableHoldsGroup(cable, t.group)) continue;
            SetPlanPen(PlanBackColour());
            PlanDrawCable(i);
            for (int k = 1; k <= kCableNodes; ++k) {
                CableNode& node = cable.Nodes(k);
                // The first unused node ends the list.
                if (!CableNodeInUse(node)) break;
                if (int32_t{node.Group} != t.group) continue;
                TurnPoint(R, t, node.X, node.Y);
                // The label goes with the first node alone, so it stays when that node is outside
                // the group.
                if (k == 1) TurnPoint(R, t, cable.LabelX, cable.LabelY);
            }
            SetPlanPen(ItemColour(cable.ObjectColor, cable.Layer));
            PlanDrawCable(i);
            if (t.threeD) Refresh3DCable(i);
        }
    }
    TurnMembers(
        GripItems, t, PlanDrawGrip,
        [&](int32_t i, GripItem& g) {
            if (t.kind == 9 && i == t.picked) {
                g.Rotation = WrapDegrees(t.B);
            } else {
                g.Rotation = WrapDegrees(int32_t{g.Rotation} + R);
                TurnPoint(R, t, g.X, g.Y);
            }
        },
        Refresh3DGrip);
    if (Instruments.IsCreated()) {
        for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
            if (!UnitMember(Instruments(i), t.group)) continue;
            SetPlanPen(PlanBackColour());
            PlanDrawInstrument(i);
            // A shown beam is taken off while the record still holds the old place and focus, and
            // is shown again once the unit is redrawn.
            if (Instruments(i).BeamOn == -1) PlanShowBeam(i, 0);
            Instrument& unit = Instruments(i);
            if (t.kind == 1 && i == t.picked) {
                unit.Orientation = WrapDegrees(t.B);
            } else {
                // Must be noted before the place turns, since the comparison is exact and would
                // fail afterwards. The focus is then copied from the new place, which keeps the
                // two equal to the last bit.
                const bool focusOnUnit = unit.FocusX == unit.X && unit.FocusY == unit.Y;
                unit.Orientation = WrapDegrees(int32_t{unit.Orientation} + R);
                TurnPoint(R, t, unit.X, unit.Y);
                if (focusOnUnit) {
                    unit.FocusX = unit.X;
                    unit.FocusY = unit.Y;
                } else {
                    TurnPoint(R, t, unit.FocusX, unit.FocusY);
                }
            }
            SetPlanPen(UnitColour(i));
            PlanDrawUnitAimed(i);
            if (Instruments(i).BeamOn == -1) PlanShowBeam(i, -1);
            if (t.threeD) Refresh3DFixtureBeam(i);
        }
    }
    TurnMembers(
        Distros, t, PlanDrawDistro,
        [&](int32_t i, Distro& d) {
            if (t.kind == 3 && i == t.picked) {
                d.Orientation = WrapDegrees(t.B);
            } else {
                d.Orientation = WrapDegrees(int32_t{d.Orientation} + R);
                TurnPoint(R, t, d.X, d.Y);
            }
        },
        [](int32_t i) {
            Refresh3DDistro(i, ItemColour(Distros(i).ObjectColor, Distros(i).Layer));
        });
    TurnMembers(
        TextItems, t, PlanDrawText,
        [&](int32_t i, TextItem& x) {
            if (t.kind == 5 && i == t.picked) {
                // Has to run between the two draws of TurnMembers, because it draws with the
                // background pen set for the first one.
                x.Rotation = WrapDegrees(PickedTextAngle(t, x));
            } else {
                x.Rotation = WrapDegrees(int32_t{x.Rotation} + R);
                TurnPoint(R, t, x.X, x.Y);
            }
        },
        [](int32_t) {});
    TurnMembers(
        SymbolPlacements, t, PlanDrawSymbol,
        [&](int32_t i, SymbolPlacement& s) {
            if (t.kind == 6 && i == t.picked) {
                s.Orientation = WrapDegrees(t.B);
            } else {
                s.Orientation = WrapDegrees(int32_t{s.Orientation} + R);
                TurnPoint(R, t, s.X, s.Y);
            }
        },
        [](int32_t i) {
            Refresh3DSymbol(i,
                            ItemColour(SymbolPlacements(i).ObjectColor, SymbolPlacements(i).Layer));
        });
}

// The tables a rotation changes, kept so that a failed rotation can be undone whole.
struct RotationSnapshot {
    // The member initialisers copy the tables when the object is made, so it must be built before
    // anything turns. Polyline points are kept as well as line items, since a polyline's shape is
    // spread over both.
    VbArray<Ruler> rulers = Rulers;
    VbArray<LineItem> lines = LineItems;
    VbArray<PolylinePoint> points = PolylinePoints;
    VbArray<LightingPosition> positions = LightingPositions;
    VbArray<Cable> cables = Cables;
    VbArray<GripItem> grips = GripItems;
    VbArray<Instrument> units = Instruments;
    VbArray<Distro> distros = Distros;
    VbArray<TextItem> texts = TextItems;
    VbArray<SymbolPlacement> symbols = SymbolPlacements;

    // Moves the copies back, so it can be used once per snapshot.
    void Restore() {
        Rulers = std::move(rulers);
        LineItems = std::move(lines);
        PolylinePoints = std::move(points);
        LightingPositions = std::move(positions);
        Cables = std::move(cables);
        GripItems = std::move(grips);
        Instruments = std::move(units);
        Distros = std::move(distros);
        TextItems = std::move(texts);
        SymbolPlacements = std::move(symbols);
    }
};

}  // namespace

int16_t WrapDegrees(int32_t angle) {
    // The remainder keeps the sign of the angle: -30 stays -30 and becomes 330 below, 360 gives 0,
    // and 725 gives 5.
    int32_t a = angle % 360;
    if (a < 0) a += 360;
    return static_cast<int16_t>(a);
}

void RotateSelection(int32_t group, int16_t pickedKind, float pivotX, float pivotY, float pointerX,
                     float pointerY) {
    if (MsgBox(GetResourceText(4403), vbYesNo) != vbYes) {
        RedrawGroup(group, 0);
        return;
    }
    Turn t;
    t.group = group;
    t.kind = pickedKind;
    t.px = pivotX, t.py = pivotY, t.qx = pointerX, t.qy = pointerY;
    t.threeD = ThreeDShown();
    RotationSnapshot before;
    try {
        AngleBetweenPoints(t.B, pivotX, pivotY, pointerX, pointerY);
        t.B = WrapDegrees(t.B);
        t.picked = PickedIndex(pickedKind);
        // With the pointer at bearing 90 and a picked unit at 30, R is 60: the picked unit ends at
        // 90 and a member at 320 goes to 380, stored as 20.
        t.R = static_cast<int16_t>(t.B - ReferenceAngle(t));
        TurnAll(t);
    } catch (const VbError&) {
        // Some members may already be drawn at their turned places, so the plan is redrawn from
        // the restored tables. A failure in that redraw is passed over.
        before.Restore();
        ResumeNextStep([] { RedrawPlot(-1, 0, 0, 0); });
    }
}
