/*
 * Runs the modal window that edits one lighting position. LoadPosition turns the record into a
 * HolderAttrForm, arranges the rows for the position's type and fills the controls, then reads the
 * controls back into shown_ as the baseline. Edits go through ChangeHolderPreview, which gathers
 * the controls with CurrentForm, updates working_ and redraws the picture from it. OK hands shown_
 * and the current form to ApplyPipeAttributeForm, while Cancel only closes. filling_ silences the
 * change handlers during a load, and the tag on PipeAngle records whether the angle was touched
 * since then.
 */
#include "ui/attributes/frmHolderAttr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "attributes/rigformtexts.h"
#include "base/vbnumbers.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/sheets_layers.h"
#include "platform/surface/surface.h"
#include "render/positions.h"
#include "shell/helptopics.h"
#include "ui/attributes/rigcolourdialog.h"
#include "ui/attributes/rigwindowkit.h"
#include "ui/common/formhelpers.h"
#include "ui/qt/colours.h"
#include "ui/qt/picturebox.h"
#include "ui/shell/localizeform.h"

namespace {

// Integer division gives 166. The value serves as both width and height, and previewItem relies on
// that square shape because it spans the same distance in both directions.
constexpr int kHolderPreviewPixels = 2500 / 15;

QString HolderQ(const std::string& text) {
    return QString::fromStdString(text);
}

// Applies one layout row to its caption, box and unit. Hidden removes them, On shows them enabled,
// and any other state leaves them visible but greyed. The unit also needs row.unitShown, so a
// visible row can lack one. Null widgets are skipped, which rows without a unit label depend on.
void SetRow(QLabel* label, QWidget* box, QLabel* unit, const HolderRow& row) {
    const bool hidden = row.state == HolderRowState::Hidden;
    const bool on = row.state == HolderRowState::On;
    // The cast gives both list entries the one type QWidget*, without which the braced list has no
    // common element type.
    for (QWidget* w : {static_cast<QWidget*>(label), box}) {
        if (w == nullptr) continue;
        w->setVisible(!hidden);
        w->setEnabled(on);
    }
    if (label != nullptr) label->setText(HolderQ(row.caption));
    if (unit != nullptr) {
        unit->setText(HolderQ(row.unit));
        unit->setVisible(!hidden && row.unitShown);
        unit->setEnabled(on);
    }
}

}  // namespace

// Builds the whole window before any record is known. The frames and keys_ must exist before
// BuildSettings and BuildSize, which lay out into the frames and register their key rules with
// keys_.
frmHolderAttr::frmHolderAttr(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmHolderAttr"));
    setWindowTitle(QStringLiteral("Lighting Position Attributes"));
    setModal(true);
    keys_ = new FieldKeyRules(this);

    auto* outer = new QVBoxLayout(this);
    PipeAttTab = new QTabWidget(this);
    PipeAttTab->setObjectName(QStringLiteral("PipeAttTab"));
    outer->addWidget(PipeAttTab);
    // Created without a parent because addTab hands the page to the tab widget, which then owns it
    // and everything on it.
    auto* page = new QWidget;
    PipeAttTab->addTab(page, QStringLiteral("Attributes"));
    auto* row = new QHBoxLayout(page);
    SettingsFrame = new QGroupBox(QStringLiteral("Settings"), page);
    SettingsFrame->setObjectName(QStringLiteral("SettingsFrame"));
    SizeFrame = new QGroupBox(QStringLiteral("Size"), page);
    SizeFrame->setObjectName(QStringLiteral("SizeFrame"));
    row->addWidget(SettingsFrame);
    row->addWidget(SizeFrame);
    auto* column = new QVBoxLayout;
    row->addLayout(column);
    gphDisplay = new PictureBox(page);
    gphDisplay->setObjectName(QStringLiteral("gphDisplay"));
    gphDisplay->setFixedSize(kHolderPreviewPixels, kHolderPreviewPixels);
    gphDisplay->surface().SetBackColor(0xFFFFFF);
    column->addWidget(gphDisplay);
    OKHolderAttr = new QPushButton(QStringLiteral("&OK"), page);
    OKHolderAttr->setObjectName(QStringLiteral("OKHolderAttr"));
    OKHolderAttr->setDefault(true);
    CancelHolderAttr = new QPushButton(QStringLiteral("&Cancel"), page);
    CancelHolderAttr->setObjectName(QStringLiteral("CancelHolderAttr"));
    PipeAttrHelp = new QPushButton(QStringLiteral("&Help"), page);
    PipeAttrHelp->setObjectName(QStringLiteral("PipeAttrHelp"));
    for (QPushButton* b : {OKHolderAttr, CancelHolderAttr, PipeAttrHelp}) column->addWidget(b);
    column->addStretch();

    // This order matters: BuildSettings creates all four NameDisplay boxes, and BuildSize places
    // the fourth one in its own grid.
    BuildSettings();
    BuildSize();

    connect(OKHolderAttr, &QPushButton::clicked, this, &frmHolderAttr::OKHolderAttr_Click);
    connect(CancelHolderAttr, &QPushButton::clicked, this, &frmHolderAttr::CancelHolderAttr_Click);
    connect(PipeAttrHelp, &QPushButton::clicked, this, &frmHolderAttr::PipeAttrHelp_Click);

    // Runs once every caption exists. The unit labels are still empty here and get their text just
    // below.
    LocalizeForm(this);
    // Units of the measuring system.
    const bool metric = MeasureSystem == 2;
    // ApplyLayout later rewrites units 1, 2 and 3 of TenLabel and both of OneLabel from the
    // layout. The trim and location units and the weight unit keep what is set here.
    for (auto& [i, label] : TenLabel) label->setText(metric ? "m." : "ft.");
    for (auto& [i, label] : OneLabel) label->setText(metric ? "m." : "in.");
    WeightLabel->setText(metric ? "kg." : "lb.");
    CenterOnMainWindow(this);
}

