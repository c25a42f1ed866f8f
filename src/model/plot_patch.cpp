#include "model/plot_patch.h"

#include <charconv>

int32_t CheckedPatchRowCount(PatchTable table, int32_t stored) {
    if (stored < 0) return 0;
    if (stored <= kMaxPatchRows) return stored;
    const char* rows = "circuits";
    const char* what = "circuit table";
    switch (table) {
        case PatchTable::Dimmers:
            rows = "dimmers";
            what = "dimmer table";
            break;
        case PatchTable::Channels:
            rows = "channels";
            what = "channel table";
            break;
        case PatchTable::Circuits: break;
    }
    throw VbError(kErrPatchCountRefused, "The design file lists " + std::to_string(stored) + " " +
                                             rows + ", more than the " +
                                             std::to_string(kMaxPatchRows) + " a design can hold. " +
                                             "The " + what + " was not read.");
}

namespace patch_keys {

namespace {

// The whole number a channel text holds (blanks around it allowed).
bool ChannelWholeNumber(std::string_view text, int32_t& out) {
    std::string t = TrimSpaces(text);
    std::string_view s = t;
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

void ChannelNumber(Channel& ch, std::string_view section, const KeyPass& pass) {
    const std::string key = PrefixedKey(pass, "Number");
    if (pass.Writing()) {
        int32_t n = 0;
        if (ChannelWholeNumber(ch.Number, n)) {
            TransferInt(pass, section, key, n);
        } else {
            std::string text = ch.Number;
            TransferText(pass, section, key, text);
        }
        return;
    }
    int32_t n = 0;
    if (TransferInt(pass, section, key, n)) {
        ch.Number = std::to_string(n);
        return;
    }
    std::string text;
    if (TransferText(pass, section, key, text)) ch.Number = TrimSpaces(text);
}

}  // namespace patch_keys
