#include "storage/plotfile.h"

#include "platform/ui/userinterface.h"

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

int16_t OpenPlotFile(const std::string& path, int16_t mode, int16_t /*option*/) {
    // Design files are not read or written by this build yet: say so and
    // report the failure, so that no caller takes the design as saved.
    MsgBox(std::string(mode == 1 ? "The design could not be saved to "
                                 : "The design could not be opened from ") +
               path + ": design files are not available in this version.",
           vbOKOnly | vbExclamation);
    return -1;
}
