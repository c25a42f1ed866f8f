#pragma once
// The online shop's XML item records: fixtures, lamps ("Bulb"), colour
// filters, gobos and graphic symbols read into the import arrays, each
// item's values taken from that item alone. A value that is not a number
// where one must be, or too large for its field, leaves the field and is
// reported: one message per item at most, its error code, three blanks and
// the description. A single-precision number beyond the drawing's reach
// (kDrawingRangeInches), or a weight whose pounds would be, is too large, as
// in the exchange file. Past the tenth such item of one reader's run, the
// others are counted into one message at its end.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/vbarray.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_lines.h"
#include "model/symbols_definition.h"

class XmlDocument;

// Each reader makes its array anew (element 0 empty, the items from 1 in
// document order) and returns 1 when it read at least one item, else 0. A
// document of more fixtures, lamps, filters or gobos than kExchangeRecordLimit,
// or more symbols than kExchangeSymbolLimit, is said to be too large and its
// list is not read (0, the array empty).
int16_t ReadXmlFixtures(const XmlDocument& doc, VbArray<FixtureType>& fixtures);
int16_t ReadXmlLamps(const XmlDocument& doc, VbArray<LampType>& lamps);
int16_t ReadXmlFilters(const XmlDocument& doc, VbArray<GelColor>& filters);
int16_t ReadXmlGobos(const XmlDocument& doc, VbArray<GoboPattern>& gobos);
int16_t ReadXmlSymbols(const XmlDocument& doc, VbArray<SymbolDefinition>& symbols,
                       VbArray<PolylinePoint>& points);

// Runs the readers of the kind (0 all, 1 fixtures and symbols, 2 lamps,
// 3 filters, 4 gobos, 5 symbols) and replaces the import arrays of each
// reader that found items. The kind when something of it was read (kind 0
// always gives 0), else 0. A document with more items in a list of the kind
// than the readers take is refused whole before anything is read: -1, the
// user told, and no import array changed.
int16_t ImportXmlEquipment(const XmlDocument& doc, int16_t kind);

// The largest item file read: 4 MB. An item's description with its pictures is far smaller,
// and the XML document of a file takes many times its size in memory.
inline constexpr size_t kShopItemFileLimit = size_t{4} << 20;

// Loads an item file and imports it with the kind; a file that cannot be
// read, is larger than kShopItemFileLimit or is no XML is reported and gives 0,
// and one that ImportXmlEquipment refuses gives its -1.
int16_t ImportXmlEquipmentFile(const std::string& path, int16_t kind);
