// The settings file: every key read with its defaults and number rules,
// written back, the account kept out of it, and damaged or missing files.
#include "shell/settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "base/cp1252.h"
#include "base/vbstrings.h"
#include "cues/dmxstate.h"
#include "model/accessorykinds.h"
#include "model/programvalues.h"
#include "model/userfolders.h"
#include "platform/strings/resourcestrings.h"
#include "shell/shell_testing.h"
#include "shell/windowslots.h"

namespace {

namespace fs = std::filesystem;
using shelltest::ScopedEnv;

// Runs each test from reset program state, a temporary home, and user folders at their defaults.
// WriteKeys replaces the whole settings file, so keys from an earlier call in the same test are
// gone, while program variables keep their values until the next ReadSettings changes them.
class Settings : public shelltest::ShellTest {
  protected:
    // The base set-up must come first: it resets the program state and creates root_, from which
    // UseTempProgramFolder builds the program folder. In the other order the path would be built
    // from an empty root_ and the reset would follow it.
    void SetUp() override {
        ShellTest::SetUp();
        UseTempProgramFolder();
    }
    // A settings file of one section with these lines.
    void WriteKeys(const std::string& lines) { WriteSettingsFile("[Darvello10]\n" + lines); }
};

TEST_F(Settings, MissingFileKeepsEveryDefaultAndLeavesOneEmptyKey) {
    // Taken before the read, so the check compares with the default folder the fixture set up.
    const std::string folder = FileDirectory;
    ReadSettings();
    EXPECT_EQ(LanguageOffset, 0);
    EXPECT_EQ(FileDirectory, folder);
    EXPECT_EQ(WebService().GVWSserver, kDefaultWebServiceHost);
    EXPECT_EQ(ToolBarCaptionsSetting(), 1);
    EXPECT_EQ(PrinterDialog, 0);
    EXPECT_EQ(ModelSymbols(0), "Man plan");
    EXPECT_EQ(ModelSymbols(1), "Man Xsection");
    EXPECT_EQ(ModelSymbols(2), "Man front");
    EXPECT_EQ(ModelSymbols(3), "Man plan");
    EXPECT_EQ(WebService().WebUserId, 0);
    // The file now exists (seeded from the program's default copy) and holds
    // the one key start-up writes.
    ASSERT_TRUE(fs::exists(SettingsFile()));
    // The whole list is compared, so a read that wrote any further key would fail here. Key
    // returns "<missing>" for an absent key, so the empty string in the next check means that the
    // key is present without a value.
    EXPECT_EQ(Keys(), std::vector<std::string>{"GVWSUid"});
    EXPECT_EQ(Key("GVWSUid"), "");
}

TEST_F(Settings, LanguageNamesAndTheKeyboardLanguage) {
    struct Case {
        const char* file;    // value of "Language", nullptr for no key
        const char* locale;  // the user's locale
        int16_t offset;
    };
    // The offsets go in steps of 5000, with English at 0. The match is case-sensitive: "german" is
    // not taken as German, so it gives 0 under the C locale and 5000 under a French one.
    const Case cases[] = {
        {"French", "C", 5000},
        {"Portuguese", "C", 10000},
        {"Spanish", "C", 15000},
        {"German", "C", 20000},
        {"English", "fr_FR", 0},
        // A name that is no language of the table takes the keyboard's.
        {"german", "C", 0},
        {"german", "fr_FR.UTF-8", 5000},
        {"Danish", "C", 0},
        {"Danish", "es_MX", 15000},
        {"", "pt_BR", 10000},
        // No key: the keyboard's language.
        {nullptr, "de_CH.UTF-8", 20000},
        {nullptr, "C", 0},
        {nullptr, "fr_CA", 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file ? c.file : "(none)") + " / " + c.locale);
        // Overrides the fixture's "C" for one pass and puts it back when the pass ends. The
        // fixture has unset LC_MESSAGES and LANG, so LC_ALL alone names the language.
        ScopedEnv locale("LC_ALL", c.locale);
        // A null name leaves the section without the key, whereas an empty name writes "Language="
        // with nothing after it. Both end at the keyboard's language.
        WriteKeys(c.file ? std::string("Language=") + c.file + "\n" : "");
        // 123 is no language's offset, so an expected 0 can only pass if ReadSettings assigned it.
        LanguageOffset = 123;
        ReadSettings();
        EXPECT_EQ(LanguageOffset, c.offset);
    }
}

