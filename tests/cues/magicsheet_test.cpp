// The Magic Sheet page: read back as HTML, its areas over the two-universe design and the
// generated theatre (a golden page), its modes, the picture carried as one line of padded
// Base64, and a page that stays safe whatever texts the design holds.
#include "cues/exports/magicsheet.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/enc64.h"
#include "exportdesign.h"
#include "golden.h"
#include "html_reader.h"
#include "largedesign.h"
#include "testing/scripted_ui.h"

namespace {

// A view of 800 x 600 pixels over 400 x 300 plot inches from (-200, -150): two pixels an inch.
MagicSheetView TestView() {
    MagicSheetView view;
    view.Left = -200;
    view.Top = -150;
    view.Width = 400;
    view.Height = 300;
    view.PixelWidth = 800;
    view.PixelHeight = 600;
    return view;
}

// Bytes that stand for a picture: their number leaves a remainder of 1 by 3, so the Base64
// text ends in padding.
const std::vector<uint8_t> kPicture = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 1, 2, 3, 4};

std::vector<html::Tag> Areas(const html::Page& page) {
    std::vector<html::Tag> areas;
    for (const html::Tag& tag : page.tags)
        if (tag.name == "AREA") areas.push_back(tag);
    return areas;
}

class MagicSheetTest : public ::testing::Test {
  protected:
    void SetUp() override { exportdesign::Build(); }
    void TearDown() override { ResetProgramState(); }
};

// Mode 0, as the File menu writes it: one area per live unit of the drawing on a shown layer
// (the moving light on the hidden layer, the deleted unit and the unit of drawing 2 have
// none), then the linked rectangle, circle, ellipse and picture; titles as the design has
// them, links only to web addresses.
TEST_F(MagicSheetTest, PageReadsAsHtmlWithTheDrawingsAreas) {
    const std::string page = MagicSheetHtml(0, TestView(), kPicture);
    const html::Page read = html::Read(page);
    EXPECT_TRUE(read.errors.empty()) << ::testing::PrintToString(read.errors);
    for (const std::string& line : golden::SplitCrLf(page))
        EXPECT_EQ(line.find('\n'), std::string::npos);
    const std::vector<html::Tag> areas = Areas(read);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Unit: 1, Channel: 12, GEL Color: R02", ""},
        {"Unit: 2, Channel: 5, GEL Color: N/C", ""},
        {"Unit: 3, Channel: 12A, GEL Color: R80", ""},
        {"Unit: 5, Channel: , GEL Color: N/C", ""},
        {"Unit: , Channel: 20, GEL Color: N/C", ""},
        {"Set <b>piece</b> & more", "https://example.org/set?a=1&b=2"},
        {"Circle \"quoted\"", ""},
        {"Ellipse", "http://example.org/e"},
        {"Label only", ""}};
    ASSERT_EQ(areas.size(), expected.size());
    for (size_t i = 0; i < areas.size(); ++i) {
        EXPECT_EQ(areas[i].attributes.at("title"), expected[i].first);
        const auto href = areas[i].attributes.find("href");
        EXPECT_EQ(href == areas[i].attributes.end() ? "" : href->second, expected[i].second)
            << expected[i].first;
    }
    // Unit 1 at (-60, -96) on a pipe, its own angle 0: the box -6..6 by -10..8 in pixels.
    EXPECT_EQ(areas[0].attributes.at("coords"), "268,88,292,88,292,124,268,124");
    // The blank-numbered unit is turned 90 degrees about its insertion point (120, -96).
    EXPECT_EQ(areas[4].attributes.at("coords"), "660,96,660,120,624,120,624,96");
    EXPECT_EQ(areas[6].attributes.at("shape"), "CIRCLE");
    EXPECT_EQ(areas[6].attributes.at("coords"), "200,200,80");
    // Aspect 2: half the radius across, the radius down.
    EXPECT_EQ(areas[7].attributes.at("coords"), "160,120,240,120,240,280,160,280");
}

