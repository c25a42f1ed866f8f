#include "model/plot_values.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "base/vberror.h"

namespace {

// The number a whole text holds (blanks around it allowed), else error 13.
double TextToNumber(std::string_view t) {
    size_t b = 0, e = t.size();
    while (b < e && (t[b] == ' ' || t[b] == '\t')) ++b;
    while (e > b && (t[e - 1] == ' ' || t[e - 1] == '\t')) --e;
    std::string_view s = t.substr(b, e - b);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) throw VbError::TypeMismatch();
    double v = 0.0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) throw VbError::TypeMismatch();
    return v;
}

}  // namespace

int32_t VariantValue::ToLong() const {
    switch (kind_) {
        case Kind::Empty: return 0;
        case Kind::Integer: return number_;
        case Kind::Text: break;
    }
    const double v = std::nearbyint(TextToNumber(text_));  // half to even
    if (!(v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()))
        throw VbError::Overflow();
    return static_cast<int32_t>(v);
}

std::string VariantValue::ToText() const {
    switch (kind_) {
        case Kind::Empty: return {};
        case Kind::Integer: return std::to_string(number_);
        case Kind::Text: return text_;
    }
    return {};
}
