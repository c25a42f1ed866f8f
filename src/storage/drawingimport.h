#pragma once
// Merging one drawing of another design file into a drawing of the open
// design: its lines (with their polyline points), texts, rulers, lighting
// positions and placed graphic symbols. Nothing else of the other file is
// taken (no instruments, circuits, distros, grip items, cables, cues or
// libraries).
//
// The other file is opened read-only in the keyed-record store and read, kind
// by kind, with the design file's own keys, defaults and version rules into
// tables of the import's own; the file is closed, and only then are the rows
// of the chosen drawing appended to the design's tables. Rows already in the
// design are never changed.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Index of each kind in the import's choice of kinds.
enum : int {
    kImportLines = 0,
    kImportTexts = 1,
    kImportRulers = 2,
    kImportPositions = 3,
    kImportSymbols = 4,
};
// -1 takes the kind of that index, any other value leaves it out.
using ImportKindChoice = std::array<int16_t, 5>;

// Merges the items of drawing `sourceDrawing` of the design file at path
// into drawing `targetDrawing` of the open design, for each kind whose flag
// is -1. With `excludeHiddenLayers` 1, items on layers hidden in that file
// are left out; any other value looks at no layer's visibility. Items on a
// layer outside 0 to 250 are always left out.
//
// Merged items keep their layer number and every other field, carry group 0
// and the target drawing, and are numbered as new items of the design are
// (their index, which no item of the design holds); every merged line has a
// new line id that its points follow, and only the merged lines' points come
// along; placed symbols find their symbol by name in the open design's library.
// Every file is read from a clean state (no version of a file read before).
//
// Returns -1 when the file cannot be opened or read whole (no regular file;
// empty, cut short): one message names the file, and the design, FileVersion
// and DrawingCount stay as they were. Otherwise 0: damaged or missing parts
// of the file are passed over, and the damage the design reader notes for the
// same file (lines the store left out, counts beyond what the file holds) is
// reported in one message after the merge. A merge that would pass the design's
// entity limit is refused as a whole, with a message saying how many entities it
// would add and how many fit (DrawingAdditionFits), and so is one with a geometric number of a
// row to merge or of a point of its lines (a place, Z, height, size, radius, angle, scale or font
// size) that is not a number, infinite or beyond the drawing (GeometryNumberRefusal names the
// first row), and so is one that would grow a table of the design beyond the kMaxTableRecords
// rows it keeps, its deleted rows counted (they keep their places until a save leaves them
// out); then too -1 and nothing changes, FileVersion and DrawingCount included. Memory and time
// grow with the file: the tables are sized by the rows the file can hold. FileBusy is -1 while
// the file is open and 0 when this returns; after a merge FileVersion holds the other file's
// version. The parts whose reading or merging failed as a whole ("lines", "placed symbols",
// ...) are added to failedParts, so that the window can name them rather than say the import is
// complete.
int16_t ImportDrawingFile(const std::string& path, const ImportKindChoice& importKinds,
                          int16_t sourceDrawing, int16_t targetDrawing, int32_t excludeHiddenLayers,
                          std::vector<std::string>* failedParts = nullptr);

// Opens another design file for reading, with FileBusy set (-1). A path that names no regular
// file (a folder, a device, a pipe) is refused before it is opened, in the words Open uses; a
// file the store will not open is closed again with FileBusy cleared, and says so as Open does
// (DesignOpenFailureMessage). Whether it is open.
bool OpenOtherDesignFile(const std::string& path);