TEST_F(Settings, SaveWritesTheLanguageName) {
    // The last two offsets belong to no language: one lies a step beyond German, the other between
    // two steps. Both are saved as English.
    for (auto [offset, name] : {std::pair<int16_t, const char*>{5000, "French"},
                                {10000, "Portuguese"},
                                {15000, "Spanish"},
                                {20000, "German"},
                                {0, "English"},
                                {25000, "English"},
                                {7, "English"}}) {
        LanguageOffset = offset;
        EXPECT_EQ(SaveSettings(), 0);
        EXPECT_EQ(Key("Language"), name) << offset;
    }
}

TEST_F(Settings, LenientNumbers) {
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Blanks inside a number
    // are skipped, reading stops at the first character that does not fit, and text without a
    // number counts as 0. &H and &O introduce hexadecimal and octal: &O17 is 8 + 7 = 15.
    const std::pair<const char*, int16_t> int16Cases[] = {
        {"2.5", 2},   {"3.5", 4},       {"-2.5", -2},         {"abc", 0},
        {"", 0},      {"1 2", 12},      {"\t7x", 7},          {"&H10", 16},
        {"&O17", 15}, {"32767", 32767}, {"-32768.4", -32768}, {"1e3", 1000},
    };
    for (const auto& [text, value] : int16Cases) {
        // 99 is none of the expected results, so a 0 for "abc" or the empty text was really
        // stored. Such text is a successful read of 0, not a failure.
        int16_t n = 99;
        EXPECT_TRUE(SettingNumberToInt16(text, n)) << text;
        EXPECT_EQ(n, value) << text;
    }
    // The range is checked after rounding: 32767.5 becomes 32768 and fails, while -32768.4 above
    // becomes -32768 and still fits. On failure the function returns false and leaves the target
    // alone, which is how a setting keeps its earlier value.
    for (const char* outOfRange : {"40000", "32767.5", "-32769", "1e10"}) {
        int16_t n = 99;
        EXPECT_FALSE(SettingNumberToInt16(outOfRange, n)) << outOfRange;
        EXPECT_EQ(n, 99) << outOfRange;
    }
    int32_t colour = 5;
    EXPECT_TRUE(SettingNumberToInt32("&HFF", colour));
    EXPECT_EQ(colour, 255);
    // 3000000000 is above the 32-bit limit of 2147483647, so colour keeps the 255 from the call
    // before.
    EXPECT_FALSE(SettingNumberToInt32("3000000000", colour));
    EXPECT_EQ(colour, 255);
}

TEST_F(Settings, NumberKeysFollowTheLenientRule) {
    // Starting values for the keys that must not change anything: the page size gets an
    // out-of-range number and colour 8 has no key. Colour 7 starts with a different value, so its
    // 255 must come from the file.
    PrinterDrawingPageSize = 9;
    AccessoryKinds(7).DisplayColor = 0x8000FF;
    AccessoryKinds(8).DisplayColor = 0x123456;
    WriteKeys(
        "PrinterDrawingOrientation=2.5\n"
        "PrinterDialog=letters\n"
        "PrinterDrawingPageSize=40000\n"
        "SymbolLineColor7=&HFF\n"
        "ToolBarCaptions=\n");
    ReadSettings();
    EXPECT_EQ(PrinterDrawingOrientation, 2);
    EXPECT_EQ(PrinterDialog, 0);
    EXPECT_EQ(PrinterDrawingPageSize, 9);  // out of range: kept
    EXPECT_EQ(AccessoryKinds(7).DisplayColor, 255u);
    EXPECT_EQ(AccessoryKinds(8).DisplayColor, 0x123456u);  // no key: kept
    EXPECT_EQ(ToolBarCaptionsSetting(), 0);                // present and empty: 0
    WriteKeys("PrinterDrawingOrientation=3.5\nPrinterDialog=\n");
    // Set to 1 so that the 0 expected below must come from the empty key, not from the earlier
    // read.
    PrinterDialog = 1;
    ReadSettings();
    EXPECT_EQ(PrinterDrawingOrientation, 4);
    EXPECT_EQ(PrinterDialog, 0);
}

