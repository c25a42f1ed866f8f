// The DMX accessory schedule and the moving fixture schedule on the list frame. Both order an
// index over the instruments, so the design keeps its own order.
#include <vector>

#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sort_instruments.h"
#include "model/sort_shell.h"
#include "platform/strings/resourcestrings.h"
#include "reports/listrun.h"
#include "reports/schedulecells.h"

namespace {

constexpr float kDmxReserveTwips = 1050;

// Lets the table sort, which reaches records by call syntax, move plain integers while the
// instruments themselves stay where they are.
struct InstrumentIndex {
    std::vector<int32_t> items;
    int32_t& operator()(int64_t i) { return items[static_cast<size_t>(i)]; }
};

// The instruments in the order `after` gives, as indexes; deleted ones included.
template <class After>
std::vector<int32_t> OrderedInstruments(After after) {
    InstrumentIndex index;
    // Slot 0 is filled even when there are no instruments, so the erase below has an element to
    // remove. With three instruments the list is 0, 1, 2, 3 before the sort and three indexes on
    // return.
    const int32_t n = Instruments.UBound() < 0 ? 0 : Instruments.UBound();
    for (int32_t i = 0; i <= n; ++i) index.items.push_back(i);
    ShellSortRecords(index, n,
                     [&](int32_t a, int32_t b) { return after(Instruments(a), Instruments(b)); });
    index.items.erase(index.items.begin());
    return index.items;
}

std::string PositionNameOf(const Instrument& unit) {
    const LightingPosition* position = PositionOf(unit);
    return position ? position->Name : std::string();
}

}  // namespace

// Bus "2" gives "2." and bus "1" or a blank gives nothing. Bus 1 is tested by value but the prefix
// keeps the text as entered, so a bus with no number in it, such as "A", gives "A.".
std::string AccessoryBusPrefix(const std::string& bus) {
    if (vb::Val(bus) == 1) return {};
    return vb::Trim(bus).empty() ? std::string() : bus + ".";
}

std::vector<int32_t> DmxAccessoryOrder() {
    return OrderedInstruments([](const Instrument& a, const Instrument& b) {
        // An instrument on no position compares as a blank name. The number decides only between
        // instruments whose positions compare equal.
        if (const int byPosition = CompareSortText(PositionNameOf(a), PositionNameOf(b)))
            return byPosition > 0;
        return CompareNumberTexts(vb::Trim(a.Number), vb::Trim(b.Number)) > 0;
    });
}

std::vector<int32_t> MovingFixtureOrder() {
    // The automated bus of a fixture is the universe of its first circuit; buses and addresses
    // order as numbers (bus 2 before bus 10).
    return OrderedInstruments([](const Instrument& a, const Instrument& b) {
        // Fixtures of one holder stay together; the bus orders them within the holder, and the
        // start address within the bus.
        if (a.HolderNumber != b.HolderNumber) return a.HolderNumber > b.HolderNumber;
        if (const int byBus = CompareBusTexts(a.DMXUniverse(1), b.DMXUniverse(1))) return byBus > 0;
        return a.DMXAssign > b.DMXAssign;
    });
}

void PrintDmxAccessorySchedule(ReportCanvas& canvas) {
    ListRun run(canvas, 12, GetResourceText(3079));
    run.SetContinuation(ListRun::Continuation::DmxAccessory);
    run.Open();
    for (int32_t i : DmxAccessoryOrder()) {
        const Instrument& unit = Instruments(i);
        // The order still holds deleted instruments, so they are dropped here.
        if (unit.Flag != 0) continue;
        for (int slot = 1; slot <= 15; ++slot) {
            // Each selected slot makes its own row, so one instrument can give up to fifteen,
            // which repeat its position, number and note.
            if (!AccessorySlotSelected(unit.Accessory, slot)) continue;
            const DmxAccessoryPatch& patch = unit.AccessoryPatches(slot);
            run.BeforeRow(kDmxReserveTwips);
            run.Field(18, patch.Name, CellKind::Words);
            run.Field(20, vb::Trim(patch.StartChan), CellKind::Value);
            int32_t address = 0;
            const bool number = WholeNumberText(patch.DMXAddr, address);
            // A whole number of zero or less leaves the column blank, while text that is no whole
            // number prints as it stands. Bus "2" with address "45" prints "2.45".
            if (!number || address > 0)
                run.Field(19, AccessoryBusPrefix(patch.Bus) + patch.DMXAddr, CellKind::Value);
            run.Field(8, patch.Circuit, CellKind::Value);
            run.Field(1, PositionNameOf(unit), CellKind::Words);
            run.Field(2, unit.Number, CellKind::Value);
            run.Field(3, patch.Name, CellKind::Words);
            run.Field(15, vb::Trim(patch.Purpose), CellKind::Words);
            run.Field(16, vb::Trim(unit.Note), CellKind::Words);
            run.EndRow();
        }
    }
    run.Close(682);
}

void PrintMovingFixtureSchedule(ReportCanvas& canvas) {
    ListRun run(canvas, 13, GetResourceText(3081));
    run.SetContinuation(ListRun::Continuation::MovingFixture);
    run.Open();
    const std::vector<int32_t> order = MovingFixtureOrder();
    for (int32_t i : order) {
        const Instrument& unit = Instruments(i);
        if (unit.Flag != 0 || unit.Automated == 0) continue;
        const std::string& bus = unit.DMXUniverse(1);
        // The prefix needs both a design with two or more buses and a bus whose value is at least
        // 2, so a bus without a number gives none here, unlike in AccessoryBusPrefix.
        const std::string prefix =
            NumDMXBus >= 2 && !bus.empty() && vb::Val(bus) >= 2 ? bus + "." : std::string();
        const FixtureType* type = FixtureTypeOf(unit);
        run.BeforeRow(kDmxReserveTwips);
        run.Field(1, vb::Left(PositionNameOf(unit), 16), CellKind::Words);
        run.Field(2, unit.Number, CellKind::Value);
        run.Field(3, type ? vb::Left(vb::Trim(type->Model), 17) : std::string(), CellKind::Words);
        run.Field(10, unit.ChannelNumber(1), CellKind::Value);
        run.Field(19,
                  prefix + (unit.DMXAssign > 0 ? std::to_string(unit.DMXAssign) : std::string()),
                  CellKind::Value);
        // The last address the fixture takes: start 101 with 24 channels ends at 124.
        if (type && type->NumDMXCh >= 1)
            run.Field(20, std::to_string(static_cast<int16_t>(unit.DMXAssign + type->NumDMXCh - 1)),
                      CellKind::Value);
        run.Field(8, unit.CircuitNumber(1), CellKind::Value);
        run.Field(15, vb::Trim(unit.Purpose(1)), CellKind::Words);
        run.Field(16, vb::Trim(unit.Note), CellKind::Words);
        run.EndRow();
    }
    run.Close(682);
}
