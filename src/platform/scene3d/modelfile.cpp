#include "platform/scene3d/modelfile.h"

#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <assimp/Importer.hpp>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <system_error>

namespace scene3d {

namespace {

namespace fs = std::filesystem;

// Files past this size are not read: a model of a fixture or a piece of set is far smaller.
constexpr std::uintmax_t kMaxModelBytes = 64u * 1024 * 1024;

struct CachedModel {
    std::unique_ptr<Node> root;  // the file's tree under an unnamed node
    std::string error;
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

const CachedModel& Read(const std::string& path) {
    auto it = Cache().find(path);
    if (it != Cache().end()) return it->second;
    CachedModel model;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::is_regular_file(status)) {
        model.error = "not a file";
    } else if (fs::file_size(path, ec) > kMaxModelBytes || ec) {
        model.error = "the file is too large for a model";
    } else {
        Assimp::Importer importer;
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

}  // namespace scene3d
