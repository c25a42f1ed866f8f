/*
 * Turns calls for 3D nodes into Node3DCall records and hands them to one installed routine. Each
 * named function fills in the builder's name, the item index and the colours that builder takes,
 * then goes through Call3DNodeRoutine. The routine is kept in the shared View3DWiring object, so
 * installing it through SetNode3DHook or through View3DHooks has the same effect.
 */
#include "render/redraw/nodes3dhook.h"

#include <utility>

namespace area_state {
View3DWiring view3DWiring;
}  // namespace area_state

namespace {
// Returns a reference, not a copy, so that SetNode3DHook can replace the stored routine through
// it.
std::function<void(const Node3DCall&)>& Hook() {
    return View3DHooks().NodeRoutine;
}
}  // namespace

void Call3DNodeRoutine(const Node3DCall& call) {
    // Calling an empty std::function throws, hence the test first. The record holds a view of the
    // name, not a copy; the functions below pass string literals, which outlive the call.
    if (Hook()) Hook()(call);
}

std::function<void(const Node3DCall&)> SetNode3DHook(std::function<void(const Node3DCall&)> hook) {
    // The old routine is handed back, so a caller can put it back later.
    return std::exchange(Hook(), std::move(hook));
}

void Build3DPosition(int32_t position) {
    // Members left out of the braces keep their defaults, so colour and gel arrive as 0.
    Call3DNodeRoutine({"Build3DPosition", position});
}
void Refresh3DPosition(int32_t position) {
    Call3DNodeRoutine({"Refresh3DPosition", position});
}
void Build3DGrip(int32_t grip, uint32_t colour) {
    Call3DNodeRoutine({"Build3DGrip", grip, colour});
}
void Refresh3DGrip(int32_t grip) {
    Call3DNodeRoutine({"Refresh3DGrip", grip});
}
void Build3DDistro(int32_t distro, uint32_t colour) {
    Call3DNodeRoutine({"Build3DDistro", distro, colour});
}
void Refresh3DDistro(int32_t distro, uint32_t colour) {
    Call3DNodeRoutine({"Refresh3DDistro", distro, colour});
}
void Build3DSymbol(int32_t placement, uint32_t colour) {
    Call3DNodeRoutine({"Build3DSymbol", placement, colour});
}
void Refresh3DSymbol(int32_t placement, uint32_t colour) {
    Call3DNodeRoutine({"Refresh3DSymbol", placement, colour});
}
void Build3DCable(int32_t cable, uint32_t colour) {
    Call3DNodeRoutine({"Build3DCable", cable, colour});
}
void Refresh3DCable(int32_t cable) {
    Call3DNodeRoutine({"Refresh3DCable", cable});
}
void Build3DLineItem(int32_t line, uint32_t colour) {
    Call3DNodeRoutine({"Build3DLineItem", line, colour});
}
void Refresh3DLineItem(int32_t line) {
    Call3DNodeRoutine({"Refresh3DLineItem", line});
}
void Refresh3DPolyItem(int32_t line, uint32_t colour) {
    Call3DNodeRoutine({"Refresh3DPolyItem", line, colour});
}
void Build3DRuler(int32_t ruler, uint32_t colour) {
    Call3DNodeRoutine({"Build3DRuler", ruler, colour});
}
void Refresh3DRuler(int32_t ruler) {
    Call3DNodeRoutine({"Refresh3DRuler", ruler});
}
void Build3DFixture(int32_t instrument, uint32_t colour, uint32_t gel) {
    Call3DNodeRoutine({"Build3DFixture", instrument, colour, gel});
}
void Refresh3DFixtureBeam(int32_t instrument) {
    Call3DNodeRoutine({"Refresh3DFixtureBeam", instrument});
}
void Refresh3DFixture(int32_t instrument, uint32_t colour, uint32_t fill) {
    Call3DNodeRoutine({"Refresh3DFixture", instrument, colour, fill});
}
void SetFixture3DAttribute(int32_t instrument, int16_t attribute, int16_t cell, int32_t value) {
    // These three members come after colour and gel in the record, so they are set by name and the
    // two colours stay 0.
    Node3DCall call{"SetFixture3DAttribute", instrument};
    call.attribute = attribute;
    call.cell = cell;
    call.value = value;
    Call3DNodeRoutine(call);
}
