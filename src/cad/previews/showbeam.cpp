/*
 * Holds the working of a dialog that sets one instrument's beam angle, focus and level. Activate
 * loads the ranges, captions and channel from the instrument, the change handlers update the form
 * and the 3D view, and Ok writes the choice to the instrument. When the level acts on the whole
 * channel, RememberLevels must save the instruments' levels before the first change is applied, so
 * that Cancel can put them back through RestoreLevels. Activate has to run before that choice
 * takes effect, since it fills channel_.
 */
#include "cad/previews/showbeam.h"

#include <algorithm>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "cues/channellevel.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "render/placedraw.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redrawhooks.h"

namespace {

const FixtureType& TypeOfUnit(int32_t index) {
    return FixtureTypes(Instruments(index).Type.ToLong());
}

// A type without circuits counts as one cell, so the intensity loops still reach cell 1.
int16_t Cells(const FixtureType& type) {
    return type.NumCircuits < 1 ? int16_t{1} : type.NumCircuits;
}

}  // namespace

void BeamScrollBar::SetMax(int16_t v) {
    Max = v;
    SetValue(Value);
}

void BeamScrollBar::SetMin(int16_t v) {
    Min = v;
    SetValue(Value);
}

// Min may lie above Max, and std::clamp needs its limits in order, so they are sorted first. With
// Min 50 and Max 20, a value of 60 becomes 50.
void BeamScrollBar::SetValue(int16_t v) {
    const int16_t low = std::min(Min, Max), high = std::max(Min, Max);
    Value = std::clamp(v, low, high);
}

// The range test must come before the instrument is read. Reading the type as a number can fail,
// and that counts as not showable.
bool ShowBeamForm::CanShow(int32_t index) {
    if (index < 1 || !Instruments.InRange(index) || Instruments(index).Flag != 0) return false;
    int32_t type = 0;
    if (!ResumeNextStep([&] { type = Instruments(index).Type.ToLong(); })) return false;
    return type >= 1 && FixtureTypes.InRange(type);
}

ShowBeamForm::ShowBeamForm(int32_t index) : instrument_(index) {
    if (!CanShow(index)) throw VbError::SubscriptOutOfRange();
    type_ = Instruments(index).Type.ToLong();
}

// 50 percent is 127.5 and rounds to 128; the 3D preview in LevelScroll_Change divides in whole
// numbers and gets 127.
int16_t ShowBeamForm::LevelOf(int16_t percent) {
    return vb::CInt(percent * 255.0 / 100.0);
}

bool ShowBeamForm::ActsOnChannel() const {
    return allOnChannel && !channel_.empty();
}

void ShowBeamForm::AngleRange(bool field) {
    const FixtureType& type = FixtureTypes(type_);
    const float low = field ? type.AngleFMin : type.AngleBMin;
    const float high = field ? type.AngleFMax : type.AngleBMax;
    // A missing upper angle takes the lower one, and a missing lower angle takes the maximum
    // further down. Angles 0 and 26 thus give the fixed range 26 to 26.
    const int16_t max = vb::CInt(high > 0 ? high : low);
    const int16_t stored = Instruments(instrument_).BeamFocus;
    const int16_t before = focusAngle.Value;
    focusAngle.SetMax(max);
    angleLabel[1] = std::to_string(max);
    if (focusAngle.Min < stored && stored < max) focusAngle.SetValue(stored);
    focusAngle.SetMin(low > 0 ? vb::CInt(low) : max);
    angleLabel[0] = std::to_string(focusAngle.Min);
    angleLabel[2] = std::to_string(focusAngle.Value);
    // The handler runs only if the new range or the stored focus moved the value, so that the 3D
    // view follows it.
    if (focusAngle.Value != before) FocusAngle_Change(focusAngle.Value);
}

void ShowBeamForm::Activate() {
    const Instrument& unit = Instruments(instrument_);
    const bool field = unit.BeamAngle != 0;
    AngleRange(field);
    fieldChosen = field;
    unitCaption = "Unit " + unit.Number + " only";
    if (unit.Automated != 0) {
        // A DMXAssign of 101 with ChDimmer 4 gives "105". Ok builds the same sum and compares it
        // as text, so both places must change together.
        channel_ =
            std::to_string(static_cast<int32_t>(unit.DMXAssign) + FixtureTypes(type_).ChDimmer);
        channelCaption = "All units on DMX Address " + channel_;
    } else {
        channel_ = unit.ChannelNumber(1);
        channelCaption = "All units on Channel " + channel_;
    }
}

void ShowBeamForm::BeamOption_Click(int16_t index) {
    fieldChosen = index == 0;
    AngleRange(fieldChosen);
}

void ShowBeamForm::FocusAngle_Change(int16_t value) {
    focusAngle.SetValue(value);
    angleLabel[2] = std::to_string(focusAngle.Value);
    if (ThreeDShown())
        SetFixture3DAttribute(instrument_, kFixture3DFocusAngle, 1, focusAngle.Value);
}

