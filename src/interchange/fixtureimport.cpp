#include "interchange/fixtureimport.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "base/resumenext.h"
#include "base/vbstrings.h"
#include "interchange/csvimport.h"
#include "interchange/exchangefile.h"
#include "interchange/exchangestate.h"
#include "interchange/importtext.h"
#include "libraries/fixtureeditor.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/stats_statistics.h"
#include "model/symbolrelink.h"
#include "model/symbols_definition.h"
#include "platform/ui/userinterface.h"
#include "storage/symbolfile.h"

namespace {

std::string Identity(const std::string& text) {
    return vb::UCase(vb::Trim(text));
}

// A fixture type's identity, in one text: two types have the same key exactly when they are the
// same type of the same maker. Each field comes after its
// length, so that no two different identities run together into the same text.
std::string FixtureIdentityKey(const FixtureType& type) {
    std::string key;
    for (const std::string* field : {&type.Manuf, &type.Type, &type.TypeMod, &type.Model}) {
        const std::string part = Identity(*field);
        key += std::to_string(part.size());
        key += ':';
        key += part;
    }
    return key;
}

// The first live design type of each identity. A file brings thousands of types and a design
// may hold as many: each is looked up here, rather than compared with every design type.
std::unordered_map<std::string, int32_t> DesignTypesByIdentity() {
    std::unordered_map<std::string, int32_t> first;
    for (int32_t i = 1; i <= FixtureTypes.UBound(); ++i)
        if (FixtureTypes(i).Flag == 0) first.emplace(FixtureIdentityKey(FixtureTypes(i)), i);
    return first;
}

// Where each symbol of SymbolDatabase goes in the symbol library, and what the library holds
// then. Element k of each list is of SymbolDatabase(k + 1).
struct ExchangeSymbolMerge {
    std::vector<int32_t> entry;     // the library entry it is written to
    std::vector<bool> appended;     // a name new to the library: appended at entry
    std::vector<bool> firstOfName;  // the first symbol of its name in the file
    int32_t end = 0;                // the library's upper bound after the merge
    int32_t added = 0;              // the entries appended: end less the upper bound before
    int32_t held = 0;               // the symbols a save of the library writes now
    int32_t total = 0;              // ... and after the merge
};

// The merge of SymbolDatabase into SymbolLibrary by name (letter case aside when ignoreCase):
// each symbol replaces the first library entry after entry 0, the built-in default symbol, of
// its name, appended ones included, or is appended.
ExchangeSymbolMerge PlanExchangeSymbolMerge(bool ignoreCase) {
    const auto name = [ignoreCase](const std::string& text) {
        return ignoreCase ? vb::UCase(vb::Trim(text)) : vb::Trim(text);
    };
    ExchangeSymbolMerge plan;
    // A library not made yet is made with its entry 0 only.
    const int32_t upper = SymbolLibrary.IsCreated() ? SymbolLibrary.UBound() : 0;
    std::unordered_map<std::string, int32_t> entryOfName;  // the first entry of each name
    for (int32_t s = 0; s <= upper && SymbolLibrary.IsCreated(); ++s) {
        if (WrittenToLibrary(SymbolLibrary(s))) ++plan.held;
        if (s > 0) entryOfName.emplace(name(SymbolLibrary(s).Name), s);
    }
    plan.end = upper;
    std::unordered_set<std::string> named;         // the names of the file met so far
    std::unordered_map<int32_t, bool> savedAfter;  // each entry written: saved after the merge
    const int32_t count = SymbolDatabase.UBound();
    plan.entry.reserve(static_cast<size_t>(count));
    for (int32_t i = 1; i <= count; ++i) {
        const SymbolDefinition& symbol = SymbolDatabase(i);
        std::string key = name(symbol.Name);
        plan.firstOfName.push_back(named.insert(key).second);
        const auto [at, added] = entryOfName.emplace(std::move(key), plan.end + 1);
        if (added) ++plan.end;
        if (added) ++plan.added;
        plan.entry.push_back(at->second);
        plan.appended.push_back(added);
        savedAfter[at->second] = !symbol.Name.empty();  // the merge makes it live
    }
    plan.total = plan.held;
    for (const auto& [at, saved] : savedAfter) {
        const bool savedBefore = at <= upper && WrittenToLibrary(SymbolLibrary(at));
        plan.total += (saved ? 1 : 0) - (savedBefore ? 1 : 0);
    }
    return plan;
}

// Why the merge cannot be made, or empty: a library of more symbols than a library file may
// hold would be saved as a file that cannot be opened again.
std::string SymbolMergeRefusal(const ExchangeSymbolMerge& plan) {
    if (plan.total <= kMaxLibrarySymbols || plan.total <= plan.held) return {};
    return "The symbols of the file would bring the symbol library from " +
           std::to_string(plan.held) + " to " + std::to_string(plan.total) +
           " symbols, more than the " + std::to_string(kMaxLibrarySymbols) +
           " a symbol library can hold, so they were not added. Delete symbols the library no "
           "longer needs, or import a file of fewer symbols.";
}

// The exchange file's extension.
const char* const kExchangeExtension = ".dat";

}  // namespace