// Adds a caption, box and unit in columns 0, 1 and 2, then moves the caller's row counter on.
// labelIndex is the key in PipeLabel, not the grid row: "Connector End:" has index 15 but sits in
// row 5. An index used twice would replace the earlier label in PipeLabel. The grid must already
// belong to a widget, since the label takes its parent from there.
void frmHolderAttr::AddCaptionedRow(QGridLayout* grid, int& row, int labelIndex,
                                    const char* caption, QWidget* box, QLabel* unit) {
    QLabel* label =
        MakeNamedLabel(grid->parentWidget(), "PipeLabel", labelIndex, QString::fromLatin1(caption));
    PipeLabel[labelIndex] = label;
    // A QLabel has no clicked signal, so eventFilter watches the captions for mouse releases.
    label->installEventFilter(this);
    grid->addWidget(label, row, 0);
    if (box != nullptr) grid->addWidget(box, row, 1);
    if (unit != nullptr) grid->addWidget(unit, row, 2);
    ++row;
}

// Fills the left frame in three stages: controls, then list rows and key rules, then signal
// connections. Connecting last keeps the filling of the lists from reaching the handlers.
void frmHolderAttr::BuildSettings() {
    auto* grid = new QGridLayout(SettingsFrame);
    int r = 0;
    auto add = [&](int labelIndex, const char* caption, QWidget* box, QLabel* unit = nullptr) {
        AddCaptionedRow(grid, r, labelIndex, caption, box, unit);
    };
    PipeType = MakeNamedLabel(SettingsFrame, "PipeType", -1, QString());
    add(0, "Style:", PipeType);
    PipeName = MakeNamedBox(SettingsFrame, "PipeName");
    add(1, "Name:", PipeName);
    const char* flags[] = {"Suppress Name Display:", "Append trim height to name label:",
                           "Append weight to name label:", "Apply Angle to Name label:"};
    // The boxes start without a parent and receive one when a grid takes them. Only the first
    // three go into this grid.
    for (int k = 0; k < 4; ++k)
        NameDisplay[static_cast<size_t>(k)] =
            MakeNamedCheck(nullptr, "NameDisplay", k, QString::fromLatin1(flags[k]));
    for (int k = 0; k < 3; ++k) {
        grid->addWidget(NameDisplay[static_cast<size_t>(k)], r++, 0, 1, 3);
    }
    // Both buttons share one object name, and the index property tells them apart.
    ConnEnd[0] = new QRadioButton(QStringLiteral("1st"));
    ConnEnd[0]->setObjectName(QStringLiteral("ConnEnd"));
    ConnEnd[0]->setProperty("index", 0);
    ConnEnd[1] = new QRadioButton(QStringLiteral("Last"));
    ConnEnd[1]->setObjectName(QStringLiteral("ConnEnd"));
    ConnEnd[1]->setProperty("index", 1);
    ConnEnd[0]->setChecked(true);
    // The shared parent widget makes the two radio buttons exclude each other, and it lets the
    // pair occupy a single grid cell.
    auto* ends = new QWidget;
    auto* endsRow = new QHBoxLayout(ends);
    endsRow->setContentsMargins(0, 0, 0, 0);
    endsRow->addWidget(ConnEnd[0]);
    endsRow->addWidget(ConnEnd[1]);
    add(15, "Connector End:", ends);
    PipePage = MakeNamedList(SettingsFrame, "PipePage", false);
    add(2, "Drawing:", PipePage);
    PipeLayer = MakeNamedList(SettingsFrame, "PipeLayer", false);
    add(4, "Layer:", PipeLayer);
    ColorBox = MakeNamedLabel(SettingsFrame, "ColorBox", -1, QString());
    ColorBox->setFixedHeight(20);
    ColorBox->setToolTip(QStringLiteral("Click to change color."));
    ColorBox->installEventFilter(this);
    add(9, "Color", ColorBox);
    LineWidth = MakeNamedList(SettingsFrame, "LineWidth", false);
    add(11, "Line Width:", LineWidth);
    LineStyle = MakeNamedList(SettingsFrame, "LineStyle", false);
    add(12, "Line Style:", LineStyle);
    // For k = 0 this uses caption 13 and unit 4, for k = 1 caption 17 and unit 5. Both rows carry
    // the same caption text.
    for (int k = 0; k < 2; ++k) {
        PipeTrim[static_cast<size_t>(k)] = MakeNamedBox(SettingsFrame, "PipeTrim", k);
        TenLabel[4 + k] = MakeNamedLabel(SettingsFrame, "TenLabel", 4 + k, QString());
        add(13 + k * 4, "Trim Height:", PipeTrim[static_cast<size_t>(k)], TenLabel[4 + k]);
    }
    PosX = MakeNamedBox(SettingsFrame, "PosX");
    TenLabel[5 + 1] = MakeNamedLabel(SettingsFrame, "TenLabel", 6, QString());
    add(18, "Location X:", PosX, TenLabel[6]);
    PosY = MakeNamedBox(SettingsFrame, "PosY");
    TenLabel[0] = MakeNamedLabel(SettingsFrame, "TenLabel", 0, QString());
    add(19, "Location Y:", PosY, TenLabel[0]);

    // Lists.
    AddEveryDrawingRow(PipePage);
    // LayerChosen depends on the rows following the layer numbers from 1 without gaps, as it takes
    // row + 1 for the layer.
    AddEveryLayerRow(PipeLayer);
    for (int w = 1; w <= 5; ++w) LineWidth->addItem(QStringLiteral("Width %1").arg(w));
    for (const char* s : {"Solid", "Dash", "Dot", "Dash-Dot", "Dash-Dot-Dot"})
        LineStyle->addItem(QString::fromLatin1(s));

    PipeName->setToolTip(QString());
    PipeTrim[0]->setToolTip(QStringLiteral("Enter the Trim Height of this lighting position"));
    PipeTrim[1]->setToolTip(PipeTrim[0]->toolTip());
    PosX->setToolTip(QStringLiteral(
        "Enter the distance in the X direction of this Item's origin from the Ruler Origin"));
    PosY->setToolTip(QStringLiteral(
        "Enter the distance in the Y direction of this Item's origin from the Ruler Origin"));
    PipePage->setToolTip(
        QStringLiteral("Select the Drawing on which this lighting position is to appear"));
    ConnEnd[0]->setToolTip(
        QStringLiteral("Select the prerigged pipe/truss end to place the cable connector"));
    ConnEnd[1]->setToolTip(ConnEnd[0]->toolTip());

    keys_->Watch(PipeName, AnyKeys("Enter the name of the Pipe ie. FOH #1"));
    keys_->Watch(PipePage, AnyKeys("Select the Drawing on which to place this Pipe."));
    for (QLineEdit* trim : PipeTrim)
        keys_->Watch(trim, DigitKeys(".,", "Enter the trim height of the Pipe."));
    // The two locations include a minus sign in their key set, since an item can lie on the
    // negative side of the ruler origin. The trim heights leave it out.
    keys_->Watch(PosX, DigitKeys("-.,",
                                 "Enter the distance in the X direction of the Lighting Position "
                                 "origin from the Ruler Origin."));
    keys_->Watch(PosY, DigitKeys("-.,",
                                 "Enter the distance in the Y direction of the Lighting Position "
                                 "origin from the Ruler Origin."));
    const char* flagHelp[] = {
        "Selecting this option suppresses the Position name being displayed",
        "Append the trim height of this lighting position to the name label displayed on the "
        "drawing",
        "Append the weight of this lighting position to the name label displayed on the drawing"};
    for (int k = 0; k < 3; ++k) {
        NameDisplay[static_cast<size_t>(k)]->setToolTip(QString::fromLatin1(flagHelp[k]));
        keys_->Watch(NameDisplay[static_cast<size_t>(k)], AnyKeys(flagHelp[k]));
    }

    connect(PipeLayer, &QComboBox::currentIndexChanged, this, &frmHolderAttr::LayerChosen);
    // Width and style exclude each other: a style other than Solid puts the width back to row 0,
    // and the LineWidth handler does the reverse. Choosing Dash while Width 3 is set moves
    // LineWidth from row 2 to row 0. Its handler then sees i = 0 and leaves the style alone, so
    // the two do not bounce back and forth.
    connect(LineStyle, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i > 0 && LineWidth->currentIndex() != 0) LineWidth->setCurrentIndex(0);
    });
    connect(LineWidth, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i > 0 && LineStyle->currentIndex() != 0) LineStyle->setCurrentIndex(0);
        ChangeHolderPreview();
    });
    // clicked comes from the user and not from setChecked, so loading a form does not trigger
    // these. textChanged below does fire on setText, which is one reason for the filling_ guard.
    for (QRadioButton* end : ConnEnd)
        connect(end, &QRadioButton::clicked, this, &frmHolderAttr::ChangeHolderPreview);
    for (QCheckBox* flag : NameDisplay)
        connect(flag, &QCheckBox::clicked, this, &frmHolderAttr::ChangeHolderPreview);
    for (QLineEdit* trim : PipeTrim)
        connect(trim, &QLineEdit::textChanged, this, &frmHolderAttr::ChangeHolderPreview);
}

