#include "model/plot_symbols.h"

namespace symbol_keys {

void Texts(SymbolPlacement& sym, std::string_view section, const KeyPass& pass) {
    for (int k = 1; k <= kPlacementTexts; ++k)
        TransferSubRecord(sym.Texts(k), section, SlotKeyName("TEXT", k), kPlacementTextKeys, pass,
                          k);
}

}  // namespace symbol_keys
