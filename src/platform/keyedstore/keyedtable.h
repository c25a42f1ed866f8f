#pragma once
// The in-memory table of a keyed store: one entry per section and key, held
// in insertion order. A file read keeps each section's keys together: a key
// is found by the reader's cursor (the next key in file order), or else a
// section's 256-bit filter tells most missing keys at once and a short scan of
// its entries finds the rest. A section that is large, written to, or whose
// keys are split by another section's has an open-addressing index of its own.
//
// The small helpers every record passes through are always inlined (the program is built at
// -O1, which inlines only what is asked for).
//
// Key and text bytes are not owned by the entries: they live in one byte
// block (the file as read, decoded in place, or the arena of a file being
// written) and entries hold offsets into it, so a million records cost a
// million small structs and no per-record allocation. Files are written and
// read section by section, so the index of the section at work stays in the
// cache.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyedstore/keyedmemory.h"

namespace keyedstore::detail {

[[gnu::always_inline]] inline uint64_t Mix(uint64_t a, uint64_t b) {
    const __uint128_t r = static_cast<__uint128_t>(a) * b;
    return static_cast<uint64_t>(r) ^ static_cast<uint64_t>(r >> 64);
}

// A fast 64-bit hash for short names (8 bytes per step).
[[gnu::always_inline]] inline uint64_t HashBytes(const char* p, size_t n, uint64_t seed) {
    constexpr uint64_t kA = 0xa0761d6478bd642full;
    constexpr uint64_t kB = 0xe7037ed1a0b428dbull;
    uint64_t h = seed ^ (n * 0x9e3779b97f4a7c15ull);
    while (n > 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        h = Mix(h ^ w ^ kA, kB);
        p += 8;
        n -= 8;
    }
    uint64_t w = 0;
    if (n >= 4) {
        uint32_t lo, hi;
        std::memcpy(&lo, p, 4);
        std::memcpy(&hi, p + n - 4, 4);
        w = (static_cast<uint64_t>(hi) << 32) | lo;
    } else if (n > 0) {
        w = (static_cast<uint64_t>(static_cast<unsigned char>(p[0])) << 16) |
            (static_cast<uint64_t>(static_cast<unsigned char>(p[n >> 1])) << 8) |
            static_cast<unsigned char>(p[n - 1]);
    }
    const uint64_t r = Mix(h ^ w ^ kB, kA ^ n);
    return r ^ (r >> 29);  // the indexes use the low bits: fold the high ones in
}

// Equality of two byte runs of length n, inline for short names.
[[gnu::always_inline]] inline bool SameBytes(const char* a, const char* b, size_t n) {
    if (n >= 8) {
        if (n > 16) return std::memcmp(a, b, n) == 0;
        uint64_t a0, a1, b0, b1;
        std::memcpy(&a0, a, 8);
        std::memcpy(&b0, b, 8);
        std::memcpy(&a1, a + n - 8, 8);
        std::memcpy(&b1, b + n - 8, 8);
        return ((a0 ^ b0) | (a1 ^ b1)) == 0;
    }
    if (n >= 4) {
        uint32_t a0, a1, b0, b1;
        std::memcpy(&a0, a, 4);
        std::memcpy(&b0, b, 4);
        std::memcpy(&a1, a + n - 4, 4);
        std::memcpy(&b1, b + n - 4, 4);
        return ((a0 ^ b0) | (a1 ^ b1)) == 0;
    }
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

[[gnu::always_inline]] inline bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && SameBytes(a.data(), b.data(), a.size());
}

// Keys are shorter than this (a gigabyte), so that an entry holds its key's length and its
// value's type in one word.
inline constexpr size_t kKeyBytesBound = size_t{1} << 30;

// A key and its value: sixteen bytes, as a large file has a million of them, made as the file is
// parsed and read again as its records are filled. The section an entry belongs to is kept
// apart (Table::SectionOf), as its records' readers tell it from where the section's keys lie.
struct Entry {
    uint32_t keyOff;
    uint32_t keyLen : 30;
    uint32_t type : 2;  // kValueText, kValueInteger or kValueSingle
    union {
        int32_t intValue;
        float singleValue;
        uint32_t textOff;
    };
    uint32_t textLen;
};
static_assert(sizeof(Entry) == 16);

// A section: its name (in the pool), where its keys are and what tells them.
struct Section {
    const char* name;
    uint32_t nameLen;
    uint32_t count;      // keys
    uint32_t* slots;     // entry index + 1, 0 empty; none while the keys are together
    uint32_t capacity;   // of slots: a power of two, or 0
    uint32_t first;      // the entry of its first key; without slots the keys are the count from it
    uint64_t filter[4];  // two bits per key, from its hash: a clear one means no such key
    bool apart;          // its keys do not lie together: the section was taken up again
    uint32_t shape;      // sections of one shape hold the same keys in the same order; 0 unknown
    std::string_view Name() const { return {name, nameLen}; }
};

// The key hash's two bits in a section's filter.
[[gnu::always_inline]] inline void AddToFilter(Section& s, uint64_t h) {
    s.filter[(h >> 38) & 3] |= uint64_t{1} << ((h >> 32) & 63);
    s.filter[(h >> 46) & 3] |= uint64_t{1} << ((h >> 40) & 63);
}
[[gnu::always_inline]] inline bool MayHold(const Section& s, uint64_t h) {
    return ((s.filter[(h >> 38) & 3] >> ((h >> 32) & 63)) &
            (s.filter[(h >> 46) & 3] >> ((h >> 40) & 63)) & 1) != 0;
}

// Items in blocks from a pool that never move, so a list grows without
// copying (a million entries or twenty thousand sections alike).
template <class T, size_t Shift>
class BlockList {
  public:
    static constexpr size_t kBlock = size_t{1} << Shift;

