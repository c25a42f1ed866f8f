#pragma once
// "Ruler Attributes": the window in which the user edits one ruler: its style, drawing, layer,
// colour, length, angle, place and the font of its numbers, with a preview of the ruler drawn
// by the plan renderer on a working copy. OK writes the ruler and draws it again; Cancel changes
// nothing.
#include <QDialog>
#include <cstdint>
#include <map>

#include "attributes/rulerattr.h"
#include "model/plot_texts.h"

class FieldKeyRules;
class PictureBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class RulerAttr : public QDialog {
    Q_OBJECT
  public:
    explicit RulerAttr(QWidget* parent = nullptr);
    // Fills the window from ruler `index` (LoadRulerAttributeForm's work before it is shown).
    void LoadRuler(int32_t index);

    QTabWidget* RulerAttTab = nullptr;
    QGroupBox* SettingsFrame = nullptr;
    QGroupBox* FontFrame = nullptr;
    QGroupBox* PreviewFrame = nullptr;
    std::map<int, QLabel*> LineLabel;
    std::map<int, QLabel*> PipeLabel;
    std::map<int, QLabel*> TenLabel;
    QComboBox* RulerStyle = nullptr;
    QComboBox* RulerPage = nullptr;
    QComboBox* RulerLayer = nullptr;
    QLabel* ColorBox = nullptr;
    QLineEdit* RulerLength = nullptr;
    QComboBox* RulerAngle = nullptr;
    QLineEdit* PosX = nullptr;
    QLineEdit* PosY = nullptr;
    QLabel* RulerFontStyle = nullptr;
    QPushButton* ChangeFont = nullptr;
    QComboBox* RulerFontSize = nullptr;
    QCheckBox* TypeBold = nullptr;
    QCheckBox* TypeItalic = nullptr;
    PictureBox* gphDisplay = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;
    QPushButton* RulerAttrHelp = nullptr;

    RulerAttrForm CurrentForm() const;
    const Ruler& PreviewRecord() const { return rulerPreview_; }
    void previewItem();
    void OK_Click();
    void Cancel_Click();
    void ChangeFont_Click();
    void ColorBox_Click();

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int32_t Index() const;
    void LayerChosen(int index);

    bool filling_ = false;
    RulerAttrForm shown_;
    Ruler rulerPreview_;
    FieldKeyRules* keys_ = nullptr;
};

void ShowRulerAttributeWindow(int32_t index, QWidget* parent = nullptr);
