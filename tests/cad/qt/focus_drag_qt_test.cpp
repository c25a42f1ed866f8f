// The focus tool's drag on a screen picture: the rubber line and footprint following the pointer,
// each move taking the last one away, written under build/test-images.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "cad/picking/pickstate.h"
#include "cad/previews/focus_preview.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "shell/programstate.h"
#include "testing/qt_application.h"
#include "testing/test_images.h"
#include "ui/qt/qimage_surface.h"

namespace {

constexpr uint32_t kMove = 0x00A000;  // green rubber line

class FocusDragPictureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureApplication();
        ResetProgramState();
        UnitsPerFoot = 12;
        MeasureSystem = 1;
        MoveColor = kMove;
        FixtureTypes.ReDim(0, 1);
        FixtureTypes(1).YLENI = 18;
        Gels.ReDim(0, 1);
        Gels(1).Alias = "L201";
        Gels(1).Red = 0x10, Gels(1).Green = 0x60, Gels(1).Blue = 0xC0;
        Instruments.ReDim(0, 1);
        Instrument& u = Instruments(1);
        u.Type = 1;
        u.X = 150, u.Y = 120;
        u.Trim = 20;
        u.FocusX = 330, u.FocusY = 300;
        u.BeamFocus = 26;
        u.GelNumber(1) = "L201";
        plan = std::make_unique<QImageSurface>(720, 540);
        plan->SetBackColor(0xFFFFFF);
        plan->Cls();
        plan->Scale(0, 0, 720, 540);
    }
    // Some of the plan under the beams: a stage edge and a filled set piece.
    void DrawSet() {
        plan->SetDrawMode(Surface::vbCopyPen);
        plan->SetDrawStyle(Surface::vbSolid);
        plan->Line(20, 420, 700, 420, 0x000000);
        plan->Line(380, 250, 520, 330, 0x3050A0, LineBox::BF);
        plan->Line(140, 110, 160, 130, 0x000000, LineBox::B);  // the unit
    }
    std::unique_ptr<QImageSurface> plan;
};

TEST_F(FocusDragPictureTest, TheFocusDragErasesEachPreviewAndLeavesOnlyTheLastOne) {
    DrawSet();
    const QImage before = plan->Image().copy();
    AnchorX = 150, AnchorY = 120;
    ToolStep = 3;
    const float path[][2] = {{200, 200}, {260, 260}, {330, 300}, {420, 330}, {470, 360}};
    for (const auto& p : path) DragFocus(*plan, p[0], p[1], 1);
    EXPECT_EQ(ToolStep, -1);
    const QImage dragged = plan->Image().copy();
    SaveTestImage(dragged, "BeamPicture_FocusDrag");

    // The same picture with only the last preview drawn on it.
    auto fresh = std::make_unique<QImageSurface>(720, 540);
    std::swap(plan, fresh);
    plan->SetBackColor(0xFFFFFF);
    plan->Cls();
    plan->Scale(0, 0, 720, 540);
    DrawSet();
    ToolStep = 2;
    DragFocus(*plan, 470, 360, 1);
    EXPECT_EQ(DifferentPixels(dragged, plan->Image()), 0) << "every earlier preview was erased";
    EXPECT_GT(DifferentPixels(dragged, before), 300);

    // A move that ends where the last one did takes the preview away and draws it again.
    std::swap(plan, fresh);
    ToolStep = -1;
    DragFocus(*plan, 470, 360, 1);
    EXPECT_EQ(DifferentPixels(plan->Image(), dragged), 0);
}

}  // namespace
