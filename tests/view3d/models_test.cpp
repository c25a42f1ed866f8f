// Model files of the 3D view: a glTF file in the model folder gives an item its model with the
// file's named parts and colours; names that would leave the folder, damaged files and devices
// give no model, and the item is its box.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "model/library_equipment.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "platform/scene3d/modelfile.h"
#include "testing/damage_cases.h"
#include "view3d/model_fixture.h"
#include "view3d/view3d_testing.h"

using view3dtest::ExpectNear;
using view3dtest::kFixtureGltf;

namespace {

namespace fs = std::filesystem;

// The deepest tree a model may have: it loads.
constexpr int kMaxDepthThatLoads = scene3d::kMaxModelNodeDepth;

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

// A glTF text whose nodes are `links`: node i with the children listed, node 0 the scene's root,
// the last node holding the housing mesh of the fixture model.
std::string GltfOfNodes(const std::vector<std::vector<int>>& links) {
    std::string nodes;
    for (size_t i = 0; i < links.size(); ++i) {
        nodes += i ? ",{" : "{";
        if (i + 1 == links.size()) nodes += "\"mesh\":0";
        if (!links[i].empty()) {
            nodes += (i + 1 == links.size() ? ",\"children\":[" : "\"children\":[");
            for (size_t k = 0; k < links[i].size(); ++k)
                nodes += (k ? "," : "") + std::to_string(links[i][k]);
            nodes += "]";
        }
        nodes += "}";
    }
    const std::string fixture = kFixtureGltf;
    return "{\"asset\":{\"version\":\"2.0\"},\"scene\":0,\"scenes\":[{\"nodes\":[0]}],"
           "\"nodes\":[" +
           nodes + "]," + fixture.substr(fixture.find("\"meshes\""));
}

// A chain of `depth` nodes, each the only child of the one before.
std::string NestedGltf(int depth) {
    std::vector<std::vector<int>> links(static_cast<size_t>(depth));
    for (int i = 0; i + 1 < depth; ++i) links[static_cast<size_t>(i)] = {i + 1};
    return GltfOfNodes(links);
}

// The same text as a binary glTF file: its header and one JSON chunk.
std::string GlbOf(std::string json) {
    while (json.size() % 4 != 0) json += ' ';
    const auto word = [](uint32_t v) {
        std::string w(4, '\0');
        for (int k = 0; k < 4; ++k) w[static_cast<size_t>(k)] = static_cast<char>(v >> (8 * k));
        return w;
    };
    return "glTF" + word(2) + word(static_cast<uint32_t>(20 + json.size())) +
           word(static_cast<uint32_t>(json.size())) + "JSON" + json;
}

// Hostile models made here: a tree of 20,000 levels (text and binary), a circle, a node with
// two parents, a child that is no node, more nodes than a model may have, JSON nested a million
// deep and a binary header that lies. Each is refused before the model reader sees it, its item
// is the box, and the failures are noted once after the scene is built.
TEST_F(ModelsTest, HostileNodeTreesAreRefusedBeforeTheyAreReadAndNotedOnce) {
    std::vector<std::vector<int>> wide(100001);
    struct Case {
        const char* name;
        std::string bytes;
        const char* why;
    };
    const Case cases[] = {
        {"Deep.gltf", NestedGltf(20000), "its node tree is more than 256 levels deep"},
        {"Deep binary.glb", GlbOf(NestedGltf(20000)), "its node tree is more than 256 levels deep"},
        {"Circle.gltf", GltfOfNodes({{1}, {0}}), "its node tree runs in a circle"},
        {"Two parents.gltf", GltfOfNodes({{1, 2}, {2}, {}}),
         "a node has two parents or is its own child"},
        {"Own child.gltf", GltfOfNodes({{0}}), "a node has two parents or is its own child"},
        {"No child.gltf", GltfOfNodes({{7}, {}}), "a node names a child that is no node"},
        {"Negative child.gltf", GltfOfNodes({{-1}, {}}), "a node names a child that is no node"},
        {"Wide.gltf", GltfOfNodes(wide), "it has more than 100000 nodes"},
        {"Nested.gltf", std::string(1000000, '['), "its JSON text is nested too deep"},
        {"Lying.glb", "glTF" + std::string(8, '\x02') + "\xff\xff\xff\x7f" + "JSON{}",
         "its binary header or JSON chunk is damaged"},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(scene3d::GltfNodeTreeRefusal(c.bytes), c.why);
        Write(c.name, c.bytes);
        std::string error;
        scene3d::Node n;
        EXPECT_FALSE(scene3d::LoadModelInto(n, (folder / c.name).string(), &error));
        EXPECT_EQ(error, c.why);
        expected.push_back(std::string(c.name) + ": " + c.why);
    }
    // The items of those files are drawn as boxes, and the whole scene builds.
    const int32_t deep = PlaceSymbol("Deep");
    BuildScene3D();
    const scene3d::Node* box = Scene().FindNode("GR" + std::to_string(deep));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->children.empty());
    const std::vector<std::string> failures = scene3d::TakeNewModelFailures();
    std::vector<std::string> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(failures, sorted);
    // Once: a second build notes nothing more.
    BuildScene3D();
    EXPECT_EQ(TakeModelFailureNote(), "");
    // A file that changes is read again: mended, its item has its model; damaged another way,
    // it is noted again.
    Write("Deep.gltf", NestedGltf(kMaxDepthThatLoads));
    Write("Circle.gltf", GltfOfNodes({{1}, {2}, {0}}));
    BuildScene3D();
    box = Scene().FindNode("GR" + std::to_string(deep));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->children.size(), 1u);
    std::string error;
    scene3d::Node n;
    EXPECT_FALSE(scene3d::LoadModelInto(n, (folder / "Circle.gltf").string(), &error));
    EXPECT_EQ(TakeModelFailureNote(),
              "A model file could not be read, so its items are drawn as boxes: Circle.gltf: "
              "its node tree runs in a circle.");
}

