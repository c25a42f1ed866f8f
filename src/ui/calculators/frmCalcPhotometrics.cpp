/*
 * Computes and draws the beam of one stage fixture: a tree node picks the fixture, the text boxes
 * and the focus bar give the criteria, and the result labels and two drawn views show the outcome.
 * Nearly every input ends in DrawBeamViews, which gathers the criteria afresh, computes, writes
 * the labels and paints the plan and section. The chosen filters are folded into one transmission
 * and colour, kept in filters_ and used by each drawing. The picked fixture lives in the shared
 * CalcState, not in the window. While building_ is set nothing is drawn, so the constructor can
 * wire controls before all of them exist.
 */
#include "ui/calculators/frmCalcPhotometrics.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <filesystem>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "calculators/beamviews.h"
#include "calculators/filters.h"
#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/programvalues.h"
#include "model/userfolders.h"
#include "platform/ui/userinterface.h"
#include "shell/settings.h"
#include "shell/windowslots.h"
#include "ui/calculators/MFCalc.h"
#include "ui/common/formhelpers.h"
#include "ui/qt/picturebox.h"
#include "ui/qt/upwardscrollbar.h"

namespace fs = std::filesystem;

namespace {

// A framed label for a read-only result; the minimum width keeps the column from collapsing while
// the label is still empty.
QLabel* Sunken(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(64);
    return label;
}

// The name stored at this index of the ModelSymbols setting, or an empty string when the array was
// never created or is too short. Index 0 serves the plan view and index 1 the section view.
std::string ModelName(int index) {
    return SettingsValues().ModelSymbols.IsCreated() &&
                   index <= SettingsValues().ModelSymbols.UBound()
               ? SettingsValues().ModelSymbols(index)
               : "";
}

}  // namespace

// Returns a reference to one function-local static, so a caller installs the hook by assigning to
// the result, and every window of this class shares it. It starts empty, and PrintCommand tests it
// first because calling an empty std::function throws.
std::function<void(frmCalcPhotometrics&)>& frmCalcPhotometrics::SpecSheetOptionsRunner() {
    static std::function<void(frmCalcPhotometrics&)> runner;
    return runner;
}

// The same kind of shared hook as SpecSheetOptionsRunner, run by SelectModelCommand with the
// window as its argument.
std::function<void(frmCalcPhotometrics&)>& frmCalcPhotometrics::ModelChoiceRunner() {
    static std::function<void(frmCalcPhotometrics&)> runner;
    return runner;
}

