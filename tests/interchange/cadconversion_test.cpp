// "Convert to Darvello" on drawings dxflib writes: each entity kind becomes its line or text
// item at the plot coordinates the preview placed it, layers map onto plot layers, hidden and
// unshown layers stay out, metric drawings scale by their units, and a conversion that would
// pass the design's entity limit adds nothing. Also the preview's fit and picture.
#include "interchange/cadconversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <numbers>

#include "interchange/cadpreview.h"
#include "interchange/legacydxf.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/sheets_pages.h"
#include "platform/cadimport/cadimport.h"
#include "platform/surface/recordingsurface.h"
#include "shell/programstate.h"
#include "storage/plotfile.h"
#include "testing/dxf_drawing.h"
#include "testing/record_diff.h"
#include "testing/scripted_ui.h"
#include "testing/temp_folder.h"

namespace {

constexpr float kTol = 1e-3f;

class CadConversionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        ASSERT_TRUE(folder_.Make("cadconvert"));
        CurrentDrawing = 1;
        DrawingCount = "1";
        // A 36 by 24 inch sheet at 1/4 in = 1 ft: 1728 by 1152 plot inches, centred on
        // (864, 576), so its top-left corner is the plot's (0, 0).
        PageSizes(0).Width = 36;
        PageSizes(0).Height = 24;
        DrawingSheets(1).PageCenterX = 864;
        DrawingSheets(1).PageCenterY = 576;
        view_.PageSize = 0;
        view_.PageScale = 0.25f;
    }
    void TearDown() override { ResetProgramState(); }

    // An inch drawing whose frame runs from (0, 0) to (100, 50), so that the drawing's
    // top-left corner is (0, 50).
    std::string WriteStage(int insUnits = 1) {
        const std::string path = (folder_.Path() / "stage.dxf").string();
        DxfDrawingFile f(path, DL_Codes::AC1015, insUnits,
                         {{"0"}, {"WALLS", 1}, {"SEATS", 3}, {"OFF", 5, true}});
        f.Entities([](DL_Dxf& dxf, DL_WriterA& w) {
            dxf.writePolyline(w, DL_PolylineData(4, 0, 0, 1), OnLayer("WALLS"));
            for (auto [x, y] : {std::pair{0, 0}, {100, 0}, {100, 50}, {0, 50}})
                dxf.writeVertex(w, DL_VertexData(x, y, 0, 0));
            dxf.writePolylineEnd(w);
            dxf.writePolyline(w, DL_PolylineData(4, 0, 0, 1), OnLayer("WALLS"));
            for (auto [x, y] : {std::pair{10, 10}, {11, 10}, {11, 11}, {10, 11}})
                dxf.writeVertex(w, DL_VertexData(x, y, 0, 0));
            dxf.writePolylineEnd(w);
            dxf.writeLine(w, DL_LineData(20, 20, 3, 30, 25, 8), OnLayer("0"));
            dxf.writeLine(w, DL_LineData(40, 40, 0, 40, 40, 0), OnLayer("0"));  // no length
            dxf.writeArc(w, DL_ArcData(50, 25, 0, 2, 0, 90), OnLayer("0"));
            dxf.writeCircle(w, DL_CircleData(60, 25, 0, 5), OnLayer("0"));
            dxf.writeEllipse(w, DL_EllipseData(70, 25, 0, 0, 10, 0, 0.5, 0, 2 * std::numbers::pi),
                             OnLayer("0"));
            dxf.writePolyline(w, DL_PolylineData(2, 0, 0, 0), OnLayer("0"));
            dxf.writeVertex(w, DL_VertexData(80, 10, 0, 0));
            dxf.writeVertex(w, DL_VertexData(90, 10, 0, 0));
            dxf.writePolylineEnd(w);
            dxf.writeText(w, DL_TextData(5, 45, 0, 0, 0, 0, 0, 1, 0, 0, 0, "Zero", "STANDARD", 0),
                          OnLayer("0"));
            dxf.writeText(w, DL_TextData(5, 40, 0, 0, 0, 0, 40, 1, 0, 0, 0, "Big", "STANDARD", 0),
                          OnLayer("0"));
            dxf.writeText(w,
                          DL_TextData(30, 40, 0, 35, 40, 0, 5, 1, 0, 1, 0, "Centre", "STANDARD",
                                      std::numbers::pi / 2),
                          OnLayer("0"));
            dxf.writeMText(
                w,
                DL_MTextData(60, 40, 0, 0, 0, 0, 10, 50, 1, 1, 1, 1, "Fly\\PFloor", "STANDARD", 0),
                OnLayer("0"));
            dxf.writeCircle(w, DL_CircleData(90, 40, 0, 3), OnLayer("SEATS"));
            dxf.writeLine(w, DL_LineData(0, 0, 0, 5, 5, 0), OnLayer("OFF"));
        });
        return path;
    }

    // A drawing written by hand: a line framing it from (0, 0) to (100, 50) as entity 1, so that
    // its top-left corner lands on the plot's (0, 0), then the given entities' groups.
    std::string WriteFramed(const std::string& entities) {
        const std::string path = (folder_.Path() / "framed.dxf").string();
        std::ofstream(path, std::ios::binary)
            << "  0\nSECTION\n  2\nENTITIES\n"
               "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n100\n 21\n50\n"
            << entities << "  0\nENDSEC\n  0\nEOF\n";
        return path;
    }

    // Opens the drawing as "Select File" does and places it by the preview of a 300 by 300
    // picture, the drawing's top-left corner dragged onto the sheet's top-left corner.
    void Open(const std::string& path) {
        CadImport.CadHandle = DXFCreate(path);
        ASSERT_NE(CadImport.CadHandle, 0) << CadLastError();
        ResetCadLayers();
        CollectCadLayers();
        FitPreviewSheet(view_.PageSize, view_.PageScale, 300, 300);
        view_.OffsetX = CadImport.SheetLeft;
        view_.OffsetY = CadImport.SheetTop;
    }

    std::vector<int16_t> PlotLayers() const {
        std::vector<int16_t> layers;
        for (size_t i = 0; i < CadImport.CadLayers.size(); ++i)
            layers.push_back(static_cast<int16_t>(3 + i));
        return layers;
    }

    const LineItem* LineOfType(int16_t type, int n = 0) const {
        for (int32_t i = 1; LineItems.IsCreated() && i <= LineItems.UBound(); ++i)
            if (LineItems(i).Type == type && n-- == 0) return &LineItems(i);
        return nullptr;
    }
    const TextItem* TextNamed(const std::string& text) const {
        for (int32_t i = 1; TextItems.IsCreated() && i <= TextItems.UBound(); ++i)
            if (TextItems(i).TextString == text) return &TextItems(i);
        return nullptr;
    }

    // Converts the open drawing with every layer as it is: with `says` empty, its three items land
    // without a word; otherwise the conversion is refused with a message that starts with `says`,
    // and nothing lands.
    void ExpectConversion(const char* says) {
        ScriptedUi ui;
        if (*says == '\0') {
            EXPECT_EQ(ConvertCadDrawing(view_, PlotLayers()), 3) << ui.PromptLog();
            EXPECT_TRUE(ui.Prompts().empty());
            return;
        }
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(ConvertCadDrawing(view_, PlotLayers()), -1);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text.rfind(says, 0), 0u) << ui.Prompts()[0].text;
        EXPECT_TRUE(ui.Prompts()[0].text.ends_with("Nothing was imported."));
        EXPECT_FALSE(LineItems.IsCreated() && LineItems.UBound() > 0);
        EXPECT_FALSE(TextItems.IsCreated() && TextItems.UBound() > 0);
        EXPECT_EQ(DesignModified, 0);
    }

    TempFolder folder_;
    CadImportView view_;
};