// The fixture model with each (text, replacement) of `edits` made once, in order. Its buffer
// holds the triangle's three corners (36 bytes, buffer view 0) and then its three 16-bit
// indices (buffer view 1), 44 bytes in all.
std::string FixtureEdited(const std::vector<std::pair<std::string, std::string>>& edits) {
    std::string text = kFixtureGltf;
    for (const auto& [from, to] : edits) {
        const size_t at = text.find(from);
        if (at == std::string::npos) {
            ADD_FAILURE() << "the fixture has no " << from;
            continue;
        }
        text.replace(at, from.size(), to);
    }
    return text;
}

// The fixture's corners with a sparse part (the JSON text of its members).
std::pair<std::string, std::string> SparseCorners(const std::string& sparse) {
    return {"\"type\": \"VEC3\",", "\"type\": \"VEC3\", \"sparse\": {" + sparse + "},"};
}

// A material whose colour texture carries a transform (the JSON text of its members).
std::pair<std::string, std::string> TransformedTexture(const std::string& transform) {
    return {"\"baseColorFactor\": [1, 0, 0, 1]}}],",
            "\"baseColorFactor\": [1, 0, 0, 1], \"baseColorTexture\": {\"index\": 0, "
            "\"extensions\": {\"KHR_texture_transform\": {" +
                transform +
                "}}}}}], \"textures\": [{}], \"extensionsUsed\": [\"KHR_texture_transform\"],"};
}

// A material whose colour texture is the image given (the JSON text of its object).
std::pair<std::string, std::string> TexturedWith(const std::string& image) {
    return {"\"baseColorFactor\": [1, 0, 0, 1]}}],",
            "\"baseColorFactor\": [1, 0, 0, 1], \"baseColorTexture\": {\"index\": 0}}}], "
            "\"textures\": [{\"source\": 0}], \"images\": [" +
                image + "],"};
}

