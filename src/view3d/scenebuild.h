#pragma once
// The whole 3D scene of the current drawing and the refresh of one item's node.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/scene3d/scene.h"
#include "render/redraw/nodes3dhook.h"

// The printable size of the current drawing's page in plan units (paper less margins at the
// drawing's scale). A scale of 0 raises error 11.
void Get3DPageExtent(float& width, float& depth);
// The environment nodes: the floor grid through the measuring origin, the stage floor under the
// page (hidden while the design's "Hide Floor in 3D View" is ticked) and the focus sphere.
void Build3DGrid(scene3d::Scene& scene, uint32_t colour);
void Build3DFloor(scene3d::Scene& scene, uint32_t colour);
void Build3DOrigin(scene3d::Scene& scene, int32_t shown, uint32_t colour, float x, float y,
                   float z);

// Empties the scene and builds it again from the current drawing: floor, focus point, grid,
// then every shown item kind after kind. Reads the plot only: nothing in the design changes.
// A build asked for while one runs does nothing.
void BuildScene3D();
// Places the camera at (x, y, z) orbiting "Origin"; fov above 0 sets the lens too.
void Setup3DCamera(float fov, float x, float y, float z);
// The start view: 12 feet up and 150 feet out along +z from the focus point, lens 35.
void Reset3DCamera();

// Rebuilds the node of one item after a change (routine names as the editing tools call
// them: "Refresh3DLineItem", "Build3DPosition", ...), or sets an attribute of a fixture's node.
void Run3DNodeRoutine(const Node3DCall& call);

// One sentence naming the model files that failed to load since the last call (each once for
// each version of its file) and why; "" when none did. The caller shows it after a build, in
// the status bar: the items of such a file are drawn as boxes.
std::string TakeModelFailureNote();

// Installs the scene builder and node routines into the redraw and the editing tools;
// changed runs after each build or refresh (the drawing window repaints its 3D pane there).
// UninstallView3D takes them out again.
void InstallView3D(std::function<void()> changed = {});
void UninstallView3D();
