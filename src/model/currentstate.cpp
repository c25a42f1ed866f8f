#include "model/currentstate.h"

int16_t CurrentDrawing = 0;
int16_t DesignModified = 0;

void ResetCurrentState() {
    CurrentDrawing = 0;
    DesignModified = 0;
}
