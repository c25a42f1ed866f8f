// The 3D view drawn with OpenGL on a virtual display: a picture of every body kind, the
// generated theatre from the six standard views, mouse navigation that redraws without
// uploading the scene again, and the drawing window's 3D pane and camera settings window as the
// user reaches them.
#include "ui/qt/scene3d_view.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "cad/placing/attributewindows.h"
#include "cad/windows/cad_window_fixture.h"
#include "largedesign.h"
#include "model/library_equipment.h"
#include "model/plot_lines.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "platform/scene3d/modelfile.h"
#include "render/redraw/nodes3dhook.h"
#include "testing/fader_input.h"
#include "testing/test_images.h"
#include "ui/view3d/frmCameraSettings.h"
#include "view3d/camerasettings.h"
#include "view3d/model_fixture.h"
#include "view3d/scenebuild.h"
#include "view3d/view3d_testing.h"
#include "view3d/view3dstate.h"
#include "view3d_display.h"

namespace {

const auto* const kDisplay = ::testing::AddGlobalTestEnvironment(new view3dtest::VirtualDisplay);

constexpr uint32_t kBack = 0x302820;   // red 0x20, green 0x28, blue 0x30
constexpr uint32_t kGreen = 0x00FF00;  // red in the low byte

// An empty scene of the back colour, its camera free and unpanned at `eye`.
void EmptyScene(scene3d::Scene& scene, const scene3d::Vec3& eye) {
    scene.RemoveAll();
    scene.BackColor = kBack;
    scene.camera.AttachedNode.clear();
    scene.camera.pan = {};
    scene.camera.position = eye;
}

// A square face of the node across the x and y axes, `size` from its middle, at depth z.
void AddSquare(scene3d::Node& node, float z, float size) {
    scene3d::Attribute& a = node.Add(scene3d::AttributeKind::Mesh, "Face");
    scene3d::Face f;
    for (const auto& [x, y] : {std::pair{-size, -size}, {size, -size}, {size, size}, {-size, size}})
        f.vertices.push_back({{x, y, z}});
    a.faces.push_back(f);
}

// Pixels of a strong green: the bodies' colour, lit or not.
int GreenPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qGreen(p) > 70 && qGreen(p) > 2 * std::max(qRed(p), qBlue(p)) + 20) ++n;
        }
    return n;
}

// The middle of the green pixels.
QPointF GreenCentre(const QImage& image) {
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qGreen(p) > 70 && qGreen(p) > 2 * std::max(qRed(p), qBlue(p)) + 20) {
                sx += x;
                sy += y;
                ++n;
            }
        }
    return n ? QPointF(sx / n, sy / n) : QPointF(-1, -1);
}

// Pixels darker than the (light) background by more than its shading: the drawn bodies.
int DrawnPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += qGray(image.pixel(x, y)) < 100;
    return n;
}

class Scene3DViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!view3dtest::VirtualDisplay::Error().isEmpty())
            GTEST_FAIL() << view3dtest::VirtualDisplay::Error().toStdString();
        Fresh();
    }
    void TearDown() override { ResetProgramState(); }

    static void Fresh() {
        view3dtest::UseTestDrawing();
        BackGrndColor3D = kBack;
        GridColor = 0x707070;
        VIEWCOLORBY = 1;
        DisplayPreferences(1).ViewGrid = -1;
        DisplayPreferences(1).ViewOrigin = -1;
    }

    // Draws the scene in a window of its own and reads the frame back.
    QImage Render(int width = 480, int height = 360) {
        if (!view) {
            view = std::make_unique<Scene3DView>();
            view->SetScene(&View3D().scene);
        }
        view->resize(width, height);
        view->show();
        QApplication::processEvents();
        return view->grabFramebuffer();
    }

    // Looks at the built items (not floor or grid) from a direction, so that they fill the view.
    // The rulers of a plan run far past the stage: a view of the theatre frames the rest.
    static void Frame(const scene3d::Vec3& direction, bool leaveOutRulers = false) {
        scene3d::Scene& scene = View3D().scene;
        scene3d::Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
        for (const auto& n : scene.Nodes()) {
            if (n->NodeName == "Floor" || n->NodeName == "Grid" || n->NodeName == "Origin" ||
                (leaveOutRulers && n->NodeName.rfind("Ruler", 0) == 0))
                continue;
            const auto b = scene3d::WorldBounds(*n);
            if (!b) continue;
            lo = {std::min(lo.x, b->min.x), std::min(lo.y, b->min.y), std::min(lo.z, b->min.z)};
            hi = {std::max(hi.x, b->max.x), std::max(hi.y, b->max.y), std::max(hi.z, b->max.z)};
        }
        const scene3d::Vec3 c{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2};
        const float r =
            std::max(0.5f, std::hypot(std::hypot(hi.x - lo.x, hi.y - lo.y), hi.z - lo.z) / 2);
        Reset3DCamera();
        const float d = r / std::sin(scene.camera.fov * 3.14159265f / 360.0f) * 0.8f;
        const float l = std::hypot(std::hypot(direction.x, direction.y), direction.z);
        const scene3d::Vec3 focus = scene3d::CameraTarget(scene);
        scene.camera.pan = {c.x - focus.x, c.y - focus.y, c.z - focus.z};
        scene.camera.position = {c.x + direction.x / l * d, c.y + direction.y / l * d,
                                 c.z + direction.z / l * d};
    }

    template <class T>
    static T& Add(VbArray<T>& table) {
        const int32_t i = table.IsCreated() ? table.UBound() + 1 : 1;
        table.ReDimPreserve(i);
        table(i).Page = 1;
        table(i).Layer = 1;
        return table(i);
    }

    std::unique_ptr<Scene3DView> view;
};

struct BodyCase {
    const char* name;
    std::function<void()> make;
    scene3d::Vec3 from;
};

LineItem& NewLine(int16_t type, int16_t attr = 0) {
    const int32_t i = LineItems.IsCreated() ? LineItems.UBound() + 1 : 1;
    LineItems.ReDimPreserve(i);
    LineItem& l = LineItems(i);
    l.Page = 1;
    l.Layer = 1;
    l.Type = type;
    l.Attr = attr;
    l.Purpose = kLinePurposeProp;
    l.ObjectColor = kGreen;
    l.X1 = 480;
    l.Y1 = 480;
    return l;
}

LightingPosition& NewPosition(int16_t type) {
    const int32_t i = LightingPositions.IsCreated() ? LightingPositions.UBound() + 1 : 1;
    LightingPositions.ReDimPreserve(i);
    LightingPosition& p = LightingPositions(i);
    p.Page = 1;
    p.Layer = 1;
    p.Type = type;
    p.ObjectColor = kGreen;
    p.Thickness = 3;
    p.X = 480;
    p.Y = 480;
    p.TrimL = 12;
    p.Length = 10;
    p.Sections = 3;
    p.Height = 12;
    p.Spaceing = 12;
    return p;
}

