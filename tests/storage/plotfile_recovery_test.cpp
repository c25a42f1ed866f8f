// Repairing a design file whose header cannot be read.
#include <gtest/gtest.h>

#include <filesystem>

#include "model/plot_tables.h"
#include "model/preferences_properties.h"
#include "model/programvalues.h"
#include "plotfile_testing.h"
#include "setup_design.h"
#include "storage/recovery.h"

namespace plotfile_test {
namespace {

// Tests that drive the repair from its file name rule up to a whole open, repair and open again
// cycle. Most build a good design with Save, spoil its bytes, then run RecoverPlotFile directly or
// through OpenWithRepair with message box answers queued beforehand. The path is passed by
// reference: a repair that goes on changes it to name the copy, so later reads of path look at the
// copy and not at the damaged file. Answers are queued in the order in which the prompts appear.
class RecoveryTest : public DesignFileTest {
  protected:
    // What the caller of OpenPlotFile does: a repair while the user asks for one.
    int16_t OpenWithRepair(std::string& path) {
        int16_t result = OpenPlotFile(path, 0, 0);
        // Only -2 leads to a repair; 0 and other failures leave at once. When RecoverPlotFile
        // returns something other than -1, the loop ends with result still -2, so a repair that
        // was given up never looks like an opened file.
        while (result == -2) {
            if (RecoverPlotFile(path) != -1) break;
            result = OpenPlotFile(path, 0, 0);
        }
        return result;
    }
};

TEST_F(RecoveryTest, TheRepairedName) {
    struct Case {
        const char* path;
        const char* repaired;
    };
    // The third case loses everything from its first ".Ovd" on, not just the last extension, and a
    // name without an extension still gets one. The new extension is in lower case whatever the
    // old one was.
    for (const Case& c : {Case{"/d/Show.ovd", "/d/Show_recovered.ovd"},
                          Case{"/d/Show.OVD", "/d/Show_recovered.ovd"},
                          Case{"/d/My.Ovd.backup.ovd", "/d/My_recovered.ovd"},
                          Case{"/d/plot", "/d/plot_recovered.ovd"}})
        EXPECT_EQ(RecoveredFileName(c.path), c.repaired) << c.path;
}

// A saved design with the bytes 26, 18 and 16 in its header, as a file that
// went through a damaged transfer.
std::string DamagedCopy(const std::string& saved, const std::string& damaged) {
    std::string bytes = ReadBytes(saved);
    for (const char* key : {"Application=", "Exe=", "Version="}) {
        const size_t at = bytes.find(key);
        EXPECT_NE(at, std::string::npos) << key;
        // The 2 steps over the type prefix "t:", so the stray bytes land at the start of the value
        // and leave the key readable.
        bytes.insert(at + std::string(key).size() + 2, "\x1a\x12\x10");
    }
    const size_t venue = bytes.find("VENUE=t:");
    // "VENUE=t:" has 8 characters, so 9 is just behind the first letter: "Globe Theatre" becomes
    // "G", byte 16, "lobe Theatre".
    bytes.insert(venue + 9, std::string(1, '\x10'));
    WriteBytes(damaged, bytes);
    return bytes;
}

TEST_F(RecoveryTest, AFileWithStrayControlBytesIsRepairedAndOpens) {
    FillSetupDesign();
    VENUE = "Globe Theatre";
    const SetupSnapshot saved = TakeSetupSnapshot();
    const std::string good = folder_.File("good.ovd");
    Save(good);
    std::string path = folder_.File("Show.OVD");
    const std::string damaged = DamagedCopy(good, path);
    // Clears the design in memory, so that the comparison with the snapshot can only succeed
    // through what the repaired file holds.
    ResetDesign();

    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);  // attempt to recover
    ui.AnswerMessageBox(vbOK);   // "Repairing File"
    EXPECT_EQ(OpenWithRepair(path), 0) << ui.PromptLog();
    EXPECT_EQ(path, folder_.File("Show_recovered.ovd"));
    ASSERT_EQ(ui.Prompts().size(), 2u);
    EXPECT_EQ(ui.Prompts()[1].text,
              "Repairing File: " + folder_.File("Show.OVD") + NewLineText + "Press OK to continue");
    ExpectSameSetup(TakeSetupSnapshot(), saved);
    EXPECT_EQ(FileApplication, "Darvello");

    // The copy is the file without those bytes, and without the check line
    // that the repair makes untrue, ended by CR LF.
    std::string expected;
    // The last "#check " marks where the check line starts; it and whatever follows are cut before
    // the three byte values are filtered out. Line feeds stay as they were.
    for (char c : damaged.substr(0, damaged.rfind("#check ")))
        if (c != 26 && c != 18 && c != 16) expected.push_back(c);
    EXPECT_EQ(ReadBytes(path), expected + "\r\n");
    // The damaged file itself is left as it was.
    EXPECT_EQ(ReadBytes(folder_.File("Show.OVD")), damaged);
}

TEST_F(RecoveryTest, TheFixtureOfADamagedTransferOpensAfterRepair) {
    const std::string source = std::string(DARVELLO_TEST_DATA_DIR) + "/designfile/damaged.ovd";
    std::string path = folder_.File("damaged.ovd");
    // The repaired copy is written beside its source, so working on a copy in the temporary folder
    // keeps the test data directory unchanged.
    std::filesystem::copy_file(source, path);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);
    ui.AnswerMessageBox(vbOK);
    EXPECT_EQ(OpenWithRepair(path), 0) << ui.PromptLog();
    EXPECT_EQ(VENUE, "Old Vic");
    EXPECT_EQ(Dimmers.UBound(), 2);
    EXPECT_EQ(Dimmers(2).Rack, "B");
}

