#pragma once
// The drawing window's inventory tree, apart from its widget: which nodes it shows for the
// draw tool in use (the design's fixture types by category and size with their stock and use
// counts; the rigging kinds and the grip, stand, mounting and dolly inventories; the
// distribution boxes; the cables; the graphic symbol library) and the lists that the node
// keys number. The window turns the nodes into tree items in the order they were added.
//
// Node keys: a list or row number followed by a letter for the kind of node ("I" fixture type
// or distribution box, "R" rigging kind, "G" grip, "S" stand, "M" mounting hardware, "D" crane
// or dolly, "C" cable, "[" graphic symbol); category, size and heading nodes are keyed by
// their texts; the add node is keyed "Add to Inventory" and tagged "Add2Inventory".
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/symbols_definition.h"

struct InventoryNode {
    std::string parentKey;  // "" for a root node
    std::string key;
    std::string text;
    std::string image;  // a key of InventoryImageKeys()
    std::string tag;
    bool visible = false;  // made visible: the window expands its parents
};

// The tree's nodes with the adding rules of a keyed tree view: an add fails (and leaves the
// tree as it was) on an empty or used key, on a parent key that is not in the tree and on an
// image key that is not in InventoryImageKeys().
struct InventoryTree {
    std::vector<InventoryNode> nodes;  // keys stay as added; texts, pictures and tags may change

    bool AddRoot(const std::string& key, const std::string& text, const std::string& image);
    bool AddChild(const std::string& parent, const std::string& key, const std::string& text,
                  const std::string& image);
    // The node's place in `nodes`, -1 when no node has the key.
    int32_t Find(const std::string& key) const;
    // Sets the tag / visibility of the node with the key; nothing when there is none.
    void SetTag(const std::string& key, const std::string& tag);
    void MakeVisible(const std::string& key);
    void Clear() {
        nodes.clear();
        places_.clear();
    }

  private:
    std::unordered_map<std::string, int32_t> places_;  // a node's place by its key
};

// The 50 picture keys of the drawing window's tree, in the order of its image list.
const std::vector<std::string>& InventoryImageKeys();

// The kind of tree last filled: the mode given to the last FillInventoryTree call.
extern int16_t& InventoryTreeMode;

// One fixture type of the instrument branch, in the sorted order of the tree.
struct InventoryTypeEntry {
    std::string Index;  // the fixture type's row in FixtureTypes, as decimal text
    std::string Manuf;  // a single blank when the type has no manufacturer
    std::string Category;
    std::string TypeMod;
    std::string Model;
    std::string ImageKey;
    int32_t Stock = 0;

    bool operator==(const InventoryTypeEntry&) const = default;
};
// One grip, stand, mounting or dolly type, in the sorted order of its branch.
struct EquipmentListEntry {
    int32_t Index = 0;     // the inventory row
    std::string Category;  // "Misc" when the row's is blank
    std::string Name;

    bool operator==(const EquipmentListEntry&) const = default;
};
// Entry 0 of each list is never filled; entries 1 to n are those of the last fill.
extern std::vector<InventoryTypeEntry>& InventoryTypeList;
extern std::vector<EquipmentListEntry>& GripList;
extern std::vector<EquipmentListEntry>& StandList;
extern std::vector<EquipmentListEntry>& MountList;
extern std::vector<EquipmentListEntry>& DollyList;

// The values above, each with its start value; the names above refer into the running one.
struct InventoryTreeState {
    int16_t InventoryTreeMode = 0;
    std::vector<InventoryTypeEntry> InventoryTypeList = std::vector<InventoryTypeEntry>(1);
    std::vector<EquipmentListEntry> GripList = std::vector<EquipmentListEntry>(1);
    std::vector<EquipmentListEntry> StandList = std::vector<EquipmentListEntry>(1);
    std::vector<EquipmentListEntry> MountList = std::vector<EquipmentListEntry>(1);
    std::vector<EquipmentListEntry> DollyList = std::vector<EquipmentListEntry>(1);

    bool operator==(const InventoryTreeState&) const = default;
};
namespace area_state {
extern InventoryTreeState inventoryTree;
}
inline InventoryTreeState& InventoryTreeValues() {
    return area_state::inventoryTree;
}

// Sets InventoryTreeMode; for mode 0, 1 or 16, 2, 3 and 12 clears the tree and fills it with
// the instrument, rigging and grip, distribution, cable or symbol branch. Any other mode leaves
// the tree as it is.
void FillInventoryTree(InventoryTree& tree, int16_t mode);

// The mode a newly chosen draw tool refills the tree with: the instrument, lighting-position,
// distribution, cable and graphic symbol tools their own number, the grip tool 1; -1 for the
// tools that leave the tree alone.
int16_t InventoryTreeModeForTool(int16_t tool);

// The instrument branch (the tree is not cleared): the add node, a node per category of the
// live fixture types, per size within it, and per type reading "(stock/used) manufacturer
// model". The type of the current instrument is made visible.
void FillInstrumentTree(InventoryTree& tree);
// Orders entries 1 to n of InventoryTypeList by Category, Manuf, then Model.
void SortInventoryTypeList();
// Live instruments of the first live fixture type with this Model; 0 when there is none.
int16_t CountInstrumentsOfType(const std::string& model);
// Recounts the first node tagged with the model: its picture and text. Returns the node's place
// in tree.nodes, or -1 when nothing changed.
int32_t UpdateFixtureTypeNode(InventoryTree& tree, const std::string& model);
// The fixture type row that a picked node of the instrument branch stands for, or -1.
int32_t NodeToFixtureIndex(const std::string& key);

// The other branches; FillSymbolTree's parent text, when given, heads the symbol nodes with a
// "MySymbols>" node (the merge window's second tree).
void FillRiggingBranch(InventoryTree& tree);
void FillGripBranch(InventoryTree& tree);
void FillStandBranch(InventoryTree& tree);
void FillMountBranch(InventoryTree& tree);
void FillDollyBranch(InventoryTree& tree);
void FillDistroBranch(InventoryTree& tree);
void FillCableBranch(InventoryTree& tree);
// A symbol's category or library as the symbol tree lists it: "GENERIC" for a blank one, upper
// case, trimmed. Commands on a node of the tree find their symbols by this text.
std::string SymbolTreeGroupText(const std::string& text);
// The live symbols are listed by category and library, a blank one under "GENERIC", both
// upper-cased; showing them changes no symbol record.
void FillSymbolTree(InventoryTree& tree, const VbArray<SymbolDefinition>& symbols,
                    const std::string& parentText);

// The leading whole number of a node key ("12I" gives 12, "PAR" 0).
int32_t InventoryKeyNumber(const std::string& key);

// Start-up state: mode 0, the lists with entry 0 only.
void ResetInventoryTreeState();