TEST_F(Scene3DViewTest, EveryBodyKindIsDrawnInItsColour) {
    const scene3d::Vec3 quarter{1, 0.8f, 1.4f};
    const BodyCase cases[] = {
        {"pipe", [] { NewPosition(1).Length = 20; }, quarter},
        {"box_truss", [] { NewPosition(2); }, quarter},
        {"triangular_truss", [] { NewPosition(2).NumberPipes = 3; }, quarter},
        {"curved_truss",
         [] {
             LightingPosition& p = NewPosition(2);
             p.Radius = 12;
             p.AngleEnd = 30;
         },
         {0, 1, 1}},
        {"standing_truss", [] { NewPosition(2).Roll = 90; }, {1, 0.3f, 1}},
        {"ladder",
         [] {
             LightingPosition& p = NewPosition(3);
             p.Length = 3;
             p.NumberPipes = 5;
         },
         {0.3f, 0.2f, 1}},
        {"boom",
         [] {
             LightingPosition& p = NewPosition(4);
             p.Height = 12;
             p.SymbolX = p.SymbolY = 480;
             p.NumberPipes = 4;
             p.SideArm = 3;
             p.Length = 2;
             p.TrimL = 0;
         },
         {0.3f, 0.3f, 1}},
        {"wall",
         [] {
             LineItem& l = NewLine(kShapeLine);
             l.X2 = 720;
             l.Y2 = 480;
             l.Height = 96;
             l.Height2 = 48;
         },
         quarter},
        {"block_wedge",
         [] {
             LineItem& l = NewLine(kShapeRectangle);
             l.X2 = 600;
             l.Y2 = 600;
             l.Height = 48;
             l.Height2 = 12;
         },
         quarter},
        {"sphere",
         [] {
             LineItem& l = NewLine(kShapeCircle);
             l.Shape = 1;
             l.Radius = 36;
             l.TrimHgt = 48;
         },
         quarter},
        {"cylinder",
         [] {
             LineItem& l = NewLine(kShapeCircle);
             l.Radius = l.Radius2 = 36;
             l.Height = l.Height2 = 72;
         },
         quarter},
        {"cone",
         [] {
             LineItem& l = NewLine(kShapeCircle);
             l.Radius = 36;
             l.Height = l.Height2 = 72;
         },
         quarter},
        {"ellipse",
         [] {
             LineItem& l = NewLine(kShapeEllipse);
             l.Radius = 48;
             l.Aspect = 0.5f;
             l.Height = l.Height2 = 36;
         },
         quarter},
        {"arc_wall",
         [] {
             LineItem& l = NewLine(kShapeArc);
             l.CenterX = l.CenterY = 480;
             l.Radius = 96;
             l.AngleStart = 0;
             l.AngleEnd = 3.1415926f;
             l.Height = 72;
         },
         quarter},
        {"curtain",
         [] {
             LineItem& l = NewLine(kShapeLine, 1);
             l.X2 = 720;
             l.Y2 = 480;
             l.Height = 120;
         },
         quarter},
        {"cyclorama",
         [] {
             LineItem& l = NewLine(kShapeLine, 2);
             l.X2 = 720;
             l.Y2 = 480;
             l.Height = 120;
         },
         quarter},
        {"stair_flight",
         [] {
             LineItem& l = NewLine(kShapeRectangle, 3);
             l.X2 = 528;
             l.Y2 = 590;
         },
         {1, 0.6f, 0.4f}},
        {"extruded_polyline",
         [] {
             LineItem& l = NewLine(kShapePolyline);
             l.lineID = "poly";
             l.Closed = -1;
             l.Cap3D = 3;
             l.Height = l.Height2 = 60;
             const float pts[][2] = {{480, 480}, {600, 480}, {640, 560}, {540, 620}, {470, 560}};
             int k = 0;
             for (const auto& p : pts) {
                 const int32_t i = PolylinePoints.IsCreated() ? PolylinePoints.UBound() + 1 : 1;
                 PolylinePoints.ReDimPreserve(i);
                 PolylinePoints(i) = PolylinePoint{-1, "poly", ++k, 0, 0, p[0], p[1], 0};
             }
         },
         quarter},
        {"distro",
         [] {
             DistroTypes.ReDim(1);
             DistroTypes(1).Type = "Rack";
             Distro& d = Add(Distros);
             d.Type = "Rack";
             d.X = d.Y = 480;
             d.ObjectColor = kGreen;
         },
         quarter},
        {"grip",
         [] {
             GripItem& g = Add(GripItems);
             g.X = g.Y = 480;
             g.ObjectColor = kGreen;
         },
         quarter},
        {"cable",
         [] {
             Cable& c = Add(Cables);
             c.Thickness = 3;
             c.ObjectColor = kGreen;
             const float pts[][3] = {
                 {480, 480, 0}, {600, 480, 120}, {720, 600, 120}, {720, 720, 0}};
             for (int k = 0; k < 4; ++k)
                 c.Nodes(k + 1) = CableNode{-1, 0, pts[k][0], pts[k][1], pts[k][2]};
         },
         quarter},
        {"symbol_extruded",
         [] {
             SymbolDefinition& s = SymbolLibrary(SymbolLibrary.Grow());
             s.Name = "Table";
             s.MaxX = 48;
             s.MaxY = 36;
             s.MaxZ = 30;
             SymbolPrimitive r;
             r.Flag = -1;
             r.Type = kSymbolRectangle;
             r.EndX = 48;
             r.EndY = 36;
             s.Lines(1) = r;
             SymbolPrimitive c = r;
             c.Type = kSymbolCircle;
             c.CenterX = 24;
             c.CenterY = 18;
             c.Radius = 10;
             s.Lines(2) = c;
             SymbolPlacement& p = Add(SymbolPlacements);
             p.TypeName = "Table";
             p.X = p.Y = 480;
             p.ObjectColor = kGreen;
         },
         quarter},
        {"symbol_model",
         [] {
             // A green triangle from a glTF file in the model folder.
             const std::filesystem::path folder =
                 std::filesystem::temp_directory_path() / "darvello-view3d-models";
             std::filesystem::create_directories(folder);
             std::string gltf = view3dtest::kFixtureGltf;
             gltf.replace(gltf.find("[1, 0, 0, 1]"), 12, "[0, 1, 0, 1]");
             std::ofstream(folder / "Green Part.gltf") << gltf;
             ModelDirectory = folder.string();
             scene3d::ClearModelCache();
             SymbolPlacement& p = Add(SymbolPlacements);
             p.TypeName = "Green Part";
             p.X = p.Y = 480;
             p.Trim = 2;
         },
         {0.2f, 1, 0.4f}},
        {"ruler",
         [] {
             Ruler& r = Add(Rulers);
             r.Length = 20;
             r.Style = 1;
             r.X = r.Y = 480;
             r.FontStyle = "DejaVu Sans";
             r.FontSize = 10;
             r.ObjectColor = kGreen;
         },
         {0, 1, 0.6f}},
    };
    for (const BodyCase& k : cases) {
        Fresh();
        if (!SymbolLibrary.IsCreated() || SymbolLibrary.UBound() < 0) {
            SymbolLibrary.ReDim(0);
            SymbolLibrary(0) = MakeDefaultSymbol();
        }
        k.make();
        BuildScene3D();
        Frame(k.from);
        const QImage image = Render();
        SaveTestImage(image, std::string("view3d_body_") + k.name);
        ASSERT_TRUE(view->HasOpenGL());
        EXPECT_GT(GreenPixels(image), 150) << k.name;
        // The body stands in the middle of the view it was framed in.
        const QPointF c = GreenCentre(image);
        EXPECT_NEAR(c.x(), image.width() / 2.0, image.width() / 4.0) << k.name;
        EXPECT_NEAR(c.y(), image.height() / 2.0, image.height() / 4.0) << k.name;
    }
}

TEST_F(Scene3DViewTest, TheGeneratedTheatreFromTheSixStandardViews) {
    largedesign::GenerateLargeDesign();
    CurrentDrawing = 1;
    // The design's items are in their layers' colours (black): a light background shows them.
    BackGrndColor3D = 0xF0EAE4;
    DisplayPreferences(1).ViewGrid = 0;
    BuildScene3D();
    ASSERT_GT(View3D().scene.Count(), 500u);
    const struct {
        const char* name;
        scene3d::Vec3 from;
    } views[] = {{"front", {0, 0.15f, 1}}, {"back", {0, 0.15f, -1}}, {"left", {-1, 0.15f, 0}},
                 {"right", {1, 0.15f, 0}}, {"top", {0, 1, 0.001f}},  {"bottom", {0, -1, 0.001f}}};
    std::vector<QImage> images;
    for (const auto& v : views) {
        // From below the stage floor would hide everything: it is left out for that view.
        DisplayPreferences(1).Show3DFloor = v.from.y < 0 ? 1 : 0;
        if (v.from.y < 0) BuildScene3D();
        Frame(v.from, true);
        images.push_back(Render(800, 600));
        SaveTestImage(images.back(), std::string("view3d_theatre_") + v.name);
        EXPECT_GT(DrawnPixels(images.back()), 800 * 600 / 40) << v.name;
    }
    for (size_t i = 1; i < images.size(); ++i)
        EXPECT_GT(DifferentPixels(images[0], images[i]), 10000) << views[i].name;
}

TEST_F(Scene3DViewTest, TheMouseMovesTheCameraWithoutUploadingTheSceneAgain) {
    LineItem& l = NewLine(kShapeRectangle);
    l.X2 = 600;
    l.Y2 = 600;
    l.Height = l.Height2 = 48;
    BuildScene3D();
    Frame({0, 0.5f, 1});
    const QImage first = Render();
    const int uploads = view->Uploads();
    EXPECT_EQ(uploads, static_cast<int>(View3D().scene.Count()));
    const scene3d::Vec3 before = View3D().scene.camera.position;
    // A drag with the left button turns the camera about the focus point.
    const QPointF a(200, 150), b(260, 150);
    QMouseEvent press(QEvent::MouseButtonPress, a, view->mapToGlobal(a), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.get(), &press);
    QMouseEvent move(QEvent::MouseMove, b, view->mapToGlobal(b), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view.get(), &move);
    const QImage turned = Render();
    EXPECT_NE(View3D().scene.camera.position.x, before.x);
    EXPECT_GT(DifferentPixels(first, turned), 1000);
    // The wheel comes closer: the block grows.
    QWheelEvent wheel(a, view->mapToGlobal(a), QPoint(), QPoint(0, 240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.get(), &wheel);
    const QImage closer = Render();
    EXPECT_GT(GreenPixels(closer), GreenPixels(turned));
    EXPECT_EQ(view->Uploads(), uploads);  // the camera moves redraw only
    // A refresh of one item uploads that item alone.
    InstallView3D();
    LineItems(1).Height = LineItems(1).Height2 = 96;
    Refresh3DLineItem(1);
    Render();
    EXPECT_EQ(view->Uploads(), uploads + 1);
    UninstallView3D();
}

// A frame drawn while a drag moves the camera is shown at twice its width and height with each
// pixel blended from the four nearest (nine, three, three and one sixteenth, the edges taken
// again beyond the frame): against those blends worked out exactly and against Qt's own smooth
// stretch, for pictures of random colours, one of a single colour (which blending must leave as
// it is) and a black and white pair, whose blends are a quarter and three quarters of white.
TEST(DoubledFrameTest, BlendsEachPixelFromTheFourNearest) {
    const auto largestDifference = [](const QImage& a, const QImage& b) {
        int most = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                 std::abs(qBlue(p) - qBlue(q))});
            }
        return most;
    };
    const auto exactly = [](const QImage& frame) {
        const int w = frame.width(), h = frame.height();
        QImage out(w * 2, h * 2, QImage::Format_RGB32);
        for (int oy = 0; oy < h * 2; ++oy)
            for (int ox = 0; ox < w * 2; ++ox) {
                const int x = ox / 2, y = oy / 2;
                const int nx = std::clamp(ox % 2 ? x + 1 : x - 1, 0, w - 1);
                const int ny = std::clamp(oy % 2 ? y + 1 : y - 1, 0, h - 1);
                const auto blend = [&](int (*channel)(QRgb)) {
                    const double v =
                        (9.0 * channel(frame.pixel(x, y)) + 3.0 * channel(frame.pixel(nx, y)) +
                         3.0 * channel(frame.pixel(x, ny)) + channel(frame.pixel(nx, ny))) /
                        16.0;
                    return static_cast<int>(std::lround(v));
                };
                out.setPixel(ox, oy, qRgb(blend(qRed), blend(qGreen), blend(qBlue)));
            }
        return out;
    };
    uint32_t seed = 12345;
    for (const QSize size : {QSize(1, 1), QSize(2, 3), QSize(9, 7), QSize(64, 33)}) {
        SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
        QImage frame(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                seed = seed * 1664525u + 1013904223u;
                frame.setPixel(x, y, 0xff000000u | (seed >> 8));
            }
        const QImage doubled = DoubledFrame(frame);
        ASSERT_EQ(doubled.size(), size * 2);
        EXPECT_LE(largestDifference(doubled, exactly(frame)), 1);
        QImage stretched(size * 2, QImage::Format_RGB32);
        {
            QPainter painter(&stretched);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(QPointF(), QSizeF(size * 2)), frame);
        }
        EXPECT_LE(largestDifference(doubled, stretched), 3);

        QImage plain(size, QImage::Format_RGB32);
        plain.fill(QColor(0x12, 0x9a, 0xfe));
        QImage expected(size * 2, QImage::Format_RGB32);
        expected.fill(QColor(0x12, 0x9a, 0xfe));
        EXPECT_EQ(largestDifference(DoubledFrame(plain), expected), 0);
    }
    QImage pair(2, 1, QImage::Format_RGB32);
    pair.setPixel(0, 0, 0xff000000u);
    pair.setPixel(1, 0, 0xffffffffu);
    const QImage doubled = DoubledFrame(pair);
    ASSERT_EQ(doubled.size(), QSize(4, 2));
    const std::array<int, 4> quarters{0, 64, 191, 255};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_NEAR(qGreen(doubled.pixel(x, y)), quarters[static_cast<size_t>(x)], 1) << x;
    EXPECT_TRUE(DoubledFrame(QImage()).isNull());
}