TEST_F(Settings, LongValuesAreCutTo255Characters) {
    const std::string value(300, 'x');
    // The quotes around the second value are dropped when it is read, but the blanks inside them
    // stay. Without quotes the blanks at both ends would be lost.
    WriteKeys("PrinterDrawingDevice=" + value + "\nModelPlan=\"  quoted  \"\n");
    ReadSettings();
    EXPECT_EQ(PrinterDrawingDevice, value.substr(0, 255));
    EXPECT_EQ(ModelSymbols(0), "  quoted  ");
}

TEST_F(Settings, FoldersAreTakenOnlyWhenTheyExist) {
    const fs::path files = root_ / "files", models1 = root_ / "m1", models2 = root_ / "m2";
    const fs::path symbols = root_ / "symbols", tmpl = root_ / "t" / "start.ovd";
    for (const auto& dir : {files, models1, models2, symbols}) fs::create_directories(dir);
    shelltest::WriteFile(tmpl, "x");
    // Kept for comparison, because the file names a library folder that was never created and the
    // read must leave this value as it is.
    const std::string library = LibraryDirectory;
    WriteKeys(
        "FileDirectory=" + files.string() + "\nLibraryDirectory=" + (root_ / "gone").string() +
        "\nSymbolLibraryDirectory=" + symbols.string() +
        "\nModelLibraryDirectory=" + models1.string() + "\nModelDirectory=" + models2.string() +
        "\nDefaultDesignFile=" + tmpl.string() + "\nPictureDirectory=" + tmpl.string() + "\n");
    const std::string pictures = PictureDirectory;
    ReadSettings();
    EXPECT_EQ(FileDirectory, files.string());
    EXPECT_EQ(LibraryDirectory, library);
    EXPECT_EQ(SymbolLibraryDirectory, symbols.string());
    // The symbol library file follows its folder: the read joins the new folder with the file name
    // that UseTempProgramFolder set.
    EXPECT_EQ(SymbolLibraryFile, (symbols / "mySystemSymbols.gph").string());
    EXPECT_EQ(ModelDirectory, models2.string());  // the second of the two wins
    EXPECT_EQ(DefaultDesignFile, tmpl.string());
    EXPECT_EQ(PictureDirectory, pictures);  // a file is no folder

    // A template that does not exist leaves the default; an empty default
    // first becomes the one below the user folder.
    fs::remove(tmpl);
    // Without this the variable would still hold the removed template's path from the first read,
    // and the fallback to the user folder's template would not be reached.
    DefaultDesignFile.clear();
    ReadSettings();
    EXPECT_EQ(DefaultDesignFile, UserDataFolder + "/Files/Templates/Default.ovd");
}

// The later ModelDirectory key wins only if its folder exists. Here it does not, so the folder
// taken from ModelLibraryDirectory stays.
TEST_F(Settings, OnlyModelLibraryDirectoryExisting) {
    fs::create_directories(root_ / "m1");
    WriteKeys("ModelLibraryDirectory=" + (root_ / "m1").string() +
              "\nModelDirectory=" + (root_ / "missing").string() + "\n");
    ReadSettings();
    EXPECT_EQ(ModelDirectory, (root_ / "m1").string());
}

TEST_F(Settings, ScrambleKeepsLengthAndComesBack) {
    EXPECT_EQ(ScrambleText(""), "");
    EXPECT_EQ(UnscrambleText(""), "");
    // A one-character key pairs every position with that character: 'A'+'B'.
    EXPECT_EQ(ScrambleText("AAA", "b"), vb::Cp1252ToUtf8("\x83\x83\x83"));
    // With a two-letter key the first character pairs with the second letter.
    EXPECT_EQ(ScrambleText("AA", "BC"), vb::Cp1252ToUtf8("\x84\x83"));
    // Length is counted in characters, not bytes: the ï takes two bytes in UTF-8, so the text has
    // 11 bytes but 10 characters.
    EXPECT_EQ(vb::Len(ScrambleText("naïve user")), 10);
    // Every single-byte code, in every position of the key, comes back.
    std::string all;
    // Starts at 1, so the zero code is not covered. High codes make the sum wrap past 255: 255
    // with key 'K' (75) gives 330, stored as 74, and unscrambling has to undo that.
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    const std::string text = vb::Cp1252ToUtf8(all);
    for (const char* key : {"", "k", "Luminaire", "AB"})
        EXPECT_EQ(UnscrambleText(ScrambleText(text, key), key), text) << key;
    // The built-in word is the setting's.
    EXPECT_EQ(ScrambleText("abc"), ScrambleText("abc", kDefaultScrambleKeyWord));
    // Calls without a key argument use this variable, so changing it changes their result. The two
    // spellings agree because the letter case of a key does not matter.
    ScrambleKeyWord = "OTHERWORD";
    EXPECT_EQ(ScrambleText("abc"), ScrambleText("abc", "otherword"));
}

