// The CAD-import library on venue drawings that dxflib writes: every entity kind it hands over,
// with its exact coordinates; blocks exploded through nested inserts; polylines with bulges in
// release 12 (POLYLINE) and 2000 (LWPOLYLINE); layers turned off; units; damaged files.
#include "platform/cadimport/cadimport.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <thread>

#include "testing/dxf_drawing.h"
#include "testing/temp_folder.h"

namespace {

constexpr float kTol = 1e-3f;

class CadImportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetCadImportLibrary();
        ASSERT_TRUE(folder_.Make("cadimport"));
    }
    void TearDown() override { ResetCadImportLibrary(); }

    std::string PathOf(const std::string& name) const { return (folder_.Path() / name).string(); }

    std::vector<CadEntity> All(int32_t handle, int32_t hidden = -1) {
        std::vector<CadEntity> out;
        DXFEnum(handle, hidden, [&](const CadEntity& e) {
            out.push_back(e);
            return true;
        });
        return out;
    }

    // The 2000 drawing of most tests, in millimetres: a wall line, an arc, a circle, a
    // polyline with a half-circle bulge, a closed square, a turned ellipse, an elliptical
    // arc, a spline, a text, an MTEXT, a chair block inserted turned and scaled (its leg a
    // nested block), and a line on a layer turned off.
    std::string WriteVenue2000() {
        const std::string path = PathOf("venue2000.dxf");
        DxfDrawingFile f(path, DL_Codes::AC1015, 4,
                         {{"0"}, {"WALLS", 1}, {"SEATS", 3}, {"NOTES", 5, true}});
        f.Block("LEG", 0, 0, [](DL_Dxf& dxf, DL_WriterA& w) {
            dxf.writeLine(w, DL_LineData(0, 0, 0, 0, 5, 0), OnLayer("0", 0));  // BYBLOCK
        });
        f.Block("CHAIR", 10, 10, [](DL_Dxf& dxf, DL_WriterA& w) {
            dxf.writeLine(w, DL_LineData(10, 10, 0, 20, 10, 0), OnLayer("0"));
            dxf.writeInsert(w, DL_InsertData("LEG", 20, 10, 0, 1, 1, 1, 0, 1, 1, 0, 0),
                            OnLayer("0", 0));  // BYBLOCK: CHAIR's insert gives the colour
        });
        f.Entities([](DL_Dxf& dxf, DL_WriterA& w) {
            dxf.writeLine(w, DL_LineData(0, 0, 0, 1000, 0, 0), OnLayer("WALLS"));
            dxf.writeArc(w, DL_ArcData(500, 500, 0, 100, 0, 90), OnLayer("WALLS", 2));
            dxf.writeCircle(w, DL_CircleData(200, 300, 0, 50), OnLayer("SEATS"));
            dxf.writePolyline(w, DL_PolylineData(2, 0, 0, 0), OnLayer("WALLS"));
            dxf.writeVertex(w, DL_VertexData(0, 0, 0, 1.0));
            dxf.writeVertex(w, DL_VertexData(100, 0, 0, 0));
            dxf.writePolylineEnd(w);
            dxf.writePolyline(w, DL_PolylineData(4, 0, 0, 1), OnLayer("WALLS"));
            for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {10, 10}, {0, 10}})
                dxf.writeVertex(w, DL_VertexData(x, y, 0, 0));
            dxf.writePolylineEnd(w);
            dxf.writeEllipse(w, DL_EllipseData(0, 0, 0, 0, 100, 0, 0.5, 0, 2 * M_PI),
                             OnLayer("SEATS"));
            dxf.writeEllipse(w, DL_EllipseData(0, 0, 0, 100, 0, 0, 0.5, 0, M_PI / 2),
                             OnLayer("SEATS"));
            DL_SplineData spline(3, 8, 4, 0, 8);
            dxf.writeSpline(w, spline, OnLayer("WALLS"));
            for (auto [x, y] : {std::pair{0, 0}, {0, 100}, {100, 100}, {100, 0}})
                dxf.writeControlPoint(w, DL_ControlPointData(x, y, 0, 1));
            for (double k : {0, 0, 0, 0, 1, 1, 1, 1}) dxf.writeKnot(w, DL_KnotData(k));
            dxf.writeText(
                w,
                DL_TextData(300, 400, 0, 0, 0, 0, 25, 1, 0, 0, 0, "  Stage Left  ", "STANDARD", 0),
                OnLayer("NOTES"));
            dxf.writeText(w,
                          DL_TextData(300, 500, 0, 320, 510, 0, 25, 1, 0, 1, 0, "Centre",
                                      "STANDARD", M_PI / 2),
                          OnLayer("0"));
            dxf.writeMText(w,
                           DL_MTextData(600, 700, 0, 0, 0, 0, 40, 200, 1, 1, 1, 1,
                                        "{\\fArial|b1;Fly}\\PFloor", "STANDARD", 0),
                           OnLayer("0"));
            dxf.writeInsert(w, DL_InsertData("CHAIR", 1000, 2000, 0, 2, 2, 1, 90, 1, 1, 0, 0),
                            OnLayer("SEATS", 4));
            dxf.writeLine(w, DL_LineData(0, 0, 0, 1, 1, 0), OnLayer("NOTES"));
        });
        return path;
    }

    TempFolder folder_;
};

const CadEntity* Nth(const std::vector<CadEntity>& all, int16_t kind, int n = 0) {
    for (const CadEntity& e : all)
        if (e.Kind == kind && n-- == 0) return &e;
    return nullptr;
}

