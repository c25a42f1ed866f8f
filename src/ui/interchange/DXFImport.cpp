/*
 * Scans a DXF file when the window is built, lets the user set units, shift, layers and target,
 * and passes the lot to ImportDxfEntities as one request. The scan result in scan_ and the factor
 * in scale_ are the shared state: the unit options and the scale box write scale_, while the
 * extents preview and the import read it. Both read the shifts from their boxes at the moment of
 * the click. Progress lines from the scan, the preview and the import all go through Note into the
 * status list. Autosave is stopped while the form loads and during an import, and is set back from
 * the AutoSave preference after an import and on closing.
 */
#include "ui/interchange/DXFImport.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <cmath>

#include "base/resumenext.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "model/currentstate.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "platform/surface/surface.h"
#include "platform/ui/userinterface.h"
#include "render/redrawhooks.h"
#include "shell/helptopics.h"
#include "ui/common/formhelpers.h"
#include "ui/interchange/placedcontrol.h"
#include "ui/shell/localizeform.h"

namespace {

// The value is narrowed to float before formatting, the precision in which scale_ and the
// displayed extents are held.
std::string General(double value) {
    return vb::Format(static_cast<float>(value));
}

}  // namespace

// A box losing the focus as the window goes ends its edit: its handler is let go first.
DXFImport::~DXFImport() {
    LetHandlersGo(this);
}

