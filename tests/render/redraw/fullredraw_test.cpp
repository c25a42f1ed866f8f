// The full redraw of the plan: its passes in their stacking order, which items each pass draws
// and in which colours, the views it redraws, and its single error report.
#include "render/redraw/fullredraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/programvalues.h"
#include "model/viewmodes.h"
#include "platform/ui/messagetext.h"
#include "render/printtransform.h"
#include "render/redraw/instrumentcolours.h"
#include "render/redraw/redraw_testing.h"
#include "render/redraw/redrawerrors.h"
#include "render/redraw/scene3dhook.h"
#include "render/redrawstate.h"
#include "render/titleblock.h"
#include "render/worldunits.h"
#include "testing/scripted_ui.h"

namespace redrawtest {
namespace {

// Each test starts from the fixture's drawing with one item per kind and then changes a few
// records or settings. The sheet, grid, origin and title block are all switched on here, so a test
// that wants one of them absent has to switch it off itself.
class FullRedrawTest : public RedrawFixture {
  protected:
    void SetUp() override {
        // The base set-up fills the tables and installs the recording picture; the lines below
        // build on it, so it has to run first.
        RedrawFixture::SetUp();
        DrawingWindow().ShowSheetChecked = true;
        DrawingWindow().GridChecked = true;
        DrawingWindow().OriginChecked = true;
        DrawingSheets(1).TBVisible = -1;
    }
    // Entries have the form "kind:index", for example "11:1" for text item 1. A test that replaces
    // a hook may push its own wording instead.
    bool Logged(const std::string& entry) const {
        return std::find(log.begin(), log.end(), entry) != log.end();
    }
};

// Stacking is read from the order in which colours first reach the picture. This works because
// every kind sits on a layer with a colour of its own, and the grid, outline, beam and background
// colours differ from all of those.
TEST_F(FullRedrawTest, PassesStackInTheirOrderEachInItsColours) {
    RedrawPlot(-1, 0, 0, 0);
    const std::vector<uint32_t> order = {
        kBackground,         KindColour(kImage), KindColour(kFloor),      KindColour(kDimension),
        kGridColour,         KindColour(kRuler), KindColour(kLine),       KindColour(kPipe),
        KindColour(kCable),  KindColour(kGrip),  KindColour(kInstrument), kGelColour,
        KindColour(kDistro), KindColour(kText),  KindColour(kSymbol),     kOutlineColour};
    // FirstColours answers in order of appearance, so equality with the wanted list proves both
    // that each pass drew and that none came too early. A pass that drew nothing would shorten the
    // result.
    EXPECT_EQ(FirstColours(order), order);
    EXPECT_EQ(log, (std::vector<std::string>{"2:2", "3:3", "5:4", "6:1", "7:1", "11:1"}))
        << "floor and dimension lines are not drawn again by the lines pass; the image item "
           "never reaches the line renderer";
    EXPECT_EQ(pic.MousePointer(), Surface::vbCrosshair);
    EXPECT_EQ(pic.Records().front().op, SurfaceOp::Cls);
}

// The fourth flag of RedrawPlot asks for the 3D scene. The counter must stay at 0 for a plan
// redraw and rise by one per request.
TEST_F(FullRedrawTest, TheThreeDimensionalSceneIsRebuiltOnlyWhenAsked) {
    int builds = 0;
    auto previous = SetBuild3DSceneHook([&] { ++builds; });
    RedrawPlot(-1, 0, 0, 0);
    EXPECT_EQ(builds, 0);
    RedrawPlot(-1, 0, 0, -1);
    EXPECT_EQ(builds, 1);
    // The hook refers to the local counter, so it has to be taken out before the test returns.
    // Putting the previous one back also sets up the last case, where the count stays at 1.
    SetBuild3DSceneHook(previous);
    RedrawPlot(-1, 0, 0, -1);  // no 3D view installed: nothing to rebuild
    EXPECT_EQ(builds, 1);
}

TEST_F(FullRedrawTest, SheetGridAndOriginFollowTheirMenuChecks) {
    DrawingWindow().ShowSheetChecked = false;
    DrawingWindow().GridChecked = false;
    DrawingWindow().OriginChecked = false;
    DrawingSheets(1).TBVisible = 0;
    // A leftover from an earlier font step is planted here, so the empty text expected below can
    // only come from the redraw clearing it.
    RedrawErrorDetail = "Font Size = 9";
    RedrawPlot(-1, 0, 0, 0);
    EXPECT_EQ(FirstColours({kBackground, kGridColour, kOutlineColour}), std::vector<uint32_t>{});
    EXPECT_EQ(RedrawErrorDetail, "") << "cleared before the origin pass even when nothing draws";
}

TEST_F(FullRedrawTest, GridCoversThePrintableAreaWithTheSheetElseTheWholeWindow) {
    // Measures the leftmost and rightmost x of the grid lines. The start values are deliberately
    // crossed: with no grid line at all the span comes out as -2e9, which fails the width check
    // instead of passing unnoticed.
    auto gridSpan = [this] {
        float lo = 1e9f, hi = -1e9f;
        for (const SurfaceRecord& r : pic.Records())
            if (r.op == SurfaceOp::Line && r.colour == kGridColour) {
                lo = std::min({lo, r.x1, r.x2});
                hi = std::max({hi, r.x1, r.x2});
            }
        return std::pair{lo, hi};
    };
    RedrawPlot(-1, 0, 0, 0);
    // sheet 36 x 24 paper inches at 24 world inches each around (500, 375), 1-inch margins
    auto [left, right] = gridSpan();
    // The sheet is 36 x 24 = 864 wide, from 68 to 932. Taking off a margin of 24 on each side
    // leaves 92 to 908, and the small allowance absorbs float rounding.
    EXPECT_GE(left, 500 - 18 * 24 + 24 - 0.01f);
    EXPECT_LE(right, 500 + 18 * 24 - 24 + 0.01f);
    EXPECT_GT(right - left, 700) << "the printable area is 816 wide, 1000 of it in view";
    DrawingWindow().ShowSheetChecked = false;
    // The first redraw's lines must go, since the span is taken over every record on the picture.
    pic.ClearRecords();
    RedrawPlot(-1, 0, 0, 0);
    std::tie(left, right) = gridSpan();
    // With a spacing of 48 the outermost lines in 0..1000 are at 48 or lower and at 20 x 48 = 960
    // or higher.
    EXPECT_LE(left, 48.01f);
    EXPECT_GE(right, 959.99f) << "the whole window 0..1000 is gridded every 48";
}

// The shown title block keeps its box clear of the grid in every corner and at its own place;
// hidden, the grid runs through where it would stand.
TEST_F(FullRedrawTest, TheGridStaysOutOfTheShownTitleBlock) {
    // A reference into the table, so each change below is seen by the next redraw without storing
    // the sheet again.
    DrawingSheet& sheet = DrawingSheets(1);
    sheet.TBWidth = 8;  // 192 x 72 world inches at this scale
    sheet.TBHeight = 3;
    sheet.TBPosX = 300;
    sheet.TBPosY = 310;
    sheet.MeasX = 10;
    sheet.MeasY = 20;
    // The grid lines that pass through the inside of the box.
    auto crossing = [this](const TitleBlockArea& box) {
        int lines = 0, inside = 0;
        // Ends are sorted first because a line may be recorded in either direction. A vertical
        // line has x1 equal to x2 and still counts when it lies between the sides.
        for (const SurfaceRecord& r : pic.Records()) {
            if (r.op != SurfaceOp::Line || r.colour != kGridColour) continue;
            ++lines;
            const float x1 = std::min(r.x1, r.x2), x2 = std::max(r.x1, r.x2);
            const float y1 = std::min(r.y1, r.y2), y2 = std::max(r.y1, r.y2);
            // The comparisons are strict, so a line running exactly along an edge of the box is
            // not counted as passing through it.
            if (x1 < box.right && x2 > box.left && y1 < box.bottom && y2 > box.top) ++inside;
        }
        // Without this a redraw that drew no grid would report zero crossings and look right. It
        // is an EXPECT because the lambda returns a value, and a fatal ASSERT can only be used
        // where the function returns void.
        EXPECT_GT(lines, 20) << "the rest of the sheet keeps its grid";
        return inside;
    };
    TitleBlockArea corner;  // the bottom right one
    for (int16_t placement : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(placement);
        sheet.TBPos = placement;
        sheet.TBVisible = -1;
        TitleBlockArea box;
        ASSERT_TRUE(TitleBlockBox(sheet, placement, box));
        // Placement 0 is kept for the last case of the test, where the block has no usable size
        // and so no box of its own to measure against.
        if (placement == 0) corner = box;
        EXPECT_FLOAT_EQ(box.right - box.left, 192);
        EXPECT_FLOAT_EQ(box.bottom - box.top, 72);
        pic.ClearRecords();
        RedrawPlot(-1, 0, 0, 0);
        // The same box is measured twice, first with the block shown and then hidden, so the
        // second count proves that grid lines really would run there.
        EXPECT_EQ(crossing(box), 0);
        sheet.TBVisible = 0;
        pic.ClearRecords();
        RedrawPlot(-1, 0, 0, 0);
        // At a spacing of 48 a box of 192 x 72 has room for about four upright and one or two
        // level lines, hence more than four.
        EXPECT_GT(crossing(box), 4) << "hidden, the block leaves the grid whole";
    }
    // A block whose size cannot be worked out leaves the grid as it is.
    sheet.TBVisible = -1;
    sheet.TBPos = 0;
    // A width of zero makes TitleBlockBox return false. The block is still marked visible, so the
    // redraw has to cope with a shown block that has no box.
    sheet.TBWidth = 0;
    TitleBlockArea none;
    EXPECT_FALSE(TitleBlockBox(sheet, 0, none));
    pic.ClearRecords();
    RedrawPlot(-1, 0, 0, 0);
    EXPECT_GT(crossing(corner), 0);
}

// Three ways of leaving an item out are tried at once: a layer that is not displayed, a record
// flagged as deleted and an item on another drawing.
TEST_F(FullRedrawTest, HiddenLayersDeletedItemsAndOtherDrawingsAreLeftOut) {
    Layers(kLine).Display = 0;
    LineItems(2).Flag = -1;
    TextItems(1).Page = 2;
    Layers(kInstrument).Display = 0;
    RedrawPlot(-1, 0, 0, 0);
    // Of the usual six entries, 5:4 goes with its hidden layer, 2:2 with its flag and 11:1 with
    // its page. The dimension line, position and cable remain.
    EXPECT_EQ(log, (std::vector<std::string>{"3:3", "6:1", "7:1"}));
    EXPECT_EQ(FirstColours({KindColour(kInstrument), kGelColour}), std::vector<uint32_t>{})
        << "an instrument's beam needs its layer displayed too";
}

// Layer 0 is set to hidden, yet lines and text on it are still drawn. Positions, instruments and
// beams do obey the setting, so the two groups must not share one visibility check.
TEST_F(FullRedrawTest, LayerZeroIsShownExceptForPositionsInstrumentsAndBeams) {
    Layers(0).Display = 0;
    Layers(0).Color = 0x123456;
    for (int32_t i = 1; i <= LineItems.UBound(); ++i) LineItems(i).Layer = 0;
    LightingPositions(1).Layer = 0;
    TextItems(1).Layer = 0;
    Instruments(1).Layer = 0;
    RedrawPlot(-1, 0, 0, 0);
    // The line hook logs the item's layer, which is why the lines now appear as "0:2" to "0:4".
    // The text hook logs its fixed kind, so text stays "11:1" on layer 0.
    EXPECT_TRUE(Logged("0:2") && Logged("0:3") && Logged("0:4") && Logged("11:1"));
    EXPECT_FALSE(Logged("6:1"));
    EXPECT_EQ(FirstColours({kGelColour}), std::vector<uint32_t>{});
}

// Three redraws show the order of choice: object colour, then the move colour although the object
// setting is still on, then the layer colour although an object colour is still stored.
TEST_F(FullRedrawTest, GroupedItemsTakeTheMoveColourAndObjectColoursFollowTheViewSetting) {
    std::vector<std::pair<uint32_t, uint32_t>> colours;
    // Starts from a copy of the hooks in use, so only the text renderer is replaced and the other
    // passes keep their recorders.
    PlanRedrawHooks hooks = RegisteredPlanRedrawHooks();
    // Reads the picture's colours at the moment of the call, which requires the pass to set both
    // the line and the fill colour before it hands the item over.
    hooks.DrawTextItem = [&](int32_t) { colours.emplace_back(pic.ForeColor(), pic.FillColor()); };
    SetPlanRedrawHooks(hooks);
    TextItems(1).ObjectColor = 0x0A0B0C;
    VIEWCOLORBY = 1;
    RedrawPlot(-1, 0, 0, 0);
    TextItems(1).Group = 4;
    RedrawPlot(-1, 0, 0, 0);
    VIEWCOLORBY = 0;
    TextItems(1).Group = 0;
    RedrawPlot(-1, 0, 0, 0);
    using C = std::pair<uint32_t, uint32_t>;
    EXPECT_EQ(colours,
              (std::vector<C>{
                  {0x0A0B0C, 0x0A0B0C}, {kMove, kMove}, {KindColour(kText), KindColour(kText)}}));
}

TEST_F(FullRedrawTest, FocusAndHangViewsColourTheInstrumentsPass) {
    // The beam is off so that the unit alone decides which colours appear.
    Instruments(1).BeamOn = 0;
    Instruments(1).FocusStatus = "Partly Focused";
    FocusMode = -1;
    RedrawPlot(-1, 0, 0, 0);
    // This yellow equals the move colour as well. The unit belongs to no group, so here it can
    // only come from the partly focused state.
    EXPECT_EQ(FirstColours({KindColour(kInstrument), 0x00FFFF}), std::vector<uint32_t>{0x00FFFF});
    FocusMode = 0;
    HangMode = -1;
    PreHungInstrumentColor = 0x0000AA;
    Instruments(1).HangStatus = -1;
    pic.ClearRecords();
    RedrawPlot(-1, 0, 0, 0);
    EXPECT_EQ(FirstColours({KindColour(kInstrument), 0x0000AA}), std::vector<uint32_t>{0x0000AA});
}

// The symbol extents are 8 wide and 9 high, and the box takes the larger of them on both sides.
TEST_F(FullRedrawTest, PictorialModeShowsPicturesInsteadOfSymbols) {
    PictorialView = -1;
    SymbolLibrary(1).MinX = -4;
    SymbolLibrary(1).MaxX = 4;
    SymbolLibrary(1).MinY = -7;
    SymbolLibrary(1).MaxY = 2;
    RedrawPlot(-1, 0, 0, 0);
    // a missing picture shows as a placeholder box in the layer colour: a square of the larger
    // extent (9) centred on the instrument
    bool instrumentBox = false, distroBox = false;
    for (const SurfaceRecord& r : pic.Records()) {
        if (r.op != SurfaceOp::Box) continue;
        // Half of 9 is 4.5, so the box round the instrument at (450, 200) starts at (445.5, 195.5)
        // and ends at x 454.5. The distro at x 600 starts at 595.5 in the same way.
        instrumentBox |= r.colour == KindColour(kInstrument) && std::fabs(r.x1 - 445.5f) < 1e-3 &&
                         std::fabs(r.y1 - 195.5f) < 1e-3 && std::fabs(r.x2 - 454.5f) < 1e-3;
        distroBox |= r.colour == KindColour(kDistro) && std::fabs(r.x1 - 595.5f) < 1e-3;
    }
    EXPECT_TRUE(instrumentBox);
    EXPECT_TRUE(distroBox);
    // The test symbol is one line from -5 to 5, which at the instrument would run from 445 to 455
    // at y 200. Finding it would mean that picture and symbol were both drawn.
    for (const SurfaceRecord& r : pic.Records())
        EXPECT_FALSE(r.op == SurfaceOp::Line && r.y1 == 200 && r.x1 == 445 && r.x2 == 455)
            << "the instrument's symbol is not drawn";
}

// A redraw may read the tables but not tidy them. The set-up offers records that invite tidying: a
// blank instrument, and a flagged position beside a unit with holder number 1.
TEST_F(FullRedrawTest, ARedrawNeverChangesTheDesign) {
    Instruments.ReDimPreserve(2);
    Instruments(2).Page = 0;  // a blank record: no drawing, no type
    LightingPositions(1).Flag = -1;
    Instruments(1).HolderNumber = 1;
    // A copy and not a reference, as a reference would show any change on both sides of the
    // comparison.
    const auto before = Instruments(2);
    // All four flags are set, so every view RedrawPlot can be asked for takes part.
    RedrawPlot(-1, -1, -1, -1);
    EXPECT_EQ(Instruments(2).Flag, before.Flag);
    EXPECT_EQ(Instruments(1).HolderNumber, 1);
    EXPECT_EQ(DrawingSheets(1).GridSpacing, 48);
}

// Both early exits leave the auto-save timer alone. The timer is switched on beforehand, so
// turning it off on the way out would be noticed.
TEST_F(FullRedrawTest, StartUpDrawsNothingAndTheSymbolEditorTakesTheFlags) {
    StartUpInProgress = -1;
    DrawingWindow().AutoSaveTimerEnabled = true;
    RedrawPlot(-1, -1, -1, -1);
    EXPECT_TRUE(pic.Records().empty());
    EXPECT_TRUE(DrawingWindow().AutoSaveTimerEnabled);
    StartUpInProgress = 0;

    std::vector<int> flags;
    PlanRedrawHooks hooks = RegisteredPlanRedrawHooks();
    hooks.RedrawSymbolEditor = [&](int16_t a, int16_t b, int16_t c, int16_t d) {
        flags = {a, b, c, d};
    };
    SetPlanRedrawHooks(hooks);
    // With no current drawing the call goes to the symbol editor, and the plan picture stays
    // untouched.
    CurrentDrawing = 0;
    DrawingWindow().AutoSaveTimerEnabled = true;
    RedrawPlot(-1, 0, -1, 0);
    // The flags alternate, so two neighbours handed over in the wrong order would show.
    EXPECT_EQ(flags, (std::vector<int>{-1, 0, -1, 0}));
    EXPECT_TRUE(pic.Records().empty());
    EXPECT_TRUE(DrawingWindow().AutoSaveTimerEnabled) << "the timer is not touched";
}

TEST_F(FullRedrawTest, WithNoViewAskedOnlyTheBirdsEyeIsRedrawnAndTheTimerFollowsAutoSave) {
    // A local surface; the drawing window keeps just its address, which the last line of the test
    // clears before the surface goes away.
    RecordingSurface birdsEye{200, 150};
    DrawingWindow().BirdsEye = &birdsEye;
    ComputeWorldExtent(1);
    ScriptedUi ui;  // no error box
    // Set against the expected outcome, so the switch to off has to be the work of the redraw. The
    // second half then checks the way back on.
    DrawingWindow().AutoSaveTimerEnabled = true;
    AutoSave = 0;
    RedrawPlot(0, 0, 0, 0);
    EXPECT_TRUE(pic.Records().empty());
    EXPECT_FALSE(birdsEye.Records().empty());
    EXPECT_FALSE(DrawingWindow().AutoSaveTimerEnabled);
    AutoSave = -1;
    RedrawPlot(0, 0, 0, 0);
    EXPECT_TRUE(DrawingWindow().AutoSaveTimerEnabled);
    DrawingWindow().BirdsEye = nullptr;
}

// Errors are caught item by item: the first is kept for the message and later ones are merely
// counted. The box appears once, after the redraw.
TEST_F(FullRedrawTest, FailuresShowOneBoxNamingThePassTheItemAndTheFurtherCount) {
    TextItems.ReDimPreserve(5);
    // Five equal text items leave the index as the only difference, so the hook can choose which
    // of them fail.
    for (int32_t i = 2; i <= 5; ++i) TextItems(i) = TextItems(1);
    PlanRedrawHooks hooks = RegisteredPlanRedrawHooks();
    hooks.DrawTextItem = [&](int32_t i) {
        if (i == 3 || i == 5) throw VbError(380, "Invalid property value");
        log.push_back("text " + std::to_string(i));
    };
    SetPlanRedrawHooks(hooks);
    ScriptedUi ui;
    // One answer is enough because one box is expected for the two failures.
    ui.AnswerMessageBox(vbOK);
    RedrawPlot(-1, 0, 0, 0);
    // Fatal on purpose, since the checks below read the first prompt and there must be one.
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].title, "Error");
    EXPECT_EQ(ui.Prompts()[0].buttons, vbOKOnly);
    // Items 3 and 5 fail. The message names number 3, and item 5 is the one further error.
    EXPECT_EQ(ui.Prompts()[0].text, RuntimeErrorSentence("Invalid property value") + NewLineText +
                                        "Error encountered during Re-draw Text item number 3" +
                                        NewLineText + "Display may not be correct." + NewLineText +
                                        "Further errors during this Re-draw: 1");
    EXPECT_TRUE(Logged("text 4")) << "the items after a failure are still drawn";
}

