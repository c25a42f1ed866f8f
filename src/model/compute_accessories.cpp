/*
 * Turns an accessory text into flags per slot and a slot number into a report field, both counting
 * slots from 1 over zero-based tables.
 */
#include "model/compute_accessories.h"

#include "model/plot_instrument.h"

bool ParseAccessoryCodes(std::string_view accessory, AccessoryFlags& flags) {
    bool any = false;
    for (int slot = 1; slot <= kDmxAccessoryCount; ++slot) {
        const bool carried =
            accessory.find(kDmxAccessorySlots[static_cast<size_t>(slot - 1)].code) !=
            std::string_view::npos;
        // Written for both outcomes, so a reused flags array keeps nothing from an earlier text.
        flags(slot) = carried ? -1 : 0;
        any = any || carried;
    }
    return any;
}

int16_t AccessoryReportColumn(int16_t slot) {
    static constexpr int16_t kColumns[kDmxAccessoryCount] = {14, 27, 28, 26, 29, 30, 31, 32,
                                                             33, 34, 35, 36, 37, 38, 39};
    if (slot < 1 || slot > kDmxAccessoryCount) return 0;
    return kColumns[slot - 1];
}
