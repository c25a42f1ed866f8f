#pragma once
// Memory for the large, short-lived tables of a keyed store.
//
// Loading or saving a big file touches tens of megabytes of fresh memory, and
// the first-touch page faults cost more than the parsing itself. Large blocks
// are therefore whole anonymous mappings, 2 MB aligned and marked for huge
// pages, and they grow with mremap instead of copying. Small blocks stay in
// ordinary pages so a small file does not take a huge page.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace keyedstore::detail {

class Block {
  public:
    Block() = default;
    // Throws std::bad_alloc when the memory is not there.
    explicit Block(size_t n) { Grow(n); }
    Block(Block&& o) noexcept : p_(o.p_), n_(o.n_) {
        o.p_ = nullptr;
        o.n_ = 0;
    }
    Block& operator=(Block&& o) noexcept;
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    ~Block() { Free(); }

    char* data() const { return p_; }
    size_t size() const { return n_; }
    // Grows to at least n bytes, keeping the contents; throws std::bad_alloc.
    void Grow(size_t n);
    void Free();

  private:
    char* p_ = nullptr;
    size_t n_ = 0;
};

// Copies n bytes; short runs (names, numbers, most texts) without a call.
inline void CopyBytes(char* d, const char* s, size_t n) {
    if (n > 32) {
        std::memcpy(d, s, n);
    } else if (n > 16) {
        char a[16], b[16];
        std::memcpy(a, s, 16);
        std::memcpy(b, s + n - 16, 16);
        std::memcpy(d, a, 16);
        std::memcpy(d + n - 16, b, 16);
    } else if (n >= 8) {
        uint64_t a, b;
        std::memcpy(&a, s, 8);
        std::memcpy(&b, s + n - 8, 8);
        std::memcpy(d, &a, 8);
        std::memcpy(d + n - 8, &b, 8);
    } else if (n >= 4) {
        uint32_t a, b;
        std::memcpy(&a, s, 4);
        std::memcpy(&b, s + n - 4, 4);
        std::memcpy(d, &a, 4);
        std::memcpy(d + n - 4, &b, 4);
    } else {
        for (size_t i = 0; i < n; ++i) d[i] = s[i];
    }
}

// Bytes appended one run after another (keys and texts of a file being
// written); grows in place where the system can.
class ByteArena {
  public:
    const char* data() const { return block_.data(); }
    size_t size() const { return used_; }
    // Throws std::bad_alloc.
    // Room for n more bytes, so that appending them cannot fail.
    void Reserve(size_t n) {
        if (used_ + n > block_.size()) block_.Grow(used_ + n);
    }
    void Append(std::string_view s) {
        Reserve(s.size());
        CopyBytes(block_.data() + used_, s.data(), s.size());
        used_ += s.size();
    }
    void Clear() {
        block_.Free();
        used_ = 0;
    }
    // Takes over a block whose first used bytes are in use.
    void Adopt(Block block, size_t used) {
        block_ = std::move(block);
        used_ = used;
    }

  private:
    Block block_;
    size_t used_ = 0;
};

// A bump allocator over Blocks: memory is handed out and all given back at
// once by Clear. Clear keeps the blocks (up to kKeptBytes) for the next file, whose
// tables then land in memory already mapped; memory handed out is not cleared.
class Pool {
  public:
    static constexpr size_t kKeptBytes = size_t{64} << 20;

    // bytes of memory aligned to 8; throws std::bad_alloc.
    void* Take(size_t bytes);
    void Clear();

  private:
    std::vector<Block> blocks_;  // those in use first, then those kept
    size_t inUse_ = 0;           // blocks in use; the last of them is being filled
    size_t used_ = 0;            // bytes of the block being filled
    size_t total_ = 0;           // bytes of the blocks in use
};

}  // namespace keyedstore::detail
