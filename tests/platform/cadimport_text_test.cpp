// The texts and layer names of DXF files as CAD programs write them: bytes of an older file in
// its code page, "\U+XXXX" and "\M+nXXXX" escapes, the control codes of single-line texts and
// the line breaks of both kinds of text.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "platform/cadimport/cadimport.h"
#include "platform/cadimport/dxftext.h"
#include "testing/memory_left.h"
#include "testing/temp_folder.h"

namespace cadtexttest {

std::string Header(const std::string& codePage) {
    std::string text = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n";
    if (!codePage.empty()) text += "  9\n$DWGCODEPAGE\n  3\n" + codePage + "\n";
    return text + "  0\nENDSEC\n";
}

class CadTextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetCadImportLibrary();
        ASSERT_TRUE(folder_.Make("cadtext"));
    }
    void TearDown() override { ResetCadImportLibrary(); }

    // The entities of a file of that code page and body; the layer table too.
    std::vector<CadEntity> Read(const std::string& codePage, const std::string& tables,
                                const std::string& entities,
                                std::vector<CadLayerInfo>* layers = nullptr) {
        const std::string path = (folder_.Path() / "texts.dxf").string();
        std::ofstream(path, std::ios::binary)
            << Header(codePage) << tables << "  0\nSECTION\n  2\nENTITIES\n"
            << entities << "  0\nENDSEC\n  0\nEOF\n";
        std::vector<CadEntity> out;
        const int32_t h = DXFCreate(path);
        EXPECT_NE(h, 0) << CadLastError();
        DXFEnum(h, -1, [&](const CadEntity& e) {
            out.push_back(e);
            return true;
        });
        if (layers && CadDrawingOf(h)) *layers = CadDrawingOf(h)->Layers;
        DXFClose(h);
        return out;
    }

    TempFolder folder_;
};

std::string TextGroups(const std::string& text, const std::string& layer = "0") {
    return "  0\nTEXT\n  8\n" + layer + "\n 10\n0\n 20\n0\n 30\n0\n 40\n5\n  1\n" + text + "\n";
}

std::string MTextGroups(const std::string& text) {
    return "  0\nMTEXT\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n 40\n5\n 41\n100\n  1\n" + text + "\n";
}

TEST_F(CadTextTest, SingleLineTextsDecodeTheirCodesEscapesAndCodePage) {
    const struct Case {
        const char* codePage;
        std::string raw;
        std::string text;
    } cases[] = {
        {"", "%%uKITCHEN", "KITCHEN"},
        {"", "%%UKITCHEN%%u", "KITCHEN"},
        {"", "%%oOVER%%o LINE", "OVER LINE"},
        {"", "45%%d", "45\u00B0"},
        {"", "45%%D TURN", "45\u00B0 TURN"},
        {"", "%%p0.5", "\u00B10.5"},
        {"", "%%c50 PIPE", "\u230050 PIPE"},
        {"", "100%%%", "100%"},
        {"", "%%176", "\u00B0"},
        {"", "50% AND %%", "50% AND %%"},  // a lone sign and a code without its letter stay
        {"", "DOWN\\U+2193", "DOWN\u2193"},
        {"", "\\U+039B\\u+03b1", "\u039B\u03B1"},
        {"", "\\U+12", "\\U+12"},  // too short to be an escape
        {"", "C:\\PLANS", "C:\\PLANS"},
        {"", "UPPER^JLOWER", "UPPER\nLOWER"},
        {"ANSI_1252", "Caf\xE9 \x80", "Caf\u00E9 \u20AC"},
        {"", "Caf\xE9", "Caf\u00E9"},  // no code page named: Windows-1252
        {"ANSI_1253", "\xC1\xE8\xDE\xED\xE1", "\u0391\u03B8\u03AE\u03BD\u03B1"},
        {"ANSI_1251", "\xD1\xF6\xE5\xED\xE0", "\u0421\u0446\u0435\u043D\u0430"},
        {"ANSI_1253", "\u0391\u03B8\u03AE\u03BD\u03B1", "\u0391\u03B8\u03AE\u03BD\u03B1"},
        {"ANSI_932", "\\M+18341", "\u30A2"},  // katakana A in Shift-JIS
        // A byte the page leaves undefined stays a character that draws no letter, as Windows
        // reads it (a control of its number, or a private-use one above those), and the rest
        // reads in the page.
        {"ANSI_1253", "Greek \xE1\xE2\xE3 undefined \xAA",
         "Greek \u03B1\u03B2\u03B3 undefined \uF8F9"},
        {"ANSI_1253", "\xE1\x81\xE2\xD2\xFF", "\u03B1\u0081\u03B2\uF8FA\uF8FB"},
        {"ANSI_1251", "\xD1\x98\xE5", "\u0421\u0098\u0435"},
        {"ANSI_1255", "\xE0\xCA\xD9\xFF", "\u05D0\u05BA\uF88D\uF896"},
        {"ANSI_1257", "\xA1\xE0\xA5", "\uF8FC\u0105\uF8FD"},
        {"ANSI_874", "\xA1\xDB\xFC", "\u0E01\uF8C1\uF8C5"},
        {"ANSI_932", "\x83\x41\xFF\x83\x41", "\u30A2\uFFFD\u30A2"},  // 0xFF starts no character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        const std::vector<CadEntity> all = Read(c.codePage, "", TextGroups(c.raw));
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all[0].Text, c.text);
    }
}

