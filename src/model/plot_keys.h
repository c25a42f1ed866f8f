#pragma once
// Key steps shared by several plot records.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/fieldkeys.h"

namespace plot_keys {

// "Number" of an item section, a plain key: writing stores the section number the pass gives
// (items are renumbered 1 to n on every save), or the field itself when the pass gives none (0);
// reading stores the value read in the field, looked up with the record's other keys.
template <class R, int32_t R::*M>
constexpr FieldKey<R> SectionNumberKey() {
    return Key<R>("Number", Int32<M>()).WritesNumber();
}

}  // namespace plot_keys
