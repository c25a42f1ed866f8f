// The Shell sort and the named sorts of the library, symbol, position and
// grip tables: gap sequence, key order, text order, flag sorts, the slot
// sorts of a symbol, the index restore, and the failure messages.
#include "model/sort_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "base/expect_vberror.h"
#include "model/library_equipment.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/sort_shell.h"
#include "platform/ui/messagetext.h"
#include "shell/programstate.h"
#include "testing/scripted_ui.h"

namespace {

// The tables under test are program-wide variables, so each test of this fixture starts from the
// state ResetProgramState leaves and cannot see the rows of an earlier one. The ShellSortTest
// cases need no reset because they sort local arrays.
class SortTablesTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
};

// Fills records 1..n of a table from a list, record 0 left fresh.
template <class T, class Fill>
void FillTable(VbArray<T>& table, const std::vector<std::string>& values, Fill fill) {
    // The bounds include record 0, so an empty list still gives a table with upper bound 0 rather
    // than one without bounds. Value i of the list goes to record i + 1.
    table.ReDim(0, static_cast<int32_t>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) fill(table(static_cast<int32_t>(i + 1)), values[i]);
}

// Reads one text per record from 1 to the upper bound, so record 0 never appears in the result and
// a table with upper bound 0 gives an empty list. A getter may join several fields into one text.
template <class T, class Get>
std::vector<std::string> Column(const VbArray<T>& table, Get get) {
    std::vector<std::string> out;
    for (int32_t i = 1; i <= table.UBound(); ++i) out.push_back(get(table(i)));
    return out;
}

TEST(ShellSortTest, GapHalvesToTheEvenNeighbour) {
    std::vector<int32_t> gaps;
    // The loop relies on the gap reaching 0. Halving 1 gives 0.5, which must go down to 0; a
    // result of 1 would keep it running for ever.
    for (int32_t g = HalvedGap(300); g > 0; g = HalvedGap(g)) gaps.push_back(g);
    // An exact half goes to the even side: 75 / 2 = 37.5 becomes 38 and 19 / 2 = 9.5 becomes 10,
    // both upwards, while 5 / 2 = 2.5 becomes 2, downwards. Neither truncation nor rounding halves
    // up gives this whole sequence.
    EXPECT_EQ(gaps, (std::vector<int32_t>{150, 75, 38, 19, 10, 5, 2, 1}));
    EXPECT_EQ(HalvedGap(1), 0);
    // The halves 1.5, 2.5 and 3.5 become 2, 2 and 4, so the direction changes with each odd
    // number.
    EXPECT_EQ(HalvedGap(3), 2);
    EXPECT_EQ(HalvedGap(5), 2);
    EXPECT_EQ(HalvedGap(7), 4);
}

TEST(ShellSortTest, OrdersAnyInputAndLeavesRecordZeroAlone) {
    // The fixed seed makes the data the same on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int32_t n : {0, 1, 2, 3, 4, 17, 100, 1001}) {
        VbArray<int32_t> table(0, n);
        table(0) = -999;  // must never move
        // Keys lie between 0 and 49, so the tables of 100 and 1001 records must contain
        // duplicates.
        for (int32_t i = 1; i <= n; ++i) table(i) = static_cast<int32_t>(random() % 50);
        // The expected order is taken before the sort changes the table. Starting at begin() + 1
        // leaves record 0 out of the comparison, as the sort must.
        std::vector<int32_t> expected(table.begin() + 1, table.end());
        std::sort(expected.begin(), expected.end());
        // The callback answers whether a belongs after b. It is strict, so equal records count as
        // being in order already.
        ShellSortRecords(table, n, [](int32_t a, int32_t b) { return a > b; });
        EXPECT_EQ(table(0), -999) << n;
        EXPECT_EQ(std::vector<int32_t>(table.begin() + 1, table.end()), expected) << n;
    }
}