// Fills the right frame. It needs NameDisplay[3] from BuildSettings, and it sets the starting
// texts before connecting the signals so that they raise no preview.
void frmHolderAttr::BuildSize() {
    auto* grid = new QGridLayout(SizeFrame);
    int r = 0;
    auto add = [&](int labelIndex, const char* caption, QWidget* box, QLabel* unit = nullptr) {
        AddCaptionedRow(grid, r, labelIndex, caption, box, unit);
    };
    NumSections = MakeNamedBox(SizeFrame, "NumSections");
    TenLabel[2] = MakeNamedLabel(SizeFrame, "TenLabel", 2, QString());
    add(8, "Number of Sections:", NumSections, TenLabel[2]);
    PipeAngle = MakeNamedList(SizeFrame, "PipeAngle", true);
    FillAngleList(PipeAngle);
    add(20, "Angle:", PipeAngle);
    grid->addWidget(NameDisplay[3], r++, 0, 1, 3);
    PipeTiltAngle = MakeNamedList(SizeFrame, "PipeTiltAngle", true);
    PipeTiltAngle->addItems({QStringLiteral("Horizontal"), QStringLiteral("Vertical")});
    add(21, "Tilt Angle:", PipeTiltAngle);
    PipeLength = MakeNamedBox(SizeFrame, "PipeLength");
    TenLabel[1] = MakeNamedLabel(SizeFrame, "TenLabel", 1, QString());
    add(3, "Length:", PipeLength, TenLabel[1]);
    PipeWeight = MakeNamedBox(SizeFrame, "PipeWeight");
    WeightLabel = MakeNamedLabel(SizeFrame, "WeightLabel", -1, QString());
    add(22, "Weight:", PipeWeight, WeightLabel);
    // The boxes are made in index order but placed in reading order: 1 width, 4 height, 0 sides, 2
    // radius, 3 degree of curve. ApplyLayout uses the same pairing of PipeParam and PipeLabel
    // numbers, so both must change together.
    for (int k = 0; k < 5; ++k)
        PipeParam[static_cast<size_t>(k)] = MakeNamedBox(SizeFrame, "PipeParam", k);
    OneLabel[1] = MakeNamedLabel(SizeFrame, "OneLabel", 1, QString());
    add(7, "Width:", PipeParam[1], OneLabel[1]);
    OneLabel[0] = MakeNamedLabel(SizeFrame, "OneLabel", 0, QString());
    add(16, "Height:", PipeParam[4], OneLabel[0]);
    add(6, "Number of Sides:", PipeParam[0]);
    TenLabel[3] = MakeNamedLabel(SizeFrame, "TenLabel", 3, QString());
    xPipe[0] = MakeNamedCheck(SizeFrame, "xPipe", 0, QStringLiteral("Left"));
    xPipe[1] = MakeNamedCheck(SizeFrame, "xPipe", 1, QStringLiteral("Right"));
    for (QCheckBox* arm : xPipe) arm->setChecked(true);
    // Placed before add moves r on, so Left shares the row of Radius, in the fourth column. Right
    // shares the row of Degree of Curve in the same way.
    grid->addWidget(xPipe[0], r, 3);
    add(5, "Radius:", PipeParam[2], TenLabel[3]);
    grid->addWidget(xPipe[1], r, 3);
    add(10, "Degree of Curve:", PipeParam[3]);
    // r is now one past the last row, so the empty row below takes up spare height and the fields
    // stay together at the top.
    grid->setRowStretch(r, 1);

    NumSections->setText(QStringLiteral("1"));
    PipeParam[0]->setText(QStringLiteral("4"));
    for (int k = 1; k < 5; ++k) PipeParam[static_cast<size_t>(k)]->setText(QStringLiteral("0"));
    for (QLineEdit* box : {PipeLength, PipeWeight}) box->setText(QStringLiteral("0"));
    NumSections->setEnabled(false);
    PipeLabel[8]->setEnabled(false);
    TenLabel[3]->setVisible(false);

    PipeAngle->setToolTip(QStringLiteral("Select the Angle at which to place new items"));
    PipeTiltAngle->setToolTip(PipeAngle->toolTip());
    PipeLength->setToolTip(
        QStringLiteral("Enter the Length (or truss section length) of this lighting position"));
    PipeWeight->setToolTip(QStringLiteral("Enter the Weight of this lighting position"));
    NumSections->setToolTip(QStringLiteral("Enter the number of sections of truss"));
    const char* tips[] = {"Enter the number of sides this Truss is constructed with",
                          "Enter the Truss Width",
                          "Enter a Radius if this Lighting Position is curved",
                          "Enter the degrees of a circle if this Lighting Position is curved",
                          "Enter the Truss Height"};
    for (int k = 0; k < 5; ++k)
        PipeParam[static_cast<size_t>(k)]->setToolTip(QString::fromLatin1(tips[k]));

    keys_->Watch(PipeLength, DigitKeys(".,", "Enter the length of the Pipe."));
    keys_->Watch(PipeWeight, DigitKeys(".,", "Enter the weight of the Pipe.", true));
    keys_->Watch(
        PipeTiltAngle,
        AnyKeys("Select or enter the tilt or vertical angle at which the Pipe is to be placed."));
    FieldKeys angle =
        DigitKeys("", "Select or enter the horizontal angle at which the Pipe is to be placed.");
    // The check acts on the text as it stood before the key. An empty box, or a number of 360 or
    // more, is first set to 0, and the key is then let through in every case.
    angle.check = [this](const QString& before, int) {
        double v = 0;
        if (before.isEmpty() || (ReadFieldNumber(before.toStdString(), v) && v >= 360))
            PipeAngle->setEditText(QStringLiteral("0"));
        return true;
    };
    keys_->Watch(PipeAngle, angle);
    FieldKeys sections = DigitKeys(".,", "");
    // Limits depend on the type of the loaded position, read at each key press. For both truss
    // types, "12" followed by "3" is refused because the result has three characters. For a boom,
    // "10" followed by "0" gives 100 and passes, while "10" followed by "1" gives 101 and is
    // refused. Other types have no limit here.
    sections.check = [this](const QString& before, int code) {
        // Code 8 is backspace, which must pass even when the box is full, or a long text could not
        // be shortened.
        if (code == 8) return true;
        const int type = working_.Type;
        const QString after = before + QChar(code);
        if (type == kRigTruss || type == kRigTrussPreRigged) return after.size() <= 2;
        if (type == kRigBoom) {
            double v = 0;
            return !(ReadFieldNumber(after.toStdString(), v) && v > 100);
        }
        return true;
    };
    keys_->Watch(NumSections, sections);
    FieldKeys sides;
    // Here the length is tested before the key is added, so a third character still goes in and a
    // fourth is refused.
    sides.check = [](const QString& before, int code) { return code == 8 || before.size() <= 2; };
    keys_->Watch(PipeParam[0], sides);
    for (int k = 1; k < 5; ++k)
        keys_->Watch(PipeParam[static_cast<size_t>(k)], DigitKeys(".,", ""));

    for (QLineEdit* box : {PipeLength, NumSections})
        connect(box, &QLineEdit::textChanged, this, &frmHolderAttr::ChangeHolderPreview);
    for (QLineEdit* box : PipeParam)
        connect(box, &QLineEdit::textChanged, this, &frmHolderAttr::ChangeHolderPreview);
    // activated also fires when the user picks the entry that is already current, so even that
    // choice marks the angle as touched.
    connect(PipeAngle, &QComboBox::editTextChanged, this, &frmHolderAttr::AngleChanged);
    connect(PipeAngle, &QComboBox::activated, this, &frmHolderAttr::AngleChanged);
    PipeAngle->lineEdit()->installEventFilter(this);
    connect(PipeTiltAngle, &QComboBox::editTextChanged, this, &frmHolderAttr::ChangeHolderPreview);
    connect(PipeTiltAngle, &QComboBox::activated, this, &frmHolderAttr::ChangeHolderPreview);
    for (QCheckBox* arm : xPipe)
        connect(arm, &QCheckBox::clicked, this, &frmHolderAttr::ChangeHolderPreview);
    connect(NameDisplay[3], &QCheckBox::clicked, this, &frmHolderAttr::ChangeHolderPreview);
}

