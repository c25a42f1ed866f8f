/*
 * Builds the inventory tree for the current drawing mode and keeps its fixture counts up to date.
 * FillInventoryTree clears the tree and runs the fillers of the mode, which add headings first,
 * then groups, then the items beneath them. Fixtures and equipment are first copied into lists and
 * sorted, and an item's key begins with its row in that list; for the other kinds it begins with
 * the row in their own table. NodeToFixtureIndex and UpdateFixtureTypeNode go back from a key to
 * the list, so the list must not change between filling the tree and using its keys.
 */
#include "libraries/inventorytree.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <unordered_map>
#include <unordered_set>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/currentstate.h"
#include "model/fixtureclassifier.h"
#include "model/library_equipment.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/sort_shell.h"
#include "model/symbolcategory.h"
#include "platform/strings/resourcestrings.h"

namespace area_state {
InventoryTreeState inventoryTree;
}

// These names are references into the one state object above, so changing InventoryTypeList
// changes inventoryTree itself.
int16_t& InventoryTreeMode = area_state::inventoryTree.InventoryTreeMode;
std::vector<InventoryTypeEntry>& InventoryTypeList = area_state::inventoryTree.InventoryTypeList;
std::vector<EquipmentListEntry>& GripList = area_state::inventoryTree.GripList;
std::vector<EquipmentListEntry>& StandList = area_state::inventoryTree.StandList;
std::vector<EquipmentListEntry>& MountList = area_state::inventoryTree.MountList;
std::vector<EquipmentListEntry>& DollyList = area_state::inventoryTree.DollyList;

