// The drawing-entity limit checked before every save.
#include <gtest/gtest.h>

#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/stats_statistics.h"
#include "plotfile_testing.h"

namespace plotfile_test {
namespace {

class EntityLimitTest : public DesignFileTest {
  protected:
    // Adds live line items on drawing 1 until the design counts `total`.
    void CountUpTo(int32_t total) {
        const int32_t others = CountDrawingEntities() - LiveLines();
        ASSERT_GE(total, others);
        LineItems.ReDim(0, total - others);
        for (int32_t i = 1; i <= LineItems.UBound(); ++i) LineItems(i).Page = 1;
        ASSERT_EQ(CountDrawingEntities(), total);
    }
    static int32_t LiveLines() {
        int32_t n = 0;
        for (int32_t i = 1; i <= LineItems.UBound(); ++i) n += LineItems(i).Flag == 0;
        return n;
    }
    // The warning of a save of `total` entities that leaves out `dropped` of `lines` line items.
    static std::string Warning(int32_t total, int32_t dropped = 0, int32_t lines = 0,
                               const std::string& drawings = "drawing 1") {
        std::string middle =
            dropped == 0
                ? "Everything is saved, but there is no room for more."
                : "This save leaves out " + std::to_string(dropped) + " of the " +
                      std::to_string(lines) + " line items: the last ones drawn, on " + drawings +
                      ". Every other item is saved, and the left-out lines stay in the "
                      "open design until it is closed.";
        return "The design holds " + std::to_string(total) +
               " drawing entities; a design file keeps at most 31000." + NewLineText + middle +
               NewLineText + DrawingEntityCountText(CountDrawingEntityParts()) + NewLineText +
               "Delete items you no longer need, or move part of the design into another design "
               "file, and save again.";
    }
};

TEST_F(EntityLimitTest, EveryCountedTableAddsItsUpperBound) {
    const int32_t start = CountDrawingEntities();
    Gels.ReDim(0, Gels.UBound() + 5);
    CueList.ReDim(0, CueList.UBound() + 2);
    PolylinePoints.ReDim(0, 4);
    PolylinePoints(2).Flag = -1;
    PolylinePoints(3).Flag = 1;
    TextItems.ReDim(0, 3);
    TextItems(2).Flag = -1;
    EXPECT_EQ(CountDrawingEntities(), start + 5 + 2 + 2 + 2);
    // A table not created counts nothing.
    Lamps.Erase();
    Instruments.Erase();
    EXPECT_NO_THROW(CountDrawingEntities());
}

TEST_F(EntityLimitTest, TheWarningStartsAtThirtyOneThousand) {
    for (int32_t total : {30999, 31000}) {
        CountUpTo(total);
        ScriptedUi ui;
        if (total >= 31000) ui.AnswerMessageBox(vbOK);
        CheckDrawingEntityLimit();
        EXPECT_EQ(DrawingEntityTotal, total);
        if (total < 31000) {
            EXPECT_TRUE(ui.Prompts().empty());
            EXPECT_EQ(LineSaveLimit, LineItems.UBound());
        } else {
            ASSERT_EQ(ui.Prompts().size(), 1u);
            EXPECT_EQ(ui.Prompts()[0].text, Warning(total));
            EXPECT_EQ(LineSaveLimit, LiveLines());
        }
    }
}

TEST_F(EntityLimitTest, LinesAreCutByWhatTheDesignIsOver) {
    struct Case {
        int32_t others;  // entities that are not lines
        int32_t lines;
        int32_t limit;
    };
    // 5 over with 200 live lines leaves 195; more over than lines leaves 0.
    for (const Case& c : {Case{30805, 200, 195}, Case{31500, 200, 0}}) {
        ResetDesign();
        Gels.ReDim(0, Gels.UBound() + c.others - CountDrawingEntities());
        LineItems.ReDim(0, c.lines + 3);
        for (int32_t i = 1; i <= LineItems.UBound(); ++i) LineItems(i).Page = 1;
        for (int32_t i = 1; i <= 3; ++i) LineItems(i).Flag = -1;  // deleted lines count nothing
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        CheckDrawingEntityLimit();
        EXPECT_EQ(DrawingEntityTotal, c.others + c.lines);
        EXPECT_EQ(LineSaveLimit, c.limit);
    }
}

TEST_F(EntityLimitTest, LinesLeftOutOfTheFileStayInTheDesign) {
    DrawingCount = "3";
    CountUpTo(1000);
    LineItems(1).Page = 0;  // the symbol editor's drawing
    LineItems(2).Page = 4;  // beyond the drawings in use
    LineItems(3).Page = 3;
    const int32_t counted = CountDrawingEntities();
    CheckDrawingEntityLimit();
    EXPECT_EQ(DrawingEntityTotal, counted - 2);
    for (int32_t i = 1; i <= 3; ++i) EXPECT_EQ(LineItems(i).Flag, 0) << i;
    EXPECT_FALSE(IsSavedDrawingPage(0));
    EXPECT_FALSE(IsSavedDrawingPage(4));
    EXPECT_TRUE(IsSavedDrawingPage(3));
}

TEST_F(EntityLimitTest, ABackupWhileTheSymbolEditorWorksLosesNothing) {
    DrawingCount = "2";
    LineItems.ReDim(0, 3);
    LineItems(1).Page = 0;  // a line of the symbol being edited
    LineItems(2).Page = 5;  // on a drawing no longer in use
    LineItems(3).Page = 2;
    CurrentDrawing = 0;
    Save(folder_.File("backup.ovd"));
    for (int32_t i = 1; i <= 3; ++i) EXPECT_EQ(LineItems(i).Flag, 0) << i;
    EXPECT_EQ(LineItems(1).Page, 0);
}

TEST_F(EntityLimitTest, EverySaveChecksTheLimit) {
    CountUpTo(31002);
    const std::string path = folder_.File("large.ovd");
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    EXPECT_EQ(OpenPlotFile(path, 1, 2), 0);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, Warning(31002, 2, LiveLines()));
    EXPECT_EQ(LineSaveLimit, LiveLines() - 2);
    // Reading checks nothing.
    Open(path);
}

// A save of a design over the limit says exactly what it leaves out: how many line items, that
// they are the last ones drawn, and on which drawings; the file then holds exactly the others.
// A design so far over that its lines cannot make up for it says by how much it stays over.
TEST_F(EntityLimitTest, TheWarningNamesTheLinesASaveLeavesOut) {
    DrawingCount = "3";
    CountUpTo(31004);
    const int32_t lines = LiveLines();
    for (int32_t i = 1; i <= lines; ++i) LineItems(i).X1 = static_cast<float>(i);
    LineItems(lines - 3).Page = 2;  // the last four: two on drawing 2, then drawings 3 and 1
    LineItems(lines - 2).Page = 2;
    LineItems(lines - 1).Page = 3;
    const std::string path = folder_.File("over.ovd");
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(OpenPlotFile(path, 1, 2), 0);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text, Warning(31004, 4, lines, "drawings 1, 2, 3"));
    }
    ResetDesign();
    Open(path);
    ASSERT_EQ(LineItems.UBound(), lines - 4);
    for (int32_t i = 1; i <= lines - 4; ++i) EXPECT_EQ(LineItems(i).X1, static_cast<float>(i));

    ResetDesign();
    Gels.ReDim(0, Gels.UBound() + 31100 - CountDrawingEntities());
    LineItems.ReDim(0, 30);
    for (int32_t i = 1; i <= 30; ++i) LineItems(i).Page = 1;
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    CheckDrawingEntityLimit();
    EXPECT_EQ(LineSaveLimit, 0);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_NE(ui.Prompts()[0].text.find(
                  "This save leaves out 30 of the 30 line items: the last ones drawn, on drawing "
                  "1. Every other item is saved, and the left-out lines stay in the open design "
                  "until it is closed. Even without its line items the file holds 100 entities "
                  "more than it should."),
              std::string::npos)
        << ui.Prompts()[0].text;
}

}  // namespace
}  // namespace plotfile_test
