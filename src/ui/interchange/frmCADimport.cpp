/*
 * Opens a CAD file, previews it and converts it into the current drawing. CadImport, which lives
 * outside the window, holds the file handle and the list of CAD layers; view_ holds scale,
 * offsets, page and display settings and is what the preview and the conversion are given.
 * LoadCadFile closes the former file, opens the new one, sets the scale from its units, fits the
 * view and fills the layer grid, whose rows match CadImport.CadLayers by index. Control changes
 * mostly update view_ and end in doRedraw. Two flags hold redraws back: loading_ while lists are
 * filled, busy_ while a file loads or a preview is being drawn.
 */
#include "ui/interchange/frmCADimport.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <utility>

#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "interchange/cadconversion.h"
#include "model/currentstate.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/sheets_pages.h"
#include "model/userfolders.h"
#include "platform/surface/surface.h"
#include "platform/ui/userinterface.h"
#include "render/scales.h"
#include "ui/common/formhelpers.h"
#include "ui/interchange/placedcontrol.h"
#include "ui/qt/colours.h"
#include "ui/qt/picturebox.h"
#include "ui/settings/settingswindow.h"
#include "ui/shell/localizeform.h"

namespace {

// In pixels. The menu bar is placed by hand and takes no room of its own, so the frames and the
// picture are moved down by this amount.
constexpr int kMenuHeight = 24;

// "100%", "3.937%": up to three decimals, without trailing zeros.
QString Percent(double value) {
    // Three fixed decimals are written and trailing zeros cut. 100 gives "100.000", then "100."
    // and "100%"; the point stops the loop from eating the zeros of the whole number. 3.937 stays
    // as it is.
    QString text = QString::number(std::round(value * 1000) / 1000, 'f', 3);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text + "%";
}

}  // namespace