namespace {

const char* const kAddKey = "Add to Inventory";

// The add node of a branch, with its tag.
void AddInventoryNode(InventoryTree& tree) {
    // The tag is set only when the node was really added; a tree that already has the key keeps
    // its node as it is.
    if (tree.AddRoot(kAddKey, kAddKey, "ADD")) tree.SetTag(kAddKey, "Add2Inventory");
}

// Sorts entries 1 to n of a list with the program's Shell sort; a failure shows the
// description, the lines and "Try checking <what># <pair> as it may be the problem.".
template <class Entry, class After>
void SortList(std::vector<Entry>& list, After after, const std::vector<std::string>& lines,
              const std::string& what) {
    // Uses at(), so a row outside the list raises an exception that is reported below instead of
    // reading foreign memory.
    auto table = [&list](int32_t k) -> Entry& { return list.at(static_cast<size_t>(k)); };
    // Declared outside the try block so that the failure message can still name the pair the sort
    // had reached.
    int32_t pair = 1;
    try {
        // Element 0 is a placeholder, so the number of entries to sort is one less than the list's
        // size.
        ShellSortRecords(table, static_cast<int32_t>(list.size()) - 1, after, &pair);
    } catch (const std::exception& e) {
        std::vector<std::string> all = lines;
        all.push_back("Try checking " + what + "# " + std::to_string(pair) +
                      " as it may be the problem.");
        ReportSortFailure(FailureDescription(e), all);
    }
}

// What sets one equipment branch apart from the others.
struct EquipmentBranch {
    // Both are references: filling a branch rewrites the shared list, such as GripList, and not a
    // copy.
    VbArray<GripEquipmentType>& inventory;
    std::vector<EquipmentListEntry>& list;
    int32_t headingText;
    const char* image;
    const char* letter;
    std::vector<std::string> sortFailure;  // the lines of the sort's failure message
};

void FillEquipmentBranch(InventoryTree& tree, const EquipmentBranch& branch) {
    ResumeNext step;
    auto& list = branch.list;
    // Row 0 is a placeholder, so real entries start at 1 and a key number of 0 can stand for no
    // entry.
    list.assign(1, EquipmentListEntry{});
    for (int32_t i = 1; i <= branch.inventory.UBound(); ++i) {
        const GripEquipmentType& row = branch.inventory(i);
        if (row.Flag == -1) continue;
        // The table row is kept in the entry, because sorting moves the entry away from its
        // original place.
        EquipmentListEntry entry{i, row.Category, row.Name};
        // Blank categories get their name before the sort, so they end up together with the
        // entries already called Misc.
        if (vb::Trim(entry.Category).empty()) entry.Category = "Misc";
        list.push_back(std::move(entry));
    }
    // Category has to be the first sort key: the loop that adds the category nodes compares each
    // entry only with the one before it.
    auto after = [](const EquipmentListEntry& a, const EquipmentListEntry& b) {
        return SortKeys().Text(a.Category, b.Category).Text(a.Name, b.Name).After();
    };
    SortList(list, after, branch.sortFailure, "Item ");
    std::string heading;
    // If the heading text cannot be read, `heading` stays empty, and AddChild refuses the category
    // nodes because their parent key is empty.
    step([&] {
        heading = GetResourceText(branch.headingText);
        tree.AddRoot(heading, heading, branch.image);
    });
    std::string previous;
    for (size_t k = 1; k < list.size(); ++k) {
        if (list[k].Category == previous) continue;
        tree.AddChild(heading, list[k].Category, list[k].Category, branch.image);
        previous = list[k].Category;
    }
    // The key is the place in the sorted list plus the branch's letter, such as "3G". The letter
    // keeps the third grip and the third stand apart in the one tree they share.
    for (size_t k = 1; k < list.size(); ++k)
        tree.AddChild(list[k].Category, std::to_string(k) + branch.letter, vb::Trim(list[k].Name),
                      branch.image);
}

// "(stock/used) manufacturer model".
std::string FixtureNodeText(const InventoryTypeEntry& entry, int16_t used) {
    return "(" + std::to_string(entry.Stock) + "/" + std::to_string(used) + ") " + entry.Manuf +
           " " + entry.Model;
}

// The use counts of the fixture types, read once from the tables: the live instruments of each
// type number, as the trimmed text of their Type, and the first live type of each model.
class UseCounter {
  public:
    // Walks each table once, so the counts of all types cost one pass over the instruments instead
    // of one pass per type. The counts do not follow later changes; build a new counter for those.
    UseCounter() {
        // emplace does not replace an existing key, so of several live types with the same model
        // the lowest row stays.
        for (int32_t i = 1; i <= FixtureTypes.UBound(); ++i)
            if (FixtureTypes(i).Flag == 0) firstType_.emplace(FixtureTypes(i).Model, i);
        for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
            const Instrument& unit = Instruments(i);
            // The type number is kept as trimmed text because it is looked up with the text of a
            // row number, such as "5".
            if (unit.Flag == 0) ++units_[vb::Trim(unit.Type.ToText())];
        }
    }
    // Live instruments of the fixture type in that row: two types of one model each keep their
    // own count.
    int16_t UsedOfType(const std::string& index) const {
        const auto units = units_.find(index);
        if (units == units_.end()) return 0;
        // The count is held in 32 bits and limited here: 40000 instruments are reported as 32767
        // instead of wrapping to a negative number.
        return static_cast<int16_t>(std::min<int32_t>(units->second, INT16_MAX));
    }
    // Live instruments of the first live type with this model; 0 when there is none.
    int16_t Used(const std::string& model) const {
        const auto type = firstType_.find(model);
        if (type == firstType_.end()) return 0;
        return UsedOfType(std::to_string(type->second));
    }

  private:
    std::unordered_map<std::string, int32_t> firstType_;
    std::unordered_map<std::string, int32_t> units_;
};

}  // namespace

// --- the tree ---------------------------------------------------------------------------

const std::vector<std::string>& InventoryImageKeys() {
    static const std::vector<std::string> keys{
        "CYC",    "ELLIPSOIDAL", "ARCHITECTURAL", "BEAM",         "BROAD",
        "EFFECT", "FLUORESCENT", "FOLLOW",        "FRESNEL",      "HANDHELD",
        "HEAD",   "HMI",         "LED",           "PAR",          "PC",
        "SCAN",   "SCOOP",       "SEARCH",        "SOFT",         "STRIP",
        "XENON",  "SPECIAL",     "PROJECTOR",     "COLORCHANGER", "CARBONARC",
        "CABLE",  "ELECTBOX",    "BOOM",          "LADDER",       "PIPE",
        "PIPEPR", "TRUSS",       "TRUSSPR",       "CRANE",        "GRIP",
        "MOUNT",  "STAND",       "RIGGING",       "SYMBOL",       "AUDIO",
        "CAMERA", "TALENT",      "INDUSTRY",      "MUSIC",        "VEHICLE",
        "MISC",   "SET",         "GENERIC",       "WARNING",      "ADD"};
    return keys;
}

