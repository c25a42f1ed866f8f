// The instrument legend without its window: collecting and counting the fixture kinds, the
// grid the user edits, measuring and building the legend on a recording plan.
#include "attributes/legend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "platform/surface/recordingsurface.h"
#include "render/redrawhooks.h"
#include "shell/programstate.h"

namespace {

// The model tables are globals shared by the whole test program, so a reset runs before and after
// every test. The fixture types are fixed here; each test supplies its own instruments through
// Units.
class LegendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        UnitsPerFoot = 12;
        CurrentDrawing = 1;
        CurrentLayer = 1;
        // The build test relies on this tool: it expects the texts of a placed symbol to carry
        // Flag -1.
        DrawTool = kDrawLegend;
        DrawingSheets.ReDim(0, 20);
        DrawingSheets(1).PageScale = 0.25f;
        Layers.ReDim(0, 250);
        Layers(1).Display = -1;
        plan_.Scale(0, 0, 800, 600);
        // The plan picture is global, while plan_ dies with the test object. The earlier picture
        // is therefore kept here and put back in TearDown.
        previousPlan_ = SetPlanPicture(&plan_);
        SymbolLibrary.ReDim(0, 2);
        const char* names[] = {"none", "S4", "S4 wide"};
        for (int k = 0; k <= 2; ++k) {
            SymbolLibrary(k).Name = names[k];
            SymbolLibrary(k).MinX = -6;
            SymbolLibrary(k).MaxX = 6;
            // The symbols share a width of 12 and differ in height: 0, 20 and 40 for symbols 0, 1
            // and 2.
            SymbolLibrary(k).MinY = -10 * k;
            SymbolLibrary(k).MaxY = 10 * k;
        }
        // Two fixture types of one maker and model with their own symbols and notes, one more
        // type, one without maker and model.
        FixtureTypes.ReDim(0, 4);
        Type(1, "ETC", "Source Four", 1, "26 deg");
        Type(2, "ETC", "Source Four", 2, "wide lens");
        Type(3, "Altman", "PAR 64", 1, "");
        Type(4, "", "", 1, "");
    }
    void TearDown() override {
        SetPlanPicture(previousPlan_);
        ResetProgramState();
    }

    // The second symbol is 2 for every type, so a unit with UseGraphic 1 is listed under "S4
    // wide", whatever its type's first symbol is.
    static void Type(int k, const char* manuf, const char* model, int symbol, const char* notes) {
        FixtureTypes(k).Manuf = manuf;
        FixtureTypes(k).Model = model;
        FixtureTypes(k).GraphIndex1 = symbol;
        FixtureTypes(k).GraphIndex2 = 2;
        FixtureTypes(k).Notes = notes;
    }

    // Units: (type, page, flag, alternate symbol)
    static void Units(const std::vector<std::array<int, 4>>& units) {
        // ReDim starts a fresh table, so a second call in one test replaces the earlier units. The
        // table counts from 1, hence the + 1 on the index below.
        Instruments.ReDim(static_cast<int32_t>(units.size()));
        for (size_t i = 0; i < units.size(); ++i) {
            Instrument& u = Instruments(static_cast<int32_t>(i) + 1);
            u.Type = units[i][0];
            u.Page = static_cast<int16_t>(units[i][1]);
            u.Flag = static_cast<int16_t>(units[i][2]);
            u.UseGraphic = static_cast<int16_t>(units[i][3]);
        }
    }

    // Rows with a zero count are skipped. Empty notes still leave the blank in front of them,
    // which is why some expected lines end in a space.
    static std::vector<std::string> Lines(const std::vector<LegendRow>& rows) {
        std::vector<std::string> out;
        for (const LegendRow& r : rows)
            if (r.Count > 0)
                out.push_back(std::to_string(r.Count) + " " + r.Manuf + " " + r.Model + " " +
                              r.SymbolName + " " + r.Notes);
        return out;
    }

    RecordingSurface plan_;
    Surface* previousPlan_ = nullptr;
};