// Shows, greys or hides the size rows to suit the type. A type outside kRigPipe to
// kRigTrussPreRigged leaves the rows as they were. The test relies on the type numbers running in
// order between those two.
void frmHolderAttr::ApplyLayout(int16_t type) {
    const HolderLayout l = HolderLayoutFor(type, MeasureSystem);
    if (type < kRigPipe || type > kRigTrussPreRigged) return;
    SetRow(PipeLabel[3], PipeLength, TenLabel[1], l.length);
    SetRow(PipeLabel[8], NumSections, TenLabel[2], l.sections);
    SetRow(PipeLabel[6], PipeParam[0], nullptr, l.param[0]);
    SetRow(PipeLabel[7], PipeParam[1], OneLabel[1], l.param[1]);
    SetRow(PipeLabel[5], PipeParam[2], TenLabel[3], l.param[2]);
    SetRow(PipeLabel[10], PipeParam[3], nullptr, l.param[3]);
    SetRow(PipeLabel[16], PipeParam[4], OneLabel[0], l.param[4]);
    for (QCheckBox* arm : xPipe) arm->setVisible(l.sideArms);
    // The connector choice is only greyed when it does not apply, whereas the side arm boxes above
    // disappear.
    PipeLabel[15]->setEnabled(l.connector);
    for (QRadioButton* end : ConnEnd) end->setEnabled(l.connector);
}

