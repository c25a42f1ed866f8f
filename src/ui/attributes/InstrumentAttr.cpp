/*
 * Runs the dialog that edits the attributes of one instrument. The constructor builds six pages of
 * widgets and then connects them; LoadForm fills form_, the working copy, and ShowForm copies it
 * to the widgets. While showing_ is set the guarded handlers ignore widget signals, otherwise an
 * edit goes straight into form_. Grid cells are edited through boxes and lists that float over the
 * table, with eventFilter steering their keys, focus and mouse clicks. OK hands form_ to a free
 * function that applies it, while Cancel and Data Editor close the window without that call.
 */
#include "attributes/instrumentattr.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCursor>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>

#include "attributes/accessoryselect.h"
#include "base/vbnumbers.h"
#include "cad/placing/attributewindows.h"
#include "dataedit/dataeditorhooks.h"
#include "libraries/instrumenttypes.h"
#include "model/currentstate.h"
#include "model/fonts_pictures.h"
#include "model/library_fixtures.h"
#include "model/lookup_gels.h"
#include "model/programvalues.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "render/symbolpreview.h"
#include "shell/helptopics.h"
#include "ui/attributes/InstrumentAttr.h"
#include "ui/common/formhelpers.h"
#include "ui/libraries/AccessorySelect.h"
#include "ui/libraries/frmExpendLib.h"
#include "ui/qt/colours.h"
#include "ui/qt/picturebox.h"
#include "ui/qt/qimage_surface.h"
#include "ui/qt/qtext.h"
#include "ui/shell/localizeform.h"

namespace {

// One tab and one frame per page, paired by index. The id and caption arrays, the Build calls and
// the fixed AttrFrame[5] in resizeEvent all rely on the same order, so a new page has to be added
// to each of them.
constexpr int kPages = 6;

using qtext::Q;

// An id of 0 leaves the tag property unset. The unit labels of the position page are made that
// way, and ShowForm gives them their text from form_.UnitLabel.
QLabel* Caption(QWidget* parent, int id, const QString& english, QRect place) {
    auto* label = new QLabel(english, parent);
    if (id > 0) label->setProperty("tag", id);
    label->setGeometry(place);
    return label;
}

// The object name is used at run time: HelpOf finds a field's help text by it, and eventFilter
// uses that result both for F1 and for selecting the text on focus. Renaming a box here therefore
// means changing HelpOf as well.
QLineEdit* Box(QWidget* parent, const char* name, QRect place) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    return box;
}

// A box that reads like a label: no border, the button-face colour.
QLineEdit* ShownBox(QWidget* parent, const char* name, QRect place) {
    QLineEdit* box = Box(parent, name, place);
    box->setFrame(false);
    box->setReadOnly(true);
    box->setStyleSheet(QStringLiteral("background: palette(button);"));
    return box;
}

// The table's own headers are hidden because row 0 and column 0 of the cells serve as headings
// (see ShowGrid). Its built-in editing is off, since cells are changed through the floating
// editors, and a contiguous selection gives AnchorOf one block of cells to describe.
QTableWidget* Grid(QWidget* parent, const char* name, QRect place) {
    auto* t = new QTableWidget(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setGeometry(place);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::ContiguousSelection);
    t->setWordWrap(false);
    t->setTextElideMode(Qt::ElideNone);
    QFont f = t->font();
    f.setPointSize(8);
    t->setFont(f);
    return t;
}

// The help texts of the fields that have one (F1).
QString HelpOf(const QObject* field) {
    const QString name = field->objectName();
    const std::string& nl = NewLineText;
    if (name == "InstrumentNumber") return "Enter the Instrument number";
    if (name == "FocusNote")
        return "Enter notes to appear on the Focus Schedule for this Instrument.";
    if (name == "InstrumentNote")
        return "Enter notes to appear on the Instrument Schedule for this Instrument.";
    if (name == "PosX")
        return "Enter the distance in the X direction of the Lighting Instrument origin from the "
               "Ruler Origin.";
    if (name == "PosY")
        return "Enter the distance in the Y direction of the Lighting Instrument origin from the "
               "Ruler Origin.";
    if (name == "OrientAngle") return "Enter the Angle at which the Instrument is oriented.";
    if (name == "PositionLocation")
        return Q("The lighting position the Instrument is mounted to ie. FOH1." + nl +
                 "If the Instrument is not located on a pipe, then text may be entered into this "
                 "field to describe the Instruments location ie. Floor." +
                 nl);
    if (name == "PositionTrim")
        return Q("Enter the Instrument trim height" + nl +
                 "This is entered automatically if the Instrument is placed on a pipe.");
    if (name == "FocusHeight") return "Enter the Focus height of the Instrument.";
    if (name == "ViewXSec")
        return "Selecting this option causes this Instrument to always appear in the Cross Section "
               "View.";
    if (name == "ViewFrontView")
        return "Selecting this option causes this Instrument to always appear in the Front View.";
    // Empty means the field has no help. F1 then shows no message, and a line edit is not selected
    // as a whole when it gets the focus; the lamp code box is such a field.
    return {};
}

}  // namespace

// The pages come first, then the pictures and buttons, then the connections, because ConnectFields
// uses the widgets through their member pointers. The dialogs this window opens are held in
// callable members set at the end; the handlers that use them test them for being empty first, so
// one can be replaced or left out.
InstrumentAttr::InstrumentAttr(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("InstrumentAttr"));
    setProperty("tag", 2215);
    setWindowTitle(QStringLiteral("Instrument Attributes"));
    setMinimumSize(Twips(0, 0, 6090, 8000).size());
    resize(Twips(0, 0, 6090, 8000).size());

    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setGeometry(Twips(120, 150, 5790, 4000));
    const int tabIds[kPages] = {2764, 2190, 2484, 2790, 2791, 2792};
    const char* tabs[kPages] = {"Instrument", "Position",  "GEL Color",
                                "Gobo",       "Accessory", "Patch"};
    for (int i = 0; i < kPages; ++i) {
        TabStrip1->addTab(QString::fromLatin1(tabs[i]));
        // A single tab is not a QObject and cannot carry a property of its own, so its tag travels
        // in the tab data as a map.
        TabStrip1->setTabData(i, QVariantMap{{QStringLiteral("tag"), tabIds[i]}});
    }
    TabStrip1->setExpanding(false);
    TabStrip1->setDrawBase(true);
    TabStrip1->setUsesScrollButtons(false);
    TabStrip1->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 5px; }"));
    // The frames all lie on the same spot and one is visible at a time. Frame 0 starts visible
    // because the tab bar makes its first tab current, and TabStrip1_Click is not connected yet at
    // that moment.
    for (int i = 0; i < kPages; ++i) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("AttrFrame"));
        frame->setProperty("index", i);
        frame->setGeometry(Twips(210, 480, 5505, 3975));
        frame->setVisible(i == 0);
        AttrFrame.push_back(frame);
    }
    BuildInstrumentPage(AttrFrame[0]);
    BuildPositionPage(AttrFrame[1]);
    BuildGelPage(AttrFrame[2]);
    BuildGoboPage(AttrFrame[3]);
    BuildAccessoryPage(AttrFrame[4]);
    BuildPatchPage(AttrFrame[5]);

    auto* imageFrame = new QFrame(this);
    imageFrame->setObjectName(QStringLiteral("InstImageFrame"));
    imageFrame->setFrameShape(QFrame::Box);
    imageFrame->setGeometry(Twips(480, 4330, 2120, 2240));
    InstImage = new QLabel(this);
    InstImage->setObjectName(QStringLiteral("InstImage"));
    InstImage->setGeometry(Twips(540, 4440, 2000, 2000));
    InstImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    gphDisplay = new PictureBox(this);
    gphDisplay->setObjectName(QStringLiteral("gphDisplay"));
    gphDisplay->setGeometry(Twips(3480, 4440, 2000, 2000));

    CmdDataEditor = new QPushButton(QStringLiteral("Data Editor"), this);
    CmdDataEditor->setObjectName(QStringLiteral("CmdDataEditor"));
    CmdDataEditor->setProperty("tag", 2937);
    InstAttrHelp = new QPushButton(QStringLiteral("&Help"), this);
    InstAttrHelp->setObjectName(QStringLiteral("InstAttrHelp"));
    InstAttrHelp->setProperty("tag", 1031);
    OKInstrumentAttr = new QPushButton(QStringLiteral("&OK"), this);
    OKInstrumentAttr->setObjectName(QStringLiteral("OKInstrumentAttr"));
    OKInstrumentAttr->setProperty("tag", 2482);
    OKInstrumentAttr->setDefault(true);
    CancelInstrumentAttr = new QPushButton(QStringLiteral("&Cancel"), this);
    CancelInstrumentAttr->setObjectName(QStringLiteral("CancelInstrumentAttr"));
    CancelInstrumentAttr->setProperty("tag", 2483);

    // From here on widget signals reach form_, so code that fills widgets has to set showing_
    // first. The filling of the tab bar above was still unconnected.
    ConnectFields();
    LocalizeForm(this);
    CenterOnMainWindow(this);

    // Builds the menu afresh on each call, one sub-menu per group of fixture types. Each entry
    // carries its fixture type as action data, so the captions play no part in the result. A group
    // without entries gets a disabled line in their place.
    PickFixtureType = [this]() -> std::optional<int16_t> {
        QMenu menu(this);
        const InstrumentTypeMenuItems items = BuildInstrumentTypeMenus();
        for (int m = 0; m < kInstrumentTypeMenuCount; ++m) {
            const InstrumentTypeMenuNames& names =
                InstrumentTypeMenuNamesOf(static_cast<int16_t>(m));
            QMenu* sub = menu.addMenu(QString::fromLatin1(names.caption));
            if (items[static_cast<size_t>(m)].empty())
                sub->addAction(ResourceText(2970))->setEnabled(false);
            for (const InstrumentTypeMenuItem& item : items[static_cast<size_t>(m)])
                sub->addAction(Q(item.caption))->setData(item.fixtureType);
        }
        QAction* chosen = menu.exec(QCursor::pos());
        // Closing the menu gives a null action. An action without data is refused too, because an
        // invalid QVariant converts to 0 and would pass for fixture type 0.
        if (!chosen || !chosen->data().isValid()) return std::nullopt;
        return static_cast<int16_t>(chosen->data().toInt());
    };
    ChooseColour = [this](uint32_t start) -> std::optional<uint32_t> {
        return AskColour(this, ResourceText(4522), start);
    };
    ShowExpendablesEditor = [this](int tab) { ShowExpendablesEditorWindow(this, tab); };
    // The result stays empty unless the picker calls InstrumentChosen, which tells a cancelled
    // choice from an empty list of codes. The callback writes to a local by reference; that works
    // because exec returns before the local goes out of scope.
    PickAccessories = [this](const std::string& preset) -> std::optional<std::string> {
        AccessorySelect picker(this);
        picker.setProperty("tag", QStringLiteral("1"));
        picker.InstrumentPreset = [preset] { return preset; };
        std::optional<std::string> chosen;
        picker.InstrumentChosen = [&chosen](const std::string& codes) { chosen = codes; };
        picker.exec();
        return chosen;
    };
}

