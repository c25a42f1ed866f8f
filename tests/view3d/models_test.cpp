// Model files of the 3D view: a glTF file in the model folder gives an item its model with the
// file's named parts and colours; names that would leave the folder, damaged files and devices
// give no model, and the item is its box.
#include <filesystem>
#include <fstream>

#include "model/library_equipment.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "platform/scene3d/modelfile.h"
#include "view3d/model_fixture.h"
#include "view3d/view3d_testing.h"

using view3dtest::ExpectNear;
using view3dtest::kFixtureGltf;

namespace {

namespace fs = std::filesystem;

// The part of that name anywhere under the node.
scene3d::Node* FindPart(scene3d::Node& node, const std::string& name) {
    for (auto& child : node.children) {
        if (child->NodeName == name) return child.get();
        if (scene3d::Node* found = FindPart(*child, name)) return found;
    }
    return nullptr;
}

class ModelsTest : public view3dtest::SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        scene3d::ClearModelCache();
        folder = fs::temp_directory_path() /
                 ("darvello-models-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(folder);
        ModelDirectory = folder.string();
        Write("Moving Head.gltf", kFixtureGltf);
        SymbolLibrary.ReDim(0);
        SymbolLibrary(0) = MakeDefaultSymbol();
    }
    void TearDown() override {
        scene3d::ClearModelCache();
        std::error_code ec;
        fs::remove_all(folder, ec);
        SceneFixture::TearDown();
    }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    int32_t PlaceSymbol(const std::string& typeName) {
        SymbolPlacement s;
        s.Page = 1;
        s.Layer = 1;
        s.TypeName = typeName;
        s.X = 120;
        s.Y = 240;
        s.Trim = 20;
        s.Orientation = 90;
        return Append(SymbolPlacements, s);
    }
    fs::path folder;
};

TEST_F(ModelsTest, AModelKeepsItsNamedPartsPlacesAndColours) {
    const int32_t i = PlaceSymbol("Moving Head");
    BuildSymbolBody(Scene(), i, 0x00FF00);
    scene3d::Node* node = Scene().FindNode("GR" + std::to_string(i));
    ASSERT_NE(node, nullptr);
    ExpectNear({node->transform.X, node->transform.Y, node->transform.Z}, {10, 20, 20});
    EXPECT_EQ(node->transform.RotY, 270.0f);
    EXPECT_EQ(node->NodeMode, 2);
    ASSERT_EQ(node->children.size(), 1u);  // the file's root
    scene3d::Node* pan = FindPart(*node, "Pan");
    ASSERT_NE(pan, nullptr);
    EXPECT_EQ(pan->transform.Y, 1.0f);
    scene3d::Node* tilt = pan->Child("Tilt");
    ASSERT_NE(tilt, nullptr);
    EXPECT_NEAR(tilt->transform.RotX, 90, 0.05f);
    ASSERT_EQ(tilt->attributes.size(), 1u);
    const scene3d::Attribute& mesh = tilt->attributes[0];
    EXPECT_TRUE(mesh.ownMaterial);
    EXPECT_EQ(mesh.material.Color, 0x0000FFu);  // red, in the low byte
    ASSERT_EQ(mesh.faces.size(), 1u);
    EXPECT_EQ(mesh.faces[0].vertices.size(), 3u);
    // The triangle, turned flat by the tilt, lies one foot above the trim.
    const auto b = scene3d::WorldBounds(*node);
    ASSERT_TRUE(b);
    EXPECT_NEAR(b->min.y, 21, 1e-3f);
    EXPECT_NEAR(b->max.y, 21, 1e-3f);
}

