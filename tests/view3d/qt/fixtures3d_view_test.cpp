// Instruments in the drawing window's 3D pane, as the user reaches them: the theatre's units
// aimed with coloured beams in the three rendering styles of View > Rendering and the tool bar,
// Rerender, a click on a unit opening its window, and a cue of the cue editor shown in 3D.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cad/windows/cad_window_fixture.h"
#include "cues/playback.h"
#include "largedesign.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"
#include "testing/modal_dialogs.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
#include "ui/attributes/InstrumentAttr.h"
#include "ui/cad/frmCAD.h"
#include "ui/cues/frmCueEditor.h"
#include "ui/qt/scene3d_view.h"
#include "ui/shell/frmMain.h"
#include "view3d/fixtures3d.h"
#include "view3d/scenebuild.h"
#include "view3d/view3dstate.h"
#include "view3d_display.h"
#include "view3d_printing.h"

namespace {

// Pixels of a strong colour (beams lit in their gels), neither grey nor near it.
int ColouredPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int hi = std::max({qRed(p), qGreen(p), qBlue(p)});
            const int lo = std::min({qRed(p), qGreen(p), qBlue(p)});
            n += hi - lo > 60;
        }
    return n;
}

int PixelsApart(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// How far the focus point lies off the axis the unit's "Tilt" joint points its beams along,
// feet (-1 when it lies behind the joint).
float FocusOffBeam(scene3d::Node& fixture, const Instrument& u) {
    scene3d::Node* pan = fixture.Child("Pan");
    scene3d::Node* tilt = pan ? pan->Child("Tilt") : nullptr;
    if (!tilt) return 1e9f;
    const scene3d::Matrix m =
        scene3d::NodeMatrix(fixture) * scene3d::NodeMatrix(*pan) * scene3d::NodeMatrix(*tilt);
    const scene3d::Vec3 tip = m.Apply({0, 0, 0}), ahead = m.Apply({0, 0, -1});
    const double ux = ahead.x - tip.x, uy = ahead.y - tip.y, uz = ahead.z - tip.z;
    const double dx = u.FocusX / 12 - tip.x, dy = u.FocusZ - tip.y, dz = u.FocusY / 12 - tip.z;
    const double t = dx * ux + dy * uy + dz * uz;
    if (t < 0) return -1;
    const double ox = dx - t * ux, oy = dy - t * uy, oz = dz - t * uz;
    return static_cast<float>(std::sqrt(ox * ox + oy * oy + oz * oz));
}

// The camera looks at the fixtures from the front and above, so that they and their beams
// fill the pane; a larger distance steps back to take in beams that reach far.
void FrameFixtures(float distance = 1) {
    scene3d::Scene& scene = View3D().scene;
    scene3d::Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const auto& n : scene.Nodes()) {
        if (n->NodeName.rfind("FX", 0) != 0) continue;
        const scene3d::Transform& t = n->transform;
        lo = {std::min(lo.x, t.X), std::min(lo.y, t.Y), std::min(lo.z, t.Z)};
        hi = {std::max(hi.x, t.X), std::max(hi.y, t.Y), std::max(hi.z, t.Z)};
    }
    Reset3DCamera();
    const float r = std::max(10.0f, std::hypot(hi.x - lo.x, hi.z - lo.z) / 2);
    const scene3d::Vec3 c{(lo.x + hi.x) / 2, lo.y / 3, (lo.z + hi.z) / 2 + r / 3};
    const scene3d::Vec3 focus = scene3d::CameraTarget(scene);
    scene.camera.pan = {c.x - focus.x, c.y - focus.y, c.z - focus.z};
    const float d = r * distance;
    scene.camera.position = {c.x + d * 1.4f, c.y + d * 1.1f, c.z + d * 2.6f};
}