    [[gnu::always_inline]] T& operator[](size_t i) { return blocks_[i >> Shift][i & (kBlock - 1)]; }
    [[gnu::always_inline]] const T& operator[](size_t i) const {
        return blocks_[i >> Shift][i & (kBlock - 1)];
    }
    size_t size() const { return size_; }
    [[gnu::always_inline]] T& Append(Pool& pool) {
        if (tail_ == tailEnd_) AddBlock(pool);
        ++size_;
        return *tail_++;
    }
    // Appends the items of `from` by taking its blocks as they are, without copying them: the
    // places left in this list's last block first take `fill`. `from` is left empty; the
    // blocks stay in the memory of its pool. Returns the places filled. Throws std::bad_alloc
    // with nothing changed.
    size_t TakeBlocks(BlockList& from, const T& fill) {
        if (from.size_ == 0) return 0;
        blocks_.reserve(blocks_.size() + from.blocks_.size());
        const auto filled = static_cast<size_t>(tailEnd_ - tail_);
        std::fill(tail_, tailEnd_, fill);
        size_ += filled + from.size_;
        blocks_.insert(blocks_.end(), from.blocks_.begin(), from.blocks_.end());
        tail_ = from.tail_;
        tailEnd_ = from.tailEnd_;
        from.Clear();
        return filled;
    }
    // Adds `delta` to every item (of a list of numbers), a block at a time.
    void AddToEach(T delta) {
        size_t left = size_;
        for (T* block : blocks_) {
            const size_t n = std::min(left, kBlock);
            for (size_t i = 0; i < n; ++i) block[i] += delta;
            left -= n;
        }
    }
    // Takes back the item appended last.
    void DropLast() {
        --size_;
        --tail_;
    }
    void Clear() {
        blocks_.clear();
        size_ = 0;
        tail_ = tailEnd_ = nullptr;
    }

  private:
    [[gnu::noinline]] void AddBlock(Pool& pool) {
        blocks_.push_back(static_cast<T*>(pool.Take(sizeof(T) * kBlock)));
        tail_ = blocks_.back();
        tailEnd_ = tail_ + kBlock;
    }

    std::vector<T*> blocks_;
    size_t size_ = 0;
    T* tail_ = nullptr;  // the next item's place in the last block
    T* tailEnd_ = nullptr;
};
using EntryList = BlockList<Entry, 16>;
using SectionList = BlockList<uint32_t, 16>;  // the section of each entry

// The keys of a section in their order, which the parser compares the keys of later sections
// with: a key's bytes in the block parsed, and its hash.
struct ShapeKey {
    uint32_t off;
    uint32_t len;
    uint64_t hash;
};
struct Shape {
    uint32_t id = 0;
    std::vector<ShapeKey> keys;
    uint64_t filter[4] = {0, 0, 0, 0};  // of its keys, as a section's
    std::vector<uint64_t> prefix;       // prefix[k]: of the hashes of the first k keys
};

class Table {
  public:
    // Largest byte block the 32-bit offsets can address.
    static constexpr size_t kMaxBytes = std::numeric_limits<uint32_t>::max();
    static constexpr uint32_t kNoSection = std::numeric_limits<uint32_t>::max();
    // Sections with more keys than this get an index of their own at their first look-up that
    // the cursor and the filter do not settle; smaller ones are scanned.
    static constexpr uint32_t kScanMax = 32;
    // The most slots of the index of section names that a cleared table keeps (a megabyte).
    static constexpr size_t kKeptSectionSlots = size_t{1} << 17;

    void Clear() {
        Forget();
        pool_.Clear();
        lent_ = false;
    }

  private:
    // Clear but for the pool, whose memory another table took (AppendParsed).
    void LetGoLent() {
        Forget();
        lent_ = true;
    }
    void Forget() {
        entries_.Clear();
        sectionOf_.Clear();
        sections_.Clear();
        holes_ = 0;
        // The index of section names keeps its size for the next file (a design opened again),
        // which then files its sections without growing it step by step; a very large one is
        // given back.
        if (sectionSlots_.size() <= kKeptSectionSlots) {
            std::fill(sectionSlots_.begin(), sectionSlots_.end(), uint64_t{0});
        } else {
            sectionSlots_.clear();
            sectionSlots_.shrink_to_fit();
        }
        lastSectionId_ = kNoSection;
        lastName_ = {};
        insertSection_ = kNoSection;
        recentCount_ = 0;
        hint_ = 0;
        parseSection_ = kNoSection;
        scratch_.clear();  // its slots point into the entries just let go
        following_ = false;
        shapes_.clear();
        shapesGiven_ = 0;
        shapeIndexes_.clear();
        hashes_.clear();
    }

