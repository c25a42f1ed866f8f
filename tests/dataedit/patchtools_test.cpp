// Check DMX Patch, Auto Patch and Copy Symbol Name on grids made for each case, and the gobo
// picture files of the colour table.
#include "dataedit/patchtools.h"

#include <gtest/gtest.h>

#include <fstream>

#include "dataedit/dataedit_design.h"
#include "dataedit/gobopictures.h"
#include "dataedit/gridload.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "testing/temp_folder.h"

namespace dataedittest {
namespace {

using PatchTexts = std::vector<std::string>;

struct Patch {
    const char* bus;
    const char* start;
    const char* thru;
    const char* channel;
};

// A DMX universe table of the rows given (BUS, DMX, thru, Channel); the Inst column names each
// row by its place in the list.
DataGrid Universe(const std::vector<Patch>& rows) {
    DataGrid grid;
    grid.dataType = dtDmxUniverses;
    grid.columns = setupDataGridHeader(dtDmxUniverses, 2);
    for (size_t r = 0; r < rows.size(); ++r) {
        GridRow& row = grid.AddRow();
        row.bound = true;
        row.RowData = static_cast<int32_t>(r + 1) * 100;
        row.cells[0].text = rows[r].bus;
        row.cells[1].text = rows[r].start;
        row.cells[2].text = rows[r].thru;
        row.cells[4].text = rows[r].channel;
        row.cells[8].text = std::to_string(r + 1);
    }
    return grid;
}

// The Inst texts of the rows whose DMX cell is marked, in grid order.
PatchTexts Marked(const DataGrid& grid) {
    PatchTexts marked;
    for (const GridRow& row : grid.rows)
        if (row.cells[1].back == kFaultColour) marked.push_back(row.cells[8].text);
    return marked;
}

TEST(CheckDmxPatch, MarksEveryOverlapWithinABus) {
    const struct {
        const char* what;
        std::vector<Patch> rows;
        PatchTexts marked;
    } cases[] = {
        {"overlap, other channels", {{"1", "1", "10", "1"}, {"1", "5", "14", "2"}}, {"2"}},
        {"overlap, one channel", {{"1", "1", "10", "1"}, {"1", "5", "14", "1"}}, {}},
        {"next address", {{"1", "1", "10", "1"}, {"1", "11", "20", "2"}}, {}},
        {"last address", {{"1", "1", "10", "1"}, {"1", "10", "20", "2"}}, {"2"}},
        {"one address", {{"1", "20", "", "1"}, {"1", "20", "", "2"}}, {"2"}},
        // A long range reaches past the row after it; a nested range lies inside another.
        {"long range",
         {{"1", "1", "100", "1"}, {"1", "20", "30", "1"}, {"1", "50", "60", "3"}},
         {"3"}},
        {"nested", {{"1", "1", "50", "1"}, {"1", "10", "12", "2"}}, {"2"}},
        // The first row of a new bus starts afresh; unpatched rows are not compared.
        {"new bus", {{"1", "1", "512", "1"}, {"2", "1", "10", "2"}}, {}},
        {"unpatched", {{"1", "0", "", "5"}, {"1", "", "", "6"}, {"1", "1", "2", "7"}}, {}},
        // Rows are compared after the table is sorted by bus and address.
        {"sorted first", {{"1", "30", "40", "2"}, {"1", "1", "35", "1"}}, {"1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataGrid grid = Universe(c.rows);
        bool written = false;
        EXPECT_EQ(CheckDMXPatch(grid, 2, written), static_cast<int32_t>(c.marked.size()));
        EXPECT_EQ(Marked(grid), c.marked);
        EXPECT_FALSE(written);
    }
}

TEST(CheckDmxPatch, ChecksTheBusesOnlyWithMoreThanOne) {
    DataGrid grid = Universe({{"3", "1", "", "1"}, {"", "5", "", "2"}, {"2", "9", "", "3"}});
    bool written = false;
    CheckDMXPatch(grid, 2, written);
    EXPECT_TRUE(written);
    // Sorted by bus, the empty one counting as bus 1: it stands first and now reads "1".
    EXPECT_EQ(grid.Text(0, 0), "1");
    EXPECT_EQ(grid.Cell(0, 0).back, kGoodColour);
    EXPECT_EQ(grid.Text(2, 0), "3");
    EXPECT_EQ(grid.Cell(2, 0).back, kFaultColour);
    DataGrid one = Universe({{"3", "1", "", "1"}, {"", "5", "", "2"}});
    CheckDMXPatch(one, 1, written);
    EXPECT_FALSE(written);
    EXPECT_EQ(one.Cell(1, 0).back, 0u);
}

TEST(AutoPatchTool, NumbersEachRowFromTheOneBefore) {
    SmallDesign();
    DataGrid grid = loadDataGrid(dtAutomated, 2);
    for (int i = 0; i < 4; ++i) grid.AddRow();
    const char* chans[] = {"", "", "", "16", "12", "8"};
    for (int r = 0; r < 6; ++r) grid.Cell(r, 8).text = chans[r];
    grid.Cell(3, 6).text = "1";
    grid.Cell(3, 7).text = "99";
    EXPECT_TRUE(AutoPatch(grid, 5, 3));
    EXPECT_EQ(grid.Text(3, 6), "1");
    EXPECT_EQ(grid.Text(3, 7), "99");  // the first row keeps even its "thru"
    EXPECT_EQ(grid.Text(4, 6), "17");
    EXPECT_EQ(grid.Text(4, 7), "28");
    EXPECT_EQ(grid.Text(5, 6), "29");
    EXPECT_EQ(grid.Text(5, 7), "36");
    EXPECT_FALSE(AutoPatch(grid, 3, 9));
}

TEST(CopySymbolNameTool, WritesTheFirstRowOfEveryUnit) {
    SmallDesign();
    SymbolLibrary.ReDim(0, 2);
    SymbolLibrary(1).Name = "S4 26deg";
    SymbolLibrary(2).Name = "S4 alternate";
    FixtureTypes(kSpot).GraphIndex1 = 1;
    FixtureTypes(kSpot).GraphIndex2 = 2;
    Instruments(kUnit5).UseGraphic = 1;
    DataGrid grid = loadDataGrid(dtAllInstruments, 2);
    CopySymbolName(grid);
    EXPECT_EQ(grid.Text(0, 10), "S4 26deg");
    EXPECT_EQ(grid.Text(0, 11), "Source Four 26");
    EXPECT_EQ(grid.Text(6, 10), "S4 alternate");
    EXPECT_EQ(grid.Text(1, 11), "Cyc 3-cell");  // 12-A
    EXPECT_EQ(grid.Text(1, 10), "Cyc 3-cell");  // its type has no symbol
    EXPECT_EQ(grid.Text(2, 11), "");            // 12-B is not its unit's first row
}

TEST(GoboPictures, APictureNameFindsItsFile) {
    TempFolder folder;
    ASSERT_TRUE(folder.Make("dataedit-gobos"));
    GoboPictureDirectory = folder.Path().string();
    for (const char* name : {"G1234.jpg", "G1234.gif", "STARS.JPG", "leaves.gif.old", "only.bmp"})
        std::ofstream(folder.Path() / name) << "picture";
    const struct {
        const char* name;
        const char* file;
    } cases[] = {
        {"G1234", "G1234.jpg"},      // .bmp, then .jpg, then .gif
        {"STARS.JPG", "STARS.JPG"},  // a complete name, whatever its case
        {"stars.jpg", ""},           // only that file is tried
        {"leaves.gif.old", "leaves.gif.old"},
        {" only ", "only.bmp"},
        {"   ", ""},
        {"missing", ""},
        {"../only.bmp", ""},  // never a path out of the folder
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string found = GoboCellPictureFile(c.name);
        EXPECT_EQ(found.empty() ? "" : std::filesystem::path(found).filename().string(),
                  std::string(c.file));
    }
    SmallDesign();
    EXPECT_EQ(GoboPictureNameFor("G1234", true), "leaves");  // gate 1 also by its number
    EXPECT_EQ(GoboPictureNameFor("G1234", false), "");
    EXPECT_EQ(GoboPictureNameFor("Leaves", false), "leaves");
}

}  // namespace

}  // namespace dataedittest