// `places_` maps a key to its position in `nodes`. Reordering or erasing nodes without updating
// the map would make lookups return the wrong node.
int32_t InventoryTree::Find(const std::string& key) const {
    const auto it = places_.find(key);
    return it == places_.end() ? -1 : it->second;
}

bool InventoryTree::AddRoot(const std::string& key, const std::string& text,
                            const std::string& image) {
    static const std::unordered_set<std::string> images(InventoryImageKeys().begin(),
                                                        InventoryImageKeys().end());
    // An empty key, a key already in the tree or an unknown image adds nothing. The fillers rely
    // on the refusal of duplicates to get one node per group, so a false result is often normal.
    if (key.empty() || Find(key) >= 0 || !images.count(image)) return false;
    // The position is recorded before the node is appended, while the size still equals the index
    // the node will get.
    places_.emplace(key, static_cast<int32_t>(nodes.size()));
    nodes.push_back({"", key, text, image, "", false});
    return true;
}

bool InventoryTree::AddChild(const std::string& parent, const std::string& key,
                             const std::string& text, const std::string& image) {
    if (parent.empty() || Find(parent) < 0) return false;
    // Goes through AddRoot to have the same checks on key and image, then links the new last node
    // to its parent. The parent must already exist, so headings have to be added before their
    // items.
    if (!AddRoot(key, text, image)) return false;
    nodes.back().parentKey = parent;
    return true;
}

void InventoryTree::SetTag(const std::string& key, const std::string& tag) {
    if (const int32_t i = Find(key); i >= 0) nodes[static_cast<size_t>(i)].tag = tag;
}

void InventoryTree::MakeVisible(const std::string& key) {
    if (const int32_t i = Find(key); i >= 0) nodes[static_cast<size_t>(i)].visible = true;
}

// Reads the digits at the start of a key: "12I" gives 12 and the add node's key gives 0. The sum
// is checked after each digit in 64 bits, so a long run of digits gives 0 before anything can
// overflow.
int32_t InventoryKeyNumber(const std::string& key) {
    int64_t value = 0;
    for (const char c : key) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        if (value > INT32_MAX) return 0;
    }
    return static_cast<int32_t>(value);
}

// --- the whole tree by mode ------------------------------------------------------------------

void FillInventoryTree(InventoryTree& tree, int16_t mode) {
    // The mode is recorded even when no case below handles it; the tree then keeps its old nodes,
    // because each handled case does its own clearing.
    InventoryTreeMode = mode;
    ResumeNext step;
    switch (mode) {
        case kDrawInstrument:
            tree.Clear();
            step([&] { FillInstrumentTree(tree); });
            return;
        case kDrawPosition:
        // Positions and grips share one tree. Every branch runs in its own step, so a failure in
        // one still lets the others be filled.
        case kDrawGrip:
            tree.Clear();
            step([&] { FillRiggingBranch(tree); });
            step([&] { FillGripBranch(tree); });
            step([&] { FillStandBranch(tree); });
            step([&] { FillMountBranch(tree); });
            step([&] { FillDollyBranch(tree); });
            return;
        case kDrawDistro:
            tree.Clear();
            step([&] { FillDistroBranch(tree); });
            return;
        case kDrawCable:
            tree.Clear();
            step([&] { FillCableBranch(tree); });
            return;
        case kDrawSymbol:
            tree.Clear();
            // The empty parent text puts the symbol categories at the top level, without a common
            // root above them.
            step([&] { FillSymbolTree(tree, SymbolLibrary, ""); });
            return;
        default:
            return;
    }
}

int16_t InventoryTreeModeForTool(int16_t tool) {
    switch (tool) {
        case kDrawInstrument:
        case kDrawPosition:
        case kDrawDistro:
        case kDrawCable:
        case kDrawSymbol:
            return tool;
        case kDrawGrip:
            // Grips have no tree of their own; their branch is part of the position tree.
            return kDrawPosition;
        default:
            return -1;
    }
}

// --- instruments --------------------------------------------------------------------------------