// Whether a point lies within kTol of (x, y) in both coordinates; a failure names the point.
::testing::AssertionResult PointNear(const CadPoint& p, double x, double y) {
    if (std::fabs(p.X - x) <= kTol && std::fabs(p.Y - y) <= kTol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << p.X << ", " << p.Y << ") is not within " << kTol
                                         << " of (" << x << ", " << y << ")";
}

TEST_F(CadImportTest, ReleaseTwoThousandDrawingHandsOverEveryKindWithItsCoordinates) {
    const int32_t h = DXFCreate(WriteVenue2000());
    ASSERT_NE(h, 0) << CadLastError();
    int32_t units = -1;
    EXPECT_EQ(DXFUnits(h, units), 1);
    EXPECT_EQ(units, 4);
    EXPECT_EQ(CadUnitsName(units), "Millimeters");
    ASSERT_EQ(DXFLayoutCount(h), 1);
    EXPECT_EQ(DXFLayoutName(h, 0), "Model");
    DXFProhibitCurvesAsPoly(h, 1);
    const std::vector<CadEntity> all = All(h);

    const CadEntity* wall = Nth(all, kCadKindLine);
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->LayerName, "WALLS");
    EXPECT_EQ(wall->Color, 0x0000FFu);  // red, by layer
    EXPECT_TRUE(PointNear(wall->Point1, 0, 0));
    EXPECT_TRUE(PointNear(wall->Point2, 1000, 0));

    const CadEntity* arc = Nth(all, kCadKindArc);
    ASSERT_TRUE(arc);
    EXPECT_EQ(arc->Color, 0x00FFFFu);  // yellow of its own
    EXPECT_TRUE(PointNear(arc->Point1, 500, 500));
    EXPECT_FLOAT_EQ(arc->CurveRadius, 100);
    EXPECT_FLOAT_EQ(arc->StartAngle, 0);
    EXPECT_FLOAT_EQ(arc->EndAngle, 90);
    EXPECT_TRUE(PointNear(arc->Point3, 600, 500));
    EXPECT_TRUE(PointNear(arc->Point4, 500, 600));

    const CadEntity* circle = Nth(all, kCadKindCircle);
    ASSERT_TRUE(circle);
    EXPECT_TRUE(PointNear(circle->Point1, 200, 300));
    EXPECT_FLOAT_EQ(circle->CurveRadius, 50);

    // The bulge of 1 is a half circle counter-clockwise from (0, 0) to (100, 0): below the
    // chord, through (50, -50).
    const CadEntity* bulged = Nth(all, kCadKindPolyline, 0);
    ASSERT_TRUE(bulged);
    EXPECT_TRUE(PointNear(bulged->Points.front(), 0, 0));
    EXPECT_TRUE(PointNear(bulged->Points.back(), 100, 0));
    EXPECT_EQ(bulged->PointCount, 37);  // 180 degrees in 5-degree steps
    EXPECT_TRUE(PointNear(bulged->Points[18], 50, -50));
    for (const CadPoint& p : bulged->Points) EXPECT_NEAR(std::hypot(p.X - 50, p.Y), 50, kTol);

    // A closed polyline ends where it began; the open one above does not.
    const CadEntity* square = Nth(all, kCadKindPolyline, 1);
    ASSERT_TRUE(square);
    ASSERT_EQ(square->PointCount, 5);
    EXPECT_TRUE(PointNear(square->Points[2], 10, 10));
    EXPECT_EQ(square->Points.front(), square->Points.back());

    // The whole ellipse keeps its turned major axis.
    const CadEntity* ellipse = Nth(all, kCadKindEllipse);
    ASSERT_TRUE(ellipse);
    EXPECT_EQ(ellipse->Flags, 1);
    EXPECT_TRUE(PointNear(ellipse->Point2, 0, 100));
    EXPECT_FLOAT_EQ(ellipse->Ratio, 0.5f);

    // The elliptical arc (a quarter) and the spline come as points.
    const CadEntity* quarter = Nth(all, kCadKindCurve, 0);
    ASSERT_TRUE(quarter);
    EXPECT_TRUE(PointNear(quarter->Points.front(), 100, 0));
    EXPECT_TRUE(PointNear(quarter->Points.back(), 0, 50));
    const CadEntity* spline = Nth(all, kCadKindCurve, 1);
    ASSERT_TRUE(spline);
    EXPECT_TRUE(PointNear(spline->Points.front(), 0, 0));
    EXPECT_TRUE(PointNear(spline->Points.back(), 100, 0));
    // The middle of this Bezier: (P0 + 3 P1 + 3 P2 + P3) / 8.
    EXPECT_TRUE(PointNear(spline->Points[spline->Points.size() / 2], 50, 75));

    const CadEntity* text = Nth(all, kCadKindText, 0);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Text, "  Stage Left  ");
    EXPECT_TRUE(PointNear(text->Point1, 300, 400));
    EXPECT_FLOAT_EQ(text->CurveRadius, 25);
    EXPECT_EQ(text->Flags & 7, 0);
    const CadEntity* centred = Nth(all, kCadKindText, 1);
    ASSERT_TRUE(centred);
    EXPECT_NE(centred->Flags & 7, 0);
    EXPECT_TRUE(PointNear(centred->Point2, 320, 510));
    EXPECT_NEAR(centred->Angle, 90, kTol);

    const CadEntity* mtext = Nth(all, kCadKindMText);
    ASSERT_TRUE(mtext);
    EXPECT_EQ(mtext->Text, "Fly\nFloor");  // the paragraph break breaks the line
    EXPECT_TRUE(PointNear(mtext->Point1, 600, 700));
    EXPECT_FLOAT_EQ(mtext->CurveRadius, 40);
}

TEST_F(CadImportTest, NestedBlocksComeThroughTheirInsertsTransforms) {
    const int32_t h = DXFCreate(WriteVenue2000());
    ASSERT_NE(h, 0) << CadLastError();
    std::vector<CadEntity> fromBlocks;
    for (const CadEntity& e : All(h))
        if (e.FromBlock) fromBlocks.push_back(e);
    ASSERT_EQ(fromBlocks.size(), 2u);
    // CHAIR's seat line (10,10)-(20,10) about its base (10, 10), scaled 2 and turned 90
    // degrees, at (1000, 2000): (1000, 2000)-(1000, 2020).
    const CadEntity& seat = fromBlocks[0];
    EXPECT_EQ(seat.LayerName, "SEATS");  // layer 0 in a block takes the insert's layer
    EXPECT_EQ(seat.Color, 0x00FF00u);    // by layer: SEATS is green
    EXPECT_TRUE(PointNear(seat.Point1, 1000, 2000));
    EXPECT_TRUE(PointNear(seat.Point2, 1000, 2020));
    // LEG's line (0,0)-(0,5) at (20, 10) in CHAIR: (20,10)-(20,15) there, so
    // (1000, 2020)-(990, 2020) in the drawing; BYBLOCK takes the insert's cyan.
    const CadEntity& leg = fromBlocks[1];
    EXPECT_EQ(leg.LayerName, "SEATS");
    EXPECT_EQ(leg.Color, 0xFFFF00u);
    EXPECT_TRUE(PointNear(leg.Point1, 1000, 2020));
    EXPECT_TRUE(PointNear(leg.Point2, 990, 2020));
}

