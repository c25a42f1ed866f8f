/*
 * Merges symbol arrays by exact name through a hash map, while entry 0 stays reserved for the
 * default symbol. Both overloads run the same template, and the constness of the source decides
 * between copying and moving. The two library-wide commands sort SymbolLibrary first and then
 * rewrite one field in each record.
 */
#include "libraries/symbolmerge.h"

#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "base/vbstrings.h"
#include "model/sort_tables.h"

bool IsDefaultSymbolName(std::string_view name) {
    return vb::LCase(name) == "default";
}

namespace {

// The merge, copying the source's symbols (a const source) or moving them out of it.
template <class Source>
int16_t MergeInto(VbArray<SymbolDefinition>& target, Source& source) {
    constexpr bool kTake = !std::is_const_v<Source>;
    const auto give = [](auto& symbol) -> decltype(auto) {
        if constexpr (kTake)
            return std::move(symbol);
        else
            return static_cast<const SymbolDefinition&>(symbol);
    };
    if (!target.IsCreated() || target.Size() == 0) InitDefaultSymbolArray(target);
    if (target.LBound() != 0) {
        // Entry 0 is the default symbol's place: make room for it.
        VbArray<SymbolDefinition> shifted(0, target.UBound());
        for (int32_t i = target.LBound(); i <= target.UBound(); ++i)
            shifted(i) = std::move(target(i));
        target = std::move(shifted);
    }
    const bool sourceHasEntry0 = source.IsCreated() && source.InRange(0);
    const bool sourceDefault = sourceHasEntry0 && IsDefaultSymbolName(source(0).Name);
    if (!IsDefaultSymbolName(target(0).Name)) {
        // Grow comes first and entry 0 is indexed afterwards, since growing may move the entries.
        const int32_t end = target.Grow();
        target(end) = std::move(target(0));
        // The source's entry 0 is copied: the loop below looks at its name again.
        if (sourceDefault)
            target(0) = std::as_const(source(0));
        else
            target(0) = MakeDefaultSymbol(true);
    } else if (sourceDefault) {
        target(0) = std::as_const(source(0));
    }
    if (!source.IsCreated()) return 0;

    // The first entry of each name, from entry 0 on.
    std::unordered_map<std::string, int32_t> firstOfName;
    // Runs downwards so that the lowest index is written last and wins: for a name at 5 and 2, the
    // map ends with 2.
    for (int32_t i = target.UBound(); i >= 0; --i) firstOfName[target(i).Name] = i;
    for (int32_t s = source.LBound(); s <= source.UBound(); ++s) {
        auto& sym = source(s);
        if (IsDefaultSymbolName(sym.Name)) continue;
        const auto it = firstOfName.find(sym.Name);
        if (it != firstOfName.end() && it->second != 0) {
            target(it->second) = give(sym);
            // A replaced entry becomes live even if the source record was marked deleted; an
            // appended one keeps its own Flag.
            target(it->second).Flag = 0;
            continue;
        }
        const int32_t at = target.Grow();
        // Once entered, a later source symbol of the same name replaces this entry instead of
        // adding another, so the last one stays.
        firstOfName.emplace(sym.Name, at);  // named before the symbol moves
        target(at) = give(sym);
    }
    return 0;
}

}  // namespace

int16_t MergeSymbolArrays(VbArray<SymbolDefinition>& target,
                          const VbArray<SymbolDefinition>& source) {
    return MergeInto(target, source);
}

int16_t MergeSymbolArrays(VbArray<SymbolDefinition>& target, VbArray<SymbolDefinition>&& source) {
    // The named parameter is a non-const lvalue here, so the template picks its moving branch.
    return MergeInto(target, source);
}

void RenumberSymbols() {
    GraphicLibTypeSort();
    if (!SymbolLibrary.IsCreated()) return;
    // Numbering follows the sort, because sorting again would part Number from the index.
    for (int32_t i = SymbolLibrary.LBound(); i <= SymbolLibrary.UBound(); ++i)
        SymbolLibrary(i).Number = i;
}

void MarkAllSymbolsAsSystem() {
    GraphicLibTypeSort();
    if (!SymbolLibrary.IsCreated()) return;
    for (int32_t i = SymbolLibrary.LBound(); i <= SymbolLibrary.UBound(); ++i)
        SymbolLibrary(i).Class = 0;
}