// The sort as exchanges of whole records, for comparison.
struct Tagged {
    // Only the key takes part in comparisons. The tag tells records with equal keys apart, so the
    // test sees exactly which of them moved.
    int key;
    int tag;  // where the record started
};
// Sorts records 1..n and uses up one unit of budget for each comparison. When the budget is gone
// it returns at once and leaves the records as the exchanges made so far have put them, which is
// the state a failing comparison must leave too.
void ExchangingShellSort(std::vector<Tagged>& t, int32_t n, int& budget) {
    for (int32_t gap = HalvedGap(n); gap > 0; gap = HalvedGap(gap))
        for (int32_t i = gap; i <= n - 1; ++i)
            for (int32_t j = i - gap; j >= 0; j -= gap) {
                // The test comes before the comparison, so a budget of 5 allows five comparisons
                // with their exchanges and stops ahead of the sixth. The callback in the test
                // below counts the same way.
                if (budget-- == 0) return;
                // The records lower down at this gap are already in order among themselves, so the
                // first pair in order ends the walk. Using <= keeps equal keys from being
                // exchanged.
                if (t[static_cast<size_t>(j + 1)].key <= t[static_cast<size_t>(j + 1 + gap)].key)
                    break;
                // j counts from 0 and records from 1, hence the + 1 in each index; record 0 is
                // never touched.
                std::swap(t[static_cast<size_t>(j + 1)], t[static_cast<size_t>(j + 1 + gap)]);
            }
}

TEST(ShellSortTest, SameOutcomeAsExchangingRecordsAlsoWhenStoppedByAFailure) {
    std::mt19937 random(11);
    for (int32_t n : {2, 3, 9, 64, 257}) {
        // A limit of 0 fails on the first comparison, before anything moves. The last limit is
        // never reached: 257 records take 8 gaps, each with at most 257 * 256 / 2 = 32896
        // comparisons, 263168 together.
        for (int stopAfter : {0, 1, 5, 40, 1000000}) {
            VbArray<Tagged> table(0, n);
            std::vector<Tagged> expected(static_cast<size_t>(n) + 1);
            for (int32_t i = 1; i <= n; ++i) {
                table(i) = {static_cast<int>(random() % 8), i};  // many equal keys
                expected[static_cast<size_t>(i)] = table(i);
            }
            int budget = stopAfter;
            ExchangingShellSort(expected, n, budget);
            // Both sorts get the same allowance, so their results agree only if ShellSortRecords
            // compares the same pairs in the same sequence.
            int left = stopAfter;
            try {
                ShellSortRecords(table, n, [&](const Tagged& a, const Tagged& b) {
                    // The exception leaves the sort in the middle of a pass. A record held aside
                    // at that moment must be back in the table by then, or its tag would be
                    // missing from the check below.
                    if (left-- == 0) throw VbError::SubscriptOutOfRange();
                    return a.key > b.key;
                });
            } catch (const VbError&) {
            }
            // Tags are compared rather than keys, because with eight possible keys two different
            // orders could look alike. ASSERT ends the test at the first mismatch, so the output
            // names where the orders part.
            for (int32_t i = 1; i <= n; ++i)
                ASSERT_EQ(table(i).tag, expected[static_cast<size_t>(i)].tag)
                    << "n " << n << " stop " << stopAfter << " at " << i;
        }
    }
}