TEST_F(Settings, PlainAccountKeysMoveOrStay) {
    // The user name moves to its scrambled key; the password and user id are
    // read but stay where they are until a login moves them to the keyring.
    WriteKeys("GVWSUsername=ann\nGVWSPassword=s3cret\nGVWSUid=42.5\n");
    ReadSettings();
    EXPECT_EQ(WebService().WebUserName, "ann");
    EXPECT_EQ(WebService().WebPassword, "s3cret");
    // The user id keeps its fraction, unlike the whole-number settings, which would round 42.5 to
    // 42.
    EXPECT_EQ(WebService().WebUserId, 42.5);
    // The moved name's key is emptied but not removed, hence the empty string and not "<missing>".
    EXPECT_EQ(Key("GVWSUsername"), "");
    EXPECT_EQ(Key("GVWSPassword"), "s3cret");
    EXPECT_EQ(Key("GVWSUid"), "42.5");

    SaveSettings();
    EXPECT_EQ(UnscrambleText(Key("International_Option5")), "ann");
    // Options 6 and 7 are the scrambled password and user id. A save does not create them, even
    // though both values are in memory at this point.
    EXPECT_EQ(Key("International_Option6"), "<missing>");
    EXPECT_EQ(Key("International_Option7"), "<missing>");
}

TEST_F(Settings, ScrambledAccountKeysWin) {
    WriteKeys(
        "GVWSUsername=old\nGVWSPassword=oldpass\nGVWSUid=7\n"
        "International_Option5=" +
        ScrambleText("new") + "\nInternational_Option6=" + ScrambleText("newpass") +
        "\nInternational_Option7=" + ScrambleText("1234") + "\n");
    ReadSettings();
    EXPECT_EQ(WebService().WebUserName, "new");
    EXPECT_EQ(WebService().WebPassword, "newpass");
    EXPECT_EQ(WebService().WebUserId, 1234);

    // A scrambled user id that is no number leaves the plain key's value.
    WriteKeys("GVWSUid=7\nInternational_Option7=" + ScrambleText("12ab") + "\n");
    ReadSettings();
    EXPECT_EQ(WebService().WebUserId, 7);
}

TEST_F(Settings, SecretsAreNeverWritten) {
    WebService().WebUserName = "ann";
    WebService().WebPassword = "s3cret";
    WebService().WebUserId = 987654;
    SaveSettings();
    const std::string file = shelltest::ReadFile(SettingsFile());
    // The raw file text is searched for both the plain and the scrambled form, so a value stored
    // under an unexpected key would be found too.
    for (const std::string& secret : {std::string("s3cret"), ScrambleText("s3cret"),
                                      std::string("987654"), ScrambleText("987654")})
        EXPECT_EQ(file.find(secret), std::string::npos) << secret;
    // No key of this list exists before the save, and the save must not add one, not even empty.
    // Keys already in the file are treated differently: the checks below expect the old secrets
    // emptied with their keys still present.
    for (const char* key : {"International_Option6", "International_Option7", "GVWSPassword",
                            "GVWSUid", "GVWSUsername"})
        EXPECT_EQ(Key(key), "<missing>") << key;
    // Secrets an older program left are read (start-up moves them to the keyring) and emptied
    // in the file at the next save.
    WriteKeys("International_Option6=" + ScrambleText("old") + "\nGVWSPassword=plain-old\n");
    ReadSettings();
    EXPECT_EQ(WebService().WebPassword, "old");
    SaveSettings();
    EXPECT_EQ(Key("International_Option6"), "");
    EXPECT_EQ(Key("GVWSPassword"), "");
    const std::string after = shelltest::ReadFile(SettingsFile());
    EXPECT_EQ(after.find(ScrambleText("old")), std::string::npos);
    EXPECT_EQ(after.find("plain-old"), std::string::npos);
}