  public:
    // The id of a section name; with create, adds it when new. kNoSection when
    // missing and not created.
    uint32_t SectionId(std::string_view name, bool create) {
        if (lastSectionId_ != kNoSection) {
            if (SameText(name, lastName_)) return lastSectionId_;
            if (const uint32_t next = NextSectionIs(name, lastSectionId_); next != kNoSection)
                return Remember(next);
        }
        return HashedSectionId(name, create, SectionHash(name));
    }

    // The same for a name whose SectionHash is known.
    uint32_t SectionId(std::string_view name, bool create, uint64_t h) {
        if (lastSectionId_ != kNoSection) {
            if (SameText(name, lastName_)) return lastSectionId_;
            if (const uint32_t next = NextSectionIs(name, lastSectionId_); next != kNoSection)
                return Remember(next);
        }
        return HashedSectionId(name, create, h);
    }

    // The hash of a section name in the index of section names.
    [[gnu::always_inline]] static uint64_t SectionHash(std::string_view name) {
        return HashBytes(name.data(), name.size(), 0);
    }

    // Fetches the slot where the look-up of a section name starts, for a look-up soon after,
    // and returns the name's SectionHash. (A prefetch never faults, so an empty index is
    // fetched from harmlessly; the address is made as a number, and unconditionally, since
    // GCC 12 drops a prefetch made only when the index is not empty.)
    uint64_t PrefetchSection(std::string_view name) const {
        const uint64_t h = SectionHash(name);
        const uintptr_t at = reinterpret_cast<uintptr_t>(sectionSlots_.data()) +
                             (h & (sectionSlots_.size() - 1)) * sizeof(uint64_t);
        __builtin_prefetch(reinterpret_cast<const void*>(at));
        return h;
    }

    // The id of a section name, as SectionId finds it without creating one, changing nothing
    // (the reader keeps its own hint `after`, the section it found before, or kNoSection): for a
    // reader on a thread of its own (ConcurrentRead). kNoSection when missing.
    uint32_t FindSectionAlone(std::string_view name, uint32_t after) const {
        if (after != kNoSection) {
            if (const uint32_t next = NextSectionIs(name, after); next != kNoSection) return next;
        }
        if (sectionSlots_.empty()) return kNoSection;
        size_t free = 0;
        return ProbeSectionName(name, SectionHash(name), free);
    }

    // FindIn for a reader on a thread of its own, changing nothing: where FindIn would make or
    // ask an index, the section's keys are scanned (a section of a file read holds each key
    // once). In a section taken up again it sets `unanswered` and finds nothing.
    [[gnu::always_inline]] const Entry* FindInAlone(const char* base, uint32_t section,
                                                    std::string_view key, size_t& cursor,
                                                    bool& unanswered) const {
        if (const Entry* e = AtCursor(base, section, key, cursor)) return e;
        const Section& s = sections_[section];
        if (!MayHold(s, HashBytes(key.data(), key.size(), 0))) return nullptr;
        if (s.apart) {
            unanswered = true;
            return nullptr;
        }
        for (uint32_t j = s.first, end = s.first + s.count; j < end; ++j) {
            if (!KeyIs(base, entries_[j], key)) continue;
            cursor = size_t{j} + 1;
            return &entries_[j];
        }
        return nullptr;
    }

  private:
    // The section after `id` when it has that name (sections are mostly asked for in the order
    // of the file, so it is tried before the index); kNoSection otherwise.
    [[gnu::always_inline]] uint32_t NextSectionIs(std::string_view name, uint32_t id) const {
        const size_t next = size_t{id} + 1;
        if (next < sections_.size() && SameText(name, sections_[next].Name()))
            return static_cast<uint32_t>(next);
        return kNoSection;
    }

    // The section of the name of hash h in the index of names (not empty), or kNoSection with
    // `free` the empty slot the search ended on, where the name would go.
    [[gnu::always_inline]] uint32_t ProbeSectionName(std::string_view name, uint64_t h,
                                                     size_t& free) const {
        const size_t mask = sectionSlots_.size() - 1;
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            const uint64_t slot = sectionSlots_[i];
            if (slot == 0) {
                free = i;
                return kNoSection;
            }
            const auto id = static_cast<uint32_t>(slot) - 1;
            if ((slot >> 32) == (h & 0xffffffffu) && SameText(name, sections_[id].Name()))
                return id;
        }
    }

    uint32_t HashedSectionId(std::string_view name, bool create, uint64_t h) {
        // Only a section added grows the index of names: a look-up changes nothing there, so
        // that a reader on a thread of its own (FindSectionAlone) may look names up meanwhile.
        if (!create && sectionSlots_.empty()) return kNoSection;
        if (create && (sections_.size() + 1) * 2 > sectionSlots_.size()) GrowSections();
        size_t i = 0;
        if (const uint32_t found = ProbeSectionName(name, h, i); found != kNoSection)
            return Remember(found);
        if (!create) return kNoSection;
        const uint64_t tag = h << 32;
        const auto id = static_cast<uint32_t>(sections_.size());
        char* copy = static_cast<char*>(pool_.Take(name.size()));
        if (!name.empty()) std::memcpy(copy, name.data(), name.size());
        sections_.Append(pool_) = Section{
            copy, static_cast<uint32_t>(name.size()), 0, nullptr, 0, 0, {0, 0, 0, 0}, false, 0};
        sectionSlots_[i] = tag | (id + 1);
        return Remember(id);
    }

