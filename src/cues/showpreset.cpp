/*
 * Turns a cue's levels into beam flags, intensities, aims and 3D attributes of the instruments.
 * ShowPreset and ApplyDmxInputFrame fill a Display with the source of the levels and the views on
 * show; Show then walks the table, passing automated units to ShowMover and the others to
 * ShowConventional. Both store the result in the Instruments entry and switch the beam through
 * SetBeam, which does nothing while BeamOn already agrees. The DMX input path also remembers in
 * DmxAppliedLevels what it last gave the 3D view.
 */
#include "cues/showpreset.h"

#include <cmath>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "cues/channellevel.h"
#include "cues/dmxstate.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "render/placedraw.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redrawhooks.h"

namespace {

struct Display {
    const Cue* levels = nullptr;
    bool byDimmer = false;  // DMX input: conventional circuits read their dimmer's address
    int16_t movingOn = 0, invert = 0;
    bool planShown = false, threeD = false;
};

int16_t LevelAt(const Cue& cue, int32_t address) {
    // An attribute without an address, given as 0, reads as level 0.
    return address >= 1 && address <= kDmxChannels ? cue.Levels(address) : int16_t{0};
}

// Switches the beam to `lit` and shows the change on the plan.
void SetBeam(int32_t i, bool lit, bool onPlan) {
    Instrument& unit = Instruments(i);
    const int16_t flag = lit ? int16_t{-1} : int16_t{0};
    if (unit.BeamOn == flag) return;
    // The beam is taken off while BeamOn still marks it lit and drawn once it is marked lit, so
    // PlanShowBeam finds the flag set in both cases.
    if (onPlan && !lit) PlanShowBeam(i, 0);
    unit.BeamOn = flag;
    if (onPlan && lit) PlanShowBeam(i, -1);
}

// The level the toggles make of `level`, by the type's least level.
int16_t Overridden(int16_t level, bool moving, const Display& d, const FixtureType& type) {
    // With both toggles on, a mover is inverted and not forced to 255: at a least level of 10,
    // level 0 gives 255 and level 200 gives 0.
    if (moving && d.movingOn != 0 && d.invert != 0) return level > type.MinLevel ? 0 : 255;
    if (moving && d.movingOn != 0) return 255;
    if (d.invert != 0) return level > type.MinLevel ? 0 : 255;
    return level;
}

// Sends one 3D attribute; with DMX input only when the level at `address` changed.
void Send3D(int32_t i, int16_t kind, int16_t cell, int32_t value, int32_t address, int16_t level,
            const Display& d) {
    if (!d.threeD) return;
    // An address outside 1 to kDmxChannels has no slot to remember a level in, so its attribute is
    // sent each time.
    if (d.byDimmer && address >= 1 && address <= kDmxChannels) {
        int16_t& applied = Dmx().DmxAppliedLevels.Levels(address);
        if (applied == level) return;
        applied = level;
    }
    SetFixture3DAttribute(i, kind, cell, value);
}

void ShowMover(int32_t i, const FixtureType& type, const Display& d, bool onPlan) {
    Instrument& unit = Instruments(i);
    const Cue& L = *d.levels;
    const MoverAddresses a = MoverAddressesOf(unit, type);
    const int16_t raw = LevelAt(L, a.intensity);
    const int16_t live = d.movingOn != 0 || d.invert != 0 ? int16_t(255 - raw) : raw;
    const bool lit = Overridden(raw, true, d, type) > type.MinLevel;
    // Kept because the focus is compared after aiming and put back for a moment to take the old
    // beam off.
    const float oldX = unit.FocusX, oldY = unit.FocusY, oldZ = unit.FocusZ;
    AimMovingFixture(i, LevelAt(L, a.pan), LevelAt(L, a.tilt));
    if (unit.FocusX != oldX || unit.FocusY != oldY || unit.FocusZ != oldZ) {
        // A lit beam comes off at its old aim and goes on at its new one.
        const float newX = unit.FocusX, newY = unit.FocusY, newZ = unit.FocusZ;
        if (onPlan && unit.BeamOn == -1) {
            unit.FocusX = oldX, unit.FocusY = oldY, unit.FocusZ = oldZ;
            PlanShowBeam(i, 0);
            unit.FocusX = newX, unit.FocusY = newY, unit.FocusZ = newZ;
        }
        // Marked dark so that SetBeam sees a change and draws the beam at the new aim if it is
        // still lit.
        if (unit.BeamOn == -1) unit.BeamOn = 0;
    }
    unit.Intensity = live;
    SetBeam(i, lit, onPlan);
    if (!d.threeD) return;
    if (d.byDimmer) {
        if (a.pan != 0)
            Send3D(i, kFixture3DPan, -1, LevelAt(L, a.pan), a.pan, LevelAt(L, a.pan), d);
        if (a.tilt != 0)
            Send3D(i, kFixture3DTilt, -1, LevelAt(L, a.tilt), a.tilt, LevelAt(L, a.tilt), d);
    } else {
        Refresh3DFixtureBeam(i);
    }
    SetFixture3DAttribute(i, kFixture3DIntensity, 1, lit ? live : 0);
    if (a.iris != 0) {
        const int16_t iris = LevelAt(L, a.iris);
        // At an open angle of 40 and level 128 the spread is 40 * 128 / 255, rounded to 20.
        Send3D(i, kFixture3DBeamAngle, -1,
               static_cast<int32_t>(std::lround(IrisOpenAngle(unit, type) * iris / 255.0f)), a.iris,
               iris, d);
    }
    if (a.cyan != 0 && a.yellow != 0 && a.magenta != 0) {
        // Cyan, magenta and yellow take away red, green and blue: levels 0, 255 and 255 leave 255,
        // 0 and 0, packed with red in the low byte as 255.
        const uint32_t red = 255u - static_cast<uint32_t>(LevelAt(L, a.cyan));
        const uint32_t green = 255u - static_cast<uint32_t>(LevelAt(L, a.magenta));
        const uint32_t blue = 255u - static_cast<uint32_t>(LevelAt(L, a.yellow));
        const int32_t colour = static_cast<int32_t>(red | green << 8 | blue << 16);
        // One change test for the three: the cyan address carries the colour's mark.
        const int16_t mark = static_cast<int16_t>(LevelAt(L, a.cyan) * 3 + LevelAt(L, a.yellow) +
                                                  LevelAt(L, a.magenta) * 7);
        Send3D(i, kFixture3DBeamColor, 1, colour, a.cyan, mark, d);
    }
}

void ShowConventional(int32_t i, const FixtureType& type, const Display& d, bool onPlan) {
    Instrument& unit = Instruments(i);
    const Cue& L = *d.levels;
    const int16_t universe = PatchUniverse();
    int32_t address = 0;
    // Starts below the lowest level so that a circuit at 0 is still chosen; starting from 0, a
    // unit with its channels all down would get no address and its beam would stay lit.
    int16_t top = -1;
    const int16_t circuits = std::min<int16_t>(type.NumCircuits, kInstrumentCircuits);
    for (int16_t k = 1; k <= circuits; ++k) {
        int32_t a = 0;
        if (d.byDimmer) {
            if (UniverseOfText(unit.DMXUniverse(k)) != universe) continue;
            a = unit.DimmerNumber(k);
        } else {
            ResumeNextStep([&] { a = vb::CLng(vb::Val(unit.ChannelNumber(k))); });
        }
        if (a < 1 || a > kDmxChannels) continue;
        if (LevelAt(L, a) > top) address = a, top = LevelAt(L, a);
    }
    if (address == 0) return;  // on no channel: the beam stays as it is
    const int16_t level = Overridden(LevelAt(L, address), false, d, type);
    const bool lit = level > type.MinLevel;
    unit.Intensity = level;
    SetBeam(i, lit, onPlan);
    const int16_t cell = type.NumCircuits < 1 ? int16_t{1} : type.NumCircuits;
    if (d.threeD) SetFixture3DAttribute(i, kFixture3DIntensity, cell, lit ? level : 0);
}

void Show(const Display& d) {
    if (!Instruments.IsCreated()) return;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        if (Instruments(i).Flag != 0) continue;
        const FixtureType* type = UnitFixtureType(Instruments(i));
        if (!type) continue;
        // Units on other drawings still get their flags and 3D values; just the drawing on the
        // plan is left out.
        const bool onPlan = d.planShown && Instruments(i).Page == CurrentDrawing;
        ResumeNextStep([&] {
            if (Instruments(i).Automated != 0) {
                // A mover without a positive DMXAssign keeps the state it has.
                if (Instruments(i).DMXAssign > 0) ShowMover(i, *type, d, onPlan);
            } else {
                ShowConventional(i, *type, d, onPlan);
            }
        });
        ResumeNextStep([&] { SendInstrumentDmxLevel(i); });
    }
    const int16_t section = DisplayViewChecked(1), front = DisplayViewChecked(2);
    // Done after the loop, so that each view is drawn once with the units up to date.
    if (section != 0) ResumeNextStep([&] { RedrawPlot(0, -1, 0, 0); });
    if (front != 0) ResumeNextStep([&] { RedrawPlot(0, 0, -1, 0); });
}

}  // namespace

void ShowPreset(int16_t Num, int16_t MFixtureOn, int16_t DimmersInvert) {
    if (Num < 0 || !CueList.InRange(Num)) return;
    Display d;
    d.levels = &CueList(Num);
    d.movingOn = MFixtureOn;
    d.invert = DimmersInvert;
    d.planShown = DisplayViewChecked(0) != 0;
    d.threeD = ThreeDShown();
    Show(d);
}

void ApplyDmxInputFrame(int16_t cue) {
    if (cue < 0 || !CueList.InRange(cue)) return;
    // The toggles stay 0, so the levels show as received; byDimmer selects the dimmer addresses
    // and turns on the change test in Send3D.
    Display d;
    d.levels = &CueList(cue);
    d.byDimmer = true;
    d.planShown = DisplayViewChecked(0) != 0;
    d.threeD = ThreeDShown();
    Show(d);
}
