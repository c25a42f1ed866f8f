/*
 * Carries the instrument attribute switches and colours between display preferences record 1 and
 * an AttributeDisplayForm. Tables of member pointers give each attribute a fixed index, shared by
 * the record fields, the menu item names and the form's arrays. Loading turns the stored integers
 * into booleans, and applying turns them back. The layer colour switch is a variable outside the
 * record and is handled beside it.
 */
#include "settings/attributedisplay.h"

#include "model/preferences_project.h"

namespace {

using R = DisplayPreferencesRecord;

// The order has to match kMenuItems and, for the first ten entries, kColors. ShowScrollerCh stands
// last because it has no colour there.
constexpr int16_t R::*kSwitches[kAttributeSwitches] = {
    &R::ShowInstNums,    &R::ShowColorNum,    &R::ShowChannelNums, &R::ShowDimmerNums,
    &R::ShowCircuitNums, &R::ShowInstPurpose, &R::ShowWattage,     &R::ShowLamping,
    &R::ShowFieldAngle,  &R::ShowUserLabel,   &R::ShowScrollerCh};
constexpr uint32_t R::*kColors[kAttributeColors] = {
    &R::InstNumColor,        &R::InstColorNumColor, &R::InstChannelNumColor, &R::InstDimmerNumColor,
    &R::InstCircuitNumColor, &R::InstPurposeColor,  &R::InstWattageColor,    &R::InstLampingColor,
    &R::InstAngleColor,      &R::InstUserLabelColor};
const char* const kMenuItems[kAttributeSwitches] = {
    "M_ShowInstNums",    "M_ShowColorNum",    "M_ShowChannelNums", "M_ShowDimmerNums",
    "M_ShowCircuitNums", "M_ShowInstPurpose", "M_ShowWattage",     "M_ShowLamping",
    "M_ShowFieldAngle",  "M_ShowUserLabel",   "M_ShowScrollerCh"};

}  // namespace

int16_t R::*AttributeSwitchField(int index) {
    return kSwitches[index];
}

uint32_t R::*AttributeColorField(int index) {
    return kColors[index];
}

const char* AttributeMenuItemName(int index) {
    return kMenuItems[index];
}

AttributeDisplayForm LoadAttributeDisplayForm() {
    const R& prefs = DisplayPreferences(1);
    AttributeDisplayForm form;
    for (int i = 0; i < kAttributeSwitches; ++i)
        form.on[static_cast<size_t>(i)] = prefs.*kSwitches[i] != 0;
    for (int i = 0; i < kAttributeColors; ++i)
        form.colors[static_cast<size_t>(i)] = prefs.*kColors[i];
    form.layerColor = DispInstAttWithLayerColor != 0;
    return form;
}

void ApplyAttributeDisplayForm(const AttributeDisplayForm& form) {
    R& prefs = DisplayPreferences(1);
    // A switch is rewritten only when it changes between on and off, so a stored -1 that stays on
    // remains -1 instead of becoming 1.
    for (int i = 0; i < kAttributeSwitches; ++i)
        if ((prefs.*kSwitches[i] != 0) != form.on[static_cast<size_t>(i)])
            prefs.*kSwitches[i] = form.on[static_cast<size_t>(i)] ? 1 : 0;
    for (int i = 0; i < kAttributeColors; ++i)
        prefs.*kColors[i] = form.colors[static_cast<size_t>(i)];
    if ((DispInstAttWithLayerColor != 0) != form.layerColor)
        DispInstAttWithLayerColor = form.layerColor ? 1 : 0;
}