// ---- Pages ----------------------------------------------------------------------------------

void InstrumentAttr::BuildInstrumentPage(QFrame* p) {
    Caption(p, 2793, "Instrument Number:", Twips(120, 150, 2000, 285));
    InstrumentNumber = Box(p, "InstrumentNumber", Twips(2150, 120, 1300, 315));
    SelectInst = new QPushButton(QStringLiteral("&Select . . ."), p);
    SelectInst->setObjectName(QStringLiteral("SelectInst"));
    SelectInst->setProperty("tag", 2794);
    SelectInst->setToolTip(
        QStringLiteral("Select a different Instrument Type for this Instrument"));
    SelectInst->setGeometry(Twips(3900, 120, 1400, 345));
    Caption(p, 2486, "Manufacturer:", Twips(120, 540, 1700, 285));
    InstrumentManuf = ShownBox(p, "InstrumentManuf", Twips(1850, 540, 3500, 285));
    Caption(p, 2774, "Type:", Twips(120, 840, 1700, 285));
    InstrumentType = ShownBox(p, "InstrumentType", Twips(1850, 840, 3500, 285));
    Caption(p, 2797, "Model:", Twips(120, 1140, 1700, 285));
    InstrumentModel = ShownBox(p, "InstrumentModel", Twips(1850, 1140, 3500, 285));
    // The lamp code whole ("HPL 575/115", "PAR64 VNSP"), then its wattage and voltage.
    Caption(p, 2223, "Lamp", Twips(120, 1470, 600, 285));
    LampCode = ShownBox(p, "LampCode", Twips(720, 1470, 1700, 285));
    Caption(p, 2798, "Wattage:", Twips(2500, 1470, 850, 285));
    LampWattage = ShownBox(p, "LampWattage", Twips(3350, 1470, 550, 285));
    Caption(p, 2799, "Voltage:", Twips(3950, 1470, 800, 285));
    LampVoltage = ShownBox(p, "LampVoltage", Twips(4750, 1470, 550, 285));
    // Undoes the read-only state ShownBox gave it: the lamp code keeps the look of a label but can
    // be typed over, and ConnectFields carries the text to form_.LampCode.
    LampCode->setReadOnly(false);

    Caption(p, 2800, "Beam Focus", Twips(120, 1830, 1600, 285));
    FocusOption = new QComboBox(p);
    FocusOption->setObjectName(QStringLiteral("FocusOption"));
    FocusOption->setGeometry(Twips(120, 2100, 1650, 315));
    Caption(p, 0, "Beam Orientation", Twips(1900, 1830, 1650, 285));
    BeamOrientation = new QComboBox(p);
    BeamOrientation->setObjectName(QStringLiteral("BeamOrientation"));
    BeamOrientation->setGeometry(Twips(1900, 2100, 1400, 315));
    QLabel* statusLabel = Caption(p, 4079, "&Focus Status", Twips(3600, 1830, 1700, 285));
    lstFocusStatus = new QComboBox(p);
    statusLabel->setBuddy(lstFocusStatus);
    lstFocusStatus->setObjectName(QStringLiteral("lstFocusStatus"));
    lstFocusStatus->setGeometry(Twips(3600, 2100, 1700, 315));
    chkHangStatus = new QCheckBox(QStringLiteral("Instrument is Hung"), p);
    chkHangStatus->setObjectName(QStringLiteral("chkHangStatus"));
    chkHangStatus->setGeometry(Twips(3200, 2500, 2250, 285));

    Caption(p, 2801, "Focus Notes", Twips(120, 2520, 1600, 285));
    FocusNote = Box(p, "FocusNote", Twips(120, 2790, 5200, 315));
    Caption(p, 2802, "Note:", Twips(120, 3150, 700, 285));
    InstrumentNote = Box(p, "InstrumentNote", Twips(840, 3120, 4480, 315));
    Caption(p, 2803, "Graphic Symbol:", Twips(120, 3540, 1500, 285));
    // The index of a button is the value kept in form_.GraphicChoice, and ShowTypeFields sets the
    // captions. Radio buttons exclude each other within one parent, so this pair does not
    // interfere with the colour pair on the position page. The left edges come to 1650 and 3500
    // twips.
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(p);
        option->setObjectName(QStringLiteral("GraphicOption"));
        option->setProperty("index", i);
        option->setGeometry(Twips(1650 + 1850 * i, 3540, 1800, 285));
        GraphicOption.push_back(option);
    }
}

