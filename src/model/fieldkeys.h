#pragma once
// Declared file keys of a record type.
//
// Every record that a keyed file (design, fixture library, symbol library)
// carries declares its keys once, next to the record, as a table of
// FieldKey<R> in write order. TransferRecord() runs that table in either
// direction through the shared keyed-store record, so a key's name, type,
// "stored when" rule, read fix-up and version rules are written down once
// and both directions follow them.
//
//   inline const FieldKey<Instrument> kInstrumentKeys[] = {
//       Key<Instrument>("Number", Text<&Instrument::Number>(), StoreWhen::Always, ReadFix::Trim),
//       Key<Instrument>("Flag", Int16<&Instrument::Flag>(), StoreWhen::Always),
//       SlotKey<Instrument>("Purpose", SlotText<&Instrument::Purpose>(), StoreWhen::NotBlank)
//           .ReadSlots([](double v) { return v >= 9.015 ? 12 : 6; }),
//       Custom<Instrument>(&TransferLegacyGels),
//   };
//
// Keys with slots are the stem, the slot number in decimal digits and an
// optional suffix: Purpose1 .. Purpose12, Attribute3X.
//
// A record that holds an array of sub-records whose keys run slot by slot
// (Attribute1Flag, Attribute1X, Attribute1Y, Attribute2Flag, ...) declares
// the sub-record's own table and runs it from a Custom step with
// TransferSubRecord(), which puts the slot's key prefix in front of each key.
//
// Every key (every slot of a slot key) is one step: a VbError raised while a
// step runs (a value that does not fit its 16-bit field, a text that is no
// number) skips that step only, leaves its field as it was and is counted in
// KeyPass::failedSteps; the record goes on with the next key.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/vberror.h"
#include "platform/keyedstore/keyedstore.h"

// Direction of a file pass, as the file routines pass it.
enum : int16_t { kFileRead = 0, kFileWrite = 1 };

enum class ValueKind : uint8_t { Text, Integer, Single };

// When the writer stores a key.
enum class StoreWhen : uint8_t {
    Always,
    NotZero,        // number not 0
    Positive,       // number greater than 0 (for integers: at least 1)
    NotEmpty,       // text not empty (untrimmed)
    NotBlank,       // text not empty once trimmed of blanks
    NotBlankNorZero,// text not blank and not "0"
    Never,          // read only (a key of older files)
};

// What the reader does to a value it found.
enum class ReadFix : uint8_t {
    None,
    Trim,           // texts trimmed of leading and trailing blanks
    NonZeroIsTrue,  // any non-zero integer reads as -1
};

// One file pass: direction and the version of the file being read
// (the program's own version when writing).
struct KeyPass {
    int16_t direction = kFileRead;
    double version = 0.0;
    // Table index of the record in hand (0 when the record is not a table row).
    int32_t item = 0;
    // Put in front of every key (the slot prefix of a sub-record, "Attribute3").
    std::string_view keyPrefix{};
    // Slot number of the sub-record in hand (set by TransferSubRecord).
    int32_t subSlot = 0;
    // Steps skipped because they raised an error, in this pass.
    mutable int32_t failedSteps = 0;
    bool Reading() const { return direction == kFileRead; }
    bool Writing() const { return direction != kFileRead; }
};

// What reading did with one key (one slot).
enum class KeyRead : uint8_t {
    Found,     // the key was in the file and its value was stored
    Missing,   // the key was asked for and not found
    NotAsked,  // the file's version does not hold the key (ReadIf)
    Failed,    // storing the value raised an error: the field is unchanged
};

// Reads or writes one value through the shared record. Returns true when the
// value was found (reading) or stored (writing).
bool TransferText(const KeyPass& pass, std::string_view section, std::string_view key,
                  std::string& value);
bool TransferInt(const KeyPass& pass, std::string_view section, std::string_view key,
                 int32_t& value);
bool TransferSingle(const KeyPass& pass, std::string_view section, std::string_view key,
                    float& value);
