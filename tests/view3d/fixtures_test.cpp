// Instruments in 3D: the model each unit takes, the generic models, the description and beam
// colours of a node, the aim on every kind of position and the attribute setter.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cues/showpreset.h"
#include "model/editingstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "platform/scene3d/modelfile.h"
#include "render/redraw/nodes3dhook.h"
#include "view3d/fixtures3d.h"
#include "view3d/model_fixture.h"
#include "view3d/view3d_testing.h"

using scene3d::Node;
using scene3d::Vec3;
using view3dtest::ExpectNear;

namespace {

constexpr double kPi = 3.14159265358979;

double Degrees(double radians) {
    return radians * 180 / kPi;
}

class FixturesTest : public view3dtest::SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        FixtureTypes.ReDim(1);
        FixtureTypes(1).Type = "Fresnel";
    }
    void TearDown() override {
        scene3d::ClearModelCache();
        SceneFixture::TearDown();
    }
    // A unit of type 1 at plan (x, y) on no position, trim 20, focused below it.
    int32_t Unit(float x = 120, float y = 240) {
        Instrument u;
        u.Page = 1;
        u.Layer = 1;
        u.Number = "7";
        u.Type = VariantValue(int32_t{1});
        u.X = x;
        u.Y = y;
        u.Trim = 20;
        u.FocusX = x;
        u.FocusY = y;
        u.BeamOn = -1;
        u.Intensity = 255;
        const int32_t i = Append(Instruments, u);
        Instruments(i).Index3D = i + 39;
        return i;
    }
    Node& Build(int32_t i, uint32_t colour = 0xFFFFFF) {
        Build3DFixture(Scene(), i, colour);
        return *Scene().FindNode("FX" + std::to_string(Instruments(i).Index3D));
    }
    static std::vector<Node*> Beams(Node& node) {
        std::vector<Node*> beams;
        for (Node* p : FixtureChildList(node))
            if (p->NodeName.find("Beam") != std::string::npos) beams.push_back(p);
        return beams;
    }
    static const scene3d::Attribute& Cone(const Node& beam) {
        for (const auto& a : beam.attributes)
            if (a.kind == scene3d::AttributeKind::Cone) return a;
        throw std::runtime_error("no cone");
    }
};

TEST_F(FixturesTest, EachCategoryTakesItsModel) {
    struct Case {
        const char* type;
        int16_t circuits, moveable;
        const char* accessory;
        const char* model;
    } cases[] = {
        {"Automated", 0, 0, "", "MovingHead"},  // a moving head, not an ellipsoidal
        {"Ellipsoidal", 0, 0, "", "EllipsoidalSmall"},
        {"HMI Fresnel", 0, 0, "", "Fresnel"},
        {"PAR", 0, 0, "A3", "Par64Yoke"},
        {"PAR", 0, 0, "B4", "Par64Mirror"},
        {"PAR", 0, 0, "34", "Par64Yoke"},
        {"PAR", 0, 0, "", "par64"},
        {"Moving Head", 0, 2, "", "MovingHead"},
        {"Moving Head", 0, 1, "", "MovingMirror"},
        {"Moving Mirror", 0, -1, "", "MovingMirror"},
        {"Cyc", 4, 0, "", "Cyc4Cell"},
        {"Cyc", 6, 0, "", "Cyc6Cell"},
        {"Cyc", 0, 0, "", "Cyc1Cell"},
        {"Cyc", 8, 0, "", "Cyc1Cell"},
        {"Soft Light", 0, 0, "", "Cyc1Cell"},
        {"Strip", 0, 0, "", ""},
        {"Strip LED", 0, 0, "", ""},
        {"Striplight", 0, 0, "", "Default"},
        {"LED", 0, 0, "", "Source 4 PAR MFL"},
        {"Smoke/Haze", 0, 0, "", "Fogger"},
        {"Something Else", 0, 0, "", "Default"},
    };
    const int32_t i = Unit();
    for (const Case& c : cases) {
        FixtureTypes(1).Type = c.type;
        FixtureTypes(1).NumCircuits = c.circuits;
        FixtureTypes(1).Moveable = c.moveable;
        Instruments(i).Accessory = c.accessory;
        EXPECT_EQ(FixtureCategoryModel(i), c.model) << c.type << " " << c.accessory;
    }
}