// The fixture with its part "Tilt" skinned to the joints given (the JSON text of their list),
// with one inverse bind matrix (the identity).
std::vector<std::pair<std::string, std::string>> SkinnedTilt(const std::string& joints) {
    const std::string identity =
        "data:application/octet-stream;base64,AACAPwAAAAAAAAAAAAAAAAAAAAAAAIA/AAAAAAAAAAAAAAAAAAA"
        "AAAAAgD8AAAAAAAAAAAAAAAAAAAAAAACAPw==";
    return {{"\"mesh\": 0}", "\"mesh\": 0, \"skin\": 0}"},
            {"\"materials\":", "\"skins\": [{\"joints\": " + joints +
                                   ", \"inverseBindMatrices\": 2}], \"materials\":"},
            {"AAIAAAA=\"}]", "AAIAAAA=\"}, {\"byteLength\": 64, \"uri\": \"" + identity + "\"}]"},
            {"\"byteLength\": 6}]", "\"byteLength\": 6}, {\"buffer\": 1, \"byteLength\": 64}]"},
            {"\"type\": \"SCALAR\"}",
             "\"type\": \"SCALAR\"}, {\"bufferView\": 2, \"componentType\": "
             "5126, \"count\": 1, \"type\": \"MAT4\"}"}};
}

// The fixture with its part "Pan" animated along `path` by a sampler of `times` times and
// `values` values (both read from the triangle's corners).
std::vector<std::pair<std::string, std::string>> AnimatedPan(const std::string& path,
                                                             const std::string& interpolation,
                                                             int times, int values) {
    return {
        {"\"materials\":",
         "\"animations\": [{\"channels\": [{\"sampler\": 0, \"target\": {\"node\": 0, "
         "\"path\": \"" +
             path + "\"}}], \"samplers\": [{\"input\": 2, \"output\": 3, \"interpolation\": \"" +
             interpolation + "\"}]}], \"materials\":"},
        {"\"type\": \"SCALAR\"}",
         "\"type\": \"SCALAR\"}, {\"bufferView\": 0, \"componentType\": 5126, \"count\": " +
             std::to_string(times) +
             ", \"type\": \"SCALAR\"}, {\"bufferView\": 0, \"componentType\": 5126, "
             "\"count\": " +
             std::to_string(values) + ", \"type\": \"" + (path == "weights" ? "SCALAR" : "VEC3") +
             "\"}"}};
}

// A white image of one pixel, as PNG in base64.
constexpr const char* kPixelPng =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg"
    "==";

