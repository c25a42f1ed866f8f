/*
 * Holds the live display record and its start values; one shared helper sets the switches, both
 * for a fresh table that also gets its label colours and for the live record, whose colours stay.
 */
#include "model/preferences_display.h"

#include <initializer_list>

namespace area_state {
DisplayPreferencesState displayPreferences;
}

VbArray<DisplayPreferencesRecord>& DisplayPreferences =
    area_state::displayPreferences.DisplayPreferences;

namespace {

void SetStartSwitches(DisplayPreferencesRecord& d) {
    d.ViewGrid = 0;
    d.ShowToolbar = -1;
    d.ToolBarCaptions = -1;
    d.ViewOrigin = -1;
    d.ShowInstruments = -1;
    d.ShowInstNums = -1;
    d.ShowColorNum = -1;
    d.ShowChannelNums = -1;
    d.ShowDimmerNums = -1;
    d.ShowCircuitNums = -1;
    d.ShowInstPurpose = -1;
    d.ShowWattage = -1;
    d.ShowLamping = -1;
    d.ShowFieldAngle = -1;
    d.ShowUserLabel = -1;
    d.ShowPipes = -1;
    d.ShowCircuits = -1;
}

}  // namespace

void InitDisplayPreferences() {
    SetStartSwitches(DisplayPreferences(1));
}

void ResetDisplayPreferences() {
    // Assigns into the existing object, so the DisplayPreferences reference stays bound to the
    // live table.
    DisplayPreferenceValues() = DisplayPreferencesState{};
}

VbArray<DisplayPreferencesRecord> StartDisplayPreferences() {
    // Fills a local table and not the global one, because this also runs while the global state is
    // still being constructed.
    VbArray<DisplayPreferencesRecord> prefs(0, 1);
    DisplayPreferencesRecord& d = prefs(1);
    SetStartSwitches(d);
    for (uint32_t* c :
         {&d.InstNumColor, &d.InstColorNumColor, &d.InstChannelNumColor, &d.InstDimmerNumColor,
          &d.InstCircuitNumColor, &d.InstPurposeColor, &d.InstWattageColor, &d.InstLampingColor,
          &d.InstAngleColor, &d.InstUserLabelColor})
        *c = 0xFF0000;
    return prefs;
}
