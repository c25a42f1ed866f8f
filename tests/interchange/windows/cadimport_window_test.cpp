// File > Import/Export DXF/DWG/Image > Import DXF/DWG on the drawing window: the CAD file
// import window opens a venue drawing, lists its layers, previews it over the sheet, is dragged
// with the mouse and converts into items of the current drawing; a failed load, closing without
// converting and closing the drawing window are safe. SVG drawings come through Qt SVG. And
// DXF Import - Legacy Version: its dialog scans, imports the chosen layers and sums up.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <fstream>
#include <numbers>

#include "cad/windows/cad_window_fixture.h"
#include "interchange/cadpreview.h"
#include "interchange/legacydxf.h"
#include "model/plot_tables.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "platform/strings/resourcestrings.h"
#include "testing/dxf_drawing.h"
#include "testing/dxf_fixtures.h"
#include "testing/memory_left.h"
#include "testing/test_images.h"
#include "ui/cad/frmCAD.h"
#include "ui/interchange/DXFImport.h"
#include "ui/interchange/frmCADimport.h"
#include "ui/qt/picturebox.h"
#include "ui/qt/svgdrawing_qt.h"
#include "ui/settings/settingswindow.h"

namespace {

using cadwindowtest::CadWindowTest;

// A small theatre in inches: the stage and its apron, a proscenium arch, two columns, the
// orchestra pit's curve, three rows of seats (a block inserted as an array), the fly floor as
// a turned ellipse and the labels.
std::string WriteTheatre(const std::filesystem::path& folder) {
    const std::string path = (folder / "theatre.dxf").string();
    DxfDrawingFile f(path, DL_Codes::AC1015, 1,
                     {{"0"}, {"STAGE", 1}, {"SEATS", 3}, {"TEXT", 5}, {"HIDDEN", 6, true}});
    f.Block("SEAT", 0, 0, [](DL_Dxf& dxf, DL_WriterA& w) {
        dxf.writePolyline(w, DL_PolylineData(4, 0, 0, 1), OnLayer("0"));
        for (auto [x, y] : {std::pair{0, 0}, {18, 0}, {18, 18}, {0, 18}})
            dxf.writeVertex(w, DL_VertexData(x, y, 0, 0));
        dxf.writePolylineEnd(w);
    });
    f.Entities([](DL_Dxf& dxf, DL_WriterA& w) {
        dxf.writePolyline(w, DL_PolylineData(6, 0, 0, 1), OnLayer("STAGE"));
        dxf.writeVertex(w, DL_VertexData(0, 300, 0, 0));
        dxf.writeVertex(w, DL_VertexData(480, 300, 0, 0));
        dxf.writeVertex(w, DL_VertexData(480, 60, 0, 0));
        dxf.writeVertex(w, DL_VertexData(420, 60, 0, -0.25));  // the apron's curved edge
        dxf.writeVertex(w, DL_VertexData(60, 60, 0, 0));
        dxf.writeVertex(w, DL_VertexData(0, 60, 0, 0));
        dxf.writePolylineEnd(w);
        dxf.writeLine(w, DL_LineData(60, 120, 0, 420, 120, 0), OnLayer("STAGE"));
        dxf.writeArc(w, DL_ArcData(240, 40, 0, 120, 200, 340), OnLayer("STAGE"));
        dxf.writeCircle(w, DL_CircleData(40, 120, 0, 12), OnLayer("STAGE"));
        dxf.writeCircle(w, DL_CircleData(440, 120, 0, 12), OnLayer("STAGE"));
        dxf.writeEllipse(w, DL_EllipseData(240, 240, 0, 120, 40, 0, 0.3, 0, 2 * std::numbers::pi),
                         OnLayer("STAGE", 2));
        dxf.writeInsert(w, DL_InsertData("SEAT", 105, -150, 0, 1, 1, 1, 0, 10, 3, 28, 36),
                        OnLayer("SEATS"));
        dxf.writeText(w, DL_TextData(200, 180, 0, 0, 0, 0, 24, 1, 0, 0, 0, "STAGE", "STANDARD", 0),
                      OnLayer("TEXT"));
        dxf.writeMText(
            w,
            DL_MTextData(180, 260, 0, 0, 0, 0, 12, 100, 1, 1, 1, 1, "Fly\\PFloor", "STANDARD", 0),
            OnLayer("TEXT"));
        dxf.writeLine(w, DL_LineData(0, 0, 0, 480, 300, 0), OnLayer("HIDDEN"));
    });
    return path;
}

class CadImportWindow : public CadWindowTest {
  protected:
    // The old DXF import dialog, opened from the drawing's File menu on `file` (null when it did
    // not open).
    static DXFImport* OpenLegacyDialog(frmCAD* cad, ScriptedUi& ui, const std::string& file) {
        ui.AnswerOpenDialog(file);
        cad->Item("mnuFileDXFImportLegacy")->trigger();
        QApplication::processEvents();
        return qobject_cast<DXFImport*>(cad->LegacyDxfWindow());
    }
    void SetUp() override {
        CadWindowTest::SetUp();
        previousSvg_ = SetSvgDrawingReader(ReadSvgDrawing);
    }
    void TearDown() override {
        SetSvgDrawingReader(previousSvg_);
        CadWindowTest::TearDown();
    }

    frmCADimport* OpenWindow(frmCAD* cad) {
        cad->Item("mnuFileDXFImport")->trigger();
        QApplication::processEvents();
        auto* window = qobject_cast<frmCADimport*>(cad->CadImportWindow());
        EXPECT_NE(window, nullptr);
        return window;
    }

    int32_t LiveItems() const {
        int32_t n = 0;
        for (int32_t i = 1; LineItems.IsCreated() && i <= LineItems.UBound(); ++i)
            n += LineItems(i).Flag == 0;
        for (int32_t i = 1; TextItems.IsCreated() && i <= TextItems.UBound(); ++i)
            n += TextItems(i).Flag == 0;
        return n;
    }

