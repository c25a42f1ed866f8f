// Fixture nodes: the model a unit takes, the generic models of the categories, the node's
// description, body colour and beam cones.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "platform/scene3d/modelfile.h"
#include "render/redraw/instrumentcolours.h"
#include "render/unitfixturetype.h"
#include "view3d/fixtures3d.h"
#include "view3d/primitives.h"

using scene3d::Node;

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

bool Has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// A beam cone k under the joint: its tip at the joint, shining along the joint's -z.
Node& AddBeamCone(Node& joint, int32_t k, float x, float z) {
    Node& beam = joint.AddChild("Beam" + std::to_string(k));
    scene3d::Attribute& cone = beam.Add(scene3d::AttributeKind::Cone, "Cone");
    cone.topRadius = 0;
    cone.radius = 9.0f;
    cone.height = 15.0f;
    beam.material.Opacity = 0.5f;
    beam.transform.X = x;
    beam.transform.Z = z;
    return beam;
}

// A box w wide, h high and d long behind the joint (toward +z), centred on the joint's axis.
void AddHousing(Node& joint, const std::string& name, float w, float h, float d, float x = 0) {
    // The colour has to be set before AddMeshBox, which copies it into the mesh. The box is built
    // with its bottom at y = 0 and centred in z, hence the shift down by h / 2 and back by d / 2.
    Node& housing = joint.AddChild(name);
    housing.material.Color = kFixtureBodyColour;
    AddMeshBox(housing, w, h, h, d);
    housing.transform.X = x;
    housing.transform.Y = -h / 2;
    housing.transform.Z = d / 2;
}

// The joints "Pan" and "Tilt" (turned so that its -z points down at rest).
Node& AddJoints(Node& node) {
    Node& pan = node.AddChild("Pan");
    Node& tilt = pan.AddChild("Tilt");
    tilt.transform.SetRotation(270, 0, 0);
    return tilt;
}

// The housing sizes of the generic models (feet): across, high, long.
struct Shape {
    const char* model;
    float w, h, d;
};
// The last entry is the fallback for a name that is not listed, so new shapes go in above it.
constexpr Shape kShapes[] = {
    {"EllipsoidalSmall", 0.6f, 0.6f, 2.0f},
    {"Ellipsoidal", 0.7f, 0.7f, 2.2f},
    {"Fresnel", 0.9f, 0.9f, 1.1f},
    {"par64", 0.8f, 0.8f, 1.3f},
    {"Par64Yoke", 0.8f, 0.8f, 1.3f},
    {"Par64Mirror", 0.8f, 0.8f, 1.3f},
    {"Source 4 PAR MFL", 0.7f, 0.7f, 1.2f},
    {"MovingHead", 0.9f, 0.9f, 1.1f},
    {"MovingMirror", 0.7f, 0.7f, 2.0f},
    {"Space Light White", 1.6f, 1.6f, 1.4f},
    {"Scoop", 1.5f, 1.5f, 0.9f},
    {"FollowSpot", 0.8f, 0.8f, 3.5f},
    {"Fogger", 1.2f, 0.8f, 2.0f},
    {"Default", 0.8f, 0.8f, 1.2f},
};

// Turns a missing type into error 9, so the builders can use the reference without a test.
// Build3DFixture calls this before it creates the entity, which is why a failure leaves no
// half-built node in the scene.
const FixtureType& TypeOf(const Instrument& unit) {
    const FixtureType* type = UnitFixtureType(unit);
    if (!type) throw VbError(9, "Subscript out of range");
    return *type;
}

}  // namespace

uint32_t FixtureBeamColour(int32_t instrument) {
    // A value of 0 stands for no gel, so a gel that is pure black also shows as white.
    const uint32_t gel = InstrumentFirstGelValue(instrument);
    return gel == 0 ? kWhite : gel;
}

int32_t BeamNumber(const std::string& name) {
    if (name.size() <= 4) return 0;
    return static_cast<int32_t>(vb::CLng(vb::Val(name.substr(4))));
}