TEST_F(FixturesTest, AStripIsTheBuiltInModelWithOneBeamPerLamp) {
    FixtureType& t = FixtureTypes(1);
    t.Type = "Strip";
    t.NumLamps = 4;
    t.LampSpacing = 12;
    const int32_t i = Unit();
    Node& n = Build(i);
    Node* pan = n.Child("Pan");
    ASSERT_NE(pan, nullptr);
    Node* tilt = pan->Child("Tilt");
    ASSERT_NE(tilt, nullptr);
    EXPECT_EQ(tilt->transform.RotX, 270.0f);
    const Node* housing = tilt->Child("Housing" + std::to_string(i));
    ASSERT_NE(housing, nullptr);
    // 5 lamp spaces across, one high, 1.2 long, whatever way the joint points.
    scene3d::Node copy;
    copy.attributes = housing->attributes;
    ExpectNear(view3dtest::Size(copy), {5, 1, 1.2f});
    std::vector<float> xs;
    for (Node* b : Beams(n)) xs.push_back(b->transform.X);
    EXPECT_EQ(xs, (std::vector<float>{-1.5f, -0.5f, 0.5f, 1.5f}));
    EXPECT_EQ(Beams(n)[3]->NodeName, "Beam4");

    t.LampSpacing = 0;  // half a foot apart
    Scene().RemoveAll();
    Node& m = Build(i);
    EXPECT_FLOAT_EQ(Beams(m)[1]->transform.X - Beams(m)[0]->transform.X, 0.5f);
}

TEST_F(FixturesTest, TheSymbolsModelFileComesFirstThenTheCategorysThenTheGenericModel) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("fixture-models-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    ModelDirectory = folder.string();
    // A model of a housing with one beam under the joints.
    std::string gltf = view3dtest::kFixtureGltf;
    const std::string tilt = "\"mesh\": 0}";
    gltf.replace(gltf.find(tilt), tilt.size(),
                 "\"mesh\": 0, \"children\": [2]}, {\"name\": \"Beam1\", \"mesh\": 0}");
    SymbolLibrary.ReDim(2);
    SymbolLibrary(2).Name = "S4 Fresnel";
    FixtureTypes(1).GraphIndex1 = 2;
    const int32_t i = Unit();
    const auto write = [&](const std::string& name) {
        std::ofstream(folder / (name + ".gltf")) << gltf;
    };
    // Nothing in the folder: the generic Fresnel, with its own housing.
    std::string error;
    scene3d::Node probe;
    std::ofstream(folder / "probe.gltf") << gltf;
    ASSERT_TRUE(scene3d::LoadModelInto(probe, (folder / "probe.gltf").string(), &error)) << error;
    Node& generic = Build(i);
    EXPECT_NE(generic.Child("Pan")->Child("Tilt")->Child("Housing" + std::to_string(i)), nullptr);
    write("Fresnel");
    Scene().RemoveAll();
    scene3d::ClearModelCache();
    Node& category = Build(i);
    EXPECT_EQ(category.Child("Pan")->Child("Tilt")->Child("Housing" + std::to_string(i)), nullptr);
    ASSERT_EQ(Beams(category).size(), 1u);
    // The file's beam is a cone sized to the throw (20 feet down, 1.5 times).
    EXPECT_FLOAT_EQ(Cone(*Beams(category)[0]).height, 30.0f);
    // A symbol's own model wins over the category's.
    std::filesystem::remove(folder / "Fresnel.gltf");
    write("S4 Fresnel");
    Scene().RemoveAll();
    scene3d::ClearModelCache();
    Node& own = Build(i);
    EXPECT_EQ(Beams(own).size(), 1u);
    EXPECT_EQ(own.Child("Pan")->Child("Tilt")->Child("Housing" + std::to_string(i)), nullptr);
    std::filesystem::remove_all(folder);
}

TEST_F(FixturesTest, TheDescriptionNamesThePositionChannelAndDmxOfAHungUnit) {
    const int32_t i = Unit();
    Instruments(i).ChannelNumber(1) = "12";
    Instruments(i).DimmerNumber(1) = 5;
    EXPECT_EQ(Build(i).Description, "Inst 7");
    LightingPosition p;
    p.Name = "1st Electric";
    p.Type = 1;
    p.TrimL = 20;
    Instruments(i).HolderNumber = static_cast<int16_t>(Append(LightingPositions, p));
    Scene().RemoveAll();
    EXPECT_EQ(Build(i).Description, "Inst 7, 1st Electric, Chan 12, DMX 5");
    Instruments(i).Automated = 2;
    Instruments(i).DMXAssign = 101;
    Scene().RemoveAll();
    EXPECT_EQ(Build(i).Description, "Inst 7, 1st Electric, Chan 12, DMX 101");
}

