#pragma once
// The boxes of a flight of steps (the 3D view builds its step solids from the same boxes).
#include <array>
#include <cstdint>

#include "base/vbarray.h"

struct BoxCorner {
    int16_t Flag = -1;
    float X = 0;
    float Y = 0;
    float Z = 0;
};

struct StepBox {
    std::array<BoxCorner, 9> Corners;  // 1 to 8; element 0 unused
};

// Boxes 1 to count: box k spans x from 0 to width, y from (k - 1) yStep to k yStep and z from
// (k - 1) zStep to k zStep (steps may be negative). Its corners, in order: (0, y0, z0),
// (0, y0, z1), (0, y1, z1), (0, y1, z0), then the same four at x = width. A count below 1
// gives an empty array (upper bound 0).
VbArray<StepBox> MakeBoxCorners(int16_t count, float zStep, float yStep, float width);