TEST_F(LegendTest, CollectsCountsAndKeepsEachTypesSymbolAndNotes) {
    // Type 3 has four units, but on drawing 1 just two count, on separate lines: one with its
    // first symbol and one with the alternate. The third is on drawing 2 and the fourth has Flag
    // -1.
    Units({{1, 1, 0, 0},
           {1, 1, 0, 0},
           {2, 1, 0, 0},
           {3, 1, 0, 0},
           {3, 2, 0, 0},
           {3, 1, -1, 0},
           {4, 1, 0, 0},
           {3, 1, 0, 1}});
    EXPECT_EQ(Lines(InstLegendArrayFill(false)),
              (std::vector<std::string>{"1 Altman PAR 64 S4 ", "1 Altman PAR 64 S4 wide ",
                                        "2 ETC Source Four S4 26 deg",
                                        "1 ETC Source Four S4 wide wide lens"}))
        << "the alternate symbol counts apart; deleted units, other drawings and empty types are "
           "left out";
    // With all drawings the type 3 unit of drawing 2 joins the first line, giving 2.
    EXPECT_EQ(Lines(InstLegendArrayFill(true)).front(), "2 Altman PAR 64 S4 ");
    Type(4, "altman", "PAR 64", 1, "");
    EXPECT_EQ(Lines(InstLegendArrayFill(true)).size(), 5u) << "letter case makes another line";
}

TEST_F(LegendTest, BackThenNextKeepsTheEditsAndAnotherDrawingChoiceCollectsAgain) {
    Units({{1, 1, 0, 0}, {3, 2, 0, 0}});
    LegendBuilder b;
    LegendNext(b);
    // One heading row plus one line, since the PAR 64 hangs on drawing 2.
    ASSERT_EQ(b.grid.size(), 2u);
    EXPECT_EQ(b.grid[0].cells[1], "Qty");
    EXPECT_EQ(b.grid[1].cells[3], "ETC Source Four");
    b.grid[1].cells[3] = "Profile 26";
    LegendRotationChosen(b, 1, 1, "90 deg");
    LegendNext(b);  // Back, then Next
    EXPECT_EQ(b.grid[1].cells[3], "Profile 26");
    EXPECT_EQ(b.rows[static_cast<size_t>(b.grid[1].row)].Rotation, 90);
    b.options.allDrawings = true;
    LegendNext(b);
    EXPECT_EQ(b.grid.size(), 3u);
    // Altman sorts first, so the ETC line moves to row 2, and its text is the collected one again,
    // not "Profile 26".
    EXPECT_EQ(b.grid[2].cells[3], "ETC Source Four") << "collected anew";
}

TEST_F(LegendTest, AnEmptyListBuildsNothing) {
    Units({{4, 1, 0, 0}});
    LegendBuilder b;
    LegendNext(b);
    float w = 1, h = 1;
    EXPECT_FALSE(FillArraysAndGetLegendSize(b, plan_, w, h));
    EXPECT_EQ(BuildLegend(b, plan_, 10, 10), 0);
    // IsCreated is asked first, because nothing in this test has dimensioned the text table.
    EXPECT_FALSE(TextItems.IsCreated() && TextItems.UBound() > 0);
    Units({{1, 1, 0, 0}});
    // New instruments alone do not refresh a builder that has already collected; clearing the flag
    // makes the next LegendNext read the table again.
    b.collected = false;
    LegendNext(b);
    // Each click flips the line between included and left out, so the second click below brings it
    // back.
    LegendIncludeClicked(b, 1);
    EXPECT_EQ(b.grid[1].cells[6], "No");
    EXPECT_FALSE(FillArraysAndGetLegendSize(b, plan_, w, h)) << "every line left out";
    LegendIncludeClicked(b, 1);
    EXPECT_TRUE(FillArraysAndGetLegendSize(b, plan_, w, h));
}

