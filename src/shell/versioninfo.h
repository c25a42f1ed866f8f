#pragma once
// The program's version texts: the version number, the product display name
// and the release notes shown by the information window.
#include <cstdint>
#include <optional>
#include <string>

// Sets VersionText and InfoText: outside viewer mode InfoText holds the
// release notes (lines parted by a single carriage return, two carriage
// returns before each build heading, no final line break); in viewer mode it
// is VersionText, a carriage return and "> Completed Viewer only version.".
void BuildVersionTexts();

// Sets name to the product display name and second to "". Returns 0.
int16_t GetProductNameAndVersion(std::string& name, std::string& second);

// What the drawing window's 3D view tells about its driver; each field may be
// unreadable (empty).
struct Driver3DInfo {
    std::optional<int32_t> renderEngine;  // 0 OpenGL, 1 DirectX, other values name nothing
    std::optional<std::string> manufacturer;
    std::optional<std::string> chipset;
    std::optional<std::string> driverVersion;
    std::optional<bool> hardwareAcceleration;
};

// The about window's module version text: the keyed-record store's version
// (dllVersion is the version times ten, shown with the pattern "###.0"), then
// the 3D driver lines, or the notice that the drawing window is not loaded.
// lineBreak is the program's NewLineText.
std::string BuildModuleVersionText(int32_t dllVersion, bool drawingWindowLoaded,
                                   const Driver3DInfo& driver, const std::string& lineBreak);
