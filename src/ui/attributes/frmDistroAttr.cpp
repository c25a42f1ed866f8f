/*
 * Holds the common window for distribution boxes and grip equipment and the two classes derived
 * from it. EquipmentAttrWindow builds the widgets, moves values between them and form_ with Fill
 * and Read, and draws the symbol. The derived classes load the form and supply Preview, Apply and
 * HelpText. Fill raises filling_ so that its own changes do not start a preview, and showEvent
 * draws the first picture. OK calls Read and then Apply. The register functions at the end make
 * both windows reachable through the placement hooks.
 */
#include "ui/attributes/frmDistroAttr.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

#include "attributes/distroattr.h"
#include "base/resumenext.h"
#include "base/vberror.h"
#include "cad/placing/placementstate.h"
#include "model/currentstate.h"
#include "model/lookup_symbols.h"
#include "model/plot_tables.h"
#include "model/symbols_definition.h"
#include "platform/ui/userinterface.h"
#include "render/symbolpreview.h"
#include "shell/helptopics.h"
#include "ui/common/formhelpers.h"
#include "ui/qt/colours.h"
#include "ui/qt/picturebox.h"
#include "ui/shell/localizeform.h"

// `distro` selects the variant: true adds the list of types, false shows the fixed name in
// AttrLabel[3] instead. The signals are connected after the rotation list is filled, so adding its
// entries does not call the virtual Preview while the object is still under construction.
EquipmentAttrWindow::EquipmentAttrWindow(QWidget* parent, bool distro) : QDialog(parent) {
    setModal(true);
    resize(Twips(0, 0, 8400, 4700).size());
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->addTab(QStringLiteral("Settings"));
    TabStrip1->setGeometry(Twips(120, 120, 4900, 360));
    const char* captions[] = {"Description:", "Rotation:", "Drawing:", "",
                              "Layer:",       "Color:",    "Label:",   "Trim Height:"};
    for (int k = 0; k < 8; ++k) {
        auto* label = new QLabel(QString::fromLatin1(captions[k]), this);
        label->setObjectName(QStringLiteral("AttrLabel"));
        label->setGeometry(Twips(240, 600 + 450 * (k < 3 ? k : k - 1), 1500, 330));
        AttrLabel.push_back(label);
    }
    // AttrLabel(3): the grip's name, beside the description caption.
    AttrLabel[3]->setGeometry(Twips(1800, 600, 3000, 330));
    AttrLabel[3]->setFrameShape(QFrame::Box);
    AttrLabel[3]->setVisible(!distro);
    auto list = [this](const char* name, int row, bool editable) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setEditable(editable);
        box->setGeometry(Twips(1800, 570 + 450 * row, 3000, 330));
        box->installEventFilter(this);
        return box;
    };
    // Exists only in the distribution window. Fill and Read test the pointer to tell the two
    // variants apart.
    if (distro) GraphicSelect_ = list("GraphicSelect", 0, false);
    Rotate = list("Rotate", 1, true);
    // HelpText looks fields up by object name. Giving the inner line edit the combo box's name
    // makes F1 find the same hint whichever of the two receives the key.
    Rotate->lineEdit()->setObjectName(QStringLiteral("Rotate"));
    Rotate->lineEdit()->installEventFilter(this);
    for (const auto& a : EquipmentRotationEntries()) Rotate->addItem(QString::fromStdString(a));
    GraphicPage = list("GraphicPage", 2, false);
    GraphicLayer = list("GraphicLayer", 3, false);
    ColorBox = new QPushButton(this);
    ColorBox->setObjectName(QStringLiteral("ColorBox"));
    ColorBox->setGeometry(Twips(1800, 570 + 450 * 4, 600, 330));
    LabelText = new QLineEdit(this);
    LabelText->setObjectName(QStringLiteral("LabelText"));
    LabelText->setGeometry(Twips(1800, 570 + 450 * 5, 3000, 330));
    GraphicTrim = new QLineEdit(this);
    GraphicTrim->setObjectName(QStringLiteral("GraphicTrim"));
    GraphicTrim->setGeometry(Twips(1800, 570 + 450 * 6, 1400, 330));
    GraphicTrim->installEventFilter(this);
    TrimUnit = new QLabel(QString::fromStdString(EquipmentTrimUnit()), this);
    TrimUnit->setGeometry(Twips(3300, 600 + 450 * 6, 600, 330));
    gphDisplay = new PictureBox(this);
    gphDisplay->setObjectName(QStringLiteral("gphDisplay"));
    gphDisplay->setGeometry(Twips(5300, 570, 2840, 2840));
    OKInstrumentAttr = new QPushButton(QStringLiteral("&OK"), this);
    OKInstrumentAttr->setObjectName(QStringLiteral("OKInstrumentAttr"));
    OKInstrumentAttr->setDefault(true);
    OKInstrumentAttr->setGeometry(Twips(3700, 4000, 1300, 420));
    CancelInstrumentAttr = new QPushButton(QStringLiteral("&Cancel"), this);
    CancelInstrumentAttr->setObjectName(QStringLiteral("CancelInstrumentAttr"));
    CancelInstrumentAttr->setGeometry(Twips(5150, 4000, 1300, 420));
    HelpButton = new QPushButton(QStringLiteral("&Help"), this);
    HelpButton->setGeometry(Twips(6600, 4000, 1300, 420));

    ChooseColour = [this](const std::string& title, uint32_t start) -> std::optional<uint32_t> {
        return AskColour(this, QString::fromStdString(title), start);
    };
    // Preview(false) runs after a cancelled choice as well, which merely draws the picture again
    // with the unchanged swatch.
    connect(ColorBox, &QPushButton::clicked, this, [this] {
        if (const auto c = ChooseColour("Color Selection", SwatchColour(ColorBox)))
            PaintColourSwatch(ColorBox, *c);
        Preview(false);
    });
    // The layer's colour is stored first because the distribution preview draws with it. This
    // happens during Fill too; only the preview is held back then.
    connect(GraphicLayer, &QComboBox::currentIndexChanged, this, [this] {
        LayerColour();
        if (!filling_) Preview(true);
    });
    connect(Rotate, &QComboBox::currentTextChanged, this, [this] {
        if (!filling_) Preview(true);
    });
    connect(OKInstrumentAttr, &QPushButton::clicked, this, [this] {
        ApplyAndClose(this, [this] {
            Read();
            return Apply();
        });
    });
    connect(CancelInstrumentAttr, &QPushButton::clicked, this, [this] { reject(); });
    // helpTopic_ is read at the click, not now: the derived constructors set it after this
    // constructor has finished.
    connect(HelpButton, &QPushButton::clicked, this, [this] { ShowHelpTopic(helpTopic_); });
}

