// The drawing-entity limit checked before every save.
#include <gtest/gtest.h>

#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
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
    static std::string Warning(int32_t total) {
        return "Warning... The allowable number of drawing entities is 31000" + NewLineText +
               " Number of drawing entities in this design file (" + std::to_string(total) +
               ")  has exceded the maximum allowable, some drawing entities will not be saved. "
               "Line drawing entities will be reduced to allowable number." +
               NewLineText +
               " Check the design statistics from the File | Project | Statistics menu command "
               "for an overview of the drawing entities in this design.";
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
    EXPECT_EQ(ui.Prompts()[0].text, Warning(31002));
    EXPECT_EQ(LineSaveLimit, LiveLines() - 2);
    // Reading checks nothing.
    Open(path);
}

}  // namespace
}  // namespace plotfile_test
