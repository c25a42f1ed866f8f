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
#include "render/qt/beam_picture_fixture.h"
#include "shell/programstate.h"
#include "testing/qt_application.h"
#include "testing/test_images.h"
#include "ui/qt/qimage_surface.h"

namespace {

class FocusDragPictureTest : public BeamPictureFixture {};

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
