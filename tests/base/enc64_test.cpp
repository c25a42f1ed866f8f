/*
 * Checks Base64 encoding and decoding in memory, the same work from and to files, and the
 * splitting of encoded text into lines. Encoder and decoder are tested against fixed texts and
 * against each other, and the file tests then use them to prepare or verify contents. Reading
 * failures arrive as a raised VbError, whereas the writing function returns a code, with -1 for
 * success. The file tests share a fixture that gives each one a fresh folder, so a listing of it
 * shows stray files.
 */
#include "base/enc64.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "base/vberror.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> Bytes(const std::string& s) {
    return std::vector<uint8_t>(s.begin(), s.end());
}

// The values run 3, 10, 17 and so on modulo 256. As 7 is odd, 256 consecutive elements contain
// every byte value once.
std::vector<uint8_t> Sequence(size_t n) {
    std::vector<uint8_t> bytes(n);
    for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    return bytes;
}

// Runs MyDecode and returns the error it raises (number 0 when none).
VbError DecodeError(const std::string& text) {
    try {
        MyDecode(text);
    } catch (const VbError& e) {
        return e;
    }
    // Only VbError is caught above; another exception type passes through and fails the calling
    // test.
    return VbError(0, "");
}

class Base64FileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("darvello_enc64_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }
    void Write(const std::string& name, const std::string& content) const {
        std::ofstream(dir_ / name, std::ios::binary) << content;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Sorted because directory iteration has no defined order and the tests compare whole lists.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

}  // namespace

// Each pair is checked in both directions. For 0xFB 0xFF the bits fall into 62, 63 and 60, the
// last filled up with two zero bits, which gives "+/8" and one "=".
TEST(EncodeBase64Test, StandardVectorsAndPadding) {
    const struct {
        std::vector<uint8_t> bytes;
        std::string text;
    } cases[] = {
        {{}, ""},
        {Bytes("f"), "Zg=="},
        {Bytes("fo"), "Zm8="},
        {Bytes("foo"), "Zm9v"},
        {Bytes("foob"), "Zm9vYg=="},
        {Bytes("fooba"), "Zm9vYmE="},
        {Bytes("foobar"), "Zm9vYmFy"},
        {{0xFB, 0xFF}, "+/8="},
        {{0x00, 0x00, 0x00}, "AAAA"},
        {{0xFF, 0xFF, 0xFF}, "////"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeBase64(c.bytes), c.text) << c.text;
        EXPECT_EQ(MyDecode(c.text), c.bytes) << c.text;
    }
}

TEST(EncodeBase64Test, BreaksLinesAfterEvery72Characters) {
    // 54 bytes fill one line exactly: the break follows the last group too.
    const std::string full = EncodeBase64(Sequence(54));
    // 54 bytes make 18 groups of 4 characters, so 72 plus the two of the line break.
    ASSERT_EQ(full.size(), 74u);
    EXPECT_EQ(full.substr(72), "\r\n");
    EXPECT_EQ(full.find_first_of("\r\n"), 72u);

    // 57 bytes: one full line, its break, then one more group.
    const std::string over = EncodeBase64(Sequence(57));
    // 19 groups give 76 characters, plus one break. The last 4 characters do not fill a line, so
    // no break follows them.
    ASSERT_EQ(over.size(), 78u);
    EXPECT_EQ(over.substr(72, 2), "\r\n");
    EXPECT_EQ(over.find_first_of("\r\n", 74), std::string::npos);

    // The padding of a last group that completes a line stands before the break.
    const std::string padded = EncodeBase64(Sequence(53));
    // 53 bytes are 17 full groups and 2 bytes over. The eighteenth group therefore ends in a
    // single "=", at index 71, and still completes the line.
    ASSERT_EQ(padded.size(), 74u);
    EXPECT_EQ(padded.substr(72), "\r\n");
    EXPECT_EQ(padded[71], '=');
    EXPECT_NE(padded[70], '=');

    // Two full lines: a break after each, none elsewhere.
    const std::string two = EncodeBase64(Sequence(108));
    // 36 groups give 144 characters and two breaks add 4; the second break starts at 146.
    ASSERT_EQ(two.size(), 148u);
    EXPECT_EQ(two.substr(72, 2), "\r\n");
    EXPECT_EQ(two.substr(146), "\r\n");
    EXPECT_EQ(std::count(two.begin(), two.end(), '\r'), 2);
}

TEST(EncodeBase64Test, RoundTripsRandomArraysOfEveryLength) {
    // The fixed seed repeats the same bytes on each run with the same standard library, so a
    // failing length can be reproduced.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    for (size_t n = 0; n <= 300; ++n) {
        std::vector<uint8_t> bytes(n);
        for (auto& b : bytes) b = static_cast<uint8_t>(byte(random));
        const std::string text = EncodeBase64(bytes);
        const size_t groups = (n + 2) / 3;
        // The integer division counts full lines of 18 groups before doubling. For n = 300 there
        // are 100 groups, so 400 characters and 5 breaks, 410 in all.
        EXPECT_EQ(text.size(), groups * 4 + groups / 18 * 2) << n;
        EXPECT_EQ(MyDecode(text), bytes) << n;
    }
}

