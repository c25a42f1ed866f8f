#include "libraries/symboltextsizes.h"

#include <cstdint>

#include "base/vberror.h"
#include "model/symbols_definition.h"

int16_t ApplySymbolAttrTextSizes(const std::array<float, 10>& sizes) {
    try {
        if (!SymbolLibrary.IsCreated()) return -1;
        for (int32_t s = SymbolLibrary.LBound(); s <= SymbolLibrary.UBound(); ++s)
            for (int slot = 1; slot <= kSymbolTextSlots; ++slot)
                SymbolLibrary(s).Texts(slot).FontSize = sizes[static_cast<size_t>(slot - 1)];
        return -1;
    } catch (const VbError&) {
        return 0;
    }
}