// Builds the controls at fixed places, connects them and then runs Form_Load. Values set before
// the connections, such as the scroll bar's 100, reach no handler.
frmCADimport::frmCADimport(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmCADimport"));
    setWindowTitle(QStringLiteral("CAD File Import"));
    if (parent) setWindowIcon(parent->windowIcon());
    resize(Twips(0, 0, 12495, 8340).size());
    setMinimumSize(480, 360);

    menuBar = new QMenuBar(this);
    menuBar->setGeometry(0, 0, width(), kMenuHeight);
    mnuClose = menuBar->addAction(QStringLiteral("&Close"));
    mnuClose->setObjectName(QStringLiteral("mnuClose"));
    mnuClose->setProperty("tag", 1003);
    connect(mnuClose, &QAction::triggered, this, &QWidget::close);

    const auto frameAt = [this](int left, int top, int w, int h) {
        QRect r = Twips(left, top, w, h);
        r.translate(0, kMenuHeight);
        return r;
    };
    settingsFrame.push_back(
        PlacedControl(new QGroupBox(QStringLiteral("Import Drawing Settings"), this),
                      "settingsFrame", 2400, frameAt(120, 120, 4575, 3135)));
    settingsFrame.push_back(
        PlacedControl(new QGroupBox(QStringLiteral("Darvello Drawing Settings"), this),
                      "settingsFrame", 0, frameAt(120, 3300, 4575, 1575)));
    settingsFrame.push_back(PlacedControl(new QGroupBox(QStringLiteral("View Settings"), this),
                                          "settingsFrame", 2214, frameAt(120, 4920, 4575, 3315)));
    QGroupBox* f0 = settingsFrame[0];
    QGroupBox* f1 = settingsFrame[1];
    QGroupBox* f2 = settingsFrame[2];
    // Sized first because the labels are created out of index order.
    lblText.resize(8);
    lblText[5] = PlacedControl(new QLabel(QStringLiteral("File Name:"), f0), "lblText", 2334,
                               Twips(180, 300, 1800, 255));
    fileNameLabel = PlacedControl(new QLabel(QStringLiteral("not loaded"), f0), "fileNameLabel", 0,
                                  Twips(180, 540, 4215, 400));
    fileNameLabel->setWordWrap(true);
    // The order of the cmdButton entries matters to the connections below: 0 selects a file, 1
    // resets the view, 2 converts.
    cmdButton.push_back(PlacedControl(new QPushButton(QStringLiteral("Select File"), f0),
                                      "cmdButton", 2336, Twips(2520, 180, 1635, 315)));
    lblText[1] = PlacedControl(new QLabel(QStringLiteral("Drawing Units"), f0), "lblText", 2415,
                               Twips(180, 960, 1500, 255));
    lblDwgUnits = PlacedControl(new QLabel(QStringLiteral("inches"), f0), "lblDwgUnits", 0,
                                Twips(1680, 960, 2000, 255));
    chkConvertPolylines =
        PlacedControl(new QCheckBox(QStringLiteral("Convert Polylines to Lines"), f0),
                      "chkConvertPolylines", 0, Twips(180, 1200, 3200, 255));
    lblText[0] = PlacedControl(new QLabel(QStringLiteral("Layout"), f0), "lblText", 0,
                               Twips(180, 1440, 1500, 255));
    lstLayout = PlacedControl(new QComboBox(f0), "lstLayout", 0, Twips(180, 1700, 4275, 315));
    lblText[2] = PlacedControl(new QLabel(QStringLiteral("Import Scale:"), f0), "lblText", 0,
                               Twips(180, 2175, 1400, 255));
    InScaleLabel = PlacedControl(new QLabel(QStringLiteral("100%"), f0), "InScaleLabel", 0,
                                 Twips(1500, 2160, 900, 285));
    InScaleLabel->setFrameShape(QFrame::Box);
    InScaleLabel->setAlignment(Qt::AlignCenter);
    cmdButton.push_back(PlacedControl(new QPushButton(QStringLiteral("Reset View"), f0),
                                      "cmdButton", 0, Twips(2520, 2130, 1635, 315)));
    InScaleScroll = PlacedControl(new QScrollBar(Qt::Horizontal, f0), "InScaleScroll", 0,
                                  Twips(360, 2550, 3855, 220));
    InScaleScroll->setRange(1, 10000);
    InScaleScroll->setPageStep(5);
    InScaleScroll->setValue(100);
    // Without tracking, a drag of the slider emits valueChanged only on release, so the drawing is
    // not redrawn at each step. sliderMoved keeps the percentage label current meanwhile.
    InScaleScroll->setTracking(false);
    lblText[6] = PlacedControl(new QLabel(QStringLiteral("Import Offset:"), f0), "lblText", 0,
                               Twips(180, 2820, 1400, 255));
    lblOffset = PlacedControl(new QLabel(f0), "lblOffset", 0, Twips(1500, 2820, 2900, 255));

    lblText[3] = PlacedControl(new QLabel(QStringLiteral("Page Size"), f1), "lblText", 3223,
                               Twips(180, 240, 1500, 255));
    lstPageSize = PlacedControl(new QComboBox(f1), "lstPageSize", 0, Twips(180, 480, 2200, 315));
    lblText[7] = PlacedControl(new QLabel(QStringLiteral("Drawing Scale"), f1), "lblText", 3218,
                               Twips(2520, 240, 1500, 255));
    lstPageScale = PlacedControl(new QComboBox(f1), "lstPageScale", 0, Twips(2520, 480, 1900, 315));
    lblText[4] = PlacedControl(new QLabel(QStringLiteral("Default Line Widh"), f1), "lblText", 0,
                               Twips(180, 840, 1800, 255));
    lstDefaultLineWidth =
        PlacedControl(new QComboBox(f1), "lstDefaultLineWidth", 0, Twips(180, 1080, 1000, 315));
    cmdButton.push_back(PlacedControl(new QPushButton(QStringLiteral("Convert to Darvello"), f1),
                                      "cmdButton", 0, Twips(2160, 1080, 2055, 315)));
    cmdButton[2]->setStyleSheet(QStringLiteral("background-color: #FF8080;"));

    chkGrid = PlacedControl(new QCheckBox(QStringLiteral("Display Grid"), f2), "chkGrid", 3161,
                            Twips(180, 300, 1900, 255));
    txtGrid = PlacedControl(new QLineEdit(QStringLiteral("24"), f2), "txtGrid", 0,
                            Twips(2280, 255, 600, 315));
    txtGrid->setAlignment(Qt::AlignCenter);
    txtGrid->setToolTip(QStringLiteral("Enter new Grid Spacing"));
    txtGrid->setProperty("toolTipId", 1504);
    lblInch = PlacedControl(new QLabel(QStringLiteral("Inches"), f2), "lblInch", 0,
                            Twips(2940, 300, 600, 255));
    picColor = PlacedControl(new QLabel(f2), "picColor", 0, Twips(3540, 240, 855, 375));
    picColor->setProperty("toolTipId", 3174);
    picColor->setToolTip(QStringLiteral("Click on box to change color."));
    picColor->setAutoFillBackground(true);
    picColor->setFrameShape(QFrame::Box);
    picColor->installEventFilter(this);
    chkHiddenLayers = PlacedControl(new QCheckBox(QStringLiteral("Display Hidden Layers"), f2),
                                    "chkHiddenLayers", 0, Twips(60, 660, 2600, 255));
    chkDisplayTurnedOffLayers =
        PlacedControl(new QCheckBox(QStringLiteral("GhostTurned Off Layers"), f2),
                      "chkDisplayTurnedOffLayers", 0, Twips(60, 930, 2600, 255));
    for (QCheckBox* box :
         {chkConvertPolylines, chkGrid, chkHiddenLayers, chkDisplayTurnedOffLayers})
        box->setLayoutDirection(Qt::RightToLeft);  // the box on the right of its caption
    LayerSettings =
        PlacedControl(new QTableWidget(0, 4, f2), "LayerSettings", 0, Twips(60, 1230, 4455, 2025));
    LayerSettings->setHorizontalHeaderLabels({QStringLiteral("Darvello Layer"),
                                              QStringLiteral("Import Layer"),
                                              QStringLiteral("Color"), QStringLiteral("Show")});
    const int widths[4] = {1350, 1500, 640, 640};
    // The widths are in twips at 15 to the pixel: 1350 gives 90 pixels and 640 gives 42.
    for (int c = 0; c < 4; ++c) LayerSettings->setColumnWidth(c, widths[c] / 15);
    LayerSettings->verticalHeader()->setVisible(false);
    LayerSettings->verticalHeader()->setDefaultSectionSize(315 / 15);
    // Only the import layer's name is edited in place (a double-click, Enter or typing); the
    // edit changes the cell alone, the CAD layer keeps its name for the conversion.
    LayerSettings->setEditTriggers(QAbstractItemView::DoubleClicked |
                                   QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed);
    LayerSettings->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // A child of the viewport, not of the table, so that the rectangle from visualItemRect can be
    // used directly as its position.
    lstLayers = PlacedControl(new QComboBox(LayerSettings->viewport()), "lstLayers", 0, QRect());
    lstLayers->hide();
    lstLayers->installEventFilter(this);

    picDXF = PlacedControl(new PictureBox(this), "picDXF", 0, Twips(4740, 200, 4335, 4515));
    picDXF->move(picDXF->x(), picDXF->y() + kMenuHeight);
    picDXF->setBorderStyle(1);
    picDXF->surface().SetBackColor(0xFFFFFF);

    connect(cmdButton[0], &QPushButton::clicked, this,
            [this] { RunEventHandler([this] { SelectCadFile(); }); });
    connect(cmdButton[1], &QPushButton::clicked, this,
            [this] { RunEventHandler([this] { ResetView(); }); });
    connect(cmdButton[2], &QPushButton::clicked, this,
            [this] { RunEventHandler([this] { ConvertToDarvello(); }); });
    connect(InScaleScroll, &QScrollBar::sliderMoved, this,
            [this](int value) { InScaleLabel->setText(Percent(value)); });
    connect(InScaleScroll, &QScrollBar::valueChanged, this, [this](int value) {
        // SetScale moves the slider to the rounded percentage. For 3.937 the slider goes to 4,
        // which equals the rounded view_.Scale, so this returns and the exact 3.937 is kept.
        if (static_cast<int>(std::lround(view_.Scale)) == value) return;  // set by the window
        SetScale(value);
        UpdateOffsetLabel();
        if (!busy_) doRedraw();
    });
    connect(lstLayout, qOverload<int>(&QComboBox::activated), this, &frmCADimport::LayoutChanged);
    // activated comes only from a choice by the user, not from setCurrentIndex, so code that sets
    // a list must write the matching view_ field itself.
    connect(lstPageSize, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        view_.PageSize = static_cast<int16_t>(index);
        if (!loading_) doRedraw();
    });
    connect(lstPageScale, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        float factor = view_.PageScale;
        std::string name;
        // The row is the index of the scale entry in the present measure system, which is why
        // FillPageScales must rebuild the list when the system changes.
        GetScaleEntry(MeasureSystem, factor, static_cast<int16_t>(index), name);
        view_.PageScale = factor;
        if (!loading_) doRedraw();
    });
    // Rows count from 0 and widths from 1: the first row is width 1.
    connect(lstDefaultLineWidth, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { view_.LineWidth = static_cast<int16_t>(index + 1); });
    connect(chkGrid, &QCheckBox::clicked, this, [this] {
        view_.GridShown = chkGrid->isChecked();
        view_.Grid = static_cast<float>(std::fabs(vb::Val(txtGrid->text().toStdString())));
        doRedraw();
    });
    connect(txtGrid, &QLineEdit::textChanged, this, [this](const QString& text) {
        const double value = std::fabs(vb::Val(text.toStdString()));
        // A spacing of 1 or less is passed over and the last one stays. Typing 12 goes through 1,
        // which is ignored, and redraws at 12.
        if (value <= 1) return;
        view_.Grid = static_cast<float>(value);
        doRedraw();
    });
    connect(chkHiddenLayers, &QCheckBox::clicked, this, [this] {
        view_.ShowHidden = chkHiddenLayers->isChecked();
        doRedraw();
    });
    connect(chkDisplayTurnedOffLayers, &QCheckBox::clicked, this, [this] {
        // Stored as -1 or 0 in CadImport rather than in view_, so the choice outlasts the window
        // and Form_Load shows it again.
        CadImport.GhostOffLayers = chkDisplayTurnedOffLayers->isChecked() ? -1 : 0;
        doRedraw();
    });
    connect(chkConvertPolylines, &QCheckBox::clicked, this,
            [this] { view_.PolylinesToLines = chkConvertPolylines->isChecked(); });
    connect(LayerSettings, &QTableWidget::cellDoubleClicked, this,
            &frmCADimport::LayerCellDoubleClicked);
    connect(LayerSettings, &QTableWidget::cellClicked, this, &frmCADimport::LayerCellClicked);
    connect(lstLayers, qOverload<int>(&QComboBox::activated), this,
            [this](int) { CommitLayerChoice(); });
    // A drag keeps the last pointer position; each move passes on only the difference from it,
    // rounded to whole steps.
    connect(picDXF, &PictureBox::mouseDown, this, [this](int, int, float x, float y) {
        dragging_ = true;
        lastX_ = x;
        lastY_ = y;
        picDXF->setCursor(Qt::SizeAllCursor);
    });
    connect(picDXF, &PictureBox::mouseMove, this, [this](int button, int, float x, float y) {
        if (!dragging_) return;
        const int dx = static_cast<int>(std::lround(x - lastX_));
        const int dy = static_cast<int>(std::lround(y - lastY_));
        lastX_ = x;
        lastY_ = y;
        // While button 2 is held, only the offsets and their label follow the pointer; the drawing
        // catches up at the redraw on release.
        DragPreview(dx, dy, button != 2);
    });
    connect(picDXF, &PictureBox::mouseUp, this, [this](int, int, float, float) {
        if (!dragging_) return;
        dragging_ = false;
        picDXF->unsetCursor();
        doRedraw();
    });

    Form_Load();
}