// Builds the controls, then fills them, and only at the end lets drawing through. Order matters:
// signals fired on the way reach handlers that use controls made further down.
frmCalcPhotometrics::frmCalcPhotometrics(QWidget* parent)
    : CalculatorWindow(kWindowSlotCalcPhotometrics, 800, 560, parent) {
    setWindowTitle(ResourceText(1045));
    // CalcState outlives the window, so a pick left there earlier is dropped before the first
    // drawing.
    CalcState.CalcFixtures = {};
    BuildMenus(true, false, true);
    if (QMenu* tasks = MenuBar()->findChild<QMenu*>(QStringLiteral("mnuTools"))) {
        QAction* mf = tasks->addAction(QStringLiteral("Multiplication Factor Calculation..."));
        mf->setObjectName(QStringLiteral("mnuToolsMFCalc"));
        connect(mf, &QAction::triggered, this, [this] { RunMultiplyingFactorCalculator(this); });
    }
    // The view keys act wherever the focus is in the window, on the release of a key pressed
    // here, ahead of the control that has the focus: a box that takes a key's press or its
    // release for itself still leaves the key to the window.
    viewKeys_.Follow(this);
    viewKeys_.ActOnReleases([this](const QKeyEvent& key) { return Form_KeyUp(key.key()); });
    // The code below fills entries 3 to 18 only: 3 to 5 the criteria captions, 6 to 10 the result
    // captions, 11 to 18 the units. Entries 0 to 2 stay null, so a loop over the whole array has
    // to test for that.
    for (QLabel*& label : ParLabel) label = nullptr;
    auto* layout = new QHBoxLayout(this);

    DataSourceTab = new QTabWidget(this);
    DataSourceTab->setFixedWidth(255);
    TreeView1 = new QTreeWidget;
    TreeView1->setHeaderHidden(true);
    DataSourceTab->addTab(TreeView1, ResourceText(670));
    CalcFrame = new QWidget;
    auto* calc = new QVBoxLayout(CalcFrame);
    SelectInstLabel = new QLabel(CalcFrame);
    SelectInstLabel->setAlignment(Qt::AlignCenter);
    SelectInstLabel->setWordWrap(true);
    SelectInstLabel->setAutoFillBackground(true);
    SelectInstLabel->setStyleSheet(QStringLiteral("background: white"));
    SelectInstLabel->setMinimumHeight(36);
    calc->addWidget(SelectInstLabel);

    auto* parameters = new QGroupBox(ResourceText(2911), CalcFrame);
    auto* pg = new QGridLayout(parameters);
    const int32_t criteria[3] = {2781, 1294, 2787};
    const int32_t tips[3] = {2782, 1294, 2788};
    const char* start[3] = {"25", "20", "5"};
    // Row i ties together caption 3 + i, box i and unit label 11 + i. Criteria() reads the boxes
    // by position: 0 trim, 1 distance, 2 focus.
    for (int i = 0; i < 3; ++i) {
        ParLabel[static_cast<size_t>(3 + i)] = new QLabel(ResourceText(criteria[i]), parameters);
        Parameter[static_cast<size_t>(i)] =
            new QLineEdit(QString::fromLatin1(start[i]), parameters);
        Parameter[static_cast<size_t>(i)]->setToolTip(ResourceText(tips[i]));
        Parameter[static_cast<size_t>(i)]->setStyleSheet(QStringLiteral("color: rgb(64, 0, 0)"));
        Parameter[static_cast<size_t>(i)]->setMaximumWidth(60);
        // This limits the characters, not the form of the number: "1-2" can still be typed and
        // reaches ReadDecimalText as it stands.
        AcceptOnlyCharacters(Parameter[static_cast<size_t>(i)], QStringLiteral("0123456789.,-"));
        ParLabel[static_cast<size_t>(11 + i)] = new QLabel(parameters);
        pg->addWidget(ParLabel[static_cast<size_t>(3 + i)], i, 0);
        pg->addWidget(Parameter[static_cast<size_t>(i)], i, 1);
        pg->addWidget(ParLabel[static_cast<size_t>(11 + i)], i, 2);
        // Connected after the starting text is set, so the starting values do not pass through
        // Parameter_Change.
        connect(Parameter[static_cast<size_t>(i)], &QLineEdit::textChanged, this,
                [this, i] { Parameter_Change(i); });
    }
    UseFilter = new QCheckBox(ResourceText(2953), parameters);
    UseFilter->setChecked(true);
    GELTrans = new QLabel(QStringLiteral("100 %"), parameters);
    Picture1 = new QLabel(parameters);
    Picture1->setMinimumHeight(22);
    Picture1->setAutoFillBackground(true);
    pg->addWidget(UseFilter, 3, 0, 1, 2);
    pg->addWidget(GELTrans, 3, 2);
    pg->addWidget(Picture1, 4, 0, 1, 3);
    connect(UseFilter, &QCheckBox::clicked, this, [this] { DrawBeamViews(); });
    calc->addWidget(parameters);

    auto* focus = new QGroupBox(ResourceText(2127), CalcFrame);
    auto* fg = new QGridLayout(focus);
    for (int i = 0; i < 3; ++i) {
        AngleLabel[static_cast<size_t>(i)] = new QLabel(QStringLiteral("0"), focus);
        AngleLabel[static_cast<size_t>(i)]->setAlignment(Qt::AlignCenter);
    }
    // The labels are placed in the order 0, 2, 1, so that the current angle stands between the
    // lowest and the highest.
    fg->addWidget(AngleLabel[0], 0, 0);
    fg->addWidget(AngleLabel[2], 0, 1);
    fg->addWidget(AngleLabel[1], 0, 2);
    FocusAngleScroll = new QScrollBar(Qt::Horizontal, focus);
    FocusAngleScroll->setRange(0, 200);
    MakeScrollBarTakeFocus(FocusAngleScroll);
    fg->addWidget(FocusAngleScroll, 1, 0, 1, 3);
    // The middle label is kept up to date only through this signal. Code that blocks the bar's
    // signals must write AngleLabel[2] itself.
    connect(FocusAngleScroll, &QScrollBar::valueChanged, this, [this](int value) {
        AngleLabel[2]->setText(QString::number(value));
        DrawBeamViews();
    });
    calc->addWidget(focus);

    auto* results = new QGroupBox(ResourceText(1306), CalcFrame);
    auto* rg = new QGridLayout(results);
    const int32_t names[5] = {1296, 1298, 1300, 1302, 1304};
    // Unit label for each result row. The last two are crossed: row 3, the incidence angle, takes
    // label 18, which is always "deg", and row 4, the illuminance, takes label 17, which
    // ShowUnitLabels switches between lux and fc.
    const int units[5] = {14, 15, 16, 18, 17};
    for (int i = 0; i < 5; ++i) {
        ParLabel[static_cast<size_t>(6 + i)] = new QLabel(ResourceText(names[i]), results);
        BeamResultsLabel[static_cast<size_t>(i)] = Sunken(results);
        ParLabel[static_cast<size_t>(units[i])] = new QLabel(results);
        rg->addWidget(ParLabel[static_cast<size_t>(6 + i)], i, 0);
        rg->addWidget(BeamResultsLabel[static_cast<size_t>(i)], i, 1);
        rg->addWidget(ParLabel[static_cast<size_t>(units[i])], i, 2);
    }
    ParLabel[18]->setText(QStringLiteral("deg"));
    calc->addWidget(results);
    calc->addStretch();
    DataSourceTab->addTab(CalcFrame, ResourceText(2904));
    layout->addWidget(DataSourceTab);

    ViewTab = new QTabWidget(this);
    const int32_t tabs[3] = {2618, 4060, 4061};
    // Page 0 holds the photograph and has no zoom bar; page 1 is the plan and page 2 the section.
    // Their bars are ZoomScroll[0] and ZoomScroll[1], hence the i - 1 below.
    for (int i = 0; i < 3; ++i) {
        auto* page = new QWidget;
        auto* pl = new QHBoxLayout(page);
        pl->setContentsMargins(2, 2, 2, 2);
        PictureDisplay[static_cast<size_t>(i)] = new PictureBox(page);
        pl->addWidget(PictureDisplay[static_cast<size_t>(i)], 1);
        if (i > 0) {
            QScrollBar* zoom = new QScrollBar(Qt::Vertical, page);
            zoom->setRange(2, 120);
            MakeScrollBarRunUpwards(zoom);  // 120 ft at the top
            // Set before the signal is connected: SetViewScales reads both zoom bars, and on the
            // first pass the second one does not exist yet.
            zoom->setValue(40);
            ZoomScroll[static_cast<size_t>(i - 1)] = zoom;
            pl->addWidget(zoom);
            connect(zoom, &QScrollBar::valueChanged, this, [this] {
                SetViewScales();
                DrawBeamViews();
            });
            const int view = i;
            connect(PictureDisplay[static_cast<size_t>(i)], &PictureBox::mouseDown, this,
                    [this, view](int button, int shift, float x, float y) {
                        // Other buttons and shift states are left alone, so a plain click does not
                        // replace the results.
                        if (button != 1 || shift != 2) return;
                        // The section view measures in its plane; the plan view on the floor.
                        if (view == 2)
                            MeasureAtPoint(0, -y, x);
                        else
                            MeasureAtPoint(y, 0, x);
                    });
            connect(PictureDisplay[static_cast<size_t>(i)], &PictureBox::resized, this, [this] {
                // A resize during construction could come before the second zoom bar is made, and
                // SetViewScales needs both.
                if (building_) return;
                SetViewScales();
                DrawBeamViews();
            });
        }
        ViewTab->addTab(page, ResourceText(tabs[i]));
    }
    for (PictureBox* picture : PictureDisplay) picture->setBorderStyle(0);
    PictureDisplay[1]->surface().SetBackColor(0);
    PictureDisplay[2]->surface().SetBackColor(0);

    FilterPage = new QWidget;
    auto* fl = new QGridLayout(FilterPage);
    for (int g = 0; g < 2; ++g) {
        DataGrid[static_cast<size_t>(g)] = new QTableWidget(FilterPage);
        DataGrid[static_cast<size_t>(g)]->setEditTriggers(QAbstractItemView::NoEditTriggers);
        DataGrid[static_cast<size_t>(g)]->setSelectionBehavior(QAbstractItemView::SelectRows);
        DataGrid[static_cast<size_t>(g)]->verticalHeader()->hide();
    }
    ManufListg = new QComboBox(FilterPage);
    cmdGelList[0] = new QPushButton(ResourceText(2500), FilterPage);
    cmdGelList[1] = new QPushButton(ResourceText(2502), FilterPage);
    fl->addWidget(DataGrid[0], 0, 0, 1, 4);
    fl->addWidget(new QLabel(ResourceText(4864), FilterPage), 1, 0);
    fl->addWidget(ManufListg, 1, 1);
    fl->addWidget(cmdGelList[0], 1, 2);
    fl->addWidget(cmdGelList[1], 1, 3);
    fl->addWidget(DataGrid[1], 2, 0, 1, 4);
    fl->setRowStretch(2, 2);
    fl->setRowStretch(0, 1);
    ViewTab->addTab(FilterPage, ResourceText(4184));
    layout->addWidget(ViewTab, 1);

    // The index stored with the selected row, or 0 when no row is selected; AddFilter and
    // DeleteFilter both ignore 0. It reads column 1 because the colour swatch in column 0 carries
    // no index.
    auto currentData = [](QTableWidget* grid) -> int32_t {
        const int row = grid->currentRow();
        if (row < 0 || !grid->item(row, 1)) return 0;
        return grid->item(row, 1)->data(Qt::UserRole).toInt();
    };
    connect(cmdGelList[0], &QPushButton::clicked, this,
            [this, currentData] { AddFilter(currentData(DataGrid[1])); });
    connect(cmdGelList[1], &QPushButton::clicked, this,
            [this, currentData] { DeleteFilter(currentData(DataGrid[0])); });
    connect(DataGrid[1], &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (QTableWidgetItem* item = DataGrid[1]->item(row, 1))
            AddFilter(item->data(Qt::UserRole).toInt());
    });
    connect(ManufListg, &QComboBox::currentTextChanged, this,
            [this](const QString& maker) { setupDataGrid(1, maker.toStdString()); });
    connect(TreeView1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* node) { TreeView1_NodeClick(node); });

    BuildFixtureTree();
    ShowUnitLabels();
    for (const std::string& maker : GelMakerNames(Gels))
        ManufListg->addItem(QString::fromStdString(maker));
    // Starts on the last maker in the list.
    if (ManufListg->count() > 0) ManufListg->setCurrentIndex(ManufListg->count() - 1);
    // With no makers the combo box sends no signal, so this direct call is what gives the grid its
    // headings in that case.
    setupDataGrid(1, ManufListg->currentText().toStdString());
    setupDataGrid(0, "");
    // From here on DrawBeamViews does its work. The flag must be cleared before
    // UpdateColorAndTrans, whose last step is the window's first drawing.
    building_ = false;
    UpdateColorAndTrans();
}

