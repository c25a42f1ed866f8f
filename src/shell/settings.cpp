#include "shell/settings.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "base/cp1252.h"
#include "base/resumenext.h"
#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "cues/dmxstate.h"
#include "model/accessorykinds.h"
#include "model/preferences_display.h"
#include "model/programvalues.h"
#include "model/userfolders.h"
#include "platform/ini/privateprofile.h"
#include "platform/resources/embedded.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "shell/localize.h"
#include "shell/windowslots.h"

namespace fs = std::filesystem;

namespace area_state {
SettingsState settings;
}

int16_t& PrinterDialog = area_state::settings.PrinterDialog;
std::string& PrinterDrawingDevice = area_state::settings.PrinterDrawingDevice;
int16_t& PrinterDrawingOrientation = area_state::settings.PrinterDrawingOrientation;
int16_t& PrinterDrawingPageSize = area_state::settings.PrinterDrawingPageSize;
std::string& ScrambleKeyWord = area_state::settings.ScrambleKeyWord;

namespace {

const char* const kModelKeys[4] = {"ModelPlan", "ModelXSection", "ModelFront", "Model3D"};
const char* const kModelDefaults[4] = {"Man plan", "Man Xsection", "Man front", "Man plan"};

bool IsExistingFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

bool IsExistingFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

// Reads a folder key: taken only when it names an existing folder.
void ReadFolderSetting(const char* key, std::string& folder) {
    const std::string value = ReadSettingText(key, folder);
    if (IsExistingFolder(value)) folder = value;
}

// The single-byte codes of a text: Windows-1252 of a UTF-8 text; a text that
// is not UTF-8 (a value an older program wrote in its code page) as it is.
std::string SingleByteCodes(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
        if (vb::DecodeUtf8(text, pos) == vb::kReplacementChar) return std::string(text);
    }
    return vb::Utf8ToCp1252(text);
}

std::string Scramble(std::string_view text, std::string_view key, int sign) {
    std::string word(key.empty() ? std::string_view(ScrambleKeyWord) : key);
    if (word.empty()) word = kDefaultScrambleKeyWord;
    const std::string keyBytes = vb::Utf8ToCp1252(vb::UCase(word));
    const std::string bytes = SingleByteCodes(text);
    const size_t length = keyBytes.size();
    std::string out(bytes.size(), '\0');
    for (size_t i = 1; i <= bytes.size(); ++i) {
        const int c = static_cast<uint8_t>(bytes[i - 1]);
        const int k = static_cast<uint8_t>(keyBytes[i % length]);
        out[i - 1] = static_cast<char>((c + sign * k) & 255);
    }
    return vb::Cp1252ToUtf8(out);
}

// A scrambled value as the settings file stores it. The file keeps a value
// between its blanks and drops one pair of enclosing quotes, so a value that
// begins or ends with a blank, a tab or a quote is written inside double
// quotes. A line break or NUL cannot be stored at all: such a value is not
// written (false), and the file keeps what it held.
bool StorableScrambledValue(const std::string& value, std::string& stored) {
    for (char c : value)
        if (c == '\n' || c == '\r' || c == '\0') return false;
    auto edge = [](char c) { return c == ' ' || c == '\t' || c == '"' || c == '\''; };
    const bool quote = !value.empty() && (edge(value.front()) || edge(value.back()));
    stored = quote ? "\"" + value + "\"" : value;
    return true;
}

void WriteScrambled(const char* key, const std::string& plain) {
    std::string stored;
    if (StorableScrambledValue(ScrambleText(plain), stored)) WriteSetting(key, stored);
}

void ReadLanguage() {
    const std::string keyboard = GetKeyboardLanguage();
    const std::string name = ReadSettingText("Language", keyboard);
    // A name that is no language of the table (a misspelling, another
    // letter case, a language the program has no texts for) takes the
    // keyboard's language rather than an id block that does not exist.
    LanguageOffset =
        LanguageOffsetOfName(name).value_or(LanguageOffsetOfName(keyboard).value_or(0));
}

