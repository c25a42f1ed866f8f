#pragma once
// The about window: product name, build, the versions of the keyed-record
// store and of the 3D driver, and the trademark and rights notices.
#include <QDialog>
#include <functional>

#include "shell/versioninfo.h"

class QLabel;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT
  public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* lblDescription = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblModuleVersion = nullptr;
    QLabel* lblTrademark = nullptr;
    QLabel* lblRights = nullptr;
    QLabel* lblTitle = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdVerInfo = nullptr;
    QPushButton* cmdSysInfo = nullptr;

    void cmdVerInfo_Click();
    void cmdSysInfo_Click();

    // Where the about window reads the drawing window's 3D driver details; the
    // drawing window sets it while it is loaded.
    static void SetDriver3DInfoSource(std::function<Driver3DInfo()> source);

  private:
    void Form_Load();
};

// Starts the system information tool; there is none on this platform, so it
// says "System Information Is Unavailable At This Time".
void StartSysInfo();
