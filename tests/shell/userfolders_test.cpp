// The default user folders and standard paths, and the folders made on a
// first start.
#include "model/userfolders.h"

#include <gtest/gtest.h>

#include "model/programvalues.h"
#include "settings/systemsettings.h"
#include "shell/shell_testing.h"
#include "shell/starterfiles.h"

namespace shelltest {

class UserFolders : public ShellTest {};

TEST_F(UserFolders, DefaultsFollowTheHomeFolderAndTheProgramFolder) {
    ScopedEnv home("HOME", "/home/a");
    ProgramFolder = "/opt/darvello";
    SymbolLibraryFileName = "mySystemSymbols.gph";
    SetDefaultUserFolders();
    const std::pair<const std::string*, const char*> expected[] = {
        {&UserDataFolder, "/home/a/Documents/Darvello10"},
        {&FileDirectory, "/home/a/Documents/Darvello10/Files"},
        {&ReferenceDocDirectory, "/home/a/Documents/Darvello10/Reference"},
        {&LibraryDirectory, "/home/a/Documents/Darvello10/Library"},
        {&GoboPictureDirectory, "/home/a/Documents/Darvello10/Library/gobos"},
        {&BrowserDirectory, "/opt/darvello/Docs"},
        {&PictureDirectory, "/home/a/Documents/Darvello10/Library/pictures"},
        {&SymbolLibraryDirectory, "/home/a/Documents/Darvello10/Library"},
        {&ModelDirectory, "/home/a/Documents/Darvello10/Library/Models"},
        {&TextureDirectory, "/home/a/Documents/Darvello10/Library/Textures"},
        {&DmxLibraryFolder, "/opt/darvello/MeridianDMX"},
        {&DmxLibraryFile, "/opt/darvello/MeridianDMX/MeridianDMX.dll"},
        {&CurrentFileName, "/home/a/Documents/Darvello10/Files/unnamed.ovd"},
        {&LegacyLibraryFile, "/home/a/Documents/Darvello10/Library/default.ovl"},
        {&DefaultDesignFile, "/home/a/Documents/Darvello10/Files/Templates/default.ovd"},
        {&SymbolLibraryFile, "/home/a/Documents/Darvello10/Library/mySystemSymbols.gph"},
    };
    for (const auto& [value, path] : expected) EXPECT_EQ(*value, path);
    // Nothing is made or tested while the defaults are set.
    EXPECT_FALSE(std::filesystem::exists("/home/a/Documents"));
}

TEST_F(UserFolders, EmptyHomeGivesAFolderAtTheRoot) {
    ScopedEnv home("HOME", nullptr);
    SetDefaultUserFolders();
    EXPECT_EQ(UserDataFolder, "/Documents/Darvello10");
    EXPECT_EQ(FileDirectory, "/Documents/Darvello10/Files");
}

TEST_F(UserFolders, MissingFoldersInUseAreCreatedOnce) {
    ProgramFolder = (root_ / "program").string();
    SetDefaultUserFolders();
    // A folder the settings moved elsewhere already exists and is left alone.
    const auto elsewhere = root_ / "pictures-elsewhere";
    std::filesystem::create_directories(elsewhere);
    PictureDirectory = elsewhere.string();

    const auto created = CreateMissingUserFolders();
    for (const std::string* folder : {&FileDirectory, &LibraryDirectory, &GoboPictureDirectory,
                                      &ModelDirectory, &TextureDirectory, &ReferenceDocDirectory})
        EXPECT_TRUE(std::filesystem::is_directory(*folder)) << *folder;
    EXPECT_TRUE(std::filesystem::is_directory(FileDirectory + "/Templates"));
    EXPECT_EQ(std::count(created.begin(), created.end(), PictureDirectory), 0);
    // The program's own folders are never made.
    EXPECT_FALSE(std::filesystem::exists(BrowserDirectory));
    EXPECT_FALSE(std::filesystem::exists(DmxLibraryFolder));
    // A second start finds them all.
    EXPECT_TRUE(CreateMissingUserFolders().empty());
}

TEST_F(UserFolders, AFolderThatCannotBeMadeIsLeftOut) {
    SetDefaultUserFolders();
    // A file stands where the design folder would go.
    std::filesystem::create_directories(UserDataFolder);
    shelltest::WriteFile(FileDirectory, "not a folder");
    const auto created = CreateMissingUserFolders();
    EXPECT_TRUE(std::filesystem::is_regular_file(FileDirectory));
    EXPECT_TRUE(std::filesystem::is_directory(LibraryDirectory));
    EXPECT_EQ(std::count(created.begin(), created.end(), FileDirectory), 0);
}

// The shipped files are found beside the program (a build folder) or, for a program installed
// in <prefix>/bin, in <prefix>/share/darvello; the starter files, the guide and the settings
// window's guide folder all follow that one lookup.
TEST_F(UserFolders, ShippedFilesLieBesideTheProgramOrInTheInstalledShareFolder) {
    namespace fs = std::filesystem;
    const fs::path build = root_ / "build";
    const fs::path prefix = root_ / "usr";
    fs::create_directories(build / "Starter");
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share" / "darvello" / "Starter");
    // A "bin" folder elsewhere whose share folder lacks the starter files.
    fs::create_directories(root_ / "other" / "bin");
    fs::create_directories(root_ / "other" / "share" / "darvello");
    struct Case {
        std::string program;
        std::string shipped;
    };
    const Case cases[] = {
        {build.string(), build.string()},
        {(prefix / "bin").string(), (prefix / "share" / "darvello").string()},
        {(prefix / "bin").string() + "/", (prefix / "share" / "darvello").string()},
        {(root_ / "other" / "bin").string(), (root_ / "other" / "bin").string()},
        {"/opt/darvello", "/opt/darvello"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        ProgramFolder = c.program;
        SetDefaultUserFolders();
        EXPECT_EQ(ShippedFilesFolder(), c.shipped);
        EXPECT_EQ(StarterFolder(), c.shipped + "/Starter");
        EXPECT_EQ(BrowserDirectory, c.shipped + "/Docs");
        EXPECT_EQ(RestoredSystemPaths()[5], c.shipped + "/Docs");
        // The program folder itself stays the program's.
        EXPECT_EQ(ProgramFolder, c.program);
    }
}

}  // namespace shelltest