TEST(ShellSortTest, TextOrderIsByUtf16CodeUnits) {
    // Upper case before lower case, a prefix first, the empty text first.
    EXPECT_LT(CompareSortText("B", "a"), 0);
    EXPECT_LT(CompareSortText("ab", "abc"), 0);
    EXPECT_LT(CompareSortText("", "0"), 0);
    // Digits are compared as characters and not as a number: "1" has a lower code than "9", so
    // "10" comes first.
    EXPECT_LT(CompareSortText("10", "9"), 0);
    EXPECT_EQ(CompareSortText("Zoo", "Zoo"), 0);
    // A character beyond U+FFFF is a surrogate pair in UTF-16 and so sorts
    // before U+E000..U+FFFF, although its code point is larger.
    EXPECT_LT(CompareSortText("\xF0\x9F\x98\x80", "\xEF\xBC\xA1"), 0);  // U+1F600, U+FF21
    // U+1F600 begins with the unit D83D in UTF-16, which lies above D7FF and below FF21. Comparing
    // the UTF-8 bytes would fail the check above, since F0 is greater than EF.
    EXPECT_LT(CompareSortText("\xED\x9F\xBF", "\xF0\x9F\x98\x80"), 0);  // U+D7FF first
    EXPECT_LT(CompareSortText("\xC3\xA9", "\xEF\xBC\xA1"), 0);          // é before U+FF21
    // The same after a long shared beginning, where the first difference lies past a whole
    // number of eight bytes or within them, and where one text is the other's beginning.
    const std::string stem = "1st Electric Bay 12 ";
    // The shared beginnings are 20, 16 and 7 bytes long: two eights and a rest, exactly two
    // eights, and less than one. With 7, the four-byte character that follows runs across the
    // first boundary of eight.
    for (const std::string& lead : {stem, stem.substr(0, 16), stem.substr(0, 7)}) {
        EXPECT_LT(CompareSortText(lead + "\xF0\x9F\x98\x80", lead + "\xEF\xBC\xA1"), 0) << lead;
        EXPECT_GT(CompareSortText(lead + "b", lead + "B"), 0) << lead;
        EXPECT_LT(CompareSortText(lead, lead + "A"), 0) << lead;
        EXPECT_EQ(CompareSortText(lead + "x", lead + "x"), 0) << lead;
    }
}

TEST_F(SortTablesTest, TextKeysSortByCharacterCodes) {
    // The input mixes digits, both cases and an empty text. One list serves three tables, so the
    // same order is expected of each sort.
    const std::vector<std::string> input{"B", "a", "A", "", "10", "9"};
    const std::vector<std::string> sorted{"", "10", "9", "A", "B", "a"};

    FillTable(Gobos, input, [](GoboPattern& g, const std::string& v) { g.Alias = v; });
    PatternSort();
    EXPECT_EQ(Column(Gobos, [](const GoboPattern& g) { return g.Alias; }), sorted);

    FillTable(Gels, input, [](GelColor& g, const std::string& v) { g.Alias = v; });
    // Gels keeps its six rows. A count taken from Gobos would be 1, whose first gap is 0, and the
    // gels would stay unsorted.
    Gobos.ReDim(0, 1);  // GelSort orders all of Gels whatever the size of Gobos
    GelSort();
    EXPECT_EQ(Column(Gels, [](const GelColor& g) { return g.Alias; }), sorted);

    // The category stays empty in all rows, so the name alone decides here although
    // StandLibrarySort looks at the category first.
    FillTable(StandTypes, input, [](GripEquipmentType& t, const std::string& v) { t.Name = v; });
    StandLibrarySort();
    EXPECT_EQ(Column(StandTypes, [](const GripEquipmentType& t) { return t.Name; }), sorted);
}

TEST_F(SortTablesTest, SmallTablesKeepOrTakeTheirOrder) {
    struct Case {
        std::vector<std::string> input, expected;
    };
    const Case cases[] = {
        {{}, {}},
        {{"z"}, {"z"}},  // upper bound 1: the first gap is 0
        {{"b", "a"}, {"a", "b"}},
        {{"c", "a", "b"}, {"a", "b", "c"}},
    };
    // Three rows take two passes. Gap 2 compares "c" with "b" and gives b, a, c; gap 1 then gives
    // a, b, c.
    for (const Case& c : cases) {
        FillTable(Gobos, c.input, [](GoboPattern& g, const std::string& v) { g.Alias = v; });
        // This text sorts after "a", "b" and "c", so a sort that took in record 0 would carry it
        // into the rows.
        Gobos(0).Alias = "record 0";
        PatternSort();
        EXPECT_EQ(Column(Gobos, [](const GoboPattern& g) { return g.Alias; }), c.expected);
        EXPECT_EQ(Gobos(0).Alias, "record 0");
    }
}

TEST_F(SortTablesTest, PatternSortArraySortsTheCopyOnly) {
    FillTable(Gobos, {"G2", "G1"}, [](GoboPattern& g, const std::string& v) { g.Alias = v; });
    // The copy has records of its own; the last check depends on that, since Gobos must still show
    // its first order.
    VbArray<GoboPattern> copy = Gobos;
    PatternSortArray(copy);
    EXPECT_EQ(Column(copy, [](const GoboPattern& g) { return g.Alias; }),
              (std::vector<std::string>{"G1", "G2"}));
    EXPECT_EQ(Column(Gobos, [](const GoboPattern& g) { return g.Alias; }),
              (std::vector<std::string>{"G2", "G1"}));
}

