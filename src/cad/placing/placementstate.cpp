/*
 * Holds the state the placing tools share and passes their calls on to the drawing window. The
 * tools call plain functions, which forward to the registered hooks or do nothing when a hook is
 * empty. The placement values live in one object that other code reaches through references, while
 * the hooks are kept apart so that ResetPlacementState does not clear them.
 */
#include "cad/placing/placementstate.h"

#include <utility>

#include "cad/engine/designedits.h"
#include "cad/engine/enginestate.h"
#include "cad/engine/symboleditor.h"
#include "model/currentstate.h"
#include "platform/strings/resourcestrings.h"

namespace area_state {

// The placement's only instance; the names below are bound to its parts when the program loads.
PlacementState placing;
// What the drawing window installs when it loads; a reset of the program's state leaves it.
PlacementWindowHooks placementWindowHooks;

}  // namespace area_state

PlacementState& Placing() {
    return area_state::placing;
}

float& ToolZ1 = area_state::placing.ToolZ1;
float& ToolZ2 = area_state::placing.ToolZ2;
std::string& FocusPurpose = area_state::placing.FocusPurpose;

namespace {
PlacementWindowHooks& PlacementHooks() {
    return area_state::placementWindowHooks;
}
}  // namespace

const PlacementWindowHooks& RegisteredPlacementWindowHooks() {
    return PlacementHooks();
}

// Handing back the old set lets a caller put it back later.
PlacementWindowHooks SetPlacementWindowHooks(PlacementWindowHooks hooks) {
    return std::exchange(PlacementHooks(), std::move(hooks));
}

void UpdateFixtureTypeNode(const std::string& model) {
    if (PlacementHooks().UpdateFixtureTypeNode) PlacementHooks().UpdateFixtureTypeNode(model);
}

void LoadPipeAttributeForm(int32_t position) {
    if (PlacementHooks().LoadPipeAttributeForm) PlacementHooks().LoadPipeAttributeForm(position);
}

void LoadGripAttributeForm(int32_t grip) {
    if (PlacementHooks().LoadGripAttributeForm) PlacementHooks().LoadGripAttributeForm(grip);
}

void LoadDistroAttributeForm(int32_t distro) {
    if (PlacementHooks().LoadDistroAttributeForm) PlacementHooks().LoadDistroAttributeForm(distro);
}

bool PropertiesBarShown() {
    // With no hook the answer is false, so callers act as if the panel were hidden.
    return PlacementHooks().PropertiesBarShown && PlacementHooks().PropertiesBarShown();
}

void ShowWattageText(const std::string& text) {
    if (PlacementHooks().ShowWattage) PlacementHooks().ShowWattage(text);
}

void ShowPrompt(const std::string& text) {
    if (PlacementHooks().ShowPrompt) PlacementHooks().ShowPrompt(text);
}

void ShowPromptText(int32_t resourceId) {
    ShowPrompt(LoadResString(resourceId + LanguageOffset));
}

void ShowEditToolPrompt() {
    ShowPromptText(4355 + EditTool);
}

void NoteDesignEdit() {
    ++EditingEngine().DesignEditCount;
}

void MarkDesignChanged() {
    // A current drawing of 0 or less means the edit belongs to the symbol editor, which keeps its
    // own changed mark.
    if (CurrentDrawing > 0)
        DesignModified = -1;
    else
        SymbolEditorChanged = -1;
}

void ResetPlacementState() {
    // Assigns into the existing object, so the references bound to its members stay valid.
    area_state::placing = PlacementState{};
}