TEST_F(CadConversionTest, ProgramResetClosesTheDrawingAndForgetsTheImport) {
    Open(WriteStage());
    const int32_t handle = CadImport.CadHandle;
    CadImport.GhostOffLayers = -1;
    CadImport.ConvertPolylines = -1;
    LegacyDxf.DxfFilePath = "plan.dxf";
    LegacyDxf.DxfLayerCount = 3;
    ResetProgramState();
    EXPECT_EQ(CadDrawingOf(handle), nullptr);
    const CadImportState fresh;
    EXPECT_EQ(CadImport.CadHandle, fresh.CadHandle);
    EXPECT_TRUE(CadImport.CadLayers.empty());
    EXPECT_EQ(CadImport.GhostOffLayers, fresh.GhostOffLayers);
    EXPECT_EQ(CadImport.ConvertPolylines, fresh.ConvertPolylines);
    EXPECT_EQ(CadImport.PreviewZoom, fresh.PreviewZoom);
    EXPECT_EQ(LegacyDxf.DxfFilePath, "");
    EXPECT_EQ(LegacyDxf.DxfLayerCount, 0);
}

TEST_F(CadConversionTest, PreviewFitsTheSheetIntoNinetyPercentOfThePicture) {
    FitPreviewSheet(0, 0.25f, 300, 300);
    EXPECT_FLOAT_EQ(CadImport.PreviewZoom, 0.15625f);
    EXPECT_EQ(CadImport.SheetLeft, 10);
    EXPECT_EQ(CadImport.SheetTop, 40);
    EXPECT_FLOAT_EQ(CadImport.SheetCenterX, 928);
    EXPECT_FLOAT_EQ(CadImport.SheetCenterY, 832);
}

TEST_F(CadConversionTest, LayersAreCollectedInTheOrderTheyAreMetAndMappedFromFifteen) {
    Open(WriteStage());
    ASSERT_EQ(CadImport.CadLayers.size(), 4u);
    const char* names[] = {"0", "WALLS", "SEATS", "OFF"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(CadImport.CadLayers[i].Name, names[i]);
        EXPECT_EQ(CadImport.CadLayers[i].PlotLayer, 15 + static_cast<int16_t>(i));
        EXPECT_EQ(CadImport.CadLayers[i].Show, -1);
    }
    EXPECT_EQ(CadImport.CadLayers[0].Color, kCadLayerZeroColor);
    EXPECT_EQ(CadImport.CadLayers[1].Color, 0x0000FFu);
    // The default mapping never passes the last plot layer.
    EXPECT_EQ(DefaultPlotLayer(236), 250);
    EXPECT_EQ(DefaultPlotLayer(237), 250);
    EXPECT_EQ(DefaultPlotLayer(400), 250);
}