TEST_F(SortTablesTest, PatternListRowsByGoboTextThenSize) {
    VbArray<GoboListEntry> rows(0, 4);
    // Two rows are equal in both keys, and both must survive the sort. The size decides only
    // between the two Leaf rows.
    const char* data[][2] = {{"Leaf", "B"}, {"Dots", "A"}, {"Leaf", "A"}, {"Dots", "A"}};
    for (int i = 0; i < 4; ++i) {
        rows(i + 1).GoboText = data[i][0];
        rows(i + 1).GoboSize = data[i][1];
    }
    PatternSortListArray(rows);
    EXPECT_EQ(Column(rows, [](const GoboListEntry& r) { return r.GoboText + "/" + r.GoboSize; }),
              (std::vector<std::string>{"Dots/A", "Dots/A", "Leaf/A", "Leaf/B"}));
}

TEST_F(SortTablesTest, FlagSortsPutDeletedRowsLast) {
    // A deleted row carries -1, which is less than 0, so putting these rows last means sorting the
    // flag in descending order.
    const std::vector<int16_t> flags{0, -1, 0, -1};
    Gels.ReDim(0, 4);
    Gobos.ReDim(0, 4);
    FixtureTypes.ReDim(0, 4);
    LightingPositions.ReDim(0, 4);
    for (int i = 1; i <= 4; ++i) {
        // One chained assignment gives the four tables the same pattern, so one expected column
        // serves them all.
        Gels(i).Flag = Gobos(i).Flag = FixtureTypes(i).Flag = LightingPositions(i).Flag =
            flags[static_cast<size_t>(i - 1)];
    }
    GelSortFlag();
    GoboSortFlag();
    SymbolFlagSort();
    PipeDeletedSort();
    const std::vector<std::string> expected{"0", "0", "-1", "-1"};
    EXPECT_EQ(Column(Gels, [](const GelColor& r) { return std::to_string(r.Flag); }), expected);
    EXPECT_EQ(Column(Gobos, [](const GoboPattern& r) { return std::to_string(r.Flag); }), expected);
    EXPECT_EQ(Column(FixtureTypes, [](const FixtureType& r) { return std::to_string(r.Flag); }),
              expected);
    EXPECT_EQ(
        Column(LightingPositions, [](const LightingPosition& r) { return std::to_string(r.Flag); }),
        expected);
}

TEST_F(SortTablesTest, MultiKeySorts) {
    // Gels by maker, then alias.
    Gels.ReDim(0, 3);
    const char* gels[][2] = {{"ROSCO", "R02"}, {"LEE", "L201"}, {"LEE", "L106"}};
    for (int i = 0; i < 3; ++i) {
        Gels(i + 1).Manuf = gels[i][0];
        Gels(i + 1).Alias = gels[i][1];
    }
    GelLibrarySort();
    EXPECT_EQ(Column(Gels, [](const GelColor& g) { return g.Alias; }),
              (std::vector<std::string>{"L106", "L201", "R02"}));

    // Lamps: live first, then by code.
    Lamps.ReDim(0, 3);
    Lamps(1) = {};
    Lamps(1).Code = "A";
    // Code "A" would come first by itself; the deleted flag outweighs it and sends the lamp to the
    // end.
    Lamps(1).Flag = -1;
    Lamps(2).Code = "C";
    Lamps(3).Code = "B";
    LampLibrarySort();
    EXPECT_EQ(Column(Lamps, [](const LampType& l) { return l.Code; }),
              (std::vector<std::string>{"B", "C", "A"}));

    // Grip items by kind, category, name.
    GripItems.ReDim(0, 3);
    GripItems(1) = {};
    // The type outweighs the rest: this item has an empty category, which would otherwise put it
    // first. Between the two items of type 7 the category puts Pipe before Clamp, against the
    // order of their names.
    GripItems(1).Type = 9;
    GripItems(1).Name = "Stand";
    GripItems(2).Type = 7;
    GripItems(2).Category = "B";
    GripItems(2).Name = "Clamp";
    GripItems(3).Type = 7;
    GripItems(3).Category = "A";
    GripItems(3).Name = "Pipe";
    GripItemSort();
    EXPECT_EQ(Column(GripItems, [](const GripItem& g) { return g.Name; }),
              (std::vector<std::string>{"Pipe", "Clamp", "Stand"}));

    // Positions by number.
    LightingPositions.ReDim(0, 3);
    // Gives the numbers 30, 20 and 10, the reverse of the wanted order.
    for (int i = 1; i <= 3; ++i) LightingPositions(i).Number = 40 - 10 * i;
    SortPipeNumber();
    EXPECT_EQ(Column(LightingPositions,
                     [](const LightingPosition& p) { return std::to_string(p.Number); }),
              (std::vector<std::string>{"10", "20", "30"}));
}

