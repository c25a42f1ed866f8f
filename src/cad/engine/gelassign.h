#pragma once
// Choosing a colour filter (gel) from the design's gel inventory: the gel
// panel's texts, and changing one gel into another in every instrument.
#include <cstdint>
#include <string>
#include <string_view>

// The first gel (from 1 up) whose Alias equals alias exactly; 0 for none.
int32_t FindGelByAlias(std::string_view alias);

// What the gel panel shows for the gel of a list text.
struct GelPanelTexts {
    std::string number, manufacturer, transmission, mireds, name;
    uint32_t color = 0xFFFFFF;  // swatch, red in the low byte; white for no gel
};
// The panel for the gel whose alias is listText; all empty and white when no
// gel has that alias.
GelPanelTexts GelPanel(std::string_view listText);
// A mired shift as shown: empty for 0, "+150" for a positive value, "-50".
std::string MiredShiftText(int16_t shift);

// Changes gel from into gel to in colour slots 1 to 12 of every instrument
// (those marked deleted too): a slot whose text, blanks trimmed, equals from
// gets to; when from is empty (or blanks) only the first slot gets to, and
// the other empty slots stay empty. Returns the number of slots changed.
int32_t ChangeGelInInstruments(const std::string& from, const std::string& to);
