#pragma once
// One item of the online equipment shop, as the XML description the shop sends for it, added to
// the design's inventories: a fixture type with the graphic symbols it uses, a lamp, a gel or a
// gobo. The caller fetches the text (getGVItemDetail_XML) and refreshes its windows afterwards.
//
// A fixture type the design holds already (same model, or the same shop id) is refreshed in
// place after a question, keeping the user's own stock and prices; lamps, gels and gobos already
// present are updated the same way rather than added twice; symbols replace those of the same
// name (letter case aside) with their polyline points. Pictures are written under plain names
// into the picture folders. The text is checked to be an XML document before anything changes.
#include <cstdint>
#include <string>

// The item types of the shop: "fx", "bulb", "gel", "gobo" (exact letter case).
// Returns -1 when the shop refused the account, 0 when no data came (after the message "The item
// was not imported, no data was downloaded."), 1 when the import ran to its end or found nothing
// of that kind to add. DesignModified is set when something was added or refreshed.
int16_t AddXmlToInventory(const std::string& xml, const std::string& itemType);

// The same item as the shop's equipment exchange file, already downloaded to `downloaded` (the
// path DownloadImportItem gives): -1 for "invalid account", 0 when no file came or it cannot be
// read (after a message), else 1 once its items are merged by the same rules as above. The
// downloaded file is removed once read.
int16_t AddExchangeFileToInventory(const std::string& downloaded, const std::string& itemType);
