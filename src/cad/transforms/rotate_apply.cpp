#include "cad/transforms/rotate_apply.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "base/angleconstants.h"
#include "base/resumenext.h"
#include "base/vberror.h"
#include "cad/picking/pick_cables.h"
#include "cad/picking/pick_internal.h"
#include "cad/picking/pickstate.h"
#include "cad/placing/placementstate.h"
#include "cad/transforms/group_rotate.h"
#include "cad/transforms/putdowns.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "platform/surface/recordingsurface.h"
#include "platform/surface/surface.h"
#include "platform/ui/userinterface.h"
#include "render/bearings.h"
#include "render/displaycolours.h"
#include "render/geometry.h"
#include "render/placedraw.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redrawhooks.h"
#include "render/rotatedellipse.h"
#include "render/worldunits.h"

namespace {

using angles::kPi;
constexpr double kTwoPi = 2 * kPi;
constexpr uint32_t kWhite = 0xFFFFFF;

int32_t PickedIndex(int16_t kind) {
    switch (kind) {
        case kPickedInstrument:
            return std::abs(CurrentInstrument);
        case kPickedPosition:
            return std::abs(CurrentLightingPosition);
        case kPickedDistro:
            return std::abs(CurrentDistro);
        case kPickedLine:
            return std::abs(CurrentLineItem);
        case kPickedText:
            return std::abs(CurrentTextItem);
        case kPickedSymbol:
            return std::abs(CurrentSymbolPlacement);
        case kPickedRuler:
            return std::abs(CurrentRuler);
        case kPickedGrip:
            return std::abs(CurrentGripItem);
        default:
            return 0;
    }
}

int32_t PickedGroup(int16_t kind, int32_t i) {
    switch (kind) {
        case kPickedInstrument:
            return Instruments(i).Group;
        case kPickedPosition:
            return LightingPositions(i).Group;
        case kPickedDistro:
            return Distros(i).Group;
        case kPickedLine:
            return LineItems(i).Group;
        case kPickedText:
            return TextItems(i).Group;
        case kPickedSymbol:
            return SymbolPlacements(i).Group;
        case kPickedRuler:
            return Rulers(i).Group;
        case kPickedGrip:
            return GripItems(i).Group;
        default:
            return 0;
    }
}

// The point the whole group turns about: the item's own point, a line item's pick point (the
// middle of a straight line or box, a polyline's first point), the centre of a circle, ellipse
// or arc.
void GroupPivot(int16_t kind, int32_t i, float& px, float& py) {
    px = AnchorX, py = AnchorY;
    switch (kind) {
        case kPickedInstrument:
            px = Instruments(i).X, py = Instruments(i).Y;
            break;
        case kPickedPosition:
            px = LightingPositions(i).X, py = LightingPositions(i).Y;
            break;
        case kPickedDistro:
            px = Distros(i).X, py = Distros(i).Y;
            break;
        case kPickedText:
            px = TextItems(i).X, py = TextItems(i).Y;
            break;
        case kPickedSymbol:
            px = SymbolPlacements(i).X, py = SymbolPlacements(i).Y;
            break;
        case kPickedRuler:
            px = Rulers(i).X, py = Rulers(i).Y;
            break;
        case kPickedGrip:
            px = GripItems(i).X, py = GripItems(i).Y;
            break;
        case kPickedLine: {
            const LineItem& l = LineItems(i);
            if (l.Type == kShapeCircle || l.Type == kShapeEllipse) px = l.X1, py = l.Y1;
            if (l.Type == kShapeArc) px = l.CenterX, py = l.CenterY;
            break;
        }
        default:
            break;
    }
}

// The plan picture, or a picture that is thrown away when none is installed (the routines that
// draw while they change the design still make their change).
template <class F>
void WithPlan(F&& work) {
    if (Surface* plan = PlanPicture()) {
        work(*plan);
        return;
    }
    RecordingSurface scratch;
    work(scratch);
}

void SetPointer(int16_t shape) {
    if (Surface* plan = PlanPicture()) plan->SetMousePointer(shape);
}

uint32_t LayerColour(int16_t layer) {
    return LayerDisplayColour(layer);
}

// ---- Instruments ---------------------------------------------------------------------------

void EraseTurnedUnit(int32_t i) {
    SetPlanPen(PlanBackColour());
    PlanDrawInstrument(i);
    if (Instruments(i).BeamOn == -1) PlanShowBeam(i, 0);
}

void DrawUnit(int32_t i) {
    const uint32_t colour = UnitColour(i);
    SetPlanPen(colour == kWhite ? 0 : colour);
    PlanDrawInstrument(i);
    if (Instruments(i).BeamOn == -1) PlanShowBeam(i, -1);
}

void TurnUnit(int32_t i, int16_t angle, bool threeD) {
    SetPointer(11);
    EraseTurnedUnit(i);
    Instruments(i).Orientation = angle;
    DrawUnit(i);
    if (threeD) Refresh3DFixtureBeam(i);
    SetPointer(2);
}

// A unit hung on the turned position follows it: its point turns about the position's point,
// a focus point lying on the unit goes along, attached cable points follow.
void CarryHungUnit(int32_t u, const LightingPosition& pos, int16_t turn) {
    EraseTurnedUnit(u);
    Instrument& unit = Instruments(u);
    const float oldX = unit.X, oldY = unit.Y;
    RotateInX = oldX, RotateInY = oldY;
    RotateGlobalPoint(turn, pos.X, pos.Y);
    const float newX = RotateOutX, newY = RotateOutY;
    if (unit.FocusX == oldX && unit.FocusY == oldY) unit.FocusX = newX, unit.FocusY = newY;
    unit.X = newX, unit.Y = newY;
    if (pos.Type == kRigLadder) {
        unit.Orientation = WrapDegrees(pos.Orientation);
    } else if (pos.Type == kRigBoom) {
        unit.Orientation = WrapDegrees(int32_t{pos.Orientation} + 180);
    } else if ((unit.FocusX == 0 && unit.FocusY == 0) ||
               (unit.FocusX == unit.X && unit.FocusY == unit.Y)) {
        unit.Orientation = WrapDegrees(int32_t{unit.Orientation} + turn);
    } else {
        PlanAimInstrument(u, unit.FocusX, unit.FocusY);
    }
    DrawUnit(u);
    WithPlan([&](Surface& plan) { MoveAttachedCablePoints(plan, newX, newY, 0, oldX, oldY, 0); });
}

void ErasePosition(int32_t i) {
    SetPlanPen(PlanBackColour());
    if (Surface* plan = PlanPicture()) ResumeNextStep([&] { plan->SetDrawWidth(1); });
    PlanDrawPipe(i);
}

void TurnPosition(int32_t i, int16_t angle, bool threeD) {
    SetPointer(11);
    LightingPosition& pos = LightingPositions(i);
    const int16_t turn = static_cast<int16_t>(angle - pos.Orientation);
    pos.Orientation = angle;
    RotatePoint(turn, pos.X, pos.Y, pos.LabelX, pos.LabelY);
    std::vector<int32_t> hung;
    for (int32_t u = 1; u <= Instruments.UBound(); ++u) {
        if (Instruments(u).HolderNumber != i || Instruments(u).Flag != 0) continue;
        CarryHungUnit(u, LightingPositions(i), turn);
        hung.push_back(u);
    }
    if (Surface* plan = PlanPicture()) {
        plan->SetForeColor(LayerColour(LightingPositions(i).Layer));
        plan->SetDrawMode(Surface::vbCopyPen);
    }
    PlanDrawPipe(i);
    if (threeD) {
        Refresh3DPosition(i);
        for (const int32_t u : hung) Refresh3DFixtureBeam(u);
    }
    SetPointer(2);
}

// ---- Line items ------------------------------------------------------------------------------

// Brings radians into 0 to 2 pi.
float WrapRadians(double a) {
    a = std::fmod(a, kTwoPi);
    if (a < 0) a += kTwoPi;
    if (a >= kTwoPi) a = 0;
    return static_cast<float>(a);
}

// A straight line turns about the pivot so that the direction from its first to its second end
// is the new angle; the end picked first becomes the first end (a pick at the second end keeps
// the ends in their places).
void TurnStraightLine(LineItem& l, int16_t angle) {
    float px = l.X2, py = l.Y2, qx = l.X1, qy = l.Y1;
    if (CurrentLineItem < 0) px = l.X1, py = l.Y1, qx = l.X2, qy = l.Y2;
    int16_t own = 0;
    AngleBetweenPoints(own, px, py, qx, qy);
    const int16_t turn = WrapDegrees(int32_t{angle} - own);
    CornerQuad ends{px, py, qx, qy, 0, 0, 0, 0};
    RotateCorners(turn, AnchorX, AnchorY, ends);
    l.X1 = ends.X1, l.Y1 = ends.Y1, l.X2 = ends.X2, l.Y2 = ends.Y2;
}

// An arc turns about its centre so that its start point lies in the new direction; both angles
// move by the same amount, and each stored end turns with the point it marks.
void TurnArc(LineItem& l, int16_t angle) {
    const double start = (90.0 - angle) * kPi / 180.0;
    const double shift = start - l.AngleStart;
    const float clockwiseDegrees = static_cast<float>(-shift * 180.0 / kPi);
    l.AngleStart = WrapRadians(start);
    l.AngleEnd = WrapRadians(l.AngleEnd + shift);
    RotatePointBySingleAngle(clockwiseDegrees, l.CenterX, l.CenterY, l.X1, l.Y1);
    RotatePointBySingleAngle(clockwiseDegrees, l.CenterX, l.CenterY, l.X2, l.Y2);
}

// A polyline keeps its turn from the drawn shape in Orientation: its points turn by the new
// angle less that, about its first point, and the label goes with them.
void TurnPolyline(LineItem& l, int16_t angle) {
    const int16_t turn = WrapDegrees(int32_t{angle} - l.Orientation);
    if (turn != 0) {
        const int32_t last =
            RotatePolylineVertices(l.lineID, static_cast<float>(turn), AnchorX, AnchorY);
        if (last < 0) throw VbError(5, "The polyline could not be turned");
        if (PolylinePoints.InRange(last) && last >= 1)
            l.X2 = PolylinePoints(last).X, l.Y2 = PolylinePoints(last).Y;
        RotatePoint(turn, AnchorX, AnchorY, l.LabelX, l.LabelY);
    }
    l.Orientation = angle;
}

void TurnLine(int32_t i, int16_t angle, bool threeD) {
    LineItem& l = LineItems(i);
    Surface* plan = PlanPicture();
    SetPlanPen(PlanBackColour());
    if (plan) {
        ResumeNextStep([&] { plan->SetDrawWidth(std::max<int16_t>(1, l.Thickness)); });
        ResumeNextStep([&] { plan->SetFillStyle(l.FillStyle); });
        ResumeNextStep([&] { plan->SetDrawStyle(l.LineStyle); });
    }
    PlanDrawLine(i);
    switch (l.Type) {
        case kShapeLine:
            TurnStraightLine(l, angle);
            break;
        case kShapeRectangle:
        case kShapeEllipse:
            l.Orientation = angle;
            break;
        case kShapeArc:
            TurnArc(l, angle);
            break;
        case kShapePolyline:
            TurnPolyline(l, angle);
            break;
        default:
            break;
    }
    if (plan && l.Type == kShapeEllipse)
        ResumeNextStep(
            [&] { DrawRotatedEllipse(*plan, AnchorX, AnchorY, l.Radius, l.Aspect, angle); });
    SetPlanPen(ItemColour(l.ObjectColor, l.Layer));
    PlanDrawLine(i);
    if (threeD) Refresh3DLineItem(i);
}

// ---- Text items ----------------------------------------------------------------------------

// The height of the text's box on the plan picture (0.6 of a line) and its width.
void TextBox(const TextItem& t, float& w, float& h) {
    w = h = 0;
    Surface* plan = PlanPicture();
    if (!plan) return;
    ResumeNextStep([&] {
        float size = t.FontSize;
        PointsToPictureFontSize(size, static_cast<int32_t>(plan->Height()),
                                static_cast<int32_t>(plan->ScaleHeight()));
        if (size > 0) plan->SetFontSize(size);
    });
    ResumeNextStep([&] { w = plan->TextWidth(t.TextString); });
    ResumeNextStep([&] { h = 0.6f * plan->TextHeight(t.TextString); });
}

// A text turns about the top of its box: the angle is taken from a point 0.6 text heights above
// its reference point.
void TurnText(int32_t i, float x, float y) {
    TextItem& t = TextItems(i);
    float w = 0, h = 0;
    TextBox(t, w, h);
    const int16_t angle = RotatePointerAngle(AnchorX, AnchorY - h, x, y);
    SetPlanPen(PlanBackColour());
    PlanDrawText(i);
    t.Rotation = angle;
    if (Surface* plan = PlanPicture()) {
        // The box of the turned text the preview showed, painted over.
        CornerQuad box{t.X, t.Y - h, t.X + w, t.Y - h, t.X + w, t.Y, t.X, t.Y};
        RotateCorners(angle, t.X, t.Y - h, box);
        SetPlanPen(PlanBackColour());
        ResumeNextStep([&] { plan->SetDrawStyle(Surface::vbSolid); });
        ResumeNextStep([&] { DrawQuad(*plan, box); });
    }
    SetPlanPen(ItemColour(t.ObjectColor, t.Layer));
    PlanDrawText(i);
}

// ---- Items turned by one angle field --------------------------------------------------------

template <class T>
void TurnField(VbArray<T>& table, int32_t i, int16_t T::*field, int16_t angle,
               void (*draw)(int32_t), uint32_t colour) {
    SetPlanPen(PlanBackColour());
    draw(i);
    table(i).*field = angle;
    SetPlanPen(colour);
    draw(i);
}

void TurnSingle(int16_t kind, int32_t i, int16_t angle, float x, float y, bool threeD) {
    switch (kind) {
        case kPickedInstrument:
            TurnUnit(i, angle, threeD);
            break;
        case kPickedPosition:
            TurnPosition(i, angle, threeD);
            break;
        case kPickedDistro: {
            const uint32_t colour = LayerColour(Distros(i).Layer);
            TurnField(Distros, i, &Distro::Orientation, angle, PlanDrawDistro, colour);
            if (threeD) Refresh3DDistro(i, colour);
            break;
        }
        case kPickedLine:
            TurnLine(i, angle, threeD);
            break;
        case kPickedText:
            TurnText(i, x, y);
            break;
        case kPickedSymbol: {
            const int16_t layer = SymbolPlacements(i).Layer;
            const uint32_t colour = layer == 0 ? LineColor : LayerColour(layer);
            TurnField(SymbolPlacements, i, &SymbolPlacement::Orientation, angle, PlanDrawSymbol,
                      colour);
            if (threeD) Refresh3DSymbol(i, colour);
            break;
        }
        case kPickedRuler:
            TurnField(Rulers, i, &Ruler::Rotation, angle, PlanDrawRuler,
                      ItemColour(Rulers(i).ObjectColor, Rulers(i).Layer));
            if (threeD) Refresh3DRuler(i);
            break;
        case kPickedGrip:
            TurnField(GripItems, i, &GripItem::Rotation, angle, PlanDrawGrip,
                      ItemColour(GripItems(i).ObjectColor, GripItems(i).Layer));
            if (threeD) Refresh3DGrip(i);
            break;
        default:
            break;
    }
}

// What a single turn may change, kept so that a failed turn can be undone whole: the picked
// record; for a lighting position also the units hung on it and the cables (their points follow
// the units); for a polyline its points.
class TurnSnapshot {
  public:
    TurnSnapshot(int16_t kind, int32_t i) : index_(i) {
        switch (kind) {
            case kPickedInstrument:
                units_.push_back({i, Instruments(i)});
                break;
            case kPickedPosition:
                position_ = LightingPositions(i);
                for (int32_t u = 1; u <= Instruments.UBound(); ++u)
                    if (Instruments(u).HolderNumber == i) units_.push_back({u, Instruments(u)});
                cables_ = Cables;
                break;
            case kPickedDistro:
                distro_ = Distros(i);
                break;
            case kPickedLine:
                line_ = LineItems(i);
                if (line_->Type == kShapePolyline) points_ = PolylinePoints;
                break;
            case kPickedText:
                text_ = TextItems(i);
                break;
            case kPickedSymbol:
                symbol_ = SymbolPlacements(i);
                break;
            case kPickedRuler:
                ruler_ = Rulers(i);
                break;
            case kPickedGrip:
                grip_ = GripItems(i);
                break;
            default:
                break;
        }
    }
    void Restore() {
        for (auto& [u, unit] : units_) Instruments(u) = std::move(unit);
        if (position_) LightingPositions(index_) = std::move(*position_);
        if (cables_) Cables = std::move(*cables_);
        if (distro_) Distros(index_) = std::move(*distro_);
        if (line_) LineItems(index_) = std::move(*line_);
        if (points_) PolylinePoints = std::move(*points_);
        if (text_) TextItems(index_) = std::move(*text_);
        if (symbol_) SymbolPlacements(index_) = std::move(*symbol_);
        if (ruler_) Rulers(index_) = std::move(*ruler_);
        if (grip_) GripItems(index_) = std::move(*grip_);
    }

