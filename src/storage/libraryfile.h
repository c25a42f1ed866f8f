#pragma once
// The equipment library file (".flb"): fixture types, lamps, gels, gobos
// and the seven stock tables, in one fixed order of sections. LibraryFileIO
// transfers them on a file open in the keyed store (a library file of its
// own, or a design file, which embeds the same sections); OpenLibraryFile
// opens a library file, runs the transfer and closes it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/library_equipment.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/stats_statistics.h"

// LibraryFileIO modes.
enum : int16_t {
    kLibraryRead = 0,  // any mode other than kLibraryWrite reads
    kLibraryWrite = 1,
    kLibraryWriteWithHeader = 2,  // OpenLibraryFile only: "HEADER" first, "EOF" last
};
// LibraryFileIO merge flag: append the file's fixture types, lamps, gels and
// gobos instead of replacing them (the stock tables are always replaced).
inline constexpr int16_t kLibraryAppend = -1;

// Transfers every equipment library section in either direction on the file
// open in the keyed store, which it leaves open.
//
// Writing stores the tables as they are and changes none of them: the
// fixture types that an instrument uses are written without their "unused"
// mark, every type is written with at least one lamp and one circuit, and
// the deleted lamps, gels, gobos and stock rows are left out.
//
// Reading interprets the file by fileVersion (the version text of the file
// being read). A count out of range, or one of fixture types, lamps, gels or
// gobos beyond the rows the file can hold, reads no rows and is noted as
// damage. A stock row, or a fixture type, whose section is missing
// reads back as a deleted row, never as a blank live one. The gels are
// sorted by maker and alias after they are read. A step that fails (a
// value that does not fit its field) is skipped and the rest is read.
//
// Returns 1 when the pass ran (and, writing, every value was stored), -1
// when the store has no file open in the needed direction or refused a
// write; reading then changes nothing.
int16_t LibraryFileIO(int16_t mode, int16_t mergeFlag, std::string_view fileVersion);
// The same, reading by FileVersion (the design file's version, when a design
// file is open); writing always stores the program's own version's keys.
int16_t LibraryFileIO(int16_t mode, int16_t mergeFlag);

// Reads (mode 0), writes (mode 1) or writes with header and end section
// (mode 2) the library file at path. A file read is interpreted by the
// version of its own "HEADER" (the program's version when it has none).
// A file to read must be a regular file that ends with its "EOF" section
// and holds more than its first line; any other is refused before a table
// changes. Damaged lines left out of a file read are reported.
// Returns 0 when done, -1 when the file could not be found, opened, read or
// saved; the failure is shown to the user and a failed save leaves the old
// file whole.
int16_t OpenLibraryFile(int16_t mode, int16_t mergeFlag, const std::string& path);

// The "HEADER" section of a library file: mode 1 writes "Application"
// ("Darvello") and "Version" (the program's version, which becomes
// FileVersion); any other mode reads them into FileApplication and
// FileVersion. The first "," of FileVersion then becomes ".". Returns 0.
int16_t HeaderSectionIO(int16_t mode);
// The "EOF" section: mode 1 writes "Error" "0"; other modes do nothing.
int16_t EofSectionIO(int16_t mode);

// The tables a library read fills, as they stood when this was made: put back when the file
// proves unfit to read, or when what it added does not fit the design.
class LibraryTablesBefore {
  public:
    void PutBack();
    // How many rows each table holds now beyond what it held then (fewer where negative), as the
    // design's entity count counts them.
    std::vector<DrawingEntityPart> Growth() const;

  private:
    VbArray<FixtureType> fixtureTypes_ = FixtureTypes;
    VbArray<LampType> lamps_ = Lamps;
    VbArray<GelColor> gels_ = Gels;
    VbArray<GoboPattern> gobos_ = Gobos;
    VbArray<MiscLibItem> misc_ = MiscLibTypes;
    EquipmentLibraryState equipment_ = area_state::equipmentLibrary;
};
