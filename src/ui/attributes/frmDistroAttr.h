#pragma once
// The distro and grip windows: one placed distribution box (its type chosen from the library's
// types) or one grip item (its equipment name shown only), with its drawing, layer, colour,
// rotation, label and trim height, and a preview of its symbol.
#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "attributes/distroattr.h"

class PictureBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

// What the two windows share: their controls, filling and OK.
class EquipmentAttrWindow : public QDialog {
    Q_OBJECT
  public:
    QTabBar* TabStrip1 = nullptr;
    QComboBox* Rotate = nullptr;
    QComboBox* GraphicPage = nullptr;
    QComboBox* GraphicLayer = nullptr;
    QPushButton* ColorBox = nullptr;
    QLineEdit* LabelText = nullptr;
    QLineEdit* GraphicTrim = nullptr;
    std::vector<QLabel*> AttrLabel;  // captions; 3 the grip's name
    QLabel* TrimUnit = nullptr;
    PictureBox* gphDisplay = nullptr;
    QPushButton* OKInstrumentAttr = nullptr;
    QPushButton* CancelInstrumentAttr = nullptr;
    QPushButton* HelpButton = nullptr;

    // The colour dialog (title, start): the chosen colour, or none when cancelled.
    std::function<std::optional<uint32_t>(const std::string& title, uint32_t start)> ChooseColour;

    const EquipmentAttrForm& Form() const { return form_; }

  protected:
    EquipmentAttrWindow(QWidget* parent, bool distro);
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Fill(const EquipmentAttrForm& form);
    void Read();
    virtual void Preview(bool chosenType) = 0;
    virtual std::string Apply() = 0;
    virtual const char* HelpText(const QObject* field) const = 0;
    void DrawSymbol(int32_t symbol, int16_t angle, uint32_t colour, bool withTexts);
    void LayerColour();

    EquipmentAttrForm form_;
    bool filling_ = false;
    QComboBox* GraphicSelect_ = nullptr;  // the distro's type list
    int16_t helpTopic_ = 0;
};

class frmDistroAttr : public EquipmentAttrWindow {
    Q_OBJECT
  public:
    explicit frmDistroAttr(QWidget* parent = nullptr);
    void LoadDistro(int32_t distro);

    QComboBox* GraphicSelect = nullptr;

  protected:
    void Preview(bool chosenType) override;
    std::string Apply() override;
    const char* HelpText(const QObject* field) const override;
};

class frmGripAttr : public EquipmentAttrWindow {
    Q_OBJECT
  public:
    explicit frmGripAttr(QWidget* parent = nullptr);
    void LoadGrip(int32_t grip);

  protected:
    void Preview(bool chosenType) override;
    std::string Apply() override;
    const char* HelpText(const QObject* field) const override;
};

// Registers both windows as the ones the attributes tool and the placing tools open.
void RegisterEquipmentAttrWindows(QWidget* parent);
void UnregisterEquipmentAttrWindows();