TEST_F(LegendTest, SizeFollowsTitleRotationAndColumns) {
    Units({{1, 1, 0, 0}, {3, 1, 0, 0}});
    LegendBuilder b;
    LegendNext(b);
    float w = 0, h = 0;
    ASSERT_TRUE(FillArraysAndGetLegendSize(b, plan_, w, h));
    EXPECT_GT(b.titleHeight, 8.0f);
    const float titled = h;
    b.options.title.clear();
    float w2 = 0, h2 = 0;
    ASSERT_TRUE(FillArraysAndGetLegendSize(b, plan_, w2, h2));
    EXPECT_EQ(b.titleHeight, 0) << "an empty title keeps no band from the earlier title";
    // The first height has to be copied to titled, as the title is cleared before the second
    // measurement.
    EXPECT_LT(h2, titled);
    // The symbol cell of symbol 1: 20 across (|-6 - 4| + 6 + 4) and 28 down; turned by 90 the
    // other way round.
    EXPECT_GE(b.rowHeights[1], 28.0f);
    const float narrow = b.columnWidths[2];
    // The symbol is 28 high with its margin of 4 on both sides (10 + 4 + 10 + 4), so a quarter
    // turn makes that the least width of the column.
    LegendRotationChosen(b, 1, 2, "90 deg");
    ASSERT_TRUE(FillArraysAndGetLegendSize(b, plan_, w2, h2));
    EXPECT_GE(b.columnWidths[2], 28.0f);
    EXPECT_GT(b.columnWidths[2], narrow - 0.01f);
    LegendRotationChosen(b, 1, 2, "180 deg");
    ASSERT_TRUE(FillArraysAndGetLegendSize(b, plan_, w2, h2));
    EXPECT_FLOAT_EQ(b.columnWidths[2], narrow) << "180 keeps the extents";
    const float withNotes = w2;
    b.options.notes = false;
    ASSERT_TRUE(FillArraysAndGetLegendSize(b, plan_, w2, h2));
    // The notes width is read after the column was switched off, so this check needs the array to
    // keep that width while the total drops it.
    EXPECT_FLOAT_EQ(w2, withNotes - b.columnWidths[4]);
}

TEST_F(LegendTest, BuildPlacesSymbolsTextsTitleAndBorder) {
    Units({{1, 1, 0, 0}, {1, 1, 0, 0}, {3, 1, 0, 0}});
    LegendBuilder b;
    LegendNext(b);
    b.options.quantity = false;
    float w = 0, h = 0;
    ASSERT_TRUE(FillArraysAndGetLegendSize(b, plan_, w, h));
    const int made = BuildLegend(b, plan_, 100, 50);
    // One symbol for each legend line, not for each instrument: the two Source Fours share a
    // placement.
    ASSERT_EQ(SymbolPlacements.UBound(), 2);
    EXPECT_EQ(SymbolPlacements(1).Suppress3D, 1);
    EXPECT_EQ(SymbolPlacements(1).Texts(1).Flag, -1) << "the legend tool hides a symbol's texts";
    std::vector<std::string> texts;
    for (int32_t i = 1; i <= TextItems.UBound(); ++i) texts.push_back(TextItems(i).TextString);
    EXPECT_EQ(texts, (std::vector<std::string>{"Symbol", "Type", "Note", "Altman PAR 64",
                                               "ETC Source Four", "26 deg", "Legend"}))
        << "no quantity column; an empty note makes no item";
    ASSERT_EQ(LineItems.UBound(), 1);
    const LineItem& border = LineItems(1);
    EXPECT_EQ(border.Type, kShapeRectangle);
    EXPECT_FLOAT_EQ(border.X1, 100);
    EXPECT_FLOAT_EQ(border.Y1, 50);
    EXPECT_NEAR(border.X2 - border.X1, w, 0.01);
    EXPECT_NEAR(border.Y2 - border.Y1, h, 0.01);
    // Two symbols, seven texts (three headings, two types, one note, the title) and the border
    // make 10.
    EXPECT_EQ(made, 2 + 7 + 1);
    // The title is the last text made, so it sits at the upper bound.
    const TextItem& title = TextItems(TextItems.UBound());
    EXPECT_NEAR(title.Y, 50 + b.titleHeight - 4, 0.01)
        << "the title stands M above its band's foot";
}

}  // namespace
