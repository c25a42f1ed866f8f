// A picture of the placing and group tools at work on a real plan picture: a pipe hung with ten
// units, moved and turned a quarter as a group, then copied beside itself. The units are drawn
// in their gel colour; the picture is written for the eye to check.
#include <gtest/gtest.h>

#include <QImage>

#include "cad/placing/place_instrument.h"
#include "cad/placing/place_position.h"
#include "cad/placing/placementstate.h"
#include "cad/placing_testing.h"
#include "cad/transforms/group_copy.h"
#include "cad/transforms/group_explode.h"
#include "cad/transforms/group_move.h"
#include "cad/transforms/group_rotate.h"
#include "model/editingstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "render/placedraw.h"
#include "render/redrawhooks.h"
#include "shell/programstate.h"
#include "testing/qt_application.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
#include "ui/qt/qimage_surface.h"

namespace {

const char* const kFont = "DejaVu Sans";

// The count of pixels in a box of the picture that are not white.
int ColouredInk(const QImage& image, int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const QRgb p = image.pixel(x, y);
            if ((p & 0xFFFFFF) != 0xFFFFFF) ++n;
        }
    return n;
}

TEST(PlacingPictureTest, PipeWithTenUnitsMovedTurnedAndCopied) {
    EnsureApplication();
    ResetProgramState();
    CurrentDrawing = 1;
    CurrentLayer = 1;
    Layers(1).Display = -1;
    UnitsPerFoot = 12;
    FONTPIPE = kFont;
    ShowInstrumentsColored = -1;
    Gels.ReDim(0, 1);
    Gels(1).Alias = "R26";
    Gels(1).Red = 220;  // a red gel
    FixtureTypes.ReDim(0, 1);
    FixtureTypes(1).Model = "S4 26";
    FixtureTypes(1).GraphIndex1 = 0;  // the built-in symbol
    CurrentFixtureType = 1;
    CurrentGel = "R26";
    for (int k = 1; k <= 10; ++k) SymbolLibrary(0).Texts(k).FontStyle = kFont;

    QImageSurface plan(900, 600);
    plan.SetBackColor(0xFFFFFF);
    plan.SetFontName(kFont);
    plan.SetScaleLeft(0);  // 1.5 pixels to the inch
    plan.SetScaleTop(0);
    plan.SetScaleWidth(600);
    plan.SetScaleHeight(400);
    plan.Cls();
    Surface* previous = SetPlanPicture(&plan);

    PlotTables().PositionTypes(kRigPipe).Length = 20;
    PlotTables().PositionTypes(kRigPipe).NextName = "1st Electric";
    PlaceLightingPosition(kRigPipe, 0, 0, 0, 0, 0);
    const int32_t pipe = CurrentLightingPosition;
    for (int k = 1; k <= 10; ++k) {
        PlaceInstrument(pipe, static_cast<float>(-110 + 20 * k), 0);
        SetPlanPen(UnitColour(CurrentInstrument));
        PlanDrawInstrument(CurrentInstrument);
    }
    LightingPositions(pipe).Group = 5;
    GroupInstrumentsWithPipes(5);
    LastGroupNumber = 5;
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        ui.AnswerMessageBox(vbYes);
        ui.AnswerMessageBox(vbYes);
        MoveSelectedGroup(5, 150, 150);
        CurrentLightingPosition = pipe;
        RotateSelection(5, 2, 150, 150, 250, 150);  // a quarter turn: the pipe runs down the page
        CopySelection(5, 0, 300, 0);
    }
    SetPlanPicture(previous);
    const QImage& image = plan.Image();
    SaveTestImage(image, "placing_pipe_moved_turned_copied");
    // The first pipe stands at x = 150 and its copy at 450 (pixels 225 and 675), both upright
    // from y = 30 to 270 (pixels 45 to 405); where the pipe lay first, along y = 0 at the top
    // left, erasing has left nothing.
    EXPECT_GT(ColouredInk(image, 195, 45, 255, 405), 400);
    EXPECT_GT(ColouredInk(image, 645, 45, 705, 405), 400);
    EXPECT_EQ(ColouredInk(image, 0, 0, 180, 30), 0);
    EXPECT_EQ(LightingPositions(2).X, 450.0f);
    EXPECT_EQ(LightingPositions(1).Orientation, 90);
}

}  // namespace