// Copies a form into the controls. filling_ stays set throughout, because each setText would
// otherwise start a preview from a half-filled window and setEditText would mark the angle as
// changed.
void frmHolderAttr::ShowForm(const HolderAttrForm& f) {
    filling_ = true;
    PipeType->setText(HolderQ(f.PipeType));
    PipeName->setText(HolderQ(f.PipeName));
    SelectQuietly(PipePage, f.PipePage);
    PipeLayer->setCurrentIndex(f.PipeLayer);
    // Called directly because setCurrentIndex emits nothing when the row is already current, and
    // the layer colour would then not be refreshed.
    LayerChosen(f.PipeLayer);
    PaintSwatch(ColorBox, f.ColorBox);
    SelectQuietly(LineWidth, f.LineWidth);
    SelectQuietly(LineStyle, f.LineStyle);
    for (size_t k = 0; k < 4; ++k) NameDisplay[k]->setChecked(f.NameDisplay[k] != 0);
    // Checking one button is enough, as the pair is exclusive and the other clears itself.
    ConnEnd[f.ConnEndLast ? 1 : 0]->setChecked(true);
    for (size_t k = 0; k < 2; ++k) xPipe[k]->setChecked(f.xPipe[k]);
    PipeWeight->setText(HolderQ(f.PipeWeight));
    for (size_t k = 0; k < 2; ++k) PipeTrim[k]->setText(HolderQ(f.PipeTrim[k]));
    PosX->setText(HolderQ(f.PosX));
    PosY->setText(HolderQ(f.PosY));
    PipeLength->setText(HolderQ(f.PipeLength));
    NumSections->setText(HolderQ(f.NumSections));
    for (size_t k = 0; k < 5; ++k) PipeParam[k]->setText(HolderQ(f.PipeParam[k]));
    PipeAngle->setEditText(HolderQ(f.PipeAngle));
    SelectQuietly(PipeTiltAngle, f.PipeTiltAngle);
    // Clears a mark left by edits made before this load. AngleChanged returns early during filling
    // and does not touch the tag itself.
    PipeAngle->setProperty("tag", QStringLiteral("0"));
    filling_ = false;
}

