/*
 * Holds the single running PlotTablesState and binds the global table names to its members, so a
 * name and PlotTables() reach the same data. A reset assigns a fresh state into that object and
 * then names the rig kinds. The patch functions build numbered rows, either as new tables or in
 * the running ones. The repair pass checks opened instruments against the lighting positions.
 */
#include "model/plot_tables.h"

#include "base/vberror.h"
#include "model/positiontypes.h"

namespace area_state {
// The references below point into this object, so it may be assigned to but not replaced. Its
// initialisers call the Start functions, which gives it 96 patch rows from construction.
PlotTablesState plotTables;
}

VbArray<Instrument>& Instruments = area_state::plotTables.Instruments;
VbArray<LightingPosition>& LightingPositions = area_state::plotTables.LightingPositions;
VbArray<SymbolPlacement>& SymbolPlacements = area_state::plotTables.SymbolPlacements;
VbArray<LineItem>& LineItems = area_state::plotTables.LineItems;
VbArray<PolylinePoint>& PolylinePoints = area_state::plotTables.PolylinePoints;
VbArray<PolylinePoint>& SymbolPolylinePoints = area_state::plotTables.SymbolPolylinePoints;
VbArray<TextItem>& TextItems = area_state::plotTables.TextItems;
VbArray<Ruler>& Rulers = area_state::plotTables.Rulers;
VbArray<Cable>& Cables = area_state::plotTables.Cables;
VbArray<Distro>& Distros = area_state::plotTables.Distros;
VbArray<Circuit>& Circuits = area_state::plotTables.Circuits;
VbArray<GripItem>& GripItems = area_state::plotTables.GripItems;
VbArray<Dimmer>& Dimmers = area_state::plotTables.Dimmers;
VbArray<Channel>& Channels = area_state::plotTables.Channels;
VbArray<Cue>& CueList = area_state::plotTables.CueList;
VbArray<std::string>& GroupNames = area_state::plotTables.GroupNames;
VbArray<int16_t>& BlackoutMarks = area_state::plotTables.BlackoutMarks;
VbArray<std::string>& ScreenFontNames = area_state::plotTables.ScreenFontNames;
int32_t& CircuitCount = area_state::plotTables.CircuitCount;

// Row 0 is created but left unnumbered. With rows = 2, circuits and channels get the texts "1" and
// "2", dimmers the integers 1 and 2.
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

// Works on a local table and touches no global, because it runs while the running state is still
// being constructed.
VbArray<Circuit> StartCircuits(int16_t rows) {
    VbArray<Circuit> table(0, rows);
    for (int16_t n = 1; n <= rows; ++n) table(n).Number = std::to_string(n);
    return table;
}
VbArray<Dimmer> StartDimmers(int16_t rows) {
    VbArray<Dimmer> table(0, rows);
    for (int16_t n = 1; n <= rows; ++n) table(n).Number = n;
    return table;
}
VbArray<Channel> StartChannels(int16_t rows) {
    VbArray<Channel> table(0, rows);
    for (int16_t n = 1; n <= rows; ++n) table(n).Number = std::to_string(n);
    return table;
}

void ResetPlotTables() {
    // Also clears GroupNames, ScreenFontNames and CircuitCount. PositionTypes comes out of the
    // assignment without its built-in rows, so the call below has to follow it.
    PlotTables() = PlotTablesState{};
    // The built-in rig kinds are named in the language chosen at this point.
    InitLightingPositionTypes();
}

// A record is counted once at most, since a unit marked deleted skips the holder check.
int32_t RepairOpenedInstruments() {
    if (!Instruments.IsCreated()) return 0;
    int32_t repaired = 0;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        Instrument& unit = Instruments(i);
        if (unit.Flag == 0 && unit.Page == 0) {
            bool blank = unit.Type.IsEmpty();
            if (!blank) {
                try {
                    // A text is rounded half to even, so "0.5" counts as 0 and marks the unit
                    // blank, while "1.5" gives 2 and does not.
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
        // Holder 0 already means none; without this test such a unit would be counted as repaired
        // whenever no positions table exists.
        if (unit.Flag != 0 || unit.HolderNumber == 0) continue;
        const bool named =
            LightingPositions.IsCreated() && LightingPositions.InRange(unit.HolderNumber);
        // `named` is tested first so that the table is never indexed with a number outside it.
        if (!named || LightingPositions(unit.HolderNumber).Flag == -1) {
            unit.HolderNumber = 0;
            ++repaired;
        }
    }
    return repaired;
}
