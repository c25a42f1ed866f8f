#pragma once
// The move-by-distance dialog's rules: the next point of the line, rectangle or circle tool typed
// as a distance in X and Y from the tool's anchor, in feet and inches (MeasureSystem 1) or in
// metres. The dialog reads exactly what it shows: "5.33'" is 5.33 feet, a metric distance keeps
// every digit typed, and a text that is no distance is refused.
#include <cstdint>
#include <string>
#include <string_view>

// The text a box starts with for an offset of `inches` drawing units: feet "##0.00'" (64 gives
// "5.33'"), metric metres "##0.00".
std::string DeltaPrefillText(float inches, int16_t measureSystem);

// The text a box shows for the text its caller put in: the caller gives feet ("5.33'") in feet
// and inches and drawing units (plain "64") in metric; the box shows Val of it as "##0.00'" feet
// or as metres "##0.00".
std::string DeltaShownText(std::string_view callerText, int16_t measureSystem);

// Whether a typed character is taken: digits, the point, the minus sign and Backspace (8); with
// feet and inches also the foot mark, the inch mark and the space.
bool DeltaKeyAccepted(char key, int16_t measureSystem);

// One box read as a distance in drawing units. Feet and inches: a plain number of feet, a number
// with a foot mark optionally followed by a number with an inch mark, or a number with an inch
// mark; metric: a plain number of metres (39.37 units each). False, and `inches` untouched, when
// the text is no distance (empty, a lone sign or point, letters, marks out of place).
bool ReadDeltaDistance(std::string_view text, int16_t measureSystem, float& inches);

// The dialog's OK: both boxes read, LastPointX = AnchorX + dX and LastPointY = AnchorY + dY.
// False, with nothing changed, when either box is no distance, or when the point it gives lies
// beyond the drawing (GeometryNumberRefusal): then `refusal`, when given, gets the sentence that
// names the box.
bool ApplyDeltaPosition(std::string_view xText, std::string_view yText, int16_t measureSystem,
                        std::string* refusal = nullptr);

// The message a refused entry gets.
inline constexpr const char* kInvalidDeltaEntry = "Invalid entry syntax";
