/*
 * Orders channel texts by kind (empty, numbered, other), then by number, then by what follows the
 * number, and last by the whole trimmed text. Parts cuts each text into views of the caller's
 * characters, and the digits stay text, so no number is too long to compare.
 */
#include "cues/exports/channelorder.h"

#include "model/sort_shell.h"

namespace {

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A channel text cut into its leading digits (without their leading zeros) and the rest.
struct ChannelParts {
    int rank = 0;  // 0 empty, 1 numbered, 2 no number
    std::string_view digits;
    std::string_view rest;
};

ChannelParts Parts(std::string_view text) {
    ChannelParts parts;
    text = TrimBlanks(text);
    if (text.empty()) return parts;
    size_t n = 0;
    while (n < text.size() && IsDigit(text[n])) ++n;
    if (n == 0) {
        parts.rank = 2;
        parts.rest = text;
        return parts;
    }
    parts.rank = 1;
    // One digit is kept, so "000" becomes "0" and not an empty run.
    std::string_view digits = text.substr(0, n);
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    parts.digits = digits;
    parts.rest = text.substr(n);
    return parts;
}

int Sign(int value) {
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

}  // namespace

int CompareChannelTexts(std::string_view a, std::string_view b) {
    const ChannelParts x = Parts(a), y = Parts(b);
    if (x.rank != y.rank) return x.rank < y.rank ? -1 : 1;
    if (x.rank == 1) {
        // Numbers of any length: the shorter digit run is the smaller number.
        if (x.digits.size() != y.digits.size()) return x.digits.size() < y.digits.size() ? -1 : 1;
        // At equal length without leading zeros, character order is number order: "12" comes
        // before "13".
        if (const int order = x.digits.compare(y.digits); order != 0) return Sign(order);
    }
    if (const int order = CompareSortText(x.rest, y.rest); order != 0) return order;
    // Reached when number and rest compare equal, as for "05" and "5", both cut to the digit 5.
    return CompareSortText(TrimBlanks(a), TrimBlanks(b));
}
