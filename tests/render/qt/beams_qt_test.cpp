// Beams on a screen picture: the plan beam of a unit and its XOR beam drawn and taken away,
// written under build/test-images.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "cad/picking/pickstate.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "render/elevation/beams.h"
#include "render/elevation/instrumentbeam.h"
#include "shell/programstate.h"
#include "testing/qt_application.h"
#include "testing/test_images.h"
#include "ui/qt/qimage_surface.h"

namespace {

constexpr uint32_t kMove = 0x00A000;  // green rubber line
constexpr uint32_t kGel = 0xC06010;   // a steel blue gel

class BeamPictureTest : public ::testing::Test {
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

TEST_F(BeamPictureTest, ThePlanBeamIsItsGelColouredFootprintAndWhiteTakesItAway) {
    const QImage blank = plan->Image().copy();
    ShowInstrumentBeam(*plan, 1, -1);
    const QImage shown = plan->Image().copy();
    SaveTestImage(shown, "BeamPicture_PlanBeam");
    int gel = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) gel += (shown.pixel(x, y) & 0xFFFFFF) == 0x1060C0;
    EXPECT_GT(gel, 600) << "a focus line and a footprint some 150 across";
    EXPECT_EQ(shown.pixel(240, 210) & 0xFFFFFF, 0x1060C0u) << "half way along the focus line";
    EXPECT_EQ(shown.pixel(20, 520) & 0xFFFFFF, 0xFFFFFFu);
    ShowInstrumentBeam(*plan, 1, 0);
    EXPECT_EQ(DifferentPixels(plan->Image(), blank), 0) << "erased on a white plan";
}

TEST_F(BeamPictureTest, TheXorBeamDrawnTwiceLeavesThePictureAsItWas) {
    DrawSet();
    const QImage before = plan->Image().copy();
    DrawInstrumentBeamXor(*plan, 1, 222, Surface::vbSolid);
    const QImage once = plan->Image().copy();
    SaveTestImage(once, "BeamPicture_XorBeam");
    EXPECT_GT(DifferentPixels(once, before), 300);
    // Over the white plan the beam shows in its gel colour.
    int gel = 0;
    for (int y = 0; y < once.height(); ++y)
        for (int x = 0; x < once.width(); ++x)
            gel += (before.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF &&
                   (once.pixel(x, y) & 0xFFFFFF) == 0x1060C0;
    EXPECT_GT(gel, 300);
    DrawInstrumentBeamXor(*plan, 1, 222, Surface::vbSolid);
    EXPECT_EQ(DifferentPixels(plan->Image(), before), 0);
}

}  // namespace
