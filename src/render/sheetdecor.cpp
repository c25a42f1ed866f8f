/*
 * Draws what surrounds the plan: the colour outside the sheet, the grid, the origin mark, the
 * sheet's outline and the bird's-eye view. Sheet sizes come from the current drawing's record,
 * either through CurrentSheet, which only reads, or through GetPrintableExtent, which may fill in
 * the sheet centre and also sets shared globals. Pens, fills and colours set here stay on the
 * surface afterwards; FillOutsideSheet alone puts the draw mode back. The origin and outline
 * routines carry on after a failed step, while the bands, the grid and the bird's-eye view let the
 * error through to the caller.
 */
#include "render/sheetdecor.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/resumenext.h"
#include "base/vberror.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "model/currentstate.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/sheets_pages.h"
#include "platform/surface/surface.h"
#include "platform/ui/userinterface.h"
#include "render/deviceprims.h"
#include "render/printtransform.h"
#include "render/scales.h"
#include "render/worldunits.h"

namespace {

constexpr uint32_t kShadowColour = 0x0F0F0F;
constexpr uint32_t kWhite = 0xFFFFFF;
// Colour values hold blue in the high byte and red in the low one.
constexpr uint32_t kBlue = 0xFF0000;

// The current drawing's sheet in world units.
struct Sheet {
    // The edge methods below give the paper's edges, not the printable area's; callers move in by
    // the margins themselves. With centre 50 and width 20, Left is 40 and Right is 60.
    float centreX, centreY, width, height;
    float marginLeft, marginTop, marginRight, marginBottom;
    float Left() const { return centreX - width / 2; }
    float Right() const { return centreX + width / 2; }
    float Top() const { return centreY - height / 2; }
    float Bottom() const { return centreY + height / 2; }
};

Sheet CurrentSheet() {
    const DrawingSheet& drawing = DrawingSheets(CurrentDrawing);
    const PageSize& page = PageSizes(drawing.PageSize);
    const float scale = drawing.PageScale;
    // The values must follow the member order of Sheet: all are floats, so two swapped margins
    // would still compile.
    return {drawing.PageCenterX,
            drawing.PageCenterY,
            PaperToWorld(page.Width, scale),
            PaperToWorld(page.Height, scale),
            PaperToWorld(page.MarginLeft, scale),
            PaperToWorld(page.MarginTop, scale),
            PaperToWorld(page.MarginRight, scale),
            PaperToWorld(page.MarginBottom, scale)};
}

// On paper the outline is the frame of the printable area alone, inside the page's margins and
// three dots within them, in the 0.03 inch pen and the page's fore colour: the screen's sheet
// edge and its shadow stay on the screen. A failing step says so and the next one still runs.
void PrintSheetOutline(Surface& page) {
    auto step = [](auto&& statement) {
        try {
            // Only a VbError is reported and passed over; any other exception ends the whole
            // outline.
            statement();
        } catch (const VbError& e) {
            MsgBox(vb::Format(e.Number()) + "  " + e.Description(), vbOKOnly);
        }
    };
    step([&] { page.SetFontTransparent(true); });
    step([&] { page.SetFillStyle(Surface::vbFSTransparent); });
    step([&] { page.SetDrawMode(Surface::vbCopyPen); });
    step([&] { page.SetDrawStyle(Surface::vbSolid); });
    constexpr float kInside = 3;
    const int32_t width = PrintPenDots(4);
    int32_t left = 0, right = 0, top = 0, bottom = 0;
    step([&] {
        const Sheet sheet = CurrentSheet();
        // The margin is added in world units before the conversion and the three dots after it,
        // since they are device units: a left edge at dot 100 becomes 103, a right edge at 500
        // becomes 497.
        left = vb::CLng(PrintDeviceX(sheet.Left() + sheet.marginLeft) + kInside);
        right = vb::CLng(PrintDeviceX(sheet.Right() - sheet.marginRight) - kInside);
        top = vb::CLng(PrintDeviceY(sheet.Top() + sheet.marginTop) + kInside);
        bottom = vb::CLng(PrintDeviceY(sheet.Bottom() - sheet.marginBottom) - kInside);
    });
    const std::array<std::array<int32_t, 4>, 4> edges = {{{left, top, right, top},
                                                          {right, top, right, bottom},
                                                          {right, bottom, left, bottom},
                                                          {left, bottom, left, top}}};
    for (const std::array<int32_t, 4>& edge : edges)
        step([&] { DrawAPILine(page.hDC(), edge, width, page.ForeColor(), Surface::vbSolid); });
}

}  // namespace