// Mode 0 and mode 3 (level links and channel links) of the two-universe design: their golden
// pages.
TEST_F(MagicSheetTest, TwoUniverseDesignGivesTheGoldenPages) {
    VersionText = "10.1.22";
    for (const int16_t mode : {0, 3}) {
        const std::string page = MagicSheetHtml(mode, TestView(), kPicture);
        EXPECT_TRUE(html::Read(page).errors.empty()) << mode;
        golden::ExpectGolden(page, "twouniverse.magicsheet" + std::to_string(mode) + ".htm");
    }
}

TEST_F(MagicSheetTest, ModesAddLevelLinksAndChannelLinks) {
    const struct {
        int16_t mode;
        bool levels, channelLinks;
    } cases[] = {{0, false, false}, {1, true, false},  {2, false, true},
                 {3, true, true},   {5, false, false}, {-1, false, false}};
    for (const auto& c : cases) {
        const html::Page read = html::Read(MagicSheetHtml(c.mode, TestView(), kPicture));
        EXPECT_TRUE(read.errors.empty()) << c.mode;
        std::vector<std::string> levelLinks;
        for (const html::Tag& tag : read.tags)
            if (tag.name == "A") levelLinks.push_back(tag.attributes.at("href"));
        EXPECT_EQ(levelLinks.size(), c.levels ? 18U : 0U) << c.mode;
        if (c.levels) {
            EXPECT_EQ(levelLinks.front(), "http://0/release");
            EXPECT_EQ(levelLinks[7], "http://0/level(:60%:)");
            EXPECT_EQ(levelLinks.back(), "http://0/level(:+10%:)");
        }
        const html::Tag unit = Areas(read).at(2);
        EXPECT_EQ(unit.attributes.count("href"), c.channelLinks ? 1U : 0U) << c.mode;
        if (c.channelLinks) {
            EXPECT_EQ(unit.attributes.at("href"), "http://0/chan(:12A:)");
        }
    }
}

// The picture is the bytes given, as one line of standard padded Base64 under its true media
// type.
TEST_F(MagicSheetTest, PictureIsOneLineOfPaddedBase64) {
    const html::Page read = html::Read(MagicSheetHtml(0, TestView(), kPicture));
    const html::Tag* image = nullptr;
    for (const html::Tag& tag : read.tags)
        if (tag.name == "IMG") image = &tag;
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->attributes.at("usemap"), "#PLOT");
    const std::string src = image->attributes.at("src");
    const std::string prefix = "data:image/png;base64,";
    ASSERT_EQ(src.substr(0, prefix.size()), prefix);
    const std::string data = src.substr(prefix.size());
    EXPECT_EQ(data.find_first_of("\r\n "), std::string::npos);
    EXPECT_EQ(data.substr(data.size() - 2), "==");
    EXPECT_EQ(MyDecode(data), kPicture);
}

// Texts of a design are text on the page: no markup, no script, no link that runs code.
TEST_F(MagicSheetTest, DesignTextsCannotPutScriptInThePage) {
    Instruments(1).Number = "<script>alert('unit')</script>";
    Instruments(1).ChannelNumber(1) = "1\" onmouseover=\"alert(1)";
    Instruments(1).GelNumber(1) = "R02\r\n<b>";
    LineItems(1).HtmlRef = "javascript:alert(document.cookie)";
    LineItems(3).HtmlRef = "http://example.org/\" onclick=\"alert(1)";
    LineItems(4).HtmlRef = "data:text/html,<script>alert(1)</script>";
    LineItems(4).HtmlLabel = "Caf\xC3\xA9 &amp; bar";
    const std::string page = MagicSheetHtml(2, TestView(), kPicture);
    const html::Page read = html::Read(page);
    EXPECT_TRUE(read.errors.empty()) << ::testing::PrintToString(read.errors);
    for (const html::Tag& tag : read.tags) {
        EXPECT_NE(tag.name, "SCRIPT");
        EXPECT_NE(tag.name, "B");
        for (const auto& [name, value] : tag.attributes) {
            EXPECT_NE(name.substr(0, 2), "on") << name << " in " << tag.name;
            if (name == "href") {
                EXPECT_TRUE(value.rfind("http://", 0) == 0 || value.rfind("https://", 0) == 0)
                    << value;
            }
        }
    }
    const std::vector<html::Tag> areas = Areas(read);
    EXPECT_EQ(areas[0].attributes.at("title"),
              "Unit: <script>alert('unit')</script>, Channel: 1\" onmouseover=\"alert(1), GEL "
              "Color: R02  <b>");
    EXPECT_EQ(areas[0].attributes.at("href"),
              "http://0/chan(:1%22%20onmouseover%3D%22alert%281%29:)");
    EXPECT_EQ(areas[8].attributes.at("title"), "Caf\xC3\xA9 &amp; bar");
    for (const unsigned char c : page) EXPECT_LT(c, 0x80) << "the page is plain ASCII";
}

