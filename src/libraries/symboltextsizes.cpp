/*
 * Writes one font size per text slot into every symbol of the library and, separately, words the
 * refusal for a typed size. The refusal check touches no symbol, so it has to be asked before the
 * sizes are applied.
 */
#include "libraries/symboltextsizes.h"

#include <cstdint>

#include "base/vberror.h"
#include "model/sheets_drawing.h"
#include "model/symbols_definition.h"

int16_t ApplySymbolAttrTextSizes(const std::array<float, 10>& sizes) {
    try {
        if (!SymbolLibrary.IsCreated()) return -1;
        for (int32_t s = SymbolLibrary.LBound(); s <= SymbolLibrary.UBound(); ++s)
            for (int slot = 1; slot <= kSymbolTextSlots; ++slot)
                SymbolLibrary(s).Texts(slot).FontSize = sizes[static_cast<size_t>(slot - 1)];
        return -1;
    } catch (const VbError&) {
        // Symbols before the failing one keep their new sizes; nothing is rolled back.
        return 0;
    }
}

std::string SymbolAttrTextSizeRefusal(const std::array<double, 10>& sizes) {
    for (size_t k = 0; k < sizes.size(); ++k)
        if (std::string refusal = FontSizeRefusal(sizes[k]); !refusal.empty())
            return "Attribute Text Size " + std::to_string(k + 1) + ": " + refusal +
                   " No symbol was changed.";
    return {};
}
