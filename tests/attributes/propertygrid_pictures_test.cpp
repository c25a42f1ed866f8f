// The attribute panel's rows for the graphic symbol, ruler and image tools.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "attributes/propertygrid_rows.h"
#include "attributes/propertygrid_testing.h"
#include "model/preferences_project.h"
#include "model/symbols_definition.h"

namespace panel_test {
namespace {

// The fixture adds to the common panel test a library of one symbol and a folder for image files.
// Tests change the globals, call Fill and read the grid and the recorded pictures.
class PicturePanel : public PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        // Two different colours let a test tell from the recorded lines which accessory parts were
        // drawn.
        AccessoryKinds(0).DisplayColor = 0x123456;
        AccessoryKinds(1).DisplayColor = 0x00A5FF;
        SymbolLibrary.ReDim(0, 1);
        SymbolDefinition& symbol = SymbolLibrary(1);
        // The blanks around the names are deliberate: the rows are expected to show them trimmed,
        // as in "Ghost Light".
        symbol.Name = "  Ghost Light ";
        symbol.Lib = " Props";
        symbol.Manuf = "Scenery ";
        symbol.MinX = -10;
        symbol.MaxX = 10;
        for (int slot = 1; slot <= 2; ++slot) {
            SymbolPrimitive& line = symbol.Lines(slot);
            line.Flag = -1;
            line.Type = kSymbolLine;
            line.StartX = -10;
            line.EndX = 10;
            // Each line has its own height, 1 or 2, and its own accessory number, 0 or 1, so the
            // two parts stay apart.
            line.StartY = line.EndY = static_cast<float>(slot);
            line.Attr = static_cast<int16_t>(slot - 1);  // the second belongs to accessory kind 1
        }
        // These slots feed separate editor rows: 1 the unit numbers, 2 the colour and 10 the user
        // label. The slots between stay unset, so their rows show just a label.
        symbol.Texts(1).String = " 1 ";
        symbol.Texts(2).String = "R02";
        symbol.Texts(10).String = "  Front  ";
        CurrentLibrarySymbol = 1;
        DefaultSymbolRotation = 45;
        DefaultSymbolTrim = 10;
        SETCOLORBYSYMBOL = 0;
        GraphicColor = 0x808080;
        DrawTool = kDrawSymbol;
        // The test's name is part of the folder name, so tests of this fixture running at the same
        // time do not share or delete each other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("darvello-panel-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        // With an error code, remove_all reports a failure without throwing, so the base TearDown
        // still runs when a file cannot be deleted.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        PanelTest::TearDown();
    }

    // The colours the picture's lines were drawn in.
    static std::vector<uint32_t> LineColours(const RecordingSurface& picture) {
        std::vector<uint32_t> colours;
        for (const SurfaceRecord& record : picture.Records())
            if (record.op == SurfaceOp::Line) colours.push_back(record.colour);
        return colours;
    }

    // A 24-bit BMP file of the given size in pixels.
    std::string WriteBmp(const char* name, int32_t width, int32_t height) {
        // BMP rows are padded to a multiple of four bytes: a width of 10 needs 30 bytes, and (30 +
        // 3) / 4 * 4 gives 32.
        const int32_t stride = (width * 3 + 3) / 4 * 4;
        const int32_t size = 54 + stride * height;
        // Every byte starts as 0x80, which leaves the pixels a uniform grey. The 54 header bytes
        // must therefore all be written below, zeros included, or 0x80 would remain in them.
        std::vector<unsigned char> bytes(static_cast<size_t>(size), 0x80);
        // Writes the low byte first, as BMP requires: a width of 400, or 0x190, becomes 0x90,
        // 0x01, 0, 0.
        auto put = [&](size_t at, uint32_t value, int count) {
            for (int i = 0; i < count; ++i)
                bytes[at + static_cast<size_t>(i)] = static_cast<unsigned char>(value >> (8 * i));
        };
        bytes[0] = 'B';
        bytes[1] = 'M';
        put(2, static_cast<uint32_t>(size), 4);
        put(6, 0, 4);
        put(10, 54, 4);
        put(14, 40, 4);
        put(18, static_cast<uint32_t>(width), 4);
        put(22, static_cast<uint32_t>(height), 4);
        put(26, 1, 2);
        put(28, 24, 2);
        put(30, 0, 4);
        put(34, static_cast<uint32_t>(stride * height), 4);
        put(38, 2835, 4);
        put(42, 2835, 4);
        put(46, 0, 4);
        put(50, 0, 4);
        const std::string path = (folder / name).string();
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), size);
        return path;
    }

    std::filesystem::path folder;
};

