#include "platform/scene3d/modelfile.h"

#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <algorithm>
#include <assimp/Importer.hpp>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "base/cp1252.h"

namespace scene3d {

namespace {

namespace fs = std::filesystem;

// Files past this size are not read: a model of a fixture or a piece of set is far smaller.
constexpr std::uintmax_t kMaxModelBytes = 64u * 1024 * 1024;

struct CachedModel {
    std::unique_ptr<Node> root;  // the file's tree under an unnamed node
    std::string error;
    // The version of the file read: a model that failed is read again once the file changes.
    std::uintmax_t size = 0;
    fs::file_time_type time{};
    bool noted = false;  // its failure was handed to TakeNewModelFailures
};

std::map<std::string, CachedModel>& Cache() {
    static std::map<std::string, CachedModel> cache;
    return cache;
}

uint32_t ColourOf(const aiColor4D& c) {
    const auto byte = [](float v) {
        return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16);
}

constexpr float kDegrees = 180.0f / 3.14159265f;

// Turns the file's node matrix into a place and a turn in the order the scene applies them
// (about z, then x, then y); a scale is kept on the node's own meshes.
void SetTransform(Node& node, const aiMatrix4x4& m, aiVector3D& scale) {
    aiQuaternion rotation;
    aiVector3D position;
    m.Decompose(scale, rotation, position);
    const aiMatrix3x3 r = rotation.GetMatrix();
    node.transform.X = position.x;
    node.transform.Y = position.y;
    node.transform.Z = position.z;
    node.transform.RotX = std::asin(std::clamp(-r.b3, -1.0f, 1.0f)) * kDegrees;
    node.transform.RotY = std::atan2(r.a3, r.c3) * kDegrees;
    node.transform.RotZ = std::atan2(r.b1, r.b2) * kDegrees;
}

void Convert(const aiScene& file, const aiNode& from, Node& to) {
    aiVector3D scale(1, 1, 1);
    SetTransform(to, from.mTransformation, scale);
    for (unsigned i = 0; i < from.mNumMeshes; ++i) {
        const aiMesh& mesh = *file.mMeshes[from.mMeshes[i]];
        Attribute& a = to.Add(AttributeKind::Mesh, mesh.mName.length ? mesh.mName.C_Str() : "Mesh");
        a.ownMaterial = true;
        if (mesh.mMaterialIndex < file.mNumMaterials) {
            aiColor4D colour(0.8f, 0.8f, 0.8f, 1);
            const aiMaterial& material = *file.mMaterials[mesh.mMaterialIndex];
            if (material.Get(AI_MATKEY_BASE_COLOR, colour) != AI_SUCCESS)
                material.Get(AI_MATKEY_COLOR_DIFFUSE, colour);
            a.material.Color = ColourOf(colour);
            a.material.Opacity = std::clamp(colour.a, 0.0f, 1.0f);
        }
        for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
            const aiFace& face = mesh.mFaces[f];
            Face out;
            for (unsigned k = 0; k < face.mNumIndices; ++k) {
                if (face.mIndices[k] >= mesh.mNumVertices) continue;
                const aiVector3D& v = mesh.mVertices[face.mIndices[k]];
                out.vertices.push_back({{v.x * scale.x, v.y * scale.y, v.z * scale.z}, 0, 0});
            }
            if (out.vertices.size() >= 3) a.faces.push_back(std::move(out));
        }
    }
    for (unsigned i = 0; i < from.mNumChildren; ++i) {
        const aiNode& child = *from.mChildren[i];
        Convert(file, child, to.AddChild(child.mName.C_Str()));
    }
}

// The faces the model would have in the scene: each node has its own copy of the faces of
// the meshes it names, however many nodes name the same mesh.
uint64_t ModelFaces(const aiScene& file, const aiNode& node) {
    uint64_t faces = 0;
    for (unsigned i = 0; i < node.mNumMeshes; ++i)
        faces += file.mMeshes[node.mMeshes[i]]->mNumFaces;
    for (unsigned i = 0; i < node.mNumChildren; ++i) faces += ModelFaces(file, *node.mChildren[i]);
    return faces;
}

void CopyInto(const Node& from, Node& to) {
    for (const Attribute& a : from.attributes) to.attributes.push_back(a);
    for (const auto& child : from.children) {
        Node& c = to.AddChild(child->NodeName);
        c.transform = child->transform;
        c.material = child->material;
        c.Visible = child->Visible;
        CopyInto(*child, c);
    }
}

// The JSON chunk of a binary glTF file, or none when its header or chunk is damaged.
std::optional<std::string_view> GlbJson(std::string_view bytes) {
    const auto word = [&bytes](size_t at) {
        uint32_t v = 0;
        for (size_t k = 0; k < 4; ++k)
            v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + k])) << (8 * k);
        return v;
    };
    if (bytes.size() < 20 || bytes.substr(0, 4) != "glTF" || bytes.substr(16, 4) != "JSON")
        return std::nullopt;
    const uint64_t length = word(12);
    if (length > bytes.size() - 20) return std::nullopt;
    return bytes.substr(20, static_cast<size_t>(length));
}

