// Both library readers stay whole on random file contents: values of the
// wrong kind, out of range, huge or negative counts, missing sections.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "libraryfile_testing.h"
#include "model/fieldkeys.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "storage/libraryfile.h"
#include "storage/symbolfile.h"
#include "testing/record_diff.h"
#include "testing/store_values.h"

namespace libfiles_test {

namespace {

// Answers every prompt with No (hide further reports and go on).
class AnswerNo : public UserInterface {
  public:
    // Counting the boxes lets the test show at its end that the readers' reports really came
    // through this object.
    VbMsgBoxResult ShowMessageBox(const MessageBoxRequest&) override {
        ++boxes;
        return vbNo;
    }
    InputBoxAnswer ShowInputBox(const InputBoxRequest&) override { return {}; }
    FileDialogAnswer ShowFileDialog(PromptKind, const FileDialogOptions&) override { return {}; }
    void ProcessPendingEvents() override {}
    void ShowBusyPointer(bool) override {}
    int boxes = 0;
};

// Writes files full of random values and feeds them to both readers. What a reader must accept or
// refuse is worked out from the counts alone, never from the values in the rows.
class RandomLibraryFileTest : public LibraryFileTest {
  protected:
    // The seed is fixed, and the code takes remainders instead of using a library distribution, so
    // each run builds the same files and a failing round can be repeated.
    std::mt19937 random_{20240611};