// A 16-bit field read from a 32-bit stored value: out of range raises error 6.
int16_t ToInt16Checked(int32_t v);

// How a key reaches its field: get and set as the key's value kind.
template <class R>
struct FieldAccess {
    ValueKind kind = ValueKind::Integer;
    int32_t (*getInt)(const R&, int slot) = nullptr;
    void (*setInt)(R&, int slot, int32_t) = nullptr;
    float (*getSingle)(const R&, int slot) = nullptr;
    void (*setSingle)(R&, int slot, float) = nullptr;
    const std::string& (*getText)(const R&, int slot) = nullptr;
    void (*setText)(R&, int slot, std::string) = nullptr;
};

template <auto M>
struct MemberTraits;
template <class R, class T, T R::*M>
struct MemberTraits<M> {
    using Record = R;
    using Type = T;
};

// Scalar fields.
template <auto M>
constexpr FieldAccess<typename MemberTraits<M>::Record> Int16() {
    using R = typename MemberTraits<M>::Record;
    FieldAccess<R> a;
    a.kind = ValueKind::Integer;
    a.getInt = [](const R& r, int) -> int32_t { return r.*M; };
    a.setInt = [](R& r, int, int32_t v) { r.*M = ToInt16Checked(v); };
    return a;
}
template <auto M>
constexpr FieldAccess<typename MemberTraits<M>::Record> Int32() {
    using R = typename MemberTraits<M>::Record;
    FieldAccess<R> a;
    a.kind = ValueKind::Integer;
    a.getInt = [](const R& r, int) -> int32_t { return static_cast<int32_t>(r.*M); };
    a.setInt = [](R& r, int, int32_t v) {
        r.*M = static_cast<typename MemberTraits<M>::Type>(v);
    };
    return a;
}
template <auto M>
constexpr FieldAccess<typename MemberTraits<M>::Record> Single() {
    using R = typename MemberTraits<M>::Record;
    FieldAccess<R> a;
    a.kind = ValueKind::Single;
    a.getSingle = [](const R& r, int) -> float { return r.*M; };
    a.setSingle = [](R& r, int, float v) { r.*M = v; };
    return a;
}
template <auto M>
constexpr FieldAccess<typename MemberTraits<M>::Record> Text() {
    using R = typename MemberTraits<M>::Record;
    FieldAccess<R> a;
    a.kind = ValueKind::Text;
    a.getText = [](const R& r, int) -> const std::string& { return r.*M; };
    a.setText = [](R& r, int, std::string v) { r.*M = std::move(v); };
    return a;
}

// One element of an array field as a scalar key (the single "Purpose" key of
// older files that goes into slot 1).
template <auto M, int K>
constexpr FieldAccess<typename MemberTraits<M>::Record> ElementInt16() {
    using R = typename MemberTraits<M>::Record;
    FieldAccess<R> a;
    a.kind = ValueKind::Integer;
    a.getInt = [](const R& r, int) -> int32_t { return (r.*M)(K); };
    a.setInt = [](R& r, int, int32_t v) { (r.*M)(K) = ToInt16Checked(v); };
    return a;
}
template <auto M, int K>
constexpr FieldAccess<typename MemberTraits<M>::Record> ElementText() {
    using R = typename MemberTraits<M>::Record;
    FieldAccess<R> a;
    a.kind = ValueKind::Text;
    a.getText = [](const R& r, int) -> const std::string& { return (r.*M)(K); };
    a.setText = [](R& r, int, std::string v) { (r.*M)(K) = std::move(v); };
    return a;
}

