/*
 * Turns texts into numbers, checks number ranges, and turns numbers back into texts. Text input
 * runs through a Reader: Val takes the leading number and ignores the rest, while ParseStrict must
 * consume the whole trimmed text and serves both CDbl and IsNumeric. The text forms of CInt, CLng
 * and CSng go through CDbl and then round. On the way out CStr and Str share the same digit
 * routines, and the Hex overloads all end in HexDigits.
 */
#include "base/vbnumbers.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/vbdecimal.h"
#include "base/vberror.h"

namespace vb {

namespace {

// Carriage return is not in this set, so Val reads "1\r2" as 1, while IsTrimBlank accepts it
// around a strict number.
bool IsValBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool IsTrimBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int DigitValue(char c, int radix) {
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    return v < radix ? v : -1;
}

// Reads characters one at a time, skipping the blanks Val ignores when asked.
class Reader {
  public:
    Reader(std::string_view text, bool skipBlanks) : text_(text), skip_(skipBlanks) {}
    // May move the position past blanks, so Pos() after a Peek stands on the character returned.
    // The end of the text reads as '\0', even after Next has stepped beyond it.
    char Peek() {
        if (skip_)
            while (pos_ < text_.size() && IsValBlank(text_[pos_])) ++pos_;
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    void Next() { ++pos_; }
    size_t Pos() const { return pos_; }
    void Seek(size_t pos) { pos_ = pos; }

  private:
    std::string_view text_;
    size_t pos_ = 0;
    bool skip_;
};

// The value of a "&H"/"&O" whole number whose digits follow; the reader
// stands after the radix letter. Returns false when no digit follows.
bool ReadRadixNumber(Reader& r, int radix, double& out) {
    uint64_t value = 0;
    int count = 0;
    for (int d; (d = DigitValue(r.Peek(), radix)) >= 0; r.Next()) {
        value = value * static_cast<uint64_t>(radix) + static_cast<uint64_t>(d);
        // Checking after every digit keeps value within 32 bits before the next multiplication, so
        // the 64-bit sum cannot wrap.
        if (value > 0xFFFFFFFFull) throw VbError::Overflow();
        ++count;
    }
    if (count == 0) return false;
    bool asLong = false;
    if (r.Peek() == '&') {
        asLong = true;
        r.Next();
    }
    // The width follows from the value, not from the count of digits: &H8000 gives -32768, &H8000&
    // gives 32768 and &H10000 gives 65536.
    if (!asLong && value <= 0xFFFF)
        out = static_cast<int16_t>(static_cast<uint16_t>(value));
    else
        out = static_cast<int32_t>(static_cast<uint32_t>(value));
    return true;
}

// Converts collected decimal text (sign, digits, point, exponent) to a
// Double, raising error 6 when it is too large.
double DecimalTextToDouble(const std::string& number, bool anyNonZeroDigit, int magnitude) {
    double value = 0;
    const auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars reports too large and too small alike, so magnitude decides: "1e400" has 401 and
    // overflows, "1e-400" has -399 and becomes 0.
    if (res.ec == std::errc::result_out_of_range) {
        if (anyNonZeroDigit && magnitude > 0) throw VbError::Overflow();
        return 0.0;
    }
    if (res.ec != std::errc()) return 0.0;
    if (std::isinf(value)) throw VbError::Overflow();
    // Turns a negative zero, as from "-0", into plain 0.
    return value == 0 ? 0.0 : value;
}

// Reads a decimal number: sign, digits (with thousands commas when allowed),
// point, fraction, exponent. Returns false when there is no digit.
bool ReadDecimal(Reader& r, bool allowCommas, bool strictExponent, double& out, bool& bad) {
    std::string number;
    bool anyDigit = false, anyNonZero = false;
    int wholeDigits = 0;      // significant digits before the point
    int leadingFraction = 0;  // zeros after the point before the first significant digit
    const char sign = r.Peek();
    if (sign == '+' || sign == '-') {
        // from_chars accepts a leading minus but no plus, so a plus is read and dropped.
        if (sign == '-') number.push_back('-');
        r.Next();
    }
    for (char c; (c = r.Peek()) != '\0'; r.Next()) {
        if (IsDigit(c)) {
            anyDigit = true;
            if (c != '0' || anyNonZero) {
                anyNonZero = true;
                ++wholeDigits;
            }
            number.push_back(c);
        } else if (c == ',' && allowCommas && anyDigit) {
            // continue still runs r.Next(), which drops the comma. Grouping is not checked:
            // "1,2,3" reads as 123.
            continue;
        } else {
            break;
        }
    }
    if (r.Peek() == '.') {
        number.push_back('.');
        r.Next();
        for (char c; IsDigit(c = r.Peek()); r.Next()) {
            anyDigit = true;
            if (c != '0')
                anyNonZero = true;
            else if (!anyNonZero)
                ++leadingFraction;
            number.push_back(c);
        }
    }
    if (!anyDigit) return false;
    long exponent = 0;
    const char e = r.Peek();
    if (e == 'e' || e == 'E' || e == 'd' || e == 'D') {
        const size_t mark = r.Pos();
        r.Next();
        bool negative = false;
        const char s = r.Peek();
        if (s == '+' || s == '-') {
            negative = s == '-';
            r.Next();
        }
        bool expDigits = false;
        for (char c; IsDigit(c = r.Peek()); r.Next()) {
            expDigits = true;
            // Stops growing once it reaches 100000, which keeps long from overflowing on endless
            // digits.
            if (exponent < 100000) exponent = exponent * 10 + (c - '0');
        }
        if (!expDigits) {
            if (strictExponent) bad = true;
            // Goes back to the exponent letter, so Val("12e") gives 12, and a strict caller learns
            // of it through bad.
            r.Seek(mark);
            exponent = 0;
        } else if (negative) {
            exponent = -exponent;
        }
        number += 'e' + std::to_string(exponent);
    }
    // The power of ten that puts the number in the form 0.ddd: "12.5e3" gives 2 + 3 = 5,
    // "0.00123e5" gives -2 + 5 = 3. Its sign separates overflow from underflow.
    const int magnitude = wholeDigits > 0 ? wholeDigits + static_cast<int>(exponent)
                                          : -leadingFraction + static_cast<int>(exponent);
    out = DecimalTextToDouble(number, anyNonZero, magnitude);
    return true;
}

// Returns false for malformed text but lets Overflow escape, so callers must expect both. out may
// already be written when the result is false, as with "12x".
bool ParseStrict(std::string_view text, double& out) {
    size_t b = 0, e = text.size();
    while (b < e && IsTrimBlank(text[b])) ++b;
    while (e > b && IsTrimBlank(text[e - 1])) --e;
    text = text.substr(b, e - b);
    if (text.empty()) return false;
    Reader r(text, false);
    bool ok;
    if (r.Peek() == '&') {
        r.Next();
        const char k = r.Peek();
        r.Next();
        if (k == 'h' || k == 'H')
            ok = ReadRadixNumber(r, 16, out);
        else if (k == 'o' || k == 'O')
            ok = ReadRadixNumber(r, 8, out);
        else
            ok = false;
    } else {
        bool bad = false;
        ok = ReadDecimal(r, true, true, out, bad) && !bad;
    }
    return ok && r.Pos() == text.size();
}

// Callers check the range first, because casting a NaN or an out-of-range double to an integer is
// undefined.
int64_t RoundHalfEven(double value) {
    return static_cast<int64_t>(std::nearbyint(value));  // default mode: to nearest, ties even
}

}  // namespace

// The results of the readers can be ignored because value stays 0 when they find no number. Val("1
// 2abc") gives 12.
double Val(std::string_view text) {
    Reader r(text, true);
    double value = 0;
    if (r.Peek() == '&') {
        r.Next();
        const char k = r.Peek();
        r.Next();
        if (k == 'h' || k == 'H')
            ReadRadixNumber(r, 16, value);
        else if (k == 'o' || k == 'O')
            ReadRadixNumber(r, 8, value);
        return value;
    }
    bool bad = false;
    ReadDecimal(r, false, false, value, bad);
    return value;
}

double CDbl(std::string_view text) {
    double value = 0;
    if (!ParseStrict(text, value)) throw VbError::TypeMismatch();
    return value;
}

bool IsNumeric(std::string_view text) {
    double value = 0;
    // A number too large, such as "1e400", makes ParseStrict throw; the catch turns that into
    // false.
    try {
        return ParseStrict(text, value);
    } catch (const VbError&) {
        return false;
    }
}

int16_t CInt(double value) {
    // The negated test also sends NaN into the overflow branch. 32767.5 is excluded since it would
    // round to 32768; 2.5 passes and gives 2.
    if (!(value > -32768.5 && value < 32767.5)) {
        // -32768.5 rounds to -32768 (even); anything further out overflows.
        if (value == -32768.5) return -32768;
        throw VbError::Overflow();
    }
    return static_cast<int16_t>(RoundHalfEven(value));
}

int32_t CLng(double value) {
    if (!(value > -2147483648.5 && value < 2147483647.5)) {
        if (value == -2147483648.5) return std::numeric_limits<int32_t>::min();
        throw VbError::Overflow();
    }
    return static_cast<int32_t>(RoundHalfEven(value));
}

int16_t CInt(std::string_view text) {
    return CInt(CDbl(text));
}
int32_t CLng(std::string_view text) {
    return CLng(CDbl(text));
}

void RaiseOverflow() {
    throw VbError::Overflow();
}

float CSng(std::string_view text) {
    return CSng(CDbl(text));
}

double Int(double value) {
    return std::floor(value);
}
float Int(float value) {
    return std::floor(value);
}
double Fix(double value) {
    return std::trunc(value);
}
float Fix(float value) {
    return std::trunc(value);
}

// The product 200 * 200 must arrive as 40000 to be caught; already wrapped to 16 bits, it would
// pass.
int16_t CheckInt16(int64_t value) {
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        throw VbError::Overflow();
    return static_cast<int16_t>(value);
}

int32_t CheckInt32(int64_t value) {
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        throw VbError::Overflow();
    return static_cast<int32_t>(value);
}

// Keeps the bit pattern instead of raising an error: 40000 gives 40000 - 65536 = -25536.
int16_t Wrap16(int64_t value) {
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint64_t>(value) & 0xFFFF));
}

