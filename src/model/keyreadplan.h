#pragma once
// A key table read for the many records of a table section through a plan made once.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <deque>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/vberror.h"
#include "model/fieldkeys.h"
#include "platform/keyedstore/keyedreader.h"
#include "platform/keyedstore/keyedstore.h"

// The reading of one key table for the many records of a table section, worked out once:
// which keys and slots the file's version holds (ReadIf and ReadSlots are asked when the plan
// is made: they look at the version only), each key's name with the pass's prefix and slot
// number, and what each key does with its value, as a compact list of steps. Reading a record
// then runs only the look-ups, the fields' setters (a store, for a field that takes the value as
// it is) and the fix-ups: the same steps in the same order, with the same outcome and failed
// steps, as TransferRecord reading the record with a pass of the same prefix and version. A pass of
// another version or prefix, or a writing pass, goes through TransferRecord. The key table must
// outlive the plan.
template <class R>
class KeyReadPlan {
  public:
    KeyReadPlan(std::span<const FieldKey<R>> keys, const KeyPass& pass);
    template <size_t N>
    KeyReadPlan(const FieldKey<R> (&keys)[N], const KeyPass& pass)
        : KeyReadPlan(std::span<const FieldKey<R>>(keys, N), pass) {}

    // Reads one record from its section; returns the number of steps that failed.
    int32_t Read(R& rec, std::string_view section, const KeyPass& pass) const;
    // The same on a thread other than the window's, through a reader of a ConcurrentRead, for a
    // record whose steps look at nothing but the record and the pass: true when the record was
    // read whole, as Read would read it, with no step failing. False, with the record part read,
    // where a step would do more: a custom step, a step that fails (whose error Read tells), a
    // look-up the reader cannot answer, a pass that Read would hand to TransferRecord. The
    // record is then read again on the window thread.
    bool ReadConcurrently(R& rec, std::string_view section, const KeyPass& pass,
                          keyedstore::ConcurrentRecordReader& reader) const;
    // The same through a reader of the section that other records' keys share (a sub-record
    // among its record's keys): every key is looked up, from where the reader stands.
    int32_t ReadWith(R& rec, std::string_view section, const KeyPass& pass,
                     keyedstore::RecordReader& reader) const;
    const std::string& Prefix() const { return prefix_; }

  private:
    enum class Op : uint8_t { Custom, OnlyIf, NotAsked, Text, TrimText, Int, TrueInt, Single };
    union Setter {
        void (*text)(R&, int, std::string);
        void (*textView)(R&, int, std::string_view);  // a field that takes a view (setTextView)
        void (*integer)(R&, int, int32_t);
        void (*single)(R&, int, float);
    };
    struct Step {
        Op op = Op::Custom;
        bool numbered = false;  // the name holds the record number: made for each record
        int16_t slot = 0;
        uint32_t skip = 0;  // OnlyIf: the steps of the key, skipped when the record has no such key
        uint32_t nameAt = 0;  // the name in names_
        uint32_t nameSize = 0;
        Setter set{};
        bool byView = false;                  // set.textView, not set.text
        FieldStore store = FieldStore::None;  // where the setter only stores in the field
        FieldMember<R> member{};
        void (*whenMissing)(R&, int, const KeyPass&) = nullptr;
        void (*afterRead)(R&, int, const KeyPass&, KeyRead) = nullptr;
        const FieldKey<R>* key = nullptr;
    };

    // What the last record read from a section of one shape gave: a section of the same shape
    // (the same keys in the same order) holds each key at the same place and misses the same
    // keys, so its record is read without looking a key up.
    // A step as a section of the shape has it run: a key the section misses whose step has
    // no fix-up is left out.
    struct Act {
        uint32_t step;
        // Of the step's key (with a name of its own) in the section, or -1; for a custom step,
        // the place after the last key found before it, where its own keys are looked for.
        int32_t place;
        uint32_t skip;  // a guard: the act after the steps it guards
        Op op;
        bool plain;  // a value step with a name of its own: run without the look-up machinery
        // A plain step whose key the section holds and that stores in its field, with no
        // fix-up after reading: a value of the field's own kind is stored straight from the
        // entry (a fix-up for a missing key never runs for a value found).
        FieldStore store = FieldStore::None;
        FieldMember<R> member{};
    };
    struct Layout {
        uint32_t shape = 0;
        uint64_t fileCount = 0;  // the store's, whose file gave the shape
        std::vector<Act> acts;
    };
    static constexpr size_t kLayouts = 32;
    using Entry = keyedstore::detail::Entry;