TEST_F(CadConversionTest, EveryKindLandsWhereThePreviewPlacedIt) {
    Open(WriteStage());
    CadImport.CadLayers[2].Show = 0;  // SEATS: "No"
    const CadImportOffsets offsets = PrepareCadOffsets(view_);
    EXPECT_EQ(offsets.X, 0);
    EXPECT_EQ(offsets.Y, 0);
    view_.LineWidth = 3;
    ScriptedUi ui;
    ASSERT_EQ(ConvertCadDrawing(view_, PlotLayers()), 12);  // the multi-line text gives two
    EXPECT_EQ(DesignModified, -1);

    // The frame: its top-left corner (0, 50) at the plot's (0, 0), y downwards.
    const LineItem* frame = LineOfType(kShapePolyline, 0);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->Layer, 4);  // WALLS is row 2
    EXPECT_EQ(frame->Closed, 1);
    EXPECT_EQ(frame->ObjectColor, 0x0000FFu);
    EXPECT_EQ(frame->Thickness, 3);
    std::vector<std::pair<float, float>> points;
    for (int32_t i = 1; i <= PolylinePoints.UBound(); ++i)
        if (PolylinePoints(i).lineID == frame->lineID)
            points.emplace_back(PolylinePoints(i).X, PolylinePoints(i).Y);
    const std::vector<std::pair<float, float>> expected = {
        {0, 50}, {100, 50}, {100, 0}, {0, 0}, {0, 50}};
    EXPECT_EQ(points, expected);

    const LineItem* square = LineOfType(kShapePolyline, 1);
    ASSERT_TRUE(square);
    EXPECT_FLOAT_EQ(square->X1, 10);
    EXPECT_FLOAT_EQ(square->Y1, 40);
    EXPECT_EQ(square->Closed, 1);

    const LineItem* line = LineOfType(kShapeLine, 0);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->Layer, 3);
    EXPECT_FLOAT_EQ(line->X1, 20);
    EXPECT_FLOAT_EQ(line->Y1, 30);
    EXPECT_FLOAT_EQ(line->X2, 30);
    EXPECT_FLOAT_EQ(line->Y2, 25);
    EXPECT_FLOAT_EQ(line->TrimHgt, 3);
    EXPECT_FLOAT_EQ(line->Height, 8);
    EXPECT_FLOAT_EQ(line->LabelX, 25);

    // The two-point polyline is a straight line without points.
    const LineItem* two = LineOfType(kShapeLine, 1);
    ASSERT_TRUE(two);
    EXPECT_FLOAT_EQ(two->X1, 80);
    EXPECT_FLOAT_EQ(two->Y1, 40);
    EXPECT_FLOAT_EQ(two->X2, 90);
    EXPECT_TRUE(two->lineID.empty());
    EXPECT_EQ(LineOfType(kShapeLine, 2), nullptr);  // neither the dot nor the hidden line

    const LineItem* arc = LineOfType(kShapeArc);
    ASSERT_TRUE(arc);
    EXPECT_FLOAT_EQ(arc->CenterX, 50);
    EXPECT_FLOAT_EQ(arc->CenterY, 25);
    EXPECT_FLOAT_EQ(arc->Radius, 2);
    EXPECT_FLOAT_EQ(arc->AngleStart, 0);
    EXPECT_NEAR(arc->AngleEnd, std::numbers::pi / 2, 1e-6);
    EXPECT_NEAR(arc->X1, 52, kTol);
    EXPECT_NEAR(arc->Y1, 25, kTol);
    EXPECT_NEAR(arc->X2, 50, kTol);
    EXPECT_NEAR(arc->Y2, 23, kTol);
    EXPECT_EQ(arc->FillStyle, 1);

    const LineItem* circle = LineOfType(kShapeCircle);
    ASSERT_TRUE(circle);
    EXPECT_FLOAT_EQ(circle->X1, 60);
    EXPECT_FLOAT_EQ(circle->Y1, 25);
    EXPECT_FLOAT_EQ(circle->Radius, 5);
    EXPECT_EQ(LineOfType(kShapeCircle, 1), nullptr);  // SEATS is not shown

    // The ellipse's major axis points up the drawing: up the plan, a turn of -90.
    const LineItem* ellipse = LineOfType(kShapeEllipse);
    ASSERT_TRUE(ellipse);
    EXPECT_FLOAT_EQ(ellipse->X1, 70);
    EXPECT_FLOAT_EQ(ellipse->Y1, 25);
    EXPECT_FLOAT_EQ(ellipse->Radius, 10);
    EXPECT_FLOAT_EQ(ellipse->Aspect, 0.5f);
    EXPECT_EQ(ellipse->Orientation, -90);

    const TextItem* zero = TextNamed("Zero");
    ASSERT_TRUE(zero);
    EXPECT_FLOAT_EQ(zero->X, 5);
    EXPECT_FLOAT_EQ(zero->Y, 5);
    EXPECT_FLOAT_EQ(zero->FontSize, 10);  // height 0
    EXPECT_EQ(zero->Rotation, 360);
    EXPECT_EQ(zero->FontStyle, "Arial");
    EXPECT_EQ(zero->Layer, 3);
    const TextItem* big = TextNamed("Big");
    ASSERT_TRUE(big);
    EXPECT_FLOAT_EQ(big->FontSize, 72);  // 40 x 2.1 = 84
    const TextItem* centre = TextNamed("Centre");
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->X, 35, kTol);  // placed at its alignment point
    EXPECT_NEAR(centre->Y, 10, kTol);
    EXPECT_FLOAT_EQ(centre->FontSize, 10);  // 10.5 goes to the even 10
    EXPECT_EQ(centre->Rotation, 270);
    // The multi-line text's two lines: one text item each, the second one line spacing (5/3 of
    // the height, 10 here) below the first.
    const TextItem* fly = TextNamed("Fly");
    ASSERT_TRUE(fly);
    EXPECT_FLOAT_EQ(fly->FontSize, 21);
    EXPECT_FLOAT_EQ(fly->Y, 10);
    const TextItem* floor = TextNamed("Floor");
    ASSERT_TRUE(floor);
    EXPECT_FLOAT_EQ(floor->X, fly->X);
    EXPECT_NEAR(floor->Y, 10 + 10 * 5.0 / 3, kTol);
    EXPECT_EQ(floor->Rotation, fly->Rotation);
    EXPECT_EQ(TextNamed("Fly\nFloor"), nullptr);

    EXPECT_EQ(DrawingSheets(1).PageScale, 0.25f);
    EXPECT_EQ(DrawingSheets(1).PageSize, 0);
}