// A parent comes before its children: the built-in strip model gives Pan, Tilt, the housing,
// Beam1, Beam2 and so on. The node itself is not in the list. The pointers are not owned and hold
// only while the tree keeps these children.
std::vector<Node*> FixtureChildList(Node& node) {
    std::vector<Node*> list;
    // The lambda receives itself as an argument because a lambda has no name of its own to recurse
    // by.
    const auto walk = [&](auto&& self, Node& n) -> void {
        for (auto& child : n.children) {
            list.push_back(child.get());
            self(self, *child);
        }
    };
    walk(walk, node);
    return list;
}

std::string FixtureCategoryModel(int32_t instrument) {
    const Instrument& unit = Instruments(instrument);
    const FixtureType& type = TypeOf(unit);
    const std::string t = vb::UCase(type.Type);
    const int16_t cells = type.NumCircuits == 0 ? int16_t{1} : type.NumCircuits;
    // Compares the whole upper-cased type text, so "PAR LED" does not match "PAR".
    const auto is = [&](std::initializer_list<const char*> names) {
        return std::any_of(names.begin(), names.end(), [&](const char* n) { return t == n; });
    };
    // An accessory text containing "3" wins over one containing "4": "34" gives the yoke model.
    const auto parModel = [&](const char* plain) -> std::string {
        if (Has(unit.Accessory, "3")) return "Par64Yoke";
        if (Has(unit.Accessory, "4")) return "Par64Mirror";
        return plain;
    };
    // An automated unit is a moving head.
    if (is({"AUTOMATED"})) return "MovingHead";
    if (is({"ELLIPSOIDAL", "ELLIPSOIDAL SPOTS"})) return "EllipsoidalSmall";
    if (is({"FRESNEL", "TUNGSTEN FRESNEL", "HMI FRESNEL", "CARBON ARC", "OPEN FACE"}))
        return "Fresnel";
    if (is({"PAR", "HMI PAR"})) return parModel("par64");
    if (is({"MOVING", "MOVING FIXTURE", "MOVING HEAD", "MOVING MIRROR"}))
        return std::abs(type.Moveable) == 1 ? "MovingMirror" : "MovingHead";
    // Cell counts outside 1 to 6 fall back to one cell: 4 gives "Cyc4Cell", 8 gives "Cyc1Cell".
    if (is({"CYC"})) return "Cyc" + std::to_string(cells >= 1 && cells <= 6 ? cells : 1) + "Cell";
    if (is({"SPACE LIGHT"})) return "Space Light White";
    if (is({"SCOOP"})) return "Scoop";
    if (is({"SOFT LIGHT"})) return "Cyc1Cell";
    // The empty name sends Build3DFixture to the built-in lamp row instead of a category model.
    if (is({"STRIP", "STRIP LED"})) return "";
    if (is({"FOLLOW SPOTS"})) return "FollowSpot";
    if (is({"LED", "PAR LED"})) return parModel("Source 4 PAR MFL");
    if (is({"SMOKE/HAZE"})) return "Fogger";
    return "Default";
}

int16_t BuildDefaultFixtureModel(Node& fixtureNode, int32_t instrumentIndex) {
    const Instrument& unit = Instruments(instrumentIndex);
    const FixtureType& type = TypeOf(unit);
    const int16_t n = type.NumLamps;
    // Dividing by 12 turns a spacing in inches into feet; a type without a spacing gets half a
    // foot.
    const float s = type.LampSpacing == 0 ? 0.5f : type.LampSpacing / 12;
    Node& tilt = AddJoints(fixtureNode);
    AddHousing(tilt, "Housing" + std::to_string(instrumentIndex), (n + 1) * s, s, s + 0.2f);
    // The housing is one spacing wider than the lamps need, which leaves a full spacing from each
    // end to the outermost lamp. With 4 lamps at 0.5 the housing is 2.5 wide and the beams stand
    // at -0.75, -0.25, 0.25 and 0.75.
    float x = -(n + 1) * s / 2 + s;
    for (int32_t k = 1; k <= n; ++k, x += s) AddBeamCone(tilt, k, x, -s);
    return 0;
}

