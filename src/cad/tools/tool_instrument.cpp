// The instrument tool: one click hangs one instrument of the current fixture type.
#include <cmath>
#include <string>

#include "base/resumenext.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "cad/placing/attributewindows.h"
#include "cad/placing/place_instrument.h"
#include "cad/placing/placementstate.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/toolhelpers.h"
#include "cad/tools/unit_tools.h"
#include "cad/transforms/move_putdown.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "platform/strings/resourcestrings.h"
#include "platform/surface/surface.h"
#include "platform/ui/userinterface.h"
#include "render/placedraw.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redrawhooks.h"

namespace {

using toolhelpers::kWhite;

// Asks whether to hang the unit off any position, and at what trim height. False when the user
// declines either question; a height typed becomes the default trim of such units.
bool AgreeToPlaceOffPosition() {
    if (DisplayPreferences.InRange(1) && DisplayPreferences(1).NOTONPIPE != 0) {
        const std::string text = GetResourceText(4690) + "\n" + GetResourceText(4692);
        if (MsgBox(text, vbOKCancel | vbQuestion, GetResourceText(4694)) != vbOK) return false;
    }
    if (TRIMHGTPROMPT == 0) return true;
    const bool imperial = MeasureSystem == 1;
    const std::string shown = vb::Format(imperial ? HangHeight : HangHeight * 0.3048f, "##0.0#");
    const std::string answer =
        InputBox(GetResourceText(imperial ? 4696 : 4698), GetResourceText(4700), shown);
    if (answer.empty()) return false;
    const float value = static_cast<float>(vb::Val(answer));
    const float height = imperial ? value : value * 3.2808f;
    // A height beyond the drawing is said; the default stays and no unit is placed.
    if (const std::string beyond = GeometryNumberRefusal("The trim height", height * 12.0);
        !beyond.empty()) {
        MsgBox(beyond + " No instrument was placed.", vbOKOnly | vbExclamation,
               GetResourceText(4700));
        return false;
    }
    const bool changed = height != HangHeight;
    HangHeight = height;
    if (changed) ResumeNextStep([] { RefreshAttributePanel(); });
    return true;
}

// The trim and facing of a unit hung on a ladder or boom, from its place along the position.
void HangOnPosition(Instrument& unit, int32_t position) {
    if (position == 0) {
        unit.Trim = HangHeight;
        return;
    }
    if (!LightingPositions.InRange(position) || UnitsPerFoot == 0) return;
    const LightingPosition& p = LightingPositions(position);
    const float mult = static_cast<float>(UnitsPerFoot);
    if (p.Type == kRigLadder) {
        const bool upright = p.Orientation == 0 || p.Orientation == 180;
        const float along = upright ? std::fabs(p.Y - unit.Y) : std::fabs(p.X - unit.X);
        unit.Trim = (mult * p.TrimL - along) / mult;
        unit.Orientation = p.Orientation;
    } else if (p.Type == kRigBoom) {
        unit.Trim = (mult * p.TrimL + std::fabs(p.Y - unit.Y)) / mult;
        int32_t facing = p.Orientation + 180;
        if (facing > 359) facing -= 360;
        unit.Orientation = static_cast<int16_t>(facing);
    }
}

}  // namespace

void InstrumentToolClick(int16_t, float x, float y) {
    if (DesignEditRefused()) return;
    if (!FixtureTypes.IsCreated() || CurrentFixtureType < 1 ||
        CurrentFixtureType > FixtureTypes.UBound()) {
        MsgBox("There is no Inventory available to place on the drawing.", vbOKOnly);
        return;
    }
    putdown::SetPlanPointer(11);
    // A hit on a straight pipe pulls the point onto the pipe, where the unit then hangs.
    int32_t position = HitTestPipe(x, y);
    putdown::SetPlanPointer(2);
    if (position < 0) position = 0;
    if (position == 0 && !AgreeToPlaceOffPosition()) return;

    const int32_t before = Instruments.IsCreated() ? Instruments.UBound() : 0;
    PlaceInstrument(position, x, y);
    if (!Instruments.IsCreated() || Instruments.UBound() <= before) return;
    const int32_t unit = CurrentInstrument;
    HangOnPosition(Instruments(unit), position);

    if (ATTRIBUTEPROMPT != 0) LoadInstrumentAttributeForm(unit);
    if (!Instruments.InRange(unit)) return;
    const InstrumentToolColours colours = PlacedUnitColours(unit);
    SetPlanPen(colours.outline);
    PlanDrawInstrument(unit);
    if (ThreeDShown()) Refresh3DFixture(unit, colours.outline, colours.fill);
}

InstrumentToolColours PlacedUnitColours(int32_t unit) {
    InstrumentToolColours colours{0, kWhite};
    if (!Instruments.InRange(unit)) return colours;
    const Instrument& i = Instruments(unit);
    if (!i.GelNumber(1).empty()) {
        if (const int32_t row = GelRowOf(i.GelNumber(1)); row > 0)
            colours.outline = colours.fill = GelRowColour(row);
    }
    if (ShowInstrumentsColored == 0)
        colours.outline = Layers.InRange(i.Layer) ? Layers(i.Layer).Color : 0;
    return colours;
}
