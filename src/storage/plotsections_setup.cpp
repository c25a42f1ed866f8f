// The component inventory, dimmer, channel and cue sections of a design file.
#include <span>
#include <string>

#include "model/components_inventory.h"
#include "model/plot_tables.h"
#include "storage/filepass.h"
#include "storage/plotsections.h"

namespace {

// One component table: its count of live records under "Number", then each
// live record under the item name and its new number 1, 2, ... Reading
// without a count (a file older than the component inventory) leaves the
// table as it was.
template <class R>
void TransferComponentTable(VbArray<R>& table, std::string_view countSection,
                            std::string_view itemName, std::span<const FieldKey<R>> keys,
                            const KeyPass& pass, bool showProgress, std::string_view what) {
    int32_t last = 0;
    const std::string countKey = pass.KeyName("Number");
    if (pass.Writing()) {
        int32_t count = CountLiveRecords(table);
        TransferInt(pass, countSection, countKey, count);
        last = table.IsCreated() ? table.UBound() : 0;
    } else {
        int32_t count = 0;
        if (!TransferInt(pass, countSection, countKey, count)) return;
        count = CheckedFileCount(count, kMaxTableRecords, true, what);
        if (count < 0) return;
        table.ReDim(0, count);
        last = count;
    }
    int32_t n = 0;
    for (int32_t i = 1; i <= last; ++i) {
        if (table(i).Flag != 0) continue;
        ++n;
        if (showProgress) StatusItem = n;
        KeyPass item = pass;
        item.item = i;
        item.number = n;
        const std::string section = std::string(itemName) + std::to_string(n);
        RunKeyStep(pass, [&] { TransferRecord(table(i), section, keys, item); });
    }
}

// The row count of the dimmer or channel table as a file gives it: missing
// is 0; a count outside 0 to 4096 or beyond what the file holds is noted as
// damage and read as 0.
int32_t PatchRowCount(PatchTable which, int32_t stored, bool found, std::string_view what) {
    if (!found) return 0;
    if (stored > kMaxPatchRows) {
        try {
            CheckedPatchRowCount(which, stored);
        } catch (const VbError& error) {
            NoteFileDamage(error.Description());
        }
        return 0;
    }
    const int32_t count = CheckedFileCount(stored, kMaxPatchRows, true, what);
    return count < 0 ? 0 : count;
}

// Rows 1 to count of the table, each in its own section: rowSection and the row's number.
template <class R>
void TransferNumberedRows(VbArray<R>& table, int32_t count, std::string_view rowSection,
                          std::span<const FieldKey<R>> keys, const KeyPass& pass) {
    for (int32_t i = 1; i <= count; ++i) {
        StatusItem = i;
        KeyPass row = pass;
        row.item = i;
        row.number = i;
        const std::string section = std::string(rowSection) + std::to_string(i);
        RunKeyStep(pass, [&] { TransferRecord(table(i), section, keys, row); });
    }
}

// Dimmer or channel rows: every row 1 to the upper bound under its own number.
template <class R>
void TransferPatchTable(VbArray<R>& table, PatchTable which, std::string_view countSection,
                        std::string_view countKeyName, std::string_view rowSection,
                        std::span<const FieldKey<R>> keys, const KeyPass& pass,
                        std::string_view what) {
    const std::string countKey = pass.KeyName(countKeyName);
    int32_t count = 0;
    if (pass.Writing()) {
        if (!RunKeyStep(pass, [&] {
                count = ToInt16Checked(table.IsCreated() ? table.UBound() : 0);
                TransferInt(pass, countSection, countKey, count);
            }))
            return;
    } else {
        const bool found = TransferInt(pass, countSection, countKey, count);
        count = PatchRowCount(which, count, found, what);
        table.ReDim(0, count);
    }
    TransferNumberedRows(table, count, rowSection, keys, pass);
}

}  // namespace

void PlotFileIO_Components(const KeyPass& pass) {
    TransferComponentTable(ComponentTypes, "ComponentTypes", "ComponentType", kComponentTypeKeys,
                           pass, true, "component types");
    TransferComponentTable(Components, "Components", "Component", kComponentKeys, pass, false,
                           "components");
    TransferComponentTable(ComponentReferences, "ComponentReferences", "ComponentReference",
                           kComponentReferenceKeys, pass, false, "component references");
}

void PlotFileIO_Dimmers(const KeyPass& pass) {
    TransferPatchTable(Dimmers, PatchTable::Dimmers, "DIMMERARRAY", "NumberOfDimmers",
                       "DIMMERARRAY", std::span<const FieldKey<Dimmer>>(kDimmerKeys), pass,
                       "dimmers");
}

void PlotFileIO_Channels(const KeyPass& pass) {
    TransferPatchTable(Channels, PatchTable::Channels, "CHANNELARRAY", "Number", "CHANNELARRAY",
                       std::span<const FieldKey<Channel>>(kChannelKeys), pass, "channels");
}

void PlotFileIO_Cues(const KeyPass& pass) {
    KeyedStoreValues().DataRecord.IntValue = 0;
    KeyedStoreValues().DataRecord.SingleValue = 0.0f;
    KeyedStoreValues().DataRecord.Text.clear();
    const std::string countKey = pass.KeyName("Number");
    int32_t count = 0;
    if (pass.Writing()) {
        count = CueList.IsCreated() ? CueList.UBound() : 0;
        TransferInt(pass, "CUES", countKey, count);
    } else {
        // Every cue is read anew, the live output state in element 0 too;
        // a file without cues leaves an empty list. An empty cue writes no
        // key, so only the record limit bounds the count.
        if (TransferInt(pass, "CUES", countKey, count))
            count = CheckedFileCount(count, kMaxTableRecords, false, "cues");
        if (count < 0) count = 0;
        CueList.ReDim(0, count);
    }
    TransferNumberedRows(CueList, count, "CUE", std::span<const FieldKey<Cue>>(kCueKeys), pass);
}
