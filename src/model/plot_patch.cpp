/*
 * Ties dimmers, channels and cues to their design-file keys and limits the row counts a file may
 * ask for. CheckedPatchRowCount turns a stored count into a table size or throws, so it belongs
 * before a table is sized. Each key table pairs fields with a key, a condition for writing it and
 * any repair on reading, and serves both directions, with the KeyPass telling which one runs.
 */
#include "model/plot_patch.h"

#include "model/plot_values.h"

int32_t CheckedPatchRowCount(PatchTable table, int32_t stored) {
    if (stored < 0) return 0;
    // The limit itself is accepted: 4096 comes back unchanged, while 4097 goes on to the throw.
    if (stored <= kMaxPatchRows) return stored;
    // The circuit wording is preset, so the Circuits case only breaks; a new PatchTable value
    // without its own case would be reported as circuits.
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
            // The transfer works on a copy, so saving leaves ch.Number as it was.
            std::string text = ch.Number;
            TransferText(pass, section, key, text);
        }
        // Without this return a save would run on into the read half and transfer an empty text
        // under the same key.
        return;
    }
    // Read as text: a stored integer comes back as its decimal digits, a
    // stored text (a number that is no whole number) as it was written.
    std::string text;
    // Number is replaced only when the transfer reports success; otherwise it keeps what the row
    // held.
    if (TransferText(pass, section, key, text)) ch.Number = TrimSpaces(text);
}

}  // namespace patch_keys

// ---- file keys ----------------------------------------------------------------

namespace {
// A dimmer of a file without racks is in rack 1.
void DimmerRackWhenMissing(Dimmer& d, int, const KeyPass&) {
    d.Rack = "1";
}

// An empty rack is not written and a missing one reads as "1", so a dimmer saved without a rack
// comes back in rack 1.
const FieldKey<Dimmer> kDimmerKeysTable[] = {
    Key<Dimmer>("Rack", Text<&Dimmer::Rack>(), StoreWhen::NotEmpty, ReadFix::Trim)
        .ReadIf([](double v) { return v >= 8; })
        .WhenMissing(&DimmerRackWhenMissing),
    Key<Dimmer>("Number", Int16<&Dimmer::Number>()),
    Key<Dimmer>("Load", Int16<&Dimmer::Load>(), StoreWhen::Positive),
    Key<Dimmer>("Value", Int16<&Dimmer::Value>(), StoreWhen::Positive),
};
}  // namespace
// The extern declaration in the header gives this const external linkage; without it the name
// would be local to this source file.
const std::span<const FieldKey<Dimmer>> kDimmerKeys(kDimmerKeysTable);

namespace {
const FieldKey<Channel> kChannelKeysTable[] = {
    Custom<Channel>(&patch_keys::ChannelNumber),
    Key<Channel>("Alias", Text<&Channel::Alias>(), StoreWhen::NotEmpty, ReadFix::Trim),
    Key<Channel>("Value", Int16<&Channel::Value>(), StoreWhen::Positive),
    Key<Channel>("Type", Int16<&Channel::Type>(), StoreWhen::Positive),
};
}  // namespace
const std::span<const FieldKey<Channel>> kChannelKeys(kChannelKeysTable);

namespace {
// A "CH" level is written only when above 0, so a cue stores just the channels that are up.
// Selected has no key and is not saved.
const FieldKey<Cue> kCueKeysTable[] = {
    Key<Cue>("Name", Text<&Cue::Name>(), StoreWhen::NotEmpty, ReadFix::Trim),
    Key<Cue>("Note", Text<&Cue::Note>(), StoreWhen::NotEmpty, ReadFix::Trim),
    // Fade times are stored when not 0, so that a negative time survives a save.
    Key<Cue>("FadeIn", Single<&Cue::FadeIn>(), StoreWhen::NotZero),
    Key<Cue>("FadeOut", Single<&Cue::FadeOut>(), StoreWhen::NotZero),
    Key<Cue>("Link", Text<&Cue::Link>(), StoreWhen::NotEmpty, ReadFix::Trim),
    Key<Cue>("Follow", Int16<&Cue::Follow>(), StoreWhen::NotZero),
    Key<Cue>("Wait", Single<&Cue::Wait>(), StoreWhen::Positive),
    Key<Cue>("Delay", Single<&Cue::Delay>(), StoreWhen::Positive),
    SlotKey<Cue>("CH", kDmxChannels, SlotInt16<&Cue::Levels>(), StoreWhen::Positive),
};
}  // namespace
const std::span<const FieldKey<Cue>> kCueKeys(kCueKeysTable);
