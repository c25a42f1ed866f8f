// The preferences, fonts, group names, layers, page sizes and saved views of
// a design file.
#include <utility>

#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/sheets_pages.h"
#include "model/sheets_views.h"
#include "model/viewmodes.h"
#include "storage/plotfile.h"
#include "storage/plotsections.h"

namespace {

constexpr std::string_view kPreferencesSection = "PREFERENCES";
constexpr std::string_view kGroupsSection = "GROUPS";
constexpr std::string_view kSavedViewsSection = "SAVEDVIEWS";

// Layers a file of this version holds: 250 from 8.036, 50 from 6.2, 10 before.
int32_t LayersOfVersion(double version) {
    if (version >= 8.036) return kUserLayerCount;
    if (version >= 6.2) return 50;
    return 10;
}

// Reads or writes user layers 1 to 250 (reading: 1 to what the file's
// version holds, the others set up as files without them give them).
void TransferUserLayers(const KeyPass& pass) {
    const int32_t n = pass.Writing() ? kUserLayerCount : LayersOfVersion(pass.version);
    if (pass.Reading()) {
        // ReDim makes the elements anew and the loop below starts at 1, so layer 0 has to be
        // carried over by hand.
        const Layer system = Layers(0);
        Layers.ReDim(0, kUserLayerCount);
        Layers(0) = system;
        if (n < kUserLayerCount) {
            // A file of version 6.0 holds 10 layers, so `from` is 1 and all 250 get defaults
            // first; one of version 7.0 holds 50, so only 51 to 250 do.
            const int32_t from = n < 50 ? 1 : n + 1;
            for (int32_t i = from; i <= kUserLayerCount; ++i) Layers(i) = MakeDefaultLayer(i);
        }
        // Runs after the general defaults and before the loop below, so that what the file stores
        // for layers 1 to 10 has the last word.
        if (n < 50) RunKeyStep(pass, [] { SetUpDefaultLayersOfOldFile(); });
    }
    for (int32_t i = 1; i <= n; ++i) {
        KeyPass layer = pass;
        layer.item = i;
        layer.number = i;
        TransferRecord(Layers(i), kPreferencesSection, kLayerKeys, layer);
    }
}

}  // namespace

void PlotFileIO_Preferences(const KeyPass& pass, int16_t) {
    if (pass.Writing()) {
        // The design keeps the grid and origin as the drawing window shows them.
        DisplayPreferencesRecord& d = DisplayPreferences(1);
        // An empty hook means that no drawing window is loaded, and the design's own value is then
        // saved unchanged. Both values must be set before the transfer below, which stores them.
        if (DrawingWindowFileHooks().gridChecked)
            d.ViewGrid = DrawingWindowFileHooks().gridChecked();
        if (DrawingWindowFileHooks().originChecked)
            d.ViewOrigin = DrawingWindowFileHooks().originChecked();
    }
    ProjectPreferences group;
    TransferRecord(group, kPreferencesSection, kProjectPreferenceKeys, pass);
}

void PlotFileIO_Fonts(const KeyPass& pass, int16_t) {
    ProjectPreferences group;
    TransferRecord(group, kPreferencesSection, kProjectFontKeys, pass);
}

void PlotFileIO_Groups(const KeyPass& pass, int16_t) {
    int32_t count = GroupNames.IsCreated() ? GroupNames.UBound() : 0;
    const std::string countKey = pass.KeyName("GROUPSNUMBER");
    if (pass.Writing()) {
        TransferInt(pass, kGroupsSection, countKey, count);
    } else {
        // A missing or refused count leaves the group names as they were, since the table is sized
        // anew only after both checks.
        if (!TransferInt(pass, kGroupsSection, countKey, count)) return;
        count = CheckedFileCount(count, kMaxTableRecords, true, "group names");
        if (count < 0) return;
        GroupNames.ReDim(0, count);
    }
    for (int32_t i = 1; i <= count; ++i) {
        RunKeyStep(pass, [&] {
            // Writing sends the table's name through this copy. In reading, a key the file lacks
            // leaves the element as ReDim made it.
            std::string name = GroupNames(i);
            if (TransferText(pass, kGroupsSection, pass.KeyName("Group") + std::to_string(i),
                             name) &&
                pass.Reading())
                GroupNames(i) = TrimSpaces(name);
        });
    }
}

