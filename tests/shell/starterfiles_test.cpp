// The starter files the program ships, copied into the user's folders on a
// first start: only what the user lacks, never over the user's own files,
// never half a file; and a fresh start that opens the shipped template with
// the shipped symbol library.
#include "shell/starterfiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "model/fixtureclassifier.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_instrument.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "online/projectpage.h"
#include "reports/reportcanvas.h"
#include "reports/reportrun.h"
#include "shell/shell_testing.h"
#include "shell/startup.h"
#include "storage/designcommands.h"
#include "testing/scripted_ui.h"

namespace {

namespace fs = std::filesystem;
using shelltest::ReadFile;
using shelltest::WriteFile;

const char* const kShipped[] = {
    "Library/mySystemSymbols.gph",  "Library/default.flb",        "Files/Templates/default.ovd",
    "Files/Templates/imperial.ovd", "Files/Templates/metric.ovd", "Library/pictures/PAR.bmp",
};

class StarterFiles : public shelltest::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        UseTempProgramFolder();
        data_ = fs::path(UserDataFolder);
    }
    // A program folder that ships every starter file, each with its own text.
    void Ship() {
        for (const char* name : kShipped) WriteFile(root_ / "program" / "Starter" / name, name);
    }
    // Files left under a temporary name anywhere below the user's folder.
    int LeftOverTemporaries() const {
        int n = 0;
        std::error_code ec;
        if (!fs::exists(data_, ec)) return 0;
        for (const auto& entry : fs::recursive_directory_iterator(data_))
            if (entry.path().string().find(".installing") != std::string::npos) ++n;
        return n;
    }
    fs::path data_;
};

TEST_F(StarterFiles, FirstStartInstallsEveryFileAndKeepsTheUsersOwn) {
    Ship();
    const fs::path own = data_ / "Files" / "Templates" / "default.ovd";
    WriteFile(own, "my own template");

    const StarterInstall first = InstallMissingStarterFiles();
    EXPECT_EQ(first.kept, std::vector<std::string>{own.string()});
    EXPECT_TRUE(first.failed.empty());
    EXPECT_TRUE(first.missing.empty());
    EXPECT_EQ(first.installed.size(), 5u);
    EXPECT_EQ(ReadFile(own), "my own template");
    for (const char* name : kShipped) {
        if (std::string(name) == "Files/Templates/default.ovd") continue;
        EXPECT_EQ(ReadFile(data_ / name), name) << name;  // the pictures folder is Library/pictures
    }
    EXPECT_EQ(SymbolLibraryFile, (data_ / "Library" / "mySystemSymbols.gph").string());
    EXPECT_EQ(LeftOverTemporaries(), 0);

    // A second start, after the user changed a file: nothing is touched.
    WriteFile(data_ / "Library" / "default.flb", "edited");
    const StarterInstall second = InstallMissingStarterFiles();
    EXPECT_TRUE(second.installed.empty());
    EXPECT_EQ(second.kept.size(), 6u);
    EXPECT_EQ(ReadFile(data_ / "Library" / "default.flb"), "edited");
}

// The symbol library goes where the settings put it.
TEST_F(StarterFiles, SymbolLibraryFollowsItsFolderSetting) {
    Ship();
    SymbolLibraryFile = (root_ / "elsewhere" / "symbols" / "mySystemSymbols.gph").string();
    const StarterInstall result = InstallMissingStarterFiles();
    EXPECT_EQ(ReadFile(SymbolLibraryFile), "Library/mySystemSymbols.gph");
    EXPECT_FALSE(fs::exists(data_ / "Library" / "mySystemSymbols.gph"));
    EXPECT_EQ(result.installed.size(), 6u);
    // So do the pictures.
    PictureDirectory = (root_ / "pictures-elsewhere").string();
    fs::remove(root_ / "elsewhere" / "symbols" / "mySystemSymbols.gph");
    InstallMissingStarterFiles();
    EXPECT_EQ(ReadFile(root_ / "pictures-elsewhere" / "PAR.bmp"), "Library/pictures/PAR.bmp");
}