    static void Drag(PictureBox* picture, QPoint from, QPoint to) {
        const auto send = [picture](QEvent::Type type, QPoint at, Qt::MouseButton button,
                                    Qt::MouseButtons buttons) {
            QMouseEvent event(type, QPointF(at), QPointF(picture->mapToGlobal(at)), button, buttons,
                              Qt::NoModifier);
            QApplication::sendEvent(picture, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    CadFileReader previousSvg_;
};

TEST_F(CadImportWindow, TheatreIsPreviewedDraggedAndConvertedOntoTheSheet) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    frmCADimport* w = OpenWindow(cad);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->windowTitle().toStdString(), "CAD File Import");
    const std::string path = WriteTheatre(folder);
    ScriptedUi ui;
    ui.AnswerOpenDialog(path);
    w->cmdButton[0]->click();
    ASSERT_NE(CadImport.CadHandle, 0) << CadLastError();
    EXPECT_EQ(w->fileNameLabel->text().toStdString(),
              path.size() < 51 ? path : "..." + path.substr(path.size() - 50));
    EXPECT_EQ(w->lblDwgUnits->text().toStdString(), "Inches");
    EXPECT_EQ(w->InScaleLabel->text().toStdString(), "100%");
    // Layers in the order met: 0 first, the hidden one too; plot layers from 15.
    ASSERT_EQ(w->LayerSettings->rowCount(), 5);
    const char* names[] = {"0", "STAGE", "SEATS", "TEXT", "HIDDEN"};
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(w->LayerSettings->item(row, 1)->text().toStdString(), names[row]);
        EXPECT_EQ(w->LayerSettings->item(row, 0)->data(Qt::UserRole).toInt(), 15 + row);
        const std::string name = Layers(15 + row).Name;
        EXPECT_EQ(w->LayerSettings->item(row, 0)->text().toStdString(),
                  name.empty() ? std::to_string(15 + row) : name);
        EXPECT_EQ(w->LayerSettings->item(row, 3)->text().toStdString(), "Yes");
    }
    // A C sheet (22 x 17 in. at 1/4 in = 1 ft) and a grid every 10 feet.
    w->lstPageSize->setCurrentIndex(2);
    Q_EMIT w->lstPageSize->activated(2);
    w->txtGrid->setText(QStringLiteral("120"));
    w->chkGrid->click();
    // Drag the drawing from where the load showed it, with the mouse: 120 pixels right and 90
    // down.
    const int32_t loadedX = w->GetOffsetX(), loadedY = w->GetOffsetY();
    const QPoint start(20, 20);
    Drag(w->picDXF, start, start + QPoint(120, 90));
    EXPECT_EQ(w->GetOffsetX(), loadedX + 120);
    EXPECT_EQ(w->GetOffsetY(), loadedY + 90);
    EXPECT_FALSE(w->lblOffset->text().isEmpty());
    // TEXT goes to plot layer 3 ("No" on SEATS would leave the seats out: switched twice).
    w->SetRowPlotLayer(3, 3);
    w->ToggleRowsShow(2, 2);
    EXPECT_EQ(w->LayerSettings->item(2, 3)->text().toStdString(), "No");
    w->ToggleRowsShow(2, 2);
    EXPECT_EQ(CadImport.CadLayers[2].Show, -1);
    QApplication::processEvents();
    SaveTestImage(w->grab().toImage(), "cadimport_window_preview");
    // The preview holds the drawing in its layer colours: red stage lines, green seats.
    const QImage preview = w->picDXF->surface().Image();
    int red = 0, green = 0;
    for (int y = 0; y < preview.height(); ++y)
        for (int x = 0; x < preview.width(); ++x) {
            const QRgb p = preview.pixel(x, y);
            red += qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
            green += qGreen(p) > 200 && qRed(p) < 60 && qBlue(p) < 60;
        }
    EXPECT_GT(red, 100);
    EXPECT_GT(green, 100);

    const int32_t before = LiveItems();
    ui.AnswerMessageBox(vbOK);
    w->cmdButton[2]->click();
    ASSERT_EQ(ui.Prompts().size(), 2u) << ui.PromptLog();
    EXPECT_EQ(ui.Prompts()[1].text,
              "Import to Darvello Drawing has completed. Close the CAD File Import window to "
              "see the resulting drawing.");
    EXPECT_EQ(DesignModified, -1);
    // The stage polyline, 2 lines, the arc, 2 circles, the ellipse, 30 seats and 3 texts (the
    // fly floor's two lines apart); the hidden layer stays out.
    EXPECT_EQ(LiveItems() - before, 1 + 1 + 1 + 2 + 1 + 30 + 3);
    EXPECT_EQ(DrawingSheets(1).PageSize, 2);
    // The drawing's top-left corner (0, 300) at the plot point the drag gave it.
    const float zoom = CadImport.PreviewZoom;
    const float expectedX = std::nearbyint(DrawingSheets(1).PageCenterX -
                                           (CadImport.SheetCenterX - (loadedX + 120) / zoom));
    const float expectedY = std::nearbyint(DrawingSheets(1).PageCenterY -
                                           (CadImport.SheetCenterY - (loadedY + 90) / zoom));
    const LineItem* stage = nullptr;
    for (int32_t i = 1; i <= LineItems.UBound(); ++i)
        if (LineItems(i).Type == kShapePolyline && LineItems(i).Layer == 16) {
            stage = &LineItems(i);
            break;
        }
    ASSERT_TRUE(stage);
    EXPECT_FLOAT_EQ(stage->X1, expectedX);
    EXPECT_FLOAT_EQ(stage->Y1, expectedY);
    EXPECT_EQ(stage->Closed, 1);
    // The layers that took items are shown, named after their CAD layers when unnamed.
    EXPECT_EQ(Layers(16).Display, -1);
    EXPECT_EQ(Layers(16).Name, "STAGE");
    EXPECT_NE(Layers(19).Name, "HIDDEN") << "no item went to plot layer 19";
    bool stageText = false;
    for (int32_t i = 1; i <= TextItems.UBound(); ++i)
        if (TextItems(i).TextString == "STAGE") {
            stageText = true;
            EXPECT_EQ(TextItems(i).Layer, 3);
            EXPECT_FLOAT_EQ(TextItems(i).X, expectedX + 200);
            EXPECT_FLOAT_EQ(TextItems(i).Y, expectedY + 120);
        }
    EXPECT_TRUE(stageText);
    QApplication::processEvents();
    SaveTestImage(cad->PlotPicture->surface().Image(), "cadimport_converted_plan");
    // The window stays open after converting.
    EXPECT_TRUE(w->isVisible());
}

TEST_F(CadImportWindow, ClosingWithoutConvertingChangesNothingInEitherMeasure) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    for (int16_t measure : {int16_t{1}, int16_t{2}}) {
        MeasureSystem = measure;
        DesignModified = 0;
        const int32_t before = LiveItems();
        const DrawingSheet sheet = DrawingSheets(1);
        frmCADimport* w = OpenWindow(cad);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->lstPageScale->count(), measure == 2 ? 9 : 10);
        EXPECT_EQ(w->lstPageScale->currentIndex(), 5);
        ScriptedUi ui;
        ui.AnswerOpenDialog(WriteTheatre(folder));
        w->cmdButton[0]->click();
        w->DragPreview(25, 25);
        w->mnuClose->trigger();
        QApplication::processEvents();
        EXPECT_EQ(cad->CadImportWindow(), nullptr);
        EXPECT_EQ(CadImport.CadHandle, 0);
        EXPECT_EQ(LiveItems(), before);
        EXPECT_TRUE(DrawingSheets(1) == sheet);
        EXPECT_EQ(DesignModified, 0);
    }
}

