/*
 * Fills the accessory table from a fixed list of rows and translates strings of one-character
 * codes into names. Both work on the shared AccessoryKinds. InitAccessoryTable must have run
 * before AccessoryCodesToText can match anything, because the start rows, which
 * ResetAccessoryKinds restores, have empty codes.
 */
#include "model/accessorykinds.h"

#include "platform/strings/resourcestrings.h"

namespace area_state {
AccessoryKindsState accessoryKinds;
}

VbArray<AccessoryKind>& AccessoryKinds = area_state::accessoryKinds.AccessoryKinds;

namespace {

// One row of the accessory table: its code, and either the resource id of
// its name or its fixed name.
struct AccessoryRow {
    const char* code;
    int16_t nameId;
    const char* fixedName;
};

// Rows 0 to 48 in table order. The resource ids are not in row order.
const AccessoryRow kAccessoryRows[kLastAccessoryKind + 1] = {
    {"", 2042, nullptr},         {"A", 2044, nullptr},        {"B", 2045, nullptr},
    {"C", 2046, nullptr},        {"D", 2057, nullptr},        {"E", 2047, nullptr},
    {"F", 2048, nullptr},        {"G", 2049, nullptr},        {"H", 2050, nullptr},
    {"I", 2051, nullptr},        {"J", 2052, nullptr},        {"K", 2053, nullptr},
    {"L", 2054, nullptr},        {"M", 2056, nullptr},        {"N", 2058, nullptr},
    {"O", 2059, nullptr},        {"P", 2060, nullptr},        {"Q", 2061, nullptr},
    {"R", 2062, nullptr},        {"S", 2063, nullptr},        {"T", 2064, nullptr},
    {"U", 2065, nullptr},        {"V", 2066, nullptr},        {"W", 2067, nullptr},
    {"X", 2074, nullptr},        {"Y", 2070, nullptr},        {"Z", 2069, nullptr},
    {"1", 2068, nullptr},        {"2", 2071, nullptr},        {"3", 2072, nullptr},
    {"4", 2073, nullptr},        {"5", 2075, nullptr},        {"6", 2076, nullptr},
    {"7", 2077, nullptr},        {"8", 2078, nullptr},        {"9", 2079, nullptr},
    {"a", 0, "DMXAccy2"},        {"b", 0, "DMXAccy3"},        {"c", 0, "DMXAccy4"},
    {"d", 0, "DMXAccy5"},        {"e", 0, "5deg Lens Tube"},  {"f", 0, "10deg Lens Tube"},
    {"g", 0, "14deg Lens Tube"}, {"h", 0, "19deg Lens Tube"}, {"i", 0, "26deg Lens Tube"},
    {"j", 0, "36deg Lens Tube"}, {"k", 0, "50deg Lens Tube"}, {"l", 0, "70deg Lens Tube"},
    {"m", 0, "90deg Lens Tube"},
};

}  // namespace

void InitAccessoryTable() {
    // Only enlarges the table, and preserves its rows, so display colours that are already set
    // survive.
    if (!AccessoryKinds.IsCreated() || AccessoryKinds.UBound() < kLastAccessoryKind)
        AccessoryKinds.ReDimPreserve(kLastAccessoryKind);
    for (int i = 0; i <= kLastAccessoryKind; ++i) {
        const AccessoryRow& row = kAccessoryRows[i];
        AccessoryKind& kind = AccessoryKinds(i);
        kind.Code = row.code;
        kind.Enabled = 1;
        // The fixed name is tested first, so the id 0 of those rows is never looked up.
        kind.Name = row.fixedName ? row.fixedName : GetResourceText(row.nameId);
    }
}

void ResetAccessoryKinds() {
    AccessoryKindTable() = AccessoryKindsState{};
}

int16_t AccessoryCodesToText(std::string& codes) {
    std::string text;
    for (const char code : codes) {
        for (int32_t row = 0; row <= kLastAccessoryKind; ++row) {
            const std::string& rowCode = AccessoryKinds(row).Code;
            // Row 0 has an empty code, and the length test keeps it from matching. Case matters:
            // "A" is row 1 and "a" is row 36.
            if (rowCode.size() == 1 && rowCode[0] == code) {
                text += AccessoryKinds(row).Name;
                break;
            }
        }
        // Added outside the search, so it follows unknown codes too: "ae" becomes "DMXAccy2, 5deg
        // Lens Tube, " and "a!" becomes "DMXAccy2, , ".
        text += ", ";
    }
    // Assigned only after the loop, which is still reading the codes from this string.
    codes = text;
    return 0;
}