TEST_F(Settings, ScrambledValuesThatNeedQuotesComeBack) {
    // Names whose scrambled form begins or ends with a blank or a quote: the
    // file drops those at the ends of a value unless it is written in quotes.
    const std::string key = kDefaultScrambleKeyWord;
    // The inverse of the scrambling for one character: it returns the character that becomes the
    // given code at that position. Adding 256 keeps the difference positive before the mask. For a
    // key code of 66 and a blank (32), 32 - 66 + 256 = 222, and scrambling gives 222 + 66 = 288,
    // which wraps back to 32.
    auto codeFor = [&](int position, int scrambled) {  // position is 1-based
        const int k = static_cast<unsigned char>(key[position % key.size()]);
        return vb::Cp1252ToUtf8(std::string(1, static_cast<char>((scrambled - k + 256) & 255)));
    };
    // The position passed to codeFor must be the character's real place in the name, since the key
    // letter depends on it. The names cover a leading blank, a trailing double quote, and an
    // apostrophe and a tab at the two ends; the last name is an ordinary one.
    const std::string names[] = {
        codeFor(1, ' ') + "x",
        "x" + codeFor(2, '"'),
        codeFor(1, '\'') + "y" + codeFor(3, '\t'),
        "plain",
    };
    for (const std::string& name : names) {
        const std::string scrambled = ScrambleText(name);
        ASSERT_EQ(vb::Len(scrambled), vb::Len(name));
        WebService().WebUserName = name;
        SaveSettings();
        // Cleared so that the name compared below must come from the file and not from memory.
        WebService().WebUserName.clear();
        ReadSettings();
        EXPECT_EQ(WebService().WebUserName, name);
    }
    // Confirms that the first name really scrambles to a leading blank; otherwise the loop would
    // pass without testing the quoting.
    EXPECT_EQ(ScrambleText(names[0]).front(), ' ');
}

TEST_F(Settings, WebHostIsUsedOnlyAsASecureAddress) {
    // Only a bare host name with an optional numeric port is taken. A scheme, a path, a user part,
    // a leading hyphen, an empty label or a port with a letter in it brings back the default host.
    const std::pair<const char*, const char*> cases[] = {
        {"shop.example.com", "shop.example.com"},
        {"shop.example.com:8443", "shop.example.com:8443"},
        {"", kDefaultWebServiceHost},
        {"http://evil.example.com", kDefaultWebServiceHost},
        {"evil.example.com/path", kDefaultWebServiceHost},
        {"user@evil.example.com", kDefaultWebServiceHost},
        {"-bad.example.com", kDefaultWebServiceHost},
        {"a..b", kDefaultWebServiceHost},
        {"host:99999x", kDefaultWebServiceHost},
    };
    for (const auto& [value, host] : cases) {
        WriteKeys(std::string("GVWSserver=") + value + "\n");
        ReadSettings();
        EXPECT_EQ(WebService().GVWSserver, host) << value;
        EXPECT_EQ(WebServiceAddress("/account"), std::string("https://") + host + "/account");
    }
    // GVWSserver is never written; the page addresses are never read.
    WriteKeys("GVWSserver=shop.example.com\nWikiURL=elsewhere.example.com\n");
    ReadSettings();
    EXPECT_EQ(WebService().WikiURL, kDefaultWikiURL);
    SaveSettings();
    EXPECT_EQ(Key("WikiURL"), kDefaultWikiURL);
    EXPECT_EQ(Key("GVWSserver"), "shop.example.com");
    EXPECT_EQ(SecureWebAddress(WebService().ProductURL),
              std::string("https://") + kDefaultProductURL);
}

TEST_F(Settings, SaveWritesEveryKeyInOrder) {
    // Saved without a read before it, so the file holds just what SaveSettings writes.
    // ReadSettings would have added its GVWSUid key to the list.
    SaveSettings();
    std::vector<std::string> expected = {"Language",
                                         "International_Option5",
                                         "ProductURL",
                                         "SupportURL",
                                         "UserForumURL",
                                         "WikiURL",
                                         "LearnMoreURL",
                                         "DefaultDesignFile",
                                         "FileDirectory",
                                         "LibraryDirectory",
                                         "SymbolLibraryDirectory",
                                         "ModelDirectory",
                                         "TextureDirectory",
                                         "PictureDirectory",
                                         "GoboPictureDirectory",
                                         "ReferenceDocDirectory",
                                         "BrowserDirectory",
                                         "mDMXdllDirectory",
                                         "OlaRpcPort",
                                         "ModelPlan",
                                         "ModelXSection",
                                         "ModelFront",
                                         "Model3D"};
    // The range includes both ends, which makes 49 colour keys.
    for (int n = 0; n <= 48; ++n) expected.push_back("SymbolLineColor" + std::to_string(n));
    for (const char* key : {"ToolBarCaptions", "PrinterDialog", "PrinterDrawingDevice",
                            "PrinterDrawingOrientation", "PrinterDrawingPageSize"})
        expected.push_back(key);
    EXPECT_EQ(Keys(), expected);
    EXPECT_EQ(Key("International_Option5"), "");  // no account: empty, still written
    EXPECT_EQ(Key("mDMXdllDirectory"), DmxLibraryFolder);
    EXPECT_EQ(Key("OlaRpcPort"), "9010") << "the OLA daemon's port";
}

