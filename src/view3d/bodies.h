#pragma once
// The bodies of the 3D view: each builder adds the node of one item of the plot to the scene,
// named by its kind and table index ("LX" 3, "LI" 7, ...). A builder never removes a node and
// never changes a record or a setting; its caller chooses the item and its colour.
#include <cstdint>

#include "platform/scene3d/scene.h"

// Plan units per foot of the design (12 when none is set).
float ScenePerFoot();
// The node's turn about the vertical axis for a plan angle: 360 - angle in 16 bits.
inline float NodeTurn(int16_t angle) {
    return static_cast<float>(static_cast<int16_t>(360 - angle));
}

// Lighting positions: pipes, trusses (straight or curved, box or triangular, lying or
// standing), ladders and booms, in the position's colour. Other kinds build nothing.
void BuildPositionBody(scene3d::Scene& scene, int32_t index);
void BuildPipeBody(scene3d::Scene& scene, int32_t index, uint32_t colour);
void BuildTrussBody(scene3d::Scene& scene, int32_t index, uint32_t colour);
void BuildLadderBody(scene3d::Scene& scene, int32_t index, uint32_t colour);
void BuildBoomBody(scene3d::Scene& scene, int32_t index, uint32_t colour);
void BuildRulerBody(scene3d::Scene& scene, int32_t index, uint32_t colour);

// Line items by type, kind and shape: walls, blocks, spheres, cylinders and ellipses, arcs,
// curtains, stair flights and extruded polylines. Purposes "All Purpose 2D" and "Dimension"
// build nothing.
void BuildLineItemBody(scene3d::Scene& scene, int32_t index, uint32_t colour);

// Equipment: distros, grip items and placed symbols as the model that the model folder holds
// for them ("<name>.glb" or ".gltf"), else as a sized box (a symbol with a drawing is its
// outline extruded); cables as lines through their points.
void BuildDistroBody(scene3d::Scene& scene, int32_t index, uint32_t colour);
void BuildGripBody(scene3d::Scene& scene, int32_t index, uint32_t colour);
void BuildCableBody(scene3d::Scene& scene, int32_t index, uint32_t colour);
void BuildSymbolBody(scene3d::Scene& scene, int32_t index, uint32_t colour);
