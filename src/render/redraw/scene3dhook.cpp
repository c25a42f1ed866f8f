#include "render/redraw/scene3dhook.h"

#include <utility>

namespace {
std::function<void()>& Builder() {
    static std::function<void()> builder;
    return builder;
}
}  // namespace

void Build3DScene() {
    if (Builder()) Builder()();
}

std::function<void()> SetBuild3DSceneHook(std::function<void()> builder) {
    return std::exchange(Builder(), std::move(builder));
}
