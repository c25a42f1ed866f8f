#pragma once
// The plot tables: one table per kind of placed item, the patch and cue
// tables and the group names. They live from start-up to exit; opening a
// design replaces their contents.
//
// Every plot table is used from index 1: element 0 exists but never holds
// an item (it is not drawn, counted, selected, saved or exported), and an
// index of 0 in a reference means "none". Exceptions: CueList element 0
// holds the live output state of the cue editor; PositionTypes row 0 is the
// "None" kind.
//
// Records are never removed while a design is open: deleting an item sets
// its Flag to -1 (live items have Flag 0) and its slot stays, so that every
// index stays valid. Adding grows a table by one, keeping every record and
// index; deleted slots are never reused. The vertices in PolylinePoints and
// the points of a cable use the opposite sense (in use while Flag is -1),
// the vertices in SymbolPolylinePoints the item sense. Dimmers, Channels,
// CueList and GroupNames have no deleted flag.
#include <cstdint>
#include <string>

#include "base/vbarray.h"
#include "model/plot_cables.h"
#include "model/plot_instrument.h"
#include "model/plot_lines.h"
#include "model/plot_patch.h"
#include "model/plot_positions.h"
#include "model/plot_symbols.h"
#include "model/plot_texts.h"

extern VbArray<Instrument>& Instruments;
extern VbArray<LightingPosition>& LightingPositions;
extern VbArray<SymbolPlacement>& SymbolPlacements;
extern VbArray<LineItem>& LineItems;
extern VbArray<PolylinePoint>& PolylinePoints;
extern VbArray<PolylinePoint>& SymbolPolylinePoints;
extern VbArray<TextItem>& TextItems;
extern VbArray<Ruler>& Rulers;
extern VbArray<Cable>& Cables;
extern VbArray<Distro>& Distros;
extern VbArray<Circuit>& Circuits;
extern VbArray<GripItem>& GripItems;
extern VbArray<Dimmer>& Dimmers;
extern VbArray<Channel>& Channels;
extern VbArray<Cue>& CueList;
extern VbArray<std::string>& GroupNames;
// One mark per instrument (0 to the upper bound of Instruments): -1 where the
// drawing window's black-out view switched the beam off.
extern VbArray<int16_t>& BlackoutMarks;
// Names of the installed screen fonts (filled by the font list routine).
extern VbArray<std::string>& ScreenFontNames;
// Number of circuit symbols of an older design still to be turned into
// distros (design-file key "NumberOfSymbols").
extern int32_t& CircuitCount;

// Circuits, dimmers and channels a design starts with.
inline constexpr int16_t kStartPatchRows = 96;
// Most records one table can hold: the design file counts them in 16 bits.
inline constexpr int32_t kMaxTableRecords = 32767;
// Error number of an add refused because the table is full.
inline constexpr int32_t kErrTableFull = VbError::kObjectError + 1105;
// Error number of a count a file gives that the file cannot hold (more lines than its section
// has keys): the design read notes its description as damage, and the step reads as if the
// count were missing.
inline constexpr int32_t kErrFileCountRefused = VbError::kObjectError + 1106;

// The patch tables of a new design: rows 1 to `rows` numbered in order, with no load.
VbArray<Circuit> StartCircuits(int16_t rows);
VbArray<Dimmer> StartDimmers(int16_t rows);
VbArray<Channel> StartChannels(int16_t rows);