class Fixtures3DWindowTest : public cadwindowtest::CadWindowTest {
  protected:
    void SetUp() override {
        if (!view3dtest::VirtualDisplay::Error().isEmpty())
            GTEST_FAIL() << view3dtest::VirtualDisplay::Error().toStdString();
        CadWindowTest::SetUp();
    }
    void TearDown() override {
        if (editor) editor->parentWidget()->close();
        QApplication::processEvents();
        CadWindowTest::TearDown();
    }
    // The generated theatre, saved and opened through File > Open.
    frmCAD* OpenTheatre() {
        largedesign::GenerateLargeDesign();
        const std::string path = (folder / "theatre.ovd").string();
        EXPECT_EQ(OpenPlotFile(path, 1, 2), 0);
        cadwindowtest::StartUpState();
        FileDirectory = folder.string();
        frmCAD* cad = OpenDesign(path);
        BackGrndColor3D = 0x282420;
        return cad;
    }
    // The theatre with every unit on, its 3D view shown alone (the pane fills the window); null
    // when the window or its pane is missing.
    frmCAD* OpenTheatreLitIn3D() {
        frmCAD* cad = OpenTheatre();
        if (!cad) return nullptr;
        cad->Item("mnuViewAllOn")->trigger();           // View > All Instruments On
        cad->Item("mnuViewDisplayView", 3)->trigger();  // View > 3D View
        cad->Item("mnuViewDisplayView", 0)->trigger();  // the plan off
        return cad->Linx3DView ? cad : nullptr;
    }
    static QImage Pane(frmCAD* cad) {
        QApplication::processEvents();
        return cad->Linx3DView->grabFramebuffer();
    }
    scene3d::Node& UnitNode(int32_t i) {
        scene3d::Node* node =
            View3D().scene.FindNode("FX" + std::to_string(Instruments(i).Index3D));
        if (!node) throw std::runtime_error("no node of unit " + std::to_string(i));
        return *node;
    }
    frmCueEditor* editor = nullptr;
};

TEST_F(Fixtures3DWindowTest, TheTheatresUnitsAreAimedWithColouredBeamsInEveryRenderingStyle) {
    frmCAD* cad = OpenTheatreLitIn3D();
    ASSERT_NE(cad, nullptr);
    int lit = 0, units = 0;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& u = Instruments(i);
        if (u.Flag != 0 || u.Page != CurrentDrawing || !Layers(u.Layer).Display) continue;
        ++units;
        for (scene3d::Node* part : FixtureChildList(UnitNode(i)))
            if (part->NodeName.rfind("Beam", 0) == 0 && part->material.Opacity > 0.3f) {
                ++lit;
                break;
            }
    }
    ASSERT_GT(units, 100);
    EXPECT_EQ(lit, units) << "every unit's beam is lit";
    // Every conventional unit points at its focus point, wherever it hangs.
    int offAim = 0;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& u = Instruments(i);
        if (u.Flag != 0 || u.Page != CurrentDrawing || !Layers(u.Layer).Display || u.Automated != 0)
            continue;
        const float off = FocusOffBeam(UnitNode(i), u);
        if (off < 0 || off > 0.05f) ++offAim;
    }
    EXPECT_EQ(offAim, 0);
    FrameFixtures(1.8f);
    EXPECT_EQ(cad->Linx3DView->RenderStyle(), kPhotoQuality);
    EXPECT_TRUE(cad->Item("mnuViewRenderingStyle", 2)->isChecked());
    const QImage photo = Pane(cad);
    SaveTestImage(photo, "view3d_theatre_units_beams");
    EXPECT_GT(ColouredPixels(photo), photo.width() * photo.height() / 20);

    // View > Rendering > Wire Frame, then the tool bar's fast preview.
    const int uploads = cad->Linx3DView->Uploads();
    cad->Item("mnuViewRenderingStyle", 0)->trigger();
    EXPECT_EQ(cad->Linx3DView->RenderStyle(), kWireFrame);
    EXPECT_TRUE(cad->Item("mnuViewRenderingStyle", 0)->isChecked());
    EXPECT_FALSE(cad->Item("mnuViewRenderingStyle", 2)->isChecked());
    EXPECT_TRUE(frame->tbToolBar->Button(QStringLiteral("RenderWireFrame"))->isChecked());
    const QImage wire = Pane(cad);
    SaveTestImage(wire, "view3d_theatre_wire_frame");
    frame->tbToolBar_ButtonClick(QStringLiteral("RenderFast"));
    EXPECT_EQ(cad->Linx3DView->RenderStyle(), kFastPreview);
    EXPECT_TRUE(cad->Item("mnuViewRenderingStyle", 1)->isChecked());
    EXPECT_TRUE(frame->tbToolBar->Button(QStringLiteral("RenderFast"))->isChecked());
    EXPECT_FALSE(frame->tbToolBar->Button(QStringLiteral("RenderWireFrame"))->isChecked());
    const QImage fast = Pane(cad);
    SaveTestImage(fast, "view3d_theatre_fast_preview");
    EXPECT_GT(PixelsApart(photo, wire), photo.width() * photo.height() / 10);
    EXPECT_GT(PixelsApart(photo, fast), photo.width() * photo.height() / 20);
    EXPECT_GT(PixelsApart(wire, fast), photo.width() * photo.height() / 100);
    // A style changes the picture only: nothing was built or uploaded again.
    EXPECT_EQ(cad->Linx3DView->Uploads(), uploads);

    // Rerender builds the scene again, without a message.
    const uint64_t before = UnitNode(1).id;
    const size_t count = View3D().scene.Count();
    {
        ScriptedUi ui;
        frame->tbToolBar_ButtonClick(QStringLiteral("ReRender"));
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }
    EXPECT_NE(UnitNode(1).id, before);
    EXPECT_EQ(View3D().scene.Count(), count);
    frame->tbToolBar_ButtonClick(QStringLiteral("RenderSlow"));
    EXPECT_EQ(cad->Linx3DView->RenderStyle(), kPhotoQuality);
}

