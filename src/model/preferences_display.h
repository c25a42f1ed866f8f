#pragma once
// What the plot shows and in which colours: the display switches of the
// design. `DisplayPreferences` holds two records; element 1 is the live one.
// Their file keys are declared with the project preferences
// (preferences_project.h), in the order the PREFERENCES section writes them.
#include <cstdint>

#include "base/vbarray.h"

// The record of the DisplayPreferences table (the table keeps the name).
struct DisplayPreferencesRecord {
    int16_t ViewGrid = 0;
    int16_t ShowToolbar = 0;      // not stored
    int16_t ToolBarCaptions = 0;  // not stored in the design (settings file)
    int16_t ViewOrigin = 0;
    int16_t ShowInstruments = 0;
    int16_t ShowSimplifiedSymbols = 0;
    // The ten attribute labels of an instrument and their colours, in the
    // order of a symbol's text slots 1 to 10.
    int16_t ShowInstNums = 0;
    uint32_t InstNumColor = 0;
    int16_t ShowColorNum = 0;
    uint32_t InstColorNumColor = 0;
    int16_t ShowChannelNums = 0;
    uint32_t InstChannelNumColor = 0;
    int16_t ShowDimmerNums = 0;
    uint32_t InstDimmerNumColor = 0;
    int16_t ShowCircuitNums = 0;
    uint32_t InstCircuitNumColor = 0;
    int16_t ShowInstPurpose = 0;
    uint32_t InstPurposeColor = 0;
    int16_t ShowWattage = 0;
    uint32_t InstWattageColor = 0;
    int16_t ShowLamping = 0;
    uint32_t InstLampingColor = 0;
    int16_t ShowFieldAngle = 0;
    uint32_t InstAngleColor = 0;
    int16_t ShowUserLabel = 0;
    uint32_t InstUserLabelColor = 0;
    int16_t ShowScrollerCh = 0;
    int16_t ShowPipes = 0;
    int16_t ShowCircuits = 0;
    int16_t ShowTitleBlock = 0;  // read from files before version 9 only
    int16_t ShowSheetOutline = 0;
    int16_t ShowUSITT = 0;
    // These three hide when non-zero, whatever their names say.
    int16_t ShowDMXEndAddr = 0;
    int16_t ShowDMXEndAddrRpt = 0;
    int16_t HidePipeTrimRpt = 0;
    int16_t HidePipeWeightRpt = 0;
    int16_t ReportPageBreakOnNewPosition = 0;
    int16_t Show3DFloor = 0;
    int16_t Render3D = 0;  // not stored: "Use OpenGL if available"
    int16_t NOTONPIPE = 0;

    bool operator==(const DisplayPreferencesRecord&) const = default;
};

extern VbArray<DisplayPreferencesRecord>& DisplayPreferences;

// The start-up switches of element 1: ViewGrid 0; the tool bar and its
// captions, the origin, instruments, the ten labels, lighting positions and
// circuits shown (-1); every other field keeps its value.
void InitDisplayPreferences();

// Start-up state: elements 0 and 1, element 1 with its start-up switches
// and the ten label colours blue (0xFF0000).
void ResetDisplayPreferences();
// Elements 0 and 1 as the reset above leaves them.
VbArray<DisplayPreferencesRecord> StartDisplayPreferences();

// The display preferences with their start value; the name above refers into the running one.
struct DisplayPreferencesState {
    VbArray<DisplayPreferencesRecord> DisplayPreferences = StartDisplayPreferences();

    bool operator==(const DisplayPreferencesState&) const = default;
};
namespace area_state {
extern DisplayPreferencesState displayPreferences;
}
inline DisplayPreferencesState& DisplayPreferenceValues() {
    return area_state::displayPreferences;
}
