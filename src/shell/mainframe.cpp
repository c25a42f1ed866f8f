/*
 * Holds the frame's logic that works without a window, chiefly what happens at exit.
 * RecordWindowStatesAtExit fills the window slots and MainFrameUnload later stores them, so the
 * recording has to run first. QuickLinksBrowserHeight and FrameOpeningState only calculate from
 * their arguments.
 */
#include "shell/mainframe.h"

#include <filesystem>
#include <map>

#include "base/vberror.h"
#include "model/currentstate.h"
#include "model/programvalues.h"
#include "model/userfolders.h"
#include "platform/dmx/dmxlibrary.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "shell/settings.h"
#include "shell/windowslots.h"
#include "storage/designcommands.h"
#include "storage/plotfile.h"

namespace area_state {
MainFrameState mainFrame;
}

// The reference is bound once to the field inside mainFrame. ResetMainFrameValues therefore
// assigns into that object, and the name stays valid.
float& LightScale3D = area_state::mainFrame.LightScale3D;

void ResetMainFrameValues() {
    MainFrameValues() = MainFrameState{};
}

void RecordWindowStatesAtExit(int16_t frameState, int32_t top, int32_t left, int32_t height,
                              int32_t width, const std::vector<LoadedWindowState>& loadedWindows) {
    WindowSlots(kWindowSlotMain).State = frameState;
    // A minimised or maximised frame leaves the place in its slot alone, so the last recorded
    // normal position survives.
    if (frameState == 0) {
        WindowSlots(kWindowSlotMain).Top = top;
        WindowSlots(kWindowSlotMain).Left = left;
        WindowSlots(kWindowSlotMain).Height = height;
        WindowSlots(kWindowSlotMain).Width = width;
    }
    // Clearing the slots first makes a window that is no longer loaded count as not open, whatever
    // its slot held before.
    for (int slot = 1; slot <= 10; ++slot) WindowSlots(slot).State = kWindowStateNotOpen;
    static const std::map<std::string, int> slots = {
        {"frmCueEditor", kWindowSlotCueEditor},
        {"frmCalcPhotometrics", kWindowSlotCalcPhotometrics},
        {"frmCalcElectrics", kWindowSlotCalcElectrics},
        {"frmTVFilmCalcs", kWindowSlotCalcTvFilm},
        {"frmBrowser", kWindowSlotBrowser},
        {"frmCloudServices", kWindowSlotCloud},
    };
    // Windows whose names are not in the map are passed over.
    for (const LoadedWindowState& window : loadedWindows)
        if (auto it = slots.find(window.name); it != slots.end())
            WindowSlots(it->second).State = window.state;
}

bool MainFrameUnload() {
    if (DesignModified != 0 && ViewerMode == 0) {
        const VbMsgBoxResult answer =
            MsgBox(GetResourceText(4613), vbYesNoCancel | vbCritical, GetResourceText(16));
        // Cancel leaves before anything is stored or released, so the program can simply carry on.
        if (answer == vbCancel) return false;
        if (answer == vbYes) {
            if (CurrentFileName.empty())
                CurrentFileName = (std::filesystem::path(FileDirectory) / "unnamed.ovd").string();
            // Starts as a failure, so a file that may not be written takes the same way out as a
            // save that went wrong.
            int16_t status = -1;
            if (MayWriteDesignTo(CurrentFileName)) {
                // The inner block ends the busy pointer's life before the failure message can
                // appear.
                BusyPointer busy;
                status = OpenPlotFile(CurrentFileName, 1, 2);
            }
            if (status != 0) {
                MsgBox(
                    "The design was not saved, so the program stays open. Save it under another "
                    "name "
                    "or answer No to leave without saving.",
                    vbOKOnly | vbExclamation, GetResourceText(16));
                return false;
            }
            // Reached only after a save with status 0; answering No skips this and leaves the mark
            // set.
            DesignModified = 0;
            ProgramValues().DesignOpenedFrom.clear();
        }
    }
    SaveWindowSlots();
    DoEvents();
    SaveSettings();
    // Any DMX universe still open is closed and the DMX server let go.
    ReleaseDLL();
    return true;
}

std::optional<int32_t> QuickLinksBrowserHeight(int32_t innerHeightTwips, int32_t browserTopTwips) {
    if (innerHeightTwips > 32767 || innerHeightTwips < -32768) return std::nullopt;
    const int32_t height = innerHeightTwips - 2 * browserTopTwips;
    // An inner height of 6000 with a top of 600 gives 4800; 2000 with the same top leaves 800, too
    // little, so nothing is returned.
    if (height > 1000) return height;
    return std::nullopt;
}

int16_t FrameOpeningState(int16_t slotState) {
    return slotState == 1 || slotState == 2 ? slotState : 0;
}