TEST_F(CadTextTest, MultiLineTextsBreakTheirLinesAndDropTheirFormatting) {
    const struct Case {
        std::string raw;
        std::string text;
    } cases[] = {
        {"Fly\\PFloor", "Fly\nFloor"},
        {"{\\fArial|b1;Fly}\\PFloor", "Fly\nFloor"},
        {"\\H2.5;Stage\\~Left", "Stage Left"},
        {"Pit \\U+00D8 12m", "Pit \u00D8 12m"},
        {"Rake 5%%d", "Rake 5\u00B0"},
        {"Back\\\\slash", "Back\\slash"},
        {"Line2 %%d \\U+00B0^JLine3", "Line2 \u00B0 \u00B0\nLine3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        const std::vector<CadEntity> all = Read("", "", MTextGroups(c.raw));
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all[0].Text, c.text);
    }
}

// An MTEXT turned by its group 50 alone, as ezdxf writes it (degrees, no direction, no comment
// naming a dxflib release), is turned 45 degrees at every read, whatever memory the read is
// given: dxflib read the turn by a release number it leaves unset, as 45 radians (58.3 degrees)
// or 45 degrees by what the memory held. A file that dxflib 2.0 wrote, whose comment names it,
// still has its turn read in radians, as that release wrote it.
TEST_F(CadTextTest, MultiLineTextsTurnedByTheirAngleAloneTurnAsTheFileSaysAtEveryRead) {
    const std::string turned =
        "  0\nMTEXT\n  5\n2F\n330\n1F\n100\nAcDbEntity\n  8\n0\n100\nAcDbMText\n 10\n10.0\n"
        " 20\n20.0\n 30\n0.0\n 40\n2.5\n 41\n0.0\n 71\n1\n 72\n5\n  1\nTurned\n 73\n1\n"
        " 44\n1.0\n 50\n";
    const struct Case {
        const char* what;
        std::string comment;  // at the head of the file
        const char* turn;
        float angle;
    } cases[] = {
        {"as ezdxf writes it", "", "45.0", 45},
        {"as dxflib 2.0 wrote it", "999\ndxflib 2.0.0.0\n", "0.7853981633974483", 45},
        {"as dxflib 3 writes it", "999\ndxflib 3.26.4.0\n", "45.0", 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = (folder_.Path() / "turned.dxf").string();
        std::ofstream(path, std::ios::binary)
            << c.comment << Header("") << "  0\nSECTION\n  2\nENTITIES\n"
            << turned << c.turn << "\n  0\nENDSEC\n  0\nEOF\n";
        for (const unsigned char byte : {0x00, 0x01, 0x02, 0x10, 0x7F, 0x80, 0xFF}) {
            SCOPED_TRACE(static_cast<int>(byte));
            LeaveMemoryHolding(byte);
            const int32_t h = DXFCreate(path);
            ASSERT_NE(h, 0) << CadLastError();
            std::vector<CadEntity> all;
            DXFEnum(h, -1, [&](const CadEntity& e) {
                all.push_back(e);
                return true;
            });
            DXFClose(h);
            ASSERT_EQ(all.size(), 1u);
            EXPECT_EQ(all[0].Kind, kCadKindMText);
            EXPECT_EQ(all[0].Text, "Turned");
            EXPECT_NEAR(all[0].Angle, c.angle, 1e-4);
        }
    }
}

// A Greek layer written with escapes in the layer table and on its entity: one layer, its name
// in Greek letters, and the entity on it; the same name in the code page's bytes too.
TEST_F(CadTextTest, LayerNamesDecodeTheSameInTheTableAndOnTheEntities) {
    for (const auto& [codePage, written] :
         {std::pair<std::string, std::string>{"", "\\U+03A3\\U+039A\\U+0397\\U+039D\\U+0397"},
          {"ANSI_1253", "\xD3\xCA\xC7\xCD\xC7"}}) {
        SCOPED_TRACE(codePage);
        const std::string tables =
            "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n 70\n1\n"
            "  0\nLAYER\n  2\n" +
            written +
            "\n 70\n0\n 62\n1\n  6\nCONTINUOUS\n"
            "  0\nENDTAB\n  0\nENDSEC\n";
        std::vector<CadLayerInfo> layers;
        const std::vector<CadEntity> all =
            Read(codePage, tables, TextGroups("X", written), &layers);
        ASSERT_EQ(layers.size(), 1u);
        EXPECT_EQ(layers[0].Name, "\u03A3\u039A\u0397\u039D\u0397");  // stage, in Greek
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all[0].LayerName, layers[0].Name);
        EXPECT_EQ(all[0].Color, 0x0000FFu) << "the entity takes its layer's red";
    }
}