// Outside an item pass the message gives no item number. It names the pass and then quotes
// whatever RedrawErrorDetail holds at the time of the failure.
TEST_F(FullRedrawTest, AFailureOutsideAnItemPassQuotesTheFontStep) {
    PlanRedrawHooks hooks = RegisteredPlanRedrawHooks();
    hooks.DrawLine = [&](int32_t i) {
        // Floor and dimension lines come through the same hook in earlier passes. Letting them
        // through makes the failure fall in the lines pass, the one the message has to name.
        if (LineItems(i).Purpose != kLinePurposeWall) return;
        RedrawErrorDetail = "Font Name = Nowhere";
        throw VbError(380, "Invalid property value");
    };
    SetPlanRedrawHooks(hooks);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    RedrawPlot(-1, 0, 0, 0);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text,
              RuntimeErrorSentence("Invalid property value") + NewLineText +
                  "Error encountered during Re-draw Lines  Font Name = Nowhere");
}

// The failed layer lookup has to be caught inside the ruler's own step, so that it counts as an
// item error and the later passes still run.
TEST_F(FullRedrawTest, ALayerOutsideTheTableIsOneReportedItem) {
    Rulers(1).Layer = 300;
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    RedrawPlot(-1, 0, 0, 0);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_NE(ui.Prompts()[0].text.find("Re-draw Rulers item number 1"), std::string::npos)
        << ui.Prompts()[0].text;
    EXPECT_TRUE(Logged("11:1")) << "the redraw goes on";
}

