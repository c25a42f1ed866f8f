// An instrument's beam: the height it comes from on each kind of rigging, the beam angle it
// takes, the side views and the XOR beam's pen.
#include "render/elevation/instrumentbeam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/vberror.h"
#include "cad/picking/pickstate.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "platform/surface/recordingsurface.h"
#include "render/elevation/beamgeometry.h"
#include "render/elevation/beams.h"
#include "render/elevation/hung_unit_fixture.h"
#include "render/printtransform.h"
#include "render/redraw/drawingwindow.h"
#include "shell/programstate.h"

namespace {

// Draws the beam of one hung unit and reads the outcome from two places: the calls a recording
// picture kept, and the globals that drawing leaves behind, such as the beam's source point, half
// angle, pen colours and footprint extents. Those globals describe the last beam drawn, so a check
// has to follow its own draw call. Source heights are worked back from the footprint's width. The
// printing tests also set the shared PrintDC, which turns ShowInstrumentBeam from the screen's
// colours to the page's, and set it back to null when done.
constexpr double kBeamPi = 3.14159265358979;

// Each test starts from the inherited unit: hung on nothing, 120 in up (10 ft), aimed straight
// down, with a spread of 30 degrees and so a half angle of 15.
class InstrumentBeamTest : public HungUnitTest {};

// The height a straight-down beam came from, read back from the width of its footprint.
double TracedHeight(double half) {
    // The footprint of a straight-down beam is a circle of radius height * tan(half). A width of
    // 64.31 at 15 degrees gives 32.15 / 0.26795 = 120. A tilted beam has no such circle, so this
    // holds only for a unit focused on its own place.
    float minX = 0, maxX = 0;
    GetBeamEllipseXRange(minX, maxX);
    return (maxX - minX) / 2 / std::tan(half * kBeamPi / 180);
}

// The position's trim is 20 ft = 240 in. A pipe takes off the hanging length (240 - 18 = 222), or
// adds it when turned over (258), and uses 12 when none is given (228). A truss takes off its
// depth too (240 - 12 - 18 = 210), but turned over only the hanging length (222). Ladder and boom
// start from the unit's own 120 instead: 120 - 18 = 102.
TEST_F(InstrumentBeamTest, TheBeamComesFromTheHeightOfWhatTheUnitHangsOn) {
    const struct {
        const char* what;
        int16_t kind;  // 0: on no position
        float hanging;
        int16_t overhang;
        float trussHeight;
        float height;
    } cases[] = {
        {"free standing: the hanging length does not count", 0, 18, 0, 0, 120},
        {"pipe", kRigPipe, 18, 0, 0, 222},
        {"pipe, turned over", kRigPipe, 18, -1, 0, 258},
        {"pipe, no hanging length given", kRigPipe, 0, 0, 0, 228},
        {"pre-rigged pipe", kRigPipePreRigged, 18, 0, 0, 222},
        {"truss: below its depth", kRigTruss, 18, 0, 12, 210},
        {"truss, turned over", kRigTruss, 18, -1, 12, 222},
        {"pre-rigged truss", kRigTrussPreRigged, 18, 0, 12, 210},
        {"ladder: the unit's own trim", kRigLadder, 18, 0, 0, 102},
        {"boom: the unit's own trim", kRigBoom, 18, 0, 0, 102},
    };
    for (const auto& c : cases) {
        // Run again for every case, so that the position, holder and overhang of the previous one
        // do not carry over.
        SetUp();
        FixtureTypes(1).YLENI = c.hanging;
        Unit().Overhang = c.overhang;
        // A free-standing unit never gets a holder number, and so keeps its own trim.
        if (c.kind != 0) HangOn(c.kind).Height = c.trussHeight;
        if (c.kind == kRigBoom) {
            LightingPositions(1).SymbolX = 100, LightingPositions(1).SymbolY = 300;
            LightingPositions(1).X = -999;  // a boom's beam leaves from its symbol point
        }
        DrawInstrumentBeam(pic, 1, 0);
        EXPECT_NEAR(TracedHeight(15), c.height, 0.05) << c.what;
        EXPECT_EQ(BeamFixtureX, 100.0f) << c.what;
        EXPECT_EQ(BeamFixtureY, 300.0f) << c.what;
    }
}

TEST_F(InstrumentBeamTest, AMetricDesignReadsTheHangingLengthInMillimetres) {
    MeasureSystem = 2;
    // A decoy: reading the inch field by mistake would give 240 - 99 = 141 instead of 222.
    FixtureTypes(1).YLENI = 99;
    FixtureTypes(1).YLENM = 457.2f;  // 18 in
    HangOn(kRigPipe);
    DrawInstrumentBeam(pic, 1, 0);
    EXPECT_NEAR(TracedHeight(15), 222, 0.05);
}

TEST_F(InstrumentBeamTest, ARolledPipeRaisesTheUnitByItsPlaceAcrossThePipe) {
    // Pipe centre (100, 300), 20 ft long, not turned; the unit 10 to the right of its centre:
    // 240 - 18 + (100 - 110) + 120 = 332, and the beam leaves from the pipe's centre.
    LightingPosition& pipe = HangOn(kRigPipe);
    pipe.Roll = 1;
    // The length is in feet; half of it, 120 in, is the last term of the sum above.
    pipe.Length = 20;
    Unit().X = 110;
    DrawInstrumentBeam(pic, 1, 0);
    EXPECT_NEAR(TracedHeight(15), 332, 0.05);
    EXPECT_EQ(BeamFixtureX, 100.0f);
    // Turned a quarter, the unit's offset runs along plan y and no longer raises it.
    pipe.Orientation = 90;
    DrawInstrumentBeam(pic, 1, 0);
    // The sum is the same without the -10 of the unit's offset: 240 - 18 + 120 = 342.
    EXPECT_NEAR(TracedHeight(15), 342, 0.05);
}

TEST_F(InstrumentBeamTest, AnUnchosenAngleIsTakenFromTheFixtureTypeAndNotWritten) {
    const struct {
        const char* what;
        int16_t beamFocus;
        float fMin, fMax, bMin, bMax;
        int16_t chosen;
    } cases[] = {
        {"the unit's own angle", 50, 10, 36, 5, 19, 50},
        {"field angle, larger end", 0, 10, 36, 5, 19, 36},
        {"field angle, smaller end when the larger is 0", 0, 20, 0, 5, 19, 20},
        {"beam angle when there is no field angle", 0, 0, 0, 5, 12.5f, 12},  // half to even
        {"smaller beam angle end", 0, 0, 0, 13.5f, 0, 14},
        {"nothing given", 0, 0, 0, 0, 0, 30},
    };
    for (const auto& c : cases) {
        FixtureType& t = FixtureTypes(1);
        t.AngleFMin = c.fMin, t.AngleFMax = c.fMax, t.AngleBMin = c.bMin, t.AngleBMax = c.bMax;
        Unit().BeamFocus = c.beamFocus;
        DrawInstrumentBeam(pic, 1, 0);
        // Drawing leaves the design as it was: the unit keeps its own (unchosen) angle.
        EXPECT_EQ(Unit().BeamFocus, c.beamFocus) << c.what;
        EXPECT_EQ(ChooseBeamAngle(1), c.chosen) << c.what;
        EXPECT_FLOAT_EQ(BeamHalfAngle, c.chosen / 2.0f) << c.what;
        // The height comes out as 120 only if the footprint was traced with the same half angle
        // that is used here to read it back.
        EXPECT_NEAR(TracedHeight(c.chosen / 2.0), 120, 0.05) << c.what;
    }
}

TEST_F(InstrumentBeamTest, TheFrontViewShowsPlanXAndTheCrossSectionPlanY) {
    Unit().Trim = 20;  // 240, free standing
    Unit().FocusX = 160, Unit().FocusY = 340;
    RecordingSurface front, section;
    // The same call serves both views; which of the window's pictures it is handed decides whether
    // plan x or plan y is shown.
    DrawingWindow().FrontPicture = &front;
    DrawingWindow().XSecPicture = &section;
    const struct {
        RecordingSurface* picture;
        float focusU, unitU;
    } views[] = {{&front, 160, 100}, {&section, 340, 300}};
    for (const auto& v : views) {
        DrawInstrumentBeam(*v.picture, 1, -1);
        std::vector<SurfaceRecord> axis, edges;
        // Pen style tells the parts apart: the axis to the focus point is dotted, the edges are
        // solid.
        for (const SurfaceRecord& l : Lines(*v.picture))
            (l.state.drawStyle == Surface::vbDot ? axis : edges).push_back(l);
        ASSERT_EQ(axis.size(), 1u);
        // Elevations negate both coordinates, so plan x = 160 is drawn at -160 and a height of 240
        // at -240, with the floor at 0.
        EXPECT_EQ(axis[0].x1, -v.focusU);
        EXPECT_EQ(axis[0].y1, 0.0f);
        EXPECT_EQ(axis[0].x2, -v.unitU);
        EXPECT_EQ(axis[0].y2, -240.0f);
        ASSERT_EQ(edges.size(), 2u) << "a beam aimed down meets the floor, not the ceiling";
        for (const SurfaceRecord& e : edges) {
            EXPECT_EQ(e.y1, 0.0f);
            EXPECT_EQ(e.x2, -v.unitU);
            EXPECT_EQ(e.y2, -240.0f);
        }
        // The dotted style must not leak into whatever is drawn next.
        EXPECT_EQ(v.picture->DrawStyle(), Surface::vbSolid);
    }
}

TEST_F(InstrumentBeamTest, ABeamAimedStraightUpMeetsOnlyTheCeiling) {
    Unit().Trim = 20;
    Unit().FocusZ = 40;  // straight above the unit
    DrawInstrumentBeam(pic, 1, -1);
    std::vector<SurfaceRecord> edges;
    for (const SurfaceRecord& l : Lines(pic))
        if (l.state.drawStyle == Surface::vbSolid) edges.push_back(l);
    ASSERT_EQ(edges.size(), 2u);
    // The ceiling lies at 1000 and the unit at 240, so the beam widens over 760 in to a radius of
    // about 203.6.
    const double spread = (1000 - 240) * std::tan(15 * kBeamPi / 180);
    std::vector<double> ends;
    for (const SurfaceRecord& e : edges) {
        EXPECT_EQ(e.y1, -1000.0f);
        ends.push_back(e.x1);
    }
    // Sorted because the order in which the two edges are drawn does not matter here.
    std::sort(ends.begin(), ends.end());
    // The elevation measures its rays every 8 degrees: the extents lie within r (1 - cos 4).
    const double sampling = spread * (1 - std::cos(4 * kBeamPi / 180));
    EXPECT_NEAR(ends[0], -300 - spread, sampling);
    EXPECT_NEAR(ends[1], -300 + spread, sampling);
}

// An XOR pen shows pen ^ background, so the pen has to be background ^ gel for the gel's colour to
// appear. Over white, R02 (0x96C8FA, stored blue, green, red) needs the pen 0x693705. A pure white
// gel stays white here, unlike in ShowInstrumentBeam on the screen.
TEST_F(InstrumentBeamTest, TheXorBeamShowsTheGelOverTheBackColour) {
    Gels.ReDim(0, 2);
    Gels(1).Alias = "R02";
    Gels(1).Red = 250, Gels(1).Green = 200, Gels(1).Blue = 150;
    Gels(2).Alias = "R00";
    Gels(2).Red = 255, Gels(2).Green = 255, Gels(2).Blue = 255;
    pic.SetBackColor(0x00FFFFFF);
    Unit().FocusX = 160, Unit().FocusY = 340;
    const struct {
        const char* slot;
        uint32_t colour;
    } cases[] = {{"R02", 0x96C8FA}, {"R00", 0xFFFFFF}, {"0", 0}, {"", 0}, {"L999", 0}};
    for (const auto& c : cases) {
        pic.ClearRecords();
        Unit().GelNumber(1) = c.slot;
        DrawInstrumentBeamXor(pic, 1, 240, Surface::vbDash);
        EXPECT_EQ(XorBeamColor, c.colour) << c.slot;
        const auto lines = Lines(pic);
        // 25 rays are joined by 24 lines, and the focus line makes 25.
        ASSERT_EQ(lines.size(), 25u) << "the focus line and a footprint of 25 rays";
        EXPECT_EQ(lines[0].x1, 100.0f);
        EXPECT_EQ(lines[0].y1, 300.0f);
        EXPECT_EQ(lines[0].x2, 160.0f);
        EXPECT_EQ(lines[0].y2, 340.0f);
        for (const SurfaceRecord& l : lines) {
            EXPECT_EQ(l.state.foreColor, 0xFFFFFFu ^ c.colour) << c.slot;
            EXPECT_EQ(l.state.drawMode, Surface::vbXorPen);
            EXPECT_EQ(l.state.drawStyle, Surface::vbDash);
            EXPECT_EQ(l.state.drawWidth, 1);
        }
    }
}

TEST_F(InstrumentBeamTest, TheXorBeamAndThePlanBeamShareTheUnitsAngle) {
    // A unit whose spread is not chosen yet: both beams take its type's field angle.
    Unit().BeamFocus = 0;
    FixtureTypes(1).AngleFMax = 36;
    Unit().FocusX = 160, Unit().FocusY = 340;
    DrawInstrumentBeamXor(pic, 1, 240, Surface::vbSolid);
    EXPECT_FLOAT_EQ(BeamHalfAngle, 18);
    DrawInstrumentBeam(pic, 1, 0);
    EXPECT_FLOAT_EQ(BeamHalfAngle, 18);
    EXPECT_EQ(Unit().BeamFocus, 0);
}

TEST_F(InstrumentBeamTest, ErasingAPlanBeamDrawsItInThePicturesBackColour) {
    Unit().FocusX = 160, Unit().FocusY = 340;
    pic.SetBackColor(0x303030);
    // A last argument of 0 erases: the lines are drawn again in the back colour, where -1 would
    // use the beam's own.
    ShowInstrumentBeam(pic, 1, 0);
    const auto lines = Lines(pic);
    ASSERT_FALSE(lines.empty());
    for (const SurfaceRecord& l : lines) EXPECT_EQ(l.state.foreColor, 0x303030u);
}

// On the printer's page the footprint is the screen's footprint, its lines drawn with the
// page's own line in world inches, unrounded, in the beam's colour (black in a black printout).
TEST_F(InstrumentBeamTest, APrintedFootprintIsTheScreensUnrounded) {
    Gels.ReDim(0, 1);
    Gels(1).Alias = "R02";
    Gels(1).Red = 250, Gels(1).Green = 200, Gels(1).Blue = 150;
    Unit().GelNumber(1) = "R02";
    Unit().FocusX = 160, Unit().FocusY = 340;
    ShowInstrumentBeam(pic, 1, -1);
    // The screen's lines are taken before PrintDC is set, as the reference for both printouts.
    const auto screen = Lines(pic);
    ASSERT_GT(screen.size(), 100u) << "the focus line and the footprint's lines";

    CurrentDrawing = 1;
    DrawingSheets(1).PageScale = 0.25f;  // 12.5 dots to the world inch at 600 dots per inch
    // A quarter inch to the foot at 600 dots per inch is 0.25 * 600 / 12 = 12.5 dots to the world
    // inch.
    PrintDotsPerInchX = PrintDotsPerInchY = 600;
    PrintOffsetX = PrintOffsetY = 0;
    PrintLineWidths = PrintLineWidthsFor(600);
    RecordingSurface page(6400, 4900, RecordingSurface::DefaultFonts(), 2.4f, 2.4f);
    PrintTransform().PrintDC = &page.hDC();
    for (const auto& [inColour, colour] : {std::pair{int16_t{-1}, 0x96C8FAu}, {0, 0u}}) {
        SCOPED_TRACE(inColour);
        PrintInColor = inColour;
        page.ClearRecords();
        ShowInstrumentBeam(page, 1, -1);
        const auto printed = Lines(page);
        ASSERT_EQ(printed.size(), screen.size()) << "the focus line and the footprint";
        bool fractional = false;
        // Starts at 1 because record 0 is the focus line; only the footprint is compared end by
        // end.
        for (size_t i = 1; i < printed.size(); ++i) {
            const SurfaceRecord& d = printed[i];
            const SurfaceRecord& w = screen[i];
            EXPECT_FLOAT_EQ(d.x1, w.x1);
            EXPECT_FLOAT_EQ(d.y1, w.y1);
            EXPECT_FLOAT_EQ(d.x2, w.x2);
            EXPECT_FLOAT_EQ(d.y2, w.y2);
            EXPECT_EQ(d.colour, colour);
            EXPECT_EQ(d.state.drawWidth, 1);
            // At least one end has to fall between whole dots, or equal coordinates would not show
            // that rounding is left out.
            fractional = fractional || 12.5f * d.x1 != std::round(12.5f * d.x1);
        }
        EXPECT_TRUE(fractional) << "ends between whole dots stay where they are";
        EXPECT_EQ(PrintLineColor, colour);
    }
    // PrintDC is shared and points into the local page, so it is cleared before the page goes out
    // of scope.
    PrintTransform().PrintDC = nullptr;
}

// The beam's colour on the screen and on paper: the first gel's colour; a pure white gel shows
// black on the screen and prints white; no gel, "0" or an unknown gel black; monochrome black.
TEST_F(InstrumentBeamTest, AWhiteGelShowsBlackOnTheScreenAndPrintsWhite) {
    Gels.ReDim(0, 2);
    Gels(1).Alias = "R02";
    Gels(1).Red = 250, Gels(1).Green = 200, Gels(1).Blue = 150;
    Gels(2).Alias = "R00";
    Gels(2).Red = 255, Gels(2).Green = 255, Gels(2).Blue = 255;
    Unit().FocusX = 160, Unit().FocusY = 340;
    CurrentDrawing = 1;
    DrawingSheets(1).PageScale = 0.25f;
    PrintDotsPerInchX = PrintDotsPerInchY = 600;
    PrintLineWidths = PrintLineWidthsFor(600);
    RecordingSurface page(6400, 4900, RecordingSurface::DefaultFonts(), 2.4f, 2.4f);
    const struct {
        const char* gel;
        uint32_t screen, paper, monochrome;
    } cases[] = {{"R02", 0x96C8FA, 0x96C8FA, 0},
                 {"R00", 0, 0xFFFFFF, 0},
                 {"0", 0, 0, 0},
                 {"", 0, 0, 0},
                 {"L999", 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gel);
        Unit().GelNumber(1) = c.gel;
        pic.ClearRecords();
        // The previous case ended with PrintDC set to the page, and the screen's colours apply
        // only while it is null.
        PrintTransform().PrintDC = nullptr;
        ShowInstrumentBeam(pic, 1, -1);
        ASSERT_FALSE(Lines(pic).empty());
        EXPECT_EQ(Lines(pic)[0].colour, c.screen) << "the focus line on the screen";
        PrintTransform().PrintDC = &page.hDC();
        // PrintInColor is -1 for a colour printout and 0 for a black one, where even the white gel
        // turns black.
        for (const auto& [inColour, colour] :
             {std::pair{int16_t{-1}, c.paper}, std::pair{int16_t{0}, c.monochrome}}) {
            PrintInColor = inColour;
            page.ClearRecords();
            ShowInstrumentBeam(page, 1, -1);
            const auto printed = Lines(page);
            ASSERT_GT(printed.size(), 1u);
            for (const SurfaceRecord& l : printed) EXPECT_EQ(l.colour, colour) << inColour;
            EXPECT_EQ(PrintLineColor, colour);
        }
    }
    PrintTransform().PrintDC = nullptr;
}

// The beam's gel is the first row, deleted ones included, whose code is the unit's first slot
// exactly; an empty or never filled gel table gives a black beam, drawn on the plan, painted in
// elevation and printed alike.
TEST_F(InstrumentBeamTest, TheBeamsGelCodeMatchesExactlyAndAnEmptyTableGivesBlack) {
    enum Table { kOneGel, kDeletedFirst, kOnlyRowZero, kNeverFilled };
    const struct {
        const char* what;
        Table table;
        const char* gel;
        uint32_t colour;
    } cases[] = {
        {"exact", kOneGel, "R02", 0x96C8FA},
        {"a trailing blank", kOneGel, "R02 ", 0},
        {"a leading blank", kOneGel, " R02", 0},
        {"another case", kOneGel, "r02", 0},
        {"the first of two, deleted", kDeletedFirst, "R02", 0x0000C0},
        {"a table of row 0 alone", kOnlyRowZero, "R02", 0},
        {"a table never filled", kNeverFilled, "R02", 0},
    };
    Unit().FocusX = 160, Unit().FocusY = 340;
    CurrentDrawing = 1;
    DrawingSheets(1).PageScale = 0.25f;
    PrintDotsPerInchX = PrintDotsPerInchY = 600;
    PrintLineWidths = PrintLineWidthsFor(600);
    PrintInColor = -1;
    RecordingSurface page(6400, 4900, RecordingSurface::DefaultFonts(), 2.4f, 2.4f);
    RecordingSurface side(400, 300);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Erasing first gives the never-filled case a table without any rows, and keeps codes and
        // flags of the previous case out of the others.
        Gels.Erase();
        if (c.table != kNeverFilled) Gels.ReDim(0, c.table == kOnlyRowZero ? 0 : 2);
        // Row 0 carries the matching code but must not be found: the search takes in real rows
        // only, from 1 on.
        if (c.table == kOnlyRowZero) Gels(0).Alias = "R02";
        if (c.table == kOneGel || c.table == kDeletedFirst) {
            Gels(1).Alias = "R02";
            Gels(1).Red = 250, Gels(1).Green = 200, Gels(1).Blue = 150;
        }
        if (c.table == kDeletedFirst) {
            // The flag marks row 1 as deleted. Its red (0x0000C0) and the green of row 2
            // (0x00C000) show which row was taken: the first match wins, deleted or not.
            Gels(1).Flag = -1;
            Gels(1).Red = 0xC0, Gels(1).Green = 0, Gels(1).Blue = 0;
            Gels(2).Alias = "R02";
            Gels(2).Red = 0, Gels(2).Green = 0xC0, Gels(2).Blue = 0;
        }
        Unit().GelNumber(1) = c.gel;
        EXPECT_EQ(BeamColour(1), c.colour);
        pic.ClearRecords();
        PrintTransform().PrintDC = nullptr;
        ShowInstrumentBeam(pic, 1, -1);
        ASSERT_FALSE(Lines(pic).empty()) << "the beam is drawn";
        EXPECT_EQ(Lines(pic)[0].colour, c.colour) << "the focus line";
        side.ClearRecords();
        PaintInstrumentBeam(side, 1);
        // The elevation is checked by the pen colour left on the picture after painting, not by
        // its recorded lines.
        EXPECT_EQ(side.ForeColor(), c.colour) << "the elevation's pen";
        PrintTransform().PrintDC = &page.hDC();
        page.ClearRecords();
        ShowInstrumentBeam(page, 1, -1);
        ASSERT_FALSE(Lines(page).empty()) << "the beam is printed";
        EXPECT_EQ(Lines(page)[0].colour, c.colour) << "on paper";
        // Cleared within the loop, so that the next case's lookup and screen drawing start without
        // a page.
        PrintTransform().PrintDC = nullptr;
    }
}

}  // namespace