  public:
    // Finds an entry; base is the byte block that holds the entries' keys.
    const Entry* Find(const char* base, std::string_view section, std::string_view key) {
        // Files are mostly read in the order they were written: try the entry
        // after the last one found before hashing.
        if (hint_ < entries_.size()) {
            const Entry& e = entries_[hint_];
            const uint32_t of = sectionOf_[hint_];
            if (of != kNoSection && KeyIs(base, e, key) &&
                SameText(section, sections_[of].Name())) {
                ++hint_;
                return &e;
            }
        }
        const uint32_t id = SectionId(section, false);
        if (id == kNoSection) return nullptr;
        const uint32_t slot = SlotOf(base, id, key);
        if (slot == 0) return nullptr;
        hint_ = slot;
        return &entries_[slot - 1];
    }

    // Finds the entry of section and key or appends a new one (its keyOff and
    // keyLen still to be set by the caller). inserted tells which.
    Entry& FindOrAdd(const char* base, uint32_t section, std::string_view key, bool& inserted) {
        if (section != insertSection_) {
            // Sections of one file tend to be alike: size the next index by
            // the section just finished.
            if (insertSection_ != kNoSection) recentCount_ = sections_[insertSection_].count;
            insertSection_ = section;
        }
        Section& s = sections_[section];
        if (s.slots == nullptr && s.count > 0) Index(base, s, s.count + 1);
        if ((s.count + 1) * 2 > s.capacity) Grow(base, s);
        Entry& e = ProbeOrAppend(base, s.slots, s.capacity - 1, 0, section, s, key,
                                 HashBytes(key.data(), key.size(), 0), inserted);
        if (inserted) {
            if (s.first + s.count != entries_.size()) s.apart = true;
            s.shape = 0;  // its keys are no longer those of its shape
        }
        return e;
    }

    // FindOrAdd for the parser of a file, whose sections mostly come one after another and
    // each once: the keys of the section at work are told apart by one scratch index that
    // every section uses in turn, so that no section needs an index of its own. Slots that
    // point before the section's first entry were left by sections before and count as empty.
    // A section taken up again after another section's keys gets its own index then.
    [[gnu::always_inline]] Entry& AddParsed(const char* base, uint32_t section,
                                            std::string_view key, bool& inserted) {
        Section& s = sections_[section];
        if (section != parseSection_ || s.slots != nullptr ||
            s.first + s.count != entries_.size()) {
            EndParsedSection(base);
            if (!StartParsing(base, section, s)) {
                parseSection_ = kNoSection;
                return FindOrAdd(base, section, key, inserted);
            }
        }
        // A key where a shape whose first keys are the section's so far has its next key is
        // new to the section (a shape's keys differ from each other): it is filed without a
        // look-up.
        if (following_) {
            const size_t k = s.count;
            const Shape* t = &shapes_[0];
            if (!(k < t->keys.size() && IsShapeKey(base, t->keys[k], key)))
                t = OtherShape(base, k, key);
            if (t != nullptr) {
                // The section's filter is given when it ends, from its shape's.
                inserted = true;
                if (k == 0) s.first = static_cast<uint32_t>(entries_.size());
                ++s.count;
                return AppendEntry(section);
            }
            LeaveShape(s);
        }
        if ((s.count + 1) * 2 > scratch_.size()) ScratchKeys(s, true);
        const uint64_t h = HashBytes(key.data(), key.size(), 0);
        Entry& e = ProbeOrAppend(base, scratch_.data(), scratch_.size() - 1, s.first, section, s,
                                 key, h, inserted);
        if (inserted) hashes_.push_back(h);
        return e;
    }

    // The parser has filed every line: the section it filed last is finished.
    void EndParse(const char* base) {
        EndParsedSection(base);
        parseSection_ = kNoSection;
    }

    // Takes the entries of `later`, a table parsed from the text that follows this table's in
    // the same byte block, as if one parser had gone on through that text: its sections new
    // here are added in their order with their entries, and the keys of a section this table
    // holds already are filed in it (a key on two lines: the later wins). `later` is left
    // empty. Where none of later's sections is here, its entries are taken in the memory they
    // are in, which stays in later's pool: `later` must then be cleared only after this table
    // (HoldsLentMemory). After std::bad_alloc both tables are only fit to be cleared.
    void AppendParsed(Table& later, const char* base) {
        EndParse(base);
        if (TakeNewSections(later)) {
            later.LetGoLent();
        } else {
            TakeEntryByEntry(later, base);
            later.Clear();
        }
        insertSection_ = kNoSection;
        lastSectionId_ = kNoSection;
        lastName_ = {};
    }

    // True while this table's pool holds entries that another table took by AppendParsed: it
    // must be cleared before it is filled again.
    bool HoldsLentMemory() const { return lent_; }

