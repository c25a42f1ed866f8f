/*
 * Covers two commands on the drawing's information window: cleaning an inventory, which removes
 * deleted rows for good after a question, and dumping a table into InfoText. The cleaning tests
 * fill a library table with live and deleted rows, place instruments that use some of them, queue
 * the answers and then look at which rows remain. Deleted rows survive where a live instrument
 * still needs them, and instruments that refer to rows by number must follow them to their new
 * places.
 */
#include "cad/engine/drawinginfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "shell/programstate.h"
#include "testing/scripted_ui.h"

namespace {

class DrawingInfoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        Instruments.ReDim(0, 0);
    }
    // A live instrument of type `type` with the given gel and gobo.
    static void Place(int32_t type, const std::string& gel, const std::string& gobo,
                      int16_t flag = 0) {
        const int32_t i = Instruments.Grow();
        Instruments(i).Type = VariantValue(type);
        // The gel goes into slot 2, not slot 1, so a search for gels in use that looked at the
        // first slot alone would miss it.
        Instruments(i).GelNumber(2) = gel;
        Instruments(i).Gobo(1) = gobo;
        Instruments(i).Flag = flag;
    }
};

std::vector<std::string> GelRows() {
    std::vector<std::string> rows;
    for (int32_t i = 1; i <= Gels.UBound(); ++i)
        rows.push_back(Gels(i).Alias + (Gels(i).Flag == -1 ? " deleted" : ""));
    return rows;
}

TEST_F(DrawingInfoTest, CleaningAsksFirstAndNoLeavesTheInventoryAsItWas) {
    Gels.ReDim(0, 2);
    Gels(1).Alias = "R02";
    Gels(2).Alias = "R80";
    Gels(2).Flag = -1;
    ScriptedUi ui;
    ui.AnswerMessageBox(vbNo);
    EXPECT_FALSE(CleanInventory(InventoryKind::Gels));
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].title, "Clean Gel Inventory");
    // The low bits of the message box flags hold the button set; masking them leaves the icon and
    // default button free to vary.
    EXPECT_EQ(ui.Prompts()[0].buttons & 7, vbYesNo);
    EXPECT_NE(ui.Prompts()[0].text.find("for good"), std::string::npos) << ui.Prompts()[0].text;
    EXPECT_EQ(GelRows(), (std::vector<std::string>{"R02", "R80 deleted"}));
}

TEST_F(DrawingInfoTest, CleaningGelsAndGobosKeepsDeletedRowsThatPlacedUnitsStillUse) {
    Gels.ReDim(0, 5);
    const char* gels[] = {"R80", "L201", "R02", "G990", "L201"};
    const int16_t gelFlags[] = {-1, -1, 0, -1, 0};
    for (int i = 0; i < 5; ++i) {
        Gels(i + 1).Alias = gels[i];
        Gels(i + 1).Flag = gelFlags[i];
    }
    Gobos.ReDim(0, 3);
    // Breakup is used by nobody, Leaves by a live unit and Dots by a deleted one, so one of the
    // three deleted rows stays.
    const char* gobos[] = {"Breakup", "Leaves", "Dots"};
    for (int i = 0; i < 3; ++i) {
        Gobos(i + 1).Alias = gobos[i];
        Gobos(i + 1).Flag = -1;
    }
    // The blanks are deliberate: the gel name has to be trimmed before it is compared, or R80
    // would look unused.
    Place(1, " R80 ", "Leaves");
    Place(1, "L201", "");
    Place(1, "G990", "Dots", -1);  // a deleted unit keeps nothing

    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);
    ui.AnswerMessageBox(vbYes);
    ASSERT_TRUE(CleanInventory(InventoryKind::Gels));
    ASSERT_TRUE(CleanInventory(InventoryKind::Gobos));
    // R80 is reached only through its deleted row: kept, still deleted. The deleted L201
    // is not needed (a live L201 exists) and G990 serves only a deleted unit.
    EXPECT_EQ(GelRows(), (std::vector<std::string>{"L201", "R02", "R80 deleted"}));
    ASSERT_EQ(Gobos.UBound(), 1);
    EXPECT_EQ(Gobos(1).Alias, "Leaves");
    EXPECT_EQ(Gobos(1).Flag, -1);
}

TEST_F(DrawingInfoTest, CleaningFixtureTypesKeepsEveryPlacedUnitOnItsOwnType) {
    FixtureTypes.ReDim(0, 4);
    const char* types[] = {"PAR", "FRESNEL", "ELLIPSOIDAL", "CYC"};
    const int16_t flags[] = {-1, -1, 0, -1};
    for (int i = 0; i < 4; ++i) {
        FixtureTypes(i + 1).Type = types[i];
        FixtureTypes(i + 1).Model = types[i];
        FixtureTypes(i + 1).Flag = flags[i];
    }
    // Type holds a row number of FixtureTypes, not a name, so removing rows would shift units onto
    // other types unless their numbers were rewritten.
    Place(2, "", "");  // on the deleted FRESNEL
    Place(3, "", "");
    Place(4, "", "", -1);  // a deleted unit on the deleted CYC

    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);
    ASSERT_TRUE(CleanInventory(InventoryKind::Fixtures));
    ASSERT_EQ(FixtureTypes.UBound(), 2) << "PAR and CYC go, FRESNEL stays for its unit";
    EXPECT_EQ(FixtureTypes(Instruments(1).Type.ToLong()).Model, "FRESNEL");
    EXPECT_EQ(FixtureTypes(Instruments(1).Type.ToLong()).Flag, -1);
    // This unit pointed at row 3, which no longer exists in a table of two. Looking the model up
    // through the stored number checks the rewriting without fixing which row each type lands in.
    EXPECT_EQ(FixtureTypes(Instruments(2).Type.ToLong()).Model, "ELLIPSOIDAL");
    EXPECT_EQ(FixtureTypes(Instruments(2).Type.ToLong()).Flag, 0);
}

TEST_F(DrawingInfoTest, DumpItemsFillTheInformationTextAndSymbolItemsAreNotRunHere) {
    Gels.ReDim(0, 1);
    Gels(1).Alias = "R33";
    struct Case {
        int16_t index;
        bool runs;
        const char* heading;
    } cases[] = {{0, true, "Instrument Inventory Array Data"},
                 {1, true, "Gobo Inventory Array Data"},
                 {2, true, "Gel Inventory Array Data"},
                 {3, true, "Lamp Inventory Array Data"},
                 {4, true, "Instrument Array Data"},
                 {6, true, "Lighting Position Array Data"},
                 {7, true, "Graphic Line Array Data"},
                 {8, true, "Text Array Data"},
                 {14, false, ""},
                 {-1, false, ""}};
    for (const Case& c : cases) {
        // Reset for each case, so a heading left by the previous dump cannot pass for a new one,
        // and an index that does not run can be seen to leave the text alone.
        InfoText = "unchanged";
        EXPECT_EQ(RunDrawingInfo(c.index), c.runs) << c.index;
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means the text begins with the heading.
        if (c.runs)
            EXPECT_EQ(InfoText.rfind(c.heading, 0), 0u) << c.index << ": " << InfoText;
        else
            EXPECT_EQ(InfoText, "unchanged") << c.index;
    }
}

}  // namespace
