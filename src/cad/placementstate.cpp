/*
 * Keeps the values used while placing items and passes calls for the windows on to a replaceable
 * set of hooks. A hook that is not set makes its call do nothing, or answer 0 or false. The hooks
 * stay installed through ResetPlacementState.
 */
#include "cad/placementstate.h"

#include <utility>

float AnchorX, AnchorY;
float LastPointX, LastPointY;
float ToolZ1, ToolZ2;
float ShapeRadius;
float ShapeCenterX, ShapeCenterY;
float ShapeStartAngle, ShapeEndAngle;

std::string MultiCableName;
int16_t DimmerRackNumber;
// These four start at 0 and become 1 only once ResetPlacementState has run.
int32_t CurrentGripType;
int32_t CurrentMountType;
int32_t CurrentStandType;
int32_t CurrentDollyType;
std::string FocusPurpose;

int32_t CurrentLineItem;
int32_t CurrentTextItem;
int32_t CurrentRuler;
int32_t CurrentGripItem;

int32_t SelectedGroup;
int32_t LastGroupNumber;

namespace {
PlacementWindowHooks& Hooks() {
    // Built on first use, so hooks can be installed even while other globals are still being
    // initialised.
    static PlacementWindowHooks hooks;
    return hooks;
}
}  // namespace

const PlacementWindowHooks& RegisteredPlacementWindowHooks() {
    return Hooks();
}

PlacementWindowHooks SetPlacementWindowHooks(PlacementWindowHooks hooks) {
    // The whole set is swapped, so a hook left empty in the new one is switched off. The old set
    // is returned, which lets a caller put it back later.
    return std::exchange(Hooks(), std::move(hooks));
}

void UpdateFixtureTypeNode(const std::string& model) {
    if (Hooks().UpdateFixtureTypeNode) Hooks().UpdateFixtureTypeNode(model);
}

void FillPropertyGrid() {
    if (Hooks().FillPropertyGrid) Hooks().FillPropertyGrid();
}

void LoadPipeAttributeForm(int32_t position) {
    if (Hooks().LoadPipeAttributeForm) Hooks().LoadPipeAttributeForm(position);
}

void LoadGripAttributeForm(int32_t grip) {
    if (Hooks().LoadGripAttributeForm) Hooks().LoadGripAttributeForm(grip);
}

void LoadDistroAttributeForm(int32_t distro) {
    if (Hooks().LoadDistroAttributeForm) Hooks().LoadDistroAttributeForm(distro);
}

int32_t HitTestPipe(float& x, float& y) {
    // Without a hook the answer is 0, no hit, and x and y stay unchanged.
    return Hooks().HitTestPipe ? Hooks().HitTestPipe(x, y) : 0;
}

bool PropertiesBarShown() {
    return Hooks().PropertiesBarShown && Hooks().PropertiesBarShown();
}

void ShowWattageText(const std::string& text) {
    if (Hooks().ShowWattage) Hooks().ShowWattage(text);
}

void PushEditStack(int16_t, int16_t, int16_t, int32_t) {}

void ResetPlacementState() {
    AnchorX = AnchorY = 0.0f;
    LastPointX = LastPointY = 0.0f;
    ToolZ1 = ToolZ2 = 0.0f;
    ShapeRadius = 0.0f;
    ShapeCenterX = ShapeCenterY = 0.0f;
    ShapeStartAngle = ShapeEndAngle = 0.0f;
    // Unlike most values here, this one resets to a nonempty name.
    MultiCableName = "A";
    DimmerRackNumber = 0;
    CurrentGripType = CurrentMountType = CurrentStandType = CurrentDollyType = 1;
    FocusPurpose.clear();
    CurrentLineItem = CurrentTextItem = CurrentRuler = CurrentGripItem = 0;
    SelectedGroup = 0;
    LastGroupNumber = 0;
}