// The account in the old plain keys. The user name moves to the scrambled key
// at the next save, so its plain key is emptied. The password and user id are
// secrets that no longer go into this file: they are read so that the next
// login can move them to the system's keyring, and stay in the file until
// then rather than being lost.
void ReadPlainAccount() {
    ResumeNextStep([] {
        WebService().WebUserName = ReadSettingText("GVWSUsername", "");
        if (!WebService().WebUserName.empty()) WriteSetting("GVWSUsername", "");
    });
    ResumeNextStep([] { WebService().WebPassword = ReadSettingText("GVWSPassword", ""); });
    ResumeNextStep([] {
        const std::string uid = ReadSettingText("GVWSUid", "0");
        WebService().WebUserId = vb::Val(uid);
        if (ReadSettingText("GVWSUid", "").empty()) WriteSetting("GVWSUid", "");
    });
}

void ReadScrambledAccount() {
    ResumeNextStep([] {
        const std::string word = ReadSettingText("ScrambleKeyWord", "");
        ScrambleKeyWord = word.empty() ? kDefaultScrambleKeyWord : word;
    });
    ResumeNextStep([] {
        const std::string value = ReadSettingText("International_Option5", "");
        if (!value.empty()) WebService().WebUserName = UnscrambleText(value);
    });
    ResumeNextStep([] {
        const std::string value = ReadSettingText("International_Option6", "");
        if (!value.empty()) WebService().WebPassword = UnscrambleText(value);
    });
    ResumeNextStep([] {
        const std::string value = ReadSettingText("International_Option7", "");
        if (!value.empty()) WebService().WebUserId = vb::CLng(UnscrambleText(value));
    });
}

void ReadWebHost() {
    ResumeNextStep([] {
        const std::string host = ReadSettingText("GVWSserver", kDefaultWebServiceHost);
        WebService().GVWSserver = IsPlainWebHost(host) ? host : kDefaultWebServiceHost;
    });
    WebService().ProductURL = kDefaultProductURL;
    WebService().SupportURL = kDefaultSupportURL;
    WebService().UserForumURL = kDefaultUserForumURL;
    WebService().WikiURL = kDefaultWikiURL;
    WebService().LearnMoreURL = kDefaultLearnMoreURL;
}

void ReadDesignAndFolders() {
    ResumeNextStep([] {
        if (DefaultDesignFile.empty())
            DefaultDesignFile = JoinPath(UserDataFolder, "Files/Templates/Default.ovd");
        const std::string value = ReadSettingText("DefaultDesignFile", DefaultDesignFile);
        if (IsExistingFile(value)) DefaultDesignFile = value;
    });
    ResumeNextStep([] { ReadFolderSetting("FileDirectory", FileDirectory); });
    ResumeNextStep([] { ReadFolderSetting("LibraryDirectory", LibraryDirectory); });
    ResumeNextStep([] { ReadFolderSetting("SymbolLibraryDirectory", SymbolLibraryDirectory); });
    SymbolLibraryFile = JoinPath(SymbolLibraryDirectory, SymbolLibraryFileName);
    ResumeNextStep([] { ReadFolderSetting("ModelLibraryDirectory", ModelDirectory); });
    ResumeNextStep([] { ReadFolderSetting("TextureDirectory", TextureDirectory); });
    ResumeNextStep([] { ReadFolderSetting("PictureDirectory", PictureDirectory); });
    ResumeNextStep([] { ReadFolderSetting("GoboPictureDirectory", GoboPictureDirectory); });
    ResumeNextStep([] { ReadFolderSetting("ReferenceDocDirectory", ReferenceDocDirectory); });
    ResumeNextStep([] { ReadFolderSetting("BrowserDirectory", BrowserDirectory); });
    ResumeNextStep([] { ReadFolderSetting("ModelDirectory", ModelDirectory); });
}

