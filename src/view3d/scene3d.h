#pragma once
// The 3D scene of the drawing window.

// Clears the 3D scene and rebuilds it from the plot. The 3D view is not built yet, so there is
// no scene to rebuild and the call does nothing.
void Build3DScene();
