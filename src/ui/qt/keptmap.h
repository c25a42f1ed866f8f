#pragma once
// A hash map for what the drawing surfaces keep of the texts they draw (their sizes, their turned
// layouts). A plan looks up thousands of them in every redraw, and they lie far apart in memory:
// the standard map reaches an entry through its bucket, its node and its key, one wait on memory
// each. Here the entries lie in one array, found by open addressing with their hashes beside
// them, so that finding one mostly reads one line of memory. Entries are only added, and all
// dropped at once.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

template <class Key, class Value>
class KeptMap {
  public:
    // The value of `key`, whose hash is `hash`; nullptr when it is not in the map.
    Value* Find(const Key& key, uint64_t hash) {
        if (slots_.empty()) return nullptr;
        const size_t mask = slots_.size() - 1;
        for (size_t i = Spread(hash) & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (!slot.used) return nullptr;
            if (slot.hash == hash && slot.key == key) return &slot.value;
        }
    }

    // Adds `key`, which is not in the map, with its value.
    Value& Add(Key key, uint64_t hash, Value value) {
        // At most three quarters of the slots are used.
        if (4 * (size_ + 1) > 3 * slots_.size()) Grow();
        Slot& slot = FreeSlot(hash);
        slot = Slot{hash, std::move(key), std::move(value), true};
        ++size_;
        return slot.value;
    }

    size_t size() const { return size_; }

    // Drops every entry and the memory they took.
    void clear() {
        std::vector<Slot>().swap(slots_);
        size_ = 0;
    }

  private:
    struct Slot {
        uint64_t hash = 0;
        Key key{};
        Value value{};
        bool used = false;
    };

    // The hash's bits mixed, so that its low bits, which choose the slot, depend on all of them.
    static uint64_t Spread(uint64_t h) {
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
        return h;
    }

    Slot& FreeSlot(uint64_t hash) {
        const size_t mask = slots_.size() - 1;
        size_t i = Spread(hash) & mask;
        while (slots_[i].used) i = (i + 1) & mask;
        return slots_[i];
    }

    void Grow() {
        std::vector<Slot> old(slots_.empty() ? 64 : 2 * slots_.size());
        old.swap(slots_);
        for (Slot& slot : old)
            if (slot.used) FreeSlot(slot.hash) = std::move(slot);
    }

    std::vector<Slot> slots_;  // a power of two of them
    size_t size_ = 0;
};
