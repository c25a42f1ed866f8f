// darvello_makestarter: writes the starter content the program ships into
// a folder laid out as the user's data folder:
//   Library/mySystemSymbols.gph   the graphic symbol library
//   Library/default.flb           the equipment library
//   Library/Starter Equipment.dat the same fixture types, lamps, filters and gobos as an
//                                 equipment exchange file
//   Library/pictures/*.bmp        the generic fixture pictures, a picture per distribution
//                                 symbol and the "no image" picture
//   Library/gobos/*.bmp           a picture of each gobo and the "no image" picture
//   Files/Templates/default.ovd   the design template (and imperial, metric)
// Every file goes through the program's own writers. Any prompt the writers
// raise is printed and makes the run fail.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/atomicfile.h"
#include "base/cp1252.h"
#include "interchange/exchangefile.h"
#include "interchange/exchangestate.h"
#include "model/accessorykinds.h"
#include "model/symbolrelink.h"
#include "model/symbols_definition.h"
#include "platform/ui/userinterface.h"
#include "shell/programstate.h"
#include "starter.h"
#include "storage/libraryfile.h"
#include "storage/plotfile.h"
#include "storage/symbolfile.h"

namespace {

class CountingUi : public HeadlessUserInterface {
  public:
    VbMsgBoxResult ShowMessageBox(const MessageBoxRequest& request) override {
        ++prompts;
        return HeadlessUserInterface::ShowMessageBox(request);
    }
    int prompts = 0;
};

}  // namespace

namespace starter {

void BuildSymbolLibrary() {
    std::vector<SymbolDefinition> symbols;
    AddInstrumentSymbols(symbols);
    AddStageSymbols(symbols);
    SymbolLibrary.ReDim(0, static_cast<int32_t>(symbols.size()));
    SymbolLibrary(0) = MakeDefaultSymbol(true);
    for (size_t i = 0; i < symbols.size(); ++i) {
        const int32_t n = static_cast<int32_t>(i + 1);
        SymbolLibrary(n) = symbols[i];
        SymbolLibrary(n).Number = n;
    }
}

}  // namespace starter

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path root = argv[1];
    const fs::path library = root / "Library";
    const fs::path templates = root / "Files" / "Templates";
    std::error_code ec;
    fs::create_directories(library, ec);
    fs::create_directories(templates, ec);
    if (ec) {
        std::fprintf(stderr, "cannot create %s: %s\n", root.c_str(), ec.message().c_str());
        return 1;
    }

    CountingUi ui;
    ScopedUserInterface scoped(ui);
    int failures = 0;
    auto check = [&failures](bool ok, const fs::path& path) {
        if (!ok) {
            std::fprintf(stderr, "failed to write %s\n", path.c_str());
            ++failures;
        }
    };

    ResetProgramState();
    // The accessory names, which the exchange file writes for the types' accessory codes, as
    // the program's start fills them.
    InitAccessoryTable();
    try {
        starter::BuildSymbolLibrary();
        starter::BuildEquipmentLibrary();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    const fs::path symbols = library / "mySystemSymbols.gph";
    check(SaveSymbolFile(symbols.string(), SymbolLibrary, 0) == 0, symbols);
    check(starter::WriteFixturePictures((library / "pictures").string()), library / "pictures");
    check(starter::WriteEquipmentPictures((library / "pictures").string()), library / "pictures");
    check(starter::WriteGoboPictures((library / "gobos").string()), library / "gobos");
    const fs::path equipment = library / "default.flb";
    check(OpenLibraryFile(kLibraryWriteWithHeader, 0, equipment.string()) == 0, equipment);
    // The same fixture types, lamps, filters and gobos as an equipment exchange file, which the
    // fixture library editor's import page and the expendables editor's database lists offer.
    const fs::path database = library / "Starter Equipment.dat";
    const std::string text = EquipmentExchangeText(kExchangeAll);
    check(WriteFileAtomically(database.string(), vb::Utf8ToCp1252(text)), database);

    const std::pair<starter::TemplateKind, const char*> kinds[] = {
        {starter::TemplateKind::Default, "default.ovd"},
        {starter::TemplateKind::Imperial, "imperial.ovd"},
        {starter::TemplateKind::Metric, "metric.ovd"},
    };
    for (const auto& [kind, name] : kinds) {
        ResetProgramState();
        starter::BuildTemplateDesign(kind);
        starter::BuildSymbolLibrary();
        starter::BuildEquipmentLibrary();
        // The symbols the design carries are found by the types' indexes.
        RelinkInventorySymbols();
        const fs::path path = templates / name;
        // Save option 2: the symbols of the plot and of the inventories.
        check(OpenPlotFile(path.string(), 1, 2) == 0, path);
    }
    if (ui.prompts > 0) {
        std::fprintf(stderr, "%d message(s) shown while writing the starter content\n", ui.prompts);
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
