#include "interchange/onlineitemimport.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/enc64.h"
#include "base/texthelpers.h"
#include "base/vbstrings.h"
#include "interchange/exchangefile.h"
#include "interchange/exchangestate.h"
#include "interchange/fixtureimport.h"
#include "interchange/xmlequipment.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/sort_tables.h"
#include "model/stats_statistics.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "platform/ui/userinterface.h"
#include "platform/xml/xmldocument.h"
#include "storage/librarycommands.h"

namespace {

std::string Folded(const std::string& text) {
    return vb::UCase(vb::Trim(text));
}

// The picture that came with an item, under its plain name in its folder; a name with a folder
// part, or too short to name a file, writes nothing.
void WritePicture(const std::string& imageData, const std::string& picFile,
                  const std::string& folder) {
    if (imageData.size() <= 10 || picFile.size() <= 4) return;
    const std::string name = PlainFileName(picFile);
    if (name != picFile) return;
    Base64ToFile(imageData, JoinPath(folder, name));
}

// The design rows of the same item as a downloaded one: the same non-zero shop id, else the
// same maker and name (letter case aside); 0 when there is none.
template <class T, class Same>
int32_t RowLike(const VbArray<T>& table, const T& item, Same same) {
    if (!table.IsCreated()) return 0;
    for (int32_t i = 1; i <= table.UBound(); ++i)
        if (same(table(i), item)) return i;
    return 0;
}

// Updates the items already there and adds the others; the user's stock and prices stay.
template <class T, class Same, class Keep>
void MergeItems(VbArray<T>& design, const VbArray<T>& downloaded, Same same, Keep keepOwn) {
    if (!design.IsCreated()) design.ReDim(0);
    for (int32_t k = 1; k <= downloaded.UBound(); ++k) {
        const int32_t at = RowLike(design, downloaded(k), same);
        if (at > 0) {
            T updated = downloaded(k);
            keepOwn(updated, design(at));
            design(at) = updated;
        } else {
            design(design.Grow()) = downloaded(k);
        }
    }
}

void ImportFixtureTypes() {
    const int32_t before = FixtureTypes.IsCreated() ? FixtureTypes.UBound() : 0;
    if (!FixtureTypes.IsCreated()) FixtureTypes.ReDim(0);
    for (int32_t d = 1; d <= FixtureDatabase.UBound(); ++d) {
        const FixtureType& download = FixtureDatabase(d);
        int32_t at = 0;
        for (int32_t i = 1; i <= before && at == 0; ++i) {
            const FixtureType& row = FixtureTypes(i);
            if (row.Model == download.Model || (download.refID != 0 && download.refID == row.refID))
                at = i;
        }
        if (at == 0) {
            FixtureType& added = FixtureTypes(FixtureTypes.Grow());
            added = download;
            WritePicture(added.ImageData, added.PicFile, PictureDirectory);
            if (added.NumCircuits == 0) added.NumCircuits = 1;
            continue;
        }
        FixtureType& row = FixtureTypes(at);
        if (row.Flag == 0 &&
            MsgBox("Fixture type " + download.Model +
                       " already exists, do you want to refresh the local library with the "
                       "downloaded data?",
                   vbYesNo) != vbYes)
            continue;
        const std::string oldModel = row.Model;
        const int32_t stock = row.Qty;
        const float price1 = row.Price1, price2 = row.Price2;
        row = download;
        // The stock and prices are the user's own, not the shop's.
        row.Qty = stock;
        row.Price1 = price1;
        row.Price2 = price2;
        WritePicture(row.ImageData, row.PicFile, PictureDirectory);
        if (row.NumCircuits == 0) row.NumCircuits = 1;
        if (!oldModel.empty() &&
            MsgBox("Do you want to keep the Model name " + oldModel +
                       "? Select Yes, otherwise select No to overwrite the Instrument type Model "
                       "name with " +
                       row.Model,
                   vbYesNo) == vbYes)
            row.Model = oldModel;
    }
    if (SymbolDatabase.UBound() > 0) {
        MergeExchangeSymbols(true);
        for (int32_t s = 0; s <= SymbolLibrary.UBound(); ++s)
            if (SymbolLibrary(s).Class == 1) SortSymbolLineType(s);
        SymbolLibraryChanged = -1;
    }
}

}  // namespace

