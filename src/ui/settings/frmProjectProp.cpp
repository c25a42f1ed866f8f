/*
 * Edits the design's project settings on eight tab pages, which the constructor builds and
 * Form_Load fills from one ProjectPropForm. That form is kept as loaded_; on OK, FormOfControls
 * collects a second one, and ApplyProjectPropForm gets both. Dimmers, group names and the chosen
 * picture are held in dimmers_, groups_ and the pendingImage members, which the handlers change
 * before redrawing. Both grids share the cell block in Edit, and eventFilter handles keys, focus
 * and the colour boxes. The attribute text sizes take a separate path: cmdApplyChanges_Click
 * applies them at once, without waiting for OK.
 */
#include "ui/settings/frmProjectProp.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <filesystem>

#include "base/enc64.h"
#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "libraries/symboltextsizes.h"
#include "model/currentstate.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_layers.h"
#include "model/userfolders.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "shell/helptopics.h"
#include "storage/imagepicker.h"
#include "ui/common/formhelpers.h"
#include "ui/settings/settingswindow.h"
#include "ui/shell/localizeform.h"
#include "ui/storage/frmSelectImage.h"

namespace {

// Given in the units that Twips converts, like the other positions in this window.
constexpr int kPageWidth = 5385;
constexpr int kPageHeight = 7300;
constexpr int kImageWidth = 4935;
constexpr int kImageHeight = 3855;

// This array and the next two run in step, one entry for each tab. An id of 0 means that the
// caption comes from kTabCaptions and the tab gets no tag.
const int32_t kTabIds[8] = {3209, 3210, 3207, 3296, 3150, 2460, 0, 0};
const char* const kTabCaptions[8] = {"", "", "", "", "", "", "Project Info", "Project Image"};
const int16_t kHelpTopics[8] = {88, 91, 89, 81, 96, 97, 1000, 6};

// Describes one number box of the control page: its object name, the id of its label, the limits
// and the substitute text handed to ControlBoxText, and the F1 help, in which a vertical bar
// stands for a line break.
struct ControlBox {
    const char* name;
    int32_t label;
    int32_t lo, hi;
    const char* replacement;
    const char* help;
};
// The order must match the box arrays in BuildControl and in the F1 branch of eventFilter, which
// pair entry i with box i.
const ControlBox kControlBoxes[4] = {
    {"MaxChannels", 3241, 1, 32000, "1",
     "Enter the number of control channels the lighting console has to be used in this design.|"
     "This setting is used when setting up the Data Editor grid."},
    {"NumDMXBuses", 3275, 1, 32000, "1",
     "Enter the number of DMX buses or universes to be used in this design.|This setting is used "
     "when setting up the Data Editor grid."},
    {"NumCircuits", 3244, 1, 32000, "1",
     "Enter the maximum number of circuits available.|This setting is used when setting up the "
     "Patch Grid."},
    {"CircuitLoad", 3245, 1, 10000, "1200", "Enter the maximum circuit loading in Watts."}};

// The caller hands the item to a table with setItem, which then owns it.
QTableWidgetItem* Cell(const QString& text, bool shaded = false) {
    auto* item = new QTableWidgetItem(text);
    if (shaded)
        item->setBackground(QApplication::palette().color(QPalette::Inactive, QPalette::Window));
    return item;
}

// Offers the even sizes from 6 to 24. The box is editable, so a size such as 7 can be typed.
QComboBox* SizeBox(QWidget* parent, const QString& name, int left, int top) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    for (int size = 6; size <= 24; size += 2) box->addItem(QString::number(size));
    box->setGeometry(Twips(left, top, 800, 315));
    return box;
}

}  // namespace

frmProjectProp::frmProjectProp(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmProjectProp"));
    setProperty("tag", 3197);
    setWindowTitle(ResourceText(3197));
    setFixedSize(Twips(0, 0, 7110, 8835).size());
    // The eight captions take two rows of tabs in the window font, each caption whole.
    TabStrip1 = new MultiRowTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    for (int i = 0; i < 8; ++i) {
        const int tab = TabStrip1->addTab(kTabIds[i] ? ResourceText(kTabIds[i])
                                                     : QString::fromLatin1(kTabCaptions[i]));
        if (kTabIds[i])
            TabStrip1->setTabData(tab, QVariantMap{{QStringLiteral("tag"), kTabIds[i]}});
    }
    // The height of the strip depends on how the tabs wrap at this width, so it is set after all
    // tabs are added and before the pages take their top from it.
    const QRect strip = Twips(120, 120, kPageWidth, 360);
    TabStrip1->setGeometry(strip.x(), strip.y(), strip.width(),
                           TabStrip1->heightForWidth(strip.width()));
    // The pages lie under the tabs' rows.
    const QRect place = Twips(120, 0, kPageWidth, kPageHeight);
    for (int i = 0; i < 8; ++i) {
        auto* page = new QFrame(this);
        page->setObjectName(QStringLiteral("AttrFrame%1").arg(i));
        page->setGeometry(place.x(), TabStrip1->geometry().bottom() + 1, place.width(),
                          place.height());
        AttrFrame.push_back(page);
    }
    // Page i belongs to tab i; showing one hides the other seven.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int tab) {
        for (size_t i = 0; i < AttrFrame.size(); ++i)
            AttrFrame[i]->setVisible(static_cast<int>(i) == tab);
    });
    OKSystemSettings = SettingsButton(this, "OKSystemSettings", 3201, 5640, 480, 1300, 360);
    CancelSystemSettings = SettingsButton(this, "CancelSystemSettings", 3202, 5640, 960, 1300, 360);
    SystemSettingsHelp = SettingsButton(this, "SystemSettingsHelp", 3203, 5640, 1440, 1300, 360);
    connect(OKSystemSettings, &QPushButton::clicked, this, [this] { OKSystemSettings_Click(); });
    connect(CancelSystemSettings, &QPushButton::clicked, this, [this] { reject(); });
    connect(SystemSettingsHelp, &QPushButton::clicked, this, [this] {
        const int tab = TabStrip1->currentIndex();
        // currentIndex can be -1, so the index is checked before it is used on kHelpTopics; topic
        // 6 is the fallback.
        ShowHelpTopic(tab >= 0 && tab < 8 ? kHelpTopics[tab] : 6);
        DoEvents();
    });
    // The order matters: BuildGroups sizes CmdButtonGroup and EditText, and BuildControl fills
    // their later slots and connects all four buttons. Form_Load writes to controls of all pages
    // and therefore comes last.
    BuildPreferences();
    BuildGroups();
    BuildControl();
    BuildLayersColorsFonts();
    BuildProjectPages();
    Form_Load();
}