TEST_F(ModelsTest, DistrosAndGripItemsFindTheirModelsByName) {
    Write("Rack 6.glb", "");  // an empty file: no model, so the box
    Write("Dimmer Rack.gltf", kFixtureGltf);
    Distro d;
    d.Page = 1;
    d.Layer = 1;
    d.Type = "Dimmer Rack";  // in no distro type: the model alone makes its node
    const int32_t i = Append(Distros, d);
    BuildDistroBody(Scene(), i, 0);
    ASSERT_NE(Scene().FindNode("DB" + std::to_string(i)), nullptr);
    EXPECT_EQ(Scene().FindNode("DB" + std::to_string(i))->children.size(), 1u);
    d.Type = "Rack 6";
    const int32_t j = Append(Distros, d);
    BuildDistroBody(Scene(), j, 0);
    EXPECT_EQ(Scene().FindNode("DB" + std::to_string(j)), nullptr);  // no type and no model
    // A grip item's model is named after its graphic symbol.
    SymbolDefinition symbol;
    symbol.Name = "Moving Head";
    Append(SymbolLibrary, symbol);
    GripTypes.ReDim(1);
    GripTypes(1).Name = "Yoke";
    GripTypes(1).Graphic = "Moving Head";
    GripItem g;
    g.Page = 1;
    g.Layer = 1;
    g.Type = 7;
    g.Name = "Yoke";
    g.Z = 6;
    const int32_t k = Append(GripItems, g);
    BuildGripBody(Scene(), k, 0);
    const scene3d::Node* grip = Scene().FindNode("GP" + std::to_string(k));
    ASSERT_NE(grip, nullptr);
    EXPECT_EQ(grip->children.size(), 1u);
    EXPECT_EQ(grip->transform.Y, 6.0f);
    EXPECT_EQ(grip->NodeMode, 0);  // a grip item's model gets no mode
}

TEST_F(ModelsTest, NamesThatLeaveTheFolderAndFilesThatAreNoModelsGiveTheBox) {
    fs::create_directories(folder / "sub");
    std::ofstream(folder / "sub" / "Inside.gltf") << kFixtureGltf;
    std::ofstream(folder.parent_path() / "Outside.gltf") << kFixtureGltf;
    Write("Cut short.gltf", std::string(kFixtureGltf).substr(0, 200));
    Write("Noise.glb", std::string(4096, '\x7f'));
    fs::create_directories(folder / "Folder.gltf");
    const char* names[] = {"sub/Inside", "../Outside", "..",     "sub\\Inside", "",
                           "Cut short",  "Noise",      "Folder", "Line\nbreak"};
    for (const char* name : names) {
        const int32_t i = PlaceSymbol(name);
        BuildSymbolBody(Scene(), i, 0x00FF00);
        const scene3d::Node* node = Scene().FindNode("GR" + std::to_string(i));
        ASSERT_NE(node, nullptr) << name;
        EXPECT_TRUE(node->children.empty()) << name;
        EXPECT_FALSE(node->Named("Mesh").empty()) << name;  // the symbol's own body
    }
    std::error_code ec;
    fs::remove(folder.parent_path() / "Outside.gltf", ec);
    EXPECT_FALSE(scene3d::ModelFileFor(folder.string(), "/dev/null"));
    std::string error;
    scene3d::Node n;
    EXPECT_FALSE(scene3d::LoadModelInto(n, "/dev/zero", &error));
    EXPECT_EQ(error, "not a file");
}

TEST_F(ModelsTest, AFileIsReadOncePerPath) {
    const int32_t i = PlaceSymbol("Moving Head");
    BuildSymbolBody(Scene(), i, 0);
    // The file is gone, yet the model read before is still at hand.
    fs::remove(folder / "Moving Head.gltf");
    Write("Moving Head.gltf", "damaged now");
    const int32_t j = PlaceSymbol("Moving Head");
    BuildSymbolBody(Scene(), j, 0);
    EXPECT_EQ(Scene().FindNode("GR" + std::to_string(j))->children.size(), 1u);
    scene3d::ClearModelCache();
    const int32_t k = PlaceSymbol("Moving Head");
    BuildSymbolBody(Scene(), k, 0);
    EXPECT_TRUE(Scene().FindNode("GR" + std::to_string(k))->children.empty());
}

}  // namespace
