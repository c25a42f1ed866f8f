// The drawing window's File command "Merge From Darvello File": the drawing
// import window, shown modally.
#include "ui/cad/frmCAD.h"
#include "ui/storage/frmDVDrawingImport.h"

void frmCAD::mnuFileMergeDrawing_Click() {
    frmDVDrawingImport window(this);
    window.RebuildDrawingTabs = [this] { RebuildDrawingTabs(); };
    window.RedrawViews = [this] { RedrawViews(); };
    window.exec();
}
