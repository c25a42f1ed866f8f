#pragma once
// The equipment rental order: its lines gathered from the open design's inventory, category by
// category, under one of four quantity options, the two sorts of the order, and the print list
// with its category headings. Gathering only reads the design.
#include <array>
#include <cstdint>
#include <string>

#include "base/vbarray.h"

// One line of the order (or of its print list, where a line with an empty Description is a
// category heading and a line with both texts empty a blank row).
struct OrderLine {
    int16_t GridRow = 0;  // the check list's row showing the line, 0 while gathered
    int16_t Stock = 0;    // the library's stock of the item
    float Price = 0.0f;   // unit price, discounted
    int16_t Used = 0;     // quantity used in the design
    int16_t Qty = 0;      // quantity to order
    std::string Category;
    std::string Description;

    bool operator==(const OrderLine&) const = default;
};

// One colour slot counted into the filter lines.
struct UsedGelEntry {
    std::string GelAlias;
    std::string ColorKey;  // maker's initial and colour number ("R80", "L201")
    std::string CutSize;
    std::string ColorName;
    int16_t Merged = 0;  // -1 once counted into a line

    bool operator==(const UsedGelEntry&) const = default;
};

// The quantity options of an order, by the index of their option button.
enum OrderQuantityOption : int16_t {
    kOrderCurrentInventory = 0,
    kOrderInventoryPlusUsed = 1,
    kOrderEquipmentUsed = 2,
    kOrderCompleteList = 3,
};

// The category boxes of the order window, by their index (0 is not used).
enum OrderCategory : int16_t {
    kOrderFixtures = 1,
    kOrderStands = 2,
    kOrderGrip = 3,
    kOrderDistribution = 4,
    kOrderCable = 5,
    kOrderRigging = 6,
    kOrderDollies = 7,
    kOrderExpendables = 8,
    kOrderMiscellaneous = 9,
    kOrderMounting = 10,
};

// What the order window's options say.
struct OrderOptions {
    int16_t quantityOption = kOrderEquipmentUsed;
    std::string discountText = "0";  // percent, read by its leading number
    std::array<bool, 11> categories{};

    // The discount in percent, limited to 0 to 100.
    double Discount() const;
    // A library price less the discount, as the order stores it.
    float Discounted(float price) const;
};

// Lines 1 to OrderLineCount; element 0 is not used.
extern VbArray<OrderLine>& OrderLines;
extern int16_t& OrderLineCount;
// The lines to print: the ordered lines under their category headings.
extern VbArray<OrderLine>& OrderPrintLines;
// The working list of the filter lines; element 0 is not used.
extern VbArray<UsedGelEntry>& OrderGels;

// Each category's lines appended to OrderLines.
void IncludeFixtures(const OrderOptions& options);
void IncludeStands(const OrderOptions& options);
void IncludeMounting(const OrderOptions& options);
void IncludeGrip(const OrderOptions& options);
void IncludeDistros(const OrderOptions& options);
void IncludeCable(const OrderOptions& options);
void IncludeDimmers(const OrderOptions& options);  // rigging: no lines
void IncludeDolly(const OrderOptions& options);
void IncludeExpendables(const OrderOptions& options);
void IncludeFilters(const OrderOptions& options);
void IncludeLamps(const OrderOptions& options);
void IncludeGobos(const OrderOptions& options);
void IncludeMisc(const OrderOptions& options);

// OrderLines by Category then Description; OrderGels by ColorKey then CutSize.
void InventorySort();
void GelColorSort();

// Empties the order and gathers the lines of every ticked category, in the order of the check
// list: the fixtures (sorted), then stands, mounting, grip, distribution, cable, rigging,
// dollies, expendables and miscellaneous. Then sets each line's quantity to order from the
// quantity option. A category that fails leaves out the rest of its lines only.
void GatherOrderLines(const OrderOptions& options);
// The quantity to order a gathered line starts with under the option (0 when it shows none).
int16_t StartingOrderQuantity(const OrderLine& line, int16_t quantityOption);

// Rebuilds OrderPrintLines from the lines with a quantity above 0; with priceFlag -1 two blank
// lines at the end keep room for the total.
void PrepInventory4Print(int16_t quantityOption, int16_t priceFlag);

// The number of stock cable pieces one placed run needs.
int16_t CablePiecesForRun(int32_t cable);

// The values above, each with its start value; the names above refer into the running one.
struct EquipmentOrderState {
    VbArray<OrderLine> OrderLines = VbArray<OrderLine>(0, 0);
    int16_t OrderLineCount = 0;
    VbArray<OrderLine> OrderPrintLines = VbArray<OrderLine>(0, 0);
    VbArray<UsedGelEntry> OrderGels = VbArray<UsedGelEntry>(0, 0);

    bool operator==(const EquipmentOrderState&) const = default;
};
namespace area_state {
extern EquipmentOrderState equipmentOrder;
}
inline EquipmentOrderState& EquipmentOrder() {
    return area_state::equipmentOrder;
}

// Empties the order tables.
void ResetEquipmentOrder();