// Data the model reader would read past, or crash on, or spend far more memory on than a model
// takes: each is refused before the reader sees it, saying what is wrong. Sound files of the
// same kinds (a sparse accessor in bounds, with or without a buffer view, a skin with a matrix
// for each joint, a cubic spline of three values a time, a texture transform of two numbers, a
// data URI header just short of the reader's limit, images typed "image/png") load. The cases
// that crashed the reader come last.
TEST_F(ModelsTest, DataTheModelReaderCannotReadSafelyIsRefused) {
    const std::pair<std::string, std::string> cornersWithoutView = {
        "{\"bufferView\": 0, \"componentType\": 5126, \"count\": 3,",
        "{\"componentType\": 5126, \"count\": 8388608,"};
    const std::string png = kPixelPng;
    const std::pair<std::string, std::string> longHeader = {
        "\"data:application/octet-stream;base64,",
        "\"data:application/" + std::string(110, 'o') + ";base64,"};
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> edits;
        const char* why;
    };
    const Case cases[] = {
        {"Buffer URI taken as read before",
         {{"\"data:application/octet-stream;base64,", "\"\\u0010\\u0000\\u0000\\u0005\\u007f"}},
         "a buffer's URI is damaged"},
        {"Data URI header past 127 bytes", {longHeader}, "a buffer's URI is damaged"},
        {"Image data URI header past 127 bytes",
         {TexturedWith("{\"uri\": \"data:image/" + std::string(110, 'p') + ";base64," + png +
                       "\"}")},
         "an image's URI is damaged"},
        {"Corners past their view",
         {{"{\"bufferView\": 0, \"componentType\"",
           "{\"bufferView\": 0, \"byteOffset\": 12, "
           "\"componentType\""}},
         "an accessor reaches past the end of its buffer view"},
        {"Sparse indices past their view",
         {SparseCorners("\"count\": 3, \"indices\": {\"bufferView\": 1, \"byteOffset\": 4, "
                        "\"componentType\": 5123}, \"values\": {\"bufferView\": 0}")},
         "a sparse accessor's indices reach past the end of their buffer view"},
        {"Sparse values past their view",
         {SparseCorners("\"count\": 3, \"indices\": {\"bufferView\": 1, \"componentType\": "
                        "5123}, \"values\": {\"bufferView\": 0, \"byteOffset\": 30}")},
         "a sparse accessor's values reach past the end of their buffer view"},
        {"Sparse accessor of millions of corners",
         {cornersWithoutView,
          SparseCorners("\"count\": 1, \"indices\": {\"bufferView\": 1, \"componentType\": "
                        "5123}, \"values\": {\"bufferView\": 0}")},
         "a sparse accessor stands for more values than a model may hold"},
        {"Skin of two joints with one matrix", SkinnedTilt("[0, 1]"),
         "a skin has fewer inverse bind matrices than joints"},
        {"Cubic spline of one value a time", AnimatedPan("translation", "CUBICSPLINE", 2, 2),
         "an animation's cubic spline has fewer than three values a time"},
        {"Sparse accessor without indices",
         {SparseCorners("\"count\": 1, \"values\": {\"bufferView\": 0}")},
         "a sparse accessor has no indices or no values"},
        {"Sparse values without their view",
         {SparseCorners("\"count\": 1, \"indices\": {\"bufferView\": 1, \"componentType\": "
                        "5123}, \"values\": {\"byteOffset\": 0}")},
         "a sparse accessor has no indices or no values"},
        {"Skin without matrices",
         {{"\"mesh\": 0}", "\"mesh\": 0, \"skin\": 0}"},
          {"\"materials\":", "\"skins\": [{\"joints\": [1]}], \"materials\":"}},
         "a skin has no inverse bind matrices, which the model reader needs"},
        {"Texture offset of one number",
         {TransformedTexture("\"offset\": [0.5]")},
         "a texture's offset or scale is not a pair of numbers"},
        {"Texture scale of a word",
         {TransformedTexture("\"scale\": [1, \"wide\"]")},
         "a texture's offset or scale is not a pair of numbers"},
        {"Morph weights of no times", AnimatedPan("weights", "LINEAR", 0, 1),
         "an animation has no times"},
        {"Image data typed without a slash",
         {TexturedWith("{\"uri\": \"data:png;base64," + png + "\"}")},
         "an image's media type has no \"/\""},
        {"Image in a buffer view typed without a slash",
         {TexturedWith("{\"bufferView\": 0, \"mimeType\": \"png\"}")},
         "an image's media type has no \"/\""},
    };
    // A refused file gives no model and says why; a sound one ("" why) loads whole.
    const auto check = [this](const Case& c) {
        SCOPED_TRACE(c.name);
        const std::string text = FixtureEdited(c.edits);
        EXPECT_EQ(scene3d::GltfNodeTreeRefusal(text), c.why);
        const std::string name = std::string(c.name) + ".gltf";
        Write(name, text);
        std::string error;
        scene3d::Node n;
        const bool sound = std::string_view(c.why).empty();
        EXPECT_EQ(scene3d::LoadModelInto(n, (folder / name).string(), &error), sound) << error;
        if (sound) {
            EXPECT_NE(FindPart(n, "Tilt"), nullptr);
        } else {
            EXPECT_EQ(error, c.why);
        }
    };
    for (const Case& c : cases) check(c);
    const Case sound[] = {
        {"Sparse corner at the ends of its views",
         {SparseCorners("\"count\": 1, \"indices\": {\"bufferView\": 1, \"byteOffset\": 4, "
                        "\"componentType\": 5123}, \"values\": {\"bufferView\": 0, "
                        "\"byteOffset\": 24}")},
         ""},
        {"Sparse corners without a view",
         {{"{\"bufferView\": 0, \"componentType\": 5126,", "{\"componentType\": 5126,"},
          SparseCorners("\"count\": 1, \"indices\": {\"bufferView\": 1, \"componentType\": "
                        "5123}, \"values\": {\"bufferView\": 0}")},
         ""},
        {"Corners strided as packed",
         {{"\"byteOffset\": 0, \"byteLength\": 36}",
           "\"byteOffset\": 0, \"byteLength\": 36, "
           "\"byteStride\": 12}"}},
         ""},
        {"Skin with a matrix for its joint", SkinnedTilt("[1]"), ""},
        {"Data URI header of 118 bytes",
         {{"\"data:application/octet-stream;base64,",
           "\"data:application/" + std::string(93, 'o') + ";base64,"}},
         ""},
        {"Image data typed with a slash",
         {TexturedWith("{\"uri\": \"data:image/png;base64," + png + "\"}")},
         ""},
        {"Image in a buffer view typed with a slash",
         {TexturedWith("{\"bufferView\": 0, \"mimeType\": \"image/png\"}")},
         ""},
        {"Cubic spline of three values a time", AnimatedPan("translation", "CUBICSPLINE", 1, 3),
         ""},
        {"Morph weights of one time", AnimatedPan("weights", "LINEAR", 1, 1), ""},
        {"Texture transform of pairs",
         {TransformedTexture("\"offset\": [0.5, 0], \"scale\": [2, 2], \"rotation\": 1")},
         ""},
    };
    for (const Case& c : sound) check(c);
}

