#pragma once
// Which attribute labels the plan writes beside every instrument, their
// colours, and whether they take the instrument's own drawing colour.
#include <array>
#include <cstdint>

#include "model/preferences_display.h"

constexpr int kAttributeSwitches = 11;  // 0 to 9 the labels, 10 the colour scroller
constexpr int kAttributeColors = 10;

// The switch field and colour field of label i (the colour scroller has no colour).
int16_t DisplayPreferencesRecord::*AttributeSwitchField(int index);
uint32_t DisplayPreferencesRecord::*AttributeColorField(int index);
// The drawing window's check item of switch i ("M_ShowInstNums" ...).
const char* AttributeMenuItemName(int index);

struct AttributeDisplayForm {
    std::array<bool, kAttributeSwitches> on{};
    std::array<uint32_t, kAttributeColors> colors{};
    bool layerColor = false;
};

AttributeDisplayForm LoadAttributeDisplayForm();
// OK: switches, colours and the layer-colour choice back; a switch whose
// box still shows its stored state keeps its stored value.
void ApplyAttributeDisplayForm(const AttributeDisplayForm& form);
