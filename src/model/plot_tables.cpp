#include "model/plot_tables.h"

#include "base/vberror.h"
#include "model/positiontypes.h"

VbArray<Instrument> Instruments;
VbArray<LightingPosition> LightingPositions;
VbArray<PositionType> PositionTypes;
VbArray<SymbolPlacement> SymbolPlacements;
VbArray<LineItem> LineItems;
VbArray<PolylinePoint> PolylinePoints;
VbArray<PolylinePoint> SymbolPolylinePoints;
VbArray<TextItem> TextItems;
VbArray<Ruler> Rulers;
VbArray<Cable> Cables;
VbArray<Distro> Distros;
VbArray<Circuit> Circuits;
VbArray<GripItem> GripItems;
VbArray<Dimmer> Dimmers;
VbArray<Channel> Channels;
VbArray<Cue> CueList;
VbArray<std::string> GroupNames;
VbArray<int16_t> BlackoutMarks;
VbArray<std::string> ScreenFontNames;
int32_t CircuitCount;

void InitPatchTables(int16_t rows, int16_t circuitLoad, int16_t dimmerLoad) {
    Circuits.ReDim(0, rows);
    Dimmers.ReDim(0, rows);
    Channels.ReDim(0, rows);
    for (int16_t n = 1; n <= rows; ++n) {
        Circuits(n).Number = std::to_string(n);
        Circuits(n).Load = circuitLoad;
        Dimmers(n).Number = n;
        Dimmers(n).Load = dimmerLoad;
        Channels(n).Number = std::to_string(n);
    }
}

void ResetPlotTables() {
    Instruments.ReDim(0, 0);
    LightingPositions.ReDim(0, 0);
    SymbolPlacements.ReDim(0, 0);
    LineItems.ReDim(0, 0);
    PolylinePoints.ReDim(0, 0);
    SymbolPolylinePoints.ReDim(0, 0);
    TextItems.ReDim(0, 0);
    Rulers.ReDim(0, 0);
    Cables.ReDim(0, 0);
    Distros.ReDim(0, 0);
    GripItems.ReDim(0, 0);
    GroupNames.ReDim(0, 0);
    BlackoutMarks.ReDim(0, 0);
    ScreenFontNames.ReDim(0, 0);
    CircuitCount = 0;
    // The maximum circuit and dimmer loads of the design hold 0 at this
    // point of start-up.
    InitPatchTables(kStartPatchRows, 0, 0);
    CueList.ReDim(0, 1);
    InitLightingPositionTypes();
}

int32_t RepairOpenedInstruments() {
    if (!Instruments.IsCreated()) return 0;
    int32_t repaired = 0;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        Instrument& unit = Instruments(i);
        if (unit.Flag == 0 && unit.Page == 0) {
            bool blank = unit.Type.IsEmpty();
            if (!blank) {
                try {
                    blank = unit.Type.ToLong() == 0;
                } catch (const VbError&) {
                    blank = false;  // a type that is not a number is left to its reader
                }
            }
            if (blank) {
                unit.Flag = -1;
                ++repaired;
                continue;
            }
        }
        if (unit.Flag != 0 || unit.HolderNumber == 0) continue;
        const bool named =
            LightingPositions.IsCreated() && LightingPositions.InRange(unit.HolderNumber);
        if (!named || LightingPositions(unit.HolderNumber).Flag == -1) {
            unit.HolderNumber = 0;
            ++repaired;
        }
    }
    return repaired;
}
