#pragma once
// The "Instrument Array Copy" dialog: rows and columns of copies and their spacings, kept in
// the design's preferences. OK stores a sound answer and closes; an answer that is not sound is
// named in a message and the dialog stays open. Cancel sets ToolStep to 3 and keeps the stored
// values.
#include <QDialog>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class ArrayCopy : public QDialog {
    Q_OBJECT
  public:
    explicit ArrayCopy(QWidget* parent = nullptr);

    std::vector<QGroupBox*> Frame1;  // 0 Copies, 1 Spacing
    std::vector<QLabel*> ParLabel;   // 0 Rows, 1 Row, 2 Column, 3 Columns
    std::vector<QLabel*> OneLabel;   // units of the two spacings
    QLineEdit* NumRows = nullptr;
    QLineEdit* NumColumns = nullptr;
    QLineEdit* RowSpacing = nullptr;
    QLineEdit* ColumnSpacing = nullptr;
    QPushButton* Select = nullptr;
    QPushButton* Cancel = nullptr;

    void Select_Click();
    void Cancel_Click();
    // Esc and the window's close answer as Cancel does.
    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
