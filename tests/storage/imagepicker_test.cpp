// The choice the image picker hands back.
#include "storage/imagepicker.h"

#include <gtest/gtest.h>

#include "shell/programstate.h"

namespace {

class ImagePickerTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
};

TEST_F(ImagePickerTest, FolderAndFileJoinedOnce) {
    const struct {
        const char* folder;
        const char* file;
        const char* path;
    } cases[] = {
        {"/home/ann/Pictures", "stage.jpg", "/home/ann/Pictures/stage.jpg"},
        {"/", "stage.jpg", "/stage.jpg"},
        {"C:\\", "stage.jpg", "C:\\stage.jpg"},
        {"", "stage.jpg", "/stage.jpg"},
    };
    for (const auto& c : cases) EXPECT_EQ(JoinPickedImagePath(c.folder, c.file), c.path);
}

TEST_F(ImagePickerTest, NoFileIsNoChoice) {
    SelectedImagePath = "/old/plan.bmp";
    SelectedImageName = "plan.bmp";
    EXPECT_FALSE(ChooseImageFile("/home/ann", ""));
    EXPECT_EQ(SelectedImagePath, "/old/plan.bmp");
    EXPECT_EQ(SelectedImageName, "plan.bmp");
    EXPECT_TRUE(ChooseImageFile("/home/ann", "truss.gif"));
    EXPECT_EQ(SelectedImagePath, "/home/ann/truss.gif");
    EXPECT_EQ(SelectedImageName, "truss.gif");
    ResetProgramState();
    EXPECT_EQ(SelectedImagePath, "");
    EXPECT_EQ(SelectedImageName, "");
}

}  // namespace
