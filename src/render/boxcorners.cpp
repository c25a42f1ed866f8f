/*
 * Places each box from its index, not from the box before, so rounding does not build up.
 */
#include "render/boxcorners.h"

VbArray<StepBox> MakeBoxCorners(int16_t count, float zStep, float yStep, float width) {
    VbArray<StepBox> boxes(0, count < 1 ? 0 : count);
    for (int16_t k = 1; k <= count; ++k) {
        const float y0 = (k - 1) * yStep;
        const float y1 = y0 + yStep;
        const float z0 = (k - 1) * zStep;
        const float z1 = z0 + zStep;
        // With yStep 2 and zStep 3, box 2 gets y 2 to 4 and z 3 to 6.
        const float ys[4] = {y0, y0, y1, y1};
        const float zs[4] = {z0, z1, z1, z0};
        StepBox& box = boxes(k);
        for (int i = 0; i < 4; ++i) {
            box.Corners[i + 1] = BoxCorner{-1, 0, ys[i], zs[i]};
            box.Corners[i + 5] = BoxCorner{-1, width, ys[i], zs[i]};
        }
    }
    return boxes;
}
