// Picture files found in their folder, and a fixture picture shown in a
// picture box with the generic picture of its kind in its place.
#include "model/fonts_pictures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/userfolders.h"
#include "platform/surface/recordingsurface.h"
#include "testing/scripted_ui.h"

namespace {

namespace fs = std::filesystem;

// A temporary pictures folder, removed afterwards.
class PictureFolder {
  public:
    PictureFolder() {
        static std::atomic<int> counter{0};
        path_ = fs::temp_directory_path() / ("darvello_pictures_" + std::to_string(::getpid()) +
                                             "_" + std::to_string(counter++));
        fs::create_directories(path_);
    }
    ~PictureFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    PictureFolder(const PictureFolder&) = delete;
    PictureFolder& operator=(const PictureFolder&) = delete;

    std::string path() const { return path_.string(); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

    // A small picture (a GIF header of 40 by 30 pixels) under any name.
    void Picture(const std::string& name) const {
        std::ofstream out(path_ / name, std::ios::binary);
        const unsigned char gif[] = {'G', 'I', 'F', '8', '9', 'a', 40, 0, 30, 0, 0, 0, 0};
        out.write(reinterpret_cast<const char*>(gif), sizeof gif);
    }
    void Garbage(const std::string& name) const {
        std::ofstream out(path_ / name, std::ios::binary);
        out << "not a picture";
    }

  private:
    fs::path path_;
};

TEST(ResolvePictureTest, FindsTheFileAsNamed) {
    PictureFolder dir;
    dir.Picture("G123.gif");
    dir.Picture("star.JPG");
    dir.Picture("plain.bmp");
    struct Case {
        const char* name;
        const char* found;
    };
    const Case cases[] = {
        {"G123", "G123.gif"},
        {" star.JPG ", "star.JPG"},  // an extension: trimmed, looked for as
                                     // named
        {"star.jpg", ""},            // the file test follows the file system
        {"plain", "plain.bmp"},
        {"plain.BMP", ""},
        {"", ""},
        {"missing", ""},
        {"missing.gif", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolvePictureFileName(dir.path(), c.name), c.found) << c.name;

    // Of a bare name ".jpg" comes first, then ".gif", then ".bmp".
    dir.Picture("G123.jpg");
    dir.Picture("G123.bmp");
    EXPECT_EQ(ResolvePictureFileName(dir.path(), "G123"), "G123.jpg");
    fs::remove(dir.File("G123.jpg"));
    EXPECT_EQ(ResolvePictureFileName(dir.path(), "G123"), "G123.gif");
}

class ShowPictureTest : public ::testing::Test {
  protected:
    RecordingSurface box{200, 100};
    PictureFolder dir;
    ScriptedUi ui;  // nothing may be asked

    std::vector<SurfaceRecord> Drawn(SurfaceOp op) const {
        std::vector<SurfaceRecord> out;
        for (const SurfaceRecord& r : box.Records())
            if (r.op == op) out.push_back(r);
        return out;
    }
};

TEST_F(ShowPictureTest, NamedPictureFillsASquareOfTheBoxHeight) {
    dir.Picture("S4.jpg");
    ShowInstrumentPictureFrom(dir.path(), box, "Source Four PAR", "S4");
    const auto pictures = Drawn(SurfaceOp::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].text, dir.File("S4.jpg"));
    EXPECT_FLOAT_EQ(pictures[0].x1, 0.0f);
    EXPECT_FLOAT_EQ(pictures[0].y1, 0.0f);
    EXPECT_FLOAT_EQ(pictures[0].x2, box.ScaleHeight());
    EXPECT_FLOAT_EQ(pictures[0].y2, box.ScaleHeight());
    EXPECT_TRUE(Drawn(SurfaceOp::Text).empty());
}

TEST_F(ShowPictureTest, MissingPictureShowsTheGenericPictureOfTheKind) {
    dir.Picture("PAR.gif");
    dir.Picture("PAR.bmp");  // the generic picture is tried .bmp first
    ShowInstrumentPictureFrom(dir.path(), box, "Source Four Par", "missing");
    const auto pictures = Drawn(SurfaceOp::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].text, dir.File("PAR.bmp"));
    const auto texts = Drawn(SurfaceOp::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Generic Image");
    EXPECT_FLOAT_EQ(texts[0].x1, box.ScaleWidth() / 10);
    EXPECT_FLOAT_EQ(texts[0].y1, box.ScaleHeight() / 2);
    EXPECT_EQ(texts[0].colour, 255u);
    EXPECT_FLOAT_EQ(texts[0].state.fontSize, 10.0f);

    // An empty picture name goes to the generic picture too; the program's
    // pictures folder is PictureDirectory.
    box.ClearRecords();
    PictureDirectory = dir.path();
    ShowInstrumentPicture(box, "PAR 64", "");
    ASSERT_EQ(Drawn(SurfaceOp::Picture).size(), 1u);
    EXPECT_EQ(Drawn(SurfaceOp::Picture)[0].text, dir.File("PAR.bmp"));
    PictureDirectory.clear();
}

TEST_F(ShowPictureTest, NothingFoundOrUnreadableLeavesTheBoxEmpty) {
    ShowInstrumentPictureFrom(dir.path(), box, "Fresnel", "missing");
    EXPECT_TRUE(Drawn(SurfaceOp::Picture).empty());
    EXPECT_FALSE(Drawn(SurfaceOp::Cls).empty());

    box.ClearRecords();
    dir.Garbage("broken.jpg");
    ShowInstrumentPictureFrom(dir.path(), box, "Fresnel", "broken");
    EXPECT_TRUE(Drawn(SurfaceOp::Picture).empty());
    EXPECT_TRUE(Drawn(SurfaceOp::Text).empty());
    ASSERT_FALSE(box.Records().empty());
    EXPECT_EQ(box.Records().back().op, SurfaceOp::Cls);
}

}  // namespace
