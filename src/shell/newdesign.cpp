#include "shell/newdesign.h"

#include <filesystem>
#include <string>

#include "model/userfolders.h"
#include "platform/ui/userinterface.h"
#include "storage/designcommands.h"

int16_t OpenNewDesignFromTemplate() {
    std::error_code ec;
    if (DefaultDesignFile.empty() || !std::filesystem::is_regular_file(DefaultDesignFile, ec)) {
        MsgBox("The design template " + DefaultDesignFile +
                   " was not found, so no new design was started. Open a design with File > "
                   "Open, or start the program again to have the template installed.",
               vbOKOnly | vbExclamation);
        return -1;
    }
    // The new design never carries the template's path, so that saving it never overwrites
    // the template.
    return LoadDesignFile(DefaultDesignFile, DesignNaming::Unnamed, false) ? 0 : -1;
}
