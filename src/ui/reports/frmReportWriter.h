#pragma once
// The report writer: which columns of reports 1 to 18 print, in which order and how wide, and
// the logo of the report page header. It edits a copy (ReportWriterModel) that OK commits and
// saves and Cancel throws away.
#include <QDialog>
#include <vector>

#include "reports/reportwriter.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabBar;
class QTableWidget;

class frmReportWriter : public QDialog {
    Q_OBJECT
  public:
    explicit frmReportWriter(QWidget* parent = nullptr);

    // The report of the selected tab.
    int CurrentReport() const { return report_; }
    void SelectReport(int report);
    void FillColumnList(int report);
    void LoadReport(int report);
    void UpdateColWidths();
    void ColList_Click();
    // A drag of the grid's caption from one place to another, as the mouse makes it.
    bool GridMouseDown(int place);
    void GridMouseUp(int place);
    void cmdBrowse_Click();
    void cmdOK_Click();
    void cmdRestore_Click();
    const ReportWriterModel& Model() const { return model_; }

    QLineEdit* LogoName = nullptr;
    QPushButton* cmdBrowse = nullptr;
    std::vector<QLineEdit*> LogoPos;
    std::vector<QLabel*> OneLabel;
    QLabel* LogoPicture = nullptr;
    QTabBar* ReportSelectTab = nullptr;
    QTableWidget* ReportGrid = nullptr;
    QListWidget* ColList = nullptr;
    QLineEdit* ColumnMoveLabel = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* HelpButton = nullptr;
    std::vector<QPushButton*> cmdRestore;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowLogo();

    ReportWriterModel model_;
    int report_ = 1;
    int DragCol = -1;
    bool FillingColList = false;
};
