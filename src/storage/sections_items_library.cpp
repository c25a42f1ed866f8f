// The last sections of the design file: the design's own equipment library
// and the graphic symbols saved with it.
#include "libraries/usedsymbols.h"
#include "model/programvalues.h"
#include "model/symbols_definition.h"
#include "platform/ui/userinterface.h"
#include "storage/filepass.h"
#include "storage/libraryfile.h"
#include "storage/plotsections.h"
#include "storage/symbolfile.h"

namespace {

void SayNoSymbols() {
    MsgBox("This file: " + OpenFileName + NewLineText + " does not have Graphic Symbols in it." +
               NewLineText +
               "The display may not be correct such as displaying square boxes in place of "
               "instrument symbols. Try selecting the main menu command 'File | Merge Legacy "
               "Graphic Symbol Library File' to try to correct this issue.",
           vbOKOnly);
}

void WriteSymbols(const KeyPass& pass, int16_t symbolOption) {
    if (symbolOption < 1) {
        int32_t none = 0;
        RunKeyStep(pass, [&] { TransferInt(pass, "GRAPHICSYMBOLS", "NumberSymbols", none); });
        return;
    }
    RunKeyStep(pass, [&] {
        CollectUsedSymbols(symbolOption == 1 ? kCollectPlotSymbols : kCollectInventorySymbols);
    });
    // Nothing to carry: no symbol section at all.
    if (!UsedSymbolList.IsCreated() || UsedSymbolList.UBound() < 1) return;
    RunKeyStep(pass, [] { symbolFileIO(kFileWrite, kSymbolsWriteUsed, SymbolLibrary); });
}

void ReadSymbols(const KeyPass& pass) {
    int32_t count = 0;
    bool found = false;
    RunKeyStep(pass, [&] { found = TransferInt(pass, "GRAPHICSYMBOLS", "NumberSymbols", count); });
    if (found && count >= 1) {
        // Merged in by name: a symbol the design carries replaces the loaded
        // symbol of that name, and the loaded ones it does not name stay.
        RunKeyStep(pass, [] { symbolFileIO(kFileRead, kSymbolsReadMerge, SymbolLibrary); });
        return;
    }
    if (found || SymbolLibraryLoaded == 0) SayNoSymbols();
}

}  // namespace

void PlotFileIO_EmbeddedLibrary(const KeyPass& pass, int16_t symbolOption) {
    StatusText = "Symbols";
    StatusItem = 0;
    // Opening replaces the design's inventories by the file's.
    RunKeyStep(pass, [&] {
        if (pass.Writing())
            LibraryFileIO(kLibraryWrite, symbolOption);
        else
            LibraryFileIO(
                kLibraryRead, 0,
                pass.versionText.empty() ? std::string_view(FileVersion) : pass.versionText);
    });
    // The library routine shows its own steps; the symbols follow.
    StatusText = "Symbols";
    StatusItem = 0;
    DoEvents();
    if (pass.Writing())
        WriteSymbols(pass, symbolOption);
    else
        ReadSymbols(pass);
}