TEST_F(CadConversionTest, ImportScaleAndHiddenLayersChangeWhatLands) {
    Open(WriteStage());
    view_.Scale = 50;
    view_.ShowHidden = true;
    ScriptedUi ui;
    ASSERT_GT(ConvertCadDrawing(view_, PlotLayers()), 0);
    const LineItem* square = LineOfType(kShapePolyline, 1);
    ASSERT_TRUE(square);
    EXPECT_FLOAT_EQ(square->X1, 5);
    EXPECT_FLOAT_EQ(square->Y1, 20);
    // The line of the layer the drawing turns off comes along: (0,0)-(5,5) at 50 %.
    bool hidden = false;
    for (int32_t i = 1; i <= LineItems.UBound(); ++i)
        if (LineItems(i).Layer == 6 && LineItems(i).Type == kShapeLine) {
            hidden = true;
            EXPECT_FLOAT_EQ(LineItems(i).X2, 2.5f);
            EXPECT_FLOAT_EQ(LineItems(i).Y2, 22.5f);
        }
    EXPECT_TRUE(hidden);
}

TEST_F(CadConversionTest, PolylinesBecomeLinesWhenAsked) {
    Open(WriteStage());
    view_.PolylinesToLines = true;
    ScriptedUi ui;
    ASSERT_GT(ConvertCadDrawing(view_, PlotLayers()), 0);
    EXPECT_EQ(LineOfType(kShapePolyline), nullptr);
    EXPECT_FALSE(PolylinePoints.IsCreated() && PolylinePoints.UBound() > 0);
    // The frame's four sides, the square's four, the wall line and the two-point polyline.
    int lines = 0;
    for (int32_t i = 1; i <= LineItems.UBound(); ++i) lines += LineItems(i).Type == kShapeLine;
    EXPECT_EQ(lines, 4 + 4 + 1 + 1);
    EXPECT_EQ(CadImport.ConvertPolylines, -1);
}

TEST_F(CadConversionTest, MetricDrawingLandsInInchesAtItsUnitsScale) {
    const std::string path = (folder_.Path() / "metric.dxf").string();
    {
        DxfDrawingFile f(path, DL_Codes::AC1015, 4, {{"0"}});
        f.Entities([](DL_Dxf& dxf, DL_WriterA& w) {
            dxf.writeLine(w, DL_LineData(0, 0, 0, 2540, 0, 0), OnLayer("0"));
            dxf.writeLine(w, DL_LineData(0, 254, 0, 0, 0, 0), OnLayer("0"));
        });
    }
    Open(path);
    int32_t units = 0;
    ASSERT_EQ(DXFUnits(CadImport.CadHandle, units), 1);
    view_.Scale = CadUnitsPercent(units);
    ScriptedUi ui;
    ASSERT_EQ(ConvertCadDrawing(view_, PlotLayers()), 2);
    // 2540 mm are 100 inches; 254 mm 10 inches, the top edge at plot y 0.
    EXPECT_NEAR(LineItems(1).X2, 100, kTol);
    EXPECT_NEAR(LineItems(1).Y1, 10, kTol);
    EXPECT_NEAR(LineItems(2).Y1, 0, kTol);
    EXPECT_NEAR(LineItems(2).Y2, 10, kTol);
}