void ReadDisplayAndPrinter() {
    for (int i = 0; i < 4; ++i)
        ResumeNextStep([i] {
            SettingsValues().ModelSymbols(i) = ReadSettingText(kModelKeys[i], kModelDefaults[i]);
        });
    for (int n = 0; n <= kLastAccessoryKind; ++n) {
        ResumeNextStep([n] {
            AccessoryKind& row = AccessoryKinds(n);
            int32_t colour = static_cast<int32_t>(row.DisplayColor);
            if (ReadSettingInt32("SymbolLineColor" + std::to_string(n), colour, colour))
                row.DisplayColor = static_cast<uint32_t>(colour);
        });
    }
    ResumeNextStep([] {
        int16_t captions = ToolBarCaptionsSetting();
        if (ReadSettingInt16("ToolBarCaptions", 1, captions)) SetToolBarCaptionsSetting(captions);
    });
    ResumeNextStep([] { ReadSettingInt16("PrinterDialog", 0, PrinterDialog); });
    ResumeNextStep([] { PrinterDrawingDevice = ReadSettingText("PrinterDrawingDevice", ""); });
    ResumeNextStep(
        [] { ReadSettingInt16("PrinterDrawingOrientation", 0, PrinterDrawingOrientation); });
    ResumeNextStep([] { ReadSettingInt16("PrinterDrawingPageSize", 0, PrinterDrawingPageSize); });
}

}  // namespace

fs::path SettingsFilePath() {
    return fs::path(UserSettingsFolder()) / kSettingsFileName;
}

bool SeedSettingsFile() {
    const fs::path file = SettingsFilePath();
    std::error_code ec;
    if (fs::exists(file, ec) || ec) return !ec;
    fs::create_directories(file.parent_path(), ec);
    const std::string_view seed = EmbeddedResource("settings/Darvello10.ini");
    // Written beside the target and renamed over it, so that a half-written
    // copy never stands in its place.
    const fs::path temporary = file.string() + ".seed";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(seed.data(), static_cast<std::streamsize>(seed.size()));
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temporary, ec);
            return false;
        }
    }
    if (fs::exists(file, ec)) {  // someone else made it meanwhile: keep theirs
        fs::remove(temporary, ec);
        return true;
    }
    fs::rename(temporary, file, ec);
    if (ec) fs::remove(temporary, ec);
    return !ec;
}

std::string ReadSettingText(const std::string& key, const std::string& defaultValue,
                            int32_t maxChars) {
    return GetPrivateProfileString(kSettingsSection, key, defaultValue, maxChars + 1,
                                   SettingsFilePath());
}

bool SettingNumberToInt16(std::string_view text, int16_t& value) {
    try {
        value = vb::CInt(vb::Val(text));
        return true;
    } catch (const VbError&) {
        return false;
    }
}

bool SettingNumberToInt32(std::string_view text, int32_t& value) {
    try {
        value = vb::CLng(vb::Val(text));
        return true;
    } catch (const VbError&) {
        return false;
    }
}

bool ReadSettingInt16(const std::string& key, int16_t defaultValue, int16_t& setting) {
    return SettingNumberToInt16(ReadSettingText(key, std::to_string(defaultValue)), setting);
}

bool ReadSettingInt32(const std::string& key, int32_t defaultValue, int32_t& setting) {
    return SettingNumberToInt32(ReadSettingText(key, std::to_string(defaultValue)), setting);
}

bool WriteSetting(const std::string& key, const std::string& value) {
    return WritePrivateProfileString(kSettingsSection, key, value, SettingsFilePath()) != 0;
}

void ReadSettings() {
    ResumeNextStep([] { SeedSettingsFile(); });
    // A file beyond the settings file's bounds is not read, and not written over at the end.
    ResumeNextStep([] {
        if (!ProfileFileTooLarge(SettingsFilePath())) return;
        MsgBox("The settings file \"" + SettingsFilePath().string() +
                   "\" is larger than a settings file can be (" + ProfileFileBoundsText() +
                   "), so it was not read: the program starts with its standard settings and "
                   "leaves the file as it is, so changes to the settings are not kept. Move the "
                   "file away or delete it, and the next start writes a new one.",
               vbOKOnly | vbExclamation);
    });
    ResumeNextStep(ReadLanguage);
    ReadPlainAccount();
    ReadScrambledAccount();
    ReadWebHost();
    ResumeNextStep(ReadWindowSlots);
    ReadDesignAndFolders();
    ReadDisplayAndPrinter();
    // The DMX server's port; a value outside 1 to 65535 keeps the default.
    ResumeNextStep([] {
        int32_t port = 0;
        if (ReadSettingInt32("OlaRpcPort", Dmx().DmxServerPort, port) && port > 0 && port < 65536)
            Dmx().DmxServerPort = port;
    });
}

