#include "cad/engine/inventorypresence.h"

#include <gtest/gtest.h>

#include "cad/engine/enginestate.h"
#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "shell/programstate.h"

namespace {

TEST(InventoryPresence, EachStockTypeIsOneWhereItsInventoryHoldsAnEntry) {
    ResetProgramState();
    CableLibTypes.ReDim(0, 3);
    DistroTypes.ReDim(0, 0);
    GripTypes.ReDim(0, 1);
    StandTypes.ReDim(0, 0);  // an empty stand inventory
    MountTypes.ReDim(0, 2);
    DollyTypes.ReDim(0, 0);
    CurrentLibrarySymbol = 12;
    CurrentFixtureType = 7;
    CurrentStandType = 4;
    CurrentDistroType = 2;
    MultiCableName = "F";
    DimmerRackNumber = 40;

    RefreshInventoryPresence();

    EXPECT_EQ(CurrentLibrarySymbol, 0);
    EXPECT_EQ(CurrentFixtureType, 1);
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
}

TEST(InventoryPresence, AnInventoryNotYetMadeCountsAsEmpty) {
    ResetProgramState();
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
