// The drawing window's inventory tree: filled with the design's fixture types when the window
// loads, refilled when a tool is chosen, and a click on a node picks what the tool places.
#include <QAbstractItemView>
#include <QApplication>
#include <QScrollBar>
#include <QTreeView>
#include <QTreeWidget>
#include <functional>

#include "cad/placing/placementstate.h"
#include "cad_window_fixture.h"
#include "libraries/inventorytree.h"
#include "testing/inventorytree_testing.h"
#include "testing/modal_dialogs.h"
#include "testing/test_images.h"

namespace {

using cadwindowtest::CadWindowTest;

class InventoryTreeWindowTest : public CadWindowTest {
  protected:
    // The texts of the tree's items, depth first, each indented by two blanks per level.
    static QStringList Outline(const QTreeWidget& tree) {
        QStringList lines;
        std::function<void(const QTreeWidgetItem*, int)> walk = [&](const QTreeWidgetItem* item,
                                                                    int depth) {
            lines << QString(depth * 2, QLatin1Char(' ')) + item->text(0);
            for (int i = 0; i < item->childCount(); ++i) walk(item->child(i), depth + 1);
        };
        for (int i = 0; i < tree.topLevelItemCount(); ++i) walk(tree.topLevelItem(i), 0);
        return lines;
    }
    static QTreeWidgetItem* ItemWithText(const QTreeWidget& tree, const QString& text) {
        const auto found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
};

// A type's whole name shows: in its tool tip, and in the panel, which opens wide enough for it.
TEST_F(InventoryTreeWindowTest, TypesShowTheirWholeNames) {
    inventorytest::SmallDesign();
    FixtureTypes(1).Model = "Spot 50 Zoom Profile 15-30 Long Throw";
    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);
    cad->InvTree->expandAll();
    QApplication::processEvents();
    QTreeWidgetItem* longest =
        ItemWithText(*cad->InvTree, "(12/3) Acme Spot 50 Zoom Profile 15-30 Long Throw");
    ASSERT_NE(longest, nullptr);
    std::function<void(QTreeWidgetItem*)> check = [&](QTreeWidgetItem* item) {
        EXPECT_EQ(item->toolTip(0), item->text(0));
        for (int i = 0; i < item->childCount(); ++i) check(item->child(i));
    };
    for (int i = 0; i < cad->InvTree->topLevelItemCount(); ++i)
        check(cad->InvTree->topLevelItem(i));
    // What the tree itself needs for its rows, the gaps its style leaves about badge and text
    // included, against what its viewport shows.
    const QTreeView& view = *cad->InvTree;
    const int needed = static_cast<const QAbstractItemView&>(view).sizeHintForColumn(0);
    const QRect row = view.visualRect(cad->InvTree->indexFromItem(longest));
    const int viewport = view.viewport()->width();
    EXPECT_LE(needed, viewport) << "a name is cut short at the panel's edge";
    EXPECT_LE(row.right() + 1, viewport) << "the longest name is cut short at the panel's edge";
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0) << "the names scroll out of the panel";
    SaveTestImage(cad->grab().toImage(), "frmCAD_inventory_whole_names");
}

TEST_F(InventoryTreeWindowTest, LoadShowsTheFixtureTypesAndToolsRefillTheTree) {
    inventorytest::SmallDesign();
    CurrentInstrument = 2;
    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);
    const QStringList fixtures{
        "Add to Inventory",        "ELLIPSOIDAL", "  36deg",
        "    (1/1) Acme Alpha 2",  "  26deg",     "    (2/3) Acme Beta 1",
        "    (12/3) Acme Spot 50", "Fresnel",     "  6in",
        "    (0/1) Zeta F6",       "PAR",         "  (2/1)   Can",
    };
    EXPECT_EQ(Outline(*cad->InvTree), fixtures);
    // The current instrument's type is shown opened.
    QTreeWidgetItem* spot = ItemWithText(*cad->InvTree, "(12/3) Acme Spot 50");
    ASSERT_NE(spot, nullptr);
    EXPECT_TRUE(spot->parent()->isExpanded());
    EXPECT_TRUE(spot->parent()->parent()->isExpanded());
    EXPECT_FALSE(ItemWithText(*cad->InvTree, "Fresnel")->isExpanded());
    SaveTestImage(cad->grab().toImage(), "frmCAD_inventory_fixtures");

    const struct {
        int tool;
        QStringList tops;
    } cases[] = {
        {2, {"Add to Inventory", "Dimmer Rack", "Break-out", "Dimmer Rack"}},
        {4, {"Add to Inventory", "Dimmer Rack", "Break-out", "Dimmer Rack"}},  // beam: kept
        {3, {"Add to Inventory", "Socapex", "Stage Pin", "Socapex", "Stage Pin"}},
        {16,
         {"Add to Inventory", "Rigging", "Grip", "Stands", "Mounting Hardware",
          "Cranes and Dollies"}},
        {12, {"GENERIC", "FIXTURE", "DISTRO"}},
        {0, {"Add to Inventory", "ELLIPSOIDAL", "Fresnel", "PAR"}},
    };
    for (const auto& c : cases) {
        cad->Item("mnuDrawTool", c.tool)->trigger();
        QStringList tops;
        for (int i = 0; i < cad->InvTree->topLevelItemCount(); ++i)
            tops << cad->InvTree->topLevelItem(i)->text(0);
        EXPECT_EQ(tops, c.tops) << "tool " << c.tool;
        if (c.tool == 16) {
            EXPECT_EQ(InventoryTreeMode, 1);
            EXPECT_TRUE(ItemWithText(*cad->InvTree, "Rigging")->isExpanded());
            SaveTestImage(cad->grab().toImage(), "frmCAD_inventory_rigging");
        }
    }
}