// Qt::Window makes this a window of its own although it has a parent. Form_Load comes last because
// it fills the controls and scans the file, whose messages need StatusNotes to exist.
DXFImport::DXFImport(const std::string& path, QWidget* parent)
    : QWidget(parent, Qt::Window), path_(path) {
    setObjectName(QStringLiteral("DXFImport"));
    setProperty("tag", 2400);
    setWindowTitle(QStringLiteral("Import Drawing Settings"));
    if (parent) setWindowIcon(parent->windowIcon());
    setFixedSize(Twips(0, 0, 9120, 6420).size());

    FileLabel = PlacedControl(new QLabel(QStringLiteral("File Name:"), this), "FileLabel", 2405,
                              Twips(120, 120, 1200, 255));
    FileNameLabel =
        PlacedControl(new QLabel(this), "FileNameLabel", 0, Twips(1320, 120, 7680, 255));
    // The frames are sized first because they are created out of index order: 0, 2, 3, then 1.
    Frame1.resize(4);
    Frame1[0] = PlacedControl(new QGroupBox(QStringLiteral("Drawing Units"), this), "Frame1", 2415,
                              Twips(120, 480, 4335, 2535));
    const char* units[] = {"Inches", "Feet", "Millimeters", "Decimeters", "Meters", "Other"};
    for (int i = 0; i < 6; ++i) {
        // Three options to a column: i / 3 picks the column and i % 3 the row. Meters, i = 4,
        // lands in column 1, row 1, at 2160, 600.
        auto* option = PlacedControl(new QRadioButton(QString::fromLatin1(units[i]), Frame1[0]),
                                     "DrawingUnits", 0,
                                     Twips(120 + (i / 3) * 2040, 300 + (i % 3) * 300, 1900, 255));
        option->setProperty("index", i);
        // The tags run on without a gap around Decimeters: 2416 to 2418 for the first three, then
        // 2419 for Meters and 2420 for Other.
        if (i != 3) option->setProperty("tag", i < 3 ? 2416 + i : 2415 + i);  // Decimeters: none
        connect(option, &QRadioButton::clicked, this,
                [this, i] { RunEventHandler([this, i] { DrawingUnits_Click(i); }); });
        DrawingUnits.push_back(option);
    }
    Label1 = PlacedControl(new QLabel(QStringLiteral("Scale:"), Frame1[0]), "Label1", 2422,
                           Twips(120, 1260, 900, 255));
    ScaleText = PlacedControl(new QLineEdit(QStringLiteral("1"), Frame1[0]), "ScaleText", 0,
                              Twips(1080, 1230, 1200, 315));
    ScaleText->setToolTip(QStringLiteral("Scale:"));
    ScaleText->setProperty("toolTipId", 2422);
    // The pattern limits the characters, not the form: an empty box or several points still pass,
    // so readers of the text cannot count on a well-formed number.
    ScaleText->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), ScaleText));
    LineLabel.resize(5);
    // Only elements 1 and 2 are filled; element 0 stays null and must not be used.
    TenLabel.resize(3);
    LineLabel[3] = PlacedControl(new QLabel(QStringLiteral("Shift X:"), Frame1[0]), "LineLabel",
                                 2423, Twips(120, 1740, 900, 255));
    ShiftXText = PlacedControl(new QLineEdit(QStringLiteral("0"), Frame1[0]), "ShiftXText", 0,
                               Twips(1080, 1710, 1200, 315));
    ShiftXText->setToolTip(
        QStringLiteral("Enter a dimension to shift the import in the X (horizontal) direction"));
    ShiftXText->setProperty("toolTipId", 2424);
    TenLabel[1] = PlacedControl(new QLabel(QStringLiteral("in."), Frame1[0]), "TenLabel", 2427,
                                Twips(2340, 1740, 600, 255));
    LineLabel[4] = PlacedControl(new QLabel(QStringLiteral("Shift Y:"), Frame1[0]), "LineLabel",
                                 2425, Twips(120, 2130, 900, 255));
    ShiftYText = PlacedControl(new QLineEdit(QStringLiteral("0"), Frame1[0]), "ShiftYText", 0,
                               Twips(1080, 2100, 1200, 315));
    ShiftYText->setToolTip(
        QStringLiteral("Enter a dimension to shift the import in the Y (vertical) direction"));
    ShiftYText->setProperty("toolTipId", 2426);
    TenLabel[2] = PlacedControl(new QLabel(QStringLiteral("in."), Frame1[0]), "TenLabel", 2427,
                                Twips(2340, 2130, 600, 255));
    for (QLineEdit* shift : {ShiftXText, ShiftYText}) {
        // The minus sign is allowed here, unlike in the scale box, because a shift can go either
        // way.
        shift->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9.\\-]*")), shift));
        shift->installEventFilter(this);
    }

    Frame1[2] = PlacedControl(new QGroupBox(QStringLiteral("Layer Import Selection"), this),
                              "Frame1", 2406, Twips(4560, 480, 4440, 2535));
    LayerList =
        PlacedControl(new QListWidget(Frame1[2]), "LayerList", 0, Twips(120, 300, 4200, 2100));
    // In this mode each click turns one layer on or off and leaves the other choices alone.
    LayerList->setSelectionMode(QAbstractItemView::MultiSelection);

    Frame1[3] = PlacedControl(new QGroupBox(QStringLiteral("Layer Assignment"), this), "Frame1",
                              2407, Twips(120, 3120, 4335, 1575));
    LineLabel[2] = PlacedControl(new QLabel(QStringLiteral("Drawing:"), Frame1[3]), "LineLabel",
                                 2408, Twips(120, 300, 1000, 255));
    LinePage = PlacedControl(new QComboBox(Frame1[3]), "LinePage", 0, Twips(1200, 270, 3000, 315));
    LinePage->setToolTip(
        QStringLiteral("Select the Drawing onto which the imported items will be placed"));
    LinePage->setProperty("toolTipId", 2409);
    LineLabel[0] = PlacedControl(new QLabel(QStringLiteral("Layer"), Frame1[3]), "LineLabel", 2410,
                                 Twips(120, 720, 1000, 255));
    LineLayer =
        PlacedControl(new QComboBox(Frame1[3]), "LineLayer", 0, Twips(1200, 690, 3000, 315));
    LineLayer->setToolTip(
        QStringLiteral("Select the Layer onto which the imported items will be placed"));
    LineLayer->setProperty("toolTipId", 2411);
    LineLabel[1] = PlacedControl(new QLabel(QStringLiteral("Purpose"), Frame1[3]), "LineLabel",
                                 2412, Twips(120, 1140, 1000, 255));
    LineAttr = PlacedControl(new QComboBox(Frame1[3]), "LineAttr", 0, Twips(1200, 1110, 3000, 315));
    LineAttr->setToolTip(
        QStringLiteral("Select the Line Attribute to assign to the imported line items"));
    LineAttr->setProperty("toolTipId", 2413);

    Frame1[1] = PlacedControl(new QGroupBox(QStringLiteral("Import Status"), this), "Frame1", 2414,
                              Twips(4560, 3120, 4440, 2535));
    StatusNotes =
        PlacedControl(new QListWidget(Frame1[1]), "StatusNotes", 0, Twips(120, 300, 4200, 2100));

    ViewExtents = PlacedControl(new QPushButton(QStringLiteral("&View Extents"), this),
                                "ViewExtents", 2401, Twips(120, 5880, 1500, 375));
    DXFImportHelp = PlacedControl(new QPushButton(QStringLiteral("&Help"), this), "DXFImportHelp",
                                  2404, Twips(1740, 5880, 1500, 375));
    OKDXFImport = PlacedControl(new QPushButton(QStringLiteral("&Import DXF"), this), "OKDXFImport",
                                2402, Twips(5880, 5880, 1500, 375));
    CancelDXFImport = PlacedControl(new QPushButton(QStringLiteral("&Close"), this),
                                    "CancelDXFImport", 2403, Twips(7500, 5880, 1500, 375));
    // A plain QWidget does not close on Escape as a QDialog does, so the button carries the key.
    CancelDXFImport->setShortcut(QKeySequence(Qt::Key_Escape));

    OnEditLeft(ScaleText, this, [this] { RunEventHandler([this] { ScaleText_LostFocus(); }); });
    connect(ViewExtents, &QPushButton::clicked, this,
            [this] { RunEventHandler([this] { ViewExtents_Click(); }); });
    connect(OKDXFImport, &QPushButton::clicked, this,
            [this] { RunEventHandler([this] { OKDXFImport_Click(); }); });
    connect(DXFImportHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(10); });
    // Leaving through close() runs closeEvent, which sets autosave back.
    connect(CancelDXFImport, &QPushButton::clicked, this, &QWidget::close);

    Form_Load();
}

