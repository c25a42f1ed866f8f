#pragma once
// Small text helpers shared by the windows and the files: menu-caption and
// text clean-up, the list of a message, hexadecimal text for web links, and
// the Windows version name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Removes the first "&" of a caption ("&&" keeps one "&"). Always returns 0.
int16_t StripAmpersand(std::string& text);

// While the text contains `remove` (letter case ignored), removes its first
// occurrence and trims spaces from both ends. An empty `remove` leaves the
// text as it is. Always returns 0.
int16_t RemoveAllOccurrences(std::string& text, std::string_view remove);

// With a replacement, returns the text with every `find` replaced (exact
// comparison) and leaves `text` unchanged; without one, removes `find` as
// RemoveAllOccurrences does, stores the result in `text` and returns it.
std::string ReplaceOrRemove(std::string& text, std::string_view find, std::string_view replacement);

// The Windows-1252 code of each character in lower-case hexadecimal without
// leading zeros, joined: "A" gives "41", a line feed "a"; a character the
// code page lacks counts as "?" ("3f").
std::string TextToHex(std::string_view text);

// The name of the running Windows version, for the system settings window.
// The program runs on Linux, where there is no Windows version: the result
// is empty. The overload names a given major and minor version number.
std::string GetWindowsVersionName();
std::string GetWindowsVersionName(int32_t major, int32_t minor);

// The last part of a name after any "/" or "\", without control characters
// and never "." or "..": a file name that stays inside its folder. Empty when
// nothing usable is left.
std::string PlainFileName(std::string_view name);

// The most lines of a list that a message shows (ListedLines).
inline constexpr size_t kListedLines = 20;
// The lines of a list in a message, each after `lineBreak`: the first kListedLines, then
// "and N more." for the rest, so that a message about a file with thousands of refused
// records still fits on the screen.
std::string ListedLines(const std::vector<std::string>& lines, std::string_view lineBreak);
