// The legacy DXF import on a release 12 drawing dxflib writes: the scan's extents, layers and
// status lines; the placement; the entities of the chosen layers as line and text items of the
// chosen drawing, layer and purpose; the summary; and refusals that add nothing.
#include "interchange/legacydxf.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <tuple>

#include "base/vbnumbers.h"
#include "interchange/legacydxfreader.h"
#include "model/currentstate.h"
#include "model/plot_lines.h"
#include "model/plot_tables.h"
#include "model/plot_texts.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/sheets_pages.h"
#include "model/stats_statistics.h"
#include "platform/cadimport/cadimport.h"
#include "render/scales.h"
#include "shell/programstate.h"
#include "testing/dxf_drawing.h"
#include "testing/dxf_fixtures.h"
#include "testing/record_diff.h"
#include "testing/scripted_ui.h"
#include "testing/temp_folder.h"

namespace {

class LegacyDxfTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        InitPageSizes();
        ASSERT_TRUE(folder_.Make("legacydxf"));
        CurrentDrawing = 1;
        DrawingCount = "3";
        DrawingSheets(1).PageSize = 1;
        DrawingSheets(1).PageScale = 0.25f;
        DrawingSheets(1).PageCenterX = 408;
        DrawingSheets(1).PageCenterY = 264;
        DrawingSheets(1).ZoomCenterX = 400;
        DrawingSheets(1).ZoomCenterY = 300;
        FONTTEXT = "Arial";
    }
    void TearDown() override { ResetProgramState(); }

    // Walls and a proscenium in inches, extents (0, 0)-(200, 100): a LINE on walls (its layer
    // written in lower case), one on 0, an ARC from 90 to 180 degrees of radius 12, a CIRCLE,
    // an open and a closed POLYLINE, a TEXT with blanks, a POINT, a SOLID and a block insert.
    std::string WriteWalls() {
        const std::string path = (folder_.Path() / "walls.dxf").string();
        DxfDrawingFile f(path, DL_Codes::AC1009, 1, {{"0"}, {"walls", 1}}, true, 0, 0, 200, 100);
        f.Block("POST", 0, 0, [](DL_Dxf& dxf, DL_WriterA& w) {
            dxf.writeCircle(w, DL_CircleData(0, 0, 0, 2), OnLayer("0"));
        });
        f.Entities([](DL_Dxf& dxf, DL_WriterA& w) {
            dxf.writeLine(w, DL_LineData(0, 0, 10, 100, 0, 96), OnLayer("walls"));
            dxf.writeLine(w, DL_LineData(0, 100, 0, 200, 100, 0), OnLayer("0"));
            dxf.writeArc(w, DL_ArcData(50, 50, 0, 12, 90, 180), OnLayer("walls"));
            dxf.writeCircle(w, DL_CircleData(150, 50, 0, 10), OnLayer("walls"));
            dxf.writePolyline(w, DL_PolylineData(3, 0, 0, 0), OnLayer("walls"));
            for (auto [x, y] : {std::pair{0, 20}, {20, 20}, {20, 40}})
                dxf.writeVertex(w, DL_VertexData(x, y, 0, 0));
            dxf.writePolylineEnd(w);
            dxf.writePolyline(w, DL_PolylineData(3, 0, 0, 1), OnLayer("walls"));
            for (auto [x, y] : {std::pair{100, 20}, {120, 20}, {120, 40}})
                dxf.writeVertex(w, DL_VertexData(x, y, 0, 0));
            dxf.writePolylineEnd(w);
            dxf.writeText(
                w, DL_TextData(30, 60, 0, 0, 0, 0, 6, 1, 0, 0, 0, "Stage  Left", "STANDARD", 0),
                OnLayer("walls"));
            dxf.writePoint(w, DL_PointData(5, 5, 0), OnLayer("0"));
            dxf.writeSolid(w, DL_SolidData(0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0), OnLayer("0"));
            dxf.writeInsert(w, DL_InsertData("POST", 60, 60, 0, 1, 1, 1, 0, 1, 1, 0, 0),
                            OnLayer("walls"));
        });
        return path;
    }

    DxfImportRequest Request(const std::string& path, const DxfScanResult& scan) const {
        DxfImportRequest r;
        r.Path = path;
        r.Scale = 1;
        r.ExtMinX = scan.ExtMinX;
        r.ExtMinY = scan.ExtMinY;
        r.Page = 2;
        r.Layer = 7;
        r.Purpose = 3;
        return r;
    }

    // A file of the given entities' groups alone, written by hand.
    std::string WriteEntities(const std::string& entities) {
        const std::string path = (folder_.Path() / "entities.dxf").string();
        std::ofstream(path, std::ios::binary) << "  0\nSECTION\n  2\nENTITIES\n"
                                              << entities << "  0\nENDSEC\n  0\nEOF\n";
        return path;
    }

    // The one message the import shows of a file of the entity groups, which it refuses, adding
    // no line or text.
    std::string RefusedImportMessage(const std::string& entities) {
        const std::string path = WriteEntities(entities);
        DxfScanResult scan;
        EXPECT_TRUE(ScanDxfFile(path, scan, {}));
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(ImportDxfEntities(Request(path, scan), Notes()), -1);
        EXPECT_FALSE(LineItems.IsCreated() && LineItems.UBound() > 0);
        EXPECT_FALSE(TextItems.IsCreated() && TextItems.UBound() > 0);
        if (ui.Prompts().size() != 1u) {
            ADD_FAILURE() << ui.PromptLog();
            return {};
        }
        return ui.Prompts()[0].text;
    }

    // A file of the given text, written as it stands.
    std::string WriteText(const std::string& name, const std::string& text) {
        const std::string path = (folder_.Path() / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    std::vector<std::string> notes_;
    DxfStatusNote Notes() {
        return [this](const std::string& line) { notes_.push_back(line); };
    }
    bool Noted(const std::string& line) const {
        return std::find(notes_.begin(), notes_.end(), line) != notes_.end();
    }

    TempFolder folder_;
};

TEST_F(LegacyDxfTest, ScanReadsTheExtentsAndTheLayerTable) {
    DxfScanResult scan;
    ASSERT_TRUE(ScanDxfFile(WriteWalls(), scan, Notes()));
    EXPECT_FLOAT_EQ(scan.ExtMinX, 0);
    EXPECT_FLOAT_EQ(scan.ExtMinY, -0.0f);
    EXPECT_FLOAT_EQ(scan.ExtMaxX, 200);
    EXPECT_FLOAT_EQ(scan.ExtMaxY, -100);  // its sign changed
    EXPECT_EQ(scan.Layers, (std::vector<std::string>{"0", "WALLS"}));
    EXPECT_EQ(scan.Units, 1);
    EXPECT_EQ(std::count(notes_.begin(), notes_.end(), "Found LAYER Definition"), 3);
    EXPECT_EQ(notes_.front(), "Reading HEADER Section");
    EXPECT_EQ(notes_.back(), "DXF File Scan Complete");
}

TEST_F(LegacyDxfTest, ExtentsAndLayersAreThoseOfEachFile) {
    DxfScanResult scan;
    ASSERT_TRUE(ScanDxfFile(WriteWalls(), scan, {}));
    const std::string bare = (folder_.Path() / "bare.dxf").string();
    {
        DxfDrawingFile f(bare, DL_Codes::AC1009, 0, {{"0"}});
        f.Entities([](DL_Dxf& dxf, DL_WriterA& w) {
            dxf.writeLine(w, DL_LineData(0, 0, 0, 1, 1, 0), OnLayer("0"));
        });
    }
    ASSERT_TRUE(ScanDxfFile(bare, scan, {}));
    EXPECT_FLOAT_EQ(scan.ExtMaxX, 0);
    EXPECT_FLOAT_EQ(scan.ExtMaxY, 0);
    EXPECT_EQ(scan.Layers, std::vector<std::string>{"0"});
}

// Extents a header leaves unset, as ezdxf and other writers leave those of a release 12 file
// ($EXTMIN 1e+20, $EXTMAX -1e+20), are the drawing's own, measured from its model's entities:
// the file imports as the same drawing whose header gives the extents it has. Before, every item
// lay some 1e+20 units away and the import was refused ("a line lies at -8.3e18 ft").
TEST_F(LegacyDxfTest, ExtentsTheHeaderLeavesUnsetAreTheDrawingsOwn) {
    const auto write = [this](const std::string& minX, const std::string& minY,
                              const std::string& maxX, const std::string& maxY) {
        return WriteText(
            "extents.dxf",
            "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  9\n$EXTMIN\n 10\n" + minX +
                "\n 20\n" + minY + "\n 30\n1e+20\n  9\n$EXTMAX\n 10\n" + maxX + "\n 20\n" + maxY +
                "\n 30\n-1e+20\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n"
                "  0\nLINE\n  8\nWALLS\n 10\n100.0\n 20\n50.0\n 30\n0.0\n 11\n500.0\n 21\n50.0\n"
                " 31\n0.0\n  0\nCIRCLE\n  8\nWALLS\n 10\n300.0\n 20\n200.0\n 30\n0.0\n 40\n25.0\n"
                "  0\nTEXT\n  8\nNOTES\n 10\n120.0\n 20\n260.0\n 30\n0.0\n 40\n8.0\n  1\nStage\n"
                "  0\nLINE\n 67\n1\n  8\n0\n 10\n9000.0\n 20\n9000.0\n 11\n9500.0\n 21\n9000.0\n"
                "  0\nENDSEC\n  0\nEOF\n");
    };
    // The items an import of the file adds.
    const auto import = [this](const std::string& path, const DxfScanResult& scan) {
        LineItems.ReDim(0, 0);
        TextItems.ReDim(0, 0);
        ScriptedUi ui;
        EXPECT_EQ(ImportDxfEntities(Request(path, scan), Notes()), 3) << ui.PromptLog();
        std::vector<LineItem> lines;
        std::vector<TextItem> texts;
        for (int32_t i = 1; LineItems.IsCreated() && i <= LineItems.UBound(); ++i)
            lines.push_back(LineItems(i));
        for (int32_t i = 1; TextItems.IsCreated() && i <= TextItems.UBound(); ++i)
            texts.push_back(TextItems(i));
        return std::pair(lines, texts);
    };
    const std::string measured = "Drawing extents not set in the file: measured from its entities";
    DxfScanResult given;
    const std::string set = write("100.0", "50.0", "500.0", "260.0");
    ASSERT_TRUE(ScanDxfFile(set, given, Notes()));
    EXPECT_FALSE(Noted(measured));
    const auto [lines, texts] = import(set, given);
    ASSERT_EQ(lines.size(), 2u);
    const struct Case {
        const char* what;
        const char *minX, *minY, *maxX, *maxY;
    } cases[] = {
        {"as ezdxf leaves them", "1e+20", "1e+20", "-1e+20", "-1e+20"},
        {"the greatest corner unset", "100.0", "50.0", "-1e+20", "-1e+20"},
        {"the least corner unset", "1e+20", "1e+20", "500.0", "260.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        notes_.clear();
        const std::string path = write(c.minX, c.minY, c.maxX, c.maxY);
        DxfScanResult scan;
        ASSERT_TRUE(ScanDxfFile(path, scan, Notes()));
        EXPECT_TRUE(Noted(measured));
        // The paper's line far off is no part of the model's extents.
        EXPECT_FLOAT_EQ(scan.ExtMinX, 100);
        EXPECT_FLOAT_EQ(scan.ExtMinY, -50);
        EXPECT_FLOAT_EQ(scan.ExtMaxX, 500);
        EXPECT_FLOAT_EQ(scan.ExtMaxY, -260);
        const auto [unsetLines, unsetTexts] = import(path, scan);
        EXPECT_RECORDS_EQ(unsetLines, lines, kLineItemKeys);
        EXPECT_RECORDS_EQ(unsetTexts, texts, kTextItemKeys);
        EXPECT_EQ(notes_.back(), "DXF Import Complete");
    }
}

TEST_F(LegacyDxfTest, ScanOfAFileThatIsNotThereSaysSo) {
    DxfScanResult scan;
    EXPECT_FALSE(ScanDxfFile((folder_.Path() / "none.dxf").string(), scan, Notes()));
    ASSERT_EQ(notes_.size(), 1u);
    EXPECT_NE(notes_[0].find("File not loaded"), std::string::npos);
    EXPECT_TRUE(scan.Layers.empty());
}

TEST_F(LegacyDxfTest, UnitsOfTheDialog) {
    const struct {
        int16_t option;
        float scale;
        const char* label;
    } units[] = {{0, 1, "in."},      {1, 0.083333f, "ft."}, {2, 25.4f, "mm."},
                 {3, 0.254f, "dm."}, {4, 0.0254f, "m"},     {5, 1, ""}};
    for (const auto& u : units) {
        EXPECT_FLOAT_EQ(LegacyDxfUnitScale(u.option), u.scale) << u.option;
        EXPECT_EQ(LegacyDxfUnitLabel(u.option), u.label) << u.option;
    }
    // The drawing's own units choose the option the dialog starts on.
    EXPECT_EQ(LegacyDxfUnitOption(1), 0);
    EXPECT_EQ(LegacyDxfUnitOption(2), 1);
    EXPECT_EQ(LegacyDxfUnitOption(4), 2);
    EXPECT_EQ(LegacyDxfUnitOption(14), 3);
    EXPECT_EQ(LegacyDxfUnitOption(6), 4);
    EXPECT_EQ(LegacyDxfUnitOption(0), 0);
}

TEST_F(LegacyDxfTest, PlacementPutsTheExtentsOnThePrintableAreaAroundTheViewCentre) {
    float w = 0, h = 0;
    GetPrintableExtent(1, w, h);
    const DxfPlacement p = LegacyDxfPlacement(2, 10, -20, 4, 6);
    EXPECT_DOUBLE_EQ(p.OffsetX, 4 + (400 - w / 2.0) * 2 - 10);
    EXPECT_DOUBLE_EQ(p.OffsetY, (300 + h / 2.0) * 2 + 20 - 6);
}

TEST_F(LegacyDxfTest, EntitiesOfEveryLayerLandOnTheChosenDrawingLayerAndPurpose) {
    const std::string path = WriteWalls();
    DxfScanResult scan;
    ASSERT_TRUE(ScanDxfFile(path, scan, {}));
    const DxfImportRequest request = Request(path, scan);
    const DxfPlacement p = LegacyDxfPlacement(1, scan.ExtMinX, scan.ExtMinY, 0, 0);
    const auto X = [&](double x) { return static_cast<float>(x + p.OffsetX); };
    const auto Y = [&](double y) { return static_cast<float>(p.OffsetY - y); };
    ScriptedUi ui;
    // 2 lines, the arc, the circle, 2 + 3 polyline segments (the closed one closes, the open
    // one does not) and the text.
    EXPECT_EQ(ImportDxfEntities(request, Notes()), 10);
    ASSERT_EQ(LineItems.UBound(), 9);
    for (int32_t i = 1; i <= 9; ++i) {
        EXPECT_EQ(LineItems(i).Page, 2);
        EXPECT_EQ(LineItems(i).Layer, 7);
        EXPECT_EQ(LineItems(i).Purpose, 3);
    }
    const LineItem& wall = LineItems(1);
    EXPECT_EQ(wall.Type, kShapeLine);
    EXPECT_FLOAT_EQ(wall.X1, X(0));
    EXPECT_FLOAT_EQ(wall.Y1, Y(0));
    EXPECT_FLOAT_EQ(wall.X2, X(100));
    EXPECT_FLOAT_EQ(wall.TrimHgt, 10);
    EXPECT_FLOAT_EQ(wall.Height, 96);
    // The arc of 90 to 180 degrees: its ends 12 above and 12 left of its centre on the plot.
    const LineItem& arc = LineItems(3);
    EXPECT_EQ(arc.Type, kShapeArc);
    EXPECT_FLOAT_EQ(arc.AngleStart, 1.5707964f);
    EXPECT_FLOAT_EQ(arc.AngleEnd, 3.1415927f);
    EXPECT_FLOAT_EQ(arc.CenterX, X(50));
    EXPECT_NEAR(arc.X1, X(50), 1e-3);
    EXPECT_NEAR(arc.Y1, Y(50) - 12, 1e-3);
    EXPECT_NEAR(arc.X2, X(50) - 12, 1e-3);
    EXPECT_NEAR(arc.Y2, Y(50), 1e-3);
    EXPECT_EQ(LineItems(4).Type, kShapeCircle);
    EXPECT_FLOAT_EQ(LineItems(4).Radius, 10);
    // The open polyline's two segments, then the closed one's three.
    EXPECT_FLOAT_EQ(LineItems(6).X1, X(20));
    EXPECT_FLOAT_EQ(LineItems(6).Y2, Y(40));
    EXPECT_FLOAT_EQ(LineItems(9).X1, X(120));
    EXPECT_FLOAT_EQ(LineItems(9).Y1, Y(40));
    EXPECT_FLOAT_EQ(LineItems(9).X2, X(100));
    EXPECT_FLOAT_EQ(LineItems(9).Y2, Y(20));
    ASSERT_EQ(TextItems.UBound(), 1);
    EXPECT_EQ(TextItems(1).TextString, "STAGE  LEFT");  // upper case, inner blanks kept
    EXPECT_FLOAT_EQ(TextItems(1).FontSize, 6);
    EXPECT_EQ(TextItems(1).Page, 2);
    EXPECT_EQ(TextItems(1).FontStyle, "Arial");
    // The summary tells what came in and what did not.
    for (const char* line :
         {"Layers = 2", "Lines = 2", "Points = 1 (not imported)", "Circles = 1", "Arcs = 1",
          "Solids = 1 (not imported)", "Text Items = 1", "Block Inserts = 1 (not imported)",
          "Polylines = 2", "Reading BLOCKS Section", "BLOCKS not imported",
          "Reading ENTITIES Section"})
        EXPECT_TRUE(Noted(line)) << line;
    EXPECT_EQ(notes_.back(), "DXF Import Complete");
    EXPECT_EQ(DesignModified, -1);
}

TEST_F(LegacyDxfTest, OldThreeDLinesComeInAndShapesAreCounted) {
    const std::string path = (folder_.Path() / "old.dxf").string();
    std::ofstream(path) << "  0\nSECTION\n  2\nENTITIES\n"
                           "  0\n3DLINE\n  8\nWALLS\n 10\n1\n 20\n2\n 30\n0\n"
                           " 11\n3\n 21\n4\n 31\n5\n"
                           "  0\nSHAPE\n  8\n0\n 10\n0\n 20\n0\n 40\n1\n  2\nX\n"
                           "  0\nENDSEC\n  0\nEOF\n";
    DxfScanResult scan;
    ASSERT_TRUE(ScanDxfFile(path, scan, {}));
    ScriptedUi ui;
    EXPECT_EQ(ImportDxfEntities(Request(path, scan), Notes()), 1);
    EXPECT_FLOAT_EQ(LineItems(1).X2 - LineItems(1).X1, 2);
    EXPECT_FLOAT_EQ(LineItems(1).Height, 5);
    EXPECT_TRUE(Noted("3D Lines = 1"));
    EXPECT_TRUE(Noted("Lines = 0"));
    EXPECT_TRUE(Noted("Shapes = 1 (not imported)"));
}

// A circle, an arc, a polyline and a text drawn in a plane seen from below (extrusion direction
// 0, 0, -1) land where their world coordinates, x mirrored, put them.
TEST_F(LegacyDxfTest, EntitiesSeenFromBelowLandAtTheirWorldCoordinates) {
    const std::string path = (folder_.Path() / "below.dxf").string();
    const std::string below = "210\n0\n220\n0\n230\n-1\n";
    std::ofstream(path) << "  0\nSECTION\n  2\nENTITIES\n"
                           "  0\nCIRCLE\n  8\n0\n 10\n30\n 20\n40\n 30\n0\n 40\n5\n" +
                               below +
                               "  0\nARC\n  8\n0\n 10\n10\n 20\n5\n 30\n0\n 40\n3\n"
                               " 50\n0\n 51\n90\n" +
                               below + "  0\nPOLYLINE\n  8\n0\n 66\n1\n 70\n0\n" + below +
                               "  0\nVERTEX\n  8\n0\n 10\n1\n 20\n2\n"
                               "  0\nVERTEX\n  8\n0\n 10\n6\n 20\n2\n"
                               "  0\nSEQEND\n  8\n0\n"
                               "  0\nTEXT\n  8\n0\n 10\n20\n 20\n30\n 30\n0\n 40\n5\n"
                               "  1\nEXIT\n" +
                               below + "  0\nENDSEC\n  0\nEOF\n";
    DxfScanResult scan;
    ASSERT_TRUE(ScanDxfFile(path, scan, {}));
    const DxfImportRequest request = Request(path, scan);
    const DxfPlacement p = LegacyDxfPlacement(1, scan.ExtMinX, scan.ExtMinY, 0, 0);
    const auto X = [&](double x) { return static_cast<float>(x + p.OffsetX); };
    const auto Y = [&](double y) { return static_cast<float>(p.OffsetY - y); };
    ScriptedUi ui;
    ASSERT_EQ(ImportDxfEntities(request, Notes()), 4);
    const LineItem& circle = LineItems(1);
    EXPECT_EQ(circle.Type, kShapeCircle);
    EXPECT_FLOAT_EQ(circle.X1, X(-30));
    EXPECT_FLOAT_EQ(circle.Y1, Y(40));
    // The arc from 0 to 90 degrees about (10, 5), seen from below: from 90 to 180 degrees about
    // (-10, 5) in the world, its ends 3 above and 3 left of that centre on the plot.
    const LineItem& arc = LineItems(2);
    EXPECT_EQ(arc.Type, kShapeArc);
    EXPECT_FLOAT_EQ(arc.CenterX, X(-10));
    EXPECT_FLOAT_EQ(arc.CenterY, Y(5));
    EXPECT_FLOAT_EQ(arc.AngleStart, 1.5707964f);
    EXPECT_FLOAT_EQ(arc.AngleEnd, 3.1415927f);
    EXPECT_NEAR(arc.X1, X(-10), 1e-3);
    EXPECT_NEAR(arc.Y1, Y(8), 1e-3);
    EXPECT_NEAR(arc.X2, X(-13), 1e-3);
    EXPECT_NEAR(arc.Y2, Y(5), 1e-3);
    const LineItem& segment = LineItems(3);
    EXPECT_FLOAT_EQ(segment.X1, X(-1));
    EXPECT_FLOAT_EQ(segment.X2, X(-6));
    EXPECT_FLOAT_EQ(segment.Y2, Y(2));
    ASSERT_EQ(TextItems.UBound(), 1);
    EXPECT_FLOAT_EQ(TextItems(1).X, X(-20));
    EXPECT_FLOAT_EQ(TextItems(1).Y, Y(30));
}

// Texts are decoded as the CAD import decodes them, then upper-cased: control codes, escapes
// and the code page's bytes become their characters.
TEST_F(LegacyDxfTest, TextsAreDecodedThenUpperCased) {
    const struct Case {
        std::string raw;
        std::vector<std::string> lines;  // one text item each
    } cases[] = {
        {"  45%%d rake ", {"45\u00B0 RAKE"}}, {"%%uexit%%u", {"EXIT"}},
        {"%%c50 pipe", {"\u230050 PIPE"}},    {"caf\xE9", {"CAF\u00C9"}},
        {"\\U+03bb zone", {"\u03BB ZONE"}},   {"row^J b ", {"ROW", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        ResetProgramState();
        InitPageSizes();
        const std::string path = (folder_.Path() / "texts.dxf").string();
        std::ofstream(path, std::ios::binary)
            << "  0\nSECTION\n  2\nHEADER\n  9\n$DWGCODEPAGE\n  3\nANSI_1252\n  0\nENDSEC\n"
               "  0\nSECTION\n  2\nENTITIES\n  0\nTEXT\n  8\n0\n 10\n1\n 20\n2\n 40\n6\n"
               "  1\n"
            << c.raw << "\n  0\nENDSEC\n  0\nEOF\n";
        DxfScanResult scan;
        ASSERT_TRUE(ScanDxfFile(path, scan, {}));
        ScriptedUi ui;
        ASSERT_EQ(ImportDxfEntities(Request(path, scan), Notes()),
                  static_cast<int32_t>(c.lines.size()));
        ASSERT_EQ(TextItems.UBound(), static_cast<int32_t>(c.lines.size()));
        for (size_t k = 0; k < c.lines.size(); ++k) {
            const TextItem& item = TextItems(static_cast<int32_t>(k) + 1);
            EXPECT_EQ(item.TextString, c.lines[k]);
            EXPECT_FLOAT_EQ(item.X, TextItems(1).X);
            // Each line the text's line spacing, 5/3 of its height of 6, below the one before.
            EXPECT_NEAR(item.Y - TextItems(1).Y, 10.0 * static_cast<double>(k), 1e-4);
        }
        EXPECT_TRUE(Noted("Text Items = 1")) << "the text counts once";
        notes_.clear();
    }
}

// A drawing whose code page the program cannot read, or whose texts hold bytes that are no
// character of its page, is imported with a message saying so, which the status list gives too;
// a drawing of a page it reads says nothing of its texts.
TEST_F(LegacyDxfTest, TextsOfACodePageNotReadWholeAreSaidWithTheImport) {
    const struct Case {
        const char* page;
        const char* text;
        const char* says;  // the start of the message, or nullptr for none
    } cases[] = {
        {"ANSI_1252", "caf\xE9", nullptr},
        {"ANSI_99999", "caf\xE9",
         "The drawing names the code page \"ANSI_99999\", which this program cannot read"},
        {"ANSI_1253", "\xE1\xE2 \xAA",
         "1 byte of the drawing's texts is no character of its code page ANSI_1253"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        ResetProgramState();
        InitPageSizes();
        const std::string path = (folder_.Path() / "page.dxf").string();
        std::ofstream(path, std::ios::binary)
            << "  0\nSECTION\n  2\nHEADER\n  9\n$DWGCODEPAGE\n  3\n"
            << c.page
            << "\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nTEXT\n  8\n0\n 10\n1\n 20\n2\n"
               " 40\n6\n  1\n"
            << c.text << "\n  0\nENDSEC\n  0\nEOF\n";
        DxfScanResult scan;
        ASSERT_TRUE(ScanDxfFile(path, scan, {}));
        ScriptedUi ui;
        if (c.says) ui.AnswerMessageBox(vbOK);
        ASSERT_EQ(ImportDxfEntities(Request(path, scan), Notes()), 1);
        ASSERT_EQ(ui.Prompts().size(), c.says ? 1u : 0u) << ui.PromptLog();
        if (c.says) {
            EXPECT_EQ(ui.Prompts()[0].text.rfind(c.says, 0), 0u) << ui.Prompts()[0].text;
            EXPECT_TRUE(Noted(ui.Prompts()[0].text));
        }
        notes_.clear();
    }
}

// Blocks are not imported, so a drawing of nested block arrays (a 4 by 4 array of a block that
// holds the next, 20 levels deep) is scanned and imported at once: its insert counted, its line
// brought in.
TEST_F(LegacyDxfTest, NestedBlockArraysAreCountedNotExpanded) {
    std::string blocks;
    for (int level = 0; level < 20; ++level) {
        blocks += "  0\nBLOCK\n  8\n0\n  2\nL" + std::to_string(level) +
                  "\n 70\n0\n 10\n0\n 20\n0\n 30\n0\n";
        if (level < 19)
            blocks += "  0\nINSERT\n  8\n0\n  2\nL" + std::to_string(level + 1) +
                      "\n 10\n0\n 20\n0\n 70\n4\n 71\n4\n 44\n10\n 45\n10\n";
        blocks += "  0\nENDBLK\n  8\n0\n";
    }
    const std::string path = (folder_.Path() / "arrays.dxf").string();
    std::ofstream(path) << "  0\nSECTION\n  2\nBLOCKS\n"
                        << blocks
                        << "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n"
                           "  0\nINSERT\n  8\n0\n  2\nL0\n 10\n0\n 20\n0\n"
                           "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n"
                           "  0\nENDSEC\n  0\nEOF\n";
    const auto start = std::chrono::steady_clock::now();
    DxfScanResult scan;
    ASSERT_TRUE(ScanDxfFile(path, scan, {}));
    ScriptedUi ui;
    EXPECT_EQ(ImportDxfEntities(Request(path, scan), Notes()), 1);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 5);
    EXPECT_TRUE(Noted("Block Inserts = 1 (not imported)"));
    EXPECT_TRUE(Noted("BLOCKS not imported"));
    EXPECT_TRUE(Noted("Lines = 1"));
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
}

// The import's own line reader hands over what the CAD import's reader does, blocks aside: the
// walls drawing, and a release 2000 drawing of LW polylines with bulges, a turned text, a
// mirrored arc and a line on the paper; also with lines ended by carriage returns alone.
TEST_F(LegacyDxfTest, OwnReaderReadsWhatTheCadReaderReads) {
    const std::string r2000 = (folder_.Path() / "r2000.dxf").string();
    {
        DxfDrawingFile f(r2000, DL_Codes::AC1015, 4, {{"0"}, {"Walls", 1}});
        f.Entities([](DL_Dxf& dxf, DL_WriterA& w) {
            dxf.writePolyline(w, DL_PolylineData(3, 0, 0, 1), OnLayer("Walls"));
            dxf.writeVertex(w, DL_VertexData(0, 0, 0, 0.5));
            dxf.writeVertex(w, DL_VertexData(100, 0, 0, 0));
            dxf.writeVertex(w, DL_VertexData(100, 50, 0, -1));
            dxf.writePolylineEnd(w);
            dxf.writeText(
                w, DL_TextData(10, 20, 0, 30, 20, 0, 5, 1, 0, 2, 0, "Exit %%c", "STANDARD", 0.5),
                OnLayer("Walls"));
            dxf.writeCircle(w, DL_CircleData(7, 8, 0, 3), OnLayer("0"));
        });
    }
    std::string text;
    {
        std::ifstream in(r2000, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // A mirrored arc and a line on the paper, before the end of the entities.
    const size_t entitiesEnd = text.find("  0\nENDSEC", text.find("ENTITIES"));
    ASSERT_NE(entitiesEnd, std::string::npos);
    text.insert(entitiesEnd,
                "  0\nARC\n  8\nWalls\n 10\n10\n 20\n5\n 30\n0\n 40\n3\n 50\n0\n 51\n90\n"
                "210\n0\n220\n0\n230\n-1\n"
                "  0\nLINE\n  8\n0\n 67\n1\n 10\n0\n 20\n0\n 11\n5\n 21\n5\n");
    std::ofstream(r2000, std::ios::binary) << text;
    std::string crOnly = text;
    for (char& c : crOnly)
        if (c == '\n') c = '\r';
    const std::string mac = (folder_.Path() / "mac.dxf").string();
    std::ofstream(mac, std::ios::binary) << crOnly;

    for (const auto& [path, model] :
         {std::pair{WriteWalls(), WriteWalls()}, {r2000, r2000}, {mac, r2000}}) {
        SCOPED_TRACE(path);
        std::string error;
        const std::unique_ptr<CadDrawingData> own = ReadLegacyDxf(path, error);
        ASSERT_TRUE(own) << error;
        std::vector<CadEntity> cad;
        const int32_t h = DXFCreate(model);
        ASSERT_NE(h, 0) << CadLastError();
        DXFProhibitCurvesAsPoly(h, 1);
        DXFEnum(h, -1, [&cad](const CadEntity& e) {
            if (!e.FromBlock) cad.push_back(e);
            return true;
        });
        const std::vector<CadLayerInfo>& layers = CadDrawingOf(h)->Layers;
        ASSERT_EQ(own->Layers.size(), layers.size());
        for (size_t i = 0; i < layers.size(); ++i) {  // colours are not the import's
            EXPECT_EQ(own->Layers[i].Name, layers[i].Name);
            EXPECT_EQ(own->Layers[i].Off, layers[i].Off);
        }
        EXPECT_EQ(own->Units, CadDrawingOf(h)->Units);
        EXPECT_EQ(own->BlockCount, CadDrawingOf(h)->BlockCount);
        EXPECT_EQ(own->EntityNames, CadDrawingOf(h)->EntityNames);
        DXFClose(h);
        const std::vector<CadEntity>& mine = own->Layouts.front();
        ASSERT_EQ(mine.size(), cad.size());
        for (size_t i = 0; i < mine.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(mine[i].Kind, cad[i].Kind);
            EXPECT_EQ(mine[i].LayerName, cad[i].LayerName);
            EXPECT_EQ(mine[i].Text, cad[i].Text);
            EXPECT_EQ(mine[i].Flags, cad[i].Flags);
            EXPECT_NEAR(mine[i].CurveRadius, cad[i].CurveRadius, 1e-4);
            EXPECT_NEAR(mine[i].StartAngle, cad[i].StartAngle, 1e-3);
            EXPECT_NEAR(mine[i].EndAngle, cad[i].EndAngle, 1e-3);
            EXPECT_NEAR(mine[i].Angle, cad[i].Angle, 1e-3);
            ASSERT_EQ(mine[i].Points.size(), cad[i].Points.size());
            for (size_t k = 0; k < mine[i].Points.size(); ++k) {
                EXPECT_NEAR(mine[i].Points[k].X, cad[i].Points[k].X, 1e-3);
                EXPECT_NEAR(mine[i].Points[k].Y, cad[i].Points[k].Y, 1e-3);
            }
            for (const auto& [a, b] :
                 {std::pair{mine[i].Point1, cad[i].Point1}, {mine[i].Point2, cad[i].Point2}}) {
                EXPECT_NEAR(a.X, b.X, 1e-3);
                EXPECT_NEAR(a.Y, b.Y, 1e-3);
            }
        }
    }
}

// The walls drawing with its lines cut, swapped and given values out of range: the import's
// reader ends on each without a crash, and what it hands over is finite; a file it refuses is
// refused for the value of the line it names, quoted as the line holds it.
TEST_F(LegacyDxfTest, ScrambledGroupsNeverCrashTheOwnReader) {
    std::string text;
    {
        std::ifstream in(WriteWalls(), std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    uint32_t seed = 777;
    const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    const char* values[] = {"", "-1", "1e308", "nan", "99999999999", "x", "0", "VERTEX", "SEQEND"};
    const std::string path = (folder_.Path() / "scrambled.dxf").string();
    int read = 0;
    // Rounds of 30 changes, then rounds of one to three, most of which still read.
    for (int round = 0; round < 400; ++round) {
        std::vector<std::string> scrambled = lines;
        const int changes = round < 200 ? 30 : 1 + round % 3;
        for (int k = 0; k < changes; ++k) {
            const size_t i = 1 + next() % (scrambled.size() - 4);
            switch (next() % 3) {
                case 0:
                    scrambled[i] = values[next() % 9];
                    break;
                case 1:
                    std::swap(scrambled[i], scrambled[1 + next() % (scrambled.size() - 4)]);
                    break;
                default:
                    scrambled.erase(scrambled.begin() + static_cast<long>(i));
                    break;
            }
        }
        scrambled.insert(scrambled.end(), {"  0", "EOF"});
        std::string body;
        for (const std::string& line : scrambled) body += line + "\n";
        std::ofstream(path, std::ios::binary) << body;
        std::string error;
        const std::unique_ptr<CadDrawingData> data = ReadLegacyDxf(path, error);
        if (!data) {
            std::smatch named;
            ASSERT_TRUE(std::regex_search(
                error, named,
                std::regex("is damaged: line ([0-9]+) gives (the number )?\"([^\"]*)\"")))
                << error;
            const size_t line = std::stoul(named[1]);
            ASSERT_GE(line, 1u);
            ASSERT_LE(line, scrambled.size());
            std::string held = scrambled[line - 1];
            held.erase(0, held.find_first_not_of(' '));
            held.erase(held.find_last_not_of(' ') + 1);
            EXPECT_EQ(named[3], held) << error;
            continue;
        }
        ++read;
        for (const CadEntity& e : data->Layouts.front())
            for (const CadPoint& p : e.Points) {
                ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y)) << round;
            }
    }
    EXPECT_GT(read, 0);
}

// Files the import's reader refuses, each with its reason and nothing added: cut before its EOF
// group, binary, a coordinate beyond any drawing's.
TEST_F(LegacyDxfTest, DamagedFilesAreRefusedWithTheirReason) {
    const struct Case {
        const char* name;
        std::string body;
        const char* reason;
    } cases[] = {
        {"cut.dxf", "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 10\n1\n",
         "ends before its EOF group"},
        {"binary.dxf", std::string("AutoCAD Binary DXF\r\n\x1a", 21) + "\n  0\nEOF\n", "binary"},
        {"huge.dxf",
         "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 10\n1e308\n 20\n0\n 11\n1\n"
         " 21\n1\n  0\nENDSEC\n  0\nEOF\n",
         "line 10 gives the number \"1e308\" in a LINE of its ENTITIES section, beyond what a "
         "drawing holds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (folder_.Path() / c.name).string();
        std::ofstream(path, std::ios::binary) << c.body;
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        DxfImportRequest request;
        request.Path = path;
        EXPECT_EQ(ImportDxfEntities(request, Notes()), -1);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_NE(ui.Prompts()[0].text.find(c.reason), std::string::npos) << ui.Prompts()[0].text;
        EXPECT_FALSE(LineItems.IsCreated() && LineItems.UBound() > 0);
    }
}

// A release 12 drawing that goes on after its EOF group imports as the drawing up to there,
// whatever follows it (testing/dxf_fixtures.h). Before, what a program left there and its
// lines of no groups were refused at the "ignore" line, bytes of 0 as ending before the EOF
// group, and a further section's line was imported too.
TEST_F(LegacyDxfTest, DrawingsAreReadUpToTheirEofGroupAndNoFurther) {
    const auto [drawing, endings] = R12DrawingAndEndings();
    ASSERT_FALSE(drawing.empty());
    // The line and text items an import of the text adds, and its summary.
    const auto import = [&](const std::string& text) {
        LineItems.ReDim(0, 0);
        TextItems.ReDim(0, 0);
        notes_.clear();
        const std::string path = WriteText("public.dxf", text);
        DxfScanResult scan;
        EXPECT_TRUE(ScanDxfFile(path, scan, Notes()));
        ScriptedUi ui;
        EXPECT_EQ(ImportDxfEntities(Request(path, scan), Notes()), 7) << ui.PromptLog();
        std::vector<LineItem> lines;
        std::vector<TextItem> texts;
        for (int32_t i = 1; i <= LineItems.UBound(); ++i) lines.push_back(LineItems(i));
        for (int32_t i = 1; i <= TextItems.UBound(); ++i) texts.push_back(TextItems(i));
        return std::tuple(lines, texts, notes_);
    };
    const auto [lines, texts, summary] = import(drawing);
    // The line, the circle, the arc, the closed polyline's 3 sides and the text, as ezdxf reads
    // the file.
    EXPECT_EQ(lines.size(), 6u);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].TextString, "STAGE LEFT");
    for (const char* line : {"Lines = 1", "Circles = 1", "Arcs = 1", "Polylines = 1",
                             "Text Items = 1", "DXF Import Complete"})
        EXPECT_TRUE(Noted(line)) << line;
    for (const DxfEnding& e : endings) {
        SCOPED_TRACE(e.what);
        const auto [moreLines, moreTexts, moreSummary] = import(e.Following(drawing));
        EXPECT_RECORDS_EQ(moreLines, lines, kLineItemKeys);
        EXPECT_RECORDS_EQ(moreTexts, texts, kTextItemKeys);
        EXPECT_EQ(moreSummary, summary);
    }
}

// A light polyline whose count is other than the points it gives (a million or 32,767 where it
// gives 2, or 1), that counts them twice, or that gives points without a count is refused,
// naming the count or the first point, as the CAD import refuses it; before, the legacy import
// took the points given as the whole polyline.
TEST_F(LegacyDxfTest, LightPolylinesCountingOtherThanTheirPointsAreRefused) {
    const std::string points = " 10\n0\n 20\n0\n 10\n5\n 20\n5\n";
    const auto polyline = [&points](const std::string& counts) {
        return "  0\nLWPOLYLINE\n  8\n0\n" + counts + " 70\n0\n" + points;
    };
    const std::string other =
        "\" in a LWPOLYLINE of its ENTITIES section, a count of points "
        "other than the 2 the polyline gives";
    const struct Case {
        std::string counts;  // the groups before the flags
        std::string says;
    } cases[] = {
        {" 90\n1000000\n", "line 10 gives the number \"1000000" + other},
        {" 90\n32767\n", "line 10 gives the number \"32767" + other},
        {" 90\n3\n", "line 10 gives the number \"3" + other},
        {" 90\n1\n", "line 10 gives the number \"1" + other},
        {" 90\n2\n 90\n2\n",
         "line 12 gives the number \"2\" in a LWPOLYLINE of its ENTITIES section, a second count "
         "of the polyline's points"},
        {"",
         "line 12 gives the number \"0\" in a LWPOLYLINE of its ENTITIES section, the first point "
         "of a polyline that does not count its points"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counts);
        EXPECT_EQ(RefusedImportMessage(polyline(c.counts)),
                  "\"" + (folder_.Path() / "entities.dxf").string() + "\" is damaged: " + c.says +
                      ". Correct the drawing in the program that made it and import it again.");
    }
    // Counted once, as it gives them; without points, a polyline needs no count (and adds
    // nothing).
    const std::string path =
        WriteEntities(polyline(" 90\n2\n") + "  0\nLWPOLYLINE\n  8\n0\n 70\n0\n");
    DxfScanResult scan;
    ASSERT_TRUE(ScanDxfFile(path, scan, {}));
    ScriptedUi ui;
    EXPECT_EQ(ImportDxfEntities(Request(path, scan), Notes()), 1);
    EXPECT_TRUE(Noted("Polylines = 1"));
    EXPECT_EQ(notes_.back(), "DXF Import Complete");
}

TEST_F(LegacyDxfTest, OnlyTheSelectedLayersComeIn) {
    const std::string path = WriteWalls();
    DxfScanResult scan;
    ASSERT_TRUE(ScanDxfFile(path, scan, {}));
    DxfImportRequest request = Request(path, scan);
    request.SelectedLayers = {"0"};
    ScriptedUi ui;
    EXPECT_EQ(ImportDxfEntities(request, Notes()), 1);  // the line on 0 alone
    ASSERT_EQ(LineItems.UBound(), 1);
    EXPECT_FLOAT_EQ(LineItems(1).X2 - LineItems(1).X1, 200);
    EXPECT_TRUE(Noted("Lines = 1"));
    EXPECT_TRUE(Noted("Text Items = 0"));
}

TEST_F(LegacyDxfTest, MillimetreDrawingAtItsScale) {
    const std::string path = (folder_.Path() / "mm.dxf").string();
    {
        DxfDrawingFile f(path, DL_Codes::AC1009, 4, {{"0"}}, true, 0, 0, 2540, 254);
        f.Entities([](DL_Dxf& dxf, DL_WriterA& w) {
            dxf.writeLine(w, DL_LineData(0, 0, 0, 2540, 254, 0), OnLayer("0"));
        });
    }
    DxfScanResult scan;
    ASSERT_TRUE(ScanDxfFile(path, scan, {}));
    EXPECT_EQ(LegacyDxfUnitOption(scan.Units), 2);
    DxfImportRequest request = Request(path, scan);
    request.Scale = LegacyDxfUnitScale(2);
    ScriptedUi ui;
    ASSERT_EQ(ImportDxfEntities(request, Notes()), 1);
    EXPECT_NEAR(LineItems(1).X2 - LineItems(1).X1, 100, 1e-3);
    EXPECT_NEAR(LineItems(1).Y1 - LineItems(1).Y2, 10, 1e-3);
}

TEST_F(LegacyDxfTest, ImportThatWouldPassTheEntityLimitAddsNothing) {
    const std::string path = WriteWalls();
    DxfScanResult scan;
    ASSERT_TRUE(ScanDxfFile(path, scan, {}));
    // The design has room for 5 more entities, fewer than the file's 10.
    LineItems.ReDim(0, 0);
    LineItems.ReDim(0, 31000 - 5 - CountDrawingEntities());
    for (int32_t i = 1; i <= LineItems.UBound(); ++i) LineItems(i).Page = 1;
    const int32_t lines = LineItems.UBound();
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    EXPECT_EQ(ImportDxfEntities(Request(path, scan), Notes()), -1);
    EXPECT_EQ(LineItems.UBound(), lines);
    EXPECT_FALSE(TextItems.IsCreated() && TextItems.UBound() > 0);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_NE(ui.Prompts()[0].text.find("Nothing was added"), std::string::npos);
    // The read stops at the open polyline's third vertex, where the items pass the room.
    EXPECT_NE(ui.Prompts()[0].text.find("read as far as its line "), std::string::npos);
    EXPECT_NE(ui.Prompts()[0].text.find("would add 6 drawing entities, and only 5 fit"),
              std::string::npos)
        << ui.Prompts()[0].text;
    EXPECT_EQ(ui.Prompts()[0].title, "DXF Import Error encountered.");
    EXPECT_TRUE(Noted("**WARNING**"));
    EXPECT_EQ(DesignModified, 0);
}

TEST_F(LegacyDxfTest, UnreadableFileOrZeroScaleAddsNothing) {
    const std::string path = WriteWalls();
    DxfScanResult scan;
    ASSERT_TRUE(ScanDxfFile(path, scan, {}));
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    ui.AnswerMessageBox(vbOK);
    DxfImportRequest zero = Request(path, scan);
    zero.Scale = 0;
    EXPECT_EQ(ImportDxfEntities(zero, Notes()), -1);
    DxfImportRequest gone = Request((folder_.Path() / "gone.dxf").string(), scan);
    EXPECT_EQ(ImportDxfEntities(gone, Notes()), -1);
    ASSERT_EQ(ui.Prompts().size(), 2u);
    EXPECT_NE(ui.Prompts()[1].text.find("was not found."), std::string::npos);
    EXPECT_FALSE(LineItems.IsCreated() && LineItems.UBound() > 0);
}

// Arc angles many turns round come in within one turn: 7290 degrees are 90, minus a billion are
// 80 (the turn added to a negative angle), and 1e29 lies somewhere within the turn.
TEST_F(LegacyDxfTest, ArcAnglesOfManyTurnsComeWithinOneTurn) {
    const std::string path = WriteEntities(
        "  0\nARC\n  8\n0\n 10\n5\n 20\n5\n 40\n2\n 50\n7290\n 51\n-1e9\n"
        "  0\nARC\n  8\n0\n 10\n5\n 20\n5\n 40\n2\n 50\n1e29\n 51\n0\n");
    DxfScanResult scan;
    ASSERT_TRUE(ScanDxfFile(path, scan, {}));
    ScriptedUi ui;
    ASSERT_EQ(ImportDxfEntities(Request(path, scan), Notes()), 2) << ui.PromptLog();
    const LineItem& turns = LineItems(1);
    EXPECT_NEAR(turns.AngleStart, M_PI / 2, 1e-5);
    EXPECT_NEAR(turns.AngleEnd, 80 * M_PI / 180, 1e-5);
    EXPECT_NEAR(turns.X2 - turns.CenterX, 2 * std::cos(80 * M_PI / 180), 1e-3);
    const LineItem& far = LineItems(2);
    EXPECT_GE(far.AngleStart, 0);
    EXPECT_LT(far.AngleStart, 2 * M_PI);
    EXPECT_NEAR(std::hypot(far.X1 - far.CenterX, far.Y1 - far.CenterY), 2, 1e-3);
}

// A DXF radius or text height is never below 0: a file that gives one is refused, naming the
// entity, and nothing comes in.
TEST_F(LegacyDxfTest, NegativeRadiiAndTextHeightsAddNothing) {
    const struct Case {
        std::string groups;
        const char* says;
    } cases[] = {
        {"  0\nCIRCLE\n  8\n0\n 10\n0\n 20\n0\n 40\n-5\n",
         "The circle (entity 1) on layer \"0\"'s radius (-5 in the drawing's units) is below 0."},
        {"  0\nARC\n  8\n0\n 10\n0\n 20\n0\n 40\n-2\n 50\n0\n 51\n90\n",
         "The arc (entity 1) on layer \"0\"'s radius (-2 in the drawing's units) is below 0."},
        {"  0\nTEXT\n  8\n0\n 10\n1\n 20\n2\n 40\n-1000000\n  1\nA\n",
         "The text (entity 1) on layer \"0\"'s height (-1000000 in the drawing's units) is below "
         "0."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const std::string message = RefusedImportMessage(c.groups);
        EXPECT_EQ(message.rfind(c.says, 0), 0u) << message;
        EXPECT_TRUE(message.ends_with("Nothing was imported."));
    }
}

// Texts written without an alignment point (a plain left-aligned one, and a justified one the
// file leaves it out of) read as the CAD import's reader reads them: placed by their first point.
TEST_F(LegacyDxfTest, TextsWithoutAnAlignmentPointReadAsTheCadReaderReadsThem) {
    const std::string path = WriteEntities(
        "  0\nTEXT\n  8\n0\n 10\n1\n 20\n2\n 40\n5\n  1\nPlain\n"
        "  0\nTEXT\n  8\n0\n 10\n1\n 20\n2\n 40\n5\n 72\n2\n  1\nUnpointed\n"
        "  0\nTEXT\n  8\n0\n 10\n1\n 20\n2\n 11\n7\n 21\n8\n 40\n5\n 72\n1\n  1\nCentred\n");
    std::string error;
    const std::unique_ptr<CadDrawingData> own = ReadLegacyDxf(path, error);
    ASSERT_TRUE(own) << error;
    std::vector<CadEntity> cad;
    const int32_t h = DXFCreate(path);
    ASSERT_NE(h, 0) << CadLastError();
    DXFEnum(h, -1, [&cad](const CadEntity& e) {
        cad.push_back(e);
        return true;
    });
    DXFClose(h);
    const std::vector<CadEntity>& mine = own->Layouts.front();
    ASSERT_EQ(mine.size(), 3u);
    ASSERT_EQ(cad.size(), 3u);
    const CadPoint second[] = {{1, 2, 0}, {1, 2, 0}, {7, 8, 0}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(mine[i].Text);
        EXPECT_EQ(mine[i].Flags, cad[i].Flags);
        EXPECT_EQ((mine[i].Flags & 7) != 0, i == 2);
        EXPECT_EQ(mine[i].Point2, second[i]);
        EXPECT_EQ(cad[i].Point2, second[i]);
    }
}

// A line where a number or a group code belongs that is not wholly one refuses the file, naming
// the line, what it holds and the entity, and nothing comes in: no value becomes 0 or its
// leading digits, and a pair out of step (a line missing) is not read on as other groups.
TEST_F(LegacyDxfTest, LinesThatAreNotWhollyNumbersRefuseTheFile) {
    const auto lineX = [](const std::string& x) {  // the value on line 10
        return "  0\nLINE\n  8\n0\n 10\n" + x + "\n 20\n0\n 11\n5\n 21\n5\n";
    };
    const auto lineCode = [](const std::string& code) {  // the code on line 9
        return "  0\nLINE\n  8\n0\n" + code + "\nyy\n 10\n0\n 20\n0\n 11\n5\n 21\n5\n";
    };
    const std::string notNumber = " in a LINE of its ENTITIES section, where a number belongs";
    const std::string notCode =
        " in a LINE of its ENTITIES section, where a group code (a whole number from 0 to 1071) "
        "belongs";
    const struct Case {
        std::string groups;
        std::string says;
    } cases[] = {
        {lineX("nan"), "line 10 gives \"nan\"" + notNumber},
        {lineX("abc"), "line 10 gives \"abc\"" + notNumber},
        {lineX("0x10"), "line 10 gives \"0x10\"" + notNumber},
        {lineX("12abc"), "line 10 gives \"12abc\"" + notNumber},
        {lineX("1,5"), "line 10 gives \"1,5\"" + notNumber},
        {lineX("+-5"), "line 10 gives \"+-5\"" + notNumber},
        {lineX(""), "line 10 gives \"\"" + notNumber},
        {lineX("5\v"), "line 10 gives \"5\\x0B\"" + notNumber},
        {lineX("1e39"),
         "line 10 gives the number \"1e39\" in a LINE of its ENTITIES section, beyond what a "
         "drawing holds"},
        {lineX("-inf"),
         "line 10 gives the number \"-inf\" in a LINE of its ENTITIES section, beyond what a "
         "drawing holds"},
        {"  0\nCIRCLE\n  8\n0\n 10\n5\n 20\n5\n 40\nnan\n",
         "line 14 gives \"nan\" in a CIRCLE of its ENTITIES section, where a number belongs"},
        {lineCode("XX"), "line 9 gives \"XX\"" + notCode},
        {lineCode(""), "line 9 gives \"\"" + notCode},
        {lineCode("10.5"), "line 9 gives \"10.5\"" + notCode},
        {lineCode("99999999999"), "line 9 gives \"99999999999\"" + notCode},
        {lineCode("-1"), "line 9 gives \"-1\"" + notCode},
        {lineCode("1072"), "line 9 gives \"1072\"" + notCode},
        // The value of group 20 left out: the next entity's name comes where a code belongs.
        {"  0\nLINE\n  8\n0\n 10\n5\n 20\n 11\n10\n 21\n10\n  0\nLINE\n  8\n0\n 10\n1\n 20\n1\n"
         " 11\n2\n 21\n2\n",
         "line 17 gives \"LINE\"" + notCode},
        {"  0\nPOLYLINE\n  8\n0\n 66\n1\n 70\n1.5\n  0\nVERTEX\n  8\n0\n 10\n0\n 20\n0\n"
         "  0\nVERTEX\n  8\n0\n 10\n5\n 20\n0\n  0\nSEQEND\n",
         "line 12 gives \"1.5\" in a POLYLINE of its ENTITIES section, where a whole number "
         "belongs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        EXPECT_EQ(RefusedImportMessage(c.groups),
                  "\"" + (folder_.Path() / "entities.dxf").string() + "\" is damaged: " + c.says +
                      ". Correct the drawing in the program that made it and import it again.");
    }

    // The value of a LINE's last group left out, with no ENDSEC after it: the EOF line comes
    // where a code belongs.
    const std::string noValue = WriteText(
        "novalue.dxf",
        "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n5\n 21\n  0\nEOF\n");
    std::string error;
    EXPECT_FALSE(ReadLegacyDxf(noValue, error));
    EXPECT_NE(error.find("line 17 gives \"EOF\"" + notCode), std::string::npos) << error;

    // The header's extents: the scan refuses the file already, and so does the import.
    const std::string header = WriteText(
        "header.dxf",
        "  0\nSECTION\n  2\nHEADER\n  9\n$EXTMIN\n 10\nnan\n 20\n0\n  9\n$EXTMAX\n 10\n100\n"
        " 20\n100\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n" +
            lineX("1") + "  0\nENDSEC\n  0\nEOF\n");
    const std::string says = "\"" + header +
                             "\" is damaged: line 8 gives \"nan\" in its header's $EXTMIN, where a "
                             "number belongs.";
    DxfScanResult scan;
    notes_.clear();
    EXPECT_FALSE(ScanDxfFile(header, scan, Notes()));
    ASSERT_FALSE(notes_.empty());
    EXPECT_EQ(notes_.front().rfind("File not loaded: " + says, 0), 0u) << notes_.front();
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    EXPECT_EQ(ImportDxfEntities(Request(header, scan), Notes()), -1);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text.rfind(says, 0), 0u) << ui.Prompts()[0].text;
    EXPECT_FALSE(LineItems.IsCreated() && LineItems.UBound() > 0);
}

// The numbers DXF writers put down in their several ways read as the numbers they are: a '+',
// no digit before or after the point, an exponent, one too small for a double; a '+' before a
// code and a comment group read too, and so does a file that begins with a byte order mark and
// ends with blank lines and an end-of-file mark after its EOF group.
TEST_F(LegacyDxfTest, NumbersInEveryFormDxfWritesThemRead) {
    const std::string path = WriteText(
        "forms.dxf",
        "\xEF\xBB\xBF  0\nSECTION\n  2\nENTITIES\n"
        "  0\nLINE\n999\nA comment, 12abc\n  8\n0\n+10\n+5\n 20\n.5\n 11\n5.\n 21\n-0.5E+01\n"
        " 30\n1e-400\n 31\n-0\n  0\nENDSEC\n  0\nEOF\n\n\n\x1a");
    DxfScanResult scan;
    ASSERT_TRUE(ScanDxfFile(path, scan, {}));
    const DxfPlacement p = LegacyDxfPlacement(1, scan.ExtMinX, scan.ExtMinY, 0, 0);
    ScriptedUi ui;
    ASSERT_EQ(ImportDxfEntities(Request(path, scan), Notes()), 1) << ui.PromptLog();
    const LineItem& line = LineItems(1);
    EXPECT_FLOAT_EQ(line.X1, static_cast<float>(5 + p.OffsetX));
    EXPECT_FLOAT_EQ(line.Y1, static_cast<float>(p.OffsetY - 0.5));
    EXPECT_FLOAT_EQ(line.X2, static_cast<float>(5 + p.OffsetX));
    EXPECT_FLOAT_EQ(line.Y2, static_cast<float>(p.OffsetY + 5));
    EXPECT_FLOAT_EQ(line.TrimHgt, 0);
    EXPECT_FLOAT_EQ(line.Height, 0);
}

// Every number the items of an entity would hold is checked before anything comes in: the later
// lines of a tall text, each a line spacing below the one before, and the end points of an arc
// whose centre and radius lie within the drawing.
TEST_F(LegacyDxfTest, TextLinesAndArcEndsBeyondTheDrawingAddNothing) {
    DxfScanResult none;
    const DxfPlacement p = LegacyDxfPlacement(1, 0, 0, 0, 0);
    // The arc's centre lies 1000 inches inside the drawing's right edge, its start 1000 beyond.
    const double centre = kDrawingRangeInches - 1000 - p.OffsetX;
    const struct Case {
        std::string groups;
        const char* says;
    } cases[] = {
        {"  0\nTEXT\n  8\n0\n 10\n0\n 20\n0\n 40\n9000000\n  1\nA^JB^JC\n",
         "The text (entity 1) on layer \"0\"'s line 2 ("},
        {"  0\nARC\n  8\n0\n 10\n" + vb::CStr(centre) + "\n 20\n0\n 40\n2000\n 50\n0\n 51\n90\n",
         "The arc (entity 1) on layer \"0\" ("},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const std::string path = WriteEntities(c.groups);
        DxfScanResult scan;
        ASSERT_TRUE(ScanDxfFile(path, scan, {}));
        ASSERT_EQ(scan.ExtMinX, none.ExtMinX);
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(ImportDxfEntities(Request(path, scan), Notes()), -1);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text.rfind(c.says, 0), 0u) << ui.Prompts()[0].text;
        EXPECT_NE(ui.Prompts()[0].text.find("is beyond the drawing"), std::string::npos);
        EXPECT_TRUE(ui.Prompts()[0].text.ends_with("Nothing was imported."));
        EXPECT_FALSE(LineItems.IsCreated() && LineItems.UBound() > 0);
        EXPECT_FALSE(TextItems.IsCreated() && TextItems.UBound() > 0);
        EXPECT_EQ(DesignModified, 0);
    }
}

// Circles and arcs of a radius larger than the design's line items take are left out, each
// named with its radius in a message and counted in the summary, and the rest comes in; a
// circle of the largest radius comes in, and a line of no length counts as the summary counts
// every line taken.
TEST_F(LegacyDxfTest, CirclesAndArcsTooLargeForTheDesignAreNamed) {
    const std::string path = WriteEntities(
        "  0\nCIRCLE\n  8\n0\n 10\n0\n 20\n0\n 40\n6000\n"
        "  0\nARC\n  8\nWALLS\n 10\n0\n 20\n0\n 40\n6000\n 50\n0\n 51\n90\n"
        "  0\nCIRCLE\n  8\n0\n 10\n0\n 20\n0\n 40\n5000\n"
        "  0\nLINE\n  8\n0\n 10\n3\n 20\n3\n 11\n3\n 21\n3\n"
        "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n10\n 21\n10\n");
    DxfScanResult scan;
    ASSERT_TRUE(ScanDxfFile(path, scan, {}));
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    EXPECT_EQ(ImportDxfEntities(Request(path, scan), Notes()), 2);
    ASSERT_EQ(LineItems.UBound(), 2);
    EXPECT_EQ(LineItems(1).Type, kShapeCircle);
    EXPECT_FLOAT_EQ(LineItems(1).Radius, 5000);
    EXPECT_EQ(LineItems(2).Type, kShapeLine);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text.rfind(
                  "2 circles and arcs of the DXF file were left out, as a circle or arc in a "
                  "design has a radius of at most 5000 inches: the circle (entity 1) on layer "
                  "\"0\", of radius 6000 inches; the arc (entity 2) on layer \"WALLS\", of "
                  "radius 6000 inches. The rest of the drawing was imported.",
                  0),
              0u)
        << ui.Prompts()[0].text;
    for (const char* line : {"Circles = 2", "Arcs = 1", "Lines = 2",
                             "Circles and arcs left out, of a radius above 5000 inches: 2 (not "
                             "imported)"})
        EXPECT_TRUE(Noted(line)) << line;
    EXPECT_EQ(notes_.back(), "DXF Import Complete");
}

// The reader stops as soon as the entities of the layers taken pass the room the design has
// left, so that what it holds is bounded by what a design can hold and not by the file: many
// lines, one light polyline of many vertices, one polyline of many VERTEX entities. The
// refusal says how far it read.
TEST_F(LegacyDxfTest, ReadingStopsOnceTheDesignIsFull) {
    std::string lines, light = "  0\nLWPOLYLINE\n  8\n0\n 90\n40000\n 70\n0\n",
                       vertices = "  0\nPOLYLINE\n  8\n0\n 66\n1\n 70\n0\n";
    for (int k = 0; k < 40000; ++k) {
        const std::string x = std::to_string(k);
        lines += "  0\nLINE\n  8\n0\n 10\n" + x + "\n 20\n0\n 11\n" + x + "\n 21\n1\n";
        light += " 10\n" + x + "\n 20\n" + std::to_string(k % 2) + "\n";
        vertices += "  0\nVERTEX\n  8\n0\n 10\n" + x + "\n 20\n" + std::to_string(k % 2) + "\n";
    }
    vertices += "  0\nSEQEND\n";
    // Each file's entities begin on line 5. With room for R more, the (R + 1)th line is taken
    // when the next begins; the polylines stop at the vertex of their (R + 1)th segment.
    const struct Case {
        std::string groups;
        std::function<int64_t(int64_t room)> stoppedAt;
    } cases[] = {
        {lines, [](int64_t room) { return 5 + 12 * (room + 1); }},
        {light, [](int64_t room) { return 13 + 4 * (room + 1); }},
        {vertices, [](int64_t room) { return 13 + 8 * (room + 2); }},
    };
    const int64_t room = DrawingEntityRoom();
    ASSERT_GT(room, 30000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stoppedAt(room));
        const std::string path = WriteEntities(c.groups);
        DxfScanResult scan;
        ASSERT_TRUE(ScanDxfFile(path, scan, {}));
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        notes_.clear();
        EXPECT_EQ(ImportDxfEntities(Request(path, scan), Notes()), -1);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(
            ui.Prompts()[0].text.rfind(
                "The DXF file, with the layers selected, read as far as its line " +
                    std::to_string(c.stoppedAt(room)) + ", would add " + std::to_string(room + 1) +
                    " drawing entities, and only " + std::to_string(room) + " fit",
                0),
            0u)
            << ui.Prompts()[0].text;
        EXPECT_TRUE(Noted("**WARNING**"));
        EXPECT_FALSE(LineItems.IsCreated() && LineItems.UBound() > 0);

        // The reader itself, asked to keep what fits in 20000.
        LegacyDxfKeep keep;
        keep.Room = 20000;
        std::string error;
        const std::unique_ptr<CadDrawingData> data = ReadLegacyDxf(path, error, false, &keep);
        ASSERT_TRUE(data) << error;
        EXPECT_TRUE(keep.Passed);
        EXPECT_EQ(keep.StoppedAt, c.stoppedAt(20000));
        EXPECT_LE(data->Layouts.front().size(), 20000u);
    }

    // With one layer selected only its entities are held, and the others are counted by name:
    // many lines, and polylines of more vertices than the room, on another layer.
    std::string mixed = lines + light + vertices;
    for (int k = 0; k < 3; ++k) mixed += "  0\nLINE\n  8\nwalls\n 10\n0\n 20\n0\n 11\n9\n 21\n9\n";
    const std::string path = WriteEntities(mixed);
    const auto walls = [](const std::string& layer) { return layer == "walls"; };
    LegacyDxfKeep keep;
    keep.Takes = walls;
    keep.Room = 10;
    std::string error;
    const std::unique_ptr<CadDrawingData> data = ReadLegacyDxf(path, error, false, &keep);
    ASSERT_TRUE(data) << error;
    EXPECT_FALSE(keep.Passed);
    EXPECT_EQ(keep.Kept, 3);
    ASSERT_EQ(data->Layouts.front().size(), 3u);
    EXPECT_EQ(keep.Numbers, (std::vector<int64_t>{40003, 40004, 40005}));
    EXPECT_EQ(data->EntityNames,
              (std::vector<std::pair<std::string, int32_t>>{{"LINE", 40003}, {"POLYLINE", 2}}));
    // A light polyline whose layer, named after its vertices, is taken passes the room.
    LegacyDxfKeep late;
    late.Takes = walls;
    late.Room = 10;
    std::string layerLast = light;
    layerLast.replace(layerLast.find("  8\n0\n"), 7, "");
    const std::string lateLayer =
        WriteText("late.dxf", "  0\nSECTION\n  2\nENTITIES\n" + layerLast +
                                  "  8\nwalls\n  0\nENDSEC\n  0\nEOF\n");
    ASSERT_TRUE(ReadLegacyDxf(lateLayer, error, false, &late)) << error;
    EXPECT_TRUE(late.Passed);
    EXPECT_EQ(late.Kept, 39999);
    DxfScanResult scan;
    ASSERT_TRUE(ScanDxfFile(path, scan, {}));
    DxfImportRequest selected = Request(path, scan);
    selected.SelectedLayers = {"WALLS"};
    ScriptedUi ui;
    EXPECT_EQ(ImportDxfEntities(selected, Notes()), 3);

    // A file larger than the reader reads is refused before it is read.
    const std::string large = WriteText("large.dxf", "x");
    std::filesystem::resize_file(large, (uintmax_t{128} << 20) + 1);
    EXPECT_FALSE(ReadLegacyDxf(large, error));
    EXPECT_NE(error.find("is larger than the 128 MB a drawing may be"), std::string::npos) << error;
    std::filesystem::remove(large);
}

}  // namespace
