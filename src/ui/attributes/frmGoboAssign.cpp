/*
 * Runs a gobo dialog in one of two modes, settled once in the constructor from the tool current at
 * that moment. Both panels are built alike by MakePanel, and an index change in either list leads
 * through its click handler to ShowPanel, which looks the alias up and fills the read-only boxes
 * and the picture. OK turns the list choices into aliases and stores the first in AssignGobo; in
 * change mode it also passes both to ChangeGoboInInstruments and asks for a redraw. Cancel closes
 * without touching AssignGobo or the instruments.
 */
#include "ui/attributes/frmGoboAssign.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>

#include "attributes/goboassign.h"
#include "cad/menus/editmenu.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "ui/common/formhelpers.h"
#include "ui/libraries/frmExpendLib.h"
#include "ui/shell/localizeform.h"

namespace {

std::string ChosenAlias(const QComboBox* list) {
    if (list->currentIndex() <= 0) return {};  // "None", or nothing chosen
    const std::string text = list->currentText().toStdString();
    // The alias is looked up again before it is handed on, so a line with no matching gobo counts
    // as none chosen and gives an empty string.
    return GoboPanel(text).found ? text : std::string();
}

// The number comes before the manufacturer here, while MakePanel takes them the other way round;
// both are QLineEdit pointers, so the compiler cannot catch a swap.
void ShowPanel(const QComboBox* list, QLineEdit* number, QLineEdit* manufacturer, QLineEdit* name,
               QLabel* picture) {
    const GoboPanelTexts panel =
        list->currentIndex() > 0 ? GoboPanel(list->currentText().toStdString()) : GoboPanelTexts{};
    number->setText(QString::fromStdString(panel.number));
    manufacturer->setText(QString::fromStdString(panel.manufacturer));
    name->setText(QString::fromStdString(panel.name));
    QPixmap image;
    if (!panel.picture.empty()) image.load(QString::fromStdString(panel.picture));
    // A gobo without a picture and a file that fails to load both leave a null pixmap, so the old
    // picture is cleared instead of staying beside the new texts.
    if (image.isNull())
        picture->clear();
    else
        picture->setPixmap(
            image.scaled(picture->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    picture->setProperty("file", QString::fromStdString(panel.picture));
}

}  // namespace

frmGoboAssign::frmGoboAssign(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmGoboAssign"));
    setWindowTitle(QStringLiteral("Assign Gobo"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(Twips(0, 0, 7900, 4600).size());
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->addTab(QStringLiteral("Change Gobo"));
    TabStrip1->setGeometry(Twips(120, 120, 7560, 360));
    // MakePanel assigns the widget pointers through its reference parameters, so both panels must
    // be made before the connects and fills below use them.
    Frame1.push_back(MakePanel(0, ColorSelect, GelManufacturer, GelNumber, GelName, Picture1));
    Frame1.push_back(
        MakePanel(1, NewColorSelect, NewGelManufacturer, NewGelNumber, NewGelName, Picture2));
    Frame1[0]->setTitle(QStringLiteral("Gobo"));
    Frame1[1]->setTitle(QStringLiteral("New Gobo"));

    cmdAdd = new QPushButton(QStringLiteral("&Add to List"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdAdd->setProperty("tag", 2500);
    cmdAdd->setGeometry(Twips(120, 3960, 1500, 400));
    SelectGEL = new QPushButton(QStringLiteral("&OK"), this);
    SelectGEL->setObjectName(QStringLiteral("SelectGEL"));
    SelectGEL->setProperty("tag", 2482);
    SelectGEL->setGeometry(Twips(5040, 3960, 1155, 400));
    SelectGEL->setDefault(true);
    CancelGELSelect = new QPushButton(QStringLiteral("&Cancel"), this);
    CancelGELSelect->setObjectName(QStringLiteral("CancelGELSelect"));
    CancelGELSelect->setProperty("tag", 2483);
    CancelGELSelect->setGeometry(Twips(6525, 3960, 1155, 400));

    connect(ColorSelect, &QComboBox::currentIndexChanged, this, [this] { ColorSelect_Click(); });
    connect(NewColorSelect, &QComboBox::currentIndexChanged, this,
            [this] { NewColorSelect_Click(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(SelectGEL, &QPushButton::clicked, this, [this] { SelectGEL_Click(); });
    connect(CancelGELSelect, &QPushButton::clicked, this, [this] { CancelGELSelect_Click(); });

    // Load.
    LocalizeForm(this);
    if (parentWidget()) setWindowIcon(parentWidget()->windowIcon());
    FillGoboList(ColorSelect);
    // Fixed for the life of the window: a later change of EditTool does not move an open dialog to
    // the other mode.
    changeMode_ = EditTool != kToolAssignGobo;
    if (!changeMode_) {
        ShowFirstPanelOnly(this, TabStrip1, Frame1[1], SelectGEL, CancelGELSelect);
    } else {
        setWindowTitle(QStringLiteral("Change Gobo"));
        Frame1[0]->setTitle(QStringLiteral("Current Gobo"));
        FillGoboList(NewColorSelect);
    }
    CenterOnMainWindow(this);
}

QGroupBox* frmGoboAssign::MakePanel(int index, QComboBox*& select, QLineEdit*& manufacturer,
                                    QLineEdit*& number, QLineEdit*& name, QLabel*& picture) {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setProperty("index", index);
    // The panel for index 0 spans 120 to 3840 and the one for index 1 spans 3960 to 7680, leaving
    // a gap of 120.
    frame->setGeometry(Twips(120 + 3840 * index, 540, 3720, 3300));
    select = new QComboBox(frame);
    select->setObjectName(index == 0 ? QStringLiteral("ColorSelect")
                                     : QStringLiteral("NewColorSelect"));
    select->setGeometry(Twips(120, 300, 3480, 330));
    const int ids[] = {2486, 4868, 4866};
    const char* texts[] = {"Manufacturer:", "Number:", "Name:"};
    // Addresses of the caller's pointers, in the same order as the captions, so pass i stores its
    // new box in the member that caption i belongs to.
    QLineEdit** boxes[] = {&manufacturer, &number, &name};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(QString::fromLatin1(texts[i]), frame);
        label->setProperty("tag", ids[i]);
        label->setGeometry(Twips(120, 780 + 390 * i, 1300, 300));
        auto* box = new QLineEdit(frame);
        box->setReadOnly(true);
        box->setGeometry(Twips(1450, 750 + 390 * i, 2150, 330));
        *boxes[i] = box;
    }
    picture = new QLabel(frame);
    picture->setGeometry(Twips(120, 1980, 1200, 1200));
    picture->setFrameShape(QFrame::Box);
    return frame;
}

void frmGoboAssign::FillGoboList(QComboBox* list) {
    FillAliasList(list, ResourceText(2495), Gobos.IsCreated() ? Gobos.UBound() : 0,
                  [](int32_t i) { return Gobos(i).Alias; });
    // Qt signals an index change only when the index really differs, so the panel is refreshed
    // directly; it would otherwise depend on the refill moving the index.
    if (list == ColorSelect)
        ColorSelect_Click();
    else
        NewColorSelect_Click();
}

void frmGoboAssign::ColorSelect_Click() {
    ShowPanel(ColorSelect, GelNumber, GelManufacturer, GelName, Picture1);
}

void frmGoboAssign::NewColorSelect_Click() {
    ShowPanel(NewColorSelect, NewGelNumber, NewGelManufacturer, NewGelName, Picture2);
}

void frmGoboAssign::SelectGEL_Click() {
    const std::string from = ChosenAlias(ColorSelect);
    // Stored in both modes; an empty string means no gobo.
    AssignGobo = from;
    if (changeMode_) {
        ChangeGoboInInstruments(from, ChosenAlias(NewColorSelect));
        if (RedrawViews) RedrawViews();
    }
    accept();
}

void frmGoboAssign::CancelGELSelect_Click() {
    reject();
}

void frmGoboAssign::cmdAdd_Click() {
    OpenExpendablesEditor(ShowExpendablesEditor, this, 2);
    FillGoboList(ColorSelect);
    // The second list has lines only in change mode, as in the constructor.
    if (changeMode_) FillGoboList(NewColorSelect);
}
