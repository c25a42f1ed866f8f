#include "render/rotatedtext.h"

#include "base/vbnumbers.h"
#include "platform/surface/surface.h"

int16_t DrawRotatedText(Surface& picture, DeviceContext& hDC, const std::string& fontName,
                        float size, const std::string& text, int16_t angle, int16_t italic,
                        int16_t bold, int16_t underline) {
    const int32_t height = -vb::CLng(size * 20.0 / picture.TwipsPerPixelY());
    const int16_t escapement = vb::CheckInt16((360 - static_cast<int32_t>(angle)) * 10);
    const auto font = hDC.CreateFont(height, 0, escapement, 0, bold != 0 ? 700 : 0, italic != 0,
                                     underline != 0, 0, 0, 6, 0, 2, 0, fontName);
    const auto old = hDC.SelectObject(font);
    try {
        picture.Print(text);
    } catch (...) {
        hDC.SelectObject(old);
        hDC.DeleteObject(font);
        throw;
    }
    hDC.SelectObject(old);
    hDC.DeleteObject(font);
    return 0;
}