    // A step ReadConcurrently leaves to the window thread.
    struct NotAlone {};

    // Read through a reader of the section (a RecordReader, or a ConcurrentRecordReader).
    template <class Reader>
    int32_t ReadFrom(R& rec, std::string_view section, const KeyPass& pass, Reader& reader) const;
    template <class Reader>
    const Layout* Match(const Reader& reader) const;
    template <class Reader>
    static bool StoreStraight(const Act& act, R& rec, const Reader& reader);
    static bool StoreInt(FieldStore store, const FieldMember<R>& member, R& rec, int32_t v);
    template <class Reader>
    void Learn(const Reader& reader) const;
    template <class Reader, class FindEntry>
    bool Run(Op op, const Step& s, R& rec, std::string_view section, const KeyPass& pass,
             Reader& reader, std::string& built, FindEntry&& find) const;
    template <class Reader>
    KeyRead ReadValue(Op op, const Step& s, R& rec, std::string_view section, const KeyPass& pass,
                      const Reader& reader, const Entry* found) const;
    void FixUps(const Step& s, R& rec, const KeyPass& pass, KeyRead outcome) const;
    void Add(const FieldKey<R>& k, Op op, int slot, size_t nameAt = 0);
    std::string_view Name(std::string& built, const Step& s, const KeyPass& pass) const;
    static std::string_view NumberedName(std::string& out, const Step& s, const KeyPass& pass);
    // One key (one slot), as TransferRecord reads it.
    template <class Reader>
    KeyRead ReadText(const Step& s, R& rec, std::string_view section, std::string_view name,
                     const KeyPass& pass, const Reader& reader, const Entry* found) const;
    template <class Reader>
    KeyRead ReadInt(const Step& s, R& rec, std::string_view section, std::string_view name,
                    const KeyPass& pass, const Reader& reader, const Entry* found) const;
    template <class Reader>
    KeyRead ReadSingle(const Step& s, R& rec, std::string_view section, std::string_view name,
                       const KeyPass& pass, const Reader& reader, const Entry* found) const;
    static KeyRead Refused(const VbError& e, std::string_view section, std::string_view name,
                           const KeyPass& pass);

    std::span<const FieldKey<R>> keys_;
    double version_;
    std::string prefix_;
    std::string names_;  // the names of the steps, one after another
    std::vector<Step> steps_;
    mutable std::array<Layout, kLayouts> layouts_;
    mutable size_t layoutsKnown_ = 0;
    mutable size_t nextLayout_ = 0;
    mutable std::vector<int32_t> places_;  // the places of the record being read, while learnt
};

template <class R>
KeyReadPlan<R>::KeyReadPlan(std::span<const FieldKey<R>> keys, const KeyPass& pass)
    : keys_(keys), version_(pass.version), prefix_(pass.prefix) {
    for (const FieldKey<R>& k : keys) {
        if (k.custom) {
            Add(k, Op::Custom, 0);
            continue;
        }
        const size_t guard = steps_.size();
        if (k.onlyIf) Add(k, Op::OnlyIf, 0);
        const int first = k.slots ? k.firstSlot : 0;
        Op op = Op::Single;
        if (k.access.kind == ValueKind::Text)
            op = k.fix == ReadFix::Trim ? Op::TrimText : Op::Text;
        else if (k.access.kind == ValueKind::Integer)
            op = k.fix == ReadFix::NonZeroIsTrue ? Op::TrueInt : Op::Int;
        if (k.readIf && !k.readIf(version_)) {
            for (int slot = first; slot <= k.slots; ++slot) Add(k, Op::NotAsked, slot);
        } else if (k.slots == 0) {
            const size_t at = names_.size();
            if (!k.numbered) names_.append(prefix_).append(k.key);
            Add(k, op, 0, at);
        } else {
            const int last = k.readSlots ? std::min<int>(k.slots, k.readSlots(version_)) : k.slots;
            for (int slot = first; slot <= last; ++slot) {
                const size_t at = names_.size();
                if (!k.numbered) {
                    char digits[12];
                    names_.append(prefix_).append(k.key);
                    names_.append(digits, std::to_chars(digits, digits + sizeof digits, slot).ptr);
                    names_.append(k.suffix);
                }
                Add(k, op, slot, at);
            }
            for (int slot = std::max(last + 1, first); slot <= k.slots; ++slot)
                Add(k, Op::NotAsked, slot);
        }
        if (k.onlyIf) steps_[guard].skip = static_cast<uint32_t>(steps_.size() - guard - 1);
    }
}

