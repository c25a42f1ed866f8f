#pragma once
// A screen picture for plan tests: white, its world window from (0, 0), texts in DejaVu Sans.
#include <memory>

#include "ui/qt/qimage_surface.h"

inline std::unique_ptr<QImageSurface> WhitePlanPicture(int width, int height, float worldWidth,
                                                       float worldHeight) {
    auto plan = std::make_unique<QImageSurface>(width, height);
    plan->SetBackColor(0xFFFFFF);
    plan->Cls();
    plan->Scale(0, 0, worldWidth, worldHeight);
    plan->SetFontName("DejaVu Sans");
    return plan;
}
