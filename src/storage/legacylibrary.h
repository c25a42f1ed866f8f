#pragma once
// The fixture library of versions 7 and older: fixture types, lamps, gels and gobos in the binary
// layout that a library file (".ovl", after its 15-byte head) and the end of a legacy plot file
// share. The body is read into a LegacyLibraryContent first and reaches the design's tables only
// when it was read whole.
#include <cstdint>
#include <string>
#include <vector>

#include "base/vbarray.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"

class LegacyIO;

struct LegacyLibraryContent {
    VbArray<FixtureType> types{0, 0};
    VbArray<LampType> lamps{0, 0};
    VbArray<GelColor> gels{0, 0};
    VbArray<GoboPattern> gobos{0, 0};
    bool hasGobos = false;  // libraries of version 1.9 and below carry none
};

// The library in hand, as the writer writes it.
LegacyLibraryContent LegacyLibraryOfDesign();

// What the body cannot hold of the library in hand, one line each (empty when it holds all of
// it): the values of its fixture types, lamps, gels and gobos that no field of the body carries,
// counted where a record holds one. Asked before the library is written in the old format, alone
// or at the end of an old plot.
std::vector<std::string> LegacyLibraryLosses();

// The body in both directions. The version tests compare io.Version(), the version of the library
// (its head's, or the plot file's for the library at the end of a plot file: inPlotFile, where
// pan and tilt are present from version 3 rather than above it).
void LegacyLibraryBody(LegacyIO& io, LegacyLibraryContent& content, bool inPlotFile);

// Puts a body that was read into the design's tables. Replace: the fixture types, gels and lamps
// become the body's (a body without lamps clears the lamps), and the gobos when it carries any.
// Merge: a record is added only when no record of its kind has the same name (fixture types by
// maker and model, or alias when both are empty; lamps by maker and code; gels and gobos by maker
// and name; letter case aside); returns the number of records passed over. Both sort the gels,
// raise the lamp limit to the number of lamps then held plus 10 (at most 32767) when that number
// reaches it, and relink the fixture types to the symbol library.
enum class LegacyLibraryMode { Replace, Merge };
int32_t ApplyLegacyLibrary(LegacyLibraryContent&& content, LegacyLibraryMode mode);

// The library file commands, on the file at path. Each reports its own failure in one message and
// returns 0 when done; a file that cannot be read whole changes nothing. A file that goes on
// after the library's last field is read as far as its fields go, and a message then says where
// they ended and how many bytes were not read. A load or merge whose rows (new ones, when
// merging; beyond those replaced, when loading) would pass the design's entity limit changes
// nothing, and its message counts them table by table.
int16_t LoadLegacyLibrary(const std::string& path);
int16_t MergeLegacyLibrary(const std::string& path);
// A save that would not keep the whole library (LegacyLibraryLosses) or every text as it is (a
// character the old format has no byte for, a text longer than its field) first asks, naming
// what it loses; Cancel writes nothing and returns 1.
int16_t SaveLegacyLibrary(const std::string& path);
