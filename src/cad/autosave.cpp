/*
 * Tells callers whether AutoSave is on, any nonzero value counting.
 */
#include "cad/autosave.h"

#include "model/preferences_project.h"

bool AutoSaveOn() {
    return AutoSave != 0;
}
