#pragma once
// What the "Show Beam" window does, without its widgets: which angle set of the fixture type the
// spread bar covers, the spread and the level chosen, the live preview of the level on the unit
// (in the 3D view) or on its whole channel, and what OK stores and Cancel puts back.
//
// The window's bars, labels and options show the fields of this form; the window passes each
// user action to the matching handler and shows the fields again.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A scroll bar's bounds and value. The value always stays between the bounds: a bound set past
// it moves it to that bound.
struct BeamScrollBar {
    int16_t Min = 0, Max = 180, Value = 90;
    void SetMax(int16_t v);
    void SetMin(int16_t v);
    // The value brought between the bounds.
    void SetValue(int16_t v);
};

class ShowBeamForm {
  public:
    // True when `index` names a live instrument whose fixture type exists: the only instruments
    // the window opens for.
    static bool CanShow(int32_t index);

    // The form for instrument `index` (which CanShow accepts), as loaded: field option chosen,
    // the spread bar at its design bounds and value, the level at 0 %, "Unit only" chosen.
    explicit ShowBeamForm(int32_t index);

    // Each activation: the spread bar's range for the unit's stored angle set, the option that
    // matches it and the two option captions.
    void Activate();
    // The "Field" (0) or "Beam" (1) option clicked: the bar's range for that angle set.
    void BeamOption_Click(int16_t index);
    // The spread bar moved: the value label, and the 3D beam cones when the 3D view is shown.
    void FocusAngle_Change(int16_t value);
    // The level bar moved (0 to 100 %): the level label, and the preview on the channel (with
    // "All on Ch") or on the unit in the 3D view.
    void LevelScroll_Change(int16_t percent);
    // "@0%", "@50%", "@100%" (0, 1, 2).
    void cmdLevel_Click(int16_t index);
    // "Unit only" (0) or "All on Ch" (1).
    void OnOption_Click(int16_t index);
    // OK: stores the angle set, spread and level in the unit, switches its beam on (or every
    // unit's on the channel) and draws it.
    void Ok();
    // Cancel: nothing stored; the units whose level the preview changed get their own back.
    void Cancel();

    // The level 0..255 of a percentage, rounded half to even.
    static int16_t LevelOf(int16_t percent);

    int32_t InstrumentIndex() const { return instrument_; }
    const std::string& Channel() const { return channel_; }
    // True when "All on Ch" acts on a channel: an empty channel text names none, and the
    // window then acts on its own unit only.
    bool ActsOnChannel() const;

    // What the window shows.
    bool fieldChosen = true;    // BeamOption(0) "Field", else BeamOption(1) "Beam"
    bool allOnChannel = false;  // OnOption(1), else OnOption(0)
    BeamScrollBar focusAngle;
    int16_t levelPercent = 0;
    std::string angleLabel[3] = {"0", "0", "0"};  // lower bound, upper bound, value
    std::string levelCaption = "0%";
    std::string unitCaption, channelCaption;

  private:
    void AngleRange(bool field);
    void RememberLevels();
    void RestoreLevels();

    int32_t instrument_ = 0;
    int32_t type_ = 0;
    std::string channel_;
    // Each unit's (index, BeamOn, Intensity) before the channel preview first changed them.
    std::vector<std::pair<int32_t, std::pair<int16_t, int16_t>>> saved_;
    bool remembered_ = false;
};
