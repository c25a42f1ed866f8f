#include "storage/plotfile.h"

#include "platform/ui/userinterface.h"
#include "shell/versioninfo.h"

#ifndef DARVELLO_VERSION
#define DARVELLO_VERSION "0.0.0"
#endif

std::string FileVersion;
std::string FileApplication;
std::string StatusText;
int32_t StatusItem = 0;

void ResetPlotFileState() {
    FileVersion.clear();
    FileApplication.clear();
    StatusText.clear();
    StatusItem = 0;
}

double VersionNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    double value = 0.0;
    double scale = 0.0;  // 0 before the decimal point
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (scale == 0.0) {
                value = value * 10.0 + (c - '0');
            } else {
                value += (c - '0') * scale;
                scale /= 10.0;
            }
        } else if (c == '.' && scale == 0.0) {
            scale = 0.1;
        } else {
            break;
        }
    }
    return value;
}

std::string ProgramVersionText() {
    return VersionText.empty() ? std::string(DARVELLO_VERSION) : VersionText;
}

int16_t OpenPlotFile(const std::string& path, int16_t mode, int16_t /*option*/) {
    // Design files are not read or written by this build yet: say so and
    // report the failure, so that no caller takes the design as saved.
    MsgBox(std::string(mode == 1 ? "The design could not be saved to "
                                 : "The design could not be opened from ") +
               path + ": design files are not available in this version.",
           vbOKOnly | vbExclamation);
    return -1;
}
