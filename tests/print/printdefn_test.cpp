// What the print-plot dialog shows and leaves, and the paper-size names it shows.
#include "print/printdefn.h"

#include <gtest/gtest.h>

#include "model/programvalues.h"
#include "model/sheets_pages.h"
#include "print/papersizes.h"
#include "print/printcontext.h"
#include "shell/programstate.h"

namespace {

class PrintDefnTest : public ::testing::Test {
  protected:
    // The page sizes and print settings are shared by the whole program, and a test below
    // overwrites the custom row, so every test starts afresh. The reset comes first so that it
    // cannot undo the page sizes.
    void SetUp() override {
        ResetProgramState();
        InitPageSizes();
    }
    std::string NL() const { return NewLineText; }
};

// The index is the paper id: 0 has an empty name and 118 is the last one listed.
TEST(PaperSizeNames, KeepTheirListedTexts) {
    const auto& names = PaperSizeNames();
    EXPECT_EQ(names[0], "");
    EXPECT_EQ(names[1], "Letter 8.5 x 11 in");
    EXPECT_EQ(names[9], "A4 210 x 297 mm");
    EXPECT_EQ(names[48], "RESERVED--DO NOT USE");
    EXPECT_EQ(names[49], "RESERVED--DO NOT USE");
    EXPECT_EQ(names[50], "Letter Extra 9 \\275 x 12 in");
    // The name holds a backslash and the digits 275 as four separate characters: 15 before them
    // and 8 after make 27. A single character there would give 24.
    EXPECT_EQ(names[50].size(), 27u);
    EXPECT_EQ(names[77], "A4 Rotated 297 x 210 mm");
    EXPECT_EQ(names[118], "PRC Envelope #10 Rotated 458 x 324 mm");
    // -1 and 119 lie just outside the list on either side. Id 0 is inside it and gives an empty
    // text, not this message.
    for (int id : {-1, 119, 32000}) EXPECT_EQ(PaperSizeName(id), "Invalid size selected") << id;
}

TEST_F(PrintDefnTest, DocumentSizeInInchesHeightFirstAndInMillimetresWidthFirst) {
    // The row is looked up by its measurements, so the test does not depend on the table's order;
    // -1 means not found and must not reach the table as an index.
    int16_t letter = -1;
    for (int16_t row = 0; row <= PageSizes.UBound(); ++row)
        if (PageSizes(row).Width == 11 && PageSizes(row).Height == 8.5f) letter = row;
    ASSERT_GE(letter, 0);
    EXPECT_EQ(PrintDefnDocumentSize(letter, 1), "Document size: 8.5 in. Height x 11 in. Width");
    // 11 x 25.4 = 279.4 and 8.5 x 25.4 = 215.9. The two spaces before the height belong to the
    // expected text.
    EXPECT_EQ(PrintDefnDocumentSize(letter, 2), "Document size: 279.4 mm Wide x  215.9 mm Height");
    PageSizes(kCustomPageSize).Width = 11.693f;
    PageSizes(kCustomPageSize).Height = 16.5f;
    // 11.693 has no exact float value, so this also checks that the size is shown without stray
    // digits.
    EXPECT_EQ(PrintDefnDocumentSize(kCustomPageSize, 1),
              "Document size: 16.5 in. Height x 11.693 in. Width");
}

TEST_F(PrintDefnTest, SetUpNotesNameThePaperOnlyForOneSheet) {
    const std::string first = "Select appropriate paper Orientation in Printer Setup" + NL();
    // With true the notes name no paper; with false they name the given row's paper and add the
    // plotter note after a blank line.
    EXPECT_EQ(PrintDefnSetupNotes(true, 0), first + "Select paper size in Printer Setup");
    EXPECT_EQ(PrintDefnSetupNotes(false, 0),
              first + "Select " + PageSizes(0).Name + " size paper in Printer Setup" + NL() + NL() +
                  "Note: Not all Plotter drivers allow selection of Orientation and paper size!");
}

// A device name needs at least three characters to count as remembered: "HP" does not, "HP1" does.
// Orientation 1 reads Portrait, while both 2 and 0 read Landscape. An unlisted paper such as 119
// changes only the text and still allows quick print.
TEST_F(PrintDefnTest, RememberedPrinter) {
    struct Case {
        std::string device;
        int16_t orientation, paper;
        std::string orientationText, paperText;
        bool quickPrint;
    };
    const Case cases[] = {
        {"", 1, 9, "", "", false},
        {"HP", 2, 9, "", "", false},
        {"HP1", 1, 9, "Portrait", "A4 210 x 297 mm", true},
        {"Plotter", 2, 118, "Landscape", "PRC Envelope #10 Rotated 458 x 324 mm", true},
        {"Plotter", 0, 119, "Landscape", "Invalid size selected", true},
        {"Plotter", 1, 0, "Portrait", "", true},
    };
    for (const Case& c : cases) {
        const PrintDefnPrinter printer =
            PrintDefnRememberedPrinter(c.device, c.orientation, c.paper);
        EXPECT_EQ(printer.quickPrint, c.quickPrint) << c.device;
        if (!c.quickPrint) {
            EXPECT_EQ(printer.text, "Printer not selected");
            continue;
        }
        EXPECT_EQ(printer.text, "Printer: " + c.device + NL() + "Orientation: " +
                                    c.orientationText + NL() + "Paper Size: " + c.paperText);
    }
}

// Tiled gives mode 1 and one sheet mode 2; quick print turns these into -11 and -12. Colour is
// stored as -1 for true and 0 for false.
TEST_F(PrintDefnTest, ButtonsLeaveTheModeAndColour) {
    struct Case {
        PrintDefnButton button;
        bool tiled, colour;
        int16_t mode, inColour;
    };
    const Case cases[] = {
        {PrintDefnButton::Print, true, false, 1, 0},
        {PrintDefnButton::Print, false, true, 2, -1},
        {PrintDefnButton::QuickPrint, true, true, -11, -1},
        {PrintDefnButton::QuickPrint, false, false, -12, 0},
    };
    for (const Case& c : cases) {
        PrintDefnClose(c.button, c.tiled, c.colour);
        EXPECT_EQ(PrintMode, c.mode);
        EXPECT_EQ(PrintInColor, c.inColour);
    }
    // Cancel after a monochrome printout keeps the colour switch
    PrintDefnClose(PrintDefnButton::Cancel, true, true);
    EXPECT_EQ(PrintMode, 0);
    // The last row above left 0 here, and Cancel was passed true, so a Cancel that stored its
    // argument would show -1. The order of the rows matters for this check.
    EXPECT_EQ(PrintInColor, 0);
}

}  // namespace