TEST_F(RecoveryTest, AnExistingRepairedCopyIsReplaced) {
    const std::string good = folder_.File("good.ovd");
    Save(good);
    std::string path = folder_.File("show.ovd");
    DamagedCopy(good, path);
    WriteBytes(folder_.File("show_recovered.ovd"), "an older copy");
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    EXPECT_EQ(RecoverPlotFile(path), -1);
    EXPECT_EQ(ReadBytes(path).find("an older copy"), std::string::npos);
}

TEST_F(RecoveryTest, AMissingFileGivesAnEmptyCopyThatFailsToOpen) {
    std::string path = folder_.File("gone.ovd");
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    EXPECT_EQ(RecoverPlotFile(path), -1);
    // Nothing was read, so the copy holds just the line end that the repair appends.
    EXPECT_EQ(ReadBytes(path), "\r\n");
    ui.AnswerMessageBox(vbOK);
    // The result is -1 and not -2, so a caller looping as OpenWithRepair does would stop here
    // instead of repairing the copy again.
    EXPECT_EQ(OpenPlotFile(path, 0, 0), -1);
    EXPECT_EQ(ui.Prompts().back().text.rfind("A problem was encountered", 0), 0u);
}

TEST_F(RecoveryTest, AnErrorWritingTheCopyAsksWhetherToGoOn) {
    const std::string good = folder_.File("good.ovd");
    Save(good);
    // The repaired name is taken by a folder, so the copy cannot be put there.
    std::filesystem::create_directory(folder_.File("good_recovered.ovd"));
    for (VbMsgBoxResult answer : {vbCancel, vbOK}) {
        // A fresh path for each answer, since the OK pass changes it.
        std::string path = good;
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        ui.AnswerMessageBox(answer);
        const int16_t result = RecoverPlotFile(path);
        ASSERT_EQ(ui.Prompts().size(), 2u);
        const std::string& text = ui.Prompts()[1].text;
        EXPECT_NE(text.find(" Error encountered recovering OVD file." + NewLineText +
                            "Select OK to coninue loading the file, Cancel to abort file loading."),
                  std::string::npos)
            << text;
        // The low three bits of the button value hold the button set; the icon and default button
        // flags lie above them.
        EXPECT_EQ(ui.Prompts()[1].buttons & 7, vbOKCancel);
        if (answer == vbCancel) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(path, good);
        } else {
            // OK reports -1 and moves path to the repaired name although no copy could be written
            // there; Cancel returns 0 and leaves path alone.
            EXPECT_EQ(result, -1);
            EXPECT_EQ(path, folder_.File("good_recovered.ovd"));
        }
        // No temporary file is left behind.
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos);
    }
}

TEST_F(RecoveryTest, BrokenFilesNeverCrashTheOpen) {
    std::string random;
    uint32_t seed = 12345;
    for (int i = 0; i < 4000; ++i) {
        // The fixed seed and unsigned wraparound give the same bytes on each run. The first step
        // yields 3554416254, whose bits 16 to 23 make the byte 0xDC.
        seed = seed * 1103515245u + 12345u;
        random.push_back(static_cast<char>(seed >> 16));
    }
    const std::string good = folder_.File("good.ovd");
    FillSetupDesign();
    VENUE = "Globe";
    Save(good);
    const std::string whole = ReadBytes(good);
    // The "cut short" case keeps 10 characters from here: the 8 of "VENUE=t:" and "Gl" of "Globe".
    // The check line at the end is lost as well.
    const size_t venue = whole.find("VENUE=");
    struct Case {
        const char* name;
        std::string bytes;
        int16_t result;
        std::string prompt;  // how the one message starts
    };
    const Case cases[] = {
        {"random bytes", random, -1, "A problem was encountered attempting to open"},
        {"empty", "", -1, "A problem was encountered attempting to open"},
        {"header line alone", "DARVELLO-KEYED-STORE 1\n", kPlotFileRefused,
         "The design file " + folder_.File("header line alone.ovd") + " is empty"},
        // Cut in the middle of the production texts: nothing is read.
        {"cut short", whole.substr(0, venue + 10), kPlotFileRefused,
         "The design file " + folder_.File("cut short.ovd") + " ends early"},
    };
    for (const Case& c : cases) {
        const std::string path = folder_.File(std::string(c.name) + ".ovd");
        WriteBytes(path, c.bytes);
        ResetDesign();
        // A marker set after the reset: it must survive, which shows that a failed open leaves the
        // current design alone.
        VENUE = "Kept";
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(OpenPlotFile(path, 0, 0), c.result) << c.name;
        // The busy flag has to be back at 0 on the failure paths too.
        EXPECT_EQ(FileBusy, 0);
        ASSERT_EQ(ui.Prompts().size(), 1u) << c.name;
        // rfind with position 0 matches only at the start of the text, so this is a prefix test.
        EXPECT_EQ(ui.Prompts()[0].text.rfind(c.prompt, 0), 0u) << ui.PromptLog();
        EXPECT_EQ(VENUE, "Kept") << c.name;
    }
}

}  // namespace
}  // namespace plotfile_test