// While a drag turns or pans the camera the view draws its frames at half the width and height
// without multisampling; the full frame, the one a view drawn afresh shows, follows when the
// drag rests or ends. The wheel's steps are full frames.
TEST_F(Scene3DViewTest, ADragDrawsReducedFramesAndTheFullFrameWhenItRestsOrEnds) {
    LineItem& l = NewLine(kShapeRectangle);
    l.X2 = 600;
    l.Y2 = 600;
    l.Height = l.Height2 = 48;
    BuildScene3D();
    Frame({0, 0.5f, 1});
    Render();
    EXPECT_FALSE(view->LastFrameReduced());
    const auto fresh = [&] {
        Scene3DView other;
        other.SetScene(&View3D().scene);
        other.resize(view->size());
        other.show();
        QApplication::processEvents();
        return other.grabFramebuffer();
    };
    const auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButton button,
                          Qt::MouseButtons held) {
        QMouseEvent event(type, at, view->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &event);
    };
    const auto shown = [&] {
        QApplication::processEvents();
        return view->grabFramebuffer();
    };
    struct DragCase {
        const char* name;
        Qt::MouseButton button;
    };
    for (const DragCase& drag :
         {DragCase{"turn", Qt::LeftButton}, DragCase{"pan", Qt::RightButton}}) {
        QPointF at(200, 150);
        send(QEvent::MouseButtonPress, at, drag.button, drag.button);
        at += QPointF(40, 10);
        QElapsedTimer sinceMove;
        sinceMove.start();
        send(QEvent::MouseMove, at, Qt::NoButton, drag.button);
        const QImage moving = shown();
        EXPECT_TRUE(view->LastFrameReduced()) << drag.name;
        const QImage full = fresh();
        const int green = GreenPixels(full);
        ASSERT_GT(green, 2000) << drag.name;
        EXPECT_GT(DifferentPixels(moving, full), 200) << drag.name << ": drawn reduced";
        EXPECT_NEAR(GreenPixels(moving), green, green / 10) << drag.name << ": the same view";
        SaveTestImage(moving, std::string("view3d_drag_reduced_") + drag.name);

        // The drag rests: the full frame is drawn without a move.
        const int frames = view->FramesDrawn();
        while (view->FramesDrawn() == frames &&
               sinceMove.elapsed() < 20 * Scene3DView::kRefineAfterMs)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_GE(sinceMove.elapsed(), Scene3DView::kRefineAfterMs * 9 / 10) << drag.name;
        EXPECT_FALSE(view->LastFrameReduced()) << drag.name << ": the full frame after a rest";
        EXPECT_EQ(DifferentPixels(shown(), full), 0) << drag.name;

        // The drag goes on, reduced, and ends: the full frame at once.
        at += QPointF(-25, 15);
        send(QEvent::MouseMove, at, Qt::NoButton, drag.button);
        shown();
        EXPECT_TRUE(view->LastFrameReduced()) << drag.name;
        send(QEvent::MouseButtonRelease, at, drag.button, Qt::NoButton);
        const QImage ended = shown();
        EXPECT_FALSE(view->LastFrameReduced()) << drag.name << ": the full frame at the release";
        EXPECT_EQ(DifferentPixels(ended, fresh()), 0) << drag.name;
    }
    const QPointF a(200, 150);
    QWheelEvent wheel(a, view->mapToGlobal(a), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.get(), &wheel);
    const QImage closer = shown();
    EXPECT_FALSE(view->LastFrameReduced());
    EXPECT_EQ(DifferentPixels(closer, fresh()), 0);
}

// The pixels of one colour in each cell of a grid of 24 x 24 pixels.
std::vector<int> CellCounts(const QImage& image, const std::function<bool(QRgb)>& is) {
    constexpr int kCell = 24;
    const int columns = (image.width() + kCell - 1) / kCell;
    std::vector<int> cells(static_cast<size_t>(columns * ((image.height() + kCell - 1) / kCell)));
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if (is(row[x])) ++cells[static_cast<size_t>(y / kCell * columns + x / kCell)];
    }
    return cells;
}

// The cells in which a picture shows a colour (a few pixels of it, counted by CellCounts) where
// another shows none of it in the cell or any cell next to it; `columns` cells to a row.
int CellsMissing(const std::vector<int>& in, const std::vector<int>& other, int columns) {
    const int rows = static_cast<int>(in.size()) / columns;
    int missing = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            if (in[static_cast<size_t>(r * columns + c)] < 4) continue;
            bool near = false;
            for (int i = std::max(0, r - 1); i <= std::min(rows - 1, r + 1); ++i)
                for (int j = std::max(0, c - 1); j <= std::min(columns - 1, c + 1); ++j)
                    near = near || other[static_cast<size_t>(i * columns + j)] > 0;
            missing += !near;
        }
    return missing;
}

