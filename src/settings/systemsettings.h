#pragma once
// The per-user program settings the system settings window edits: the
// language, the measuring system, the print dialog switch, nine folders and
// the default design file, with the standard folders (Restore) and the test
// of the paths (Check).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kSystemPathRows = 10;

// The path of box k: 0 library, 1 pictures, 2 reference documents, 3 symbol
// library, 4 design files, 5 browser pages, 6 gobo pictures, 7 the default
// design file, 8 3D models, 9 3D textures.
std::string& SystemPathSetting(int box);
// The boxes top to bottom as the window shows them.
extern const std::array<int, kSystemPathRows> kSystemPathOrder;
// The caption resource of each box's row.
int32_t SystemPathCaptionId(int box);

struct SystemSettingsForm {
    int16_t language = 0;        // list index: offset / 5000
    int16_t measure = 0;         // list index: MeasureSystem - 1
    bool printerDialog = false;  // the settings file's switch, kept by the window
    std::array<std::string, kSystemPathRows> paths;
};

SystemSettingsForm LoadSystemSettingsForm();

// A folder without one trailing separator ("/" or "\").
std::string TrimPathString(const std::string& path);
// The default design file as stored: ".ovd" added when the name has no
// design extension (letter case aside), a ".ovp" name turned into ".ovd".
std::string DefaultDesignFileOf(const std::string& text);

// The most characters of a path the settings file gives back whole: a longer one would be cut
// when the program next starts, and a cut folder or file is no longer the one chosen.
inline constexpr int32_t kSettingPathChars = 255;

// What OK says of a form it cannot keep: the first box (top to bottom) whose path, as it would
// be stored, is longer than kSettingPathChars, named with its length. Empty when every path
// can be kept.
std::string SystemPathTooLong(const SystemSettingsForm& form);

// OK: the form into the globals (folders trimmed, the symbol library path
// rebuilt). True when the design's own preference (the measuring system)
// changed. The settings file is written by the caller.
bool ApplySystemSettingsForm(const SystemSettingsForm& form);

// Restore: UserDataFolder back to its standard place and the ten standard
// paths. The message to show first when the default design file in effect
// names no file (empty when it exists).
std::array<std::string, kSystemPathRows> RestoredSystemPaths();
std::string MissingDefaultDesignMessage();

// Check of one box: green, red, or unchanged with a message (the symbol folder).
enum class PathCheck { Found, Missing, FolderFound };
PathCheck CheckSystemPath(int box, const std::string& path);
std::string SymbolFolderCheckMessage(const std::string& path, PathCheck result);