frmCalcPhotometrics::~frmCalcPhotometrics() = default;

// Rebuilds rows_ and the tree together. A node's key leads back to a position in rows_, so
// replacing one without the other would make a click pick the wrong fixture.
void frmCalcPhotometrics::BuildFixtureTree() {
    TreeView1->clear();
    rows_ = BuildFixtureTreeRows();
    std::map<std::string, QTreeWidgetItem*> items;
    for (const ChoiceNode& node : FixtureTreeNodes(rows_)) {
        QTreeWidgetItem* item;
        // A parent is found only if its node came earlier in the list; a node whose parent is not
        // yet known goes to the top level.
        auto parent = items.find(node.parent);
        if (parent != items.end())
            item = new QTreeWidgetItem(parent->second);
        else
            item = new QTreeWidgetItem(TreeView1);
        item->setText(0, QString::fromStdString(node.text));
        item->setData(0, Qt::UserRole, QString::fromStdString(node.key));
        items[node.key] = item;
    }
    TreeView1->expandAll();
}

// Writes the length unit beside the three criteria (11 to 13) and the first three results (14 to
// 16), and lux or fc beside the illuminance.
void frmCalcPhotometrics::ShowUnitLabels() {
    const QString length = MeasureSystem == 2 ? QStringLiteral("m") : QStringLiteral("ft");
    for (int i = 11; i <= 16; ++i) ParLabel[static_cast<size_t>(i)]->setText(length);
    ParLabel[17]->setText(MeasureSystem == 2 ? QStringLiteral("lux") : QStringLiteral("fc"));
    // Records the system the criteria boxes are now labelled in. ShowCriteriaInDesignUnits
    // converts from it, so the boxes must be converted before this method runs.
    criteriaSystem_ = MeasureSystem;
}