namespace {

// The kind of an item type of the shop ("fx", "bulb", "gel", "gobo", exact letter case); 0 none.
int16_t KindOfItemType(const std::string& itemType) {
    if (itemType == "fx") return kExchangeFixtures;
    if (itemType == "bulb") return kExchangeLamps;
    if (itemType == "gel") return kExchangeFilters;
    if (itemType == "gobo") return kExchangeGobos;
    return 0;
}

template <class T>
int64_t RowsOf(const VbArray<T>& table) {
    return table.IsCreated() ? std::max<int64_t>(0, table.UBound()) : 0;
}

// Merges the import arrays of the kind, just read from a download, into the design's tables;
// nothing when the records would not fit the design's entity limit (the user is told).
void MergeDownloadedItems(int16_t kind) {
    const int64_t adding = kind == kExchangeFixtures
                               ? RowsOf(FixtureDatabase) + RowsOf(SymbolDatabase)
                           : kind == kExchangeLamps   ? RowsOf(LampDatabase)
                           : kind == kExchangeFilters ? RowsOf(GelDatabase)
                                                      : RowsOf(GoboDatabase);
    if (!DrawingAdditionFits(adding, "The downloaded item", "Online Item Import")) return;
    switch (kind) {
        case kExchangeFixtures:
            if (FixtureDatabase.UBound() == 0) return;
            ImportFixtureTypes();
            break;
        case kExchangeLamps:
            if (LampDatabase.UBound() == 0) return;
            MergeItems(
                Lamps, LampDatabase,
                [](const LampType& a, const LampType& b) {
                    return (b.refID != 0 && a.refID == b.refID) ||
                           (Folded(a.Manuf) == Folded(b.Manuf) && Folded(a.Code) == Folded(b.Code));
                },
                [](LampType& updated, const LampType& own) {
                    updated.Qty = own.Qty;
                    updated.Price1 = own.Price1;
                });
            break;
        case kExchangeFilters:
            if (GelDatabase.UBound() == 0) return;
            MergeItems(
                Gels, GelDatabase,
                [](const GelColor& a, const GelColor& b) {
                    return (b.refID != 0 && a.refID == b.refID) ||
                           (Folded(a.Manuf) == Folded(b.Manuf) &&
                            Folded(a.Alias) == Folded(b.Alias));
                },
                [](GelColor& updated, const GelColor& own) {
                    updated.Qty = own.Qty;
                    if (updated.Alias.empty()) updated.Alias = own.Alias;
                });
            break;
        default:
            if (GoboDatabase.UBound() == 0) return;
            for (int32_t k = 1; k <= GoboDatabase.UBound(); ++k)
                WritePicture(GoboDatabase(k).ImageData, GoboDatabase(k).PicFile,
                             GoboPictureDirectory);
            MergeItems(
                Gobos, GoboDatabase,
                [](const GoboPattern& a, const GoboPattern& b) {
                    return Folded(a.Manuf) == Folded(b.Manuf) &&
                           Folded(a.Number) == Folded(b.Number);
                },
                [](GoboPattern& updated, const GoboPattern& own) { updated.Qty = own.Qty; });
            break;
    }
    DesignModified = -1;
}

}  // namespace

int16_t AddXmlToInventory(const std::string& xml, const std::string& itemType) {
    if (vb::LCase(xml).find("not verified") != std::string::npos) return -1;
    XmlDocument document;
    if (xml.empty() || !document.LoadXml(xml) || document.Root().IsNull()) {
        MsgBox("The item was not imported, no data was downloaded.", vbOKOnly);
        return 0;
    }
    const int16_t kind = KindOfItemType(itemType);
    if (kind == 0) return 1;
    EmptyImportArray(SymbolDatabasePoints);
    if (kind == kExchangeFixtures) {
        EmptyImportArray(FixtureDatabase);
        EmptyImportArray(SymbolDatabase);
    } else if (kind == kExchangeLamps) {
        EmptyImportArray(LampDatabase);
    } else if (kind == kExchangeFilters) {
        EmptyImportArray(GelDatabase);
    } else {
        EmptyImportArray(GoboDatabase);
    }
    if (ImportXmlEquipment(document, kind) != kind) return 1;
    MergeDownloadedItems(kind);
    return 1;
}

int16_t AddExchangeFileToInventory(const std::string& downloaded, const std::string& itemType) {
    if (downloaded == "invalid account") return -1;
    std::error_code error;
    if (downloaded.size() < 4 || downloaded.substr(downloaded.size() - 4) != ".dat" ||
        !std::filesystem::is_regular_file(downloaded, error)) {
        MsgBox("The item was not imported, no data was downloaded.", vbOKOnly);
        return 0;
    }
    const int16_t kind = KindOfItemType(itemType);
    if (kind == 0) return 1;
    // The shop's files need not end with the line a save writes last; a block cut off is said.
    const bool read = ReadEquipmentExchangeFile(downloaded, kind, nullptr, false);
    // The download was only the way in: nothing of it stays in the library folder.
    std::filesystem::remove(downloaded, error);
    if (!read) {
        MsgBox("The item was not imported: the downloaded file could not be read.", vbOKOnly);
        return 0;
    }
    MergeDownloadedItems(kind);
    return 1;
}
