// The expendables editor's working copies, grids, database lists, copies,
// deletes, in-cell edits and commit.
#include "libraries/expendables_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "shell/programstate.h"

namespace {

// Fields that are not passed, such as Qty, Red, Green and Flag, keep GelColor's own defaults, so a
// test sets those on the stored record afterwards.
GelColor Gel(const char* alias, const char* maker, int16_t number, const char* name = "Gel",
             const char* category = "") {
    GelColor gel;
    gel.Alias = alias;
    gel.Manuf = maker;
    gel.ColorNumber = number;
    gel.ColorName = name;
    gel.Category = category;
    return gel;
}

GoboPattern Gobo(const char* alias, const char* maker, const char* number,
                 const char* name = "Star", const char* category = "Breakups") {
    GoboPattern gobo;
    gobo.Alias = alias;
    gobo.Manuf = maker;
    gobo.Number = number;
    gobo.Name = name;
    gobo.Category = category;
    return gobo;
}

// ReDim(0) drops earlier rows and leaves UBound at 0; Grow then returns the index of each added
// row. The first record therefore lands in row 1, and the nth record of the list has key n in the
// grids, which the expected keys below rely on.
template <class T>
void Fill(VbArray<T>& table, std::initializer_list<T> records) {
    table.ReDim(0);
    for (const T& r : records) table(table.Grow()) = r;
}

// at() throws when a row has fewer cells than asked for, so a missing column fails the test
// instead of reading past the row.
std::vector<std::string> ExpendGridColumn(const ExpendGrid& grid, size_t column) {
    std::vector<std::string> cells;
    for (const ExpendRow& row : grid.rows) cells.push_back(row.cells.at(column));
    return cells;
}

// A key is the 1-based table row behind a grid row, wherever sorting has put it; 0 stands for a
// row without a record.
std::vector<int32_t> Keys(const ExpendGrid& grid) {
    std::vector<int32_t> keys;
    for (const ExpendRow& row : grid.rows) keys.push_back(row.key);
    return keys;
}

class ExpendablesEditorTest : public ::testing::Test {
  protected:
    // The tables the tests fill are program-wide, so they are reset before and after each test;
    // otherwise one test's gels or units would show up in the next. DatabaseFilesIn is given only
    // a folder, so the extension for the file list test is set here.
    void SetUp() override {
        ResetProgramState();
        DataFileExtension = "dat";
    }
    void TearDown() override { ResetProgramState(); }
};

TEST_F(ExpendablesEditorTest, InventoryGridsShowLiveRecordsSortedByMakerAndNumber) {
    Fill(Gels, {Gel("R0100", "ROSCO", 100), Gel("L0002", "LEE", 2), Gel("R0002", "ROSCO", 2),
                Gel("G0010", "GAM", 10), Gel("R0010", "ROSCO", 10)});
    // Row 4 is the GAM gel, which sorts to the top of the grid; its colour is the one checked
    // through rows.at(0) below.
    Gels(4).Red = 255;
    Gels(4).Green = 128;
    ExpendablesEdit edit = LoadExpendables();
    // The flag is set on the working copy, not on Gels. The LEE gel must be missing from the grid,
    // which shows that the grid is built from the edit and skips flagged rows.
    edit.tmpGels(2).Flag = -1;
    const ExpendGrid grid = setupDataGrid(edit, kGridGels, "", "");
    EXPECT_EQ(grid.columns.at(1).header, "Alias");
    EXPECT_EQ(ExpendGridColumn(grid, 2),
              (std::vector<std::string>{"GAM", "ROSCO", "ROSCO", "ROSCO"}));
    // The numbers sort as numbers within one maker: ROSCO gives 2, 10, 100, where a text sort
    // would give 10, 100, 2.
    EXPECT_EQ(ExpendGridColumn(grid, 3),
              (std::vector<std::string>{"10", "2", "10", "100"}));  // numeric
    // Row 2 is deleted, so the keys are 4 (GAM 10), 3 (ROSCO 2), 5 (ROSCO 10) and 1 (ROSCO 100).
    // They name table rows, not grid positions.
    EXPECT_EQ(Keys(grid), (std::vector<int32_t>{4, 3, 5, 1}));
    EXPECT_EQ(grid.rows.at(0).colour, 0x0080FFu);  // orange: red in the low byte
}

TEST_F(ExpendablesEditorTest, EmptyAndAllDeletedTablesGiveTheirPlaceholderRows) {
    Lamps.ReDim(0);  // a design without lamps
    for (int16_t kind : {kGridGels, kGridGobos, kGridLamps, kGridStock, kGridGelDatabase,
                         kGridGoboDatabase, kGridLampDatabase}) {
        // Adds the grid kind to a failure message, since the assertions in the loop are the same
        // for each kind.
        SCOPED_TRACE(kind);
        ExpendablesEdit edit = LoadExpendables();
        const ExpendGrid grid = setupDataGrid(edit, kind, "", "");
        ASSERT_EQ(grid.rows.size(), 1u);
        EXPECT_EQ(grid.rows[0].cells.at(0), "1");
        EXPECT_EQ(grid.rows[0].key, 0);
    }
    // A table whose only record is deleted is told apart from an empty one: its single row has a
    // blank first cell instead of "1". The key is 0 in both cases, so neither placeholder can be
    // taken for a record.
    Fill(MiscLibTypes, {MiscLibItem{-1, 2, 1.0f, "box", "Tape", "Gaffer"}});
    const ExpendGrid stock = setupDataGrid(LoadExpendables(), kGridStock, "", "");
    ASSERT_EQ(stock.rows.size(), 1u);
    EXPECT_EQ(stock.rows[0].cells.at(0), "");
    EXPECT_EQ(stock.rows[0].key, 0);
}

TEST_F(ExpendablesEditorTest, StockAndLampCellsFollowTheirNumberRules) {
    // Covers the number rules of the stock grid: quantity 0 is blank, a price has two decimals
    // (1234.567 becomes 1234.57) and a negative price is blank. The second item is deleted, so the
    // first column counts the shown rows 1 to 3 while the keys are 1, 3 and 4.
    Fill(MiscLibTypes, {MiscLibItem{0, 0, 12.5f, "roll", "Tape", "Gaffer"},
                        MiscLibItem{-1, 1, 1.0f, "", "", "gone"},
                        MiscLibItem{0, 12, 1234.567f, "", "", "Batteries"},
                        MiscLibItem{0, 1, -3.0f, "", "", "Free"}});
    const ExpendGrid stock = setupDataGrid(LoadExpendables(), kGridStock, "", "");
    EXPECT_EQ(ExpendGridColumn(stock, 0), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(ExpendGridColumn(stock, 1), (std::vector<std::string>{"", "12", "1"}));
    EXPECT_EQ(ExpendGridColumn(stock, 2), (std::vector<std::string>{"12.50", "1234.57", ""}));
    EXPECT_EQ(Keys(stock), (std::vector<int32_t>{1, 3, 4}));

    // The three lamps are filled in an order the grid must change. EHD (575 W, 115 V) comes before
    // BTN (575 W, 120 V), and HPL 575 with 1000 W comes last. A text sort of the wattages would
    // put 1000 first, and a sort by code would put BTN first.
    LampType a, b, c;
    a.Code = "HPL 575";
    a.Wattage = 1000;
    a.Price1 = 12.5f;
    a.FA(0) = 24;
    b.Code = "BTN";
    b.Wattage = 575;
    b.Voltage = 120;
    c.Code = "EHD";
    c.Wattage = 575;
    c.Voltage = 115;
    c.Hours = -4;
    Fill(Lamps, {a, b, c});
    const ExpendGrid lamps = setupDataGrid(LoadExpendables(), kGridLamps, "", "");
    EXPECT_EQ(ExpendGridColumn(lamps, 1), (std::vector<std::string>{"EHD", "BTN", "HPL 575"}));
    // Column 6 stays blank in all three rows, although EHD was given Hours of -4.
    EXPECT_EQ(ExpendGridColumn(lamps, 6), (std::vector<std::string>{"", "", ""}));
    // Row 2 of the sorted grid is the lamp that was filled first. Its price shows as "12.5",
    // without the second decimal that the stock grid adds.
    EXPECT_EQ(lamps.rows[2].cells.at(7), "24");
    EXPECT_EQ(lamps.rows[2].cells.at(12), "12.5");
    EXPECT_EQ(lamps.columns.size(), 13u);
}

TEST_F(ExpendablesEditorTest, DatabaseGridsMatchMakerAndCategoryByTheirRules) {
    // The gel database matches the maker exactly: asking for "LEE" passes over "Lee" in row 2, and
    // row 3 drops out by its category, which leaves key 1.
    Fill(GelDatabase, {Gel("", "LEE", 106, "Red", "Std"), Gel("", "Lee", 107, "Pink", "Std"),
                       Gel("", "LEE", 201, "CTB", "Corr")});
    const ExpendablesEdit edit = LoadExpendables();
    EXPECT_EQ(Keys(setupDataGrid(edit, kGridGelDatabase, "LEE", "Std")), (std::vector<int32_t>{1}));
    // Nothing matches: one blank row.
    const ExpendGrid none = setupDataGrid(edit, kGridGelDatabase, "GAM", "Std");
    // The placeholder for a filter without matches has a blank first cell, unlike the "1" of an
    // empty database.
    ASSERT_EQ(none.rows.size(), 1u);
    EXPECT_EQ(none.rows[0].cells.at(0), "");

    // The gobo database ignores case in maker and category, and "All" in any of the three
    // spellings lifts the category filter. The edit was loaded before this table was filled, so
    // the database grids must read the global table and not the working copies. Key 2 comes first,
    // which puts number 9 before 10, unlike a text sort of the numbers.
    Fill(GoboDatabase, {Gobo("", "KAPPA", "10", "Ten", "Nature"), Gobo("", "KAPPA", "9", "Nine"),
                        Gobo("", "Other", "1")});
    for (const char* all : {"All", "ALL", "all"})
        EXPECT_EQ(Keys(setupDataGrid(edit, kGridGoboDatabase, "kappa", all)),
                  (std::vector<int32_t>{2, 1}))
            << all;
    EXPECT_EQ(Keys(setupDataGrid(edit, kGridGoboDatabase, "KAPPA", "nature")),
              (std::vector<int32_t>{1}));
}

TEST_F(ExpendablesEditorTest, DatabaseListsComeFromASortedViewAndLeaveTheDatabaseInItsOrder) {
    Fill(GelDatabase,
         {Gel("", "A", 1, "x", "C"), Gel("", "A", 2, "x", "B"), Gel("", "B", 3, "x", "A"),
          Gel("", "A", 4, "x", "B"), Gel("", "A", 5, "x", "a")});
    // Taken before the lists are built. Grid keys are row numbers of this table, so a list that
    // sorted the table itself would make the keys already shown point at other gels.
    const VbArray<GelColor> before = GelDatabase;
    // Only neighbouring repeats are merged. Read by number from 1 to 5, the makers are A, A, B, A,
    // A, which shrinks to A, B, A, so one maker can be listed twice.
    EXPECT_EQ(getManufacturerList(0), (std::vector<std::string>{"A", "B", "A"}));
    // Category B occurs twice under maker A and is listed once. Capitals sort before small
    // letters, so "a" comes last, and the category "A" of maker B is left out.
    EXPECT_EQ(getCategoryList(0, "A"), (std::vector<std::string>{"B", "C", "a"}));
    EXPECT_EQ(GelDatabase.Items(), before.Items());

    // The table order is Z, K, K, Z, yet each maker is listed once here. Z's categories are stored
    // as b, a and come back as a, b.
    Fill(GoboDatabase, {Gobo("", "Z", "1", "n", "b"), Gobo("", "K", "2", "n", "B"),
                        Gobo("", "K", "3", "n", "A"), Gobo("", "Z", "4", "n", "a")});
    const VbArray<GoboPattern> gobos = GoboDatabase;
    EXPECT_EQ(getManufacturerList(1), (std::vector<std::string>{"K", "Z"}));
    EXPECT_EQ(getCategoryList(1, "Z"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(GoboDatabase.Items(), gobos.Items());
    // Kind 2, the lamps, gives fixed single entries; the maker passed in, here "x", makes no
    // difference to them.
    EXPECT_EQ(getManufacturerList(2), (std::vector<std::string>{"All Lamp Manufacturers"}));
    EXPECT_EQ(getCategoryList(2, "x"), (std::vector<std::string>{"All Lamp codes"}));
    // An unread database lists nothing.
    GoboDatabase.Erase();
    EXPECT_TRUE(getManufacturerList(1).empty());
}

TEST_F(ExpendablesEditorTest, DatabaseFilesAreOfferedByTheirNameUpToTheFirstDot) {
    // The temporary folder can outlast a run, so leftovers are removed first. The directory
    // "sub.dat" has a fitting name and must still not be offered, because only files count.
    const auto folder = std::filesystem::path(testing::TempDir()) / "expend-db-list";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "sub.dat");
    // notes.txt must drop out by its extension, while LAMPS.DAT must be kept although its
    // extension is in capitals.
    for (const char* name : {"gels.dat", "filters.old.dat", "notes.txt", "LAMPS.DAT"})
        std::ofstream(folder / name) << "x";
    std::vector<std::string> shown, files;
    // The shown name cannot be turned back into a file name, since "filters" stands for
    // filters.old.dat, so each entry carries its full path as well. Filling both vectors in one
    // loop checks that name and path stay paired in the sorted order.
    for (const DatabaseFile& file : DatabaseFilesIn(folder.string())) {
        shown.push_back(file.shown);
        files.push_back(std::filesystem::path(file.path).filename().string());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"LAMPS", "filters", "gels"}));
    EXPECT_EQ(files, (std::vector<std::string>{"LAMPS.DAT", "filters.old.dat", "gels.dat"}));
    // A folder that does not exist gives an empty list and no exception.
    EXPECT_TRUE(DatabaseFilesIn((folder / "missing").string()).empty());
}

TEST_F(ExpendablesEditorTest, CopiesBuildAliasesSkipDuplicatesAndRefuseMissingFields) {
    // An alias is the maker's first letter plus the number, padded with zeros to four places; a
    // longer number is kept whole. For " 7" the padding is counted on the trimmed text, but the
    // text is appended untrimmed: one digit needs three zeros, giving "K000 7". Without a maker
    // there is no letter.
    struct Case {
        const char* maker;
        const char* number;
        const char* alias;
    } cases[] = {
        {"Kappa", "7", "K0007"},    {"Kappa", "12", "K0012"},     {"Kappa", "345", "K0345"},
        {"Kappa", "6789", "K6789"}, {"Kappa", "12345", "K12345"}, {"Kappa", " 7", "K000 7"},
        {"", "7", "0007"}};
    for (const Case& c : cases)
        EXPECT_EQ(DatabaseGoboAlias(Gobo("", c.maker, c.number)), c.alias) << c.number;
    EXPECT_EQ(DatabaseGelAlias(Gel("", "ROSCO", 2)), "R0002");
    EXPECT_EQ(DatabaseGelAlias(Gel("", "ROSCO", 4790)), "R4790");

    // The second gel has no name, so it is the one that must be refused; the other two are
    // complete.
    Fill(GelDatabase, {Gel("", "ROSCO", 2, "Bastard Amber"), Gel("", "ROSCO", 3, ""),
                       Gel("", "ROSCO", 27, "Medium Red")});
    GelDatabase(1).Red = 250;
    ExpendablesEdit edit = LoadExpendables();
    // Rows walked upward copy the lower row first; the placeholder key 0 is passed over.
    ExpendOutcome outcome = CopyFromDatabase(edit, 0, {3, 2, 1, 0});
    // One refused row does not stop the rest: the outcome reports a change and also carries the
    // message, which names the refused gel by the alias built for it, R0003.
    EXPECT_TRUE(outcome.changed);
    EXPECT_NE(outcome.message.find("Alias, Name and Number are required fields"),
              std::string::npos);
    EXPECT_NE(outcome.message.find("R0003"), std::string::npos);
    ASSERT_EQ(edit.tmpGels.UBound(), 2);
    EXPECT_EQ(edit.tmpGels(1).Alias, "R0027");
    EXPECT_EQ(edit.tmpGels(2).Alias, "R0002");
    // The copy takes the database record's colour along and enters the inventory with a stock of
    // 0.
    EXPECT_EQ(edit.tmpGels(2).Red, 250);
    EXPECT_EQ(edit.tmpGels(2).Qty, 0);
    // InventoryChanged is indexed by tab, 0 for gels and 1 for gobos, with -1 as its true value.
    EXPECT_EQ(edit.InventoryChanged[0], -1);
    // The same filter again gives no second row, also when the alias is in other case.
    edit.tmpGels(2).Alias = "r0002";
    EXPECT_FALSE(CopyFromDatabase(edit, 0, {1}).changed);
    EXPECT_EQ(edit.tmpGels.UBound(), 2);
    // Nothing copied marks nothing.
    ExpendablesEdit fresh = LoadExpendables();
    // Key 0 is the placeholder and row 5 does not exist in the gobo database, which was never
    // filled here; both are passed over.
    EXPECT_FALSE(CopyFromDatabase(fresh, 1, {0, 5}).changed);
    EXPECT_EQ(fresh.InventoryChanged[1], 0);
}

TEST_F(ExpendablesEditorTest, InCellEditsConvertByColumnAndKeepFieldsOnBadText) {
    Fill(Gels, {Gel("R02", "ROSCO", 2)});
    LampType lamp;
    lamp.Wattage = 575;
    lamp.Qty = 3;
    Fill(Lamps, {lamp});
    Fill(MiscLibTypes, {MiscLibItem{}});
    ExpendablesEdit edit = LoadExpendables();
    // "shown" is the text WriteCellEdit returns for the cell. It is mostly the typed text as it
    // stands, even when the record takes a trimmed or rounded value or refuses it; only the stock
    // price comes back formatted, 7.5 as "7.50".
    struct Case {
        int16_t kind;
        int32_t column;
        const char* typed;
        const char* shown;
    } cases[] = {
        {kGridGels, 2, " LEE ", " LEE "},    {kGridGels, 3, "40000", "40000"},
        {kGridGels, 5, "2.5", "2.5"},        {kGridGels, 6, "3.5", "3.5"},
        {kGridLamps, 2, "abc", "abc"},       {kGridLamps, 11, "12 boxes", "12 boxes"},
        {kGridStock, 2, "7.5", "7.50"},      {kGridStock, 1, "3.5", "3.5"},
        {kGridStock, 3, " roll ", " roll "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WriteCellEdit(edit, c.kind, 1, c.column, c.typed), c.shown) << c.typed;
    EXPECT_EQ(edit.tmpGels(1).Manuf, "LEE");
    // 40000 is above 32767, the largest number 16 bits can hold.
    EXPECT_EQ(edit.tmpGels(1).ColorNumber, 2);  // out of range: unchanged
    // Halves round to the even neighbour: 2.5 gives 2, and 3.5 in the next column gives 4. Both
    // are needed, since cutting off the fraction would also give 2, and rounding up would also
    // give 4.
    EXPECT_EQ(edit.tmpGels(1).Transmission, 2);
    EXPECT_EQ(edit.tmpGels(1).MiredShift, 4);
    EXPECT_EQ(edit.tmpBulbs(1).Wattage, 575);  // letters: unchanged
    // A quantity is read from the leading digits, so "12 boxes" stores 12, whereas a wattage with
    // letters is refused.
    EXPECT_EQ(edit.tmpBulbs(1).Qty, 12);
    EXPECT_FLOAT_EQ(edit.tmpMiscItems(1).Price, 7.5f);
    EXPECT_EQ(edit.tmpMiscItems(1).Qty, 4);
    EXPECT_EQ(edit.tmpMiscItems(1).Unit, "roll");
    EXPECT_EQ(WriteCellEdit(edit, kGridStock, 1, 2, "-3"), "");
    // A quantity without any digits becomes 0 instead of keeping the old 12. The cell still shows
    // what was typed.
    EXPECT_EQ(WriteCellEdit(edit, kGridLamps, 1, 11, "none"), "none");
    EXPECT_EQ(edit.tmpBulbs(1).Qty, 0);
    // An edit on a row without a record changes no record but marks the tab.
    ExpendablesEdit other = LoadExpendables();
    WriteCellEdit(other, kGridGobos, 0, 1, "G1");
    EXPECT_EQ(other.InventoryChanged[1], -1);
    EXPECT_EQ(other.tmpGobos.UBound(), 0);
    // The first column is locked in the gel grid but open in the lamp grid, and the database grid
    // is not editable at all in the column tried.
    EXPECT_FALSE(CellEditable(kGridGels, 0));
    EXPECT_TRUE(CellEditable(kGridLamps, 0));
    EXPECT_FALSE(CellEditable(kGridGelDatabase, 1));
}

TEST_F(ExpendablesEditorTest, HeaderSortsFollowTheirTableAndKeepKeysWithRows) {
    // The first argument is the tab number, 0 for gels up to 3 for stock. The same click sorts
    // differently by tab and column, so the kind of sort is looked up and then handed to
    // SortExpendRows.
    EXPECT_EQ(ExpendHeaderSort(0, 3), ExpendSort::NumericUp);
    EXPECT_EQ(ExpendHeaderSort(0, 0), ExpendSort::NumericDown);
    EXPECT_EQ(ExpendHeaderSort(1, 2), ExpendSort::Generic);
    EXPECT_EQ(ExpendHeaderSort(2, 11), ExpendSort::TextNoCase);
    EXPECT_EQ(ExpendHeaderSort(3, 9), ExpendSort::NumericUp);
    Fill(Gels, {Gel("a", "X", 30), Gel("b", "X", 4), Gel("c", "X", 200)});
    ExpendablesEdit edit = LoadExpendables();
    ExpendGrid grid = setupDataGrid(edit, kGridGels, "", "");
    SortExpendRows(grid, 3, ExpendHeaderSort(0, 3));
    // The numbers 30, 4 and 200 sort to 4, 30, 200, so the keys read 2, 1, 3: each key has moved
    // with its row.
    EXPECT_EQ(Keys(grid), (std::vector<int32_t>{2, 1, 3}));
    SortExpendRows(grid, 1, ExpendSort::TextNoCase);
    EXPECT_EQ(ExpendGridColumn(grid, 1), (std::vector<std::string>{"a", "b", "c"}));
    // An edit after a sort reaches the record the row shows.
    WriteCellEdit(edit, kGridGels, grid.rows[2].key, 4, "Renamed");
    EXPECT_EQ(edit.tmpGels(3).ColorName, "Renamed");
}

class ExpendablesCommitTest : public ExpendablesEditorTest {
  protected:
    // The base SetUp must run first, because it resets the program state and would otherwise wipe
    // the tables filled here.
    void SetUp() override {
        ExpendablesEditorTest::SetUp();
        Fill(Gobos, {Gobo("G10", "K", "10"), Gobo("G11", "K", "11"), Gobo("G12", "K", "12")});
        Fill(Gels, {Gel("R02", "ROSCO", 2), Gel("R27", "ROSCO", 27)});
        Instruments.ReDim(3);
        for (int u = 1; u <= 3; ++u) Instruments(u).Number = std::to_string(u);
        // Unit 1 uses G12 twice, once in small letters; unit 2 uses G11 and, in gel slot 13,
        // "r27". Unit 3 is deleted but still names G12, so the tests can tell live use from
        // leftover use. G10 is used nowhere.
        Instruments(1).Gobo(1) = "G12";
        Instruments(1).Gobo(3) = "g12";
        Instruments(2).Gobo(2) = "G11";
        Instruments(2).GelNumber(13) = "r27";
        Instruments(3).Flag = -1;
        Instruments(3).Gobo(1) = "G12";
        // Cleared last, after the tables are filled, so that a later -1 can only come from the
        // commit.
        DesignModified = 0;
    }
};

TEST_F(ExpendablesCommitTest, ARenameFollowsIntoEveryLiveUnitSlotWithoutRegardToCase) {
    ExpendablesEdit edit = LoadExpendables();
    // The edits go to the working copies only; the units keep the old aliases until
    // CommitExpendables stores the rename and carries it into their slots.
    WriteCellEdit(edit, kGridGobos, 3, 1, "G12A");
    WriteCellEdit(edit, kGridGels, 2, 1, "R27X");
    ASSERT_TRUE(CommitExpendables(edit));
    EXPECT_EQ(Instruments(1).Gobo(1), "G12A");
    EXPECT_EQ(Instruments(1).Gobo(3), "G12A");
    // An empty slot must stay empty and not be taken for a use of the renamed gobo.
    EXPECT_EQ(Instruments(1).Gobo(2), "");
    EXPECT_EQ(Instruments(2).Gobo(2), "G11");
    EXPECT_EQ(Instruments(2).GelNumber(13), "R27X");
    EXPECT_EQ(Instruments(3).Gobo(1), "G12");  // deleted unit left alone
    EXPECT_EQ(Gobos(3).Alias, "G12A");
    EXPECT_EQ(DesignModified, -1);
}

TEST_F(ExpendablesCommitTest, DeletingAUsedGelOrGoboIsRefusedWithItsUnits) {
    ExpendablesEdit edit = LoadExpendables();
    // Row 1, G10, is unused and row 3, G12, is in use. One used item refuses the whole selection,
    // so G10 keeps its Flag of 0 as well.
    const ExpendOutcome refused = DeleteItems(edit, 1, {1, 3});
    EXPECT_FALSE(refused.changed);
    EXPECT_NE(refused.message.find("G12: unit 1"), std::string::npos) << refused.message;
    EXPECT_EQ(refused.message.find("unit 3"), std::string::npos);  // deleted unit
    EXPECT_EQ(edit.tmpGobos(1).Flag, 0);
    // The second argument asks for gels instead of gobos. The unit holds "r27", so the match
    // ignores case.
    EXPECT_EQ(UnitsUsingAlias("R27", true), (std::vector<std::string>{"unit 2"}));
    // Unused ones go, and OK renumbers the rest.
    EXPECT_TRUE(DeleteItems(edit, 1, {1}).changed);
    ASSERT_TRUE(CommitExpendables(edit));
    // DeleteItems only flags the working copy; the commit drops the flagged row, and G11 moves
    // from row 2 to row 1.
    ASSERT_EQ(Gobos.UBound(), 2);
    EXPECT_EQ(Gobos(1).Alias, "G11");
    EXPECT_EQ(Gobos(2).Alias, "G12");
}

TEST_F(ExpendablesCommitTest, OkWithoutChangesOrWithOnlyUndoneEditsLeavesTheDesignUnmarked) {
    ExpendablesEdit edit = LoadExpendables();
    EXPECT_FALSE(CommitExpendables(edit));
    // Writing a cell marks the tab even if the text is the same, so the commit has to compare the
    // records instead of trusting the mark.
    WriteCellEdit(edit, kGridGels, 1, 1, "R02");  // the same text again
    EXPECT_FALSE(CommitExpendables(edit));
    EXPECT_EQ(DesignModified, 0);
    EXPECT_EQ(Gels.UBound(), 2);
}

TEST_F(ExpendablesCommitTest, RequiredFieldsAndStockDefaultsAreCheckedBeforeStoring) {
    ExpendablesEdit edit = LoadExpendables();
    // NewItem returns the key of the added row, here 3 after the two gels of the set-up, and that
    // key is what WriteCellEdit takes.
    const int32_t gel = NewItem(edit, 0);
    EXPECT_EQ(gel, 3);
    EXPECT_NE(CheckRequiredFields(edit).find("Alias, Name and Number are required fields"),
              std::string::npos);
    WriteCellEdit(edit, kGridGels, gel, 1, "N1");
    WriteCellEdit(edit, kGridGels, gel, 4, "New Gel");
    EXPECT_EQ(CheckRequiredFields(edit), "");
    // A new stock item needs nothing typed: the commit fills in unit, category and name, where a
    // gel without alias and name is reported.
    const int32_t item = NewItem(edit, 3);
    ASSERT_TRUE(CommitExpendables(edit));
    EXPECT_EQ(Gels(3).Alias, "N1");
    ASSERT_EQ(MiscLibTypes.UBound(), 1);
    EXPECT_EQ(MiscLibTypes(item).Unit, "each");
    EXPECT_EQ(MiscLibTypes(item).Category, "Other");
    EXPECT_EQ(MiscLibTypes(item).Name, "Generic1");

    // The cells come as text in grid order with the row number first. Row 1 turns 2.5 into 2 and
    // gets the default name; row 2 reads 12 from "12 boxes", takes price "x" as 0 and trims the
    // unit.
    const VbArray<MiscLibItem> read = StockItemsFromCells(
        {{"1", "2.5", "7.5", "", "", ""}, {"2", "12 boxes", "x", " box ", "Tape", "Gaffer"}});
    ASSERT_EQ(read.UBound(), 2);
    EXPECT_EQ(read(1).Qty, 2);
    EXPECT_FLOAT_EQ(read(1).Price, 7.5f);
    EXPECT_EQ(read(1).Name, "Generic1");
    EXPECT_EQ(read(2).Qty, 12);
    EXPECT_EQ(read(2).Price, 0.0f);
    EXPECT_EQ(read(2).Unit, "box");
}

TEST_F(ExpendablesEditorTest, GoboPicturesAreFoundByNameAndAskedForByTheirDownloadName) {
    const auto folder = std::filesystem::path(testing::TempDir()) / "expend-gobo-pics";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The zero bytes are added by count, since a plain literal would end at the first of them. All
    // three files get these bitmap bytes, the .jpg ones too.
    const std::string bmp = "BM" + std::string(40, '\0');
    for (const char* name : {"star.bmp", "star.jpg", "moon.jpg"})
        std::ofstream(folder / name) << bmp;
    // "star" exists with both extensions, and the .bmp is preferred. "moon" is trimmed and then
    // falls back to its .jpg.
    EXPECT_EQ(GoboPictureFile(folder.string(), "star"), (folder / "star.bmp").string());
    EXPECT_EQ(GoboPictureFile(folder.string(), " moon "), (folder / "moon.jpg").string());
    // A name that brings its own extension is looked up as it is, so moon.jpg is not offered for
    // moon.gif.
    EXPECT_EQ(GoboPictureFile(folder.string(), "moon.gif"), "");
    EXPECT_EQ(GoboPictureFile(folder.string(), "STAR.JPG"), "");  // named exactly, not found
    EXPECT_EQ(GoboPictureFile(folder.string(), "../star"), "");
    // The folder name contains a dot as well, so cutting at the first dot would go wrong. The
    // string is changed in place.
    std::string path = "C:\\pics.old\\star.jpg";
    StripPathAndExtension(path);
    EXPECT_EQ(path, "star");

    GoboPattern web = Gobo("", "Rosco", "42");
    // The download name is in small letters and gets .jpg if it has no extension. An empty picture
    // name leaves just ".jpg", while the 36-character one is replaced by the maker's first letter
    // and the number, r42.jpg.
    const struct {
        std::string picFile;
        const char* download;
    } names[] = {{"spiral", "spiral.jpg"},
                 {"Spiral.JPG", "spiral.jpg"},
                 {"", ".jpg"},
                 {std::string(36, 'x'), "r42.jpg"}};
    for (const auto& n : names) {
        web.PicFile = n.picFile;
        EXPECT_EQ(GoboDownloadName(web), n.download) << n.picFile;
    }
}

}  // namespace
