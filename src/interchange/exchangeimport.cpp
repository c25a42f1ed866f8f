#include "interchange/exchangeimport.h"

#include <algorithm>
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

int32_t AddExchangeFixturesToInventory() {
    std::vector<FixtureType> types;
    for (int32_t i = 1; i <= FixtureDatabase.UBound(); ++i) types.push_back(FixtureDatabase(i));
    // A type the design holds already is asked about once, never added twice.
    const int32_t added = AddFixtureTypesOnce(types);
    if (added < 0) return 0;
    MergeExchangeSymbols();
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
    const int32_t inFile = FixtureDatabase.UBound();
    const int32_t before = FixtureTypes.IsCreated() ? FixtureTypes.UBound() : 0;
    const int32_t taken = AddExchangeFixturesToInventory();
    // What the file added, and which of its records were not taken (those already held and
    // skipped, or all of them after a Cancel or a refusal).
    const int32_t added =
        std::max(0, (FixtureTypes.IsCreated() ? FixtureTypes.UBound() : 0) - before);
    const int32_t replaced = std::max(0, taken - added);
    std::string summary =
        ImportCountText(added, "fixture type", inFile - added - replaced, "record");
    if (replaced > 0)
        summary += " " + std::to_string(replaced) + " fixture type" +
                   (replaced == 1 ? " was" : "s were") + " replaced with the file's.";
    MsgBox(summary + NewLineText + path, vbOKOnly | vbInformation, "Import Equipment File");
    return taken;
}