void BuildCategoryFixtureModel(Node& fixtureNode, int32_t instrumentIndex,
                               const std::string& model) {
    const std::string housing = "Housing" + std::to_string(instrumentIndex);
    if (model.rfind("Cyc", 0) == 0) {
        // One cell beside the next, each with its own beam.
        const int32_t cells = std::max<int32_t>(1, static_cast<int32_t>(vb::Val(model.substr(3))));
        Node& tilt = AddJoints(fixtureNode);
        const float w = 1.0f;
        for (int32_t k = 1; k <= cells; ++k) {
            // Centres the row on the joint: 4 cells stand at -1.5, -0.5, 0.5 and 1.5. Each housing
            // is 0.95 wide on a pitch of 1, which leaves a narrow gap between neighbours.
            const float x = (static_cast<float>(k) - (static_cast<float>(cells) + 1) / 2) * w;
            AddHousing(tilt, housing, w * 0.95f, 1.1f, 0.8f, x);
            AddBeamCone(tilt, k, x, 0);
        }
        return;
    }
    Shape shape = kShapes[std::size(kShapes) - 1];
    for (const Shape& s : kShapes)
        if (model == s.model) shape = s;
    Node& tilt = AddJoints(fixtureNode);
    AddHousing(tilt, housing, shape.w, shape.h, shape.d);
    if (model == "MovingHead" || model == "MovingMirror") {
        // The yoke: two arms beside the head and the plate they hang from.
        Node& pan = *fixtureNode.Child("Pan");
        // The yoke hangs on the pan joint, so it turns with the pan but stays still while the head
        // tilts. For the 0.9 wide moving head the arms are centred at 0.53 and are 0.1 thick,
        // which clears the head by 0.03 on each side.
        const float arm = shape.w / 2 + 0.08f;
        for (const float x : {-arm, arm}) {
            Node& side = pan.AddChild("Yoke");
            side.material.Color = kFixtureBodyColour;
            AddMeshBox(side, 0.1f, 0.9f, 0.9f, 0.3f);
            side.transform.X = x;
        }
        Node& plate = pan.AddChild("Base");
        plate.material.Color = kFixtureBodyColour;
        // Reaches to the outer faces of both arms and lies on their upper ends, at the arm height
        // of 0.9.
        AddMeshBox(plate, 2 * arm + 0.1f, 0.12f, 0.12f, 0.6f);
        plate.transform.Y = 0.9f;
    }
    AddBeamCone(tilt, 1, 0, 0);
}