TEST_F(CadConversionTest, ConversionThatWouldPassTheEntityLimitAddsNothing) {
    Open(WriteStage());
    // The design has room for 5 more entities, fewer than the drawing brings.
    LineItems.ReDim(0, 0);
    LineItems.ReDim(0, 31000 - 5 - CountDrawingEntities());
    for (int32_t i = 1; i <= LineItems.UBound(); ++i) LineItems(i).Page = 1;
    const auto lines = LineItems;
    const auto sheet = DrawingSheets(1);
    const int32_t held = CountDrawingEntities();
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    EXPECT_EQ(ConvertCadDrawing(view_, PlotLayers()), -1);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    // The message says what the drawing would add and how many fit, and that nothing was added.
    EXPECT_NE(ui.Prompts()[0].text.find("Nothing was added"), std::string::npos);
    EXPECT_NE(ui.Prompts()[0].text.find("the design holds " + std::to_string(held)),
              std::string::npos);
    EXPECT_NE(ui.Prompts()[0].text.find("and only 5 fit"), std::string::npos)
        << ui.Prompts()[0].text;
    ASSERT_EQ(LineItems.UBound(), lines.UBound());
    for (int32_t i = 1; i <= lines.UBound(); ++i) EXPECT_TRUE(LineItems(i) == lines(i)) << i;
    EXPECT_FALSE(TextItems.IsCreated() && TextItems.UBound() > 0);
    EXPECT_TRUE(DrawingSheets(1) == sheet);
    EXPECT_EQ(DesignModified, 0);
}

TEST_F(CadConversionTest, WithoutADrawingNothingIsConverted) {
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    EXPECT_EQ(ConvertCadDrawing(view_, {}), -1);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text,
              "No graphic items found, no import to Darvello Drawing was done.");
    EXPECT_FALSE(LineItems.IsCreated() && LineItems.UBound() > 0);
}

TEST_F(CadConversionTest, PreviewDrawsShownLayersInTheirColoursAndGhostsTheOthers) {
    Open(WriteStage());
    CadImport.CadLayers[2].Show = 0;  // SEATS
    const auto circles = [](const RecordingSurface& s, uint32_t colour) {
        int n = 0;
        for (const SurfaceRecord& r : s.Records())
            n += (r.op == SurfaceOp::Circle || r.op == SurfaceOp::Dot) &&
                 r.state.foreColor == colour;
        return n;
    };
    RecordingSurface picture(300, 300);
    DrawCadPreview(picture, view_);
    // On layer 0: the circle, the arc (a dot at this size) and the line without length.
    EXPECT_EQ(circles(picture, kCadLayerZeroColor), 3);
    EXPECT_EQ(circles(picture, kCadGhostColor), 0);  // SEATS is not drawn (its circle a dot)
    CadImport.GhostOffLayers = -1;
    picture.ClearRecords();
    DrawCadPreview(picture, view_);
    EXPECT_EQ(circles(picture, kCadGhostColor), 1);
    // No texts in the preview.
    for (const SurfaceRecord& r : picture.Records()) EXPECT_NE(r.op, SurfaceOp::Text);
}

TEST_F(CadConversionTest, PreviewGridWhoseStepRoundsToNothingIsLeftOut) {
    const auto dotted = [](const RecordingSurface& s) {
        int n = 0;
        for (const SurfaceRecord& r : s.Records())
            n += r.op == SurfaceOp::Line && r.state.drawStyle == Surface::vbDot;
        return n;
    };
    DisplayPreferences(1).ViewOrigin = 0;  // no origin marker
    RecordingSurface picture(300, 300);
    view_.GridShown = true;
    view_.Grid = 1;  // 0.156 pixels: rounds to 0
    DrawCadPreview(picture, view_);
    EXPECT_EQ(dotted(picture), 6);  // the outline and its diagonals only
    picture.ClearRecords();
    view_.Grid = 192;  // a step of 30 pixels: 10 columns and 7 rows of lines
    DrawCadPreview(picture, view_);
    EXPECT_EQ(dotted(picture), 6 + 10 + 7);
}

// A drawing whose entity lies beyond the drawing's reach, or at no number at all, adds nothing:
// the message names the entity and its layer. The same drawing without it converts.
TEST_F(CadConversionTest, EntitiesOutsideTheDrawingAddNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        CadPoint end;      // the second line's end point
        float radius;      // the circle's radius
        const char* says;  // "" when the drawing converts
    };
    const Case cases[] = {
        {{1e38f, 20, 0}, 5, "The line (entity 2) on layer \"FAR\" ("},
        {{nan, 20, 0}, 5, "The line (entity 2) on layer \"FAR\" is not a number."},
        {{30, -inf, 0}, 5, "The line (entity 2) on layer \"FAR\" is too large."},
        {{30, 20, 0}, 3e38f, "The circle (entity 3) on layer \"0\"'s radius ("},
        {{30, 20, 0}, 5, ""},
    };
    const std::string path = (folder_.Path() / "far.svg").string();
    std::ofstream(path) << "<svg xmlns='http://www.w3.org/2000/svg'/>";
    // The refused drawings first: each leaves the design empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const CadFileReader previous = SetSvgDrawingReader([&c](const std::string&, std::string&) {
            auto data = std::make_unique<CadDrawingData>();
            data->Layers = {{"0", 7, false}, {"FAR", 1, false}};
            CadEntity near, far, circle;
            near.Kind = far.Kind = kCadKindLine;
            near.LayerName = "0";
            near.Point1 = {0, 0, 0};
            near.Point2 = {10, 10, 0};
            far.LayerName = "FAR";
            far.Point1 = {20, 20, 0};
            far.Point2 = c.end;
            circle.Kind = kCadKindCircle;
            circle.LayerName = "0";
            circle.Point1 = {5, 5, 0};
            circle.CurveRadius = c.radius;
            data->Layouts.push_back({near, far, circle});
            return data;
        });
        Open(path);
        SetSvgDrawingReader(previous);
        for (CadLayer& layer : CadImport.CadLayers) layer.Show = -1;
        ExpectConversion(c.says);
    }
}

