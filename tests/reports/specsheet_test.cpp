// The fixture specification sheet: its settings file, its page layout and what it prints.
#include "reports/specsheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/ini/privateprofile.h"
#include "platform/strings/resourcestrings.h"
#include "platform/surface/recordingsurface.h"
#include "shell/programstate.h"

namespace fs = std::filesystem;

namespace {

class SpecSheetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        folder = fs::path(testing::TempDir()) /
                 ("specsheet_" +
                  std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "darvello 9.ini";
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder, file;
};

TEST_F(SpecSheetTest, MissingFileGivesTheDefaults) {
    const SheetOptions o = LoadSheetOptions(file);
    EXPECT_EQ(o, SheetOptions{});
    EXPECT_EQ(o.TitleText, "Equipment Specification");
    EXPECT_EQ(o.Title.FontSize, 18);
    EXPECT_EQ(o.Body.FontSize, 8);
    EXPECT_EQ(o.BorderColor, 16711680u);
    EXPECT_EQ(o.Heading.ForeColor, 16777215u);
    EXPECT_FALSE(fs::exists(file));  // reading writes nothing
}

TEST_F(SpecSheetTest, SaveAndLoadRoundTripWithDecimalPoints) {
    SheetOptions o;
    o.TitleText = "Rig spec";
    o.LogoFile = "/tmp/logo.png";
    o.Margin = 0.7874016f;
    o.HideBorder = -1;
    o.Note1 = "Hang from the first electric.";
    o.Note2 = std::string(300, 'n');
    o.Title.FontStyle = "DejaVu Sans";
    o.Title.FontSize = 20.5f;
    o.Body.ForeColor = 0x123456;
    o.Heading.BackColor = 0x00FF00;
    ASSERT_TRUE(SaveSheetOptions(o, file));
    EXPECT_EQ(GetPrivateProfileString("EquipmentSpecReport", "Margin", "", 255, file), "0.7874016");
    EXPECT_EQ(GetPrivateProfileString("EquipmentSpecReport", "TitleFontSize", "", 255, file),
              "20.5");
    EXPECT_EQ(GetPrivateProfileString("EquipmentSpecReport", "BorderColor", "", 255, file),
              "16711680");
    SheetOptions back = LoadSheetOptions(file);
    EXPECT_EQ(back.Note2.size(), 254u);  // a value comes back cut to 254 characters
    back.Note2 = o.Note2;
    EXPECT_EQ(back, o);
}

// Values written by hand: a comma decimal reads as a decimal, HideBorder 1 counts as hidden, a
// value that is no number or out of range keeps the start value.
TEST_F(SpecSheetTest, HandWrittenValuesAreReadSafely) {
    {
        std::ofstream out(file);
        out << "[EquipmentSpecReport]\nMargin=0,5\nHideBorder=1\nTitleFontSize=big\n"
               "BodyFontSize=-3\nBorderColor=99999999999\nHeaderForeColor=255\n";
    }
    const SheetOptions o = LoadSheetOptions(file);
    EXPECT_FLOAT_EQ(o.Margin, 0.5f);
    EXPECT_EQ(o.HideBorder, -1);
    EXPECT_EQ(o.Title.FontSize, 18);
    EXPECT_EQ(o.Body.FontSize, 8);
    EXPECT_EQ(o.BorderColor, kSheetBlue);
    EXPECT_EQ(o.Header.ForeColor, 255u);
}

TEST_F(SpecSheetTest, SaveIntoAnUnwritableFolderFails) {
    const fs::path blocked = folder / "blocked";
    { std::ofstream(blocked) << "a file where a folder should be"; }
    EXPECT_FALSE(SaveSheetOptions(SheetOptions{}, blocked / "darvello 9.ini"));
}

// Letter paper at 600 dots an inch, 0.25 in. offsets, margin 0, views 1.4 times as wide as high.
TEST_F(SpecSheetTest, LayoutOfALetterPage) {
    const SheetLayout l = ComputeSheetLayout(600, 600, 150, 150, 5100, 6300, 0, 1.4f);
    EXPECT_FLOAT_EQ(l.PageLeft, 0);
    EXPECT_FLOAT_EQ(l.PageTop, 0);
    EXPECT_FLOAT_EQ(l.PageRight, 8);
    EXPECT_NEAR(l.PageBottom, 6299.0 / 600, 1e-5);
    EXPECT_NEAR(l.DiagramWidth, 3.85, 1e-5);
    const float expected[10][4] = {{},
                                   {0, 0, 4.9f, 1},
                                   {0, 1.1f, 4.9f, 3},
                                   {5, 0, 8, 3},
                                   {0, 3.1f, 4.05f, 5.85f},
                                   {4.15f, 3.1f, 8, 5.85f},
                                   {0, 5.95f, 4.05f, 8.7f},
                                   {4.15f, 5.95f, 8, 8.7f},
                                   {0, 9.9f, 8, 6299.0f / 600},
                                   {0, 8.8f, 8, 9.8f}};
    for (int i = 1; i <= 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(l.Blocks[i].X1, expected[i][0], 1e-4);
        EXPECT_NEAR(l.Blocks[i].Y1, expected[i][1], 1e-4);
        EXPECT_NEAR(l.Blocks[i].X2, expected[i][2], 1e-4);
        EXPECT_NEAR(l.Blocks[i].Y2, expected[i][3], 1e-4);
        EXPECT_EQ(l.Blocks[i].Framed, i == 5 || i == 7 ? -1 : 0);
    }
    const SheetLayout margin = ComputeSheetLayout(600, 600, 150, 75, 5100, 6300, 0.5f, 1.4f);
    EXPECT_FLOAT_EQ(margin.PageTop, 0.125f);
    EXPECT_FLOAT_EQ(margin.PageLeft, 0.5f);
}

class LetterPage : public RecordingSurface {
  public:
    LetterPage() : RecordingSurface(4800, 6300, DefaultFonts(), 2.4f, 2.4f) {}

