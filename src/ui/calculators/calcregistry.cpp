/*
 * Gives the main frame a factory for each calculator window. The names must match those the Tasks
 * menu passes to ShowChildWindow.
 */
#include "ui/calculators/calcregistry.h"

#include "ui/calculators/frmCalcElectrics.h"
#include "ui/calculators/frmCalcPhotometrics.h"
#include "ui/calculators/frmGraphicModel.h"
#include "ui/calculators/frmTVFilmCalcs.h"
#include "ui/shell/frmMain.h"

void RegisterCalculatorWindows(frmMain& frame) {
    frame.RegisterWindow(
        QStringLiteral("frmCalcPhotometrics"), [](frmMain&) { return new frmCalcPhotometrics(); },
        true);
    frame.RegisterWindow(
        QStringLiteral("frmCalcElectrics"), [](frmMain&) { return new frmCalcElectrics(); }, true);
    frame.RegisterWindow(
        QStringLiteral("frmTVFilmCalcs"), [](frmMain&) { return new frmTVFilmCalcs(); }, true);
    // The model choice runs modally over the calculator that asked, so the call returns once it is
    // closed.
    frmCalcPhotometrics::ModelChoiceRunner() = [](frmCalcPhotometrics& calculator) {
        frmGraphicModel models(&calculator);
        models.exec();
    };
}
