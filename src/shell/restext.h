#pragma once
// Resource texts of the main frame, its tool bar and the information windows:
// resource text n is the text with id LanguageOffset + n.
#include <cstdint>
#include <string>

// The text of resource id n in the current language, or false when the
// current block has no such id.
bool TryResourceText(int32_t id, std::string& text);

// The text of resource id n in the current language. Raises VbError 326
// "Resource with identifier 'n' not found" when the block lacks it.
std::string ResourceText(int32_t id);
