#pragma once
// The page sizes window: the design's twelve paper sizes (name, width,
// height and four margins) edited in place in a grid, in inches or in
// millimetres by the measuring system. OK stores them and redraws.
#include <QDialog>
#include <functional>

#include "settings/pagesettings.h"
#include "ui/settings/cellgrid.h"

class QFrame;
class QLineEdit;
class QPushButton;
class QTableWidget;

class frmPageSettings : public QDialog {
    Q_OBJECT
  public:
    explicit frmPageSettings(QWidget* parent = nullptr);

    QFrame* AttrFrame = nullptr;
    QTableWidget* PageGrid = nullptr;
    QLineEdit* EditText = nullptr;  // EditText(1)
    QPushButton* cmdRestoreDefaults = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

    void setGrid(int rows);
    void EditText_LostFocus();
    void cmdOK_Click();
    void cmdRestoreDefaults_Click();

    // After OK: refreshes the attribute panel and redraws the views that are on.
    std::function<void()> AfterStore;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Form_Load();
    void ShowCell(int row, int col);
    PageSizeCopies workPageSizes;
    CellBlock edit_;
};
