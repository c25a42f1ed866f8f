#pragma once
// Reading the sub-records of one record (the label places of an instrument, the drawing slots of
// a symbol) through one reader of the record's section, instead of a reader per sub-record: the
// keys follow one another in the file, so each is found after the one before.
//
// The steps are those of TransferSubRecord when it reads, with failed steps counted into the
// caller's pass.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/fieldkeys.h"
#include "model/keyreadplan.h"
#include "platform/keyedstore/keyedreader.h"

namespace subrecords {

// Runs read(inner) with a pass of its own for sub-record `slot` under `prefix`, its failed steps
// counted into the caller's pass.
template <class Read>
void WithSubRecordPass(const KeyPass& pass, std::string_view prefix, int32_t slot, Read&& read) {
    KeyPass inner = pass;
    inner.prefix = prefix;
    inner.subSlot = slot;
    inner.failedSteps = 0;
    read(inner);
    pass.failedSteps += inner.failedSteps;
}

// Reads one sub-record whose keys are `prefix` (the pass's own prefix included) followed by each
// key of the table.
template <class S>
void ReadSubRecord(S& sub, std::string_view section, std::string_view prefix,
                   std::span<const FieldKey<S>> keys, const KeyPass& pass, int32_t slot,
                   keyedstore::RecordReader& reader) {
    WithSubRecordPass(pass, prefix, slot, [&](const KeyPass& inner) {
        fieldkeys_detail::ReadRecordWith(sub, section, keys, inner, reader);
    });
}

// The same through the sub-record's read plan, whose prefix its keys have.
template <class S>
void ReadSubRecord(S& sub, std::string_view section, const KeyReadPlan<S>& plan,
                   const KeyPass& pass, int32_t slot, keyedstore::RecordReader& reader) {
    WithSubRecordPass(pass, plan.Prefix(), slot,
                      [&](const KeyPass& inner) { plan.ReadWith(sub, section, inner, reader); });
}

// The prefix of sub-record `slot`: the pass's prefix, the stem and the slot number.
inline void SlotPrefix(std::string& out, const KeyPass& pass, std::string_view stem, int slot) {
    out.assign(pass.prefix);
    AppendSlotKeyName(out, stem, slot);
}

}  // namespace subrecords
