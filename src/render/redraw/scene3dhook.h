#pragma once
// The redraw's call into the 3D view. The 3D view installs its scene builder
// here when it exists; until then there is no scene and the call does nothing.
#include <functional>

// Clears the 3D scene and rebuilds it from the plot through the installed builder.
void Build3DScene();

// Installs the 3D view's scene builder (an empty function removes it) and
// returns the one it replaces.
std::function<void()> SetBuild3DSceneHook(std::function<void()> builder);