bool SameFixtureIdentity(const FixtureType& a, const FixtureType& b) {
    return FixtureIdentityKey(a) == FixtureIdentityKey(b);
}

int32_t AddFixtureTypesOnce(const std::vector<FixtureType>& incoming, FixtureImportCounts* counts,
                            int32_t newSymbols) {
    FixtureImportCounts none;
    FixtureImportCounts& counted = counts ? *counts : none;
    const auto stopped = [&] {
        counted.stopped += static_cast<int32_t>(incoming.size());
        return -1;
    };
    if (!FixtureTypes.IsCreated()) FixtureTypes.ReDim(0);
    // Each type's identity, made once: the design's types and the file's earlier ones are
    // found by it.
    std::vector<std::string> keys;
    keys.reserve(incoming.size());
    for (const FixtureType& type : incoming) keys.push_back(FixtureIdentityKey(type));
    std::vector<int32_t> matches;  // the design type of the same identity, 0 none
    matches.reserve(incoming.size());
    int32_t known = 0;
    int64_t newTypes = 0;  // the rows appended: a type the file repeats is appended once
    {
        const std::unordered_map<std::string, int32_t> design = DesignTypesByIdentity();
        std::unordered_set<std::string> fresh;
        for (const std::string& key : keys) {
            const auto found = design.find(key);
            matches.push_back(found == design.end() ? 0 : found->second);
            if (matches.back() > 0)
                ++known;
            else if (fresh.insert(key).second)
                ++newTypes;
        }
    }
    const DrawingEntityPart parts[] = {{newTypes, "fixture types"}, {newSymbols, "symbols"}};
    if (!DrawingAdditionFits(parts,
                             newSymbols > 0 ? "The new fixture types and symbols of the file"
                                            : "The new fixture types of the file",
                             "Import Fixture Types"))
        return stopped();
    bool replace = false;
    if (known > 0) {
        const std::string question =
            std::to_string(known) +
            (known == 1 ? " fixture type of the file is" : " fixture types of the file are") +
            " already in the Instrument Inventory." + NewLineText +
            "Yes replaces them with the file's, No keeps them as they are and adds only the "
            "others, Cancel adds nothing.";
        const VbMsgBoxResult answer = MsgBox(question, vbYesNoCancel | vbQuestion);
        if (answer == vbCancel) return stopped();
        replace = answer == vbYes;
    }
    int32_t count = 0;
    // A type twice in the file is added once: its later copies count as known.
    std::unordered_set<std::string> added;  // the identities added so far
    // A record is copied only where it is taken: a type is a large record.
    for (size_t k = 0; k < incoming.size(); ++k) {
        if (matches[k] > 0) {
            if (!replace) {
                ++counted.kept;
                continue;
            }
            FixtureType& row = FixtureTypes(matches[k]);
            const int32_t graphic = row.GraphIndex1, alternate = row.GraphIndex2;
            row = incoming[k];
            row.Flag = 0;
            row.GraphIndex1 = graphic;
            row.GraphIndex2 = alternate;
            ++count;
            ++counted.replaced;
            continue;
        }
        if (!added.insert(keys[k]).second) {
            ++counted.repeated;
            continue;
        }
        FixtureType& row = FixtureTypes(FixtureTypes.Grow());
        row = incoming[k];
        row.Flag = 0;
        ++count;
        ++counted.added;
    }
    if (count > 0) DesignModified = -1;
    return count;
}

