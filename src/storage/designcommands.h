#pragma once
// The design commands of the drawing window without their window: the save
// question before the design in hand is replaced, reading a design in its
// place (from a template, an existing file, a backup or a recent file) so
// that a failed read never leaves a mixture of two designs, the names a
// design takes after it is read, and saving under a name.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/userinterface.h"

// The folder of the design templates: FileDirectory and "Templates".
std::string DesignTemplatesFolder();
// The design files (".ovd", any letter case) of the templates folder, sorted
// by name so that the list is the same on every run; empty when the folder
// does not exist.
std::vector<std::string> ListDesignTemplates();
// The text of a template's icon: its file name up to the first ".", spelt as
// the file name is, so that every icon of the list reads alike.
std::string TemplateItemText(const std::string& path);
// True when path names a file of the templates folder (the folder compared
// by its canonical form, so that "a/../Templates" counts as well). A path
// that merely holds the word "template" elsewhere is no template.
bool IsDesignTemplate(const std::string& path);
// FileDirectory and "unnamed.ovd": the name of a design not yet saved.
std::string UnnamedDesignPath();

// Which reader a path goes to, by the text anywhere in the lower-cased path:
// ".ovp" the legacy plot reader, else ".ovd" or ".ovb" the design reader,
// else none.
enum class DesignReader { Design, LegacyPlot, None };
DesignReader ReaderForPath(const std::string& path);
// The name a design read from path is saved under: a path whose lower-cased
// text holds no ".ovd" gets its last three characters replaced by "ovd"
// (x.ovp and x.ovB become x.ovd).
std::string DesignNameAfterOpen(const std::string& path);

// The save question asked before the design in hand is replaced or left:
// when DesignModified is set outside viewer mode, the question (resource
// text questionId) with Yes, No and Cancel, the critical icon and the
// product name as title. Yes runs save. Returns true when the command may
// go on: No, no question asked, or Yes with the design saved afterwards.
// Cancel, and Yes followed by a save that was cancelled or failed, return
// false, so that no unsaved work is ever dropped.
bool AskToSaveDesign(const std::function<void()>& save, int32_t questionId = 4609);

// How LoadDesignFile names the design it has read.
enum class DesignNaming {
    FromFile,  // the file's name (DesignNameAfterOpen)
    Unnamed,   // UnnamedDesignPath(): templates and the default design
};

// Reads the design at path in place of the design in hand, through the
// reader its name asks for: a design file (with the repair offered for a
// damaged header), a lighting plot of version 5 or older (".ovp", read whole
// or refused; the design takes the ".ovd" name beside it, so that no save
// writes over the old file), anything else ("<path> is not a lighting plot
// file!").
//
// A design file is read into the tables of a new design: a table whose section the file lacks
// comes in as a new design has it, never as the design in hand held it. The graphic symbols in
// memory stay (a design saved without its symbols draws with them).
//
// Read: CurrentFileName becomes the design's name (ProgramValues().DesignOpenedFrom the file read
// when that name is another file's, empty otherwise), DesignModified 0, drawing 1 and layer 1
// current, a zero grid spacing of drawing 1 and zero units per foot become 12, the placed symbols
// and inventories are relinked to the symbol library. Returns true.
//
// Refused (no regular file, empty, cut short: see OpenPlotFile): one
// message says why, and nothing changes at all. Returns false.
//
// Not read: the design that was open is put back whole, with its name and its modified flag,
// also in the viewer. It was copied in memory before anything was read (while the file was
// checked, on a second thread when one is to be had), and nothing of it is written anywhere.
// The failure has been shown. Returns false.
//
// addToRecent false keeps the file out of the recent files (templates).
bool LoadDesignFile(const std::string& path, DesignNaming naming, bool addToRecent = true);

// Removes the scratch copies that runs which died during an open left in
// the temporary folder: each run keeps its copies in a private folder that it
// holds locked while it lives, and a folder no living run holds goes with
// every file in it, whatever its name (as do the loose copies older runs
// left, by their process id). A copy of a live run stays. The number of
// folders and files removed.
int RemoveOpenSnapshotLeftovers();

// This run's private folder of copies in the temporary folder
// ("darvello-open-<process id>-<6 characters>", mode 0700), made and locked
// on first use; empty when it cannot be made.
std::string PrivateCopyFolder();

// Marks as unused (Flag -1) every live fixture type without stock (Qty 0) that
// no live instrument uses. A type already marked deleted keeps its mark.
void MarkUnusedFixtureTypes();

// Whether a save may write the design to path. The first save of a design that an open named
// after another file (ProgramValues().DesignOpenedFrom: "x.ovp" or "x.ovB" read as "x.ovd") asks
// first when a file already holds that name, as that file is another design: Yes lets the save
// replace it, No keeps it and the save writes nothing. Any other save may, without a question.
bool MayWriteDesignTo(const std::string& path);

// Writes the design to path with every used graphic symbol embedded
// (SymbolsSavedToDrawing 2), after marking the unused fixture types when
// purgeUnused is set, once MayWriteDesignTo allows it (replaceAgreed: the user
// has already agreed to replace the file at path, in the save dialog).
// Saved: CurrentFileName is path, DesignModified 0 and ProgramValues().DesignOpenedFrom empty;
// returns true. Not saved (the writer has reported why, or the user kept the
// file): CurrentFileName, DesignModified and the fixture types' marks are as
// they were; returns false. A ".ovp" path writes the old plot format instead,
// once the user has seen what that format cannot hold of the design and
// answered OK.
bool SaveDesignAs(const std::string& path, bool purgeUnused, bool replaceAgreed = false);

// The settings of the open dialog of the design commands: title "Open
// Lighting Plot File", the design, legacy plot and backup filters, the
// design files folder first.
FileDialogOptions OpenDesignDialogOptions();
// Open: the save question (save runs the drawing window's Save), the open
// dialog, then LoadDesignFile. True when a design was read; Cancel anywhere
// changes nothing. loading (when given) runs once the question and the dialog
// have closed, just before the file is read: the window's busy state.
bool OpenDesignCommand(const std::function<void()>& save,
                       const std::function<void()>& loading = {});
// A recent file: the save question, then LoadDesignFile with path.
bool OpenRecentDesignCommand(const std::string& path, const std::function<void()>& save,
                             const std::function<void()>& loading = {});
