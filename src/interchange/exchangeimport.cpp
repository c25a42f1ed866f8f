#include "interchange/exchangeimport.h"

#include <map>

#include "base/vbstrings.h"
#include "interchange/exchangefile.h"
#include "interchange/exchangestate.h"
#include "interchange/xmlequipment.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/symbolrelink.h"
#include "model/symbols_definition.h"
#include "platform/ui/userinterface.h"

int32_t AddExchangeFixturesToInventory() {
    if (!FixtureTypes.IsCreated()) FixtureTypes.ReDim(0);
    int32_t added = 0;
    for (int32_t i = 1; i <= FixtureDatabase.UBound(); ++i) {
        FixtureTypes(FixtureTypes.Grow()) = FixtureDatabase(i);
        ++added;
    }
    // Each symbol's vertices get the line ids the reader made; they join the library's table.
    for (int32_t i = 1; i <= SymbolDatabase.UBound(); ++i) {
        SymbolDefinition symbol = SymbolDatabase(i);
        int32_t at = -1;
        // Entry 0 is the built-in default symbol and stays so.
        for (int32_t s = 1; s <= SymbolLibrary.UBound(); ++s)
            if (vb::Trim(SymbolLibrary(s).Name) == vb::Trim(symbol.Name)) at = s;
        if (at < 0) at = SymbolLibrary.Grow();
        symbol.Number = at;
        symbol.Flag = 0;
        SymbolLibrary(at) = symbol;
    }
    if (!SymbolPolylinePoints.IsCreated()) SymbolPolylinePoints.ReDim(0);
    for (int32_t v = 1; v <= SymbolDatabasePoints.UBound(); ++v) {
        PolylinePoint p = SymbolDatabasePoints(v);
        p.Flag = 0;
        SymbolPolylinePoints(SymbolPolylinePoints.Grow()) = p;
    }
    RelinkInventorySymbols();
    return added;
}

int32_t ImportEquipmentFile(const std::string& path) {
    const std::string lower = vb::LCase(path);
    if (lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".xml") == 0) {
        // An item of the online shop: its fixtures and their symbols.
        EmptyImportArray(FixtureDatabase);
        EmptyImportArray(SymbolDatabase);
        EmptyImportArray(SymbolDatabasePoints);
        ImportXmlEquipmentFile(path, kExchangeFixtures);
    } else if (!ReadEquipmentExchangeFile(path, kExchangeFixtures)) {
        MsgBox(path + " could not be read.", vbOKOnly | vbExclamation);
        return 0;
    }
    if (FixtureDatabase.UBound() < 1) {
        MsgBox("The file holds no lighting instruments: " + path, vbOKOnly | vbInformation);
        return 0;
    }
    if (MsgBox("Do you want to add all Lighting Instruments in the selected file to the current "
               "Instrument Inventory?",
               vbYesNo | vbQuestion) != vbYes)
        return 0;
    return AddExchangeFixturesToInventory();
}