// While a drag moves the camera, the frame drawn smaller shows the scene of the full frame that
// follows at the release, in each style and however the nodes are batched: the same bodies and
// lit beams (as outlines in the wire frame and the fast preview, each side of their triangles
// drawn once) in the same places and colours, and no beam of a unit switched off. After many
// nodes are removed and the vertices of those left are packed, the same holds.
TEST_F(Scene3DViewTest, AReducedFrameShowsTheSceneOfTheFullFrameInEveryStyle) {
    scene3d::Scene& scene = View3D().scene;
    constexpr uint32_t kYellow = 0x00FFFF, kMagenta = 0xFF00FF;
    // Units in two rows: each a green box with a beam shining down, lit (yellow) in every
    // other unit and switched off (magenta, letting no light through) in the rest.
    const auto makeUnits = [&] {
        EmptyScene(scene, {0, 4, 16});
        for (int i = 0; i < 12; ++i) {
            scene3d::Node& unit = scene.CreateEntity("U" + std::to_string(i));
            unit.transform.X = static_cast<float>(i % 6) * 2.2f - 5.5f;
            unit.transform.Y = i < 6 ? 3.0f : 0.5f;
            unit.transform.Z = i < 6 ? -2.0f : 1.0f;
            unit.material.Color = kGreen;
            scene3d::Attribute& body = unit.Add(scene3d::AttributeKind::Mesh, "Body");
            const float h = 0.4f;
            const scene3d::Vec3 corner[8] = {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h},
                                             {-h, -h, h},  {h, -h, h},  {h, h, h},  {-h, h, h}};
            for (const auto& q :
                 {std::array{0, 1, 2, 3}, std::array{4, 7, 6, 5}, std::array{0, 4, 5, 1},
                  std::array{3, 2, 6, 7}, std::array{0, 3, 7, 4}, std::array{1, 5, 6, 2}}) {
                scene3d::Face f;
                for (int k : q) f.vertices.push_back({corner[k]});
                body.faces.push_back(f);
            }
            scene3d::Node& beam = unit.AddChild("Beam1");
            beam.material =
                i % 2 ? scene3d::Material{kMagenta, 0} : scene3d::Material{kYellow, 0.5f};
            scene3d::Attribute& cone = beam.Add(scene3d::AttributeKind::Cone, "Cone");
            cone.topRadius = 0.1f;
            cone.radius = 0.9f;
            cone.height = 2.5f;
            beam.transform.SetRotation(-90, 0, 0);
            beam.transform.Y = -1.6f;
        }
        scene.Touch();
    };
    const auto isGreen = [](QRgb p) {
        return qGreen(p) > 70 && qGreen(p) > 2 * std::max(qRed(p), qBlue(p)) + 20;
    };
    const auto isYellow = [](QRgb p) {
        return qRed(p) > 80 && qGreen(p) > 80 && qBlue(p) * 2 < std::min(qRed(p), qGreen(p)) &&
               std::abs(qRed(p) - qGreen(p)) < qGreen(p) / 2;
    };
    const auto isMagenta = [](QRgb p) {
        return qRed(p) > 80 && qBlue(p) > 80 && qGreen(p) * 2 < std::min(qRed(p), qBlue(p));
    };
    const auto total = [](const std::vector<int>& cells) {
        int n = 0;
        for (int c : cells) n += c;
        return n;
    };
    const auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButtons held) {
        QMouseEvent event(type, at, view->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &event);
        QApplication::processEvents();
    };
    // The sides drawn as lines: a box's 12 triangles have 18 sides (its 12 edges and a diagonal
    // of each face), a lit beam's 64 have 129 (the 32 of each ring, a diagonal between each two
    // long sides, and 33 long sides: where the rings close, their last points lie a rounding
    // error from their first); a beam switched off has none drawn.
    constexpr int kBox = 18, kBeam = 129;
    const struct {
        int style;
        int nodesPerBatch;  // 0: the driver's limit
        const char* name;
        bool boxes, beams;  // their sides drawn as lines in the reduced frame
    } cases[] = {{kPhotoQuality, 0, "photo_quality", false, false},
                 {kFastPreview, 0, "fast_preview", false, true},
                 {kWireFrame, 0, "wire_frame", true, true},
                 {kFastPreview, 5, "fast_preview_batched", false, true},
                 {kWireFrame, 5, "wire_frame_batched", true, true}};
    int limit = -1;  // the view's
    for (const auto& c : cases) {
        makeUnits();
        if (c.nodesPerBatch != limit) {
            view = std::make_unique<Scene3DView>();
            view->LimitNodesPerBatch(c.nodesPerBatch);
            view->SetScene(&scene);
            limit = c.nodesPerBatch;
        }
        view->SetRenderStyle(c.style);
        // The batched views go on after many nodes are removed.
        for (const char* step : {"", "_after_removal"}) {
            if (*step && !c.nodesPerBatch) break;
            const std::string name = std::string(c.name) + step;
            if (*step) {
                for (int i : {0, 1, 2, 3, 6, 7, 8}) scene.Remove("U" + std::to_string(i));
                view->update();
            }
            Render();
            send(QEvent::MouseButtonPress, {240, 180}, Qt::LeftButton);
            send(QEvent::MouseMove, {275, 195}, Qt::LeftButton);
            const QImage reduced = view->grabFramebuffer();
            EXPECT_TRUE(view->LastFrameReduced()) << name;
            const int units = *step ? 5 : 12, lit = *step ? 2 : 6;  // U4, U10 lit are left
            EXPECT_EQ(view->OutlineSides(),
                      (c.boxes ? units * kBox : 0) + (c.beams ? lit * kBeam : 0))
                << name;
            send(QEvent::MouseButtonRelease, {275, 195}, Qt::NoButton);
            const QImage full = view->grabFramebuffer();
            EXPECT_FALSE(view->LastFrameReduced()) << name;
            EXPECT_EQ(view->OutlineSides(), 0) << name;
            SaveTestImage(reduced, "view3d_reduced_" + name);
            SaveTestImage(full, "view3d_reduced_" + name + "_full");
            EXPECT_GT(DifferentPixels(reduced, full), 200) << name << ": drawn smaller";
            const int columns = (full.width() + 23) / 24;
            for (const auto& [colour, is] :
                 {std::pair<const char*, std::function<bool(QRgb)>>{"green", isGreen},
                  {"yellow", isYellow}}) {
                const std::vector<int> inFull = CellCounts(full, is);
                const std::vector<int> inReduced = CellCounts(reduced, is);
                ASSERT_GT(total(inFull), 150) << name << ", " << colour;
                EXPECT_EQ(CellsMissing(inFull, inReduced, columns), 0) << name << ", " << colour;
                EXPECT_EQ(CellsMissing(inReduced, inFull, columns), 0) << name << ", " << colour;
            }
            EXPECT_EQ(total(CellCounts(full, isMagenta)), 0) << name;
            EXPECT_EQ(total(CellCounts(reduced, isMagenta)), 0)
                << name << ": a beam switched off shows";
        }
    }
}

// A node whose parts changed colour or opacity alone is recoloured where it lies on the card:
// nothing is uploaded, and the frame is the one a view that uploads the node afresh draws. A
// part that turns from see-through to solid is uploaded again.
TEST_F(Scene3DViewTest, ARepaintedNodeIsRecolouredWithoutUploadingIt) {
    scene3d::Scene& scene = View3D().scene;
    EmptyScene(scene, {0, 0, 12});
    scene3d::Node& unit = scene.CreateEntity("FX1");
    unit.material.Color = 0x404040;
    AddSquare(unit, -1, 3);  // a solid body behind
    scene3d::Node& beam = unit.AddChild("Beam1");
    beam.material = {0x0000FF, 0.3f};  // a see-through red beam in front
    AddSquare(beam, 0, 2);
    scene.Touch();
    const QImage first = Render();
    const int uploads = view->Uploads(), repaints = view->Repaints();

    const struct {
        uint32_t colour;
        float opacity;
        bool uploaded;
    } steps[] = {{0x00FF00, 0.3f, false}, {0x00FF00, 0.05f, false}, {0xFF0000, 1.0f, true}};
    QImage last = first;
    for (const auto& step : steps) {
        beam.material.Color = step.colour;
        beam.material.Opacity = step.opacity;
        scene.Repainted(unit);
        view->update();
        const QImage recoloured = Render();
        const int uploaded = view->Uploads() - uploads;
        EXPECT_EQ(uploaded > 0, step.uploaded) << step.colour << " " << step.opacity;
        EXPECT_GT(DifferentPixels(last, recoloured), 1000) << "the beam's colour changed";
        // A view of its own draws the scene from a fresh upload: the same frame.
        Scene3DView fresh;
        fresh.SetScene(&scene);
        fresh.resize(view->size());
        fresh.show();
        QApplication::processEvents();
        EXPECT_EQ(DifferentPixels(fresh.grabFramebuffer(), recoloured), 0)
            << step.colour << " " << step.opacity;
        last = recoloured;
    }
    EXPECT_EQ(view->Repaints(), repaints + 2) << "two steps recoloured in place";
    EXPECT_EQ(unit.id, scene.FindNode("FX1")->id) << "the node kept its id";
    SaveTestImage(last, "view3d_repainted_node");
}

// A unit switched off shows no beam in any style: its beam, see-through with no light left in
// it, draws the frame of the same unit with no beam at all, in photo quality, the fast preview
// and the wire frame alike; lit, the beam shows in each (blended, or as its outline). Turning
// the light off and on again recolours the beam in place.
TEST_F(Scene3DViewTest, ABeamSwitchedOffShowsInNoStyle) {
    scene3d::Scene& scene = View3D().scene;
    EmptyScene(scene, {2, 3, 12});
    scene3d::Node& unit = scene.CreateEntity("FX1");
    unit.material.Color = 0x404040;
    scene3d::Attribute& body = unit.Add(scene3d::AttributeKind::Mesh, "Body");
    scene3d::Face f;
    for (const auto& [x, y] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}})
        f.vertices.push_back({{x, y + 3, -1}});
    body.faces.push_back(f);
    scene3d::Node& beam = unit.AddChild("Beam1");
    beam.material = {0x00FFFF, 0.5f};  // a yellow beam shining down from the body
    scene3d::Attribute& cone = beam.Add(scene3d::AttributeKind::Cone, "Cone");
    cone.topRadius = 0;
    cone.radius = 2.5f;
    cone.height = 6;
    beam.transform.SetRotation(-90, 0, 0);
    beam.transform.Y = 0;
    scene.Touch();
    const struct {
        int style;
        const char* name;
    } styles[] = {{kPhotoQuality, "photo_quality"},
                  {kFastPreview, "fast_preview"},
                  {kWireFrame, "wire_frame"}};
    for (const auto& s : styles) {
        view.reset();
        Render();
        view->SetRenderStyle(s.style);
        const auto shown = [&](float opacity) {
            beam.material.Opacity = opacity;
            scene.Repainted(unit);
            view->update();
            return Render();
        };
        const QImage lit = shown(0.5f);
        const int uploads = view->Uploads();
        const QImage off = shown(0);
        EXPECT_EQ(view->Uploads(), uploads) << "the beam is recoloured in place, " << s.name;
        const QImage litAgain = shown(0.5f);
        EXPECT_EQ(view->Uploads(), uploads) << s.name;
        EXPECT_EQ(DifferentPixels(litAgain, lit), 0) << s.name;
        beam.Visible = false;
        scene.Changed(unit);
        view->update();
        const QImage none = Render();
        EXPECT_GT(DifferentPixels(lit, none), 200) << "a lit beam shows, " << s.name;
        EXPECT_EQ(DifferentPixels(off, none), 0) << "a beam switched off shows no line, " << s.name;
        SaveTestImage(lit, std::string("view3d_beam_lit_") + s.name);
        SaveTestImage(off, std::string("view3d_beam_off_") + s.name);
        beam.Visible = true;
        scene.Changed(unit);
    }
}

