// Merging a drawing of another design file into the open design: source
// designs are written with the program's own writer (or key by key for
// older versions) and merged into a fresh design.
#include "storage/drawingimport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/polypoints_ops.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "plotfile_testing.h"
#include "storage/filepass.h"
#include "testing/polylinepoint_diff.h"
#include "testing/record_diff.h"

namespace plotfile_test {
namespace {

// A kind takes part in the import only when its entry is -1; a later test passes 1 and 2 and
// expects nothing to be merged. The kImport constants index the entries.
constexpr ImportKindChoice kAllKinds = {-1, -1, -1, -1, -1};

LineItem Line(int16_t page, int16_t layer, int16_t type, const std::string& id, float x) {
    LineItem l;
    l.Page = page;
    l.Layer = layer;
    l.Type = type;
    l.lineID = id;
    l.X1 = x;
    l.Y1 = 10.0f;
    l.X2 = x + 24.0f;
    l.Y2 = 10.0f;
    l.Thickness = 2;
    l.FillColor = 0x00FF00;
    l.FontStyle = "Arial";
    l.FontSize = 8.0f;
    return l;
}

TextItem TextAt(int16_t page, int16_t layer, const std::string& words) {
    TextItem t;
    t.Page = page;
    t.Layer = layer;
    t.TextString = words;
    t.X = 12.5f;
    t.Y = -6.0f;
    t.FontStyle = "Arial";
    t.FontSize = 10.0f;
    return t;
}

Ruler MakeRuler(int16_t page, int16_t layer, float length) {
    Ruler r;
    r.Page = page;
    r.Layer = layer;
    r.Length = length;
    r.X = 48.0f;
    r.FontStyle = "Arial";
    r.FontSize = 9.0f;
    r.Max = 10.0f;
    return r;
}

// The ends lie 360 units apart, from 10 to 370, which is twelve for each of the 30 units of
// Length.
LightingPosition Position(int16_t page, int16_t layer, const std::string& name) {
    LightingPosition p;
    p.Page = page;
    p.Layer = layer;
    p.Name = name;
    p.Type = kRigPipe;
    p.Length = 30.0f;
    p.X = 10.0f;
    p.X2 = 370.0f;
    p.Thickness = 1;
    p.SideArm = 3;
    return p;
}

// Type 7 stands for the symbol's index in the source design. The import has to replace it by
// looking up TypeName, so a 7 that survives the merge shows up in the comparison.
SymbolPlacement Placed(int16_t page, int16_t layer, const std::string& typeName) {
    SymbolPlacement s;
    s.Page = page;
    s.Layer = layer;
    s.TypeName = typeName;
    s.Type = 7;
    s.Scale = 0.5f;
    s.X = 100.0f;
    s.Purpose = "0";
    return s;
}

// Table rows count from 1 while the vector counts from 0, so rows[0] lands in table(1) and row 0
// keeps its blank record. An empty vector leaves the table created with UBound 0.
template <class R>
void Fill(VbArray<R>& table, const std::vector<R>& rows) {
    table.ReDim(0, static_cast<int32_t>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) table(static_cast<int32_t>(i) + 1) = rows[i];
}

class DrawingImportTest : public DesignFileTest {
  protected:
    // The source design: two drawings, layer 5 hidden; of every kind one item
    // on drawing 1, one on drawing 2 and one on drawing 2's hidden layer 5,
    // each in group 4; a polyline on each drawing.
    void WriteSource() {
        DrawingCount = "2";
        // Display is 0 for a hidden layer and -1 for a shown one.
        for (int32_t i = 1; i <= kUserLayerCount; ++i) Layers(i).Display = i == 5 ? 0 : -1;
        Fill(LineItems, {Line(1, 1, kShapePolyline, "SRC-ONE", 0.0f),
                         Line(2, 3, kShapePolyline, "SRC-TWO", 50.0f),
                         Line(2, 5, kShapeLine, "SRC-HIDDEN", 90.0f),
                         Line(2, 1, kShapeLine, "SRC-THREE", 120.0f)});
        // Bounds of 0 to 0 leave no point rows, so the points added next are the only ones in the
        // file: two for SRC-ONE and three for SRC-TWO. The two plain lines get none.
        PolylinePoints.ReDim(0, 0);
        AddPlotPolyPoint("SRC-ONE", 1, 1.0f, 2.0f, 0.0f);
        AddPlotPolyPoint("SRC-ONE", 2, 3.0f, 4.0f, 0.0f);
        AddPlotPolyPoint("SRC-TWO", 1, 120.5f, -36.25f, 0.0f);
        AddPlotPolyPoint("SRC-TWO", 2, 130.0f, -40.0f, 6.0f);
        AddPlotPolyPoint("SRC-TWO", 3, 140.0f, -44.0f, 0.0f);
        Fill(TextItems, {TextAt(1, 1, "One"), TextAt(2, 2, "Stage Left"), TextAt(2, 5, "Hidden")});
        Fill(Rulers, {MakeRuler(1, 1, 5.0f), MakeRuler(2, 4, 20.0f), MakeRuler(2, 5, 7.0f)});
        Fill(LightingPositions,
             {Position(1, 2, "Elec 1"), Position(2, 2, "FOH 1"), Position(2, 5, "Boom")});
        Fill(SymbolPlacements,
             {Placed(1, 1, "Table"), Placed(2, 6, "Chair"), Placed(2, 5, "Sofa")});
        // The expected records of the tests leave Group at its default, so a merge that carried
        // the 4 over would fail their comparison.
        for (auto* g :
             {&LineItems(1).Group, &LineItems(2).Group, &LineItems(3).Group, &TextItems(2).Group,
              &LightingPositions(2).Group, &SymbolPlacements(2).Group})
            *g = 4;
        Rulers(2).Group = 4;
        source_ = folder_.File("source.ovd");
        Save(source_);
        // Clears the tables once the file is written, so whatever source rows a test finds later
        // can only have come through the import.
        ResetDesign();
    }

