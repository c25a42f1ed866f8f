#pragma once
// What the fixture library editor's entry boxes do while the user works in them: the keys each
// accepts, the help F1 shows, the calculations of F2 and double-click (field angle from the
// multiplier, the inch and millimetre, pound and kilogram boxes from each other), the limits
// applied as the user types and the checks made when a box is left. Numbers are read and
// written with "." as the decimal point whatever the locale.
#include <cstdint>
#include <optional>
#include <string>

enum class KeyFilter : uint8_t {
    Any,      // no filter
    Decimal,  // digits, "." and Backspace
    Whole,    // digits and Backspace
    Digits,   // digits only
};
// Whether a typed character passes (Backspace is character 8).
bool KeyPasses(KeyFilter filter, char32_t character);

// The help text of a box ("Qty", "BA" with its index, ...), its lines joined by the program's
// newline text; empty for a box without help.
std::string FixtureFieldHelp(const std::string& control, int index = 0);

// F2 in a field-angle box: twice the half angle of the multiplier in tenths of a degree,
// truncated ("0.7" gives "38.4", "" gives "0").
std::string FieldAngleFromMultiplier(const std::string& multiplier);
// Leaving a multiplier box: when it holds no number and the field angle does, the multiplier of
// that angle rounded to hundredths ("30" gives "0.54"); nothing otherwise.
std::optional<std::string> MultiplierFromFieldAngle(const std::string& multiplier,
                                                    const std::string& fieldAngle);

// The kinds of box pair whose boxes fill each other.
enum class PairKind : uint8_t { Length, Weight, GelFrame };
// F2 (doubleClick false) or a double click in box `target` (0 inches or pounds, 1 millimetres
// or kilograms) of a pair: the value computed from `other`, the pair's other box; nothing when
// F2 finds the other box empty.
std::optional<std::string> FillPairBox(PairKind kind, int target, const std::string& other,
                                       bool doubleClick);

// A limited box's text after a change: the text itself when its value lies within low..high,
// else the nearer limit.
std::string LimitedText(const std::string& text, int32_t low, int32_t high);

// The check made when a box is left: the message to show (empty for none) and the text the box
// then holds.
struct LeaveCheck {
    std::string message;
    std::string text;
};
LeaveCheck CheckOnLeaving(const std::string& control, const std::string& text);

// The wattage of the first lamp, in table order, whose code equals the text exactly.
std::optional<int16_t> LampWattageOf(const std::string& code);

// Whether choosing this type text refreshes the channel page from the record: it contains "LED"
// or "MOVING", or is "MONOLIGHT", "AUTOMATED" or "COLOR CHANGER".
bool TypeShowsChannels(const std::string& type);