std::string CStr(double value) {
    if (!std::isfinite(value)) return detail::NonFiniteText(value);
    // The last argument asks for the zero before the point: CStr(0.5) is "0.5", while Str passes
    // false and gives " .5".
    return detail::GeneralForm(detail::ToDecimal(value, 15), 15, true);
}

std::string CStr(float value) {
    if (!std::isfinite(value)) return detail::NonFiniteText(value);
    return detail::GeneralForm(detail::ToDecimal(value, 7), 7, true);
}

std::string CStr(int32_t value) {
    return std::to_string(value);
}
std::string CStr(int64_t value) {
    return std::to_string(value);
}

namespace {
std::string WithSignBlank(std::string text) {
    if (text.empty() || text[0] != '-') text.insert(text.begin(), ' ');
    return text;
}
}  // namespace

std::string Str(double value) {
    if (!std::isfinite(value)) return WithSignBlank(detail::NonFiniteText(value));
    return WithSignBlank(detail::GeneralForm(detail::ToDecimal(value, 15), 15, false));
}

std::string Str(float value) {
    if (!std::isfinite(value)) return WithSignBlank(detail::NonFiniteText(value));
    return WithSignBlank(detail::GeneralForm(detail::ToDecimal(value, 7), 7, false));
}

std::string Str(int32_t value) {
    return WithSignBlank(std::to_string(value));
}
std::string Str(int64_t value) {
    return WithSignBlank(std::to_string(value));
}

namespace {
std::string HexDigits(uint32_t value) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out;
    // The loop runs at least once, so 0 still gives "0". Digits come lowest first and go in at the
    // front: 26 gives "A", then "1A".
    do {
        out.insert(out.begin(), kDigits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    return out;
}
}  // namespace

std::string Hex(int16_t value) {
    // Going through uint16_t stops sign extension; converting -1 directly to uint32_t would give
    // "FFFFFFFF".
    return HexDigits(static_cast<uint16_t>(value));
}
std::string Hex(int32_t value) {
    return HexDigits(static_cast<uint32_t>(value));
}
std::string Hex(int64_t value) {
    return Hex(CheckInt32(value));
}
std::string Hex(double value) {
    // CLng rounds halves to even first, so Hex(15.5) is "10".
    return Hex(CLng(value));
}

}  // namespace vb