  protected:
    int32_t GetDeviceCaps(int32_t index) override {
        switch (index) {
            case PHYSICALWIDTH:
                return 5100;
            case PHYSICALOFFSETX:
            case PHYSICALOFFSETY:
                return 150;
            default:
                return RecordingSurface::GetDeviceCaps(index);
        }
    }
};

// Letter paper on a printer of `across` by `down` dots an inch, printable area 0.25 in. in from
// the left and `topInches` from the top, 10.5 in. high.
class UnevenPage : public RecordingSurface {
  public:
    UnevenPage(float across, float down, float topInches)
        : RecordingSurface(static_cast<int32_t>(8 * across), static_cast<int32_t>(10.5f * down),
                           DefaultFonts(), 1440 / across, 1440 / down),
          across_(across),
          down_(down),
          top_(topInches) {}

  protected:
    int32_t GetDeviceCaps(int32_t index) override {
        switch (index) {
            case PHYSICALWIDTH:
                return static_cast<int32_t>(8.5f * across_);
            case PHYSICALOFFSETX:
                return static_cast<int32_t>(0.25f * across_);
            case PHYSICALOFFSETY:
                return static_cast<int32_t>(top_ * down_);
            case VERTRES:
                return static_cast<int32_t>(10.5f * down_);
            default:
                return RecordingSurface::GetDeviceCaps(index);
        }
    }

