#pragma once
// Setting the attribute text size of every symbol of the loaded graphic
// symbol library at once.
#include <array>
#include <cstdint>
#include <string>

// Sets, for every symbol of SymbolLibrary, the font size of attribute text
// slot i (1 to 10) to sizes[i - 1]. -1 when done; 0 after an error, which
// stops at that symbol.
int16_t ApplySymbolAttrTextSizes(const std::array<float, 10>& sizes);

// What Apply says before it changes anything when a typed size is one no drawing can hold (the
// placed symbols and exploded texts that take it would be left out of the next open): the
// sentence naming the first such size, or "".
std::string SymbolAttrTextSizeRefusal(const std::array<double, 10>& sizes);