// Brings the window to its start state: scan, layer list, unit option, purposes, then the targets
// of the design. The scan must come before the layer list and the unit option, which are taken
// from its result.
void DXFImport::Form_Load() {
    LocalizeForm(this);
    CenterOnMainWindow(this);
    SetAutoSaveRunning(false);
    FileNameLabel->setText(FileNameLabel->fontMetrics().elidedText(
        QString::fromStdString(path_), Qt::ElideMiddle, FileNameLabel->width()));
    FileNameLabel->setToolTip(QString::fromStdString(path_));
    ScanDxfFile(path_, scan_, [this](const std::string& line) { Note(line); });
    for (const std::string& layer : scan_.Layers) LayerList->addItem(QString::fromStdString(layer));
    // A scan that found no layer still offers "0", the layer DXF files have by default.
    if (LayerList->count() == 0) LayerList->addItem(QStringLiteral("0"));
    // The file's own units choose the option it starts on.
    const int16_t option = LegacyDxfUnitOption(scan_.Units);
    // Other has no fixed factor, and DrawingUnits_Click leaves scale_ alone for it, so both the
    // factor and the text are set here.
    if (option == 5) {
        scale_ = 2.54f;  // centimetres
        ScaleText->setText(QStringLiteral("2.54"));
    }
    DrawingUnits[static_cast<size_t>(option)]->setChecked(true);
    // setChecked does not emit clicked, so the handler is called directly to set the scale, the
    // unit labels and the state of the scale box.
    DrawingUnits_Click(option);
    for (const char* purpose : {"None", "Area", "Prop/Set", "Wall"})
        LineAttr->addItem(QString::fromLatin1(purpose));
    LineAttr->setCurrentIndex(0);
    ShowDesignInHand();
}

