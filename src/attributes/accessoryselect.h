#pragma once
// The accessory picker's rules: its 48 boxes stand for rows 1 to 48 of AccessoryKinds (box k
// for row k + 1, its code "A" to "Z", "1" to "9", "a" to "m"); the preset each mode shows and
// what its OK writes.
#include <array>
#include <string>

inline constexpr int kAccessoryBoxes = 48;
using AccessoryBoxes = std::array<bool, kAccessoryBoxes>;

// The code of box k (0 to 47).
std::string AccessoryBoxCode(int box);
// The boxes ticked by a code string (case-sensitive; other characters are ignored).
AccessoryBoxes AccessoryBoxesOf(const std::string& codes);
// The codes of the ticked boxes in box order, and their names each followed by ", ".
std::string AccessoryCodesOfBoxes(const AccessoryBoxes& boxes);
std::string AccessoryNamesOfBoxes(const AccessoryBoxes& boxes);
// Mode "1": the accessories of the fixture type of instrument CurrentInstrument ("" when its
// type lies outside FixtureTypes).
std::string CurrentInstrumentTypeAccessories();
// Mode "3": the codes missing from the Accessories of CurrentFixtureType appended to them, in
// box order (nothing when CurrentFixtureType lies outside FixtureTypes).
void AddCodesToCurrentFixtureType(const std::string& codes);
