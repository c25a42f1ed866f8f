/*
 * Turns accessory codes into ticked boxes and the ticks back into codes. The constructor builds
 * and places the boxes, each show ticks them from the codes of the current target, and OK writes
 * the new codes to that target. The window's own tag property selects the target: 0 is the control
 * AvailAccy, 1 the current instrument's type or a pair of callbacks, 3 the current fixture type
 * with the tab bar as store. A caller therefore sets the tag after construction and before showing
 * the window.
 */
#include "attributes/accessoryselect.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>

#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "platform/ui/userinterface.h"
#include "ui/common/formhelpers.h"
#include "ui/libraries/AccessorySelect.h"
#include "ui/shell/localizeform.h"

namespace {

// The columns of boxes (box numbers, top to bottom).
constexpr int kFirstColumn[] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr int kSecondColumn[] = {3, 24, 22, 14, 15, 16, 17, 18, 19, 20, 21, 23};
// The three column lists together hold boxes 0 to 38 once each, and the lens frame takes 39 to 47.
// A number dropped from a list leaves its box without a place.
constexpr int kDmxColumn[] = {28, 29, 26, 27, 13, 25, 30, 31, 32, 33, 34, 35, 36, 37, 38};
// Captions of boxes 35 to 47, looked up with the box number less 35: box 38 gets "DMX Accy 5" and
// box 39 "5deg Lens".
const char* const kFixedCaptions[] = {"DMX Accy 2", "DMX Accy 3", "DMX Accy 4", "DMX Accy 5",
                                      "5deg Lens",  "10deg Lens", "14deg Lens", "19deg Lens",
                                      "26deg Lens", "36deg Lens", "50deg Lens", "70deg Lens",
                                      "90deg Lens"};
// The resource ids of the names of rows 1 to 35 (box 0 to 34).
constexpr int kNameIds[] = {2044, 2045, 2046, 2057, 2047, 2048, 2049, 2050, 2051, 2052, 2053, 2054,
                            2056, 2058, 2059, 2060, 2061, 2062, 2063, 2064, 2065, 2066, 2067, 2074,
                            2070, 2069, 2068, 2071, 2072, 2073, 2075, 2076, 2077, 2078, 2079};

}  // namespace

AccessorySelect::AccessorySelect(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AccessorySelect"));
    // Here the tag is the resource id of the title; later the same property carries the mode.
    setProperty("tag", 2040);
    setWindowTitle(QStringLiteral("Accessories"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint & ~Qt::WindowCloseButtonHint);
    setFixedSize(Twips(0, 0, 8800, 6800).size());
    AccessoriesTab = new QTabBar(this);
    AccessoriesTab->setObjectName(QStringLiteral("AccessoriesTab"));
    AccessoriesTab->addTab(QStringLiteral("Settings"));
    AccessoriesTab->setTabData(0, QVariantMap{{QStringLiteral("tag"), 2043}});
    AccessoriesTab->setGeometry(Twips(120, 120, 8560, 360));
    DmxFrame = new QGroupBox(QStringLiteral("DMX"), this);
    DmxFrame->setObjectName(QStringLiteral("DmxFrame"));
    DmxFrame->setProperty("tag", 770);
    DmxFrame->setGeometry(Twips(5760, 480, 2800, 4900));
    LensFrame = new QGroupBox(QStringLiteral("Lens Tube"), this);
    LensFrame->setObjectName(QStringLiteral("LensFrame"));
    LensFrame->setGeometry(Twips(120, 4320, 5500, 1800));
    Accessory.assign(kAccessoryBoxes, nullptr);
    for (int k = 0; k < kAccessoryBoxes; ++k) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("Accessory"));
        // All boxes share one object name, so the index property is what tells them apart.
        box->setProperty("index", k);
        if (k < 35) {
            box->setProperty("tag", kNameIds[k]);
            // Table rows count from 1 and boxes from 0, so box 0 takes row 1. A row outside the
            // table gives an empty caption instead of a bad access.
            box->setText(AccessoryKinds.InRange(k + 1)
                             ? QString::fromStdString(AccessoryKinds(k + 1).Name)
                             : QString());
        } else {
            // These boxes get no tag, as they have no resource text, and keep this caption.
            box->setText(QString::fromLatin1(kFixedCaptions[k - 35]));
        }
        Accessory[static_cast<size_t>(k)] = box;
    }
    for (int i = 0; i < 12; ++i) {
        Accessory[static_cast<size_t>(kFirstColumn[i])]->setGeometry(
            Twips(240, 600 + 300 * i, 2700, 285));
        Accessory[static_cast<size_t>(kSecondColumn[i])]->setGeometry(
            Twips(3000, 600 + 300 * i, 2700, 285));
    }
    for (int i = 0; i < 15; ++i) {
        QCheckBox* box = Accessory[static_cast<size_t>(kDmxColumn[i])];
        // setParent moves a widget to the corner of its new parent, so the geometry is set
        // afterwards, measured from the frame and not from the window.
        box->setParent(DmxFrame);
        box->setGeometry(Twips(120, 270 + 300 * i, 2600, 285));
    }
    for (int i = 0; i < 9; ++i) {
        QCheckBox* box = Accessory[static_cast<size_t>(39 + i)];
        box->setParent(LensFrame);
        // Five lenses go in the left column and four in the right: i = 5, box 44, starts the right
        // column at the height of i = 0.
        box->setGeometry(Twips(i < 5 ? 120 : 2800, 270 + 300 * (i < 5 ? i : i - 5), 2500, 285));
    }
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setProperty("tag", 1118);
    Command1->setDefault(true);
    Command1->setGeometry(Twips(5880, 6240, 1260, 400));
    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setProperty("tag", 1119);
    Command2->setGeometry(Twips(7300, 6240, 1260, 400));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    // Runs once every control exists, and while the window's tag is still a resource id, before a
    // caller replaces it with a mode.
    LocalizeForm(this);
    if (QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move((area.width() - width()) / 2, (area.height() - height()) / 2);
    }
    LoadAccessoryTags();
}

