#include "model/toolpoints.h"

// Zero until a tool sets them; ResetPickState puts them back.
float AnchorX, AnchorY;
float LastPointX, LastPointY;
float AnchorZ, LastPointZ;