TEST_F(FixturesTest, EachCellTakesItsGelAndTheLiveLevelSetsTheOpacity) {
    FixtureType& t = FixtureTypes(1);
    t.Type = "Strip";
    t.NumLamps = 6;
    t.NumCircuits = 3;
    Gels.ReDim(2);
    Gels(1) = {};
    Gels(1).Alias = "R80";
    Gels(1).Blue = 200;
    Gels(2).Alias = "R80";  // a later gel of the same name wins
    Gels(2).Red = 10;
    Gels(2).Blue = 255;
    const int32_t i = Unit();
    Instruments(i).GelNumber(2) = "R80";
    Instruments(i).GelNumber(3) = "R80";
    Instruments(i).Intensity = 100;
    Node& n = Build(i, 0x0000FF);
    std::vector<uint32_t> colours;
    for (Node* b : Beams(n)) colours.push_back(b->material.Color);
    const uint32_t blue = 0xFF000A;
    EXPECT_EQ(colours, (std::vector<uint32_t>{0x0000FF, blue, blue, 0x0000FF, blue, blue}));
    for (Node* b : Beams(n)) EXPECT_NEAR(b->material.Opacity, 0.14f, 1e-6f);
    EXPECT_TRUE(n.Visible);

    Instruments(i).BeamOn = 0;  // off: sized and aimed, but dark
    Scene().RemoveAll();
    Node& off = Build(i);
    for (Node* b : Beams(off)) {
        EXPECT_EQ(b->material.Opacity, 0.0f);
        EXPECT_FLOAT_EQ(Cone(*b).height, 30.0f);
    }
}

// The place of the beam's tip and where it points, in the scene.
struct BeamRay {
    Vec3 tip, along;
};
BeamRay WorldBeam(const Node& fixture, const std::string& beam = "Beam1") {
    std::vector<const Node*> path;
    const auto find = [&](auto&& self, const Node& n) -> bool {
        path.push_back(&n);
        if (n.NodeName == beam) return true;
        for (const auto& c : n.children)
            if (self(self, *c)) return true;
        path.pop_back();
        return false;
    };
    if (!find(find, fixture)) throw std::runtime_error("no beam");
    scene3d::Matrix m;
    for (const Node* n : path) m = m * scene3d::NodeMatrix(*n);
    float h = 0;
    for (const auto& a : path.back()->attributes)
        if (a.kind == scene3d::AttributeKind::Cone) h = a.height;
    const Vec3 tip = m.Apply({0, 0, h / 2}), end = m.Apply({0, 0, -h / 2});
    return {tip, {end.x - tip.x, end.y - tip.y, end.z - tip.z}};
}

// How far the point lies off the beam's axis, feet; negative when it lies behind the tip.
float OffAxis(const BeamRay& r, const Vec3& p) {
    const Vec3 d{p.x - r.tip.x, p.y - r.tip.y, p.z - r.tip.z};
    const float len =
        std::sqrt(r.along.x * r.along.x + r.along.y * r.along.y + r.along.z * r.along.z);
    const Vec3 u{r.along.x / len, r.along.y / len, r.along.z / len};
    const float t = d.x * u.x + d.y * u.y + d.z * u.z;
    if (t < 0) return -1;
    const Vec3 off{d.x - t * u.x, d.y - t * u.y, d.z - t * u.z};
    return std::sqrt(off.x * off.x + off.y * off.y + off.z * off.z);
}