// One open object or array of the JSON text.
struct JsonLevel {
    bool object = false;
    bool expectKey = false;
    int64_t index = -1;  // the element being read, in an array
    std::string key;     // the member being read, in an object
    // An array that must open with two numbers (a texture's offset or scale), and how many of
    // its first two elements are numbers.
    bool pair = false;
    int numbers = 0;
};

constexpr size_t kMaxJsonNesting = 64;

// A number of the JSON text that the model reader takes as a count, an offset or an index: a
// whole number of no sign. Any other number the reader takes as absent, and so is it here.
std::optional<uint64_t> GltfWholeNumber(std::string_view token) {
    uint64_t v = 0;
    const auto read = std::from_chars(token.data(), token.data() + token.size(), v);
    if (read.ec != std::errc() || read.ptr != token.data() + token.size()) return std::nullopt;
    return v;
}

// What the model reader would take from one accessor, buffer view or sparse part of it.
struct GltfSparsePart {
    bool present = false;
    std::optional<uint64_t> view;
    uint64_t byteOffset = 0;
    uint64_t componentType = 5120;  // the reader's default, a byte
};

struct GltfAccessor {
    std::optional<uint64_t> view;
    uint64_t byteOffset = 0;
    uint64_t count = 0;
    uint64_t componentType = 5120;
    std::string type = "SCALAR";
    bool sparse = false;
    uint64_t sparseCount = 0;
    GltfSparsePart indices, values;
};

struct GltfBufferView {
    uint64_t byteLength = 0;
    uint64_t byteStride = 0;
};

struct GltfSkin {
    std::optional<uint64_t> matrices;  // the accessor of its inverse bind matrices
    uint64_t joints = 0;
};

struct GltfSampler {
    std::optional<uint64_t> input, output;  // the accessors of its times and its values
    bool cubic = false;                     // three values a time: in-tangent, value, out-tangent
};

struct GltfPrimitive {
    std::optional<uint64_t> indices, position;  // their accessors
};

struct GltfImage {
    std::optional<std::string> uri;
    std::string mimeType;
};

// What the checks before the model reader need of a glTF file's JSON text.
struct GltfFacts {
    std::vector<std::vector<int64_t>> children;  // the children lists of the "nodes" array
    std::vector<std::string> bufferUris;
    std::vector<GltfImage> images;
    std::vector<GltfAccessor> accessors;
    std::vector<GltfBufferView> views;
    std::vector<GltfSkin> skins;
    std::vector<GltfSampler> samplers;      // those of every animation
    std::vector<GltfPrimitive> primitives;  // those of every mesh
    bool badTransformPair = false;
};

