#pragma once
// "Camera Settings": the 3D view's small tool window. Three bars move the focus point the
// camera orbits, a fourth sets the lens, five buttons jump to the front, top, left and right
// views or back to the start view, and three buttons record the view to a video file beside
// the design (stop, pause, record).
#include <QDialog>
#include <array>
#include <memory>

#include "platform/scene3d/videorecorder.h"

class QLabel;
class QPushButton;
class QScrollBar;
class QTimer;
class QToolButton;
class Scene3DView;

class frmCameraSettings : public QDialog {
    Q_OBJECT
  public:
    explicit frmCameraSettings(QWidget* parent, Scene3DView* view);
    ~frmCameraSettings() override;

    std::array<QScrollBar*, 3> CamDirScroll{};  // 0 height, 1 plan Y, 2 plan X
    std::array<QLabel*, 3> LocateText{};
    QScrollBar* FOVScroll = nullptr;
    QLabel* FOVLabel = nullptr;
    std::array<QPushButton*, 5> cmdButton{};        // Front, Top, Left, Right, Reset
    std::array<QToolButton*, 3> OptionRecording{};  // stop, pause, record
    QLabel* lblTime = nullptr;
    QLabel* Label4 = nullptr;  // "Filename:" and the file recorded to
    QTimer* RecordTimer = nullptr;
    // 0 stopped, 1 paused, 2 recording.
    int RecordingState() const { return recording_; }

  private:
    void CamDirScroll_Change(int index);
    void FOVScroll_Change();
    void cmdButton_Click(int index);
    void OptionRecording_Click(int index);
    void RecordFrame();

    Scene3DView* view_;  // the 3D view, repainted after each change and recorded
    scene3d::VideoRecorder recorder_;
    QTimer* frameTimer_ = nullptr;
    int recording_ = 0;
};

// The drawing window's View > Camera Settings: shows the window (one at a time) beside the
// 3D view, on top; CloseCameraSettings unloads it when the 3D view is switched off.
frmCameraSettings* ShowCameraSettings(QWidget* drawingWindow, Scene3DView* view);
void CloseCameraSettings();
