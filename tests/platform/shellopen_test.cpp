/*
 * Checks how paths become file URLs, and that opening goes through a replaceable opener: a scope
 * object installs a recording opener and puts the former one back when it ends.
 */
#include "platform/shell/shellopen.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(ShellOpenTest, FileUrlsEncodeEverythingButPlainCharacters) {
    EXPECT_EQ(FileUrlFromPath("/a b/c#d%e.html"), "file:///a%20b/c%23d%25e.html");
    EXPECT_EQ(FileUrlFromPath("/x/été.pdf"), "file:///x/%C3%A9t%C3%A9.pdf");
    // The path is normalised before encoding: /x/./y/../z shrinks to /x/z, then the semicolon and
    // blank are escaped.
    EXPECT_EQ(FileUrlFromPath("/x/./y/../z;rm -rf.txt"), "file:///x/z%3Brm%20-rf.txt");
    const std::string cwd = std::filesystem::current_path().generic_string();
    EXPECT_EQ(FileUrlFromPath("rel.txt"), FileUrlFromPath(cwd + "/rel.txt")) << "made absolute";
}

TEST(ShellOpenTest, WithoutADesktopNothingOpens) {
    EXPECT_FALSE(ShellOpenUrl("https://example.org"));
    RecordingShellOpener shell;
    {
        ScopedShellOpener scope(shell);
        EXPECT_TRUE(ShellOpenFile("/tmp/x y.txt"));
    }
    EXPECT_EQ(shell.Opened(), (std::vector<std::string>{"file:///tmp/x%20y.txt"}));
    EXPECT_FALSE(ShellOpenUrl("https://example.org")) << "the previous opener is back";
}

}  // namespace
