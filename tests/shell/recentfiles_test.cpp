// The recent-file list: loading packed entries, saving, putting a file on
// top, and never holding one file twice.
#include "shell/recentfiles.h"

#include <gtest/gtest.h>

#include "shell/settings.h"
#include "shell/shell_testing.h"

namespace {

class RecentFilesTest : public shelltest::ShellTest {
  protected:
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (size_t i = 0; i < 4; ++i)
            if (RecentFiles.visible[i]) shown.push_back(RecentFiles.captions[i]);
        return shown;
    }
    using Files = std::vector<std::string>;
};

TEST_F(RecentFilesTest, MissingFileGivesAnEmptyMenu) {
    LoadRecentFiles();
    EXPECT_EQ(Shown(), Files{});
    EXPECT_FALSE(RecentFiles.separatorVisible);
}

TEST_F(RecentFilesTest, StoredFilesArePackedAndSavedBack) {
    WriteSettingsFile(
        "[Darvello10]\nRecentFile1=/d/a.ovd\nRecentFile2=\nRecentFile3=/d/b.ovd\n"
        "RecentFile4=x.ov\n");
    LoadRecentFiles();
    EXPECT_EQ(Shown(), (Files{"/d/a.ovd", "/d/b.ovd"}));
    EXPECT_TRUE(RecentFiles.separatorVisible);

    SaveRecentFiles();
    EXPECT_EQ(Key("RecentFile1"), "/d/a.ovd");
    EXPECT_EQ(Key("RecentFile2"), "/d/b.ovd");
    EXPECT_EQ(Key("RecentFile3"), "/d/b.ovd");  // an empty item writes nothing
    EXPECT_EQ(Key("RecentFile4"), "x.ov");

    // The next start shows b once.
    ResetRecentFiles();
    LoadRecentFiles();
    EXPECT_EQ(Shown(), (Files{"/d/a.ovd", "/d/b.ovd"}));
}

TEST_F(RecentFilesTest, ValuesAreCutTo254Characters) {
    const std::string path = "/" + std::string(300, 'p');
    WriteSettingsFile("[Darvello10]\nRecentFile1=" + path + "\n");
    LoadRecentFiles();
    EXPECT_EQ(RecentFiles.captions[0], path.substr(0, 254));
}

// A design opened from a path longer than the settings give back stays in the menu while the
// program runs, and its key is emptied at the save, so that the next start offers no cut path
// (which names another file or none); the other entries are kept whole.
TEST_F(RecentFilesTest, APathLongerThanTheSettingsKeepIsNotStoredCut) {
    const std::string longest = "/" + std::string(kRecentFileChars - 1, 'q');
    const std::string tooLong = longest + "x";
    WriteSettingsFile("[Darvello10]\nRecentFile1=/d/old.ovd\n");
    LoadRecentFiles();
    AddRecentFileOpen(longest);
    AddRecentFileOpen(tooLong);
    EXPECT_EQ(Shown(), (Files{tooLong, longest, "/d/old.ovd"}));
    SaveRecentFiles();
    EXPECT_EQ(Key("RecentFile1"), "");
    EXPECT_EQ(Key("RecentFile2"), longest);
    EXPECT_EQ(Key("RecentFile3"), "/d/old.ovd");
    ResetRecentFiles();
    LoadRecentFiles();
    EXPECT_EQ(Shown(), (Files{longest, "/d/old.ovd"}));
}

TEST_F(RecentFilesTest, OpeningFilesPutsThemOnTopOnce) {
    AddRecentFileOpen("/d/1.ovd");
    AddRecentFileOpen("/d/2.ovd");
    AddRecentFileOpen("/d/3.ovd");
    EXPECT_EQ(Shown(), (Files{"/d/3.ovd", "/d/2.ovd", "/d/1.ovd"}));
    EXPECT_TRUE(RecentFiles.separatorVisible);

    // Already first (letter case ignored): nothing changes.
    AddRecentFileOpen("/D/3.OVD");
    EXPECT_EQ(Shown(), (Files{"/d/3.ovd", "/d/2.ovd", "/d/1.ovd"}));

    // The third comes to the top and leaves its old place.
    AddRecentFileOpen("/d/1.ovd");
    EXPECT_EQ(Shown(), (Files{"/d/1.ovd", "/d/3.ovd", "/d/2.ovd"}));

    // A fifth file shifts the oldest out.
    AddRecentFileOpen("/d/4.ovd");
    AddRecentFileOpen("/d/5.ovd");
    EXPECT_EQ(Shown(), (Files{"/d/5.ovd", "/d/4.ovd", "/d/1.ovd", "/d/3.ovd"}));

    // The fourth moves up; nothing drops out.
    AddRecentFileOpen("/d/3.ovd");
    EXPECT_EQ(Shown(), (Files{"/d/3.ovd", "/d/5.ovd", "/d/4.ovd", "/d/1.ovd"}));

    // A path too short to be a file changes no entry.
    AddRecentFileOpen("a.o");
    EXPECT_EQ(Shown(), (Files{"/d/3.ovd", "/d/5.ovd", "/d/4.ovd", "/d/1.ovd"}));
}

TEST_F(RecentFilesTest, ShortPathOnAnEmptyListShowsOnlyTheSeparator) {
    AddRecentFileOpen("");
    EXPECT_EQ(Shown(), Files{});
    AddRecentFileOpen("x");
    EXPECT_EQ(Shown(), Files{});
    EXPECT_TRUE(RecentFiles.separatorVisible);
}

}  // namespace
