#pragma once
// "Lighting Position Default Settings": the defaults that new lighting positions of each rigging
// kind take (rows 1 to 6 of PositionTypes), one tab per kind, with a preview of the selected
// kind drawn by the plan renderer. OK writes all six tabs; Cancel changes nothing.
#include <QDialog>
#include <array>
#include <map>

#include "attributes/riggingdefaults.h"
#include "model/plot_positions.h"

class FieldKeyRules;
class PictureBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class frmPipeSettings : public QDialog {
    Q_OBJECT
  public:
    explicit frmPipeSettings(QWidget* parent = nullptr);

    QTabWidget* TabStrip1 = nullptr;
    std::array<QWidget*, 6> AttrFrame{};
    std::array<QCheckBox*, 7> NameDisplay{};  // 1 to 6
    std::array<QCheckBox*, 2> xPipe{};
    // The fields by control name ("PipeParam(0)", "TrussAngle", ...): text boxes and editable
    // angle lists.
    std::map<std::string, QWidget*> Field;
    std::map<std::string, QLabel*> UnitLabel;  // "TenLabel(0)", "OneLabel(2)", "WeightLabel(1)" ...
    PictureBox* gphDisplay = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;
    QPushButton* PipeSettingsHelp = nullptr;

    int16_t pipeTabIndex = 0;
    LightingPosition previewPipe;

    // A field's text; setting it runs the field's change (the preview follows).
    QString FieldText(const std::string& control) const;
    void SetFieldText(const std::string& control, const QString& text);
    RiggingDefaultsForm CurrentForm() const;

    void ChangePipePreview();
    void previewItem();
    void TabStrip1_Click(int tab);
    void OK_Click();
    void Cancel_Click();
    void PipeSettingsHelp_Click();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Refresh();

    bool filling_ = false;
    RiggingDefaultsForm shown_;
    FieldKeyRules* keys_ = nullptr;
};

// Opens the window modally; returns when it has closed.
void ShowRiggingDefaultsWindow(QWidget* parent = nullptr);
