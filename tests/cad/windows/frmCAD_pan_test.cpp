// A pan of the drawing window's plan moves the drawn picture by whole pixels and draws only the
// strips that come into view: through the arrow keys and the scroll bars, on the 1,000-unit
// plot, the picture left is pixel for pixel the full redraw of the view at its new place.
// The fixture first: it brings the program's headers in before Qt's.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QScrollBar>
#include <cmath>
#include <string>

#include "cad/engine/enginestate.h"
#include "cad/tools/toolstate.h"
#include "cad/windows/cad_window_fixture.h"
#include "cad/windows/unit_plot_window.h"
#include "model/currentstate.h"
#include "model/plot_instrument.h"
#include "model/plot_positions.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/sheets_pages.h"
#include "model/symbols_definition.h"
#include "redraw_design.h"
#include "render/instruments.h"
#include "render/labeltexts.h"
#include "render/redraw/drawingwindow.h"
#include "render/redraw/viewwindow.h"
#include "render/redrawhooks.h"
#include "testing/plot_clicks.h"
#include "testing/test_images.h"
#include "ui/qt/picturebox.h"

namespace cadwindowtest {
namespace {

void PanKey(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

class CadPanTest : public UnitPlotWindowTest {
  protected:
    // Runs a pan and checks the picture it leaves: what stayed in view is the picture before it,
    // moved by whole pixels; and the whole is the full redraw of the view at its new place.
    template <class Pan>
    void ExpectPanned(QImageSurface& plan, const std::string& name, Pan&& pan) {
        const QImage before = plan.Image().copy();
        const double wx = plan.PixelToWorldX(100), wy = plan.PixelToWorldY(100);
        pan();
        QApplication::processEvents();
        const double fx = plan.WorldToPixelX(wx) - 100, fy = plan.WorldToPixelY(wy) - 100;
        const int dx = static_cast<int>(std::lround(fx)), dy = static_cast<int>(std::lround(fy));
        EXPECT_TRUE(dx != 0 || dy != 0) << name;
        // Away from the strips that came into view (and a few pixels more that are drawn again).
        const int w = before.width(), h = before.height(), room = 8;
        int moved = 0;
        for (int y = std::max(0, dy) + room; y < std::min(h, h + dy) - room; ++y)
            for (int x = std::max(0, dx) + room; x < std::min(w, w + dx) - room; ++x)
                moved += (plan.Image().pixel(x, y) & 0xFFFFFF) !=
                         (before.pixel(x - dx, y - dy) & 0xFFFFFF);
        EXPECT_EQ(moved, 0) << name << ": the picture moved by " << fx << ", " << fy;
        ExpectFullRedrawEqual(plan, name);
    }

    // The view at a level of View > Zoom, centred again and drawn: its width in world units.
    // After the arrow key's pan of a quarter view its right edge lies a quarter width further.
    float ZoomedForAPan(frmCAD* cad, QImageSurface& plan, int menuLevel) {
        cad->Item("mnuViewZoomLevel", menuLevel)->trigger();
        CenterViewAndRedraw(0, 40);
        QApplication::processEvents();
        return std::fabs(plan.ScaleWidth());
    }

    // The plan as the pan left it, against a full redraw of the same view: both written as
    // test images, and every pixel compared.
    void ExpectFullRedrawEqual(QImageSurface& plan, const std::string& name) {
        const QImage panned = plan.Image().copy();
        RedrawPlot(-1, 0, 0, 0);
        const QImage full = plan.Image().copy();
        SaveTestImage(panned, name + "_panned");
        SaveTestImage(full, name + "_full");
        EXPECT_GT(Inked(full), 1000) << name << ": the plot is on the view";
        EXPECT_EQ(DifferentColours(panned, full), 0) << name << FirstDifference(panned, full);
    }

    // Pans right with the key given to `picture` as a pan of `name`, then takes the item away
    // with `leaveOut`: how many pixels of the strip that came into view the item drew there.
    template <class LeaveOut>
    int ShownInTheStrip(QWidget* picture, QImageSurface& plan, const std::string& name,
                        LeaveOut&& leaveOut) {
        ExpectPanned(plan, name, [&] { PanKey(picture, Qt::Key_Right); });
        const QImage panned = plan.Image().copy();
        leaveOut();
        RedrawPlot(-1, 0, 0, 0);
        const QImage without = plan.Image().copy();
        SaveTestImage(without, name + "_without");
        const int w = panned.width();
        int shown = 0;
        for (int y = 0; y < panned.height(); ++y)
            for (int x = w - w / 4 + 8; x < w; ++x)
                shown += (panned.pixel(x, y) & 0xFFFFFF) != (without.pixel(x, y) & 0xFFFFFF);
        return shown;
    }

    // Where two pictures of one size first differ, to look at there.
    static std::string FirstDifference(const QImage& a, const QImage& b) {
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF))
                    return ", first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        return {};
    }

