#include "cad/picking/hittest_labels.h"

#include <cmath>
#include <string>

#include "base/resumenext.h"
#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "cad/picking/hittest_items.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/symbols_definition.h"
#include "platform/surface/surface.h"
#include "render/geometry.h"
#include "render/labeltexts.h"
#include "render/redrawhooks.h"
#include "render/worldunits.h"

namespace {

// The angle the instrument's labels stand at: its own, or under
// AlignGraphicText that of the lighting position it hangs on, unless that is
// a ladder (3) or a boom (4).
int16_t LabelAngle(const Instrument& unit) {
    if (AlignGraphicText != 0 && unit.HolderNumber > 0 &&
        LightingPositions.InRange(unit.HolderNumber)) {
        const LightingPosition& pos = LightingPositions(unit.HolderNumber);
        if (pos.Type != 3 && pos.Type != 4) return pos.Orientation;
    }
    return unit.Orientation;
}

// The font of the slots measured, set on the picture only when it changes
// from one slot to the next (the picture looks a font name up in the
// installed fonts each time it is set).
class SlotFonts {
  public:
    explicit SlotFonts(Surface& pic) : pic_(pic) {}

    // Sets the slot's font as the label drawing does, at the slot's size for
    // the picture's zoom; false when the picture has no size for it (the
    // label is not drawn then either). A font name the picture refuses leaves
    // the font it has.
    bool Set(const SymbolTextSlot& slot) {
        if (!sized_ || slot.FontSize != points_) {
            float size = slot.FontSize;
            try {
                PointsToPictureFontSize(size, vb::CLng(pic_.Height()),
                                        vb::CLng(pic_.ScaleHeight()));
                pic_.SetFontSize(size);
            } catch (const VbError&) {
                sized_ = false;
                return false;
            }
            sized_ = true;
            points_ = slot.FontSize;
        }
        std::string name = slot.FontStyle;
        if (name.empty() || name == "0") name = "Arial";
        if (!named_ || name != name_) {
            // measured in the picture's present font
            ResumeNextStep([&] { pic_.SetFontName(name); });
            named_ = true;
            name_ = name;
        }
        pic_.SetFontBold(slot.FontBold != 0);
        pic_.SetFontItalic(slot.FontItalic != 0);
        pic_.SetFontUnderline(slot.FontUnderline != 0);
        return true;
    }

  private:
    Surface& pic_;
    bool sized_ = false;
    bool named_ = false;
    float points_ = 0;
    std::string name_;
};

// Whether the point (px, py), already turned into the instrument's frame,
// lies in the box of label k.
bool InsideLabel(Surface& pic, const Instrument& unit, int16_t k, const std::string& text,
                 int16_t angle, float px, float py) {
    const float cx = unit.X + unit.Labels(k).X;
    const float cy = unit.Y + unit.Labels(k).Y;
    // Upright text: the box stands unturned about the turned centre.
    if (NoInstAttrRotation != 0) RotatePoint(angle, cx, cy, px, py);
    // The height first: every line of a font is equally high, so a text of
    // one line needs no shaping for it, and most labels of a drawing lie
    // above or below the point.
    const bool oneLine = text.find_first_of("\r\n") == std::string::npos;
    const float h = 0.6f * std::fabs(pic.TextHeight(oneLine ? std::string() : text));
    if (py < cy - h / 2 || py > cy + h / 2) return false;
    const float w = std::fabs(pic.TextWidth(text));
    return cx - w / 2 <= px && px <= cx + w / 2;
}

}  // namespace

int16_t HitTestInstrumentLabel(int32_t instrument, int32_t symbolIndex, float x, float y) {
    Surface* pic = PlanPicture();
    if (!pic || !Instruments.InRange(instrument) || !SymbolLibrary.InRange(symbolIndex)) return 0;
    const Instrument& unit = Instruments(instrument);
    const SymbolDefinition& symbol = SymbolLibrary(symbolIndex);
    const int16_t angle = LabelAngle(unit);
    // The point in the instrument's frame, where the labels stand unturned.
    float px = x, py = y;
    RotatePoint(static_cast<int16_t>(-angle), unit.X, unit.Y, px, py);
    SlotFonts fonts(*pic);
    for (int16_t k = 1; k <= 10; ++k) {
        const SymbolTextSlot& slot = symbol.Texts(k);
        if (unit.Labels(k).Flag != 0 || slot.Flag != 0) continue;
        const std::string text = GetInstrumentLabelText(instrument, k, symbolIndex);
        if (text.empty() || !fonts.Set(slot)) continue;
        if (!InsideLabel(*pic, unit, k, text, angle, px, py)) continue;
        return AllowPickOnLayer(unit.Layer) ? k : 0;
    }
    return 0;
}