TEST_F(CadImportWindow, FailedLoadSaysWhyAndLeavesTheWindowReady) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    frmCADimport* w = OpenWindow(cad);
    ASSERT_TRUE(w);
    ScriptedUi ui;
    ui.AnswerOpenDialog(WriteTheatre(folder));
    w->cmdButton[0]->click();
    const int32_t first = CadImport.CadHandle;
    ASSERT_NE(first, 0);
    const std::string damaged = (folder / "cut.dxf").string();
    std::ofstream(damaged) << "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n";
    ui.AnswerOpenDialog(damaged);
    ui.AnswerMessageBox(vbOK);
    w->cmdButton[0]->click();
    EXPECT_EQ(w->fileNameLabel->text().toStdString(), "File not loaded");
    ASSERT_EQ(ui.Prompts().size(), 3u) << ui.PromptLog();
    EXPECT_NE(ui.Prompts()[2].text.find("ends before its EOF"), std::string::npos);
    EXPECT_EQ(CadImport.CadHandle, 0);
    EXPECT_EQ(CadDrawingOf(first), nullptr) << "the drawing open before is closed";
    ASSERT_EQ(w->LayerSettings->rowCount(), 1);
    EXPECT_EQ(w->LayerSettings->item(0, 1)->text().toStdString(), "0");
    // Nothing stays busy: the next file loads and previews.
    ui.AnswerOpenDialog(WriteTheatre(folder));
    w->cmdButton[0]->click();
    EXPECT_NE(CadImport.CadHandle, 0);
    EXPECT_EQ(w->LayerSettings->rowCount(), 5);
    // Converting without a drawing says so.
    w->mnuClose->trigger();
    QApplication::processEvents();
}

// A drawing that would not read as it was made is refused when it is chosen, the message saying
// what is wrong and where, and nothing of it stays open: a line missing, which put every group
// after it out of step; a block that inserts itself; polylines that count a million points each
// and give two.
TEST_F(CadImportWindow, DamagedDrawingIsRefusedSayingWhatIsWrong) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    frmCADimport* w = OpenWindow(cad);
    ASSERT_TRUE(w);
    const std::string selfInsert = (folder / "chairs.dxf").string();
    {
        DxfDrawingFile f(selfInsert, DL_Codes::AC1015, 1, {{"0"}});
        f.Block("CHAIR", 0, 0, [](DL_Dxf& dxf, DL_WriterA& w) {
            dxf.writeLine(w, DL_LineData(0, 0, 0, 18, 0, 0), OnLayer("0"));
            dxf.writeInsert(w, DL_InsertData("CHAIR", 24, 0, 0, 1, 1, 1, 0, 1, 1, 0, 0),
                            OnLayer("0"));
        });
        f.Entities([](DL_Dxf& dxf, DL_WriterA& w) {
            dxf.writeInsert(w, DL_InsertData("CHAIR", 0, 0, 0, 1, 1, 1, 0, 1, 1, 0, 0),
                            OnLayer("0"));
        });
    }
    std::string polylines = "  0\nSECTION\n  2\nENTITIES\n";
    for (int i = 0; i < 50; ++i)
        polylines += "  0\nLWPOLYLINE\n  8\n0\n 90\n1000000\n 10\n0\n 20\n0\n 10\n5\n 20\n5\n";
    const struct Case {
        std::string name;
        std::string text;
        const char* says;
    } cases[] = {
        {"shifted.dxf",
         "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 10\n5\n 20\n 11\n10\n 21\n10\n"
         "  0\nLINE\n  8\n0\n 10\n1\n 20\n1\n 11\n2\n 21\n2\n  0\nENDSEC\n  0\nEOF\n",
         "is damaged: its line 17 should give a group code, a whole number, but gives \"LINE\""},
        {"chairs.dxf", "", "its block \"CHAIR\" holds an insert of itself"},
        {"polylines.dxf", polylines + "  0\nENDSEC\n  0\nEOF\n",
         "its LWPOLYLINE at line 6 counts 1000000 points but gives 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (folder / c.name).string();
        if (!c.text.empty()) std::ofstream(path, std::ios::binary) << c.text;
        ScriptedUi ui;
        ui.AnswerOpenDialog(path);
        ui.AnswerMessageBox(vbOK);
        w->cmdButton[0]->click();
        ASSERT_EQ(ui.Prompts().size(), 2u) << ui.PromptLog();
        EXPECT_NE(ui.Prompts()[1].text.find(c.says), std::string::npos) << ui.Prompts()[1].text;
        EXPECT_NE(ui.Prompts()[1].text.find("import it again"), std::string::npos);
        EXPECT_EQ(w->fileNameLabel->text().toStdString(), "File not loaded");
        EXPECT_EQ(CadImport.CadHandle, 0);
        EXPECT_EQ(w->LayerSettings->rowCount(), 1);
    }
    w->mnuClose->trigger();
    QApplication::processEvents();
}

// The CAD import window's load of the text as a drawing: a copy of what it read, or nullptr
// (a failure) when it refused it.
std::unique_ptr<CadDrawingData> LoadedDrawing(frmCADimport* w, const std::filesystem::path& folder,
                                              const std::string& text) {
    const std::string path = (folder / "public.dxf").string();
    std::ofstream(path, std::ios::binary) << text;
    ScriptedUi ui;
    ui.AnswerOpenDialog(path);
    w->cmdButton[0]->click();
    const CadDrawingData* read = CadDrawingOf(CadImport.CadHandle);
    if (!read) {
        ADD_FAILURE() << ui.PromptLog();
        return nullptr;
    }
    return std::make_unique<CadDrawingData>(*read);
}

