#pragma once
// Opening and saving a design file (".ovd"): the one entry OpenPlotFile, the
// pass PlotFileIO that visits every section in its fixed order, the progress
// texts of a pass, the drawing-entity limit checked before every save, and
// the conversion of the circuit items of older designs into distros.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// ---- state of the file pass ---------------------------------------------------
// Path of the file being opened or saved; messages quote it.
extern std::string OpenFileName;
// -1 from just before the store file is opened until OpenPlotFile ends, else
// 0. While it is -1 the drawing window's Save and Save As do nothing.
extern int16_t FileBusy;
// Stage and item number of the pass, shown by the Save As window.
extern std::string StatusText;
extern int32_t StatusItem;
// Version text of the design file read last, or the program's version after
// a save. Every version rule of the sections compares its leading number.
extern std::string FileVersion;
// The "Application" value of the header read last.
extern std::string FileApplication;
// How many line items the LINES section may write; set before every save.
extern int32_t LineSaveLimit;
// The total of the last entity count.
extern int32_t DrawingEntityTotal;

// Most drawing entities a design file takes.
inline constexpr int32_t kDrawingEntityLimit = 31000;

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
// Callers keep their unsaved-changes flag unless the result is 0.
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
// Live line items, polyline points in use, live text items and the upper
// bound of each other counted table (a table not created counts 0).
int32_t CountDrawingEntities();
// After every read: turns the circuit items of older designs into distros
// on the current drawing and the default distro layer, finding or adding a
// "Circuit" distro type.
void ConvertCircuitsToDistros();

// ---- helpers the sections share ---------------------------------------------------
// The leading number of a version text: leading blanks skipped, digits with
// at most one decimal point ("10.1.22" is 10.1, "6.0t" is 6, "x" is 0).
double VersionNumber(std::string_view text);
// The program's own version text ("major.minor.revision").
std::string ProgramVersionText();
// True when a placed item on this drawing is written by a save: drawings 1
// to the drawing count. Items elsewhere stay in the open design unsaved.
bool IsSavedDrawingPage(int32_t page);
// A record count read from a design file, checked before a table is sized
// by it. A count below 0, above `most`, or above the number of records the
// open file holds (when `eachItemHasAKey`: every item of the section writes
// at least one key) is noted as damage of the file (`what` names the records
// counted, "cues") and gives -1; the caller then reads the section as if its
// count were missing. A table is never sized by a refused count. A section
// may also raise kErrTableFull or kErrPatchCountRefused from a step of a read
// pass: PlotFileIO notes it as damage the same way.
int32_t CheckedFileCount(int32_t stored, int32_t most, bool eachItemHasAKey, std::string_view what);
// Notes damage found while reading; the read shows one message naming the
// file and every note when it ends.
void NoteFileDamage(std::string description);
// The text the Save As window shows: "Processing " and the status text, then
// "  Item " and the item number when it is above 0.
std::string FileProgressText();

// ---- the drawing window's part ---------------------------------------------------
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
extern PlotFileWindowHooks DrawingWindowFileHooks;

// Start-up state of the globals above.
void ResetPlotFileState();
