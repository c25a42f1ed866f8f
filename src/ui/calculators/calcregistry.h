#pragma once
// Makes the three calculator windows known to the main frame (its Tools menu, the drawing
// window's Tools menu and the calculators' own Tasks menus open them by name) and the model
// choice the photometric calculator opens; its specification sheet options are the reports'
// (RegisterReportWindows).
class frmMain;

void RegisterCalculatorWindows(frmMain& frame);
