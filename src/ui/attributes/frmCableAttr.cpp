/*
 * Edits one cable run through form_, a CableAttrForm that holds both the offered lists and the
 * chosen values. LoadCable fills form_ and then the widgets, Read copies the widgets back into
 * form_.Values, and OK passes form_ to ApplyCableAttrForm. A new cable type goes through
 * CableTypeChosen, which is why the label and the lengths are shown again afterwards. filling_
 * holds that handler off while code, not the user, sets the widgets. The register functions at the
 * end connect the window to the attribute window hooks.
 */
#include "ui/attributes/frmCableAttr.h"

#include <QColorDialog>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>

#include "attributes/cableattr.h"
#include "cad/placing/attributewindows.h"
#include "platform/ui/userinterface.h"
#include "shell/helptopics.h"
#include "ui/common/formhelpers.h"
#include "ui/qt/colours.h"
#include "ui/shell/localizeform.h"

frmCableAttr::frmCableAttr(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCableAttr"));
    setWindowTitle(QStringLiteral("Cable Attributes"));
    setModal(true);
    resize(Twips(0, 0, 5400, 4500).size());
    AttrTab = new QTabBar(this);
    AttrTab->setObjectName(QStringLiteral("AttrTab"));
    AttrTab->addTab(QStringLiteral("settings"));
    AttrTab->setGeometry(Twips(120, 120, 5000, 360));
    const char* captions[] = {"Description:", "Drawing:", "Layer:", "Estimated Length:",
                              "25 Ft",        "Color:",   "Label:", "Length:"};
    const int rows[] = {0, 1, 2, 6, 6, 3, 4, 5};
    for (int k = 0; k < 8; ++k) {
        auto* label = new QLabel(QString::fromLatin1(captions[k]), this);
        label->setObjectName(QStringLiteral("AttrLabel"));
        label->setGeometry(k == 4 ? Twips(1800, 600 + 450 * rows[k], 1500, 330)
                                  : Twips(120, 600 + 450 * rows[k], 1650, 330));
        AttrLabel.push_back(label);
    }
    AttrLabel[3]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AttrLabel[4]->setAlignment(Qt::AlignCenter);
    AttrLabel[4]->setFrameShape(QFrame::Box);
    // Makes one list on the given line and installs the filter that answers F1 for it.
    auto list = [this](const char* name, int row) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(Twips(1800, 570 + 450 * row, 3000, 330));
        box->installEventFilter(this);
        return box;
    };
    GraphicSelect = list("GraphicSelect", 0);
    GraphicPage = list("GraphicPage", 1);
    GraphicLayer = list("GraphicLayer", 2);
    ColorBox = new QPushButton(this);
    ColorBox->setObjectName(QStringLiteral("ColorBox"));
    ColorBox->setGeometry(Twips(1800, 570 + 450 * 3, 600, 330));
    LabelText = new QLineEdit(this);
    LabelText->setObjectName(QStringLiteral("LabelText"));
    LabelText->setGeometry(Twips(1800, 570 + 450 * 4, 3000, 330));
    Length = list("Length", 5);
    OKAttr = new QPushButton(QStringLiteral("&OK"), this);
    OKAttr->setObjectName(QStringLiteral("OKAttr"));
    OKAttr->setDefault(true);
    OKAttr->setGeometry(Twips(600, 3800, 1300, 420));
    CancelAttr = new QPushButton(QStringLiteral("&Cancel"), this);
    CancelAttr->setObjectName(QStringLiteral("CancelAttr"));
    CancelAttr->setGeometry(Twips(2050, 3800, 1300, 420));
    EditHelp = new QPushButton(QStringLiteral("&Help"), this);
    EditHelp->setObjectName(QStringLiteral("EditHelp"));
    EditHelp->setGeometry(Twips(3500, 3800, 1300, 420));

    // Kept in a member so that the colour dialog can be replaced from outside. An empty result
    // means no choice, and the swatch then stays as it is.
    ChooseColour = [this](const std::string& title, uint32_t start) -> std::optional<uint32_t> {
        return AskColour(this, QString::fromStdString(title), start);
    };
    connect(ColorBox, &QPushButton::clicked, this, [this] {
        if (const auto c = ChooseColour("Color Selection", SwatchColour(ColorBox)))
            PaintColourSwatch(ColorBox, *c);
    });
    // Read comes first, so CableTypeChosen works on what the window shows now, including edits not
    // yet applied. Its results, the label and the list of lengths, are then copied to the widgets,
    // replacing what stood there.
    connect(GraphicSelect, &QComboBox::currentIndexChanged, this, [this] {
        if (filling_) return;
        Read();
        CableTypeChosen(form_);
        filling_ = true;
        LabelText->setText(QString::fromStdString(form_.Values.LabelText));
        ShowLengths();
        filling_ = false;
    });
    connect(GraphicLayer, &QComboBox::currentIndexChanged, this,
            [this] { ShowChosenLayerColour(GraphicLayer); });
    // Read runs inside the action, directly before the values are applied, so form_ cannot lag
    // behind the widgets.
    connect(OKAttr, &QPushButton::clicked, this, [this] {
        ApplyAndClose(this, [this] {
            Read();
            return ApplyCableAttrForm(form_);
        });
    });
    connect(CancelAttr, &QPushButton::clicked, this, [this] { reject(); });
    connect(EditHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(136); });
    LocalizeForm(this);
}

