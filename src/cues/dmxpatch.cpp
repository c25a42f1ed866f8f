/*
 * Turns the instrument table into two lookup tables, address to control channel and control
 * channel to group, plus the highest address in use. All of it lives in one shared patchState,
 * which the functions here fill and PatchLookup hands out by reference. RebuildPatchLookup clears
 * both tables and writes them in the order DimmerOrder gives, so a later circuit overwrites an
 * earlier one at the same entry. ChannelIsPatched searches the finished table and is only as
 * current as the last rebuild.
 */
#include "cues/dmxpatch.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "cues/channellevel.h"
#include "cues/dmxstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "platform/ui/userinterface.h"

namespace area_state {
DmxPatchState patchState;
}  // namespace area_state

namespace {

// The live instruments in dimmer order, without moving a record.
std::vector<int32_t> DimmerOrder() {
    std::vector<int32_t> order;
    if (!Instruments.IsCreated()) return order;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i)
        if (Instruments(i).Flag == 0) order.push_back(i);
    // Units equal in all three keys keep their table order, which makes the last writer of an
    // entry predictable.
    std::stable_sort(order.begin(), order.end(), [](int32_t a, int32_t b) {
        const Instrument& x = Instruments(a);
        const Instrument& y = Instruments(b);
        if (x.DimmerNumber(1) != y.DimmerNumber(1)) return x.DimmerNumber(1) < y.DimmerNumber(1);
        if (x.CircuitNumber(1) != y.CircuitNumber(1))
            return x.CircuitNumber(1) < y.CircuitNumber(1);
        return x.Number < y.Number;
    });
    return order;
}

int32_t Rounded(const std::string& text) {
    int32_t value = 0;
    // The value stays 0 when the conversion fails; "7.6" becomes 8.
    ResumeNextStep([&] { value = vb::CLng(vb::Val(text)); });
    return value;
}

}  // namespace

DmxPatchState& PatchLookup() {
    return area_state::patchState;
}

void ResetDmxPatchState() {
    area_state::patchState = DmxPatchState{};
}

void UpdateHighestDmxChannel() {
    int32_t highest = Dimmers.IsCreated() ? Dimmers.UBound() : 0;
    if (Instruments.IsCreated()) {
        for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
            const Instrument& unit = Instruments(i);
            for (int s = 1; s <= 15; ++s) {
                const DmxAccessoryPatch& patch = unit.AccessoryPatches(s);
                if (patch.DMXAddr.empty()) continue;
                // The last address used: start 101 with 4 channels ends at 104. Neither Flag nor
                // universe is tested in this count.
                highest = std::max(highest, Rounded(patch.DMXAddr) + patch.NumChan - 1);
            }
            if (unit.Automated == 0) continue;
            if (const FixtureType* type = UnitFixtureType(unit))
                highest = std::max(highest, unit.DMXAssign + type->NumDMXCh - 1);
        }
    }
    if (highest > kDmxChannels) highest = kDmxChannels;
    if (highest <= 0) highest = 128;
    area_state::patchState.HighestDmxChannel = static_cast<int16_t>(highest);
}

void RebuildPatchLookup() {
    DmxPatchState& p = area_state::patchState;
    for (int a = 0; a <= kDmxChannels; ++a) p.DmxPatch(a) = 0, p.ChannelGroups(a) = 0;
    const int16_t universe = PatchUniverse();
    std::string fault;
    // Only the first fault is kept, and its box waits until the loop is done, so the remaining
    // units are still patched.
    auto note = [&](const char* kind) {
        if (fault.empty()) fault = kind;
    };
    for (int32_t i : DimmerOrder()) {
        const Instrument& unit = Instruments(i);
        const FixtureType* type = UnitFixtureType(unit);
        if (unit.Automated != 0) {
            if (!type || UniverseOfText(unit.DMXUniverse(1)) != universe) continue;
            // A fixture at no address patches nothing; its footprint ends at the universe's end.
            if (unit.DMXAssign == 0) continue;
            if (unit.DMXAssign < 0) {
                note("Error Translating Automated Fixture Patch");
                continue;
            }
            // A start of 510 with 6 channels fills entries 510, 511 and 512 and stops there.
            for (int32_t a = unit.DMXAssign;
                 a < unit.DMXAssign + type->NumDMXCh && a <= kDmxChannels; ++a)
                p.DmxPatch(a) = static_cast<int16_t>(a);
            continue;
        }
        // With no fixture type the circuit loop is empty, but the scroller part below still runs
        // for the unit.
        const int16_t circuits =
            type ? std::min<int16_t>(type->NumCircuits, kInstrumentCircuits) : 0;
        for (int16_t k = 1; k <= circuits; ++k) {
            if (UniverseOfText(unit.DMXUniverse(k)) != universe) continue;
            const int32_t dimmer = unit.DimmerNumber(k);
            const int32_t channel = Rounded(unit.ChannelNumber(k));
            // A circuit on no dimmer, or on one beyond the universe, patches nothing.
            if (dimmer == 0 || dimmer > kDmxChannels) continue;
            // 32767 is the largest int16_t, so the channel fits the cast below. A dimmer of 0 has
            // already been passed over, so a bad channel on such a circuit raises no fault.
            if (dimmer < 0 || channel < 0 || channel > 32767) {
                note("Error Translating Dimmer Patch");
                continue;
            }
            // A console channel beyond 512 is patched; only channels 1 to 512 have a group here.
            p.DmxPatch(dimmer) = static_cast<int16_t>(channel);
            if (channel >= 1 && channel <= kDmxChannels)
                p.ChannelGroups(channel) = unit.GroupNumber(k);
        }
        // Reached by conventional units only, since the automated branch above has already moved
        // on to the next unit.
        if (unit.Accessory.find('N') == std::string::npos) continue;
        const DmxAccessoryPatch& scroller = unit.AccessoryPatches(kScrollerSlot);
        if (UniverseOfText(scroller.Bus) != universe) continue;
        const int32_t address = Rounded(scroller.DMXAddr);
        // A scroller at no start address, or at one beyond the universe, patches nothing.
        if (unit.DMXAssign == 0 || unit.DMXAssign > kDmxChannels) continue;
        if (unit.DMXAssign < 0 || address < 0 || address > 32767) {
            note("Error Translating Color Scroller Patch");
            continue;
        }
        // The unit's start address is the entry and the scroller's own address the value: with 33
        // and 201, entry 33 holds 201.
        p.DmxPatch(unit.DMXAssign) = static_cast<int16_t>(address);
    }
    if (!fault.empty()) MsgBox(fault, vbOKOnly);
}

void SetupDMXPatch() {
    RebuildPatchLookup();
}

bool ChannelIsPatched(int32_t channel) {
    if (channel < 1 || channel > kDmxChannels) return false;
    // The table runs from address to channel, so the reverse question needs a search, which ends
    // at the first hit.
    for (int a = 1; a <= kDmxChannels; ++a)
        if (area_state::patchState.DmxPatch(a) == channel) return true;
    return false;
}