TEST_F(SortTablesTest, GripLibraryIgnoresCaseTheOthersDoNot) {
    // Loads the same four rows into whichever table it is given, so differences in the results
    // come from the sorts and not from the data.
    const auto fill = [](VbArray<GripEquipmentType>& t) {
        t.ReDim(0, 4);
        const char* rows[][2] = {
            {"cable", "Zoo"}, {"Cable", "apple"}, {"Rig", "Zoo"}, {"Rig", "apple"}};
        for (int i = 0; i < 4; ++i) {
            t(i + 1).Category = rows[i][0];
            t(i + 1).Name = rows[i][1];
        }
    };
    const auto names = [](const VbArray<GripEquipmentType>& t) {
        return Column(t, [](const GripEquipmentType& r) { return r.Category + ":" + r.Name; });
    };
    fill(GripTypes);
    GripLibrarySort();
    // Cable and cable are one category: apple before Zoo within it.
    EXPECT_EQ(names(GripTypes),
              (std::vector<std::string>{"Cable:apple", "cable:Zoo", "Rig:apple", "Rig:Zoo"}));

    for (auto* table : {&StandTypes, &MountTypes, &DollyTypes}) fill(*table);
    StandLibrarySort();
    MountingLibrarySort();
    DollyLibrarySort();
    // By character codes "C" comes before "R" and "R" before "c", so the two spellings end up at
    // opposite ends. Within Rig, "Z" comes before "a".
    const std::vector<std::string> byCodes{"Cable:apple", "Rig:Zoo", "Rig:apple", "cable:Zoo"};
    EXPECT_EQ(names(StandTypes), byCodes);
    EXPECT_EQ(names(MountTypes), byCodes);
    EXPECT_EQ(names(DollyTypes), byCodes);
}

TEST_F(SortTablesTest, TypeSortThenIndexSortRestoresTheLibrary) {
    const char* rows[][4] = {{"PAR", "64", "Altman", "P1"},
                             {"ELLIPSOIDAL", "26", "ETC", "S4"},
                             {"PAR", "56", "Altman", "P2"},
                             {"ELLIPSOIDAL", "19", "ETC", "S4"},
                             {"PAR", "64", "Altman", "P0"}};
    FixtureTypes.ReDim(0, 5);
    for (int i = 0; i < 5; ++i) {
        FixtureType& t = FixtureTypes(i + 1);
        t.Type = rows[i][0];
        t.TypeMod = rows[i][1];
        t.Manuf = rows[i][2];
        t.Model = rows[i][3];
    }
    // SymbolIndexSort can only bring back the order noted here, so the positions must be stored
    // before SymbolTypeSort moves the rows.
    for (int32_t i = 1; i <= 5; ++i) FixtureTypes(i).SortIndex = i;
    // Taken after the indexes are set, so the final comparison of whole records matches on that
    // field as well.
    const VbArray<FixtureType> before = FixtureTypes;

    // Type decides first, then TypeMod. The two PAR 64 rows also share their maker, so the model
    // puts P0 ahead of P1.
    SymbolTypeSort();
    EXPECT_EQ(Column(FixtureTypes,
                     [](const FixtureType& t) { return t.Type + " " + t.TypeMod + " " + t.Model; }),
              (std::vector<std::string>{"ELLIPSOIDAL 19 S4", "ELLIPSOIDAL 26 S4", "PAR 56 P2",
                                        "PAR 64 P0", "PAR 64 P1"}));
    SymbolIndexSort();
    EXPECT_EQ(FixtureTypes.Items(), before.Items());
}

