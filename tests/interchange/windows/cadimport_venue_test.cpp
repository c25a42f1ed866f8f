// The CAD file import window on drawings as venues' own CAD programs write them: seats
// inserted in mirrored planes, nested; the preview that shows the whole drawing; the sheet's
// scale in the title block after "Convert to Darvello".
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>

#include "cad/windows/cad_window_fixture.h"
#include "interchange/cadpreview.h"
#include "model/plot_tables.h"
#include "model/sheets_drawing.h"
#include "render/titleblock.h"
#include "testing/test_images.h"
#include "ui/cad/frmCAD.h"
#include "ui/interchange/DXFImport.h"
#include "ui/interchange/frmCADimport.h"
#include "ui/qt/picturebox.h"
#include "ui/qt/svgdrawing_qt.h"

namespace cadvenuetest {

using cadwindowtest::CadWindowTest;

// A segment in world or plot coordinates.
struct Segment {
    double x1, y1, x2, y2;
};

std::string LineGroups(const Segment& s) {
    std::ostringstream out;
    out << "  0\nLINE\n  8\n0\n 10\n"
        << s.x1 << "\n 20\n"
        << s.y1 << "\n 11\n"
        << s.x2 << "\n 21\n"
        << s.y2 << "\n";
    return out.str();
}

// A chair seen from above: seat, back and one front leg, so that a mirrored one looks different.
std::vector<Segment> Chair(double x, double y, bool mirrored) {
    const double m = mirrored ? -1 : 1;
    return {{x, y, x + m * 18, y}, {x, y, x, y + 30}, {x + m * 18, y, x + m * 18, y - 12}};
}

std::string InsertGroups(const std::string& block, double x, double y, bool below) {
    std::ostringstream out;
    out << "  0\nINSERT\n  8\n0\n  2\n" << block << "\n 10\n" << x << "\n 20\n" << y << "\n";
    if (below) out << "210\n0\n220\n0\n230\n-1\n";
    return out.str();
}

std::string BlockGroups(const std::string& name, const std::string& entities) {
    return "  0\nBLOCK\n  8\n0\n  2\n" + name + "\n 70\n0\n 10\n0\n 20\n0\n 30\n0\n  3\n" + name +
           "\n" + entities + "  0\nENDBLK\n  8\n0\n";
}

// The stage's edge, a chair on the right, its mirror image on the left (an insert in the plane
// seen from below) and a row of two chairs, one of them mirrored, inserted mirrored itself.
std::string WriteMirroredSeats(const std::filesystem::path& folder) {
    std::string chair;
    for (const Segment& s : Chair(0, 0, false)) chair += LineGroups(s);
    const std::string blocks =
        BlockGroups("CHAIR", chair) + BlockGroups("ROW", InsertGroups("CHAIR", 20, 0, false) +
                                                             InsertGroups("CHAIR", 20, 0, true));
    const std::string entities =
        LineGroups({-150, 50, 150, 50}) + InsertGroups("CHAIR", 100, 0, false) +
        InsertGroups("CHAIR", 100, 0, true) + InsertGroups("ROW", 0, -60, true);
    const std::string path = (folder / "mirrored.dxf").string();
    std::ofstream(path) << "  0\nSECTION\n  2\nHEADER\n  9\n$INSUNITS\n 70\n1\n  0\nENDSEC\n"
                           "  0\nSECTION\n  2\nBLOCKS\n"
                        << blocks << "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n"
                        << entities << "  0\nENDSEC\n  0\nEOF\n";
    return path;
}

// The same drawing in world coordinates, worked out by hand.
std::vector<Segment> MirroredSeatsInTheWorld() {
    std::vector<Segment> world = {{-150, 50, 150, 50}};
    for (const auto& [x, y, mirrored] : {std::tuple{100.0, 0.0, false},
                                         {-100.0, 0.0, true},
                                         // the row seen from below: its plain chair at 20
                                         // mirrored to -20, its mirrored one at -20 back to 20
                                         {-20.0, -60.0, true},
                                         {20.0, -60.0, false}})
        for (const Segment& s : Chair(x, y, mirrored)) world.push_back(s);
    return world;
}

class CadVenueWindow : public CadWindowTest {
  protected:
    void SetUp() override {
        CadWindowTest::SetUp();
        previousSvg_ = SetSvgDrawingReader(ReadSvgDrawing);
    }
    void TearDown() override {
        SetSvgDrawingReader(previousSvg_);
        CadWindowTest::TearDown();
    }
    CadFileReader previousSvg_;

