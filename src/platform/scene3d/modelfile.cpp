#include "platform/scene3d/modelfile.h"

#include <assimp/postprocess.h>
#include <assimp/scene.h>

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
};

constexpr size_t kMaxJsonNesting = 64;

// The children lists of the "nodes" array, read from the JSON text without recursion; "" or
// why the text cannot be read.
std::string ReadNodeChildren(std::string_view json, std::vector<std::vector<int64_t>>& children) {
    std::vector<JsonLevel> levels;
    int64_t links = 0;
    const auto inNodes = [&levels] {
        return levels.size() >= 2 && levels[0].object && levels[0].key == "nodes" &&
               !levels[1].object;
    };
    const auto valueStarts = [&levels] {
        if (!levels.empty() && !levels.back().object) ++levels.back().index;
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
                if (children.size() >= static_cast<size_t>(kMaxModelNodes))
                    return "it has more than " + std::to_string(kMaxModelNodes) + " nodes";
                children.resize(static_cast<size_t>(levels[1].index) + 1);
            }
            levels.push_back({c == '{', c == '{', -1, {}});
            ++i;
        } else if (c == '}' || c == ']') {
            if (levels.empty() || levels.back().object != (c == '}'))
                return "its JSON text is damaged";
            levels.pop_back();
            ++i;
        } else if (c == ',') {
            if (!levels.empty() && levels.back().object) levels.back().expectKey = true;
            ++i;
        } else if (c == '"') {
            std::string text;
            for (++i; i < json.size() && json[i] != '"'; ++i) {
                if (json[i] == '\\') ++i;  // an escape: its next character stands as it is
                if (i < json.size()) text += json[i];
            }
            if (i >= json.size()) return "its JSON text is cut short";
            ++i;
            if (!levels.empty() && levels.back().object && levels.back().expectKey) {
                levels.back().key = std::move(text);
                levels.back().expectKey = false;
            } else {
                valueStarts();
            }
        } else {
            valueStarts();
            const size_t start = i;
            while (i < json.size() &&
                   std::string_view(",}] \t\r\n").find(json[i]) == std::string_view::npos)
                ++i;
            if (i == start) return "its JSON text is damaged";
            // A number in a node's "children" list names a child node.
            if (levels.size() == 4 && inNodes() && levels[2].object &&
                levels[2].key == "children" && !levels[3].object &&
                static_cast<size_t>(levels[1].index) < children.size()) {
                const std::string_view token = json.substr(start, i - start);
                int64_t child = -1;
                const auto read = std::from_chars(token.data(), token.data() + token.size(), child);
                if (read.ec != std::errc() || read.ptr != token.data() + token.size() || child < 0)
                    return "a node names a child that is no node";
                if (++links > kMaxModelNodes)
                    return "it has more than " + std::to_string(kMaxModelNodes) + " nodes";
                children[static_cast<size_t>(levels[1].index)].push_back(child);
            }
        }
    }
    if (!levels.empty()) return "its JSON text is cut short";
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
    } else {
        Assimp::Importer importer;
        // Assimp reads the file itself, so that the buffers a ".gltf" names beside it are found.
        const aiScene* file = importer.ReadFile(
            path, aiProcess_Triangulate | aiProcess_ValidateDataStructure | aiProcess_SortByPType);
        if (!file || !file->mRootNode || (file->mFlags & AI_SCENE_FLAGS_INCOMPLETE)) {
            model.error = importer.GetErrorString();
            if (model.error.empty()) model.error = "the file holds no model";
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

std::string GltfNodeTreeRefusal(std::string_view bytes) {
    std::string_view json = bytes;
    if (bytes.substr(0, 4) == "glTF") {
        const std::optional<std::string_view> chunk = GlbJson(bytes);
        if (!chunk) return "its binary header or JSON chunk is damaged";
        json = *chunk;
    }
    std::vector<std::vector<int64_t>> children;
    if (std::string error = ReadNodeChildren(json, children); !error.empty()) return error;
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