  private:
    float across_, down_, top_;
};

// The layout converts dots across by the resolution across and dots down by the one down: on a
// 720 by 360 printer the page is the same 8 by 10.5 inches as on a 600 by 600 one, and so is
// the border the sheet draws round it.
TEST_F(SpecSheetTest, LayoutConvertsAcrossAndDownApart) {
    const struct {
        float across, down, top;  // dots an inch; the printable area's top offset, inches
        float pageTop, pageLeft, pageRight;
    } cases[] = {
        {600, 600, 0.25f, 0, 0, 8},       {720, 360, 0.25f, 0, 0, 8},
        {360, 720, 0.25f, 0, 0, 8},       {720, 360, 0.125f, 0.125f, 0, 8},
        {360, 720, 0.5f, 0, 0.25f, 7.5f}, {1200, 300, 0.25f, 0, 0, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.across << " x " << c.down << ", top " << c.top);
        const float height = 10.5f * c.down;
        const SheetLayout l = ComputeSheetLayout(
            c.across, c.down, static_cast<int32_t>(0.25f * c.across),
            static_cast<int32_t>(c.top * c.down), static_cast<int32_t>(8.5f * c.across),
            static_cast<int32_t>(height), 0, 1.4f);
        EXPECT_NEAR(l.PageTop, c.pageTop, 1e-5);
        EXPECT_NEAR(l.PageLeft, c.pageLeft, 1e-5);
        EXPECT_NEAR(l.PageRight, c.pageRight, 1e-5);
        EXPECT_NEAR(l.PageBottom, (height - 1) / c.down, 1e-5);

        UnevenPage page(c.across, c.down, c.top);
        SheetOptions o;
        EXPECT_EQ(DrawEquipSpecSheet(page, FixtureType{}, o, SpecSheetInputs{}), 0);
        const SurfaceRecord* border = nullptr;
        for (const SurfaceRecord& r : page.Records())
            if (r.op == SurfaceOp::Box && !border) border = &r;
        ASSERT_NE(border, nullptr);
        EXPECT_NEAR(border->x2, c.pageRight, 1e-4);
        EXPECT_NEAR(border->y2, (height - 1) / c.down, 1e-4) << "the border reaches the foot";
    }
}

std::vector<std::string> PrintedTexts(const RecordingSurface& page) {
    std::vector<std::string> texts;
    for (const SurfaceRecord& r : page.Records())
        if (!r.text.empty()) texts.push_back(r.text);
    return texts;
}

bool Printed(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The sheet prints the fixture and the results of the calculator's criteria (25, 20, 5 ft,
// 10000 cd, beam 26, field 40: throw 28.3 ft, diameters 13.1 and 20.6 ft, 12 fc); the filter is
// left out; a long note wraps inside the notes band.
TEST_F(SpecSheetTest, SheetPrintsIdentityCriteriaResultsAndWrappedNotes) {
    FixtureType fixture;
    fixture.Manuf = "Acme";
    fixture.Type = "ELLIPSOIDAL";
    fixture.Model = "Leko 26";
    fixture.Lamp = "HPL 575";
    fixture.AngleBMin = 26;
    fixture.PCMin = 10000;
    SpecSheetInputs in;
    in.Criteria.FocusMin = in.Criteria.FocusMax = in.Criteria.FocusValue = 40;
    in.Criteria.UseFilter = true;
    in.Criteria.FilterTransmission = 10;
    SheetOptions o;
    o.Note1 = std::string("Focus ") + std::string(40, 'x') +
              " words that run on and on across the whole width of the notes band and further, and"
              " further still, past the right-hand edge of the page, where no printer could print"
              " them.";
    LetterPage page;
    EXPECT_EQ(DrawEquipSpecSheet(page, fixture, o, in), 0);
    const std::vector<std::string> texts = PrintedTexts(page);
    for (const char* text :
         {"Equipment Specification", "Manufacturer: Acme", "Instrument Type: ELLIPSOIDAL",
          "Model: Leko 26", "Lamp: HPL 575", "Beam Angle: 26 deg", "Field Angle: 40 deg",
          "Trim Height: 25 ft", "Floor Distance: 20 ft", "Focus Height: 5 ft",
          "Beam Angle Diameter: 13.1 ft", "Field Angle Diameter: 20.6 ft",
          "Throw Distance: 28.3 ft", "Incident Angle: 45 deg", "Beam Center Intensity: 12 fc",
          "Scale 1 ft"})
        EXPECT_TRUE(Printed(texts, text)) << text;
    int noteLines = 0;
    for (const std::string& text : texts) noteLines += text.rfind("1. Focus", 0) == 0;
    EXPECT_EQ(noteLines, 1);
    EXPECT_FALSE(Printed(texts, "1. " + o.Note1));  // wrapped, not one long line
    // metric: the criteria come back in metres, the light in lux
    in.MeasureSystem = 2;
    LetterPage metric;
    DrawEquipSpecSheet(metric, fixture, o, in);
    const std::vector<std::string> metricTexts = PrintedTexts(metric);
    EXPECT_TRUE(Printed(metricTexts, "Trim Height: 25.0 m"));
    EXPECT_TRUE(Printed(metricTexts, "Beam Center Intensity: 12 Lux"));
    EXPECT_TRUE(Printed(metricTexts, "Scale 1.0 m"));
    // In German the captions are the German block's texts.
    LanguageOffset = 20000;
    in.MeasureSystem = 1;
    LetterPage german;
    DrawEquipSpecSheet(german, fixture, o, in);
    const std::vector<std::string> germanTexts = PrintedTexts(german);
    for (const char* text :
         {"Hersteller: Acme", "Modell: Leko 26", "Abstrahlwinkel: 26 deg",
          "Arbeitsh\xC3\xB6he: 25 ft", "Einfallswinkel: 45 deg", "Ergebnisse", "Parameter"})
        EXPECT_TRUE(Printed(germanTexts, text)) << text;
}

}  // namespace
