/*
 * Holds the one ExchangeState that the import arrays' global names refer into, so a read through a
 * name and one through Exchange() see the same data.
 */
#include "interchange/exchangestate.h"

namespace area_state {
ExchangeState exchange;
}

VbArray<SymbolDefinition>& SymbolDatabase = area_state::exchange.SymbolDatabase;
VbArray<PolylinePoint>& SymbolDatabasePoints = area_state::exchange.SymbolDatabasePoints;
VbArray<FixtureTypeEntry>& DatabaseFixtureTypes = area_state::exchange.DatabaseFixtureTypes;
VbArray<std::string>& DatabaseManufacturers = area_state::exchange.DatabaseManufacturers;
VbArray<std::string>& MiscAttributeTypeNames = area_state::exchange.MiscAttributeTypeNames;

void InitMiscAttributeTypeNames() {
    static const char* const kNames[] = {"Unknown",   "Zoom", "Focus",   "Iris",  "Frost",
                                         "Diffusion", "Edge", "Shutter", "Strobe"};
    // Upper bound 8 gives elements 0 to 8, matching the nine entries of kNames.
    MiscAttributeTypeNames.ReDim(8);
    for (int32_t i = 0; i <= 8; ++i) MiscAttributeTypeNames(i) = kNames[i];
}

void ResetExchangeState() {
    // Assigns into the existing object, so the references above stay bound; the attribute names
    // are cleared too, until InitMiscAttributeTypeNames runs again.
    Exchange() = ExchangeState{};
}