void frmProjectProp::BuildPreferences() {
    QFrame* page = AttrFrame[0];
    int top = 60;
    for (int i = 0; i < kPreferenceChecks; ++i) {
        const PreferenceCheck& check = kPreferenceCheckTable[static_cast<size_t>(i)];
        QCheckBox* box = SettingsCheck(page, check.control, check.captionId, 120, top, 5200, 270,
                                       QString::fromLatin1(check.caption));
        // A tip id wins over the literal tip. The tip must point to a string, if only an empty
        // one, because its first character is read to see whether there is a tip.
        if (check.tipId) {
            box->setProperty("toolTipId", check.tipId);
            box->setToolTip(ResourceText(check.tipId));
        } else if (*check.tip) {
            box->setToolTip(QString::fromLatin1(check.tip));
        }
        PreferenceChecks.push_back(box);
        // The first row is a little taller because DisplayGelAs stands beside it: the boxes start
        // at 60, 390, 675 and so on.
        top += i == 0 ? 330 : 285;
    }
    DisplayGelAs = SettingsText(page, "DisplayGelAs", 3600, 60, 900, 270);
    QLabel* label = SettingsLabel(page, "lblSelectDistance", 3259, 120, top + 60, 2400, 300);
    label->setProperty("toolTipId", 3260);
    label->setToolTip(ResourceText(3260));
    SelectDistance = SettingsText(page, "SelectDistance", 2640, top + 30, 900, 300);
    SelectDistance->setProperty("toolTipId", 3268);
    SelectDistance->setToolTip(ResourceText(3268));
    SelectDistance->installEventFilter(this);
}

void frmProjectProp::BuildGroups() {
    QFrame* page = AttrFrame[1];
    GroupNameGrid = new QTableWidget(page);
    GroupNameGrid->setObjectName(QStringLiteral("GroupNameGrid"));
    GroupNameGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GroupNameGrid->verticalHeader()->hide();
    GroupNameGrid->setGeometry(Twips(120, 120, 3700, kPageHeight - 240));
    // Slots 0 and 1 of the buttons are filled here, 2 and 3 in BuildControl. EditText uses slots 0
    // and 2; slot 1 stays null.
    CmdButtonGroup.assign(4, nullptr);
    EditText.assign(3, nullptr);
    CmdButtonGroup[0] = SettingsButton(page, "CmdButtonGroup0", 3403, 4000, 120, 1200, 360);
    CmdButtonGroup[1] = SettingsButton(page, "CmdButtonGroup1", 3406, 4000, 600, 1200, 360);
    EditText[0] = SettingsText(page, "EditText0", 0, 0, 100, 100);
    EditText[0]->setFrame(false);
    EditText[0]->hide();
    EditText[0]->installEventFilter(this);
    new CellEditing(
        GroupNameGrid, [](int col) { return col == 1; },
        [this](int code, const CellBlock& block) {
            Edit = block;
            CellEditing::StartText(EditText[0], GroupNameGrid, code);
        });
}

