#pragma once
// The import arrays of the equipment exchange file and of the XML equipment
// import: what one read leaves for its caller to take. The fixture, lamp,
// filter and gobo databases themselves are model tables (FixtureDatabase,
// LampDatabase, GelDatabase, GoboDatabase); the symbol arrays, the file's
// fixture-type list, its brand names and the miscellaneous DMX attribute
// type names live here. Element 0 of every array is never a read record.
#include <cstdint>
#include <string>

#include "base/vbarray.h"
#include "model/plot_lines.h"
#include "model/symbols_definition.h"

// One entry of a file's "<FIXTURE_TYPES>" list.
struct FixtureTypeEntry {
    int32_t TypeNumber = 0;
    std::string TypeText;

    bool operator==(const FixtureTypeEntry&) const = default;
};

// Content kinds of a read or write: which equipment a file operation covers.
enum : int16_t {
    kExchangeAll = 0,
    kExchangeFixtures = 1,
    kExchangeLamps = 2,
    kExchangeFilters = 3,
    kExchangeGobos = 4,
    kExchangeSymbols = 5,  // the XML import only
};

extern VbArray<SymbolDefinition>& SymbolDatabase;
extern VbArray<PolylinePoint>& SymbolDatabasePoints;
extern VbArray<FixtureTypeEntry>& DatabaseFixtureTypes;
extern VbArray<std::string>& DatabaseManufacturers;
extern VbArray<std::string>& MiscAttributeTypeNames;

// Makes the array hold element 0 only, blank.
template <class T>
void EmptyImportArray(VbArray<T>& array) {
    array.ReDim(0);
}

// Sets MiscAttributeTypeNames to the nine names, 0 "Unknown" to 8 "Strobe".
void InitMiscAttributeTypeNames();

// The values above, each with its start value; the names above refer into the running one.
struct ExchangeState {
    VbArray<SymbolDefinition> SymbolDatabase = VbArray<SymbolDefinition>(0, 0);
    VbArray<PolylinePoint> SymbolDatabasePoints = VbArray<PolylinePoint>(0, 0);
    VbArray<FixtureTypeEntry> DatabaseFixtureTypes = VbArray<FixtureTypeEntry>(0, 0);
    VbArray<std::string> DatabaseManufacturers = VbArray<std::string>(0, 0);
    VbArray<std::string> MiscAttributeTypeNames = VbArray<std::string>(0, 0);
    // The contacts file a read refused as damaged: kept beside the book before a save replaces
    // it (contactsfile.h); empty when the last read was whole.
    std::string DamagedContactsFile;

    bool operator==(const ExchangeState&) const = default;
};
namespace area_state {
extern ExchangeState exchange;
}
inline ExchangeState& Exchange() {
    return area_state::exchange;
}

// Start-up state: every array above holds element 0 only, and no contacts file is damaged.
void ResetExchangeState();