// Binds the window to one position. The layout comes from the record's type and is applied before
// the texts go in. When the index is out of range, working_ and the row layout stay unchanged, but
// the form from FillHolderAttrForm is still shown.
void frmHolderAttr::LoadPosition(int32_t index) {
    index_ = index;
    setProperty("tag", QString::number(index));
    shown_ = FillHolderAttrForm(index);
    if (LightingPositions.IsCreated() && LightingPositions.InRange(index)) {
        working_ = LightingPositions(index);
        ApplyLayout(working_.Type);
    }
    ShowForm(shown_);
    // What the controls show is what OK compares with.
    shown_ = CurrentForm();
}

// Gives "0" after a load and "-1" once AngleChanged has run.
QString frmHolderAttr::AngleMark() const {
    return PipeAngle->property("tag").toString();
}

// Reads every control into a form without changing anything. It serves both as the baseline after
// a load and as the edited state for the preview and OK, so a field left out here would never
// count as changed.
HolderAttrForm frmHolderAttr::CurrentForm() const {
    HolderAttrForm f;
    f.PipeType = PipeType->text().toStdString();
    f.PipeName = PipeName->text().toStdString();
    f.PipePage = PipePage->currentIndex();
    f.PipeLayer = PipeLayer->currentIndex();
    f.LineWidth = LineWidth->currentIndex();
    f.LineStyle = LineStyle->currentIndex();
    const QString tilt = PipeTiltAngle->currentText();
    // The tilt box is editable, so the visible text decides rather than the selected row.
    // Comparing with the list's own entries keeps this working whatever wording they carry. Free
    // text such as 30 gives -1.
    f.PipeTiltAngle = tilt == PipeTiltAngle->itemText(0)   ? 0
                      : tilt == PipeTiltAngle->itemText(1) ? 1
                                                           : -1;
    f.ColorBox = static_cast<uint32_t>(ColorBox->property("colour").toULongLong());
    for (size_t k = 0; k < 4; ++k) f.NameDisplay[k] = NameDisplay[k]->isChecked() ? 1 : 0;
    f.ConnEndLast = ConnEnd[1]->isChecked();
    for (size_t k = 0; k < 2; ++k) f.xPipe[k] = xPipe[k]->isChecked();
    f.PipeWeight = PipeWeight->text().toStdString();
    for (size_t k = 0; k < 2; ++k) f.PipeTrim[k] = PipeTrim[k]->text().toStdString();
    f.PosX = PosX->text().toStdString();
    f.PosY = PosY->text().toStdString();
    f.PipeLength = PipeLength->text().toStdString();
    f.NumSections = NumSections->text().toStdString();
    for (size_t k = 0; k < 5; ++k) f.PipeParam[k] = PipeParam[k]->text().toStdString();
    f.PipeAngle = PipeAngle->currentText().toStdString();
    return f;
}