int16_t FillOutsideSheet(Surface& plan, uint32_t colour) {
    // Saved because the bands need copy pen, while the caller may be drawing in another mode.
    const int16_t mode = plan.DrawMode();
    plan.SetDrawMode(Surface::vbCopyPen);
    plan.SetDrawStyle(Surface::vbSolid);
    // One pixel, whatever pen the last tool left: the bands meet the sheet's edge exactly.
    plan.SetDrawWidth(1);
    plan.SetFillStyle(Surface::vbFSSolid);
    // Fill and fore colour are the same, so a band's border does not stand out from its inside.
    plan.SetFillColor(colour);
    plan.SetForeColor(colour);
    const float left = plan.ScaleLeft();
    const float top = plan.ScaleTop();
    const float right = plan.ScaleLeft() + plan.ScaleWidth();
    const float bottom = plan.ScaleTop() + plan.ScaleHeight();
    const Sheet sheet = CurrentSheet();
    // A band lies between an edge of the view and the sheet's edge on that side, drawn only
    // where the sheet's edge is inside the view: a sheet running past the view has no band
    // there, and the box would fall back over the view's first row or column.
    const float across = plan.ScaleWidth(), down = plan.ScaleHeight();
    // Multiplying by the view's extent makes the test hold for a reversed axis too. With top 0,
    // height 100 and the sheet's top at 20 the product is 2000; with top 100, height -100 and the
    // sheet's top at 80 it is 2000 again, and both draw the band.
    if ((sheet.Top() - top) * down > 0) plan.Line(left, top, right, sheet.Top(), {}, LineBox::B);
    if ((bottom - sheet.Bottom()) * down > 0)
        plan.Line(left, sheet.Bottom(), right, bottom, {}, LineBox::B);
    // The side bands run only between the sheet's top and bottom, as the bands above and below
    // already span the full width of the view, corners included.
    if ((sheet.Left() - left) * across > 0)
        plan.Line(left, sheet.Top(), sheet.Left(), sheet.Bottom(), {}, LineBox::B);
    if ((right - sheet.Right()) * across > 0)
        plan.Line(sheet.Right(), sheet.Top(), right, sheet.Bottom(), {}, LineBox::B);
    plan.Line(left, sheet.Top(), right, sheet.Top());
    plan.Line(left, sheet.Bottom(), right, sheet.Bottom());
    // Left transparent, so that boxes and circles drawn next are not filled with the outside
    // colour.
    plan.SetFillStyle(Surface::vbFSTransparent);
    plan.SetDrawMode(mode);
    return 0;
}

int16_t DrawGrid(Surface& picture, float x1, float y1, float x2, float y2, float startX,
                 float startY, float& spacing, uint32_t colour, const GridHole* hole) {
    // Written back through the reference, so the caller's spacing changes from 0 to the default as
    // well.
    if (spacing == 0) spacing = kDefaultGridSpacing;
    picture.SetDrawWidth(1);
    picture.SetForeColor(colour);
    // Copy pen also matters because a start line inside the area is drawn by both the forward and
    // the backward run; an inverting mode would wipe it out again.
    picture.SetDrawMode(Surface::vbCopyPen);
    // The sign is dropped because the loops below choose the direction themselves. Positions are
    // summed in double and narrowed to float for each test and line, which keeps rounding errors
    // from building up over many steps.
    const double step = std::fabs(static_cast<double>(spacing));
    auto segment = [&](float ax, float ay, float bx, float by) {
        picture.SetDrawStyle(Surface::vbDot);
        picture.Line(ax, ay, bx, by);
    };
    // A line through the hole's inside is drawn as the pieces either side of it.
    auto line = [&](float ax, float ay, float bx, float by) {
        if (hole == nullptr) return segment(ax, ay, bx, by);
        // The tests are strict, so a line lying exactly on the hole's edge is drawn whole. With a
        // hole from 10 to 20, a line from 0 to 50 through its inside becomes 0 to 10 and 20 to 50;
        // a hole as wide as the line or wider leaves nothing of it.
        if (ay == by && ay > hole->top && ay < hole->bottom) {
            const float lo = std::min(ax, bx), hi = std::max(ax, bx);
            if (hole->right <= lo || hole->left >= hi) return segment(ax, ay, bx, by);
            if (hole->left > lo) segment(lo, ay, hole->left, ay);
            if (hole->right < hi) segment(hole->right, ay, hi, ay);
            return;
        }
        // The same cut for upright lines, with the hole's top and bottom as the limits.
        if (ax == bx && ax > hole->left && ax < hole->right) {
            const float lo = std::min(ay, by), hi = std::max(ay, by);
            if (hole->bottom <= lo || hole->top >= hi) return segment(ax, ay, bx, by);
            if (hole->top > lo) segment(ax, lo, ax, hole->top);
            if (hole->bottom < hi) segment(ax, hole->bottom, ax, hi);
            return;
        }
        segment(ax, ay, bx, by);
    };
    // A loop that would not advance draws nothing more.
    for (double v = startY; static_cast<float>(v) <= y2; v += step) {
        // The start may lie outside the area. From -50 in steps of 25 over 0 to 100, the run
        // passes -50, -25 and 0 without drawing and then draws 25 to 100; the backward run below
        // ends at once.
        if (static_cast<float>(v) > y1) line(x1, static_cast<float>(v), x2, static_cast<float>(v));
        if (v + step == v) break;
    }
    for (double v = startY; static_cast<float>(v) >= y1; v -= step) {
        if (static_cast<float>(v) < y2) line(x1, static_cast<float>(v), x2, static_cast<float>(v));
        if (v - step == v) break;
    }
    // The columns follow the pattern of the rows, with startX as the line both runs set out from.
    for (double v = startX; static_cast<float>(v) <= x2; v += step) {
        if (static_cast<float>(v) > x1) line(static_cast<float>(v), y1, static_cast<float>(v), y2);
        if (v + step == v) break;
    }
    for (double v = startX; static_cast<float>(v) >= x1; v -= step) {
        if (static_cast<float>(v) < x2) line(static_cast<float>(v), y1, static_cast<float>(v), y2);
        if (v - step == v) break;
    }
    return 0;
}

