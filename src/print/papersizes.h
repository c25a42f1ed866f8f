#pragma once
// English names of the Windows paper sizes by paper id (the numbering a printer's paper size
// uses), the same in every language.
#include <array>
#include <cstdint>
#include <string>

// Entries 0 to 118; entry 0 is empty.
const std::array<std::string, 119>& PaperSizeNames();
// The name of a paper id, "Invalid size selected" outside 0 to 118.
std::string PaperSizeName(int32_t paperId);
