/*
 * Redraws the cross-section or front view of the current drawing on a picture. The world window is
 * set from the sheet first, since the ground strip and the items are placed in its units; then
 * come line items, lighting positions and instruments, later ones over earlier ones. Each item is
 * drawn in its own guarded step, so one failure is noted in the shared error collector and the
 * rest still appear.
 */
#include "render/redraw/elevationviews.h"

#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "platform/surface/surface.h"
#include "render/elevation/instrumentelevation.h"
#include "render/elevation/lineelevation.h"
#include "render/elevation/pipeelevation.h"
#include "render/linepatterns.h"
#include "render/redraw/fullredraw.h"
#include "render/redraw/instrumentcolours.h"
#include "render/redraw/redrawerrors.h"
#include "render/scales.h"
#include "render/symbolfills.h"

void SetElevationWindow(Surface& picture, int16_t view, float across, float centre) {
    // A picture not laid out yet (no width or height) has no world window to set: it is set
    // at the redraw that follows its layout.
    if (!(picture.Width() > 0) || !(picture.Height() > 0)) return;
    // Height per unit of width, so the vertical span follows the picture's shape.
    const float r = picture.Height() / picture.Width();
    if (view == -1) {
        picture.SetScaleWidth(across);
        picture.SetScaleLeft(-centre - across / 2);
    } else {
        // A negative width makes X run right to left: with across 40 and centre 15 the left edge
        // is 5 and the right edge -35, still centred on -15.
        picture.SetScaleWidth(-across);
        picture.SetScaleLeft(-centre + across / 2);
    }
    // World Y grows downward, so heights above ground are negative. With across 40 and r = 0.5 the
    // window runs from -20 at the top to 10 at the bottom, leaving ground level at 0.
    picture.SetScaleHeight(across * r + 10);
    picture.SetScaleTop(-across * r);
}

void SetDrawingElevationWindow(Surface& picture, int16_t view) {
    const DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    float width = 0, height = 0;
    GetPrintableExtent(CurrentDrawing, width, height);
    if (view == -1)
        SetElevationWindow(picture, view, height, sheet.PageCenterY);
    else
        SetElevationWindow(picture, view, width, sheet.PageCenterX);
}

void DrawElevationGround(Surface& picture) {
    picture.SetFillStyle(Surface::vbDiagonalCross);
    picture.SetDrawStyle(Surface::vbSolid);
    // The width may be negative in a mirrored view; the two corners still span the whole window.
    picture.Line(picture.ScaleLeft(), 0, picture.ScaleLeft() + picture.ScaleWidth(), 10, {},
                 LineBox::B);
    picture.SetFillStyle(Surface::vbFSTransparent);
}

namespace {

// Unlike the plan's colour choice, this ignores the item's group, so grouped items keep their
// object or layer colour here.
uint32_t ByViewColour(uint32_t objectColour, int16_t layer) {
    return VIEWCOLORBY == 1 ? objectColour : Layers(layer).Color;
}

using symbolfills::SetColour;

// A live unit whose beam is on (-1) is drawn in both views. Otherwise the cross section asks only
// for ViewXSection, while the front view pairs each display check with its own flag: with only
// check 1 set, it shows units marked for the cross section.
bool ChosenForView(const Instrument& unit, int16_t view) {
    if (unit.Flag != 0) return false;
    if (unit.BeamOn == -1) return true;
    if (view == -1) return unit.ViewXSection != 0;
    return (DisplayViewChecked(1) != 0 && unit.ViewXSection != 0) ||
           (DisplayViewChecked(2) != 0 && unit.ViewFront != 0);
}

}  // namespace

void RedrawElevationView(Surface& picture, int16_t view, RedrawErrors& errors) {
    errors.Step([&] {
        picture.SetMousePointer(Surface::vbHourglass);
        picture.Cls();
    });
    errors.Step([&] { SetDrawingElevationWindow(picture, view); });
    errors.StartPass("Lines");
    errors.Step([&] {
        SetColour(picture, 0);
        DrawElevationGround(picture);
    });
    if (LineItems.IsCreated()) {
        for (int32_t i = 1; i <= LineItems.UBound(); ++i) {
            errors.Step([&] {
                const LineItem& line = LineItems(i);
                // LayerShown accepts layer 0 whatever its display setting; the two passes below
                // use LayerDisplayed, which needs layer 0 switched on as well.
                if (line.Page != CurrentDrawing || line.Flag != 0 || !LayerShown(line.Layer))
                    return;
                SetColour(picture, ByViewColour(line.ObjectColor, line.Layer));
                // Lower purposes have no elevation figure; among them only lines with Attr 3 get
                // steps, and only in the cross section.
                if (line.Purpose >= kLinePurposeProp)
                    DrawLineElevation(i, view, picture);
                else if (view == -1 && line.Attr == 3)
                    DrawStepsAlongLine(picture, 1, line);
            });
        }
    }
    errors.StartPass("Pipes");
    if (LightingPositions.IsCreated()) {
        for (int32_t i = 1; i <= LightingPositions.UBound(); ++i) {
            // Gives error messages the item's number; it is cleared after the loop so that later
            // steps don't report a stale one.
            errors.itemCounter = i;
            errors.Step([&] {
                const LightingPosition& pos = LightingPositions(i);
                if (pos.Page != CurrentDrawing || pos.Flag != 0 || !LayerDisplayed(pos.Layer))
                    return;
                SetColour(picture, ByViewColour(pos.ObjectColor, pos.Layer));
                DrawPipeElevation(i, view, picture);
            });
        }
        errors.itemCounter = 0;
    }
    errors.StartPass("Instruments");
    if (Instruments.IsCreated()) {
        for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
            errors.itemCounter = i;
            errors.Step([&] {
                const Instrument& unit = Instruments(i);
                if (unit.Page != CurrentDrawing || !LayerDisplayed(unit.Layer) ||
                    !ChosenForView(unit, view))
                    return;
                SetColour(picture, InstrumentElevationColour(i));
                DrawInstrumentElevation(i, view, picture);
            });
        }
        errors.itemCounter = 0;
    }
    errors.Step([&] { picture.SetMousePointer(Surface::vbCrosshair); });
}
