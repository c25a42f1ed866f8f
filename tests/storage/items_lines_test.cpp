// The LINES section: numbering, the line limit of a save and the points of
// the polylines.
#include <gtest/gtest.h>

#include <algorithm>

#include "items_testing.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "storage/plotsections.h"
#include "testing/scripted_ui.h"

namespace itemstest {

namespace {

using ItemsLinesTest = ItemsTest;

int32_t AddLine(int16_t type, int16_t page, float x1, const std::string& id = {}) {
    const int32_t i = AddPlotRecord(LineItems);
    LineItem& l = LineItems(i);
    l.Type = type;
    l.Page = page;
    l.X1 = x1;
    l.Layer = 3;
    l.lineID = id;
    return i;
}

int32_t AddPoint(const std::string& id, int32_t idx, float x, float y, int16_t flag = -1) {
    const int32_t i = AddPlotRecord(PolylinePoints);
    PolylinePoints(i) = {flag, id, idx, 0, 0, x, y, 0.0f};
    return i;
}

// Item 2 deleted, item 4 on drawing 0, the others on drawing 1, two drawings
// in use: three sections numbered 1 to 3; item 4 stays in the design.
TEST_F(ItemsLinesTest, LiveLinesOnTheDrawingsInUseAreRenumbered) {
    DrawingCount = "2";
    for (float x : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f}) AddLine(kShapeLine, 1, x);
    LineItems(2).Flag = -1;
    LineItems(4).Page = 0;
    DesignFile file;
    file.Write(PlotFileIO_Lines);
    EXPECT_EQ(file.Value("LINES", "Number"), "i:3");
    EXPECT_EQ(file.Numbered("LINE"), (std::vector<std::string>{"LINE1", "LINE2", "LINE3"}));
    EXPECT_EQ(file.Value("LINE2", "Number"), "i:2");
    EXPECT_EQ(file.Value("LINE2", "X1"), "s:3");
    EXPECT_EQ(LineItems(4).Flag, 0);
    ResetProgramState();
    file.Read(PlotFileIO_Lines);
    ASSERT_EQ(LineItems.UBound(), 3);
    for (int32_t n = 1; n <= 3; ++n) EXPECT_EQ(LineItems(n).Number, n);
    EXPECT_EQ(LineItems(3).X1, 5.0f);
}

// The limit of a save: at most that many lines, counted and written alike.
TEST_F(ItemsLinesTest, SaveWritesAtMostTheLineLimit) {
    for (float x : {1.0f, 2.0f, 3.0f, 4.0f}) AddLine(kShapeLine, 1, x);
    LineItems(1).Flag = -1;
    for (int32_t limit : {2, 0, 3, 10}) {
        LineSaveLimit = limit;
        DesignFile file;
        file.Write(PlotFileIO_Lines);
        const int32_t written = std::min(limit, 3);
        EXPECT_EQ(file.Value("LINES", "Number"), "i:" + std::to_string(written)) << limit;
        EXPECT_EQ(static_cast<int32_t>(file.Numbered("LINE").size()), written) << limit;
        if (written > 0) {
            EXPECT_EQ(file.Value("LINE1", "X1"), "s:2") << limit;
        }
    }
}

// Points are written in table order and numbered 1 to k; only points in
// use, only for polylines. Reading replaces every point of the plot.
TEST_F(ItemsLinesTest, PolylinePointsAreRenumberedInTableOrder) {
    AddLine(kShapePolyline, 1, 0.0f, "P");
    AddLine(kShapeLine, 1, 0.0f, "L");
    AddLine(kShapePolyline, 1, 0.0f, "Q");
    AddPoint("P", 2, 10.5f, -4.0f);
    AddPoint("L", 1, 1.0f, 1.0f);     // points of a line that is no polyline
    AddPoint("Q", 1, 7.0f, 7.0f, 0);  // out of use
    AddPoint("P", 1, 20.0f, 0.25f);
    AddPoint("P", 3, -3.0f, 1.0e7f);
    DesignFile file;
    file.Write(PlotFileIO_Lines);
    EXPECT_EQ(file.Value("LINE1", "NumberOfPolylinePoints"), "i:3");
    EXPECT_EQ(file.Value("LINE1", "PolyPoint1"), "t:1,10.5,-4,0");
    EXPECT_EQ(file.Value("LINE1", "PolyPoint2"), "t:2,20,0.25,0");
    EXPECT_EQ(file.Value("LINE1", "PolyPoint3"), "t:3,-3,1E+07,0");
    EXPECT_FALSE(file.Has("LINE2", "NumberOfPolylinePoints"));
    EXPECT_EQ(file.Value("LINE3", "NumberOfPolylinePoints"), "i:0");
    EXPECT_FALSE(file.Has("LINE3", "PolyPoint1"));

    AddPoint("stale", 1, 0.0f, 0.0f);
    file.Read(PlotFileIO_Lines);
    ASSERT_EQ(PolylinePoints.UBound(), 3);
    const float xs[] = {10.5f, 20.0f, -3.0f};
    for (int32_t k = 1; k <= 3; ++k) {
        EXPECT_EQ(PolylinePoints(k).lineID, "P");
        EXPECT_EQ(PolylinePoints(k).idx, k);
        EXPECT_EQ(PolylinePoints(k).X, xs[k - 1]);
        EXPECT_EQ(PolylinePoints(k).Flag, -1);
    }
    EXPECT_EQ(PolylinePoints(3).Y, 1.0e7f);
}

// The order number comes from the point's text, not from its key; a point
// text that is no point adds nothing and fails its step only.
TEST_F(ItemsLinesTest, PointTextsAsTheyAreRead) {
    DesignFile file;
    WriteStore(file.path(),
               {Int("LINES", "Number", 1), Int("LINE1", "Type", kShapePolyline),
                Txt("LINE1", "lineID", "P"), Int("LINE1", "NumberOfPolylinePoints", 5),
                Txt("LINE1", "PolyPoint1", "3,120.5,-48,0"), Txt("LINE1", "PolyPoint2", "9,1,2"),
                Txt("LINE1", "PolyPoint3", "x,1,2,3"), Txt("LINE1", "PolyPoint5", " 4,1,2,3 ")});
    EXPECT_EQ(file.Read(PlotFileIO_Lines), 2);
    ASSERT_EQ(PolylinePoints.UBound(), 2);
    EXPECT_EQ(PolylinePoints(1).idx, 3);
    EXPECT_EQ(PolylinePoints(1).X, 120.5f);
    EXPECT_EQ(PolylinePoints(1).Y, -48.0f);
    EXPECT_EQ(PolylinePoints(2).idx, 4);
    EXPECT_EQ(PolylinePoints(2).Z, 3.0f);
}

// A damaged point count is reported and reads no point; the line is read.
TEST_F(ItemsLinesTest, DamagedPointCountReadsNoPoint) {
    for (int32_t count : {-2, 2'000'000'000, 20000}) {
        DesignFile file;
        WriteStore(
            file.path(),
            WholeFile("10.0.0", {Int("LINES", "Number", 1), Int("LINE1", "Type", kShapePolyline),
                                 Sng("LINE1", "X1", 4.0f), Int("LINE1", "Page", 1),
                                 Int("LINE1", "NumberOfPolylinePoints", count),
                                 Txt("LINE1", "PolyPoint1", "1,1,1,1")}));
        const std::string message = OpenReportingDamage(file.path());
        EXPECT_NE(message.find("lists " + std::to_string(count) + " polyline points"),
                  std::string::npos)
            << message;
        EXPECT_EQ(PolylinePoints.UBound(), 0) << count;
        ASSERT_EQ(LineItems.UBound(), 1) << count;
        EXPECT_EQ(LineItems(1).X1, 4.0f) << count;
    }
}

// Without the count the sections are read into the live lines the design
// holds, and the points are added to those already there.
TEST_F(ItemsLinesTest, MissingCountReadsIntoTheLiveLines) {
    AddLine(kShapeLine, 1, 1.0f);
    AddLine(kShapeLine, 1, 2.0f);
    AddLine(kShapePolyline, 1, 3.0f, "Z");
    LineItems(1).Flag = -1;
    AddPoint("Z", 1, 5.0f, 5.0f);
    DesignFile file;
    WriteStore(file.path(), {Sng("LINE1", "X1", 20.0f), Int("LINE2", "Type", kShapePolyline),
                             Txt("LINE2", "lineID", "Z"), Int("LINE2", "NumberOfPolylinePoints", 1),
                             Txt("LINE2", "PolyPoint1", "2,6,6,0")});
    file.Read(PlotFileIO_Lines);
    ASSERT_EQ(LineItems.UBound(), 3);
    EXPECT_EQ(LineItems(1).X1, 1.0f);
    EXPECT_EQ(LineItems(2).X1, 20.0f);
    EXPECT_EQ(LineItems(3).lineID, "Z");
    ASSERT_EQ(PolylinePoints.UBound(), 2);
    EXPECT_EQ(PolylinePoints(2).idx, 2);
}

// Files before 9 give the label the design's line font; before 6.2 layers
// are 10 lower; colours before 9.2 are black lines on white fills.
TEST_F(ItemsLinesTest, OlderFilesThroughTheSection) {
    FONTLINE = "Courier";
    FONTLINESIZE = 11.0f;
    DesignFile file;
    WriteStore(file.path(),
               {Int("LINES", "Number", 1), Int("LINE1", "Type", kShapeCircle),
                Int("LINE1", "Layer", 5), Sng("LINE1", "Radius", 3.0f), Int("LINE1", "Arrow", 1),
                Txt("LINE1", "FontStyle", "Arial"), Int("LINE1", "FontBold", 1),
                Int("LINE1", "ObjectColor", 255), Int("LINE1", "FillColor", 0)});
    file.Read(PlotFileIO_Lines, 6.1);
    const LineItem& l = LineItems(1);
    EXPECT_EQ(l.Layer, 15);
    EXPECT_EQ(l.Arrow, 0);
    EXPECT_EQ(l.FontStyle, "Courier");
    EXPECT_EQ(l.FontSize, 11.0f);
    EXPECT_EQ(l.FontBold, 0);
    EXPECT_EQ(l.ObjectColor, 0u);
    EXPECT_EQ(l.FillColor, kWhiteColor);
    EXPECT_EQ(l.Radius2, 3.0f);
    file.Read(PlotFileIO_Lines, 9.2);
    EXPECT_EQ(LineItems(1).Layer, 5);
    EXPECT_EQ(LineItems(1).Arrow, 1);
    EXPECT_EQ(LineItems(1).FontStyle, "Arial");
    EXPECT_EQ(LineItems(1).FontBold, 1);
    EXPECT_EQ(LineItems(1).ObjectColor, 255u);
    EXPECT_EQ(LineItems(1).FillColor, 0u);
}

// The label's font switches set to True and negative angles survive a save.
TEST_F(ItemsLinesTest, LabelFontSwitchesAndNegativeAnglesSurvive) {
    const int32_t i = AddLine(kShapeLine, 1, 1.0f);
    LineItems(i).FontBold = -1;
    LineItems(i).FontItalic = -1;
    LineItems(i).FontUnderline = 1;
    LineItems(i).Orientation = -90;
    LineItems(i).Pitch = -15;
    DesignFile file;
    file.Write(PlotFileIO_Lines);
    ResetProgramState();
    file.Read(PlotFileIO_Lines);
    EXPECT_EQ(LineItems(1).FontBold, -1);
    EXPECT_EQ(LineItems(1).FontItalic, -1);
    EXPECT_EQ(LineItems(1).FontUnderline, 1);
    EXPECT_EQ(LineItems(1).Orientation, -90);
    EXPECT_EQ(LineItems(1).Pitch, -15);
}

}  // namespace

namespace {

// Long line and text tables let the window run while they are saved and
// read, every few hundred items.
TEST_F(ItemsLinesTest, LongTablesLetTheWindowRun) {
    ScriptedUi ui;
    for (int32_t i = 1; i <= 600; ++i) {
        AddLine(kShapeLine, 1, 1.0f);
        TextItems(AddPlotRecord(TextItems)).Page = 1;
    }
    const auto sections = [](const KeyPass& pass) {
        PlotFileIO_Lines(pass);
        PlotFileIO_Texts(pass);
    };
    DesignFile file;
    file.Write(sections);
    EXPECT_GE(ui.DoEventsCalls(), 4);
    const int afterSave = ui.DoEventsCalls();
    file.Read(sections);
    EXPECT_GE(ui.DoEventsCalls() - afterSave, 4);
}

}  // namespace

}  // namespace itemstest
