#include "cad/engine/enginestate.h"

#include "cad/engine/designedits.h"
#include "cad/engine/gelassign.h"
#include "cad/engine/inventorypresence.h"
#include "cad/engine/symboleditor.h"

namespace {

// The engine's only instance; the names below are bound to its parts when the program loads.
EditingEngineState engine;

}  // namespace

EditingEngineState& EditingEngine() {
    return engine;
}

void ResetEditingEngineState() {
    engine = EditingEngineState{};
}

int32_t& DesignEditCount = engine.DesignEditCount;
int32_t& DataEditPickedType = engine.DataEditPickedType;
int16_t& SymbolLibraryChanged = engine.SymbolLibraryChanged;
int16_t& SymbolEditorChanged = engine.SymbolEditorChanged;
std::string& AssignGel = engine.AssignGel;