// A release 12 drawing as a program left it, read by the CAD import window as another reader
// (ezdxf) reads it: whatever follows its EOF group (testing/dxf_fixtures.h), it is the drawing
// up to there. Before, what the program left there and its lines of no groups were refused at
// the "ignore" line, bytes of 0 as ending before the EOF group, and a further section's line
// was read too.
TEST_F(CadImportWindow, DrawingsAreReadUpToTheirEofGroupAndNoFurther) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    frmCADimport* w = OpenWindow(cad);
    ASSERT_TRUE(w);
    const auto [drawing, endings] = R12DrawingAndEndings();
    ASSERT_FALSE(drawing.empty());
    const std::unique_ptr<CadDrawingData> whole = LoadedDrawing(w, folder, drawing);
    ASSERT_TRUE(whole);
    ASSERT_EQ(whole->Layouts.size(), 1u);
    // As ezdxf reads it: a line, a circle, an arc, a closed polyline and a text.
    std::vector<int16_t> kinds;
    for (const CadEntity& e : whole->Layouts[0]) kinds.push_back(e.Kind);
    EXPECT_EQ(kinds, (std::vector<int16_t>{kCadKindLine, kCadKindCircle, kCadKindArc,
                                           kCadKindPolyline, kCadKindText}));
    const CadEntity& label = whole->Layouts[0].back();
    EXPECT_EQ(label.Text, "STAGE LEFT");
    EXPECT_EQ(label.LayerName, "NOTES");
    EXPECT_FLOAT_EQ(label.Point1.X, 20);
    EXPECT_FLOAT_EQ(label.Point1.Y, 280);
    EXPECT_FLOAT_EQ(label.CurveRadius, 8);
    for (const DxfEnding& e : endings) {
        SCOPED_TRACE(e.what);
        const std::unique_ptr<CadDrawingData> read = LoadedDrawing(w, folder, e.Following(drawing));
        if (!read) continue;
        EXPECT_TRUE(*read == *whole);
        EXPECT_EQ(read->Layouts[0].size(), 5u);
    }
    w->mnuClose->trigger();
    QApplication::processEvents();
}

// Release 2018 texts write their columns as an embedded object after their own groups,
// repeating the codes of the insertion point, direction, height and width: each text is where
// its own groups put it, its size and turn its own (as ezdxf reads them), and "^J" breaks its
// line, where before every such text lay at (1, 0), the column width its height, turned towards
// its insertion point, and "^J" stayed in its text.
TEST_F(CadImportWindow, TextsWithColumnsAreWhereTheirOwnGroupsPutThem) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    frmCADimport* w = OpenWindow(cad);
    ASSERT_TRUE(w);
    const std::string columns = DxfFixture("mtext-embedded-object.dxf");
    ASSERT_NE(columns.find("101\r\nEmbedded Object"), std::string::npos);
    const std::unique_ptr<CadDrawingData> read = LoadedDrawing(w, folder, columns);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->Layouts[0].size(), 3u);
    const CadEntity& lines = read->Layouts[0][0];
    EXPECT_EQ(lines.Kind, kCadKindMText);
    EXPECT_EQ(lines.Text, "Line1\nLine2 \u00B0 \u00B0\nLine3");
    EXPECT_FLOAT_EQ(lines.Point1.X, 500);
    EXPECT_FLOAT_EQ(lines.Point1.Y, 300);
    EXPECT_FLOAT_EQ(lines.CurveRadius, 10);
    EXPECT_FLOAT_EQ(lines.Angle, 0);
    const CadEntity& turned = read->Layouts[0][1];
    EXPECT_EQ(turned.Text, "Up\nthe wall");
    EXPECT_FLOAT_EQ(turned.Point1.X, 100);
    EXPECT_FLOAT_EQ(turned.Point1.Y, 50);
    EXPECT_FLOAT_EQ(turned.CurveRadius, 5);
    EXPECT_FLOAT_EQ(turned.Angle, 90);
    EXPECT_EQ(read->Layouts[0][2].Kind, kCadKindLine);
    // Whole, the drawing is the one its texts' own groups give, without their columns.
    std::string own = columns;
    for (size_t at = own.find("101\r\n"); at != std::string::npos; at = own.find("101\r\n", at))
        own.erase(at, own.find("  0\r\n", at) - at);
    const std::unique_ptr<CadDrawingData> plain = LoadedDrawing(w, folder, own);
    ASSERT_TRUE(plain);
    EXPECT_TRUE(*read == *plain);

    // Converted, each line of a text is a text item, the lines of the unturned text one below
    // the other.
    ASSERT_TRUE(LoadedDrawing(w, folder, columns));
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    const int32_t before = TextItems.IsCreated() ? TextItems.UBound() : 0;
    w->cmdButton[2]->click();
    std::vector<std::string> texts;
    for (int32_t i = before + 1; i <= TextItems.UBound(); ++i)
        texts.push_back(TextItems(i).TextString);
    ASSERT_EQ(texts, (std::vector<std::string>{"Line1", "Line2 \u00B0 \u00B0", "Line3", "Up",
                                               "the wall"}));
    EXPECT_FLOAT_EQ(TextItems(before + 2).X, TextItems(before + 1).X);
    EXPECT_FLOAT_EQ(TextItems(before + 3).X, TextItems(before + 1).X);
    EXPECT_GT(TextItems(before + 3).Y, TextItems(before + 2).Y);
    EXPECT_GT(TextItems(before + 2).Y, TextItems(before + 1).Y);
    EXPECT_EQ(TextItems(before + 1).Rotation, TextItems(before + 2).Rotation);
    EXPECT_NE(TextItems(before + 4).Rotation, TextItems(before + 1).Rotation);
    w->mnuClose->trigger();
    QApplication::processEvents();
}

// An MTEXT turned by its group 50 alone, as ezdxf writes it, converts turned 45 degrees each
// time the drawing is loaded and converted, whatever the memory the load is given: before,
// dxflib read its turn by a release number it leaves unset, as 45 radians (58.3 degrees) in 12
// of 18 imports of the same file and as 45 degrees in the others.
TEST_F(CadImportWindow, TextTurnedByItsAngleAloneConvertsAtThatAngleEveryTime) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    frmCADimport* w = OpenWindow(cad);
    ASSERT_TRUE(w);
    const std::string path = (folder / "turned.dxf").string();
    std::ofstream(path, std::ios::binary)
        << "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  9\n$INSUNITS\n 70\n1\n"
           "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nMTEXT\n  5\n2F\n330\n1F\n100\n"
           "AcDbEntity\n  8\n0\n100\nAcDbMText\n 10\n10.0\n 20\n20.0\n 30\n0.0\n 40\n2.5\n"
           " 41\n0.0\n 71\n1\n 72\n5\n  1\nTurned\n 73\n1\n 44\n1.0\n 50\n45.0\n"
           "  0\nENDSEC\n  0\nEOF\n";
    for (const unsigned char byte : {0x00, 0x10, 0xFF, 0x01, 0x7F, 0x80}) {
        SCOPED_TRACE(static_cast<int>(byte));
        ScriptedUi ui;
        ui.AnswerOpenDialog(path);
        ui.AnswerMessageBox(vbOK);
        LeaveMemoryHolding(byte);
        w->cmdButton[0]->click();
        ASSERT_NE(CadImport.CadHandle, 0) << ui.PromptLog();
        const int32_t before = TextItems.IsCreated() ? TextItems.UBound() : 0;
        w->cmdButton[2]->click();
        ASSERT_EQ(TextItems.UBound(), before + 1) << ui.PromptLog();
        EXPECT_EQ(TextItems(before + 1).TextString, "Turned");
        EXPECT_EQ(TextItems(before + 1).Rotation, 315);
    }
    w->mnuClose->trigger();
    QApplication::processEvents();
}