void PlotFileIO_Layers(const KeyPass& pass, int16_t symbolOption) {
    PlotFileIO_Layers(pass, symbolOption, 0, nullptr);
}

void PlotFileIO_Layers(const KeyPass& pass, int16_t, int16_t displayOnly, int16_t* display) {
    if (displayOnly != 0) {
        // Only the display flags of another file: read into a set of layers of
        // its own, while the design's layers stay as they are.
        if (pass.Writing() || display == nullptr) return;
        VbArray<Layer> own(0, kUserLayerCount);
        own(0) = Layers(0);
        // TransferUserLayers works on the global Layers, so the separate set has to stand there
        // during the read.
        std::swap(own, Layers);
        // The design's layers come back however the reading ends.
        struct Restore {
            VbArray<Layer>& own;
            ~Restore() { std::swap(own, Layers); }
        } restore{own};
        TransferUserLayers(pass);
        // Copied while the set just read still stands in Layers, as `restore` swaps it out on
        // leaving the block. `display` must have room for 251 flags, 0 to 250; flag 0 is that of
        // the open design's layer 0, since the file is read from layer 1 on.
        for (int32_t i = 0; i <= kUserLayerCount; ++i) display[i] = Layers(i).Display;
        return;
    }
    DefaultLayerSettings group;
    TransferRecord(group, kPreferencesSection, kDefaultLayerKeys, pass);
    TransferUserLayers(pass);
}

void PlotFileIO_PageSizes(const KeyPass& pass, int16_t) {
    // No count is stored for page sizes: the rows run from 0 to kPageSizeCount - 1 in both
    // directions.
    for (int32_t i = 0; i < kPageSizeCount; ++i) {
        KeyPass row = pass;
        row.item = i;
        row.number = i;
        RunKeyStep(pass,
                   [&] { TransferRecord(PageSizes(i), kPreferencesSection, kPageSizeKeys, row); });
    }
}

void PlotFileIO_SavedViews(const KeyPass& pass, int16_t) {
    const std::string countKey = pass.KeyName("NUMBEROFSAVEDVIEWS");
    int32_t count = 0;
    if (pass.Writing()) {
        // The count is the upper bound, not the number of views: 3 stands for the four views 0 to
        // 3, 0 for a single view, and -1 marks a table never created.
        count =
            SavedViewValues().SavedViews.IsCreated() ? SavedViewValues().SavedViews.UBound() : -1;
        // With no count key written, a later read of the file takes the branch for files without
        // views.
        if (count < 0) return;
        // A count the store did not take writes no view.
        if (!TransferInt(pass, kSavedViewsSection, countKey, count)) return;
    } else {
        bool found = TransferInt(pass, kSavedViewsSection, countKey, count);
        if (found) {
            count = CheckedFileCount(count, kMaxTableRecords, true, "saved views");
            found = count >= 0;
        }
        // A refused count is treated like a missing one. The default view goes into element 1,
        // while element 0 stays as ReDim made it. It is built from the drawing and modes current
        // at this moment, so it depends on what was set before this section is read.
        if (!found) {
            SavedViewValues().SavedViews.ReDim(0, 1);
            SavedViewValues().SavedViews(1) = MakeDefaultViewOfFileWithoutViews(
                CurrentDrawing, FocusMode, HangMode, PictorialView);
            return;
        }
        SavedViewValues().SavedViews.ReDim(0, count);
    }
    for (int32_t i = 0; i <= count; ++i) {
        KeyPass view = pass;
        view.item = i;
        view.number = i;
        RunKeyStep(pass, [&] {
            TransferRecord(SavedViewValues().SavedViews(i), kSavedViewsSection, kSavedViewKeys,
                           view);
        });
    }
}