// Brings the window into line with another design. The tree comes first, since the search for the
// pick goes through the new rows_. The criteria are converted before ShowUnitLabels, which
// overwrites the old system they are converted from; the other way round the numbers would stay
// and only their units change. One drawing at the end covers all the steps.
void frmCalcPhotometrics::ShowDesignInHand() {
    BuildFixtureTree();
    ShowPickOfDesignInHand();
    ShowCriteriaInDesignUnits();
    ShowUnitLabels();
    DrawBeamViews();
}

// Looks the current fixture up again in the new tree by maker and model, and takes over the record
// found there, since the same type may differ in the new design. Without a match the pick is let
// go and the window goes back to its unpicked state.
void frmCalcPhotometrics::ShowPickOfDesignInHand() {
    // The pick is the program's, not the window's: a window closed earlier, kept hidden, may
    // have let it go already, and then this one shows none too.
    const FixtureType picked = CurrentCalcFixtureRecord();
    if (picked != FixtureType{}) {
        for (const FixtureTreeRow& row : rows_) {
            const FixtureType& type = FixtureTypes(row.TypeIndex);
            if (type.Manuf != picked.Manuf || type.Model != picked.Model) continue;
            CalcState.CalcFixtures[2] = type;
            ShowCalcFixture();
            return;
        }
    }
    CalcState.CalcFixtures = {};
    CalcState.CurrentCalcFixture = 0;
    SelectInstLabel->clear();
    {
        // Blocked because setting the range or value would draw at once, while the criteria are
        // still in the old units. The labels are therefore written by hand below.
        const QSignalBlocker quiet(FocusAngleScroll);
        FocusAngleScroll->setRange(0, 200);
        FocusAngleScroll->setValue(0);
    }
    for (QLabel* label : AngleLabel) label->setText(QStringLiteral("0"));
    photograph_.clear();
    ResumeNextStep([&] {
        PictureDisplay[0]->surface().SetBackColor(0xFFFFFF);
        PictureDisplay[0]->surface().Cls();
    });
    PictureDisplay[0]->update();
}

