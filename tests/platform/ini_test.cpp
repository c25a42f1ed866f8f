// The private-profile calls: reading with the Windows rules, in-place
// rewriting, deletion, refusals that leave the file whole, and batching.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ini/privateprofile.h"

namespace fs = std::filesystem;

namespace {

// Runs the private-profile calls on real files and compares both their answers and the exact bytes
// left on disk. Put and Contents use plain file streams, so a test can prepare a file and inspect
// it without the calls under test, while Get reads through them. A write call answers non-zero
// when it is accepted and 0 when it is refused. Inside a PrivateProfileBatch an accepted write is
// still only held back, and the last tests follow it to the commit, to a failed commit and to a
// reset. That batch state outlives a single call, so each batch is kept in the scope of its test.
class PrivateProfile : public testing::Test {
  protected:
    void SetUp() override {
        // The test's name keeps the folders of different tests apart, and the process id those of
        // runs side by side. Clearing first matters because a run that broke off may have left a
        // folder under the same name.
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("darvello_ini_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / "Darvello10.ini";
    }
    void TearDown() override { fs::remove_all(dir_); }

    void Put(const std::string& text) { Put(file_, text); }
    static void Put(const fs::path& p, const std::string& text) {
        // Opening truncates, so the text replaces the whole file, and the unnamed stream is closed
        // before Put returns. The file is rewritten in place, not replaced by a new one.
        std::ofstream(p, std::ios::binary) << text;
    }
    std::string Contents() const { return Contents(file_); }
    static std::string Contents(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        // A missing file gives an empty string, the same as an empty file; tests that must tell
        // them apart ask fs::exists.
        s << in.rdbuf();
        return s.str();
    }
    // The default is a text no test file holds, so an absent key can be told from one that is
    // present and empty.
    std::string Get(const char* section, const char* key, const char* def = "<default>",
                    int32_t size = 255) {
        return GetPrivateProfileString(section, key, def, size, file_);
    }
    std::vector<std::string> FilesInDir() const {
        std::vector<std::string> names;
        // The order of directory entries is unspecified, so a comparison with more than one file
        // would need sorting first.
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
        return names;
    }

    fs::path dir_;
    fs::path file_;
};

// Each line serves a case of the reading test below; [darvello10] repeats the first section in
// other letters to show that only the first is searched. The literal is split before "code"
// because a hex escape takes in every hex digit that follows, and the c would become part of it.
const char* const kSettings =
    "; settings of the program\n"
    "Stray=before any section\n"
    "[Darvello10]\n"
    "Language = French\n"
    "Quoted=\"  spaced  \"\n"
    "Single='x'\n"
    "HalfQuote=\"abc\n"
    "Mixed=\"abc'\n"
    "Empty=\n"
    "  Indented  =  value with spaces \t \n"
    "; Hidden=1\n"
    "Dup=first\n"
    "Dup=second\n"
    "NoEquals\n"
    "Formula=a=b\n"
    "\n"
    "[ Spaced Section ]\n"
    "Key=1\n"
    "[darvello10]\n"
    "Language=German\n"
    "Only=in the second\n"
    "[\xC3\x9Cn\xC3\xAF"
    "code]\n"                                            // [Ünïcode]
    "Cl\xC3\xA9=\xC3\x89t\xC3\xA9 d\xC3\xA9j\xC3\xA0\n"  // Clé=Été déjà
    "[\xC5\x92uvre]\n"                                   // [Œuvre]
    "K=1\n";

TEST_F(PrivateProfile, ReadsWithTheWindowsRules) {
    Put(kSettings);
    struct Case {
        const char* section;
        const char* key;
        const char* def;
        int32_t size;
        std::string expected;
    };
    // The size leaves room for size - 1 characters, and sizes of 1 or less give an empty string.
    // It counts characters, not bytes: size 3 on the accented value gives two letters that take
    // three bytes. A null default reads as an empty one.
    const Case cases[] = {
        {"Darvello10", "Language", "English", 255, "French"},
        {"DARVELLO10", "language", "English", 255, "French"},        // names ignore case
        {"  Darvello10 ", " Language\t", "English", 255, "French"},  // and blanks around them
        {"Darvello10", "Quoted", "", 255, "  spaced  "},             // quotes dropped, inside kept
        {"Darvello10", "Single", "", 255, "x"},
        {"Darvello10", "HalfQuote", "", 255, "\"abc"},
        {"Darvello10", "Mixed", "", 255, "\"abc'"},
        {"Darvello10", "Empty", "English", 255, ""},  // present and empty: not the default
        {"Darvello10", "Indented", "", 255, "value with spaces"},
        {"Darvello10", "; Hidden", "d", 255, "d"},  // comment lines are no keys
        {"Darvello10", "Dup", "", 255, "first"},
        {"Darvello10", "NoEquals", "d", 255, "d"},
        {"Darvello10", "Formula", "", 255, "a=b"},
        {"Darvello10", "Only", "d", 255, "d"},   // a repeated section is not searched
        {"Darvello10", "Stray", "d", 255, "d"},  // nor the lines before the first section
        {"Spaced Section", "KEY", "", 255, "1"},
        {"Darvello10", "Missing", "English", 255, "English"},
        {"Missing", "Language", "English", 255, "English"},
        {"Darvello10", "Missing", "trailing   ", 255, "trailing"},  // default loses trailing blanks
        {"Darvello10", "Missing", nullptr, 255, ""},
        // Values and defaults are cut to size - 1 characters.
        {"Darvello10", "Language", "", 4, "Fre"},
        {"Darvello10", "Language", "", 1, ""},
        {"Darvello10", "Language", "", 0, ""},
        {"Darvello10", "Language", "", -5, ""},
        {"Darvello10", "Missing", "abcdef", 3, "ab"},
        // UTF-8: Latin-1 letters ignore case, and a cut never splits a character.
        {"\xC3\xBCN\xC3\x8F"
         "CODE",
         "CL\xC3\x89", "", 255, "\xC3\x89t\xC3\xA9 d\xC3\xA9j\xC3\xA0"},
        {"\xC3\x9Cn\xC3\xAF"
         "code",
         "Cl\xC3\xA9", "", 3, "\xC3\x89t"},
        {"\xC5\x93UVRE", "k", "", 255, "1"},  // and so do the other Windows-1252 letters
    };
    for (const auto& c : cases) {
        // The trace builds strings from section and key, so neither may be null in this table;
        // only the default may.
        SCOPED_TRACE(std::string(c.section) + " / " + c.key + " size " + std::to_string(c.size));
        EXPECT_EQ(GetPrivateProfileString(c.section, c.key, c.def, c.size, file_), c.expected);
    }
}

TEST_F(PrivateProfile, MissingOrUnreadableFileGivesTheDefault) {
    EXPECT_EQ(GetPrivateProfileString("A", "k", "def", 255, dir_ / "none.ini"), "def");
    EXPECT_EQ(GetPrivateProfileString("A", "k", "def", 255, dir_ / "no" / "folder.ini"), "def");
    // A folder in the file's place can be neither read nor written, and the refused write has to
    // leave it standing.
    fs::create_directory(dir_ / "folder.ini");
    EXPECT_EQ(GetPrivateProfileString("A", "k", "def", 255, dir_ / "folder.ini"), "def");
    EXPECT_EQ(WritePrivateProfileString("A", "k", "v", dir_ / "folder.ini"), 0);
    EXPECT_TRUE(fs::is_directory(dir_ / "folder.ini"));
}

// A file beyond the bounds reads as no file and is never written over; once it is back within
// them (changed outside the program), it reads again.
TEST_F(PrivateProfile, AFileBeyondTheBoundsIsNeitherReadNorWrittenOver) {
    const std::string keys = "[A]\nk=v\n";
    // The 8 bytes of keys come on top of a filler as long as the bound, so the file is 8 bytes
    // over.
    const std::string tooLong = keys + std::string(static_cast<size_t>(kMostProfileFileBytes), ';');
    std::string lines = keys;
    // keys already has two lines and the loop adds one less than the bound, so the total is one
    // over: 2 + 65,535 = 65,537. Dropping the last line end below gives exactly 65,536. Both texts
    // stay far below the byte bound, so only the line count decides.
    for (int64_t i = 2; i <= kMostProfileFileLines; ++i) lines += "\n";
    const std::string tooManyLines = lines;  // one line more than the bound
    const std::string atTheBounds = lines.substr(0, lines.size() - 1);
    for (const std::string* text : {&tooLong, &tooManyLines}) {
        SCOPED_TRACE(text->size());
        Put(*text);
        EXPECT_TRUE(ProfileFileTooLarge(file_));
        EXPECT_EQ(Get("A", "k"), "<default>");
        EXPECT_EQ(GetPrivateProfileString(nullptr, nullptr, "", 255, file_), "");
        EXPECT_EQ(WritePrivateProfileString("A", "k", "w", file_), 0);
        // Deleting a section is a rewrite as well and is refused in the same way.
        EXPECT_EQ(WritePrivateProfileString("A", nullptr, nullptr, file_), 0);
        // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both very long texts on a
        // mismatch.
        EXPECT_TRUE(Contents() == *text);
    }
    // The same path was refused just before, so this also shows that a refusal is not remembered
    // once the file changes.
    Put(atTheBounds);
    EXPECT_FALSE(ProfileFileTooLarge(file_));
    EXPECT_EQ(Get("A", "k"), "v");
    EXPECT_FALSE(ProfileFileTooLarge(dir_ / "none.ini"));
    EXPECT_EQ(ProfileFileBoundsText(), "1 MB or 65,536 lines");
}

TEST_F(PrivateProfile, ReadsCrLfFilesAndAByteOrderMark) {
    // The mark stands before the first bracket, so [A] is found only if it is skipped. The CR must
    // not count as part of a value either, or the closing quote of y would not be its last
    // character.
    Put("\xEF\xBB\xBF[A]\r\nx = 1 \r\ny=\"two\"\r\n");
    EXPECT_EQ(Get("A", "x"), "1");
    EXPECT_EQ(Get("A", "y"), "two");
}

TEST_F(PrivateProfile, ReadsIntegers) {
    // Digits are read up to the first other character: 12abc gives 12 and 2.5 gives 2. Text
    // without digits gives 0, but an empty value gives the default, like a missing key. 4294967295
    // is 2^32 - 1 and wraps to -1 in 32 bits.
    Put("[N]\na=42\nb= -7 \nc=+3\nd=12abc\ne=abc\nf=\ng=4294967295\nh=\"15\"\ni=2.5\n");
    const struct {
        const char* key;
        int32_t expected;
    } cases[] = {{"a", 42}, {"b", -7}, {"c", 3},  {"d", 12},       {"e", 0},
                 {"f", 99}, {"g", -1}, {"h", 15}, {"missing", 99}, {"i", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(GetPrivateProfileInt("N", c.key, 99, file_), c.expected);
    }
}

TEST_F(PrivateProfile, ListsSectionAndKeyNames) {
    Put("[A]\nx=1\n; c\ny=2\n[ B ]\n[a]\nz=3\n");
    using namespace std::string_literals;
    // The s suffix keeps the NULs inside the literal, where a plain one would end at the first.
    // Section names come without their outer blanks, and a repeated section is listed each time it
    // occurs.
    EXPECT_EQ(GetPrivateProfileString(nullptr, nullptr, "", 255, file_), "A\0B\0a\0"s);
    // Asking for a finds the first match, [A], so z from the later section is not listed.
    EXPECT_EQ(GetPrivateProfileString("a", nullptr, "", 255, file_), "x\0y\0"s);
    // Size 4 leaves three characters: x, its NUL, and one more NUL that closes the list in place
    // of y.
    EXPECT_EQ(GetPrivateProfileString("A", nullptr, "", 4, file_), "x\0y\0"s.substr(0, 2) + '\0');
    // A list of keys for a missing section is empty; the default d is not used.
    EXPECT_EQ(GetPrivateProfileString("none", nullptr, "d", 255, file_), "");
}

// A null value deletes the key, and a null key deletes the whole section. An absent before means
// no file, which differs from an empty text, and after is compared byte for byte.
struct WriteCase {
    const char* name;
    std::optional<std::string> before;  // nullopt: no file
    const char* section;
    const char* key;
    const char* value;
    std::string after;
};

TEST_F(PrivateProfile, RewritesInPlace) {
    const std::string base = "; top comment\n[A]\nx = 1\n; note\n\n[B]\ny=2\n";
    // An update changes only the value, so the blanks around the equals sign stay, while a new key
    // is written without blanks. It goes after the last non-blank line of its section, ahead of
    // the blank line that parts it from the next. Deleting a section takes the blank line after it
    // along: the one behind x=1 goes, the one behind y=2 belongs to [B] and stays.
    const WriteCase cases[] = {
        {"update keeps the layout", base, "A", "x", "5",
         "; top comment\n[A]\nx = 5\n; note\n\n[B]\ny=2\n"},
        {"names match without regard to case", base, " a ", "X", "5",
         "; top comment\n[A]\nx = 5\n; note\n\n[B]\ny=2\n"},
        {"new key after the section's last line", base, "A", "z", "3",
         "; top comment\n[A]\nx = 1\n; note\nz=3\n\n[B]\ny=2\n"},
        {"new key in the last section", base, "b", "Zed", "a b",
         "; top comment\n[A]\nx = 1\n; note\n\n[B]\ny=2\nZed=a b\n"},
        {"new section at the end after a blank line", base, "Darvello10", "GVWSUid", "",
         base + "\n[Darvello10]\nGVWSUid=\n"},
        {"new file", std::nullopt, "Darvello10", "Language", "French",
         "[Darvello10]\nLanguage=French\n"},
        {"empty file", "", "S", "k", "v", "[S]\nk=v\n"},
        {"file with only a comment", "; c", "S", "k", "v", "; c\n\n[S]\nk=v\n"},
        {"delete a key (every copy in the section)", "[A]\nx=1\ny=2\nX=3\n[B]\nx=4\n", "A", "x",
         nullptr, "[A]\ny=2\n[B]\nx=4\n"},
        {"delete a section (every copy)", "[A]\nx=1\n\n[B]\ny=2\n\n[a]\nz=3\n[C]\n", "A", nullptr,
         nullptr, "[B]\ny=2\n\n[C]\n"},
        {"delete a missing key", base, "A", "none", nullptr, base},
        {"CR LF file stays CR LF", "[A]\r\nx=1\r\n", "A", "y", "2", "[A]\r\nx=1\r\ny=2\r\n"},
        {"byte order mark kept", "\xEF\xBB\xBF[A]\nx=1\n", "A", "x", "2", "\xEF\xBB\xBF[A]\nx=2\n"},
        {"last line without a line end", "[A]\nx=1", "A", "x", "2", "[A]\nx=2\n"},
        {"UTF-8 section and key", "[\xC3\x89t\xC3\xA9]\nCl\xC3\xA9=1\n", "\xC3\xA9T\xC3\x89",
         "CL\xC3\x89", "d\xC3\xA9j\xC3\xA0",
         "[\xC3\x89t\xC3\xA9]\nCl\xC3\xA9=d\xC3\xA9j\xC3\xA0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases without a before text need the file of the previous case gone.
        fs::remove(file_);
        if (c.before) Put(*c.before);
        // Deleting a missing key also counts as success, since nothing is left to do.
        EXPECT_NE(WritePrivateProfileString(c.section, c.key, c.value, file_), 0);
        EXPECT_EQ(Contents(), c.after);
    }
}

TEST_F(PrivateProfile, WrittenValuesReadBack) {
    EXPECT_NE(WritePrivateProfileString("Darvello10", "Language", "German", file_), 0);
    EXPECT_NE(WritePrivateProfileString("Darvello10", "Path", std::string("/home/u/a b"), file_),
              0);
    // The quotes are written as given and dropped on reading, which is how blanks at the ends of a
    // value survive.
    EXPECT_NE(WritePrivateProfileString("Darvello10", "Quoted", "\"  x  \"", file_), 0);
    EXPECT_EQ(Get("DARVELLO10", "language"), "German");
    EXPECT_EQ(Get("Darvello10", "Path"), "/home/u/a b");
    EXPECT_EQ(Get("Darvello10", "Quoted"), "  x  ");
    EXPECT_NE(WritePrivateProfileString("Darvello10", "Language", nullptr, file_), 0);
    EXPECT_EQ(Get("Darvello10", "Language"), "<default>");
    // This was the only section, so nothing remains in the file.
    EXPECT_NE(WritePrivateProfileString("Darvello10", nullptr, nullptr, file_), 0);
    EXPECT_EQ(Contents(), "");
}

TEST_F(PrivateProfile, RefusesWritesThatCouldNotBeReadBackAndChangesNothing) {
    const std::string before = "[A]\nx=1\n";
    Put(before);
    // Each of these would read back as something else. A line break starts a new line, a=b would
    // split at its first equals sign into key a, a leading bracket makes a section line and a
    // semicolon a comment. The length 8 keeps the NUL and the text after it in the value.
    const struct {
        const char* section;
        const char* key;
        std::string value;
    } cases[] = {
        {"A", "x", "two\nlines"}, {"A", "x", "cr\rhere"}, {"A", "x", std::string("nul\0byte", 8)},
        {"A", "a=b", "1"},        {"A", "new\nkey", "1"}, {"A", "[x", "1"},
        {"A", ";x", "1"},         {"A]", "x", "1"},       {"A\nB", "x", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(WritePrivateProfileString(c.section, c.key, c.value, file_), 0);
        EXPECT_EQ(Contents(), before);
    }
    // A null section has a meaning for reading, where it lists the names, but none for writing.
    EXPECT_EQ(WritePrivateProfileString(nullptr, "x", "1", file_), 0);
    EXPECT_EQ(Contents(), before);
}

TEST_F(PrivateProfile, MissingFolderFailsAndIsNotCreated) {
    const fs::path inMissing = dir_ / "missing" / "REPORTS.INI";
    EXPECT_EQ(WritePrivateProfileString("OPTIONS", "Version", "10.0.0", inMissing), 0);
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
    // Deleting from a missing file succeeds without creating it.
    EXPECT_NE(WritePrivateProfileString("OPTIONS", nullptr, nullptr, dir_ / "none.ini"), 0);
    EXPECT_FALSE(fs::exists(dir_ / "none.ini"));
}

TEST_F(PrivateProfile, ReplacesTheFileWholeAndKeepsItsPermissionsAndLinks) {
    Put("[A]\nx=1\n");
    // 0640 differs from the 0644 a new file commonly gets, so a replacement that did not copy the
    // mode would show below.
    fs::permissions(file_, fs::perms(0640));
    struct stat before {};
    ::stat(file_.c_str(), &before);

    // An unchanged value does not touch the file.
    EXPECT_NE(WritePrivateProfileString("A", "x", "1", file_), 0);
    struct stat same {};
    ::stat(file_.c_str(), &same);
    // A real change replaces the file, so an equal inode number shows that no replacement took
    // place.
    EXPECT_EQ(same.st_ino, before.st_ino);

    EXPECT_NE(WritePrivateProfileString("A", "x", "2", file_), 0);
    struct stat after {};
    ::stat(file_.c_str(), &after);
    EXPECT_NE(after.st_ino, before.st_ino);  // a new file renamed over the old one
    // The mask removes the file type bits that st_mode also holds.
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(FilesInDir(), std::vector<std::string>{"Darvello10.ini"});  // no temporary left

    // Through a symbolic link the target is rewritten and the link stays.
    const fs::path link = dir_ / "link.ini";
    // A rename onto the link's own path would put a plain file in its place, so the write has to
    // go to the target.
    fs::create_symlink(file_, link);
    EXPECT_NE(WritePrivateProfileString("A", "x", "3", link), 0);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(), "[A]\nx=3\n");
}

TEST_F(PrivateProfile, SeesChangesMadeToTheFileOutsideTheProgram) {
    Put("[A]\nx=1\n");
    EXPECT_EQ(Get("A", "x"), "1");
    // The new text is one byte longer, so the two versions differ in size even if both are written
    // within one tick of the clock.
    Put("[A]\nx=22\n");
    EXPECT_EQ(Get("A", "x"), "22");
    // The write must start from the file as it is now; building on the text read first would bring
    // back x=1.
    EXPECT_NE(WritePrivateProfileString("A", "y", "3", file_), 0);
    EXPECT_EQ(Contents(), "[A]\nx=22\ny=3\n");
    fs::remove(file_);
    EXPECT_EQ(Get("A", "x"), "<default>");
}

TEST_F(PrivateProfile, BatchWritesEachFileOnceAtTheEnd) {
    Put("[OPTIONS]\nVersion=9\n");
    {
        // Only the end of the outermost batch writes; the end of inner leaves its two changes held
        // back.
        PrivateProfileBatch outer;
        {
            PrivateProfileBatch inner;
            EXPECT_NE(WritePrivateProfileString("OPTIONS", "Version", "10.0.0", file_), 0);
            EXPECT_NE(WritePrivateProfileString("REPORT1", "NumCols", "5", file_), 0);
        }
        EXPECT_EQ(Contents(), "[OPTIONS]\nVersion=9\n");  // held back until the outer batch ends
        EXPECT_EQ(Get("options", "version"), "10.0.0");   // but read back at once
    }
    // Both changes arrive together: the version is updated in place and the new section follows
    // after a blank line.
    EXPECT_EQ(Contents(), "[OPTIONS]\nVersion=10.0.0\n\n[REPORT1]\nNumCols=5\n");

    PrivateProfileBatch batch;
    EXPECT_NE(WritePrivateProfileString("OPTIONS", "LogoTop", "720", file_), 0);
    // Commit writes while the batch is still open, so the file can be checked before the scope
    // ends.
    EXPECT_TRUE(batch.Commit());
    EXPECT_EQ(Get("OPTIONS", "LogoTop"), "720");
    EXPECT_NE(Contents().find("LogoTop=720"), std::string::npos);
}

TEST_F(PrivateProfile, BatchThatCannotWriteReportsItAndForgetsTheUnwrittenValues) {
    const fs::path sub = dir_ / "sub";
    fs::create_directory(sub);
    const fs::path file = sub / "REPORTS.INI";
    Put(file, "[A]\nx=1\n");
    PrivateProfileBatch batch;
    // Accepted because the change is only held back; the disk is not tried until the commit.
    EXPECT_NE(WritePrivateProfileString("A", "x", "2", file), 0);
    // Without its folder the file cannot be written, and a write does not create folders, so the
    // commit has to fail.
    fs::remove_all(sub);
    EXPECT_FALSE(batch.Commit());
    // The default shows that the held-back 2 was dropped; had it been kept, this read would still
    // return it.
    EXPECT_EQ(GetPrivateProfileString("A", "x", "gone", 255, file), "gone");
}

// A reset of the program's state while a batch holds changes back: the batches' state is a
// fresh one, the held-back changes are dropped unwritten (reads see the file on disk again), and
// the batch that outlived the reset writes nothing when it ends, after which writes go to disk
// at once as they do outside a batch.
TEST_F(PrivateProfile, ResetDuringABatchDropsItsHeldBackChanges) {
    Put("[OPTIONS]\nVersion=9\n");
    {
        PrivateProfileBatch batch;
        EXPECT_NE(WritePrivateProfileString("OPTIONS", "Version", "10.0.0", file_), 0);
        // A second file, not yet on disk, so the reset has both an update and a new file to drop.
        EXPECT_NE(WritePrivateProfileString("Viewer", "Mode", "1", dir_ / "other.ini"), 0);
        EXPECT_EQ(ProfileBatchValues().batchDepth, 1);
        EXPECT_EQ(ProfileBatchValues().pendingFiles.size(), 2u);
        EXPECT_EQ(Get("OPTIONS", "Version"), "10.0.0");

        ResetPrivateProfileState();
        EXPECT_TRUE(ProfileBatchValues() == ProfileBatchState{});
        EXPECT_EQ(Get("OPTIONS", "Version"), "9");
        EXPECT_EQ(GetPrivateProfileString("Viewer", "Mode", "none", 255, dir_ / "other.ini"),
                  "none");
    }
    EXPECT_EQ(Contents(), "[OPTIONS]\nVersion=9\n");
    EXPECT_FALSE(fs::exists(dir_ / "other.ini"));
    // The batch has ended after the reset had already cleared the depth. Counting down once more
    // would leave a depth other than that of a fresh state, and later writes could not rely on it.
    EXPECT_TRUE(ProfileBatchValues() == ProfileBatchState{});
    EXPECT_NE(WritePrivateProfileString("OPTIONS", "Version", "10.0.1", file_), 0);
    EXPECT_EQ(Contents(), "[OPTIONS]\nVersion=10.0.1\n");
}

}  // namespace