TEST_F(FullRedrawTest, ItemsWhollyOutsideTheWindowAreSkipped) {
    // the window shows 0..1000 x 0..750
    LineItem& far = AddLineItem(kLine, kShapeLine, kLinePurposeWall);  // index 5
    far.X1 = 5000;
    far.X2 = 5100;
    far.LabelX = 5050;
    LineItem& across = AddLineItem(kLine, kShapeLine, kLinePurposeWall);  // index 6
    // Both ends lie outside the window, one on each side, so testing the end points alone would
    // wrongly drop this line. Its label is far away and cannot be what keeps it.
    across.X1 = -3000;
    across.X2 = 3000;
    across.LabelX = -5000;
    LineItem& farCircle = AddLineItem(kLine, kShapeCircle, kLinePurposeWall);  // index 7
    farCircle.X1 = farCircle.CenterX = -900;
    farCircle.X2 = -900;
    // The circle runs from -1900 to 100, so its right side is in view although its centre and end
    // points are not.
    farCircle.Radius = 1000;  // reaches into the window
    farCircle.LabelX = -900;
    LineItem& farPolyline = AddLineItem(kLine, kShapePolyline, kLinePurposeWall);  // index 8
    farPolyline.X1 = farPolyline.X2 = farPolyline.LabelX = 9000;
    LineItem& farLabel = AddLineItem(kLine, kShapeLine, kLinePurposeWall);  // index 9
    farLabel.X1 = farLabel.X2 = 2000;
    farLabel.FontSize = 10;  // a text line 10 / 72 x 24 = 3.3 world inches high
    farLabel.LabelText = "Wall";
    // Six text heights of 3.3 make about 20, so the label area starts near 990 and overlaps the
    // window, which ends at 1000.
    farLabel.LabelX = 1010;  // its label, (4 + 2) x 3.3 every way, reaches back into view
    LineItem& unlabelled = AddLineItem(kLine, kShapeLine, kLinePurposeWall);  // index 10
    unlabelled = farLabel;
    unlabelled.LabelText = "";  // no label is printed: the line alone counts
    TextItems.ReDimPreserve(2);
    TextItems(2) = TextItems(1);
    TextItems(2).X = -4000;
    Instruments(1).X = 20000;
    // The beam's focus point (450, 320) is in view, so a lit beam could leave traces of a unit
    // that itself stands far outside.
    Instruments(1).BeamOn = 0;
    RedrawPlot(-1, 0, 0, 0);
    EXPECT_FALSE(Logged("5:5"));
    EXPECT_TRUE(Logged("5:6")) << "a line across the window";
    EXPECT_TRUE(Logged("5:7")) << "a circle reaching into it";
    EXPECT_TRUE(Logged("5:8")) << "polylines are never skipped";
    EXPECT_TRUE(Logged("5:9")) << "a label in view keeps its line";
    EXPECT_FALSE(Logged("5:10")) << "a line without a label text";
    EXPECT_TRUE(Logged("11:1"));
    EXPECT_FALSE(Logged("11:2"));
    EXPECT_EQ(FirstColours({KindColour(kInstrument)}), std::vector<uint32_t>{});
}