  private:
    // AppendParsed when none of later's sections is here: its sections are added, and its
    // entries and indexes taken where they are, their numbers moved on. The places left in this
    // table's last block of entries hold no entry (their section is kNoSection), so that no
    // look-up finds them. False, with nothing changed, when one of later's sections is here.
    bool TakeNewSections(Table& later) {
        const size_t count = later.sections_.size();
        // The hash of each section's name, as its slot in the index of names keeps it (the low
        // half, which places a slot and tags it).
        std::vector<uint32_t> hashOf(count);
        for (const uint64_t slot : later.sectionSlots_)
            if (slot != 0)
                hashOf[static_cast<uint32_t>(slot) - 1] = static_cast<uint32_t>(slot >> 32);
        while ((sections_.size() + count + 1) * 2 > sectionSlots_.size()) GrowSections();
        const size_t mask = sectionSlots_.size() - 1;
        for (size_t j = 0; j < count; ++j) {
            for (size_t i = hashOf[j] & mask;; i = (i + 1) & mask) {
                const uint64_t slot = sectionSlots_[i];
                if (slot == 0) break;
                if ((slot >> 32) == hashOf[j] &&
                    SameText(later.sections_[j].Name(),
                             sections_[static_cast<uint32_t>(slot) - 1].Name()))
                    return false;
            }
        }
        const auto sectionFrom = static_cast<uint32_t>(sections_.size());
        later.sectionOf_.AddToEach(sectionFrom);
        const size_t before = entries_.size();
        const size_t filled = entries_.TakeBlocks(later.entries_, Entry{});
        sectionOf_.TakeBlocks(later.sectionOf_, kNoSection);
        holes_ += filled;
        const auto entryFrom = static_cast<uint32_t>(before + filled);
        for (size_t j = 0; j < count; ++j) {
            Section& s = sections_.Append(pool_);
            s = later.sections_[j];
            if (s.slots != nullptr)
                for (uint32_t k = 0; k < s.capacity; ++k)
                    if (s.slots[k] != 0) s.slots[k] += entryFrom;
            s.first += entryFrom;
            s.shape = s.shape == 0 ? 0 : s.shape + shapesGiven_;
            size_t i = hashOf[j] & mask;
            while (sectionSlots_[i] != 0) i = (i + 1) & mask;
            sectionSlots_[i] = (uint64_t{hashOf[j]} << 32) | (sectionFrom + j + 1);
        }
        shapesGiven_ += later.shapesGiven_;
        return true;
    }

    // AppendParsed entry by entry, for sections of later's that are here already.
    void TakeEntryByEntry(const Table& later, const char* base) {
        const size_t count = later.sections_.size();
        // The section here of each of later's, and whether it is new (its entries are then
        // appended as they are, with its filter, shape and index).
        std::vector<uint32_t> idOf(count);
        std::vector<bool> fresh(count);
        for (size_t j = 0; j < count; ++j) {
            const std::string_view name = later.sections_[j].Name();
            const size_t before = sections_.size();
            idOf[j] = HashedSectionId(name, true, SectionHash(name));
            fresh[j] = sections_.size() != before;
        }
        // The place here of each of later's entries of a new section.
        std::vector<uint32_t> at(later.entries_.size());
        for (size_t i = 0; i < later.entries_.size(); ++i) {
            const Entry& from = later.entries_[i];
            const uint32_t j = later.sectionOf_[i];
            const uint32_t id = idOf[j];
            if (fresh[j]) {
                const Section& was = later.sections_[j];
                Section& s = sections_[id];
                if (s.count == 0) {
                    s.first = static_cast<uint32_t>(entries_.size());
                    std::memcpy(s.filter, was.filter, sizeof s.filter);
                    s.apart = was.apart;
                    s.shape = was.shape == 0 ? 0 : was.shape + shapesGiven_;
                }
                at[i] = static_cast<uint32_t>(entries_.size());
                AppendEntry(id) = from;
                ++s.count;
                continue;
            }
            bool inserted = false;
            Entry& e = FindOrAdd(base, id, {base + from.keyOff, from.keyLen}, inserted);
            if (inserted) {
                e.keyOff = from.keyOff;
                e.keyLen = from.keyLen;
            }
            e.type = from.type;
            e.textOff = from.textOff;  // the value's four bytes, whichever its type
            e.textLen = from.textLen;
        }
        // The indexes of the new sections that had one, with the entries' places here.
        for (size_t j = 0; j < count; ++j) {
            const Section& was = later.sections_[j];
            if (!fresh[j] || was.slots == nullptr) continue;
            Section& s = sections_[idOf[j]];
            auto* slots = static_cast<uint32_t*>(pool_.Take(sizeof(uint32_t) * was.capacity));
            for (uint32_t k = 0; k < was.capacity; ++k)
                slots[k] = was.slots[k] == 0 ? 0 : at[was.slots[k] - 1] + 1;
            s.slots = slots;
            s.capacity = was.capacity;
        }
        shapesGiven_ += later.shapesGiven_;
    }

  public:
    // Finds an entry of a section known by its id; cursor is the caller's own hint (the entry
    // after the last it found), so that readers of different sections do not disturb each other.
    [[gnu::always_inline]] const Entry* FindIn(const char* base, uint32_t section,
                                               std::string_view key, size_t& cursor) {
        if (const Entry* e = AtCursor(base, section, key, cursor)) return e;
        // Most keys the cursor does not find are missing: the filter tells them.
        const uint64_t h = HashBytes(key.data(), key.size(), 0);
        if (!MayHold(sections_[section], h)) return nullptr;
        const uint32_t slot = SlotWith(base, section, key, h);
        if (slot == 0) return nullptr;
        cursor = slot;
        return &entries_[slot - 1];
    }

