#pragma once
// The lighting plot file of versions 5 and older (".ovp"): one binary file holding a whole design
// (preferences and production texts, drawing sheets, layers, instruments, placed symbols,
// lighting positions and their kinds, circuits, dimmers, channels, lines, texts, rulers, cues,
// and the design's fixture library at its end), read field by field through LegacyIO.
//
// Every count and length is checked against the bytes in hand, so a cut or damaged file is
// refused, never half-read: the open commands (LoadDesignFile) keep a copy of the design in hand
// and put it back when the read fails. A file that goes on after the library's last field opens
// with a damage note saying where the design's fields ended and how many bytes were not read.
// WriteLegacyPlotFile writes the newest layout through the atomic writer.
#include <cstdint>
#include <string>
#include <vector>

#include "base/fixedarray.h"

class LegacyIO;

// Values only this file carries, kept from a read so that a later write puts them back.
struct LegacyPlotState {
    int32_t Kept4 = 0;
    int16_t Kept5 = 0;
    int32_t Kept6 = 0;
    int16_t Kept7 = 0;
    int16_t LegacySwitch = 1;  // start-up and the project settings set it to 1
    uint32_t GroupColor = 0;   // the colour the property grid gives a group of items
    std::string KeptText;
    FixedArray<int16_t, 1, 5> KeptSwitches;
    bool operator==(const LegacyPlotState&) const = default;
};
namespace area_state {
extern LegacyPlotState legacyPlot;
}
inline LegacyPlotState& LegacyPlot() {
    return area_state::legacyPlot;
}
void ResetLegacyPlotState();

// Reads the file at path in place of the design in hand. Returns 0 when it was read; otherwise
// the user has been told why in one message and the tables may hold part of the file: callers
// put the design they kept back (LoadDesignFile does).
int16_t ReadLegacyPlotFile(const std::string& path);
// Writes the design in hand to path in the newest legacy layout. Returns 0 when written; on any
// error (a value too large for its field, a failed write) the user is told "File Save aborted
// due to error!" with the reason, and the file at path is left as it was.
int16_t WriteLegacyPlotFile(const std::string& path);

// What a legacy plot file cannot hold of the design in hand, one line each (empty when it holds
// everything): shown before the design is written in the old format.
std::vector<std::string> LegacyPlotFileLosses();

// Sets every placed symbol's type name to the trimmed name of the library symbol at its type
// index; an index outside the library leaves that symbol's name as it is.
void SetPlacedSymbolTypeNames();

// The blocks of the file, in file order (one routine per block serves both directions).
namespace legacy_plot {
void HeaderBlock(LegacyIO& io);
void InstrumentBlock(LegacyIO& io);
void SymbolBlock(LegacyIO& io);
void PositionBlocks(LegacyIO& io);
void PatchBlocks(LegacyIO& io);
void DrawingItemBlocks(LegacyIO& io);
// The drawing an item stands on: stored from version 2 on; older files had only drawing 1.
void DrawingPage(LegacyIO& io, int16_t& page);
// The number a text of the scroller's patch puts in its 16-bit field: its leading number (cut
// toward zero), when the text is not blank and that number fits. False otherwise, n unchanged.
bool ScrollerPatchNumber(const std::string& text, int16_t& n);
}  // namespace legacy_plot
