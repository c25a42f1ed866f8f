// The redraw of the graphic symbol editor's workspace (drawing 0): RedrawSymbolEditor.
#include <algorithm>
#include <string>

#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "model/viewmodes.h"
#include "platform/surface/surface.h"
#include "platform/ui/userinterface.h"
#include "render/elevation/instrumentelevation.h"
#include "render/elevation/lineelevation.h"
#include "render/elevation/pipeelevation.h"
#include "render/redraw/builderhelpers.h"
#include "render/redraw/drawingwindow.h"
#include "render/redraw/elevationviews.h"
#include "render/redraw/fullredraw.h"
#include "render/redraw/instrumentcolours.h"
#include "render/redraw/redrawerrors.h"
#include "render/redraw/scene3dhook.h"
#include "render/redrawhooks.h"
#include "render/scales.h"
#include "render/sheetdecor.h"
#include "render/symbols.h"

namespace {

// Sets both colours because the item renderers take no colour argument and draw in whatever the
// picture holds.
void SetEditorColours(Surface& picture, uint32_t colour) {
    picture.SetForeColor(colour);
    picture.SetFillColor(colour);
}

// By layer when SymbolViewColorBy is 1, except that layer 0 gives the line's own colour; otherwise
// by purpose.
uint32_t SymbolLineColour(const LineItem& line) {
    if (SymbolViewColorBy == 1)
        return line.Layer == 0 ? line.ObjectColor : SymbolLayers(line.Layer).Color;
    // Tested before the table is read: purpose 48 still looks up AccessoryKinds, 49 takes the
    // line's own colour.
    if (line.Purpose > 48) return line.ObjectColor;
    return AccessoryKinds(line.Purpose).DisplayColor;
}

// Draws from back to front: grid, lines, text, placed symbols, then the origin marker on top. Each
// item has a Step of its own, so one that fails costs only itself.
void PlanView(Surface& plan, RedrawErrors& errors) {
    errors.Step([&] {
        plan.SetMousePointer(Surface::vbHourglass);
        plan.Cls();
    });
    errors.passLabel = "Grid";
    if (DrawingWindow().GridChecked) {
        errors.Step([&] {
            float spacing = DrawingSheets(CurrentDrawing).GridSpacing;  // the drawing keeps its own
            DrawBuilderGrid(plan, 0, 0, spacing, GridColor);
        });
    }
    // The item counter stays 0 through this pass, so a failed line is reported by pass label and
    // font detail, without a number.
    errors.StartPass("Lines");
    // The loop head runs outside Step, so IsCreated is asked before UBound; a table not yet
    // created gives no rounds.
    for (int32_t i = 1; LineItems.IsCreated() && i <= LineItems.UBound(); ++i) {
        errors.Step([&] {
            const LineItem& line = LineItems(i);
            // A return here leaves only the lambda: the item is skipped without counting as a
            // failure, and the loop goes on.
            if (line.Page != CurrentDrawing || line.Flag != 0) return;
            SetEditorColours(plan, SymbolLineColour(line));
            if (SymbolLayers(line.Layer).Display == 0) return;
            // With the simplified display on (-1), only lines whose Simplified is non-zero get
            // past this test.
            if (DisplayPreferences(1).ShowSimplifiedSymbols == -1 && line.Simplified == 0) return;
            if (line.Type != kShapePicture) DrawLine(i);
        });
    }
    errors.StartPass("Text");
    for (int32_t i = 1; TextItems.IsCreated() && i <= TextItems.UBound(); ++i) {
        errors.itemCounter = i;
        errors.Step([&] {
            const TextItem& text = TextItems(i);
            if (text.Page != CurrentDrawing || text.Flag != 0) return;
            // Text and placed symbols take colour and visibility from Layers, whereas the lines
            // above use SymbolLayers.
            SetEditorColours(plan, Layers(text.Layer).Color);
            if (LayerShown(text.Layer) && !text.TextString.empty()) DrawTextItem(i);
        });
    }
    errors.StartPass("Graphic Symbols");
    for (int32_t i = 1; SymbolPlacements.IsCreated() && i <= SymbolPlacements.UBound(); ++i) {
        errors.itemCounter = i;
        errors.Step([&] {
            const SymbolPlacement& placed = SymbolPlacements(i);
            if (placed.Page != CurrentDrawing) return;
            SetEditorColours(plan, Layers(placed.Layer).Color);
            if (LayerShown(placed.Layer) && placed.Flag == 0)
                DrawSymbol(plan, placed.Type, 0, placed.X, placed.Y, i, 0, 0);
        });
    }
    // Cleared so that a failure in the origin or caption step is not reported under the last
    // symbol's number.
    errors.itemCounter = 0;
    errors.passLabel = "Origin";
    errors.Step([&] { DrawOriginMarker(plan, 0, 0, 3, 3, SheetOutlineColor); });
    errors.Step([&] {
        const int32_t used = CountDrawingElements(0, -1);
        // Held at 0 when more elements are in use than there are slots, so the caption shows no
        // negative count.
        const int32_t available = std::max(0, kSymbolPrimitiveSlots - used);
        DrawingWindow().LineCountCaption =
            "Now Editing Symbol: " + CurrentSymbolName + "  Lines Used: " + std::to_string(used) +
            "  Maximum Lines: " + std::to_string(kSymbolPrimitiveSlots) +
            "  Lines Available: " + std::to_string(available);
    });
    // A step of its own, so the pointer leaves the hourglass even after earlier steps have failed.
    errors.Step([&] { plan.SetMousePointer(Surface::vbCrosshair); });
}

// Draws one elevation: view -1 is the section, 0 the front. Ground comes first, then lines, pipes
// and instruments over it.
void ElevationView(Surface& picture, int16_t view, RedrawErrors& errors) {
    errors.Step([&] {
        picture.SetMousePointer(Surface::vbHourglass);
        picture.Cls();
        // Window, colours and ground share one step: if the window cannot be set the ground is
        // left out, but the passes below still run.
        SetDrawingElevationWindow(picture, view);
        SetEditorColours(picture, view == -1 ? LineColor : 0);
        DrawElevationGround(picture);
    });
    errors.StartPass("Lines");
    for (int32_t i = 1; LineItems.IsCreated() && i <= LineItems.UBound(); ++i) {
        errors.Step([&] {
            const LineItem& line = LineItems(i);
            SetEditorColours(picture, Layers(line.Layer).Color);
            // Lines with a Purpose below kLinePurposeProp do not appear in elevations.
            if (line.Page == CurrentDrawing && line.Flag == 0 && LayerShown(line.Layer) &&
                line.Purpose >= kLinePurposeProp)
                DrawLineElevation(i, view, picture);
        });
    }
    errors.StartPass("Pipes");
    for (int32_t i = 1; LightingPositions.IsCreated() && i <= LightingPositions.UBound(); ++i) {
        errors.itemCounter = i;
        errors.Step([&] {
            const LightingPosition& pos = LightingPositions(i);
            if (pos.Page != CurrentDrawing || pos.Flag != 0 || !LayerDisplayed(pos.Layer)) return;
            SetEditorColours(picture, Layers(pos.Layer).Color);
            DrawPipeElevation(i, view, picture);
        });
    }
    errors.StartPass("Instruments");
    for (int32_t i = 1; Instruments.IsCreated() && i <= Instruments.UBound(); ++i) {
        errors.itemCounter = i;
        errors.Step([&] {
            const Instrument& unit = Instruments(i);
            if (unit.Page != CurrentDrawing || !LayerDisplayed(unit.Layer) || unit.Flag != 0)
                return;
            // BeamOn of -1 puts an instrument in both views. Otherwise the section needs
            // ViewXSection, while the front accepts ViewXSection if view 1 is checked or ViewFront
            // if view 2 is. For example, with BeamOn 0, ViewXSection 0 and ViewFront -1, a unit is
            // missing from the section and shows in the front only while view 2 is checked.
            const bool chosen =
                unit.BeamOn == -1 ||
                (view == -1 ? unit.ViewXSection != 0
                            : (DisplayViewChecked(1) != 0 && unit.ViewXSection != 0) ||
                                  (DisplayViewChecked(2) != 0 && unit.ViewFront != 0));
            if (!chosen) return;
            SetEditorColours(picture, ShowInstrumentsColored != 0 ? InstrumentFirstGelValue(i)
                                                                  : Layers(unit.Layer).Color);
            DrawInstrumentElevation(i, view, picture);
        });
    }
    errors.itemCounter = 0;
    errors.Step([&] { picture.SetMousePointer(Surface::vbCrosshair); });
}

}  // namespace

