// The drawing statistics text and the cleaning of the fixture, gel and gobo
// inventories.
#include "model/stats_statistics.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "infowindow_testing.h"
#include "model/components_inventory.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/stats_infowindow.h"
#include "model/stats_inventory.h"
#include "model/symbols_definition.h"
#include "shell/programstate.h"
#include "testing/scripted_ui.h"

namespace {

// The expected counts include rows the program has from the start, so they hold only for a freshly
// reset state.
class StatisticsTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
};

TEST_F(StatisticsTest, TextOfASmallDesign) {
    LineItems.ReDim(0, 4);
    LineItems(2).Flag = -1;  // 3 live lines
    PolylinePoints.ReDim(0, 12);
    // A drawn polyline's point counts when its flag is -1; records 11 and 12 keep 0 and are free.
    for (int32_t i = 1; i <= 10; ++i) PolylinePoints(i).Flag = -1;  // 10 in use, 2 free
    SymbolPolylinePoints.ReDim(0, 6);
    // The flag works the other way round for symbol points. The single points line adds both
    // tables: 10 + 5 = 15.
    SymbolPolylinePoints(6).Flag = -1;  // 5 in use (Flag 0), 1 left out
    Instruments.ReDim(0, 2);
    Gels.ReDim(0, 7);

    // The total is 3 lines + 15 points + 2 instruments + 96 dimmers + 1 cue = 117; the inventory
    // records are left out of it. Dimmers, the cue, the 10 rigging and the 100 bulb records are
    // not set above but come from the reset state.
    const std::string expected =
        "Design File Statistics Data\n\r"
        "Drawing Items\n\r"
        "Number of Line Items = 3\n\r"
        "Number of Polyline Points Items = 15\n\r"
        "Number of Text Items = 0\n\r"
        "Number of Ruler Items = 0\n\r"
        "Number of Symbol records = 0\n\r"
        "Number of Rigging Items = 0\n\r"
        "Number of Instrument Items = 2\n\r"
        "Number of Cable Items = 0\n\r"
        "Number of Distro Items = 0\n\r"
        "Number of Grip Equipment Items = 0\n\r"
        "Number of Dimmer Items = 96\n\r"
        "Number of Cue Items = 1\n\r"
        "Inventory Records\n\r"
        "Number of Graphic Symbol Library records = 0\n\r"
        "Number of Instrument Inventory records = 0\n\r"
        "Number of Rigging Library records = 10\n\r"
        "Number of Gel Inventory records = 7\n\r"
        "Number of Gobo Inventory records = 0\n\r"
        "Number of Bulb Inventory records = 100\n\r"
        "Number of Cable Inventory records = 0\n\r"
        "Number of Distro Inventory records = 0\n\r"
        "Number of Grip Inventory records = 0\n\r"
        "Number of Dolly Inventory records = 0\n\r"
        "Number of Stand Inventory records = 0\n\r"
        "Number of Mounting Inventory records = 0\n\r"
        "Number of Miscellaneous Inventory records = 0\n\r"
        "\n\r"
        "Total Number of Drawing Entities = 117\n\r"
        "\n\r"
        "Note: Darvello is limited to 31000 Drawing Entities\n\r";
    EXPECT_EQ(DrawingStatisticsText(), expected);
}

TEST_F(StatisticsTest, CountsPassOverATableThatFails) {
    Rulers.Erase();  // never dimensioned: counted as 0, the rest still reported
    // More rows than a 16-bit count can hold must still be counted. With the 96 dimmers and 1 cue
    // of the reset state the total becomes 40097.
    TextItems.ReDim(0, 40000);
    const std::string text = DrawingStatisticsText();
    EXPECT_NE(text.find("Number of Ruler Items = 0\n\r"), std::string::npos);
    EXPECT_NE(text.find("Number of Text Items = 40000\n\r"), std::string::npos);
    // Above the limit the note is still the last line.
    EXPECT_NE(text.find("Total Number of Drawing Entities = 40097\n\r"), std::string::npos);
    const std::string note = "Note: Darvello is limited to 31000 Drawing Entities\n\r";
    // Compares the tail of the text, so anything written after the note would fail the check.
    EXPECT_EQ(text.substr(text.size() - note.size()), note);
}

