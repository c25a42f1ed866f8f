#pragma once
// Files of resources/ built into the program (resource strings, default
// settings files, built-in data). Names are paths relative to resources/,
// for example "strings/english.txt".
#include <string>
#include <string_view>
#include <vector>

// The bytes of an embedded file, or an empty view when there is none of that name.
std::string_view EmbeddedResource(std::string_view name);
// Names of the embedded files whose name starts with prefix, in build order.
std::vector<std::string> EmbeddedResourceNames(std::string_view prefix);