// The nodes share their buffers: a frame draws the solid faces of every node at once, the lines
// of one width at once and the see-through parts at once, however many nodes there are. Nodes
// removed, moved, hidden, built again, added and turned solid leave the frame the one a view
// that uploads the scene afresh draws, through the packing of the buffers once many nodes are
// gone. A view whose texture buffers hold the matrices of few nodes draws the same frame in
// more calls, a batch of nodes after another in the scene's order.
TEST_F(Scene3DViewTest, ManyNodesAreDrawnInAFewCallsAsAFreshViewDrawsThem) {
    scene3d::Scene& scene = View3D().scene;
    EmptyScene(scene, {0, 0, 40});
    // A grid of units: each a grey body, a see-through coloured face before it (overlapping its
    // neighbour's) and a diagonal line.
    const auto unit = [&](int i) -> scene3d::Node& {
        scene3d::Node& n = scene.CreateEntity("U" + std::to_string(i));
        n.transform.X = static_cast<float>(i % 10) * 2.4f - 11;
        n.transform.Y = static_cast<float>(i / 10) * 2.4f - 7;
        n.material.Color = 0x606060 + static_cast<uint32_t>(i);
        AddSquare(n, 0, 0.8f);
        scene3d::Node& beam = n.AddChild("Beam");
        beam.material = {0x0000FF + (static_cast<uint32_t>(i) << 8), 0.4f};
        AddSquare(beam, 0.5f, 1.5f);
        scene3d::Attribute& line = n.Add(scene3d::AttributeKind::Line, "Line");
        line.points = {{-1, -1, 0.2f}, {1, 1, 0.2f}, {1, -1, 0.2f}};
        line.color = 0xFFFFFF;
        return n;
    };
    for (int i = 0; i < 60; ++i) unit(i);
    scene.Touch();
    Render();
    EXPECT_EQ(view->DrawCalls(), 3) << "solid faces, lines and see-through parts, once each";

    const auto fresh = [&](const char* step) {
        Scene3DView other;
        other.SetScene(&scene);
        other.resize(view->size());
        other.show();
        QApplication::processEvents();
        EXPECT_EQ(DifferentPixels(other.grabFramebuffer(), view->grabFramebuffer()), 0) << step;
    };
    const QImage first = Render();
    fresh("first");
    const struct {
        const char* name;
        std::function<void()> change;
        int uploads;  // nodes uploaded by the change
    } steps[] = {
        {"moved", [&] { scene.FindNode("U5")->transform.Y += 0.7f; }, 0},
        {"hidden", [&] { scene.FindNode("U12")->Visible = false; }, 0},
        {"built again",
         [&] {
             scene3d::Node& n = *scene.FindNode("U20");
             n.material.Color = 0x00FF00;
             scene.Changed(n);
         },
         1},
        {"many removed",
         [&] {
             for (int i = 30; i < 60; ++i) scene.Remove("U" + std::to_string(i));
         },
         0},
        {"added", [&] { unit(45), unit(46), scene.Touch(); }, 2},
        {"turned solid",
         [&] {
             scene3d::Node& n = *scene.FindNode("U7");
             n.Child("Beam")->material.Opacity = 1;
             scene.Repainted(n);
         },
         1},
    };
    QImage last = first;
    for (const auto& step : steps) {
        const int uploads = view->Uploads();
        step.change();
        view->update();
        const QImage now = Render();
        EXPECT_EQ(view->Uploads() - uploads, step.uploads) << step.name;
        EXPECT_GT(DifferentPixels(last, now), 50) << step.name;
        fresh(step.name);
        EXPECT_LE(view->DrawCalls(), 3) << step.name;
        last = now;
    }
    SaveTestImage(last, "view3d_shared_buffers_after_changes");

    Scene3DView batched;
    batched.LimitNodesPerBatch(7);
    batched.SetScene(&scene);
    batched.resize(view->size());
    batched.show();
    QApplication::processEvents();
    const QImage inBatches = batched.grabFramebuffer();
    EXPECT_EQ(DifferentPixels(inBatches, last), 0);
    ASSERT_EQ(scene.Count(), 32u);
    EXPECT_EQ(batched.DrawCalls(), 5 * 3) << "32 nodes in 5 batches of 7, each of three kinds";
    SaveTestImage(inBatches, "view3d_shared_buffers_in_batches");
}

// A scene of every kind the renderer draws in its own way: units of grey bodies with see-through
// faces before them, lines of two widths, and a label.
void SharedContextScene(scene3d::Scene& scene) {
    EmptyScene(scene, {3, 4, 30});
    for (int i = 0; i < 12; ++i) {
        scene3d::Node& n = scene.CreateEntity("U" + std::to_string(i));
        n.transform.X = static_cast<float>(i % 4) * 3.0f - 4.5f;
        n.transform.Y = static_cast<float>(i / 4) * 3.0f - 3;
        n.material.Color = 0x00D000 + static_cast<uint32_t>(i) * 4;
        AddSquare(n, 0, 1.2f);
        scene3d::Node& beam = n.AddChild("Beam");
        beam.material = {0xFF2020 + (static_cast<uint32_t>(i) << 12), 0.5f};
        AddSquare(beam, 0.6f, 0.7f);
        scene3d::Attribute& line = n.Add(scene3d::AttributeKind::Line, "Line");
        line.points = {{-1.2f, -1.2f, 0.3f}, {1.2f, 1.2f, 0.3f}, {1.2f, -1.2f, 0.3f}};
        line.color = 0xFFFFFF;
        line.width = 1 + i % 2 * 2;
    }
    scene3d::Node& title = scene.CreateEntity("Title");
    scene3d::Attribute& label = title.Add(scene3d::AttributeKind::Label, "Label");
    label.text = "Stage left";
    label.fontSize = 40;
    label.at = {-4, 6, 0};
    label.material.Color = 0x00FFFF;
    scene.Touch();
}

// What a view of its own draws of the scene in that style at that size, the view closed after.
QImage AloneInItsWindow(scene3d::Scene& scene, int style, const QSize& size) {
    Scene3DView alone;
    alone.SetRenderStyle(style);
    alone.SetScene(&scene);
    alone.resize(size);
    alone.show();
    QApplication::processEvents();
    return alone.grabFramebuffer();
}

// Starts the preparation of the program's context ahead and lets the window events run until
// it is prepared, for a minute at most; whether it is.
bool PreparedAhead() {
    Scene3DView::PrepareProgramOpenGL();
    QElapsedTimer waited;
    waited.start();
    while (!Scene3DView::ProgramOpenGLPrepared() && waited.elapsed() < 60000) {
        QApplication::processEvents();
        QThread::msleep(2);
    }
    return Scene3DView::ProgramOpenGLPrepared();
}

