#pragma once
// What the camera settings window does to the 3D view: moves the focus point ("Origin", the
// node the camera orbits) off the measuring origin, sets the lens and jumps to the preset views.
#include <cstdint>
#include <string>

// Focus bars: 0 the height, 1 the offset along plan Y, 2 the offset along plan X (feet). The
// focus point of the last scene build is left as it is, so that the preset views keep using it.
void MoveCameraFocus(int index, int32_t value);
// The value under a focus bar: followed by "'" in feet and inches, else by "m".
std::string CameraFocusReadout(int32_t value);
// The field of view in degrees, and its read-out followed by the degree sign.
void SetCameraLens(int32_t degrees);
std::string CameraLensReadout(int32_t degrees);

enum CameraPreset : int { kCameraFront = 0, kCameraTop, kCameraLeft, kCameraRight, kCameraReset };
// Places the camera for a preset: front, top, left and right 200 feet out from the focus point
// (12 feet up but for the top), reset 150 feet out in front with the lens at 35 degrees.
void CameraPresetView(int preset);