TEST_F(StarterFiles, ProgramFolderWithoutStarterFilesInstallsNothing) {
    const StarterInstall result = InstallMissingStarterFiles();
    EXPECT_TRUE(result.installed.empty());
    EXPECT_TRUE(result.failed.empty());
    EXPECT_EQ(result.missing, std::vector<std::string>{(root_ / "program" / "Starter").string()});
    EXPECT_FALSE(fs::exists(data_));
}

// A target folder that cannot be made (a file stands in its place) fails
// that file alone and leaves nothing half-written.
TEST_F(StarterFiles, TargetThatCannotBeWrittenFailsAloneWithoutPartialFiles) {
    Ship();
    WriteFile(data_ / "Files" / "Templates", "a file where the folder should be");
    const StarterInstall result = InstallMissingStarterFiles();
    EXPECT_EQ(result.failed.size(), 3u);
    EXPECT_EQ(result.installed.size(), 3u);
    EXPECT_EQ(ReadFile(data_ / "Library" / "default.flb"), "Library/default.flb");
    EXPECT_EQ(ReadFile(data_ / "Files" / "Templates"), "a file where the folder should be");
    EXPECT_EQ(LeftOverTemporaries(), 0);
}

// A first start of the program as built, with an empty home folder: the
// shipped files are installed, the template opens with the shipped symbol
// library, and no message is shown.
TEST_F(StarterFiles, FreshStartOpensTheShippedTemplate) {
    ScriptedUi ui;  // any message fails the test
    StartUpHooks hooks = CoreStartUpHooks();
    hooks.programFolder = fs::path(DARVELLO_STARTER_DIR).parent_path().string();
    hooks.Pause = [] {};
    Main("", hooks);
    EXPECT_TRUE(fs::is_regular_file(DefaultDesignFile)) << DefaultDesignFile;
    EXPECT_TRUE(fs::is_regular_file(SymbolLibraryFile)) << SymbolLibraryFile;
    EXPECT_EQ(CurrentFileName, (data_ / "Files" / "unnamed.ovd").string());
    EXPECT_EQ(DrawingSheets(1).Name, "Light Plot");
    EXPECT_GE(FixtureTypes.UBound(), 30);
    EXPECT_GE(SymbolLibrary.UBound(), 60);
    const auto& symbols = SymbolLibrary.Items();
    for (int32_t i = 1; i <= FixtureTypes.UBound(); ++i) {
        const std::string& name = FixtureTypes(i).Graphic;
        EXPECT_TRUE(std::any_of(symbols.begin(), symbols.end(), [&](const SymbolDefinition& s) {
            return s.Name == name;
        })) << name;
    }
}

// A first start of the program as built, as FreshStartOpensTheShippedTemplate makes it.
void StartFresh() {
    StartUpHooks hooks = CoreStartUpHooks();
    hooks.programFolder = fs::path(DARVELLO_STARTER_DIR).parent_path().string();
    hooks.Pause = [] {};
    Main("", hooks);
}

// The first fixture type of the design whose lamp has a wattage and that takes one circuit.
int16_t OneCircuitTypeWithWatts(float& watts) {
    for (int32_t t = 1; t <= FixtureTypes.UBound(); ++t) {
        const FixtureType& type = FixtureTypes(t);
        if (type.NumCircuits != 1 || type.NumLamps != 1) continue;
        for (int32_t l = 1; l <= Lamps.UBound(); ++l)
            if (Lamps(l).Code == type.Lamp && Lamps(l).Wattage > 0) {
                watts = Lamps(l).Wattage;
                return static_cast<int16_t>(t);
            }
    }
    return 0;
}

