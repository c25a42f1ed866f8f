#pragma once
// The placed symbol window: one placed graphic symbol's library symbol, drawing, layer,
// rotation, scale, trim, position, colour, label, shown texts and accessory parts, with a
// preview; Reset Text, Rescale Symbol and Explode act on it.
#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "attributes/symbolattr.h"

class PictureBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabBar;

class frmGraphicAttr : public QDialog {
    Q_OBJECT
  public:
    explicit frmGraphicAttr(QWidget* parent = nullptr);
    void LoadSymbol(int32_t placement);

    QTabBar* TabStrip1 = nullptr;
    std::vector<QGroupBox*> AttrFrame;  // 0 settings, 1 texts, 2 accessories
    QComboBox* GraphicSelect = nullptr;
    QComboBox* Rotate = nullptr;
    QComboBox* GraphicPage = nullptr;
    QComboBox* GraphicLayer = nullptr;
    QLineEdit* GraphicTrim = nullptr;
    QLineEdit* PosX = nullptr;
    QLineEdit* PosY = nullptr;
    QLineEdit* LabelText = nullptr;
    QPushButton* ColorBox = nullptr;
    std::vector<QRadioButton*> ColorByOpt;
    QComboBox* symScale = nullptr;
    std::vector<QCheckBox*> DisplayAttr;
    QListWidget* AttrList = nullptr;
    std::vector<QPushButton*> cmdSelect;  // 0 all parts, 1 all texts, 2 no parts, 3 no texts
    PictureBox* gphDisplay = nullptr;
    QCheckBox* Display3D = nullptr;
    QPushButton* cmdResetTextAttr = nullptr;
    QPushButton* cmdExplodeGraphic = nullptr;
    QPushButton* cmdSymbolRescale = nullptr;
    QPushButton* OKInstrumentAttr = nullptr;
    QPushButton* CancelInstrumentAttr = nullptr;
    QPushButton* GraphicEditHelp = nullptr;

    std::function<std::optional<uint32_t>(const std::string& title, uint32_t start)> ChooseColour;

    const SymbolAttrForm& Form() const { return form_; }
    void DrawPreview();

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Read();
    void ShowTexts();
    SymbolAttrForm form_;
    bool filling_ = false;
};

void RegisterSymbolAttrWindows(QWidget* parent);
void UnregisterSymbolAttrWindows();