void FillInstrumentTree(InventoryTree& tree) {
    ResumeNext step;
    auto& list = InventoryTypeList;
    list.assign(1, InventoryTypeEntry{});
    for (int32_t i = 1; i <= FixtureTypes.UBound(); ++i) {
        // A record that fails is left out of the list without ending the loop.
        step([&] {
            const FixtureType& type = FixtureTypes(i);
            if (type.Flag == -1) return;
            InventoryTypeEntry entry;
            // The table row is kept as text, which is the form UseCounter looks up, and it still
            // names the type after sorting.
            entry.Index = std::to_string(i);
            entry.Manuf = type.Manuf;
            entry.TypeMod = type.TypeMod;
            entry.Model = type.Model;
            entry.Stock = type.Qty;
            NormalizeFixtureType(type.Type, entry.Category, entry.ImageKey);
            list.push_back(std::move(entry));
        });
    }
    SortInventoryTypeList();
    AddInventoryNode(tree);
    std::string previous;
    for (size_t k = 1; k < list.size(); ++k) {
        if (list[k].Category == previous) continue;
        tree.AddRoot(list[k].Category, list[k].Category, list[k].ImageKey);
        previous = list[k].Category;
    }
    previous.clear();
    for (size_t k = 1; k < list.size(); ++k) {
        InventoryTypeEntry& entry = list[k];
        // Written into the list after the sort, so a blank manufacturer does not affect the order
        // but does read as one space in the node texts.
        if (vb::Trim(entry.Manuf).empty()) entry.Manuf = " ";
        // The list is not sorted by TypeMod, so a pair can return after a different one; AddChild
        // then refuses the repeated key. With an empty TypeMod the pair equals the category's own
        // key, no group is added, and the fixtures hang directly under the category.
        const std::string pair = entry.Category + entry.TypeMod;
        if (pair == previous) continue;
        tree.AddChild(entry.Category, pair, entry.TypeMod, entry.ImageKey);
        previous = pair;
    }
    // The type of the current instrument is shown opened; without one nothing is.
    std::string currentModel;
    const bool haveCurrent = step([&] {
        const int32_t unit = std::abs(CurrentInstrument);
        currentModel = FixtureTypes(Instruments(unit).Type.ToLong()).Model;
    });
    const UseCounter counter;
    for (size_t k = 1; k < list.size(); ++k) {
        const InventoryTypeEntry& entry = list[k];
        const int16_t used = counter.UsedOfType(entry.Index);
        const std::string key = std::to_string(k) + "I";
        // More in use than in stock turns the image into a warning: stock 4 with 5 used warns, 4
        // with 4 does not. UpdateFixtureTypeNode applies the same rule.
        const std::string image = used > entry.Stock ? "WARNING" : entry.ImageKey;
        if (!tree.AddChild(entry.Category + entry.TypeMod, key,
                           vb::Trim(FixtureNodeText(entry, used)), image))
            continue;
        // The tag carries the model, by which UpdateFixtureTypeNode finds the node again.
        tree.SetTag(key, entry.Model);
        // Compared by model, so when two types share the current instrument's model, the nodes of
        // both are made visible.
        if (haveCurrent && entry.Model == currentModel) tree.MakeVisible(key);
    }
}

void SortInventoryTypeList() {
    SortList(
        InventoryTypeList,
        [](const InventoryTypeEntry& a, const InventoryTypeEntry& b) {
            // Category comes first because FillInstrumentTree adds a category node whenever the
            // category differs from the previous entry's.
            return SortKeys()
                .Text(a.Category, b.Category)
                .Text(a.Manuf, b.Manuf)
                .Text(a.Model, b.Model)
                .After();
        },
        {"An error was encountered in the Instrument Library Sort Function.",
         "The attributes of an instrument library entry are no longer valid."},
        "instrument ");
}

int16_t CountInstrumentsOfType(const std::string& model) {
    // Builds a new counter, which walks both tables, on each call. For many models at once, keep
    // one UseCounter instead.
    return UseCounter().Used(model);
}