// Sets neither colour, draw mode nor pen width, so the mark takes whatever the plan has at the
// time.
void DrawOrigin(Surface& plan) {
    float x = 0, y = 0;
    ResumeNextStep([&] {
        const DrawingSheet& drawing = DrawingSheets(CurrentDrawing);
        x = drawing.MeasX;
        y = drawing.MeasY;
    });
    ResumeNextStep([&] { plan.SetCurrentX(x); });
    ResumeNextStep([&] { plan.SetCurrentY(y); });
    ResumeNextStep([&] { plan.SetDrawStyle(Surface::vbSolid); });
    ResumeNextStep([&] { plan.SetFillStyle(Surface::vbFSTransparent); });
    // The cast drops any fraction. At 12 units per foot the length is 24, so each arm reaches 12
    // from the centre and the circle's radius is 6.
    const int16_t length = static_cast<int16_t>(2 * UnitsPerFoot);
    ResumeNextStep([&] { plan.Line(x - length / 2.0f, y, x + length / 2.0f, y); });
    ResumeNextStep([&] { plan.Line(x, y - length / 2.0f, x, y + length / 2.0f); });
    ResumeNextStep([&] { plan.Circle(x, y, length / 4.0f); });
}

void DrawSheetOutline(Surface& plan) {
    // Branches off before any screen setting is touched, as printing has its own pen and fill
    // set-up.
    if (IsPrintTarget(plan)) {
        PrintSheetOutline(plan);
        return;
    }
    ResumeNextStep([&] { plan.SetDrawWidth(2); });
    ResumeNextStep([&] { plan.SetFillStyle(Surface::vbFSTransparent); });
    ResumeNextStep([&] { plan.SetDrawMode(Surface::vbCopyPen); });
    ResumeNextStep([&] { plan.SetDrawStyle(Surface::vbSolid); });
    ResumeNextStep([&] {
        // Must run before CurrentSheet below: it gives a drawing without a sheet centre one, and
        // CurrentSheet takes the centre as it finds it.
        GetPrintableExtent(CurrentDrawing, SheetWorldWidth, SheetWorldHeight);
        const DrawingSheet& drawing = DrawingSheets(CurrentDrawing);
        PrintableRight = drawing.PageCenterX + SheetWorldWidth / 2;
        PrintableBottom = drawing.PageCenterY + SheetWorldHeight / 2;
    });
    Sheet sheet{};
    ResumeNextStep([&] { sheet = CurrentSheet(); });
    ResumeNextStep([&] {
        // The printable frame comes first, in the caller's fore colour and the wide pen; the
        // paper's edge follows in a thin one.
        plan.Line(sheet.Left() + sheet.marginLeft, sheet.Top() + sheet.marginTop,
                  sheet.Right() - sheet.marginRight, sheet.Bottom() - sheet.marginBottom, {},
                  LineBox::B);
    });
    ResumeNextStep([&] {
        // The paper's edge is black unless the fore colour equals the background; then it keeps
        // that colour and does not show.
        if (plan.ForeColor() != plan.BackColor()) plan.SetForeColor(0);
    });
    ResumeNextStep([&] { plan.SetDrawWidth(1); });
    ResumeNextStep([&] {
        plan.Line(sheet.Left(), sheet.Top(), sheet.Right(), sheet.Bottom(), {}, LineBox::B);
    });
    ResumeNextStep([&] { plan.SetForeColor(kShadowColour); });
    ResumeNextStep([&] { plan.SetFillColor(kShadowColour); });
    ResumeNextStep([&] { plan.SetFillStyle(Surface::vbFSSolid); });
    // In world units, so the shadow scales with the sheet. For a paper ending at 60 across and 80
    // down, the strips cover 60 to 61.5 and 80 to 81.5, each set in by 1.5 at its far end.
    constexpr float kShadow = 1.5f;
    ResumeNextStep([&] {
        plan.Line(sheet.Right(), sheet.Top() + kShadow, sheet.Right() + kShadow,
                  sheet.Bottom() + kShadow, {}, LineBox::B);
    });
    ResumeNextStep([&] {
        plan.Line(sheet.Left() + kShadow, sheet.Bottom(), sheet.Right() + kShadow,
                  sheet.Bottom() + kShadow, {}, LineBox::B);
    });
}