    // The open design: one line with one point, one text.
    void OpenDesign() {
        // Sets only the tables it names, so it relies on a reset design before it: the tests count
        // rulers, positions and placed symbols from zero.
        DrawingCount = "3";
        Fill(LineItems, {Line(1, 1, kShapePolyline, "MINE", 0.0f)});
        PolylinePoints.ReDim(0, 0);
        AddPlotPolyPoint("MINE", 1, 9.0f, 9.0f, 0.0f);
        Fill(TextItems, {TextAt(1, 1, "Mine")});
        // Entries 2 and 3 have the same name once blanks are trimmed, which makes the lookup of
        // "Chair" ambiguous on purpose; the expected answer is 3.
        SymbolLibrary.ReDim(0, 3);
        SymbolLibrary(1).Name = "Table";
        SymbolLibrary(2).Name = " Chair ";
        SymbolLibrary(3).Name = "Chair";
    }

    // Runs one import and checks what must hold after each successful one: no message shown, the
    // busy flag back at 0 and the data file closed. The checks are EXPECT because googletest's
    // fatal ASSERT cannot be used in a function that returns a value; callers assert the result.
    int16_t Import(const ImportKindChoice& kinds, int16_t source, int16_t target, int32_t exclude) {
        ScriptedUi ui;
        const int16_t result = ImportDrawingFile(source_, kinds, source, target, exclude);
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
        EXPECT_EQ(FileBusy, 0);
        EXPECT_EQ(DataFileOpenMode(), -1) << "the other file stays open";
        return result;
    }