// The fixture model with its data in a buffer file named `uri`.
std::string FixtureWithBufferFile(const std::string& uri) {
    const std::string text = kFixtureGltf;
    const size_t from = text.find("\"data:");
    return text.substr(0, from) + "\"" + uri + "\"" + text.substr(text.find('"', from + 1) + 1);
}

// The 44 bytes of the fixture's buffer.
std::string FixtureBuffer() {
    std::string bytes(44, '\0');
    const float corners[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    std::memcpy(bytes.data(), corners, sizeof corners);
    const uint16_t indices[3] = {0, 1, 2};
    std::memcpy(bytes.data() + 36, indices, sizeof indices);
    return bytes;
}

// A buffer file is read only from the model's folder, and only when it is a file: a name that
// leads out of the folder is refused (even when a file is there to read), and so is a pipe (the
// reader would wait on it for ever) or a folder. Names that stay inside load.
TEST_F(ModelsTest, BufferFilesAreReadOnlyFromTheModelsFolder) {
    const fs::path outside = folder.parent_path() / "darvello-outside-buffer.bin";
    std::ofstream(outside, std::ios::binary) << FixtureBuffer();
    fs::create_directories(folder / "parts");
    std::ofstream(folder / "parts" / "Head.bin", std::ios::binary) << FixtureBuffer();
    std::ofstream(folder / "Head..v2.bin", std::ios::binary) << FixtureBuffer();
    fs::create_directories(folder / "Folder.bin");
    const std::string out = "it names a buffer file outside the model's folder";
    const std::string notFile = "a buffer file it names is not a file";
    const std::string name = outside.filename().string();
    struct Case {
        std::string uri;
        std::string why;
    };
    const Case cases[] = {
        {"../" + name, out},
        {"..\\\\" + name, out},  // a backslash, escaped in the JSON text
        {"\\u002e\\u002e/" + name, out},
        {"parts/../../" + name, out},
        {outside.string(), out},
        {"/dev/zero", out},
        {"Folder.bin", notFile},
        {"parts/Head.bin", ""},
        {"Head..v2.bin", ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uri);
        const std::string text = FixtureWithBufferFile(c.uri);
        EXPECT_EQ(scene3d::GltfBufferFileRefusal(text, folder.string()), c.why);
        const std::string file = "Buffer " + std::to_string(++n) + ".gltf";
        Write(file, text);
        std::string error;
        scene3d::Node node;
        EXPECT_EQ(scene3d::LoadModelInto(node, (folder / file).string(), &error), c.why.empty());
        EXPECT_EQ(error, c.why);
    }
    fs::remove(outside);
    // A pipe: the reader is given up on after a while, and the pipe then closed to let it go.
    const fs::path pipe = folder / "Pipe.bin";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    Write("Pipe.gltf", FixtureWithBufferFile("Pipe.bin"));
    std::string error;
    auto load = std::async(std::launch::async, [&] {
        scene3d::Node node;
        return scene3d::LoadModelInto(node, (folder / "Pipe.gltf").string(), &error);
    });
    if (load.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the model reader waits on the pipe";
        close(open(pipe.c_str(), O_WRONLY));
    }
    EXPECT_FALSE(load.get());
    EXPECT_EQ(error, notFile);
}

// A grid of 50 by 50 squares (5,000 triangles) in "Grid.bin", for a model of `nodes` nodes
// that each name its mesh, of `primitives` primitives that each name the same corners.
std::string GridGltf(const fs::path& folder, int nodes, int primitives) {
    constexpr int n = 50;
    std::vector<float> corners;
    for (int y = 0; y <= n; ++y)
        for (int x = 0; x <= n; ++x) corners.insert(corners.end(), {float(x), float(y), 0.0f});
    std::vector<uint32_t> indices;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const auto a = static_cast<uint32_t>(y * (n + 1) + x), c = a + n + 1;
            indices.insert(indices.end(), {a, a + 1, c + 1, a, c + 1, c});
        }
    const size_t cornerBytes = corners.size() * sizeof(float);
    const size_t indexBytes = indices.size() * sizeof(uint32_t);
    std::ofstream bin(folder / "Grid.bin", std::ios::binary);
    bin.write(reinterpret_cast<const char*>(corners.data()), std::streamsize(cornerBytes));
    bin.write(reinterpret_cast<const char*>(indices.data()), std::streamsize(indexBytes));
    std::string roots, list, shapes;
    for (int i = 0; i < nodes; ++i) {
        roots += (i ? "," : "") + std::to_string(i);
        list += i ? ",{\"mesh\":0}" : "{\"mesh\":0}";
    }
    for (int i = 0; i < primitives; ++i)
        shapes += i ? ",{\"attributes\":{\"POSITION\":0},\"indices\":1}"
                    : "{\"attributes\":{\"POSITION\":0},\"indices\":1}";
    return "{\"asset\":{\"version\":\"2.0\"},\"scene\":0,\"scenes\":[{\"nodes\":[" + roots +
           "]}],\"nodes\":[" + list + "],\"meshes\":[{\"primitives\":[" + shapes +
           "]}],\"buffers\":[{\"byteLength\":" + std::to_string(cornerBytes + indexBytes) +
           ",\"uri\":\"Grid.bin\"}],\"bufferViews\":[{\"buffer\":0,\"byteLength\":" +
           std::to_string(cornerBytes) +
           "},{\"buffer\":0,\"byteOffset\":" + std::to_string(cornerBytes) +
           ",\"byteLength\":" + std::to_string(indexBytes) +
           "}],\"accessors\":[{\"bufferView\":0,\"componentType\":5126,\"count\":" +
           std::to_string(corners.size() / 3) +
           ",\"type\":\"VEC3\"},{\"bufferView\":1,\"componentType\":5125,\"count\":" +
           std::to_string(indices.size()) + ",\"type\":\"SCALAR\"}]}";
}