int32_t UpdateFixtureTypeNode(InventoryTree& tree, const std::string& model) {
    // Every node of the model is recounted, each by its own type: two types of one model are
    // two nodes with their own counts.
    const UseCounter counter;
    int32_t first = -1;
    for (size_t i = 0; i < tree.nodes.size(); ++i) {
        InventoryNode& node = tree.nodes[i];
        if (node.tag != model) continue;
        const int32_t k = InventoryKeyNumber(node.key);
        // Drops nodes whose key holds no row of the list, such as a group node, whose empty tag
        // matches an empty model.
        if (k < 1 || static_cast<size_t>(k) >= InventoryTypeList.size()) continue;
        // Only the use count is fresh. Stock and names come from the list as it was last filled,
        // so a change to the type itself needs the tree to be filled again.
        const InventoryTypeEntry& entry = InventoryTypeList[static_cast<size_t>(k)];
        const int16_t used = counter.UsedOfType(entry.Index);
        node.image = entry.Stock < used ? "WARNING" : entry.ImageKey;
        node.text = FixtureNodeText(entry, used);
        if (first < 0) first = static_cast<int32_t>(i);
    }
    return first;
}

int32_t NodeToFixtureIndex(const std::string& key) {
    const int32_t k = InventoryKeyNumber(key);
    if (!(k > 0 || (!key.empty() && key.back() == '['))) return -1;
    if (k < 1 || static_cast<size_t>(k) >= InventoryTypeList.size()) return -1;
    ResumeNext step;
    int32_t index = -1;
    // The key leads to a row of the sorted list, and only the entry's Index gives the row in
    // FixtureTypes: key "3I" may well stand for fixture type 17.
    step([&] { index = vb::CLng(InventoryTypeList[static_cast<size_t>(k)].Index); });
    return index;
}

// --- rigging and equipment --------------------------------------------------------------------

void FillRiggingBranch(InventoryTree& tree) {
    // In the order of position types 1 to 6, so type `i` takes element i - 1.
    static const char* const kImages[] = {"PIPE", "TRUSS", "LADDER", "BOOM", "PIPEPR", "TRUSSPR"};
    ResumeNext step;
    AddInventoryNode(tree);
    std::string heading;
    // The heading's text is also its key, so the children below must be given the same string as
    // their parent.
    step([&] {
        heading = GetResourceText(3098);
        tree.AddRoot(heading, heading, "RIGGING");
    });
    for (int32_t i = 1; i <= 6; ++i) {
        // A position type that cannot be read costs only its own node.
        step([&] {
            const std::string key = std::to_string(i) + "R";
            if (tree.AddChild(heading, key, vb::Trim(PlotTables().PositionTypes(i).Name),
                              kImages[i - 1]))
                tree.MakeVisible(key);
        });
    }
}

void FillGripBranch(InventoryTree& tree) {
    FillEquipmentBranch(tree, {GripTypes,
                               GripList,
                               3095,
                               "GRIP",
                               "G",
                               {"An error was encountered in the Grip Inventory Sort Function.",
                                "The attributes of a Grip entry are no longer valid."}});
}

void FillStandBranch(InventoryTree& tree) {
    FillEquipmentBranch(tree, {StandTypes,
                               StandList,
                               3094,
                               "STAND",
                               "S",
                               {"An error was encountered in the Stand Inventory Sort Function.",
                                "The attributes of a Stand entry are no longer valid."}});
}

void FillMountBranch(InventoryTree& tree) {
    FillEquipmentBranch(tree,
                        {MountTypes,
                         MountList,
                         3555,
                         "MOUNT",
                         "M",
                         {"An error was encountered in the Mounting Inventory Sort Function.",
                          "The attributes of a Mounting Equipment entry are no longer valid."}});
}

void FillDollyBranch(InventoryTree& tree) {
    FillEquipmentBranch(tree, {DollyTypes,
                               DollyList,
                               3099,
                               "CRANE",
                               "D",
                               {"An error was encountered in the Dolly Inventory Sort Function.",
                                "The attributes of a Dolly entry are no longer valid."}});
}

void FillDistroBranch(InventoryTree& tree) {
    AddInventoryNode(tree);
    // A flat list: the nodes have no parent, and the key number is the row in DistroTypes itself.
    for (int32_t i = 1; i <= DistroTypes.UBound(); ++i)
        tree.AddRoot(std::to_string(i) + "I", vb::Trim(DistroTypes(i).Type), "ELECTBOX");
}

