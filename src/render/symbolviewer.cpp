/*
 * Flattens the symbol library into parent-linked tree nodes, then turns a clicked node's key back
 * into a library index for naming or drawing. Symbol keys carry the index plus one, which
 * BuildViewerTree writes and ViewerNodeSymbol takes off again. Nodes go in as manufacturers, then
 * libraries, then symbols, so a parent is in the list before its children.
 */
#include "render/symbolviewer.h"

#include <algorithm>
#include <unordered_set>

#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/preferences_project.h"
#include "model/symbolcategory.h"
#include "model/symbols_definition.h"
#include "platform/surface/surface.h"
#include "render/symbolpictures.h"

namespace {

// Blanks around a non-blank text survive here, so the tree code trims again wherever it forms a
// key.
std::string Cleaned(const std::string& text) {
    return vb::Trim(text).empty() ? std::string("GENERIC") : vb::UCase(text);
}

}  // namespace

const std::vector<std::string>& ViewerImageKeys() {
    static const std::vector<std::string> keys{
        "SPECIAL", "ELECTBOX", "GRIP",  "MOUNT",    "STAND",   "RIGGING",
        "CRANE",   "SYMBOL",   "AUDIO", "TALENT",   "GENERIC", "PAR",
        "CAMERA",  "VEHICLE",  "MISC",  "INDUSTRY", "MUSIC",   "SET"};
    return keys;
}

std::string ViewerImageFor(const std::string& manufacturer) {
    const std::string key = GetSymbolCategoryImage(vb::Trim(manufacturer));
    const auto& keys = ViewerImageKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end() ? key : "SPECIAL";
}

std::vector<ViewerNode> BuildViewerTree() {
    std::vector<ViewerNode> nodes;
    if (!SymbolLibrary.IsCreated()) return nodes;
    const int32_t top = SymbolLibrary.UBound();
    std::vector<std::string> manuf(top + 1), lib(top + 1);
    for (int32_t i = 0; i <= top; ++i) {
        manuf[i] = Cleaned(SymbolLibrary(i).Manuf);
        lib[i] = Cleaned(SymbolLibrary(i).Lib);
    }
    std::unordered_set<std::string> keys;
    // The set catches repeats that are not neighbours: with manufacturers A, B, A the third entry
    // differs from `last`, but its key is already known and no second node is added.
    auto add = [&](ViewerNode node) {
        if (keys.insert(node.key).second) nodes.push_back(std::move(node));
    };
    std::string last;
    for (int32_t i = 0; i <= top; ++i) {
        const std::string key = vb::Trim(manuf[i]);
        if (key == last) continue;
        add({"", key, manuf[i], ViewerImageFor(manuf[i])});
        last = key;
    }
    last.clear();
    for (int32_t i = 0; i <= top; ++i) {
        const std::string key = vb::Trim(manuf[i] + lib[i]);
        if (key == last) continue;
        add({vb::Trim(manuf[i]), key, vb::Trim(lib[i]), ViewerImageFor(manuf[i])});
        last = key;
    }
    for (int32_t i = 0; i <= top; ++i)
        add({vb::Trim(manuf[i] + lib[i]), std::to_string(i + 1) + "I",
             vb::Trim(SymbolLibrary(i).Name), ViewerImageFor(manuf[i])});
    return nodes;
}

int32_t ViewerNodeSymbol(const std::string& key) {
    const double value = vb::Val(key);
    // Val reads leading digits and gives 0 when there are none, so "5I" selects index 4 and
    // "GENERIC" gives -1.
    if (value <= 0) return -1;
    return static_cast<int32_t>(value) - 1;
}

std::string ViewerSymbolName(int32_t index) {
    return SymbolLibrary.InRange(index) ? SymbolLibrary(index).Name : std::string();
}

void PreviewViewerSymbol(Surface& picture, int32_t symbol) {
    picture.Cls();
    if (symbol < 0) return;
    // Every preview in the same colours, whatever the one before left on the picture.
    picture.SetForeColor(0);
    picture.SetFillColor(InstrumentFillColor);
    DrawSymbolPreview(picture, 0, symbol, -1);
}
