#include "interchange/exchangestate.h"

VbArray<SymbolDefinition> SymbolDatabase;
VbArray<PolylinePoint> SymbolDatabasePoints;
VbArray<FixtureTypeEntry> DatabaseFixtureTypes;
VbArray<std::string> DatabaseManufacturers;
VbArray<std::string> MiscAttributeTypeNames;

void InitMiscAttributeTypeNames() {
    static const char* const kNames[] = {"Unknown",   "Zoom", "Focus",   "Iris",  "Frost",
                                         "Diffusion", "Edge", "Shutter", "Strobe"};
    MiscAttributeTypeNames.ReDim(8);
    for (int32_t i = 0; i <= 8; ++i) MiscAttributeTypeNames(i) = kNames[i];
}

void ResetExchangeState() {
    EmptyImportArray(SymbolDatabase);
    EmptyImportArray(SymbolDatabasePoints);
    EmptyImportArray(DatabaseFixtureTypes);
    EmptyImportArray(DatabaseManufacturers);
    EmptyImportArray(MiscAttributeTypeNames);
}
