// Components linked to fixture types and the component inventory's stock rows.
#include "libraries/componentlinks.h"

#include <gtest/gtest.h>

#include "model/components_inventory.h"
#include "shell/programstate.h"
#include "testing/scripted_ui.h"

namespace {

class ComponentLinksTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        ComponentReferences.ReDim(0);
    }
    void TearDown() override { ResetProgramState(); }

    static std::vector<ComponentChoice> Choose(int32_t type, std::initializer_list<int32_t> rows) {
        std::vector<ComponentChoice> choices = ComponentChoicesFor(type);
        for (ComponentChoice& c : choices)
            c.linked = std::find(rows.begin(), rows.end(), c.component) != rows.end();
        return choices;
    }
};

TEST_F(ComponentLinksTest, ModifyAndUpdateLinkOnceAndUnlink) {
    ASSERT_GE(Components.UBound(), 83);  // the built-in components
    ApplyComponentChoices(5, Choose(5, {}));
    EXPECT_EQ(ComponentReferences.UBound(), 0);  // nothing chosen, nothing linked
    ApplyComponentChoices(5, Choose(5, {2, 7}));
    ApplyComponentChoices(5, Choose(5, {2, 7}));  // again: no second link
    ASSERT_EQ(ComponentReferences.UBound(), 2);
    EXPECT_EQ(ComponentLinkExists(5, 7, ComponentReferences), -1);
    ApplyComponentChoices(6, Choose(6, {7}));  // another owner gets its own link
    EXPECT_EQ(ComponentReferences.UBound(), 3);
    // Unlink and link again: exactly one live link.
    ApplyComponentChoices(5, Choose(5, {2}));
    EXPECT_EQ(ComponentLinkExists(5, 7, ComponentReferences), 0);
    ApplyComponentChoices(5, Choose(5, {2, 7}));
    int live = 0;
    for (int32_t i = 1; i <= ComponentReferences.UBound(); ++i)
        live += ComponentReferences(i).Flag == 0 && ComponentReferences(i).ItemID == 5 &&
                ComponentReferences(i).ComponentID == 7;
    EXPECT_EQ(live, 1);

    const std::vector<ComponentLinkRow> rows = ComponentLinkRowsFor(5);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].cells[0], "1");
    EXPECT_EQ(rows[0].cells[1], ComponentTypes(Components(2).Type).Name);
    EXPECT_EQ(rows[0].cells[3], Components(2).Name);
    // Delete in the grid: compacted, the others in their order, their IDs kept.
    const int16_t keptId = ComponentReferences(rows[1].link).ID;
    DeleteComponentLink(rows[0].link);
    for (int32_t i = 1; i <= ComponentReferences.UBound(); ++i)
        EXPECT_EQ(ComponentReferences(i).Flag, 0);
    const std::vector<ComponentLinkRow> after = ComponentLinkRowsFor(5);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(ComponentReferences(after[0].link).ID, keptId);
    EXPECT_TRUE(ComponentLinkRowsFor(99).empty());
}

TEST_F(ComponentLinksTest, StockRowsAndUpdate) {
    EXPECT_TRUE(ComponentStockRowsOf(0).empty());  // no built-in component of type 0
    std::vector<ComponentStockRow> rows = ComponentStockRowsOf(1);
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(ComponentQuantityCell("12.6"), "13");
    EXPECT_EQ(ComponentQuantityCell("0"), "");
    EXPECT_EQ(ComponentQuantityCell("-4"), "");
    EXPECT_EQ(ComponentQuantityCell("text"), "");
    rows[0].cells[0] = "40000";  // beyond 16 bits: a quantity all the same
    rows[1].cells[1] = "  ETC  ";
    ASSERT_TRUE(StoreComponentStockRows(1, rows));
    EXPECT_EQ(Components(rows[0].component).Qty, 40000);
    EXPECT_EQ(Components(rows[1].component).Manuf, "ETC");

    // A bad row refuses the whole update and names the row.
    rows[0].cells[0] = "12";
    rows[2].cells[0] = "99999999999";
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_FALSE(StoreComponentStockRows(1, rows));
        EXPECT_EQ(ui.Prompts().at(0).text.substr(0, 6), "Row 3:");
    }
    EXPECT_EQ(Components(rows[0].component).Qty, 40000);  // row 1 was not stored either

    // An empty table shows one empty row that stands for no component.
    Components.ReDim(0);
    rows = ComponentStockRowsOf(1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].component, 0);
    rows[0].cells[2] = "typed";
    EXPECT_TRUE(StoreComponentStockRows(1, rows));
    EXPECT_EQ(Components.UBound(), 0);
}

TEST_F(ComponentLinksTest, CompactingAnEmptyListDoesNothing) {
    EXPECT_EQ(CompactComponentLinks(ComponentReferences), 0);
    EXPECT_EQ(AddComponentLink(0, 1, 3, 1, ComponentReferences), 1);
    EXPECT_EQ(AddComponentLink(0, 1, 3, 1, ComponentReferences), 0);
    EXPECT_EQ(FindComponentLink(1, 3, ComponentReferences), 1);
    EXPECT_EQ(FindComponentLink(1, 4, ComponentReferences), -1);
    EXPECT_EQ(CompactComponentLinks(ComponentReferences), 1);
    EXPECT_EQ(ComponentReferences.UBound(), 1);
}

}  // namespace