    // The slot (entry index + 1) of the key in a section; 0 when it has none.
    uint32_t SlotOf(const char* base, uint32_t section, std::string_view key) {
        const uint64_t h = HashBytes(key.data(), key.size(), 0);
        return MayHold(sections_[section], h) ? SlotWith(base, section, key, h) : 0;
    }

  private:
    // SlotOf for a key whose hash h the section's filter may hold.
    [[gnu::noinline]] uint32_t SlotWith(const char* base, uint32_t section, std::string_view key,
                                        uint64_t h) {
        Section& s = sections_[section];
        if (s.slots == nullptr && s.count > kScanMax && s.shape != 0) {
            // The sections of a shape share one index of their keys' places.
            if (const uint32_t* places = ShapeIndex(base, s))
                return Probe(base, places, IndexCapacity(s.count), s.first, key, h);
        }
        if (s.slots == nullptr && (s.count <= kScanMax || !TryIndex(base, s))) {
            for (uint32_t j = s.first, end = s.first + s.count; j < end; ++j)
                if (KeyIs(base, entries_[j], key)) return j + 1;
            return 0;
        }
        return Probe(base, s.slots, s.capacity, 0, key, h);
    }

    // The slot of the key of hash h in an index whose numbers, less one, are entry indexes
    // counted from `from`; 0 when the index does not hold it.
    uint32_t Probe(const char* base, const uint32_t* index, uint32_t capacity, uint32_t from,
                   std::string_view key, uint64_t h) const {
        const size_t mask = capacity - 1;
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            if (index[i] == 0) return 0;
            const uint32_t slot = from + index[i];
            if (KeyIs(base, entries_[slot - 1], key)) return slot;
        }
    }

  public:
    const EntryList& Entries() const { return entries_; }
    // The section of entry i.
    uint32_t SectionOf(size_t i) const { return sectionOf_[i]; }
    size_t SectionCount() const { return sections_.size(); }
    std::string_view SectionName(uint32_t id) const { return sections_[id].Name(); }
    const Section& SectionAt(uint32_t id) const { return sections_[id]; }
    size_t Size() const { return entries_.size() - holes_; }
    // Starts look-ups from the first entry again.
    void ResetHint() { hint_ = 0; }

  private:
    // A new entry of the section, at the end; the two lists stay alike when memory runs out.
    [[gnu::always_inline]] Entry& AppendEntry(uint32_t section) {
        Entry& e = entries_.Append(pool_);
        try {
            sectionOf_.Append(pool_) = section;
        } catch (...) {
            entries_.DropLast();
            throw;
        }
        return e;
    }

    // The key at the caller's cursor (the entry after the last it found), moving the cursor on;
    // nullptr when that entry is not the key of the section.
    [[gnu::always_inline]] const Entry* AtCursor(const char* base, uint32_t section,
                                                 std::string_view key, size_t& cursor) const {
        if (cursor >= entries_.size() || !InSection(cursor, section)) return nullptr;
        const Entry& e = entries_[cursor];
        if (!KeyIs(base, e, key)) return nullptr;
        ++cursor;
        return &e;
    }

    // Whether entry i is one of the section's: a section whose keys lie together holds the
    // entries from its first on, and only one taken up again asks the list of entries' sections.
    [[gnu::always_inline]] bool InSection(size_t i, uint32_t section) const {
        const Section& s = sections_[section];
        if (!s.apart) return i - s.first < s.count;
        return sectionOf_[i] == section;
    }

    uint32_t Remember(uint32_t id) {
        lastSectionId_ = id;
        lastName_ = sections_[id].Name();
        return id;
    }

    [[gnu::always_inline]] static bool KeyIs(const char* base, const Entry& e,
                                             std::string_view key) {
        return e.keyLen == key.size() && SameBytes(base + e.keyOff, key.data(), key.size());
    }

    // Finds section s's key in an index of `mask` + 1 slots, where a slot at or below `stale` is
    // free (an index shared with sections before), or appends it as a new entry of the section
    // in the free slot the search ended on.
    [[gnu::always_inline]] Entry& ProbeOrAppend(const char* base, uint32_t* slots, size_t mask,
                                                uint32_t stale, uint32_t section, Section& s,
                                                std::string_view key, uint64_t h, bool& inserted) {
        size_t i = h & mask;
        for (;; i = (i + 1) & mask) {
            const uint32_t slot = slots[i];
            if (slot <= stale) break;
            Entry& e = entries_[slot - 1];
            if (KeyIs(base, e, key)) {
                inserted = false;
                return e;
            }
        }
        inserted = true;
        AddToFilter(s, h);
        if (s.count == 0) s.first = static_cast<uint32_t>(entries_.size());
        ++s.count;
        slots[i] = static_cast<uint32_t>(entries_.size() + 1);
        return AppendEntry(section);
    }

    // Makes section s the parser's section at work; false when it must be filed through its
    // own index (its keys so far are not the last entries of the table).
    [[gnu::noinline]] bool StartParsing(const char* base, uint32_t id, Section& s) {
        if (s.slots != nullptr) return false;
        const auto end = static_cast<uint32_t>(entries_.size());
        if (s.count == 0) {
            s.first = end;
        } else if (s.first + s.count != end) {
            Index(base, s, s.count + 1);
            return false;
        }
        parseSection_ = id;
        if (scratch_.empty()) scratch_.assign(256, 0);
        hashes_.clear();
        // The section's keys so far (a section line written twice in a row) go in again, and
        // the section takes a shape anew when it ends.
        following_ = s.count == 0 && !shapes_.empty();
        if (s.count > 0) {
            s.shape = 0;
            for (uint32_t j = s.first; j < s.first + s.count; ++j) {
                const Entry& e = entries_[j];
                hashes_.push_back(HashBytes(base + e.keyOff, e.keyLen, 0));
            }
            ScratchKeys(s, true);
        }
        return true;
    }

    // The section at work leaves the shape it followed: its keys so far, filed without the
    // scratch index, go into it (slots of sections before count as empty), and the rest are
    // filed through it.
    [[gnu::noinline]] void LeaveShape(Section& s) {
        following_ = false;
        FollowedKeys(s);
        ScratchKeys(s, false);
    }

    // The hashes and filter bits of the section's keys filed while it followed a shape.
    void FollowedKeys(Section& s) {
        for (uint32_t k = 0; k < s.count; ++k) {
            const uint64_t h = shapes_[0].keys[k].hash;
            hashes_.push_back(h);
            AddToFilter(s, h);
        }
    }

    [[gnu::always_inline]] static bool IsShapeKey(const char* base, const ShapeKey& k,
                                                  std::string_view key) {
        return SameText({base + k.off, k.len}, key);
    }

    // Whether the first k keys of kept shapes a and b are the same.
    static bool SamePrefix(const char* base, const Shape& a, const Shape& b, size_t k) {
        if (a.prefix[k] != b.prefix[k]) return false;
        for (size_t j = 0; j < k; ++j)
            if (!IsShapeKey(base, a.keys[j], {base + b.keys[j].off, b.keys[j].len})) return false;
        return true;
    }

    // Makes kept shape i the one followed (the first), the others keeping their order.
    void Follow(size_t i) {
        std::rotate(shapes_.begin(), shapes_.begin() + static_cast<ptrdiff_t>(i),
                    shapes_.begin() + static_cast<ptrdiff_t>(i) + 1);
    }

    // A kept shape whose first k keys are those of the shape followed so far and whose next
    // key is `key`, made the one followed; nullptr when none is.
    [[gnu::noinline]] const Shape* OtherShape(const char* base, size_t k, std::string_view key) {
        for (size_t i = 1; i < shapes_.size(); ++i) {
            const Shape& t = shapes_[i];
            if (t.keys.size() > k && IsShapeKey(base, t.keys[k], key) &&
                SamePrefix(base, t, shapes_[0], k)) {
                Follow(i);
                return &shapes_[0];
            }
        }
        return nullptr;
    }

    // Gives the section the parser finished its shape: the kept shape whose keys are the
    // section's, else a new one, kept in place of the shape unused longest.
    void EndParsedSection(const char* base) {
        if (parseSection_ == kNoSection) return;
        Section& s = sections_[parseSection_];
        if (s.count == 0 || s.slots != nullptr || s.apart) return;
        if (following_) {
            // The section's keys are the first of the shape followed: that shape's, or those
            // of another kept shape that has no more keys.
            for (size_t i = 0; i < shapes_.size(); ++i) {
                const Shape& t = shapes_[i];
                if (t.keys.size() == s.count &&
                    (i == 0 || SamePrefix(base, t, shapes_[0], s.count))) {
                    s.shape = t.id;
                    std::memcpy(s.filter, t.filter, sizeof s.filter);
                    Follow(i);
                    return;
                }
            }
            FollowedKeys(s);
        }
        if (hashes_.size() != s.count) return;
        if (shapes_.size() < kShapes) shapes_.emplace_back();
        std::rotate(shapes_.begin(), shapes_.end() - 1, shapes_.end());
        Shape& t = shapes_[0];
        t.id = ++shapesGiven_;
        t.keys.resize(s.count);
        t.prefix.resize(s.count + 1);
        t.prefix[0] = 0;
        std::memcpy(t.filter, s.filter, sizeof t.filter);
        for (uint32_t k = 0; k < s.count; ++k) {
            const Entry& e = entries_[s.first + k];
            t.keys[k] = {e.keyOff, e.keyLen, hashes_[k]};
            t.prefix[k + 1] = Mix(t.prefix[k] ^ hashes_[k], 0x9e3779b97f4a7c15ull);
        }
        s.shape = t.id;
    }

    // Files the keys of section s, the parser's section at work, in the scratch index, from
    // their hashes in hashes_. Slots that point before the section count as empty, so the index
    // is cleared only when it must grow or (`clear`) may hold the section's keys already.
    [[gnu::noinline]] void ScratchKeys(const Section& s, bool clear) {
        size_t size = scratch_.size();
        while (s.count * 2 + 2 > size) size *= 2;
        if (clear || size != scratch_.size()) scratch_.assign(size, 0u);
        const size_t mask = size - 1;
        for (uint32_t k = 0; k < s.count; ++k) {
            size_t i = hashes_[k] & mask;
            while (scratch_[i] > s.first) i = (i + 1) & mask;
            scratch_[i] = s.first + k + 1;
        }
    }

    // Gives section s, whose keys are together, an index of its own with room for `keys`.
    void Index(const char* base, Section& s, uint32_t keys) {
        const uint32_t capacity = IndexCapacity(keys);
        s.slots = MakeIndex(base, s, capacity, s.first);
        s.capacity = capacity;
    }

    // An index of room `capacity` in the pool, of the keys of section s by their places in it
    // plus `from` plus one.
    uint32_t* MakeIndex(const char* base, const Section& s, uint32_t capacity, uint32_t from) {
        auto* index = static_cast<uint32_t*>(pool_.Take(sizeof(uint32_t) * capacity));
        std::memset(index, 0, sizeof(uint32_t) * capacity);
        const size_t mask = capacity - 1;
        for (uint32_t k = 0; k < s.count; ++k) {
            const Entry& e = entries_[s.first + k];
            size_t i = HashBytes(base + e.keyOff, e.keyLen, 0) & mask;
            while (index[i] != 0) i = (i + 1) & mask;
            index[i] = from + k + 1;
        }
        return index;
    }

    // The room of an index of `keys` keys: a power of two, at least twice as many.
    static uint32_t IndexCapacity(uint32_t keys) {
        uint32_t capacity = 16;
        while (capacity < keys * 2) capacity *= 2;
        return capacity;
    }

    // The index of the places (1 and up) of the keys of s's shape, made from s's keys when the
    // shape's first section is looked in; nullptr when memory runs out (s is then indexed or
    // scanned on its own). Sections of one shape hold the same keys in the same order.
    const uint32_t* ShapeIndex(const char* base, const Section& s) {
        try {
            if (shapeIndexes_.size() <= s.shape) shapeIndexes_.resize(size_t{s.shape} + 1);
            uint32_t*& places = shapeIndexes_[s.shape];
            if (places == nullptr) places = MakeIndex(base, s, IndexCapacity(s.count), 0);
            return places;
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }

    // Index for a look-up: when memory runs out, the section is scanned instead.
    bool TryIndex(const char* base, Section& s) {
        try {
            Index(base, s, s.count);
            return true;
        } catch (const std::bad_alloc&) {
            return false;  // the section keeps no index: it is scanned
        }
    }

    // Doubles the index of section names; the slots' tags give their hashes, so that the
    // sections themselves are not visited.
    [[gnu::noinline]] void GrowSections() {
        std::vector<uint64_t> old(sectionSlots_.empty() ? 64 : sectionSlots_.size() * 2, 0);
        old.swap(sectionSlots_);
        const size_t mask = sectionSlots_.size() - 1;
        for (const uint64_t slot : old) {
            if (slot == 0) continue;
            size_t i = (slot >> 32) & mask;
            while (sectionSlots_[i] != 0) i = (i + 1) & mask;
            sectionSlots_[i] = slot;
        }
    }

    // Doubles a section's key index; the old one stays in the pool.
    void Grow(const char* base, Section& s) {
        const uint32_t* old = s.slots;
        const uint32_t oldCapacity = s.capacity;
        uint32_t fresh = 16;
        while (fresh < 256 && fresh < recentCount_ * 2 + 2) fresh *= 2;
        s.capacity = oldCapacity == 0 ? fresh : oldCapacity * 2;
        s.slots = static_cast<uint32_t*>(pool_.Take(sizeof(uint32_t) * s.capacity));
        std::memset(s.slots, 0, sizeof(uint32_t) * s.capacity);
        const size_t mask = s.capacity - 1;
        for (uint32_t j = 0; j < oldCapacity; ++j) {
            const uint32_t slot = old[j];
            if (slot == 0) continue;
            const Entry& e = entries_[slot - 1];
            size_t i = HashBytes(base + e.keyOff, e.keyLen, 0) & mask;
            while (s.slots[i] != 0) i = (i + 1) & mask;
            s.slots[i] = slot;
        }
    }

    Pool pool_;          // entry blocks and the sections' key indexes
    bool lent_ = false;  // another table holds entries of the pool (HoldsLentMemory)
    EntryList entries_;
    SectionList sectionOf_;  // the section of each entry, kNoSection for a place without one
    size_t holes_ = 0;       // places of entries_ without an entry
    BlockList<Section, 12> sections_;
    std::vector<uint64_t> sectionSlots_;   // the name's hash << 32 | section id + 1; 0 empty
    uint32_t lastSectionId_ = kNoSection;  // the section last asked for
    std::string_view lastName_;            // and its name
    uint32_t insertSection_ = kNoSection;  // the section of the last FindOrAdd
    uint32_t recentCount_ = 0;             // keys of the section before it
    size_t hint_ = 0;
    uint32_t parseSection_ = kNoSection;  // the section the scratch index holds
    std::vector<uint32_t> scratch_;       // entry index + 1 of its keys; a power of two
    // The shapes the parser compares the keys of the section at work with, the one it
    // follows (or last followed) first: the keys of sections it finished before, in order.
    static constexpr size_t kShapes = 32;
    std::vector<Shape> shapes_;
    uint32_t shapesGiven_ = 0;
    std::vector<uint32_t*> shapeIndexes_;  // by shape id, in the pool; nullptr until asked for
    bool following_ = false;               // the section at work has the shape's keys so far
    std::vector<uint64_t> hashes_;  // of the keys of the section at work, while not following
};

}  // namespace keyedstore::detail