void InstrumentAttr::BuildPositionPage(QFrame* p) {
    // Slots 0 to 6 hold the captions of the fields and 9 to 12 those of the angles. Slots 7 and 8
    // stay null, so a loop over the whole vector has to test for null before it uses an entry.
    PositionLabel.assign(13, nullptr);
    TenLabel.assign(4, nullptr);
    PositionLabel[0] = Caption(p, 2804, "Location X:", Twips(120, 150, 1400, 285));
    PosX = Box(p, "PosX", Twips(1550, 120, 1000, 315));
    PosX->setToolTip(QStringLiteral(
        "Enter the distance in the X direction of this Item's origin from the Ruler Origin"));
    TenLabel[0] = Caption(p, 0, "ft.", Twips(2600, 150, 400, 285));
    PositionLabel[1] = Caption(p, 2805 + 1, "Location Y:", Twips(120, 510, 1400, 285));
    PosY = Box(p, "PosY", Twips(1550, 480, 1000, 315));
    PosY->setToolTip(QStringLiteral(
        "Enter the distance in the Y direction of this Item's origin from the Ruler Origin"));
    TenLabel[1] = Caption(p, 0, "ft.", Twips(2600, 510, 400, 285));
    const char* angleCaptions[] = {"Rotation Angle:", "Tilt Angle:"};
    const char* angleTips[] = {"Instrument Rotation Angle ie. left to right",
                               "Instrument Tilt Angle ie. front to back"};
    for (int i = 0; i < 2; ++i) {
        // For i = 0 the caption goes to slot 9 and its unit to slot 10, for i = 1 to slots 11 and
        // 12. ShowLayout shows and hides this range 9 to 12 together with the two angle boxes.
        PositionLabel[static_cast<size_t>(9 + 2 * i)] =
            Caption(p, 2807 + i, angleCaptions[i], Twips(3100, 150 + 360 * i, 1300, 285));
        QLineEdit* box = Box(p, "OrientAngle", Twips(4400, 120 + 360 * i, 600, 315));
        // Both boxes share one object name, and so one help text; the index property tells them
        // apart.
        box->setProperty("index", i);
        box->setToolTip(QString::fromLatin1(angleTips[i]));
        OrientAngle.push_back(box);
        PositionLabel[static_cast<size_t>(10 + 2 * i)] =
            Caption(p, 2809, "deg.", Twips(5030, 150 + 360 * i, 450, 285));
    }
    PositionLabel[2] = Caption(p, 2812, "Location:", Twips(120, 900, 1400, 285));
    PositionLocation = Box(p, "PositionLocation", Twips(1550, 870, 3750, 315));
    PositionLabel[3] = Caption(p, 2781, "Trim Height:", Twips(120, 1260, 1400, 285));
    PositionTrim = Box(p, "PositionTrim", Twips(1550, 1230, 1000, 315));
    PositionTrim->setToolTip(QStringLiteral("Instrument Trim or Hanging Height"));
    TenLabel[2] = Caption(p, 0, "ft.", Twips(2600, 1260, 400, 285));
    PositionLabel[4] = Caption(p, 2787, "Focus Height:", Twips(120, 1620, 1400, 285));
    FocusHeight = Box(p, "FocusHeight", Twips(1550, 1590, 1000, 315));
    FocusHeight->setToolTip(QStringLiteral("Height of the point of Focus from the floor"));
    TenLabel[3] = Caption(p, 0, "ft.", Twips(2600, 1620, 400, 285));
    PositionLabel[5] = Caption(p, 2875, "Layer:", Twips(120, 1980, 1400, 285));
    InstLayer = new QComboBox(p);
    InstLayer->setObjectName(QStringLiteral("InstLayer"));
    InstLayer->setGeometry(Twips(1550, 1950, 2400, 315));
    PositionLabel[6] = Caption(p, 2217, "Color", Twips(120, 2370, 1400, 285));
    ColorBox = new QLabel(p);
    ColorBox->setObjectName(QStringLiteral("ColorBox"));
    ColorBox->setGeometry(Twips(1550, 2340, 600, 315));
    ColorBox->setToolTip(QStringLiteral("Click to change color."));
    // A QLabel has no clicked signal. The event filter turns the release of a mouse button on it
    // into ColorBox_Click.
    ColorBox->installEventFilter(this);
    const char* by[] = {"by Object", "by Symbol"};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(by[i]), p);
        option->setObjectName(QStringLiteral("ColorByOpt"));
        option->setProperty("index", i);
        option->setGeometry(Twips(2300 + 1300 * i, 2355, 1250, 285));
        ColorByOpt.push_back(option);
    }
    auto check = [p](const char* name, int id, const char* text, int top) {
        auto* box = new QCheckBox(QString::fromLatin1(text), p);
        box->setObjectName(QString::fromLatin1(name));
        box->setProperty("tag", id);
        box->setGeometry(Twips(120, top, 5200, 285));
        return box;
    };
    OverHang = check("OverHang", 2826, "Overhang/Top Chord", 2760);
    OverHang->setToolTip(
        QStringLiteral("If on a pipe then Overhang, If on a truss then place on the Top Chord"));
    ViewXSec = check("ViewXSec", 2813, "Always include in Cross Section View", 3030);
    ViewFrontView = check("ViewFrontView", 2814, "Always include in Front View", 3300);
    ResetAttr = check("ResetAttr", 2815, "Reset Text Attribute Locations", 3570);
    ResetFocus = check("ResetFocus", 2816, "Reset Beam Focus", 3570);
    // The helper makes each box 5200 twips wide, but these two share the row at 3570 and would
    // overlap. The first now ends at 3420 and the second starts at 3450.
    ResetAttr->setGeometry(Twips(120, 3570, 3300, 285));
    ResetFocus->setGeometry(Twips(3450, 3570, 2000, 285));
}

void InstrumentAttr::BuildGelPage(QFrame* p) {
    GelGrid = Grid(p, "GelGrid", Twips(120, 120, 5250, 2900));
    // One list serves the whole gel grid. It stays hidden until GelGrid_Click lays it over a cell,
    // and its items follow the order of form_.ColorList, because the chosen item number is used as
    // an index into that list.
    auto* picker = new QComboBox(p);
    picker->setObjectName(QStringLiteral("ColorSelect"));
    picker->setProperty("index", 0);
    picker->setProperty("toolTipId", 2795);
    picker->setToolTip(QStringLiteral("Select a GEL Color to be used by this Instrument"));
    picker->hide();
    ColorSelect.push_back(picker);
    Label5_6 = Caption(p, 0, "Frame:", Twips(120, 3180, 700, 285));
    Label5_6->setObjectName(QStringLiteral("Label5"));
    FrameSelect = new QComboBox(p);
    FrameSelect->setObjectName(QStringLiteral("FrameSelect"));
    FrameSelect->setEditable(true);
    FrameSelect->setGeometry(Twips(840, 3150, 1800, 315));
    // Both inventory buttons are made here, though the gel page keeps just number 1. Number 0 has
    // no parent until BuildGoboPage adopts it, so the gel page has to be built before the gobo
    // page.
    cmdExpendInv.assign(2, nullptr);
    for (int i = 1; i >= 0; --i) {
        auto* button = new QPushButton(QStringLiteral("Inventory"));
        button->setObjectName(QStringLiteral("cmdExpendInv"));
        button->setProperty("index", i);
        button->setProperty("tag", 670);
        cmdExpendInv[static_cast<size_t>(i)] = button;
    }
    cmdExpendInv[1]->setParent(p);
    cmdExpendInv[1]->setGeometry(Twips(3900, 3150, 1400, 345));
}

void InstrumentAttr::BuildGoboPage(QFrame* p) {
    goboGrid = Grid(p, "goboGrid", Twips(120, 120, 5250, 2900));
    // ShowGrid scales the gobo pictures to this icon size, so it also decides how large they
    // appear in the cells.
    goboGrid->setIconSize(Twips(0, 0, 450, 450).size());
    GoboSelect = new QComboBox(p);
    GoboSelect->setObjectName(QStringLiteral("GoboSelect"));
    GoboSelect->setProperty("toolTipId", 2805);
    GoboSelect->setToolTip(QStringLiteral("Select Gobo."));
    GoboSelect->hide();
    // Giving the button a parent puts it on this page and hands its ownership to the frame.
    cmdExpendInv[0]->setParent(p);
    cmdExpendInv[0]->setGeometry(Twips(3900, 3150, 1400, 345));
}

void InstrumentAttr::BuildAccessoryPage(QFrame* p) {
    AccyList = new QListWidget(p);
    AccyList->setObjectName(QStringLiteral("AccyList"));
    AccyList->setGeometry(Twips(120, 120, 2600, 1500));
    ConfigAccy = new QPushButton(QStringLiteral("&Configure Accessories . . ."), p);
    ConfigAccy->setObjectName(QStringLiteral("ConfigAccy"));
    ConfigAccy->setProperty("tag", 2810);
    ConfigAccy->setProperty("toolTipId", 2811);
    ConfigAccy->setToolTip(
        QStringLiteral("Select Accessories available for the selected Instrument type"));
    ConfigAccy->setGeometry(Twips(2900, 120, 2400, 345));
    AccyDataGrid = Grid(p, "AccyDataGrid", Twips(120, 1740, 5250, 2100));
    // The vector gets both its slots here, and BuildPatchPage fills the second, so this page has
    // to be built first. The slot number is the editor number used throughout: 0 edits the
    // accessory grid and 1 the patch grid, also in anchor_, editKeys_, GridOf and FormGridOf.
    EditText.assign(2, nullptr);
    EditText[0] = Box(p, "EditText", Twips(0, 0, 500, 240));
    EditText[0]->setProperty("index", 0);
    EditText[0]->hide();
}

void InstrumentAttr::BuildPatchPage(QFrame* p) {
    DataDisplay = Grid(p, "DataDisplay", Twips(0, 120, 5505, 3600));
    GrpSel = new QComboBox(p);
    GrpSel->setObjectName(QStringLiteral("GrpSel"));
    GrpSel->hide();
    EditText[1] = Box(p, "EditText", Twips(0, 0, 500, 240));
    EditText[1]->setProperty("index", 1);
    EditText[1]->hide();
}

