#pragma once
// VbArray<T>: the program's tables. Indexed from a lower bound (0 unless
// ReDim says otherwise) to UBound(); a table not yet dimensioned has no
// elements and any access raises error 9, like an undimensioned dynamic
// array. Growing with ReDimPreserve keeps every record and index.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/vberror.h"

template <class T>
class VbArray {
  public:
    VbArray() = default;
    VbArray(int32_t lower, int32_t upper) { ReDim(lower, upper); }

    // Creates the table anew with elements lower..upper, each a fresh value.
    void ReDim(int32_t upper) { ReDim(0, upper); }
    void ReDim(int32_t lower, int32_t upper) {
        if (upper < lower) throw VbError::SubscriptOutOfRange();
        const auto count = static_cast<size_t>(upper - lower + 1);
        // A table made anew at about the size it had (a design opened again) makes each fresh
        // record where the old one stands: records can be large (an instrument holds some
        // kilobytes), and fresh memory costs a fault per page.
        if (count <= items_.capacity() && count >= items_.capacity() / 2) {
            if constexpr (std::is_nothrow_default_constructible_v<T>) {
                if (count < items_.size()) items_.resize(count);
                for (T& item : items_) {
                    std::destroy_at(&item);
                    std::construct_at(&item);
                }
                items_.resize(count);
                lower_ = lower;
                created_ = true;
                return;
            } else if constexpr (std::is_copy_assignable_v<T>) {
                // A record whose making may fail (its texts take memory) takes the value of one
                // fresh record made first, into the memory its texts already hold; should that
                // copy run out of memory, the records before it are fresh already.
                const T fresh{};
                if (count < items_.size()) items_.resize(count);
                for (T& item : items_) item = fresh;
                items_.resize(count);
                lower_ = lower;
                created_ = true;
                return;
            }
        }
        std::vector<T> fresh(count);
        items_.swap(fresh);
        lower_ = lower;
        created_ = true;
    }
    // ReDim, then fill(record, index) on every record from lower to upper in order, each record
    // made fresh right before it is filled: a large table (a design's instruments take some
    // megabytes) is walked once while its records are at hand, rather than once to make them
    // fresh and again to fill them. fill must not look at the records after its own, which
    // are made fresh as their turn comes. Should fill raise, every record after its own is
    // made fresh before the error goes on, so that the table is as ReDim followed by the fills
    // so far would leave it.
    template <class Fill>
    void ReDimFilled(int32_t lower, int32_t upper, Fill&& fill) {
        if (upper < lower) throw VbError::SubscriptOutOfRange();
        const auto count = static_cast<size_t>(upper - lower + 1);
        // The records that stand where the fresh ones go (a table made anew at about the size
        // it had); the others are made fresh by the vector.
        size_t renewed = 0;
        if (count <= items_.capacity() && count >= items_.capacity() / 2 &&
            (std::is_nothrow_default_constructible_v<T> || std::is_copy_assignable_v<T>)) {
            if (count < items_.size()) items_.resize(count);
            renewed = items_.size();
            items_.resize(count);
        } else {
            std::vector<T> fresh(count);
            items_.swap(fresh);
        }
        lower_ = lower;
        created_ = true;
        if (renewed == 0) {
            for (size_t k = 0; k < count; ++k) fill(items_[k], lower + static_cast<int32_t>(k));
            return;
        }
        // A record whose making may fail takes the value of one fresh record made first, into
        // the memory its texts already hold, as ReDim does.
        const std::conditional_t<std::is_nothrow_default_constructible_v<T>, char, T> fresh{};
        size_t k = 0;
        try {
            for (; k < count; ++k) {
                if (k < renewed) Renew(items_[k], fresh);
                fill(items_[k], lower + static_cast<int32_t>(k));
            }
        } catch (...) {
            for (++k; k < renewed; ++k) Renew(items_[k], fresh);
            throw;
        }
    }
    // Changes the upper bound, keeping the elements that stay in range; new
    // elements are fresh values. A table not yet created is created.
    void ReDimPreserve(int32_t upper) {
        if (!created_) {
            ReDim(0, upper);
            return;
        }
        if (upper < lower_) throw VbError::SubscriptOutOfRange();
        items_.resize(static_cast<size_t>(upper - lower_ + 1));
    }
    // Adds one fresh element at the end and returns its index.
    int32_t Grow() {
        ReDimPreserve(created_ ? UBound() + 1 : 0);
        return UBound();
    }
    // Back to the not-yet-created state (VB's Erase of a dynamic array).
    void Erase() {
        items_.clear();
        items_.shrink_to_fit();
        lower_ = 0;
        created_ = false;
    }

    bool IsCreated() const noexcept { return created_; }
    int32_t LBound() const {
        if (!created_) throw VbError::SubscriptOutOfRange();
        return lower_;
    }
    int32_t UBound() const {
        if (!created_) throw VbError::SubscriptOutOfRange();
        return lower_ + static_cast<int32_t>(items_.size()) - 1;
    }
    // Number of elements (0 when not created).
    size_t Size() const noexcept { return items_.size(); }
    bool InRange(int64_t i) const noexcept {
        return created_ && i >= lower_ && i < lower_ + static_cast<int64_t>(items_.size());
    }

    T& operator()(int64_t i) { return At(i); }
    const T& operator()(int64_t i) const { return At(i); }
    T& operator[](int64_t i) { return At(i); }
    const T& operator[](int64_t i) const { return At(i); }
    T& At(int64_t i) {
        if (!InRange(i)) throw VbError::SubscriptOutOfRange();
        return items_[static_cast<size_t>(i - lower_)];
    }
    const T& At(int64_t i) const {
        if (!InRange(i)) throw VbError::SubscriptOutOfRange();
        return items_[static_cast<size_t>(i - lower_)];
    }

    // Direct access to the storage for sorts and bulk passes.
    std::vector<T>& Items() noexcept { return items_; }
    const std::vector<T>& Items() const noexcept { return items_; }
    auto begin() noexcept { return items_.begin(); }
    auto end() noexcept { return items_.end(); }
    auto begin() const noexcept { return items_.begin(); }
    auto end() const noexcept { return items_.end(); }

    // Equal when both are created alike, with the same bounds and equal items.
    bool operator==(const VbArray&) const = default;

  private:
    // Makes a record that stands in the table fresh: made again in place, or given the value of
    // a fresh record.
    template <class Fresh>
    static void Renew(T& item, const Fresh& fresh) {
        if constexpr (std::is_nothrow_default_constructible_v<T>) {
            std::destroy_at(&item);
            std::construct_at(&item);
        } else {
            item = fresh;
        }
    }

    std::vector<T> items_;
    int32_t lower_ = 0;
    bool created_ = false;
};
