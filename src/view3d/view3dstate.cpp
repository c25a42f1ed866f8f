#include "view3d/view3dstate.h"

#include "platform/scene3d/modelfile.h"

View3DState& View3D() {
    static View3DState state;
    return state;
}

void ResetView3DState() {
    View3D() = View3DState{};
    scene3d::ClearModelCache();
}
