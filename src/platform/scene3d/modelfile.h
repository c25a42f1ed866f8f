#pragma once
// Model files of the 3D view, read with Assimp (glTF keeps the named parts a fixture's pan and
// tilt turn: "Pan", "Tilt"): the file's node tree becomes children of a scene node, each with
// its place, turn and meshes in the file's own colours. A file is read once per path; a file
// that cannot be read gives no model, and the item is drawn as its box instead.
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene3d/scene.h"

namespace scene3d {

// The model file for a name in the model folder: "<folder>/<name>.glb", else ".gltf", when one
// is a regular file there. A name that could reach outside the folder (empty, with "/" or "\",
// "..", or a control character) never names a model.
std::optional<std::string> ModelFileFor(const std::string& folder, std::string_view name);

// Adds the model in the file as children of node. False (node unchanged) when the file cannot
// be read as a model; error then says why.
bool LoadModelInto(Node& node, const std::string& path, std::string* error = nullptr);

// Forgets the models read so far (a changed model folder, the tests).
void ClearModelCache();

}  // namespace scene3d
