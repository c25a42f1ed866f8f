#include "cad/engine/savedviews.h"

#include <algorithm>

#include "base/vbstrings.h"
#include "model/currentstate.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/sheets_views.h"
#include "model/viewmodes.h"
#include "model/zoomlevels.h"

namespace {

std::string Folded(const std::string& name) {
    return vb::LCase(vb::Trim(name));
}

}  // namespace

int16_t FindSavedView(const std::string& name) {
    const std::string wanted = Folded(name);
    if (wanted.empty()) return -1;
    for (int32_t i = 0; i <= SavedViewValues().SavedViews.UBound(); ++i)
        if (Folded(SavedViewValues().SavedViews(i).Name) == wanted) return static_cast<int16_t>(i);
    return -1;
}

int16_t AddSavedView(const std::string& name) {
    if (Folded(name).empty()) return -1;
    int32_t i = FindSavedView(name);
    if (i == -1) i = SavedViewValues().SavedViews.Grow();
    const int16_t drawing = CurrentDrawing < 1 ? int16_t{1} : CurrentDrawing;
    SavedViewValues().SavedViews(i) =
        MakeSavedView(name, drawing, FocusMode, HangMode, PictorialView);
    return static_cast<int16_t>(i);
}

bool SelectSavedView(int16_t index) {
    if (index < 1 || index > SavedViewValues().SavedViews.UBound()) return false;
    SavedView& view = SavedViewValues().SavedViews(index);
    // A view of a drawing that is no longer in use shows drawing 1.
    const int32_t inUse = std::max(DrawingCountValue(), int32_t{1});
    if (view.Drawing < 1 || view.Drawing > inUse || view.Drawing > kDrawingCount) view.Drawing = 1;
    CurrentDrawing = view.Drawing;
    DrawingSheet& sheet = DrawingSheets(CurrentDrawing);

    sheet.PageSize = view.PageSize;
    if (view.PageScale > 0) sheet.PageScale = view.PageScale;
    sheet.PageCenterX = view.PagecenterX;
    sheet.PageCenterY = view.PagecenterY;

    DisplayPreferencesRecord& display = DisplayPreferences(1);
    display.ShowSheetOutline = view.SheetOutline;
    sheet.TBVisible = view.TitleBlock;
    display.ViewOrigin = view.Origin;
    display.ViewGrid = view.Grid;

    if (view.GridSpacing == 0) view.GridSpacing = kDefaultGridSpacing;
    sheet.GridSpacing = view.GridSpacing;

    if (view.ZoomScale == 0) {
        view.ZoomScale = 0.5F;
        view.ZoomLevel = 4;
    }
    sheet.ZoomLevel = view.ZoomLevel;
    if (view.ZoomCenterX == 0 && view.ZoomCenterY == 0) {
        view.ZoomCenterX = sheet.ZoomCenterX;
        view.ZoomCenterY = sheet.ZoomCenterY;
    }
    sheet.ZoomCenterX = view.ZoomCenterX;
    sheet.ZoomCenterY = view.ZoomCenterY;

    VIEWCOLORBY = view.ViewBy != 0 ? int16_t{1} : int16_t{0};
    FocusMode = view.FocusMode;
    HangMode = view.HangMode;
    PictorialView = view.PictorialView;
    for (int k = 0; k <= kUserLayerCount; ++k) Layers(k).Display = view.LayerDisplay(k);
    // The scale always follows the level.
    sheet.ZoomScale = GetZoomScale(sheet.ZoomLevel);
    return true;
}
