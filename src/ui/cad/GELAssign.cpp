/*
 * Lets the user pick a gel by its alias from the Gels inventory and shows the data of the chosen
 * gel beside the list. MakePanel builds two panels alike, and Form_Load settles from EditTool
 * whether the second one takes part, which changeMode_ then records. FillGelList fills a list and
 * runs its click handler, which sends the alias through GelPanel and ShowPanel into the read-only
 * boxes. SelectGEL_Click stores the alias in EditingEngine().AssignGel and, in change mode, passes
 * both aliases to ChangeGelInInstruments before the views are redrawn.
 */
#include "cad/engine/gelassign.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

#include "cad/engine/enginestate.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "platform/strings/resourcestrings.h"
#include "ui/cad/GELAssign.h"
#include "ui/common/formhelpers.h"
#include "ui/libraries/frmExpendLib.h"
#include "ui/qt/colours.h"
#include "ui/shell/localizeform.h"

namespace {

// Both panels share this by passing their own widgets. The number comes before the manufacturer
// here, while MakePanel takes the manufacturer first; all are QLineEdit pointers, so the compiler
// would not notice a swap.
void ShowPanel(const GelPanelTexts& panel, QLineEdit* number, QLineEdit* manufacturer,
               QLineEdit* transmission, QLineEdit* mireds, QLineEdit* name, QLabel* picture) {
    number->setText(QString::fromStdString(panel.number));
    manufacturer->setText(QString::fromStdString(panel.manufacturer));
    transmission->setText(QString::fromStdString(panel.transmission));
    mireds->setText(QString::fromStdString(panel.mireds));
    name->setText(QString::fromStdString(panel.name));
    const QColor color = BgrToQColor(panel.color);
    // QColor::name() gives the #rrggbb form that style sheets take: pure red becomes
    // background-color: #ff0000.
    picture->setStyleSheet(
        QStringLiteral("background-color: %1; border: 1px solid black;").arg(color.name()));
    picture->setProperty("color", color);
}

// A list without a current entry and an entry that FindGelByAlias does not know (0) both give an
// empty string, so callers have one case for "no gel chosen".
std::string ChosenAlias(const QComboBox* list) {
    if (list->currentIndex() < 0) return {};
    const std::string text = list->currentText().toStdString();
    return FindGelByAlias(text) != 0 ? text : std::string();
}

}  // namespace