// A drawing whose code page the program cannot read, or whose texts hold bytes that are no
// character of its page, converts with the outcome saying so; a drawing of a page it reads
// converts with the plain outcome.
TEST_F(CadImportWindow, TextsOfACodePageNotReadWholeAreSaidWithTheOutcome) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    frmCADimport* w = OpenWindow(cad);
    ASSERT_TRUE(w);
    const std::string done = "Import to Darvello Drawing has completed.";
    const std::string close = " Close the CAD File Import window to see the resulting drawing.";
    const struct Case {
        const char* page;
        const char* text;
        std::string says;  // between the two sentences of the outcome
    } cases[] = {
        {"ANSI_1252", "caf\xE9", ""},
        {"ANSI_99999", "caf\xE9",
         " The drawing names the code page \"ANSI_99999\", which this program cannot read: its "
         "texts were read as Windows-1252 (Western European), so letters beyond A to Z may be "
         "wrong. Check the texts, or save the drawing in a newer DXF version (2007 or later) and "
         "import it again."},
        {"ANSI_1253", "\xE1\xE2 \xAA",
         " 1 byte of the drawing's texts is no character of its code page ANSI_1253: each was "
         "kept as a character that draws no letter. Check the texts after the import."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        const std::string path = (folder / "page.dxf").string();
        std::ofstream(path, std::ios::binary)
            << "  0\nSECTION\n  2\nHEADER\n  9\n$DWGCODEPAGE\n  3\n"
            << c.page
            << "\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nTEXT\n  8\n0\n 10\n10\n 20\n10\n"
               " 40\n6\n  1\n"
            << c.text << "\n  0\nENDSEC\n  0\nEOF\n";
        ScriptedUi ui;
        ui.AnswerOpenDialog(path);
        ui.AnswerMessageBox(vbOK);
        w->cmdButton[0]->click();
        ASSERT_NE(CadImport.CadHandle, 0) << CadLastError();
        w->cmdButton[2]->click();
        ASSERT_EQ(ui.Prompts().size(), 2u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[1].text, done + c.says + close);
    }
    w->mnuClose->trigger();
    QApplication::processEvents();
}

TEST_F(CadImportWindow, MetricDrawingStartsAtTheScaleOfItsUnits) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    frmCADimport* w = OpenWindow(cad);
    ASSERT_TRUE(w);
    const std::string path = (folder / "metric.dxf").string();
    {
        DxfDrawingFile f(path, DL_Codes::AC1015, 4, {{"0"}});
        f.Entities([](DL_Dxf& dxf, DL_WriterA& wr) {
            dxf.writeLine(wr, DL_LineData(0, 0, 0, 2540, 0, 0), OnLayer("0"));
        });
    }
    ScriptedUi ui;
    ui.AnswerOpenDialog(path);
    w->cmdButton[0]->click();
    EXPECT_EQ(w->lblDwgUnits->text().toStdString(), "Millimeters");
    EXPECT_EQ(w->InScaleLabel->text().toStdString(), "3.937%");
    EXPECT_DOUBLE_EQ(w->GetScale(), 100 / 25.4);
    EXPECT_EQ(w->InScaleScroll->value(), 4);
    // The scroll bar sets whole percents; Reset View goes back to the units' scale and to the
    // place the load showed the drawing at.
    const int32_t loadedX = w->GetOffsetX();
    w->InScaleScroll->setValue(50);
    EXPECT_EQ(w->InScaleLabel->text().toStdString(), "50%");
    w->DragPreview(25, 25);
    w->cmdButton[1]->click();
    EXPECT_DOUBLE_EQ(w->GetScale(), 100 / 25.4);
    EXPECT_EQ(w->GetOffsetX(), loadedX);
    // The import layer's name is edited in place, the CAD layer keeps its own.
    w->LayerSettings->item(0, 1)->setText(QStringLiteral("walls"));
    EXPECT_EQ(CadImport.CadLayers[0].Name, "0");
    EXPECT_FALSE(w->LayerSettings->item(0, 3)->flags() & Qt::ItemIsEditable);
    w->close();
}

TEST_F(CadImportWindow, AnotherLayoutRebuildsTheLayerGridWithDefaultMappings) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    frmCADimport* w = OpenWindow(cad);
    ASSERT_TRUE(w);
    const std::string path = (folder / "layouts.dxf").string();
    std::ofstream(path) << "  0\nSECTION\n  2\nENTITIES\n"
                           "  0\nLINE\n  8\nWALLS\n 10\n0\n 20\n0\n 11\n5\n 21\n5\n"
                           "  0\nLINE\n  8\nFRAME\n 67\n1\n 10\n0\n 20\n0\n 11\n9\n 21\n9\n"
                           "  0\nENDSEC\n  0\nEOF\n";
    ScriptedUi ui;
    ui.AnswerOpenDialog(path);
    w->cmdButton[0]->click();
    ASSERT_EQ(w->lstLayout->count(), 2);
    EXPECT_EQ(w->lstLayout->itemText(0).toStdString(), "Model");
    EXPECT_EQ(w->lstLayout->itemText(1).toStdString(), "Paper Space");
    ASSERT_EQ(w->LayerSettings->rowCount(), 2);
    EXPECT_EQ(w->LayerSettings->item(1, 1)->text().toStdString(), "WALLS");
    w->SetRowPlotLayer(1, 3);
    w->lstLayout->setCurrentIndex(1);
    Q_EMIT w->lstLayout->activated(1);
    ASSERT_EQ(w->LayerSettings->rowCount(), 2);
    EXPECT_EQ(w->LayerSettings->item(1, 1)->text().toStdString(), "FRAME");
    EXPECT_EQ(w->LayerSettings->item(1, 0)->data(Qt::UserRole).toInt(), 16);
    w->close();
}

