#pragma once
// Instruments in the 3D view: the fixture node "FX" + Index3D (a model from the model folder,
// else a generic model built here), its beam cones "Beam1".."BeamN" under the joints "Pan" and
// "Tilt", the aim that hangs it on its position and points it at its focus point, and the
// attribute setter that cue playback and DMX drive.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene3d/scene.h"

// A beam cone's opacity per DMX level step: level 255 gives 0.357.
inline constexpr float kBeamOpacityPerLevel = 0.0014f;
// The body colour of every fixture, RGB (15, 15, 15).
inline constexpr uint32_t kFixtureBodyColour = 0x0F0F0F;

// The instrument's beam colour: its first gel's colour, white when it has none.
uint32_t FixtureBeamColour(int32_t instrument);

// The name of the model the instrument's category takes ("Fresnel", "MovingHead",
// "Cyc4Cell", ...); empty for the strip lights, which always take the built-in model.
std::string FixtureCategoryModel(int32_t instrument);

// Builds the instrument's node (hidden while built, shown once aimed): the symbol's model file,
// else the category's model file, else the category's generic model; its description, body
// colour, beam colours per cell, beam opacity from the live level and beam size from the throw.
// Never removes a node; an instrument or type beyond its table builds nothing.
int16_t Build3DFixture(scene3d::Scene& scene, int32_t instrumentIndex, uint32_t beamColor);
// The built-in model of a strip light: "Pan", "Tilt" under it turned (270, 0, 0), a housing
// and one beam per lamp, spaced evenly about the joint.
int16_t BuildDefaultFixtureModel(scene3d::Node& fixtureNode, int32_t instrumentIndex);
// The generic model of a category (a name FixtureCategoryModel gives): the same joints with a
// housing of the category's shape, a yoke and base for the moving heads, one beam per cell.
void BuildCategoryFixtureModel(scene3d::Node& fixtureNode, int32_t instrumentIndex,
                               const std::string& model);

// The parts of a fixture node in their order, depth first (the beam cones among them).
std::vector<scene3d::Node*> FixtureChildList(scene3d::Node& node);
// The number of a beam cone's name from its fifth character on, rounded; 0 without digits.
int32_t BeamNumber(const std::string& name);

// The pan and tilt (radians, each from one end of its range) that aim a fixture at the focus
// point, through the moving-fixture geometry of the elevation views; the focus point is a copy.
int16_t ComputeFixturePanTilt(float x, float y, float z, float focusX, float focusY, float focusZ,
                              float rotation, float mountTilt, float yokeOffset, float panRange,
                              float tiltRange, float& pan, float& tilt, int16_t invertPan,
                              int16_t invertTilt);

// What the aim worked out, for the read-outs and the tests: the node's place (feet), its
// mounting turn and the joint values passed, in degrees.
struct FixtureAim {
    float x = 0, y = 0, z = 0;
    float heading = 0, mountTilt = 0;
    float yoke = 0;
    float pan = 0, tilt = 0;
    int16_t jointFlag = 0;
};
// Places the node at the instrument's height on its position (pipes lying or standing, trusses,
// ladders, booms, or its own trim), turns a moving fixture to its mounting, lights and sizes
// its beams and turns its joints toward the focus point. Steps that fail are skipped.
int16_t Aim3DFixture(scene3d::Scene& scene, scene3d::Node& fixtureNode, int32_t instrumentIndex,
                     FixtureAim* aim = nullptr);
// Aims the instrument's node again after its place, focus or level changed; nothing when it
// has no node. An index beyond the table raises error 9.
int16_t Refresh3DFixtureBeam(scene3d::Scene& scene, int32_t instrumentIndex);

// The attributes of a fixture node: kinds 0 to 15 (position, rotation, pan, tilt, intensity,
// beam and focus angle, colour, cyan, yellow, magenta, fit to the throw); flag is the circuit
// or the angle convention. Changes the scene only; errors end the call quietly. A call that
// changes no value leaves the node untouched; one that changes only the beams' colour or
// opacity (intensity, colour, colour mixing) marks the node repainted, not changed, so that the
// 3D view recolours it without building it again.
int16_t SetFixture3DAttribute(scene3d::Scene& scene, int32_t instrumentIndex, int16_t kind,
                              int16_t flag, float value);
// The joint angle of a pan or tilt value (degrees): a DMX level across the range (flag below
// 0), degrees from one end of the range (flag 0, or the other way with flag above 0); brought
// into 0 to 360.
float FixtureJointAngle(float range, int16_t flag, float value);
// The circuit a beam cone of number n belongs to on a type of `circuits` circuits (0 counts 1).
int16_t BeamCircuit(int32_t n, int16_t circuits);
