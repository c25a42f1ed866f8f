#pragma once
// Memory as what ran before leaves it: for tests of a read that must not depend on what the
// memory it is given held.
#include <cstddef>
#include <cstdlib>

// Leaves the memory a call made right after this one is about to take holding the byte: the
// stack below the caller and blocks of the heap.
[[gnu::noinline]] inline void LeaveMemoryHolding(unsigned char byte) {
    volatile unsigned char stack[1 << 16];
    for (volatile unsigned char& b : stack) b = byte;
    for (size_t size = 16; size <= (size_t{1} << 16); size *= 2) {
        auto* block = static_cast<volatile unsigned char*>(std::malloc(size));
        for (size_t i = 0; block && i < size; ++i) block[i] = byte;
        std::free(const_cast<unsigned char*>(block));
    }
}