// Sets the mark that OKHolderAttr_Click passes on, then redraws. Changes made by ShowForm are
// ignored.
void frmHolderAttr::AngleChanged() {
    if (filling_) return;
    PipeAngle->setProperty("tag", QStringLiteral("-1"));
    ChangeHolderPreview();
}

void frmHolderAttr::LayerChosen(int index) {
    // Rows count from 0 and layers from 1, so row 0 is layer 1. Row -1, meaning no selection, is
    // turned away on the next line.
    const int16_t layer = static_cast<int16_t>(index + 1);
    if (index < 0 || !Layers.IsCreated() || !Layers.InRange(layer)) return;
    const uint32_t c = Layers(layer).Color;
    ShowLayerColour(PipeLayer, c);
}

// Handles most edits: it brings working_ up to date from the controls and redraws. It does nothing
// before the window is visible, and showEvent supplies the first picture.
void frmHolderAttr::ChangeHolderPreview() {
    if (filling_ || !isVisible()) return;
    HolderAttrForm form = CurrentForm();
    // Kept for comparison because the free function of the same name, called next with the leading
    // ::, may correct the degrees of curve inside form.
    const std::string curve = form.PipeParam[3];
    ::ChangeHolderPreview(form, working_);
    if (form.PipeParam[3] != curve) {
        // The corrected degrees of curve shows, and its change redraws once more.
        PipeParam[3]->setText(HolderQ(form.PipeParam[3]));
        // setText has already run this method again through textChanged, and that inner call did
        // the drawing. The chain ends once the free function accepts the corrected text unchanged.
        return;
    }
    previewItem();
}

