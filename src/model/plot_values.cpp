/*
 * Converts field values to whole numbers and texts. WholeNumberText is strict and reports failure
 * by its result, while VariantValue converts by its stored kind and leaves texts to vb::CLng,
 * which raises errors.
 */
#include "model/plot_values.h"

#include <charconv>

#include "base/vbnumbers.h"

bool WholeNumberText(std::string_view text, int32_t& out) {
    size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    std::string_view s = text.substr(b, e - b);
    // std::from_chars accepts a minus sign but not a plus.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    int32_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Parsing stops quietly at the first foreign character, so "12A" yields 12 with `end` at the
    // A; the end test rejects it. `out` stays untouched on failure.
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    out = v;
    return true;
}

int32_t VariantValue::ToLong() const {
    switch (kind_) {
        case Kind::Empty:
            return 0;
        case Kind::Integer:
            return number_;
        case Kind::Text:
            return vb::CLng(std::string_view(text_));
    }
    return 0;
}

std::string VariantValue::ToText() const {
    switch (kind_) {
        case Kind::Empty:
            return {};
        case Kind::Integer:
            return vb::CStr(number_);
        case Kind::Text:
            return text_;
    }
    return {};
}
