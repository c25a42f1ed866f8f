#pragma once
// The state of a design-file pass and the helpers its sections share: the
// file's path and version, the progress texts, the damage notes of a read,
// the version numbers and the checked record counts. The entry points of the
// pass are in storage/plotfile.h.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "storage/damagenotes.h"

class VbError;
struct KeptItemTables;

// ---- state of the file pass ---------------------------------------------------
// Path of the file being opened or saved; messages quote it.
extern std::string& OpenFileName;
// -1 from just before the store file is opened until OpenPlotFile ends, else
// 0. While it is -1 the drawing window's Save and Save As do nothing.
extern int16_t& FileBusy;
// Stage and item number of the pass, shown by the Save As window.
extern std::string& StatusText;
extern int32_t& StatusItem;
// Version text of the design file read last, or the program's version after
// a save. Every version rule of the sections compares its leading number.
extern std::string& FileVersion;
// The "Application" value of the header read last.
extern std::string& FileApplication;
// How many line items the LINES section may write; set before every save.
extern int32_t& LineSaveLimit;
// The total of the last entity count.
extern int32_t& DrawingEntityTotal;

// Closes the open data file and clears FileBusy however the reading of another file (a drawing
// to merge, the preferences of a source file) ends.
struct OpenDataFileScope {
    OpenDataFileScope() = default;
    ~OpenDataFileScope();
    OpenDataFileScope(const OpenDataFileScope&) = delete;
    OpenDataFileScope& operator=(const OpenDataFileScope&) = delete;
};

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
// count were missing. A table is never sized by a refused count. Within one
// design read, the counts of every section together claim at most the file's
// record count: a count beyond what is left is refused the same way. A section
// may also raise kErrTableFull or kErrPatchCountRefused from a step of a read
// pass: PlotFileIO notes it as damage the same way.
int32_t CheckedFileCount(int32_t stored, int32_t most, bool eachItemHasAKey, std::string_view what);
// Notes damage found while reading; the read shows one message naming the
// file and its notes when it ends (a note found again is listed once, with
// how often it was found: DamageNotes).
void NoteFileDamage(std::string description);

// The damage notes of one read of a design file in the open store, as the design reader makes
// them: while it lives, the counts of every section together claim at most the file's records
// (CheckedFileCount), a refused count is noted, and the damaged lines the store left out are the
// first note. The design reader and the drawing import each read through one.
class FileDamageRead {
  public:
    FileDamageRead();
    ~FileDamageRead();
    FileDamageRead(const FileDamageRead&) = delete;
    FileDamageRead& operator=(const FileDamageRead&) = delete;
    // The pass's handler of a failing key step: a step that refused a count (too many records
    // for a table) is noted as damage; any other failing step is skipped without a word.
    static void NoteRefusedCount(const VbError& error, std::string_view section,
                                 std::string_view key, void* context);
    // Notes the lines the open file's read left out and a check of its content that failed,
    // first among the notes: at the end of the read, as a large file's check is made while its
    // records are read, and would otherwise be waited for before the first.
    void NoteFileState();
    // Shows the notes, if any, in one message naming the file, ending with `rest` ("The rest
    // of the design was read."), and clears them.
    void Show(const std::string& path, const std::string& rest);
};

// Shows the damage noted by a read of the `kind` at path ("lighting plot file"), if any, in one
// message ending with `rest`, and clears the notes (as FileDamageRead::Show does for a design
// file).
void ShowFileDamageNotes(std::string_view kind, const std::string& path, const std::string& rest);

// The message of a design file the keyed store cannot open for reading (Open, and the other
// design files a drawing import and the source preferences read): the path, the store's
// reason and where to send the file.
std::string DesignOpenFailureMessage(const std::string& path);
// The text the Save As window shows: "Processing " and the status text, then
// "  Item " and the item number when it is above 0.
std::string FileProgressText();
// The values above, each with its start value; the names above refer into the running one.
struct FilePassState {
    std::string OpenFileName;
    int16_t FileBusy = 0;
    std::string StatusText;
    int32_t StatusItem = 0;
    std::string FileVersion;
    std::string FileApplication;
    int32_t LineSaveLimit = 0;
    int32_t DrawingEntityTotal = 0;
    // Damage found by the read in progress, shown once when it ends.
    DamageNotes Damage;
    // Items the counts of the design read in progress may still claim (-1 when no design is
    // being read).
    int64_t ItemBudget = -1;
    // A stage of the pass ran out of memory.
    bool StageOutOfMemory = false;
    // Where the header's read puts a text the program does not keep.
    std::string UnkeptHeaderText;
    // The equipment library read in progress: where the damage its counts show goes (none:
    // with the design's damage), and the rows its counts may still claim (-1: no limit).
    DamageNotes* LibraryCountDamage = nullptr;
    int64_t LibraryRowBudget = -1;
    // A count of the equipment library read in progress was refused as damage.
    bool LibraryCountRefused = false;
    // Where the read in progress keeps the item tables of the design it replaces
    // (storage/keptitems.h); nullptr: it keeps none.
    KeptItemTables* KeptItems = nullptr;

    bool operator==(const FilePassState&) const = default;
};
namespace area_state {
extern FilePassState filePass;
}
inline FilePassState& FilePass() {
    return area_state::filePass;
}
