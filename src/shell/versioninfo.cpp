/*
 * Builds the texts that describe the program and its graphics driver. The release notes are a
 * table that is walked only outside viewer mode, while the module text grows line by line from the
 * driver values that could be read. The first routine writes shared globals; the other two work
 * from their arguments and constants.
 */
#include "shell/versioninfo.h"

#include <vector>

#include "base/vbformat.h"
#include "model/programvalues.h"

namespace {

struct ReleaseEntry {
    const char* heading;
    std::vector<const char*> lines;
};

// The release notes, newest build first.
const std::vector<ReleaseEntry>& ReleaseNotes() {
    // Built on the first call and kept, so the reference handed out stays valid; the entries point
    // at string literals.
    static const std::vector<ReleaseEntry> notes = {
        {"Build 10.0.0",
         {"> New main window on Linux: one frame holding the drawing window and the tool windows.",
          "> The shared tool bar shows the buttons of the window in use.",
          "> The Quick Links side bar opens common tasks of the drawing window.",
          "> Help pages and reference documents open in the desktop's own programs.",
          "> The information window prints to any printer or to a PDF file."}},
        {"Build 9.9.0",
         {"> Viewer mode shows and prints designs without changing them.",
          "> Window places and states are remembered between sessions."}},
    };
    return notes;
}

}  // namespace

void BuildVersionTexts() {
    VersionText = DARVELLO_VERSION;
    // The loop below only appends, so without this a second call would double the notes.
    InfoText.clear();
    if (ViewerMode != 0) {
        InfoText = VersionText + "\r> Completed Viewer only version.";
        return;
    }
    for (const ReleaseEntry& entry : ReleaseNotes()) {
        // Also put before the first heading, so the text starts with two carriage returns.
        InfoText += "\r\r";
        InfoText += entry.heading;
        for (const char* line : entry.lines) {
            InfoText += '\r';
            InfoText += line;
        }
    }
}

int16_t GetProductNameAndVersion(std::string& name, std::string& second) {
    name = kProductDisplayName;
    second.clear();
    return 0;
}

std::string BuildModuleVersionText(int32_t dllVersion, bool drawingWindowLoaded,
                                   const Driver3DInfo& driver, const std::string& nl) {
    // Dividing by 10.0 rather than 10 keeps the tenth: 105 gives "10.5".
    std::string text = "Datafile.dll version: " + vb::Format(dllVersion / 10.0, "###.0") + nl + nl +
                       "LinX 3D Graphics Driver";
    if (!drawingWindowLoaded)
        return text + nl + "Drawing Window Not Loaded" + nl +
               "3D Driver Info is not available at this time";
    // An empty optional equals neither 0 nor 1, so an unread engine adds no line.
    if (driver.renderEngine == 0) text += nl + "Render Engine: OpenGL";
    if (driver.renderEngine == 1) text += nl + "Render Engine: DirectX";
    if (driver.manufacturer) text += nl + "Manufacturer: " + *driver.manufacturer;
    if (driver.chipset) text += nl + "Chipset: " + *driver.chipset;
    if (driver.driverVersion) text += nl + "Driver Version: " + *driver.driverVersion;
    // The outer test asks whether a value was read, the inner one what it is; a false that was
    // read still writes its line.
    if (driver.hardwareAcceleration)
        text += nl + "Hardware Acceleration Enabled: " +
                (*driver.hardwareAcceleration ? "True" : "False");
    return text;
}