// Every view draws with the program's one OpenGL context, whose programs are compiled and linked
// once: views open at once in different styles and sizes, drawn in turn, resized, closed and
// opened again, each draw the picture a view alone draws; so does a print of the scene.
TEST_F(Scene3DViewTest, ViewsOpenTogetherOrOneAfterAnotherDrawAsAViewAlone) {
    scene3d::Scene& scene = View3D().scene;
    SharedContextScene(scene);
    const QImage printed = RenderScene3DImage(scene, QSize(320, 240), kPhotoQuality);
    ASSERT_FALSE(printed.isNull());
    const int linked = Scene3DView::ProgramsLinked();
    ASSERT_GE(linked, 1);
    const QSize sizes[] = {{320, 240}, {400, 260}, {300, 300}};
    const int styles[] = {kWireFrame, kFastPreview, kPhotoQuality};
    QImage alone[3];
    for (int i = 0; i < 3; ++i) {
        alone[i] = AloneInItsWindow(scene, styles[i], sizes[i]);
        EXPECT_GT(GreenPixels(alone[i]), 500) << styles[i];
        EXPECT_GT(
            DifferentColours(alone[i], AloneInItsWindow(scene, styles[(i + 1) % 3], sizes[i])), 500)
            << "the styles draw differently: " << styles[i];
    }
    SaveTestImage(alone[0], "view3d_shared_context_wire_frame");
    SaveTestImage(alone[2], "view3d_shared_context_photo_quality");

    std::unique_ptr<Scene3DView> views[3];
    for (int i = 0; i < 3; ++i) {
        views[i] = std::make_unique<Scene3DView>();
        views[i]->SetRenderStyle(styles[i]);
        views[i]->SetScene(&scene);
        views[i]->resize(sizes[i]);
        views[i]->show();
    }
    QApplication::processEvents();
    // In turn, each after the others, twice over, and the other way round.
    for (int i : {0, 1, 2, 0, 1, 2, 2, 1, 0})
        EXPECT_EQ(DifferentPixels(views[i]->grabFramebuffer(), alone[i]), 0)
            << "view " << i << " beside the others";
    // A drag's reduced frames in one view leave the others' full frames as they were.
    const QPointF a(150, 120), b(170, 125);
    QMouseEvent press(QEvent::MouseButtonPress, a, views[1]->mapToGlobal(a), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(views[1].get(), &press);
    QMouseEvent move(QEvent::MouseMove, b, views[1]->mapToGlobal(b), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(views[1].get(), &move);
    views[1]->grabFramebuffer();
    ASSERT_TRUE(views[1]->LastFrameReduced());
    const scene3d::Camera moved = scene.camera;
    for (int i : {0, 2}) {
        const QImage shown = views[i]->grabFramebuffer();
        EXPECT_FALSE(views[i]->LastFrameReduced());
        EXPECT_EQ(DifferentPixels(shown, AloneInItsWindow(scene, styles[i], sizes[i])), 0)
            << "view " << i << " while view 1 drags";
    }
    QMouseEvent release(QEvent::MouseButtonRelease, b, views[1]->mapToGlobal(b), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(views[1].get(), &release);
    scene.camera.position = {3, 4, 30};
    scene.camera.pan = {};
    EXPECT_NE(moved.position.x, scene.camera.position.x);
    // A view resized draws at its new size what a view of that size alone draws.
    views[0]->resize(sizes[2]);
    QApplication::processEvents();
    EXPECT_EQ(
        DifferentPixels(views[0]->grabFramebuffer(), AloneInItsWindow(scene, styles[0], sizes[2])),
        0);
    views[0]->resize(sizes[0]);
    // Closed one by one: the views left, and a view opened after, draw as before.
    views[2].reset();
    EXPECT_EQ(DifferentPixels(views[1]->grabFramebuffer(), alone[1]), 0) << "one closed";
    views[1].reset();
    EXPECT_EQ(DifferentPixels(views[0]->grabFramebuffer(), alone[0]), 0) << "two closed";
    views[0].reset();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(DifferentPixels(AloneInItsWindow(scene, styles[i], sizes[i]), alone[i]), 0)
            << "opened after the others closed: " << styles[i];
    EXPECT_EQ(DifferentPixels(RenderScene3DImage(scene, QSize(320, 240), kPhotoQuality), printed),
              0);
    EXPECT_EQ(Scene3DView::ProgramsLinked(), linked) << "the programs compiled and linked once";
}

// The program's context let go, as when the driver loses it, with views open: each view uploads
// its scene again into the new context, whose programs are linked afresh, and draws the picture
// it drew before; so does a view opened after.
TEST_F(Scene3DViewTest, ViewsDrawTheirScenesAgainAfterTheContextIsLost) {
    scene3d::Scene& scene = View3D().scene;
    SharedContextScene(scene);
    const int styles[] = {kPhotoQuality, kWireFrame};
    std::unique_ptr<Scene3DView> views[2];
    QImage before[2];
    for (int i = 0; i < 2; ++i) {
        views[i] = std::make_unique<Scene3DView>();
        views[i]->SetRenderStyle(styles[i]);
        views[i]->SetScene(&scene);
        views[i]->resize(360, 280);
        views[i]->show();
    }
    QApplication::processEvents();
    for (int i = 0; i < 2; ++i) {
        before[i] = views[i]->grabFramebuffer();
        ASSERT_TRUE(views[i]->HasOpenGL());
        EXPECT_GT(GreenPixels(before[i]), 500);
        EXPECT_EQ(views[i]->Uploads(), static_cast<int>(scene.Count()));
    }
    const int linked = Scene3DView::ProgramsLinked();
    const QImage alone = AloneInItsWindow(scene, kPhotoQuality, QSize(360, 280));
    for (int round = 1; round <= 2; ++round) {
        Scene3DView::ReleaseProgramOpenGL();
        EXPECT_EQ(Scene3DView::ProgramsLinked(), linked + round - 1) << "made on the next frame";
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(DifferentPixels(views[i]->grabFramebuffer(), before[i]), 0)
                << "view " << i << " after the context went, time " << round;
            EXPECT_TRUE(views[i]->HasOpenGL());
            EXPECT_EQ(views[i]->Uploads(), static_cast<int>(scene.Count()))
                << "uploaded once into the new context";
        }
        EXPECT_EQ(Scene3DView::ProgramsLinked(), linked + round);
        EXPECT_EQ(DifferentPixels(AloneInItsWindow(scene, kPhotoQuality, QSize(360, 280)), alone),
                  0);
    }
    // Closed while no context is made: the next view makes one.
    Scene3DView::ReleaseProgramOpenGL();
    views[0].reset();
    views[1].reset();
    EXPECT_EQ(DifferentPixels(AloneInItsWindow(scene, kPhotoQuality, QSize(360, 280)), alone), 0);
}

// The program's context prepared ahead on a thread of its own: the views draw with it, making
// and linking nothing more, whether it finished before they opened or they opened while it was
// being made; let go while it is being made, the next view makes its own.
TEST_F(Scene3DViewTest, TheContextPreparedAheadIsTheOneTheViewsDrawWith) {
    scene3d::Scene& scene = View3D().scene;
    SharedContextScene(scene);
    const QSize size(320, 240);
    const int styles[] = {kWireFrame, kFastPreview, kPhotoQuality};
    QImage alone[3];
    for (int i = 0; i < 3; ++i) alone[i] = AloneInItsWindow(scene, styles[i], size);
    const auto drawsAsBefore = [&](const char* when) {
        for (int i = 0; i < 3; ++i) {
            Scene3DView view;
            view.SetRenderStyle(styles[i]);
            view.SetScene(&scene);
            view.resize(size);
            view.show();
            QApplication::processEvents();
            EXPECT_EQ(DifferentPixels(view.grabFramebuffer(), alone[i]), 0)
                << when << ", style " << styles[i];
            EXPECT_TRUE(view.HasOpenGL()) << when;
            EXPECT_FALSE(view.DriverInfo().renderer.empty()) << when;
        }
    };

    Scene3DView::ReleaseProgramOpenGL();
    int linked = Scene3DView::ProgramsLinked();
    ASSERT_TRUE(PreparedAhead());
    drawsAsBefore("prepared before the views opened");
    EXPECT_EQ(Scene3DView::ProgramsLinked(), linked + 1) << "linked on the thread alone";

    Scene3DView::ReleaseProgramOpenGL();
    linked = Scene3DView::ProgramsLinked();
    Scene3DView::PrepareProgramOpenGL();
    drawsAsBefore("opened while it was being prepared");
    EXPECT_EQ(Scene3DView::ProgramsLinked(), linked + 1);

    Scene3DView::ReleaseProgramOpenGL();
    linked = Scene3DView::ProgramsLinked();
    Scene3DView::PrepareProgramOpenGL();
    Scene3DView::ReleaseProgramOpenGL();
    EXPECT_FALSE(Scene3DView::ProgramOpenGLPrepared());
    drawsAsBefore("let go while it was being prepared");
    EXPECT_EQ(Scene3DView::ProgramsLinked(), linked + 2) << "the one let go and the views' own";
}

// A view opened while the preparation draws its small scene waits for the context and its
// programs but for none of those frames: the preparation draws no frame after the view asked,
// the view draws with the context it made, as a view alone draws, and its frame asks the driver
// for what a frame in a context of the view's own asks.
TEST_F(Scene3DViewTest, AViewOpenedWhileThePreparationDrawsWaitsForNoMoreOfItsFrames) {
    scene3d::Scene& scene = View3D().scene;
    SharedContextScene(scene);
    const QSize size(320, 240);
    Scene3DView::ReleaseProgramOpenGL();
    const QImage alone = AloneInItsWindow(scene, kPhotoQuality, size);
    const int ownContextAsked = Scene3DView::FrameWorkFirstAsked();
    ASSERT_GT(ownContextAsked, 0);
    Scene3DView::ReleaseProgramOpenGL();
    const int linked = Scene3DView::ProgramsLinked();

    // The preparation's first frame is held until a view waits (ten seconds at most).
    static std::atomic<int> framesAsked;
    framesAsked = 0;
    Scene3DView::SetWarmUpFrameHookForTesting([](const std::atomic<bool>& viewWaits) {
        if (framesAsked++ > 0) return;
        for (int i = 0; i < 10000 && !viewWaits; ++i) QThread::msleep(1);
    });
    Scene3DView::PrepareProgramOpenGL();
    QElapsedTimer waited;
    waited.start();
    while (framesAsked == 0 && waited.elapsed() < 60000) {
        QApplication::processEvents();
        QThread::msleep(1);
    }
    ASSERT_EQ(framesAsked, 1) << "the preparation reached its first frame";
    {
        Scene3DView view;
        view.SetRenderStyle(kPhotoQuality);
        view.SetScene(&scene);
        view.resize(size);
        view.show();
        QApplication::processEvents();
        EXPECT_EQ(DifferentPixels(view.grabFramebuffer(), alone), 0);
        EXPECT_TRUE(view.HasOpenGL());
    }
    Scene3DView::SetWarmUpFrameHookForTesting(nullptr);
    EXPECT_EQ(framesAsked, 1) << "no frame of the small scene after the view asked";
    EXPECT_EQ(Scene3DView::ProgramsLinked(), linked + 1) << "the context the preparation made";
    EXPECT_EQ(Scene3DView::FrameWorkFirstAsked(), ownContextAsked);
}

// The program's context prepared ahead has asked the driver for every kind of work a frame asks
// (which Mesa's software renderer compiles on its first use): views of a scene with a label then
// opened in every style, at sizes whose widths and heights are each a power of two or not, full
// and while a drag moves the camera, and a print, ask for none it had not; a context made by a
// view's first frame asks for its kinds then.
TEST_F(Scene3DViewTest, AfterThePreparationNoFrameAsksTheDriverForNewWork) {
    scene3d::Scene& scene = View3D().scene;
    SharedContextScene(scene);
    Scene3DView::ReleaseProgramOpenGL();
    EXPECT_EQ(Scene3DView::FrameWorkFirstAsked(), 0) << "no context";
    ASSERT_TRUE(PreparedAhead());
    const int prepared = Scene3DView::FrameWorkFirstAsked();
    EXPECT_GE(prepared, 3 * 2 + 4 + 4 + 4 * 2)
        << "every style full and reduced, four resolves, labels of four pairings made and drawn "
           "full and reduced";
    const QSize sizes[] = {{320, 240}, {256, 256}, {256, 200}, {300, 128}};
    for (const QSize& size : sizes)
        for (int style : {kWireFrame, kFastPreview, kPhotoQuality}) {
            Scene3DView view;
            view.SetRenderStyle(style);
            view.SetScene(&scene);
            view.resize(size);
            view.show();
            QApplication::processEvents();
            EXPECT_GT(GreenPixels(view.grabFramebuffer()), 100) << style;
            const QPointF a(100, 100), b(120, 104);
            QMouseEvent press(QEvent::MouseButtonPress, a, view.mapToGlobal(a), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&view, &press);
            QMouseEvent move(QEvent::MouseMove, b, view.mapToGlobal(b), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&view, &move);
            view.grabFramebuffer();
            EXPECT_TRUE(view.LastFrameReduced());
            QMouseEvent release(QEvent::MouseButtonRelease, b, view.mapToGlobal(b), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&view, &release);
            EXPECT_EQ(Scene3DView::FrameWorkFirstAsked(), prepared)
                << "style " << style << " at " << size.width() << " x " << size.height();
        }
    scene.camera.position = {3, 4, 30};
    scene.camera.pan = {};
    EXPECT_FALSE(RenderScene3DImage(scene, QSize(640, 480), kPhotoQuality).isNull());
    EXPECT_EQ(Scene3DView::FrameWorkFirstAsked(), prepared) << "a print";

    Scene3DView::ReleaseProgramOpenGL();
    EXPECT_GT(GreenPixels(AloneInItsWindow(scene, kPhotoQuality, QSize(320, 240))), 100);
    EXPECT_EQ(Scene3DView::FrameWorkFirstAsked(), 4)
        << "its draw, its resolve, and its label's picture made and drawn";
    EXPECT_GT(GreenPixels(AloneInItsWindow(scene, kPhotoQuality, QSize(256, 256))), 100);
    EXPECT_EQ(Scene3DView::FrameWorkFirstAsked(), 5) << "the resolve of another size";
}

// A click on a body reports its node; a click on the background reports none; a drag moves the
// camera between the two code events and picks nothing.
TEST_F(Scene3DViewTest, AClickReportsTheNodeUnderThePointerAndADragPicksNothing) {
    LineItem& l = NewLine(kShapeRectangle);
    l.X2 = 600;
    l.Y2 = 600;
    l.Height = l.Height2 = 48;
    BuildScene3D();
    Frame({0, 0.5f, 1});
    const QPointF centre = GreenCentre(Render());
    ASSERT_GE(centre.x(), 0);
    std::vector<std::string> picked;
    std::vector<int> codes;
    QObject::connect(view.get(), &Scene3DView::NodePicked,
                     [&](const QString& name) { picked.push_back(name.toStdString()); });
    QObject::connect(view.get(), &Scene3DView::CodeEventA,
                     [&](int, int code) { codes.push_back(code); });
    const auto click = [this](QPointF at, QPointF to) {
        QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &press);
        if (to != at) {
            QMouseEvent move(QEvent::MouseMove, to, view->mapToGlobal(to), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view.get(), &move);
        }
        QMouseEvent release(QEvent::MouseButtonRelease, to, view->mapToGlobal(to), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &release);
    };
    click(centre, centre);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], "LI1");
    // Off the block: the floor or nothing, never the block.
    click(QPointF(2, 2), QPointF(2, 2));
    for (size_t k = 1; k < picked.size(); ++k) EXPECT_NE(picked[k], "LI1");
    const size_t before = picked.size();
    click(centre, centre + QPointF(60, 0));  // a drag turns the camera
    EXPECT_EQ(picked.size(), before);
    EXPECT_EQ(codes, (std::vector<int>{2, 0}));
}

