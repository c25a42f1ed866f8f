#pragma once
// The plan picture and the redraw routines that the editing routines call.
//
// The drawing window installs its plan picture when it loads, and the view
// renderers register the redraw routines; each routine below forwards to what
// is registered and does nothing while nothing is (no drawing window, nothing
// to draw on), so the editing engine runs headless in the same way.
#include <cstdint>
#include <functional>

class Surface;

// The drawing window's plan picture; nullptr while none is loaded.
Surface* PlanPicture();
// Installs the plan picture (nullptr removes it) and returns the previous one.
Surface* SetPlanPicture(Surface* picture);

struct PlanRedrawHooks {
    // Clears and redraws each view whose flag is non-zero (plan, cross
    // section, front, 3D); in the graphic symbol editor (CurrentDrawing 0)
    // it redraws the symbol workspace instead.
    std::function<void(int16_t plan, int16_t section, int16_t front, int16_t threeD)> RedrawPlot;
    // The redraw of the symbol workspace, views chosen as for RedrawPlot.
    std::function<void(int16_t plan, int16_t section, int16_t front, int16_t threeD)>
        RedrawSymbolEditor;
    // Redraws the shown members of a group on the current drawing, in the
    // selection colour when highlight is non-zero, else in their own colours.
    std::function<void(int32_t group, int16_t highlight)> RedrawGroup;
    // Draws one text item on the plan picture in the picture's present colours.
    std::function<void(int32_t textItem)> DrawTextItem;
};

// Registers the routines and returns those registered before.
PlanRedrawHooks SetPlanRedrawHooks(PlanRedrawHooks hooks);

void RedrawPlot(int16_t plan, int16_t section, int16_t front, int16_t threeD);
void RedrawSymbolEditor(int16_t plan, int16_t section, int16_t front, int16_t threeD);
void RedrawGroup(int32_t group, int16_t highlight);
void DrawTextItem(int32_t textItem);