// Until a caller sets a mode this gives "2040", which matches none of the modes tested below.
QString AccessorySelect::Mode() const {
    return property("tag").toString();
}

// The code has a property of its own because tag already holds the resource id of the caption.
void AccessorySelect::LoadAccessoryTags() {
    for (int k = 0; k < kAccessoryBoxes; ++k)
        Accessory[static_cast<size_t>(k)]->setProperty("code",
                                                       QString::fromStdString(AccessoryBoxCode(k)));
}

// Sets every box, ticked or not, so ticks left from a cancelled showing do not survive. With an
// unknown mode, or mode 0 without AvailAccy, the preset stays an empty string.
void AccessorySelect::Form_Activate() {
    const QString mode = Mode();
    std::string preset;
    if (mode == "0" && AvailAccy) preset = AvailAccy->property("tag").toString().toStdString();
    // The InstrumentPreset callback, when set, takes the place of the current instrument's type as
    // the source.
    if (mode == "1")
        preset = InstrumentPreset ? InstrumentPreset() : CurrentInstrumentTypeAccessories();
    if (mode == "3") preset = AccessoriesTab->property("tag").toString().toStdString();
    const AccessoryBoxes boxes = AccessoryBoxesOf(preset);
    for (int k = 0; k < kAccessoryBoxes; ++k)
        Accessory[static_cast<size_t>(k)]->setChecked(boxes[static_cast<size_t>(k)]);
}

// Gathers the ticks before looking at the mode. A mode without a usable target stores nothing, yet
// the dialog still ends as accepted.
void AccessorySelect::Command1_Click() {
    AccessoryBoxes boxes{};
    for (int k = 0; k < kAccessoryBoxes; ++k)
        boxes[static_cast<size_t>(k)] = Accessory[static_cast<size_t>(k)]->isChecked();
    const std::string codes = AccessoryCodesOfBoxes(boxes);
    const QString mode = Mode();
    if (mode == "0" && AvailAccy) {
        // The control shows the names, while its tag keeps the codes that Form_Activate reads at
        // the next showing.
        AvailAccy->setText(QString::fromStdString(AccessoryNamesOfBoxes(boxes)));
        AvailAccy->setProperty("tag", QString::fromStdString(codes));
    } else if (mode == "1") {
        // A set InstrumentChosen receives the codes and the tables are left alone. Otherwise they
        // go to the fixture type of the current instrument, and so apply to every instrument of
        // that type. Both indexes are checked first, since either may point at no row.
        if (InstrumentChosen) {
            InstrumentChosen(codes);
        } else if (Instruments.InRange(CurrentInstrument)) {
            const int32_t type = Instruments(CurrentInstrument).Type.ToLong();
            if (FixtureTypes.InRange(type)) FixtureTypes(type).Accessories = codes;
        }
    } else if (mode == "3") {
        AddCodesToCurrentFixtureType(codes);
        // The tab bar's tag remembers the codes for the next showing in mode 3; it is separate
        // from the resource id kept in the tab's data.
        AccessoriesTab->setProperty("tag", QString::fromStdString(codes));
    }
    accept();
}

void AccessorySelect::Command2_Click() {
    reject();
}

// Filling the boxes here rather than in the constructor lets one window serve several showings
// with different modes and targets.
void AccessorySelect::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void AccessorySelect::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        const std::string& nl = NewLineText;
        MsgBox("Select accessories this Instrument can use." + nl +
                   "This information is used by the Darvello program." + nl +
                   "Press Select when finished or Cancel to cancel the selections.",
               vbOKOnly);
        return;
    }
    // Escape takes the same path as the Cancel button. Other keys go on to QDialog, which lets
    // Enter press the default button.
    if (event->key() == Qt::Key_Escape) {
        Command2_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}