// The facts of the JSON text, read without recursion; "" or why the text cannot be read.
std::string ReadGltfFacts(std::string_view json, GltfFacts& facts) {
    std::vector<JsonLevel> levels;
    int64_t links = 0;
    const auto keyIs = [&levels](size_t k, std::string_view name) {
        return levels.size() > k && levels[k].object && levels[k].key == name;
    };
    // The element being read of the top-level array `name`, at the depth `depth`.
    const auto inArray = [&levels, &keyIs](std::string_view name, size_t depth) {
        return levels.size() == depth && depth >= 3 && keyIs(0, name) && !levels[1].object &&
               levels[2].object;
    };
    const auto inNodes = [&levels, &keyIs] {
        return levels.size() >= 2 && keyIs(0, "nodes") && !levels[1].object;
    };
    // Inside a sampler of an animation, `depth` levels down.
    const auto inSampler = [&levels, &keyIs](size_t depth) {
        return levels.size() == depth && depth >= 4 && keyIs(0, "animations") &&
               !levels[1].object && keyIs(2, "samplers") && !levels[3].object;
    };
    // Inside a primitive of a mesh, `depth` levels down.
    const auto inPrimitive = [&levels, &keyIs](size_t depth) {
        return levels.size() == depth && depth >= 4 && keyIs(0, "meshes") && !levels[1].object &&
               keyIs(2, "primitives") && !levels[3].object;
    };
    const auto valueStarts = [&levels] {
        if (!levels.empty() && !levels.back().object) ++levels.back().index;
    };
    // The element of `list` being read (its element `index` of the top-level array).
    const auto element = [&levels](auto& list) -> auto& {
        const auto at = static_cast<size_t>(levels[1].index);
        if (list.size() <= at) list.resize(at + 1);
        return list[at];
    };
    // The indices or values being read of a sparse accessor, when they are.
    const auto sparsePart = [&levels, &keyIs, &element, &facts]() -> GltfSparsePart* {
        if (levels.size() < 4 || !keyIs(0, "accessors") || levels[1].object ||
            !keyIs(2, "sparse") || !levels[3].object)
            return nullptr;
        GltfAccessor& a = element(facts.accessors);
        if (levels[3].key == "indices") return &a.indices;
        if (levels[3].key == "values") return &a.values;
        return nullptr;
    };
    // A number or a string that is the value of a member.
    const auto member = [&](std::string_view token, const std::string& text, bool string) {
        if (levels.empty() || !levels.back().object) return;
        const std::optional<uint64_t> n = string ? std::nullopt : GltfWholeNumber(token);
        const std::string& key = levels.back().key;
        if (inArray("buffers", 3) && key == "uri" && string) {
            facts.bufferUris.push_back(text);
        } else if (inArray("images", 3) && string && (key == "uri" || key == "mimeType")) {
            GltfImage& image = element(facts.images);
            if (key == "uri") image.uri = text;
            if (key == "mimeType") image.mimeType = text;
        } else if (inPrimitive(5) && !facts.primitives.empty() && key == "indices" && n) {
            facts.primitives.back().indices = n;
        } else if (inPrimitive(6) && !facts.primitives.empty() && keyIs(4, "attributes") &&
                   key == "POSITION" && n) {
            facts.primitives.back().position = n;
        } else if (inSampler(5) && !facts.samplers.empty()) {
            GltfSampler& sampler = facts.samplers.back();
            if (key == "input" && n) sampler.input = n;
            if (key == "output" && n) sampler.output = n;
            if (key == "interpolation" && string) sampler.cubic = text == "CUBICSPLINE";
        } else if (inArray("bufferViews", 3) && n) {
            GltfBufferView& v = element(facts.views);
            if (key == "byteLength") v.byteLength = *n;
            if (key == "byteStride") v.byteStride = *n;
        } else if (inArray("skins", 3) && key == "inverseBindMatrices" && n) {
            element(facts.skins).matrices = n;
        } else if (inArray("accessors", 3)) {
            GltfAccessor& a = element(facts.accessors);
            if (key == "type" && string) a.type = text;
            if (!n) return;
            if (key == "bufferView") a.view = n;
            if (key == "byteOffset") a.byteOffset = *n;
            if (key == "count") a.count = *n;
            if (key == "componentType") a.componentType = *n;
        } else if (inArray("accessors", 4) && keyIs(2, "sparse") && key == "count" && n) {
            element(facts.accessors).sparseCount = *n;
        } else if (GltfSparsePart* part = levels.size() == 5 ? sparsePart() : nullptr; part && n) {
            if (key == "bufferView") part->view = n;
            if (key == "byteOffset") part->byteOffset = *n;
            if (key == "componentType") part->componentType = *n;
        }
    };
    size_t i = 0;
    while (i < json.size()) {
        const char c = json[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ':') {
            ++i;
        } else if (c == '{' || c == '[') {
            valueStarts();
            if (levels.size() >= kMaxJsonNesting) return "its JSON text is nested too deep";
            if (c == '{' && levels.size() == 2 && inNodes()) {
                if (facts.children.size() >= static_cast<size_t>(kMaxModelNodes))
                    return "it has more than " + std::to_string(kMaxModelNodes) + " nodes";
                facts.children.resize(static_cast<size_t>(levels[1].index) + 1);
            }
            if (c == '{' && levels.size() == 2 && !levels[1].object) {
                if (keyIs(0, "accessors")) element(facts.accessors);
                if (keyIs(0, "bufferViews")) element(facts.views);
                if (keyIs(0, "skins")) element(facts.skins);
                if (keyIs(0, "images")) element(facts.images);
            }
            if (c == '{' && levels.size() == 3 && inArray("accessors", 3) &&
                levels[2].key == "sparse")
                element(facts.accessors).sparse = true;
            if (c == '{' && inSampler(4)) facts.samplers.emplace_back();
            if (c == '{' && inPrimitive(4)) facts.primitives.emplace_back();
            if (GltfSparsePart* part = c == '{' && levels.size() == 4 ? sparsePart() : nullptr)
                part->present = true;
            const bool pair =
                c == '[' && levels.size() >= 2 &&
                (keyIs(levels.size() - 1, "offset") || keyIs(levels.size() - 1, "scale")) &&
                keyIs(levels.size() - 2, "KHR_texture_transform");
            levels.push_back({c == '{', c == '{', -1, {}, pair, 0});
            ++i;
        } else if (c == '}' || c == ']') {
            if (levels.empty() || levels.back().object != (c == '}'))
                return "its JSON text is damaged";
            if (levels.back().pair && levels.back().numbers < 2) facts.badTransformPair = true;
            if (c == ']' && inArray("skins", 4) && levels[2].key == "joints")
                element(facts.skins).joints = static_cast<uint64_t>(levels[3].index + 1);
            levels.pop_back();
            ++i;
        } else if (c == ',') {
            if (!levels.empty() && levels.back().object) levels.back().expectKey = true;
            ++i;
        } else if (c == '"') {
            std::string text;
            for (++i; i < json.size() && json[i] != '"'; ++i) {
                if (json[i] == '\\') {
                    ++i;  // an escape: its next character stands as it is, or a "\u" code
                    uint32_t code = 0;
                    if (i + 4 < json.size() && json[i] == 'u' &&
                        std::from_chars(json.data() + i + 1, json.data() + i + 5, code, 16).ptr ==
                            json.data() + i + 5) {
                        vb::AppendUtf8(text, code);
                        i += 4;
                        continue;
                    }
                }
                if (i < json.size()) text += json[i];
            }
            if (i >= json.size()) return "its JSON text is cut short";
            ++i;
            if (!levels.empty() && levels.back().object && levels.back().expectKey) {
                levels.back().key = std::move(text);
                levels.back().expectKey = false;
            } else {
                valueStarts();
                member({}, text, true);
            }
        } else {
            valueStarts();
            const size_t start = i;
            while (i < json.size() &&
                   std::string_view(",}] \t\r\n").find(json[i]) == std::string_view::npos)
                ++i;
            if (i == start) return "its JSON text is damaged";
            const std::string_view token = json.substr(start, i - start);
            if (!levels.empty() && levels.back().pair && levels.back().index < 2 &&
                (token[0] == '-' || (token[0] >= '0' && token[0] <= '9')))
                ++levels.back().numbers;
            member(token, {}, false);
            // A number in a node's "children" list names a child node.
            if (levels.size() == 4 && inNodes() && levels[2].object &&
                levels[2].key == "children" && !levels[3].object &&
                static_cast<size_t>(levels[1].index) < facts.children.size()) {
                int64_t child = -1;
                const auto read = std::from_chars(token.data(), token.data() + token.size(), child);
                if (read.ec != std::errc() || read.ptr != token.data() + token.size() || child < 0)
                    return "a node names a child that is no node";
                if (++links > kMaxModelNodes)
                    return "it has more than " + std::to_string(kMaxModelNodes) + " nodes";
                facts.children[static_cast<size_t>(levels[1].index)].push_back(child);
            }
        }
    }
    if (!levels.empty()) return "its JSON text is cut short";
    return {};
}