TEST_F(StatisticsTest, ShowFlagDecidesWhetherTheWindowShows) {
    RecordingPresenter window;
    ShowDrawingStatistics(1);
    EXPECT_TRUE(window.captions.empty());
    EXPECT_EQ(InfoText, DrawingStatisticsText());
    // Emptied so that the text found in the window must have been built by the second call.
    InfoText.clear();
    ShowDrawingStatistics(0);
    EXPECT_EQ(window.captions, (std::vector<std::optional<std::string>>{"Design File Statistics"}));
    EXPECT_EQ(window.texts.at(0), DrawingStatisticsText());
}

// ---- Cleaning the inventories ----------------------------------------------

std::vector<std::string> GelAliases() {
    std::vector<std::string> out;
    for (int32_t i = 1; i <= Gels.UBound(); ++i) out.push_back(Gels(i).Alias);
    return out;
}

TEST_F(StatisticsTest, CleaningGelsLeavesTheLiveRowsInAliasOrder) {
    Gels.ReDim(0, 10);
    // Gives G19 down to G10, the reverse of alias order. All have two digits, so text order and
    // number order agree.
    for (int32_t i = 1; i <= 10; ++i) Gels(i).Alias = "G" + std::to_string(20 - i);
    // Records 4 and 9 hold G16 and G11, the two aliases absent from the expected list.
    Gels(4).Flag = -1;
    Gels(9).Flag = -1;
    PurgeGelInventory();
    EXPECT_EQ(GelAliases(),
              (std::vector<std::string>{"G10", "G12", "G13", "G14", "G15", "G17", "G18", "G19"}));
    PurgeGelInventory();  // nothing deleted: nothing lost
    EXPECT_EQ(Gels.UBound(), 8);

    for (int32_t i = 1; i <= 8; ++i) Gels(i).Flag = -1;
    PurgeGelInventory();
    // With every row deleted the table keeps record 0 and an upper bound of 0, so later code can
    // still read its bounds.
    EXPECT_EQ(Gels.UBound(), 0);
}

TEST_F(StatisticsTest, CleaningGobos) {
    Gobos.ReDim(0, 3);
    Gobos(1).Alias = "Z";
    Gobos(2).Alias = "A";
    // The deleted gobo has the alias that sorts first, so the purge must drop it by its flag and
    // not by its place in the order.
    Gobos(2).Flag = -1;
    Gobos(3).Alias = "M";
    PurgeGoboInventory();
    ASSERT_EQ(Gobos.UBound(), 2);
    EXPECT_EQ(Gobos(1).Alias, "M");
    EXPECT_EQ(Gobos(2).Alias, "Z");
}

