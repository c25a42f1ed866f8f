/*
 * Carries the instruments of a lighting position along after the position's own record has
 * changed. Units are found by scanning the instrument table for their HolderNumber, and the
 * position's new place, angle and trim are read from its record, so that record must be updated
 * first. HungMoveRefusal works out the same places without storing them and is meant to run before
 * MoveHungInstruments, which shifts, turns, aims and redraws each unit and then pulls the cable
 * points after it. HungUnitTrim is the one rule for heights on ladders and booms, shared by the
 * check, the move and SetHungInstrumentTrims.
 */
#include "cad/transforms/hungunits.h"

#include <cmath>
#include <string>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "cad/transforms/move_putdown.h"
#include "model/compute_rigging.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/plot_instrument.h"
#include "model/plot_positions.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "platform/surface/recordingsurface.h"
#include "render/aiming.h"
#include "render/geometry.h"
#include "render/placedraw.h"
#include "render/redraw/nodes3dhook.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

bool HungOn(const Instrument& unit, int32_t position) {
    return int32_t{unit.HolderNumber} == position;
}

using putdown::EraseUnit;

// A focus at (0,0) or exactly on the unit counts as none. The comparison has no tolerance, so code
// that moves a unit must move such a focus by the very same steps.
bool Unfocused(const Instrument& unit) {
    return (unit.FocusX == 0 && unit.FocusY == 0) ||
           (unit.FocusX == unit.X && unit.FocusY == unit.Y);
}

// The plan and gel colours of a unit: its first gel's colour (none or an unknown alias: black on
// the plan, white as gel).
void GelColours(const Instrument& unit, uint32_t& plan, uint32_t& gel) {
    // Set first, so that each early return and an alias not found leave these defaults.
    plan = 0;
    gel = kWhite;
    const std::string& first = unit.GelNumber(1);
    if (first.empty() || first == "0" || !Gels.IsCreated()) return;
    for (int32_t g = 1; g <= Gels.UBound(); ++g) {
        if (Gels(g).Alias != first) continue;
        const GelColor& c = Gels(g);
        // Packs red in the lowest byte, then green, then blue: 255, 128, 0 gives 0x0080FF. The
        // first gel with a matching alias decides.
        plan = gel = static_cast<uint32_t>(c.Red & 0xFF) |
                     static_cast<uint32_t>(c.Green & 0xFF) << 8 |
                     static_cast<uint32_t>(c.Blue & 0xFF) << 16;
        return;
    }
}

float HangingHeight(int32_t i) {
    // Stays 0 when the height can't be computed.
    float h = 0;
    ResumeNextStep([&] { ComputeInstrumentHeight(i, h); });
    return h;
}

}  // namespace

float HungUnitTrim(const LightingPosition& position, float x, float y, float trim) {
    if (position.Type != kRigLadder && position.Type != kRigBoom) return trim;
    // The distance along the position's own axis: the unit's place turned back by the
    // position's angle about its start point.
    float ax = x, ay = y;
    // Turning by the negated angle undoes the position's own turn, after which its axis runs along
    // y and the difference in y alone is the distance.
    RotatePoint(static_cast<int16_t>(-position.Orientation), position.X, position.Y, ax, ay);
    const float along = std::fabs(position.Y - ay);
    const float mult = static_cast<float>(UnitsPerFoot);
    // The scale is divided by below, so a zero or negative one leaves the trim as it was.
    if (mult <= 0) return trim;
    const float sign = position.Type == kRigLadder ? -1.0F : 1.0F;
    // The distance is in plot units and TrimL in feet, so both are summed in plot units and
    // divided back. With 12 units per foot, TrimL 20 and a unit 36 units along, a ladder gives
    // (240 - 36) / 12 = 17 and a boom 23.
    return (mult * position.TrimL + sign * along) / mult;
}

void MoveHungInstrumentsToPage(int32_t position) {
    if (!LightingPositions.InRange(position) || !Instruments.IsCreated()) return;
    const int16_t page = LightingPositions(position).Page;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        if (!HungOn(Instruments(i), position)) continue;
        // Read before Page is overwritten; afterwards nothing would tell that the unit was on the
        // plan. A unit with a nonzero Flag changes page too but is not erased.
        const bool wasShown = Instruments(i).Page == CurrentDrawing;
        Instruments(i).Page = page;
        if (page != CurrentDrawing && wasShown && Instruments(i).Flag == 0) EraseUnit(i);
    }
}