  private:
    int32_t index_;
    std::vector<std::pair<int32_t, Instrument>> units_;
    std::optional<LightingPosition> position_;
    std::optional<VbArray<Cable>> cables_;
    std::optional<Distro> distro_;
    std::optional<LineItem> line_;
    std::optional<VbArray<PolylinePoint>> points_;
    std::optional<TextItem> text_;
    std::optional<SymbolPlacement> symbol_;
    std::optional<Ruler> ruler_;
    std::optional<GripItem> grip_;
};

bool TurnedKind(int16_t kind) {
    return (kind >= kPickedInstrument && kind <= kPickedRuler) || kind == kPickedGrip;
}

}  // namespace

int16_t RotatePointerAngle(float px, float py, float x, float y) {
    int16_t angle = 0;
    AngleBetweenPoints(angle, px, py, x, y);
    return WrapDegrees(angle);
}

int16_t ApplyRotateTool(float x, float y, int16_t shift) {
    ToolStep = 0;
    const int16_t kind = PickedKind;
    if (!TurnedKind(kind)) {
        MsgBox("Rotate not implemented yet", vbOKOnly);
        return 0;
    }
    const bool threeD = ThreeDShown();
    const int16_t angle = RotatePointerAngle(AnchorX, AnchorY, x, y);
    const int32_t i = PickedIndex(kind);
    if (i < 1) {
        ShowEditToolPrompt();
        return 0;
    }
    const int32_t group = PickedGroup(kind, i);  // an index outside its table stops here
    // The position is taken off the plan before either turn.
    if (kind == kPickedPosition) ErasePosition(i);
    if (group != 0 && shift != 2) {
        float px = 0, py = 0;
        GroupPivot(kind, i, px, py);
        RotateSelection(group, kind, px, py, x, y);  // undoes a failed turn itself
        if (kind == kPickedInstrument && threeD) Refresh3DFixtureBeam(i);
    } else {
        TurnSnapshot before(kind, i);
        try {
            TurnSingle(kind, i, angle, x, y, threeD);
        } catch (const VbError&) {
            before.Restore();
            ResumeNextStep([] { RedrawPlot(DisplayViewChecked(0), 0, 0, 0); });
            throw;
        }
    }
    ShowEditToolPrompt();
    return 0;
}
