#include "model/library_textnumbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

bool ParseWholeNumberText(std::string_view text, int32_t& out) {
    size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
    std::string_view t = text.substr(b, e - b);
    if (t.empty()) return false;
    // Only sign, digits and one decimal point: no exponent, no hex, no blanks inside.
    size_t i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
    bool digits = false, point = false;
    for (size_t j = i; j < t.size(); ++j) {
        const char c = t[j];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (!digits) return false;
    std::string_view body = t;
    if (body[0] == '+') body.remove_prefix(1);
    double v = 0.0;
    const auto r = std::from_chars(body.data(), body.data() + body.size(), v);
    if (r.ec != std::errc() || r.ptr != body.data() + body.size()) return false;
    const double rounded = std::nearbyint(v);  // halves to the even neighbour
    if (rounded < std::numeric_limits<int32_t>::min() ||
        rounded > std::numeric_limits<int32_t>::max())
        return false;
    out = static_cast<int32_t>(rounded);
    return true;
}

void TransferNumberAsText(const KeyPass& pass, std::string_view section, std::string_view key,
                          int32_t& value) {
    std::string text;
    if (pass.Writing()) {
        text = std::to_string(value);
        TransferText(pass, section, key, text);
        return;
    }
    if (!TransferText(pass, section, key, text)) return;
    int32_t v = 0;
    if (!ParseWholeNumberText(text, v)) throw VbError::TypeMismatch();
    value = v;
}
