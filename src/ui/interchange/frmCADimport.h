#pragma once
// "CAD File Import" (File > Import/Export DXF/DWG/Image > Import DXF/DWG): a venue drawing (DXF
// or SVG) chosen, its layout picked, each of its layers mapped onto a plot layer with a colour
// and a Show switch, the drawing scaled and dragged into place over a preview of the current
// drawing's sheet, and "Convert to Darvello" turns it into line and text items of the current
// drawing. The window is not modal; the drawing window closes it when it closes. Left open
// while another design comes in hand, it offers that design's layers and scales.
#include <QWidget>
#include <functional>
#include <vector>

#include "interchange/cadpreview.h"
#include "ui/common/designinhand.h"

class PictureBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QScrollBar;
class QTableWidget;
class QAction;

class frmCADimport : public QWidget, public DesignInHandFollower {
    Q_OBJECT
  public:
    explicit frmCADimport(QWidget* parent = nullptr);
    ~frmCADimport() override;

    // Redraws the drawing window centred on the current drawing's view centre (after a
    // conversion).
    std::function<void()> RedrawDrawingWindow;

    QMenuBar* menuBar = nullptr;
    QAction* mnuClose = nullptr;
    std::vector<QGroupBox*> settingsFrame;  // 0 import, 1 Darvello drawing, 2 view
    std::vector<QLabel*> lblText;           // 0 to 7
    QLabel* fileNameLabel = nullptr;
    std::vector<QPushButton*> cmdButton;  // 0 Select File, 1 Reset View, 2 Convert to Darvello
    QLabel* lblDwgUnits = nullptr;
    QCheckBox* chkConvertPolylines = nullptr;
    QComboBox* lstLayout = nullptr;
    QLabel* InScaleLabel = nullptr;
    QScrollBar* InScaleScroll = nullptr;
    QLabel* lblOffset = nullptr;
    QComboBox* lstPageSize = nullptr;
    QComboBox* lstPageScale = nullptr;
    QComboBox* lstDefaultLineWidth = nullptr;
    QCheckBox* chkGrid = nullptr;
    QLineEdit* txtGrid = nullptr;
    QLabel* lblInch = nullptr;
    QLabel* picColor = nullptr;
    QCheckBox* chkHiddenLayers = nullptr;
    QCheckBox* chkDisplayTurnedOffLayers = nullptr;
    QTableWidget* LayerSettings = nullptr;
    QComboBox* lstLayers = nullptr;
    PictureBox* picDXF = nullptr;

    // The window's members the preview and the conversion read.
    void doRedraw();
    void fillDxfLayerGrid();
    double GetScale() const { return view_.Scale; }
    int32_t GetOffsetX() const { return view_.OffsetX; }
    int32_t GetOffsetY() const { return view_.OffsetY; }
    float GetPgScale() const { return view_.PageScale; }
    int16_t GetPgSize() const { return view_.PageSize; }
    void SetPgScale(float scale) { view_.PageScale = scale; }
    void SetPgSize(int16_t size) { view_.PageSize = size; }
    int16_t DXF_DefaultLineWidth() const { return view_.LineWidth; }
    float displayGrid() const { return view_.Grid; }
    const CadImportView& View() const { return view_; }

    // The commands.
    void SelectCadFile();
    void ResetView();
    void ConvertToDarvello();
    // Opens a drawing as "Select File" does after its dialog; false when it was not loaded.
    bool LoadCadFile(const std::string& path);
    // The grid's cells: a plot layer chosen for a row, a colour for rows, Show switched.
    void SetRowPlotLayer(int row, int16_t plotLayer);
    void SetRowsColour(int fromRow, int toRow, uint32_t colour);
    void ToggleRowsShow(int fromRow, int toRow);
    // Drags the preview by (dx, dy) pixels, as the mouse does.
    void DragPreview(int dx, int dy, bool redraw = true);
    // The plot layers, the page scales and the preview of the design in hand.
    void ShowDesignInHand() override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Form_Load();
    void UpdateOffsetLabel();
    // The preview's zoom and the drawing's place that show the whole drawing on the sheet.
    void FitView();
    void SetScale(double percent);
    void LayoutChanged(int index);
    void LayerCellDoubleClicked(int row, int column);
    void LayerCellClicked(int row, int column);
    void CommitLayerChoice();
    void PaintColourCell(int row, uint32_t colour);
    // The plot layers offered for a row, and the names the rows show of the layers they map to.
    void FillPlotLayers();
    // The page scales of the design's units, `select` chosen.
    void FillPageScales(int select);
    int16_t scaleUnits_ = 0;  // the MeasureSystem the page scales are of

    CadImportView view_;
    double unitScale_ = 100;  // the import scale the drawing's units give
    bool busy_ = false;
    bool loading_ = true;
    bool dragging_ = false;
    float lastX_ = 0, lastY_ = 0;
    int editRow_ = -1;
};
