/*
 * Tests whether a settings box text starts with a number and words the two warnings for a text
 * that is refused. The warnings only show a message box, so keeping the old value is up to the
 * caller.
 */
#include "settings/settingstext.h"

#include "base/vbnumbers.h"
#include "platform/ui/userinterface.h"

std::optional<double> LeadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i < text.size() && text[i] == '.') ++i;
    // Tested before vb::Val, so that "abc", "-" and "" give nothing; "-.5" and "12abc" pass.
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return std::nullopt;
    return vb::Val(text);
}

void ReportBeyondTheDrawing(std::string_view field, std::string_view text, std::string_view kept) {
    MsgBox(std::string(field) + ": '" + std::string(text) +
               "' is larger than a drawing can hold. The value stays " + std::string(kept) + ".",
           vbOKOnly | vbExclamation);
}

void ReportNotANumber(std::string_view field, std::string_view text, std::string_view kept) {
    MsgBox(std::string(field) + ": '" + std::string(text) + "' is not a number. The value stays " +
               std::string(kept) + ".",
           vbOKOnly | vbExclamation);
}
