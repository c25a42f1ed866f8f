#pragma once
// The attribute panel in the drawing window's side panel: the window's grid shows the rows that
// FillPropertyGrid builds, with their colours, font flags, alignments, heights and pictures.
#include <string>

class QWidget;
class frmCAD;

// Sets up the window's grid (one column across its width, a cell painter that shows a row's
// text above its centred picture), lets the panel make its pictures on the screen and report
// to this window, and fills it once. Called as the window loads.
void ConnectPropertyGrid(frmCAD& cad);
// Shows the panel's rows in the window's grid.
void ShowPropertyGrid(frmCAD& cad);
// Writes one cell of the window's grid (row and column from 0) as it stands; a cell beyond the
// grid's rows or columns is left alone.
void SetPropertyGridCellText(frmCAD& cad, int row, int col, const std::string& text);
// The grid's drop: a drag of the side panel's splitter (or of any other control) ended over the
// grid at x, y (twips within the grid). The side panel takes |x| as its width.
void PropertyGridDragDrop(frmCAD& cad, QWidget* source, float x, float y);
