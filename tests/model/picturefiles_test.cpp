// Completing a picture's base name with the extension of the file that exists.
#include "model/picturefiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(FindPictureFileTest, BmpThenJpgThenGif) {
    const fs::path dir =
        fs::temp_directory_path() / ("darvello_findpicture_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const auto touch = [&](const std::string& name) { std::ofstream(dir / name) << "x"; };
    const std::string base = (dir / "PAR").string();

    std::string name = base;
    EXPECT_FALSE(FindPictureFile(name));
    EXPECT_EQ(name, "");  // not found: the name becomes empty

    touch("PAR.gif");
    name = base;
    EXPECT_TRUE(FindPictureFile(name));
    EXPECT_EQ(name, base + ".gif");
    touch("PAR.jpg");
    name = base;
    EXPECT_TRUE(FindPictureFile(name));
    EXPECT_EQ(name, base + ".jpg");
    touch("PAR.bmp");
    name = base;
    EXPECT_TRUE(FindPictureFile(name));
    EXPECT_EQ(name, base + ".bmp");

    name = "";
    EXPECT_FALSE(FindPictureFile(name));
    fs::create_directories(dir / "CYC.bmp");  // a folder is no picture
    name = (dir / "CYC").string();
    EXPECT_FALSE(FindPictureFile(name));
    fs::remove_all(dir);
}

}  // namespace
