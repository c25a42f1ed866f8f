#pragma once
// The accessory kinds: one row per one-character accessory code that a
// fixture type and an instrument carry, with the colour in which symbol
// lines of that accessory are drawn. Start-up sets the colours of the first
// rows, the settings file keeps the colour of every row, and the main frame
// fills the codes and names when it loads.
#include <cstdint>
#include <string>

#include "base/vbarray.h"

struct AccessoryKind {
    std::string Code;  // one character
    int16_t Enabled = 0;
    uint32_t DisplayColor = 0;  // red in the low byte
    std::string Name;

    bool operator==(const AccessoryKind&) const = default;
};

inline constexpr int kLastAccessoryKind = 48;

// Rows 0 to 48.
extern VbArray<AccessoryKind>& AccessoryKinds;

// Sets the code, the enabled switch (1) and the name of every row: rows 0 to
// 35 take their names from the resource texts of the current language, rows
// 36 to 48 have fixed names. The display colours are left as they are. The
// main frame window runs it once as it loads, after the language is known.
void InitAccessoryTable();

// Replaces a string of accessory codes by their names in code order, each name followed by
// ", " (the row searched from 0 to 48 by Code); a code that no row has adds ", " alone. An
// empty text stays empty. Always returns 0.
int16_t AccessoryCodesToText(std::string& codes);

// The table above with its start rows: 0 to 48, every field empty.
struct AccessoryKindsState {
    VbArray<AccessoryKind> AccessoryKinds = VbArray<AccessoryKind>(0, kLastAccessoryKind);

    bool operator==(const AccessoryKindsState&) const = default;
};
namespace area_state {
extern AccessoryKindsState accessoryKinds;
}
inline AccessoryKindsState& AccessoryKindTable() {
    return area_state::accessoryKinds;
}

// Start-up state: rows 0 to 48, every field empty.
void ResetAccessoryKinds();
