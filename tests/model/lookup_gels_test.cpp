// Gel colours of an instrument: the gel look-up, the Or mix of two gels, a
// single gel, the text colour on a background, and the gel grid.
#include "model/lookup_gels.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "base/expect_vberror.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "shell/programstate.h"

namespace {

// Tests the colours that instrument gels give on screen, from the look-up of a gel text to the
// cells of the gel grid. Colours are packed with red in the lowest byte, then green, then blue, so
// Rgb(0, 0, 255) is 255 * 65536. The fixture resets the program, loads five gels and makes room
// for one instrument; the tests then write gel texts into that instrument and read back the mixed
// colour, a single colour or the filled grid. MemoryGrid stands in for the real grid and records
// what is written to it.
constexpr uint32_t Rgb(int r, int g, int b) {
    return static_cast<uint32_t>(r + 256 * g + 65536 * b);
}

class LookupGelsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        const struct {
            const char* alias;
            int16_t r, g, b;
        } gels[] = {
            {"R1", 255, 0, 0},  {"B1", 0, 0, 255},    {"W", 255, 255, 255},
            {"A", 200, 100, 0}, {"G", 100, 100, 100},
        };
        Gels.ReDim(0, 5);
        // The list counts from 0 and the gel rows from 1, so R1 is row 1 and G is row 5; tests
        // below rely on these row numbers.
        for (int i = 0; i < 5; ++i) {
            GelColor& g = Gels(i + 1);
            g.Alias = gels[i].alias;
            g.Red = gels[i].r;
            g.Green = gels[i].g;
            g.Blue = gels[i].b;
        }
        Instruments.ReDim(0, 1);
    }
    // Gels of circuit 1 of instrument 1.
    static void Circuit1(const std::string& first, const std::string& second) {
        // An instrument keeps its first gels from index 1 and its second gels 12 places further
        // on, so circuit 1 uses 1 and 13, circuit 2 uses 2 and 14.
        Instruments(1).GelNumber(1) = first;
        Instruments(1).GelNumber(13) = second;
    }
};

// Spaces around the text are dropped but case counts, so r1 is not found. A miss is an empty
// optional, not row 0.
TEST_F(LookupGelsTest, GelTextsAreTrimmedAndExact) {
    EXPECT_EQ(FindGelRow("R1"), 1);
    EXPECT_EQ(FindGelRow("  R1 "), 1);
    EXPECT_EQ(FindGelRow("r1"), std::nullopt);
    EXPECT_EQ(FindGelRow("0"), std::nullopt);
    EXPECT_EQ(FindGelRow("   "), std::nullopt);
    EXPECT_EQ(FindGelRow(""), std::nullopt);
    // A deleted row gives way to a live one with the same alias.
    Gels(1).Flag = -1;
    // Row 5 takes the alias over while row 1 still carries it, so the result 5 shows that the
    // flagged row was passed over.
    Gels(5).Alias = "R1";
    EXPECT_EQ(FindGelRow("R1"), 5);
}

// The mix is a bitwise Or per channel, not an average. For A and G, red is 200 | 100 = 236, green
// 100 | 100 = 100 and blue 0 | 100 = 100.
TEST_F(LookupGelsTest, TwoGelsMixByOr) {
    struct Case {
        const char* first;
        const char* second;
        uint32_t mixed;
    };
    const Case cases[] = {
        {"R1", "B1", Rgb(255, 0, 255)},
        {"A", "G", Rgb(236, 100, 100)},
        {"R1", "", Rgb(255, 0, 0)},
        {"", "B1", Rgb(0, 0, 255)},
        {"W", "B1", Rgb(0, 0, 255)},  // pure white counts as no gel
        {"W", "W", 0},
        {"Nope", "0", 0},
    };
    for (const Case& c : cases) {
        Circuit1(c.first, c.second);
        EXPECT_EQ(InstrumentGelColour(1, 1), c.mixed) << c.first << "+" << c.second;
    }
    // Circuits end at 12; 13 raises error 9 although the index 13 exists in GelNumber for a second
    // gel.
    EXPECT_VB_ERROR(InstrumentGelColour(1, 13), 9);
}

// The last argument picks the first or second gel. An unknown gel and a gel number of 3 both give
// 0, which is also the value of black, so callers can't tell these apart by colour.
TEST_F(LookupGelsTest, SingleGelColour) {
    Circuit1("W", "W");
    EXPECT_EQ(InstrumentSingleGelColour(1, 1, 1), 0u);                  // a white first gel gives 0
    EXPECT_EQ(InstrumentSingleGelColour(1, 1, 2), Rgb(255, 255, 255));  // the second stays white
    Circuit1("A", "Nope");
    EXPECT_EQ(InstrumentSingleGelColour(1, 1, 1), Rgb(200, 100, 0));
    EXPECT_EQ(InstrumentSingleGelColour(1, 1, 2), 0u);
    EXPECT_EQ(InstrumentSingleGelColour(1, 1, 3), 0u);
}

