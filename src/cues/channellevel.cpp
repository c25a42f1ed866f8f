/*
 * Takes a level arriving on one control channel to the instruments patched there, and turns a
 * moving fixture's pan and tilt levels into a focus point. ApplyDmxChannelLevel walks the
 * instrument table: an automated unit is matched by numeric address in ApplyToMover, a
 * conventional one by its channel text, and Light does the switching for both. Pan and tilt pass
 * through CueList element 0, since the aim needs both levels while one arrives. Plan and 3D view
 * follow unit by unit, section and front views once after the loop.
 */
#include "cues/channellevel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "cues/dmxstate.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "render/geometry.h"
#include "render/placedraw.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redrawhooks.h"

namespace {

constexpr float kRadiansPerDegree = static_cast<float>(std::numbers::pi / 180.0);

// Gives a writable reference without checking the address; ApplyToMover gets here only with a
// channel that ApplyDmxChannelLevel found to be 1 to kDmxChannels.
int16_t& LiveLevel(int32_t address) {
    return CueList(0).Levels(address);
}

int16_t LiveLevelAt(int32_t address) {
    if (address < 1 || address > kDmxChannels || !CueList.InRange(0)) return 0;
    return CueList(0).Levels(address);
}

// Switches the unit's beam by the level and shows the change on the plan when asked to.
void Light(int32_t index, const FixtureType& type, int16_t level, bool onPlan) {
    Instrument& unit = Instruments(index);
    const int16_t lit = level > type.MinLevel ? int16_t{-1} : int16_t{0};
    const bool changed = unit.BeamOn != lit;
    // The beam is taken off while BeamOn still has its old value and drawn after the new one is
    // stored, so both calls find a unit whose beam is on. A change from 100 to 200 above MinLevel
    // updates Intensity and redraws nothing.
    if (changed && onPlan && lit == 0) PlanShowBeam(index, 0);
    unit.BeamOn = lit;
    unit.Intensity = level;
    if (changed && onPlan && lit == -1) PlanShowBeam(index, -1);
}

// A moving fixture's matches, in their order; false when the channel is none of its functions.
bool ApplyToMover(int32_t i, const FixtureType& type, int32_t channel, int16_t level, bool onPlan,
                  bool threeD) {
    Instrument& unit = Instruments(i);
    const MoverAddresses a = MoverAddressesOf(unit, type);
    // Without a dimmer channel the intensity address equals the start address, so hasDimmer has to
    // be tested along with the match.
    if (a.hasDimmer && channel == a.intensity) {
        Light(i, type, level, onPlan);
        if (threeD) SetFixture3DAttribute(i, kFixture3DIntensity, 1, level);
        return true;
    }
    if ((a.tilt != 0 && channel == a.tilt) || (a.pan != 0 && channel == a.pan)) {
        const bool tilt = a.tilt != 0 && channel == a.tilt;
        if (threeD) SetFixture3DAttribute(i, tilt ? kFixture3DTilt : kFixture3DPan, -1, level);
        // Stored before the aim: the call below reads pan and tilt back from the live cue and
        // would otherwise use the former level of the function that moved.
        LiveLevel(channel) = level;
        const bool lit = unit.BeamOn == -1 && onPlan;
        if (lit) PlanShowBeam(i, 0);
        AimMovingFixture(i, LiveLevelAt(a.pan), LiveLevelAt(a.tilt));
        if (lit) PlanShowBeam(i, -1);
        return true;
    }
    if (a.iris != 0 && channel == a.iris) {
        // With an open angle of 26 degrees, level 128 gives 128 / 255 * 26 = 13.05, sent as 13.
        if (threeD)
            SetFixture3DAttribute(
                i, kFixture3DBeamAngle, -1,
                static_cast<int32_t>(std::lround(level / 255.0f * IrisOpenAngle(unit, type))));
        return true;
    }
    // The index c links colours, kinds and mixed, so the three arrays must keep the same order:
    // cyan, yellow, magenta.
    const int32_t colours[] = {a.cyan, a.yellow, a.magenta};
    const int16_t kinds[] = {kFixture3DCyan, kFixture3DYellow, kFixture3DMagenta};
    for (int c = 0; c < 3; ++c) {
        if (colours[c] == 0 || channel != colours[c]) continue;
        if (!threeD) return true;
        SetFixture3DAttribute(i, kinds[c], 1, level);
        if (!a.hasDimmer) {
            // The colour applied counts with its new level.
            int16_t mixed[] = {LiveLevelAt(a.cyan), LiveLevelAt(a.yellow), LiveLevelAt(a.magenta)};
            // The live cue is not written for colours here, so the arriving level replaces the one
            // read: live levels 40, 10 and 0 with magenta at 200 make the list 40,10,200, and
            // Light gets 200.
            mixed[c] = level;
            const std::string list = std::to_string(mixed[0]) + "," + std::to_string(mixed[1]) +
                                     "," + std::to_string(mixed[2]);
            Light(i, type, MaxListValue(list), onPlan);
            SetFixture3DAttribute(i, kFixture3DIntensity, 1, unit.Intensity);
        }
        return true;
    }
    return false;
}

}  // namespace