TEST_F(SortTablesTest, SymbolLibraryByMakerLibraryName) {
    SymbolLibrary.ReDim(0, 3);
    // The names run against the expected order, so a sort by name alone would give x, y, z and
    // fail.
    const char* rows[][3] = {{"Gen", "B", "x"}, {"Gen", "A", "y"}, {"Acme", "Z", "z"}};
    for (int i = 0; i < 3; ++i) {
        SymbolLibrary(i + 1).Manuf = rows[i][0];
        SymbolLibrary(i + 1).Lib = rows[i][1];
        SymbolLibrary(i + 1).Name = rows[i][2];
    }
    const VbArray<SymbolDefinition> copy = SymbolLibrary;
    SymbolLibrarySort();
    EXPECT_EQ(Column(SymbolLibrary, [](const SymbolDefinition& s) { return s.Name; }),
              (std::vector<std::string>{"z", "y", "x"}));
    // Puts the unsorted rows back. Otherwise GraphicLibTypeSort would start from a sorted table
    // and pass without moving anything.
    SymbolLibrary = copy;
    GraphicLibTypeSort();
    EXPECT_EQ(Column(SymbolLibrary, [](const SymbolDefinition& s) { return s.Name; }),
              (std::vector<std::string>{"z", "y", "x"}));
}

// A symbol whose used slots lie on layers 0, 2 and 1, with one empty slot
// before them.
SymbolDefinition LayeredSymbol() {
    SymbolDefinition s;
    const int16_t layers[] = {0, 2, 1, 0};
    for (int k = 0; k < 4; ++k) {
        // Slots 2 to 5 are filled and slot 1 stays empty, so a sort has to close the gap at the
        // front.
        SymbolPrimitive& slot = s.Lines(k + 2);
        // In a symbol's slots -1 means in use, unlike the library tables, where the same value
        // marks a deleted row.
        slot.Flag = -1;
        slot.Layer = layers[k];
        slot.Type = kSymbolLine;
        slot.DrawID = static_cast<int16_t>(k + 1);
        slot.lineID = "id" + std::to_string(k + 1);
    }
    return s;
}

TEST_F(SortTablesTest, SlotSortsOfASymbol) {
    SymbolDefinition record = LayeredSymbol();
    SortSymbolRecordLines(record);
    std::vector<std::string> order;
    for (int k = 1; k <= 5; ++k)
        order.push_back(record.Lines(k).lineID + "@" + std::to_string(record.Lines(k).Layer));
    // Layer 1, then 2, then the layer-0 slots, which keep layer 0; then the empty slot.
    EXPECT_EQ(order, (std::vector<std::string>{"id3@1", "id2@2", "id1@0", "id4@0", "@0"}));

    SymbolLibrary.ReDim(0, 1);
    SymbolLibrary(1) = LayeredSymbol();
    int32_t index = 1;
    // Works on the library entry, not on a record passed in, and orders the layers differently:
    // the layer-0 slots id1 and id4 lead, followed by layers 1 and 2. The empty slot is last in
    // both sorts.
    SortSymbolLineType(index);
    order.clear();
    for (int k = 1; k <= 5; ++k) order.push_back(SymbolLibrary(1).Lines(k).lineID);
    EXPECT_EQ(order, (std::vector<std::string>{"id1", "id4", "id3", "id2", ""}));
}

