/*
 * Passes the design's text style through the font dialog and back. The globals are copied into a
 * local TextStyleChoice, which the dialog edits, and are written only after both the font and the
 * size have passed.
 */
#include "cad/menus/stylemenu.h"

#include "base/vbnumbers.h"
#include "model/fonts_check.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"

namespace {

void Refuse(const std::string& reason) {
    MsgBox(reason + NewLineText + GetResourceText(3335), vbOKOnly | vbExclamation);
}

int16_t Flag(bool on) {
    return on ? int16_t{-1} : int16_t{0};
}

}  // namespace

bool ChooseTextStyle() {
    TextStyleChoice style;
    style.name = FONTTEXT;
    // A stored size of 0 counts as unset and opens the dialog at 10 points.
    style.size = FONTTEXTSIZE == 0 ? 10.0f : FONTTEXTSIZE;
    style.bold = TEXTBOLD != 0;
    style.italic = FONTTEXTITALIC != 0;
    style.underline = FONTTEXTUNDERLINE != 0;
    if (!CurrentFontServices().ChooseTextStyle(style, kTextStyleMinSize, kTextStyleMaxSize))
        return false;
    // The check gets a copy, so the message and FONTTEXT use the name as chosen.
    std::string name = style.name;
    if (name.empty() || !CheckFontAvailable(name, 0)) {
        Refuse("The font \"" + style.name + "\" is not installed on this system.");
        return false;
    }
    // Written as a negated range so that a NaN size is refused too.
    if (!(style.size >= kTextStyleMinSize && style.size <= kTextStyleMaxSize)) {
        Refuse("The font size " + vb::CStr(style.size) + " lies outside 4 to 24 points.");
        return false;
    }
    FONTTEXT = style.name;
    FONTTEXTSIZE = style.size;
    TEXTBOLD = Flag(style.bold);
    FONTTEXTITALIC = Flag(style.italic);
    FONTTEXTUNDERLINE = Flag(style.underline);
    return true;
}