// The bytes of one value of a component type; 0 for a type the model reader does not know.
uint64_t ComponentBytes(uint64_t componentType) {
    switch (componentType) {
        case 5120:
        case 5121:
            return 1;
        case 5122:
        case 5123:
            return 2;
        case 5125:
        case 5126:
            return 4;
        default:
            return 0;
    }
}

// The values in one element of an accessor type (the model reader takes a type it does not
// know as one value).
uint64_t TypeComponents(const std::string& type) {
    static const std::map<std::string, uint64_t, std::less<>> components = {
        {"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4},
        {"MAT2", 4},   {"MAT3", 9}, {"MAT4", 16}};
    const auto it = components.find(type);
    return it == components.end() ? 1 : it->second;
}

// a * b + c, or none past 64 bits.
std::optional<uint64_t> MulAdd(uint64_t a, uint64_t b, uint64_t c) {
    uint64_t product = 0, sum = 0;
    if (__builtin_mul_overflow(a, b, &product) || __builtin_add_overflow(product, c, &sum))
        return std::nullopt;
    return sum;
}

// Whether `count` values of `bytes` each, `stride` apart, from `offset` lie in a buffer view
// of `length` bytes (the model reader reads them both strided and packed).
bool FitsInView(uint64_t offset, uint64_t count, uint64_t bytes, uint64_t stride, uint64_t length) {
    if (count == 0) return offset <= length;
    const std::optional<uint64_t> strided = MulAdd(count - 1, stride, offset);
    const std::optional<uint64_t> packed = MulAdd(count, bytes, offset);
    return strided && *strided <= length && bytes <= length - *strided && packed &&
           *packed <= length;
}

// Whether the model reader would read outside a buffer's or an image's URI: it marks a data
// URI it has read by a first byte of 16 and keeps where its parts start in the next four bytes,
// each a signed byte. So a URI that starts with that byte is taken as read, and a data URI
// whose data starts past byte 127 is read from before its start.
bool UriOverrunsReader(const std::string& uri) {
    if (!uri.empty() && uri[0] == '\x10') return true;
    if (uri.rfind("data:", 0) != 0) return false;
    const size_t comma = uri.find(',');
    return comma != std::string::npos && comma + 1 > 127;
}

// Whether an image's media type lacks its "/": the model reader reads what follows the "/" of
// the media type of an image that holds its own data, and crashes when there is none.
bool ImageTypeLacksSlash(const GltfImage& image) {
    if (!image.uri) return !image.mimeType.empty() && image.mimeType.find('/') == std::string::npos;
    if (image.uri->rfind("data:", 0) != 0) return false;
    const size_t comma = image.uri->find(',');
    if (comma == std::string::npos) return false;
    // Only the data of a base64 URI is the image's own.
    const std::string_view header = std::string_view(*image.uri).substr(0, comma);
    if (header.find(";base64") == std::string_view::npos) return false;
    const std::string_view type = header.substr(5, header.find(';') - 5);
    return !type.empty() && type.find('/') == std::string_view::npos;
}

// Why the accessors of the file cannot be handed to the model reader, or "".
std::string AccessorRefusal(const GltfFacts& facts) {
    for (const GltfAccessor& a : facts.accessors) {
        const uint64_t bytes = ComponentBytes(a.componentType) * TypeComponents(a.type);
        if (a.view && *a.view < facts.views.size() && bytes) {
            const GltfBufferView& v = facts.views[*a.view];
            if (!FitsInView(a.byteOffset, a.count, bytes, v.byteStride ? v.byteStride : bytes,
                            v.byteLength))
                return "an accessor reaches past the end of its buffer view";
        }
        if (!a.sparse) continue;
        if (!a.indices.present || !a.indices.view || !a.values.present || !a.values.view)
            return "a sparse accessor has no indices or no values";
        const uint64_t indexBytes = ComponentBytes(a.indices.componentType);
        if (*a.indices.view < facts.views.size() && indexBytes &&
            !FitsInView(a.indices.byteOffset, a.sparseCount, indexBytes, indexBytes,
                        facts.views[*a.indices.view].byteLength))
            return "a sparse accessor's indices reach past the end of their buffer view";
        if (*a.values.view < facts.views.size() && bytes &&
            !FitsInView(a.values.byteOffset, a.sparseCount, bytes, bytes,
                        facts.views[*a.values.view].byteLength))
            return "a sparse accessor's values reach past the end of their buffer view";
        // Without a buffer view, the reader makes every value the accessor stands for, and
        // then a copy of at least 16 bytes each for the mesh.
        const std::optional<uint64_t> made = MulAdd(a.count, std::max<uint64_t>(bytes, 16), 0);
        if (!a.view && (!made || *made > kMaxModelBytes))
            return "a sparse accessor stands for more values than a model may hold";
    }
    return {};
}

// The file's bytes, at most kMaxModelBytes; none when it cannot be read whole.
std::optional<std::string> ModelBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || bytes.size() > kMaxModelBytes) return std::nullopt;
    return bytes;
}

