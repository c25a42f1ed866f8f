#pragma once
#include <cstdint>
#include <span>
#include "platform/surface/devicecontext.h"
bool DrawAPIPolyline(DeviceContext& hDC, std::span<const GdiPoint> points, int32_t width,
                     uint32_t colour, int32_t penStyle, int32_t fillCode, uint32_t fillColour);