class AimTest : public FixturesTest {
  protected:
    int16_t Position(int16_t type, float x, float y, float trim) {
        LightingPosition p;
        p.Page = 1;
        p.Layer = 1;
        p.Type = type;
        p.X = x;
        p.Y = y;
        p.TrimL = trim;
        return static_cast<int16_t>(Append(LightingPositions, p));
    }
    FixtureAim Aim(int32_t i) {
        Node& n = Build(i);
        FixtureAim aim;
        Aim3DFixture(Scene(), n, i, &aim);
        return aim;
    }
    void ExpectAimedAtFocus(int32_t i) {
        const Instrument& u = Instruments(i);
        const Node& n = *Scene().FindNode("FX" + std::to_string(u.Index3D));
        const Vec3 focus{u.FocusX / 12, u.FocusZ, u.FocusY / 12};
        EXPECT_NEAR(OffAxis(WorldBeam(n), focus), 0, 0.01f) << "unit " << i;
    }
};

TEST_F(AimTest, AUnitHangsAtItsPositionsHeightAndPointsAtItsFocus) {
    struct Case {
        const char* what;
        int16_t type;
        float radius, roll, height;
        int16_t overhang;
        float yokeInches;
        const char* accessory;
        float unitX, unitY;
        Vec3 place;  // scene x, height, scene z
    } cases[] = {
        // A pipe at trim 20: a one-foot yoke unless the unit hangs on a moving yoke.
        {"straight pipe", 1, 0, 0, 0, 0, 0, "", 120, 180, {10, 19, 15}},
        {"moving yoke", 1, 0, 0, 0, 0, 0, "3", 120, 180, {10, 20, 15}},
        {"curved pipe", 1, 120, 0, 0, 0, 0, "", 96, 204, {8, 19, 17}},
        {"pre-rigged pipe", 5, 0, 0, 0, 0, 0, "", 120, 180, {10, 19, 15}},
        // An upright pipe 10 feet long from trim 2: the unit 2 feet along it, at its point.
        {"upright pipe", 1, 0, 1, 0, 0, 0, "", 96, 240, {10, 8, 20}},
        // A truss 1 foot deep at trim 20 with an 18-inch yoke, under it or over it.
        {"truss", 2, 0, 0, 12, 0, 18, "", 120, 180, {10, 17.5f, 15}},
        {"truss overhung", 2, 0, 0, 12, -1, 18, "", 120, 180, {10, 18.5f, 15}},
        // A ladder at (10, 20) feet, trim 20: 3 feet down it.
        {"ladder", 3, 0, 0, 0, 0, 0, "", 132, 204, {11, 16, 20}},
        // A boom at (10, 20) with its symbol at (30, 20), trim 0: 5 feet up, at the symbol.
        {"boom", 4, 0, 0, 0, 0, 0, "", 120, 180, {30, 4, 20}},
    };
    for (const Case& c : cases) {
        view3dtest::UseTestDrawing();
        FixtureTypes.ReDim(1);
        FixtureTypes(1).Type = "Fresnel";
        FixtureTypes(1).YLENI = c.yokeInches;
        const int32_t i = Unit(c.unitX, c.unitY);
        Instrument& u = Instruments(i);
        u.Accessory = c.accessory;
        u.Overhang = c.overhang;
        u.FocusX = 300;
        u.FocusY = 420;
        u.FocusZ = 5;
        const int16_t p = Position(c.type, 120, 240, c.type == 4 ? 0 : (c.roll > 0 ? 2 : 20));
        LightingPosition& pos = LightingPositions(p);
        pos.Radius = c.radius;
        pos.Roll = static_cast<int16_t>(c.roll);
        pos.Length = 10;
        pos.Height = c.height;
        pos.SymbolX = 360;
        pos.SymbolY = 240;
        u.HolderNumber = p;
        const FixtureAim aim = Aim(i);
        SCOPED_TRACE(c.what);
        ExpectNear({aim.x, aim.z, aim.y}, c.place);
        EXPECT_EQ(aim.jointFlag, 1);
        EXPECT_EQ(aim.heading, 0.0f);
        const Node& n = *Scene().FindNode("FX" + std::to_string(u.Index3D));
        EXPECT_EQ(n.transform.RotY, 0.0f);  // a conventional unit keeps its built turn
        ExpectAimedAtFocus(i);
    }
}