template <class R>
void KeyReadPlan<R>::Add(const FieldKey<R>& k, Op op, int slot, size_t nameAt) {
    // A key the version does not hold and that has no fix-up does nothing.
    if (op == Op::NotAsked && !k.whenMissing && !k.afterRead) return;
    Step s;
    s.op = op;
    s.key = &k;
    s.slot = static_cast<int16_t>(slot);
    s.numbered = k.numbered;
    s.nameAt = static_cast<uint32_t>(nameAt);
    s.nameSize = static_cast<uint32_t>(names_.size() - nameAt);
    s.whenMissing = k.whenMissing;
    s.afterRead = k.afterRead;
    if (op != Op::NotAsked && k.slots == 0) {
        s.store = k.access.store;
        s.member = k.access.member;
    }
    switch (op) {
        case Op::Text:
        case Op::TrimText:
            s.byView = k.access.setTextView != nullptr;
            if (s.byView)
                s.set.textView = k.access.setTextView;
            else
                s.set.text = k.access.setText;
            break;
        case Op::Int:
        case Op::TrueInt:
            s.set.integer = k.access.setInt;
            break;
        case Op::Single:
            s.set.single = k.access.setSingle;
            break;
        default:
            break;
    }
    steps_.push_back(s);
}

template <class R>
std::string_view KeyReadPlan<R>::NumberedName(std::string& out, const Step& s,
                                              const KeyPass& pass) {
    out.clear();
    pass.AppendKeyName(out, s.key->key, s.key->numberedFrom);
    if (s.key->slots == 0) return out;
    char digits[12];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, int{s.slot}).ptr);
    out.append(s.key->suffix);
    return out;
}

template <class R>
int32_t KeyReadPlan<R>::Read(R& rec, std::string_view section, const KeyPass& pass) const {
    if (!pass.Reading() || pass.version != version_ || pass.prefix != prefix_)
        return TransferRecord(rec, section, keys_, pass);
    keyedstore::RecordReader reader(SharedDataFile(), section);
    return ReadFrom(rec, section, pass, reader);
}

template <class R>
bool KeyReadPlan<R>::ReadConcurrently(R& rec, std::string_view section, const KeyPass& pass,
                                      keyedstore::ConcurrentRecordReader& reader) const {
    if (!pass.Reading() || pass.version != version_ || pass.prefix != prefix_) return false;
    KeyPass alone = pass;
    alone.onKeyError = [](const VbError&, std::string_view, std::string_view, void*) {
        throw NotAlone{};
    };
    alone.errorContext = nullptr;
    alone.reader = nullptr;
    try {
        ReadFrom(rec, section, alone, reader);
        return true;
    } catch (const NotAlone&) {
        return false;
    } catch (const keyedstore::UnansweredLookUp&) {
        return false;
    }
}

