/*
 * Holds the one View3DState that View3D() hands out by reference to its callers.
 */
#include "view3d/view3dstate.h"

#include "platform/scene3d/modelfile.h"

namespace area_state {
View3DState view3d;
}  // namespace area_state

View3DState& View3D() {
    return area_state::view3d;
}

void ResetView3DState() {
    View3D() = View3DState{};
    scene3d::ClearModelCache();
}
