#pragma once
// The "Save Inventory File" window: which equipment an exchange file gets,
// all of it (the default), the fixtures, the lamps, the gels or the gobos.
#include <QDialog>
#include <vector>

class QPushButton;
class QRadioButton;

class frmSaveInventory : public QDialog {
    Q_OBJECT
  public:
    explicit frmSaveInventory(QWidget* parent = nullptr);

    std::vector<QRadioButton*> optKind;  // content kinds 0 to 4
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;

    // The kind chosen.
    int Kind() const;
};
