#include "cues/channellevel.h"

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "render/placedraw.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redrawhooks.h"

namespace {

const FixtureType* TypeOf(const Instrument& unit) {
    int32_t type = 0;
    ResumeNextStep([&] { type = unit.Type.ToLong(); });
    return FixtureTypes.InRange(type) ? &FixtureTypes(type) : nullptr;
}

// Switches the unit's beam by the level and shows the change on the plan when asked to.
void Light(int32_t index, const FixtureType& type, int16_t level, bool onPlan) {
    Instrument& unit = Instruments(index);
    const int16_t lit = level > type.MinLevel ? int16_t{-1} : int16_t{0};
    const bool changed = unit.BeamOn != lit;
    if (changed && onPlan && lit == 0) PlanShowBeam(index, 0);
    unit.BeamOn = lit;
    unit.Intensity = level;
    if (changed && onPlan && lit == -1) PlanShowBeam(index, -1);
}

}  // namespace

std::string AutomatedIntensityChannel(int32_t instrument) {
    if (!Instruments.InRange(instrument)) return {};
    const Instrument& unit = Instruments(instrument);
    const FixtureType* type = TypeOf(unit);
    if (!type || type->ChDimmer == 0) return {};
    return std::to_string(static_cast<int32_t>(unit.DMXAssign) + type->ChDimmer);
}

void ApplyDmxChannelLevel(const std::string& channel, int16_t level) {
    const std::string wanted = vb::Trim(channel);
    if (wanted.empty() || !Instruments.IsCreated()) return;
    const bool planShown = DisplayViewChecked(0) != 0;
    const bool threeD = ThreeDShown();
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& unit = Instruments(i);
        if (unit.Flag != 0) continue;
        const FixtureType* type = TypeOf(unit);
        if (!type) continue;
        if (unit.Automated != 0) {
            if (AutomatedIntensityChannel(i) != wanted) continue;
            Light(i, *type, level, false);
            if (threeD) SetFixture3DAttribute(i, kFixture3DIntensity, 1, level);
            continue;
        }
        const int16_t cells = type->NumCircuits < 1 ? int16_t{1} : type->NumCircuits;
        for (int16_t k = 1; k <= cells && k <= kInstrumentCircuits; ++k) {
            if (unit.ChannelNumber(k) != wanted) continue;
            Light(i, *type, level, planShown && unit.Page == CurrentDrawing);
            if (threeD) SetFixture3DAttribute(i, kFixture3DIntensity, k, level);
            break;
        }
    }
    const int16_t section = DisplayViewChecked(1), front = DisplayViewChecked(2);
    if (section != 0 || front != 0) ResumeNextStep([&] { RedrawPlot(0, section, front, 0); });
}
