// Clear, Fill Down, Fill Series, typing into cells and the row order of the data editor's grid,
// on small grids made for each case.
#include "dataedit/gridtools.h"

#include <gtest/gtest.h>

#include "dataedit/dataedit_design.h"
#include "dataedit/gridload.h"
#include "dataedit/gridorder.h"

namespace dataedittest {
namespace {

using Texts = std::vector<std::vector<std::string>>;

// A grid of the automated table's shape holding the texts given, row by row.
DataGrid GridOf(const Texts& texts, int16_t type = dtAutomated) {
    DataGrid grid;
    grid.dataType = type;
    grid.columns = setupDataGridHeader(type, 2);
    int32_t key = 100;
    for (const auto& row : texts) {
        GridRow& r = grid.AddRow();
        r.bound = true;
        r.RowData = key;
        r.unit = {key / 100, key / 100};
        key += 100;
        for (size_t c = 0; c < row.size(); ++c) r.cells[c].text = row[c];
    }
    return grid;
}

std::vector<std::string> ColumnTexts(const DataGrid& grid, int32_t c) {
    std::vector<std::string> texts;
    for (const GridRow& row : grid.rows) texts.push_back(row.cells[c].text);
    return texts;
}

using S = std::vector<std::string>;

TEST(GridTools, FillDownByTheBlocksLeftColumn) {
    const struct {
        GridSelection block;
        bool filled;
        S column1;
        S column4;
    } cases[] = {
        // Starting in column 1 fills column 1 alone.
        {{0, 1, 2, 5}, true, {"a1", "a1", "a1"}, {"a4", "b4", "c4"}},
        // Starting in column 2 (or 0) fills nothing.
        {{0, 2, 2, 5}, false, {"a1", "b1", "c1"}, {"a4", "b4", "c4"}},
        {{0, 0, 2, 5}, false, {"a1", "b1", "c1"}, {"a4", "b4", "c4"}},
        // From the bottom row upward, columns 3 and beyond.
        {{2, 4, 0, 4}, true, {"a1", "b1", "c1"}, {"c4", "c4", "c4"}},
        // An anchor beyond the grid fills nothing; rows beyond it are passed over.
        {{7, 4, 0, 4}, false, {"a1", "b1", "c1"}, {"a4", "b4", "c4"}},
        {{0, 4, 9, 4}, true, {"a1", "b1", "c1"}, {"a4", "a4", "a4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.block.row << "," << c.block.col);
        DataGrid grid = GridOf({{"", "a1", "", "", "a4", "a5"},
                                {"", "b1", "", "", "b4", "b5"},
                                {"", "c1", "", "", "c4", "c5"}});
        EXPECT_EQ(fillDownSelection(grid, c.block), c.filled);
        EXPECT_EQ(ColumnTexts(grid, 1), c.column1);
        EXPECT_EQ(ColumnTexts(grid, 4), c.column4);
    }
}

TEST(GridTools, FillSeriesCountsFromTheAnchorsNumberRowByRow) {
    const struct {
        const char* anchor;
        GridSelection block;
        S column4;
        S column5;
    } cases[] = {
        {"12A", {0, 4, 2, 4}, {"12", "13", "14"}, {"", "", ""}},
        {"-3", {0, 4, 2, 4}, {"-3", "-2", "-1"}, {"", "", ""}},
        {"2.5", {0, 4, 1, 4}, {"2", "3", ""}, {"", "", ""}},
        {"3.5", {0, 4, 0, 4}, {"4", "", ""}, {"", "", ""}},
        {"abc", {0, 4, 2, 4}, {"abc", "", ""}, {"", "", ""}},
        {"0", {0, 4, 2, 4}, {"0", "", ""}, {"", "", ""}},
        // Two columns, three rows: along each row first.
        {"5", {0, 4, 2, 5}, {"5", "7", "9"}, {"6", "8", "10"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.anchor);
        DataGrid grid = GridOf({{"", "", "", "", c.anchor, ""}, {}, {}});
        fillSeriesSelection(grid, c.block);
        EXPECT_EQ(ColumnTexts(grid, 4), c.column4);
        EXPECT_EQ(ColumnTexts(grid, 5), c.column5);
    }
    // An anchor at the bottom right: its own number goes to the top-left cell.
    DataGrid grid = GridOf({{}, {}, {"", "", "", "", "", "20"}});
    fillSeriesSelection(grid, {2, 5, 0, 4});
    EXPECT_EQ(ColumnTexts(grid, 4), (S{"20", "22", "24"}));
    EXPECT_EQ(ColumnTexts(grid, 5), (S{"21", "23", "25"}));
}

TEST(GridTools, ClearEmptiesBlocksFromColumnThreeOnly) {
    DataGrid grid = GridOf({{"L", "1", "T", "x", "y"}, {"L", "2", "T", "x", "y"}});
    EXPECT_FALSE(clearSelectedCells(grid, {0, 3, 0, 3}));  // one cell
    EXPECT_FALSE(clearSelectedCells(grid, {0, 2, 1, 4}));  // starts in column 2
    EXPECT_EQ(ColumnTexts(grid, 3), (S{"x", "x"}));
    EXPECT_TRUE(clearSelectedCells(grid, {1, 4, 0, 3}));
    EXPECT_EQ(ColumnTexts(grid, 3), (S{"", ""}));
    EXPECT_EQ(ColumnTexts(grid, 4), (S{"", ""}));
    EXPECT_EQ(ColumnTexts(grid, 2), (S{"T", "T"}));
}

TEST(GridTools, TypingKeepsTheRowsOfAUnitAndTheEndAddressesRight) {
    SmallDesign();
    // A unit number typed on one row of a three-circuit unit renumbers its three rows.
    DataGrid all = loadDataGrid(dtAllInstruments, 2);
    CommitTypedText(all, {2, 1, 2, 1}, "14");
    EXPECT_EQ(ColumnTexts(all, 1), (S{"7", "14-A", "14-B", "14-C", "S1-A", "101", "5"}));
    // On a one-circuit unit the text goes in as typed, into every selected row.
    CommitTypedText(all, {5, 1, 6, 1}, "12A");
    EXPECT_EQ(ColumnTexts(all, 1)[5], "12A");
    EXPECT_EQ(ColumnTexts(all, 1)[6], "12A");
    // A DMX address on the automated table recomputes "thru"; 0 empties the cell.
    DataGrid automated = loadDataGrid(dtAutomated, 2);
    CommitTypedText(automated, {1, 6, 1, 6}, "7");
    EXPECT_EQ(automated.Text(1, 7), "22");
    CommitTypedText(automated, {1, 6, 1, 6}, "0");
    EXPECT_EQ(automated.Text(1, 6), "");
    EXPECT_EQ(automated.Text(1, 7), "15");
    // On the DMX accessory table an address or channel count below 1 empties "thru".
    DataGrid accessories = loadDataGrid(dtDmxAccessories, 2);
    CommitTypedText(accessories, {0, 8, 0, 8}, "0");
    EXPECT_EQ(accessories.Text(0, 7), "");
    CommitTypedText(accessories, {0, 8, 0, 8}, "4");
    CommitTypedText(accessories, {0, 6, 0, 6}, "30");
    EXPECT_EQ(accessories.Text(0, 7), "33");
}

TEST(GridOrder, MovesKeepRowsAndKeysTogether) {
    DataGrid grid = GridOf({{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}, {"8"}, {"9"}});
    // Alt+Down on rows 2..4 (data rows 1..3) moves them one down.
    const int32_t down = KeyboardMoveTarget(grid, 1, 3, false);
    EXPECT_EQ(down, 2);
    MoveGridRows(grid, 1, 3, down);
    EXPECT_EQ(ColumnTexts(grid, 0), (S{"1", "5", "2", "3", "4", "6", "7", "8", "9"}));
    EXPECT_EQ(grid.rows[1].RowData, 500);
    EXPECT_EQ(KeyboardMoveTarget(grid, 0, 0, true), -1);   // the top row stays
    EXPECT_EQ(KeyboardMoveTarget(grid, 8, 8, false), -1);  // the last row stays
    MoveGridRows(grid, 6, 8, 0);                           // a drag to the top
    EXPECT_EQ(ColumnTexts(grid, 0), (S{"7", "8", "9", "1", "5", "2", "3", "4", "6"}));
}

TEST(GridOrder, AHeaderClickSortsByTheColumnsKind) {
    EXPECT_EQ(HeaderSortKind(dtAllInstruments, 1), GridSortKind::Text);
    EXPECT_EQ(HeaderSortKind(dtAllInstruments, 7), GridSortKind::Generic);
    EXPECT_EQ(HeaderSortKind(dtAllInstruments, 9), GridSortKind::Numeric);
    EXPECT_EQ(HeaderSortKind(dtAutomated, 4), GridSortKind::Generic);
    EXPECT_EQ(HeaderSortKind(dtDmxUniverses, 0), GridSortKind::Generic);
    EXPECT_EQ(HeaderSortKind(dtDmxUniverses, 11), GridSortKind::Text);
    EXPECT_EQ(HeaderSortKind(dtLightingPositions, 0), GridSortKind::Generic);
    EXPECT_EQ(HeaderSortKind(dtLightingPositions, 2), GridSortKind::Text);

    DataGrid grid = GridOf({{"", "9", "", "", "b"},
                            {"", "10", "", "", "10"},
                            {"", "Abc", "", "", "9"},
                            {"", "abd", "", "", "a"}});
    SortGridRows(grid, 1, GridSortKind::Text);  // unit numbers as text: 10 before 9
    EXPECT_EQ(ColumnTexts(grid, 1), (S{"10", "9", "Abc", "abd"}));
    SortGridRows(grid, 4, GridSortKind::Generic);  // numbers by value, before texts
    EXPECT_EQ(ColumnTexts(grid, 4), (S{"9", "10", "a", "b"}));
    EXPECT_EQ(grid.rows[0].RowData, 300);
}

}  // namespace

}  // namespace dataedittest
