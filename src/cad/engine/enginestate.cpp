#include "cad/engine/enginestate.h"

#include "cad/engine/designedits.h"
#include "cad/engine/gelassign.h"
#include "cad/engine/inventorypresence.h"
#include "cad/engine/symboleditor.h"

namespace area_state {

// The engine's only instance; the names below are bound to its parts when the program loads.
EditingEngineState engine;

}  // namespace area_state

EditingEngineState& EditingEngine() {
    return area_state::engine;
}

void ResetEditingEngineState() {
    area_state::engine = EditingEngineState{};
}

int16_t& SymbolLibraryChanged = area_state::engine.SymbolLibraryChanged;
int16_t& SymbolEditorChanged = area_state::engine.SymbolEditorChanged;
