/*
 * Builds the version texts and checks the globals VersionText and InfoText that BuildVersionTexts
 * fills, then the product name and the module version text, which come back through arguments or
 * as a return value. Because the texts depend on program state such as ViewerMode, the fixture
 * resets that state before a test, and a test that changes it does so before building.
 */
#include "shell/versioninfo.h"

#include <gtest/gtest.h>

#include "model/programvalues.h"
#include "shell/programstate.h"

namespace {

class VersionInfoTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
};

TEST_F(VersionInfoTest, VersionTextIsThreePlainNumbers) {
    BuildVersionTexts();
    EXPECT_EQ(VersionText, DARVELLO_VERSION);
    int parts = 0;
    size_t start = 0;
    // Splits at the dots by hand: "10.2.5" gives "10", "2" and "5", so parts ends at 3. A trailing
    // dot leaves start at the end of the text, and the empty part stops the test.
    while (true) {
        size_t dot = VersionText.find('.', start);
        std::string part =
            VersionText.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        ASSERT_FALSE(part.empty());
        EXPECT_TRUE(part == "0" || part[0] != '0') << "no leading zeros: " << VersionText;
        ++parts;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    EXPECT_EQ(parts, 3);
}

TEST_F(VersionInfoTest, ReleaseNotesKeepTheirLayout) {
    BuildVersionTexts();
    // An assertion, not an expectation, because substr(2) and back() below need a text of at least
    // that length.
    ASSERT_GE(InfoText.size(), 3u);
    EXPECT_EQ(InfoText.substr(0, 2), "\r\r");
    EXPECT_EQ(InfoText.find('\n'), std::string::npos) << "lines part with a carriage return alone";
    EXPECT_NE(InfoText.back(), '\r') << "no final line break";
    EXPECT_EQ(InfoText.substr(2, 6 + VersionText.size()), "Build " + VersionText)
        << "newest build first";
    // Every heading stands after an empty line; every other line is a change line.
    size_t pos = 2;
    int headings = 0;
    while (pos < InfoText.size()) {
        size_t end = InfoText.find('\r', pos);
        std::string line =
            InfoText.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        if (line.rfind("Build ", 0) == 0) {
            ++headings;
            // pos starts at 2 and only grows, so pos - 2 can't wrap below zero.
            EXPECT_EQ(InfoText.substr(pos - 2, 2), "\r\r") << line;
        } else {
            EXPECT_EQ(line.rfind("> ", 0), 0u) << line;
        }
        if (end == std::string::npos) break;
        pos = end + 1;
        // Steps over the empty line before a heading. In "\r\rBuild 1\r> a\r\rBuild 0" the line ">
        // a" ends at 13, pos becomes 14, which is a return, and so moves to 15, where "Build 0"
        // starts.
        if (pos < InfoText.size() && InfoText[pos] == '\r') ++pos;
    }
    EXPECT_GE(headings, 1);
}

TEST_F(VersionInfoTest, ViewerModeShowsTwoLines) {
    ViewerMode = -1;
    BuildVersionTexts();
    EXPECT_EQ(InfoText, VersionText + "\r> Completed Viewer only version.");
}

TEST_F(VersionInfoTest, ProductNameHasNoSecondText) {
    // Both strings start filled, so a result that was not written would show.
    std::string name = "x", second = "y";
    EXPECT_EQ(GetProductNameAndVersion(name, second), 0);
    EXPECT_EQ(name, "Darvello 10");
    EXPECT_EQ(second, "");
}

TEST_F(VersionInfoTest, ModuleVersionText) {
    const std::string nl = "\n\r";
    EXPECT_EQ(BuildModuleVersionText(20, false, {}, nl),
              "Datafile.dll version: 2.0" + nl + nl + "LinX 3D Graphics Driver" + nl +
                  "Drawing Window Not Loaded" + nl +
                  "3D Driver Info is not available at this time");
    // The number counts tenths: 20 reads 2.0, 105 reads 10.5, and 5 reads .5 with no zero before
    // the point.
    EXPECT_EQ(BuildModuleVersionText(5, false, {}, nl).substr(0, 24), "Datafile.dll version: .5");
    EXPECT_EQ(BuildModuleVersionText(105, false, {}, nl).substr(0, 26),
              "Datafile.dll version: 10.5");

    Driver3DInfo driver;
    driver.renderEngine = 7;
    driver.manufacturer = "Mesa";
    driver.chipset = "llvmpipe";
    driver.driverVersion = "4.5";
    driver.hardwareAcceleration = false;
    EXPECT_EQ(BuildModuleVersionText(20, true, driver, nl),
              "Datafile.dll version: 2.0" + nl + nl + "LinX 3D Graphics Driver" + nl +
                  "Manufacturer: Mesa" + nl + "Chipset: llvmpipe" + nl + "Driver Version: 4.5" +
                  nl + "Hardware Acceleration Enabled: False");

    // Fields left unset get no line. Engine 0 is named OpenGL, while engine 7 above adds no engine
    // line.
    Driver3DInfo partial;
    partial.renderEngine = 0;
    partial.chipset = "X";
    EXPECT_EQ(BuildModuleVersionText(20, true, partial, nl),
              "Datafile.dll version: 2.0" + nl + nl + "LinX 3D Graphics Driver" + nl +
                  "Render Engine: OpenGL" + nl + "Chipset: X");
}

}  // namespace
