#pragma once
// The line window: edits one line item of any kind (line, rectangle, circle, ellipse, arc,
// polyline, picture, and the lines of a graphic symbol) with a plan or section preview. OK
// writes the item, Cancel leaves it, Convert To Pipe turns a line into a lighting position and
// opens that position's window.
#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "attributes/linesattr.h"

class PictureBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;

class LinesAttr : public QDialog {
    Q_OBJECT
  public:
    explicit LinesAttr(QWidget* parent = nullptr);
    ~LinesAttr() override;

    // Fills the window from line item `line` (the bridge's part) and lays it out for its kind.
    void LoadLine(int32_t line);

    QTabBar* TabStrip1 = nullptr;
    std::vector<QGroupBox*> Frames;  // 0 Settings, 1 Location, 2 Label, 3 Preview
    QComboBox* LinePage = nullptr;
    QComboBox* LineLayer = nullptr;
    QPushButton* ColorBox = nullptr;
    QComboBox* LineAttr = nullptr;
    QComboBox* LineType = nullptr;
    QComboBox* LineWidth = nullptr;
    QComboBox* LineStyle = nullptr;
    QComboBox* LineFillStyle = nullptr;
    QPushButton* FillColorBox = nullptr;
    QLineEdit* picFileName = nullptr;
    QPushButton* BrowseCommand = nullptr;
    QComboBox* LineAngle = nullptr;
    QLineEdit* PosX = nullptr;
    QLineEdit* PosY = nullptr;
    QLineEdit* LineRadius = nullptr;
    QLineEdit* LineRadiusTop = nullptr;
    QLineEdit* LineHeight = nullptr;
    QLineEdit* LineHeight2 = nullptr;
    QLineEdit* LineTrim = nullptr;
    std::vector<QLabel*> TenLabel;   // unit labels 0 to 6
    std::vector<QLabel*> LineLabel;  // row captions by their index
    std::vector<QCheckBox*> Arrows;  // 0 start, 1 end
    QCheckBox* closedPolyline = nullptr;
    std::vector<QCheckBox*> Cap3D;  // 0 top, 1 bottom
    QCheckBox* isSimplified = nullptr;
    QLineEdit* LabelText = nullptr;
    QLineEdit* TextItemFontStyle = nullptr;
    QComboBox* TextItemFontSize = nullptr;
    QCheckBox* TypeBold = nullptr;
    QCheckBox* TypeItalic = nullptr;
    QCheckBox* TypeUnderline = nullptr;
    QPushButton* ChangeFont = nullptr;
    QLineEdit* HTMLLabelText = nullptr;
    QComboBox* HTMLcmd = nullptr;
    PictureBox* gphDisplay = nullptr;
    std::vector<QRadioButton*> viewOption;  // 0 plan, 1 cross section
    QPushButton* cmdConvert2Pipe = nullptr;
    QPushButton* LineAttrHelp = nullptr;
    QPushButton* CancelLinesAttr = nullptr;
    QPushButton* OKLineAttr = nullptr;

    void OKLineAttr_Click();
    void CancelLinesAttr_Click();
    void cmdConvert2Pipe_Click();
    void DrawLinePreview();

    const LinesAttrForm& Form() const { return form_; }

    // The colour dialog (title, starting colour): the chosen colour, or none when cancelled.
    // Tests replace it.
    std::function<std::optional<uint32_t>(const std::string& title, uint32_t start)> ChooseColour;
    // Opens the new lighting position's window after Convert To Pipe.
    std::function<void(int32_t position)> OpenPositionWindow;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildSettings();
    void BuildLocation();
    void BuildLabel();
    void BuildPreview();
    void ShowValues();  // form values into the controls
    void ReadValues();  // controls into the form values
    void ShowLayout();
    void ShowTab(int tab);
    void Changed(const std::function<void()>& rule, bool refresh);
    void PickColour(QPushButton* box, const std::string& title);
    void LayerColour();

    LinesAttrForm form_;
    bool loading_ = true;
    bool filling_ = false;
};

// Registers the window as the line window that the attributes tool and the 3D view open.
void RegisterLinesAttrWindow(QWidget* parent);
void UnregisterLinesAttrWindow();
