/*
 * Builds saved views from a drawing and the current display settings, and declares the keys that
 * read and store them. MakeSavedView and MakeDefaultViewOfFileWithoutViews both start from
 * ViewOfDisplay and then add name, drawing and layers, the first also the page. The order of the
 * key table matters, since later keys take fallbacks from fields that earlier keys filled.
 * ResetSavedViews reads DrawingSheets, DisplayPreferences and Layers, so these must hold their
 * start values before it runs.
 */
#include "model/sheets_views.h"

#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/zoomlevels.h"

namespace area_state {
SavedViewsState savedViews;
}

namespace {

using V = SavedView;

// The drawing a view shows, when its number names one.
const DrawingSheet* DrawingOf(const V& v) {
    return DrawingSheets.InRange(v.Drawing) ? &DrawingSheets(v.Drawing) : nullptr;
}

// Views of files before version 10 keep the older zoom codes.
bool HoldsOldZoomCodes(double version) {
    return version < 10.0;
}

// A stored 1 means shown, as -1 does.
void NormaliseTitleBlock(V& v, std::string_view, const KeyPass&) {
    // The table lists this on both sides of the TitleBlock key: the first call corrects the value
    // before a write stores it, the second corrects what a read has just filled in.
    if (v.TitleBlock == 1) v.TitleBlock = -1;
}

template <auto M, int Value>
constexpr FieldKey<V> Int16Or(std::string_view key) {
    return Key<V>(key, Int16<M>()).WhenMissing([](V& v, int, const KeyPass&) { v.*M = Value; });
}
// A switch read as -1 for any non-zero value, 0 when missing.
template <auto M>
constexpr FieldKey<V> ModeKey(std::string_view key) {
    return Key<V>(key, Int16<M>(), StoreWhen::Always, ReadFix::NonZeroIsTrue)
        .WhenMissing([](V& v, int, const KeyPass&) { v.*M = 0; });
}

constexpr FieldAccess<V> ViewZoomLevelAccess() {
    FieldAccess<V> a = Int16<&V::ZoomLevel>();
    a.setInt = [](V& v, int, int32_t stored) { v.ZoomLevel = ToInt16Checked(stored); };
    return a;
}

// Drawing must come before the page keys, whose fallbacks look the drawing up, and ZoomLevel
// before ZoomScale, which is computed from it.
const FieldKey<V> kViewKeyTable[] = {
    Key<V>("View#Name", Text<&V::Name>(), StoreWhen::Always, ReadFix::Trim)
        .WhenMissing(
            [](V& v, int, const KeyPass& pass) { v.Name = "View " + std::to_string(pass.number); }),
    Int16Or<&V::Drawing, 1>("View#Drawing"),
    Int16Or<&V::SheetOutline, -1>("View#SheetOutline"),
    Custom<V>(&NormaliseTitleBlock),
    Int16Or<&V::TitleBlock, -1>("View#TitleBlock"),
    Custom<V>(&NormaliseTitleBlock),
    Int16Or<&V::Origin, -1>("View#Origin"),
    Key<V>("View#PageSize", Int16<&V::PageSize>()).WhenMissing([](V& v, int, const KeyPass&) {
        // Only a missing key takes the drawing's page size, because 0 is a real row of PageSizes;
        // the scale and centre below treat a stored 0 as not set.
        if (const DrawingSheet* d = DrawingOf(v)) v.PageSize = d->PageSize;
    }),
    Key<V>("View#PageScale", Single<&V::PageScale>())
        .AfterRead([](V& v, int, const KeyPass&, KeyRead) {
            const DrawingSheet* d = DrawingOf(v);
            if (v.PageScale == 0.0f && d) v.PageScale = d->PageScale;
        }),
    Key<V>("View#PagecenterX", Single<&V::PagecenterX>())
        .AfterRead([](V& v, int, const KeyPass&, KeyRead) {
            const DrawingSheet* d = DrawingOf(v);
            if (v.PagecenterX == 0.0f && d) v.PagecenterX = d->PageCenterX;
        }),
    Key<V>("View#PagecenterY", Single<&V::PagecenterY>())
        .AfterRead([](V& v, int, const KeyPass&, KeyRead) {
            const DrawingSheet* d = DrawingOf(v);
            if (v.PagecenterY == 0.0f && d) v.PagecenterY = d->PageCenterY;
        }),
    Int16Or<&V::Grid, -1>("View#Grid"),
    Key<V>("View#GridSpacing", Single<&V::GridSpacing>())
        .AfterRead([](V& v, int, const KeyPass&, KeyRead) {
            if (v.GridSpacing == 0.0f) v.GridSpacing = kDefaultGridSpacing;
        }),
    Key<V>("View#ZoomLevel", ViewZoomLevelAccess())
        .AfterRead([](V& v, int, const KeyPass& pass, KeyRead read) {
            // Old codes are converted only when the key was found. A 9.5 file's level is mapped, a
            // 10.0 file's is kept, and a missing one is left unmapped.
            if (read == KeyRead::Found && HoldsOldZoomCodes(pass.version))
                v.ZoomLevel = MapOldZoomLevel(v.ZoomLevel);
        }),
    Key<V>("View#ZoomScale", Single<&V::ZoomScale>())
        .AfterRead([](V& v, int, const KeyPass&, KeyRead read) {
            // The stored scale is not used: a found key triggers a fresh lookup from the level,
            // which by now has been converted to the current codes.
            if (read == KeyRead::Found) v.ZoomScale = GetZoomScale(v.ZoomLevel);
        }),
    Key<V>("View#ZoomCenterX", Single<&V::ZoomCenterX>()),
    Key<V>("View#ZoomCenterY", Single<&V::ZoomCenterY>()),
    Key<V>("View#ViewBy", Int16<&V::ViewBy>()),
    ModeKey<&V::FocusMode>("View#FocusMode"),
    ModeKey<&V::HangMode>("View#HangMode"),
    ModeKey<&V::PictorialView>("View#PictorialView"),
    SlotKey<V>("View#Layer", 250, SlotInt16<&V::LayerDisplay>(), StoreWhen::Always, ReadFix::None,
               "Display")
        .WhenMissing([](V& v, int layer, const KeyPass&) { v.LayerDisplay(layer) = -1; }),
};

// A view of how drawing d is shown: its outline, title block, origin and grid, its zoom, the
// colour-by choice and the view modes; its name, page and layers left to the caller.
SavedView ViewOfDisplay(const DrawingSheet& d, int16_t focusMode, int16_t hangMode,
                        int16_t pictorialView) {
    const DisplayPreferencesRecord& p = DisplayPreferences(1);
    // Fields not set below keep their zero start values; MakeDefaultViewOfFileWithoutViews relies
    // on this for its page fields.
    SavedView v;
    v.SheetOutline = p.ShowSheetOutline;
    v.TitleBlock = d.TBVisible;
    v.Origin = p.ViewOrigin;
    v.Grid = p.ViewGrid;
    v.GridSpacing = d.GridSpacing;
    v.ZoomLevel = d.ZoomLevel;
    v.ZoomScale = d.ZoomScale;
    v.ZoomCenterX = d.ZoomCenterX;
    v.ZoomCenterY = d.ZoomCenterY;
    v.ViewBy = VIEWCOLORBY;
    v.FocusMode = focusMode;
    v.HangMode = hangMode;
    v.PictorialView = pictorialView;
    return v;
}

}  // namespace