    // Set by WriteSource and read by Import, so WriteSource has to run first.
    std::string source_;
};

TEST_F(DrawingImportTest, MergesTheChosenDrawingOnlyWithGroupZeroTheTargetPageAndFreeNumbers) {
    WriteSource();
    OpenDesign();
    // Copies taken before the merge, to prove that it leaves the design's own rows untouched. The
    // vector starts at the first table row, so linesBefore[0] pairs with LineItems(1).
    const std::vector<LineItem> linesBefore = RecordsOf(LineItems);
    const TextItem myText = TextItems(1);
    ASSERT_EQ(Import(kAllKinds, 2, 3, 1), 0);

    // Lines: the design's own first, then lines 2 and 4 of the file (line 3
    // lies on the hidden layer 5), each with a new id.
    ASSERT_EQ(LineItems.UBound(), 3);
    EXPECT_RECORD_EQ(LineItems(1), linesBefore[0], kLineItemKeys);
    // The new id cannot be predicted, so the expected line borrows it from the result; the id
    // itself is checked separately below.
    LineItem second = Line(3, 3, kShapePolyline, LineItems(2).lineID, 50.0f);
    second.Number = 2;
    EXPECT_RECORD_EQ(LineItems(2), second, kLineItemKeys);
    LineItem fourth = Line(3, 1, kShapeLine, LineItems(3).lineID, 120.0f);
    fourth.Number = 3;  // 4 in the other file: the number of the design's third line is free
    EXPECT_RECORD_EQ(LineItems(3), fourth, kLineItemKeys);
    const std::string newPoly = LineItems(2).lineID;
    EXPECT_EQ(newPoly.size(), 32u);
    EXPECT_NE(newPoly, "SRC-TWO");
    EXPECT_NE(LineItems(3).lineID, "SRC-THREE");
    EXPECT_NE(LineItems(3).lineID, newPoly);

    // Points: the merged polyline's follow the design's own; those of the line of drawing 1,
    // which is not merged, stay behind rather than belong to no line.
    ASSERT_EQ(PolylinePoints.UBound(), 4);
    EXPECT_EQ(PolylinePoints(1).lineID, "MINE");
    // Point 1 is compared with itself here, so this check bears on the three merged points: their
    // order, their numbers and their link to the new line id.
    EXPECT_TRUE(
        PointsEqual(RecordsOf(PolylinePoints), {PolylinePoints(1),
                                                {-1, newPoly, 1, 0, 0, 120.5f, -36.25f, 0.0f},
                                                {-1, newPoly, 2, 0, 0, 130.0f, -40.0f, 6.0f},
                                                {-1, newPoly, 3, 0, 0, 140.0f, -44.0f, 0.0f}}));

    ASSERT_EQ(TextItems.UBound(), 2);
    EXPECT_RECORD_EQ(TextItems(1), myText, kTextItemKeys);
    TextItem text = TextAt(3, 2, "Stage Left");
    text.Number = 2;
    EXPECT_RECORD_EQ(TextItems(2), text, kTextItemKeys);

    ASSERT_EQ(Rulers.UBound(), 1);
    EXPECT_RECORD_EQ(Rulers(1), MakeRuler(3, 4, 20.0f), kRulerKeys);

    ASSERT_EQ(LightingPositions.UBound(), 1);
    LightingPosition position = Position(3, 2, "FOH 1");
    position.Number = 1;
    EXPECT_RECORD_EQ(LightingPositions(1), position, kLightingPositionKeys);

    // The placed symbol finds "Chair" by name: the last entry of that
    // trimmed name, not the index it had in the other design.
    ASSERT_EQ(SymbolPlacements.UBound(), 1);
    SymbolPlacement placed = Placed(3, 6, "Chair");
    placed.Number = 1;
    // Index 7 of the source becomes 3, the place of the matching entry in this design's library.
    placed.Type = 3;
    EXPECT_RECORD_EQ(SymbolPlacements(1), placed, kSymbolPlacementKeys);
}

TEST_F(DrawingImportTest, EachKindIsMergedOnlyWhenChosen) {
    WriteSource();
    struct Case {
        int kind;
        int32_t lines, points, texts, rulers, positions, symbols;  // rows added
    };
    const Case cases[] = {
        {kImportLines, 2, 3, 0, 0, 0, 0},   {kImportTexts, 0, 0, 1, 0, 0, 0},
        {kImportRulers, 0, 0, 0, 1, 0, 0},  {kImportPositions, 0, 0, 0, 0, 1, 0},
        {kImportSymbols, 0, 0, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        // The source file is written once, but the open design is rebuilt for each case; otherwise
        // the rows added by one case would count in the next.
        ResetDesign();
        OpenDesign();
        ImportKindChoice kinds = {0, 0, 0, 0, 0};
        kinds[static_cast<size_t>(c.kind)] = -1;
        ASSERT_EQ(Import(kinds, 2, 1, 1), 0);
        // A table that received nothing may never have been created, so UBound is asked only after
        // IsCreated. The second argument is the number of rows OpenDesign put there.
        const auto added = [](const auto& table, int32_t before) {
            return (table.IsCreated() ? table.UBound() : 0) - before;
        };
        EXPECT_EQ(added(LineItems, 1), c.lines) << c.kind;
        EXPECT_EQ(added(PolylinePoints, 1), c.points) << c.kind;
        EXPECT_EQ(added(TextItems, 1), c.texts) << c.kind;
        EXPECT_EQ(added(Rulers, 0), c.rulers) << c.kind;
        EXPECT_EQ(added(LightingPositions, 0), c.positions) << c.kind;
        EXPECT_EQ(added(SymbolPlacements, 0), c.symbols) << c.kind;
    }
    // A value other than -1 leaves a kind out.
    ResetDesign();
    OpenDesign();
    ASSERT_EQ(Import({1, 0, 2, 0, 0}, 2, 1, 1), 0);
    EXPECT_EQ(LineItems.UBound(), 1);
    EXPECT_FALSE(Rulers.IsCreated() && Rulers.UBound() > 0);
}

TEST_F(DrawingImportTest, HiddenLayersAreLeftOutOnlyWhenAsked) {
    WriteSource();
    const struct {
        int32_t exclude;
        // Only an exclude value of 1 leaves hidden layers out; 2 behaves like 0.
        bool hiddenMerged;
    } cases[] = {{1, false}, {0, true}, {2, true}};
    for (const auto& c : cases) {
        ResetDesign();
        OpenDesign();
        ASSERT_EQ(Import(kAllKinds, 2, 4, c.exclude), 0);
        const int32_t extra = c.hiddenMerged ? 1 : 0;
        EXPECT_EQ(LineItems.UBound(), 3 + extra) << c.exclude;
        // The same in all cases, one own point plus three merged, because the hidden line has no
        // points.
        EXPECT_EQ(PolylinePoints.UBound(), 4) << c.exclude;
        EXPECT_EQ(TextItems.UBound(), 2 + extra) << c.exclude;
        EXPECT_EQ(Rulers.UBound(), 1 + extra) << c.exclude;
        EXPECT_EQ(LightingPositions.UBound(), 1 + extra) << c.exclude;
        EXPECT_EQ(SymbolPlacements.UBound(), 1 + extra) << c.exclude;
        if (c.hiddenMerged) {
            // Merged rows keep the file's order after the design's own, so the hidden text comes
            // third, behind "Mine" and "Stage Left".
            EXPECT_EQ(TextItems(3).TextString, "Hidden");
            EXPECT_EQ(TextItems(3).Layer, 5);
            EXPECT_EQ(TextItems(3).Page, 4);
        }
    }
}

TEST_F(DrawingImportTest, TheDesignsOwnFileGivesCopiesWithLinesOfTheirOwn) {
    WriteSource();
    // The open design and the import source are now the same file, so line ids carried over
    // unchanged would clash with the originals.
    Open(source_);
    const std::string ownId = LineItems(2).lineID;
    ASSERT_EQ(ownId, "SRC-TWO");
    ASSERT_EQ(Import({-1, 0, 0, 0, 0}, 2, 2, 0), 0);
    // Four own lines plus the three of drawing 2; the one on hidden layer 5 comes too, since
    // exclude is 0.
    ASSERT_EQ(LineItems.UBound(), 7);
    // Rows 5 to 7 are the copies of rows 2 to 4, hence the offset of 3.
    for (int32_t i = 5; i <= 7; ++i) EXPECT_NE(LineItems(i).lineID, LineItems(i - 3).lineID) << i;
    int32_t ownPoints = 0;
    // If the copy had kept the id SRC-TWO, six points would answer to it instead of three, and the
    // two polylines would share them.
    for (const PolylinePoint& p : RecordsOf(PolylinePoints)) ownPoints += p.lineID == ownId ? 1 : 0;
    EXPECT_EQ(ownPoints, 3) << "the copy's points stay apart from the original's";
    EXPECT_EQ(PolylinePoints.UBound(), 8);  // the copied polyline's three points, no others
}

}  // namespace
}  // namespace plotfile_test
