#include "model/plot_patch.h"

#include "model/plot_values.h"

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
        case PatchTable::Circuits:
            break;
    }
    throw VbError(kErrPatchCountRefused,
                  "The design file lists " + std::to_string(stored) + " " + rows +
                      ", more than the " + std::to_string(kMaxPatchRows) + " a design can hold. " +
                      "The " + what + " was not read.");
}

namespace patch_keys {

void ChannelNumber(Channel& ch, std::string_view section, const KeyPass& pass) {
    const std::string key = PrefixedKey(pass, "Number");
    if (pass.Writing()) {
        int32_t n = 0;
        if (WholeNumberText(ch.Number, n)) {
            TransferInt(pass, section, key, n);
        } else {
            std::string text = ch.Number;
            TransferText(pass, section, key, text);
        }
        return;
    }
    // Read as text: a stored integer comes back as its decimal digits, a
    // stored text (a number that is no whole number) as it was written.
    std::string text;
    if (TransferText(pass, section, key, text)) ch.Number = TrimSpaces(text);
}

}  // namespace patch_keys