void RedrawSymbolEditor(int16_t plan, int16_t section, int16_t front, int16_t threeD) {
    if (const auto& standIn = RegisteredPlanRedrawHooks().RedrawSymbolEditor) {
        standIn(plan, section, front, threeD);
        return;
    }
    DrawingWindowViews& window = DrawingWindow();
    // Auto-save is held off until the redraw and its message box are done. The last line sets the
    // timer from the AutoSave preference, not from its state on entry.
    window.AutoSaveTimerEnabled = false;
    // One report shared by all the views, so failures in several of them still raise a single box.
    RedrawErrors errors(true);
    if (plan != 0 && PlanPicture()) PlanView(*PlanPicture(), errors);
    if (section != 0 && window.XSecPicture) ElevationView(*window.XSecPicture, -1, errors);
    if (front != 0 && window.FrontPicture) ElevationView(*window.FrontPicture, 0, errors);
    if (threeD != 0) errors.Step([] { Build3DScene(); });
    // Comes after the plan because it is given the plan picture; it runs whichever views were
    // asked for.
    if (window.BirdsEye && PlanPicture())
        errors.Step([&] { DrawBirdsEye(*window.BirdsEye, *PlanPicture()); });
    errors.Show();
    window.AutoSaveTimerEnabled = AutoSave != 0;
}
