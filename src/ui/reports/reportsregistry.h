#pragma once
// Makes the report windows known to the main frame: the print-report dialog, which the Reports
// button of the tool bar and the drawing window's File menu open by name, and the options of the
// fixture's data sheet that the photometric calculator prints.
class frmMain;

void RegisterReportWindows(frmMain& frame);
