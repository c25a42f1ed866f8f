#pragma once
// What the windows install in the file code when the program starts: the drawing window's part
// of a design-file pass, what the windows do once another design is in hand, and the reader of
// legacy symbol files. The defaults are the built-in
// behaviour (no drawing window loaded, no legacy symbol reader); a reset of the program's state
// leaves them.
#include <cstdint>
#include <functional>
#include <string>

// The drawing window sets these when it loads and clears them when it
// unloads; unset, the drawing window is taken as not loaded.
struct PlotFileWindowHooks {
    // frmCAD.addRecentFileOpen: puts the path at the top of the recent files.
    std::function<void(const std::string& path)> addRecentFileOpen;
    // Checked states (-1 or 0) of the View menu's Grid and Origin commands,
    // which a save stores as the design's ViewGrid and ViewOrigin.
    std::function<int16_t()> gridChecked;
    std::function<int16_t()> originChecked;
};

struct StorageWiring {
    PlotFileWindowHooks drawingWindow;
    // Run once a design has been read in place of the one in hand (LoadDesignFile), the new
    // design whole: the windows that stay open fill again from it.
    std::function<void()> designOpened;
    // Reads a legacy ".sym" symbol file named by SymbolLibraryFile into
    // SymbolLibrary; non-zero on failure (startlibrary.h).
    int16_t (*legacySymbolFileReader)() = nullptr;
};
namespace area_state {
extern StorageWiring storageWiring;
}
inline StorageWiring& StorageHooks() {
    return area_state::storageWiring;
}
inline PlotFileWindowHooks& DrawingWindowFileHooks() {
    return area_state::storageWiring.drawingWindow;
}