// Draws working_ without reading the fields again, apart from the colour, which comes from the
// swatch.
void frmHolderAttr::previewItem() {
    if (!isVisible()) return;
    const HolderPreviewFrame frame = HolderPreviewWindow(working_);
    // Without a drawable frame the previous picture stays in place.
    if (!frame.draw) return;
    Surface& picture = gphDisplay->surface();
    const float half = frame.width / 2;
    // The window is a square around the centre. With width 20 and centre (5, 0), half is 10 and
    // the corners are (-5, -10) and (15, 10).
    picture.Scale(frame.cx - half, frame.cy - half, frame.cx + half, frame.cy + half);
    const uint32_t pen = static_cast<uint32_t>(ColorBox->property("colour").toULongLong());
    picture.SetForeColor(pen);
    picture.SetFillColor(pen);
    picture.Cls();
    int16_t angle = 0;
    try {
        DrawPipe(picture, working_, index_, 0, 0, 0, angle);
    } catch (const std::exception& error) {
        // A failed drawing is reported and the window stays open. The update below still runs, so
        // whatever was drawn up to that point appears.
        ReportEventError(error);
    }
    gphDisplay->update();
}

void frmHolderAttr::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Takes the record afresh from the table, so the picture starts from the stored position.
    // index_ must therefore be set before the window is shown.
    if (LightingPositions.IsCreated() && LightingPositions.InRange(index_))
        working_ = LightingPositions(index_);
    previewItem();
}

bool frmHolderAttr::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ColorBox && event->type() == QEvent::MouseButtonRelease) {
        ColorBox_Click();
        // True ends the handling here, so the label itself does not receive the release.
        return true;
    }
    if (watched == PipeAngle->lineEdit() && event->type() == QEvent::FocusOut) {
        // Leaving the box writes the number plainly; above 360 is 0.
        const double v = LeadingFieldNumber(PipeAngle->currentText().toStdString());
        const QString plain = v > 360 ? QStringLiteral("0") : QString::fromStdString(vb::CStr(v));
        if (plain != PipeAngle->currentText()) PipeAngle->setEditText(plain);
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        for (const auto& [i, label] : PipeLabel)
            if (watched == label) {
                // Clicking any caption refreshes the preview. False lets the label handle the
                // event as usual.
                ChangeHolderPreview();
                return false;
            }
    }
    return QDialog::eventFilter(watched, event);
}

void frmHolderAttr::ColorBox_Click() {
    uint32_t colour = static_cast<uint32_t>(ColorBox->property("colour").toULongLong());
    // The chooser starts from the current colour and writes its result into the same variable.
    // When it returns false, swatch and picture stay as they are.
    if (!ChooseSwatchColour(this, colour)) return;
    PaintSwatch(ColorBox, colour);
    // previewItem is enough here because it takes the pen from the swatch, so working_ needs no
    // update.
    previewItem();
}

// Passes on both the baseline and the current form, plus -1 if the angle was touched and 0 if not.
// The window closes even when applying throws, after the error has been reported.
void frmHolderAttr::OKHolderAttr_Click() {
    const int16_t flag = AngleMark() == QStringLiteral("-1") ? int16_t{-1} : int16_t{0};
    try {
        ApplyPipeAttributeForm(index_, flag, shown_, CurrentForm());
    } catch (const std::exception& error) {
        ReportEventError(error);
    }
    accept();
}

void frmHolderAttr::CancelHolderAttr_Click() {
    // There is nothing to undo, as the edits so far live only in the controls and in working_.
    reject();
}

void frmHolderAttr::PipeAttrHelp_Click() {
    ShowHelpTopic(143);
}

// The position must be loaded before exec, which shows the window and blocks until it closes. The
// result of exec is not needed, since the OK handler has already applied the changes by then.
void ShowPipeAttributeWindow(int32_t index, QWidget* parent) {
    frmHolderAttr window(parent);
    window.LoadPosition(index);
    window.exec();
}