TEST_F(AimTest, PanAndTiltAreTheAnglesToTheFocusPoint) {
    // 19 feet up on a pipe at (10, 15), focused 10 feet across to +x at the floor: pan turns
    // by atan(10 / 19) from straight down, tilt stays at the middle of its range.
    const int32_t i = Unit(120, 180);
    Instruments(i).FocusX = 240;
    Instruments(i).FocusY = 180;
    Instruments(i).HolderNumber = Position(1, 120, 240, 20);
    const FixtureAim aim = Aim(i);
    const double across = Degrees(std::atan2(10.0, 19.0));
    EXPECT_NEAR(aim.pan, 180 + across, 1e-3);
    EXPECT_NEAR(aim.tilt, 180, 1e-3);
    // Then 12 feet along +y and 5 up: tilt leans by the angle out of the across plane.
    Instruments(i).FocusX = 120;
    Instruments(i).FocusY = 324;
    Instruments(i).FocusZ = 4;
    const FixtureAim along = Aim(i);
    EXPECT_NEAR(along.pan, 180, 1e-3);
    EXPECT_NEAR(along.tilt, 180 + Degrees(std::atan2(12.0, 15.0)), 1e-3);
    ExpectAimedAtFocus(i);
}

TEST_F(AimTest, AMovingHeadTurnsToItsMountingAndReachesItsFocus) {
    FixtureType& t = FixtureTypes(1);
    t.Type = "Moving Head";
    t.Moveable = 2;
    t.PAN = 540;
    t.TILT = 270;
    const int32_t i = Unit(120, 180);
    Instrument& u = Instruments(i);
    u.Automated = 2;
    u.Orientation = 90;
    u.FocusX = 200;
    u.FocusY = 100;
    u.FocusZ = 3;
    // Without a holder, overhung: standing on its base, turned half round.
    u.Overhang = -1;
    FixtureAim aim = Aim(i);
    EXPECT_EQ(aim.heading, 90.0f);
    EXPECT_EQ(aim.mountTilt, 180.0f);
    EXPECT_EQ(aim.z, 20.0f);
    EXPECT_EQ(aim.jointFlag, 0);
    const Node& n = *Scene().FindNode("FX" + std::to_string(u.Index3D));
    EXPECT_EQ(n.transform.RotX, 180.0f);
    EXPECT_EQ(n.transform.RotY, 90.0f);
    ExpectAimedAtFocus(i);
    // Hung on a truss, turned 30 degrees.
    u.Overhang = 0;
    u.Orientation = 30;
    u.HolderNumber = Position(2, 120, 240, 20);
    Scene().RemoveAll();
    aim = Aim(i);
    EXPECT_EQ(aim.heading, 330.0f);
    EXPECT_EQ(aim.mountTilt, 0.0f);
    ExpectAimedAtFocus(i);
    u.Orientation = 0;
    Scene().RemoveAll();
    EXPECT_EQ(Aim(i).heading, 0.0f);  // not 360
}

TEST_F(AimTest, AFocusStraightBelowIsNudgedAndTheBeamPointsDown) {
    const int32_t i = Unit(120, 180);  // focus at the unit's plan point, on the floor
    Instruments(i).HolderNumber = Position(1, 120, 240, 20);
    Aim(i);
    const BeamRay r = WorldBeam(*Scene().FindNode("FX" + std::to_string(Instruments(i).Index3D)));
    EXPECT_NEAR(r.along.x, 0, 1e-3);
    EXPECT_NEAR(r.along.z, 0, 1e-3);
    EXPECT_LT(r.along.y, 0);
    EXPECT_NEAR(r.along.y, -19 * 1.5f, 1e-3);  // 1.5 times the throw
}

class AttributeTest : public FixturesTest {
  protected:
    // A strip of six lamps on `circuits` circuits.
    Node& Strip(int16_t circuits) {
        FixtureType& t = FixtureTypes(1);
        t.Type = "Strip";
        t.NumLamps = 6;
        t.NumCircuits = circuits;
        unit_ = Unit();
        return Build(unit_);
    }
    void Set(int16_t kind, int16_t flag, float value) {
        SetFixture3DAttribute(Scene(), unit_, kind, flag, value);
    }
    std::vector<float> Opacities(Node& n) {
        std::vector<float> o;
        for (Node* b : Beams(n)) o.push_back(b->material.Opacity);
        return o;
    }
    int32_t unit_ = 0;
};