TEST_F(PicturePanel, SymbolToolOnAPlot) {
    Fill();
    ExpectRows({
        {"Layer: Stage"},
        Shaded("Graphic: Ghost Light"),
        {"Rotation: 45"},
        Shaded("Trim Height: 10.0 ft"),
        {"Color By:  Object"},
        {"Color", 0x808080, 0xFFFFFF},
    });
    // Only the row with the picture is taller, 1400 against 300.
    EXPECT_EQ(Heights(), (std::vector<int32_t>{300, 1400, 300, 300, 300, 300}));
    EXPECT_EQ(grid.Cell(symbol_rows::Graphic).Alignment, kCellLeftTop);
    EXPECT_EQ(grid.Cell(symbol_rows::Graphic).PictureAlignment, kCellCentreCentre);
    ASSERT_EQ(pictures.size(), 1u);
    // The picture's background must match the shade of its row, or it would stand out as a box.
    EXPECT_EQ(pictures[0]->BackColor(), kShade);
    // Without the accessory part, each line in its accessory kind's colour.
    EXPECT_EQ(LineColours(*pictures[0]), (std::vector<uint32_t>{0x123456}));

    // The same panel is filled again with other settings, so nothing of the first fill may linger.
    // The stored trim stays in feet: 10 * 0.3048 = 3.048, shown as 3.05 m.
    MeasureSystem = 2;
    SETCOLORBYSYMBOL = -1;
    DefaultSymbolRotation = 0;
    Fill();
    EXPECT_EQ(Text(symbol_rows::TrimHeight), "Trim Height: 3.05 m");
    EXPECT_EQ(Text(symbol_rows::ColourBy), "Color By:  Symbol");
    EXPECT_EQ(Text(symbol_rows::Rotation), "Rotation: 0");
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
}

// Drawing 0 selects the editor's fourteen rows. The name has a row of its own here, so the graphic
// row carries its bare label.
TEST_F(PicturePanel, SymbolToolInTheSymbolEditor) {
    CurrentDrawing = 0;
    Fill();
    ExpectRows({
        {"Type: Scenery"},
        Shaded("Category: Props"),
        {"Name: Ghost Light"},
        Shaded("Graphic:"),
        {"Unit Numbers: 1"},
        Shaded("Color: R02"),
        {"Channel: "},
        Shaded("Dimmer: "),
        {"Circuit: "},
        Shaded("Purpose: "),
        {"Wattage: "},
        Shaded("Lamp: "),
        {"Field Angle: "},
        Shaded("User Label: Front"),
    });
    std::vector<int32_t> heights(14, 300);
    heights[3] = 1400;
    EXPECT_EQ(Heights(), heights);
    EXPECT_EQ(grid.Cell(symbol_editor_rows::Graphic).Alignment, kCellLeftTop);
    EXPECT_EQ(grid.Cell(symbol_editor_rows::Name).Alignment, kCellLeftCentre);
    ASSERT_EQ(pictures.size(), 1u);
    // Every accessory part, each in its kind's colour.
    EXPECT_EQ(LineColours(*pictures[0]), (std::vector<uint32_t>{0x123456, 0x00A5FF}));
}

TEST_F(PicturePanel, SymbolBeyondTheLibraryLeavesItsRowsEmpty) {
    // The library ends at index 1, so 9 names no symbol. One message is expected, and the rows
    // that do not depend on the symbol must still be filled.
    CurrentLibrarySymbol = 9;
    ui.AnswerMessageBox(vbOK);
    Fill();
    ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
    EXPECT_EQ(Text(symbol_rows::Graphic), "");
    EXPECT_EQ(Text(symbol_rows::Rotation), "Rotation: 45");
    ASSERT_EQ(pictures.size(), 1u);
    // The cell still receives its surface, only without lines on it.
    EXPECT_EQ(grid.Cell(symbol_rows::Graphic).Picture.get(), pictures[0]);
    EXPECT_TRUE(LineColours(*pictures[0]).empty());
}

TEST_F(PicturePanel, RulerTool) {
    DrawTool = kDrawRuler;
    DefaultRulerStyle = 1;
    DefaultRulerRotation = 45;
    DefaultRulerLength = 30;
    DefaultRulerFont = "Arial";
    DefaultRulerBold = -1;
    DefaultRulerItalic = 0;
    DefaultRulerFontSize = 8;
    // Black is expected as 1 in the colour row, because a back colour of 0 means a row without
    // shading in these tests.
    RulerColor = 0;
    Fill();
    ExpectRows({
        {"Layer: Stage"},
        Shaded("Style T-Square"),
        {"Rotation: 45 deg"},
        Shaded("Length: 30.0 ft"),
        {"Font: Arial"},
        {"Bold On", kShade, 0, true},
        {"Italics Off"},
        Shaded("Font Size: 8"),
        {"Color", 1, 0xFFFFFF},
    });
    EXPECT_EQ(Heights(), std::vector<int32_t>(9, 300));

    struct Case {
        int16_t style;
        const char* text;
    };
    // Style 1 was covered above. The values 3 and -1 lie on either side of the known styles and
    // must give an empty text without a message, while the cell keeps its shade.
    const Case cases[] = {{0, "Style Line"}, {2, "Style Cross"}, {3, ""}, {-1, ""}};
    for (const Case& c : cases) {
        DefaultRulerStyle = c.style;
        Fill();
        EXPECT_EQ(Text(ruler_rows::Style), c.text) << "style " << c.style;
        EXPECT_EQ(grid.Cell(ruler_rows::Style).BackColor, kShade);
    }
    MeasureSystem = 2;
    // A whole size prints without decimals, as the 8 did above, and a half size keeps its one. The
    // length is 30 * 0.3048 = 9.144, shown as 9.14 m.
    DefaultRulerFontSize = 10.5f;
    Fill();
    EXPECT_EQ(Text(ruler_rows::Length), "Length: 9.14 m");
    EXPECT_EQ(Text(ruler_rows::FontSize), "Font Size: 10.5");
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
}

