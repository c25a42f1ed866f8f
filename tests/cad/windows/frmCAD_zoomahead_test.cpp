// The drawing window draws the next zoom steps (PageDown one level in, PageUp one level out) on
// a hidden picture while it is idle, so that a step to a level not drawn before finds the
// glyphs, measured texts and stroke shapes of that level kept: the step renders no glyph and
// meets no new stroke shape, and its picture is pixel for pixel the one a picture that keeps
// nothing draws. Input stops the work until the plan is shown again; drawing ahead asks nothing
// and changes nothing.
// The fixture first: it brings the program's headers in before Qt's.
#include <gtest/gtest.h>

#include <QImage>
#include <QKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>

#include "cad/tools/plotkeys.h"
#include "cad/windows/cad_window_fixture.h"
#include "cad/windows/unit_plot_window.h"
#include "model/plot_tables.h"
#include "model/plot_texts.h"
#include "model/zoomlevels.h"
#include "redraw_design.h"
#include "render/redraw/fullredraw.h"
#include "render/redraw/viewwindow.h"
#include "render/redrawhooks.h"
#include "render/redrawstate.h"
#include "testing/test_images.h"
#include "ui/cad/zoomstepsahead.h"
#include "ui/qt/picturebox.h"

namespace cadwindowtest {
namespace {

class CadZoomAheadTest : public UnitPlotWindowTest {
  protected:
    // The window's events handled until its idle work is done (at most ten seconds).
    static void LetIdleWorkRun(frmCAD& cad) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        do {
            QApplication::processEvents();
        } while (!cad.ZoomAhead->Done() && std::chrono::steady_clock::now() < until);
    }

    // The plan's view drawn on a picture of the same size that keeps nothing yet.
    static QImage DrawnAfresh(QImageSurface& plan) {
        QImageSurface fresh(plan.ClientWidthPixels(), plan.ClientHeightPixels());
        fresh.SetBackColor(plan.BackColor());
        fresh.SetFontName(plan.FontName());
        fresh.SetScaleWidth(plan.ScaleWidth());
        fresh.SetScaleHeight(plan.ScaleHeight());
        fresh.SetScaleLeft(plan.ScaleLeft());
        fresh.SetScaleTop(plan.ScaleTop());
        SetPlanPicture(&fresh);
        RedrawPlot(-1, 0, 0, 0);
        SetPlanPicture(&plan);
        return fresh.Image().copy();
    }