TEST_F(AttributeTest, IntensityReachesTheBeamsOfItsCircuit) {
    Node& n = Strip(3);
    Set(8, 1, 0);
    Set(8, 2, 0);
    Set(8, 3, 0);
    Set(8, 2, 255);
    const float lit = 0.357f;
    EXPECT_EQ(Opacities(n), (std::vector<float>{0, lit, 0, 0, lit, 0}));
    // Levels beyond full are held to full.
    Set(8, 1, 900);
    EXPECT_FLOAT_EQ(Opacities(n)[0], lit);
    // On one circuit every beam is the circuit's, and a type of no circuits counts one.
    for (const int16_t circuits : {int16_t{1}, int16_t{0}}) {
        view3dtest::UseTestDrawing();
        FixtureTypes.ReDim(1);
        Node& m = Strip(circuits);
        Set(8, 1, 0);
        EXPECT_EQ(Opacities(m), std::vector<float>(6, 0.0f)) << circuits;
        Set(11, 1, 0x00FF00);
        for (Node* b : Beams(m)) EXPECT_EQ(b->material.Color, 0x00FF00u) << circuits;
    }
}

TEST_F(AttributeTest, PanAndTiltTurnTheJointsWithinOneTurn) {
    FixtureType& t = FixtureTypes(1);
    t.Type = "Moving Head";
    t.Moveable = 2;
    t.PAN = 540;
    t.TILT = 270;
    unit_ = Unit();
    Node& n = Build(unit_);
    const auto pan = [&] { return n.Child("Pan")->AxisB; };
    const auto tilt = [&] { return n.Child("Pan")->Child("Tilt")->AxisA; };
    struct Case {
        int16_t kind, flag;
        float value, angle;
    } cases[] = {
        {6, -1, 0, 270},  // -90 is the same turn as 270
        {6, -1, 255, 90}, {6, -1, 127.5f, 180}, {6, 0, 300, 30},
        {7, -1, 0, 45},   {7, -1, 255, 315},    {7, 1, 10, 145},
    };
    for (const Case& c : cases) {
        Set(c.kind, c.flag, c.value);
        EXPECT_NEAR(c.kind == 6 ? pan() : tilt(), c.angle, 1e-3) << c.kind << " " << c.value;
    }
    // A conventional unit turns through a whole circle: 10 - 180 and 10 + 180 are one turn.
    t.Moveable = 0;
    Set(6, 0, 10);
    EXPECT_NEAR(pan(), 190, 1e-3);
    Set(6, 1, 10);
    EXPECT_NEAR(pan(), 190, 1e-3);
}

TEST_F(AttributeTest, BeamAngleColourMixingAndTheFitToTheThrow) {
    Node& n = Strip(2);
    // Every cone 30 feet long (20 feet of throw); a 25 degree cone 10 feet long is 2.2 across.
    for (Node* b : Beams(n)) EXPECT_FLOAT_EQ(Cone(*b).height, 30.0f);
    Set(15, 1, 0);
    for (Node* b : Beams(n)) EXPECT_FLOAT_EQ(b->transform.Z, -15.0f);
    for (Node* b : Beams(n)) const_cast<scene3d::Attribute&>(Cone(*b)).height = 10;
    Set(9, 0, 25);
    for (Node* b : Beams(n)) EXPECT_FLOAT_EQ(Cone(*b).radius, 2.2f);
    Set(10, 0, 30);
    for (Node* b : Beams(n)) EXPECT_FLOAT_EQ(Cone(*b).radius, 2.7f);
    // A nearly flat cone is held at the widest radius kept, on every cone alike.
    Set(9, 0, 179.999f);
    for (Node* b : Beams(n)) EXPECT_FLOAT_EQ(Cone(*b).radius, 3276.7f);
    // Cyan takes the red out of white, yellow the blue, magenta the green; circuit 2 only.
    Set(11, 2, 0xFFFFFF);
    Set(12, 2, 255);
    EXPECT_EQ(Beams(n)[1]->material.Color, 0xFFFF00u);
    Set(13, 2, 255);
    EXPECT_EQ(Beams(n)[1]->material.Color, 0x00FF00u);
    Set(14, 2, 55);
    EXPECT_EQ(Beams(n)[1]->material.Color, 0x00C800u);
    EXPECT_EQ(Beams(n)[0]->material.Color, 0xFFFFFFu);
}