// A TEXT is aligned on its alignment point (groups 11, 21) only by a justification (groups 72,
// 73), and a plain left-aligned one is written without that point: the text is handed over
// aligned on the point when it is justified and the file gives the point, else placed by its
// first point, and no point of it is left without a number.
TEST_F(CadTextTest, TextsAreAlignedOnTheirAlignmentPointOnlyWhenJustified) {
    const std::string alignment = " 11\n7\n 21\n8\n";
    const struct Case {
        const char* what;
        std::string groups;  // after the first point (1, 2) and the height
        bool aligned;
    } cases[] = {
        {"plain, without an alignment point", "", false},
        {"plain, with an alignment point", alignment, false},
        {"centred (72 = 1)", alignment + " 72\n1\n", true},
        {"right-aligned at the top (72 = 2, 73 = 3)", alignment + " 72\n2\n 73\n3\n", true},
        {"top left (73 = 3 alone)", alignment + " 73\n3\n", true},
        {"right-aligned without its alignment point", " 72\n2\n", false},
        {"centred, its alignment point without y", " 11\n7\n 72\n1\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<CadEntity> all =
            Read("", "", "  0\nTEXT\n  8\n0\n 10\n1\n 20\n2\n 30\n0\n 40\n5\n  1\nX\n" + c.groups);
        ASSERT_EQ(all.size(), 1u);
        const CadEntity& text = all[0];
        EXPECT_EQ((text.Flags & 7) != 0, c.aligned);
        for (const CadPoint& p : {text.Point1, text.Point2})
            EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z));
        EXPECT_EQ(text.Point1, (CadPoint{1, 2, 0}));
        if (c.aligned) {
            EXPECT_EQ(text.Point2, (CadPoint{7, 8, 0}));
        }
    }
}

// What the import's message says of the texts: a code page the program cannot read (its texts
// read as Windows-1252) and the bytes that were no character of the page, counted; nothing of a
// page it reads whose bytes are all characters of it.
TEST(DxfTextDecoder, UnknownCodePagesAndUndefinedBytesAreNoted) {
    const DxfTextDecoder greek("ANSI_1253");
    EXPECT_TRUE(greek.KnowsCodePage());
    EXPECT_EQ(greek.Text("\xE1\xE2\xE3"), "\u03B1\u03B2\u03B3");
    EXPECT_EQ(greek.Name("\xC1"), "\u0391");
    EXPECT_EQ(greek.Notes(), "");
    EXPECT_EQ(greek.Text("\xE1\xAA"), "\u03B1\uF8F9");
    EXPECT_EQ(greek.Name("\xD2"), "\uF8FA");
    EXPECT_EQ(greek.Notes(),
              "2 bytes of the drawing's texts are no character of its code page ANSI_1253: each "
              "was kept as a character that draws no letter. Check the texts after the import.");

    // Windows reads Windows-1255's 0xCA as a Hebrew point: a character of the page.
    const DxfTextDecoder hebrew("ANSI_1255");
    EXPECT_EQ(hebrew.Text("\xE0\xCA"), "\u05D0\u05BA");
    EXPECT_EQ(hebrew.Notes(), "");

    const DxfTextDecoder western;
    EXPECT_EQ(western.Text("Caf\xE9 \x81"), "Caf\u00E9 \u0081");
    EXPECT_EQ(western.Notes(),
              "1 byte of the drawing's texts is no character of its code page Windows-1252: each "
              "was kept as a character that draws no letter. Check the texts after the import.");

    const DxfTextDecoder unknown("ANSI_99999");
    EXPECT_FALSE(unknown.KnowsCodePage());
    EXPECT_EQ(unknown.Text("Caf\xE9"), "Caf\u00E9");
    EXPECT_EQ(unknown.Notes(),
              "The drawing names the code page \"ANSI_99999\", which this program cannot read: "
              "its texts were read as Windows-1252 (Western European), so letters beyond A to Z "
              "may be wrong. Check the texts, or save the drawing in a newer DXF version (2007 or "
              "later) and import it again.");
}

TEST(DxfTextDecoder, UnknownCodePagesReadAsWindows1252) {
    const DxfTextDecoder unknown("ANSI_99999");
    EXPECT_EQ(unknown.CodePage(), "CP1252");
    EXPECT_EQ(unknown.Text("Caf\xE9"), "Caf\u00E9");
    EXPECT_EQ(DxfTextDecoder("dos850").CodePage(), "CP850");
    EXPECT_EQ(DxfTextDecoder("dos850").Name("\x82t\x82"), "\u00E9t\u00E9");
}

}  // namespace cadtexttest
