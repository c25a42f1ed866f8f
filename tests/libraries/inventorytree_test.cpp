// The drawing window's inventory tree: the nodes of each kind of tree, the fixture type counts
// and the refresh of one fixture type node.
#include "libraries/inventorytree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "shell/programstate.h"
#include "testing/inventorytree_testing.h"

namespace {

using inventorytest::Describe;
using inventorytest::ExpectNodes;

// Checks the fill of the inventory tree for each mode, the counts in the fixture nodes and the way
// back from a node to its table row. For fixtures and grip equipment, a fill also rebuilds a
// shared sorted list, and the number in a node's key is the position in that list, not the table
// row. A key therefore means something only together with the list its fill left behind. Most
// tests start from the tables of SmallDesign, change a few rows and then fill the tree.
class InventoryTreeTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
    void TearDown() override { ResetProgramState(); }
};

// A fixture text opens with (stock/used). The WARNING picture replaces the category's own when
// more units are used than are in stock: (2/3) warns, (1/1) does not.
TEST_F(InventoryTreeTest, FixtureTypesByCategoryAndSizeWithStockAndUse) {
    inventorytest::SmallDesign();
    CurrentInstrument = -2;  // a unit of Spot 50; the sign is dropped
    InventoryTree tree;
    FillInventoryTree(tree, 0);
    // parent | key | text | image | tag | shown
    ExpectNodes(tree, {
                          "|Add to Inventory|Add to Inventory|ADD|Add2Inventory|",
                          "|ELLIPSOIDAL|ELLIPSOIDAL|ELLIPSOIDAL||",
                          "|Fresnel|Fresnel|FRESNEL||",
                          "|PAR|PAR|PAR||",
                          // Sizes in the order of the sorted types: Alpha 2 (36deg) comes first.
                          "ELLIPSOIDAL|ELLIPSOIDAL36deg|36deg|ELLIPSOIDAL||",
                          "ELLIPSOIDAL|ELLIPSOIDAL26deg|26deg|ELLIPSOIDAL||",
                          "Fresnel|Fresnel6in|6in|FRESNEL||",
                          "ELLIPSOIDAL36deg|1I|(1/1) Acme Alpha 2|ELLIPSOIDAL|Alpha 2|",
                          "ELLIPSOIDAL26deg|2I|(2/3) Acme Beta 1|WARNING|Beta 1|",
                          "ELLIPSOIDAL26deg|3I|(12/3) Acme Spot 50|ELLIPSOIDAL|Spot 50|shown",
                          "Fresnel6in|4I|(0/1) Zeta F6|WARNING|F6|",
                          // No size: straight under the category; no manufacturer: three blanks.
                          "PAR|5I|(2/1)   Can|PAR|Can|",
                      });
    EXPECT_EQ(InventoryTreeMode, 0);
    // Five listed types and the unused entry 0, which lets the positions start at 1 like the
    // numbers in the keys.
    ASSERT_EQ(InventoryTypeList.size(), 6u);
    // Entry k against its FixtureTypes row: node 1I is row 3 and node 3I is row 1. Row 5 is not in
    // the list.
    const char* rows[] = {"", "3", "2", "1", "6", "4"};
    for (size_t k = 1; k < 6; ++k) EXPECT_EQ(InventoryTypeList[k].Index, rows[k]) << k;
    // A missing maker is held as one blank. With the separator on each side of it, this makes the
    // three blanks in "(2/1)   Can".
    EXPECT_EQ(InventoryTypeList[5].Manuf, " ");
}

TEST_F(InventoryTreeTest, EmptyDesignAndModesWithoutATree) {
    InventoryTree tree;
    // With no types there are no category nodes either, as these come from the types present.
    FillInventoryTree(tree, 0);
    ExpectNodes(tree, {"|Add to Inventory|Add to Inventory|ADD|Add2Inventory|"});
    // A tool without a tree keeps the nodes and still sets the mode.
    for (int16_t mode : {4, 5, 15}) {
        FillInventoryTree(tree, mode);
        EXPECT_EQ(InventoryTreeMode, mode);
        // The one node is still the add node from the fill with mode 0.
        EXPECT_EQ(tree.nodes.size(), 1u) << mode;
    }
}