void InstrumentAttr::ConnectFields() {
    // Signals that also fire when code changes a widget, such as textChanged, test showing_ before
    // they write to form_. Those that fire for the user alone, such as clicked on a radio button
    // or activated on a list, need no such test.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });
    // Ties a box to a string member of the form given as a pointer to member, so each keystroke
    // updates form_ and OK does not have to collect the texts. The event filter adds help,
    // selection on focus and the limits on keys.
    auto text = [this](QLineEdit* box, std::string InstrumentAttrForm::*field) {
        connect(box, &QLineEdit::textChanged, this, [this, box, field] {
            if (!showing_) form_.*field = box->text().toStdString();
        });
        box->installEventFilter(this);
    };
    text(InstrumentNumber, &InstrumentAttrForm::InstrumentNumber);
    text(LampCode, &InstrumentAttrForm::LampCode);
    text(FocusNote, &InstrumentAttrForm::FocusNote);
    text(InstrumentNote, &InstrumentAttrForm::InstrumentNote);
    text(PosX, &InstrumentAttrForm::PosX);
    text(PosY, &InstrumentAttrForm::PosY);
    text(PositionLocation, &InstrumentAttrForm::PositionLocation);
    text(PositionTrim, &InstrumentAttrForm::PositionTrim);
    text(FocusHeight, &InstrumentAttrForm::FocusHeight);
    // A pointer to member cannot name one element of an array, so the two angles are connected by
    // index instead of through the helper.
    for (int i = 0; i < 2; ++i) {
        connect(OrientAngle[static_cast<size_t>(i)], &QLineEdit::textChanged, this, [this, i] {
            if (!showing_)
                form_.OrientAngle[static_cast<size_t>(i)] =
                    OrientAngle[static_cast<size_t>(i)]->text().toStdString();
        });
        OrientAngle[static_cast<size_t>(i)]->installEventFilter(this);
    }
    // A combo box reports -1 when it has no current item. That is stored as 0, so the form never
    // takes a negative choice from here.
    connect(FocusOption, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!showing_) form_.FocusOption = static_cast<int16_t>(std::max(i, 0));
    });
    connect(BeamOrientation, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!showing_) form_.BeamOrientation = static_cast<int16_t>(std::max(i, 0));
    });
    connect(lstFocusStatus, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (!showing_) form_.FocusStatus = t.toStdString();
    });
    connect(chkHangStatus, &QCheckBox::toggled, this, [this](bool on) {
        if (!showing_) form_.HangStatus = on;
    });
    for (int i = 0; i < 2; ++i) {
        // Besides the choice itself, the click looks up which library symbol the preview has to
        // draw. The name is compared with the button's caption and the first match wins; without a
        // match PreviewSymbol stays -1 and the preview is left blank.
        connect(GraphicOption[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            form_.GraphicChoice = static_cast<int16_t>(i);
            form_.PreviewSymbol = -1;
            const std::string& name = form_.GraphicCaption[static_cast<size_t>(i)];
            // An array that was never created has no bounds to loop over, so this is asked before
            // LBound and UBound.
            if (SymbolLibrary.IsCreated())
                for (int32_t k = SymbolLibrary.LBound(); k <= SymbolLibrary.UBound(); ++k)
                    if (SymbolLibrary(k).Name == name) {
                        form_.PreviewSymbol = k;
                        break;
                    }
            RefreshSymbolPreview();
        });
        connect(ColorByOpt[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            form_.ColorBy = static_cast<int16_t>(i);
            RefreshSymbolPreview();
        });
    }
    // The row is kept counting from 0 while Layers counts from 1, so row 0 stands for Layers(1).
    // ShowLayerColour and the drawing in RefreshSymbolPreview make this same shift.
    connect(InstLayer, &QComboBox::activated, this, [this](int i) {
        form_.InstLayer = i;
        ShowLayerColour();
        RefreshSymbolPreview();
    });
    // The form keeps a check box as a number: 0 clear, 1 ticked, 2 partly ticked. OverHang can be
    // loaded as 2, and ShowForm makes the box three-state in that case alone.
    auto check = [this](QCheckBox* box, int16_t InstrumentAttrForm::*field) {
        connect(box, &QCheckBox::stateChanged, this, [this, field](int state) {
            if (!showing_)
                form_.*field = static_cast<int16_t>(state == Qt::Checked            ? 1
                                                    : state == Qt::PartiallyChecked ? 2
                                                                                    : 0);
        });
        box->installEventFilter(this);
    };
    check(OverHang, &InstrumentAttrForm::OverHang);
    check(ViewXSec, &InstrumentAttrForm::ViewXSec);
    check(ViewFrontView, &InstrumentAttrForm::ViewFrontView);
    // No showing_ test here: ShowForm does not set these two boxes, so a change comes from the
    // user.
    connect(ResetAttr, &QCheckBox::toggled, this, [this](bool on) { form_.ResetAttr = on; });
    connect(ResetFocus, &QCheckBox::toggled, this, [this](bool on) { form_.ResetFocus = on; });
    connect(FrameSelect, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (!showing_) form_.FrameSize = t.toStdString();
    });
    SelectInst->installEventFilter(this);
    connect(SelectInst, &QPushButton::clicked, this, [this] { SelectInst_Click(); });
    connect(ConfigAccy, &QPushButton::clicked, this, [this] { ConfigAccy_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(cmdExpendInv[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { cmdExpendInv_Click(i); });
    connect(OKInstrumentAttr, &QPushButton::clicked, this, [this] { OKInstrumentAttr_Click(); });
    connect(CancelInstrumentAttr, &QPushButton::clicked, this,
            [this] { CancelInstrumentAttr_Click(); });
    connect(CmdDataEditor, &QPushButton::clicked, this, [this] { CmdDataEditor_Click(); });
    connect(InstAttrHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(92); });

    // The pickers that float over the grids.
    connect(GelGrid, &QTableWidget::cellClicked, this, [this] { GelGrid_Click(); });
    connect(ColorSelect[0], &QComboBox::activated, this, [this](int item) {
        // A gel can be given to several rows at once. The current row is one end of the selected
        // block and this finds the other: with rows 2 to 5 selected and row 5 current, topRow 2
        // differs from 5, so other is 2; with row 2 current, other is 5. Without a selection both
        // ends are the current row.
        const QTableWidgetSelectionRange range = GelGrid->selectedRanges().isEmpty()
                                                     ? QTableWidgetSelectionRange()
                                                     : GelGrid->selectedRanges().front();
        const int row = GelGrid->currentRow();
        const int other = range.rowCount() > 0
                              ? (range.topRow() == row ? range.bottomRow() : range.topRow())
                              : row;
        // The list and form_.ColorList are refilled together, in ShowForm and in
        // cmdExpendInv_Click, so the item number fits. If they ever drifted apart, at() would
        // throw instead of reading past the end.
        ChooseGel(form_, row, other, GelGrid->currentColumn(),
                  form_.ColorList.at(static_cast<size_t>(item)));
        ShowGrid(GelGrid, form_.GelGrid);
        ColorSelect[0]->hide();
    });
    connect(goboGrid, &QTableWidget::cellClicked, this, [this] { goboGrid_Click(); });
    // Remembers the slot the gobo list works on, because the choice is applied to GoboSlotRow and
    // not to the table's current row. The heading row 0, and -1 for no current cell, leave the
    // last slot in place.
    connect(goboGrid, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row > 0) form_.GoboSlotRow = row;
    });
    connect(GoboSelect, &QComboBox::activated, this, [this](int item) {
        if (form_.IsLoading) return;
        ChooseGobo(form_, form_.GoboSlotRow, item);
        ShowGrid(goboGrid, form_.GoboGrid, true);
        GoboSelect->hide();
    });
    // The chosen group goes to the rows from the current one to the far end of the selection. The
    // grid is refreshed before the list is hidden, and the focus returns to the grid so the
    // keyboard stays in it.
    connect(GrpSel, &QComboBox::activated, this, [this](int) {
        const CellAnchor a = AnchorOf(DataDisplay);
        ChooseGroup(form_, a.Row, a.RowSel, GrpSel->currentText().toStdString());
        ShowGrid(DataDisplay, form_.DataDisplay);
        GrpSel->hide();
        DataDisplay->setFocus();
    });
    // itemChanged fires for changes of text and flags as well as ticks, and thus also while
    // ShowAccyList builds the rows; showing_ keeps those from being taken for ticks by the user.
    connect(AccyList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (showing_) return;
        const int row = AccyList->row(item);
        TickAccessory(form_, row, item->checkState() == Qt::Checked);
        ShowGrid(AccyDataGrid, form_.AccyDataGrid);
        RefreshSymbolPreview();
    });
    // Key events arrive at the table and mouse events at its viewport, so both need the filter.
    for (QTableWidget* grid : {DataDisplay, AccyDataGrid}) {
        grid->installEventFilter(this);
        grid->viewport()->installEventFilter(this);
    }
    for (QWidget* w : {static_cast<QWidget*>(EditText[0]), static_cast<QWidget*>(EditText[1]),
                       static_cast<QWidget*>(GrpSel), static_cast<QWidget*>(ColorSelect[0]),
                       static_cast<QWidget*>(GoboSelect)})
        w->installEventFilter(this);
    // These three boxes react to key releases in eventFilter: Enter and the arrows in the cell
    // boxes, Ctrl+F12 in the number box. The filter asks their trackers about an event before it
    // acts on it.
    editKeys_[0].Follow(EditText[0]);
    editKeys_[1].Follow(EditText[1]);
    numberKeys_.Follow(InstrumentNumber);
}

// ---- Showing the form -----------------------------------------------------------------------

void InstrumentAttr::LoadForm(int32_t index) {
    // Assigning replaces the whole working copy, so edits left over from an earlier load are gone.
    form_ = LoadInstrumentAttrForm(index);
    ShowForm();
}

