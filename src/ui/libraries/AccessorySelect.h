#pragma once
// "Accessories": the accessory picker, 48 check boxes, one per accessory kind, with which the
// user chooses a set of accessories. The caller sets the mode in the window's "tag" property
// ("0" the fixture library editor's label, "1" the instrument window, "3" the data editor and
// the attribute panel, whose code string travels in the "tag" of AccessoriesTab) and shows it
// modally; each showing presets the boxes afresh.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabBar;

class AccessorySelect : public QDialog {
    Q_OBJECT
  public:
    explicit AccessorySelect(QWidget* parent = nullptr);

    std::vector<QCheckBox*> Accessory;  // boxes 0 to 47
    QTabBar* AccessoriesTab = nullptr;
    QGroupBox* DmxFrame = nullptr;
    QGroupBox* LensFrame = nullptr;
    QPushButton* Command1 = nullptr;  // OK
    QPushButton* Command2 = nullptr;  // Cancel
    // Mode "0": the fixture library editor's available-accessories label (caption and "tag").
    QLabel* AvailAccy = nullptr;
    // Mode "1": the preset and the receiver of the codes chosen, set by the instrument window
    // (its OK stores them in the fixture type). Without them the fixture type of
    // CurrentInstrument is read and written at once.
    std::function<std::string()> InstrumentPreset;
    std::function<void(const std::string& codes)> InstrumentChosen;

    void LoadAccessoryTags();
    void Form_Activate();
    void Command1_Click();
    void Command2_Click();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QString Mode() const;
};
