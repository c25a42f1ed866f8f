#include "render/textitems.h"

#include <string>

#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/plot_texts.h"
#include "model/programvalues.h"
#include "platform/surface/surface.h"
#include "platform/ui/userinterface.h"
#include "render/printtransform.h"
#include "render/redrawstate.h"
#include "render/rotatedtext.h"
#include "render/worldunits.h"

namespace {

constexpr float kDefaultSize = 10.0f;
constexpr float kReferenceDrop = 0.8f;
constexpr float kPrintedReferenceDrop = 0.66f;
constexpr int32_t kInvalidPropertyValue = 380;

// One drawing of a text item; a step that fails reports as the program always has.
class TextPass {
  public:
    TextPass(Surface& plan, int32_t index) : plan_(plan), index_(index) {}

    // Runs a step; false when it failed and the user chose to leave the item.
    template <class F>
    bool Step(F&& step) {
        try {
            step();
            return true;
        } catch (const VbError&) {
            // One message per redraw: the texts after the first take the answer given to it.
            if (const std::optional<int16_t> answer = TextPropertyAnswer())
                return *answer != vbCancel;
            const std::string prompt = "Error setting Text property " + RedrawErrorDetail +
                                       " for Text item number " + vb::CStr(index_) + "  " +
                                       TextItems(index_).TextString + NewLineText +
                                       "Select OK to continue.";
            const int16_t answer = MsgBox(prompt, vbOKCancel);
            RememberTextPropertyAnswer(answer);
            return answer != vbCancel;
        }
    }

    // Sets the font; a font the picture refuses gives way to the picture's current font.
    // Returns the name to draw with.
    std::string SetFont(const std::string& fontName) {
        try {
            plan_.SetFontName(fontName);
            return plan_.FontName();
        } catch (const VbError& e) {
            if (e.Number() != kInvalidPropertyValue) throw;
        }
        const std::string substitute = plan_.FontName();
        std::optional<int16_t> answer = MissingFontAnswer(fontName);
        if (!answer) {
            answer = MsgBox(
                "Error 380: Invalid Font Style " + fontName + ", replaced with font " + substitute,
                vbOKCancel);
            RememberMissingFontAnswer(fontName, *answer);
        }
        if (*answer == vbOK) {
            TextItems(index_).FontStyle = substitute;
            DesignModified = -1;
        }
        return substitute;
    }

  private:
    Surface& plan_;
    int32_t index_;
};

}  // namespace

void DrawTextItem(Surface& plan, int32_t index) {
    if (!TextItems.InRange(index)) return;
    const TextItem item = TextItems(index);  // the record may take a substitute font
    if (vb::Trim(item.TextString).empty()) return;
    // On paper the text prints without its surrounding blanks and hangs a little higher.
    const bool paper = IsPrintTarget(plan);
    const std::string text = paper ? vb::Trim(item.TextString) : item.TextString;
    const float drop = paper ? kPrintedReferenceDrop : kReferenceDrop;
    TextPass pass(plan, index);
    std::string fontName = item.FontStyle.empty() ? plan.FontName() : item.FontStyle;
    float size = item.FontSize == 0 ? kDefaultSize : item.FontSize;
    RedrawErrorDetail = "Font Size = " + vb::CStr(size);
    if (!pass.Step([&] {
            PointsToSurfaceFontSize(plan, size);
            plan.SetFontSize(size);
        }))
        return;
    RedrawErrorDetail = "Font Name = " + fontName;
    if (!pass.Step([&] { fontName = pass.SetFont(fontName); })) return;
    plan.SetFontBold(item.FontBold != 0);
    plan.SetFontItalic(item.FontItalic != 0);
    plan.SetFontUnderline(item.FontUnderline != 0);
    plan.SetFontStrikethru(false);
    float x = item.X, y = item.Y;
    if (!pass.Step([&] { y = item.Y - drop * plan.TextHeight(text); })) return;
    pass.Step([&] {
        plan.SetCurrentX(x);
        plan.SetCurrentY(y);
        DrawRotatedText(plan, plan.hDC(), fontName, size, text, item.Rotation, item.FontItalic,
                        item.FontBold, item.FontUnderline);
    });
}
