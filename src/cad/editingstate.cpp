/*
 * Answers per-index view queries through a replaceable hook, giving 0 while none is installed, and
 * refuses design edits while ViewerMode is non-zero.
 */
#include "cad/editingstate.h"

#include <utility>

#include "model/programvalues.h"

namespace {

std::function<int16_t(int)> displayViewChecked;

}  // namespace

int16_t DisplayViewChecked(int index) {
    return displayViewChecked ? displayViewChecked(index) : int16_t{0};
}

std::function<int16_t(int)> SetDisplayViewCheckedHook(std::function<int16_t(int)> hook) {
    return std::exchange(displayViewChecked, std::move(hook));
}

bool DesignEditRefused() {
    return ViewerMode != 0;
}