TEST_F(StatisticsTest, CleaningFixtureTypesKeepsEveryInstrumentOnItsType) {
    // Rows are out of type order and two are deleted, so the purge has to both move and remove
    // records. One ELLIPSOIDAL row is live and one deleted, which means the type text alone cannot
    // identify a row.
    const struct {
        const char* type;
        int16_t flag;
    } rows[] = {{"PAR", 0}, {"ELLIPSOIDAL", -1}, {"ELLIPSOIDAL", 0}, {"FRESNEL", -1}, {"CYC", 0}};
    FixtureTypes.ReDim(0, 5);
    for (int i = 0; i < 5; ++i) {
        FixtureTypes(i + 1).Type = rows[i].type;
        // The model records the original position and travels with the row, so the checks can tell
        // which row ended up where.
        FixtureTypes(i + 1).Model = "row" + std::to_string(i + 1);
        FixtureTypes(i + 1).Flag = rows[i].flag;
    }
    // Besides the five valid numbers there are 0, a number beyond the table, a number held as text
    // and an empty value, because Type is a variant that can hold any of these.
    const std::vector<VariantValue> before{1, 2, 3, 4, 5, 0, 9, "5", VariantValue()};
    Instruments.ReDim(0, static_cast<int32_t>(before.size()));
    for (size_t i = 0; i < before.size(); ++i)
        Instruments(static_cast<int32_t>(i + 1)).Type = before[i];
    // The selected type is a position in the table as well, so it must follow its row from 3 to 2.
    CurrentFixtureType = 3;

    PurgeInstrumentInventory();

    ASSERT_EQ(FixtureTypes.UBound(), 3);
    EXPECT_EQ(FixtureTypes(1).Model, "row5");  // CYC
    EXPECT_EQ(FixtureTypes(2).Model, "row3");  // ELLIPSOIDAL
    EXPECT_EQ(FixtureTypes(3).Model, "row1");  // PAR
    // Live rows 1, 3 and 5 move to 3, 2 and 1, and instruments on the deleted rows 2 and 4 get 0.
    // The out-of-range 9 and the empty value stay as they are, and the text "5" becomes "1", still
    // as text.
    const std::vector<VariantValue> after{3, 0, 2, 0, 1, 0, 9, "1", VariantValue()};
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(Instruments(static_cast<int32_t>(i + 1)).Type, after[i]) << i + 1;
    // Every live instrument still reaches the type it had.
    EXPECT_EQ(FixtureTypes(Instruments(1).Type.ToLong()).Model, "row1");
    EXPECT_EQ(FixtureTypes(Instruments(3).Type.ToLong()).Model, "row3");
    EXPECT_EQ(CurrentFixtureType, 2);
}

TEST_F(StatisticsTest, CleaningWithoutDeletedTypesOnlyReordersAndRemaps) {
    FixtureTypes.ReDim(0, 2);
    FixtureTypes(1).Type = "PAR";
    FixtureTypes(2).Type = "CYC";
    Instruments.ReDim(0, 2);
    Instruments(1).Type = 1;
    Instruments(2).Type = 2;
    // Sorting puts CYC before PAR, so the two instruments must swap numbers even though no row is
    // removed.
    PurgeInstrumentInventory();
    ASSERT_EQ(FixtureTypes.UBound(), 2);
    EXPECT_EQ(FixtureTypes(Instruments(1).Type.ToLong()).Type, "PAR");
    EXPECT_EQ(FixtureTypes(Instruments(2).Type.ToLong()).Type, "CYC");
}

// The statistics' "Total Number of Drawing Entities" and the sum of its Inventory Records lines.
std::pair<int64_t, int64_t> StatisticsTotals() {
    const std::string text = DrawingStatisticsText();
    // A total of -1 means the line was not found; the caller checks for a positive value before
    // using it.
    int64_t total = -1, inventory = 0;
    bool inInventory = false;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find(NewLineText, at);
        const std::string line = text.substr(at, end == std::string::npos ? end : end - at);
        // Steps over the line break by its own length, or to the end of the text when there is
        // none, which ends the loop.
        at = end == std::string::npos ? text.size() : end + NewLineText.size();
        const size_t equals = line.find(" = ");
        if (line == "Inventory Records") inInventory = true;
        // The inventory lines end at the blank line ahead of the total, so nothing after it is
        // added to the sum.
        if (line.empty()) inInventory = false;
        // Headings, blank lines and the closing note have no " = " and carry no number to read.
        if (equals == std::string::npos) continue;
        const int64_t n = std::stoll(line.substr(equals + 3));
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a test for its beginning.
        if (line.rfind("Total Number of Drawing Entities", 0) == 0)
            total = n;
        else if (inInventory)
            inventory += n;
    }
    return {total, inventory};
}

