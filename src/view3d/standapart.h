#pragma once
// Colours of the 3D view's set that stand apart from the background: a body whose colour would
// vanish against the scene's background colour (the black walls of a template on the black
// default background) is drawn in the same hue made lighter or darker until it can be seen,
// and the floor is a shade apart from the background. The design's colours are left as they
// are: only what the scene is given changes.
#include <cstdint>

#include "platform/scene3d/scene.h"

// How far apart two colours look (red in the low byte): 0 for the same colour, about 255 for
// black against white, the channels weighted as the eye sees them.
float ColourDistance(uint32_t a, uint32_t b);
// The colour itself when it stands apart from the background; otherwise the same hue and
// saturation at the nearest lightness that does, lighter on a dark background and darker on a
// light one (the other way when that way cannot reach far enough).
uint32_t ColourApartFrom(uint32_t colour, uint32_t background);
// The floor's colour: the background's hue a shade lighter (darker on a light background).
uint32_t FloorColourFor(uint32_t background);
// Every colour of the node, its parts and its lines made to stand apart from the background.
void SetNodeApartFrom(scene3d::Node& node, uint32_t background);