void DrawBirdsEye(Surface& birdsEye, const Surface& plan) {
    birdsEye.Cls();
    const DrawingSheet& drawing = DrawingSheets(CurrentDrawing);
    const float extent = static_cast<float>(WorldExtent);
    birdsEye.SetScaleHeight(extent);
    // Keeps units equally long both ways: a picture twice as wide as high shows twice the extent
    // across. Both sizes must be set before the left and top, which are worked out from them.
    birdsEye.SetScaleWidth(birdsEye.Width() / birdsEye.Height() * extent);
    birdsEye.SetScaleLeft(drawing.PageCenterX - birdsEye.ScaleWidth() / 2);
    birdsEye.SetScaleTop(drawing.PageCenterY - birdsEye.ScaleHeight() / 2);
    // Besides the size, this sets PrintableRight and PrintableBottom, which the title block in
    // position 0 uses below.
    GetPrintableExtent(CurrentDrawing, SheetWorldWidth, SheetWorldHeight);
    const float pw = SheetWorldWidth;
    const float ph = SheetWorldHeight;
    const float left = drawing.PageCenterX - pw / 2;
    const float top = drawing.PageCenterY - ph / 2;

    birdsEye.SetForeColor(0);
    birdsEye.SetFillColor(0);
    birdsEye.SetFillStyle(Surface::vbFSSolid);
    birdsEye.SetDrawWidth(1);
    // The shadow goes first and the white sheet over it, so only a strip 6 units wide stays
    // visible at the right and bottom.
    birdsEye.Line(left + 6, top + 6, left + 6 + pw, top + 6 + ph, {}, LineBox::B);

    birdsEye.SetForeColor(SheetOutlineColor);
    birdsEye.SetFillColor(kWhite);
    birdsEye.SetFillStyle(Surface::vbFSSolid);
    birdsEye.Line(left, top, left + pw, top + ph, {}, LineBox::B);

    birdsEye.SetFillStyle(Surface::vbFSTransparent);
    birdsEye.SetDrawWidth(1);
    birdsEye.SetForeColor(SheetOutlineColor);
    // `t` is the title block's width and `w` its height, both turned from paper size into world
    // units.
    const float t = PaperToWorld(drawing.TBWidth, drawing.PageScale);
    const float w = PaperToWorld(drawing.TBHeight, drawing.PageScale);
    // Positions run from the bottom right corner (0) through top right (1) and top left (2) to
    // bottom left (3).
    switch (drawing.TBPos) {
        case 0:
            birdsEye.Line(left + pw - t, top + ph - w, PrintableRight, PrintableBottom, {},
                          LineBox::B);
            break;
        case 1:
            birdsEye.Line(left + pw - t, top, left + pw, top + w, {}, LineBox::B);
            break;
        case 2:
            birdsEye.Line(left, top, left + t, top + w, {}, LineBox::B);
            break;
        case 3:
            birdsEye.Line(left, top + ph - w, left + t, top + ph, {}, LineBox::B);
            break;
        default:
            break;  // a title block of its own place is not shown
    }

    birdsEye.SetForeColor(kBlue);
    birdsEye.SetFillColor(kBlue);
    // The part of the world the plan view shows now. It is drawn last to lie on top, and as the
    // fill is still transparent the sheet stays visible inside it.
    birdsEye.Line(plan.ScaleLeft(), plan.ScaleTop(), plan.ScaleLeft() + plan.ScaleWidth(),
                  plan.ScaleTop() + plan.ScaleHeight(), {}, LineBox::B);
}