void frmProjectProp::BuildControl() {
    QFrame* page = AttrFrame[2];
    // Pointers to the members let one loop create the four boxes and store each in its own member.
    QLineEdit** boxes[4] = {&MaxChannels, &NumDMXBuses, &NumCircuits, &CircuitLoad};
    for (int i = 0; i < 4; ++i) {
        const ControlBox& spec = kControlBoxes[i];
        const std::string label = std::string("lbl") + spec.name;
        SettingsLabel(page, label.c_str(), spec.label, 120, 150 + i * 400, 2400, 300);
        QLineEdit* box = SettingsText(page, spec.name, 2640, 120 + i * 400, 1000, 315);
        box->installEventFilter(this);
        *boxes[i] = box;
        // Runs on each change of the text, including those made by Form_Load. The nested setText
        // raises textChanged again, which ends once ControlBoxText returns the text it was given.
        // box and spec are captured by value because both end with the loop pass.
        connect(box, &QLineEdit::textChanged, this, [box, spec] {
            const QString checked = QString::fromStdString(
                ControlBoxText(box->text().toStdString(), spec.lo, spec.hi, spec.replacement));
            if (checked != box->text()) box->setText(checked);
        });
    }
    SettingsLabel(page, "lblCircuitType", 3246, 120, 1750, 2400, 300);
    CircuitTypeList = new QComboBox(page);
    CircuitTypeList->setObjectName(QStringLiteral("CircuitTypeList"));
    CircuitTypeList->setEditable(true);
    CircuitTypeList->setGeometry(Twips(2640, 1720, 2000, 315));
    CircuitTypeList->installEventFilter(this);
    SettingsLabel(page, "lblDimmer", 3248, 120, 2200, 2400, 300);
    DimmerGrid = new QTableWidget(page);
    DimmerGrid->setObjectName(QStringLiteral("DimmerGrid"));
    DimmerGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DimmerGrid->verticalHeader()->hide();
    DimmerGrid->setGeometry(Twips(120, 2520, 3000, kPageHeight - 2640));
    cmdFillDwn = SettingsButton(page, "cmdFillDwn", 2932, 3300, 2520, 1500, 360);
    cmdFillSeries = SettingsButton(page, "cmdFillSeries", 2934, 3300, 3000, 1500, 360);
    cmdFillDwn->setProperty("toolTipId", 2933);
    cmdFillSeries->setProperty("toolTipId", 2935);
    CmdButtonGroup[2] = SettingsButton(page, "CmdButtonGroup2", 3403, 3300, 3600, 1500, 360);
    CmdButtonGroup[3] = SettingsButton(page, "CmdButtonGroup3", 3406, 3300, 4080, 1500, 360);
    EditText[2] = SettingsText(page, "EditText2", 0, 0, 100, 100);
    EditText[2]->setFrame(false);
    EditText[2]->hide();
    EditText[2]->installEventFilter(this);
    new CellEditing(
        DimmerGrid, [](int col) { return col == 1 || col == 2; },
        [this](int code, const CellBlock& block) {
            // Code 0 carries no typed character and passes; of the typed characters only digits
            // open the editor, as these cells hold numbers.
            if (code != 0 && (code < '0' || code > '9')) return;
            Edit = block;
            CellEditing::StartText(EditText[2], DimmerGrid, code);
        });
    // Buttons 0 and 1 come from BuildGroups, so all four exist by now; the index selects the case
    // in CmdButtonGroup_Click.
    for (int i = 0; i < 4; ++i)
        connect(CmdButtonGroup[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { CmdButtonGroup_Click(i); });
    connect(cmdFillDwn, &QPushButton::clicked, this, [this] { cmdFillDwn_Click(); });
    connect(cmdFillSeries, &QPushButton::clicked, this, [this] { cmdFillSeries_Click(); });
    for (QTableWidget* grid : {DimmerGrid, GroupNameGrid})
        connect(grid, &QTableWidget::itemSelectionChanged, this, [this, grid] {
            // Edit follows the last selection in either grid, so the fill buttons have a block to
            // work on without an editor having been opened. Where col is below 1, a group block is
            // ignored and a dimmer block starts at column 1, which keeps Edit.col off the first
            // column.
            CellBlock block = CellEditing::BlockOf(grid);
            if (grid == GroupNameGrid && block.col < 1) return;
            if (grid == DimmerGrid && block.col < 1) block.col = 1;
            Edit = block;
        });
}

void frmProjectProp::BuildLayersColorsFonts() {
    const int32_t layerLabels[4] = {2255, 3093, 3096, 3098};
    // Box i is filled from and read back into defaultLayers[i], so the order of the labels is the
    // order of that array.
    for (int i = 0; i < 4; ++i) {
        const std::string label = "lbldefLayers" + std::to_string(i);
        const std::string name = "defLayers" + std::to_string(i);
        SettingsLabel(AttrFrame[3], label.c_str(), layerLabels[i], 120, 150 + i * 450, 2000, 300);
        auto* box = new QComboBox(AttrFrame[3]);
        box->setObjectName(QString::fromStdString(name));
        box->setGeometry(Twips(2200, 120 + i * 450, 2800, 315));
        defLayers.push_back(box);
    }
    // Indexed by the numbers in kColorBoxIndex, not by screen row, so these must lie from 0 to 9.
    // Slots without a box stay null, which is why eventFilter tests the pointer first.
    ColorBox.assign(10, nullptr);
    for (size_t row = 0; row < kColorBoxIndex.size(); ++row) {
        const int index = kColorBoxIndex[row];
        auto* box = new QLabel(AttrFrame[4]);
        box->setObjectName(QStringLiteral("ColorBox%1").arg(index));
        box->setGeometry(Twips(300, 200 + static_cast<int>(row) * 480, 372, 348));
        box->setProperty("toolTipId", 3175);
        box->setToolTip(ResourceText(3175));
        // A QLabel takes no focus by default; with this a click gives it FocusIn and FocusOut,
        // which eventFilter shows in the border.
        box->setFocusPolicy(Qt::ClickFocus);
        box->installEventFilter(this);
        ColorBox[static_cast<size_t>(index)] = box;
        const std::string label = "ColorLabel" + std::to_string(index);
        SettingsLabel(AttrFrame[4], label.c_str(), kColorLabelIds[row], 840,
                      230 + static_cast<int>(row) * 480, 3000, 300,
                      QString::fromLatin1(kColorLabels[row]));
    }
    SettingsLabel(AttrFrame[4], "lblColorHint", 3174, 300, 3200, 4000, 300);

    QFrame* fonts = AttrFrame[5];
    SettingsLabel(fonts, "lblStyle", 2464, 1800, 60, 2000, 300);
    SettingsLabel(fonts, "lblSize", 2465, 4300, 60, 800, 300);
    // Rows top to bottom: rigging, cable, lines, reports and its two sizes, instruments.
    const int order[5] = {1, 2, 3, 4, 0};
    // Follows the screen row, while FontStyle, SizeFont and the object names go by the index i
    // taken from order.
    const int32_t rowLabels[5] = {3098, 3097, 2468, 2469, 2470};
    FontStyle.assign(5, nullptr);
    SizeFont.assign(7, nullptr);
    for (int row = 0; row < 5; ++row) {
        const int i = order[row];
        // Index 0 moves down to place 6, at 360 + 6 * 400 = 2760, because the two report sizes
        // below take 1960 and 2360.
        const int top = 360 + (i == 0 ? 6 : row) * 400;
        const std::string label = "lblFontRow" + std::to_string(i);
        SettingsLabel(fonts, label.c_str(), rowLabels[row], 120, top + 30, 1600, 300);
        auto* name = new QComboBox(fonts);
        name->setObjectName(QStringLiteral("FontStyle%1").arg(i));
        name->setGeometry(Twips(1800, top, 2400, 315));
        name->installEventFilter(this);
        FontStyle[static_cast<size_t>(i)] = name;
        SizeFont[static_cast<size_t>(i)] =
            SizeBox(fonts, QStringLiteral("SizeFont%1").arg(i), 4300, top);
        SizeFont[static_cast<size_t>(i)]->installEventFilter(this);
    }
    const char* const reportSizes[2] = {"Report Name Text", "Report Body Text Size"};
    // Sizes 5 and 6 have no font box of their own, so SizeFont has seven entries against five in
    // FontStyle.
    for (int i = 5; i <= 6; ++i) {
        const int top = 360 + (i - 1) * 400;
        const std::string label = "lblFontRow" + std::to_string(i);
        SettingsLabel(fonts, label.c_str(), 0, 1800, top + 30, 2400, 300,
                      QString::fromLatin1(reportSizes[i - 5]));
        SizeFont[static_cast<size_t>(i)] =
            SizeBox(fonts, QStringLiteral("SizeFont%1").arg(i), 4300, top);
    }
    ChangeFont = SettingsButton(fonts, "ChangeFont", 2463, 120, 3300, 1800, 360);
    connect(ChangeFont, &QPushButton::clicked, this, [this] { ChangeFont_Click(); });
    SettingsLabel(fonts, "lblAttrSizes", 0, 120, 3800, 5000, 300,
                  QStringLiteral("Symbol Attribute Text Size"));
    // Counted from 1 to 10, so slot 0 stays null and loops must start at 1.
    AttrFontSize.assign(11, nullptr);
    for (int i = 1; i <= 10; ++i) {
        // Two columns of five: box 7 goes to the right column, second row, at 4150 + 1 * 400 =
        // 4550.
        const int left = i <= 5 ? 120 : 2700;
        const int top = 4150 + ((i - 1) % 5) * 400;
        const std::string label = "AttrLabel" + std::to_string(i);
        SettingsLabel(fonts, label.c_str(), 2215 + i, left, top + 30, 1600, 300);
        AttrFontSize[static_cast<size_t>(i)] =
            SizeBox(fonts, QStringLiteral("AttrFontSize%1").arg(i), left + 1650, top);
    }
    cmdApplyChanges = SettingsButton(fonts, "cmdApplyChanges", 0, 120, 6250, 1800, 360,
                                     QStringLiteral("Apply Changes"));
    connect(cmdApplyChanges, &QPushButton::clicked, this, [this] { cmdApplyChanges_Click(); });
}

void frmProjectProp::BuildProjectPages() {
    int top = 60;
    for (int i = 0; i < 14; ++i) {
        // Three boxes are tall and eleven have one line. With the gaps they end at 60 + 3 * 660 +
        // 11 * 390 = 6330, within the page height of 7300.
        const int height = (i == 10 || i == 12 || i == 13) ? 600 : 330;
        const std::string label = "lblProjectText" + std::to_string(i);
        SettingsLabel(AttrFrame[6], label.c_str(), 0, 120, top + 30, 1700, 300,
                      QString::fromLatin1(kProjectTextLabels[static_cast<size_t>(i)]));
        QPlainTextEdit* box = NewTextBox(AttrFrame[6]);
        box->setObjectName(QStringLiteral("ProjectText%1").arg(i));
        box->setGeometry(Twips(1850, top, 3400, height));
        // A box of one line has no room for a scroll bar: its arrows would stand over the text
        // (the arrow keys still move through a text longer than the box).
        if (height < 600) box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        ProjectText.push_back(box);
        top += height + 60;
    }
    production_Image = new QLabel(AttrFrame[7]);
    production_Image->setObjectName(QStringLiteral("production_Image"));
    production_Image->setGeometry(Twips(120, 120, kImageWidth, kImageHeight));
    production_Image->setStyleSheet(
        QStringLiteral("background-color: white; border: 1px solid gray;"));
    production_Image->setAlignment(Qt::AlignCenter);
    cmdBrowseImage = SettingsButton(AttrFrame[7], "cmdBrowseImage", 0, 120, 4100, 2400, 360,
                                    QStringLiteral("Browse for Image ..."));
    connect(cmdBrowseImage, &QPushButton::clicked, this, [this] { cmdBrowseImage_Click(); });
}

void frmProjectProp::Form_Load() {
    CenterOnMainWindow(this);
    LocalizeForm(this);
    // loaded_ keeps the state at opening and is not changed afterwards, because OK needs it to
    // compare with what the controls hold then.
    loaded_ = LoadProjectPropForm();
    const ProjectPropForm& form = loaded_;
    // Setting these four texts runs their textChanged handlers, so loaded values pass through
    // ControlBoxText like typed ones.
    MaxChannels->setText(QString::fromStdString(form.maxChannels));
    NumDMXBuses->setText(QString::fromStdString(form.numDMXBuses));
    NumCircuits->setText(QString::fromStdString(form.numCircuits));
    CircuitLoad->setText(QString::fromStdString(form.circuitLoad));
    for (const char* style : {"Twist Lock", "Stage Pins", "U Ground", "Schuko"})
        CircuitTypeList->addItem(QString::fromLatin1(style));
    // The box is editable, so a stored type that is not among the four entries is shown as well.
    CircuitTypeList->setEditText(QString::fromStdString(form.circuitType));
    dimmers_ = form.dimmers;
    ShowDimmers();
    SelectDistance->setText(QString::fromStdString(form.selectDistance));
    for (int i = 0; i < kPreferenceChecks; ++i)
        PreferenceChecks[static_cast<size_t>(i)]->setChecked(form.checks[static_cast<size_t>(i)] !=
                                                             0);
    DisplayGelAs->setText(QString::fromStdString(form.noColor));
    groups_ = form.groupNames;
    ShowGroups();
    for (int i = 0; i < 4; ++i) {
        QComboBox* box = defLayers[static_cast<size_t>(i)];
        // The entry added ahead of the layers takes index 0, so layer n has index n and the index
        // can be stored directly as the layer number.
        box->addItem(ResourceText(2495));
        for (int layer = 1; layer <= kUserLayerCount; ++layer)
            box->addItem(QString::fromStdString(Layers(layer).Name));
        box->setCurrentIndex(form.defaultLayers[static_cast<size_t>(i)]);
    }
    // The form holds its colours by screen row, the boxes by their own number; kColorBoxIndex
    // translates between them.
    for (size_t row = 0; row < kColorBoxIndex.size(); ++row)
        ShowSwatch(ColorBox[static_cast<size_t>(kColorBoxIndex[row])], form.colors[row]);
    const QStringList families = QFontDatabase::families();
    for (int i = 0; i < 5; ++i) {
        QComboBox* box = FontStyle[static_cast<size_t>(i)];
        // The stored font comes first, so it is shown and kept even if it is not installed. It may
        // appear again among the families. ChangeFont_Click later overwrites this entry.
        box->addItem(QString::fromStdString(form.fontNames[static_cast<size_t>(i)]));
        box->addItems(families);
        box->setCurrentIndex(0);
    }
    for (int i = 0; i < 7; ++i)
        SizeFont[static_cast<size_t>(i)]->setEditText(
            QString::fromStdString(form.fontSizes[static_cast<size_t>(i)]));
    // Fixed starting values that do not come from the loaded form. FormOfControls does not read
    // these boxes back either; only cmdApplyChanges_Click does.
    const int starts[10] = {8, 8, 10, 8, 8, 8, 8, 8, 8, 6};
    for (int i = 1; i <= 10; ++i)
        AttrFontSize[static_cast<size_t>(i)]->setEditText(QString::number(starts[i - 1]));
    for (int i = 0; i < 14; ++i)
        ProjectText[static_cast<size_t>(i)]->setPlainText(
            QString::fromStdString(form.projectTexts[static_cast<size_t>(i)]));
    pendingImageText_ = form.pendingImageText;
    pendingImageRatio_ = form.pendingImageRatio;
    pendingImageFile_ = form.pendingImageFile;
    if (!pendingImageText_.empty()) {
        // A stored text that cannot be decoded must not keep the window from opening, so the error
        // becomes a note in the picture box. pendingImageText_ stays as loaded and goes back
        // unchanged on OK.
        try {
            const std::vector<uint8_t> bytes = MyDecode(pendingImageText_);
            QImage image;
            if (image.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "BMP"))
                production_Image->setPixmap(QPixmap::fromImage(image));
        } catch (const VbError&) {
            production_Image->setText(QStringLiteral("(the stored picture cannot be shown)"));
        }
    }
    CurrentFontRow = 0;
    SelectTab(1);
}