// --- instrument colours ---------------------------------------------------------------------

struct ColourCase {
    const char* what;
    int16_t focus, hang, coloured, viewBy;
    int32_t group;
    int16_t hung;
    const char* focusStatus;
    const char* gel;
    uint32_t plan, elevation;
};

// The rows pin down which rule wins. In plan the focus view beats grouping and gel, and grouping
// beats the pre-hung colour; elevation ignores focus, grouping and hanging. Gel codes and focus
// words are matched with their case, so "r02" finds nothing and gives black.
TEST_F(FullRedrawTest, InstrumentColoursInPlanAndElevation) {
    Gels.ReDim(0, 2);
    Gels(1).Alias = "R02";
    // Red goes into the lowest byte: 0x30, 0x80 and 0xC0 become 0xC08030.
    Gels(1).Red = 0x30;
    Gels(1).Green = 0x80;
    Gels(1).Blue = 0xC0;
    Gels(2).Alias = "L201";
    // A white gel is the one found gel whose two colours differ: black in plan, white in
    // elevation.
    Gels(2).Red = 255;
    Gels(2).Green = 255;
    Gels(2).Blue = 255;
    PreHungInstrumentColor = 0x0000AA;
    Instruments(1).ObjectColor = 0x112233;
    const uint32_t layer = KindColour(kInstrument);
    const ColourCase cases[] = {
        {"layer", 0, 0, 0, 0, 0, 0, "", "", layer, layer},
        {"object", 0, 0, 0, 1, 0, 0, "", "", 0x112233, 0x112233},
        {"gel", 0, 0, -1, 1, 0, 0, "", "R02", 0xC08030, 0xC08030},
        {"gel 0", 0, 0, -1, 0, 0, 0, "", "0", 0, 0},
        {"gel not found", 0, 0, -1, 0, 0, 0, "", "r02", 0, 0},
        {"white gel", 0, 0, -1, 0, 0, 0, "", "L201", 0, 0xFFFFFF},
        {"focused", -1, 0, -1, 0, 0, 0, "Focused", "R02", 0x00FF00, 0xC08030},
        {"partly", -1, 0, 0, 0, 0, 0, "Partly Focused", "", 0x00FFFF, layer},
        {"lower case", -1, 0, 0, 0, 0, 0, "focused", "", 0x0000FF, layer},
        {"grouped", 0, 0, 0, 0, 3, 0, "", "", kMove, layer},
        {"grouped in focus view", -1, 0, 0, 0, 3, 0, "Focused", "", 0x00FF00, layer},
        {"pre-hung", 0, -1, 0, 0, 0, -1, "", "", 0x0000AA, layer},
        {"pre-hung and grouped", 0, -1, 0, 0, 3, -1, "", "", kMove, layer},
        {"hung, hang view off", 0, 0, 0, 0, 0, -1, "", "", layer, layer},
    };
    // Every input named in the row is written again for each case, so no setting carries over and
    // rows can be added or reordered freely.
    for (const ColourCase& c : cases) {
        FocusMode = c.focus;
        HangMode = c.hang;
        ShowInstrumentsColored = c.coloured;
        VIEWCOLORBY = c.viewBy;
        Instrument& unit = Instruments(1);
        unit.Group = c.group;
        unit.HangStatus = c.hung;
        unit.FocusStatus = c.focusStatus;
        unit.GelNumber(1) = c.gel;
        EXPECT_EQ(InstrumentPlanColour(1), c.plan) << c.what;
        EXPECT_EQ(InstrumentElevationColour(1), c.elevation) << c.what;
    }
}

