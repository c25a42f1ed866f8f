#pragma once
// The decimal digits of a number as the runtime converts it before printing
// or formatting it: a Double carries 15 significant digits, a Single 7, and
// whole numbers all of theirs. Shared by CStr, Str and Format.
#include <cstdint>
#include <string>

namespace vb::detail {

// value = (negative ? -1 : 1) * 0.d1d2d3... * 10^point. `digits` has no
// leading or trailing zeros; it is empty for zero.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int point = 0;

    bool IsZero() const { return digits.empty(); }
};

// Rounds a finite value to `significant` digits (the nearest decimal, as the
// runtime's number-to-text conversion does).
DecimalDigits ToDecimal(double value, int significant);
DecimalDigits ToDecimal(int64_t value);

// Rounds to `decimals` places after the point, halves away from zero.
void RoundToDecimals(DecimalDigits& d, int decimals);

// Rounds to `significant` digits, halves away from zero.
void RoundToSignificant(DecimalDigits& d, int significant);

// The general form: plain digits, or mantissa and "E+nn"/"E-nn" when the
// exponent is below -4 or reaches `precision`. With `leadingZero` false a
// number below 1 starts at the point (".5"), as Str and Print write it.
std::string GeneralForm(const DecimalDigits& d, int precision, bool leadingZero);

// The text the runtime gives infinities and not-a-number values.
std::string NonFiniteText(double value);

}  // namespace vb::detail
