#pragma once
// The instrument attribute display window: which labels the plan writes
// beside every instrument and in which colours. Not modal; OK stores the
// switches, mirrors them in the drawing window's check items and redraws. Left open while
// another design comes in hand, it shows that design's switches.
#include <QDialog>
#include <functional>
#include <vector>

#include "ui/common/designinhand.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTabBar;

class DisplaySettings : public QDialog, public DesignInHandFollower {
    Q_OBJECT
  public:
    explicit DisplaySettings(QWidget* parent = nullptr);

    QTabBar* TabStrip1 = nullptr;
    std::vector<QCheckBox*> InstrumentAttr;  // 0 to 10
    std::vector<QLabel*> ColorBox;           // 0 to 9
    QCheckBox* optColor = nullptr;
    QPushButton* OKDisplay = nullptr;
    QPushButton* CancelDisplay = nullptr;
    QPushButton* Help = nullptr;

    void ColorBox_Click(int index);
    void OKDisplay_Click();
    // The switches, colours and layer-colour choice of the design in hand.
    void ShowDesignInHand() override;

    // Sets the check mark of the drawing window's item of switch i.
    std::function<void(int index, bool on)> CheckMenuItem;
    // Redraws the views that are on.
    std::function<void()> RedrawViews;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Form_Load();
};