TEST_F(Settings, RoundTrip) {
    // The folders and the template must really exist, because ReadSettings ignores paths that do
    // not and the comparison would then see defaults.
    for (const auto& dir : {"f", "l", "s", "m", "t", "p", "g", "r", "b"})
        fs::create_directories(root_ / dir);
    shelltest::WriteFile(root_ / "f" / "start.ovd", "x");
    LanguageOffset = 15000;
    WebService().WebUserName = "Zoë O'Neil";
    DefaultDesignFile = (root_ / "f" / "start.ovd").string();
    FileDirectory = (root_ / "f").string();
    LibraryDirectory = (root_ / "l").string();
    SymbolLibraryDirectory = (root_ / "s").string();
    ModelDirectory = (root_ / "m").string();
    TextureDirectory = (root_ / "t").string();
    PictureDirectory = (root_ / "p").string();
    GoboPictureDirectory = (root_ / "g").string();
    ReferenceDocDirectory = (root_ / "r").string();
    BrowserDirectory = (root_ / "b").string();
    for (int i = 0; i < 4; ++i) ModelSymbols(i) = "Figure " + std::to_string(i);
    // Gives each entry a colour of its own, so a key read into the wrong entry shows up. The
    // largest, 48 times 0x010203, is 0x306090 and stays within three bytes.
    for (int n = 0; n <= 48; ++n) AccessoryKinds(n).DisplayColor = 0x010203u * n;
    SetToolBarCaptionsSetting(0);
    PrinterDialog = -1;
    PrinterDrawingDevice = "Office Laser";
    PrinterDrawingOrientation = 2;
    PrinterDrawingPageSize = 9;
    Dmx().DmxServerPort = 19010;
    SaveSettings();

    // std::tuple holds copies here, so the reset below does not change them. The order of the
    // members must match the tuple built after the read.
    const auto saved =
        std::tuple(LanguageOffset, WebService().WebUserName, DefaultDesignFile, FileDirectory,
                   LibraryDirectory, SymbolLibraryDirectory, ModelDirectory, TextureDirectory,
                   PictureDirectory, GoboPictureDirectory, ReferenceDocDirectory, BrowserDirectory);
    const auto models = ModelSymbols.Items();
    // Clears the values in memory, so what matches afterwards was read from the file. The program
    // folder is then set up again because the symbol library's file name, needed for the last
    // check, is not among the saved keys.
    ResetProgramState();
    UseTempProgramFolder();
    ReadSettings();
    EXPECT_EQ(
        std::tuple(LanguageOffset, WebService().WebUserName, DefaultDesignFile, FileDirectory,
                   LibraryDirectory, SymbolLibraryDirectory, ModelDirectory, TextureDirectory,
                   PictureDirectory, GoboPictureDirectory, ReferenceDocDirectory, BrowserDirectory),
        saved);
    EXPECT_EQ(ModelSymbols.Items(), models);
    for (int n = 0; n <= 48; ++n) EXPECT_EQ(AccessoryKinds(n).DisplayColor, 0x010203u * n) << n;
    EXPECT_EQ(ToolBarCaptionsSetting(), 0);
    EXPECT_EQ(PrinterDialog, -1);
    EXPECT_EQ(PrinterDrawingDevice, "Office Laser");
    EXPECT_EQ(PrinterDrawingOrientation, 2);
    EXPECT_EQ(PrinterDrawingPageSize, 9);
    EXPECT_EQ(Dmx().DmxServerPort, 19010) << "the OLA daemon's port comes back";
    EXPECT_EQ(SymbolLibraryFile, (root_ / "s" / "mySystemSymbols.gph").string());
}

