#pragma once
// The picture key the symbol trees show for a category of equipment (a symbol's manufacturer
// or a library's category text).
#include <string>

// By the upper-cased text: any text containing "FIXTURE" gives "PAR"; "ARCHITECTURAL",
// "RIGGING", "CRANE", "STAND", "MUSIC", "CAMERA", "TALENT", "GENERIC", "MISC", "VEHICLE" and
// "ADD" give themselves; "GRIP" or "DOLLY" "GRIP"; "MOUNT" or "MOUNTING HARDWARE" "MOUNT";
// "DISTRO" or "DISTRIBUTION" "ELECTBOX"; "AUDIO" or "SOUND" "AUDIO"; "INDUSTRY" or
// "INDUSTRIAL" "INDUSTRY"; "EFFECT" or "EFX" "EFFECT"; "SET" "SYMBOL"; anything else
// "GENERIC".
std::string GetSymbolCategoryImage(const std::string& category);
