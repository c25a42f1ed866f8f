#pragma once
// The in-memory table of a keyed store: one entry per section and key, held
// in insertion order, with an open-addressing index over them.
//
// Key and text bytes are not owned by the entries: they live in one byte
// block (the file as read, decoded in place, or the arena of a file being
// written) and entries hold offsets into it, so a million records cost a
// million small structs and no per-record allocation.
#include <cstdint>
#include <cstring>
#include <limits>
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
    while (n >= 8) {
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
    uint64_t hash = 0;
    uint32_t section = 0;
    uint32_t keyOff = 0;
    uint32_t keyLen = 0;
    int32_t type = 0;  // kValueText, kValueInteger or kValueSingle
    uint32_t textOff = 0;
    uint32_t textLen = 0;
    int32_t intValue = 0;
    float singleValue = 0.0f;
};

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return HashBytes(s.data(), s.size(), 0); }
};

class Table {
  public:
    // Largest byte block the 32-bit offsets can address.
    static constexpr size_t kMaxBytes = std::numeric_limits<uint32_t>::max();
    static constexpr uint32_t kNoSection = std::numeric_limits<uint32_t>::max();

    void Clear() {
        entries_.clear();
        entries_.shrink_to_fit();
        slots_.clear();
        slots_.shrink_to_fit();
        mask_ = 0;
        sectionNames_.clear();
        sectionIds_.clear();
        lastSection_.clear();
        lastSectionId_ = kNoSection;
        hint_ = 0;
    }

    // Prepares the index for about n entries.
    void Reserve(size_t n) {
        entries_.reserve(n);
        size_t want = 16;
        while (want < n * 2) want <<= 1;
        if (want > slots_.size()) Rehash(want);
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
            id = static_cast<uint32_t>(sectionNames_.size());
            sectionNames_.emplace_back(name);
            sectionIds_.emplace(sectionNames_.back(), id);
        }
        lastSection_.assign(name);
        lastSectionId_ = id;
        return id;
    }

    static uint64_t KeyHash(uint32_t section, std::string_view key) {
        return HashBytes(key.data(), key.size(), Mix(section + 1ull, 0x9fb21c651e98df25ull));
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
        if (slots_.empty()) return nullptr;
        const uint64_t h = KeyHash(section, key);
        const uint64_t tag = h >> 32;
        for (size_t i = h & mask_;; i = (i + 1) & mask_) {
            const uint64_t s = slots_[i];
            if (s == 0) return nullptr;
            if ((s >> 32) == tag) {
                const uint32_t idx = static_cast<uint32_t>(s) - 1;
                const Entry& e = entries_[idx];
                if (e.section == section && KeyIs(base, e, key)) {
                    hint_ = idx + 1;
                    return &e;
                }
            }
        }
    }

    // Finds the entry of section and key or appends a new one (its keyOff and
    // keyLen still to be set by the caller). inserted tells which.
    Entry& FindOrAdd(const char* base, uint32_t section, std::string_view key, bool& inserted) {
        if ((entries_.size() + 1) * 2 > slots_.size())
            Rehash(slots_.empty() ? 1024 : slots_.size() * 2);
        const uint64_t h = KeyHash(section, key);
        const uint64_t tag = h >> 32;
        size_t i = h & mask_;
        for (;; i = (i + 1) & mask_) {
            const uint64_t s = slots_[i];
            if (s == 0) break;
            if ((s >> 32) == tag) {
                Entry& e = entries_[static_cast<uint32_t>(s) - 1];
                if (e.section == section && KeyIs(base, e, key)) {
                    inserted = false;
                    return e;
                }
            }
        }
        inserted = true;
        slots_[i] = (tag << 32) | (entries_.size() + 1);
        Entry& e = entries_.emplace_back();
        e.hash = h;
        e.section = section;
        return e;
    }

    const std::vector<Entry>& Entries() const { return entries_; }
    const std::vector<std::string>& SectionNames() const { return sectionNames_; }
    size_t Size() const { return entries_.size(); }
    // Starts look-ups from the first entry again.
    void ResetHint() { hint_ = 0; }

  private:
    static bool KeyIs(const char* base, const Entry& e, std::string_view key) {
        return e.keyLen == key.size() && std::memcmp(base + e.keyOff, key.data(), key.size()) == 0;
    }

    void Rehash(size_t n) {
        slots_.assign(n, 0);
        mask_ = n - 1;
        for (size_t idx = 0; idx < entries_.size(); ++idx) {
            const uint64_t h = entries_[idx].hash;
            size_t i = h & mask_;
            while (slots_[i] != 0) i = (i + 1) & mask_;
            slots_[i] = ((h >> 32) << 32) | (idx + 1);
        }
    }

    std::vector<Entry> entries_;
    std::vector<uint64_t> slots_;  // (hash >> 32) << 32 | entry index + 1; 0 is empty
    size_t mask_ = 0;
    std::vector<std::string> sectionNames_;
    std::unordered_map<std::string, uint32_t, StringHash, std::equal_to<>> sectionIds_;
    std::string lastSection_;
    uint32_t lastSectionId_ = kNoSection;
    size_t hint_ = 0;
};

}  // namespace keyedstore::detail