const CachedModel& Read(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    const bool regular = !ec && fs::is_regular_file(status);
    const std::uintmax_t size = regular ? fs::file_size(path, ec) : 0;
    const fs::file_time_type time = regular ? fs::last_write_time(path, ec) : fs::file_time_type{};
    auto it = Cache().find(path);
    if (it != Cache().end()) {
        // A model read well stays; one that failed is tried again when its file has changed.
        const CachedModel& known = it->second;
        if (known.root || (known.size == size && known.time == time)) return known;
        Cache().erase(it);
    }
    CachedModel model;
    model.size = size;
    model.time = time;
    if (!regular) {
        model.error = "not a file";
    } else if (size > kMaxModelBytes || ec) {
        model.error = "the file is too large for a model";
    } else if (const std::optional<std::string> bytes = ModelBytes(path); !bytes) {
        model.error = "the file cannot be read";
    } else if (std::string refusal = GltfNodeTreeRefusal(*bytes); !refusal.empty()) {
        model.error = std::move(refusal);
    } else if (refusal = GltfBufferFileRefusal(*bytes, fs::path(path).parent_path().string());
               !refusal.empty()) {
        model.error = std::move(refusal);
    } else {
        Assimp::Importer importer;
        // Assimp reads the file itself, so that the buffers a ".gltf" names beside it are found.
        const aiScene* file = importer.ReadFile(
            path, aiProcess_Triangulate | aiProcess_ValidateDataStructure | aiProcess_SortByPType);
        if (!file || !file->mRootNode || (file->mFlags & AI_SCENE_FLAGS_INCOMPLETE)) {
            model.error = importer.GetErrorString();
            if (model.error.empty()) model.error = "the file holds no model";
        } else if (ModelFaces(*file, *file->mRootNode) > static_cast<uint64_t>(kMaxModelFaces)) {
            model.error = "it has more than " + std::to_string(kMaxModelFaces) + " faces";
        } else {
            model.root = std::make_unique<Node>();
            model.root->NodeName = file->mRootNode->mName.C_Str();
            Convert(*file, *file->mRootNode, *model.root);
        }
    }
    return Cache().emplace(path, std::move(model)).first->second;
}

}  // namespace

