/*
 * Keeps the links between fixture types and component rows, and turns them and the component table
 * into window rows and back. Loops start at row 1, and a link is live while its Flag is 0. The
 * link helpers work on the list they are given, the window functions on the shared tables, and
 * those that write set DesignModified. Window rows carry table row numbers, which for links hold
 * only until the list is next compacted.
 */
#include "libraries/componentlinks.h"

#include <cmath>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/currentstate.h"
#include "platform/ui/userinterface.h"

int16_t AddComponentLink(int16_t itemType, int32_t owner, int32_t component, int32_t quantity,
                         VbArray<ComponentReference>& links) {
    if (FindComponentLink(owner, component, links) >= 0) return 0;
    // The first link creates the list with row 0 alone, so that links are numbered from 1.
    if (!links.IsCreated()) links.ReDim(0);
    const int32_t row = links.Grow();
    ComponentReference& link = links(row);
    link.ID = vb::CheckInt16(row);
    link.Flag = 0;
    link.ItemType = itemType;
    link.ItemID = vb::CheckInt16(owner);
    link.ComponentID =
        Components.InRange(component) ? Components(component).ID : vb::CheckInt16(component);
    link.Qty = quantity;
    return 1;
}

int16_t CompactComponentLinks(VbArray<ComponentReference>& links) {
    if (!links.IsCreated() || links.UBound() < 1) return 0;
    // Live rows keep their order and move up: of rows 1, 2 and 3 with 2 deleted, the old 3 becomes
    // row 2. Row numbers taken before the call are stale after it. A list whose links are all
    // deleted ends with row 0 alone and still gives 1.
    VbArray<ComponentReference> live;
    live.ReDim(0);
    for (int32_t i = 1; i <= links.UBound(); ++i)
        if (links(i).Flag == 0) live(live.Grow()) = links(i);
    links = std::move(live);
    return 1;
}

int16_t ComponentLinkExists(int32_t owner, int32_t component,
                            const VbArray<ComponentReference>& links) {
    return FindComponentLink(owner, component, links) >= 0 ? int16_t{-1} : int16_t{0};
}

int32_t FindComponentLink(int32_t owner, int32_t component,
                          const VbArray<ComponentReference>& links) {
    if (!links.IsCreated()) return -1;
    for (int32_t i = 1; i <= links.UBound(); ++i) {
        const ComponentReference& link = links(i);
        // The Flag test keeps a deleted row from hiding a later live one for the same pair.
        if (link.Flag == 0 && link.ItemID == owner && link.ComponentID == component) return i;
    }
    return -1;
}

std::vector<ComponentChoice> ComponentChoicesFor(int32_t fixtureType) {
    std::vector<ComponentChoice> choices;
    if (!Components.IsCreated()) return choices;
    for (int32_t i = 1; i <= Components.UBound(); ++i) {
        ResumeNext()([&] {
            const Component& c = Components(i);
            choices.push_back({c.Manuf + "  " + c.Name, i,
                               ComponentLinkExists(fixtureType, i, ComponentReferences) != 0});
        });
    }
    return choices;
}

void ApplyComponentChoices(int32_t fixtureType, const std::vector<ComponentChoice>& choices) {
    // Unlinking only flags the row, so row numbers stay put throughout the loop. A link that
    // AddComponentLink finds already there keeps its quantity; a new one starts with 1.
    for (const ComponentChoice& choice : choices) {
        if (choice.linked) {
            AddComponentLink(0, fixtureType, choice.component, 1, ComponentReferences);
        } else if (const int32_t row =
                       FindComponentLink(fixtureType, choice.component, ComponentReferences);
                   row >= 0) {
            ComponentReferences(row).Flag = -1;
        }
    }
    DesignModified = -1;
}

