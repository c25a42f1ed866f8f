/*
 * Selects a font made for this one call, prints with it, and restores the former font whether the
 * print succeeds or throws.
 */
#include "render/rotatedtext.h"

#include "base/vbnumbers.h"
#include "platform/surface/surface.h"

int16_t DrawRotatedText(Surface& picture, DeviceContext& dc, const std::string& fontName,
                        float size, const std::string& text, int16_t angle, int16_t italic,
                        int16_t bold, int16_t underline) {
    // A negative height asks for character height, not cell height: 12 points at 15 twips per
    // pixel give -16.
    const int32_t height = -vb::CLng(size * 20.0 / picture.TwipsPerPixelY());
    const int16_t escapement = vb::CheckInt16((360 - static_cast<int32_t>(angle)) * 10);
    const DeviceContext::Handle font =
        dc.CreateFont(height, 0, escapement, 0, bold != 0 ? DeviceContext::FW_BOLD : 0, italic != 0,
                      underline != 0, 0, 0, 6, 0, 2, 0, fontName);
    const DeviceContext::Handle previous = dc.SelectObject(font);
    try {
        picture.Print(text);
    } catch (...) {
        // Deselected first, as a font still selected cannot be deleted.
        dc.SelectObject(previous);
        dc.DeleteObject(font);
        throw;
    }
    dc.SelectObject(previous);
    dc.DeleteObject(font);
    return 0;
}