// Counts tabs from 1. The pages are switched here as well because QTabBar sends no currentChanged
// if the tab is already the current one; on opening, all pages would otherwise stay visible
// together.
void frmProjectProp::SelectTab(int tab) {
    TabStrip1->setCurrentIndex(tab - 1);
    for (size_t i = 0; i < AttrFrame.size(); ++i)
        AttrFrame[i]->setVisible(static_cast<int>(i) == tab - 1);
}

// Rebuilds the whole grid from dimmers_, so a caller changes dimmers_ first and then calls this.
// The first column is shaded and is not open to editing.
void frmProjectProp::ShowDimmers() {
    DimmerGrid->setColumnCount(3);
    DimmerGrid->setHorizontalHeaderLabels(
        {ResourceText(3248), ResourceText(3247), ResourceText(3249)});
    const int widths[3] = {900, 650, 900};
    for (int c = 0; c < 3; ++c) DimmerGrid->setColumnWidth(c, widths[c] / 15);
    DimmerGrid->setRowCount(static_cast<int>(dimmers_.size()));
    for (int r = 0; r < static_cast<int>(dimmers_.size()); ++r)
        for (int c = 0; c < 3; ++c)
            DimmerGrid->setItem(r, c,
                                Cell(QString::fromStdString(
                                         dimmers_[static_cast<size_t>(r)][static_cast<size_t>(c)]),
                                     c == 0));
}

