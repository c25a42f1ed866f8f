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

// Adds the types to FixtureTypes. When some are in the design already, asks once: Yes replaces
// each of them in place (its row, and so its placed units, kept), No skips them, Cancel adds
// nothing at all. New types that would pass the design's entity limit are refused as a whole
// (DrawingAdditionFits says so). Returns the number of rows added or replaced, -1 after Cancel
// or a refusal.
int32_t AddFixtureTypesOnce(const std::vector<FixtureType>& incoming);

// The symbols of the last exchange file read into the symbol library: a symbol of the same name
// (letter case aside when ignoreCase) is replaced (its former polyline points removed unless
// another symbol draws them), any other appended; each takes Class 1. The placed symbols and
// fixture types are relinked.
void MergeExchangeSymbols(bool ignoreCase = false);

// What reading a chosen file led to.
enum class FixtureFileOutcome : uint8_t {
    NotRead,    // a design file, a damaged file or a file that could not be opened
    Browse,     // an exchange file whose types the user browses (No to "add all")
    Added,      // types added (or replaced) to the inventory
    Cancelled,  // the duplicates question was cancelled: nothing added
};
// Reads an exchange file (the path holds the exchange extension), a fixture list (".csv", or
// ".txt" tab-separated) or nothing (a design file), as the import page's file choice does.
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