std::string FixtureImportSummary(const FixtureImportCounts& counts, const std::string& refusedNoun,
                                 const std::string& path) {
    const int32_t refused = counts.kept + counts.repeated + counts.blank + counts.stopped;
    std::string text = ImportCountText(counts.added, "fixture type", refused, refusedNoun);
    // "1 record is ...", "3 records are ...": the reason's sentence in its number.
    const auto reason = [&](int32_t n, const std::string& noun, const char* one, const char* many) {
        if (n > 0)
            text += " " + std::to_string(n) + " " + noun + (n == 1 ? " " : "s ") +
                    (n == 1 ? one : many);
    };
    struct Refusal {
        int32_t n;
        const char* one;
        const char* many;
    };
    const Refusal refusals[] = {
        {counts.kept, "is a fixture type the Instrument Inventory holds already, kept as it was.",
         "are fixture types the Instrument Inventory holds already, kept as they were."},
        {counts.repeated, "repeats a fixture type given earlier in the file.",
         "repeat fixture types given earlier in the file."},
        {counts.blank, "is blank.", "are blank."},
        {counts.stopped, "was not taken because the import stopped.",
         "were not taken because the import stopped."},
    };
    // Records refused for one reason alone are counted once, by that reason, in place of the
    // first sentence's count of the refused.
    const auto one = std::count_if(std::begin(refusals), std::end(refusals),
                                   [](const Refusal& r) { return r.n > 0; }) == 1;
    if (one) {
        text.erase(text.find("; ") + 1);
        for (const Refusal& r : refusals) reason(r.n, refusedNoun, r.one, r.many);
    }
    reason(counts.replaced, "fixture type", "was replaced with the file's.",
           "were replaced with the file's.");
    if (!one)
        for (const Refusal& r : refusals) reason(r.n, refusedNoun, r.one, r.many);
    reason(counts.symbolsAdded, "symbol", "was added to the symbol library.",
           "were added to the symbol library.");
    reason(counts.symbolsReplaced, "symbol", "of the symbol library was replaced with the file's.",
           "of the symbol library were replaced with the file's.");
    return text + NewLineText + path;
}

namespace {

// Makes the merge planned; the symbols of SymbolDatabase are in the library after it.
void ApplyExchangeSymbolMerge(const ExchangeSymbolMerge& plan, FixtureImportCounts* counts) {
    if (!SymbolLibrary.IsCreated()) SymbolLibrary.ReDim(0);
    SymbolLibrary.ReDimPreserve(plan.end);
    std::set<std::string> dropped;  // line ids of the symbols replaced
    for (int32_t i = 1; i <= SymbolDatabase.UBound(); ++i) {
        SymbolDefinition symbol = SymbolDatabase(i);
        const size_t k = static_cast<size_t>(i - 1);
        const int32_t at = plan.entry[k];
        if (counts && plan.firstOfName[k])
            ++(plan.appended[k] ? counts->symbolsAdded : counts->symbolsReplaced);
        if (!plan.appended[k]) {
            const SymbolDefinition& old = SymbolLibrary(at);
            for (int32_t slot = 1; slot <= kSymbolPrimitiveSlots; ++slot)
                if (!old.Lines(slot).lineID.empty()) dropped.insert(old.Lines(slot).lineID);
        }
        symbol.Number = at;
        symbol.Flag = 0;
        symbol.Class = 1;
        SymbolLibrary(at) = std::move(symbol);
    }
    // A line id another symbol of the library still draws keeps its points.
    for (int32_t s = 0; s <= SymbolLibrary.UBound() && !dropped.empty(); ++s)
        for (int32_t slot = 1; slot <= kSymbolPrimitiveSlots; ++slot)
            dropped.erase(SymbolLibrary(s).Lines(slot).lineID);
    if (!SymbolPolylinePoints.IsCreated()) SymbolPolylinePoints.ReDim(0);
    if (!dropped.empty()) {
        VbArray<PolylinePoint> kept;
        kept.ReDim(0);
        kept(0) = SymbolPolylinePoints(0);
        for (int32_t v = 1; v <= SymbolPolylinePoints.UBound(); ++v)
            if (!dropped.count(SymbolPolylinePoints(v).lineID))
                kept(kept.Grow()) = SymbolPolylinePoints(v);
        SymbolPolylinePoints = std::move(kept);
    }
    for (int32_t v = 1; v <= SymbolDatabasePoints.UBound(); ++v) {
        PolylinePoint p = SymbolDatabasePoints(v);
        p.Flag = 0;
        SymbolPolylinePoints(SymbolPolylinePoints.Grow()) = p;
    }
    // The symbols are in the library now: a later choice of another file merges nothing again.
    EmptyImportArray(SymbolDatabase);
    EmptyImportArray(SymbolDatabasePoints);
    ResumeNext step;
    step([] { RelinkPlacedSymbols(); });
    step([] { RelinkInventorySymbols(); });
}

// Whether SymbolDatabase holds symbols to merge.
bool ExchangeSymbolsRead() {
    return SymbolDatabase.IsCreated() && SymbolDatabase.UBound() >= 1;
}

}  // namespace