TEST_F(CadImportTest, LayersTurnedOffComeOnlyWhenHiddenLayersAreAsked) {
    const int32_t h = DXFCreate(WriteVenue2000());
    ASSERT_NE(h, 0) << CadLastError();
    const auto onNotes = [](const std::vector<CadEntity>& all) {
        return std::count_if(all.begin(), all.end(),
                             [](const CadEntity& e) { return e.LayerName == "NOTES"; });
    };
    EXPECT_EQ(onNotes(All(h, -1)), 2);
    EXPECT_EQ(onNotes(All(h, 0)), 0);
    const CadDrawingData* data = CadDrawingOf(h);
    ASSERT_TRUE(data);
    ASSERT_EQ(data->Layers.size(), 4u);
    EXPECT_TRUE(data->Layers[3].Off);
    EXPECT_FALSE(data->Layers[1].Off);
}

TEST_F(CadImportTest, PolylinesComeAsLinesWhenCurvesAsPolylinesAreAllowed) {
    const int32_t h = DXFCreate(WriteVenue2000());
    ASSERT_NE(h, 0) << CadLastError();
    DXFProhibitCurvesAsPoly(h, 0);
    const std::vector<CadEntity> all = All(h);
    EXPECT_EQ(Nth(all, kCadKindPolyline), nullptr);
    // 1 wall, 36 bulge segments, 4 square sides, 2 block lines and the hidden line.
    EXPECT_EQ(std::count_if(all.begin(), all.end(),
                            [](const CadEntity& e) { return e.Kind == kCadKindLine; }),
              1 + 36 + 4 + 2 + 1);
}

TEST_F(CadImportTest, ReleaseTwelvePolylineKeepsItsBulgesAndOpenness) {
    const std::string path = PathOf("venue12.dxf");
    {
        DxfDrawingFile f(path, DL_Codes::AC1009, 1, {{"0"}, {"TRUSS", 6}});
        f.Entities([](DL_Dxf& dxf, DL_WriterA& w) {
            dxf.writePolyline(w, DL_PolylineData(3, 0, 0, 0), OnLayer("TRUSS"));
            dxf.writeVertex(w, DL_VertexData(0, 0, 0, 0));
            dxf.writeVertex(w, DL_VertexData(10, 0, 0, -1));  // clockwise half circle
            dxf.writeVertex(w, DL_VertexData(10, 10, 0, 0));
            dxf.writePolylineEnd(w);
            dxf.writePolyline(w, DL_PolylineData(0, 0, 0, 0), OnLayer("TRUSS"));
            dxf.writePolylineEnd(w);  // no points: left out
            dxf.writeLine(w, DL_LineData(1, 2, 0, 3, 4, 0), OnLayer("0"));
        });
    }
    const int32_t h = DXFCreate(path);
    ASSERT_NE(h, 0) << CadLastError();
    int32_t units = 0;
    DXFUnits(h, units);
    EXPECT_EQ(units, 1);
    const std::vector<CadEntity> all = All(h);
    ASSERT_EQ(all.size(), 2u);
    const CadEntity& truss = all[0];
    EXPECT_EQ(truss.Kind, kCadKindPolyline);
    EXPECT_EQ(truss.LayerName, "TRUSS");
    EXPECT_EQ(truss.Color, 0xFF00FFu);
    EXPECT_TRUE(PointNear(truss.Points.front(), 0, 0));
    EXPECT_TRUE(PointNear(truss.Points[1], 10, 0));
    EXPECT_TRUE(PointNear(truss.Points.back(), 10, 10));
    EXPECT_FALSE(truss.Points.front() == truss.Points.back());
    // The clockwise half circle from (10, 0) up to (10, 10) swings out to the left: (5, 5).
    EXPECT_TRUE(PointNear(truss.Points[1 + 18], 5, 5));
    // Nothing of the polyline carries over into the line after it.
    EXPECT_EQ(all[1].Kind, kCadKindLine);
    EXPECT_EQ(all[1].LayerName, "0");
    EXPECT_TRUE(PointNear(all[1].Point1, 1, 2));
    float minX, maxX, maxY, minY;
    GetBox(h, minX, maxX, maxY, minY);
    EXPECT_NEAR(minX, 0, kTol);
    EXPECT_NEAR(maxX, 10, kTol);
    EXPECT_NEAR(minY, 0, kTol);
    EXPECT_NEAR(maxY, 10, kTol);
}

// A hand-written release 10 file: an old 3DLINE, a SHAPE that dxflib does not read, and a line
// on the paper rather than in the model.
TEST_F(CadImportTest, OldThreeDLinesShapesAndPaperSpace) {
    const std::string path = PathOf("old.dxf");
    std::ofstream(path) << "  0\nSECTION\n  2\nENTITIES\n"
                           "  0\n3DLINE\n  8\nWALLS\n 10\n1\n 20\n2\n 30\n0\n"
                           " 11\n3\n 21\n4\n 31\n5\n"
                           "  0\nSHAPE\n  8\n0\n 10\n0\n 20\n0\n 40\n1\n  2\nX\n"
                           "  0\nLINE\n  8\n0\n 67\n1\n 10\n0\n 20\n0\n 11\n5\n 21\n5\n"
                           "  0\nLINE\n  8\n0\n 10\n7\n 20\n7\n 11\n8\n 21\n8\n"
                           "  0\nENDSEC\n  0\nEOF\n";
    const int32_t h = DXFCreate(path);
    ASSERT_NE(h, 0) << CadLastError();
    ASSERT_EQ(DXFLayoutCount(h), 2);
    EXPECT_EQ(DXFLayoutName(h, 1), "Paper Space");
    const std::vector<CadEntity> model = All(h);
    ASSERT_EQ(model.size(), 2u);
    const auto old = std::find_if(model.begin(), model.end(),
                                  [](const CadEntity& e) { return e.Flags == kOld3DLine; });
    ASSERT_NE(old, model.end());
    EXPECT_EQ(old->LayerName, "WALLS");
    EXPECT_TRUE(PointNear(old->Point1, 1, 2));
    EXPECT_TRUE(PointNear(old->Point2, 3, 4));
    EXPECT_FLOAT_EQ(old->Point2.Z, 5);
    int32_t layout = 1;
    ASSERT_EQ(DXFLayoutCurrent(h, layout, true), 1);
    const std::vector<CadEntity> paper = All(h);
    ASSERT_EQ(paper.size(), 1u);
    EXPECT_TRUE(paper[0].InPaperSpace);
    EXPECT_TRUE(PointNear(paper[0].Point2, 5, 5));
    float minX, maxX, maxY, minY;
    GetBox(h, minX, maxX, maxY, minY);
    EXPECT_FLOAT_EQ(maxX, 5);  // the paper's own extents
    const auto& names = CadDrawingOf(h)->EntityNames;
    EXPECT_NE(std::find(names.begin(), names.end(), std::pair<std::string, int32_t>{"SHAPE", 1}),
              names.end());
}