TEST(MyDecodeTest, IgnoresLineBreaksAnywhere) {
    const std::vector<uint8_t> bytes = Sequence(200);
    std::string flat;
    for (char c : EncodeBase64(bytes))
        if (c != '\r' && c != '\n') flat.push_back(c);
    EXPECT_EQ(MyDecode(flat), bytes);
    // Breaks may fall inside a group of four and may be a lone CR or LF.
    EXPECT_EQ(MyDecode("Zm\r\n9v\nYm\rFy\r\n"), Bytes("foobar"));
    EXPECT_EQ(MyDecode("\r\n"), std::vector<uint8_t>{});
}

TEST(MyDecodeTest, FourCharactersEndingInTwoPadsGiveOneByte) {
    // "Q" stands for 16, so "QQ" holds the bits 010000 010000: the first eight are 0x41, "A", and
    // the four left over are dropped.
    EXPECT_EQ(MyDecode("QQ=="), Bytes("A"));
    EXPECT_EQ(MyDecode("QUI="), Bytes("AB"));
}

TEST(MyDecodeTest, RejectsTextThatIsNotBase64) {
    const char* bad[] = {
        "Zm9vY",       // 5 characters
        "Zm9",         // 3 characters
        "Zm9*",        // character outside the alphabet
        "Zm 9v",       // blank, 5 characters
        "Zm9 ",        // blank in place of a character
        "Zm-_",        // URL-safe alphabet is not this alphabet
        "Z=9v",        // "=" inside the text
        "Zm=v",        // "=" before the last two characters
        "Zg==Zm8=",    // padding in the middle of the text
        "Z===",        // three padding characters
        "====",        // nothing but padding
        "Zm9v\tYmFy",  // tab
        "Z\xC3\xA9v",  // non-ASCII bytes
    };
    for (const char* text : bad) {
        // If a text were accepted, DecodeError would return an empty description and source, so
        // the checks below would fail.
        const VbError e = DecodeError(text);
        EXPECT_EQ(e.Number(), VbError::kObjectError) << text;
        EXPECT_EQ(e.Description(), "Input string is not valid Base64.") << text;
        EXPECT_EQ(e.Source(), "MyDecode") << text;
    }
}

TEST_F(Base64FileTest, FileToBase64EncodesTheFileWithOptionalZeroByte) {
    Write("three.bin", "abc");
    EXPECT_EQ(FileToBase64(PathOf("three.bin"), 0), "YWJj");
    // The second argument acts as a flag: -1 here and 1 further down both append a zero byte, and
    // 0 does not. "abc" then has 4 bytes and needs a second group.
    const std::string with_zero = FileToBase64(PathOf("three.bin"), -1);
    EXPECT_EQ(with_zero, "YWJjAA==");
    EXPECT_EQ(MyDecode(with_zero), (std::vector<uint8_t>{'a', 'b', 'c', 0}));

    Write("empty.bin", "");
    EXPECT_EQ(FileToBase64(PathOf("empty.bin"), 0), "");
    EXPECT_EQ(FileToBase64(PathOf("empty.bin"), 1), "AA==");

    // A file larger than one read buffer comes back whole.
    std::string big(200000, '\0');
    // The term i / 256 shifts each 256-byte block by one against the block before it. Without it
    // the blocks would be identical, and a mix-up between them would go unnoticed.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 31 + i / 256);
    Write("big.bin", big);
    EXPECT_EQ(MyDecode(FileToBase64(PathOf("big.bin"), 0)), Bytes(big));
}

TEST_F(Base64FileTest, FileToBase64RaisesFailuresInsteadOfReturningThem) {
    const struct {
        std::string path;
        int32_t number;
        std::string description;
    } cases[] = {
        {PathOf("missing.bin"), 53, "File not found"},
        {PathOf("no_folder/missing.bin"), 53, "File not found"},
        {dir_.string(), 75, "Path/File access error"},
    };
    // A missing folder gives the same number 53 as a missing file when reading, unlike the 76 that
    // Base64ToFile returns for it. A folder in place of a file gives 75.
    for (const auto& c : cases) {
        try {
            const std::string text = FileToBase64(c.path, -1);
            ADD_FAILURE() << c.path << " gave " << text;
        } catch (const VbError& e) {
            EXPECT_EQ(e.Number(), c.number) << c.path;
            EXPECT_EQ(e.Description(), c.description) << c.path;
        }
    }
}