// Redraws from groups_. The number in column 0 is the position plus 1 and not stored data, so the
// rows after a deleted group move up by one number.
void frmProjectProp::ShowGroups() {
    GroupNameGrid->setColumnCount(2);
    GroupNameGrid->setHorizontalHeaderLabels({QString(), ResourceText(628)});
    GroupNameGrid->setColumnWidth(0, 500 / 15);
    GroupNameGrid->setColumnWidth(1, 2850 / 15);
    GroupNameGrid->setRowCount(static_cast<int>(groups_.size()));
    for (int r = 0; r < static_cast<int>(groups_.size()); ++r) {
        GroupNameGrid->setItem(r, 0, Cell(QString::number(r + 1), true));
        GroupNameGrid->setItem(r, 1, Cell(QString::fromStdString(groups_[static_cast<size_t>(r)])));
    }
}

// The counterpart of Form_Load: a value filled in there has to be read back here, or it reaches
// ApplyProjectPropForm with its default. Text in an open cell editor is not seen, so the editors
// must be committed before the call.
ProjectPropForm frmProjectProp::FormOfControls() const {
    ProjectPropForm form;
    for (int i = 0; i < kPreferenceChecks; ++i)
        form.checks[static_cast<size_t>(i)] =
            PreferenceChecks[static_cast<size_t>(i)]->isChecked() ? 1 : 0;
    form.noColor = DisplayGelAs->text().toStdString();
    form.selectDistance = SelectDistance->text().toStdString();
    form.maxChannels = MaxChannels->text().toStdString();
    form.numDMXBuses = NumDMXBuses->text().toStdString();
    form.numCircuits = NumCircuits->text().toStdString();
    form.circuitLoad = CircuitLoad->text().toStdString();
    form.circuitType = CircuitTypeList->currentText().toStdString();
    form.dimmers = dimmers_;
    form.groupNames = groups_;
    // A list without a selection gives -1, which becomes 0, the entry ahead of the first layer.
    for (int i = 0; i < 4; ++i)
        form.defaultLayers[static_cast<size_t>(i)] =
            static_cast<int16_t>(std::max(defLayers[static_cast<size_t>(i)]->currentIndex(), 0));
    for (size_t row = 0; row < kColorBoxIndex.size(); ++row)
        form.colors[row] = SwatchValue(ColorBox[static_cast<size_t>(kColorBoxIndex[row])]);
    for (int i = 0; i < 5; ++i)
        form.fontNames[static_cast<size_t>(i)] =
            FontStyle[static_cast<size_t>(i)]->currentText().toStdString();
    for (int i = 0; i < 7; ++i)
        form.fontSizes[static_cast<size_t>(i)] =
            SizeFont[static_cast<size_t>(i)]->currentText().toStdString();
    for (int i = 0; i < 14; ++i)
        form.projectTexts[static_cast<size_t>(i)] =
            ProjectText[static_cast<size_t>(i)]->toPlainText().toStdString();
    form.pendingImageText = pendingImageText_;
    form.pendingImageRatio = pendingImageRatio_;
    form.pendingImageFile = pendingImageFile_;
    return form;
}

