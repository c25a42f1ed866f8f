#pragma once
// The reference-document launcher: the documents of the reference folder as
// icons; the chosen one opens in the desktop's program for its kind.
#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabBar;

class frmNotePadLaunch : public QDialog {
    Q_OBJECT
  public:
    explicit frmNotePadLaunch(QWidget* parent = nullptr);

    QTabBar* OptionTab = nullptr;
    QListWidget* ToolView = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Opens the selected document (nothing when none is selected) through the
    // desktop and closes the window; failures are not reported.
    void cmdOK_Click();
    void cmdCancel_Click();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void Form_Load();
};
