#pragma once
// The 3D view tests run on a virtual display of their own: Qt's offscreen platform has no
// OpenGL. Mesa draws the frames in software.
#include "testing/virtual_display.h"

namespace view3dtest {

class VirtualDisplay : public xvfbtest::VirtualDisplayEnvironment {};

}  // namespace view3dtest
