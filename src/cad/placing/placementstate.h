#pragma once
// What the placing, copying, moving and rotating tools share: the points of the running tool,
// the defaults of pre-rigged positions and grip items, the items picked last, the selection
// group, and the drawing window's services these tools call (status bar, inventory tree,
// attribute panel and windows, the lighting position under a point). The drawing window
// registers the services when it loads; without them the calls do nothing (no window is shown),
// and no lighting position is found under a point.
#include <cstdint>
#include <functional>
#include <string>

// The points of the running tool (AnchorX/Y, LastPointX/Y, ShapeRadius, ShapeCenterX/Y,
// ShapeStartAngle/EndAngle), the items picked last and the selection group with its counter
// (SelectedGroup, LastGroupNumber) are the picking state; the stock types and the pre-rigged
// circuit prefix (MultiCableName, DimmerRackNumber) are program state of the model.
#include "cad/engine/designedits.h"      // what the tools changed: DesignEditCount
#include "cad/picking/pick_positions.h"  // HitTestPipe: the lighting position under a point
#include "cad/picking/pickstate.h"
#include "model/currentstate.h"

// The heights of the running placement's two points and the purpose typed at the focus tool's
// prompt, owned by one object.
struct PlacementState {
    float ToolZ1 = 0, ToolZ2 = 0;
    std::string FocusPurpose;
    bool operator==(const PlacementState&) const = default;
};
PlacementState& Placing();
extern float& ToolZ1;
extern float& ToolZ2;
extern std::string& FocusPurpose;

// The drawing window's services; a reset of the program's state leaves them.
struct PlacementWindowHooks {
    // Text of the status bar's "Prompt" panel: what the running tool expects next.
    std::function<void(const std::string& text)> ShowPrompt;
    // Text of the status bar's "Wattage" panel.
    std::function<void(const std::string& text)> ShowWattage;
    // True while the side panel with the inventory tree is shown (View > Default Attributes).
    std::function<bool()> PropertiesBarShown;
    // Recounts the inventory tree node of the fixture type with this model.
    std::function<void(const std::string& model)> UpdateFixtureTypeNode;
    // Open the attribute window of one item, modally.
    std::function<void(int32_t position)> LoadPipeAttributeForm;
    std::function<void(int32_t grip)> LoadGripAttributeForm;
    std::function<void(int32_t distro)> LoadDistroAttributeForm;
};

const PlacementWindowHooks& RegisteredPlacementWindowHooks();
// Registers the services and returns those registered before.
PlacementWindowHooks SetPlacementWindowHooks(PlacementWindowHooks hooks);

// The services by name.
void UpdateFixtureTypeNode(const std::string& model);
void LoadPipeAttributeForm(int32_t position);
void LoadGripAttributeForm(int32_t grip);
void LoadDistroAttributeForm(int32_t distro);
bool PropertiesBarShown();
void ShowWattageText(const std::string& text);
void ShowPrompt(const std::string& text);

// PushEditStack, where an item placed or copied is reported, is in cad/edithistory.h.
#include "cad/engine/edithistory.h"

// ---- The prompt panel
// ---------------------------------------------------------------------------- Resource text id +
// LanguageOffset in the status bar's prompt panel.
void ShowPromptText(int32_t resourceId);
// The running edit tool's own prompt: 4355 + EditTool.
void ShowEditToolPrompt();

// Start-up values of everything above, a fresh PlacementState (the registered services stay).
void ResetPlacementState();
