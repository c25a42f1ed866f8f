/*
 * Defines the scene rebuild call with an empty body.
 */
#include "view3d/scene3d.h"

void Build3DScene() {}
