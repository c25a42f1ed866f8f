// The lines of a large design read on a thread of its own while the window thread reads the rest:
// the design comes out as the window thread alone reads it, damaged lines and all, and a file
// that changes meanwhile ends that thread before its lines are taken.
#include <gtest/gtest.h>
#include <sched.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "items_testing.h"
#include "model/plot_tables.h"
#include "plotfile_testing.h"
#include "storage/damagenotes.h"
#include "storage/designcommands.h"
#include "storage/filepass.h"
#include "storage/plotfile.h"
#include "storage/plotsections.h"

namespace itemstest {

namespace {

constexpr int32_t kLines = 3000;

// Lines of every shape the file gives (plain lines, arcs, polylines with points, labelled
// pictures, lines off the floor), so that the sections come in many shapes.
void FillLines() {
    LineItems.ReDim(0, kLines);
    PolylinePoints.ReDim(0, 0);
    for (int32_t i = 1; i <= kLines; ++i) {
        LineItem& l = LineItems(i);
        l.Number = i;
        l.Page = static_cast<int16_t>(1 + i % 3);
        l.Layer = static_cast<int16_t>(1 + i % 7);
        l.Type = kShapeLine;
        l.X1 = static_cast<float>(i % 400) - 200.0f;
        l.Y1 = static_cast<float>(i % 97);
        l.X2 = l.X1 + 12.5f;
        l.Y2 = l.Y1 - 3.25f;
        l.FontStyle = "Arial";
        l.FontSize = 9.0f;
        if (i % 5 == 0) {
            l.Type = kShapeArc;
            l.CenterX = l.X1;
            l.CenterY = l.Y1;
            l.Radius = 6.0f + static_cast<float>(i % 11);
            l.AngleStart = 15.0f;
            l.AngleEnd = 200.0f;
        }
        if (i % 7 == 0) {
            l.Type = kShapePolyline;
            l.lineID = "P" + std::to_string(i);
            for (int32_t k = 1; k <= 3; ++k) {
                const int32_t p = AddPlotRecord(PolylinePoints);
                PolylinePoints(p) = {-1,
                                     l.lineID,
                                     k,
                                     0,
                                     0,
                                     l.X1 + static_cast<float>(k),
                                     l.Y1 - static_cast<float>(k),
                                     0.0f};
            }
        }
        if (i % 11 == 0) {
            l.LabelText = "Masking " + std::to_string(i);
            l.FileName = "flat" + std::to_string(i % 4) + ".png";
        }
        if (i % 13 == 0) l.Z1 = 2.5f;
    }
}

// Gives the key `key` of section `section` the stored value `value` ("i:12").
void SetStored(std::string& text, const std::string& section, const std::string& key,
               const std::string& value) {
    const size_t at = text.find("[" + section + "]\n");
    ASSERT_NE(at, std::string::npos) << section;
    const size_t line = text.find("\n" + key + "=", at);
    ASSERT_NE(line, std::string::npos) << section << " " << key;
    const size_t from = line + 2 + key.size();
    text.replace(from, text.find('\n', from) - from, value);
}

// Damage on both sides of where the two threads meet: a value a field refuses, a place beyond
// the drawing, a value of the wrong kind, a polyline's point made unreadable, and sections taken
// up again at the end of the file (whose keys no look-up of the reading thread may answer).
void DamageLines(const std::string& path) {
    std::string text = plotfile_test::ReadBytes(path);
    for (const char* section : {"LINE100", "LINE1200", "LINE2700"})
        SetStored(text, section, "Layer", "i:99999");
    SetStored(text, "LINE1500", "X1", "s:1e30");
    SetStored(text, "LINE2001", "Page", "t:one");
    SetStored(text, "LINE2800", "PolyPoint2", "t:2,x,-4,0");
    text += "[LINE2500]\nHeight=s:7\nX1=s:4\n";
    text += "[LINE2990]\nLabelText=t:Taken up again\n";
    plotfile_test::WriteBytes(path, text);
}

// What a read of the lines left.
struct LinesRead {
    VbArray<LineItem> lines;
    VbArray<PolylinePoint> points;
    DamageNotes notes;
    std::string message;  // of the open
};

using LinesReadAheadTest = ItemsTest;

// The lines of a large design, of a file of this version and of an older one, read on the window
// thread alone, with the lines read ahead at once, and with every line read ahead first: the same
// records, points and damage notes, whole. Read first, every line but those the other thread
// must leave (a value refused, a section taken up again) is taken as it read it.
TEST_F(LinesReadAheadTest, TheLinesReadAheadAreTheLinesTheWindowThreadReads) {
    FillLines();
    DesignFile file;
    file.Write(PlotFileIO_Lines);
    DamageLines(file.path());
    enum class Ahead { None, AtOnce, First };
    for (const double version : {kOwnVersion, 6.1}) {
        auto read = [&](Ahead ahead, int32_t& taken) {
            ResetProgramState();
            DrawingCount = "3";
            LinesRead got;
            file.Read(
                [&](const KeyPass& pass) {
                    const FileDamageRead damage;
                    KeyPass p = pass;
                    p.onKeyError = &FileDamageRead::NoteRefusedCount;
                    if (ahead == Ahead::None) {
                        PlotFileIO_Lines(p);
                    } else {
                        LinesReadAhead lines(p);
                        if (ahead == Ahead::First) lines.ReadEveryLineFirst();
                        PlotFileIO_LinesWith(p, &lines);
                        taken = lines.Taken();
                    }
                    got.notes = FilePass().Damage;
                },
                version);
            got.lines = LineItems;
            got.points = PolylinePoints;
            return got;
        };
        int32_t taken = 0;
        const LinesRead alone = read(Ahead::None, taken);
        ASSERT_EQ(alone.lines.UBound(), kLines) << version;
        EXPECT_FALSE(alone.notes.Empty()) << version;
        for (const Ahead ahead : {Ahead::AtOnce, Ahead::First}) {
            const LinesRead got = read(ahead, taken);
            EXPECT_TRUE(alone.lines == got.lines) << version;
            EXPECT_TRUE(alone.points == got.points) << version;
            EXPECT_TRUE(alone.notes == got.notes) << version;
            // The damage read as it should be.
            EXPECT_EQ(got.lines(1500).Flag, -1) << version;
            EXPECT_EQ(got.lines(2500).Height, 7.0f) << version;
            EXPECT_EQ(got.lines(2500).X1, 4.0f) << version;
            EXPECT_EQ(got.lines(2990).LabelText, "Taken up again") << version;
        }
        EXPECT_EQ(taken, kLines - 5) << version;
    }
}

// A file that changes while the lines are read ahead (another file opened, then this one again):
// the thread that read them is ended before the store lets the file go, and the window thread
// reads every line from the file open then.
TEST_F(LinesReadAheadTest, AFileOpenedMeanwhileEndsTheReadAheadAndItsLinesAreNotTaken) {
    FillLines();
    DesignFile file;
    file.Write(PlotFileIO_Lines);
    DesignFile other;
    LineItems.ReDim(0, 1);
    LineItems(1).Page = 1;
    LineItems(1).X1 = 1.0f;
    other.Write(PlotFileIO_Lines);

    ResetProgramState();
    DrawingCount = "3";
    file.Read(PlotFileIO_Lines);
    const VbArray<LineItem> lines = LineItems;
    const VbArray<PolylinePoint> points = PolylinePoints;

    ResetProgramState();
    DrawingCount = "3";
    int32_t taken = -1;
    file.Read([&](const KeyPass& pass) {
        LinesReadAhead ahead(pass);
        ASSERT_NE(OpenDataFile(other.path(), 0), 0) << DataFileLastError();
        ASSERT_NE(OpenDataFile(file.path(), 0), 0) << DataFileLastError();
        PlotFileIO_LinesWith(pass, &ahead);
        taken = ahead.Taken();
    });
    EXPECT_EQ(taken, 0);
    EXPECT_TRUE(LineItems == lines);
    EXPECT_TRUE(PolylinePoints == points);
}

// Memory that runs out on the other thread, before its first line, within a chunk or where one
// ends: the lines it read whole before are taken, the window thread reads every other, and the
// design comes out as the window thread alone reads it.
TEST_F(LinesReadAheadTest, MemoryRunningOutOnTheOtherThreadLeavesItsLinesToTheWindowThread) {
    FillLines();
    DesignFile file;
    file.Write(PlotFileIO_Lines);
    // Without memoryOutAfter, on the window thread alone.
    auto read = [&](std::optional<int32_t> memoryOutAfter, bool first, int32_t& taken) {
        ResetProgramState();
        DrawingCount = "3";
        file.Read([&](const KeyPass& pass) {
            if (!memoryOutAfter) {
                PlotFileIO_Lines(pass);
                return;
            }
            LinesReadAhead lines(pass, *memoryOutAfter);
            if (first) lines.ReadEveryLineFirst();
            PlotFileIO_LinesWith(pass, &lines);
            taken = lines.Taken();
        });
        return std::pair{LineItems, PolylinePoints};
    };
    int32_t taken = 0;
    const auto alone = read(std::nullopt, false, taken);
    ASSERT_EQ(alone.first.UBound(), kLines);
    // The other thread reads from the last chunk down: 3000 lines make 46 chunks of 64 and one
    // of 56.
    for (const int32_t after : {0, 100, 56 + 64 * 2, -1}) {
        for (const bool first : {true, false}) {
            SCOPED_TRACE("memory out after " + std::to_string(after) + " lines" +
                         (first ? ", read first" : ""));
            taken = -1;
            const auto got = read(after, first, taken);
            EXPECT_TRUE(got.first == alone.first);
            EXPECT_TRUE(got.second == alone.second);
            if (first)
                EXPECT_EQ(taken, after < 0 ? kLines : after);
            else
                EXPECT_LE(taken, after < 0 ? kLines : after);
        }
    }
}

// Runs the calling thread on one processor while it lives, as taskset does.
class OneProcessor {
  public:
    OneProcessor() {
        sched_getaffinity(0, sizeof was_, &was_);
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int c = 0; c < CPU_SETSIZE; ++c) {
            if (!CPU_ISSET(c, &was_)) continue;
            CPU_SET(c, &one);
            break;
        }
        sched_setaffinity(0, sizeof one, &one);
    }
    ~OneProcessor() { sched_setaffinity(0, sizeof was_, &was_); }
    OneProcessor(const OneProcessor&) = delete;
    OneProcessor& operator=(const OneProcessor&) = delete;

