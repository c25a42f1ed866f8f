#pragma once
// FixedArray<T, Lo, Hi>: a fixed-size array field of a record, indexed Lo..Hi
// as the record documents it (most are 1-based). Checked access raises error 9.
#include <array>
#include <cstddef>
#include <cstdint>

#include "base/vberror.h"

template <class T, int Lo, int Hi>
class FixedArray {
    static_assert(Hi >= Lo);

  public:
    static constexpr int kLower = Lo;
    static constexpr int kUpper = Hi;
    static constexpr int kSize = Hi - Lo + 1;

    T& operator()(int64_t i) { return items_[Offset(i)]; }
    const T& operator()(int64_t i) const { return items_[Offset(i)]; }
    T& operator[](int64_t i) { return items_[Offset(i)]; }
    const T& operator[](int64_t i) const { return items_[Offset(i)]; }

    auto begin() noexcept { return items_.begin(); }
    auto end() noexcept { return items_.end(); }
    auto begin() const noexcept { return items_.begin(); }
    auto end() const noexcept { return items_.end(); }
    bool operator==(const FixedArray&) const = default;

  private:
    static size_t Offset(int64_t i) {
        if (i < Lo || i > Hi) throw VbError::SubscriptOutOfRange();
        return static_cast<size_t>(i - Lo);
    }
    std::array<T, kSize> items_{};
};