// A small rig: five units in five colours on a pipe, a moving head on a truss, a unit on a boom
// and one on a ladder, each focused on the stage.
void BuildRig() {
    Layers(1).Display = -1;
    Layers(1).Color = 0x808080;
    FixtureTypes.ReDim(2);
    FixtureTypes(1).Type = "Fresnel";
    FixtureTypes(1).AngleFMax = 30;
    FixtureTypes(2).Type = "Moving Head";
    FixtureTypes(2).Moveable = 2;
    FixtureTypes(2).PAN = 540;
    FixtureTypes(2).TILT = 270;
    FixtureTypes(2).AngleFMax = 16;
    const struct {
        const char* alias;
        int16_t r, g, b;
    } gels[] = {{"R27", 230, 20, 20},
                {"R80", 30, 60, 230},
                {"G250", 40, 200, 60},
                {"L105", 250, 140, 20},
                {"R44", 220, 60, 200}};
    Gels.ReDim(5);
    for (int k = 0; k < 5; ++k) {
        Gels(k + 1) = {};
        Gels(k + 1).Alias = gels[k].alias;
        Gels(k + 1).Red = gels[k].r;
        Gels(k + 1).Green = gels[k].g;
        Gels(k + 1).Blue = gels[k].b;
    }
    const auto position = [](int16_t type, const char* name, float x, float y, float trim) {
        const int32_t i = LightingPositions.IsCreated() ? LightingPositions.UBound() + 1 : 1;
        LightingPositions.ReDimPreserve(i);
        LightingPosition& p = LightingPositions(i);
        p = {};
        p.Page = 1;
        p.Layer = 1;
        p.Type = type;
        p.Name = name;
        p.X = p.SymbolX = x;
        p.Y = p.SymbolY = y;
        p.Length = type == 1 ? 30 : 20;
        p.TrimL = trim;
        p.Height = 12;
        p.Sections = 2;
        p.Spaceing = 12;
        p.Thickness = 2;
        p.ObjectColor = 0x808080;
        return static_cast<int16_t>(i);
    };
    const auto unit = [](int32_t type, int16_t holder, float x, float y, const char* gel, float fx,
                         float fy) {
        const int32_t i = Instruments.IsCreated() ? Instruments.UBound() + 1 : 1;
        Instruments.ReDimPreserve(i);
        Instrument& u = Instruments(i);
        u = {};
        u.Page = 1;
        u.Layer = 1;
        u.Number = std::to_string(i);
        u.Type = VariantValue(type);
        u.Automated = FixtureTypes(type).Moveable;
        u.Index3D = i;
        u.HolderNumber = holder;
        u.X = x;
        u.Y = y;
        u.FocusX = fx;
        u.FocusY = fy;
        u.FocusZ = 5;
        u.GelNumber(1) = gel;
        u.BeamOn = -1;
        u.Intensity = 255;
    };
    const int16_t pipe = position(1, "1st Electric", 480, 360, 20);
    const char* colours[] = {"R27", "R80", "G250", "L105", "R44"};
    for (int k = 0; k < 5; ++k)
        unit(1, pipe, 360.0f + 60.0f * static_cast<float>(k), 360, colours[k],
             300.0f + 90.0f * static_cast<float>(k), 660);
    unit(2, position(2, "Truss", 480, 600, 22), 480, 600, "", 300, 780);
    unit(1, position(4, "SL Boom", 240, 720, 0), 240, 660, "G250", 480, 720);
    unit(1, position(3, "SR Ladder", 720, 720, 14), 720, 684, "R80", 480, 740);
}

