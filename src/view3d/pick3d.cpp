/*
 * Turns the name of a picked node into a kind and a table index. The number is parsed once; for an
 * instrument it is then searched for among the Index3D values, for the others it is the index
 * itself.
 */
#include "view3d/pick3d.h"

#include <string>

#include "model/plot_tables.h"

namespace {

int32_t NumberAfterPrefix(std::string_view name) {
    if (name.size() <= 2) return 0;
    const std::string_view digits = name.substr(2);
    int64_t n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
        // Checked after each digit, so the 64-bit sum cannot overflow however long the name is.
        if (n > INT32_MAX) return 0;
    }
    return static_cast<int32_t>(n);
}

}  // namespace

Pick3D Describe3DPick(std::string_view topNodeName) {
    Pick3D pick;
    const int32_t n = NumberAfterPrefix(topNodeName);
    const auto has = [&](std::string_view prefix) {
        return topNodeName.find(prefix) != std::string_view::npos;
    };
    if (has("FX")) {
        pick.kind = kPick3DInstrument;
        // The loop ends at the first match, because pick.number is then no longer negative.
        if (n > 0 && Instruments.IsCreated())
            for (int32_t i = 1; i <= Instruments.UBound() && pick.number < 0; ++i)
                if (Instruments(i).Index3D == n) pick.number = i;
    } else if (has("LX")) {
        pick = {kPick3DPosition, n};
    } else if (has("LI")) {
        pick = {kPick3DLine, n};
    } else if (has("GR")) {
        pick = {kPick3DSymbol, n};
    }
    return pick;
}