// Covers a window destroyed without closeEvent. Both places set the handle to 0 after closing it,
// so a file is not closed twice.
frmCADimport::~frmCADimport() {
    if (CadImport.CadHandle != 0) DXFClose(CadImport.CadHandle);
    CadImport.CadHandle = 0;
}

void frmCADimport::Form_Load() {
    // Stays set until every list and the grid are filled, so that a resize or a change of design
    // in between does not draw a half-prepared view.
    loading_ = true;
    LocalizeForm(this);
    CenterOnMainWindow(this);
    view_.Grid = 24;
    txtGrid->setText(QStringLiteral("24"));
    QPalette palette = picColor->palette();
    palette.setColor(QPalette::Window, BgrToQColor(GridColor));
    picColor->setPalette(palette);
    // Page sizes count from 0, so the list row is the page size number. An array not yet created
    // gives an empty list.
    for (int32_t i = 0; PageSizes.IsCreated() && i <= PageSizes.UBound(); ++i)
        lstPageSize->addItem(QString::fromStdString(PageSizes(i).Name));
    lstPageSize->setCurrentIndex(0);
    view_.PageSize = 0;
    FillPageScales(5);
    for (int w = 1; w <= 5; ++w) lstDefaultLineWidth->addItem(QString::number(w));
    lstDefaultLineWidth->setCurrentIndex(0);
    view_.LineWidth = 1;
    FillPlotLayers();
    chkDisplayTurnedOffLayers->setChecked(CadImport.GhostOffLayers != 0);
    chkConvertPolylines->setChecked(CadImport.ConvertPolylines != 0);
    view_.PolylinesToLines = CadImport.ConvertPolylines != 0;
    // The grid needs at least a starting list of layers before a file is open; layers already in
    // CadImport are shown as they are.
    if (CadImport.CadLayers.empty()) ResetCadLayers();
    fillDxfLayerGrid();
    loading_ = false;
}