bool MergeExchangeSymbols(bool ignoreCase, FixtureImportCounts* counts) {
    if (!ExchangeSymbolsRead()) return true;
    const ExchangeSymbolMerge plan = PlanExchangeSymbolMerge(ignoreCase);
    if (const std::string refusal = SymbolMergeRefusal(plan); !refusal.empty()) {
        MsgBox(refusal, vbOKOnly | vbExclamation);
        return false;
    }
    const DrawingEntityPart symbols[] = {{plan.added, "symbols"}};
    if (!DrawingAdditionFits(symbols, "The new symbols of the file", "Import Fixture Types"))
        return false;
    ApplyExchangeSymbolMerge(plan, counts);
    return true;
}

int32_t AddExchangeFixtureTypes(FixtureImportCounts* counts) {
    // Types without their symbols would draw as the default symbol: both are taken, or neither.
    // Adding the types changes no symbol, so the merge planned before them stands after.
    std::optional<ExchangeSymbolMerge> plan;
    if (ExchangeSymbolsRead()) plan = PlanExchangeSymbolMerge(false);
    if (const std::string refusal = plan ? SymbolMergeRefusal(*plan) : std::string();
        !refusal.empty()) {
        MsgBox(refusal, vbOKOnly | vbExclamation);
        if (counts) counts->stopped += FixtureDatabase.UBound();
        return -1;
    }
    std::vector<FixtureType> types;
    for (int32_t i = 1; i <= FixtureDatabase.UBound(); ++i) types.push_back(FixtureDatabase(i));
    const int32_t taken = AddFixtureTypesOnce(types, counts, plan ? plan->added : 0);
    if (taken >= 0 && plan) ApplyExchangeSymbolMerge(*plan, counts);
    return taken;
}