int16_t Build3DFixture(scene3d::Scene& scene, int32_t instrumentIndex, uint32_t beamColor) {
    const Instrument& unit = Instruments(instrumentIndex);
    const FixtureType& type = TypeOf(unit);
    const int16_t cells = type.NumCircuits == 0 ? int16_t{1} : type.NumCircuits;
    const std::string typeText = vb::UCase(type.Type);
    const int32_t symbol = unit.UseGraphic != 0 ? type.GraphIndex2 : type.GraphIndex1;
    // Only these two exact names force the built-in model. The test below is wider: any type text
    // containing "STRIP" passes over the symbol's own model file.
    const bool strip = typeText == "STRIP" || typeText == "STRIP LED";
    std::optional<std::string> path;
    if (!Has(typeText, "STRIP") && SymbolLibrary.IsCreated() && SymbolLibrary.InRange(symbol))
        path = scene3d::ModelFileFor(ModelDirectory, SymbolLibrary(symbol).Name);
    const std::string category = FixtureCategoryModel(instrumentIndex);
    if (!path && !strip) path = scene3d::ModelFileFor(ModelDirectory, category);
    // The file is read into a separate node, so a load that fails leaves nothing behind in the
    // fixture and the generic models take over. Only the children are moved across.
    Node loaded;
    const bool fromFile = path && scene3d::LoadModelInto(loaded, *path);

    const std::string name = "FX" + std::to_string(unit.Index3D);
    Node& node = scene.CreateEntity(name);
    node.Visible = strip;
    if (fromFile) {
        node.children = std::move(loaded.children);
        // A model marks its beams by name; each becomes a cone sized below.
        for (Node* part : FixtureChildList(node)) {
            if (!Has(part->NodeName, "Beam")) continue;
            part->attributes.clear();
            scene3d::Attribute& cone = part->Add(scene3d::AttributeKind::Cone, "Cone");
            cone.radius = 9.0f;
            cone.height = 15.0f;
        }
    } else if (strip || category.empty()) {
        BuildDefaultFixtureModel(node, instrumentIndex);
    } else {
        BuildCategoryFixtureModel(node, instrumentIndex, category);
    }

    node.Description = "Inst " + unit.Number;
    if (unit.HolderNumber >= 1) {
        // The lookup has a step of its own so that a holder number that cannot be looked up costs
        // only the position name. A complete text reads like "Inst 5, First Pipe, Chan 12, DMX
        // 101".
        ResumeNextStep(
            [&] { node.Description += ", " + LightingPositions(unit.HolderNumber).Name; });
        const int32_t dmx = unit.Automated != 0 ? unit.DMXAssign : unit.DimmerNumber(1);
        node.Description += ", Chan " + unit.ChannelNumber(1) + ", DMX " + std::to_string(dmx);
    }
    node.NodeFlag = true;
    node.NodeMode = 2;
    node.material.Color = kFixtureBodyColour;

    // Cell colours: cell 1 the beam colour; the cells of a multi-cell unit their own gels.
    uint32_t cellColor[7] = {kWhite, beamColor, kWhite, kWhite, kWhite, kWhite, kWhite};
    // The search runs through the whole gel table, so the last gel with a matching alias decides
    // the colour. The bytes are packed with red lowest: (255, 128, 0) becomes 0x0080FF.
    if (cells >= 2 && type.Moveable == 0)
        for (int32_t g = 1; Gels.IsCreated() && g <= Gels.UBound(); ++g)
            for (int k = 2; k <= 6; ++k)
                if (unit.GelNumber(k) == Gels(g).Alias)
                    cellColor[k] = static_cast<uint32_t>(Gels(g).Red & 0xFF) |
                                   static_cast<uint32_t>(Gels(g).Green & 0xFF) << 8 |
                                   static_cast<uint32_t>(Gels(g).Blue & 0xFF) << 16;
    for (Node* part : FixtureChildList(node)) {
        if (!Has(part->NodeName, "Beam")) continue;
        // All beams of a moving unit count as cell 1 and share the beam colour. On other units the
        // beams wrap around the cells: beam 4 of a 3-cell unit takes the colour of cell 1.
        const int16_t c =
            type.Moveable != 0 ? int16_t{1} : BeamCircuit(BeamNumber(part->NodeName), cells);
        part->Visible = true;
        // A cell above the sixth has no gel of its own: it shows the beam colour.
        part->material.Color = c >= 1 && c <= 6 ? cellColor[c] : beamColor;
        // A unit whose beam is off shows no light in any cell; one switched on with no live
        // level shows at full.
        const int16_t level = unit.BeamOn == 0     ? int16_t{0}
                              : unit.Intensity > 0 ? unit.Intensity
                                                   : int16_t{255};
        part->material.Opacity = static_cast<float>(level) * kBeamOpacityPerLevel;
    }
    // Length and spread from the throw, the aim, the light.
    ResumeNextStep([&] { Aim3DFixture(scene, node, instrumentIndex); });
    node.Visible = true;
    scene.Changed(node);
    return 0;
}
