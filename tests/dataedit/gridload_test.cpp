// The tables of the data editor as they load from a design: their columns, which records become
// rows and in which order, the cells, and that loading changes nothing in the design.
#include "dataedit/gridload.h"

#include <gtest/gtest.h>

#include "dataedit/columnlayout.h"
#include "dataedit/dataedit_design.h"
#include "model/gobotexts.h"
#include "testing/record_diff.h"
#include "testing/scripted_ui.h"

namespace dataedittest {
namespace {

// Finds the column by its field code rather than by position. A table without that field gives "?"
// for each row, which shows up as a readable mismatch instead of an index of -1.
std::vector<std::string> Column(const DataGrid& grid, int16_t field) {
    std::vector<std::string> texts;
    const int16_t c = grid.ColumnOf(field);
    for (const GridRow& row : grid.rows) texts.push_back(c < 0 ? "?" : row.cells[c].text);
    return texts;
}

// A key is the instrument's index times 100 plus a circuit number: 203 is instrument 2, circuit 3,
// and 100 is instrument 1 as a whole.
std::vector<int32_t> Keys(const DataGrid& grid) {
    std::vector<int32_t> keys;
    for (const GridRow& row : grid.rows) keys.push_back(row.RowData);
    return keys;
}

std::vector<std::string> Captions(const std::vector<GridColumn>& columns) {
    std::vector<std::string> captions;
    for (const GridColumn& c : columns) captions.push_back(c.caption);
    return captions;
}

class GridLoad : public ::testing::Test {
  protected:
    // The design is rebuilt for every test, so tests may change units or the bus count freely.
    void SetUp() override { SmallDesign(); }
};

TEST_F(GridLoad, EveryTableHasItsColumnsCaptionsAndCodes) {
    using S = std::vector<std::string>;
    const struct {
        int16_t type;
        S captions;
    } cases[] = {
        {dtAllInstruments,
         {"Location", "Inst", "Type", "Filter", "Filter", "Gobo", "Group", "Channel", "BUS",
          "Dimmer", "Circuit", "Purpose", "Note"}},
        {dtAutomated,
         {"Location", "Inst", "Type", "Group", "Channel", "BUS", "DMX", "thru", "DMX Chan's",
          "Circuit", "Purpose", "Note"}},
        {dtDmxAccessories,
         {"Location", "Type", "Inst", "Accessory", "Channel", "BUS", "DMX", "thru", "DMX Chan's",
          "Circuit", "Purpose"}},
        {dtAccessories, {"Location", "Inst", "Type", "Channel", "Accessories", "Accy String"}},
        {dtGelsAndGobos,
         {"Location", "Inst", "Type", "Channel", "Filter 1", "Filter 2", "Gobo Gate", "Gobo Gate",
          "Gobo Rotator", "Gobo Rotator"}},
        {dtLightingPositions, {"Sort", "Type", "Name"}},
        {dtDmxUniverses,
         {"BUS", "DMX", "thru", "DMX Chan's", "Channel", "Circuit", "Group", "Location", "Inst",
          "Type", "Filter", "Filter", "Gobo", "Purpose", "Note"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Two universes are passed because with one the BUS caption would be blank.
        const auto columns = setupDataGridHeader(c.type, 2);
        EXPECT_EQ(Captions(columns), c.captions);
        EXPECT_EQ(columns.size(), static_cast<size_t>(ColCountArray[c.type]));
        // Its columns share one field code, so a code cannot lead back to a single column.
        if (c.type == dtLightingPositions) continue;
        for (size_t col = 0; col < columns.size(); ++col) {
            // Goes from column to code and back. Two columns with the same code would fail here,
            // since the lookup can return just one of them.
            EXPECT_EQ(ColumnOfField(c.type, columns[col].field), static_cast<int16_t>(col))
                << "column " << col;
        }
    }
    // The lighting-position table's columns all carry code 0, whose kind opens nothing.
    for (const GridColumn& c : setupDataGridHeader(dtLightingPositions, 2)) EXPECT_EQ(c.field, 0);
    EXPECT_EQ(EditKindOf(dtLightingPositions, 0), ekLocation);
    // The accessory codes ride in a hidden column; the DMX universe table's DMX column takes
    // the dimmer and the DMX start alike.
    EXPECT_EQ(setupDataGridHeader(dtAccessories, 2)[5].width, 0);
    EXPECT_EQ(ColumnOfField(dtDmxUniverses, fldDimmer), ColumnOfField(dtDmxUniverses, fldDMXStart));
    // A type number without a table gives an empty column list.
    EXPECT_TRUE(setupDataGridHeader(9, 2).empty());
}

// The bus column stays in the list with no width and no caption. ColumnOfField() is not told the
// number of universes, so removing the column would shift the indexes of those after it.
TEST_F(GridLoad, OneBusHidesTheBusColumnButItsCellsAreFilled) {
    for (int16_t type : {dtAllInstruments, dtAutomated, dtDmxAccessories, dtDmxUniverses}) {
        const auto columns = setupDataGridHeader(type, 1);
        const GridColumn& bus = columns[ColumnOfField(type, fldBus)];
        EXPECT_EQ(bus.width, 0) << type;
        EXPECT_EQ(bus.caption, "") << type;
        EXPECT_EQ(setupDataGridHeader(type, 2)[ColumnOfField(type, fldBus)].width, 650);
    }
    const DataGrid grid = loadDataGrid(dtAllInstruments, 1);
    EXPECT_EQ(Column(grid, fldBus)[0], "1");
}

TEST_F(GridLoad, AllInstrumentsListsACircuitRowPerCircuitInScheduleOrder) {
    PendingTypeList pending;
    const DataGrid grid = loadDataGrid(dtAllInstruments, 2, 0, &pending);
    using S = std::vector<std::string>;
    // Rows follow the positions: Electric 1, Truss, then Boom SL. The deleted unit 99 is left out,
    // and the four-circuit strip has a single row here, S1-A, although the universe table lists
    // all four.
    EXPECT_EQ(Column(grid, fldInst), (S{"7", "12-A", "12-B", "12-C", "S1-A", "101", "5"}));
    EXPECT_EQ(Keys(grid), (std::vector<int32_t>{100, 201, 202, 203, 601, 300, 400}));
    EXPECT_EQ(Column(grid, fldLocation)[0], "Electric 1");
    EXPECT_EQ(Column(grid, fldType)[1], "Cyc 3-cell");
    // The first two gobos are joined by a slash and the third stands in brackets. "Bars/Wide"
    // holds a slash itself, so the text cannot be split back into names reliably.
    EXPECT_EQ(Column(grid, fldGobo1)[0], "Leaves/Bars/Wide[Dots]");
    // A group number beyond the names shows nothing, on every circuit row.
    EXPECT_EQ(Column(grid, fldGroup), (S{"Front", "Back", "", "", "", "", ""}));
    // An automated unit without a dimmer shows its DMX address in the dimmer column.
    EXPECT_EQ(Column(grid, fldDimmer), (S{"10", "31", "32", "33", "300", "101", ""}));
    // The pending list is indexed by instrument and holds the unit's type; the deleted unit keeps
    // 0 although its record names a type.
    EXPECT_EQ(pending[kUnit12], kCyc);
    EXPECT_EQ(pending[kDeleted], 0);
    // A gel the inventory has colours its cell; one it lacks shows no colour.
    const GridCell& first = grid.Cell(0, grid.ColumnOf(fldFilter1));
    // Red is in the lowest byte, green in the next and blue above them.
    EXPECT_EQ(first.back, 250u | 200u << 8 | 150u << 16);
    EXPECT_EQ(grid.Cell(0, grid.ColumnOf(fldFilter2)).text, "R999");
    EXPECT_EQ(grid.Cell(0, grid.ColumnOf(fldFilter2)).back, 0u);
    // Integer division drops the circuit, so 203 leads back to instrument 2.
    for (const GridRow& row : grid.rows) EXPECT_EQ(row.unit.index, row.RowData / 100);
}

TEST_F(GridLoad, EachTableListsItsKindOfUnit) {
    using S = std::vector<std::string>;
    EXPECT_EQ(Column(loadDataGrid(dtConventional, 2), fldInst),
              (S{"7", "12-A", "12-B", "12-C", "5"}));
    const DataGrid automated = loadDataGrid(dtAutomated, 2);
    // One row per unit here, so the strip appears without a circuit letter.
    EXPECT_EQ(Column(automated, fldInst), (S{"S1", "101"}));
    EXPECT_EQ(Column(automated, fldDMXStart), (S{"300", "101"}));
    // The last address is the start plus the channel count less one: 300 + 4 - 1 = 303 and 101 +
    // 16 - 1 = 116.
    EXPECT_EQ(Column(automated, fldDMXThru), (S{"303", "116"}));
    EXPECT_EQ(Column(automated, fldDMXChans), (S{"4", "16"}));
    // Automated 3 (the strip) stands with the conventional units on the colour tables.
    EXPECT_EQ(Column(loadDataGrid(dtAccessories, 2), fldInst), (S{"7", "12", "S1", "5"}));
    EXPECT_EQ(Column(loadDataGrid(dtGelsAndGobos, 2), fldInst), (S{"7", "12", "S1", "5"}));
    EXPECT_EQ(Column(loadDataGrid(dtLightingPositions, 2), fldLocation),
              (S{"Electric 1", "Truss", "Boom SL"}));
    // The names come from the type codes 1, 2 and 4; the third position has code 4, not 3.
    EXPECT_EQ(Column(loadDataGrid(dtLightingPositions, 2), fldType), (S{"Pipe", "Truss", "Boom"}));
}

TEST_F(GridLoad, TheDmxAccessoryTableShowsTheKindsNameWithoutGivingIt) {
    const DataGrid grid = loadDataGrid(dtDmxAccessories, 2);
    ASSERT_EQ(grid.RowCount(), 1);
    // Unit 5 is instrument 4, so its first accessory patch has the key 401.
    EXPECT_EQ(grid.rows[0].RowData, kUnit5 * 100 + 1);
    EXPECT_EQ(Column(grid, fldAccessory)[0], AccessoryKinds(14).Name);
    // Without this, the comparison above would also pass with two blank names.
    EXPECT_FALSE(AccessoryKinds(14).Name.empty());
    EXPECT_EQ(Column(grid, fldDMXThru)[0], "22");
    // The patch's own unit text is shown, not the instrument's number "5"; the thru address above
    // is 20 + 3 - 1 = 22.
    EXPECT_EQ(Column(grid, fldInst)[0], "5s");
    // The name shown is looked up for display; the patch in the design must stay blank.
    EXPECT_EQ(Instruments(kUnit5).AccessoryPatches(1).Name, "");
}

TEST_F(GridLoad, TheUniverseTableFiltersByUniverse) {
    using S = std::vector<std::string>;
    Instruments(kUnit7).DMXUniverse(1) = "";     // an empty universe counts as universe 1
    Instruments(kUnit12).DMXUniverse(2) = "7";   // beyond the buses: under every tab
    Instruments(kUnit12).DMXUniverse(3) = "-1";  // negative: under all universes only
    EXPECT_EQ(Column(loadDataGrid(dtDmxUniverses, 2, 0), fldInst),
              (S{"7", "12-A", "12-B", "12-C", "S1-A", "S1-B", "S1-C", "S1-D", "101", "5", "5s"}));
    // 12-B is on universe 7, beyond the two buses, so it appears here and under universe 2, while
    // 12-C at -1 appears under neither. The strip and unit 5 have no universe set and so count as
    // 1.
    EXPECT_EQ(Column(loadDataGrid(dtDmxUniverses, 2, 1), fldInst),
              (S{"7", "12-A", "12-B", "S1-A", "S1-B", "S1-C", "S1-D", "5", "5s"}));
    EXPECT_EQ(Column(loadDataGrid(dtDmxUniverses, 2, 2), fldInst), (S{"12-B", "101"}));
    const DataGrid all = loadDataGrid(dtDmxUniverses, 2, 0);
    EXPECT_EQ(Column(all, fldDMXStart)[8], "101");
    EXPECT_EQ(Column(all, fldDMXThru)[8], "116");
    EXPECT_EQ(Column(all, fldDMXChans)[0], "1");
    // An accessory row has a negative key, -401, which tells it from the unit's own row, 400. Rows
    // are read by position in the full list above: 8 is the mover and 10 the accessory.
    EXPECT_EQ(all.rows[10].RowData, -(kUnit5 * 100 + 1));
    EXPECT_EQ(Column(all, fldDMXThru)[10], "22");
    EXPECT_EQ(Column(all, fldType)[10], AccessoryKinds(14).Name);
}

TEST_F(GridLoad, ATableWithoutRecordsHasOneEmptyUnboundRow) {
    Instruments(kUnit101).Flag = -1;
    Instruments(kUnitS).Flag = -1;
    const DataGrid grid = loadDataGrid(dtAutomated, 2);
    // A row count of 1 therefore does not prove that there is a record; the bound flag tells the
    // two cases apart.
    ASSERT_EQ(grid.RowCount(), 1);
    EXPECT_FALSE(grid.rows[0].bound);
}

TEST_F(GridLoad, LoadingEveryTableChangesNothingInTheDesign) {
    // Zero is an unusual count that a load might be tempted to correct in the program state; the
    // loads get their count as an argument instead.
    NumDMXBus = 0;
    const VbArray<Instrument> units = Instruments;
    const VbArray<LightingPosition> positions = LightingPositions;
    for (int16_t type = 0; type < kDataTypes; ++type)
        for (int32_t universe : {0, 1, 2}) loadDataGrid(type, 1, universe);
    EXPECT_EQ(NumDMXBus, 0);
    // Stops the test if the table changed size, since the loop below indexes both arrays by the
    // old bound.
    ASSERT_EQ(Instruments.UBound(), units.UBound());
    for (int32_t i = 1; i <= units.UBound(); ++i)
        EXPECT_RECORD_EQ(Instruments(i), units(i), kInstrumentKeys);
    for (int32_t p = 1; p <= positions.UBound(); ++p)
        EXPECT_EQ(LightingPositions(p).Name, positions(p).Name);
}

TEST_F(GridLoad, AnUnknownDataTypeSaysSoAndLoadsNothing) {
    ScriptedUi ui;
    // The answer is queued first because the message box comes up during the load. Unlike a known
    // table without records, an unknown type gives no row at all.
    ui.AnswerMessageBox(vbOK);
    const DataGrid grid = loadDataGrid(8, 2);
    EXPECT_EQ(grid.RowCount(), 0);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, "Data Editor data type not defined");
}

}  // namespace

}  // namespace dataedittest