// Converts each criterion from criteriaSystem_ to the design's system.
void frmCalcPhotometrics::ShowCriteriaInDesignUnits() {
    // Each box rewritten keeps its limits, as a typed change does; the views are drawn once,
    // after all of them.
    for (QLineEdit* box : Parameter) {
        // Without this every rewritten box would run Parameter_Change and draw with some boxes
        // converted and others not.
        const QSignalBlocker quiet(box);
        box->setText(QString::fromStdString(
            CriterionInSystem(box->text().toStdString(), criteriaSystem_, MeasureSystem)));
        KeepParameterInLimits(*box);
    }
}

// Makes the clicked fixture the current one and redraws. A node whose key gives no position in
// rows_ is ignored and the earlier pick stays.
void frmCalcPhotometrics::TreeView1_NodeClick(QTreeWidgetItem* node) {
    if (!node) return;
    const int32_t row = FixtureRowOfKey(node->data(0, Qt::UserRole).toString().toStdString());
    if (row < 0 || row >= static_cast<int32_t>(rows_.size())) return;
    const int32_t index = rows_[static_cast<size_t>(row)].TypeIndex;
    CalcState.CurrentCalcFixture = 2;
    // Emptied first, so that an index outside FixtureTypes leaves a blank record and not the
    // fixture picked before.
    CalcState.CalcFixtures[2] = FixtureType{};
    if (FixtureTypes.IsCreated() && index >= 1 && index <= FixtureTypes.UBound())
        CalcState.CalcFixtures[2] = FixtureTypes(index);
    ShowCalcFixture();
    DrawBeamViews();
}

// Shows the current record's name, focus range and photograph. It does not draw the beam views;
// both callers see to that afterwards.
void frmCalcPhotometrics::ShowCalcFixture() {
    const FixtureType& r = CurrentCalcFixtureRecord();
    SelectInstLabel->setText(QString::fromStdString(r.Manuf + " - " + r.Model));
    // nearbyint rounds halves to the even number in the default rounding mode: 12.5 becomes 12 and
    // 13.5 becomes 14.
    const int low = static_cast<int>(std::nearbyint(r.AngleFMin));
    // A highest angle of 0 or less counts as a fixed focus: the range shrinks to the one lowest
    // angle.
    const int high = r.AngleFMax > 0 ? static_cast<int>(std::nearbyint(r.AngleFMax)) : low;
    {
        const QSignalBlocker quiet(FocusAngleScroll);
        // A record may hold its angles in falling order. Given 50 and 15 as they stand, Qt would
        // allow only 50; sorted, the bar runs from 15 to 50. The bar also pulls its old value into
        // the new range, which is why the labels are read back from it.
        FocusAngleScroll->setRange(std::min(low, high), std::max(low, high));
    }
    AngleLabel[0]->setText(QString::number(FocusAngleScroll->minimum()));
    AngleLabel[1]->setText(QString::number(FocusAngleScroll->maximum()));
    AngleLabel[2]->setText(QString::number(FocusAngleScroll->value()));
    // Cleared before the search, so a fixture without a usable picture does not leave the previous
    // one's path for SheetInputs.
    photograph_.clear();
    PictureBox& photo = *PictureDisplay[0];
    ResumeNextStep([&] {
        photo.surface().SetBackColor(0xFFFFFF);
        photo.surface().Cls();
    });
    if (r.PicFile.empty()) return;
    // The first extension found on disk decides. If that file fails to load, the others are not
    // tried.
    for (const char* extension : {".bmp", ".jpg", ".gif", ".png"}) {
        const fs::path path = fs::path(PictureDirectory) / (r.PicFile + extension);
        // The error_code form of exists reports trouble such as an unreadable folder without
        // throwing; the file then counts as absent.
        std::error_code error;
        if (!fs::exists(path, error)) continue;
        ResumeNext next;
        next([&] {
            QImageSurface& surface = photo.surface();
            auto picture = surface.LoadPicture(path.string());
            // Pixel mode has to be set before ScaleWidth and ScaleHeight are read, as they are
            // compared with the picture's size in pixels.
            surface.SetScaleMode(Surface::vbPixels);
            const float w = static_cast<float>(picture->WidthPixels()),
                        h = static_cast<float>(picture->HeightPixels());
            // Shrinks to fit but never enlarges. On a 400 by 300 surface an 800 by 400 picture
            // gets min(1, 0.5, 0.75) = 0.5, so it is painted 400 by 200, starting at x 0 and y 50.
            const float scale =
                std::min({1.0f, surface.ScaleWidth() / w, surface.ScaleHeight() / h});
            surface.PaintPicture(*picture, (surface.ScaleWidth() - w * scale) / 2,
                                 (surface.ScaleHeight() - h * scale) / 2, w * scale, h * scale);
        });
        // Only a picture that was loaded and painted is remembered for the specification sheet.
        if (!next.Failed()) photograph_ = path.string();
        photo.update();
        return;
    }
}

