// The instrument, rigging, distro, cable and gel tools run click by click on a screen picture
// of a small plan: a pipe with three units in their gel colours, a ladder and a boom dragged
// into place, a distro cabled to a unit, and one unit given another gel. The picture is written
// under build/test-images.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <string>

#include "cad/engine/enginestate.h"
#include "cad/menus/editmenu.h"
#include "cad/picking/pickstate.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/unit_tools.h"
#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "render/redrawhooks.h"
#include "shell/programstate.h"
#include "testing/plan_fixture.h"
#include "testing/qt_application.h"
#include "testing/test_images.h"
#include "ui/qt/qimage_surface.h"

namespace {

constexpr uint32_t kR02 = 0x3030E0;   // red in the low byte
constexpr uint32_t kL201 = 0xE06020;  // blue

void BuildUnitDesign() {
    UnitsPerFoot = 12;
    CurrentDrawing = 1;
    CurrentLayer = 1;
    MoveColor = 0x00C8FF;
    FONTPIPE = "DejaVu Sans";
    FONTPIPESIZE = 8;
    DrawingSheets(1).ZoomLevel = 5;
    DrawingSheets(1).ZoomScale = 1;
    DrawingSheets(1).PageScale = 0.5f;
    Layers(1).Color = 0x404040, Layers(1).Display = -1;
    SymbolDefinition& s = BoxUnitSymbol(2, 0);
    for (int k = 1; k <= 10; ++k) s.Texts(k).Flag = -1, s.Texts(k).FontSize = 8;
    FixtureTypes.ReDim(0, 1);
    FixtureTypes(1).Model = "Leko";
    FixtureTypes(1).Type = "Ellipsoidal";
    FixtureTypes(1).GraphIndex1 = 1;
    CurrentFixtureType = 1;
    Gels.ReDim(0, 2);
    Gels(1).Alias = "R02", Gels(1).Red = 0xE0, Gels(1).Green = 0x30, Gels(1).Blue = 0x30;
    Gels(2).Alias = "L201", Gels(2).Red = 0x20, Gels(2).Green = 0x60, Gels(2).Blue = 0xE0;
    ShowInstrumentsColored = -1;
    PlotTables().PositionTypes(kRigPipe).Length = 10,
    PlotTables().PositionTypes(kRigPipe).NextName = "1st Electric";
    PlotTables().PositionTypes(kRigPipe).Thickness = 2;
    PlotTables().PositionTypes(kRigLadder).Length = 2,
    PlotTables().PositionTypes(kRigLadder).Number = 4;
    PlotTables().PositionTypes(kRigLadder).Spaceing = 12,
    PlotTables().PositionTypes(kRigLadder).Thickness = 1;
    PlotTables().PositionTypes(kRigLadder).NextName = "Ladder";
    PlotTables().PositionTypes(kRigBoom).Height = 3,
    PlotTables().PositionTypes(kRigBoom).Length = 2;
    PlotTables().PositionTypes(kRigBoom).Number = 2,
    PlotTables().PositionTypes(kRigBoom).SideArm = 3;
    PlotTables().PositionTypes(kRigBoom).Spaceing = 12,
    PlotTables().PositionTypes(kRigBoom).Thickness = 1;
    PlotTables().PositionTypes(kRigBoom).NextName = "Boom";
    DistroTypes.ReDim(0, 1);
    DistroTypes(1).Type = "Rack", DistroTypes(1).Graphic = "Unit";
    CurrentDistroType = 1;
    CurrentDistroLabel = "D1";
    CableLibTypes.ReDim(0, 1);
    CableLibTypes(1).Name = "Feeder", CableLibTypes(1).Length = 50;
    CurrentCableType = 1;
}

int Count(const QImage& image, uint32_t colour) {
    const QRgb want = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == want;
    return n;
}

// What pointer tracking leaves on the screen between two clicks: the dotted band in MoveColor.
void DrawBandTo(Surface& plan, float x, float y) {
    plan.SetDrawWidth(1);
    plan.SetDrawStyle(Surface::vbDot);
    plan.SetForeColor(MoveColor);
    plan.SetDrawMode(Surface::vbXorPen);
    plan.Line(AnchorX, AnchorY, x, y);
    LastPointX = x, LastPointY = y;
    ToolStep = -1;
}

TEST(UnitToolsQtTest, APlanBuiltClickByClick) {
    EnsureApplication();
    ResetProgramState();
    BuildUnitDesign();
    auto plan = std::make_unique<QImageSurface>(480, 320);
    plan->SetBackColor(0xFFFFFF);
    plan->Cls();
    plan->Scale(0, 0, 240, 160);
    plan->SetFontName("DejaVu Sans");
    Surface* previous = SetPlanPicture(plan.get());

    DrawTool = kDrawPosition;
    CurrentPositionType = kRigPipe;
    PositionToolFirstClick(0, 120, 30);
    DrawTool = kDrawInstrument;
    CurrentGel = "R02";
    for (const float x : {90.0f, 120.0f, 150.0f}) InstrumentToolClick(0, x, 31);
    ASSERT_EQ(Instruments.UBound(), 3);
    EXPECT_EQ(Instruments(3).HolderNumber, 1);

    // A ladder dragged up the sheet and a boom dragged to the right, each with its band.
    DrawTool = kDrawPosition;
    CurrentPositionType = kRigLadder;
    PositionToolFirstClick(0, 30, 140);
    DrawBandTo(*plan, 30, 95);
    const uint32_t band = 0xFFFFFF ^ MoveColor;
    EXPECT_GT(Count(plan->Image(), band), 10);
    PositionToolLaterClick(0, 30, 95);
    EXPECT_EQ(Count(plan->Image(), band), 0) << "the band stayed on the screen";
    CurrentPositionType = kRigBoom;
    PositionToolFirstClick(0, 150, 145);
    DrawBandTo(*plan, 180, 145);
    PositionToolLaterClick(0, 180, 145);
    EXPECT_EQ(Count(plan->Image(), band), 0) << "the band stayed on the screen";
    EXPECT_EQ(LightingPositions(2).Orientation, 0);
    EXPECT_EQ(LightingPositions(3).Orientation, 90);

    // A distro below the pipe, cabled to the middle unit.
    DistroToolClick(0, 120, 110);
    DrawTool = kDrawCable;
    CableToolFirstClick(0, 120, 31);
    ASSERT_EQ(ToolStep, 2);
    CableToolLaterClick(0, 80, 70);
    CableToolLaterClick(0, 120, 110);
    EXPECT_EQ(ToolStep, 0);
    EXPECT_EQ(Instruments(2).CircuitNumber(1), "D1");

    // The third unit takes another gel.
    EditingEngine().AssignGel = "L201";
    AssignGelClick(150, 31);
    EXPECT_EQ(Instruments(3).GelNumber(1), "L201");

    const QImage shown = plan->Image().copy();
    SaveTestImage(shown, "unit_tools_plan");
    EXPECT_GT(Count(shown, kR02), 20) << "units in their gel colour";
    EXPECT_GT(Count(shown, kL201), 20) << "the unit given L201";
    EXPECT_GT(Count(shown, 0x404040), 100) << "positions, distro and cable in the layer colour";
    SetPlanPicture(previous);
}

}  // namespace