// Lists are filled before their current item is set, as an index or text can be selected only once
// it is there. The calls that follow reach widgets in all six pages, so the constructor must have
// finished.
void InstrumentAttr::ShowForm() {
    // Filling widgets emits the same signals as editing them. Adding the first item to an empty
    // FocusOption, for instance, makes index 0 current; unguarded, that would overwrite a loaded
    // value of 3 with 0 before it could be shown.
    showing_ = true;
    // The lists of the window's load.
    FocusOption->clear();
    for (int id = 2831; id <= 2836; ++id) FocusOption->addItem(ResourceText(id));
    BeamOrientation->clear();
    for (const char* mark : {"n/a", "|", "/", "--", "\\"})
        BeamOrientation->addItem(QString::fromLatin1(mark));
    lstFocusStatus->clear();
    for (const char* status : {"Not Focused", "Partly Focused", "Focused"})
        lstFocusStatus->addItem(QString::fromLatin1(status));
    lstFocusStatus->setEditable(false);
    InstLayer->clear();
    AddEveryLayerRow(InstLayer);
    ColorSelect[0]->clear();
    for (const std::string& alias : form_.ColorList) ColorSelect[0]->addItem(Q(alias));
    GrpSel->clear();
    for (const std::string& group : form_.GroupList) GrpSel->addItem(Q(group));
    GoboSelect->clear();
    for (const std::string& alias : form_.GoboList) GoboSelect->addItem(Q(alias));

    InstrumentNumber->setText(Q(form_.InstrumentNumber));
    ShowTypeFields();
    LampVoltage->setText(Q(form_.LampVoltage));
    FocusOption->setCurrentIndex(form_.FocusOption);
    BeamOrientation->setCurrentIndex(form_.BeamOrientation);
    const int status = lstFocusStatus->findText(Q(form_.FocusStatus));
    if (status >= 0) {
        lstFocusStatus->setCurrentIndex(status);
    } else {  // a status text of the record's own
        lstFocusStatus->addItem(Q(form_.FocusStatus));
        lstFocusStatus->setCurrentIndex(lstFocusStatus->count() - 1);
    }
    chkHangStatus->setChecked(form_.HangStatus);
    FocusNote->setText(Q(form_.FocusNote));
    InstrumentNote->setText(Q(form_.InstrumentNote));

    PosX->setText(Q(form_.PosX));
    PosY->setText(Q(form_.PosY));
    for (int i = 0; i < 2; ++i)
        OrientAngle[static_cast<size_t>(i)]->setText(Q(form_.OrientAngle[static_cast<size_t>(i)]));
    PositionLocation->setText(Q(form_.PositionLocation));
    PositionTrim->setText(Q(form_.PositionTrim));
    FocusHeight->setText(Q(form_.FocusHeight));
    for (QLabel* unit : TenLabel) unit->setText(Q(form_.UnitLabel));
    // An InstLayer of -1 leaves the box without a current row; ShowLayerColour then returns early
    // and keeps the box's present colours.
    InstLayer->setCurrentIndex(form_.InstLayer);
    ShowLayerColour();
    ShowColorBox();
    // The mask keeps the index within the two buttons whatever the form holds: 0 and 1 pass
    // unchanged, and 2 becomes 0.
    ColorByOpt[static_cast<size_t>(form_.ColorBy & 1)]->setChecked(true);
    // Three states are allowed only while the loaded value is 2. Otherwise a click would step
    // through the partly ticked state, and the user could enter a mixed value for one that was
    // plain.
    OverHang->setTristate(form_.OverHang == 2);
    OverHang->setCheckState(form_.OverHang == 2 ? Qt::PartiallyChecked
                            : form_.OverHang    ? Qt::Checked
                                                : Qt::Unchecked);
    ViewXSec->setChecked(form_.ViewXSec != 0);
    ViewFrontView->setChecked(form_.ViewFrontView != 0);

    FrameSelect->clear();
    for (const std::string& size : form_.FrameItems) FrameSelect->addItem(Q(size));
    // The box is editable, so this shows the stored size even when it is not among the items.
    // Emptying and refilling the list changes the current text too, which is why the size has to
    // be set last.
    FrameSelect->setCurrentText(Q(form_.FrameSize));
    FrameSelect->setVisible(form_.FrameVisible);
    Label5_6->setVisible(form_.FrameVisible);
    ShowGrid(GelGrid, form_.GelGrid);
    ShowGrid(goboGrid, form_.GoboGrid, true);
    ShowAccyList();
    ShowGrid(AccyDataGrid, form_.AccyDataGrid);
    ShowLayout();
    showing_ = false;
}

void InstrumentAttr::ShowTypeFields() {
    // Keeps the caller's state instead of clearing the flag at the end. ShowForm calls this
    // halfway through, and a plain false would lift its guard for the widgets it still has to
    // fill. ShowLayout and ShowAccyList do the same.
    const bool was = showing_;
    showing_ = true;
    InstrumentManuf->setText(Q(form_.InstrumentManuf));
    InstrumentModel->setText(Q(form_.InstrumentModel));
    InstrumentType->setText(Q(form_.InstrumentType));
    LampCode->setText(Q(form_.LampCode));
    LampWattage->setText(Q(form_.LampWattage));
    for (int i = 0; i < 2; ++i)
        GraphicOption[static_cast<size_t>(i)]->setText(
            Q(form_.GraphicCaption[static_cast<size_t>(i)]));
    GraphicOption[static_cast<size_t>(form_.GraphicChoice & 1)]->setChecked(true);
    ShowPicture();
    showing_ = was;
}

// Applies what depends on the type of fixture: angle boxes with their labels for a moving layout,
// the enabled state of the gobo and accessory controls, and the patch grid. The angles are written
// again because SelectInst_Click calls this after a change of type, without going through
// ShowForm.
void InstrumentAttr::ShowLayout() {
    const bool was = showing_;
    showing_ = true;
    for (int i = 0; i < 2; ++i) {
        OrientAngle[static_cast<size_t>(i)]->setText(Q(form_.OrientAngle[static_cast<size_t>(i)]));
        OrientAngle[static_cast<size_t>(i)]->setVisible(form_.MovingLayout);
        OrientAngle[static_cast<size_t>(i)]->setEnabled(form_.MovingLayout);
    }
    for (int k = 9; k <= 12; ++k)
        PositionLabel[static_cast<size_t>(k)]->setVisible(form_.MovingLayout);
    GoboSelect->setEnabled(form_.GoboSelectEnabled);
    ConfigAccy->setEnabled(form_.ConfigAccyEnabled);
    ShowGrid(DataDisplay, form_.DataDisplay);
    showing_ = was;
}

// A picture file named in the form comes first, and a generic drawing is made only when no file is
// named but a kind is. With neither, or with a file that does not load, the pixmap stays null and
// the label is cleared, so the picture of an earlier type does not remain.
void InstrumentAttr::ShowPicture() {
    QPixmap picture;
    if (!form_.PictureFile.empty()) {
        picture.load(Q(form_.PictureFile));
    } else if (!form_.PictureKind.empty()) {
        // The generic picture of the fixture's kind.
        QImageSurface generic(InstImage->width(), InstImage->height());
        generic.SetBackColor(0xFFFFFF);
        generic.Cls();
        ShowInstrumentPicture(generic, form_.PictureKind, "");
        picture = QPixmap::fromImage(generic.Image());
    }
    if (picture.isNull()) {
        InstImage->clear();
        return;
    }
    InstImage->setPixmap(picture.scaled(InstImage->size(), Qt::KeepAspectRatio));
}