// On paper the gel view of a design without any gel keeps the layer's colour for a unit that
// names a gel; an empty slot or "0" is still black, and a design with gels prints as the plan.
TEST_F(FullRedrawTest, PrintedGelViewKeepsTheLayerColourWhenTheDesignHasNoGels) {
    const uint32_t layer = KindColour(kInstrument);
    PreHungInstrumentColor = 0x0000AA;
    Instruments(1).ObjectColor = 0x112233;
    // Three states of the gel table: rows 0 and 1, row 0 alone, and no rows at all. The last two
    // both count as a design without gels.
    enum Table { kWithGel, kRowZeroOnly, kNeverFilled };
    // The rows change one thing at a time. With gel view on and no gels, a code falls back to the
    // layer colour, while the pre-hung colour and the focus view still win over that fallback, and
    // monochrome printing gives black.
    const struct {
        const char* what;
        Table table;
        int16_t coloured, focus, hang, inColour;
        const char* gel;
        uint32_t printed;
    } cases[] = {
        {"no gels, a code", kRowZeroOnly, -1, 0, 0, -1, "R02", layer},
        {"never filled, a code", kNeverFilled, -1, 0, 0, -1, "R02", layer},
        {"no gels, pre-hung", kRowZeroOnly, -1, 0, -1, -1, "R02", 0x0000AA},
        {"no gels, empty slot", kRowZeroOnly, -1, 0, 0, -1, "", 0},
        {"no gels, 0", kRowZeroOnly, -1, 0, 0, -1, "0", 0},
        {"no gels, focus view", kRowZeroOnly, -1, -1, 0, -1, "R02", 0x0000FF},
        {"no gels, gel view off", kRowZeroOnly, 0, 0, 0, -1, "R02", layer},
        {"no gels, monochrome", kRowZeroOnly, -1, 0, 0, 0, "R02", 0},
        {"a gel found", kWithGel, -1, 0, 0, -1, "R02", 0xC08030},
        {"a gel not found", kWithGel, -1, 0, 0, -1, "L201", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the table left by the row before; otherwise the never filled case would still
        // find old gels.
        Gels.Erase();
        if (c.table != kNeverFilled) Gels.ReDim(0, c.table == kWithGel ? 1 : 0);
        // Row 0 carries the very code the unit asks for. A search that began at 0 would find it
        // and miss the fallback to the layer colour.
        if (c.table != kNeverFilled) Gels(0).Alias = "R02";  // row 0 is never a gel
        if (c.table == kWithGel) {
            Gels(1).Alias = "R02";
            Gels(1).Red = 0x30, Gels(1).Green = 0x80, Gels(1).Blue = 0xC0;
        }
        ShowInstrumentsColored = c.coloured;
        FocusMode = c.focus;
        HangMode = c.hang;
        PrintInColor = c.inColour;
        // Colour by layer is chosen although the unit has an object colour, so 0x112233 must not
        // turn up in any result.
        VIEWCOLORBY = 0;
        Instruments(1).HangStatus = c.hang;
        Instruments(1).GelNumber(1) = c.gel;
        EXPECT_EQ(PrintedInstrumentColour(1), c.printed);
    }
}

}  // namespace

}  // namespace redrawtest