// An addition fits while the design stays within 31000 entities; one more is refused with the
// counts, and the caller adds nothing. The refusal says what it counts in the numbers the
// statistics show: their drawing items (less the graphic symbols' points their total adds) and
// inventory records, and the deleted rows and patch records they do not list.
TEST_F(StatisticsTest, AnAdditionFitsUpToTheEntityLimit) {
    LineItems.ReDim(0, 0);
    Instruments.ReDim(0, 3);
    Instruments(2).Flag = -1;  // deleted: counted until a save leaves it out
    SymbolPolylinePoints.ReDim(0, 4);
    SymbolPolylinePoints(4).Flag = -1;  // not in use
    // With no lines in the drawing, this is the count of everything else. Each live line adds one,
    // so the line table can then be sized to reach an exact total.
    const int32_t others = CountDrawingEntities();
    LineItems.ReDim(0, 30990 - others);  // 30990 entities: room for 10
    ASSERT_EQ(CountDrawingEntities(), 30990);
    // The room is the limit less the current count: 31000 - 30990 = 10.
    EXPECT_EQ(DrawingEntityRoom(), 10);
    {
        ScriptedUi ui;
        // An addition that fills the design exactly to the limit is still accepted, and without a
        // message.
        EXPECT_TRUE(DrawingAdditionFits(10, "The paste", "Paste"));
        EXPECT_TRUE(DrawingAdditionFits(0, "The paste", "Paste"));
        EXPECT_TRUE(ui.Prompts().empty());
    }
    const auto [statisticsTotal, statisticsInventory] = StatisticsTotals();
    ASSERT_GT(statisticsTotal, 0);
    const int64_t patch = Channels.UBound() + Circuits.UBound() + Components.UBound();
    ASSERT_GT(patch, 0);
    // The statistics' total includes the 3 symbol points in use, which are taken off here. The
    // deleted instrument is missing from the statistics but holds a place in the design, hence the
    // + 1.
    EXPECT_EQ(statisticsTotal - 3 + statisticsInventory + 1 + patch, 30990)
        << "the parts make the count";
    // 11 is one more than fits. The second number is too large for 32 bits, so it must reach both
    // the comparison and the message without being cut.
    for (const int64_t adding : {int64_t{11}, int64_t{5000000000}}) {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_FALSE(DrawingAdditionFits(adding, "The paste", "Paste"));
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].title, "Paste");
        EXPECT_EQ(ui.Prompts()[0].text,
                  "The paste would add " + std::to_string(adding) +
                      " drawing entities, and only 10 fit: the design holds 30990 of the 31000 "
                      "drawing entities a design file keeps. Nothing was added." +
                      NewLineText + "These are " + std::to_string(statisticsTotal - 3) +
                      " drawing items, " + std::to_string(statisticsInventory) +
                      " inventory records, 1 deleted item kept until the next save and " +
                      std::to_string(patch) +
                      " channel, circuit and component records. File | Project | Statistics "
                      "lists the drawing items and the inventory records only; its Total Number "
                      "of Drawing Entities holds the drawing items and the 3 points of the "
                      "graphic symbols but not the inventory records." +
                      NewLineText +
                      "Delete items you no longer need, or add a smaller part, and try again.");
    }
    // Without deleted rows, patch records or symbol points, the statistics list all the count
    // holds, and their total still leaves the inventory records out.
    DrawingEntityCount two;
    // The other parts keep their defaults, and the sentence leaves them out instead of listing
    // zeros. A count of 1 takes the singular, "1 drawing item".
    two.drawingItems = 1;
    two.inventoryRecords = 12;
    EXPECT_EQ(DrawingEntityCountText(two),
              "These are 1 drawing item and 12 inventory records. File | Project | Statistics "
              "lists the drawing items and the inventory records; its Total Number of Drawing "
              "Entities holds the drawing items but not the inventory records.");
    // A design over the limit has no room at all.
    LineItems.ReDim(0, 31005 - others);
    // The difference would be 31000 - 31005 = -5; the room stops at 0, so callers never receive a
    // negative number.
    EXPECT_EQ(DrawingEntityRoom(), 0);
}

}  // namespace