// What the conversion works out from numbers within the drawing can lie beyond it: the ends of an
// arc from its centre and radius, the later lines of a tall text below its first, the ends an
// arc of the centre and axis form gives. Each refuses the conversion, naming the entity, before
// anything is added; the same entities a little nearer convert.
TEST_F(CadConversionTest, EveryNumberTheConversionStoresMustLieWithinTheDrawing) {
    const struct Case {
        const char* what;
        std::string groups;  // entity 2, after the frame
        const char* says;    // "" when the drawing converts
        int32_t items;       // added when it converts, the frame included
    } cases[] = {
        {"an arc whose start lies 1.25e7 inches out, its centre and radius within",
         "  0\nARC\n  8\n0\n 10\n11500000\n 20\n0\n 40\n1000000\n 50\n0\n 51\n90\n",
         "The arc (entity 2) on layer \"0\" (", 0},
        {"the same arc of a smaller radius",
         "  0\nARC\n  8\n0\n 10\n11500000\n 20\n0\n 40\n100000\n 50\n0\n 51\n90\n", "", 2},
        {"a text of three lines 5e6 high, its third line 1.67e7 down",
         "  0\nTEXT\n  8\n0\n 10\n0\n 20\n0\n 40\n5000000\n  1\nA^JB^JC\n",
         "The text (entity 2) on layer \"0\" (", 0},
        {"the same text of two lines",
         "  0\nTEXT\n  8\n0\n 10\n0\n 20\n0\n 40\n5000000\n  1\nA^JB\n", "", 3},
    };
    const auto held = [](const auto& table) { return table.IsCreated() ? table.UBound() : 0; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(WriteFramed(c.groups));
        const int32_t lines = held(LineItems), texts = held(TextItems);
        DesignModified = 0;
        ScriptedUi ui;
        if (*c.says == '\0') {
            EXPECT_EQ(ConvertCadDrawing(view_, PlotLayers()), c.items) << ui.PromptLog();
            EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
            continue;
        }
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(ConvertCadDrawing(view_, PlotLayers()), -1);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        const std::string& text = ui.Prompts()[0].text;
        EXPECT_EQ(text.rfind(c.says, 0), 0u) << text;
        EXPECT_NE(text.find("feet) is beyond the drawing"), std::string::npos) << text;
        EXPECT_TRUE(text.ends_with("Nothing was imported.")) << text;
        EXPECT_EQ(held(LineItems), lines);
        EXPECT_EQ(held(TextItems), texts);
        EXPECT_EQ(DesignModified, 0);
    }

    // An arc of the centre and axis form keeps the start and end points it is given: a start
    // beyond the drawing refuses it, one within converts.
    const std::string path = (folder_.Path() / "axis.svg").string();
    std::ofstream(path) << "<svg xmlns='http://www.w3.org/2000/svg'/>";
    for (const float startX : {1.3e7f, 7.0f}) {
        SCOPED_TRACE(startX);
        const CadFileReader previous =
            SetSvgDrawingReader([startX](const std::string&, std::string&) {
                auto data = std::make_unique<CadDrawingData>();
                data->Layers = {{"0", 7, false}};
                CadEntity arc;
                arc.Kind = kCadKindArc;
                arc.LayerName = "0";
                arc.Flags = 1;
                arc.Point1 = {5, 5, 0};
                arc.Point2 = {2, 0, 0};
                arc.Ratio = 1;
                arc.CurveRadius = 2;
                arc.StartAngle = 0;
                arc.EndAngle = 90;
                arc.Point3 = {startX, 5, 0};
                arc.Point4 = {5, 7, 0};
                data->Layouts.push_back({arc});
                return data;
            });
        Open(path);
        SetSvgDrawingReader(previous);
        const int32_t lines = held(LineItems);
        ScriptedUi ui;
        if (startX < 100) {
            ASSERT_EQ(ConvertCadDrawing(view_, PlotLayers()), 1) << ui.PromptLog();
            const LineItem& arc = LineItems(LineItems.UBound());
            EXPECT_EQ(arc.Type, kShapeArc);
            EXPECT_NEAR(arc.X1 - arc.CenterX, 2, kTol);
            continue;
        }
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(ConvertCadDrawing(view_, PlotLayers()), -1);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text.rfind("The arc (entity 1) on layer \"0\" (", 0), 0u)
            << ui.Prompts()[0].text;
        EXPECT_EQ(held(LineItems), lines);
    }
}

