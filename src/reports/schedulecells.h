#pragma once
// The pieces the schedules share: the order in which they list the instruments, the left edges
// of a report's printed columns, and the texts of the cells an instrument's circuits give.
// Nothing here changes the design: the order is an index over Instruments.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class ReportCanvas;
enum class CellKind;
struct Instrument;
struct FixtureType;
struct LightingPosition;
struct LampType;

// The instruments (indexes into Instruments, deleted ones included) in schedule order: by the
// Number of their lighting position, then their location text, then their unit number aligned
// to four characters. The design's own order stays as it is.
std::vector<int32_t> ScheduleOrder();

// Left edges (canvas units) of the printed columns of a report, by column identity 1 to 20,
// each column as wide as its Width times the report's ColumnScale.
struct ScheduleColumns {
    float margin = 0;
    std::array<float, 21> left{};
    std::array<bool, 21> shown{};
    bool Shown(int index) const {
        return index >= 1 && index <= 20 && shown[static_cast<size_t>(index)];
    }
    float Left(int index) const { return left[static_cast<size_t>(index)]; }
    // The width of a shown column; its values are narrowed to it, less a gap before the next.
    std::array<float, 21> width{};
    float gap = 0;
    float Room(int index) const {
        return index >= 1 && index <= 20 ? std::max(0.0f, width[static_cast<size_t>(index)] - gap)
                                         : 0.0f;
    }
    // Where column `index` stands in the band's order, shown or not: a hidden column takes no
    // width and stands where the next shown one starts. The margin for a column not in the band.
    std::array<float, 21> place{};
    float Place(int index) const {
        return index >= 1 && index <= 20 ? place[static_cast<size_t>(index)] : margin;
    }
};
ScheduleColumns LayoutColumns(int report, const ReportCanvas& canvas);
// The share of their widths that a report's printed columns take: 1 when the margin, the
// columns and the margin again fit the canvas's page width (or the page is not known), less
// when they would run past it, so that every column ends inside the printable page, as its rule
// does.
float ColumnScale(int report, const ReportCanvas& canvas);
// The space a column's text leaves before the next column.
float ColumnGap(const ReportCanvas& canvas);
// A cell's text at the left edge of column `index` on the line at `top`, staying on the line;
// nothing when the column is not printed or the text is empty. A value is narrowed into its
// column's room; words run on over the columns to their right that are empty on the line, up
// to the page's margin, and end with the mark "…" where the next text of the line begins.
void PrintCell(ReportCanvas& canvas, const ScheduleColumns& columns, int index, float top,
               const std::string& text, CellKind kind);

// The fixture type and the lighting position of an instrument, or nullptr when its numbers
// name none.
const FixtureType* FixtureTypeOf(const Instrument& unit);
const LightingPosition* PositionOf(const Instrument& unit);
// The first lamp of the lamp library whose code is the fixture type's lamp code, exactly; nullptr
// when none is.
const LampType* LampOfType(const FixtureType& type);
// The circuits an instrument's lines cover: its fixture type's NumCircuits (its own when its
// type names none, and at least one line then), at most 12.
int ScheduleLineCount(const Instrument& unit);
// Runs `circuit(unit, type, k)` for each circuit k of every instrument that is not deleted and
// whose fixture type is found, k from 1 to the type's NumCircuits, at most 12, in design order.
void ForEachTypedCircuit(
    const std::function<void(const Instrument&, const FixtureType&, int)>& circuit);

// A number as the printer prints it: one blank for the sign, the number's shortest decimal text
// (up to 15 significant digits) and one blank after it.
std::string PlainNumber(double value);

// The unit number of line k of an instrument: trimmed, with "-" and the circuit letter when its
// type has two or more circuits.
std::string UnitLineText(const Instrument& unit, int k);
// "<maker> <type> <model>", cut to 32 characters.
std::string FixtureTypeText(const FixtureType* type);
// The wattage that falls on one circuit, as a plain number; empty when it is unknown.
std::string CircuitWattsText(const Instrument& unit, const FixtureType* type);
// The DMX address text of an automated instrument: "101-116", "2.101-116" on universe 2.
std::string AutomatedAddressText(const Instrument& unit, const FixtureType* type);
// The dimmer of circuit k of a conventional instrument ("45", "2.45" with universes); the
// dimmer part blank for dimmer 0 when blankZero is set.
std::string DimmerText(const Instrument& unit, int k, bool blankZero);
// The group name of circuit k, or "".
std::string GroupText(const Instrument& unit, int k);
// The colour of circuit k (both colours of the circuit, "R02/L201"), the colour scroller's
// patch for an instrument with the scroller accessory and no colour, or the "no colour" text.
// scroller tells which of the two last it gave.
std::string ColourText(const Instrument& unit, int k, bool* scroller = nullptr);
// The colours of all of an instrument's circuits joined by blanks ("R02 L201"), or its colour
// scroller's patch when a circuit without colour has the scroller accessory.
std::string InstrumentColourText(const Instrument& unit, int circuits);
// A channel text aligned for sorting as text: one to three blanks in front of a channel whose
// leading number has three, two or one digits ("   5", "  12A", " 101"); a channel of four or
// more digits, or one without a leading number, as it is.
std::string AlignedChannelText(const std::string& channel);
// Orders two report numbers (channels, dimmers, circuits, buses, racks, unit numbers): an empty
// text first; then the texts that begin with a number, by that number (9 before 10, 2000 before
// 10000) and, for equal numbers, by what follows it (5, 5A, 5B, 6; 94, 94A, 95); then the texts
// that do not begin with a number, by character code ("A1" before "B", "Front" before "front").
// Returns -1, 0 or 1.
int CompareNumberTexts(const std::string& a, const std::string& b);
// Orders two DMX bus texts as numbers; an empty bus is bus 1.
int CompareBusTexts(const std::string& a, const std::string& b);
