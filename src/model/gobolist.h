#pragma once
// One row of the pattern (gobo) list: one gobo slot of one instrument, and,
// after the report merges equal slots, one printed row.
#include <cstdint>
#include <string>

struct GoboListEntry {
    int16_t Counted = 0;    // -1 once counted into a row
    int16_t GoboIndex = 0;  // index in Gobos of the gobo the slot names, 0 none
    std::string PicFile;    // the gobo's picture name
    std::string Number;     // the gobo's number
    std::string Name;       // the gobo's name
    std::string GoboText;   // the instrument's gobo slot text, trimmed
    std::string Manuf;      // the gobo's maker
    int32_t Qty = 0;        // 1 per slot; in a row, the slots it stands for
    std::string InstSlot;   // fixture model followed by SlotLabel
    std::string SlotLabel;  // "Gate", "Rotator 1", "Rotator 2" or " - Slot n"
    std::string GoboSize;   // GoboSize of the instrument's fixture type
    float GoboOD = 0.0f;
    float GoboID = 0.0f;
    std::string GoboNotes;

    bool operator==(const GoboListEntry&) const = default;
};
