/*
 * Paints the current drawing's sheet back to front, clearing the surface first so that each later
 * part lies over the earlier ones, and reports the automatic backup switch as a bool.
 */
#include "cad/sheetview.h"

#include "model/currentstate.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/sheets_pages.h"
#include "platform/surface/surface.h"
#include "render/sheetdecor.h"
#include "render/titleblock.h"
#include "render/worldunits.h"

namespace {
constexpr uint32_t kOutsideSheetColour = 0xC0C0C0;
}

void DrawSheetOnly(Surface& plan) {
    plan.Cls();
    FillOutsideSheet(plan, kOutsideSheetColour);
    // A CurrentDrawing below 1 falls back to drawing 1, so both 0 and -1 read sheet 1.
    DrawingSheet& sheet = DrawingSheets(CurrentDrawing < 1 ? 1 : CurrentDrawing);
    const DisplayPreferencesRecord& display = DisplayPreferences(1);
    float spacing = sheet.GridSpacing;
    // PageSize indexes PageSizes, so a value outside its bounds skips the grid alone; the parts
    // below are still drawn.
    if (display.ViewGrid != 0 && sheet.PageSize >= 0 && sheet.PageSize <= PageSizes.UBound()) {
        // The grid covers the paper only.
        const PageSize& page = PageSizes(sheet.PageSize);
        // Half extents, because the page is placed by its centre: a world width of 400 centred at
        // 100 spans -100 to 300.
        const float halfWidth = PaperToWorld(page.Width, sheet.PageScale) / 2;
        const float halfHeight = PaperToWorld(page.Height, sheet.PageScale) / 2;
        DrawGrid(plan, sheet.PageCenterX - halfWidth, sheet.PageCenterY - halfHeight,
                 sheet.PageCenterX + halfWidth, sheet.PageCenterY + halfHeight, sheet.MeasX,
                 sheet.MeasY, spacing, GridColor);
    }
    plan.SetForeColor(SheetOutlineColor);
    plan.SetFillColor(SheetOutlineColor);
    if (display.ShowSheetOutline != 0) DrawSheetOutline(plan);
    if (display.ViewOrigin != 0) DrawOrigin(plan);
    if (sheet.TBVisible != 0) {
        // Set again so that the title block's colour does not depend on the drawing calls above.
        plan.SetForeColor(SheetOutlineColor);
        DrawTitleBlock(plan, sheet, sheet.TBPos);
    }
}

// Any nonzero AutoSave counts as on, -1 as well as 1.
bool AutoSaveOn() {
    return AutoSave != 0;
}
