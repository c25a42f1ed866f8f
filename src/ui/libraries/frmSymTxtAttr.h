#pragma once
// The symbol text window: one attribute text of a symbol, its font and visibility, what changes
// and how far the change reaches. Its opener fills it and gives it the routine that OK runs.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "attributes/symboltextattr.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class frmSymTxtAttr : public QDialog {
    Q_OBJECT
  public:
    explicit frmSymTxtAttr(QWidget* parent = nullptr);
    void Fill(const SymbolTextAttrForm& form);
    // The builder's window: the two scope frames are disabled.
    void DisableScopes();

    QLabel* AttrLabel = nullptr;
    QLabel* Label1 = nullptr;
    QPlainTextEdit* TextItemContents = nullptr;
    std::vector<QGroupBox*> attrFrame;  // 0 type, 1 font, 2 attribute, 3 symbols, 4 change item
    std::vector<QCheckBox*> FontType;   // bold, italic, underline
    QLabel* TextItemFontStyle = nullptr;
    QComboBox* TextItemFontSize = nullptr;
    std::vector<QCheckBox*> changeOption;  // text string, font settings, visible
    std::vector<QRadioButton*> AttrOption;
    std::vector<QRadioButton*> SymOption;
    std::vector<QPushButton*> cmdButton;  // OK, Cancel, Change Font

    // What OK runs after the confirmation: 0 closes the window, -1 keeps it open.
    std::function<int16_t()> Apply;

    // The form as the controls show it.
    const SymbolTextAttrForm& Form();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void OK_Click();
    SymbolTextAttrForm form_;
};