template <class R>
template <class Reader>
int32_t KeyReadPlan<R>::ReadFrom(R& rec, std::string_view section, const KeyPass& pass,
                                 Reader& reader) const {
    const int32_t failedBefore = pass.failedSteps;
    // A section of a shape read before is read by the places learnt then; any other is read
    // by look-ups, and the places of its shape are learnt.
    const bool shaped = reader.KeysInOrder() >= 0 && reader.Shape() != 0;
    const Layout* layout = shaped ? Match(reader) : nullptr;
    const bool learning = shaped && layout == nullptr;
    if (learning) places_.assign(steps_.size(), -1);
    std::string built;
    const Step* const begin = steps_.data();
    const Step* from = begin;
    if (layout != nullptr) {
        // The walk over the acts keeps to two pointers, so that they stay in registers across
        // the calls that read the values.
        const Act* const acts = layout->acts.data();
        const Act* const last = acts + layout->acts.size();
        const Act* next = acts;
        for (; next != last; ++next) {
            const Act& act = *next;
            if (act.store != FieldStore::None && StoreStraight(act, rec, reader)) continue;
            if (act.plain) {
                const Step& s = begin[act.step];
                const Entry* found =
                    act.place < 0 ? nullptr : reader.At(static_cast<uint32_t>(act.place));
                FixUps(s, rec, pass, ReadValue(act.op, s, rec, section, pass, reader, found));
                if (reader.Current()) continue;
                from = begin + act.step + 1;
                break;
            }
            auto find = [&](const Step& s, std::string_view name) -> const Entry* {
                if (s.numbered) return reader.Lookup(name);
                return act.place < 0 ? nullptr : reader.At(static_cast<uint32_t>(act.place));
            };
            if (act.op == Op::Custom && act.place >= 0)
                reader.ExpectAt(static_cast<uint32_t>(act.place));
            const bool passed =
                Run(act.op, steps_[act.step], rec, section, pass, reader, built, find);
            // A step that opened another file: the steps after it look their keys up there.
            if (!reader.Current()) {
                from = begin + act.step + 1 + (passed ? 0 : steps_[act.step].skip);
                break;
            }
            if (!passed) next = acts + act.skip - 1;
        }
        if (next == last) return pass.failedSteps - failedBefore;
    }
    const Step* const end = begin + steps_.size();
    for (const Step* s = from; s != end; ++s) {
        auto find = [&](const Step& step, std::string_view name) {
            const Entry* e = reader.Lookup(name);
            if (learning && e != nullptr && !step.numbered)
                places_[static_cast<size_t>(&step - begin)] =
                    static_cast<int32_t>(reader.PlaceFound());
            return e;
        };
        if (!Run(s->op, *s, rec, section, pass, reader, built, find)) s += s->skip;
    }
    // A step that opened another file leaves nothing to learn.
    if (learning && reader.Current()) Learn(reader);
    return pass.failedSteps - failedBefore;
}

template <class R>
int32_t KeyReadPlan<R>::ReadWith(R& rec, std::string_view section, const KeyPass& pass,
                                 keyedstore::RecordReader& reader) const {
    if (!pass.Reading() || pass.version != version_ || pass.prefix != prefix_)
        return fieldkeys_detail::ReadRecordWith(rec, section, keys_, pass, reader);
    const int32_t failedBefore = pass.failedSteps;
    std::string built;
    auto find = [&](const Step&, std::string_view name) { return reader.Lookup(name); };
    for (const Step *s = steps_.data(), *end = s + steps_.size(); s != end; ++s)
        if (!Run(s->op, *s, rec, section, pass, reader, built, find)) s += s->skip;
    return pass.failedSteps - failedBefore;
}

// The read plans of numbered sub-records (the prefix, a stem and the slot number: "Attribute3"),
// made for the version and prefix of the pass that asks and kept while they stay the same. The
// key table and the stem must outlive them.
template <class S>
class SubRecordPlans {
  public:
    SubRecordPlans(std::span<const FieldKey<S>> keys, std::string_view stem)
        : keys_(keys), stem_(stem) {}

