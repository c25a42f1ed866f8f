#pragma once
// What the editing routines ask of the drawing window, and the rule that a
// design opened for viewing is never changed by them.
#include <cstdint>
#include <functional>
#include <string>

#include "model/modelwiring.h"

// The check state (-1 checked, 0 not) of the drawing window's View menu item
// "display view" `index`: 0 plan, 1 cross section, 2 front, 3 3D. 0 while no
// drawing window has registered its menu.
int16_t DisplayViewChecked(int index);
// Registers the drawing window's answer (an empty function removes it) and
// returns the previous one.
std::function<int16_t(int index)> SetDisplayViewCheckedHook(std::function<int16_t(int)> hook);

// True while the program runs in viewer mode: commands and tools that would
// change the design do nothing then.
bool DesignEditRefused();

// Refills the panel (nothing while none has registered).
void RefreshAttributePanel();
// The chosen picture's width-to-height ratio as the panel keeps it; empty while none is chosen.
std::string AttributePanelImageRatioText();
float AttributePanelImageRatio();
// Registers the panel's link (empty functions remove it) and returns the previous one.
AttributePanelLink SetAttributePanelLink(AttributePanelLink link);
