// A group of plan items highlighted on a screen picture, one more item picked on its own, and
// the group returned to its colours, written under build/test-images.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <memory>

#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "render/highlight.h"
#include "render/lineitems.h"
#include "shell/programstate.h"
#include "testing/plan_fixture.h"
#include "testing/qt_application.h"
#include "testing/test_images.h"
#include "ui/qt/qimage_surface.h"

namespace {

// Fills the global plan tables with a pipe, six units, a wall and a text, draws them, and checks
// what switching the highlight on and off does to the pixels. BuildPlan has to run after
// ResetProgramState and before DrawAll, because the drawing calls receive just an item's kind and
// number and find the rest in those tables. Amber pixels are counted before, during and after the
// highlight.
constexpr uint32_t kMove = 0x00C8FF;  // amber
constexpr int32_t kGroup = 2;

// Page 1 matches the CurrentDrawing that BuildPlan sets. Group 0 leaves an item ungrouped, which
// is how units 5 and 6 and the text stay out of RedrawGroup.
template <class T>
void Place(T& item, int16_t layer, int32_t group) {
    item.Page = 1;
    item.Layer = layer;
    item.Group = group;
}

void BuildPlan() {
    UnitsPerFoot = 12;
    MeasureSystem = 1;
    CurrentDrawing = 1;
    DrawingSheets(1).ZoomLevel = 5;
    DrawingSheets(1).PageScale = 0.5f;
    MoveColor = kMove;
    FONTPIPE = "DejaVu Sans";
    FONTPIPESIZE = 10;
    DispInstAttWithLayerColor = -1;
    Layers(1).Color = 0x000000, Layers(1).Display = -1;  // instruments, black
    Layers(2).Color = 0x805000, Layers(2).Display = -1;  // rigging, steel blue
    Layers(3).Color = 0x008000, Layers(3).Display = -1;  // set, green
    SymbolDefinition& s = BoxUnitSymbol(2, 1);
    SymbolPrimitive& lens = s.Lines(5);
    lens.Flag = -1, lens.Type = kSymbolCircle, lens.Thickness = 2, lens.FillPat = 1;
    lens.StartX = 0, lens.StartY = 10, lens.Radius = 4;
    for (int k = 1; k <= 10; ++k) s.Texts(k).Flag = -1;
    FixtureTypes.ReDim(0, 1);
    FixtureTypes(1).GraphIndex1 = 1;

    LightingPositions.ReDim(0, 1);
    LightingPosition& pipe = LightingPositions(1);
    Place(pipe, 2, kGroup);
    pipe.Type = 1, pipe.Thickness = 2, pipe.X = 180, pipe.Y = 60, pipe.Length = 24;
    pipe.Spaceing = 12, pipe.Name = "1st Electric", pipe.LabelX = 20, pipe.LabelY = 45;
    ClearPipeUnderInstruments = -1;
    Instruments.ReDim(0, 6);
    for (int i = 1; i <= 6; ++i) {
        Instrument& u = Instruments(i);
        Place(u, 1, i <= 4 ? kGroup : 0);
        // X runs 60, 108, 156, 204, 252, 300, and Y 60 is the pipe's own Y. The test later samples
        // beside the last unit.
        u.Type = 1, u.X = 60.0f + 48 * (i - 1), u.Y = 60, u.HolderNumber = 1;
    }
    LineItems.ReDim(0, 1);
    LineItem& wall = LineItems(1);
    Place(wall, 3, kGroup);
    wall.Type = kShapeRectangle, wall.Thickness = 2, wall.FillStyle = 1;
    wall.X1 = 40, wall.Y1 = 120, wall.X2 = 200, wall.Y2 = 170;
    TextItems.ReDim(0, 1);
    TextItem& t = TextItems(1);
    Place(t, 3, 0);
    t.TextString = "Upstage platform", t.FontStyle = "DejaVu Sans", t.FontSize = 12;
    t.X = 60, t.Y = 140;
}

// The last argument picks the colours: 0 draws an item in its own, -1 in MoveColor. The second
// names the kind, such as 1 for the units and 5 for the text.
void DrawAll(Surface& plan) {
    RedrawItem(plan, 2, 1, 0);
    for (int i = 1; i <= 6; ++i) RedrawItem(plan, 1, i, 0);
    RedrawItem(plan, 4, 1, 0);
    RedrawItem(plan, 5, 1, 0);
}

TEST(HighlightPicture, GroupAndPickedItem) {
    EnsureApplication();
    ResetProgramState();
    BuildPlan();
    auto plan = std::make_unique<QImageSurface>(720, 380);
    plan->SetBackColor(0xFFFFFF);
    plan->Cls();
    plan->Scale(0, 0, 360, 190);
    DrawAll(*plan);
    const QImage before = plan->Image().copy();
    RedrawGroup(*plan, kGroup, -1);
    RedrawItem(*plan, 5, 1, -1);  // the text picked on its own
    SaveTestImage(plan->Image(), "HighlightPicture_GroupAndPickedItem");
    const QRgb amber = qRgb(0xFF, 0xC8, 0x00);
    // Compares the whole pixel, alpha included, so edge pixels blended with another colour do not
    // count.
    auto countOf = [](const QImage& image, QRgb colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
        return n;
    };
    EXPECT_EQ(countOf(before, amber), 0);
    EXPECT_GT(countOf(plan->Image(), amber), 500);
    // Units 5 and 6 are not in the group: still black.
    const int x6 = static_cast<int>(plan->WorldToPixelX(60 + 48 * 5 - 6));
    // The surface has two pixels to the world unit (720 over 360), so this is near pixel (588,
    // 120), six units left of unit 6 at X 300.
    const int y6 = static_cast<int>(plan->WorldToPixelY(60));
    bool black = false;
    // Seven rows are scanned so that rounding or pen placement cannot miss a thin line; one black
    // pixel is enough.
    for (int dy = -3; dy <= 3; ++dy) black |= (plan->Image().pixel(x6, y6 + dy) & 0xFFFFFF) == 0;
    EXPECT_TRUE(black);
    // Back in their colours: the picture is as it was before the highlight.
    RedrawGroup(*plan, kGroup, 0);
    // The text is not in the group, so the group call does not reach it and it has to be restored
    // by its own call.
    RedrawItem(*plan, 5, 1, 0);
    SaveTestImage(plan->Image(), "HighlightPicture_BackInTheirColours");
    EXPECT_EQ(countOf(plan->Image(), amber), 0);
}

}  // namespace
