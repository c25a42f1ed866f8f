#pragma once
// The saved-view name window: asks for the name under which the drawing
// window stores its current view, listing the saved views to pick one to
// replace. OK hands the text as shown back into the opener's text, Cancel
// an empty text; Enter presses OK, Esc and the close button cancel.
#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmSaveView : public QDialog {
    Q_OBJECT
  public:
    // `viewInput` receives the name (the opener empties it before).
    frmSaveView(std::string& viewInput, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    // The simple combo box: its text field above its always-open list.
    QLineEdit* lstOfViewsText = nullptr;
    QListWidget* lstOfViews = nullptr;
    std::vector<QPushButton*> cmdButton;  // 0 OK (default), 1 Cancel

    void cmdButton_Click(int index);

  protected:
    void reject() override;  // Esc and the close button: Cancel

  private:
    std::string& viewInput_;
};