void frmProjectProp::OKSystemSettings_Click() {
    try {
        // Moves text from an open cell editor into groups_ or dimmers_ before they are copied into
        // the form. An editor that is not open is skipped.
        for (int i : {0, 2}) CommitEditor(i);
        const ProjectPropForm form = FormOfControls();
        bool keepRemoved = false;
        // An empty question means there is nothing to ask. Otherwise any answer but Yes sets
        // keepRemoved.
        const std::string question = RemovalQuestion(form, loaded_);
        if (!question.empty()) keepRemoved = MsgBox(question, vbYesNo | vbQuestion) != vbYes;
        const bool changed = ApplyProjectPropForm(form, loaded_, keepRemoved);
        accept();
        // Called after the settings are stored and the window has closed; an empty std::function
        // must not be called.
        if (AfterStore) AfterStore();
        if (changed) DesignModified = -1;
    } catch (const std::exception& error) {
        // Keeps an exception from leaving the click handler and running through Qt's event loop.
        // If a step before accept throws, the window stays open with its entries.
        ReportEventError(error);
    }
}

// Writes the editor's text to each row of the block in Edit, with index 0 for the groups and 2 for
// the dimmers, and then redraws that grid. It may be called at any time: without an open editor it
// does nothing.
void frmProjectProp::CommitEditor(int index) {
    QLineEdit* editor = EditText[static_cast<size_t>(index)];
    if (!editor || editor->isHidden()) return;
    editor->hide();
    // Unchanged text leaves the rows alone. Without this, just opening and closing the editor over
    // several rows would give them all the text of one cell.
    if (editor->text() == editor->property("cellText").toString()) return;
    std::string text = editor->text().toStdString();
    // An emptied cell is stored as 0, in the group names too.
    if (text.empty()) text = "0";
    for (int r = std::min(Edit.row, Edit.rowSel); r <= std::max(Edit.row, Edit.rowSel); ++r) {
        if (index == 0) {
            if (r >= 0 && r < static_cast<int>(groups_.size()))
                groups_[static_cast<size_t>(r)] = text;
        } else if (r >= 0 && r < static_cast<int>(dimmers_.size()) && Edit.col >= 1 &&
                   Edit.col <= 2) {
            // Only Edit.col is written, even if the block spans two columns. The value goes
            // through a number, so 007 is stored as 7.
            dimmers_[static_cast<size_t>(r)][static_cast<size_t>(Edit.col)] =
                std::to_string(vb::CLng(vb::Val(text)));
        }
    }
    if (index == 0)
        ShowGroups();
    else
        ShowDimmers();
}

void frmProjectProp::MoveEditor(int index, int key) {
    QTableWidget* grid = index == 0 ? GroupNameGrid : DimmerGrid;
    // Taken before the commit, which redraws the grid, so the move starts from the cell that was
    // edited.
    const int row = Edit.row;
    const int col = Edit.col;
    CommitEditor(index);
    int next = row;
    // Any key but Up moves down, so Enter does too. At the first or last row the cell stays the
    // same.
    if (key == Qt::Key_Up && row > 0) next = row - 1;
    if (key != Qt::Key_Up && row + 1 < grid->rowCount()) next = row + 1;
    grid->setCurrentCell(next, col);
    // The fill buttons and the next edit work on Edit, so it is set to the cell just reached.
    Edit = CellEditing::BlockOf(grid);
    grid->setFocus();
}

void frmProjectProp::CmdButtonGroup_Click(int index) {
    switch (index) {
        case 0:
            AddGroupRow(groups_);
            ShowGroups();
            // The new group is the last row; selecting its name column lets the user type the name
            // at once.
            GroupNameGrid->setCurrentCell(GroupNameGrid->rowCount() - 1, 1);
            return;
        case 1: {
            const int row = GroupNameGrid->currentRow();
            // Needs a current row and at least two groups, so that one group remains.
            if (row < 0 || groups_.size() < 2) return;
            const std::string question =
                groups_[static_cast<size_t>(row)] + NewLineText + GetResourceText(730);
            if (MsgBox(question, vbYesNo) != vbYes) return;
            // DeleteGroupRow counts from 1, the grid from 0.
            DeleteGroupRow(groups_, row + 1);
            ShowGroups();
            return;
        }
        case 2: {
            const std::string title = "Add New Dimmer Rack";
            const std::string count = InputBox(GetResourceText(3242), title, "1");
            // An empty answer ends the whole sequence at any of the three questions, and a rack of
            // 0 does so as well. Nothing is added before all three are answered.
            if (count.empty()) return;
            const std::string rack = InputBox(GetResourceText(3247), title, "1");
            if (rack.empty() || rack == "0") return;
            const std::string watts =
                InputBox(GetResourceText(3249), title, std::to_string(DIMMERMAXLOAD));
            if (watts.empty()) return;
            // The load entered is kept in DIMMERMAXLOAD and is offered as the default for the next
            // rack.
            DIMMERMAXLOAD = vb::CInt(vb::Val(watts));
            AddDimmerRack(dimmers_, vb::CInt(vb::Val(count)), rack, DIMMERMAXLOAD);
            ShowDimmers();
            return;
        }
        default: {
            if (DimmerGrid->currentRow() < 0 || dimmers_.size() < 2) return;
            if (MsgBox(GetResourceText(730), vbYesNo) != vbYes) return;
            // The block is read after the question is answered. Its rows count from 0 and
            // DeleteDimmerRows counts from 1, so grid rows 2 to 4 are passed as 3 to 5.
            const CellBlock block = CellEditing::BlockOf(DimmerGrid);
            DeleteDimmerRows(dimmers_, block.row + 1, block.rowSel + 1);
            ShowDimmers();
            return;
        }
    }
}

