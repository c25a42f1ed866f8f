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
// Records numbered inside one section (drawings, layers, page sizes, saved
// views) write '#' where the key carries the record number, which the pass
// gives: "DRAWING#NAME" is DRAWING3NAME for drawing 3, "MeasX#" is MeasX3.
// Settings kept as globals of their own names use Global*() accessors over an
// empty group type and TransferGlobals().
//
// Every key (every slot of a slot key) is one step: a VbError raised while a
// step runs (a value that does not fit its 16-bit field, a text that is no
// number) skips that step only, leaves its field as it was and is counted in
// KeyPass::failedSteps; the record goes on with the next key.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/vberror.h"
#include "platform/keyedstore/keyedreader.h"
#include "platform/keyedstore/keyedstore.h"

// Direction of a file pass, as the file routines pass it.
enum : int16_t { kFileRead = 0, kFileWrite = 1 };

enum class ValueKind : uint8_t { Text, Integer, Single };

// When the writer stores a key.
enum class StoreWhen : uint8_t {
    Always,
    NotZero,          // number not 0
    Positive,         // number greater than 0 (for integers: at least 1)
    NotEmpty,         // text not empty (untrimmed)
    NotBlank,         // text not empty once trimmed of blanks
    NotBlankNorZero,  // text not blank and not "0"
    Never,            // read only (a key of older files)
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
    // The version as the file writes it, for the few rules that compare it as text.
    std::string_view versionText{};
    // Table index of the record in hand (0 when the record is not a table row).
    int32_t item = 0;
    // The record number that replaces '#' in a key.
    int32_t number = 0;
    // Put in front of every key (the keys of a sub-record: "Attribute3" + "X",
    // "LINE12" + "StartX").
    std::string_view prefix{};
    // Slot number of the sub-record in hand (set by TransferSubRecord).
    int32_t subSlot = 0;
    // Steps skipped because they raised an error, in this pass.
    mutable int32_t failedSteps = 0;
    // Told of every step that raised an error (the step is skipped). It may
    // throw to end the transfer.
    void (*onKeyError)(const VbError& error, std::string_view section, std::string_view key,
                       void* context) = nullptr;
    void* errorContext = nullptr;
    // While a record is read key by key, the reader of its section, standing after the last
    // key read: a custom step reads its keys through it (SectionReader), finding each where
    // the one before ended, without finding the section again.
    mutable keyedstore::RecordReader* reader = nullptr;

    bool Reading() const { return direction == kFileRead; }
    bool Writing() const { return direction != kFileRead; }
    // The key of a pattern: the prefix, then the pattern with '#' replaced by
    // the record number (by nothing when reading a file older than
    // numberedFrom, whose keys carry no number).
    std::string KeyName(std::string_view pattern, double numberedFrom = 0.0) const;
    // The same key appended to out.
    void AppendKeyName(std::string& out, std::string_view pattern, double numberedFrom = 0.0) const;
    // The same pass for the keys of a sub-record under the given prefix
    // (replacing the pass's own prefix).
    KeyPass Under(std::string_view subPrefix) const {
        KeyPass p = *this;
        p.prefix = subPrefix;
        return p;
    }
};

// Lends a section's reader to the custom steps of a pass while they run.
class LentReader {
  public:
    LentReader(const KeyPass& pass, keyedstore::RecordReader& reader)
        : pass_(pass), before_(pass.reader) {
        pass.reader = &reader;
    }
    ~LentReader() { pass_.reader = before_; }
    LentReader(const LentReader&) = delete;
    LentReader& operator=(const LentReader&) = delete;