// A refused node returns false and leaves the tree as it was, which the node list at the end
// confirms.
TEST_F(InventoryTreeTest, TreeRefusesUsedKeysMissingParentsAndUnknownPictures) {
    InventoryTree tree;
    EXPECT_TRUE(tree.AddRoot("A", "a", "PAR"));
    EXPECT_FALSE(tree.AddRoot("A", "again", "PAR"));
    // The parent must exist already, so a fill has to add categories before the nodes below them.
    EXPECT_FALSE(tree.AddChild("B", "C", "c", "PAR"));
    EXPECT_FALSE(tree.AddRoot("D", "d", "NOPICTURE"));
    EXPECT_FALSE(tree.AddRoot("", "empty", "PAR"));
    // An empty parent key is an error here, not a way to add a root.
    EXPECT_FALSE(tree.AddChild("", "E", "e", "PAR"));
    EXPECT_TRUE(tree.AddChild("A", "F", "f", "ADD"));
    ExpectNodes(tree, {"|A|a|PAR||", "A|F|f|ADD||"});
    EXPECT_EQ(InventoryImageKeys().size(), 50u);
}

TEST_F(InventoryTreeTest, TypesSortByCategoryManufacturerAndModelByCharacterCode) {
    // Entry 0 is the unused one. The sort must leave it in place, and the check below reads from
    // entry 1.
    InventoryTypeList.assign(1, {});
    auto add = [](const char* category, const char* manuf, const char* model) {
        InventoryTypeEntry e;
        e.Category = category;
        e.Manuf = manuf;
        e.Model = model;
        InventoryTypeList.push_back(e);
    };
    add("PAR", "acme", "B");
    add("PAR", "Zeta", "A");
    add("ELLIPSOIDAL", "Acme", "Spot");
    add("PAR", "Zeta", "");
    add("ELLIPSOIDAL", "Acme", "Beam");
    // Comparison by character code puts capitals before small letters, so "Zeta" comes before
    // "acme". An empty model comes before "A".
    SortInventoryTypeList();
    std::vector<std::string> order;
    for (size_t k = 1; k < InventoryTypeList.size(); ++k)
        order.push_back(InventoryTypeList[k].Category + "/" + InventoryTypeList[k].Manuf + "/" +
                        InventoryTypeList[k].Model);
    EXPECT_EQ(order, (std::vector<std::string>{"ELLIPSOIDAL/Acme/Beam", "ELLIPSOIDAL/Acme/Spot",
                                               "PAR/Zeta/", "PAR/Zeta/A", "PAR/acme/B"}));
}

TEST_F(InventoryTreeTest, TwoTypesOfOneModelKeepTheirOwnCountsAndNodes) {
    inventorytest::SmallDesign();
    FixtureTypes.ReDimPreserve(7);
    FixtureTypes(7) = FixtureTypes(1);  // Spot 50 again, another maker's
    FixtureTypes(7).Manuf = "Bolt";
    // No stock and no units in use gives (0/0), which is not short and so keeps the normal
    // picture.
    FixtureTypes(7).Qty = 0;
    InventoryTree tree;
    FillInventoryTree(tree, 0);
    // Gives the text and picture of the first node whose text contains the given words, or "none".
    // Maker and model are searched together because the model alone fits two nodes.
    const auto textOf = [&](const std::string& start) {
        for (const InventoryNode& n : tree.nodes)
            if (n.text.rfind(start, 0) == 0 || n.text.find(start) != std::string::npos)
                return n.text + "|" + n.image;
        return std::string("none");
    };
    EXPECT_EQ(textOf("Acme Spot 50"), "(12/3) Acme Spot 50|ELLIPSOIDAL");
    EXPECT_EQ(textOf("Bolt Spot 50"), "(0/0) Bolt Spot 50|ELLIPSOIDAL");
    // A unit of the second type placed: its node alone counts it, and shows it is short.
    Instruments.ReDimPreserve(Instruments.UBound() + 1);
    Instruments(Instruments.UBound()).Type = 7;
    // Both nodes carry the tag "Spot 50", so the refresh cannot stop at the first one: each is
    // recounted from its own FixtureTypes row. The result shows only that a node was found.
    EXPECT_GE(UpdateFixtureTypeNode(tree, "Spot 50"), 0);
    EXPECT_EQ(textOf("Acme Spot 50"), "(12/3) Acme Spot 50|ELLIPSOIDAL");
    EXPECT_EQ(textOf("Bolt Spot 50"), "(0/1) Bolt Spot 50|WARNING");
}

