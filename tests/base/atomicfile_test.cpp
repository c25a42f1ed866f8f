// Replacing a file through the one atomic-write routine: leftovers of killed
// saves, read-only files, the file-size limit.
#include "base/atomicfile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each test works in its own folder, named after the process id and the test, so test processes
// running at once on one machine do not touch each other's files.
class AtomicFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("darvello-atomic-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left, so that Names() lists
        // nothing but this test's files.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        SetAtomicWriteFaultForTesting({});
        // With the error code a failed removal is reported through ec instead of being thrown out
        // of TearDown.
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    std::string File(const std::string& name) const { return (folder_ / name).string(); }
    // A file that cannot be opened reads as an empty string, so comparing with non-empty text also
    // shows that the file exists.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Put(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(folder_)) names.insert(e.path().filename());
        return names;
    }
    fs::path folder_;
};

TEST_F(AtomicFileTest, AKilledSaveLeavesItsTemporaryFileForTheNextSaveOfThatFileOnly) {
    const std::string plan = File("plan.ovd");
    Put(plan, "old plan");
    Put(File("other.ovd"), "other");
    // A save killed after writing, before its rename.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        AtomicFileWriter writer;
        // The child can report only through its exit status, since gtest failures recorded in it
        // never reach the parent. _exit runs no destructors, so the writer gets no chance to
        // remove its temporary file, just as after a kill.
        const bool ok = writer.Begin(plan) && writer.Write("new plan, half");
        ::_exit(ok ? 0 : 1);  // dies with the save unfinished
    }
    int status = 0;
    // Waiting makes sure the child is dead and reaped before the later save looks at what it left.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    std::string killed;
    for (const std::string& name : Names())
        if (name.rfind(".plan.ovd.", 0) == 0) killed = name;
    ASSERT_FALSE(killed.empty()) << "the killed save left no temporary file";
    EXPECT_EQ(Read(plan), "old plan");
    // Names that only look alike, and a leftover of another file.
    const std::set<std::string> kept = {".other.ovd.0123456789ab.tmp", ".plan.ovd.tmp",
                                        "plan.ovd.0123456789ab.tmp", ".plan.ovd.0123456789AB.tmp",
                                        ".plan.ovd.0123456789ab.tmp.bak"};
    // The names differ from a real leftover in one respect each: another file's name, no middle
    // part, no leading dot, capitals in the middle part, an extra ending.
    for (const std::string& name : kept) Put(File(name), "x");
    // A save of the same file running meanwhile keeps its temporary file.
    AtomicFileWriter running;
    // Begun in this live process and before the save below, so that save meets a temporary file of
    // the same target that is still in use.
    ASSERT_TRUE(running.Begin(plan)) << running.ErrorText();

    std::string error;
    ASSERT_TRUE(WriteFileAtomically(plan, "new plan", &error)) << error;
    EXPECT_EQ(Read(plan), "new plan");
    const std::set<std::string> names = Names();
    EXPECT_EQ(names.count(killed), 0U);
    for (const std::string& name : kept) EXPECT_EQ(names.count(name), 1U) << name;
    EXPECT_EQ(names.count(fs::path(running.TempPath()).filename()), 1U);
    running.Abandon();
    EXPECT_FALSE(fs::exists(running.TempPath()));
}

TEST_F(AtomicFileTest, AFileMarkedReadOnlyIsNotReplaced) {
    const std::string plan = File("plan.ovd");
    Put(plan, "kept");
    // Without an option, permissions() replaces the whole mode, which leaves 0444. A rename needs
    // write permission on the folder and not on the file, so the refusal has to come from looking
    // at the file's own mode.
    fs::permissions(plan, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(IsReadOnlyFile(plan));
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(plan, "replaced", &error));
    EXPECT_EQ(error, "Could not save \"" + plan + "\": the file is marked read-only.");
    EXPECT_EQ(Read(plan), "kept");
    EXPECT_EQ(Names(), std::set<std::string>{"plan.ovd"});
    // A new file next to it, and a writable one, are no read-only files.
    EXPECT_FALSE(IsReadOnlyFile(File("absent.ovd")));
    fs::permissions(plan, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_FALSE(IsReadOnlyFile(plan));
}

TEST_F(AtomicFileTest, ASaveBeyondTheFileSizeLimitFailsWithTheReasonAndKeepsTheOldFile) {
    const std::string plan = File("plan.ovd");
    Put(plan, "small old file");
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    // Only the soft limit goes down, so an unprivileged process may raise it again afterwards. The
    // 65536 bytes written below are sixteen times this limit.
    small.rlim_cur = 4096;
    // A write past the limit also raises SIGXFSZ, whose default action ends the process; EFBIG
    // comes back as an error only where that signal is ignored, caught or blocked.
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    // The result is just stored here and checked once the old limit is back, because the limit
    // holds for the whole process, gtest's own output files included.
    const bool saved = WriteFileAtomically(plan, std::string(64 * 1024, 'x'), &error);
    ::setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_FALSE(saved);
    EXPECT_NE(error.find(std::strerror(EFBIG)), std::string::npos) << error;
    EXPECT_EQ(Read(plan), "small old file");
    EXPECT_EQ(Names(), std::set<std::string>{"plan.ovd"});
}

TEST_F(AtomicFileTest, NoFolderDeviceOrPipeIsReplaced) {
    const std::string fifo = File("pipe.ovd");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directories(File("folder.ovd"));
    struct Case {
        std::string path;
        const char* reason;
    } cases[] = {{fifo, "it is not a regular file"},
                 {"/dev/null", "it is not a regular file"},
                 {File("folder.ovd"), "it is a folder"},
                 {File("missing/plan.ovd"), std::strerror(ENOENT)}};
    // Renaming a temporary file over a pipe or device would put a plain file in its place, so the
    // type of the target must decide. The last case fails for a different reason: its parent
    // folder does not exist.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(WriteFileAtomically(c.path, "x", &error)) << c.path;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    EXPECT_FALSE(IsRegularFile(fifo));
    EXPECT_FALSE(IsRegularFile(File("folder.ovd")));
}

}  // namespace