FixtureFileOutcome ImportFixtureFile(const std::string& path) {
    const std::string extension = vb::LCase(std::filesystem::path(path).extension().string());
    if (extension == kExchangeExtension) {
        if (std::string why; !ReadEquipmentExchangeFile(path, kExchangeFixtures, &why)) {
            MsgBox(why.empty() ? path + " could not be read." : why, vbOKOnly | vbExclamation);
            return FixtureFileOutcome::NotRead;
        }
        const VbMsgBoxResult all = MsgBox(
            "Do you want to add all Lighting Instruments in the selected file to the "
            "current Instrument Inventory?",
            vbYesNo | vbQuestion);
        if (all != vbYes) {
            // The file is browsed: its symbols are in the library for the entries taken from it.
            MergeExchangeSymbols();
            return FixtureFileOutcome::Browse;
        }
        FixtureImportCounts counts;
        const bool taken = AddExchangeFixtureTypes(&counts) >= 0;
        MsgBox(FixtureImportSummary(counts, "record", path), vbOKOnly | vbInformation,
               "Import Fixture Types");
        return taken ? FixtureFileOutcome::Added : FixtureFileOutcome::Cancelled;
    }
    if (extension == ".ovd") return FixtureFileOutcome::NotRead;
    // The list's reader appends its rows; they are taken back and added as the import adds.
    if (!FixtureTypes.IsCreated()) FixtureTypes.ReDim(0);
    const int32_t before = FixtureTypes.UBound();
    int32_t refused = -1;
    int32_t blank = 0;
    ImportFixtureCsvFile(path, &refused, &blank);
    std::vector<FixtureType> types;
    types.reserve(static_cast<size_t>(FixtureTypes.UBound() - before));
    for (int32_t i = before + 1; i <= FixtureTypes.UBound(); ++i)
        types.push_back(std::move(FixtureTypes(i)));
    FixtureTypes.ReDimPreserve(before);
    if (refused < 0) return FixtureFileOutcome::NotRead;  // the reader said why
    FixtureImportCounts counts;
    counts.blank = blank;
    counts.stopped = refused - blank;
    const bool taken = types.empty() || AddFixtureTypesOnce(types, &counts) >= 0;
    MsgBox(FixtureImportSummary(counts, "row", path), vbOKOnly | vbInformation,
           "Import Fixture Types");
    if (types.empty()) return FixtureFileOutcome::NotRead;
    return taken ? FixtureFileOutcome::Added : FixtureFileOutcome::Cancelled;
}

std::vector<std::string> getFixtTypeList() {
    std::vector<std::string> names;
    if (!FixtureDatabase.IsCreated()) return names;
    tmpFixtTypeSort();
    std::string previous;
    for (int32_t i = 1; i <= FixtureDatabase.UBound(); ++i) {
        const std::string& type = FixtureDatabase(i).Type;
        if (type.empty() || type == previous) continue;
        names.push_back(type);
        previous = type;
    }
    return names;
}

std::vector<std::string> DatabaseModelsOfType(const std::string& type) {
    std::vector<std::string> models;
    if (!FixtureDatabase.IsCreated()) return models;
    for (int32_t i = 0; i <= FixtureDatabase.UBound(); ++i)
        if (FixtureDatabase(i).Type == type) models.push_back(FixtureDatabase(i).Model);
    return models;
}

int32_t DatabaseEntryOfModel(const std::string& model) {
    if (!FixtureDatabase.IsCreated()) return -1;
    for (int32_t i = 0; i <= FixtureDatabase.UBound(); ++i)
        if (FixtureDatabase(i).Model == model) return i;
    return -1;
}

void ShowDatabaseFixtureType(FixtureForm& form, int32_t index) {
    if (!FixtureDatabase.IsCreated() || FixtureDatabase.UBound() < 1 || index < 1 ||
        index > FixtureDatabase.UBound())
        return;
    const FixtureForm before = form;
    FixtureType& entry = FixtureDatabase(index);
    if (entry.NumLamps < 1) entry.NumLamps = 1;
    if (entry.NumCircuits < 1) entry.NumCircuits = 1;
    ShowFixtureType(form, FixtureDatabase, index);
    form.refID = before.refID;
    form.GoboSize = before.GoboSize;
    form.GoboOD = before.GoboOD;
    form.GoboID = before.GoboID;
    form.GoboNote = before.GoboNote;
    if (entry.Moveable == 0) {
        form.AutoType = before.AutoType;
        form.NumChans = before.NumChans;
        form.PAN = before.PAN;
        form.TILT = before.TILT;
        form.Parameter = before.Parameter;
        form.ParameterCheck = before.ParameterCheck;
    }
    // The list entry the type text contains, else the last.
    const std::string upper = vb::UCase(entry.Type);
    if (!form.InstTypeList.empty()) {
        form.InstType = form.InstTypeList.back();
        for (const std::string& name : form.InstTypeList)
            if (!name.empty() && upper.find(vb::UCase(name)) != std::string::npos) {
                form.InstType = name;
                break;
            }
    }
}
