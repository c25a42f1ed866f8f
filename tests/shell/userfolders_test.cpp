// The default user folders and standard paths, and the folders made on a
// first start.
#include "model/userfolders.h"

#include <gtest/gtest.h>

#include "model/programvalues.h"
#include "shell/shell_testing.h"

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

}  // namespace shelltest