TEST_F(CadImportWindow, GridCellsChooseThePlotLayerTheColourAndShow) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    frmCADimport* w = OpenWindow(cad);
    ASSERT_TRUE(w);
    ScriptedUi ui;
    ui.AnswerOpenDialog(WriteTheatre(folder));
    w->cmdButton[0]->click();
    // A double-click on the plot layer cell puts the layer list over it; a choice commits.
    Q_EMIT w->LayerSettings->cellDoubleClicked(1, 0);
    EXPECT_TRUE(w->lstLayers->isVisible());
    EXPECT_EQ(w->lstLayers->currentIndex(), 15);  // plot layer 16
    w->lstLayers->setCurrentIndex(4);
    Q_EMIT w->lstLayers->activated(4);
    EXPECT_FALSE(w->lstLayers->isVisible());
    EXPECT_EQ(w->LayerSettings->item(1, 0)->data(Qt::UserRole).toInt(), 5);
    // A click on the colour cells of rows 2 to 3 asks "Select Color" and colours both.
    QString asked;
    const ColorChooser previous =
        SetColorChooser([&asked](uint32_t& colour, const QString& title, QWidget*) {
            asked = title;
            colour = 0x00FFFF;  // yellow
            return true;
        });
    w->LayerSettings->setRangeSelected(QTableWidgetSelectionRange(2, 0, 3, 3), true);
    Q_EMIT w->LayerSettings->cellClicked(2, 2);
    SetColorChooser(previous);
    EXPECT_EQ(asked.toStdString(), "Select Color");
    EXPECT_EQ(CadImport.CadLayers[2].Color, 0x00FFFFu);
    EXPECT_EQ(CadImport.CadLayers[3].Color, 0x00FFFFu);
    EXPECT_EQ(CadImport.CadLayers[1].Color, 0x0000FFu);
    // A click on Show switches the rows to the opposite of the last one's.
    Q_EMIT w->LayerSettings->cellClicked(2, 3);
    EXPECT_EQ(CadImport.CadLayers[2].Show, 0);
    EXPECT_EQ(CadImport.CadLayers[3].Show, 0);
    EXPECT_EQ(w->LayerSettings->item(3, 3)->text().toStdString(), "No");
    // F1 in the layer list explains it.
    Q_EMIT w->LayerSettings->cellDoubleClicked(0, 0);
    ui.AnswerMessageBox(vbOK);
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(w->lstLayers, &f1);
    EXPECT_EQ(ui.Prompts().back().text, "Select the Darvello Layer to place this drawing Layer.");
    w->close();
}

TEST_F(CadImportWindow, BothWindowsSpeakTheUsersLanguage) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    LanguageOffset = 20000;  // German
    frmCADimport* w = OpenWindow(cad);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->settingsFrame[0]->title().toStdString(), GetResourceText(2400));
    EXPECT_EQ(w->lblText[7]->text().toStdString(), "Zeichnungsmaßstab");
    w->close();
    ScriptedUi ui;
    auto* d = OpenLegacyDialog(cad, ui, WriteTheatre(folder));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle().toStdString(), "Einstellungen für den Zeichnungsimport");
    EXPECT_EQ(d->OKDXFImport->text().toStdString(), "DXF &importieren");
    EXPECT_EQ(d->DrawingUnits[4]->text().toStdString(), "Meter");
    EXPECT_EQ(d->DrawingUnits[3]->text().toStdString(), "Decimeters");  // never translated
    EXPECT_EQ(d->TenLabel[1]->text().toStdString(), "in.");
    d->close();
    LanguageOffset = 0;
}

TEST_F(CadImportWindow, ClosingTheDrawingWindowClosesTheImportWindow) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    QPointer<QWidget> w = OpenWindow(cad);
    ASSERT_TRUE(w);
    DesignModified = 0;
    cad->close();
    QApplication::processEvents();
    EXPECT_TRUE(w.isNull() || !w->isVisible());
}

TEST_F(CadImportWindow, SvgDrawingConvertsAtItsOwnCoordinates) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    frmCADimport* w = OpenWindow(cad);
    ASSERT_TRUE(w);
    const std::string path = (folder / "plan.svg").string();
    std::ofstream(path)
        << "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100' "
           "viewBox='0 0 200 100'>"
           "<rect x='10' y='20' width='50' height='30' fill='none' stroke='#ff0000'/>"
           "<path d='M 100 80 L 150 80 L 150 40' fill='none' stroke='#0000ff'/>"
           "</svg>";
    ScriptedUi ui;
    ui.AnswerOpenDialog(path);
    w->cmdButton[0]->click();
    ASSERT_NE(CadImport.CadHandle, 0) << CadLastError();
    float minX, maxX, maxY, minY;
    GetBox(CadImport.CadHandle, minX, maxX, maxY, minY);
    EXPECT_FLOAT_EQ(minX, 10);
    EXPECT_FLOAT_EQ(maxX, 150);
    EXPECT_FLOAT_EQ(maxY, -20);  // the SVG's y turned upwards
    EXPECT_FLOAT_EQ(minY, -80);
    w->DragPreview(CadImport.SheetLeft, CadImport.SheetTop);
    ui.AnswerMessageBox(vbOK);
    w->cmdButton[2]->click();
    // The rectangle (its top-left corner at the drawing's top-left) and the open path.
    const float ox =
        std::nearbyint(DrawingSheets(1).PageCenterX -
                       (CadImport.SheetCenterX - w->GetOffsetX() / CadImport.PreviewZoom));
    const float oy =
        std::nearbyint(DrawingSheets(1).PageCenterY -
                       (CadImport.SheetCenterY - w->GetOffsetY() / CadImport.PreviewZoom));
    std::vector<const LineItem*> polylines;
    for (int32_t i = 1; i <= LineItems.UBound(); ++i)
        if (LineItems(i).Type == kShapePolyline) polylines.push_back(&LineItems(i));
    ASSERT_EQ(polylines.size(), 2u);
    EXPECT_EQ(polylines[0]->Closed, 1);
    EXPECT_EQ(polylines[0]->ObjectColor, kCadLayerZeroColor);  // the colour of its CAD layer
    EXPECT_FLOAT_EQ(polylines[0]->X1, ox + 0);
    EXPECT_FLOAT_EQ(polylines[0]->Y1, oy + 0);
    EXPECT_EQ(polylines[1]->Closed, 0);
    EXPECT_FLOAT_EQ(polylines[1]->X1, ox + 90);
    EXPECT_FLOAT_EQ(polylines[1]->Y1, oy + 60);
    EXPECT_FLOAT_EQ(polylines[1]->X2, ox + 140);
    EXPECT_FLOAT_EQ(polylines[1]->Y2, oy + 20);
    w->close();
}