// Fills both target lists afresh and selects the current drawing and layer, so a different choice
// made earlier in the window is dropped. List rows count from 0 and the design from 1: drawing 3
// is row 2, and OKDXFImport_Click adds the 1 back.
void DXFImport::ShowDesignInHand() {
    LinePage->clear();
    for (int16_t d = 1; d <= 20 && d <= DrawingSheets.UBound(); ++d)
        LinePage->addItem(QString::fromStdString(DrawingSheets(d).Name));
    LinePage->setCurrentIndex(std::max(0, CurrentDrawing - 1));
    LineLayer->clear();
    // IsCreated is tested before UBound, so a design without a layer array gives an empty list. At
    // most 250 layers are offered.
    for (int32_t i = 1; i <= 250 && Layers.IsCreated() && i <= Layers.UBound(); ++i) {
        const std::string& name = Layers(i).Name;  // a layer without a name by its number
        LineLayer->addItem(name.find_first_not_of(' ') == std::string::npos
                               ? QString::number(i)
                               : QString::fromStdString(name));
    }
    LineLayer->setCurrentIndex(std::max(0, CurrentLayer - 1));
}

void DXFImport::Note(const std::string& line) {
    StatusNotes->addItem(QString::fromStdString(line));
    // From the seventh line on, the newest one is made current, which scrolls it into view.
    if (StatusNotes->count() > 6) StatusNotes->setCurrentRow(StatusNotes->count() - 1);
}

// Options 0 to 4 take their factor from LegacyDxfUnitScale and lock the box. Option 5 unlocks it
// and keeps the present factor until the user leaves the box.
void DXFImport::DrawingUnits_Click(int index) {
    const bool other = index == 5;
    ScaleText->setEnabled(other);
    const QString label = QString::fromStdString(LegacyDxfUnitLabel(static_cast<int16_t>(index)));
    TenLabel[1]->setText(label);
    TenLabel[2]->setText(label);
    if (other) {
        ScaleText->setFocus();
        return;
    }
    scale_ = LegacyDxfUnitScale(static_cast<int16_t>(index));
    ScaleText->setText(QString::fromStdString(General(scale_)));
}

// Takes the typed text over into scale_ and writes the number back, so the box shows the factor
// that will be used.
void DXFImport::ScaleText_LostFocus() {
    scale_ = static_cast<float>(vb::Val(ScaleText->text().toStdString()));
    ScaleText->setText(QString::fromStdString(General(scale_)));
}