    // Half of the draws are small, 0 to 11, so that plausible indices and counts turn up often.
    // The rest split evenly between 0 down to -49999, 0 to 99999, and the full 32-bit range.
    int32_t Number() {
        switch (random_() % 6) {
            case 0:
                return -static_cast<int32_t>(random_() % 50000);
            case 1:
                return static_cast<int32_t>(random_() % 100000);
            case 2:
                // Draws above 2147483647 turn negative here: 4294967295 becomes -1.
                return static_cast<int32_t>(random_());
            default:
                return static_cast<int32_t>(random_() % 12);
        }
    }
    // The texts cover empty and blank strings, numbers stored as text, a number too large for 16
    // bits, lists with parts that are not finite numbers, and a tab with a backslash.
    std::string Text() {
        static const char* texts[] = {"",
                                      "  ",
                                      "abc",
                                      "-1",
                                      "1e30",
                                      "0,1,2",
                                      "1,2,3,4,5,6,7,8",
                                      "0,0,1,X,1,nan,inf,-0",
                                      "40000",
                                      "\t\\x"};
        return texts[random_() % std::size(texts)];
    }
    // One random value under the key, of a random kind.
    void Put(const std::string& section, const std::string& key) {
        KeyPass pass;
        pass.direction = kFileWrite;
        // The kind is drawn without regard to the key, so a name may hold a number and a count may
        // hold text.
        switch (random_() % 3) {
            case 0: {
                int32_t v = Number();
                TransferInt(pass, section, key, v);
                break;
            }
            case 1: {
                // Dividing by 7 gives a fraction unless the number is a multiple of 7: 10 becomes
                // about 1.43, while 14 becomes 2.
                float v = static_cast<float>(Number()) / 7.0f;
                TransferSingle(pass, section, key, v);
                break;
            }
            default: {
                std::string v = Text();
                TransferText(pass, section, key, v);
            }
        }
    }
};

TEST_F(RandomLibraryFileTest, ReadersStayWholeOnRandomContents) {
    AnswerNo no;
    ScopedUserInterface scope(no);
    const std::vector<std::string> symbolKeys = {
        "Name",        "Number",        "refID",     "Flag",           "Class",
        "MinX",        "NumberOfLines", "LINE1Type", "LINE1Flag",      "LINE1Layer",
        "LINE1Attr",   "LINE1StartX",   "LINE2Type", "LINE2Flag",      "LINE2NUMBEROFPOINTS",
        "LINE2POINT1", "LINE1POINT1",   "TEXT1Flag", "TEXT1FontStyle", "TEXT3FontSize"};
    const std::vector<std::string> libraryKeys = {
        "Flag",     "refID",  "Qty",   "Price1",   "Manuf",        "Type",    "Moveable",
        "NumLamps", "ChPan0", "Alias", "Category", "Transmission", "PicFile", "Lumens"};
    // The tables are not reset between rounds, so each read starts from whatever the rounds before
    // it left.
    for (int round = 0; round < 40; ++round) {
        const std::string path = PathOf("random" + std::to_string(round) + ".dat");
        ASSERT_NE(OpenDataFile(path, 1), 0);
        Put("GRAPHICHEADER", "LibraryVersion");
        KeyPass pass;
        pass.direction = kFileWrite;
        // Three rounds in four, on average, use a count from 0 to 5; the others may be negative or
        // huge.
        int32_t count = static_cast<int32_t>(random_() % 6);
        if (random_() % 4 == 0) count = Number();
        TransferInt(pass, "GRAPHICSYMBOLS", "NumberSymbols", count);
        // Six sections are written whatever the count says, so the file may hold more symbols than
        // it promises, or fewer.
        for (int s = 0; s < 6; ++s)
            for (const std::string& key : symbolKeys)
                if (random_() % 3) Put("GRAPHIC" + std::to_string(s), key);
        bool countBeyondALibrary = false;
        for (const char* section : {"FIXTURETYPES", "BULBTYPES", "GELTYPES", "GOBOTYPES",
                                    "MiscLibTypes", "DistroTypes", "GripTypes"}) {
            int32_t n = static_cast<int32_t>(random_() % 5);
            // The remainder keeps its sign, so n lies between -39999 and 39999. That reaches both
            // refused ranges, below 0 and above 32767.
            if (random_() % 5 == 0) n = Number() % 40000;
            countBeyondALibrary = countBeyondALibrary || n < 0 || n > 32767;
            TransferInt(pass, section, "NumberTypes", n);
        }
        for (const char* stem : {"FIXTURETYPE", "BULBTYPE", "GELTYPE", "GOBOTYPE", "MiscLib",
                                 "DistroType", "GripType"})
            for (int r = 1; r <= 4; ++r)
                for (const std::string& key : libraryKeys)
                    if (random_() % 2) Put(stem + std::to_string(r), key);
        ASSERT_GT(storetest::CloseWithEndRecord(), 0);

        // A count of symbols below zero or beyond what a library holds
        // refuses the file; any other is read, whatever the sections hold.
        const bool countRefused = count < 0 || count > kMaxLibrarySymbols;
        EXPECT_EQ(OpenSymbolFile(0, static_cast<int16_t>(round % 2 ? -1 : 0), path),
                  countRefused ? -1 : 0)
            << count;
        ASSERT_TRUE(SymbolLibrary.IsCreated());
        EXPECT_GE(SymbolLibrary.UBound(), 0);
        // A count the library cannot hold, or beyond the rows the file holds, refuses the file
        // and changes no table; any other file is read.
        const VbArray<FixtureType> typesBefore = FixtureTypes;
        const VbArray<GelColor> gelsBefore = Gels;
        const VbArray<MiscLibItem> stockBefore = MiscLibTypes;
        const int16_t read =
            OpenLibraryFile(kLibraryRead, static_cast<int16_t>(round % 2 ? -1 : 0), path);
        // This check runs one way only. A count within 32767 may still be refused, for example
        // 20000 when the file has four rows, so a result of -1 without the flag is no failure.
        if (countBeyondALibrary) {
            EXPECT_EQ(read, -1);
        }
        if (read != 0) {
            EXPECT_EQ(read, -1);
            EXPECT_TRUE(RecordsEqual(FixtureTypes.Items(), typesBefore.Items(), kFixtureTypeKeys));
            EXPECT_TRUE(RecordsEqual(Gels.Items(), gelsBefore.Items(), kGelColorKeys));
            EXPECT_TRUE(RecordsEqual(MiscLibTypes.Items(), stockBefore.Items(), kMiscLibItemKeys));
        }
        EXPECT_TRUE(FixtureTypes.IsCreated());
        EXPECT_TRUE(Gels.IsCreated());
        EXPECT_LE(FixtureTypes.UBound(), 32767 * 2);
        // Every type read has at least one lamp and one circuit.
        for (int32_t i = 1; i <= FixtureTypes.UBound(); ++i) {
            // NumLamps is among the random keys and may be stored as zero, negative or text.
            // NumCircuits is not among them, so its lower bound must come from the reader itself.
            EXPECT_GE(FixtureTypes(i).NumLamps, 1);
            EXPECT_GE(FixtureTypes(i).NumCircuits, 1);
        }
    }
    // Without at least one box over the forty rounds, the reports would have bypassed the replaced
    // interface.
    EXPECT_GT(no.boxes, 0);
}

}  // namespace

}  // namespace libfiles_test
