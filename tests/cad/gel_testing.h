#pragma once
// The gel the colour-filter tests pick: Rosco's Bastard Amber under the alias "R02".
#include "model/library_expendables.h"

namespace cadtest {

inline void SetBastardAmber(GelColor& gel) {
    gel.Alias = "R02";
    gel.Manuf = "Rosco";
    gel.ColorNumber = 2;
    gel.ColorName = "Bastard Amber";
    gel.Transmission = 83;
    gel.MiredShift = 150;
    gel.Red = 250;
    gel.Green = 200;
    gel.Blue = 160;
}

}  // namespace cadtest