std::optional<std::string> ModelFileFor(const std::string& folder, std::string_view name) {
    if (folder.empty() || name.empty() || name.find("..") != std::string_view::npos ||
        name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos)
        return std::nullopt;
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 32) return std::nullopt;
    for (const char* extension : {".glb", ".gltf"}) {
        const fs::path path = fs::path(folder) / (std::string(name) + extension);
        std::error_code ec;
        if (fs::is_regular_file(path, ec)) return path.string();
    }
    return std::nullopt;
}

bool LoadModelInto(Node& node, const std::string& path, std::string* error) {
    const CachedModel& model = Read(path);
    if (!model.root) {
        if (error) *error = model.error;
        return false;
    }
    // The file's root node carries the file's own turn (glTF files often have none).
    Node& root = node.AddChild(model.root->NodeName.empty() ? "Model" : model.root->NodeName);
    root.transform = model.root->transform;
    CopyInto(*model.root, root);
    return true;
}

void ClearModelCache() {
    Cache().clear();
}

namespace {

// The facts of a glTF file (the JSON text of a ".gltf", or the bytes of a ".glb"); "" or why
// the file cannot be read.
std::string ReadGltfFileFacts(std::string_view bytes, GltfFacts& facts) {
    std::string_view json = bytes;
    if (bytes.substr(0, 4) == "glTF") {
        const std::optional<std::string_view> chunk = GlbJson(bytes);
        if (!chunk) return "its binary header or JSON chunk is damaged";
        json = *chunk;
    }
    return ReadGltfFacts(json, facts);
}

}  // namespace