// Rebuilds the scale list for the present measure system: entries 0 to 8 for system 2, 0 to 9
// otherwise. It remembers the system in scaleUnits_ and stores the factor of the selected entry in
// view_, since selecting the row by code does not trigger the handler that would.
void frmCADimport::FillPageScales(int select) {
    scaleUnits_ = MeasureSystem;
    lstPageScale->clear();
    const int16_t last = MeasureSystem == 2 ? 8 : 9;
    for (int16_t i = 0; i <= last; ++i) {
        float factor = 0;
        std::string name;
        GetScaleEntry(MeasureSystem, factor, i, name);
        lstPageScale->addItem(QString::fromStdString(name));
        if (i == select) view_.PageScale = factor;
    }
    lstPageScale->setCurrentIndex(select);
}

void frmCADimport::FillPlotLayers() {
    lstLayers->clear();
    for (int32_t i = 1; i <= 250 && Layers.IsCreated() && i <= Layers.UBound(); ++i)
        lstLayers->addItem(QString::fromStdString(Layers(i).Name));
    // Each row keeps its plot layer number in Qt::UserRole; writing the number back refreshes the
    // shown name after the design's layer names have changed, without losing the assignment.
    for (int row = 0; row < LayerSettings->rowCount(); ++row)
        if (const QTableWidgetItem* cell = LayerSettings->item(row, 0))
            SetRowPlotLayer(row, static_cast<int16_t>(cell->data(Qt::UserRole).toInt()));
}

