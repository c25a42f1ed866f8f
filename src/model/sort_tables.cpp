/*
 * Orders the shared tables by passing ShellSortRecords a comparison built from a SortKeys chain.
 * Sorts that report their own failures run inside Trapped, which owns the index of the pair under
 * comparison and hands it to a function that words the message; SortWithMessage is the short form
 * for a single fixed line. The other sorts call ShellSortRecords directly, so exceptions leave
 * them. Nothing is remembered between calls: the order lives in the table itself and lasts until
 * the next sort of that table.
 */
#include "model/sort_tables.h"

#include <string>
#include <vector>

#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/library_equipment.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/sort_shell.h"

namespace {

// Runs a sort; a failure shows the description and the lines made from the
// index of the pair being compared (1 before the first comparison).
template <class Body, class Lines>
void Trapped(Body&& body, Lines&& lines) {
    // Starting at 1 gives the message a usable record number even when SortCount raises before any
    // pair is compared.
    int32_t pair = 1;
    try {
        body(pair);
    } catch (const std::exception& e) {
        // By the time this runs, ShellSortPlaces has moved the records to the places reached and
        // rethrown, so the table is whole while the box is open. The number in pair is a place in
        // that resulting order, not the place the record had before the sort.
        ReportSortFailure(FailureDescription(e), lines(pair));
    }
}

// A sort whose failure adds nothing but its message line.
template <class Table, class After>
void SortWithMessage(Table& table, After after, const char* message) {
    // SortCount is called inside the body, so a table not yet created or one with more than 32767
    // records is reported in the box too, instead of raising in the caller.
    Trapped([&](int32_t& pair) { ShellSortRecords(table, SortCount(table), after, &pair); },
            [&](int32_t) { return std::vector<std::string>{message}; });
}

std::vector<std::string> PipeFailureLines(const char* message, int32_t pair) {
    // The number names the first record of the pair only; the other stands one gap further on and
    // may be the one at fault. With 10 positions the first gap is 5, so a failure in the first
    // comparison says 1 while records 1 and 6 were being compared.
    return {message,
            "The attributes of a Lighting Position are no longer valid.",
            "Try checking Pipe # " + vb::CStr(pair) + " as it may be either the",
            "source of the problem, or lead to the problem Lighting Position.",
            "You should also try viewing the Instrument Schedule and proceeding",
            "past the first few errors looking for instruments without either",
            "an instrument type description or a location as this may point",
            "more directly to the problem Lighting Position."};
}

bool ByAlias(const GoboPattern& a, const GoboPattern& b) {
    return SortKeys().Text(a.Alias, b.Alias).After();
}
template <class R>
bool ByFlagDescending(const R& a, const R& b) {
    // With descending set, flags -1 and 0 give (a < b) != true, which is false, so the result is 1
    // and the -1 record goes after the 0 record. Equal flags leave the result 0. As the sort is
    // not stable, an alias order made beforehand is not kept within the live records.
    return SortKeys().Number(a.Flag, b.Flag, true).After();
}
bool BySymbolName(const SymbolDefinition& a, const SymbolDefinition& b) {
    // GraphicLibTypeSort and SymbolLibrarySort share this comparison, so both use the same order
    // and differ just in how a failure is handled.
    return SortKeys().Text(a.Manuf, b.Manuf).Text(a.Lib, b.Lib).Text(a.Name, b.Name).After();
}
bool ByCategoryName(const GripEquipmentType& a, const GripEquipmentType& b) {
    // Upper case comes before lower case here, so a category "Zip" precedes "arm"; GripLibrarySort
    // folds the case first and would put "arm" ahead.
    return SortKeys().Text(a.Category, b.Category).Text(a.Name, b.Name).After();
}

}  // namespace

void PatternSort() {
    SortWithMessage(Gobos, ByAlias, "An error was encountered in the Pattern Sort Function.");
}

void PatternSortArray(VbArray<GoboPattern>& gobos) {
    SortWithMessage(gobos, ByAlias, "An error was encountered in the Pattern Sort Array Function.");
}

