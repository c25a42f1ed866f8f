#pragma once
// Opening and saving a design file (".ovd"): the one entry OpenPlotFile, the
// pass PlotFileIO that visits every section in its fixed order, the progress
// texts of a pass, the drawing-entity limit checked before every save, and
// the conversion of the circuit items of older designs into distros.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "model/stats_statistics.h"
#include "storage/filepass.h"
#include "storage/storagewiring.h"

// Most drawing entities a design file takes: kDrawingEntityLimit.

// ---- entry points -------------------------------------------------------------
// Reads (direction 0) or writes (direction 1) the design at path. option is
// the symbol save option: 0 no graphic symbols, 1 those the plot uses, 2 also
// those of the inventories. Returns
//    0 the pass ran to its end (also after a save refused in viewer mode,
//      which leaves the file as it was);
//   -1 the file was not opened, read or saved (a save that failed anywhere
//      leaves the previous file whole), or the user stopped;
//   -2 the header is damaged and the user asked for a repair: the caller
//      runs RecoverPlotFile and, while that returns -1, opens the path it
//      gives.
//   kPlotFileRefused (reading) the file was not read: it is no regular file,
//      or it is empty, ends early or lacks what a design file must hold. The
//      user has been told why in one message; nothing was changed.
// A file read whole with damaged lines left out is read, and the damage is
// shown in one message naming the file.
// Saving refuses a file marked read-only (the message offers Save As), and a
// save that fails tells the system's reason.
// Callers keep their unsaved-changes flag unless the result is 0.
inline constexpr int16_t kPlotFileRefused = -3;
int16_t OpenPlotFile(const std::string& path, int16_t direction, int16_t option);
// The pass itself, between opening and closing the store file; results as
// OpenPlotFile's.
int16_t PlotFileIO(const std::string& path, int16_t direction, int16_t option);

// Before every save (and after a drawing import): counts the entities,
// warns when the design holds 31000 or more, and sets LineSaveLimit so that
// the save keeps within the limit. Line items left out of the file (on a
// drawing beyond DrawingCount, or on drawing 0 while the symbol editor
// works) are not counted and stay in the open design.
void CheckDrawingEntityLimit();
// After every read: turns the circuit items of older designs into distros
// on the current drawing and the default distro layer, finding or adding a
// "Circuit" distro type.
void ConvertCircuitsToDistros();

// ---- the drawing window's part ---------------------------------------------------
// DrawingWindowFileHooks() (storage/storagewiring.h).

// Start-up state of the globals above.
void ResetPlotFileState();
