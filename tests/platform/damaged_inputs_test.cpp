// Seeded damage of the settings file and of picture headers: no reader
// blocks, runs on, or grows beyond its bounds; a picture header with values
// no picture has is refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/ini/privateprofile.h"
#include "platform/surface/recordingsurface.h"
#include "testing/damage_cases.h"

namespace {

namespace fs = std::filesystem;
using damagetest::CaseBounds;
using damagetest::DamageCase;
using damagetest::PlaceCase;
using damagetest::SeededDamage;
using damagetest::Tally;

// Feeds hand-built and damaged files to the settings calls and to ReadPictureSize and checks what
// comes back. Each test writes its files in a folder named by process id, made in SetUp and
// removed in TearDown. The two seeded tests first time one read of the undamaged input and build a
// CaseBounds from that time. They then place each damaged copy at the same path and read it
// through bounds.Run, which hands back the reader's result. The remaining test lists header values
// with the answer expected for each.
class DamagedInputsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() / ("darvello-damaged-inputs-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override {
        // The error_code overload puts a failed removal in ec instead of throwing, so a folder
        // left behind does not fail the test.
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    std::string File(const std::string& name) const { return (folder_ / name).string(); }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        // A file that cannot be opened gives an empty string, since the iterator of a failed
        // stream is already at its end.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    fs::path folder_;
};

// Every section, key and value of a settings file, as start-up reads them.
size_t ReadEverySetting(const std::string& path) {
    size_t chars = 0;
    // A null section asks for the section names, and a null key below for the key names, each name
    // ended by a NUL. With the names A and B the walk takes A at 0, B at 2 and stops at 4, the
    // size of the list. The step to end + 1 relies on that closing NUL.
    const std::string sections = GetPrivateProfileString(nullptr, nullptr, "", 1 << 20, path);
    for (size_t s = 0; s < sections.size();) {
        const size_t end = sections.find('\0', s);
        const std::string section = sections.substr(s, end - s);
        if (section.empty()) break;
        const std::string keys = GetPrivateProfileString(section, nullptr, "", 1 << 20, path);
        for (size_t k = 0; k < keys.size();) {
            const size_t keyEnd = keys.find('\0', k);
            const std::string key = keys.substr(k, keyEnd - k);
            if (key.empty()) break;
            chars += GetPrivateProfileString(section, key, "", 4096, path).size();
            k = keyEnd + 1;
        }
        s = end + 1;
    }
    return chars;
}

TEST_F(DamagedInputsTest, SeededDamageOfTheSettingsFileReadsInBoundsAndNeverBlocks) {
    const std::string path = File("Darvello10.ini");
    // 360 keys, with values from "value 101" to "value 1230"; read back whole they come to 3330
    // characters.
    for (int s = 1; s <= 12; ++s)
        for (int k = 1; k <= 30; ++k)
            ASSERT_NE(
                WritePrivateProfileString("Section " + std::to_string(s), "Key" + std::to_string(k),
                                          "value " + std::to_string(s * 100 + k), path),
                0);
    const std::string good = Read(path);
    const auto start = std::chrono::steady_clock::now();
    // The timed read has to find settings, or the baseline would be the time of reading nothing.
    ASSERT_GT(ReadEverySetting(path), 0U);
    const std::chrono::duration<double> whole = std::chrono::steady_clock::now() - start;

    // A settings file is text a person may edit: every damaged copy reads
    // as what it holds; no value is longer than the file.
    Tally tally{"settings"};
    tally.reportsDamage = false;
    CaseBounds bounds(whole);
    for (const DamageCase& c : SeededDamage(good, 41, 20, 20, 0)) {
        SCOPED_TRACE(c.name);
        PlaceCase(c, path);
        const size_t chars = bounds.Run(tally, c, [&] { return ReadEverySetting(path); });
        EXPECT_LE(chars, c.bytes.size());
        // Every kind but Bytes has to read as no file at all: no value characters, and the
        // caller's default for a key the undamaged file does hold.
        if (c.kind != DamageCase::Kind::Bytes) {
            ++tally.refused;
            EXPECT_EQ(chars, 0U);
            EXPECT_EQ(GetPrivateProfileString("Section 1", "Key1", "default", 64, path), "default");
        }
    }
}

// A BMP header with the given width and height (a 40-byte info header).
std::string BmpHeader(int32_t width, int32_t height) {
    // 14 bytes of file header and 40 of info header, with no pixels after them; the fields not set
    // below stay zero.
    std::string b(54, '\0');
    b[0] = 'B';
    b[1] = 'M';
    // Stores the lowest byte first, as BMP does. A height of -20 becomes 0xFFFFFFEC and is stored
    // as EC FF FF FF.
    const auto put32 = [&b](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    put32(22, static_cast<uint32_t>(height));
    return b;
}

std::string PngHeader(uint32_t width, uint32_t height) {
    // The lengths are given because a plain literal would end at its first NUL. The chunk length
    // 13 covers width, height and the five zero bytes added at the end; the text stops there,
    // without the chunk's checksum.
    std::string p = std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\0\0\x0d", 4) + "IHDR";
    // PNG numbers go highest byte first: 640 is stored as 00 00 02 80.
    for (uint32_t v : {width, height})
        for (int i = 3; i >= 0; --i) p += static_cast<char>((v >> (8 * i)) & 0xFF);
    return p + std::string(5, '\0');
}

TEST_F(DamagedInputsTest, PictureHeadersOutsideTheFormatsRangeAreRefused) {
    // Width and height count only where read is true. The lowest 32-bit height is refused because
    // its positive counterpart, 2^31, does not fit an int32_t, while the highest is accepted. The
    // cut BMP keeps bytes 0 to 19, so it ends halfway through the width at 18.
    struct Case {
        const char* name;
        std::string bytes;
        bool read;
        int32_t width, height;
    } cases[] = {
        {"bottom-up BMP", BmpHeader(32, 20), true, 32, 20},
        {"top-down BMP", BmpHeader(32, -20), true, 32, 20},
        {"BMP height the lowest integer", BmpHeader(32, INT32_MIN), false, 0, 0},
        {"BMP height the highest integer", BmpHeader(1, INT32_MAX), true, 1, INT32_MAX},
        {"BMP width 0", BmpHeader(0, 20), false, 0, 0},
        {"BMP width negative", BmpHeader(-32, 20), false, 0, 0},
        {"BMP height 0", BmpHeader(32, 0), false, 0, 0},
        {"PNG", PngHeader(640, 480), true, 640, 480},
        {"PNG width above 2^31 - 1", PngHeader(0x80000000u, 480), false, 0, 0},
        {"PNG height 0", PngHeader(640, 0), false, 0, 0},
        {"BMP cut before its size", BmpHeader(32, 20).substr(0, 20), false, 0, 0},
    };
    const std::string path = File("picture.bmp");
    for (const Case& c : cases) {
        // The unnamed stream closes at the end of this statement, so the bytes are on file before
        // the read. PNG cases go under the same .bmp name, so the content has to decide the
        // format.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        // No case expects -1, so a read that reports success without setting both sizes fails
        // below.
        int32_t width = -1, height = -1;
        EXPECT_EQ(ReadPictureSize(path, width, height), c.read) << c.name;
        if (c.read) {
            EXPECT_EQ(width, c.width) << c.name;
            EXPECT_EQ(height, c.height) << c.name;
        }
    }
}

TEST_F(DamagedInputsTest, SeededDamageOfPicturesIsRefusedOrReadInRange) {
    const std::string bmp = Read(std::string(DARVELLO_STARTER_DIR) + "/Library/pictures/BEAM.bmp");
    // Stops here if the picture is missing or has nothing beyond its headers.
    ASSERT_GT(bmp.size(), 54U);
    const std::string path = File("damaged.bmp");
    const auto start = std::chrono::steady_clock::now();
    int32_t width = 0, height = 0;
    ASSERT_TRUE(ReadPictureSize(std::string(DARVELLO_STARTER_DIR) + "/Library/pictures/BEAM.bmp",
                                width, height));
    const std::chrono::duration<double> whole = std::chrono::steady_clock::now() - start;
    // A BMP header carries no check: a changed size reads as the size it now
    // gives, refused only outside the format's range.
    Tally tally{"pictures"};
    tally.reportsDamage = false;
    CaseBounds bounds(whole);
    // The PNG is a 29-byte header followed by 64 filler bytes, so damage has room to fall behind
    // the header too.
    for (const std::string& good : {bmp, PngHeader(640, 480) + std::string(64, '\x11')}) {
        for (const DamageCase& c : SeededDamage(good, 42, 12, 30, 0)) {
            SCOPED_TRACE(c.name);
            PlaceCase(c, path);
            int32_t w = 0, h = 0;
            const bool read = bounds.Run(tally, c, [&] { return ReadPictureSize(path, w, h); });
            if (!read) {
                ++tally.refused;
                continue;
            }
            // A size read is a size a picture can have.
            EXPECT_GT(w, 0);
            EXPECT_GT(h, 0);
            ++tally.readWhole;
        }
    }
    // At least one copy must be refused, or the damage never reached anything the reader checks.
    EXPECT_GT(tally.refused, 0);
}

}  // namespace
