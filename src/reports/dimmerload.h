#pragma once
// Report 4, the dimmer loading report: one row per patched circuit of a live instrument, in
// bus, dimmer and circuit order, each dimmer's total load and its test against the dimmer's
// capacity. The rows are the report's own; a text export may gather and sort the same rows.
#include <cstdint>
#include <string>
#include <vector>

class ReportCanvas;

struct DimmerLoadRow {
    std::string DimmerText;  // right-aligned to three characters
    std::string BusPrefix;   // "2." for bus 2 and above, empty for bus 1
    std::string CircuitText;
    std::string LampCode;
    std::string WattsText;  // the circuit's load, "0" when it is unknown
    std::string UnitText;
    std::string TypeText;  // maker, type and model, cut to 32 characters
    std::string LocationText;
    std::string PurposeText;
    std::string NoteText;
    int16_t Counted = 0;
};

// Row 0 is always there and empty; rows 1 to n are the patched circuits in instrument order
// and, within an instrument, circuit order. An instrument on no lighting position shows its own
// location text, or, for the text export (exported), none. Reads the design only.
std::vector<DimmerLoadRow> GatherDimmerLoadRows(bool exported = false);
// Orders rows 1 to n by bus, then dimmer, then circuit, numbers by value (bus 2 before bus 10,
// circuit 9 before circuit 10), by the Shell sort of the program's tables: rows with equal keys
// end in the order its passes give (three rows of dimmers 5, 5, 3 end 3, then the second 5, then
// the first). A failure is reported and leaves the rows in the order reached.
void DimLoadSort(std::vector<DimmerLoadRow>& rows);

// The total of a dimmer as the report prints it: up to 7 significant digits, no zero before
// the point (".5").
std::string DimmerTotalText(double watts);

void PrintDimmerLoad(ReportCanvas& canvas);