const FixtureType* UnitFixtureType(const Instrument& unit) {
    int32_t type = 0;
    ResumeNextStep([&] { type = unit.Type.ToLong(); });
    return FixtureTypes.InRange(type) ? &FixtureTypes(type) : nullptr;
}

MoverAddresses MoverAddressesOf(const Instrument& unit, const FixtureType& type) {
    MoverAddresses a;
    const int32_t start = unit.DMXAssign;
    auto at = [start](int16_t offset) { return offset == 0 ? 0 : start + offset; };
    a.hasDimmer = type.ChDimmer != 0;
    a.intensity = start + type.ChDimmer;
    if (unit.Automated != 3) {
        a.pan = start + type.ChPan(0);
        a.tilt = start + type.ChTilt(0);
    }
    a.iris = at(type.ChIris);
    a.cyan = at(type.ChCyan);
    a.yellow = at(type.ChYellow);
    a.magenta = at(type.ChMagenta);
    return a;
}

float PanTiltDegrees(int16_t level, float range) {
    // For a range of 540 degrees, level 0 gives -270, 128 gives 0 and 255 gives about 267.9.
    return static_cast<float>(level) * range / 256.0f - range / 2.0f;
}

float IrisOpenAngle(const Instrument& unit, const FixtureType& type) {
    const float choices[] = {static_cast<float>(unit.BeamFocus), type.AngleFMax, type.AngleFMin,
                             type.AngleBMax, type.AngleBMin};
    // The order of the list decides, not the size: with 0, 0.5 and 19 in front, 19 is taken even
    // if a later angle is larger.
    for (float angle : choices)
        if (angle >= 1.0f) return angle;
    return 1.0f;
}

std::string AutomatedIntensityChannel(int32_t instrument) {
    if (!Instruments.InRange(instrument)) return {};
    const Instrument& unit = Instruments(instrument);
    const FixtureType* type = UnitFixtureType(unit);
    if (!type || type->ChDimmer == 0) return {};
    return std::to_string(static_cast<int32_t>(unit.DMXAssign) + type->ChDimmer);
}

void ApplyDmxChannelLevel(const std::string& channel, int16_t level) {
    const std::string wanted = vb::Trim(channel);
    if (wanted.empty() || !Instruments.IsCreated()) return;
    // Stays -1 for a text that is no number, so such a channel can still match conventional units
    // while moving fixtures are passed over.
    int32_t address = -1;
    ResumeNextStep([&] {
        if (vb::IsNumeric(wanted)) address = vb::CLng(vb::CDbl(wanted));
    });
    const bool planShown = DisplayViewChecked(0) != 0;
    const bool threeD = ThreeDShown();
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& unit = Instruments(i);
        if (unit.Flag != 0) continue;
        const FixtureType* type = UnitFixtureType(unit);
        if (!type) continue;
        const bool onPlan = planShown && unit.Page == CurrentDrawing;
        if (unit.Automated != 0) {
            if (address >= 1 && address <= kDmxChannels)
                ResumeNextStep([&] { ApplyToMover(i, *type, address, level, onPlan, threeD); });
            continue;
        }
        const int16_t cells = type->NumCircuits < 1 ? int16_t{1} : type->NumCircuits;
        for (int16_t k = 1; k <= cells && k <= kInstrumentCircuits; ++k) {
            // Compared as text, so "012" does not find a circuit that reads "12", though as an
            // address it would be 12.
            if (unit.ChannelNumber(k) != wanted) continue;
            Light(i, *type, level, onPlan);
            if (threeD) SetFixture3DAttribute(i, kFixture3DIntensity, k, level);
            break;
        }
    }
    const int16_t section = DisplayViewChecked(1), front = DisplayViewChecked(2);
    if (section != 0 || front != 0) ResumeNextStep([&] { RedrawPlot(0, section, front, 0); });
}

