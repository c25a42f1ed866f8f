#pragma once
// The component inventory: links between fixture types and the components they are built from
// (the design's ComponentReferences), the rows the fixture library editor's Components page and
// the Component Inventory window show, and the window's Update of the components it lists.
#include <cstdint>
#include <string>
#include <vector>

#include "base/vbarray.h"
#include "model/components_inventory.h"

// 1 when a link of the owner to the component row was appended (ID its row, Flag 0), 0 when a
// live one exists already.
int16_t AddComponentLink(int16_t itemType, int32_t owner, int32_t component, int32_t quantity,
                         VbArray<ComponentReference>& links);
// Rebuilds the list from its live rows, numbered again from 1 (their IDs kept): 1, or 0 when
// the list had no row beyond row 0.
int16_t CompactComponentLinks(VbArray<ComponentReference>& links);
// -1 when a live link of the owner to the component row exists, else 0.
int16_t ComponentLinkExists(int32_t owner, int32_t component,
                            const VbArray<ComponentReference>& links);
// The row of the first such live link, or -1.
int32_t FindComponentLink(int32_t owner, int32_t component,
                          const VbArray<ComponentReference>& links);

// One line of the editor's component list: "maker  name", the component's row, linked or not.
struct ComponentChoice {
    std::string text;
    int32_t component = 0;
    bool linked = false;
};
std::vector<ComponentChoice> ComponentChoicesFor(int32_t fixtureType);
// Links the chosen components to the fixture type and unlinks the others (their links marked
// deleted).
void ApplyComponentChoices(int32_t fixtureType, const std::vector<ComponentChoice>& choices);

// One row of the editor's grid: the link's row, its quantity, the component's type name,
// maker and name.
struct ComponentLinkRow {
    int32_t link = 0;
    std::string cells[4];
};
std::vector<ComponentLinkRow> ComponentLinkRowsFor(int32_t fixtureType);
// The Delete key on a grid row: the link is marked deleted and the list compacted.
void DeleteComponentLink(int32_t link);

// One row of the Component Inventory window's grid: the component's row (0 for the empty row of
// an empty table), then quantity (empty for 0), maker, name and description.
struct ComponentStockRow {
    int32_t component = 0;
    std::string cells[4];
};
std::vector<ComponentStockRow> ComponentStockRowsOf(int16_t componentType);
// A quantity cell as typed, written back as the grid shows it: a whole number above 0, or empty.
std::string ComponentQuantityCell(const std::string& typed);
// Stores the rows into their components. Every row is checked first: a quantity that is no
// whole number from 0 to 2147483647 refuses the whole update with a message naming the row
// ("Row 3: ...") and nothing is stored. True when stored.
bool StoreComponentStockRows(int16_t componentType, const std::vector<ComponentStockRow>& rows);