void PatternSortListArray(VbArray<GoboListEntry>& rows) {
    SortWithMessage(
        rows,
        [](const GoboListEntry& a, const GoboListEntry& b) {
            // The size is compared as text, not as a number: "10" comes before "9".
            return SortKeys().Text(a.GoboText, b.GoboText).Text(a.GoboSize, b.GoboSize).After();
        },
        "An error was encountered in the Pattern Sort List Array Function.");
}

void GoboSortFlag() {
    SortWithMessage(Gobos, ByFlagDescending<GoboPattern>,
                    "An error was encountered in the Gobo Sort Flag Function.");
}

void GelSort() {
    SortWithMessage(
        Gels,
        [](const GelColor& a, const GelColor& b) {
            return SortKeys().Text(a.Alias, b.Alias).After();
        },
        "An error was encountered in the Gel Sort Function.");
}

void GelSortFlag() {
    SortWithMessage(Gels, ByFlagDescending<GelColor>,
                    "An error was encountered in the Gel Sort Flag Function.");
}

void GelLibrarySort() {
    SortWithMessage(
        Gels,
        [](const GelColor& a, const GelColor& b) {
            return SortKeys().Text(a.Manuf, b.Manuf).Text(a.Alias, b.Alias).After();
        },
        "An error was encountered in the GEL Library Sort Function.");
}

void LampLibrarySort() {
    Trapped(
        [](int32_t& pair) {
            ShellSortRecords(
                Lamps, SortCount(Lamps),
                [](const LampType& a, const LampType& b) {
                    // Flag and Code sit in one chain because two sorts in a row would not combine:
                    // the second could disturb the order of the first. A deleted lamp "A" (-1)
                    // against a live lamp "B" (0) is settled by Flag, and the codes are not looked
                    // at.
                    return SortKeys().Number(a.Flag, b.Flag, true).Text(a.Code, b.Code).After();
                },
                &pair);
        },
        [](int32_t pair) {
            return std::vector<std::string>{
                "An error was encountered in the Lamp Library Sort Function.",
                "The attributes of a Lamp Library entry is no longer valid.",
                "Try checking Lamp # " + vb::CStr(pair) + " as it may be the problem."};
        });
}

void SymbolTypeSort() {
    SortWithMessage(
        FixtureTypes,
        [](const FixtureType& a, const FixtureType& b) {
            return SortKeys()
                .Text(a.Type, b.Type)
                .Text(a.TypeMod, b.TypeMod)
                .Text(a.Manuf, b.Manuf)
                .Text(a.Model, b.Model)
                .After();
        },
        "An error was encountered in the INSTSORT.SymbolTypeSort Function.");
}

void SymbolIndexSort() {
    SortWithMessage(
        FixtureTypes,
        [](const FixtureType& a, const FixtureType& b) {
            // The result is fully determined only where the SortIndex values differ; types sharing
            // a value may end up in either order. The index has to be set before another sort
            // moves the records if this one is to bring them back.
            return SortKeys().Number(a.SortIndex, b.SortIndex).After();
        },
        "An error was encountered in the INSTSORT.SymbolIndexSort Function.");
}

void SymbolFlagSort() {
    SortWithMessage(FixtureTypes, ByFlagDescending<FixtureType>,
                    "An error was encountered in the INSTSORT.SymbolFlagSort Function.");
}

void GraphicLibTypeSort() {
    SortWithMessage(SymbolLibrary, BySymbolName,
                    "An error was encountered in the INSTSORT.GraphicLibTypeSort Function.");
}

void SymbolLibrarySort() {
    ShellSortRecords(SymbolLibrary, SortCount(SymbolLibrary), BySymbolName);
}