// Rebuilds the list from form_.Lengths and selects the line in form_.Values.Length. Clearing the
// list does not disturb that value, since form_ changes only when Read is called. An index of -1
// leaves no length chosen.
void frmCableAttr::ShowLengths() {
    Length->clear();
    for (const auto& l : form_.Lengths) Length->addItem(QString::fromStdString(l));
    Length->setCurrentIndex(form_.Values.Length);
}

// Call this before showing the window. The drawing and layer lists are filled first, because their
// lines must exist before the cable's own can be chosen.
void frmCableAttr::LoadCable(int32_t cable) {
    // Clearing and refilling GraphicSelect changes its current line, which would start the type
    // handler. That handler calls Read, which would overwrite form_.Values from half filled
    // widgets; v below refers to those same values, so the cable's data would be lost during
    // loading.
    filling_ = true;
    FillDrawingList(GraphicPage);
    FillLayerList(GraphicLayer);
    form_ = LoadCableAttrForm(cable);
    const CableAttrValues& v = form_.Values;
    GraphicSelect->clear();
    for (const auto& t : form_.Types) GraphicSelect->addItem(QString::fromStdString(t));
    // findText gives -1 if the cable's type is not among the offered ones. The list then shows no
    // choice, and Read turns that into an empty name.
    GraphicSelect->setCurrentIndex(
        GraphicSelect->findText(QString::fromStdString(v.GraphicSelect)));
    GraphicSelect->setProperty("Tag", cable);
    ShowLengths();
    LabelText->setText(QString::fromStdString(v.LabelText));
    ChooseListLine(GraphicPage, v.GraphicPage);
    filling_ = false;
    ChooseListLine(GraphicLayer, v.GraphicLayer);
    PaintColourSwatch(ColorBox, v.ColorBox);
    // Replaces the "25 Ft" that the constructor put there. The estimate is written only here, so
    // it does not follow later changes in the window.
    AttrLabel[4]->setText(QString::fromStdString(form_.Estimate));
}

// Copies the widgets into form_.Values and leaves the lists and the estimate in form_ alone. List
// positions are stored counting from 0, with -1 for no choice.
void frmCableAttr::Read() {
    CableAttrValues& v = form_.Values;
    v.GraphicSelect = GraphicSelect->currentIndex() < 0
                          ? std::string()
                          : GraphicSelect->currentText().toStdString();
    v.GraphicPage = static_cast<int16_t>(GraphicPage->currentIndex());
    v.GraphicLayer = static_cast<int16_t>(GraphicLayer->currentIndex());
    v.ColorBox = SwatchColour(ColorBox);
    v.LabelText = LabelText->text().toStdString();
    v.Length = static_cast<int16_t>(Length->currentIndex());
}

// Answers F1 with a short hint for the type, drawing and length lists. The layer list is watched
// too but has no hint, so its F1 goes on to QDialog like every other event.
bool frmCableAttr::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        const char* help = watched == GraphicSelect ? "Select a new Cable Type."
                           : watched == GraphicPage
                               ? "Select the Drawing on which to place the Graphic Symbol."
                           : watched == Length ? "Select or enter the Length of the Cable."
                                               : nullptr;
        if (help) {
            MsgBox(help, vbOKOnly);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Takes the hooks registered so far, replaces one entry and sets the whole structure again, so
// hooks set by other windows survive.
void RegisterCableAttrWindow(QWidget* parent) {
    // The hook can outlive the parent. A QPointer turns null when the widget is destroyed, and the
    // window then opens without a parent instead of using a dangling pointer.
    QPointer<QWidget> owner(parent);
    AttributeWindowHooks hooks = RegisteredAttributeWindowHooks();
    hooks.LoadCableAttributeForm = [owner](int32_t cable) {
        // A new window for each call; exec blocks until it closes, so the placing code goes on
        // only after the user's decision.
        frmCableAttr window(owner);
        window.LoadCable(cable);
        window.exec();
    };
    SetAttributeWindowHooks(hooks);
}

// Clears only the cable entry and keeps the others, the counterpart of the registration above.
void UnregisterCableAttrWindow() {
    AttributeWindowHooks hooks = RegisteredAttributeWindowHooks();
    hooks.LoadCableAttributeForm = nullptr;
    SetAttributeWindowHooks(hooks);
}
