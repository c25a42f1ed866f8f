#pragma once
// The control side of the design: Dimmer and Channel rows, recorded cues
// (Cue, with the level of every DMX channel) and the group names that
// instruments refer to by number. With their design-file keys.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/fixedarray.h"
#include "model/fieldkeys.h"

// Most rows the dimmer, channel and circuit tables can take from a file.
inline constexpr int32_t kMaxPatchRows = 4096;
// DMX channels of a cue (element 0 is not used).
inline constexpr int kDmxChannels = 512;

struct Dimmer {
    std::string Rack;    // rack (dimmer pack)
    int16_t Number = 0;  // dimmer number
    int16_t Load = 0;    // capacity, watts
    int16_t Value = 0;
    int16_t ReservedWord1 = 0;                // legacy plot file only
    int16_t ReservedWord2 = 0;                // legacy plot file only
    FixedArray<int16_t, 1, 10> ReservedList;  // legacy plot file only
    bool operator==(const Dimmer&) const = default;
};

struct Channel {
    std::string Number;  // channel number as text
    std::string Alias;   // channel label
    int16_t Value = 0;
    int16_t Type = 0;
    FixedArray<int16_t, 1, 10> ReservedList;  // legacy plot file only
    bool operator==(const Channel&) const = default;
};

struct Cue {
    std::string Name;
    std::string Note;
    float FadeIn = 0.0f;   // seconds
    float FadeOut = 0.0f;  // seconds
    std::string Link;
    int16_t Follow = 0;
    float Wait = 0.0f;
    int16_t LegacyValue1 = 0;  // legacy plot file only
    float Delay = 0.0f;
    int16_t LegacyValue2 = 0;                       // legacy plot file only
    FixedArray<int16_t, 0, kDmxChannels> Levels;    // DMX level 0 to 255 per channel
    FixedArray<int16_t, 0, kDmxChannels> Selected;  // -1 selected in the cue editor
    bool operator==(const Cue&) const = default;
};

// The tables whose row count a design file stores.
enum class PatchTable : uint8_t { Dimmers, Channels, Circuits };

// Error number of a refused row count.
inline constexpr int32_t kErrPatchCountRefused = VbError::kObjectError + 1104;

// The row count a design file stores for the dimmer, channel or circuit
// table, as the table is to be sized: a count below 0 is 0; a count above
// 4096 is refused with error kErrPatchCountRefused and a message that names
// the table and the count, so that rows are never dropped silently.
int32_t CheckedPatchRowCount(PatchTable table, int32_t stored);

namespace patch_keys {
// Channel "Number": written as the integer its text holds (blanks around the
// digits allowed); a number that is no whole number ("12A") is written as
// text under the same key, so that it survives. Read back as text: the
// decimal digits of the integer, or the text as written, trimmed.
void ChannelNumber(Channel& ch, std::string_view section, const KeyPass& pass);
}  // namespace patch_keys

// Keys of section DIMMERARRAY<i>, in the order written.
extern const std::span<const FieldKey<Dimmer>> kDimmerKeys;

// Keys of section CHANNELARRAY<i>, in the order written.
extern const std::span<const FieldKey<Channel>> kChannelKeys;

// Keys of section CUE<k>, in the order written.
extern const std::span<const FieldKey<Cue>> kCueKeys;
