#pragma once
// The line styles window: the pen style, width, fill, purpose and masking type that new line
// items take (and, in the graphic symbol editor, the accessory kind of new symbol lines). OK
// stores the chosen options; Cancel stores nothing; a confirmed Convert To Pipe asks the
// attribute panel to turn the selected lines into pipes.
#include <QDialog>
#include <vector>

#include "attributes/linestyles.h"

class PictureBox;
class QFrame;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabBar;
class QGroupBox;

class LineStyles : public QDialog {
    Q_OBJECT
  public:
    explicit LineStyles(QWidget* parent = nullptr);

    // Selects tab `tab` (1 to 4), then removes the others when `onlyTab`.
    void ChooseTab(int16_t tab, bool onlyTab);

    QTabBar* TabStrip1 = nullptr;
    std::vector<QFrame*> AttrFrame;  // 0 style, 1 width, 2 fill, 3 purpose, 4 symbol purpose
    std::vector<QRadioButton*> OptionStyle;    // 0 to 4
    std::vector<QRadioButton*> OptionWidth;    // 1 to 5 (0 unused)
    std::vector<QRadioButton*> OptionFill;     // 0 to 7
    std::vector<QRadioButton*> OptionPurpose;  // 0 to 6
    std::vector<QRadioButton*> MaskOption;     // 0 to 3
    std::vector<PictureBox*> LineStylePicture;
    std::vector<PictureBox*> LineWidthPicture;
    std::vector<PictureBox*> LineFillPicture;
    QGroupBox* MaskFrame = nullptr;
    QListWidget* ListPurpose = nullptr;
    QPushButton* cmdConvert2Pipe = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;

    LineStylesChoice Choice() const;

  private:
    void Form_Load();
    void ShowChoice(const LineStylesChoice& choice);
    void DrawSamples();
    void TabClicked(int index);
    void OK_Click();
    void cmdConvert2Pipe_Click();
};

// Registers the window as the one the attribute panel's line rows open.
void RegisterLineStylesWindow(QWidget* parent);
void UnregisterLineStylesWindow();
