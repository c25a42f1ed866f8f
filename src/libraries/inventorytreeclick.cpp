/*
 * Turns a click on a tree node into the current choice of what to place, or into a request for a
 * library window. The node's key and tag are first sorted into add node, entry or heading, and
 * headings end the call with nothing changed. The draw tool is then matched to the tree, and the
 * tool in force after that decides how the key's number is read. For instruments and equipment the
 * number is a place in a sorted list that leads on to an inventory row; for distribution boxes,
 * cables and symbols it is stored as it is.
 */
#include "libraries/inventorytreeclick.h"

#include <vector>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "libraries/inventorytree.h"
#include "model/currentstate.h"
#include "model/library_equipment.h"

namespace {

void Run(const std::function<void()>& command) {
    if (command) command();
}

// The first row of the inventory named like entry `entry` of the list; 0 when none is.
int32_t RowNamedLike(const std::vector<EquipmentListEntry>& list, size_t entry,
                     const VbArray<GripEquipmentType>& inventory) {
    const std::string& name = list.at(entry).Name;
    for (int32_t i = 1; i <= inventory.UBound(); ++i)
        if (inventory(i).Name == name) return i;
    return 0;
}

// A lighting-position entry: a rigging kind or a grip, stand, mounting or dolly type.
void PickPositionEntry(const std::string& key, int32_t number,
                       const InventoryClickCommands& commands) {
    ResumeNext step;
    const auto entry = static_cast<size_t>(number);
    // The search starts at the second character because an entry's key opens with a digit: "3G"
    // matches 'G'.
    auto has = [&key](char letter) { return key.find(letter, 1) != std::string::npos; };
    if (has('R')) {
        step([&] { CurrentPositionType = vb::CInt(static_cast<double>(number)); });
        if (commands.CheckPositionKind) commands.CheckPositionKind(CurrentPositionType);
    }
    struct Kind {
        char letter;
        const std::vector<EquipmentListEntry>& list;
        const VbArray<GripEquipmentType>& inventory;
        int32_t& current;
        int16_t positionType;
    };
    // Rigging kinds use their own number, 1 to 6, as the position type, so the equipment kinds
    // follow from 7. The types do not run in table order: stands are 9 and mounting hardware 8.
    const Kind kinds[] = {{'G', GripList, GripTypes, CurrentGripType, 7},
                          {'S', StandList, StandTypes, CurrentStandType, 9},
                          {'M', MountList, MountTypes, CurrentMountType, 8},
                          {'D', DollyList, DollyTypes, CurrentDollyType, 10}};
    for (const Kind& kind : kinds) {
        if (!has(kind.letter)) continue;
        // The key numbers the sorted list, not the inventory, so "2G" may stand for row 5 of
        // GripTypes; the name links the two.
        step([&] { kind.current = RowNamedLike(kind.list, entry, kind.inventory); });
        CurrentPositionType = kind.positionType;
    }
}

}  // namespace

int32_t OnInventoryTreeNodeClick(const std::string& key, const std::string& tag,
                                 const InventoryClickCommands& commands) {
    const bool add = tag.find("Add2Inventory") != std::string::npos;
    const int32_t number = InventoryKeyNumber(key);
    // A symbol's key counts as an entry even with number 0, as in "0[". Other keys need a number
    // above 0, because heading texts such as "PAR" also give 0.
    const bool entry = !add && (number > 0 || (!key.empty() && key.back() == '['));
    if (!add && !entry) return -1;

    if (EditTool > 0 || (EditTool == 0 && InventoryTreeMode != DrawTool)) {
        // Tool 0 has no negative of its own, so it gets -1000; mode 3 gives -3.
        const int16_t code =
            InventoryTreeMode == 0 ? int16_t{-1000} : static_cast<int16_t>(-InventoryTreeMode);
        if (commands.ChooseTool) commands.ChooseTool(code);
    }

    ResumeNext step;
    int32_t result = -1;
    // DrawTool is read only now because ChooseTool may have changed it.
    switch (DrawTool) {
        case kDrawInstrument:
            if (add) {
                Run(commands.OpenFixtureLibrary);
                result = -9999;
            } else {
                // The entry's Index holds the fixture type row as text: "12I" reads entry 12, and
                // an Index of "7" there selects row 7.
                step([&] {
                    CurrentFixtureType =
                        vb::CInt(InventoryTypeList.at(static_cast<size_t>(number)).Index);
                });
                CurrentAccessory.clear();
            }
            break;
        case kDrawPosition:
            if (add)
                Run(commands.OpenGripLibrary);
            else
                PickPositionEntry(key, number, commands);
            break;
        case kDrawDistro:
            if (add) {
                Run(commands.OpenDistroLibrary);
            } else {
                CurrentDistroType = number;
                step([&] { CurrentDistroLabel = DistroTypes(number).Type; });
            }
            break;
        case kDrawCable:
            if (add)
                Run(commands.OpenCableLibrary);
            else
                CurrentCableType = number;
            break;
        case kDrawSymbol:
            if (!add) {
                CurrentLibrarySymbol = number;
                if (CurrentDrawing < 1) result = CurrentLibrarySymbol;
            }
            break;
        default:
            break;
    }
    if (!add) Run(commands.FillPropertyGrid);
    return result;
}
