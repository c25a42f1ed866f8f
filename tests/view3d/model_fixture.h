#pragma once
// A small glTF model for the 3D view tests: a triangle in the part "Tilt" under "Pan".

namespace view3dtest {

// A red triangle in the part "Tilt" under "Pan", one foot above the file's root.
inline constexpr const char* kFixtureGltf = R"({
  "asset": {"version": "2.0"},
  "scene": 0,
  "scenes": [{"nodes": [0]}],
  "nodes": [
    {"name": "Pan", "translation": [0, 1, 0], "children": [1]},
    {"name": "Tilt", "rotation": [0.7071068, 0, 0, 0.7071068], "mesh": 0}
  ],
  "meshes": [{"name": "Housing", "primitives": [{"attributes": {"POSITION": 0}, "indices": 1,
              "material": 0}]}],
  "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}}],
  "buffers": [{"byteLength": 44, "uri":
    "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAAAAABAAIAAAA="}],
  "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 36},
                  {"buffer": 0, "byteOffset": 36, "byteLength": 6}],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3",
     "min": [0, 0, 0], "max": [1, 1, 0]},
    {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"}
  ]
})";

}  // namespace view3dtest