int16_t SaveSettings() {
    ResumeNextStep([] {
        std::error_code ec;
        fs::create_directories(SettingsFilePath().parent_path(), ec);
    });
    SettingsWriteBatch batch;
    ResumeNextStep([] { WriteSetting("Language", LanguageNameOfOffset(LanguageOffset)); });
    // The user name is no secret; the password and user id are not written, and what an older
    // file still holds of them is emptied (they live in the system's keyring).
    ResumeNextStep([] { WriteScrambled("International_Option5", WebService().WebUserName); });
    ResumeNextStep([] {
        for (const char* key :
             {"GVWSPassword", "International_Option6", "International_Option7", "GVWSUid"})
            if (!ReadSettingText(key, "").empty()) WriteSetting(key, "");
    });
    ResumeNextStep([] {
        WriteSetting("ProductURL", WebService().ProductURL);
        WriteSetting("SupportURL", WebService().SupportURL);
        WriteSetting("UserForumURL", WebService().UserForumURL);
        WriteSetting("WikiURL", WebService().WikiURL);
        WriteSetting("LearnMoreURL", WebService().LearnMoreURL);
    });
    ResumeNextStep([] {
        WriteSetting("DefaultDesignFile", DefaultDesignFile);
        WriteSetting("FileDirectory", FileDirectory);
        WriteSetting("LibraryDirectory", LibraryDirectory);
        WriteSetting("SymbolLibraryDirectory", SymbolLibraryDirectory);
        WriteSetting("ModelDirectory", ModelDirectory);
        WriteSetting("TextureDirectory", TextureDirectory);
        WriteSetting("PictureDirectory", PictureDirectory);
        WriteSetting("GoboPictureDirectory", GoboPictureDirectory);
        WriteSetting("ReferenceDocDirectory", ReferenceDocDirectory);
        WriteSetting("BrowserDirectory", BrowserDirectory);
        WriteSetting("mDMXdllDirectory", DmxLibraryFolder);
        WriteSetting("OlaRpcPort", std::to_string(Dmx().DmxServerPort));
    });
    for (int i = 0; i < 4; ++i)
        ResumeNextStep([i] { WriteSetting(kModelKeys[i], SettingsValues().ModelSymbols(i)); });
    for (int n = 0; n <= kLastAccessoryKind; ++n) {
        ResumeNextStep([n] {
            const int32_t colour = static_cast<int32_t>(AccessoryKinds(n).DisplayColor);
            WriteSetting("SymbolLineColor" + std::to_string(n), std::to_string(colour));
        });
    }
    ResumeNextStep([] {
        // A viewer shows no captions whatever the editor's setting is: it keeps that setting.
        if (ViewerMode == 0)
            WriteSetting("ToolBarCaptions", std::to_string(ToolBarCaptionsSetting()));
        WriteSetting("PrinterDialog", std::to_string(PrinterDialog));
        WriteSetting("PrinterDrawingDevice", PrinterDrawingDevice);
        WriteSetting("PrinterDrawingOrientation", std::to_string(PrinterDrawingOrientation));
        WriteSetting("PrinterDrawingPageSize", std::to_string(PrinterDrawingPageSize));
    });
    return 0;
}

std::string ScrambleText(std::string_view text, std::string_view key) {
    return Scramble(text, key, +1);
}

std::string UnscrambleText(std::string_view text, std::string_view key) {
    return Scramble(text, key, -1);
}

int16_t ToolBarCaptionsSetting() {
    // Before the display preferences exist the switch has its start-up value.
    return DisplayPreferences.InRange(1) ? DisplayPreferences(1).ToolBarCaptions : -1;
}
void SetToolBarCaptionsSetting(int16_t value) {
    if (!DisplayPreferences.InRange(1)) DisplayPreferences.ReDimPreserve(1);
    DisplayPreferences(1).ToolBarCaptions = value;
}

void ResetSettings() {
    SettingsValues() = SettingsState{};
}
