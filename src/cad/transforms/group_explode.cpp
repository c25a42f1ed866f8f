/*
 * Clears or assigns group numbers across the tables of the plot. The two explode functions share
 * one walk over the tables, differing only in the group and page they pass, while
 * GroupInstrumentsWithPipes goes the other way and pulls instruments into their position's group.
 * All of them leave the data alone when DesignEditRefused says so.
 */
#include "cad/transforms/group_explode.h"

#include <vector>

#include "model/editingstate.h"
#include "model/plot_tables.h"

namespace {

// Cannot be 0, because page 0 is a real page.
constexpr int16_t kEveryPage = -1;

template <class T>
bool OnPage(const T& rec, int16_t page) {
    return page == kEveryPage || rec.Page == page;
}

template <class T>
void Ungroup(VbArray<T>& table, int32_t group, int16_t page) {
    if (!table.IsCreated()) return;
    for (int32_t i = 1; i <= table.UBound(); ++i) {
        T& rec = table(i);
        if ((group == 0 || rec.Group == group) && OnPage(rec, page)) rec.Group = 0;
    }
}

void Ungroup(int32_t group, int16_t page) {
    if (DesignEditRefused()) return;
    Ungroup(Rulers, group, page);
    Ungroup(LineItems, group, page);
    Ungroup(LightingPositions, group, page);
    Ungroup(GripItems, group, page);
    Ungroup(Instruments, group, page);
    Ungroup(Distros, group, page);
    Ungroup(Cables, group, page);
    if (Cables.IsCreated()) {
        // Cable points carry group numbers of their own, so they are tested whatever group the
        // cable itself has.
        for (int32_t i = 1; i <= Cables.UBound(); ++i) {
            if (!OnPage(Cables(i), page)) continue;
            for (int k = 1; k <= kCableNodes; ++k) {
                CableNode& node = Cables(i).Nodes(k);
                // Skips the unused point and goes on to the next.
                if (!CableNodeInUse(node)) continue;
                if (group == 0 || int32_t{node.Group} == group) node.Group = 0;
            }
        }
    }
    Ungroup(TextItems, group, page);
    Ungroup(SymbolPlacements, group, page);
}

}  // namespace

void ExplodeGroups(int32_t group) {
    Ungroup(group, kEveryPage);
}

void ExplodeGroupsOnPage(int16_t page) {
    Ungroup(0, page);
}

void GroupInstrumentsWithPipes(int32_t group) {
    // Group 0 is no group: the instruments of ungrouped positions keep theirs.
    if (DesignEditRefused() || group == 0) return;
    if (!LightingPositions.IsCreated() || !Instruments.IsCreated()) return;
    // One pass over each table: the group's live positions, then the units.
    std::vector<bool> inGroup(static_cast<size_t>(LightingPositions.UBound()) + 1, false);
    for (int32_t p = 1; p <= LightingPositions.UBound(); ++p) {
        const LightingPosition& pos = LightingPositions(p);
        // Indexed by position number, hence the extra slot for 0. The instrument loop then needs
        // one lookup per unit, after testing that the holder lies within the table.
        inGroup[static_cast<size_t>(p)] = pos.Group == group && pos.Flag == 0;
    }
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        Instrument& unit = Instruments(i);
        const int32_t holder = unit.HolderNumber;
        if (unit.Flag == 0 && holder >= 1 && holder <= LightingPositions.UBound() &&
            inGroup[static_cast<size_t>(holder)])
            unit.Group = group;
    }
}