    frmCADimport* OpenWindow(frmCAD* cad) {
        cad->Item("mnuFileDXFImport")->trigger();
        QApplication::processEvents();
        auto* window = qobject_cast<frmCADimport*>(cad->CadImportWindow());
        EXPECT_NE(window, nullptr);
        return window;
    }
};

// Draws segments into the picture through the plot-to-pixel mapping of the picture.
void DrawSegments(QImage& picture, const QRect& area, const std::vector<Segment>& plot, double left,
                  double top, double pixelsPerInch) {
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 1));
    painter.setClipRect(area);
    for (const Segment& s : plot)
        painter.drawLine(QPointF(area.left() + (s.x1 - left) * pixelsPerInch,
                                 area.top() + (s.y1 - top) * pixelsPerInch),
                         QPointF(area.left() + (s.x2 - left) * pixelsPerInch,
                                 area.top() + (s.y2 - top) * pixelsPerInch));
}

TEST_F(CadVenueWindow, MirroredInsertsConvertWhereTheirWorldCoordinatesPutThem) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    frmCADimport* w = OpenWindow(cad);
    ASSERT_TRUE(w);
    ScriptedUi ui;
    ui.AnswerOpenDialog(WriteMirroredSeats(folder));
    w->cmdButton[0]->click();
    ASSERT_NE(CadImport.CadHandle, 0) << CadLastError();
    ASSERT_DOUBLE_EQ(w->GetScale(), 100);
    const int32_t first = LineItems.IsCreated() ? LineItems.UBound() + 1 : 1;
    ui.AnswerMessageBox(vbOK);
    w->cmdButton[2]->click();
    std::vector<Segment> converted;
    for (int32_t i = first; i <= LineItems.UBound(); ++i)
        converted.push_back({LineItems(i).X1, LineItems(i).Y1, LineItems(i).X2, LineItems(i).Y2});
    const std::vector<Segment> world = MirroredSeatsInTheWorld();
    ASSERT_EQ(converted.size(), world.size());
    // The stage's edge, first in the file and in no block, ties the world to the plot: one plot
    // inch to one drawing inch, y downwards.
    const double dx = converted[0].x1 - world[0].x1, dy = converted[0].y1 + world[0].y1;
    std::vector<Segment> expected;
    for (const Segment& s : world) expected.push_back({s.x1 + dx, dy - s.y1, s.x2 + dx, dy - s.y2});
    for (const Segment& e : expected) {
        const bool found = std::any_of(converted.begin(), converted.end(), [&e](const Segment& c) {
            return std::fabs(c.x1 - e.x1) < 1e-3 && std::fabs(c.y1 - e.y1) < 1e-3 &&
                   std::fabs(c.x2 - e.x2) < 1e-3 && std::fabs(c.y2 - e.y2) < 1e-3;
        });
        EXPECT_TRUE(found) << "no item from (" << e.x1 << ", " << e.y1 << ") to (" << e.x2 << ", "
                           << e.y2 << ")";
    }
    // The picture: the converted items on the left, the world drawing on the right, at the same
    // mapping; the two halves are the same.
    const int half = 420, height = 260;
    QImage picture(2 * half, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const double left = dx - 170, top = dy - 70, perInch = 1.2;
    DrawSegments(picture, QRect(0, 0, half, height), converted, left, top, perInch);
    DrawSegments(picture, QRect(half, 0, half, height), expected, left, top, perInch);
    SaveTestImage(picture, "cadimport_mirrored_inserts_converted_and_world");
    EXPECT_EQ(
        DifferentPixels(picture.copy(0, 0, half, height), picture.copy(half, 0, half, height)), 0);
    w->close();
}