// Gives both views a scale in feet from their zoom bars. The width follows from the height and the
// pixel aspect, so a foot is equally long both ways and circles stay round. A view without height
// yet uses 1.4.
void frmCalcPhotometrics::SetViewScales() {
    for (int i = 0; i < 2; ++i) {
        QImageSurface& view = PictureDisplay[static_cast<size_t>(i + 1)]->surface();
        const float aspect =
            view.ClientHeightPixels() > 0
                ? static_cast<float>(view.ClientWidthPixels()) / view.ClientHeightPixels()
                : 1.4f;
        const float v = static_cast<float>(ZoomScroll[static_cast<size_t>(i)]->value());
        view.SetScaleMode(Surface::vbUser);
        view.SetScaleHeight(v);
        view.SetScaleWidth(v * aspect);
        // The plan has its origin in the middle, the section at the bottom edge. With zoom 40 and
        // 600 by 400 pixels both are 60 wide from -30; the plan runs from -20 to 20, the section
        // from -40 to 0.
        view.SetScaleTop(i == 0 ? -v / 2 : -v);
        view.SetScaleLeft(-(v * aspect) / 2);
    }
}

// Takes a fresh snapshot of the inputs at each call. The boxes are passed on as raw text, not as
// numbers, and the transmission is filled in even when the filter is switched off, with UseFilter
// telling which applies.
BeamCriteria frmCalcPhotometrics::Criteria() const {
    BeamCriteria c;
    c.FocusMin = FocusAngleScroll->minimum();
    c.FocusMax = FocusAngleScroll->maximum();
    c.FocusValue = FocusAngleScroll->value();
    c.TrimText = Parameter[0]->text().toStdString();
    c.DistanceText = Parameter[1]->text().toStdString();
    c.FocusText = Parameter[2]->text().toStdString();
    c.UseFilter = UseFilter->isChecked();
    c.FilterTransmission = filters_.Transmission;
    return c;
}

// Writes the five results in the row order of the constructor. The illuminance is cut down to a
// whole number, so 12.9 shows as 12.
void frmCalcPhotometrics::ShowResults(const BeamCalculation& calc) {
    BeamResultsLabel[0]->setText(
        QString::fromStdString(FormatCalcLength(calc.BeamDiameter, MeasureSystem)));
    BeamResultsLabel[1]->setText(
        QString::fromStdString(FormatCalcLength(calc.FieldDiameter, MeasureSystem)));
    BeamResultsLabel[2]->setText(
        QString::fromStdString(FormatCalcLength(calc.ThrowDistance, MeasureSystem)));
    BeamResultsLabel[3]->setText(QString::fromStdString(FormatPlain(calc.IncidenceAngle)));
    BeamResultsLabel[4]->setText(QString::fromStdString(FormatPlain(std::floor(calc.Illuminance))));
}

