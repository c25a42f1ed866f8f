/*
 * Writes a number through a pattern in three stages. Each Format overload for numbers turns its
 * value into decimal digits, FormatDigits resolves named formats and picks the section for the
 * sign or zero, and FormatSection parses that section, scales and rounds the digits, and has
 * Render fill the placeholders. The sign travels apart from the digits: FormatDigits takes it off
 * first and puts a minus in front only when no negative section was used. Scaling must come before
 * rounding, and rounding before Render, which only cuts or pads.
 */
#include "base/vbformat.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/vbdecimal.h"
#include "base/vbnumbers.h"

namespace vb {

namespace {

using detail::DecimalDigits;

struct Token {
    enum Kind { Literal, Digit, Comma, Point, Exponent } kind;
    std::string text;  // Literal: its text; Digit: "0" or "#"; Exponent: "E+", "e-", ...
    int expWidth = 0;  // Exponent: digits always written
};

// The counts are gathered while parsing because Render needs the totals before it writes the first
// placeholder. For "#,##0.0#" intPlaces is 4, firstZero 3, fracPlaces 2 and lastFracZero 1.
struct Section {
    std::vector<Token> tokens;
    int intPlaces = 0;       // digit placeholders before the point
    int firstZero = -1;      // index among them of the first "0"
    int fracPlaces = 0;      // digit placeholders after the point
    int lastFracZero = 0;    // 1-based place of the last "0" after the point
    bool grouping = false;   // thousands separators
    int thousandsScale = 0;  // each: divide by 1000
    int percent = 0;         // each: multiply by 100
    bool scientific = false;
};

// Quotes and backslashes are only stepped over here and stay in the pieces for ParseSection to
// interpret. There is at least one piece, even for an empty pattern, so the caller may read the
// first unchecked. The pieces are views and last only as long as the pattern's text.
std::vector<std::string_view> SplitSections(std::string_view pattern) {
    std::vector<std::string_view> out;
    size_t start = 0;
    bool quoted = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (quoted) {
            if (c == '"') quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '\\') {
            ++i;
        } else if (c == ';') {
            out.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(pattern.substr(start));
    return out;
}

void AddLiteral(std::vector<Token>& tokens, std::string_view text) {
    if (!tokens.empty() && tokens.back().kind == Token::Literal)
        tokens.back().text.append(text);
    else
        tokens.push_back({Token::Literal, std::string(text)});
}

// Works in two passes: the first cuts the text into tokens and counts placeholders, the second
// settles what each comma means, which depends on digits that may come after it.
Section ParseSection(std::string_view p) {
    Section s;
    bool afterPoint = false;
    bool anyDigit = false;
    for (size_t i = 0; i < p.size(); ++i) {
        const char c = p[i];
        if (c == '\\') {
            if (i + 1 < p.size()) AddLiteral(s.tokens, p.substr(++i, 1));
        } else if (c == '"') {
            const size_t end = p.find('"', i + 1);
            // A quote that is not closed runs to the end of the section.
            const size_t stop = end == std::string_view::npos ? p.size() : end;
            AddLiteral(s.tokens, p.substr(i + 1, stop - i - 1));
            i = stop;
        } else if ((c == '0' || c == '#') && !s.scientific) {
            anyDigit = true;
            s.tokens.push_back({Token::Digit, std::string(1, c)});
            if (afterPoint) {
                ++s.fracPlaces;
                if (c == '0') s.lastFracZero = s.fracPlaces;
            } else {
                if (c == '0' && s.firstZero < 0) s.firstZero = s.intPlaces;
                ++s.intPlaces;
            }
        } else if (c == '.' && !afterPoint && !s.scientific) {
            afterPoint = true;
            s.tokens.push_back({Token::Point, "."});
        } else if (c == ',' && !afterPoint && !s.scientific) {
            s.tokens.push_back({Token::Comma, ","});
        } else if ((c == 'E' || c == 'e') && anyDigit && !s.scientific && i + 1 < p.size() &&
                   (p[i + 1] == '+' || p[i + 1] == '-')) {
            Token t{Token::Exponent, std::string(p.substr(i, 2))};
            i += 2;
            while (i < p.size() && (p[i] == '0' || p[i] == '#')) {
                if (p[i] == '0') ++t.expWidth;
                ++i;
            }
            // The loop above stopped on the first character past the exponent; stepping back lets
            // the for loop's own increment land on it.
            --i;
            s.scientific = true;
            s.tokens.push_back(std::move(t));
        } else {
            // Escaped and quoted percent signs were taken by the branches above, so they are
            // written without scaling the number.
            if (c == '%') ++s.percent;
            AddLiteral(s.tokens, p.substr(i, 1));
        }
    }
    // A comma between digit placeholders groups thousands; one after the last
    // digit placeholder of the whole part scales; one before any is text.
    std::vector<Token> kept;
    // Neighbours are looked up in the unchanged s.tokens while the result goes to kept. In "#,##0"
    // the comma has digits on both sides and groups; in "0,,.0" both commas have digits only
    // before them within the whole part, so the number is divided by 1000 twice.
    for (size_t i = 0; i < s.tokens.size(); ++i) {
        const Token& t = s.tokens[i];
        if (t.kind != Token::Comma) {
            kept.push_back(t);
            continue;
        }
        bool before = false, after = false;
        for (size_t k = 0; k < i; ++k) before |= s.tokens[k].kind == Token::Digit;
        for (size_t k = i + 1; k < s.tokens.size(); ++k) {
            const Token::Kind kind = s.tokens[k].kind;
            if (kind == Token::Point || kind == Token::Exponent) break;
            after |= kind == Token::Digit;
        }
        if (before && after) {
            s.grouping = true;
        } else if (before) {
            ++s.thousandsScale;
        } else {
            AddLiteral(kept, ",");
        }
    }
    s.tokens = std::move(kept);
    return s;
}

// Writes the digits of `d` (already rounded to the pattern's decimals, sign
// handled by the caller) through the section's placeholders.
std::string Render(const Section& s, const DecimalDigits& d, int exponent) {
    const int n = static_cast<int>(d.digits.size());
    // Whole-number digits, at least as many as the placeholders from the
    // first "0" on.
    std::string whole;
    // Digits carry no trailing zeros, so they are put back here: 1200 is "12" with point 4. A
    // number below 1 leaves whole empty, and only a "0" placeholder brings a zero back.
    if (d.point > 0) {
        whole = d.digits.substr(0, static_cast<size_t>(std::min(d.point, n)));
        if (d.point > n) whole.append(static_cast<size_t>(d.point - n), '0');
    }
    // "#,##0" asks for one digit, "0000" for four and "#.##" for none, so that 0.5 through the
    // last is ".5".
    const int minWhole = s.firstZero >= 0 ? s.intPlaces - s.firstZero : 0;
    if (static_cast<int>(whole.size()) < minWhole)
        whole.insert(0, static_cast<size_t>(minWhole - static_cast<int>(whole.size())), '0');
    const int wholeLen = static_cast<int>(whole.size());

    const auto fracDigit = [&](int j) {  // j: 0-based place after the point
        // The index falls outside the digits for zeros that are not stored: 0.05 is "5" with point
        // -1, so place 0 gives index -1 and a zero, and place 1 gives the 5.
        const int idx = d.point + j;
        return idx >= 0 && idx < n ? d.digits[static_cast<size_t>(idx)] : '0';
    };
    int lastNonZero = 0;
    for (int j = 0; j < s.fracPlaces; ++j)
        if (fracDigit(j) != '0') lastNonZero = j + 1;
    // Places up to the last "0" are written regardless, later ones only up to the last nonzero
    // digit: 1.25 through "0.0##" shows two decimals, 1 shows one.
    const int fracShown = std::max(s.lastFracZero, lastNonZero);

    std::string out;
    const auto emitWhole = [&](int from, int to) {  // whole[from, to)
        for (int k = std::max(from, 0); k < to; ++k) {
            // A separator goes in front of a digit when a multiple of three digits remains from it
            // on: in "1234567" before the 2 and the 5. The test on k keeps "123456" from starting
            // with one.
            if (s.grouping && k > 0 && (wholeLen - k) % 3 == 0) out += ',';
            out += whole[static_cast<size_t>(k)];
        }
    };
    int intIndex = 0, fracIndex = 0;
    bool afterPoint = false;
    for (const Token& t : s.tokens) {
        switch (t.kind) {
            case Token::Literal:
                out += t.text;
                break;
            case Token::Comma:
                break;
            case Token::Digit:
                if (!afterPoint) {
                    // Placeholder i takes the digit that lines up with it from
                    // the right; the first one also takes every extra digit.
                    const int fromRight = s.intPlaces - 1 - intIndex;
                    // Literals between placeholders keep their place counted from the right: 12345
                    // through "#-##" has k = 2 at the first placeholder, which writes "123", and
                    // the result is "123-45". With fewer digits than placeholders k is negative
                    // and emitWhole writes nothing.
                    const int k = wholeLen - 1 - fromRight;
                    emitWhole(intIndex == 0 ? 0 : k, k + 1);
                    ++intIndex;
                } else {
                    if (fracIndex < fracShown) out += fracDigit(fracIndex);
                    ++fracIndex;
                }
                break;
            case Token::Point:
                // No placeholder stands ready for the whole part, so it is written here: 12.5
                // through ".00" gives "12.50".
                if (s.intPlaces == 0) emitWhole(0, wholeLen);
                out += '.';
                afterPoint = true;
                break;
            case Token::Exponent: {
                out += t.text[0];
                // A negative exponent gets its minus under either form; a plus appears only when
                // the pattern has "E+" or "e+".
                if (exponent < 0)
                    out += '-';
                else if (t.text[1] == '+')
                    out += '+';
                std::string e = std::to_string(std::abs(exponent));
                if (static_cast<int>(e.size()) < t.expWidth)
                    e.insert(0, static_cast<size_t>(t.expWidth - static_cast<int>(e.size())), '0');
                out += e;
                afterPoint = true;  // digit placeholders after it are text by now
                break;
            }
        }
    }
    return out;
}

std::string FormatSection(std::string_view pattern, DecimalDigits d) {
    const Section s = ParseSection(pattern);
    int exponent = 0;
    // Scaling only moves the point, so no digit is lost, and it precedes rounding so that the
    // decimals count in the scaled number: 0.256 through "0%" becomes 25.6 and then "26%".
    d.point += 2 * s.percent - 3 * s.thousandsScale;
    if (s.scientific) {
        if (!d.IsZero()) {
            detail::RoundToSignificant(d, std::max(1, s.intPlaces + s.fracPlaces));
            // Read after rounding, which may carry into a new digit: 9999 through "0.00E+00"
            // rounds to "1" with point 5, so the exponent is 4 and the text "1.00E+04". Zero skips
            // this and keeps exponent 0.
            exponent = d.point - s.intPlaces;
            d.point = s.intPlaces;
        }
    } else {
        detail::RoundToDecimals(d, s.fracPlaces);
    }
    return Render(s, d, exponent);
}

// Folds only the letters A to Z; other bytes must match exactly.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// `general` gives the general text of the value, used by an empty pattern
// and by "General Number".
template <class General>
std::string FormatDigits(const DecimalDigits& d, std::string_view pattern, General general) {
    if (pattern.empty() || EqualsNoCase(pattern, "General Number")) return general();
    struct Named {
        std::string_view name, pattern;
    };
    static constexpr Named kNamed[] = {
        {"Fixed", "0.00"},
        {"Standard", "#,##0.00"},
        {"Percent", "0.00%"},
        {"Scientific", "0.00E+00"},
        {"Currency", "$#,##0.00;($#,##0.00)"},
    };
    // The recursion ends after one step, because none of the patterns in the table is itself a
    // name.
    for (const Named& named : kNamed)
        if (EqualsNoCase(pattern, named.name)) return FormatDigits(d, named.pattern, general);
    // These three look at the number before any rounding, so 0.001 gives "Yes".
    if (EqualsNoCase(pattern, "Yes/No")) return d.IsZero() ? "No" : "Yes";
    if (EqualsNoCase(pattern, "True/False")) return d.IsZero() ? "False" : "True";
    if (EqualsNoCase(pattern, "On/Off")) return d.IsZero() ? "Off" : "On";

    const std::vector<std::string_view> sections = SplitSections(pattern);
    std::string_view chosen = sections[0];
    bool minus = false;
    DecimalDigits magnitude = d;
    magnitude.negative = false;
    if (d.negative) {
        // A negative section brings its own marks, so no minus is added: -5 as "Currency" gives
        // "($5.00)".
        if (sections.size() >= 2 && !sections[1].empty()) {
            chosen = sections[1];
        } else {
            minus = true;
        }
    } else if (d.IsZero() && sections.size() >= 3 && !sections[2].empty()) {
        chosen = sections[2];
    }
    // Reached when the first section is empty and no other applies. The general text carries its
    // own sign, so returning here avoids a second minus.
    if (chosen.empty()) return general();
    std::string out = FormatSection(chosen, magnitude);
    return minus ? "-" + out : out;
}

}  // namespace

std::string Format(double value, std::string_view pattern) {
    // Must come before ToDecimal, which returns the digits of zero for infinities and not-a-number
    // values.
    if (!std::isfinite(value)) return detail::NonFiniteText(value);
    return FormatDigits(detail::ToDecimal(value, 15), pattern, [&] { return CStr(value); });
}

std::string Format(float value, std::string_view pattern) {
    if (!std::isfinite(value)) return detail::NonFiniteText(value);
    return FormatDigits(detail::ToDecimal(value, 7), pattern, [&] { return CStr(value); });
}

std::string Format(int32_t value, std::string_view pattern) {
    return Format(static_cast<int64_t>(value), pattern);
}

std::string Format(int64_t value, std::string_view pattern) {
    return FormatDigits(detail::ToDecimal(value), pattern, [&] { return CStr(value); });
}

std::string Format(std::string_view text, std::string_view pattern) {
    // The test for a number comes first, so CDbl sees only texts that IsNumeric accepts. Going
    // through a Double limits the result to 15 significant digits: "12345678901234567" through "0"
    // gives "12345678901234600".
    if (pattern.empty() || !IsNumeric(text)) return std::string(text);
    return Format(CDbl(text), pattern);
}

}  // namespace vb