void FillCableBranch(InventoryTree& tree) {
    AddInventoryNode(tree);
    std::string last;
    for (int32_t i = 1; i <= CableLibTypes.UBound(); ++i) {
        const std::string name = vb::Trim(CableLibTypes(i).Name);
        // Only neighbouring rows of the same name are merged, under the first one's key: if rows 1
        // to 3 share a name and row 4 has another, the keys are "1C" and "4C". Blank names at the
        // start of the table are skipped too, because `last` starts empty.
        if (name == last) continue;
        tree.AddRoot(std::to_string(i) + "C", name, "CABLE");
        last = name;
    }
}

// --- graphic symbols -------------------------------------------------------------------------

std::string SymbolTreeGroupText(const std::string& text) {
    return vb::Trim(vb::UCase(vb::Trim(text).empty() ? std::string("GENERIC") : text));
}

void FillSymbolTree(InventoryTree& tree, const VbArray<SymbolDefinition>& symbols,
                    const std::string& parentText) {
    if (!symbols.IsCreated()) return;
    const int32_t top = symbols.UBound();
    // The category and library each live symbol is listed under: blank ones as "GENERIC", both
    // upper-cased. Only the tree shows them so; the records keep their own texts.
    struct Shown {
        bool live = false;
        std::string manuf, lib;
    };
    // Symbol rows count from 0, unlike the other inventories here, so the vector needs one element
    // more than the upper bound. Its index is the symbol's row, which the last pass depends on.
    std::vector<Shown> shown(static_cast<size_t>(top) + 1);
    for (int32_t i = 0; i <= top; ++i) {
        const SymbolDefinition& symbol = symbols(i);
        Shown& s = shown[static_cast<size_t>(i)];
        s.live = symbol.Flag == 0;
        s.manuf = vb::UCase(vb::Trim(symbol.Manuf).empty() ? std::string("GENERIC") : symbol.Manuf);
        s.lib = vb::UCase(vb::Trim(symbol.Lib).empty() ? std::string("GENERIC") : symbol.Lib);
    }
    std::string root;
    // The parent text is only tested for being empty; the root's key and caption are the fixed
    // ones below.
    if (!parentText.empty()) {
        root = "MySymbols>";
        if (tree.AddRoot(root, "MySymbols", "SYMBOL")) tree.MakeVisible(root);
    }
    auto image = [&](const Shown& s) { return GetSymbolCategoryImage(s.manuf); };
    std::string previous;
    for (const Shown& s : shown) {
        // The symbols are not sorted here. This test spares repeated calls for neighbours, and a
        // category that returns later is refused as a duplicate key.
        if (!s.live || vb::Trim(s.manuf) == previous) continue;
        const std::string key = vb::Trim(s.manuf);
        if (root.empty())
            tree.AddRoot(key, s.manuf, image(s));
        else
            tree.AddChild(root, key, s.manuf, image(s));
        previous = key;
    }
    previous.clear();
    for (const Shown& s : shown) {
        const std::string pair = vb::Trim(s.manuf + s.lib);
        if (!s.live || pair == previous) continue;
        // The library's key joins both names, so a library called GENERIC can exist under several
        // categories. A symbol with category "Pipe" and a blank library goes under "PIPE |
        // GENERIC". The pass below must build its parent key in exactly this way, or its symbols
        // would be refused.
        tree.AddChild(vb::Trim(s.manuf), vb::Trim(s.manuf + " | " + s.lib), vb::Trim(s.lib),
                      image(s));
        previous = pair;
    }
    for (int32_t i = 0; i <= top; ++i) {
        const Shown& s = shown[static_cast<size_t>(i)];
        if (!s.live) continue;
        // The key holds the row in the symbol table, 0 included, so row 12 gives "12[".
        const std::string key = std::to_string(i) + "[";
        if (tree.AddChild(vb::Trim(s.manuf + " | " + s.lib), key, vb::Trim(symbols(i).Name),
                          image(s)) &&
            i == CurrentLibrarySymbol)
            tree.MakeVisible(key);
    }
}

void ResetInventoryTreeState() {
    // Resets the shared state only. A tree that is already filled is not touched and has to be
    // filled again before its row keys can be used.
    InventoryTreeValues() = InventoryTreeState{};
}
