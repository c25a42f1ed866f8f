#include "interchange/exchangeimport.h"

#include <map>
#include <string>
#include <vector>

#include "base/vbstrings.h"
#include "interchange/exchangefile.h"
#include "interchange/exchangestate.h"
#include "interchange/fixtureimport.h"
#include "interchange/importtext.h"
#include "interchange/xmlequipment.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/symbolrelink.h"
#include "model/symbols_definition.h"
#include "platform/ui/userinterface.h"

int32_t AddExchangeFixturesToInventory(FixtureImportCounts* counts) {
    // A type the design holds already is asked about once, never added twice.
    const int32_t added = AddExchangeFixtureTypes(counts);
    return added < 0 ? 0 : added;
}

int32_t ImportEquipmentFile(const std::string& path) {
    const std::string lower = vb::LCase(path);
    if (lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".xml") == 0) {
        // An item of the online shop: its fixtures and their symbols.
        EmptyImportArray(FixtureDatabase);
        EmptyImportArray(SymbolDatabase);
        EmptyImportArray(SymbolDatabasePoints);
        // A document refused as too large has said so; it holds no fixture to ask about.
        if (ImportXmlEquipmentFile(path, kExchangeFixtures) < 0) return 0;
    } else if (std::string why; !ReadEquipmentExchangeFile(path, kExchangeFixtures, &why)) {
        MsgBox(why.empty() ? path + " could not be read." : why, vbOKOnly | vbExclamation);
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
    FixtureImportCounts counts;
    const int32_t taken = AddExchangeFixturesToInventory(&counts);
    const std::string summary = FixtureImportSummary(counts, "record", path);
    MsgBox(summary, vbOKOnly | vbInformation, "Import Equipment File");
    return taken;
}