TEST_F(SortTablesTest, SlotSortTypeAndClosedDirections) {
    SymbolDefinition record;
    const int16_t types[] = {kSymbolLine, kSymbolPolyline, kSymbolPolyline};
    const int16_t closed[] = {0, 0, 1};
    for (int k = 1; k <= 3; ++k) {
        record.Lines(k).Flag = -1;
        record.Lines(k).Type = types[k - 1];
        record.Lines(k).Closed = closed[k - 1];
        record.Lines(k).lineID = std::to_string(k);
    }
    SymbolLibrary.ReDim(0, 1);
    // The library gets its copy before the record is sorted, so both sorts start from the slot
    // order 1, 2, 3.
    SymbolLibrary(1) = record;
    SortSymbolRecordLines(record);  // Type descending, Closed ascending
    // The polylines in slots 2 and 3 come before the line in slot 1. Closed is 0 in slot 2 and 1
    // in slot 3, so ascending order gives 2, 3 and descending order below gives 3, 2.
    EXPECT_EQ(record.Lines(1).lineID + record.Lines(2).lineID + record.Lines(3).lineID, "231");
    int32_t index = 1;
    SortSymbolLineType(index);  // Type descending, Closed descending
    const auto& lines = SymbolLibrary(1).Lines;
    EXPECT_EQ(lines(1).lineID + lines(2).lineID + lines(3).lineID, "321");
}

TEST_F(SortTablesTest, FailuresShowTheirMessageAndReturn) {
    ScriptedUi ui;
    // The answer has to be queued before the sort runs, because the message box asks for it during
    // the call.
    ui.AnswerMessageBox(vbOK);
    // Erase takes away the bounds themselves, unlike a table with upper bound 0, which sorts
    // without complaint.
    Gobos.Erase();
    PatternSort();
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text,
              RuntimeErrorSentence("Subscript out of range") +
                  "\n\rAn error was encountered in the Pattern Sort Function.");
    EXPECT_EQ(ui.Prompts()[0].buttons, vbOKOnly);

    // Prompts stay in the list, so each further failure in this test is found at the next index
    // and needs an answer of its own.
    ui.AnswerMessageBox(vbOK);
    Lamps.Erase();
    LampLibrarySort();
    EXPECT_EQ(ui.Prompts().at(1).text,
              RuntimeErrorSentence("Subscript out of range") +
                  "\n\r"
                  "An error was encountered in the Lamp Library Sort Function.\n\r"
                  "The attributes of a Lamp Library entry is no longer valid.\n\r"
                  "Try checking Lamp # 1 as it may be the problem.");

    // An upper bound beyond 32767 overflows the 16-bit count.
    ui.AnswerMessageBox(vbOK);
    // 32768 is the first upper bound a signed 16-bit number cannot hold. The failure is therefore
    // an overflow, although the table itself is in order.
    LightingPositions.ReDim(0, 32768);
    SortPipeNumber();
    EXPECT_EQ(ui.Prompts().at(2).text,
              RuntimeErrorSentence("Overflow") +
                  "\n\r"
                  "An error was encountered in the Sort Pipe Number Function.\n\r"
                  "The attributes of a Lighting Position are no longer valid.\n\r"
                  "Try checking Pipe # 1 as it may be either the\n\r"
                  "source of the problem, or lead to the problem Lighting Position.\n\r"
                  "You should also try viewing the Instrument Schedule and proceeding\n\r"
                  "past the first few errors looking for instruments without either\n\r"
                  "an instrument type description or a location as this may point\n\r"
                  "more directly to the problem Lighting Position.");

    ui.AnswerMessageBox(vbOK);
    int32_t missing = 5;
    // The library has no record 5 here, so the lookup of the symbol fails rather than a comparison
    // of its slots.
    SortSymbolLineType(missing);
    EXPECT_EQ(ui.Prompts().at(3).text,
              RuntimeErrorSentence("Subscript out of range") +
                  "\n\r"
                  "An error was encountered in the INSTSORT.SortSymbolLineTypeError Function.");
}

TEST_F(SortTablesTest, SortsWithoutAMessageLeaveTheFailureToTheCaller) {
    ScriptedUi ui;  // no prompt may appear
    SymbolLibrary.Erase();
    // Error 9 is "Subscript out of range" and error 6, used below for a table of 40000 records, is
    // "Overflow". Both must reach the caller as exceptions.
    EXPECT_VB_ERROR(SymbolLibrarySort(), 9);
    GripTypes.Erase();
    EXPECT_VB_ERROR(GripLibrarySort(), 9);
    GripItems.ReDim(0, 40000);
    EXPECT_VB_ERROR(GripItemSort(), 6);
}

}  // namespace