void frmCADimport::ShowDesignInHand() {
    // The former value is kept and put back, so a call made while the window is already loading
    // does not end that state early.
    const bool loading = std::exchange(loading_, true);
    FillPlotLayers();
    // The scale list is rebuilt, and its selection set back to entry 5, only when the measure
    // system has changed. Otherwise the scale the user chose stays.
    if (MeasureSystem != scaleUnits_) FillPageScales(5);
    loading_ = loading;
    if (!loading_) doRedraw();
}

// The one place that keeps view_.Scale, the label and the slider in step. view_.Scale must be set
// before the slider moves, because the valueChanged handler compares against it to tell this
// change from the user's. The slider holds whole percentages from 1 to 10000.
void frmCADimport::SetScale(double percent) {
    view_.Scale = percent;
    InScaleLabel->setText(Percent(percent));
    const int value = static_cast<int>(std::clamp<long>(std::lround(percent), 1, 10000));
    if (InScaleScroll->value() != value) InScaleScroll->setValue(value);
}

// Returns whether the file opened. A failure leaves the window showing an empty state, not the
// former drawing, because that one is closed before the new file is tried.
bool frmCADimport::LoadCadFile(const std::string& path) {
    view_.OffsetX = view_.OffsetY = 0;
    // Holds back the redraws that SetScale can set off through the slider, while the handle,
    // layers and scale do not yet belong together. It must be false again before doRedraw, which
    // otherwise returns at once.
    busy_ = true;
    // The drawing open before goes, loaded or not, so nothing of it stays behind.
    if (CadImport.CadHandle != 0) DXFClose(CadImport.CadHandle);
    CadImport.CadHandle = DXFCreate(path);
    lblDwgUnits->clear();
    ResetCadLayers();
    lstLayout->clear();
    if (CadImport.CadHandle == 0) {
        busy_ = false;
        // The view starts afresh: the scale of the drawing that failed to open goes.
        unitScale_ = 100;
        // The layer grid, labels and preview are brought to the empty state before the message box
        // opens, so the window behind it no longer shows the old drawing.
        SetScale(unitScale_);
        view_.FitWidth = view_.FitHeight = 0;
        fileNameLabel->setText(QStringLiteral("File not loaded"));
        fillDxfLayerGrid();
        UpdateOffsetLabel();
        doRedraw();
        MsgBox(CadLastError(), vbOKOnly | vbExclamation, "CAD File Import");
        return false;
    }
    // Stays 0 if the units cannot be read; the units label is then left empty and the scale is the
    // one CadUnitsPercent gives for 0.
    int32_t units = 0;
    if (DXFUnits(CadImport.CadHandle, units) == 1)
        lblDwgUnits->setText(QString::fromStdString(CadUnitsName(units)));
    unitScale_ = CadUnitsPercent(units);
    // The scale goes into view_ before FitView passes view_ on; ResetView keeps the same order.
    SetScale(unitScale_);
    FitView();
    for (int32_t i = 0; i < DXFLayoutCount(CadImport.CadHandle); ++i)
        lstLayout->addItem(QString::fromStdString(DXFLayoutName(CadImport.CadHandle, i)));
    int32_t current = 0;
    // The last argument false asks for the current layout; LayoutChanged passes true to set one.
    if (DXFLayoutCurrent(CadImport.CadHandle, current, false) == 1)
        lstLayout->setCurrentIndex(current);
    busy_ = false;
    const QString name = QString::fromStdString(path);
    // Paths of up to 50 characters are shown whole. A longer one keeps its last 50 after three
    // dots, so a path of 60 loses its first 10 and the file name end stays readable.
    fileNameLabel->setText(name.size() < 51 ? name : "..." + name.right(50));
    // The layers must be collected before the grid is filled, as the grid takes its rows from
    // CadImport.CadLayers.
    CollectCadLayers();
    fillDxfLayerGrid();
    UpdateOffsetLabel();
    doRedraw();
    return true;
}

