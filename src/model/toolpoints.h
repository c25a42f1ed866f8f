#pragma once
// The points of the running draw or edit tool, in world units: the first point (also where an
// outline was last drawn) and the second. The tools set them; the beam drawing reads them to
// follow an aim in progress. Run-time values only, none saved with the design.
extern float AnchorX, AnchorY;
extern float LastPointX, LastPointY;
extern float AnchorZ, LastPointZ;