// A small file whose nodes, or whose primitives, name the same data over and over would have
// the reader, or the scene, copy it for each: past a million faces in all it is refused (the
// primitives before the reader sees them). A model of just a million faces loads.
TEST_F(ModelsTest, AModelThatNamesItsDataOverAndOverIsRefusedPastAMillionFaces) {
    const std::string why = "it has more than 1000000 faces";
    struct Case {
        const char* name;
        int nodes, primitives;
        bool readerRefuses;
    };
    const Case cases[] = {
        {"Nodes.gltf", 201, 1, false},
        {"Primitives.gltf", 1, 201, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = GridGltf(folder, c.nodes, c.primitives);
        EXPECT_EQ(scene3d::GltfNodeTreeRefusal(text), c.readerRefuses ? why : "");
        Write(c.name, text);
        std::string error;
        scene3d::Node n;
        EXPECT_FALSE(scene3d::LoadModelInto(n, (folder / c.name).string(), &error));
        EXPECT_EQ(error, why);
    }
    Write("Million.gltf", GridGltf(folder, 200, 1));
    std::string error;
    scene3d::Node n;
    ASSERT_TRUE(scene3d::LoadModelInto(n, (folder / "Million.gltf").string(), &error)) << error;
    size_t faces = 0;
    for (const auto& part : n.children.at(0)->children)
        for (const scene3d::Attribute& a : part->attributes) faces += a.faces.size();
    EXPECT_EQ(faces, size_t{scene3d::kMaxModelFaces});
}

// The fixture model damaged: cut at every tenth, bytes changed, lines dropped or doubled, a
// pipe, a device, a folder and a file of 200 MB in its place (a pipe is no model file: the
// loader is given it by path). Each case loads or is refused within its bounds.
TEST_F(ModelsTest, SeededDamageOfAModelLoadsOrIsRefusedInBounds) {
    const std::string path = (folder / "Damaged.gltf").string();
    Write("Damaged.gltf", kFixtureGltf);
    const auto start = std::chrono::steady_clock::now();
    scene3d::Node whole;
    ASSERT_TRUE(scene3d::LoadModelInto(whole, path));
    damagetest::CaseBounds bounds(std::chrono::steady_clock::now() - start);
    damagetest::Tally tally{"glTF model"};
    tally.reportsDamage = false;
    std::vector<damagetest::DamageCase> cases = damagetest::SeededDamage(kFixtureGltf, 36, 9);
    for (const damagetest::DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        scene3d::ClearModelCache();
        damagetest::PlaceCase(c, path);
        std::string error;
        scene3d::Node n;
        const bool read =
            bounds.Run(tally, c, [&] { return scene3d::LoadModelInto(n, path, &error); });
        ++(read ? tally.readWhole : tally.refused);
        EXPECT_EQ(read, error.empty()) << error;
    }
    fs::remove(path);
    fs::create_directory(path);
    scene3d::ClearModelCache();
    scene3d::Node n;
    EXPECT_FALSE(bounds.Run(tally, {"a folder", damagetest::DamageCase::Kind::Bytes, {}},
                            [&] { return scene3d::LoadModelInto(n, path); }));
    fs::remove(path);
    std::ofstream(path, std::ios::binary).put('x');
    fs::resize_file(path, size_t{200} << 20);
    EXPECT_FALSE(bounds.Run(tally, {"a file of 200 MB", damagetest::DamageCase::Kind::Bytes, {}},
                            [&] { return scene3d::LoadModelInto(n, path); }));
    tally.refused += 2;
    EXPECT_GT(tally.refused, 0);
}

}  // namespace