TEST_F(CadImportTest, UnitsGiveTheImportScaleOfAnInchPerInch) {
    const std::map<int32_t, double> percent = {{0, 100},         {1, 100},        {2, 1200},
                                               {4, 100 / 25.4},  {5, 100 / 2.54}, {6, 100 / 0.0254},
                                               {14, 100 / 0.254}};
    for (const auto& [code, expected] : percent)
        EXPECT_DOUBLE_EQ(CadUnitsPercent(code), expected) << code;
}

TEST_F(CadImportTest, DamagedAndWrongFilesAreRefusedWithTheirReason) {
    const std::string whole = WriteVenue2000();
    std::string text;
    {
        std::ifstream in(whole, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const auto Device = [&] {
        std::filesystem::create_symlink("/dev/zero", PathOf("device.dxf"));
        return PathOf("device.dxf");
    };
    const auto write = [&](const std::string& name, const std::string& body) {
        std::ofstream(PathOf(name), std::ios::binary) << body;
        return PathOf(name);
    };
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {write("cut.dxf", text.substr(0, text.size() / 2)), "ends before its EOF"},
        {write("empty.dxf", ""), "ends before its EOF"},
        {write("binary.dxf", std::string("AutoCAD Binary DXF\r\n\x1a", 21) + "xx"), "binary"},
        {write("noise.dxf", std::string(4096, '\x7f')), "ends before its EOF"},
        // Its EOF group is found, and the reason is its line ends.
        {write("mac.dxf", "  0\rSECTION\r  2\rENTITIES\r  0\rENDSEC\r  0\rEOF\r"),
         "its lines end in carriage returns alone"},
        {PathOf("missing.dxf"), "was not found."},
        {folder_.Path().string() + "/", "not a DXF or SVG"},
        {Device(), "not a file"},
        {write("plan.dwg", text), "not a DXF or SVG"},
        // Two vertices where the polyline counts one: dxflib would write past its array.
        {write("overfull.dxf",
               "  0\nSECTION\n  2\nENTITIES\n  0\nLWPOLYLINE\n  8\n0\n 90\n1\n"
               " 10\n0\n 20\n0\n 10\n5\n 20\n5\n  0\nENDSEC\n  0\nEOF\n"),
         "LWPOLYLINE at line 15 gives more points than it counts"},
        {write("uncounted.dxf",
               "  0\nSECTION\n  2\nENTITIES\n  0\nSPLINE\n  8\n0\n 40\n0\n"
               "  0\nENDSEC\n  0\nEOF\n"),
         "SPLINE at line 9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DXFCreate(c.path), 0) << c.path;
        EXPECT_NE(CadLastError().find(c.reason), std::string::npos)
            << c.path << ": " << CadLastError();
    }
    EXPECT_NE(DXFCreate(whole), 0);
}

// Groups of every entity's codes with values cut, swapped and out of range, between a whole
// file's frame: the reader ends on each without a crash, and what it hands over is finite.
TEST_F(CadImportTest, ScrambledGroupsNeverCrashTheReader) {
    const std::string whole = WriteVenue2000();
    std::string text;
    {
        std::ifstream in(whole, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    uint32_t seed = 12345;
    const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    const char* values[] = {"", "-1", "1e308", "nan", "99999999999", "x", "0", "-2147483648"};
    for (int round = 0; round < 150; ++round) {
        std::vector<std::string> scrambled = lines;
        for (int k = 0; k < 40; ++k) {
            const size_t i = 1 + next() % (scrambled.size() - 4);
            switch (next() % 3) {
                case 0:
                    scrambled[i] = values[next() % 8];
                    break;
                case 1:
                    std::swap(scrambled[i], scrambled[1 + next() % (scrambled.size() - 4)]);
                    break;
                default:
                    scrambled.erase(scrambled.begin() + static_cast<long>(i));
                    break;
            }
        }
        std::string body;
        for (const std::string& line : scrambled) body += line + "\n";
        body += "  0\nEOF\n";
        const std::string path = PathOf("scrambled.dxf");
        std::ofstream(path, std::ios::binary) << body;
        const int32_t h = DXFCreate(path);
        if (h == 0) continue;
        DXFEnum(h, -1, [](const CadEntity& e) {
            EXPECT_LE(e.Points.size(), 100000u);
            return true;
        });
        DXFClose(h);
    }
}

// Blocks placed by arrays are refused once they place more entities than a drawing may, or, for
// curves placed with unequal scales (drawn as points), more points: before, 340 by 340 such
// circles took some hundreds of megabytes on the way to the entity limit. The same circles
// placed alike in both directions stay circles and are read.
TEST_F(CadImportTest, BlocksMultipliedPastReasonAreRefused) {
    struct Case {
        const char* what;
        const char* seat;  // "line" or "circle"
        int side;          // the array of rows: side by side
        double xScale;
        const char* refusal;  // empty: read
    };
    const Case cases[] = {
        {"a million lines", "line", 1000, 1, "holds more than 250000 entities once its blocks"},
        {"unequally scaled circles", "circle", 340, 2, "draws more than 8000000 points once"},
        {"circles scaled alike", "circle", 340, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = PathOf("arrays.dxf");
        {
            DxfDrawingFile f(path, DL_Codes::AC1015, 1, {{"0"}});
            f.Block("ROW", 0, 0, [&](DL_Dxf& dxf, DL_WriterA& w) {
                dxf.writeInsert(w, DL_InsertData("SEAT", 0, 0, 0, 1, 1, 1, 0, c.side, 1, 30, 1),
                                OnLayer("0"));
            });
            f.Block("SEAT", 0, 0, [&](DL_Dxf& dxf, DL_WriterA& w) {
                if (std::string_view(c.seat) == "line")
                    dxf.writeLine(w, DL_LineData(0, 0, 0, 1, 0, 0), OnLayer("0"));
                else
                    dxf.writeCircle(w, DL_CircleData(0, 0, 0, 10), OnLayer("0"));
            });
            f.Entities([&](DL_Dxf& dxf, DL_WriterA& w) {
                dxf.writeInsert(w,
                                DL_InsertData("ROW", 0, 0, 0, c.xScale, 1, 1, 0, 1, c.side, 1, 30),
                                OnLayer("0"));
            });
        }
        const int32_t h = DXFCreate(path);
        if (*c.refusal != '\0') {
            EXPECT_EQ(h, 0);
            EXPECT_NE(CadLastError().find(c.refusal), std::string::npos) << CadLastError();
            continue;
        }
        ASSERT_NE(h, 0) << CadLastError();
        size_t circles = 0;
        DXFEnum(h, -1, [&](const CadEntity& e) {
            circles += e.Kind == kCadKindCircle;
            return true;
        });
        EXPECT_EQ(circles, static_cast<size_t>(c.side * c.side));
        DXFClose(h);
    }
}

// The groups of a release 10 file with an ENTITIES section and a header that gives $EXTMIN;
// its line 17 is the first of `entities`.
std::string FramedEntities(const std::string& entities, const std::string& extMinX = "0") {
    return "  0\nSECTION\n  2\nHEADER\n  9\n$EXTMIN\n 10\n" + extMinX +
           "\n 20\n0\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n" + entities +
           "  0\nENDSEC\n  0\nEOF\n";
}

// dxflib reads a group code that is not a whole number, and a number that is none, as 0, and a
// line missing puts every group after it out of step: such a file is refused, naming the line,
// where before a LINE (5,5)-(10,10) came as (5,5)-(0,0), or as another entity altogether. The
// forms of numbers programs write, and dxflib reads as they mean, are read.
TEST_F(CadImportTest, GroupsThatAreNotWhatTheirCodesSayAreRefusedNamingTheLine) {
    // Line 17 is "  0", 21 " 10", 23 " 20", 25 " 11", 26 its x, 27 " 21", 29 the extra groups.
    const auto lineWith = [](const std::string& x2, const std::string& extra = "") {
        return "  0\nLINE\n  8\n0\n 10\n5\n 20\n5\n 11\n" + x2 + "\n 21\n10\n" + extra;
    };
    const struct Case {
        const char* what;
        std::string file;
        const char* refusal;  // empty: read, the line ending at x = `x2`
        float x2;
    } cases[] = {
        {"a stray pair", "  0\nLINE\n  8\n0\n 10\n5\n 20\n5\nXX\nyy\n 11\n10\n 21\n10\n",
         "line 25 should give a group code, a whole number, but gives \"XX\"", 0},
        {"a blank group code", "  0\nLINE\n  8\n0\n 10\n5\n 20\n5\n\nyy\n 11\n10\n 21\n10\n",
         "line 25 should give a group code, a whole number, but gives nothing", 0},
        {"a value line missing",
         "  0\nLINE\n  8\n0\n 10\n5\n 20\n 11\n10\n 21\n10\n  0\nLINE\n  8\n0\n 10\n1\n 20\n1\n"
         " 11\n2\n 21\n2\n",
         "line 29 should give a group code, a whole number, but gives \"LINE\"", 0},
        {"a group code with a fraction", lineWith("10", " 10.5\n1\n"),
         "line 29 should give a group code, a whole number, but gives \"10.5\"", 0},
        {"a group code in powers of ten", lineWith("10", "1e1\n1\n"), "line 29 should give", 0},
        {"a group code below 0", lineWith("10", " -1\n1\n"),
         "line 29 gives the group code \"-1\", which DXF files do not have", 0},
        {"a group code above the highest", lineWith("10", "1072\n1\n"), "the group code \"1072\"",
         0},
        // strtol gives 2^32 + 10, which dxflib reads as group 10.
        {"a group code beyond 32 bits", lineWith("10", "4294967306\n1\n"),
         "the group code \"4294967306\"", 0},
        {"a coordinate of letters", lineWith("abc"),
         "line 26 gives \"abc\" where group 11 needs a number", 0},
        {"a coordinate not a number", lineWith("nan"), "line 26 gives \"nan\" where group 11", 0},
        {"an infinite coordinate", lineWith("inf"), "line 26 gives \"inf\" where group 11", 0},
        {"a coordinate of digits and letters", lineWith("12abc"), "gives \"12abc\" where group 11",
         0},
        {"a coordinate in hexadecimal", lineWith("0x10"), "gives \"0x10\" where group 11", 0},
        {"an empty coordinate", lineWith(""), "line 26 gives nothing where group 11 needs a number",
         0},
        {"a text height of letters", "  0\nTEXT\n  8\n0\n 10\n1\n 20\n2\n 40\nabc\n  1\nStage\n",
         "line 26 gives \"abc\" where group 40 needs a number", 0},
        {"an arc angle not a number",
         "  0\nARC\n  8\n0\n 10\n5\n 20\n5\n 40\n2\n 50\nnan\n 51\n90\n",
         "line 28 gives \"nan\" where group 50", 0},
        {"a bulge infinite",
         "  0\nLWPOLYLINE\n  8\n0\n 90\n2\n 10\n0\n 20\n0\n 42\ninf\n 10\n10\n 20\n0\n",
         "line 28 gives \"inf\" where group 42", 0},
        {"an old 3DLINE's end of letters",
         "  0\n3DLINE\n  8\n0\n 10\n1\n 20\n2\n 11\nabc\n 21\n4\n",
         "line 26 gives \"abc\" where group 11", 0},
        {"a colour with a fraction", lineWith("10", " 62\n1.5\n"),
         "line 30 gives \"1.5\" where group 62 needs a whole number", 0},
        {"a colour beyond 32 bits", lineWith("10", " 62\n99999999999\n"),
         "gives \"99999999999\" where group 62 needs a whole number from -2147483648 to "
         "2147483647",
         0},
        {"a decimal comma", lineWith("1,5"), "", 1.5f},
        {"a sign, blanks and a bare point", lineWith("  +2.  "), "", 2},
        {"a point first", lineWith(".5"), "", 0.5f},
        {"powers of ten", lineWith("1E1"), "", 10},
        {"a whole number written with a fraction of zeros", lineWith("3", " 62\n     1.00\n"), "",
         3},
        {"a comment", lineWith("4", "999\nnot a number\n"), "", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = PathOf("groups.dxf");
        std::ofstream(path, std::ios::binary) << FramedEntities(c.file);
        const int32_t h = DXFCreate(path);
        if (*c.refusal != '\0') {
            EXPECT_EQ(h, 0);
            EXPECT_NE(CadLastError().find(c.refusal), std::string::npos) << CadLastError();
            EXPECT_NE(CadLastError().find("Save the drawing again"), std::string::npos);
            continue;
        }
        ASSERT_NE(h, 0) << CadLastError();
        const std::vector<CadEntity> all = All(h);
        ASSERT_EQ(all.size(), 1u);
        EXPECT_TRUE(PointNear(all[0].Point2, c.x2, 10));
        DXFClose(h);
    }
    // The header is checked as the entities are; a file beginning with the UTF-8 mark, or
    // whose lines end in a carriage return and a line feed, is read.
    const std::string path = PathOf("header.dxf");
    std::ofstream(path, std::ios::binary) << FramedEntities(lineWith("10"), "abc");
    EXPECT_EQ(DXFCreate(path), 0);
    EXPECT_NE(CadLastError().find("line 8 gives \"abc\" where group 10"), std::string::npos)
        << CadLastError();
    std::string windows;
    for (const char c : "\xEF\xBB\xBF" + FramedEntities(lineWith("7"))) {
        if (c == '\n') windows += '\r';
        if (c != '\0') windows += c;
    }
    std::ofstream(path, std::ios::binary) << windows;
    const int32_t h = DXFCreate(path);
    ASSERT_NE(h, 0) << CadLastError();
    ASSERT_EQ(All(h).size(), 1u);
    EXPECT_TRUE(PointNear(All(h)[0].Point2, 7, 10));
}

// dxflib sizes and clears an array of the count an LWPOLYLINE or SPLINE gives: a count far above
// the points that follow took minutes on a file of such polylines (and a SPLINE that counts more
// knots than it gives took knots of 0). Such an entity is refused, as one whose count is too
// small already was; one of more points than an entity may have says so.
TEST_F(CadImportTest, CountsOtherThanThePointsThatFollowAreRefused) {
    const auto polyline = [](int count, int points) {
        std::string groups = "  0\nLWPOLYLINE\n  8\n0\n 90\n" + std::to_string(count) + "\n";
        for (int i = 0; i < points; ++i)
            groups += " 10\n" + std::to_string(i) + "\n 20\n" + std::to_string(i % 2) + "\n";
        return groups;
    };
    std::string many;
    for (int i = 0; i < 200; ++i) many += polyline(1000000, 2);
    const struct Case {
        const char* what;
        std::string file;
        const char* refusal;  // empty: read
    } cases[] = {
        {"polylines counting a million points and giving two", many,
         "is damaged: its LWPOLYLINE at line 18 counts 1000000 points but gives 2"},
        {"one point fewer than counted", polyline(3, 2), "counts 3 points but gives 2"},
        {"a spline counting a knot more than it gives",
         "  0\nSPLINE\n  8\n0\n 70\n8\n 71\n3\n 72\n9\n 73\n4\n 74\n0\n 40\n0\n 40\n0\n 40\n0\n"
         " 40\n0\n 40\n1\n 40\n1\n 40\n1\n 40\n1\n 10\n0\n 20\n0\n 10\n1\n 20\n1\n 10\n2\n 20\n0\n"
         " 10\n3\n 20\n1\n",
         "its SPLINE at line 18 counts 9 knots but gives 8"},
        {"the count given twice", "  0\nLWPOLYLINE\n  8\n0\n 90\n1\n 90\n2\n 10\n0\n 20\n0\n",
         "its LWPOLYLINE at line 23 counts its points twice"},
        {"a coordinate before the first point",
         "  0\nLWPOLYLINE\n  8\n0\n 90\n1\n 20\n5\n 10\n0\n 20\n0\n",
         "its LWPOLYLINE at line 23 gives a value of its points before the first of them"},
        {"more points than an entity may have", polyline(1000001, 1000001),
         "cannot be imported: its LWPOLYLINE at line 18 has 1000001 points, more than the 1000000 "
         "one entity may have"},
        {"as many points as counted", polyline(3, 3), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = PathOf("counts.dxf");
        std::ofstream(path, std::ios::binary) << FramedEntities(c.file);
        const int32_t h = DXFCreate(path);
        if (*c.refusal != '\0') {
            EXPECT_EQ(h, 0);
            EXPECT_NE(CadLastError().find(c.refusal), std::string::npos) << CadLastError();
            continue;
        }
        ASSERT_NE(h, 0) << CadLastError();
        const std::vector<CadEntity> all = All(h);
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all[0].PointCount, 3);
        DXFClose(h);
    }
}

// The processor time a process has taken, in clock ticks (0 when it cannot be told).
long ProcessorTicks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    const std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t name = stat.rfind(')');
    if (name == std::string::npos) return 0;
    std::istringstream fields(stat.substr(name + 2));
    std::string field;
    long user = 0, system = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {  // fields 14 and 15: user and system time
        if (i == 14) user = std::stol(field);
        if (i == 15) system = std::stol(field);
    }
    return user + system;
}

// The files a folder holds, by name.
std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

// A drawing that goes on after its EOF group, or holds a text whose columns are an embedded
// object, was read from a copy in the folder for temporary files, which an import stopped while
// it read (the program killed, 24 of 27 times on a 22 MB drawing) left there, and the next
// import did not remove. Now no copy is written: a 22 MB drawing of both kinds is read in a
// process of its own, which is killed at an eighth, a quarter and half of the processor time a
// whole read takes (a later kill can come after a read that the file's pages, cached by then,
// made quicker than the one measured), and the folder for temporary files stays empty; the
// drawing is read whole without any such folder at all.
TEST_F(CadImportTest, ImportsKilledWhileTheyReadLeaveNothingBehind) {
    std::string body =
        "  0\nMTEXT\n  8\n0\n 10\n500.0\n 20\n300.0\n 40\n10.0\n  1\nColumns\n101\nEmbedded "
        "Object\n 70\n1\n 10\n1.0\n 20\n0.0\n 11\n500.0\n 21\n300.0\n 40\n120.0\n";
    const size_t points = 40000;
    while (body.size() < (size_t{22} << 20)) {
        body += "  0\nLWPOLYLINE\n  8\nSEATS\n 90\n" + std::to_string(points) + "\n 70\n0\n";
        for (size_t i = 0; i < points; ++i)
            body += " 10\n" + std::to_string(i) + ".25\n 20\n" + std::to_string(i % 7) + ".5\n";
    }
    const std::string path = PathOf("large.dxf");
    std::ofstream(path, std::ios::binary) << FramedEntities(body) << "ignore\nwhat follows\n";
    body.clear();
    const char* before = std::getenv("TMPDIR");
    const std::string saved = before ? before : "";
    const std::filesystem::path temp = folder_.Path() / "temp";
    std::filesystem::create_directory(temp);
    setenv("TMPDIR", temp.c_str(), 1);
    // Reads the drawing in a process of its own, which is killed once it has taken `stopAt`
    // ticks of processor time (never when 0); its status, and the ticks it took.
    const auto read = [&path](long stopAt, long& ticks) {
        const pid_t child = fork();
        if (child == 0) _exit(DXFCreate(path) != 0 ? 0 : 1);
        int status = 0;
        if (stopAt > 0) {
            while (waitpid(child, &status, WNOHANG) == 0) {
                if (ProcessorTicks(child) >= stopAt) {
                    kill(child, SIGKILL);
                    waitpid(child, &status, 0);
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        } else {
            rusage usage{};
            wait4(child, &status, 0, &usage);
            const auto ms = [](const timeval& t) { return t.tv_sec * 1000L + t.tv_usec / 1000; };
            ticks = (ms(usage.ru_utime) + ms(usage.ru_stime)) * sysconf(_SC_CLK_TCK) / 1000;
        }
        return status;
    };
    long whole = 0;
    const int status = read(0, whole);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the drawing was not read";
    EXPECT_TRUE(FilesIn(temp).empty());
    ASSERT_GE(whole, 8) << "a whole read took too little time to be stopped while it reads";
    for (const long eighths : {1, 2, 4}) {
        SCOPED_TRACE("killed at " + std::to_string(eighths) + "/8 of the read");
        long unused = 0;
        const int stopped = read(whole * eighths / 8, unused);
        EXPECT_TRUE(WIFSIGNALED(stopped) && WTERMSIG(stopped) == SIGKILL)
            << "the read ended before it was killed";
        EXPECT_EQ(FilesIn(temp), std::vector<std::string>{});
    }
    // A file where the folder for temporary files belongs.
    setenv("TMPDIR", path.c_str(), 1);
    const std::string small = PathOf("beyond.dxf");
    std::ofstream(small, std::ios::binary)
        << FramedEntities("  0\nLINE\n  8\n0\n 10\n5\n 20\n5\n 11\n10\n 21\n10\n") << "ignore\n";
    const int32_t h = DXFCreate(small);
    EXPECT_NE(h, 0) << CadLastError();
    EXPECT_EQ(All(h).size(), 1u);
    if (before)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
}

// Blocks are placed whole or the drawing is refused, naming the block: before, a block inserting
// itself was placed 16 times over and read as complete, blocks nested deeper than 16 were left
// out, arrays were cut to 1000 columns and rows, an insert of a block the file lacks was passed
// over, and a million placements of an array of empty blocks never ended. An array of 0 columns
// or rows places one, as a scale of 0 is read as 1, as the programs that write them mean.
TEST_F(CadImportTest, BlocksThatCannotBePlacedWholeAreRefusedNamingThem) {
    using Writer = DxfDrawingFile::Writer;
    struct BlockSpec {
        std::string name;
        Writer entities;
    };
    const auto insert = [](const std::string& block, double x = 0, int cols = 1, int rows = 1,
                           double scale = 1) -> Writer {
        return [=](DL_Dxf& dxf, DL_WriterA& w) {
            dxf.writeInsert(w, DL_InsertData(block, x, 0, 0, scale, scale, 1, 0, cols, rows, 2, 2),
                            OnLayer("0"));
        };
    };
    const auto both = [](Writer a, Writer b) -> Writer {
        return [=](DL_Dxf& dxf, DL_WriterA& w) {
            a(dxf, w);
            b(dxf, w);
        };
    };
    const Writer seat = [](DL_Dxf& dxf, DL_WriterA& w) {
        dxf.writeLine(w, DL_LineData(0, 0, 0, 1, 0, 0), OnLayer("0"));
    };
    const Writer nothing = [](DL_Dxf&, DL_WriterA&) {};
    // `levels` blocks L0, L1, ..., each inserting the next one unit to the right; the last
    // holds the seat.
    const auto nested = [&](int levels) {
        std::vector<BlockSpec> blocks;
        for (int i = 0; i + 1 < levels; ++i)
            blocks.push_back({"L" + std::to_string(i), insert("L" + std::to_string(i + 1), 1)});
        blocks.push_back({"L" + std::to_string(levels - 1), seat});
        return blocks;
    };
    const struct Case {
        const char* what;
        std::vector<BlockSpec> blocks;
        Writer entities;
        const char* refusal;  // empty: read, `seats` lines, the last ending at x = `lastX`
        size_t seats;
        float lastX;
    } cases[] = {
        {"a block inserting itself",
         {{"SELF", both(seat, insert("SELF", 2))}},
         insert("SELF"),
         "is damaged: its block \"SELF\" holds an insert of itself",
         0,
         0},
        {"two blocks inserting each other",
         {{"A", both(seat, insert("B", 0))}, {"B", both(seat, insert("A", 1))}},
         insert("A"),
         "its block \"A\" inserts itself through block \"B\"",
         0,
         0},
        {"a block the file does not define",
         {{"SEAT", seat}},
         both(insert("SEAT"), insert("NOPE")),
         "inserts the block \"NOPE\", which it does not define",
         0,
         0},
        {"blocks nested 101 deep", nested(101), insert("L0"),
         "places blocks inside blocks more than 100 deep (block \"L100\"", 0, 0},
        {"an array of fewer than no rows",
         {{"SEAT", seat}},
         insert("SEAT", 0, 3, -2),
         "its insert of block \"SEAT\" gives -2 rows",
         0,
         0},
        {"a million arrays of a million empty blocks",
         {{"OUT", insert("IN", 0, 1000, 1000)}, {"IN", nothing}},
         insert("OUT", 0, 1000, 1000),
         "places its blocks, and the items in them, more than 2000000 times",
         0,
         0},
        {"blocks nested 100 deep", nested(100), insert("L0"), "", 1, 100},
        {"an array of 2000 columns",
         {{"SEAT", seat}},
         insert("SEAT", 0, 2000, 1),
         "",
         2000,
         2 * 1999 + 1},
        {"an array of 0 columns", {{"SEAT", seat}}, insert("SEAT", 5, 0, 1), "", 1, 6},
        {"a scale of 0", {{"SEAT", seat}}, insert("SEAT", 5, 1, 1, 0), "", 1, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = PathOf("blocks.dxf");
        {
            DxfDrawingFile f(path, DL_Codes::AC1015, 1, {{"0"}});
            for (const BlockSpec& b : c.blocks) f.Block(b.name, 0, 0, b.entities);
            f.Entities(c.entities);
        }
        const int32_t h = DXFCreate(path);
        if (*c.refusal != '\0') {
            EXPECT_EQ(h, 0);
            EXPECT_NE(CadLastError().find(c.refusal), std::string::npos) << CadLastError();
            continue;
        }
        ASSERT_NE(h, 0) << CadLastError();
        const std::vector<CadEntity> all = All(h);
        ASSERT_EQ(all.size(), c.seats);
        EXPECT_TRUE(all.back().FromBlock);
        EXPECT_TRUE(PointNear(all.back().Point2, c.lastX, 0));
        DXFClose(h);
    }
}

// The peak memory of the process, in kB, since the last ResetPeakMemory; -1 where the system
// does not tell it.
long PeakMemorySinceReset() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}
bool ResetPeakMemory() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return static_cast<bool>(clear.flush());
}

// The entities past the most a drawing may hand over are not kept on the way to refusing it:
// before, every one was, and 780000 lines took 290 MB more than 260000 did (a file of 24 MB,
// 600 MB). Now the memory grows by little more than the file's own text.
TEST_F(CadImportTest, DrawingOfTooManyEntitiesIsRefusedWithoutKeepingThemAll) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps freed memory";
#endif
    const std::string line = "0\nLINE\n";  // from (0, 0) to (0, 0)
    const auto growth = [&](size_t lines, size_t& bytes) -> long {
        std::string body;
        body.reserve(lines * line.size());
        for (size_t i = 0; i < lines; ++i) body += line;
        const std::string text = FramedEntities(body);
        bytes = text.size();
        const std::string path = PathOf("many.dxf");
        std::ofstream(path, std::ios::binary) << text;
        // What earlier reads freed goes back to the system, so that this one's peak is its own.
        ::malloc_trim(0);
        if (!ResetPeakMemory()) return -1;
        const long before = PeakMemorySinceReset();
        if (before < 0) return -1;
        EXPECT_EQ(DXFCreate(path), 0);
        EXPECT_NE(CadLastError().find("holds more than 250000 entities"), std::string::npos)
            << CadLastError();
        return PeakMemorySinceReset() - before;
    };
    size_t fewBytes = 0, manyBytes = 0;
    const long few = growth(260000, fewBytes);
    const long many = growth(780000, manyBytes);
    if (few < 0 || many < 0) GTEST_SKIP() << "the system does not tell the peak memory";
    EXPECT_LT(many - few, static_cast<long>(2 * (manyBytes - fewBytes) / 1024) + 32 * 1024)
        << "kB: " << few << " for " << fewBytes << " bytes, " << many << " for " << manyBytes;
}

TEST_F(CadImportTest, SvgIsRefusedUntilAReaderIsInstalled) {
    const std::string path = PathOf("plan.svg");
    std::ofstream(path) << "<svg xmlns='http://www.w3.org/2000/svg'/>";
    const CadFileReader previous = SetSvgDrawingReader({});
    EXPECT_EQ(DXFCreate(path), 0);
    EXPECT_NE(CadLastError().find("SVG"), std::string::npos);
    SetSvgDrawingReader([](const std::string&, std::string&) {
        auto data = std::make_unique<CadDrawingData>();
        CadEntity line;
        line.Kind = kCadKindLine;
        data->Layouts.push_back({line});
        return data;
    });
    const int32_t h = DXFCreate(path);
    EXPECT_NE(h, 0);
    EXPECT_EQ(DXFLayoutName(h, 0), "Model");
    SetSvgDrawingReader(previous);
}

TEST_F(CadImportTest, ClosedHandlesAreForgotten) {
    const int32_t h = DXFCreate(WriteVenue2000());
    ASSERT_NE(h, 0);
    DXFClose(h);
    EXPECT_EQ(CadDrawingOf(h), nullptr);
    EXPECT_TRUE(All(h).empty());
    int32_t units = 0;
    EXPECT_EQ(DXFUnits(h, units), 0);
}

}  // namespace
