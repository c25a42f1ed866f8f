#pragma once
// Setting the attribute text size of every symbol of the loaded graphic
// symbol library at once.
#include <array>
#include <cstdint>

// Sets, for every symbol of SymbolLibrary, the font size of attribute text
// slot i (1 to 10) to sizes[i - 1]. -1 when done; 0 after an error, which
// stops at that symbol.
int16_t ApplySymbolAttrTextSizes(const std::array<float, 10>& sizes);