    // The plan of the slot (1 and up), made when first asked for; it stays while the version
    // and the prefix do.
    const KeyReadPlan<S>& For(const KeyPass& pass, int slot) {
        if (pass.version != version_ || pass.prefix != prefix_) {
            plans_.clear();
            version_ = pass.version;
            prefix_.assign(pass.prefix);
        }
        if (plans_.size() < static_cast<size_t>(slot)) {
            KeyPass inner = pass;
            std::string prefix;
            for (int k = static_cast<int>(plans_.size()) + 1; k <= slot; ++k) {
                prefix.assign(prefix_);
                AppendSlotKeyName(prefix, stem_, k);
                inner.prefix = prefix;
                plans_.emplace_back(keys_, inner);
            }
        }
        return plans_[static_cast<size_t>(slot - 1)];
    }

  private:
    std::span<const FieldKey<S>> keys_;
    std::string_view stem_;
    double version_ = -1;
    std::string prefix_;
    std::deque<KeyReadPlan<S>> plans_;  // a deque: a plan stays where it is as more are made
};

// The known layout of the section's shape; nullptr when none is.
template <class R>
template <class Reader>
auto KeyReadPlan<R>::Match(const Reader& reader) const -> const Layout* {
    for (size_t i = 0; i < layoutsKnown_; ++i) {
        const Layout& l = layouts_[i];
        if (l.shape == reader.Shape() && l.fileCount == reader.FileCount()) return &l;
    }
    return nullptr;
}

// Keeps the places just found for the section's shape, in place of the layout known longest.
template <class R>
template <class Reader>
void KeyReadPlan<R>::Learn(const Reader& reader) const {
    Layout& l = layouts_[nextLayout_];
    nextLayout_ = (nextLayout_ + 1) % kLayouts;
    layoutsKnown_ = std::max(layoutsKnown_, nextLayout_ == 0 ? kLayouts : nextLayout_);
    l.shape = reader.Shape();
    l.fileCount = reader.FileCount();
    l.acts.clear();
    int32_t after = -1;  // the place after the last key found
    for (size_t i = 0; i < steps_.size(); ++i) {
        const Step& s = steps_[i];
        if (s.op == Op::Custom) {
            l.acts.push_back({static_cast<uint32_t>(i), after, 0, s.op, false});
            continue;
        }
        if (places_[i] >= 0) after = places_[i] + 1;
        const bool lookup = s.op == Op::Text || s.op == Op::TrimText || s.op == Op::Int ||
                            s.op == Op::TrueInt || s.op == Op::Single;
        if (lookup && !s.numbered && places_[i] < 0 && s.whenMissing == nullptr &&
            s.afterRead == nullptr)
            continue;
        const bool plain = lookup && !s.numbered;
        Act act{static_cast<uint32_t>(i), places_[i], 0, s.op, plain};
        if (plain && places_[i] >= 0 && s.afterRead == nullptr) {
            act.store = s.store;
            act.member = s.member;
        }
        l.acts.push_back(act);
    }
    // A guard that fails passes over the acts of the steps it guards.
    for (Act& act : l.acts) {
        if (act.op != Op::OnlyIf) continue;
        const uint32_t after = act.step + steps_[act.step].skip;
        act.skip =
            static_cast<uint32_t>(std::find_if(l.acts.begin(), l.acts.end(),
                                               [&](const Act& b) { return b.step > after; }) -
                                  l.acts.begin());
    }
}

// Stores the value of a straight act's entry in its field when the entry holds a value of the
// field's own kind (and in its range): the outcome of ReadValue for it, found, with no fix-up
// to run. False, with nothing done, for any other value: ReadValue then reads it.
template <class R>
template <class Reader>
[[gnu::always_inline]] inline bool KeyReadPlan<R>::StoreStraight(const Act& act, R& rec,
                                                                 const Reader& reader) {
    const Entry& e = *reader.At(static_cast<uint32_t>(act.place));
    switch (act.store) {
        case FieldStore::Int16:
        case FieldStore::Int32:
        case FieldStore::UInt32: {
            if (e.type != kValueInteger) return false;
            const int32_t v = act.op == Op::TrueInt && e.intValue != 0 ? -1 : e.intValue;
            return StoreInt(act.store, act.member, rec, v);
        }
        case FieldStore::Single:
            if (e.type == kValueSingle)
                rec.*(act.member.single) = e.singleValue;
            else if (e.type == kValueInteger)
                rec.*(act.member.single) = static_cast<float>(e.intValue);
            else
                return false;
            return true;
        case FieldStore::Text: {
            if (e.type != kValueText) return false;
            std::string& field = rec.*(act.member.text);
            reader.TextOf(&e, field);
            if (act.op == Op::TrimText) TrimSpacesInPlace(field);
            return true;
        }
        case FieldStore::None:
            break;
    }
    return false;
}