TEST_F(AttributeTest, WhatChangesNothing) {
    Node& n = Strip(2);
    // A focus at the unit itself: cones one foot long.
    Instruments(unit_).FocusZ = 20;
    Set(15, 1, 0);
    for (Node* b : Beams(n)) EXPECT_FLOAT_EQ(Cone(*b).height, 1.0f);
    const auto snapshot = [&] {
        std::vector<float> v;
        for (Node* b : Beams(n)) {
            v.push_back(b->material.Opacity);
            v.push_back(static_cast<float>(b->material.Color));
            v.push_back(Cone(*b).radius);
        }
        v.push_back(n.transform.X);
        return v;
    };
    const std::vector<float> kept = snapshot();
    SetFixture3DAttribute(Scene(), 0, 8, 1, 255);  // no instrument 0
    SetFixture3DAttribute(Scene(), unit_, 16, 1, 255);
    SetFixture3DAttribute(Scene(), unit_, -1, 1, 255);
    SetFixture3DAttribute(Scene(), 99, 8, 1, 255);  // beyond the table: quietly nothing
    Instruments(unit_).Index3D = 7;                 // its node is not in the scene
    SetFixture3DAttribute(Scene(), unit_, 0, 0, 55);
    EXPECT_EQ(snapshot(), kept);
    // Positions and turns go on the node's transform.
    Instruments(unit_).Index3D = unit_ + 39;
    Set(0, 0, 3);
    Set(1, 0, 4);
    Set(4, 0, 90);
    ExpectNear({n.transform.X, n.transform.Y, n.transform.RotY}, {3, 4, 90});
}

// What a call marks: a value that stays marks nothing (a fade step sets every unit, most to the
// level they have); a colour or opacity alone repaints the node, keeping its id, so that the 3D
// view recolours it; a shape, joint or place changes its id, so that the view uploads it again.
TEST_F(AttributeTest, ACallMarksTheNodeOnlyWhenAValueChanges) {
    Node& n = Strip(2);
    Set(8, 1, 100);
    Set(11, 2, 0xFFFFFF);
    enum Mark { kNothing, kRepainted, kChanged };
    const struct {
        int16_t kind, flag;
        float value;
        Mark mark;
    } cases[] = {
        {8, 1, 100, kNothing},  {8, 1, 101, kRepainted},     {8, 1, 101, kNothing},
        {8, 2, 0, kRepainted},  {11, 2, 0xFFFFFF, kNothing}, {11, 2, 0x00FF00, kRepainted},
        {12, 2, 255, kNothing}, {12, 2, 0, kRepainted},      {9, 0, 20, kChanged},
        {9, 0, 20, kNothing},   {6, 0, 30, kChanged},        {6, 0, 30, kNothing},
        {0, 0, 3, kChanged},    {0, 0, 3, kNothing},         {15, 1, 0, kChanged},
        {15, 1, 0, kNothing},
    };
    for (const auto& c : cases) {
        const uint64_t id = n.id, paint = n.paint, revision = Scene().Revision(),
                       painted = Scene().PaintRevision();
        Set(c.kind, c.flag, c.value);
        const std::string what = std::to_string(c.kind) + " " + std::to_string(c.value);
        EXPECT_EQ(n.id != id, c.mark == kChanged) << what;
        EXPECT_EQ(Scene().Revision() != revision, c.mark == kChanged) << what;
        EXPECT_EQ(n.paint != paint, c.mark == kRepainted) << what;
        EXPECT_EQ(Scene().PaintRevision() != painted, c.mark == kRepainted) << what;
    }
}

TEST_F(AttributeTest, TheDrawingWindowsCallsReachTheSceneThroughItsHook) {
    InstallView3D();
    Node& n = Strip(2);
    ::SetFixture3DAttribute(unit_, kFixture3DIntensity, 2, 0);
    EXPECT_EQ(Opacities(n)[1], 0.0f);
    EXPECT_GT(Opacities(n)[0], 0.0f);
    ::SetFixture3DAttribute(unit_, kFixture3DBeamColor, 1, 0x0000FF);
    EXPECT_EQ(Beams(n)[0]->material.Color, 0x0000FFu);
    // A refresh of the beam aims the node again where the unit now is.
    Instruments(unit_).X = 360;
    ::Refresh3DFixtureBeam(unit_);
    Node* again = Scene().FindNode("FX" + std::to_string(Instruments(unit_).Index3D));
    ASSERT_EQ(again, &n);
    EXPECT_FLOAT_EQ(n.transform.X, 30.0f);
    // A rebuild takes the caller's gel colour.
    ::Refresh3DFixture(unit_, 0, 0x00FF00);
    Node* rebuilt = Scene().FindNode("FX" + std::to_string(Instruments(unit_).Index3D));
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(Beams(*rebuilt)[0]->material.Color, 0x00FF00u);
    EXPECT_EQ(Scene().Count(), 1u);
    UninstallView3D();
}

