#pragma once
// Colours as the program keeps them (0x00BBGGRR: red in the low byte) as Qt draws them.
#include <QColor>
#include <cstdint>

inline QColor BgrToQColor(uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}