void frmCADimport::SelectCadFile() {
    FileDialogOptions options;
    options.title = "Select File";
    options.filter = "CAD Drawings (*.dxf;*.svg)|*.dxf;*.svg";
    options.filterIndex = 1;
    options.initialFolder = FileDirectory;
    options.flags = cdlOFNFileMustExist | cdlOFNPathMustExist | cdlOFNHideReadOnly;
    const std::string path = ShowOpenDialog(options);
    // An empty path ends here, and the drawing open before stays loaded.
    if (path.empty()) return;
    LoadCadFile(path);
}

void frmCADimport::LayoutChanged(int index) {
    if (busy_ || index < 0) return;
    int32_t layout = index;
    // If the layout cannot be set, the layer list and the grid stay as they are.
    if (DXFLayoutCurrent(CadImport.CadHandle, layout, true) != 1) return;
    ResetCadLayers();
    CollectCadLayers();
    // Refilling the grid gives each row its default plot layer again, so assignments made for the
    // former layout are not carried over.
    fillDxfLayerGrid();
}

// Makes one row per entry of CadImport.CadLayers, in the same order. The colour and show handlers
// use the row as index into that list, so the rows must not be sorted or moved.
void frmCADimport::fillDxfLayerGrid() {
    if (CadImport.CadLayers.empty()) ResetCadLayers();
    LayerSettings->setRowCount(static_cast<int>(CadImport.CadLayers.size()));
    for (size_t i = 0; i < CadImport.CadLayers.size(); ++i) {
        const int row = static_cast<int>(i);
        const CadLayer& layer = CadImport.CadLayers[i];
        // Rows count from 0, while DefaultPlotLayer is given numbers from 1.
        const int16_t plot = DefaultPlotLayer(row + 1);
        // Takes the edit flag off an item; the import layer's name in column 1 does not go through
        // it and stays editable.
        const auto fixed = [](QTableWidgetItem* item) {
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            return item;
        };
        // The item must be in the table before SetRowPlotLayer, which looks it up and does nothing
        // when there is none. The table owns the items and deletes those that are replaced.
        LayerSettings->setItem(row, 0, fixed(new QTableWidgetItem()));
        SetRowPlotLayer(row, plot);
        LayerSettings->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(layer.Name)));
        LayerSettings->setItem(row, 2, fixed(new QTableWidgetItem()));
        PaintColourCell(row, layer.Color);
        LayerSettings->setItem(row, 3, fixed(new QTableWidgetItem(layer.Show != 0 ? "Yes" : "No")));
    }
}

void frmCADimport::PaintColourCell(int row, uint32_t colour) {
    QTableWidgetItem* cell = LayerSettings->item(row, 2);
    if (!cell) return;
    cell->setBackground(BgrToQColor(colour));
    // White text on any colour but pure white, where it would vanish and black is used.
    cell->setForeground(colour != 0xFFFFFF ? QColor(Qt::white) : QColor(Qt::black));
}

// Stores the number in Qt::UserRole and shows the name as text. The conversion reads the number,
// so layers with equal or changed names are not mixed up. Numbers outside 1 to 250 leave the cell
// unchanged.
void frmCADimport::SetRowPlotLayer(int row, int16_t plotLayer) {
    QTableWidgetItem* cell = LayerSettings->item(row, 0);
    if (!cell || plotLayer < 1 || plotLayer > 250) return;
    cell->setData(Qt::UserRole, plotLayer);
    // A plot layer without a name is shown by its number.
    const std::string name =
        Layers.IsCreated() && plotLayer <= Layers.UBound() ? Layers(plotLayer).Name : "";
    cell->setText(name.find_first_not_of(' ') == std::string::npos ? QString::number(plotLayer)
                                                                   : QString::fromStdString(name));
}

// The rows may come in either order. Rows without a CAD layer are skipped, and the preview is
// redrawn once at the end, not for each row.
void frmCADimport::SetRowsColour(int fromRow, int toRow, uint32_t colour) {
    for (int row = std::min(fromRow, toRow); row <= std::max(fromRow, toRow); ++row) {
        if (row < 0 || row >= static_cast<int>(CadImport.CadLayers.size())) continue;
        CadImport.CadLayers[static_cast<size_t>(row)].Color = colour;
        PaintColourCell(row, colour);
    }
    doRedraw();
}