// Copies the form and shows it. Without filling_, choosing a layer or setting the rotation would
// call Preview, whose Read would overwrite form_ with fields not filled yet. The flag has to be
// lowered again at the end, or later choices by the user would no longer redraw the symbol.
void EquipmentAttrWindow::Fill(const EquipmentAttrForm& form) {
    filling_ = true;
    form_ = form;
    FillDrawingList(GraphicPage);
    FillLayerList(GraphicLayer);
    const EquipmentAttrValues& v = form.Values;
    if (GraphicSelect_) {
        GraphicSelect_->clear();
        for (const auto& t : form.Types) GraphicSelect_->addItem(QString::fromStdString(t));
        // A type that is not in the list gives -1, so nothing is selected and Read reports an
        // empty name.
        GraphicSelect_->setCurrentIndex(
            GraphicSelect_->findText(QString::fromStdString(v.GraphicSelect)));
    } else {
        AttrLabel[3]->setText(QString::fromStdString(v.GraphicSelect));
    }
    ChooseListLine(GraphicPage, v.GraphicPage);
    ChooseListLine(GraphicLayer, v.GraphicLayer);
    // Called explicitly because no signal is sent if the chosen line was already the current one,
    // and the colour property would then be missing or stale.
    LayerColour();
    PaintColourSwatch(ColorBox, v.ColorBox);
    Rotate->setEditText(QString::fromStdString(v.Rotate));
    LabelText->setText(QString::fromStdString(v.LabelText));
    GraphicTrim->setText(QString::fromStdString(v.GraphicTrim));
    filling_ = false;
}

