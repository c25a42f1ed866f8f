#pragma once
// Model files of the 3D view, read with Assimp (glTF keeps the named parts a fixture's pan and
// tilt turn: "Pan", "Tilt"): the file's node tree becomes children of a scene node, each with
// its place, turn and meshes in the file's own colours. A file is read once per path; a file
// that cannot be read gives no model, and the item is drawn as its box instead, until the file
// changes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The deepest node tree and the most nodes a model may have. A fixture or a piece of set has a
// few dozen nodes a few levels deep; the model reader walks the tree by recursion, so a tree
// far deeper would exhaust the stack.
inline constexpr int kMaxModelNodeDepth = 256;
inline constexpr int kMaxModelNodes = 100000;

// The most faces a model may have in the scene, counting a mesh once for each node that names
// it. A fixture or a piece of set has some thousands; a file whose nodes or primitives name the
// same data over and over would take gigabytes.
inline constexpr int kMaxModelFaces = 1000000;

// Whether the node tree and the data of a glTF file (the JSON text of a ".gltf", or the bytes
// of a ".glb") may be handed to the model reader: "" when it may, else why not (a tree too deep
// or too large, a node that is its own ancestor or has two parents, a child that is no node,
// JSON nested too deep, a binary file whose header or JSON chunk is damaged; an accessor whose
// values reach past the end of its buffer view, a sparse accessor without indices or values,
// with indices or values past the end of theirs, or standing for more values than a model may
// hold; a skin without inverse bind matrices, or with fewer than joints; an animation of no
// times, or whose cubic spline has fewer than three values a time; a texture's offset or scale
// that is not two numbers; a buffer's or an image's URI that the reader would read outside of;
// an image of its own data whose media type has no "/"; more than kMaxModelFaces faces in its
// primitives: the model reader would read past its data, crash, or take gigabytes on those).
// Read without recursion, whatever the file holds.
std::string GltfNodeTreeRefusal(std::string_view bytes);

// Whether the buffer files a glTF file names may be read from the model's folder: "" when they
// may, else why not (a name that leads outside the folder, or a file there that is no regular
// file, such as a pipe that the model reader would wait on for ever). Data URIs are not files.
std::string GltfBufferFileRefusal(std::string_view bytes, const std::string& folder);

// The models that failed to load since the last call, each once for each version of its file
// (a file that changes is read again, and noted again if it fails again): one line each, the
// file's name and why. For a note after the scene is built, never during it.
std::vector<std::string> TakeNewModelFailures();

}  // namespace scene3d
