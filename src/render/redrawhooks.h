#pragma once
// The plan picture, and the stand-ins and item renderers the redraws reach
// through registration.
//
// The drawing window installs its plan picture when it loads. RedrawPlot and
// RedrawSymbolEditor (declared below) are the redraws themselves, and the item
// routines below draw on the plan picture with the renderers of their own
// files (nothing while no plan picture is installed). A test may register a
// stand-in for any of them, which is then called instead.
#include <cstdint>
#include <functional>

class Surface;
struct LightingPosition;

// The drawing window's plan picture; nullptr while none is loaded.
Surface* PlanPicture();
// Installs the plan picture (nullptr removes it) and returns the previous one.
Surface* SetPlanPicture(Surface* picture);

struct PlanRedrawHooks {
    // Stand-ins for the full redraw and the symbol workspace redraw: when set
    // they are called in place of the real redraw (tests record the calls).
    std::function<void(int16_t plan, int16_t section, int16_t front, int16_t threeD)> RedrawPlot;
    std::function<void(int16_t plan, int16_t section, int16_t front, int16_t threeD)>
        RedrawSymbolEditor;
    // Redraws the shown members of a group on the current drawing, in the
    // selection colour when highlight is non-zero, else in their own colours.
    // Unset, the group is drawn on the plan picture (render/highlight.h).
    std::function<void(int32_t group, int16_t highlight)> RedrawGroup;
    // Draws one text item on the plan picture in the picture's present colours.
    std::function<void(int32_t textItem)> DrawTextItem;
    // Draws one line item of any kind on the plan picture in the picture's colours.
    std::function<void(int32_t lineItem)> DrawLine;
    // Draws a lighting position on the plan picture; mode 0 (x, y, angle 0)
    // as stored, with its label.
    std::function<void(const LightingPosition& position, int32_t index, int16_t mode, float x,
                       float y, int16_t angle)>
        DrawPipe;
    // Draws a cable's segments and label on the plan picture (onlyId 0: all).
    std::function<void(int32_t cable, int32_t onlyId)> DrawCable;
};

// The registered routines.
const PlanRedrawHooks& RegisteredPlanRedrawHooks();

// Registers the routines and returns those registered before.
PlanRedrawHooks SetPlanRedrawHooks(PlanRedrawHooks hooks);

// What the drawing window (or a test) installs in the redraws: the plan picture and the
// registered routines (by default none: the item routines draw on the plan picture themselves).
// A reset of the program's state leaves it.
struct PlanRedrawWiring {
    Surface* PlanPicture = nullptr;
    PlanRedrawHooks Hooks;
};
namespace area_state {
extern PlanRedrawWiring planRedrawWiring;
}
inline PlanRedrawWiring& PlanRedrawInstalled() {
    return area_state::planRedrawWiring;
}

// The full redraw of the current drawing's views (render/redraw/fullredraw.cpp)
// and the redraw of the symbol workspace (render/redraw/symboleditor.cpp).
void RedrawPlot(int16_t plan, int16_t section, int16_t front, int16_t threeD);
void RedrawSymbolEditor(int16_t plan, int16_t section, int16_t front, int16_t threeD);
void RedrawGroup(int32_t group, int16_t highlight);
void DrawTextItem(int32_t textItem);
void DrawLine(int32_t lineItem);
void DrawPipe(const LightingPosition& position, int32_t index, int16_t mode, float x, float y,
              int16_t angle);
void DrawCable(int32_t cable, int32_t onlyId);
