// The INSTRUMENTS section of the design file: every placed instrument with
// its DMX accessory patches.
#include "model/keyreadplan.h"
#include "model/plot_tables.h"
#include "storage/itemgeometry.h"
#include "storage/keptitems.h"
#include "storage/plotsections.h"
#include "storage/sections_items_common.h"

namespace {

// Writes an instrument that lies beyond the drawings in use as deleted, as
// the file keeps it, without deleting it from the open design.
void WriteAsDeleted(Instrument& unit, std::string_view section, const KeyPass& pass) {
    struct Restore {
        Instrument& unit;
        int16_t flag;
        ~Restore() { unit.Flag = flag; }
    } restore{unit, unit.Flag};
    unit.Flag = -1;
    TransferRecord(unit, section, kInstrumentKeys, pass);
}

}  // namespace

void PlotFileIO_Instruments(const KeyPass& pass) {
    if (pass.Writing()) {
        const int32_t drawings = items_io::DrawingsInUse();
        const int32_t last = Instruments.IsCreated() ? Instruments.UBound() : 0;
        items_io::WriteCount(pass, "INSTRUMENTS", "MAXINSTRUMENTS", CountLiveRecords(Instruments));
        int32_t n = 0;
        for (int32_t i = 1; i <= last; ++i) {
            Instrument& unit = Instruments(i);
            if (unit.Flag != 0) continue;
            ++n;
            StatusItem = n;
            const std::string section = items_io::ItemSection("INSTRUMENT", n);
            const KeyPass itemPass = items_io::ItemPass(pass, i, n);
            if (unit.Page > drawings)
                WriteAsDeleted(unit, section, itemPass);
            else
                TransferRecord(unit, section, kInstrumentKeys, itemPass);
        }
    } else {
        int32_t count = 0;
        const KeyReadPlan<Instrument> plan(kInstrumentKeys, pass);
        const auto read = [&](Instrument& unit, int32_t i, int32_t n) {
            StatusItem = n;
            plan.Read(unit, items_io::ItemSectionName("INSTRUMENT", n),
                      items_io::ItemPass(pass, i, n));
            LeaveOutItemOutsideTheDrawing(unit, "instrument", n);
        };
        if (items_io::ReadCount(pass, "INSTRUMENTS", "MAXINSTRUMENTS", "instruments", true,
                                count) == items_io::CountRead::Found) {
            // A table made anew: every instrument is live, so section i goes into record i, read
            // as soon as the record is made fresh (an instrument holds some kilobytes).
            KeepBeforeChange(Instruments, &KeptItemTables::instruments, ItemTableChange::MadeAnew);
            Instruments.ReDimFilled(0, count, [&](Instrument& unit, int32_t i) {
                if (i > 0) read(unit, i, i);
            });
        } else {
            // Without a count the sections are read into the live instruments
            // already in the table, in table order.
            KeepBeforeChange(Instruments, &KeptItemTables::instruments, ItemTableChange::ReadInto);
            const int32_t last = Instruments.IsCreated() ? Instruments.UBound() : 0;
            int32_t n = 0;
            for (int32_t i = 1; i <= last; ++i) {
                Instrument& unit = Instruments(i);
                if (unit.Flag != 0) continue;
                ++n;
                read(unit, i, n);
            }
        }
    }
    // Opened or saved, the design starts with no beam switched off by a
    // black-out view: a black-out that is on forgets what to switch back.
    BlackoutMarks.ReDim(0, Instruments.IsCreated() ? Instruments.UBound() : 0);
}

void PlotFileIO_DmxAccessories(int32_t item, const std::string& accessory, std::string_view section,
                               const KeyPass& pass) {
    RunKeyStep(pass, [&] {
        instrument_keys::AccessoryPatches(Instruments(item), accessory, section, pass);
    });
}