TEST_F(CadImportWindow, CancelledChoicesChangeNothing) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    DesignModified = 0;
    const int32_t before = LiveItems();
    ScriptedUi ui;
    ui.AnswerOpenDialog("");
    cad->Item("mnuFileDXFImportLegacy")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(cad->LegacyDxfWindow(), nullptr);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].dialog.title, "Import DXF File");
    // Opened on a file and closed without importing, the dialog changes nothing either.
    ui.AnswerOpenDialog(WriteTheatre(folder));
    cad->Item("mnuFileDXFImportLegacy")->trigger();
    QApplication::processEvents();
    ASSERT_NE(cad->LegacyDxfWindow(), nullptr);
    static_cast<DXFImport*>(cad->LegacyDxfWindow())->CancelDXFImport->click();
    QApplication::processEvents();
    EXPECT_EQ(cad->LegacyDxfWindow(), nullptr);
    frmCADimport* w = OpenWindow(cad);
    ASSERT_TRUE(w);
    ui.AnswerOpenDialog("");
    w->cmdButton[0]->click();
    EXPECT_EQ(w->fileNameLabel->text().toStdString(), "not loaded");
    EXPECT_EQ(ui.Prompts().back().dialog.filter, "CAD Drawings (*.dxf;*.svg)|*.dxf;*.svg");
    // Convert to Darvello without a drawing says so and adds nothing.
    ui.AnswerMessageBox(vbOK);
    w->cmdButton[2]->click();
    EXPECT_EQ(ui.Prompts().back().text,
              "No graphic items found, no import to Darvello Drawing was done.");
    EXPECT_EQ(LiveItems(), before);
    EXPECT_EQ(DesignModified, 0);
    w->close();
}

TEST_F(CadImportWindow, LegacyDialogScansImportsTheChosenLayersAndSumsUp) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    CurrentLayer = 7;
    const std::string path = WriteTheatre(folder);
    ScriptedUi ui;
    auto* d = OpenLegacyDialog(cad, ui, path);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->isVisible());
    ASSERT_EQ(d->LayerList->count(), 5);
    EXPECT_EQ(d->LayerList->item(1)->text().toStdString(), "STAGE");
    EXPECT_EQ(d->LineLayer->currentIndex(), 6);
    EXPECT_EQ(d->LinePage->currentIndex(), 0);
    EXPECT_TRUE(d->DrawingUnits[0]->isChecked());  // an inch drawing
    d->DrawingUnits[3]->click();
    EXPECT_FLOAT_EQ(d->DxfScale(), 0.254f);
    EXPECT_EQ(d->TenLabel[1]->text().toStdString(), "dm.");
    d->DrawingUnits[1]->click();
    EXPECT_EQ(d->ScaleText->text().toStdString(), "0.083333");
    d->DrawingUnits[5]->click();
    EXPECT_TRUE(d->ScaleText->isEnabled());
    EXPECT_TRUE(d->TenLabel[1]->text().isEmpty());
    d->DrawingUnits[0]->click();
    d->LayerList->item(1)->setSelected(true);  // STAGE only
    d->LineAttr->setCurrentIndex(3);           // Wall
    const int32_t before = LiveItems();
    d->OKDXFImport->click();
    // The stage outline's 6 sides (its apron curve in 5-degree segments), the line, the arc
    // and the two circles; the ellipse is left out.
    const std::vector<std::string> notes = [&] {
        std::vector<std::string> out;
        for (int i = 0; i < d->StatusNotes->count(); ++i)
            out.push_back(d->StatusNotes->item(i)->text().toStdString());
        return out;
    }();
    const auto has = [&](const std::string& line) {
        return std::find(notes.begin(), notes.end(), line) != notes.end();
    };
    EXPECT_TRUE(has("Reading BLOCKS Section"));
    EXPECT_TRUE(has("BLOCKS not imported"));
    EXPECT_TRUE(has("Lines = 1"));
    EXPECT_TRUE(has("Circles = 2"));
    EXPECT_TRUE(has("Arcs = 1"));
    EXPECT_TRUE(has("Polylines = 1"));
    EXPECT_TRUE(has("Text Items = 0"));
    EXPECT_TRUE(has("Block Inserts = 1 (not imported)"));
    EXPECT_EQ(notes.back(), "DXF Import Complete");
    const int32_t added = LiveItems() - before;
    EXPECT_GT(added, 4 + 6);
    for (int32_t i = LineItems.UBound() - added + 1; i <= LineItems.UBound(); ++i) {
        EXPECT_EQ(LineItems(i).Layer, 7);
        EXPECT_EQ(LineItems(i).Page, 1);
        EXPECT_EQ(LineItems(i).Purpose, 3);
    }
    QApplication::processEvents();
    SaveTestImage(d->grab().toImage(), "cadimport_legacy_dialog");
    d->ViewExtents->click();
    EXPECT_EQ(d->StatusNotes->item(d->StatusNotes->count() - 1)->text().toStdString(),
              "Drawing extents displayed");
    // No outside converter: nothing was written in the Files folder.
    EXPECT_FALSE(std::filesystem::exists(folder / "finished.tmp"));
    EXPECT_FALSE(std::filesystem::exists(folder / "converted.tmp"));
    d->close();
    QApplication::processEvents();
    EXPECT_EQ(cad->LegacyDxfWindow(), nullptr);
}

// The dialog imports the file again at each press, as it is then: a light polyline that gives
// its points without a count, or counts them twice, is refused saying so (where before its
// points were taken without a word), nothing is added, and the status list ends saying that the
// import was refused, where it said "DXF Import Complete" after a refusal too.
TEST_F(CadImportWindow, LegacyDialogSaysWhenAnImportIsRefused) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    const std::string path = (folder / "outline.dxf").string();
    const auto write = [&path](const std::string& counts) {
        std::ofstream(path, std::ios::binary)
            << "  0\nSECTION\n  2\nENTITIES\n  0\nLWPOLYLINE\n  8\n0\n"
            << counts << " 70\n0\n 10\n0\n 20\n0\n 10\n48\n 20\n24\n  0\nENDSEC\n  0\nEOF\n";
    };
    write(" 90\n2\n");
    ScriptedUi ui;
    auto* d = OpenLegacyDialog(cad, ui, path);
    ASSERT_TRUE(d);
    const auto lastNotes = [d] {
        const int n = d->StatusNotes->count();
        return std::pair(d->StatusNotes->item(n - 2)->text().toStdString(),
                         d->StatusNotes->item(n - 1)->text().toStdString());
    };
    const struct Case {
        const char* what;
        std::string counts;
        const char* says;  // the message of a refusal; empty: imported
    } cases[] = {
        {"counted", " 90\n2\n", ""},
        {"without a count", "", "the first point of a polyline that does not count its points"},
        {"counted twice", " 90\n2\n 90\n2\n", "a second count of the polyline's points"},
        {"counted again", " 90\n2\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(c.counts);
        const int32_t before = LiveItems();
        const size_t prompts = ui.Prompts().size();
        if (*c.says != '\0') ui.AnswerMessageBox(vbOK);
        QTest::mouseClick(d->OKDXFImport, Qt::LeftButton);
        if (*c.says == '\0') {
            EXPECT_EQ(ui.Prompts().size(), prompts) << ui.PromptLog();
            EXPECT_EQ(LiveItems(), before + 1);
            EXPECT_EQ(lastNotes().second, "DXF Import Complete");
            continue;
        }
        ASSERT_EQ(ui.Prompts().size(), prompts + 1) << ui.PromptLog();
        EXPECT_NE(ui.Prompts().back().text.find(c.says), std::string::npos)
            << ui.Prompts().back().text;
        EXPECT_EQ(LiveItems(), before);
        EXPECT_EQ(lastNotes(),
                  std::pair(std::string("Nothing imported."), std::string("DXF Import Refused")));
    }
    d->close();
    QApplication::processEvents();
}