void InstrumentAttr::ShowAccyList() {
    const bool was = showing_;
    showing_ = true;
    AccyList->clear();
    // The rows keep the order of form_.AccyList, since the handler of a tick passes the row number
    // on as the position of the accessory.
    for (const AccessoryListItem& entry : form_.AccyList) {
        auto* item = new QListWidgetItem(Q(entry.text), AccyList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(entry.ticked ? Qt::Checked : Qt::Unchecked);
    }
    showing_ = was;
}

void InstrumentAttr::ShowLayerColour() {
    // Row numbers count from 0 and Layers from 1, hence the + 1 in the check and in the access. A
    // missing layer leaves the style as it is.
    if (form_.InstLayer < 0 || !Layers.InRange(form_.InstLayer + 1)) return;
    const uint32_t colour = Layers(form_.InstLayer + 1).Color;
    // The name in contrasting text on the layer's colour; black, which the contrast rule
    // leaves black, takes white text. The list that drops down is black on white.
    const uint32_t text =
        colour == 0 ? 0xFFFFFFu : ContrastTextColour(static_cast<int32_t>(colour));
    InstLayer->setStyleSheet(
        QStringLiteral("QComboBox { background: %1; color: %2; }"
                       " QComboBox QAbstractItemView { background: white; color: black; }")
            .arg(BgrToQColor(colour).name(), BgrToQColor(text).name()));
}

void InstrumentAttr::ShowColorBox() {
    ColorBox->setStyleSheet(QStringLiteral("background: %1; border: 1px solid black;")
                                .arg(BgrToQColor(form_.ColorBox).name()));
    ColorBox->setProperty("color", BgrToQColor(form_.ColorBox));
}

// Makes the table match the form's grid: size, hidden rows and columns, texts, colours and, on
// request, pictures. Handlers change the FormGrid first and then call this, so the table is never
// the source of the data. Cell items are reused from one call to the next, so whatever an earlier
// call may have set has to be set or cleared again.
void InstrumentAttr::ShowGrid(QTableWidget* table, const FormGrid& grid, bool pictures) {
    // The cell's text margins and grid line, in pixels, on either side of a caption.
    constexpr int kCaptionMargins = 10;
    // Resizing the table can move its current cell, and the gobo grid's handler would take that
    // for a new slot. Just the table's signals are blocked; its model still tells the view to
    // repaint.
    const QSignalBlocker block(table);
    table->setColumnCount(grid.Cols());
    table->setRowCount(grid.Rows());
    for (int c = 0; c < grid.Cols(); ++c) {
        // A width of 0 hides the column, and other widths are converted from twips to pixels. Row
        // heights below work the same way, with a floor of 16 pixels so that a small height stays
        // readable.
        const int w = grid.colWidth[static_cast<size_t>(c)];
        table->setColumnHidden(c, w == 0);
        if (w > 0) table->setColumnWidth(c, Twips(0, 0, w, 0).width());
    }
    const QColor fixed = table->palette().color(QPalette::Button);
    for (int r = 0; r < grid.Rows(); ++r) {
        const int h = grid.rowHeight[static_cast<size_t>(r)];
        table->setRowHidden(r, h == 0);
        if (h > 0) table->setRowHeight(r, std::max(Twips(0, 0, 0, h).height(), 16));
        for (int c = 0; c < grid.Cols(); ++c) {
            QTableWidgetItem* item = table->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                table->setItem(r, c, item);
            }
            item->setText(Q(grid.Cell(r, c)));
            const auto& back = grid.back[static_cast<size_t>(r)][static_cast<size_t>(c)];
            // Heading cells stay enabled but cannot be selected, and take the button colour.
            if (r == 0 || c == 0) {
                item->setBackground(fixed);
                item->setFlags(Qt::ItemIsEnabled);
                if (r == 0) {
                    QFont f = item->font();
                    f.setBold(false);
                    f.setPointSize(8);
                    item->setFont(f);
                }
                // A caption is never cut, a column's heading nor a row's ("Rotator2" of the
                // gobo slots): its column is at least as wide as the caption with the cell's
                // margins.
                const int caption =
                    QFontMetrics(item->font()).horizontalAdvance(item->text()) + kCaptionMargins;
                // Widths only grow in this step. A column of 40 pixels whose caption measures 52
                // needs 52 + 10 = 62 and is set to 62; a shorter caption further down then leaves
                // it at 62. The next call starts again from the form's width. Hidden columns are
                // passed over.
                if (!table->isColumnHidden(c) && table->columnWidth(c) < caption)
                    table->setColumnWidth(c, caption);
            } else {
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                // The empty brush matters as much as the coloured one: it takes away the colour a
                // reused item had before.
                item->setBackground(back ? QBrush(BgrToQColor(*back)) : QBrush());
            }
            // Pictures belong to column 1 below the heading, one file per row. A row with no file,
            // or one that does not load, gets an empty value, which removes the picture shown
            // there earlier.
            if (pictures && c == 1 && r > 0) {
                QPixmap picture;
                const std::string& file = grid.picture[static_cast<size_t>(r)];
                if (!file.empty()) picture.load(Q(file));
                item->setData(Qt::DecorationRole,
                              picture.isNull() ? QVariant()
                                               : QVariant(picture.scaled(table->iconSize(),
                                                                         Qt::IgnoreAspectRatio)));
            }
        }
    }
}

// ---- Handlers -------------------------------------------------------------------------------

void InstrumentAttr::TabStrip1_Click() {
    const int selected = TabStrip1->currentIndex();
    // Pages are hidden and not rebuilt, so what was entered on one is still there when the user
    // returns to it.
    for (int i = 0; i < kPages; ++i) AttrFrame[static_cast<size_t>(i)]->setVisible(i == selected);
}

void InstrumentAttr::SelectInst_Click() {
    // With no choice made, the current type is applied again, so the calls below always follow a
    // ChooseFixtureType. They show again the type fields, the gel grid, the layout and the symbol,
    // in that order.
    std::optional<int16_t> picked = PickFixtureType ? PickFixtureType() : std::nullopt;
    ChooseFixtureType(form_, picked.value_or(form_.FixtureTypeIndex));
    ShowTypeFields();
    ShowGrid(GelGrid, form_.GelGrid);
    ShowLayout();
    RefreshSymbolPreview();
}

void InstrumentAttr::ColorBox_Click() {
    // A cancelled colour dialog gives no value, and form_.ColorBox keeps its colour.
    if (!ChooseColour) return;
    if (const auto colour = ChooseColour(form_.ColorBox)) {
        form_.ColorBox = *colour;
        ShowColorBox();
    }
    RefreshSymbolPreview();
}

void InstrumentAttr::ConfigAccy_Click() {
    if (!PickAccessories) return;
    // Accessories picked earlier in this window come before those of the instrument type, so
    // opening the picker a second time starts from the user's last choice. Cancelling the picker
    // returns before anything in the form is touched.
    const std::string preset = form_.PendingTypeAccessories ? *form_.PendingTypeAccessories
                                                            : CurrentInstrumentTypeAccessories();
    const std::optional<std::string> chosen = PickAccessories(preset);
    if (!chosen) return;
    form_.PendingTypeAccessories = *chosen;
    RebuildAccessoryList(form_, *chosen);
    ShowAccyList();
    ShowGrid(AccyDataGrid, form_.AccyDataGrid);
    RefreshSymbolPreview();
}

void InstrumentAttr::cmdExpendInv_Click(int index) {
    // Button 1 is on the gel page and opens the editor at tab 1; button 0 is on the gobo page and
    // opens it at tab 2. Afterwards the list of that page is read again, as the inventory may have
    // changed, and the combo box is refilled in the same order because its item numbers index the
    // list.
    if (ShowExpendablesEditor) ShowExpendablesEditor(index == 1 ? 1 : 2);
    if (index == 1) {
        FillGelList(form_);
        ColorSelect[0]->clear();
        for (const std::string& alias : form_.ColorList) ColorSelect[0]->addItem(Q(alias));
    } else {
        FillGoboList(form_, false);
        GoboSelect->clear();
        for (const std::string& alias : form_.GoboList) GoboSelect->addItem(Q(alias));
    }
}

void InstrumentAttr::OKInstrumentAttr_Click() {
    // A cell box that is still open holds text that has not reached form_. It is committed before
    // the place is checked and the form applied, so the last cell typed is not lost.
    for (int e = 0; e < 2; ++e)
        if (EditText[static_cast<size_t>(e)]->isVisible()) CommitEdit(e);
    // A place beyond the drawing is said, and the window stays open with nothing changed.
    if (const std::string refusal = InstrumentPlaceRefusal(form_); !refusal.empty()) {
        MsgBox(refusal, vbOKOnly | vbExclamation);
        return;
    }
    // The leading :: calls the free function; inside the class the bare name means the OK button.
    // An exception is reported here because it must not travel on through Qt's event handling, and
    // the window then closes as usual.
    try {
        ::OKInstrumentAttr(form_);
    } catch (const std::exception& error) {
        ReportEventError(error);
    }
    DoEvents();
    accept();
}

void InstrumentAttr::CancelInstrumentAttr_Click() {
    DoEvents();
    reject();
}

void InstrumentAttr::CmdDataEditor_Click() {
    // The window's edits are dropped; the data editor opens on the design as it stands.
    reject();
    OpenDataEditor();
}

void InstrumentAttr::RefreshSymbolPreview() {
    // Nothing is drawn before the window is visible. showEvent calls this again once it is, so
    // changes made to the form until then still appear.
    if (!isVisible()) return;
    QImageSurface& s = gphDisplay->surface();
    s.SetBackColor(0xFFFFFF);
    s.Cls();
    if (form_.PreviewSymbol < 0 || !SymbolLibrary.InRange(form_.PreviewSymbol)) {
        gphDisplay->update();
        return;
    }
    // Without a layer the colour is that of the first one, or 0 if there is none, whichever colour
    // option is set. With a layer, the by Object option passes the colour of the colour box, and
    // by Symbol leaves -1 as the argument.
    int32_t colour = -1;
    if (form_.InstLayer < 0)
        colour = Layers.InRange(1) ? static_cast<int32_t>(Layers(1).Color) : 0;
    else if (form_.ColorBy == 0)
        colour = static_cast<int32_t>(form_.ColorBox);
    AccessoryFlags flags{};
    for (size_t k = 0; k < flags.size(); ++k) flags[k] = form_.AccessoryFlags[k];
    DrawGraphicSymbolPreview(s, SymbolLibrary(form_.PreviewSymbol), flags, 0, true, 0.5f, colour,
                             0);
    gphDisplay->update();
}

void InstrumentAttr::showEvent(QShowEvent* event) {
    // The base class goes first. The window counts as visible at this point, so the test in
    // RefreshSymbolPreview lets the drawing through.
    QDialog::showEvent(event);
    RefreshSymbolPreview();
}