// Stores a whole number in an integer field as `store` says; false, with nothing stored, when
// a 16-bit field cannot hold it.
template <class R>
[[gnu::always_inline]] inline bool KeyReadPlan<R>::StoreInt(FieldStore store,
                                                            const FieldMember<R>& member, R& rec,
                                                            int32_t v) {
    if (store == FieldStore::Int32) {
        rec.*(member.int32) = v;
    } else if (store == FieldStore::UInt32) {
        rec.*(member.uint32) = static_cast<uint32_t>(v);
    } else {
        if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
            return false;
        rec.*(member.int16) = static_cast<int16_t>(v);
    }
    return true;
}

// One step of a record, its key's entry given by find(step, name): false when the step is a
// guard that the record fails (the steps it guards are then passed over).
template <class R>
template <class Reader, class FindEntry>
[[gnu::always_inline]] inline bool KeyReadPlan<R>::Run(Op op, const Step& s, R& rec,
                                                       std::string_view section,
                                                       const KeyPass& pass, Reader& reader,
                                                       std::string& built, FindEntry&& find) const {
    KeyRead outcome = KeyRead::NotAsked;
    switch (op) {
        case Op::Custom: {
            // A custom step may do anything: only the window thread runs it.
            if constexpr (!std::is_same_v<Reader, keyedstore::RecordReader>) {
                throw NotAlone{};
            } else {
                const LentReader lent(pass, reader);
                RunKeyStep(pass, [&] { s.key->custom(rec, section, pass); });
                return true;
            }
        }
        case Op::OnlyIf:
            return s.key->onlyIf(rec);
        case Op::NotAsked:
            break;
        case Op::Text:
        case Op::TrimText: {
            const std::string_view name = Name(built, s, pass);
            outcome = ReadText(s, rec, section, name, pass, reader, find(s, name));
            break;
        }
        case Op::Int:
        case Op::TrueInt: {
            const std::string_view name = Name(built, s, pass);
            outcome = ReadInt(s, rec, section, name, pass, reader, find(s, name));
            break;
        }
        case Op::Single: {
            const std::string_view name = Name(built, s, pass);
            outcome = ReadSingle(s, rec, section, name, pass, reader, find(s, name));
            break;
        }
    }
    FixUps(s, rec, pass, outcome);
    return true;
}

// The fix-ups of a key that was not found, or not asked for, and of every key.
template <class R>
[[gnu::always_inline]] inline void KeyReadPlan<R>::FixUps(const Step& s, R& rec,
                                                          const KeyPass& pass,
                                                          KeyRead outcome) const {
    if (outcome != KeyRead::Found && outcome != KeyRead::Failed && s.whenMissing)
        RunKeyStep(pass, [&] { s.whenMissing(rec, s.slot, pass); });
    if (s.afterRead) RunKeyStep(pass, [&] { s.afterRead(rec, s.slot, pass, outcome); });
}