// A release 12 file whose header leaves its extents unset, as ezdxf writes one ($EXTMIN 1e+20,
// $EXTMAX -1e+20), is placed by the extents of its drawing, measured from its entities: View
// Extents shows the drawing's 400 by 210 inches, and the import brings it in, where before it
// was refused, saying that a line lay at -8.3e18 feet, and nothing came in.
TEST_F(CadImportWindow, LegacyDialogPlacesADrawingWhoseExtentsAreUnsetByItsOwn) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    const std::string path = (folder / "unset.dxf").string();
    std::ofstream(path, std::ios::binary)
        << "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  9\n$INSBASE\n 10\n0.0\n"
           " 20\n0.0\n 30\n0.0\n  9\n$EXTMIN\n 10\n1e+20\n 20\n1e+20\n 30\n1e+20\n  9\n$EXTMAX\n"
           " 10\n-1e+20\n 20\n-1e+20\n 30\n-1e+20\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n"
           "  0\nLINE\n  8\nWALLS\n 10\n100.0\n 20\n50.0\n 30\n0.0\n 11\n500.0\n 21\n50.0\n"
           " 31\n0.0\n  0\nLINE\n  8\nWALLS\n 10\n100.0\n 20\n50.0\n 30\n0.0\n 11\n100.0\n"
           " 21\n260.0\n 31\n0.0\n  0\nCIRCLE\n  8\nWALLS\n 10\n300.0\n 20\n200.0\n 30\n0.0\n"
           " 40\n25.0\n  0\nTEXT\n  8\nNOTES\n 10\n120.0\n 20\n240.0\n 30\n0.0\n 40\n8.0\n"
           "  1\nStage\n  0\nENDSEC\n  0\nEOF\n";
    ScriptedUi ui;
    auto* d = OpenLegacyDialog(cad, ui, path);
    ASSERT_TRUE(d);
    const auto notes = [d] {
        std::vector<std::string> out;
        for (int i = 0; i < d->StatusNotes->count(); ++i)
            out.push_back(d->StatusNotes->item(i)->text().toStdString());
        return out;
    };
    const auto extent = [&notes](const std::string& label) {
        for (const std::string& line : notes())
            if (line.rfind(label, 0) == 0) return std::stod(line.substr(label.size()));
        ADD_FAILURE() << "no line " << label;
        return 0.0;
    };
    cad->Item("mnuViewZoomLevel", 3)->trigger();  // 50%: the whole printable area in view
    QTest::mouseClick(d->ViewExtents, Qt::LeftButton);
    EXPECT_EQ(notes().back(), "Drawing extents displayed");
    EXPECT_NEAR(extent("Max X Drawing extent: ") - extent("Min X Drawing extent: "), 400, 1e-3);
    EXPECT_NEAR(extent("Min Y Drawing extent: ") - extent("Max Y Drawing extent: "), 210, 1e-3);
    const int32_t before = LiveItems();
    QTest::mouseClick(d->OKDXFImport, Qt::LeftButton);
    EXPECT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();  // the file's choice alone
    EXPECT_EQ(notes().back(), "DXF Import Complete");
    ASSERT_EQ(LiveItems(), before + 4);
    // The drawing's lower-left corner, the walls' meeting point, where View Extents put it.
    const LineItem& wall = LineItems(LineItems.UBound() - 2);
    EXPECT_NEAR(wall.X1, extent("Min X Drawing extent: "), 1e-3);
    EXPECT_NEAR(wall.Y1, extent("Min Y Drawing extent: "), 1e-3);
    QApplication::processEvents();
    SaveTestImage(cad->PlotPicture->surface().Image(), "legacy_dxf_unset_extents_plan");
    d->close();
    QApplication::processEvents();
}

// A shift typed beyond the drawing's reach (a 43-digit number) is refused by name when the
// import runs, and nothing is added; a shift within it imports.
TEST_F(CadImportWindow, LegacyDialogRefusesAShiftBeyondTheDrawing) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    const std::string path = WriteTheatre(folder);
    ScriptedUi ui;
    auto* d = OpenLegacyDialog(cad, ui, path);
    ASSERT_TRUE(d);
    d->LayerList->item(1)->setSelected(true);
    const int32_t before = LiveItems();
    const std::string huge = "1234567890123456789012345678901234567890123";
    for (QLineEdit* box : {d->ShiftXText, d->ShiftYText}) {
        d->ShiftXText->setText("0");
        d->ShiftYText->setText("0");
        box->setText(QString::fromStdString(huge));
        ui.AnswerMessageBox(vbOK);
        d->OKDXFImport->click();
        const std::string name = box == d->ShiftXText ? "Shift X" : "Shift Y";
        EXPECT_EQ(ui.Prompts().back().text.rfind(name + " (1.02880657510288E+41 feet) is beyond "
                                                        "the drawing",
                                                 0),
                  0u)
            << ui.Prompts().back().text;
        EXPECT_TRUE(ui.Prompts().back().text.ends_with("Nothing was imported."));
        EXPECT_EQ(d->StatusNotes->item(d->StatusNotes->count() - 1)->text().toStdString(),
                  "DXF Import Refused");
        EXPECT_EQ(LiveItems(), before);
        EXPECT_EQ(DesignModified, 0);
    }
    d->ShiftXText->setText("-120");
    d->ShiftYText->setText("0");
    d->OKDXFImport->click();
    EXPECT_GT(LiveItems(), before);
    d->close();
    QApplication::processEvents();
}

}  // namespace
