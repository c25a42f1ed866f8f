#pragma once
// The information window: shows the text of InfoText (release notes,
// drawing statistics, table dumps) read-only, and prints it.
#include <QDialog>
#include <vector>

class QPushButton;
class QTextEdit;

class frmVersionInfo : public QDialog {
    Q_OBJECT
  public:
    explicit frmVersionInfo(QWidget* parent = nullptr);

    QTextEdit* RichTextBox1 = nullptr;
    std::vector<QPushButton*> Command1;  // 0 Close, 1 Print

    void Command1_Click(int index);
    // Prints the text to the current print device after its printer dialog;
    // the printer's orientation is put back afterwards when it is still the same
    // printer. A failure ends the document; no message is shown.
    void PrintText();

  protected:
    void resizeEvent(QResizeEvent* event) override;
};