TEST_F(Fixtures3DWindowTest, ARigAimedAndAClickOnAUnitOpensItsWindow) {
    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);
    BuildRig();
    BackGrndColor3D = 0x282420;
    cad->Item("mnuViewDisplayView", 3)->trigger();  // View > 3D View
    cad->Item("mnuViewDisplayView", 0)->trigger();  // the plan off
    ASSERT_NE(cad->Linx3DView, nullptr);
    FrameFixtures();
    const QImage rig = Pane(cad);
    SaveTestImage(rig, "view3d_rig_aimed_beams");
    EXPECT_GT(ColouredPixels(rig), rig.width() * rig.height() / 30);
    cad->Item("mnuViewRenderingStyle", 0)->trigger();  // Wire Frame
    SaveTestImage(Pane(cad), "view3d_rig_wire_frame");
    cad->Item("mnuViewRenderingStyle", 2)->trigger();

    scene3d::Scene& scene = View3D().scene;
    const scene3d::Transform& t = UnitNode(1).transform;
    scene.camera.pan = {};
    Reset3DCamera();
    const scene3d::Vec3 target = scene3d::CameraTarget(scene);
    scene.camera.pan = {t.X - target.x, t.Y - 4 - target.y, t.Z - target.z};
    scene.camera.position = {t.X + 6, t.Y + 1, t.Z + 14};
    const QImage pane = Pane(cad);
    SaveTestImage(pane, "view3d_unit_before_pick");
    // Where the pane shows the unit's body.
    QPoint on(-1, -1);
    Scene3DView* view = cad->Linx3DView;
    for (int y = 0; y < view->height() && on.x() < 0; y += 3)
        for (int x = 0; x < view->width() && on.x() < 0; x += 3)
            if (view->NodeAt(QPoint(x, y)) == "FX1") on = QPoint(x, y);
    ASSERT_GE(on.x(), 0) << "the unit is in the picture";
    QImage window;
    QString title;
    WhenModalShows<InstrumentAttr>(QStringLiteral("InstrumentAttr"), [&](InstrumentAttr& w) {
        window = w.grab().toImage();
        title = w.windowTitle();
        w.CancelInstrumentAttr->click();
    });
    const Instrument kept = Instruments(1);
    QMouseEvent press(QEvent::MouseButtonPress, on, view->mapToGlobal(on), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, on, view->mapToGlobal(on), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &release);
    QApplication::processEvents();
    ASSERT_FALSE(window.isNull()) << "the unit's window opened";
    SaveTestImage(window, "view3d_picked_unit_window");
    EXPECT_EQ(CurrentInstrument, 1);
    EXPECT_EQ(Instruments(1), kept);  // Cancel changes nothing
}

TEST_F(Fixtures3DWindowTest, ACueOfTheCueEditorIsShownInThe3DView) {
    frmCAD* cad = OpenTheatre();
    ASSERT_NE(cad, nullptr);
    cad->Item("mnuViewDisplayView", 3)->trigger();  // View > 3D View
    cad->Item("mnuViewDisplayView", 0)->trigger();  // the plan off
    ASSERT_NE(cad->Linx3DView, nullptr);
    FrameFixtures();
    const QImage dark = Pane(cad);
    SaveTestImage(dark, "cue_in_3d_view_before");
    {
        ScriptedUi ui;
        frame->mnuToolsCueEditor->trigger();  // Tasks > Cue Editor
        QApplication::processEvents();
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }
    editor = dynamic_cast<frmCueEditor*>(frame->FindChildWindow(QStringLiteral("frmCueEditor")));
    ASSERT_NE(editor, nullptr);
    if (CueList.UBound() < 1) editor->cmdButton[2]->click();  // Record
    for (int c = 1; c <= 24; ++c) CueList(1).Levels(c) = 255;
    QListWidgetItem* item = editor->PresetSelect->item(0);
    ASSERT_NE(item, nullptr);
    Q_EMIT editor->PresetSelect->itemDoubleClicked(item);  // the cue is shown
    QApplication::processEvents();
    // The units of channels 1 to 24 are lit in 3D, the rest dark.
    int lit = 0, wrong = 0;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& u = Instruments(i);
        if (u.Flag != 0 || u.Page != CurrentDrawing || !Layers(u.Layer).Display) continue;
        const FixtureType& type = FixtureTypes(u.Type.ToLong());
        if (type.Moveable != 0) continue;
        float opacity = 0;
        for (scene3d::Node* part : FixtureChildList(UnitNode(i)))
            if (part->NodeName.rfind("Beam", 0) == 0)
                opacity = std::max(opacity, part->material.Opacity);
        const int channel = std::atoi(u.ChannelNumber(1).c_str());
        const bool inCue = channel >= 1 && channel <= 24;
        lit += inCue && opacity > 0.3f;
        wrong += !inCue && opacity > 0 && u.BeamOn == 0;
    }
    EXPECT_GE(lit, 20);
    EXPECT_EQ(wrong, 0);
    const QImage shown = Pane(cad);
    SaveTestImage(shown, "cue_in_3d_view");
    EXPECT_GT(PixelsApart(dark, shown), 2000) << "the cue's beams are in the pane";
    editor->cmdButton[12]->click();  // Black Out: the plot and the 3D view go dark
    QApplication::processEvents();
    EXPECT_TRUE(cad->Item("mnuViewBO")->isChecked());
    int stillLit = 0;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i)
        stillLit += Instruments(i).Flag == 0 && Instruments(i).Page == CurrentDrawing &&
                    Instruments(i).BeamOn == -1;
    EXPECT_EQ(stillLit, 0);
    const QImage out = Pane(cad);
    SaveTestImage(out, "cue_in_3d_view_black_out");
    EXPECT_LT(ColouredPixels(out), ColouredPixels(shown) / 2);
}