void frmCADimport::ToggleRowsShow(int fromRow, int toRow) {
    QTableWidgetItem* end = LayerSettings->item(toRow, 3);
    if (!end) return;
    // The state of the last row decides for the whole block instead of each row flipping alone. If
    // the rows show Yes, Yes, No, the last one turns to Yes and all three become Yes.
    const bool show = end->text() != QStringLiteral("Yes");
    for (int row = std::min(fromRow, toRow); row <= std::max(fromRow, toRow); ++row) {
        if (row < 0 || row >= static_cast<int>(CadImport.CadLayers.size())) continue;
        CadImport.CadLayers[static_cast<size_t>(row)].Show = show ? -1 : 0;
        LayerSettings->item(row, 3)->setText(show ? "Yes" : "No");
    }
    doRedraw();
}

// Opens the list of plot layers over the cell in column 0. editRow_ remembers the row until
// CommitLayerChoice applies the choice to it.
void frmCADimport::LayerCellDoubleClicked(int row, int column) {
    if (column != 0) return;
    const QRect cell = LayerSettings->visualItemRect(LayerSettings->item(row, 0));
    lstLayers->setGeometry(cell.left(), cell.top(), cell.width() + 60, cell.height() + 4);
    const int16_t plot =
        static_cast<int16_t>(LayerSettings->item(row, 0)->data(Qt::UserRole).toInt());
    // Plot layer 5 is list row 4; a stored 0 falls back to the first row.
    lstLayers->setCurrentIndex(std::max(0, plot - 1));
    editRow_ = row;
    // CommitLayerChoice disables the list when it hides it, so it is enabled again before it can
    // take the focus.
    lstLayers->setEnabled(true);
    lstLayers->show();
    lstLayers->setFocus();
    lstLayers->showPopup();
}

// Ends the choice for user selection, Enter and loss of focus alike. An empty list has current
// index -1, which gives layer 0, and SetRowPlotLayer ignores that.
void frmCADimport::CommitLayerChoice() {
    if (editRow_ >= 0)
        SetRowPlotLayer(editRow_, static_cast<int16_t>(lstLayers->currentIndex() + 1));
    // Cleared before hide, so that a focus event set off by hiding the list finds no row to change
    // again.
    editRow_ = -1;
    lstLayers->hide();
    lstLayers->installEventFilter(this);
    lstLayers->setEnabled(false);
    LayerSettings->setFocus();
}

void frmCADimport::LayerCellClicked(int row, int column) {
    // From the clicked row to the end of the selection it lies in.
    int endRow = row;
    // With rows 3 to 6 selected, a click on 5 acts on 5 and 6, one on 3 on the whole block.
    // Outside a selection only the clicked row changes.
    for (const QTableWidgetSelectionRange& range : LayerSettings->selectedRanges())
        if (range.topRow() <= row && row <= range.bottomRow()) endRow = range.bottomRow();
    if (column == 2) {
        uint32_t colour = CadImport.CadLayers[static_cast<size_t>(row)].Color;
        // The chooser starts on the clicked row's colour; a cancelled choice leaves all rows
        // unchanged.
        if (!ChooseColor(colour, QStringLiteral("Select Color"), this)) return;
        SetRowsColour(row, endRow, colour);
    } else if (column == 3) {
        ToggleRowsShow(row, endRow);
    }
}

void frmCADimport::FitView() {
    const Surface& picture = picDXF->surface();
    // The picture's present pixel size is used, so a fit made before a resize does not follow the
    // new size until Reset View is pressed.
    FitCadDrawingInPreview(view_, picture.ClientWidthPixels(), picture.ClientHeightPixels());
}

void frmCADimport::ResetView() {
    // unitScale_ is the percentage LoadCadFile worked out from the file's units, so this also
    // undoes a scale set by the slider.
    SetScale(unitScale_);
    FitView();
    UpdateOffsetLabel();
    doRedraw();
}

// Adds one step of a drag to the offsets. Without redraw, only the label shows the change.
void frmCADimport::DragPreview(int dx, int dy, bool redraw) {
    view_.OffsetX += dx;
    view_.OffsetY += dy;
    UpdateOffsetLabel();
    if (redraw) doRedraw();
}

void frmCADimport::UpdateOffsetLabel() {
    lblOffset->setText(QString::fromStdString(CadOffsetLabel(view_)));
}

void frmCADimport::doRedraw() {
    // A request made while busy is dropped, not queued, so the code that held busy_ must ask for
    // its own redraw afterwards.
    if (busy_) return;
    busy_ = true;
    {
        // Lives in the inner block, so the busy pointer ends as soon as the drawing is done,
        // before the widget is updated.
        BusyPointer pointer;
        DrawCadPreview(picDXF->surface(), view_);
    }
    picDXF->update();
    busy_ = false;
}

