#pragma once
// The waiting window: a small "Processing" window whose animation (a ring of twelve dots, the
// dark dot going round, one frame every 200 ms) shows that the program is busy. The frame makes
// it on demand by its name "frmWaiting"; closing it stops the animation.
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdint>

class frmWaiting : public QWidget {
    Q_OBJECT
  public:
    explicit frmWaiting(QWidget* parent = nullptr);

    // The animation's step: the next frame, frame 1 after the last.
    void Timer1_Timer();
    // Frame n (1 to kFrameCount) of the animation.
    static QPixmap LoaderFrame(int frame);
    static constexpr int kFrameCount = 12;

    // The number of the frame shown last; 0 when the window loads.
    int16_t FrameIndex = 0;

    QLabel* lblLoading = nullptr;
    QLabel* loaderImage = nullptr;
    QTimer* Timer1 = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    bool placed_ = false;
};