TEST_F(Base64FileTest, Base64ToFileWritesTheDecodedBytesAsTheWholeFile) {
    // The old content is longer than the new on purpose: writing over it without truncating would
    // leave "foobarer and much longer content".
    Write("picture.png", "an older and much longer content");
    EXPECT_EQ(Base64ToFile("Zm9v\r\nYmFy", PathOf("picture.png")), -1);
    EXPECT_EQ(Read("picture.png"), "foobar");

    // Empty text is valid Base64 for no bytes, so it succeeds and creates a file of size 0.
    EXPECT_EQ(Base64ToFile("", PathOf("empty.png")), -1);
    EXPECT_TRUE(fs::exists(dir_ / "empty.png"));
    EXPECT_EQ(fs::file_size(dir_ / "empty.png"), 0u);

    const std::vector<uint8_t> bytes = Sequence(1000);
    EXPECT_EQ(Base64ToFile(EncodeBase64(bytes), PathOf("seq.bin")), -1);
    EXPECT_EQ(Read("seq.bin"), std::string(bytes.begin(), bytes.end()));

    // Only the written files remain: no temporary file is left behind.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"empty.png", "picture.png", "seq.bin"}));
}

TEST_F(Base64FileTest, Base64ToFileWritesNothingWhenTheTextIsInvalid) {
    // The bad character comes after valid ones, and still no file appears: the text has to be
    // judged before the target is created or replaced.
    EXPECT_EQ(Base64ToFile("Zm9*YmFy", PathOf("new.png")), kBase64ToFileInvalidText);
    EXPECT_FALSE(fs::exists(dir_ / "new.png"));

    Write("kept.png", "old picture");
    EXPECT_EQ(Base64ToFile("Zm9vY", PathOf("kept.png")), kBase64ToFileInvalidText);
    EXPECT_EQ(Read("kept.png"), "old picture");
    EXPECT_EQ(Entries(), std::vector<std::string>{"kept.png"});
}

TEST_F(Base64FileTest, Base64ToFileReportsWriteFailuresAndLeavesNoFile) {
    // The missing folder is reported and not created on the way.
    EXPECT_EQ(Base64ToFile("Zm9v", PathOf("no_folder/x.png")), 76);
    EXPECT_FALSE(fs::exists(dir_ / "no_folder"));

    fs::create_directory(dir_ / "folder.png");
    EXPECT_EQ(Base64ToFile("Zm9v", PathOf("folder.png")), 75);
    EXPECT_TRUE(fs::is_directory(dir_ / "folder.png"));
    EXPECT_TRUE(fs::is_empty(dir_ / "folder.png"));

    // With the trailing slash the path names the folder itself, without a file name. The listing
    // below also shows that no temporary file was left.
    EXPECT_EQ(Base64ToFile("Zm9v", dir_.string() + "/"), 75);
    EXPECT_EQ(Entries(), std::vector<std::string>{"folder.png"});
}

// Each CR ends a line and takes one LF directly after it along; an LF elsewhere stays in the text.
// There is always one line more than there are CRs, so "\r\r\n\r" gives four empty ones. A line
// ended by a CR loses its outer blanks, while the last line keeps them.
TEST(SplitLinesAtCRTest, SplitsAtEveryCarriageReturn) {
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"abc", {"abc"}},
        {"", {""}},
        {"ab\r\ncd", {"ab", "cd"}},
        {"ab\r\n", {"ab", ""}},
        {"ab\r\n\r\ncd", {"ab", "", "cd"}},
        {"\r\nab", {"", "ab"}},
        {"\r\n", {"", ""}},
        {"ab\rcd", {"ab", "cd"}},
        {"ab\r", {"ab", ""}},
        {"\r\r\n\r", {"", "", "", ""}},
        {"  ab  \r\n  cd  ", {"ab", "  cd  "}},
        {"a\nb\r\nc", {"a\nb", "c"}},
        {"ab\r\n\ncd", {"ab", "\ncd"}},
    };
    for (const auto& c : cases) {
        VbArray<std::string> lines;
        const int32_t n = SplitLinesAtCR(c.text, lines);
        // Fatal on a mismatch, since the loop below indexes both arrays up to n.
        ASSERT_EQ(n, static_cast<int32_t>(c.lines.size())) << testing::PrintToString(c.text);
        ASSERT_EQ(lines.LBound(), 0);
        ASSERT_EQ(lines.UBound(), n);
        // Lines count from 1; element 0 exists but stays empty, so the upper bound equals the
        // number of lines.
        EXPECT_EQ(lines[0], "");
        for (int32_t k = 1; k <= n; ++k)
            EXPECT_EQ(lines[k], c.lines[k - 1]) << testing::PrintToString(c.text) << " line " << k;
    }
}

TEST(SplitLinesAtCRTest, StoredLinesOfEncodedTextJoinBackToTheSameBytes) {
    const std::vector<uint8_t> bytes = Sequence(500);
    VbArray<std::string> lines;
    lines.ReDim(0, 40);  // an earlier, larger split is replaced
    const int32_t n = SplitLinesAtCR(EncodeBase64(bytes), lines);
    ASSERT_EQ(lines.UBound(), n);
    std::string joined;
    for (int32_t k = 1; k <= n; ++k) {
        EXPECT_LE(lines[k].size(), 72u);
        joined += lines[k];
    }
    EXPECT_EQ(n, 10);  // 668 characters: nine full lines and the rest
    EXPECT_EQ(MyDecode(joined), bytes);
}
