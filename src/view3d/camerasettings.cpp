/*
 * Applies camera settings to the shared state returned by View3D(), and formats the values shown
 * beside them. Focus moves act on the "Origin" node and the lens acts on the scene camera, while
 * the presets compute a camera place from the stored CameraFocus values and hand it to
 * Setup3DCamera.
 */
#include "view3d/camerasettings.h"

#include "model/currentstate.h"
#include "model/sheets_drawing.h"
#include "view3d/scenebuild.h"
#include "view3d/view3dstate.h"

void MoveCameraFocus(int index, int32_t value) {
    scene3d::Node* origin = View3D().scene.FindNode("Origin");
    // Without the node or a valid current sheet the move is dropped silently.
    if (!origin || !DrawingSheets.InRange(CurrentDrawing)) return;
    const DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    const auto v = static_cast<float>(value);
    if (index == 0) origin->transform.Y = v;
    // The value is an offset from the sheet's measuring origin, converted from inches to feet:
    // MeasY of 240 and a value of 5 give 25. Height, above, has no such origin.
    if (index == 1) origin->transform.Z = sheet.MeasY / 12 + v;
    if (index == 2) origin->transform.X = sheet.MeasX / 12 + v;
}

std::string CameraFocusReadout(int32_t value) {
    return std::to_string(value) + (MeasureSystem == 1 ? "'" : "m");
}

void SetCameraLens(int32_t degrees) {
    View3D().scene.camera.fov = static_cast<float>(degrees);
}

std::string CameraLensReadout(int32_t degrees) {
    return std::to_string(degrees) + "\u00B0";
}

void CameraPresetView(int preset) {
    const View3DState& s = View3D();
    const float x = s.CameraFocusX, y = s.CameraFocusY, z = s.CameraFocusZ;
    switch (preset) {
        case kCameraFront:
            Setup3DCamera(0, x, y + 12, z + 200);
            break;
        case kCameraTop:
            Setup3DCamera(0, x, y + 200, z);
            break;
        case kCameraLeft:
            Setup3DCamera(0, x - 200, y + 12, z);
            break;
        case kCameraRight:
            Setup3DCamera(0, x + 200, y + 12, z);
            break;
        case kCameraReset:
            Reset3DCamera();
            break;
        default:
            break;
    }
}