// The shipped template gives its dimmers and circuits the capacities a design file without them
// reads as (the circuits' in the design's preference; a file keeps no circuit rows), so that the
// Dimmer Loading report of a fresh start tests each dimmer against 2,400 W: a dimmer loaded within
// it passes, one loaded past it is the only one reported overloaded.
TEST_F(StarterFiles, AFreshStartsDimmersCarryTheCapacitiesTheReportTests) {
    ScriptedUi ui;
    StartFresh();
    EXPECT_EQ(DIMMERMAXLOAD, 2400);
    EXPECT_EQ(CIRCUITMAXLOAD, 2000);
    ASSERT_GE(Dimmers.UBound(), 96);
    for (int32_t n = 1; n <= Dimmers.UBound(); ++n) EXPECT_EQ(Dimmers(n).Load, 2400) << n;

    float watts = 0;
    const int16_t type = OneCircuitTypeWithWatts(watts);
    ASSERT_GT(type, 0);
    ASSERT_LE(watts, 1200);
    // Dimmers 1 and 2 one unit each, dimmer 3 two units, dimmer 4 past its capacity.
    const int over = static_cast<int>(2400 / watts) + 1;
    std::vector<int16_t> patch = {1, 2, 3, 3};
    for (int k = 0; k < over; ++k) patch.push_back(4);
    Instruments.ReDim(static_cast<int32_t>(patch.size()));
    for (size_t i = 0; i < patch.size(); ++i) {
        Instrument& unit = Instruments(static_cast<int32_t>(i + 1));
        unit.Number = std::to_string(i + 1);
        unit.Type = type;
        unit.DimmerNumber(1) = patch[i];
        unit.CircuitNumber(1) = std::to_string(i + 1);
    }
    ReportChoices choices;
    choices.ticked[4] = true;  // Dimmer Loading
    auto printer = RecordingReportCanvas::Printer(15840, 12240);
    PrintReports(printer, choices, 1);
    std::vector<std::string> overloaded;
    for (const std::string& text : printer.Texts())
        if (text.rfind("OVERLOADED", 0) == 0) overloaded.push_back(text);
    const double past = over * static_cast<double>(watts) - 2400;
    char expected[64];
    std::snprintf(expected, sizeof expected, "OVERLOADED BY  %.7g  Watts", past);
    EXPECT_EQ(overloaded, std::vector<std::string>{expected});
    EXPECT_EQ(printer.Texts().back(), "End of Report");
}

// Every shipped fixture type names the picture of its kind, a file of the shipped picture folder,
// so that the project page shows it rather than the "no image" picture.
TEST_F(StarterFiles, AFreshStartsProjectPageShowsEachFixtureTypesPicture) {
    ScriptedUi ui;
    StartFresh();
    ASSERT_GE(FixtureTypes.UBound(), 30);
    const fs::path shipped = fs::path(DARVELLO_STARTER_DIR) / "Library" / "pictures";
    Instruments.ReDim(FixtureTypes.UBound());
    for (int32_t t = 1; t <= FixtureTypes.UBound(); ++t) {
        const FixtureType& type = FixtureTypes(t);
        SCOPED_TRACE(type.Model);
        std::string category, kind;
        NormalizeFixtureType(type.Type, category, kind);
        EXPECT_EQ(type.PicFile, kind + ".bmp") << "the picture of its kind";
        EXPECT_TRUE(fs::is_regular_file(shipped / type.PicFile)) << type.PicFile;
        EXPECT_TRUE(fs::is_regular_file(fs::path(PictureDirectory) / type.PicFile))
            << "installed in the user's picture folder";
        Instruments(t).Number = std::to_string(t);
        Instruments(t).Type = static_cast<int16_t>(t);
    }
    const std::string page = getCurrentFixturesHTML();
    EXPECT_EQ(page.find("no_image"), std::string::npos) << page.substr(0, 2000);
    for (int32_t t = 1; t <= FixtureTypes.UBound(); ++t)
        EXPECT_NE(page.find((fs::path(PictureDirectory) / FixtureTypes(t).PicFile).string()),
                  std::string::npos)
            << FixtureTypes(t).PicFile;
}