// Array fields (FixedArray or anything indexable with operator()(slot)).
template <auto M>
constexpr FieldAccess<typename MemberTraits<M>::Record> SlotInt16() {
    using R = typename MemberTraits<M>::Record;
    FieldAccess<R> a;
    a.kind = ValueKind::Integer;
    a.getInt = [](const R& r, int k) -> int32_t { return (r.*M)(k); };
    a.setInt = [](R& r, int k, int32_t v) { (r.*M)(k) = ToInt16Checked(v); };
    return a;
}
template <auto M>
constexpr FieldAccess<typename MemberTraits<M>::Record> SlotInt32() {
    using R = typename MemberTraits<M>::Record;
    FieldAccess<R> a;
    a.kind = ValueKind::Integer;
    a.getInt = [](const R& r, int k) -> int32_t { return static_cast<int32_t>((r.*M)(k)); };
    a.setInt = [](R& r, int k, int32_t v) { (r.*M)(k) = v; };
    return a;
}
template <auto M>
constexpr FieldAccess<typename MemberTraits<M>::Record> SlotSingle() {
    using R = typename MemberTraits<M>::Record;
    FieldAccess<R> a;
    a.kind = ValueKind::Single;
    a.getSingle = [](const R& r, int k) -> float { return (r.*M)(k); };
    a.setSingle = [](R& r, int k, float v) { (r.*M)(k) = v; };
    return a;
}
template <auto M>
constexpr FieldAccess<typename MemberTraits<M>::Record> SlotText() {
    using R = typename MemberTraits<M>::Record;
    FieldAccess<R> a;
    a.kind = ValueKind::Text;
    a.getText = [](const R& r, int k) -> const std::string& { return (r.*M)(k); };
    a.setText = [](R& r, int k, std::string v) { (r.*M)(k) = std::move(v); };
    return a;
}

// One declared key (or a custom step) of a record's key table.
template <class R>
struct FieldKey {
    std::string_view key;          // the key, or the stem of a slot key
    FieldAccess<R> access{};
    StoreWhen when = StoreWhen::Always;
    ReadFix fix = ReadFix::None;
    int16_t slots = 0;             // 0: one key; n: slots 1..n
    std::string_view suffix{};     // after the slot number (Attribute3"X")
    // Reading: the key is read only when this says so for the file's version.
    bool (*readIf)(double version) = nullptr;
    // Reading: how many slots the file's version holds (default: all).
    int (*readSlots)(double version) = nullptr;
    // Reading: called for a key that is missing or not read for the version
    // (a field keeps its value otherwise; a value found but refused by its
    // field, KeyRead::Failed, does not call it).
    void (*whenMissing)(R& rec, int slot, const KeyPass& pass) = nullptr;
    // Reading: called after every read of the key (every slot), whatever the
    // outcome, after whenMissing (fix-ups such as "a layer of 0 becomes 10").
    void (*afterRead)(R& rec, int slot, const KeyPass& pass, KeyRead outcome) = nullptr;
    // Writing: texts are written trimmed of blanks (the test of `when` looks
    // at the text as it is held).
    bool writeTrimmed = false;
    // A step written as code (version ladders, keys shared between fields).
    void (*custom)(R& rec, std::string_view section, const KeyPass& pass) = nullptr;

    constexpr FieldKey ReadIf(bool (*f)(double)) const {
        FieldKey k = *this;
        k.readIf = f;
        return k;
    }
    constexpr FieldKey ReadSlots(int (*f)(double)) const {
        FieldKey k = *this;
        k.readSlots = f;
        return k;
    }
    constexpr FieldKey WhenMissing(void (*f)(R&, int, const KeyPass&)) const {
        FieldKey k = *this;
        k.whenMissing = f;
        return k;
    }
    constexpr FieldKey AfterRead(void (*f)(R&, int, const KeyPass&, KeyRead)) const {
        FieldKey k = *this;
        k.afterRead = f;
        return k;
    }
    constexpr FieldKey WriteTrimmed() const {
        FieldKey k = *this;
        k.writeTrimmed = true;
        return k;
    }
};