// Brings form_.Values up to date with the widgets. In the grip window GraphicSelect keeps its
// loaded value, as the user has no field to change it. The rotation and the trim height are taken
// as text, exactly as typed.
void EquipmentAttrWindow::Read() {
    EquipmentAttrValues& v = form_.Values;
    if (GraphicSelect_)
        v.GraphicSelect = GraphicSelect_->currentIndex() < 0
                              ? std::string()
                              : GraphicSelect_->currentText().toStdString();
    v.GraphicPage = static_cast<int16_t>(GraphicPage->currentIndex());
    v.GraphicLayer = static_cast<int16_t>(GraphicLayer->currentIndex());
    v.ColorBox = SwatchColour(ColorBox);
    v.Rotate = Rotate->currentText().toStdString();
    v.LabelText = LabelText->text().toStdString();
    v.GraphicTrim = GraphicTrim->text().toStdString();
}

// Fill suppresses previews, so the first picture is drawn when the window appears.
void EquipmentAttrWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Preview(false);
}

// Keeps the layer's colour as a property of the list, where frmDistroAttr::Preview picks it up. If
// no colour is returned, the property keeps its earlier value.
void EquipmentAttrWindow::LayerColour() {
    if (const std::optional<uint32_t> c = ShowChosenLayerColour(GraphicLayer))
        GraphicLayer->setProperty("colour", static_cast<uint>(*c));
}

// Draws one library symbol into the preview box in the given angle and colour. The box is cleared
// before the index is tested, so a symbol outside the library leaves a white picture and not the
// previous symbol.
void EquipmentAttrWindow::DrawSymbol(int32_t symbol, int16_t angle, uint32_t colour,
                                     bool withTexts) {
    QImageSurface& pic = gphDisplay->surface();
    pic.SetBackColor(0xFFFFFF);
    pic.Cls();
    if (!SymbolLibrary.IsCreated() || !SymbolLibrary.InRange(symbol)) return;
    SymbolDefinition copy = SymbolLibrary(symbol);
    if (!withTexts)
        for (int k = 1; k <= 10; ++k) copy.Texts(k).Flag = -1;
    AccessoryFlags flags{};
    DrawGraphicSymbolPreview(pic, copy, flags, angle, true, 0.5f, static_cast<int32_t>(colour), 0);
    gphDisplay->update();
}

bool EquipmentAttrWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A field without a hint returns null, and its F1 then passes on to QDialog.
        if (key->key() == Qt::Key_F1) {
            if (const char* help = HelpText(watched)) {
                MsgBox(help, vbOKOnly);
                return true;
            }
        } else if (watched == GraphicTrim && !key->text().isEmpty() &&
                   key->key() != Qt::Key_Backspace) {
            const QChar c = key->text().at(0);
            // Limits typing in the trim height to digits, comma and period: "7" goes through, "a"
            // is consumed with a beep. Codes below 32 come from control keys and are let through,
            // as are keys without text, such as the arrows, and Backspace, so editing still works.
            if (c.unicode() >= 32 && !c.isDigit() && c != ',' && c != '.') {
                QApplication::beep();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// --- distro ---------------------------------------------------------------------

frmDistroAttr::frmDistroAttr(QWidget* parent) : EquipmentAttrWindow(parent, true) {
    setObjectName(QStringLiteral("frmDistroAttr"));
    setProperty("tag", 3610);
    setWindowTitle(QStringLiteral("Distribution"));
    GraphicSelect = GraphicSelect_;
    helpTopic_ = 35;
    HelpButton->setObjectName(QStringLiteral("EditHelp"));
    // Connected here and not in the base constructor, since the grip window has no type list.
    connect(GraphicSelect, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) Preview(true);
    });
    LocalizeForm(this);
}

// Fill comes first as it puts the whole form in place; the box's number is then kept on the type
// list as "Tag".
void frmDistroAttr::LoadDistro(int32_t distro) {
    Fill(LoadDistroAttrForm(distro));
    GraphicSelect->setProperty("Tag", distro);
}