// The common end of almost every change. The calculation is filled, then computed, and only then
// shown and drawn, as the labels and both views read the same finished calc.
void frmCalcPhotometrics::DrawBeamViews() {
    if (building_) return;
    BeamCalculation calc =
        FillBeamCalculation(Criteria(), CurrentCalcFixtureRecord(), MeasureSystem);
    ComputeBeamResults(calc, MeasureSystem);
    ShowResults(calc);
    const uint32_t colour = UseFilter->isChecked() ? filters_.Colour : kBeamViewWhite;
    ResumeNextStep([&] {
        DrawPlanBeamView(PictureDisplay[1]->surface(), calc, MeasureSystem, colour, ModelName(0));
    });
    ResumeNextStep([&] {
        DrawSectionBeamView(PictureDisplay[2]->surface(), calc, MeasureSystem, colour,
                            ModelName(1));
    });
    PictureDisplay[1]->update();
    PictureDisplay[2]->update();
}

// Shows the results for one point of a view. Nothing is repainted, and the readings stand until
// the next DrawBeamViews puts the beam's own results back.
void frmCalcPhotometrics::MeasureAtPoint(float across, float height, float horizontal) {
    BeamCalculation calc =
        FillBeamCalculation(Criteria(), CurrentCalcFixtureRecord(), MeasureSystem);
    // The views draw in feet whatever the measuring system.
    calc.PointAcross = across;
    calc.PointHeight = height;
    calc.PointHorizontal = horizontal;
    ComputePointIlluminance(calc, MeasureSystem);
    ShowResults(calc);
}

// Runs on every keystroke. When the limit rewrites the box, setText sends textChanged again and
// this method runs a second time inside the first: 2500 becomes 1000, which is within the limits,
// so it stops there.
void frmCalcPhotometrics::Parameter_Change(int index) {
    KeepParameterInLimits(*Parameter[static_cast<size_t>(index)]);
    DrawBeamViews();
}

// Holds the value between -1000 and 1000. The text is replaced only when it is outside, so what
// the user is typing is otherwise left untouched.
void frmCalcPhotometrics::KeepParameterInLimits(QLineEdit& box) {
    const double value = ReadDecimalText(box.text().toStdString());
    if (value > 1000)
        box.setText(QStringLiteral("1000"));
    else if (value < -1000)
        box.setText(QStringLiteral("-1000"));
}

// Fills grid 1 with the filters of one maker, or grid 0 with the chosen filters, where the maker
// is ignored. The index stored in each row differs: in grid 1 it is a position in Gels, in grid 0
// a position in selectedGels_ counted from 1. AddFilter takes the first kind and DeleteFilter the
// second.
void frmCalcPhotometrics::setupDataGrid(int grid, const std::string& maker) {
    QTableWidget* table = DataGrid[static_cast<size_t>(grid)];
    table->clear();
    table->setColumnCount(7);
    // The alias heading is text 4862 without its colon; "Manuf" stays as it is, the table's
    // text 1260 carrying a colon for its other uses.
    QString alias = ResourceText(4862).trimmed();
    if (alias.endsWith(QLatin1Char(':'))) alias = alias.left(alias.size() - 1).trimmed();
    table->setHorizontalHeaderLabels({ResourceText(2217), alias, QStringLiteral("Manuf"),
                                      ResourceText(1261), ResourceText(1263), ResourceText(1262),
                                      ResourceText(1264)});
    const int widths[7] = {40, 67, 67, 58, 170, 58, 78};
    for (int c = 0; c < 7; ++c) table->setColumnWidth(c, widths[c]);
    // The pointers refer to entries of Gels or selectedGels_ and hold only while those arrays are
    // unchanged, so they must not be kept beyond this call.
    std::vector<std::pair<int32_t, const GelColor*>> shown;
    if (grid == 1) {
        for (int32_t i : GelsOfMaker(Gels, maker)) shown.emplace_back(i, &Gels(i));
    } else {
        // Counted from 1, because 0 means that no row is selected.
        for (size_t i : FilterListRows(selectedGels_))
            shown.emplace_back(static_cast<int32_t>(i + 1), &selectedGels_[i]);
    }
    table->setRowCount(static_cast<int>(shown.size()));
    int row = 0;
    for (const auto& [index, gel] : shown) {
        auto* swatch = new QTableWidgetItem;
        swatch->setBackground(QColor(gel->Red, gel->Green, gel->Blue));
        table->setItem(row, 0, swatch);
        const QString cells[6] = {
            QString::fromStdString(gel->Alias), QString::fromStdString(gel->Manuf),
            QString::number(gel->ColorNumber),  QString::fromStdString(gel->ColorName),
            QString::number(gel->Transmission), QString::number(gel->MiredShift)};
        for (int c = 0; c < 6; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setData(Qt::UserRole, index);
            table->setItem(row, c + 1, item);
        }
        ++row;
    }
    // Leaves no current row after a refill, so a second press of a button does nothing until the
    // user selects a row again.
    table->setCurrentCell(-1, -1);
}