void frmProjectProp::cmdFillDwn_Click() {
    BusyPointer busy;
    // Works on the block last stored in Edit. Rows are passed counted from 1 and columns as in the
    // grid: rows 2 to 5 of column 1 become 3, 1, 6, 1.
    FillDownDimmers(dimmers_, Edit.row + 1, Edit.col, Edit.rowSel + 1, Edit.colSel);
    ShowDimmers();
}

void frmProjectProp::cmdFillSeries_Click() {
    BusyPointer busy;
    // Takes the same block, with the same row counting, as cmdFillDwn_Click.
    FillSeriesDimmers(dimmers_, Edit.row + 1, Edit.col, Edit.rowSel + 1, Edit.colSel);
    ShowDimmers();
}

void frmProjectProp::ChangeFont_Click() {
    // CurrentFontRow is the font box that last had the focus or a double click. The clamp keeps it
    // within the five entries of FontStyle.
    const int row = std::clamp(CurrentFontRow, 0, 4);
    TitleBlockFont font;
    font.Style = FontStyle[static_cast<size_t>(row)]->currentText().toStdString();
    font.Size = static_cast<float>(
        vb::Val(SizeFont[static_cast<size_t>(row)]->currentText().toStdString()));
    if (!ChooseFont(font, this)) return;
    QComboBox* names = FontStyle[static_cast<size_t>(row)];
    if (!font.Style.empty()) {
        // The list is not editable, so the chosen name has to be one of its entries; entry 0 is
        // rewritten for it. An empty name or a size of 0 leaves its box as it was.
        names->setItemText(0, QString::fromStdString(font.Style));
        names->setCurrentIndex(0);
    }
    if (font.Size != 0.0F)
        SizeFont[static_cast<size_t>(row)]->setEditText(
            QString::fromStdString(vb::CStr(font.Size)));
    names->setFocus();
}

void frmProjectProp::cmdApplyChanges_Click() {
    std::array<double, 10> typed{};
    // Boxes count from 1 and the array from 0, so box 3 goes to typed[2].
    for (int i = 1; i <= 10; ++i)
        typed[static_cast<size_t>(i - 1)] =
            vb::Val(AttrFontSize[static_cast<size_t>(i)]->currentText().toStdString());
    // The sizes are checked as typed, before they are narrowed to float. A text that is not empty
    // is the reason for the refusal.
    if (const std::string refusal = SymbolAttrTextSizeRefusal(typed); !refusal.empty()) {
        MsgBox(refusal, vbOKOnly | vbExclamation);
        return;
    }
    if (MsgBox("Are you sure you want to permanantly change the Attribute Text Size of all Symbols "
               "in the current design file?",
               vbYesNo | vbQuestion, "Change Symbol Attribute Text Size") != vbYes) {
        MsgBox("No changes made", vbOKOnly);
        return;
    }
    std::array<float, 10> sizes{};
    for (size_t k = 0; k < sizes.size(); ++k) sizes[k] = static_cast<float>(typed[k]);
    // A result other than 0 means success here.
    if (ApplySymbolAttrTextSizes(sizes) != 0)
        MsgBox(
            "Finished updating  Attribute Text Size Symbol for all symbols in the current design "
            "file",
            vbOKOnly);
    else
        MsgBox(
            "An error was encountered updating Symbol Attribute Text Size, the function may not "
            "have completed correctly",
            vbOKOnly);
}

void frmProjectProp::ColorBox_Click(int index) {
    QLabel* box = ColorBox[static_cast<size_t>(index)];
    // The box itself holds the pending colour: FormOfControls reads it with SwatchValue on OK, so
    // no other member has to be updated.
    uint32_t color = SwatchValue(box);
    if (ChooseColor(color, QStringLiteral("Color Selection"), this)) ShowSwatch(box, color);
}

// Scales the picture to the box and keeps it for OK. The pending members and the box change only
// after loading and converting have succeeded, so on failure the earlier picture stays.
void frmProjectProp::TakeProductionImage(const std::string& path, const std::string& name) {
    QImage picture;
    if (!picture.load(QString::fromStdString(path))) {
        MsgBox("The picture " + path + " cannot be read. The production image stays as it was.",
               vbOKOnly | vbExclamation);
        return;
    }
    const QSize box = production_Image->size();
    const FittedPicture fitted =
        FitPictureInBox(static_cast<float>(picture.width()), static_cast<float>(picture.height()),
                        static_cast<float>(box.width()), static_cast<float>(box.height()));
    // A very long, thin picture can be fitted to a side of 0.3 pixels, which rounds to 0 and would
    // give an empty image; each side is therefore at least 1.
    QImage shown(std::max(static_cast<int>(std::lround(fitted.width)), 1),
                 std::max(static_cast<int>(std::lround(fitted.height)), 1), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and this format has no transparency, so transparent
    // parts of the picture come out white.
    shown.fill(Qt::white);
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&shown);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(shown.rect(), picture);
    }
    // The design keeps the fitted picture as the Base64 text of a Windows bitmap.
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    if (!shown.save(&buffer, "BMP")) {
        MsgBox(
            "The picture " + path + " cannot be converted. The production image stays as it was.",
            vbOKOnly | vbExclamation);
        return;
    }
    // Text, ratio and file name describe the same picture and are always set together.
    pendingImageText_ = EncodeBase64(std::vector<uint8_t>(bmp.begin(), bmp.end()));
    pendingImageRatio_ = ProductionImageRatio(fitted);
    pendingImageFile_ = name;
    production_Image->setPixmap(QPixmap::fromImage(shown));
}