// Hostile drawings end within seconds with a message that says why: a DXF of nested block
// arrays (a 4 by 4 array of a block that holds the next, 20 levels deep), an SVG that paints
// one shape 10^8 times through references to references, an SVG cut short and one of groups
// nested 100,000 deep, in the CAD import; the same DXF in the legacy DXF import, which counts
// its insert and says so in its summary.
TEST_F(CadVenueWindow, HostileDrawingsAreRefusedWithinSecondsWithTheirReason) {
    std::string blocks;
    for (int level = 0; level < 20; ++level) {
        std::string inside;
        if (level < 19)
            inside = "  0\nINSERT\n  8\n0\n  2\nL" + std::to_string(level + 1) +
                     "\n 10\n0\n 20\n0\n 70\n4\n 71\n4\n 44\n10\n 45\n10\n";
        blocks += BlockGroups("L" + std::to_string(level), inside);
    }
    const std::string arrays = (folder / "arrays.dxf").string();
    std::ofstream(arrays) << "  0\nSECTION\n  2\nBLOCKS\n"
                          << blocks << "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n"
                          << InsertGroups("L0", 0, 0, false) << "  0\nENDSEC\n  0\nEOF\n";
    std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' "
        "xmlns:xlink='http://www.w3.org/1999/xlink' viewBox='0 0 100 100'><defs>"
        "<path id='g0' d='M 0 0 L 1 1' stroke='#000000'/>";
    for (int level = 1; level <= 8; ++level) {
        svg += "<g id='g" + std::to_string(level) + "'>";
        for (int k = 0; k < 10; ++k)
            svg += "<use xlink:href='#g" + std::to_string(level - 1) + "'/>";
        svg += "</g>";
    }
    svg += "</defs><use xlink:href='#g8'/></svg>";
    const std::string laughs = (folder / "laughs.svg").string();
    std::ofstream(laughs) << svg;
    // A plan cut short in the middle of its seats, and groups nested 100,000 deep.
    std::string plan =
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1000 600'>\n"
        "<path d='M 0 0 L 1000 0 L 1000 200 Z' fill='none' stroke='#c00000'/>\n";
    for (int seat = 0; seat < 200; ++seat)
        plan += "<rect x='" + std::to_string(seat * 5) + "' y='300' width='4' height='4' " +
                "fill='none' stroke='#404040'/>\n";
    plan += "</svg>\n";
    const std::string cut = (folder / "cut.svg").string();
    std::ofstream(cut) << plan.substr(0, plan.size() / 2);
    const std::string nested = (folder / "nested.svg").string();
    {
        std::ofstream out(nested);
        out << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>";
        for (int level = 0; level < 100000; ++level) out << "<g>";
        out << "<rect width='5' height='5' fill='none' stroke='#000000'/>";
        for (int level = 0; level < 100000; ++level) out << "</g>";
        out << "</svg>";
    }

    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    frmCADimport* w = OpenWindow(cad);
    ASSERT_TRUE(w);
    const struct Case {
        std::string path;
        const char* reason;
    } cases[] = {{arrays, "places its blocks, and the items in them, more than"},
                 {laughs, "paints more than 250000 shapes once its references"},
                 {cut,
                  "is not a whole SVG drawing (Premature end of document, line 102): it may "
                  "have been cut short or damaged, so nothing of it was read."},
                 {nested, "nests its elements more than 256 deep (groups in groups)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ScriptedUi ui;
        ui.AnswerOpenDialog(c.path);
        ui.AnswerMessageBox(vbOK);
        const auto start = std::chrono::steady_clock::now();
        w->cmdButton[0]->click();
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                  5);
        EXPECT_EQ(CadImport.CadHandle, 0);
        EXPECT_EQ(w->fileNameLabel->text().toStdString(), "File not loaded");
        ASSERT_EQ(ui.Prompts().size(), 2u) << ui.PromptLog();
        EXPECT_NE(ui.Prompts()[1].text.find(c.reason), std::string::npos) << ui.Prompts()[1].text;
    }
    w->close();
    // The legacy DXF import imports no blocks: it scans and imports the nested arrays at once,
    // through its menu command and its dialog, and counts the insert.
    ScriptedUi ui;
    ui.AnswerOpenDialog(arrays);
    const auto start = std::chrono::steady_clock::now();
    cad->Item("mnuFileDXFImportLegacy")->trigger();
    QApplication::processEvents();
    auto* d = qobject_cast<DXFImport*>(cad->LegacyDxfWindow());
    ASSERT_TRUE(d);
    d->OKDXFImport->click();
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 5);
    std::vector<std::string> notes;
    for (int i = 0; i < d->StatusNotes->count(); ++i)
        notes.push_back(d->StatusNotes->item(i)->text().toStdString());
    for (const char* line :
         {"BLOCKS not imported", "Block Inserts = 1 (not imported)", "DXF Import Complete"})
        EXPECT_NE(std::find(notes.begin(), notes.end(), line), notes.end()) << line;
    d->CancelDXFImport->click();
    QApplication::processEvents();
}

