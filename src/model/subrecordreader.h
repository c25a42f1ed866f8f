#pragma once
// Reading the sub-records of one record (the label places of an instrument, the drawing slots of
// a symbol) through one reader of the record's section, instead of a reader and a prefixed name
// per sub-record: the keys follow one another in the file, so each is found after the one
// before, and the key names are put together in one reused buffer.
//
// The steps are those of TransferSubRecord when it reads: every key in table order, a custom
// step with the pass under the sub-record's prefix, OnlyIf and ReadIf as the record reader
// applies them, and failed steps counted into the caller's pass. Tables with slot keys or keys
// that carry the record number are read by TransferSubRecord itself.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/fieldkeys.h"
#include "platform/keyedstore/keyedreader.h"

namespace subrecords {

// True when every key of a sub-record's table can be read by ReadSubRecord.
template <class S>
bool ReadsThroughOneReader(std::span<const FieldKey<S>> keys) {
    return std::all_of(keys.begin(), keys.end(), [](const FieldKey<S>& k) {
        return k.custom || (!k.numbered && k.slots == 0);
    });
}

// Reads one sub-record whose keys are `prefix` (the pass's own prefix included) followed by each
// key of the table. `name` is a buffer the caller keeps for its sub-records.
template <class S>
void ReadSubRecord(S& sub, std::string_view section, std::string_view prefix,
                   std::span<const FieldKey<S>> keys, const KeyPass& pass, int32_t slot,
                   keyedstore::RecordReader& reader, std::string& name) {
    KeyPass inner = pass;
    inner.prefix = prefix;
    inner.subSlot = slot;
    inner.failedSteps = 0;
    name.assign(prefix);
    for (const FieldKey<S>& k : keys) {
        if (k.custom) {
            RunKeyStep(inner, [&] { k.custom(sub, section, inner); });
            continue;
        }
        if (k.onlyIf && !k.onlyIf(sub)) continue;
        if (k.readIf && !k.readIf(inner.version)) {
            fieldkeys_detail::NotAsked(k, sub, 0, inner);
            continue;
        }
        name.resize(prefix.size());
        name.append(k.key);
        fieldkeys_detail::ReadStep(k, sub, section, name, 0, inner, reader);
    }
    pass.failedSteps += inner.failedSteps;
}

// The prefix of sub-record `slot`: the pass's prefix, the stem and the slot number.
inline void SlotPrefix(std::string& out, const KeyPass& pass, std::string_view stem, int slot) {
    out.assign(pass.prefix);
    AppendSlotKeyName(out, stem, slot);
}

}  // namespace subrecords