void DXFImport::ViewExtents_Click() {
    BusyPointer busy;
    // The plan is redrawn first so that the outline of an earlier click does not remain beside the
    // new one. The callback is optional and is tested before the call.
    if (RedrawPlan) RedrawPlan();
    const double sx = vb::Val(ShiftXText->text().toStdString());
    const double sy = vb::Val(ShiftYText->text().toStdString());
    // scale_ is a divisor below, so zero is turned away before anything is worked out.
    if (scale_ == 0) {
        Note("Error! Extents too large for display");
        return;
    }
    const DxfPlacement p = LegacyDxfPlacement(scale_, scan_.ExtMinX, scan_.ExtMinY, sx, sy);
    // A file coordinate becomes a plan position by adding the offset and dividing by the scale.
    // With an offset of 10 and a scale of 2, extents from 20 to 120 land at 15 to 65.
    const float minX = static_cast<float>((p.OffsetX + scan_.ExtMinX) / scale_);
    const float minY = static_cast<float>((p.OffsetY + scan_.ExtMinY) / scale_);
    const float maxX = static_cast<float>((p.OffsetX + scan_.ExtMaxX) / scale_);
    const float maxY = static_cast<float>((p.OffsetY + scan_.ExtMaxY) / scale_);
    // Infinite or not-a-number results stop here, before they reach the status list or the drawing
    // call.
    if (!std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX) ||
        !std::isfinite(maxY)) {
        Note("Error! Extents too large for display");
        return;
    }
    Note("Min X Drawing extent: " + General(minX));
    Note("Max X Drawing extent: " + General(maxX));
    Note("Min Y Drawing extent: " + General(minY));
    Note("Max Y Drawing extent: " + General(maxY));
    if (Surface* plan = PlanPicture()) {
        // A failure while drawing is caught by ResumeNextStep and told in the status list through
        // the false result, instead of ending the handler.
        const bool drawn = ResumeNextStep([&] {
            plan->SetForeColor(LineColor);
            plan->SetFillColor(LineColor);
            plan->SetDrawMode(Surface::vbCopyPen);
            plan->SetDrawStyle(Surface::vbSolid);
            plan->SetFillStyle(5);
            plan->Line(minX, minY, maxX, maxY, {}, LineBox::B);
            plan->SetFillStyle(1);
        });
        if (!drawn) {
            Note("Error! Extents too large for display");
            return;
        }
    }
    if (RepaintPlan) RepaintPlan();
    Note("Drawing extents displayed");
}

void DXFImport::OKDXFImport_Click() {
    // The request carries the same scale, extents and shifts that ViewExtents_Click gives to
    // LegacyDxfPlacement. Edits made after a preview therefore count for the import even if the
    // preview was not repeated.
    DxfImportRequest request;
    request.Path = path_;
    request.Scale = scale_;
    request.ExtMinX = scan_.ExtMinX;
    request.ExtMinY = scan_.ExtMinY;
    request.ShiftX = vb::Val(ShiftXText->text().toStdString());
    request.ShiftY = vb::Val(ShiftYText->text().toStdString());
    for (int i = 0; i < LayerList->count(); ++i)
        if (LayerList->item(i)->isSelected())
            request.SelectedLayers.push_back(LayerList->item(i)->text().toStdString());
    // Page and layer numbers count from 1, so the row gets 1 added. Purpose is passed as the row
    // itself, with 0 for None.
    request.Page = static_cast<int16_t>(LinePage->currentIndex() + 1);
    request.Purpose = static_cast<int16_t>(LineAttr->currentIndex());
    request.Layer = static_cast<int16_t>(LineLayer->currentIndex() + 1);
    // Form_Load's stop does not cover a second import, since the first one has set autosave back
    // from the preference by then.
    SetAutoSaveRunning(false);
    ImportDxfEntities(request, [this](const std::string& line) { Note(line); });
    SetAutoSaveRunning(AutoSave != 0);
    if (RepaintPlan) RepaintPlan();
}

void DXFImport::closeEvent(QCloseEvent* event) {
    // Follows the preference rather than switching autosave on: with AutoSave at 0 it stays off.
    SetAutoSaveRunning(AutoSave != 0);
    event->accept();
}

// Watches the two shift boxes. F1 shows their help and is consumed; a focus change is only acted
// on and then passes to the base class.
bool DXFImport::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        if (watched == ShiftXText) {
            MsgBox(
                "Enter the distance to shift the Imported drawing in the X or horizontal "
                "direction.",
                vbOKOnly);
            return true;
        }
        if (watched == ShiftYText) {
            MsgBox(
                "Enter the distance to shift the Imported drawing in the Y or vertical "
                "direction.",
                vbOKOnly);
            return true;
        }
    }
    // The selection is queued because a mouse click goes on to place the cursor after the box gets
    // the focus, which would drop a selection made at once.
    if (event->type() == QEvent::FocusIn && (watched == ShiftXText || watched == ShiftYText))
        QMetaObject::invokeMethod(static_cast<QLineEdit*>(watched), "selectAll",
                                  Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}