// Puts a copy of the filter on the list, so the same filter can be added twice and then counts as
// two entries. Index 0, from an empty selection, is ignored.
void frmCalcPhotometrics::AddFilter(int32_t gelIndex) {
    if (gelIndex <= 0 || !Gels.IsCreated() || gelIndex > Gels.UBound()) return;
    selectedGels_.push_back(Gels(gelIndex));
    setupDataGrid(0, "");
    UpdateColorAndTrans();
}

void frmCalcPhotometrics::DeleteFilter(int32_t entry) {
    if (entry <= 0 || entry > static_cast<int32_t>(selectedGels_.size())) return;
    // The entry is marked and not erased, so the positions of the others do not shift. Entry 2
    // marks element 1. The whole list, marked entries included, goes to FilterListRows and
    // CombineFilters.
    selectedGels_[static_cast<size_t>(entry - 1)].Flag = -1;
    setupDataGrid(0, "");
    UpdateColorAndTrans();
}

// Must follow every change of selectedGels_, as the drawing and the criteria use the combined
// result in filters_ and not the list itself.
void frmCalcPhotometrics::UpdateColorAndTrans() {
    filters_ = CombineFilters(selectedGels_);
    GELTrans->setText(QString::fromStdString(FormatTransmission(filters_.Transmission)));
    const uint32_t c = filters_.Colour;
    // The colour holds red in the lowest byte, then green, then blue: 0x0080FF gives rgb(255, 128,
    // 0).
    Picture1->setStyleSheet(QStringLiteral("background: rgb(%1, %2, %3)")
                                .arg(c & 0xFF)
                                .arg((c >> 8) & 0xFF)
                                .arg((c >> 16) & 0xFF));
    DrawBeamViews();
}

// Collects what a specification sheet needs from the window as it stands, so the sheet repeats the
// criteria and zooms on screen. PhotographFile is empty when no picture was painted.
SpecSheetInputs frmCalcPhotometrics::SheetInputs() const {
    SpecSheetInputs in;
    in.Criteria = Criteria();
    in.PhotographFile = photograph_;
    in.PlanViewHeight = static_cast<float>(ZoomScroll[0]->value());
    in.SectionViewHeight = static_cast<float>(ZoomScroll[1]->value());
    const QSize plan = PictureDisplay[1]->size();
    in.ViewAspect = plan.height() > 0 ? static_cast<float>(plan.width()) / plan.height() : 1.4f;
    // Keeps a very wide or narrow window from distorting the sheet's layout: a plan view of 900 by
    // 400 has aspect 2.25 and is passed on as 1.45.
    in.ViewAspect = std::clamp(in.ViewAspect, 0.8f, 1.45f);
    in.PlanModel = ModelName(0);
    in.SectionModel = ModelName(1);
    in.MeasureSystem = MeasureSystem;
    return in;
}

// Does nothing as long as no runner is installed.
void frmCalcPhotometrics::PrintCommand() {
    if (SpecSheetOptionsRunner()) SpecSheetOptionsRunner()(*this);
}

// The redraw afterwards picks up new model names, since ModelName reads the settings at each
// drawing.
void frmCalcPhotometrics::SelectModelCommand() {
    if (ModelChoiceRunner()) ModelChoiceRunner()(*this);
    DrawBeamViews();
}

// True lets the command go on. With ViewerMode other than 0 the question is skipped; otherwise
// only OK gives true.
bool frmCalcPhotometrics::ConfirmNew() {
    if (ViewerMode != 0) return true;
    return MsgBox(std::string("'New' will clear all work and load the default design.\n"
                              "Select OK to continue\nCancel to abort 'New' command"),
                  vbOKCancel | vbCritical) == vbOK;
}

// Switches the view page and returns true for the keys it uses, false for the rest. The numbers
// are the order in which the constructor added the pages, with 3 the filter page, so a page
// inserted there must be matched here.
bool frmCalcPhotometrics::Form_KeyUp(int key) {
    switch (key) {
        case Qt::Key_F3:
            ViewTab->setCurrentIndex(1);
            return true;
        case Qt::Key_F4:
            ViewTab->setCurrentIndex(2);
            return true;
        case Qt::Key_F6:
            ViewTab->setCurrentIndex(3);
            return true;
        case Qt::Key_F7:
            ViewTab->setCurrentIndex(0);
            return true;
        default:
            return false;
    }
}

void frmCalcPhotometrics::resizeEvent(QResizeEvent* event) {
    CalculatorWindow::resizeEvent(event);
}
