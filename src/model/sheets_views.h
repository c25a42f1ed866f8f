#pragma once
// Saved views: a drawing with its page, scale, zoom, display switches and
// the visibility of every layer, recalled from the View menu. Element 1 is
// "Default View"; element 0 is never offered.
#include <cstdint>
#include <span>
#include <string>

#include "base/fixedarray.h"
#include "base/vbarray.h"
#include "model/fieldkeys.h"

struct SavedView {
    std::string Name;  // unique: saving under an existing name overwrites
    int16_t Drawing = 0;
    int16_t SheetOutline = 0;
    int16_t TitleBlock = 0;
    int16_t PageSize = 0;
    float PageScale = 0.0f;
    float PagecenterX = 0.0f, PagecenterY = 0.0f;
    int16_t Origin = 0;
    int16_t Grid = 0;
    float GridSpacing = 0.0f;
    int16_t ZoomLevel = 0;
    float ZoomScale = 0.0f;
    float ZoomCenterX = 0.0f, ZoomCenterY = 0.0f;
    int16_t ViewBy = 0;  // 0 by layer colour, 1 by object colour
    int16_t FocusMode = 0;
    int16_t HangMode = 0;
    int16_t PictorialView = 0;
    FixedArray<int16_t, 0, 250> LayerDisplay;  // -1 layer shown; element 0 not stored

    bool operator==(const SavedView&) const = default;
};

// The saved views of the design. The start value's "Default View" is made from the layers and
// the display switches at reset time, so the struct holds no view until the reset fills it.
struct SavedViewsState {
    VbArray<SavedView> SavedViews;

    bool operator==(const SavedViewsState&) const = default;
};
namespace area_state {
extern SavedViewsState savedViews;
}
inline SavedViewsState& SavedViewValues() {
    return area_state::savedViews;
}

// The current view of a drawing as a saved view: the drawing's page,
// scale, centre, grid and zoom, the display switches of DisplayPreferences,
// VIEWCOLORBY, the drawing window's focus, hang and pictorial switches as
// given, and the display switch of every layer.
SavedView MakeSavedView(const std::string& name, int16_t drawing, int16_t focusMode,
                        int16_t hangMode, int16_t pictorialView);
// The one view a design file without saved views gets: "Default View" of
// drawing 1 with the current switches and the current drawing's grid and
// zoom, page fields 0, every layer shown.
SavedView MakeDefaultViewOfFileWithoutViews(int16_t currentDrawing, int16_t focusMode,
                                            int16_t hangMode, int16_t pictorialView);

// Keys of one view in the "SAVEDVIEWS" section; the pass's number is the
// view. The zoom level is written as the current list's level; files from
// version 10 on are read as written, older ones keep the older zoom codes.
extern const std::span<const FieldKey<SavedView>> kSavedViewKeys;

// The views a design starts with: element 0 blank and "Default View" of drawing 1 with the
// current switches and layers.
VbArray<SavedView> StartSavedViews();
// Start-up state: a fresh struct holding the views a design starts with.
void ResetSavedViews();