std::string GltfNodeTreeRefusal(std::string_view bytes) {
    GltfFacts facts;
    if (std::string error = ReadGltfFileFacts(bytes, facts); !error.empty()) return error;
    if (std::string error = AccessorRefusal(facts); !error.empty()) return error;
    // The reader makes each primitive a mesh of its own, with its own copy of the corners and
    // corner indices it shares with others.
    uint64_t corners = 0;
    for (const GltfPrimitive& primitive : facts.primitives) {
        const std::optional<uint64_t> a =
            primitive.indices ? primitive.indices : primitive.position;
        if (a && *a < facts.accessors.size()) corners += facts.accessors[*a].count;
        if (corners > 3 * static_cast<uint64_t>(kMaxModelFaces))
            return "it has more than " + std::to_string(kMaxModelFaces) + " faces";
    }
    for (const GltfSampler& sampler : facts.samplers) {
        if (!sampler.input || *sampler.input >= facts.accessors.size()) continue;
        // The reader shares the values of morph weights out among the times: no times, and it
        // divides by zero.
        if (facts.accessors[*sampler.input].count == 0) return "an animation has no times";
        // It takes three values for each time of a cubic spline, however many the accessor of
        // values holds (it leaves out a channel of fewer values than times).
        if (!sampler.cubic || !sampler.output || *sampler.output >= facts.accessors.size())
            continue;
        const std::optional<uint64_t> needed = MulAdd(facts.accessors[*sampler.input].count, 3, 0);
        if (!needed || facts.accessors[*sampler.output].count < *needed)
            return "an animation's cubic spline has fewer than three values a time";
    }
    for (const GltfSkin& skin : facts.skins) {
        if (!skin.matrices)
            return "a skin has no inverse bind matrices, which the model reader needs";
        // The reader takes one matrix for each joint, however many the accessor holds.
        if (*skin.matrices < facts.accessors.size() &&
            facts.accessors[*skin.matrices].count < skin.joints)
            return "a skin has fewer inverse bind matrices than joints";
    }
    if (facts.badTransformPair) return "a texture's offset or scale is not a pair of numbers";
    for (const std::string& uri : facts.bufferUris)
        if (UriOverrunsReader(uri)) return "a buffer's URI is damaged";
    for (const GltfImage& image : facts.images) {
        if (image.uri && UriOverrunsReader(*image.uri)) return "an image's URI is damaged";
        if (ImageTypeLacksSlash(image)) return "an image's media type has no \"/\"";
    }
    const std::vector<std::vector<int64_t>>& children = facts.children;
    const size_t n = children.size();
    std::vector<int32_t> parent(n, -1);
    for (size_t p = 0; p < n; ++p)
        for (const int64_t c : children[p]) {
            if (c < 0 || static_cast<uint64_t>(c) >= n)
                return "a node names a child that is no node";
            const auto child = static_cast<size_t>(c);
            if (child == p || parent[child] >= 0)
                return "a node has two parents or is its own child";
            parent[child] = static_cast<int32_t>(p);
        }
    // Down from every node without a parent, with a list rather than recursion.
    std::vector<std::pair<size_t, int>> pending;
    for (size_t r = 0; r < n; ++r)
        if (parent[r] < 0) pending.emplace_back(r, 1);
    size_t reached = 0;
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        ++reached;
        if (depth > kMaxModelNodeDepth)
            return "its node tree is more than " + std::to_string(kMaxModelNodeDepth) +
                   " levels deep";
        for (const int64_t c : children[node])
            pending.emplace_back(static_cast<size_t>(c), depth + 1);
    }
    if (reached < n) return "its node tree runs in a circle";
    return {};
}

