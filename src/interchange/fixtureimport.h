#pragma once
// The fixture library editor's import page: fixture types taken from an equipment exchange file
// (all at once, or browsed by type and model and shown in the editor's fields) or from a comma-
// or tab-separated fixture list, with the graphic symbols an exchange file brings.
//
// A type the design holds already (same manufacturer, type, size and model, blanks and letter
// case aside) is never added twice: the import asks once whether to replace such types with the
// file's or to skip them. A symbol that replaces one of the same name takes the place of its
// polyline points as well.
#include <cstdint>
#include <string>
#include <vector>

#include "libraries/fixtureform.h"
#include "model/library_fixtures.h"

// Whether two fixture types are the same type of the same maker.
bool SameFixtureIdentity(const FixtureType& a, const FixtureType& b);

// What an import of fixture types took and what it refused, and why, for its closing message.
struct FixtureImportCounts {
    int32_t added = 0;     // new types appended to the inventory
    int32_t replaced = 0;  // types of the inventory replaced with the file's
    int32_t kept = 0;      // records of types the inventory holds already, kept as they were
    int32_t repeated = 0;  // records of a type the same file gave before
    int32_t blank = 0;     // blank rows
    int32_t stopped = 0;   // records not taken because the import stopped (Cancel, entity limit)
    // The symbols the file brought, by name: new to the symbol library, or replacing its own.
    int32_t symbolsAdded = 0;
    int32_t symbolsReplaced = 0;
};

// Adds the types to FixtureTypes. When some are in the design already, asks once: Yes replaces
// each of them in place (its row, and so its placed units, kept), No skips them, Cancel adds
// nothing at all. New types that, with the `newSymbols` symbols the caller appends with them,
// would pass the design's entity limit are refused as a whole, before anything is asked
// (DrawingAdditionFits says so, counting each). Returns the number of rows added or replaced, -1
// after Cancel or a refusal. What was taken and refused is added into counts when given.
int32_t AddFixtureTypesOnce(const std::vector<FixtureType>& incoming,
                            FixtureImportCounts* counts = nullptr, int32_t newSymbols = 0);

// The closing message of a fixture import: how many types were added and how many records
// (`refusedNoun`: "record", "row") were refused (ImportCountText), then a sentence for each
// reason of a refusal, for the types replaced and for the symbols merged, then the file's path on
// a line of its own. Records refused for one reason alone are counted once, by their reason:
// "No fixture types were added; 3 records were refused. 1 record is blank. 2 records repeat
// fixture types given earlier in the file.", but "No fixture types were added; 1 record is a
// fixture type the Instrument Inventory holds already, kept as it was."
std::string FixtureImportSummary(const FixtureImportCounts& counts, const std::string& refusedNoun,
                                 const std::string& path);

// The symbols of the last exchange file read into the symbol library: a symbol of the same name
// (letter case aside when ignoreCase) is replaced (its former polyline points removed unless
// another symbol draws them), any other appended; each takes Class 1. The placed symbols and
// fixture types are relinked. What was merged, by name (a name the file gives twice counts once),
// is added into counts when given. A merge that would leave the library more symbols than a
// library file may hold (kMaxLibrarySymbols), which could not be opened again once saved, or
// whose new symbols would pass the design's entity limit, is refused whole: the user is told so,
// nothing changes and the result is false.
bool MergeExchangeSymbols(bool ignoreCase = false, FixtureImportCounts* counts = nullptr);
// Adds the fixture types of the last exchange file read (FixtureDatabase from 1) with
// AddFixtureTypesOnce, counting the symbols the merge appends with the new types against the
// entity limit, and then merges the file's symbols. When the symbols would be refused, the
// user is told why before anything is asked and nothing is added (counts the types as stopped).
// Returns AddFixtureTypesOnce's result, -1 after a refusal.
int32_t AddExchangeFixtureTypes(FixtureImportCounts* counts = nullptr);

// What reading a chosen file led to.
enum class FixtureFileOutcome : uint8_t {
    NotRead,    // a design file, a file not read (damaged, not text, missing), a list of no types
    Browse,     // an exchange file whose types the user browses (No to "add all")
    Added,      // types added (or replaced) to the inventory
    Cancelled,  // the duplicates question was cancelled: nothing added
};
// Reads an exchange file (".dat"), a fixture list (".csv", or ".txt" tab-separated; any other
// name is read as a list too) or nothing (a design file, ".ovd"), as the import page's file
// choice does. A file that cannot be read or is not text is refused with a message saying why.
// Every import that takes the file's types (Yes to "add all" for an exchange file, any list
// that was read) ends with one message (FixtureImportSummary) saying how many fixture types
// were added and how many records or rows were refused, and why.
FixtureFileOutcome ImportFixtureFile(const std::string& path);

// The distinct Type texts of FixtureDatabase after sorting it by type, maker and model.
std::vector<std::string> getFixtTypeList();
// The models of the database entries (element 0 included) of exactly this type, in table order.
std::vector<std::string> DatabaseModelsOfType(const std::string& type);
// The first database entry, from element 0, with exactly this model; -1 when none has it.
int32_t DatabaseEntryOfModel(const std::string& model);
// Shows a database entry in the editor's fields: its reference id and gobo fields are not
// shown, its type selects the first list entry its text contains, and a conventional entry
// leaves the channel page as it was.
void ShowDatabaseFixtureType(FixtureForm& form, int32_t index);