// The red pixels of a picture: their bounding box, empty when there are none.
QRect RedPixels(const QImage& picture) {
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            if (qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60) box |= QRect(x, y, 1, 1);
        }
    return box;
}

// A floor plan of 5000 by 3000 inches (its outline in red) on a letter sheet at 1/4 in = 1 ft,
// which covers 528 by 408 plot inches: at 100 % the preview shows it whole, on load and after
// Reset View, and the conversion puts it where the preview shows it, its centre on the sheet's.
TEST_F(CadVenueWindow, PreviewShowsTheWholeDrawingOnLoadAndAfterResetView) {
    const std::string path = (folder / "arena.dxf").string();
    std::ofstream(path) << "  0\nSECTION\n  2\nHEADER\n  9\n$INSUNITS\n 70\n1\n  0\nENDSEC\n"
                           "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n 70\n1\n"
                           "  0\nLAYER\n  2\nARENA\n 70\n0\n 62\n1\n  6\nCONTINUOUS\n"
                           "  0\nENDTAB\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n"
                           "  0\nLWPOLYLINE\n  8\nARENA\n 90\n4\n 70\n1\n"
                           " 10\n1000\n 20\n500\n 10\n6000\n 20\n500\n"
                           " 10\n6000\n 20\n3500\n 10\n1000\n 20\n3500\n"
                           "  0\nENDSEC\n  0\nEOF\n";
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    frmCADimport* w = OpenWindow(cad);
    ASSERT_TRUE(w);
    ScriptedUi ui;
    ui.AnswerOpenDialog(path);
    w->cmdButton[0]->click();
    ASSERT_NE(CadImport.CadHandle, 0) << CadLastError();
    ASSERT_DOUBLE_EQ(w->GetScale(), 100);
    const QImage loaded = w->picDXF->surface().Image();
    SaveTestImage(loaded, "cadimport_preview_whole_drawing");
    // The outline lies wholly inside the picture, at the drawing's proportions.
    const QRect red = RedPixels(loaded);
    ASSERT_FALSE(red.isEmpty()) << "the drawing is not in the preview";
    EXPECT_GT(red.left(), 0);
    EXPECT_GT(red.top(), 0);
    EXPECT_LT(red.right(), loaded.width() - 1);
    EXPECT_LT(red.bottom(), loaded.height() - 1);
    EXPECT_GT(red.width(), loaded.width() / 2) << "the drawing fills the picture";
    EXPECT_NEAR(static_cast<double>(red.width()) / red.height(), 5.0 / 3, 0.05);
    // Dragged away and reset, the preview is the one of the load.
    w->DragPreview(-400, 300);
    EXPECT_NE(DifferentPixels(w->picDXF->surface().Image(), loaded), 0);
    w->cmdButton[1]->click();
    EXPECT_EQ(DifferentPixels(w->picDXF->surface().Image(), loaded), 0);
    // Converted where the preview shows it: the drawing's centre on the sheet's centre, within
    // the plot inches of one preview pixel.
    ui.AnswerMessageBox(vbOK);
    w->cmdButton[2]->click();
    const LineItem* outline = nullptr;
    for (int32_t i = 1; i <= LineItems.UBound(); ++i)
        if (LineItems(i).Type == kShapePolyline && LineItems(i).Flag == 0) outline = &LineItems(i);
    ASSERT_TRUE(outline);
    const double pixel = 1 / CadImport.PreviewZoom + 1;
    // From its first corner, the lower left (1000, 500); plot y grows downwards.
    EXPECT_NEAR(outline->X1 + 2500, DrawingSheets(1).PageCenterX, pixel);
    EXPECT_NEAR(outline->Y1 - 1500, DrawingSheets(1).PageCenterY, pixel);
    w->close();
}

