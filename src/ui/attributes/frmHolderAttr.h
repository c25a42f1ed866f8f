#pragma once
// "Lighting Position Attributes": the window in which the user edits one placed lighting
// position (pipe, truss, ladder, boom, pre-rigged pipe or truss), laid out for its rigging kind,
// with a live preview drawn by the plan renderer on a working copy of the position. OK writes
// the position and carries its hung instruments along; Cancel changes nothing.
#include <QDialog>
#include <array>
#include <cstdint>
#include <map>

#include "attributes/holderattr.h"
#include "model/plot_positions.h"

class FieldKeyRules;
class PictureBox;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class frmHolderAttr : public QDialog {
    Q_OBJECT
  public:
    explicit frmHolderAttr(QWidget* parent = nullptr);

    // Lays the window out for position `index` and fills it (LoadPipeAttributeForm's work
    // before the window is shown).
    void LoadPosition(int32_t index);

    QTabWidget* PipeAttTab = nullptr;
    QGroupBox* SettingsFrame = nullptr;
    QGroupBox* SizeFrame = nullptr;
    std::map<int, QLabel*> PipeLabel;
    std::map<int, QLabel*> TenLabel;
    std::map<int, QLabel*> OneLabel;
    QLabel* WeightLabel = nullptr;
    QLabel* PipeType = nullptr;
    QLineEdit* PipeName = nullptr;
    std::array<QCheckBox*, 4> NameDisplay{};
    std::array<QRadioButton*, 2> ConnEnd{};
    QComboBox* PipePage = nullptr;
    QComboBox* PipeLayer = nullptr;
    QLabel* ColorBox = nullptr;
    QComboBox* LineWidth = nullptr;
    QComboBox* LineStyle = nullptr;
    std::array<QLineEdit*, 2> PipeTrim{};
    QLineEdit* PosX = nullptr;
    QLineEdit* PosY = nullptr;
    QLineEdit* NumSections = nullptr;
    QComboBox* PipeAngle = nullptr;
    QComboBox* PipeTiltAngle = nullptr;
    QLineEdit* PipeLength = nullptr;
    QLineEdit* PipeWeight = nullptr;
    std::array<QLineEdit*, 5> PipeParam{};
    std::array<QCheckBox*, 2> xPipe{};
    PictureBox* gphDisplay = nullptr;
    QPushButton* OKHolderAttr = nullptr;
    QPushButton* CancelHolderAttr = nullptr;
    QPushButton* PipeAttrHelp = nullptr;

    // The angle-changed mark (the tag of PipeAngle): "0" after filling, "-1" after any change.
    QString AngleMark() const;
    // The form as the controls hold it.
    HolderAttrForm CurrentForm() const;
    // The working record of the preview.
    const LightingPosition& WorkingRecord() const { return working_; }

    void ChangeHolderPreview();
    void previewItem();

    void OKHolderAttr_Click();
    void CancelHolderAttr_Click();
    void PipeAttrHelp_Click();
    void ColorBox_Click();

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildSettings();
    void BuildSize();
    // One row of a page's grid: the caption PipeLabel(labelIndex), watched for its help key, then
    // box and unit, each when given; `row` moves on to the next row.
    void AddCaptionedRow(QGridLayout* grid, int& row, int labelIndex, const char* caption,
                         QWidget* box, QLabel* unit);
    void ApplyLayout(int16_t type);
    void ShowForm(const HolderAttrForm& form);
    void AngleChanged();
    void LayerChosen(int index);

    int32_t index_ = 0;
    bool filling_ = false;
    HolderAttrForm shown_;
    LightingPosition working_;
    FieldKeyRules* keys_ = nullptr;
};

// Opens the window on position `index` modally and returns when it has closed.
void ShowPipeAttributeWindow(int32_t index, QWidget* parent = nullptr);