// A text lands on its alignment point only when it is justified on it (groups 72, 73) and the
// file gives the point; a plain left-aligned one, written without the point as CAD programs
// write it, lands on its first point, as does one turned any number of times.
TEST_F(CadConversionTest, TextsLandOnTheirAlignmentPointOnlyWhenJustified) {
    const std::string point = " 10\n10\n 20\n20\n 40\n5\n";
    const std::string alignment = " 11\n40\n 21\n45\n";
    const struct Case {
        const char* text;
        std::string groups;
        float x, y;  // where it lands on the plot
    } cases[] = {
        {"Plain", point, 10, 30},
        {"Given", point + alignment, 10, 30},
        {"Centred", point + alignment + " 72\n1\n", 40, 5},
        {"Top", point + alignment + " 73\n3\n", 40, 5},
        {"Unpointed", point + " 72\n2\n", 10, 30},
        {"Turned", point + " 50\n3e301\n", 10, 30},
    };
    std::string entities;
    for (const Case& c : cases)
        entities += "  0\nTEXT\n  8\n0\n" + c.groups + "  1\n" + c.text + "\n";
    Open(WriteFramed(entities));
    ScriptedUi ui;
    ASSERT_EQ(ConvertCadDrawing(view_, PlotLayers()), 7) << ui.PromptLog();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TextItem* text = TextNamed(c.text);
        ASSERT_TRUE(text);
        EXPECT_NEAR(text->X, c.x, kTol);
        EXPECT_NEAR(text->Y, c.y, kTol);
        EXPECT_GE(text->Rotation, 0);
        EXPECT_LE(text->Rotation, 720);
    }
    EXPECT_EQ(TextNamed("Plain")->Rotation, 360);
}