// The values above, each with its start value; the names above refer into the running one.
struct PlotTablesState {
    VbArray<Instrument> Instruments = VbArray<Instrument>(0, 0);
    VbArray<LightingPosition> LightingPositions = VbArray<LightingPosition>(0, 0);
    // The rigging kinds 0 to 10 (positiontypes.h): their built-in rows are named in the language
    // of the moment, so the reset fills them after the assignment.
    VbArray<PositionType> PositionTypes;
    VbArray<SymbolPlacement> SymbolPlacements = VbArray<SymbolPlacement>(0, 0);
    VbArray<LineItem> LineItems = VbArray<LineItem>(0, 0);
    VbArray<PolylinePoint> PolylinePoints = VbArray<PolylinePoint>(0, 0);
    VbArray<PolylinePoint> SymbolPolylinePoints = VbArray<PolylinePoint>(0, 0);
    VbArray<TextItem> TextItems = VbArray<TextItem>(0, 0);
    VbArray<Ruler> Rulers = VbArray<Ruler>(0, 0);
    VbArray<Cable> Cables = VbArray<Cable>(0, 0);
    VbArray<Distro> Distros = VbArray<Distro>(0, 0);
    VbArray<Circuit> Circuits = StartCircuits(kStartPatchRows);
    VbArray<GripItem> GripItems = VbArray<GripItem>(0, 0);
    VbArray<Dimmer> Dimmers = StartDimmers(kStartPatchRows);
    VbArray<Channel> Channels = StartChannels(kStartPatchRows);
    VbArray<Cue> CueList = VbArray<Cue>(0, 1);
    VbArray<std::string> GroupNames = VbArray<std::string>(0, 0);
    VbArray<int16_t> BlackoutMarks = VbArray<int16_t>(0, 0);
    VbArray<std::string> ScreenFontNames = VbArray<std::string>(0, 0);
    int32_t CircuitCount = 0;

    bool operator==(const PlotTablesState&) const = default;
};
namespace area_state {
extern PlotTablesState plotTables;
}
inline PlotTablesState& PlotTables() {
    return area_state::plotTables;
}

// Start-up state of every plot table: the item tables 0 to 0, Circuits,
// Dimmers and Channels 0 to 96 with their built-in rows, CueList 0 to 1 and
// PositionTypes 0 to 10 with the built-in rigging kinds.
void ResetPlotTables();
// Sizes Circuits, Dimmers and Channels to 0 to `rows` anew, with the
// built-in rows: circuit n numbered "n" with the given load, dimmer n
// numbered n with the given load, channel n numbered "n".
void InitPatchTables(int16_t rows, int16_t circuitLoad, int16_t dimmerLoad);

// True for a live item record (Flag 0).
template <class T>
bool IsLiveRecord(const T& rec) {
    return rec.Flag == 0;
}

// Adds one fresh record at the end of a plot table and returns its index;
// every existing record keeps its index. A table of kMaxTableRecords records
// refuses to grow (error kErrTableFull) and is left as it was.
template <class T>
int32_t AddPlotRecord(VbArray<T>& table) {
    if (table.IsCreated() && table.UBound() >= kMaxTableRecords)
        throw VbError(kErrTableFull, "The design cannot hold more than " +
                                         std::to_string(kMaxTableRecords) + " items of one kind.");
    return table.Grow();
}

// Marks item `index` deleted (Flag -1); its slot stays. Index 0 holds no
// item and, like any index outside the table, raises error 9.
template <class T>
void DeletePlotRecord(VbArray<T>& table, int32_t index) {
    if (index < 1) throw VbError::SubscriptOutOfRange();
    table(index).Flag = -1;
}

// The index of a table's last record; 0 for a table not made yet.
template <class T>
int32_t LastRecordIndex(const VbArray<T>& table) {
    return table.IsCreated() ? table.UBound() : 0;
}

// Number of live records from index 1 up (element 0 is never counted).
template <class T>
int32_t CountLiveRecords(const VbArray<T>& table) {
    if (!table.IsCreated()) return 0;
    int32_t n = 0;
    for (int32_t i = 1; i <= table.UBound(); ++i)
        if (IsLiveRecord(table(i))) ++n;
    return n;
}

// The two repairs a design gets when it is opened, so that a damaged record is not saved again:
// an instrument record on no drawing (`Page` 0) whose `Type` is 0 or holds no value is marked
// deleted; a live instrument hung on a lighting position that is deleted or that names no row is
// taken off it (`HolderNumber` 0). A `Type` that cannot be read leaves the record as it is.
// Returns the number of records changed.
int32_t RepairOpenedInstruments();
