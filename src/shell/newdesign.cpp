#include "shell/newdesign.h"

#include <filesystem>
#include <string>

#include "model/currentstate.h"
#include "model/programvalues.h"
#include "model/symbolrelink.h"
#include "model/userfolders.h"
#include "platform/ui/userinterface.h"
#include "storage/plotfile.h"

int16_t OpenNewDesignFromTemplate() {
    std::error_code ec;
    if (DefaultDesignFile.empty() || !std::filesystem::is_regular_file(DefaultDesignFile, ec)) {
        MsgBox("The design template " + DefaultDesignFile +
                   " was not found, so no new design was started. Open a design with File > "
                   "Open, or start the program again to have the template installed.",
               vbOKOnly | vbExclamation);
        return -1;
    }
    const std::string before = CurrentFileName;
    CurrentFileName = DefaultDesignFile;
    int16_t status = -1;
    {
        BusyPointer busy;
        status = OpenPlotFile(DefaultDesignFile, 0, 0);
    }
    if (status != 0) {
        CurrentFileName = before;
        return -1;
    }
    // The new design never carries the template's path, so that saving it
    // never overwrites the template.
    CurrentFileName = JoinPath(FileDirectory, "unnamed.ovd");
    CurrentDrawing = 1;
    CurrentLayer = 1;
    DesignModified = 0;
    RelinkPlacedSymbols();
    RelinkInventorySymbols();
    return 0;
}