  private:
    const KeyPass& pass_;
    keyedstore::RecordReader* before_;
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
// A Single rounded to the nearest 32-bit integer, halves to the even
// neighbour; out of range raises error 6.
int32_t RoundSingleToInt32(float v);

// A field of a record that a key's value goes into as it is (a 16-bit field checked for range),
// so that a reader of many records can store it without calling the setter.
enum class FieldStore : uint8_t { None, Int16, Int32, UInt32, Single, Text };
template <class R>
union FieldMember {
    int16_t R::*int16;
    int32_t R::*int32;
    uint32_t R::*uint32;
    float R::*single;
    std::string R::*text;
};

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
    // For a field that keeps a text its own way (a text of fixed length): setText from a view,
    // so that a reader of many records hands the value over without making a string of it.
    void (*setTextView)(R&, int slot, std::string_view) = nullptr;
    // The field the setter sets, where it sets nothing else (None: not known).
    FieldStore store = FieldStore::None;
    FieldMember<R> member{};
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
    if constexpr (std::is_same_v<typename MemberTraits<M>::Type, int16_t>) {
        a.store = FieldStore::Int16;
        a.member.int16 = M;
    }
    return a;
}
template <auto M>
constexpr FieldAccess<typename MemberTraits<M>::Record> Int32() {
    using R = typename MemberTraits<M>::Record;
    FieldAccess<R> a;
    a.kind = ValueKind::Integer;
    a.getInt = [](const R& r, int) -> int32_t { return static_cast<int32_t>(r.*M); };
    a.setInt = [](R& r, int, int32_t v) { r.*M = static_cast<typename MemberTraits<M>::Type>(v); };
    if constexpr (std::is_same_v<typename MemberTraits<M>::Type, int32_t>) {
        a.store = FieldStore::Int32;
        a.member.int32 = M;
    } else if constexpr (std::is_same_v<typename MemberTraits<M>::Type, uint32_t>) {
        a.store = FieldStore::UInt32;
        a.member.uint32 = M;
    }
    return a;
}
template <auto M>
constexpr FieldAccess<typename MemberTraits<M>::Record> Single() {
    using R = typename MemberTraits<M>::Record;
    FieldAccess<R> a;
    a.kind = ValueKind::Single;
    a.getSingle = [](const R& r, int) -> float { return r.*M; };
    a.setSingle = [](R& r, int, float v) { r.*M = v; };
    if constexpr (std::is_same_v<typename MemberTraits<M>::Type, float>) {
        a.store = FieldStore::Single;
        a.member.single = M;
    }
    return a;
}
template <auto M>
constexpr FieldAccess<typename MemberTraits<M>::Record> Text() {
    using R = typename MemberTraits<M>::Record;
    FieldAccess<R> a;
    a.kind = ValueKind::Text;
    a.getText = [](const R& r, int) -> const std::string& { return r.*M; };
    a.setText = [](R& r, int, std::string v) { r.*M = std::move(v); };
    if constexpr (std::is_same_v<typename MemberTraits<M>::Type, std::string>) {
        a.store = FieldStore::Text;
        a.member.text = M;
    } else if constexpr (std::is_assignable_v<typename MemberTraits<M>::Type&, std::string_view>) {
        a.setTextView = [](R& r, int, std::string_view v) { r.*M = v; };
    }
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

// Settings kept as globals of their own names: a key table over an empty
// group type whose accessors read and write the globals.
template <class R, auto* G>
constexpr FieldAccess<R> GlobalInt16() {
    FieldAccess<R> a;
    a.kind = ValueKind::Integer;
    a.getInt = [](const R&, int) -> int32_t { return *G; };
    a.setInt = [](R&, int, int32_t v) { *G = ToInt16Checked(v); };
    return a;
}
template <class R, auto* G>
constexpr FieldAccess<R> GlobalInt32() {
    using T = std::remove_pointer_t<decltype(G)>;
    FieldAccess<R> a;
    a.kind = ValueKind::Integer;
    a.getInt = [](const R&, int) -> int32_t { return static_cast<int32_t>(*G); };
    a.setInt = [](R&, int, int32_t v) { *G = static_cast<T>(v); };
    return a;
}
template <class R, auto* G>
constexpr FieldAccess<R> GlobalSingle() {
    FieldAccess<R> a;
    a.kind = ValueKind::Single;
    a.getSingle = [](const R&, int) -> float { return *G; };
    a.setSingle = [](R&, int, float v) { *G = v; };
    return a;
}
template <class R, auto* G>
constexpr FieldAccess<R> GlobalText() {
    FieldAccess<R> a;
    a.kind = ValueKind::Text;
    a.getText = [](const R&, int) -> const std::string& { return *G; };
    a.setText = [](R&, int, std::string v) { *G = std::move(v); };
    return a;
}
// A Single global stored as a whole number: written rounded to the nearest
// integer (halves to the even neighbour), read back as that number.
template <class R, auto* G>
constexpr FieldAccess<R> GlobalSingleAsInt() {
    FieldAccess<R> a;
    a.kind = ValueKind::Integer;
    a.getInt = [](const R&, int) -> int32_t {
        // 2147483520 to 2147483647 read become 2^31 as a Single, one beyond what the file holds:
        // written back as the largest number it holds, so that the save keeps the key.
        if (*G == 2147483648.0f) return std::numeric_limits<int32_t>::max();
        return RoundSingleToInt32(*G);
    };
    a.setInt = [](R&, int, int32_t v) { *G = static_cast<float>(v); };
    return a;
}

// One declared key (or a custom step) of a record's key table.
template <class R>
struct FieldKey {
    std::string_view key;   // the key, or the stem of a slot key
    bool numbered = false;  // the key holds '#', the record number
    FieldAccess<R> access{};
    StoreWhen when = StoreWhen::Always;
    ReadFix fix = ReadFix::None;
    int16_t slots = 0;  // 0: one key; n: slots firstSlot..n
    int16_t firstSlot = 1;
    std::string_view suffix{};  // after the slot number (Attribute3"X")
    // Files older than this write the key without its record number ('#').
    double numberedFrom = 0.0;
    // Both directions: the key exists only for records this accepts (an
    // element type's own keys).
    bool (*onlyIf)(const R& rec) = nullptr;
    // Writing: a further condition, beside `when`, for storing the key.
    bool (*writeIf)(const R& rec, int slot) = nullptr;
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
    // Writing: an integer key stores the pass's record number when the pass gives one (above 0)
    // in place of the field (items are renumbered 1 to n on every save).
    bool writesNumber = false;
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
    constexpr FieldKey WritesNumber() const {
        FieldKey k = *this;
        k.writesNumber = true;
        return k;
    }
    constexpr FieldKey FirstSlot(int16_t first) const {
        FieldKey k = *this;
        k.firstSlot = first;
        return k;
    }
    constexpr FieldKey NumberedFrom(double version) const {
        FieldKey k = *this;
        k.numberedFrom = version;
        return k;
    }
    constexpr FieldKey OnlyIf(bool (*f)(const R&)) const {
        FieldKey k = *this;
        k.onlyIf = f;
        return k;
    }
    constexpr FieldKey WriteIf(bool (*f)(const R&, int)) const {
        FieldKey k = *this;
        k.writeIf = f;
        return k;
    }
};

template <class R>
constexpr FieldKey<R> Key(std::string_view key, FieldAccess<R> access,
                          StoreWhen when = StoreWhen::Always, ReadFix fix = ReadFix::None) {
    FieldKey<R> k;
    k.key = key;
    k.numbered = key.find('#') != std::string_view::npos;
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
// The same name appended to out.
void AppendSlotKeyName(std::string& out, std::string_view stem, int slot,
                       std::string_view suffix = {});
// True when a text is empty once trimmed of blanks (spaces and tabs).
bool IsBlankText(std::string_view s);
// The text trimmed of leading and trailing spaces (VB Trim).
std::string TrimSpaces(std::string_view s);
// The same trim as a view of the text.
inline std::string_view TrimmedSpaces(std::string_view s) {
    size_t e = s.size();
    while (e > 0 && s[e - 1] == ' ') --e;
    size_t b = 0;
    while (b < e && s[b] == ' ') ++b;
    return s.substr(b, e - b);
}
// The same trim of a text in hand.
inline void TrimSpacesInPlace(std::string& s) {
    size_t e = s.size();
    while (e > 0 && s[e - 1] == ' ') --e;
    size_t b = 0;
    while (b < e && s[b] == ' ') ++b;
    if (e < s.size()) s.resize(e);
    if (b > 0) s.erase(0, b);
}
// The key as stored: the pass's prefix, then the key (with '#' replaced).
inline std::string PrefixedKey(const KeyPass& pass, std::string_view key) {
    return pass.KeyName(key);
}

// Runs one step of a Custom key step: a VbError skips the step and is
// counted in pass.failedSteps. Returns false when the step failed.
template <class F>
bool RunKeyStep(const KeyPass& pass, F&& step, std::string_view section = {},
                std::string_view key = {}) {
    try {
        step();
        return true;
    } catch (const VbError& e) {
        ++pass.failedSteps;
        if (pass.onKeyError)
            pass.onKeyError(e, section, key.empty() ? pass.prefix : key, pass.errorContext);
        return false;
    }
}

// The reader of `section` for a custom step: the pass's own when it reads that section, else
// `own`, made for it.
inline keyedstore::RecordReader& SectionReader(const KeyPass& pass, std::string_view section,
                                               std::optional<keyedstore::RecordReader>& own) {
    if (pass.reader != nullptr && pass.reader->SectionName() == section) return *pass.reader;
    return own.emplace(SharedDataFile(), section);
}

namespace fieldkeys_detail {

template <class R>
bool ShouldStore(const FieldKey<R>& k, const R& rec, int slot) {
    const FieldAccess<R>& a = k.access;
    if (k.writeIf && !k.writeIf(rec, slot)) return false;
    switch (k.when) {
        case StoreWhen::Always:
            return true;
        case StoreWhen::Never:
            return false;
        case StoreWhen::NotZero:
            return a.kind == ValueKind::Single ? a.getSingle(rec, slot) != 0.0f
                                               : a.getInt(rec, slot) != 0;
        case StoreWhen::Positive:
            return a.kind == ValueKind::Single ? a.getSingle(rec, slot) > 0.0f
                                               : a.getInt(rec, slot) > 0;
        case StoreWhen::NotEmpty:
            return !a.getText(rec, slot).empty();
        case StoreWhen::NotBlank:
            return !IsBlankText(a.getText(rec, slot));
        case StoreWhen::NotBlankNorZero: {
            const std::string& t = a.getText(rec, slot);
            return !IsBlankText(t) && TrimSpaces(t) != "0";
        }
    }
    return true;
}

// Reads one key (one slot) straight through the record's reader: a value its field refuses
// (an error) skips the step, as RunKeyStep does.
template <class R>
[[gnu::always_inline]] inline void ReadStep(const FieldKey<R>& k, R& rec, std::string_view section,
                                            std::string_view key, int slot, const KeyPass& pass,
                                            keyedstore::RecordReader& reader) {
    const FieldAccess<R>& a = k.access;
    KeyRead outcome = KeyRead::Missing;
    try {
        switch (a.kind) {
            case ValueKind::Text: {
                std::string v;
                if (reader.GetText(key, v)) {
                    if (k.fix == ReadFix::Trim) TrimSpacesInPlace(v);
                    a.setText(rec, slot, std::move(v));
                    outcome = KeyRead::Found;
                }
                break;
            }
            case ValueKind::Integer: {
                int32_t v = 0;
                if (reader.GetInt(key, v)) {
                    a.setInt(rec, slot, (k.fix == ReadFix::NonZeroIsTrue && v != 0) ? -1 : v);
                    outcome = KeyRead::Found;
                }
                break;
            }
            case ValueKind::Single: {
                float v = 0.0f;
                if (reader.GetSingle(key, v)) {
                    a.setSingle(rec, slot, v);
                    outcome = KeyRead::Found;
                }
                break;
            }
        }
    } catch (const VbError& e) {
        ++pass.failedSteps;
        if (pass.onKeyError)
            pass.onKeyError(e, section, key.empty() ? pass.prefix : key, pass.errorContext);
        outcome = KeyRead::Failed;
    }
    if (outcome == KeyRead::Missing && k.whenMissing)
        RunKeyStep(pass, [&] { k.whenMissing(rec, slot, pass); });
    if (k.afterRead) RunKeyStep(pass, [&] { k.afterRead(rec, slot, pass, outcome); });
}

// A key the file's version does not hold (ReadIf, ReadSlots): its fix-ups run as for a key
// that is missing.
template <class R>
void NotAsked(const FieldKey<R>& k, R& rec, int slot, const KeyPass& pass) {
    if (k.whenMissing) RunKeyStep(pass, [&] { k.whenMissing(rec, slot, pass); });
    if (k.afterRead) RunKeyStep(pass, [&] { k.afterRead(rec, slot, pass, KeyRead::NotAsked); });
}

// Key names put together in a buffer of the reader's own (a long one in a string): the pass's
// prefix and a key, or a stem, a slot number and a suffix.
class KeyNameBuffer {
  public:
    std::string_view Join(std::string_view a, std::string_view b) {
        if (a.size() + b.size() > sizeof buf_) {
            long_.assign(a);
            long_.append(b);
            return long_;
        }
        char* p = Put(buf_, a);
        return {buf_, static_cast<size_t>(Put(p, b) - buf_)};
    }
    std::string_view Slot(std::string_view stem, int slot, std::string_view suffix) {
        if (stem.size() + kDigits + suffix.size() > sizeof buf_) {
            long_.clear();
            AppendSlotKeyName(long_, stem, slot, suffix);
            return long_;
        }
        char* p = Put(buf_, stem);
        p = std::to_chars(p, p + kDigits, slot).ptr;
        return {buf_, static_cast<size_t>(Put(p, suffix) - buf_)};
    }

  private:
    static constexpr size_t kDigits = 11;
    static char* Put(char* p, std::string_view s) {
        if (!s.empty()) std::memcpy(p, s.data(), s.size());
        return p + s.size();
    }
    char buf_[80];
    std::string long_;
};

// The reading pass of TransferRecord: the same steps in the same order, with the keys looked
// up through a reader of the record's section (one reader serves the sub-records of a record
// too) and no step built as a closure.
template <class R>
int32_t ReadRecordWith(R& rec, std::string_view section, std::span<const FieldKey<R>> keys,
                       const KeyPass& pass, keyedstore::RecordReader& reader) {
    const int32_t failedBefore = pass.failedSteps;
    std::string built;
    KeyNameBuffer stemName;
    KeyNameBuffer slotName;
    for (const FieldKey<R>& k : keys) {
        if (k.custom) {
            const LentReader lent(pass, reader);
            RunKeyStep(pass, [&] { k.custom(rec, section, pass); });
            continue;
        }
        if (k.onlyIf && !k.onlyIf(rec)) continue;
        const int first = k.slots ? k.firstSlot : 0;
        if (k.readIf && !k.readIf(pass.version)) {
            for (int s = first; s <= k.slots; ++s) NotAsked(k, rec, s, pass);
            continue;
        }
        std::string_view stem = k.key;
        if (k.numbered) {
            built.clear();
            pass.AppendKeyName(built, k.key, k.numberedFrom);
            stem = built;
        } else if (!pass.prefix.empty()) {
            stem = stemName.Join(pass.prefix, k.key);
        }
        if (k.slots == 0) {
            ReadStep(k, rec, section, stem, 0, pass, reader);
            continue;
        }
        const int last = k.readSlots ? std::min<int>(k.slots, k.readSlots(pass.version)) : k.slots;
        for (int s = first; s <= last; ++s)
            ReadStep(k, rec, section, slotName.Slot(stem, s, k.suffix), s, pass, reader);
        for (int s = std::max(last + 1, first); s <= k.slots; ++s) NotAsked(k, rec, s, pass);
    }
    return pass.failedSteps - failedBefore;
}

template <class R>
int32_t ReadRecord(R& rec, std::string_view section, std::span<const FieldKey<R>> keys,
                   const KeyPass& pass) {
    keyedstore::RecordReader reader(SharedDataFile(), section);
    return ReadRecordWith(rec, section, keys, pass, reader);
}

// Writing: a key's step that raised an error is skipped and counted, as RunKeyStep does.
[[gnu::cold, gnu::noinline]] inline void NoteWriteError(const KeyPass& pass, const VbError& error,
                                                        std::string_view section,
                                                        std::string_view key) {
    ++pass.failedSteps;
    if (pass.onKeyError)
        pass.onKeyError(error, section, key.empty() ? pass.prefix : key, pass.errorContext);
}

// Writing: one key (one slot) as a step of its own, its value stored when its rule says so.
template <class R>
[[gnu::always_inline]] inline void WriteStep(const FieldKey<R>& k, const R& rec,
                                             std::string_view section, std::string_view key,
                                             int slot, const KeyPass& pass,
                                             keyedstore::SectionWriter& writer) {
    const FieldAccess<R>& a = k.access;
    try {
        // A number stored when it is not zero, or above zero, is fetched once for the rule and
        // the write.
        if (!k.writeIf && (k.when == StoreWhen::NotZero || k.when == StoreWhen::Positive)) {
            const bool positive = k.when == StoreWhen::Positive;
            if (a.kind == ValueKind::Integer) {
                const int32_t v = a.getInt(rec, slot);
                if (positive ? v > 0 : v != 0) writer.PutInt(key, v);
                return;
            }
            if (a.kind == ValueKind::Single) {
                const float v = a.getSingle(rec, slot);
                if (positive ? v > 0.0f : v != 0.0f) writer.PutSingle(key, v);
                return;
            }
        }
        if ((k.when != StoreWhen::Always || k.writeIf) && !ShouldStore(k, rec, slot)) return;
        switch (a.kind) {
            case ValueKind::Text:
                if (k.writeTrimmed)
                    writer.PutText(key, TrimSpaces(a.getText(rec, slot)));
                else
                    writer.PutText(key, a.getText(rec, slot));
                break;
            case ValueKind::Integer:
                writer.PutInt(
                    key, k.writesNumber && pass.number > 0 ? pass.number : a.getInt(rec, slot));
                break;
            case ValueKind::Single:
                writer.PutSingle(key, a.getSingle(rec, slot));
                break;
        }
    } catch (const VbError& e) {
        NoteWriteError(pass, e, section, key);
    }
}

// TransferRecord when the pass writes: every key's name is built in place (a slot's in a
// buffer on the stack) and its step runs inline.
template <class R>
int32_t WriteRecord(R& rec, std::string_view section, std::span<const FieldKey<R>> keys,
                    const KeyPass& pass) {
    const int32_t failedBefore = pass.failedSteps;
    std::string built;
    keyedstore::SectionWriter writer(SharedDataFile(), section);
    char slotKey[96];
    for (const FieldKey<R>& k : keys) {
        if (k.custom) {
            RunKeyStep(pass, [&] { k.custom(rec, section, pass); });
            continue;
        }
        if (k.onlyIf && !k.onlyIf(rec)) continue;
        if (k.when == StoreWhen::Never) continue;
        std::string_view stem = k.key;
        if (!pass.prefix.empty() || k.numbered) {
            built.clear();
            pass.AppendKeyName(built, k.key, k.numberedFrom);
            stem = built;
        }
        if (k.slots == 0) {
            WriteStep(k, rec, section, stem, 0, pass, writer);
            continue;
        }
        const bool fits = stem.size() + k.suffix.size() + 11 <= sizeof slotKey;
        if (fits) std::memcpy(slotKey, stem.data(), stem.size());
        for (int s = k.firstSlot; s <= k.slots; ++s) {
            if (!fits) {
                const std::string name = SlotKeyName(stem, s, k.suffix);
                WriteStep(k, rec, section, name, s, pass, writer);
                continue;
            }
            char* p = std::to_chars(slotKey + stem.size(), slotKey + stem.size() + 11, s).ptr;
            if (!k.suffix.empty()) std::memcpy(p, k.suffix.data(), k.suffix.size());
            p += k.suffix.size();
            WriteStep(k, rec, section, std::string_view(slotKey, static_cast<size_t>(p - slotKey)),
                      s, pass, writer);
        }
    }
    return pass.failedSteps - failedBefore;
}

}  // namespace fieldkeys_detail

// Runs a record's key table in the pass's direction, under one section.
// Returns the number of steps that failed in this call.
template <class R>
int32_t TransferRecord(R& rec, std::string_view section, std::span<const FieldKey<R>> keys,
                       const KeyPass& pass) {
    using namespace fieldkeys_detail;
    if (pass.Reading()) return ReadRecord(rec, section, keys, pass);
    return WriteRecord(rec, section, keys, pass);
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
    inner.prefix = full;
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

// Runs a key table whose accessors reach globals (an empty group type).
template <class R, size_t N>
int32_t TransferGlobals(std::string_view section, const FieldKey<R> (&keys)[N],
                        const KeyPass& pass) {
    R group{};
    return TransferRecord(group, section, std::span<const FieldKey<R>>(keys, N), pass);
}

// The values of a record's keyed fields in one text (a Single by its bits, so that every change
// counts; a value that cannot be read shows as "?"): two texts differ when a file would hold the
// record differently. Custom steps are not looked at.
template <class R>
void AppendKeyedValues(std::string& text, const R& rec, std::span<const FieldKey<R>> keys) {
    for (const FieldKey<R>& k : keys) {
        const FieldAccess<R>& a = k.access;
        const int first = k.slots == 0 ? 0 : k.firstSlot;
        const int last = k.slots == 0 ? 0 : k.slots;
        for (int slot = first; slot <= last; ++slot) {
            try {
                if (a.getText) {
                    text += a.getText(rec, slot);
                } else if (a.getSingle) {
                    const float v = a.getSingle(rec, slot);
                    char bytes[sizeof v];
                    std::memcpy(bytes, &v, sizeof v);
                    text.append(bytes, sizeof v);
                } else if (a.getInt) {
                    text += std::to_string(a.getInt(rec, slot));
                }
            } catch (const VbError&) {
                text += '?';
            }
            text += '\n';
        }
    }
}