    static int Inked(const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                n += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        return n;
    }
};

TEST_F(CadPanTest, KeysAndScrollBarsPanTheUnitPlotAsAFullRedrawDrawsIt) {
    frmCAD* cad = OpenUnitPlot();
    ASSERT_NE(cad, nullptr);
    QImageSurface& plan = cad->PlotPicture->surface();
    ASSERT_GT(plan.ClientWidthPixels(), 200);
    struct Case {
        int menuLevel;  // View > Zoom level
        const char* name;
    };
    for (const Case& c : {Case{5, "cad_pan_unitplot_100"}, Case{10, "cad_pan_unitplot_400"},
                          Case{7, "cad_pan_unitplot_150"}, Case{14, "cad_pan_unitplot_800"}}) {
        SCOPED_TRACE(c.name);
        cad->Item("mnuViewZoomLevel", c.menuLevel)->trigger();
        CenterViewAndRedraw(0, 40);  // on the middle of the plot
        QApplication::processEvents();
        const float width = plan.ScaleWidth();
        const float left = plan.ScaleLeft();
        const std::string name = c.name;
        ExpectPanned(plan, name + "_right", [&] { PanKey(cad->PlotPicture, Qt::Key_Right); });
        // A quarter of the view to the right, the window's size kept.
        EXPECT_NEAR(plan.ScaleLeft(), left + width / 4, std::fabs(width) * 1e-5);
        EXPECT_FLOAT_EQ(plan.ScaleWidth(), width);
        ExpectPanned(plan, name + "_up", [&] { PanKey(cad->PlotPicture, Qt::Key_Up); });
        // The scroll bars move the view by whole world units, and the pixels by the nearest
        // whole number of them.
        ExpectPanned(plan, name + "_hbar",
                     [&] { cad->PanHScroll->setValue(cad->PanHScroll->value() - 7); });
        ExpectPanned(plan, name + "_vbar",
                     [&] { cad->PanVScroll->setValue(cad->PanVScroll->value() + 5); });
    }
}

// The sheet shown (View > Show Sheet) with the view on its top right corner: its outline, its
// shadow and its margin box run across the view and through every strip a pan brings in, each
// of them cut at the picture's edge, at 150% and 400%. Two pans in a row (a key held down) draw
// the second strip from what the first pan learnt, with no full redraw between them.
TEST_F(CadPanTest, TheSheetOutlineAcrossTheStripsIsDrawnAsAFullRedrawDrawsIt) {
    frmCAD* cad = OpenUnitPlot();
    ASSERT_NE(cad, nullptr);
    QImageSurface& plan = cad->PlotPicture->surface();
    if (!cad->Item("M_ShowSheet")->isChecked()) cad->Item("M_ShowSheet")->trigger();
    ASSERT_TRUE(DrawingWindow().ShowSheetChecked);
    const DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    const PageSize& page = PageSizes(sheet.PageSize);
    const float k = static_cast<float>(UnitsPerFoot) / sheet.PageScale;
    // Between the sheet's corner and its margin box's corner.
    const float cornerX = sheet.PageCenterX + (page.Width / 2 - page.MarginRight / 2) * k;
    const float cornerY = sheet.PageCenterY - (page.Height / 2 - page.MarginTop / 2) * k;
    struct Case {
        int menuLevel;
        const char* name;
    };
    for (const Case& c : {Case{7, "cad_pan_sheet_150"}, Case{10, "cad_pan_sheet_400"}}) {
        SCOPED_TRACE(c.name);
        cad->Item("mnuViewZoomLevel", c.menuLevel)->trigger();
        CenterViewAndRedraw(cornerX, cornerY);
        QApplication::processEvents();
        const std::string name = c.name;
        ExpectPanned(plan, name + "_right", [&] { PanKey(cad->PlotPicture, Qt::Key_Right); });
        ExpectPanned(plan, name + "_up", [&] { PanKey(cad->PlotPicture, Qt::Key_Up); });
        ExpectPanned(plan, name + "_hbar",
                     [&] { cad->PanHScroll->setValue(cad->PanHScroll->value() - 9); });
        ExpectPanned(plan, name + "_vbar",
                     [&] { cad->PanVScroll->setValue(cad->PanVScroll->value() + 6); });
        ExpectPanned(plan, name + "_left_twice", [&] {
            PanKey(cad->PlotPicture, Qt::Key_Left);
            PanKey(cad->PlotPicture, Qt::Key_Left);
        });
        ExpectPanned(plan, name + "_down_twice", [&] {
            PanKey(cad->PlotPicture, Qt::Key_Down);
            PanKey(cad->PlotPicture, Qt::Key_Down);
        });
    }
}

// A unit lying outside the view after a pan to the right, far past the strip that comes into
// view, whose label or beam reaches into that strip: the strip draws it whole, as the full
// redraw does, at 400% and 800%. The label is a long one, wider than any fixed allowance about
// the unit; the beam's focus lies inside the strip. The unit's other labels are its own.
TEST_F(CadPanTest, ALabelOrABeamReachingIntoTheStripFromAUnitOutsideItIsDrawn) {
    frmCAD* cad = OpenUnitPlot();
    ASSERT_NE(cad, nullptr);
    QImageSurface& plan = cad->PlotPicture->surface();
    struct Case {
        int menuLevel;
        bool beam;  // the unit's beam, else its label
        const char* name;
    };
    const float foot = static_cast<float>(UnitsPerFoot);
    for (const Case& c :
         {Case{10, false, "cad_pan_label_in_400"}, Case{14, false, "cad_pan_label_in_800"},
          Case{10, true, "cad_pan_beam_in_400"}, Case{14, true, "cad_pan_beam_in_800"}}) {
        SCOPED_TRACE(c.name);
        const float width = ZoomedForAPan(cad, plan, c.menuLevel);
        // Where the view's right edge will lie after the arrow key's pan of a quarter view.
        const float right = plan.ScaleLeft() + width * 5 / 4;
        const float middle = plan.ScaleTop() + plan.ScaleHeight() / 2;
        Instrument& unit = Instruments(1);
        const Instrument kept = unit;
        unit.HolderNumber = 0;  // standing free, level: its labels read across the view
        unit.Orientation = 0;
        unit.Y = middle;
        if (c.beam) {
            unit.X = right + 40 * foot;
            unit.BeamOn = -1;
            unit.GelNumber(1) = "";  // a black beam, to see
            unit.FocusX = right - width / 8;
            unit.FocusY = middle;
        } else {
            unit.X = right + 40 * foot;
            DisplayPreferences(1).ShowInstPurpose = -1;
            std::string purpose;
            for (int i = 0; i < 100; ++i) purpose += "Warm wash ";
            for (int cell = 1; cell <= kInstrumentCircuits; ++cell) unit.Purpose(cell) = "";
            unit.Purpose(1) = purpose;
            const int32_t symbol = InstrumentSymbolIndex(1);
            ASSERT_TRUE(SymbolLibrary.InRange(symbol));
            ASSERT_EQ(SymbolLibrary(symbol).Texts(kLabelPurpose).Flag, 0)
                << "the unit's symbol shows a purpose label";
        }
        RedrawPlot(-1, 0, 0, 0);
        ASSERT_GT(plan.WorldToPixelX(unit.X), plan.ClientWidthPixels() * 5 / 4 + 100);
        // Without the unit the strip that came into view shows less: the label or the beam
        // was drawn there.
        EXPECT_GT(ShownInTheStrip(cad->PlotPicture, plan, c.name, [&] { unit.Page = 0; }), 40)
            << "what reaches into the strip is drawn there";
        unit = kept;
        CenterViewAndRedraw(0, 40);
    }
}

// A lighting position lying outside the strip a pan to the right brings into view, whose
// name label alone or the end of its pipe alone reaches into that strip: the strip draws it as
// the full redraw does, at 400% and 800%. The label hangs from above the view, turned down with
// the position; the pipe is long, its middle far to the right, its name hidden.
TEST_F(CadPanTest, ALabelOrAPipeEndReachingIntoTheStripFromAPositionOutsideItIsDrawn) {
    frmCAD* cad = OpenUnitPlot();
    ASSERT_NE(cad, nullptr);
    QImageSurface& plan = cad->PlotPicture->surface();
    ASSERT_TRUE(LightingPositions.InRange(1));
    struct Case {
        int menuLevel;
        bool label;  // the position's label, else its pipe's end
        const char* name;
    };
    const float foot = static_cast<float>(UnitsPerFoot);
    for (const Case& c :
         {Case{10, true, "cad_pan_position_label_in_400"},
          Case{14, true, "cad_pan_position_label_in_800"},
          Case{10, false, "cad_pan_pipe_end_in_400"}, Case{14, false, "cad_pan_pipe_end_in_800"}}) {
        SCOPED_TRACE(c.name);
        const float width = ZoomedForAPan(cad, plan, c.menuLevel);
        // Where the view's right edge will lie after the arrow key's pan of a quarter view.
        const float right = plan.ScaleLeft() + width * 5 / 4;
        LightingPosition& pos = LightingPositions(1);
        const LightingPosition kept = pos;
        pos.Type = kRigPipe;
        pos.Radius = 0;
        pos.Flag = 0;
        pos.Page = CurrentDrawing;
        pos.Thickness = 2;
        pos.LineStyle = 0;
        if (c.label) {
            // A short pipe well above the view, over the middle of the strip, turned a quarter
            // round: its label reads down from it across the view.
            pos.X = right - width / 8;
            pos.Y = static_cast<float>(plan.PixelToWorldY(-400));
            pos.Length = 1;
            pos.Orientation = 90;
            pos.RotateLabel = -1;
            pos.HideName = 0;
            pos.AppendTrim = 0;
            pos.AppendWeight = 0;
            std::string name;
            for (int i = 0; i < 60; ++i) name += "Electric ";
            pos.Name = name;
            pos.LabelX = pos.X;
            pos.LabelY = pos.Y;
        } else {
            // Level, its left end in the strip and its middle far out to the right.
            const float end = right - width / 8;
            const float middle = right + 60 * foot;
            pos.X = middle;
            pos.Y = plan.ScaleTop() + plan.ScaleHeight() / 2;
            pos.Length = 2 * (middle - end) / foot;
            pos.Orientation = 0;
            pos.HideName = -1;
        }
        RedrawPlot(-1, 0, 0, 0);
        // Without the position the strip that came into view shows less: the label or the
        // pipe was drawn there.
        EXPECT_GT(ShownInTheStrip(cad->PlotPicture, plan, c.name, [&] { pos.Page = 0; }), 40)
            << "what reaches into the strip is drawn there";
        pos = kept;
        CenterViewAndRedraw(0, 40);
    }
    DesignModified = 0;
}

TEST_F(CadPanTest, APanMovesWhatIsDrawnAndAPreviewInXorMakesItRedrawAll) {
    frmCAD* cad = OpenUnitPlot();
    ASSERT_NE(cad, nullptr);
    QImageSurface& plan = cad->PlotPicture->surface();
    cad->Item("mnuViewZoomLevel", 10)->trigger();
    CenterViewAndRedraw(0, 40);
    QApplication::processEvents();
    // A mark in the middle of the view, in the copy pen, as an item erased or drawn alone is:
    // the picture is moved, not drawn again, so the mark goes with it.
    const int cx = plan.ClientWidthPixels() / 2, cy = plan.ClientHeightPixels() / 2;
    const float wx = static_cast<float>(plan.PixelToWorldX(cx));
    const float wy = static_cast<float>(plan.PixelToWorldY(cy));
    plan.SetDrawMode(Surface::vbCopyPen);
    plan.SetDrawWidth(1);
    plan.PSet(wx, wy, 0x00FF00);
    ASSERT_EQ(plan.Image().pixel(cx, cy) & 0xFFFFFF, 0x00FF00u);
    PanKey(cad->PlotPicture, Qt::Key_Right);
    const GdiPoint moved = plan.WorldToDevice(wx, wy);
    EXPECT_LT(moved.x, cx - plan.ClientWidthPixels() / 5);
    EXPECT_EQ(moved.y, cy);
    EXPECT_EQ(plan.Image().pixel(moved.x, moved.y) & 0xFFFFFF, 0x00FF00u)
        << "the mark moved with the picture";
    // A figure drawn in XOR (a rubber band) cannot move with the picture: the next pan draws
    // the whole view again, and the mark is gone.
    plan.SetDrawMode(Surface::vbXorPen);
    plan.Line(static_cast<float>(plan.PixelToWorldX(10)),
              static_cast<float>(plan.PixelToWorldY(10)),
              static_cast<float>(plan.PixelToWorldX(60)),
              static_cast<float>(plan.PixelToWorldY(10)), 0xFFFFFF);
    plan.SetDrawMode(Surface::vbCopyPen);
    const GdiPoint before = plan.WorldToDevice(wx, wy);
    PanKey(cad->PlotPicture, Qt::Key_Left);
    const GdiPoint after = plan.WorldToDevice(wx, wy);
    EXPECT_GT(after.x, before.x);
    EXPECT_NE(plan.Image().pixel(after.x, after.y) & 0xFFFFFF, 0x00FF00u);
    ExpectFullRedrawEqual(plan, "cad_pan_after_xor");
}

// A unit's colour label made long with the gel tool while the unit is in view (the tool draws
// the unit again, not the whole view), then a pan that takes the unit out of view on the left:
// its new label still crosses the view, and the strip that comes in on the right draws it there
// as a full redraw does.
TEST_F(CadPanTest, ALabelEditedWithAToolBetweenPansIsDrawnInTheStrip) {
    frmCAD* cad = OpenUnitPlot();
    ASSERT_NE(cad, nullptr);
    QImageSurface& plan = cad->PlotPicture->surface();
    cad->Item("mnuViewZoomLevel", 10)->trigger();  // 400%
    CenterViewAndRedraw(0, 40);
    QApplication::processEvents();
    const float width = std::fabs(plan.ScaleWidth());
    Instrument& unit = Instruments(1);
    unit.HolderNumber = 0;  // standing free, level: its labels read across the view
    unit.Orientation = 0;
    unit.X = plan.ScaleLeft() + width / 16;
    unit.Y = plan.ScaleTop() + plan.ScaleHeight() / 2;
    DisplayPreferences(1).ShowColorNum = -1;
    SHOWCOLORALIAS = -1;
    const int32_t symbol = InstrumentSymbolIndex(1);
    ASSERT_TRUE(SymbolLibrary.InRange(symbol));
    ASSERT_EQ(SymbolLibrary(symbol).Texts(kLabelColour).Flag, 0)
        << "the symbol shows a colour label";
    unit.GelNumber(1) = "R02";
    RedrawPlot(-1, 0, 0, 0);
    QApplication::processEvents();
    std::string alias;
    for (int i = 0; i < 80; ++i) alias += "Amber-blue ";
    EditingEngine().AssignGel = alias;
    EditTool = kToolAssignGel;
    ToolStep = 0;
    plotclicks::ClickPlanAt(*cad, unit.X, unit.Y);
    ASSERT_EQ(unit.GelNumber(1), alias) << "the gel tool gave the unit its gel";
    ASSERT_EQ(GetInstrumentLabelText(1, kLabelColour, symbol).substr(0, 10), "Amber-blue");
    PanKey(cad->PlotPicture, Qt::Key_Right);
    QApplication::processEvents();
    ASSERT_LT(plan.WorldToPixelX(unit.X), -100) << "the unit is out of view on the left";
    const QImage panned = plan.Image().copy();
    RedrawPlot(-1, 0, 0, 0);
    const QImage full = plan.Image().copy();
    unit.GelNumber(1) = "R02";
    RedrawPlot(-1, 0, 0, 0);
    const QImage shortLabel = plan.Image().copy();
    SaveTestImage(panned, "cad_pan_edited_label_panned");
    SaveTestImage(full, "cad_pan_edited_label_full");
    SaveTestImage(shortLabel, "cad_pan_edited_label_short");
    // The strip that came in on the right, and a few pixels more: as the full redraw draws it,
    // with the long label in it.
    const int w = panned.width(), from = w - w / 4 - 4;
    int different = 0, shown = 0;
    for (int y = 0; y < panned.height(); ++y)
        for (int x = from; x < w; ++x) {
            different += (panned.pixel(x, y) & 0xFFFFFF) != (full.pixel(x, y) & 0xFFFFFF);
            shown += (full.pixel(x, y) & 0xFFFFFF) != (shortLabel.pixel(x, y) & 0xFFFFFF);
        }
    EXPECT_EQ(different, 0) << "the strip is drawn as a full redraw draws it";
    EXPECT_GT(shown, 40) << "the long label reaches into the strip";
    DesignModified = 0;
}

}  // namespace
}  // namespace cadwindowtest
