// Image items: the picture over its rectangle, or the crossed placeholder.
#include "render/imageitems.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"
#include "render/symbol_testing.h"

namespace {

namespace fs = std::filesystem;

// The first bytes of a PNG file of the given size (what the recording surface reads).
void WritePngHeader(const fs::path& path, uint32_t width, uint32_t height) {
    std::ofstream out(path, std::ios::binary);
    // The eight signature bytes, then the start of the first chunk: a big-endian length of 13 and
    // the chunk type IHDR. Width and height must follow at once, because in a PNG file they are
    // the first fields of that chunk.
    const unsigned char sig[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A,
                                 0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    out.write(reinterpret_cast<const char*>(sig), sizeof sig);
    // Most significant byte first, as PNG stores its numbers: 20000 is 0x4E20 and goes out as 00
    // 00 4E 20.
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) out.put(static_cast<char>(v >> shift));
    // Zeros in place of the other header fields and the checksum, and no pixel data: enough for a
    // reader that takes the size from the header, but nothing a full decoder could show.
    out << std::string(17, '\0');
}

// One image item on a layer of known colour, and a folder of its own for the files a test writes.
class ImageItemTest : public symtest::SymbolFixture {
  protected:
    void SetUp() override {
        // Must come first: it resets the program state, which would wipe the item, layer and font
        // settings made below.
        SymbolFixture::SetUp();
        // The process id keeps test processes running side by side out of each other's files. A
        // second SetUp within one test finds the folder again with its files still in it.
        dir = fs::temp_directory_path() / ("darvello_images_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        LineItems.ReDim(0, 1);
        LineItem& item = LineItems(1);
        item.Type = 14;
        item.Layer = 7;
        item.X1 = 100;
        item.Y1 = 50;
        item.X2 = 300;
        item.Y2 = 150;
        // The middle of the rectangle, (100 + 300) / 2 and (50 + 150) / 2, where the placeholder's
        // text is centred.
        item.LabelX = 200;
        item.LabelY = 100;
        Layers(7).Color = 0x00AA00;
        FONTLINE = "Arial";
        FONTLINESIZE = 8;
    }
    void TearDown() override { fs::remove_all(dir); }

    // Judges everything recorded since the last ClearRecords, so a caller clears the surface
    // before it draws. A failed ASSERT leaves this helper but not the test that called it.
    void ExpectPlaceholder(const std::string& why) {
        const auto boxes = Of(SurfaceOp::Box);
        ASSERT_EQ(boxes.size(), 1u) << why;
        EXPECT_EQ(boxes[0].colour, 0x00AA00u) << why;
        EXPECT_EQ(boxes[0].state.drawWidth, 1);
        EXPECT_EQ(boxes[0].state.fillStyle, 1);
        EXPECT_EQ(Of(SurfaceOp::Line).size(), 2u) << why << ": both diagonals";
        EXPECT_TRUE(Of(SurfaceOp::Picture).empty()) << why;
        const auto texts = Of(SurfaceOp::Text);
        if (LineItems(1).FileName.empty()) return;
        ASSERT_EQ(texts.size(), 1u) << why;
        EXPECT_EQ(texts[0].text, LineItems(1).FileName);
        const float w = pic.TextWidth(LineItems(1).FileName);
        // The recorded x1 is the left edge of the text: a name 60 wide centred on 200 starts at
        // 170.
        EXPECT_NEAR(texts[0].x1, 200 - w / 2, 1e-3) << why;
    }
    fs::path dir;
};

TEST_F(ImageItemTest, PictureFillsItsRectangleMirroredByItsCorners) {
    const fs::path file = dir / "stage.png";
    WritePngHeader(file, 40, 20);
    LineItems(1).FileName = file.string();
    DrawImageItem(pic, 1);
    auto pictures = Of(SurfaceOp::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_FLOAT_EQ(pictures[0].x1, 100);
    EXPECT_FLOAT_EQ(pictures[0].y1, 50);
    EXPECT_FLOAT_EQ(pictures[0].x2, 200);  // width
    EXPECT_FLOAT_EQ(pictures[0].y2, 100);  // height
    pic.ClearRecords();
    // With the corners exchanged the width is 100 - 300 = -200; the sign is kept, and it is what
    // mirrors the picture.
    std::swap(LineItems(1).X1, LineItems(1).X2);
    DrawImageItem(pic, 1);
    pictures = Of(SurfaceOp::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_FLOAT_EQ(pictures[0].x2, -200);
}

TEST_F(ImageItemTest, PlaceholderWhenThereIsNoPictureToShow) {
    DrawImageItem(pic, 1);
    ExpectPlaceholder("no file name");
    struct Case {
        const char* why;
        // Run just before its own draw, so each file is made when its turn comes.
        std::function<fs::path()> make;
    };
    const Case cases[] = {
        {"missing file", [&] { return dir / "gone.png"; }},
        {"not a picture",
         [&] {
             // The temporary stream closes at the end of this statement, so the text is on disk
             // before the path is returned.
             std::ofstream(dir / "notes.png") << "just some text";
             return dir / "notes.png";
         }},
        {"a folder",
         [&] {
             fs::create_directories(dir / "sub.png");
             return dir / "sub.png";
         }},
        {"a pipe",
         [&] {
             ::mkfifo((dir / "pipe.png").c_str(), 0600);
             // Opening a pipe that has no writer blocks, so a draw that tried to read this one
             // would hang the test instead of failing it.
             return dir / "pipe.png";
         }},
        {"too large to decode",
         [&] {
             // The file is a few dozen bytes long; its declared 400 million pixels are what rule
             // it out, as the same header with 40 x 20 is drawn as a picture.
             WritePngHeader(dir / "huge.png", 20000, 20000);
             return dir / "huge.png";
         }},
    };
    for (const Case& c : cases) {
        pic.ClearRecords();
        LineItems(1).FileName = c.make().string();
        DrawImageItem(pic, 1);
        ExpectPlaceholder(c.why);
    }
    // The placeholder's text is set at half FONTLINESIZE, turned into a picture size.
    pic.ClearRecords();
    // The item still names the last case's file, so both draws give the placeholder and its text
    // can be compared.
    FONTLINESIZE = 16;
    DrawImageItem(pic, 1);
    const double big = Of(SurfaceOp::Text).at(0).font.height;
    pic.ClearRecords();
    FONTLINESIZE = 8;
    DrawImageItem(pic, 1);
    EXPECT_NEAR(Of(SurfaceOp::Text).at(0).font.height * 2, big, 1.0);
}

TEST_F(ImageItemTest, DecodedPictureKeptUntilTheFileChanges) {
    const fs::path file = dir / "kept.png";
    WritePngHeader(file, 40, 20);
    LineItems(1).FileName = file.string();
    DrawImageItem(pic, 1);
    ASSERT_EQ(Of(SurfaceOp::Picture).size(), 1u);
    // The file is spoilt but keeps its time: the kept picture is drawn, the file not read.
    const auto time = fs::last_write_time(file);
    // The length changes along with the content, so the picture is kept on the strength of the
    // file's time alone.
    std::ofstream(file, std::ios::trunc) << "damaged";
    fs::last_write_time(file, time);
    pic.ClearRecords();
    DrawImageItem(pic, 1);
    EXPECT_EQ(Of(SurfaceOp::Picture).size(), 1u);
    // A newer file is read again.
    fs::last_write_time(file, time + std::chrono::seconds(5));
    pic.ClearRecords();
    DrawImageItem(pic, 1);
    ExpectPlaceholder("changed file");
    // After a reset nothing is kept.
    WritePngHeader(file, 40, 20);
    fs::last_write_time(file, time);
    // Puts a good picture back in store: the time differs from that of the last draw, so the file
    // is read again. Without this draw the reset below would have nothing to forget.
    DrawImageItem(pic, 1);
    std::ofstream(file, std::ios::trunc) << "damaged";
    fs::last_write_time(file, time);
    // Also has to leave the surface without the picture recorded above, as no ClearRecords follows
    // and ExpectPlaceholder accepts no picture.
    SetUp();  // ResetProgramState, and the same item again
    LineItems(1).FileName = file.string();
    DrawImageItem(pic, 1);
    ExpectPlaceholder("after a reset");
}

}  // namespace