TEST_F(PicturePanel, ImagePictureFitsItsCellKeepingItsShape) {
    DrawTool = kDrawImage;
    grid.Width = grid.ColWidth = 2000;
    // The picture row gets what is left of the grid's height after two rows of 300 and a margin of
    // 60.
    grid.Height = 300 + 300 + 1000 + 60;  // the picture cell is 2000 by 1000 twips
    struct Case {
        const char* name;
        int32_t width, height;  // pixels, 15 twips each
        float fittedWidth, fittedHeight;
        float ratio;
    };
    // The scale is the smaller of 2000 / width and 1000 / height. The wide file measures 6000 by
    // 750 twips, so a third of it, 2000 by 250, fits; the small one, 150 by 75, grows to 2000 by
    // 1000. The last value is width divided by height, so 400 / 50 = 8.
    const Case cases[] = {
        {"square.bmp", 100, 100, 1000, 1000, 1},  // as high as the cell
        {"wide.bmp", 400, 50, 2000, 250, 8},      // as wide as the cell, not beyond it
        {"tall.bmp", 20, 200, 100, 1000, 0.1f},
        {"small.bmp", 10, 5, 2000, 1000, 2},  // grown to fill the cell
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentImageFile = WriteBmp(c.name, c.width, c.height);
        // Surfaces of the earlier cases are dropped, so the search below sees only those of this
        // fill.
        pictures.clear();
        Fill();
        ASSERT_EQ(grid.Rows(), image_rows::Count);
        EXPECT_EQ(Text(image_rows::FileName), "File Name: " + CurrentImageFile);
        EXPECT_EQ(grid.RowHeight(image_rows::Picture), 1000);
        const PropertyGridCell& cell = grid.Cell(image_rows::Picture);
        ASSERT_NE(cell.Picture, nullptr);
        EXPECT_EQ(cell.PictureAlignment, kCellAlignmentUnset);
        // A fill may make more than one surface, so the one the cell really holds is looked up
        // before its records are read.
        const RecordingSurface* fitted = nullptr;
        for (RecordingSurface* p : pictures)
            if (p == cell.Picture.get()) fitted = p;
        ASSERT_NE(fitted, nullptr);
        const SurfaceRecord* painted = nullptr;
        for (const SurfaceRecord& record : fitted->Records())
            if (record.op == SurfaceOp::Picture) painted = &record;
        ASSERT_NE(painted, nullptr);
        EXPECT_NEAR(painted->x2, c.fittedWidth, 0.5);
        EXPECT_NEAR(painted->y2, c.fittedHeight, 0.5);
        // The limits allow the same half twip of rounding as the comparisons above, but no real
        // overlap of the cell's edge.
        EXPECT_LE(painted->x2, 2000.5f);
        EXPECT_LE(painted->y2, 1000.5f);
        EXPECT_NEAR(PropertyGridImageRatio(grid), c.ratio, 1e-5);
    }
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
}

TEST_F(PicturePanel, ImageFileMissingUnreadableOrInvalid) {
    DrawTool = kDrawImage;
    grid.Height = 3000;
    // An empty name, a missing file and a file that is no image are all treated alike: the name is
    // shown, the cell has no picture and no message appears.
    CurrentImageFile.clear();
    Fill();
    EXPECT_EQ(Text(image_rows::FileName), "File Name: ");
    // The picture row keeps its height without a picture: 3000 - 600 - 60 = 2340.
    EXPECT_EQ(grid.RowHeight(image_rows::Picture), 3000 - 600 - 60);
    EXPECT_EQ(grid.Cell(image_rows::Picture).Picture, nullptr);

    CurrentImageFile = (folder / "nowhere.bmp").string();
    Fill();
    EXPECT_EQ(grid.Cell(image_rows::Picture).Picture, nullptr);

    CurrentImageFile = (folder / "notes.bmp").string();
    std::ofstream(CurrentImageFile) << "not a picture";
    Fill();
    EXPECT_EQ(grid.Cell(image_rows::Picture).Picture, nullptr);
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();

    // The name has 304 characters, more than the 255 that common file systems accept. Unlike a
    // missing file, this brings up a message, and the file name row is still written.
    CurrentImageFile = (folder / (std::string(300, 'x') + ".bmp")).string();
    ui.AnswerMessageBox(vbOK);
    Fill();
    ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
    EXPECT_EQ(ui.Prompts()[0].text, "File or path is invalid: " + CurrentImageFile);
    EXPECT_EQ(Text(image_rows::FileName), "File Name: " + CurrentImageFile);
    EXPECT_EQ(grid.Cell(image_rows::Picture).Picture, nullptr);
}

}  // namespace
}  // namespace panel_test
