#pragma once
// The sheet the sheet and title-block tests draw on.
#include "model/currentstate.h"
#include "model/sheets_drawing.h"
#include "model/sheets_pages.h"
#include "shell/programstate.h"

namespace sheettest {

// A fresh program with drawing 1 current on page size 0, "A" (11 by 8.5 in., margins of 0.3 in.),
// at a quarter inch to the foot with its centre at (480, 480). Returns the drawing's sheet.
inline DrawingSheet& UseQuarterInchLetterSheet() {
    ResetProgramState();
    CurrentDrawing = 1;
    PageSizes(0) = {"A", 11.0f, 8.5f, 0.3f, 0.3f, 0.3f, 0.3f};
    DrawingSheet& d = DrawingSheets(1);
    d.PageSize = 0;
    d.PageScale = 0.25f;
    d.PageCenterX = 480;
    d.PageCenterY = 480;
    return d;
}

}  // namespace sheettest
