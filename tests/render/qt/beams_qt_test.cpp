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
#include "render/qt/beam_picture_fixture.h"
#include "shell/programstate.h"
#include "testing/qt_application.h"
#include "testing/test_images.h"
#include "ui/qt/qimage_surface.h"

namespace {

constexpr uint32_t kGel = 0xC06010;  // a steel blue gel

class BeamPictureTest : public BeamPictureFixture {};

TEST_F(BeamPictureTest, ThePlanBeamIsItsGelColouredFootprintAndWhiteTakesItAway) {
    // A deep copy, so drawing on the plan afterwards cannot alter the reference picture.
    const QImage blank = plan->Image().copy();
    ShowInstrumentBeam(*plan, 1, -1);
    const QImage shown = plan->Image().copy();
    SaveTestImage(shown, "BeamPicture_PlanBeam");
    // QImage pixels read as 0xRRGGBB once the mask drops alpha, so the gel's red 0x10, green 0x60
    // and blue 0xC0 are counted as 0x1060C0.
    int gel = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) gel += (shown.pixel(x, y) & 0xFFFFFF) == 0x1060C0;
    EXPECT_GT(gel, 600) << "a focus line and a footprint some 150 across";
    // Midpoint of the unit at (150, 120) and its focus at (330, 300).
    EXPECT_EQ(shown.pixel(240, 210) & 0xFFFFFF, 0x1060C0u) << "half way along the focus line";
    EXPECT_EQ(shown.pixel(20, 520) & 0xFFFFFF, 0xFFFFFFu);
    // The set is not drawn in this test, because the comparison expects a plain white plan under
    // the beam.
    ShowInstrumentBeam(*plan, 1, 0);
    EXPECT_EQ(DifferentPixels(plan->Image(), blank), 0) << "erased on a white plan";
}

TEST_F(BeamPictureTest, TheXorBeamDrawnTwiceLeavesThePictureAsItWas) {
    // Drawn before the snapshot, so the comparisons also cover beam pixels that cross the set's
    // colours.
    DrawSet();
    const QImage before = plan->Image().copy();
    DrawInstrumentBeamXor(*plan, 1, 222, Surface::vbSolid);
    const QImage once = plan->Image().copy();
    SaveTestImage(once, "BeamPicture_XorBeam");
    EXPECT_GT(DifferentPixels(once, before), 300);
    // Over the white plan the beam shows in its gel colour.
    int gel = 0;
    // Only pixels that were white before are counted, as XOR over the set gives other colours.
    for (int y = 0; y < once.height(); ++y)
        for (int x = 0; x < once.width(); ++x)
            gel += (before.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF &&
                   (once.pixel(x, y) & 0xFFFFFF) == 0x1060C0;
    EXPECT_GT(gel, 300);
    // The arguments must equal those of the first call: XOR with the same value twice restores a
    // pixel, and any difference in the figure would leave traces.
    DrawInstrumentBeamXor(*plan, 1, 222, Surface::vbSolid);
    EXPECT_EQ(DifferentPixels(plan->Image(), before), 0);
}

}  // namespace