GELAssign::GELAssign(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("GELAssign"));
    setProperty("tag", 2481);
    setWindowTitle(ResourceText(2481));
    resize(Twips(0, 0, 7900, 4300).size());
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->addTab(ResourceText(2492));
    TabStrip1->setGeometry(Twips(120, 120, 7560, 360));

    // MakePanel writes through the address of Mireds[index], so both entries must exist before its
    // first call.
    Mireds.assign(2, nullptr);
    Frame1.push_back(
        MakePanel(0, ColorSelect, GelManufacturer, GelNumber, GelName, GelTransmission, Picture1));
    Frame1.push_back(MakePanel(1, NewColorSelect, NewGelManufacturer, NewGelNumber, NewGelName,
                               NewGelTransmission, Picture2));
    Frame1[0]->setProperty("tag", 2484);
    Frame1[0]->setTitle(ResourceText(2484));
    Frame1[1]->setProperty("tag", 2491);
    Frame1[1]->setTitle(ResourceText(2491));

    cmdAdd = new QPushButton(ResourceText(2500), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdAdd->setProperty("tag", 2500);
    cmdAdd->setGeometry(Twips(120, 3660, 1500, 400));
    SelectGEL = new QPushButton(ResourceText(2482), this);
    SelectGEL->setObjectName(QStringLiteral("SelectGEL"));
    SelectGEL->setProperty("tag", 2482);
    SelectGEL->setGeometry(Twips(5040, 3660, 1155, 400));
    SelectGEL->setDefault(true);
    CancelGELSelect = new QPushButton(ResourceText(2483), this);
    CancelGELSelect->setObjectName(QStringLiteral("CancelGELSelect"));
    CancelGELSelect->setProperty("tag", 2483);
    CancelGELSelect->setGeometry(Twips(6525, 3660, 1155, 400));

    // The handlers read the current entry afresh and rewrite the panel from it, so running one
    // twice, by signal and by FillGelList, gives the same result.
    connect(ColorSelect, &QComboBox::currentIndexChanged, this, [this] { ColorSelect_Click(); });
    connect(NewColorSelect, &QComboBox::currentIndexChanged, this,
            [this] { NewColorSelect_Click(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(SelectGEL, &QPushButton::clicked, this, [this] { SelectGEL_Click(); });
    connect(CancelGELSelect, &QPushButton::clicked, this, [this] { CancelGELSelect_Click(); });
    // Comes last because it fills the lists and uses the frames, the tab strip and the buttons
    // made above.
    Form_Load();
}

// The reference parameters are outputs: each control is stored in the member the caller names,
// while the frame owns it. Panel 0 starts at 120 twips and panel 1 at 120 + 3840 = 3960.
QGroupBox* GELAssign::MakePanel(int index, QComboBox*& select, QLineEdit*& manufacturer,
                                QLineEdit*& number, QLineEdit*& name, QLineEdit*& transmission,
                                QLabel*& picture) {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setProperty("index", index);
    frame->setGeometry(Twips(120 + 3840 * index, 540, 3720, 3000));
    select = new QComboBox(frame);
    select->setGeometry(Twips(120, 300, 3480, 330));
    const int labelIds[] = {2486, 2487, 2489, 2488, 2504};
    // Runs parallel to labelIds, so a row's caption and box must keep the same place in both
    // arrays. Row 3, the transmission, has its box at 750 + 390 * 3 = 1920.
    QLineEdit** boxes[] = {&manufacturer, &number, &name, &transmission, &Mireds[index]};
    for (int i = 0; i < 5; ++i) {
        auto* label = new QLabel(ResourceText(labelIds[i]), frame);
        label->setProperty("tag", labelIds[i]);
        label->setGeometry(Twips(120, 780 + 390 * i, 1500, 300));
        auto* box = new QLineEdit(frame);
        box->setReadOnly(true);
        // The last two boxes end at 1650 + 900 = 2550, which leaves room for the percent sign at
        // 2600 and the colour patch at 2950.
        box->setGeometry(Twips(1650, 750 + 390 * i, i >= 3 ? 900 : 1950, 330));
        *boxes[i] = box;
    }
    auto* percent = new QLabel(ResourceText(2490), frame);
    percent->setProperty("tag", 2490);
    percent->setGeometry(Twips(2600, 780 + 390 * 3, 300, 300));
    picture = new QLabel(frame);
    picture->setGeometry(Twips(2950, 2340, 650, 500));
    return frame;
}

void GELAssign::Form_Load() {
    LocalizeForm(this);
    if (parentWidget()) setWindowIcon(parentWidget()->windowIcon());
    FillGelList(ColorSelect);
    // Settled once as the window is made; cmdAdd_Click and SelectGEL_Click go by this flag, not by
    // a later value of EditTool.
    changeMode_ = EditTool != kToolAssignGel;
    if (!changeMode_) {
        ShowFirstPanelOnly(this, TabStrip1, Frame1[1], SelectGEL, CancelGELSelect);
    } else {
        // These titles replace the ones set in the constructor and are written after LocalizeForm,
        // so they are the ones that remain.
        setWindowTitle(ResourceText(2493));
        Frame1[0]->setTitle(ResourceText(2494));
        FillGelList(NewColorSelect);
    }
    CenterOnMainWindow(this);
}

// An inventory that has not been created counts as 0 gels, so UBound is not asked. The click
// handler is called directly because refilling can leave the current index as it was; no signal
// comes then, and the panel would go on showing the old data.
void GELAssign::FillGelList(QComboBox* list) {
    FillAliasList(list, ResourceText(2495), Gels.IsCreated() ? Gels.UBound() : 0,
                  [](int32_t i) { return Gels(i).Alias; });
    if (list == ColorSelect)
        ColorSelect_Click();
    else
        NewColorSelect_Click();
}

void GELAssign::ColorSelect_Click() {
    const std::string text =
        ColorSelect->currentIndex() < 0 ? std::string() : ColorSelect->currentText().toStdString();
    ShowPanel(GelPanel(ColorSelect->currentIndex() < 0 ? std::string_view() : text), GelNumber,
              GelManufacturer, GelTransmission, Mireds[0], GelName, Picture1);
}

void GELAssign::NewColorSelect_Click() {
    const std::string text = NewColorSelect->currentIndex() < 0
                                 ? std::string()
                                 : NewColorSelect->currentText().toStdString();
    ShowPanel(GelPanel(text), NewGelNumber, NewGelManufacturer, NewGelTransmission, Mireds[1],
              NewGelName, Picture2);
}

void GELAssign::cmdAdd_Click() {
    OpenExpendablesEditor(ShowExpendablesEditor, this, 1);
    // Filled again after the editor call, so the lists take in the inventory as it stands by then.
    FillGelList(ColorSelect);
    if (changeMode_) FillGelList(NewColorSelect);
}

void GELAssign::SelectGEL_Click() {
    const std::string from = ChosenAlias(ColorSelect);
    // Stored in both modes; without a valid choice AssignGel becomes empty.
    EditingEngine().AssignGel = from;
    if (changeMode_) {
        ChangeGelInInstruments(from, ChosenAlias(NewColorSelect));
        // Calling an empty std::function throws, hence the test of this optional hook.
        if (RedrawViews) RedrawViews();
    }
    accept();
}

void GELAssign::CancelGELSelect_Click() {
    reject();
}