// The value of a step with a name of its own, its entry given (nullptr when the section has no
// such key), as Run reads it: a value for a plain field is stored in it straight, as its setter
// would.
template <class R>
template <class Reader>
[[gnu::always_inline]] inline KeyRead KeyReadPlan<R>::ReadValue(Op op, const Step& s, R& rec,
                                                                std::string_view section,
                                                                const KeyPass& pass,
                                                                const Reader& reader,
                                                                const Entry* found) const {
    const std::string_view name(names_.data() + s.nameAt, s.nameSize);
    switch (op) {
        case Op::Text:
        case Op::TrimText:
            if (s.store == FieldStore::Text) {
                std::string& field = rec.*(s.member.text);
                if (!reader.TextOf(found, field)) return KeyRead::Missing;
                if (op == Op::TrimText) TrimSpacesInPlace(field);
                return KeyRead::Found;
            }
            return ReadText(s, rec, section, name, pass, reader, found);
        case Op::Int:
        case Op::TrueInt: {
            if (s.store != FieldStore::Int16 && s.store != FieldStore::Int32 &&
                s.store != FieldStore::UInt32)
                return ReadInt(s, rec, section, name, pass, reader, found);
            int32_t v = 0;
            if (!reader.IntOf(found, v)) return KeyRead::Missing;
            if (op == Op::TrueInt && v != 0) v = -1;
            if (!StoreInt(s.store, s.member, rec, v))
                return Refused(VbError::Overflow(), section, name, pass);
            return KeyRead::Found;
        }
        default:
            if (s.store == FieldStore::Single) {
                float v = 0.0f;
                if (!reader.SingleOf(found, v)) return KeyRead::Missing;
                rec.*(s.member.single) = v;
                return KeyRead::Found;
            }
            return ReadSingle(s, rec, section, name, pass, reader, found);
    }
}

template <class R>
[[gnu::always_inline]] inline std::string_view KeyReadPlan<R>::Name(std::string& built,
                                                                    const Step& s,
                                                                    const KeyPass& pass) const {
    if (!s.numbered) return std::string_view(names_.data() + s.nameAt, s.nameSize);
    return NumberedName(built, s, pass);
}

// A value its field refuses (an error) skips the step: it is counted and reported under the
// key's name.
template <class R>
[[gnu::cold, gnu::noinline]] KeyRead KeyReadPlan<R>::Refused(const VbError& e,
                                                             std::string_view section,
                                                             std::string_view name,
                                                             const KeyPass& pass) {
    ++pass.failedSteps;
    if (pass.onKeyError)
        pass.onKeyError(e, section, name.empty() ? pass.prefix : name, pass.errorContext);
    return KeyRead::Failed;
}

template <class R>
template <class Reader>
[[gnu::always_inline]] inline KeyRead KeyReadPlan<R>::ReadText(
    const Step& s, R& rec, std::string_view section, std::string_view name, const KeyPass& pass,
    const Reader& reader, const Entry* found) const {
    try {
        if (s.byView) {
            char buf[keyedstore::detail::kSingleBound];
            std::string_view v;
            if (!reader.TextViewOf(found, buf, v)) return KeyRead::Missing;
            if (s.op == Op::TrimText) v = TrimmedSpaces(v);
            s.set.textView(rec, s.slot, v);
            return KeyRead::Found;
        }
        std::string v;
        if (!reader.TextOf(found, v)) return KeyRead::Missing;
        if (s.op == Op::TrimText) TrimSpacesInPlace(v);
        s.set.text(rec, s.slot, std::move(v));
        return KeyRead::Found;
    } catch (const VbError& e) {
        return Refused(e, section, name, pass);
    }
}

template <class R>
template <class Reader>
[[gnu::always_inline]] inline KeyRead KeyReadPlan<R>::ReadInt(
    const Step& s, R& rec, std::string_view section, std::string_view name, const KeyPass& pass,
    const Reader& reader, const Entry* found) const {
    try {
        int32_t v = 0;
        if (!reader.IntOf(found, v)) return KeyRead::Missing;
        s.set.integer(rec, s.slot, (s.op == Op::TrueInt && v != 0) ? -1 : v);
        return KeyRead::Found;
    } catch (const VbError& e) {
        return Refused(e, section, name, pass);
    }
}

template <class R>
template <class Reader>
[[gnu::always_inline]] inline KeyRead KeyReadPlan<R>::ReadSingle(
    const Step& s, R& rec, std::string_view section, std::string_view name, const KeyPass& pass,
    const Reader& reader, const Entry* found) const {
    try {
        float v = 0.0f;
        if (!reader.SingleOf(found, v)) return KeyRead::Missing;
        s.set.single(rec, s.slot, v);
        return KeyRead::Found;
    } catch (const VbError& e) {
        return Refused(e, section, name, pass);
    }
}
