#pragma once
// "Import Drawing Settings", the dialog of File > Import/Export DXF/DWG/Image > DXF Import -
// Legacy Version: the chosen DXF file is scanned as the dialog opens (extents and layers),
// the user states the file's units or a scale, a shift, the layers to bring in and the target
// drawing, layer and purpose; "View Extents" outlines on the plan where the drawing will land,
// "Import DXF" brings the entities in, and the status list reports each step. Not modal; it
// stays open after an import, and offers the drawings and layers of the design in hand.
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "interchange/legacydxf.h"
#include "ui/common/designinhand.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QComboBox;
class QPushButton;
class QRadioButton;

class DXFImport : public QWidget, public DesignInHandFollower {
    Q_OBJECT
  public:
    explicit DXFImport(const std::string& path, QWidget* parent = nullptr);
    ~DXFImport() override;

    // The drawing window's plan, redrawn before the extents are outlined on it, and shown
    // again after.
    std::function<void()> RedrawPlan;
    std::function<void()> RepaintPlan;

    QLabel* FileLabel = nullptr;
    QLabel* FileNameLabel = nullptr;
    std::vector<QGroupBox*> Frame1;           // 0 units, 1 status, 2 layers, 3 assignment
    std::vector<QRadioButton*> DrawingUnits;  // 0 Inches .. 5 Other
    QLabel* Label1 = nullptr;
    QLineEdit* ScaleText = nullptr;
    std::vector<QLabel*> LineLabel;  // 0 Layer, 1 Purpose, 2 Drawing, 3 Shift X, 4 Shift Y
    QLineEdit* ShiftXText = nullptr;
    QLineEdit* ShiftYText = nullptr;
    std::vector<QLabel*> TenLabel;  // 1 and 2
    QListWidget* LayerList = nullptr;
    QComboBox* LinePage = nullptr;
    QComboBox* LineLayer = nullptr;
    QComboBox* LineAttr = nullptr;
    QListWidget* StatusNotes = nullptr;
    QPushButton* ViewExtents = nullptr;
    QPushButton* DXFImportHelp = nullptr;
    QPushButton* OKDXFImport = nullptr;
    QPushButton* CancelDXFImport = nullptr;

    float DxfScale() const { return scale_; }
    const DxfScanResult& Scan() const { return scan_; }

    void DrawingUnits_Click(int index);
    void ScaleText_LostFocus();
    void ViewExtents_Click();
    void OKDXFImport_Click();
    void Note(const std::string& line);
    // The target drawings and layers of the design in hand, the current ones chosen.
    void ShowDesignInHand() override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Form_Load();

    std::string path_;
    DxfScanResult scan_;
    float scale_ = 1;
};