std::string GltfBufferFileRefusal(std::string_view bytes, const std::string& folder) {
    GltfFacts facts;
    if (std::string error = ReadGltfFileFacts(bytes, facts); !error.empty()) return error;
    for (std::string uri : facts.bufferUris) {
        if (uri.empty() || uri.rfind("data:", 0) == 0) continue;
        // The model reader takes a backslash as "/", and looks for a file it cannot find by
        // its whole name in the model's folder by its last part alone.
        std::replace(uri.begin(), uri.end(), '\\', '/');
        if (uri[0] == '/') return "it names a buffer file outside the model's folder";
        for (size_t at = 0; at <= uri.size();) {
            const size_t end = std::min(uri.find('/', at), uri.size());
            if (uri.compare(at, end - at, "..") == 0)
                return "it names a buffer file outside the model's folder";
            at = end + 1;
        }
        for (const fs::path& name : {fs::path(uri), fs::path(uri).filename()}) {
            if (name.empty()) continue;
            std::error_code ec;
            const fs::path file = fs::path(folder) / name;
            const fs::file_status status = fs::status(file, ec);
            if (ec || status.type() == fs::file_type::not_found) continue;
            if (!fs::is_regular_file(status)) return "a buffer file it names is not a file";
            break;
        }
    }
    return {};
}

std::vector<std::string> TakeNewModelFailures() {
    std::vector<std::string> failures;
    for (auto& [path, model] : Cache()) {
        if (model.root || model.noted) continue;
        model.noted = true;
        failures.push_back(fs::path(path).filename().string() + ": " + model.error);
    }
    return failures;
}

}  // namespace scene3d