// Pixels that are pure white.
int WhitePixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
    return n;
}

// The picture at half its width and height, each pixel the mean of the four it stands for.
QImage Halved(const QImage& picture) {
    QImage out(picture.width() / 2, picture.height() / 2, QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                const QRgb p = picture.pixel(2 * x + d.x(), 2 * y + d.y());
                r += qRed(p), g += qGreen(p), b += qBlue(p);
            }
            out.setPixel(x, y, qRgb(r / 4, g / 4, b / 4));
        }
    return out;
}

// Pixels of two pictures of one size whose colours lie more than 48 apart in a channel.
int PixelsUnlike(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            n += std::abs(qRed(p) - qRed(q)) > 48 || std::abs(qGreen(p) - qGreen(q)) > 48 ||
                 std::abs(qBlue(p) - qBlue(q)) > 48;
        }
    return n;
}

// File > Print > View with the 3D view shown alone on the theatre's lit units: the picture kept
// beside the design (named after the design's path cut at its first dot) and the printed page
// show the set and the beams as the pane does, at twice its size, nothing burnt out to white.
TEST_F(Fixtures3DWindowTest, PrintingThe3DViewShowsTheBeamsAsThePaneDoes) {
    frmCAD* cad = OpenTheatreLitIn3D();
    ASSERT_NE(cad, nullptr);
    FrameFixtures(1.8f);
    const QImage shown = Pane(cad);
    SaveTestImage(shown, "view3d_print_beams_pane");
    ASSERT_GE(shown.width(), 400) << "a pane of a real size";
    ASSERT_GE(shown.height(), 250);
    const int area = shown.width() * shown.height();
    ASSERT_GT(ColouredPixels(shown), area / 20) << "the beams are lit";
    ASSERT_LT(WhitePixels(shown), area / 1000);

    const QString pdf = QString::fromStdString((folder / "view3d beams.pdf").string());
    const std::string design = CurrentFileName;
    const std::string bitmap = design.substr(0, design.find('.')) + ".bmp";
    EXPECT_EQ(view3dtest::PrintViewToPdf(*cad, pdf, bitmap), 1);
    const QImage kept(QString::fromStdString(bitmap));
    ASSERT_FALSE(kept.isNull()) << bitmap;
    SaveTestImage(kept, "view3d_print_beams_picture");
    ASSERT_EQ(kept.size(), shown.size() * 2);
    EXPECT_LT(WhitePixels(kept), 4 * area / 1000) << "beams burnt out to white";
    const QImage half = Halved(kept);
    SaveTestImage(half, "view3d_print_beams_picture_halved");
    EXPECT_LT(PixelsUnlike(half, shown), area / 50) << "the picture is not what the pane shows";
    EXPECT_NEAR(ColouredPixels(half), ColouredPixels(shown), area / 100.0);

    // The page: the picture half an inch in from the margin, at the pane's size on the screen.
    ASSERT_TRUE(QFileInfo::exists(pdf));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const int dpi = cad->Linx3D->logicalDpiX();
    ASSERT_GT(dpi, 0);
    const QString prefix = QString::fromStdString((folder / "view3d beams").string());
    ASSERT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                                {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                 QStringLiteral("-singlefile"), pdf, prefix}),
              0);
    const QImage page(prefix + ".png");
    ASSERT_FALSE(page.isNull());
    const int offset = dpi * 3 / 4;
    ASSERT_GE(page.width(), offset + shown.width());
    ASSERT_GE(page.height(), offset + shown.height());
    const QImage printed = page.copy(offset, offset, shown.width(), shown.height())
                               .convertToFormat(QImage::Format_RGB32);
    SaveTestImage(printed, "view3d_print_beams_page");
    EXPECT_LT(WhitePixels(printed), 4 * area / 1000) << "beams burnt out to white on the page";
    EXPECT_LT(PixelsUnlike(printed, shown), area / 50) << "the page is not what the pane shows";
}

}  // namespace