    static void PointerInTheMiddle(const Surface& plan) {
        PointerX = plan.ScaleLeft() + plan.ScaleWidth() / 2;
        PointerY = plan.ScaleTop() + plan.ScaleHeight() / 2;
    }
};

TEST_F(CadZoomAheadTest, AStepToALevelNotDrawnBeforeDrawsFromWhatWasDrawnAhead) {
    frmCAD* cad = OpenUnitPlot();
    ASSERT_NE(cad, nullptr);
    QImageSurface& plan = cad->PlotPicture->surface();
    ASSERT_GT(plan.ClientWidthPixels(), 200);
    struct Case {
        int menuLevel;  // View > Zoom level shown first
        int key;        // the step: a key, or 0 for View > Zoom's item of the level
        int16_t level;  // the level it goes to
        const char* name;
    };
    // The last: from 1%, where the instruments' labels are left out, to 10%, where they show.
    for (const Case& c : {Case{5, Qt::Key_PageDown, 6, "cad_zoomahead_100_in"},
                          Case{9, Qt::Key_PageUp, 8, "cad_zoomahead_300_out"},
                          Case{10, Qt::Key_PageDown, 11, "cad_zoomahead_400_in"},
                          Case{0, 0, 1, "cad_zoomahead_menu_1_in"}}) {
        SCOPED_TRACE(c.name);
        cad->Item("mnuViewZoomLevel", c.menuLevel)->trigger();
        CenterViewAndRedraw(0, 40);  // on the middle of the plot
        PointerInTheMiddle(plan);
        LetIdleWorkRun(*cad);
        ASSERT_TRUE(cad->ZoomAhead->Done());
        const size_t glyphs = plan.GlyphPicturesKept();
        const size_t shapes = plan.StrokeShapesKept();
        ASSERT_GT(glyphs, 0u);
        if (c.key != 0)
            QTest::keyClick(cad->PlotPicture, static_cast<Qt::Key>(c.key));
        else
            cad->Item("mnuViewZoomLevel", c.level)->trigger();
        ASSERT_EQ(DrawingSheets(CurrentDrawing).ZoomLevel, c.level);
        // No glyph of a turned label rendered, no stroke shape met for the first time.
        EXPECT_EQ(plan.GlyphPicturesKept(), glyphs);
        EXPECT_EQ(plan.StrokeShapesKept(), shapes);
        const QImage stepped = plan.Image().copy();
        const QImage fresh = DrawnAfresh(plan);
        SaveTestImage(stepped, std::string(c.name) + "_step");
        SaveTestImage(fresh, std::string(c.name) + "_fresh");
        EXPECT_EQ(DifferentColours(stepped, fresh), 0);
    }
}

TEST_F(CadZoomAheadTest, TheWheelZoomsAboutThePointerWhereItRestedFromWhatWasDrawnAhead) {
    frmCAD* cad = OpenUnitPlot();
    ASSERT_NE(cad, nullptr);
    QImageSurface& plan = cad->PlotPicture->surface();
    cad->Item("mnuViewZoomLevel", 9)->trigger();
    CenterViewAndRedraw(0, 40);
    LetIdleWorkRun(*cad);
    struct Case {
        QPoint at;      // where the pointer comes to rest
        int rotation;   // of the wheel: away from the user zooms out
        int16_t level;  // the level the step goes to
        const char* name;
    };
    const int w = plan.ClientWidthPixels(), h = plan.ClientHeightPixels();
    for (const Case& c : {Case{QPoint(w / 3, h / 4), -120, 8, "cad_zoomahead_wheel_out"},
                          Case{QPoint(w * 3 / 4, h * 2 / 3), 120, 9, "cad_zoomahead_wheel_in"}}) {
        SCOPED_TRACE(c.name);
        // The pointer moves there and rests: the steps about it are drawn ahead.
        QTest::mouseMove(cad->PlotPicture, c.at);
        ASSERT_NEAR(PointerX, plan.PixelToWorldX(c.at.x()), std::fabs(plan.ScaleWidth()) / 100);
        LetIdleWorkRun(*cad);
        ASSERT_TRUE(cad->ZoomAhead->Done());
        const size_t glyphs = plan.GlyphPicturesKept();
        const size_t shapes = plan.StrokeShapesKept();
        const QPointF at(c.at);
        QWheelEvent wheel(at, cad->PlotPicture->mapToGlobal(at), QPoint(), QPoint(0, c.rotation),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(cad->PlotPicture, &wheel);
        ASSERT_EQ(DrawingSheets(CurrentDrawing).ZoomLevel, c.level);
        EXPECT_EQ(plan.GlyphPicturesKept(), glyphs);
        EXPECT_EQ(plan.StrokeShapesKept(), shapes);
        const QImage stepped = plan.Image().copy();
        const QImage fresh = DrawnAfresh(plan);
        SaveTestImage(stepped, std::string(c.name) + "_step");
        EXPECT_EQ(DifferentColours(stepped, fresh), 0);
    }
}

TEST_F(CadZoomAheadTest, InputStopsTheWorkAheadUntilThePlanIsShownAgain) {
    frmCAD* cad = OpenUnitPlot();
    ASSERT_NE(cad, nullptr);
    QImageSurface& plan = cad->PlotPicture->surface();
    cad->Item("mnuViewZoomLevel", 5)->trigger();
    PointerInTheMiddle(plan);
    LetIdleWorkRun(*cad);
    ASSERT_TRUE(cad->ZoomAhead->Done());
    // A step: its redraw shows the plan, and the work for the next steps begins.
    QTest::keyClick(cad->PlotPicture, Qt::Key_PageDown);
    const auto passUntilABandIsDrawn = [&] {
        const int64_t start = cad->ZoomAhead->BandsDrawn();
        for (int i = 0; i < 50 && cad->ZoomAhead->BandsDrawn() == start; ++i)
            QApplication::processEvents();
    };
    passUntilABandIsDrawn();
    ASSERT_FALSE(cad->ZoomAhead->Done());
    // A key (one that changes nothing on the plan): nothing more is drawn ahead.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    QApplication::sendEvent(cad->PlotPicture, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    QApplication::sendEvent(cad->PlotPicture, &release);
    const int64_t stopped = cad->ZoomAhead->BandsDrawn();
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    EXPECT_EQ(cad->ZoomAhead->BandsDrawn(), stopped);
    EXPECT_FALSE(cad->ZoomAhead->Done());
    // The plan shown again: the rest is drawn.
    cad->PlotPicture->repaint();
    LetIdleWorkRun(*cad);
    EXPECT_TRUE(cad->ZoomAhead->Done());
    EXPECT_GT(cad->ZoomAhead->BandsDrawn(), stopped);
}

TEST_F(CadZoomAheadTest, DrawingAheadAsksNothingAndChangesNothing) {
    frmCAD* cad = OpenUnitPlot();
    ASSERT_NE(cad, nullptr);
    QImageSurface& plan = cad->PlotPicture->surface();
    cad->Item("mnuViewZoomLevel", 5)->trigger();
    LetIdleWorkRun(*cad);
    // A text in a font that is not installed, in the middle of the plot: the redraw of the plan
    // asks whether to put the picture's font in its place (and does on OK).
    const int32_t text = TextItems.UBound() + 1;
    TextItems.ReDimPreserve(text);
    TextItems(text).Page = 1;
    TextItems(text).Layer = 1;
    TextItems(text).TextString = "Centre line";
    TextItems(text).X = 0;
    TextItems(text).Y = 40;
    TextItems(text).FontStyle = "No Such Typeface";
    TextItems(text).FontSize = 12;
    const TextItem item = TextItems(text);
    const RenderState answers = RenderValues();
    const QImage shown = plan.Image().copy();
    DesignModified = 0;
    ScriptedUi ui;
    QImageSurface hidden(plan.ClientWidthPixels(), plan.ClientHeightPixels());
    plan.ShareKeptWith(hidden);
    hidden.SetFontName(plan.FontName());
    for (const int delta : {1, -1}) {
        SCOPED_TRACE(delta);
        ASSERT_TRUE(DrawZoomStepAhead(hidden, delta, std::nullopt));
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
        EXPECT_EQ(ui.DoEventsCalls(), 0);
        EXPECT_EQ(DesignModified, 0);
        EXPECT_EQ(TextItems(text), item);
        EXPECT_TRUE(RenderValues() == answers);
        EXPECT_EQ(PlanPicture(), &plan);
        EXPECT_EQ(DrawingSheets(CurrentDrawing).ZoomLevel, 5);
        EXPECT_EQ(DrawingSheets(CurrentDrawing).ZoomScale, GetZoomScale(5));
        EXPECT_EQ(DifferentColours(plan.Image(), shown), 0);
    }
    // The hidden picture drew the plot (the shown one did not move).
    SaveTestImage(hidden.Image(), "cad_zoomahead_hidden_out");
    EXPECT_GT(hidden.StrokeShapesKept(), 0u);
    // Not the plan picture itself.
    EXPECT_FALSE(RedrawPlanAhead(plan));
}

}  // namespace
}  // namespace cadwindowtest
