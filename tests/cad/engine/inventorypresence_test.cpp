/*
 * Checks how RefreshInventoryPresence derives the current-type globals from the type tables, and
 * that ResetProgramState puts those globals back. The tests share the program's global state, so
 * each one spoils some values first and then looks for the expected ones after the refresh or
 * reset.
 */
#include "cad/engine/inventorypresence.h"

#include <gtest/gtest.h>

#include "cad/engine/enginestate.h"
#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/library_fixtures.h"
#include "shell/programstate.h"

namespace {

TEST(InventoryPresence, EachStockTypeIsOneWhereItsInventoryHoldsAnEntry) {
    ResetProgramState();
    CableLibTypes.ReDim(0, 3);
    // ReDim(0, 0) still leaves entry 0, and that entry does not count as a type, so the expected
    // current type is 0.
    DistroTypes.ReDim(0, 0);
    GripTypes.ReDim(0, 1);
    StandTypes.ReDim(0, 0);  // an empty stand inventory
    MountTypes.ReDim(0, 2);
    DollyTypes.ReDim(0, 0);
    FixtureTypes.ReDim(0, 3);
    // With type 1 removed, the lowest type left is 2, the value expected below.
    FixtureTypes(1).Flag = -1;  // removed: never the type placed next
    // Stale values, so that a refresh that skipped one of them would show.
    CurrentLibrarySymbol = 12;
    CurrentFixtureType = 7;
    CurrentStandType = 4;
    CurrentDistroType = 2;
    MultiCableName = "F";
    DimmerRackNumber = 40;

    RefreshInventoryPresence();

    EXPECT_EQ(CurrentLibrarySymbol, 0);
    EXPECT_EQ(CurrentFixtureType, 2);
    EXPECT_EQ(CurrentCableType, 1);
    EXPECT_EQ(CurrentDistroType, 0);
    EXPECT_EQ(CurrentGripType, 1);
    EXPECT_EQ(CurrentStandType, 0);
    EXPECT_EQ(CurrentMountType, 1);
    EXPECT_EQ(CurrentDollyType, 0);
    EXPECT_EQ(MultiCableName, "A");
    EXPECT_EQ(DimmerRackNumber, 0);

    // One stand type is enough for the stand tool to have one.
    StandTypes.ReDim(0, 1);
    RefreshInventoryPresence();
    EXPECT_EQ(CurrentStandType, 1);

    // With every fixture type removed, none is.
    FixtureTypes(2).Flag = FixtureTypes(3).Flag = -1;
    RefreshInventoryPresence();
    EXPECT_EQ(CurrentFixtureType, 0);
}

TEST(InventoryPresence, AnInventoryNotYetMadeCountsAsEmpty) {
    ResetProgramState();
    // A default-constructed array has not even an entry 0, unlike one sized by ReDim(0, 0), so the
    // refresh must cope with missing bounds.
    DollyTypes = VbArray<GripEquipmentType>();
    CurrentDollyType = 3;
    RefreshInventoryPresence();
    EXPECT_EQ(CurrentDollyType, 0);
}

TEST(InventoryPresence, ProgramResetPutsEveryValueBack) {
    CurrentGripType = 2;
    CurrentStandType = 2;
    CurrentMountType = 2;
    CurrentDollyType = 2;
    MultiCableName = "Q";
    DimmerRackNumber = 9;
    EditingEngine().DataEditPickedType = 14;
    ResetProgramState();
    EXPECT_EQ(CurrentGripType, 0);
    EXPECT_EQ(CurrentStandType, 0);
    EXPECT_EQ(CurrentMountType, 0);
    EXPECT_EQ(CurrentDollyType, 0);
    EXPECT_EQ(MultiCableName, "A");
    EXPECT_EQ(DimmerRackNumber, 0);
    EXPECT_EQ(EditingEngine().DataEditPickedType, 0);
}

}  // namespace
