#pragma once
// The editing tools' calls into the 3D view's node builders. The 3D view installs its node
// routine here when it exists; each call names the builder it wants ("Build3DPosition",
// "Refresh3DCable", ...) with the item's index and, where the builder takes them, the colour
// and gel colour. Until a 3D view is installed there are no nodes and a call does nothing.
// Callers make these calls only while the drawing window's 3D view is shown.
#include <cstdint>
#include <functional>
#include <string_view>

struct Node3DCall {
    std::string_view routine;  // the builder's name
    int32_t index = 0;         // the item's index in its table
    uint32_t colour = 0;       // the colour the builder is given (0 where it takes none)
    uint32_t gel = 0;          // Build3DFixture only: the gel colour
    // SetFixture3DAttribute only: the attribute (8 intensity), the cell and the value.
    int16_t attribute = 0;
    int16_t cell = 0;
    int32_t value = 0;
};

// Passes the call to the installed node routine; nothing while none is installed.
void Call3DNodeRoutine(const Node3DCall& call);

// Installs the 3D view's node routine (an empty function removes it) and returns the previous one.
std::function<void(const Node3DCall&)> SetNode3DHook(std::function<void(const Node3DCall&)> hook);

// What the 3D view installs in the redraws when it is made: its node routine and its scene
// builder (scene3dhook.h); none by default. A reset of the program's state leaves it.
struct View3DWiring {
    std::function<void(const Node3DCall&)> NodeRoutine;
    std::function<void()> SceneBuilder;
};
namespace area_state {
extern View3DWiring view3DWiring;
}
inline View3DWiring& View3DHooks() {
    return area_state::view3DWiring;
}

// The builders by name.
void Build3DPosition(int32_t position);
void Refresh3DPosition(int32_t position);
void Build3DGrip(int32_t grip, uint32_t colour);
void Refresh3DGrip(int32_t grip);
void Build3DDistro(int32_t distro, uint32_t colour);
void Refresh3DDistro(int32_t distro, uint32_t colour);
void Build3DSymbol(int32_t placement, uint32_t colour);
void Refresh3DSymbol(int32_t placement, uint32_t colour);
void Build3DCable(int32_t cable, uint32_t colour);
void Refresh3DCable(int32_t cable);
void Build3DLineItem(int32_t line, uint32_t colour);
void Refresh3DLineItem(int32_t line);
void Refresh3DPolyItem(int32_t line, uint32_t colour);  // a polyline after its vertices changed
void Build3DRuler(int32_t ruler, uint32_t colour);
void Refresh3DRuler(int32_t ruler);
void Build3DFixture(int32_t instrument, uint32_t colour, uint32_t gel);
void Refresh3DFixtureBeam(int32_t instrument);
// The instrument's node rebuilt with `colour` as outline and `fill` as fill (gel) colour.
void Refresh3DFixture(int32_t instrument, uint32_t colour, uint32_t fill);
// One attribute of one cell of the instrument's node: pan and tilt (a DMX level, cell -1),
// intensity, beam and focus angle (degrees), beam colour (a colour value) and the three
// colour-mixing levels.
inline constexpr int16_t kFixture3DPan = 6;
inline constexpr int16_t kFixture3DTilt = 7;
inline constexpr int16_t kFixture3DIntensity = 8;
inline constexpr int16_t kFixture3DBeamAngle = 9;
inline constexpr int16_t kFixture3DFocusAngle = 10;
inline constexpr int16_t kFixture3DBeamColor = 11;
inline constexpr int16_t kFixture3DCyan = 12;
inline constexpr int16_t kFixture3DYellow = 13;
inline constexpr int16_t kFixture3DMagenta = 14;
void SetFixture3DAttribute(int32_t instrument, int16_t attribute, int16_t cell, int32_t value);