  private:
    cpu_set_t was_;
};

// File > Open of a damaged design of many lines, with the processors the machine has and on one
// processor (where nothing is read ahead): the same message and the same lines.
TEST_F(LinesReadAheadTest, ADamagedDesignOpensAlikeOnOneProcessorAndOnMany) {
    plotfile_test::ResetDesign();
    DrawingCount = "3";
    LineSaveLimit = 1'000'000;
    FillLines();
    DesignFile file;
    {
        ScriptedUi ui;
        ASSERT_EQ(OpenPlotFile(file.path(), 1, 2), 0) << ui.PromptLog();
    }
    DamageLines(file.path());
    auto open = [&] {
        plotfile_test::ResetDesign();
        SymbolLibraryLoaded = -1;
        LoadSystemFontList();
        LinesRead got;
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_TRUE(LoadDesignFile(file.path(), DesignNaming::FromFile)) << ui.PromptLog();
        if (ui.Prompts().size() == 1 && ui.Prompts()[0].title == "Damaged File")
            got.message = ui.Prompts()[0].text;
        else
            ADD_FAILURE() << "no damage reported:\n" << ui.PromptLog();
        got.lines = LineItems;
        got.points = PolylinePoints;
        return got;
    };
    const LinesRead many = open();
    LinesRead one;
    {
        const OneProcessor pinned;
        one = open();
    }
    ASSERT_EQ(many.lines.UBound(), kLines);
    EXPECT_FALSE(many.message.empty());
    EXPECT_EQ(many.message, one.message);
    EXPECT_TRUE(many.lines == one.lines);
    EXPECT_TRUE(many.points == one.points);
    EXPECT_EQ(many.lines(1500).Flag, -1);
}

}  // namespace

}  // namespace itemstest
