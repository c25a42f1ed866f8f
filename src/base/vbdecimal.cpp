/*
 * Turns numbers into a sign, a digit string and the place of the decimal point, so that rounding
 * works on decimal digits rather than on binary fractions. A value enters through one of the
 * ToDecimal overloads, may be shortened by the rounding functions, which share RoundAt, and leaves
 * as text through GeneralForm. StripZeros runs after each conversion or rounding that changes
 * digits, because IsZero and the length tests rely on stripped digits.
 */
#include "base/vbdecimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vb::detail {

namespace {

// Dropping a leading zero moves the point, dropping a trailing one does not: "00120" with point 3
// becomes "12" with point 1, both 1.2. The sign is left alone even when no digit remains.
void StripZeros(DecimalDigits& d) {
    size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    d.digits.erase(0, first);
    d.point -= static_cast<int>(first);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

// Keeps the first `keep` digits and rounds on the next one, halves up.
void RoundAt(DecimalDigits& d, int keep) {
    // The digit after the cut is then an implied zero, so nothing rounds up: 0.004 to one place
    // has point -2 and keep -1. A keep of 0 goes on, since 0.006 to two places must become 0.01.
    if (keep < 0) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    if (static_cast<size_t>(keep) >= d.digits.size()) return;
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
            d.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[static_cast<size_t>(i)];
        } else {
            // Each kept digit was a 9: 9.96 to one place turns "99" into "100" and point 1 into 2,
            // which is 10.
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    StripZeros(d);
}

}  // namespace

DecimalDigits ToDecimal(double value, int significant) {
    DecimalDigits d;
    if (value == 0 || !std::isfinite(value)) return d;
    d.negative = value < 0;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                   std::chars_format::scientific, significant - 1);
    const std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
    const size_t e = text.find('e');
    for (size_t i = 0; i < e; ++i)
        if (text[i] != '.') d.digits.push_back(text[i]);
    // The exponent counts from after the first digit, point from before it: 250 is written
    // 2.5e+02, so point is 3.
    d.point = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
    StripZeros(d);
    return d;
}

DecimalDigits ToDecimal(int64_t value) {
    DecimalDigits d;
    if (value == 0) return d;
    d.negative = value < 0;
    // Negated as unsigned, because the lowest int64_t has no positive counterpart.
    const uint64_t magnitude =
        d.negative ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    d.digits = std::to_string(magnitude);
    d.point = static_cast<int>(d.digits.size());
    StripZeros(d);
    return d;
}

void RoundToDecimals(DecimalDigits& d, int decimals) {
    if (!d.IsZero()) RoundAt(d, d.point + decimals);
}

void RoundToSignificant(DecimalDigits& d, int significant) {
    if (!d.IsZero()) RoundAt(d, significant);
}

std::string GeneralForm(const DecimalDigits& d, int precision, bool leadingZero) {
    if (d.IsZero()) return "0";
    std::string out = d.negative ? "-" : "";
    const int exponent = d.point - 1;
    const int n = static_cast<int>(d.digits.size());
    if (exponent < -4 || exponent >= precision) {
        out += d.digits[0];
        if (n > 1) {
            out += '.';
            out.append(d.digits, 1, std::string::npos);
        }
        out += exponent < 0 ? "E-" : "E+";
        const std::string e = std::to_string(std::abs(exponent));
        if (e.size() < 2) out += '0';
        out += e;
        return out;
    }
    // For 0.00025 the digits are "25" and point is -3, so three zeros go between the point and the
    // digits.
    if (d.point <= 0) {
        if (leadingZero) out += '0';
        out += '.';
        out.append(static_cast<size_t>(-d.point), '0');
        out += d.digits;
    } else if (d.point >= n) {
        out += d.digits;
        out.append(static_cast<size_t>(d.point - n), '0');
    } else {
        out.append(d.digits, 0, static_cast<size_t>(d.point));
        out += '.';
        out.append(d.digits, static_cast<size_t>(d.point), std::string::npos);
    }
    return out;
}

std::string NonFiniteText(double value) {
    if (std::isnan(value)) return std::signbit(value) ? "-1.#IND" : "1.#QNAN";
    return value < 0 ? "-1.#INF" : "1.#INF";
}

}  // namespace vb::detail
