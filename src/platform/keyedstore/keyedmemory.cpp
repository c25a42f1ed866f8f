/*
 * Gets memory straight from the kernel with mmap and hands it out in 8-byte-aligned pieces.
 * Pool::Take carves pieces from the last block in use and moves to a kept or new Block when it is
 * full; Block::Grow does the mapping through MapFresh. Pointers from Take hold until Pool::Clear,
 * which rewinds the pool.
 */
#include "platform/keyedstore/keyedmemory.h"

#include <sys/mman.h>

#include <algorithm>
#include <new>

namespace keyedstore::detail {

namespace {

constexpr size_t kPage = 4096;
constexpr size_t kHugePage = size_t{2} << 20;

size_t RoundUp(size_t n, size_t to) {
    return (n + to - 1) / to * to;
}

// A fresh mapping of len bytes (a multiple of the page size), aligned to a
// huge page when it is at least one long.
char* MapFresh(size_t len) {
    if (len < kHugePage) {
        void* p = ::mmap(nullptr, len, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        return p == MAP_FAILED ? nullptr : static_cast<char*>(p);
    }
    // One extra huge page leaves room to align: for 2 MB mapped at 3 MB, the block starts at 4 MB,
    // and 1 MB is unmapped at each end.
    void* raw = ::mmap(nullptr, len + kHugePage, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    char* start = static_cast<char*>(raw);
    char* aligned = reinterpret_cast<char*>(RoundUp(reinterpret_cast<uintptr_t>(start), kHugePage));
    if (aligned > start) ::munmap(start, static_cast<size_t>(aligned - start));
    char* end = start + len + kHugePage;
    if (end > aligned + len) ::munmap(aligned + len, static_cast<size_t>(end - (aligned + len)));
    ::madvise(aligned, len, MADV_HUGEPAGE);
    return aligned;
}

}  // namespace

Block& Block::operator=(Block&& o) noexcept {
    if (this != &o) {
        Free();
        p_ = o.p_;
        n_ = o.n_;
        o.p_ = nullptr;
        o.n_ = 0;
    }
    return *this;
}

void Block::Grow(size_t n) {
    if (n <= n_) return;
    // At least doubling keeps repeated small growth cheap: a 4096-byte block asked for 5000 gets
    // 8192.
    const size_t len = n >= kHugePage ? RoundUp(std::max(n, n_ * 2), kHugePage)
                                      : RoundUp(std::max(n, n_ * 2), kPage);
    if (!p_) {
        p_ = MapFresh(len);
        if (!p_) throw std::bad_alloc();
        n_ = len;
        return;
    }
    // The block may move, so earlier pointers into it go stale; on failure the old mapping and its
    // size stay as they were.
    void* q = ::mremap(p_, n_, len, MREMAP_MAYMOVE);
    if (q == MAP_FAILED) throw std::bad_alloc();
    p_ = static_cast<char*>(q);
    n_ = len;
    if (len >= kHugePage) ::madvise(p_, len, MADV_HUGEPAGE);
}

void Block::Free() {
    if (p_) ::munmap(p_, n_);
    p_ = nullptr;
    n_ = 0;
}

void* Pool::Take(size_t bytes) {
    bytes = RoundUp(bytes, 8);
    if (inUse_ == 0 || used_ + bytes > blocks_[inUse_ - 1].size()) {
        if (inUse_ == blocks_.size() || blocks_[inUse_].size() < bytes) {
            // Blocks grow with the pool, so a small file stays in small pages.
            const size_t next = std::clamp(total_, size_t{64} << 10, size_t{8} << 20);
            // A kept block that is too small stays behind the new one for later calls. Shifting
            // Blocks in the vector moves no mapping, so pieces already handed out stay valid.
            blocks_.insert(blocks_.begin() + static_cast<ptrdiff_t>(inUse_),
                           Block(std::max(bytes, next)));
        }
        total_ += blocks_[inUse_].size();
        ++inUse_;
        used_ = 0;
    }
    void* p = blocks_[inUse_ - 1].data() + used_;
    used_ += bytes;
    return p;
}

void Pool::Clear() {
    size_t kept = 0;
    size_t n = 0;
    // Stops at the first block that would pass the limit, even if later ones would fit.
    while (n < blocks_.size() && kept + blocks_[n].size() <= kKeptBytes)
        kept += blocks_[n++].size();
    blocks_.resize(n);
    inUse_ = 0;
    used_ = 0;
    total_ = 0;
}

}  // namespace keyedstore::detail