void frmCADimport::ConvertToDarvello() {
    view_.PolylinesToLines = chkConvertPolylines->isChecked();
    std::vector<int16_t> plotLayers;
    // The numbers are collected in row order, which is also the order of CadImport.CadLayers.
    for (int row = 0; row < LayerSettings->rowCount(); ++row)
        plotLayers.push_back(
            static_cast<int16_t>(LayerSettings->item(row, 0)->data(Qt::UserRole).toInt()));
    // A reproduction scale the user typed is printed in the title block in place of the real
    // scale: when the import changes the scale, the user says whether it still holds.
    bool clearReproduction = false;
    // InRange is tested before the sheet is touched. The question is asked ahead of the
    // conversion, while the sheet still has its old scale to compare with.
    if (CadImport.CadHandle != 0 && DrawingSheets.InRange(CurrentDrawing)) {
        const DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
        const std::string typed = vb::Trim(sheet.ReproductionScale);
        // Nothing is asked if no reproduction scale was typed, blanks not counted, or if the page
        // scale stays the same.
        if (!typed.empty() && sheet.PageScale != view_.PageScale) {
            clearReproduction =
                MsgBox("The title block of this drawing prints the reproduction scale \"" + typed +
                           "\" in place of its scale, and the import sets the drawing's scale "
                           "to " +
                           lstPageScale->currentText().toStdString() +
                           ". Clear the reproduction scale, so that the title block shows the "
                           "new scale?",
                       vbYesNo | vbQuestion, "CAD File Import") == vbYes;
        }
    }
    // A negative result ends the handler with the reproduction scale untouched and no message of
    // completion. That is why the text is cleared only on the next line, even after a Yes.
    if (ConvertCadDrawing(view_, plotLayers) < 0) return;
    if (clearReproduction) DrawingSheets(CurrentDrawing).ReproductionScale.clear();
    if (RedrawDrawingWindow) RedrawDrawingWindow();
    // What decoding the drawing's texts noted (a code page the program cannot read, bytes that
    // are no character of it) is said with the outcome, as it concerns the texts just imported.
    const CadDrawingData* drawing = CadDrawingOf(CadImport.CadHandle);
    // Without drawing data the notes stay empty and the message is put together without them.
    const std::string notes = drawing != nullptr ? drawing->TextNotes : std::string();
    MsgBox("Import to Darvello Drawing has completed." + (notes.empty() ? "" : " " + notes) +
               " Close the CAD File Import window to see the resulting drawing.",
           vbOKOnly);
}

// The file is released as soon as the window closes, even if the window object lives on; the
// destructor then finds 0.
void frmCADimport::closeEvent(QCloseEvent* event) {
    if (CadImport.CadHandle != 0) DXFClose(CadImport.CadHandle);
    CadImport.CadHandle = 0;
    event->accept();
}

void frmCADimport::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The pointers are tested because a resize can arrive before the constructor has made the
    // controls. picDXF is created after the frames and the layer grid, so the test on it covers
    // those as well.
    if (menuBar) menuBar->setGeometry(0, 0, width(), kMenuHeight);
    if (!picDXF) return;
    const int w = std::max(200, width() - picDXF->x() - 20);
    const int h = std::max(200, height() - picDXF->y() - 20);
    picDXF->resize(w, h);
    const int frameHeight = height() - settingsFrame[2]->y() - 10;
    // When 60 pixels or less would be left for the view frame, it keeps its former height; the
    // grid inside it never gets lower than 40.
    if (frameHeight > 60) {
        settingsFrame[2]->resize(settingsFrame[2]->width(), frameHeight);
        LayerSettings->resize(LayerSettings->width(),
                              std::max(40, frameHeight - LayerSettings->y() - 8));
    }
    if (!loading_) doRedraw();
}

// Serves two controls: the plot layer list, for help, Enter and loss of focus, and the colour box,
// a QLabel with no click signal of its own.
bool frmCADimport::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstLayers && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_F1) {
            MsgBox("Select the Darvello Layer to place this drawing Layer.", vbOKOnly);
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            CommitLayerChoice();
            return true;
        }
    }
    // Opening the popup also takes the focus from the list. The test on its view keeps that from
    // being taken for leaving the list, which would end the choice before it was made.
    if (watched == lstLayers && event->type() == QEvent::FocusOut && lstLayers->isVisible() &&
        !lstLayers->view()->isVisible()) {
        CommitLayerChoice();
    }
    if (watched == picColor && event->type() == QEvent::MouseButtonRelease) {
        RunEventHandler([this] {
            uint32_t colour = GridColor;
            if (!ChooseColor(colour, QStringLiteral("Color Selection"), this)) return;
            // GridColor lies outside the window, so the new colour lasts after closing; a
            // cancelled choice returns before this and changes nothing.
            GridColor = colour;
            QPalette palette = picColor->palette();
            palette.setColor(QPalette::Window, BgrToQColor(colour));
            picColor->setPalette(palette);
            doRedraw();
        });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