// Draws in one of two ways after bringing form_ up to date. With false, used at opening and after
// the colour button, it shows the item's own symbol, unturned, in the swatch colour.
void frmDistroAttr::Preview(bool chosenType) {
    Read();
    if (chosenType) {
        // A type, layer or rotation choice: the chosen type's symbol, turned, in the layer's
        // colour; the label becomes the type name.
        DistroTypeChosen(form_);
        filling_ = true;
        LabelText->setText(QString::fromStdString(form_.Values.LabelText));
        filling_ = false;
        // 0 is the fallback: if EquipmentRotation yields no angle for the typed text, the symbol
        // is drawn unturned and the user can go on typing.
        int16_t angle = 0;
        ResumeNextStep([&] { angle = EquipmentRotation(form_.Values.Rotate); });
        DrawSymbol(DistroChosenSymbol(form_), angle, GraphicLayer->property("colour").toUInt(),
                   true);
    } else {
        DrawSymbol(DistroSymbolIndex(form_.Item), 0, form_.Values.ColorBox, true);
    }
}

std::string frmDistroAttr::Apply() {
    return ApplyDistroAttrForm(form_);
}

// Recognises the field by its object name, so renaming a widget in the constructor also removes
// its hint. The texts are literals, so the returned pointer stays valid.
const char* frmDistroAttr::HelpText(const QObject* field) const {
    const QString name = field->objectName();
    if (name == "GraphicSelect") return "Select the Distribution Box to be drawn.";
    if (name == "GraphicPage") return "Select the Drawing on which to place the Graphic Symbol.";
    if (name == "Rotate") return "Select the rotation angle to draw this item.";
    if (name == "GraphicTrim")
        return "Enter the height from the floor at which the distribution box hangs or is located.";
    return nullptr;
}

// --- grip -----------------------------------------------------------------------

frmGripAttr::frmGripAttr(QWidget* parent) : EquipmentAttrWindow(parent, false) {
    setObjectName(QStringLiteral("frmGripAttr"));
    setWindowTitle(QStringLiteral("Grip Equipment Attributes"));
    helpTopic_ = 69;
    HelpButton->setObjectName(QStringLiteral("GraphicEditHelp"));
    LocalizeForm(this);
}

// The name label carries the grip's number as "Tag", because this window has no type list to hold
// it.
void frmGripAttr::LoadGrip(int32_t grip) {
    Fill(LoadGripAttrForm(grip));
    AttrLabel[3]->setProperty("Tag", grip);
}

// The argument has no use here: the equipment cannot be changed in this window, so each call draws
// the same symbol with the current rotation and swatch colour. Its texts are left out.
void frmGripAttr::Preview(bool) {
    Read();
    int16_t angle = 0;
    // As in the distribution window, a rotation that cannot be worked out leaves the angle at 0.
    ResumeNextStep([&] { angle = EquipmentRotation(form_.Values.Rotate); });
    DrawSymbol(GripSymbolIndex(form_.Item), angle, form_.Values.ColorBox, false);
}

// form_ is current at this point, because the OK handler calls Read just before.
std::string frmGripAttr::Apply() {
    return ApplyGripAttrForm(form_);
}

const char* frmGripAttr::HelpText(const QObject* field) const {
    const QString name = field->objectName();
    if (name == "Rotate") return "Select the rotation angle to draw the Symbol.";
    if (name == "GraphicTrim")
        return "Enter the height from the floor at which this object hangs or is located.";
    return nullptr;
}

// Adds the two windows to the hooks already registered and leaves the other entries alone. owner
// becomes null if the parent is destroyed first, and the windows then open without one.
void RegisterEquipmentAttrWindows(QWidget* parent) {
    QPointer<QWidget> owner(parent);
    PlacementWindowHooks hooks = RegisteredPlacementWindowHooks();
    hooks.LoadDistroAttributeForm = [owner](int32_t distro) {
        frmDistroAttr window(owner);
        window.LoadDistro(distro);
        window.exec();
    };
    hooks.LoadGripAttributeForm = [owner](int32_t grip) {
        frmGripAttr window(owner);
        window.LoadGrip(grip);
        window.exec();
    };
    SetPlacementWindowHooks(hooks);
}

// Empties both entries set by the registration and writes the structure back with the rest
// unchanged.
void UnregisterEquipmentAttrWindows() {
    PlacementWindowHooks hooks = RegisteredPlacementWindowHooks();
    hooks.LoadDistroAttributeForm = nullptr;
    hooks.LoadGripAttributeForm = nullptr;
    SetPlacementWindowHooks(hooks);
}