// Heights, sizes and ratios the design cannot hold refuse the conversion, naming the entity, as
// its points do; a drawing of ordinary ones converts.
TEST_F(CadConversionTest, HeightsAndSizesTheDesignCannotHoldAddNothing) {
    const struct Case {
        const char* what;
        std::string groups;  // entity 2
        const char* says;    // "" when the drawing converts
    } cases[] = {
        {"a line 1e308 below the floor",
         "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 30\n-1e308\n 11\n10\n 21\n10\n",
         "The line (entity 2) on layer \"0\"'s height is too large."},
        {"a line ending 1e15 up",
         "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n10\n 21\n10\n 31\n1e15\n",
         "The line (entity 2) on layer \"0\"'s height ("},
        {"a 3D polyline through a point 1e15 up",
         "  0\nPOLYLINE\n  8\n0\n 66\n1\n 70\n8\n"
         "  0\nVERTEX\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n 70\n32\n"
         "  0\nVERTEX\n  8\n0\n 10\n5\n 20\n5\n 30\n1e15\n 70\n32\n  0\nSEQEND\n  8\n0\n",
         "The polyline (entity 2) on layer \"0\"'s height ("},
        {"an ellipse without a major axis, its minor one 1e300 times it",
         "  0\nELLIPSE\n  8\n0\n 10\n1\n 20\n1\n 11\n0\n 21\n0\n 40\n1e300\n",
         "The ellipse (entity 2) on layer \"0\"'s minor axis is not a number."},
        {"a circle of radius -5", "  0\nCIRCLE\n  8\n0\n 10\n5\n 20\n5\n 40\n-5\n",
         "The circle (entity 2) on layer \"0\"'s radius (-5 in the drawing's units) is below 0."},
        {"a text of height -1e6", "  0\nTEXT\n  8\n0\n 10\n1\n 20\n2\n 40\n-1000000\n  1\nA\n",
         "The text (entity 2) on layer \"0\"'s height (-1000000 in the drawing's units) is below "
         "0."},
        {"a line 3 to 8 up, a point-sized circle",
         "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 30\n3\n 11\n10\n 21\n10\n 31\n8\n"
         "  0\nCIRCLE\n  8\n0\n 10\n5\n 20\n5\n 40\n0\n",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(WriteFramed(c.groups));
        ExpectConversion(c.says);
    }
}

// An arc whose angles lie many turns round lands with its angles within one turn, its ends where
// the file's angles point: 7290 degrees are 90, ten million are 280.
TEST_F(CadConversionTest, ArcsOfManyTurnsLandWithinOneTurn) {
    Open(
        WriteFramed("  0\nARC\n  8\n0\n 10\n50\n 20\n25\n 40\n2\n 50\n7290\n 51\n1e7\n"
                    "  0\nARC\n  8\n0\n 10\n20\n 20\n25\n 40\n2\n 50\n0\n 51\n1.8e302\n"));
    ScriptedUi ui;
    ASSERT_EQ(ConvertCadDrawing(view_, PlotLayers()), 3) << ui.PromptLog();
    const LineItem* turns = LineOfType(kShapeArc, 0);
    ASSERT_TRUE(turns);
    const double end = 280 * std::numbers::pi / 180;
    EXPECT_NEAR(turns->AngleStart, std::numbers::pi / 2, 1e-5);
    EXPECT_NEAR(turns->AngleEnd, end, 1e-5);
    EXPECT_NEAR(turns->X1, 50, kTol);
    EXPECT_NEAR(turns->Y1, 23, kTol);
    EXPECT_NEAR(turns->X2, 50 + 2 * std::cos(end), kTol);
    EXPECT_NEAR(turns->Y2, 25 - 2 * std::sin(end), kTol);
    const LineItem* largest = LineOfType(kShapeArc, 1);
    ASSERT_TRUE(largest);
    EXPECT_FLOAT_EQ(largest->AngleStart, 0);
    EXPECT_LE(std::fabs(largest->AngleEnd), 2 * std::numbers::pi);
    EXPECT_NEAR(std::hypot(largest->X2 - 20, largest->Y2 - 25), 2, kTol);
}

// Angles that are no number at all refuse the conversion, naming the entity; finite ones of any
// size come within one turn.
TEST_F(CadConversionTest, AnglesThatAreNoNumberAddNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct Case {
        float start, end;  // the arc's
        float turn;        // the text's
        const char* says;  // "" when the drawing converts
    } cases[] = {
        {nan, 90, 0, "The arc (entity 1) on layer \"0\"'s start angle is not a number"},
        {0, inf, 0, "The arc (entity 1) on layer \"0\"'s end angle is infinite"},
        {0, 90, -inf, "The text (entity 2) on layer \"0\"'s angle is infinite"},
        {1e30f, 7290, 1e30f, ""},
    };
    const std::string path = (folder_.Path() / "turns.svg").string();
    std::ofstream(path) << "<svg xmlns='http://www.w3.org/2000/svg'/>";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const CadFileReader previous = SetSvgDrawingReader([&c](const std::string&, std::string&) {
            auto data = std::make_unique<CadDrawingData>();
            data->Layers = {{"0", 7, false}};
            CadEntity arc, text;
            arc.Kind = kCadKindArc;
            arc.LayerName = text.LayerName = "0";
            arc.Point1 = {5, 5, 0};
            arc.CurveRadius = 2;
            arc.StartAngle = c.start;
            arc.EndAngle = c.end;
            text.Kind = kCadKindText;
            text.Text = "Turned";
            text.Point1 = text.Point2 = {1, 1, 0};
            text.CurveRadius = 5;
            text.Angle = c.turn;
            data->Layouts.push_back({arc, text});
            return data;
        });
        Open(path);
        SetSvgDrawingReader(previous);
        ScriptedUi ui;
        if (*c.says == '\0') {
            ASSERT_EQ(ConvertCadDrawing(view_, PlotLayers()), 2) << ui.PromptLog();
            const LineItem* arc = LineOfType(kShapeArc);
            ASSERT_TRUE(arc);
            EXPECT_LE(std::fabs(arc->AngleStart), 2 * std::numbers::pi);
            EXPECT_NEAR(arc->AngleEnd, std::numbers::pi / 2, 1e-5);
            EXPECT_TRUE(std::isfinite(arc->X1) && std::isfinite(arc->Y1));
            const TextItem* text = TextNamed("Turned");
            ASSERT_TRUE(text);
            EXPECT_TRUE(std::isfinite(text->X) && std::isfinite(text->Y));
            EXPECT_GE(text->Rotation, 0);
            EXPECT_LE(text->Rotation, 720);
            continue;
        }
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(ConvertCadDrawing(view_, PlotLayers()), -1);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text.rfind(c.says, 0), 0u) << ui.Prompts()[0].text;
        EXPECT_FALSE(LineItems.IsCreated() && LineItems.UBound() > 0);
        EXPECT_FALSE(TextItems.IsCreated() && TextItems.UBound() > 0);
    }
}

// A line whose layer group is empty lies on layer 0, as one without the group: it lands on
// layer 0's plot layer instead of being left out.
TEST_F(CadConversionTest, ALineOfAnEmptyLayerLandsOnLayerZero) {
    Open(
        WriteFramed("  0\nLINE\n  8\n\n 10\n0\n 20\n0\n 11\n10\n 21\n10\n"
                    "  0\nLINE\n  8\nWALLS\n 10\n20\n 20\n0\n 11\n30\n 21\n10\n"));
    ASSERT_EQ(CadImport.CadLayers.size(), 2u);
    EXPECT_EQ(CadImport.CadLayers[1].Name, "WALLS");
    ScriptedUi ui;
    ASSERT_EQ(ConvertCadDrawing(view_, PlotLayers()), 3) << ui.PromptLog();
    ASSERT_EQ(LineItems.UBound(), 3);
    EXPECT_FLOAT_EQ(LineItems(2).X2, 10);
    EXPECT_FLOAT_EQ(LineItems(2).Y2, 40);
    EXPECT_EQ(LineItems(2).Layer, 3);  // layer 0's row
    EXPECT_EQ(LineItems(3).Layer, 4);
}

}  // namespace