TEST_F(InventoryTreeWindowTest, ClickingAFixtureTypeChoosesTheInstrumentToolWithIt) {
    inventorytest::SmallDesign();
    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);
    ASSERT_NE(DrawTool, 0);  // the window starts on another tool
    QTreeWidgetItem* alpha = ItemWithText(*cad->InvTree, "(1/1) Acme Alpha 2");
    ASSERT_NE(alpha, nullptr);
    const int before = cad->InvTree->topLevelItemCount();
    CurrentAccessory = "AB";
    Q_EMIT cad->InvTree->itemClicked(alpha, 0);
    EXPECT_EQ(DrawTool, 0);
    EXPECT_EQ(EditTool, 0);
    EXPECT_EQ(CurrentFixtureType, 3);
    EXPECT_EQ(CurrentAccessory, "");
    EXPECT_TRUE(cad->Item("mnuDrawTool", 0)->isChecked());
    EXPECT_EQ(cad->TreeClickResult, -1);
    // The tree is not refilled by its own pick: the item is still the tree's.
    EXPECT_EQ(cad->InvTree->topLevelItemCount(), before);
    EXPECT_EQ(ItemWithText(*cad->InvTree, "(1/1) Acme Alpha 2"), alpha);

    // A category changes nothing and is kept as the node picked last.
    CurrentFixtureType = 5;
    Q_EMIT cad->InvTree->itemClicked(ItemWithText(*cad->InvTree, "PAR"), 0);
    EXPECT_EQ(CurrentFixtureType, 5);
    EXPECT_EQ(cad->TreeClickNode, 3);  // after the add node and two categories

    // The add node reaches the fixture library editor through its menu command.
    {
        ScriptedUi ui;
        bool opened = false;
        WhenModalShows("frmInstEdit", [&](QWidget* editor) {
            opened = true;
            editor->close();
        });
        Q_EMIT cad->InvTree->itemClicked(ItemWithText(*cad->InvTree, "Add to Inventory"), 0);
        EXPECT_TRUE(opened);
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }
    EXPECT_EQ(cad->TreeClickResult, -9999);
}

TEST_F(InventoryTreeWindowTest, RiggingPickChecksItsStyleItemAndPlacedUnitsRecount) {
    inventorytest::SmallDesign();
    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);
    cad->mnuDrawTool_Click(10001);  // the Lighting Position tool
    ASSERT_EQ(InventoryTreeMode, 1);
    Q_EMIT cad->InvTree->itemClicked(ItemWithText(*cad->InvTree, "Ladder"), 0);
    EXPECT_EQ(CurrentPositionType, 3);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(cad->Item("mnuStylePositions", i)->isChecked(), i == 3) << i;

    // Back on the fixture types, one more unit of Alpha 2 shows it short of stock.
    cad->Item("mnuDrawTool", 0)->trigger();
    Instruments.ReDimPreserve(Instruments.UBound() + 1);
    Instruments(Instruments.UBound()).Type = 3;
    UpdateFixtureTypeNode(std::string("Alpha 2"));
    EXPECT_NE(ItemWithText(*cad->InvTree, "(1/2) Acme Alpha 2"), nullptr);
}

}  // namespace