template <class R>
constexpr FieldKey<R> Key(std::string_view key, FieldAccess<R> access,
                          StoreWhen when = StoreWhen::Always, ReadFix fix = ReadFix::None) {
    FieldKey<R> k;
    k.key = key;
    k.access = access;
    k.when = when;
    k.fix = fix;
    return k;
}
template <class R>
constexpr FieldKey<R> SlotKey(std::string_view stem, int16_t slots, FieldAccess<R> access,
                              StoreWhen when = StoreWhen::Always, ReadFix fix = ReadFix::None,
                              std::string_view suffix = {}) {
    FieldKey<R> k = Key<R>(stem, access, when, fix);
    k.slots = slots;
    k.suffix = suffix;
    return k;
}
template <class R>
constexpr FieldKey<R> Custom(void (*f)(R&, std::string_view, const KeyPass&)) {
    FieldKey<R> k;
    k.custom = f;
    return k;
}

// The key name of a slot: stem + slot + suffix.
std::string SlotKeyName(std::string_view stem, int slot, std::string_view suffix = {});
// True when a text is empty once trimmed of blanks (spaces and tabs).
bool IsBlankText(std::string_view s);
// The text trimmed of leading and trailing spaces (VB Trim).
std::string TrimSpaces(std::string_view s);
// The key as stored: the pass's key prefix, then the key.
std::string PrefixedKey(const KeyPass& pass, std::string_view key);

// Runs one step of a Custom key step: a VbError skips the step and is
// counted in pass.failedSteps. Returns false when the step failed.
template <class F>
bool RunKeyStep(const KeyPass& pass, F&& step) {
    try {
        step();
        return true;
    } catch (const VbError&) {
        ++pass.failedSteps;
        return false;
    }
}

namespace fieldkeys_detail {

template <class R>
bool ShouldStore(const FieldKey<R>& k, const R& rec, int slot) {
    const FieldAccess<R>& a = k.access;
    switch (k.when) {
        case StoreWhen::Always: return true;
        case StoreWhen::Never: return false;
        case StoreWhen::NotZero:
            return a.kind == ValueKind::Single ? a.getSingle(rec, slot) != 0.0f
                                               : a.getInt(rec, slot) != 0;
        case StoreWhen::Positive:
            return a.kind == ValueKind::Single ? a.getSingle(rec, slot) > 0.0f
                                               : a.getInt(rec, slot) > 0;
        case StoreWhen::NotEmpty: return !a.getText(rec, slot).empty();
        case StoreWhen::NotBlank: return !IsBlankText(a.getText(rec, slot));
        case StoreWhen::NotBlankNorZero: {
            const std::string& t = a.getText(rec, slot);
            return !IsBlankText(t) && TrimSpaces(t) != "0";
        }
    }
    return true;
}

// Writes or reads one key (one slot). Reading returns what happened.
template <class R>
KeyRead TransferOne(const FieldKey<R>& k, R& rec, std::string_view section, std::string_view key,
                    int slot, const KeyPass& pass) {
    const FieldAccess<R>& a = k.access;
    if (pass.Writing()) {
        if (!ShouldStore(k, rec, slot)) return KeyRead::Missing;
        switch (a.kind) {
            case ValueKind::Text: {
                std::string v = k.writeTrimmed ? TrimSpaces(a.getText(rec, slot))
                                               : a.getText(rec, slot);
                TransferText(pass, section, key, v);
                break;
            }
            case ValueKind::Integer: {
                int32_t v = a.getInt(rec, slot);
                TransferInt(pass, section, key, v);
                break;
            }
            case ValueKind::Single: {
                float v = a.getSingle(rec, slot);
                TransferSingle(pass, section, key, v);
                break;
            }
        }
        return KeyRead::Found;
    }
    bool found = false;
    switch (a.kind) {
        case ValueKind::Text: {
            std::string v;
            found = TransferText(pass, section, key, v);
            if (found) a.setText(rec, slot, k.fix == ReadFix::Trim ? TrimSpaces(v) : std::move(v));
            break;
        }
        case ValueKind::Integer: {
            int32_t v = 0;
            found = TransferInt(pass, section, key, v);
            if (found) a.setInt(rec, slot, (k.fix == ReadFix::NonZeroIsTrue && v != 0) ? -1 : v);
            break;
        }
        case ValueKind::Single: {
            float v = 0.0f;
            found = TransferSingle(pass, section, key, v);
            if (found) a.setSingle(rec, slot, v);
            break;
        }
    }
    return found ? KeyRead::Found : KeyRead::Missing;
}

// One key (one slot) as a step of its own: an error skips it.
template <class R>
void TransferStep(const FieldKey<R>& k, R& rec, std::string_view section, std::string_view key,
                  int slot, const KeyPass& pass) {
    KeyRead outcome = KeyRead::Missing;
    if (!RunKeyStep(pass, [&] { outcome = TransferOne(k, rec, section, key, slot, pass); }))
        outcome = KeyRead::Failed;
    if (pass.Writing()) return;
    if (outcome == KeyRead::Missing && k.whenMissing)
        RunKeyStep(pass, [&] { k.whenMissing(rec, slot, pass); });
    if (k.afterRead) RunKeyStep(pass, [&] { k.afterRead(rec, slot, pass, outcome); });
}

}  // namespace fieldkeys_detail