// The import scale's scroll bar shows the value it holds after every change, and a drawing that
// fails to open leaves the scale of the one before it behind.
TEST_F(CadVenueWindow, ScaleScrollBarFollowsTheScaleAndAFailedLoadResetsIt) {
    const std::string metric = (folder / "metric.dxf").string();
    std::ofstream(metric) << "  0\nSECTION\n  2\nHEADER\n  9\n$INSUNITS\n 70\n4\n  0\nENDSEC\n"
                             "  0\nSECTION\n  2\nENTITIES\n"
                          << LineGroups({0, 0, 25400, 12700}) << "  0\nENDSEC\n  0\nEOF\n";
    const std::string cut = (folder / "cut.dxf").string();
    std::ofstream(cut) << "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n";
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    frmCADimport* w = OpenWindow(cad);
    ASSERT_TRUE(w);
    const auto shows = [w](int thumb, const char* label) {
        EXPECT_EQ(w->InScaleScroll->value(), thumb);
        EXPECT_EQ(w->InScaleScroll->sliderPosition(), thumb);
        EXPECT_EQ(w->InScaleLabel->text().toStdString(), label);
    };
    ScriptedUi ui;
    ui.AnswerOpenDialog(metric);
    w->cmdButton[0]->click();
    ASSERT_NE(CadImport.CadHandle, 0) << CadLastError();
    shows(4, "3.937%");
    w->InScaleScroll->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_DOUBLE_EQ(w->GetScale(), 9);
    shows(9, "9%");
    w->cmdButton[1]->click();
    shows(4, "3.937%");
    ui.AnswerOpenDialog(cut);
    ui.AnswerMessageBox(vbOK);
    w->cmdButton[0]->click();
    EXPECT_EQ(w->fileNameLabel->text().toStdString(), "File not loaded");
    EXPECT_DOUBLE_EQ(w->GetScale(), 100);
    shows(100, "100%");
    EXPECT_EQ(w->GetOffsetX(), 0);
    EXPECT_EQ(w->GetOffsetY(), 0);
    w->close();
}

// "Convert to Darvello" stores the sheet's scale (1/4 in = 1 ft here) in the current drawing,
// and its title block shows that scale whatever it showed before; a reproduction scale the user
// typed is printed in its place, so Convert asks whether to clear it when the scale changes.
TEST_F(CadVenueWindow, TitleBlockScaleFollowsTheConvertedScaleOrTheTypedReproductionScale) {
    const std::string path = (folder / "stage.dxf").string();
    std::ofstream(path) << "  0\nSECTION\n  2\nENTITIES\n"
                        << LineGroups({0, 0, 100, 0}) << "  0\nENDSEC\n  0\nEOF\n";
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    frmCADimport* w = OpenWindow(cad);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->lstPageScale->currentText().toStdString(), "1/4 in = 1 ft");
    const struct Case {
        const char* what;
        float scaleBefore;
        std::string typed;
        VbMsgBoxResult answer;  // vbOK: no question
        std::string typedAfter;
        std::string titleBlock;
    } cases[] = {
        {"the real scale follows", 0.5f, "", vbOK, "", "Scale 1/4 in = 1 ft"},
        {"typed scale cleared", 0.5f, "1/2\" = 1'-0\"", vbYes, "", "Scale 1/4 in = 1 ft"},
        {"typed scale kept", 0.5f, "1/2\" = 1'-0\"", vbNo, "1/2\" = 1'-0\"",
         "Scale 1/2\" = 1'-0\""},
        {"scale unchanged", 0.25f, "Half size", vbOK, "Half size", "Scale Half size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawingSheets(1).PageScale = c.scaleBefore;
        DrawingSheets(1).ReproductionScale = c.typed;
        ScriptedUi ui;
        ui.AnswerOpenDialog(path);
        w->cmdButton[0]->click();
        ASSERT_NE(CadImport.CadHandle, 0) << CadLastError();
        if (c.answer != vbOK) ui.AnswerMessageBox(c.answer);
        ui.AnswerMessageBox(vbOK);
        w->cmdButton[2]->click();
        ASSERT_EQ(ui.Prompts().size(), c.answer != vbOK ? 3u : 2u) << ui.PromptLog();
        if (c.answer != vbOK) {
            EXPECT_EQ(ui.Prompts()[1].text,
                      "The title block of this drawing prints the reproduction scale \"" + c.typed +
                          "\" in place of its scale, and the import sets the drawing's scale to "
                          "1/4 in = 1 ft. Clear the reproduction scale, so that the title block "
                          "shows the new scale?");
            EXPECT_EQ(ui.Prompts()[1].buttons, vbYesNo | vbQuestion);
        }
        EXPECT_EQ(DrawingSheets(1).PageScale, 0.25f);
        EXPECT_EQ(DrawingSheets(1).ReproductionScale, c.typedAfter);
        EXPECT_EQ(TitleBlockScaleText(DrawingSheets(1)), c.titleBlock);
    }
    w->close();
}

}  // namespace cadvenuetest