class DrawingWindow3DTest : public cadwindowtest::CadWindowTest {
  protected:
    void SetUp() override {
        if (!view3dtest::VirtualDisplay::Error().isEmpty())
            GTEST_FAIL() << view3dtest::VirtualDisplay::Error().toStdString();
        CadWindowTest::SetUp();
    }
    // The camera window, opened with View > Camera Settings (null when none shows).
    static frmCameraSettings* OpenCameraSettings(frmCAD* cad) {
        cad->Item("mnuViewCameraProperties")->trigger();
        QApplication::processEvents();
        frmCameraSettings* camera = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* c = qobject_cast<frmCameraSettings*>(w); c && c->isVisible()) camera = c;
        return camera;
    }
    // The drawing window with a block of 720 x 720 x 120 on its sheet, in its layer's colour.
    frmCAD* ShowBlock() {
        frmCAD* cad = ShowCad();
        if (cad == nullptr) return nullptr;
        Layers(1).Display = -1;
        VIEWCOLORBY = 1;
        BackGrndColor3D = kBack;
        DrawingSheets(1).MeasX = DrawingSheets(1).MeasY = 480;
        LineItem& l = NewLine(kShapeRectangle);
        l.X2 = 720;
        l.Y2 = 720;
        l.Height = l.Height2 = 120;
        return cad;
    }
    // The same, and View > 3D View chosen.
    frmCAD* ShowBlockIn3D() {
        frmCAD* cad = ShowBlock();
        if (cad != nullptr) cad->Item("mnuViewDisplayView", 3)->trigger();
        return cad;
    }
};

// A click on a body in the drawing window's 3D pane opens the item's attribute window.
TEST_F(DrawingWindow3DTest, AClickOnABodyOpensItsItemsWindow) {
    frmCAD* cad = ShowBlockIn3D();
    ASSERT_NE(cad, nullptr);
    QApplication::processEvents();
    ASSERT_NE(cad->Linx3DView, nullptr);
    const QPointF centre = GreenCentre(cad->Linx3DView->grabFramebuffer());
    ASSERT_GE(centre.x(), 0);
    std::vector<int32_t> opened;
    AttributeWindowHooks hooks = RegisteredAttributeWindowHooks();
    hooks.LoadLineAttributeForm = [&opened](int32_t line) { opened.push_back(line); };
    const AttributeWindowHooks kept = SetAttributeWindowHooks(hooks);
    QWidget* pane = cad->Linx3DView;
    QMouseEvent press(QEvent::MouseButtonPress, centre, pane->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pane, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, pane->mapToGlobal(centre),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pane, &release);
    SetAttributeWindowHooks(kept);
    EXPECT_EQ(opened, (std::vector<int32_t>{1}));
}

// A drag in the drawing window's 3D pane, as the user makes it with the mouse: what the display
// shows while it moves is the scene from the turned camera, stretched from the smaller frame, and
// once the button is let go the full frame that a view drawn afresh shows. The view is painted
// inside the window of windows like any other control: that window is not composed through
// OpenGL.
TEST_F(DrawingWindow3DTest, ADragShowsTheTurnedSceneOnTheDisplayAndTheFullFrameWhenItEnds) {
    frmCAD* cad = ShowBlockIn3D();
    ASSERT_NE(cad, nullptr);
    cad->Item("mnuViewDisplayView", 0)->trigger();  // the plan off
    QApplication::processEvents();
    Scene3DView* view = cad->Linx3DView;
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->HasOpenGL());
    QWindow* window = view->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(view->window(), frame.get()) << "the view lies in the frame's window";
    EXPECT_EQ(window->surfaceType(), QSurface::RasterSurface);
    // The view's part of what the display shows.
    const auto onDisplay = [&] {
        QApplication::processEvents();
        const QPoint at = view->mapTo(view->window(), QPoint(0, 0));
        return window->screen()
            ->grabWindow(window->winId(), at.x(), at.y(), view->width(), view->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    // A view of its own, which no drag moves, drawn at the camera of the moment (not shown, so
    // that it covers nothing on the display).
    Scene3DView other;
    other.SetScene(&View3D().scene);
    other.resize(view->size());
    const auto fresh = [&] { return other.grabFramebuffer(); };
    // The pane's read-outs of zoom, grid and snap lie over the view's foot: the pixels that no
    // other control covers are compared.
    QRegion uncovered(view->rect());
    for (QWidget* w : view->window()->findChildren<QWidget*>())
        if (w != view && w->isVisible() && !w->isAncestorOf(view) && !view->isAncestorOf(w))
            uncovered -= QRect(
                w->mapTo(view->window(), QPoint(0, 0)) - view->mapTo(view->window(), QPoint(0, 0)),
                w->size());
    ASSERT_GT(uncovered.boundingRect().height(), view->height() / 2);
    const auto differing = [&uncovered](const QImage& a, const QImage& b) {
        if (a.size() != b.size()) return -1;
        int n = 0;
        for (const QRect& r : uncovered)
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    };
    const QImage before = onDisplay();
    EXPECT_FALSE(view->LastFrameReduced());
    EXPECT_EQ(differing(before, fresh()), 0) << "the first frame shown is the full frame";
    ASSERT_GT(GreenPixels(before), 200);

    const QPoint centre(view->width() / 2, view->height() / 2);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseMove(view, centre + QPoint(30, 8));
    QTest::mouseMove(view, centre + QPoint(60, 16));
    const QImage moving = onDisplay();
    EXPECT_TRUE(view->LastFrameReduced());
    SaveTestImage(moving, "view3d_drag_on_display_moving");
    EXPECT_GT(GreenPixels(moving), 200) << "the scene shows while the drag moves";
    EXPECT_GT(DifferentPixels(moving, before), 1000) << "the camera turned";
    // The frame the display shows is the one drawn for the turned camera, not an older one.
    EXPECT_EQ(differing(moving, view->grabFramebuffer()), 0);

    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, centre + QPoint(60, 16));
    const QImage rest = onDisplay();
    EXPECT_FALSE(view->LastFrameReduced());
    SaveTestImage(rest, "view3d_drag_on_display_rest");
    EXPECT_GT(DifferentPixels(rest, before), 1000) << "the camera stays turned";
    EXPECT_GT(DifferentPixels(rest, moving), 200) << "the full frame replaces the smaller one";
    EXPECT_EQ(differing(rest, fresh()), 0) << "the full frame once the drag ends";
}

