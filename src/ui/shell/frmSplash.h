#pragma once
// The splash window, shown while the program starts: the product artwork,
// the build and a busy animation that advances whenever start-up lets the
// window events run. It has no title bar, stays out of the task bar and is
// centred on the screen. It is not localised: it loads before the language
// is known. Its build line is taken from VersionText when it is made.
#include <QDialog>
#include <QPixmap>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

class QLabel;
class QTimer;

class frmSplash : public QDialog {
    Q_OBJECT

  public:
    explicit frmSplash(QWidget* parent = nullptr);

    // One tick of the animation timer: the next frame, after the last the first.
    void Timer1_Timer();

    // The frame shown (1 to 13; 0 before the first tick) and its key.
    int16_t FrameCounter() const { return frameCounter_; }
    QString CurrentFrameKey() const;

    QLabel* lblVersion = nullptr;
    QLabel* lblLoading = nullptr;
    QLabel* loaderImage = nullptr;
    // The 13 frames of the busy animation, keyed "A1" to "A12" and "lt".
    std::vector<std::pair<QString, QPixmap>> loaderImageList;
    QTimer* Timer1 = nullptr;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int16_t frameCounter_ = 0;
};