void InstrumentAttr::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Positions are worked out from the left and top margin of the tab strip, L and T. The resize
    // below changes the strip's width and height and leaves both margins alone, so repeated calls
    // do not drift.
    const QRect strip = TabStrip1->geometry();
    const int L = strip.left(), T = strip.top();
    TabStrip1->resize(width() - 3 * L, TabStrip1->sizeHint().height());
    // Together with the next line this puts the buttons at height - 6 * T. With T = 10 and a
    // height of 533, stripHeight is 453 and top is 20 + 453 = 473. The minimum below keeps the
    // buttons 450 twips clear of the bottom edge when the margins are small.
    const int stripHeight = height() - 8 * T;
    const int top = 2 * T + stripHeight;
    const int buttonTop = std::min(top, height() - Twips(0, 0, 0, 450).height());
    const QSize small = Twips(0, 0, 1050, 330).size();
    const int gap = Twips(0, 0, 120, 0).width();
    // The buttons are placed from right to left, each measured from the one before, so Cancel has
    // to be set first, then OK, then Help. Data Editor stands alone at the left margin.
    CancelInstrumentAttr->setGeometry(width() - L - small.width(), buttonTop, small.width(),
                                      small.height());
    OKInstrumentAttr->setGeometry(CancelInstrumentAttr->x() - gap - small.width(), buttonTop,
                                  small.width(), small.height());
    InstAttrHelp->setGeometry(OKInstrumentAttr->x() - gap - small.width(), buttonTop, small.width(),
                              small.height());
    CmdDataEditor->setGeometry(L, buttonTop, Twips(0, 0, 1890, 0).width(), small.height());
    // The patch page grows with the window's width; its grid ends above the pictures.
    QFrame* patch = AttrFrame[5];
    patch->resize(width() - patch->x() - L, patch->height());
    DataDisplay->resize(patch->width(), DataDisplay->height());
}

// ---- Keys, F1 and the floating editors ------------------------------------------------------

QTableWidget* InstrumentAttr::GridOf(int editor) const {
    // This and FormGridOf must give the table and the form data of the same editor, since
    // CommitEdit writes to the one and refreshes the other.
    return editor == 1 ? DataDisplay : AccyDataGrid;
}

FormGrid& InstrumentAttr::FormGridOf(int editor) {
    return editor == 1 ? form_.DataDisplay : form_.AccyDataGrid;
}

// Describes the selection by its current cell and the opposite corner. With cell (4, 2) current
// and rows 2 to 4, columns 2 to 3 selected, Row is 4, RowSel 2, Col 2 and ColSel 3. Blocks that do
// not contain the current row are ignored, and with none left both corners are the current cell. A
// table without a current cell gives 0, the heading row.
CellAnchor InstrumentAttr::AnchorOf(QTableWidget* table) const {
    CellAnchor a;
    a.Row = std::max(table->currentRow(), 0);
    a.Col = std::max(table->currentColumn(), 0);
    a.RowSel = a.Row;
    a.ColSel = a.Col;
    for (const QTableWidgetSelectionRange& range : table->selectedRanges()) {
        if (a.Row < range.topRow() || a.Row > range.bottomRow()) continue;
        a.RowSel = range.topRow() == a.Row ? range.bottomRow() : range.topRow();
        a.ColSel = range.leftColumn() == a.Col ? range.rightColumn() : range.leftColumn();
    }
    return a;
}

void InstrumentAttr::PlaceOver(QWidget* editor, QTableWidget* table, int row, int col, int width) {
    // visualRect answers in viewport coordinates, but the editor is a child of the page. mapTo
    // needs that page to be an ancestor of the viewport, so an editor and its table must share a
    // parent. A width of 0 means the cell's own width, and the editor is at least 20 pixels high
    // so its text fits in a low row.
    const QRect cell = table->visualRect(table->model()->index(row, col));
    const QPoint at = table->viewport()->mapTo(editor->parentWidget(), cell.topLeft());
    editor->setGeometry(at.x(), at.y(), width > 0 ? width : cell.width(),
                        std::max(cell.height(), 20));
    editor->raise();
}

// Opens the editor that suits the current cell. The caller sets anchor_ beforehand, as
// GridKeyPress and GridMouseUp do, because CommitEdit later writes to the anchor and not to the
// current cell. Row 0 is the heading and -1 means no cell, so neither opens anything.
void InstrumentAttr::BeginCellEdit(int editor, int key) {
    QTableWidget* table = GridOf(editor);
    const int row = table->currentRow(), col = table->currentColumn();
    if (row <= 0) return;
    if (editor == 0 && table->isRowHidden(row)) return;  // an accessory that is not ticked
    // Column 1 of the patch grid is picked from the group list instead of typed. The list is wider
    // than the cell so that longer names can be read.
    if (editor == 1 && col == 1) {
        PlaceOver(GrpSel, table, row, col, Twips(0, 0, 2000, 0).width());
        GrpSel->show();
        GrpSel->setFocus();
        return;
    }
    // Typed columns start at 2 in the patch grid and at 1 in the accessory grid; EditTab uses the
    // same limits.
    if (col < (editor == 1 ? 2 : 1)) return;
    QLineEdit* box = EditText[static_cast<size_t>(editor)];
    PlaceOver(box, table, row, col);
    // A typed character replaces the old text, with the cursor placed after it so that typing goes
    // on. A key of 0 opens the box on the present text, selected, so it can be kept or typed over.
    if (key != 0) {
        box->setText(QString(QChar(key)));
        box->setCursorPosition(1);
    } else {
        box->setText(Q(FormGridOf(editor).Cell(row, col)));
        box->selectAll();
    }
    box->show();
    box->setFocus();
}

// Writes the box into the form at the anchor, which also carries the far end of the selection, and
// then redraws the grid from the form. Hiding the box takes its focus away, and the FocusOut that
// follows calls this method again; the visibility test ends that second call, as it does when
// there is nothing to commit.
void InstrumentAttr::CommitEdit(int editor) {
    QLineEdit* box = EditText[static_cast<size_t>(editor)];
    if (!box->isVisible()) return;
    CommitCellEdit(FormGridOf(editor), anchor_[editor], box->text().toStdString());
    box->hide();
    ShowGrid(GridOf(editor), FormGridOf(editor));
}

// Enter and Down go one row down, Up one row up, kept between row 1 and the last row. At an edge
// the row stays the same, but the text is committed all the same.
void InstrumentAttr::EditMove(int editor, int key) {
    QTableWidget* table = GridOf(editor);
    int row = table->currentRow();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) &&
        row + 1 < table->rowCount())
        ++row;
    else if (key == Qt::Key_Up && row > 1)
        --row;
    CommitEdit(editor);
    table->setCurrentCell(row, table->currentColumn());
    anchor_[editor] = AnchorOf(table);
    // CommitEdit has hidden the box. It is moved and filled for the new cell but not shown: the
    // focus goes to the grid, and the next typed character or click opens it there. EditTab ends
    // in the same way.
    QLineEdit* box = EditText[static_cast<size_t>(editor)];
    PlaceOver(box, table, row, table->currentColumn());
    box->setText(Q(FormGridOf(editor).Cell(row, std::max(table->currentColumn(), 0))));
    box->selectAll();
    table->setFocus();
}

// Commits first, then searches for the next cell. Hidden rows and columns are skipped, so in the
// accessory grid Tab goes past accessories that are not ticked.
void InstrumentAttr::EditTab(int editor, bool back) {
    QTableWidget* table = GridOf(editor);
    CommitEdit(editor);
    const int first = editor == 1 ? 2 : 1;  // the first column a key edits
    const int cols = table->columnCount();
    int row = std::max(table->currentRow(), 1);
    int col = table->currentColumn();
    auto editable = [&](int r, int c) {
        return c >= first && !table->isColumnHidden(c) && !table->isRowHidden(r);
    };
    // The next editable cell in reading order, or the current one at either end of the grid.
    for (int r = row, c = col;;) {
        // With first = 2 and cols = 7, going forward from row 1, column 6 gives column 7, which
        // wraps to row 2, column 2. Going back from there gives column 1, which wraps to row 1,
        // column 6. Leaving the rows at either end breaks off with row and col unchanged.
        c += back ? -1 : 1;
        if (c >= cols) ++r, c = first;
        if (c < first) --r, c = cols - 1;
        if (r < 1 || r >= table->rowCount()) break;
        if (editable(r, c)) {
            row = r, col = c;
            break;
        }
    }
    table->setCurrentCell(row, col);
    anchor_[editor] = AnchorOf(table);
    QLineEdit* box = EditText[static_cast<size_t>(editor)];
    PlaceOver(box, table, row, col);
    box->setText(Q(FormGridOf(editor).Cell(row, std::max(col, 0))));
    box->selectAll();
    table->setFocus(Qt::TabFocusReason);
}

// The order matters: CommitEdit ignores a hidden box, so hiding it before the focus moves makes
// the FocusOut drop the text instead of storing it.
void InstrumentAttr::EditAbandon(int editor) {
    EditText[static_cast<size_t>(editor)]->hide();
    GridOf(editor)->setFocus(Qt::OtherFocusReason);
}

// A printable ASCII character opens the editor on the current cell: a letter starts a new text
// with itself, while a space opens the present text. Returning true keeps the key from the table,
// which would otherwise use it for its own search. Other keys, and those pressed in the first two
// columns, go on to the table.
bool InstrumentAttr::GridKeyPress(int editor, QKeyEvent* event) {
    QTableWidget* table = GridOf(editor);
    if (table->currentColumn() < 2) return false;
    const QString text = event->text();
    const int code = text.isEmpty() ? 0 : text.at(0).unicode();
    if (code < 32 || code > 126) return false;
    anchor_[editor] = AnchorOf(table);
    BeginCellEdit(editor, code == 32 ? 0 : code);
    return true;
}

