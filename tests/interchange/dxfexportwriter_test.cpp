// The groups of the DXF export as the file holds them: the group code right-aligned in three
// places, integers in decimal, handles in upper-case hexadecimal, reals to a float's precision.
#include "interchange/dxfexportwriter.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Runs a table of single-group writes, each on its own DxfGroupWriter, and compares the whole of
// Text() byte for byte, so the padding of the code and both CR LF ends count. Afterwards one
// writer takes two groups in a row, and DxfNumberText is checked by itself.
TEST(DxfGroupWriterTest, EveryKindOfGroupIsWrittenAsTheFileHoldsIt) {
    struct Case {
        const char* what;
        // A lambda converts to this plain function pointer only while it captures nothing, so a
        // case can use just the writer it is handed. That writer is const, so the dxf calls must
        // stay const members.
        void (*write)(const DxfGroupWriter&);
        const char* text;
    };
    // Padding counts the sign: -1 becomes " -1", while -100 and 1071 already fill three places and
    // get none. A null string still gives its value line, empty. 1e300 is finite as a double but
    // beyond a float's range, so 0 is expected, as for NaN and infinity.
    const Case cases[] = {
        {"code 0", [](const DxfGroupWriter& w) { w.dxfString(0, "LINE"); }, "  0\r\nLINE\r\n"},
        {"code 8", [](const DxfGroupWriter& w) { w.dxfString(8, std::string("A")); },
         "  8\r\nA\r\n"},
        {"code 10", [](const DxfGroupWriter& w) { w.dxfReal(10, 1.5); }, " 10\r\n1.5\r\n"},
        {"code 100", [](const DxfGroupWriter& w) { w.dxfString(100, nullptr); }, "100\r\n\r\n"},
        {"code 1071", [](const DxfGroupWriter& w) { w.dxfInt(1071, 7); }, "1071\r\n7\r\n"},
        {"code -1", [](const DxfGroupWriter& w) { w.dxfInt(-1, 0); }, " -1\r\n0\r\n"},
        {"code -100", [](const DxfGroupWriter& w) { w.dxfInt(-100, 0); }, "-100\r\n0\r\n"},
        {"negative int", [](const DxfGroupWriter& w) { w.dxfInt(70, -42); }, " 70\r\n-42\r\n"},
        {"smallest int", [](const DxfGroupWriter& w) { w.dxfInt(90, INT_MIN); },
         " 90\r\n-2147483648\r\n"},
        {"hex", [](const DxfGroupWriter& w) { w.dxfHex(5, 0x1A2F); }, "  5\r\n1A2F\r\n"},
        {"hex 0", [](const DxfGroupWriter& w) { w.dxfHex(5, 0); }, "  5\r\n0\r\n"},
        {"hex of -1", [](const DxfGroupWriter& w) { w.dxfHex(5, -1); }, "  5\r\nFFFFFFFF\r\n"},
        {"a tenth", [](const DxfGroupWriter& w) { w.dxfReal(40, 0.1); }, " 40\r\n0.1\r\n"},
        {"float precision", [](const DxfGroupWriter& w) { w.dxfReal(20, 1.0 / 3.0); },
         " 20\r\n0.33333334\r\n"},
        {"no exponent", [](const DxfGroupWriter& w) { w.dxfReal(20, 1.5e-7); },
         " 20\r\n0.00000015\r\n"},
        {"large", [](const DxfGroupWriter& w) { w.dxfReal(11, -123456.75); },
         " 11\r\n-123456.75\r\n"},
        {"zero", [](const DxfGroupWriter& w) { w.dxfReal(50, -0.0); }, " 50\r\n0\r\n"},
        {"not a number", [](const DxfGroupWriter& w) { w.dxfReal(50, std::nan("")); },
         " 50\r\n0\r\n"},
        {"infinite",
         [](const DxfGroupWriter& w) { w.dxfReal(50, std::numeric_limits<double>::infinity()); },
         " 50\r\n0\r\n"},
        {"beyond a float", [](const DxfGroupWriter& w) { w.dxfReal(50, 1e300); }, " 50\r\n0\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh writer for each case, since Text() holds every group written so far.
        DxfGroupWriter writer;
        c.write(writer);
        EXPECT_EQ(writer.Text(), c.text);
    }
    // The writer appends: two groups follow each other.
    DxfGroupWriter writer;
    writer.dxfString(0, "SECTION");
    // A whole real is expected without a decimal point: 2, not 2.0.
    writer.dxfReal(10, 2);
    EXPECT_EQ(writer.Text(), "  0\r\nSECTION\r\n 10\r\n2\r\n");
    EXPECT_EQ(DxfNumberText(2.25), "2.25");
}

}  // namespace
