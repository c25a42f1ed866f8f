#pragma once
// Small helpers of the file module: the file name at the end of a path or a
// web address.
#include <cstdint>
#include <string>
#include <string_view>

#include "render/bearings.h"  // the direction helpers, which live with the plan geometry

// The file name at the end of a path or web address: the text after its last
// "\" or "/". A text without any separator, or one that ends with a
// separator, gives "". The result is a bare name that stays inside whatever
// folder it is joined to: "." and ".." give "", and a name is never more than
// one path component. The download code names its files with it.
std::string FileNameFromPath(std::string_view path);