void frmProjectProp::cmdBrowseImage_Click() {
    // The picker reports its choice through the global SelectedImagePath and SelectedImageName.
    // The old path is kept to recognise a choice and to put it back at the end.
    const std::string savedPath = SelectedImagePath;
    try {
        frmSelectImage picker(this);
        picker.SetPath(FileDirectory);
        picker.exec();
        // With an error code, is_regular_file reports a path it cannot examine as false instead of
        // throwing.
        std::error_code ec;
        if (SelectedImagePath != savedPath &&
            std::filesystem::is_regular_file(SelectedImagePath, ec) && !SelectedImageName.empty())
            TakeProductionImage(SelectedImagePath, SelectedImageName);
    } catch (const std::exception& error) {
        MsgBox(error.what(), vbOKOnly);
    }
    // Reached after an exception too, as the catch block falls through to here.
    SelectedImagePath = savedPath;
}

// Watches the controls that had the filter installed. Returning true swallows the event; the
// branches without a return leave it to the control, which still handles its focus and clicks
// itself.
bool frmProjectProp::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease)
        for (size_t i = 0; i < ColorBox.size(); ++i)
            if (ColorBox[i] && watched == ColorBox[i]) ColorBox_Click(static_cast<int>(i));
    if (event->type() == QEvent::MouseButtonDblClick)
        for (size_t i = 0; i < FontStyle.size(); ++i)
            if (watched == FontStyle[i]) {
                // Set before the call, because ChangeFont_Click reads it to find the row to
                // change.
                CurrentFontRow = static_cast<int>(i);
                ChangeFont_Click();
                return true;
            }
    if (event->type() == QEvent::FocusIn) {
        for (size_t i = 0; i < FontStyle.size(); ++i)
            if (watched == FontStyle[i]) {
                CurrentFontRow = static_cast<int>(i);
                ChangeFont->setEnabled(true);
            }
        // ChangeFont belongs to the font boxes, so it is switched off when a size box takes the
        // focus and on again by a font box.
        for (QComboBox* size : SizeFont)
            if (watched == size) ChangeFont->setEnabled(false);
        // Queued, because on a mouse click the press is still being handled after FocusIn and
        // would clear the selection. The two cell editors are left out, as their caret or
        // selection is set when they open.
        if (auto* box = qobject_cast<QLineEdit*>(watched);
            box && box != EditText[0] && box != EditText[2])
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        // The focus shows as a thicker border. This relies on the style sheet containing 1px;
        // FocusOut calls ShowSwatch with the same colour to draw the box anew.
        for (size_t i = 0; i < ColorBox.size(); ++i)
            if (ColorBox[i] && watched == ColorBox[i])
                ColorBox[i]->setStyleSheet(ColorBox[i]->styleSheet().replace(
                    QStringLiteral("1px"), QStringLiteral("2px")));
    }
    if (event->type() == QEvent::FocusOut) {
        // Leaving a cell editor commits it. If MoveEditor has already hidden it, the extra call
        // returns at once.
        for (int i : {0, 2})
            if (watched == EditText[static_cast<size_t>(i)]) CommitEditor(i);
        for (size_t i = 0; i < ColorBox.size(); ++i)
            if (ColorBox[i] && watched == ColorBox[i])
                ShowSwatch(ColorBox[i], SwatchValue(ColorBox[i]));
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1) {
            if (watched == SelectDistance) {
                MsgBox("Enter the desired Selection Distance used to select Pipe and Line Items.",
                       vbOKOnly);
                return true;
            }
            // In the order of kControlBoxes, whose help text is taken by the same index.
            QLineEdit* boxes[4] = {MaxChannels, NumDMXBuses, NumCircuits, CircuitLoad};
            for (int i = 0; i < 4; ++i)
                if (watched == boxes[i]) {
                    MsgBox(QString::fromLatin1(kControlBoxes[i].help)
                               .replace(QLatin1Char('|'), QString::fromStdString(NewLineText))
                               .toStdString(),
                           vbOKOnly);
                    return true;
                }
            if (watched == CircuitTypeList) {
                MsgBox("Select or enter the circuit connector style." + NewLineText +
                           "This is a global default. Circuits may be individually defined by "
                           "editing their Attributes.",
                       vbOKOnly);
                return true;
            }
        }
        if (watched == SelectDistance && !AcceptNumberKey(key->text(), key->key(), false))
            return true;
        // The point gets a beep and is refused before AcceptNumberKey is asked, since these four
        // boxes take whole numbers; other refused keys are swallowed by the second branch.
        for (QLineEdit* box : {MaxChannels, NumDMXBuses, NumCircuits, CircuitLoad})
            if (watched == box && key->text() == QStringLiteral(".")) {
                QApplication::beep();
                return true;
            } else if (watched == box && !AcceptNumberKey(key->text(), key->key(), false)) {
                return true;
            }
        for (QComboBox* size : SizeFont)
            if (watched == size && !AcceptNumberKey(key->text(), key->key(), false)) return true;
        // Stops a letter from jumping to a font by its first character; keys without a printable
        // character, such as the arrows, still work.
        for (QComboBox* names : FontStyle)
            if (watched == names && key->text().size() == 1 && key->text().at(0).isPrint())
                return true;
        for (int i : {0, 2}) {
            QLineEdit* editor = EditText[static_cast<size_t>(i)];
            if (watched != editor) continue;
            const int k = key->key();
            // Shift leaves these keys to the editor; without it they commit the cell and move on
            // to the neighbouring row.
            if (!(key->modifiers() & Qt::ShiftModifier) &&
                (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Down ||
                 k == Qt::Key_Up)) {
                MoveEditor(i, k);
                return true;
            }
            // Dimmer cells take digits only. Backspace needs the exception because its key event
            // carries a control character as text, which is not a digit.
            if (i == 2 && key->text().size() == 1 && !key->text().at(0).isDigit() &&
                k != Qt::Key_Backspace) {
                QApplication::beep();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