// A unit far outside the view at a high zoom lies beyond 16-bit pixels: its area is written
// with 32-bit coordinates.
TEST_F(MagicSheetTest, FarUnitsKeepTheirWholeCoordinates) {
    Instruments(2).X = 40000;
    Instruments(2).Y = -30000;
    const std::vector<html::Tag> areas = Areas(html::Read(MagicSheetHtml(0, TestView(), kPicture)));
    EXPECT_EQ(areas.at(1).attributes.at("coords"),
              "80388,-59720,80412,-59720,80412,-59684,80388,-59684");
}

TEST_F(MagicSheetTest, ExportSaysWhatItWroteOrWhyNot) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "darvello-magicsheet-export";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "plot.htm").string();
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_TRUE(ExportMagicSheetHtml(path, 0, TestView(), kPicture));
        ASSERT_EQ(ui.Prompts().size(), 1U);
        EXPECT_EQ(ui.Prompts()[0].title, "Export HTML Magic Sheet");
        EXPECT_EQ(ui.Prompts()[0].text,
                  "Magic Sheet HTML Export Complete\n\rThe following file "
                  "was created:\n\rHTML Magic Sheet File: " +
                      path);
    }
    EXPECT_EQ(golden::ReadBytes(path), MagicSheetHtml(0, TestView(), kPicture));
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_FALSE(ExportMagicSheetHtml(folder.string(), 0, TestView(), kPicture));
        ASSERT_EQ(ui.Prompts().size(), 1U);
        const std::string& text = ui.Prompts()[0].text;
        EXPECT_NE(text.find("Could not save"), std::string::npos) << text;
        EXPECT_NE(text.find("An error was encountered while Exporting the HTML Magic Sheet file " +
                            folder.string()),
                  std::string::npos);
    }
    // Nothing beside the page: no picture file, no temporary file left over.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"plot.htm"});
    std::filesystem::remove_all(folder);
}

TEST(MagicSheetFileNameTest, TheDesignsNameWithTheHtmExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"/shows/hamlet.ovd", "/shows/hamlet.htm"},
        {"/my.shows/hamlet.ovd", "/my.shows/hamlet.htm"},
        {"/shows/plan.rev.ovd", "/shows/plan.rev.htm"},
        {"/shows/untitled", "/shows/untitled.htm"},
        {"", ""}};
    for (const auto& [design, page] : cases) EXPECT_EQ(MagicSheetFileName(design), page);
}

// Drawing 1 of the generated theatre in a fixed view: its golden page (the picture stands in).
TEST(MagicSheetTheatreTest, GeneratedTheatreGivesTheGoldenPage) {
    largedesign::GenerateLargeDesign();
    VersionText = "10.1.22";
    CurrentDrawing = 1;
    MagicSheetView view;
    view.Left = -864;
    view.Top = -576;
    view.Width = 1728;
    view.Height = 1152;
    view.PixelWidth = 1200;
    view.PixelHeight = 800;
    const std::string page = MagicSheetHtml(0, view, kPicture);
    EXPECT_TRUE(html::Read(page).errors.empty());
    golden::ExpectGolden(page, "theatre.magicsheet.htm");
    ResetProgramState();
}

}  // namespace
