#include "model/preferences_display.h"

#include <initializer_list>

VbArray<DisplayPreferencesRecord> DisplayPreferences;

void InitDisplayPreferences() {
    DisplayPreferencesRecord& d = DisplayPreferences(1);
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

void ResetDisplayPreferences() {
    DisplayPreferences.ReDim(0, 1);
    InitDisplayPreferences();
    DisplayPreferencesRecord& d = DisplayPreferences(1);
    for (uint32_t* c :
         {&d.InstNumColor, &d.InstColorNumColor, &d.InstChannelNumColor, &d.InstDimmerNumColor,
          &d.InstCircuitNumColor, &d.InstPurposeColor, &d.InstWattageColor, &d.InstLampingColor,
          &d.InstAngleColor, &d.InstUserLabelColor})
        *c = 0xFF0000;
}
