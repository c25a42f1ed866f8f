#pragma once
// Saving the symbol of the quick symbol builder into the design's symbol library and, when
// the user wants it there too, into the symbol library file.
#include <string>

#include "base/vbarray.h"
#include "model/plot_lines.h"
#include "model/symbols_definition.h"

// What the builder window's fields hold when Save is pressed.
struct BuilderSaveFields {
    bool buildingNewSymbol = true;  // the window was opened to build from a group
    std::string name;               // the name box, as typed
    std::string type;               // the type box (saved as Manuf)
    std::string category;           // the category box (saved as Lib)
    std::string height;             // the default 3D height box
};

enum class BuilderSaveOutcome {
    NameClash,    // the user declined to update a symbol of that name: the window stays open
    Refused,      // a number of the symbol no drawing can hold, said: the window stays open
    Saved,        // saved; the window closes
    SavedAndEdit  // saved, and the user wants to edit the symbol in the symbol editor
};

// Writes the working symbol into SymbolLibrary (a new record, the record of the same name
// after the user agrees, or CurrentLibrarySymbol when re-filing a library symbol), appends the
// working points to SymbolPolylinePoints and asks the questions of the save. A record that is
// replaced first has its earlier points marked freed (those no other record draws), so that its
// polylines draw each vertex once. The symbol goes into the symbol library file when one is
// loaded and the user wants it there; a merge that fails has shown why and leaves
// SymbolLibraryChanged set. A symbol kept in the design only, or saved while no library file is
// loaded, marks the design changed. The window shows the busy pointer around the call; a
// re-filed CurrentLibrarySymbol outside the library raises VbError 9 before anything changes.
BuilderSaveOutcome SaveBuilderSymbol(const SymbolDefinition& working,
                                     const VbArray<PolylinePoint>& points,
                                     const BuilderSaveFields& fields);