TEST_F(Settings, DamagedFileReadsWhatItCanAndLosesNothing) {
    std::string damaged = "\x01\x02garbage without equals\n[Darvello10\n";
    // The explicit length of 4 keeps the two zero bytes; built from the literal alone, the string
    // would end at the first one and be empty.
    damaged += std::string("\0\0\xff\xfe", 4) + "\n";
    damaged += "[Darvello10]\nLanguage=German\n=novalue\nPrinterDialog=\xff\xfe\n";
    damaged += "this line has no equals sign\nPrinterDrawingPageSize=7\n";
    damaged += "SymbolLineColor3=\n[Darvello10";  // cut off in the middle of a header
    WriteSettingsFile(damaged);
    // Not 0 at the start, so the 0 expected below shows that the present but empty
    // SymbolLineColor3 key was read, even with a broken header right after it.
    AccessoryKinds(3).DisplayColor = 0xC08080;
    ReadSettings();
    EXPECT_EQ(LanguageOffset, 20000);
    EXPECT_EQ(PrinterDialog, 0);
    EXPECT_EQ(PrinterDrawingPageSize, 7);
    EXPECT_EQ(AccessoryKinds(3).DisplayColor, 0u);
    EXPECT_EQ(SaveSettings(), 0);
    // The lines it could not make sense of are still there, and the keys it
    // wrote read back.
    const std::string after = shelltest::ReadFile(SettingsFile());
    // A save changes the keys it knows and carries the remaining lines over, so unreadable text is
    // not lost.
    EXPECT_NE(after.find("garbage without equals"), std::string::npos);
    EXPECT_NE(after.find("this line has no equals sign"), std::string::npos);
    EXPECT_EQ(Key("Language"), "German");
    EXPECT_EQ(Key("PrinterDrawingPageSize"), "7");
}

TEST_F(Settings, SettingsFileThatIsAFolderGivesDefaults) {
    // A folder at the file's own path can be neither read nor written as a file. The save still
    // returns 0, and the folder must not be replaced.
    fs::create_directories(SettingsFile());
    LanguageOffset = 0;
    ReadSettings();
    EXPECT_EQ(LanguageOffset, 0);
    EXPECT_EQ(ToolBarCaptionsSetting(), 1);
    EXPECT_EQ(SaveSettings(), 0);
    EXPECT_TRUE(fs::is_directory(SettingsFile()));
}

TEST_F(Settings, ReadOnlySettingsFolderLosesWritesSilently) {
    // Permission bits do not hold back the superuser, so the save would succeed and the last check
    // would fail.
    if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
    WriteKeys("Language=French\n");
    // Without write permission no file can be created or replaced in the folder; the execute bit
    // is still needed to open the file already there.
    fs::permissions(SettingsFile().parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    ReadSettings();
    EXPECT_EQ(LanguageOffset, 5000);
    LanguageOffset = 20000;
    EXPECT_EQ(SaveSettings(), 0);
    // Given back so that TearDown can delete the folder. Its remove_all ignores errors, so a
    // locked folder would be left behind unnoticed.
    fs::permissions(SettingsFile().parent_path(), fs::perms::owner_all);
    EXPECT_EQ(Key("Language"), "French");
}

TEST_F(Settings, FileLivesInTheConfigurationFolder) {
    EXPECT_EQ(SettingsFilePath(), SettingsFile());
    // A relative path in this variable is ignored and .config below the home folder is used, just
    // as when the variable is unset.
    ScopedEnv relative("XDG_CONFIG_HOME", "relative/path");
    EXPECT_EQ(SettingsFilePath(), home_ / ".config" / "Darvello10" / "Darvello10.ini");
    // Nested inside the previous override. Destruction runs in reverse order, so the relative path
    // comes back first and then the fixture's folder.
    ScopedEnv unset("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(SettingsFilePath(), home_ / ".config" / "Darvello10" / "Darvello10.ini");
}

TEST_F(Settings, SeedIsWrittenOnlyWhenTheFileIsMissing) {
    EXPECT_TRUE(SeedSettingsFile());
    const std::string seeded = shelltest::ReadFile(SettingsFile());
    EXPECT_NE(seeded.find("[Darvello10]"), std::string::npos);
    WriteKeys("Language=Spanish\n");
    // True does not mean that something was written: it is also the result when a file exists and
    // is left as it is.
    EXPECT_TRUE(SeedSettingsFile());
    EXPECT_EQ(Key("Language"), "Spanish");
}

}  // namespace
