/*
 * Builds the record of a newly hung instrument, totals the lamp load of the current drawing and
 * aims a unit at the focus tool's point. The record draws on several library tables, and each
 * lookup that may fail runs as its own step, so one bad index costs only the fields of that step.
 * PlaceInstrument adds the refresh of the displays around PlaceInstrumentRecord, which bulk
 * callers use directly. The new unit becomes CurrentInstrument.
 */
#include "cad/placing/place_instrument.h"

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "cad/placing/appendrecord.h"
#include "cad/placing/placementstate.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/symbols_definition.h"
#include "platform/strings/resourcestrings.h"
#include "render/placedraw.h"

namespace {

// A unit's orientation from the position it hangs on: a ladder's units face across it, a
// boom's face 180, every other position gives its own orientation.
int16_t OrientationOnPosition(int16_t type, int16_t orientation) {
    // On a ladder 0 and 180 change places and other angles are mirrored: 90 becomes 270 and 270
    // becomes 90. The two special cases are needed because 360 minus the angle would give 360 for
    // 0 and leave 180 unchanged.
    if (type == kRigLadder) {
        if (orientation == 0) return 180;
        if (orientation == 180) return 0;
        return static_cast<int16_t>(360 - orientation);
    }
    if (type == kRigBoom) return 180;
    return orientation;
}

}  // namespace

void PlaceInstrument(int32_t position, float x, float y) {
    // The record must be in the table first, since the tree count and the wattage below are taken
    // over the instruments placed so far.
    PlaceInstrumentRecord(position, x, y);
    if (PropertiesBarShown()) {
        ResumeNextStep([&] { UpdateFixtureTypeNode(FixtureTypes(CurrentFixtureType).Model); });
    }
    int32_t total = 0;
    ShowPageWattage(total, -1);
}

void PlaceInstrumentRecord(int32_t position, float x, float y) {
    ResumeNext step;
    const int32_t n = NextRecordIndex(Instruments);
    Instrument unit;
    unit.Index3D = n;
    unit.Number = std::to_string(n);
    unit.Flag = 0;
    unit.Page = CurrentDrawing;
    unit.Layer = CurrentLayer;
    unit.ObjectColor = InstrumentColor;
    unit.ObjectColorBy = SETCOLORBYSYMBOL;
    unit.Accessory = CurrentAccessory;
    unit.Type = VariantValue(std::to_string(CurrentFixtureType));
    // The narrowing to 16 bits is a step of its own, so a failure here costs only HolderNumber.
    step([&] { unit.HolderNumber = vb::CheckInt16(position); });
    unit.X = x;
    unit.Y = y;
    unit.FocusX = x;
    unit.FocusY = y;
    unit.FocusZ = CurrentFocusHgt;
    // Stored without its sign, so a default of -1 is kept as 1.
    unit.UseGraphic =
        static_cast<int16_t>(DefaultUseGraphic < 0 ? -DefaultUseGraphic : DefaultUseGraphic);
    // The labels take the layout of the text slots of the symbol the unit is drawn with.
    step([&] {
        const FixtureType& type = FixtureTypes(CurrentFixtureType);
        const SymbolDefinition& symbol =
            SymbolLibrary(DefaultUseGraphic != 0 ? type.GraphIndex2 : type.GraphIndex1);
        for (int k = 1; k <= 10; ++k) {
            unit.Labels(k).Flag = symbol.Texts(k).Flag;
            unit.Labels(k).X = symbol.Texts(k).X;
            unit.Labels(k).Y = symbol.Texts(k).Y;
        }
    });
    // Both stay 0 if the position cannot be read. They are declared outside the step because the
    // orientation step further down needs them.
    int16_t holderType = 0;
    int16_t holderOrientation = 0;
    step([&] {
        holderType = LightingPositions(position).Type;
        holderOrientation = LightingPositions(position).Orientation;
    });
    step([&] {
        const FixtureType& type = FixtureTypes(CurrentFixtureType);
        // A moving fixture is marked as automated and gets no gel; the current gel goes to
        // conventional units only.
        if (type.Moveable != 0)
            unit.Automated = type.Moveable;
        else
            unit.GelNumber(1) = CurrentGel;
    });
    unit.ViewXSection = DefaultViewXSection;
    unit.ViewFront = DefaultViewFront;
    unit.Overhang = DefaultOverhang;
    unit.BeamAngle = -1;
    step([&] {
        const FixtureType& type = FixtureTypes(CurrentFixtureType);
        // Leaves this step only, not the method: a type without lamps or circuits is still placed,
        // but gets no lamp or load from here.
        if (type.NumLamps <= 0 || type.NumCircuits <= 0) return;
        unit.Lamp = type.Lamp;
        unit.Load = 0;
        if (!Lamps.IsCreated()) return;
        for (int32_t r = 1; r <= Lamps.UBound(); ++r) {
            if (Lamps(r).Code != type.Lamp) continue;
            // Multiplied in 64 bits before the range check, so a large product cannot wrap
            // unnoticed. A 1000 watt lamp in a four-lamp type gives 4000. The first matching code
            // wins; a lamp missing from the table leaves the load at 0.
            unit.Load = vb::CheckInt32(int64_t{Lamps(r).Wattage} * type.NumLamps);
            break;
        }
    });
    step([&] { unit.Orientation = OrientationOnPosition(holderType, holderOrientation); });
    AppendRecord(Instruments, std::move(unit));
    CurrentInstrument = n;
    PushEditStack(EditTool, DrawTool, 1, n);
}

std::string PageWattageText(int32_t total) {
    return GetResourceText(2222) + " - " + vb::CStr(static_cast<double>(total) / 1000.0) + "kw";
}

int16_t ShowPageWattage(int32_t& total, int16_t mode) {
    if (Instruments.IsCreated()) {
        for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
            const Instrument& unit = Instruments(i);
            // Adds to what the caller passes in, so total must start at 0 for a plain page total.
            // Units with a nonzero Flag or on another drawing are left out.
            if (unit.Flag == 0 && unit.Page == CurrentDrawing) total += unit.Load;
        }
    }
    if (mode != -1) return 0;
    ShowWattageText(PageWattageText(total));
    return 0;
}

void SetInstrumentFocusPoint(int32_t instrument) {
    Instrument& unit = Instruments(instrument);
    // The beam is handled twice around the change: the call with 0 must run while the record still
    // holds the old focus point, the one with -1 after the new point is stored.
    if (unit.BeamOn == -1) PlanShowBeam(instrument, 0);
    unit.FocusZ = CurrentFocusHgt;
    if (!FocusPurpose.empty()) unit.Purpose(1) = FocusPurpose;
    unit.FocusX = AnchorX;
    unit.FocusY = AnchorY;
    if (unit.BeamOn == -1) PlanShowBeam(instrument, -1);
    int16_t holderType = 0;
    // The range test keeps a holder number without a matching position from being looked up; the
    // type then stays 0. The focus point is already stored by now, so the returns below skip only
    // the turning.
    if (LightingPositions.InRange(unit.HolderNumber))
        holderType = LightingPositions(unit.HolderNumber).Type;
    if (unit.HolderNumber != 0 && (holderType == kRigLadder || holderType == kRigBoom)) return;
    if (UnitIsMoving(instrument)) return;
    PlanAimInstrument(instrument, AnchorX, AnchorY);
}