// Runs a record's key table in the pass's direction, under one section.
// Returns the number of steps that failed in this call.
template <class R>
int32_t TransferRecord(R& rec, std::string_view section, std::span<const FieldKey<R>> keys,
                       const KeyPass& pass) {
    using namespace fieldkeys_detail;
    const int32_t failedBefore = pass.failedSteps;
    for (const FieldKey<R>& k : keys) {
        if (k.custom) {
            RunKeyStep(pass, [&] { k.custom(rec, section, pass); });
            continue;
        }
        if (pass.Reading()) {
            if (k.readIf && !k.readIf(pass.version)) {
                for (int s = (k.slots ? 1 : 0); s <= k.slots; ++s) {
                    if (k.whenMissing) RunKeyStep(pass, [&] { k.whenMissing(rec, s, pass); });
                    if (k.afterRead)
                        RunKeyStep(pass, [&] { k.afterRead(rec, s, pass, KeyRead::NotAsked); });
                }
                continue;
            }
        } else if (k.when == StoreWhen::Never) {
            continue;
        }
        if (k.slots == 0) {
            TransferStep(k, rec, section, PrefixedKey(pass, k.key), 0, pass);
            continue;
        }
        int last = k.slots;
        if (pass.Reading() && k.readSlots) last = std::min<int>(last, k.readSlots(pass.version));
        for (int s = 1; s <= last; ++s)
            TransferStep(k, rec, section, PrefixedKey(pass, SlotKeyName(k.key, s, k.suffix)), s,
                         pass);
    }
    return pass.failedSteps - failedBefore;
}

template <class R, size_t N>
int32_t TransferRecord(R& rec, std::string_view section, const FieldKey<R> (&keys)[N],
                       const KeyPass& pass) {
    return TransferRecord(rec, section, std::span<const FieldKey<R>>(keys, N), pass);
}

// Runs a sub-record's key table with its keys prefixed (for a Custom step):
// TransferSubRecord(unit.Labels(3), section, "Attribute3", kAttributeLabelKeys, pass)
// handles Attribute3Flag, Attribute3X, Attribute3Y.
template <class S>
int32_t TransferSubRecord(S& sub, std::string_view section, std::string_view prefix,
                          std::span<const FieldKey<S>> keys, const KeyPass& pass,
                          int32_t slot = 0) {
    KeyPass inner = pass;
    std::string full = PrefixedKey(pass, prefix);
    inner.keyPrefix = full;
    inner.subSlot = slot;
    inner.failedSteps = 0;
    const int32_t failed = TransferRecord(sub, section, keys, inner);
    pass.failedSteps += failed;
    return failed;
}
template <class S, size_t N>
int32_t TransferSubRecord(S& sub, std::string_view section, std::string_view prefix,
                          const FieldKey<S> (&keys)[N], const KeyPass& pass, int32_t slot = 0) {
    return TransferSubRecord(sub, section, prefix, std::span<const FieldKey<S>>(keys, N), pass,
                             slot);
}
