// Distribution, cable and grip equipment types and their section keys.
#include "model/library_equipment.h"

#include <gtest/gtest.h>

#include "library_keyedfile.h"
#include "shell/programstate.h"
#include "testing/record_diff.h"

using librecords_test::KeyedFile;

namespace {

class EquipmentTest : public ::testing::Test {
  protected:
    // The equipment tables are shared by the whole program, so each test starts from the start-up
    // state and not from what the last one left.
    void SetUp() override { ResetProgramState(); }
};

TEST_F(EquipmentTest, StartUpTablesHoldOnlyElementZero) {
    EXPECT_EQ(DistroTypes.UBound(), 0);
    EXPECT_EQ(CableLibTypes.UBound(), 0);
    // The four tables must have one common type for this list of pointers to compile.
    for (auto* t : {&GripTypes, &MountTypes, &StandTypes, &DollyTypes}) {
        EXPECT_EQ(t->LBound(), 0);
        EXPECT_EQ(t->UBound(), 0);
    }
}

TEST_F(EquipmentTest, DistroTypeRoundTrip) {
    // Each field has a value other than its default, so a key that is not written or not read
    // shows up in the comparison.
    DistroType d{"D-12", -1, 4, 125.5f, "Power", "Socapex box", "SOCA"};
    KeyedFile file;
    file.WriteRecord(d, "DistroType1", kDistroTypeKeys);
    // The lists are compared in order, so moving a key within the section fails here as well as
    // dropping one.
    EXPECT_EQ(file.KeysIn("DistroType1"),
              (std::vector<std::string>{"Number", "Flag", "Qty", "Price", "Category", "Type",
                                        "Graphic"}));
    DistroType read;
    EXPECT_EQ(file.ReadRecord(read, "DistroType1", kDistroTypeKeys, KeyedFile::ReadPass()), 0);
    EXPECT_RECORD_EQ(read, d, kDistroTypeKeys);

    // "Number" is written even empty; other empty texts are not.
    DistroType bare;
    KeyedFile second;
    second.WriteRecord(bare, "DistroType1", kDistroTypeKeys);
    EXPECT_EQ(second.KeysIn("DistroType1"),
              (std::vector<std::string>{"Number", "Flag", "Qty", "Price"}));
    DistroType again;
    // The old text proves that the empty "Number" key is really read: a skipped key would leave
    // "old" in place.
    again.Number = "old";
    second.ReadRecord(again, "DistroType1", kDistroTypeKeys, KeyedFile::ReadPass());
    EXPECT_EQ(again.Number, "");
}

TEST_F(EquipmentTest, CableTypeRoundTrip) {
    // The blanks around the name are there on purpose, to show the trimming.
    CableType c{-1, 30, 50, 42.0f, "  Socapex 19  ", 2400.0f, 120.0f};
    KeyedFile file;
    file.WriteRecord(c, "CableLib1", kCableTypeKeys);
    EXPECT_EQ(file.KeysIn("CableLib1"), (std::vector<std::string>{"Flag", "Qty", "Length", "Price",
                                                                  "Name", "Load", "Volts"}));
    CableType read;
    file.ReadRecord(read, "CableLib1", kCableTypeKeys, KeyedFile::ReadPass());
    CableType expected = c;
    expected.Name = "Socapex 19";  // texts read back trimmed
    EXPECT_RECORD_EQ(read, expected, kCableTypeKeys);

    // Load and volts are written at 0 too; of the seven keys just the empty "Name" drops out.
    CableType zero;  // length and price 0 are still written
    KeyedFile second;
    second.WriteRecord(zero, "CableLib1", kCableTypeKeys);
    EXPECT_EQ(second.KeysIn("CableLib1"),
              (std::vector<std::string>{"Flag", "Qty", "Length", "Price", "Load", "Volts"}));
}

TEST_F(EquipmentTest, GripEquipmentTypeRoundTrip) {
    // A two-digit section number, with the flag at -1: unlike the lamp and gel sections, this one
    // stores the flag.
    GripEquipmentType g{-1, 8, 15.25f, "Stands", "C-stand 40in", "CSTAND"};
    KeyedFile file;
    file.WriteRecord(g, "StandType12", kGripEquipmentTypeKeys);
    EXPECT_EQ(file.KeysIn("StandType12"),
              (std::vector<std::string>{"Flag", "Qty", "Price", "Category", "Name", "Graphic"}));
    GripEquipmentType read;
    file.ReadRecord(read, "StandType12", kGripEquipmentTypeKeys, KeyedFile::ReadPass());
    EXPECT_RECORD_EQ(read, g, kGripEquipmentTypeKeys);
}

}  // namespace
