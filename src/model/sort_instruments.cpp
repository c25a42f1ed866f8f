#include "model/sort_instruments.h"

#include <vector>

#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sort_shell.h"

namespace {

// The lines that follow the description in the message of a failed sort.
struct FailureLines {
    const char* attributes;
    const char* schedule;
    const char* pointer;
};

constexpr FailureLines kPipeLines{
    "The attributes of either an instrument or pipe are no longer valid.",
    "You should also try viewing the Instrument Schedule and proceeding",
    "an instrument type description or a location as this will point"};
constexpr FailureLines kChannelLines{
    "The attributes of either an instrument or channel are no longer valid.",
    "You should also try viewing the Instrument Schedule and proceeding",
    "an instrument type description or a Unit # as this will point"};

std::vector<std::string> MessageLines(const FailureLines& lines, const char* message,
                                      int32_t pair) {
    return {message,
            lines.attributes,
            "Try checking instrument # " + vb::CStr(pair) + " as it may be either the",
            "source of the problem, or lead to the problem pipe.",
            lines.schedule,
            "past the first few errors looking for instruments without either",
            lines.pointer,
            "more directly to the problem instrument or pipe."};
}

// Sorts the instrument table by `after`; a failure shows its message.
template <class After>
void SortInstruments(After after, const FailureLines& lines, const char* message) {
    int32_t pair = 1;
    try {
        ShellSortRecords(Instruments, SortCount(Instruments), after, &pair);
    } catch (const std::exception& e) {
        ReportSortFailure(FailureDescription(e), MessageLines(lines, message, pair));
    }
}

// The same through keys fetched once for each instrument (see ShellSortRecordsByKey).
template <class KeyOf, class After>
void SortInstrumentsByKey(KeyOf keyOf, After after, const FailureLines& lines,
                          const char* message) {
    int32_t pair = 1;
    try {
        ShellSortRecordsByKey(Instruments, SortCount(Instruments), keyOf, after, &pair);
    } catch (const std::exception& e) {
        ReportSortFailure(FailureDescription(e), MessageLines(lines, message, pair));
    }
}

// The lighting position an instrument hangs on (record 0 when none).
const LightingPosition& HolderOf(const Instrument& unit) {
    return LightingPositions(unit.HolderNumber);
}

}  // namespace

std::string AlignedUnitNumber(std::string_view number) {
    const int32_t length = vb::Len(number);
    const int pad = length < 2 ? 3 : (length == 2 ? 2 : (length == 3 ? 1 : 0));
    std::string aligned(static_cast<size_t>(pad), ' ');
    aligned.append(number);
    return aligned;
}

void InstrumentSort() {
    // The sort every open of a design runs reads a small table of each instrument's keys
    // instead of the instruments themselves (some kilobytes each): the position name of its
    // lighting position (a small table), and its location and unit number copied one after
    // another into one block, so that the comparisons find them together. (Memory running out
    // for the block, as for the table of keys, ends the sort before any record moves, and is
    // reported as its failure.)
    struct Keys {
        const std::string* pipe;  // its lighting position's name; null when none is found
        size_t position;          // the location's first byte in the block
        size_t positionSize;
        size_t numberSize;  // the unit number follows the location
    };
    std::string block;
    SortInstrumentsByKey(
        [&block](const Instrument& unit) {
            const int32_t holder = unit.HolderNumber;
            const bool found = LightingPositions.InRange(holder);
            const Keys keys{found ? &LightingPositions(holder).Name : nullptr, block.size(),
                            unit.Position.size(), unit.Number.size()};
            block += unit.Position;
            block += unit.Number;
            return keys;
        },
        [&block](const Keys& a, const Keys& b) {
            // A unit whose position is not in the table stops the sort, as reading the
            // position of its record does.
            if (!a.pipe || !b.pipe) throw VbError::SubscriptOutOfRange();
            const std::string_view text(block);
            return SortKeys()
                .Text(*a.pipe, *b.pipe)
                .Text(text.substr(a.position, a.positionSize),
                      text.substr(b.position, b.positionSize))
                .Text(text.substr(a.position + a.positionSize, a.numberSize),
                      text.substr(b.position + b.positionSize, b.numberSize))
                .After();
        },
        kPipeLines, "An error was encountered in the Instrument Sort Function.");
}

void InstrumentNumberSort() {
    SortInstruments(
        [](const Instrument& a, const Instrument& b) {
            const int32_t pa = HolderOf(a).Number;
            const int32_t pb = HolderOf(b).Number;
            if (pa != pb) return pa > pb;
            const int byLocation = CompareSortText(a.Position, b.Position);
            if (byLocation != 0) return byLocation > 0;
            // The aligned texts are made only when the earlier keys tie.
            return CompareSortText(AlignedUnitNumber(a.Number), AlignedUnitNumber(b.Number)) > 0;
        },
        kPipeLines, "An error was encountered in the Instrument Number Sort Function.");
}

void DimmerSort() {
    SortInstruments(
        [](const Instrument& a, const Instrument& b) {
            return SortKeys()
                .Number(a.DimmerNumber(1), b.DimmerNumber(1))
                .Text(a.CircuitNumber(1), b.CircuitNumber(1))
                .Text(a.Number, b.Number)
                .After();
        },
        {"The attributes of either an instrument or dimmer are no longer valid.",
         "You should also try viewing the Instrument Schedule and proceeding",
         "an instrument type description or a dimmer # as this will point"},
        "An error was encountered in the Dimmer Sort Function.");
}

void ColourScrollerSort() {
    SortInstruments(
        [](const Instrument& a, const Instrument& b) {
            return SortKeys()
                .Number(a.UnitAssign, b.UnitAssign)
                .Number(a.DMXAssign, b.DMXAssign)
                .After();
        },
        kChannelLines, "An error was encountered in the Colour Scroller Sort Function.");
}

void DMXAccessorySort() {
    SortInstruments(
        [](const Instrument& a, const Instrument& b) {
            return SortKeys()
                .Text(HolderOf(a).Name, HolderOf(b).Name)
                .Text(a.Number, b.Number)
                .After();
        },
        {"The attributes of either an instrument or the accessory channel are no longer valid.",
         "You should also try viewing the Channel Schedule and proceeding",
         "an instrument type description or a Unit # as this will point"},
        "An error was encountered in the DMX Accessory Sort Function.");
}

void MovingLightSort() {
    SortInstruments(
        [](const Instrument& a, const Instrument& b) {
            return SortKeys()
                .Number(a.HolderNumber, b.HolderNumber)
                .Number(a.DMXAssign, b.DMXAssign)
                .After();
        },
        kChannelLines, "An error was encountered in the Moving Light Sort Function.");
}

void AlongPositionSort(int16_t mode) {
    const bool alongX = mode == 1;
    const bool reversed = (alongX ? RENUMBERRL : RENUMBERBT) != 0;
    ShellSortRecords(Instruments, SortCount(Instruments),
                     [&](const Instrument& a, const Instrument& b) {
                         const int byName = CompareSortText(HolderOf(a).Name, HolderOf(b).Name);
                         if (byName != 0) return reversed ? byName < 0 : byName > 0;
                         // Along X the larger X comes first unless reversed;
                         // along Y the smaller Y comes first unless reversed.
                         const float va = alongX ? a.X : a.Y;
                         const float vb = alongX ? b.X : b.Y;
                         if (va == vb) return false;
                         const bool descending = alongX != reversed;
                         return descending ? va < vb : va > vb;
                     });
}
