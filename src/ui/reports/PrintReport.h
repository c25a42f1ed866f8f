#pragma once
// The print-report dialog: one tick box per report, the report options, and the commands that
// print the ticked reports, preview them, customise their columns and export them.
#include <QDialog>
#include <vector>

#include "reports/reportrun.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QTabWidget;

class PrintReport : public QDialog {
    Q_OBJECT
  public:
    explicit PrintReport(QWidget* parent = nullptr);
    ~PrintReport() override;

    // The tick box of a report (1 to 20).
    QCheckBox* TickBox(int report) const;
    // What the boxes and options say now.
    ReportChoices Choices() const;

    void PrintStart_Click();
    void PrintPreview_Click();
    void ReportSetup_Click();
    void ExportReport_Click();
    void HelpButton_Click();

    QTabWidget* SSTab1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::vector<QCheckBox*> InstrumentCheck;
    QCheckBox* ChannelSchedule = nullptr;
    QCheckBox* ChannelScheduleOption = nullptr;
    QCheckBox* GroupSchedule = nullptr;
    QCheckBox* DimmerLoad = nullptr;
    QCheckBox* GelReport = nullptr;
    QComboBox* lstGelReport = nullptr;
    QCheckBox* GelSheetReport = nullptr;
    QCheckBox* GoboReport = nullptr;
    QCheckBox* LampReport = nullptr;
    QCheckBox* InventoryReport = nullptr;
    QCheckBox* ComponentReport = nullptr;
    QCheckBox* GroupCheck = nullptr;
    QCheckBox* ChannelCheck = nullptr;
    QCheckBox* DimmerCheck = nullptr;
    QCheckBox* Dimmer2ChannelCheck = nullptr;
    QCheckBox* MovingFixCheck = nullptr;
    QCheckBox* ScrollerCheck = nullptr;
    QCheckBox* InstAccyCheck = nullptr;
    QCheckBox* FocusCheck = nullptr;
    QCheckBox* ControlSystemSum = nullptr;
    QCheckBox* chkSymbolListing = nullptr;
    QPushButton* ReportSetup = nullptr;
    QPushButton* PrintPreview = nullptr;
    QPushButton* PrintStart = nullptr;
    QPushButton* ExportReport = nullptr;
    QPushButton* PrintCancel = nullptr;
    QPushButton* HelpButton = nullptr;

  private:
    void Form_Load();
};
