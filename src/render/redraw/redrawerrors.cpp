/*
 * Counts the failed steps of a redraw and words one message for them. The first failure's text is
 * composed at once, because the pass label and item counter have moved on by the time it is shown.
 */
#include "render/redraw/redrawerrors.h"

#include "model/programvalues.h"
#include "platform/ui/userinterface.h"
#include "render/redrawstate.h"

void RedrawErrors::Note(const std::string& description) {
    ++failures_;
    if (failures_ > 1) return;
    std::string text = description + NewLineText;
    if (itemCounter > 0) {
        text += symbolEditor_ ? "Error encountered during Re-draw Symbol Editor" + passLabel
                              : "Error encountered during Re-draw " + passLabel;
        text += " item number " + std::to_string(itemCounter) + NewLineText +
                "Display may not be correct.";
    } else {
        text += "Error encountered during Re-draw " + passLabel + "  " + RedrawErrorDetail;
    }
    first_ = std::move(text);
}

std::string RedrawErrors::MessageText() const {
    if (failures_ == 0) return {};
    if (failures_ == 1) return first_;
    // With 3 failures the tail reads "Further errors during this Re-draw: 2", since the first is
    // told in full.
    return first_ + NewLineText +
           "Further errors during this Re-draw: " + std::to_string(failures_ - 1);
}

void RedrawErrors::Show() const {
    if (failures_ > 0) MsgBox(MessageText(), vbOKOnly, "Error");
}
