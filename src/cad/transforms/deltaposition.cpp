/*
 * Turns what is typed into the move-by-distance boxes into drawing units and then into the tool's
 * next point. DistanceText is a small cursor over the text; IsPlainNumber and IsFeetAndInches use
 * it to accept or refuse a whole entry before any conversion runs. ReadDeltaDistance converts one
 * box, and ApplyDeltaPosition stores the point only after both boxes have been read and both
 * coordinates checked.
 */
#include "cad/transforms/deltaposition.h"

#include <cstddef>
#include <string>

#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "cad/picking/pickstate.h"
#include "model/lengthtext.h"
#include "model/sheets_drawing.h"

namespace {

// Undoes the 0.0254 used for display almost exactly: 39.37 * 0.0254 = 0.999998. A typed 2 becomes
// 78.74 units.
constexpr double kInchesPerMetre = 39.37;

// Reads a typed distance left to right. A number is digits with an optional point and more
// digits, or a point and digits; blanks are spaces, tabs and line ends.
class DistanceText {
  public:
    explicit DistanceText(std::string_view text) : text_(text) {}

    void SkipBlanks() {
        while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
    }
    bool Take(char c) {
        if (at_ >= text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }
    // Accepts "5", "5." and ".5". A lone point is refused and the cursor goes back to where it
    // stood, so a failed attempt uses up nothing.
    bool TakeNumber() {
        const size_t start = at_;
        const size_t digits = TakeDigits();
        if (Take('.')) {
            if (TakeDigits() > 0 || digits > 0) return true;
        } else if (digits > 0) {
            return true;
        }
        at_ = start;
        return false;
    }
    bool AtEnd() const { return at_ == text_.size(); }
    size_t Position() const { return at_; }
    void MoveTo(size_t at) { at_ = at; }

  private:
    static bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    size_t TakeDigits() {
        const size_t start = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
        return at_ - start;
    }

    std::string_view text_;
    size_t at_ = 0;
};

// A plain number with an optional minus: "3", " -1.5 ", ".5".
bool IsPlainNumber(std::string_view s) {
    DistanceText t(s);
    t.SkipBlanks();
    t.Take('-');
    // Checking the form first matters because Val stops at the first character it cannot use and
    // would read "5x" as 5.
    if (!t.TakeNumber()) return false;
    t.SkipBlanks();
    return t.AtEnd();
}

// Feet with optional inches, or inches alone: "5'", "5' 4.25\"", "5'4\"", "-2'", "6\"".
bool IsFeetAndInches(std::string_view s) {
    DistanceText t(s);
    t.SkipBlanks();
    t.Take('-');
    if (!t.TakeNumber()) return false;
    t.SkipBlanks();
    if (t.Take('\'')) {
        t.SkipBlanks();
        const size_t afterFeet = t.Position();
        if (t.TakeNumber()) {
            t.SkipBlanks();
            // Without the inch mark the number is given back, so the end test below fails: "5' 4"
            // is refused, not read as 5 feet or as 5 feet 4.
            if (!t.Take('"')) t.MoveTo(afterFeet);
        }
    } else if (!t.Take('"')) {
        return false;
    }
    t.SkipBlanks();
    return t.AtEnd();
}

}  // namespace

std::string DeltaPrefillText(float inches, int16_t measureSystem) {
    // The box shows feet here, so 64 / 12 = 5.333 gives "5.33'"; in metric 64 * 0.0254 = 1.6256
    // gives "1.63".
    if (measureSystem == 1) return vb::Format(static_cast<double>(inches) / 12.0, "##0.00'");
    return vb::Format(static_cast<double>(inches) * 0.0254, "##0.00");
}

std::string DeltaShownText(std::string_view callerText, int16_t measureSystem) {
    const double value = vb::Val(std::string(callerText));
    if (measureSystem == 1) return vb::Format(value, "##0.00'");
    return vb::Format(value * 0.0254, "##0.00");
}

bool DeltaKeyAccepted(char key, int16_t measureSystem) {
    // Judges single characters, not their order: "1-2" can be typed and is refused later by
    // ReadDeltaDistance.
    if ((key >= '0' && key <= '9') || key == '.' || key == '-' || key == 8) return true;
    return measureSystem == 1 && (key == '\'' || key == '"' || key == ' ');
}

bool ReadDeltaDistance(std::string_view text, int16_t measureSystem, float& inches) {
    const std::string s(text);
    if (measureSystem != 1) {
        if (!IsPlainNumber(s)) return false;
        inches = static_cast<float>(vb::Val(s) * kInchesPerMetre);
        return true;
    }
    // A number without a mark means feet, so "5" gives 60 units and "5'4\"" gives 64.
    if (IsPlainNumber(s)) {
        inches = static_cast<float>(vb::Val(s) * 12.0);
        return true;
    }
    if (!IsFeetAndInches(s)) return false;
    float length = 0;
    ParseFeetInches(s, length);
    inches = length;
    return true;
}

bool ApplyDeltaPosition(std::string_view xText, std::string_view yText, int16_t measureSystem,
                        std::string* refusal) {
    float dx = 0, dy = 0;
    // A box that is no distance leaves `refusal` untouched, so a caller that passes it empty can
    // tell a syntax error from a point beyond the drawing.
    if (!ReadDeltaDistance(yText, measureSystem, dy)) return false;
    if (!ReadDeltaDistance(xText, measureSystem, dx)) return false;
    // The sums are formed in double for the check. X is tested first, and when both points lie
    // outside, the sentence names X.
    std::string outside =
        GeometryNumberRefusal("The point the X distance gives", static_cast<double>(AnchorX) + dx);
    if (outside.empty())
        outside = GeometryNumberRefusal("The point the Y distance gives",
                                        static_cast<double>(AnchorY) + dy);
    if (!outside.empty()) {
        if (refusal) *refusal = outside;
        return false;
    }
    LastPointY = AnchorY + dy;
    LastPointX = AnchorX + dx;
    return true;
}
