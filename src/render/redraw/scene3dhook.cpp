/*
 * Keeps the scene builder in the shared View3DHooks record and calls it when one is set.
 */
#include "render/redraw/scene3dhook.h"

#include <utility>

#include "render/redraw/nodes3dhook.h"

namespace {
std::function<void()>& Builder() {
    return View3DHooks().SceneBuilder;
}
}  // namespace

void Build3DScene() {
    if (Builder()) Builder()();
}

std::function<void()> SetBuild3DSceneHook(std::function<void()> builder) {
    return std::exchange(Builder(), std::move(builder));
}
