#pragma once
// The "Position" dialog: the next point of the line, rectangle or circle tool typed as a
// distance in X and Y from the tool's anchor. OK with two distances sets LastPointX/LastPointY
// and closes; a box that holds no distance is named in "Invalid entry syntax" and the dialog
// stays open; Cancel closes and leaves the last point as it was.
#include <QDialog>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class DeltaPosition : public QDialog {
    Q_OBJECT
  public:
    // The boxes start with the offset (drawing units) of the pointer from the anchor.
    DeltaPosition(float offsetX, float offsetY, QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    std::vector<QLabel*> ParLabel;  // 1 "d X", 2 "d Y" (0 unused)
    std::vector<QLabel*> OneLabel;  // units after the two boxes
    QLineEdit* XDistance = nullptr;
    QLineEdit* YDistance = nullptr;
    QLabel* ExampleLabel = nullptr;
    QPushButton* Select = nullptr;
    QPushButton* Cancel = nullptr;

    void Select_Click();
    void Cancel_Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Shows the dialog modally over the drawing window for the pointer's offset from the anchor;
// true when OK set the last point.
bool AskDeltaPosition(float offsetX, float offsetY, QWidget* parent = nullptr);
// The same for the offset as the click dispatcher words it: feet ("5.33'") in feet and inches,
// drawing units in metric; the boxes show it in the window's own units.
bool AskDeltaPosition(const std::string& xText, const std::string& yText,
                      QWidget* parent = nullptr);