// The model is first turned into one type row, and then the live units of that row are counted.
// Two types with one model thus give the count of the first, unlike the refresh of the nodes,
// which keeps them apart.
TEST_F(InventoryTreeTest, UseCountsLiveUnitsOfTheFirstLiveTypeWithTheModel) {
    inventorytest::SmallDesign();
    FixtureTypes.ReDimPreserve(7);
    FixtureTypes(7).Model = "Spot 50";  // a second type with the same model
    Instruments.ReDimPreserve(Instruments.UBound() + 1);
    Instruments(Instruments.UBound()).Type = 7;
    // F6 gives 0 here although the filled tree shows (0/1) for it: the fill lists a type whose
    // Flag is 3, while this count passes it over.
    const struct {
        const char* model;
        int16_t used;
    } cases[] = {
        {"Spot 50", 3},                         // row 1; the unit of row 7 does not count
        {"Beta 1", 3},                          // a deleted unit does not count, " 2 " does
        {"Alpha 2", 1}, {"Can", 1}, {"F6", 0},  // its type's Flag is 3, not 0
        {"Old", 0},                             // deleted type
        {"spot 50", 0},                         // letter case counts
        {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(CountInstrumentsOfType(c.model), c.used) << c.model;
}

TEST_F(InventoryTreeTest, RecountRefreshesOnlyTheNodeOfTheModel) {
    inventorytest::SmallDesign();
    InventoryTree tree;
    FillInventoryTree(tree, 0);
    // A full copy, so that each node other than the changed one can be compared with its state
    // before the recount.
    const InventoryTree before = tree;
    // One more unit of Alpha 2: one more than its stock.
    Instruments.ReDimPreserve(Instruments.UBound() + 1);
    // The type number may also be given as text; "3" refers to row 3 just as a number would.
    Instruments(Instruments.UBound()).Type = "3";
    const int32_t changed = UpdateFixtureTypeNode(tree, "Alpha 2");
    // Row 3, Alpha 2, is entry 1 of the sorted list and therefore has the key 1I. Its stock is 1
    // and its use is now 2, so the picture turns to WARNING.
    ASSERT_EQ(changed, before.Find("1I"));
    EXPECT_EQ(Describe(tree.nodes[changed]),
              "ELLIPSOIDAL36deg|1I|(1/2) Acme Alpha 2|WARNING|Alpha 2|");
    for (size_t i = 0; i < tree.nodes.size(); ++i) {
        if (static_cast<int32_t>(i) != changed) {
            EXPECT_EQ(Describe(tree.nodes[i]), Describe(before.nodes[i])) << i;
        }
    }
    // Nothing tagged so, or a tag on a node without a number: nothing changes.
    EXPECT_EQ(UpdateFixtureTypeNode(tree, "Nothing"), -1);
    EXPECT_EQ(UpdateFixtureTypeNode(tree, "Add2Inventory"), -1);
}

// The type has neither maker nor model. The fill trims its text to "(2/0)", while the recount puts
// the separators and the blank maker back, so the same node ends in three blanks.
TEST_F(InventoryTreeTest, RecountKeepsTheBlanksThatTheFillTrims) {
    FixtureTypes.ReDim(0, 1);
    FixtureTypes(1).Type = "PAR";
    FixtureTypes(1).Qty = 2;
    InventoryTree tree;
    FillInventoryTree(tree, 0);
    const int32_t node = tree.Find("1I");
    ASSERT_GE(node, 0);
    EXPECT_EQ(tree.nodes[node].text, "(2/0)");
    // The untagged category node has no number and is passed over; the type's node is not.
    EXPECT_EQ(UpdateFixtureTypeNode(tree, ""), node);
    EXPECT_EQ(tree.nodes[node].text, "(2/0)   ");
}

TEST_F(InventoryTreeTest, PickedNodeGivesTheFixtureTypeRow) {
    inventorytest::SmallDesign();
    InventoryTree tree;
    FillInventoryTree(tree, 0);
    // The number in the key is looked up in the sorted list and the entry gives the row: 1I is
    // entry 1, which is row 3. The letter behind it is not checked, so "2[" works too. Entry 0, a
    // number past the last entry, one too large for 32 bits and a key without digits all give -1.
    const struct {
        const char* key;
        int32_t row;
    } cases[] = {
        {"1I", 3},
        {"3I", 1},
        {"4I", 6},
        {"5I", 4},
        {"2[", 2},
        {"PAR", -1},
        {"ELLIPSOIDAL26deg", -1},
        {"Add to Inventory", -1},
        {"0I", -1},
        {"6I", -1},
        {"[", -1},
        {"99999999999I", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(NodeToFixtureIndex(c.key), c.row) << c.key;
}

TEST_F(InventoryTreeTest, ToolsThatRefillTheTree) {
    // Tool 16 shares the tree of tool 1. A mode of -1 means that choosing the tool does not refill
    // the tree.
    const struct {
        int16_t tool;
        int16_t mode;
    } cases[] = {{0, 0},  {1, 1},  {2, 2},   {3, 3},   {12, 12}, {16, 1},
                 {4, -1}, {7, -1}, {13, -1}, {15, -1}, {17, -1}, {-1, -1}};
    for (const auto& c : cases) EXPECT_EQ(InventoryTreeModeForTool(c.tool), c.mode) << c.tool;
}

TEST_F(InventoryTreeTest, RiggingAndEquipmentByCategory) {
    inventorytest::SmallDesign();
    for (int16_t mode : {1, 16}) {
        InventoryTree tree;
        // A leftover node, which the node list below does not contain, shows that a fill empties
        // the tree first.
        tree.AddRoot("old", "old", "PAR");
        FillInventoryTree(tree, mode);
        // Modes 1 and 16 build the same nodes, but the mode is kept as given and not reduced to 1.
        EXPECT_EQ(InventoryTreeMode, mode);
        ExpectNodes(tree, {
                              "|Add to Inventory|Add to Inventory|ADD|Add2Inventory|",
                              "|Rigging|Rigging|RIGGING||",
                              "Rigging|1R|Pipe|PIPE||shown",
                              "Rigging|2R|Truss|TRUSS||shown",
                              "Rigging|3R|Ladder|LADDER||shown",
                              "Rigging|4R|Boom|BOOM||shown",
                              "Rigging|5R|Pipe Pre-Rigged|PIPEPR||shown",
                              "Rigging|6R|Truss Pre-Rigged|TRUSSPR||shown",
                              "|Grip|Grip|GRIP||",
                              "Grip|Butterfly|Butterfly|GRIP||",
                              "Grip|Flags|Flags|GRIP||",
                              "Grip|Misc|Misc|GRIP||",
                              "Butterfly|1G|12x12|GRIP||",
                              "Flags|2G|Floppy|GRIP||",
                              "Misc|3G|Apple Box|GRIP||",
                              "|Stands|Stands|STAND||",
                              "Stands|C-Stands|C-Stands|STAND||",
                              "C-Stands|1S|Short|STAND||",
                              "C-Stands|2S|Tall|STAND||",
                              // "Misc" is the grip's node already: the stand joins it.
                              "Misc|3S|Combo|STAND||",
                              "|Mounting Hardware|Mounting Hardware|MOUNT||",
                              "Mounting Hardware|Clamps|Clamps|MOUNT||",
                              "Clamps|1M|Cheeseborough|MOUNT||",
                              "|Cranes and Dollies|Cranes and Dollies|CRANE||",
                              "Cranes and Dollies|Dollies|Dollies|CRANE||",
                              "Dollies|1D|Doorway|CRANE||",
                          });
    }
    // Two fills have run, yet there are three grips and the unused entry 0: the lists are rebuilt,
    // not added to.
    ASSERT_EQ(GripList.size(), 4u);
    // Sorted by category, so Butterfly comes first and entry 1, the node 1G, is row 4 of the
    // table.
    EXPECT_EQ(GripList[1].Index, 4);
    EXPECT_EQ(GripList[3].Index, 2);
    EXPECT_EQ(GripList[3].Category, "Misc");
    ASSERT_EQ(StandList.size(), 4u);
    EXPECT_EQ(StandList[1].Index, 2);
    ASSERT_EQ(DollyList.size(), 2u);
}

TEST_F(InventoryTreeTest, DistributionBoxesAndCables) {
    inventorytest::SmallDesign();
    InventoryTree tree;
    FillInventoryTree(tree, 2);
    ExpectNodes(tree, {
                          "|Add to Inventory|Add to Inventory|ADD|Add2Inventory|",
                          "|1I|Dimmer Rack|ELECTBOX||",
                          "|2I|Break-out|ELECTBOX||",  // deleted rows are listed
                          "|3I|Dimmer Rack|ELECTBOX||",
                      });
    // A cable is left out when its name, blanks aside, equals that of the row before. The numbers
    // therefore skip from 1C to 3C, and Socapex returns as 4C.
    FillInventoryTree(tree, 3);
    ExpectNodes(tree,
                {
                    "|Add to Inventory|Add to Inventory|ADD|Add2Inventory|",
                    "|1C|Socapex|CABLE||",  // row 2 is the same name with blanks
                    "|3C|Stage Pin|CABLE||",
                    "|4C|Socapex|CABLE||",  // the name again after another one (deleted rows count)
                    "|5C|Stage Pin|CABLE||",
                });
}

TEST_F(InventoryTreeTest, SymbolsByCategoryAndLibrary) {
    inventorytest::SmallDesign();
    // Makes symbol 4 the current one, so its node is the one marked as shown. The key is the
    // symbol's own number, and 0 is a valid one.
    CurrentLibrarySymbol = 4;
    const VbArray<SymbolDefinition> before = SymbolLibrary;
    InventoryTree tree;
    FillInventoryTree(tree, 12);
    ExpectNodes(tree, {
                          "|GENERIC|GENERIC|GENERIC||",
                          "|FIXTURE|FIXTURE|PAR||",
                          "|DISTRO|DISTRO|ELECTBOX||",
                          "GENERIC|GENERIC | GENERIC|GENERIC|GENERIC||",
                          "FIXTURE|FIXTURE | PARS|PARS|PAR||",
                          "DISTRO|DISTRO | RACKS|RACKS|ELECTBOX||",
                          "GENERIC | GENERIC|0[|Zero|GENERIC||",
                          "FIXTURE | PARS|1[|Par 64|PAR||",
                          "FIXTURE | PARS|3[|Fresnel|PAR||",
                          "DISTRO | RACKS|4[|Rack|ELECTBOX||shown",
                          // GENERIC again after DISTRO joins the first GENERIC nodes.
                          "GENERIC | GENERIC|5[|Late|GENERIC||",
                      });
    // Showing the tree changes no symbol record.
    ASSERT_EQ(SymbolLibrary.UBound(), before.UBound());
    for (int32_t i = 0; i <= before.UBound(); ++i) {
        EXPECT_EQ(SymbolLibrary(i).Manuf, before(i).Manuf) << "symbol " << i;
        EXPECT_EQ(SymbolLibrary(i).Lib, before(i).Lib) << "symbol " << i;
        EXPECT_EQ(SymbolLibrary(i).Flag, before(i).Flag) << "symbol " << i;
    }
}

TEST_F(InventoryTreeTest, SymbolsUnderAParentNode) {
    inventorytest::SmallDesign();
    // No symbol is current, so none of the symbol nodes is to be shown.
    CurrentLibrarySymbol = -1;
    InventoryTree tree;
    FillSymbolTree(tree, SymbolLibrary, "mine");
    ASSERT_GE(tree.nodes.size(), 4u);
    EXPECT_EQ(Describe(tree.nodes[0]), "|MySymbols>|MySymbols|SYMBOL||shown");
    // The three categories, roots in the plain symbol tree, now hang below the added parent.
    for (size_t i = 1; i <= 3; ++i) EXPECT_EQ(tree.nodes[i].parentKey, "MySymbols>") << i;
    // The 11 nodes of the plain symbol tree and the parent.
    EXPECT_EQ(tree.nodes.size(), 12u);
}

}  // namespace
