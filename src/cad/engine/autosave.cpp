/*
 * Decides from a tick count whether a backup is due, and runs the design save under a temporary
 * file name, holding three pieces of design state aside meanwhile.
 */
#include "cad/engine/autosave.h"

#include "model/currentstate.h"
#include "model/preferences_project.h"

bool AutoSaveOn() {
    return AutoSave != 0;
}

AutoSaveStep NextAutoSaveStep(int16_t ticks, bool fileBusy, int16_t currentDrawing) {
    // A count of 9 gives Count; from 10 on the result is Write or Postpone.
    if (ticks < 10) return AutoSaveStep::Count;
    if (fileBusy || currentDrawing == 0) return AutoSaveStep::Postpone;
    return AutoSaveStep::Write;
}

int16_t WriteDesignBackup(std::string& currentFileName, const std::string& backupPath,
                          const std::function<int16_t(const std::string& path)>& write) {
    const std::string fileName = currentFileName;
    const int16_t modified = DesignModified;
    const int16_t symbols = SymbolsSavedToDrawing;
    currentFileName = backupPath;
    SymbolsSavedToDrawing = 2;
    int16_t status = -1;
    try {
        status = write(backupPath);
    } catch (...) {
        // The save reports its own failures; the design's state comes back below.
        status = -1;
    }
    // Reached after a thrown error as well, because the catch swallows everything and leaves
    // status at -1.
    SymbolsSavedToDrawing = symbols;
    currentFileName = fileName;
    DesignModified = modified;
    return status;
}