void ShowBeamForm::LevelScroll_Change(int16_t percent) {
    levelPercent = std::clamp<int16_t>(percent, 0, 100);
    levelCaption = std::to_string(levelPercent) + "%";
    if (ActsOnChannel()) {
        // This must come before the levels are applied, or Cancel would bring back the changed
        // ones.
        RememberLevels();
        ApplyDmxChannelLevel(channel_, LevelOf(levelPercent));
        return;
    }
    if (!ThreeDShown()) return;
    const int16_t cells = Cells(FixtureTypes(type_));
    for (int16_t k = 1; k <= cells; ++k)
        SetFixture3DAttribute(instrument_, kFixture3DIntensity, k,
                              static_cast<int32_t>(levelPercent * 255 / 100));
}

void ShowBeamForm::cmdLevel_Click(int16_t index) {
    // Buttons 0, 1 and 2 give 0, 50 and 100 percent; an index outside that range is taken as the
    // nearest.
    LevelScroll_Change(static_cast<int16_t>(std::clamp<int16_t>(index, 0, 2) * 50));
}

void ShowBeamForm::OnOption_Click(int16_t index) {
    allOnChannel = index == 1;
}

void ShowBeamForm::Ok() {
    Instrument& unit = Instruments(instrument_);
    unit.BeamAngle = fieldChosen ? 1 : 0;
    unit.BeamFocus = focusAngle.Value;
    const int16_t level = LevelOf(levelPercent);
    unit.BeamOn = -1;
    unit.Intensity = level;
    if (ActsOnChannel()) {
        for (int32_t j = 1; j <= Instruments.UBound(); ++j) {
            Instrument& other = Instruments(j);
            if (other.Flag != 0) continue;
            // A unit whose type cannot be read is passed over and the loop goes on; `return`
            // inside ends only this unit's turn. Automated units match by address on every page,
            // the others by any of their circuits on the current page only.
            ResumeNextStep([&] {
                const FixtureType& type = TypeOfUnit(j);
                if (other.Automated != 0) {
                    const int32_t address = other.DMXAssign + type.ChDimmer;
                    if (std::to_string(address) == channel_) other.Intensity = level;
                    return;
                }
                if (other.Page != CurrentDrawing) return;
                for (int16_t k = 1; k <= Cells(type) && k <= kInstrumentCircuits; ++k)
                    if (other.ChannelNumber(k) == channel_) other.Intensity = level;
            });
        }
        ApplyDmxChannelLevel(channel_, level);
        return;
    }
    PlanShowBeam(instrument_, -1);
    if (ThreeDShown()) SetFixture3DAttribute(instrument_, kFixture3DIntensity, 1, unit.Intensity);
}

void ShowBeamForm::Cancel() {
    RestoreLevels();
    // The level preview for a single unit changes the 3D view but not the instrument, so the
    // stored intensity is still the old one and is sent again.
    if (ThreeDShown())
        SetFixture3DAttribute(instrument_, kFixture3DIntensity, 1,
                              Instruments(instrument_).Intensity);
}

void ShowBeamForm::RememberLevels() {
    // Only the first level change takes the snapshot; later ones would record levels already
    // altered.
    if (remembered_) return;
    remembered_ = true;
    for (int32_t j = 1; Instruments.IsCreated() && j <= Instruments.UBound(); ++j) {
        const Instrument& unit = Instruments(j);
        if (unit.Flag == 0) saved_.push_back({j, {unit.BeamOn, unit.Intensity}});
    }
}

void ShowBeamForm::RestoreLevels() {
    if (!remembered_) return;
    const bool planShown = DisplayViewChecked(0) != 0;
    const bool threeD = ThreeDShown();
    for (const auto& [j, levels] : saved_) {
        if (!Instruments.InRange(j)) continue;
        Instrument& unit = Instruments(j);
        const auto [beamOn, intensity] = levels;
        if (unit.BeamOn == beamOn && unit.Intensity == intensity) continue;
        const bool onPlan = planShown && unit.Page == CurrentDrawing && unit.BeamOn != beamOn;
        // The beam is taken off the plan while the instrument still holds the changed levels, and
        // put on only after the saved ones are back.
        if (onPlan && beamOn == 0) PlanShowBeam(j, 0);
        unit.BeamOn = beamOn;
        unit.Intensity = intensity;
        if (onPlan && beamOn == -1) PlanShowBeam(j, -1);
        if (threeD) {
            const int16_t cells = unit.Automated != 0 ? int16_t{1} : Cells(TypeOfUnit(j));
            for (int16_t k = 1; k <= cells; ++k)
                SetFixture3DAttribute(j, kFixture3DIntensity, k, intensity);
        }
    }
    // Emptying the snapshot makes a second restore do nothing and lets a later level change take a
    // new one.
    saved_.clear();
    remembered_ = false;
    const int16_t section = DisplayViewChecked(1), front = DisplayViewChecked(2);
    if (section != 0 || front != 0) ResumeNextStep([&] { RedrawPlot(0, section, front, 0); });
}
