/*
 * Connects two report dialogs to their openers by storing callbacks, and so must run before the
 * frame is asked for "PrintReport" or the calculator for its sheet options.
 */
#include "ui/reports/reportsregistry.h"

#include "ui/calculators/frmCalcPhotometrics.h"
#include "ui/reports/PrintReport.h"
#include "ui/reports/frmEquipSpec.h"
#include "ui/shell/frmMain.h"

void RegisterReportWindows(frmMain& frame) {
    frame.RegisterWindow(
        QStringLiteral("PrintReport"), [](frmMain& owner) { return new PrintReport(&owner); },
        false);
    frmCalcPhotometrics::SpecSheetOptionsRunner() = [](frmCalcPhotometrics& calculator) {
        frmEquipSpec options(CurrentCalcFixtureRecord(), calculator.SheetInputs(), &calculator);
        options.exec();
    };
}
