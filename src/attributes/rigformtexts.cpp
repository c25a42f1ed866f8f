/*
 * Converts between the texts of form fields and the numbers behind them, and gathers the entries
 * that cannot be used. ShowPlaceFields turns a drawing position into texts relative to the page's
 * measuring origin, and ReadPlaceFields takes the edited texts back, given the texts first shown
 * so it can tell which changed. Readers add to a shared FieldTextFaults and leave the target value
 * as it was, so a caller can read several fields and then report everything in one message.
 */
#include "attributes/rigformtexts.h"

#include <string>

#include "attributes/attributeunits.h"
#include "base/resumenext.h"
#include "base/vberror.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "model/currentstate.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "platform/ui/userinterface.h"

// Writes value only on success. "1,5" reads as 1.5 and "1,234" as 1.234; "1,2,3" and "1,234.5" are
// refused because a comma is left over.
bool ReadFieldNumber(const std::string& text, double& value) {
    std::string plain = text;
    // The decimal separator may be a comma; thousands are never grouped in these fields.
    if (plain.find('.') == std::string::npos) {
        const auto comma = plain.find(',');
        if (comma != std::string::npos && plain.find(',', comma + 1) == std::string::npos)
            plain[comma] = '.';
    }
    if (plain.find(',') != std::string::npos) return false;
    if (!vb::IsNumeric(plain)) return false;
    // Passing IsNumeric does not rule out an error in the conversion, so that too ends as a
    // refusal, not an exception.
    try {
        value = vb::CDbl(plain);
    } catch (const VbError&) {
        return false;
    }
    return true;
}

// More lenient than ReadFieldNumber: "12 pt" gives 12, and text with no leading number gives 0,
// which the caller cannot tell from a typed 0.
double LeadingFieldNumber(const std::string& text) {
    try {
        return vb::Val(text);
    } catch (const VbError&) {
        return 0;
    }
}

std::string CaptionName(std::string caption) {
    if (!caption.empty() && caption.back() == ':') caption.pop_back();
    return caption;
}

// Text without a number arrives as 0 and is judged by FontSizeRefusal like any other size.
void ReadFontSizeField(const std::string& text, FieldTextFaults& faults, float& size) {
    const double points = LeadingFieldNumber(text);
    if (std::string refusal = FontSizeRefusal(points); !refusal.empty()) {
        faults.AddRefusal(refusal);
        return;
    }
    size = static_cast<float>(points);  // within the drawing's bounds, so within a Single's
}

void FieldTextFaults::Add(const std::string& caption, const std::string& text) {
    lines_.push_back(caption + " \"" + text + "\"");
}

void FieldTextFaults::AddRefusal(const std::string& sentence) {
    refusals_.push_back(sentence);
}

// Unreadable entries come first under their heading, then the refusals, whatever order they were
// added in. A message of refusals alone has no heading and no leading line break.
std::string FieldTextFaults::Message() const {
    std::string message = lines_.empty() ? std::string() : "Invalid entry syntax";
    for (const std::string& line : lines_) message += NewLineText + line;
    for (const std::string& refusal : refusals_)
        message += (message.empty() ? std::string() : NewLineText) + refusal;
    return message;
}

void FieldTextFaults::Report() const {
    if (!Empty()) MsgBox(Message(), vbOKOnly | vbExclamation);
}

namespace {

using attributeunits::kMetresPerFoot;
// Used only for reading metres; showing multiplies by kMetresPerFoot, so the two directions need
// not cancel exactly.
constexpr double kFeetPerMetreRounded = 3.28083;

}  // namespace

// Both outputs are zeroed first, so a page without a sheet measures from 0, 0.
void MeasuringOrigin(int16_t page, float& x, float& y) {
    x = y = 0;
    if (!DrawingSheets.IsCreated() || !DrawingSheets.InRange(page)) return;
    x = DrawingSheets(page).MeasX;
    y = DrawingSheets(page).MeasY;
}

void ShowPlaceFields(float x, float y, std::string& posX, std::string& posY) {
    const float mult = static_cast<float>(UnitsPerFoot);
    float ox = 0, oy = 0;
    MeasuringOrigin(CurrentDrawing, ox, oy);
    // X and Y are separate steps, so a failure in one does not keep the other from being written.
    ResumeNext step;
    if (MeasureSystem == 2) {
        step([&] { posX = vb::Format((x - ox) / mult * kMetresPerFoot, "####0.0##"); });
        step([&] { posY = vb::Format((y - oy) / mult * kMetresPerFoot, "####0.0##"); });
    } else {
        step([&] { posX = vb::CStr(vb::CSng((x - ox) / mult)); });
        step([&] { posY = vb::CStr(vb::CSng((y - oy) / mult)); });
    }
}

void ReadPlaceFields(int16_t page, bool pageMoved, const std::string& shownX,
                     const std::string& shownY, const std::string& posX, const std::string& posY,
                     float& x, float& y, FieldTextFaults& faults) {
    float ox = 0, oy = 0;
    MeasuringOrigin(page, ox, oy);
    const float mult = static_cast<float>(UnitsPerFoot);
    const bool metric = MeasureSystem == 2;
    auto place = [&](const char* caption, const std::string& was, const std::string& now,
                     float origin, float& at) {
        // Shown metres are rounded to three decimals, so reading back an untouched field could
        // shift the position. After a page move it is read anyway, because the same text now
        // counts from another origin.
        if (!pageMoved && was == now) return;
        double d = 0;
        if (!ReadFieldNumber(now, d)) {
            faults.Add(caption, now);
            return;
        }
        // Worked out in double so the range is checked before anything is narrowed. With a Mult of
        // 100 and an origin of 50, 2 metres give 2 x 3.28083 x 100 + 50 = 706.166.
        const double target = d * (metric ? kFeetPerMetreRounded : 1.0) * mult + origin;
        if (!InDrawingRange(target)) {
            // The first ten characters are the caption without its colon, "Location X"; a longer
            // caption would be cut.
            faults.AddRefusal(GeometryNumberRefusal(std::string(caption).substr(0, 10), target));
            return;
        }
        // value x 3.28083 x Mult + origin, each product and the sum a Single in turn.
        ResumeNextStep([&] {
            float v = vb::CSng(d);
            if (metric) v = vb::CSng(static_cast<double>(v) * vb::CSng(kFeetPerMetreRounded));
            v = vb::CSng(static_cast<double>(v) * mult);
            // The coordinate is assigned only in this last statement, so an error in an earlier
            // conversion leaves it unchanged.
            at = vb::CSng(static_cast<double>(v) + origin);
        });
    };
    // The axes are read independently: a bad X is recorded and Y is still read and stored.
    place("Location X:", shownX, posX, ox, x);
    place("Location Y:", shownY, posY, oy, y);
}
