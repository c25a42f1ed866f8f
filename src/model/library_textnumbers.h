#pragma once
// Numbers that the library files keep as text ("refID" of fixture types,
// lamps and gels), and the keys their tables are written with.
#include <cstdint>
#include <string_view>

#include "model/fieldkeys.h"

// One 32-bit value stored as its decimal text. Reading converts the trimmed
// text as a typed number is converted (a fraction rounds to the nearest
// whole number, halves to even); a text that is no number raises error 13
// and one out of range error 6, so the key is skipped and the value kept.
void TransferNumberAsText(const KeyPass& pass, std::string_view section, std::string_view key,
                          int32_t& value);

// The keys the library files' tables are written with.
namespace librarykeys {

// A text, stored when not empty, read and written trimmed.
template <class R>
constexpr FieldKey<R> TextKey(std::string_view key, FieldAccess<R> access) {
    return Key<R>(key, access, StoreWhen::NotEmpty, ReadFix::Trim).WriteTrimmed();
}
// A text of the equipment stock, stored when not empty and read trimmed.
template <class R>
constexpr FieldKey<R> StockTextKey(std::string_view key, FieldAccess<R> access) {
    return Key<R>(key, access, StoreWhen::NotEmpty, ReadFix::Trim);
}
// Numbers are stored when not 0, so that negative values come back too.
template <class R>
constexpr FieldKey<R> NumberKey(std::string_view key, FieldAccess<R> access) {
    return Key<R>(key, access, StoreWhen::NotZero);
}

}  // namespace librarykeys
