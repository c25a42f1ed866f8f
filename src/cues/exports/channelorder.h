#pragma once
// The order in which the patch and cue exports list channels: by the number a channel text
// starts with, as a console counts (5, 12, 100, 2000, 10000), a channel with letters after its
// number right after that number (12, 12A, 12B, 13), an empty channel first and a channel
// that starts with no number after every numbered one.
#include <string_view>

// Orders two channel texts (leading and trailing blanks are not part of a channel); -1, 0 or 1.
// Texts that name the same channel in different spellings ("05" and "5") are told apart by
// their characters, so the order is total.
int CompareChannelTexts(std::string_view a, std::string_view b);
