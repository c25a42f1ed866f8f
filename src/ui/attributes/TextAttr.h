#pragma once
// "Text Attributes": the window in which the user edits one free text item: its text, drawing,
// layer, colour, place, angle and font; the text box shows the text in the chosen font. OK
// writes the item and draws it again; Cancel changes nothing.
#include <QDialog>
#include <cstdint>
#include <map>

#include "attributes/textattr.h"

class FieldKeyRules;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TextAttr : public QDialog {
    Q_OBJECT
  public:
    explicit TextAttr(QWidget* parent = nullptr);
    // Fills the window from text item `index` (LoadTextAttributeForm's work before it is shown).
    void LoadText(int32_t index);

    QTabWidget* TabStrip1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::map<int, QGroupBox*> AttrFrame;
    std::map<int, QLabel*> LineLabel;
    std::map<int, QLabel*> TenLabel;
    QLabel* Label3 = nullptr;
    QLineEdit* TextItemContents = nullptr;
    QComboBox* TextPage = nullptr;
    QComboBox* TextLayer = nullptr;
    QLabel* ColorBox = nullptr;
    QLineEdit* PosX = nullptr;
    QLineEdit* PosY = nullptr;
    QComboBox* TextAngle = nullptr;
    QComboBox* TextItemFontStyle = nullptr;
    QComboBox* TextItemFontSize = nullptr;
    QCheckBox* TypeBold = nullptr;
    QCheckBox* TypeItalic = nullptr;
    QCheckBox* TypeUnderline = nullptr;
    QPushButton* ChangeFont = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;
    QPushButton* TextAttrHelp = nullptr;

    TextAttrForm CurrentForm() const;
    void OK_Click();
    void Cancel_Click();
    void ChangeFont_Click();
    void ColorBox_Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowSample();
    void LayerChosen(int index);

    int32_t index_ = 0;
    TextAttrForm shown_;
    FieldKeyRules* keys_ = nullptr;
};

void ShowTextAttributeWindow(int32_t index, QWidget* parent = nullptr);