void AimMovingFixture(int32_t instrument, int16_t pan, int16_t tilt) {
    if (!Instruments.InRange(instrument)) return;
    Instrument& unit = Instruments(instrument);
    const FixtureType* type = UnitFixtureType(unit);
    if (!type) return;
    // 25.4 turns millimetres into inches: a YLENM of 508 gives 20. A length of 0 falls back to 12.
    float arm = MeasureSystem == 1 ? type->YLENI : type->YLENM / 25.4f;
    if (arm == 0.0f) arm = 12.0f;
    const LightingPosition* holder =
        unit.HolderNumber > 0 && LightingPositions.InRange(unit.HolderNumber)
            ? &LightingPositions(unit.HolderNumber)
            : nullptr;
    const float mult = static_cast<float>(UnitsPerFoot);
    const float z = mult * (holder ? holder->TrimL : unit.Trim);
    float x = unit.X, y = unit.Y;
    if (holder && holder->Type == 4) {
        x = holder->SymbolX, y = holder->SymbolY;
    } else if (holder && holder->Type == 3) {
        x = holder->X, y = holder->Y;
        arm *= 2.0f;
    }
    // With UnitsPerFoot 12, a trim of 20 and an arm of 12, h is 12 * 20 - 12 = 228; a holder of
    // type 3 doubles the arm and gives 216.
    const float h = z - arm;
    const float panAngle = PanTiltDegrees(pan, type->PAN) * kRadiansPerDegree;
    const float tiltAngle = PanTiltDegrees(tilt, type->TILT) * kRadiansPerDegree;
    const float turn = static_cast<float>(unit.Orientation - 90) * kRadiansPerDegree;
    const float pitch = unit.Pitch * kRadiansPerDegree;
    float fx = 0, fy = 0, fz = 0;
    // A height of exactly 0 is passed as 2 in the eighth argument, while the fifth still gets the
    // 0.
    FocusPointFromPanTilt(panAngle, tiltAngle, x, y, h, turn, pitch, h == 0.0f ? 2.0f : h, fx, fy,
                          fz);
    unit.FocusX = fx;
    unit.FocusY = fy;
    // FocusZ is kept in the unit of Trim, hence the division; FocusX and FocusY stay in drawing
    // units. With UnitsPerFoot 0 the former FocusZ remains.
    if (mult != 0.0f) unit.FocusZ = fz / mult;
}

void SendInstrumentDmxLevel(int32_t instrument) {
    if (Dmx().DmxInstrumentOutputOn == 0 || !Instruments.InRange(instrument)) return;
    const Instrument& unit = Instruments(instrument);
    if (unit.Automated != 0 || unit.LegacyDimmer < 1 || unit.LegacyDimmer > kDmxChannels) return;
    // BeamOn decides, not Intensity, so it must be up to date before the call.
    WriteDmxChannel(unit.LegacyDimmer, unit.BeamOn == -1 ? int16_t{200} : int16_t{0});
}

int16_t MaxListValue(const std::string& list) {
    if (list.empty()) throw VbError::TypeMismatch();
    int16_t best = 0;
    // Lets the first number replace the starting 0, so that "-5,-3" gives -3.
    bool first = true;
    size_t start = 0;
    while (true) {
        const size_t comma = list.find(',', start);
        const std::string piece =
            list.substr(start, comma == std::string::npos ? comma : comma - start);
        const int16_t value = vb::CInt(vb::Val(piece));
        if (first || value > best) best = value;
        first = false;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return best;
}
