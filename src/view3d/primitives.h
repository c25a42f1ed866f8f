#pragma once
// The small geometry layer under every 3D body: each routine adds one attribute (a mesh, a
// line or a label) to a node in the node's own frame, in feet.
#include <cstdint>
#include <string_view>

#include "platform/scene3d/scene.h"
#include "render/boxcorners.h"

// Mesh "Mesh": a box, or a wedge whose top slopes from backHeight at z = -depth/2 to
// frontHeight at z = +depth/2, centred on the node in x and z with its bottom at the node.
// The mesh takes the colour the node's material has now.
void AddMeshBox(scene3d::Node& node, float width, float backHeight, float frontHeight, float depth);
// Mesh "Mesh" through the eight corners of a step box (plan units, divided by the units per
// foot here).
void AddCornerMesh(scene3d::Node& node, const StepBox& box);
// Mesh "front" (which 0 or 1) through corners 1 to 4 and mesh "back" (which 0 or 2) through
// them the other way round; any other value adds nothing.
void AddMeshFaces(scene3d::Node& node, int16_t which, const scene3d::Vec3& c1,
                  const scene3d::Vec3& c2, const scene3d::Vec3& c3, const scene3d::Vec3& c4);
// Line "line3d" from a to b.
void AddLine3D(scene3d::Node& node, int16_t lineMode, int32_t width, const scene3d::Vec3& a,
               const scene3d::Vec3& b, uint32_t colour);
// Label "text3d" at p.
void AddLabel3D(scene3d::Node& node, std::string_view fontName, float fontSize,
                std::string_view text, const scene3d::Vec3& p, uint32_t colour);
// Mesh "top" (which 1) from the top cap outline, last point first, or "bottom" (which 0) from
// the bottom outline; any other value adds nothing.
void AddCapMesh(scene3d::Node& node, int16_t which);
// Line "line3d" along a horizontal arc about (centreX, height, centreZ), counter-clockwise
// from startAngle to endAngle (degrees) in 2-degree steps; equal angles give a full circle.
void AddArc3D(scene3d::Node& node, int32_t width, float centreX, float height, float centreZ,
              float radius, float startAngle, float endAngle, uint32_t colour);
