#pragma once
// Number conversions of the VB runtime: Val, the rounding conversions CInt,
// CLng and CSng, Int and Fix, the 16- and 32-bit integer arithmetic checks,
// and the number-to-text forms CStr, Str and Hex.
//
// None of these use the C locale: the decimal point is always ".".
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace vb {

// The leading number of a text, as Val reads it: blanks, tabs and line feeds
// are skipped anywhere, then an optional sign, digits with one decimal point
// and an optional exponent ("E" or "D", optional sign, digits). "&H" and "&O"
// read hexadecimal and octal whole numbers; like VB literals they are 16-bit
// up to four hex digits (&HFFFF is -1), 32-bit above that, and a trailing
// "&" makes them 32-bit (&HFFFF& is 65535). Reading stops at the first other
// character; a text without a number gives 0. A number too large for a
// Double raises error 6.
double Val(std::string_view text);

// Strict conversion of a whole text to a number, as assigning a text to a
// numeric variable does: blanks around it are allowed, and a sign, thousands
// commas in the whole part, a decimal point, an exponent, or an "&H"/"&O"
// number; anything else (an empty text included) raises error 13 "Type
// mismatch".
double CDbl(std::string_view text);
bool IsNumeric(std::string_view text);

// Round to the nearest whole number, halves to the even neighbour; a result
// outside the 16-bit (CInt) or 32-bit (CLng) range raises error 6.
int16_t CInt(double value);
int32_t CLng(double value);
int16_t CInt(std::string_view text);
int32_t CLng(std::string_view text);

// Raises error 6 "Overflow".
[[noreturn]] void RaiseOverflow();
// Rounds to the nearest Single; beyond the Single range raises error 6. Inline: drawing turns
// and places every point through it.
inline float CSng(double value) {
    const float f = static_cast<float>(value);
    if (std::isnan(value) || std::isinf(f)) RaiseOverflow();
    return f;
}
float CSng(std::string_view text);

// Int: the largest whole number not above the value; Fix: the value with its
// fraction dropped (toward zero). Int(-2.5) is -3, Fix(-2.5) is -2.
double Int(double value);
float Int(float value);
double Fix(double value);
float Fix(float value);

// Integer arithmetic of 16-bit (Integer) and 32-bit (Long) variables: a
// result outside the range raises error 6, as VB's Integer and Long
// arithmetic does. Compute in int64_t and pass the result through.
int16_t CheckInt16(int64_t value);
int32_t CheckInt32(int64_t value);

// The low 16 bits of a value as a signed 16-bit number (65535 gives -1), for
// values kept in the low word of a wider field.
int16_t Wrap16(int64_t value);

// The general text of a number: up to 15 significant digits for a Double and
// 7 for a Single, no trailing zeros, "0." before a fraction, "E+nn"/"E-nn"
// when the exponent is below -4 or reaches the digit count. CStr(0.1f) is
// "0.1", CStr(12345678.0f) is "1.234568E+07", CStr(1e-5) is "1E-05".
std::string CStr(double value);
std::string CStr(float value);
std::string CStr(int32_t value);
std::string CStr(int64_t value);

// Str: the general text with one blank before a number that is not negative,
// and no zero before the point (Str(0.5) is " .5", Str(-0.5) is "-.5").
std::string Str(double value);
std::string Str(float value);
std::string Str(int32_t value);
std::string Str(int64_t value);

// Upper-case hexadecimal digits without leading zeros. A negative 16-bit
// value gives its 16-bit pattern (Hex of an Integer -1 is "FFFF"), a
// negative 32-bit value its 32-bit pattern; a Double is first rounded to a
// 32-bit whole number as CLng does.
std::string Hex(int16_t value);
std::string Hex(int32_t value);
std::string Hex(int64_t value);
std::string Hex(double value);

}  // namespace vb
