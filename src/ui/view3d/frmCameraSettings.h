#pragma once
// "Camera Settings": the 3D view's small tool window. Three bars move the focus point the
// camera orbits, a fourth sets the lens, and five buttons jump to the front, top, left and right
// views or back to the start view.
#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QScrollBar;

class frmCameraSettings : public QDialog {
    Q_OBJECT
  public:
    explicit frmCameraSettings(QWidget* parent, QWidget* view);

    std::array<QScrollBar*, 3> CamDirScroll{};  // 0 height, 1 plan Y, 2 plan X
    std::array<QLabel*, 3> LocateText{};
    QScrollBar* FOVScroll = nullptr;
    QLabel* FOVLabel = nullptr;
    std::array<QPushButton*, 5> cmdButton{};  // Front, Top, Left, Right, Reset

  private:
    void CamDirScroll_Change(int index);
    void FOVScroll_Change();
    void cmdButton_Click(int index);

    QWidget* view_;  // the 3D pane, repainted after each change
};

// The drawing window's View > Camera Settings: shows the window (one at a time) beside the
// 3D view, on top; CloseCameraSettings unloads it when the 3D view is switched off.
frmCameraSettings* ShowCameraSettings(QWidget* drawingWindow, QWidget* view);
void CloseCameraSettings();