std::vector<ComponentLinkRow> ComponentLinkRowsFor(int32_t fixtureType) {
    std::vector<ComponentLinkRow> rows;
    if (!ComponentReferences.IsCreated()) return rows;
    for (int32_t i = 1; i <= ComponentReferences.UBound(); ++i) {
        const ComponentReference& link = ComponentReferences(i);
        if (link.Flag != 0 || link.ItemID != fixtureType) continue;
        ComponentLinkRow row;
        // The row in the list, not the position in the grid, because deleted links and those of
        // other owners are passed over.
        row.link = i;
        row.cells[0] = std::to_string(link.Qty);
        // A link to a component the table lacks shows its quantity alone.
        if (Components.InRange(link.ComponentID)) {
            const Component& c = Components(link.ComponentID);
            if (ComponentTypes.InRange(c.Type)) row.cells[1] = ComponentTypes(c.Type).Name;
            row.cells[2] = c.Manuf;
            row.cells[3] = c.Name;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void DeleteComponentLink(int32_t link) {
    if (!ComponentReferences.InRange(link) || link < 1) return;
    ComponentReferences(link).Flag = -1;
    // Later links shift up here, so rows from ComponentLinkRowsFor must be made again before the
    // next delete.
    CompactComponentLinks(ComponentReferences);
    DesignModified = -1;
}

std::vector<ComponentStockRow> ComponentStockRowsOf(int16_t componentType) {
    std::vector<ComponentStockRow> rows;
    // Only a table without components gives the empty row; one that has components but none of
    // this type gives no rows.
    if (!Components.IsCreated() || Components.UBound() < 1) {
        rows.push_back({});  // the empty row that stands for no component
        return rows;
    }
    for (int32_t i = 1; i <= Components.UBound(); ++i) {
        const Component& c = Components(i);
        if (c.Flag != 0 || c.Type != componentType) continue;
        rows.push_back(
            {i,
             {c.Qty == 0 ? std::string() : std::to_string(c.Qty), c.Manuf, c.Name, c.Description}});
    }
    return rows;
}

std::string ComponentQuantityCell(const std::string& typed) {
    const double value = vb::Val(typed);
    // A number above the 32-bit limit stays as typed, so that StoreComponentStockRows can refuse
    // it by its text. Zero, negative or non-numeric input becomes empty.
    if (!(value > 0) || value > 2147483647.0) return value > 0 ? vb::Trim(typed) : std::string();
    return std::to_string(static_cast<int64_t>(std::nearbyint(value)));
}

bool StoreComponentStockRows(int16_t componentType, const std::vector<ComponentStockRow>& rows) {
    std::vector<int32_t> quantities;
    for (size_t r = 0; r < rows.size(); ++r) {
        const ComponentStockRow& row = rows[r];
        if (row.component < 1) {
            // A placeholder keeps quantities at the same index as rows for the second loop.
            quantities.push_back(0);
            continue;
        }
        // An empty cell counts as 0, the way ComponentStockRowsOf shows that quantity.
        const std::string text = vb::Trim(row.cells[0]);
        int32_t quantity = 0;
        const bool whole = text.empty() || (vb::IsNumeric(text) && [&] {
                               const double v = vb::CDbl(text);
                               if (v < 0 || v > 2147483647.0) return false;
                               quantity = static_cast<int32_t>(std::nearbyint(v));
                               return true;
                           }());
        if (!whole || !Components.InRange(row.component)) {
            MsgBox("Row " + std::to_string(r + 1) + ": the quantity \"" + text +
                       "\" is not a whole number from 0 to 2147483647. Nothing was stored.",
                   vbOKOnly | vbExclamation);
            return false;
        }
        quantities.push_back(quantity);
    }
    for (size_t r = 0; r < rows.size(); ++r) {
        const ComponentStockRow& row = rows[r];
        if (row.component < 1) continue;
        Component& c = Components(row.component);
        // The type passed in overwrites the component's own, so it must be the one the rows were
        // listed for.
        c.Type = componentType;
        c.Qty = quantities[r];
        c.Manuf = vb::Trim(row.cells[1]);
        c.Name = vb::Trim(row.cells[2]);
        c.Description = vb::Trim(row.cells[3]);
    }
    DesignModified = -1;
    return true;
}