void SortSymbolLineType(int32_t& symbol) {
    Trapped(
        [&](int32_t& pair) {
            // The look-up stays inside the trapped body so that a symbol number outside the
            // library ends in the message box.
            auto& slots = SymbolLibrary(symbol).Lines;
            ShellSortRecords(
                slots, kSymbolPrimitiveSlots,
                [](const SymbolPrimitive& a, const SymbolPrimitive& b) {
                    // Layer 0 comes ahead of layers 1 to 7 here, whereas SortSymbolRecordLines
                    // puts it behind them. Closed is descending here and ascending there, and
                    // Simplified is not a key, so the two orders are not interchangeable.
                    return SortKeys()
                        .Number(a.Flag, b.Flag)
                        .Number(a.Layer, b.Layer)
                        .Number(a.Type, b.Type, true)
                        .Number(a.DrawID, b.DrawID)
                        .Number(a.Closed, b.Closed, true)
                        .After();
                },
                &pair);
        },
        [](int32_t) {
            return std::vector<std::string>{
                "An error was encountered in the INSTSORT.SortSymbolLineTypeError Function."};
        });
}

void SortSymbolRecordLines(SymbolDefinition& record) {
    // Layer 0 ("Default") sorts after the named layers 1 to 7.
    constexpr int16_t kDefaultLayerKey = 30000;
    for (SymbolPrimitive& slot : record.Lines)
        if (slot.Layer == 0) slot.Layer = kDefaultLayerKey;
    // The full slot count is sorted, free slots included; with Flag ascending, negative flags come
    // ahead of the slots whose Flag is 0.
    ShellSortRecords(record.Lines, kSymbolPrimitiveSlots,
                     [](const SymbolPrimitive& a, const SymbolPrimitive& b) {
                         return SortKeys()
                             .Number(a.Flag, b.Flag)
                             .Number(a.Layer, b.Layer)
                             .Number(a.Simplified, b.Simplified, true)
                             .Number(a.Type, b.Type, true)
                             .Number(a.DrawID, b.DrawID)
                             .Number(a.Closed, b.Closed)
                             .After();
                     });
    for (SymbolPrimitive& slot : record.Lines)
        if (slot.Layer == kDefaultLayerKey) slot.Layer = 0;
}

void SortPipeNumber() {
    Trapped(
        [](int32_t& pair) {
            // Instruments refer to positions by record index in HolderNumber, which this sort
            // leaves as it is. Once positions have moved, the same HolderNumber reads a different
            // position until the caller renumbers it.
            ShellSortRecords(
                LightingPositions, SortCount(LightingPositions),
                [](const LightingPosition& a, const LightingPosition& b) {
                    return SortKeys().Number(a.Number, b.Number).After();
                },
                &pair);
        },
        [](int32_t pair) {
            return PipeFailureLines("An error was encountered in the Sort Pipe Number Function.",
                                    pair);
        });
}

void PipeDeletedSort() {
    Trapped(
        [](int32_t& pair) {
            // Positions change places here as well, so the HolderNumber references need the same
            // care as after SortPipeNumber.
            ShellSortRecords(LightingPositions, SortCount(LightingPositions),
                             ByFlagDescending<LightingPosition>, &pair);
        },
        [](int32_t pair) {
            return PipeFailureLines("An error was encountered in the Pipe Deleted Sort Function.",
                                    pair);
        });
}

void GripItemSort() {
    ShellSortRecords(GripItems, SortCount(GripItems), [](const GripItem& a, const GripItem& b) {
        return SortKeys()
            .Number(a.Type, b.Type)
            .Text(a.Category, b.Category)
            .Text(a.Name, b.Name)
            .After();
    });
}

void GripLibrarySort() {
    ShellSortRecords(GripTypes, SortCount(GripTypes),
                     [](const GripEquipmentType& a, const GripEquipmentType& b) {
                         // The lowered texts are temporaries that last until the end of the return
                         // expression. Text compares its views at once and keeps just the result,
                         // so no view outlives them. "Clamp" and "clamp" tie, and the next key
                         // decides.
                         return SortKeys()
                             .Text(vb::LCase(a.Category), vb::LCase(b.Category))
                             .Text(vb::LCase(a.Name), vb::LCase(b.Name))
                             .After();
                     });
}

void StandLibrarySort() {
    ShellSortRecords(StandTypes, SortCount(StandTypes), ByCategoryName);
}

void MountingLibrarySort() {
    ShellSortRecords(MountTypes, SortCount(MountTypes), ByCategoryName);
}

void DollyLibrarySort() {
    ShellSortRecords(DollyTypes, SortCount(DollyTypes), ByCategoryName);
}