const std::span<const FieldKey<SavedView>> kSavedViewKeys(kViewKeyTable);

SavedView MakeSavedView(const std::string& name, int16_t drawing, int16_t focusMode,
                        int16_t hangMode, int16_t pictorialView) {
    const DrawingSheet& d = DrawingSheets(drawing);
    SavedView v = ViewOfDisplay(d, focusMode, hangMode, pictorialView);
    v.Name = name;
    v.Drawing = drawing;
    v.PageSize = d.PageSize;
    v.PageScale = d.PageScale;
    v.PagecenterX = d.PageCenterX;
    v.PagecenterY = d.PageCenterY;
    // Each switch is copied, so later layer changes do not affect the view. The bound
    // kUserLayerCount must agree with the 250 written out in LayerDisplay and in the View#Layer
    // key.
    for (int k = 0; k <= kUserLayerCount; ++k) v.LayerDisplay(k) = Layers(k).Display;
    return v;
}

SavedView MakeDefaultViewOfFileWithoutViews(int16_t currentDrawing, int16_t focusMode,
                                            int16_t hangMode, int16_t pictorialView) {
    // With currentDrawing 3, the view names drawing 1 but carries the grid spacing, zoom and title
    // block switch of drawing 3.
    SavedView v = ViewOfDisplay(DrawingSheets(currentDrawing), focusMode, hangMode, pictorialView);
    v.Name = "Default View";
    v.Drawing = 1;
    for (int16_t& shown : v.LayerDisplay) shown = -1;
    return v;
}

VbArray<SavedView> StartSavedViews() {
    VbArray<SavedView> views(0, 0);
    const int32_t first = views.Grow();
    views(first) = MakeSavedView("Default View", 1, 0, 0, 0);
    return views;
}

void ResetSavedViews() {
    SavedViewValues() = SavedViewsState{};
    // The view records each layer's Display as it is now. Directly after ResetLayers that is -1
    // for layer 0 and 0, hidden, for the user layers.
    SavedViewValues().SavedViews = StartSavedViews();
}