TEST_F(FixturesTest, TheSceneBuildLightsEachUnitInItsFirstGel) {
    Gels.ReDim(1);
    Gels(1).Alias = "R27";
    Gels(1).Red = 200;
    const int32_t red = Unit(120, 240);
    Instruments(red).GelNumber(1) = "R27";
    const int32_t plain = Unit(240, 240);
    DisplayPreferences(1).ViewGrid = 0;
    BuildScene3D();
    EXPECT_EQ(Beams(*Scene().FindNode("FX" + std::to_string(Instruments(red).Index3D)))[0]
                  ->material.Color,
              200u);
    EXPECT_EQ(Beams(*Scene().FindNode("FX" + std::to_string(Instruments(plain).Index3D)))[0]
                  ->material.Color,
              0xFFFFFFu);
}

}  // namespace

namespace {

// A cue shown with the 3D view on: a moving head takes its level, its colour mix and its aim
// from the cue's channels, a conventional unit its level, and the rest stay dark.
TEST_F(AimTest, ACueLightsColoursAndAimsTheUnitsIn3D) {
    const auto shown = SetDisplayViewCheckedHook([](int view) { return view == 3 ? -1 : 0; });
    FixtureTypes.ReDim(2);
    FixtureTypes(1).Type = "Fresnel";
    FixtureTypes(1).NumCircuits = 1;
    FixtureType& head = FixtureTypes(2);
    head.Type = "Moving Head";
    head.Moveable = 2;
    head.PAN = 540;
    head.TILT = 270;
    head.AngleFMax = 20;
    head.ChDimmer = 1;
    head.ChPan(0) = 2;
    head.ChTilt(0) = 4;
    head.ChCyan = 6;
    head.ChYellow = 7;
    head.ChMagenta = 8;
    const int32_t lamp = Unit(120, 240);
    Instruments(lamp).ChannelNumber(1) = "3";
    Instruments(lamp).BeamOn = 0;
    Instruments(lamp).Intensity = 0;
    const int32_t mover = Unit(360, 240);
    Instrument& u = Instruments(mover);
    u.Type = VariantValue(int32_t{2});
    u.Automated = 2;
    u.DMXAssign = 10;
    u.BeamOn = 0;
    u.Intensity = 0;
    InstallView3D();
    BuildScene3D();
    Node& moverNode = *Scene().FindNode("FX" + std::to_string(u.Index3D));
    Node& lampNode = *Scene().FindNode("FX" + std::to_string(Instruments(lamp).Index3D));
    EXPECT_EQ(Beams(moverNode)[0]->material.Opacity, 0.0f);
    const float panBefore = moverNode.Child("Pan")->AxisB;
    CueList.ReDim(0, 1);
    Cue& cue = CueList(1);
    cue.Levels(3) = 128;   // the Fresnel's channel
    cue.Levels(11) = 255;  // the head: full, panned, tilted, cyan
    cue.Levels(12) = 40;
    cue.Levels(14) = 90;
    cue.Levels(16) = 255;
    ShowPreset(1, 0, 0);
    EXPECT_NEAR(Beams(lampNode)[0]->material.Opacity, 128 * kBeamOpacityPerLevel, 1e-6);
    EXPECT_NEAR(Beams(moverNode)[0]->material.Opacity, 0.357f, 1e-6);
    EXPECT_EQ(Beams(moverNode)[0]->material.Color, 0xFFFF00u) << "cyan: no red";
    EXPECT_NE(moverNode.Child("Pan")->AxisB, panBefore) << "the head turned";
    ExpectAimedAtFocus(mover);  // where the cue's pan and tilt put its focus
    // A cue of nothing takes the light out again.
    CueList.ReDim(0, 2);
    ShowPreset(2, 0, 0);
    EXPECT_EQ(Beams(lampNode)[0]->material.Opacity, 0.0f);
    EXPECT_EQ(Beams(moverNode)[0]->material.Opacity, 0.0f);
    UninstallView3D();
    SetDisplayViewCheckedHook(shown);
}

}  // namespace
