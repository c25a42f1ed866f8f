/*
 * Holds values shared by the whole program in one object; the global names are references to its
 * members, so a write through either is seen by both.
 */
#include "model/programvalues.h"

namespace area_state {
ProgramValuesState programValues;
}

std::string& NewLineText = area_state::programValues.NewLineText;
int16_t& StartUpInProgress = area_state::programValues.StartUpInProgress;
// Viewer mode is decided at start-up and never changes afterwards.
int16_t& ViewerMode = area_state::programValues.ViewerMode;
std::string& ProgramFolder = area_state::programValues.ProgramFolder;
std::string& SymbolLibraryFileName = area_state::programValues.SymbolLibraryFileName;
int16_t& ToolbarVisible = area_state::programValues.ToolbarVisible;
int16_t& DevMode = area_state::programValues.DevMode;
std::string& CurrentFileName = area_state::programValues.CurrentFileName;

std::string& VersionText = area_state::programValues.VersionText;
std::string& InfoText = area_state::programValues.InfoText;

std::string& DataFileExtension = area_state::programValues.DataFileExtension;

int16_t& UnitsPerFoot = area_state::programValues.UnitsPerFoot;

void ResetProgramValues() {
    // Assigning in place keeps the references bound. DesignOpenedFrom, which has no global name
    // here, is reset along with the others.
    ProgramValues() = ProgramValuesState{};
}
