#pragma once
// Makes the three calculator windows known to the main frame (its Tools menu, the drawing
// window's Tools menu and the calculators' own Tasks menus open them by name) and the windows
// the photometric calculator opens.
class frmMain;

void RegisterCalculatorWindows(frmMain& frame);