TEST_F(DrawingWindow3DTest, ThePaneShowsTheDrawingAndTheCameraWindowMovesItsCamera) {
    frmCAD* cad = ShowBlock();
    ASSERT_NE(cad, nullptr);
    EXPECT_FALSE(cad->Item("mnuViewCameraProperties")->isEnabled());
    const DrawingSheet sheet = DrawingSheets(1);
    const LineItem line = LineItems(1);

    cad->Item("mnuViewDisplayView", 3)->trigger();  // View > 3D View
    QApplication::processEvents();
    ASSERT_TRUE(cad->Linx3D->isVisible());
    ASSERT_NE(cad->Linx3DView, nullptr);
    EXPECT_NE(View3D().scene.FindNode("LI1"), nullptr);
    EXPECT_EQ(View3D().scene.camera.position.z, 40 + 150);
    EXPECT_TRUE(cad->Item("mnuViewCameraProperties")->isEnabled());
    QImage pane = cad->Linx3DView->grabFramebuffer();
    SaveTestImage(pane, "view3d_drawing_window_pane");
    EXPECT_GT(GreenPixels(pane), 200);
    EXPECT_EQ(DrawingSheets(1), sheet);  // showing the view changes nothing in the design
    EXPECT_EQ(LineItems(1), line);
    // View > Redraw builds the scene anew from the plot.
    LineItem& second = NewLine(kShapeLine);
    second.X2 = 600;
    second.Height = second.Height2 = 96;
    cad->Item("mnuViewRedraw")->trigger();
    EXPECT_NE(View3D().scene.FindNode("LI2"), nullptr);
    {
        // With the 3D view alone on, File > Export View to BMP image file saves its frame.
        cad->Item("mnuViewDisplayView", 0)->trigger();  // the plan off
        ASSERT_FALSE(cad->Item("mnuViewDisplayView", 0)->isChecked());
        ScriptedUi ui;
        const std::string saved = (folder / "view3d.png").string();
        ui.AnswerSaveDialog(saved);
        ui.AnswerMessageBox(vbOK);
        cad->Item("mnuFileBMPExport")->trigger();
        ASSERT_EQ(ui.Prompts().size(), 2u);  // the save dialog, then the message
        EXPECT_EQ(ui.Prompts()[1].text, "View saved to file " + saved);
        const QImage file(QString::fromStdString(saved));
        ASSERT_FALSE(file.isNull());
        EXPECT_GT(GreenPixels(file), 200);
        cad->Item("mnuViewDisplayView", 0)->trigger();  // the plan back
    }
    // What draws it: Mesa's software renderer here.
    const Scene3DView::Driver driver = cad->Linx3DView->DriverInfo();
    EXPECT_FALSE(driver.vendor.empty());
    EXPECT_NE(driver.version.find('.'), std::string::npos);
    EXPECT_FALSE(driver.hardware) << driver.renderer;
    // View > Grid takes the 3D floor grid out and puts it back.
    const bool gridOn = cad->Item("mnuViewGrid")->isChecked();
    cad->Item("mnuViewGrid")->trigger();
    EXPECT_EQ(View3D().scene.FindNode("Grid") != nullptr, !gridOn);
    cad->Item("mnuViewGrid")->trigger();
    EXPECT_EQ(View3D().scene.FindNode("Grid") != nullptr, gridOn);

    frmCameraSettings* camera = OpenCameraSettings(cad);
    ASSERT_NE(camera, nullptr);
    SaveTestImage(camera->grab().toImage(), "view3d_camera_settings");
    EXPECT_EQ(camera->FOVLabel->text(), QString::fromUtf8("35\u00B0"));
    MeasureSystem = 1;
    camera->CamDirScroll[0]->setValue(150);  // the height bar at its top
    EXPECT_EQ(View3D().scene.FindNode("Origin")->transform.Y, 150.0f);
    EXPECT_EQ(camera->LocateText[0]->text(), "150'");
    camera->CamDirScroll[2]->setValue(-20);
    EXPECT_EQ(View3D().scene.FindNode("Origin")->transform.X, 20.0f);
    camera->FOVScroll->setValue(60);
    EXPECT_EQ(View3D().scene.camera.fov, 60.0f);
    EXPECT_EQ(camera->FOVLabel->text(), QString::fromUtf8("60\u00B0"));
    camera->cmdButton[kCameraTop]->click();
    EXPECT_EQ(View3D().scene.camera.position.y, 200.0f);
    EXPECT_EQ(View3D().scene.camera.fov, 60.0f);  // a preset keeps the lens
    const QImage top = cad->Linx3DView->grabFramebuffer();
    SaveTestImage(top, "view3d_drawing_window_top");
    EXPECT_GT(DifferentPixels(pane, top), 1000);
    camera->cmdButton[kCameraReset]->click();
    const auto& origin = View3D().scene.FindNode("Origin")->transform;
    EXPECT_EQ(origin.X, 40.0f);
    EXPECT_EQ(origin.Y, 0.0f);
    EXPECT_EQ(View3D().scene.camera.fov, 35.0f);
    EXPECT_EQ(View3D().scene.camera.position.z, 190.0f);
    MeasureSystem = 2;
    camera->CamDirScroll[1]->setValue(5);
    EXPECT_EQ(camera->LocateText[1]->text(), "5m");

    // Recording: a video beside the design, named after it; pause and record again go on
    // with the same file.
    const auto wait = [](int ms) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    CurrentFileName = (folder / "Hamlet.ovd").string();
    camera->OptionRecording[2]->click();
    EXPECT_EQ(camera->RecordingState(), 2);
    EXPECT_TRUE(camera->OptionRecording[1]->isEnabled());
    EXPECT_EQ(camera->Label4->text().toStdString(),
              "Filename: " + (folder / "Hamlet.avi").string());
    wait(400);
    camera->OptionRecording[1]->click();
    EXPECT_EQ(camera->RecordingState(), 1);
    camera->OptionRecording[2]->click();
    wait(300);
    camera->OptionRecording[0]->click();
    EXPECT_EQ(camera->RecordingState(), 0);
    EXPECT_FALSE(camera->OptionRecording[1]->isEnabled());
    ASSERT_TRUE(std::filesystem::exists(folder / "Hamlet.avi"));
    EXPECT_GT(std::filesystem::file_size(folder / "Hamlet.avi"), 2000u);
    EXPECT_FALSE(std::filesystem::exists(folder / "Hamlet.avi.part"));
    {
        // A design in a folder that is gone: the message says why, and no file is made.
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        CurrentFileName = (folder / "gone" / "Macbeth.ovd").string();
        camera->OptionRecording[2]->click();
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_NE(ui.Prompts()[0].text.find("cannot be written"), std::string::npos);
        camera->OptionRecording[0]->click();
        EXPECT_FALSE(std::filesystem::exists(folder / "gone"));
    }

    cad->Item("mnuViewDisplayView", 3)->trigger();  // the 3D view off: its window goes too
    QApplication::processEvents();
    EXPECT_FALSE(cad->Item("mnuViewCameraProperties")->isEnabled());
    bool open = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        open = open || (qobject_cast<frmCameraSettings*>(w) && w->isVisible());
    EXPECT_FALSE(open);
}

// The camera window's bars that have their larger value at the top (along, height and the
// field of view) run upwards: the top arrow, a click above the thumb, Up, Page Up and the wheel
// turned away raise the value, their opposites lower it, and the thumb follows, as does the
// read-out under the bar and the camera. The across bar keeps -200 at its top: its top arrow
// takes the focus that way.
TEST_F(DrawingWindow3DTest, TheCameraWindowsBarsRaiseTheirValuesUpwards) {
    frmCAD* cad = ShowBlockIn3D();
    ASSERT_NE(cad, nullptr);
    frmCameraSettings* camera = OpenCameraSettings(cad);
    ASSERT_NE(camera, nullptr);
    MeasureSystem = 1;
    const auto readout = [](const QLabel* label) { return label->text().chopped(1).toInt(); };
    struct Bar {
        const char* name;
        QScrollBar* bar;
        std::function<int()> shown;
    };
    const Bar bars[] = {
        {"height", camera->CamDirScroll[0],
         [&] {
             EXPECT_EQ(View3D().scene.FindNode("Origin")->transform.Y,
                       static_cast<float>(camera->CamDirScroll[0]->value()));
             return readout(camera->LocateText[0]);
         }},
        {"along", camera->CamDirScroll[1], [&] { return readout(camera->LocateText[1]); }},
        {"field of view", camera->FOVScroll,
         [&] {
             EXPECT_EQ(View3D().scene.camera.fov, static_cast<float>(camera->FOVScroll->value()));
             return readout(camera->FOVLabel);
         }},
    };
    for (const Bar& b : bars) {
        SCOPED_TRACE(b.name);
        ASSERT_GT(b.bar->height(), 100) << "the bar has room to move";
        faderinput::ExpectFaderRisesUpwards(b.bar, 40, b.shown);
        faderinput::ExpectFaderKeysRaiseUpwards(b.bar, 40, b.shown);
    }
    QScrollBar* across = camera->CamDirScroll[2];
    across->setValue(0);
    faderinput::ClickScrollBarAt(
        across, faderinput::ScrollBarPart(across, QStyle::SC_ScrollBarSubLine).center());
    EXPECT_EQ(across->value(), -across->singleStep());
    // The bar across takes the keys as well once clicked: Down and Page Down move it on, Up back.
    faderinput::ExpectClickedBarTakesItsKeys(
        across, 0, [&] { return readout(camera->LocateText[2]); },
        {{Qt::Key_Down, 1}, {Qt::Key_PageDown, across->pageStep()}, {Qt::Key_Up, -1}});
    across->setValue(across->minimum());
    EXPECT_LE(faderinput::ScrollBarPart(across, QStyle::SC_ScrollBarSlider).top() -
                  faderinput::ScrollBarPart(across, QStyle::SC_ScrollBarGroove).top(),
              1);
    camera->CamDirScroll[0]->setValue(100);
    camera->FOVScroll->setValue(150);
    QApplication::processEvents();
    SaveTestImage(camera->grab().toImage(), "view3d_camera_settings_height_100_fov_150");
    camera->close();
}

}  // namespace
