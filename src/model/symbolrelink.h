#pragma once
// Fixture types and placed symbols name their graphic symbol; renderers use
// its SymbolLibrary index. The relinks rebuild those indexes from the names
// after every wholesale change of the library or of the design.
#include <cstdint>
#include <span>
#include <string_view>

// Every placed symbol (deleted ones too): Type := the index of the last
// library entry whose Name equals its TypeName, both trimmed of blanks
// (letter case counts); 0 when none does.
void RelinkPlacedSymbols();
// The same for the placed symbols of the given indexes only (those a merge added).
void RelinkPlacedSymbolsAt(std::span<const int32_t> placements);
// Every fixture type (entry 0 and deleted ones too): GraphIndex1 and
// GraphIndex2 := the index of the last library entry whose trimmed Name
// equals the trimmed Graphic and GraphicAlt; 0 when none does.
void RelinkInventorySymbols();
// The first library index from 1 whose Name equals the name exactly; 0 when
// there is none (entry 0 is never examined).
int16_t FindSymbolIndex(std::string_view name);