void MoveHungInstruments(int32_t position, float dX, float dY, int32_t angleDelta, int32_t angle,
                         float dTrim, bool trimUnchanged) {
    if (!LightingPositions.InRange(position) || !Instruments.IsCreated()) return;
    const LightingPosition pos = LightingPositions(position);
    const bool pipeHeight = pos.Type != kRigLadder && pos.Type != kRigBoom;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        if (!HungOn(Instruments(i), position) || Instruments(i).Flag != 0) continue;
        ResumeNext step;
        const bool shown = Instruments(i).Page == CurrentDrawing;
        // Erasing needs the old place and angle, so it precedes every change to the record.
        if (shown) step([&] { EraseUnit(i); });
        Instrument& unit = Instruments(i);
        // Kept to the end of the pass, where they identify the cable points attached at the unit's
        // old place.
        const float oldX = unit.X, oldY = unit.Y;
        // The unit's height before the change: a pipe's units hang from the (already changed)
        // trim, a ladder's or boom's from their own trim, set again below.
        const float oldHeight = HangingHeight(i) - (pipeHeight ? dTrim : 0.0F);

        // Tested and shifted before the unit itself moves, so the two stay exactly equal.
        if (unit.FocusX == unit.X && unit.FocusY == unit.Y) {
            unit.FocusX += dX;
            unit.FocusY += dY;
        }
        unit.X += dX;
        unit.Y += dY;
        // The shift comes first because pos already holds the new start point. If the position
        // went from (10,10) to (15,10) with a turn of 180, a unit at (12,10) goes to (17,10) and
        // then to (13,10).
        if (angleDelta != 0) {
            float x = unit.X, y = unit.Y;
            step([&] { RotatePoint(static_cast<int16_t>(angleDelta), pos.X, pos.Y, x, y); });
            // Compared with the place before the turn, so this must stand ahead of the two
            // assignments below.
            if (unit.FocusX == unit.X && unit.FocusY == unit.Y) unit.FocusX = x, unit.FocusY = y;
            unit.X = x;
            unit.Y = y;
        }

        // Stays false for a re-aimed unit, which then enters the drawing block below only when the
        // trim changed.
        bool redraw = false;
        if (pos.Type == kRigLadder) {
            step([&] { unit.Orientation = vb::CheckInt16(angle); });
            redraw = shown;
        } else if (pos.Type == kRigBoom) {
            int32_t a = angle + 180;
            // An angle of 200 gives 380 and is stored as 20, while 180 gives 360 and stays 360.
            if (a > 360) a -= 360;
            step([&] { unit.Orientation = vb::CheckInt16(a); });
            redraw = shown;
        } else if (!Unfocused(unit)) {
            if (shown) {
                SetPlanPen(UnitColour(i));
                PlanAimInstrument(i, unit.FocusX, unit.FocusY);
            } else {
                // Turned toward its focus on its own drawing, which is not shown.
                RecordingSurface scratch;
                step([&] { AimInstrumentAt(scratch, i, unit.FocusX, unit.FocusY); });
            }
        } else {
            step([&] { unit.Orientation = vb::CheckInt16(angle); });
            redraw = shown;
        }
        // The trim follows from the unit's distance along the axis, so it is set only once X and Y
        // are final. On other kinds the unit's own Trim is left alone.
        if (!pipeHeight) unit.Trim = HungUnitTrim(pos, unit.X, unit.Y, unit.Trim);

        if ((redraw || !trimUnchanged) && shown) {
            uint32_t plan = 0, gel = kWhite;
            GelColours(Instruments(i), plan, gel);
            // The gel colour reaches the plan only for a unit redrawn with colouring on; otherwise
            // the item's own colour is used. The 3D view gets the gel colour either way.
            if (!(redraw && ShowInstrumentsColored != 0))
                plan = ItemColour(Instruments(i).ObjectColor, Instruments(i).Layer);
            if (plan == kWhite) plan = 0;
            SetPlanPen(plan);
            putdown::SetPlanDrawWidth(1);
            PlanDrawInstrument(i);
            if (ThreeDShown()) step([&] { Refresh3DFixture(i, plan, gel); });
        }
        if (shown && Instruments(i).BeamOn == -1) PlanShowBeam(i, -1);

        const Instrument& now = Instruments(i);
        // Computed again after the trim was set, so a unit that changed only its height still
        // takes its cable points along.
        const float newHeight = HangingHeight(i);
        if (now.X != oldX || now.Y != oldY || newHeight != oldHeight)
            putdown::FollowCablePoints(now.X, now.Y, newHeight, oldX, oldY, oldHeight);
    }
}

std::string HungMoveRefusal(int32_t position, float dX, float dY, int32_t angleDelta) {
    if (!LightingPositions.InRange(position) || !Instruments.IsCreated()) return {};
    const LightingPosition& pos = LightingPositions(position);
    const bool pipeHeight = pos.Type != kRigLadder && pos.Type != kRigBoom;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& unit = Instruments(i);
        if (!HungOn(unit, position) || unit.Flag != 0) continue;
        // The place as MoveHungInstruments makes it (a focus that marks the unit goes along).
        float x = unit.X, y = unit.Y;
        x += dX;
        y += dY;
        if (angleDelta != 0)
            ResumeNextStep(
                [&] { RotatePoint(static_cast<int16_t>(angleDelta), pos.X, pos.Y, x, y); });
        const std::string field = "The place of the instrument " + unit.Number + " hung on it";
        std::string refusal = GeometryNumberRefusal(field + " (X)", x);
        if (refusal.empty()) refusal = GeometryNumberRefusal(field + " (Y)", y);
        if (refusal.empty() && !pipeHeight)
            refusal =
                GeometryNumberRefusal("The trim of the instrument " + unit.Number + " hung on it",
                                      double{HungUnitTrim(pos, x, y, unit.Trim)} * 12.0);
        // The first unit refused ends the scan, and its sentence is the result.
        if (!refusal.empty()) return refusal;
    }
    return {};
}

void SetHungInstrumentTrims(int32_t position) {
    if (!LightingPositions.InRange(position) || !Instruments.IsCreated()) return;
    const LightingPosition& pos = LightingPositions(position);
    if (pos.Type != kRigLadder && pos.Type != kRigBoom) return;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        Instrument& unit = Instruments(i);
        // The result depends on the unit's place and not on its previous trim, so a repeated call
        // changes nothing more.
        if (HungOn(unit, position)) unit.Trim = HungUnitTrim(pos, unit.X, unit.Y, unit.Trim);
    }
}
