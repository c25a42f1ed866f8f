#pragma once
// Running state of the 3D view: the scene the drawing window's 3D pane shows, the camera focus
// point of the last scene build and the cap outlines the cylinder bodies fill.
#include <vector>

#include "platform/scene3d/scene.h"

struct View3DState {
    scene3d::Scene scene;
    // The focus point of the last build, feet: the measuring origin of the current drawing.
    float CameraFocusX = 0.0f;
    float CameraFocusY = 0.0f;
    float CameraFocusZ = 0.0f;
    // Outlines of the upper and lower cap of the last cylinder built, feet.
    std::vector<scene3d::Vec3> CapTopPoints;
    std::vector<scene3d::Vec3> CapBottomPoints;
    bool building = false;  // a build in progress: a second one does not start
};

View3DState& View3D();
// A fresh state, and the model files read so far forgotten.
void ResetView3DState();
