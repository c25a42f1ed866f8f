#pragma once
#include <cstdint>
#include <string>
class Surface;
class DeviceContext;
int16_t DrawRotatedText(Surface& picture, DeviceContext& hDC, const std::string& fontName,
                        float size, const std::string& text, int16_t angle, int16_t italic,
                        int16_t bold, int16_t underline);
