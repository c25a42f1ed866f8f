#pragma once
// The per-user settings file, "Darvello10.ini" in $XDG_CONFIG_HOME/Darvello10
// (~/.config/Darvello10 when XDG_CONFIG_HOME is unset): one section,
// "Darvello10", holding the language, the online account and web-service
// host, the window places, the default design file, the user folders, the
// model symbols of the photometrics calculator, the accessory display
// colours, the tool bar caption switch, the plot printer choice and the
// recent files.
//
// ReadSettings runs once at start-up, after the built-in defaults are set; a
// key that is missing leaves the default. SaveSettings writes the settings
// back at exit and whenever a window that edits one of them is confirmed.
// Neither reports anything: a failing read or write is skipped and the
// setting concerned keeps its value.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/vbarray.h"
#include "online/webservice.h"
#include "platform/ini/privateprofile.h"

inline constexpr const char* kSettingsSection = "Darvello10";
inline constexpr const char* kSettingsFileName = "Darvello10.ini";

// The settings file: $XDG_CONFIG_HOME/Darvello10/Darvello10.ini, or
// $HOME/.config/Darvello10/Darvello10.ini when XDG_CONFIG_HOME is unset or
// not an absolute path.
std::filesystem::path SettingsFilePath();

// When the settings file is missing, creates its folder and writes the
// default copy that the program carries ("settings/Darvello10.ini" of the
// embedded resources). Returns false when there was no file and none could
// be written; an existing file is never touched.
bool SeedSettingsFile();

// --- the settings (the SystemSettings group) --------------------------------
// SettingsValues().ModelSymbols: the names of the graphic symbols the
// photometrics calculator draws as its model figure: 0 plan, 1 cross-section,
// 2 front, 3 3D view.
// "Use Printer Dialog" switch, and the printer, orientation and paper size
// last used to print a drawing.
extern int16_t& PrinterDialog;
extern std::string& PrinterDrawingDevice;
extern int16_t& PrinterDrawingOrientation;
extern int16_t& PrinterDrawingPageSize;
// The word that ScrambleText and UnscrambleText use when they are given no
// key: nine letters, upper-cased before use.
extern std::string& ScrambleKeyWord;

inline constexpr const char* kDefaultScrambleKeyWord = "LUMINAIRE";

// Reads every setting from the file (see the .cpp for the order); called
// once by start-up.
void ReadSettings();
// Writes the settings back. Always returns 0. The online password and user
// id are secrets: they are never written here, neither plain nor scrambled.
int16_t SaveSettings();

// Reversible scrambling of a text with a key word (empty key: ScrambleKeyWord,
// or the built-in word when that is empty too). Each character's Windows-1252
// code is added to (ScrambleText) or taken from (UnscrambleText) the code of
// a character of the upper-cased key, modulo 256: position i (1-based) pairs
// with key character (i mod L) + 1. The result has the text's length; an
// empty text gives an empty text.
std::string ScrambleText(std::string_view text, std::string_view key = {});
std::string UnscrambleText(std::string_view text, std::string_view key = {});

// --- reading and writing keys (also for the window slots and recent files) ---
// The value of key in the settings section, or defaultValue when the key is
// missing; at most maxChars characters.
std::string ReadSettingText(const std::string& key, const std::string& defaultValue,
                            int32_t maxChars = 255);
// A number setting read by the lenient rule: the leading number of the text
// (blanks, tabs and line feeds ignored, "&H" and "&O" accepted, no number
// reads as 0), rounded to the nearest whole number with halves to even. A
// number out of the setting's range leaves the setting as it was (false).
bool ReadSettingInt16(const std::string& key, int16_t defaultValue, int16_t& setting);
bool ReadSettingInt32(const std::string& key, int32_t defaultValue, int32_t& setting);
// The lenient number rule on a text.
bool SettingNumberToInt16(std::string_view text, int16_t& value);
bool SettingNumberToInt32(std::string_view text, int32_t& value);
// Writes one key; false when the write failed (nothing changed then).
bool WriteSetting(const std::string& key, const std::string& value);

// Holds back the disk writes of the settings file while it lives, so that a
// routine writing many keys writes the file once.
class SettingsWriteBatch {
  public:
    SettingsWriteBatch() = default;
    SettingsWriteBatch(const SettingsWriteBatch&) = delete;
    SettingsWriteBatch& operator=(const SettingsWriteBatch&) = delete;

  private:
    PrivateProfileBatch batch_;
};

// The tool bar caption switch of the display preferences (ToolBarCaptions of
// element 1 of DisplayPreferences), which the settings file keeps: 0 icons
// only, non-zero captions shown.
int16_t ToolBarCaptionsSetting();
void SetToolBarCaptionsSetting(int16_t value);

// The values above, each with its start value; the names above refer into the running one.
struct SettingsState {
    VbArray<std::string> ModelSymbols = VbArray<std::string>(0, 3);
    int16_t PrinterDialog = 0;
    std::string PrinterDrawingDevice;
    int16_t PrinterDrawingOrientation = 0;
    int16_t PrinterDrawingPageSize = 0;
    std::string ScrambleKeyWord = kDefaultScrambleKeyWord;

    bool operator==(const SettingsState&) const = default;
};
namespace area_state {
extern SettingsState settings;
}
inline SettingsState& SettingsValues() {
    return area_state::settings;
}

// Every setting above back to its start-up value.
void ResetSettings();
