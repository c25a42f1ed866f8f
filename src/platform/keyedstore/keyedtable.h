#pragma once
// The in-memory table of a keyed store: one entry per section and key, held
// in insertion order, with a small open-addressing index per section.
//
// Key and text bytes are not owned by the entries: they live in one byte
// block (the file as read, decoded in place, or the arena of a file being
// written) and entries hold offsets into it, so a million records cost a
// million small structs and no per-record allocation. Files are written and
// read section by section, so the index of the section at work stays in the
// cache.
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace keyedstore::detail {

inline uint64_t Mix(uint64_t a, uint64_t b) {
    const __uint128_t r = static_cast<__uint128_t>(a) * b;
    return static_cast<uint64_t>(r) ^ static_cast<uint64_t>(r >> 64);
}

// A fast 64-bit hash for short names (8 bytes per step).
inline uint64_t HashBytes(const char* p, size_t n, uint64_t seed) {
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
    return Mix(h ^ w ^ kB, kA ^ n);
}

struct Entry {
    uint32_t section;
    uint32_t keyOff;
    uint32_t keyLen;
    int32_t type;  // kValueText, kValueInteger or kValueSingle
    union {
        int32_t intValue;
        float singleValue;
        uint32_t textOff;
    };
    uint32_t textLen;
};

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return HashBytes(s.data(), s.size(), 0); }
};

// Entries in blocks that never move, so the table grows without copying.
class EntryList {
  public:
    static constexpr size_t kShift = 14;
    static constexpr size_t kBlock = size_t{1} << kShift;

    Entry& operator[](size_t i) { return blocks_[i >> kShift][i & (kBlock - 1)]; }
    const Entry& operator[](size_t i) const { return blocks_[i >> kShift][i & (kBlock - 1)]; }
    size_t size() const { return size_; }
    Entry& Append() {
        if ((size_ & (kBlock - 1)) == 0 && (size_ >> kShift) == blocks_.size())
            blocks_.emplace_back(new Entry[kBlock]);
        return (*this)[size_++];
    }
    void Clear() {
        blocks_.clear();
        size_ = 0;
    }

  private:
    std::vector<std::unique_ptr<Entry[]>> blocks_;
    size_t size_ = 0;
};

class Table {
  public:
    // Largest byte block the 32-bit offsets can address.
    static constexpr size_t kMaxBytes = std::numeric_limits<uint32_t>::max();
    static constexpr uint32_t kNoSection = std::numeric_limits<uint32_t>::max();

    void Clear() {
        entries_.Clear();
        sections_.clear();
        sections_.shrink_to_fit();
        sectionIds_.clear();
        lastSection_.clear();
        lastSectionId_ = kNoSection;
        hint_ = 0;
    }

    // The id of a section name; with create, adds it when new. kNoSection when
    // missing and not created.
    uint32_t SectionId(std::string_view name, bool create) {
        if (lastSectionId_ != kNoSection && name == lastSection_) return lastSectionId_;
        auto it = sectionIds_.find(name);
        uint32_t id;
        if (it != sectionIds_.end()) {
            id = it->second;
        } else {
            if (!create) return kNoSection;
            id = static_cast<uint32_t>(sections_.size());
            sections_.emplace_back().name.assign(name);
            sectionIds_.emplace(sections_.back().name, id);
        }
        lastSection_.assign(name);
        lastSectionId_ = id;
        return id;
    }

    // Finds an entry; base is the byte block that holds the entries' keys.
    const Entry* Find(const char* base, uint32_t section, std::string_view key) {
        // Files are mostly read in the order they were written: try the entry
        // after the last one found before hashing.
        if (hint_ < entries_.size()) {
            const Entry& e = entries_[hint_];
            if (e.section == section && KeyIs(base, e, key)) {
                ++hint_;
                return &e;
            }
        }
        const Section& s = sections_[section];
        if (s.slots.empty()) return nullptr;
        const size_t mask = s.slots.size() - 1;
        for (size_t i = HashBytes(key.data(), key.size(), 0) & mask;; i = (i + 1) & mask) {
            const uint32_t slot = s.slots[i];
            if (slot == 0) return nullptr;
            const Entry& e = entries_[slot - 1];
            if (KeyIs(base, e, key)) {
                hint_ = slot;
                return &e;
            }
        }
    }

    // Finds the entry of section and key or appends a new one (its keyOff and
    // keyLen still to be set by the caller). inserted tells which.
    Entry& FindOrAdd(const char* base, uint32_t section, std::string_view key, bool& inserted) {
        Section& s = sections_[section];
        if ((s.count + 1) * 2 > s.slots.size()) Grow(base, s);
        const size_t mask = s.slots.size() - 1;
        size_t i = HashBytes(key.data(), key.size(), 0) & mask;
        for (;; i = (i + 1) & mask) {
            const uint32_t slot = s.slots[i];
            if (slot == 0) break;
            Entry& e = entries_[slot - 1];
            if (KeyIs(base, e, key)) {
                inserted = false;
                return e;
            }
        }
        inserted = true;
        ++s.count;
        s.slots[i] = static_cast<uint32_t>(entries_.size() + 1);
        Entry& e = entries_.Append();
        e.section = section;
        return e;
    }

    const EntryList& Entries() const { return entries_; }
    size_t SectionCount() const { return sections_.size(); }
    const std::string& SectionName(uint32_t id) const { return sections_[id].name; }
    size_t Size() const { return entries_.size(); }
    // Starts look-ups from the first entry again.
    void ResetHint() { hint_ = 0; }

  private:
    struct Section {
        std::string name;
        std::vector<uint32_t> slots;  // entry index + 1; 0 is empty
        uint32_t count = 0;
    };

    static bool KeyIs(const char* base, const Entry& e, std::string_view key) {
        return e.keyLen == key.size() && std::memcmp(base + e.keyOff, key.data(), key.size()) == 0;
    }

    void Grow(const char* base, Section& s) {
        std::vector<uint32_t> old = std::move(s.slots);
        s.slots.assign(old.empty() ? 16 : old.size() * 2, 0);
        const size_t mask = s.slots.size() - 1;
        for (const uint32_t slot : old) {
            if (slot == 0) continue;
            const Entry& e = entries_[slot - 1];
            size_t i = HashBytes(base + e.keyOff, e.keyLen, 0) & mask;
            while (s.slots[i] != 0) i = (i + 1) & mask;
            s.slots[i] = slot;
        }
    }

    EntryList entries_;
    std::vector<Section> sections_;
    std::unordered_map<std::string, uint32_t, StringHash, std::equal_to<>> sectionIds_;
    std::string lastSection_;
    uint32_t lastSectionId_ = kNoSection;
    size_t hint_ = 0;
};

}  // namespace keyedstore::detail
