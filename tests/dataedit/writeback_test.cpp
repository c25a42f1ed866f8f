// Writing the data editor's tables back into the instruments: what each column stores, what a
// table without edits leaves alone, the rows of one unit that disagree, the numbers refused,
// and rows that find their unit after the instrument table has been reordered.
#include "dataedit/writeback.h"

#include <gtest/gtest.h>

#include "dataedit/dataedit_design.h"
#include "dataedit/gridload.h"
#include "model/sort_instruments.h"
#include "testing/record_diff.h"

namespace dataedittest {
namespace {

class WriteBackTest : public ::testing::Test {
  protected:
    void SetUp() override { SmallDesign(); }
    DataGrid Load(int16_t type, int32_t universe = 0) {
        return loadDataGrid(type, 2, universe, &pending);
    }
    // The row of a grid that shows a key.
    static int32_t RowOf(const DataGrid& grid, int32_t key) {
        for (int32_t r = 0; r < grid.RowCount(); ++r)
            if (grid.rows[r].RowData == key) return r;
        ADD_FAILURE() << "no row " << key;
        return 0;
    }
    static void Set(DataGrid& grid, int32_t key, int16_t field, const std::string& text) {
        grid.Cell(RowOf(grid, key), grid.ColumnOf(field)).text = text;
    }
    std::vector<std::string> Save(const DataGrid& grid, bool typeChanged = false) {
        return saveDataGrid(grid, pending, typeChanged);
    }
    PendingTypeList pending;
};

TEST_F(WriteBackTest, ATableWithoutEditsChangesNothing) {
    Instruments(kUnit7).Number = "7";  // not right-aligned as the write-back would store it
    for (int16_t type = 0; type < kDataTypes; ++type) {
        if (type == dtLightingPositions) continue;
        SCOPED_TRACE(type);
        const VbArray<Instrument> before = Instruments;
        EXPECT_TRUE(Save(Load(type), true).empty());
        for (int32_t i = 1; i <= before.UBound(); ++i)
            EXPECT_RECORD_EQ(Instruments(i), before(i), kInstrumentKeys);
    }
}

TEST_F(WriteBackTest, UnitCellsStoreTheUnitRightAlignedAndKeepTextAfterAHyphen) {
    const struct {
        int32_t key;
        const char* cell;
        int32_t unit;
        const char* stored;
    } cases[] = {
        {100, "7a", kUnit7, "  7a"},   {100, "123", kUnit7, " 123"},  {100, "1234", kUnit7, "1234"},
        {100, " 12 ", kUnit7, "  12"}, {100, "12-1", kUnit7, "12-1"}, {100, "3-B", kUnit7, " 3-B"},
        {400, "", kUnit5, "   "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        SmallDesign();
        DataGrid grid = Load(dtAllInstruments);
        Set(grid, c.key, fldInst, c.cell);
        EXPECT_TRUE(Save(grid).empty());
        EXPECT_EQ(Instruments(c.unit).Number, c.stored);
    }
    // The rows of a three-circuit unit drop their own circuit letters only.
    DataGrid grid = Load(dtAllInstruments);
    Set(grid, 201, fldInst, "14-1-A");
    Set(grid, 202, fldInst, "14-1-B");
    Set(grid, 203, fldInst, "14-1-C");
    EXPECT_TRUE(Save(grid).empty());
    EXPECT_EQ(Instruments(kUnit12).Number, "14-1");
}

TEST_F(WriteBackTest, RowsOfOneUnitThatDisagreeAreListedAndStoreNothing) {
    DataGrid grid = Load(dtAllInstruments);
    Set(grid, 201, fldInst, "14-A");
    Set(grid, 202, fldInst, "15-B");
    Set(grid, 100, fldDimmer, "40000");
    Set(grid, 100, fldCircuit, "B7");
    const auto failures = Save(grid);
    EXPECT_EQ(
        failures,
        (std::vector<std::string>{
            "Unit 7 on Electric 1, dimmer: 40000 is outside the range -32768 to "
            "32767; it was not stored.",
            "Unit 12 on Electric 1: its rows give different values for the unit number; it was "
            "not stored."}));
    EXPECT_EQ(Instruments(kUnit12).Number, "12");
    EXPECT_EQ(Instruments(kUnit7).DimmerNumber(1), 10);
    EXPECT_EQ(Instruments(kUnit7).CircuitNumber(1), "B7");  // the other fields are stored
}

TEST_F(WriteBackTest, EveryFailureIsListed) {
    DataGrid grid = Load(dtAllInstruments);
    for (int32_t key : {100, 201, 202, 203, 400}) Set(grid, key, fldDimmer, "99999");
    Set(grid, 300, fldDimmer, "-40000");
    EXPECT_EQ(Save(grid).size(), 6u);
}

TEST_F(WriteBackTest, NumbersAreReadByTheirLeadingNumber) {
    const struct {
        const char* cell;
        int16_t stored;
    } cases[] = {{"12abc", 12}, {"", 0}, {"2.5", 2}, {"3.5", 4}, {"32767", 32767}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        SmallDesign();
        DataGrid grid = Load(dtAllInstruments);
        Set(grid, 100, fldDimmer, c.cell);
        EXPECT_TRUE(Save(grid).empty());
        EXPECT_EQ(Instruments(kUnit7).DimmerNumber(1), c.stored);
    }
}

TEST_F(WriteBackTest, GroupCellsNameAGroupExactly) {
    const struct {
        const char* cell;
        int16_t stored;
    } cases[] = {{"Back", 2}, {"", 0}, {"back", 1}, {"Nowhere", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        SmallDesign();
        DataGrid grid = Load(dtAllInstruments);
        Set(grid, 100, fldGroup, c.cell);
        Save(grid);
        EXPECT_EQ(Instruments(kUnit7).GroupNumber(1), c.stored);
    }
}

TEST_F(WriteBackTest, TheCombinedGoboCellKeepsEachGobo) {
    using A = std::array<std::string, 4>;
    // Names that hold "/" or "[" stay whole where the inventory knows them.
    EXPECT_EQ(ParseGoboColumn("Leaves/Bars/Wide[Dots]"), (A{"Leaves", "Bars/Wide", "Dots", ""}));
    EXPECT_EQ(ParseGoboColumn("Bars/Wide"), (A{"Bars/Wide", "", "", ""}));
    EXPECT_EQ(ParseGoboColumn("A/B[C/D]"), (A{"A", "B", "C", "D"}));
    EXPECT_EQ(ParseGoboColumn("[R1]"), (A{"", "", "R1", ""}));
    EXPECT_EQ(ParseGoboColumn(""), (A{"", "", "", ""}));

    // A picked gate 1 replaces gate 1 alone.
    DataGrid grid = Load(dtAllInstruments);
    GridCell& cell = grid.Cell(RowOf(grid, 100), grid.ColumnOf(fldGobo1));
    cell.text = "Dots/Bars/Wide[Dots]";
    cell.pickedGate1 = "Dots";
    EXPECT_TRUE(Save(grid).empty());
    EXPECT_EQ(Instruments(kUnit7).Gobo(1), "Dots");
    EXPECT_EQ(Instruments(kUnit7).Gobo(2), "Bars/Wide");
    EXPECT_EQ(Instruments(kUnit7).Gobo(3), "Dots");
    // A typed cell gives every slot its part.
    grid = Load(dtAllInstruments);
    Set(grid, 100, fldGobo1, "Leaves[Bars/Wide/Dots]");
    EXPECT_TRUE(Save(grid).empty());
    EXPECT_EQ(Instruments(kUnit7).Gobo(1), "Leaves");
    EXPECT_EQ(Instruments(kUnit7).Gobo(2), "");
    EXPECT_EQ(Instruments(kUnit7).Gobo(3), "Bars/Wide");
    EXPECT_EQ(Instruments(kUnit7).Gobo(4), "Dots");
}

TEST_F(WriteBackTest, EachTableWritesItsFields) {
    // The DMX universe table: a conventional DMX cell is the circuit's dimmer, an automated one
    // the unit's DMX address; an accessory row writes its slot and the owner's note only.
    DataGrid universes = Load(dtDmxUniverses);
    Set(universes, 202, fldDMXStart, "77");
    Set(universes, 300, fldDMXStart, "201");
    Set(universes, -(kUnit5 * 100 + 1), fldDMXStart, "");
    Set(universes, -(kUnit5 * 100 + 1), fldNote, "scroller gels cut");
    Set(universes, 300, fldBus, "3");
    EXPECT_TRUE(Save(universes).empty());
    EXPECT_EQ(Instruments(kUnit12).DimmerNumber(2), 77);
    EXPECT_EQ(Instruments(kUnit101).DMXAssign, 201);
    EXPECT_EQ(Instruments(kUnit101).DMXUniverse(1), "3");
    EXPECT_EQ(Instruments(kUnit5).AccessoryPatches(1).DMXAddr, "0");
    EXPECT_EQ(Instruments(kUnit5).Note, "scroller gels cut");

    // The accessory table stores the hidden code column, not the names.
    DataGrid accessories = Load(dtAccessories);
    Set(accessories, kUnit7 * 100, fldNote, "N1");
    Set(accessories, kUnit12 * 100, fldAccessory, "made up");
    EXPECT_TRUE(Save(accessories).empty());
    EXPECT_EQ(Instruments(kUnit7).Accessory, "N1");
    EXPECT_EQ(Instruments(kUnit12).Accessory, "");

    // The DMX accessory table: its slot's address, channel count and channel.
    DataGrid dmx = Load(dtDmxAccessories);
    Set(dmx, kUnit5 * 100 + 1, fldDMXStart, "300");
    Set(dmx, kUnit5 * 100 + 1, fldDMXChans, "2");
    Set(dmx, kUnit5 * 100 + 1, fldChannel, "206");
    EXPECT_TRUE(Save(dmx).empty());
    EXPECT_EQ(Instruments(kUnit5).AccessoryPatches(1).DMXAddr, "300");
    EXPECT_EQ(Instruments(kUnit5).AccessoryPatches(1).NumChan, 2);
    EXPECT_EQ(Instruments(kUnit5).AccessoryPatches(1).StartChan, "206");

    // The colour table: gels of circuit 1 and the four gobo slots.
    DataGrid colours = Load(dtGelsAndGobos);
    Set(colours, kUnit12 * 100, fldFilter2, "L201");
    Set(colours, kUnit12 * 100, fldGobo4, "Dots");
    EXPECT_TRUE(Save(colours).empty());
    EXPECT_EQ(Instruments(kUnit12).GelNumber(13), "L201");
    EXPECT_EQ(Instruments(kUnit12).Gobo(4), "Dots");
}

TEST_F(WriteBackTest, FixtureTypesArePendingUntilWrittenAndADeletedOneIsSkipped) {
    DataGrid grid = Load(dtAllInstruments);
    pending[kUnit7] = kMover;
    pending[kUnit5] = kGone;
    EXPECT_TRUE(Save(grid, false).empty());
    EXPECT_EQ(Instruments(kUnit7).Type.ToLong(), kSpot);  // not while no type was picked
    EXPECT_TRUE(Save(grid, true).empty());
    EXPECT_EQ(Instruments(kUnit7).Type.ToLong(), kMover);
    EXPECT_EQ(Instruments(kUnit7).Automated, 2);
    EXPECT_EQ(Instruments(kUnit5).Type.ToLong(), kSpot);
}

TEST_F(WriteBackTest, RowsFindTheirUnitsAfterTheTableWasReordered) {
    DataGrid grid = Load(dtAllInstruments);
    Set(grid, 100, fldPurpose, "for unit 7");
    Set(grid, 400, fldPurpose, "for unit 5");
    // Another window reorders the table behind the editor: unit 5 stands first now.
    std::swap(Instruments(kUnit7), Instruments(kUnit5));
    EXPECT_TRUE(Save(grid).empty());
    EXPECT_EQ(Instruments(kUnit7).Number, "5");
    EXPECT_EQ(Instruments(kUnit7).Purpose(1), "for unit 5");
    EXPECT_EQ(Instruments(kUnit5).Purpose(1), "for unit 7");
    // A unit no longer in the design is listed, not written into another.
    Instruments(kUnit5).Index3D = 77;
    Set(grid, 100, fldPurpose, "again");
    EXPECT_EQ(Save(grid),
              (std::vector<std::string>{
                  "Row 1: its unit is no longer in the design; the row was not stored."}));
}

TEST_F(WriteBackTest, ThePositionTableRenumbersThePositionsInRowOrder) {
    LightingPositions.ReDimPreserve(4);
    LightingPositions(4).Name = "Gone";
    LightingPositions(4).Flag = -1;
    Instruments(kUnit7).HolderNumber = 4;  // on the deleted position
    DataGrid grid = Load(dtLightingPositions);
    ASSERT_EQ(grid.RowCount(), 3);
    std::swap(grid.rows[0], grid.rows[2]);  // Boom SL first, Electric 1 last
    EXPECT_TRUE(Save(grid).empty());
    ASSERT_EQ(LightingPositions.UBound(), 3);
    EXPECT_EQ(LightingPositions(1).Name, "Boom SL");
    EXPECT_EQ(LightingPositions(3).Name, "Electric 1");
    EXPECT_EQ(LightingPositions(3).Number, 3);
    EXPECT_EQ(Instruments(kUnit12).HolderNumber, 3);  // Electric 1
    EXPECT_EQ(Instruments(kUnit5).HolderNumber, 1);   // Boom SL
    EXPECT_EQ(Instruments(kUnit101).HolderNumber, 2);
    EXPECT_EQ(Instruments(kUnit7).HolderNumber, 0);
    // The same order again changes nothing.
    EXPECT_FALSE(ApplyPositionOrder(Load(dtLightingPositions)));
}

TEST_F(WriteBackTest, APositionNameTypedIsStoredAsTypedWithoutAnOrderChange) {
    const struct {
        const char* typed;
        bool changes;
        const char* stored;
    } cases[] = {
        {"1st Electric", true, "1st Electric"},
        {" FOH bridge ", true, " FOH bridge "},  // as typed, blanks and all
        {"", true, ""},
        {"Electric 1", false, "Electric 1"},  // the loaded name typed again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SmallDesign();
        Instruments(kUnit7).Position = "Electric 1";
        DataGrid grid = Load(dtLightingPositions);
        const int16_t name = grid.ColumnOf(fldLocation);
        ASSERT_GE(name, 0);
        grid.rows[0].cells[static_cast<size_t>(name)].text = c.typed;
        EXPECT_EQ(ApplyPositionOrder(grid), c.changes);
        EXPECT_EQ(LightingPositions(1).Name, c.stored);
        EXPECT_EQ(LightingPositions(1).Number, 1);
        EXPECT_EQ(LightingPositions(2).Name, "Truss");
        // The unit's own copy of the name follows.
        EXPECT_EQ(Instruments(kUnit7).Position, c.stored);
        EXPECT_EQ(Instruments(kUnit7).HolderNumber, 1);
    }
}

}  // namespace

}  // namespace dataedittest
