#pragma once
// What the graphic symbol viewer shows and does, apart from its widgets: the tree of the
// symbol library grouped by manufacturer and library, and what a node click selects.
#include <cstdint>
#include <string>
#include <vector>

// One node of the viewer's tree, in the order the nodes are added.
struct ViewerNode {
    std::string parentKey;  // "" for a manufacturer node
    std::string key;
    std::string text;
    std::string image;  // picture key of the manufacturer's category
};

// The nodes of the whole library, entry 0 to the last. A blank manufacturer or library reads
// as "GENERIC", and both are shown upper-cased. A manufacturer node (key the manufacturer) or
// library node (key manufacturer and library joined) starts wherever the entry differs from
// the one before; symbol node i is keyed by i + 1 and "I" and shows the trimmed Name. A key
// that comes again later is not added twice: the later entries join the first node of that key.
// The library itself is left as it is.
std::vector<ViewerNode> BuildViewerTree();

// The library index a node's key selects: the value of its leading digits less one for a
// symbol node, -1 for a manufacturer or library node.
int32_t ViewerNodeSymbol(const std::string& key);

class Surface;

// Shows library entry `symbol` in the viewer's preview picture: the picture is cleared and the
// symbol drawn fitted, with its texts, its elements in black filled with InstrumentFillColor;
// a symbol index below 0 only clears the picture.
void PreviewViewerSymbol(Surface& picture, int32_t symbol);

// The Name of library entry `index`, "" outside the library.
std::string ViewerSymbolName(int32_t index);

// The keys of the pictures the viewer's tree can show, in the order of its image list; a
// category without its own picture ("ARCHITECTURAL", "EFFECT", "ADD") shows "SPECIAL".
const std::vector<std::string>& ViewerImageKeys();
std::string ViewerImageFor(const std::string& manufacturer);
