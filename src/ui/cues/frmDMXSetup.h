#pragma once
// The DMX set-up: the universe (1 to 10), DMX off, DMX input ("Read DMX") or DMX output
// ("Write DMX"), the DMX server's port, the server's own configuration, and six faders that
// test single channels. Choosing an option opens the universe at once in that mode; OK keeps
// the choice in the DMX state and starts or stops the drawing window's input poll; Cancel
// closes any universe the window opened and puts back the one that was open before.
#include <QDialog>
#include <array>
#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QSpinBox;
class QTimer;

class frmDMXSetup : public QDialog {
  public:
    explicit frmDMXSetup(QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    QComboBox* selUniverse = nullptr;
    QSpinBox* ServerPort = nullptr;
    std::array<QPushButton*, 3> Option1{};  // 0 "DMX Off", 1 "Read DMX", 2 "Write DMX"
    QPushButton* Config = nullptr;
    QGroupBox* Frame2 = nullptr;
    std::array<QScrollBar*, 6> VScroll1{};
    std::array<QLabel*, 6> LabelLevel{}, LabelChannel{};
    QScrollBar* HScroll1 = nullptr;
    std::array<QPushButton*, 3> cmdButton{};  // 2 OK, 0 Cancel, 1 Help
    QTimer* Timer1 = nullptr;

    void Option1_Click(int index);
    void Config_Click();
    void HScroll1_Change();
    void VScroll1_Change(int index);
    void Timer1_Timer();
    void cmdButton_Click(int index);

    int16_t TestMode() const { return testMode_; }

  private:
    void ShowOption(int index);
    void ShowChannelLevels();
    void EnableChoices(bool on);

    int32_t testUniverse_ = 0;
    int16_t testMode_ = 0;
    int16_t channelOffset_ = 0;
    bool updatingFaders_ = false;
    std::array<uint8_t, 512> channelTestLevels_{};
    // The universe open when the window came up, and whether this window opened the one open now.
    int32_t startHandle_ = -1;
    int16_t startUniverse_ = 0;
    int32_t startMode_ = 0;
    bool openedHere_ = false;
};