TEST_F(LookupGelsTest, ContrastTextColour) {
    const uint32_t black = 0, white = Rgb(255, 255, 255);
    // Several rows sit on either side of a switch: green 176 gives black text and 175 white, blue
    // 200 gives black and 199 white. Low red wins over both, as 10, 200, 200 still gets white. A
    // background of 0 gets black text.
    const std::pair<int32_t, uint32_t> cases[] = {
        {0, black},
        {static_cast<int32_t>(0x8000000F), white},  // a system colour
        {static_cast<int32_t>(Rgb(255, 255, 255)), black},
        {static_cast<int32_t>(Rgb(10, 200, 200)), white},
        {static_cast<int32_t>(Rgb(100, 100, 100)), white},
        {static_cast<int32_t>(Rgb(100, 100, 30)), black},
        {static_cast<int32_t>(Rgb(221, 100, 100)), black},
        {static_cast<int32_t>(Rgb(100, 176, 100)), black},
        {static_cast<int32_t>(Rgb(100, 175, 199)), white},
        {static_cast<int32_t>(Rgb(100, 100, 200)), black},
    };
    for (const auto& [background, text] : cases)
        EXPECT_EQ(ContrastTextColour(background), text) << std::hex << background;
}

// A grid that keeps its cells in maps.
class MemoryGrid : public FlexGridCells {
  public:
    int32_t Rows() const override { return rows; }
    void SetRows(int32_t n) override {
        rows = n;
        // Cells of removed rows go as well, so the maps describe only rows that exist and can be
        // compared whole.
        std::erase_if(text, [&](const auto& kv) { return kv.first.first >= n; });
        std::erase_if(colour, [&](const auto& kv) { return kv.first.first >= n; });
    }
    void SetCellText(int32_t r, int32_t c, const std::string& t) override {
        // A failed ASSERT leaves this method without storing the cell, so a write before enough
        // rows are set both fails the test and stays out of the map.
        ASSERT_LT(r, rows);
        text[{r, c}] = t;
    }
    void SetCellBackColor(int32_t r, int32_t c, uint32_t col) override {
        ASSERT_LT(r, rows);
        colour[{r, c}] = col;
    }
    int32_t rows = 0;
    std::map<std::pair<int, int>, std::string> text;
    std::map<std::pair<int, int>, uint32_t> colour;
};

// The row count comes from CurrentFixtureType, which must be set before each load. Columns are
// letter, first gel, its colour, second gel and its colour.
TEST_F(LookupGelsTest, GelGridRowsFollowTheChosenFixtureType) {
    FixtureTypes.ReDim(0, 3);
    FixtureTypes(1).NumCircuits = 1;
    FixtureTypes(2).NumCircuits = 3;
    FixtureTypes(3).NumCircuits = 16;
    Instrument& unit = Instruments(1);
    unit.GelNumber(1) = "R1";
    unit.GelNumber(13) = "B1";
    unit.GelNumber(2) = "0";  // first gel "0", second gel known
    unit.GelNumber(14) = "A";
    unit.GelNumber(3) = "Nope";
    unit.GelNumber(15) = " G ";
    // Out of reach for three circuits; it matters only for the last grid below.
    unit.GelNumber(12) = "W";

    MemoryGrid grid;
    CurrentFixtureType = 2;
    LoadInstrumentGelGrid(1, grid);
    EXPECT_EQ(grid.rows, 4);
    // Comparing the whole map also catches cells that should not be written, such as any in header
    // row 0.
    EXPECT_EQ(grid.text, (std::map<std::pair<int, int>, std::string>{
                             {{1, 0}, "A"},
                             {{2, 0}, "B"},
                             {{3, 0}, "C"},
                             {{1, 1}, "R1"},
                             {{1, 3}, "B1"},
                             {{2, 3}, "A"},  // the "0" first gel leaves columns 1 and 2
                             {{3, 3}, "G"},  // the alias of the row, not the text
                         }));
    EXPECT_EQ(grid.colour, (std::map<std::pair<int, int>, uint32_t>{
                               {{1, 2}, Rgb(255, 0, 0)},
                               {{1, 4}, Rgb(0, 0, 255)},
                               {{2, 4}, Rgb(200, 100, 0)},
                               {{3, 4}, Rgb(100, 100, 100)},
                           }));

    // One circuit: a header and one row, no letters.
    MemoryGrid single;
    CurrentFixtureType = 1;
    LoadInstrumentGelGrid(1, single);
    EXPECT_EQ(single.rows, 2);
    EXPECT_EQ(single.text.count({1, 0}), 0u);
    EXPECT_EQ(single.text.at({1, 1}), "R1");

    // Sixteen circuits: rows past 12 get no gels and 13 circuit rows stay.
    MemoryGrid many;
    CurrentFixtureType = 3;
    LoadInstrumentGelGrid(1, many);
    EXPECT_EQ(many.rows, 14);
    EXPECT_EQ(many.text.at({13, 0}), "M");
    // Circuit 12 is the last with gels of its own.
    EXPECT_EQ(many.text.at({12, 1}), "W");
    EXPECT_EQ(many.colour.at({12, 2}), Rgb(255, 255, 255));  // the swatch shows white too
    // Row 13 may hold its letter only. Index 13 of GelNumber is the second gel of circuit 1, so
    // reading on past 12 would show B1 here.
    for (const auto& [cell, t] : many.text) {
        if (cell.first == 13) {
            EXPECT_EQ(cell.second, 0) << t;
        }
    }
}

}  // namespace