// Acts on the release of the button, when a drag has finished, so the anchor covers the whole
// block the user selected. Heading cells open no editor.
void InstrumentAttr::GridMouseUp(int editor) {
    QTableWidget* table = GridOf(editor);
    if (table->currentRow() <= 0 || table->currentColumn() <= 0) return;
    anchor_[editor] = AnchorOf(table);
    BeginCellEdit(editor, 0);
}

// Columns 1 and 3 are the ones that take a gel. A click there moves the single list over that
// cell, wider than the cell itself, and a click anywhere else puts it away and disables it.
void InstrumentAttr::GelGrid_Click() {
    const int col = GelGrid->currentColumn();
    QComboBox* picker = ColorSelect[0];
    if (GelGrid->currentRow() > 0 && (col == 1 || col == 3)) {
        PlaceOver(picker, GelGrid, GelGrid->currentRow(), col, Twips(0, 0, 1900, 0).width());
        picker->setEnabled(true);
        picker->show();
    } else {
        picker->hide();
        picker->setEnabled(false);
    }
}

// A click in any column of a slot's row brings up the list. The slot is stored here as well as on
// a change of cell, since clicking the cell that is already current causes no such change.
void InstrumentAttr::goboGrid_Click() {
    if (goboGrid->currentRow() <= 0) return;
    form_.GoboSlotRow = goboGrid->currentRow();
    const int col = std::max(goboGrid->currentColumn(), 0);
    PlaceOver(GoboSelect, goboGrid, goboGrid->currentRow(), col);
    GoboSelect->setEnabled(true);
    GoboSelect->show();
}

// Returning true ends an event here, false lets the widget handle it as usual. The tests run from
// general to particular: focus, shortcuts, mouse and key releases are dealt with and returned
// first, so that the part from the KeyPress test onward can treat the event as a key press and go
// field by field.
bool InstrumentAttr::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    KeyPressesTaken* taken = watched == EditText[0]        ? &editKeys_[0]
                             : watched == EditText[1]      ? &editKeys_[1]
                             : watched == InstrumentNumber ? &numberKeys_
                                                           : nullptr;
    // An event the tracker calls a stray release goes straight to the widget and triggers none of
    // the actions below.
    if (taken && taken->StrayRelease(*event)) return false;
    if (watched == ColorBox && type == QEvent::MouseButtonRelease) {
        ColorBox_Click();
        return true;
    }
    if (type == QEvent::FocusIn) {
        // The selection is queued because a click that brings the focus goes on to place the
        // cursor, which would undo a selection made at once. Boxes without a help text are left as
        // they are.
        if (auto* box = qobject_cast<QLineEdit*>(watched); box && !HelpOf(box).isEmpty())
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        return false;
    }
    // While a cell is being edited its box or list takes every key: no shortcut or mnemonic of
    // the window's buttons fires.
    if (type == QEvent::ShortcutOverride &&
        (watched == EditText[0] || watched == EditText[1] || watched == GrpSel)) {
        event->accept();
        return true;
    }
    if (type == QEvent::FocusOut) {
        if (watched == EditText[0] || watched == EditText[1]) {
            // Leaving a cell box by whatever way stores its text; a box already hidden by Esc is
            // passed over in CommitEdit.
            CommitEdit(watched == EditText[1] ? 1 : 0);
        } else if (watched == GrpSel || watched == ColorSelect[0] || watched == GoboSelect) {
            // Opening the drop-down also takes the focus from the combo box. Hiding it then would
            // close the list the user has just opened, so it is hidden only when its drop-down is
            // closed.
            auto* list = static_cast<QComboBox*>(watched);
            if (!list->view()->isVisible()) list->hide();
        }
        return false;
    }
    if (type == QEvent::MouseButtonRelease) {
        if (watched == DataDisplay->viewport()) GridMouseUp(1);
        if (watched == AccyDataGrid->viewport()) GridMouseUp(0);
        return false;
    }
    if (type == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+F12 in the number box copies the model into the patch data, then shows the result
        // and makes row 1, column 5 of the patch grid current.
        if (watched == InstrumentNumber && key->key() == Qt::Key_F12 &&
            key->modifiers() == Qt::ControlModifier) {
            CopyModelToPatch(form_);
            ShowGrid(DataDisplay, form_.DataDisplay);
            DataDisplay->setCurrentCell(1, 5);
            return true;
        }
        // Enter and the arrows move to another cell when the key is released and no modifier is
        // held. The press of Enter is consumed further down, so one keystroke does not also press
        // OK.
        if ((watched == EditText[0] || watched == EditText[1]) &&
            !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
            const int k = key->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Down || k == Qt::Key_Up) {
                EditMove(watched == EditText[1] ? 1 : 0, k);
                return true;
            }
        }
        return false;
    }
    if (type != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == SelectInst) return true;  // every key is swallowed
    // A field without help does not end here: its F1 goes on through the tests below like other
    // keys.
    if (key->key() == Qt::Key_F1) {
        const QString help = HelpOf(watched);
        if (!help.isEmpty()) {
            MsgBox(help.toStdString(), vbOKOnly);
            return true;
        }
    }
    // With the drop-down open the keys belong to it, so this applies to the closed list alone. Alt
    // combinations are consumed, and the remaining keys still move through the groups.
    if (watched == GrpSel && !GrpSel->view()->isVisible()) {
        // The group list over a cell: Enter and Esc close it, and the focus goes back to the grid.
        const int k = key->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape) {
            GrpSel->hide();
            DataDisplay->setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (key->modifiers() & Qt::AltModifier) return true;
        return false;
    }
    if (watched == DataDisplay) return GridKeyPress(1, key);
    if (watched == AccyDataGrid) return GridKeyPress(0, key);
    const QString text = key->text();
    const QChar c = text.isEmpty() ? QChar() : text.at(0);
    const bool backspace = key->key() == Qt::Key_Backspace;
    // Keys held with Ctrl give control characters and not printable ones: Ctrl+C arrives as
    // character 3, is not counted as typed, and so copying still works in the restricted fields.
    // Backspace is no printable character either, hence its own flag.
    const bool typed = !text.isEmpty() && c.isPrint();
    if (watched == EditText[0] || watched == EditText[1]) {
        const int editor = watched == EditText[1] ? 1 : 0;
        // Enter moves on in the grid (on its release); it does not press the default button,
        // nor does Esc press Cancel: it ends the cell's edit.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return true;
        if (key->key() == Qt::Key_Escape) {
            EditAbandon(editor);
            return true;
        }
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            EditTab(editor,
                    key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier) != 0);
            return true;
        }
        if (key->modifiers() & Qt::AltModifier) return true;
        // Cursor keys and the like pass freely. Typed characters and Backspace, given as character
        // 8, are checked against the column in which the edit began; the result is turned round
        // because true here means the key is consumed.
        if (!typed && !backspace) return false;
        return !EditKeyAccepted(anchor_[editor].Col, editor == 1 ? 4 : 5,
                                backspace ? 8 : c.unicode());
    }
    if (watched == PosX || watched == PosY) {
        // Digits, the minus sign, the point and the comma are let through, and other characters
        // are dropped without a sound. The angle and trim boxes beep instead.
        if (!typed) return false;
        return !(c.isDigit() || c == '-' || c == '.' || c == ',');
    }
    if (watched == OrientAngle[0] || watched == OrientAngle[1]) {
        if (!typed && !backspace) return false;
        auto* box = static_cast<QLineEdit*>(watched);
        if (!c.isDigit() && !backspace) {
            QApplication::beep();
            return true;
        }
        // The text is tested as it stands before this key takes effect. Typing 5 after 36 finds 36
        // and lets 365 appear; the next digit, say 7, finds 365, resets the box to 0 and is then
        // added after it, giving 07.
        if (vb::Val(box->text().toStdString()) > 360) box->setText(QStringLiteral("0"));
        return false;
    }
    if (watched == PositionTrim) {
        if (!typed) return false;
        if (c.isDigit() || c == '.') return false;
        QApplication::beep();
        return true;
    }
    return false;
}

// ---- Opening ----------------------------------------------------------------------------------

void ShowInstrumentAttributeWindow(int32_t index, QWidget* parent) {
    // Each opening builds a new window on the stack and runs it to the end, so no entries,
    // callbacks or open editors carry over to the next instrument.
    InstrumentAttr window(parent);
    window.LoadForm(index);
    window.exec();
}

// The hooks are read, one is replaced and the set is written back, which leaves the hooks of other
// windows in place. The callback holds a bare pointer to owner, so it is removed when owner is
// destroyed. The set is read afresh at that moment, as a copy kept from now would undo hooks
// registered in between.
void RegisterInstrumentAttributeWindow(QWidget* owner) {
    AttributeWindowHooks hooks = RegisteredAttributeWindowHooks();
    hooks.LoadInstrumentAttributeForm = [owner](int32_t index) {
        ShowInstrumentAttributeWindow(index, owner);
    };
    SetAttributeWindowHooks(hooks);
    QObject::connect(owner, &QObject::destroyed, [] {
        AttributeWindowHooks now = RegisteredAttributeWindowHooks();
        now.LoadInstrumentAttributeForm = nullptr;
        SetAttributeWindowHooks(now);
    });
}