// The values of one key in each numbered section "[<prefix><n>]" of a design file's text, read
// line by line as the file stands.
std::vector<std::string> SectionValues(const std::string& fileText, const std::string& prefix,
                                       const std::string& key) {
    std::vector<std::string> values;
    std::istringstream lines(fileText);
    bool inSection = false;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() == '[') {
            const std::string name = line.substr(1, line.size() - 2);
            inSection = name.size() > prefix.size() && name.rfind(prefix, 0) == 0 &&
                        name.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
            continue;
        }
        if (inSection && line.rfind(key + "=t:", 0) == 0)
            values.push_back(line.substr(key.size() + 3));
    }
    return values;
}

// A start of the program with the shipped template, with a design named on its command line and
// with one opened in the viewer: every fixture type of the design draws the symbol it names, and
// a save of the session writes every symbol the design file held.
TEST_F(StarterFiles, TheDesignOpenedAtStartUpDrawsEachTypeWithItsOwnSymbol) {
    const fs::path starter = DARVELLO_STARTER_DIR;
    const fs::path named = root_ / "shows" / "Opening Night.ovd";
    fs::create_directories(named.parent_path());
    fs::copy_file(starter / "Files/Templates/imperial.ovd", named);
    struct Case {
        const char* what;
        std::string commandLine;
        fs::path opened;
    };
    const Case cases[] = {
        {"the template", "", starter / "Files/Templates/default.ovd"},
        {"a design on the command line", "\"" + named.string() + "\"", named},
        {"a design opened in the viewer", "-v \"" + named.string() + "\"", named},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetProgramState();
        fs::remove_all(data_);
        ScriptedUi ui;  // any message fails the test
        StartUpHooks hooks = CoreStartUpHooks();
        hooks.programFolder = starter.parent_path().string();
        hooks.Pause = [] {};
        Main(c.commandLine, hooks);
        const std::string fileText = ReadFile(c.opened);

        // Each type: its model, the symbol it names, the symbol it draws (and the same for its
        // second symbol).
        using Link = std::tuple<std::string, std::string, std::string, std::string, std::string>;
        const auto drawn = [](int32_t index) {
            return index >= 1 && index <= SymbolLibrary.UBound() ? SymbolLibrary(index).Name
                                                                 : "(no symbol)";
        };
        std::vector<Link> links, expected;
        for (int32_t i = 1; i <= FixtureTypes.UBound(); ++i) {
            const FixtureType& t = FixtureTypes(i);
            links.emplace_back(t.Model, t.Graphic, drawn(t.GraphIndex1), t.GraphicAlt,
                               t.GraphicAlt.empty() ? "" : drawn(t.GraphIndex2));
        }
        const std::vector<std::string> models = SectionValues(fileText, "FIXTURETYPE", "Model");
        const std::vector<std::string> graphics = SectionValues(fileText, "FIXTURETYPE", "Graphic");
        ASSERT_EQ(models.size(), 52u);
        ASSERT_EQ(graphics.size(), models.size());
        for (size_t i = 0; i < models.size(); ++i)
            expected.emplace_back(models[i], graphics[i], graphics[i], "", "");
        EXPECT_EQ(links, expected);
        if (ViewerMode != 0) continue;  // the viewer saves nothing

        // A save keeps every symbol of the file it opened.
        const fs::path saved = root_ / "saved.ovd";
        ASSERT_TRUE(SaveDesignAs(saved.string(), false)) << ui.PromptLog();
        const std::vector<std::string> held = SectionValues(fileText, "GRAPHIC", "Name");
        const std::vector<std::string> written = SectionValues(ReadFile(saved), "GRAPHIC", "Name");
        ASSERT_GE(held.size(), 60u);
        EXPECT_EQ(std::set<std::string>(written.begin(), written.end()),
                  std::set<std::string>(held.begin(), held.end()));
        fs::remove(saved);
    }
}

}  // namespace
